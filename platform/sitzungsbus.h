// The desktop's session bus, connected to on a thread while the program builds its first
// windows. The first text a window shows brings up the accessibility bridge, which connects
// to the session bus on the main thread and waits for it; where no session bus runs, the
// bus library first tries to launch one. Connected beforehand, the bridge finds the
// connection made (or known to fail) and does not wait.
#pragma once

#include <future>

namespace pwk {

// Starts the connection on its own thread; needs the application object. The destructor
// waits for the thread, so the object must end before the application object does.
class SitzungsbusVorbereitung {
public:
    SitzungsbusVorbereitung();
    ~SitzungsbusVorbereitung();
    SitzungsbusVorbereitung(const SitzungsbusVorbereitung&) = delete;
    SitzungsbusVorbereitung& operator=(const SitzungsbusVorbereitung&) = delete;

private:
    std::future<void> arbeit_;
};

}  // namespace pwk
