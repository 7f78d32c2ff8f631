#include "core/uebung_auswahl.h"

#include "core/exchange_sort.h"
#include "core/fehler.h"
#include "core/paths.h"
#include "core/uebung.h"

#include <algorithm>
#include <optional>

namespace pwk {

int tab_anzahl(const QString& tab, const QStringList& namen) {
    if (tab == kTabAlle) return static_cast<int>(namen.size());
    int n = 0;
    for (const QString& name : namen) {
        if (name.contains(u'_') && name.startsWith(tab)) ++n;
    }
    return n;
}

QStringList tab_uebungen(const QString& caption, const QStringList& namen) {
    if (caption.startsWith(u"alle")) return namen;
    QStringList gewaehlt;
    for (const QString& name : namen) {
        const qsizetype strich = name.indexOf(u'_');
        if (strich < 0) continue;
        const QStringView c = QStringView(name).left(strich);
        if (QStringView(caption).left(c.size()) == c) gewaehlt << name;
    }
    return gewaehlt;
}

QStringList uebungen_filtern(const QStringList& index, const UebungsFilter& f) {
    QStringList treffer;
    if (!f.kategorieAn) return treffer;
    const Uebungsordner ordner;
    for (const QString& name : index) {
        const std::optional<UebungsKopf> k = ordner.kopf(name);
        if (!k) continue;
        if (f.intensitaetAn && f.intensitaet > k->bewertungen[0]) continue;
        if (f.umfangAn && f.umfang > k->bewertungen[1]) continue;
        if (f.spassAn && f.spass > k->bewertungen[2]) continue;
        for (const QString& kat : k->kategorien) {
            if (kat == f.kategorie) treffer << name;
        }
    }
    return treffer;
}

Zusammenstellung zusammenstellung_berechnen(const std::array<QString, 5>& plaetze) {
    Zusammenstellung z;
    const Uebungsordner ordner;
    for (const QString& slot : plaetze) {
        if (slot == kLeererPlatz) continue;
        const std::optional<UebungsKopf> k = ordner.kopf(slot);
        if (!k) continue;
        ++z.anzahl;
        for (std::size_t r = 0; r < 3; ++r) z.summen[r] += k->bewertungen[r];
        for (const QString& kat : k->kategorien) {
            auto it = std::find_if(z.kategorien.begin(), z.kategorien.end(),
                                   [&](const auto& e) { return e.first == kat; });
            if (it != z.kategorien.end()) {
                ++it->second;
            } else if (!kat.contains(u"ategorisierung")) {
                z.kategorien.emplace_back(kat, 1);
            }
        }
    }
    auto& t = z.kategorien;
    tauschsortieren(
        0, static_cast<int>(t.size()) - 1, Tauschschleife::Voll,
        [&](int i, int j) { return t[static_cast<std::size_t>(i)].second > t[static_cast<std::size_t>(j)].second; },
        [&](int i, int j) { std::swap(t[static_cast<std::size_t>(i)], t[static_cast<std::size_t>(j)]); });
    return z;
}

}  // namespace pwk
