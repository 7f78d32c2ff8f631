// Answers a real message box in a test: the box runs its own event loop, so a timer
// started before it waits for the box to appear and then acts on it.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <functional>
#include <memory>

namespace pwk::test {

// Calls tun with the next message box shown; tun must close it (click a button, close()).
inline void beiNaechsterMeldung(std::function<void(QMessageBox&)> tun) {
    auto* warten = new QTimer;
    warten->setInterval(5);
    auto versuche = std::make_shared<int>(0);
    QObject::connect(warten, &QTimer::timeout, warten, [warten, tun, versuche] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (box && box->isVisible()) {
                warten->stop();
                warten->deleteLater();
                tun(*box);
                return;
            }
        }
        if (++*versuche > 2000) {
            warten->stop();
            warten->deleteLater();
            ADD_FAILURE() << "no message box appeared";
        }
    });
    warten->start();
}

// The box's button with this text, nullptr when there is none.
inline QAbstractButton* knopfMitText(QMessageBox& box, const QString& text) {
    for (QAbstractButton* b : box.buttons())
        if (b->text() == text) return b;
    return nullptr;
}

// Clicks the button with this text (fails the test and closes the box when it is missing).
inline void klicke(QMessageBox& box, const QString& text) {
    if (QAbstractButton* b = knopfMitText(box, text)) {
        b->click();
        return;
    }
    ADD_FAILURE() << "no button " << text.toStdString();
    box.close();
}

}  // namespace pwk::test
