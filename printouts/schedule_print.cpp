/*
 * Builds and prints a team's match schedule in three windows that share one work file. The dialog
 * takes the range of match days, the kick-off and the meeting offsets, gathers the entries, writes
 * them to the work file and opens the editor. The editor reads that file again for each display
 * and writes changed times back to it. The print page draws a table of the entries from the same
 * file and below it a six-month calendar with the fixture days marked, so a change shows on paper
 * once it has been written. The title comes from the dialog's box when the page is drawn.
 */
#include "printouts/schedule_print.h"

#include "core/dateien/gemeinsame_dateien.h"
#include "core/dateien/liga_dateien.h"
#include "core/kalender/spielplan_termine.h"
#include "mainwindow/print_menu.h"
#include "platform/fehlergrenze.h"
#include "platform/msgbox.h"
#include "platform/picture_box.h"
#include "platform/picture_drawing.h"
#include "printouts/page_frame.h"

#include <QFileInfo>

#include <algorithm>
#include <array>

namespace pwk {

namespace {

const QString kInfo = QStringLiteral("Info");
// Stands in the date boxes until a chosen match day yields a fixture date, and goes on to the
// editor's boxes as it is when none does.
const QString kKeinDatum = QStringLiteral("[Datum]");
// Load picks its defaults from this list by index, and the chosen text is what treffen_versatz
// turns into an offset, so a new entry must suit both.
const QStringList kVersaetze = {QStringLiteral("30 Minuten"), QStringLiteral("45 Minuten"),
                                QStringLiteral("60 Minuten"), QStringLiteral("75 Minuten"),
                                QStringLiteral("90 Minuten"), QStringLiteral("120 Minuten")};

// The match day of a day list's entry: its last two characters (" 7", "12"); 0 when none
// is selected.
int gewaehlter_tag(const ListBox* liste) {
    // The 0 is handled by the callers: as the end of the range it means that nothing is gathered,
    // as the start it counts as day 1, and tagDatumZeigen ignores it.
    if (liste->listIndex() < 0) return 0;
    return liste->text().right(2).trimmed().toInt();
}

// The match day in the editor's box as a whole number; blanks around it are ignored.
std::optional<int> tag_aus_text(const QString& text) {
    // An empty box, "abc" or a number too large for an int all leave ok false. The empty optional
    // keeps these cases apart from a typed 0.
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}

// The match day in the form the editor's box holds: a number is written as plain digits, so 4
// gives "4", and a text is passed on unchanged. eintragZeigen depends on this form.
QString eintrag_tag_text(const SpielplanEintrag& e) {
    return e.spieltag.isNumber() ? QString::number(e.spieltag.toInt()) : e.spieltag.toText();
}

// The match day for comparing and counting. An entry whose day does not convert counts as 0
// instead of ending the step or the change with an exception.
int eintrag_tag(const SpielplanEintrag& e) {
    try {
        return e.spieltag.toInt();
    } catch (const std::invalid_argument&) {
        return 0;
    }
}

}  // namespace

// --- SpielplanDruckFenster: the dialog ------------------------------------------------------------------

SpielplanDruckFenster::SpielplanDruckFenster() : Form(kName) {
    setWindowTitle(QStringLiteral("Spielplan drucken"));
    // The controls take their frame as parent, so the places given below count from the frame's
    // corner and not from the window's.
    titelRahmen = benannt(new Frame(QStringLiteral("Titel:"), this), QStringLiteral("titelRahmen"));
    titelBeschriftung = new Label(titelRahmen, QStringLiteral("titelBeschriftung"), QStringLiteral("Überschrift des Spielplans"));
    titelFeld = new TextBox(titelRahmen, QStringLiteral("titelFeld"));
    QFont titel(QStringLiteral("Tahoma"));
    titel.setPointSizeF(14.25);
    titel.setBold(true);
    titelFeld->setFont(titel);

    spieltageRahmen = benannt(new Frame(QStringLiteral("Spieltage"), this), QStringLiteral("spieltageRahmen"));
    startspieltagBeschriftung =
        new Label(spieltageRahmen, QStringLiteral("startspieltagBeschriftung"), QStringLiteral("Startspieltag:"));
    startspieltagListe = new ListBox(spieltageRahmen, QStringLiteral("startspieltagListe"));
    startdatumFeld = new TextBox(spieltageRahmen, QStringLiteral("startdatumFeld"));
    endspieltagBeschriftung =
        new Label(spieltageRahmen, QStringLiteral("endspieltagBeschriftung"), QStringLiteral("Endspieltag:"));
    endspieltagListe = new ListBox(spieltageRahmen, QStringLiteral("endspieltagListe"));
    enddatumFeld = new TextBox(spieltageRahmen, QStringLiteral("enddatumFeld"));

    treffenRahmen = benannt(new Frame(QStringLiteral("Treffen:"), this), QStringLiteral("treffenRahmen"));
    heimTreffenBeschriftung =
        new Label(treffenRahmen, QStringLiteral("heimTreffenBeschriftung"), QStringLiteral("Treffen vor Heimspiel"));
    heimTreffenListe = new ListBox(treffenRahmen, QStringLiteral("heimTreffenListe"));
    auswaertsTreffenBeschriftung = new Label(treffenRahmen, QStringLiteral("auswaertsTreffenBeschriftung"),
                                             QStringLiteral("Treffen vor Auswärtsspiel"));
    auswaertsTreffenListe = new ListBox(treffenRahmen, QStringLiteral("auswaertsTreffenListe"));
    anstossBeschriftung = new Label(treffenRahmen, QStringLiteral("anstossBeschriftung"), QStringLiteral("Anstoß:"));
    anstossStundeAuswahl = new ComboBox(treffenRahmen, QStringLiteral("anstossStundeAuswahl"));
    doppelpunktBeschriftung = new Label(treffenRahmen, QStringLiteral("doppelpunktBeschriftung"), QStringLiteral(":"));
    anstossMinuteAuswahl = new ComboBox(treffenRahmen, QStringLiteral("anstossMinuteAuswahl"));
    uhrBeschriftung = new Label(treffenRahmen, QStringLiteral("uhrBeschriftung"), QStringLiteral("Uhr"));
    schliessenKnopf = knopf(treffenRahmen, QStringLiteral("schliessenKnopf"), QStringLiteral("Schließen"));
    druckenKnopf = knopf(treffenRahmen, QStringLiteral("druckenKnopf"), QStringLiteral("Drucken"));

    // Fixed places, in twips.
    setzeLageTwips(titelRahmen, 120, 120, 7800, 1200);
    setzeLageTwips(titelBeschriftung, 120, 240, 3000, 255);
    setzeLageTwips(titelFeld, 120, 540, 7560, 495);
    // The frames are stacked with gaps of 120 twips: the title frame ends at 120 + 1200 = 1320 and
    // this one starts at 1440; it ends at 3600 and the next starts at 3720. A change of one height
    // moves the frames below it.
    setzeLageTwips(spieltageRahmen, 120, 1440, 7800, 2160);
    setzeLageTwips(startspieltagBeschriftung, 120, 240, 2400, 255);
    setzeLageTwips(startspieltagListe, 120, 520, 2400, 1455);
    setzeLageTwips(startdatumFeld, 2640, 520, 1200, 315);
    setzeLageTwips(endspieltagBeschriftung, 3960, 240, 2400, 255);
    setzeLageTwips(endspieltagListe, 3960, 520, 2400, 1455);
    setzeLageTwips(enddatumFeld, 6480, 520, 1200, 315);
    setzeLageTwips(treffenRahmen, 120, 3720, 7800, 2040);
    setzeLageTwips(heimTreffenBeschriftung, 120, 240, 2400, 255);
    setzeLageTwips(heimTreffenListe, 120, 520, 2400, 1260);
    setzeLageTwips(auswaertsTreffenBeschriftung, 2640, 240, 2400, 255);
    setzeLageTwips(auswaertsTreffenListe, 2640, 520, 2400, 1260);
    setzeLageTwips(anstossBeschriftung, 5160, 240, 1200, 255);
    setzeLageTwips(anstossStundeAuswahl, 5160, 520, 700, 315);
    setzeLageTwips(doppelpunktBeschriftung, 5900, 560, 120, 255);
    setzeLageTwips(anstossMinuteAuswahl, 6060, 520, 700, 315);
    setzeLageTwips(uhrBeschriftung, 6800, 560, 500, 255);
    setzeLageTwips(schliessenKnopf, 5160, 1000, 1455, 375);
    setzeLageTwips(druckenKnopf, 5160, 1440, 1455, 375);

    verbinden(startspieltagListe, &ListBox::click, this,
              [this] { tagDatumZeigen(startspieltagListe, startdatumFeld); });
    verbinden(endspieltagListe, &ListBox::click, this, [this] { tagDatumZeigen(endspieltagListe, enddatumFeld); });
    // The window is hidden, not unloaded, because the print page still reads titelFeld from it.
    verbinden(schliessenKnopf, &QPushButton::clicked, this, [this] { Hide(); });
    verbinden(druckenKnopf, &QPushButton::clicked, this, [this] { spielplanZusammenstellen(); });
}

// Fills the dialog with its defaults. The lists are only appended to, so this is meant for fresh
// controls; a second run on the same ones would double the entries.
void SpielplanDruckFenster::Load() {
    fenster_mittig_setzen(this, 0.65, 0.5);
    const QString liga = dateien::aktuelle_liga_lesen();
    const QString mannschaft = dateien::aktuelle_mannschaft_lesen();
    dateien::menue_schreiben(QStringLiteral("Tabelle"));
    titelFeld->setText(QStringLiteral("Spielplan: ") + mannschaft + QLatin1Char(' ') + liga);
    startdatumFeld->setText(kKeinDatum);
    enddatumFeld->setText(kKeinDatum);
    for (const QString& v : kVersaetze) {
        heimTreffenListe->addItem(v);
        auswaertsTreffenListe->addItem(v);
    }
    // The index counts from 0, so the defaults are "60 Minuten" for home matches and "75 Minuten"
    // for away matches.
    heimTreffenListe->setListIndex(2);
    auswaertsTreffenListe->setListIndex(3);
    for (int h = 8; h <= 20; ++h) anstossStundeAuswahl->addItem(QString::number(h));
    for (const char* m : {"00", "15", "30", "45"}) anstossMinuteAuswahl->addItem(QString::fromLatin1(m));
    // Together with the hour below, the default kick-off is 15:00; both texts are among the
    // entries just added.
    anstossMinuteAuswahl->setText(QStringLiteral("00"));
    anstossStundeAuswahl->setText(QStringLiteral("15"));

    const int tage = liga_lesen(liga).anzahlSpieltage();
    for (int d = 1; d <= tage; ++d) {
        // The number has to stay at the end of the label, because gewaehlter_tag reads the day
        // back from the last two characters.
        startspieltagListe->addItem(QStringLiteral("Spieltag Nr. %1").arg(d));
        endspieltagListe->addItem(QStringLiteral("Spieltag Nr. %1").arg(d));
    }
    // The whole season is chosen at first, its first and last fixture dates shown.
    if (tage >= 1) {
        // Beyond the placeholder, the date boxes get their text from tagDatumZeigen alone, which
        // hangs on the lists' click signal. A league without match days skips this and keeps
        // "[Datum]" in both boxes.
        startspieltagListe->setListIndex(0);
        // Entry 0 is day 1, so in a season of 34 days index 33 selects day 34.
        endspieltagListe->setListIndex(tage - 1);
    }
}

// Looks up the current team's pairing on the selected match day and shows its date. A day on which
// the team has no pairing leaves the box as it was.
void SpielplanDruckFenster::tagDatumZeigen(ListBox* liste, TextBox* datum) {
    const int tag = gewaehlter_tag(liste);
    // Checked before any file is read, since the day chooses what spieltag_lesen reads.
    if (tag < 1 || tag > kMaxSpieltage) return;
    const QString mannschaft = dateien::aktuelle_mannschaft_lesen();
    for (const Paarung& p : spieltag_lesen(dateien::aktuelle_liga_lesen(), tag)) {
        if (p.heim == mannschaft || p.gast == mannschaft) datum->setText(p.datum.toText());
    }
}

// Turns the dialog's choices into the work file and passes on to the editor. The kick-off is
// checked first, so a wrong one leaves both the editor's boxes and the work file untouched.
void SpielplanDruckFenster::spielplanZusammenstellen() {
    const std::optional<Uhrzeit> anstoss = anstoss_lesen(anstossStundeAuswahl->text(), anstossMinuteAuswahl->text());
    if (!anstoss) {
        msgbox(QStringLiteral("Bitte eine gültige Anstoßzeit eingeben."), Knoepfe::Ok, kInfo);
        return;
    }
    SpielplanDatenFenster& editor = Forms::of<SpielplanDatenFenster>();
    const int von = gewaehlter_tag(startspieltagListe);
    const int bis = gewaehlter_tag(endspieltagListe);
    // The editor's boxes are filled before it is shown: its Activate looks up the entry whose day
    // stands in spieltagFeld.
    editor.spielplantitelFeld->setText(titelFeld->text());
    editor.vonDatumFeld->setText(startdatumFeld->text());
    editor.bisDatumFeld->setText(enddatumFeld->text());
    // The editor opens at the first day of the range; without a selected start the box stays
    // empty.
    editor.spieltagFeld->setText(von > 0 ? QString::number(von) : QString());

    // The work file is written once: the entries found, or its empty form when there are
    // none or a file could not be read (its message follows).
    std::vector<SpielplanEintrag> eintraege;
    try {
        // Without a selected end day nothing is gathered, and the empty list leads to the message
        // below.
        if (bis >= 1) {
            // The kick-off goes in twice, as the chosen text, such as "15:00", and as the time
            // already parsed from it. A missing start day becomes day 1.
            eintraege = spielplan_sammeln(
                dateien::aktuelle_liga_lesen(), dateien::aktuelle_mannschaft_lesen(), std::max(1, von), bis,
                anstossStundeAuswahl->text() + QLatin1Char(':') + anstossMinuteAuswahl->text(), *anstoss,
                treffen_versatz(heimTreffenListe->text()), treffen_versatz(auswaertsTreffenListe->text()));
        }
    } catch (...) {
        // Emptying the file before the exception goes on keeps an earlier schedule from being
        // edited or printed as if it were the one just asked for.
        spielplan_temp_schreiben({});
        throw;
    }
    spielplan_temp_schreiben(eintraege);
    if (eintraege.empty()) {
        msgbox(QStringLiteral("Keine Daten vorhanden."), Knoepfe::Ok, kInfo);
        // Returning before Hide keeps the dialog open, so that another range can be chosen.
        return;
    }
    Hide();
    editor.Show();
}

// --- SpielplanDatenFenster: the editor ------------------------------------------------------------------

SpielplanDatenFenster::SpielplanDatenFenster() : Form(kName) {
    setWindowTitle(QStringLiteral("Spielplan Daten"));
    // The controls get no place here, because their places are shares of the window's size, which
    // Load sets.
    spielplanRahmen = benannt(new Frame(this), QStringLiteral("spielplanRahmen"));
    spielplantitelBeschriftung =
        new Label(spielplanRahmen, QStringLiteral("spielplantitelBeschriftung"), QStringLiteral("Spielplantitel"));
    spielplantitelFeld = new TextBox(spielplanRahmen, QStringLiteral("spielplantitelFeld"));
    vonBeschriftung = new Label(spielplanRahmen, QStringLiteral("vonBeschriftung"), QStringLiteral("von:"));
    vonDatumFeld = new TextBox(spielplanRahmen, QStringLiteral("vonDatumFeld"));
    bisBeschriftung = new Label(spielplanRahmen, QStringLiteral("bisBeschriftung"), QStringLiteral("bis:"));
    bisDatumFeld = new TextBox(spielplanRahmen, QStringLiteral("bisDatumFeld"));
    spieltagBeschriftung =
        new Label(spielplanRahmen, QStringLiteral("spieltagBeschriftung"), QStringLiteral("Spieltag"));
    spieltagFeld = new TextBox(spielplanRahmen, QStringLiteral("spieltagFeld"));
    eintragRahmen = benannt(new Frame(this), QStringLiteral("eintragRahmen"));
    datumBeschriftung = new Label(eintragRahmen, QStringLiteral("datumBeschriftung"), QStringLiteral("Datum:"));
    datumFeld = new TextBox(eintragRahmen, QStringLiteral("datumFeld"));
    spielBeschriftung = new Label(eintragRahmen, QStringLiteral("spielBeschriftung"), QStringLiteral("Spiel:"));
    spielFeld = new TextBox(eintragRahmen, QStringLiteral("spielFeld"));
    treffenBeschriftung = new Label(eintragRahmen, QStringLiteral("treffenBeschriftung"), QStringLiteral("Treffen:"));
    treffenFeld = new TextBox(eintragRahmen, QStringLiteral("treffenFeld"));
    spielbeginnBeschriftung =
        new Label(eintragRahmen, QStringLiteral("spielbeginnBeschriftung"), QStringLiteral("Spielbeginn:"));
    spielbeginnFeld = new TextBox(eintragRahmen, QStringLiteral("spielbeginnFeld"));
    kommentarBeschriftung =
        new Label(eintragRahmen, QStringLiteral("kommentarBeschriftung"), QStringLiteral("Kommentar:"));
    kommentarFeld = new TextBox(eintragRahmen, QStringLiteral("kommentarFeld"));
    uebernehmenKnopf = knopf(eintragRahmen, QStringLiteral("uebernehmenKnopf"), QStringLiteral("übernehmen"));
    zurueckKnopf = knopf(eintragRahmen, QStringLiteral("zurueckKnopf"), QStringLiteral("<"));
    weiterKnopf = knopf(eintragRahmen, QStringLiteral("weiterKnopf"), QStringLiteral(">"));
    druckenKnopf = knopf(this, QStringLiteral("druckenKnopf"), QStringLiteral("Drucken"));
    schliessenKnopf = knopf(this, QStringLiteral("schliessenKnopf"), QStringLiteral("Schließen"));

    verbinden(zurueckKnopf, &QPushButton::clicked, this, [this] { spieltagZurueck(); });
    verbinden(weiterKnopf, &QPushButton::clicked, this, [this] { spieltagWeiter(); });
    verbinden(uebernehmenKnopf, &QPushButton::clicked, this, [this] { zeitenUebernehmen(); });
    verbinden(druckenKnopf, &QPushButton::clicked, this, [this] { spielplanDrucken(); });
    verbinden(schliessenKnopf, &QPushButton::clicked, this, [this] { Hide(); });
}

// Sets the window's size first, then the frames, then what stands in them, since each step
// measures the one before.
void SpielplanDatenFenster::Load() {
    const QSizeF g = fenster_mittig_setzen(this, 0.5, 0.5);
    const double W = g.width(), H = g.height();
    // The upper frame ends at 0.02 + 0.31 = 0.33 of the height, the lower one runs from 0.34 to
    // 0.74, and the buttons start at 0.78.
    setzeLageTwips(spielplanRahmen, 0.02 * W, 0.02 * H, 0.93 * W, 0.31 * H);
    setzeLageTwips(eintragRahmen, 0.02 * W, 0.34 * H, 0.93 * W, 0.40 * H);
    // Each box and label is at least as high as its font needs (accents and descenders
    // included), however small the window's share of the screen.
    // A box placed under its label starts no higher than the label's bottom (ueber).
    const auto imRahmen = [](Frame* rahmen, QWidget* w, double l, double o, double b, double h,
                             QWidget* ueber = nullptr) {
        // l, o, b and h are shares of this rectangle, so the frame must already have its final
        // place.
        const QRectF r = lageTwips(rahmen);
        double oben = o * r.height();
        // An example with a frame 2000 twips high: a label at 0.10 starts at 200, and if its font
        // needs 300 it ends at 500. Its box, planned at 0.22 or 440, then moves down to 500
        // instead of covering the label.
        if (ueber) oben = std::max(oben, lageTwips(ueber).bottom());
        // sizeHint is in pixels and the places are in twips, hence the factor.
        setzeLageTwips(w, l * r.width(), oben, b * r.width(),
                       std::max(h * r.height(), w->sizeHint().height() * kTwipsProPixel));
    };
    // Each label is placed before the box under it, because the box asks for the label's bottom
    // edge.
    imRahmen(spielplanRahmen, spielplantitelBeschriftung, 0.05, 0.10, 0.40, 0.10);
    imRahmen(spielplanRahmen, spielplantitelFeld, 0.05, 0.22, 0.80, 0.10, spielplantitelBeschriftung);
    imRahmen(spielplanRahmen, vonBeschriftung, 0.05, 0.50, 0.20, 0.10);
    imRahmen(spielplanRahmen, vonDatumFeld, 0.05, 0.62, 0.20, 0.10, vonBeschriftung);
    imRahmen(spielplanRahmen, bisBeschriftung, 0.35, 0.50, 0.20, 0.10);
    imRahmen(spielplanRahmen, bisDatumFeld, 0.35, 0.62, 0.20, 0.10, bisBeschriftung);
    imRahmen(spielplanRahmen, spieltagBeschriftung, 0.65, 0.50, 0.20, 0.10);
    imRahmen(spielplanRahmen, spieltagFeld, 0.65, 0.62, 0.20, 0.10, spieltagBeschriftung);
    imRahmen(eintragRahmen, datumBeschriftung, 0.05, 0.07, 0.50, 0.10);
    imRahmen(eintragRahmen, datumFeld, 0.05, 0.18, 0.50, 0.10, datumBeschriftung);
    imRahmen(eintragRahmen, spielBeschriftung, 0.05, 0.33, 0.90, 0.10);
    imRahmen(eintragRahmen, spielFeld, 0.05, 0.42, 0.50, 0.10, spielBeschriftung);
    imRahmen(eintragRahmen, treffenBeschriftung, 0.05, 0.56, 0.30, 0.10);
    imRahmen(eintragRahmen, treffenFeld, 0.05, 0.65, 0.30, 0.10, treffenBeschriftung);
    imRahmen(eintragRahmen, spielbeginnBeschriftung, 0.40, 0.56, 0.30, 0.10);
    imRahmen(eintragRahmen, spielbeginnFeld, 0.40, 0.65, 0.30, 0.10, spielbeginnBeschriftung);
    imRahmen(eintragRahmen, kommentarBeschriftung, 0.05, 0.78, 0.75, 0.10);
    imRahmen(eintragRahmen, kommentarFeld, 0.05, 0.86, 0.65, 0.10, kommentarBeschriftung);
    // This button ends at 0.52 + 0.15 = 0.67 of the frame, where the two arrows start; these meet
    // side by side at 0.85.
    imRahmen(eintragRahmen, uebernehmenKnopf, 0.75, 0.52, 0.20, 0.15);
    imRahmen(eintragRahmen, zurueckKnopf, 0.75, 0.67, 0.10, 0.15);
    imRahmen(eintragRahmen, weiterKnopf, 0.85, 0.67, 0.10, 0.15);
    // The two buttons under the frames, at every window size.
    setzeLageTwips(druckenKnopf, 0.52 * W, 0.78 * H, 0.2 * W, 0.08 * H);
    setzeLageTwips(schliessenKnopf, 0.75 * W, 0.78 * H, 0.2 * W, 0.08 * H);
    kommentarBeschriftung->hide();
    kommentarFeld->hide();
}

// Each activation reads the work file again, so times typed but not taken over give way to the
// stored ones.
void SpielplanDatenFenster::Activate() { eintragZeigen(); }

// The entry whose match day is the text of spieltagFeld, compared as text ("4", never " 4").
void SpielplanDatenFenster::eintragZeigen() {
    // The search does not stop at the first match, so of several entries with the same day the
    // last one is shown. Without a match the boxes keep their contents.
    for (const SpielplanEintrag& e : spielplan_temp_lesen()) {
        if (spieltagFeld->text() != eintrag_tag_text(e)) continue;
        datumFeld->setText(e.datum.toText());
        spielFeld->setText(e.heim.toText() + QStringLiteral(" - ") + e.gast.toText());
        treffenFeld->setText(e.treffen.toText());
        spielbeginnFeld->setText(e.anstoss.toText());
    }
}

// "<" and ">": one match-day number back or on, not past the first and last entry's day.
void SpielplanDatenFenster::schritt(int richtung) {
    const std::vector<SpielplanEintrag> eintraege = spielplan_temp_lesen();
    if (eintraege.empty()) return;
    // Taking the ends of the list as the lowest and highest day relies on the entries standing in
    // ascending order of match day.
    const int erster = eintrag_tag(eintraege.front());
    const int letzter = eintrag_tag(eintraege.back());
    // A box without a whole number starts at the first entry's day.
    int m = tag_aus_text(spieltagFeld->text()).value_or(erster);
    // With entries from day 5 to day 8, ">" goes from 7 to 8 and then stays there, and "<" stops
    // at 5. A box holding "abc" goes to 5 without a further step, so the first entry is not passed
    // over.
    if (tag_aus_text(spieltagFeld->text())) {
        if (richtung < 0 && m > erster) --m;
        if (richtung > 0 && m < letzter) ++m;
    }
    // Writing the number back also tidies the text: " 4" becomes "4", the form eintragZeigen needs
    // for its comparison.
    spieltagFeld->setText(QString::number(m));
    eintragZeigen();
}

void SpielplanDatenFenster::spieltagZurueck() { schritt(-1); }
void SpielplanDatenFenster::spieltagWeiter() { schritt(+1); }

// Reads all entries, changes those of the shown match day and writes the whole list back, since
// the work file is replaced as a whole.
void SpielplanDatenFenster::zeitenUebernehmen() {
    std::vector<SpielplanEintrag> eintraege = spielplan_temp_lesen();
    const std::optional<int> m = tag_aus_text(spieltagFeld->text());
    bool gefunden = false;
    for (SpielplanEintrag& e : eintraege) {
        // The test for an empty m must come first, as *m may not be read without a value. The
        // comparison is by number, so blanks around the typed day do no harm here.
        if (!m || eintrag_tag(e) != *m) continue;
        // Only the two times are taken over, as typed and without a check of their form; date and
        // pairing stay as they were gathered.
        e.treffen = Item::text(treffenFeld->text());
        e.anstoss = Item::text(spielbeginnFeld->text());
        gefunden = true;
    }
    // A day without an entry changes nothing: no rewrite, and no note of a saved change.
    if (!gefunden) {
        msgbox(QStringLiteral("Für diesen Spieltag gibt es keinen Eintrag."), Knoepfe::Ok, kInfo);
        return;
    }
    spielplan_temp_schreiben(eintraege);
    msgbox(QStringLiteral("Änderung wurde gespeichert."), Knoepfe::Ok, kInfo);
}

void SpielplanDatenFenster::spielplanDrucken() {
    if (msgbox(QStringLiteral("Wollen Sie wirklich den Spielplan drucken?"), Knoepfe::JaNein, kInfo) != Antwort::Ja)
        return;
    // The page is drawn from the work file, so times not yet taken over do not appear on it. The
    // window is found by name, which must be the kName it was registered under.
    druckfenster_zeigen(QString::fromLatin1(SpielplanDruckSeite::kName));
}

// --- SpielplanDruckSeite: the print page --------------------------------------------------------------

namespace {

// The entries to print; none when the work file is missing or in its empty form.
std::vector<SpielplanEintrag> druckbare_eintraege() {
    // Asking for the file first makes a missing one count as nothing to print instead of reaching
    // the reader.
    if (!QFileInfo::exists(spielplan_temp_pfad())) return {};
    return spielplan_temp_lesen();
}

// Besides answering, this tells the user when there is nothing, so a caller that gets true just
// has to stop.
bool nichts_zu_drucken() {
    if (!druckbare_eintraege().empty()) return false;
    msgbox(QStringLiteral("Es gibt keine Spiele mit Treffpunkt zum Drucken."), Knoepfe::Ok, kInfo);
    return true;
}

}  // namespace

SpielplanDruckSeite::SpielplanDruckSeite() : DruckSeitenFenster(kName) {
    setWindowTitle(QStringLiteral("Spielplan drucken"));
    // Paper is white: the window's grey would print over the whole page.
    seitenBild->setBackColor(QColor(255, 255, 255));
}

void SpielplanDruckSeite::Load() {
    // The check stands before the base class's Load, so that without entries the window closes
    // before the base class starts on the page.
    if (nichts_zu_drucken()) {
        Unload();
        return;
    }
    DruckSeitenFenster::Load();
}

DruckErgebnis SpielplanDruckSeite::drucken() {
    // The dialog may have rewritten the work file since Load, so the entries are looked for again.
    // The result returned here is a default one, with the base class not called.
    if (nichts_zu_drucken()) return {};
    return DruckSeitenFenster::drucken();
}

SeitenErgebnis SpielplanDruckSeite::seiteZeichnen() {
    spielplan_seite_zeichnen(*seitenBild, Forms::of<SpielplanDruckFenster>().titelFeld->text());
    return SeitenErgebnis::Gezeichnet;
}

void spielplan_seite_zeichnen(PictureBox& b, const QString& titel) {
    // Entries and fixture dates are both read before the picture is cleared, so a file that cannot
    // be read leaves the old drawing standing.
    const std::vector<SpielplanEintrag> eintraege = druckbare_eintraege();
    // The dates depend on league and team alone, not on the chosen range, so the calendar also
    // marks fixtures that the table leaves out.
    const std::vector<Date> termine =
        spieltermine_der_mannschaft(dateien::aktuelle_liga_lesen(), dateien::aktuelle_mannschaft_lesen());

    b.clear();
    const SeitenEinheiten einheitenW = einheiten_setzen(b, Einheitenpaar::Seitenfenster);
    // W and H are units of measure, not the picture's edges: the table reaches to 1.11 W and the
    // calendar to 1.27 H.
    const double W = einheitenW.b, H = einheitenW.h;
    const QColor schwarz(0, 0, 0), weiss(255, 255, 255), blau(0, 0, 255);
    b.fontName = QStringLiteral("Tahoma");
    b.drawWidth = 1;
    b.drawStyle = LinienStil::Durchgezogen;

    // The frame a little wider than the table and the calendar inside it, so that the page
    // takes the paper's printable width.
    b.fillStyle = FuellStil::Transparent;
    b.box(kBreiterRahmenLinks * W, 0.09 * H, kBreiterRahmenRechts * W, 1.28 * H, schwarz);
    kasten_zeichnen(b, 0.09 * W, 0.11 * H, 1.11 * W, 0.15 * H, QColor(210, 210, 210));
    b.fontSize = 16;
    zellentext_an(b, 0.12 * W, 0.11 * H, 1.10 * W, 0.15 * H, titel, schwarz, true);

    const int n = static_cast<int>(eintraege.size());
    // Up to 14 rows have a fixed height of 0.7 H / 15, about 0.047 H. A longer list shares the
    // space: 34 rows get 0.7 H / 35 = 0.02 H and end at 0.25 H + 0.68 H = 0.93 H. Either way the
    // table stays above the calendar at 1.00 H.
    const double rh = n < 15 ? 0.7 * H / 15 : 0.7 * H / (n + 1);
    b.fontSize = 8;

    // The texts of a row, each with its cell.
    struct Zelle {
        double links, rechts;
        bool ganzeZeile;  // the row's whole height, else its upper three quarters (a box)
        bool fett;
        QString text;
    };
    // Measuring and drawing both take their cells from here, so the size is found for exactly the
    // texts and widths that are drawn later.
    const auto zellen = [&](const SpielplanEintrag& e) {
        return std::array<Zelle, 5>{
            Zelle{0.09, 0.20, false, true, QStringLiteral(" %1. Spieltag").arg(eintrag_tag_text(e))},
            Zelle{0.22, 0.35, false, false, e.datum.toText()},
            Zelle{0.36, 0.81, true, true, e.heim.toText() + QStringLiteral(" - ") + e.gast.toText()},
            Zelle{0.83, 0.96, true, true, e.anstoss.toText() + QStringLiteral(" Uhr")},
            Zelle{0.98, 1.11, true, true, e.treffen.toText() + QStringLiteral(" Uhr")}};
    };
    // The body in one size, the one its longest text needs in its cell, so that neither a
    // column nor a row jumps between sizes. The match day and the date stand in boxes over
    // the row's upper three quarters, which a long season makes lower than a line of the
    // body: such a box grows to hold its text's whole line, up to the row's height, and its
    // text starts inside it, so it is measured for that placement in the whole row.
    Koerpergroesse imKasten(Zellenlage::AnfangInnen), inDerZeile;
    for (const SpielplanEintrag& e : eintraege)
        for (const Zelle& z : zellen(e)) (z.ganzeZeile ? inDerZeile : imKasten).dazu((z.rechts - z.links) * W, rh, z.text, z.fett);
    // The smaller of the two sizes fits both kinds of cell.
    const double koerpergroesse = std::min(imKasten.groesse(b), inDerZeile.groesse(b));
    // The height of the two boxes: one line of text, but at least three quarters of the row and at
    // most the whole row. Both weights are measured, because the match day is bold and the date is
    // not.
    const double kastenhoehe = [&] {
        double zeile = 0;
        for (const bool fett : {false, true}) {
            const Schriftwahl koerper(b, b.fontName, koerpergroesse, fett);
            zeile = std::max(zeile, zeilen_hoehe(b, Zellenlage::AnfangInnen));
        }
        return std::clamp(zeile, 0.75 * rh, rh);
    }();
    // The placement must agree with the collector a cell was measured in, or the size found would
    // not hold for it.
    const auto lage = [](const Zelle& z) { return z.ganzeZeile ? Zellenlage::Mitte : Zellenlage::AnfangInnen; };

    struct Kopf {
        const char* text;
        double von, bis;
        QColor farbe;
    };
    // Neighbouring heads leave a gap of 0.01 W, and the text starts 0.01 W inside its head. The
    // date, pairing and time cells above follow the same inset, such as 0.22 under the head at
    // 0.21.
    const Kopf koepfe[] = {{"Spieltag", 0.09, 0.20, QColor(60, 60, 60)},
                           {"Datum", 0.21, 0.35, QColor(80, 80, 80)},
                           {"Spielpaarung", 0.36, 0.81, QColor(60, 60, 60)},
                           {"Anstoß", 0.82, 0.96, QColor(80, 80, 80)},
                           {"Treffen", 0.97, 1.11, QColor(80, 80, 80)}};
    // The rest of the page, the heads and the calendar, in no larger a size than the body's:
    // the calendar's days stand under the table's columns, and a column of the page is not
    // to jump between sizes.
    const double seitengroesse = n > 0 ? std::min(8.0, koerpergroesse) : 8.0;
    b.fontSize = seitengroesse;
    for (const Kopf& k : koepfe) {
        kasten_zeichnen(b, k.von * W, 0.21 * H, k.bis * W, 0.23 * H, k.farbe);
        // The heads go through fromUtf8 because "Anstoß" is not plain ASCII.
        zellentext_an(b, (k.von + 0.01) * W, 0.21 * H, k.bis * W, 0.23 * H, QString::fromUtf8(k.text), weiss, true);
    }
    // Set again before the outline, so that the box draws its edge and leaves the heads inside it
    // visible.
    b.fillStyle = FuellStil::Transparent;
    b.box(0.09 * W, 0.21 * H, 1.11 * W, 0.23 * H, schwarz);

    for (int i = 1; i <= n; ++i) {
        const SpielplanEintrag& e = eintraege[static_cast<std::size_t>(i - 1)];
        // Row i starts i - 1 row heights below 0.25 H; at 0.02 H per row the third starts at 0.29
        // H.
        const double y1 = 0.25 * H + rh * (i - 1);
        const double y2 = y1 + kastenhoehe;
        const std::array<Zelle, 5> z = zellen(e);
        // The stripe over the full row comes first, then the boxes, then the texts, as each covers
        // what was drawn before it.
        kasten_zeichnen(b, 0.09 * W, y1, 1.11 * W, y1 + rh, i % 2 ? weiss : QColor(240, 240, 240));
        // The match day's label starts where its head and its row's stripe start.
        kasten_zeichnen(b, 0.09 * W, y1, 0.20 * W, y2, blau);
        kasten_zeichnen(b, 0.21 * W, y1, 0.35 * W, y2, weiss);
        // The pairing keeps to its column, so the kick-off beside it stays clear; the times
        // have no box of their own: they stand in the middle of their row between the column
        // rules, as the pairing does.
        b.fontSize = koerpergroesse;
        for (std::size_t k = 0; k < z.size(); ++k)
            zellentext_an(b, z[k].links * W, y1, z[k].rechts * W, z[k].ganzeZeile ? y1 + rh : y2, z[k].text,
                          k == 0 ? weiss : schwarz, z[k].fett, lage(z[k]));
        // Back to the page's size, which the calendar's heading below the table also uses.
        b.fontSize = seitengroesse;
    }

    b.drawStyle = LinienStil::Punkt;
    // These rules mark the edges of the last two columns from the heads down to the calendar. They
    // are drawn after the rows, whose stripes would otherwise cover them.
    for (const double x : {0.82, 0.96, 0.97, 1.11}) b.line(x * W, 0.21 * H, x * W, 1.00 * H, QColor(80, 80, 80));
    // Without this the calendar's lines would be dotted too.
    b.drawStyle = LinienStil::Durchgezogen;

    // The calendar: six months from the first entry's month, the fixture days in blue.
    b.fillStyle = FuellStil::Transparent;
    b.box(0.09 * W, 1.00 * H, 1.11 * W, 1.27 * H, schwarz);
    kasten_zeichnen(b, 0.09 * W, 1.01 * H, 1.11 * W, 1.03 * H, QColor(210, 210, 210));
    farbtext_an(b, 0.10 * W, 1.01 * H, QStringLiteral("Kalender"), schwarz, true);
    b.filledBox(0.09 * W, 1.04 * H, 1.11 * W, 1.27 * H, weiss);
    b.fillStyle = FuellStil::Transparent;
    b.box(0.09 * W, 1.04 * H, 1.11 * W, 1.27 * H, schwarz);

    // A month of 31 days that starts on a Sunday fills columns 7 to 37, so 38 columns hold every
    // month. Together they are as wide as the table, 1.11 W - 0.09 W = 1.02 W.
    const double cw = 1.02 * W / 38;
    // Six strips share the space from 1.06 H to 1.27 H, 0.035 H each.
    const double mh = 0.21 * H / 6;
    // Columns count from 1. The left edge of column 39 is the right edge of column 38 and falls on
    // the frame at 1.11 W.
    const auto spalteLinks = [&](int c) { return 0.09 * W + cw * (c - 1); };
    static const char* const kTage[] = {"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"};
    // The weekdays' names in one size, and the days' numbers in one, so that a two-digit day
    // does not stand smaller than a one-digit one.
    QStringList tagesnamen, tageszahlen;
    for (const char* t : kTage) tagesnamen << QString::fromLatin1(t);
    for (int d = 1; d <= 31; ++d) tageszahlen << QStringLiteral(" %1 ").arg(d);
    // The width is reduced by the same 0.005 W by which the names are moved in from the column's
    // left edge below.
    b.fontSize = spaltengroesse(b, tagesnamen, cw - 0.005 * W, 0.02 * H, false);
    for (int c = 1; c <= 38; ++c) {
        // Counts from 0 for Monday, so 5 and 6 are the weekend; the wt of the single days further
        // down counts from 1.
        const int wt = (c - 1) % 7;
        const QColor fuellung = wt >= 5 ? QColor(180, 180, 180) : c % 2 ? QColor(220, 220, 220) : QColor(210, 210, 210);
        kasten_zeichnen(b, spalteLinks(c), 1.04 * H, spalteLinks(c + 1), 1.06 * H, fuellung);
        // The weekday's name keeps to its column, the last one ending at the frame.
        zellentext_an(b, spalteLinks(c) + 0.005 * W, 1.04 * H, spalteLinks(c + 1), 1.06 * H,
                      QString::fromLatin1(kTage[wt]), schwarz, false);
    }
    b.fontSize = seitengroesse;

    // The first entry's date decides which months are shown. Without entries the page ends here,
    // with empty table rows and an empty calendar under its weekday heads.
    if (n == 0) return;
    Date erster;
    try {
        erster = eintraege.front().datum.toDate();
    } catch (const std::invalid_argument&) {
        // A conversion error would not say where the bad value stands, so it is turned into a
        // damaged-file error that carries the work file's path.
        throw FileError::beschaedigt(spielplan_temp_pfad(), -1, QStringLiteral("Das erste Datum ist kein Datum."));
    }
    // A day's cell takes the lower half of its month's strip, hence half of mh.
    const double zahlengroesse = spaltengroesse(b, tageszahlen, cw, 0.5 * mh, false);
    const std::vector<KalenderMonat> monate = sechs_monate(erster);
    for (std::size_t k = 1; k <= monate.size(); ++k) {
        const KalenderMonat& m = monate[k - 1];
        // The first month's strip runs from 1.06 H to 1.095 H: its name stands in the upper half,
        // and its days start at 1.0775 H.
        const double oben = 1.06 * H + mh * (static_cast<double>(k) - 0.5);
        const double unten = 1.06 * H + mh * static_cast<double>(k);
        for (int d = 1; d <= m.tage; ++d) {
            const Date tag = Date::fromYmd(m.jahr, m.monat, d);
            // With the first of the month in column 3, a Wednesday, the 10th falls in column 12,
            // which the heads name "Fr". The days thus stand under their weekdays in each strip.
            const int c = m.spalte + d - 1;
            // Here Monday is 1, so 6 is Saturday and 7 is Sunday.
            const int wt = wochentag_ab_montag(tag);
            const bool spiel = std::find(termine.begin(), termine.end(), tag) != termine.end();
            // The fixture is tested first, so a match on a Sunday is blue and not the grey of the
            // weekend.
            const QColor fuellung = spiel     ? blau
                                    : wt == 6 ? QColor(160, 160, 160)
                                    : wt == 7 ? QColor(140, 140, 140)
                                              : QColor(250, 250, 250);
            kasten_zeichnen(b, spalteLinks(c), oben, spalteLinks(c + 1), unten, fuellung, QColor(80, 80, 80));
            // Set for the days alone; after them the size goes back for the month's name.
            b.fontSize = zahlengroesse;
            zellentext_an(b, spalteLinks(c), oben, spalteLinks(c + 1), unten, QStringLiteral(" %1 ").arg(d),
                          spiel ? weiss : schwarz, false);
        }
        b.fontSize = seitengroesse;
        // The name's band lies in the strip's upper half and ends at oben, so it covers none of
        // the days.
        const double bandOben = 1.06 * H + mh * (static_cast<double>(k) - 1);
        kasten_zeichnen(b, 0.09 * W, bandOben, 0.25 * W, oben, QColor(80, 80, 80));
        farbtext_an(b, 0.10 * W, bandOben, Date::monthName(m.monat) + QStringLiteral(" %1 ").arg(m.jahr), weiss, true);
    }
}

// --- Registration -------------------------------------------------------------------------

void spielplan_druck_registrieren() {
    // The windows must be known to Forms before the dialog can fetch the editor by its type and
    // the editor can open the print page by its name.
    Forms::registerForm<SpielplanDruckFenster>();
    Forms::registerForm<SpielplanDatenFenster>();
    Forms::registerForm<SpielplanDruckSeite>();
}

}  // namespace pwk
