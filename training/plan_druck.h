// Printing the plan system's plan: the hand-over file, then the print page "Form95" by name;
// the page is not part of the program yet, so until it is registered nothing opens.
#pragma once

namespace pwk {

void plan_druck_vorbereiten();

}  // namespace pwk
