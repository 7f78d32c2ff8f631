/*
 * Reads and writes the tactic list, single tactics, the editor's work file and the pitch zones.
 * The readers go through oeffnen, which reports absence as nullopt, and each caller decides what
 * that means: an empty result, an error, or a newly created work file. Positions pass through
 * positionLesen and positionSchreiben in both tactics and the work file, so the two share one
 * format of two items a position. The list, tactics and zones start with a count; the work file
 * has none.
 */
#include "core/spiel/taktik.h"

#include "core/dateien/paths.h"
#include "core/dateien/record.h"
#include "core/dateien/record_cache.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace pwk {

namespace {

const QString kAlle = QStringLiteral("\\liga\\taktiken\\taktiken_alle");
const QString kTakt = QStringLiteral("\\temp\\takt");
const QString kZonen = QStringLiteral("\\liga\\taktiken\\taktiken_pos.txt");

int anzahlLesen(Dateileser& r) {
    return anzahl_lesen(r);
}

// Takes two items in either case, so the next position starts at the right place. Only a pair of
// empty items counts as not placed; if just one is empty, both still go through toNumber.
Taktikposition positionLesen(Dateileser& r) {
    const Item x = r.next();
    const Item y = r.next();
    if (x.isEmpty() && y.isEmpty()) return {};
    try {
        return Taktikposition::bei(x.toNumber(), y.toNumber());
    } catch (const std::invalid_argument&) {
        throw FileError::beschaedigt(r.fileName(), -1, QStringLiteral("Eine Koordinate ist keine Zahl."));
    }
}

// The flag decides, not the coordinates: a position placed at (0, 0) is written as two numbers and
// comes back with leer false, although gesetzt() is false for it.
void positionSchreiben(RecordWriter& w, const Taktikposition& p) {
    if (p.leer)
        w.line({Item(), Item()});
    else
        w.line({Item::number(p.x), Item::number(p.y)});
}

// A missing optional file: nullopt. A present one: its reader.
std::optional<Dateileser> oeffnen(const QString& datei) {
    auto inhalt = dateiinhalt(datei);
    if (!inhalt) return std::nullopt;
    return Dateileser(std::move(inhalt), datei);
}

}  // namespace

QStringList taktiken_alle_lesen() {
    auto r = oeffnen(pfad(kAlle));
    // The order matters, as r may be dereferenced only when it holds a reader. A present list
    // without items yields no names, before any count is asked for.
    if (!r || r->atEnd()) return {};
    const int n = anzahlLesen(*r);
    QStringList namen;
    for (int i = 0; i < n; ++i) namen.append(r->nextText());
    return namen;
}

void taktiken_alle_schreiben(const QStringList& namen) {
    RecordWriter w;
    w.number(static_cast<double>(namen.size()));
    for (const QString& n : namen) w.text(n);
    writeRecords(pfad(kAlle), w);
}

QString taktik_pfad(const QString& name) { return pfad(QStringLiteral("\\liga\\taktiken\\"), QStringLiteral("TK_") + name); }

std::vector<Taktikposition> taktik_lesen(const QString& name) {
    const QString datei = taktik_pfad(name);
    auto r = oeffnen(datei);
    if (!r) throw FileError::nichtLesbar(datei);
    const int n = anzahlLesen(*r);
    std::vector<Taktikposition> positionen;
    // The limit applies to the reservation, not to the reading: a count of 1500 reserves 1000
    // places and the vector grows for the other 500.
    positionen.reserve(static_cast<std::size_t>(std::min(n, 1000)));
    for (int i = 0; i < n; ++i) positionen.push_back(positionLesen(*r));
    return positionen;
}

void taktik_schreiben(const QString& name, const std::vector<Taktikposition>& positionen) {
    RecordWriter w;
    w.number(static_cast<double>(positionen.size()));
    for (const Taktikposition& p : positionen) positionSchreiben(w, p);
    writeRecords(taktik_pfad(name), w);
}

Taktslots takt_lesen() {
    const QString datei = pfad(kTakt);
    auto r = oeffnen(datei);
    Taktslots plaetze{};
    if (!r) {
        // plaetze already holds 11 positions with leer true, so the file written here and the
        // value returned agree.
        takt_schreiben(plaetze);
        return plaetze;
    }
    // The array's size stands in for a count: 11 positions, 22 items. Changing kTaktSlots changes
    // what an existing work file must hold.
    for (Taktikposition& p : plaetze) p = positionLesen(*r);
    return plaetze;
}

void takt_schreiben(const Taktslots& plaetze) {
    RecordWriter w;
    for (const Taktikposition& p : plaetze) positionSchreiben(w, p);
    writeRecords(pfad(kTakt), w);
}

std::vector<Positionszone> taktikzonen_lesen() {
    auto r = oeffnen(pfad(kZonen));
    if (!r || r->atEnd()) return {};
    const int n = anzahlLesen(*r);
    std::vector<Positionszone> zonen;
    zonen.reserve(static_cast<std::size_t>(std::min(n, 1000)));
    for (int i = 0; i < n; ++i) {
        Positionszone z;
        z.code = r->nextText();
        z.x1 = r->nextNumber();
        z.y1 = r->nextNumber();
        z.x2 = r->nextNumber();
        z.y2 = r->nextNumber();
        zonen.push_back(std::move(z));
    }
    return zonen;
}

QString zone_von(const std::vector<Positionszone>& zonen, double x, double y) {
    QString code;
    // The loop runs on after a hit, so later zones win. With A from x 0 to 0.5 and B from 0.5 to
    // 1, both covering y, the point x = 0.5 gives B; reordering the zones would give A.
    for (const Positionszone& z : zonen)
        if (z.x1 <= x && x <= z.x2 && z.y1 <= y && y <= z.y2) code = z.code;
    return code;
}

}  // namespace pwk
