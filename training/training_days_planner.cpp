/*
 * Draws one month as a column of day rows and lets the user plan training days in it, by pressing
 * a row or by weekday for several days at once. The window holds no days itself: its buttons and
 * presses change data kept outside it, and zeichnen then draws the whole month again from that
 * data. Load places the controls and fills the list of states, and Activate draws the first
 * picture. Changes are kept by the OK button, while the other button and closing the window
 * discard them.
 */
#include "training/training_days_planner.h"

#include "core/dateien/store.h"
#include "core/training/planung_ordnung.h"
#include "core/training/trainingstage.h"
#include "exercises/fenster_hilfe.h"
#include "platform/fehlergrenze.h"
#include "platform/fonts.h"
#include "platform/msgbox.h"
#include "platform/picture_drawing.h"
#include "training/plan_zellen.h"

#include <QCloseEvent>
#include <algorithm>
#include <stdexcept>

namespace pwk {

namespace {

// An item that cannot be read as text counts as empty, so one bad holiday entry does not break off
// the drawing of the month.
QString als_text(const Item& i) {
    try {
        return i.toText();
    } catch (const std::invalid_argument&) {
        return {};
    }
}

const QColor kHellgrau = RGB(210, 210, 210);

}  // namespace

// Moves the shared month by the given step before it draws, so a call is not a mere repaint: 0
// draws the same month again, and 1 called twice goes on by two months. The month's date must be
// its first day, because the rows are counted on from it. The month's name is returned for the
// caller to show.
QString trainingstage_zeichnen(PictureBox& bild, const QString& land, int schritt) {
    const Date monat = planer_monat_schritt(schritt);
    const double w = bild.scaleWidth();
    const double h = bild.scaleHeight();
    bild.clear();
    bild.fontName = QStringLiteral("Tahoma");
    bild.fontSize = 8;
    bild.fontBold = false;
    bild.foreColor = kSchwarz;

    kasten_zeichnen(bild, 0.03 * w, 0.01 * h, 0.9 * w, 0.04 * h, kBlau);
    const QString titel = QStringLiteral("Trainingsplanung: Trainingseinheiten eintragen");
    zellentext_an(bild, 0.04 * w, 0.01 * h, 0.9 * w, 0.04 * h, titel, kWeiss, true);

    const FerienDaten& f = daten().ferien_daten;
    const std::vector<Date> geplant = trainingstage();
    // A row is a 31st of 0.9 h in every month, so rows keep their height and a month of 28 days
    // ends at about 0.86 h. trainingstag_klick gets just the point and the picture's size, so it
    // has to reckon with these same fractions; change both together.
    const double zeile = 0.9 * h / 31.0;
    const int tage = Date::daysInMonth(monat.year(), monat.month());
    for (int k = 0; k < tage; ++k) {
        const Date tag = monat.addDays(k);
        const double oben = 0.05 * h + k * zeile;
        const double unten = oben + zeile;
        // The alternating grey comes first, and weekdays 7 and 1 then replace it with their own
        // blue. k starts at 0, so the first of the month has the lighter grey.
        QColor farbe = (k % 2 == 0) ? kHellgrau : RGB(180, 180, 180);
        if (tag.weekday() == 7) farbe = RGB(80, 80, 255);
        if (tag.weekday() == 1) farbe = RGB(120, 120, 255);
        // The frame spans the whole row and is drawn before the cells, which then cover parts of
        // it.
        bild.box(0.03 * w, oben, 0.9 * w, unten, kSchwarz);
        kasten_zeichnen(bild, 0.03 * w, oben, 0.3 * w, unten, farbe);
        // Each text in its cell of the day's row, which adjoins the days above and below.
        auto text = [&](double von, double bis, const QString& t, const QColor& schrift, bool fett) {
            zellentext_an(bild, von * w, oben, bis * w, unten, t, schrift, fett, Zellenlage::ZeilenanfangOben);
        };
        text(0.04, 0.09, tag.format(QStringLiteral("ddd")).left(2), kSchwarz, false);
        text(0.09, 0.3, tag.toString(), kSchwarz, false);

        // A public holiday's red box covers the school holidays' box of its day, so that is
        // not drawn beneath it.
        bool feiertag = false;
        // The lists count from 1 up to and including their number. An unreadable date gives an
        // empty value, which equals no day and so marks none.
        for (int i = 1; i <= f.feiertage_anzahl; ++i)
            feiertag = feiertag || datum_wenn_gueltig(f.feiertag_datum[i]) == tag;
        // The holiday flag is part of the loop's condition, so on a public holiday no school
        // holiday is looked at.
        for (int i = 1; i <= f.ferien_anzahl && !feiertag; ++i) {
            const auto von = datum_wenn_gueltig(f.ferien_von[i]);
            const auto bis = datum_wenn_gueltig(f.ferien_bis[i]);
            // The empty dates are sorted out first, since the comparisons at the end read their
            // values. First and last day both belong to the holidays, and entries of other states
            // are passed over.
            if (!von || !bis || als_text(f.ferien_land[i]) != land || *von > tag || *bis < tag) continue;
            // The first and last day get the wide box that holds the name, the days between a
            // narrow one. For holidays from the 6th to the 18th, the 6th and 18th reach to 0.6 w
            // and the 7th to 17th end at 0.35 w.
            const bool rand = tag == *von || tag == *bis;
            kasten_zeichnen(bild, 0.3 * w, oben, (rand ? 0.6 : 0.35) * w, unten, RGB(255, 120, 120));
            const QString name = als_text(f.ferien_name[i]);
            // Black: white on the pale red would be too faint to read.
            if (tag == *von) text(0.31, 0.6, name + QStringLiteral(" - Start"), kSchwarz, true);
            if (tag == *bis) text(0.31, 0.6, name + QStringLiteral(" - Ende"), kSchwarz, true);
        }
        // The state is not asked here, so a public holiday shows whichever state is chosen. If two
        // fall on one day, the later entry covers the earlier.
        for (int i = 1; i <= f.feiertage_anzahl; ++i) {
            if (datum_wenn_gueltig(f.feiertag_datum[i]) != tag) continue;
            kasten_zeichnen(bild, 0.3 * w, oben, 0.6 * w, unten, kRot);
            text(0.31, 0.6, als_text(f.feiertag_name[i]), kWeiss, true);
        }

        // A day without training offers its "TE" in grey, readable on its grey box; a planned
        // day shows it white on blue, with the red "X" that takes it out again.
        const bool geplanter_tag = std::find(geplant.begin(), geplant.end(), tag) != geplant.end();
        // Both cells are drawn for every day so that the columns stay whole; the second stays grey
        // and without its X until the day is planned.
        kasten_zeichnen(bild, 0.6 * w, oben, 0.7 * w, unten, geplanter_tag ? kBlau : kHellgrau);
        text(0.61, 0.7, QStringLiteral("TE"), geplanter_tag ? kWeiss : kPlatzhalterGrau, true);
        kasten_zeichnen(bild, 0.7 * w, oben, 0.74 * w, unten, geplanter_tag ? kRot : kHellgrau);
        if (geplanter_tag) text(0.71, 0.74, QStringLiteral("X"), kWeiss, true);
    }
    return u' ' + monat.format(QStringLiteral("mmmm yyyy"));
}

// Creates the controls and connects them, but gives them no place; that is left to Load, which
// knows the window's size. The controls belong to their frame or the window, which deletes them.
TrainingstagePlanungFenster::TrainingstagePlanungFenster() : Form(QString::fromLatin1(kName)) {
    setWindowTitle(QStringLiteral("Trainingstage - Planung"));
    setFont(zeichenSchrift(QStringLiteral("Tahoma"), 8));
    kalenderRahmen = new Frame(QStringLiteral("Kalender"), this);
    kalenderRahmen->setObjectName(QStringLiteral("kalenderRahmen"));
    monatBeschriftung = new Label(kalenderRahmen, QStringLiteral("monatBeschriftung"));
    monatZurueckKnopf = neuer_knopf(kalenderRahmen, "monatZurueckKnopf", QStringLiteral("<"));
    monatVorKnopf = neuer_knopf(kalenderRahmen, "monatVorKnopf", QStringLiteral(">"));
    tagelisteBild = new PictureBox(kalenderRahmen, QStringLiteral("tagelisteBild"));
    infoRahmen = new Frame(QStringLiteral("Info"), this);
    infoRahmen->setObjectName(QStringLiteral("infoRahmen"));
    schulferienBeschriftung =
        new Label(infoRahmen, QStringLiteral("schulferienBeschriftung"), QStringLiteral(" Schulferien"));
    bundeslandAuswahl = new ComboBox(infoRahmen, QStringLiteral("bundeslandAuswahl"));
    // The order matters beyond the captions: the place in this list is the index of the box and of
    // its flag in wochentageEintragen, with Montag at 0.
    const QString tage[] = {QStringLiteral("Montag"),  QStringLiteral("Dienstag"), QStringLiteral("Mittwoch"),
                            QStringLiteral("Donnerstag"), QStringLiteral("Freitag"), QStringLiteral("Samstag"),
                            QStringLiteral("Sonntag")};
    for (int i = 0; i < 7; ++i) {
        wochentageHaken.add(new CheckBox(infoRahmen, QStringLiteral("wochentageHaken(%1)").arg(i), tage[i]));
    }
    trainingstageEintragenKnopf =
        neuer_knopf(infoRahmen, "trainingstageEintragenKnopf", QStringLiteral("Trainingstage eintragen"));
    trainingstageLoeschenKnopf =
        neuer_knopf(infoRahmen, "trainingstageLoeschenKnopf", QStringLiteral("Trainingstage löschen"));
    okKnopf = neuer_knopf(infoRahmen, "okKnopf", QStringLiteral("OK"));
    schliessenKnopf = neuer_knopf(infoRahmen, "schliessenKnopf", QStringLiteral("schließen"));

    verbinden(monatZurueckKnopf, &QPushButton::clicked, this, [this] { zeichnen(-1); });
    verbinden(monatVorKnopf, &QPushButton::clicked, this, [this] { zeichnen(1); });
    // Another state changes which school holidays are shown, not the month, hence the step 0.
    verbinden(bundeslandAuswahl, &ComboBox::click, this, [this] { zeichnen(0); });
    verbinden(trainingstageEintragenKnopf, &QPushButton::clicked, this, [this] { wochentageEintragen(); });
    verbinden(trainingstageLoeschenKnopf, &QPushButton::clicked, this, [this] { trainingstageLoeschen(); });
    verbinden(okKnopf, &QPushButton::clicked, this, [this] { speichernUndSchliessen(); });
    verbinden(schliessenKnopf, &QPushButton::clicked, this, [this] { verwerfenUndSchliessen(); });
    // The first two values of the press are dropped, so it acts the same whatever they hold.
    verbinden(tagelisteBild, &PictureBox::mouseDown, this,
              [this](int, int, double x, double y) { tagGedrueckt(x, y); });
}

// The frames are placed first and their sizes read back, because the controls inside are laid out
// as fractions of their frame. Loading again also clears the weekday boxes and returns to the
// stored state.
void TrainingstagePlanungFenster::Load() {
    const QSizeF g = fenster_bemessen(this, 0.8, 0.8);
    setzeLageTwips(kalenderRahmen, 0.01 * g.width(), 0.01 * g.height(), 0.6 * g.width(), 0.9 * g.height());
    setzeLageTwips(infoRahmen, 0.62 * g.width(), 0.01 * g.height(), 0.3 * g.width(), 0.9 * g.height());
    const QSizeF f1 = lageTwips(kalenderRahmen).size();
    // Takes left, width, top, height, while setzeLageTwips takes left, top, width, height. in2
    // below has the same order for the second frame.
    const auto in1 = [&](QWidget* c, double l, double wd, double t, double ht) {
        setzeLageTwips(c, l * f1.width(), t * f1.height(), wd * f1.width(), ht * f1.height());
    };
    in1(monatBeschriftung, 0.03, 0.4, 0.05, 0.03);
    in1(monatZurueckKnopf, 0.03, 0.12, 0.09, 0.05);
    in1(monatVorKnopf, 0.16, 0.12, 0.09, 0.05);
    in1(tagelisteBild, 0.03, 0.7, 0.15, 0.8);
    const QSizeF f2 = lageTwips(infoRahmen).size();
    const auto in2 = [&](QWidget* c, double l, double wd, double t, double ht) {
        setzeLageTwips(c, l * f2.width(), t * f2.height(), wd * f2.width(), ht * f2.height());
    };
    in2(schulferienBeschriftung, 0.03, 0.8, 0.05, 0.03);
    // The combo keeps its own height instead of a fraction, which is why the boxes below start
    // from its real lower edge.
    setzeLageTwips(bundeslandAuswahl, 0.03 * f2.width(), 0.09 * f2.height(), 0.8 * f2.width(),
                   lageTwips(bundeslandAuswahl).height());
    // The weekday boxes stand one step apart below the state's combo and above the buttons;
    // each is as tall as the step, so none covers the next.
    const double tageOben = std::max(0.14 * f2.height(), lageTwips(bundeslandAuswahl).bottom() + 0.005 * f2.height());
    // The seven boxes must end above the button at 0.43 of the frame. Starting at 0.14 they take
    // the full step of 0.04 and end at 0.42; if the combo pushes the start down to 0.22, the step
    // shrinks to 0.21 / 7 = 0.03.
    const double schritt = std::min(0.04 * f2.height(), (0.43 * f2.height() - tageOben) / 7);
    for (int i = 0; i < 7; ++i) {
        setzeLageTwips(wochentageHaken(i), 0.03 * f2.width(), tageOben + i * schritt, 0.5 * f2.width(), schritt);
        wochentageHaken(i)->setValue(0);
    }
    in2(trainingstageEintragenKnopf, 0.03, 0.8, 0.43, 0.05);
    in2(trainingstageLoeschenKnopf, 0.03, 0.8, 0.48, 0.05);
    in2(okKnopf, 0.4, 0.28, 0.92, 0.05);
    in2(schliessenKnopf, 0.7, 0.28, 0.92, 0.05);

    const QFont fett = zeichenSchrift(QStringLiteral("Tahoma"), 8, true);
    monatBeschriftung->setFont(fett);
    schulferienBeschriftung->setFont(fett);
    for (QWidget* l : {static_cast<QWidget*>(monatBeschriftung), static_cast<QWidget*>(schulferienBeschriftung)}) {
        l->setStyleSheet(QStringLiteral("background-color: palette(base); color: palette(text); border: 1px solid;"));
    }
    tagelisteBild->setBackColor(palette().color(QPalette::Base));

    // The federal states of the holiday list once each, in the order of first appearance;
    // the stored state is the first choice and a pick stays until the window loads again.
    const FerienDaten& f = daten().ferien_daten;
    QStringList laender;
    for (int i = 1; i <= f.ferien_anzahl; ++i) {
        // An entry whose state is not a text counts as the empty name, which then appears once in
        // the list like any other.
        const QString land = f.ferien_land[i].isText() ? f.ferien_land[i].toText() : QString();
        if (!laender.contains(land)) laender.append(land);
    }
    // Load can run again for the same window, and without the clearing the states would be listed
    // twice.
    bundeslandAuswahl->clear();
    for (const QString& l : laender) bundeslandAuswahl->addItem(l);
    bundeslandAuswahl->setText(f.bundesland.isText() ? f.bundesland.toText() : QString());
}

// Draws with step 0, so coming back to the window keeps the month and picks up days changed
// elsewhere.
void TrainingstagePlanungFenster::Activate() { zeichnen(0); }

// All drawing in this window passes through here, so the label and the picture show the same
// month.
void TrainingstagePlanungFenster::zeichnen(int schritt) {
    monatBeschriftung->setText(trainingstage_zeichnen(*tagelisteBild, bundeslandAuswahl->text(), schritt));
}

// Turns the boxes into seven flags of 0 or 1, Monday first: Tuesday and Thursday ticked give 0, 1,
// 0, 1, 0, 0, 0. A box in another state than 1 counts as not ticked.
void TrainingstagePlanungFenster::wochentageEintragen() {
    std::array<int, 7> flags{};
    for (int i = 0; i < 7; ++i) flags[static_cast<std::size_t>(i)] = wochentageHaken(i)->value() == 1 ? 1 : 0;
    trainingstage_eintragen(flags);
    zeichnen(0);
}

// The removal returns the text to show. It is done before the message appears, but the picture
// follows once the message is closed.
void TrainingstagePlanungFenster::trainingstageLoeschen() {
    const QString meldung = trainingstage_entfernen();
    msgbox(meldung, Knoepfe::Ok, QStringLiteral("Info"));
    zeichnen(0);
}

void TrainingstagePlanungFenster::speichernUndSchliessen() {
    // The save ends before the main window's activation reloads the planned days.
    trainingstage_speichern();
    Hide();
}

// Hides the window as the saving path does; the discarding is called here because hiding is not
// closing and closeEvent is not relied on.
void TrainingstagePlanungFenster::verwerfenUndSchliessen() {
    trainingstage_verwerfen();
    Hide();
}

// Hands over the point with the picture's scale size, in the same units, and leaves it to
// trainingstag_klick to find the day and cell. The month is drawn again even if the press changed
// nothing.
void TrainingstagePlanungFenster::tagGedrueckt(double x, double y) {
    trainingstag_klick(x, y, tagelisteBild->scaleWidth(), tagelisteBild->scaleHeight());
    zeichnen(0);
}

// Closing the window by its frame discards the changes like the button does, before the base class
// handles the event. The save path must therefore hide the window and not close it.
void TrainingstagePlanungFenster::closeEvent(QCloseEvent* e) {
    trainingstage_verwerfen();
    Form::closeEvent(e);
}

}  // namespace pwk
