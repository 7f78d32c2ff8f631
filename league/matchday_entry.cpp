// SpieltageEingebenFenster, the wizard's match-day entry window: its layout and load, the match-day ruler,
// the rows of one scratch match day with their weekday words, the date buttons, the
// navigation between match days and the two second-half buttons.
#include "league/league_wizard.h"

#include "core/dateien/numbers.h"
#include "core/dateien/record.h"
#include "league/league_common.h"
#include "league/league_wizard_intern.h"
#include "league/results_entry.h"
#include "league/results_logic.h"
#include "platform/fehlergrenze.h"
#include "platform/msgbox.h"

#include <exception>

namespace pwk {

using namespace assistent;

namespace {

// Row index r runs from 0 to kZeilen - 1 and is the same for the six control arrays and for the
// records of a Spieltag, so boxes and file rows match by position.
constexpr int kZeilen = kPaarungenProSpieltag;

// Asked for anew at each use, so the team count and team names come from the dialog's boxes as
// they stand at that moment; this window keeps no copy of the count.
NeueLigaFenster& dialog() { return Forms::of<NeueLigaFenster>(); }

}  // namespace

QColor SpieltageEingebenFenster::hintergrund(const TextBox* box) { return hintergrundVon(box); }

// Builds the controls and connects them; sizes and places follow in laden, because they depend on
// the window size set there. The control arrays are filled in row order from 0, so the index that
// a row button hands to its handler is also the index of its date box.
SpieltageEingebenFenster::SpieltageEingebenFenster()
    : Form(kName),
      wochentagFelder(0),
      datumFelder(0),
      tagZurueckKnoepfe(0),
      tagVorKnoepfe(0),
      heimAuswahlen(0),
      gastAuswahlen(0) {
    setWindowTitle(QStringLiteral("Spieltage eingeben"));
    setFont(standardSchrift());

    // Frames first: the other controls lie over them.
    leistenRahmen = benannt(new Frame(this), QStringLiteral("leistenRahmen"));
    zeilenRahmen = benannt(new Frame(this), QStringLiteral("zeilenRahmen"));
    knopfRahmen = benannt(new Frame(this), QStringLiteral("knopfRahmen"));
    spieltagsleiste = new PictureBox(this, QStringLiteral("spieltagsleiste"));
    alleWocheZurueckKnopf = knopf(this, QStringLiteral("alleWocheZurueckKnopf"), QStringLiteral("-1W"));
    alleTagZurueckKnopf = knopf(this, QStringLiteral("alleTagZurueckKnopf"), QStringLiteral("-1T"));
    alleTagVorKnopf = knopf(this, QStringLiteral("alleTagVorKnopf"), QStringLiteral("+1T"));
    alleWocheVorKnopf = knopf(this, QStringLiteral("alleWocheVorKnopf"), QStringLiteral("+1W"));
    datumFuerAlleFeld = new TextBox(this, QStringLiteral("datumFuerAlleFeld"));
    fuerAlleUebernehmenKnopf =
        knopf(this, QStringLiteral("fuerAlleUebernehmenKnopf"), QStringLiteral("für alle Spiele übernehmen"));
    vorherigerSpieltagKnopf =
        knopf(this, QStringLiteral("vorherigerSpieltagKnopf"), QStringLiteral("vorheriger Spieltag"));
    naechsterSpieltagKnopf = knopf(this, QStringLiteral("naechsterSpieltagKnopf"), QStringLiteral("nächster Spieltag"));
    schliessenKnopf = knopf(this, QStringLiteral("schliessenKnopf"), QStringLiteral("Formular schließen"));
    spieltagBeschriftung = new Label(this, QStringLiteral("spieltagBeschriftung"));
    spieltagNummerFeld = new TextBox(this, QStringLiteral("spieltagNummerFeld"));
    // The rows shown are stored under the day they were read from, so the number is shown
    // only; the navigation buttons change it.
    spieltagNummerFeld->setLocked(true);
    rueckrundeNormalKnopf = knopf(this, QStringLiteral("rueckrundeNormalKnopf"), QStringLiteral("Rückrunde Normal"));
    rueckrundeZezaruKnopf = knopf(this, QStringLiteral("rueckrundeZezaruKnopf"), QStringLiteral("Rückrunde ZEZARU"));

    // All ten rows are created whatever the league's team count. laden shows or hides them later,
    // and hidden rows still take part in reading and storing, since a scratch file has ten
    // records.
    for (int r = 0; r < kZeilen; ++r) {
        wochentagFelder.add(new TextBox(this, QStringLiteral("wochentagFelder")));
        datumFelder.add(new TextBox(this, QStringLiteral("datumFelder")));
        tagZurueckKnoepfe.add(knopf(this, QStringLiteral("tagZurueckKnoepfe"), QStringLiteral("-")));
        tagVorKnoepfe.add(knopf(this, QStringLiteral("tagVorKnoepfe"), QStringLiteral("+")));
        auto* heim = new ComboBox(this, QStringLiteral("heimAuswahlen"), true);
        auto* gast = new ComboBox(this, QStringLiteral("gastAuswahlen"), true);
        // The boxes start with the placeholder; zeigen replaces it with the teams of the scratch
        // day.
        heim->setText(kMannschaftEingeben);
        gast->setText(kMannschaftEingeben);
        heimAuswahlen.add(heim);
        gastAuswahlen.add(gast);
    }

    // One connection serves the whole array: the handler gets the row index of the button clicked.
    tagZurueckKnoepfe.verbinde(&QPushButton::clicked, this, [this](int index) { zeileTagZurueck(index); });
    tagVorKnoepfe.verbinde(&QPushButton::clicked, this, [this](int index) { zeileTagVor(index); });
    verbinden(alleWocheZurueckKnopf, &QPushButton::clicked, this, [this] { alleWocheZurueck(); });
    verbinden(alleTagZurueckKnopf, &QPushButton::clicked, this, [this] { alleTagZurueck(); });
    verbinden(alleTagVorKnopf, &QPushButton::clicked, this, [this] { alleTagVor(); });
    verbinden(alleWocheVorKnopf, &QPushButton::clicked, this, [this] { alleWocheVor(); });
    verbinden(fuerAlleUebernehmenKnopf, &QPushButton::clicked, this, [this] { datumFuerAlleUebernehmen(); });
    verbinden(vorherigerSpieltagKnopf, &QPushButton::clicked, this, [this] { spieltagZurueck(); });
    verbinden(naechsterSpieltagKnopf, &QPushButton::clicked, this, [this] { spieltagVor(); });
    verbinden(schliessenKnopf, &QPushButton::clicked, this, [this] { schliessen(); });
    verbinden(rueckrundeNormalKnopf, &QPushButton::clicked, this, [this] { rueckrundeNormalErzeugen(); });
    verbinden(rueckrundeZezaruKnopf, &QPushButton::clicked, this, [this] { rueckrundeZezaruErzeugen(); });
}

// --- Load ------------------------------------------------------------------------------------

void SpieltageEingebenFenster::Load() {
    try {
        laden();
    } catch (const std::exception&) {
        // Usually the scratch file of match day 1 is missing while the dialog asks to go on
        // with an earlier entry: the wizard starts the 38 scratch days afresh.
        msgbox(kMeldungKeineTempDatei, Knoepfe::Ok, kInfo);
        dialog().weiterBearbeitenHaken->setValue(0);
        // Day 1 is shown from the new files, so that no text the rows held before (and no
        // date of another day) is stored as this league's fixtures at the next move.
        abgesichert([this] {
            temp_spieltage_anlegen();
            spieltag_ = 1;
            spieltagNummerFeld->setText(QStringLiteral("1"));
            temp_spieltag_anzeigen();
        });
    }
}

// Lays out the window from the dialog's data and shows day 1. The order matters towards the end:
// the day number is set before the ruler is drawn, and new scratch files are made before day 1 is
// read.
void SpieltageEingebenFenster::laden() {
    verbergen<EingabenPruefenFenster, LigaSpeichernFenster>();

    // Every place below is a fraction of this width and height, so a change of the two factors
    // scales the whole layout.
    const QSizeF groesse = fenster_mittig_setzen(this, 0.7, 0.85);
    const double W = groesse.width();
    const double H = groesse.height();
    setzeLageTwips(leistenRahmen, 0.01 * W, 0.02 * H, 0.98 * W, 0.19 * H);
    setzeLageTwips(zeilenRahmen, 0.01 * W, 0.21 * H, 0.98 * W, 0.55 * H);
    setzeLageTwips(knopfRahmen, 0.01 * W, 0.77 * H, 0.98 * W, 0.185 * H);

    NeueLigaFenster& d = dialog();
    const std::optional<int> anzahl = d.teamanzahl();
    // Without a count of 4 to 20 there are no team lists and no rows to show.
    if (!anzahl) msgbox(kMeldungTeamanzahl, Knoepfe::Ok, kInfo);
    // Without a valid count the load goes on with 0 teams: no names are added, every row is hidden
    // and the ruler stays empty.
    const int teams = anzahl.value_or(0);
    for (int r = 0; r < kZeilen; ++r) {
        for (int i = 0; i < teams; ++i) {
            heimAuswahlen(r)->addItem(d.teamnamenFelder(i)->text());
            gastAuswahlen(r)->addItem(d.teamnamenFelder(i)->text());
        }
    }

    for (int r = 0; r < kZeilen; ++r) {
        // Row 0 lies at 0.25 H and row 9 at 0.70 H, ending at 0.73 H; all ten fit into
        // zeilenRahmen, which reaches from 0.21 H to 0.76 H.
        const double oben = (0.2 + 0.05 * (r + 1)) * H;
        setzeLageTwips(wochentagFelder(r), 0.05 * W, oben, 0.15 * W, 0.03 * H);
        setzeLageTwips(datumFelder(r), 0.21 * W, oben, 0.15 * W, 0.03 * H);
        setzeLageTwips(tagZurueckKnoepfe(r), 0.39 * W, oben, 0.05 * W, 0.03 * H);
        setzeLageTwips(tagVorKnoepfe(r), 0.45 * W, oben, 0.05 * W, 0.03 * H);
        ohneHoeheSetzen(heimAuswahlen(r), 0.55 * W, oben, 0.2 * W);
        ohneHoeheSetzen(gastAuswahlen(r), 0.76 * W, oben, 0.2 * W);
    }
    // Rows 1 to N / 2; for an odd N the half row is dropped.
    for (int r = 0; r < kZeilen; ++r) {
        // 18 teams show the rows r = 0 to 8, 5 teams only r = 0 and 1, and the highest count of 20
        // uses all ten. The flag is set for each row in both directions, so a row hidden for a
        // small league comes back for a larger one.
        const bool sichtbar = r + 1 <= teams / 2;
        // The element type is spelled out because the list mixes pointers to different control
        // classes, from which the compiler could not deduce a common one.
        for (QWidget* w : std::initializer_list<QWidget*>{wochentagFelder(r), datumFelder(r), tagZurueckKnoepfe(r),
                                                          tagVorKnoepfe(r), heimAuswahlen(r), gastAuswahlen(r)}) {
            w->setVisible(sichtbar);
        }
    }

    setzeLageTwips(datumFuerAlleFeld, 0.05 * W, 0.85 * H, 0.15 * W, 0.03 * H);
    datumFuerAlleFeld->setText(heute().toString());
    setzeLageTwips(fuerAlleUebernehmenKnopf, 0.21 * W, 0.84 * H, 0.25 * W, 0.05 * H);
    setzeLageTwips(vorherigerSpieltagKnopf, 0.5 * W, 0.84 * H, 0.15 * W, 0.05 * H);
    setzeLageTwips(naechsterSpieltagKnopf, 0.66 * W, 0.84 * H, 0.15 * W, 0.05 * H);
    setzeLageTwips(rueckrundeNormalKnopf, 0.5 * W, 0.9 * H, 0.15 * W, 0.05 * H);
    setzeLageTwips(rueckrundeZezaruKnopf, 0.66 * W, 0.9 * H, 0.15 * W, 0.05 * H);
    setzeLageTwips(schliessenKnopf, 0.82 * W, 0.84 * H, 0.15 * W, 0.05 * H);
    setzeLageTwips(alleWocheZurueckKnopf, 0.05 * W, 0.8 * H, 0.1 * W, 0.03 * H);
    setzeLageTwips(alleTagZurueckKnopf, 0.15 * W, 0.8 * H, 0.1 * W, 0.03 * H);
    setzeLageTwips(alleTagVorKnopf, 0.25 * W, 0.8 * H, 0.1 * W, 0.03 * H);
    setzeLageTwips(alleWocheVorKnopf, 0.35 * W, 0.8 * H, 0.1 * W, 0.03 * H);
    setzeLageTwips(spieltagBeschriftung, 0.05 * W, 0.9 * H, 0.15 * W, 0.03 * H);
    spieltagBeschriftung->setText(QStringLiteral("Spieltag"));
    setzeLageTwips(spieltagNummerFeld, 0.21 * W, 0.9 * H, 0.25 * W, 0.03 * H);
    // The member and the number box must name the same day: the member decides which file is read
    // and written, the box decides which ruler field is marked.
    spieltag_ = 1;
    spieltagNummerFeld->setText(QStringLiteral("1"));

    for (int r = 0; r < kZeilen; ++r) datumFelder(r)->setText(heute().toString());
    wochentage_anzeigen();

    // Placed before drawing, as spieltagsleiste_zeichnen computes its boxes from the current width
    // and height.
    spieltagsleiste->setzeLage(0.05 * W, 0.05 * H, 0.7 * W, 0.15 * H);
    spieltagsleiste_zeichnen();

    // A value of 0 replaces all 38 scratch files; any other value keeps them, so that an earlier
    // entry can be continued.
    if (d.weiterBearbeitenHaken->value() == 0) temp_spieltage_anlegen();
    temp_spieltag_anzeigen();
    // Set only after day 1 has been read and shown. From then on a further run of laden finds the
    // value 1 and keeps the files instead of overwriting the fixtures entered.
    d.weiterBearbeitenHaken->setValue(1);
}

// --- The four shared operations ----------------------------------------------------------------

void SpieltageEingebenFenster::temp_spieltage_anlegen() { temp_spieltage_neu_anlegen(heute()); }

// Draws the days as two rows of boxes, the first half above the second. With 34 days haelfte is
// 17: the first column holds days 1 and 18, the last one 17 and 34. The marked day comes from
// spieltagNummerFeld, so callers set that box first.
void SpieltageEingebenFenster::spieltagsleiste_zeichnen() {
    spieltagsleiste->clear();
    const double w = spieltagsleiste->breite();
    const double h = spieltagsleiste->hoehe();
    const std::optional<int> teams = dialog().teamanzahl();
    const int tage = teams ? spieltage_anzahl(*teams) : 0;
    // The ruler is already cleared here and stays blank. Going on with fewer than two days would
    // make haelfte 0 and divide by it in the next step.
    if (tage < 2) return;
    const int haelfte = tage / 2;
    // The boxes share 95 % of the width and start at 2 %, so the last one ends at 97 %.
    const double schritt = (w - 0.05 * w) / haelfte;
    for (int k = 1; k <= haelfte; ++k) {
        const double x1 = 0.02 * w + (k - 1) * schritt;
        const double x2 = 0.02 * w + k * schritt;
        const struct {
            int tag;
            double y1, y2;
        } kaesten[] = {{k, 0.3 * h, 0.5 * h}, {haelfte + k, 0.6 * h, 0.8 * h}};
        for (const auto& kasten : kaesten) {
            spieltagsleiste->filledBox(x1, kasten.y1, x2, kasten.y2, kGruen);
            // The box of the day shown: compared as text, as the box shows it.
            if (QString::number(kasten.tag) == spieltagNummerFeld->text()) {
                spieltagsleiste->filledBox(x1, kasten.y1, x2, kasten.y2, QColor(0, 0, 255));
            }
            // The frame is drawn after the fills, which would otherwise cover it.
            spieltagsleiste->box(x1, kasten.y1, x2, kasten.y2, QColor(0, 0, 0));
            // Puts the print position at the box's upper left corner, where the day number is
            // written.
            spieltagsleiste->currentX = x1;
            spieltagsleiste->currentY = kasten.y1;
            spieltagsleiste->print(druckForm(kasten.tag));
        }
    }
}

// The file is read whole before zeigen changes the first box, so a FileError leaves the rows as
// they were and passes on to the caller.
void SpieltageEingebenFenster::temp_spieltag_anzeigen() { zeigen(temp_spieltag_lesen(spieltag_)); }

// Fills all ten rows, hidden ones too, so that a later save writes back what the file held for
// them.
void SpieltageEingebenFenster::zeigen(const Spieltag& tag) {
    for (int r = 0; r < kZeilen; ++r) {
        const Paarung& p = tag[static_cast<std::size_t>(r)];
        datumFelder(r)->setText(datum_text(p.datum.toDateTime()));
        heimAuswahlen(r)->setText(p.heim);
        gastAuswahlen(r)->setText(p.gast);
    }
}

void SpieltageEingebenFenster::wochentage_anzeigen() {
    for (int r = 0; r < kZeilen; ++r) {
        const std::optional<DateTime> datum = datum_lesen(datumFelder(r)->text());
        if (!datum) {
            // A box without a date has no weekday.
            wochentagFelder(r)->setText(QString());
            // The colour is reset as well, or the red of an earlier date would remain on the empty
            // box.
            hintergrundSetzen(wochentagFelder(r), kWeiss);
            continue;
        }
        const int wochentag = datum->date.weekday();
        wochentagFelder(r)->setText(wochentag_text(datum->date));
        // Weekday numbers 2 to 6 turn the box red; 1 and 7 leave it white. The limits depend on
        // how Date::weekday counts.
        hintergrundSetzen(wochentagFelder(r), wochentag > 1 && wochentag < 7 ? kRot : kWeiss);
    }
}

// Collects all ten rows first and writes only when every date could be read, so a bad date never
// leaves a half-changed file. The result tells blaettern whether it may leave the day.
bool SpieltageEingebenFenster::temp_spieltag_speichern() {
    Spieltag tag;
    for (int r = 0; r < kZeilen; ++r) {
        const std::optional<DateTime> datum = datum_lesen(datumFelder(r)->text());
        if (!datum) {
            msgbox(kMeldungFalschesDatum, Knoepfe::Ok);
            // One unreadable date sets all ten date boxes to today, including those that were
            // valid; the team boxes keep their text.
            for (int z = 0; z < kZeilen; ++z) datumFelder(z)->setText(heute().toString());
            return false;
        }
        Paarung& p = tag[static_cast<std::size_t>(r)];
        p.datum = Item::date(*datum);
        p.heim = heimAuswahlen(r)->text();
        p.gast = gastAuswahlen(r)->text();
    }
    // The rows go to the day in spieltag_, which therefore has to change together with the rows
    // shown.
    return abgesichert([&] { temp_spieltag_schreiben(spieltag_, tag); });
}

// --- Date buttons ----------------------------------------------------------------------------

void SpieltageEingebenFenster::zeilenVerschieben(int index, int tage) {
    const std::optional<DateTime> datum = datum_verschieben(datumFelder(index)->text(), tage);
    if (!datum) {
        msgbox(kMeldungFalschesDatum, Knoepfe::Ok);
        return;
    }
    datumFelder(index)->setText(datum_text(*datum));
    wochentage_anzeigen();
}

void SpieltageEingebenFenster::zeileTagZurueck(int index) { zeilenVerschieben(index, -1); }

void SpieltageEingebenFenster::zeileTagVor(int index) { zeilenVerschieben(index, 1); }

// Moves only the common date; the rows take it over in datumFuerAlleUebernehmen.
void SpieltageEingebenFenster::datumFuerAlleVerschieben(int tage) {
    const std::optional<DateTime> datum = datum_verschieben(datumFuerAlleFeld->text(), tage);
    if (!datum) {
        msgbox(kMeldungFalschesDatum, Knoepfe::Ok);
        return;
    }
    datumFuerAlleFeld->setText(datum_text(*datum));
}

void SpieltageEingebenFenster::datumFuerAlleUebernehmen() {
    // The text is copied unchecked, to hidden rows as well. If it is no date, the weekday boxes
    // become empty and temp_spieltag_speichern refuses the day.
    for (int r = 0; r < kZeilen; ++r) datumFelder(r)->setText(datumFuerAlleFeld->text());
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
        // At either end neu stays the current day: with 34 days, forward from 34 reads day 34
        // again, just after it was stored.
        if (richtung < 0 && spieltag_ > 1) neu = spieltag_ - 1;
        if (richtung > 0 && spieltag_ < tage) neu = spieltag_ + 1;
        // Read first: when the day cannot be read, number, ruler and rows stay together.
        const Spieltag tag = temp_spieltag_lesen(neu);
        spieltag_ = neu;
        // Set before the ruler is redrawn, which marks the day named in this box.
        spieltagNummerFeld->setText(QString::number(neu));
        spieltagsleiste_zeichnen();
        zeigen(tag);
    });
}

void SpieltageEingebenFenster::schliessen() { Hide(); }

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
        // Any answer other than Ja leaves all files unchanged.
        if (msgbox(frage, Knoepfe::JaNein, kInfo) != Antwort::Ja) return;
        // Declared outside the try block so that the handler still knows how many days were
        // written before the failure.
        int geschrieben = 0;
        try {
            assistent_rueckrunde_schreiben(rueckrunde, geschrieben);
        } catch (const FileError& f) {
            QString text = f.meldung();
            // Days already written stay in place, so the message names them. With 18 teams and a
            // failure at the fourth file it reports 3 of 17; when the first write fails, the
            // file's own message is enough.
            if (geschrieben > 0) {
                text += QStringLiteral("\nDie Rückrunde wurde nur zum Teil geschrieben (%1 von %2 Spieltagen).")
                            .arg(geschrieben)
                            .arg(rueckrunde.tage.size());
            }
            msgbox(text, Knoepfe::Ok, kInfo);
            return;
        }
        // Reached only when every generated day has been written.
        msgbox(kMeldungDatenbestandGeaendert, Knoepfe::Ok, kInfo);
    });
}

}  // namespace pwk
