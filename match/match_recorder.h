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

class SpielErfassungFenster : public Form {
    Q_OBJECT
public:
    static constexpr const char* kName = "SpielErfassungFenster";
    SpielErfassungFenster();

    // Type buttons, game combo and window buttons.
    Frame* Frame8;
    CommandButton* Command18;  // "Liga"
    CommandButton* Command19;  // "Pokal"
    CommandButton* Command20;  // "Freundschaft"
    ComboBox* Combo6;  // the game; picks only
    CommandButton* Command9;  // "Aufstellung"
    CommandButton* Command7;  // "Spiel erstellen"
    CommandButton* Command8;  // "Noten"
    CommandButton* Command23;  // "Übersicht-Tor"
    CommandButton* Command24;  // "Übersicht-Spiel"
    // The event frame.
    Frame* Frame1;
    Label* Label1;
    Label* Label2;
    Label* Label3;
    Label* Label4;
    Label* Label5;
    ComboBox* Combo1;
    ComboBox* Combo2;
    ComboBox* Combo3;
    ComboBox* Combo4;
    ComboBox* Combo5;
    CommandButton* Command2;  // "Tor"
    CommandButton* Command3;  // "Gegentor"
    CommandButton* Command4;  // "Wechsel"
    CommandButton* Command17;  // "Karte"
    CommandButton* Command25;  // "Entfernen"
    CommandButton* Command1;  // "Speichern"
    // The event list.
    Frame* Frame3;
    PictureBox* Picture4;
    // The pickers.
    Frame* Frame5;
    PictureBox* Picture1;  // goal mouth
    CommandButton* Command5;  // "löschen"
    Frame* Frame6;
    PictureBox* Picture2;  // pitch
    ComboBox* Combo17;  // "Torschütze", "Vorlage1", "Vorlage2", "Vorlage3"
    CommandButton* Command6;  // "löschen"
    // The line-up overview.
    Frame* Frame4;
    PictureBox* Picture5;
    // Minute and stepping.
    Frame* Frame9;
    Label* Label6;
    Slider* Slider1;
    CommandButton* Command21;  // "<"
    CommandButton* Command22;  // ">"
    Frame* Frame2;
    CommandButton* Command11;  // "Schließen"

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
    void Combo6_Click();
    void ereignisKnopf_Click(const QString& wort, const QString& art);
    void Slider1_Change();
    void Command21_Click();
    void Command22_Click();
    void Command25_Click();
    void Command1_Click();
    void Command5_Click();
    void Command6_Click();
    void Picture1_MouseDown(int knopf, int umschalt, double x, double y);
    void Picture2_MouseDown(int knopf, int umschalt, double x, double y);
    void Command23_Click();
    void Command24_Click();
    void Command9_Click();
    void Command7_Click();
    void Command8_Click();
    void Command11_Click();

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

    QString spieltyp_;
    QString spieldatei_;
    Spieldatei spiel_;
    int aktuell_ = 1;
};

}  // namespace pwk
