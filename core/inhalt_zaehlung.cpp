/*
 * Counts the categories and sums the ratings of the exercises in a training unit's five places. A
 * unit's name leads to its places, each occupied place to the head of its exercise, and the head's
 * values into one Zusammenstellung, which is ordered by count at the end. UebungsLeser decides
 * which names exist, either from a folder listing taken once or by asking the file system at each
 * call. Exercises that yield no head are passed over.
 */
#include "core/inhalt_zaehlung.h"

#include "core/exchange_sort.h"
#include "core/fehler.h"
#include "core/paths.h"

#include <QDir>
#include <algorithm>

namespace pwk {

// The omission rule is tested only for a value not yet in the list; one already listed is counted
// whatever the rule. New values go to the end, so the list stands in order of first appearance
// until it is sorted.
void wert_zaehlen(Zaehlliste& liste, const QString& wert, Auslassen auslassen) {
    auto it = std::find_if(liste.begin(), liste.end(), [&](const auto& e) { return e.first == wert; });
    if (it != liste.end()) {
        ++it->second;
        return;
    }
    const bool weg = auslassen == Auslassen::Ategorisierung ? wert.contains(u"ategorisierung")
                                                            : (wert.isEmpty() || wert == kOhneKategorie);
    if (!weg) liste.emplace_back(wert, 1);
}

// Puts the highest count first: 1, 3, 2 becomes 3, 1, 2 and then 3, 2, 1. Equal counts may change
// places: a1, b1, c2 ends as c2, b1, a1. An empty list gives last = -1 and no pass.
void nach_anzahl_ordnen(Zaehlliste& t) {
    tauschsortieren(
        0, static_cast<int>(t.size()) - 1, Tauschschleife::Voll,
        [&](int i, int j) { return t[static_cast<std::size_t>(i)].second > t[static_cast<std::size_t>(j)].second; },
        [&](int i, int j) { std::swap(t[static_cast<std::size_t>(i)], t[static_cast<std::size_t>(j)]); });
}

void uebung_zaehlen(Zusammenstellung& z, const QString& name, const UebungsKopf& k, const ZaehlOptionen& o) {
    const QString haupt = hauptkategorie(name);
    const bool bewerten =
        !o.spiel_ohne_bewertung || (haupt != QStringLiteral("Spiel") && haupt != QStringLiteral("Aufwaermen"));
    // The count and the sums skip the same exercises, so they stay matched; the categories below
    // are counted even for an unrated exercise.
    if (bewerten) {
        ++z.anzahl;
        for (std::size_t r = 0; r < 3; ++r) z.summen[r] += k.bewertungen[r];
    }
    for (const QString& kat : k.kategorien) wert_zaehlen(z.kategorien, kat, o.auslassen);
}

// A missing folder or a path error leaves the set empty, so no name is found in it.
OrdnerNamen::OrdnerNamen(const QString& literal) {
    try {
        const QString ordner = pfad(literal);
        if (!ordnerExistiert(ordner)) return;
        const QStringList namen = QDir(ordner).entryList(QDir::Files | QDir::Hidden | QDir::System);
        namen_ = QSet<QString>(namen.begin(), namen.end());
    } catch (const PathError&) {
    }
}

UebungsLeser::UebungsLeser(Namensregel regel) : regel_(regel) {
    // Both listings are taken here, so a file created later is unknown to this reader.
    if (regel == Namensregel::Genau) {
        namen_.emplace(QStringLiteral("\\liga\\uebungen"));
        einheiten_.emplace(QStringLiteral("\\liga\\trainingseinheiten"));
    }
}

bool UebungsLeser::einheit_vorhanden(const QString& name) const {
    if (!nameIstSicher(name)) return false;
    if (einheiten_) return einheiten_->enthaelt(name);
    try {
        return dateiExistiert(einheit_pfad(name));
    } catch (const PathError&) {
        return false;
    }
}

bool UebungsLeser::vorhanden(const QString& name) const {
    if (!nameIstSicher(name)) return false;
    if (namen_) return namen_->enthaelt(name);
    try {
        return dateiExistiert(uebung_pfad(name));
    } catch (const PathError&) {
        return false;
    }
}

std::optional<UebungsKopf> UebungsLeser::kopf(const QString& name) const {
    if (namen_ && !namen_->enthaelt(name)) return std::nullopt;
    return ordner_.kopf(name);
}

std::optional<Uebung> UebungsLeser::uebung(const QString& name) const {
    if (!vorhanden(name)) return std::nullopt;
    try {
        return uebung_lesen(name);
    } catch (const PwkFehler&) {
        return std::nullopt;
    }
}

Zusammenstellung zusammenstellung_berechnen(const std::array<QString, 5>& plaetze, const UebungsLeser& leser,
                                            const ZaehlOptionen& o) {
    Zusammenstellung z;
    for (const QString& slot : plaetze) {
        // An exercise standing in two places is counted twice.
        if (slot == kLeererPlatz) continue;
        if (const std::optional<UebungsKopf> k = leser.kopf(slot)) uebung_zaehlen(z, slot, *k, o);
    }
    nach_anzahl_ordnen(z.kategorien);
    return z;
}

// Builds a reader for this one call; for many units, passing one reader avoids listing the folders
// again.
Zusammenstellung zusammenstellung_berechnen(const std::array<QString, 5>& plaetze, const ZaehlOptionen& o) {
    return zusammenstellung_berechnen(plaetze, UebungsLeser(o.namen), o);
}

// A missing or unreadable unit gives nullopt, while a unit with five empty places gives a summary
// with zero counts.
std::optional<Zusammenstellung> einheit_zusammenstellung(const QString& einheit, const UebungsLeser& leser,
                                                         const ZaehlOptionen& o) {
    if (!leser.einheit_vorhanden(einheit)) return std::nullopt;
    std::array<QString, 5> plaetze;
    try {
        const Einheit e = einheit_lesen(einheit);
        for (std::size_t k = 0; k < 5; ++k) plaetze[k] = e.uebungen[k].toText();
    } catch (const PwkFehler&) {
        return std::nullopt;
    }
    return zusammenstellung_berechnen(plaetze, leser, o);
}

}  // namespace pwk
