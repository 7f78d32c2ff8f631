// The process-wide state of the shared module: the data store, the cached file contents,
// the clock and the random numbers. One call puts all of it back to the start (tests call it between cases).
#pragma once

namespace pwk {

void kern_zuruecksetzen();

}  // namespace pwk
