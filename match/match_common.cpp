#include "match/match_common.h"

#include "core/kader.h"
#include "core/paths.h"
#include "core/record.h"

namespace pwk {

QStringList aktuelle_kadernamen() {
    QStringList namen;
    try {
        const QString kader = readRecords(pfad(QStringLiteral("\\liga\\WPK_aktuelle_spielerkadereinheit"))).nextText();
        const KaderDaten k = kader_lesen(kader);
        for (int p = 1; p <= k.kader_anzahl; ++p) namen.append(k.kader_name[p].toText());
    } catch (const PwkFehler&) {
    } catch (const std::invalid_argument&) {
    }
    return namen;
}

}  // namespace pwk
