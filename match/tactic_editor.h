// The tactic editor "Neue Taktik eingeben": places up to 11 positions on a pitch, by hand
// or from presets, and saves them under a name. The positions being edited live only in
// the work file \temp\takt.
#pragma once

#include "core/spiel/taktik.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/picture_box.h"

namespace pwk {

inline const QString kMeldungTaktikGespeichert = QStringLiteral("Taktik wurde gespeichert...");
inline const QString kMeldungKeinSchraegstrich = QStringLiteral("Keine / verwenden");
inline const QString kMeldungTaktikname =
    QStringLiteral("Dieser Name kann nicht als Dateiname dienen. Bitte verwenden Sie keine Zeichen wie \\ oder :.");
inline const QString kFrageTaktikSpeichern = QStringLiteral("Wollen Sie wirklich die Taktik speichern?");

class TaktikEditorFenster : public Form {
    Q_OBJECT
public:
    static constexpr const char* kName = "TaktikEditorFenster";
    TaktikEditorFenster();

    PictureBox* Picture1;  // the pitch
    Label* Label1;  // "Anzahl der Positionen"
    ListBox* List1;  // 7 to 11
    Label* Label2;  // "Auswahl der Position:"
    ListBox* List2;  // 1 to 11
    CommandButton* Command1;  // "alle Positionen löschen"
    CommandButton* Command3;  // "Towart"
    CommandButton* Command4;  // "Viererkette"
    CommandButton* Command5;  // "Libero, zwei Manndecker"
    CommandButton* Command6;  // "4-4-2"
    CommandButton* Command7;  // "vierer Mittelfeld"
    CommandButton* Command8;  // "defensives Mittelfeld"
    CommandButton* Command9;  // "zwei Stürmer"
    Label* Label3;  // "Name der Taktik:"
    TextBox* Text1;  // the name
    CommandButton* Command2;  // "Speichern"
    CommandButton* Command10;  // "Formular schließen"

    // Redraws the pitch from the zone file and the work file.
    void taktik_positionen_zeichnen();
    void Picture1_MouseDown(int knopf, int umschalt, double x, double y);
    void Picture1_MouseMove(int knopf, int umschalt, double x, double y);
    void Command1_Click();
    void Command2_Click();
    // The presets; each sets only its own slots.
    void voreinstellung(const std::vector<std::pair<int, Taktikposition>>& plaetze);

protected:
    void Load() override;
    void Activate() override;

private:
    int positionenAnzahl() const;  // chosen in List1; 0 while none is
    int gewaehltePosition() const;  // chosen in List2; 0 while none is
};

}  // namespace pwk
