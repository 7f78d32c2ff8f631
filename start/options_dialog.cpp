#include "start/options_dialog.h"

#include "core/liga_dateien.h"
#include "core/paths.h"
#include "mainwindow/main_window.h"
#include "platform/fehlergrenze.h"
#include "platform/fonts.h"
#include "platform/msgbox.h"
#include "start/options_files.h"

namespace pwk {

namespace {

constexpr double kBreite = 5685;
constexpr double kHoehe = 7935;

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

void box_neu_fuellen(ComboBox* box, const QStringList& namen, const QString& text) {
    for (int i = box->listCount() - 1; i >= 0; --i) box->removeItem(i);
    for (const QString& n : namen) box->addItem(n);
    box->setText(text);
}

OptionenDialog::OptionenDialog() : Form(kName) {
    setWindowTitle(QStringLiteral("Optionen"));
    setFont(zeichenSchrift(QStringLiteral("MS Sans Serif"), 8.25));
    steuerelementeAnlegen();
}

void OptionenDialog::steuerelementeAnlegen() {
    // Left column.
    Frame1 = rahmen(this, QStringLiteral("Frame1"), QStringLiteral("Liga"), 120, 120, 2775, 1215);
    Combo1 = box(Frame1, QStringLiteral("Combo1"), 120, 300, 2535);
    Command6 = knopf(Frame1, QStringLiteral("Command6"), QStringLiteral("Liga löschen"), 120, 720, 2535);

    Frame2 = rahmen(this, QStringLiteral("Frame2"), QStringLiteral("Mannschaft (Anzeige)"), 120, 1440, 2775, 855);
    Combo3 = box(Frame2, QStringLiteral("Combo3"), 120, 360, 2535);

    Frame3 = rahmen(this, QStringLiteral("Frame3"), QStringLiteral("Spielerkader"), 120, 2400, 2775, 1335);
    Combo2 = box(Frame3, QStringLiteral("Combo2"), 120, 360, 2535);
    Command7 = knopf(Frame3, QStringLiteral("Command7"), QStringLiteral("Spielerkader löschen"), 120, 780, 2535);

    Frame4 = rahmen(this, QStringLiteral("Frame4"), QStringLiteral("Trainingseinheit löschen"), 120, 3840, 2775, 1215);
    Combo6 = box(Frame4, QStringLiteral("Combo6"), 120, 300, 2535);
    Command8 = knopf(Frame4, QStringLiteral("Command8"), QStringLiteral("Trainingseinheit löschen"), 120, 720, 2535);

    Frame5 = rahmen(this, QStringLiteral("Frame5"), QStringLiteral("Trainingstage"), 120, 5160, 2775, 1455);
    const char* const tage[] = {"Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Sonnabend", "Sonntag"};
    for (int i = 0; i < 7; ++i) {
        auto* c = new CheckBox(Frame5, QStringLiteral("Check1"), QString::fromLatin1(tage[i]));
        // Montag to Donnerstag on the left, Freitag to Sonntag on the right.
        const double links = i < 4 ? 120 : 1440;
        const double oben = 300 + (i < 4 ? i : i - 4) * 270;
        setzeLageTwips(c, links, oben, 1215, 255);
        Check1.add(c);
    }

    Frame6 = rahmen(this, QStringLiteral("Frame6"), QStringLiteral("Liga"), 120, 6720, 2775, 975);
    Label1 = new Label(Frame6, QStringLiteral("Label1"), QStringLiteral("Aufsteiger"));
    setzeLageTwips(Label1, 120, 300, 1215, 255);
    Combo4 = box(Frame6, QStringLiteral("Combo4"), 120, 540, 1215);
    Label2 = new Label(Frame6, QStringLiteral("Label2"), QStringLiteral("Absteiger"));
    setzeLageTwips(Label2, 1440, 300, 1215, 255);
    Combo5 = box(Frame6, QStringLiteral("Combo5"), 1440, 540, 1215);

    // Right column.
    Frame7 = rahmen(this, QStringLiteral("Frame7"), QStringLiteral("Spielerkader erstellen"), 3000, 120, 2535, 1005);
    Text1 = new TextBox(Frame7, QStringLiteral("Text1"));
    setzeLageTwips(Text1, 120, 300, 2295, 285);
    Command3 = knopf(Frame7, QStringLiteral("Command3"), QStringLiteral("Spielerkader erstellen"), 120, 600, 2295);

    Frame8 = rahmen(this, QStringLiteral("Frame8"), QStringLiteral("Bundesland"), 3000, 1200, 2535, 675);
    Combo7 = box(Frame8, QStringLiteral("Combo7"), 120, 300, 2295);

    Frame9 = rahmen(this, QStringLiteral("Frame9"), QStringLiteral("Trainingsdatei"), 3000, 1920, 2535, 1815);
    Combo8 = box(Frame9, QStringLiteral("Combo8"), 120, 300, 2295);
    Label4 = new Label(Frame9, QStringLiteral("Label4"), QStringLiteral("neue Datei:"));
    setzeLageTwips(Label4, 120, 720, 2295, 255);
    Text4 = new TextBox(Frame9, QStringLiteral("Text4"));
    setzeLageTwips(Text4, 120, 960, 2295, 285);
    Command4 = knopf(Frame9, QStringLiteral("Command4"), QStringLiteral("Trainingsdatei speichern"), 120, 1320, 2295);

    Frame10 = rahmen(this, QStringLiteral("Frame10"), QStringLiteral("Auflösung"), 3000, 3840, 2535, 3015);
    const char* const modi[] = {"800*600 (32-Bit)", "1024*768 (32-Bit)", "1280*960 (32-Bit)"};
    for (int k = 0; k < 3; ++k) {
        auto* o = new OptionButton(Frame10, QStringLiteral("Option1"), QString::fromLatin1(modi[k]));
        setzeLageTwips(o, 120, 300 + k * 300, 2295, 255);
        Option1.add(o);
    }
    Label3 = new Label(Frame10, QStringLiteral("Label3"),
                       QStringLiteral("Starten Sie das Programm ggf. neu, falls sich durch die Veränderung der "
                                      "Auflösung ein Verschiebuung ergibt."));
    Label3->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setzeLageTwips(Label3, 120, 1260, 2295, 855);
    Check2 = new CheckBox(Frame10, QStringLiteral("Check2"), QStringLiteral("bei jedem  Programmstart"));
    setzeLageTwips(Check2, 120, 2160, 2295, 255);
    Command5 = knopf(Frame10, QStringLiteral("Command5"), QStringLiteral("Auflösung ändern"), 120, 2520, 2295);

    Frame11 = rahmen(this, QStringLiteral("Frame11"), QStringLiteral("Schließen"), 3000, 6960, 2535, 735);
    Command1 = knopf(Frame11, QStringLiteral("Command1"), QStringLiteral("OK"), 120, 240, 1095);
    Command2 = knopf(Frame11, QStringLiteral("Command2"), QStringLiteral("Abbrechen"), 1320, 240, 1095);

    verbinden(Combo1, &ComboBox::click, this, [this] { Combo1_Click(); });
    const std::pair<CommandButton*, void (OptionenDialog::*)()> knoepfe[] = {
        {Command1, &OptionenDialog::Command1_Click}, {Command2, &OptionenDialog::Command2_Click}, {Command3, &OptionenDialog::Command3_Click},
        {Command4, &OptionenDialog::Command4_Click}, {Command5, &OptionenDialog::Command5_Click}, {Command6, &OptionenDialog::Command6_Click},
        {Command7, &OptionenDialog::Command7_Click}, {Command8, &OptionenDialog::Command8_Click},
    };
    for (const auto& [k, handler] : knoepfe) {
        verbinden(k, &QPushButton::clicked, this, [this, h = handler] { (this->*h)(); });
    }
}

QString OptionenDialog::gewaehlterModus() const {
    static const char* const texte[] = {"800x600x32", "1024x768x32", "1280x960x32"};
    for (int k = 1; k <= 3; ++k) {
        if (Option1(k)->value()) return QString::fromLatin1(texte[k - 1]);
    }
    return {};
}

void OptionenDialog::Load() {
    setzeLageTwips(this, (bildschirmBreiteTwips() - kBreite) / 2, (bildschirmHoeheTwips() - kHoehe) / 2, kBreite,
                   kHoehe);

    // League, own team, squad.
    ligenUndKaderFuellen();
    const QString mannschaft = einzelwert_lesen(kAuswahlMannschaft);
    box_neu_fuellen(Combo3, teams_lesen(einzelwert_lesen(kAuswahlLiga)), mannschaft);

    // Weekdays, promotion and relegation places.
    const Wochentage tage = trainingstage_lesen();
    for (int i = 0; i < 7; ++i) {
        if (tage[static_cast<std::size_t>(i)]) Check1(i)->setValue(1);
    }
    const QStringList eins_bis_fuenf = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                        QStringLiteral("4"), QStringLiteral("5")};
    const std::array<QString, 2> plaetze = aufsteiger_lesen();
    box_neu_fuellen(Combo4, eins_bis_fuenf, plaetze[0]);
    box_neu_fuellen(Combo5, eins_bis_fuenf, plaetze[1]);

    Text1->setText(kNeuerKaderPlatzhalter);

    // The training files, showing the one that is current.
    box_neu_fuellen(Combo8, namen_lesen(kTrainingsdateienListe), einzelwert_lesen(kAuswahlTraining));
    Text4->setText(kNeueTrainingsdateiPlatzhalter);
    eintraegeFuellen();

    box_neu_fuellen(Combo7, bundeslaender_lesen(), einzelwert_lesen(kBundeslandDatei));
}

void OptionenDialog::Activate() { ligenUndKaderFuellen(); }

void OptionenDialog::ligenUndKaderFuellen() {
    box_neu_fuellen(Combo1, namen_lesen(kLigenDatei), einzelwert_lesen(kAuswahlLiga));
    box_neu_fuellen(Combo2, namen_lesen(kKaderListe), einzelwert_lesen(kAuswahlKader));
}

void OptionenDialog::eintraegeFuellen() {
    const QStringList daten = trainingseintrag_daten(einzelwert_lesen(kAuswahlTraining));
    box_neu_fuellen(Combo6, daten, daten.isEmpty() ? kEintragKeiner : daten.last());
}

void OptionenDialog::Combo1_Click() {
    try {
        const QStringList teams = liga_lesen(Combo1->text()).teams;
        // A league without teams has no own team: "default".
        box_neu_fuellen(Combo3, teams, teams.isEmpty() ? kOptStandard : teams.first());
    } catch (const FileError& e) {
        msgbox(e.meldung(), Knoepfe::Ok, kOptInfo);
    } catch (const PathError& e) {
        msgbox(e.meldung(), Knoepfe::Ok, kOptInfo);
    }
}

void OptionenDialog::Command1_Click() {
    OptionenEingabe e;
    e.liga = Combo1->text();
    e.mannschaft = Combo3->text();
    e.kader = Combo2->text();
    e.trainingsdatei = Combo8->text();
    for (int i = 0; i < 7; ++i) e.wochentage[static_cast<std::size_t>(i)] = Check1(i)->value() == 1;
    e.aufsteiger = Combo4->text();
    e.absteiger = Combo5->text();
    e.bundesland = Combo7->text();

    try {
        // Every test before the first write: a refused entry leaves the selection whole.
        const AuswahlPruefung p = auswahl_pruefen(e);
        using Fehler = AuswahlPruefung::Fehler;
        switch (p.fehler) {
            case Fehler::Keiner:
                break;
            case Fehler::Liga:
                Combo1->setText(p.ersatz);
                break;
            case Fehler::Mannschaft:
                box_neu_fuellen(Combo3, p.teams, p.ersatz);
                break;
            case Fehler::Kader:
                Combo2->setText(p.ersatz);
                break;
            case Fehler::Trainingsdatei:
                Combo8->setText(p.ersatz);
                break;
        }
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
    haupt.aktualisiertFeld->setText(QStringLiteral("2"));
    Hide();
}

void OptionenDialog::Command2_Click() { Hide(); }

void optionen_menue_anbinden() {
    hauptfenster_ereignis_setzen(Hauptereignis::Optionen_Click, [] { oeffnen<OptionenDialog>(); });
}

}  // namespace pwk
