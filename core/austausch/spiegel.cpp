/*
 * Reads the league's record files and writes their items out again in fixed groups, one buffer for
 * each mirror file. spiegel_bauen runs four steps on one Spiegel, which append to its shared list
 * dateien, and spiegel_schreiben hands the finished list to a single Sammelspeicherung. Names read
 * from list files decide which files are opened next, and leading counts decide how many records
 * follow, so reader and grouping must stay in step.
 */
#include "core/austausch/spiegel.h"

#include "core/dateien/liga_dateien.h"
#include "core/dateien/paths.h"
#include "core/dateien/record.h"
#include "core/dateien/spieltag_wort.h"
#include "core/training/pakete.h"

#include <initializer_list>
#include <stdexcept>

namespace pwk {

namespace {

// Copies one record of n items from the reader to the writer.
void satz(RecordReader& r, RecordWriter& w, int n) {
    std::vector<Item> z;
    z.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) z.push_back(r.next());
    w.line(z);
}

// The count that opens a list or a file, as a whole number, written back as stored.
int zaehler(RecordReader& r, RecordWriter& w, int itemsJeEintrag) {
    // Taken before the count is read, so that an error points at the count itself and not behind
    // it.
    const qint64 stelle = r.position();
    const Item anzahl = r.next();
    int n = 0;
    try {
        n = anzahl.toInt();
    } catch (const std::invalid_argument&) {
        throw FileError::beschaedigt(r.fileName(), stelle);
    }
    anzahl_pruefen(r, stelle, n, itemsJeEintrag, INT_MAX);
    // The item goes out, not n: a count stored as text stays text.
    w.line({anzahl});
    return n;
}

// A list file (count, then one name a record); returns the names.
std::vector<Item> liste(const QString& quelle, RecordWriter& w) {
    RecordReader r = readRecords(quelle);
    const int n = zaehler(r, w, 1);
    std::vector<Item> namen;
    for (int i = 0; i < n; ++i) {
        namen.push_back(r.next());
        w.line({namen.back()});
    }
    return namen;
}

// An empty item gives an empty name without a call to toText.
QString text(const Item& i) { return i.isEmpty() ? QString() : i.toText(); }

class Spiegel {
public:
    std::vector<Spiegeldatei> dateien;

    // Takes the writer's bytes at once, so w must be complete before the call.
    void neu(const QString& literal, const QStringList& namen, const RecordWriter& w) {
        dateien.push_back({pfad(literal, namen), w.bytes()});
    }

    void kader() {
        RecordWriter l;
        const std::vector<Item> namen = liste(pfad(QStringLiteral("\\liga\\Spielerkader_alle")), l);
        neu(kSpiegelOrdner + QStringLiteral("spielerkader_alle"), {}, l);
        for (const Item& n : namen) {
            RecordReader r = readRecords(pfad(QStringLiteral("\\liga\\spielerkader\\"), text(n)));
            RecordWriter w;
            const int spieler = zaehler(r, w, 8);
            for (int i = 0; i < spieler; ++i) satz(r, w, 8);
            neu(kSpiegelOrdner + QStringLiteral("spielerkader\\"), {text(n)}, w);
        }
    }

    // Both folders are resolved when the Spiegel is made and serve every game and match day after
    // that.
    QString spieleOrdner = pfad(QStringLiteral("\\liga\\spiele"));
    QString spieltageOrdner = pfad(QStringLiteral("\\liga\\Spieltage"));

    void spiel(const QString& key) {
        RecordReader r = ordnerdatei_lesen(spieleOrdner, QStringLiteral("\\liga\\spiele\\"),
                                           QStringLiteral("SP106_") + key);
        RecordWriter w;
        // An event has 17 items: kind and minute, then groups of 5, 2 and 8.
        const int ereignisse = zaehler(r, w, 17);
        for (int e = 0; e < ereignisse; ++e) {
            // The minute is a whole number.
            const Item art = r.next();
            // The one item whose kind may change: a minute stored as the text "45" goes out as the
            // number 45.
            Item minute = r.next();
            if (!minute.isNumber()) {
                try {
                    minute = Item::number(minute.toInt());
                } catch (const std::invalid_argument&) {
                    throw FileError::beschaedigt(r.fileName(), r.position());
                }
            }
            w.line({art, minute});
            for (int n : {5, 2, 8}) satz(r, w, n);
        }
        // Thirteen records of a single item close the file, whatever the number of events.
        for (int i = 0; i < 13; ++i) satz(r, w, 1);
        neu(kSpiegelOrdner + QStringLiteral("spiele\\SP106_"), {key}, w);
    }

    void ligen() {
        RecordWriter l;
        const std::vector<Item> namen = liste(pfad(QStringLiteral("\\liga\\ligen")), l);
        neu(kSpiegelOrdner + QStringLiteral("ligen"), {}, l);
        for (const Item& i : namen) {
            const QString liga = text(i);
            RecordWriter sl;
            const std::vector<Item> spiele = liste(pfad(QStringLiteral("\\liga\\spiele\\allespiele_"), liga), sl);
            neu(kSpiegelOrdner + QStringLiteral("spiele\\allespiele_"), {liga}, sl);
            // A key listed twice is read and added twice.
            for (const Item& key : spiele) spiel(text(key));

            RecordReader r = readRecords(pfad(QStringLiteral("\\liga\\"), liga));
            RecordWriter w;
            const Item name = r.next();
            const Item saison = r.next();
            const qint64 stelle = r.position();
            const Item teamsItem = r.next();
            int teams = 0;
            try {
                teams = teamsItem.toInt();
            } catch (const std::invalid_argument&) {
                throw FileError::beschaedigt(r.fileName(), stelle);
            }
            // zaehler does not fit here, as it would put the count on a line of its own; name,
            // season and count share one, so the range is checked by hand.
            if (teams < 0 || teams > 38) throw FileError::beschaedigt(r.fileName(), stelle);
            w.line({name, saison, teamsItem});
            for (int t = 0; t < teams; ++t) satz(r, w, 1);
            neu(kSpiegelOrdner, {liga}, w);

            for (int tag = 1; tag <= spieltage_anzahl(teams) && tag <= 38; ++tag) {
                RecordReader s = ordnerdatei_lesen(spieltageOrdner, QStringLiteral("\\liga\\Spieltage\\"),
                                                   QStringLiteral("Spieltag") + spieltag_wort(tag) + liga);
                RecordWriter sw;
                // A match day has no count: ten fixtures of 5 items, 50 in all, are read however
                // few teams the league has.
                for (int p = 0; p < 10; ++p) satz(s, sw, 5);
                neu(kSpiegelOrdner + QStringLiteral("spieltage\\Spieltag"), {spieltag_wort(tag), liga}, sw);
            }
        }
    }

    // The packages come as finished bytes from their own builders, so they bypass neu and its
    // writer.
    void pakete() {
        dateien.push_back({pfad(kSpiegelOrdner + QStringLiteral("uebungenpaket")),
                           uebungenpaket_datei_bauen()});
        dateien.push_back({pfad(kSpiegelOrdner + QStringLiteral("Taktikenpaket")),
                           taktikenpaketDatei(taktikenpaket_bauen())});
    }

    void training() {
        RecordReader t = readRecords(pfad(QStringLiteral("\\liga\\trainingsdatei")));
        // The training file's first item only names the attendance file; that file's content is
        // what goes out as Trainingsdatei.
        const QString td = text(t.next());
        RecordReader r = readRecords(pfad(QStringLiteral("\\liga\\trainingsbeteiligung\\TDPWK_"), td));
        RecordWriter w;
        // A session has 105 items: 2, then 3, then 25 records of 4.
        const int sitzungen = zaehler(r, w, 105);
        for (int s = 0; s < sitzungen; ++s) {
            satz(r, w, 2);
            satz(r, w, 3);
            for (int z = 0; z < 25; ++z) satz(r, w, 4);
        }
        neu(kSpiegelOrdner + QStringLiteral("Trainingsdatei"), {}, w);
    }
};

}  // namespace

std::vector<Spiegeldatei> spiegel_bauen() {
    Spiegel s;
    s.kader();
    s.ligen();
    s.pakete();
    s.training();
    // A member is not moved on return by itself; without std::move the whole list would be copied.
    return std::move(s.dateien);
}

void spiegel_schreiben() {
    Sammelspeicherung speicher;
    // The list is complete before the loop's first pass, so an exception while building leaves
    // speicher empty and speichern uncalled.
    for (const Spiegeldatei& d : spiegel_bauen()) speicher.hinzufuegen(d.pfad, d.inhalt);
    speicher.speichern();
}

}  // namespace pwk
