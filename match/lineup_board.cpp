/*
 * Shows a tactic as player boxes on a drawn pitch and hands the names and the tactic over as plain
 * texts. Load fills the list and the boxes once, and from then on choosing a tactic only moves,
 * shows or hides boxes through boxenStellen, without touching their texts. The eleven boxes are
 * the only store of the line-up, so aufstellung reads them and aufstellung_setzen writes them.
 */
#include "match/lineup_board.h"

#include "core/dateien/paths.h"
#include "match/match_common.h"
#include "match/match_recorder.h"
#include "platform/akzentraum.h"
#include "platform/fehlergrenze.h"
#include "platform/fonts.h"

namespace pwk {

AufstellungFenster::AufstellungFenster() : Form(kName) {
    setWindowTitle(QStringLiteral("Aufstellung"));
    setFont(zeichenSchrift(QStringLiteral("Tahoma"), 8));
    spielfeld = new PictureBox(this, QStringLiteral("spielfeld"));
    taktikenBeschriftung =
        new Label(this, QStringLiteral("taktikenBeschriftung"), QStringLiteral("vorhandene Taktiken:"));
    taktikenListe = new ListBox(this, QStringLiteral("taktikenListe"));
    ereignisseErfassenKnopf = new CommandButton(QStringLiteral("Ereignisse erfassen"), this);
    ereignisseErfassenKnopf->setObjectName(QStringLiteral("ereignisseErfassenKnopf"));
    // All boxes exist from the start, hidden, so a slot can be read or set whether or not the
    // tactic shows it. The order of adding fixes the numbering: element 0 is slot 1.
    for (int i = 0; i < kAufstellungGroesse; ++i) {
        auto* box = new ComboBox(spielfeld, QStringLiteral("spielerAuswahlen(%1)").arg(i), true);
        box->hide();
        spielerAuswahlen.add(box);
    }
    verbinden(taktikenListe, &ListBox::click, this, [this] { taktikWaehlen(); });
    verbinden(ereignisseErfassenKnopf, &QPushButton::clicked, this, [this] { ereignisseErfassen(); });
}

void AufstellungFenster::Load() {
    const QSizeF groesse = fenster_mittig_setzen(this, 0.8, 0.8);
    const double W = groesse.width();
    const double H = groesse.height();
    setzeLageTwips(spielfeld, 0.05 * W, 0.05 * H, 0.7 * W, 0.8 * H);
    beschriftung_ueber_setzen(taktikenBeschriftung, 0.76 * W, 0.05 * H, 0.15 * W, 0.05 * H, 0.07 * H);
    setzeLageTwips(taktikenListe, 0.76 * W, 0.07 * H, 0.15 * W, 0.5 * H);
    setzeLageTwips(ereignisseErfassenKnopf, 0.76 * W, 0.8 * H, 0.15 * W, 0.05 * H);
    spielfeld->setBackColor(RGB(0, 192, 0));

    const QStringList taktiken = taktiken_alle_lesen();
    for (const QString& t : taktiken) taktikenListe->addItem(t);
    std::vector<Taktikposition> positionen;
    if (!taktiken.isEmpty()) {
        taktikenListe->setCurrentRow(0);
        try {
            positionen = taktik_lesen(taktiken.first());
        } catch (const PwkFehler&) {
            // A listed tactic without its file shows no boxes.
        }
    }
    // Every box offers the squad, so a tactic with more positions shows filled lists too.
    const QStringList spieler = aktuelle_kadernamen();
    for (ComboBox* box : spielerAuswahlen) {
        box->setText(kSpielerPlatzhalter);
        for (const QString& s : spieler) box->addItem(s);
    }
    // Comes after the pitch has been given its size, since the positions are fractions of its
    // width and height.
    boxenStellen(positionen);
}

void AufstellungFenster::boxenStellen(const std::vector<Taktikposition>& positionen) {
    // Hiding all first removes the boxes a smaller tactic does not need; their texts stay.
    for (ComboBox* box : spielerAuswahlen) box->hide();
    const double w = spielfeld->breite();
    const double h = spielfeld->hoehe();
    // A tactic with more positions than there are boxes is cut off at the last box.
    const int p = std::min<int>(static_cast<int>(positionen.size()), kAufstellungGroesse);
    for (int i = 1; i <= p; ++i) {
        const Taktikposition& pos = positionen[static_cast<std::size_t>(i - 1)];
        const double x = pos.leer ? 0 : pos.x;
        const double y = pos.leer ? 0 : pos.y;
        ComboBox* box = spielerAuswahlen(i - 1);
        // x is the middle of the box and y its upper edge: on a pitch 1000 wide, x = 0.5 gives a
        // box from 400 to 600. A position marked leer counts as 0, 0 and its box is still shown.
        setzeLageTwips(box, x * w - 0.1 * w, y * h, 0.2 * w, box->sizeHint().height() * kTwipsProPixel);
        box->show();
    }
}

void AufstellungFenster::Activate() {
    PictureBox& b = *spielfeld;
    const double w = b.breite();
    const double h = b.hoehe();
    b.clear();
    b.drawWidth = 1;
    b.box(0.05 * w, 0.05 * h, 0.95 * w, 0.95 * h, kWeiss);
    b.box(0.3 * w, 0.05 * h, 0.7 * w, 0.2 * h, kWeiss);
    b.box(0.3 * w, 0.8 * h, 0.7 * w, 0.95 * h, kWeiss);
    b.line(0.05 * w, 0.5 * h, 0.95 * w, 0.5 * h, kWeiss);
}

void AufstellungFenster::taktikWaehlen() {
    const QStringList taktiken = taktiken_alle_lesen();
    QString name = taktikenListe->text();
    if (name.isEmpty() && !taktiken.isEmpty()) name = taktiken.first();
    // Unlike in Load, a PwkFehler is not caught here. It leaves the method before boxenStellen
    // runs, so the boxes stay as they were.
    boxenStellen(taktik_lesen(name));
}

void AufstellungFenster::ereignisseErfassen() {
    Hide();
    oeffnen<SpielErfassungFenster>();
}

void AufstellungFenster::aufstellung_ausblenden() { Hide(); }

// Hidden boxes are read too, and a box without a choice returns the placeholder text set in Load.
std::array<QString, kAufstellungGroesse> AufstellungFenster::aufstellung() const {
    std::array<QString, kAufstellungGroesse> namen;
    for (int i = 0; i < kAufstellungGroesse; ++i) namen[static_cast<std::size_t>(i)] = spielerAuswahlen(i)->text();
    return namen;
}

QString AufstellungFenster::taktik() const {
    return taktikenListe->listIndex() >= 0 ? taktikenListe->text() : ungelistet_;
}

void AufstellungFenster::aufstellung_setzen(const std::array<QString, kAufstellungGroesse>& namen, const QString& taktik) {
    for (int i = 0; i < kAufstellungGroesse; ++i) spielerAuswahlen(i)->setText(namen[static_cast<std::size_t>(i)]);
    // Kept for listed names as well; taktik() falls back on it only while the list has no
    // selection.
    ungelistet_ = taktik;
    taktikenListe->setText(taktik);
}

}  // namespace pwk
