// Exercises: the exercise file, the index of all exercises, the exercise editor's two work
// files, the exercise name with its random part; and the training units made of five
// exercises, with their index.
//
//   \liga\uebungen\<name>                  5 categories; intensity, extent, fun; description;
//                                          pitch kind; count n; n elements of 7 items
//   \liga\uebungen\alle_uebungen           count; the names in the order they were added
//   \liga\temp_trainn                      count n; n elements (the exercise being drawn)
//   \liga\tempspielf                       the pitch kind of the exercise being drawn
//   \liga\trainingseinheiten\<name>        category; 5 exercise names ("[Name der Übung]")
//   \liga\trainingseinheiten\alle_tes      count; the unit names in the order saved
//
// Readers go item by item, so the five categories may stand on one line or on five, and a
// coordinate may be written .35 or 0.35. Every item keeps its kind, so a file read and
// written again has the same bytes.
#pragma once

#include "core/dateien/record.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

namespace pwk {

inline constexpr int kMaxElemente = 3000;  // elements of one exercise
inline constexpr int kMaxUebungen = 5000;  // names in alle_uebungen
inline constexpr int kMaxEinheiten = 2000;  // names in alle_tes

// The placeholders the editor and the composer write for what was left unset.
inline const QString kOhneKategorie = QStringLiteral("[Kategorisierung]");
inline const QString kLeererPlatz = QStringLiteral("[Name der Übung]");
inline const QString kOhneText = QStringLiteral("[Text]");
inline const QString kOhneBeschreibung = QStringLiteral("[Beschreibung der Übung]");

// Names sorted ascending by character code, case-sensitive (capitals before small letters).
QStringList nach_zeichencode(QStringList namen);

// The 15 element kinds (the four paths first) and the 5 colours, in the editor's order; the
// 19 categories of the category boxes and the 20 main categories (the first part of an
// exercise's name, and the composer's tabs), each ascending by character code.
const QStringList& element_arten();
const QStringList& element_farben();
const QStringList& kategorie_liste();
const QStringList& hauptkategorie_liste();

// One drawing element: kind, colour, x1, y1, x2, y2 (fractions of the drawing box; x2 and
// y2 empty for a point element) and the label text (empty for a path).
struct UebungsElement {
    std::array<Item, 7> items;

    // A point element placed at (x, y) with its label text, and a path.
    static UebungsElement punkt(const QString& art, const QString& farbe, double x, double y, const QString& text);
    static UebungsElement weg(const QString& art, const QString& farbe, double x1, double y1, double x2, double y2);

    QString art() const { return items[0].toText(); }
    QString farbe() const { return items[1].toText(); }
    // The coordinates; an empty item is 0. Readers have checked that they are numbers.
    double x1() const { return items[2].toNumber(); }
    double y1() const { return items[3].toNumber(); }
    double x2() const { return items[4].toNumber(); }
    double y2() const { return items[5].toNumber(); }
    QString text() const { return items[6].toText(); }
    bool operator==(const UebungsElement&) const = default;
};

// An exercise as stored. The main category stands only in the name.
struct Uebung {
    std::array<Item, 5> kategorien;
    std::array<Item, 3> bewertungen;  // intensity, extent ("Umfang"), fun ("Spaß-Faktor")
    Item beschreibung;
    Item feldart;  // "ganz", "halb" or "viertel"
    std::vector<UebungsElement> elemente;

    QString kategorie(int i) const { return kategorien[static_cast<std::size_t>(i)].toText(); }
    int bewertung(int i) const { return bewertungen[static_cast<std::size_t>(i)].toInt(); }
};

// Of an exercise file only what the filters and the overview need.
struct UebungsKopf {
    std::array<QString, 5> kategorien;
    std::array<int, 3> bewertungen{};
};

// Reads one exercise at the reader's position (the package holds them one after the
// other). Throws FileError for a rating or coordinate that is no number, or a count that is
// no whole number from 0 to kMaxElemente.
Uebung uebungLesen(RecordReader& r);
// The exercise file: the categories one a line (as the editor writes them) or all on one
// line (as exercises from a package are written), the ratings on one line, description,
// pitch kind, count and one element a line.
enum class KategorienZeilen { Fuenf, Eine };
RecordWriter uebungDatei(const Uebung& u, KategorienZeilen zeilen = KategorienZeilen::Fuenf);
// The same lines appended to w (a package holds its exercises one after the other).
void uebungSchreiben(RecordWriter& w, const Uebung& u, KategorienZeilen zeilen);

// \liga\uebungen\<name>; throws PathError for a name that cannot be a file name.
QString uebung_pfad(const QString& name);
// Throws FileError (missing or damaged) or PathError.
Uebung uebung_lesen(const QString& name);
UebungsKopf uebungskopf_lesen(const QString& name);

// Reading many exercises at once (filters, overviews): the folder is resolved once; a
// listed exercise whose file is missing, damaged or unsafe gives nothing.
class Uebungsordner {
public:
    Uebungsordner();
    std::optional<UebungsKopf> kopf(const QString& name) const;

private:
    QString ordner_;  // the real folder, empty when there is none
};

// --- Name lists: alle_uebungen and alle_tes -------------------------------------------------

// The count and the names. A missing list is empty; a damaged one (a count that is no whole
// number of at least 0, fewer names than counted) throws FileError naming it.
QStringList namensliste_lesen(const QString& realPath);
void namensliste_schreiben(const QString& realPath, const QStringList& namen);

QString uebungsindex_pfad();  // \liga\uebungen\alle_uebungen
QStringList uebungsindex_lesen();

// --- The editor's work files ------------------------------------------------------------

QString arbeitselemente_pfad();  // \liga\temp_trainn
QString spielfeldart_pfad();  // \liga\tempspielf
// The elements of the exercise being drawn; a missing file holds none. Throws FileError
// for a damaged one.
std::vector<UebungsElement> arbeitselemente_lesen();
void arbeitselemente_schreiben(const std::vector<UebungsElement>& elemente);
// The pitch kind of the exercise being drawn; a missing file is the empty text.
QString spielfeldart_lesen();
void spielfeldart_schreiben(const QString& art);

// --- Names -----------------------------------------------------------------------------------

// "_" and 8 capitals from "B" to "Z": each draw of the random service times 100, rounded
// half to even, is kept when it is the code of one of these letters and drawn again else.
QString dateizusatz_erzeugen();
// Main category, random part, then "_" and each rating ("_0" for a rating of 0).
QString uebungsname(const QString& hauptkategorie, const QString& zusatz, int intensitaet, int umfang, int spass);
// The part of an exercise or unit name before its first "_"; the whole name without one.
QString hauptkategorie(const QString& name);

// --- Saving a new member of a list ----------------------------------------------------------

enum class Eintragung {
    Gespeichert,
    NameVorhanden,  // listed already, or a file of that name exists (paths ignore case)
    ListeVoll,  // the list holds its most names
    NameUnzulaessig,  // the name cannot be a file name
};

// Writes a new exercise: the exercise file first, then the index with the name appended.
// Nothing is written when the index is damaged (FileError), the name is listed or on disk,
// or the index holds kMaxUebungen names. A failed write throws FileError.
Eintragung uebung_speichern(const QString& name, const Uebung& u);

// --- Training units -------------------------------------------------------------------------

struct Einheit {
    Item kategorie;
    std::array<Item, 5> uebungen;  // slots 0 to 4: an exercise name or "[Name der Übung]"
};

// The unit file: the category and the five slots, one a line.
RecordWriter einheitDatei(const Einheit& e);
QString einheit_pfad(const QString& name);  // \liga\trainingseinheiten\<name>
QString einheitenindex_pfad();  // \liga\trainingseinheiten\alle_tes
Einheit einheit_lesen(const QString& name);
Einheit einheitLesen(RecordReader& r);
QStringList einheitenindex_lesen();

// Writes a new unit: the unit file first, then alle_tes with the name appended. The same
// refusals as uebung_speichern, with kMaxEinheiten.
Eintragung einheit_speichern(const QString& name, const Einheit& e);

}  // namespace pwk
