// The grade entry "Notenerfassung": one row per player of the current squad with his game
// status, seven grade cells ("KB", 1 to 6) and a comment, for the league game chosen in the
// match recorder; "Speichern" writes the game's grade file.
#pragma once

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/picture_box.h"

#include <QString>
#include <optional>
#include <vector>

namespace pwk {

inline const QString kMeldungNeueNotendatei = QStringLiteral("Neue Notendatei erstellt");
inline const QString kMeldungNotenGespeichert = QStringLiteral("Daten wurden erfolgreich gespeichert.");
inline const QString kMeldungKeineSpieldatei =
    QStringLiteral("Zu diesem Spiel gibt es keine Spieldatei. Es werden keine Noten angelegt oder gespeichert.");
// Asked after the message naming a damaged grade index, before grades are saved.
inline const QString kFrageNotenindexNeu = QStringLiteral(
    "Soll die Übersicht der Notendateien jetzt neu angelegt werden? Sie nennt dann jede Notendatei, die im "
    "Ordner liegt. Bei „Nein“ werden nur die Noten gespeichert; die Übersicht bleibt, wie sie ist.");
inline const QString kNotenTitel = QStringLiteral("Notenerfassung für das Ligaspiel: ");

// The grade rows: row i belongs to the i-th player of the current squad in the data store.
// Codes: 0 not graded since the file was created, 1 "KB", 2 to 7 the grades 1 to 6.
struct NotenDaten {
    std::vector<int> code;  // slots 0 to the squad count (slot 0 unused)
    std::vector<QString> kommentar;
    int aktuelle_zeile = 0;  // the row whose comment the comment box holds; 0 for none
    bool spiel_vorhanden = false;  // the chosen game has its game file: grades may be written
};

class NotenErfassungFenster : public Form {
    Q_OBJECT
public:
    static constexpr const char* kName = "NotenErfassungFenster";
    NotenErfassungFenster();

    Frame* notenRahmen;
    Label* titelBeschriftung;
    PictureBox* durchschnittBild;  // average band
    PictureBox* notenraster;
    TextBox* kommentarFeld;  // the comment box, inside notenraster
    CommandButton* speichernKnopf;
    CommandButton* schliessenKnopf;

    NotenDaten noten_daten;

    void noteSetzen(int knopf, int umschalt, double x, double y);
    void notenSpeichern();
    void schliessen();
    // The average band of the game's saved grades.
    void noten_durchschnitt();
    // Reads the chosen game's file and keeps nothing (nothing calls it).
    void spieler_eintragen();

    // The key of the game graded: the one handed by noten_oeffnen, else the match
    // recorder's game box.
    QString spielschluessel() const;

protected:
    void Load() override;
    void Activate() override;

private:
    friend void noten_oeffnen(const std::optional<QString>& schluessel);
    void durchschnitt_zeigen();  // runs noten_durchschnitt; nothing triggers it
    std::optional<QString> spiel_;
};

// Shows the grade window for the game of this key, or, without a key, for the game chosen
// in the match recorder (the recorder's "Noten").
void noten_oeffnen(const std::optional<QString>& schluessel);

// The grade procedures on the grade window and its game.
void notendatei_laden();
void notenerfassung_zeichnen();
void note_klick(double x, double y);
void noten_speichern();

// The average grade of the saved grade file of a game: the grades 1 to 6 it holds ("KB"
// and no grade do not count); 0 with n = 0 when there is none.
struct Notenschnitt {
    double summe = 0;
    int anzahl = 0;
    double mittel() const { return anzahl > 0 ? summe / anzahl : 0; }
};
Notenschnitt notenschnitt(const QString& schluessel);

}  // namespace pwk
