// BeteiligungErfassenFenster, "Trainingsbeteiligung - Erfassung": records one training session of the current
// squad: its day (one of the planned training days), title and final-game result, and per
// player the attendance, a performance grade from 1 to 6 and the team in the final game.
// The grid on the right is drawn and clicked by beteiligung_erfassung_zeichnen; the
// sessions are chosen, created, saved and deleted by trainingseinheit_waehlen,
// beteiligung_speichern and beteiligung_loeschen, in both attendance files.
#pragma once

#include "core/dateien/date.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/picture_box.h"

#include <array>
#include <vector>

namespace pwk {

// The capture rows: per squad position 1 to 50 the attendance code (1 teilg., 2 krank,
// 3 verl., 4 verhind.), the performance code (1 to 6) and the final-game team (1 = A).
struct ErfassungDaten {
    static constexpr int kPlaetze = 50;
    std::array<int, kPlaetze + 1> anwesenheitscode{};
    std::array<int, kPlaetze + 1> leistungscode{};
    std::array<int, kPlaetze + 1> team{};
    // Positions 1 to 50 back to 1, 3, 0.
    void zuruecksetzen();
};
ErfassungDaten& erfassung_daten();

class BeteiligungErfassenFenster : public Form {
    Q_OBJECT
public:
    static constexpr const char* kName = "BeteiligungErfassenFenster";
    BeteiligungErfassenFenster();

    Frame* sitzungRahmen;
    Label* datumBeschriftung;
    ComboBox* tagAuswahl;  // the day of the session shown
    Label* titelBeschriftung;
    TextBox* titelFeld;
    Label* dateiBeschriftung;
    ListBox* dateienListe;  // the training files of Tdateien
    Label* abschlussspielBeschriftung;
    CheckBox* abschlussspielHaken;  // "Ja": the session ended with a final game
    Label* ergebnisBeschriftung;
    TextBox* toreAFeld;
    Label* ergebnisTrennerBeschriftung;
    TextBox* toreBFeld;
    CommandButton* torAKnopf;
    CommandButton* torBKnopf;
    PictureBox* statistikBild;
    Label* erfassteEinheitenBeschriftung;
    ComboBox* erfassteTageAuswahl;
    CommandButton* loeschenKnopf;
    Frame* erfassungRahmen;
    PictureBox* erfassungBild;
    CommandButton* speichernKnopf;
    CommandButton* schliessenKnopf;

    void tagWaehlen();
    void erfasstenTagWaehlen();
    void dateiWechseln();
    void torAZaehlen();
    void torBZaehlen();
    void sitzungSpeichern();
    void sitzungLoeschen();
    void schliessen();
    void erfassungGedrueckt(double x, double y);

    // Unsaved edits: a grid press or head data typed since the session was last loaded or
    // saved.
    bool ungespeichert() const;
    void zeilenGeaendert() { zeilenGeaendert_ = true; }
    // The session on screen now counts as loaded or saved.
    void alsGespeichertMerken();
    // The file list's entry that names the training file the window works on.
    QString trainingsdatei() const { return dateienListe->text(); }

    // Refills the session box with the dates of the sessions, in file order.
    void sitzungenAuflisten(const std::vector<Date>& daten);

protected:
    void Load() override;
    void Activate() override;

private:
    struct Kopf {
        QString titel, toreA, toreB;
        int abschluss = 0;
        bool operator==(const Kopf&) const = default;
    };
    Kopf kopf() const;
    Kopf geladenerKopf_;
    bool zeilenGeaendert_ = false;
    QString dateiVorAuswahl_;  // the file-list entry before the latest pick
};

// False (after "Es sind keine geplanten Trainingstage erfasst." and hiding BeteiligungErfassenFenster) when no
// training day is planned.
bool trainingstage_pruefen();
// Refills the day box with the planned days (its text emptied) and resets the capture rows.
void trainingstage_liste_fuellen();

// Applies a press at (x, y) on the capture grid, then draws the grid and the statistics
// panel; (0, 0) only draws. Chooses the session when the chosen day changes.
void beteiligung_erfassung_zeichnen(double x, double y);

// The session operations on the day box's date, in the file-list entry's attendance files.
void trainingseinheit_waehlen();
void beteiligung_speichern();
void beteiligung_loeschen();

// The day after the one it keeps, with the weekday phrase ("Montag, den"); nothing calls it.
struct Weiterschaltung {
    Date datum;
    QString phrase;
};
Weiterschaltung datum_weiterschalten();

inline const QString kMeldungKeineTrainingstage = QStringLiteral("Es sind keine geplanten Trainingstage erfasst.");
inline const QString kFrageNichtErfasst =
    QStringLiteral("Training wurde noch nicht erfasst. Wollen Sie diese Trainingseinheit erfassen?");
inline const QString kMeldungGespeichert = QStringLiteral("Daten wurden gespeichert.");
inline const QString kFrageLoeschen = QStringLiteral("Wollen Sie wirklich diese Trainingseinheit löschen?");
inline const QString kMeldungDatumFalsch = QStringLiteral("Fehler! Überprüfen Sie die Datumseingabe.");
inline const QString kFrageVerwerfen = QStringLiteral("Ungespeicherte Änderungen verwerfen?");
inline const QString kMeldungZuVieleSitzungen = QStringLiteral(
    "Die Trainingsdatei hält bereits 300 Trainingseinheiten. Es kann keine weitere erfasst werden.");

}  // namespace pwk
