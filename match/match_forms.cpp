#include "match/match_forms.h"

#include "mainwindow/main_window.h"
#include "match/match_lists.h"
#include "platform/form.h"

namespace pwk {

void spiel_formulare_registrieren() {
    Forms::registerForm(QStringLiteral("Form64"), [] { return new Form64; });
    Forms::registerForm(QStringLiteral("Form77"), [] { return new Form77; });
    hauptfenster_ereignis_setzen(QStringLiteral("Spieleloeschen_Click"),
                                 [] { Forms::show(QStringLiteral("Form77")); });
}

}  // namespace pwk
