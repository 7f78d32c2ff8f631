#include "mainwindow/mainwindow_forms.h"

#include "mainwindow/main_window.h"
#include "mainwindow/print_preview.h"
#include "platform/form.h"

namespace pwk {

void hauptfenster_formulare_registrieren() {
    Forms::registerForm(QStringLiteral("form1"), [] { return new form1; });
    druckfenster_registrieren();
}

}  // namespace pwk
