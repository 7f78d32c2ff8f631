/*
 * Builds the window in which an exercise is drawn and described, and turns its input into a saved
 * exercise. Clicks on the pitch become elements: a point element is stored at the click, a path
 * after two clicks and a press of wegSpeichern. The element list and the pitch type are not held
 * in the window but read and written through the arbeitselemente and spielfeldart functions, so
 * drawing, deleting and saving start from that stored state. Elements hold fractions of the
 * pitch's width and height, which keeps them independent of the window's size. The sliders,
 * categories and description are read from their controls when uebungSpeichern runs.
 */
#include "exercises/exercise_editor.h"

#include "core/dateien/numbers.h"
#include "core/training/uebung.h"
#include "exercises/fenster_hilfe.h"
#include "exercises/uebung_zeichnen.h"
#include "platform/akzentraum.h"
#include "platform/fehlergrenze.h"
#include "platform/fonts.h"
#include "platform/msgbox.h"

#include <QFontMetricsF>
#include <algorithm>
#include <QLineEdit>

namespace pwk {

namespace {

// The target name handed to uebung_zeichnen and uebung_darstellen, which get this name and not the
// picture box itself.
const QString kZiel = QStringLiteral("Uebungenerstellen");
const QString kTitel = QStringLiteral("Info");
const QString kHinweis = QStringLiteral(" Koordinaten (Start/Ende) rechte Maustaste = 0; Speichern Weg speichern");
const QString kVorbereitung = QStringLiteral("Vorbereitung");
const QString kFarbeRot = QStringLiteral("Rot");

// These words are compared with the text chosen in elementArtListe, which Load fills from
// element_arten(), so they must match its entries letter for letter. A kind missing here is not
// handled as a path: it gets one click instead of two.
bool istWeg(const QString& art) {
    return art == u"Passweg" || art == u"Laufweg" || art == u"Sprint" || art == u"Dribbling";
}

// The check against element_arten() also turns away a text that is no kind, such as an empty one,
// so a click without a chosen kind places nothing.
bool istPunkt(const QString& art) { return !istWeg(art) && element_arten().contains(art); }

// "Passweg" has no test of its own and gets the solid line as the fallback. Activate lists the
// same styles again for the legend, so a change here has to be made there too.
LinienStil wegStil(const QString& art) {
    if (art == u"Laufweg") return LinienStil::Strich;
    if (art == u"Sprint") return LinienStil::Punkt;
    if (art == u"Dribbling") return LinienStil::StrichPunkt;
    return LinienStil::Durchgezogen;
}

// The colours of the editor's own player box, which differ from the renderer's in green.
QColor eigeneKastenfarbe(const QString& farbe) {
    if (farbe == u"Rot") return RGB(255, 0, 0);
    if (farbe == u"Grün") return RGB(0, 160, 0);
    if (farbe == u"Blau") return RGB(0, 0, 255);
    if (farbe == u"Gelb") return RGB(255, 255, 0);
    if (farbe == u"Orange") return RGB(255, 128, 0);
    // Any other colour name, an empty one included, gives black.
    return kSchwarz;
}

// Up to 15 significant digits and no trailing zeros, so 2400.5 becomes "2400.5". The coordinate
// fields are the only place a path's points are kept between clicks, so digits cut here would be
// lost to the drawing.
QString zahlText(double v) { return QString::number(v, 'g', 15); }

// Ratings run from 0 to 10 and start at 5, the value allesZuruecksetzen goes back to.
void sliderEinrichten(Slider* s) {
    s->setMin(0);
    s->setMax(10);
    s->setSingleStep(1);
    s->setPageStep(5);
    s->setTickInterval(1);
    s->setTickPosition(QSlider::TicksBelow);
    s->setValue(5);
}

// The caption over the pitch on one line where it can: bold Tahoma from 8 down to 6 pt, the
// largest size at which the text fits the width in pixels; at 6 pt it wraps.
void hinweisEinpassen(Label* l, int breite) {
    // The pixels the text cannot use: frame and margin on both sides, and 4 to spare. The frame
    // style therefore has to be set before this runs, as Load does.
    const int rand = 2 * l->frameWidth() + 2 * l->margin() + 4;
    double g = 8;
    // Tries 8, 7.5, 7 and 6.5 pt and stops at the first that fits. If none does, the loop ends
    // with g at 6, which is used without a test.
    for (; g > 6; g -= 0.5)
        if (QFontMetricsF(zeichenSchrift(QStringLiteral("Tahoma"), g, true)).horizontalAdvance(l->text()) + rand <= breite) break;
    l->setFont(zeichenSchrift(QStringLiteral("Tahoma"), g, true));
}

}  // namespace


// Creates the controls and connects the buttons and the pitch; places, sizes and list contents
// follow in Load. A control's parent decides what its position is measured from: a frame's corner,
// or the window's for those created on the window itself.
UebungErstellenFenster::UebungErstellenFenster() : Form(QString::fromLatin1(kName)) {
    setWindowTitle(QStringLiteral("Übung erstellen"));
    setFont(zeichenSchrift(QStringLiteral("Tahoma"), 8));

    zeichenRahmen = neuer_rahmen(this, "zeichenRahmen");
    beschreibungRahmen = neuer_rahmen(this, "beschreibungRahmen");
    einordnungRahmen = neuer_rahmen(this, "einordnungRahmen");
    auswahlBeschriftung = new Label(zeichenRahmen, QStringLiteral("auswahlBeschriftung"), QStringLiteral("Auswahl"));
    farbeBeschriftung = new Label(zeichenRahmen, QStringLiteral("farbeBeschriftung"), QStringLiteral("Farbe"));
    farbeListe = new ListBox(zeichenRahmen, QStringLiteral("farbeListe"));
    ganzesSpielfeldKnopf = neuer_knopf(zeichenRahmen, "ganzesSpielfeldKnopf", QStringLiteral("ganzes Spielfeld"));
    halbesSpielfeldKnopf = neuer_knopf(zeichenRahmen, "halbesSpielfeldKnopf", QStringLiteral("halbes Spielfeld"));
    eckeKnopf = neuer_knopf(zeichenRahmen, "eckeKnopf", QStringLiteral("Ecke"));
    halleKnopf = neuer_knopf(zeichenRahmen, "halleKnopf", QStringLiteral("Halle"));
    textBeschriftung = new Label(zeichenRahmen, QStringLiteral("textBeschriftung"), QStringLiteral("Text:"));
    letztesElementLoeschenKnopf =
        neuer_knopf(zeichenRahmen, "letztesElementLoeschenKnopf", QStringLiteral("letztes Element löschen"));
    wegHinweis = new Label(zeichenRahmen, QStringLiteral("wegHinweis"));
    zeichenfeld = new PictureBox(zeichenRahmen, QStringLiteral("zeichenfeld"));

    beschreibungBeschriftung = new Label(beschreibungRahmen, QStringLiteral("beschreibungBeschriftung"),
                                         QStringLiteral("Beschreibung/Kategorisierung"));
    beschreibungFeld = new TextBox(beschreibungRahmen, QStringLiteral("beschreibungFeld"), true);
    intensitaetBeschriftung =
        new Label(beschreibungRahmen, QStringLiteral("intensitaetBeschriftung"), QStringLiteral("Intensität"));
    umfangBeschriftung = new Label(beschreibungRahmen, QStringLiteral("umfangBeschriftung"), QStringLiteral("Umfang"));
    spassFaktorBeschriftung =
        new Label(beschreibungRahmen, QStringLiteral("spassFaktorBeschriftung"), QStringLiteral("Spaß-Faktor"));
    intensitaetRegler = new Slider(beschreibungRahmen, QStringLiteral("intensitaetRegler"));
    umfangRegler = new Slider(beschreibungRahmen, QStringLiteral("umfangRegler"));
    spassFaktorRegler = new Slider(beschreibungRahmen, QStringLiteral("spassFaktorRegler"));
    allesZuruecksetzenKnopf =
        neuer_knopf(beschreibungRahmen, "allesZuruecksetzenKnopf", QStringLiteral("Alles zurücksetzen"));

    einordnungBeschriftung =
        new Label(einordnungRahmen, QStringLiteral("einordnungBeschriftung"), QStringLiteral("Einordnung:"));
    hauptkategorieListe = new ListBox(einordnungRahmen, QStringLiteral("hauptkategorieListe"));
    dateizusatzBeschriftung = new Label(einordnungRahmen, QStringLiteral("dateizusatzBeschriftung"),
                                        QStringLiteral("Dateizusatz: (zufällig)"));
    dateizusatzFeld = new TextBox(einordnungRahmen, QStringLiteral("dateizusatzFeld"));
    // Locked because the suffix comes from dateizusatz_erzeugen() and becomes part of the
    // exercise's file name in uebungSpeichern.
    dateizusatzFeld->setLocked(true);

    // Controls of the window itself that lie over the frames.
    elementArtListe = new ListBox(this, QStringLiteral("elementArtListe"));
    linienLegende = new PictureBox(this, QStringLiteral("linienLegende"));
    wegSpeichernKnopf = neuer_knopf(this, "wegSpeichernKnopf", QStringLiteral("\"Weg\" speichern"));
    elementTextFeld = new TextBox(this, QStringLiteral("elementTextFeld"));
    for (int k = 0; k < 4; ++k)
        koordinatenFelder.add(new TextBox(this, QStringLiteral("koordinatenFelder(%1)").arg(k)));
    for (int k = 0; k < 5; ++k)
        kategorieAuswahlen.add(new ComboBox(this, QStringLiteral("kategorieAuswahlen(%1)").arg(k), true));
    neueUebungKnopf = neuer_knopf(this, "neueUebungKnopf", QStringLiteral("neue Ü-Datei"));
    neuZeichnenKnopf = neuer_knopf(this, "neuZeichnenKnopf", QStringLiteral("neu Zeichnen"));
    uebungSpeichernKnopf = neuer_knopf(this, "uebungSpeichernKnopf", QStringLiteral("Speichern"));
    schliessenKnopf = neuer_knopf(this, "schliessenKnopf", QStringLiteral("Schließen"));

    verbinden(zeichenfeld, &PictureBox::mouseDown, this,
              [this](int k, int u, double x, double y) { zeichenfeldGedrueckt(k, u, x, y); });
    verbinden(wegSpeichernKnopf, &QPushButton::clicked, this, [this] { wegSpeichern(); });
    verbinden(neuZeichnenKnopf, &QPushButton::clicked, this, [this] { neuZeichnen(); });
    verbinden(letztesElementLoeschenKnopf, &QPushButton::clicked, this, [this] { letztesElementLoeschen(); });
    verbinden(ganzesSpielfeldKnopf, &QPushButton::clicked, this, [this] { ganzesSpielfeldWaehlen(); });
    verbinden(halbesSpielfeldKnopf, &QPushButton::clicked, this, [this] { halbesSpielfeldWaehlen(); });
    verbinden(eckeKnopf, &QPushButton::clicked, this, [this] { viertelSpielfeldWaehlen(); });
    verbinden(allesZuruecksetzenKnopf, &QPushButton::clicked, this, [this] { allesZuruecksetzen(); });
    verbinden(schliessenKnopf, &QPushButton::clicked, this, [this] { schliessen(); });
    verbinden(neueUebungKnopf, &QPushButton::clicked, this, [this] { neueUebungBeginnen(); });
    verbinden(uebungSpeichernKnopf, &QPushButton::clicked, this, [this] { uebungSpeichern(); });
}

// Lays out the window in twips as fractions of its size, fills the lists with their start values,
// then empties the stored element list and draws the bare pitch. The layout follows an order: some
// places are computed from controls already placed, so moving a line up can make it measure an old
// position.
void UebungErstellenFenster::Load() {
    const QSizeF groesse = fenster_bemessen(this, 0.65, 0.85);
    const double W = groesse.width();
    const double H = groesse.height();
    // What the layout measures is set first: the sliders' ticks and the caption's font.
    for (Slider* s : {intensitaetRegler, umfangRegler, spassFaktorRegler}) sliderEinrichten(s);
    wegHinweis->setFrameStyle(QFrame::Box | QFrame::Plain);
    wegHinweis->setText(kHinweis);
    hinweisEinpassen(wegHinweis, static_cast<int>(0.5 * W / kTwipsProPixel));

    setzeLageTwips(zeichenRahmen, 0.01 * W, 0.01 * H, 0.94 * W, 0.49 * H);
    setzeLageTwips(beschreibungRahmen, 0.01 * W, 0.51 * H, 0.6 * W, 0.4 * H);
    setzeLageTwips(einordnungRahmen, 0.62 * W, 0.51 * H, 0.33 * W, 0.4 * H);
    const double FW = lageTwips(beschreibungRahmen).width();
    const double FH = lageTwips(beschreibungRahmen).height();
    // The height a control asks for, turned from pixels into twips. It depends on font and ticks,
    // so these must be set before.
    auto zeile = [](QWidget* w) { return w->sizeHint().height() * kTwipsProPixel; };

    setzeLageTwips(elementArtListe, 0.03 * W, 0.07 * H, 0.15 * W, 0.2 * H);
    linienLegende->setzeLage(0.03 * W, 0.28 * H, 0.15 * W, 0.2 * H);
    setzeLageTwips(wegSpeichernKnopf, 0.19 * W, 0.3 * H, 0.21 * W, 0.04 * H);
    setzeLageTwips(elementTextFeld, 0.19 * W, 0.38 * H, 0.21 * W, zeile(elementTextFeld));
    // The caption is as high as its lines; the coordinates stand under it, never over its
    // second line.
    const double hinweisHoehe =
        std::max(0.025 * H, wegHinweis->heightForWidth(static_cast<int>(0.5 * W / kTwipsProPixel)) * kTwipsProPixel);
    setzeLageTwips(wegHinweis, 0.4 * W, 0.015 * H, 0.5 * W, hinweisHoehe);
    // The caption lies in the drawing frame and the coordinate fields on the window, so its lower
    // edge is converted to window coordinates before the two are compared.
    const double hinweisUnten = wegHinweis->mapTo(this, QPoint(0, wegHinweis->height())).y() * kTwipsProPixel;
    const double koordinatenOben = std::max(0.05 * H, hinweisUnten);
    for (int k = 0; k < 4; ++k) {
        // The extra 0.02 parts the start point from the end point: the fields stand at 0.41, 0.46,
        // 0.53 and 0.58 of the width.
        setzeLageTwips(koordinatenFelder(k), (0.41 + 0.05 * k + (k >= 2 ? 0.02 : 0)) * W, koordinatenOben, 0.04 * W,
                       0.02 * H);
    }
    for (int k = 0; k < 5; ++k) {
        // Placed in window coordinates over the description frame, from 0.72 to 0.86 of the
        // height, and as wide as the description box, hence the frame's width FW here.
        setzeLageTwips(kategorieAuswahlen(k), 0.03 * W, (0.72 + 0.035 * k) * H, 0.4 * FW, zeile(kategorieAuswahlen(k)));
    }
    setzeLageTwips(neueUebungKnopf, 0.63 * W, 0.8 * H, 0.15 * W, 0.05 * H);
    setzeLageTwips(neuZeichnenKnopf, 0.79 * W, 0.8 * H, 0.15 * W, 0.05 * H);
    setzeLageTwips(uebungSpeichernKnopf, 0.63 * W, 0.85 * H, 0.15 * W, 0.05 * H);
    setzeLageTwips(schliessenKnopf, 0.79 * W, 0.85 * H, 0.15 * W, 0.05 * H);

    // The captions in the drawing frame end above the controls they name; the element list
    // and the text box lie on the window, so their tops are taken in the frame's terms.
    const auto obenImRahmen = [&](const QWidget* w) {
        // Both tops are taken in the window and subtracted, which gives the top as the frame
        // counts it. The element list at 0.07 H, in a frame starting at 0.01 H, comes out at about
        // 0.06 H, level with the colour list inside the frame. It works only once the frame and
        // the control have been placed.
        return w->mapTo(this, QPoint(0, 0)).y() * kTwipsProPixel - zeichenRahmen->mapTo(this, QPoint(0, 0)).y() * kTwipsProPixel;
    };
    beschriftung_ueber_setzen(auswahlBeschriftung, 0.02 * W, 0.04 * H, 0.05 * W, 0.09 * H, obenImRahmen(elementArtListe));
    beschriftung_ueber_setzen(farbeBeschriftung, 0.2 * W, 0.04 * H, 0.05 * W, 0.09 * H, 0.06 * H);
    setzeLageTwips(farbeListe, 0.2 * W, 0.06 * H, 0.15 * W, 0.1 * H);
    setzeLageTwips(ganzesSpielfeldKnopf, 0.18 * W, 0.16 * H, 0.1 * W, 0.04 * H);
    setzeLageTwips(halbesSpielfeldKnopf, 0.29 * W, 0.16 * H, 0.1 * W, 0.04 * H);
    setzeLageTwips(eckeKnopf, 0.18 * W, 0.2 * H, 0.1 * W, 0.04 * H);
    setzeLageTwips(halleKnopf, 0.29 * W, 0.2 * H, 0.1 * W, 0.04 * H);
    beschriftung_ueber_setzen(textBeschriftung, 0.18 * W, 0.35 * H, 0.1 * W, 0.1 * H, obenImRahmen(elementTextFeld));
    setzeLageTwips(letztesElementLoeschenKnopf, 0.2 * W, 0.42 * H, 0.15 * W, 0.05 * H);
    // Clicks are divided by this box's width and height, and elements are multiplied by them again
    // when drawn, so its size can change without touching stored exercises.
    zeichenfeld->setzeLage(0.4 * W, 0.06 * H, 0.5 * W, 0.41 * H);

    // The caption over the description box is as wide as the box and ends at the box's top,
    // as high as its lines need.
    const double beschreibungOben = 0.18 * FH;
    const double beschreibungZeilen =
        beschreibungBeschriftung->heightForWidth(static_cast<int>(0.4 * FW / kTwipsProPixel)) * kTwipsProPixel;
    // The top is counted back from the description box by the height of the wrapped lines, so a
    // longer caption grows upwards and does not cover the box.
    setzeLageTwips(beschreibungBeschriftung, 0.03 * FW, beschreibungOben - beschreibungZeilen, 0.4 * FW, beschreibungZeilen);
    setzeLageTwips(beschreibungFeld, 0.03 * FW, beschreibungOben, 0.4 * FW, 0.3 * FH);
    beschriftung_hoch_genug(beschreibungBeschriftung, Wachsen::NachOben);
    setzeLageTwips(intensitaetBeschriftung, 0.5 * FW, 0.13 * FH, 0.4 * FW, 0.05 * FH);
    // A slider takes the height of its groove and ticks, so the ticks stand under its own
    // groove and not through the caption or the button below it.
    const double regler = zeile(intensitaetRegler);
    setzeLageTwips(intensitaetRegler, 0.5 * FW, 0.2 * FH, 0.4 * FW, regler);
    setzeLageTwips(umfangBeschriftung, 0.5 * FW, 0.38 * FH, 0.4 * FW, 0.05 * FH);
    setzeLageTwips(umfangRegler, 0.5 * FW, 0.45 * FH, 0.4 * FW, regler);
    setzeLageTwips(spassFaktorBeschriftung, 0.5 * FW, 0.63 * FH, 0.4 * FW, 0.05 * FH);
    setzeLageTwips(spassFaktorRegler, 0.5 * FW, 0.7 * FH, 0.4 * FW, regler);
    for (Label* l : {intensitaetBeschriftung, umfangBeschriftung, spassFaktorBeschriftung}) beschriftung_hoch_genug(l);
    setzeLageTwips(allesZuruecksetzenKnopf, 0.6 * FW, 0.85 * FH, 0.2 * FW, 0.1 * FH);

    beschriftung_ueber_setzen(einordnungBeschriftung, 0.01 * W, 0.05 * H, 0.3 * W, 0.05 * H, 0.07 * H);
    setzeLageTwips(hauptkategorieListe, 0.01 * W, 0.07 * H, 0.3 * W, 0.12 * H);
    setzeLageTwips(dateizusatzBeschriftung, 0.01 * W, 0.2 * H, 0.3 * W, 0.05 * H);
    setzeLageTwips(dateizusatzFeld, 0.01 * W, 0.22 * H, 0.3 * W, zeile(dateizusatzFeld));
    // These are siblings of the frames and lie over them; raising them keeps the frames from
    // covering them and taking their clicks.
    for (QWidget* w :
         std::initializer_list<QWidget*>{elementArtListe, linienLegende, wegSpeichernKnopf, elementTextFeld,
                                         neueUebungKnopf, neuZeichnenKnopf, uebungSpeichernKnopf, schliessenKnopf}) {
        w->raise();
    }
    for (TextBox* t : koordinatenFelder) t->raise();
    for (ComboBox* c : kategorieAuswahlen) c->raise();

    uebungSpeichernKnopf->setText(QStringLiteral("Übung speichern"));
    schliessenKnopf->setText(QStringLiteral("Formular schließen"));
    wegHinweis->setVisible(true);

    for (TextBox* t : koordinatenFelder) {
        // "0" stands for a coordinate not yet set; zeichenfeldGedrueckt and wegSpeichern both test
        // for it.
        t->setText(QStringLiteral("0"));
        t->setVisible(true);
        t->setFont(zeichenSchrift(QStringLiteral("Tahoma"), 8, true));
        t->setStyleSheet(QStringLiteral("background-color: rgb(0,0,0); color: rgb(255,255,255); border: none;"));
    }
    elementTextFeld->setText(kOhneText);
    for (ComboBox* c : kategorieAuswahlen) {
        c->clear();
        for (const QString& k : kategorie_liste()) c->addItem(k);
        c->setText(kOhneKategorie);
    }
    // Unlike the colour and the main category, no kind is preselected, so the user picks one
    // before placing an element.
    elementArtListe->clear();
    for (const QString& a : element_arten()) elementArtListe->addItem(a);
    farbeListe->clear();
    for (const QString& f : element_farben()) farbeListe->addItem(f);
    farbeListe->setText(kFarbeRot);
    hauptkategorieListe->clear();
    for (const QString& k : hauptkategorie_liste()) hauptkategorieListe->addItem(k);
    hauptkategorieListe->setText(kVorbereitung);
    beschreibungFeld->setText(kOhneBeschreibung);

    abgesichert([this] {
        // Empties the stored list, so the window starts with no elements from an earlier session.
        // The pitch type is kept and read back below; an empty one is drawn as "viertel".
        arbeitselemente_schreiben({});
        zeichenfeld->drawStyle = LinienStil::Durchgezogen;
        zeichenfeld->clear();
        QString art = spielfeldart_lesen();
        if (art.isEmpty()) art = QStringLiteral("viertel");
        spielfeld_zeichnen(*zeichenfeld, art, false);
    });
}

// Draws the legend of the four path kinds and puts a new suffix into dateizusatzFeld. Since this
// happens at every activation, a suffix shown before is replaced.
void UebungErstellenFenster::Activate() {
    linienLegende->setBackColor(RGB(0, 255, 0));
    linienLegende->clear();
    const double w = linienLegende->breite();
    const double h = linienLegende->hoehe();
    struct Reihe {
        const char* name;
        double text, linie;
        LinienStil stil;
    };
    // For each kind, the heights of its name and of its line as fractions of the legend: "Laufweg"
    // is written at 0.3 and its dashed line drawn at 0.45, from 0.1 to 0.9 of the width.
    const Reihe reihen[] = {{"Passweg", 0.1, 0.25, LinienStil::Durchgezogen},
                            {"Laufweg", 0.3, 0.45, LinienStil::Strich},
                            {"Sprint", 0.5, 0.65, LinienStil::Punkt},
                            {"Dribbling", 0.7, 0.85, LinienStil::StrichPunkt}};
    for (const Reihe& r : reihen) {
        linienLegende->currentX = 0.1 * w;
        linienLegende->currentY = r.text * h;
        linienLegende->print(QString::fromLatin1(r.name));
        linienLegende->drawStyle = r.stil;
        if (r.stil == LinienStil::Durchgezogen) linienLegende->drawWidth = 2;
        linienLegende->line(0.1 * w, r.linie * h, 0.9 * w, r.linie * h, kSchwarz);
        // Back to 1 after each row, so the double width stays with the solid line and the dashed
        // and dotted ones are drawn thin.
        linienLegende->drawWidth = 1;
    }
    dateizusatzFeld->setText(dateizusatz_erzeugen());
    dateizusatzFeld->setStyleSheet(QStringLiteral("background-color: rgb(0,255,0); color: rgb(255,255,255);"));
}

// Reads the stored list, appends and writes it back. When kMaxElemente are already stored, it
// reports this, leaves the list as it was and returns false, so the caller can keep its input.
bool UebungErstellenFenster::elementAnhaengen(const UebungsElement& e) {
    std::vector<UebungsElement> elemente = arbeitselemente_lesen();
    if (static_cast<int>(elemente.size()) >= kMaxElemente) {
        msgbox(kMeldungElementeVoll, Knoepfe::Ok, kTitel);
        return false;
    }
    elemente.push_back(e);
    arbeitselemente_schreiben(elemente);
    return true;
}

void UebungErstellenFenster::koordinatenZuruecksetzen() {
    for (TextBox* t : koordinatenFelder) t->setText(QStringLiteral("0"));
}

// For a path, the left button sets the start and then the end, and the line is drawn as a preview
// without being stored. For a point element, one click draws and stores it. Any other choice is
// ignored.
void UebungErstellenFenster::zeichenfeldGedrueckt(int knopf, int, double x, double y) {
    const double W = zeichenfeld->breite();
    const double H = zeichenfeld->hoehe();
    zeichenfeld->drawStyle = LinienStil::Durchgezogen;
    const QString art = elementArtListe->text();
    if (istWeg(art)) {
        // The right button drops the points taken so far, so that the next click is a start again.
        if (knopf == 2) {
            koordinatenZuruecksetzen();
            return;
        }
        for (TextBox* t : koordinatenFelder) t->setVisible(true);
        // The first field alone decides whether a start exists. Once it is set, every further
        // click moves the end, until the right button or a successful wegSpeichern puts the fields
        // back to 0.
        if (zahl_aus_text(koordinatenFelder(0)->text()) == 0) {
            koordinatenFelder(0)->setText(zahlText(x));
            koordinatenFelder(1)->setText(zahlText(y));
        } else {
            koordinatenFelder(2)->setText(zahlText(x));
            koordinatenFelder(3)->setText(zahlText(y));
        }
        // After the first click the end is still 0 and nothing is drawn. On a pitch of 5000 by
        // 4000, clicks at (1000, 800) and (2500, 2000) draw a line from (0.2, 0.2) to (0.5, 0.5).
        if (zahl_aus_text(koordinatenFelder(3)->text()) != 0) {
            zeichenfeld->drawStyle = wegStil(art);
            uebung_zeichnen(kZiel, art, {}, zahl_aus_text(koordinatenFelder(0)->text()) / W,
                            zahl_aus_text(koordinatenFelder(1)->text()) / H,
                            zahl_aus_text(koordinatenFelder(2)->text()) / W,
                            zahl_aus_text(koordinatenFelder(3)->text()) / H, {}, {}, 0, 1);
        }
        return;
    }
    if (!istPunkt(art)) return;
    const QString beschriftung = elementTextFeld->text();
    // A text element still holding the placeholder text is not placed.
    if (art == u"Text" && beschriftung == kOhneText) return;
    // Checked here as well as in elementAnhaengen, because the element is drawn first: without
    // this test a refused element would stay visible on the pitch.
    if (static_cast<int>(arbeitselemente_lesen().size()) >= kMaxElemente) {
        msgbox(kMeldungElementeVoll, Knoepfe::Ok, kTitel);
        return;
    }
    if (art == u"Text") {
        koordinatenFelder(0)->setText(zahlText(x));
        koordinatenFelder(1)->setText(zahlText(y));
    }
    QString text;
    if (art == u"Spieler") text = QStringLiteral("S");
    if (art == u"Trainer") text = QStringLiteral("T");
    if (art == u"Text") text = beschriftung;
    // Only these three kinds pass the colour on to the drawing. The stored element gets the chosen
    // colour and the text field's content whatever its kind.
    const bool mitFarbe = art == u"Spieler" || art == u"Trainer" || art == u"Markierung";
    uebung_zeichnen(kZiel, art, {}, x / W, y / H, 0, 0, text, mitFarbe ? farbeListe->text() : QString(), 0, 1);
    // Stored with two decimals, while the drawing above uses the exact place: a click at 1234 on a
    // width of 5000 is drawn at 0.2468 and stored as 0.25. A later redraw can therefore shift the
    // element slightly.
    elementAnhaengen(
        UebungsElement::punkt(art, farbeListe->text(), rundeGerade(x / W, 2), rundeGerade(y / H, 2), beschriftung));
}

// Stores the path whose points stand in the coordinate fields, as fractions with two decimals. The
// preview is already on the pitch, so nothing is drawn here.
void UebungErstellenFenster::wegSpeichern() {
    const double W = zeichenfeld->breite();
    const double H = zeichenfeld->hoehe();
    const QString art = elementArtListe->text();
    if (!istWeg(art)) return;
    double k[4];
    for (int i = 0; i < 4; ++i) {
        k[i] = zahl_aus_text(koordinatenFelder(i)->text());
        // A value of 0 means the point is missing, so a path with only its start set is not
        // stored, and no message appears.
        if (k[i] <= 0) return;
    }
    const UebungsElement weg =
        UebungsElement::weg(art, farbeListe->text(), rundeGerade(k[0] / W, 2), rundeGerade(k[1] / H, 2),
                            rundeGerade(k[2] / W, 2), rundeGerade(k[3] / H, 2));
    // The fields are cleared only after the path was stored; when the list is full, the points
    // stay.
    if (elementAnhaengen(weg)) koordinatenZuruecksetzen();
}

// Hands the stored pitch type and elements to the renderer. A path preview not yet stored is not
// among them.
void UebungErstellenFenster::neuZeichnen() {
    uebung_darstellen(kZiel, spielfeldart_lesen(), arbeitselemente_lesen(), 1);
}

// The editor's own drawing of one stored element, used by letztesElementLoeschen. The stored
// fractions are multiplied by the pitch's size to give x and y, and the shapes around that point
// scale with it too.
void UebungErstellenFenster::elementEigenZeichnen(const UebungsElement& e) {
    const double W = zeichenfeld->breite();
    const double H = zeichenfeld->hoehe();
    const QString art = e.art();
    const double x = e.x1() * W;
    const double y = e.y1() * H;
    PictureBox& b = *zeichenfeld;
    if (istWeg(art)) {
        b.drawWidth = 1;
        b.drawStyle = wegStil(art);
        b.line(x, y, e.x2() * W, e.y2() * H, kSchwarz);
    } else if (art == u"Spieler" || art == u"Trainer") {
        // The box reaches a little further left of the point than right. On 5000 by 4000, a player
        // at (0.5, 0.5) gets a box from 2425 to 2562.5 across and 1910 to 2090 down, with the
        // letter starting at 2445.
        const double l = x - 0.015 * W;
        const double o = y - 0.0225 * H;
        reliefkasten_zeichnen(b, l, o, x + 0.0125 * W, y + 0.0225 * H, eigeneKastenfarbe(e.farbe()));
        b.foreColor = kWeiss;
        b.fontBold = true;
        b.currentX = l + 0.004 * W;
        b.currentY = o;
        b.print(art == u"Spieler" ? QStringLiteral("S") : QStringLiteral("T"));
        // Colour and weight are settings of the picture box that outlast this call, so they are
        // put back for the next element.
        b.foreColor = kSchwarz;
        b.fontBold = false;
    } else if (art == u"Hütchen") {
        const QColor orange = RGB(255, 128, 0);
        // Four boxes stacked upwards, orange and white in turn and each narrower than the one
        // below, form a cone 0.04 H high with the stored point at half its height.
        b.filledBox(x - 0.01 * W, y + 0.01 * H, x + 0.01 * W, y + 0.02 * H, orange);
        b.filledBox(x - 0.0075 * W, y, x + 0.0075 * W, y + 0.01 * H, kWeiss);
        b.filledBox(x - 0.0025 * W, y - 0.01 * H, x + 0.0025 * W, y, orange);
        b.filledBox(x - 0.0001 * W, y - 0.02 * H, x + 0.0001 * W, y - 0.01 * H, kWeiss);
    } else if (art == u"Ball") {
        // A path drawn just before may have left a dashed or dotted style, which the circle would
        // otherwise take over.
        b.drawStyle = LinienStil::Durchgezogen;
        b.fillStyle = FuellStil::Transparent;
        b.circle(x, y, 0.01 * W, kSchwarz);
    } else if (art == u"Text") {
        b.foreColor = kSchwarz;
        b.currentX = x;
        b.currentY = y;
        b.print(e.text());
    } else {
        // Poles, flags, goals and markers exactly as the renderer draws them.
        element_zeichnen(b, false, art, e.x1(), e.y1(), e.x2(), e.y2(), e.text(), e.farbe(), 0, 1);
    }
}

// Clears the pitch, removes the last entry from the stored list and draws the remaining ones in
// their stored order, later ones over earlier ones. With an empty list only the pitch is drawn
// again. Previews of paths not stored disappear with the clearing.
void UebungErstellenFenster::letztesElementLoeschen() {
    zeichenfeld->drawStyle = LinienStil::Durchgezogen;
    zeichenfeld->clear();
    spielfeld_zeichnen(*zeichenfeld, spielfeldart_lesen(), false);
    std::vector<UebungsElement> elemente = arbeitselemente_lesen();
    if (!elemente.empty()) elemente.pop_back();
    arbeitselemente_schreiben(elemente);
    for (const UebungsElement& e : elemente) elementEigenZeichnen(e);
}

// Draws the bare pitch and stores nothing. The element list is not touched either, so a caller
// wanting an empty exercise has to clear it itself, as neueUebungBeginnen does.
void UebungErstellenFenster::spielfeldNeu(const QString& art) {
    zeichenfeld->clear();
    zeichenfeld->drawStyle = LinienStil::Durchgezogen;
    spielfeld_zeichnen(*zeichenfeld, art, false);
}

// Draws the pitch and stores its type, which neuZeichnen and uebungSpeichern read later. Elements
// already placed stay in the stored list but are not drawn here; neuZeichnen shows them on the new
// pitch.
void UebungErstellenFenster::spielfeldWaehlen(const QString& art) {
    spielfeldNeu(art);
    spielfeldart_schreiben(art);
}

void UebungErstellenFenster::ganzesSpielfeldWaehlen() { spielfeldWaehlen(QStringLiteral("ganz")); }
void UebungErstellenFenster::halbesSpielfeldWaehlen() { spielfeldWaehlen(QStringLiteral("halb")); }
void UebungErstellenFenster::viertelSpielfeldWaehlen() { spielfeldWaehlen(QStringLiteral("viertel")); }

// Resets the input controls only: the drawing, the stored elements, the path coordinates and the
// file suffix stay.
void UebungErstellenFenster::allesZuruecksetzen() {
    farbeListe->setText(kFarbeRot);
    for (Slider* s : {intensitaetRegler, umfangRegler, spassFaktorRegler}) s->setValue(5);
    beschreibungFeld->setText(kOhneBeschreibung);
    for (ComboBox* c : kategorieAuswahlen) c->setText(kOhneKategorie);
    hauptkategorieListe->setText(kVorbereitung);
    elementTextFeld->setText(kOhneText);
}

// Hides the window without clearing anything: the controls' contents and the stored elements are
// left as they are.
void UebungErstellenFenster::schliessen() { Hide(); }

// Empties the stored list before the pitch is drawn and takes a new suffix, so the next save gets
// a name of its own. The pitch type, the sliders, the colour and the element text carry over.
void UebungErstellenFenster::neueUebungBeginnen() {
    arbeitselemente_schreiben({});
    spielfeldNeu(spielfeldart_lesen());
    dateizusatzFeld->setText(dateizusatz_erzeugen());
    hauptkategorieListe->setText(kVorbereitung);
    beschreibungFeld->setText(kOhneBeschreibung);
    for (ComboBox* c : kategorieAuswahlen) c->setText(kOhneKategorie);
}

// Collects the stored elements, the pitch type and the controls' values into one exercise and
// saves it under a name built from main category, suffix and the three ratings. Nothing is cleared
// afterwards, whatever the result, so the user can go on from the same drawing.
void UebungErstellenFenster::uebungSpeichern() {
    Uebung u;
    u.elemente = arbeitselemente_lesen();
    // All five places are filled; an unused one holds kOhneKategorie, which the e-book's print
    // skips.
    for (int k = 0; k < 5; ++k) u.kategorien[static_cast<std::size_t>(k)] = Item::text(kategorieAuswahlen(k)->text());
    u.bewertungen = {Item::number(intensitaetRegler->value()), Item::number(umfangRegler->value()),
                     Item::number(spassFaktorRegler->value())};
    u.beschreibung = Item::text(beschreibungFeld->text());
    u.feldart = Item::text(spielfeldart_lesen());
    const QString name = uebungsname(hauptkategorieListe->text(), dateizusatzFeld->text(), intensitaetRegler->value(),
                                     umfangRegler->value(), spassFaktorRegler->value());
    switch (uebung_speichern(name, u)) {
    case Eintragung::Gespeichert:
        msgbox(kMeldungUebungGespeichert, Knoepfe::Ok, kTitel);
        // A new suffix only after success, so saving the same drawing again does not meet the name
        // just used. In the other cases the suffix stays, and the user can change the input and
        // try again.
        dateizusatzFeld->setText(dateizusatz_erzeugen());
        break;
    case Eintragung::NameVorhanden: msgbox(kMeldungNameVorhanden, Knoepfe::Ok, QStringLiteral("info")); break;
    case Eintragung::ListeVoll: msgbox(kMeldungUebungenVoll, Knoepfe::Ok, kTitel); break;
    case Eintragung::NameUnzulaessig:
        msgbox(QStringLiteral("Der Name %1 kann nicht als Dateiname dienen.").arg(name), Knoepfe::Ok, kTitel);
        break;
    }
}

}  // namespace pwk
