// Whether a number in a data file stands exactly as the writer writes the value the reader
// takes from it: then a backup may keep the file's bytes instead of laying them out again.
#pragma once

namespace pwk {

// [b, e) a number as the reader's fast path reads it (an optional "-", digits, optionally a
// "." and digits), `wert` the value read from it. Most numbers are told from their digits
// alone; the rest are compared with the writer's form of the value.
bool zahl_in_schreibform(const char* b, const char* e, double wert);

}  // namespace pwk
