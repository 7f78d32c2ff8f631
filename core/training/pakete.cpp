/*
 * Moves groups of tactics, exercises, units and weekly plans between three forms: a package
 * stream, structs in memory, and the index plus member files of the data tree. The `...Lesen`
 * functions parse a package, the `..._bauen` functions collect the same structs from the data
 * tree, and the `...paketDatei` functions turn them back into package bytes. Counts travel as the
 * item that was read, beside the vectors they size, so writing repeats the stored item instead of
 * a recomputed number. Nothing here writes to disk: results are structs, `RecordWriter`s or bytes
 * for the caller. Failures leave as exceptions, so a caller gets a whole group or none.
 */
#include "core/training/pakete.h"

#include "core/dateien/paths.h"
#include "core/spiel/taktik.h"
#include "core/training/wochenplan.h"

#include <stdexcept>

namespace pwk {

namespace {

// Reads a member count: a whole number of at least 0, kept as stored.
int anzahlLesen(RecordReader& r, Item& ziel) {
    // The position is taken before `next()` moves on, so both errors point at the count itself and
    // not at the item after it.
    const qint64 stelle = r.position();
    ziel = r.next();
    int n = 0;
    try {
        n = ziel.toInt();
    } catch (const std::invalid_argument&) {
        throw FileError(r.fileName(), QStringLiteral("Eine Anzahl ist keine Zahl."), stelle);
    }
    // Zero passes and gives an empty group. The callers loop with `i < n`, so a negative count let
    // through would look like an empty group instead of an error.
    if (n < 0) throw FileError(r.fileName(), QStringLiteral("Eine Anzahl ist negativ."), stelle);
    return n;
}

// The array's size fixes how many items are consumed, so changing an array's length in a struct
// also changes the file layout that is read.
template <std::size_t N>
void lesen(RecordReader& r, std::array<Item, N>& ziel) {
    for (Item& i : ziel) i = r.next();
}

// One exercise of the exercise package: its name, then its file with the categories on
// one line.
void uebungenpaketGlied(RecordWriter& w, const PaketUebung& u) {
    w.line({u.name});
    // Both branches must produce the same line shape. Without a read file the fields are default
    // items: five categories on one line, three ratings on one line, then description, pitch kind
    // and element count on a line each.
    if (u.gelesen) {
        uebungSchreiben(w, u.uebung, KategorienZeilen::Eine);
        return;
    }
    w.line(u.uebung.kategorien);
    w.line(u.uebung.bewertungen);
    w.line({u.uebung.beschreibung});
    w.line({u.uebung.feldart});
    w.line({Item()});  // the element count, empty as every item of the unread file
}

// A package's list file: the member count as stored, then each member's name.
template <class Glieder>
RecordWriter namensliste(const Item& anzahl, const Glieder& glieder) {
    // Works for member types with a data member `name`. `PaketPlan` has a function of that name
    // and three items per list record, so plans go through `planListe` instead.
    RecordWriter w;
    w.line({anzahl});
    for (const auto& g : glieder) w.line({g.name});
    return w;
}

}  // namespace

Taktikenpaket taktikenpaketLesen(RecordReader& r) {
    Taktikenpaket p;
    // The vectors grow with each member read and nothing is reserved from the count, so a count
    // far too large ends in the reader's error when the items run out, not in one huge allocation.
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

// `je` runs between two reads. If a later member is damaged, the exception comes after the earlier
// members were already handed over, so a caller must be ready to discard what it has gathered.
Item uebungenpaketDurchgehen(RecordReader& r, const std::function<void(PaketUebung&&)>& je) {
    Item anzahl;
    const int n = anzahlLesen(r, anzahl);
    for (int i = 0; i < n; ++i) {
        PaketUebung u;
        u.name = r.next();
        u.uebung = uebungLesen(r);
        je(std::move(u));
    }
    return anzahl;
}

Uebungenpaket uebungenpaketLesen(RecordReader& r) {
    Uebungenpaket p;
    p.anzahl = uebungenpaketDurchgehen(r, [&](PaketUebung&& u) { p.uebungen.push_back(std::move(u)); });
    return p;
}

Einheitenpaket einheitenpaketLesen(RecordReader& r) {
    Einheitenpaket p;
    const int n = anzahlLesen(r, p.anzahl);
    for (int i = 0; i < n; ++i) {
        // The reference is good only until the next `emplace_back`, which may move the vector's
        // storage. That is why the exercise names are filled in by a second loop over the finished
        // vector.
        PaketEinheit& e = p.einheiten.emplace_back();
        e.name = r.next();
        e.einheit.kategorie = r.next();
    }
    // All exercise names follow the list: the five of the first unit first.
    for (PaketEinheit& e : p.einheiten) lesen(r, e.einheit.uebungen);
    return p;
}

Planpaket planpaketLesen(RecordReader& r) {
    Planpaket p;
    const int n = anzahlLesen(r, p.anzahl);
    // All list records come before the first header, so the plans must exist before any slot can
    // be read. The second loop relies on the order made here.
    for (int i = 0; i < n; ++i) lesen(r, p.plaene.emplace_back().listeneintrag);
    // Then each plan's header and its own 56 slots, in list order.
    for (PaketPlan& plan : p.plaene) {
        lesen(r, plan.kopf);
        for (auto& zelle : plan.zellen) lesen(r, zelle);
    }
    return p;
}

// The count line is the stored item, not `positionen.size()`. Code that adds or removes positions
// has to update `anzahl` as well, or the file will not match its own count.
RecordWriter taktikDatei(const PaketTaktik& t) {
    RecordWriter w;
    w.line({t.anzahl});
    for (const auto& pos : t.positionen) w.line(pos);
    return w;
}

RecordWriter taktikenListe(const Taktikenpaket& p) { return namensliste(p.anzahl, p.taktiken); }

RecordWriter uebungenListe(const Uebungenpaket& p) { return namensliste(p.anzahl, p.uebungen); }

RecordWriter einheitenListe(const Einheitenpaket& p) { return namensliste(p.anzahl, p.einheiten); }

RecordWriter planDatei(const PaketPlan& p) {
    RecordWriter w;
    w.line(p.kopf);
    for (const auto& zelle : p.zellen) w.line(zelle);
    return w;
}

// Writes whole list records of three items, because the weeks and units per week stand in the list
// as well as in each plan's header.
RecordWriter planListe(const Planpaket& p) {
    RecordWriter w;
    w.line({p.anzahl});
    for (const PaketPlan& plan : p.plaene) w.line(plan.listeneintrag);
    return w;
}

namespace {

// An index: the count as stored and the names; a missing file is the empty index.
struct Index {
    // The default serves the missing file: the group is then written with a count of 0 and no
    // names.
    Item anzahl = Item::number(0);
    std::vector<Item> namen;
};

Index indexLesen(const QString& literal, int itemsJeEintrag = 1) {
    Index ix;
    const QString p = pfad(literal);
    if (!dateiExistiert(p)) return ix;
    RecordReader r = readRecords(p);
    const qint64 stelle = r.position();
    // The raw item is stored before it is converted, since the builders copy it into the package
    // as it is.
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
        // Only the first item of an entry is its name. With 3 items per entry, one is read and two
        // are skipped; with 1, nothing is skipped.
        r.skip(itemsJeEintrag - 1);
    }
    return ix;
}

// An empty item gives the empty string without being converted to text.
QString name(const Item& i) { return i.isEmpty() ? QString() : i.toText(); }

}  // namespace

// The direct attempt spares a path lookup per member in large folders. It is made only when
// `nameFuerDatei` accepts the name; every other case, a file not found included, falls back to
// `pfad`.
RecordReader ordnerdatei_lesen(const QString& ordner, const QString& literal, const QString& name) {
    if (nameFuerDatei(name)) {
        const QString direkt = ordner + u'/' + dateiname(name);
        if (dateiExistiert(direkt)) return readRecords(direkt);
    }
    return readRecords(pfad(literal, name));
}

namespace {

// The exercise group read from the data tree: `anfang` gets the index's count, then `je`
// every member in index order, each as soon as it is read.
template <class Anfang, class Je>
void uebungen_durchgehen(Anfang&& anfang, Je&& je) {
    const Index ix = indexLesen(QStringLiteral("\\liga\\uebungen\\alle_uebungen"));
    // The count is handed over before any member because the package starts with it, and the
    // streaming caller writes it at once.
    anfang(ix.anzahl);
    // The emptiness check must come first, as `front()` on an empty vector is undefined. The first
    // name alone decides for the whole group, whatever the later names are.
    const bool lesen = !ix.namen.empty() && !name(ix.namen.front()).isEmpty();
    const QString literal = QStringLiteral("\\liga\\uebungen\\");
    const QString ordner = lesen ? pfad(QStringLiteral("\\liga\\uebungen")) : QString();
    // One object is reused for every member, and `je` sees it by reference. A callback that wants
    // to keep the exercise must copy it before returning, as `uebungenpaket_bauen` does with
    // `push_back`.
    PaketUebung u;
    u.gelesen = lesen;
    for (const Item& n : ix.namen) {
        u.name = n;
        if (lesen) {
            RecordReader r = ordnerdatei_lesen(ordner, literal, name(n));
            u.uebung = uebungLesen(r);
        }
        je(u);
    }
}

}  // namespace

Uebungenpaket uebungenpaket_bauen() {
    Uebungenpaket p;
    uebungen_durchgehen([&](const Item& anzahl) { p.anzahl = anzahl; },
                        [&](const PaketUebung& u) { p.uebungen.push_back(u); });
    return p;
}

QByteArray uebungenpaket_datei_bauen() {
    // Written as read, so the package never holds all exercises at once; the bytes reach
    // no file before every member has been read.
    RecordWriter w;
    // Uses the same `uebungenpaketGlied` as `uebungenpaketDatei`, which keeps the two ways of
    // making the package alike. A layout change belongs in that helper.
    uebungen_durchgehen([&](const Item& anzahl) { w.line({anzahl}); },
                        [&](const PaketUebung& u) { uebungenpaketGlied(w, u); });
    return w.bytes();
}

Taktikenpaket taktikenpaket_bauen() {
    const Index ix = indexLesen(QStringLiteral("\\liga\\taktiken\\taktiken_alle"));
    Taktikenpaket p;
    p.anzahl = ix.anzahl;
    for (const Item& n : ix.namen) {
        PaketTaktik& t = p.taktiken.emplace_back();
        t.name = n;
        // A tactic file starts with its count, followed by pairs, just like the part after the
        // name in the package. So the loop here mirrors the one in `taktikenpaketLesen`.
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

// The plan list is read completely first; then each record's first item names the plan file to
// open. The file's header lands in `kopf` and does not replace the weeks and units in
// `listeneintrag`.
Planpaket planpaket_bauen() {
    const QString liste = QStringLiteral("\\liga\\trainingsplanung\\training_plan.txt");
    Planpaket p;
    const QString lp = pfad(liste);
    if (!dateiExistiert(lp)) {
        p.anzahl = Item::number(0);
        return p;
    }
    RecordReader r = readRecords(lp);
    const int n = anzahlLesen(r, p.anzahl);
    for (int i = 0; i < n; ++i) lesen(r, p.plaene.emplace_back().listeneintrag);
    for (PaketPlan& plan : p.plaene) {
        RecordReader d = readRecords(wochenplan_pfad(name(plan.name())));
        lesen(d, plan.kopf);
        for (auto& zelle : plan.zellen) lesen(d, zelle);
    }
    return p;
}

QByteArray uebungenpaketDatei(const Uebungenpaket& p) {
    RecordWriter w;
    w.line({p.anzahl});
    for (const PaketUebung& u : p.uebungen) uebungenpaketGlied(w, u);
    return w.bytes();
}

// Each part comes from its own writer and the bytes are joined, so a tactic's section is its name
// line followed by exactly the bytes of its member file.
QByteArray taktikenpaketDatei(const Taktikenpaket& p) {
    QByteArray b = RecordWriter().line({p.anzahl}).bytes();
    for (const PaketTaktik& t : p.taktiken) {
        b += RecordWriter().line({t.name}).bytes();
        b += taktikDatei(t).bytes();
    }
    return b;
}

// Two passes over the units are needed: `einheitenpaketLesen` expects all name and category lines
// before the first exercise name.
QByteArray einheitenpaketDatei(const Einheitenpaket& p) {
    RecordWriter w;
    w.line({p.anzahl});
    for (const PaketEinheit& e : p.einheiten) w.line({e.name, e.einheit.kategorie});
    for (const PaketEinheit& e : p.einheiten)
        for (const Item& u : e.einheit.uebungen) w.line({u});
    return w.bytes();
}

QByteArray planpaketDatei(const Planpaket& p) {
    QByteArray b = planListe(p).bytes();
    for (const PaketPlan& plan : p.plaene) b += planDatei(plan).bytes();
    return b;
}

}  // namespace pwk
