/*
 * Switches the main window between six layouts and keeps the current number in a file.
 * naechste_ansicht steps through all six, while the menu entries pick 1 to 4 through
 * ansichtWaehlen. Both write the number first, then set the panels, then draw. Drawing goes
 * through the table from hauptfenster_prozeduren.
 */
#include "mainwindow/layouts.h"

#include "core/dateien/paths.h"
#include "core/dateien/record.h"
#include "core/dateien/record_cache.h"
#include "mainwindow/main_window.h"

#include <exception>

namespace pwk {

namespace {

const QString kAnsichtDatei = QStringLiteral("\\temp\\temp_kalendertag");

// An empty std::function throws when called, so procedures that are not set are skipped here.
void aufrufen(const std::function<void()>& prozedur) {
    if (prozedur) prozedur();
}

// The preview of layout 6 lies in the attendance panel's place and stays on top of it.
void vorschauZeigen(HauptFenster& f, bool sichtbar) {
    f.uebungsvorschau->setVisible(sichtbar);
    if (sichtbar) f.uebungsvorschau->raise();
}

// A menu entry of Datei > "Ansichten": the number, the column's panels, the drawing.
void ansichtWaehlen(int ansicht, const std::function<void()>& zeichnen) {
    ansicht_schreiben(ansicht);
    HauptFenster& f = hauptfenster();
    f.panelsFuerAnsicht(ansicht);
    // A preview left visible by layout 6 stays above the attendance panel.
    if (!f.uebungsvorschau->isHidden()) f.uebungsvorschau->raise();
    aufrufen(zeichnen);
}

}  // namespace

int ansicht_lesen() {
    try {
        const auto inhalt = dateiinhalt(pfad(kAnsichtDatei));
        const std::optional<Item> erstes = inhalt ? inhalt->erstes() : std::nullopt;
        if (!erstes) return 0;
        const double zahl = erstes->toNumber();
        const int ansicht = static_cast<int>(zahl);
        // The cast drops the fraction, so comparing it with the original number refuses 2.5 as
        // well as 0 and 7.
        if (ansicht != zahl || ansicht < 1 || ansicht > 6) return 0;
        return ansicht;
    } catch (const std::exception&) {
        return 0;  // missing, unreadable, or no number
    }
}

void ansicht_schreiben(int ansicht) { writeRecords(pfad(kAnsichtDatei), RecordWriter().number(ansicht)); }

void naechste_ansicht() {
    HauptFenster& f = hauptfenster();
    const HauptfensterProzeduren& p = hauptfenster_prozeduren();

    // A result of 0, meaning no usable number, leads to layout 1; after 6 the sum is 7 and wraps
    // to 1.
    int ansicht = ansicht_lesen() + 1;
    if (ansicht == 7) ansicht = 1;
    ansicht_schreiben(ansicht);

    // The slideshow stops, whatever comes next; layout 6 starts it again.
    f.diaschauTakt->setInterval(0);

    switch (ansicht) {
        case 1:
            f.panelsFuerAnsicht(1);
            vorschauZeigen(f, false);
            leere_prozedur2();
            break;
        case 2:
            f.panelsFuerAnsicht(2);
            vorschauZeigen(f, false);
            aufrufen(p.kalender_rechts_zeichnen);
            break;
        case 3:
            f.panelsFuerAnsicht(3);
            vorschauZeigen(f, false);
            aufrufen(p.monatskalender_zeichnen);
            break;
        case 4:
            f.panelsFuerAnsicht(4);
            vorschauZeigen(f, false);
            kalender_rechts_neuzeichnen();
            break;
        case 5:
            // The number still advances, so the next call reaches layout 6.
            break;  // the panels stay as they are
        case 6:
            f.spieltagstafel->setVisible(true);
            f.naechsteTageTafel->setVisible(true);
            f.beteiligungTafel->setVisible(false);
            f.kalenderTafel->setVisible(false);
            vorschauZeigen(f, true);
            f.diaschauTakt->setInterval(kDiaschauIntervall);
            // Draws the first preview at once; diaschau_takt calls the same procedure on later
            // ticks.
            aufrufen(p.uebungen_menu);
            aufrufen(p.monatskalender_zeichnen);
            break;
    }
}

// The empty function means that nothing is drawn, as in case 1 above.
void standardansichtWaehlen() { ansichtWaehlen(1, {}); }

void kalenderRechtsWaehlen() { ansichtWaehlen(2, hauptfenster_prozeduren().kalender_rechts_zeichnen); }

void monatskalenderWaehlen() { ansichtWaehlen(3, hauptfenster_prozeduren().monatskalender_zeichnen); }

// Passes the wrapper, so the drawing procedure is looked up only when it is called.
void kalenderRechtsV2Waehlen() { ansichtWaehlen(4, kalender_rechts_neuzeichnen); }

void diaschau_takt() { aufrufen(hauptfenster_prozeduren().uebungen_menu); }

void kalender_rechts_neuzeichnen() { aufrufen(hauptfenster_prozeduren().kalender_rechts_zeichnen); }

void leere_prozedur2() {}

void leere_prozedur(const QString&) {}

}  // namespace pwk
