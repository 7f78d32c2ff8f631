#include "training/unit_manager.h"

#include "core/training/beteiligung.h"
#include "core/dateien/fehler.h"
#include "core/dateien/gemeinsame_dateien.h"
#include "core/dateien/paths.h"
#include "core/training/te_auswahl.h"
#include "core/training/te_verwaltung.h"
#include "core/training/uebung.h"
#include "core/training/uebung_auswahl.h"
#include "exercises/fenster_hilfe.h"
#include "exercises/uebung_zeichnen.h"
#include "mainwindow/print_menu.h"
#include "platform/fehlergrenze.h"
#include "platform/fonts.h"
#include "platform/msgbox.h"
#include "training/unit_composer.h"
#include "training/unit_slots.h"

#include <QDir>
#include <QLineEdit>
#include <QSet>
#include <exception>

namespace pwk {

namespace {

const QString kBeschreibung = QStringLiteral("[Beschreibung]");
const QString kNichtVorhanden = QStringLiteral("Nicht vorhanden");

void info(const QString& text) { msgbox(text, Knoepfe::Ok, QStringLiteral("Info")); }

// The number of sessions in the current training file's old attendance file; 0 when it is
// missing.
int alte_sitzungen() {
    const std::optional<Item> td = dateien::wert_wenn_lesbar(dateien::trainingsdatei);
    if (!td) return 0;
    return static_cast<int>(alte_datei_lesen_oder_leer(td->toText()).sitzungen.size());
}

}  // namespace

EinheitenVerwaltungFenster::EinheitenVerwaltungFenster() : Form(QString::fromLatin1(kName)) {
    setWindowTitle(QStringLiteral("Trainingseinheit drucken"));
    setFont(zeichenSchrift(QStringLiteral("Tahoma"), 8));
    Frame1 = neuer_rahmen(this, "Frame1", QStringLiteral("Auswahl der Trainingseinheit:"));
    Frame2 = neuer_rahmen(this, "Frame2", QStringLiteral("Weitergehende Informationen für den Ausdruck:"));
    Frame3 = neuer_rahmen(this, "Frame3", QStringLiteral("Inhalt der ausgewählten Trainingseinheit:"));
    TabStrip1 = new TabStrip(Frame1, QStringLiteral("TabStrip1"));
    List1 = new ListBox(Frame1, QStringLiteral("List1"));
    List1->setFont(zeichenSchrift(QStringLiteral("Tahoma"), 8));
    Picture2 = new PictureBox(Frame1, QStringLiteral("Picture2"));
    for (int k = 0; k < 5; ++k) {
        Picture1.add(new PictureBox(Frame3, QStringLiteral("Picture1(%1)").arg(k)));
        Text2.add(new TextBox(Frame3, QStringLiteral("Text2(%1)").arg(k)));
        Text3.add(new TextBox(Frame3, QStringLiteral("Text3(%1)").arg(k), true));
        Picture3.add(new PictureBox(Frame3, QStringLiteral("Picture3(%1)").arg(k)));
    }
    Label1 = new Label(Frame2, QStringLiteral("Label1"));
    Label2 = new Label(Frame2, QStringLiteral("Label2"));
    Check5 = new CheckBox(Frame2, QStringLiteral("Check5"));
    Check1 = new CheckBox(Frame2, QStringLiteral("Check1"), QStringLiteral("nächster Spieltag"));
    Check6 = new CheckBox(Frame2, QStringLiteral("Check6"));
    Check2 = new CheckBox(Frame2, QStringLiteral("Check2"), QStringLiteral("letzter Spieltag"));
    Check3 = new CheckBox(Frame2, QStringLiteral("Check3"), QStringLiteral("Tabelle"));
    Check4 = new CheckBox(Frame2, QStringLiteral("Check4"), QStringLiteral("Trainingsbeteiligung"));
    Text1 = new TextBox(Frame2, QStringLiteral("Text1"), true);
    Check7 = new CheckBox(Frame2, QStringLiteral("Check7"), QStringLiteral("Datum angeben?"));
    Text5 = new TextBox(Frame2, QStringLiteral("Text5"));
    Text4 = new TextBox(Frame2, QStringLiteral("Text4"));
    Command3 = neuer_knopf(Frame2, "Command3", QStringLiteral("<"));
    Command4 = neuer_knopf(Frame2, "Command4", QStringLiteral(">"));
    Command1 = neuer_knopf(Frame2, "Command1", QStringLiteral("Trainingseinheit drucken"));
    Command6 = neuer_knopf(Frame2, "Command6", QStringLiteral("Trainingseinheiten drucken (Übungen)"));
    Command5 = neuer_knopf(Frame2, "Command5", QStringLiteral("Trainingseinheit löschen"));
    Command2 = neuer_knopf(Frame2, "Command2", QStringLiteral("Formular schließen"));

    verbinden(List1, &ListBox::click, this, [this] { List1_Click(); });
    verbinden(TabStrip1, &TabStrip::click, this, [this] { TabStrip1_Click(); });
    verbinden(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    verbinden(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    verbinden(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    verbinden(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    verbinden(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
    verbinden(Command6, &QPushButton::clicked, this, [this] { Command6_Click(); });
    // Every change of the date box that reads as a date (typed, or set by a calendar
    // click) keeps the weekday beside it in step.
    verbinden(Text4->einzeilig(), &QLineEdit::textChanged, this, [this] { wochentag_setzen(); });
}

EinheitenVerwaltungFenster::~EinheitenVerwaltungFenster() = default;

void EinheitenVerwaltungFenster::Load() {
    const QSizeF groesse = fenster_bemessen(this, 1.0, 1.0);
    const double w0 = groesse.width();
    const double h0 = groesse.height();
    setzeLageTwips(Frame1, 0.01 * w0, 0.02 * h0, 0.45 * w0, 0.48 * h0);
    setzeLageTwips(Frame2, 0.01 * w0, 0.51 * h0, 0.45 * w0, 0.44 * h0);
    setzeLageTwips(Frame3, 0.47 * w0, 0.02 * h0, 0.52 * w0, 0.93 * h0);

    QSizeF f = lageTwips(Frame2).size();
    double w = f.width();
    double h = f.height();
    const struct {
        QWidget* c;
        double l, t, b, hh;
    } rahmen2[] = {
        {Label1, 0.05, 0.1, 0.5, 0.1},    {Command1, 0.5, 0.1, 0.4, 0.1},  {Command6, 0.5, 0.2, 0.4, 0.1},
        {Label2, 0.5, 0.4, 0.4, 0.05},    {Text1, 0.5, 0.45, 0.4, 0.3},    {Check1, 0.12, 0.2, 0.25, 0.04},
        {Check2, 0.12, 0.28, 0.25, 0.04}, {Check3, 0.12, 0.36, 0.25, 0.04}, {Check4, 0.12, 0.44, 0.25, 0.04},
        {Check5, 0.05, 0.2, 0.05, 0.04},  {Check6, 0.05, 0.28, 0.05, 0.04}, {Check7, 0.05, 0.52, 0.25, 0.04},
        {Text5, 0.05, 0.58, 0.2, 0.04},   {Text4, 0.26, 0.58, 0.2, 0.04},  {Command3, 0.1, 0.65, 0.15, 0.08},
        {Command4, 0.26, 0.65, 0.15, 0.08}, {Command5, 0.05, 0.85, 0.25, 0.1}, {Command2, 0.65, 0.85, 0.25, 0.1},
    };
    for (const auto& r : rahmen2) setzeLageTwips(r.c, r.l * w, r.t * h, r.b * w, r.hh * h);

    f = lageTwips(Frame1).size();
    w = f.width();
    h = f.height();
    setzeLageTwips(TabStrip1, 0.02 * w, 0.05 * h, 0.92 * w, 0.91 * h);
    setzeLageTwips(List1, 0.04 * w, 0.27 * h, 0.85 * w, 0.32 * h);
    Picture2->setzeLage(0.04 * w, 0.6 * h, 0.85 * w, 0.35 * h);
    List1->raise();
    Picture2->raise();

    f = lageTwips(Frame3).size();
    w = f.width();
    h = f.height();
    for (int k = 0; k < 5; ++k) {
        const double d = 0.19 * k * h;
        Picture1(k)->setzeLage(0.01 * w, 0.05 * h + d, 0.45 * w, 0.18 * h);
        setzeLageTwips(Text2(k), 0.465 * w, 0.05 * h + d, 0.25 * w, 0.03 * h);
        setzeLageTwips(Text3(k), 0.465 * w, 0.081 * h + d, 0.25 * w, 0.149 * h);
        Picture3(k)->setzeLage(0.72 * w, 0.05 * h + d, 0.25 * w, 0.18 * h);
        farben(Text2(k), kBlau, kWeiss);
        Text2(k)->setText(kLeererPlatz);
        schrift(Text3(k), false);
        Text3(k)->setText(kBeschreibung);
    }

    QFont fett = font();
    fett.setBold(true);
    Label1->setFont(fett);
    Label1->setText(QStringLiteral("Weitere Informationen für den Ausdruck: (links/rechts)"));
    Label2->setFont(fett);
    Label2->setText(QStringLiteral("persönliche Bemerkungen:"));
    Text1->setText(kKeineAnmerkungen);
    Text5->einzeilig()->setFrame(false);
    farben(Text5, RGB(180, 180, 180), kSchwarz);
    Text4->setText(heute().toString());
    wochentag_setzen();

    abgesichert([this] {
        const QStringList namen = einheitenindex_lesen();
        for (const QString& n : namen) List1->addItem(n);
        if (!namen.isEmpty()) List1->setListIndex(0);
        TabStrip1->clearTabs();
        for (const QString& r : einheiten_reiter(namen)) TabStrip1->addTab(r);
        TabStrip1->setSelectedIndex(1);
    });
}

void EinheitenVerwaltungFenster::Activate() {
    Command1->hide();
    abgesichert([this] {
        const QStringList namen = nach_zeichencode(einheitenindex_lesen());
        List1->clear();
        for (const QString& n : namen) List1->addItem(n);
        if (!namen.isEmpty()) {
            List1->setListIndex(0);
            Command1->show();
        }
    });
    abgesichert([this] { Check4->setVisible(alte_sitzungen() >= 2); });
    te_auswahl_merken(QString());
}

void EinheitenVerwaltungFenster::einheit_waehlen(const QString& name) {
    // A unit no longer listed leaves the selection as it is.
    for (int i = 0; i < List1->listCount(); ++i) {
        if (List1->list(i) == name) {
            List1->setListIndex(i);
            return;
        }
    }
}

EinheitDruckAngaben EinheitenVerwaltungFenster::druck_angaben() const {
    EinheitDruckAngaben a;
    a.einheit = List1->text();
    a.bemerkungen = Text1->text();
    a.datumszeile = Check7->value() == 1;
    a.wochentag = Text5->text();
    a.datum = Text4->text();
    a.naechster_links = Check5->value() == 1;
    a.naechster_rechts = Check1->value() == 1;
    a.letzter_links = Check6->value() == 1;
    a.letzter_rechts = Check2->value() == 1;
    a.tabelle = Check3->value() == 1;
    a.beteiligung = Check4->value() == 1;
    return a;
}

void EinheitenVerwaltungFenster::wochentag_setzen() {
    const std::optional<Date> tag = Date::parseGerman(Text4->text());
    if (tag) Text5->setText(datumszeile_wochentag(*tag));
}

void EinheitenVerwaltungFenster::tag_verschieben(int tage) {
    const std::optional<Date> tag = Date::parseGerman(Text4->text());
    if (!tag) {
        info(kMeldungFalschesDatum);
        Text4->setText(heute().toString());
        return;
    }
    Text4->setText(tag->addDays(tage).toString());
}

void EinheitenVerwaltungFenster::Command3_Click() { tag_verschieben(-1); }
void EinheitenVerwaltungFenster::Command4_Click() { tag_verschieben(1); }

void EinheitenVerwaltungFenster::platz_verbergen(int k) {
    Picture1(k)->hide();
    Text2(k)->hide();
    Text3(k)->hide();
    Picture3(k)->hide();
}

void EinheitenVerwaltungFenster::List1_Click() {
    const QString einheit = List1->text();
    if (einheit.isEmpty()) {
        info(kMeldungKeineEinheit);
        return;
    }
    Einheit e;
    try {
        e = einheit_lesen(einheit);
    } catch (const PwkFehler&) {
        for (int k = 0; k < 5; ++k) platz_verbergen(k);
        throw;
    }
    const QSet<QString> vorhanden = vorhandene_uebungsdateien();
    std::array<QString, 5> gefunden;
    gefunden.fill(kLeererPlatz);
    std::exception_ptr fehler;
    for (int k = 0; k < 5; ++k) {
        const QString name = e.uebungen[static_cast<std::size_t>(k)].toText();
        if (name == kLeererPlatz) {
            platz_verbergen(k);
            continue;
        }
        std::optional<Uebung> u;
        if (vorhanden.contains(name)) {
            try {
                u = uebung_lesen(name);
            } catch (const PwkFehler&) {
                if (!fehler) fehler = std::current_exception();
            }
        }
        Picture1(k)->show();
        Text2(k)->show();
        Text3(k)->show();
        if (!u) {
            schrift(Text2(k), true);
            farben(Text2(k), kWeiss, kSchwarz);
            Text2(k)->setText(kNichtVorhanden);
            schrift(Text3(k), false);
            Text3(k)->setText(kNichtVorhanden);
            Picture1(k)->clear();
            Picture3(k)->hide();
            continue;
        }
        gefunden[static_cast<std::size_t>(k)] = name;
        Picture3(k)->show();
        namensfeld_setzen(Text2(k), namensfeld_wort(name, Namenswort::VorUnterstrich));
        schrift(Text3(k), false);
        Text3(k)->setText(u->beschreibung.toText());
        Picture3(k)->clear();
        kategorisierung_zeichnen(*Picture3(k), {u->kategorie(0), u->kategorie(1), u->kategorie(2), u->kategorie(3),
                                                u->kategorie(4)},
                                 u->bewertung(0), u->bewertung(1), u->bewertung(2));
        uebung_darstellen(QStringLiteral("TeDruckenForm %1").arg(k + 1), *u, 0);
    }
    zusammenstellung_zeichnen(*Picture2, zusammenstellung_berechnen(gefunden));
    if (fehler) std::rethrow_exception(fehler);
}

void EinheitenVerwaltungFenster::TabStrip1_Click() {
    const int reiter = TabStrip1->selectedIndex();
    const QStringList namen = einheiten_des_reiters(reiter, TabStrip1->caption(reiter), einheitenindex_lesen());
    List1->clear();
    for (const QString& n : namen) List1->addItem(n);
}

bool EinheitenVerwaltungFenster::einheit_gewaehlt() {
    if (!List1->text().isEmpty()) return true;
    info(kMeldungKeineEinheit);
    return false;
}

void EinheitenVerwaltungFenster::Command5_Click() {
    if (!einheit_gewaehlt()) return;
    const QStringList namen = einheitenindex_lesen();
    if (msgbox(QStringLiteral("Wollen Sie wirklich diese Trainingseinheit LÖSCHEN?"), Knoepfe::JaNein,
               QStringLiteral("Info")) != Antwort::Ja) {
        return;
    }
    namensliste_schreiben(einheitenindex_pfad(), einheiten_ohne(namen, List1->text()));
    info(kMeldungEinheitGeloescht);
    TabStrip1_Click();
}

void EinheitenVerwaltungFenster::Command1_Click() {
    if (!einheit_gewaehlt()) return;
    if (druck_frage(QStringLiteral("Wollen Sie wirklich diese Trainingseinheit drucken?"))) {
        druckfenster_zeigen(QStringLiteral("TrainingseinheitDruckSeite"));
    }
}

void EinheitenVerwaltungFenster::Command6_Click() {
    if (!einheit_gewaehlt()) return;
    if (druck_frage(QStringLiteral("Wollen Sie wirklich diese Trainingseinheit (nur Übungen) drucken?"))) {
        druckfenster_zeigen(QStringLiteral("TrainingseinheitSchlichtDruckSeite"));
    }
}

void EinheitenVerwaltungFenster::Command2_Click() { Hide(); }

}  // namespace pwk
