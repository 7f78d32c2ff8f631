/*
 * Tallies the classification values and ratings of exercises and finds the files they come from. A
 * tally starts from five exercise names, given directly or read from a unit file; UebungsLeser
 * delivers each head, uebung_zaehlen adds it, and the values are ordered once at the end. The
 * reader carries the name rule and the resolved folders, so one reader can serve many tallies.
 */
#include "core/training/inhalt_zaehlung.h"

#include "core/dateien/dateiwerte.h"
#include "core/dateien/exchange_sort.h"
#include "core/dateien/fehler.h"
#include "core/dateien/paths.h"

#include <QFileInfo>
#include <algorithm>

namespace pwk {

void wert_zaehlen(Zaehlliste& liste, const QString& wert, Auslassen auslassen) {
    // The search comes before the leave-out rule, so a value already in the list is raised
    // whatever auslassen says; the rule only decides whether a new value gets in.
    auto it = std::find_if(liste.begin(), liste.end(), [&](const auto& e) { return e.first == wert; });
    if (it != liste.end()) {
        ++it->second;
        return;
    }
    bool weg = false;
    switch (auslassen) {
        case Auslassen::Ategorisierung:
            weg = wert.contains(u"ategorisierung");
            break;
        case Auslassen::NurPlatzhalter:
            weg = wert.isEmpty() || wert == kOhneKategorie;
            break;
        case Auslassen::NurKategorisierung:
            weg = wert == kOhneKategorie;
            break;
    }
    if (!weg) liste.emplace_back(wert, 1);
}

// Values with equal counts do not keep their order: A 1, B 1, C 2 becomes C 2, B 1, A 1, because C
// changes places with A.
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
    // The number and the sums grow together, so the sums divided by anzahl stay a true average.
    // The classification values below are counted either way.
    if (bewerten) {
        ++z.anzahl;
        for (std::size_t r = 0; r < 3; ++r) z.summen[r] += k.bewertungen[r];
    }
    for (const QString& kat : k.kategorien) wert_zaehlen(z.kategorien, kat, o.auslassen);
}

namespace {

QString ordner_oder_leer(const QString& literal) {
    try {
        const QString o = pfad(literal);
        return ordnerExistiert(o) ? o : QString();
    } catch (const PathError&) {
        return {};
    }
}

bool genau_vorhanden(const QString& ordner, const QString& name) {
    // Without the test for an empty folder, an unresolved one would turn the path into "/" plus
    // the name, at the root of the file system.
    return !ordner.isEmpty() && nameIstSicher(name) && QFileInfo(ordner + u'/' + name).isFile();
}

}  // namespace

// Folders are looked up only here: one that is missing now stays empty for this reader, even if it
// is created later.
UebungsLeser::UebungsLeser(Namensregel regel)
    : regel_(regel),
      uebungen_(ordner_oder_leer(QStringLiteral("\\liga\\uebungen"))),
      einheiten_(ordner_oder_leer(QStringLiteral("\\liga\\trainingseinheiten"))) {}

const Dateiordner* UebungsLeser::uebungsdateien() const {
    // Opened at the first call and then kept. The reader, or a copy made after that, owns the
    // folder, so the returned pointer must not outlive them.
    if (!uebungsdateien_ && !uebungen_.isEmpty()) uebungsdateien_ = std::make_shared<const Dateiordner>(uebungen_);
    return uebungsdateien_.get();
}

namespace {

// Reads the file of the name in the resolved folder; under the path rule a name in another
// letter case is looked up as paths go.
template <typename T, typename Lesen, typename Pfad>
std::optional<T> lesen(Namensregel regel, const QString& ordner, const QString& name, Lesen lesen_aus, Pfad pfad_von) {
    if (!nameIstSicher(name)) return std::nullopt;
    try {
        if (genau_vorhanden(ordner, name)) {
            RecordReader r = readRecords(ordner + u'/' + name);
            return lesen_aus(r);
        }
        // The exact rule ends here; the path rule goes on to the path function. Any PwkFehler on
        // the way becomes an empty result, so callers cannot tell a damaged file from a missing
        // one.
        if (regel == Namensregel::Genau) return std::nullopt;
        const QString datei = pfad_von(name);
        if (!dateiExistiert(datei)) return std::nullopt;
        RecordReader r = readRecords(datei);
        return lesen_aus(r);
    } catch (const PwkFehler&) {
        return std::nullopt;
    }
}

}  // namespace

bool UebungsLeser::einheit_vorhanden(const QString& name) const {
    if (regel_ == Namensregel::Genau) return genau_vorhanden(einheiten_, name);
    if (!nameIstSicher(name)) return false;
    try {
        return dateiExistiert(einheit_pfad(name));
    } catch (const PathError&) {
        return false;
    }
}

// Checks only that the file is there, without reading it, so uebung() can still return nothing for
// a name that gives true here.
bool UebungsLeser::vorhanden(const QString& name) const {
    if (regel_ == Namensregel::Genau) return genau_vorhanden(uebungen_, name);
    if (!nameIstSicher(name)) return false;
    try {
        return dateiExistiert(uebung_pfad(name));
    } catch (const PathError&) {
        return false;
    }
}

std::optional<UebungsKopf> UebungsLeser::kopf(const QString& name) const {
    if (regel_ == Namensregel::Genau && !genau_vorhanden(uebungen_, name)) return std::nullopt;
    return ordner_.kopf(name);
}

std::optional<Uebung> UebungsLeser::uebung(const QString& name) const {
    return lesen<Uebung>(regel_, uebungen_, name, [](RecordReader& r) { return uebungLesen(r); }, uebung_pfad);
}

std::optional<Einheit> UebungsLeser::einheit(const QString& name) const {
    return lesen<Einheit>(regel_, einheiten_, name, [](RecordReader& r) { return einheitLesen(r); }, einheit_pfad);
}

Zusammenstellung zusammenstellung_berechnen(const std::array<QString, 5>& plaetze, const UebungsLeser& leser,
                                            const ZaehlOptionen& o) {
    Zusammenstellung z;
    for (const QString& slot : plaetze) {
        if (slot == kLeererPlatz) continue;
        if (const std::optional<UebungsKopf> k = leser.kopf(slot)) uebung_zaehlen(z, slot, *k, o);
    }
    nach_anzahl_ordnen(z.kategorien);
    return z;
}

// Creates a reader for this one call, so the folders are resolved each time. Only this overload
// uses o.namen; the one above follows the rule of the reader it is given.
Zusammenstellung zusammenstellung_berechnen(const std::array<QString, 5>& plaetze, const ZaehlOptionen& o) {
    return zusammenstellung_berechnen(plaetze, UebungsLeser(o.namen), o);
}

std::optional<Zusammenstellung> einheit_zusammenstellung(const QString& einheit, const UebungsLeser& leser,
                                                         const ZaehlOptionen& o) {
    const std::optional<Einheit> e = leser.einheit(einheit);
    // An empty optional means the unit itself could not be read. A readable unit whose exercises
    // are all missing gives a tally with anzahl 0 instead.
    if (!e) return std::nullopt;
    std::array<QString, 5> plaetze;
    for (std::size_t k = 0; k < 5; ++k) plaetze[k] = e->uebungen[k].toText();
    return zusammenstellung_berechnen(plaetze, leser, o);
}

}  // namespace pwk
