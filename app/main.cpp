// The program's entry: registers every folder and loads the start-up form, whose load
// handler carries the start on.
#include "app/app_registrierung.h"
#include "mainwindow/main_window.h"
#include "platform/fonts.h"
#include "platform/form.h"
#include "platform/sitzungsbus.h"
#include "platform/startzeit.h"
#include "start/arbeitsordner_pruefung.h"
#include "start/first_start_form.h"
#include "start/start_screen.h"

#include <QApplication>

#include <clocale>

int main(int argc, char* argv[]) {
    pwk::speicher_einrichten();
    // The locale the application object sets, set before the font configuration is read
    // beside it.
    std::setlocale(LC_ALL, "");
    pwk::schriftkonfiguration_vorbereiten();
    QApplication app(argc, argv);
    // Before anything writes: a second program on the folder, or a folder that cannot be
    // written, ends here after one box.
    if (!pwk::arbeitsordner_uebernehmen()) return 1;
    const pwk::SitzungsbusVorbereitung sitzungsbus;
    QApplication::setApplicationName(QStringLiteral("Pitchwerk"));
    pwk::programm_einrichten();
    // Only while the start-up time is measured: the start screen's first paint is noted, the
    // first paint of the main window ends it.
    pwk::startzeit_beobachten(QString::fromLatin1(pwk::StartFenster::kName), [] {}, "erstes_bild_start");
    pwk::startzeit_beobachten(QString::fromLatin1(pwk::HauptFenster::kName));
    // The start screen is drawn first; the main window's load, the longest step of the
    // start, follows its first paint.
    pwk::StartFenster::hauptfensterNachDemBildLaden(true);
    pwk::Forms::of<pwk::ErsterStartFenster>();
    return QApplication::exec();
}
