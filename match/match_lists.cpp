#include "match/match_lists.h"
#include "mainwindow/main_window.h"

#include "core/dateien/gemeinsame_dateien.h"
#include "core/dateien/paths.h"
#include "league/league_common.h"
#include "match/match_common.h"
#include "platform/fehlergrenze.h"
#include "platform/fonts.h"
#include "platform/msgbox.h"
#include "platform/picture_box.h"

#include <QWidget>
#include <stdexcept>

namespace pwk {

namespace {

const QString kLigaspiele = QStringLiteral("Ligaspiele");
const QString kFreundschaftsspiele = QStringLiteral("Freundschaftsspiele");
const QString kPokalspiele = QStringLiteral("Pokalspiele");
const QString kInfo = QStringLiteral("Info");

}  // namespace

// --- SpieleLoeschenFenster ------------------------------------------------------------------------------

namespace {

const QString kMeldungAuswaehlen = QStringLiteral("Sie müssen eine Partie auswählen.");
const QString kFrageLoeschen = QStringLiteral("Wollen Sie wirklich dieses Spiel unwiderruflich löschen?");

void schluesselZeigen(ListBox* liste, const std::vector<SpielEintrag>& eintraege) {
    liste->clear();
    for (const SpielEintrag& e : eintraege) liste->addItem(e.schluessel);
}

}  // namespace

SpieleLoeschenFenster::SpieleLoeschenFenster() : Form(kName) {
    setWindowTitle(QStringLiteral("Spiele löschen"));
    setFont(zeichenSchrift(QStringLiteral("Tahoma"), 8));

    Frame1 = new Frame(QStringLiteral("Spiele löschen/editieren"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Label1 = new Label(Frame1, QStringLiteral("Label1"), QStringLiteral("Auswahl Liga/Freundschaftsspiel/Pokalspiel"));
    Combo1 = new ComboBox(Frame1, QStringLiteral("Combo1"), true);
    Label2 = new Label(Frame1, QStringLiteral("Label2"), QStringLiteral("Spielauswahl"));
    List1 = new ListBox(Frame1, QStringLiteral("List1"));
    Command1 = new CommandButton(QStringLiteral("Löschen"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2 = new CommandButton(QStringLiteral("Schließen"), this);
    Command2->setObjectName(QStringLiteral("Command2"));

    verbinden(Combo1, &ComboBox::click, this, [this] { Combo1_Click(); });
    verbinden(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    verbinden(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
}

void SpieleLoeschenFenster::Load() {
    setFont(zeichenSchrift(QStringLiteral("Tahoma"), 8));
    const QSizeF rahmen = spielart_dialog_legen(this, Frame1, Label1, Combo1, Command1, Command2);
    const double fw = rahmen.width();
    const double fh = rahmen.height();
    setzeLageTwips(Label2, 0.05 * fw, 0.41 * fh, 0.9 * fw, 0.1 * fh);
    setzeLageTwips(List1, 0.05 * fw, 0.51 * fh, 0.9 * fw, 0.4 * fh);
}

void SpieleLoeschenFenster::Combo1_Click() {
    abgesichert([this] {
        const QString liga = dateien::aktuelle_liga_lesen();
        const std::optional<SpielArt> art = spielart_aus_text(Combo1->text());
        if (!art) return;
        schluesselZeigen(List1, spielliste_lesen(*art, liga));
    });
}

void SpieleLoeschenFenster::Command1_Click() {
    const QString schluessel = List1->text();
    if (List1->listIndex() < 0) {
        msgbox(kMeldungAuswaehlen, Knoepfe::OkAbbrechen);
        return;
    }
    if (msgbox(kFrageLoeschen, Knoepfe::JaNein) != Antwort::Ja) return;
    abgesichert([&] {
        const QString liga = dateien::aktuelle_liga_lesen();
        const std::optional<SpielArt> art = spielart_aus_text(Combo1->text());
        if (!art) {
            List1->clear();
            return;
        }
        const Entfernung e = spiel_entfernen(*art, liga, schluessel);
        // Only a removal is announced; a key no longer listed leaves the file as it was.
        if (e.entfernt > 0) {
            hauptfenster_nach_speichern();
            msgbox(kMeldungSpielGeloescht);
        }
        schluesselZeigen(List1, e.behalten);
    });
}

void SpieleLoeschenFenster::Command2_Click() { Hide(); }

// --- PokalFreundschaftsspieleFenster ------------------------------------------------------------------------------

namespace {

const QString kFragePokalspiel = QStringLiteral("Wollen Sie wirklich dieses Pokalspiel löschen?");
const QString kFrageFreundschaftsspiel = QStringLiteral("Wollen Sie wirklich dieses Freundschaftsspiel löschen?");
const QString kLoeschMarke = QStringLiteral("[]");

}  // namespace

PokalFreundschaftsspieleFenster::PokalFreundschaftsspieleFenster() : Form(kName) {
    setWindowTitle(QStringLiteral("Pokal- und Freundss."));
    setFont(zeichenSchrift(QStringLiteral("Tahoma"), 8));

    Frame1 = new Frame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Label1 = new Label(Frame1, QStringLiteral("Label1"), QStringLiteral("Pokalspiele"));
    List1 = new ListBox(Frame1, QStringLiteral("List1"));
    Command2 = new CommandButton(QStringLiteral("Löschen"), Frame1);
    Command2->setObjectName(QStringLiteral("Command2"));
    Label2 = new Label(Frame1, QStringLiteral("Label2"), QStringLiteral("Freundschaftsspiele"));
    List2 = new ListBox(Frame1, QStringLiteral("List2"));
    Command3 = new CommandButton(QStringLiteral("Löschen"), Frame1);
    Command3->setObjectName(QStringLiteral("Command3"));
    Command1 = new CommandButton(QStringLiteral("schließen"), Frame1);
    Command1->setObjectName(QStringLiteral("Command1"));

    // The design size, centred on the screen; there is no load handler that changes it.
    const double w = 3465;
    const double h = 4740;
    setzeLageTwips(this, (bildschirmBreiteTwips() - w) / 2, (bildschirmHoeheTwips() - h) / 2, w, h);
    setzeLageTwips(Frame1, 60, 0, 3255, 4200);
    setzeLageTwips(Label1, 180, 240, 2895, 255);
    setzeLageTwips(List1, 180, 480, 2895, 840);
    setzeLageTwips(Command2, 1980, 1380, 1095, 375);
    setzeLageTwips(Label2, 180, 1860, 2895, 255);
    setzeLageTwips(List2, 180, 2100, 2895, 840);
    setzeLageTwips(Command3, 1980, 3000, 1095, 375);
    setzeLageTwips(Command1, 1980, 3600, 1095, 375);

    verbinden(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    verbinden(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    verbinden(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
}

bool PokalFreundschaftsspieleFenster::listeFuellen(SpielArt art, const QString& liga, ListBox* liste) {
    if (!dateiExistiert(spielliste_pfad(art, liga))) return false;
    // A list that exists but cannot be read is reported by the boundary and never replaced.
    const std::vector<SpielEintrag> eintraege = spielliste_lesen(art, liga);
    schluesselZeigen(liste, eintraege);
    return true;
}

bool listenAnlegen(const QString& liga, const ListenAnlage& anlage) {
    const bool freundschaft = dateiExistiert(spielliste_pfad(SpielArt::Freundschaftsspiele, liga));
    const bool pokal = dateiExistiert(spielliste_pfad(SpielArt::Pokalspiele, liga));
    if (freundschaft && (pokal || anlage.nur_bei_fehlender_freundschaftsliste)) return false;
    if (!freundschaft) spielliste_schreiben(SpielArt::Freundschaftsspiele, liga, {});
    if (!pokal) spielliste_schreiben(SpielArt::Pokalspiele, liga, {});
    msgbox(kMeldungListenErstellt, Knoepfe::Ok, kInfo);
    if (anlage.danach_verbergen) anlage.danach_verbergen->Hide();
    return true;
}

void PokalFreundschaftsspieleFenster::Activate() {
    abgesichert([this] {
        const QString liga = dateien::aktuelle_liga_lesen();
        if (!listeFuellen(SpielArt::Freundschaftsspiele, liga, List2) ||
            !listeFuellen(SpielArt::Pokalspiele, liga, List1)) {
            listenAnlegen(liga, {.danach_verbergen = this});
        }
    });
}

void PokalFreundschaftsspieleFenster::loeschen(SpielArt art, ListBox* liste, const QString& frage) {
    abgesichert([&] {
        const QString liga = dateien::aktuelle_liga_lesen();
        const bool gewaehlt = liste->listIndex() >= 0;
        const QString schluessel = liste->text();
        const Entfernung e = spiele_entfernen(art, liga, [&](const SpielEintrag& eintrag) {
            if (eintrag.schluessel == kLoeschMarke) return true;
            if (!gewaehlt || eintrag.schluessel != schluessel) return false;
            return msgbox(frage, Knoepfe::JaNein, kInfo) == Antwort::Ja;
        });
        schluesselZeigen(liste, e.behalten);
        if (e.entfernt > 0) hauptfenster_nach_speichern();
    });
}

void PokalFreundschaftsspieleFenster::Command1_Click() { Hide(); }

void PokalFreundschaftsspieleFenster::Command2_Click() { loeschen(SpielArt::Pokalspiele, List1, kFragePokalspiel); }

void PokalFreundschaftsspieleFenster::Command3_Click() { loeschen(SpielArt::Freundschaftsspiele, List2, kFrageFreundschaftsspiel); }

}  // namespace pwk
