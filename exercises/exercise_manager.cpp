#include "exercises/exercise_manager.h"

#include "core/dateien/fehler.h"
#include "core/dateien/numbers.h"
#include "core/dateien/record.h"
#include "core/training/uebung_auswahl.h"
#include "core/training/uebungskatalog.h"
#include "exercises/exercise_pictures.h"
#include "exercises/fenster_hilfe.h"
#include "exercises/uebung_zeichnen.h"
#include "exercises/uebungspaket.h"
#include "platform/fehlergrenze.h"
#include "platform/fonts.h"
#include "platform/msgbox.h"

#include <algorithm>

namespace pwk {

namespace {

const QString kZiel = QStringLiteral("Uebungen verwalten");
const QString kInfo = QStringLiteral("Info");
const QString kFehlendeDateien = QStringLiteral("Fehlende Dateien. Bitte überprüfen Sie die Auswahl.");

// The tabs as the window is created, before its load rebuilds them.
const char* const kAnfangsreiter[] = {"alle Übungen", "Sprint",   "Aufwaermen", "Standards",    "Normal",
                                      "Vorbereitung", "Torschuss", "Taktik",     "Ausdauer",     "Technik",
                                      "Daddeln",      "Regeneration", "Spiel",   "Willenskraft", "Gruppen"};

int aufSchieber(int wert) { return std::clamp(wert, 1, 10); }

QString mitAnzahl(const QString& wort, int anzahl) { return wort + QStringLiteral(" (%1)").arg(strForm(anzahl)); }

}  // namespace

QStringList uebungsnamen_sortiert() {
    try {
        return nach_zeichencode(uebungsindex_lesen());
    } catch (const PwkFehler& f) {
        msgbox(f.meldung(), Knoepfe::Ok, kInfo);
        return {};
    }
}

bool katalog_belegt() {
    try {
        const QStringList namen = uebungsindex_lesen();
        return !namen.isEmpty() && !namen.front().isEmpty();
    } catch (const PwkFehler& f) {
        msgbox(f.meldung(), Knoepfe::Ok, kInfo);
        return false;
    }
}

std::optional<Uebung> uebung_zum_zeigen(const QString& name) {
    if (!uebung_vorhanden(name)) {
        msgbox(QStringLiteral("Datei nicht gefunden."), Knoepfe::Ok, kInfo);
        return std::nullopt;
    }
    try {
        return uebung_lesen(name);
    } catch (const PwkFehler& f) {
        msgbox(f.meldung(), Knoepfe::Ok, kInfo);
        return std::nullopt;
    }
}

UebungenVerwaltenFenster::UebungenVerwaltenFenster() : Form(kName) {
    setWindowTitle(QStringLiteral("Übungen suchen"));
    Frame1 = neuer_rahmen(this, "Frame1", QStringLiteral("Auswahl der Übungen"));
    TabStrip1 = new TabStrip(Frame1, QStringLiteral("TabStrip1"));
    for (const char* r : kAnfangsreiter) TabStrip1->addTab(QString::fromUtf8(r));
    List1 = new ListBox(Frame1, QStringLiteral("List1"));
    Picture1 = new PictureBox(Frame1, QStringLiteral("Picture1"));
    Frame2 = neuer_rahmen(this, "Frame2", QStringLiteral("weitere Informationen"));
    Label4 = new Label(Frame2, QStringLiteral("Label4"), QStringLiteral("Kategorien:"));
    for (int k = 0; k < 5; ++k) {
        auto* c = new ComboBox(Frame2, QStringLiteral("Combo1(%1)").arg(k));
        c->setText(QStringLiteral("Combo1"));
        Combo1.add(c);
    }
    Label1 = new Label(Frame2, QStringLiteral("Label1"), QStringLiteral("Label1"));
    Label2 = new Label(Frame2, QStringLiteral("Label2"), QStringLiteral("Label2"));
    Label3 = new Label(Frame2, QStringLiteral("Label3"), QStringLiteral("Label3"));
    Slider1 = new Slider(Frame2, QStringLiteral("Slider1"));
    Slider2 = new Slider(Frame2, QStringLiteral("Slider2"));
    Slider3 = new Slider(Frame2, QStringLiteral("Slider3"));
    for (Slider* s : {Slider1, Slider2, Slider3}) {
        s->setMin(1);
        s->setMax(10);
        s->setSingleStep(1);
        s->setPageStep(1);
        s->setTickPosition(QSlider::TicksBelow);
    }
    Label5 = new Label(Frame2, QStringLiteral("Label5"), QStringLiteral("Beschreibung:"));
    Text2 = new TextBox(Frame2, QStringLiteral("Text2"), true);
    Text2->setText(QStringLiteral("Text2"));
    Command4 = neuer_knopf(Frame2, "Command4", QStringLiteral("Online-Übungen suchen"));
    Command5 = neuer_knopf(Frame2, "Command5", QStringLiteral("als Bilder speichern"));
    Command2 = neuer_knopf(Frame2, "Command2", QStringLiteral("Einstellungen sichern"));
    Command3 = neuer_knopf(Frame2, "Command3", QStringLiteral("Übung löschen"));
    Command1 = neuer_knopf(Frame2, "Command1", QStringLiteral("Formular schließen"));

    verbinden(TabStrip1, &TabStrip::click, this, [this] { TabStrip1_Click(); });
    verbinden(List1, &ListBox::click, this, [this] { List1_Click(); });
    verbinden(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    verbinden(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    verbinden(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    verbinden(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    verbinden(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
}

void UebungenVerwaltenFenster::Load() {
    const QSizeF g = fenster_bemessen(this, 0.65, 0.85);
    setzeLageTwips(Frame1, 0.01 * g.width(), 0.01 * g.height(), 0.95 * g.width(), 0.6 * g.height());
    setzeLageTwips(Frame2, 0.01 * g.width(), 0.61 * g.height(), 0.95 * g.width(), 0.33 * g.height());
    const double W = lageTwips(Frame1).width();
    const double H = lageTwips(Frame1).height();
    const QFont tahoma = zeichenSchrift(QStringLiteral("Tahoma"), 8);
    const QFont fett = zeichenSchrift(QStringLiteral("Tahoma"), 8, true);
    setzeLageTwips(TabStrip1, 0.01 * W, 0.075 * H, 0.48 * W, 0.85 * H);
    const double T = lageTwips(TabStrip1).width();
    const double U = lageTwips(TabStrip1).height();
    setzeLageTwips(List1, 0.05 * T, 0.4 * U, 0.95 * T, 0.55 * U);
    // The tabs stand in one row at the top of their area (a tab bar as tall as the area
    // would draw its tabs behind the list).
    TabStrip1->resize(TabStrip1->width(), TabStrip1->sizeHint().height());
    List1->setFont(tahoma);
    List1->raise();
    Picture1->setzeLage(0.5 * W, 0.1 * H, 0.48 * W, 0.85 * H);
    setzeLageTwips(Label4, 0.01 * W, 0.08 * H, 0.2 * W, 0.03 * H);
    for (int k = 0; k < 5; ++k) {
        ComboBox* c = Combo1(k);
        setzeLageTwips(c, 0.01 * W, (0.08 + 0.07 * (k + 1)) * H, 0.25 * W, lageTwips(c).height());
        c->setFont(tahoma);
    }
    Label* labels[] = {Label1, Label2, Label3};
    Slider* schieber[] = {Slider1, Slider2, Slider3};
    for (int i = 0; i < 3; ++i) {
        setzeLageTwips(labels[i], 0.3 * W, (0.1 + 0.15 * i) * H, 0.25 * W, 0.05 * H);
        setzeLageTwips(schieber[i], 0.3 * W, (0.15 + 0.15 * i) * H, 0.25 * W, 0.08 * H);
    }
    for (Label* l : {Label1, Label2, Label3, Label4, Label5}) l->setFont(fett);
    setzeLageTwips(Label5, 0.58 * W, 0.08 * H, 0.2 * W, 0.03 * H);
    setzeLageTwips(Text2, 0.58 * W, 0.12 * H, 0.39 * W, 0.2 * H);
    setzeLageTwips(Command4, 0.58 * W, 0.35 * H, 0.21 * W, 0.08 * H);
    CommandButton* reihe[] = {Command5, Command2, Command3, Command1};
    for (int i = 0; i < 4; ++i) {
        setzeLageTwips(reihe[i], (0.58 + 0.1 * i) * W, 0.45 * H, 0.1 * W, 0.08 * H);
    }
    for (CommandButton* b : {Command1, Command2, Command3, Command4, Command5}) b->setFont(tahoma);

    // The category boxes.
    for (int k = 0; k < 5; ++k) {
        ComboBox* c = Combo1(k);
        c->clear();
        for (const QString& w : kategorie_liste()) c->addItem(w);
        c->setText(kOhneKategorie);
    }

    // The list, and the first exercise.
    const QStringList namen = uebungsnamen_sortiert();
    List1->clear();
    for (const QString& n : namen) List1->addItem(n);
    if (!namen.isEmpty()) {
        const QSignalBlocker still(List1);  // selected without showing twice
        List1->setListIndex(0);
    }
    const QString erste = namen.isEmpty() ? QString() : namen.front();
    if (erste.isEmpty()) {
        nichtsZeigen();
    } else if (!zeigen(erste)) {
        return;  // the tabs keep their first state
    }
    reiterAufbauen(hauptkategorie_liste());
}

void UebungenVerwaltenFenster::reiterAufbauen(const QStringList& woerter) {
    QStringList namen;
    try {
        namen = uebungsindex_lesen();
    } catch (const PwkFehler&) {
        // Reported when the list was filled; the tabs count nothing.
    }
    const QSignalBlocker still(TabStrip1);
    TabStrip1->clearTabs();
    TabStrip1->addTab(mitAnzahl(kTabAlle, static_cast<int>(namen.size())));
    for (const QString& w : woerter) TabStrip1->addTab(mitAnzahl(w, kategorie_anzahl(w, namen)));
    tabWoerter_ = woerter;
}

void UebungenVerwaltenFenster::uebungsreiter_aufbauen() { reiterAufbauen(kategorie_liste()); }

void UebungenVerwaltenFenster::nichtsZeigen() {
    Picture1->drawStyle = LinienStil::Durchgezogen;
    Picture1->clear();
    Label1->setText(QStringLiteral("Intensität"));
    Label2->setText(QStringLiteral("Umfang"));
    Label3->setText(QStringLiteral("Spaß-Faktor"));
    Text2->setText(QString());
    gespeichert_ = angezeigt_ = {};
}

bool UebungenVerwaltenFenster::zeigen(const QString& name) {
    const std::optional<Uebung> gelesen = uebung_zum_zeigen(name);
    if (!gelesen) return false;
    const Uebung& u = *gelesen;
    for (int k = 0; k < 5; ++k) Combo1(k)->setText(u.kategorie(k));
    uebung_darstellen(kZiel, u, 1);
    Slider* schieber[] = {Slider1, Slider2, Slider3};
    for (int i = 0; i < 3; ++i) {
        gespeichert_[static_cast<std::size_t>(i)] = u.bewertung(i);
        angezeigt_[static_cast<std::size_t>(i)] = aufSchieber(u.bewertung(i));
        schieber[i]->setValue(angezeigt_[static_cast<std::size_t>(i)]);
    }
    Label1->setText(QStringLiteral("Intensität"));
    Label2->setText(QStringLiteral("Umfang"));
    Label3->setText(QStringLiteral("Spaß-Faktor"));
    Text2->setText(u.beschreibung.toText());
    return true;
}

void UebungenVerwaltenFenster::TabStrip1_Click() {
    const int reiter = TabStrip1->selectedIndex();
    const QStringList namen = uebungsnamen_sortiert();
    List1->clear();
    const QStringList liste = reiter <= 1 || reiter - 2 >= tabWoerter_.size()
                                  ? namen
                                  : kategorie_namen(tabWoerter_[reiter - 2], namen);
    for (const QString& n : liste) List1->addItem(n);
}

void UebungenVerwaltenFenster::List1_Click() {
    const QString name = List1->text();
    if (name.isEmpty()) return;
    if (!katalog_belegt()) {
        nichtsZeigen();
        return;
    }
    zeigen(name);
}

void UebungenVerwaltenFenster::Command1_Click() { Hide(); }

void UebungenVerwaltenFenster::Command2_Click() {
    const QString name = List1->text();
    if (name.isEmpty() || !uebung_vorhanden(name)) {
        msgbox(kFehlendeDateien, Knoepfe::Ok, kInfo);
        return;
    }
    try {
        Uebung u = uebung_lesen(name);
        for (int k = 0; k < 5; ++k) u.kategorien[static_cast<std::size_t>(k)] = Item::text(Combo1(k)->text());
        const Slider* schieber[] = {Slider1, Slider2, Slider3};
        for (int i = 0; i < 3; ++i) {
            const auto s = static_cast<std::size_t>(i);
            const int wert = schieber[i]->value() == angezeigt_[s] ? gespeichert_[s] : schieber[i]->value();
            u.bewertungen[s] = Item::number(wert);
        }
        u.beschreibung = Item::text(Text2->text());
        writeRecords(uebung_pfad(name), uebungDatei(u));
    } catch (const PwkFehler&) {
        msgbox(kFehlendeDateien, Knoepfe::Ok, kInfo);
        return;
    }
    msgbox(QStringLiteral("Die Änderungen wurden übernommen."), Knoepfe::Ok, kInfo);
}

void UebungenVerwaltenFenster::Command3_Click() {
    const QString name = List1->text();
    if (name.isEmpty()) {
        msgbox(QStringLiteral("Sie müssen eine Übung auswählen"));
        return;
    }
    if (msgbox(QStringLiteral("Wollen Sie wirklich die oben genannte Übung unwiderruflich löschen?"),
               Knoepfe::JaNein) != Antwort::Ja) {
        return;
    }
    try {
        QStringList namen = uebungsindex_lesen();
        namen.removeAll(name);
        namensliste_schreiben(uebungsindex_pfad(), namen);
    } catch (const PwkFehler& f) {
        msgbox(QStringLiteral("Die Übung konnte nicht gelöscht werden. ") + f.meldung(), Knoepfe::Ok, kInfo);
        return;
    }
    msgbox(QStringLiteral("Die Übung wurde gelöscht. Nehmen Sie eine neue Auswahl vor."), Knoepfe::OkAbbrechen);
}

void UebungenVerwaltenFenster::Command4_Click() { uebungspaket_herunterladen(); }

void UebungenVerwaltenFenster::Command5_Click() { oeffnen<UebungenBildSpeichernFenster>(); }

}  // namespace pwk
