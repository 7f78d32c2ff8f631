// Figures of the training statistics views and their printed pages, computed from the
// attendance file of the current training file and the planned training days: the tally
// of each planned day, the attendance chart's counted days with trend and mean, and the
// eight days around today of the training content.
#pragma once

#include "core/dateien/date.h"
#include "core/training/beteiligung.h"

#include <QStringList>
#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace pwk {

// The planned training days of the data store, in their order. An item that is no date
// stands as the zero date, which no session has.
std::vector<Date> geplante_tage();

// The current training file's coded attendance file, read whole, or none when the folder
// does not list it under its exact name. Throws FileError for a damaged file, PathError for
// a name that cannot be a file name.
std::optional<Beteiligungsdatei> kodierte_datei_wenn_vorhanden(const QString& td);

// Puts the sessions of a coded file into the data store's beteiligung_daten (session count,
// dates, titles, game items and the 50 slots of each), as the start-up loader does.
void beteiligung_daten_setzen(const Beteiligungsdatei& datei);
// The same for a parse the views share: the store keeps the parse and copies its sessions into
// its slots at their first read, so a view that only draws from the parse adds nothing of its
// size to memory. Nothing is written when the store holds these sessions already or has this
// very parse waiting for its first read. Within a load (DatenbestandLaden) the store does not
// count as changed by it.
void beteiligung_daten_setzen(std::shared_ptr<const Beteiligungsdatei> datei);
// The same without looking at what the store holds: the load's way, whose parse is new.
void beteiligung_daten_vormerken(std::shared_ptr<const Beteiligungsdatei> datei);

// The compact form, with the sessions by day, of `datei`, the shared parse of training file
// td's attendance file in `layout`: the one made once for that parse (by the load or the
// first view that wanted it), else, for a parse that is not the kept one, one made of it
// here. Throws nothing.
std::shared_ptr<const Beteiligungsraster> raster_der_datei(BeteiligungsLayout layout, const QString& td,
                                                          std::shared_ptr<const Beteiligungsdatei> datei);

// One planned day's tally over every session of its date.
struct Tageszaehlung {
    int gelistet = 0;  // slots with a player's name
    int anwesend = 0;  // of those, attendance code 1
    int notensumme = 0;  // performance codes of all listed slots

    // 100 x present / listed, rounded half to even; 0 without a listed slot.
    int prozent() const;
    // present / listed as a fraction; 0 without a listed slot.
    double anteil() const;
};
// The day's sessions are found by day: the file's other sessions are not read.
Tageszaehlung tag_zaehlen(const Beteiligungsraster& r, const Date& tag);

// --- Attendance chart --------------------------------------------------------------------

enum class Diagrammart { Prozent, Kopfzahl };

struct Diagrammtag {
    int tag_index = 0;  // position in the planned days, 0-based
    int prozent = 0;
    int anwesend = 0;
    double wert = 0;  // v(k): the percentage or the head count
    double trend = 0;  // t(k): mean of v(k - 4) to v(k), from the fifth counted day on
};

struct Beteiligungsdiagramm {
    std::vector<Diagrammtag> tage;  // the counted days (pct above 0), k = 1 at index 0
    bool trend = false;  // more than five planned days: the trend values are set
    long long summe = 0;  // of the percentages or head counts of the counted days
    double mittel = 0;  // their mean; 0 without a counted day
};

// Reads only the sessions of the planned days, found by day.
Beteiligungsdiagramm beteiligungsdiagramm_berechnen(const std::vector<Date>& tage, const Beteiligungsraster& r,
                                                   Diagrammart art);

// "Jan", "Feb", "Mär", "Apr", "Mai", "Jun", "Jul", "Aug", "Sep", "Okt", "Nov", "Dez", then
// "/" and the year's last two digits ("Apr/24").
QString diagramm_monat(const Date& tag);

// The value behind "Gesamtschnitt: ": "59%" in percentage mode, the mean rounded to two
// decimals half to even and printed (" 6,25 ") in head-count mode.
QString gesamtschnitt_text(const Beteiligungsdiagramm& d, Diagrammart art);

// --- Training performance ------------------------------------------------------------------

struct Leistungszeile {
    QString name;
    int notensumme = 0;
    int anzahl = 0;  // sessions present with a grade
    // The average grade; none without a graded session (it ranks as 0).
    std::optional<double> mittel() const;
};

// One row per squad player in squad order, with every slot of exactly his name that is
// present (code 1) and holds a grade, then ordered by the exchange loop over all pairs
// (exchange when the average at i is smaller than at j): players without a grade first,
// then the best average to the worst.
std::vector<Leistungszeile> trainingsleistungen(const QStringList& kader, const Beteiligungsdatei& datei);

// The value of a performance word of the old file: "sehr gut" 1, "gut" 2, "unauffällig" 3,
// "schlecht" 4, "sehr schlecht" 5 (exact, capitals included); 0 for any other word.
int leistungswert(const QString& wort);

// The printed training grades: one row per squad player in squad order, with every slot of
// exactly his name that carries a grade (coded file: present with a performance code, as
// the screen counts; old file: marked "teilgenommen" with one of the five words), padded
// with empty rows to 25, then ordered ascending by the exact average (7 without a graded
// session) by the exchange loop over all pairs, as the screen ranks; the page prints the
// grade of druck_note.
std::vector<Leistungszeile> trainingsleistungen_seite(const QStringList& kader, const Beteiligungsdatei& datei);
// The grade of a row as the printed page ranks and prints it.
double druck_note(const Leistungszeile& z);

// Per session from session number `ab` (0-based) on, in file order, the slots 1 to
// min(squad size, slots of the layout) that took part: coded file a named slot with code 1;
// old file "teilgenommen" or "zu spät" (exact). The sessions before `ab` are not read.
std::vector<int> anwesende_je_sitzung(const Beteiligungsdatei& datei, int kaderanzahl, std::size_t ab = 0);

// The squad of the data store, in its order.
QStringList kader_namen_im_bestand();

// --- Attendance structure ------------------------------------------------------------------

struct Strukturzaehler {
    int gezaehlt = 0;  // matching slots
    int teilgenommen = 0;  // of those, attendance code 1

    double anteil() const { return gezaehlt == 0 ? 0.0 : static_cast<double>(teilgenommen) / gezaehlt; }
    // The share rounded to two decimals half to even, in "0%" ("67%", "12%", "38%").
    QString anteil_text() const;
    // The count text " 5/ 8".
    QString anzahl_text() const;
};

inline const QString kAlleSpieler = QStringLiteral("Gesamt");

struct Beteiligungsstruktur {
    // The season window: June of year Y to June of Y + 1, Y the current year, less one in
    // January to June.
    std::array<Date, 13> monate{};  // the first of each month
    std::array<Strukturzaehler, 13> spalten{};
    std::array<Strukturzaehler, 7> wochentage{};  // 1 = Sunday at index 0
};

// The season window of the day.
std::array<Date, 13> saisonfenster(const Date& heute);

// Counts the sessions of the window for one player or, with kAlleSpieler, for every player
// of the squad (a slot of a name not in the squad counts nowhere). A session outside the
// window counts for no month and no weekday; the window's sessions are found by day, the
// others are not read.
Beteiligungsstruktur beteiligungsstruktur_berechnen(const Beteiligungsraster& r, const QStringList& kader,
                                                   const QString& spieler, const Date& heute);

// --- Training content --------------------------------------------------------------------

// The position (0-based) of the first of the eight shown days: five before the first day
// that is today or later (the first day when none is), not before the first.
int erster_gezeigter_tag(const std::vector<Date>& tage, const Date& heute);

}  // namespace pwk
