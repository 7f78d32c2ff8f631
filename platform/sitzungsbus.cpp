#include "platform/sitzungsbus.h"

#include "core/dateien/nebenher.h"

#include <QCoreApplication>
#include <QDBusConnection>

namespace pwk {

SitzungsbusVorbereitung::SitzungsbusVorbereitung() {
    if (!QCoreApplication::instance()) return;
    // The connection is shared by the whole process: whoever asks for it next gets this one.
    arbeit_ = nebenher([] { (void)QDBusConnection::sessionBus().isConnected(); });
}

SitzungsbusVorbereitung::~SitzungsbusVorbereitung() = default;  // the future's end waits for the thread

}  // namespace pwk
