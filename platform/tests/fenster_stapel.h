// What a user meets on a real desktop: which window is on top, and Return typed as the user
// types it. On an X display with a window manager (the second run of the window tests, on
// Xvfb under openbox) both come from the window manager; on the offscreen platform, where no
// window stacks over another, the program's own modal stack stands in for the top.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <vector>

namespace pwk::test {

inline QString werkzeugAusgabe(const QString& programm, const QStringList& argumente) {
    QProcess p;
    p.start(programm, argumente);
    if (!p.waitForFinished(5000)) {
        p.kill();
        p.waitForFinished();
        return {};
    }
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

// The X ids of the windows the window manager manages, from the bottom to the top.
inline std::vector<WId> fensterStapel() {
    const QString aus = werkzeugAusgabe(QStringLiteral("xprop"), {QStringLiteral("-root"),
                                                                  QStringLiteral("_NET_CLIENT_LIST_STACKING")});
    std::vector<WId> ids;
    static const QRegularExpression hex(QStringLiteral("0x[0-9a-fA-F]+"));
    for (const QRegularExpressionMatch& m : hex.globalMatch(aus)) ids.push_back(m.captured().toULongLong(nullptr, 16));
    return ids;
}

// True on an X display where a window manager runs (it names itself on the root window).
inline bool mitFensterverwalter() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return false;
    static const bool da = werkzeugAusgabe(QStringLiteral("xprop"), {QStringLiteral("-root"),
                                                                     QStringLiteral("_NET_SUPPORTING_WM_CHECK")})
                               .contains(QLatin1String("window id"));
    return da;
}

// Lets the window system and the window manager catch up for a while.
inline void warten(int ms) {
    QElapsedTimer uhr;
    uhr.start();
    while (uhr.elapsed() < ms) {
        QApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
    }
}

// Our window that stands on top: the last of ours in the window manager's stacking order;
// without a window manager the modal window the program waits on, else the active window.
inline QWidget* oberstesFenster() {
    if (mitFensterverwalter()) {
        const std::vector<WId> stapel = fensterStapel();
        for (auto it = stapel.rbegin(); it != stapel.rend(); ++it)
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible() && w->internalWinId() == *it) return w;
        return nullptr;
    }
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    return QApplication::activeWindow();
}

// True when `oben` stands above `unten` in the window manager's stacking order.
inline bool stehtUeber(const QWidget* oben, const QWidget* unten) {
    const std::vector<WId> stapel = fensterStapel();
    const auto o = std::find(stapel.begin(), stapel.end(), oben->internalWinId());
    const auto u = std::find(stapel.begin(), stapel.end(), unten->internalWinId());
    return o != stapel.end() && u != stapel.end() && o > u;
}

// Presses Return: through the X server to the window that has the keyboard, under a window
// manager; otherwise into the window the program waits on.
inline void returnDruecken() {
    if (mitFensterverwalter()) {
        QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Return")});
        return;
    }
    QWidget* ziel = QApplication::activeModalWidget();
    if (!ziel) ziel = QApplication::activeWindow();
    if (!ziel) return;
    if (QWidget* fokus = ziel->focusWidget()) ziel = fokus;
    QKeyEvent druck(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QKeyEvent los(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(ziel, &druck);
    QApplication::sendEvent(ziel, &los);
}

// What a message box met when it had stood for a while.
struct KastenBefund {
    QString text;
    bool oben = false;  // it was the top window
    bool unterFortschritt = false;  // a progress dialog stood on the screen with it
    bool nimmtReturn = false;  // Return answered it
};

// While it lives, looks at every real message box that shows: once it has stood longer than
// a progress dialog waits before it shows itself, notes whether it is on top and whether a
// progress dialog stands too, then presses Return. A box that Return does not close is
// noted and closed with its escape button, so no test hangs.
class KastenPruefer {
public:
    KastenPruefer() : zustand_(std::make_shared<Zustand>()) {
        auto* timer = new QTimer;
        timer_ = timer;
        timer->setInterval(20);
        std::shared_ptr<Zustand> z = zustand_;
        QObject::connect(timer, &QTimer::timeout, timer, [z] { z->pruefen(); });
        timer->start();
    }
    ~KastenPruefer() { delete timer_.data(); }
    KastenPruefer(const KastenPruefer&) = delete;
    KastenPruefer& operator=(const KastenPruefer&) = delete;

    // What was noted, the box answered last included (it closes after the last tick).
    const std::vector<KastenBefund>& befunde() const {
        zustand_->pruefen();
        return zustand_->befunde;
    }

private:
    struct Zustand {
        std::vector<KastenBefund> befunde;
        QPointer<QMessageBox> kasten;
        bool offen = false;  // a box is being looked at
        bool gedrueckt = false;  // Return has been pressed on it
        bool ersatz = false;  // it was closed with its escape button instead
        QElapsedTimer seit;

        static bool fortschrittSichtbar() {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (qobject_cast<QProgressDialog*>(w) && w->isVisible()) return true;
            return false;
        }
        void pruefen() {
            if (offen && (!kasten || !kasten->isVisible())) {
                befunde.back().nimmtReturn = gedrueckt && !ersatz;
                offen = false;
            }
            if (!offen) {
                for (QWidget* w : QApplication::topLevelWidgets()) {
                    auto* box = qobject_cast<QMessageBox*>(w);
                    if (!box || !box->isVisible() || box->property("pwk_geprueft").toBool()) continue;
                    box->setProperty("pwk_geprueft", true);
                    kasten = box;
                    offen = true;
                    gedrueckt = false;
                    ersatz = false;
                    seit.start();
                    befunde.push_back({box->text(), false, false, false});
                    break;
                }
                if (!offen) return;
            }
            if (!gedrueckt && seit.elapsed() >= 900) {
                befunde.back().oben = oberstesFenster() == kasten.data();
                befunde.back().unterFortschritt = fortschrittSichtbar();
                gedrueckt = true;
                seit.start();
                returnDruecken();
                pruefen();
                return;
            }
            if (gedrueckt && !ersatz && seit.elapsed() >= 2000) {
                // Return did not reach it: close what stands over it and the box itself
                // with the buttons that change nothing.
                ersatz = true;
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (auto* d = qobject_cast<QProgressDialog*>(w); d && d->isVisible()) d->cancel();
                if (QAbstractButton* esc = kasten->escapeButton())
                    esc->click();
                else
                    kasten->close();
            }
        }
    };
    std::shared_ptr<Zustand> zustand_;
    QPointer<QTimer> timer_;
};

}  // namespace pwk::test
