/*
 * Reads and writes the grade file of a game and keeps the index that lists the grade files by
 * name. A grade may be stored as a word or as a number, so display and evaluation go through the
 * conversions at the top instead of looking at the item themselves. The readers accept files with
 * a leading count and older ones without it, while writing puts the count in front. Saving writes
 * the grade file first and touches the index afterwards, in the way the caller chooses. A damaged
 * index therefore comes back as a message and does not undo the grades already written.
 */
#include "core/spiel/noten.h"

#include "core/dateien/paths.h"
#include "core/dateien/record_cache.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>

namespace pwk {

namespace {

// The position gives the grade: entry 0 is grade 1, entry 5 is grade 6. Words are compared
// exactly, so changing the order or spelling changes how stored files are read.
const std::array<QString, 6> kNotenworte{QStringLiteral("Sehr Gut"),     QStringLiteral("Gut"),
                                          QStringLiteral("Befriedigend"), QStringLiteral("Ausreichend"),
                                          QStringLiteral("Mangelhaft"),   QStringLiteral("Ungenügend")};

const QString kIndex = QStringLiteral("/liga/spiele/noten");
const QString kNotenVorsilbe = QStringLiteral("Noten_");

// The whole number the item holds, or -1.
int ganzeZahl(const Item& note) {
    // -1 also stands for fractions, negative numbers and values above 1000, so callers need just
    // one test.
    if (!note.isNumber()) return -1;
    const double v = note.toNumber();
    if (v != std::floor(v) || v < 0 || v > 1000) return -1;
    return static_cast<int>(v);
}

int wortnote(const Item& note) {
    if (!note.isText()) return 0;
    const QString t = note.toText();
    for (std::size_t i = 0; i < kNotenworte.size(); ++i)
        if (t == kNotenworte[i]) return static_cast<int>(i) + 1;
    return 0;
}

Notenzeile zeileLesen(Dateileser& r) {
    Notenzeile z;
    z.spieler = r.nextText();
    z.note = r.next();
    z.kommentar = r.nextText();
    return z;
}

}  // namespace

// Grade 1 to 6, or 0 for none. Stored numbers lie one above the grade: 2 gives 1 and 7 gives 6,
// while 0 and 1 are no grade.
int notenwert(const Item& note) {
    const int code = ganzeZahl(note);
    if (code >= 2 && code <= 7) return code - 1;
    return wortnote(note);
}

QString notentext(const Item& note) {
    if (ganzeZahl(note) == 1) return QStringLiteral("KB");
    const int wert = notenwert(note);
    return wert > 0 ? QString::number(wert) : QString();
}

// Brings both storage forms to the number form: "Gut" is word 2 and becomes 3. Text that is no
// grade word, empty text included, becomes 1, which notentext shows as "KB"; a number outside 0 to
// 7 becomes 0.
int notencode(const Item& note) {
    const int code = ganzeZahl(note);
    if (note.isNumber()) return code >= 0 && code <= 7 ? code : 0;
    const int wort = wortnote(note);
    return wort > 0 ? wort + 1 : 1;
}

QString notendatei_pfad(const QString& schluessel) { return pfad(QStringLiteral("/liga/spiele/Noten_"), schluessel); }

namespace {

// hoechstens < 0: the whole count or a fault; else at most that many records, as far as
// the file goes.
Notendatei notendatei_einlesen(const QString& schluessel, int hoechstens) {
    const QString datei = notendatei_pfad(schluessel);
    auto inhalt = dateiinhalt(datei);
    if (!inhalt) throw FileError::nichtLesbar(datei);
    // The content is passed without std::move because the older form needs it again for a second
    // reader.
    Dateileser r(inhalt, datei);
    Notendatei d;
    if (r.atEnd()) throw FileError::beschaedigt(datei, -1, QStringLiteral("Die Datei ist leer."));
    const Item erstes = r.next();
    int n = kNotenAeltereZeilen;
    if (erstes.isNumber()) {
        // A count above 1000 is refused here too, since ganzeZahl returns -1 for it.
        n = ganzeZahl(erstes);
        if (n < 0) throw FileError::beschaedigt(datei, -1, QStringLiteral("Die Anzahl ist keine ganze Zahl."));
    } else {
        // The item just read is already the first player's name, so reading starts over from the
        // beginning; otherwise every record would be shifted by one item.
        d.aeltere_form = true;
        r = Dateileser(inhalt, datei);
    }
    // The limited read tolerates a file that ends early, but a missing or empty file or a bad
    // count has already thrown above.
    if (hoechstens >= 0) {
        for (int i = 0; i < n && i < hoechstens; ++i) {
            try {
                d.zeilen.push_back(zeileLesen(r));
            } catch (const FileError&) {
                break;  // a short file: the records read so far
            }
        }
        return d;
    }
    anzahl_pruefen(r, -1, n, 1, INT_MAX);
    d.zeilen.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) d.zeilen.push_back(zeileLesen(r));
    return d;
}

}  // namespace

Notendatei notendatei_lesen(const QString& schluessel) { return notendatei_einlesen(schluessel, -1); }

Notendatei notendatei_lesen_soweit(const QString& schluessel, int hoechstens) {
    return notendatei_einlesen(schluessel, std::max(hoechstens, 0));
}

// An unreadable or damaged file yields an empty list, the same as a game without grades.
std::vector<Spielernote> noten_des_spiels(const QString& schluessel) {
    std::vector<Spielernote> noten;
    Notendatei d;
    try {
        d = notendatei_lesen(schluessel);
    } catch (const FileError&) {
        return noten;
    } catch (const PathError&) {
        return noten;
    }
    for (const Notenzeile& z : d.zeilen) {
        const int note = notenwert(z.note);
        // Skipped before the search, so a later record without a grade does not erase an earlier
        // one.
        if (note == 0) continue;
        bool gefunden = false;
        for (Spielernote& s : noten) {
            if (s.spieler == z.spieler) {
                // For a player listed twice the last grade wins, at the place of the first: 3 and
                // then 5 leaves a single entry with 5.
                s.note = note;
                gefunden = true;
            }
        }
        if (!gefunden) noten.push_back({z.spieler, note});
    }
    return noten;
}

std::optional<QString> notendatei_schreiben(const QString& schluessel, const std::vector<Notenzeile>& zeilen,
                                            Notenindex index) {
    const QString datei = notendatei_pfad(schluessel);
    RecordWriter w;
    w.number(static_cast<double>(zeilen.size()));
    for (const Notenzeile& z : zeilen) w.line({Item::text(z.spieler), z.note, Item::text(z.kommentar)});
    writeRecords(datei, w);
    const QString name = kNotenVorsilbe + schluessel;
    switch (index) {
        case Notenindex::Eintragen: return notenindex_eintragen(name);
        case Notenindex::NeuAnlegen: notenindex_neu_anlegen(name); break;
        case Notenindex::Auslassen: break;
    }
    return std::nullopt;
}

QStringList notenindex_lesen(IndexFehlt fehlt) {
    const QString datei = pfad(kIndex);
    auto inhalt = dateiinhalt(datei);
    if (!inhalt) {
        if (fehlt == IndexFehlt::Fehler) throw FileError::nichtLesbar(datei);
        return {};
    }
    Dateileser r(std::move(inhalt), datei);
    if (r.atEnd()) throw FileError::beschaedigt(datei, -1, QStringLiteral("Sie ist leer."));
    QStringList namen;
    try {
        const int n = anzahl_lesen(r);
        for (int i = 0; i < n; ++i) namen.append(r.nextText());
    } catch (const FileError& e) {
        // Every fault of the index is told in the same words: the file is damaged.
        throw FileError::beschaedigt(datei, std::max<qint64>(e.position(), 0));
    }
    // Items beyond the count mean that count and names disagree, so the index is refused rather
    // than cut short.
    if (!r.atEnd())
        throw FileError::beschaedigt(datei, r.position(),
                                     QStringLiteral("Nach dem letzten Namen folgen weitere Einträge."));
    return namen;
}

std::optional<QString> notenindex_schaden() {
    try {
        notenindex_lesen();
    } catch (const FileError& e) {
        return e.meldung();
    }
    return std::nullopt;
}

namespace {

void index_schreiben(const QStringList& namen) {
    RecordWriter w;
    w.number(static_cast<double>(namen.size()));
    for (const QString& n : namen) w.text(n);
    writeRecords(pfad(kIndex), w);
}

}  // namespace

std::optional<QString> notenindex_eintragen(const QString& dateiname) {
    QStringList namen;
    try {
        namen = notenindex_lesen();
    } catch (const FileError& e) {
        // A damaged index is left as it is and not replaced by a list holding just this one name.
        return e.meldung();
    }
    // File names ignore case, so a name listed in another case is the same file.
    if (namen.contains(dateiname, Qt::CaseInsensitive)) return std::nullopt;
    namen.append(dateiname);
    index_schreiben(namen);
    return std::nullopt;
}

// Builds the list from the folder without reading the old index, so it also works when that is
// damaged.
void notenindex_neu_anlegen(const QString& dateiname) {
    QStringList namen;
    const QString ordner = QFileInfo(pfad(kIndex)).path();
    for (const QString& n : QDir(ordner).entryList(QDir::Files, QDir::Name))
        if (n.startsWith(kNotenVorsilbe) && n.size() > kNotenVorsilbe.size() && !istTemporaereDatei(n)) namen.append(n);
    // The name is listed even if the folder listing did not contain it, and then stands last,
    // outside the sorted order.
    if (!namen.contains(dateiname, Qt::CaseInsensitive)) namen.append(dateiname);
    index_schreiben(namen);
}

}  // namespace pwk
