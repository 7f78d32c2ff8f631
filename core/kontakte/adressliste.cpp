/*
 * Gathers the players of all squads into one address list. adressliste_sammeln reads the squad
 * list and then each squad's file into local data instead of the store, splits the names with
 * name_teilen and sorts once at the end. neue_person looks only at neighbouring entries, so its
 * answer depends on that order.
 */
#include "core/kontakte/adressliste.h"

#include "core/dateien/exchange_sort.h"
#include "core/dateien/store.h"
#include "core/kader/kader.h"
#include "core/laden/loaders.h"

#include <exception>
#include <utility>

namespace pwk {

// The name must not be the same object as either output, since both are cleared before it is read.
void name_teilen(const QString& name, QString& nachname, QString& vornamen) {
    nachname.clear();
    vornamen.clear();
    const qsizetype b = name.lastIndexOf(u' ');
    if (b < 0) return;
    vornamen = name.left(b);
    nachname = name.mid(b + 1);
}

void adressen_sortieren(std::vector<Adresseintrag>& liste) {
    const int n = static_cast<int>(liste.size());
    tauschsortieren(
        0, n - 1, Tauschschleife::Voll,
        [&](int i, int j) {
            // In German order, as a person reads the list.
            return deutsch_vor(liste[static_cast<std::size_t>(i)].nachname, liste[static_cast<std::size_t>(j)].nachname);
        },
        [&](int i, int j) { std::swap(liste[static_cast<std::size_t>(i)], liste[static_cast<std::size_t>(j)]); });
}

Adressliste adressliste_sammeln() {
    Adressliste ergebnis;
    LadeErgebnis e;
    AlleKader alle;
    alle_kader_lesen(alle, e);
    for (int s = 1; s <= alle.alle_kader_anzahl; ++s) {
        // A new KaderDaten per squad keeps one squad's values out of the next. The result of the
        // read can be ignored: kader_anzahl counts only complete entries and is 0 for a missing
        // file.
        KaderDaten k;
        kaderdatei_lesen(item_text(alle.alle_kader_name[s]), k, e);
        for (int p = 1; p <= k.kader_anzahl; ++p) {
            Adresseintrag a;
            name_teilen(item_text(k.kader_name[p]), a.nachname, a.vornamen);
            a.strasse = item_text(k.kader_strasse[p]);
            a.ort = item_text(k.kader_ort[p]);
            a.telefon1 = item_text(k.kader_telefon1[p]);
            a.telefon2 = item_text(k.kader_telefon2[p]);
            a.handy = item_text(k.kader_handy[p]);
            ergebnis.eintraege.push_back(std::move(a));
        }
    }
    adressen_sortieren(ergebnis.eintraege);
    ergebnis.dateifehler = e.dateifehler;
    return ergebnis;
}

bool neue_person(const std::vector<Adresseintrag>& liste, std::size_t i) {
    // An index past the end starts no person; this also covers the empty list and guards liste[i]
    // below.
    if (i >= liste.size()) return false;
    const QString vorNach = i == 0 ? QString() : liste[i - 1].nachname;
    const QString vorVor = i == 0 ? QString() : liste[i - 1].vornamen;
    return liste[i].nachname != vorNach && liste[i].vornamen != vorVor;
}

}  // namespace pwk
