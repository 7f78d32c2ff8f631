// UebungErstellenFenster, "Übung erstellen": the exercise editor. The user draws one exercise on a whole,
// half or quarter pitch (players, coaches, poles, cones, markers, flags, balls, texts,
// goals and four kinds of paths in five colours), gives it a main category, five
// categories, three ratings and a description, and saves it under a generated name into
// \liga\uebungen\ and the index alle_uebungen.
//
// The exercise being drawn lives in the controls and in the two work files \liga\temp_trainn
// (elements) and \liga\tempspielf (pitch kind); the path being drawn lives in the four
// coordinate boxes Text1(0) to Text1(3) ("0" = not set).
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

    Frame* Frame1;  // top: kinds, colours, pitch buttons, drawing box
    Frame* Frame2;  // bottom left: description, ratings, reset
    Frame* Frame3;  // bottom right: main category, random part
    Label* Label1;  // "Auswahl"
    ListBox* List1;  // element kind of the next element
    PictureBox* Picture1;  // line-style legend
    Label* Label2;  // "Farbe"
    ListBox* List2;  // colour of the next element
    CommandButton* Command3;  // "ganzes Spielfeld"
    CommandButton* Command4;  // "halbes Spielfeld"
    CommandButton* Command5;  // "Ecke"
    CommandButton* Command6;  // "Halle": no action
    CommandButton* Command9;  // "\"Weg\" speichern"
    Label* Label9;  // "Text:"
    TextBox* Text4;  // label text of the next point element
    CommandButton* Command10;  // "letztes Element löschen"
    Label* Label10;  // hint for drawing paths
    KontrollFeld<TextBox> Text1;  // coordinate boxes: start x, y, end x, y
    PictureBox* Picture2;  // drawing box
    Label* Label6;  // "Beschreibung/Kategorisierung"
    TextBox* Text2;  // description
    KontrollFeld<ComboBox> Combo1;  // categories 1 to 5
    Label* Label3;  // "Intensität"
    Label* Label4;  // "Umfang"
    Label* Label5;  // "Spaß-Faktor"
    Slider* Slider1;  // intensity
    Slider* Slider2;  // extent
    Slider* Slider3;  // fun
    CommandButton* Command11;  // "Alles zurücksetzen"
    Label* Label7;  // "Einordnung:"
    ListBox* List3;  // main category
    Label* Label8;  // "Dateizusatz: (zufällig)"
    TextBox* Text3;  // random name part (locked)
    CommandButton* Command7;  // "neue Ü-Datei"
    CommandButton* Command8;  // "neu Zeichnen"
    CommandButton* Command1;  // "Übung speichern"
    CommandButton* Command2;  // "Formular schließen"

    // Handlers.
    void Picture2_MouseDown(int knopf, int umschalt, double x, double y);
    void Command9_Click();  // store the path
    void Command8_Click();  // redraw through the renderer
    void Command10_Click();  // drop the last element
    void Command3_Click();  // pitch "ganz"
    void Command4_Click();  // pitch "halb"
    void Command5_Click();  // pitch "viertel"
    void Command11_Click();  // reset the describing fields
    void Command2_Click();  // hide
    void Command7_Click();  // new exercise
    void Command1_Click();  // save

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
