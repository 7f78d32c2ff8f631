// The older match-event dialog's working files below \temp and what it saves from them:
//  - \temp\spieleingeben: the events entered so far, in the event part's layout of a game
//    file (the count, then four records an event);
//  - \temp\totreffer: the goal-mouth point, one record (x, y);
//  - \temp\torablauf: the pitch points of the scorer and the first, second and third
//    assist, four records (x, y).
// Points are fractions of the picking picture's width and height; (0, 0) is no point.
#pragma once

#include "core/dateien/date.h"
#include "core/dateien/record.h"
#include "core/spiel/spieldatei.h"
#include "core/spiel/spielliste.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

namespace pwk {

struct Punkt {
    double x = 0;
    double y = 0;
    bool operator==(const Punkt&) const = default;
};
using Ablaufpunkte = std::array<Punkt, 4>;  // T, V1, V2, V3

QString spieleingeben_pfad();
// A missing working file is the empty list; a damaged one throws FileError.
std::vector<Spielereignis> spieleingeben_lesen();
void spieleingeben_schreiben(const std::vector<Spielereignis>& ereignisse);

// Missing or damaged point files read as empty points.
Punkt totreffer_lesen();
void totreffer_schreiben(const Punkt& p);
Ablaufpunkte torablauf_lesen();
void torablauf_schreiben(const Ablaufpunkte& p);
// The empty forms, as the first start writes them.
RecordWriter totreffer_leer();
RecordWriter torablauf_leer();

// The minute box's text as a whole number; nullopt for anything else.
std::optional<int> minute_aus_text(const QString& text);

// Appends one event of the kind with the five texts (nullopt: an item without value) at the
// minute, with the points held in the two point files; a goal (`nach_minute`) puts the whole
// list into minute order first. Writes the working file, then the empty point files, and
// gives back the list written. A damaged working file throws before anything is written.
std::vector<Spielereignis> ereignis_anhaengen(const QString& art, const std::array<std::optional<QString>, 5>& texte,
                                              int minute, bool nach_minute);
// The exchange sort by minute over the whole list: ties come out as the loop leaves them.
void nach_minute_ordnen(std::vector<Spielereignis>& ereignisse);
// Drops the last event (none stays none), rewrites the file and gives back the list.
std::vector<Spielereignis> letztes_ereignis_entfernen();
void ereignisse_leeren();

// The events in minute order; events of the same minute keep the order they were entered in.
std::vector<Spielereignis> in_minutenfolge(const std::vector<Spielereignis>& ereignisse);

// Goals and conceded goals after each event ("Tor" and "Gegentor", compared exactly), the
// score counted in minute order: an event's score holds the goals of earlier minutes and
// those of its own minute entered up to it, whatever place it has in the list. The result
// follows the list's order.
struct Spielstand {
    int tore = 0;
    int gegentore = 0;
};
std::vector<Spielstand> laufender_spielstand(const std::vector<Spielereignis>& ereignisse);

// --- Saving a game entered in the dialog ------------------------------------------------------

struct Ereignisspiel {
    QString gegner;  // the opponent's box
    QString saison;  // the season's box
    QString heim_ausw;  // "_(Heim)", "_(Ausw)" or as typed
    bool freundschaft = false;
    bool pokal = false;
    Date datum;  // friendly and cup games keep it
    std::array<QString, kAufstellungGroesse> aufstellung;
    QString taktik;
};

// Opponent, the first four characters of the season, the home or away mark.
QString ereignisspiel_ligaschluessel(const Ereignisspiel& s);
// The opponent with "_I" appended while a list entry bears that name (ignoring case) or the
// game file of that name exists.
QString ereignisspiel_name(const QString& gegner, SpielArt art, const std::vector<SpielEintrag>& eintraege);

enum class Speicherergebnis { Gespeichert, SchonErfasst };

// Everything read and checked before anything is written; then the game file, then the list.
struct Speicherplan {
    SpielArt art = SpielArt::Ligaspiele;
    QString schluessel;
    std::vector<SpielEintrag> liste;  // the list as it will be written
    bool schon_erfasst = false;  // league game whose key is listed
    Spieldatei datei;
};
// Throws PathError for a name that cannot be a file name, FileError for a damaged or missing
// working file or list. A cup game when both boxes are checked is refused by the caller.
Speicherplan ereignisspiel_planen(const Ereignisspiel& s, const QString& liga);
// Writes the game file, then (unless already listed) the list.
void ereignisspiel_schreiben(const Speicherplan& plan, const QString& liga);

// --- Grade file of the older layout ------------------------------------------------------------

// Creates /liga/spiele/Noten_<key> as 25 records without values when it does not exist (an
// existing file of any layout is never rewritten) and lists it in the grade index when it is
// not listed; a damaged index is left as it is and its fault put into `indexfehler`. True
// when the file was created.
bool leere_notendatei_anlegen(const QString& schluessel, std::optional<QString>* indexfehler = nullptr);

}  // namespace pwk
