// Writing a batch of record files at once: the work files and form files that views
// rebuild at every drawing.
#pragma once

#include "core/dateien/record.h"

#include <QString>
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace pwk {

// Writes each file (real paths) whole and safely. A file that already holds its bytes
// stays as it is. The others are written side by side on a few threads, since each waits
// for the disk; all are done (or failed) before this returns, and the first failure is
// thrown. The folder of the first file is made when it is missing.
void dateien_schreiben(const std::vector<std::pair<QString, RecordWriter>>& dateien);

// Calls arbeit(0) ... arbeit(n - 1) on this thread and up to seven helper threads, each index
// once, in no set order, and returns when all are done: for file operations that mostly wait
// for the disk, whose waits then overlap. `arbeit` must not throw.
void nebeneinander(std::size_t n, const std::function<void(std::size_t)>& arbeit);

}  // namespace pwk
