#include "exchange/exchange_forms.h"

#include "exchange/update_window.h"
#include "mainwindow/mainwindow_forms.h"

namespace pwk {

void austausch_registrieren() { Forms::registerForm<Form84>(); }

void austausch_zuruecksetzen() { hauptfenster_zuruecksetzen(); }

}  // namespace pwk
