// The data store: one object in memory that the start-up loaders (core/laden/loaders.h) fill from
// the data files and that the views read: the current selection, the current league, the
// squad with its details and absences, the lists of all squads and leagues, the holidays,
// the fixtures, cup and friendly lists and recorded games of every league, the tactic
// zones, the planned training days, the training sessions and the messages.
//
// Rules that hold for every group:
//  - A value is one Item as the data file gave it (text, number, date or empty); only the
//    details dates and the session dates are held as Date. Counts are whole numbers.
//  - Lists are numbered slots: slot n of a list is its n-th record, slot 0 stays empty.
//    Reading a slot that was never filled gives the empty value, never an error.
//  - A load overwrites slots 1 up to the new count and leaves the slots above it as they
//    were (only kader_name slots 1 to 45 are set to empty text before each squad load).
//  - Per-league data is keyed by L, the position of the league in ligen_name (1 = first).
//    Lists grow as needed, so no league, match day, entry, game or event ever lands in
//    another's place, whatever the number of leagues, entries or events.
#pragma once

#include "core/dateien/date.h"
#include "core/dateien/record.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace pwk {

// Numbered slots, growing on write. Reading beyond the filled slots gives an empty value.
template <class T>
class Slots {
public:
    const T& operator[](int n) const {
        if (n >= 0 && static_cast<std::size_t>(n) < werte_.size()) {
            return werte_[static_cast<std::size_t>(n)];
        }
        return leer();
    }
    // Slot n for writing; the list grows up to it. A negative slot throws out_of_range.
    T& slot(int n) {
        if (n < 0) throw std::out_of_range("negative slot");
        if (static_cast<std::size_t>(n) >= werte_.size()) werte_.resize(static_cast<std::size_t>(n) + 1);
        return werte_[static_cast<std::size_t>(n)];
    }
    // Number of slots held (the highest slot ever written, plus one).
    int groesse() const { return static_cast<int>(werte_.size()); }
    void leeren() { werte_.clear(); }

private:
    static const T& leer() {
        static const T wert{};
        return wert;
    }
    std::vector<T> werte_;
};

// A group of the store that its loader may fill at the group's first read instead of at the
// start: every access through -> or * first runs a load left pending (once), so a reader
// always finds what a load at the start would have given. The loader fills the group through
// roh(), which never loads.
template <class T>
class Nachladbar {
public:
    Nachladbar() = default;
    Nachladbar(Nachladbar&&) = default;
    Nachladbar& operator=(Nachladbar&&) = default;
    // A copy would load into the store, not into itself: there is none.
    Nachladbar(const Nachladbar&) = delete;
    Nachladbar& operator=(const Nachladbar&) = delete;

    const T* operator->() const { return &wert(); }
    const T& operator*() const { return wert(); }
    T* operator->() { return &wert(); }
    T& operator*() { return wert(); }

    T& roh() { return wert_; }
    // The group as it stands, without running a pending load: for the parts of it that a
    // load fills at once, leaving nothing of them to the pending one.
    const T& ohne_nachladen() const { return wert_; }
    // The next access runs `laden` first (which fills the group through roh()).
    void aufschieben(std::function<void()> laden) {
        laden_ = std::move(laden);
        danach_.clear();
    }
    bool aufgeschoben() const { return static_cast<bool>(laden_); }
    // Changes the group as `aendern` changes it after the load: at once when no load is
    // pending, otherwise right after the pending load has run, so that a view storing one
    // value does not load the whole group for it. A load started anew drops the change, as
    // it would overwrite a change made before it.
    void aendern(std::function<void(T&)> aendern) {
        if (laden_)
            danach_.push_back(std::move(aendern));
        else
            aendern(wert_);
    }

private:
    T& wert() const {
        if (laden_) {
            // Taken out first, so that a read inside the load finds no load pending.
            const std::function<void()> laden = std::move(laden_);
            laden_ = nullptr;
            const std::vector<std::function<void(T&)>> danach = std::exchange(danach_, {});
            laden();
            for (const auto& aendern : danach) aendern(wert_);
        }
        return wert_;
    }
    mutable std::function<void()> laden_;
    mutable std::vector<std::function<void(T&)>> danach_;  // changes waiting for the pending load
    mutable T wert_{};
};

// --- current selection, from the four selection files -------------------------------
struct AktuelleAuswahl {
    Item aktuelle_liga;
    Item aktuelle_mannschaft;
    Item aktueller_kader;
    Item aktuelle_trainingsdatei;
};

// --- a league's header and teams ------------------------------------------------------
// After a complete load it holds the LAST league of the league list (the fixtures loader
// reads every league into it); the current league only when the league list is empty.
struct LigaKopf {
    Item liga_name;
    Item liga_saison;
    Item liga_teamanzahl;
    Slots<Item> liga_teams;  // slots 1 to the number of teams
    int liga_spieltage = 0;  // set only by spieltage_laden (and by views re-reading a league)
};

// Number of match days of a league of t teams: 2 x (t - 1) for an even, 2 x t for an odd
// number; 0 for a league of fewer than two teams (no negative count reaches a loop or a
// view). The same rule as spieltage_anzahl of core/dateien/liga_dateien.h, which it calls.
int spieltage_fuer_teams(int teams);

// --- the current squad ---------------------------------------------------------------
struct KaderDaten {
    int kader_anzahl = 0;
    Slots<Item> kader_name;
    Slots<Item> kader_strasse;
    Slots<Item> kader_ort;
    Slots<Item> kader_telefon1;
    Slots<Item> kader_telefon2;
    Slots<Item> kader_handy;
    Slots<Item> kader_geburtstag;
    Slots<Item> kader_reserve;  // stored and written back unchanged
};

// --- the current squad's player details -------------------------------------------------
struct DetailsDaten {
    int details_anzahl = 0;
    Slots<Item> details_name;
    // details_wert[1] to details_wert[30]: 1-13 the ratings, 20 the shirt number, 21 the
    // position text, 30 the pass number. details_wert[0] is not used.
    std::array<Slots<Item>, 31> details_wert;
    // details_datum[1] to details_datum[5]; details_datum[0] is not used.
    std::array<Slots<Date>, 6> details_datum;
};

// --- the current squad's absences ------------------------------------------------------
struct AusfallDaten {
    int ausfall_anzahl = 0;
    Slots<Item> ausfall_nummer;
    Slots<Item> ausfall_art;
    Slots<Item> ausfall_spieler;
    Slots<Item> ausfall_text;
    Slots<Item> ausfall_kennung;
    Slots<Item> ausfall_von;
    Slots<Item> ausfall_bis;
};

struct AlleKader {
    int alle_kader_anzahl = 0;
    Slots<Item> alle_kader_name;
};

struct LigenListe {
    int ligen_anzahl = 0;
    Slots<Item> ligen_name;  // slot L names league L
};

struct FerienDaten {
    int ferien_anzahl = 0;
    Slots<Item> ferien_land;
    Slots<Item> ferien_name;
    Slots<Item> ferien_von;
    Slots<Item> ferien_bis;
    int feiertage_anzahl = 0;
    Slots<Item> feiertag_name;
    Slots<Item> feiertag_datum;
    Item bundesland;
};

// --- fixtures, cup and friendly lists of every league -----------------------------------
// One row of a match-day file as the store keeps it (paarung_datum, paarung_heim,
// paarung_gast, paarung_tore_heim, paarung_tore_gast), every value an item; the teams are
// text items. (The rows that core/dateien/liga_dateien.h reads and writes are Paarung.)
struct PaarungImSpeicher {
    Item datum;
    Item heim;
    Item gast;
    Item tore_heim;
    Item tore_gast;
};

// One entry of a cup or friendly list: the game's key and its date.
struct Listenspiel {
    Item schluessel;
    Item datum;
};

struct Spielliste {
    int anzahl = 0;
    Slots<Listenspiel> eintrag;  // entries 1 to anzahl
};

inline constexpr int kZeilenJeSpieltag = 10;

struct LigaSpieltage {
    int spieltage = 0;  // spieltage_je_liga
    Item saison;        // saison_je_liga
    Slots<std::array<PaarungImSpeicher, kZeilenJeSpieltag + 1>> spieltag;  // [d][r], r = 1..10
    Spielliste pokalspiele;
    Spielliste freundschaftsspiele;
};

struct SpieltageDaten {
    // The base of the match day read last: 380 x (L - 1) + 10 x (d - 1); its rows are
    // paarung_an(paarung_basis + r). 0 before any match day was read.
    int paarung_basis = 0;
    Slots<LigaSpieltage> liga;  // slot L

    static int paarung_basis_von(int l, int tag) { return 380 * (l - 1) + 10 * (tag - 1); }

    // Row r (1..10) of match day d of league L.
    const PaarungImSpeicher& paarung(int l, int tag, int zeile) const;
    // The same by the slot number F = 380 x (L - 1) + 10 x (d - 1) + r (d 1..38, r 1..10).
    const PaarungImSpeicher& paarung_an(int slot) const;
    int spieltage_je_liga(int l) const { return liga[l].spieltage; }
    const Item& saison_je_liga(int l) const { return liga[l].saison; }
    // Cup and friendly lists: the count and entry k (1..count) of league L.
    int pokalspiel_anzahl(int l) const { return liga[l].pokalspiele.anzahl; }
    const Listenspiel& pokalspiel(int l, int k) const {
        return liga[l].pokalspiele.eintrag[k];
    }
    int freundschaftsspiel_anzahl(int l) const {
        return liga[l].freundschaftsspiele.anzahl;
    }
    const Listenspiel& freundschaftsspiel(int l, int k) const {
        return liga[l].freundschaftsspiele.eintrag[k];
    }
};

// --- recorded league games of every league, and the tactic zones ------------------------
// The stored items of one event: its kind (item 1) and its first two texts (items 3, 4).
struct Ereignis {
    Item art;    // ereignis_art
    Item text1;  // ereignis_text1
    Item text2;  // ereignis_text2
};

inline constexpr int kAufstellungsplaetze = 11;

struct Spiel {
    Item schluessel;     // spiel_schluessel
    int ereignisse = 0;  // spiel_ereignisse
    Slots<Ereignis> ereignis;  // events 1 to ereignisse
    std::array<Item, kAufstellungsplaetze + 1> aufstellung;  // spiel_aufstellung, places 1..11
};

struct LigaSpiele {
    int spiele_anzahl = 0;
    Slots<Spiel> spiel;  // games 1 to spiele_anzahl
};

struct SpieleDaten {
    Slots<LigaSpiele> liga;  // slot L

    int spiele_anzahl(int l) const { return liga[l].spiele_anzahl; }
    const Spiel& spiel(int l, int g) const { return liga[l].spiel[g]; }
    const Ereignis& ereignis(int l, int g, int e) const { return spiel(l, g).ereignis[e]; }
    const Item& aufstellung(int l, int g, int k) const;

    int zonen_anzahl = 0;
    Slots<Item> zone_position;
    Slots<Item> zone_x1;
    Slots<Item> zone_y1;
    Slots<Item> zone_x2;
    Slots<Item> zone_y2;
};

struct TrainingstageListe {
    int trainingstage_anzahl = 0;
    Slots<Item> trainingstage_datum;
};

struct VerplantDaten {
    int verplant_anzahl = 0;
    Slots<Item> verplant_datum;
    Slots<Item> verplant_einheit;
    Slots<Item> verplant_plan;
    Slots<Item> verplant_woche;
    Slots<Item> verplant_nummer;
    Slots<Item> verplant_farbe;
};

inline constexpr int kZeilenJeSitzung = 50;

struct BeteiligungDaten {
    int trainingsdateien_anzahl = 0;
    Slots<Item> trainingsdateien_name;
    int sitzungen_anzahl = 0;
    Slots<Date> sitzung_datum;
    Slots<Item> sitzung_titel;
    Slots<Item> sitzung_tore_a;
    Slots<Item> sitzung_tore_b;
    Slots<Item> sitzung_abschlussspiel;  // 1 = the session ended with a final game
    // Row k (1..50) of session s lies in slot zeile(s, k) = 50 x (s - 1) + k.
    static int zeile(int sitzung, int k) { return kZeilenJeSitzung * (sitzung - 1) + k; }
    Slots<Item> zeile_spieler;
    Slots<Item> zeile_anwesenheit;
    Slots<Item> zeile_leistung;
    Slots<Item> zeile_team;
};

struct NachrichtenDaten {
    int nachrichten_anzahl = 0;
    Slots<Item> nachricht_tag;
    Slots<Item> nachricht_text;
    int sondertermine_anzahl = 0;
    Slots<Item> sondertermin_datum;
    Slots<Item> sondertermin_text;
};

struct Datenbestand {
    AktuelleAuswahl aktuelle_auswahl;
    LigaKopf liga_kopf;
    KaderDaten kader_daten;
    DetailsDaten details_daten;
    AusfallDaten ausfall_daten;
    AlleKader alle_kader;
    LigenListe ligen_liste;
    FerienDaten ferien_daten;
    Nachladbar<SpieltageDaten> spieltage_daten;  // match days and lists load at their first read
    Nachladbar<SpieleDaten> spiele_daten;  // the games load at their first read
    TrainingstageListe trainingstage_liste;
    VerplantDaten verplant_daten;
    Nachladbar<BeteiligungDaten> beteiligung_daten;  // the sessions are stored at their first read
    NachrichtenDaten nachrichten_daten;
};

// The program's one store. Empty at start; the loaders fill it.
Datenbestand& datenbestand();
// The store as the views read it.
const Datenbestand& daten();

// Counts the changes of the store made outside a load: every call of datenbestand() while
// no loader runs (a named update, an editor's change, a test's set-up). The main-window
// start reloads the whole store when it moved since the last load.
std::uint64_t datenbestand_schreibstand();
// While one lives, datenbestand() counts nothing: the store gets what a load of the files gives.
class DatenbestandLaden {
public:
    DatenbestandLaden();
    ~DatenbestandLaden();
    DatenbestandLaden(const DatenbestandLaden&) = delete;
    DatenbestandLaden& operator=(const DatenbestandLaden&) = delete;
};

// The updates that views make and other parts read afterwards.
// The current league's season, team count and match days, as a view read them from the
// league's files (the match-day panel, the main-window start).
void liga_kopf_aktualisieren(const Item& saison, const Item& teamanzahl, int spieltage);
// The current league's name, after a new league became the current one.
void aktuelle_liga_aktualisieren(const QString& liga);
// The league list, as the all-time player record read it.
void ligen_liste_aktualisieren(const QStringList& ligen);
// The number of tactic zones, as the formation panel read them.
void zonen_anzahl_aktualisieren(int anzahl);
// Empties every group (tests, and a fresh working folder).
void datenbestand_zuruecksetzen();

}  // namespace pwk
