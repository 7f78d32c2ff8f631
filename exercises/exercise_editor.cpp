#include "exercises/exercise_editor.h"

#include "core/dateien/numbers.h"
#include "core/training/uebung.h"
#include "exercises/fenster_hilfe.h"
#include "exercises/uebung_zeichnen.h"
#include "platform/fehlergrenze.h"
#include "platform/fonts.h"
#include "platform/msgbox.h"

#include <QLineEdit>

namespace pwk {

namespace {

const QString kZiel = QStringLiteral("Uebungenerstellen");
const QString kTitel = QStringLiteral("Info");
const QString kHinweis = QStringLiteral(" Koordinaten (Start/Ende) rechte Maustaste = 0; Speichern Weg speichern");
const QString kVorbereitung = QStringLiteral("Vorbereitung");
const QString kFarbeRot = QStringLiteral("Rot");

bool istWeg(const QString& art) {
    return art == u"Passweg" || art == u"Laufweg" || art == u"Sprint" || art == u"Dribbling";
}

bool istPunkt(const QString& art) { return !istWeg(art) && element_arten().contains(art); }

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
    return kSchwarz;
}

QString zahlText(double v) { return QString::number(v, 'g', 15); }

void sliderEinrichten(Slider* s) {
    s->setMin(0);
    s->setMax(10);
    s->setSingleStep(1);
    s->setPageStep(5);
    s->setTickInterval(1);
    s->setTickPosition(QSlider::TicksBelow);
    s->setValue(5);
}

}  // namespace


UebungErstellenFenster::UebungErstellenFenster() : Form(QString::fromLatin1(kName)) {
    setWindowTitle(QStringLiteral("Übung erstellen"));
    setFont(zeichenSchrift(QStringLiteral("Tahoma"), 8));

    Frame1 = neuer_rahmen(this, "Frame1");
    Frame2 = neuer_rahmen(this, "Frame2");
    Frame3 = neuer_rahmen(this, "Frame3");
    Label1 = new Label(Frame1, QStringLiteral("Label1"), QStringLiteral("Auswahl"));
    Label2 = new Label(Frame1, QStringLiteral("Label2"), QStringLiteral("Farbe"));
    List2 = new ListBox(Frame1, QStringLiteral("List2"));
    Command3 = neuer_knopf(Frame1, "Command3", QStringLiteral("ganzes Spielfeld"));
    Command4 = neuer_knopf(Frame1, "Command4", QStringLiteral("halbes Spielfeld"));
    Command5 = neuer_knopf(Frame1, "Command5", QStringLiteral("Ecke"));
    Command6 = neuer_knopf(Frame1, "Command6", QStringLiteral("Halle"));
    Label9 = new Label(Frame1, QStringLiteral("Label9"), QStringLiteral("Text:"));
    Command10 = neuer_knopf(Frame1, "Command10", QStringLiteral("letztes Element löschen"));
    Label10 = new Label(Frame1, QStringLiteral("Label10"));
    Picture2 = new PictureBox(Frame1, QStringLiteral("Picture2"));

    Label6 = new Label(Frame2, QStringLiteral("Label6"), QStringLiteral("Beschreibung/Kategorisierung"));
    Text2 = new TextBox(Frame2, QStringLiteral("Text2"), true);
    Label3 = new Label(Frame2, QStringLiteral("Label3"), QStringLiteral("Intensität"));
    Label4 = new Label(Frame2, QStringLiteral("Label4"), QStringLiteral("Umfang"));
    Label5 = new Label(Frame2, QStringLiteral("Label5"), QStringLiteral("Spaß-Faktor"));
    Slider1 = new Slider(Frame2, QStringLiteral("Slider1"));
    Slider2 = new Slider(Frame2, QStringLiteral("Slider2"));
    Slider3 = new Slider(Frame2, QStringLiteral("Slider3"));
    Command11 = neuer_knopf(Frame2, "Command11", QStringLiteral("Alles zurücksetzen"));

    Label7 = new Label(Frame3, QStringLiteral("Label7"), QStringLiteral("Einordnung:"));
    List3 = new ListBox(Frame3, QStringLiteral("List3"));
    Label8 = new Label(Frame3, QStringLiteral("Label8"), QStringLiteral("Dateizusatz: (zufällig)"));
    Text3 = new TextBox(Frame3, QStringLiteral("Text3"));
    Text3->setLocked(true);

    // Controls of the window itself that lie over the frames.
    List1 = new ListBox(this, QStringLiteral("List1"));
    Picture1 = new PictureBox(this, QStringLiteral("Picture1"));
    Command9 = neuer_knopf(this, "Command9", QStringLiteral("\"Weg\" speichern"));
    Text4 = new TextBox(this, QStringLiteral("Text4"));
    for (int k = 0; k < 4; ++k) Text1.add(new TextBox(this, QStringLiteral("Text1(%1)").arg(k)));
    for (int k = 0; k < 5; ++k) Combo1.add(new ComboBox(this, QStringLiteral("Combo1(%1)").arg(k), true));
    Command7 = neuer_knopf(this, "Command7", QStringLiteral("neue Ü-Datei"));
    Command8 = neuer_knopf(this, "Command8", QStringLiteral("neu Zeichnen"));
    Command1 = neuer_knopf(this, "Command1", QStringLiteral("Speichern"));
    Command2 = neuer_knopf(this, "Command2", QStringLiteral("Schließen"));

    verbinden(Picture2, &PictureBox::mouseDown, this,
              [this](int k, int u, double x, double y) { Picture2_MouseDown(k, u, x, y); });
    verbinden(Command9, &QPushButton::clicked, this, [this] { Command9_Click(); });
    verbinden(Command8, &QPushButton::clicked, this, [this] { Command8_Click(); });
    verbinden(Command10, &QPushButton::clicked, this, [this] { Command10_Click(); });
    verbinden(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    verbinden(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    verbinden(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
    verbinden(Command11, &QPushButton::clicked, this, [this] { Command11_Click(); });
    verbinden(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    verbinden(Command7, &QPushButton::clicked, this, [this] { Command7_Click(); });
    verbinden(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
}

void UebungErstellenFenster::Load() {
    const QSizeF groesse = fenster_bemessen(this, 0.65, 0.85);
    const double W = groesse.width();
    const double H = groesse.height();

    setzeLageTwips(Frame1, 0.01 * W, 0.01 * H, 0.94 * W, 0.49 * H);
    setzeLageTwips(Frame2, 0.01 * W, 0.51 * H, 0.6 * W, 0.4 * H);
    setzeLageTwips(Frame3, 0.62 * W, 0.51 * H, 0.33 * W, 0.4 * H);
    const double FW = lageTwips(Frame2).width();
    const double FH = lageTwips(Frame2).height();
    auto zeile = [](QWidget* w) { return w->sizeHint().height() * kTwipsProPixel; };

    setzeLageTwips(List1, 0.03 * W, 0.07 * H, 0.15 * W, 0.2 * H);
    Picture1->setzeLage(0.03 * W, 0.28 * H, 0.15 * W, 0.2 * H);
    setzeLageTwips(Command9, 0.19 * W, 0.3 * H, 0.21 * W, 0.04 * H);
    setzeLageTwips(Text4, 0.19 * W, 0.38 * H, 0.21 * W, zeile(Text4));
    for (int k = 0; k < 4; ++k) {
        setzeLageTwips(Text1(k), (0.41 + 0.05 * k + (k >= 2 ? 0.02 : 0)) * W, 0.05 * H, 0.04 * W, 0.02 * H);
    }
    for (int k = 0; k < 5; ++k) {
        setzeLageTwips(Combo1(k), 0.03 * W, (0.72 + 0.035 * k) * H, 0.4 * FW, zeile(Combo1(k)));
    }
    setzeLageTwips(Command7, 0.63 * W, 0.8 * H, 0.15 * W, 0.05 * H);
    setzeLageTwips(Command8, 0.79 * W, 0.8 * H, 0.15 * W, 0.05 * H);
    setzeLageTwips(Command1, 0.63 * W, 0.85 * H, 0.15 * W, 0.05 * H);
    setzeLageTwips(Command2, 0.79 * W, 0.85 * H, 0.15 * W, 0.05 * H);

    setzeLageTwips(Label1, 0.02 * W, 0.04 * H, 0.05 * W, 0.09 * H);
    setzeLageTwips(Label2, 0.2 * W, 0.04 * H, 0.05 * W, 0.09 * H);
    setzeLageTwips(List2, 0.2 * W, 0.06 * H, 0.15 * W, 0.1 * H);
    setzeLageTwips(Command3, 0.18 * W, 0.16 * H, 0.1 * W, 0.04 * H);
    setzeLageTwips(Command4, 0.29 * W, 0.16 * H, 0.1 * W, 0.04 * H);
    setzeLageTwips(Command5, 0.18 * W, 0.2 * H, 0.1 * W, 0.04 * H);
    setzeLageTwips(Command6, 0.29 * W, 0.2 * H, 0.1 * W, 0.04 * H);
    setzeLageTwips(Label9, 0.18 * W, 0.35 * H, 0.1 * W, 0.1 * H);
    setzeLageTwips(Command10, 0.2 * W, 0.42 * H, 0.15 * W, 0.05 * H);
    setzeLageTwips(Label10, 0.4 * W, 0.015 * H, 0.5 * W, 0.025 * H);
    Picture2->setzeLage(0.4 * W, 0.06 * H, 0.5 * W, 0.41 * H);

    setzeLageTwips(Label6, 0.03 * FW, 0.13 * FH, 0.2 * FW, 0.05 * FH);
    setzeLageTwips(Text2, 0.03 * FW, 0.18 * FH, 0.4 * FW, 0.3 * FH);
    setzeLageTwips(Label3, 0.5 * FW, 0.13 * FH, 0.4 * FW, 0.05 * FH);
    setzeLageTwips(Slider1, 0.5 * FW, 0.2 * FH, 0.4 * FW, 0.2 * FH);
    setzeLageTwips(Label4, 0.5 * FW, 0.38 * FH, 0.4 * FW, 0.05 * FH);
    setzeLageTwips(Slider2, 0.5 * FW, 0.45 * FH, 0.4 * FW, 0.2 * FH);
    setzeLageTwips(Label5, 0.5 * FW, 0.63 * FH, 0.4 * FW, 0.05 * FH);
    setzeLageTwips(Slider3, 0.5 * FW, 0.7 * FH, 0.4 * FW, 0.2 * FH);
    setzeLageTwips(Command11, 0.6 * FW, 0.85 * FH, 0.2 * FW, 0.1 * FH);

    setzeLageTwips(Label7, 0.01 * W, 0.05 * H, 0.3 * W, 0.05 * H);
    setzeLageTwips(List3, 0.01 * W, 0.07 * H, 0.3 * W, 0.12 * H);
    setzeLageTwips(Label8, 0.01 * W, 0.2 * H, 0.3 * W, 0.05 * H);
    setzeLageTwips(Text3, 0.01 * W, 0.22 * H, 0.3 * W, zeile(Text3));
    for (QWidget* w : std::initializer_list<QWidget*>{List1, Picture1, Command9, Text4, Command7, Command8, Command1,
                                                      Command2}) {
        w->raise();
    }
    for (TextBox* t : Text1) t->raise();
    for (ComboBox* c : Combo1) c->raise();

    Command1->setText(QStringLiteral("Übung speichern"));
    Command2->setText(QStringLiteral("Formular schließen"));
    Label10->setFrameStyle(QFrame::Box | QFrame::Plain);
    Label10->setFont(zeichenSchrift(QStringLiteral("Tahoma"), 8, true));
    Label10->setText(kHinweis);
    Label10->setVisible(true);

    for (TextBox* t : Text1) {
        t->setText(QStringLiteral("0"));
        t->setVisible(true);
        t->setFont(zeichenSchrift(QStringLiteral("Tahoma"), 8, true));
        t->setStyleSheet(QStringLiteral("background-color: rgb(0,0,0); color: rgb(255,255,255); border: none;"));
    }
    Text4->setText(kOhneText);
    for (ComboBox* c : Combo1) {
        c->clear();
        for (const QString& k : kategorie_liste()) c->addItem(k);
        c->setText(kOhneKategorie);
    }
    List1->clear();
    for (const QString& a : element_arten()) List1->addItem(a);
    List2->clear();
    for (const QString& f : element_farben()) List2->addItem(f);
    List2->setText(kFarbeRot);
    for (Slider* s : {Slider1, Slider2, Slider3}) sliderEinrichten(s);
    List3->clear();
    for (const QString& k : hauptkategorie_liste()) List3->addItem(k);
    List3->setText(kVorbereitung);
    Text2->setText(kOhneBeschreibung);

    abgesichert([this] {
        arbeitselemente_schreiben({});
        Picture2->drawStyle = LinienStil::Durchgezogen;
        Picture2->clear();
        QString art = spielfeldart_lesen();
        if (art.isEmpty()) art = QStringLiteral("viertel");
        spielfeld_zeichnen(*Picture2, art, false);
    });
}

void UebungErstellenFenster::Activate() {
    Picture1->setBackColor(RGB(0, 255, 0));
    Picture1->clear();
    const double w = Picture1->breite();
    const double h = Picture1->hoehe();
    struct Reihe {
        const char* name;
        double text, linie;
        LinienStil stil;
    };
    const Reihe reihen[] = {{"Passweg", 0.1, 0.25, LinienStil::Durchgezogen},
                            {"Laufweg", 0.3, 0.45, LinienStil::Strich},
                            {"Sprint", 0.5, 0.65, LinienStil::Punkt},
                            {"Dribbling", 0.7, 0.85, LinienStil::StrichPunkt}};
    for (const Reihe& r : reihen) {
        Picture1->currentX = 0.1 * w;
        Picture1->currentY = r.text * h;
        Picture1->print(QString::fromLatin1(r.name));
        Picture1->drawStyle = r.stil;
        if (r.stil == LinienStil::Durchgezogen) Picture1->drawWidth = 2;
        Picture1->line(0.1 * w, r.linie * h, 0.9 * w, r.linie * h, kSchwarz);
        Picture1->drawWidth = 1;
    }
    Text3->setText(dateizusatz_erzeugen());
    Text3->setStyleSheet(QStringLiteral("background-color: rgb(0,255,0); color: rgb(255,255,255);"));
}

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
    for (TextBox* t : Text1) t->setText(QStringLiteral("0"));
}

void UebungErstellenFenster::Picture2_MouseDown(int knopf, int, double x, double y) {
    const double W = Picture2->breite();
    const double H = Picture2->hoehe();
    Picture2->drawStyle = LinienStil::Durchgezogen;
    const QString art = List1->text();
    if (istWeg(art)) {
        if (knopf == 2) {
            koordinatenZuruecksetzen();
            return;
        }
        for (TextBox* t : Text1) t->setVisible(true);
        if (zahl_aus_text(Text1(0)->text()) == 0) {
            Text1(0)->setText(zahlText(x));
            Text1(1)->setText(zahlText(y));
        } else {
            Text1(2)->setText(zahlText(x));
            Text1(3)->setText(zahlText(y));
        }
        if (zahl_aus_text(Text1(3)->text()) != 0) {
            Picture2->drawStyle = wegStil(art);
            uebung_zeichnen(kZiel, art, {}, zahl_aus_text(Text1(0)->text()) / W,
                            zahl_aus_text(Text1(1)->text()) / H, zahl_aus_text(Text1(2)->text()) / W,
                            zahl_aus_text(Text1(3)->text()) / H, {}, {}, 0, 1);
        }
        return;
    }
    if (!istPunkt(art)) return;
    const QString beschriftung = Text4->text();
    if (art == u"Text" && beschriftung == kOhneText) return;
    if (static_cast<int>(arbeitselemente_lesen().size()) >= kMaxElemente) {
        msgbox(kMeldungElementeVoll, Knoepfe::Ok, kTitel);
        return;
    }
    if (art == u"Text") {
        Text1(0)->setText(zahlText(x));
        Text1(1)->setText(zahlText(y));
    }
    QString text;
    if (art == u"Spieler") text = QStringLiteral("S");
    if (art == u"Trainer") text = QStringLiteral("T");
    if (art == u"Text") text = beschriftung;
    const bool mitFarbe = art == u"Spieler" || art == u"Trainer" || art == u"Markierung";
    uebung_zeichnen(kZiel, art, {}, x / W, y / H, 0, 0, text, mitFarbe ? List2->text() : QString(), 0, 1);
    elementAnhaengen(UebungsElement::punkt(art, List2->text(), rundeGerade(x / W, 2), rundeGerade(y / H, 2),
                                           beschriftung));
}

void UebungErstellenFenster::Command9_Click() {
    const double W = Picture2->breite();
    const double H = Picture2->hoehe();
    const QString art = List1->text();
    if (!istWeg(art)) return;
    double k[4];
    for (int i = 0; i < 4; ++i) {
        k[i] = zahl_aus_text(Text1(i)->text());
        if (k[i] <= 0) return;
    }
    const UebungsElement weg = UebungsElement::weg(art, List2->text(), rundeGerade(k[0] / W, 2),
                                                   rundeGerade(k[1] / H, 2), rundeGerade(k[2] / W, 2),
                                                   rundeGerade(k[3] / H, 2));
    if (elementAnhaengen(weg)) koordinatenZuruecksetzen();
}

void UebungErstellenFenster::Command8_Click() {
    uebung_darstellen(kZiel, spielfeldart_lesen(), arbeitselemente_lesen(), 1);
}

void UebungErstellenFenster::elementEigenZeichnen(const UebungsElement& e) {
    const double W = Picture2->breite();
    const double H = Picture2->hoehe();
    const QString art = e.art();
    const double x = e.x1() * W;
    const double y = e.y1() * H;
    PictureBox& b = *Picture2;
    if (istWeg(art)) {
        b.drawWidth = 1;
        b.drawStyle = wegStil(art);
        b.line(x, y, e.x2() * W, e.y2() * H, kSchwarz);
    } else if (art == u"Spieler" || art == u"Trainer") {
        const double l = x - 0.015 * W;
        const double o = y - 0.0225 * H;
        reliefkasten_zeichnen(b, l, o, x + 0.0125 * W, y + 0.0225 * H, eigeneKastenfarbe(e.farbe()));
        b.foreColor = kWeiss;
        b.fontBold = true;
        b.currentX = l + 0.004 * W;
        b.currentY = o;
        b.print(art == u"Spieler" ? QStringLiteral("S") : QStringLiteral("T"));
        b.foreColor = kSchwarz;
        b.fontBold = false;
    } else if (art == u"Hütchen") {
        const QColor orange = RGB(255, 128, 0);
        b.filledBox(x - 0.01 * W, y + 0.01 * H, x + 0.01 * W, y + 0.02 * H, orange);
        b.filledBox(x - 0.0075 * W, y, x + 0.0075 * W, y + 0.01 * H, kWeiss);
        b.filledBox(x - 0.0025 * W, y - 0.01 * H, x + 0.0025 * W, y, orange);
        b.filledBox(x - 0.0001 * W, y - 0.02 * H, x + 0.0001 * W, y - 0.01 * H, kWeiss);
    } else if (art == u"Ball") {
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

void UebungErstellenFenster::Command10_Click() {
    Picture2->drawStyle = LinienStil::Durchgezogen;
    Picture2->clear();
    spielfeld_zeichnen(*Picture2, spielfeldart_lesen(), false);
    std::vector<UebungsElement> elemente = arbeitselemente_lesen();
    if (!elemente.empty()) elemente.pop_back();
    arbeitselemente_schreiben(elemente);
    for (const UebungsElement& e : elemente) elementEigenZeichnen(e);
}

void UebungErstellenFenster::spielfeldNeu(const QString& art) {
    Picture2->clear();
    Picture2->drawStyle = LinienStil::Durchgezogen;
    spielfeld_zeichnen(*Picture2, art, false);
}

void UebungErstellenFenster::spielfeldWaehlen(const QString& art) {
    spielfeldNeu(art);
    spielfeldart_schreiben(art);
}

void UebungErstellenFenster::Command3_Click() { spielfeldWaehlen(QStringLiteral("ganz")); }
void UebungErstellenFenster::Command4_Click() { spielfeldWaehlen(QStringLiteral("halb")); }
void UebungErstellenFenster::Command5_Click() { spielfeldWaehlen(QStringLiteral("viertel")); }

void UebungErstellenFenster::Command11_Click() {
    List2->setText(kFarbeRot);
    for (Slider* s : {Slider1, Slider2, Slider3}) s->setValue(5);
    Text2->setText(kOhneBeschreibung);
    for (ComboBox* c : Combo1) c->setText(kOhneKategorie);
    List3->setText(kVorbereitung);
    Text4->setText(kOhneText);
}

void UebungErstellenFenster::Command2_Click() { Hide(); }

void UebungErstellenFenster::Command7_Click() {
    arbeitselemente_schreiben({});
    spielfeldNeu(spielfeldart_lesen());
    Text3->setText(dateizusatz_erzeugen());
    List3->setText(kVorbereitung);
    Text2->setText(kOhneBeschreibung);
    for (ComboBox* c : Combo1) c->setText(kOhneKategorie);
}

void UebungErstellenFenster::Command1_Click() {
    Uebung u;
    u.elemente = arbeitselemente_lesen();
    for (int k = 0; k < 5; ++k) u.kategorien[static_cast<std::size_t>(k)] = Item::text(Combo1(k)->text());
    u.bewertungen = {Item::number(Slider1->value()), Item::number(Slider2->value()),
                     Item::number(Slider3->value())};
    u.beschreibung = Item::text(Text2->text());
    u.feldart = Item::text(spielfeldart_lesen());
    const QString name =
        uebungsname(List3->text(), Text3->text(), Slider1->value(), Slider2->value(), Slider3->value());
    switch (uebung_speichern(name, u)) {
    case Eintragung::Gespeichert:
        msgbox(kMeldungUebungGespeichert, Knoepfe::Ok, kTitel);
        Text3->setText(dateizusatz_erzeugen());
        break;
    case Eintragung::NameVorhanden: msgbox(kMeldungNameVorhanden, Knoepfe::Ok, QStringLiteral("info")); break;
    case Eintragung::ListeVoll: msgbox(kMeldungUebungenVoll, Knoepfe::Ok, kTitel); break;
    case Eintragung::NameUnzulaessig:
        msgbox(QStringLiteral("Der Name %1 kann nicht als Dateiname dienen.").arg(name), Knoepfe::Ok, kTitel);
        break;
    }
}

}  // namespace pwk
