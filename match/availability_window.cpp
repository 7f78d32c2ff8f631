/*
 * Shows the squad as a list of rows in which a click marks a player as unavailable for the match.
 * Loading resets the stored marks and lays out the controls, and each activation draws the list
 * afresh. A click flips one mark, stores it and redraws. The window keeps no copy of the marks, so
 * they must be stored before a redraw.
 */
#include "match/availability_window.h"

#include "core/dateien/fehler.h"
#include "core/dateien/gemeinsame_dateien.h"
#include "core/kader/kader.h"
#include "core/saison/verfuegbarkeit.h"
#include "match/matchplan_window.h"
#include "platform/akzentraum.h"
#include "platform/fehlergrenze.h"
#include "platform/picture_drawing.h"

#include <optional>

namespace pwk {

namespace {

// A missing value leaves the label bare, while a real zero is shown as 0.
QString zahl(const std::optional<int>& w) { return w ? QString::number(*w) : QString(); }

}  // namespace

VerfuegbarkeitFenster::VerfuegbarkeitFenster() : Form(QString::fromLatin1(kName)) {
    setWindowTitle(QStringLiteral("Verfügbarkeit"));
    kaderBeschriftung = new Label(
        this, QStringLiteral("kaderBeschriftung"),
        QStringLiteral("Spielerkader: (Klicken Sie auf einen Spieler (rot = nicht verfügbar für dieses Spiel))"));
    spielerliste = new PictureBox(this, QStringLiteral("spielerliste"));
    schliessenKnopf = new CommandButton(QStringLiteral("Schließen"), this);
    schliessenKnopf->setObjectName(QStringLiteral("schliessenKnopf"));
    // Only the height of the click counts, since a row spans the full width.
    verbinden(spielerliste, &PictureBox::mouseDown, this,
              [this](int, int, double, double y) { verfuegbarkeitUmschalten(y); });
    verbinden(schliessenKnopf, &QPushButton::clicked, this, [this] { Hide(); });
}

void VerfuegbarkeitFenster::Load() {
    // Closing only hides the window, so marks survive until it is loaded anew.
    verfuegbarkeit_zuruecksetzen();
    // Half the match plan window's width and 0.85 of its height.
    const QSizeF haupt = hauptfenster_groesse_twips();
    QSizeF plan = haupt;
    if (Forms::isLoaded<MatchplanFenster>()) plan = lageTwips(&Forms::of<MatchplanFenster>()).size();
    // The shares refer to the main window. With a plan 12000 wide and a main window 20000 wide,
    // the width share is 0.5 * 12000 / 20000 = 0.3.
    const QSizeF g = fenster_mittig_setzen(this, 0.5 * plan.width() / haupt.width(), 0.85 * plan.height() / haupt.height());
    const double wf = g.width(), hf = g.height();
    beschriftung_ueber_setzen(kaderBeschriftung, 0.05 * wf, 0.05 * hf, 0.9 * wf, 0.05 * hf, 0.08 * hf);
    // Ends at 0.85 of the height, just above the button at 0.86.
    spielerliste->setzeLage(0.05 * wf, 0.08 * hf, 0.9 * wf, 0.77 * hf);
    setzeLageTwips(schliessenKnopf, 0.7 * wf, 0.86 * hf, 0.2 * wf, 0.05 * hf);
}

void VerfuegbarkeitFenster::Activate() { liste_zeichnen(); }

void VerfuegbarkeitFenster::liste_zeichnen() {
    // Marks and names count from 0, rows and squad entries from 1, hence the i - 1 below.
    const Verfuegbarkeit flags = verfuegbarkeit_lesen();
    PictureBox& b = *spielerliste;
    // The 25 bands cover the whole picture; clearing first keeps the display list from
    // growing with each redraw.
    b.clear();
    b.fontName = QStringLiteral("Tahoma");
    QStringList namen;
    QString liga, td;
    try {
        liga = dateien::aktuelle_liga_lesen();
        const KaderDaten k = kader_lesen(dateien::aktueller_kader_lesen());
        for (int i = 1; i <= kVerfuegbarkeitZeilen; ++i) namen.append(i <= k.kader_anzahl ? item_text(k.kader_name[i]) : QString());
        // Read last, so that a failure here still leaves the names and the league in place.
        td = dateien::wert_lesen(dateien::trainingsdatei);
    } catch (const PwkFehler&) {
        // A squad that cannot be read lists nobody; the bands and marks stay.
    }
    while (namen.size() < kVerfuegbarkeitZeilen) namen.append(QString());
    const std::vector<Verfuegbarkeitswerte> werte = verfuegbarkeit_werte(namen, liga, td);

    const double W = b.scaleWidth();
    const double H = b.scaleHeight();
    const double h = H / kVerfuegbarkeitZeilen;
    for (int i = 1; i <= kVerfuegbarkeitZeilen; ++i) {
        // Red for a mark wins over the alternating greys.
        const QColor farbe = flags[static_cast<std::size_t>(i - 1)] > 0 ? RGB(255, 0, 0)
                             : i % 2 == 1                             ? RGB(210, 210, 210)
                                                                      : RGB(230, 230, 230);
        kasten_zeichnen(b, 0, (i - 1) * h, W, i * h, farbe);
        const QString& name = namen[i - 1];
        // Rows without a player keep their band and its mark colour.
        if (name.isEmpty()) continue;
        // Covers the lower three quarters of the row: with h = 400, row 3 spans 800 to 1200 and
        // the box starts at 900.
        kasten_zeichnen(b, 0.01 * W, (i - 0.75) * h, 0.08 * W, i * h, kBlau, kWeiss);
        const double y = (i - 0.75) * h + 0.001 * H;
        const Verfuegbarkeitswerte& w = werte[static_cast<std::size_t>(i - 1)];
        farbtext_an(b, 0.02 * W, y, QString::number(i), kWeiss, false);
        const std::pair<double, QString> texte[] = {{0.1, name},
                                                    {0.4, QStringLiteral("SP: ") + zahl(w.spiele)},
                                                    {0.5, QStringLiteral("EW: ") + zahl(w.eingewechselt)},
                                                    {0.6, QStringLiteral("AW: ") + zahl(w.ausgewechselt)},
                                                    {0.68, QStringLiteral("TO: ") + zahl(w.tore)},
                                                    {0.76, QStringLiteral("TB: ") + zahl(w.training)},
                                                    {0.84, QStringLiteral("TB2(-4): ") + zahl(w.training_letzte_vier)}};
        for (const auto& [x, t] : texte) farbtext_an(b, x * W, y, t, kSchwarz, false);
    }
}

void VerfuegbarkeitFenster::verfuegbarkeitUmschalten(double y) {
    const double h = spielerliste->scaleHeight() / kVerfuegbarkeitZeilen;
    Verfuegbarkeit flags = verfuegbarkeit_lesen();
    for (int i = 1; i <= kVerfuegbarkeitZeilen; ++i) {
        // Both limits are exclusive: with h = 400, y = 900 flips row 3, while y = 800 lies on the
        // border and flips none.
        if ((i - 1) * h < y && y < i * h) {
            int& f = flags[static_cast<std::size_t>(i - 1)];
            f = f == 0 ? 1 : 0;
        }
    }
    // Must come before the redraw, which reads the marks back from storage.
    verfuegbarkeit_schreiben(flags);
    liste_zeichnen();
}

}  // namespace pwk
