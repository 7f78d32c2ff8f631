#include "platform/sitzungsbus.h"

#include <QCoreApplication>
#include <QDBusConnection>

namespace pwk {

SitzungsbusVorbereitung::SitzungsbusVorbereitung() {
    if (!QCoreApplication::instance()) return;
    // The connection is shared by the whole process: whoever asks for it next gets this one.
    arbeit_ = std::async(std::launch::async, [] { (void)QDBusConnection::sessionBus().isConnected(); });
}

SitzungsbusVorbereitung::~SitzungsbusVorbereitung() {
    if (arbeit_.valid()) arbeit_.wait();
}

}  // namespace pwk
