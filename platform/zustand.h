// The process-wide state of the window layer: the window registry, and below it the shared
// module's. One call puts all of it back to the start. The message service is not part of
// it: whoever installs a service removes it again when it goes.
#pragma once

namespace pwk {

void plattform_zuruecksetzen();

}  // namespace pwk
