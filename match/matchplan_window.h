// MatchplanFenster, "Aufstellung (Nächstes Spiel)": the plan for the own team's next league match.
// The pitch with the tactics list, four pages ("Spieler": player list; "Gegner": opponent,
// side, analysis, match date and opponent notes; "Taktik": formation and tactic notes;
// "Spieler/Sonstiges": player and other notes), the earlier league games of the current
// league, and the buttons "Verfügbarkeit" (VerfuegbarkeitFenster), "Ausdrucken" (the match-plan print
// page MatchplanDruckSeite), "Aufstellung letztes Spiel" and "Formular schließen".
//
// Loading it resets the availability file \temp\verfug and the phone chain's work files
// \temp\jetzt and \temp\jetzt2 and empties the four note boxes. The pitch, player list,
// formation and opponent drawing are the match plan board's procedures, called through
// matchplan_prozeduren() (match/matchplan_procedures.h).
#pragma once

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/picture_box.h"

#include <array>

namespace pwk {

class MatchplanFenster : public Form {
    Q_OBJECT
public:
    static constexpr const char* kName = "MatchplanFenster";
    MatchplanFenster();

    Frame* Frame1;
    Frame* Frame2;
    Frame* Frame3;  // the page "Gegner", on the window, placed by Frame1's size
    PictureBox* Picture1;  // the pitch
    PictureBox* Picture2;  // the opponent analysis
    PictureBox* Picture3;  // never shown
    PictureBox* Picture4;  // the player list
    PictureBox* Picture5;  // the formation
    Label* Label1;  // "vorhandene Taktiken:"
    Label* Label2;  // "Bisherige Ligaspiele:"
    ListBox* List1;  // the stored tactics
    ListBox* List2;  // the keys of the recorded league games
    TabStrip* TabStrip1;
    CommandButton* Command1;  // "Verfügbarkeit"
    CommandButton* Command2;  // "Ausdrucken"
    CommandButton* Command3;  // "Aufstellung letztes Spiel"
    CommandButton* Command4;  // "Formular schließen"
    CommandButton* Command5;  // "<"
    CommandButton* Command6;  // ">"
    std::array<CommandButton*, 8> linienKnoepfe;  // Command7 to Command14: "ABW-" ... "ANL+"
    CheckBox* Check1;  // "Anlauf-Linie"
    ComboBox* Combo1;  // rating
    ComboBox* Combo2;  // opponent
    ComboBox* Combo3;  // side: "Heim", "Ausw"
    ComboBox* Combo4;  // attendance period
    ComboBox* Combo5;  // tactic notes -> Text3
    ComboBox* Combo6;  // player notes -> Text4
    ComboBox* Combo7;  // other notes -> Text5
    ComboBox* Combo8;  // opponent notes -> Text6
    TextBox* Text1;  // the match date
    TextBox* Text2;  // hidden by every activation
    TextBox* Text3;
    TextBox* Text4;
    TextBox* Text5;
    TextBox* Text6;

    CommandButton* Command(int nummer) const;  // 1 to 14

    // The handlers, callable as the events run them.
    void TabStrip1_Click();
    void List1_Click();
    void List2_Click();
    void Combo2_Click();
    void Combo3_Click();  // the opponent analysis into Picture2
    void Command2_Click();
    void Command3_Click();

protected:
    void Load() override;
    void Activate() override;

private:
    void layout();
    void notiz_anfuegen(ComboBox* katalog, TextBox* notizen);
    // Hands the line-up and tactic of the game of that key over to the pitch.
    void spiel_uebernehmen(const QString& schluessel);
};

// The notes catalogues and the rating names, in the order the window lists them.
const QStringList& matchplan_bewertungen();
const QStringList& matchplan_zeitraeume();

// Draws the opponent analysis of the window's opponent and side into its Picture2 and sets
// the match date into Text1 (what choosing the side does).
void gegner_analyse_zeichnen(MatchplanFenster& f);

// Registers MatchplanFenster and VerfuegbarkeitFenster and attaches "Matchplan".
void matchplan_registrieren();
// Empties the procedure slots.
void matchplan_zuruecksetzen();

}  // namespace pwk
