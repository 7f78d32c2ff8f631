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

    Frame* planRahmen;
    Frame* knopfleiste;
    Frame* gegnerSeite;  // the page "Gegner", on the window, placed by planRahmen's size
    PictureBox* spielfeld;
    PictureBox* gegneranalyseBild;
    PictureBox* ungenutztesBild;  // never shown
    PictureBox* spielerliste;
    PictureBox* formationBild;
    Label* taktikenBeschriftung;
    Label* ligaspieleBeschriftung;
    ListBox* taktikenListe;  // the stored tactics
    ListBox* ligaspieleListe;  // the keys of the recorded league games
    TabStrip* seitenReiter;
    CommandButton* verfuegbarkeitKnopf;
    CommandButton* ausdruckenKnopf;
    CommandButton* aufstellungLetztesSpielKnopf;
    CommandButton* schliessenKnopf;
    CommandButton* spielerZurueckKnopf;
    CommandButton* spielerWeiterKnopf;
    std::array<CommandButton*, 8> linienKnoepfe;  // "ABW-", "ABW+", "MIT-", ... "ANL+": a line one step back or on
    CheckBox* anlaufLinieHaken;
    ComboBox* bewertungAuswahl;
    ComboBox* gegnerAuswahl;
    ComboBox* spielortAuswahl;  // "Heim", "Ausw"
    ComboBox* zeitraumAuswahl;  // attendance period
    ComboBox* katalogTaktik;  // tactic notes -> notizenTaktik
    ComboBox* katalogSpieler;  // player notes -> notizenSpieler
    ComboBox* katalogSonstiges;  // other notes -> notizenSonstiges
    ComboBox* katalogGegner;  // opponent notes -> notizenGegner
    TextBox* spieldatumFeld;
    TextBox* verdecktesFeld;  // hidden by every activation; nothing reads it
    TextBox* notizenTaktik;
    TextBox* notizenSpieler;
    TextBox* notizenSonstiges;
    TextBox* notizenGegner;

    // The handlers, callable as the events run them.
    void seiteZeigen();
    void taktikWaehlen();
    void ligaspielUebernehmen();
    void gegnerWechseln();
    void spielortWechseln();  // the opponent analysis into gegneranalyseBild
    void planAusdrucken();
    void aufstellungLetztesSpielUebernehmen();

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

// Draws the opponent analysis of the window's opponent and side into its gegneranalyseBild and
// sets the match date into spieldatumFeld (what choosing the side does).
void gegner_analyse_zeichnen(MatchplanFenster& f);

// Registers MatchplanFenster and VerfuegbarkeitFenster and attaches "Matchplan".
void matchplan_registrieren();
// Empties the procedure slots.
void matchplan_zuruecksetzen();

}  // namespace pwk
