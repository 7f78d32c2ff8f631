// MatchplanDruckSeite, "Ausdruck Matchplan": the plan for the next match on one page. The page holds
// the frames, headings and the match plan window's four notes; the line-up pitch, the
// opponent analysis and the formation are drawn by the match plan board into boxes of
// their own, and the ruled note lines into a fourth. The page and the four boxes are
// printed as one job, each box inside its frame; the players the line-up leaves out follow
// on a second sheet. Every load prints,
// and so does every drucken(); an activation only draws.
#pragma once

#include "mainwindow/print_preview.h"

#include <QRectF>

#include <array>
#include <vector>

namespace pwk {

class MatchplanDruckSeite : public DruckSeitenFenster {
    Q_OBJECT
public:
    static constexpr const char* kName = "MatchplanDruckSeite";
    MatchplanDruckSeite();
    ~MatchplanDruckSeite() override;

    std::array<PictureBox*, 5> kastenBilder{};  // 0 pitch, 1 opponent, 2 unused, 3 formation, 4 note lines
    PictureBox* restBild = nullptr;  // the second sheet: the players the line-up leaves out

    DruckErgebnis drucken() override;

protected:
    SeitenErgebnis seiteZeichnen() override;
    void Load() override;

private:
    DruckErgebnis auftrag();
};

// A multi-line text in a white box with a thin border: broken at the box's width, lines
// past its bottom edge left out.
void notizfeld_zeichnen(PictureBox& b, double x1, double y1, double x2, double y2, const QString& text);

// A printed box of the page: its index in kastenBilder, its frame and where it is printed, in
// the units of a page picture W wide and H high.
struct Druckflaeche {
    int box;
    QRectF rahmen;
    QRectF kasten;
};
std::vector<Druckflaeche> matchplan_druckflaechen(double W, double H);

void matchplan_druck_registrieren();

}  // namespace pwk
