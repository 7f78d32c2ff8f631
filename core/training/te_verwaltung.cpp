/*
 * Sorts training units into category tabs by the start of their names and supplies texts for the
 * manager's fields. Categories exist in two spellings, one used in names and one shown, and the
 * two conversion functions keep them apart. `einheiten_reiter` writes the tab texts that
 * `einheiten_des_reiters` later takes apart again, so both depend on the same " (" before the
 * number.
 */
#include "core/training/te_verwaltung.h"

#include "core/dateien/paths.h"
#include "core/training/uebung.h"

#include <QDir>
#include <QFileInfo>

namespace pwk {

const QStringList& einheiten_kategorien() {
    // Ordered once, at the first call, and shared from then on. This order is also the order of
    // the category tabs.
    static const QStringList liste = nach_zeichencode(
        {QStringLiteral("Kondition"), QStringLiteral("Vorbereitung"), QStringLiteral("Sprint"),
         QStringLiteral("Technik"), QStringLiteral("Torwart"), QStringLiteral("Torschuss"),
         QStringLiteral("Laufen"), QStringLiteral("Standards"), QStringLiteral("Spiel"), QStringLiteral("Spass"),
         QStringLiteral("Willenskraft"), QStringLiteral("Flanken"), QStringLiteral("Koordination"),
         QStringLiteral("Passen"), QStringLiteral("Taktik"), QStringLiteral("Zweikampf")});
    return liste;
}

QString einheitenkategorie_anzeige(const QString& kategorie) {
    return kategorie == QLatin1String("Spass") ? QStringLiteral("Spaß") : kategorie;
}

QString einheitenkategorie_aus_anzeige(const QString& gezeigt) {
    // Compares shown forms, so "Spaß" finds "Spass". A text that matches no category is returned
    // unchanged.
    for (const QString& k : einheiten_kategorien())
        if (einheitenkategorie_anzeige(k) == gezeigt) return k;
    return gezeigt;
}

namespace {

QString mit_anzahl(const QString& text, qsizetype n) { return text + QStringLiteral(" ( %1)").arg(n); }

}  // namespace

QStringList einheiten_reiter(const QStringList& namen) {
    QStringList reiter{mit_anzahl(kTabAlleEinheiten, namen.size())};
    for (const QString& k : einheiten_kategorien()) {
        // Matches the start of the name in the spelling used there, so "Spass_1" counts although
        // its tab reads "Spaß". A unit that starts with none of the words appears only in the
        // total of the first tab.
        const auto n = std::count_if(namen.begin(), namen.end(), [&](const QString& e) { return e.startsWith(k); });
        reiter << mit_anzahl(einheitenkategorie_anzeige(k), n);
    }
    return reiter;
}

QStringList einheiten_des_reiters(int reiter, const QString& reitertext, const QStringList& namen) {
    const QStringList sortiert = nach_zeichencode(namen);
    if (reiter <= 1) return sortiert;
    // The word is recovered from the tab text: "Spaß ( 4)" is cut to "Spaß" and turned back into
    // "Spass" before names are compared. Without that step the tab would look for names starting
    // with "Spaß".
    const qsizetype klammer = reitertext.indexOf(QStringLiteral(" ("));
    const QString wort = einheitenkategorie_aus_anzeige(klammer < 0 ? reitertext : reitertext.left(klammer));
    QStringList aus;
    for (const QString& n : sortiert) {
        if (n.startsWith(wort)) aus << n;
    }
    return aus;
}

// Compares whole names exactly, removes every duplicate of the name and keeps the order of the
// rest.
QStringList einheiten_ohne(const QStringList& namen, const QString& geloescht) {
    QStringList aus;
    for (const QString& n : namen) {
        if (n != geloescht) aus << n;
    }
    return aus;
}

QString datumszeile_wochentag(const Date& tag) {
    return Date::weekdayName(tag.weekday()) + QStringLiteral(", den ");
}

bool uebungsdatei_vorhanden(const QString& uebung) {
    // The names the folder's listing gives: a plain name, no hidden one, and only a file (or
    // a link to one). Looked up by itself, so that a folder of thousands of exercises is not
    // listed for the five of a unit.
    if (uebung.isEmpty() || uebung.contains(u'/') || uebung.startsWith(u'.')) return false;
    return QFileInfo(QDir(pfad(QStringLiteral("\\liga\\uebungen"))).filePath(uebung)).isFile();
}

QString namensfeld_wort(const QString& uebung, Namenswort art) {
    if (art == Namenswort::Hauptkategorie) return hauptkategorie(uebung);
    const qsizetype strich = uebung.indexOf(u'_');
    // Without "_" there is no word at all, unlike `einheit_kurzname`, which returns the whole
    // name. With a leading "_", a print line stays empty and the other kind shows the full name.
    if (strich < 0) return QString();
    if (strich == 0) return art == Namenswort::Druckzeile ? QString() : uebung;
    return uebung.left(strich);
}

// Exact comparison, so the word must be in the file spelling "Aufwaermen", not with an umlaut.
bool namensfeld_hell(const QString& wort) { return wort == u"Aufwaermen" || wort == u"Spiel"; }

}  // namespace pwk
