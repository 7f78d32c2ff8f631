// The lists of recorded matches of the current league, and the two windows that take a
// match off them:
//  - SpieleLoeschenFenster "Spiele löschen" (menu "Aufstellung/Taktik" > "Spiele löschen"): choose league,
//    friendly or cup games, pick one and delete it from its list;
//  - PokalFreundschaftsspieleFenster "Pokal- und Freundss.": the cup and friendly games side by side, each list with
//    its own delete button; it creates the two lists when they are missing.
// Only the list entry goes; the game file and the grade file of the match stay on disk.
#pragma once

#include "core/spiel/spielliste.h"
#include "platform/controls.h"
#include "platform/form.h"

#include <QString>

namespace pwk {

// --- SpieleLoeschenFenster: "Spiele löschen" --------------------------------------------------------------

class SpieleLoeschenFenster : public Form {
    Q_OBJECT
public:
    static constexpr const char* kName = "SpieleLoeschenFenster";
    SpieleLoeschenFenster();

    Frame* spieleLoeschenRahmen;
    Label* spielartBeschriftung;
    ComboBox* spielartAuswahl;  // the kind; the user may type
    Label* spielauswahlBeschriftung;
    ListBox* spieleListe;  // the keys of the chosen kind's list
    CommandButton* loeschenKnopf;
    CommandButton* schliessenKnopf;

    void spieleDerArtZeigen();
    void spielLoeschen();
    void schliessen();

protected:
    void Load() override;
};

// --- PokalFreundschaftsspieleFenster: "Pokal- und Freundss." ---------------------------------------------------------

class PokalFreundschaftsspieleFenster : public Form {
    Q_OBJECT
public:
    static constexpr const char* kName = "PokalFreundschaftsspieleFenster";
    PokalFreundschaftsspieleFenster();

    Frame* listenRahmen;
    Label* pokalspieleBeschriftung;
    ListBox* pokalspieleListe;  // cup game keys
    CommandButton* pokalspielLoeschenKnopf;
    Label* freundschaftsspieleBeschriftung;
    ListBox* freundschaftsspieleListe;  // friendly game keys
    CommandButton* freundschaftsspielLoeschenKnopf;
    CommandButton* schliessenKnopf;

    void schliessen();
    void pokalspielLoeschen();
    void freundschaftsspielLoeschen();

protected:
    void Activate() override;

private:
    // Reads one list into its box; false when the list file is missing.
    bool listeFuellen(SpielArt art, const QString& liga, ListBox* liste);
    void loeschen(SpielArt art, ListBox* liste, const QString& frage);
};

// When the league's friendly or cup list is missing: what starts the creation and what the
// calling window does after the message.
struct ListenAnlage {
    // Only a missing friendly list starts it (a present friendly list: nothing written,
    // nothing shown, whatever the cup list); otherwise either missing list does.
    bool nur_bei_fehlender_freundschaftsliste = false;
    Form* danach_verbergen = nullptr;
};
// Writes the empty form of each missing list (the friendly list first; an existing list,
// readable or not, is kept), says "Pokal- und Freundschafsspiele wurden erstellt" and hides
// the window asked for. True when it wrote.
bool listenAnlegen(const QString& liga, const ListenAnlage& anlage);

inline const QString kMeldungSpielGeloescht = QStringLiteral("Das Spiel wurde aus den Daten gelöscht.");
inline const QString kMeldungListenErstellt = QStringLiteral("Pokal- und Freundschafsspiele wurden erstellt");

}  // namespace pwk
