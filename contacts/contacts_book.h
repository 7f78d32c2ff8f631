// TelefonnummernFenster, "Wichtige Telefonnummern": the book of important phone numbers. A numbered list
// of the contacts, a selection stepped with "<" and ">", seven boxes that are stored as a
// new contact or into the selected one. Every button reads the contacts file afresh.
#pragma once

#include "core/kontakte/kontakte.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/picture_box.h"

#include <optional>

namespace pwk {

inline const QString kKontaktDatumFehler = QStringLiteral("Fehler! Überprüfen Sie Datumsangabe");

// Draws the list into the picture: the two bands, then contacts von to bis at rows 1, 2,
// ...; the row of contact `rot` in red. A number beyond the contacts gives an empty row.
void kontaktliste_zeichnen(PictureBox& bild, const std::vector<Kontakt>& kontakte, int von, int bis,
                           std::optional<int> rot);

class TelefonnummernFenster : public Form {
    Q_OBJECT
public:
    static constexpr const char* kName = "TelefonnummernFenster";
    TelefonnummernFenster();

    PictureBox* kontaktListe;
    Frame* neueAdresseRahmen;
    Label* nameBeschriftung;
    Label* strasseBeschriftung;
    Label* telefonBeschriftung;
    Label* geburtstagBeschriftung;
    Label* ortBeschriftung;
    TextBox* nameFeld;
    TextBox* strasseFeld;
    TextBox* ortFeld;
    TextBox* telefon1Feld;
    TextBox* telefon2Feld;
    TextBox* telefon3Feld;
    TextBox* geburtstagFeld;
    TextBox* auswahlNummer;  // hidden: the selected contact's number
    Frame* knopfleiste;
    CommandButton* zurueckKnopf;
    CommandButton* weiterKnopf;
    CommandButton* aenderungenSpeichernKnopf;
    CommandButton* neuerEintragKnopf;
    CommandButton* schliessenKnopf;

    void schritt(int richtung);  // "<" (-1) and ">" (+1)
    void alsNeuenEintragSpeichern();
    void aenderungenSpeichern();

protected:
    void Load() override;

private:
    void standardwerte();
    int auswahl() const;
    // The contact from the boxes; nothing (with the date message) when the birthday is no date.
    std::optional<Kontakt> ausDenFeldern();
    // Rows after an add or a change: 1 to 14, or 1 to the count when there are more.
    void ganzeListe(const std::vector<Kontakt>& k, std::optional<int> rot);
};

}  // namespace pwk
