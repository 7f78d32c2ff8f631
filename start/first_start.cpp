#include "start/first_start.h"

#include "core/dateien/date.h"
#include "core/dateien/einstellungen.h"
#include "core/dateien/paths.h"
#include "core/dateien/record.h"
#include "core/dateien/spieltag_wort.h"
#include "core/spiel/spielereignisse.h"
#include "core/training/pakete.h"
#include "platform/fortschritt.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

namespace pwk {

namespace {

const QString kStandard = QStringLiteral("default");
const QString kNichtVorbereitet = QStringLiteral(" Der erste Start kann nicht vorbereitet werden.");

// The folder tree, in the order and case of creation. The first one marks a prepared folder.
const char* const kOrdner[] = {
    "\\Bilder",
    "\\Bilder_Uebungen",
    "\\website_uebungen",
    "\\website_auftritt",
    "\\Liga",
    "\\Liga\\Spieltage",
    "\\Liga\\Spiele",
    "\\Liga\\Statistik",
    "\\Liga\\Trainingsbeteiligung",
    "\\Liga\\Trainingseinheiten",
    "\\Liga\\Trainingsplanung",
    "\\Liga\\Tendenz",
    "\\Liga\\Uebungen",
    "\\Liga\\Taktiken",
    "\\Liga\\Sondertermine",
    "\\Liga\\Spielerkader",
    "\\Liga\\Internetaktualisierungen",
    "\\Liga\\Internetaktualisierungen\\spiele",
    "\\Liga\\Internetaktualisierungen\\spielerkader",
    "\\Liga\\Internetaktualisierungen\\spieltage",
    "\\temp",
};

// A package that cannot be imported; the text names it for the user.
struct PaketFehler {
    QString meldung;
};

struct Pakete {
    Taktikenpaket taktiken;
    Uebungenpaket uebungen;
    Einheitenpaket einheiten;
    Planpaket plaene;
};

QString anfuehrung(const QString& s) {
    return QStringLiteral("„") + s + QStringLiteral("“");
}

template <class Paket>
Paket paketLesen(const QString& name, Paket (*leser)(RecordReader&)) {
    const QString p = pfad(QStringLiteral("\\") + name);
    if (!dateiExistiert(p)) {
        throw PaketFehler{QStringLiteral("Das mitgelieferte Paket ") + anfuehrung(name) +
                          QStringLiteral(" fehlt.") + kNichtVorbereitet};
    }
    try {
        RecordReader r = readRecords(p);
        return leser(r);
    } catch (const FileError&) {
        throw PaketFehler{QStringLiteral("Das mitgelieferte Paket ") + anfuehrung(name) +
                          QStringLiteral(" ist beschädigt.") + kNichtVorbereitet};
    }
}

// A member's name becomes a file name in its folder; one that would leave it is refused.
void namePruefen(const QString& paket, const Item& name) {
    const QString n = name.toText();
    if (!nameIstSicher(n)) {
        throw PaketFehler{QStringLiteral("Das mitgelieferte Paket ") + anfuehrung(paket) +
                          QStringLiteral(" enthält den unzulässigen Namen ") + anfuehrung(n) +
                          QStringLiteral(".") + kNichtVorbereitet};
    }
}

// Reads all four packages whole and checks every member name, before anything is created.
Pakete paketeLesen() {
    Pakete p;
    const QString taktiken = QStringLiteral("Taktikenpaket");
    const QString uebungen = QStringLiteral("uebungenpaket");
    const QString einheiten = QStringLiteral("trainingseinheiten_paket.txt");
    const QString plaene = QStringLiteral("trainingsplan_paket.txt");
    p.taktiken = paketLesen(taktiken, taktikenpaketLesen);
    p.uebungen = paketLesen(uebungen, uebungenpaketLesen);
    p.einheiten = paketLesen(einheiten, einheitenpaketLesen);
    p.plaene = paketLesen(plaene, planpaketLesen);
    for (const auto& t : p.taktiken.taktiken) namePruefen(taktiken, t.name);
    for (const auto& u : p.uebungen.uebungen) namePruefen(uebungen, u.name);
    for (const auto& e : p.einheiten.einheiten) namePruefen(einheiten, e.name);
    for (const auto& plan : p.plaene.plaene) namePruefen(plaene, plan.name());
    return p;
}

// The file a preparation writes before anything else and removes after the start flag: while
// it is there, the next start prepares again. It names (relative to the working folder) the
// files the preparation makes, which a preparation cut off may have left half written and
// the next one writes anew: the count, then one name a line.
const QString kVorbereitungLaeuft = QStringLiteral("\\pwk_erster_start_laeuft");

QString laeuftPfad() { return pfad(kVorbereitungLaeuft); }

// The files an earlier preparation cut off made; none when the list is missing or damaged
// (its files are then kept as they are, as any other file already there).
QSet<QString> fruehereDateien() {
    QSet<QString> d;
    try {
        RecordReader r = readRecords(laeuftPfad());
        const int n = anzahl_lesen(r, 1);
        const QDir arbeit(arbeitsordner());
        for (int i = 0; i < n; ++i) {
            const QString rel = r.nextText();
            if (rel.isEmpty() || QDir::isAbsolutePath(rel) || rel.split(u'/').contains(QStringLiteral(".."))) continue;
            d.insert(arbeit.filePath(rel));
        }
    } catch (const PwkFehler&) {
    }
    return d;
}

void laeuftSchreiben(const QSet<QString>& dateien) {
    const QDir arbeit(arbeitsordner());
    QStringList namen;
    for (const QString& p : dateien) namen << arbeit.relativeFilePath(p);
    namen.sort();
    RecordWriter w;
    w.number(namen.size());
    for (const QString& n : namen) w.text(n);
    writeRecords(laeuftPfad(), w);
}

// Creates folders and collects files, keeping every folder and file that was there before
// this run, apart from those an earlier run cut off made. A file this run collected may be
// collected again (an index first empty, then from its package; a name listed twice in a
// package): the last content counts. schreiben() writes them all.
class Anlage {
public:
    explicit Anlage(QSet<QString> eigene) : eigene_(std::move(eigene)) {}

    void ordner(const char* literal) {
        const QString p = pfad(QString::fromLatin1(literal));
        if (ordnerExistiert(p)) return;
        // Never inside a folder of the tree that leads out of the working folder.
        schreibordner_pruefen(p);
        if (!QDir().mkdir(p)) {
            throw FileError(p, QStringLiteral("Der Ordner ") + anfuehrung(QDir::toNativeSeparators(p)) +
                                   QStringLiteral(" konnte nicht angelegt werden."));
        }
        if (qstrcmp(literal, kOrdner[0]) == 0) marker_ = p;
    }

    void datei(const QString& literal, const QStringList& namen, const RecordWriter& inhalt) {
        const QString p = pfad(literal, namen);
        const auto schon = stelle_.constFind(p);
        if (schon != stelle_.cend()) {
            dateien_[*schon].second = inhalt.bytes();
            return;
        }
        if (!eigene_.contains(p) && dateiExistiert(p)) return;
        eigene_.insert(p);
        stelle_.insert(p, dateien_.size());
        dateien_.emplace_back(p, inhalt.bytes());
    }
    void datei(const QString& literal, const RecordWriter& inhalt) { datei(literal, {}, inhalt); }

    // Names the files in the list of a running preparation, then writes them all in place
    // and syncs them once: a new folder holds nothing to protect, and a preparation cut off
    // is made again over them.
    // The progress dialog is brought up to date every half percent of the files and at the
    // last one: an update (its text laid out and drawn anew, the waiting events run) costs
    // more than writing a file, and thousands of them made the start several times longer.
    void schreiben() const {
        laeuftSchreiben(eigene_);
        const std::size_t alle = dateien_.size();
        const std::size_t je = std::max<std::size_t>(1, alle / 200);
        neueDateienSchreiben(dateien_, [this, alle, je](std::size_t n) {
            if (fortschritt_ && (n % je == 0 || n == alle)) fortschritt_->schritt(static_cast<int>(n));
        });
    }

    // After a failure: removes the marker folder when this run created it, so that the
    // next start prepares again. Nothing is ever written into it here, so it is empty.
    void markerZuruecknehmen() const {
        if (!marker_.isEmpty()) QDir().rmdir(marker_);
    }

    // Shows each file written as a step of the preparation.
    void fortschrittZeigen(Fortschritt* f) { fortschritt_ = f; }

private:
    QString marker_;
    QSet<QString> eigene_;  // files of this run and of an earlier one cut off
    std::vector<std::pair<QString, QByteArray>> dateien_;
    QHash<QString, std::size_t> stelle_;
    Fortschritt* fortschritt_ = nullptr;
};

// The files the preparation writes, about: one a package entry, and the fixed files.
int dateienGeschaetzt(const Pakete& p) {
    constexpr int kFesteDateien = 45;
    return kFesteDateien + static_cast<int>(p.taktiken.taktiken.size() + p.uebungen.uebungen.size() +
                                            p.einheiten.einheiten.size() + p.plaene.plaene.size());
}

RecordWriter einText(const QString& s) {
    RecordWriter w;
    w.text(s);
    return w;
}

RecordWriter eineZahl(double v) {
    RecordWriter w;
    w.number(v);
    return w;
}

RecordWriter zeilen(int anzahl, std::initializer_list<Item> zeile) {
    RecordWriter w;
    for (int i = 0; i < anzahl; ++i) w.line(zeile);
    return w;
}

RecordWriter listeMitStandard() {
    RecordWriter w;
    w.number(1);
    w.text(kStandard);
    return w;
}

void standardDateienSchreiben(Anlage& a) {
    const QStringList standard{kStandard};
    const RecordWriter null = eineZahl(0);

    a.datei(QStringLiteral("\\liga\\WPK_aktuelle_liga"), einText(kStandard));
    a.datei(QStringLiteral("\\liga\\WPK_aktuelle_mannschaft"), einText(kStandard));
    a.datei(QStringLiteral("\\liga\\WPK_aktuelle_spielerkadereinheit"), einText(kStandard));
    a.datei(QStringLiteral("\\liga\\spielerkader\\spielerkader_details_"), standard, null);
    a.datei(QStringLiteral("\\liga\\spielerkader\\spielerkader_info_"), standard, null);
    a.datei(QStringLiteral("\\passnummern_"), standard, zeilen(25, {Item::number(0)}));
    a.datei(QStringLiteral("\\liga\\ligen"), null);
    a.datei(QStringLiteral("\\liga\\"), standard,
            zeilen(1, {Item::text(kStandard), Item::text(QStringLiteral("1998/1999")), Item::number(0)}));
    a.datei(QStringLiteral("/liga/spiele/Freundschaftsspiele_"), standard, null);
    a.datei(QStringLiteral("/liga/spiele/Pokalspiele_"), standard, null);
    a.datei(QStringLiteral("\\liga\\Spielerkader_alle"), listeMitStandard());
    a.datei(QStringLiteral("\\liga\\spielerkader\\"), standard, null);
    a.datei(QStringLiteral("\\WPK_sondertermine"), null);
    a.datei(QStringLiteral("\\liga\\spiele\\allespiele_"), standard, null);
    RecordWriter monat;
    monat.date(heute().firstOfMonth());
    a.datei(QStringLiteral("\\liga\\temp_monat"), monat);
    a.datei(QStringLiteral("\\liga\\trainingsdatei"), einText(kStandard));
    a.datei(QStringLiteral("\\liga\\trainingsbeteiligung\\TDPWK_"), standard, null);
    a.datei(QStringLiteral("\\liga\\uebungen\\alle_uebungen"), null);
    a.datei(QStringLiteral("\\liga\\trainingseinheiten\\alle_tes"), null);
    a.datei(QStringLiteral("\\liga\\trainingsbeteiligung\\trainingstage"), null);
    a.datei(QStringLiteral("\\wichtige_telefonnumern"), null);
    a.datei(QStringLiteral("\\liga\\tempspielf"), einText(QStringLiteral("halb")));
    a.datei(QStringLiteral("\\Help1"), eineZahl(1));
    a.datei(QStringLiteral("\\temp\\ehemalige"), null);
    a.datei(QStringLiteral("\\temp\\spieleingeben"), null);
    a.datei(QStringLiteral("\\liga\\trainingsplanung\\training_plan.txt"), null);
    a.datei(QStringLiteral("\\liga\\trainingsplanung\\trainingsplanung_verplant.txt"), null);
    a.datei(QStringLiteral("\\liga\\trainingsbeteiligung\\Tdateien"), listeMitStandard());
    a.datei(QStringLiteral("\\liga\\trainingsbeteiligung\\trainingsbeteiligung_"), standard, null);
    a.datei(QStringLiteral("\\liga\\menu"), einText(QStringLiteral("Kalender")));
    a.datei(QStringLiteral("\\liga\\INTV"), einText(einstellungen().datenaustauschAdresse()));
    a.datei(QStringLiteral("\\temp\\takt"), zeilen(11, {Item::number(0), Item::number(0)}));
    a.datei(QStringLiteral("\\temp\\totreffer"), totreffer_leer());
    a.datei(QStringLiteral("\\temp\\torablauf"), torablauf_leer());
    a.datei(QStringLiteral("\\liga\\sondertermine\\nachricht_termine"), null);
}

void taktikenSchreiben(Anlage& a, const Taktikenpaket& p) {
    for (const PaketTaktik& t : p.taktiken) {
        a.datei(QStringLiteral("\\liga\\taktiken\\TK_"), {t.name.toText()}, taktikDatei(t));
    }
    a.datei(QStringLiteral("\\liga\\taktiken\\taktiken_alle"), taktikenListe(p));
}

// The first five match days of the league "default", each ten fixtures A - B 2:1 dated
// 1000 days before today, so that the loaders find a league with data on the first start.
void spieltageSchreiben(Anlage& a) {
    const Item datum = Item::date(heute().addDays(-1000));
    const RecordWriter inhalt =
        zeilen(10, {datum, Item::text(QStringLiteral("A")), Item::text(QStringLiteral("B")),
                    Item::number(2), Item::number(1)});
    for (int tag = 1; tag <= 5; ++tag) {
        a.datei(QStringLiteral("\\liga\\Spieltage\\Spieltag"), {spieltag_wort(tag), kStandard}, inhalt);
    }
}

void einheitenSchreiben(Anlage& a, const Einheitenpaket& p) {
    a.datei(QStringLiteral("\\liga\\trainingseinheiten\\alle_tes"), einheitenListe(p));
    for (const PaketEinheit& e : p.einheiten) {
        a.datei(QStringLiteral("\\liga\\trainingseinheiten\\"), {e.name.toText()}, einheitDatei(e.einheit));
    }
}

void plaeneSchreiben(Anlage& a, const Planpaket& p) {
    a.datei(QStringLiteral("\\liga\\trainingsplanung\\training_plan.txt"), planListe(p));
    for (const PaketPlan& plan : p.plaene) {
        a.datei(QStringLiteral("\\liga\\trainingsplanung\\Trainingsplan_"),
                {plan.name().toText(), QStringLiteral(".txt")}, planDatei(plan));
    }
}

// The pitch zones of the positions: x from the left, y from the top of the drawing. The
// bounds 0 and 1 are whole numbers; the striker's zone begins at 0.01.
void zonenSchreiben(Anlage& a) {
    struct Zone {
        const char* code;
        double x1, y1, x2, y2;
    };
    static const Zone zonen[] = {
        {"TW", 0, 0.8, 1, 1},      {"LV", 0, 0.6, 0.3, 0.8},   {"IV", 0.3, 0.6, 0.7, 0.8},
        {"RV", 0.7, 0.6, 1, 0.8},  {"LM", 0, 0.3, 0.3, 0.6},   {"RM", 0.7, 0.3, 1, 0.6},
        {"OM", 0.3, 0.3, 0.7, 0.45}, {"DM", 0.3, 0.45, 0.7, 0.6}, {"ST", 0, 0.01, 1, 0.3},
    };
    RecordWriter w;
    w.number(static_cast<double>(std::size(zonen)));
    for (const Zone& z : zonen) {
        w.line({Item::text(QString::fromLatin1(z.code)), Item::number(z.x1), Item::number(z.y1),
                Item::number(z.x2), Item::number(z.y2)});
    }
    a.datei(QStringLiteral("\\liga\\taktiken\\taktiken_pos.txt"), w);
}

void uebungenSchreiben(Anlage& a, const Uebungenpaket& p) {
    for (const PaketUebung& u : p.uebungen) {
        a.datei(QStringLiteral("\\liga\\uebungen\\"), {u.name.toText()}, uebungDatei(u.uebung, KategorienZeilen::Eine));
    }
    a.datei(QStringLiteral("\\liga\\uebungen\\alle_uebungen"), uebungenListe(p));
}

void vorbereiten(Anlage& a, const Pakete& p) {
    for (const char* o : kOrdner) a.ordner(o);
    standardDateienSchreiben(a);
    taktikenSchreiben(a, p.taktiken);
    spieltageSchreiben(a);
    einheitenSchreiben(a, p.einheiten);
    plaeneSchreiben(a, p.plaene);
    zonenSchreiben(a);
    uebungenSchreiben(a, p.uebungen);

    a.datei(QStringLiteral("\\liga\\aufsteiger"), zeilen(1, {Item::number(2), Item::number(2)}));
    a.datei(QStringLiteral("\\temp\\bundesland.txt"), einText(QStringLiteral("Zezaru")));
    a.datei(QStringLiteral("\\temp\\temp_kalendertag"), eineZahl(1));
    a.datei(QStringLiteral("\\liga\\trainingsplanung\\trainingstage.txt"), eineZahl(0));
    a.schreiben();
    // Last: only a complete preparation lets the main window start.
    writeRecords(pfad(QStringLiteral("\\starter")), eineZahl(1));
    QFile::remove(laeuftPfad());
}

QString abbruch(const QString& grund) {
    return grund + QStringLiteral(" Der erste Start konnte nicht abgeschlossen werden.");
}

}  // namespace

bool istErsterStart() {
    return !ordnerExistiert(pfad(QStringLiteral("\\Bilder"))) || dateiExistiert(laeuftPfad());
}

ErsterStartErgebnis erster_start_ausfuehren() {
    Pakete pakete;
    try {
        pakete = paketeLesen();
    } catch (const PaketFehler& f) {
        return {false, f.meldung};
    } catch (const PathError& e) {
        return {false, e.meldung() + kNichtVorbereitet};
    }

    QSet<QString> frueher;
    try {
        frueher = fruehereDateien();
        // Before the first folder: a preparation cut off from here on is made again.
        laeuftSchreiben(frueher);
    } catch (const FileError& e) {
        return {false, abbruch(e.meldung())};
    } catch (const PathError& e) {
        return {false, abbruch(e.meldung())};
    }
    Anlage anlage(std::move(frueher));
    // Once begun, the preparation runs to its end: a half-prepared folder could not start.
    Fortschritt fortschritt(QStringLiteral("Der erste Start wird vorbereitet: Datei"), dateienGeschaetzt(pakete), false);
    anlage.fortschrittZeigen(&fortschritt);
    try {
        vorbereiten(anlage, pakete);
    } catch (const FileError& e) {
        anlage.markerZuruecknehmen();
        return {false, abbruch(e.meldung())};
    } catch (const PathError& e) {
        anlage.markerZuruecknehmen();
        return {false, abbruch(e.meldung())};
    }
    return {};
}

}  // namespace pwk
