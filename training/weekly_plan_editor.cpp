#include "training/weekly_plan_editor.h"

#include "core/dateien/fehler.h"
#include "core/training/inhalt_zaehlung.h"
#include "core/dateien/numbers.h"
#include "core/training/planung_ordnung.h"
#include "core/training/uebung.h"
#include "core/training/wochenplan.h"
#include "exercises/fenster_hilfe.h"
#include "mainwindow/print_menu.h"
#include "platform/fehlergrenze.h"
#include "platform/fonts.h"
#include "platform/msgbox.h"
#include "platform/picture_drawing.h"
#include "training/plan_zellen.h"
#include "training/uebungszeilen.h"
#include "training/unit_slots.h"

namespace pwk {

namespace {

const QColor kHellgrau = RGB(210, 210, 210);
const QColor kGrau230 = RGB(230, 230, 230);
const QString kAlleEinheiten = QStringLiteral("alle Trainingseinheiten");

// The categories of the tabs, in character-code order.
const QStringList& tab_kategorien() {
    static const QStringList k = nach_zeichencode(
        {QStringLiteral("Kondition"), QStringLiteral("Vorbereitung"), QStringLiteral("Sprint"),
         QStringLiteral("Technik"), QStringLiteral("Torwart"), QStringLiteral("Torschuss"), QStringLiteral("Laufen"),
         QStringLiteral("Standards"), QStringLiteral("Spiel"), QStringLiteral("Spass"),
         QStringLiteral("Willenskraft"), QStringLiteral("Flanken"), QStringLiteral("Koordination"),
         QStringLiteral("Passen"), QStringLiteral("Taktik"), QStringLiteral("Zweikampf")});
    return k;
}

// A whole number from a box's or item's text within [von, bis]; nothing otherwise.
std::optional<int> zahl_im_bereich(const QString& text, int von, int bis) {
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    if (!ok || n < von || n > bis) return std::nullopt;
    return n;
}

struct Raster {
    int wochen = 0;
    int einheiten = 0;
    double W = 0, H = 0;
    double R() const { return 0.9 * H / wochen; }
    double r() const { return R() / einheiten; }
    double woche_oben(int i) const { return 0.05 * H + R() * (i - 1); }
    double zeile_oben(int i, int j) const { return woche_oben(i) + r() * (j - 1); }
};

// The grid's geometry from the plan being edited; nothing while weeks or units are unset.
std::optional<Raster> raster(const PictureBox& b) {
    const Wochenplan& p = wochenplan_daten();
    const auto w = zahl_im_bereich(p.wochen.toText(), 1, kPlanWochen);
    const auto u = zahl_im_bereich(p.einheiten.toText(), 1, kPlanEinheitenProWoche);
    if (!w || !u) return std::nullopt;
    return Raster{*w, *u, b.scaleWidth(), b.scaleHeight()};
}

}  // namespace

void planung_neu_zeichnen(PictureBox& b) {
    b.clear();
    b.fontName = QStringLiteral("Tahoma");
    b.fontSize = 8;
    b.fontBold = false;
    b.foreColor = kSchwarz;
    const double W = b.scaleWidth();
    const double H = b.scaleHeight();
    kasten_zeichnen(b, 0.02 * W, 0.05 * H, 0.9 * W, 0.95 * H, kWeiss);
    const std::optional<Raster> g = raster(b);
    if (!g) return;
    const Wochenplan& p = wochenplan_daten();
    // Any other colour leaves the week bands white with white writing.
    const Planfarbe farbe = planfarbe(p.farbe.toText()).value_or(Planfarbe{kWeiss, kWeiss});
    const ZaehlOptionen optionen{Auslassen::Ategorisierung, false, Namensregel::Genau};
    const UebungsLeser leser(Namensregel::Genau);
    bool dunkel = true;
    for (int i = 1; i <= g->wochen; ++i) {
        const double wo = g->woche_oben(i);
        kasten_zeichnen(b, 0.02 * W, wo, 0.9 * W, wo + g->R(), kWeiss);
        kasten_zeichnen(b, 0.02 * W, wo, 0.25 * W, wo + 0.04 * H, farbe.fuellung);
        farbtext_an(b, 0.025 * W, wo + 0.005 * H, QStringLiteral("Woche ") + strForm(i), farbe.text, true);
        for (int j = 1; j <= g->einheiten; ++j) {
            const double t = g->zeile_oben(i, j);
            const auto s = static_cast<std::size_t>(Wochenplan::zelle(i, j));
            kasten_zeichnen(b, 0.25 * W, t, 0.9 * W, t + g->r(), dunkel ? kHellgrau : kGrau230);
            dunkel = !dunkel;
            const bool belegt = p.belegt(static_cast<int>(s));
            kasten_zeichnen(b, 0.27 * W, t, 0.5 * W, t + 0.04 * H, belegt ? kBlau : kHellgrau);
            if (!belegt) {
                farbtext_an(b, 0.275 * W, t + 0.005 * H, QStringLiteral("[TE]"), kGrau230, true);
                continue;
            }
            farbtext_an(b, 0.275 * W, t + 0.005 * H, p.kategorie[s].toText(), kWeiss, true);
            const Zusammenstellung z =
                einheit_zusammenstellung(p.einheit[s].toText(), leser, optionen).value_or(Zusammenstellung{});
            kasten_zeichnen(b, 0.5 * W, t, 0.53 * W, t + 0.04 * H, kRot);
            farbtext_an(b, 0.505 * W, t + 0.005 * H, QStringLiteral("X"), kWeiss, true);
            kasten_zeichnen(b, 0.54 * W, t, 0.75 * W, t + 0.04 * H, kWeiss);
            farbtext_an(b, 0.55 * W, t + 0.005 * H, QStringLiteral("[Anzeigen]"), kHellgrau, false);
            bewertungszellen_zeichnen(b, z.summen, 0.75 * W, 0.05 * W, t, t + 0.04 * H, 0.005 * H);
            rangzellen_zeichnen(b, z.kategorien, 0.27 * W, 0.2 * W, t + 0.045 * H, t + 0.075 * H, 0.005 * H);
        }
    }
}

PlanKlick planung_neu_klick(const PictureBox& b, double x, double y, const QString& einheit) {
    PlanKlick k;
    const std::optional<Raster> g = raster(b);
    if (!g) return k;
    Wochenplan& p = wochenplan_daten();
    for (int i = 1; i <= g->wochen; ++i) {
        for (int j = 1; j <= g->einheiten; ++j) {
            const double t = g->zeile_oben(i, j);
            if (!(t < y && y < t + g->r())) continue;
            const auto s = static_cast<std::size_t>(Wochenplan::zelle(i, j));
            if (0.25 * g->W < x && x < 0.5 * g->W && !einheit.isEmpty()) {
                p.einheit[s] = Item::text(einheit);
                p.kategorie[s] = Item::text(kategorie_von(einheit, KategorieAus::VorUnterstrich));
                k.art = PlanKlick::Art::Gesetzt;
            } else if (0.5 * g->W < x && x < 0.53 * g->W) {
                p.einheit[s] = Item::text(QString());
                p.kategorie[s] = Item::text(QString());
                k.art = PlanKlick::Art::Geleert;
            } else if (0.54 * g->W < x && x < 0.75 * g->W) {
                k.art = PlanKlick::Art::Anzeigen;
                k.einheit = p.einheit[s].toText();
            }
        }
    }
    return k;
}

WochenplanEditorFenster::WochenplanEditorFenster() : Form(QString::fromLatin1(kName)) {
    setWindowTitle(QStringLiteral("Trainingsplanung Neu"));
    setFont(zeichenSchrift(QStringLiteral("Tahoma"), 8));
    Frame1 = neuer_rahmen(this, "Frame1", QStringLiteral("Trainingsplan erstellen"));
    Frame2 = neuer_rahmen(this, "Frame2", QStringLiteral("Trainingseinheiten"));
    Label2 = new Label(Frame1, QStringLiteral("Label2"));
    Text1 = new TextBox(Frame1, QStringLiteral("Text1"));
    Label3 = new Label(Frame1, QStringLiteral("Label3"));
    Combo1 = new ComboBox(Frame1, QStringLiteral("Combo1"));
    Label4 = new Label(Frame1, QStringLiteral("Label4"));
    Combo2 = new ComboBox(Frame1, QStringLiteral("Combo2"));
    Label5 = new Label(Frame1, QStringLiteral("Label5"));
    Combo3 = new ComboBox(Frame1, QStringLiteral("Combo3"));
    Label6 = new Label(Frame1, QStringLiteral("Label6"));
    Combo4 = new ComboBox(Frame1, QStringLiteral("Combo4"));
    Picture2 = new PictureBox(Frame1, QStringLiteral("Picture2"));
    Picture3 = new PictureBox(Frame1, QStringLiteral("Picture3"));
    TabStrip1 = new TabStrip(Frame2, QStringLiteral("TabStrip1"));
    List1 = new ListBox(Frame2, QStringLiteral("List1"));
    for (int k = 0; k < 5; ++k) {
        Picture1.add(new PictureBox(Frame2, QStringLiteral("Picture1(%1)").arg(k)));
        Label1.add(new Label(Frame2, QStringLiteral("Label1(%1)").arg(k)));
        Label7.add(new Label(Frame2, QStringLiteral("Label7(%1)").arg(k)));
        Label7(k)->setWordWrap(true);
        Label7(k)->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    Picture4 = new PictureBox(Frame2, QStringLiteral("Picture4"));
    Command1 = neuer_knopf(Frame2, "Command1", QStringLiteral("Speichern"));
    Command2 = neuer_knopf(Frame2, "Command2", QStringLiteral("Schließen"));
    Command3 = neuer_knopf(Frame2, "Command3", QStringLiteral("Trainingsplan löschen"));
    Command4 = neuer_knopf(Frame2, "Command4", QStringLiteral("Drucken"));

    verbinden(Combo1, &ComboBox::click, this, [this] { zeichnen(); });
    verbinden(Combo2, &ComboBox::click, this, [this] { zeichnen(); });
    verbinden(Combo4, &ComboBox::click, this, [this] { zeichnen(); });
    verbinden(Combo3, &ComboBox::click, this, [this] { Combo3_Click(); });
    verbinden(Picture2, &PictureBox::mouseDown, this,
              [this](int, int, double x, double y) { Picture2_MouseDown(x, y); });
    verbinden(List1, &ListBox::click, this, [this] { List1_Click(); });
    verbinden(TabStrip1, &TabStrip::click, this, [this] { TabStrip1_Click(); });
    verbinden(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    verbinden(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    verbinden(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    verbinden(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
}

void WochenplanEditorFenster::Load() {
    const QSizeF g = fenster_bemessen(this, 0.95, 0.95);
    setzeLageTwips(Frame1, 0.01 * g.width(), 0.01 * g.height(), 0.4 * g.width(), 0.9 * g.height());
    setzeLageTwips(Frame2, 0.41 * g.width(), 0.01 * g.height(), 0.58 * g.width(), 0.9 * g.height());
    const QSizeF f1 = lageTwips(Frame1).size();
    const auto in1 = [&](QWidget* c, double l, double t, double wd, double ht) {
        setzeLageTwips(c, l * f1.width(), t * f1.height(), wd * f1.width(), ht * f1.height());
    };
    const auto box1 = [&](QWidget* c, double l, double t, double wd) {
        setzeLageTwips(c, l * f1.width(), t * f1.height(), wd * f1.width(), lageTwips(c).height());
    };
    in1(Label2, 0.01, 0.03, 0.8, 0.03);
    in1(Text1, 0.01, 0.07, 0.8, 0.035);
    const double spalten[] = {0.01, 0.22, 0.43, 0.65};
    Label* labels[] = {Label3, Label4, Label5, Label6};
    ComboBox* boxen[] = {Combo1, Combo2, Combo3, Combo4};
    for (int i = 0; i < 4; ++i) {
        in1(labels[i], spalten[i], 0.11, 0.2, 0.03);
        box1(boxen[i], spalten[i], 0.15, 0.2);
    }
    in1(Picture2, 0.01, 0.2, 0.95, 0.7);
    in1(Picture3, 0.01, 0.91, 0.95, 0.08);
    const QSizeF f2 = lageTwips(Frame2).size();
    const auto in2 = [&](QWidget* c, double l, double t, double wd, double ht) {
        setzeLageTwips(c, l * f2.width(), t * f2.height(), wd * f2.width(), ht * f2.height());
    };
    in2(TabStrip1, 0.01, 0.02, 0.9, 0.1);
    in2(List1, 0.02, 0.12, 0.88, 0.12);
    in2(Command3, 0.05, 0.94, 0.14, 0.05);
    in2(Command4, 0.2, 0.94, 0.14, 0.05);
    in2(Command1, 0.7, 0.94, 0.14, 0.05);
    in2(Command2, 0.85, 0.94, 0.14, 0.05);
    in2(Picture4, 0.01, 0.78, 0.95, 0.15);
    const double r = 1.0 / 6;
    for (int k = 0; k < 5; ++k) {
        const double x0 = k < 3 ? 0.0 : 0.5;
        const int zeile = k < 3 ? k + 1 : k - 1;
        const double oben = 0.25 + (zeile - 1) * r;
        in2(Picture1(k), x0 + 0.01, oben, 0.25, 0.95 * r);
        in2(Label1(k), x0 + 0.27, oben, 0.2, 0.15 * r);
        in2(Label7(k), x0 + 0.27, oben + 0.16 * r, 0.2, 0.8 * r);
        Picture1(k)->fontSize = 6;
        for (Label* l : {Label1(k), Label7(k)}) {
            l->setFrameShape(QFrame::Box);
            etikett_farben(l, kWeiss, kSchwarz);
        }
    }
    Picture4->fontSize = 6;

    Label2->setText(QStringLiteral("Name des Trainingsplan:"));
    Label3->setText(QStringLiteral("Wochen:"));
    Label4->setText(QStringLiteral("Einheiten:"));
    Label5->setText(QStringLiteral("Trainingsplan:"));
    Label6->setText(QStringLiteral("Farbe:"));
    for (Label* l : {Label2, Label3, Label4, Label5, Label6}) {
        l->setFont(zeichenSchrift(QStringLiteral("Tahoma"), 8, true));
        l->setFrameShape(QFrame::Box);
        etikett_farben(l, kBlau, kWeiss);
    }
    Command3->setStyleSheet(QStringLiteral("background-color: rgb(255,0,0);"));
    Text1->setText(QStringLiteral("[Name des Trainingsplans]"));
    Combo1->clear();
    for (int i = 1; i <= kPlanWochen; ++i) Combo1->addItem(QString::number(i));
    Combo1->setText(QStringLiteral("4"));
    Combo2->clear();
    for (int i = 1; i <= kPlanEinheitenProWoche; ++i) Combo2->addItem(QString::number(i));
    Combo2->setText(QStringLiteral("3"));
    wochen_ = 4;
    einheiten_ = 3;
    Combo4->clear();
    for (const char* f : {"Rot", "Grün", "Blau"}) Combo4->addItem(QString::fromUtf8(f));
    Combo4->setText(QStringLiteral("Rot"));
    plaene_fuellen();

    const QStringList namen = einheiten_lesen();
    TabStrip1->clearTabs();
    TabStrip1->addTab(kAlleEinheiten + QStringLiteral(" (") + strForm(namen.size()) + u')');
    for (const QString& k : tab_kategorien()) {
        const auto n = std::count_if(namen.begin(), namen.end(), [&](const QString& e) { return e.startsWith(k); });
        TabStrip1->addTab(k + QStringLiteral(" (") + strForm(static_cast<double>(n)) + u')');
    }
    List1->clear();
    for (const QString& n : namen) List1->addItem(n);
    if (!namen.isEmpty()) {
        List1->setListIndex(0);
    } else {
        List1_Click();
    }
    zeichnen();
}

void WochenplanEditorFenster::Activate() {
    plaene_fuellen();
    const QStringList namen = einheiten_lesen();
    List1->clear();
    for (const QString& n : namen) List1->addItem(n);
    if (!namen.isEmpty()) List1->setListIndex(0);
}

void WochenplanEditorFenster::plaene_fuellen() {
    Combo3->clear();
    Combo3->setText(QString());
    try {
        for (const QString& n : wochenplan_namen()) Combo3->addItem(n);
    } catch (const FileError& e) {
        msgbox(e.meldung(), Knoepfe::Ok, QStringLiteral("Info"));
    }
}

QStringList WochenplanEditorFenster::einheiten_lesen() {
    try {
        return nach_zeichencode(einheitenindex_lesen());
    } catch (const FileError& e) {
        msgbox(e.meldung(), Knoepfe::Ok, QStringLiteral("Info"));
        return {};
    }
}

void WochenplanEditorFenster::zeichnen() {
    // A typed count outside its range gives way to the last valid one.
    if (const auto w = zahl_im_bereich(Combo1->text(), 1, kPlanWochen)) wochen_ = *w;
    if (const auto u = zahl_im_bereich(Combo2->text(), 1, kPlanEinheitenProWoche)) einheiten_ = *u;
    Combo1->setText(QString::number(wochen_));
    Combo2->setText(QString::number(einheiten_));
    Wochenplan& p = wochenplan_daten();
    p.wochen = Item::text(Combo1->text());
    p.einheiten = Item::text(Combo2->text());
    p.farbe = Item::text(Combo4->text());
    planung_neu_zeichnen(*Picture2);
}

void WochenplanEditorFenster::Picture2_MouseDown(double x, double y) {
    if (wochenplan_daten().wochen.toText().isEmpty()) return;
    const PlanKlick k = planung_neu_klick(*Picture2, x, y, List1->text());
    if (k.art == PlanKlick::Art::Anzeigen) list1_alle(k.einheit);
    zeichnen();
}

void WochenplanEditorFenster::list1_alle(const QString& einheit) {
    if (einheit.isEmpty()) return;
    QStringList namen;
    try {
        namen = einheitenindex_lesen();
    } catch (const FileError& e) {
        msgbox(e.meldung(), Knoepfe::Ok, QStringLiteral("Info"));
    }
    List1->clear();
    for (const QString& n : namen) List1->addItem(n);
    const qsizetype i = namen.indexOf(einheit);
    if (i >= 0) List1->setListIndex(static_cast<int>(i));
}

void WochenplanEditorFenster::List1_Click() {
    const QString name = List1->text();
    if (name.isEmpty()) {
        msgbox(QStringLiteral("Trainingseinheit nicht gefunden."), Knoepfe::Ok, QStringLiteral("Info"));
        return;
    }
    const UebungsLeser leser(Namensregel::Genau);
    const std::optional<Einheit> e = leser.einheit(name);
    if (!e) return;
    std::array<QString, 5> uebungen;
    for (std::size_t k = 0; k < 5; ++k) uebungen[k] = e->uebungen[k].toText();
    std::array<UebungsZeile, 5> zeilen{};
    for (int k = 0; k < 5; ++k) zeilen[static_cast<std::size_t>(k)] = {Picture1(k), Label1(k), Label7(k)};
    const Zusammenstellung z =
        uebungszeilen_zeigen(zeilen, uebungen, QStringLiteral("Trainingsplanung_neu"), leser);
    Picture4->fontSize = 8;
    zusammenstellung_zeichnen(*Picture4, z);
}

void WochenplanEditorFenster::TabStrip1_Click() {
    List1->clear();
    const QStringList namen = einheiten_lesen();
    const int tab = TabStrip1->selectedIndex();
    if (tab <= 1) {
        for (const QString& n : namen) List1->addItem(n);
        return;
    }
    const QString caption = TabStrip1->caption(tab);
    const QString kategorie = caption.left(caption.indexOf(QStringLiteral(" (")));
    for (const QString& n : namen) {
        if (n.startsWith(kategorie)) List1->addItem(n);
    }
}

void WochenplanEditorFenster::Combo3_Click() {
    const QString name = Combo3->text();
    if (!trainingsplan_laden(name)) {
        msgbox(QStringLiteral("Der Trainingsplan „%1“ wurde nicht gefunden.").arg(name), Knoepfe::Ok,
               QStringLiteral("Info"));
        return;
    }
    const Wochenplan& p = wochenplan_daten();
    Combo1->setText(p.wochen.toText());
    Combo2->setText(p.einheiten.toText());
    Combo4->setText(p.farbe.toText());
    zeichnen();
}

void WochenplanEditorFenster::Command1_Click() {
    const PlanErgebnis e = trainingsplan_speichern(Text1->text());
    msgbox(e.meldung, Knoepfe::Ok, QStringLiteral("Info"));
    if (e.erledigt) Hide();
}

void WochenplanEditorFenster::Command2_Click() { Hide(); }

void WochenplanEditorFenster::Command3_Click() {
    const QString name = Combo3->text();
    if (name.isEmpty()) {
        msgbox(QStringLiteral("Kein Plan ausgewählt."), Knoepfe::Ok, QStringLiteral("Info"));
        return;
    }
    if (msgbox(QStringLiteral("Wollen Sie wirklich den Trainingsplan ") + name + QStringLiteral(" löschen"),
               Knoepfe::JaNein, QStringLiteral("Info")) != Antwort::Ja) {
        return;
    }
    const PlanErgebnis e = trainingsplan_loeschen(name);
    if (e.erledigt) {
        const QStringList namen = wochenplan_namen();
        Combo3->clear();
        for (const QString& n : namen) Combo3->addItem(n);
        Combo3->setText(namen.isEmpty() ? QString() : namen.first());
    }
    msgbox(e.meldung, Knoepfe::Ok, QStringLiteral("Info"));
}

void WochenplanEditorFenster::Command4_Click() {
    // The print page prints the saved plan named here; without one there is nothing to print.
    if (Combo3->text().isEmpty()) {
        msgbox(QStringLiteral("Kein Plan ausgewählt."), Knoepfe::Ok, QStringLiteral("Info"));
        return;
    }
    if (msgbox(QStringLiteral("Wollen Sie wirklich diesen Wochenplan drucken?"), Knoepfe::JaNein,
               QStringLiteral("Info")) != Antwort::Ja) {
        return;
    }
    // Every confirmed print prints, also while the print page is open.
    druckfenster_zeigen(QStringLiteral("WochenplanDruckSeite"));
}

}  // namespace pwk
