// The program's entry: registers the windows and loads the start-up form, whose load
// handler carries the start on.
#include "league/league_forms.h"
#include "mainwindow/mainwindow_forms.h"
#include "platform/fonts.h"
#include "printouts/printouts_forms.h"
#include "platform/form.h"
#include "start/start_forms.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pitchwerk"));
    pwk::schriftenRegistrieren();
    pwk::hauptfenster_formulare_registrieren();
    pwk::start_formulare_registrieren();
    pwk::liga_formulare_registrieren();
    pwk::druckseiten_registrieren();
    pwk::Forms::get(QStringLiteral("Form55"));
    return QApplication::exec();
}
