// SpielereignisseDialog "Spielereignisse": the older match-event dialog. It records a match event by event
// in the working files below \temp, saves it as a league, cup or friendly game, gives it an
// empty grade file and prints a summary of it.
#pragma once

#include "core/spiel/spielereignisse.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/picture_box.h"

namespace pwk {

class SpielereignisseDialog : public Form {
    Q_OBJECT
public:
    static constexpr const char* kName = "SpielereignisseDialog";
    SpielereignisseDialog();

    Frame *Frame1, *Frame2, *Frame3, *Frame4, *Frame5, *Frame6, *Frame7, *Frame8, *Frame9;
    CommandButton *Command1, *Command2, *Command3, *Command4, *Command5, *Command6, *Command7, *Command8, *Command9,
        *Command10, *Command11, *Command12, *Command13, *Command14, *Command15, *Command16;
    CheckBox* Check1;  // "Freundschaftsspiel"
    CheckBox* Check2;  // "Pokalspiel"
    ComboBox *Combo1, *Combo2, *Combo3, *Combo4, *Combo5;  // goal: scorer, kind, passer, kind of pass, distance
    ComboBox *Combo6, *Combo7, *Combo8, *Combo9, *Combo10;  // conceded goal: scorer, kind, distance, passer, kind of pass
    ComboBox *Combo11, *Combo12, *Combo13;  // substitution: off, on, reason
    ComboBox *Combo14, *Combo15, *Combo16;  // card: kind, player, reason
    ComboBox* Combo17;  // which build-up point a press sets
    ComboBox* Combo18;  // the minute
    ComboBox* Combo19;  // season
    ComboBox* Combo20;  // opponent
    ComboBox* Combo21;  // "_(Heim)" / "_(Ausw)"
    Label *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8, *Label9, *Label10, *Label11,
        *Label12, *Label13, *Label14, *Label15, *Label16, *Label17, *Label18;
    TextBox* Text1;  // date of a cup or friendly game
    PictureBox* Picture1;  // goal mouth
    PictureBox* Picture2;  // build-up positions
    PictureBox* Picture3;  // event list

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();
    void Command7_Click();
    void Command8_Click();
    void Command9_Click();
    void Command10_Click();
    void Command11_Click();
    void Command12_Click();
    void Command13_Click();
    void Command14_Click();
    void Command15_Click();
    void Command16_Click();
    void Picture1_MouseDown(int knopf, int umschalt, double x, double y);
    void Picture2_MouseDown(int knopf, int umschalt, double x, double y);

protected:
    void Load() override;
    void Activate() override;

private:
    void platzieren();
    void ereignisSpeichern(const QString& art, const std::array<std::optional<QString>, 5>& texte, bool nach_minute);
    void datumVerschieben(int tage);
};

void ereignisdialog_registrieren();

inline const QString kMeldungMinute = QStringLiteral("Bitte die Spielminute als ganze Zahl eingeben.");
inline const QString kMeldungDatumsangabe = QStringLiteral("Überprüfen Sie die Datumsangabe.");
inline const QString kMeldungBeideArten = QStringLiteral("Bitte nur Freundschaftsspiel oder Pokalspiel ankreuzen.");
inline const QString kFrageFsPs =
    QStringLiteral("Sie haben ein Freundschaftsspiel bzw. ein Pokalspiel erfasst. Wollen Sie dies wirklich?");
inline const QString kMeldungErfasst = QStringLiteral("Die Partie wurde erfasst.");
inline const QString kFrageLigaspiel = QStringLiteral("Wollen Sie wirklich das Spiel so speichern?");
inline const QString kFrageUeberschreiben =
    QStringLiteral("Die Partie wurde bereits erfasst. Wollen Sie die vorhandenen Daten überschreiben?");
inline const QString kMeldungLigaspiel = QStringLiteral("Das Liga-Spiel wurde in den Datenbestand aufgenommen.");
inline const QString kMeldungInfoFsPs = QStringLiteral(
    "Falls Sie Pokal- bzw Freundschaftsspiele erfassen möchten, bitte in die nebenstehende Combo-Box den Gegner "
    "eingeben und rechts in das Textfeld das Spieldatum eingeben.");

}  // namespace pwk
