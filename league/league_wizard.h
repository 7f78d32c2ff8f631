// The new-league wizard: four modeless windows through which the user enters a new
// league and saves it.
//
//   NeueLigaFenster  "neue Liga": name, season, number and names of the teams (or those of a stored
//          league), and the two step buttons that move through the wizard's four steps
//   SpieltageEingebenFenster  "Spieltage eingeben": one match day at a time, with dates and pairings; keeps
//          all 38 match days in the scratch files \temp\Temp_Spieltag_<n>, generates the
//          second half from the first
//   EingabenPruefenFenster  "Eingaben prüfen": lists the pairings that occur more than once
//   LigaSpeichernFenster  "Liga - Speichern": saves the league and makes it the current league
//
// The windows pass each other nothing: the later ones read the dialog's boxes when they
// need them and exchange the fixtures through the scratch files. The data work lies in
// league/league_wizard_data.h.
#pragma once

#include "league/league_wizard_data.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/picture_box.h"

#include <QColor>
#include <QString>
#include <optional>

namespace pwk {

// --- NeueLigaFenster: the new-league dialog ------------------------------------------------------------

class NeueLigaFenster : public Form {
    Q_OBJECT
public:
    static constexpr const char* kName = "NeueLigaFenster";
    NeueLigaFenster();

    Frame* ligadatenRahmen;
    Label* liganameBeschriftung;
    TextBox* liganameFeld;
    Label* spielzeitBeschriftung;
    ComboBox* spielzeitAuswahl;  // editable
    Label* teamanzahlBeschriftung;
    TextBox* teamanzahlFeld;
    CommandButton* mannschaftWenigerKnopf;
    CommandButton* mannschaftHinzufuegenKnopf;
    Label* importBeschriftung;
    ComboBox* importLigaAuswahl;  // the stored leagues whose teams can be taken over
    Frame* mannschaftenRahmen;
    Frame* ablaufRahmen;
    Label* weiterBearbeitenHinweis;  // in bold
    CheckBox* weiterBearbeitenHaken;
    TextBox* ligadatenSchrittFeld;  // step 1
    TextBox* spieltageSchrittFeld;  // step 2
    TextBox* pruefungSchrittFeld;  // step 3
    TextBox* speichernSchrittFeld;  // step 4
    CommandButton* vorherigerSchrittKnopf;
    CommandButton* naechsterSchrittKnopf;
    CommandButton* schliessenKnopf;
    KontrollFeld<TextBox> zeilennummernFelder;  // row numbers 1 to 20 (index 0 to 19)
    KontrollFeld<TextBox> teamnamenFelder;  // index 0 to 19

    void teamanzahlVerringern();
    void teamanzahlErhoehen();
    void ligaTeamsUebernehmen();
    void schrittZurueck();
    void schrittWeiter();
    void schliessen();

    // The team count of teamanzahlFeld when it is a whole number from 4 to 20.
    std::optional<int> teamanzahl() const { return teamanzahl_aus_text(teamanzahlFeld->text()); }

protected:
    void Load() override;

private:
    void zeilenZeigen(int anzahl);  // rows 0 to anzahl - 1 shown, the others hidden
    void schrittMarkieren(int schritt);
};

// --- SpieltageEingebenFenster: the match-day entry window ----------------------------------------------------------

class SpieltageEingebenFenster : public Form {
    Q_OBJECT
public:
    static constexpr const char* kName = "SpieltageEingebenFenster";
    SpieltageEingebenFenster();

    Frame* leistenRahmen;
    Frame* zeilenRahmen;
    Frame* knopfRahmen;
    PictureBox* spieltagsleiste;
    // The date for all a week or a day back or on.
    CommandButton* alleWocheZurueckKnopf;
    CommandButton* alleTagZurueckKnopf;
    CommandButton* alleTagVorKnopf;
    CommandButton* alleWocheVorKnopf;
    TextBox* datumFuerAlleFeld;
    CommandButton* fuerAlleUebernehmenKnopf;
    CommandButton* vorherigerSpieltagKnopf;
    CommandButton* naechsterSpieltagKnopf;
    CommandButton* schliessenKnopf;
    Label* spieltagBeschriftung;
    TextBox* spieltagNummerFeld;  // the number of the match day shown (shown only: the window keeps it)
    CommandButton* rueckrundeNormalKnopf;
    CommandButton* rueckrundeZezaruKnopf;
    // The ten fixture rows, index 0 to 9.
    KontrollFeld<TextBox> wochentagFelder;
    KontrollFeld<TextBox> datumFelder;
    KontrollFeld<CommandButton> tagZurueckKnoepfe;  // the row's date a day back or on
    KontrollFeld<CommandButton> tagVorKnoepfe;
    KontrollFeld<ComboBox> heimAuswahlen;
    KontrollFeld<ComboBox> gastAuswahlen;

    // The four operations the buttons share.
    void spieltagsleiste_zeichnen();
    void temp_spieltag_anzeigen();  // throws FileError or PathError
    void wochentage_anzeigen();
    void temp_spieltage_anlegen();  // throws FileError or PathError
    // Stores the rows shown into the scratch file of the day shown. False (after its
    // message) when a date box holds no date or the file cannot be written.
    bool temp_spieltag_speichern();

    void zeileTagZurueck(int index);
    void zeileTagVor(int index);
    void alleWocheZurueck() { datumFuerAlleVerschieben(-7); }
    void alleTagZurueck() { datumFuerAlleVerschieben(-1); }
    void alleTagVor() { datumFuerAlleVerschieben(1); }
    void alleWocheVor() { datumFuerAlleVerschieben(7); }
    void datumFuerAlleUebernehmen();
    void spieltagZurueck() { blaettern(-1); }
    void spieltagVor() { blaettern(1); }
    void schliessen();
    void rueckrundeNormalErzeugen() { rueckrundeErzeugen(Rueckrundenfolge::Normal); }
    void rueckrundeZezaruErzeugen() { rueckrundeErzeugen(Rueckrundenfolge::Zezaru); }

    int angezeigterSpieltag() const { return spieltag_; }
    // The weekday box's background, as wochentage_anzeigen sets it.
    static QColor hintergrund(const TextBox* box);

protected:
    void Load() override;

private:
    void laden();
    void zeilenVerschieben(int index, int tage);
    void datumFuerAlleVerschieben(int tage);
    void blaettern(int richtung);
    void rueckrundeErzeugen(Rueckrundenfolge folge);
    void zeigen(const Spieltag& tag);

    int spieltag_ = 1;  // the day whose rows stand in the window
};

// --- EingabenPruefenFenster: the input check ----------------------------------------------------------------------

class EingabenPruefenFenster : public Form {
    Q_OBJECT
public:
    static constexpr const char* kName = "EingabenPruefenFenster";
    EingabenPruefenFenster();

    CommandButton* pruefungKnopf;
    CommandButton* schliessenKnopf;
    Frame* pruefungRahmen;
    ProgressBar* pruefungFortschritt;
    Label* teamanzahlBeschriftung;
    TextBox* teamanzahlFeld;
    Label* spieltageBeschriftung;
    TextBox* spieltageFeld;  // the number of match days the check reads
    Label* doppeltePaarungenBeschriftung;
    ListBox* doppeltePaarungenListe;
    Label* fehlendeEingabenBeschriftung;
    ListBox* fehlendeEingabenListe;  // stays empty
    Label* statusBeschriftung;
    TextBox* statusFeld;

    void pruefen();
    void schliessen();

protected:
    void Load() override;
    void Activate() override;
};

// --- LigaSpeichernFenster: saving the league ---------------------------------------------------------------------

class LigaSpeichernFenster : public Form {
    Q_OBJECT
public:
    static constexpr const char* kName = "LigaSpeichernFenster";
    LigaSpeichernFenster();

    Label* frageBeschriftung;  // the question
    CommandButton* speichernKnopf;
    CommandButton* schliessenKnopf;

    void ligaSpeichern();
    void schliessen();

protected:
    void Load() override;
};

// The texts of the wizard.
inline const QString kPlatzhalterLiganame = QStringLiteral("[Liganame]");
inline const QString kPlatzhalterMannschaftsname = QStringLiteral("[Mannschaftsname]");
inline const QString kMeldungKeineTempDatei = QStringLiteral("Es wurde keine temporäre Datei gefunden.");
inline const QString kMeldungFalschesDatum =
    QStringLiteral("Sie haben wohl eine falsche Datumsangabe gemacht. Benutzen Sie bitte die Schaltflächen.");
inline const QString kMeldungDialogGeschlossen = QStringLiteral(
    "Die Angaben zur Liga fehlen, da das Fenster „neue Liga“ geschlossen wurde. Bitte öffnen Sie es über das "
    "Menü und geben Sie die Liga ein.");
inline const QString kFrageLigaSpeichern = QStringLiteral(
    "Wollen Sie wirklich die eingegebene Liga nun abspeichern und damit in den Datenbestand übernehmen?");

// Registers NeueLigaFenster to LigaSpeichernFenster and attaches the main window's menu entry "neue Liga".
void liga_assistent_registrieren();

}  // namespace pwk
