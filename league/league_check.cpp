// EingabenPruefenFenster, the wizard's input check: lists every pairing of the scratch match days that
// occurs more than once in the season.
#include "league/league_wizard.h"

#include "league/league_common.h"
#include "league/league_wizard_intern.h"
#include "platform/akzentraum.h"
#include "platform/fehlergrenze.h"
#include "platform/msgbox.h"

#include <vector>

namespace pwk {

using namespace assistent;

// Creates the controls without a place; Load gives them position and size. Everything shown in the
// check has pruefungRahmen as its parent, so it is placed relative to that frame and moves with
// it, while the two buttons belong to the window itself.
EingabenPruefenFenster::EingabenPruefenFenster() : Form(kName) {
    setWindowTitle(QStringLiteral("Eingaben prüfen"));
    setFont(standardSchrift());

    pruefungKnopf = knopf(this, QStringLiteral("pruefungKnopf"), QStringLiteral("Prüfung"));
    schliessenKnopf = knopf(this, QStringLiteral("schliessenKnopf"), QStringLiteral("Formular schließen"));
    pruefungRahmen = benannt(new Frame(this), QStringLiteral("pruefungRahmen"));
    pruefungFortschritt = new ProgressBar(pruefungRahmen, QStringLiteral("pruefungFortschritt"));
    teamanzahlBeschriftung = new Label(pruefungRahmen, QStringLiteral("teamanzahlBeschriftung"));
    teamanzahlFeld = new TextBox(pruefungRahmen, QStringLiteral("teamanzahlFeld"));
    spieltageBeschriftung = new Label(pruefungRahmen, QStringLiteral("spieltageBeschriftung"));
    spieltageFeld = new TextBox(pruefungRahmen, QStringLiteral("spieltageFeld"));
    doppeltePaarungenBeschriftung = new Label(pruefungRahmen, QStringLiteral("doppeltePaarungenBeschriftung"));
    doppeltePaarungenListe = new ListBox(pruefungRahmen, QStringLiteral("doppeltePaarungenListe"));
    fehlendeEingabenBeschriftung = new Label(pruefungRahmen, QStringLiteral("fehlendeEingabenBeschriftung"));
    fehlendeEingabenListe = new ListBox(pruefungRahmen, QStringLiteral("fehlendeEingabenListe"));
    statusBeschriftung = new Label(pruefungRahmen, QStringLiteral("statusBeschriftung"));
    statusFeld = new TextBox(pruefungRahmen, QStringLiteral("statusFeld"));

    verbinden(pruefungKnopf, &QPushButton::clicked, this, [this] { pruefen(); });
    verbinden(schliessenKnopf, &QPushButton::clicked, this, [this] { schliessen(); });
}

void EingabenPruefenFenster::Load() {
    verbergen<SpieltageEingebenFenster, LigaSpeichernFenster>();

    const QSizeF groesse = fenster_mittig_setzen(this, 0.3, 0.5);
    const double W = groesse.width();
    const double H = groesse.height();
    // The buttons start at 0.8 H, clear of the frame, which ends at 0.01 + 0.75 = 0.76 H.
    setzeLageTwips(schliessenKnopf, 0.5 * W, 0.8 * H, 0.35 * W, 0.08 * H);
    setzeLageTwips(pruefungKnopf, 0.05 * W, 0.8 * H, 0.35 * W, 0.08 * H);
    setzeLageTwips(pruefungRahmen, 0.01 * W, 0.01 * H, 0.95 * W, 0.75 * H);
    // Read back only after the frame has been placed, since w and h scale everything inside it.
    // With the frame 0.95 W wide, a field at 0.5 w starts 0.475 W from the frame's left edge.
    const QRectF rahmen = lageTwips(pruefungRahmen);
    const double w = rahmen.width();
    const double h = rahmen.height();

    setzeLageTwips(teamanzahlBeschriftung, 0.05 * w, 0.1 * h, 0.4 * w, 0.05 * h);
    teamanzahlBeschriftung->setText(QStringLiteral("Anzahl Mannschaften"));
    setzeLageTwips(teamanzahlFeld, 0.5 * w, 0.1 * h, 0.2 * w, 0.05 * h);
    setzeLageTwips(spieltageBeschriftung, 0.05 * w, 0.18 * h, 0.4 * w, 0.05 * h);
    spieltageBeschriftung->setText(QStringLiteral("Anzahl Spieltage"));
    setzeLageTwips(spieltageFeld, 0.5 * w, 0.18 * h, 0.2 * w, 0.05 * h);
    setzeLageTwips(doppeltePaarungenBeschriftung, 0.05 * w, 0.25 * h, 0.3 * w, 0.05 * h);
    doppeltePaarungenBeschriftung->setText(QStringLiteral("Doppelte Paarungen"));
    setzeLageTwips(doppeltePaarungenListe, 0.05 * w, 0.29 * h, 0.8 * w, 0.2 * h);
    fehlendeEingabenBeschriftung->setText(QStringLiteral("fehlende Eingaben"));
    // At its full height the caption would end at 0.55 + 0.05 = 0.60 h, past the list's top at
    // 0.59 h, so that top is passed as well.
    beschriftung_ueber_setzen(fehlendeEingabenBeschriftung, 0.05 * w, 0.55 * h, 0.3 * w, 0.05 * h, 0.59 * h);
    setzeLageTwips(fehlendeEingabenListe, 0.05 * w, 0.59 * h, 0.8 * w, 0.2 * h);
    // The caption ends where its box begins.
    setzeLageTwips(statusBeschriftung, 0.05 * w, 0.85 * h, 0.25 * w, 0.05 * h);
    statusBeschriftung->setText(QStringLiteral("Status"));
    setzeLageTwips(statusFeld, 0.3 * w, 0.85 * h, 0.2 * w, 0.05 * h);

    // The team count as the dialog holds it, and its number of match days; a count that
    // is not 4 to 20 has none, and the check then asks for one.
    const QString teams = Forms::of<NeueLigaFenster>().teamanzahlFeld->text();
    teamanzahlFeld->setText(teams);
    const std::optional<int> n = teamanzahl_aus_text(teams);
    // An empty text here is what makes pruefen refuse to start: it takes the number of days from
    // this field, not from the team count.
    spieltageFeld->setText(n ? QString::number(spieltage_anzahl(*n)) : QString());
    statusFeld->setText(QStringLiteral("[Status]"));

    setzeLageTwips(pruefungFortschritt, 0.05 * w, 0.05 * h, 0.8 * w, 0.05 * h);
}

void EingabenPruefenFenster::Activate() {
    // Removes from the end, so no index still to come shifts: three entries go as 2, 1, 0. As
    // pruefen only appends, this is what clears an earlier run's lines when the window comes to
    // the front.
    for (int i = doppeltePaarungenListe->listCount() - 1; i >= 0; --i) doppeltePaarungenListe->removeItem(i);
    for (int i = fehlendeEingabenListe->listCount() - 1; i >= 0; --i) fehlendeEingabenListe->removeItem(i);
}

void EingabenPruefenFenster::pruefen() {
    // The number of match days to read: there are scratch files for days 1 to 38 only.
    bool zahl = false;
    // An empty or non-numeric text leaves zahl false, and so ends in the same message as 0 or a
    // number above kTempSpieltage.
    const int tage = spieltageFeld->text().trimmed().toInt(&zahl);
    if (!zahl || tage < 1 || tage > kTempSpieltage) {
        msgbox(kMeldungSpieltageAnzahl, Knoepfe::Ok, kInfo);
        return;
    }
    abgesichert([this, tage] {
        // Each scratch file is read once; nothing changes them while the check runs.
        std::vector<Spieltag> spieltage;
        spieltage.reserve(static_cast<std::size_t>(tage));
        // Day i lands at index i - 1. All days are loaded before the first comparison, because
        // doppelte_paarungen gets the whole season for each day; should a read throw, no line has
        // been added to the list yet.
        for (int i = 1; i <= tage; ++i) spieltage.push_back(temp_spieltag_lesen(i));
        for (int i = 1; i <= tage; ++i) {
            pruefungFortschritt->setValue(pruefung_fortschritt(i, tage));
            for (const QString& zeile : doppelte_paarungen(spieltage, i)) doppeltePaarungenListe->addItem(zeile);
        }
    });
}

// The window is only hidden, so its fields keep their texts; the lists are emptied by the next
// Activate.
void EingabenPruefenFenster::schliessen() { Hide(); }

}  // namespace pwk
