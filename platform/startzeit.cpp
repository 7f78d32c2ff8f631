#include "platform/startzeit.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <ctime>

namespace pwk {

namespace {

// Sees every event of the application; at the first paint of the watched window it posts
// the report, which runs once the paint has reached the screen.
class ErstesBild : public QObject {
public:
    ErstesBild(QString name, std::function<void()> danach)
        : QObject(QCoreApplication::instance()), name_(std::move(name)), danach_(std::move(danach)) {}

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override {
        if (!gemeldet_ && ereignis->type() == QEvent::Paint && ziel->objectName() == name_) {
            const auto* w = qobject_cast<QWidget*>(ziel);
            if (w && w->isWindow() && w->isVisible()) {
                gemeldet_ = true;
                QTimer::singleShot(0, QCoreApplication::instance(), [this] {
                    timespec t{};
                    ::clock_gettime(CLOCK_MONOTONIC, &t);
                    std::printf("erstes_bild %lld\n", static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec);
                    std::fflush(stdout);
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
    bool gemeldet_ = false;
};

}  // namespace

bool startzeit_messen() {
    static const bool messen = qEnvironmentVariableIsSet("PWK_STARTZEIT");
    return messen;
}

void startzeit_beobachten(const QString& fenstername, std::function<void()> danach) {
    if (!startzeit_messen() || !QCoreApplication::instance()) return;
    QCoreApplication::instance()->installEventFilter(new ErstesBild(fenstername, std::move(danach)));
}

}  // namespace pwk
