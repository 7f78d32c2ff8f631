// EingabenPruefenFenster, the wizard's input check: lists every pairing of the scratch match days that

#include "platform/fehlergrenze.h"
// occurs more than once in the season.
#include "league/league_wizard.h"

#include "league/league_common.h"
#include "league/league_wizard_intern.h"
#include "platform/msgbox.h"

#include <vector>

namespace pwk {

using namespace assistent;

EingabenPruefenFenster::EingabenPruefenFenster() : Form(kName) {
    setWindowTitle(QStringLiteral("Eingaben prüfen"));
    setFont(standardSchrift());

    Command2 = knopf(this, QStringLiteral("Command2"), QStringLiteral("Prüfung"));
    Command1 = knopf(this, QStringLiteral("Command1"), QStringLiteral("Formular schließen"));
    Frame1 = benannt(new Frame(this), QStringLiteral("Frame1"));
    ProgressBar1 = new ProgressBar(Frame1, QStringLiteral("ProgressBar1"));
    Label1 = new Label(Frame1, QStringLiteral("Label1"));
    Text1 = new TextBox(Frame1, QStringLiteral("Text1"));
    Label2 = new Label(Frame1, QStringLiteral("Label2"));
    Text2 = new TextBox(Frame1, QStringLiteral("Text2"));
    Label3 = new Label(Frame1, QStringLiteral("Label3"));
    List1 = new ListBox(Frame1, QStringLiteral("List1"));
    Label4 = new Label(Frame1, QStringLiteral("Label4"));
    List2 = new ListBox(Frame1, QStringLiteral("List2"));
    Label5 = new Label(Frame1, QStringLiteral("Label5"));
    Text3 = new TextBox(Frame1, QStringLiteral("Text3"));

    verbinden(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    verbinden(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
}

void EingabenPruefenFenster::Load() {
    verbergen<SpieltageEingebenFenster, LigaSpeichernFenster>();

    const QSizeF groesse = fenster_mittig_setzen(this, 0.3, 0.5);
    const double W = groesse.width();
    const double H = groesse.height();
    setzeLageTwips(Command1, 0.5 * W, 0.8 * H, 0.35 * W, 0.08 * H);
    setzeLageTwips(Command2, 0.05 * W, 0.8 * H, 0.35 * W, 0.08 * H);
    setzeLageTwips(Frame1, 0.01 * W, 0.01 * H, 0.95 * W, 0.75 * H);
    const QRectF rahmen = lageTwips(Frame1);
    const double w = rahmen.width();
    const double h = rahmen.height();

    setzeLageTwips(Label1, 0.05 * w, 0.1 * h, 0.4 * w, 0.05 * h);
    Label1->setText(QStringLiteral("Anzahl Mannschaften"));
    setzeLageTwips(Text1, 0.5 * w, 0.1 * h, 0.2 * w, 0.05 * h);
    setzeLageTwips(Label2, 0.05 * w, 0.18 * h, 0.4 * w, 0.05 * h);
    Label2->setText(QStringLiteral("Anzahl Spieltage"));
    setzeLageTwips(Text2, 0.5 * w, 0.18 * h, 0.2 * w, 0.05 * h);
    setzeLageTwips(Label3, 0.05 * w, 0.25 * h, 0.3 * w, 0.05 * h);
    Label3->setText(QStringLiteral("Doppelte Paarungen"));
    setzeLageTwips(List1, 0.05 * w, 0.29 * h, 0.8 * w, 0.2 * h);
    setzeLageTwips(Label4, 0.05 * w, 0.55 * h, 0.3 * w, 0.05 * h);
    Label4->setText(QStringLiteral("fehlende Eingaben"));
    setzeLageTwips(List2, 0.05 * w, 0.59 * h, 0.8 * w, 0.2 * h);
    setzeLageTwips(Label5, 0.05 * w, 0.85 * h, 0.3 * w, 0.05 * h);
    Label5->setText(QStringLiteral("Status"));
    setzeLageTwips(Text3, 0.3 * w, 0.85 * h, 0.2 * w, 0.05 * h);

    // The team count as the dialog holds it, and its number of match days; a count that
    // is not 4 to 20 has none, and the check then asks for one.
    const QString teams = Forms::of<NeueLigaFenster>().Text2->text();
    Text1->setText(teams);
    const std::optional<int> n = teamanzahl_aus_text(teams);
    Text2->setText(n ? QString::number(spieltage_anzahl(*n)) : QString());
    Text3->setText(QStringLiteral("[Status]"));

    setzeLageTwips(ProgressBar1, 0.05 * w, 0.05 * h, 0.8 * w, 0.05 * h);
}

void EingabenPruefenFenster::Activate() {
    for (int i = List1->listCount() - 1; i >= 0; --i) List1->removeItem(i);
    for (int i = List2->listCount() - 1; i >= 0; --i) List2->removeItem(i);
}

void EingabenPruefenFenster::Command2_Click() {
    // The number of match days to read: there are scratch files for days 1 to 38 only.
    bool zahl = false;
    const int tage = Text2->text().trimmed().toInt(&zahl);
    if (!zahl || tage < 1 || tage > kTempSpieltage) {
        msgbox(kMeldungSpieltageAnzahl, Knoepfe::Ok, kInfo);
        return;
    }
    abgesichert([this, tage] {
        // Each scratch file is read once; nothing changes them while the check runs.
        std::vector<Spieltag> spieltage;
        spieltage.reserve(static_cast<std::size_t>(tage));
        for (int i = 1; i <= tage; ++i) spieltage.push_back(temp_spieltag_lesen(i));
        for (int i = 1; i <= tage; ++i) {
            ProgressBar1->setValue(pruefung_fortschritt(i, tage));
            for (const QString& zeile : doppelte_paarungen(spieltage, i)) List1->addItem(zeile);
        }
    });
}

void EingabenPruefenFenster::Command1_Click() { Hide(); }

}  // namespace pwk
