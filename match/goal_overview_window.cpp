/*
 * Draws where goals and the passes before them happened, as marks on a pitch. Each choice in the
 * two combos runs tore_anzeigen, which reads the league games again and hands them to
 * toruebersicht_zeichnen; that function paints the background, passes every event to one Ansicht
 * and finally adds the legend from its counts. Positions are stored as shares of the picture's
 * width and height, so they are scaled on drawing. The chosen view's index is also the number of
 * passes drawn per goal.
 */
#include "match/goal_overview_window.h"

#include "core/dateien/fehler.h"
#include "core/dateien/numbers.h"
#include "core/saison/ligaspiele.h"
#include "mainwindow/main_window.h"
#include "match/match_drawings.h"
#include "platform/fehlergrenze.h"
#include "platform/msgbox.h"
#include "platform/picture_drawing.h"

#include <optional>

namespace pwk {

namespace {

const QColor kHellgruen = RGB(210, 255, 210);
const QColor kHellgrau = RGB(210, 210, 210);
constexpr double kMarke = 0.005;  // half-size of a mark, as a share of W and H
constexpr double kZoneLinks = 0.27;
constexpr double kZoneRechts = 1 - kZoneLinks;

// The drawing of one view: marks, joining lines and labels of the events, and the counts.
class Ansicht {
public:
    Ansicht(PictureBox& b, int vorlagen, bool alle, const QString& spieler)
        : b_(b), W_(b.breite()), H_(b.hoehe()), vorlagen_(vorlagen), alle_(alle), spieler_(spieler) {}

    void ereignis(const Spielereignis& e, const QString& gegner) {
        const auto& p = e.punkte;
        const bool t_gesetzt = p[0] > 0 || p[1] > 0;
        // Pair 0 of punkte is the goal and pair i the pass i, so pass 3 reads elements 6 and 7. A
        // pass counts as set only if both values are above 0, while one is enough for the goal.
        const auto pass_gesetzt = [&](int i) { return p[2 * i] > 0 && p[2 * i + 1] > 0; };
        const bool vom_spieler = t_gesetzt && e.angabe[0] == spieler_;
        // Forget the last event's corner, or a line would run from one goal to the next.
        vorige_.reset();
        if (vorlagen_ == 0) {
            const bool zeichnen = alle_ ? p[0] > 0 || (e.art == QStringLiteral("Tor") && p[1] > 0) : vom_spieler;
            if (zeichnen) torpunkt(e, gegner, true);
            return;
        }
        // For a single player, passes show only when the goal point is set and he is the scorer.
        // For all players they show even without a goal point.
        if (!alle_ && !vom_spieler) return;
        // Names are written only for one player in the view with a single pass.
        const bool beschriften = !alle_ && vorlagen_ == 1;
        if (t_gesetzt) torpunkt(e, gegner, beschriften);
        for (int i = 1; i <= vorlagen_; ++i) {
            if (!pass_gesetzt(i)) continue;
            const double x = p[2 * i] * W_, y = p[2 * i + 1] * H_;
            marke(x, y, kBlau);
            const double k = kMarke * W_, kh = kMarke * H_;
            // Joins this mark to the last one drawn for the event. If pass 1 is not set, pass 2 is
            // joined straight to the goal; if there is no goal point either, the first pass drawn
            // gets no line.
            if (vorige_) b_.line(vorige_->x(), vorige_->y(), x - k, y - kh, kSchwarz);
            if (i == 1) {
                vorige_ = QPointF(x + k, y + kh);
                // Takes the stored share, not the scaled x, because the zone limits are shares
                // too.
                zaehlen(p[2]);
                if (beschriften && !e.angabe[2].isEmpty()) beschriftung(x, y, e.angabe[2]);
            } else if (i == 2 && vorlagen_ == 3) {
                vorige_ = QPointF(x - k, y + kh);
            }
        }
    }

    Vorlagenzonen zonen;

private:
    void marke(double x, double y, const QColor& farbe) {
        const double k = kMarke * W_, kh = kMarke * H_;
        // One filled box with its black outline.
        b_.fillStyle = FuellStil::Ausgefuellt;
        b_.fillColor = farbe;
        b_.box(x - k, y - kh, x + k, y + kh, kSchwarz);
        // Back to transparent, since a box drawn later as a mere outline would otherwise be filled
        // with the mark's colour.
        b_.fillStyle = FuellStil::Transparent;
    }
    void beschriftung(double x, double y, const QString& text) {
        tahomatext_an(b_, x + kMarke * W_ + 0.005 * W_, y - kMarke * H_, text, kHellgruen, true, 6);
    }
    // Also leaves the corner from which the first pass is joined, so it has to run before the
    // passes. The label reads like "Adler (57.)".
    void torpunkt(const Spielereignis& e, const QString& gegner, bool beschriften) {
        const double x = e.punkte[0] * W_, y = e.punkte[1] * H_;
        marke(x, y, kRot);
        vorige_ = QPointF(x + kMarke * W_, y + kMarke * H_);
        if (beschriften) beschriftung(x, y, gegner + QStringLiteral(" (") + QString::number(e.minute) + QStringLiteral(".)"));
    }
    void zaehlen(double x) {
        // Counts only in the view with one pass. In the others all zones stay 0, and the caller
        // then leaves out the legend. Both limits belong to the middle: 0.27 and 0.73 count as
        // mitte, 0.26 as links.
        if (vorlagen_ != 1) return;
        if (x < kZoneLinks)
            ++zonen.links;
        else if (x > kZoneRechts)
            ++zonen.rechts;
        else
            ++zonen.mitte;
    }

    PictureBox& b_;
    double W_, H_;
    int vorlagen_;  // 0 for the shot points, else the passes drawn before them
    bool alle_;
    QString spieler_;
    std::optional<QPointF> vorige_;  // the corner the next pass point is joined from
};

// One column of the legend: title box and count box, moved right by dx of W.
void anteil_zeichnen(PictureBox& b, double dx, const QString& titel, int anzahl, int gesamt) {
    const double W = b.breite(), H = b.hoehe();
    const double x = (0.05 + dx) * W;
    b.filledBox(x, 0.85 * H, x + 0.15 * W, 0.87 * H, kHellgruen);
    b.box(x, 0.85 * H, x + 0.15 * W, 0.87 * H, kSchwarz);
    tahomatext_an(b, x + 0.005 * W, 0.85 * H, titel, kSchwarz, true, 6);
    b.filledBox(x, 0.88 * H, x + 0.1 * W, 0.9 * H, kHellgrau);
    b.box(x, 0.88 * H, x + 0.1 * W, 0.9 * H, kSchwarz);
    const QString text = QStringLiteral(" ") + QString::number(anzahl) + QStringLiteral(" (") +
                         formatZahl(static_cast<double>(anzahl) / gesamt, QStringLiteral("0.0%")) + QStringLiteral(")");
    tahomatext_an(b, x + 0.005 * W, 0.88 * H, text, kSchwarz, true, 6);
}

}  // namespace

// Later drawing covers earlier, so pitch, title and zone lines come first, then the marks and last
// the legend.
Vorlagenzonen toruebersicht_zeichnen(PictureBox& b, const QString& ansicht, const QString& spieler,
                                     const std::vector<Spieldatei>& spiele) {
    b.clear();
    const double W = b.breite(), H = b.hoehe();
    const bool alle = spieler == kSpielerPlatzhalter;
    spielfeld_zeichnen(b);
    tahomatext_an(b, 0.055 * W, 0.05 * H, alle ? QStringLiteral("Alle Spieler") : spieler, kHellgruen, true, 14);
    b.drawWidth = 3;
    // Both x values are equal, so each box is a vertical line marking a zone limit. The pen width
    // goes back to 1 afterwards for the marks and boxes.
    b.filledBox(kZoneLinks * W, 0.11 * H, kZoneLinks * W, 0.9 * H, kHellgrau);
    b.filledBox(kZoneRechts * W, 0.11 * H, kZoneRechts * W, 0.9 * H, kHellgrau);
    b.drawWidth = 1;

    static const QStringList kAnsichten = {QStringLiteral("Torpositionen"), QStringLiteral("Vorlagen1"),
                                           QStringLiteral("Vorlagen2"), QStringLiteral("Vorlagen3")};
    // The order of kAnsichten carries meaning: "Vorlagen2" stands at index 2 and so draws two
    // passes. An unknown view gives -1 and ends with the empty pitch and zero counts.
    const int vorlagen = static_cast<int>(kAnsichten.indexOf(ansicht));
    if (vorlagen < 0) return {};
    Ansicht a(b, vorlagen, alle, spieler);
    for (const Spieldatei& s : spiele)
        for (const Spielereignis& e : s.ereignisse) a.ereignis(e, s.gegner);
    const Vorlagenzonen& z = a.zonen;
    if (z.gesamt() > 0) {
        anteil_zeichnen(b, 0, QStringLiteral("Vorlagen über links"), z.links, z.gesamt());
        anteil_zeichnen(b, kZoneLinks, QStringLiteral("Vorlagen durch Mitte"), z.mitte, z.gesamt());
        anteil_zeichnen(b, kZoneRechts, QStringLiteral("Vorlagen über rechts"), z.rechts, z.gesamt());
    }
    return z;
}

TorUebersichtFenster::TorUebersichtFenster() : Form(QString::fromLatin1(kName)) {
    setWindowTitle(QStringLiteral("Torübersicht"));
    auswahlRahmen = new Frame(this);
    auswahlRahmen->setObjectName(QStringLiteral("auswahlRahmen"));
    ansichtBeschriftung = new Label(auswahlRahmen, QStringLiteral("ansichtBeschriftung"), QStringLiteral("Auswahl:"));
    ansichtAuswahl = new ComboBox(auswahlRahmen, QStringLiteral("ansichtAuswahl"));
    spielerBeschriftung = new Label(auswahlRahmen, QStringLiteral("spielerBeschriftung"), QStringLiteral("Spieler:"));
    spielerAuswahl = new ComboBox(auswahlRahmen, QStringLiteral("spielerAuswahl"));
    schliessenKnopf = new CommandButton(QStringLiteral("Formular schließen"), auswahlRahmen);
    schliessenKnopf->setObjectName(QStringLiteral("schliessenKnopf"));
    spielfeldRahmen = new Frame(this);
    spielfeldRahmen->setObjectName(QStringLiteral("spielfeldRahmen"));
    spielfeld = new PictureBox(spielfeldRahmen, QStringLiteral("spielfeld"));
    spielfeld->setBackColor(RGB(0, 192, 0));
    verbinden(ansichtAuswahl, &ComboBox::click, this, [this] { tore_anzeigen(); });
    verbinden(spielerAuswahl, &ComboBox::click, this, [this] { tore_anzeigen(); });
    verbinden(schliessenKnopf, &QPushButton::clicked, this, [this] { Hide(); });
}

void TorUebersichtFenster::Load() {
    const QSizeF f = fenster_mittig_setzen(this, 0.5, 0.8);
    const double W = f.width(), H = f.height();
    setzeLageTwips(auswahlRahmen, 0.02 * W, 0.02 * H, 0.95 * W, 0.1 * H);
    // Widgets inside a frame are placed relative to it, so the shares below refer to the frame's
    // own size and not to the window's.
    const double w1 = 0.95 * W, h1 = 0.1 * H;
    const double kombi = ansichtAuswahl->sizeHint().height() * kTwipsProPixel;
    setzeLageTwips(ansichtBeschriftung, 0.1 * w1, 0.25 * h1, 0.3 * w1, 0.2 * h1);
    setzeLageTwips(ansichtAuswahl, 0.1 * w1, 0.5 * h1, 0.3 * w1, kombi);
    setzeLageTwips(spielerBeschriftung, 0.41 * w1, 0.25 * h1, 0.3 * w1, 0.2 * h1);
    setzeLageTwips(spielerAuswahl, 0.41 * w1, 0.5 * h1, 0.3 * w1, kombi);
    setzeLageTwips(schliessenKnopf, 0.8 * w1, 0.2 * h1, 0.18 * w1, 0.7 * h1);
    setzeLageTwips(spielfeldRahmen, 0.02 * W, 0.12 * H, 0.95 * W, 0.8 * H);
    const double w2 = 0.95 * W, h2 = 0.8 * H;
    spielfeld->setzeLage(0.02 * w2, 0.02 * h2, 0.95 * w2, 0.9 * h2);

    // These texts must match kAnsichten exactly, because the chosen text is looked up there.
    for (const char* a : {"Torpositionen", "Vorlagen1", "Vorlagen2", "Vorlagen3"})
        ansichtAuswahl->addItem(QString::fromLatin1(a));
    spielerAuswahl->addItem(kSpielerPlatzhalter);
    // A missing selection or squad file leaves only "all players", with the reader's message.
    try {
        for (const QString& n : ligaspiel_basis_lesen(false).spieler) spielerAuswahl->addItem(n);
    } catch (const PwkFehler& fehler) {
        msgbox(fehler.meldung(), Knoepfe::Ok, QStringLiteral("Info"));
    }
    spielerAuswahl->setText(kSpielerPlatzhalter);
    ansichtAuswahl->setText(QStringLiteral("Torpositionen"));
}

// Shows the bare pitch only; marks appear when tore_anzeigen runs.
void TorUebersichtFenster::Activate() {
    spielfeld->clear();
    spielfeld_zeichnen(*spielfeld);
}

void TorUebersichtFenster::tore_anzeigen() {
    // A missing selection or squad file, or a damaged game list: the reader's message and
    // nothing drawn. No game list: no games. A listed game that cannot be read adds nothing
    // and is named once after the drawing.
    LigaspielBasis basis;
    try {
        // Read again on every choice, so a changed team or league takes effect without reopening
        // the window. On failure the return comes before the picture is cleared.
        basis = ligaspiel_basis_lesen();
    } catch (const PwkFehler& fehler) {
        msgbox(fehler.meldung(), Knoepfe::Ok, QStringLiteral("Info"));
        return;
    }
    std::vector<Spieldatei> spiele;
    // Each game is copied into spiele, because the drawing runs only after the reading has
    // finished.
    ligaspiele_zaehlen(basis, [&](const QString&, const Spieldatei& s) { spiele.push_back(s); });
    toruebersicht_zeichnen(*spielfeld, ansichtAuswahl->text(), spielerAuswahl->text(), spiele);
    if (!basis.dateifehler.isEmpty()) hauptfenster().dateifehlerZeigen(basis.dateifehler);
}

}  // namespace pwk
