/*
 * Counts or lists the exercise names of a tab from the names alone, and filters an index by
 * category and ratings, for which the head of each exercise is read through Uebungsordner.
 */
#include "core/training/uebung_auswahl.h"

#include "core/dateien/fehler.h"
#include "core/dateien/paths.h"
#include "core/training/uebung.h"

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
        // The caption may go on after the word: for "Sprint_5" c is "Sprint", which equals the
        // first six characters of "Sprint (7)", so the name is listed.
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
        // A rating equal to the minimum passes: with a minimum of 3, a rating of 3 stays and 2
        // drops out.
        if (f.intensitaetAn && f.intensitaet > k->bewertungen[0]) continue;
        if (f.umfangAn && f.umfang > k->bewertungen[1]) continue;
        if (f.spassAn && f.spass > k->bewertungen[2]) continue;
        for (const QString& kat : k->kategorien) {
            if (kat == f.kategorie) treffer << name;
        }
    }
    return treffer;
}

}  // namespace pwk
