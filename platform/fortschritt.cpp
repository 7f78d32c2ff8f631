#include "platform/fortschritt.h"

#include "platform/form.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProgressDialog>

#include <algorithm>
#include <vector>

namespace pwk {

namespace {
const QString kNichtAbbrechbar = QStringLiteral("Dieser Vorgang kann nicht abgebrochen werden.");

// The tasks running now (nested work may run one inside another).
std::vector<Fortschritt*>& laufende() {
    static std::vector<Fortschritt*> l;
    return l;
}
}  // namespace

Fortschritt::Fortschritt(const QString& was, int gesamt, bool kannAbbrechen, Sperre sperre)
    : was_(was), gesamt_(std::max(1, gesamt)), kannAbbrechen_(kannAbbrechen) {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return;
    dialog_ = std::make_unique<QProgressDialog>();
    dialog_->setWindowTitle(QStringLiteral("Bitte warten"));
    dialog_->setWindowModality(sperre == Sperre::Programm ? Qt::ApplicationModal : Qt::NonModal);
    dialog_->setRange(0, gesamt_);
    dialog_->setMinimumDuration(500);
    dialog_->setAutoClose(false);
    dialog_->setAutoReset(false);
    if (kannAbbrechen_)
        dialog_->setCancelButtonText(QStringLiteral("Abbrechen"));
    else
        dialog_->setCancelButton(nullptr);
    dialog_->setLabelText(text());
    dialog_->setValue(0);
    laufende().push_back(this);
}

Fortschritt::~Fortschritt() {
    auto& l = laufende();
    l.erase(std::remove(l.begin(), l.end(), this), l.end());
}

void fortschritte_verbergen() {
    for (Fortschritt* f : laufende()) {
        if (!f->dialog_) continue;
        if (f->dialog_->isVisible()) {
            f->dialog_->hide();
            f->verborgen_ = true;
        } else if (!f->dialog_->wasCanceled()) {
            // Not up yet: its timer would bring it up half a second after the work began,
            // over the box and, being application-modal, blocking it. The reset stops the
            // timer; the work's next step shows the dialog as before.
            f->dialog_->reset();
        }
    }
}

QString Fortschritt::text() const {
    const int erledigt = dialog_ ? std::max(0, dialog_->value()) : 0;
    QString t = QStringLiteral("%1\n%2 von %3").arg(was_).arg(erledigt).arg(gesamt_);
    if (!kannAbbrechen_) t += QLatin1Char('\n') + kNichtAbbrechbar;
    return t;
}

bool Fortschritt::schritt(int erledigt) {
    if (!dialog_) return true;
    if (verborgen_) {
        // The work goes on after a question: its dialog shows again.
        verborgen_ = false;
        dialog_->show();
    }
    dialog_->setValue(std::clamp(erledigt, 0, gesamt_));
    dialog_->setLabelText(text());
    ereignisseVerarbeiten();
    return !abgebrochen();
}

bool Fortschritt::abgebrochen() const { return dialog_ && dialog_->wasCanceled(); }

}  // namespace pwk
