/*
 * Keeps the planned training days as a list in the data store, counted from position 1, and edits
 * it for the month planner. Changes run through two helpers, one that appends a date not yet
 * listed and one that drops dates by a condition; the public functions then mark the list as
 * unsaved. The shown month and that mark are state shared by the whole file. Dates are appended
 * unsorted; saving sorts the list, writes it whole and then clears the mark.
 */
#include "core/training/trainingstage.h"

#include "core/dateien/paths.h"
#include "core/dateien/record.h"
#include "core/dateien/store.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace pwk {

namespace {

// Once set it holds the first day of a month, since every assignment ends in firstOfMonth(); the
// day loop and the hit test count from that day.
std::optional<Date> g_monat;
bool g_ungespeichert = false;

TrainingstageListe& liste() { return datenbestand().trainingstage_liste; }

// A planned day as a date; an item that is no date counts as the zero date, so a damaged
// entry neither crashes nor matches a real day.
Date datum(const Item& i) {
    try {
        return i.toDate();
    } catch (const std::invalid_argument&) {
        return Date();
    }
}

Date gezeigter_monat() { return planer_monat_schritt(0); }

void anhaengen(Date tag) {
    TrainingstageListe& l = liste();
    if (l.trainingstage_anzahl >= kTrainingstageMax) return;
    for (int i = 1; i <= l.trainingstage_anzahl; ++i) {
        if (datum(l.trainingstage_datum[i]) == tag) return;
    }
    // The count goes up first, because positions start at 1 and the new entry belongs in the slot
    // the count now names.
    ++l.trainingstage_anzahl;
    l.trainingstage_datum.slot(l.trainingstage_anzahl) = Item::date(tag);
}

// Keeps the entries for which behalten holds, in their order.
template <class Pred>
void behalten(Pred behalten) {
    TrainingstageListe& l = liste();
    int n = 0;
    for (int i = 1; i <= l.trainingstage_anzahl; ++i) {
        Item e = l.trainingstage_datum[i];
        // Compacts in place: n never runs ahead of i, so a write cannot hit an entry not yet read.
        // Dropping the second of three entries puts the third into slot 2 and leaves the count at
        // 2.
        if (behalten(datum(e))) l.trainingstage_datum.slot(++n) = std::move(e);
    }
    l.trainingstage_anzahl = n;
}

constexpr double kZeilenOben = 0.05;
constexpr double kZeilenHoehe = 0.9 / 31.0;

}  // namespace

std::optional<Date> planer_monat() { return g_monat; }

Date planer_monat_schritt(int schritt) {
    if (!g_monat) g_monat = Clock::current().today().firstOfMonth();
    // 35 days from the first always land in the next month: on the 5th after a month of 31 days,
    // on the 8th after one of 28.
    if (schritt == 1) g_monat = g_monat->addDays(35).firstOfMonth();
    // 15 days back from the first stay within the month before, such as from 1 March to 14
    // February when February has 28 days.
    if (schritt == -1) g_monat = g_monat->addDays(-15).firstOfMonth();
    return *g_monat;
}

std::vector<Date> trainingstage() {
    const TrainingstageListe& l = daten().trainingstage_liste;
    std::vector<Date> tage;
    // A negative count would become a huge size in the cast, so it is raised to 0 first.
    tage.reserve(static_cast<std::size_t>(std::max(0, l.trainingstage_anzahl)));
    for (int i = 1; i <= l.trainingstage_anzahl; ++i) tage.push_back(datum(l.trainingstage_datum[i]));
    return tage;
}

bool ist_trainingstag(Date tag) {
    const TrainingstageListe& l = daten().trainingstage_liste;
    for (int i = 1; i <= l.trainingstage_anzahl; ++i) {
        if (datum(l.trainingstage_datum[i]) == tag) return true;
    }
    return false;
}

void trainingstage_speichern() {
    TrainingstageListe& l = liste();
    const int n = l.trainingstage_anzahl;
    // Ascending by calendar date. Equal dates stay next to each other in their order; the
    // exchange passes the list was once sorted by give the same dates in the same places, but
    // take the square of the count.
    std::vector<std::pair<int, Item>> eintraege;
    eintraege.reserve(static_cast<std::size_t>(std::max(0, n)));
    // The item travels with its sort key, so an entry that is no date sorts as the zero date but
    // is written back as it was.
    for (int i = 1; i <= n; ++i) eintraege.emplace_back(datum(l.trainingstage_datum[i]).serial(), l.trainingstage_datum[i]);
    std::stable_sort(eintraege.begin(), eintraege.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (int i = 1; i <= n; ++i) l.trainingstage_datum.slot(i) = std::move(eintraege[static_cast<std::size_t>(i - 1)].second);
    RecordWriter w;
    w.number(n);
    for (int i = 1; i <= n; ++i) w.line({l.trainingstage_datum[i]});
    writeRecords(pfad(QStringLiteral("\\liga\\trainingsplanung\\trainingstage.txt")), w);
    // Reached only when the write did not throw, so a failed save leaves the changes marked as
    // unsaved.
    g_ungespeichert = false;
}

void trainingstage_eintragen(const std::array<int, 7>& flags) {
    const Date monat = gezeigter_monat();
    for (Date tag = monat; tag.month() == monat.month() && tag.year() == monat.year(); tag = tag.addDays(1)) {
        // weekday(): 1 = Sunday ... 7 = Saturday; the flags run Monday to Sunday.
        const int flag = (tag.weekday() + 5) % 7;
        if (flags[static_cast<std::size_t>(flag)] == 1) anhaengen(tag);
    }
    g_ungespeichert = true;
}

QString trainingstage_entfernen() {
    const Date monat = gezeigter_monat();
    behalten([&](Date d) { return d.month() != monat.month() || d.year() != monat.year(); });
    g_ungespeichert = true;
    return kMeldungMonatEntfernt;
}

void trainingstag_hinzufuegen(Date tag) {
    anhaengen(tag);
    g_ungespeichert = true;
}

void trainingstag_entfernen(Date tag) {
    behalten([&](Date d) { return d != tag; });
    g_ungespeichert = true;
}

// monat must be the first of its month, as the row number is added to it in days. The rows keep
// the height of a 31-day month, so a press below the last day of a shorter one hits nothing.
std::optional<TagTreffer> trainingstag_treffer(Date monat, double x, double y, double w, double h) {
    const int tage = Date::daysInMonth(monat.year(), monat.month());
    for (int k = 0; k < tage; ++k) {
        // With h = 1000 the second row runs from about 79 to 108, so y = 100 gives k = 1, the 2nd
        // of the month.
        const double oben = kZeilenOben * h + k * kZeilenHoehe * h;
        const double unten = kZeilenOben * h + (k + 1) * kZeilenHoehe * h;
        if (!(y > oben && y < unten)) continue;
        if (x > 0.7 * w && x < 0.74 * w) return TagTreffer{monat.addDays(k), false};
        if (x > 0.6 * w && x < 0.7 * w) return TagTreffer{monat.addDays(k), true};
    }
    return std::nullopt;
}

void trainingstag_klick(double x, double y, double w, double h) {
    const auto t = trainingstag_treffer(gezeigter_monat(), x, y, w, h);
    if (!t) return;
    if (t->hinzufuegen) {
        trainingstag_hinzufuegen(t->tag);
    } else {
        trainingstag_entfernen(t->tag);
    }
}

bool trainingstage_ungespeichert() { return g_ungespeichert; }
// Clears the mark alone; the edited list stays in memory until a load replaces it.
void trainingstage_verwerfen() { g_ungespeichert = false; }

void trainingstage_zuruecksetzen() {
    g_monat.reset();
    g_ungespeichert = false;
}

}  // namespace pwk
