#include "core/sicherung/sicherung.h"

#include "core/dateien/schreibursache.h"

#include "core/dateien/dateikopie.h"
#include "core/dateien/paths.h"
#include "core/dateien/spieltag_wort.h"
#include "core/sicherung/schreibform.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <algorithm>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pwk {

namespace {

using Zeilen = std::vector<std::vector<Item>>;

// Reads a file line by line as its layout says and keeps the lines for writing them back.
class Satzkopie {
public:
    explicit Satzkopie(RecordReader& r) : r_(r) {}

    // k items as one line; bit i of `datum` makes item i a date, of `ganz` a whole number.
    const std::vector<Item>& zeile(int k, unsigned datum = 0, unsigned ganz = 0) {
        std::vector<Item> z;
        z.reserve(static_cast<std::size_t>(k));
        for (int i = 0; i < k; ++i) {
            const qint64 stelle = r_.position();
            Item it = r_.next();
            try {
                if (datum & (1u << i)) it = Item::date(it.toDate());
                if (ganz & (1u << i)) it = Item::number(it.toInt());
            } catch (const std::invalid_argument&) {
                throw FileError::beschaedigt(r_.fileName(), stelle);
            }
            z.push_back(std::move(it));
        }
        zeilen_.push_back(std::move(z));
        return zeilen_.back();
    }
    void zeilen(int n, int k, unsigned datum = 0) {
        for (int i = 0; i < n; ++i) zeile(k, datum);
    }
    // A count on a line of its own, kept as stored; entries of `itemsJe` items follow.
    int anzahl(int itemsJe) { return zahl_aus(zeile(1), 0, itemsJe); }
    // Item i of a line just read as a count of entries that follow.
    int zahl_aus(const std::vector<Item>& z, std::size_t i, int itemsJe) {
        const qint64 stelle = r_.position();
        int n = 0;
        try {
            n = z.at(i).toInt();
        } catch (const std::invalid_argument&) {
            throw FileError::beschaedigt(r_.fileName(), stelle);
        }
        if (n < 0) n = 0;
        anzahl_pruefen(r_, stelle, n, itemsJe, INT_MAX);
        return n;
    }
    Item vorschau() const {
        RecordReader kopie = r_;
        return kopie.next();
    }
    void voran(std::vector<Item> z) { zeilen_.push_back(std::move(z)); }
    Zeilen ergebnis() { return std::move(zeilen_); }

private:
    RecordReader& r_;
    Zeilen zeilen_;
};

// Goes through a file's bytes as Satzkopie reads them in a layout and tells what the copy
// would write, straight from the bytes, where every item already stands in the form the
// writer gives it: a quoted text without NUL in a file of valid UTF-8 (line ends inside a
// text stay as they are), a number as the writer writes its value, a date without time, or
// nothing; items that the layout makes dates or whole numbers are such already; items are
// separated by commas or CR LF; and the file ends with CR LF after the layout's last item.
// Only the line ends may then differ from the copy's (an exercise's categories, one a line,
// go onto one line), and mostly nothing does: the bytes are copied into a new content only
// from the first separator that differs. Anything else (a number in another form, a date
// with a time, an older grade file, a damaged file) goes to Satzkopie, which lays it out or
// reports it. Nothing is allocated per item.
class Satzpruefung {
public:
    struct Abweichung {};

    Satzpruefung(const char* anfang, const char* ende) : anfang_(anfang), p_(anfang), ende_(ende), kopiert_(anfang) {}

    // The whole numbers of the line just read (kKeineZahl for other items).
    static constexpr long long kKeineZahl = LLONG_MIN;
    const std::vector<long long>& zeile(int k, unsigned datum = 0, unsigned ganz = 0) {
        zahlen_.clear();
        for (int i = 0; i < k; ++i) {
            const Art a = item();
            if ((datum & (1u << i)) && a != Art::Datum) throw Abweichung{};
            if ((ganz & (1u << i)) && a != Art::Zahl) throw Abweichung{};
            zahlen_.push_back(a == Art::Zahl ? zahl_ : kKeineZahl);
            // The separator read, and the one the copy writes.
            const bool letztes = i + 1 == k;
            if (p_ < ende_ && *p_ == ',') {
                if (letztes) anders(1, "\r\n");
                ++p_;
            } else if (ende_ - p_ >= 2 && p_[0] == '\r' && p_[1] == '\n') {
                if (!letztes) anders(2, ",");
                p_ += 2;
            } else {
                throw Abweichung{};
            }
        }
        return zahlen_;
    }
    void zeilen(int n, int k, unsigned datum = 0) {
        for (int i = 0; i < n; ++i) zeile(k, datum);
    }
    int anzahl(int itemsJe) { return zahl_aus(zeile(1), 0, itemsJe); }
    int zahl_aus(const std::vector<long long>& z, std::size_t i, int) const {
        // A negative count is read as 0 but kept as stored: Satzkopie handles it.
        if (i >= z.size() || z[i] == kKeineZahl || z[i] < 0 || z[i] > INT_MAX) throw Abweichung{};
        return static_cast<int>(z[i]);
    }
    struct Vorschau {
        bool zahl;
        bool isNumber() const { return zahl; }
    };
    Vorschau vorschau() {
        const char* p = p_;
        const Art a = item();
        const bool zahl = a == Art::Zahl || a == Art::Dezimal;
        p_ = p;
        return {zahl};
    }
    // A line the copy puts in front.
    void voran(const std::vector<Item>& z) { vorne_ = RecordWriter().line(z).bytes(); }
    // Whether the whole file was read and ended with a line end.
    bool amEnde() const { return p_ == ende_ && p_ > anfang_ && p_[-1] == '\n'; }
    // Whether the copy writes the bytes as they are.
    bool unveraendert() const { return !anders_ && vorne_.isEmpty(); }
    // What the copy writes.
    QByteArray ergebnis() const {
        QByteArray aus = vorne_;
        aus.reserve(vorne_.size() + aus_.size() + (ende_ - kopiert_));
        aus += aus_;
        aus.append(kopiert_, ende_ - kopiert_);
        return aus;
    }

private:
    enum class Art { Leer, Text, Zahl, Dezimal, Datum };  // Zahl: a whole number in the range of int

    static bool ziffer(char c) { return c >= '0' && c <= '9'; }
    bool trenner(const char* p) const { return p < ende_ && (*p == ',' || *p == '\r'); }

    // The separator of n bytes at p_ becomes `statt` in the copy.
    void anders(qsizetype n, const char* statt) {
        if (!anders_) aus_.reserve(ende_ - anfang_ + 8);
        anders_ = true;
        aus_.append(kopiert_, p_ - kopiert_);
        aus_.append(statt);
        kopiert_ = p_ + n;
    }

    Art item() {
        if (p_ >= ende_) throw Abweichung{};
        const char c = *p_;
        if (c == ',' || c == '\r') return Art::Leer;
        if (c == '"') {
            // The writer leaves out a NUL; everything else up to the closing quote it keeps.
            const char* q = static_cast<const char*>(std::memchr(p_ + 1, '"', static_cast<std::size_t>(ende_ - p_ - 1)));
            if (!q || std::memchr(p_ + 1, '\0', static_cast<std::size_t>(q - p_ - 1)) || !trenner(q + 1)) throw Abweichung{};
            p_ = q + 1;
            return Art::Text;
        }
        if (c == '#') {
            // #yyyy-mm-dd#, a real day of the years 1000 to 9999.
            const char* d = p_ + 1;
            if (ende_ - d < 11 || d[4] != '-' || d[7] != '-' || d[10] != '#') throw Abweichung{};
            for (int i : {0, 1, 2, 3, 5, 6, 8, 9})
                if (!ziffer(d[i])) throw Abweichung{};
            const int j = (d[0] - '0') * 1000 + (d[1] - '0') * 100 + (d[2] - '0') * 10 + (d[3] - '0');
            const int m = (d[5] - '0') * 10 + (d[6] - '0');
            const int t = (d[8] - '0') * 10 + (d[9] - '0');
            static constexpr int kTage[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
            const bool schalt = (j % 4 == 0 && j % 100 != 0) || j % 400 == 0;
            if (j < 1000 || m < 1 || m > 12 || t < 1 || t > kTage[m - 1] + (m == 2 && schalt ? 1 : 0)) throw Abweichung{};
            if (!trenner(d + 11)) throw Abweichung{};
            p_ = d + 11;
            return Art::Datum;
        }
        // A number as the writer writes the value the reader takes from it.
        const char* q = p_;
        double v = 0;
        if (!((c >= '0' && c <= '9') || c == '-') || !detail::scanSimpleNumber(q, ende_, v) || !trenner(q) ||
            !zahl_in_schreibform(p_, q, v))
            throw Abweichung{};
        p_ = q;
        if (v != std::trunc(v) || v < INT_MIN || v > INT_MAX) return Art::Dezimal;
        zahl_ = static_cast<long long>(v);
        return Art::Zahl;
    }

    const char* anfang_;
    const char* p_;
    const char* ende_;
    const char* kopiert_;  // the bytes before it are in aus_ as the copy writes them
    bool anders_ = false;
    QByteArray aus_;
    QByteArray vorne_;
    long long zahl_ = 0;
    std::vector<long long> zahlen_;
};

// A layout, once for copying and once for the check above.
struct Layout {
    void (*kopie)(Satzkopie&);
    void (*pruefung)(Satzpruefung&);
};

template <int K, class S>
void listeSaetze(S& s) {
    s.zeilen(s.anzahl(K), K);
}
template <class S>
void termineSaetze(S& s) {
    s.zeilen(s.anzahl(2), 2, 1);
}
template <class S>
void einsSaetze(S& s) {
    s.zeile(1);
}
template <class S>
void spielSaetze(S& s) {
    const int n = s.anzahl(17);
    for (int e = 0; e < n; ++e) {
        s.zeile(2, 0, 0b10);  // kind, minute
        s.zeile(5);
        s.zeile(2);
        s.zeile(8);
    }
    s.zeilen(11, 1);
    s.zeile(1);
    s.zeile(1);
}
template <class S>
void ligadateiSaetze(S& s) {
    const auto& kopf = s.zeile(3);
    s.zeilen(s.zahl_aus(kopf, 2, 1), 1);
}
template <class S>
void spieltagSaetze(S& s) {
    s.zeilen(10, 5);
}
// A count only when the first item is a number; otherwise the older layout of 25 lines,
// which is written with the count in front.
template <class S>
void notenSaetze(S& s) {
    if (s.vorschau().isNumber()) {
        s.zeilen(s.anzahl(3), 3);
    } else {
        s.voran({Item::number(25)});
        s.zeilen(25, 3);
    }
}
template <class S>
void rueckennummernSaetze(S& s) {
    s.zeilen(25, 1);
}
template <class S>
void kaderSaetze(S& s) {
    s.zeilen(s.anzahl(8), 8);
}
template <class S>
void detailsSaetze(S& s) {
    const int n = s.anzahl(36);
    for (int i = 0; i < n; ++i) {
        s.zeile(1);
        s.zeilen(3, 10);
        s.zeile(5, 0b11111);
    }
}
template <class S>
void ausfaelleSaetze(S& s) {
    const int n = s.anzahl(7);
    for (int i = 0; i < n; ++i) {
        s.zeile(4);
        s.zeile(3);
    }
}
template <int Plaetze, class S>
void beteiligungSaetze(S& s) {
    const int n = s.anzahl(5 + 4 * Plaetze);
    for (int i = 0; i < n; ++i) {
        s.zeile(2, 1);
        s.zeile(3);
        s.zeilen(Plaetze, 4);
    }
}
template <class S>
void uebungSaetze(S& s) {
    s.zeile(5);
    s.zeile(3);
    s.zeile(1);
    s.zeile(1);
    s.zeilen(s.anzahl(7), 7);
}
template <class S>
void einheitSaetze(S& s) {
    s.zeilen(6, 1);
}
template <class S>
void wochenplanSaetze(S& s) {
    s.zeile(3);
    s.zeilen(56, 2);
}

template <int K>
constexpr Layout liste{listeSaetze<K, Satzkopie>, listeSaetze<K, Satzpruefung>};
constexpr Layout termine{termineSaetze<Satzkopie>, termineSaetze<Satzpruefung>};
constexpr Layout eins{einsSaetze<Satzkopie>, einsSaetze<Satzpruefung>};
constexpr Layout spiel{spielSaetze<Satzkopie>, spielSaetze<Satzpruefung>};
constexpr Layout ligadatei{ligadateiSaetze<Satzkopie>, ligadateiSaetze<Satzpruefung>};
constexpr Layout spieltag{spieltagSaetze<Satzkopie>, spieltagSaetze<Satzpruefung>};
constexpr Layout noten{notenSaetze<Satzkopie>, notenSaetze<Satzpruefung>};
constexpr Layout rueckennummern{rueckennummernSaetze<Satzkopie>, rueckennummernSaetze<Satzpruefung>};
constexpr Layout kader{kaderSaetze<Satzkopie>, kaderSaetze<Satzpruefung>};
constexpr Layout details{detailsSaetze<Satzkopie>, detailsSaetze<Satzpruefung>};
constexpr Layout ausfaelle{ausfaelleSaetze<Satzkopie>, ausfaelleSaetze<Satzpruefung>};
template <int Plaetze>
constexpr Layout beteiligung{beteiligungSaetze<Plaetze, Satzkopie>, beteiligungSaetze<Plaetze, Satzpruefung>};
constexpr Layout uebung{uebungSaetze<Satzkopie>, uebungSaetze<Satzpruefung>};
constexpr Layout einheit{einheitSaetze<Satzkopie>, einheitSaetze<Satzpruefung>};
constexpr Layout wochenplan{wochenplanSaetze<Satzkopie>, wochenplanSaetze<Satzpruefung>};

// What copying the bytes in the layout writes, where Satzpruefung can tell it.
enum class Schnellkopie {
    Nein,  // Satzkopie must read them
    Gleich,  // the bytes as they are
    Anders,  // what `anders` holds
};
Schnellkopie schnellkopie(const QByteArray& bytes, const Layout& layout, QByteArray& anders) {
    if (!istUtf8(bytes)) return Schnellkopie::Nein;
    Satzpruefung p(bytes.constData(), bytes.constData() + bytes.size());
    try {
        layout.pruefung(p);
    } catch (const Satzpruefung::Abweichung&) {
        return Schnellkopie::Nein;
    }
    if (!p.amEnde()) return Schnellkopie::Nein;
    if (p.unveraendert()) return Schnellkopie::Gleich;
    anders = p.ergebnis();
    return Schnellkopie::Anders;
}

QString alsText(const Item& it) {
    try {
        return it.toText();
    } catch (const std::invalid_argument&) {
        return {};
    }
}

// The names of a list: the first item of each line after the count.
QStringList namen(const std::optional<Zeilen>& z) {
    QStringList n;
    if (!z) return n;
    for (std::size_t i = 1; i < z->size(); ++i) n << alsText((*z)[i].at(0));
    return n;
}

RecordWriter schreiber(const Zeilen& z) {
    RecordWriter w;
    for (const auto& zeile : z) w.line(zeile);
    return w;
}

// A relative path as the list of unsaved files keeps it (sicherung_anzeige() for messages).
QString anzeige(const QString& literal, const QStringList& names) {
    QString s = literal;
    s.replace(u'/', u'\\');
    return s + names.join(QString());
}

}  // namespace

QString sicherung_anzeige(const QString& name) {
    QString s = name;
    s.replace(u'\\', u'/');
    while (s.startsWith(u'/')) s.remove(0, 1);
    return s;
}

QStringList sicherung_anzeige(const QStringList& namen) {
    QStringList l;
    for (const QString& n : namen) l << sicherung_anzeige(n);
    return l;
}

namespace {

enum class Richtung { Sichern, Laden };
// What a missing source file means besides a fault.
enum class Fehlen {
    Pflicht,
    BeimSichernErlaubt,  // a coded attendance file: no fault in a backup
    BeimLadenErlaubt,  // restore keeps the working file
    BeimLadenNull,  // restore writes the count 0
};

struct Abbruch {
    QString meldung;
};

const QString kAbgebrochen = QStringLiteral("Der Vorgang wurde abgebrochen.");

const QString kTbOrdner = QStringLiteral("\\liga\\trainingsbeteiligung\\");
const QString kKaderOrdner = QStringLiteral("\\liga\\spielerkader\\");
const QString kAuswahl[] = {QStringLiteral("\\liga\\WPK_aktuelle_liga"), QStringLiteral("\\liga\\WPK_aktuelle_mannschaft"),
                            QStringLiteral("\\liga\\WPK_aktuelle_spielerkadereinheit"),
                            QStringLiteral("\\liga\\trainingsdatei")};

// The order in which a restore puts its files in place, by the literal a file is written
// under: every file after the files it names, and the current selection last, so that a
// restore cut off between two renames never leaves a list or a reference naming a file that
// is not there yet. Files not named here (league files, match days, grade files, squads,
// attendance files, tactics, exercises, ...) name no other file and come first.
int stufe(const QString& literal) {
    static const QHash<QString, int> stufen = [] {
        QHash<QString, int> h{
            // Games name their tactic; units their exercises; the lists their members.
            {QStringLiteral("\\liga\\spiele\\SP106_"), 1},
            {QStringLiteral("\\liga\\spiele\\Pokalspiele_"), 1},
            {QStringLiteral("\\liga\\spiele\\freundschaftsspiele_"), 1},
            {QStringLiteral("\\liga\\trainingseinheiten\\"), 1},
            {QStringLiteral("/liga/spiele/noten"), 1},
            {QStringLiteral("\\liga\\spielerkader_alle"), 1},
            {kTbOrdner + QStringLiteral("Tdateien"), 1},
            {QStringLiteral("\\liga\\sondertermine\\nachricht_termine"), 1},
            {QStringLiteral("\\liga\\taktiken\\taktiken_alle"), 1},
            {QStringLiteral("\\liga\\uebungen\\alle_uebungen"), 1},
            // Lists of games and units; weekly plans and assignments name units.
            {QStringLiteral("\\liga\\spiele\\allespiele_"), 2},
            {QStringLiteral("/liga/spiele/Pokalspiele_"), 2},
            {QStringLiteral("/liga/spiele/freundschaftsspiele_"), 2},
            {QStringLiteral("\\liga\\trainingseinheiten\\alle_tes"), 2},
            {QStringLiteral("\\liga\\trainingsplanung\\Trainingsplan_"), 2},
            {QStringLiteral("\\liga\\trainingsplanung\\trainingsplanung_verplant.txt"), 2},
            // The league list names the leagues' files and game lists; the plan list the plans.
            {QStringLiteral("\\liga\\ligen"), 3},
            {QStringLiteral("\\liga\\trainingsplanung\\training_plan.txt"), 3},
        };
        for (const QString& a : kAuswahl) h.insert(a, 4);
        return h;
    }();
    return stufen.value(literal, 0);
}

bool regulaereDatei(const QString& p) {
    struct stat st {};
    return ::lstat(QFile::encodeName(p).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

// A hard link at ziel to the regular file quelle; false where the file system has none (the
// caller copies then).
bool verknuepfen(const QString& quelle, const QString& ziel) {
    if (::link(QFile::encodeName(quelle).constData(), QFile::encodeName(ziel).constData()) != 0) return false;
    dateioperation_melden();
    return true;
}

// The regular files below a backup folder that a backup takes over from the earlier one
// (relative paths): all but the flag of a running backup, the list of unsaved files (each
// run writes its own) and temporary files; links are not followed.
QStringList uebrigeDateien(const QString& ordner) {
    const QDir wurzel(ordner);
    const QString flagge = QFileInfo(sicherung_laeuft_pfad(ordner)).fileName();
    QStringList l;
    QDirIterator it(ordner, QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString p = it.next();
        const QString rel = wurzel.relativeFilePath(p);
        const QString name = QFileInfo(p).fileName();
        if (!regulaereDatei(p) || istTemporaereDatei(name)) continue;
        if (!rel.contains(u'/') && (name == flagge || name == QLatin1String(kNichtGesichertDatei))) continue;
        l << rel;
    }
    return l;
}

class Lauf {
public:
    Lauf(Richtung richtung, const QString& sicherung, const SicherungsRueckmeldung& r)
        : richtung_(richtung), sicherung_(sicherung), r_(r) {}

    bool sichern() const { return richtung_ == Richtung::Sichern; }
    // Sets the bar; a cancel the user asked for meanwhile ends the run here, before its
    // first write.
    void balken(int wert) const {
        if (r_.balken) r_.balken(wert);
        abbruchPruefen();
    }
    void abbruchPruefen() const {
        if (r_.abgebrochen && r_.abgebrochen()) throw Abbruch{kAbgebrochen};
    }
    void beschriftung(const QString& text) const {
        if (sichern() && r_.beschriftung) r_.beschriftung(text);
    }
    bool frage(const QString& text) const { return r_.frage && r_.frage(text); }

    // Paths on the working side and on the backup side. Neither side changes until the run
    // writes at its end, so one resolution serves the whole run.
    QString arbeitspfad(const QString& literal, const QStringList& names = {}) const {
        return aufloesung_.pfad(literal, names);
    }
    QString sicherungspfad(const QString& literal, const QStringList& names = {}) const {
        return aufloesung_.pfad_unter(sicherung_, literal, names);
    }
    QString quellpfad(const QString& literal, const QStringList& names) const {
        return sichern() ? arbeitspfad(literal, names) : sicherungspfad(literal, names);
    }
    QString zielpfad(const QString& literal, const QStringList& names) const {
        return sichern() ? sicherungspfad(literal, names) : arbeitspfad(literal, names);
    }

    void nicht_gesichert_setzen(const QStringList& liste) {
        for (const QString& p : liste) frueher_nicht_gesichert_.insert(p.toCaseFolded());
    }

    std::optional<Zeilen> lesen(const QString& literal, const QStringList& names, const Layout& layout,
                                Fehlen fehlen = Fehlen::Pflicht) {
        const QString name = anzeige(literal, names);
        try {
            const QString p = quellpfad(literal, names);
            if (!dateiExistiert(p)) {
                if (sichern() && fehlen == Fehlen::BeimSichernErlaubt) return std::nullopt;
                if (!sichern()) {
                    if (frueher_nicht_gesichert_.contains(name.toCaseFolded())) {
                        behalten_ << name;
                        return std::nullopt;
                    }
                    if (fehlen == Fehlen::BeimLadenErlaubt) return std::nullopt;
                    if (fehlen == Fehlen::BeimLadenNull) return Zeilen{{Item::number(0)}};
                }
            }
            // On a restore the backup folder is read: links may not lead out of it.
            RecordReader rr = readRecords(p, sichern() ? QString() : sicherung_);
            Satzkopie s(rr);
            layout.kopie(s);
            return s.ergebnis();
        } catch (const PwkFehler& f) {
            fehler(name, f.meldung());
            return std::nullopt;
        }
    }

    // Every target is staged first; abschliessen() writes them.
    void schreiben(const QString& literal, const QStringList& names, const Zeilen& z) {
        const QString name = anzeige(literal, names);
        try {
            stagen(zielpfad(literal, names), schreiber(z).bytes(), name, stufe(literal));
        } catch (const PwkFehler& f) {
            fehler(name, f.meldung());
        }
    }

    // The backup's writes. Into a new backup folder every file is written in place and all
    // are synced together at the end: nothing is there to protect, and the marker written
    // after them tells a whole backup from one cut off. Into a folder holding an earlier
    // backup, all together through temporary files and one sync, so that each file holds its
    // old or its new content. When that fails, file by file, so that only the files that
    // cannot be written are missing. Every file written is checked by its size and checksum.
    void sicherung_schreiben(bool neuerOrdner) {
        if (neuerOrdner) {
            std::vector<NeueDatei> dateien;
            dateien.reserve(stage_.size());
            for (const Gestaged& g : stage_) dateien.push_back(neueDatei(g, g.pfad));
            int ursache = 0;
            const std::vector<bool> ok = neueDateienAnlegen(dateien, &ursache);
            for (std::size_t i = 0; i < stage_.size(); ++i)
                if (!ok[i]) schreibfehler(stage_[i].name, ursache);
            return;
        }
        std::vector<bool> lesbar(stage_.size(), true);
        std::vector<QByteArray> inhalte(stage_.size());
        Sammelspeicherung s;
        for (std::size_t i = 0; i < stage_.size(); ++i) {
            lesbar[i] = inhalt_holen(stage_[i], inhalte[i]);
            if (lesbar[i]) s.hinzufuegen(stage_[i].pfad, inhalte[i]);
        }
        try {
            s.speichern();
        } catch (const FileError&) {
            for (std::size_t i = 0; i < stage_.size(); ++i) {
                if (!lesbar[i]) continue;
                try {
                    writeBytes(stage_[i].pfad, inhalte[i]);
                } catch (const FileError&) {
                }
            }
        }
        QByteArray gelesen;
        for (std::size_t i = 0; i < stage_.size(); ++i) {
            const Gestaged& g = stage_[i];
            if (!lesbar[i])
                fehler(g.name, {});
            else if (!dateiMitSumme(g.pfad, g.groesse, g.summe, gelesen))
                schreibfehler(g.name, 0);
        }
    }

    // The backup beside an earlier one, in the new folder `neu`: every staged file goes to its
    // place relative to the earlier backup's folder `alt`. A file whose bytes the earlier
    // backup holds already (by size and checksum) is linked to that file (nothing to write),
    // where the file system has links; the others are written in place and synced together,
    // as into a new folder. What the earlier backup holds besides (its marker, files the run
    // could not read) is taken over the same way. Every file written is checked. True when
    // every file holds its content: only then may the new folder take the earlier one's place.
    bool daneben_schreiben(const QString& alt, const QString& neu) {
        const QDir altOrdner(alt);
        const QDir neuOrdner(neu);
        QSet<QString> gestaged;
        QSet<QString> ordner;
        const auto ordnerFuer = [&ordner](const QString& ziel) {
            const QString o = QFileInfo(ziel).path();
            if (ordner.contains(o)) return;
            QDir().mkpath(o);
            ordner.insert(o);
        };
        std::vector<NeueDatei> dateien;
        std::vector<const Gestaged*> geschrieben;  // the first entries of dateien
        QByteArray vorher;
        for (const Gestaged& g : stage_) {
            const QString rel = altOrdner.relativeFilePath(g.pfad);
            gestaged.insert(rel);
            const QString ziel = neuOrdner.filePath(rel);
            ordnerFuer(ziel);
            if (regulaereDatei(g.pfad) && dateiMitSumme(g.pfad, g.groesse, g.summe, vorher) &&
                (!g.quelle.isEmpty() || vorher == g.inhalt) && verknuepfen(g.pfad, ziel))
                continue;
            dateien.push_back(neueDatei(g, ziel));
            geschrieben.push_back(&g);
        }
        for (const QString& rel : uebrigeDateien(alt)) {
            if (gestaged.contains(rel)) continue;
            const QString quelle = altOrdner.filePath(rel);
            const QString ziel = neuOrdner.filePath(rel);
            ordnerFuer(ziel);
            if (verknuepfen(quelle, ziel)) continue;
            QByteArray inhalt;
            // What cannot be taken over was no part of this run's backup.
            if (dateiLesen(quelle, inhalt)) dateien.push_back({ziel, std::move(inhalt), {}, 0, 0});
        }
        int ursache = 0;
        const std::vector<bool> ok = neueDateienAnlegen(dateien, &ursache);
        bool ganz = true;
        for (std::size_t i = 0; i < dateien.size(); ++i) {
            if (ok[i]) continue;
            ganz = false;
            // A file the earlier backup holds besides is named by its path in the backup.
            schreibfehler(i < geschrieben.size() ? geschrieben[i]->name : QStringLiteral("\\") + neuOrdner.relativeFilePath(dateien[i].ziel),
                          ursache);
        }
        return ganz;
    }

    std::optional<Zeilen> kopieren(const QString& literal, const QStringList& names, const Layout& layout,
                                   Fehlen fehlen = Fehlen::Pflicht) {
        return kopieren(literal, literal, names, layout, fehlen);
    }
    std::optional<Zeilen> kopieren(const QString& lesenLiteral, const QString& schreibLiteral,
                                   const QStringList& names, const Layout& layout, Fehlen fehlen = Fehlen::Pflicht) {
        // Between the bar's steps too, every few files: the dialog goes on painting and a
        // cancel is heard soon.
        if (++gelesen_ % 32 == 0) abbruchPruefen();
        auto z = lesen(lesenLiteral, names, layout, fehlen);
        if (z) schreiben(schreibLiteral, names, *z);
        return z;
    }

    // A file whose content no later step needs. A file that the copy would write with the
    // same bytes is taken as it is (in a backup copied from its source, checked by its size
    // and checksum); only the others are laid out again. True when it was read.
    bool uebertragen(const QString& literal, const QStringList& names, const Layout& layout,
                     Fehlen fehlen = Fehlen::Pflicht) {
        return uebertragen(literal, literal, names, layout, fehlen);
    }
    bool uebertragen(const QString& lesenLiteral, const QString& schreibLiteral, const QStringList& names,
                     const Layout& layout, Fehlen fehlen = Fehlen::Pflicht) {
        QString quelle;
        QByteArray bytes;
        try {
            quelle = quellpfad(lesenLiteral, names);
        } catch (const PwkFehler&) {
            quelle.clear();
        }
        // What is missing or cannot be read is told as before. On a restore the backup folder
        // is read: links may not lead out of it.
        if (quelle.isEmpty() || dateiEinlesen(quelle, bytes, sichern() ? QString() : sicherung_) != Leseausgang::Keiner)
            return kopieren(lesenLiteral, schreibLiteral, names, layout, fehlen).has_value();
        if (++gelesen_ % 32 == 0) abbruchPruefen();
        const QString name = anzeige(schreibLiteral, names);
        QByteArray anders;
        if (const Schnellkopie k = schnellkopie(bytes, layout, anders); k != Schnellkopie::Nein) {
            try {
                const QString ziel = zielpfad(schreibLiteral, names);
                if (k == Schnellkopie::Anders)
                    stagen(ziel, anders, name, stufe(schreibLiteral));
                else if (sichern())
                    stagen_kopie(ziel, quelle, bytes, name, stufe(schreibLiteral));
                else
                    stagen(ziel, bytes, name, stufe(schreibLiteral));
            } catch (const PwkFehler& f) {
                fehler(name, f.meldung());
            }
            return true;
        }
        try {
            RecordReader rr(bytes, quelle);
            Satzkopie s(rr);
            layout.kopie(s);
            schreiben(schreibLiteral, names, s.ergebnis());
            return true;
        } catch (const PwkFehler& f) {
            fehler(anzeige(lesenLiteral, names), f.meldung());
            return false;
        }
    }

    // A folder walk: whether the folder holds a file of exactly this name (letter case
    // included). On the working side of a restore, the staged files count as present.
    bool gefunden(bool sicherungsseite, const QString& ordnerLiteral, const QString& name) const {
        QString ordner;
        try {
            ordner = sicherungsseite ? sicherungspfad(ordnerLiteral) : arbeitspfad(ordnerLiteral);
        } catch (const PathError&) {
            return false;
        }
        const QString datei = dateiname(name);  // a squad's "/" as its files keep it
        if (!sicherungsseite && !sichern()) {
            for (const Gestaged& g : stage_) {
                const QFileInfo fi(g.pfad);
                if (fi.fileName() == datei && QFileInfo(fi.path()) == QFileInfo(ordner)) return true;
            }
        }
        bool mark = false;
        for (const QString& e : QDir(ordner).entryList(QDir::Files | QDir::Hidden)) {
            if (e == datei) mark = true;
        }
        return mark;
    }

    // The staged content of a working-folder file, else its bytes on disk.
    QByteArray arbeitsinhalt(const QString& p) const {
        const auto it = stageIndex_.find(p);
        if (it != stageIndex_.end()) return stage_[*it].inhalt;
        QByteArray inhalt;
        if (!dateiLesen(p, inhalt)) throw FileError::nichtLesbar(p);
        return inhalt;
    }
    void stagen(const QString& ziel, const QByteArray& bytes, const QString& name, int stufe_ = 0) {
        Gestaged& g = eintrag(ziel, name, stufe_);
        g.inhalt = bytes;
        g.quelle.clear();
        g.groesse = bytes.size();
        // Only a backup checks what it wrote.
        g.summe = sichern() ? pruefsumme(bytes) : 0;
    }
    // A backup's file copied as it is from quelle, whose bytes were read.
    void stagen_kopie(const QString& ziel, const QString& quelle, const QByteArray& bytes, const QString& name,
                      int stufe_) {
        Gestaged& g = eintrag(ziel, name, stufe_);
        g.inhalt.clear();
        g.quelle = quelle;
        g.groesse = bytes.size();
        g.summe = pruefsumme(bytes);
    }

    bool schon_behalten(const QString& name) {
        if (!frueher_nicht_gesichert_.contains(name.toCaseFolded())) return false;
        behalten_ << name;
        return true;
    }

    struct Gestaged {
        QString pfad;  // real path
        QByteArray inhalt;
        QString name;  // relative, as messages show it
        int stufe = 0;  // the restore puts the files of a lower level in place first
        QString quelle;  // a backup's file copied as it is: its source (inhalt stays empty)
        qint64 groesse = 0;  // of the content
        std::uint64_t summe = 0;
    };
    const std::vector<Gestaged>& stage() const { return stage_; }
    const QStringList& nicht_gesichert() const { return nicht_gesichert_; }
    // The first file that could not be written (or did not hold its content when checked),
    // and the errno of the first write that failed (0 when none was told).
    const QString& erster_schreibfehler() const { return erster_schreibfehler_; }
    int schreibursache() const { return schreibursache_; }
    const QStringList& behalten() const { return behalten_; }

private:
    Gestaged& eintrag(const QString& ziel, const QString& name, int stufe_) {
        const auto it = stageIndex_.find(ziel);
        if (it != stageIndex_.end()) {
            Gestaged& g = stage_[*it];
            g.stufe = std::max(g.stufe, stufe_);
            return g;
        }
        stageIndex_.insert(ziel, stage_.size());
        stage_.push_back({ziel, {}, name, stufe_, {}, 0, 0});
        return stage_.back();
    }
    static NeueDatei neueDatei(const Gestaged& g, const QString& ziel) {
        return {ziel, g.inhalt, g.quelle, g.groesse, g.summe};
    }
    // The staged content: the bytes, or the source's while it still holds what was read.
    static bool inhalt_holen(const Gestaged& g, QByteArray& inhalt) {
        if (g.quelle.isEmpty()) {
            inhalt = g.inhalt;
            return true;
        }
        return dateiMitSumme(g.quelle, g.groesse, g.summe, inhalt);
    }

    void fehler(const QString& name, const QString& meldung) {
        if (!sichern()) throw Abbruch{meldung.isEmpty() ? FileError::nichtLesbar(sicherung_anzeige(name)).meldung() : meldung};
        if (!nicht_gesichert_.contains(name)) nicht_gesichert_ << name;
    }
    // A file of the backup that could not be written.
    void schreibfehler(const QString& name, int ursache) {
        fehler(name, {});
        if (erster_schreibfehler_.isEmpty()) erster_schreibfehler_ = name;
        if (schreibursache_ == 0) schreibursache_ = ursache;
    }

    Richtung richtung_;
    QString sicherung_;
    const SicherungsRueckmeldung& r_;
    QStringList nicht_gesichert_;
    QString erster_schreibfehler_;
    int schreibursache_ = 0;
    QStringList behalten_;
    QSet<QString> frueher_nicht_gesichert_;
    std::vector<Gestaged> stage_;
    QHash<QString, std::size_t> stageIndex_;
    int gelesen_ = 0;
    mutable Pfadaufloesung aufloesung_;
};

int spieltage(const Zeilen& liga) {
    // The team count is the third item of the header line.
    if (liga.empty() || liga[0].size() < 3) return 0;
    int n = 0;
    try {
        n = liga[0][2].toInt();
    } catch (const std::invalid_argument&) {
        return 0;
    }
    const int d = n % 2 == 0 ? 2 * (n - 1) : 2 * n;
    return std::min(d, kSpieltagWorteAnzahl);
}

void ligen_und_spiele(Lauf& l, const QStringList& ligen) {
    l.beschriftung(QStringLiteral("Speichern - Spiele"));
    for (const QString& liga : ligen) {
        const auto spiele = l.kopieren(QStringLiteral("\\liga\\spiele\\allespiele_"), {liga}, liste<1>);
        l.beschriftung(QStringLiteral("Speichern - Spieledaten"));
        for (const QString& key : namen(spiele)) l.uebertragen(QStringLiteral("\\liga\\spiele\\SP106_"), {key}, spiel);
        const auto datei = l.kopieren(QStringLiteral("\\liga\\"), {liga}, ligadatei);
        if (!datei) continue;
        for (int d = 1; d <= spieltage(*datei); ++d) {
            l.uebertragen(QStringLiteral("\\liga\\Spieltage\\Spieltag"), QStringLiteral("\\liga\\spieltage\\Spieltag"),
                          {spieltag_wort(d), liga}, spieltag);
        }
    }
    l.balken(8);
}

void noten_gruppe(Lauf& l) {
    const auto index = l.kopieren(QStringLiteral("/liga/spiele/noten"), {}, liste<1>);
    for (const QString& name : namen(index)) l.uebertragen(QStringLiteral("/liga/spiele/"), {name}, noten);
    l.balken(15);
}

void kader_gruppe(Lauf& l) {
    const auto liste_ = l.lesen(QStringLiteral("\\liga\\Spielerkader_alle"), {}, liste<1>);
    const QStringList kader_namen = namen(liste_);
    for (const QString& k : kader_namen) l.uebertragen(QStringLiteral("\\liga\\rueckennummern_"), {k}, rueckennummern);
    if (liste_) l.schreiben(QStringLiteral("\\liga\\spielerkader_alle"), {}, *liste_);
    for (const QString& k : kader_namen) {
        l.uebertragen(kKaderOrdner, {k}, kader);
        if (l.gefunden(!l.sichern(), kKaderOrdner, QStringLiteral("spielerkader_details_") + k))
            l.uebertragen(kKaderOrdner + QStringLiteral("spielerkader_details_"), {k}, details);
        if (l.gefunden(!l.sichern(), kKaderOrdner, QStringLiteral("spielerkader_info_") + k))
            l.uebertragen(kKaderOrdner + QStringLiteral("spielerkader_info_"), {k}, ausfaelle);
    }
    l.balken(31);
}

const QString kAlt = kTbOrdner + QStringLiteral("TDPWK_");
const QString kCodiert = kTbOrdner + QStringLiteral("trainingsbeteiligung_");

void umwandeln(Lauf& l, const QString& td) {
    const QString alt = l.arbeitspfad(kAlt, {td});
    RecordReader r(l.arbeitsinhalt(alt), alt);
    l.stagen(l.arbeitspfad(kCodiert, {td}), alte_trainingsdatei_umwandeln(r).bytes(), anzeige(kCodiert, {td}));
}

void beteiligung_gruppe(Lauf& l) {
    const QStringList tds = namen(l.kopieren(kTbOrdner + QStringLiteral("Tdateien"), {}, liste<1>));
    if (l.sichern()) {
        for (const QString& td : tds) {
            l.uebertragen(kAlt, {td}, beteiligung<25>);
            l.uebertragen(kCodiert, {td}, beteiligung<50>, Fehlen::BeimSichernErlaubt);
        }
    } else {
        for (const QString& td : tds) l.uebertragen(kAlt, {td}, beteiligung<25>);
        for (const QString& td : tds) {
            if (l.gefunden(true, kTbOrdner, QStringLiteral("trainingsbeteiligung_") + td)) {
                l.uebertragen(kCodiert, {td}, beteiligung<50>);
            } else if (l.schon_behalten(anzeige(kCodiert, {td}))) {
                continue;
            } else if (l.gefunden(false, kTbOrdner, QStringLiteral("TDPWK_") + td) &&
                       !l.gefunden(false, kTbOrdner, QStringLiteral("trainingsbeteiligung_") + td)) {
                if (l.frage(QStringLiteral("Alte Trainingsdatei vorhanden. [%1] Konvertieren?").arg(td))) {
                    try {
                        umwandeln(l, td);
                    } catch (const PwkFehler& f) {
                        throw Abbruch{f.meldung()};
                    }
                }
            }
        }
    }
    l.balken(38);
}

// A list and the member files it names.
void liste_mit_mitgliedern(Lauf& l, const QString& liste_pfad, const Layout& listenLayout, const QString& mitglied,
                           const Layout& mitgliedLayout, const QString& anhang = {}, Fehlen fehlen = Fehlen::Pflicht) {
    for (const QString& name : namen(l.kopieren(liste_pfad, {}, listenLayout, fehlen))) {
        QStringList teile{name};
        if (!anhang.isEmpty()) teile << anhang;
        l.uebertragen(mitglied, teile, mitgliedLayout);
    }
}

void uebrige_gruppen(Lauf& l) {
    l.uebertragen(QStringLiteral("\\WPK_sondertermine"), {}, termine);
    l.balken(46);
    liste_mit_mitgliedern(l, QStringLiteral("\\liga\\sondertermine\\nachricht_termine"), liste<1>,
                          QStringLiteral("\\liga\\sondertermine\\nachricht"), eins);
    l.balken(54);
    l.uebertragen(QStringLiteral("\\wichtige_telefonnumern"), {}, liste<7>);
    l.balken(62);
    liste_mit_mitgliedern(l, QStringLiteral("\\liga\\taktiken\\taktiken_alle"), liste<1>,
                          QStringLiteral("\\liga\\taktiken\\TK_"), liste<2>);
    l.balken(69);
    liste_mit_mitgliedern(l, QStringLiteral("\\liga\\uebungen\\alle_uebungen"), liste<1>,
                          QStringLiteral("\\liga\\uebungen\\"), uebung);
    l.balken(77);
    liste_mit_mitgliedern(l, QStringLiteral("\\liga\\trainingseinheiten\\alle_tes"), liste<1>,
                          QStringLiteral("\\liga\\trainingseinheiten\\"), einheit);
    l.balken(92);
    liste_mit_mitgliedern(l, QStringLiteral("\\liga\\trainingsplanung\\training_plan.txt"), liste<3>,
                          QStringLiteral("\\liga\\trainingsplanung\\Trainingsplan_"), wochenplan,
                          QStringLiteral(".txt"), Fehlen::BeimLadenNull);
    l.kopieren(QStringLiteral("\\liga\\trainingsplanung\\trainingstage.txt"), {}, liste<1>, Fehlen::BeimLadenErlaubt);
    l.kopieren(QStringLiteral("\\liga\\trainingsplanung\\trainingsplanung_verplant.txt"), {}, liste<6>,
               Fehlen::BeimLadenErlaubt);
}

void pokal_und_freundschaft(Lauf& l, const QStringList& ligen) {
    for (const QString& liga : ligen) {
        for (const QString& key : namen(l.kopieren(QStringLiteral("/liga/spiele/Pokalspiele_"), {liga}, liste<2>))) {
            if (l.uebertragen(QStringLiteral("\\liga\\spiele\\Pokalspiele_"), {key}, spiel))
                l.beschriftung(QStringLiteral("Speichern - Freundschaftsspiele"));
        }
    }
    for (const QString& liga : ligen) {
        for (const QString& key :
             namen(l.kopieren(QStringLiteral("/liga/spiele/freundschaftsspiele_"), {liga}, liste<2>))) {
            l.uebertragen(QStringLiteral("\\liga\\spiele\\freundschaftsspiele_"), {key}, spiel);
        }
    }
    l.balken(100);
}

void auswahl_gruppe(Lauf& l) {
    std::optional<Zeilen> gelesen[4];
    for (int i = 0; i < 4; ++i) gelesen[i] = l.lesen(kAuswahl[i], {}, eins);
    for (int i = 0; i < 4; ++i) {
        if (gelesen[i]) l.schreiben(kAuswahl[i], {}, *gelesen[i]);
    }
}

// The fourteen groups in their order.
void alle_gruppen(Lauf& l) {
    l.beschriftung(QStringLiteral("Speichern - Liga"));
    const QStringList ligen = namen(l.kopieren(QStringLiteral("\\liga\\ligen"), {}, liste<1>));
    ligen_und_spiele(l, ligen);
    noten_gruppe(l);
    kader_gruppe(l);
    beteiligung_gruppe(l);
    uebrige_gruppen(l);
    pokal_und_freundschaft(l, ligen);
    auswahl_gruppe(l);
}

QString nicht_gesichert_pfad(const QString& ordner) {
    return pfad_unter(ordner, QStringLiteral("\\") + QLatin1String(kNichtGesichertDatei));
}

// The journal of a restore's renames, in the working folder: the count, then per file its
// temporary name and its target (relative to the working folder) and its size, in the
// order of the renames. Written safely once every staged file is durable, removed after
// the last rename.
constexpr char kJournal[] = "pwk_wiederherstellung_laeuft";

QString relativ(const QString& p) { return QDir(arbeitsordner()).relativeFilePath(p); }

void journal_schreiben(const std::vector<Bereitgelegt>& dateien) {
    RecordWriter w;
    w.number(static_cast<double>(dateien.size()));
    for (const Bereitgelegt& b : dateien)
        w.line({Item::text(relativ(b.temporaer)), Item::text(relativ(b.ziel)), Item::number(static_cast<double>(b.groesse))});
    writeRecords(wiederherstellungsjournal_pfad(), w);
}

// Throws FileError when it is damaged, PathError when a name would leave the working folder.
std::vector<Bereitgelegt> journal_lesen() {
    const QString journal = wiederherstellungsjournal_pfad();
    RecordReader r = readRecords(journal);
    const int n = anzahl_lesen(r, 3);
    std::vector<Bereitgelegt> dateien;
    dateien.reserve(static_cast<std::size_t>(n));
    const auto name = [&r, &journal] {
        const QString rel = r.nextText();
        if (rel.isEmpty() || QDir::isAbsolutePath(rel) || rel.split(u'/').contains(QStringLiteral("..")))
            throw FileError::beschaedigt(journal, r.position());
        return QDir(arbeitsordner()).filePath(rel);
    };
    for (int i = 0; i < n; ++i) {
        Bereitgelegt b;
        b.temporaer = name();
        b.ziel = name();
        b.groesse = static_cast<qint64>(r.nextNumber());
        if (!istTemporaereDatei(QFileInfo(b.temporaer).fileName())) throw FileError::beschaedigt(journal, r.position());
        dateien.push_back(std::move(b));
    }
    return dateien;
}

void journal_entfernen() { QFile::remove(wiederherstellungsjournal_pfad()); }

// Whether the folder holds a backup's league list (a backup, whole or cut off).
bool hatSicherung(const QString& ordner) {
    try {
        return dateiExistiert(pfad_unter(ordner, QStringLiteral("\\liga\\ligen")));
    } catch (const PathError&) {
        return false;
    }
}

// The list of files a run could not save, into the backup folder; false when it cannot be
// written.
bool nicht_gesichert_schreiben(const QString& ordner, const QStringList& namen_) {
    RecordWriter w;
    w.number(namen_.size());
    for (const QString& p : namen_) w.text(p);
    try {
        writeRecords(nicht_gesichert_pfad(ordner), w);
        return true;
    } catch (const PwkFehler&) {
        return false;
    }
}

// Removes the backup folder's flag of a running backup, durably; false when it stays.
bool laeuft_entfernen(const QString& ordner) {
    const QString flagge = sicherung_laeuft_pfad(ordner);
    if (!QFile::remove(flagge) && QFileInfo::exists(flagge)) return false;
    const int fd = ::open(QFile::encodeName(ordner).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
    return true;
}

// A backup over an earlier one is written beside it, into a sibling folder, and takes the
// earlier one's place in one rename once it is complete: the earlier backup stays whole and
// restorable until then. The siblings' names: the new backup while it is written (and the
// earlier one after the swap, until it is removed), and the earlier one stepped aside on a
// file system that cannot swap two folders in one rename.
constexpr char kNeuEndung[] = ".pwk_neu";
constexpr char kAltEndung[] = ".pwk_alt";

QString hauptordner(const QString& ordner) { return QDir::cleanPath(QDir(ordner).absolutePath()); }

void ordnerSyncen(const QString& ordner) {
    const int fd = ::open(QFile::encodeName(ordner).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Removes a sibling a backup left: a folder with all below it, a link only as a link.
void geschwister_entfernen(const QString& p) {
    const QFileInfo i(p);
    if (i.isSymLink()) {
        QFile::remove(p);
    } else if (i.isDir()) {
        QDir(p).removeRecursively();
    } else {
        return;
    }
    dateioperation_melden();
}

// What a backup cut off beside an earlier one left: where it was cut between the two renames
// of a file system without the swap, the earlier backup goes back to its place; the siblings
// are removed.
void geschwister_aufraeumen(const QString& ordner) {
    if (ordner.isEmpty()) return;
    const QString haupt = hauptordner(ordner);
    const QString alt = haupt + QLatin1String(kAltEndung);
    const QFileInfo altInfo(alt);
    const QFileInfo hauptInfo(haupt);
    if (altInfo.isDir() && !altInfo.isSymLink() && !hauptInfo.exists() && !hauptInfo.isSymLink() &&
        ::rename(QFile::encodeName(alt).constData(), QFile::encodeName(haupt).constData()) == 0) {
        dateioperation_melden();
        ordnerSyncen(QFileInfo(haupt).path());
    }
    geschwister_entfernen(haupt + QLatin1String(kNeuEndung));
    geschwister_entfernen(alt);
}

// The new folder beside the earlier backup, with the earlier one's folders; false when it
// cannot be made.
bool geschwister_anlegen(const QString& haupt, const QString& neu) {
    if (!QDir().mkdir(neu)) return false;
    const QDir alt(haupt);
    QDirIterator it(haupt, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        if (!QDir(neu).mkpath(alt.relativeFilePath(it.next()))) return false;
    }
    for (const QString& teil : sicherungsbaum())
        if (!teil.isEmpty() && !QFileInfo::exists(QDir(neu).filePath(teil)) && !QDir(neu).mkpath(teil)) return false;
    return true;
}

// Puts the complete new backup in the earlier one's place: one rename that swaps the two
// folders, so that the backup folder always holds a whole backup; afterwards `neu` holds the
// earlier one. A file system without that swap (FAT on a memory stick) steps the earlier
// backup aside first; a cut between those renames is mended by geschwister_aufraeumen.
bool geschwister_tauschen(const QString& haupt, const QString& neu) {
    const QByteArray h = QFile::encodeName(haupt);
    const QByteArray n = QFile::encodeName(neu);
    const QString eltern = QFileInfo(haupt).path();
    if (::renameat2(AT_FDCWD, h.constData(), AT_FDCWD, n.constData(), RENAME_EXCHANGE) == 0) {
        dateioperation_melden();
        ordnerSyncen(eltern);
        return true;
    }
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) return false;
    const QByteArray a = QFile::encodeName(haupt + QLatin1String(kAltEndung));
    if (::rename(h.constData(), a.constData()) != 0) return false;
    dateioperation_melden();
    ordnerSyncen(eltern);
    if (::rename(n.constData(), h.constData()) != 0) {
        ::rename(a.constData(), h.constData());
        return false;
    }
    dateioperation_melden();
    ordnerSyncen(eltern);
    if (::rename(a.constData(), n.constData()) == 0) dateioperation_melden();
    return true;
}

const QString kSicherungUnvollstaendig = QStringLiteral(
    "Die Datensicherung in diesem Verzeichnis wurde nicht zu Ende geführt und kann nicht eingelesen werden. Bitte "
    "sichern Sie die Daten erneut.");

const QString kFortsetzungAbgeschlossen = QStringLiteral(
    "Die letzte Wiederherstellung der Daten wurde unterbrochen. Sie wurde jetzt abgeschlossen; es gelten die "
    "wiederhergestellten Daten.");
const QString kFortsetzungZurueckgenommen = QStringLiteral(
    "Die letzte Wiederherstellung der Daten wurde unterbrochen und konnte nicht abgeschlossen werden, weil Dateien "
    "fehlten. Es gelten die bisherigen Daten; bitte stellen Sie die Daten erneut wieder her.");
const QString kFortsetzungUnvollstaendig = QStringLiteral(
    "Die letzte Wiederherstellung der Daten wurde unterbrochen und konnte nicht abgeschlossen werden, weil Dateien "
    "fehlten. Ein Teil der Daten ist schon wiederhergestellt; bitte stellen Sie die Daten erneut wieder her.");
const QString kFortsetzungGescheitert = QStringLiteral(
    "Die letzte Wiederherstellung der Daten wurde unterbrochen und konnte nicht abgeschlossen werden. %1 Bitte "
    "stellen Sie die Daten erneut wieder her.");

}  // namespace

QStringList sicherungsbaum() {
    return {QString(),
            QStringLiteral("Liga"),
            QStringLiteral("Liga/Spieltage"),
            QStringLiteral("Liga/Spiele"),
            QStringLiteral("Liga/Statistik"),
            QStringLiteral("Liga/Trainingsbeteiligung"),
            QStringLiteral("Liga/Trainingseinheiten"),
            QStringLiteral("Liga/Trainingsplanung"),
            QStringLiteral("Liga/Tendenz"),
            QStringLiteral("Liga/Uebungen"),
            QStringLiteral("Liga/Taktiken"),
            QStringLiteral("Liga/Sondertermine"),
            QStringLiteral("Liga/Spielerkader"),
            QStringLiteral("Liga/Internetaktualisierungen"),
            QStringLiteral("Liga/Internetaktualisierungen/spiele"),
            QStringLiteral("Liga/Internetaktualisierungen/spielerkader"),
            QStringLiteral("Liga/Internetaktualisierungen/spieltage"),
            QStringLiteral("temp")};
}

bool sicherungsbaum_anlegen(const QString& sicherungsordner) {
    if (sicherungsordner.isEmpty()) return false;
    const QDir wurzel(sicherungsordner);
    for (const QString& teil : sicherungsbaum()) {
        const QString p = teil.isEmpty() ? wurzel.absolutePath() : wurzel.absoluteFilePath(teil);
        if (QFileInfo::exists(p) || !QDir().mkdir(p)) return false;
    }
    return true;
}

QString sicherungsmarke_pfad(const QString& sicherungsordner) {
    return pfad_unter(sicherungsordner, QStringLiteral("\\pwk_programm_sicherungsdateien.txt"));
}

QString sicherung_laeuft_pfad(const QString& sicherungsordner) {
    return pfad_unter(sicherungsordner, QStringLiteral("\\pwk_sicherung_laeuft.txt"));
}

bool sicherungsmarke_schreiben(const QString& sicherungsordner, const Date& heute) {
    try {
        if (sicherungsordner.isEmpty() || !QFileInfo(sicherungsordner).isDir()) return false;
        RecordWriter w;
        w.line({Item::text(QStringLiteral("Verzeichnis angelegt.")), Item::date(heute)});
        writeRecords(sicherungsmarke_pfad(sicherungsordner), w);
        return true;
    } catch (const PwkFehler&) {
        return false;
    }
}

bool sicherungsmarke_pruefen(const QString& sicherungsordner) {
    try {
        if (sicherungsordner.isEmpty()) return false;
        RecordReader r = readRecords(sicherungsmarke_pfad(sicherungsordner));
        r.next();
        r.next();
        return true;
    } catch (const PwkFehler&) {
        return false;
    }
}

Sicherungsergebnis daten_sichern(const QString& sicherungsordner, const SicherungsRueckmeldung& r) {
    Sicherungsergebnis e;
    geschwister_aufraeumen(sicherungsordner);
    if (sicherungsordner.isEmpty() || !QFileInfo(sicherungsordner).isDir()) {
        e.ordner_fehlt = true;
        return e;
    }
    // Temporary files of an earlier backup cut off (by processes that no longer run).
    liegengebliebene_entfernen(sicherungsordner);
    Lauf l(Richtung::Sichern, sicherungsordner, r);
    try {
        alle_gruppen(l);
    } catch (const Abbruch&) {
        // Everything so far was read and staged only: the backup folder is as it was.
        e.abgebrochen = true;
        return e;
    }
    // From the first write to the last the folder holds the flag of a running backup: a
    // backup cut off in between is never taken for a whole one.
    const bool neuerOrdner = !hatSicherung(sicherungsordner);
    if (!neuerOrdner && !QFileInfo(sicherungsordner).isSymLink()) {
        const QString haupt = hauptordner(sicherungsordner);
        const QString neu = haupt + QLatin1String(kNeuEndung);
        if (geschwister_anlegen(haupt, neu)) {
            const bool ganz = l.daneben_schreiben(haupt, neu);
            e.nicht_gesichert = l.nicht_gesichert();
            e.erster_schreibfehler = l.erster_schreibfehler();
            e.schreibursache = l.schreibursache();
            bool bereit = ganz;
            if (bereit && !e.nicht_gesichert.isEmpty()) {
                bereit = nicht_gesichert_schreiben(neu, e.nicht_gesichert);
                if (!bereit) e.erster_schreibfehler = QStringLiteral("\\") + QLatin1String(kNichtGesichertDatei);
            }
            // Only a backup whose every file was written and checked takes the earlier one's
            // place; otherwise the new folder goes and the earlier backup stays as it was.
            if (!bereit) {
                geschwister_entfernen(neu);
                e.fruehere_unveraendert = true;
                return e;
            }
            if (geschwister_tauschen(haupt, neu)) {
                geschwister_entfernen(neu);
                return e;
            }
        }
        // Where no folder can stand beside it, the backup goes into the earlier one itself.
        geschwister_entfernen(neu);
    }
    RecordWriter flagge;
    flagge.line({Item::text(QStringLiteral("Datensicherung läuft.")), Item::date(heute())});
    try {
        writeRecords(sicherung_laeuft_pfad(sicherungsordner), flagge);
    } catch (const FileError& f) {
        // Nothing else was written; the box names why (a full or read-only disk).
        e.nicht_gesichert << QStringLiteral("\\pwk_sicherung_laeuft.txt");
        e.erster_schreibfehler = e.nicht_gesichert.back();
        e.schreibursache = f.fehlernummer();
        return e;
    }
    l.sicherung_schreiben(neuerOrdner);
    e.nicht_gesichert = l.nicht_gesichert();
    e.erster_schreibfehler = l.erster_schreibfehler();
    e.schreibursache = l.schreibursache();
    if (e.nicht_gesichert.isEmpty()) {
        QFile::remove(nicht_gesichert_pfad(sicherungsordner));
    } else if (!nicht_gesichert_schreiben(sicherungsordner, e.nicht_gesichert)) {
        // The run's result names the files all the same. Without the list the restore could
        // not tell the files missing on purpose, so the flag of a backup cut off stays.
        if (e.erster_schreibfehler.isEmpty()) e.erster_schreibfehler = QStringLiteral("\\") + QLatin1String(kNichtGesichertDatei);
        return e;
    }
    if (!laeuft_entfernen(sicherungsordner)) e.nicht_gesichert << QStringLiteral("\\pwk_sicherung_laeuft.txt");
    return e;
}

QString sicherung_meldung(const Sicherungsergebnis& e, const QString& sicherungsordner) {
    if (!e.fruehere_unveraendert && e.nicht_gesichert.isEmpty()) return {};
    QString ursache;
    if (!e.erster_schreibfehler.isEmpty() || e.schreibursache != 0) {
        const QString ordner = QDir::cleanPath(sicherungsordner);
        switch (schreibursache(e.schreibursache)) {
        // A full or read-only disk is told for the backup folder as a whole.
        case Schreibursache::KeinPlatz:
            ursache = schreibursache_text(e.schreibursache, ordner);
            break;
        case Schreibursache::Schreibgeschuetzt:
            ursache = ordner_schreibgeschuetzt(ordner);
            break;
        case Schreibursache::Keine:
        case Schreibursache::Andere: {
            const QString datei = sicherung_anzeige(e.erster_schreibfehler);
            ursache = FileError::nichtGeschrieben(datei).meldung();
            if (e.schreibursache != 0) ursache += u' ' + schreibursache_text(e.schreibursache, ordner + u'/' + datei);
            break;
        }
        }
    }
    if (e.fruehere_unveraendert)
        return QStringLiteral("Die Datensicherung konnte nicht vollständig geschrieben werden: %1 Die frühere Sicherung "
                              "ist unverändert.")
            .arg(ursache);
    // The first files by name; a disk full early would otherwise list a thousand.
    constexpr qsizetype kHoechstens = 20;
    QStringList namen = sicherung_anzeige(e.nicht_gesichert.mid(0, kHoechstens));
    if (e.nicht_gesichert.size() > kHoechstens)
        namen << QStringLiteral("… und %1 weitere").arg(e.nicht_gesichert.size() - kHoechstens);
    QString text = QStringLiteral("Die Datensicherung ist unvollständig.");
    if (!ursache.isEmpty()) text += u' ' + ursache;
    return text + QStringLiteral(" Nicht gesichert:\n") + namen.join(u'\n');
}

Wiederherstellungsergebnis daten_wiederherstellen(const QString& sicherungsordner, const SicherungsRueckmeldung& r) {
    Wiederherstellungsergebnis e;
    const QString unveraendert = QStringLiteral("Es wurden keine Daten verändert.");
    // The backup's files are named by their path within the backup folder.
    std::optional<Anzeigeordner> anzeige;
    if (!sicherungsordner.isEmpty()) anzeige.emplace(sicherungsordner);
    // An earlier backup that a backup cut off had stepped aside is back in its place.
    geschwister_aufraeumen(sicherungsordner);
    try {
        if (!sicherungsordner.isEmpty() && QFileInfo::exists(sicherung_laeuft_pfad(sicherungsordner))) {
            e.meldungen << kSicherungUnvollstaendig << unveraendert;
            return e;
        }
        if (sicherungsordner.isEmpty() || !hatSicherung(sicherungsordner)) {
            e.meldungen << QStringLiteral("Keine Daten - Verzeichnis nicht vorhanden.");
            return e;
        }
    } catch (const PathError&) {
        e.meldungen << QStringLiteral("Keine Daten - Verzeichnis nicht vorhanden.");
        return e;
    }
    Lauf l(Richtung::Laden, sicherungsordner, r);
    try {
        const QString liste = nicht_gesichert_pfad(sicherungsordner);
        if (dateiExistiert(liste)) {
            RecordReader rr = readRecords(liste, sicherungsordner);
            const int n = anzahl_lesen(rr, 1);
            QStringList namen_;
            for (int i = 0; i < n; ++i) namen_ << rr.nextText();
            l.nicht_gesichert_setzen(namen_);
        }
    } catch (const PwkFehler& f) {
        e.meldungen << f.meldung() << unveraendert;
        return e;
    }
    try {
        alle_gruppen(l);
    } catch (const Abbruch& a) {
        e.meldungen << a.meldung << unveraendert;
        return e;
    }

    // The swap: every file is written under its temporary name and synced, the journal names
    // them all, and only then are they renamed, level by level. The old contents are kept
    // until every file has its new content.
    std::vector<const Lauf::Gestaged*> reihe;
    for (const Lauf::Gestaged& g : l.stage()) reihe.push_back(&g);
    std::stable_sort(reihe.begin(), reihe.end(), [](const auto* a, const auto* b) { return a->stufe < b->stufe; });
    std::vector<std::pair<QString, std::optional<QByteArray>>> vorher;
    Sammelspeicherung s;
    s.alsBestand();
    QSet<QString> ordner;
    for (const Lauf::Gestaged* g : reihe) {
        const QString& p = g->pfad;
        QByteArray alt;
        const bool da = dateiLesen(p, alt);
        // A file that holds its restored content already is neither written nor put back.
        if (da && alt == g->inhalt) continue;
        vorher.emplace_back(p, da ? std::optional<QByteArray>(std::move(alt)) : std::nullopt);
        // A working folder that lacks a folder of the tree gets it.
        const QString o = p.left(p.lastIndexOf(u'/'));
        if (!ordner.contains(o)) {
            ordner_anlegen(o);
            ordner.insert(o);
        }
        s.hinzufuegen(p, g->inhalt);
    }
    try {
        s.speichern(journal_schreiben);
        journal_entfernen();
    } catch (const FileError& f) {
        for (const auto& [p, alt] : vorher) {
            try {
                if (alt)
                    writeBytes(p, *alt);
                else
                    QFile::remove(p);
            } catch (const FileError&) {
            }
        }
        journal_entfernen();
        e.meldungen << f.meldung() << unveraendert;
        return e;
    }
    e.erfolgreich = true;
    e.behalten = l.behalten();
    return e;
}

QString wiederherstellungsjournal_pfad() { return QDir(arbeitsordner()).filePath(QLatin1String(kJournal)); }

WiederherstellungsFortsetzung unterbrochene_wiederherstellung_fortsetzen() {
    WiederherstellungsFortsetzung f;
    const QString journal = wiederherstellungsjournal_pfad();
    if (!QFileInfo::exists(journal)) return f;
    std::vector<Bereitgelegt> dateien;
    try {
        dateien = journal_lesen();
    } catch (const PwkFehler& fehler) {
        f.ausgang = WiederherstellungsFortsetzung::Gescheitert;
        f.meldung = kFortsetzungGescheitert.arg(fehler.meldung());
        return f;
    }
    // The renames went in the journal's order: the files renamed already lead the list, the
    // others are all there under their temporary names, unless someone removed some.
    const auto da = [](const Bereitgelegt& b) {
        struct stat st {};
        return ::lstat(QFile::encodeName(b.temporaer).constData(), &st) == 0 && S_ISREG(st.st_mode) &&
               st.st_size == b.groesse;
    };
    std::size_t erste = 0;
    while (erste < dateien.size() && !da(dateien[erste])) ++erste;
    const std::vector<Bereitgelegt> offen(dateien.begin() + static_cast<std::ptrdiff_t>(erste), dateien.end());
    const bool vollstaendig = std::all_of(offen.begin(), offen.end(), da);
    try {
        if (vollstaendig) {
            bereitgelegte_umbenennen(offen);
            f.ausgang = WiederherstellungsFortsetzung::Abgeschlossen;
        } else {
            for (const Bereitgelegt& b : offen) QFile::remove(b.temporaer);
            f.ausgang = erste == 0 ? WiederherstellungsFortsetzung::Zurueckgenommen
                                   : WiederherstellungsFortsetzung::Unvollstaendig;
        }
    } catch (const PwkFehler& fehler) {
        f.ausgang = WiederherstellungsFortsetzung::Gescheitert;
        f.meldung = kFortsetzungGescheitert.arg(fehler.meldung());
        return f;
    }
    journal_entfernen();
    f.meldung = f.ausgang == WiederherstellungsFortsetzung::Abgeschlossen ? kFortsetzungAbgeschlossen
                : f.ausgang == WiederherstellungsFortsetzung::Zurueckgenommen ? kFortsetzungZurueckgenommen
                                                                               : kFortsetzungUnvollstaendig;
    return f;
}

QStringList wiederherstellungsjournal_dateien() {
    QStringList l;
    try {
        for (const Bereitgelegt& b : journal_lesen()) l << b.temporaer;
    } catch (const PwkFehler&) {
    }
    return l;
}

RecordWriter alte_trainingsdatei_umwandeln(RecordReader& alt) {
    Satzkopie s(alt);
    const int n = s.anzahl(105);
    for (int i = 0; i < n; ++i) {
        s.zeile(2, 1);
        s.zeile(3);
        s.zeilen(25, 4);
    }
    const Zeilen z = s.ergebnis();
    static const QHash<QString, int> anwesenheit{{QStringLiteral("teilgenommen"), 1}, {QStringLiteral("zu spät"), 1},
                                                 {QStringLiteral("krank"), 2},        {QStringLiteral("verletzt"), 3},
                                                 {QStringLiteral("verhindert"), 4}};
    static const QHash<QString, int> leistung{{QStringLiteral("sehr gut"), 1},
                                              {QStringLiteral("gut"), 2},
                                              {QStringLiteral("unauffällig"), 3},
                                              {QStringLiteral("schlecht"), 4},
                                              {QStringLiteral("sehr schlecht"), 5}};
    const auto code = [](const QHash<QString, int>& tabelle, const Item& it) {
        if (!it.isText()) return it;
        const auto f = tabelle.find(it.toText());
        return f == tabelle.end() ? it : Item::number(*f);
    };
    RecordWriter w;
    w.line(z[0]);
    std::size_t k = 1;
    for (int i = 0; i < n; ++i) {
        w.line(z[k++]);
        const auto& spiel_ = z[k++];
        const bool finale = spiel_[2].isText() && spiel_[2].toText() == u"J";
        w.line({spiel_[0], spiel_[1], Item::number(finale ? 1 : 0)});
        for (int j = 0; j < 25; ++j) {
            const auto& p = z[k++];
            const bool leer = p[0].isEmpty() || (p[0].isText() && p[0].toText().isEmpty());
            if (leer) {
                w.line({p[0], Item::number(1), Item::number(3), Item::number(0)});
            } else {
                w.line({p[0], code(anwesenheit, p[1]), code(leistung, p[2]), p[3].isEmpty() ? Item::number(0) : p[3]});
            }
        }
        for (int j = 25; j < 50; ++j) w.line({Item(), Item(), Item(), Item()});
    }
    return w;
}

RecordWriter spieldatei_kopieren(RecordReader& r) {
    Satzkopie s(r);
    spiel.kopie(s);
    return schreiber(s.ergebnis());
}

RecordWriter trainingsdatei_kopieren(RecordReader& r) {
    Satzkopie s(r);
    beteiligung<25>.kopie(s);
    return schreiber(s.ergebnis());
}

}  // namespace pwk
