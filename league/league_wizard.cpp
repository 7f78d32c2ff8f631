// NeueLigaFenster, the new-league dialog: league data, team rows, the import of a stored league's

#include "platform/fehlergrenze.h"
// teams and the four wizard steps; and the registration of the wizard's windows.
#include "league/league_wizard.h"

#include "core/dateien/liga_dateien.h"
#include "core/dateien/paths.h"
#include "core/dateien/record.h"
#include "league/league_common.h"
#include "league/league_wizard_intern.h"
#include "mainwindow/main_window.h"
#include "platform/msgbox.h"

#include <algorithm>
#include <array>

namespace pwk {

using namespace assistent;

namespace {

constexpr int kTeamzeilen = 20;
constexpr int kSchritte = 4;

const QString kInfoKlein = QStringLiteral("info");

// The seasons on offer: from 2008/2009 to the one that starts in the last year of the year
// lists.
QStringList saisons() {
    QStringList l;
    for (int jahr = 2008; jahr <= letztes_listenjahr(); ++jahr) l << QString::number(jahr) + u'/' + QString::number(jahr + 1);
    return l;
}

// The wizard's step file \Help1: one number, the current step.
QString schrittdatei() { return pfad(QStringLiteral("\\Help1")); }

// The step in the file; a missing or damaged file, or a number outside the steps, counts
// as the first step.
int schrittLesen() {
    try {
        const int s = readRecords(schrittdatei()).nextInt();
        return std::clamp(s, 1, kSchritte);
    } catch (const FileError&) {
        return 1;
    }
}

void schrittSchreiben(int schritt) { writeRecords(schrittdatei(), RecordWriter().number(schritt)); }

}  // namespace

NeueLigaFenster::NeueLigaFenster() : Form(kName), Text4(0), Text3(0) {
    setWindowTitle(QStringLiteral("neue Liga"));
    setFont(standardSchrift());

    // Frames first: what lies over them is created after them.
    Frame1 = benannt(new Frame(QStringLiteral("Daten für die Liga"), this), QStringLiteral("Frame1"));
    Frame2 = benannt(new Frame(QStringLiteral("Mannschaften"), this), QStringLiteral("Frame2"));
    Frame3 = benannt(new Frame(QStringLiteral("Ablauf der Eingabe"), this), QStringLiteral("Frame3"));

    Label1 = new Label(Frame1, QStringLiteral("Label1"), QStringLiteral("Name der Liga:"));
    Text1 = new TextBox(Frame1, QStringLiteral("Text1"));
    Label2 = new Label(Frame1, QStringLiteral("Label2"), QStringLiteral("Spielzeit:"));
    Combo1 = new ComboBox(Frame1, QStringLiteral("Combo1"), true);
    Label3 = new Label(Frame1, QStringLiteral("Label3"), QStringLiteral("Anzahl der Mannschaften (4-20)"));
    Text2 = new TextBox(Frame1, QStringLiteral("Text2"));
    Command1 = knopf(Frame1, QStringLiteral("Command1"), QStringLiteral("Mannschaft weniger"));
    Command2 = knopf(Frame1, QStringLiteral("Command2"), QStringLiteral("Mannschaft hinzufügen"));
    Label4 = new Label(Frame1, QStringLiteral("Label4"),
                       QStringLiteral("Mannschaften aus vorhandenen Ligen importieren"));
    Combo2 = new ComboBox(Frame1, QStringLiteral("Combo2"), false);

    Label5 = new Label(Frame3, QStringLiteral("Label5"),
                       QStringLiteral("nur, wenn Sie bereits eine Liga erfasst haben"));
    QFont fett = Label5->font();
    fett.setBold(true);
    Label5->setFont(fett);

    Check1 = new CheckBox(this, QStringLiteral("Check1"), QStringLiteral("bestehende Liga weiter bearbeiten"));
    Text5 = new TextBox(this, QStringLiteral("Text5"));
    Text6 = new TextBox(this, QStringLiteral("Text6"));
    Text7 = new TextBox(this, QStringLiteral("Text7"));
    Text8 = new TextBox(this, QStringLiteral("Text8"));
    Command4 = knopf(this, QStringLiteral("Command4"), QStringLiteral("vorheriger Schritt"));
    Command5 = knopf(this, QStringLiteral("Command5"), QStringLiteral("nächster Schritt"));
    Command3 = knopf(this, QStringLiteral("Command3"), QStringLiteral("Formular schließen"));

    for (int k = 0; k < kTeamzeilen; ++k) {
        Text4.add(new TextBox(this, QStringLiteral("Text4")));
        Text3.add(new TextBox(this, QStringLiteral("Text3")));
    }

    verbinden(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    verbinden(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    verbinden(Combo2, &ComboBox::click, this, [this] { Combo2_Click(); });
    verbinden(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    verbinden(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
    verbinden(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
}

void NeueLigaFenster::Load() {
    for (const QString& s : saisons()) Combo1->addItem(s);
    Combo1->setText(saison_am(heute()));
    Text1->setText(kPlatzhalterLiganame);
    Text2->setText(QStringLiteral("20"));

    const QSizeF groesse = fenster_mittig_setzen(this, 0.85, 0.85);
    const double W = groesse.width();
    const double H = groesse.height();
    setzeLageTwips(Frame1, 0.01 * W, 0.01 * H, 0.95 * W, 0.17 * H);
    setzeLageTwips(Label1, 0.03 * W, 0.05 * H, 0.1 * W, 0.03 * H);
    setzeLageTwips(Text1, 0.15 * W, 0.05 * H, 0.15 * W, 0.03 * H);
    setzeLageTwips(Label2, 0.03 * W, 0.1 * H, 0.1 * W, 0.03 * H);
    ohneHoeheSetzen(Combo1, 0.15 * W, 0.1 * H, 0.15 * W);
    setzeLageTwips(Label3, 0.35 * W, 0.05 * H, 0.15 * W, 0.05 * H);
    setzeLageTwips(Text2, 0.51 * W, 0.05 * H, 0.15 * W, 0.03 * H);
    setzeLageTwips(Command1, 0.35 * W, 0.1 * H, 0.15 * W, 0.03 * H);
    setzeLageTwips(Command2, 0.51 * W, 0.1 * H, 0.15 * W, 0.03 * H);
    setzeLageTwips(Label4, 0.7 * W, 0.05 * H, 0.2 * W, 0.05 * H);
    ohneHoeheSetzen(Combo2, 0.7 * W, 0.1 * H, 0.2 * W);
    setzeLageTwips(Frame2, 0.01 * W, 0.18 * H, 0.75 * W, 0.7 * H);
    setzeLageTwips(Frame3, 0.76 * W, 0.18 * H, 0.2 * W, 0.7 * H);
    setzeLageTwips(Label5, 0.01 * W, 0.09 * H, 0.15 * W, 0.15 * H);
    setzeLageTwips(Check1, 0.78 * W, 0.22 * H, 0.17 * W, 0.05 * H);
    setzeLageTwips(Text5, 0.78 * W, 0.4 * H, 0.17 * W, 0.05 * H);
    setzeLageTwips(Text6, 0.78 * W, 0.5 * H, 0.17 * W, 0.05 * H);
    setzeLageTwips(Text7, 0.78 * W, 0.6 * H, 0.17 * W, 0.05 * H);
    setzeLageTwips(Text8, 0.78 * W, 0.7 * H, 0.17 * W, 0.05 * H);
    setzeLageTwips(Command4, 0.78 * W, 0.82 * H, 0.08 * W, 0.05 * H);
    setzeLageTwips(Command5, 0.87 * W, 0.82 * H, 0.08 * W, 0.05 * H);
    setzeLageTwips(Command3, 0.8 * W, 0.9 * H, 0.15 * W, 0.04 * H);

    Text5->setText(QStringLiteral("Allgemeine Ligadaten"));
    Text6->setText(QStringLiteral("Spieltage eingeben"));
    Text7->setText(QStringLiteral("Prüfung der Eingabe"));
    Text8->setText(QStringLiteral("Speichern der Datei"));
    schrittMarkieren(1);

    // The stored leagues; a missing list is one without leagues.
    abgesichert([this] {
        if (!dateiExistiert(ligen_pfad())) return;
        for (const QString& liga : ligen_lesen()) Combo2->addItem(liga);
    });
    Combo2->setText(Combo2->listCount() > 0 ? Combo2->list(0) : QString());

    for (int k = 0; k < kTeamzeilen; ++k) {
        const double oben = (0.25 + 0.031 * k) * H;
        setzeLageTwips(Text4(k), 0.05 * W, oben, 0.03 * W, 0.02 * H);
        setzeLageTwips(Text3(k), 0.1 * W, oben, 0.25 * W, 0.03 * H);
        Text4(k)->setText(QString::number(k + 1));
        hintergrundSetzen(Text4(k), kGruen);
        Text4(k)->einzeilig()->setFrame(true);
        Text3(k)->setText(kPlatzhalterMannschaftsname);
    }
    zeilenZeigen(kTeamzeilen);

    abgesichert([] { schrittSchreiben(1); });
}

void NeueLigaFenster::zeilenZeigen(int anzahl) {
    for (int k = 0; k < kTeamzeilen; ++k) {
        Text4(k)->setVisible(false);
        Text3(k)->setVisible(false);
    }
    for (int k = 0; k < std::min(anzahl, kTeamzeilen); ++k) {
        Text4(k)->setVisible(true);
        Text3(k)->setVisible(true);
    }
}

void NeueLigaFenster::schrittMarkieren(int schritt) {
    const std::array<TextBox*, kSchritte> kaesten = {Text5, Text6, Text7, Text8};
    for (int s = 1; s <= kSchritte; ++s) {
        hintergrundSetzen(kaesten[static_cast<std::size_t>(s - 1)], s == schritt ? kGruen : kWeiss);
    }
}

void NeueLigaFenster::Command1_Click() {
    const std::optional<int> n = teamanzahl();
    if (!n) {
        msgbox(kMeldungTeamanzahl, Knoepfe::Ok, kInfo);
        return;
    }
    if (*n > kMinTeams) Text2->setText(QString::number(*n - 1));
    zeilenZeigen(*teamanzahl());
}

void NeueLigaFenster::Command2_Click() {
    const std::optional<int> n = teamanzahl();
    if (!n) {
        msgbox(kMeldungTeamanzahl, Knoepfe::Ok, kInfo);
        return;
    }
    if (*n < kMaxTeams) Text2->setText(QString::number(*n + 1));
    zeilenZeigen(*teamanzahl());
}

void NeueLigaFenster::Combo2_Click() {
    abgesichert([this] {
        const Liga liga = liga_lesen(Combo2->text());
        const int n = liga.anzahlTeams();
        if (n < kMinTeams || n > kMaxTeams) {
            // The dialog has twenty team rows, and the wizard needs 4 to 20 teams.
            msgbox(QStringLiteral("Die Liga „%1“ hat %2 Mannschaften. Übernommen werden können nur die "
                                  "Mannschaften einer Liga mit 4 bis 20 Mannschaften.")
                       .arg(Combo2->text())
                       .arg(n),
                   Knoepfe::Ok, kInfo);
            return;
        }
        for (int i = 0; i < n; ++i) Text3(i)->setText(liga.teams.at(i));
        zeilenZeigen(n);
        Text2->setText(QString::number(n));
    });
}

void NeueLigaFenster::Command4_Click() {
    abgesichert([this] {
        int s = schrittLesen();
        if (s > 1) --s;
        schrittSchreiben(s);
        schrittMarkieren(s);
    });
}

void NeueLigaFenster::Command5_Click() {
    // Team names are taken as typed: a club's name may hold "/" ("SG A/B"); its files keep
    // it as "∕".
    // The league name: the program's own message for a blank, which also resets the
    // box; a clear message for the other names that cannot become a league's file name.
    const QString meldung = liganame_pruefen(Text1->text());
    if (!meldung.isEmpty()) {
        msgbox(meldung, Knoepfe::Ok, kInfoKlein);
        if (meldung == kMeldungLiganameZeichen) Text1->setText(kPlatzhalterLiganame);
        return;
    }
    if (!teamanzahl()) {
        msgbox(kMeldungTeamanzahl, Knoepfe::Ok, kInfo);
        return;
    }

    int s = 1;
    if (!abgesichert([&s] {
            s = schrittLesen();
            if (s < kSchritte) ++s;
            schrittSchreiben(s);
        })) {
        return;
    }
    schrittMarkieren(s);
    // The window of each step from the second on.
    switch (s) {
    case 2: oeffnen<SpieltageEingebenFenster>(); break;
    case 3: oeffnen<EingabenPruefenFenster>(); break;
    case 4: oeffnen<LigaSpeichernFenster>(); break;
    default: break;
    }
}

void NeueLigaFenster::Command3_Click() { Hide(); }

// --- Registration ----------------------------------------------------------------------------

void liga_assistent_registrieren() {
    Forms::registerForm<NeueLigaFenster>();
    Forms::registerForm<SpieltageEingebenFenster>();
    Forms::registerForm<EingabenPruefenFenster>();
    Forms::registerForm<LigaSpeichernFenster>();
    hauptfenster_ereignis_setzen(Hauptereignis::NeueLiga_Click, [] { oeffnen<NeueLigaFenster>(); });
}

}  // namespace pwk
