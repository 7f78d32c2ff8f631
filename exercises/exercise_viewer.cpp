#include "exercises/exercise_viewer.h"

#include "core/dateien/einstellungen.h"
#include "core/dateien/fehler.h"
#include "core/dateien/numbers.h"
#include "core/training/uebung.h"
#include "core/training/uebungskatalog.h"
#include "exercises/exercise_manager.h"
#include "exercises/uebung_zeichnen.h"
#include "platform/fehlergrenze.h"
#include "platform/fonts.h"
#include "platform/msgbox.h"
#include "platform/picture_drawing.h"
#include "exercises/uebungsliste.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

namespace pwk {

namespace {

const QString kZiel = QStringLiteral("Uebungen anzeigen");
const QString kInfo = QStringLiteral("Info");

void schrift(QWidget* w, double groesse, bool fett) { w->setFont(zeichenSchrift(QStringLiteral("Tahoma"), groesse, fett)); }

}  // namespace

void uebungsdetails_zeichnen(PictureBox& b, const QString& hauptkategorie, const std::array<QString, 5>& kategorien,
                             const std::array<int, 3>& bewertungen) {
    const double w = b.breite();
    const double h = b.hoehe();
    b.clear();
    kasten_zeichnen(b, 0, 0.05 * h, w, 0.2 * h, kBlau);
    tahomatext_an(b, 0.02 * w, 0.05 * h, hauptkategorie, kWeiss, true, 14);
    tahomatext_an(b, 0.05 * w, 0.25 * h, QStringLiteral("Kategorien"), kSchwarz, true, 8);
    // The categories and the ratings' figures stand in one column: each inside its box, all
    // at one size, set once every box is drawn. A category's box takes its row's whole
    // height, the next box's frame parting them, so that in the small window of a 1024x768
    // screen it is still as high as the smallest text it holds.
    Koerpertexte spalte;
    constexpr double kZeile = 0.08;
    for (int i = 1; i <= 5; ++i) {
        const QString& k = kategorien[static_cast<std::size_t>(i - 1)];
        if (k.isEmpty() || k == kOhneKategorie) continue;
        const double y = 0.25 * h + (i - 1) * kZeile * h;
        kasten_zeichnen(b, 0.3 * w, y, 0.8 * w, y + kZeile * h, RGB(80, 80, 80));
        spalte.dazu(0.32 * w, y, 0.8 * w, y + kZeile * h, k, kWeiss, true);
    }
    const char* namen[] = {"Intensität", "Umfang", "Motivation"};
    const QColor farben[] = {RGB(255, 255, 0), RGB(0, 255, 0), RGB(255, 0, 0)};
    for (int i = 1; i <= 3; ++i) {
        const double y = 0.65 * h + (i - 1) * 0.1 * h;
        const int r = std::clamp(bewertungen[static_cast<std::size_t>(i - 1)], 0, 10);
        tahomatext_an(b, 0.05 * w, y, QString::fromUtf8(namen[i - 1]), kSchwarz, true, 8);
        kasten_zeichnen(b, 0.3 * w, y, 0.9 * w, y + 0.085 * h, kWeiss);
        if (r > 0) kasten_zeichnen(b, 0.3 * w, y, 0.3 * w + 0.06 * w * r, y + 0.085 * h, farben[i - 1]);
        // Black, which reads on the yellow, green and red bars and on the white frame alike.
        spalte.dazu(0.32 * w, y, 0.9 * w, y + 0.085 * h, strForm(r) + QStringLiteral(" von 10"), kSchwarz, true);
    }
    b.fontSize = 8;
    spalte.setzen(b);
}

UebungenAnzeigenFenster::UebungenAnzeigenFenster() : Form(kName) {
    setWindowTitle(QStringLiteral("Übungen anzeigen"));
    titelBand = new Label(this, QStringLiteral("titelBand"));
    darstellungBeschriftung = new Label(this, QStringLiteral("darstellungBeschriftung"));
    uebungsBild = new PictureBox(this, QStringLiteral("uebungsBild"));
    detailsBeschriftung = new Label(this, QStringLiteral("detailsBeschriftung"));
    detailsBild = new PictureBox(this, QStringLiteral("detailsBild"));
    beschreibungBeschriftung = new Label(this, QStringLiteral("beschreibungBeschriftung"));
    beschreibungFeld = new TextBox(this, QStringLiteral("beschreibungFeld"), true);
    webadresseBeschriftung = new Label(this, QStringLiteral("webadresseBeschriftung"));
    auswahlBeschriftung = new Label(this, QStringLiteral("auswahlBeschriftung"));
    uebungAuswahl = new ComboBox(this, QStringLiteral("uebungAuswahl"));
    uebungAuswahl->setText(QString());  // empty until the list is filled
    beschreibungFeld->setText(QStringLiteral("Beschreibung der Übung"));
    verbinden(uebungAuswahl, &ComboBox::click, this, [this] { uebungZeigen(); });
}

void UebungenAnzeigenFenster::Load() {
    // Six tenths of the screen, centred on it.
    const QRect schirm = QGuiApplication::primaryScreen()->availableGeometry();
    resize(static_cast<int>(0.6 * schirm.width()), static_cast<int>(0.6 * schirm.height()));
    move(schirm.center() - rect().center());
    const double W = width() * kTwipsProPixel;
    const double H = height() * kTwipsProPixel;

    titelBand->setText(QStringLiteral(" PWK Pitchwerk"));
    titelBand->setFrameStyle(QFrame::Box | QFrame::Plain);
    titelBand->setAutoFillBackground(true);
    QPalette band = titelBand->palette();
    band.setColor(QPalette::Window, kBlau);
    band.setColor(QPalette::WindowText, kWeiss);
    titelBand->setPalette(band);
    darstellungBeschriftung->setText(QStringLiteral("Schematische Darstellung"));
    detailsBeschriftung->setText(QStringLiteral("Details-Übung"));
    beschreibungBeschriftung->setText(QStringLiteral("Übung-Beschreibung"));
    webadresseBeschriftung->setText(einstellungen().produktWebadresse());
    QPalette grau = webadresseBeschriftung->palette();
    grau.setColor(QPalette::WindowText, RGB(80, 80, 80));
    webadresseBeschriftung->setPalette(grau);
    auswahlBeschriftung->setText(QStringLiteral("Auswahl-Übung"));

    setzeLageTwips(titelBand, 0.05 * W, 0.01 * H, 0.88 * W, 0.04 * H);
    schrift(titelBand, 10, true);
    setzeLageTwips(darstellungBeschriftung, 0.05 * W, 0.06 * H, 0.3 * W, 0.04 * H);
    uebungsBild->setzeLage(0.05 * W, 0.1 * H, 0.45 * W, 0.65 * H);
    setzeLageTwips(detailsBeschriftung, 0.51 * W, 0.06 * H, 0.3 * W, 0.04 * H);
    detailsBild->setzeLage(0.51 * W, 0.1 * H, 0.4 * W, 0.35 * H);
    setzeLageTwips(beschreibungBeschriftung, 0.51 * W, 0.46 * H, 0.3 * W, 0.04 * H);
    setzeLageTwips(beschreibungFeld, 0.51 * W, 0.5 * H, 0.4 * W, 0.25 * H);
    schrift(beschreibungFeld, 8, false);
    setzeLageTwips(webadresseBeschriftung, 0.05 * W, 0.75 * H, 0.9 * W, 0.05 * H);
    setzeLageTwips(auswahlBeschriftung, 0.05 * W, 0.81 * H, 0.3 * W, 0.04 * H);
    schrift(auswahlBeschriftung, 8, false);
    setzeLageTwips(uebungAuswahl, 0.05 * W, 0.85 * H, 0.3 * W, lageTwips(uebungAuswahl).height());
    for (Label* l : {darstellungBeschriftung, detailsBeschriftung, beschreibungBeschriftung, webadresseBeschriftung})
        schrift(l, 8, true);
    const QColor hinten = palette().color(QPalette::Window);
    uebungsBild->setBackColor(hinten);
    detailsBild->setBackColor(hinten);

    // The list opens on its first exercise, drawn as a pick of it draws it, so that the name
    // in the box and the pictures always agree; a first exercise without its file is
    // reported and none is chosen.
    const QStringList namen = uebungsnamen_sortiert();
    uebungen_eintragen(*uebungAuswahl, namen);
    if (namen.isEmpty()) return;
    // The look for the name finds a folder or a pipe as well: those are chosen, and showing
    // them names what is wrong with them.
    if (!namen.front().isEmpty() && !uebung_name_belegt(namen.front())) {
        uebungAuswahl->setListIndex(-1);
        uebungAuswahl->setText(QString());
        msgbox(QStringLiteral("Datei nicht gefunden."), Knoepfe::Ok, kInfo);
        return;
    }
    uebungAuswahl->setText(namen.front());
    uebungZeigen();
}

void UebungenAnzeigenFenster::uebungZeigen() {
    if (!katalog_belegt()) return;
    const QString name = uebungAuswahl->text();
    const std::optional<Uebung> gelesen = uebung_zum_zeigen(name);
    if (!gelesen) return;
    const Uebung& u = *gelesen;
    beschreibungFeld->setText(u.beschreibung.toText());
    uebung_darstellen(kZiel, u, 1);
    std::array<QString, 5> kategorien;
    for (int i = 0; i < 5; ++i) kategorien[static_cast<std::size_t>(i)] = u.kategorie(i);
    uebungsdetails_zeichnen(*detailsBild, hauptkategorie(name), kategorien,
                            {u.bewertung(0), u.bewertung(1), u.bewertung(2)});
}

}  // namespace pwk
