#include "league/league_common.h"

#include "core/paths.h"
#include "core/record.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/msgbox.h"

#include <exception>

namespace pwk {

QString aktuelle_liga_lesen() {
    RecordReader r = readRecords(pfad(QStringLiteral("\\liga\\WPK_aktuelle_liga")));
    return r.next().toText();
}

QSizeF hauptfenster_groesse_twips() {
    const QString name = QStringLiteral("form1");
    if (Forms::isLoaded(name)) {
        if (const QWidget* f = Forms::get(name)) {
            const QRectF lage = lageTwips(f);
            if (lage.width() > 0 && lage.height() > 0) return lage.size();
        }
    }
    return {bildschirmBreiteTwips(), bildschirmHoeheTwips()};
}

}  // namespace pwk
