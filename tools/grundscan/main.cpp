// grundscan: checks the data files of the working folder (the current folder) and names
// the first stage that cannot be read. It only reads.
#include "core/dateien/einstellungen.h"
#include "core/dateien/record.h"
#include "platform/fonts.h"
#include "platform/form.h"
#include "tools/grundscan/grundscan_fenster.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("grundscan"));
    pwk::dateigroesse_grenze_setzen(pwk::einstellungen().grenzeDateiKb() * 1024);
    pwk::schriftenRegistrieren();
    pwk::grundscan::grundscan_registrieren();
    pwk::oeffnen<pwk::grundscan::GrundscanFenster>();
    return QApplication::exec();
}
