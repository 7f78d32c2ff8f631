// The printed training units.
//
// TrainingseinheitDruckSeite, "Trainingseinheit drucken": the training sheet of the unit chosen in the
// training-unit manager: title band with the date line, the squad with empty attendance
// boxes, the five planned exercises drawn, the coach's remarks, and as the manager's
// options choose the next or last match day, the table and the attendance chart.
//
// TrainingseinheitSchlichtDruckSeite, "Trainingseinheit drucken (Plain)": the five exercises of the unit chosen in the
// training-unit manager, each in a framed row with its drawing in print colours, the
// first part of its name and its description, and a footer with the date.
//
// Both read what the manager shows while they draw; the manager's window hands it over
// through einheit_druck_quelle_setzen, so this folder needs nothing of the training
// windows.
#pragma once

#include "mainwindow/print_preview.h"
#include "platform/controls.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace pwk {

// What the manager shows for the printout.
struct EinheitDruckAngaben {
    QString einheit;  // the selected unit; empty for none
    QString bemerkungen;
    bool datumszeile = false;
    QString wochentag;  // "Donnerstag, den "
    QString datum;
    bool naechster_links = false;
    bool naechster_rechts = false;
    bool letzter_links = false;
    bool letzter_rechts = false;
    bool tabelle = false;
    bool beteiligung = false;
};

// The manager's window attaches where the pages read from; nullptr detaches. Without one
// no unit is selected.
void einheit_druck_quelle_setzen(std::function<EinheitDruckAngaben()> quelle);
EinheitDruckAngaben einheit_druck_angaben();

// The footer of a printed unit: "16.12.2026 PWK Pitchwerk " and the product's web address.
QString einheit_fusszeile();

class TrainingseinheitDruckSeite : public DruckSeitenFenster {
    Q_OBJECT
public:
    static constexpr const char* kName = "TrainingseinheitDruckSeite";
    TrainingseinheitDruckSeite();

    KontrollFeld<TextBox> uebungsnamenFelder;  // on the page picture, as the descriptions
    KontrollFeld<TextBox> beschreibungsFelder;
    TextBox* bemerkungenFeld;

    // Blocks of the header that find no panel on the sheet go to a second sheet with the
    // same heading; the print pass prints both.
    int seitenAnzahl() const override { return blaetter_; }
    void seiteWaehlen(int seite) override { blatt_ = seite; }

protected:
    SeitenErgebnis seiteZeichnen() override;

private:
    QStringList gemeldet_;  // the files named after the last drawing
    int blaetter_ = 1;  // sheets of the last drawing
    int blatt_ = 1;  // the sheet the next drawing draws
};

// The parts of the training sheet, in the page's units u = width / 1.25, v = height / 2.25.
struct EinheitSeite {
    double u = 0;
    double v = 0;
};
// The squad list of the right column: heading, and a row with five empty attendance boxes
// for each player, the rows sharing 0.4 v to 1.0 v. A squad whose rows would be lower than a
// line of the smallest size stands in two columns, each with its own headings.
void kaderliste_zeichnen(PictureBox& b, const EinheitSeite& s, const QStringList& spieler);

class TrainingseinheitSchlichtDruckSeite : public DruckSeitenFenster {
    Q_OBJECT
public:
    static constexpr const char* kName = "TrainingseinheitSchlichtDruckSeite";
    TrainingseinheitSchlichtDruckSeite();

    KontrollFeld<PictureBox> uebungsBilder;  // inside the page picture, as the labels
    KontrollFeld<Label> beschreibungsBeschriftungen;
    KontrollFeld<Label> uebungsnamenBeschriftungen;  // first part of the exercise names
    Label* fusszeileBeschriftung;

protected:
    SeitenErgebnis seiteZeichnen() override;

private:
    QStringList gemeldet_;  // the files named after the last drawing
};

void einheiten_druck_registrieren();

}  // namespace pwk
