// LigaSpeichernFenster, the wizard's last step: saves the league entered and makes it the current league.

#include "league/league_wizard.h"
#include "platform/fehlergrenze.h"

#include "league/league_common.h"
#include "league/league_wizard_intern.h"
#include "league/matchday_panel.h"
#include "mainwindow/main_window.h"
#include "platform/msgbox.h"

namespace pwk {

using namespace assistent;

LigaSpeichernFenster::LigaSpeichernFenster() : Form(kName) {
    setWindowTitle(QStringLiteral("Liga - Speichern"));
    setFont(standardSchrift());
    Label1 = new Label(this, QStringLiteral("Label1"));
    Command1 = knopf(this, QStringLiteral("Command1"), QStringLiteral("Speichern"));
    Command2 = knopf(this, QStringLiteral("Command2"), QStringLiteral("Formular schließen"));
    verbinden(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    verbinden(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
}

void LigaSpeichernFenster::Load() {
    verbergen<SpieltageEingebenFenster, EingabenPruefenFenster>();
    const QSizeF groesse = fenster_mittig_setzen(this, 0.3, 0.25);
    const double W = groesse.width();
    const double H = groesse.height();
    setzeLageTwips(Label1, 0.1 * W, 0.15 * H, 0.8 * W, 0.3 * H);
    setzeLageTwips(Command1, 0.1 * W, 0.55 * H, 0.3 * W, 0.15 * H);
    setzeLageTwips(Command2, 0.6 * W, 0.55 * H, 0.3 * W, 0.15 * H);
    Label1->setText(kFrageLigaSpeichern);
}

void LigaSpeichernFenster::Command1_Click() {
    abgesichert([] {
        // What the match-day entry window shows and has not stored yet belongs to the league.
        if (Forms::isLoaded<SpieltageEingebenFenster>() && !Forms::of<SpieltageEingebenFenster>().temp_spieltag_speichern()) return;

        // The dialog closed with its close box has lost its entries; reading it would load
        // it afresh and save its placeholders as a league.
        if (!Forms::isLoaded<NeueLigaFenster>()) {
            msgbox(kMeldungDialogGeschlossen, Knoepfe::Ok, kInfo);
            return;
        }
        NeueLigaFenster& d = Forms::of<NeueLigaFenster>();
        NeueLiga neu;
        neu.name = d.Text1->text();
        neu.saison = d.Combo1->text();
        neu.teamanzahl = d.Text2->text();
        for (TextBox* t : d.Text3) neu.teams.append(t->text());
        const LigaSpeicherung ergebnis = neue_liga_speichern(neu);
        if (!ergebnis.gespeichert) {
            msgbox(ergebnis.meldung, Knoepfe::Ok, kInfo);
            return;
        }
        msgbox(kMeldungLigaGespeichert, Knoepfe::Ok);

        verbergenWennGeladen<NeueLigaFenster, SpieltageEingebenFenster, EingabenPruefenFenster, LigaSpeichernFenster>();

        // The main window's quick lists: the new teams, the last one selected (its click
        // runs once, as a user's pick would), and no recorded match.
        if (!Forms::isLoaded<HauptFenster>()) return;
        HauptFenster& haupt = hauptfenster();
        for (int i = haupt.mannschaftsListe->listCount() - 1; i >= 0; --i) haupt.mannschaftsListe->removeItem(i);
        const int teams = teamanzahl_aus_text(neu.teamanzahl).value_or(0);
        for (int i = 0; i < teams; ++i) haupt.mannschaftsListe->addItem(neu.teams.at(i));
        haupt.mannschaftsListe->setListIndex(haupt.mannschaftsListe->listCount() - 1);
        for (int i = haupt.spieleListe->listCount() - 1; i >= 0; --i) haupt.spieleListe->removeItem(i);

        // Back in the main window, the match-day panel shows the new league from its first
        // match day without results.
        angezeigter_spieltag_setzen(std::nullopt);
        spieltag_zeichnen(0);
    });
}

void LigaSpeichernFenster::Command2_Click() { Hide(); }

}  // namespace pwk
