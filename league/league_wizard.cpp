// NeueLigaFenster, the new-league dialog: league data, team rows, the import of a stored league's
// teams and the four wizard steps; and the registration of the wizard's windows.
#include "league/league_wizard.h"

#include "core/dateien/liga_dateien.h"
#include "core/dateien/paths.h"
#include "core/dateien/record.h"
#include "league/league_common.h"
#include "league/league_wizard_intern.h"
#include "mainwindow/main_window.h"
#include "platform/fehlergrenze.h"
#include "platform/msgbox.h"

#include <algorithm>
#include <array>

namespace pwk {

using namespace assistent;

namespace {

// Both control arrays get this many rows, and the import writes one row for each team, so it must
// not fall below kMaxTeams.
constexpr int kTeamzeilen = 20;
// Upper bound of the step number, size of the box array in schrittMarkieren and the point where
// schrittWeiter stops counting. A further step also needs its own box and a case in schrittWeiter.
constexpr int kSchritte = 4;

// Passed with the league name messages only; the other messages of this dialog pass kInfo.
const QString kInfoKlein = QStringLiteral("info");

// The seasons on offer: from 2008/2009 to the one that starts in the last year of the year
// lists.
QStringList saisons() {
    QStringList l;
    // Each entry joins a year and the next: if the last list year were 2025, the list would end
    // with "2025/2026". A last year before 2008 gives an empty list.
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
        // A stored 0 becomes 1 and a stored 9 becomes 4, so callers can count on and mark a box
        // without checking the range again.
        return std::clamp(s, 1, kSchritte);
    } catch (const FileError&) {
        // Only FileError is answered here. Any other exception passes on to the caller, which is
        // why both step buttons read inside abgesichert.
        return 1;
    }
}

// Each caller runs this inside abgesichert, so a failed write is dealt with there and not here.
void schrittSchreiben(int schritt) { writeRecords(schrittdatei(), RecordWriter().number(schritt)); }

}  // namespace

// Creates the controls and connects the buttons; places, start values and the list entries follow
// in Load. Both control arrays start at index 0, so row k of the dialog has index k.
NeueLigaFenster::NeueLigaFenster() : Form(kName), zeilennummernFelder(0), teamnamenFelder(0) {
    setWindowTitle(QStringLiteral("neue Liga"));
    setFont(standardSchrift());

    // Frames first: what lies over them is created after them.
    ligadatenRahmen = benannt(new Frame(QStringLiteral("Daten für die Liga"), this), QStringLiteral("ligadatenRahmen"));
    mannschaftenRahmen = benannt(new Frame(QStringLiteral("Mannschaften"), this), QStringLiteral("mannschaftenRahmen"));
    ablaufRahmen = benannt(new Frame(QStringLiteral("Ablauf der Eingabe"), this), QStringLiteral("ablaufRahmen"));

    liganameBeschriftung =
        new Label(ligadatenRahmen, QStringLiteral("liganameBeschriftung"), QStringLiteral("Name der Liga:"));
    liganameFeld = new TextBox(ligadatenRahmen, QStringLiteral("liganameFeld"));
    spielzeitBeschriftung =
        new Label(ligadatenRahmen, QStringLiteral("spielzeitBeschriftung"), QStringLiteral("Spielzeit:"));
    spielzeitAuswahl = new ComboBox(ligadatenRahmen, QStringLiteral("spielzeitAuswahl"), true);
    teamanzahlBeschriftung = new Label(ligadatenRahmen, QStringLiteral("teamanzahlBeschriftung"),
                                       QStringLiteral("Anzahl der Mannschaften (4-20)"));
    teamanzahlFeld = new TextBox(ligadatenRahmen, QStringLiteral("teamanzahlFeld"));
    mannschaftWenigerKnopf =
        knopf(ligadatenRahmen, QStringLiteral("mannschaftWenigerKnopf"), QStringLiteral("Mannschaft weniger"));
    mannschaftHinzufuegenKnopf =
        knopf(ligadatenRahmen, QStringLiteral("mannschaftHinzufuegenKnopf"), QStringLiteral("Mannschaft hinzufügen"));
    importBeschriftung = new Label(ligadatenRahmen, QStringLiteral("importBeschriftung"),
                                   QStringLiteral("Mannschaften aus vorhandenen Ligen importieren"));
    // The last argument is false here and true for the season box, whose text can also be typed.
    importLigaAuswahl = new ComboBox(ligadatenRahmen, QStringLiteral("importLigaAuswahl"), false);

    weiterBearbeitenHinweis = new Label(ablaufRahmen, QStringLiteral("weiterBearbeitenHinweis"),
                                        QStringLiteral("nur, wenn Sie bereits eine Liga erfasst haben"));
    // The font is changed in a copy, so it takes effect only once it is set on the label again.
    QFont fett = weiterBearbeitenHinweis->font();
    fett.setBold(true);
    weiterBearbeitenHinweis->setFont(fett);

    weiterBearbeitenHaken = new CheckBox(this, QStringLiteral("weiterBearbeitenHaken"),
                                         QStringLiteral("bestehende Liga weiter bearbeiten"));
    ligadatenSchrittFeld = new TextBox(this, QStringLiteral("ligadatenSchrittFeld"));
    spieltageSchrittFeld = new TextBox(this, QStringLiteral("spieltageSchrittFeld"));
    pruefungSchrittFeld = new TextBox(this, QStringLiteral("pruefungSchrittFeld"));
    speichernSchrittFeld = new TextBox(this, QStringLiteral("speichernSchrittFeld"));
    vorherigerSchrittKnopf =
        knopf(this, QStringLiteral("vorherigerSchrittKnopf"), QStringLiteral("vorheriger Schritt"));
    naechsterSchrittKnopf = knopf(this, QStringLiteral("naechsterSchrittKnopf"), QStringLiteral("nächster Schritt"));
    schliessenKnopf = knopf(this, QStringLiteral("schliessenKnopf"), QStringLiteral("Formular schließen"));

    // All twenty rows exist from the start and number and name share an index. A smaller team
    // count only hides rows, so no control is created or deleted later.
    for (int k = 0; k < kTeamzeilen; ++k) {
        zeilennummernFelder.add(new TextBox(this, QStringLiteral("zeilennummernFelder")));
        teamnamenFelder.add(new TextBox(this, QStringLiteral("teamnamenFelder")));
    }

    verbinden(mannschaftWenigerKnopf, &QPushButton::clicked, this, [this] { teamanzahlVerringern(); });
    verbinden(mannschaftHinzufuegenKnopf, &QPushButton::clicked, this, [this] { teamanzahlErhoehen(); });
    // Picking a league takes its teams over at once; there is no separate button to confirm it.
    verbinden(importLigaAuswahl, &ComboBox::click, this, [this] { ligaTeamsUebernehmen(); });
    verbinden(vorherigerSchrittKnopf, &QPushButton::clicked, this, [this] { schrittZurueck(); });
    verbinden(naechsterSchrittKnopf, &QPushButton::clicked, this, [this] { schrittWeiter(); });
    verbinden(schliessenKnopf, &QPushButton::clicked, this, [this] { schliessen(); });
}

void NeueLigaFenster::Load() {
    for (const QString& s : saisons()) spielzeitAuswahl->addItem(s);
    spielzeitAuswahl->setText(saison_am(heute()));
    liganameFeld->setText(kPlatzhalterLiganame);
    // Must agree with the number of rows shown at the end of Load, which is all twenty.
    teamanzahlFeld->setText(QStringLiteral("20"));

    // Every place below is a fraction of the size returned here, so the layout keeps its
    // proportions when the window's size changes.
    const QSizeF groesse = fenster_mittig_setzen(this, 0.85, 0.85);
    const double W = groesse.width();
    const double H = groesse.height();
    setzeLageTwips(ligadatenRahmen, 0.01 * W, 0.01 * H, 0.95 * W, 0.17 * H);
    setzeLageTwips(liganameBeschriftung, 0.03 * W, 0.05 * H, 0.1 * W, 0.03 * H);
    setzeLageTwips(liganameFeld, 0.15 * W, 0.05 * H, 0.15 * W, 0.03 * H);
    setzeLageTwips(spielzeitBeschriftung, 0.03 * W, 0.1 * H, 0.1 * W, 0.03 * H);
    // The two combo boxes are given a place and a width but no height.
    ohneHoeheSetzen(spielzeitAuswahl, 0.15 * W, 0.1 * H, 0.15 * W);
    setzeLageTwips(teamanzahlBeschriftung, 0.35 * W, 0.05 * H, 0.15 * W, 0.05 * H);
    setzeLageTwips(teamanzahlFeld, 0.51 * W, 0.05 * H, 0.15 * W, 0.03 * H);
    setzeLageTwips(mannschaftWenigerKnopf, 0.35 * W, 0.1 * H, 0.15 * W, 0.03 * H);
    setzeLageTwips(mannschaftHinzufuegenKnopf, 0.51 * W, 0.1 * H, 0.15 * W, 0.03 * H);
    setzeLageTwips(importBeschriftung, 0.7 * W, 0.05 * H, 0.2 * W, 0.05 * H);
    ohneHoeheSetzen(importLigaAuswahl, 0.7 * W, 0.1 * H, 0.2 * W);
    setzeLageTwips(mannschaftenRahmen, 0.01 * W, 0.18 * H, 0.75 * W, 0.7 * H);
    setzeLageTwips(ablaufRahmen, 0.76 * W, 0.18 * H, 0.2 * W, 0.7 * H);
    // Measured from the corner of ablaufRahmen, the label's parent: 0.18 H + 0.09 H = 0.27 H in
    // the window, just where the check box above it ends (0.22 H + 0.05 H).
    setzeLageTwips(weiterBearbeitenHinweis, 0.01 * W, 0.09 * H, 0.15 * W, 0.12 * H);
    setzeLageTwips(weiterBearbeitenHaken, 0.78 * W, 0.22 * H, 0.17 * W, 0.05 * H);
    setzeLageTwips(ligadatenSchrittFeld, 0.78 * W, 0.4 * H, 0.17 * W, 0.05 * H);
    setzeLageTwips(spieltageSchrittFeld, 0.78 * W, 0.5 * H, 0.17 * W, 0.05 * H);
    setzeLageTwips(pruefungSchrittFeld, 0.78 * W, 0.6 * H, 0.17 * W, 0.05 * H);
    setzeLageTwips(speichernSchrittFeld, 0.78 * W, 0.7 * H, 0.17 * W, 0.05 * H);
    setzeLageTwips(vorherigerSchrittKnopf, 0.78 * W, 0.82 * H, 0.08 * W, 0.05 * H);
    setzeLageTwips(naechsterSchrittKnopf, 0.87 * W, 0.82 * H, 0.08 * W, 0.05 * H);
    setzeLageTwips(schliessenKnopf, 0.8 * W, 0.9 * H, 0.15 * W, 0.04 * H);

    ligadatenSchrittFeld->setText(QStringLiteral("Allgemeine Ligadaten"));
    spieltageSchrittFeld->setText(QStringLiteral("Spieltage eingeben"));
    pruefungSchrittFeld->setText(QStringLiteral("Prüfung der Eingabe"));
    speichernSchrittFeld->setText(QStringLiteral("Speichern der Datei"));
    schrittMarkieren(1);

    // The stored leagues; a missing list is one without leagues.
    abgesichert([this] {
        if (!dateiExistiert(ligen_pfad())) return;
        for (const QString& liga : ligen_lesen()) importLigaAuswahl->addItem(liga);
    });
    // Preselects the first stored league. This has to follow the filling of the list; without
    // leagues the box stays blank.
    importLigaAuswahl->setText(importLigaAuswahl->listCount() > 0 ? importLigaAuswahl->list(0) : QString());

    for (int k = 0; k < kTeamzeilen; ++k) {
        // Row 0 starts at 0.25 H and row 19 at 0.839 H. With its height of 0.03 H the last one
        // ends at 0.869 H, still inside the team frame, which ends at 0.88 H.
        const double oben = (0.25 + 0.031 * k) * H;
        setzeLageTwips(zeilennummernFelder(k), 0.05 * W, oben, 0.03 * W, 0.02 * H);
        setzeLageTwips(teamnamenFelder(k), 0.1 * W, oben, 0.25 * W, 0.03 * H);
        zeilennummernFelder(k)->setText(QString::number(k + 1));
        hintergrundSetzen(zeilennummernFelder(k), kGruen);
        zeilennummernFelder(k)->einzeilig()->setFrame(true);
        teamnamenFelder(k)->setText(kPlatzhalterMannschaftsname);
    }
    zeilenZeigen(kTeamzeilen);

    // Brings the file into line with the box marked above, so a step left from an earlier run does
    // not carry over. It has its own guard: if the write fails, the dialog is still fully set up.
    abgesichert([] { schrittSchreiben(1); });
}

// Changes visibility only. A hidden row keeps its name, so going from 18 teams to 17 and back
// brings the 18th name back. Zero or less hides all rows, and more than twenty shows twenty.
void NeueLigaFenster::zeilenZeigen(int anzahl) {
    for (int k = 0; k < kTeamzeilen; ++k) {
        zeilennummernFelder(k)->setVisible(false);
        teamnamenFelder(k)->setVisible(false);
    }
    for (int k = 0; k < std::min(anzahl, kTeamzeilen); ++k) {
        zeilennummernFelder(k)->setVisible(true);
        teamnamenFelder(k)->setVisible(true);
    }
}

void NeueLigaFenster::schrittMarkieren(int schritt) {
    // The order of the boxes is the order of the steps: step s stands at index s - 1.
    const std::array<TextBox*, kSchritte> kaesten = {ligadatenSchrittFeld, spieltageSchrittFeld, pruefungSchrittFeld,
                                                     speichernSchrittFeld};
    for (int s = 1; s <= kSchritte; ++s) {
        // Every box is coloured anew, so the previous mark goes without being remembered. A number
        // outside 1 to 4 would leave all boxes white.
        hintergrundSetzen(kaesten[static_cast<std::size_t>(s - 1)], s == schritt ? kGruen : kWeiss);
    }
}

void NeueLigaFenster::teamanzahlVerringern() {
    const std::optional<int> n = teamanzahl();
    // Text such as "abc", "3" or "21" gives no count. The box and the rows then stay as they are.
    if (!n) {
        msgbox(kMeldungTeamanzahl, Knoepfe::Ok, kInfo);
        return;
    }
    if (*n > kMinTeams) teamanzahlFeld->setText(QString::number(*n - 1));
    // The count is read again because the box may just have changed. It is present for certain:
    // the text is either the valid one from above or one less, and not below the minimum. At the
    // minimum the count stays, but the rows still follow a number typed by hand.
    zeilenZeigen(*teamanzahl());
}

void NeueLigaFenster::teamanzahlErhoehen() {
    const std::optional<int> n = teamanzahl();
    if (!n) {
        msgbox(kMeldungTeamanzahl, Knoepfe::Ok, kInfo);
        return;
    }
    // At the maximum the count stays, so it cannot pass the number of rows. A typed 12 becomes 13
    // and thirteen rows are shown.
    if (*n < kMaxTeams) teamanzahlFeld->setText(QString::number(*n + 1));
    zeilenZeigen(*teamanzahl());
}

void NeueLigaFenster::ligaTeamsUebernehmen() {
    abgesichert([this] {
        // Read before any box is touched, so a league that cannot be read leaves the names and the
        // count as they were.
        const Liga liga = liga_lesen(importLigaAuswahl->text());
        const int n = liga.anzahlTeams();
        // Has to come before the loop below: a league with 22 teams would reach past the last row,
        // index 19.
        if (n < kMinTeams || n > kMaxTeams) {
            // The dialog has twenty team rows, and the wizard needs 4 to 20 teams.
            msgbox(QStringLiteral("Die Liga „%1“ hat %2 Mannschaften. Übernommen werden können nur die "
                                  "Mannschaften einer Liga mit 4 bis 20 Mannschaften.")
                       .arg(importLigaAuswahl->text())
                       .arg(n),
                   Knoepfe::Ok, kInfo);
            return;
        }
        // Overwrites the first n rows only. After a league of 18, rows 19 and 20 keep their old
        // text, hidden until the count is raised. The league name and the season are not taken
        // over.
        for (int i = 0; i < n; ++i) teamnamenFelder(i)->setText(liga.teams.at(i));
        zeilenZeigen(n);
        teamanzahlFeld->setText(QString::number(n));
    });
}

void NeueLigaFenster::schrittZurueck() {
    abgesichert([this] {
        int s = schrittLesen();
        // At step 1 the number stays 1, and the file and the mark are simply set again. Going back
        // opens no window, unlike schrittWeiter.
        if (s > 1) --s;
        schrittSchreiben(s);
        schrittMarkieren(s);
    });
}

void NeueLigaFenster::schrittWeiter() {
    // Team names are taken as typed: a club's name may hold "/" ("SG A/B"); its files keep
    // it as "∕".
    // The league name: the program's own message for a blank, which also resets the
    // box; a clear message for the other names that cannot become a league's file name.
    const QString meldung = liganame_pruefen(liganameFeld->text());
    // An empty message means the name is accepted. Name and count are checked at each click, not
    // only at step 1, because the boxes can be changed between the steps.
    if (!meldung.isEmpty()) {
        msgbox(meldung, Knoepfe::Ok, kInfoKlein);
        if (meldung == kMeldungLiganameZeichen) liganameFeld->setText(kPlatzhalterLiganame);
        return;
    }
    // Both checks come before the step file is touched, so a refused entry leaves the step where
    // it was.
    if (!teamanzahl()) {
        msgbox(kMeldungTeamanzahl, Knoepfe::Ok, kInfo);
        return;
    }

    int s = 1;
    if (!abgesichert([&s] {
            s = schrittLesen();
            // The last step is kept: a click at step 4 stores 4 again and opens the save window
            // once more.
            if (s < kSchritte) ++s;
            schrittSchreiben(s);
        })) {
        // If the step could not be stored, neither the mark nor a window moves on, so the display
        // does not run ahead of the file.
        return;
    }
    schrittMarkieren(s);
    // The window of each step from the second on.
    switch (s) {
    case 2: oeffnen<SpieltageEingebenFenster>(); break;
    case 3: oeffnen<EingabenPruefenFenster>(); break;
    case 4: oeffnen<LigaSpeichernFenster>(); break;
    // Not reached as things stand: the step read is at least 1 and is raised before it gets here,
    // so s is 2, 3 or 4.
    default: break;
    }
}

// Leaves the step file alone; Load is what sets it back to 1.
void NeueLigaFenster::schliessen() { Hide(); }

// --- Registration ----------------------------------------------------------------------------

void liga_assistent_registrieren() {
    Forms::registerForm<NeueLigaFenster>();
    Forms::registerForm<SpieltageEingebenFenster>();
    Forms::registerForm<EingabenPruefenFenster>();
    Forms::registerForm<LigaSpeichernFenster>();
    // The window is opened when the menu event comes, not here. Its type and those of the later
    // steps are registered above, before anything can ask for them.
    hauptfenster_ereignis_setzen(Hauptereignis::NeueLiga, [] { oeffnen<NeueLigaFenster>(); });
}

}  // namespace pwk
