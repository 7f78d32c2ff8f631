/*
 * Builds the options dialog's controls in code, fills them from the selection files, and on "OK"
 * turns their contents back into files. The constructor creates and connects the controls; Load
 * then places the form and fills the boxes, and Activate repeats the league and squad part.
 * Between those steps the box texts are the only record of the user's choices, and the handlers in
 * options_actions.cpp read the same controls. "OK" gathers everything into one OptionenEingabe,
 * has it checked, writes it, and only then touches the main window.
 */
#include "start/options_dialog.h"

#include "core/dateien/liga_dateien.h"
#include "core/dateien/paths.h"
#include "mainwindow/main_window.h"
#include "platform/fehlergrenze.h"
#include "platform/fonts.h"
#include "platform/msgbox.h"
#include "start/options_files.h"

namespace pwk {

namespace {

// Twips, 1440 to the inch. The right column ends at 3000 + 2535 = 5535, which leaves 150 at the
// edge; both columns end at 7695, which leaves 240 below. A frame that grows or moves needs these
// two adjusted.
constexpr double kBreite = 5685;
constexpr double kHoehe = 7935;

// The position counts from the parent's corner. The parent also owns the new control in Qt's way,
// so the fields that keep these pointers never delete them.
Frame* rahmen(QWidget* eltern, const QString& name, const QString& titel, double links, double oben, double breite,
              double hoehe) {
    auto* f = new Frame(titel, eltern);
    f->setObjectName(name);
    setzeLageTwips(f, links, oben, breite, hoehe);
    return f;
}

ComboBox* box(QWidget* eltern, const QString& name, double links, double oben, double breite) {
    auto* c = new ComboBox(eltern, name);
    setzeLageTwips(c, links, oben, breite, 315);
    return c;
}

CommandButton* knopf(QWidget* eltern, const QString& name, const QString& titel, double links, double oben,
                     double breite) {
    auto* k = new CommandButton(titel, eltern);
    k->setObjectName(name);
    setzeLageTwips(k, links, oben, breite, 375);
    return k;
}

}  // namespace

// Counting down keeps the remaining indexes valid, since removing an entry shifts those after it.
// The text is set even when namen does not hold it, so a stored name that has left its list is
// still shown; for league, team and squad, auswahl_pruefen decides about it at "OK".
void box_neu_fuellen(ComboBox* box, const QStringList& namen, const QString& text) {
    for (int i = box->listCount() - 1; i >= 0; --i) box->removeItem(i);
    for (const QString& n : namen) box->addItem(n);
    box->setText(text);
}

// Reads no files. The control pointers have no initial value, so steuerelementeAnlegen must run
// here, before Load or a handler uses one of them.
OptionenDialog::OptionenDialog() : Form(kName) {
    setWindowTitle(QStringLiteral("Optionen"));
    setFont(zeichenSchrift(QStringLiteral("MS Sans Serif"), 8.25));
    steuerelementeAnlegen();
}

// Frames are children of the dialog and the other controls are children of a frame, so inner
// coordinates are relative: ligaAuswahl at 120, 300 in a frame at 120, 120 lies at 240, 420 in the
// dialog.
void OptionenDialog::steuerelementeAnlegen() {
    // Left column.
    ligaRahmen = rahmen(this, QStringLiteral("ligaRahmen"), QStringLiteral("Liga"), 120, 120, 2775, 1215);
    ligaAuswahl = box(ligaRahmen, QStringLiteral("ligaAuswahl"), 120, 300, 2535);
    ligaLoeschenKnopf =
        knopf(ligaRahmen, QStringLiteral("ligaLoeschenKnopf"), QStringLiteral("Liga löschen"), 120, 720, 2535);

    mannschaftRahmen =
        rahmen(this, QStringLiteral("mannschaftRahmen"), QStringLiteral("Mannschaft (Anzeige)"), 120, 1440, 2775, 855);
    mannschaftAuswahl = box(mannschaftRahmen, QStringLiteral("mannschaftAuswahl"), 120, 360, 2535);

    kaderRahmen = rahmen(this, QStringLiteral("kaderRahmen"), QStringLiteral("Spielerkader"), 120, 2400, 2775, 1335);
    kaderAuswahl = box(kaderRahmen, QStringLiteral("kaderAuswahl"), 120, 360, 2535);
    kaderLoeschenKnopf = knopf(kaderRahmen, QStringLiteral("kaderLoeschenKnopf"),
                               QStringLiteral("Spielerkader löschen"), 120, 780, 2535);

    trainingseinheitLoeschenRahmen = rahmen(this, QStringLiteral("trainingseinheitLoeschenRahmen"),
                                            QStringLiteral("Trainingseinheit löschen"), 120, 3840, 2775, 1215);
    eintragsdatumAuswahl = box(trainingseinheitLoeschenRahmen, QStringLiteral("eintragsdatumAuswahl"), 120, 300, 2535);
    trainingseinheitLoeschenKnopf =
        knopf(trainingseinheitLoeschenRahmen, QStringLiteral("trainingseinheitLoeschenKnopf"),
              QStringLiteral("Trainingseinheit löschen"), 120, 720, 2535);

    trainingstageRahmen =
        rahmen(this, QStringLiteral("trainingstageRahmen"), QStringLiteral("Trainingstage"), 120, 5160, 2775, 1455);
    // The order is fixed by Wochentage, which uses the same index. The file numbers the days
    // differently: index 0, Montag, is stored as 2, and index 6, Sonntag, as 1.
    const char* const tage[] = {"Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Sonnabend", "Sonntag"};
    for (int i = 0; i < 7; ++i) {
        auto* c = new CheckBox(trainingstageRahmen, QStringLiteral("trainingstageHaken"), QString::fromLatin1(tage[i]));
        // Montag to Donnerstag on the left, Freitag to Sonntag on the right.
        const double links = i < 4 ? 120 : 1440;
        // Donnerstag (i = 3) lies at 300 + 3 * 270 = 1110; Freitag (i = 4) starts the second
        // column at 300 again.
        const double oben = 300 + (i < 4 ? i : i - 4) * 270;
        setzeLageTwips(c, links, oben, 1215, 255);
        trainingstageHaken.add(c);
    }

    aufUndAbstiegRahmen =
        rahmen(this, QStringLiteral("aufUndAbstiegRahmen"), QStringLiteral("Liga"), 120, 6720, 2775, 975);
    aufsteigerBeschriftung =
        new Label(aufUndAbstiegRahmen, QStringLiteral("aufsteigerBeschriftung"), QStringLiteral("Aufsteiger"));
    setzeLageTwips(aufsteigerBeschriftung, 120, 300, 1215, 255);
    aufsteigerAuswahl = box(aufUndAbstiegRahmen, QStringLiteral("aufsteigerAuswahl"), 120, 540, 1215);
    absteigerBeschriftung =
        new Label(aufUndAbstiegRahmen, QStringLiteral("absteigerBeschriftung"), QStringLiteral("Absteiger"));
    setzeLageTwips(absteigerBeschriftung, 1440, 300, 1215, 255);
    absteigerAuswahl = box(aufUndAbstiegRahmen, QStringLiteral("absteigerAuswahl"), 1440, 540, 1215);

    // Right column.
    kaderErstellenRahmen = rahmen(this, QStringLiteral("kaderErstellenRahmen"),
                                  QStringLiteral("Spielerkader erstellen"), 3000, 120, 2535, 1005);
    neuerKaderFeld = new TextBox(kaderErstellenRahmen, QStringLiteral("neuerKaderFeld"));
    setzeLageTwips(neuerKaderFeld, 120, 300, 2295, 285);
    kaderErstellenKnopf = knopf(kaderErstellenRahmen, QStringLiteral("kaderErstellenKnopf"),
                                QStringLiteral("Spielerkader erstellen"), 120, 600, 2295);

    bundeslandRahmen =
        rahmen(this, QStringLiteral("bundeslandRahmen"), QStringLiteral("Bundesland"), 3000, 1200, 2535, 675);
    bundeslandAuswahl = box(bundeslandRahmen, QStringLiteral("bundeslandAuswahl"), 120, 300, 2295);

    trainingsdateiRahmen =
        rahmen(this, QStringLiteral("trainingsdateiRahmen"), QStringLiteral("Trainingsdatei"), 3000, 1920, 2535, 1815);
    trainingsdateiAuswahl = box(trainingsdateiRahmen, QStringLiteral("trainingsdateiAuswahl"), 120, 300, 2295);
    neueDateiBeschriftung =
        new Label(trainingsdateiRahmen, QStringLiteral("neueDateiBeschriftung"), QStringLiteral("neue Datei:"));
    setzeLageTwips(neueDateiBeschriftung, 120, 720, 2295, 255);
    neueTrainingsdateiFeld = new TextBox(trainingsdateiRahmen, QStringLiteral("neueTrainingsdateiFeld"));
    setzeLageTwips(neueTrainingsdateiFeld, 120, 960, 2295, 285);
    trainingsdateiSpeichernKnopf = knopf(trainingsdateiRahmen, QStringLiteral("trainingsdateiSpeichernKnopf"),
                                         QStringLiteral("Trainingsdatei speichern"), 120, 1320, 2295);

    aufloesungRahmen =
        rahmen(this, QStringLiteral("aufloesungRahmen"), QStringLiteral("Auflösung"), 3000, 3840, 2535, 3015);
    // Same order as the mode texts in gewaehlterModus, which finds its text by the button's
    // position. A new mode needs an entry in both tables and a higher limit in both loops.
    const char* const modi[] = {"800*600 (32-Bit)", "1024*768 (32-Bit)", "1280*960 (32-Bit)"};
    for (int k = 0; k < 3; ++k) {
        auto* o =
            new OptionButton(aufloesungRahmen, QStringLiteral("aufloesungOptionen"), QString::fromLatin1(modi[k]));
        setzeLageTwips(o, 120, 300 + k * 300, 2295, 255);
        aufloesungOptionen.add(o);
    }
    aufloesungHinweis =
        new Label(aufloesungRahmen, QStringLiteral("aufloesungHinweis"),
                  QStringLiteral("Starten Sie das Programm ggf. neu, falls sich durch die Veränderung der "
                                 "Auflösung eine Verschiebung ergibt."));
    aufloesungHinweis->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setzeLageTwips(aufloesungHinweis, 120, 1260, 2295, 855);
    beiJedemStartHaken = new CheckBox(aufloesungRahmen, QStringLiteral("beiJedemStartHaken"),
                                      QStringLiteral("bei jedem  Programmstart"));
    setzeLageTwips(beiJedemStartHaken, 120, 2160, 2295, 255);
    aufloesungAendernKnopf = knopf(aufloesungRahmen, QStringLiteral("aufloesungAendernKnopf"),
                                   QStringLiteral("Auflösung ändern"), 120, 2520, 2295);

    schliessenRahmen =
        rahmen(this, QStringLiteral("schliessenRahmen"), QStringLiteral("Schließen"), 3000, 6960, 2535, 735);
    okKnopf = knopf(schliessenRahmen, QStringLiteral("okKnopf"), QStringLiteral("OK"), 120, 240, 1095);
    abbrechenKnopf =
        knopf(schliessenRahmen, QStringLiteral("abbrechenKnopf"), QStringLiteral("Abbrechen"), 1320, 240, 1095);

    // A click in the league box changes only the team box; nothing is stored until "OK".
    verbinden(ligaAuswahl, &ComboBox::click, this, [this] { ligaWechseln(); });
    // Buttons whose handler takes no arguments and returns nothing. A new button of that kind
    // needs only a row here.
    const std::pair<CommandButton*, void (OptionenDialog::*)()> knoepfe[] = {
        {okKnopf, &OptionenDialog::auswahlUebernehmen},
        {abbrechenKnopf, &OptionenDialog::abbrechen},
        {kaderErstellenKnopf, &OptionenDialog::kaderErstellen},
        {trainingsdateiSpeichernKnopf, &OptionenDialog::trainingsdateiSpeichern},
        {aufloesungAendernKnopf, &OptionenDialog::aufloesungAendern},
        {ligaLoeschenKnopf, &OptionenDialog::ligaLoeschen},
        {kaderLoeschenKnopf, &OptionenDialog::kaderLoeschen},
        {trainingseinheitLoeschenKnopf, &OptionenDialog::trainingseinheitLoeschen},
    };
    for (const auto& [k, handler] : knoepfe) {
        // The member pointer is copied into the lambda, because the table is local and gone by the
        // time a button is clicked.
        verbinden(k, &QPushButton::clicked, this, [this, h = handler] { (this->*h)(); });
    }
}

// The buttons count from 1 and the table from 0: with button 2 selected the result is texte[1],
// "1024x768x32". aufloesungAendern stores an empty value when this returns an empty text.
QString OptionenDialog::gewaehlterModus() const {
    static const char* const texte[] = {"800x600x32", "1024x768x32", "1280x960x32"};
    for (int k = 1; k <= 3; ++k) {
        if (aufloesungOptionen(k)->value()) return QString::fromLatin1(texte[k - 1]);
    }
    return {};
}

// Half of what the screen leaves over goes on each side. With a screen 28800 twips wide, the left
// edge is (28800 - 5685) / 2 = 11557.5.
void OptionenDialog::Load() {
    setzeLageTwips(this, (bildschirmBreiteTwips() - kBreite) / 2, (bildschirmHoeheTwips() - kHoehe) / 2, kBreite,
                   kHoehe);

    // League, own team, squad.
    ligenUndKaderFuellen();
    // The teams come from the stored league, not from the league box. teams_lesen answers a file
    // fault with an empty list, so the stored team is then shown above no entries.
    const QString mannschaft = einzelwert_lesen(kAuswahlMannschaft);
    box_neu_fuellen(mannschaftAuswahl, teams_lesen(einzelwert_lesen(kAuswahlLiga)), mannschaft);

    // Weekdays, promotion and relegation places.
    const Wochentage tage = trainingstage_lesen();
    // Only ticks are set; a day missing from the file leaves its box as it is. A file naming the
    // days 1 and 3 ticks index 6, Sonntag, and index 1, Dienstag.
    for (int i = 0; i < 7; ++i) {
        if (tage[static_cast<std::size_t>(i)]) trainingstageHaken(i)->setValue(1);
    }
    const QStringList eins_bis_fuenf = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                        QStringLiteral("4"), QStringLiteral("5")};
    // Promotion comes first and relegation second, the order in which auswahl_schreiben puts them
    // on their common line.
    const std::array<QString, 2> plaetze = aufsteiger_lesen();
    box_neu_fuellen(aufsteigerAuswahl, eins_bis_fuenf, plaetze[0]);
    box_neu_fuellen(absteigerAuswahl, eins_bis_fuenf, plaetze[1]);

    // kader_anlegen treats this placeholder as a missing name, so pressing the button without
    // typing creates no squad.
    neuerKaderFeld->setText(kNeuerKaderPlatzhalter);

    // The training files, showing the one that is current.
    box_neu_fuellen(trainingsdateiAuswahl, namen_lesen(kTrainingsdateienListe), einzelwert_lesen(kAuswahlTraining));
    neueTrainingsdateiFeld->setText(kNeueTrainingsdateiPlatzhalter);
    eintraegeFuellen();

    box_neu_fuellen(bundeslandAuswahl, bundeslaender_lesen(), einzelwert_lesen(kBundeslandDatei));
}

// A league or squad chosen but not yet confirmed gives way to the stored one here. The team box is
// not refilled.
void OptionenDialog::Activate() { ligenUndKaderFuellen(); }

// List and text come from separate files, so the text may name an entry the list no longer holds.
void OptionenDialog::ligenUndKaderFuellen() {
    box_neu_fuellen(ligaAuswahl, namen_lesen(kLigenDatei), einzelwert_lesen(kAuswahlLiga));
    box_neu_fuellen(kaderAuswahl, namen_lesen(kKaderListe), einzelwert_lesen(kAuswahlKader));
}

// Goes by the training file stored as current, not by the text of trainingsdateiAuswahl.
// trainingsdateiSpeichern can therefore call it as soon as trainingsdatei_anlegen has stored the
// new name. The last date in the file's order is offered first.
void OptionenDialog::eintraegeFuellen() {
    const QStringList daten = trainingseintrag_daten(einzelwert_lesen(kAuswahlTraining));
    box_neu_fuellen(eintragsdatumAuswahl, daten, daten.isEmpty() ? kEintragKeiner : daten.last());
}

// Unlike Load, this reads the league with liga_lesen directly, so a fault is reported. The read
// comes before the refill, so after a fault the team box keeps its old list and text.
void OptionenDialog::ligaWechseln() {
    try {
        const QStringList teams = liga_lesen(ligaAuswahl->text()).teams;
        // A league without teams has no own team: "default".
        box_neu_fuellen(mannschaftAuswahl, teams, teams.isEmpty() ? kOptStandard : teams.first());
    } catch (const FileError& e) {
        msgbox(e.meldung(), Knoepfe::Ok, kOptInfo);
    } catch (const PathError& e) {
        msgbox(e.meldung(), Knoepfe::Ok, kOptInfo);
    }
}

// A refused entry or a file fault returns early with the dialog still open; only a complete write
// reaches the main window and Hide.
void OptionenDialog::auswahlUebernehmen() {
    OptionenEingabe e;
    e.liga = ligaAuswahl->text();
    e.mannschaft = mannschaftAuswahl->text();
    e.kader = kaderAuswahl->text();
    e.trainingsdatei = trainingsdateiAuswahl->text();
    for (int i = 0; i < 7; ++i) e.wochentage[static_cast<std::size_t>(i)] = trainingstageHaken(i)->value() == 1;
    e.aufsteiger = aufsteigerAuswahl->text();
    e.absteiger = absteigerAuswahl->text();
    e.bundesland = bundeslandAuswahl->text();

    try {
        // Every test before the first write: a refused entry leaves the selection whole.
        const AuswahlPruefung p = auswahl_pruefen(e);
        using Fehler = AuswahlPruefung::Fehler;
        // auswahl_pruefen stops at the first wrong entry, so a second one shows up at the next
        // "OK". Only the team case replaces the list as well, since that box may still hold the
        // teams of another league than the one being checked.
        switch (p.fehler) {
            case Fehler::Keiner:
                break;
            case Fehler::Liga:
                ligaAuswahl->setText(p.ersatz);
                break;
            case Fehler::Mannschaft:
                box_neu_fuellen(mannschaftAuswahl, p.teams, p.ersatz);
                break;
            case Fehler::Kader:
                kaderAuswahl->setText(p.ersatz);
                break;
            case Fehler::Trainingsdatei:
                trainingsdateiAuswahl->setText(p.ersatz);
                break;
        }
        // The box already holds the replacement when the message appears, so the user can accept
        // it with another "OK".
        if (p.fehler != Fehler::Keiner) {
            msgbox(p.meldung, Knoepfe::Ok, kOptInfo);
            return;
        }
        auswahl_schreiben(e);
    } catch (const FileError& f) {
        msgbox(f.meldung(), Knoepfe::Ok, kOptInfo);
        return;
    } catch (const PathError& f) {
        msgbox(f.meldung(), Knoepfe::Ok, kOptInfo);
        return;
    }

    // The own team in the main window's team list; its click draws the team's short info.
    // A name the list does not hold leaves the list and its selection as they are.
    HauptFenster& haupt = hauptfenster();
    for (int i = 0; i < haupt.mannschaftsListe->listCount(); ++i) {
        if (haupt.mannschaftsListe->list(i).compare(e.mannschaft, Qt::CaseInsensitive) == 0) {
            haupt.mannschaftsListe->setText(e.mannschaft);
            break;
        }
    }
    // Set after the files are written, so that whatever reacts to this field finds the new
    // selection on disk.
    haupt.aktualisiertFeld->setText(QStringLiteral("2"));
    Hide();
}

// Writes nothing, but undoes nothing either: what the buttons that act at once have created or
// deleted stays that way.
void OptionenDialog::abbrechen() { Hide(); }

// Only registers the handler; the dialog is opened each time the menu event arrives, not here.
void optionen_menue_anbinden() {
    hauptfenster_ereignis_setzen(Hauptereignis::Optionen, [] { oeffnen<OptionenDialog>(); });
}

}  // namespace pwk
