// The exercise catalogue as a whole: whether an exercise's file is there in exactly the
// name's spelling, a description cut into print lines, the plan of the exercise e-book
// (which category gets which pages and running numbers), and the merge of a downloaded
// exercise package into the catalogue.
#pragma once

#include <functional>

#include "core/training/uebung.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

namespace pwk {

// True when \liga\uebungen\ holds a file of exactly this name: capitals and small letters
// count, so a file that differs from the name only in case is not the exercise's.
bool uebung_vorhanden(const QString& name);
// True when anything stands under exactly this name in \liga\uebungen\: a file, or a
// folder or a pipe, which the reader then refuses with its reason.
bool uebung_name_belegt(const QString& name);

// The names listed under a main category's tab, in the order given: those whose text
// before the first "_" equals the word (exact case). A name without "_" is under no
// category; the tab of all exercises lists every name.
QStringList kategorie_namen(const QString& wort, const QStringList& namen);
int kategorie_anzahl(const QString& wort, const QStringList& namen);

// --- Description lines -----------------------------------------------------------------

// Which leading blanks the lines lose after the cut.
enum class Einrueckung {
    AlleEntfernen,  // every leading blank of every line
    DreiAusserLetzter,  // at most three of every line but the last, none of the last
};

// Which rest of the text is the last line as it stands.
enum class Schluss {
    BisLaenge,  // a rest of at most laenge characters
    KuerzerAlsLaenge,  // only a rest shorter than laenge; one of exactly laenge is cut as well
};

// Cuts a description into lines of at most laenge characters. A rest that the rule schluss
// takes whole is the last line. Otherwise the first blank among the last 15 characters of
// the next laenge decides: the line ends with that blank and the next line starts at it;
// without one the line takes all laenge characters. Blanks are the only break points; a
// line break inside the text is a character like any other.
QStringList beschreibung_umbrechen(const QString& text, int laenge = 70,
                                   Einrueckung einrueckung = Einrueckung::AlleEntfernen,
                                   Schluss schluss = Schluss::BisLaenge);

// --- The e-book plan ---------------------------------------------------------------------

inline constexpr int kEbookProSeite = 5;  // exercises on one e-book page

// One main category of the e-book. The first page (title and contents) is page 0; a
// category with exercises takes a cover (page deckblatt) and one page for every started
// five exercises (pages deckblatt + 1 to letzteSeite). A category without exercises takes
// no page: deckblatt and letzteSeite are 0.
struct EbookKategorie {
    QString wort;
    QStringList uebungen;  // the index names that hold the word (exact case), index order
    int deckblatt = 0;
    int letzteSeite = 0;
    int ersteNummer = 0;  // the running number of its first exercise (from 1)
    int seiten() const { return letzteSeite == 0 ? 0 : letzteSeite - deckblatt + 1; }
};

struct EbookPlan {
    std::vector<EbookKategorie> kategorien;  // all 20 main categories, ascending
    int letzteSeite = 0;  // the number of the last page; 0 when only the first is printed
};

// The plan from the index's names. A name that holds two category words is planned under
// both; one that holds none is not printed.
EbookPlan ebook_plan(const QStringList& index);

// --- Merging an exercise package ------------------------------------------------------------

struct PaketEinfuegung {
    QStringList hinzugefuegt;  // written and indexed, in package order
    QStringList uebersprungen;  // names that cannot be taken (see below), each once
    QString nichtGeschrieben;  // the exercise whose file could not be written, else empty
    QString schreibursache;  // why it could not be written (schreibursache_text), or empty
};
// "Die Datei „<exercise>“ konnte nicht geschrieben werden." and the cause, for an insertion
// that stopped at a file; empty when every file was written.
QString nicht_geschrieben_meldung(const PaketEinfuegung& e);

// The body of an exercise package (LF line ends; a CR before an LF is dropped) into the
// catalogue. The body is read whole first and the index read before anything is written:
// a body that is no package, or a damaged index, throws FileError and writes nothing.
// Then the body with CR-LF lines goes to the work file \temp\Uebungenpaket, and every
// exercise that the index does not hold (exact case) is written as a file, a name that
// occurs twice with its later content; the index is rewritten once, last, with the
// written names appended. A file that cannot be written stops the writing there: the
// files written before it are indexed and its name is returned in nichtGeschrieben.
//
// Names that would become unsafe paths are skipped and counted nowhere: names that the
// check of every server name refuses (servername_pruefen: not a file name, a colon, the
// program's own files such as "alle_uebungen" and "uebungenpaket" in any case), and names
// that equal an indexed name in other case (the folder's names ignore case).
//
// Arbeitsdatei::Behalten leaves \temp\Uebungenpaket to the caller (a window that keeps the
// body there byte for byte). jeDatei, when given, hears after each exercise file the
// number written so far and the number to be written (for a progress bar).
enum class Arbeitsdatei { Schreiben, Behalten };
PaketEinfuegung uebungenpaket_einfuegen(const QByteArray& koerper,
                                        Arbeitsdatei arbeitsdatei = Arbeitsdatei::Schreiben,
                                        const std::function<void(int geschrieben, int gesamt)>& jeDatei = {});

// The number of package blocks the merge would write, by the same rule: a name that stands
// in two blocks counts twice, a name passed over not at all. Throws FileError as the merge.
int uebungenpaket_neue_bloecke(const QByteArray& koerper);

QString uebungenpaket_arbeitsdatei();  // \temp\Uebungenpaket

}  // namespace pwk
