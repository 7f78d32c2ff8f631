#include "platform/fortschritt.h"

#include "platform/form.h"

#include <QApplication>
#include <QProgressDialog>

#include <algorithm>
#include <limits>
#include <vector>

namespace pwk {

namespace {
// How long work runs before its dialog shows.
constexpr qint64 kZeigenNachMs = 500;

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
    // The dialog's own timer would show it half a second after the start whatever runs
    // then, also over the box that reports the result of work done sooner, modal above that
    // box so that the box takes neither a click nor Return: schritt() shows it instead.
    dialog_->setMinimumDuration(std::numeric_limits<int>::max());
    dialog_->setAutoClose(false);
    dialog_->setAutoReset(false);
    if (kannAbbrechen_)
        dialog_->setCancelButtonText(QStringLiteral("Abbrechen"));
    else
        dialog_->setCancelButton(nullptr);
    dialog_->setLabelText(text());
    dialog_->setValue(0);
    uhr_.start();
    laufende().push_back(this);
}

Fortschritt::~Fortschritt() { beenden(); }

void Fortschritt::beenden() {
    auto& l = laufende();
    l.erase(std::remove(l.begin(), l.end(), this), l.end());
    if (!dialog_) return;
    abgebrochen_ = dialog_->wasCanceled();
    dialog_->hide();
    dialog_.reset();
}

void fortschritte_verbergen() {
    for (Fortschritt* f : laufende()) {
        if (!f->dialog_ || !f->dialog_->isVisible()) continue;
        f->dialog_->hide();
        f->verborgen_ = true;
    }
}

QString Fortschritt::text() const {
    QString t = QStringLiteral("%1\n%2 von %3").arg(was_).arg(erledigt_).arg(gesamt_);
    if (!kannAbbrechen_) t += QLatin1Char('\n') + kNichtAbbrechbar;
    return t;
}

bool Fortschritt::schritt(int erledigt) {
    if (!dialog_) return !abgebrochen_;
    if (verborgen_) {
        // The work goes on after a question: its dialog shows again.
        verborgen_ = false;
        dialog_->show();
    } else if (!dialog_->isVisible() && !dialog_->wasCanceled() && uhr_.elapsed() >= kZeigenNachMs) {
        dialog_->show();
    }
    erledigt_ = std::clamp(erledigt, 0, gesamt_);
    dialog_->setValue(erledigt_);
    dialog_->setLabelText(text());
    ereignisseVerarbeiten();
    return !abgebrochen();
}

bool Fortschritt::abgebrochen() const { return dialog_ ? dialog_->wasCanceled() : abgebrochen_; }

}  // namespace pwk
