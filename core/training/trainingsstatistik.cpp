/*
 * Turns parsed attendance files into the figures of the statistics views, and copies such a parse
 * into the data store, at once or at the first read. The day tally, the chart and the attendance
 * structure go through a Beteiligungsraster, which finds sessions by date; the grade lists and the
 * head counts per session walk the sessions of a Beteiligungsdatei. Percentages are formed from
 * integer counts, so that halves are decided exactly. The store's lists count from 1, the parse's
 * vectors from 0.
 */
#include "core/training/trainingsstatistik.h"

#include "core/dateien/exchange_sort.h"
#include "core/dateien/numbers.h"
#include "core/dateien/store.h"
#include "core/dateien/fehler.h"
#include "core/training/beteiligung_auswertung.h"
#include "core/training/sitzungen_im_zeitraum.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_map>
#include <utility>

namespace pwk {

// Each list entry yields one element, an unreadable one included, so position i - 1 here belongs
// to entry i of the store. The chart's tag_index relies on such positions.
std::vector<Date> geplante_tage() {
    const TrainingstageListe& tl = daten().trainingstage_liste;
    std::vector<Date> tage;
    // A negative count would become a huge number when cast to an unsigned size, so it is held at
    // 0 first.
    tage.reserve(static_cast<std::size_t>(std::max(tl.trainingstage_anzahl, 0)));
    for (int i = 1; i <= tl.trainingstage_anzahl; ++i) {
        try {
            tage.push_back(tl.trainingstage_datum[i].toDate());
        } catch (const std::invalid_argument&) {
            tage.push_back(Date());
        }
    }
    return tage;
}

// The check comes first so that a file that is not there gives no value, while a damaged one still
// throws from the read.
std::optional<Beteiligungsdatei> kodierte_datei_wenn_vorhanden(const QString& td) {
    if (!kodierte_datei_zum_lesen(td)) return std::nullopt;
    return beteiligung_lesen(BeteiligungsLayout::Kodiert, td);
}

namespace {

template <class T>
bool slot_haelt(const Slots<T>& s, int n, const T& wert) {
    // A slot beyond the stored size counts as different and is not read.
    return n < s.groesse() && s[n] == wert;
}

// Whether the store already holds exactly what beteiligung_daten_setzen would write.
bool beteiligung_daten_gleich(const Beteiligungsdatei& datei) {
    // Must cover the same fields and slots as the copy in beteiligung_daten_setzen: a field left
    // out here would let a change in it go unwritten. Callers ask aufgeschoben() first, because
    // reading the group would carry out a pending copy. The session counts are compared before the
    // loop, which keeps the index s - 1 inside the parse.
    const BeteiligungDaten& b = *daten().beteiligung_daten;
    if (b.sitzungen_anzahl != static_cast<int>(datei.sitzungen.size())) return false;
    for (int s = 1; s <= b.sitzungen_anzahl; ++s) {
        const Beteiligungssitzung& x = datei.sitzungen[static_cast<std::size_t>(s - 1)];
        if (!slot_haelt(b.sitzung_datum, s, x.tag()) || !slot_haelt(b.sitzung_titel, s, x.titel) ||
            !slot_haelt(b.sitzung_tore_a, s, x.tore_a) || !slot_haelt(b.sitzung_tore_b, s, x.tore_b) ||
            !slot_haelt(b.sitzung_abschlussspiel, s, x.abschluss)) {
            return false;
        }
        for (int k = 1; k <= kZeilenJeSitzung && k <= static_cast<int>(x.zeilen.size()); ++k) {
            const Beteiligungszeile& z = x.zeilen[static_cast<std::size_t>(k - 1)];
            const int slot = BeteiligungDaten::zeile(s, k);
            if (!slot_haelt(b.zeile_spieler, slot, z.spieler) || !slot_haelt(b.zeile_anwesenheit, slot, z.anwesenheit) ||
                !slot_haelt(b.zeile_leistung, slot, z.leistung) || !slot_haelt(b.zeile_team, slot, z.team)) {
                return false;
            }
        }
    }
    return true;
}

// The parse whose sessions the store copies at its next read of them (none expired).
std::weak_ptr<const Beteiligungsdatei>& wartende_beteiligung() {
    // Held weakly, so this note alone does not keep a parse in memory; the deferred copy's closure
    // owns it until then.
    static std::weak_ptr<const Beteiligungsdatei> w;
    return w;
}

}  // namespace

void beteiligung_daten_setzen(std::shared_ptr<const Beteiligungsdatei> datei) {
    if (!datei) return;
    const Nachladbar<BeteiligungDaten>& stand = daten().beteiligung_daten;
    // While a copy is pending, the test is whether it is this very parse, by pointer, which leaves
    // the slots unread. Otherwise the contents are compared. An expired note locks to null and
    // cannot match, as datei is not null here.
    if (stand.aufgeschoben() ? wartende_beteiligung().lock() == datei : beteiligung_daten_gleich(*datei)) return;
    beteiligung_daten_vormerken(std::move(datei));
}

void beteiligung_daten_vormerken(std::shared_ptr<const Beteiligungsdatei> datei) {
    // Noted before the closure takes the pointer by move; afterwards datei would be empty and the
    // note would match nothing.
    wartende_beteiligung() = datei;
    datenbestand().beteiligung_daten.aufschieben([datei = std::move(datei)] {
        // The write was counted when it was asked for; the copy only carries it out.
        const DatenbestandLaden wieGesetzt;
        // From here on the parse no longer waits, so the note is cleared before its sessions are
        // stored.
        wartende_beteiligung().reset();
        beteiligung_daten_setzen(*datei);
    });
}

void beteiligung_daten_setzen(const Beteiligungsdatei& datei) {
    // A view puts the file it read into the store at every drawing; when the store holds it
    // already, nothing is written, so the store does not count as changed and the next
    // activation need not reload it. Sessions a load left to store later are older than this
    // file: they are dropped.
    if (!daten().beteiligung_daten.aufgeschoben() && beteiligung_daten_gleich(datei)) return;
    Nachladbar<BeteiligungDaten>& gruppe = datenbestand().beteiligung_daten;
    // Drops a pending copy before the slots are filled; left in place, it could later overwrite
    // these sessions with older ones.
    gruppe.aufschieben(nullptr);
    BeteiligungDaten& b = gruppe.roh();
    b.sitzungen_anzahl = static_cast<int>(datei.sitzungen.size());
    for (int s = 1; s <= b.sitzungen_anzahl; ++s) {
        const Beteiligungssitzung& x = datei.sitzungen[static_cast<std::size_t>(s - 1)];
        b.sitzung_datum.slot(s) = x.tag();
        b.sitzung_titel.slot(s) = x.titel;
        b.sitzung_tore_a.slot(s) = x.tore_a;
        b.sitzung_tore_b.slot(s) = x.tore_b;
        b.sitzung_abschlussspiel.slot(s) = x.abschluss;
        // Rows beyond kZeilenJeSitzung are left out, and a session with fewer rows ends the loop
        // early. Row 3 of session 2 comes from sitzungen[1].zeilen[2].
        for (int k = 1; k <= kZeilenJeSitzung && k <= static_cast<int>(x.zeilen.size()); ++k) {
            const Beteiligungszeile& z = x.zeilen[static_cast<std::size_t>(k - 1)];
            const int slot = BeteiligungDaten::zeile(s, k);
            b.zeile_spieler.slot(slot) = z.spieler;
            b.zeile_anwesenheit.slot(slot) = z.anwesenheit;
            b.zeile_leistung.slot(slot) = z.leistung;
            b.zeile_team.slot(slot) = z.team;
        }
    }
}

std::shared_ptr<const Beteiligungsraster> raster_der_datei(BeteiligungsLayout layout, const QString& td,
                                                          std::shared_ptr<const Beteiligungsdatei> datei) {
    try {
        std::shared_ptr<const Beteiligungsraster> r = beteiligung_raster(layout, td);
        // Compares pointers, not contents: the kept form is used only when it was made from this
        // same parse, so figures and parse cannot come from different states of the file. datei is
        // moved from only in the fallback below, after this comparison.
        if (r && r->datei == datei) return r;
    } catch (const PwkFehler&) {
        // The file changed into one that cannot be read: the parse at hand still counts.
    }
    return std::make_shared<const Beteiligungsraster>(beteiligungsraster_bilden(std::move(datei)));
}

// 5 of 8 is 62.5 and gives 62, 7 of 8 is 87.5 and gives 88. The factor 100LL makes the product a
// long long, out of reach of int overflow.
int Tageszaehlung::prozent() const { return static_cast<int>(rundeVerhaeltnis(100LL * anwesend, gelistet)); }

double Tageszaehlung::anteil() const { return gelistet == 0 ? 0.0 : static_cast<double>(anwesend) / gelistet; }

namespace {

// Adds the named slots of one session to its day's tally.
void sitzung_zaehlen(const Beteiligungssitzung& s, Tageszaehlung& z) {
    // Free slots are skipped. The performance code is added for absent players too; only anwesend
    // asks for attendance code 1.
    for (const Beteiligungszeile& zeile : s.zeilen) {
        if (zeile.name().isEmpty()) continue;
        ++z.gelistet;
        z.notensumme += zeile.leistungscode();
        if (zeile.anwesenheitscode() == 1) ++z.anwesend;
    }
}

}  // namespace

Tageszaehlung tag_zaehlen(const Beteiligungsraster& r, const Date& tag) {
    Tageszaehlung z;
    // A period that begins and ends on the same day, so several sessions of one date add up in one
    // tally.
    sitzungen_im_zeitraum(r, tag, tag, [&](const Beteiligungssitzung& s) { sitzung_zaehlen(s, z); });
    return z;
}

Beteiligungsdiagramm beteiligungsdiagramm_berechnen(const std::vector<Date>& tage, const Beteiligungsraster& r,
                                                   Diagrammart art) {
    Beteiligungsdiagramm d;
    long long& summe = d.summe;
    // Each planned day's sessions through the index by day: neither the other seasons of a
    // long-kept file nor a walk over every session for each day.
    for (std::size_t i = 0; i < tage.size(); ++i) {
        const Tageszaehlung z = tag_zaehlen(r, tage[i]);
        // Leaves out days without attendance, and also those whose share rounds to 0, such as 1 of
        // 250. d.tage can therefore be shorter than tage, which is why each entry keeps its
        // position in tag_index.
        if (z.prozent() <= 0) continue;
        Diagrammtag t;
        t.tag_index = static_cast<int>(i);
        t.prozent = z.prozent();
        t.anwesend = z.anwesend;
        t.wert = art == Diagrammart::Prozent ? t.prozent : t.anwesend;
        summe += art == Diagrammart::Prozent ? t.prozent : t.anwesend;
        d.tage.push_back(t);
    }
    // Divides by the counted days, not the planned ones: 50 and 70 with a third, empty day give
    // 60, not 40.
    if (!d.tage.empty()) d.mittel = static_cast<double>(summe) / static_cast<double>(d.tage.size());
    // Decided by the planned days, while the averages below need five counted ones. With six
    // planned and four counted days trend is true, but the loop does not run and the values stay
    // 0.
    d.trend = tage.size() > 5;
    if (d.trend) {
        for (std::size_t k = 4; k < d.tage.size(); ++k) {
            double s = 0;
            // The window is the day itself and the four counted days before it: 60, 70, 80, 90,
            // 100 put 80 at index 4.
            for (std::size_t j = k - 4; j <= k; ++j) s += d.tage[j].wert;
            d.tage[k].trend = s / 5;
        }
    }
    return d;
}

QString diagramm_monat(const Date& tag) {
    static const char16_t* const kMonate[] = {u"Jan", u"Feb", u"Mär", u"Apr", u"Mai", u"Jun",
                                              u"Jul", u"Aug", u"Sep", u"Okt", u"Nov", u"Dez"};
    // The month serves as an index, so it must lie in 1 to 12. The year is padded to two digits:
    // May 2005 gives "Mai/05".
    return QString::fromUtf16(kMonate[tag.month() - 1]) + QStringLiteral("/") +
           QStringLiteral("%1").arg(tag.year() % 100, 2, 10, QLatin1Char('0'));
}

// art must be the one the chart was computed with, since summe and mittel hold either percentages
// or head counts.
QString gesamtschnitt_text(const Beteiligungsdiagramm& d, Diagrammart art) {
    if (art == Diagrammart::Prozent) return formatZahl(d.mittel / 100.0, QStringLiteral("0%"));
    const auto n = static_cast<std::int64_t>(d.tage.size());
    // Starts from the integer sum rather than mittel, so a half is seen exactly: 49 over 8 days is
    // 4900 / 8 = 612.5, which goes to the even 612 and prints as 6.12 with a decimal comma.
    return druckForm(static_cast<double>(rundeVerhaeltnis(d.summe * 100, n)) / 100.0);
}

std::optional<double> Leistungszeile::mittel() const {
    if (anzahl <= 0) return std::nullopt;
    return static_cast<double>(notensumme) / anzahl;
}

namespace {

// One row per squad name in squad order; every slot of exactly a name adds to each of its
// rows the grade that note gives it (none: the slot carries no grade).
template <class Note>
std::vector<Leistungszeile> leistungen_zaehlen(const QStringList& kader, const Beteiligungsdatei& datei, Note note) {
    std::vector<Leistungszeile> zeilen;
    // Maps a name to all its rows, so a name listed twice in the squad gets every grade in both
    // rows, and each slot needs one lookup instead of a walk over the squad.
    std::unordered_map<QString, std::vector<std::size_t>> positionen;
    for (const QString& name : kader) {
        positionen[name].push_back(zeilen.size());
        zeilen.push_back({name, 0, 0});
    }
    for (const Beteiligungssitzung& s : datei.sitzungen) {
        for (const Beteiligungszeile& slot : s.zeilen) {
            const std::optional<int> wert = note(slot);
            if (!wert) continue;
            const auto treffer = positionen.find(slot.name());
            if (treffer == positionen.end()) continue;
            for (const std::size_t p : treffer->second) {
                zeilen[p].notensumme += *wert;
                ++zeilen[p].anzahl;
            }
        }
    }
    return zeilen;
}

// The grade of a slot of the coded file: a present player's performance code.
std::optional<int> note_der_sitzung(const Beteiligungszeile& slot) {
    // A grade can be missing in two forms, as an empty item or as an empty text. Both give no
    // value, because a code counted for them would distort the average.
    std::optional<int> wert;
    if (slot.anwesenheitscode() == 1 && !slot.leistung.isEmpty() && !(slot.leistung.isText() && slot.leistung.toText().isEmpty()))
        wert = slot.leistungscode();
    return wert;
}

}  // namespace

std::vector<Leistungszeile> trainingsleistungen(const QStringList& kader, const Beteiligungsdatei& datei) {
    std::vector<Leistungszeile> zeilen = leistungen_zaehlen(kader, datei, note_der_sitzung);
    // Looks the average up by position at each call, so it stays right after rows have been
    // exchanged. Ungraded rows count as 0 and come first.
    const auto wert = [&](int i) { return zeilen[static_cast<std::size_t>(i)].mittel().value_or(0.0); };
    // The exchange on "smaller" yields ascending order because both indices run over the full
    // range. For 2.0, 1.0 nothing happens at i = 0; at i = 1, j = 0 the test 1.0 < 2.0 exchanges
    // them. Rows with equal averages get the order this loop leaves, which another sort need not
    // reproduce.
    tauschsortieren(
        0, static_cast<int>(zeilen.size()) - 1, Tauschschleife::Voll, [&](int i, int j) { return wert(i) < wert(j); },
        [&](int i, int j) { std::swap(zeilen[static_cast<std::size_t>(i)], zeilen[static_cast<std::size_t>(j)]); });
    return zeilen;
}

int leistungswert(const QString& wort) {
    for (int code = 1; code <= 5; ++code)
        if (wort == leistung_wort(code)) return code;
    return 0;
}

double druck_note(const Leistungszeile& z) {
    // 7 lies beyond 5, the value of the worst performance word, and so marks a row without a
    // grade.
    return z.anzahl > 0 ? rundeGerade(static_cast<double>(z.notensumme) / z.anzahl, 2) : 7.0;
}

std::vector<Leistungszeile> trainingsleistungen_seite(const QStringList& kader, const Beteiligungsdatei& datei) {
    const QStringList teilgenommen{QStringLiteral("teilgenommen")};
    std::vector<Leistungszeile> zeilen =
        datei.layout == BeteiligungsLayout::Kodiert
            ? leistungen_zaehlen(kader, datei, note_der_sitzung)
            : leistungen_zaehlen(kader, datei, [&](const Beteiligungszeile& slot) {
                  // A participation without one of the five words carries no grade.
                  std::optional<int> wert;
                  // A performance item that is not text gives 0 and so carries no grade, like an
                  // unknown word.
                  const int code = slot.leistung.isText() ? leistungswert(slot.leistung.toText()) : 0;
                  if (code != 0 && anwesend(slot, BeteiligungsLayout::Alt, teilgenommen)) wert = code;
                  return wert;
              });
    while (zeilen.size() < 25) zeilen.push_back({});
    // Ranked by the exact average, as the screen ranks; the rounded grade is only printed,
    // so players whose grades round alike keep the screen's order.
    std::vector<double> noten;
    // Filled after the padding, so the empty rows take 7 as well and sink to the end with the
    // ungraded players: 3.0, none, 2.0 is ordered 2.0, 3.0, none. The screen's list puts ungraded
    // players first instead.
    for (const Leistungszeile& z : zeilen) noten.push_back(z.mittel().value_or(7.0));
    tauschsortieren(
        0, static_cast<int>(zeilen.size()) - 1, Tauschschleife::Voll,
        [&](int i, int j) { return noten[static_cast<std::size_t>(i)] < noten[static_cast<std::size_t>(j)]; },
        [&](int i, int j) {
            // Rows and averages are two parallel vectors and must be exchanged together, or later
            // comparisons would use another player's average.
            std::swap(zeilen[static_cast<std::size_t>(i)], zeilen[static_cast<std::size_t>(j)]);
            std::swap(noten[static_cast<std::size_t>(i)], noten[static_cast<std::size_t>(j)]);
        });
    return zeilen;
}

std::vector<int> anwesende_je_sitzung(const Beteiligungsdatei& datei, int kaderanzahl, std::size_t ab) {
    const QStringList worte{QStringLiteral("teilgenommen"), QStringLiteral("zu spät")};
    std::vector<int> anzahl;
    // A start beyond the last session gives an empty result; without the limit the subtraction
    // below would wrap around.
    ab = std::min(ab, datei.sitzungen.size());
    anzahl.reserve(datei.sitzungen.size() - ab);
    const bool kodiert = datei.layout == BeteiligungsLayout::Kodiert;
    for (auto it = datei.sitzungen.begin() + static_cast<std::ptrdiff_t>(ab); it != datei.sitzungen.end(); ++it) {
        const Beteiligungssitzung& s = *it;
        // The smallest of squad size, slots of the layout and rows present, so the index stays
        // inside zeilen. A squad size of 0 gives 0 for each session.
        const int bis = std::min<int>(std::min(kaderanzahl, slots_je_sitzung(datei.layout)), static_cast<int>(s.zeilen.size()));
        int n = 0;
        for (int k = 0; k < bis; ++k) {
            const Beteiligungszeile& z = s.zeilen[static_cast<std::size_t>(k)];
            // Old file: the slot's player plays no part, an attendance word alone counts. Coded
            // file: a new session marks every slot present, so only a named slot counts.
            if (kodiert ? anwesend(z, datei.layout, worte) : z.anwesenheit.isText() && worte.contains(z.anwesenheit.toText()))
                ++n;
        }
        // Sessions without participants are entered too, so element n belongs to session ab + n.
        anzahl.push_back(n);
    }
    return anzahl;
}

QStringList kader_namen_im_bestand() {
    const KaderDaten& k = daten().kader_daten;
    QStringList namen;
    for (int i = 1; i <= k.kader_anzahl; ++i) namen.append(k.kader_name[i].toText());
    return namen;
}

QString Strukturzaehler::anteil_text() const {
    // Rounded to whole per cent before formatting, so the format has no half left to decide: 1 of
    // 8 is 12.5, becomes 12, then 0.12 and "12%".
    return formatZahl(static_cast<double>(rundeVerhaeltnis(100LL * teilgenommen, gezaehlt)) / 100.0,
                      QStringLiteral("0%"));
}

QString Strukturzaehler::anzahl_text() const {
    return QStringLiteral(" %1/ %2").arg(teilgenommen).arg(gezaehlt);
}

std::array<Date, 13> saisonfenster(const Date& heute) {
    // June still belongs to the season that began the year before: 15 June 2025 gives June 2024 to
    // June 2025, 1 July 2025 gives June 2025 to June 2026.
    const int y = heute.month() <= 6 ? heute.year() - 1 : heute.year();
    std::array<Date, 13> monate{};
    for (int i = 0; i < 13; ++i) monate[static_cast<std::size_t>(i)] = Date::fromYmd(y, 6, 1).addMonths(i);
    return monate;
}

Beteiligungsstruktur beteiligungsstruktur_berechnen(const Beteiligungsraster& r, const QStringList& kader,
                                                   const QString& spieler, const Date& heute) {
    Beteiligungsstruktur b;
    b.monate = saisonfenster(heute);
    const QStringList namen = spieler == kAlleSpieler ? kader : QStringList{spieler};
    // The window's sessions only: from its first month's first day to its last month's last.
    const Date bis = b.monate.back().addMonths(1).addDays(-1);
    sitzungen_im_zeitraum(r, b.monate.front(), bis, [&](const Beteiligungssitzung& s) {
        const Date tag = s.tag();
        std::size_t spalte = b.monate.size();
        for (std::size_t i = 0; i < b.monate.size(); ++i)
            if (b.monate[i].month() == tag.month() && b.monate[i].year() == tag.year()) spalte = i;
        // Leaves the function for this one session before either counter is touched, so months and
        // weekdays cover the same sessions.
        if (spalte == b.monate.size()) return;
        Strukturzaehler& monat = b.spalten[spalte];
        Strukturzaehler& wochentag = b.wochentage[static_cast<std::size_t>(tag.weekday() - 1)];
        for (const QString& name : namen) {
            if (name.isEmpty()) continue;  // an empty name is a free slot, nobody's
            for (const Beteiligungszeile& z : s.zeilen) {
                // Runs on after a match: a name that stands in two slots of a session is counted
                // twice.
                if (!z.heisst(name)) continue;
                const bool da = z.anwesenheitscode() == 1;
                for (Strukturzaehler* x : {&monat, &wochentag}) {
                    ++x->gezaehlt;
                    if (da) ++x->teilgenommen;
                }
            }
        }
    });
    return b;
}

int erster_gezeigter_tag(const std::vector<Date>& tage, const Date& heute) {
    int naechster = 0;
    for (std::size_t i = 0; i < tage.size(); ++i) {
        if (!(tage[i] < heute)) {
            naechster = static_cast<int>(i);
            break;
        }
    }
    // With the next day at index 8 the view starts at 3, at index 2 it starts at 0. When all days
    // are past, naechster is still 0 and the result is 0.
    return std::max(naechster - 5, 0);
}

}  // namespace pwk
