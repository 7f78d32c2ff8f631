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

}  // namespace pwk
