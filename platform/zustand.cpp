#include "platform/zustand.h"

#include "core/zustand.h"
#include "platform/form.h"

namespace pwk {

void plattform_zuruecksetzen() {
    Forms::reset();
    kern_zuruecksetzen();
}

}  // namespace pwk
