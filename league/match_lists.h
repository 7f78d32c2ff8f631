// The lists of recorded matches of the current league, and the two windows that take a
// match off them:
//  - Form77 "Spiele löschen" (menu "Aufstellung/Taktik" > "Spiele löschen"): choose league,
//    friendly or cup games, pick one and delete it from its list;
//  - Form64 "Pokal- und Freundss.": the cup and friendly games side by side, each list with
//    its own delete button; it creates the two lists when they are missing.
// Only the list entry goes; the game file and the grade file of the match stay on disk.
#pragma once

#include "core/record.h"
#include "platform/controls.h"
#include "platform/form.h"

#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace pwk {

// --- The list files ----------------------------------------------------------------------

enum class SpielArt { Ligaspiele, Freundschaftsspiele, Pokalspiele };

// The kind named exactly by "Ligaspiele", "Freundschaftsspiele" or "Pokalspiele".
std::optional<SpielArt> spielart_aus_text(const QString& text);

// One entry: the match's key and, for friendly and cup games, its date as stored (a league
// game has none: an empty item).
struct SpielEintrag {
    QString schluessel;
    Item datum;
    bool operator==(const SpielEintrag&) const = default;
};

// \liga\spiele\allespiele_<liga>, /liga/spiele/Freundschaftsspiele_<liga> or
// /liga/spiele/Pokalspiele_<liga>. Throws PathError for a league name that cannot be part
// of a file name.
QString spielliste_pfad(SpielArt art, const QString& liga);

// The count (an empty count is 0), then that many entries. Throws FileError when the file
// is missing or holds fewer entries than its count.
std::vector<SpielEintrag> spielliste_lesen(SpielArt art, const QString& liga);
// Rewrites the list whole: the count, then one entry a line.
void spielliste_schreiben(SpielArt art, const QString& liga, const std::vector<SpielEintrag>& eintraege);

struct Entfernung {
    int entfernt = 0;  // entries taken off
    std::vector<SpielEintrag> behalten;  // the others, in their order
};

// Reads the whole list, takes off every entry for which weg answers true (asked once per
// entry, in file order) and rewrites the list with all the others, only when one was
// taken off. Throws FileError or PathError.
Entfernung spiele_entfernen(SpielArt art, const QString& liga,
                            const std::function<bool(const SpielEintrag&)>& weg);
// Takes off every entry with exactly this key.
Entfernung spiel_entfernen(SpielArt art, const QString& liga, const QString& schluessel);

// --- Form77: "Spiele löschen" --------------------------------------------------------------

class Form77 : public Form {
    Q_OBJECT
public:
    Form77();

    Frame* Frame1;  // "Spiele löschen/editieren"
    Label* Label1;  // "Auswahl Liga/Freundschaftsspiel/Pokalspiel"
    ComboBox* Combo1;  // the kind; the user may type
    Label* Label2;  // "Spielauswahl"
    ListBox* List1;  // the keys of the chosen kind's list
    CommandButton* Command1;  // "Löschen"
    CommandButton* Command2;  // "Schliessen"

    void Combo1_Click();
    void Command1_Click();
    void Command2_Click();

protected:
    void Load() override;
};

// --- Form64: "Pokal- und Freundss." ---------------------------------------------------------

class Form64 : public Form {
    Q_OBJECT
public:
    Form64();

    Frame* Frame1;
    Label* Label1;  // "Pokalspiele"
    ListBox* List1;  // cup game keys
    CommandButton* Command2;  // "Löschen" (cup)
    Label* Label2;  // "Freundschaftsspiele"
    ListBox* List2;  // friendly game keys
    CommandButton* Command3;  // "Löschen" (friendly)
    CommandButton* Command1;  // "schliessen"

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();

protected:
    void Activate() override;

private:
    // Reads one list into its box; false when the list file is missing.
    bool listeFuellen(SpielArt art, const QString& liga, ListBox* liste);
    // Creates the missing list files, says so and hides the window.
    void listenAnlegen(const QString& liga);
    void loeschen(SpielArt art, ListBox* liste, const QString& frage);
};

inline const QString kMeldungSpielGeloescht = QStringLiteral("Das Spiel wurde aus den Daten gelöscht.");
inline const QString kMeldungListenErstellt = QStringLiteral("Pokal- und Freundschafsspiele wurden erstellt");

}  // namespace pwk
