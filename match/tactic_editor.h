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

    PictureBox* spielfeld;
    Label* positionenAnzahlBeschriftung;
    ListBox* positionenAnzahlListe;  // 7 to 11
    Label* positionBeschriftung;
    ListBox* positionListe;  // 1 to 11
    CommandButton* allePositionenLoeschenKnopf;
    CommandButton* torwartKnopf;
    CommandButton* viererketteKnopf;
    CommandButton* liberoZweiManndeckerKnopf;
    CommandButton* vierVierZweiKnopf;
    CommandButton* viererMittelfeldKnopf;
    CommandButton* defensivesMittelfeldKnopf;
    CommandButton* zweiStuermerKnopf;
    Label* taktiknameBeschriftung;
    TextBox* taktiknameFeld;
    CommandButton* speichernKnopf;
    CommandButton* schliessenKnopf;

    // Redraws the pitch from the zone file and the work file.
    void taktik_positionen_zeichnen();
    void positionSetzen(int knopf, int umschalt, double x, double y);
    void markeMitfuehren(int knopf, int umschalt, double x, double y);
    void allePositionenLoeschen();
    void taktikSpeichern();
    // The presets; each sets only its own slots.
    void voreinstellung(const std::vector<std::pair<int, Taktikposition>>& plaetze);

protected:
    void Load() override;
    void Activate() override;

private:
    int positionenAnzahl() const;  // chosen in positionenAnzahlListe; 0 while none is
    int gewaehltePosition() const;  // chosen in positionListe; 0 while none is
};

}  // namespace pwk
