// The table and match-day printout. TabelleSpieltagDruckFenster "Tabelle und Spieltag" lets the user pick a
// match day of the current league and preview its fixtures; its "Drucken" prints TabelleSpieltagDruckSeite:
// the chosen day's fixtures, the league table with each team's last five results as
// coloured marks (the own team red), and the own team's place after every match day as
// bars and a red line between the promotion and relegation places.
#pragma once

#include "mainwindow/print_preview.h"

#include <QString>

class QGroupBox;
class QPushButton;

namespace pwk {

class CheckBox;
class ComboBox;
class PictureBox;
class TextBox;

// The match day a text names: the day 1 to 38 whose two-character form (" 1" to " 9",
// "10" to "38") equals the text's last two characters; 0 when none does.
int gewaehlter_spieltag(const QString& text);

// The fixture rows of a match day of a league of n teams: n / 2, a half to the even
// neighbour, at most 10.
int paarungszeilen(int teams);

// The number of match days shown and printed: the league's, at most 38.
int druck_spieltage(int teams);

class TabelleSpieltagDruckFenster : public Form {
    Q_OBJECT
public:
    static constexpr const char* kName = "TabelleSpieltagDruckFenster";
    TabelleSpieltagDruckFenster();

    QGroupBox* tabelleSpieltagRahmen;
    CheckBox* aktuellerSpieltagHaken;
    ComboBox* spieltagAuswahl;
    PictureBox* vorschauBild;  // the chosen day's fixtures
    CheckBox* aktuelleTabelleHaken;
    CheckBox* bemerkungHaken;
    TextBox* bemerkungFeld;
    QPushButton* druckenKnopf;
    QPushButton* schliessenKnopf;

    // Draws the preview of the chosen day's fixtures.
    void spieltagVorschauZeichnen();
    // Chooses the current match day (as the match-day panel finds it) with its preview.
    void aktuellenSpieltagWaehlen();
    // Asks, and on "Ja" prints the page (again, when its window is open).
    void seiteDrucken();

protected:
    void Load() override;
};

class TabelleSpieltagDruckSeite : public DruckSeitenFenster {
    Q_OBJECT
public:
    static constexpr const char* kName = "TabelleSpieltagDruckSeite";
    TabelleSpieltagDruckSeite();

protected:
    SeitenErgebnis seiteZeichnen() override;
};

// Draws the whole page into the picture: frame, the match day chosen in TabelleSpieltagDruckFenster's spieltagAuswahl,
// the league table (rewriting every team's form file), the remark below it when there is
// one, and the season course. Throws FileError or PathError for a missing or damaged file.
void tabelle_spieltag_zeichnen(PictureBox& bild, const QString& combo_text, const QString& bemerkung = {});

// Registers TabelleSpieltagDruckFenster and TabelleSpieltagDruckSeite; the print menu opens TabelleSpieltagDruckFenster.
void tabelle_spieltag_registrieren();

}  // namespace pwk
