// EinheitenVerwaltungFenster, "Trainingseinheit verwalten": the training-unit manager. The stored units under 17
// category tabs, a preview of the selected unit's five exercises with their drawings,
// categories and ratings and an overview of the whole unit; the date, remarks and options
// of the printed training sheet; deleting a unit from the index and printing it.
#pragma once

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/picture_box.h"
#include "printouts/unit_print_pages.h"

#include <QString>
#include <optional>

namespace pwk {

inline const QString kMeldungKeineEinheit = QStringLiteral("Keine Trainingseinheit ausgewählt.");
inline const QString kMeldungFalschesDatum = QStringLiteral("Fehler! Geben Sie ein korrektes Datum ein.");
inline const QString kMeldungEinheitGeloescht = QStringLiteral("Ausgewähle Trainingseinheit gelöscht.");
inline const QString kKeineAnmerkungen = QStringLiteral("[Keine persönlichen Anmerkungen]");

class EinheitenVerwaltungFenster : public Form {
    Q_OBJECT
public:
    static constexpr const char* kName = "EinheitenVerwaltungFenster";
    EinheitenVerwaltungFenster();
    ~EinheitenVerwaltungFenster() override;

    Frame* einheitauswahlRahmen;
    Frame* druckangabenRahmen;
    Frame* einheitInhaltRahmen;
    TabStrip* kategorienReiter;  // the 17 category tabs with their counts
    ListBox* einheitenListe;  // unit names; its text is the selected unit
    PictureBox* inhaltBild;  // the unit's content overview
    KontrollFeld<PictureBox> platzBilder;  // exercise drawings, 0 to 4
    KontrollFeld<TextBox> platzNamenFelder;
    KontrollFeld<TextBox> platzBeschreibungFelder;
    KontrollFeld<PictureBox> platzKategorisierungBilder;  // categories and ratings
    Label* druckangabenBeschriftung;
    Label* bemerkungenBeschriftung;
    CheckBox* naechsterSpieltagLinksHaken;
    CheckBox* naechsterSpieltagRechtsHaken;
    CheckBox* letzterSpieltagLinksHaken;
    CheckBox* letzterSpieltagRechtsHaken;
    CheckBox* tabelleHaken;
    CheckBox* trainingsbeteiligungHaken;
    TextBox* bemerkungenFeld;
    CheckBox* datumAngebenHaken;
    TextBox* wochentagFeld;  // weekday text of datumFeld's date
    TextBox* datumFeld;  // the printed date
    CommandButton* tagZurueckKnopf;
    CommandButton* tagVorKnopf;
    CommandButton* einheitDruckenKnopf;
    CommandButton* uebungenDruckenKnopf;
    CommandButton* einheitLoeschenKnopf;
    CommandButton* schliessenKnopf;

    void einheitZeigen();
    void kategorieWechseln();
    void einheitDrucken();
    void schliessen();
    void tagZurueck();
    void tagVor();
    void einheitLoeschen();
    void uebungenDrucken();

    // What the printed unit shows: the selection, remarks, date line and options.
    EinheitDruckAngaben druck_angaben() const;

    // Selects a unit remembered by a calendar click, when the list holds it.
    void einheit_waehlen(const QString& name);

protected:
    void Load() override;
    void Activate() override;

private:
    void tag_verschieben(int tage);
    void wochentag_setzen();
    void platz_verbergen(int k);
    bool einheit_gewaehlt();

    // The unit index as Load read it (empty when it could not be read), until the first
    // activation takes it.
    std::optional<QStringList> indexAusLoad_;
};

}  // namespace pwk
