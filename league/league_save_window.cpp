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
    frageBeschriftung = new Label(this, QStringLiteral("frageBeschriftung"));
    speichernKnopf = knopf(this, QStringLiteral("speichernKnopf"), QStringLiteral("Speichern"));
    schliessenKnopf = knopf(this, QStringLiteral("schliessenKnopf"), QStringLiteral("Formular schließen"));
    verbinden(speichernKnopf, &QPushButton::clicked, this, [this] { ligaSpeichern(); });
    verbinden(schliessenKnopf, &QPushButton::clicked, this, [this] { schliessen(); });
}

void LigaSpeichernFenster::Load() {
    verbergen<SpieltageEingebenFenster, EingabenPruefenFenster>();
    const QSizeF groesse = fenster_mittig_setzen(this, 0.3, 0.25);
    const double W = groesse.width();
    const double H = groesse.height();
    setzeLageTwips(frageBeschriftung, 0.1 * W, 0.15 * H, 0.8 * W, 0.3 * H);
    setzeLageTwips(speichernKnopf, 0.1 * W, 0.55 * H, 0.3 * W, 0.15 * H);
    setzeLageTwips(schliessenKnopf, 0.6 * W, 0.55 * H, 0.3 * W, 0.15 * H);
    frageBeschriftung->setText(kFrageLigaSpeichern);
}

void LigaSpeichernFenster::ligaSpeichern() {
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
        neu.name = d.liganameFeld->text();
        neu.saison = d.spielzeitAuswahl->text();
        neu.teamanzahl = d.teamanzahlFeld->text();
        for (TextBox* t : d.teamnamenFelder) neu.teams.append(t->text());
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

void LigaSpeichernFenster::schliessen() { Hide(); }

}  // namespace pwk
