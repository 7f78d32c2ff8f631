/*
 * Maps a kind and a league to a match list on disk, reads it into entries, and removes entries by
 * rewriting it. Reading checks the count first and then takes one or two items an entry, as
 * mitDatum says; writing follows the same rule. Both removal functions end in one read, filter and
 * write sequence, so a list that cannot be read is not overwritten.
 */
#include "core/spielliste.h"

#include "core/paths.h"

#include <climits>
#include <stdexcept>

namespace pwk {

namespace {

const QString kLigaspiele = QStringLiteral("Ligaspiele");
const QString kFreundschaftsspiele = QStringLiteral("Freundschaftsspiele");
const QString kPokalspiele = QStringLiteral("Pokalspiele");

// League games store the key alone, the other two kinds a key and a date. The count check depends
// on this as well as the two loops.
bool mitDatum(SpielArt art) { return art != SpielArt::Ligaspiele; }

}  // namespace

std::optional<SpielArt> spielart_aus_text(const QString& text) {
    if (text == kLigaspiele) return SpielArt::Ligaspiele;
    if (text == kFreundschaftsspiele) return SpielArt::Freundschaftsspiele;
    if (text == kPokalspiele) return SpielArt::Pokalspiele;
    return std::nullopt;
}

QString spielliste_pfad(SpielArt art, const QString& liga) {
    switch (art) {
    case SpielArt::Ligaspiele: return pfad(QStringLiteral("\\liga\\spiele\\allespiele_"), liga);
    case SpielArt::Freundschaftsspiele: return pfad(QStringLiteral("/liga/spiele/Freundschaftsspiele_"), liga);
    case SpielArt::Pokalspiele: return pfad(QStringLiteral("/liga/spiele/Pokalspiele_"), liga);
    }
    // Reached only if art holds a value outside the enumerators, as a cast can produce.
    return {};
}

std::vector<SpielEintrag> spielliste_lesen(SpielArt art, const QString& liga) {
    const QString datei = spielliste_pfad(art, liga);
    RecordReader r = readRecords(datei);
    // Taken before the count is read, so that an error names the place where the count starts and
    // not the one after it.
    const qint64 anfang = r.position();
    const Item anzahlItem = r.next();
    int anzahl = 0;
    try {
        anzahl = anzahlItem.isEmpty() ? 0 : anzahlItem.toInt();
    } catch (const std::invalid_argument&) {
        throw FileError::beschaedigt(datei, anfang, QStringLiteral("Die Anzahl ist keine Zahl."));
    }
    // Comes before the reservation, which trusts the number. A cup list with the count 3 needs 6
    // more items, a league list 3. INT_MAX sets no tighter limit than int itself.
    anzahl_pruefen(r, anfang, anzahl, mitDatum(art) ? 2 : 1, INT_MAX);

    std::vector<SpielEintrag> eintraege;
    eintraege.reserve(static_cast<std::size_t>(anzahl));
    for (int i = 0; i < anzahl; ++i) {
        SpielEintrag e;
        e.schluessel = r.next().toText();
        // For a league game no item is read and datum stays default-constructed; reading one here
        // would swallow the next key.
        if (mitDatum(art)) e.datum = r.next();
        eintraege.push_back(std::move(e));
    }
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
    // Without a match the list is left as it is. Taking 1 of 4 entries off writes the count 3 and
    // the others in their old order.
    if (ergebnis.entfernt > 0) spielliste_schreiben(art, liga, ergebnis.behalten);
    return ergebnis;
}

Entfernung spiel_entfernen(SpielArt art, const QString& liga, const QString& schluessel) {
    // Compares whole keys with letter case, and a key listed twice loses both entries. The
    // captured reference is used only during this call.
    return spiele_entfernen(art, liga, [&](const SpielEintrag& e) { return e.schluessel == schluessel; });
}

}  // namespace pwk
