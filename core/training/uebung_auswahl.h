// Choosing exercises for a training unit: the exercises of a category tab, the counts on
// the tabs and the filter by category and minimum ratings. What the five slots of a unit hold
// is counted in core/training/inhalt_zaehlung.h.
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <utility>
#include <vector>

namespace pwk {

// The tab of all exercises and the 20 category tabs, without their counts.
inline const QString kTabAlle = QStringLiteral("alle Übungen");

// The number on a tab: for "alle Übungen" the index's count, else the names that begin with
// the tab's word and hold a "_" (the word compared by character code, case-sensitive).
int tab_anzahl(const QString& tab, const QStringList& namen);

// The names a tab lists (its caption as shown, "Sprint (7)"), in the order given: every
// name under a caption beginning with "alle"; else the names whose main category (the part
// before the first "_") equals the caption cut to its length. A name without "_" belongs
// to no category tab.
QStringList tab_uebungen(const QString& caption, const QStringList& namen);

// The filter: the category box must be on; each threshold that is on is a minimum.
struct UebungsFilter {
    bool kategorieAn = false;
    QString kategorie;
    bool intensitaetAn = false;
    int intensitaet = 0;
    bool umfangAn = false;
    int umfang = 0;
    bool spassAn = false;
    int spass = 0;
};

// The names that pass, in index order, a name once for each of its five categories that
// equals the chosen one (exact). A listed exercise whose file is missing, damaged or
// unsafe is passed over.
QStringList uebungen_filtern(const QStringList& index, const UebungsFilter& f);

}  // namespace pwk
