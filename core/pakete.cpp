/*
 * Moves four kinds of package (tactics, exercises, training units, weekly plans) between one flat
 * stream of records and structures in memory. The ...Lesen functions parse a package from a
 * RecordReader, the ..._bauen functions assemble the same structure from the files in the league
 * folders, and the ...paketDatei functions turn it into the bytes of one package file. The
 * remaining writers produce the separate list, tactic and plan files. Readers take item after item
 * without any field marks, so the order of reading must match the order of writing exactly. Counts
 * are kept as the stored item and written back from it, not recomputed from the vectors.
 */
#include "core/pakete.h"

#include "core/paths.h"
#include "core/taktik.h"
#include "core/wochenplan.h"

#include <stdexcept>

namespace pwk {

namespace {

// Reads a member count: a whole number of at least 0, kept as stored.
int anzahlLesen(RecordReader& r, Item& ziel) {
    // The position is taken before next(), so an error points at the count itself and not at the
    // item after it.
    const qint64 stelle = r.position();
    ziel = r.next();
    int n = 0;
    try {
        // The stored item stays in ziel while the int is used only for looping; a text that is no
        // number ends in a FileError with the file name and position.
        n = ziel.toInt();
    } catch (const std::invalid_argument&) {
        throw FileError(r.fileName(), QStringLiteral("Eine Anzahl ist keine Zahl."), stelle);
    }
    if (n < 0) throw FileError(r.fileName(), QStringLiteral("Eine Anzahl ist negativ."), stelle);
    return n;
}

// The array type decides how many items are consumed, so changing the size of such an array
// changes the file format and shifts everything read after it.
template <std::size_t N>
void lesen(RecordReader& r, std::array<Item, N>& ziel) {
    for (Item& i : ziel) i = r.next();
}

// Puts the whole array into one vector, which the callers hand to RecordWriter::line as a single
// line.
template <std::size_t N>
std::vector<Item> zeile(const std::array<Item, N>& items) {
    return std::vector<Item>(items.begin(), items.end());
}

// A package's list file: the member count as stored, then each member's name.
template <class Glieder>
RecordWriter namensliste(const Item& anzahl, const Glieder& glieder) {
    // Glieder can be any range whose elements have a name item. Plans do not go through here,
    // because planListe writes several items per entry.
    RecordWriter w;
    w.line({anzahl});
    for (const auto& g : glieder) w.line({g.name});
    return w;
}

}  // namespace

// Per tactic the stream holds the name, a position count and that many rows. With the items 1,
// name, 2 the loop reads one tactic and then two rows into positionen.
Taktikenpaket taktikenpaketLesen(RecordReader& r) {
    Taktikenpaket p;
    const int n = anzahlLesen(r, p.anzahl);
    for (int i = 0; i < n; ++i) {
        PaketTaktik t;
        t.name = r.next();
        const int c = anzahlLesen(r, t.anzahl);
        for (int k = 0; k < c; ++k) lesen(r, t.positionen.emplace_back());
        p.taktiken.push_back(std::move(t));
    }
    return p;
}

// The name of the next exercise follows directly on the body, so uebungLesen has to consume
// exactly the items of one exercise.
Uebungenpaket uebungenpaketLesen(RecordReader& r) {
    Uebungenpaket p;
    const int n = anzahlLesen(r, p.anzahl);
    for (int i = 0; i < n; ++i) {
        PaketUebung u;
        u.name = r.next();
        u.uebung = uebungLesen(r);
        p.uebungen.push_back(std::move(u));
    }
    return p;
}

Einheitenpaket einheitenpaketLesen(RecordReader& r) {
    Einheitenpaket p;
    const int n = anzahlLesen(r, p.anzahl);
    for (int i = 0; i < n; ++i) {
        // The reference is used only within this pass, since the next emplace_back may move the
        // elements.
        PaketEinheit& e = p.einheiten.emplace_back();
        e.name = r.next();
        e.einheit.kategorie = r.next();
    }
    // All exercise names follow the list: the five of the first unit first.
    for (PaketEinheit& e : p.einheiten) lesen(r, e.einheit.uebungen);
    return p;
}

// Two passes are needed because the list entries of all plans come before the first plan's
// content.
Planpaket planpaketLesen(RecordReader& r) {
    Planpaket p;
    const int n = anzahlLesen(r, p.anzahl);
    for (int i = 0; i < n; ++i) lesen(r, p.plaene.emplace_back().listeneintrag);
    // Then each plan's header and its own 56 slots, in list order.
    for (PaketPlan& plan : p.plaene) {
        lesen(r, plan.kopf);
        for (auto& zelle : plan.zellen) lesen(r, zelle);
    }
    return p;
}

RecordWriter taktikDatei(const PaketTaktik& t) {
    RecordWriter w;
    w.line({t.anzahl});
    for (const auto& pos : t.positionen) w.line(zeile(pos));
    return w;
}

RecordWriter taktikenListe(const Taktikenpaket& p) { return namensliste(p.anzahl, p.taktiken); }

RecordWriter uebungenListe(const Uebungenpaket& p) { return namensliste(p.anzahl, p.uebungen); }

RecordWriter einheitenListe(const Einheitenpaket& p) { return namensliste(p.anzahl, p.einheiten); }

// Header first, then one line per slot, which is the order both planpaketLesen and planpaket_bauen
// read.
RecordWriter planDatei(const PaketPlan& p) {
    RecordWriter w;
    w.line(zeile(p.kopf));
    for (const auto& zelle : p.zellen) w.line(zeile(zelle));
    return w;
}

RecordWriter planListe(const Planpaket& p) {
    RecordWriter w;
    w.line({p.anzahl});
    for (const PaketPlan& plan : p.plaene) w.line(zeile(plan.listeneintrag));
    return w;
}

namespace {

// An index: the count as stored and the names; a missing file is the empty index.
struct Index {
    Item anzahl = Item::number(0);
    std::vector<Item> namen;
};

// Of each entry the first item is kept as the name and the other itemsJeEintrag - 1 are skipped;
// with 3 items per entry, two are skipped after each name. The callers here use the default of 1,
// so nothing is skipped.
Index indexLesen(const QString& literal, int itemsJeEintrag = 1) {
    Index ix;
    const QString p = pfad(literal);
    if (!dateiExistiert(p)) return ix;
    RecordReader r = readRecords(p);
    const qint64 stelle = r.position();
    ix.anzahl = r.next();
    int n = 0;
    try {
        n = ix.anzahl.toInt();
    } catch (const std::invalid_argument&) {
        throw FileError::beschaedigt(r.fileName(), stelle);
    }
    anzahl_pruefen(r, stelle, n, itemsJeEintrag, INT_MAX);
    for (int i = 0; i < n; ++i) {
        ix.namen.push_back(r.next());
        r.skip(itemsJeEintrag - 1);
    }
    return ix;
}

// An empty item becomes the empty text without toText being asked.
QString name(const Item& i) { return i.isEmpty() ? QString() : i.toText(); }

}  // namespace

// Tries the file directly in the already resolved folder, which spares resolving the full path for
// each name. A name that nameIstSicher rejects, or one with no file there, goes through pfad
// instead.
RecordReader ordnerdatei_lesen(const QString& ordner, const QString& literal, const QString& name) {
    if (nameIstSicher(name)) {
        const QString direkt = ordner + u'/' + name;
        if (dateiExistiert(direkt)) return readRecords(direkt);
    }
    return readRecords(pfad(literal, name));
}

Uebungenpaket uebungenpaket_bauen() {
    const Index ix = indexLesen(QStringLiteral("\\liga\\uebungen\\alle_uebungen"));
    Uebungenpaket p;
    p.anzahl = ix.anzahl;
    // The first name decides for the whole package: if it is empty, no exercise file is opened and
    // the entries carry just their names. The local variable also hides the function template
    // lesen in this function.
    const bool lesen = !ix.namen.empty() && !name(ix.namen.front()).isEmpty();
    const QString literal = QStringLiteral("\\liga\\uebungen\\");
    // The folder is resolved once before the loop, and not at all when no file will be read.
    const QString ordner = lesen ? pfad(QStringLiteral("\\liga\\uebungen")) : QString();
    for (const Item& n : ix.namen) {
        PaketUebung& u = p.uebungen.emplace_back();
        u.name = n;
        if (!lesen) continue;
        RecordReader r = ordnerdatei_lesen(ordner, literal, name(n));
        u.uebung = uebungLesen(r);
    }
    return p;
}

Taktikenpaket taktikenpaket_bauen() {
    const Index ix = indexLesen(QStringLiteral("\\liga\\taktiken\\taktiken_alle"));
    Taktikenpaket p;
    p.anzahl = ix.anzahl;
    for (const Item& n : ix.namen) {
        PaketTaktik& t = p.taktiken.emplace_back();
        t.name = n;
        // The tactic file starts with the position count, as taktikDatei writes it; the name comes
        // from the index. A bad count throws a FileError naming this file, and no partial package
        // is returned.
        RecordReader r = readRecords(taktik_pfad(name(n)));
        const int c = anzahlLesen(r, t.anzahl);
        for (int k = 0; k < c; ++k) lesen(r, t.positionen.emplace_back());
    }
    return p;
}

Einheitenpaket einheitenpaket_bauen() {
    const Index ix = indexLesen(QStringLiteral("\\liga\\trainingseinheiten\\alle_tes"));
    Einheitenpaket p;
    p.anzahl = ix.anzahl;
    for (const Item& n : ix.namen) p.einheiten.push_back({n, einheit_lesen(name(n))});
    return p;
}

Planpaket planpaket_bauen() {
    const QString liste = QStringLiteral("\\liga\\trainingsplanung\\training_plan.txt");
    Planpaket p;
    const QString lp = pfad(liste);
    if (!dateiExistiert(lp)) {
        // The count is set explicitly so that planListe has a number to write for an empty
        // package.
        p.anzahl = Item::number(0);
        return p;
    }
    RecordReader r = readRecords(lp);
    const int n = anzahlLesen(r, p.anzahl);
    for (int i = 0; i < n; ++i) lesen(r, p.plaene.emplace_back().listeneintrag);
    // Runs after the list is complete, because the name that leads to each plan's file is taken
    // from the plan filled above.
    for (PaketPlan& plan : p.plaene) {
        RecordReader d = readRecords(wochenplan_pfad(name(plan.name())));
        lesen(d, plan.kopf);
        for (auto& zelle : plan.zellen) lesen(d, zelle);
    }
    return p;
}

// Each part is produced by its own RecordWriter and the bytes are joined in the order
// uebungenpaketLesen expects.
QByteArray uebungenpaketDatei(const Uebungenpaket& p) {
    QByteArray b = RecordWriter().line({p.anzahl}).bytes();
    for (const PaketUebung& u : p.uebungen) {
        b += RecordWriter().line({u.name}).bytes();
        b += uebungDatei(u.uebung, KategorienZeilen::Eine).bytes();
    }
    return b;
}

QByteArray taktikenpaketDatei(const Taktikenpaket& p) {
    QByteArray b = RecordWriter().line({p.anzahl}).bytes();
    for (const PaketTaktik& t : p.taktiken) {
        b += RecordWriter().line({t.name}).bytes();
        b += taktikDatei(t).bytes();
    }
    return b;
}

// Mirrors the two passes of einheitenpaketLesen. Two units give one count line, two list lines and
// then ten lines with one exercise name each; merging the loops would make the file unreadable for
// it.
QByteArray einheitenpaketDatei(const Einheitenpaket& p) {
    RecordWriter w;
    w.line({p.anzahl});
    for (const PaketEinheit& e : p.einheiten) w.line({e.name, e.einheit.kategorie});
    for (const PaketEinheit& e : p.einheiten)
        for (const Item& u : e.einheit.uebungen) w.line({u});
    return w.bytes();
}

// Two plans give 1 count line, 2 list lines and 2 times 57 lines of header and slots, 117 in all.
QByteArray planpaketDatei(const Planpaket& p) {
    QByteArray b = planListe(p).bytes();
    for (const PaketPlan& plan : p.plaene) b += planDatei(plan).bytes();
    return b;
}

}  // namespace pwk
