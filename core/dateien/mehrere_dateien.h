// Writing a batch of record files at once: the work files and form files that views
// rebuild at every drawing.
#pragma once

#include "core/dateien/record.h"

#include <QString>
#include <utility>
#include <vector>

namespace pwk {

// Writes each file (real paths) whole and safely. A file that already holds its bytes
// stays as it is. The others are written side by side on a few threads, since each waits
// for the disk; all are done (or failed) before this returns, and the first failure is
// thrown. The folder of the first file is made when it is missing.
void dateien_schreiben(const std::vector<std::pair<QString, RecordWriter>>& dateien);

}  // namespace pwk
