#include "match/matchplan_window.h"

#include "core/dateien/date.h"
#include "core/dateien/fehler.h"
#include "core/liga/gegneranalyse.h"
#include "core/dateien/gemeinsame_dateien.h"
#include "core/kader/kader.h"
#include "core/dateien/liga_dateien.h"
#include "core/saison/matchplan_daten.h"
#include "core/dateien/numbers.h"
#include "core/dateien/paths.h"
#include "core/dateien/record.h"
#include "core/spiel/spieldatei.h"
#include "core/spiel/spielliste.h"
#include "core/spiel/taktik.h"
#include "core/saison/verfuegbarkeit.h"
#include "mainwindow/main_window.h"
#include "mainwindow/print_preview.h"
#include "match/availability_window.h"
#include "match/matchplan_board.h"
#include "match/matchplan_procedures.h"
#include "platform/fehlergrenze.h"
#include "platform/msgbox.h"
#include "platform/picture_drawing.h"

#include <QLineEdit>
#include <QPalette>

namespace pwk {

namespace {

const QString kInfo = QStringLiteral("Info");

const QStringList& taktik_notizen() {
    static const QStringList l = {
        QStringLiteral("TEAM - Offensiv"),
        QStringLiteral("TEAM - Defensiv"),
        QStringLiteral("TEAM - Konter - schnelle Gegenangriffe"),
        QStringLiteral("TEAM - Anlauf-Linie beachten - defensiv, erst an hier anlaufen"),
        QStringLiteral("TEAM - Anlauf-Linie beachten - offensiv, Pressing"),
        QStringLiteral("TEAM - Abwarten - Gegner kommen lassen"),
        QStringLiteral("ABW - Abwehrpressung - kurze Abstände zum Mittelfeld"),
        QStringLiteral("ABW - IV immer absetzen, auf Positionen Aussenspieler achten"),
        QStringLiteral("MIT - Mittelfeld schaltet sich gleich mit ein"),
        QStringLiteral("MIT - Manndeckung, Zuordnung"),
        QStringLiteral("MIT - Aussenspieler - aus der gesicherten Defensive"),
        QStringLiteral("STU - Stümer greifen vorne an (Pressing)"),
        QStringLiteral("STU - Stürmer erst in der Ordnung"),
        QStringLiteral("STU - sofort den Abschluss suchen"),
        QStringLiteral("STU - Weitschüsse")};
    return l;
}
const QStringList& spieler_notizen() {
    static const QStringList l = {QStringLiteral("Spieler"),
                                  QStringLiteral("[Spieler] spielt nicht weil zu geringe Trainingsbeteiligung"),
                                  QStringLiteral("[Spieler] drauf achten Position zu halten"),
                                  QStringLiteral("[Spieler] mehr Einsatz"), QStringLiteral("[Spieler] mehr Abschlüsse")};
    return l;
}
const QStringList& sonstige_notizen() {
    static const QStringList l = {QStringLiteral("Sonstiges"), QStringLiteral("Spiel auf Kunstrasen möglich"),
                                  QStringLiteral("Treffpunkt Uhrzeit")};
    return l;
}
const QStringList& gegner_notizen() {
    static const QStringList l = {QStringLiteral("Gegner"),
                                  QStringLiteral("Achtung auf [Spieler] - gestaltet das Spiel"),
                                  QStringLiteral("Achtung auf [Spieler] - Torjäger"),
                                  QStringLiteral("Sofort Abschluss - schlechter Torwart"),
                                  QStringLiteral("Defensiv-Schwach - lange Bälle"),
                                  QStringLiteral("Heimstark - die starten Offensiv"),
                                  QStringLiteral("Achtung bei Standards - Ecken und Freistösse verhindern"),
                                  QStringLiteral("keine gute Phase - wir gehen drauf")};
    return l;
}

const char* const kLinienText[8] = {"ABW-", "ABW+", "MIT-", "MIT+", "STU-", "STU+", "ANL-", "ANL+"};

Frame* rahmen(QWidget* eltern, const QString& name) {
    auto* f = new Frame(eltern);
    f->setObjectName(name);
    return f;
}

void katalog_fuellen(ComboBox* c, const QStringList& eintraege, const QString& zeigt) {
    c->clear();
    for (const QString& e : eintraege) c->addItem(e);
    c->setText(zeigt);
}

// A work file of one line holding 0.
void null_schreiben(const QString& literal) { writeRecords(pfad(literal), RecordWriter().number(0)); }

// The star of the analysis: 300 horizontal lines around (x, y), 300 twips wide.
void stern(PictureBox& b, double x, double y, const QColor& farbe) {
    for (int i = 1; i <= 150; ++i) b.line(x - 150 + i, y - i, x + 150 - i, y - i, farbe);
    for (int i = 1; i <= 150; ++i) b.line(x - 150 + i, y - 100 + i, x + 150 - i, y - 100 + i, farbe);
}

}  // namespace

const QStringList& matchplan_bewertungen() {
    static const QStringList l = {
        QStringLiteral("Zweikampf"), QStringLiteral("Passen"),      QStringLiteral("Taktik"),
        QStringLiteral("Abschluss"), QStringLiteral("Schnelligkeit"), QStringLiteral("Ausdauer"),
        QStringLiteral("Gewicht"),   QStringLiteral("Größe"),       QStringLiteral("Spielstärke"),
        QStringLiteral("Fitness"),   QStringLiteral("Erfahrung"),   QStringLiteral("Kopfball"),
        QStringLiteral("Form")};
    return l;
}

const QStringList& matchplan_zeitraeume() {
    static const QStringList l = {QStringLiteral("alle Einheiten"), QStringLiteral("2 Wochen"),
                                  QStringLiteral("4 Wochen"), QStringLiteral("8 Wochen")};
    return l;
}

MatchplanFenster::MatchplanFenster() : Form(QString::fromLatin1(kName)) {
    setWindowTitle(QStringLiteral("Aufstellung (Nächstes Spiel)"));
    Frame1 = rahmen(this, QStringLiteral("Frame1"));
    Frame2 = rahmen(this, QStringLiteral("Frame2"));
    Picture1 = new PictureBox(Frame1, QStringLiteral("Picture1"));
    Label1 = new Label(Frame1, QStringLiteral("Label1"), QStringLiteral("vorhandene Taktiken:"));
    List1 = new ListBox(Frame1, QStringLiteral("List1"));
    TabStrip1 = new TabStrip(Frame1, QStringLiteral("TabStrip1"));
    for (const char* t : {"Spieler", "Gegner", "Taktik", "Spieler/Sonstiges"}) TabStrip1->addTab(QString::fromUtf8(t));
    Picture4 = new PictureBox(Frame1, QStringLiteral("Picture4"));
    Command5 = knopf(Frame1, QStringLiteral("Command5"), QStringLiteral("<"));
    Command6 = knopf(Frame1, QStringLiteral("Command6"), QStringLiteral(">"));
    Combo1 = new ComboBox(Frame1, QStringLiteral("Combo1"));
    Combo4 = new ComboBox(Frame1, QStringLiteral("Combo4"));
    Picture5 = new PictureBox(Frame1, QStringLiteral("Picture5"));
    for (int k = 0; k < 8; ++k)
        linienKnoepfe[static_cast<std::size_t>(k)] =
            knopf(Frame1, QStringLiteral("Command%1").arg(k + 7), QString::fromLatin1(kLinienText[k]));
    Check1 = new CheckBox(Frame1, QStringLiteral("Check1"), QStringLiteral("Anlauf-Linie"));
    Combo5 = new ComboBox(Frame1, QStringLiteral("Combo5"));
    Text3 = new TextBox(Frame1, QStringLiteral("Text3"), true);
    Combo6 = new ComboBox(Frame1, QStringLiteral("Combo6"));
    Text4 = new TextBox(Frame1, QStringLiteral("Text4"), true);
    Combo7 = new ComboBox(Frame1, QStringLiteral("Combo7"));
    Text5 = new TextBox(Frame1, QStringLiteral("Text5"), true);

    Frame3 = rahmen(this, QStringLiteral("Frame3"));
    Combo2 = new ComboBox(Frame3, QStringLiteral("Combo2"));
    Combo3 = new ComboBox(Frame3, QStringLiteral("Combo3"));
    Picture2 = new PictureBox(Frame3, QStringLiteral("Picture2"));
    Text1 = new TextBox(Frame3, QStringLiteral("Text1"));
    Picture3 = new PictureBox(Frame3, QStringLiteral("Picture3"));
    Combo8 = new ComboBox(Frame3, QStringLiteral("Combo8"));
    Text6 = new TextBox(Frame3, QStringLiteral("Text6"), true);
    Text2 = new TextBox(this, QStringLiteral("Text2"));
    Text2->setText(QStringLiteral("Text2"));

    Command1 = knopf(Frame2, QStringLiteral("Command1"), QStringLiteral("Verfügbarkeit"));
    Command2 = knopf(Frame2, QStringLiteral("Command2"), QStringLiteral("Ausdrucken"));
    Command3 = knopf(Frame2, QStringLiteral("Command3"), QStringLiteral("Aufstellung letztes Spiel"));
    Command4 = knopf(Frame2, QStringLiteral("Command4"), QStringLiteral("Formular schließen"));
    Label2 = new Label(Frame2, QStringLiteral("Label2"), QStringLiteral("Bisherige Ligaspiele:"));
    List2 = new ListBox(Frame2, QStringLiteral("List2"));

    for (PictureBox* p : {Picture1, Picture5}) p->setBackColor(RGB(128, 255, 128));

    MatchplanProzeduren& m = matchplan_prozeduren();
    verbinden(TabStrip1, &TabStrip::click, this, [this] { TabStrip1_Click(); });
    verbinden(List1, &ListBox::click, this, [this] { List1_Click(); });
    verbinden(List2, &ListBox::click, this, [this] { List2_Click(); });
    verbinden(Picture1, &PictureBox::mouseDown, this, [&m](int knopf_, int, double x, double y) {
        matchplan_aufrufen(m.taktikfeld_zeichnen, x, y, Feldmodus(knopf_));
    });
    verbinden(Picture4, &PictureBox::mouseDown, this,
              [&m](int, int, double x, double y) { matchplan_aufrufen(m.spielerliste_zeichnen, x, y); });
    verbinden(Command5, &QPushButton::clicked, this, [&m] { matchplan_aufrufen(m.spielerliste_blaettern, -1); });
    verbinden(Command6, &QPushButton::clicked, this, [&m] { matchplan_aufrufen(m.spielerliste_blaettern, 1); });
    for (ComboBox* c : {Combo1, Combo4})
        verbinden(c, &ComboBox::click, this, [&m] { matchplan_aufrufen(m.spielerliste_zeichnen, 0.0, 0.0); });
    for (int k = 0; k < 8; ++k) {
        const QString gruppe = QString::fromLatin1(kLinienText[k]).left(3);
        const int schritt = k % 2 == 0 ? -1 : 1;
        verbinden(linienKnoepfe[static_cast<std::size_t>(k)], &QPushButton::clicked, this,
                  [&m, gruppe, schritt] { matchplan_aufrufen(m.formation_zeichnen, 0, gruppe, schritt); });
    }
    verbinden(Check1, &CheckBox::click, this,
              [&m] { matchplan_aufrufen(m.formation_zeichnen, 0, QStringLiteral("ANL"), 0); });
    verbinden(Combo5, &ComboBox::click, this, [this] { notiz_anfuegen(Combo5, Text3); });
    verbinden(Combo6, &ComboBox::click, this, [this] { notiz_anfuegen(Combo6, Text4); });
    verbinden(Combo7, &ComboBox::click, this, [this] { notiz_anfuegen(Combo7, Text5); });
    verbinden(Combo8, &ComboBox::click, this, [this] { notiz_anfuegen(Combo8, Text6); });
    verbinden(Combo2, &ComboBox::click, this, [this] { Combo2_Click(); });
    verbinden(Combo3, &ComboBox::click, this, [this] { Combo3_Click(); });
    verbinden(Command1, &QPushButton::clicked, this, [] { oeffnen<VerfuegbarkeitFenster>(); });
    verbinden(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    verbinden(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    verbinden(Command4, &QPushButton::clicked, this, [this] { Hide(); });
}

CommandButton* MatchplanFenster::Command(int nummer) const {
    switch (nummer) {
        case 1:
            return Command1;
        case 2:
            return Command2;
        case 3:
            return Command3;
        case 4:
            return Command4;
        case 5:
            return Command5;
        case 6:
            return Command6;
        default:
            return nummer >= 7 && nummer <= 14 ? linienKnoepfe[static_cast<std::size_t>(nummer - 7)] : nullptr;
    }
}

void MatchplanFenster::layout() {
    const QSizeF g = fenster_mittig_setzen(this, 1.0, 1.0);
    const double W = g.width(), H = g.height();
    setzeLageTwips(Frame1, 0.02 * W, 0.02 * H, 0.95 * W, 0.73 * H);
    setzeLageTwips(Frame2, 0.02 * W, 0.76 * H, 0.8 * W, 0.19 * H);
    const double w1 = 0.95 * W, h1 = 0.73 * H;
    const auto in1 = [&](QWidget* c, double l, double t, double w, double h) {
        setzeLageTwips(c, l * w1, t * h1, w * w1, h > 0 ? h * h1 : c->sizeHint().height() * 15.0);
    };
    Picture1->setzeLage(0.01 * w1, 0.05 * h1, 0.55 * w1, 0.65 * h1);
    in1(Label1, 0.01, 0.82, 0.2, 0.02);
    in1(List1, 0.01, 0.85, 0.2, 0.14);
    in1(TabStrip1, 0.58, 0.02, 0.4, 0.95);
    Picture4->setzeLage(0.6 * w1, 0.1 * h1, 0.35 * w1, 0.78 * h1);
    in1(Command5, 0.6, 0.9, 0.05, 0.05);
    in1(Command6, 0.66, 0.9, 0.05, 0.05);
    in1(Combo1, 0.73, 0.9, 0.1, 0);
    in1(Combo4, 0.84, 0.9, 0.1, 0);
    Picture5->setzeLage(0.6 * w1, 0.1 * h1, 0.2 * w1, 0.4 * h1);
    const double zeilen[4] = {0.1, 0.14, 0.18, 0.27};
    for (int k = 0; k < 8; ++k)
        in1(linienKnoepfe[static_cast<std::size_t>(k)], k % 2 == 0 ? 0.81 : 0.87, zeilen[k / 2], 0.06, 0.03);
    in1(Check1, 0.81, 0.23, 0.12, 0);
    in1(Combo5, 0.6, 0.53, 0.35, 0);
    in1(Text3, 0.6, 0.57, 0.35, 0.2);
    in1(Combo6, 0.6, 0.1, 0.35, 0);
    in1(Text4, 0.6, 0.14, 0.35, 0.2);
    in1(Combo7, 0.6, 0.4, 0.35, 0);
    in1(Text5, 0.6, 0.44, 0.35, 0.2);
    // Frame3 lies on the window, placed by Frame1's size (and offset to lie over it).
    setzeLageTwips(Frame3, 0.02 * W + 0.62 * w1, 0.02 * H + 0.1 * h1, 0.35 * w1, 0.88 * h1);
    const double w3 = 0.35 * w1, h3 = 0.88 * h1;
    const auto in3 = [&](QWidget* c, double l, double t, double w, double h) {
        setzeLageTwips(c, l * w3, t * h3, w * w3, h > 0 ? h * h3 : c->sizeHint().height() * 15.0);
    };
    in3(Combo2, 0.02, 0.05, 0.5, 0);
    in3(Combo3, 0.55, 0.05, 0.4, 0);
    Picture2->setzeLage(0.02 * w3, 0.1 * h3, 0.95 * w3, 0.6 * h3);
    setzeLageTwips(Text1, 0.02 * w3, 0.71 * h3, 0.95 * w3, Text1->einzeilig()->sizeHint().height() * 15.0);
    Picture3->setzeLage(0.02 * w3, 0.75 * h3, 0.95 * w3, 0.24 * h3);
    in3(Combo8, 0.02, 0.76, 0.95, 0);
    in3(Text6, 0.02, 0.8, 0.95, 0.18);
    const double w2 = 0.8 * W, h2 = 0.19 * H;
    const auto in2 = [&](QWidget* c, double l, double t, double w, double h) {
        setzeLageTwips(c, l * w2, t * h2, w * w2, h * h2);
    };
    in2(Command1, 0.01, 0.7, 0.14, 0.25);
    in2(Command2, 0.16, 0.7, 0.14, 0.25);
    in2(Command3, 0.31, 0.7, 0.14, 0.25);
    in2(Command4, 0.48, 0.7, 0.14, 0.25);
    in2(Label2, 0.7, 0.1, 0.25, 0.09);
    in2(List2, 0.7, 0.2, 0.25, 0.8);
    for (PictureBox* p : {Picture2, Picture4}) p->setBackColor(palette().color(QPalette::Window));
}

void MatchplanFenster::Load() {
    // The pitch is drawn twice while loading, the player list and the formation three times
    // (the procedures call each other): only the last drawing of each is rasterised.
    const RasterAufschub einmal_rastern({Picture1, Picture4, Picture5});

    // 1. Rating and period choices.
    Combo1->clear();
    for (const QString& b : matchplan_bewertungen()) Combo1->addItem(b);
    Combo4->clear();
    for (const QString& z : matchplan_zeitraeume()) Combo4->addItem(z);
    Combo4->setText(QStringLiteral("alle Einheiten"));
    Combo1->setText(QStringLiteral("Zweikampf"));

    // 2. Work files: the phone chain's, then every squad row available again.
    null_schreiben(QStringLiteral("\\temp\\jetzt"));
    null_schreiben(QStringLiteral("\\temp\\jetzt2"));
    verfuegbarkeit_zuruecksetzen();

    // 3., 4. and 6. Size and layout.
    layout();
    for (ComboBox* c : {Combo1, Combo4}) c->setFont(QFont(QStringLiteral("Tahoma")));
    for (TextBox* t : {Text3, Text4, Text5, Text6}) {
        t->setText(QString());
        t->setFont(QFont(QStringLiteral("Tahoma"), 8));
    }
    Text1->setText(heute().format(QStringLiteral("dd.mm.yyyy")));
    Picture3->setVisible(false);
    Combo3->clear();
    Combo3->addItem(QStringLiteral("Heim"));
    Combo3->addItem(QStringLiteral("Ausw"));

    // 5. Tactics; a list that cannot be read leaves it empty.
    List1->clear();
    QStringList taktiken;
    try {
        taktiken = taktiken_alle_lesen();
    } catch (const PwkFehler&) {
    }
    for (const QString& t : taktiken) List1->addItem(t);

    // 7. Opponents, and 8. earlier games, each empty when its file cannot be read.
    Combo2->clear();
    List2->clear();
    try {
        const QString liga = dateien::aktuelle_liga_lesen();
        try {
            for (const QString& t : liga_lesen(liga).teams) Combo2->addItem(t);
        } catch (const PwkFehler&) {
        }
        try {
            for (const SpielEintrag& e : spielliste_lesen(SpielArt::Ligaspiele, liga)) List2->addItem(e.schluessel);
        } catch (const PwkFehler&) {
        }
    } catch (const PwkFehler&) {
    }
    Combo2->setText(Combo2->list(0));
    Combo3->setText(QStringLiteral("Heim"));

    // 9. First page.
    Picture1->fontName = QStringLiteral("Tahoma");
    TabStrip1->setSelectedIndex(1);
    TabStrip1_Click();
    Check1->setText(QStringLiteral("Anlauf-Linie"));

    // 10. Note catalogues.
    katalog_fuellen(Combo5, taktik_notizen(), QStringLiteral("Taktik"));
    katalog_fuellen(Combo6, spieler_notizen(), QStringLiteral("Spieler"));
    katalog_fuellen(Combo7, sonstige_notizen(), QStringLiteral("Sonstiges"));
    katalog_fuellen(Combo8, gegner_notizen(), QStringLiteral("Gegner"));

    // The first tactic is selected, which draws its pitch and formation; then 11.
    if (List1->listCount() > 0) List1->setListIndex(0);
    MatchplanProzeduren& m = matchplan_prozeduren();
    matchplan_aufrufen(m.spielerliste_zeichnen, 0.0, 0.0);
    matchplan_aufrufen(m.taktikfeld_zeichnen, 0.0, 0.0, Feldmodus(0));
}

void MatchplanFenster::Activate() {
    MatchplanProzeduren& m = matchplan_prozeduren();
    matchplan_aufrufen(m.matchplan_daten_laden);
    Text2->setVisible(false);
    matchplan_aufrufen(m.spielerliste_zeichnen, 0.0, 0.0);
}

void MatchplanFenster::TabStrip1_Click() {
    const int seite = TabStrip1->selectedIndex();
    const std::vector<QWidget*> alle = {Picture4, Command5, Command6, Combo1, Combo4, Frame3, Picture5,
                                        Check1,   Combo5,   Text3,    Combo6, Text4,  Combo7, Text5};
    for (QWidget* w : alle) w->setVisible(false);
    for (CommandButton* k : linienKnoepfe) k->setVisible(false);
    switch (seite) {
        case 1:
            for (QWidget* w : {static_cast<QWidget*>(Picture4), static_cast<QWidget*>(Command5),
                               static_cast<QWidget*>(Command6), static_cast<QWidget*>(Combo1),
                               static_cast<QWidget*>(Combo4)})
                w->setVisible(true);
            break;
        case 2:
            Frame3->setVisible(true);
            Frame3->raise();
            break;
        case 3:
            for (QWidget* w : {static_cast<QWidget*>(Picture5), static_cast<QWidget*>(Check1),
                               static_cast<QWidget*>(Combo5), static_cast<QWidget*>(Text3)})
                w->setVisible(true);
            for (CommandButton* k : linienKnoepfe) k->setVisible(true);
            matchplan_aufrufen(matchplan_prozeduren().formation_zeichnen, 0, QStringLiteral("nichts"), 0);
            break;
        case 4:
            for (QWidget* w : {static_cast<QWidget*>(Combo6), static_cast<QWidget*>(Text4),
                               static_cast<QWidget*>(Combo7), static_cast<QWidget*>(Text5)})
                w->setVisible(true);
            break;
        default:
            break;
    }
}

void MatchplanFenster::List1_Click() {
    MatchplanProzeduren& m = matchplan_prozeduren();
    matchplan_aufrufen(m.taktikfeld_zeichnen, 0.0, 0.0, Feldmodus(0));
    matchplan_aufrufen(m.formation_zeichnen, 1, QStringLiteral("nichts"), 0);
}

void MatchplanFenster::notiz_anfuegen(ComboBox* katalog, TextBox* notizen) {
    QString t = notizen->text();
    if (t.size() > 3) t += QStringLiteral("\r\n");
    t += QStringLiteral("  ") + katalog->text();
    notizen->setText(t);
}

void MatchplanFenster::Combo2_Click() {
    matchplan_aufrufen(matchplan_prozeduren().gegneranalyse_zeichnen, QStringLiteral("nicht druck"));
}

void MatchplanFenster::Combo3_Click() { gegner_analyse_zeichnen(*this); }

void MatchplanFenster::spiel_uebernehmen(const QString& schluessel) {
    const QString kSpielFehlt = QStringLiteral("Datei nicht gefunden [Spiel].");
    // Only the chosen game's file is read: another game's missing file blocks nothing.
    std::optional<Spieldatei> spiel;
    try {
        spiel = spieldatei_lesen(spieldatei_praefix(SpielArt::Ligaspiele) + schluessel);
    } catch (const PwkFehler&) {
    }
    if (!spiel) {
        msgbox(kSpielFehlt, Knoepfe::Ok, kInfo);
        return;
    }
    const QStringList namen(spiel->aufstellung.begin(), spiel->aufstellung.end());
    matchplan_aufrufen(matchplan_prozeduren().aufstellung_uebernehmen, namen, spiel->taktik);
    bool taktik_da = true;
    try {
        if (!taktiken_alle_lesen().isEmpty()) taktik_da = dateiExistiert(taktik_pfad(spiel->taktik));
    } catch (const PwkFehler&) {
        taktik_da = false;
    }
    if (!taktik_da) msgbox(QStringLiteral("Datei nicht gefunden [Taktik]."), Knoepfe::Ok, kInfo);
}

void MatchplanFenster::List2_Click() {
    const QString gewaehlt = List2->text();
    std::vector<SpielEintrag> liste;
    try {
        liste = spielliste_lesen(SpielArt::Ligaspiele, dateien::aktuelle_liga_lesen());
    } catch (const PwkFehler&) {
        msgbox(QStringLiteral("Datei nicht gefunden [Spiel]."), Knoepfe::Ok, kInfo);
        return;
    }
    if (liste.empty()) return;
    // The last entry of the key wins, as with a key listed twice.
    bool gelistet = false;
    for (const SpielEintrag& e : liste) gelistet = gelistet || e.schluessel == gewaehlt;
    if (!gelistet) {
        msgbox(QStringLiteral("Datei nicht gefunden [Spiel]."), Knoepfe::Ok, kInfo);
        return;
    }
    spiel_uebernehmen(gewaehlt);
}

void MatchplanFenster::Command3_Click() {
    std::vector<SpielEintrag> liste;
    try {
        liste = spielliste_lesen(SpielArt::Ligaspiele, dateien::aktuelle_liga_lesen());
    } catch (const PwkFehler&) {
    }
    if (liste.empty()) return;
    spiel_uebernehmen(liste.back().schluessel);
}

void MatchplanFenster::Command2_Click() {
    if (msgbox(QStringLiteral("Wollen Sie wirklich den Plan für das nächste Spiel ausdrucken?"), Knoepfe::JaNein,
               kInfo) != Antwort::Ja)
        return;
    const QString name = QStringLiteral("MatchplanDruckSeite");
    if (!Forms::isRegistered(name)) return;  // the print page comes with the match plan board
    // A page still loaded from an earlier Yes prints again; a new one prints as it loads.
    const bool geladen = Forms::isLoaded(name);
    Forms::show(name);
    if (geladen) {
        if (auto* seite = dynamic_cast<DruckSeitenFenster*>(Forms::get(name))) seite->drucken();
    }
}

void gegner_analyse_zeichnen(MatchplanFenster& f) {
    const QString liga = dateien::aktuelle_liga_lesen();
    const QString eigene = dateien::aktuelle_mannschaft_lesen();
    const QString gegner = f.Combo2->text();
    const GegnerAnalyse a = gegner_analysieren(liga, eigene, gegner, f.Combo3->text(), heute());
    if (a.spieldatum) f.Text1->setText(a.spieldatum->format(QStringLiteral("dd.mm.yyyy")));

    PictureBox& b = *f.Picture2;
    // The analysis draws over the one before; an opponent that is no team of the league has
    // no fixtures and no ranks, so nothing of an earlier opponent may stay.
    if (a.rang[0] == 0) b.clear();
    b.fontName = QStringLiteral("Tahoma");
    const double W = b.scaleWidth();
    const double H = b.scaleHeight();

    // The opponent's recent fixtures.
    const double s = 0.08 * H;
    for (std::size_t c = 0; c < a.ergebnisliste.size(); ++c) {
        const Paarung& p = a.ergebnisliste[c];
        const double y = 0.02 * H + static_cast<double>(c) * s;
        b.filledBox(0.01 * W, y, 1.05 * W, y + s, c % 2 == 0 ? RGB(190, 190, 190) : RGB(210, 210, 210));
        farbtext_an(b, 0.02 * W, y + 0.5 * s, p.heim + QStringLiteral(" - ") + p.gast, kSchwarz, false);
        farbtext_an(b, 0.02 * W, y, item_text(p.datum), kSchwarz, true);
        QColor farbe = RGB(255, 255, 0);
        if (p.hatErgebnis() && p.toreHeim() != p.toreGast()) {
            const bool heimsieg = p.toreHeim() > p.toreGast();
            farbe = heimsieg == (p.heim == gegner) ? RGB(0, 255, 0) : RGB(255, 0, 0);
        }
        kasten_zeichnen(b, 0.85 * W, y + 0.5 * s, 0.99 * W, y + s, farbe);
        farbtext_an(b, 0.86 * W, y + 0.5 * s, p.tore_heim.toText() + QStringLiteral(":") + p.tore_gast.toText(), kSchwarz,
                 false);
    }

    // The four scales with grey stars, then the strengths in yellow and the ranks.
    const double t = 0.1 * H;
    const double u = 0.8 * W / 7;
    for (int k = 1; k <= kRanglisten; ++k) {
        const double band = 0.45 * H + (k - 1) * t;
        b.filledBox(0, band, W, band + t, kSchwarz);
        kasten_zeichnen(b, 0, band, 0.5 * W, band + 0.5 * t, kBlau, kWeiss);
        farbtext_an(b, 0.02 * W, band, rangliste_titel(k - 1), kWeiss, true);
        for (int j = 1; j <= 6; ++j) stern(b, 0.25 * W + (j - 1) * u, 0.535 * H + (k - 1) * t, RGB(210, 210, 210));
    }
    for (int k = 1; k <= kRanglisten; ++k) {
        const int rang = a.rang[static_cast<std::size_t>(k - 1)];
        for (int j = 1; j <= a.staerke[static_cast<std::size_t>(k - 1)]; ++j)
            stern(b, 0.25 * W + (j - 1) * u, 0.535 * H + (k - 1) * t, RGB(255, 255, 0));
        if (rang > 0)
            farbtext_an(b, 0.88 * W, 0.51 * H + (k - 1) * t, druckForm(rang) + QStringLiteral("."), RGB(255, 255, 0), false);
    }
}

void matchplan_registrieren() {
    Forms::registerForm<MatchplanFenster>();
    Forms::registerForm<VerfuegbarkeitFenster>();
    hauptfenster_ereignis_setzen(Hauptereignis::AufstellungNaechstesSpiel_Click, [] { oeffnen<MatchplanFenster>(); });
    matchplan_board_registrieren();
}

void matchplan_zuruecksetzen() {
    matchplan_prozeduren_zuruecksetzen();
    matchplan_daten_zuruecksetzen();
}

}  // namespace pwk
