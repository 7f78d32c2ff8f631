#include "core/laden/loaders.h"
#include "core/dateien/gemeinsame_dateien.h"

#include "core/dateien/dateiblick.h"
#include "core/dateien/liga_dateien.h"
#include "core/dateien/paths.h"
#include "core/dateien/record_cache.h"
#include "core/dateien/spieltag_wort.h"
#include "core/spiel/spieldatei.h"
#include "core/spiel/spielliste.h"
#include "core/training/beteiligung.h"
#include "core/training/trainingsstatistik.h"
#include "core/training/trainingstage.h"
#include "core/training/verplant.h"

#include <QDir>

#include <algorithm>
#include <array>
#include <climits>
#include <exception>
#include <functional>
#include <optional>
#include <stdexcept>

namespace pwk {

void LadeErgebnis::uebernehmen(const LadeErgebnis& anderes) {
    meldungen.insert(meldungen.end(), anderes.meldungen.begin(), anderes.meldungen.end());
    for (const QString& t : anderes.dateifehler) {
        if (!dateifehler.contains(t)) dateifehler.append(t);
    }
    programm_beenden = programm_beenden || anderes.programm_beenden;
}

namespace {

// Slots 1 to 45 of kader_name are emptied before each squad load (the largest squad the
// squad editor allows).
constexpr int kGeleerteKaderplaetze = 45;
constexpr int kDetailWerte = 30;
constexpr int kDetailDaten = 5;

// What to do when a file is not there.
enum class WennFehlt {
    Melden,  // a file the data folder always holds: report it
    Leer,    // a list that may be absent: it counts as empty, silently
};

enum class Gelesen { Ganz, Fehlt, Beschaedigt, Unbenennbar };

void melden(LadeErgebnis& e, const QString& text) {
    if (!e.dateifehler.contains(text)) e.dateifehler.append(text);
}

QString anzeigename(const QString& realPath) {
    return QDir(arbeitsordner()).relativeFilePath(realPath);
}

QString alsText(const Item& item) { return item.toText(); }

// A count that enters a loop bound or an index: a whole number, also when written as text,
// and not negative. A count above the items left is found when the items run out, so the
// complete entries before that are kept.
int ganzzahl(const Item& item, const Dateileser& r) {
    int n = 0;
    try {
        n = item.toInt();
    } catch (const std::invalid_argument&) {
        throw FileError(r.fileName(), QStringLiteral("Eine Anzahl ist keine Zahl."));
    }
    anzahl_pruefen(r, r.position(), n, 0, INT_MAX);
    return n;
}

std::optional<QString> aufloesen(LadeErgebnis& e, const QString& literal, const QStringList& namen) {
    try {
        return pfad(literal, namen);
    } catch (const PathError& f) {
        melden(e, f.meldung());
        return std::nullopt;
    }
}

// What a load reports of the files it would read, without reading them: a name that cannot
// be a file name, or (WennFehlt::Melden) the file missing, in their order. Their presence is
// recorded, so that a later check sees a file created or removed since.
void fehlende_melden(LadeErgebnis& e, const QString& literal, const std::vector<QStringList>& namen,
                     WennFehlt wennFehlt = WennFehlt::Melden) {
    for (const Dateiblick& d : dateien_ansehen(literal, namen)) {
        if (!d.fehler.isEmpty()) {
            melden(e, d.fehler);
            continue;
        }
        dateistand_merken(d);
        if (d.datei || wennFehlt != WennFehlt::Melden) continue;
        // A folder in the file's place is no missing file: its read would refuse it as such.
        melden(e, ordnerExistiert(d.pfad) ? lesefehlerMeldung(d.pfad, Leseausgang::Ordner).meldung()
                                          : FileError::fehlt(d.pfad).meldung());
    }
}

// Opens the file and runs `lesenFn` on it. A fault inside (too few items, a wrong kind)
// stops this file only; what was stored before the fault stays.
template <class Lesen>
Gelesen real_lesen(LadeErgebnis& e, const QString& real, WennFehlt wennFehlt, Lesen lesenFn);

// The same for a file that dateien_ansehen() resolved: a refused name is reported as lesen()
// reports it.
template <class Lesen>
Gelesen gesehen_lesen(LadeErgebnis& e, const Dateiblick& d, WennFehlt wennFehlt, Lesen lesenFn) {
    if (!d.fehler.isEmpty()) {
        melden(e, d.fehler);
        return Gelesen::Unbenennbar;
    }
    return real_lesen(e, d.pfad, wennFehlt, lesenFn);
}

template <class Lesen>
Gelesen lesen(LadeErgebnis& e, const QString& literal, const QStringList& namen, WennFehlt wennFehlt,
              Lesen lesenFn) {
    const std::optional<QString> real = aufloesen(e, literal, namen);
    if (!real) return Gelesen::Unbenennbar;
    return real_lesen(e, *real, wennFehlt, lesenFn);
}

// The same for a path already resolved.
template <class Lesen>
Gelesen real_lesen(LadeErgebnis& e, const QString& real, WennFehlt wennFehlt, Lesen lesenFn) {
    std::shared_ptr<const Dateiinhalt> inhalt = dateiinhalt(real);
    if (!inhalt) {
        if (wennFehlt == WennFehlt::Melden) {
            melden(e, FileError::fehlt(real).meldung());
        }
        return Gelesen::Fehlt;
    }
    // A folder, a pipe or a file in a foreign encoding in its place is refused by the reader
    // itself, before a first item: reported with its own reason, nothing read.
    std::optional<Dateileser> r;
    try {
        r.emplace(std::move(inhalt), real);
    } catch (const FileError& f) {
        melden(e, f.meldung());
        return Gelesen::Beschaedigt;
    }
    try {
        lesenFn(*r);
        return Gelesen::Ganz;
    } catch (const FileError&) {
        melden(e, QStringLiteral("Die Datei „%1“ ist beschädigt oder nicht lesbar; sie wurde nur "
                                 "bis zur fehlerhaften Stelle gelesen.")
                      .arg(anzeigename(real)));
        return Gelesen::Beschaedigt;
    }
}

// A list file: its count, then `eintrag(r, n)` for n = 1 to the count. Each entry reads
// all its items before it stores them, so a fault never leaves half an entry. `anzahl`
// becomes the number of complete entries (0 when the file is missing).
template <class Eintrag>
Gelesen liste_lesen(LadeErgebnis& e, const QString& literal, const QStringList& namen,
                    WennFehlt wennFehlt, int& anzahl, Eintrag eintrag) {
    int fertig = 0;
    const Gelesen g = lesen(e, literal, namen, wennFehlt, [&](Dateileser& r) {
        const int n = ganzzahl(r.next(), r);
        for (int i = 1; i <= n; ++i) {
            eintrag(r, i);
            fertig = i;
        }
    });
    anzahl = fertig;
    return g;
}

// One entry of a list file into slot n of each list, in order: all its items are read
// before any is stored, so a fault never leaves half an entry.
template <class... Listen>
void eintrag_lesen(Dateileser& r, int n, Listen&... listen) {
    std::array<Item, sizeof...(Listen)> z;
    for (Item& x : z) x = r.next();
    std::size_t k = 0;
    ((listen.slot(n) = std::move(z[k++])), ...);
}

// One item of a file into `ziel` (the selection files, the federal state).
void wert_lesen(LadeErgebnis& e, const QString& literal, Item& ziel) {
    lesen(e, literal, {}, WennFehlt::Melden, [&](Dateileser& r) { ziel = r.next(); });
}

// Runs the loader body; a data fault that no step handled itself (a file, a path, an item
// not of the kind asked) becomes a report instead of an exception. Anything else (out of
// memory, a mistake of the program) is no fault of the data and reaches the caller.
template <class Koerper>
LadeErgebnis abgesichert(Koerper koerper) {
    const DatenbestandLaden laden;  // the loaders' own writes are no outside changes
    LadeErgebnis e;
    const auto berichten = [&e](const std::exception& f) {
        melden(e, QStringLiteral("Beim Laden der Daten ist ein Fehler aufgetreten: %1")
                      .arg(QString::fromUtf8(f.what())));
    };
    try {
        koerper(e);
    } catch (const PwkFehler& f) {
        berichten(f);
    } catch (const std::invalid_argument& f) {
        berichten(f);
    }
    return e;
}

// --- squad ---------------------------------------------------------------------------

void kader_lesen(LadeErgebnis& e, Datenbestand& ds) {
    KaderDaten& k = ds.kader_daten;
    for (int p = 1; p <= kGeleerteKaderplaetze; ++p) k.kader_name.slot(p) = Item::text(QString());
    const QString kader = alsText(ds.aktuelle_auswahl.aktueller_kader);
    if (kader.isEmpty()) {
        // No squad named (its selection file is missing, which is reported): no players.
        k.kader_anzahl = 0;
        return;
    }
    kaderdatei_lesen(kader, k, e);
}

// Writes the details file of the store's squad: one record per player with the name,
// twenty 0, ten empty texts and five times today. On success the result asks for the
// restart message and the end of the program.
bool details_anlegen(LadeErgebnis& e, const QString& realPath) {
    const KaderDaten& k = datenbestand().kader_daten;
    const Date tag = heute();
    RecordWriter w;
    w.number(k.kader_anzahl);
    for (int p = 1; p <= k.kader_anzahl; ++p) {
        std::vector<Item> z;
        z.reserve(1 + 20 + 10 + kDetailDaten);
        z.push_back(k.kader_name[p]);
        for (int i = 0; i < 20; ++i) z.push_back(Item::number(0));
        for (int i = 0; i < 10; ++i) z.push_back(Item::text(QString()));
        for (int i = 0; i < kDetailDaten; ++i) z.push_back(Item::date(tag));
        w.line(z);
    }
    try {
        writeRecords(realPath, w);
    } catch (const FileError& f) {
        melden(e, f.meldung());
        return false;
    }
    e.meldungen.push_back({kMeldungNeueDetails, kTitelInfo});
    e.programm_beenden = true;
    return true;
}

bool details_lesen(LadeErgebnis& e, const QString& kader, DetailsDaten& d) {
    return Gelesen::Ganz == liste_lesen(e, QStringLiteral("\\liga\\spielerkader\\spielerkader_details_"), {kader},
                WennFehlt::Melden, d.details_anzahl, [&](Dateileser& r, int n) {
                    Item name = r.next();
                    std::array<Item, kDetailWerte> werte;
                    for (Item& x : werte) x = r.next();
                    std::array<Date, kDetailDaten> daten;
                    for (Date& x : daten) x = r.nextDate();
                    d.details_name.slot(n) = std::move(name);
                    for (int i = 1; i <= kDetailWerte; ++i) {
                        d.details_wert[static_cast<std::size_t>(i)].slot(n) =
                            werte[static_cast<std::size_t>(i - 1)];
                    }
                    for (int i = 1; i <= kDetailDaten; ++i) {
                        d.details_datum[static_cast<std::size_t>(i)].slot(n) =
                            daten[static_cast<std::size_t>(i - 1)];
                    }
                });
}

bool ausfaelle_lesen(LadeErgebnis& e, const QString& kader, AusfallDaten& a) {
    return Gelesen::Ganz == liste_lesen(e, QStringLiteral("\\liga\\spielerkader\\spielerkader_info_"), {kader},
                WennFehlt::Melden, a.ausfall_anzahl, [&](Dateileser& r, int n) {
                    eintrag_lesen(r, n, a.ausfall_nummer, a.ausfall_art, a.ausfall_spieler, a.ausfall_text,
                                  a.ausfall_kennung, a.ausfall_von, a.ausfall_bis);
                });
}

// The squad's details and absences (steps that may create a missing file). Returns true
// when a file was created and the program must end; nothing further may run then.
bool kaderdateien_laden(LadeErgebnis& e, Datenbestand& ds) {
    const QString kader = alsText(ds.aktuelle_auswahl.aktueller_kader);
    // Without a squad name no file can be tested or created (the missing selection file
    // has been reported).
    if (kader.isEmpty()) return false;

    if (const auto real = aufloesen(e, QStringLiteral("\\liga\\spielerkader\\spielerkader_details_"), {kader})) {
        dateistand_merken(*real);
        // Only where nothing stands: a file there that cannot be read is reported by its reader
        // and kept.
        if (nichtsVorhanden(*real)) {
            if (details_anlegen(e, *real)) return true;
        } else {
            details_lesen(e, kader, ds.details_daten);
        }
    }
    if (const auto real = aufloesen(e, QStringLiteral("\\liga\\spielerkader\\spielerkader_info_"), {kader})) {
        dateistand_merken(*real);
        if (nichtsVorhanden(*real)) {
            try {
                writeRecords(*real, RecordWriter().number(0));
            } catch (const FileError& f) {
                melden(e, f.meldung());  // not created: no restart message, the load goes on
                return false;
            }
            e.meldungen.push_back({kMeldungNeueInfo, kTitelInfo});
            e.programm_beenden = true;
            return true;
        }
        ausfaelle_lesen(e, kader, ds.ausfall_daten);
    }
    return false;
}

// Creates the empty deployment grid (the single item 0) of every squad that has none.
void einsatzplanungen_anlegen(LadeErgebnis& e, const AlleKader& alle) {
    for (int n = 1; n <= alle.alle_kader_anzahl; ++n) {
        const std::optional<QString> real =
            aufloesen(e, QStringLiteral("\\liga\\trainingsbeteiligung\\einsatzplanung_"),
                      {alsText(alle.alle_kader_name[n])});
        if (!real) continue;
        dateistand_merken(*real);
        if (!nichtsVorhanden(*real)) {
            // The user's grid, even when it cannot be read: named, never replaced.
            if (const std::optional<FileError> schaden = vorgabedatei_schaden(*real, [](RecordReader& r) { r.nextInt(); }))
                melden(e, schaden->meldung());
            continue;
        }
        try {
            writeRecords(*real, RecordWriter().number(0));
        } catch (const FileError& f) {
            melden(e, f.meldung());
        }
    }
}

// --- fixtures --------------------------------------------------------------------------

const QString kSpieltagLiteral = QStringLiteral("\\liga\\Spieltage\\Spieltag");
const QString kKodierteBeteiligung = QStringLiteral("\\liga\\trainingsbeteiligung\\trainingsbeteiligung_");

void spieltag_laden(LadeErgebnis& e, const QString& liga, int tag, LigaSpieltage& lg) {
    lesen(e, kSpieltagLiteral, {spieltag_wort(tag), liga},
          WennFehlt::Melden, [&](Dateileser& r) {
              for (int z = 1; z <= kZeilenJeSpieltag; ++z) {
                  // The layout of a row is read where every reader of match days reads it.
                  Paarung p = paarung_lesen(r);
                  lg.spieltag.slot(tag)[static_cast<std::size_t>(z)] =
                      PaarungImSpeicher{std::move(p.datum), Item::text(p.heim), Item::text(p.gast),
                                        std::move(p.tore_heim), std::move(p.tore_gast)};
              }
          });
}

// A game list into the store; the entries read before a fault are kept.
void spielliste_laden(LadeErgebnis& e, SpielArt art, const QString& liga, int& anzahl,
                      const std::function<void(int, SpielEintrag&&)>& ablegen) {
    std::vector<SpielEintrag> eintraege;
    const std::optional<QString> real = [&]() -> std::optional<QString> {
        try {
            return spielliste_pfad(art, liga);
        } catch (const PathError& f) {
            melden(e, f.meldung());
            return std::nullopt;
        }
    }();
    anzahl = 0;
    if (!real) return;
    real_lesen(e, *real, WennFehlt::Leer, [&](Dateileser& r) {
              try {
                  spielliste_einlesen(r, art, eintraege);
              } catch (const FileError&) {
                  for (SpielEintrag& x : eintraege) ablegen(++anzahl, std::move(x));
                  throw;
              }
              for (SpielEintrag& x : eintraege) ablegen(++anzahl, std::move(x));
          });
}

void spielliste_lesen(LadeErgebnis& e, SpielArt art, const QString& liga, Spielliste& liste) {
    spielliste_laden(e, art, liga, liste.anzahl, [&](int k, SpielEintrag&& x) {
        liste.eintrag.slot(k) = Listenspiel{Item::text(x.schluessel), std::move(x.datum)};
    });
}

// --- games -----------------------------------------------------------------------------

const QString kSpieldateiLiteral = QStringLiteral("\\liga\\spiele\\SP106_");

// The store keeps of a game its events' kinds and first two texts and its line-up.
void spiel_ablegen(const Spieldatei& gelesen, Spiel& spiel) {
    spiel.ereignisse = 0;
    for (const Spielereignis& x : gelesen.ereignisse) {
        ++spiel.ereignisse;
        spiel.ereignis.slot(spiel.ereignisse) =
            Ereignis{Item::text(x.art), Item::text(x.angabe[0]), Item::text(x.angabe[1])};
    }
    for (int k = 1; k <= kAufstellungsplaetze; ++k)
        spiel.aufstellung[static_cast<std::size_t>(k)] = Item::text(gelesen.aufstellung[static_cast<std::size_t>(k - 1)]);
}

void spiel_lesen(LadeErgebnis& e, Spiel& spiel) {
    const Gelesen g = lesen(e, kSpieldateiLiteral, {alsText(spiel.schluessel)},
                            WennFehlt::Melden, [&](Dateileser& r) {
                                Spieldatei gelesen;
                                try {
                                    spieldatei_einlesen(r, gelesen);
                                } catch (const FileError&) {
                                    spiel_ablegen(gelesen, spiel);
                                    throw;
                                }
                                spiel_ablegen(gelesen, spiel);
                            });
    if (g == Gelesen::Fehlt || g == Gelesen::Unbenennbar) {
        // No line-up or events of an earlier game may stand under this game's key.
        spiel.ereignisse = 0;
        spiel.aufstellung = {};
    }
}

}  // namespace

void einzelwert_laden(LadeErgebnis& ergebnis, const QString& literal, Item& ziel) {
    wert_lesen(ergebnis, literal, ziel);
}

bool kaderdatei_lesen(const QString& kader, KaderDaten& k, LadeErgebnis& ergebnis) {
    return Gelesen::Ganz ==
           liste_lesen(ergebnis, QStringLiteral("\\liga\\spielerkader\\"), {kader}, WennFehlt::Melden,
                       k.kader_anzahl, [&](Dateileser& r, int p) {
                           eintrag_lesen(r, p, k.kader_name, k.kader_strasse, k.kader_ort, k.kader_telefon1,
                                         k.kader_telefon2, k.kader_handy, k.kader_geburtstag, k.kader_reserve);
                       });
}

bool alle_kader_lesen(AlleKader& alle, LadeErgebnis& ergebnis) {
    return Gelesen::Ganz == liste_lesen(ergebnis, dateien::spielerkader_alle, {},
                                        WennFehlt::Melden, alle.alle_kader_anzahl,
                                        [&](Dateileser& r, int n) { alle.alle_kader_name.slot(n) = r.next(); });
}

bool detailsdatei_lesen(const QString& kader, DetailsDaten& d, LadeErgebnis& ergebnis) {
    return details_lesen(ergebnis, kader, d);
}

bool ausfalldatei_lesen(const QString& kader, AusfallDaten& a, LadeErgebnis& ergebnis) {
    return ausfaelle_lesen(ergebnis, kader, a);
}

bool ligadatei_lesen(const QString& liga, LigaKopf& kopf, LadeErgebnis& ergebnis) {
    bool kopfGelesen = false;
    lesen(ergebnis, QStringLiteral("\\liga\\"), {liga}, WennFehlt::Melden, [&](Dateileser& r) {
        // The layout of the header is read where every reader of league files reads it.
        Liga gelesen = ligakopf_lesen(r);
        const int teams = gelesen.anzahlTeams();
        kopf.liga_name = Item::text(gelesen.name);
        kopf.liga_saison = std::move(gelesen.saison);
        kopf.liga_teamanzahl = std::move(gelesen.teamanzahl);
        kopfGelesen = true;
        for (int t = 1; t <= teams; ++t) kopf.liga_teams.slot(t) = Item::text(r.next().toText());
    });
    return kopfGelesen;
}

namespace {

// The parts of a full load, each with what it read at its last run, its messages then, and
// the store's change count at its end. An activation runs again only the parts whose files
// changed (see daten_auffrischen).
enum class Teil { Eigen, Spieltage, Nachrichten, Training, Spiele, Anzahl };

struct TeilStand {
    bool gelaufen = false;
    Dateistand dateien;
    LadeErgebnis ergebnis;
    std::uint64_t schreibstand = 0;
    QString ordner;  // the working folder of the run
};

struct Ladestaende {
    std::array<TeilStand, static_cast<std::size_t>(Teil::Anzahl)> teil;
    bool trainingstage_offen = false;  // unsaved planned days at the training part's run
    bool verplant_offen = false;       // unsaved assignments then
    int laeufe = 0;                    // runs of the start-up loader's own part
    QStringList spiele_ligen;          // the league list at the games part's run
    // The last check of the game files while the games' load was pending: what it looked
    // at, its result, the league list and working folder then.
    Dateistand spiele_pruefung;
    std::optional<LadeErgebnis> spiele_pruefung_ergebnis;
    QStringList spiele_pruefung_ligen;
    QString spiele_pruefung_ordner;
    // The attendance file the training part put into the store, and its training file.
    std::shared_ptr<const Beteiligungsdatei> beteiligung;
    QString beteiligung_td;
};

Ladestaende& ladestaende() {
    static Ladestaende s;
    return s;
}

QStringList ligen_namen() {
    const LigenListe& l = daten().ligen_liste;
    QStringList namen;
    for (int n = 1; n <= l.ligen_anzahl; ++n) namen.append(alsText(l.ligen_name[n]));
    return namen;
}

TeilStand& stand(Teil t) { return ladestaende().teil[static_cast<std::size_t>(t)]; }

// Runs a part's body as abgesichert does, recording the files it reads. What a part reads
// goes into the store, so its files are not kept as well: a view that reads one of them
// keeps it then.
template <class Koerper>
LadeErgebnis teil_laden(Teil t, Koerper koerper) {
    TeilStand& ts = stand(t);
    LadeErgebnis e;
    {
        const Dateistand::Aufzeichnung aufzeichnung(ts.dateien);
        const DateiinhalteNichtBehalten nichtBehalten;
        e = abgesichert(koerper);
    }
    ts.gelaufen = true;
    ts.ergebnis = e;
    ts.schreibstand = datenbestand_schreibstand();
    ts.ordner = arbeitsordner();
    return e;
}

// Whether a run of the part would read other files or find the store changed by others.
bool teil_veraltet(Teil t) {
    const TeilStand& ts = stand(t);
    return !ts.gelaufen || ts.ergebnis.programm_beenden || ts.schreibstand != datenbestand_schreibstand() ||
           ts.ordner != arbeitsordner() || !ts.dateien.unveraendert();
}

}  // namespace

namespace {

// The fixtures of every league: each league's header into `kopf` and its match-day count
// and season into its slot of `sd`; then, with `tage`, its match days and the cup and
// friendly lists. Without `tage` only what their load would report is looked at (match-day
// files that are missing, names that cannot be file names), and their presence recorded.
void spieltage_lesen(LadeErgebnis& e, LigaKopf& kopf, SpieltageDaten& sd, bool tage) {
    const LigenListe& ligen = daten().ligen_liste;
    for (int l = 1; l <= ligen.ligen_anzahl; ++l) {
        const QString liga = alsText(ligen.ligen_name[l]);
        LigaSpieltage& lg = sd.liga.slot(l);
        if (!ligadatei_lesen(liga, kopf, e)) {
            // Without its header the league has no match days to read.
            lg.spieltage = 0;
            lg.saison = Item();
            continue;
        }
        kopf.liga_spieltage = spieltage_fuer_teams(kopf.liga_teamanzahl.toInt());
        lg.spieltage = kopf.liga_spieltage;
        lg.saison = kopf.liga_saison;
        // Days above 38 have no file name, so there is nothing to read for them.
        const int lesbar = std::min(lg.spieltage, kSpieltagWorteAnzahl);
        if (!tage) {
            std::vector<QStringList> namen;
            for (int d = 1; d <= lesbar; ++d) namen.push_back({spieltag_wort(d), liga});
            fehlende_melden(e, kSpieltagLiteral, namen);
            continue;
        }
        for (int d = 1; d <= lesbar; ++d) {
            sd.paarung_basis = SpieltageDaten::paarung_basis_von(l, d);
            spieltag_laden(e, liga, d, lg);
        }
    }
    for (const SpielArt art : {SpielArt::Pokalspiele, SpielArt::Freundschaftsspiele}) {
        if (!tage) {
            // Lists that may be absent: only their presence is recorded.
            std::vector<QStringList> namen;
            for (int l = 1; l <= ligen.ligen_anzahl; ++l) namen.push_back({alsText(ligen.ligen_name[l])});
            fehlende_melden(e, QStringLiteral("\\liga\\spiele\\") + spielliste_praefix(art), namen, WennFehlt::Leer);
            continue;
        }
        for (int l = 1; l <= ligen.ligen_anzahl; ++l) {
            LigaSpieltage& lg = sd.liga.slot(l);
            spielliste_lesen(e, art, alsText(ligen.ligen_name[l]),
                             art == SpielArt::Pokalspiele ? lg.pokalspiele : lg.freundschaftsspiele);
        }
    }
}

// The match days and lists left pending by spieltage_koepfe_laden, read at their first use.
// The store's league header stays as that run left it: a view may have set it since.
void spieltage_nachladen() {
    (void)teil_laden(Teil::Spieltage, [](LadeErgebnis& e) {
        LigaKopf kopf;
        spieltage_lesen(e, kopf, datenbestand().spieltage_daten.roh(), true);
    });
}

// The fixtures part of a start or an activation: the league headers now (the store's league
// header ends as the last league's, as after a full run), the match days and lists at the
// first read of the store's fixtures.
LadeErgebnis spieltage_koepfe_laden() {
    return teil_laden(Teil::Spieltage, [](LadeErgebnis& e) {
        Datenbestand& ds = datenbestand();
        spieltage_lesen(e, ds.liga_kopf, ds.spieltage_daten.roh(), false);
        ds.spieltage_daten.aufschieben(spieltage_nachladen);
    });
}

}  // namespace

void liga_spieltage_lesen(const QString& liga, int tage, LigaSpieltage& lg, LadeErgebnis& ergebnis) {
    const int lesbar = std::min(tage, kSpieltagWorteAnzahl);
    for (int d = 1; d <= lesbar; ++d) spieltag_laden(ergebnis, liga, d, lg);
}

void liga_spielliste_lesen(bool pokal, const QString& liga, Spielliste& liste, LadeErgebnis& ergebnis) {
    spielliste_lesen(ergebnis, pokal ? SpielArt::Pokalspiele : SpielArt::Freundschaftsspiele, liga, liste);
}

LadeErgebnis spieltage_laden() {
    return teil_laden(Teil::Spieltage, [](LadeErgebnis& e) {
        Datenbestand& ds = datenbestand();
        // This run is the one left pending, if any.
        ds.spieltage_daten.aufschieben(nullptr);
        spieltage_lesen(e, ds.liga_kopf, ds.spieltage_daten.roh(), true);
    });
}

QString nachricht_name(const Item& tag) { return alsText(tag); }

bool nachricht_termine_lesen(std::vector<Item>& tage, LadeErgebnis& e) {
    int anzahl = 0;
    return liste_lesen(e, QStringLiteral("\\liga\\sondertermine\\nachricht_termine"), {}, WennFehlt::Leer, anzahl,
                       [&](Dateileser& r, int) { tage.push_back(r.next()); }) == Gelesen::Ganz;
}

namespace {

// A message file, resolved by dateien_ansehen(), into `text` (see nachricht_text_lesen).
bool nachricht_text_aus(const Dateiblick& d, Item& text, LadeErgebnis& e) {
    return gesehen_lesen(e, d, WennFehlt::Melden, [&](Dateileser& r) { text = r.next(); }) == Gelesen::Ganz;
}

}  // namespace

bool nachricht_text_lesen(const Item& tag, Item& text, LadeErgebnis& e) {
    return nachricht_text_aus(dateien_ansehen(kNachrichtLiteral, {{nachricht_name(tag)}}).front(), text, e);
}

bool sondertermine_lesen(NachrichtenDaten& nd, LadeErgebnis& e) {
    return liste_lesen(e, QStringLiteral("\\WPK_sondertermine"), {}, WennFehlt::Leer, nd.sondertermine_anzahl,
                       [&](Dateileser& r, int i) {
                           eintrag_lesen(r, i, nd.sondertermin_datum, nd.sondertermin_text);
                       }) == Gelesen::Ganz;
}

LadeErgebnis nachrichten_laden() {
    return teil_laden(Teil::Nachrichten, [](LadeErgebnis& e) {
        NachrichtenDaten& nd = datenbestand().nachrichten_daten;
        std::vector<Item> schluessel;
        nachricht_termine_lesen(schluessel, e);
        const int anzahl = static_cast<int>(schluessel.size());
        nd.nachrichten_anzahl = anzahl;
        // Every day's file resolved at once, through one look at their folder.
        std::vector<QStringList> namen;
        namen.reserve(schluessel.size());
        for (const Item& tag : schluessel) namen.push_back({nachricht_name(tag)});
        const std::vector<Dateiblick> dateien = dateien_ansehen(kNachrichtLiteral, namen);
        for (int i = 1; i <= anzahl; ++i) {
            const Item& tag = schluessel[static_cast<std::size_t>(i - 1)];
            // A missing message file leaves no text of another day in this slot.
            Item text;
            nachricht_text_aus(dateien[static_cast<std::size_t>(i - 1)], text, e);
            nd.nachricht_text.slot(i) = std::move(text);
            nd.nachricht_tag.slot(i) = tag;
        }
        sondertermine_lesen(nd, e);
    });
}

namespace {

void trainingstage_lesen(LadeErgebnis& e, Datenbestand& ds) {
    // Planned days the planner changed and has not saved stay as they are.
    if (trainingstage_ungespeichert()) return;
    TrainingstageListe& tl = ds.trainingstage_liste;
    liste_lesen(e, QStringLiteral("\\liga\\trainingsplanung\\trainingstage.txt"), {}, WennFehlt::Leer,
                tl.trainingstage_anzahl, [&](Dateileser& r, int n) { tl.trainingstage_datum.slot(n) = r.next(); });
}

}  // namespace

namespace {

// The training part; with `vorlauf`, the attendance file's parse begun on its thread.
LadeErgebnis training_laden(Beteiligungsvorlauf* vorlauf) {
    Ladestaende& ls = ladestaende();
    ls.trainingstage_offen = trainingstage_ungespeichert();
    ls.verplant_offen = verplant_ungespeichert();
    ls.beteiligung.reset();
    return teil_laden(Teil::Training, [&ls, vorlauf](LadeErgebnis& e) {
        Datenbestand& ds = datenbestand();
        BeteiligungDaten& b = ds.beteiligung_daten.roh();
        liste_lesen(e, QStringLiteral("\\liga\\trainingsbeteiligung\\Tdateien"), {}, WennFehlt::Leer,
                    b.trainingsdateien_anzahl,
                    [&](Dateileser& r, int n) { b.trainingsdateien_name.slot(n) = r.next(); });

        trainingstage_lesen(e, ds);

        // Assignments the dialog changed and has not saved stay as they are.
        VerplantDaten& v = ds.verplant_daten;
        if (!verplant_ungespeichert()) {
            liste_lesen(e, QStringLiteral("\\liga\\trainingsplanung\\trainingsplanung_verplant.txt"), {},
                        WennFehlt::Leer, v.verplant_anzahl, [&](Dateileser& r, int n) {
                            eintrag_lesen(r, n, v.verplant_datum, v.verplant_einheit, v.verplant_plan,
                                          v.verplant_woche, v.verplant_nummer, v.verplant_farbe);
                        });
        }

        const QString& literal = kKodierteBeteiligung;
        const QString td = alsText(ds.aktuelle_auswahl.aktuelle_trainingsdatei);
        const QStringList namen{td};
        const std::optional<QString> real = td.isEmpty() ? std::nullopt : aufloesen(e, literal, namen);
        if (!td.isEmpty() && !real) return;  // a name that cannot be a file name: reported
        if (real) dateistand_merken(*real);
        if (!real || !kodierte_datei_zum_lesen(td)) {
            // The sessions in the store stay as they were.
            e.meldungen.push_back({kMeldungKeineTrainingsdatei, kTitelInfo});
            return;
        }
        // The store takes the file only once it was read whole: a damaged file leaves the
        // sessions read before as they were.
        try {
            // The parse the views share: the file is kept for it, so that they find it.
            std::shared_ptr<const Beteiligungsdatei> datei =
                vorlauf ? vorlauf->geteilt(BeteiligungsLayout::Kodiert, *real)
                        : beteiligung_datei_geteilt(BeteiligungsLayout::Kodiert, *real);
            // The store takes the sessions at their first read: the start shows none of them.
            // Waiting, they are this parse, which a view that draws from it finds waiting.
            beteiligung_daten_vormerken(datei);
            // Its compact form with the sessions by day, made once for the load.
            beteiligung_raster_vorbereiten(BeteiligungsLayout::Kodiert, *real, datei,
                                           vorlauf ? vorlauf->raster() : nullptr);
            ls.beteiligung = std::move(datei);
            ls.beteiligung_td = td;
        } catch (const FileError&) {
            // A folder on the way that leads out of the working folder is told in the words
            // of every refused folder (once), not as a damaged file inside it.
            const QString hinaus = ordner_verweist_hinaus(*real);
            if (!hinaus.isEmpty())
                melden(e, FileError::ordnerVerweistHinaus(*real, hinaus).meldung());
            else
                melden(e, QStringLiteral("Die Datei „%1“ ist beschädigt oder nicht lesbar; ihre Daten wurden nicht "
                                         "geladen.")
                              .arg(anzeigename(*real)));
        }
    });
}

}  // namespace

LadeErgebnis trainingsdaten_laden() { return training_laden(nullptr); }

std::shared_ptr<const Beteiligungsdatei> geladene_beteiligung(const QString& td) {
    const Ladestaende& ls = ladestaende();
    if (!ls.beteiligung || ls.beteiligung_td != td || teil_veraltet(Teil::Training)) return nullptr;
    return ls.beteiligung;
}

std::shared_ptr<const Beteiligungsdatei> beteiligung_fuer_ansicht(const QString& td) {
    if (std::shared_ptr<const Beteiligungsdatei> geladen = geladene_beteiligung(td)) return geladen;
    if (!kodierte_datei_zum_lesen(td)) return nullptr;
    return beteiligung_geteilt(BeteiligungsLayout::Kodiert, td);
}

LadeErgebnis spiele_laden() {
    ladestaende().spiele_ligen = ligen_namen();
    return teil_laden(Teil::Spiele, [](LadeErgebnis& e) {
        Datenbestand& ds = datenbestand();
        // This run is the one left pending, if any.
        ds.spiele_daten.aufschieben(nullptr);
        SpieleDaten& sp = ds.spiele_daten.roh();
        for (int l = 1; l <= ds.ligen_liste.ligen_anzahl; ++l) {
            LigaSpiele& lg = sp.liga.slot(l);
            spielliste_laden(e, SpielArt::Ligaspiele, alsText(ds.ligen_liste.ligen_name[l]), lg.spiele_anzahl,
                             [&](int g, SpielEintrag&& x) { lg.spiel.slot(g).schluessel = Item::text(x.schluessel); });
            for (int g = 1; g <= lg.spiele_anzahl; ++g) spiel_lesen(e, lg.spiel.slot(g));
        }
        liste_lesen(e, QStringLiteral("\\liga\\taktiken\\taktiken_pos.txt"), {}, WennFehlt::Leer, sp.zonen_anzahl,
                    [&](Dateileser& r, int z) {
                        eintrag_lesen(r, z, sp.zone_position, sp.zone_x1, sp.zone_y1, sp.zone_x2, sp.zone_y2);
                    });
    });
}

LadeErgebnis details_datei_pruefen() {
    return abgesichert([](LadeErgebnis& e) {
        const QString kader = alsText(datenbestand().aktuelle_auswahl.aktueller_kader);
        if (kader.isEmpty()) return;
        const std::optional<QString> real =
            aufloesen(e, QStringLiteral("\\liga\\spielerkader\\spielerkader_details_"), {kader});
        if (real && !dateiExistiert(*real)) details_anlegen(e, *real);
    });
}

namespace {

// The four selection files.
void auswahl_lesen(LadeErgebnis& e, AktuelleAuswahl& a) {
    wert_lesen(e, dateien::aktuelle_liga, a.aktuelle_liga);
    wert_lesen(e, dateien::aktuelle_mannschaft, a.aktuelle_mannschaft);
    wert_lesen(e, dateien::aktueller_kader, a.aktueller_kader);
    wert_lesen(e, dateien::trainingsdatei, a.aktuelle_trainingsdatei);
}

}  // namespace

namespace {

// The coded attendance file of the selected training file, read and parsed on its thread
// while the rest of the load runs; none when the name cannot be a file name (the training
// part reports that).
void vorlauf_beginnen(const AktuelleAuswahl& a, std::optional<Beteiligungsvorlauf>& vorlauf) {
    const QString td = alsText(a.aktuelle_trainingsdatei);
    if (td.isEmpty()) return;
    try {
        vorlauf.emplace(BeteiligungsLayout::Kodiert, pfad(kKodierteBeteiligung, {td}));
    } catch (const PathError&) {
        // reported by the training part
    }
}

// Steps 1 to 12 of aktuelle_daten_laden. `weiter` is set when the three loaders may follow
// (no file was created that ends the program, nothing failed unforeseen). With `vorlauf`,
// the attendance file's parse is begun there once the selection is read.
LadeErgebnis eigene_daten_laden(bool& weiter, std::optional<Beteiligungsvorlauf>* vorlauf = nullptr) {
    weiter = false;
    ++ladestaende().laeufe;
    return teil_laden(Teil::Eigen, [&weiter, vorlauf](LadeErgebnis& e) {
        Datenbestand& ds = datenbestand();
        AktuelleAuswahl& a = ds.aktuelle_auswahl;
        auswahl_lesen(e, a);
        if (vorlauf) vorlauf_beginnen(a, *vorlauf);

        // An empty selection (its file missing or holding no name) names no file to read.
        const QString liga = alsText(a.aktuelle_liga);
        if (!liga.isEmpty()) ligadatei_lesen(liga, ds.liga_kopf, e);
        kader_lesen(e, ds);

        if (kaderdateien_laden(e, ds)) return;  // a file was created: the program ends

        AlleKader& alle = ds.alle_kader;
        alle_kader_lesen(alle, e);
        einsatzplanungen_anlegen(e, alle);

        LigenListe& ligen = ds.ligen_liste;
        liste_lesen(e, dateien::ligen, {}, WennFehlt::Melden, ligen.ligen_anzahl,
                    [&](Dateileser& r, int n) { ligen.ligen_name.slot(n) = r.next(); });

        FerienDaten& f = ds.ferien_daten;
        liste_lesen(e, QStringLiteral("\\ferien.txt"), {}, WennFehlt::Leer, f.ferien_anzahl,
                    [&](Dateileser& r, int n) {
                        eintrag_lesen(r, n, f.ferien_land, f.ferien_name, f.ferien_von, f.ferien_bis);
                    });
        liste_lesen(e, QStringLiteral("\\feiertage.txt"), {}, WennFehlt::Leer, f.feiertage_anzahl,
                    [&](Dateileser& r, int n) { eintrag_lesen(r, n, f.feiertag_name, f.feiertag_datum); });
        wert_lesen(e, QStringLiteral("\\temp\\bundesland.txt"), f.bundesland);
        weiter = true;
    });
}

}  // namespace

namespace {

LadeErgebnis daten_laden(bool spieltageAufschieben) {
    bool weiter = false;
    // The start reads the attendance file, the largest of its files, on a thread of its own
    // meanwhile (see Beteiligungsvorlauf); a later load finds its parse kept mostly.
    std::optional<Beteiligungsvorlauf> vorlauf;
    LadeErgebnis e = eigene_daten_laden(weiter, spieltageAufschieben ? &vorlauf : nullptr);
    if (!weiter) return e;
    e.uebernehmen(spieltageAufschieben ? spieltage_koepfe_laden() : spieltage_laden());
    e.uebernehmen(nachrichten_laden());
    e.uebernehmen(training_laden(vorlauf ? &*vorlauf : nullptr));
    return e;
}

}  // namespace

LadeErgebnis aktuelle_daten_laden() { return daten_laden(false); }

LadeErgebnis startdaten_laden() { return daten_laden(true); }

LadeErgebnis aktuelle_daten_auffrischen() {
    LadeErgebnis e;
    bool eigenNeu = teil_veraltet(Teil::Eigen);
    const QStringList ligenVorher = ligen_namen();
    const Item tdVorher = daten().aktuelle_auswahl.aktuelle_trainingsdatei;
    if (eigenNeu) {
        bool weiter = false;
        e = eigene_daten_laden(weiter);
        if (!weiter) return e;
    } else {
        e = stand(Teil::Eigen).ergebnis;
    }
    // The fixtures loader leaves the last league's header in the store, which the own
    // part has just overwritten with the current league's.
    e.uebernehmen(eigenNeu || ligen_namen() != ligenVorher || teil_veraltet(Teil::Spieltage)
                      ? spieltage_koepfe_laden()
                      : stand(Teil::Spieltage).ergebnis);
    e.uebernehmen(teil_veraltet(Teil::Nachrichten) ? nachrichten_laden() : stand(Teil::Nachrichten).ergebnis);
    const Ladestaende& ls = ladestaende();
    const bool trainingNeu = teil_veraltet(Teil::Training) ||
                             !(daten().aktuelle_auswahl.aktuelle_trainingsdatei == tdVorher) ||
                             ls.trainingstage_offen != trainingstage_ungespeichert() ||
                             ls.verplant_offen != verplant_ungespeichert();
    e.uebernehmen(trainingNeu ? trainingsdaten_laden() : stand(Teil::Training).ergebnis);
    return e;
}

namespace {

// What the games part reports of files that are missing or cannot be named, without reading
// the games: every league's game list and the presence of each listed game's file.
// The check is made again only when a file or a folder it looked at changed since.
LadeErgebnis spieldateien_pruefen() {
    Ladestaende& ls = ladestaende();
    if (ls.spiele_pruefung_ergebnis && ls.spiele_pruefung_ligen == ligen_namen() &&
        ls.spiele_pruefung_ordner == arbeitsordner() && ls.spiele_pruefung.unveraendert()) {
        return *ls.spiele_pruefung_ergebnis;
    }
    const Dateistand::Aufzeichnung aufzeichnung(ls.spiele_pruefung);
    ls.spiele_pruefung_ligen = ligen_namen();
    ls.spiele_pruefung_ordner = arbeitsordner();
    ls.spiele_pruefung_ergebnis = abgesichert([](LadeErgebnis& e) {
        const LigenListe& ligen = daten().ligen_liste;
        for (int l = 1; l <= ligen.ligen_anzahl; ++l) {
            int anzahl = 0;
            std::vector<QStringList> schluessel;
            spielliste_laden(e, SpielArt::Ligaspiele, alsText(ligen.ligen_name[l]), anzahl,
                             [&](int, SpielEintrag&& x) { schluessel.push_back({std::move(x.schluessel)}); });
            fehlende_melden(e, kSpieldateiLiteral, schluessel);
        }
    });
    return *ls.spiele_pruefung_ergebnis;
}

}  // namespace

LadeErgebnis spiele_auffrischen() {
    // The games follow the league list, which the own part reads. They are read at their
    // first use, not here: the first views of the main window show none of them. The
    // activation still names the game files that are missing, as the load would.
    if (teil_veraltet(Teil::Spiele) || ladestaende().spiele_ligen != ligen_namen()) {
        {
            const DatenbestandLaden wieGeladen;  // what a load does, not a change by a view
            datenbestand().spiele_daten.aufschieben([] { (void)spiele_laden(); });
        }
        return spieldateien_pruefen();
    }
    return stand(Teil::Spiele).ergebnis;
}

int startlader_laeufe() { return ladestaende().laeufe; }

void ladestaende_vergessen() {
    const int laeufe = ladestaende().laeufe;
    ladestaende() = Ladestaende{};
    ladestaende().laeufe = laeufe;
}

LadeErgebnis erfassungsdaten_laden() {
    return abgesichert([](LadeErgebnis& e) {
        Datenbestand& ds = datenbestand();
        auswahl_lesen(e, ds.aktuelle_auswahl);
        kader_lesen(e, ds);
        trainingstage_lesen(e, ds);
    });
}

LadeErgebnis kaderdaten_laden() {
    return abgesichert([](LadeErgebnis& e) { kader_lesen(e, datenbestand()); });
}

}  // namespace pwk
