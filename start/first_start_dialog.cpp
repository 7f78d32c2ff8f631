#include "start/first_start_dialog.h"

#include "core/dateien/paths.h"
#include "core/dateien/record.h"
#include "core/dateien/store.h"
#include "core/laden/loaders.h"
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
    auswahlRahmen = new Frame(this);
    auswahlRahmen->setObjectName(QStringLiteral("auswahlRahmen"));
    setzeLageTwips(auswahlRahmen, 120, 120, 4095, 3975);
    knopfRahmen = new Frame(this);
    knopfRahmen->setObjectName(QStringLiteral("knopfRahmen"));
    setzeLageTwips(knopfRahmen, 120, 4080, 4095, 975);

    ueberschriftBeschriftung = beschriftung(auswahlRahmen, QStringLiteral("ueberschriftBeschriftung"),
                                            QStringLiteral("Erster Start oder Fehlermeldung"), 120, 480);
    ueberschriftBeschriftung->setFont(zeichenSchrift(QStringLiteral("MS Sans Serif"), 8.25, true));
    setzeLageTwips(ueberschriftBeschriftung, 120, 480, 3855, 255);
    ligaBeschriftung =
        beschriftung(auswahlRahmen, QStringLiteral("ligaBeschriftung"), QStringLiteral("aktuelle Liga"), 120, 1080);
    kaderBeschriftung = beschriftung(auswahlRahmen, QStringLiteral("kaderBeschriftung"),
                                     QStringLiteral("aktueller Spielerkader"), 120, 1800);
    mannschaftBeschriftung = beschriftung(auswahlRahmen, QStringLiteral("mannschaftBeschriftung"),
                                          QStringLiteral("aktuelle Mannschaft"), 120, 2520);
    trainingsdateiBeschriftung = beschriftung(auswahlRahmen, QStringLiteral("trainingsdateiBeschriftung"),
                                              QStringLiteral("aktuelle Trainingsdatei"), 120, 3240);

    ligaListe = liste(this, QStringLiteral("ligaListe"), 1200);
    kaderListe = liste(this, QStringLiteral("kaderListe"), 1920);
    mannschaftListe = liste(this, QStringLiteral("mannschaftListe"), 2640);
    trainingsdateiListe = liste(this, QStringLiteral("trainingsdateiListe"), 3360);

    datenUeberschreibenKnopf = new CommandButton(QStringLiteral("Daten überschreiben"), this);
    datenUeberschreibenKnopf->setObjectName(QStringLiteral("datenUeberschreibenKnopf"));
    setzeLageTwips(datenUeberschreibenKnopf, 240, 4320, 1575, 615);
    schliessenKnopf = new CommandButton(QStringLiteral("Formular schließen"), this);
    schliessenKnopf->setObjectName(QStringLiteral("schliessenKnopf"));
    setzeLageTwips(schliessenKnopf, 2400, 4320, 1575, 615);
    verbinden(datenUeberschreibenKnopf, &QPushButton::clicked, this, [this] { datenUeberschreiben(); });
    verbinden(schliessenKnopf, &QPushButton::clicked, this, [this] { schliessen(); });
}

void ErsterStartDialog::Load() {
    // Sized from the start screen (which never changes its size), centred on the screen.
    const double breite = 0.6 * kStartbildBreite;
    const double hoehe = 1.2 * kStartbildHoehe;
    setzeLageTwips(this, (bildschirmBreiteTwips() - breite) / 2, (bildschirmHoeheTwips() - hoehe) / 2, breite,
                   hoehe);
    listenFuellen();
    for (ListBox* l : {ligaListe, kaderListe, mannschaftListe, trainingsdateiListe}) {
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

    if (!listeFuellen(ligaListe, namensliste_lesen(kLigenDatei, kErsterStartDialogMaxLigen), liga->toText())) return;

    // The teams of the current league, read as every league file is read.
    LigaKopf kopf;
    LadeErgebnis ergebnis;
    if (!ligadatei_lesen(liga->toText(), kopf, ergebnis)) return;
    const int gelesen = std::max(0, kopf.liga_teams.groesse() - 1);
    for (int t = 1; t <= std::min(gelesen, kErsterStartDialogMaxTeams); ++t)
        mannschaftListe->addItem(kopf.liga_teams[t].toText());
    if (!ergebnis.dateifehler.isEmpty() || gelesen > kErsterStartDialogMaxTeams) return;
    mannschaftListe->setText(team->toText());

    if (!listeFuellen(kaderListe, namensliste_lesen(kKaderListe, kErsterStartDialogMaxKader), kader->toText())) return;

    const std::optional<Item> training = einzelwert(kAuswahlTraining);
    if (!training) return;
    listeFuellen(trainingsdateiListe, namensliste_lesen(kTrainingsdateienListe, kErsterStartDialogMaxTrainingsdateien),
                 training->toText());
}

void ErsterStartDialog::datenUeberschreiben() {
    if (msgbox(kFrageDatenSpeichern, Knoepfe::JaNein, kInfo) != Antwort::Ja) return;
    const std::pair<ListBox*, QString> ziele[] = {{ligaListe, kAuswahlLiga},
                                                  {mannschaftListe, kAuswahlMannschaft},
                                                  {kaderListe, kAuswahlKader},
                                                  {trainingsdateiListe, kAuswahlTraining}};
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

void ErsterStartDialog::schliessen() { Hide(); }

}  // namespace pwk
