#include "match/match_recorder.h"

#include "core/dateien/gemeinsame_dateien.h"
#include "core/laden/loaders.h"
#include "core/spiel/noten.h"
#include "core/dateien/numbers.h"
#include "core/dateien/paths.h"
#include "core/spiel/taktik.h"
#include "league/league_common.h"
#include "match/event_fields.h"
#include "match/lineup_board.h"
#include "match/match_common.h"
#include "match/match_drawings.h"
#include "match/game_create.h"
#include "match/grade_entry.h"
#include "platform/fehlergrenze.h"
#include "platform/fonts.h"
#include "platform/msgbox.h"

#include <QSignalBlocker>

namespace pwk {

namespace {

const QString kInfo = QStringLiteral("Info");
const QString kLiga = QStringLiteral("Liga");
const QString kPokal = QStringLiteral("Pokal");
const QString kFreundschaft = QStringLiteral("Freundschaft");

std::optional<SpielArt> art_des_typs(const QString& spieltyp) {
    if (spieltyp == kLiga) return SpielArt::Ligaspiele;
    if (spieltyp == kPokal) return SpielArt::Pokalspiele;
    if (spieltyp == kFreundschaft) return SpielArt::Freundschaftsspiele;
    return std::nullopt;
}

Frame* rahmen(QWidget* parent, const char* name, const QString& caption = {}) {
    auto* f = new Frame(caption, parent);
    f->setObjectName(QString::fromLatin1(name));
    return f;
}

void faerben(QPushButton* b, const QColor& c) {
    b->setStyleSheet(QStringLiteral("background-color: %1;").arg(c.name()));
}

// Runs a read of the overview; a file that cannot be read is reported with the overview's
// own message.
template <class Lesen>
bool gelesen(Lesen lesen) {
    try {
        lesen();
        return true;
    } catch (const PwkFehler&) {
    }
    msgbox(kMeldungTaktikFehlt);
    return false;
}

AufstellungFenster& brett() { return Forms::of<AufstellungFenster>(); }

}  // namespace

SpielErfassungFenster::SpielErfassungFenster() : Form(kName) {
    setWindowTitle(QStringLiteral("Spielereignisse erfassen"));
    setFont(zeichenSchrift(QStringLiteral("Tahoma"), 8));

    Frame8 = rahmen(this, "Frame8");
    Command18 = knopf(Frame8, "Command18", kLiga);
    Command19 = knopf(Frame8, "Command19", kPokal);
    Command20 = knopf(Frame8, "Command20", kFreundschaft);
    Combo6 = new ComboBox(Frame8, QStringLiteral("Combo6"), false);
    Command9 = knopf(Frame8, "Command9", QStringLiteral("Aufstellung"));
    Command7 = knopf(Frame8, "Command7", QStringLiteral("Spiel erstellen"));
    Command8 = knopf(Frame8, "Command8", QStringLiteral("Noten"));
    Command23 = knopf(Frame8, "Command23", QStringLiteral("Übersicht-Tor"));
    Command24 = knopf(Frame8, "Command24", QStringLiteral("Übersicht-Spiel"));

    Frame1 = rahmen(this, "Frame1", QStringLiteral("Tor:"));
    Label1 = new Label(Frame1, QStringLiteral("Label1"));
    Label2 = new Label(Frame1, QStringLiteral("Label2"));
    Label3 = new Label(Frame1, QStringLiteral("Label3"));
    Label4 = new Label(Frame1, QStringLiteral("Label4"));
    Label5 = new Label(Frame1, QStringLiteral("Label5"));
    Combo1 = new ComboBox(Frame1, QStringLiteral("Combo1"));
    Combo2 = new ComboBox(Frame1, QStringLiteral("Combo2"));
    Combo3 = new ComboBox(Frame1, QStringLiteral("Combo3"));
    Combo4 = new ComboBox(Frame1, QStringLiteral("Combo4"));
    Combo5 = new ComboBox(Frame1, QStringLiteral("Combo5"));
    Command2 = knopf(Frame1, "Command2", QStringLiteral("Tor"));
    Command3 = knopf(Frame1, "Command3", QStringLiteral("Gegentor"));
    Command4 = knopf(Frame1, "Command4", QStringLiteral("Wechsel"));
    Command17 = knopf(Frame1, "Command17", QStringLiteral("Karte"));
    Command25 = knopf(Frame1, "Command25", QStringLiteral("Entfernen"));
    Command1 = knopf(Frame1, "Command1", QStringLiteral("Speichern"));

    Frame3 = rahmen(this, "Frame3");
    Picture4 = new PictureBox(Frame3, QStringLiteral("Picture4"));
    Frame5 = rahmen(this, "Frame5", QStringLiteral("WO ging der Ball rein?"));
    Picture1 = new PictureBox(Frame5, QStringLiteral("Picture1"));
    Command5 = knopf(Frame5, "Command5", QStringLiteral("löschen"));
    Frame6 = rahmen(this, "Frame6", QStringLiteral("Positionierung der Vorlage und des Abschlusses"));
    Picture2 = new PictureBox(Frame6, QStringLiteral("Picture2"));
    Combo17 = new ComboBox(Frame6, QStringLiteral("Combo17"));
    Command6 = knopf(Frame6, "Command6", QStringLiteral("löschen"));
    Frame4 = rahmen(this, "Frame4", QStringLiteral("Spielübersicht"));
    Picture5 = new PictureBox(Frame4, QStringLiteral("Picture5"));
    Frame9 = rahmen(this, "Frame9");
    Label6 = new Label(Frame9, QStringLiteral("Label6"), QStringLiteral("Spielminute"));
    Slider1 = new Slider(Frame9, QStringLiteral("Slider1"));
    Command21 = knopf(Frame9, "Command21", QStringLiteral("<"));
    Command22 = knopf(Frame9, "Command22", QStringLiteral(">"));
    Frame2 = rahmen(this, "Frame2");
    Command11 = knopf(Frame2, "Command11", QStringLiteral("Schließen"));

    verbinden(Command18, &QPushButton::clicked, this, [this] { spielenamen(kLiga); });
    verbinden(Command19, &QPushButton::clicked, this, [this] { spielenamen(kPokal); });
    verbinden(Command20, &QPushButton::clicked, this, [this] { spielenamen(kFreundschaft); });
    verbinden(Combo6, &ComboBox::click, this, [this] { Combo6_Click(); });
    verbinden(Command2, &QPushButton::clicked, this, [this] { ereignisKnopf_Click(QStringLiteral("Tor"), QStringLiteral("Tor")); });
    verbinden(Command3, &QPushButton::clicked, this,
            [this] { ereignisKnopf_Click(QStringLiteral("Gegentor"), QStringLiteral("Gegentor")); });
    verbinden(Command4, &QPushButton::clicked, this,
            [this] { ereignisKnopf_Click(QStringLiteral("Wechsel"), QStringLiteral("Auswechslungen")); });
    verbinden(Command17, &QPushButton::clicked, this,
            [this] { ereignisKnopf_Click(QStringLiteral("Karte"), QStringLiteral("Karten")); });
    const std::array<ComboBox*, 5> combos{Combo1, Combo2, Combo3, Combo4, Combo5};
    for (std::size_t k = 0; k < combos.size(); ++k)
        verbinden(combos[k], &ComboBox::click, this, [this, k] { elemente_einordnen(QStringLiteral("C%1").arg(k + 1)); });
    verbinden(Slider1, &Slider::change, this, [this] { Slider1_Change(); });
    verbinden(Command21, &QPushButton::clicked, this, [this] { Command21_Click(); });
    verbinden(Command22, &QPushButton::clicked, this, [this] { Command22_Click(); });
    verbinden(Command25, &QPushButton::clicked, this, [this] { Command25_Click(); });
    verbinden(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    verbinden(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
    verbinden(Command6, &QPushButton::clicked, this, [this] { Command6_Click(); });
    verbinden(Picture1, &PictureBox::mouseDown, this,
            [this](int k, int u, double x, double y) { Picture1_MouseDown(k, u, x, y); });
    verbinden(Picture2, &PictureBox::mouseDown, this,
            [this](int k, int u, double x, double y) { Picture2_MouseDown(k, u, x, y); });
    verbinden(Command23, &QPushButton::clicked, this, [this] { Command23_Click(); });
    verbinden(Command24, &QPushButton::clicked, this, [this] { Command24_Click(); });
    verbinden(Command9, &QPushButton::clicked, this, [this] { Command9_Click(); });
    verbinden(Command7, &QPushButton::clicked, this, [this] { Command7_Click(); });
    verbinden(Command8, &QPushButton::clicked, this, [this] { Command8_Click(); });
    verbinden(Command11, &QPushButton::clicked, this, [this] { Command11_Click(); });
}

void SpielErfassungFenster::Load() {
    const QSizeF groesse = fenster_mittig_setzen(this, 0.8, 0.8);
    const double W = groesse.width();
    const double H = groesse.height();

    struct Lage {
        QWidget* w;
        double l, t, b, h;
    };
    auto legen = [](QWidget* w, double l, double t, double b, double h) { setzeLageTwips(w, l, t, b, h); };
    const Lage rahmenLagen[] = {{Frame8, 0.01, 0.01, 0.95, 0.10}, {Frame1, 0.01, 0.11, 0.52, 0.28},
                                {Frame3, 0.54, 0.11, 0.42, 0.49}, {Frame5, 0.01, 0.40, 0.52, 0.23},
                                {Frame6, 0.01, 0.64, 0.52, 0.23}, {Frame4, 0.01, 0.40, 0.52, 0.47},
                                {Frame9, 0.54, 0.61, 0.42, 0.15}, {Frame2, 0.54, 0.77, 0.42, 0.10}};
    for (const Lage& r : rahmenLagen) legen(r.w, r.l * W, r.t * H, r.b * W, r.h * H);

    const double comboHoehe = Combo1->sizeHint().height() * kTwipsProPixel;
    auto imRahmen = [&](Frame* f, const std::vector<Lage>& lagen) {
        const QRectF r = lageTwips(f);
        for (const Lage& l : lagen)
            legen(l.w, l.l * r.width(), l.t * r.height(), l.b * r.width(), l.h < 0 ? comboHoehe : l.h * r.height());
    };
    imRahmen(Frame8, {{Command18, 0.02, 0.18, 0.10, 0.40}, {Command19, 0.13, 0.18, 0.10, 0.40},
                      {Command20, 0.24, 0.18, 0.10, 0.40}, {Combo6, 0.02, 0.60, 0.32, -1},
                      {Command9, 0.36, 0.30, 0.11, 0.40}, {Command7, 0.48, 0.30, 0.11, 0.40},
                      {Command8, 0.60, 0.30, 0.11, 0.40}, {Command23, 0.72, 0.30, 0.11, 0.40},
                      {Command24, 0.84, 0.30, 0.11, 0.40}});
    imRahmen(Frame1, {{Label1, 0.05, 0.20, 0.29, 0.10},    {Label2, 0.35, 0.20, 0.29, 0.10},
                      {Label3, 0.65, 0.20, 0.29, 0.10},    {Combo1, 0.05, 0.30, 0.29, -1},
                      {Combo2, 0.35, 0.30, 0.29, -1},      {Combo3, 0.65, 0.30, 0.29, -1},
                      {Label4, 0.05, 0.50, 0.29, 0.10},    {Label5, 0.35, 0.50, 0.29, 0.10},
                      {Combo4, 0.05, 0.60, 0.29, -1},      {Combo5, 0.35, 0.60, 0.29, -1},
                      {Command2, 0.05, 0.80, 0.15, 0.15},  {Command3, 0.20, 0.80, 0.15, 0.15},
                      {Command4, 0.35, 0.80, 0.15, 0.15},  {Command17, 0.50, 0.80, 0.15, 0.15},
                      {Command25, 0.76, 0.64, 0.19, 0.15}, {Command1, 0.76, 0.80, 0.19, 0.15}});
    imRahmen(Frame3, {{Picture4, 0.01, 0.05, 0.98, 0.92}});
    imRahmen(Frame5, {{Picture1, 0.10, 0.15, 0.60, 0.75}, {Command5, 0.76, 0.75, 0.19, 0.20}});
    imRahmen(Frame6, {{Picture2, 0.10, 0.15, 0.60, 0.75}, {Combo17, 0.76, 0.15, 0.19, -1},
                      {Command6, 0.76, 0.75, 0.19, 0.20}});
    imRahmen(Frame4, {{Picture5, 0.05, 0.05, 0.90, 0.90}});
    imRahmen(Frame9, {{Label6, 0.05, 0.10, 0.90, 0.20}, {Slider1, 0.05, 0.30, 0.90, 0.30},
                      {Command21, 0.65, 0.65, 0.15, 0.30}, {Command22, 0.81, 0.65, 0.15, 0.30}});
    imRahmen(Frame2, {{Command11, 0.75, 0.30, 0.20, 0.40}});

    Picture1->setBackColor(RGB(0, 192, 0));
    Picture2->setBackColor(RGB(0, 192, 0));
    Picture5->setBackColor(kWeiss);
    Picture4->setBackColor(palette().color(QPalette::Base));
    Label6->setFont(zeichenSchrift(QStringLiteral("Tahoma"), 8.25, true));
    Label6->setAutoFillBackground(true);
    QPalette p = Label6->palette();
    p.setColor(QPalette::Window, palette().color(QPalette::Highlight));
    p.setColor(QPalette::WindowText, palette().color(QPalette::HighlightedText));
    Label6->setPalette(p);
    {
        const QSignalBlocker still(Slider1);
        Slider1->setMin(1);
        Slider1->setMax(130);
        Slider1->setSingleStep(1);
        Slider1->setPageStep(15);
        Slider1->setValue(1);
    }

    for (const char* s : {"Torschütze", "Vorlage1", "Vorlage2", "Vorlage3"}) Combo17->addItem(QString::fromUtf8(s));
    Combo17->setText(QStringLiteral("Torschütze"));

    for (const QString& name : aktuelle_kadernamen()) {
        Combo1->addItem(name);
        Combo4->addItem(name);
    }
    for (Label* l : {Label1, Label2, Label3, Label4, Label5}) l->setText(kBitteEintrag);
    for (ComboBox* c : {Combo1, Combo2, Combo3, Combo4, Combo5}) c->setText(kBitteEintrag);
    // The goal groups and the game overview share one place: a window just opened, with no
    // game chosen, shows the goal groups; the overview comes with an event that is no goal.
    Command23_Click();
}

// --- game type and loading ---------------------------------------------------------------------

void SpielErfassungFenster::spielenamen(const QString& button2) {
    spieltyp_ = button2;
    for (QPushButton* b : {Command18, Command19, Command20}) faerben(b, RGB(120, 120, 120));
    faerben(button2 == kLiga ? Command18 : button2 == kPokal ? Command19 : Command20, RGB(210, 210, 210));
    const QString liga = dateien::aktuelle_liga_lesen();
    const std::optional<SpielArt> art = art_des_typs(button2);
    Combo6->clear();
    if (!art || !dateiExistiert(spielliste_pfad(*art, liga))) return;  // a missing list holds no game
    for (const SpielEintrag& e : spielliste_lesen(*art, liga)) Combo6->addItem(e.schluessel);
}

void SpielErfassungFenster::spielVergessen() {
    spieldatei_.clear();
    spiel_ = Spieldatei{};
    aktuell_ = 1;
    Combo6->setListIndex(-1);
}

void SpielErfassungFenster::spiel_laden(const QString& button3) {
    if (Combo6->text().isEmpty()) return;
    const std::optional<SpielArt> art = art_des_typs(button3);
    const QString datei = (art ? spieldatei_praefix(*art) : QString()) + Combo6->text();
    std::optional<QString> fehler;
    try {
        spiel_ = spieldatei_lesen(datei);
    } catch (const PwkFehler& f) {
        fehler = f.meldung();
    }
    if (fehler) {
        // A listed game whose file is missing or cut short is not loaded at all, so that
        // nothing half-read is ever written back.
        spielVergessen();
        msgbox(*fehler, Knoepfe::Ok, kInfo);
        return;
    }
    spieldatei_ = datei;
    aktuell_ = 1;
    brett().aufstellung_setzen(spiel_.aufstellung, spiel_.taktik);
    if (spiel_.ereignisse.empty()) {
        for (Label* l : {Label1, Label2, Label3, Label4, Label5}) l->setText(kBitteEintrag);
        for (ComboBox* c : {Combo1, Combo2, Combo3, Combo4, Combo5}) c->setText(kBitteEintrag);
    }
    uebersicht1();
}

void SpielErfassungFenster::Combo6_Click() {
    spiel_laden(spieltyp_);
    spiel_einzeichnen(Combo6->text());
}

// --- events ----------------------------------------------------------------------------------

Spielereignis* SpielErfassungFenster::aktuellesEreignis() {
    if (aktuell_ < 1 || aktuell_ > static_cast<int>(spiel_.ereignisse.size())) return nullptr;
    return &spiel_.ereignisse[static_cast<std::size_t>(aktuell_ - 1)];
}

void SpielErfassungFenster::neues_element(const QString& element_art) {
    spiel_.ereignisse.push_back(Spielereignis::neu(element_art));
    aktuell_ = static_cast<int>(spiel_.ereignisse.size());
    spiel_speichern();
    uebersicht1();
    spiel_einzeichnen(Combo6->text());
}

void SpielErfassungFenster::spiel_speichern() {
    if (spieldatei_.isEmpty()) return;
    spieldatei_schreiben(spieldatei_, spiel_);
}

void SpielErfassungFenster::ereignisKnopf_Click(const QString& wort, const QString& art) {
    if (msgbox(kFrageNeuesElement, Knoepfe::JaNein, QStringLiteral("?")) == Antwort::Ja) neues_element(art);
    steuerelemente(wort);
}

void SpielErfassungFenster::steuerelemente(const QString& button1) {
    Frame1->setTitle(button1);
    const std::array<Label*, 5> labels{Label1, Label2, Label3, Label4, Label5};
    const std::array<ComboBox*, 5> combos{Combo1, Combo2, Combo3, Combo4, Combo5};
    for (ComboBox* c : {Combo2, Combo3, Combo5}) c->clear();
    for (std::size_t k = 0; k < 5; ++k) {
        labels[k]->hide();
        combos[k]->hide();
    }
    const Ereignisfelder f = ereignisfelder(button1);
    for (std::size_t k = 0; k < 5; ++k) {
        if (f.beschriftung[k]) labels[k]->setText(*f.beschriftung[k]);
        for (const QString& s : f.auswahl[k]) combos[k]->addItem(s);
        labels[k]->setVisible(f.sichtbar[k]);
        combos[k]->setVisible(f.sichtbar[k]);
    }
}

void SpielErfassungFenster::steuerelemente_eintragen() {
    const Spielereignis* e = aktuellesEreignis();
    if (!e) return;
    const std::array<ComboBox*, 5> combos{Combo1, Combo2, Combo3, Combo4, Combo5};
    for (int k = 1; k <= 5; ++k) {
        const int a = angabe_anzeigen(e->art, k);
        combos[static_cast<std::size_t>(k - 1)]->setText(a < 0 ? QString() : e->angabe[static_cast<std::size_t>(a)]);
    }
    // The slider shows the minute; a minute outside its range stays as stored.
    {
        const QSignalBlocker still(Slider1);
        Slider1->setValue(e->minute);
    }
    Label6->setText(strForm(e->minute) + QStringLiteral(". Spielminute"));
}

void SpielErfassungFenster::elemente_einordnen(const QString& stelle) {
    Spielereignis* e = aktuellesEreignis();
    if (!e) return;
    const int combo = stelle.mid(1).toInt();
    const std::array<ComboBox*, 5> combos{Combo1, Combo2, Combo3, Combo4, Combo5};
    const int a = angabe_speichern(e->art, combo);
    if (a < 0) return;
    e->angabe[static_cast<std::size_t>(a)] = combos[static_cast<std::size_t>(combo - 1)]->text();
}

void SpielErfassungFenster::Slider1_Change() {
    Spielereignis* e = aktuellesEreignis();
    if (!e) return;
    e->minute = Slider1->value();
    Label6->setText(strForm(e->minute) + QStringLiteral(". Spielminute"));
}

void SpielErfassungFenster::Command21_Click() {
    if (aktuell_ > 1) --aktuell_;
    uebersicht1();
}

void SpielErfassungFenster::Command22_Click() {
    if (aktuell_ < static_cast<int>(spiel_.ereignisse.size())) ++aktuell_;
    uebersicht1();
}

void SpielErfassungFenster::Command25_Click() {
    if (spieldatei_.isEmpty() || !aktuellesEreignis()) return;
    if (msgbox(kFrageElementLoeschen, Knoepfe::JaNein, QStringLiteral("?")) != Antwort::Ja) return;
    Spieldatei ohne = spiel_;
    ohne.ereignisse.erase(ohne.ereignisse.begin() + (aktuell_ - 1));
    spieldatei_schreiben(spieldatei_, ohne);
    spiel_ = spieldatei_lesen(spieldatei_);
    aktuell_ = 1;
    uebersicht1();
}

void SpielErfassungFenster::Command1_Click() {
    if (spieldatei_.isEmpty()) {
        msgbox(kMeldungKeinSpiel, Knoepfe::Ok, kInfo);
        return;
    }
    if (msgbox(kFrageSpeichern, Knoepfe::JaNein, kInfo) != Antwort::Ja) return;
    spiel_speichern();
    msgbox(kMeldungGespeichert, Knoepfe::Ok, kInfo);
}

// --- pickers ---------------------------------------------------------------------------------

void SpielErfassungFenster::tore_einzeichnen() {
    const Spielereignis* e = aktuellesEreignis();
    if (!e) return;
    feldbild_zeichnen(*Picture2, e->punkte);
    const bool gesetzt = e->torpunkt_x > 0 && e->torpunkt_y > 0;
    torbild_zeichnen(*Picture1, gesetzt, e->torpunkt_x * Picture1->breite(), e->torpunkt_y * Picture1->hoehe());
}

void SpielErfassungFenster::Picture1_MouseDown(int, int, double x, double y) {
    Spielereignis* e = aktuellesEreignis();
    if (!e) return;
    torbild_zeichnen(*Picture1, true, x, y);
    e->torpunkt_x = x / Picture1->breite();
    e->torpunkt_y = y / Picture1->hoehe();
}

void SpielErfassungFenster::Picture2_MouseDown(int, int, double x, double y) {
    Spielereignis* e = aktuellesEreignis();
    if (!e) return;
    std::array<double, 8> punkte = e->punkte;
    const QString wahl = Combo17->text();
    int i = -1;
    if (wahl == QLatin1String("Torschütze")) i = 0;
    if (wahl == QLatin1String("Vorlage1")) i = 1;
    if (wahl == QLatin1String("Vorlage2")) i = 2;
    if (wahl == QLatin1String("Vorlage3")) i = 3;
    if (i >= 0) {
        punkte[static_cast<std::size_t>(2 * i)] = x / Picture2->breite();
        punkte[static_cast<std::size_t>(2 * i + 1)] = y / Picture2->hoehe();
    }
    feldbild_zeichnen(*Picture2, punkte);
    e->punkte = punkte;
}

void SpielErfassungFenster::Command5_Click() {
    Spielereignis* e = aktuellesEreignis();
    if (!e) return;
    e->torpunkt_x = 0;
    e->torpunkt_y = 0;
    tore_einzeichnen();
}

void SpielErfassungFenster::Command6_Click() {
    Spielereignis* e = aktuellesEreignis();
    if (!e) return;
    e->punkte = {};
    tore_einzeichnen();
}

// --- drawings --------------------------------------------------------------------------------

void SpielErfassungFenster::uebersicht1() {
    ereignisliste_zeichnen(*Picture4, Combo6->text(), spieltyp_, spiel_.ereignisse, aktuell_);
    const Spielereignis* e = aktuellesEreignis();
    if (!e) return;
    if (e->art == QLatin1String("Tor"))
        Command23_Click();
    else
        Command24_Click();
    steuerelemente(rahmenwort(e->art));
    steuerelemente_eintragen();
    tore_einzeichnen();
}

void SpielErfassungFenster::spiel_einzeichnen(const QString& spiel_gegner) {
    if (spiel_gegner.isEmpty() || spiel_gegner == QLatin1String("Combo6")) return;
    Spieldatei gespeichert;
    if (!gelesen([&] { gespeichert = spieldatei_lesen(spieldatei_); })) return;
    uebersicht_feld_zeichnen(*Picture5);
    std::vector<Taktikposition> positionen;
    if (!gelesen([&] { positionen = taktik_lesen(gespeichert.taktik); })) return;
    // Only league games are graded.
    const bool liga = spieldatei_.startsWith(spieldatei_praefix(SpielArt::Ligaspiele));
    uebersicht_karten_zeichnen(*Picture5, gespeichert.aufstellung, positionen,
                               liga ? noten_des_spiels(spiel_gegner) : std::vector<Spielernote>{});
}

void SpielErfassungFenster::Command23_Click() {
    Frame4->hide();
    Frame5->show();
    Frame6->show();
}

void SpielErfassungFenster::Command24_Click() {
    Frame4->show();
    Frame5->hide();
    Frame6->hide();
}

// --- activation and the other windows ----------------------------------------------------------

void SpielErfassungFenster::Activate() {
    if (Combo6->text().isEmpty()) return;
    // A board closed with its close box comes back in its load state: give it the game's
    // line-up and tactic again before taking them over.
    if (!Forms::isLoaded<AufstellungFenster>()) brett().aufstellung_setzen(spiel_.aufstellung, spiel_.taktik);
    AufstellungFenster& b = brett();
    spiel_.aufstellung = b.aufstellung();
    spiel_.taktik = b.taktik();
    spiel_speichern();
    spiel_einzeichnen(Combo6->text());
}

void SpielErfassungFenster::Command9_Click() {
    brett().Show();
    Hide();
}

void SpielErfassungFenster::Command7_Click() { oeffnen<SpielAnlegenFenster>(); }

void SpielErfassungFenster::Command8_Click() {
    if (spieltyp_ != kLiga) {
        msgbox(kMeldungNurLiga);
        return;
    }
    if (spieldatei_.isEmpty()) {
        msgbox(kMeldungKeinSpiel, Knoepfe::Ok, kInfo);
        return;
    }
    const LadeErgebnis e = aktuelle_daten_laden();
    for (const LadeMeldung& m : e.meldungen) msgbox(m.text, Knoepfe::Ok, m.titel);
    if (e.programm_beenden) programmBeenden(0);
    noten_oeffnen(std::nullopt);
}

void SpielErfassungFenster::Command11_Click() { Hide(); }

}  // namespace pwk
