#include "tools/grundscan/pruefung.h"

#include "core/dateien/numbers.h"
#include "core/dateien/paths.h"
#include "core/dateien/record.h"
#include "core/dateien/spieltag_wort.h"
#include "core/laden/loaders.h"

#include <QFileInfo>

#include <climits>
#include <cmath>
#include <cstdint>
#include <exception>
#include <stdexcept>
#include <vector>

namespace pwk {

namespace {

constexpr int kEreignisRest = 15;  // after kind and minute: 5 texts, 2 goal-mouth, 8 pitch
constexpr int kAufstellung = 11;
constexpr int kSpieltagItems = 50;
constexpr int kNotenAlt = 75;  // the older grade layout: 25 records of 3, no count
constexpr int kPassnummern = 25;
constexpr int kKaderzeile = 8;
constexpr int kSitzungRest = 104;  // after the date: title, flag, 2 goals, 25 slots of 4
constexpr int kKontakt = 7;
constexpr int kUebungKopf = 10;  // 5 categories, 3 ratings, description, pitch kind
constexpr int kUebungselement = 7;
constexpr int kEinheit = 6;

// A stage failed; the run reports the stage name set at that moment.
struct Fehlschlag {};

// An item of the wrong kind, told in the reader's own words with the file and its place.
[[noreturn]] void falscheArt(const RecordReader& r, qint64 stelle, const QString& was) {
    throw FileError::beschaedigt(r.fileName(), stelle, was);
}

// --- Item kinds ------------------------------------------------------------------------------

Item beliebig(RecordReader& r) { return r.next(); }

// The upper bound of a loop from 1: a number, also written as text; empty is 0.
std::int64_t anzahl(RecordReader& r) {
    const qint64 stelle = r.position();
    const Item i = r.next();
    double v = 0;
    try {
        v = i.toNumber();
    } catch (const std::invalid_argument&) {
        falscheArt(r, stelle, QStringLiteral("Statt einer Zahl steht dort etwas anderes."));
    }
    v = rundeGerade(v);
    if (!(v > 0)) return 0;
    return v >= 9.0e18 ? INT64_MAX : static_cast<std::int64_t>(v);
}

// A signed 32-bit whole number; anything else counts as 0 and passes.
int ganzeZahl(RecordReader& r) {
    const Item i = r.next();
    try {
        const double v = rundeGerade(i.toNumber());
        if (v < INT_MIN || v > INT_MAX) return 0;
        return static_cast<int>(v);
    } catch (const std::invalid_argument&) {
        return 0;
    }
}

void datum(RecordReader& r) {
    const qint64 stelle = r.position();
    const Item i = r.next();
    try {
        (void)i.toDate();
    } catch (const std::invalid_argument&) {
        falscheArt(r, stelle, QStringLiteral("Statt eines Datums steht dort etwas anderes."));
    }
}

void ueberspringen(RecordReader& r, std::int64_t n) {
    for (std::int64_t k = 0; k < n; ++k) r.next();
}

// A name read from a file, as it becomes part of a file name.
QString name(const Item& i) {
    try {
        return i.toText();
    } catch (const std::invalid_argument&) {
        throw Fehlschlag{};
    }
}

// --- The run ---------------------------------------------------------------------------------

class Pruefung {
public:
    QString pruefstufe;
    int geoeffnet = 0;
    QString grund;

    void lauf() {
        const std::vector<Item> ligen = liste(QStringLiteral("Ligen"), QStringLiteral("\\liga\\ligen"));
        for (const Item& liga : ligen) ligaPruefen(name(liga));
        noten();
        kader();
        training();
        kalender();
        kataloge();
        for (const Item& liga : ligen) pokal(name(liga));
        for (const Item& liga : ligen) freundschaft(name(liga));
        einzelwert(QStringLiteral("aktuelle Liga"), QStringLiteral("\\liga\\WPK_aktuelle_liga"));
        einzelwert(QStringLiteral("aktuelle Mannschaft"), QStringLiteral("\\liga\\WPK_aktuelle_mannschaft"));
        einzelwert(QStringLiteral("aktueller Spielerkader"), QStringLiteral("\\liga\\WPK_aktuelle_spielerkadereinheit"));
        einzelwert(QStringLiteral("aktuelle Trainingsdatei"), QStringLiteral("\\liga\\trainingsdatei"));
    }

private:
    // The file of literal + names, read whole; only one is open at a time. A name that would
    // leave its folder fails the stage before anything is opened.
    RecordReader oeffnen(const QString& literal, const QStringList& namen = {}) {
        return lesen(pfad(literal, namen));
    }
    // A file that cannot be read throws its reason (missing, a folder, a pipe, text in
    // another encoding); the run names it with the stage.
    RecordReader lesen(const QString& datei) {
        ++geoeffnet;
        QByteArray inhalt;
        const Leseausgang a = dateiEinlesen(datei, inhalt);
        if (a == Leseausgang::Keiner) return RecordReader(inhalt, datei);
        if (a == Leseausgang::NichtLesbar && nichtsVorhanden(datei)) throw FileError::fehlt(datei);
        throw lesefehlerMeldung(datei, a);
    }

    // A count and that many names.
    static std::vector<Item> namen(RecordReader& r) {
        std::vector<Item> liste;
        const std::int64_t n = anzahl(r);
        for (std::int64_t k = 0; k < n; ++k) liste.push_back(beliebig(r));
        return liste;
    }

    std::vector<Item> liste(const QString& stufe, const QString& literal, const QStringList& namenTeile = {}) {
        pruefstufe = stufe;
        RecordReader r = oeffnen(literal, namenTeile);
        return namen(r);
    }

    // A count, then per entry a key and a date of any kind; the keys.
    std::vector<Item> spielliste(const QString& literal, const QString& liga) {
        RecordReader r = oeffnen(literal, {liga});
        std::vector<Item> schluessel;
        const std::int64_t n = anzahl(r);
        for (std::int64_t k = 0; k < n; ++k) {
            schluessel.push_back(beliebig(r));
            beliebig(r);
        }
        return schluessel;
    }

    // A game file: events of kind, minute and 15 values; line-up, tactic and opponent.
    void spieldatei(const QString& literal, const QString& schluessel) {
        RecordReader r = oeffnen(literal, {schluessel});
        const std::int64_t ereignisse = anzahl(r);
        for (std::int64_t k = 0; k < ereignisse; ++k) {
            beliebig(r);
            ganzeZahl(r);
            ueberspringen(r, kEreignisRest);
        }
        ueberspringen(r, kAufstellung + 2);
    }

    void ligaPruefen(const QString& liga) {
        const std::vector<Item> spiele =
            liste(QStringLiteral("Ligen - Namen"), QStringLiteral("\\liga\\spiele\\allespiele_"), {liga});
        for (const Item& s : spiele) {
            const QString k = name(s);
            pruefstufe = QStringLiteral("Ligen - Spiele - ") + k;
            spieldatei(QStringLiteral("\\liga\\spiele\\SP106_"), k);
        }

        pruefstufe = QStringLiteral("Ligen - Mannschaften");
        std::int64_t teams = 0;
        {
            RecordReader r = oeffnen(QStringLiteral("\\liga\\"), {liga});
            ueberspringen(r, 2);
            teams = anzahl(r);
            ueberspringen(r, teams);
        }

        pruefstufe = QStringLiteral("Ligen - Spieltage");
        const std::int64_t tage = 2 * (teams - 1);
        for (std::int64_t tag = 1; tag <= tage; ++tag) {
            const QString wort = tag <= kSpieltagWorteAnzahl ? spieltag_wort(static_cast<int>(tag)) : QString();
            RecordReader r = oeffnen(QStringLiteral("\\liga\\Spieltage\\Spieltag"), {wort + liga});
            ueberspringen(r, kSpieltagItems);
        }
    }

    // Grade files by the grade readers' rule: a first item that is a number is the count
    // of the records of 3 that follow; otherwise the older 25 records without a count.
    void noten() {
        const std::vector<Item> dateien =
            liste(QStringLiteral("Ligen - Noten - Spiele"), QStringLiteral("/liga/spiele/noten"));
        pruefstufe = QStringLiteral("Ligen - Noten");
        for (const Item& d : dateien) {
            RecordReader r = oeffnen(QStringLiteral("/liga/spiele/"), {name(d)});
            const Item erstes = beliebig(r);
            if (erstes.isNumber()) {
                const double n = rundeGerade(erstes.toNumber());
                for (double k = 0; k < n; ++k) ueberspringen(r, 3);
            } else {
                ueberspringen(r, kNotenAlt - 1);
            }
        }
    }

    void kader() {
        const std::vector<Item> kader =
            liste(QStringLiteral("Spielerkader"), QStringLiteral("\\liga\\Spielerkader_alle"));
        // Only the default squad's pass-number file is ever written: a missing one is no
        // fault, a present one holds 25 numbers.
        pruefstufe = QStringLiteral("Passnummern");
        for (const Item& k : kader) {
            const QString datei = pfad(QStringLiteral("\\passnummern_"), {name(k)});
            if (!QFileInfo::exists(datei)) continue;
            RecordReader r = lesen(datei);
            ueberspringen(r, kPassnummern);
        }
        for (const Item& k : kader) {
            const QString s = name(k);
            pruefstufe = QStringLiteral("Spielerkader - einzelne") + s;
            RecordReader r = oeffnen(QStringLiteral("\\liga\\spielerkader\\"), {s});
            const std::int64_t spieler = anzahl(r);
            for (std::int64_t p = 0; p < spieler; ++p) ueberspringen(r, kKaderzeile);
        }
    }

    void training() {
        const std::vector<Item> dateien = liste(QStringLiteral("Trainingsbeteiligung - Dateien"),
                                                QStringLiteral("\\liga\\trainingsbeteiligung\\Tdateien"));
        for (const Item& d : dateien) {
            const QString td = name(d);
            pruefstufe = QStringLiteral("Trainingsbeteiligung - Dateien ") + td;
            RecordReader r = oeffnen(QStringLiteral("\\liga\\trainingsbeteiligung\\TDPWK_"), {td});
            const std::int64_t sitzungen = anzahl(r);
            for (std::int64_t s = 0; s < sitzungen; ++s) {
                datum(r);
                ueberspringen(r, kSitzungRest);
            }
        }
    }

    void kalender() {
        pruefstufe = QStringLiteral("Sondertermine");
        {
            RecordReader r = oeffnen(QStringLiteral("\\WPK_sondertermine"));
            const std::int64_t n = anzahl(r);
            for (std::int64_t k = 0; k < n; ++k) {
                datum(r);
                beliebig(r);
            }
        }
        const std::vector<Item> tage =
            liste(QStringLiteral("Nachrichten"), QStringLiteral("\\liga\\sondertermine\\nachricht_termine"));
        for (const Item& tag : tage) {
            RecordReader r = oeffnen(kNachrichtLiteral, {nachricht_name(tag)});
            beliebig(r);
        }
        pruefstufe = QStringLiteral("w. Telefonnummern");
        RecordReader r = oeffnen(QStringLiteral("\\wichtige_telefonnumern"));
        const std::int64_t n = anzahl(r);
        for (std::int64_t k = 0; k < n; ++k) ueberspringen(r, kKontakt);
    }

    void kataloge() {
        for (const Item& t : liste(QStringLiteral("Taktiken"), QStringLiteral("\\liga\\taktiken\\taktiken_alle"))) {
            const QString taktik = name(t);
            pruefstufe = QStringLiteral("Taktiken ") + taktik;
            RecordReader r = oeffnen(QStringLiteral("\\liga\\taktiken\\TK_"), {taktik});
            const std::int64_t n = anzahl(r);
            for (std::int64_t k = 0; k < n; ++k) ueberspringen(r, 2);
        }
        for (const Item& u : liste(QStringLiteral("Übungen"), QStringLiteral("\\liga\\uebungen\\alle_uebungen"))) {
            const QString uebung = name(u);
            pruefstufe = QStringLiteral("Übungen ") + uebung;
            RecordReader r = oeffnen(QStringLiteral("\\liga\\uebungen\\"), {uebung});
            ueberspringen(r, kUebungKopf);
            const std::int64_t n = anzahl(r);
            for (std::int64_t k = 0; k < n; ++k) ueberspringen(r, kUebungselement);
        }
        for (const Item& e : liste(QStringLiteral("Trainingseinheiten"),
                                   QStringLiteral("\\liga\\trainingseinheiten\\alle_tes"))) {
            const QString einheit = name(e);
            pruefstufe = QStringLiteral("Trainingseinheiten - ") + einheit;
            RecordReader r = oeffnen(QStringLiteral("\\liga\\trainingseinheiten\\"), {einheit});
            ueberspringen(r, kEinheit);
        }
    }

    void pokal(const QString& liga) {
        pruefstufe = QStringLiteral("Pokalspiele");
        for (const Item& s : spielliste(QStringLiteral("/liga/spiele/Pokalspiele_"), liga)) {
            const QString k = name(s);
            pruefstufe = QStringLiteral("Pokalspiele - ") + k;
            spieldatei(QStringLiteral("\\liga\\spiele\\Pokalspiele_"), k);
        }
    }

    void freundschaft(const QString& liga) {
        const QString stufe = QStringLiteral("Freundschaftsspiele - Liga - ") + liga;
        pruefstufe = stufe;
        for (const Item& s : spielliste(QStringLiteral("/liga/spiele/freundschaftsspiele_"), liga)) {
            const QString k = name(s);
            pruefstufe = stufe + QStringLiteral(" - ") + k;
            spieldatei(QStringLiteral("\\liga\\spiele\\freundschaftsspiele_"), k);
        }
    }

    void einzelwert(const QString& stufe, const QString& literal) {
        pruefstufe = stufe;
        RecordReader r = oeffnen(literal);
        beliebig(r);
    }
};

}  // namespace

PruefErgebnis datenstruktur_pruefen() {
    Pruefung p;
    try {
        p.lauf();
        return {true, {}, p.geoeffnet, {}};
    } catch (const Fehlschlag&) {
    } catch (const PwkFehler& f) {
        // FileError (a missing, short or damaged file, an item of the wrong kind) or
        // PathError (a name that cannot become a file name): the stage fails for its reason.
        p.grund = f.meldung();
    } catch (const std::exception&) {
        // A count so large that its list does not fit in memory: the stage fails.
    }
    return {false, p.pruefstufe, p.geoeffnet, p.grund};
}

}  // namespace pwk
