/*
 * Loads recorded league games and walks over many of them without stopping at a bad one.
 * spieldatei_lesen turns a key into a path, a reader and then a SpielDatei; the items carry no
 * names, so the order of the reads is the format. dateifehler_sammeln turns file and path
 * exceptions into messages, and ligaspiele_durchgehen wraps each read in it before passing the
 * game on.
 */
#include "core/spieldatei.h"

#include "core/paths.h"
#include "core/record.h"
#include "core/record_cache.h"

namespace pwk {

QString spieldatei_pfad(const QString& schluessel) {
    return pfad(QStringLiteral("\\liga\\spiele\\SP106_"), schluessel);
}

SpielDatei spieldatei_lesen(const QString& schluessel) {
    const QString datei = spieldatei_pfad(schluessel);
    auto daten = dateiinhalt(datei);
    if (!daten) throw FileError::nichtLesbar(datei);
    Dateileser r(daten, datei);
    SpielDatei s;
    const int n = r.nextInt();
    // Tested before the cast below, where -1 would become the largest std::size_t.
    if (n < 0) throw FileError::beschaedigt(r.fileName(), -1, QStringLiteral("Negative Anzahl."));
    s.ereignisse.reserve(static_cast<std::size_t>(n));
    for (int e = 0; e < n; ++e) {
        SpielEreignis ev;
        ev.art = r.next().toText();
        ev.minute = r.nextInt();
        // The array sizes set how many items are taken: 2 + 5 + 2 + 8 = 17 an event. Resizing one
        // of them shifts every item read after it.
        for (QString& t : ev.texte) t = r.next().toText();
        for (double& p : ev.torpunkt) p = r.nextNumber();
        for (double& p : ev.feldpunkte) p = r.nextNumber();
        s.ereignisse.push_back(std::move(ev));
    }
    for (QString& name : s.aufstellung) name = r.next().toText();
    // Older files may end after the line-up.
    if (!r.atEnd()) s.taktik = r.next().toText();
    // Asked separately from the tactic, so a file that ends after the tactic keeps it and leaves
    // gegner empty.
    if (!r.atEnd()) s.gegner = r.next().toText();
    return s;
}

QStringList ligaspiel_schluessel(const QString& liga) {
    const QString datei = pfad(QStringLiteral("\\liga\\spiele\\allespiele_"), liga);
    auto daten = dateiinhalt(datei);
    if (!daten) return {};
    Dateileser r(daten, datei);
    const int n = r.nextInt();
    if (n < 0) throw FileError::beschaedigt(r.fileName(), -1, QStringLiteral("Negative Anzahl."));
    QStringList schluessel;
    schluessel.reserve(n);
    for (int k = 0; k < n; ++k) schluessel.append(r.next().toText());
    return schluessel;
}

// False means that koerper failed, even if its message was already listed and nothing was added.
// Exceptions of other types pass through to the caller.
bool dateifehler_sammeln(QStringList& dateifehler, const std::function<void()>& koerper) {
    auto merken = [&dateifehler](const QString& meldung) {
        if (!dateifehler.contains(meldung)) dateifehler.append(meldung);
    };
    try {
        koerper();
        return true;
    } catch (const FileError& f) {
        merken(f.meldung());
    } catch (const PathError& f) {
        merken(f.meldung());
    }
    return false;
}

void ligaspiele_durchgehen(const QStringList& schluessel, QStringList& dateifehler,
                           const std::function<void(const QString& schluessel, const SpielDatei& spiel)>& schritt) {
    for (const QString& s : schluessel) {
        SpielDatei spiel;
        // Only the read is guarded. schritt runs after it, so a FileError thrown by schritt itself
        // leaves the walk instead of being collected. The assignment happens once the read has
        // finished, so schritt does not see half a game.
        if (dateifehler_sammeln(dateifehler, [&] { spiel = spieldatei_lesen(s); })) schritt(s, spiel);
    }
}

}  // namespace pwk
