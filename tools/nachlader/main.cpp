// nachlader: fetches the new pitchwerk into the working folder (the current folder),
// checked, and keeps the former program as _pitchwerk.
#include "platform/fonts.h"
#include "platform/form.h"
#include "tools/nachlader/nachlader_fenster.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("nachlader"));
    pwk::schriftenRegistrieren();
    pwk::nachlader::nachlader_registrieren();
    pwk::oeffnen<pwk::nachlader::NachladerFenster>();
    return QApplication::exec();
}
