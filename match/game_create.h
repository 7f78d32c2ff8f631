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

    Frame* spieleErstellenRahmen;
    Label* spielartBeschriftung;
    ComboBox* spielartAuswahl;  // "Ligaspiele", "Freundschaftsspiele", "Pokalspiele"
    ListBox* ligaschluesselListe;  // league keys on offer
    Label* gegnerBeschriftung;
    TextBox* gegnerFeld;  // the opponent of a cup game or friendly
    Label* datumBeschriftung;
    TextBox* datumFeld;  // its date
    CommandButton* monatZurueckKnopf;
    CommandButton* tagZurueckKnopf;
    CommandButton* tagVorKnopf;
    CommandButton* monatVorKnopf;
    CommandButton* erstellenKnopf;
    CommandButton* schliessenKnopf;

    void spielartWechseln();
    void spielErstellen();
    void schliessen();
    // Moves the date in datumFeld by the days given.
    void datum_schieben(int tage);

protected:
    void Load() override;

private:
    void ligaModus(bool liga);
    QStringList gegner_;  // the opponent of each key offered in ligaschluesselListe
};

}  // namespace pwk
