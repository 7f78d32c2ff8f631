#include "platform/startzeit.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <ctime>

namespace pwk {

namespace {

void zeitpunkt_drucken(const char* kennung) {
    timespec t{};
    ::clock_gettime(CLOCK_MONOTONIC, &t);
    std::printf("%s %lld\n", kennung, static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec);
    std::fflush(stdout);
}

// Sees every event of the application; at the first paint of the watched window it posts
// the report, which runs once the paint has reached the screen.
class ErstesBild : public QObject {
public:
    ErstesBild(QString name, std::function<void()> danach, const char* kennung)
        : QObject(QCoreApplication::instance()), name_(std::move(name)), danach_(std::move(danach)), kennung_(kennung) {}

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override {
        // A paint of the window or of any widget in it: a window that its children cover
        // whole gets no paint of its own.
        if (!gemeldet_ && ereignis->type() == QEvent::Paint) {
            const auto* kind = qobject_cast<QWidget*>(ziel);
            const QWidget* w = kind ? kind->window() : nullptr;
            if (w && w->objectName() == name_ && w->isVisible()) {
                gemeldet_ = true;
                QTimer::singleShot(0, QCoreApplication::instance(), [this] {
                    zeitpunkt_drucken(kennung_);
                    if (danach_) danach_();
                    else QCoreApplication::exit(0);
                });
            }
        }
        return false;
    }

private:
    QString name_;
    std::function<void()> danach_;
    const char* kennung_;
    bool gemeldet_ = false;
};

}  // namespace

bool startzeit_messen() {
    static const bool messen = qEnvironmentVariableIsSet("PWK_STARTZEIT");
    return messen;
}

void startzeit_beobachten(const QString& fenstername, std::function<void()> danach, const char* kennung) {
    if (!startzeit_messen() || !QCoreApplication::instance()) return;
    QCoreApplication::instance()->installEventFilter(new ErstesBild(fenstername, std::move(danach), kennung));
}

void startzeit_melden(const char* kennung) {
    if (startzeit_messen()) zeitpunkt_drucken(kennung);
}

}  // namespace pwk
