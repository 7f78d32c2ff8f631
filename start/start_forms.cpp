#include "start/start_forms.h"

#include "start/first_start_dialog.h"
#include "start/first_start_form.h"
#include "start/options_dialog.h"
#include "start/resolution.h"
#include "start/start_helpers.h"
#include "start/start_screen.h"

namespace pwk {

void start_formulare_registrieren() {
    Forms::registerForm(QStringLiteral("Form55"), [] { return new Form55; });
    Forms::registerForm(QStringLiteral("Form27"), [] { return new Form27; });
    Forms::registerForm(QStringLiteral("Form33"), [] { return new Form33; });
    Forms::registerForm(QStringLiteral("Form70"), [] { return new Form70; });
    Forms::registerForm(QStringLiteral("Form65"), [] { return new Form65; });
    Forms::registerForm(QStringLiteral("Form60"), [] { return new Form60; });
    Forms::registerForm(QStringLiteral("Form45"), [] { return new Form45; });
    Forms::registerForm(QStringLiteral("Form9"), [] { return new Form9; });
    Forms::registerForm(QStringLiteral("Form56"), [] { return new Form56; });
    optionen_menue_anbinden();
}

}  // namespace pwk
