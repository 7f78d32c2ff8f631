// SpieltageEingebenFenster, the wizard's match-day entry window: its layout and load, the match-day ruler,

#include "platform/fehlergrenze.h"
// the rows of one scratch match day with their weekday words, the date buttons, the
// navigation between match days and the two second-half buttons.
#include "league/league_wizard.h"

#include "core/dateien/numbers.h"
#include "core/dateien/record.h"
#include "league/league_common.h"
#include "league/league_wizard_intern.h"
#include "league/results_entry.h"
#include "league/results_logic.h"
#include "platform/msgbox.h"

#include <exception>

namespace pwk {

using namespace assistent;

namespace {

constexpr int kZeilen = kPaarungenProSpieltag;

NeueLigaFenster& dialog() { return Forms::of<NeueLigaFenster>(); }

}  // namespace

QColor SpieltageEingebenFenster::hintergrund(const TextBox* box) { return hintergrundVon(box); }

SpieltageEingebenFenster::SpieltageEingebenFenster() : Form(kName), Text1(0), Text2(0), Command2(0), Command3(0), Combo1(0), Combo2(0) {
    setWindowTitle(QStringLiteral("Spieltage eingeben"));
    setFont(standardSchrift());

    // Frames first: the other controls lie over them.
    Frame1 = benannt(new Frame(this), QStringLiteral("Frame1"));
    Frame2 = benannt(new Frame(this), QStringLiteral("Frame2"));
    Frame3 = benannt(new Frame(this), QStringLiteral("Frame3"));
    Picture1 = new PictureBox(this, QStringLiteral("Picture1"));
    Command6 = knopf(this, QStringLiteral("Command6"), QStringLiteral("-1W"));
    Command7 = knopf(this, QStringLiteral("Command7"), QStringLiteral("-1T"));
    Command8 = knopf(this, QStringLiteral("Command8"), QStringLiteral("+1T"));
    Command9 = knopf(this, QStringLiteral("Command9"), QStringLiteral("+1W"));
    Text3 = new TextBox(this, QStringLiteral("Text3"));
    Command1 = knopf(this, QStringLiteral("Command1"), QStringLiteral("für alle Spiele übernehmen"));
    Command4 = knopf(this, QStringLiteral("Command4"), QStringLiteral("vorheriger Spieltag"));
    Command5 = knopf(this, QStringLiteral("Command5"), QStringLiteral("nächster Spieltag"));
    Command10 = knopf(this, QStringLiteral("Command10"), QStringLiteral("Formular schließen"));
    Label1 = new Label(this, QStringLiteral("Label1"), QStringLiteral("Label1"));
    Text4 = new TextBox(this, QStringLiteral("Text4"));
    // The rows shown are stored under the day they were read from, so the number is shown
    // only; the navigation buttons change it.
    Text4->setLocked(true);
    Command11 = knopf(this, QStringLiteral("Command11"), QStringLiteral("Rückrunde Normal"));
    Command12 = knopf(this, QStringLiteral("Command12"), QStringLiteral("Rückrunde ZEZARU"));

    for (int r = 0; r < kZeilen; ++r) {
        Text1.add(new TextBox(this, QStringLiteral("Text1")));
        Text2.add(new TextBox(this, QStringLiteral("Text2")));
        Command2.add(knopf(this, QStringLiteral("Command2"), QStringLiteral("-")));
        Command3.add(knopf(this, QStringLiteral("Command3"), QStringLiteral("+")));
        auto* heim = new ComboBox(this, QStringLiteral("Combo1"), true);
        auto* gast = new ComboBox(this, QStringLiteral("Combo2"), true);
        heim->setText(kMannschaftEingeben);
        gast->setText(kMannschaftEingeben);
        Combo1.add(heim);
        Combo2.add(gast);
    }

    Command2.verbinde(&QPushButton::clicked, this, [this](int index) { Command2_Click(index); });
    Command3.verbinde(&QPushButton::clicked, this, [this](int index) { Command3_Click(index); });
    verbinden(Command6, &QPushButton::clicked, this, [this] { Command6_Click(); });
    verbinden(Command7, &QPushButton::clicked, this, [this] { Command7_Click(); });
    verbinden(Command8, &QPushButton::clicked, this, [this] { Command8_Click(); });
    verbinden(Command9, &QPushButton::clicked, this, [this] { Command9_Click(); });
    verbinden(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    verbinden(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    verbinden(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
    verbinden(Command10, &QPushButton::clicked, this, [this] { Command10_Click(); });
    verbinden(Command11, &QPushButton::clicked, this, [this] { Command11_Click(); });
    verbinden(Command12, &QPushButton::clicked, this, [this] { Command12_Click(); });
}

// --- Load ------------------------------------------------------------------------------------

void SpieltageEingebenFenster::Load() {
    try {
        laden();
    } catch (const std::exception&) {
        // Usually the scratch file of match day 1 is missing while the dialog asks to go on
        // with an earlier entry: the wizard starts the 38 scratch days afresh.
        msgbox(kMeldungKeineTempDatei, Knoepfe::Ok, kInfo);
        dialog().Check1->setValue(0);
        // Day 1 is shown from the new files, so that no text the rows held before (and no
        // date of another day) is stored as this league's fixtures at the next move.
        abgesichert([this] {
            temp_spieltage_anlegen();
            spieltag_ = 1;
            Text4->setText(QStringLiteral("1"));
            temp_spieltag_anzeigen();
        });
    }
}

void SpieltageEingebenFenster::laden() {
    verbergen<EingabenPruefenFenster, LigaSpeichernFenster>();

    const QSizeF groesse = fenster_mittig_setzen(this, 0.7, 0.85);
    const double W = groesse.width();
    const double H = groesse.height();
    setzeLageTwips(Frame1, 0.01 * W, 0.02 * H, 0.98 * W, 0.19 * H);
    setzeLageTwips(Frame2, 0.01 * W, 0.21 * H, 0.98 * W, 0.55 * H);
    setzeLageTwips(Frame3, 0.01 * W, 0.77 * H, 0.98 * W, 0.185 * H);

    NeueLigaFenster& d = dialog();
    const std::optional<int> anzahl = d.teamanzahl();
    // Without a count of 4 to 20 there are no team lists and no rows to show.
    if (!anzahl) msgbox(kMeldungTeamanzahl, Knoepfe::Ok, kInfo);
    const int teams = anzahl.value_or(0);
    for (int r = 0; r < kZeilen; ++r) {
        for (int i = 0; i < teams; ++i) {
            Combo1(r)->addItem(d.Text3(i)->text());
            Combo2(r)->addItem(d.Text3(i)->text());
        }
    }

    for (int r = 0; r < kZeilen; ++r) {
        const double oben = (0.2 + 0.05 * (r + 1)) * H;
        setzeLageTwips(Text1(r), 0.05 * W, oben, 0.15 * W, 0.03 * H);
        setzeLageTwips(Text2(r), 0.21 * W, oben, 0.15 * W, 0.03 * H);
        setzeLageTwips(Command2(r), 0.39 * W, oben, 0.05 * W, 0.03 * H);
        setzeLageTwips(Command3(r), 0.45 * W, oben, 0.05 * W, 0.03 * H);
        ohneHoeheSetzen(Combo1(r), 0.55 * W, oben, 0.2 * W);
        ohneHoeheSetzen(Combo2(r), 0.76 * W, oben, 0.2 * W);
    }
    // Rows 1 to N / 2; for an odd N the half row is dropped.
    for (int r = 0; r < kZeilen; ++r) {
        const bool sichtbar = r + 1 <= teams / 2;
        for (QWidget* w : std::initializer_list<QWidget*>{Text1(r), Text2(r), Command2(r), Command3(r), Combo1(r),
                                                          Combo2(r)}) {
            w->setVisible(sichtbar);
        }
    }

    setzeLageTwips(Text3, 0.05 * W, 0.85 * H, 0.15 * W, 0.03 * H);
    Text3->setText(heute().toString());
    setzeLageTwips(Command1, 0.21 * W, 0.84 * H, 0.25 * W, 0.05 * H);
    setzeLageTwips(Command4, 0.5 * W, 0.84 * H, 0.15 * W, 0.05 * H);
    setzeLageTwips(Command5, 0.66 * W, 0.84 * H, 0.15 * W, 0.05 * H);
    setzeLageTwips(Command11, 0.5 * W, 0.9 * H, 0.15 * W, 0.05 * H);
    setzeLageTwips(Command12, 0.66 * W, 0.9 * H, 0.15 * W, 0.05 * H);
    setzeLageTwips(Command10, 0.82 * W, 0.84 * H, 0.15 * W, 0.05 * H);
    setzeLageTwips(Command6, 0.05 * W, 0.8 * H, 0.1 * W, 0.03 * H);
    setzeLageTwips(Command7, 0.15 * W, 0.8 * H, 0.1 * W, 0.03 * H);
    setzeLageTwips(Command8, 0.25 * W, 0.8 * H, 0.1 * W, 0.03 * H);
    setzeLageTwips(Command9, 0.35 * W, 0.8 * H, 0.1 * W, 0.03 * H);
    setzeLageTwips(Label1, 0.05 * W, 0.9 * H, 0.15 * W, 0.03 * H);
    Label1->setText(QStringLiteral("Spieltag"));
    setzeLageTwips(Text4, 0.21 * W, 0.9 * H, 0.25 * W, 0.03 * H);
    spieltag_ = 1;
    Text4->setText(QStringLiteral("1"));

    for (int r = 0; r < kZeilen; ++r) Text2(r)->setText(heute().toString());
    wochentage_anzeigen();

    Picture1->setzeLage(0.05 * W, 0.05 * H, 0.7 * W, 0.15 * H);
    spieltagsleiste_zeichnen();

    if (d.Check1->value() == 0) temp_spieltage_anlegen();
    temp_spieltag_anzeigen();
    d.Check1->setValue(1);
}

// --- The four shared operations ----------------------------------------------------------------

void SpieltageEingebenFenster::temp_spieltage_anlegen() { temp_spieltage_neu_anlegen(heute()); }

void SpieltageEingebenFenster::spieltagsleiste_zeichnen() {
    Picture1->clear();
    const double w = Picture1->breite();
    const double h = Picture1->hoehe();
    const std::optional<int> teams = dialog().teamanzahl();
    const int tage = teams ? spieltage_anzahl(*teams) : 0;
    if (tage < 2) return;
    const int haelfte = tage / 2;
    const double schritt = (w - 0.05 * w) / haelfte;
    for (int k = 1; k <= haelfte; ++k) {
        const double x1 = 0.02 * w + (k - 1) * schritt;
        const double x2 = 0.02 * w + k * schritt;
        const struct {
            int tag;
            double y1, y2;
        } kaesten[] = {{k, 0.3 * h, 0.5 * h}, {haelfte + k, 0.6 * h, 0.8 * h}};
        for (const auto& kasten : kaesten) {
            Picture1->filledBox(x1, kasten.y1, x2, kasten.y2, kGruen);
            // The box of the day shown: compared as text, as the box shows it.
            if (QString::number(kasten.tag) == Text4->text()) {
                Picture1->filledBox(x1, kasten.y1, x2, kasten.y2, QColor(0, 0, 255));
            }
            Picture1->box(x1, kasten.y1, x2, kasten.y2, QColor(0, 0, 0));
            Picture1->currentX = x1;
            Picture1->currentY = kasten.y1;
            Picture1->print(druckForm(kasten.tag));
        }
    }
}

void SpieltageEingebenFenster::temp_spieltag_anzeigen() { zeigen(temp_spieltag_lesen(spieltag_)); }

void SpieltageEingebenFenster::zeigen(const Spieltag& tag) {
    for (int r = 0; r < kZeilen; ++r) {
        const Paarung& p = tag[static_cast<std::size_t>(r)];
        Text2(r)->setText(datum_text(p.datum.toDateTime()));
        Combo1(r)->setText(p.heim);
        Combo2(r)->setText(p.gast);
    }
}

void SpieltageEingebenFenster::wochentage_anzeigen() {
    for (int r = 0; r < kZeilen; ++r) {
        const std::optional<DateTime> datum = datum_lesen(Text2(r)->text());
        if (!datum) {
            // A box without a date has no weekday.
            Text1(r)->setText(QString());
            hintergrundSetzen(Text1(r), kWeiss);
            continue;
        }
        const int wochentag = datum->date.weekday();
        Text1(r)->setText(wochentag_text(datum->date));
        hintergrundSetzen(Text1(r), wochentag > 1 && wochentag < 7 ? kRot : kWeiss);
    }
}

bool SpieltageEingebenFenster::temp_spieltag_speichern() {
    Spieltag tag;
    for (int r = 0; r < kZeilen; ++r) {
        const std::optional<DateTime> datum = datum_lesen(Text2(r)->text());
        if (!datum) {
            msgbox(kMeldungFalschesDatum, Knoepfe::Ok);
            for (int z = 0; z < kZeilen; ++z) Text2(z)->setText(heute().toString());
            return false;
        }
        Paarung& p = tag[static_cast<std::size_t>(r)];
        p.datum = Item::date(*datum);
        p.heim = Combo1(r)->text();
        p.gast = Combo2(r)->text();
    }
    return abgesichert([&] { temp_spieltag_schreiben(spieltag_, tag); });
}

// --- Date buttons ----------------------------------------------------------------------------

void SpieltageEingebenFenster::zeilenVerschieben(int index, int tage) {
    const std::optional<DateTime> datum = datum_verschieben(Text2(index)->text(), tage);
    if (!datum) {
        msgbox(kMeldungFalschesDatum, Knoepfe::Ok);
        return;
    }
    Text2(index)->setText(datum_text(*datum));
    wochentage_anzeigen();
}

void SpieltageEingebenFenster::Command2_Click(int index) { zeilenVerschieben(index, -1); }

void SpieltageEingebenFenster::Command3_Click(int index) { zeilenVerschieben(index, 1); }

void SpieltageEingebenFenster::datumFuerAlleVerschieben(int tage) {
    const std::optional<DateTime> datum = datum_verschieben(Text3->text(), tage);
    if (!datum) {
        msgbox(kMeldungFalschesDatum, Knoepfe::Ok);
        return;
    }
    Text3->setText(datum_text(*datum));
}

void SpieltageEingebenFenster::Command1_Click() {
    for (int r = 0; r < kZeilen; ++r) Text2(r)->setText(Text3->text());
    wochentage_anzeigen();
}

// --- Navigation ------------------------------------------------------------------------------

void SpieltageEingebenFenster::blaettern(int richtung) {
    if (!temp_spieltag_speichern()) return;
    abgesichert([&] {
        const std::optional<int> teams = dialog().teamanzahl();
        if (!teams) {
            msgbox(kMeldungTeamanzahl, Knoepfe::Ok, kInfo);
            return;
        }
        const int tage = spieltage_anzahl(*teams);
        int neu = spieltag_;
        if (richtung < 0 && spieltag_ > 1) neu = spieltag_ - 1;
        if (richtung > 0 && spieltag_ < tage) neu = spieltag_ + 1;
        // Read first: when the day cannot be read, number, ruler and rows stay together.
        const Spieltag tag = temp_spieltag_lesen(neu);
        spieltag_ = neu;
        Text4->setText(QString::number(neu));
        spieltagsleiste_zeichnen();
        zeigen(tag);
    });
}

void SpieltageEingebenFenster::Command10_Click() { Hide(); }

// --- Second half -----------------------------------------------------------------------------

void SpieltageEingebenFenster::rueckrundeErzeugen(Rueckrundenfolge folge) {
    abgesichert([folge] {
        const std::optional<int> teams = dialog().teamanzahl();
        if (!teams) {
            msgbox(kMeldungTeamanzahl, Knoepfe::Ok, kInfo);
            return;
        }
        // Read before asking, so that the question can say when entries would be replaced.
        const AssistentRueckrunde rueckrunde = assistent_rueckrunde_berechnen(*teams, folge, heute());
        const QString frage = rueckrunde.ueberschreibtEingaben ? kFrageRueckrundeEingaben : kFrageRueckrunde;
        if (msgbox(frage, Knoepfe::JaNein, kInfo) != Antwort::Ja) return;
        int geschrieben = 0;
        try {
            assistent_rueckrunde_schreiben(rueckrunde, geschrieben);
        } catch (const FileError& f) {
            QString text = f.meldung();
            if (geschrieben > 0) {
                text += QStringLiteral("\nDie Rückrunde wurde nur zum Teil geschrieben (%1 von %2 Spieltagen).")
                            .arg(geschrieben)
                            .arg(rueckrunde.tage.size());
            }
            msgbox(text, Knoepfe::Ok, kInfo);
            return;
        }
        msgbox(kMeldungDatenbestandGeaendert, Knoepfe::Ok, kInfo);
    });
}

}  // namespace pwk
