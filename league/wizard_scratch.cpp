// The wizard's scratch match days, the second half made from the first half and the
// doubled pairings of the input check.
#include "league/league_wizard_data.h"

#include "core/dateien/numbers.h"
#include "core/dateien/paths.h"
#include "core/dateien/record.h"

#include <QDir>

namespace pwk {

namespace {

// Both sides must hold the placeholder. A row with just one team entered counts as input, so
// replacing it is reported as overwriting.
bool platzhalterZeile(const Paarung& p) { return p.heim == kMannschaftEingeben && p.gast == kMannschaftEingeben; }

}  // namespace

std::optional<int> teamanzahl_aus_text(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty()) return std::nullopt;
    for (const QChar c : t) {
        // toInt alone would accept a sign such as "+12"; here one character outside 0 to 9 rejects
        // the text.
        if (c < u'0' || c > u'9') return std::nullopt;
    }
    bool ok = false;
    const int n = t.toInt(&ok);
    // ok is false when the digits exceed an int, so a very long number is rejected like one
    // outside the range.
    if (!ok || n < kMinTeams || n > kMaxTeams) return std::nullopt;
    return n;
}

// --- Scratch match days ------------------------------------------------------------------------

QString temp_spieltag_pfad(int n) {
    // Reading and writing both take their path from here, so a day outside 1 to kTempSpieltage
    // throws before a file is touched.
    if (n < 1 || n > kTempSpieltage) throw PathError(QStringLiteral("Einen %1. Spieltag gibt es nicht.").arg(n));
    return pfad(QStringLiteral("\\temp\\Temp_Spieltag_"), QString::number(n));
}

Spieltag temp_spieltag_lesen(int n) {
    RecordReader r = readRecords(temp_spieltag_pfad(n));
    Spieltag tag;
    for (Paarung& p : tag) {
        // The order date, home, guest must match the one temp_spieltag_schreiben puts on each
        // line.
        p.datum = r.next();
        p.heim = r.next().toText();
        p.gast = r.next().toText();
    }
    return tag;
}

void temp_spieltag_schreiben(int n, const Spieltag& tag) {
    const QString ziel = temp_spieltag_pfad(n);
    RecordWriter w;
    for (const Paarung& p : tag) w.line({p.datum, Item::text(p.heim), Item::text(p.gast)});
    writeRecords(ziel, w);
}

void temp_spieltage_neu_anlegen(const Date& heute) {
    // The rest of the wizard relies on all 38 files, so a missing \temp is made first.
    const QString ordner = pfad(QStringLiteral("\\temp"));
    if (!ordnerExistiert(ordner)) ordner_anlegen(ordner);
    for (int n = 1; n <= kTempSpieltage; ++n) {
        Spieltag tag;
        for (Paarung& p : tag) {
            // The days lie a week apart from heute: day 1 is heute itself, day 3 is 14 days later.
            p.datum = Item::date(heute.addDays(7 * (n - 1)));
            p.heim = kMannschaftEingeben;
            p.gast = kMannschaftEingeben;
        }
        temp_spieltag_schreiben(n, tag);
    }
}

// --- Second half ---------------------------------------------------------------------------

int hinrunden_tage(int teams) { return spieltage_anzahl(teams) / 2; }

// With a = 3, first-half days 1, 2, 3 go to 4, 5, 6 in the normal order and to 6, 5, 4 otherwise.
int rueckrunde_zieltag(int teams, Rueckrundenfolge folge, int hinrundentag) {
    const int a = hinrunden_tage(teams);
    return folge == Rueckrundenfolge::Normal ? a + hinrundentag : 2 * a + 1 - hinrundentag;
}

DateTime rueckrunde_datum(int teams, int hinrundentag, const Date& heute) {
    // n / 2 weeks exactly: 7 n / 2 days, with half a day left over for an odd n.
    const int tage = 7 * teams / 2 + hinrundentag;
    const bool mittag = (7 * teams) % 2 != 0;
    return DateTime{heute.addDays(tage), mittag ? 12 * 3600 : -1};
}

// Writes nothing: the result holds the new days and, at the same index in zieltage, their target
// days, so a caller can look at ueberschreibtEingaben before assistent_rueckrunde_schreiben
// replaces the files.
AssistentRueckrunde assistent_rueckrunde_berechnen(int teams, Rueckrundenfolge folge, const Date& heute) {
    AssistentRueckrunde r;
    const int a = hinrunden_tage(teams);
    for (int i = 1; i <= a; ++i) {
        const Spieltag hin = temp_spieltag_lesen(i);
        Spieltag rueck;
        const Item datum = Item::date(rueckrunde_datum(teams, i, heute));
        for (std::size_t z = 0; z < hin.size(); ++z) {
            rueck[z].datum = datum;
            rueck[z].heim = hin[z].gast;
            rueck[z].gast = hin[z].heim;
        }
        r.zieltage.push_back(rueckrunde_zieltag(teams, folge, i));
        r.tage.push_back(rueck);
    }
    for (std::size_t k = 0; k < r.tage.size(); ++k) {
        const Spieltag alt = temp_spieltag_lesen(r.zieltage[k]);
        for (std::size_t z = 0; z < alt.size(); ++z) {
            const Paarung& vorher = alt[z];
            const Paarung& neu = r.tage[k][z];
            // Rows are compared by position and without their dates, so a changed date alone does
            // not count as overwriting, but the same fixture in another row does.
            if (!platzhalterZeile(vorher) && (vorher.heim != neu.heim || vorher.gast != neu.gast)) {
                r.ueberschreibtEingaben = true;
            }
        }
    }
    return r;
}

void assistent_rueckrunde_schreiben(const AssistentRueckrunde& rueckrunde, int& geschrieben) {
    geschrieben = 0;
    for (std::size_t k = 0; k < rueckrunde.tage.size(); ++k) {
        temp_spieltag_schreiben(rueckrunde.zieltage[k], rueckrunde.tage[k]);
        // Counted after each write, so if one throws, the caller's variable still tells how many
        // days were already replaced.
        ++geschrieben;
    }
}

// --- Input check ---------------------------------------------------------------------------

QStringList doppelte_paarungen(const std::vector<Spieltag>& tage, int tag) {
    QStringList zeilen;
    if (tag < 1 || tag > static_cast<int>(tage.size())) return zeilen;
    const Spieltag& hier = tage[static_cast<std::size_t>(tag - 1)];
    for (std::size_t j = 0; j < hier.size(); ++j) {
        const Paarung& p = hier[j];
        // A fixture whose home team is the placeholder is never reported.
        if (p.heim == kMannschaftEingeben) continue;
        for (std::size_t k = 0; k < tage.size(); ++k) {
            for (std::size_t m = 0; m < tage[k].size(); ++m) {
                // Skips just the fixture itself; a repeat within the same day is still found, once
                // from each of its two rows.
                if (static_cast<int>(k) == tag - 1 && m == j) continue;
                const Paarung& q = tage[k][m];
                // Home and guest must both match, so the return fixture is no double.
                if (q.heim == p.heim && q.gast == p.gast) {
                    // Both names go in with one arg call, so a "%1" inside a team name is not
                    // taken for a place to fill.
                    zeilen.append(QStringLiteral("%1_%2_%3_%4").arg(tag).arg(k + 1).arg(p.heim, p.gast));
                }
            }
        }
    }
    return zeilen;
}

int pruefung_fortschritt(int tag, int spieltage) {
    // The percentage of days checked: day 17 of 34 gives 50.
    return static_cast<int>(rundeVerhaeltnis(100LL * tag, spieltage));
}

}  // namespace pwk
