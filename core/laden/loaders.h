// The start-up loaders: they fill the data store (core/dateien/store.h) from the data files.
//
//   aktuelle_daten_laden   the selection, current league, squad with details and absences,
//                          all squads, league list, holidays and federal state; creates
//                          missing deployment files; then runs spieltage_laden,
//                          nachrichten_laden and trainingsdaten_laden
//   spieltage_laden        fixtures, seasons, cup and friendly lists of every league
//   nachrichten_laden      message days with their texts, special dates
//   trainingsdaten_laden   training files, planned days, assignments, training sessions
//   spiele_laden           recorded games of every league, tactic zones
//   details_datei_pruefen  creates the current squad's details file when it is missing
//
// core shows nothing. Where the program shows a message or ends, the loader does the file
// work and says so in its LadeErgebnis; the window that called it shows the messages (in
// order, each in a box with OK and the given title) and then, when programm_beenden is
// set, ends the program at once (no unload handling, no further writing).
//
// No loader throws for what the files hold; a fault of the program itself (out of memory,
// a wiring mistake) reaches the caller. Lists that may be absent (holidays, cup, friendly
// and game lists, message index, special dates, training-file list, planned days,
// assignments, tactic zones) count as empty when missing, silently. Any other missing
// file, a damaged file, or a name from a file that cannot become a file name is reported
// in dateifehler; the loader then goes on with the next file. A list keeps the complete
// entries read before a fault and its count says how many; a missing list has the count 0;
// a missing value file (selection, federal state, league header) leaves the value as it was.
//
// Files are parsed once and kept while unchanged (core/dateien/record_cache.h), so a reload with
// unchanged files costs only the filling of the store; aktuelle_daten_auffrischen and
// spiele_auffrischen skip even that for the parts whose files did not change.
// spiele_auffrischen leaves the games' load pending until the store's games are first read
// (Nachladbar in core/dateien/store.h), and startdaten_laden and aktuelle_daten_auffrischen the
// fixtures' match days and lists: the main window's first views show none of them. A
// damaged file among them is reported by the run at that first read. trainingsdaten_laden
// reads the attendance file whole at once and stores its sessions at their first read.
#pragma once

#include "core/dateien/store.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace pwk {

struct Beteiligungsdatei;

struct LadeMeldung {
    QString text;
    QString titel;
    bool operator==(const LadeMeldung&) const = default;
};

struct LadeErgebnis {
    // The program's own messages, to show in this order, each with an OK button.
    std::vector<LadeMeldung> meldungen;
    // Files that are missing or damaged, one German sentence each, without repeats. The
    // window may show them together in one box titled "Info".
    QStringList dateifehler;
    // Show the messages, then end the program at once (a system file was created).
    bool programm_beenden = false;

    bool fehlerfrei() const { return meldungen.empty() && dateifehler.isEmpty(); }
    void uebernehmen(const LadeErgebnis& anderes);
};

// The message and title after a squad's details or absences file was created.
inline const QString kMeldungNeueDetails = QStringLiteral(
    "Es wurde eine neue Systemdatei [Spielerkader-Details] angelegt. Bitte Programm neustarten.");
inline const QString kMeldungNeueInfo = QStringLiteral(
    "Es wurde eine neue Systemdatei [Spielerkader-Info] angelegt. Bitte Programm neustarten.");
inline const QString kMeldungKeineTrainingsdatei = QStringLiteral("Trainingsdatei nicht vorhanden.");
inline const QString kTitelInfo = QStringLiteral("Info");

// Each returns what the window must show; see above. The squad-details and absences
// steps of aktuelle_daten_laden stop the load with programm_beenden set.
LadeErgebnis aktuelle_daten_laden();
// The same for the main window's start: the fixtures' match days and cup and friendly lists
// are read at the first read of the store's fixtures (the leagues' headers now, and the
// missing match-day files reported now); the start's first views show none of them.
LadeErgebnis startdaten_laden();
// The same as aktuelle_daten_laden and spiele_laden for an activation of the main window,
// but each part of the load (the loader's own files, fixtures, messages, training data,
// games) runs again only when it is out of date: when a file it read, or the presence of
// one it looked for, changed since its last run (see Dateistand in core/dateien/record_cache.h),
// when the store was changed outside a load since then (datenbestand_schreibstand), or
// when what it follows changed (the league list, the training file, unsaved planning).
// A part that does not run gives the messages of its last run again, so the window shows
// what a full load would show. The fixtures follow whenever the loader's own part runs.
LadeErgebnis aktuelle_daten_auffrischen();
// For the games the run is left pending until their first read; the result is the one of
// the last run.
LadeErgebnis spiele_auffrischen();
// How often the loader's own part ran in this process (tests).
int startlader_laeufe();
// Forgets what every part read at its last run, as a new process starts (benchmarks).
void ladestaende_vergessen();

// The part of aktuelle_daten_laden that the attendance capture reads at every press: the
// four selection files, the current squad and the planned training days.
LadeErgebnis erfassungsdaten_laden();
// The current squad file read again into the store (the match plan at each activation).
LadeErgebnis kaderdaten_laden();
LadeErgebnis spieltage_laden();
LadeErgebnis nachrichten_laden();
// One league's part of the fixtures as spieltage_laden reads it into the league's slot of the
// store, into `lg` instead: match days 1 to `tage` (those with a file name), or the cup or
// friendly list. For a view that needs a few leagues while the store's fixtures wait for their
// first read. Faults go to `ergebnis`.
void liga_spieltage_lesen(const QString& liga, int tage, LigaSpieltage& lg, LadeErgebnis& ergebnis);
void liga_spielliste_lesen(bool pokal, const QString& liga, Spielliste& liste, LadeErgebnis& ergebnis);

// The message file of a day: this literal followed by nachricht_name() of the day's key
// from "\liga\sondertermine\nachricht_termine". Every reader of the message files names
// them so: the key in its general text form (a date as dd.mm.yyyy, a text as written).
inline const QString kNachrichtLiteral = QStringLiteral("\\liga\\sondertermine\\nachricht");
QString nachricht_name(const Item& tag);
// The readers of nachrichten_laden, for views that read the messages afresh. Each returns
// true when its file was read whole; a missing list is silent (false, nothing added), a
// damaged one is reported in `ergebnis` and keeps the entries before the fault.
//   nachricht_termine_lesen  \liga\sondertermine\nachricht_termine: the message days, appended
//   nachricht_text_lesen     the message file of a day (missing: reported, `text` unchanged)
//   sondertermine_lesen      \WPK_sondertermine into the special-date count, dates and texts
bool nachricht_termine_lesen(std::vector<Item>& tage, LadeErgebnis& ergebnis);
bool nachricht_text_lesen(const Item& tag, Item& text, LadeErgebnis& ergebnis);
bool sondertermine_lesen(NachrichtenDaten& nd, LadeErgebnis& ergebnis);
LadeErgebnis trainingsdaten_laden();
// The coded attendance file of training file `td` as trainingsdaten_laden read it into the
// store at its last run, while nothing that run read changed on disk and the store was not
// changed since (none otherwise): a view that would read the file and put it into the store
// takes it instead, since both are as they are.
std::shared_ptr<const Beteiligungsdatei> geladene_beteiligung(const QString& td);
// The coded attendance file of training file `td` for a view that reads it and puts it into
// the store: the last load's (geladene_beteiligung) while it stands, else the parse the views
// share, never a copy (a file of many seasons is large); none when the folder does not list
// it. Throws FileError for a damaged file or something else under its name.
std::shared_ptr<const Beteiligungsdatei> beteiligung_fuer_ansicht(const QString& td);
LadeErgebnis spiele_laden();

// The squad-details test of the squad that the store holds as current: when its details
// file is missing, creates it from the store's squad (one record per player: the name,
// twenty 0, ten empty texts, five times today) and returns the restart message with
// programm_beenden set; when it is there, returns an empty result.
LadeErgebnis details_datei_pruefen();

// The readers of the squad's files, for every window that reads them. Each reads its file
// into the given group, as the loader does: a missing or damaged file is reported in
// ergebnis and gives false; entries read before a fault are kept and counted.
//   kaderdatei_lesen    \liga\spielerkader\<kader>: count, then 8 items per player
//   alle_kader_lesen    \liga\Spielerkader_alle: count, then the squad names
//   detailsdatei_lesen  spielerkader_details_<kader>: count, then 36 items per record
//   ausfalldatei_lesen  spielerkader_info_<kader>: count, then 7 items per absence
bool kaderdatei_lesen(const QString& kader, KaderDaten& k, LadeErgebnis& ergebnis);
bool alle_kader_lesen(AlleKader& alle, LadeErgebnis& ergebnis);
bool detailsdatei_lesen(const QString& kader, DetailsDaten& d, LadeErgebnis& ergebnis);
bool ausfalldatei_lesen(const QString& kader, AusfallDaten& a, LadeErgebnis& ergebnis);

// Reads a league file \liga\<liga> into a header group: name, season, number of teams and
// the team names (liga_spieltage is left alone). For views that re-read a league. Returns
// false when the file is missing or damaged before the end of its header (reported in
// ergebnis); teams read before a fault are kept.
bool ligadatei_lesen(const QString& liga, LigaKopf& kopf, LadeErgebnis& ergebnis);

// The first item of a one-value file (a selection file) into `ziel`, as the start-up loader
// reads it: a missing or damaged file is reported in `ergebnis` and leaves `ziel` as it was.
void einzelwert_laden(LadeErgebnis& ergebnis, const QString& literal, Item& ziel);

}  // namespace pwk
