/*
 * Turns a league's match list into entries and back. A kind and a league name give the path;
 * spielliste_lesen opens it and leaves the parsing to spielliste_einlesen, which can also append
 * to a vector from a reader opened elsewhere. Removal reads the list, filters it in memory and
 * writes it back through spielliste_schreiben. Reader and writer both take the width of an entry
 * from mitDatum, which keeps them in step.
 */
#include "core/spiel/spielliste.h"

#include "core/dateien/paths.h"

#include <climits>
#include <stdexcept>

namespace pwk {

namespace {

const QString kLigaspiele = QStringLiteral("Ligaspiele");
const QString kFreundschaftsspiele = QStringLiteral("Freundschaftsspiele");
const QString kPokalspiele = QStringLiteral("Pokalspiele");

// Decides whether an entry is one item or two. The count check, the read loop and the writer all
// ask here, so a changed answer changes the stored layout for lists already on disk.
bool mitDatum(SpielArt art) { return art != SpielArt::Ligaspiele; }

}  // namespace

std::optional<SpielArt> spielart_aus_text(const QString& text) {
    if (text == kLigaspiele) return SpielArt::Ligaspiele;
    if (text == kFreundschaftsspiele) return SpielArt::Freundschaftsspiele;
    if (text == kPokalspiele) return SpielArt::Pokalspiele;
    return std::nullopt;
}

QString spielliste_praefix(SpielArt art) {
    switch (art) {
    case SpielArt::Ligaspiele: return QStringLiteral("allespiele_");
    case SpielArt::Freundschaftsspiele: return QStringLiteral("Freundschaftsspiele_");
    case SpielArt::Pokalspiele: return QStringLiteral("Pokalspiele_");
    }
    return {};
}

QString spielliste_pfad(SpielArt art, const QString& liga) {
    return pfad(QStringLiteral("\\liga\\spiele\\") + spielliste_praefix(art), liga);
}

void spielliste_einlesen(Dateileser& r, SpielArt art, std::vector<SpielEintrag>& ziel) {
    const Item anzahlItem = r.next();
    int anzahl = 0;
    // toInt reports text that is no number as std::invalid_argument; it is turned into a FileError
    // so that callers meet the one exception type the header promises.
    try {
        anzahl = anzahlItem.isEmpty() ? 0 : anzahlItem.toInt();
    } catch (const std::invalid_argument&) {
        throw FileError::beschaedigt(r.fileName(), -1, QStringLiteral("Die Anzahl ist keine Zahl."));
    }
    // Checked against the items the file still holds before anything is reserved.
    anzahl_pruefen(r, 0, anzahl, mitDatum(art) ? 2 : 1, INT_MAX);  // the count is the first item
    // The target may already hold entries, so its size is added: 3 present and a count of 5
    // reserve room for 8.
    ziel.reserve(ziel.size() + static_cast<std::size_t>(anzahl));
    for (int i = 0; i < anzahl; ++i) {
        SpielEintrag e;
        e.schluessel = r.nextText();
        if (mitDatum(art)) e.datum = r.next();
        ziel.push_back(std::move(e));
    }
}

std::vector<SpielEintrag> spielliste_lesen(SpielArt art, const QString& liga) {
    const QString datei = spielliste_pfad(art, liga);
    auto inhalt = dateiinhalt(datei);
    if (!inhalt) throw FileError::nichtLesbar(datei);
    Dateileser r(std::move(inhalt), datei);
    // A fault thrown while parsing discards this local vector, so this caller gets the full list
    // or an exception, not the partial result spielliste_einlesen leaves in its target.
    std::vector<SpielEintrag> eintraege;
    spielliste_einlesen(r, art, eintraege);
    return eintraege;
}

void spielliste_schreiben(SpielArt art, const QString& liga, const std::vector<SpielEintrag>& eintraege) {
    RecordWriter w;
    w.number(static_cast<double>(eintraege.size()));
    for (const SpielEintrag& e : eintraege) {
        if (mitDatum(art))
            w.line({Item::text(e.schluessel), e.datum});
        else
            w.text(e.schluessel);
    }
    writeRecords(spielliste_pfad(art, liga), w);
}

Entfernung spiele_entfernen(SpielArt art, const QString& liga,
                            const std::function<bool(const SpielEintrag&)>& weg) {
    Entfernung ergebnis;
    const std::vector<SpielEintrag> alle = spielliste_lesen(art, liga);
    ergebnis.behalten.reserve(alle.size());
    for (const SpielEintrag& e : alle) {
        if (weg(e))
            ++ergebnis.entfernt;
        else
            ergebnis.behalten.push_back(e);
    }
    // With 5 entries and 2 matches, entfernt is 2 and the new list starts with the count 3. If all
    // match, a list with the count 0 is written.
    if (ergebnis.entfernt > 0) spielliste_schreiben(art, liga, ergebnis.behalten);
    return ergebnis;
}

Entfernung spiel_entfernen(SpielArt art, const QString& liga, const QString& schluessel) {
    return spiele_entfernen(art, liga, [&](const SpielEintrag& e) { return e.schluessel == schluessel; });
}

}  // namespace pwk
