#include "core/liga/tabelle.h"

#include "core/dateien/exchange_sort.h"
#include "core/dateien/gemeinsame_dateien.h"
#include "core/dateien/liga_dateien.h"
#include "core/dateien/mehrere_dateien.h"
#include "core/dateien/paths.h"
#include "core/dateien/store.h"

#include <QHash>
#include <QSet>
#include <QStringBuilder>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

namespace pwk {

namespace {

const QString kFormOrdner = QStringLiteral("\\liga\\tendenz\\");

std::function<void(const QString&)> g_formhinweis;
QSet<QString> g_genannt;  // the teams noted already

// Names a team without a form file, once.
void ohneFormdateiNennen(const QString& mannschaft) {
    if (g_genannt.contains(mannschaft)) return;
    g_genannt.insert(mannschaft);
    if (g_formhinweis) g_formhinweis(mannschaft);
}

// One fixture of a match day as the counting sees it.
struct Begegnung {
    bool zaehlt = false;  // both goals entered (and the fixture passes the caller's test)
    int toreHeim = 0;
    int toreGast = 0;
    int heim = -1;  // the teams' numbers (see tabelle_berechnen), -1 for a name no row has
    int gast = -1;
};

// What one counted side adds to its row: the result from the side's point of view.
void zaehlen(Tabellenzeile& z, int eigene, int fremde) {
    ++z.spiele;
    z.tore += eigene;
    z.gegentore += fremde;
    if (eigene > fremde) {
        ++z.gewonnen;
        z.punkte += 3;
    } else if (eigene == fremde) {
        ++z.unentschieden;
        z.punkte += 1;
    } else {
        ++z.verloren;
    }
}

// 1 won, 2 drawn, 3 lost.
int ergebnisAus(int eigene, int fremde) { return eigene > fremde ? 1 : eigene == fremde ? 2 : 3; }

RecordWriter forminhalt(const std::vector<int>& codes) {
    RecordWriter w;
    w.number(static_cast<double>(codes.size()));
    for (int c : codes) w.number(c);
    return w;
}

// Writes form files (real paths), each with its codes.
void formdateien_schreiben(const std::vector<std::pair<QString, std::vector<int>>>& dateien) {
    std::vector<std::pair<QString, RecordWriter>> inhalte;
    inhalte.reserve(dateien.size());
    for (const auto& [datei, codes] : dateien) inhalte.emplace_back(datei, forminhalt(codes));
    dateien_schreiben(inhalte);
}

// A match day from those already read, or else from its file in the match-day folder,
// which is resolved once for all days of a computation. A day read from its file is held
// by `gelesen_halter`.
const Spieltag& gelesen_oder_lesen(const std::map<int, Spieltag>* gelesen, std::optional<QString>& ordner,
                                   const QString& liga, int tag, std::shared_ptr<const Spieltag>& gelesen_halter) {
    if (gelesen) {
        const auto it = gelesen->find(tag);
        if (it != gelesen->end()) return it->second;
    }
    if (!ordner) ordner = spieltage_ordner();
    gelesen_halter = spieltag_geteilt_in(*ordner, liga, tag);
    return *gelesen_halter;
}

}  // namespace

QString tabellenart_titel(Tabellenart art) {
    switch (art) {
        case Tabellenart::Gesamt:
            return QStringLiteral("Tabelle (Gesamt)");
        case Tabellenart::Heim:
            return QStringLiteral("Tabelle (Heim)");
        case Tabellenart::Auswaerts:
            return QStringLiteral("Tabelle (Auswärts)");
        case Tabellenart::Hinrunde:
            return QStringLiteral("Tabelle (Hinrunde)");
        case Tabellenart::Rueckrunde:
            return QStringLiteral("Tabelle (Rückrunde)");
    }
    return {};
}

namespace {

// The order the three exchange passes leave: place k holds row folge[k] of the rows as they
// stand. The passes exchange indices over the rows' keys instead of whole rows. The second
// pass exchanges only rows of equal points and the third only rows equal in points and
// difference; the first pass sorts by points and the second by difference within equal
// points, so each such group stands together, and a full loop over the group alone makes
// exactly the exchanges the full loop over all places makes in it.
std::vector<int> ordnungsfolge(const std::vector<Tabellenzeile>& z) {
    const int n = static_cast<int>(z.size());
    struct Schluessel {
        int punkte, differenz, tore;
    };
    std::vector<Schluessel> s(static_cast<std::size_t>(n));
    std::vector<int> folge(static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k) {
        const Tabellenzeile& r = z[static_cast<std::size_t>(k)];
        s[static_cast<std::size_t>(k)] = {r.punkte, r.differenz(), r.tore};
        folge[static_cast<std::size_t>(k)] = k;
    }
    const auto an = [&](int platz) -> const Schluessel& {
        return s[static_cast<std::size_t>(folge[static_cast<std::size_t>(platz)])];
    };
    const auto tauschen = [&](int a, int b) {
        std::swap(folge[static_cast<std::size_t>(a)], folge[static_cast<std::size_t>(b)]);
    };
    // Calls f(first, last) for every run of at least two places equal by `gleich` within von..bis.
    const auto gruppen = [&](int von, int bis, auto gleich, auto f) {
        for (int a = von; a < bis;) {
            int e = a;
            while (e < bis && gleich(an(e), an(e + 1))) ++e;
            if (e > a) f(a, e);
            a = e + 1;
        }
    };

    tauschsortieren(
        0, n - 1, Tauschschleife::Voll, [&](int a, int b) { return an(a).punkte > an(b).punkte; }, tauschen);
    gruppen(
        0, n - 1, [](const Schluessel& a, const Schluessel& b) { return a.punkte == b.punkte; },
        [&](int von, int bis) {
            tauschsortieren(
                von, bis, Tauschschleife::Voll, [&](int a, int b) { return an(a).differenz > an(b).differenz; },
                tauschen);
        });
    gruppen(
        0, n - 1,
        [](const Schluessel& a, const Schluessel& b) { return a.punkte == b.punkte && a.differenz == b.differenz; },
        [&](int von, int bis) {
            tauschsortieren(
                von, bis, Tauschschleife::Voll, [&](int a, int b) { return an(a).tore > an(b).tore; }, tauschen);
        });
    return folge;
}

// Puts the elements into the order folge gives (place k gets element folge[k]).
template <class T>
void umordnen(std::vector<T>& v, const std::vector<int>& folge) {
    std::vector<T> neu;
    neu.reserve(v.size());
    for (int k : folge) neu.push_back(std::move(v[static_cast<std::size_t>(k)]));
    v = std::move(neu);
}

}  // namespace

void tabelle_ordnen(std::vector<Tabellenzeile>& z) { umordnen(z, ordnungsfolge(z)); }

namespace {

// The rows put in order, with the numbers that go with them.
void ordnen(std::vector<Tabellenzeile>& z, std::vector<int>& nummer) {
    const std::vector<int> folge = ordnungsfolge(z);
    umordnen(z, folge);
    umordnen(nummer, folge);
}

}  // namespace

void formdatei_hinweis_setzen(std::function<void(const QString&)> hinweis) { g_formhinweis = std::move(hinweis); }

void formdatei_hinweis_zuruecksetzen() { g_genannt.clear(); }

std::vector<int> formdatei_lesen(const QString& mannschaft) {
    if (!nameFuerDatei(mannschaft)) return {};
    const QString datei = pfad(kFormOrdner, mannschaft);
    if (!dateiExistiert(datei)) return {};
    RecordReader leser = readRecords(datei);
    const int anzahl = anzahl_lesen(leser);
    std::vector<int> codes;
    codes.reserve(static_cast<std::size_t>(anzahl));
    for (int k = 0; k < anzahl; ++k) codes.push_back(leser.nextInt());
    return codes;
}

void formdatei_schreiben(const QString& mannschaft, const std::vector<int>& codes) {
    formdateien_schreiben({{pfad(kFormOrdner, mannschaft), codes}});
}

void tabelle_in_liga_kopf(const TabellenErgebnis& ergebnis) {
    LigaKopf& kopf = datenbestand().liga_kopf;
    kopf.liga_name = Item::text(ergebnis.liga);
    kopf.liga_saison = ergebnis.saison;
    kopf.liga_teamanzahl = ergebnis.teamanzahl;
    if (ergebnis.keineDaten()) return;  // the match-day count keeps its earlier value
    kopf.liga_spieltage = ergebnis.spieltage;
    // Slots 1 to N in table order; the slots above N keep what they held.
    for (int k = 1; k <= ergebnis.teams; ++k) {
        kopf.liga_teams.slot(k) = Item::text(ergebnis.zeilen[static_cast<std::size_t>(k - 1)].mannschaft);
    }
}

TabellenErgebnis tabelle_berechnen(const QString& liga, const TabellenOptionen& opt) {
    const Liga kopf = opt.gelesene_liga ? *opt.gelesene_liga : liga_lesen(liga);

    TabellenErgebnis e;
    e.liga = kopf.name;
    e.saison = kopf.saison;
    e.teamanzahl = kopf.teamanzahl;
    const QStringList namen = opt.startreihenfolge ? *opt.startreihenfolge : kopf.teams;
    e.teams = static_cast<int>(namen.size());
    if (e.keineDaten()) {
        // Nothing to count: no match day is read and no form file touched.
        if (opt.liga_kopf_setzen) tabelle_in_liga_kopf(e);
        return e;
    }
    e.spieltage = spieltage_anzahl(e.teams);

    e.zeilen.resize(static_cast<std::size_t>(e.teams));
    // Each row's team as a number, so that fixtures are matched to rows by comparing numbers:
    // the index of the first row of that name (rows of equal names share it; a row without a
    // name has none, -1). `nummer` moves with the rows when they are put in order.
    QHash<QString, int> nummerDes;
    std::vector<int> nummer(static_cast<std::size_t>(e.teams), -1);
    std::vector<std::vector<int>*> codesDer(static_cast<std::size_t>(e.teams), nullptr);
    for (int k = 0; k < e.teams; ++k) {
        e.zeilen[static_cast<std::size_t>(k)].mannschaft = namen[k];
        // A team without a name has no form file and counts for nobody.
        if (namen[k].isEmpty()) continue;
        auto it = nummerDes.constFind(namen[k]);
        if (it == nummerDes.cend()) {
            it = nummerDes.insert(namen[k], k);
            codesDer[static_cast<std::size_t>(k)] = &e.formcodes[namen[k]];
        }
        nummer[static_cast<std::size_t>(k)] = *it;
    }

    // Every form file's path is found before anything is read or written. A team whose name
    // cannot become a file name is counted all the same; only its form file is left out.
    std::map<QString, QString> formpfad;
    std::map<QString, std::vector<int>> bisherige;
    if (opt.formdateien != Formdateien::Keine) {
        for (const auto& eintrag : e.formcodes) {
            if (!nameFuerDatei(eintrag.first)) {
                e.ohne_formdatei.append(eintrag.first);
                continue;
            }
            formpfad[eintrag.first] = pfad(kFormOrdner, eintrag.first);
            if (opt.formdateien == Formdateien::Anhaengen) bisherige[eintrag.first] = formdatei_lesen(eintrag.first);
        }
    }

    // The match days of the kind: the first half ends at D / 2, the second begins after it.
    const int haelfte = e.spieltage / 2;
    int erster = 1;
    int letzter = std::min(e.spieltage, kMaxSpieltage);
    if (opt.art == Tabellenart::Hinrunde) letzter = std::min(letzter, haelfte);
    if (opt.art == Tabellenart::Rueckrunde) erster = haelfte + 1;
    if (opt.bis_spieltag > 0) letzter = std::min(letzter, opt.bis_spieltag);
    const bool heimseiten = opt.art != Tabellenart::Auswaerts;
    const bool gastseiten = opt.art != Tabellenart::Heim;

    std::optional<QString> ordner;
    std::shared_ptr<const Spieltag> halter;
    for (int tag = erster; tag <= letzter; ++tag) {
        const Spieltag& paarungen = gelesen_oder_lesen(opt.gelesene_spieltage, ordner, liga, tag, halter);
        if (opt.spieltag_gelesen) opt.spieltag_gelesen(tag, paarungen);
        std::array<Begegnung, kPaarungenProSpieltag> begegnung{};
        std::array<Date, kPaarungenProSpieltag> datum{};
        for (std::size_t j = 0; j < paarungen.size(); ++j) {
            const Paarung& p = paarungen[j];
            const std::optional<std::pair<int, int>> tore = p.ergebnis();
            if (!tore) continue;
            if (opt.paarung_zaehlt && !opt.paarung_zaehlt(p.heim, p.gast)) continue;
            begegnung[j] = {true, tore->first, tore->second, nummerDes.value(p.heim, -1), nummerDes.value(p.gast, -1)};
            try {
                datum[j] = p.datum.toDate();
            } catch (const std::invalid_argument&) {
                if (!ordner) ordner = spieltage_ordner();
                throw FileError::beschaedigt(spieltag_pfad_in(*ordner, liga, tag), -1,
                                             QStringLiteral("Das Datum eines Spiels ist kein Datum."));
            }
        }

        // Row by row, and within a row fixture by fixture, home side before away side: the
        // order in which the counted matches are listed and the codes appended.
        for (std::size_t r = 0; r < e.zeilen.size(); ++r) {
            const int n = nummer[r];
            if (n < 0) continue;
            Tabellenzeile& z = e.zeilen[r];
            std::vector<int>& codes = *codesDer[static_cast<std::size_t>(n)];
            for (std::size_t j = 0; j < paarungen.size(); ++j) {
                const Begegnung& b = begegnung[j];
                if (!b.zaehlt) continue;
                const Paarung& p = paarungen[j];
                if (heimseiten && b.heim == n) {
                    zaehlen(z, b.toreHeim, b.toreGast);
                    const int ergebnis = ergebnisAus(b.toreHeim, b.toreGast);
                    if (opt.ergebnisliste_sammeln)
                        e.ergebnisliste.push_back({QStringLiteral("H_") % p.heim, tag, datum[j], ergebnis});
                    codes.push_back(ergebnis);  // 1, 2, 3
                }
                if (gastseiten && b.gast == n) {
                    zaehlen(z, b.toreGast, b.toreHeim);
                    const int ergebnis = ergebnisAus(b.toreGast, b.toreHeim);
                    if (opt.ergebnisliste_sammeln)
                        e.ergebnisliste.push_back({QStringLiteral("A_") % p.gast, tag, datum[j], ergebnis});
                    codes.push_back(ergebnis + 3);  // 4, 5, 6
                }
            }
        }

        if (opt.nach_jedem_spieltag_ordnen && !opt.ungeordnet) ordnen(e.zeilen, nummer);
        if (opt.nach_spieltag) opt.nach_spieltag(tag, e.zeilen);
        if (opt.nach_spieltag_mit_paarungen) opt.nach_spieltag_mit_paarungen(tag, e.zeilen, paarungen);
    }
    if (opt.in_auswahl) {
        for (Tabellenzeile& z : e.zeilen)
            if (!opt.in_auswahl(z.mannschaft)) z.punkte = -1;
    }
    if ((!opt.nach_jedem_spieltag_ordnen || opt.in_auswahl) && !opt.ungeordnet) ordnen(e.zeilen, nummer);

    // Each form file is written once, holding what appending code by code would leave.
    if (opt.formdateien != Formdateien::Keine) {
        std::vector<std::pair<QString, std::vector<int>>> dateien;
        for (const auto& [name, codes] : e.formcodes) {
            if (!formpfad.count(name)) continue;
            std::vector<int> alle = opt.formdateien == Formdateien::Anhaengen ? bisherige[name] : std::vector<int>{};
            alle.insert(alle.end(), codes.begin(), codes.end());
            dateien.emplace_back(formpfad[name], std::move(alle));
        }
        formdateien_schreiben(dateien);
        for (const QString& name : std::as_const(e.ohne_formdatei)) ohneFormdateiNennen(name);
    }

    if (opt.liga_kopf_setzen) tabelle_in_liga_kopf(e);
    return e;
}

namespace {

const QString kGezeigteArt = QStringLiteral("\\temp\\tabellenart");

constexpr std::array<std::pair<Tabellenart, const char16_t*>, 5> kArtNamen = {{
    {Tabellenart::Gesamt, u"Gesamt"},
    {Tabellenart::Heim, u"Heim"},
    {Tabellenart::Auswaerts, u"Auswärts"},
    {Tabellenart::Hinrunde, u"Hinrunde"},
    {Tabellenart::Rueckrunde, u"Rückrunde"},
}};

}  // namespace

void gezeigte_tabellenart_schreiben(Tabellenart art) {
    for (const auto& [a, name] : kArtNamen)
        if (a == art) dateien::wert_schreiben(kGezeigteArt, QString::fromUtf16(name));
}

Tabellenart gezeigte_tabellenart_lesen() {
    const std::optional<Item> wert = dateien::wert_wenn_lesbar(kGezeigteArt);
    if (!wert) return Tabellenart::Gesamt;
    const QString text = wert->toText();
    for (const auto& [a, name] : kArtNamen)
        if (text == QString::fromUtf16(name)) return a;
    return Tabellenart::Gesamt;
}

std::vector<Ergebniseintrag> ergebnisliste_nach_datum(std::vector<Ergebniseintrag> liste) {
    // The loop exchanges positions in a list of entry numbers; the entries follow once.
    std::vector<std::size_t> stelle(liste.size());
    for (std::size_t k = 0; k < stelle.size(); ++k) stelle[k] = k;
    const auto datum = [&](int k) { return liste[stelle[static_cast<std::size_t>(k)]].datum; };
    tauschsortieren(
        0, static_cast<int>(stelle.size()) - 1, Tauschschleife::Voll, [&](int a, int x) { return datum(a) < datum(x); },
        [&](int a, int x) { std::swap(stelle[static_cast<std::size_t>(a)], stelle[static_cast<std::size_t>(x)]); });
    std::vector<Ergebniseintrag> sortiert;
    sortiert.reserve(liste.size());
    for (std::size_t k : stelle) sortiert.push_back(std::move(liste[k]));
    return sortiert;
}

std::vector<Ergebniseintrag> formverlauf(const std::vector<Ergebniseintrag>& nach_datum, const QString& mannschaft) {
    std::vector<Ergebniseintrag> form;
    for (std::size_t k = nach_datum.size(); k-- > 0 && form.size() < 5;)
        if (QStringView(nach_datum[k].kennung).mid(2) == mannschaft) form.push_back(nach_datum[k]);
    std::reverse(form.begin(), form.end());
    return form;
}

}  // namespace pwk
