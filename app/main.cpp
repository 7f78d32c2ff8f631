// The program's entry: registers every folder and loads the start-up form, whose load
// handler carries the start on.
#include "app/app_registrierung.h"
#include "core/einstellungen.h"
#include "core/record_cache.h"
#include "mainwindow/main_window.h"
#include "platform/fonts.h"
#include "platform/form.h"
#include "platform/startzeit.h"
#include "start/first_start_form.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pitchwerk"));
    pwk::dateiinhalte_grenze_setzen(static_cast<std::size_t>(pwk::einstellungen().dateienSpeicherMiB()) << 20);
    pwk::schriftenRegistrieren();
    pwk::programm_registrieren();
    // Only while the start-up time is measured: the first paint of the main window ends it.
    pwk::startzeit_beobachten(QString::fromLatin1(pwk::form1::kName));
    pwk::Forms::of<pwk::Form55>();
    return QApplication::exec();
}
