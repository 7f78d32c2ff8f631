#include "start/first_start_dialog.h"

#include "core/laden/loaders.h"
#include "core/dateien/paths.h"
#include "core/dateien/record.h"
#include "core/dateien/store.h"
#include "platform/fehlergrenze.h"
#include "platform/fonts.h"
#include "platform/msgbox.h"
#include "start/start_helpers.h"
#include "start/start_screen.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace pwk {

namespace {

const QString kStandard = QStringLiteral("default");
const QString kInfo = QStringLiteral("Info");

Label* beschriftung(QWidget* eltern, const QString& name, const QString& text, double links, double oben) {
    auto* l = new Label(eltern, name, text);
    setzeLageTwips(l, links, oben, 1695, 255);
    return l;
}

ListBox* liste(QWidget* eltern, const QString& name, double oben) {
    auto* l = new ListBox(eltern, name);
    setzeLageTwips(l, 1920, oben, 2055, 450);
    return l;
}

// Adds the names; selects the current entry when the whole list was read. False when the
// filling must stop here.
bool listeFuellen(ListBox* liste, const NamensListe& namen, const QString& aktuell) {
    for (const QString& name : namen.namen) liste->addItem(name);
    if (!namen.vollstaendig || namen.ueberGrenze) return false;
    liste->setText(aktuell);
    return true;
}

}  // namespace

ErsterStartDialog::ErsterStartDialog() : Form(kName) {
    setWindowTitle(QStringLiteral("Erster Start oder Fehlermeldung"));
    setFont(zeichenSchrift(QStringLiteral("MS Sans Serif"), 8.25));

    // Frames first: the lists and buttons lie over them.
    Frame1 = new Frame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    setzeLageTwips(Frame1, 120, 120, 4095, 3975);
    Frame2 = new Frame(this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    setzeLageTwips(Frame2, 120, 4080, 4095, 975);

    Label1 = beschriftung(Frame1, QStringLiteral("Label1"), QStringLiteral("Erster Start oder Fehlermeldung"), 120,
                          480);
    Label1->setFont(zeichenSchrift(QStringLiteral("MS Sans Serif"), 8.25, true));
    setzeLageTwips(Label1, 120, 480, 3855, 255);
    Label2 = beschriftung(Frame1, QStringLiteral("Label2"), QStringLiteral("aktuelle Liga"), 120, 1080);
    Label3 = beschriftung(Frame1, QStringLiteral("Label3"), QStringLiteral("aktueller Spielerkader"), 120, 1800);
    Label4 = beschriftung(Frame1, QStringLiteral("Label4"), QStringLiteral("aktuelle Mannschaft"), 120, 2520);
    Label5 = beschriftung(Frame1, QStringLiteral("Label5"), QStringLiteral("aktuelle Trainingsdatei"), 120, 3240);

    List1 = liste(this, QStringLiteral("List1"), 1200);
    List2 = liste(this, QStringLiteral("List2"), 1920);
    List3 = liste(this, QStringLiteral("List3"), 2640);
    List4 = liste(this, QStringLiteral("List4"), 3360);

    Command2 = new CommandButton(QStringLiteral("Daten überschreiben"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    setzeLageTwips(Command2, 240, 4320, 1575, 615);
    Command1 = new CommandButton(QStringLiteral("Formular schließen"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    setzeLageTwips(Command1, 2400, 4320, 1575, 615);
    verbinden(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    verbinden(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
}

void ErsterStartDialog::Load() {
    // Sized from the start screen (which never changes its size), centred on the screen.
    const double breite = 0.6 * kStartbildBreite;
    const double hoehe = 1.2 * kStartbildHoehe;
    setzeLageTwips(this, (bildschirmBreiteTwips() - breite) / 2, (bildschirmHoeheTwips() - hoehe) / 2, breite,
                   hoehe);
    listenFuellen();
    for (ListBox* l : {List1, List2, List3, List4}) {
        if (l->listIndex() < 0) l->setText(kStandard);
    }
}

void ErsterStartDialog::listenFuellen() {
    // The game list of the league "default" must exist.
    try {
        const QString spiele = pfad(QStringLiteral("\\liga\\spiele\\allespiele_"), kStandard);
        if (!dateiExistiert(spiele)) writeRecords(spiele, RecordWriter().number(0));
    } catch (const FileError& e) {
        msgbox(e.meldung(), Knoepfe::Ok, kInfo);
        return;
    } catch (const PathError&) {
        return;
    }

    const std::optional<Item> liga = einzelwert(kAuswahlLiga);
    const std::optional<Item> team = einzelwert(kAuswahlMannschaft);
    const std::optional<Item> kader = einzelwert(kAuswahlKader);
    if (!liga || !team || !kader) return;

    if (!listeFuellen(List1, namensliste_lesen(kLigenDatei, kErsterStartDialogMaxLigen), liga->toText()))
        return;

    // The teams of the current league, read as every league file is read.
    LigaKopf kopf;
    LadeErgebnis ergebnis;
    if (!ligadatei_lesen(liga->toText(), kopf, ergebnis)) return;
    const int gelesen = std::max(0, kopf.liga_teams.groesse() - 1);
    for (int t = 1; t <= std::min(gelesen, kErsterStartDialogMaxTeams); ++t) List3->addItem(kopf.liga_teams[t].toText());
    if (!ergebnis.dateifehler.isEmpty() || gelesen > kErsterStartDialogMaxTeams) return;
    List3->setText(team->toText());

    if (!listeFuellen(List2, namensliste_lesen(kKaderListe, kErsterStartDialogMaxKader),
                      kader->toText()))
        return;

    const std::optional<Item> training = einzelwert(kAuswahlTraining);
    if (!training) return;
    listeFuellen(List4,
                 namensliste_lesen(kTrainingsdateienListe, kErsterStartDialogMaxTrainingsdateien),
                 training->toText());
}

void ErsterStartDialog::Command2_Click() {
    if (msgbox(kFrageDatenSpeichern, Knoepfe::JaNein, kInfo) != Antwort::Ja) return;
    const std::pair<ListBox*, QString> ziele[] = {
        {List1, kAuswahlLiga}, {List3, kAuswahlMannschaft}, {List2, kAuswahlKader}, {List4, kAuswahlTraining}};
    try {
        for (const auto& [liste, datei] : ziele) {
            if (liste->listIndex() >= 0) writeRecords(pfad(datei), RecordWriter().text(liste->text()));
        }
    } catch (const FileError& e) {
        // The selection is not complete: the main window stays back, the dialog stays open.
        msgbox(e.meldung(), Knoepfe::Ok, kInfo);
        return;
    } catch (const PathError& e) {
        msgbox(e.meldung(), Knoepfe::Ok, kInfo);
        return;
    }
    hauptfenster_zeigen();
}

void ErsterStartDialog::Command1_Click() { Hide(); }

}  // namespace pwk
