// Backup and restore of the data files: every data file of the working folder's tree,
// record by record in its owner's layout, into a backup folder below which it keeps the
// same relative name, and back.
//
// The files are copied in fourteen groups in one fixed order (leagues with their games and
// match days; grades; squads; attendance files; special dates; messages; phone numbers;
// tactics; exercises; training units; weekly plans; training planning; cup and friendly
// games; the current selection). Every item keeps its kind, apart from the session and
// special dates, the squad details' dates (always date literals) and an event's minute
// (always a whole number); an older grade file arrives with its count 25 in front.
//
// The backup writes straight into the backup folder (into a new one without a temporary
// file per file, synced once at the end) and reads every file back; a file that
// cannot be read, is damaged or cannot be written is skipped and named in the result (and
// in the backup folder's list of unsaved files). The restore reads everything first and
// stages it, with the conversion of old attendance files, then replaces the working
// folder's files in one go; a missing or damaged file stops it before anything changes.
#pragma once

#include "core/dateien/record.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace pwk {

// What a run reports while it goes: the progress bar's value, the label's text (backup
// only) and the question about converting an old attendance file (restore only; true for
// Yes). `abgebrochen`, asked after each step of the bar, is true once the user has cancelled:
// a run that reads and stages everything before its first write then stops with nothing
// changed.
struct SicherungsRueckmeldung {
    std::function<void(int)> balken;
    std::function<void(const QString&)> beschriftung;
    std::function<bool(const QString& frage)> frage;
    std::function<bool()> abgebrochen;
};

// The backup tree below a backup folder, in the order in which it is created: the folder
// itself (empty relative name), then "Liga", "Liga/Spieltage", ... "temp".
QStringList sicherungsbaum();
// Creates the tree one folder after another; stops at the first folder that cannot be
// created or exists already. Returns false then (the folders made so far stay).
bool sicherungsbaum_anlegen(const QString& sicherungsordner);

// The marker file in the backup folder: "Verzeichnis angelegt." and the date.
QString sicherungsmarke_pfad(const QString& sicherungsordner);
// The file a backup run writes into the backup folder before its first write and removes
// after its last: a folder holding it holds a backup that was cut off, which the restore
// refuses.
QString sicherung_laeuft_pfad(const QString& sicherungsordner);
// Writes the marker with the date; false when the folder is missing or it cannot be written
// (nothing is written then).
bool sicherungsmarke_schreiben(const QString& sicherungsordner, const Date& heute);
// True when the marker is there and holds two items.
bool sicherungsmarke_pruefen(const QString& sicherungsordner);

// The list of files a backup run could not save, in the backup folder (one relative path a
// line after the count); removed by a complete run.
inline constexpr char kNichtGesichertDatei[] = "pwk_nicht_gesichert.txt";

// A relative path of the lists below ("\\liga\\spiele\\SP106_x", the form the list of unsaved
// files keeps) as messages show paths: "liga/spiele/SP106_x".
QString sicherung_anzeige(const QString& name);
QStringList sicherung_anzeige(const QStringList& namen);

struct Sicherungsergebnis {
    bool ordner_fehlt = false;  // the backup folder does not exist: nothing was written
    bool abgebrochen = false;   // cancelled before the first write: nothing was written
    // Over an earlier backup: not every file could be written and checked, so the new backup
    // was removed again and the earlier one is as it was, byte for byte.
    bool fruehere_unveraendert = false;
    QStringList nicht_gesichert;  // relative paths, each once, in the order met
    // The first file that could not be written (relative path), empty when every write
    // succeeded (files that could not be read are named in nicht_gesichert only), and the
    // errno of the first write that failed (0 when none was told).
    QString erster_schreibfehler;
    int schreibursache = 0;
};
Sicherungsergebnis daten_sichern(const QString& sicherungsordner, const SicherungsRueckmeldung& r = {});
// The box after a run that did not save everything, in a coach's words with the cause of a
// failed write ("Die Datensicherung konnte nicht vollständig geschrieben werden: Auf dem
// Datenträger ist kein Platz mehr. Die frühere Sicherung ist unverändert."; "Die
// Datensicherung ist unvollständig. … Nicht gesichert:" and the first files); empty when
// everything was saved.
QString sicherung_meldung(const Sicherungsergebnis& e, const QString& sicherungsordner);

struct Wiederherstellungsergebnis {
    bool erfolgreich = false;
    // On failure: the messages to show, in order (nothing was changed).
    QStringList meldungen;
    // Files the backup had not saved: the working folder's copy was kept.
    QStringList behalten;
};
Wiederherstellungsergebnis daten_wiederherstellen(const QString& sicherungsordner,
                                                  const SicherungsRueckmeldung& r = {});

// A restore writes every file under its temporary name first, then a journal naming them
// (wiederherstellungsjournal_pfad), then renames them (each file after the files it names,
// the current selection last) and removes the journal. A start that finds the journal
// finishes the renames when every file not yet renamed is there, else removes the staged
// files: the data are wholly the old or wholly the restored ones. `meldung` says which
// (empty when no restore was cut off).
struct WiederherstellungsFortsetzung {
    enum Ausgang { Keine, Abgeschlossen, Zurueckgenommen, Unvollstaendig, Gescheitert } ausgang = Keine;
    QString meldung;
};
WiederherstellungsFortsetzung unterbrochene_wiederherstellung_fortsetzen();
QString wiederherstellungsjournal_pfad();
// The temporary files a journal still in place names (real paths); the start's clean-up
// leaves them alone.
QStringList wiederherstellungsjournal_dateien();

// Converts an old attendance file (session count; per session date and title, the three
// game items, 25 slots of player, attendance word, performance word, team) into the coded
// layout with 50 slots a session. Throws FileError when it is damaged.
RecordWriter alte_trainingsdatei_umwandeln(RecordReader& alt);

// One file read from r and laid out again as the copies above write it; FileError when it
// is damaged. A game file (an event's minute a whole number) and an old attendance file
// (count, then per session its date, its game line and 25 slots; dates as date literals).
RecordWriter spieldatei_kopieren(RecordReader& r);
RecordWriter trainingsdatei_kopieren(RecordReader& r);

}  // namespace pwk
