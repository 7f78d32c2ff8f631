/*
 * Builds the own team's schedule and carries it through a work file. spielplan_sammeln turns
 * fixtures into entries, with meeting times from treffzeit; the kick-off and offsets it needs can
 * be taken from typed text by anstoss_lesen and treffen_versatz. spielplan_temp_schreiben and
 * spielplan_temp_lesen store and restore the entries and must keep the same nine items in the same
 * order. The calendar functions stand apart from the work file.
 */
#include "core/kalender/spielplan_termine.h"

#include "core/dateien/liga_dateien.h"
#include "core/dateien/paths.h"
#include "core/saison/kurzinfo.h"

namespace pwk {

QString spielplan_temp_pfad() { return pfad(QStringLiteral("/temp/Spielplan_temp")); }

std::vector<SpielplanEintrag> spielplan_temp_lesen() {
    RecordReader r = readRecords(spielplan_temp_pfad());
    std::vector<SpielplanEintrag> v;
    if (r.atEnd()) return v;
    // Taken before the count is read, so that the errors below point at the count and not at the
    // item after it.
    const qint64 stelle = r.position();
    const Item zahl = r.next();
    if (zahl.isEmpty()) return v;  // the empty form
    int n = 0;
    try {
        n = zahl.toInt();
    } catch (const std::invalid_argument&) {
        throw FileError::beschaedigt(r.fileName(), stelle, QStringLiteral("Die Anzahl ist keine Zahl."));
    }
    // Nine is the number of items read per entry below and has to change with SpielplanEintrag.
    // The check comes before reserve, which would otherwise get an unchecked count.
    anzahl_pruefen(r, stelle, n, 9, kSpielplanEintraegeMax);
    v.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        SpielplanEintrag e;
        e.spieltag = r.next();
        e.datum = r.next();
        e.heim = r.next();
        e.gast = r.next();
        e.tore_heim = r.next();
        e.tore_gast = r.next();
        e.anstoss = r.next();
        e.treffen = r.next();
        e.frei = r.next();
        v.push_back(std::move(e));
    }
    return v;
}

void spielplan_temp_schreiben(const std::vector<SpielplanEintrag>& eintraege) {
    RecordWriter w;
    if (eintraege.empty()) {
        // The empty first item is what makes spielplan_temp_lesen return no entries instead of
        // expecting a number.
        w.line({Item(), Item()});
        w.line({});
    } else {
        w.number(static_cast<double>(eintraege.size()));
        for (const SpielplanEintrag& e : eintraege)
            w.line({e.spieltag, e.datum, e.heim, e.gast, e.tore_heim, e.tore_gast, e.anstoss, e.treffen, e.frei});
    }
    writeRecords(spielplan_temp_pfad(), w);
}

namespace {
// A whole number of one to `stellen` digits, nothing else.
std::optional<int> ziffern(const QString& s, int stellen) {
    // The length limit also bounds n: three digits give at most 999, so the sum below cannot
    // overflow.
    if (s.isEmpty() || s.size() > stellen) return std::nullopt;
    int n = 0;
    for (const QChar c : s) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
        n = n * 10 + (c.unicode() - '0');
    }
    return n;
}
}  // namespace

std::optional<Uhrzeit> anstoss_lesen(const QString& stunde, const QString& minute) {
    const auto h = ziffern(stunde.trimmed(), 2);
    const auto m = ziffern(minute.trimmed(), 2);
    if (!h || !m || *h > 23 || *m > 59) return std::nullopt;
    return Uhrzeit{*h, *m};
}

int treffen_versatz(const QString& eintrag) {
    // Without a blank this is the whole text. A leading blank leaves it empty, and that, like a
    // fourth digit, gives 0.
    const QString zahl = eintrag.section(QLatin1Char(' '), 0, 0);
    return ziffern(zahl, 3).value_or(0);
}

QString treffzeit(const Uhrzeit& anstoss, int versatzMinuten) {
    constexpr int kTag = 24 * 60;
    // The remainder of a negative number is negative in C++, so kTag is added and the remainder
    // taken again: 0:10 less 75 minutes is -65, then 1375, shown as 22:55.
    const int t = ((anstoss.stunde * 60 + anstoss.minute - versatzMinuten) % kTag + kTag) % kTag;
    return QStringLiteral("%1:%2").arg(t / 60, 2, 10, QLatin1Char('0')).arg(t % 60, 2, 10, QLatin1Char('0'));
}

std::vector<SpielplanEintrag> spielplan_sammeln(const QString& liga, const QString& mannschaft, int von, int bis,
                                                const QString& anstossText, const Uhrzeit& anstoss,
                                                int versatzHeim, int versatzAuswaerts) {
    std::vector<SpielplanEintrag> v;
    const int tage = liga_lesen(liga).anzahlSpieltage();
    for (const MannschaftsSpiel& s : mannschaftsspiele_sammeln(liga, tage, mannschaft, {von, bis, true})) {
        SpielplanEintrag e;
        e.spieltag = Item::number(s.spieltag);
        try {
            e.datum = Item::date(s.paarung.datum.toDate());
        } catch (const std::invalid_argument&) {
            // A date of the wrong kind reaches the caller as a damaged match-day file; the entries
            // gathered so far are dropped.
            throw FileError::beschaedigt(spieltag_pfad(liga, s.spieltag), -1,
                                         QStringLiteral("Das Datum eines Spiels ist kein Datum."));
        }
        e.heim = Item::text(s.heim);
        e.gast = Item::text(s.gast);
        e.tore_heim = s.paarung.tore_heim;
        e.tore_gast = s.paarung.tore_gast;
        e.anstoss = Item::text(anstossText);
        e.treffen = Item::text(treffzeit(anstoss, s.heimspiel ? versatzHeim : versatzAuswaerts));
        v.push_back(std::move(e));
    }
    return v;
}

std::vector<Date> spieltermine_der_mannschaft(const QString& liga, const QString& mannschaft) {
    std::vector<Date> v;
    const int tage = liga_lesen(liga).anzahlSpieltage();
    for (const MannschaftsSpiel& s : mannschaftsspiele_sammeln(liga, tage, mannschaft, {1, kMaxSpieltage, true}))
        v.push_back(s.datumWert());
    return v;
}

// A weekday() of 1 gives 7 and a 2 gives 1, so this fits a week counted from Sunday as 1.
int wochentag_ab_montag(const Date& d) { return (d.weekday() + 5) % 7 + 1; }

std::vector<KalenderMonat> sechs_monate(const Date& erster) {
    std::vector<KalenderMonat> v;
    // Starting on the first makes spalte the column of day 1 and steps between days that exist in
    // every month. An erster in November gives November and December, then January to April with
    // the next year in jahr.
    Date d = erster.firstOfMonth();
    for (int k = 0; k < 6; ++k, d = d.addMonths(1)) {
        v.push_back({d.year(), d.month(), wochentag_ab_montag(d), Date::daysInMonth(d.year(), d.month())});
    }
    return v;
}

}  // namespace pwk
