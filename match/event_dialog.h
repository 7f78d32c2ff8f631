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

    // The game: data buttons, kind, season, opponent, side and date.
    Frame* spielRahmen;
    CommandButton* alleDatenLoeschenKnopf;
    CommandButton* letztesElementLoeschenKnopf;
    CommandButton* zurueckZurAufstellungKnopf;
    CommandButton* notenKnopf;
    CheckBox* freundschaftsspielHaken;
    CheckBox* pokalspielHaken;
    ComboBox* saisonAuswahl;
    ComboBox* gegnerAuswahl;
    ComboBox* spielortAuswahl;  // "_(Heim)" / "_(Ausw)"
    CommandButton* infoKnopf;
    Label* datumBeschriftung;
    TextBox* datumFeld;  // date of a cup or friendly game
    CommandButton* tagZurueckKnopf;
    CommandButton* tagVorKnopf;
    // Save, print, close.
    Frame* abschlussRahmen;
    CommandButton* spieldateiSpeichernKnopf;
    CommandButton* ereignisseDruckenKnopf;
    CommandButton* schliessenKnopf;
    // The event list and the minute of the next event.
    Frame* ereignislisteRahmen;
    PictureBox* ereignisliste;
    Label* minuteBeschriftung;
    ComboBox* minuteAuswahl;
    // A goal.
    Frame* torRahmen;
    Label *torschuetzeBeschriftung, *torartBeschriftung, *torEntfernungBeschriftung, *torVorlageBeschriftung,
        *torVorlageartBeschriftung;
    ComboBox *torschuetzeAuswahl, *torartAuswahl, *torEntfernungAuswahl, *torVorlageAuswahl, *torVorlageartAuswahl;
    CommandButton* torSpeichernKnopf;
    // A goal against.
    Frame* gegentorRahmen;
    Label *gegentorSchuetzeBeschriftung, *gegentorArtBeschriftung, *gegentorEntfernungBeschriftung,
        *gegentorVorlageBeschriftung, *gegentorVorlageartBeschriftung;
    ComboBox *gegentorSchuetzeAuswahl, *gegentorArtAuswahl, *gegentorEntfernungAuswahl, *gegentorVorlageAuswahl,
        *gegentorVorlageartAuswahl;
    CommandButton* gegentorSpeichernKnopf;
    // A substitution.
    Frame* wechselRahmen;
    Label *ausgewechseltBeschriftung, *eingewechseltBeschriftung, *wechselgrundBeschriftung;
    ComboBox *ausgewechseltAuswahl, *eingewechseltAuswahl, *wechselgrundAuswahl;
    CommandButton* wechselSpeichernKnopf;
    // A card.
    Frame* kartenRahmen;
    Label *kartenartBeschriftung, *kartenspielerBeschriftung, *kartengrundBeschriftung;
    ComboBox *kartenartAuswahl, *kartenspielerAuswahl, *kartengrundAuswahl;
    CommandButton* karteSpeichernKnopf;
    // Where the ball went in, and the build-up positions of the goal.
    Frame* torpunktRahmen;
    PictureBox* torBild;  // goal mouth
    CommandButton* torpunktLoeschenKnopf;
    Frame* torablaufRahmen;
    PictureBox* spielfeld;  // build-up positions
    ComboBox* ablaufpunktAuswahl;  // which build-up point a press sets
    CommandButton* torablaufLoeschenKnopf;

    void torSpeichern();
    void gegentorSpeichern();
    void wechselSpeichern();
    void karteSpeichern();
    void torpunktLoeschen();
    void torablaufLoeschen();
    void alleDatenLoeschen();
    void letztesElementLoeschen();
    void zurueckZurAufstellung();
    void spieldateiSpeichern();
    void notenErfassen();
    void tagZurueck();
    void tagVor();
    void schliessen();
    void infoZeigen();
    void ereignisseDrucken();
    void torpunktSetzen(int knopf, int umschalt, double x, double y);
    void ablaufpunktSetzen(int knopf, int umschalt, double x, double y);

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
