#include "platform/startzeit.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <ctime>
#include <utility>
#include <vector>

namespace pwk {

namespace {

void zeitpunkt_drucken(const char* kennung) {
    timespec t{};
    ::clock_gettime(CLOCK_MONOTONIC, &t);
    std::printf("%s %lld\n", kennung, static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec);
    std::fflush(stdout);
}

// Sees every event of the application while a window's first paint is awaited; at that
// paint it posts the waiting work, which runs once the paint has reached the screen. One
// watcher for all, so that work given earlier runs earlier (a measurement's report before
// the work that follows the paint).
class ErstesBild : public QObject {
public:
    explicit ErstesBild(QObject* eltern) : QObject(eltern) {}

    void warten(const QString& name, std::function<void()> danach) {
        if (wartend_.empty()) QCoreApplication::instance()->installEventFilter(this);
        wartend_.emplace_back(name, std::move(danach));
    }

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override {
        // A paint of the window or of any widget in it: a window that its children cover
        // whole gets no paint of its own.
        if (ereignis->type() != QEvent::Paint) return false;
        const auto* kind = qobject_cast<QWidget*>(ziel);
        const QWidget* w = kind ? kind->window() : nullptr;
        if (!w || !w->isVisible()) return false;
        std::vector<std::function<void()>> jetzt;
        for (auto it = wartend_.begin(); it != wartend_.end();) {
            if (it->first == w->objectName()) {
                jetzt.push_back(std::move(it->second));
                it = wartend_.erase(it);
            } else {
                ++it;
            }
        }
        if (jetzt.empty()) return false;
        if (wartend_.empty()) QCoreApplication::instance()->removeEventFilter(this);
        QTimer::singleShot(0, this, [jetzt = std::move(jetzt)] {
            for (const std::function<void()>& f : jetzt) f();
        });
        return false;
    }

private:
    std::vector<std::pair<QString, std::function<void()>>> wartend_;
};

ErstesBild* beobachter() {
    // Made anew for each application object (tests make several one after another).
    static QPointer<ErstesBild> b;
    if (!b) b = new ErstesBild(QCoreApplication::instance());
    return b;
}

}  // namespace

void beim_ersten_bild(const QString& fenstername, std::function<void()> danach) {
    if (!QCoreApplication::instance() || !danach) return;
    beobachter()->warten(fenstername, std::move(danach));
}

bool startzeit_messen() {
    static const bool messen = qEnvironmentVariableIsSet("PWK_STARTZEIT");
    return messen;
}

void startzeit_beobachten(const QString& fenstername, std::function<void()> danach, const char* kennung) {
    if (!startzeit_messen() || !QCoreApplication::instance()) return;
    beim_ersten_bild(fenstername, [danach = std::move(danach), kennung] {
        zeitpunkt_drucken(kennung);
        if (danach) danach();
        else QCoreApplication::exit(0);
    });
}

void startzeit_melden(const char* kennung) {
    if (startzeit_messen()) zeitpunkt_drucken(kennung);
}

}  // namespace pwk
