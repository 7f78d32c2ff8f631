// EbookDruckFenster: the exercise e-book. Loading it prints the whole catalogue as one job: a first
// page with the title and the contents, then for every main category with exercises a
// cover and pages of five exercises (drawing on the left, texts on the right) with a
// footer. Each part of a page is drawn into a box of its own and painted onto the page.
#pragma once

#include "mainwindow/print_preview.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/picture_box.h"

#include <QString>

namespace pwk {

class EbookDruckFenster : public Form {
    Q_OBJECT
public:
    static constexpr const char* kName = "EbookDruckFenster";
    EbookDruckFenster();

    PictureBox* seitenBild;  // the page picture holding the boxes, 12240 x 27360 twips
    KontrollFeld<PictureBox> zeichnungsBilder;  // the drawings, "zeichnungsBilder(0)" to "(4)"
    KontrollFeld<PictureBox> textBilder;  // the texts beside them, "textBilder(0)" to "(4)"
    PictureBox* deckblattBild;  // a category's cover
    PictureBox* fusszeileBild;  // the footer of an exercise page
    PictureBox* titelBild;  // over the start picture
    PictureBox* inhaltBild;  // the contents page

    // The page furniture, each into its own box.
    void titel_top();
    void titel_blatt();  // reads the index
    void deckblatt(const QString& kategorie_text, int anzahl_ue_kat);
    void seitenende(const QString& kategorie_text, int seiten_ausgabe);
    // One exercise into drawing box nr and text box nr: its drawing (when its file is there
    // in exactly that name), its main category, its running number, its categories and
    // its description.
    void ebook_uebungen_einzeichnen(int nr, const QString& ue_file, const QString& kategorie_text,
                                    int anzahl_eingetragen);

    // Prints the e-book (what the load does). A damaged index is reported and prints nothing.
    DruckErgebnis drucken();
    const DruckErgebnis& letzterDruck() const { return letzterDruck_; }

protected:
    void Load() override;

private:
    DruckErgebnis letzterDruck_;
};

}  // namespace pwk
