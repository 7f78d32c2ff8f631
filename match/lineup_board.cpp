#include "match/lineup_board.h"

#include "core/dateien/paths.h"
#include "match/match_common.h"
#include "match/match_recorder.h"
#include "platform/fehlergrenze.h"
#include "platform/fonts.h"

namespace pwk {

AufstellungFenster::AufstellungFenster() : Form(kName) {
    setWindowTitle(QStringLiteral("Aufstellung"));
    setFont(zeichenSchrift(QStringLiteral("Tahoma"), 8));
    Picture1 = new PictureBox(this, QStringLiteral("Picture1"));
    Label1 = new Label(this, QStringLiteral("Label1"), QStringLiteral("vorhandene Taktiken:"));
    List1 = new ListBox(this, QStringLiteral("List1"));
    Command1 = new CommandButton(QStringLiteral("Ereignisse erfassen"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    for (int i = 0; i < kAufstellungGroesse; ++i) {
        auto* box = new ComboBox(Picture1, QStringLiteral("Combo1(%1)").arg(i), true);
        box->hide();
        Combo1.add(box);
    }
    verbinden(List1, &ListBox::click, this, [this] { List1_Click(); });
    verbinden(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
}

void AufstellungFenster::Load() {
    const QSizeF groesse = fenster_mittig_setzen(this, 0.8, 0.8);
    const double W = groesse.width();
    const double H = groesse.height();
    setzeLageTwips(Picture1, 0.05 * W, 0.05 * H, 0.7 * W, 0.8 * H);
    setzeLageTwips(Label1, 0.76 * W, 0.05 * H, 0.15 * W, 0.05 * H);
    setzeLageTwips(List1, 0.76 * W, 0.07 * H, 0.15 * W, 0.5 * H);
    setzeLageTwips(Command1, 0.76 * W, 0.8 * H, 0.15 * W, 0.05 * H);
    Picture1->setBackColor(RGB(0, 192, 0));

    const QStringList taktiken = taktiken_alle_lesen();
    for (const QString& t : taktiken) List1->addItem(t);
    std::vector<Taktikposition> positionen;
    if (!taktiken.isEmpty()) {
        List1->setCurrentRow(0);
        try {
            positionen = taktik_lesen(taktiken.first());
        } catch (const PwkFehler&) {
            // A listed tactic without its file shows no boxes.
        }
    }
    // Every box offers the squad, so a tactic with more positions shows filled lists too.
    const QStringList spieler = aktuelle_kadernamen();
    for (ComboBox* box : Combo1) {
        box->setText(kSpielerPlatzhalter);
        for (const QString& s : spieler) box->addItem(s);
    }
    boxenStellen(positionen);
}

void AufstellungFenster::boxenStellen(const std::vector<Taktikposition>& positionen) {
    for (ComboBox* box : Combo1) box->hide();
    const double w = Picture1->breite();
    const double h = Picture1->hoehe();
    const int p = std::min<int>(static_cast<int>(positionen.size()), kAufstellungGroesse);
    for (int i = 1; i <= p; ++i) {
        const Taktikposition& pos = positionen[static_cast<std::size_t>(i - 1)];
        const double x = pos.leer ? 0 : pos.x;
        const double y = pos.leer ? 0 : pos.y;
        ComboBox* box = Combo1(i - 1);
        setzeLageTwips(box, x * w - 0.1 * w, y * h, 0.2 * w, box->sizeHint().height() * kTwipsProPixel);
        box->show();
    }
}

void AufstellungFenster::Activate() {
    PictureBox& b = *Picture1;
    const double w = b.breite();
    const double h = b.hoehe();
    b.clear();
    b.drawWidth = 1;
    b.box(0.05 * w, 0.05 * h, 0.95 * w, 0.95 * h, kWeiss);
    b.box(0.3 * w, 0.05 * h, 0.7 * w, 0.2 * h, kWeiss);
    b.box(0.3 * w, 0.8 * h, 0.7 * w, 0.95 * h, kWeiss);
    b.line(0.05 * w, 0.5 * h, 0.95 * w, 0.5 * h, kWeiss);
}

void AufstellungFenster::List1_Click() {
    const QStringList taktiken = taktiken_alle_lesen();
    QString name = List1->text();
    if (name.isEmpty() && !taktiken.isEmpty()) name = taktiken.first();
    boxenStellen(taktik_lesen(name));
}

void AufstellungFenster::Command1_Click() {
    Hide();
    oeffnen<SpielErfassungFenster>();
}

void AufstellungFenster::aufstellung_ausblenden() { Hide(); }

std::array<QString, kAufstellungGroesse> AufstellungFenster::aufstellung() const {
    std::array<QString, kAufstellungGroesse> namen;
    for (int i = 0; i < kAufstellungGroesse; ++i) namen[static_cast<std::size_t>(i)] = Combo1(i)->text();
    return namen;
}

QString AufstellungFenster::taktik() const { return List1->listIndex() >= 0 ? List1->text() : ungelistet_; }

void AufstellungFenster::aufstellung_setzen(const std::array<QString, kAufstellungGroesse>& namen, const QString& taktik) {
    for (int i = 0; i < kAufstellungGroesse; ++i) Combo1(i)->setText(namen[static_cast<std::size_t>(i)]);
    ungelistet_ = taktik;
    List1->setText(taktik);
}

}  // namespace pwk
