// The reference of the start-up measurement (scripts/startzeit): a bare Qt window of the
// main window's size (the whole screen), built with the same Qt, shown until its first
// paint has reached the screen; then it prints "erstes_bild <ns>" (CLOCK_MONOTONIC) and ends.
#include <QApplication>
#include <QPaintEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <ctime>

namespace {

class Fenster : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        if (gemeldet_) return;
        gemeldet_ = true;
        QTimer::singleShot(0, this, [] {
            timespec t{};
            ::clock_gettime(CLOCK_MONOTONIC, &t);
            std::printf("erstes_bild %lld\n", static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec);
            std::fflush(stdout);
            QApplication::exit(0);
        });
    }

private:
    bool gemeldet_ = false;
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    Fenster f;
    f.setWindowTitle(QStringLiteral("Leeres Fenster"));
    f.setGeometry(QGuiApplication::primaryScreen()->geometry());
    f.show();
    return QApplication::exec();
}
