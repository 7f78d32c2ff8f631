// The match recorder "Spielereignisse erfassen": choose a league, cup or friendly game of
// the current league, add, browse, edit and remove its events (goals, goals against,
// substitutions, cards) with minute, people and the points of the shot, take the line-up
// from the line-up board, and open the game creation and the grade entry.
#pragma once

#include "core/spiel/spieldatei.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/picture_box.h"

#include <QString>

namespace pwk {

inline const QString kBitteEintrag = QStringLiteral("[Bitte Eintrag auswählen]");
inline const QString kMeldungNurLiga = QStringLiteral("Benotung nur für Ligaspiele möglich.");
inline const QString kMeldungKeinSpiel = QStringLiteral("Es ist kein Spiel geladen. Bitte wählen Sie zuerst ein Spiel aus.");
inline const QString kMeldungGespeichert = QStringLiteral("Änderungen wurden gespeichert.");
inline const QString kFrageSpeichern = QStringLiteral("Wollen Sie wirklich alle bisherigen Änderungen gespeichert haben?");
inline const QString kFrageNeuesElement = QStringLiteral("Neues Element hinzufügen?");
inline const QString kFrageElementLoeschen = QStringLiteral("Wollen Sie wirklich dieses Element unwiderruflich löschen?");
inline const QString kMeldungTaktikFehlt = QStringLiteral("Datei nicht gefunden. [Taktiken]");
inline const QString kMeldungKeineTaktik = QStringLiteral(
    "Für dieses Spiel ist noch keine Taktik gewählt. Unter „Aufstellung“ können Sie die Taktik und die Spieler festlegen.");

class SpielErfassungFenster : public Form {
    Q_OBJECT
public:
    static constexpr const char* kName = "SpielErfassungFenster";
    SpielErfassungFenster();

    // Type buttons, game combo and window buttons.
    Frame* spielwahlRahmen;
    CommandButton* ligaKnopf;
    CommandButton* pokalKnopf;
    CommandButton* freundschaftKnopf;
    ComboBox* spielAuswahl;  // the game; picks only
    CommandButton* aufstellungKnopf;
    CommandButton* spielErstellenKnopf;
    CommandButton* notenKnopf;
    CommandButton* uebersichtTorKnopf;
    CommandButton* uebersichtSpielKnopf;
    // The event frame.
    Frame* ereignisRahmen;
    // The labels and combos of the event's texts (see angabe_anzeigen).
    Label* angabeBeschriftung1;
    Label* angabeBeschriftung2;
    Label* angabeBeschriftung3;
    Label* angabeBeschriftung4;
    Label* angabeBeschriftung5;
    ComboBox* angabeAuswahl1;
    ComboBox* angabeAuswahl2;
    ComboBox* angabeAuswahl3;
    ComboBox* angabeAuswahl4;
    ComboBox* angabeAuswahl5;
    CommandButton* torKnopf;
    CommandButton* gegentorKnopf;
    CommandButton* wechselKnopf;
    CommandButton* karteKnopf;
    CommandButton* entfernenKnopf;
    CommandButton* speichernKnopf;
    // The event list.
    Frame* ereignislisteRahmen;
    PictureBox* ereignisliste;
    // The pickers.
    Frame* torpunktRahmen;
    PictureBox* torBild;  // goal mouth
    CommandButton* torpunktLoeschenKnopf;
    Frame* torablaufRahmen;
    PictureBox* spielfeld;
    ComboBox* ablaufpunktAuswahl;  // "Torschütze", "Vorlage1", "Vorlage2", "Vorlage3"
    CommandButton* torablaufLoeschenKnopf;
    // The line-up overview.
    Frame* spieluebersichtRahmen;
    PictureBox* spieluebersicht;
    // Minute and stepping.
    Frame* minutenRahmen;
    Label* minutenBeschriftung;
    Slider* minutenSchieber;
    CommandButton* vorigesEreignisKnopf;
    CommandButton* naechstesEreignisKnopf;
    Frame* schliessenRahmen;
    CommandButton* schliessenKnopf;

    // The window's procedures.
    void spielenamen(const QString& button2);
    void spiel_laden(const QString& button3);
    void neues_element(const QString& element_art);
    void spiel_speichern();
    void steuerelemente(const QString& button1);
    void steuerelemente_eintragen();
    void elemente_einordnen(const QString& stelle);
    void uebersicht1();
    void spiel_einzeichnen(const QString& spiel_gegner);
    void tore_einzeichnen();

    // Event handlers.
    void spielWaehlen();
    void ereignisartWaehlen(const QString& wort, const QString& art);
    void minuteAendern();
    void vorigesEreignis();
    void naechstesEreignis();
    void ereignisEntfernen();
    void aenderungenSpeichern();
    void torpunktLoeschen();
    void torablaufLoeschen();
    void torpunktSetzen(int knopf, int umschalt, double x, double y);
    void ablaufpunktSetzen(int knopf, int umschalt, double x, double y);
    void torgruppenZeigen();
    void spieluebersichtZeigen();
    void aufstellungZeigen();
    void spielAnlegenOeffnen();
    void notenErfassen();
    void schliessen();

    // The loaded game (read-only for tests and the grade entry).
    const QString& spieltyp() const { return spieltyp_; }
    const QString& spieldatei() const { return spieldatei_; }
    const Spieldatei& spiel() const { return spiel_; }
    int aktuelles_element() const { return aktuell_; }

protected:
    void Load() override;
    void Activate() override;

private:
    // The current event, or nullptr while the game has none.
    Spielereignis* aktuellesEreignis();
    void spielVergessen();
    // Draws the event list alone, from the game in memory.
    void ereignisliste_neu();
    // The minute slider and both pickers as for a game without events.
    void ereignisanzeigeLeeren();

    QString spieltyp_;
    QString spieldatei_;
    Spieldatei spiel_;
    int aktuell_ = 1;
    QString anzeigetext_;  // the loaded game as the game box names it
    bool taktikHinweisGezeigt_ = false;  // the loaded game was said to have no tactic yet
};

}  // namespace pwk
