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

    Frame* uebungsauswahlRahmen;
    Frame* uebungsinfoRahmen;
    Frame* zusammenstellungRahmen;
    Frame* trainingsplanRahmen;
    TabStrip* kategorienReiter;  // "alle Übungen" and the 20 categories, with their counts
    ListBox* uebungenListe;
    PictureBox* vorschauBild;  // drawing of the selected exercise
    PictureBox* kategorisierungBild;  // its categorisation table
    TextBox* beschreibungFeld;  // its description
    PictureBox* bewertungenBild;  // its three rating gauges
    CommandButton* einheitSpeichernKnopf;
    CommandButton* schliessenKnopf;
    CommandButton* uebungSuchenKnopf;
    CommandButton* uebersichtKnopf;
    PictureBox* inhaltBild;  // the unit overview
    KontrollFeld<PictureBox> platzBilder;  // slot drawings, 0 to 4
    KontrollFeld<TextBox> platzNamenFelder;
    KontrollFeld<TextBox> platzBeschreibungFelder;
    KontrollFeld<PictureBox> platzKategorisierungBilder;

    void kategorieWechseln();
    void uebungVorschauen();
    void platzFuellen(int k);
    void platzLeeren(int k);
    void einheitSpeichernOeffnen();
    void schliessen();
    void uebungsfilterOeffnen();
    void uebersichtOeffnen();

protected:
    void Load() override;

private:
    // The exercise named by the list's selection, or nothing when no entry is selected.
    std::optional<Uebung> gewaehlteUebung();
};

inline const QString kMeldungUebungWaehlen =
    QStringLiteral("Sie müssen eine Übung in der Liste oben links auswählen...");

}  // namespace pwk
