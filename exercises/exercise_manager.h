// UebungenVerwaltenFenster, "Übungen verwalten": the exercise manager. Lists the catalogue by main category
// (tabs with counts), shows the chosen exercise with its categories, ratings and
// description, writes changed categories, ratings and description back into its file,
// removes an exercise from the index, and starts the package download and the picture
// export.
#pragma once

#include "core/training/uebung.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/picture_box.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace pwk {

class UebungenVerwaltenFenster : public Form {
    Q_OBJECT
public:
    static constexpr const char* kName = "UebungenVerwaltenFenster";
    UebungenVerwaltenFenster();

    Frame* auswahlRahmen;
    TabStrip* kategorieReiter;  // "alle Übungen" and the main categories with their counts
    ListBox* uebungsListe;  // sorted
    PictureBox* uebungsBild;
    Frame* informationenRahmen;
    Label* kategorienBeschriftung;
    KontrollFeld<ComboBox> kategorieAuswahlen;  // the five categories, "kategorieAuswahlen(0)" to "(4)"
    Label* intensitaetBeschriftung;
    Label* umfangBeschriftung;
    Label* spassFaktorBeschriftung;
    Slider* intensitaetRegler;  // 1 to 10, as the other two
    Slider* umfangRegler;
    Slider* spassFaktorRegler;
    Label* beschreibungBeschriftung;
    TextBox* beschreibungFeld;
    CommandButton* onlineUebungenSuchenKnopf;
    CommandButton* alsBilderSpeichernKnopf;
    CommandButton* einstellungenSichernKnopf;
    CommandButton* uebungLoeschenKnopf;
    CommandButton* schliessenKnopf;
    void listeFiltern();  // by the chosen tab
    void ausgewaehlteUebungZeigen();
    void schliessen();
    void einstellungenSichern();
    void uebungLoeschen();
    void onlineUebungenHolen();  // the package download
    void bilderExportOeffnen();

    // Rebuilds the tabs from the 19 category words instead of the main categories, with
    // their counts by the same rule. Nothing calls it.
    void uebungsreiter_aufbauen();

    // The words of the tabs after the first, in tab order.
    const QStringList& tabWoerter() const { return tabWoerter_; }

protected:
    void Load() override;

private:
    // Shows the exercise: drawing, categories, ratings, description. False (after saying
    // why) when its file is missing or damaged.
    bool zeigen(const QString& name);
    void nichtsZeigen();
    void reiterAufbauen(const QStringList& woerter);

    QStringList tabWoerter_;
    // The ratings of the exercise shown as its file holds them, and as the sliders show
    // them: a slider the user has not moved saves the stored value.
    std::array<int, 3> gespeichert_{};
    std::array<int, 3> angezeigt_{};
};

// The index, sorted by character code; a damaged index is reported ("Info") and lists
// nothing.
QStringList uebungsnamen_sortiert();

// Whether the catalogue holds an exercise: the index read again and its first name not
// empty. A damaged index is reported ("Info") and counts as empty.
bool katalog_belegt();

// The exercise of the name, to be shown: "Datei nicht gefunden." when nothing stands under
// exactly that name, the reader's message naming the file for a damaged one or for a
// folder or a pipe in its place (both "Info"); nothing then.
std::optional<Uebung> uebung_zum_zeigen(const QString& name);

}  // namespace pwk
