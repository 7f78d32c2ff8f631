#include "match/team_statistics_window.h"

#include "core/dateien/fehler.h"
#include "core/dateien/gemeinsame_dateien.h"
#include "core/dateien/numbers.h"
#include "core/dateien/paths.h"
#include "core/saison/ligaspiele.h"
#include "mainwindow/druck_schluessel.h"
#include "mainwindow/heading_bands.h"
#include "platform/fehlergrenze.h"
#include "platform/msgbox.h"
#include "platform/picture_drawing.h"

#include <QFile>
#include <QFont>

#include <algorithm>
#include <optional>

namespace pwk {

namespace {
QColor grau(int g) { return RGB(g, g, g); }
const QString kStreifen = QStringLiteral("Mannschaft-Statistik");
}  // namespace

MannschaftsstatistikFenster::MannschaftsstatistikFenster() : Form(QString::fromLatin1(kName)) {
    setWindowTitle(QStringLiteral("Mannschaftsstatistik"));
    diagramm = new PictureBox(this, QStringLiteral("diagramm"));
    kategorieBeschriftung = new Label(this, QStringLiteral("kategorieBeschriftung"));
    kategorienListe = new ListBox(this, QStringLiteral("kategorienListe"));
    schliessenKnopf = new CommandButton(QStringLiteral("Formular schließen"), this);
    schliessenKnopf->setObjectName(QStringLiteral("schliessenKnopf"));
    verbinden(schliessenKnopf, &QPushButton::clicked, this, [this] { Hide(); });
    verbinden(kategorienListe, &ListBox::click, this, [this] { kategorieZeichnen(); });
}

void MannschaftsstatistikFenster::Load() {
    // 0.4 of the main window's width, but at least the 512 pixels in which the heading
    // bands' lettering and the prompt fit.
    const double breite = std::max(0.4, 512 * 15.0 / std::max(1.0, hauptfenster_groesse_twips().width()));
    const QSizeF f = fenster_mittig_setzen(this, breite, 0.95);
    const double W = f.width();
    const double H = f.height();
    diagramm->setzeLage(0.01 * W, 0.01 * H, 0.95 * W, 0.84 * H);
    setzeLageTwips(kategorieBeschriftung, 0.1 * W, 0.85 * H, 0.2 * W, 0.02 * H);
    setzeLageTwips(kategorienListe, 0.1 * W, 0.87 * H, 0.65 * W, 0.07 * H);
    setzeLageTwips(schliessenKnopf, 0.78 * W, 0.89 * H, 0.15 * W, 0.04 * H);
    kategorieBeschriftung->setText(QStringLiteral("Auswahl:"));
    QFont schrift(QStringLiteral("Tahoma"));
    schrift.setBold(true);
    kategorieBeschriftung->setFont(schrift);
    for (const QString& k : mannschaftsstatistik_kategorien()) kategorienListe->addItem(k);
}

void MannschaftsstatistikFenster::Activate() {
    dateien::druck_schluessel_schreiben(druck::Mannschaftsstatistik);
    kategorienListe->setVisible(true);
    kategorieBeschriftung->setVisible(true);
    diagramm->clear();
    titelbalken_zeichnen(BalkenOrt::Mannschaftsstatistik, kStreifen, QStringLiteral("alle Kategorien"), 0.075);
    titelbalken_zeichnen(BalkenOrt::Mannschaftsstatistik, QStringLiteral("Auswahl"),
                         QStringLiteral("Bitte unten aus der Liste wählen..."), 0.4);
    // A missing game list counts no game; a missing selection file or a damaged list shows
    // the notice and the reader's message.
    int spiele = 0;
    std::optional<QString> fehler;
    try {
        const QString liga = dateien::aktuelle_liga_lesen();
        if (QFile::exists(pfad(QStringLiteral("\\liga\\spiele\\allespiele_"), liga)))
            spiele = static_cast<int>(ligaspiel_schluessel(liga).size());
    } catch (const PwkFehler& f) {
        fehler = f.meldung();
    }
    if (spiele < 1) {
        kategorieBeschriftung->setVisible(false);
        kategorienListe->setVisible(false);
        diagramm->clear();
        titelbalken_zeichnen(BalkenOrt::Mannschaftsstatistik, kStreifen, QStringLiteral("alle Kategorien"), 0.075);
        titelbalken2_zeichnen(BalkenOrt::Mannschaftsstatistik, QStringLiteral("Info"),
                              QStringLiteral("[KEINE DATEN VORHANDEN]"), 0.4);
    }
    if (fehler) msgbox(*fehler, Knoepfe::Ok, QStringLiteral("Info"));
}

void MannschaftsstatistikFenster::kategorieZeichnen() {
    diagramm->fontName = QStringLiteral("Tahoma");
    const QString kategorie = kategorienListe->text();
    // A selection file that cannot be read is told. From the squad file on the click is
    // quiet: a squad file that cannot be read leaves the chart as it was, and a game or
    // attendance file that cannot be read adds nothing (the main window names those).
    try {
        dateien::aktuelle_liga_lesen();
        dateien::aktuelle_mannschaft_lesen();
        dateien::aktueller_kader_lesen();
    } catch (const PwkFehler& f) {
        msgbox(f.meldung(), Knoepfe::Ok, QStringLiteral("Info"));
        return;
    }
    Mannschaftsstatistik m;
    try {
        m = mannschaftsstatistik_berechnen(kategorie, {.nulldatum_alter_null = true, .heute = std::nullopt});
    } catch (const PwkFehler&) {
        return;
    }
    if (m.stand == StatistikStand::Zeilen) mannschaftsstatistik_diagramm(*diagramm, kategorie, m);
}

void mannschaftsstatistik_diagramm(PictureBox& b, const QString& kategorie, const Mannschaftsstatistik& m) {
    b.clear();
    const double W = b.breite();
    const double H = b.hoehe();
    titelbalken_zeichnen(BalkenOrt::Mannschaftsstatistik, kStreifen, kategorie, 0.02);
    kasten_zeichnen(b, 0, 0.10 * H, 1.1 * W, 0.13 * H, grau(160));
    b.fontName = QStringLiteral("Tahoma");
    b.fontBold = true;
    text_an(b, 0.08 * W, 0.10 * H, QStringLiteral("Spielername"));
    b.fontBold = false;
    const int zeilen = static_cast<int>(m.zeilen.size());
    if (zeilen == 0) return;
    const double h = 0.85 * H / zeilen;
    const double u = m.groesster > 0 ? 0.95 * 0.49 * W / m.groesster : 0.49 * W;
    for (int r = 1; r <= zeilen; ++r) {
        const Kategoriewert& z = m.zeilen[static_cast<std::size_t>(r - 1)];
        const double t = 0.13 * H + (r - 1) * h;
        const double unten = 0.13 * H + r * h;
        kasten_zeichnen(b, 0, t, W, unten, r % 2 == 1 ? grau(200) : grau(210), r % 2 == 1 ? grau(200) : grau(210));
        b.fontBold = false;
        // Rank, name and value each in its cell of the row by the cell rule, so a long name
        // ends before the bar and no letter reaches out of its row.
        zeilentext_an(b, 0.02 * W, t, 0.08 * W, unten, druckForm(r), kSchwarz, false);
        zeilentext_an(b, 0.08 * W, t, 0.40 * W, unten, z.name, kSchwarz, false);
        kasten_zeichnen(b, 0.41 * W, t + 0.005 * H, 0.90 * W, unten - 0.005 * H, grau(50), grau(90));
        kasten_zeichnen(b, 0.412 * W, t + 0.004 * H, 0.412 * W + z.wert * u, unten - 0.004 * H, kBlau, kBlau);
        if (z.hat_wert)
            zeilentext_an(b, 0.91 * W, t, W, unten, druckForm(rundeGerade(z.wert, 2)), kSchwarz, false);
    }
    b.box(0, 0.13 * H, 1.3 * W, 0.98 * H, kSchwarz);
}

}  // namespace pwk
