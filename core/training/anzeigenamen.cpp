#include "core/training/anzeigenamen.h"

#include "core/dateien/paths.h"
#include "core/dateien/dateiwerte.h"
#include "core/training/te_verwaltung.h"

#include <QRegularExpression>

namespace pwk {

namespace {

// The eight generated capitals of a name ("BOZRMDQI"), empty when it has none.
QString zufallsteil(const QString& name) {
    static const QRegularExpression teil(QStringLiteral("(?:^|_)([B-Z]{8})(?:_|$)"));
    const QRegularExpressionMatch m = teil.match(name);
    return m.hasMatch() ? m.captured(1) : QString();
}

// The first line's words that fit, "…" when some are left out; empty for no description.
QString erste_worte(const QString& beschreibung) {
    if (beschreibung == kOhneBeschreibung) return {};
    const QString zeile = beschreibung.section(QRegularExpression(QStringLiteral("[\r\n]")), 0, 0,
                                               QString::SectionSkipEmpty)
                              .simplified();
    if (zeile.size() <= kAnzeigenameZeichen) return zeile;
    const qsizetype lucke = zeile.lastIndexOf(u' ', kAnzeigenameZeichen);
    const QString anfang = lucke > 0 ? zeile.left(lucke) : zeile.left(kAnzeigenameZeichen);
    return anfang + QStringLiteral("…");
}

// The shown names of the exercises as their files gave them. Lists show every exercise of
// the index at each tab click; a name is kept with its file's identity, so only an exercise
// whose file changed since is read again.
Dateitexte& gezeigte_namen() {
    static Dateitexte namen;
    return namen;
}

QString mit_klammer(const QString& kategorie, const QString& zusatz) {
    return zusatz.isEmpty() ? kategorie : kategorie + QStringLiteral(" (") + zusatz + u')';
}

}  // namespace

QString uebung_anzeigename(const QString& name, const QString& beschreibung) {
    const QString kategorie = hauptkategorie(name);
    const QString worte = erste_worte(beschreibung);
    if (!worte.isEmpty()) return kategorie + QStringLiteral(": ") + worte;
    const QString zufall = zufallsteil(name);
    return mit_klammer(kategorie, zufall.isEmpty() ? name.mid(kategorie.size() + 1) : zufall);
}

QString uebung_anzeigename(const QString& name, const UebungsLeser& leser) {
    if (name == kLeererPlatz) return name;
    const auto gelesen = [&] {
        const std::optional<Uebung> u = leser.uebung(name);
        if (u) return uebung_anzeigename(name, u->beschreibung.toText());
        // No file of that name (a plan may name one in another case): the name read as the
        // editor writes it, its category as the list spells it and its generated letters, so
        // that it reads like the others rather than as a file name.
        const QString kategorie = hauptkategorie(name);
        QString lesbar = kategorie;
        for (const QString& k : hauptkategorie_liste())
            if (k.compare(kategorie, Qt::CaseInsensitive) == 0) lesbar = k;
        static const QRegularExpression teil(QStringLiteral("(?:^|_)([B-Zb-z]{8})(?:_|$)"));
        const QRegularExpressionMatch m = teil.match(name.mid(kategorie.size()));
        if (m.hasMatch()) return mit_klammer(lesbar, m.captured(1).toUpper());
        return lesbar == kategorie ? uebung_anzeigename(name, QString()) : mit_klammer(lesbar, QString());
    };
    // The file of the name as written is the one the reader reads first; a name in another
    // letter case is looked up as paths go, each time.
    if (!leser.uebungsdateien() || !nameIstSicher(name)) return gelesen();
    return gezeigte_namen().holen(*leser.uebungsdateien(), name, gelesen);
}

void uebung_anzeigenamen_vergessen() { gezeigte_namen().vergessen(); }

QString einheit_anzeigename(const QString& name, const UebungsLeser& leser) {
    const QString wort = hauptkategorie(name);
    const QString kategorie = einheitenkategorie_anzeige(wort);
    QString zusatz = name.mid(wort.size());
    while (zusatz.startsWith(u'_')) zusatz.remove(0, 1);
    static const QRegularExpression erzeugt(QStringLiteral("^[B-Z]{8}$"));
    if (!zusatz.isEmpty() && !erzeugt.match(zusatz).hasMatch()) return kategorie + QStringLiteral(": ") + zusatz;
    if (const std::optional<Einheit> e = leser.einheit(name)) {
        // The exercise that tells the unit apart: the first of the unit's own category, else
        // the first that is no warm-up (most units begin with the same one), else the first.
        const auto worte_der = [&](auto passt) {
            for (const Item& platz : e->uebungen) {
                const QString uebung = platz.toText();
                if (uebung == kLeererPlatz || !passt(hauptkategorie(uebung))) continue;
                const std::optional<Uebung> u = leser.uebung(uebung);
                const QString worte = u ? erste_worte(u->beschreibung.toText()) : QString();
                if (!worte.isEmpty()) return worte;
            }
            return QString();
        };
        QString worte = worte_der([&](const QString& k) { return k == wort; });
        if (worte.isEmpty()) worte = worte_der([](const QString& k) { return k != u"Aufwaermen"; });
        if (worte.isEmpty()) worte = worte_der([](const QString&) { return true; });
        if (!worte.isEmpty()) return kategorie + QStringLiteral(": ") + worte;
    }
    return mit_klammer(kategorie, zusatz);
}

}  // namespace pwk
