// The game creation "Datei erstellen": makes a new recorded game of the own team (a league
// game of the current league, a friendly or a cup game), lists its key in the game list of
// its kind and writes its first game file.
#pragma once

#include "platform/controls.h"
#include "platform/form.h"

#include <QString>
#include <QStringList>

namespace pwk {

inline const QString kMeldungMannschaftWaehlen = QStringLiteral("Bitte zuvor eine Mannschaft auswählen.");
inline const QString kMeldungSpielVorhanden = QStringLiteral("Spiel bereits vorhanden. Bitte den Namen ändern.");
inline const QString kMeldungSpielErstellt = QStringLiteral("Spiel wurde erstellt.");
inline const QString kFrageSpielAnlegen = QStringLiteral("Wollen Sie wirklich dieses Spiel anlegen?");
inline const QString kMeldungSpielname =
    QStringLiteral("Dieser Name kann nicht als Dateiname dienen. Bitte verwenden Sie keine Zeichen wie \\ oder :.");
inline const QString kMeldungLiganame =
    QStringLiteral("Dieser Name ist der Name einer Liga. Bitte den Namen ändern.");
inline const QString kMeldungSpielart =
    QStringLiteral("Bitte wählen Sie Ligaspiele, Freundschaftsspiele oder Pokalspiele aus.");
inline const QString kMeldungDatum = QStringLiteral("Fehler! Geben Sie ein korrektes Datum ein.");

class SpielAnlegenFenster : public Form {
    Q_OBJECT
public:
    static constexpr const char* kName = "SpielAnlegenFenster";
    SpielAnlegenFenster();

    Frame* Frame1;  // "Spiele erstellen"
    Label* Label1;
    ComboBox* Combo1;  // "Ligaspiele", "Freundschaftsspiele", "Pokalspiele"
    ListBox* List1;  // league keys on offer
    Label* Label2;  // "Gegner"
    TextBox* Text1;  // the opponent of a cup game or friendly
    Label* Label3;  // "Datum:"
    TextBox* Text2;  // its date
    CommandButton* Command3;  // "-1M"
    CommandButton* Command4;  // "-1T"
    CommandButton* Command5;  // "+1T"
    CommandButton* Command6;  // "+1M"
    CommandButton* Command1;  // "Erstellen"
    CommandButton* Command2;  // "Schließen"

    void Combo1_Click();
    void Command1_Click();
    void Command2_Click();
    // Moves the date in Text2 by the days given.
    void datum_schieben(int tage);

protected:
    void Load() override;

private:
    void ligaModus(bool liga);
    QStringList gegner_;  // the opponent of each key offered in List1
};

}  // namespace pwk
