/*
 * Reads and writes exercises, training units, their name lists and the two work files of the
 * exercise editor, and builds exercise names. Readers take the items in a fixed order that the
 * matching writers repeat, so a change on one side needs the same change on the other. Exercise
 * files and the editor's work file share one element reader, which checks the coordinates. New
 * exercises and units enter through one helper that makes its refusals before it writes anything.
 * No file content is kept between calls.
 */
#include "core/training/uebung.h"

#include "core/dateien/fehler.h"
#include "core/dateien/numbers.h"
#include "core/dateien/paths.h"
#include "core/dateien/vorhanden.h"
#include "core/dateien/zufall.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace pwk {

namespace {

// A count: a whole number from 0 to hoechstens.
// A count, checked before anything is reserved: at most `hoechstens` and no more entries
// than the file still holds items.
int anzahlLesen(RecordReader& r, int hoechstens) { return anzahl_lesen(r, 1, hoechstens); }

// An item that must read as a number (an empty item counts as 0).
Item zahlLesen(RecordReader& r) {
    // Taken before next() moves on, so the error points at the offending item and not at the one
    // behind it.
    const qint64 stelle = r.position();
    Item i = r.next();
    try {
        (void)i.toNumber();
    } catch (const std::invalid_argument&) {
        throw FileError::beschaedigt(r.fileName(), stelle, QStringLiteral("Statt einer Zahl steht dort etwas anderes."));
    }
    return i;
}

// Items 2 to 5, the coordinates, are checked here so that x1() to y2() can later convert them
// without throwing. Kind, colour and label are taken as they come.
void elementLesen(RecordReader& r, UebungsElement& e) {
    e.items[0] = r.next();
    e.items[1] = r.next();
    for (std::size_t k = 2; k < 6; ++k) e.items[k] = zahlLesen(r);
    e.items[6] = r.next();
}

const QString kUebungen = QStringLiteral("\\liga\\uebungen\\");
const QString kEinheiten = QStringLiteral("\\liga\\trainingseinheiten\\");

// The one way a new member enters its list: refusals first, then the member's file, then
// the list with the name appended.
Eintragung eintragen(const QString& indexPfad, const QString& verzeichnis, const QString& name, int hoechstens,
                     const RecordWriter& inhalt) {
    // Tested before pfad() gets the name, so an unusable name comes back as a result and not as an
    // exception.
    if (!nameIstSicher(name)) return Eintragung::NameUnzulaessig;
    // Reading the list ahead of both writes means that a damaged list throws while the disk is
    // still unchanged.
    QStringList namen = namensliste_lesen(indexPfad);
    const QString datei = pfad(verzeichnis, name);
    // The list compares names exactly, while the file lookup ignores case, so a name that differs
    // from a stored one only in case is refused as well.
    if (namen.contains(name) || dateiExistiert(datei)) return Eintragung::NameVorhanden;
    if (namen.size() >= hoechstens) return Eintragung::ListeVoll;
    // If the second write fails, a file remains that is not listed; the other order could leave a
    // listed name without its file.
    writeRecords(datei, inhalt);
    namen << name;
    namensliste_schreiben(indexPfad, namen);
    return Eintragung::Gespeichert;
}

}  // namespace

QStringList nach_zeichencode(QStringList namen) {
    // Compares UTF-16 codes without regard to the locale, so a word starting with an umlaut comes
    // after one starting with "z".
    std::sort(namen.begin(), namen.end(), [](const QString& a, const QString& b) { return a < b; });
    return namen;
}

const QStringList& element_arten() {
    // The order is part of the result and is not sorted like the category lists: the first four
    // kinds are the paths, which have two end points.
    static const QStringList arten = {
        QStringLiteral("Laufweg"), QStringLiteral("Sprint"),       QStringLiteral("Passweg"),
        QStringLiteral("Dribbling"), QStringLiteral("Spieler"),    QStringLiteral("Trainer"),
        QStringLiteral("Stange"),  QStringLiteral("Hütchen"),      QStringLiteral("Markierung"),
        QStringLiteral("Fahne"),   QStringLiteral("Ball"),         QStringLiteral("Text"),
        QStringLiteral("Tor - gross"), QStringLiteral("Tor - gross2"), QStringLiteral("Tor - klein")};
    return arten;
}

const QStringList& element_farben() {
    static const QStringList farben = {QStringLiteral("Rot"), QStringLiteral("Grün"), QStringLiteral("Blau"),
                                       QStringLiteral("Gelb"), QStringLiteral("Orange")};
    return farben;
}

const QStringList& kategorie_liste() {
    static const QStringList liste = nach_zeichencode(
        {QStringLiteral("Abschluss"), QStringLiteral("Abschlussspiel"), QStringLiteral("Antizipation"),
         QStringLiteral("Auflockerung"), QStringLiteral("Flanken"), QStringLiteral("Freistoss"),
         QStringLiteral("Fussballfremd"), QStringLiteral("Grundlagenausdauer"), QStringLiteral("Kopfball"),
         QStringLiteral("Maximalkraft"), QStringLiteral("Passen"), QStringLiteral("Schnelligkeit"),
         QStringLiteral("Schnellkraft"), QStringLiteral("Standards"), QStringLiteral("Straftraining"),
         QStringLiteral("Taktik"), QStringLiteral("Technik"), QStringLiteral("Torwart"), QStringLiteral("Zweikampf")});
    return liste;
}

const QStringList& hauptkategorie_liste() {
    static const QStringList liste = nach_zeichencode(
        {QStringLiteral("Aufwaermen"), QStringLiteral("Ausdauer"), QStringLiteral("Daddeln"),
         QStringLiteral("Flanken"), QStringLiteral("Formationen"), QStringLiteral("Gruppen"),
         QStringLiteral("Kopfball"), QStringLiteral("Normal"), QStringLiteral("Passen"),
         QStringLiteral("Regeneration"), QStringLiteral("Spiel"), QStringLiteral("Sprint"),
         QStringLiteral("Standards"), QStringLiteral("Taktik"), QStringLiteral("Technik"),
         QStringLiteral("Torschuss"), QStringLiteral("Torwart"), QStringLiteral("Vorbereitung"),
         QStringLiteral("Willenskraft"), QStringLiteral("Zweikampf")});
    return liste;
}

UebungsElement UebungsElement::punkt(const QString& art, const QString& farbe, double x, double y,
                                     const QString& text) {
    // The two empty items hold the places of x2 and y2, so the label stays the seventh item;
    // zahlLesen accepts them as 0 when the element is read back.
    return {{Item::text(art), Item::text(farbe), Item::number(x), Item::number(y), Item(), Item(), Item::text(text)}};
}

UebungsElement UebungsElement::weg(const QString& art, const QString& farbe, double x1, double y1, double x2,
                                   double y2) {
    return {{Item::text(art), Item::text(farbe), Item::number(x1), Item::number(y1), Item::number(x2),
             Item::number(y2), Item()}};
}

// Leaves the reader right behind the last element, where the next exercise of a package starts. An
// exercise with 2 elements takes 5 + 3 + 1 + 1 + 1 + 2 * 7 = 25 items.
Uebung uebungLesen(RecordReader& r) {
    Uebung u;
    for (Item& k : u.kategorien) k = r.next();
    for (Item& b : u.bewertungen) b = zahlLesen(r);
    u.beschreibung = r.next();
    u.feldart = r.next();
    // The count is checked against the limit before the vector is resized, so a damaged count
    // cannot ask for a huge amount of memory.
    const int n = anzahlLesen(r, kMaxElemente);
    u.elemente.resize(static_cast<std::size_t>(n));
    for (UebungsElement& e : u.elemente) elementLesen(r, e);
    return u;
}

void uebungSchreiben(RecordWriter& w, const Uebung& u, KategorienZeilen zeilen) {
    // The choice changes only the line breaks, not the items or their order, so uebungLesen reads
    // both forms. With 2 elements Fuenf gives 11 lines and Eine gives 7.
    if (zeilen == KategorienZeilen::Eine) {
        w.line(u.kategorien);
    } else {
        for (const Item& k : u.kategorien) w.line({k});
    }
    w.line(u.bewertungen);
    w.line({u.beschreibung});
    w.line({u.feldart});
    // Taken from the vector itself, so the count matches the element lines that follow.
    w.number(static_cast<double>(u.elemente.size()));
    for (const UebungsElement& e : u.elemente) w.line(e.items);
}

RecordWriter uebungDatei(const Uebung& u, KategorienZeilen zeilen) {
    RecordWriter w;
    uebungSchreiben(w, u, zeilen);
    return w;
}

QString uebung_pfad(const QString& name) { return pfad(kUebungen, name); }

Uebung uebung_lesen(const QString& name) {
    RecordReader r = readRecords(uebung_pfad(name));
    return uebungLesen(r);
}

namespace {

// Reads just the first eight items, in the order uebungLesen uses, and stops. Damage further down
// the file, such as a bad coordinate, therefore goes unnoticed here.
UebungsKopf kopfLesen(RecordReader r) {
    UebungsKopf k;
    for (QString& kat : k.kategorien) kat = r.nextText();
    for (int& b : k.bewertungen) b = r.nextInt();
    return k;
}

}  // namespace

UebungsKopf uebungskopf_lesen(const QString& name) { return kopfLesen(readRecords(uebung_pfad(name))); }

Uebungsordner::Uebungsordner() {
    const QString ordner = pfad(QStringLiteral("\\liga\\uebungen"));
    // Without a folder ordner_ stays empty and kopf() gives nothing for any name. The folder is
    // looked up only here, so one created later needs a new object.
    if (ordnerExistiert(ordner)) ordner_ = ordner;
}

std::optional<UebungsKopf> Uebungsordner::kopf(const QString& name) const {
    // The name is joined to the folder below without going through pfad(), so it has to pass this
    // check first.
    if (ordner_.isEmpty() || !nameIstSicher(name)) return std::nullopt;
    // A missing file and a damaged one both raise FileError here, and both go on to the second
    // attempt.
    try {
        // The name as written first: one open instead of a lookup per path component.
        return kopfLesen(readRecords(ordner_ + u'/' + name));
    } catch (const FileError&) {
    }
    try {
        // The name in another case, as paths go.
        const QString datei = uebung_pfad(name);
        // The same path has just failed, so reading it again would only repeat the error.
        if (datei == ordner_ + u'/' + name || !dateiExistiert(datei)) return std::nullopt;
        return kopfLesen(readRecords(datei));
    } catch (const PwkFehler&) {
        return std::nullopt;
    }
}

QStringList namensliste_lesen(const QString& realPath) {
    if (!lesbar_vorhanden(realPath)) return {};
    RecordReader r = readRecords(realPath);
    // The bound of 1 << 30 is no limit on the list's length. The limits on names apply in
    // eintragen when one is added, so a longer list can still be read.
    const int n = anzahlLesen(r, 1 << 30);
    QStringList namen;
    namen.reserve(n);
    for (int i = 0; i < n; ++i) namen << r.nextText();
    return namen;
}

void namensliste_schreiben(const QString& realPath, const QStringList& namen) {
    RecordWriter w;
    w.number(namen.size());
    for (const QString& n : namen) w.text(n);
    writeRecords(realPath, w);
}

QString uebungsindex_pfad() { return pfad(QStringLiteral("\\liga\\uebungen\\alle_uebungen")); }

QStringList uebungsindex_lesen() { return namensliste_lesen(uebungsindex_pfad()); }

QString arbeitselemente_pfad() { return pfad(QStringLiteral("\\liga\\temp_trainn")); }
QString spielfeldart_pfad() { return pfad(QStringLiteral("\\liga\\tempspielf")); }

// The elements have the same seven items as in an exercise file, so they can move between the two
// unchanged. More than kMaxElemente of them count as damage.
std::vector<UebungsElement> arbeitselemente_lesen() {
    const QString datei = arbeitselemente_pfad();
    if (!dateiExistiert(datei)) return {};
    RecordReader r = readRecords(datei);
    const int n = anzahlLesen(r, kMaxElemente);
    std::vector<UebungsElement> elemente(static_cast<std::size_t>(n));
    for (UebungsElement& e : elemente) elementLesen(r, e);
    return elemente;
}

void arbeitselemente_schreiben(const std::vector<UebungsElement>& elemente) {
    RecordWriter w;
    w.number(static_cast<double>(elemente.size()));
    for (const UebungsElement& e : elemente) w.line(e.items);
    writeRecords(arbeitselemente_pfad(), w);
}

QString spielfeldart_lesen() {
    const QString datei = spielfeldart_pfad();
    if (!dateiExistiert(datei)) return {};
    RecordReader r = readRecords(datei);
    // An empty file gives the empty text, like a missing one, instead of an attempt to read past
    // its end.
    return r.atEnd() ? QString() : r.nextText();
}

void spielfeldart_schreiben(const QString& art) { writeRecords(spielfeldart_pfad(), RecordWriter().text(art)); }

QString dateizusatz_erzeugen() {
    QString zusatz = QStringLiteral("_");
    Zufall& zufall = Zufall::current();
    // The size includes the leading "_", so 9 stands for eight letters. Rejected draws are used up
    // too, so the number of draws differs from call to call.
    while (zusatz.size() < 9) {
        const int c = static_cast<int>(rundeGerade(100.0 * zufall.naechste()));
        // A draw of 0.66 gives 66, which is "B", and 0.9 gives 90, which is "Z"; 0.65 gives 65 and
        // is drawn again.
        if (c <= 65 || c > 90) continue;
        zusatz += QChar(c);
    }
    return zusatz;
}

QString uebungsname(const QString& hauptkategorie, const QString& zusatz, int intensitaet, int umfang, int spass) {
    // zusatz brings its own leading "_": "Sprint", "_BCDEFGHI", 3, 2 and 0 give
    // "Sprint_BCDEFGHI_3_2_0". The arg() calls work on the rating pattern alone, so a percent sign
    // in the main category is not taken for a placeholder.
    return hauptkategorie + zusatz + QStringLiteral("_%1_%2_%3").arg(intensitaet).arg(umfang).arg(spass);
}

QString hauptkategorie(const QString& name) {
    // Undoes uebungsname for the entries of hauptkategorie_liste, as none of them contains "_". A
    // name that starts with "_" gives the empty text.
    const qsizetype s = name.indexOf(u'_');
    return s < 0 ? name : name.left(s);
}

Eintragung uebung_speichern(const QString& name, const Uebung& u) {
    return eintragen(uebungsindex_pfad(), kUebungen, name, kMaxUebungen, uebungDatei(u));
}

// No count is written, because a unit has a fixed five slots; einheitLesen relies on exactly six
// items. An unused slot therefore still needs its line, or the slots behind it would move up.
RecordWriter einheitDatei(const Einheit& e) {
    RecordWriter w;
    w.line({e.kategorie});
    for (const Item& u : e.uebungen) w.line({u});
    return w;
}

QString einheit_pfad(const QString& name) { return pfad(kEinheiten, name); }
QString einheitenindex_pfad() { return pfad(QStringLiteral("\\liga\\trainingseinheiten\\alle_tes")); }

Einheit einheit_lesen(const QString& name) {
    RecordReader r = readRecords(einheit_pfad(name));
    return einheitLesen(r);
}

// The items are taken without a check of their content, so a slot may name an exercise that does
// not exist.
Einheit einheitLesen(RecordReader& r) {
    Einheit e;
    e.kategorie = r.next();
    for (Item& u : e.uebungen) u = r.next();
    return e;
}

QStringList einheitenindex_lesen() { return namensliste_lesen(einheitenindex_pfad()); }

Eintragung einheit_speichern(const QString& name, const Einheit& e) {
    return eintragen(einheitenindex_pfad(), kEinheiten, name, kMaxEinheiten, einheitDatei(e));
}

}  // namespace pwk
