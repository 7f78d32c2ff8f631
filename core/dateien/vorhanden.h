// The test a reader makes before it reads a file whose absence it takes as an empty list.
#pragma once

#include <QString>

namespace pwk {

// False when nothing stands at the real path (the reader takes the file as empty), true for
// a plain file. Anything else in its place (a folder, a pipe, a device, a link that leads
// nowhere) throws the reader's FileError, which names the file and says what stands there:
// so it is told by every window that reads the file, never taken for a missing file.
bool lesbar_vorhanden(const QString& realPath);

}  // namespace pwk
