// The start's first step, before anything writes: one program per working folder, and a
// working folder that can be written.
#pragma once

namespace pwk {

// Takes the lock of the working folder (the current folder) and checks that it can be
// written. False when the program must end: another Pitchwerk has the folder open, or the
// folder cannot be written; one box (title "Info") says which, and the same text goes to the
// standard error stream for a start from a terminal. Nothing is written then.
bool arbeitsordner_uebernehmen();

}  // namespace pwk
