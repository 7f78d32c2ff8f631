// A player's season figures in the current league, computed once here for every view and
// printed page that shows them: the short info, the squad overviews, the team statistics,
// the match reports, the availability list, the player calendars and the export. One
// computation walks each file once and counts for all the names asked for at the same
// time; its options say what the callers differ by.
//
// Also here: the age in completed years, the season year of the player's year view, its
// day table (old attendance files, cup and friendly games) and its day marks (planned
// days, coded attendance sessions, the own team's league games from the data store).
#pragma once

#include "core/dateien/date.h"
#include "core/dateien/liga_dateien.h"
#include "core/dateien/record.h"
#include "core/saison/kurzinfo.h"
#include "core/saison/ligaspiele.h"
#include "core/spiel/taktik.h"
#include "core/training/beteiligung.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <cstdint>
#include <vector>

namespace pwk {

// The five game figures of one competition.
struct Spielwerte {
    int spiele = 0;  // line-up places, plus games in which the player came on without one
    int eingewechselt = 0;
    int ausgewechselt = 0;
    int tore = 0;
    int vorlagen = 0;
    bool operator==(const Spielwerte&) const = default;
};

// A starting position and how often the player started there.
struct Positionseintrag {
    QString code;  // a zone code of taktiken_pos.txt; empty: no zone held the point
    int starts = 0;
    bool operator==(const Positionseintrag&) const = default;
};

struct SpielerSaisonwerte {
    QString name;
    Spielwerte liga;
    Spielwerte pokal;
    Spielwerte freundschaft;
    int liga_startelf = 0;  // league line-up places
    int liga_gelb = 0;
    int liga_gelb_rot = 0;
    int liga_rot = 0;
    // Goals and assists in the shown league game (SaisonwerteOptionen::gezeigtes_spiel).
    int tore_im_spiel = 0;
    int vorlagen_im_spiel = 0;
    // Most starts first (exchange passes over all pairs; ties where the passes leave them).
    std::vector<Positionseintrag> positionen;

    // Attendance. By the rule of the options:
    //  LetzteVierSitzungen: teilgenommen_letzte4 counts attended rows in the file's last four
    //    sessions; beteiligung_prozent = 100 x attended / listed to two places when listed
    //    > 1, else 0; beteiligung_prozent_letzte4 = 100 x letzte4 / 4 when the file holds
    //    more than four sessions, else 0.
    //  GeplanteTage: only sessions on planned days count; teilgenommen_letzte4 counts the
    //    attended ones dated today - 14 to today + 1 ("2Wo"); the two "prozent" figures are
    //    shares 0..1 to four places: attended / listed (listed > 0) and recent attended /
    //    recent sessions (Saisonergebnis::einheiten_2wo > 0).
    //  AlleSitzungen: every session of the file counts (S = Saisonergebnis::sitzungen), a
    //    row attended when its word is "teilgenommen" or "zu spät" (a player in two rows of
    //    a session counts twice); teilgenommen_letzte4 among the file's last four sessions;
    //    beteiligung_prozent = attended / S x 100 to two places when S >= 1, and
    //    beteiligung_prozent_letzte4 = letzte4 / 4 x 100 when S >= 4 (else 0).
    int trainings_erfasst = 0;
    int trainings_teilgenommen = 0;
    int teilgenommen_letzte4 = 0;
    double beteiligung_prozent = 0;
    double beteiligung_prozent_letzte4 = 0;

    // The ten cup and friendly figures in the order the squad overview B and the export
    // show them: cup games, in, out, goals, assists, then the same for friendlies.
    std::array<int, 10> zehn_werte() const;
};

// Where a start's tactic position is placed.
enum class Positionsregel {
    LetzteZone,  // the last zone holding the point gives the code; none: the empty code
    JedeZone,  // every zone holding the point gives an entry; none: no entry
};

enum class Beteiligungsregel { Keine, LetzteVierSitzungen, GeplanteTage, AlleSitzungen };

struct SaisonwerteOptionen {
    bool liga = true;
    // The league games counted, by key in this order; none: the current league's list.
    // Given keys are counted whatever league is selected.
    std::optional<QStringList> ligaspiele;
    // The key of the league game the caller shows: its goals and assists count also in
    // tore_im_spiel and vorlagen_im_spiel.
    std::optional<QString> gezeigtes_spiel;
    // A game that cannot be read: Sammeln adds nothing and names it in dateifehler;
    // Abbrechen ends the computation with the game's FileError or PathError.
    Lesefehler lesefehler = Lesefehler::Sammeln;
    bool pokal = true;
    bool freundschaft = true;
    bool karten = false;  // league cards
    // true: every substitution in counts a game, also a second one in the same game or one
    // of a player of the line-up (the match report's count); false: a game counts once for
    // a player who came on without a line-up place.
    bool jede_einwechslung_zaehlt = false;
    bool positionen = true;  // league starting positions
    Positionsregel positionsregel = Positionsregel::LetzteZone;

    Beteiligungsregel beteiligung = Beteiligungsregel::LetzteVierSitzungen;
    // Which attendance file of the training file is read: the coded one
    // (trainingsbeteiligung_<td>) or the old one (TDPWK_<td>, attended = "teilgenommen").
    BeteiligungsLayout beteiligungsdatei = BeteiligungsLayout::Kodiert;
    // true: the file of auswertungslayout, the coded one that holds the whole squad unless
    // an older installation's old file holds more sessions.
    bool kodierte_bevorzugt = false;
    // GeplanteTage: the planned days (each date counts once however often it is listed);
    // none: the data store's trainingstage_liste. Today comes from the clock.
    std::optional<std::vector<Date>> trainingstage;

    // true: the league, own team and squad are read again from their selection files;
    // false: taken from the data store's aktuelle_auswahl. The training file comes from the
    // store unless trainingsdatei_neu_lesen (then from \liga\trainingsdatei; unreadable: no
    // attendance file, named in dateifehler).
    bool auswahl_neu_lesen = true;
    // true: the training file is read again from \liga\trainingsdatei (missing or damaged:
    // named in dateifehler, no attendance counted); false: from the store.
    bool trainingsdatei_neu_lesen = false;
    // LetzteVierSitzungen on the old file as the printed year calendar counts it: "zu spät"
    // counts as attended, and "in%" is attended / the file's session count (count > 1).
    bool anteil_der_sitzungen = false;
    // LetzteVierSitzungen: "in%(-4)" also for a file of four sessions or fewer.
    bool letzte4_immer = false;
    // The zones; none: taktiken_pos.txt as it is now (missing: no zone).
    std::optional<std::vector<Positionszone>> zonen;
};

struct Saisonergebnis {
    // One entry per name asked for, in the order given.
    std::vector<SpielerSaisonwerte> spieler;
    // GeplanteTage: the recent sessions on planned days (today - 14 to today + 1).
    int einheiten_2wo = 0;
    // The sessions of the attendance file read (0 when it was not read).
    int sitzungen = 0;
    // The attendance file is not in its folder (listing compared exactly, case included);
    // no attendance figure is counted. Not named in dateifehler.
    bool beteiligungsdatei_fehlt = false;
    // The layout of the attendance file that was looked for.
    BeteiligungsLayout beteiligungslayout = BeteiligungsLayout::Kodiert;
    // Every file that could not be read, one German sentence each, in reading order: a
    // missing or damaged list, game file, tactic or attendance file adds nothing, the rest
    // counts. A game without a tactic (an empty name) is no fault: it adds no position.
    QStringList dateifehler;
    // What was computed for.
    QString liga;
    QString mannschaft;
    QString kader;
    QString trainingsdatei;
};

// The season figures of the names (compared exactly; an empty name matches only empty
// texts, and in the LetzteVierSitzungen rule never an attendance row). Reads the game
// lists \liga\spiele\allespiele_<liga>, /liga/spiele/Pokalspiele_<liga>,
// /liga/spiele/Freundschaftsspiele_<liga>, their game files, the tactics (tk_<taktik> in
// the folder \liga\taktiken, each tactic once) and the attendance file, each once. Writes nothing; a missing
// selection file gives an empty league (no games). Never throws for a data file, except a
// game that cannot be read under Lesefehler::Abbrechen.
Saisonergebnis spieler_saisonwerte(const QStringList& namen, const SaisonwerteOptionen& optionen = {});
// One player.
SpielerSaisonwerte spieler_saisonwerte(const QString& name, const SaisonwerteOptionen& optionen = {});

// True when the attendance file of the training file (coded: trainingsbeteiligung_<td>,
// old: TDPWK_<td>) lies in \liga\trainingsbeteiligung under exactly that name, letter
// case included; false for an empty or unusable training-file name.
bool beteiligungsdatei_vorhanden(BeteiligungsLayout layout, const QString& td);

// --- Age ---------------------------------------------------------------------------------

// Completed years on `heute`: the year difference, one less before the birthday in the
// year (on the birthday itself the new age). May be 0 or negative for a date to come.
int alter_in_jahren(const Date& geburtstag, const Date& heute);
// The birthday as stored: a date item, or a text Date::parseGerman reads; else none.
std::optional<Date> geburtstag_lesen(const Item& geburtstag);
// A date as the lists store it: a date item, or a text Date::parseGerman reads; else none.
std::optional<Date> datum_oder_text(const Item& datum);
std::optional<int> alter_in_jahren(const Item& geburtstag, const Date& heute);

// --- The player's year view ----------------------------------------------------------------

// The season year of /temp/kalenderjahr limited to 2000 .. today's year + 1.
int saisonjahr_begrenzen(int jahr, const Date& heute);
// /temp/kalenderjahr as a number; none when missing, damaged or not a number.
std::optional<int> kalenderjahr_lesen();
// The season (1 July to 30 June) that contains `heute`, named by the year it begins in:
// 18.04.2024 lies in 2023, 01.07.2024 in 2024. The year calendars' default.
int laufendes_saisonjahr(const Date& heute);
// The year of /temp/kalenderjahr, or the season that contains today when the file cannot
// be read or holds no whole number.
int kalenderjahr_oder_laufende_saison();
void kalenderjahr_schreiben(int jahr);

inline constexpr int kSaisontage = 500;

// A day of the table: marks of the old attendance files and of cup and friendly games.
struct Saisontag {
    Date datum;
    bool training = false;  // a session of a training file's attendance file is dated this day
    int zustand = 0;  // 0 none, 1 teilgenommen, 2 verhindert, 3 krank, 4 verletzt
    bool pokalspiel = false;
    int pokal_teil = 0;  // 0 none, 1 line-up, 2 went off, 3 came on (the last event decides)
    int pokal_tore = 0;
    bool freundschaftsspiel = false;
    int freundschaft_teil = 0;
    int freundschaft_tore = 0;
    // The own team's league fixture of the day (with SaisontabellenOptionen::ligaspiele):
    // the later league, match day and row decide.
    bool ligaspieltag = false;
    int ligaspiel_spieltag = 0;
    int ligaspiel_ergebnis = 0;  // 0 not played, 1 won, 2 drawn, 3 lost
    // The player's recorded league games dated on the day (games of one day merge).
    bool liga_aufgestellt = false;
    bool liga_eingewechselt = false;
    int liga_tore = 0;
    bool operator==(const Saisontag&) const = default;
};

struct Saisontabelle {
    int saisonjahr = 0;
    std::vector<Saisontag> tage;  // kSaisontage days from 1 July of the season year
    QStringList dateifehler;  // files that could not be read, each named once
    // The day's entry, nullptr outside the table.
    const Saisontag* tag(const Date& d) const;
};

// The day table of the player for the season beginning 1 July of `saisonjahr`: the
// sessions of every training file of \liga\trainingsbeteiligung\Tdateien, from its file of
// auswertungslayout (the coded one for the whole squad; the last row of the player with one
// of the four attendance codes or words decides the state), and the cup
// and friendly games of every league of `ligen` (part and goals only for a non-empty
// player). A missing or damaged list or file adds nothing and is named in dateifehler.
Saisontabelle saisontabelle_berechnen(const QString& spieler, int saisonjahr, const QStringList& ligen);

struct SaisontabellenOptionen {
    // Also the own team's fixtures of every league (match day, result) and the player's
    // recorded league games, each dated by its league's fixtures.
    bool ligaspiele = false;
    QString mannschaft;  // the own team
};
Saisontabelle saisontabelle_berechnen(const QString& spieler, int saisonjahr, const QStringList& ligen,
                                      const SaisontabellenOptionen& optionen);

// For each league given, in order, whether a fixture, a cup game or a friendly of it may
// lie from `von` to `bis`: the dates of its files, taken once and kept (dates only) while the
// folders stay unchanged, as the season table takes them; a league whose files cannot all be
// read counts as in the period, so that its faults are found where they were.
struct Zeitraumligen {
    std::vector<bool> spieltage, pokalspiele, freundschaftsspiele;
};
Zeitraumligen ligen_im_zeitraum(const QStringList& ligen, const Date& von, const Date& bis);
// For each training file given, in order, whether a session of its attendance file in the
// layout given may lie from `von` to `bis`, its dates kept in the same way; a file that is
// missing or cannot be read counts as in the period.
std::vector<bool> trainingsdateien_im_zeitraum(const QStringList& tdateien, BeteiligungsLayout layout, const Date& von,
                                              const Date& bis);

// The spans of days behind ligen_im_zeitraum, trainingsdateien_im_zeitraum and the season
// table are kept for the next process in \temp\spannen. saisonspannen_vergessen() drops what
// this process holds of them, as a new process starts; saisonspannen_ermittelt() counts the
// spans taken from their sources' files (not from that file) in this process.
void saisonspannen_vergessen();
std::uint64_t saisonspannen_ermittelt();

// A league's team count and match days, each file read once (index 0 = match day 1, at most
// 38 days). A league file that cannot be read gives no days; a match-day file that cannot
// be read stays an empty day (it matches nothing). Both are named in dateifehler, and
// `vollstaendig` is then false.
struct Ligaspieltage {
    int teams = 0;
    std::vector<Spieltag> tage;
    bool vollstaendig = true;
};
Ligaspieltage ligaspieltage_lesen(const QString& liga, QStringList& dateifehler);

// Which side a league game's key gives the own team.
enum class Heimregel {
    HeimEndung,  // the key ends in "_(Heim)": home, else away
    AuswEndung,  // the key ends in "(Ausw)": away, else home
};
struct DatierungsOptionen {
    Heimregel heimregel = Heimregel::HeimEndung;
    // Rows of a match day looked at: all ten (0), or the first n (a league of 2n teams).
    int zeilen = 0;
};
// The fixture of a league game with `gegner` among its league's match days (index 0 = match
// day 1): the own team on the key's side and the opponent on the other; the last such
// fixture wins. Null when none matches.
const Paarung* ligaspiel_paarung(const QString& schluessel, const QString& mannschaft, const QString& gegner,
                                 const std::vector<Spieltag>& spieltage, const DatierungsOptionen& optionen = {});
// The date of a league game with `gegner` by its league's match days (index 0 = match
// day 1): the fixture with the own team on the key's side and the opponent on the other;
// the last such fixture wins. None when no fixture matches or its date item is no date.
std::optional<Date> ligaspiel_datieren(const QString& schluessel, const QString& mannschaft, const QString& gegner,
                                       const std::vector<Spieltag>& spieltage, const DatierungsOptionen& optionen = {});

// The day marks from the coded attendance file and the data store (planned days, leagues,
// fixtures, recorded league games).
struct TagesLigaspiel {
    int spieltag = 0;
    Spielausgang ausgang = Spielausgang::Offen;  // Offen: the home goals are empty
    bool erfasst = false;  // a recorded game of the fixture's key exists
    bool aufgestellt = false;
    bool eingewechselt = false;
    bool ausgewechselt = false;
    int tore = 0;
    bool operator==(const TagesLigaspiel&) const = default;
};
struct Tagesmarken {
    bool geplant = false;
    std::vector<bool> sitzungen;  // per coded session of the day (planned days only): took part
    std::vector<TagesLigaspiel> ligaspiele;  // the own team's fixtures of the day
    bool operator==(const Tagesmarken&) const = default;
};

class Tagesmarkendaten {
public:
    // The marks of the days of the season `saisonjahr` (1 July to 30 June), which the year
    // view draws; other days have none. Reads the sessions of those days from the coded
    // attendance file of the store's training file (found by an exact listing) and the own
    // team's fixtures on those days; a missing file gives no session marks, a damaged one
    // too and is named in dateifehler. An empty player gives no marks at all.
    Tagesmarkendaten(const QString& spieler, int saisonjahr);
    Tagesmarken marken(const Date& tag) const;
    const QStringList& dateifehler() const { return dateifehler_; }
    bool beteiligungsdatei_fehlt() const { return fehlt_; }

private:
    QString spieler_;
    QHash<int, bool> geplant_;
    QHash<int, std::vector<bool>> sitzungen_;
    QHash<int, std::vector<TagesLigaspiel>> spiele_;
    QStringList dateifehler_;
    bool fehlt_ = false;
};

}  // namespace pwk
