// The two attendance files of a training file, in \liga\trainingsbeteiligung\:
//
//   trainingsbeteiligung_<td>  (coded)  the count, then per session
//        date, title
//        goals A, goals B, final-game flag (goals as texts, flag 1 or 0)
//        50 slots: player, attendance code 1-4, performance code 1-6, team (1 = team A)
//   TDPWK_<td>  (old)  the same with 25 slots, attendance and performance as words, the
//        team 1 or empty and the flag "J" for a session with a final game.
//
// A session is identified by its date. Every change the capture makes to the coded file
// also goes into the old file, whose many readers expect ascending dates.
#pragma once

#include "core/dateien/date.h"
#include "core/dateien/record.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <future>
#include <memory>
#include <vector>

namespace pwk {

enum class BeteiligungsLayout { Kodiert, Alt };

inline constexpr int kSlotsKodiert = 50;
inline constexpr int kSlotsAlt = 25;
// The room of the capture's tables: a coded file holds at most this many sessions.
inline constexpr int kMaxSitzungen = 300;

int slots_je_sitzung(BeteiligungsLayout layout);

// One slot: every value kept as the file gave it, so that rewriting a file keeps the
// bytes of the sessions nobody changed.
struct Beteiligungszeile {
    Item spieler;
    Item anwesenheit;
    Item leistung;
    Item team;

    QString name() const;  // the player, the empty text for a free slot (empty item or "")
    bool heisst(const QString& n) const { return spieler.isEmpty() ? n.isEmpty() : spieler.textGleich(n); }  // name() == n
    // The codes as numbers; a value that holds no number counts as the fallback.
    int anwesenheitscode(int standard = 0) const;
    int leistungscode(int standard = 0) const;
    int teamcode() const;  // 1 for team A, else 0
};

struct Beteiligungssitzung {
    Item datum;  // a date item
    Item titel;
    Item tore_a;
    Item tore_b;
    Item abschluss;  // coded: 1 or 0; old: "J" or anything else
    std::vector<Beteiligungszeile> zeilen;

    Date tag() const;
    // Goals of a team as a number: texts and numbers alike; anything else counts 0.
    int toreA() const;
    int toreB() const;
    // A final game: flag 1 in the coded layout, "J" in the old one.
    bool mitAbschlussspiel(BeteiligungsLayout layout) const;
};

struct Beteiligungsdatei {
    BeteiligungsLayout layout = BeteiligungsLayout::Kodiert;
    std::vector<Beteiligungssitzung> sitzungen;

    // Index of the first session of that date, -1 when there is none.
    int finden(const Date& tag) const;
    // Removes every session of that date; true when one was removed.
    bool entfernen(const Date& tag);
};

// A new coded session: every slot present (1), performance 3, team 0; slot j holds
// spieler[j - 1] (slots 1 to 45 an empty text where no name is given, 46 to 50 an empty
// item), title "Titel der Trainingseinheit", goals "0" : "0", flag 0.
Beteiligungssitzung neue_sitzung(const Date& tag, const QStringList& spieler);
inline const QString kTitelNeueSitzung = QStringLiteral("Titel der Trainingseinheit");

// Real path of a file; throws PathError for a training-file name that cannot be a file name.
QString beteiligungsdatei_pfad(BeteiligungsLayout layout, const QString& td);
// True when the coded file of the training file lies in its folder, the name compared
// exactly and with regard to case.
bool kodierte_datei_vorhanden(const QString& td);
// The same for a reader about to read the file: something else under exactly that name (a
// folder, a pipe) throws the reader's FileError, so it is told, not taken for a missing file.
bool kodierte_datei_zum_lesen(const QString& td);

// Reads the whole file. Throws FileError when it is missing or does not follow the layout
// (a session that does not start with a date, too few items), PathError for a bad name.
Beteiligungsdatei beteiligung_lesen(BeteiligungsLayout layout, const QString& td);
Beteiligungsdatei beteiligung_datei_lesen(BeteiligungsLayout layout, const QString& realPath);
// The same from the parsed-file cache (core/dateien/record_cache.h), for views that read the file
// at every drawing; the fault's message names no position.
Beteiligungsdatei beteiligung_lesen_gepuffert(BeteiligungsLayout layout, const QString& td);
// The same without a copy, for views that only look at the file.
std::shared_ptr<const Beteiligungsdatei> beteiligung_geteilt(BeteiligungsLayout layout, const QString& td);
// The same for the file at the real path, which stays kept while it is unchanged (also
// within a load, whose other files are not kept): the load and the views then share one
// parse of it.
std::shared_ptr<const Beteiligungsdatei> beteiligung_datei_geteilt(BeteiligungsLayout layout, const QString& realPath);

// The file at a real path read and parsed on a thread of its own while the caller goes on
// with other work (the start's load reads its other files meanwhile). The thread touches
// nothing but the file and what it makes: it reads the bytes (datei_vorlesen in
// core/dateien/record_cache.h) and parses them into a file of its own, outside the kept files and
// parses. geteilt() waits for the thread and gives what beteiligung_datei_geteilt() gives,
// taking the thread's bytes when the file still has the identity it had before their read,
// and its parse when the kept content holds exactly those bytes; otherwise (the file
// changed, the parse failed, another layout or path) it reads and parses as without it, so
// the result and any fault are the same. Destroying it waits for the thread.
struct Beteiligungsraster;

class Beteiligungsvorlauf {
public:
    Beteiligungsvorlauf(BeteiligungsLayout layout, QString realPath);
    ~Beteiligungsvorlauf();
    Beteiligungsvorlauf(const Beteiligungsvorlauf&) = delete;
    Beteiligungsvorlauf& operator=(const Beteiligungsvorlauf&) = delete;

    std::shared_ptr<const Beteiligungsdatei> geteilt(BeteiligungsLayout layout, const QString& realPath);
    // The compact form the thread made of its parse, once geteilt() took the thread's work
    // (nullptr before, or when the thread parsed nothing).
    std::shared_ptr<const Beteiligungsraster> raster() const;
    // Waits until the thread has read and parsed the file (tests change it after that).
    void abwarten() const;

private:
    struct Ergebnis;
    BeteiligungsLayout layout_;
    QString pfad_;
    std::future<std::shared_ptr<const Ergebnis>> ergebnis_;
    std::shared_ptr<const Ergebnis> genommen_;  // what geteilt() took from the thread
};

// A shared parsed file with its rows in a compact form, for the views that walk all rows
// at every drawing: each row's player and attendance stand as numbers into tables of the
// distinct texts, so that a walk compares small integers instead of texts spread over the
// parsed items. Made once for each parsed file and kept with it.
struct Beteiligungsraster {
    struct Zeile {
        int name = 0;  // number of Beteiligungszeile::name() in `namen`
        int wort = 0;  // number of the attendance as text (item_text) in `worte`
        int code = 0;  // Beteiligungszeile::anwesenheitscode()
    };

    std::shared_ptr<const Beteiligungsdatei> datei;
    QStringList namen;
    QStringList worte;
    std::vector<Zeile> zeilen;  // the rows of every session, in file order
    std::vector<std::size_t> anfang;  // session s has zeilen[anfang[s]] to zeilen[anfang[s + 1] - 1]
    // The sessions by day: (serial day number, session number), ordered by day and, on one
    // day, by their place in the file. Empty when a session's date is no date: then only a
    // walk over every session treats that session as the file's readers always have.
    std::vector<std::pair<int, std::size_t>> nach_tag;
    bool nach_tag_vollstaendig = false;

    // The number of a name or attendance text; -1 when no row holds it.
    int nameNr(const QString& name) const { return namen_nr.value(name, -1); }
    int wortNr(const QString& wort) const { return worte_nr.value(wort, -1); }
    std::size_t sitzungen() const { return anfang.empty() ? 0 : anfang.size() - 1; }

    QHash<QString, int> namen_nr;
    QHash<QString, int> worte_nr;
};
Beteiligungsraster beteiligungsraster_bilden(std::shared_ptr<const Beteiligungsdatei> datei);
// The shared file (as beteiligung_geteilt, throwing alike) with its rows in compact form.
std::shared_ptr<const Beteiligungsraster> beteiligung_raster(BeteiligungsLayout layout, const QString& td);

// The sessions of training file `td` whose day lies from `von` to `bis`, in the file's
// order: the file read whole from the parsed-file cache, its faults thrown as
// beteiligung_geteilt throws them, but the items of the other sessions not kept. A year's
// view of a file of many seasons then holds one year's sessions. Kept, per period, as long
// as the file's content is kept.
std::shared_ptr<const Beteiligungsdatei> beteiligung_im_zeitraum(BeteiligungsLayout layout, const QString& td,
                                                                 const Date& von, const Date& bis);
// The days of every session of the file, in its order, read alike (faults thrown alike)
// without keeping any session.
std::vector<Date> beteiligung_tage(BeteiligungsLayout layout, const QString& td);
// Makes the compact form of the file at the real path, whose parse a load has just shared
// as `datei`, once for the load instead of at a view's first drawing: `fertig` when it was
// made from that very parse (on the load's thread), else made here. A file that cannot be
// read is left to the view, which reports it.
void beteiligung_raster_vorbereiten(BeteiligungsLayout layout, const QString& realPath,
                                    const std::shared_ptr<const Beteiligungsdatei>& datei,
                                    std::shared_ptr<const Beteiligungsraster> fertig = nullptr);
// The old file, or an empty one when it is missing (it is created by the next write).
Beteiligungsdatei alte_datei_lesen_oder_leer(const QString& td);
// The file the pages and views take their attendance figures from: the coded one, which
// holds the whole squad; the old one only where the coded file is missing, unreadable or
// holds fewer sessions than the old one (an older installation whose sessions never
// reached the coded file). Throws PathError for a bad name.
BeteiligungsLayout auswertungslayout(const QString& td);
// That file, or an empty one when it is missing too.
Beteiligungsdatei auswertungsdatei_lesen_oder_leer(const QString& td);
// That file from the cache, throwing as beteiligung_geteilt when it is missing too.
std::shared_ptr<const Beteiligungsdatei> auswertungsdatei_geteilt(const QString& td);
// Rewrites the whole file through a temporary file. Throws FileError or PathError.
void beteiligung_schreiben(const Beteiligungsdatei& datei, const QString& td);
void beteiligung_datei_schreiben(const Beteiligungsdatei& datei, const QString& realPath);

// The words of the old file.
QString anwesenheit_wort(int code);  // 1 teilgenommen, 2 krank, 3 verletzt, 4 verhindert
QString leistung_wort(int code);  // 1 sehr gut ... 4 schlecht, 5 and 6 sehr schlecht
// A coded session in the old layout: slots 1 to 25, words for codes, team 1 or empty,
// flag "J" or the empty text; date, title and goals as they are.
Beteiligungssitzung als_alte_sitzung(const Beteiligungssitzung& kodiert);

// The old file kept in step with the coded one. Sets the session: every session of its date
// is replaced by this one (at the place of the first), else it is inserted before the first
// later date; the other sessions stay as they are. A missing old file is created.
void alte_datei_sitzung_setzen(const QString& td, const Beteiligungssitzung& kodiert);
// Removes every session of the date; writes only when one was there. A missing file is
// left missing.
void alte_datei_sitzung_entfernen(const QString& td, const Date& tag);

}  // namespace pwk
