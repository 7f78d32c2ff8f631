// Captions fitted to the controls the layout sized: one size for a group, two lines for a
// caption that would need less than the smallest size.
#include "platform/controls.h"
#include "platform/beschriftungsfeld.h"
#include "platform/fonts.h"
#include "platform/zwei_zeilen.h"

#include <QAbstractButton>
#include <QEvent>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QVariant>

#include <algorithm>
#include <map>
#include <cmath>

namespace pwk {

namespace {

constexpr double kKleinstePunkte = 6.0;
constexpr double kSchritt = 0.25;
const char* const kUmbruch = "pwkUmbruch";

}  // namespace

QRect beschriftungsFeld(const QWidget* w) {
    if (const auto* knopf = qobject_cast<const QPushButton*>(w)) {
        QStyleOptionButton opt;
        opt.initFrom(knopf);
        opt.rect = knopf->rect();
        QRect r = knopf->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, knopf);
        // The style's focus frame inside the contents.
        const int rand = knopf->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, &opt, knopf);
        return r.adjusted(rand, 0, -rand, 0);
    }
    if (const auto* feld = qobject_cast<const QCheckBox*>(w)) {
        QStyleOptionButton opt;
        opt.initFrom(feld);
        opt.rect = feld->rect();
        return feld->style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, feld);
    }
    if (const auto* knopf = qobject_cast<const QRadioButton*>(w)) {
        QStyleOptionButton opt;
        opt.initFrom(knopf);
        opt.rect = knopf->rect();
        return knopf->style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, knopf);
    }
    if (const auto* label = qobject_cast<const QLabel*>(w)) return label->contentsRect();
    return w->rect();
}

namespace {

QString eigeneBeschriftung(const QWidget* w) {
    if (const auto* knopf = qobject_cast<const QAbstractButton*>(w)) return knopf->text();
    if (const auto* label = qobject_cast<const QLabel*>(w)) return label->text();
    return {};
}

// The text as a button draws it: "&" marks an access key and takes no room.
QString ohneZugriffstaste(QString text) {
    text.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

bool passt(const QWidget* w, const QFont& schrift, const QString& gezeigt) {
    const QRect feld = beschriftungsFeld(w);
    if (gezeigt.isEmpty()) return true;
    const QFontMetricsF m(schrift, const_cast<QWidget*>(w));
    if (const auto* label = qobject_cast<const QLabel*>(w)) {
        const int flags = label->wordWrap() ? Qt::TextWordWrap : 0;
        const QRectF noetig = m.boundingRect(QRectF(0, 0, feld.width(), 1e6), flags | Qt::AlignLeft, gezeigt);
        return noetig.width() <= feld.width() + 0.5 && noetig.height() <= feld.height() + 0.5;
    }
    const QStringList zeilen = ohneZugriffstaste(gezeigt).split(QLatin1Char('\n'));
    double breite = 0;
    for (const QString& z : zeilen) breite = std::max(breite, m.horizontalAdvance(z));
    const double hoehe = zeilen.size() * m.height();
    return breite <= feld.width() && hoehe <= feld.height() + 0.5;
}

// The caption on two lines, broken at the blank that makes the longer line shortest;
// empty when it has no blank.
QString zweiZeilen(const QString& text, const QFont& schrift, const QWidget* w) {
    const QFontMetricsF m(schrift, const_cast<QWidget*>(w));
    return zwei_zeilen(text, [&](const QString& z) { return m.horizontalAdvance(ohneZugriffstaste(z)); })
        .join(QLatin1Char('\n'));
}

// Draws a button whose caption was set on two lines; its text() stays as it was.
class UmbruchMaler : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::Paint) return false;
        if (auto* feld = qobject_cast<QCheckBox*>(o)) return feldMalen(feld);
        auto* knopf = qobject_cast<QPushButton*>(o);
        if (!knopf) return false;
        const QString umbruch = knopf->property(kUmbruch).toString();
        if (umbruch.isEmpty()) return false;
        QStyleOptionButton opt;
        opt.initFrom(knopf);
        opt.features = QStyleOptionButton::None;
        if (knopf->isFlat()) opt.features |= QStyleOptionButton::Flat;
        if (knopf->isDefault()) opt.features |= QStyleOptionButton::DefaultButton;
        if (knopf->autoDefault()) opt.features |= QStyleOptionButton::AutoDefaultButton;
        opt.state |= knopf->isDown() ? QStyle::State_Sunken : QStyle::State_Raised;
        if (knopf->isChecked()) opt.state |= QStyle::State_On;
        opt.text = umbruch;
        QStylePainter p(knopf);
        p.drawControl(QStyle::CE_PushButton, opt);
        return true;
    }

private:
    static bool feldMalen(QCheckBox* feld) {
        const QString umbruch = feld->property(kUmbruch).toString();
        if (umbruch.isEmpty()) return false;
        QStyleOptionButton opt;
        opt.initFrom(feld);
        opt.iconSize = feld->iconSize();
        opt.state |= feld->checkState() == Qt::Checked            ? QStyle::State_On
                     : feld->checkState() == Qt::PartiallyChecked ? QStyle::State_NoChange
                                                                  : QStyle::State_Off;
        if (feld->isDown()) opt.state |= QStyle::State_Sunken;
        opt.text = umbruch;
        QStylePainter p(feld);
        p.drawControl(QStyle::CE_CheckBox, opt);
        return true;
    }
};

UmbruchMaler& umbruchMaler() {
    static UmbruchMaler* maler = new UmbruchMaler;
    return *maler;
}

void setzeUmbruch(QWidget* w, const QString& umbruch) {
    if (w->property(kUmbruch).toString() == umbruch) return;
    w->setProperty(kUmbruch, umbruch.isEmpty() ? QVariant() : QVariant(umbruch));
    if (!umbruch.isEmpty()) {
        w->removeEventFilter(&umbruchMaler());
        w->installEventFilter(&umbruchMaler());
    }
    w->update();
}

}  // namespace

QString gezeigteBeschriftung(const QWidget* w) {
    const QString umbruch = w->property(kUmbruch).toString();
    return umbruch.isEmpty() ? eigeneBeschriftung(w) : umbruch;
}

bool beschriftungPasst(const QWidget* w) { return passt(w, w->font(), gezeigteBeschriftung(w)); }

void beschriftungenEinpassen(const std::vector<QWidget*>& gruppe) {
    std::vector<QWidget*> mit;
    for (QWidget* w : gruppe) {
        if (!w || eigeneBeschriftung(w).isEmpty()) continue;
        // Fitted afresh: a break from an earlier layout goes.
        setzeUmbruch(w, QString());
        mit.push_back(w);
    }
    if (mit.empty()) return;
    // The group's own font is that of its first control; the program sets one per group.
    const QFont eigen = mit.front()->font();
    const bool allePassen = std::all_of(mit.begin(), mit.end(), [&](QWidget* w) {
        return passt(w, w->font(), eigeneBeschriftung(w));
    });
    if (allePassen) return;

    QFont basis = eigen;
    if (!istSkalierbareSchrift(basis.family())) basis.setFamily(schriftFamilie(QStringLiteral("Tahoma")));
    const double eigeneGroesse = std::max(kKleinstePunkte, eigen.pointSizeF() > 0 ? eigen.pointSizeF() : 8.0);
    // The group's face and size; each control keeps its own style (a bold label stays bold).
    auto fuer = [&](const QWidget* w, double punkte) {
        QFont f = basis;
        f.setPointSizeF(punkte);
        f.setBold(w->font().bold());
        f.setItalic(w->font().italic());
        f.setUnderline(w->font().underline());
        return f;
    };

    // Captions that do not fit on one line even at the smallest size are set on two.
    std::vector<QWidget*> einzeilig;
    std::vector<std::pair<QWidget*, QString>> zweizeilig;
    for (QWidget* w : mit) {
        const QString text = eigeneBeschriftung(w);
        const QFont kleinste = fuer(w, kKleinstePunkte);
        if (passt(w, kleinste, text) || (!qobject_cast<QPushButton*>(w) && !qobject_cast<QCheckBox*>(w))) {
            einzeilig.push_back(w);
            continue;
        }
        const QString zwei = zweiZeilen(text, kleinste, w);
        if (zwei.isEmpty())
            einzeilig.push_back(w);
        else
            zweizeilig.emplace_back(w, zwei);
    }

    // The largest size at which every caption fits: one-line ones on one line, the
    // others on their two.
    double groesse = kKleinstePunkte;
    for (double punkte = eigeneGroesse; punkte >= kKleinstePunkte; punkte -= kSchritt) {
        const bool ok = std::all_of(einzeilig.begin(), einzeilig.end(),
                                    [&](QWidget* w) { return passt(w, fuer(w, punkte), eigeneBeschriftung(w)); }) &&
                        std::all_of(zweizeilig.begin(), zweizeilig.end(), [&](const auto& z) {
                            const QFont f = fuer(z.first, punkte);
                            return passt(z.first, f, zweiZeilen(eigeneBeschriftung(z.first), f, z.first));
                        });
        if (ok) {
            groesse = punkte;
            break;
        }
    }
    for (QWidget* w : mit) w->setFont(fuer(w, groesse));
    for (const auto& z : zweizeilig) {
        setzeUmbruch(z.first, zweiZeilen(eigeneBeschriftung(z.first), z.first->font(), z.first));
    }
}

void fetteBitmapSchriftenErsetzen(QWidget* fenster) {
    std::vector<QWidget*> alle{fenster};
    for (QWidget* w : fenster->findChildren<QWidget*>()) alle.push_back(w);
    for (QWidget* w : alle) {
        // Only fonts set on the control itself; inherited ones follow their parent.
        if (!w->testAttribute(Qt::WA_SetFont) || !w->font().bold()) continue;
        if (istSkalierbareSchrift(w->font().family())) continue;
        QFont f = w->font();
        f.setFamily(QStringLiteral("Tahoma"));
        w->setFont(f);
    }
}

void fensterBeschriftungenEinpassen(QWidget* fenster) {
    fetteBitmapSchriftenErsetzen(fenster);
    std::vector<QWidget*> behaelter{fenster};
    for (QWidget* w : fenster->findChildren<QWidget*>()) {
        if (!qobject_cast<QAbstractButton*>(w) && !qobject_cast<QLabel*>(w) && !w->isWindow()) behaelter.push_back(w);
    }
    for (QWidget* b : behaelter) {
        std::vector<QWidget*> knoepfe, felder, labels;
        for (QWidget* kind : b->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (kind->isWindow() || kind->isHidden()) continue;
            if (qobject_cast<QPushButton*>(kind))
                knoepfe.push_back(kind);
            else if (qobject_cast<QCheckBox*>(kind) || qobject_cast<QRadioButton*>(kind))
                felder.push_back(kind);
            else if (qobject_cast<QLabel*>(kind))
                labels.push_back(kind);
        }
        // Buttons of one height form a group (a bar, a dialog's row of buttons); the small
        // step buttons beside the fields of a dialog are a group of their own.
        std::map<int, std::vector<QWidget*>> nachHoehe;
        for (QWidget* k : knoepfe) nachHoehe[k->height()].push_back(k);
        for (auto& [hoehe, gruppe] : nachHoehe) beschriftungenEinpassen(gruppe);
        beschriftungenEinpassen(felder);
        // Labels of one container differ in size on purpose (a heading, its notes): each
        // is fitted on its own.
        for (QWidget* label : labels) beschriftungenEinpassen({label});
    }
}

}  // namespace pwk
