// EinheitZusammenstellenFenster, "Trainingseinheit zusammenstellen": the training-unit composer. The coach picks
// exercises by category tab (or through the filter "UE-Suchen"), previews them with their
// description, rating gauges and categorisation table, and puts them into the five slots of
// the unit; "Trainingsinhalt" below sums up what the unit holds, "Trainingseinheit
// speichern" opens the save dialog.
#pragma once

#include "core/training/uebung.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/picture_box.h"

#include <QString>
#include <array>
#include <optional>

namespace pwk {

// The categorisation table of an exercise: its five categories in grey rows, the three
// ratings in red, green and yellow cells.
void kategorisierung_zeichnen(PictureBox& bild, const std::array<QString, 5>& kategorien, int intensitaet,
                              int umfang, int spass);

// The three rating gauges of the preview: white boxes with a blue bar of 0.07 of the
// height per point.
void bewertungen_zeichnen(PictureBox& bild, int intensitaet, int umfang, int spass);

// Background and text colour of a text box, and its face: Tahoma 8, bold or regular.
void farben(TextBox* t, const QColor& hinten, const QColor& vorn);
void schrift(TextBox* t, bool fett);
// An exercise's name box: the word in bold, black on light blue for "Aufwaermen" and
// "Spiel", white on blue for every other word.
void namensfeld_setzen(TextBox* t, const QString& wort);

// The composer's work file: the exercises its list shows, for the overview window.
QString ube_temp_pfad();  // /temp/ube_temp

class EinheitZusammenstellenFenster : public Form {
    Q_OBJECT
public:
    static constexpr const char* kName = "EinheitZusammenstellenFenster";
    EinheitZusammenstellenFenster();

    Frame* Frame1;  // "Auswahl der Übungen:"
    Frame* Frame2;  // "weitere Informationen zur Übung"
    Frame* Frame4;  // "Zusammenstellung:"
    Frame* Frame3;  // "Trainingsplan für diese Trainingseinheit"
    TabStrip* TabStrip1;  // "alle Übungen" and the 20 categories, with their counts
    ListBox* List1;  // exercise names
    PictureBox* Picture2;  // drawing of the selected exercise
    PictureBox* Picture6;  // its categorisation table
    TextBox* Text1;  // its description
    PictureBox* Picture3;  // its three rating gauges
    CommandButton* Command1;  // "Trainingseinheit speichern"
    CommandButton* Command2;  // "Formular schließen"
    CommandButton* Command3;  // "UE-Suchen"
    CommandButton* Command4;  // "Übersicht 2"
    PictureBox* Picture5;  // the unit overview
    KontrollFeld<PictureBox> Picture1;  // slot drawings, "Picture1(0)" to "Picture1(4)"
    KontrollFeld<TextBox> Text2;  // slot name boxes
    KontrollFeld<TextBox> Text3;  // slot description boxes
    KontrollFeld<PictureBox> Picture4;  // slot categorisation tables

    void TabStrip1_Click();
    void List1_Click();  // preview
    void Picture1_Click(int k);  // fill slot k
    void Text2_Click(int k);  // empty slot k
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();

protected:
    void Load() override;

private:
    // The exercise named by the list's selection, or nothing when no entry is selected.
    std::optional<Uebung> gewaehlteUebung();
};

inline const QString kMeldungUebungWaehlen =
    QStringLiteral("Sie müssen eine Übung in der Liste oben links auswählen...");

}  // namespace pwk
