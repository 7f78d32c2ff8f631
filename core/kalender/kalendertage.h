// What falls on the days of a calendar: birthdays of the players of every squad, the own
// team's league games, special dates, messages, friendly and cup games, school and public
// holidays, planned training days and the units and plans assigned to them. The month
// calendar, the next-days panel and the right-hand calendar all collect here; they differ
// by the options: the store or the files read afresh, every stored league or the current
// one, birthdays on 1 January or not, and whether a fault drops an entry or ends the
// collection.
#pragma once

#include "core/dateien/date.h"
#include "core/dateien/store.h"

#include <QString>
#include <QStringList>
#include <map>
#include <optional>
#include <vector>

namespace pwk {

// An item as a calendar day; none for an empty item or text and for anything that is no
// date.
std::optional<Date> kalender_datum(const Item& item);

// What a missing or damaged file, a name that cannot be a file name, or an entry that is
// no date does to a collection.
enum class BeiFehler {
    Auslassen,  // that entry (or the file's entries) is left out and the collection goes on
    Abbrechen,  // the collection stops there; what was collected before stays
};

struct KalenderOptionen {
    Date von;  // first day
    Date bis;  // last day (included)
    // false: the store's squad list, fixtures of every stored league and their cup and
    // friendly lists, messages and special dates; true: the files of the current league,
    // \liga\Spielerkader_alle, \WPK_sondertermine and the message index, read afresh.
    bool aus_dateien = false;
    // Files only: the league games and the friendly and cup lists of every league of
    // \liga\ligen, instead of the current league's.
    bool alle_ligen = false;
    bool nachrichtentexte = true;  // read each message day's text (files only)
    BeiFehler bei_fehler = BeiFehler::Auslassen;
};

struct KalenderGeburtstag {
    Date tag;
    QString name;
};

struct KalenderLigaspiel {
    Date tag;
    QString heim;
    QString gast;
    bool heimspiel = true;  // the own team is the home team (else the away team)
    bool hat_ergebnis = false;  // both goals hold whole numbers
    QString tore_heim;
    QString tore_gast;
    int eigene_tore = 0;
    int gegner_tore = 0;
    // The goals as the file holds them (trimmed), also when only one is entered.
    QString eintrag_heim;
    QString eintrag_gast;
    const QString& gegner() const { return heimspiel ? gast : heim; }
};

// The label of a league game in the calendars: the opponent, " (H) " or " (A) ", and the goals
// as entered ("2:1", also "2:" with the away goals missing) once the home goals are there.
QString ligaspiel_etikett(const KalenderLigaspiel& s);
// Its first part: the opponent and " (H) " or " (A) ".
QString ligaspiel_gegner_etikett(const KalenderLigaspiel& s);

struct KalenderTermin {
    Date tag;
    QString text;
    bool text_gelesen = true;  // false: the message file was missing or damaged
};

enum class Listenart { Freundschaftsspiel, Pokalspiel };

struct KalenderListenspiel {
    Date tag;
    QString name;
    Listenart art = Listenart::Freundschaftsspiel;
};

struct Kalendertage {
    std::vector<KalenderGeburtstag> geburtstage;  // squad order, then file order
    std::vector<KalenderLigaspiel> ligaspiele;  // league, match day, row order
    std::vector<KalenderTermin> sondertermine;  // file order
    std::vector<KalenderTermin> nachrichten;  // order of the message index
    // Store: at each list position of each league the friendly game, then the cup game;
    // files: the current league's friendly list, then its cup list.
    std::vector<KalenderListenspiel> listenspiele;
    // From the files: the current league's header as read (season, team count) and its
    // number of match days.
    std::optional<Item> liga_saison;
    std::optional<Item> liga_teamanzahl;
    int liga_spieltage = 0;
    bool abgebrochen = false;  // a fault ended the collection (BeiFehler::Abbrechen)
    // From the files: a German sentence for each file left out, without repeats.
    QStringList dateifehler;
};

// The parts of a collection, each added to `ziel` in the order above. With
// BeiFehler::Abbrechen each returns false and sets ziel.abgebrochen at the first fault.
//  - Geburtstage: every player whose birthday's day and month are those of a day.
//  - Ligaspiele: the own team's fixtures dated on a day; a fixture counts once, as a home
//    game when the own team is both. Store: every league of the league list, its match
//    days from its league file (a league without a readable file is left out). Files:
//    the current league's header, then match days 1 to its count.
//  - Termine: the special dates, then the message days (with their texts).
//  - Listenspiele: the friendly and cup games (store, and files with alle_ligen: of every
//    league; files with alle_ligen: every friendly list, then every cup list).
bool geburtstage_sammeln(const KalenderOptionen& o, Kalendertage& ziel);
// Files only: the current league's header (season, team count, match-day count), which
// ligaspiele_sammeln reads itself when it was not read before.
bool ligakopf_sammeln(const KalenderOptionen& o, Kalendertage& ziel);
bool ligaspiele_sammeln(const KalenderOptionen& o, Kalendertage& ziel);
bool termine_sammeln(const KalenderOptionen& o, Kalendertage& ziel);
bool listenspiele_sammeln(const KalenderOptionen& o, Kalendertage& ziel);

// The whole collection, part by part; stops early only with BeiFehler::Abbrechen.
Kalendertage kalendertage_sammeln(const KalenderOptionen& o);

// The attendance share of the sessions held on the days von..bis, as "0%" by day serial:
// for each training file of the store's list whose coded attendance file is there, each
// session with at least one named row gives present / named; the later session of a day
// (and the later file) wins. A file that cannot be read is passed over.
std::map<int, QString> beteiligung_prozente(Date von, Date bis);

// --- what the store holds for one day --------------------------------------------------------

// The school holidays of the chosen federal state that hold the day (first and last day
// included), and the public holidays of the day: their store positions in list order.
std::vector<int> ferien_am(const FerienDaten& f, Date tag);
std::vector<int> feiertage_am(const FerienDaten& f, Date tag);
// How often the day stands in the planned training days.
int trainingstage_am(const TrainingstageListe& t, Date tag);
// The assignments of the day, store positions in order.
std::vector<int> verplant_am(const VerplantDaten& v, Date tag);

// A unit name up to its first "_" (the unit's category); none when it holds no "_".
std::optional<QString> einheit_kategorie(const QString& einheit);
// Week "/" unit number of an assignment with every blank removed: "3/12".
QString woche_und_nummer(const VerplantDaten& v, int n);

// The tag of a message text as the calendars colour it: "[Pokalspiel]", ...; empty when
// the text begins with none of them.
QString nachricht_markierung(const QString& text);

}  // namespace pwk
