#include "core/dateien/liga_dateien.h"
#include "core/dateien/gemeinsame_dateien.h"

#include "core/dateien/paths.h"
#include "core/dateien/record_cache.h"
#include "core/dateien/spieltag_wort.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace pwk {

namespace {

// The goals of an item that stands for a result: a number, or a text that holds one. An
// empty item, a text of blanks only and a text that holds no number (a damaged file) do not.
std::optional<int> torzahl(const Item& tor) {
    if (tor.isEmpty()) return std::nullopt;
    if (tor.isText() && QStringView(tor.toText()).trimmed().isEmpty()) return std::nullopt;
    try {
        return tor.toInt();
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

// The longest name a file system keeps in one folder, in bytes.
constexpr int kMaxDateinamenBytes = 255;

// Names of the program's own files and folders in \liga, compared without regard to case.
const QStringList& reservierteNamen() {
    static const QStringList namen = {
        // files
        QStringLiteral("ligen"), QStringLiteral("menu"), QStringLiteral("menu_sta"), QStringLiteral("aufsteiger"),
        QStringLiteral("INTV"), QStringLiteral("trainingsdatei"), QStringLiteral("temp_monat"),
        QStringLiteral("temp_trainn"), QStringLiteral("Spielerkader_alle"), QStringLiteral("tempspielf"),
        // the placeholder league, which stands for "no league chosen"
        QStringLiteral("default"),
        // folders
        QStringLiteral("Spieltage"), QStringLiteral("Spiele"), QStringLiteral("Statistik"),
        QStringLiteral("Trainingsbeteiligung"), QStringLiteral("Trainingseinheiten"),
        QStringLiteral("Trainingsplanung"), QStringLiteral("Tendenz"), QStringLiteral("Uebungen"),
        QStringLiteral("Taktiken"), QStringLiteral("Sondertermine"), QStringLiteral("Spielerkader"),
        QStringLiteral("Internetaktualisierungen")};
    return namen;
}

// Families of program files: the current-selection files and the shirt numbers of a squad.
const QStringList& reservierteAnfaenge() {
    static const QStringList anfaenge = {QStringLiteral("WPK_"), QStringLiteral("rueckennummern_")};
    return anfaenge;
}

bool istReserviert(const QString& name) {
    for (const QString& n : reservierteNamen()) {
        if (name.compare(n, Qt::CaseInsensitive) == 0) return true;
    }
    for (const QString& a : reservierteAnfaenge()) {
        if (name.startsWith(a, Qt::CaseInsensitive)) return true;
    }
    return false;
}

// True when the file reads as a league file that carries its own file name (a league
// left behind when it was taken off the league list).
bool istLigadatei(const QString& realPath, const QString& dateiname) {
    try {
        RecordReader r = readRecords(realPath);
        const Liga kopf = ligakopf_lesen(r);
        for (int t = 0; t < kopf.anzahlTeams(); ++t) r.next();
        return kopf.name.compare(name_aus_dateiname(dateiname), Qt::CaseInsensitive) == 0;
    } catch (const PwkFehler&) {
        return false;
    }
}

QStringList gelisteteLigen() {
    try {
        return ligen_lesen();
    } catch (const PwkFehler&) {
        // An unreadable list is reported by the save when it reads the list itself.
        return {};
    }
}

}  // namespace

// --- Fixtures -------------------------------------------------------------------------

std::optional<std::pair<int, int>> Paarung::ergebnis() const {
    const std::optional<int> h = torzahl(tore_heim);
    if (!h) return std::nullopt;
    const std::optional<int> g = torzahl(tore_gast);
    if (!g) return std::nullopt;
    return std::pair{*h, *g};
}

bool Paarung::hatErgebnis() const { return ergebnis().has_value(); }

int Paarung::toreHeim() const {
    const auto e = ergebnis();
    return e ? e->first : 0;
}

int Paarung::toreGast() const {
    const auto e = ergebnis();
    return e ? e->second : 0;
}

int spieltage_anzahl(int teams) {
    if (teams < 1) return 0;
    return teams % 2 == 0 ? 2 * (teams - 1) : 2 * teams;
}

int Liga::anzahlTeams() const {
    try {
        return std::max(0, teamanzahl.toInt());
    } catch (const std::invalid_argument&) {
        return 0;
    }
}

// --- Paths ----------------------------------------------------------------------------

QString ligen_pfad() { return pfad(dateien::ligen); }

QString liga_pfad(const QString& liga) { return pfad(QStringLiteral("\\liga\\"), liga); }

QString spieltag_pfad(const QString& liga, int tag) { return spieltag_pfad_in(spieltage_ordner(), liga, tag); }

QString spieltage_ordner() { return pfad(QStringLiteral("\\liga\\Spieltage")); }

namespace {

// The parts of a day's file name below the match-day folder: "Spieltag", then the day's word
// and the league. PathError for a day that does not exist.
QStringList spieltag_namen(const QString& liga, int tag) {
    const QString wort = spieltag_wort(tag);
    if (wort.isEmpty()) throw PathError(QStringLiteral("Einen %1. Spieltag gibt es nicht.").arg(tag));
    return {wort, liga};
}

}  // namespace

QString spieltag_pfad_in(const QString& ordner, const QString& liga, int tag) {
    return pfad_unter(ordner, QStringLiteral("Spieltag"), spieltag_namen(liga, tag));
}

// --- League list ----------------------------------------------------------------------

QStringList ligen_lesen() {
    RecordReader r = readRecords(ligen_pfad());
    const int anzahl = anzahl_lesen(r);
    QStringList namen;
    namen.reserve(anzahl);
    for (int i = 0; i < anzahl; ++i) namen.append(r.next().toText());
    return namen;
}

RecordWriter ligen_inhalt(const QStringList& namen) {
    RecordWriter w;
    w.number(static_cast<double>(namen.size()));
    for (const QString& n : namen) w.text(n);
    return w;
}

void ligen_schreiben(const QStringList& namen) { writeRecords(ligen_pfad(), ligen_inhalt(namen)); }

// --- League file ----------------------------------------------------------------------

Liga liga_lesen(const QString& liga) {
    RecordReader r = readRecords(liga_pfad(liga));
    Liga l = ligakopf_lesen(r);
    const int teams = l.anzahlTeams();
    for (int t = 0; t < teams; ++t) l.teams.append(r.next().toText());
    return l;
}

RecordWriter liga_inhalt(const Liga& liga) {
    RecordWriter w;
    w.line({Item::text(liga.name), liga.saison, liga.teamanzahl});
    for (const QString& t : liga.teams) w.text(t);
    return w;
}

void liga_schreiben(const Liga& liga) { writeRecords(liga_pfad(liga.name), liga_inhalt(liga)); }

// --- Match days -----------------------------------------------------------------------

Spieltag spieltag_lesen(const QString& liga, int tag) { return spieltag_lesen_in(spieltage_ordner(), liga, tag); }

std::shared_ptr<const Spieltag> spieltag_geteilt_in(const QString& ordner, const QString& liga, int tag) {
    // Every table, statistic and window reads the same match days again and again: the
    // parsed content is kept while the file stays unchanged. A day's file nearly always
    // stands under its name as spelled; only when it does not is the folder searched for it
    // without regard to case.
    const QStringList namen = spieltag_namen(liga, tag);
    QString datei = pfad_wie_geschrieben(ordner, QStringLiteral("Spieltag"), namen);
    auto inhalt = dateiinhalt(datei);
    if (!inhalt) {
        datei = pfad_unter(ordner, QStringLiteral("Spieltag"), namen);
        inhalt = dateiinhalt(datei);
    }
    if (!inhalt) throw FileError::nichtLesbar(datei);
    static GeparsteDateien<Spieltag> behalten;
    return behalten.holen(datei, inhalt, [&] {
        Dateileser r(inhalt, datei);
        auto s = std::make_shared<Spieltag>();
        for (Paarung& p : *s) p = paarung_lesen(r);
        return s;
    });
}

Spieltag spieltag_lesen_in(const QString& ordner, const QString& liga, int tag) {
    return *spieltag_geteilt_in(ordner, liga, tag);
}

RecordWriter spieltag_inhalt(const Spieltag& paarungen) {
    RecordWriter w;
    for (const Paarung& p : paarungen) {
        w.line({p.datum, Item::text(p.heim), Item::text(p.gast), p.tore_heim, p.tore_gast});
    }
    return w;
}

void spieltag_schreiben(const QString& liga, int tag, const Spieltag& paarungen) {
    writeRecords(spieltag_pfad(liga, tag), spieltag_inhalt(paarungen));
}

// --- League names ---------------------------------------------------------------------

QString liganame_pruefen(const QString& name) {
    if (name.contains(u' ')) return kMeldungLiganameZeichen;
    if (name.isEmpty()) return QStringLiteral("Bitte geben Sie einen Namen für die Liga ein.");
    if (!nameFuerDatei(name) || name.contains(u'"')) {
        return QStringLiteral(
            "Dieser Liganame ist nicht möglich: Er darf keinen umgekehrten Schrägstrich, kein „∕“, keine "
            "Anführungszeichen und keine Steuerzeichen enthalten und nicht „.“ oder „..“ lauten.");
    }

    // The longest file name the league gets is that of one of its match-day files.
    int laengster = QStringLiteral("Freundschaftsspiele_").toUtf8().size();
    for (int tag = 1; tag <= kMaxSpieltage; ++tag) {
        const QString datei = QStringLiteral("Spieltag") + spieltag_wort(tag);
        laengster = std::max(laengster, static_cast<int>(datei.toUtf8().size()));
    }
    if (laengster + dateiname(name).toUtf8().size() > kMaxDateinamenBytes) {
        return QStringLiteral("Dieser Liganame ist zu lang. Bitte wählen Sie einen kürzeren Namen.");
    }

    const QString belegt =
        QStringLiteral("Dieser Liganame ist nicht möglich: Eine Datei des Programms trägt bereits diesen Namen.");
    if (istReserviert(name)) return belegt;

    const QStringList ligen = gelisteteLigen();
    auto gelistet = [&ligen](const QString& n) {
        return std::any_of(ligen.begin(), ligen.end(),
                           [&n](const QString& l) { return l.compare(n, Qt::CaseInsensitive) == 0; });
    };

    // Any other file or folder of \liga of that name, unless it is a listed league (the
    // save's duplicate test answers that) or a league file left behind.
    const QString ordner = pfad(QStringLiteral("\\liga"));
    if (ordnerExistiert(ordner) && !gelistet(name)) {
        const QDir dir(ordner);
        const QStringList eintraege =
            dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
        for (const QString& e : eintraege) {
            if (e.compare(dateiname(name), Qt::CaseInsensitive) != 0 || istTemporaereDatei(e)) continue;
            const QString real = dir.filePath(e);
            if (QFileInfo(real).isDir() || !istLigadatei(real, e)) return belegt;
        }
    }

    // The match-day file names of the listed leagues, which this league's must not meet.
    QHash<QString, QString> ligaDerDatei;
    for (const QString& l : ligen) {
        if (l.compare(name, Qt::CaseInsensitive) == 0) continue;
        for (int tag = 1; tag <= kMaxSpieltage; ++tag) ligaDerDatei.insert((spieltag_wort(tag) + l).toLower(), l);
    }
    for (int tag = 1; tag <= kMaxSpieltage; ++tag) {
        const auto it = ligaDerDatei.constFind((spieltag_wort(tag) + name).toLower());
        if (it != ligaDerDatei.constEnd()) {
            return QStringLiteral(
                       "Dieser Liganame ist nicht möglich: Die Dateien seiner Spieltage trügen dieselben Namen "
                       "wie die der Liga „%1“.")
                .arg(*it);
        }
    }
    return {};
}

}  // namespace pwk
