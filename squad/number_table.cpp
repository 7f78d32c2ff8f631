#include "squad/number_table.h"

#include "core/dateien/numbers.h"
#include "core/dateien/store.h"
#include "core/kader/kader.h"
#include "mainwindow/heading_bands.h"
#include "platform/fehlergrenze.h"
#include "platform/msgbox.h"
#include "platform/picture_drawing.h"
#include "squad/squad_common.h"

#include <algorithm>
#include <exception>

namespace pwk {

namespace {

constexpr int kTrikotnummer = 20;
constexpr int kPassnummer = 30;


// Row height: 0.8 h over the players, at least 1 and at most 45 rows.
double zeilenhoehe(double h, int spieler) { return 0.8 * h / std::clamp(spieler, 1, kKaderHoechstzahl); }

}  // namespace

PassnummernFenster::PassnummernFenster() : Form(QString::fromUtf8(kName)) {
    setWindowTitle(QStringLiteral("Passnummern-Verwaltung"));
    tabellenRahmen = new Frame(this);
    tabellenRahmen->setObjectName(QStringLiteral("tabellenRahmen"));
    nummerntabelle = new PictureBox(tabellenRahmen, QStringLiteral("nummerntabelle"));
    passnummerFeld = new TextBox(nummerntabelle, QStringLiteral("passnummerFeld"));
    rueckennummerAuswahl = new ComboBox(nummerntabelle, QStringLiteral("rueckennummerAuswahl"), true);
    aenderungenSpeichernKnopf = new CommandButton(QStringLiteral("Änderungen speichern"), tabellenRahmen);
    aenderungenSpeichernKnopf->setObjectName(QStringLiteral("aenderungenSpeichernKnopf"));
    schliessenKnopf = new CommandButton(QStringLiteral("Formular schließen"), tabellenRahmen);
    schliessenKnopf->setObjectName(QStringLiteral("schliessenKnopf"));
    verbinden(nummerntabelle, &PictureBox::mouseDown, this, [this](int, int, double x, double y) { passnummer_klick(x, y); });
    verbinden(aenderungenSpeichernKnopf, &QPushButton::clicked, this, [this] { aenderungenSpeichern(); });
    verbinden(schliessenKnopf, &QPushButton::clicked, this, [this] { Hide(); });
}

void PassnummernFenster::Load() {
    const QSizeF g = fenster_mittig_setzen(this, 0.55, 0.95);
    const double fw = 0.9 * g.width();
    const double fh = 0.95 * g.height();
    setzeLageTwips(tabellenRahmen, 0.02 * g.width(), 0.01 * g.height(), fw, fh);
    nummerntabelle->setzeLage(0.01 * fw, 0.02 * fh, 0.95 * fw, 0.9 * fh);
    nummerntabelle->setBackColor(palette().color(QPalette::Window));
    setzeLageTwips(aenderungenSpeichernKnopf, 0.5 * fw, 0.93 * fh, 0.2 * fw, 0.05 * fh);
    setzeLageTwips(schliessenKnopf, 0.71 * fw, 0.93 * fh, 0.2 * fw, 0.05 * fh);
    passnummerFeld->setVisible(false);
    rueckennummerAuswahl->setVisible(false);
    rueckennummerAuswahl->clear();
    for (int n = 1; n <= 99; ++n) rueckennummerAuswahl->addItem(QString::number(n));
    boxenSpieler_.reset();
}

void PassnummernFenster::Activate() { passnummern_zeichnen(); }

void PassnummernFenster::passnummern_zeichnen() {
    const Datenbestand& ds = datenbestand();
    const KaderDaten& k = ds.kader_daten;
    PictureBox& b = *nummerntabelle;
    const double w = b.scaleWidth();
    const double h = b.scaleHeight();

    // The band, the rows and the heads are painted over what was there; clearing first keeps
    // the display list from growing with each redraw.
    b.clear();
    b.fontName = QStringLiteral("Tahoma");
    titelbalken_auf_bild(b, BalkenStil::Erster, BalkenOrt::Passnummern, QStringLiteral("Team"),
                         QStringLiteral("Rückennummern/Passnummern"), 0.01);
    const double r = zeilenhoehe(h, k.kader_anzahl);
    // The rows are walked twice: first to measure every text, for the body's one size (so a
    // long name does not stand smaller than its neighbours), then to draw them at it.
    Koerpergroesse koerper;
    bool messen = true;
    const auto eintrag = [&](double links, double oben, double rechts, double unten, const QString& t, const QColor& farbe,
                             Zellenlage lage) {
        if (messen)
            koerper.dazu(rechts - links, unten - oben, t);
        else
            zellentext_an(b, links, oben, rechts, unten, t, farbe, false, lage);
    };
    b.fontSize = 8;
    for (const bool durchgang : {true, false}) {
        messen = durchgang;
        if (!messen) b.fontSize = koerper.groesse(b);
        for (int i = 1; i <= k.kader_anzahl; ++i) {
            const double o = 0.15 * h + (i - 1) * r;
            if (!messen) {
                b.filledBox(0, o, w, o + r, i % 2 == 1 ? RGB(210, 210, 210) : RGB(230, 230, 230));
                kasten_zeichnen(b, 0.01 * w, o + 0.2 * r, 0.09 * w, o + 0.9 * r, kBlau);
            }
            // Each text in its cell of the row: the place in its blue box, the name up to the
            // pass number's column, the numbers in theirs. The rows touch, so the texts that
            // fill a row's height start inside it.
            eintrag((i <= 9 ? 0.02 : 0.01) * w, o + 0.2 * r, 0.09 * w, o + 0.9 * r, druckForm(i), kWeiss, Zellenlage::Mitte);
            const QString name = item_text(k.kader_name[i]);
            eintrag(0.1 * w, o, 0.4 * w, o + r, name, kSchwarz, Zellenlage::AnfangInnen);
            if (const int n = details_platz(ds.details_daten, name)) {
                eintrag(0.42 * w, o, 0.7 * w, o + r, item_text(ds.details_daten.details_wert[kPassnummer][n]), kSchwarz,
                        Zellenlage::AnfangInnen);
                eintrag(0.72 * w, o, w, o + r, item_text(ds.details_daten.details_wert[kTrikotnummer][n]), kSchwarz,
                        Zellenlage::AnfangInnen);
            }
        }
    }
    b.fontSize = 8;
    for (const auto& [links, text] : {std::pair{0.4, QStringLiteral("Passnummer")},
                                      std::pair{0.7, QStringLiteral("Rückennummer")}}) {
        kasten_zeichnen(b, links * w, 0.12 * h, (links + 0.25) * w, 0.14 * h, kBlau);
        zellentext_an(b, (links + 0.01) * w, 0.12 * h, (links + 0.25) * w, 0.14 * h, text, kWeiss, true);
    }
    b.line(0.4 * w, 0.12 * h, 0.4 * w, h, kSchwarz);
    b.line(0.7 * w, 0.12 * h, 0.7 * w, h, kSchwarz);
}

void PassnummernFenster::boxenUebernehmen() {
    if (!boxenSpieler_) return;
    // A box the user left as it was filled keeps the stored item: a shirt number read as a
    // number stays a number. What was typed is stored as text.
    DetailsDaten& d = datenbestand().details_daten;
    if (passnummerFeld->text() != boxenGefuellt_.first)
        details_wert_setzen(d, *boxenSpieler_, kPassnummer, Item::text(passnummerFeld->text()));
    if (rueckennummerAuswahl->text() != boxenGefuellt_.second)
        details_wert_setzen(d, *boxenSpieler_, kTrikotnummer, Item::text(rueckennummerAuswahl->text()));
}

void PassnummernFenster::passnummer_klick(double x, double y) {
    boxenUebernehmen();
    const Datenbestand& ds = datenbestand();
    const KaderDaten& k = ds.kader_daten;
    PictureBox& b = *nummerntabelle;
    b.fontName = QStringLiteral("Tahoma");
    const double w = b.scaleWidth();
    const double h = b.scaleHeight();
    const double r = zeilenhoehe(h, k.kader_anzahl);
    for (int i = 1; i <= k.kader_anzahl; ++i) {
        const double o = 0.15 * h + (i - 1) * r;
        if (x < 0 || x > w || y < o || y > o + r) continue;
        zeile_ = i;
        const QString name = item_text(k.kader_name[i]);
        const int n = details_platz(ds.details_daten, name);
        passnummerFeld->setText(n ? item_text(ds.details_daten.details_wert[kPassnummer][n]) : QString());
        rueckennummerAuswahl->setText(n ? item_text(ds.details_daten.details_wert[kTrikotnummer][n]) : QString());
        boxenGefuellt_ = {passnummerFeld->text(), rueckennummerAuswahl->text()};
        setzeLageTwips(passnummerFeld, 0.4 * w, o, 0.25 * w, r);
        setzeLageTwips(rueckennummerAuswahl, 0.7 * w, o, 0.25 * w,
                       rueckennummerAuswahl->sizeHint().height() * kTwipsProPixel);
        passnummerFeld->setVisible(true);
        rueckennummerAuswahl->setVisible(true);
        boxenSpieler_ = name;
    }
    passnummern_zeichnen();
}

void PassnummernFenster::aenderungenSpeichern() {
    // What the boxes hold is taken in first, so a number typed after the last click is saved.
    boxenUebernehmen();
    if (spielerdetails_speichern())
        msgbox(QStringLiteral("Daten wurden gespeichert."), Knoepfe::Ok, QStringLiteral("Info"));
    Hide();
}

}  // namespace pwk
