// ErgebnisseEingebenFenster, "Ergebnisse eingeben": the results entry. It shows one match day of the current
// league as ten fixture rows (date, teams, goals), moves between the match days, shifts
// dates by days and weeks, saves the day's results into its match-day file and can
// generate the second half of the league from its first half. Opened by the main window's
// menu entry Datei > "Ergebnisse eingeben".
#pragma once

#include "core/dateien/liga_dateien.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/picture_box.h"

#include <QColor>
#include <QString>

namespace pwk {

class ErgebnisseEingebenFenster : public Form {
    Q_OBJECT
public:
    static constexpr const char* kName = "ErgebnisseEingebenFenster";
    ErgebnisseEingebenFenster();

    // The window's own drawing surface behind every control; the heading band is drawn
    // on it.
    PictureBox* Flaeche;

    Frame* paarungenRahmen;  // the ten rows; holds the team boxes and the no-data picture
    Frame* knopfRahmen;  // the all-rows line and the button row
    PictureBox* keineDatenBild;  // the notice "[KEINE DATEN VORHANDEN]" when no league is chosen

    // Row r (0 to 9) in element r; element 10 of wochentagFelder, datumFelder and the four
    // date button arrays is the all-rows line.
    KontrollFeld<TextBox> wochentagFelder;  // weekday phrase
    KontrollFeld<TextBox> datumFelder;
    KontrollFeld<CommandButton> tagZurueckKnoepfe;
    KontrollFeld<CommandButton> wocheZurueckKnoepfe;
    KontrollFeld<CommandButton> tagVorKnoepfe;
    KontrollFeld<CommandButton> wocheVorKnoepfe;
    KontrollFeld<ComboBox> heimAuswahlen;  // in paarungenRahmen
    KontrollFeld<ComboBox> gastAuswahlen;  // in paarungenRahmen
    KontrollFeld<ComboBox> heimToreAuswahlen;
    KontrollFeld<ComboBox> gastToreAuswahlen;

    TextBox* spieltagNummerFeld;  // hidden: the number of the match day shown
    Label* liganameBeschriftung;  // hidden
    Label* spieltagBeschriftung;  // hidden

    CommandButton* rueckrundeKnopf;
    CommandButton* datumUebernehmenKnopf;
    CommandButton* vorherigerSpieltagKnopf;
    CommandButton* naechsterSpieltagKnopf;
    CommandButton* aenderungenSpeichernKnopf;
    CommandButton* schliessenKnopf;

    // Fills the ten rows from a match day's records.
    void spieltag_anzeigen(const Spieltag& tag);
    // The heading band: "Liga: " and the league, below it the day number and ".Spieltag".
    void ergebniskopf_zeichnen(const QString& liga, const QString& spieltag);
    // Keeps each team at most once on the day shown: position 1 (home) or 2 (away) names
    // the box picked in row position2; any other position names none.
    void team_auswahl_aendern(int position, int position2);

    void spieltagZurueck();
    void spieltagVor();
    void aenderungenSpeichern();
    void schliessen();
    void tagZurueck(int index);
    void wocheZurueck(int index);
    void tagVor(int index);
    void wocheVor(int index);
    void datumFuerAlleUebernehmen();  // the all-rows date into every row
    void rueckrundeGenerieren();
    void heimTeamWaehlen(int index);
    void gastTeamWaehlen(int index);

    // The league whose match day the dialog shows (set when a day is shown).
    const QString& angezeigteLiga() const { return liga_; }

protected:
    void Load() override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void steuerelementeAnlegen();
    void anordnen(double w, double h);
    void ligaLaden();
    void keineDatenZeigen();
    void zeilenSichtbar(int zeilen);
    void tagWechseln(int schritt);
    void datumVerschieben(int index, int tage);
    void wochentagSetzen(int index, const Date& datum);

    bool auswahl_sperre = false;
    QString liga_;
};

// The weekday box's background colour, as the date buttons set it.
QColor wochentag_hintergrund(const TextBox* box);

// The message when a row's date cannot be converted on saving; %1 is the row (1 to 10).
inline const QString kMeldungFehlerhaftesDatum =
    QStringLiteral("Das Datum in Zeile %1 ist kein gültiges Datum. Änderungen konnten nicht gespeichert werden.");
// The message when a date button finds no date in its box.
inline const QString kMeldungKeinDatum =
    QStringLiteral("Das Datumsfeld enthält kein gültiges Datum. Bitte geben Sie ein Datum wie 17.03.2024 ein.");
inline const QString kFrageRueckrunde = QStringLiteral("Wollen Sie die Rückrunde wirklich automatisch generieren lassen?");
inline const QString kFrageRueckrundeErgebnisse = QStringLiteral(
    "Die Rückrunde enthält bereits Ergebnisse (Spieltage %1). Sie gehen beim Generieren verloren. "
    "Wollen Sie die Rückrunde trotzdem neu generieren?");
inline const QString kMeldungDatenbestandGeaendert = QStringLiteral("Datenbestand wurde geändert");
inline const QString kMeldungKeineSpieltage =
    QStringLiteral("Die aktuelle Liga hat keine Spieltage. Es wurde nichts geändert.");
inline const QString kMeldungZuVieleSpieltage = QStringLiteral(
    "Die aktuelle Liga hat mehr als 20 Mannschaften; ihre Rückrunde kann nicht generiert werden. "
    "Es wurde nichts geändert.");

// Registers ErgebnisseEingebenFenster and attaches the main window's menu entry that opens it ("Ergebnisse
// eingeben").
void ergebnisse_registrieren();

}  // namespace pwk
