// The printed training plan, one job of several sheets: an overview sheet (the units with
// their five exercises and the share of every exercise category), one sheet per unit (at
// most 12) with the unit's five exercises drawn beside their descriptions and the plan's
// units listed at the right, and a sheet for notes.
//
// WochenplanDruckSeite, "Drucken_Wochenplan", prints the saved weekly plan named in the weekly plan
// editor's plan box; TrainingsplanDruckSeite, "Ausdruck Trainingsplan", prints the plan system's plan from its
// hand-over file. Both are one window class that differs by the options of PlanDruckArt.
// Every activation clears and draws all sheets anew; loading the window (and every print
// asked for while it is loaded) prints them.
#pragma once

#include "core/training/plan_ausdruck.h"
#include "mainwindow/print_preview.h"
#include "platform/controls.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

namespace pwk {

class PictureBox;
struct Uebung;
class DruckAuftrag;

// --- The drawings ------------------------------------------------------------------------

// Title band (dark grey, the title in 14 point bold white) and product band ("PWK Pitchwerk"
// and the web address) of the overview and the notes page; W and H are the picture's.
void plan_kopf_zeichnen(PictureBox& b, const QString& titel);

// What the overview page shows.
struct PlanUebersicht {
    QString titel;  // "Trainingsplan " and the plan's name
    std::optional<Farbpaar> farbe;  // the weekly plan's colours; none: white boxes, black text
    bool kategorieFarben = false;  // exercise boxes coloured by their category (plan system)
    struct Einheit {
        QString beschriftung;  // the caption in the light grey box
        // Each slot's category: it decides whether the slot shows and, in the plan system,
        // its colours.
        std::array<QString, kPlanDruckUebungen> kurznamen;
        std::array<QString, kPlanDruckUebungen> uebungen;  // each slot's readable name
    };
    std::vector<Einheit> einheiten;
    Zaehlliste kategorien;  // in the order first met
};
// The row pitch of the unit overview and of the category rows, as fractions of the height.
inline constexpr double kUebersichtEinheitenAbstand = 0.04;
// The overview and the notes page: their pictures' width, as a fraction of the page
// picture's, and where their bands, rows and bars end, as a fraction of their own width.
// Printed at 5 % of the paper's width, each sheet then spans the printable width of an A4 or
// letter sheet without reaching past it.
inline constexpr double kUebersichtBreite = 0.88;
inline constexpr double kUebersichtRechts = 0.98;
// The five exercise boxes of a unit's row, set in under the unit's label from this fraction
// of the width on and ending where the bands end; the exercises' names take one size, the
// one the longest needs in a box, 6 point at the least.
inline constexpr double kUebersichtUebungLinks = 0.12;
inline constexpr double kUebersichtUebungBreite = (kUebersichtRechts - kUebersichtUebungLinks) / 5;
double kategorie_zeilenabstand(int kategorien);
// The font size of the category rows: 8 point, smaller when many rows share the space.
double kategorie_schriftgroesse(int kategorien);
// The one size of the overview's exercise names: the one the longest needs in its box, from
// 8 point down to 6 (a longer name is then cut between words).
double uebersicht_uebungsgroesse(PictureBox& b, const PlanUebersicht& u);
void uebersichtsseite_zeichnen(PictureBox& b, const PlanUebersicht& u);
void notizseite_zeichnen(PictureBox& b);

// The frame of a description box: band with "Beschreibung der Übung" and ten rules; W and
// H are the page picture's.
void beschreibungsrahmen_zeichnen(PictureBox& b, double W, double H);

// The unit column of unit i (from 1) of the printout.
struct EinheitenSpalte {
    QString band;  // the header band's text
    QStringList zeilen;  // one row per unit
    std::optional<Farbpaar> farbe;  // none: green band and marker, light grey counter, black texts
};
void einheitenspalte_zeichnen(PictureBox& b, double W, double H, int i, const EinheitenSpalte& s);

// Name bar, category boxes and description lines of an exercise into its description box.
void beschreibung_schreiben(PictureBox& b, double W, double H, const QString& name, const Uebung& u);
// The place of an exercise the sheet has none for: a frame in light grey on the panel's
// colour, so the sheet keeps its five rows to sketch an exercise in by hand.
void leeres_uebungsfeld_zeichnen(PictureBox& b, const QColor& hintergrund);
// A description line as printed: a line break (CR LF, CR or LF) is one blank.
QString beschreibungszeile(QString zeile);

// --- The windows -------------------------------------------------------------------------

// What the two plan print windows differ by.
struct PlanDruckArt {
    bool wochenplan = true;  // the weekly plan (else the plan system's hand-over file)
    QString schluessel;  // the renderer's key of the exercise panels, without the number
    // The description boxes' width (of the page's width) and place (of the printer page's
    // width), as far as the paper has room for them (beschreibungs_lage).
    double beschreibungBreite = 0.30;
    double beschreibungLinks = 0.47;
    QColor panelFarbe;  // back colour of the exercise panels
};

// Where a unit sheet's description boxes stand on paper PW wide (twips of the printable
// area), W being the page picture's width: from the place the window names, but never over
// the exercise drawings beside them (from 0.02 PW, 0.42 W wide), and as wide as the window
// names, but ending before the unit column at 0.8 PW, so neither the drawing's right edge
// nor the ends of the category words are hidden on a narrow sheet.
struct BeschreibungsLage {
    double links;
    double breite;
};
BeschreibungsLage beschreibungs_lage(const PlanDruckArt& art, double W, double PW);

class PlanDruckFenster : public DruckSeitenFenster {
    Q_OBJECT
public:
    PlanDruckFenster(const QString& name, PlanDruckArt art);

    // Inside druckBild, never shown themselves: exercise panels, units' columns, description
    // boxes, overview and notes page.
    KontrollFeld<PictureBox> uebungsBilder;  // 0 to 59
    KontrollFeld<PictureBox> einheitenSpalten;  // 0 to 11
    KontrollFeld<PictureBox> beschreibungsBilder;  // 0 to 59
    PictureBox* uebersichtsBild;
    PictureBox* notizBild;

    const PlanDruckArt& art() const { return art_; }
    // The units printed by the last activation, and the units the plan holds.
    int einheiten_anzahl() const { return einheiten_anzahl_; }
    int belegte_einheiten() const { return belegt_; }
    // The overview's input of the last activation.
    const PlanUebersicht& uebersicht() const { return uebersicht_; }

    // Draws every sheet anew and prints them as one job; tells the user where it went.
    DruckErgebnis drucken() override;
    const DruckErgebnis& letzterDruck() const { return letzterDruck_; }

    // The print pass on a job already started: sheet 1, the unit sheets, the notes sheet.
    bool blaetterDrucken(DruckAuftrag& auftrag) const;

protected:
    SeitenErgebnis seiteZeichnen() override;
    void Load() override;

private:
    void bilderEinrichten(double W, double H);
    void einheitZeichnen(int n, const PlanDruckEinheit& e, const UebungsLeser& leser, double W, double H,
                         Zaehlliste& kategorien);

    PlanDruckArt art_;
    int einheiten_anzahl_ = 0;
    int belegt_ = 0;
    PlanUebersicht uebersicht_;
    DruckErgebnis letzterDruck_;
};

// The weekly plan's name: the text of the weekly plan editor's plan box (planAuswahl), read through the
// registry by name; empty when that window is not loaded.
QString wochenplan_druckname();

class WochenplanDruckSeite : public PlanDruckFenster {
    Q_OBJECT
public:
    static constexpr const char* kName = "WochenplanDruckSeite";
    WochenplanDruckSeite();
};

class TrainingsplanDruckSeite : public PlanDruckFenster {
    Q_OBJECT
public:
    static constexpr const char* kName = "TrainingsplanDruckSeite";
    TrainingsplanDruckSeite();
};

void plandruck_registrieren();

}  // namespace pwk
