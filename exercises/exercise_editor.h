// UebungErstellenFenster, "Übung erstellen": the exercise editor. The user draws one exercise on a whole,
// half or quarter pitch (players, coaches, poles, cones, markers, flags, balls, texts,
// goals and four kinds of paths in five colours), gives it a main category, five
// categories, three ratings and a description, and saves it under a generated name into
// \liga\uebungen\ and the index alle_uebungen.
//
// The exercise being drawn lives in the controls and in the two work files \liga\temp_trainn
// (elements) and \liga\tempspielf (pitch kind); the path being drawn lives in the four
// coordinate boxes koordinatenFelder(0) to (3) ("0" = not set).
#pragma once

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/picture_box.h"

#include <QString>
#include <QStringList>

namespace pwk {

struct UebungsElement;

class UebungErstellenFenster : public Form {
    Q_OBJECT
public:
    static constexpr const char* kName = "UebungErstellenFenster";
    UebungErstellenFenster();

    Frame* zeichenRahmen;  // top: kinds, colours, pitch buttons, drawing box
    Frame* beschreibungRahmen;  // bottom left: description, ratings, reset
    Frame* einordnungRahmen;  // bottom right: main category, random part
    Label* auswahlBeschriftung;
    ListBox* elementArtListe;  // the kind of the next element
    PictureBox* linienLegende;  // the four path kinds in their line styles
    Label* farbeBeschriftung;
    ListBox* farbeListe;  // of the next element
    CommandButton* ganzesSpielfeldKnopf;
    CommandButton* halbesSpielfeldKnopf;
    CommandButton* eckeKnopf;
    CommandButton* halleKnopf;  // "Halle": no action
    CommandButton* wegSpeichernKnopf;
    Label* textBeschriftung;
    TextBox* elementTextFeld;  // the label text of the next point element
    CommandButton* letztesElementLoeschenKnopf;
    Label* wegHinweis;  // how paths are drawn
    KontrollFeld<TextBox> koordinatenFelder;  // start x, y, end x, y
    PictureBox* zeichenfeld;  // the pitch the exercise is drawn on
    Label* beschreibungBeschriftung;
    TextBox* beschreibungFeld;
    KontrollFeld<ComboBox> kategorieAuswahlen;  // categories 1 to 5
    Label* intensitaetBeschriftung;
    Label* umfangBeschriftung;
    Label* spassFaktorBeschriftung;
    Slider* intensitaetRegler;
    Slider* umfangRegler;
    Slider* spassFaktorRegler;
    CommandButton* allesZuruecksetzenKnopf;
    Label* einordnungBeschriftung;
    ListBox* hauptkategorieListe;
    Label* dateizusatzBeschriftung;
    TextBox* dateizusatzFeld;  // the random name part (locked)
    CommandButton* neueUebungKnopf;
    CommandButton* neuZeichnenKnopf;
    CommandButton* uebungSpeichernKnopf;
    CommandButton* schliessenKnopf;
    // Handlers.
    // A path kind takes the click as its start or end (the right button clears both); any
    // other kind is placed there.
    void zeichenfeldGedrueckt(int knopf, int umschalt, double x, double y);
    void wegSpeichern();
    void neuZeichnen();  // redraw through the renderer
    void letztesElementLoeschen();
    void ganzesSpielfeldWaehlen();
    void halbesSpielfeldWaehlen();
    void viertelSpielfeldWaehlen();  // "Ecke"
    void allesZuruecksetzen();  // reset the describing fields
    void schliessen();
    void neueUebungBeginnen();
    void uebungSpeichern();

protected:
    void Load() override;
    void Activate() override;

private:
    void spielfeldWaehlen(const QString& art);
    // The bare pitch of the kind in \liga\tempspielf, screen colours, on a cleared box.
    void spielfeldNeu(const QString& art);
    // Appends one element to the work file; false (with a message) when it is full.
    bool elementAnhaengen(const UebungsElement& e);
    // The editor's own drawing of a remaining element after an undo.
    void elementEigenZeichnen(const UebungsElement& e);
    void koordinatenZuruecksetzen();
};

// The message shown when the exercise being drawn holds the most elements.
inline const QString kMeldungElementeVoll =
    QStringLiteral("Die Übung hat bereits 3000 Elemente. Weitere Elemente können nicht aufgenommen werden.");
inline const QString kMeldungUebungGespeichert = QStringLiteral("Die Übung wurde gespeichert.");
inline const QString kMeldungNameVorhanden =
    QStringLiteral("Dateiname bereits vorhanden. Bitte wählen Sie einen anderen Namen aus.");
inline const QString kMeldungUebungenVoll =
    QStringLiteral("Es sind bereits 5000 Übungen gespeichert. Weitere Übungen können nicht aufgenommen werden.");

}  // namespace pwk
