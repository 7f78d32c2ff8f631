// A recorded game: \liga\spiele\<prefix><key> with prefix "SP106_" (league game),
// "Pokalspiele_" (cup game) or "Freundschaftsspiele_" (friendly).
//
// The file holds, item by item: the number of events N; N events of four records each
// (kind and minute; five texts; the goal-mouth point; the pitch points of the shot and of
// the three passes before it); the 11 line-up names; the tactic; the opponent. This is the
// one reader and the one writer of that layout.
#pragma once

#include "core/dateien/record_cache.h"
#include "core/spiel/spielliste.h"

#include <QString>
#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace pwk {

inline const QString kSpielerPlatzhalter = QStringLiteral("[Spielername]");
inline const QString kKeineAngabe = QStringLiteral("[keine Angabe]");
inline constexpr int kAufstellungGroesse = 11;

// One event. Its texts by kind:
//   "Tor":            scorer, kind of goal, assist giver, kind of assist, distance
//   "Gegentor":       -, kind of goal, -, kind of assist, distance
//   "Auswechslungen": player taken off, player brought on, reason, -, -
//   "Karten":         kind of card, player, reason, -, -
// Points are fractions 0 to 1 of the picker's width and height; 0 means not set.
struct Spielereignis {
    QString art;
    int minute = 1;
    std::array<QString, 5> angabe{kSpielerPlatzhalter, kKeineAngabe, kSpielerPlatzhalter, kKeineAngabe,
                                  kKeineAngabe};
    double torpunkt_x = 0;
    double torpunkt_y = 0;
    // T, V1, V2, V3 as (x, y) pairs: punkte[0] = T x, punkte[1] = T y, ...
    std::array<double, 8> punkte{};
    // Bit i set: text i + 1 was read as an item without a value (nothing between its
    // commas). An empty text with its bit set is written back the same way, so a file that
    // holds such items keeps its form; a text that is set is always written as a text.
    unsigned ohne_wert = 0;

    // A new event of the kind: minute 1, the default texts, no points.
    static Spielereignis neu(const QString& art);
    bool operator==(const Spielereignis&) const = default;
};

struct Spieldatei {
    std::vector<Spielereignis> ereignisse;
    std::array<QString, kAufstellungGroesse> aufstellung;
    QString taktik;
    QString gegner;

    // A new game's content: no events, eleven placeholders, no tactic, the opponent.
    static Spieldatei neu(const QString& gegner);
    bool operator==(const Spieldatei&) const = default;
};

// "SP106_", "Freundschaftsspiele_" or "Pokalspiele_".
QString spieldatei_praefix(SpielArt art);
// The real path of \liga\spiele\<dateiname>; throws PathError for a name that cannot be a
// file name (an empty one included).
QString spieldatei_pfad(const QString& dateiname);

class RecordWriter;

// The event part of a game file: the count N, then N events of four records each. It is
// also the whole layout of the event working file \temp\spieleingeben. Events are added to
// `ziel` whole, so what was read before a fault stays. Throws FileError.
void ereignisse_einlesen(Dateileser& r, std::vector<Spielereignis>& ziel);
void ereignisse_schreiben(RecordWriter& w, const std::vector<Spielereignis>& ereignisse);

// Reads the items of a game file into `ziel`, in the order of the layout; what was read
// before a fault stays in `ziel` (events are added whole). Throws FileError when the file
// ends early or an item has the wrong kind. An empty numeric item reads as 0.
void spieldatei_einlesen(Dateileser& r, Spieldatei& ziel);

// Reads \liga\spiele\<dateiname> whole. Throws FileError when the file is missing, ends
// early or is damaged, PathError for an unusable name.
Spieldatei spieldatei_lesen(const QString& dateiname);

// The game files of \liga\spiele\ for a walk over many games: the folder is looked up once,
// each file then only within it. A parsed game is kept while the file's kept content
// (core/dateien/record_cache.h) stays the same, so a changed file is read and parsed anew.
class Spielordner {
public:
    Spielordner();
    // As spieldatei_lesen; throws FileError or PathError alike.
    std::shared_ptr<const Spieldatei> lesen(const QString& dateiname) const;
    // As spielliste_lesen (core/spiel/spielliste.h); throws FileError or PathError alike.
    std::vector<SpielEintrag> liste(SpielArt art, const QString& liga) const;
    // The same, but none when there is no such list (under any letter case).
    std::optional<std::vector<SpielEintrag>> liste_wenn_vorhanden(SpielArt art, const QString& liga) const;

private:
    // The kept content of the file under exactly this name in the folder; null when there
    // is none or the name is no plain file name.
    std::shared_ptr<const Dateiinhalt> genau(const QString& dateiname, QString& datei) const;

    Dateiordner ordner_;
};

// Rewrites \liga\spiele\<dateiname> whole. Throws FileError or PathError.
void spieldatei_schreiben(const QString& dateiname, const Spieldatei& spiel);

// The league game's opponent: the key without its last 11 characters (season part and
// "_(Heim)"/"_(Ausw)").
QString ligaspiel_gegner(const QString& schluessel);

// How a list shows a recorded league game: its opponent and " (H)" or " (A)" by the key's
// side, "SV Nord (H)"; a key of another form as it stands.
QString ligaspiel_listentext(const QString& schluessel);

}  // namespace pwk
