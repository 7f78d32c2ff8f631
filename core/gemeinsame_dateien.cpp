#include "core/gemeinsame_dateien.h"

#include "core/paths.h"
#include "core/record.h"

namespace pwk::dateien {

QString wert_lesen(const QString& datei) { return readRecords(pfad(datei)).nextText(); }

void wert_schreiben(const QString& datei, const QString& wert) {
    writeRecords(pfad(datei), RecordWriter().text(wert));
}

}  // namespace pwk::dateien
