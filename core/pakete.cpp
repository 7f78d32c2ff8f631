#include "core/pakete.h"

#include <stdexcept>

namespace pwk {

namespace {

// Reads a member count: a whole number of at least 0, kept as stored.
int anzahlLesen(RecordReader& r, Item& ziel) {
    const qint64 stelle = r.position();
    ziel = r.next();
    int n = 0;
    try {
        n = ziel.toInt();
    } catch (const std::invalid_argument&) {
        throw FileError(r.fileName(), QStringLiteral("Eine Anzahl ist keine Zahl."), stelle);
    }
    if (n < 0) throw FileError(r.fileName(), QStringLiteral("Eine Anzahl ist negativ."), stelle);
    return n;
}

template <std::size_t N>
void lesen(RecordReader& r, std::array<Item, N>& ziel) {
    for (Item& i : ziel) i = r.next();
}

template <std::size_t N>
std::vector<Item> zeile(const std::array<Item, N>& items) {
    return std::vector<Item>(items.begin(), items.end());
}

// A package's list file: the member count as stored, then each member's name.
template <class Glieder>
RecordWriter namensliste(const Item& anzahl, const Glieder& glieder) {
    RecordWriter w;
    w.line({anzahl});
    for (const auto& g : glieder) w.line({g.name});
    return w;
}

}  // namespace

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

}  // namespace pwk
