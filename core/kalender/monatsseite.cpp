/*
 * Gathers a range of calendar days into one Monatsseite: the month entry point turns its months
 * into a first and last day, and tagesbereich_lesen then fills weekdays, sessions and day
 * collection in turn. The weekday and session steps catch a PwkFehler separately, so a fault in
 * one leaves its part short, adds a sentence to dateifehler and lets the next run. monatszelle and
 * ist_trainingstag read no files; the latter relies on a page filled beforehand.
 */
#include "core/kalender/monatsseite.h"

#include "core/dateien/fehler.h"
#include "core/dateien/gemeinsame_dateien.h"
#include "core/dateien/paths.h"
#include "core/dateien/record.h"
#include "core/kader/kader.h"
#include "core/laden/loaders.h"
#include "core/training/beteiligung_auswertung.h"

#include <algorithm>

namespace pwk {

namespace {

void melden(Monatsseite& m, const std::exception& f) {
    const QString satz = QString::fromUtf8(f.what());
    if (!m.tage.dateifehler.contains(satz)) m.tage.dateifehler << satz;
}

// The file holds a count, then that many numbers. A missing file gives an empty list without a
// message, while a read that throws loses the numbers already read, since the list is only handed
// over on return.
std::vector<int> wochentage_lesen() {
    const QString p = pfad(QStringLiteral("\\liga\\trainingsbeteiligung\\trainingstage"));
    std::vector<int> tage;
    if (!dateiExistiert(p)) return tage;
    RecordReader r = readRecords(p);
    const int n = anzahl_lesen(r);
    for (int i = 0; i < n; ++i) tage.push_back(r.nextInt());
    return tage;
}

bool im_bereich(const Monatsseite& m, const Date& tag) { return m.erster <= tag && tag <= m.letzter; }

}  // namespace

Teilnahme teilnahme(const Beteiligungssitzung& s, BeteiligungsLayout layout) {
    static const QStringList worte = {QStringLiteral("teilgenommen"), QStringLiteral("zu spät")};
    Teilnahme t;
    for (const Beteiligungszeile& z : s.zeilen) {
        // Skipped before either count, so teilgenommen can never exceed gelistet.
        if (z.name().isEmpty()) continue;
        ++t.gelistet;
        if (anwesend(z, layout, worte)) ++t.teilgenommen;
    }
    return t;
}

Date monatsseite_monat() {
    const std::optional<Date> d = dateien::gezeigter_monat_lesen();
    return (d ? *d : heute()).firstOfMonth();
}

Monatsseite monatsseite_lesen(const Date& erster, int monate) {
    const Date von = erster.firstOfMonth();
    // A count below 1 is read as one month. With 15 March and monate 2 the range is 1 March to 30
    // April: 1 May less one day.
    return tagesbereich_lesen(von, von.addMonths(std::max(1, monate)).addDays(-1));
}

Monatsseite tagesbereich_lesen(const Date& von, const Date& bis) {
    Monatsseite m;
    m.erster = von;
    m.letzter = bis;
    const Date letzter = m.letzter;

    try {
        m.trainingswochentage = wochentage_lesen();
    } catch (const PwkFehler& f) {
        melden(m, f);
    }
    try {
        const std::optional<Item> td = dateien::wert_wenn_lesbar(dateien::trainingsdatei);
        if (td) {
            const Beteiligungsdatei d = auswertungsdatei_lesen_oder_leer(td->toText());
            for (const Beteiligungssitzung& s : d.sitzungen) {
                const Date tag = s.tag();
                if (im_bereich(m, tag)) m.sitzungen.push_back({tag, teilnahme(s, d.layout)});
            }
        }
    } catch (const PwkFehler& f) {
        melden(m, f);
    }

    KalenderOptionen o;
    o.von = m.erster;
    o.bis = letzter;
    o.aus_dateien = true;
    o.alle_ligen = true;
    o.bei_fehler = BeiFehler::Auslassen;
    QStringList vorher;
    // The assignment below replaces m.tage whole, so the sentences reported so far are set aside
    // here and put back in front afterwards.
    std::swap(vorher, m.tage.dateifehler);
    m.tage = kalendertage_sammeln(o);
    for (const QString& s : vorher) {
        if (!m.tage.dateifehler.contains(s)) m.tage.dateifehler.prepend(s);
    }

    // Without any squad in the list, the current squad's birthdays.
    LadeErgebnis e;
    AlleKader alle;
    if (alle_kader_lesen(alle, e) && alle.alle_kader_anzahl == 0) {
        KaderDaten k;
        const std::optional<Item> kader = dateien::wert_wenn_lesbar(dateien::aktueller_kader);
        if (kader && kaderdatei_lesen(kader->toText(), k, e)) {
            for (int p = 1; p <= k.kader_anzahl; ++p) {
                const std::optional<Date> geb = kalender_datum(k.kader_geburtstag[p]);
                if (!geb) continue;
                // A range across New Year needs the birthday tried in each year it touches: for
                // December to January, 5 January only falls inside in the second year.
                for (int jahr = m.erster.year(); jahr <= m.letzter.year(); ++jahr) {
                    // 29 February gives no entry in a year without that day.
                    if (!Date::isValidYmd(jahr, geb->month(), geb->day())) continue;
                    const Date tag = Date::fromYmd(jahr, geb->month(), geb->day());
                    if (im_bereich(m, tag)) m.tage.geburtstage.push_back({tag, item_text(k.kader_name[p])});
                }
            }
        }
    }
    return m;
}

Monatszelle monatszelle(const Date& tag) {
    const Date erster = tag.firstOfMonth();
    // weekday() counts from Sunday as 1, so Monday (2) gives 0 and Sunday (1) gives 6. In a month
    // that begins on a Saturday spalte0 is 5; the 31st then has n = 35, which is row 6, column 1.
    const int spalte0 = (erster.weekday() + 5) % 7;  // Monday 0 .. Sunday 6
    const int n = spalte0 + tag.day() - 1;
    return {n / 7 + 1, n % 7 + 1};
}

bool ist_trainingstag(const Monatsseite& m, const Date& tag) {
    if (std::find(m.trainingswochentage.begin(), m.trainingswochentage.end(), tag.weekday()) !=
        m.trainingswochentage.end()) {
        return true;
    }
    // Sessions outside the page's range were never stored, so for such a day only the weekday list
    // can answer yes.
    return std::any_of(m.sitzungen.begin(), m.sitzungen.end(), [&](const MonatsSitzung& s) { return s.tag == tag; });
}

}  // namespace pwk
