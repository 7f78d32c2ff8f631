#include "core/training/beteiligung.h"

#include "core/dateien/dateiblick.h"
#include "core/dateien/nebenher.h"
#include "core/dateien/paths.h"
#include "core/dateien/record_cache.h"
#include "core/dateien/vorhanden.h"

#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>

namespace pwk {

namespace {

const QString kOrdner = QStringLiteral("\\liga\\trainingsbeteiligung\\");
const QString kKodiertPraefix = QStringLiteral("trainingsbeteiligung_");
const QString kAltPraefix = QStringLiteral("TDPWK_");

// A number held as a number or as a text of digits; anything else gives the fallback.
int zahl_oder(const Item& i, int standard) {
    if (i.isEmpty()) return standard;
    // A text that starts with a letter is no number; answered without the reader's
    // exception, which is slow when a whole file's slots hold such texts.
    if (i.isText()) {
        const QString t = i.toText().trimmed();
        if (!t.isEmpty() && t.front().isLetter()) return standard;
    }
    try {
        const double v = i.toNumber();
        if (!std::isfinite(v)) return standard;
        return i.toInt();
    } catch (const std::invalid_argument&) {
        return standard;
    }
}

Item datum_item(const Item& i) {
    if (i.isDate()) return i;
    return Item::date(i.toDateTime());
}

}  // namespace

int slots_je_sitzung(BeteiligungsLayout layout) {
    return layout == BeteiligungsLayout::Kodiert ? kSlotsKodiert : kSlotsAlt;
}

QString Beteiligungszeile::name() const { return spieler.isEmpty() ? QString() : spieler.toText(); }
int Beteiligungszeile::anwesenheitscode(int standard) const { return zahl_oder(anwesenheit, standard); }
int Beteiligungszeile::leistungscode(int standard) const { return zahl_oder(leistung, standard); }
int Beteiligungszeile::teamcode() const { return zahl_oder(team, 0) == 1 ? 1 : 0; }

Date Beteiligungssitzung::tag() const { return datum.toDate(); }
int Beteiligungssitzung::toreA() const { return zahl_oder(tore_a, 0); }
int Beteiligungssitzung::toreB() const { return zahl_oder(tore_b, 0); }

bool Beteiligungssitzung::mitAbschlussspiel(BeteiligungsLayout layout) const {
    if (layout == BeteiligungsLayout::Alt) return abschluss.isText() && abschluss.toText() == QLatin1String("J");
    return zahl_oder(abschluss, 0) == 1;
}

int Beteiligungsdatei::finden(const Date& tag) const {
    for (std::size_t i = 0; i < sitzungen.size(); ++i) {
        if (sitzungen[i].tag() == tag) return static_cast<int>(i);
    }
    return -1;
}

bool Beteiligungsdatei::entfernen(const Date& tag) {
    const std::size_t vorher = sitzungen.size();
    std::erase_if(sitzungen, [&](const Beteiligungssitzung& s) { return s.tag() == tag; });
    return sitzungen.size() != vorher;
}

Beteiligungssitzung neue_sitzung(const Date& tag, const QStringList& spieler) {
    Beteiligungssitzung s;
    s.datum = Item::date(tag);
    s.titel = Item::text(kTitelNeueSitzung);
    s.tore_a = Item::text(QStringLiteral("0"));
    s.tore_b = Item::text(QStringLiteral("0"));
    s.abschluss = Item::number(0);
    s.zeilen.resize(kSlotsKodiert);
    for (int j = 1; j <= kSlotsKodiert; ++j) {
        Beteiligungszeile& z = s.zeilen[static_cast<std::size_t>(j - 1)];
        // The squad store holds an empty text up to position 45 and nothing above it.
        if (j <= spieler.size()) z.spieler = Item::text(spieler[j - 1]);
        else if (j <= 45) z.spieler = Item::text(QString());
        z.anwesenheit = Item::number(1);
        z.leistung = Item::number(3);
        z.team = Item::number(0);
    }
    return s;
}

QString beteiligungsdatei_pfad(BeteiligungsLayout layout, const QString& td) {
    return pfad(kOrdner + (layout == BeteiligungsLayout::Kodiert ? kKodiertPraefix : kAltPraefix), td);
}

bool kodierte_datei_vorhanden(const QString& td) {
    if (!nameIstSicher(td)) return false;
    // The lookup takes the exact spelling first, so the file lies there under exactly this
    // name when the path it resolves ends in it; the watched listings tell it without a
    // look at the folder.
    const Dateiblick d = dateien_ansehen(kOrdner + kKodiertPraefix, {{td}}).front();
    return d.fehler.isEmpty() && d.datei && d.pfad.endsWith(u'/' + kKodiertPraefix + td);
}

bool kodierte_datei_zum_lesen(const QString& td) {
    if (kodierte_datei_vorhanden(td)) return true;
    // Told as what it is: exactly under the file's name, a folder or the like, not a file.
    if (nameIstSicher(td)) {
        const QString genau = beteiligungsdatei_pfad(BeteiligungsLayout::Kodiert, td);
        const QFileInfo info(genau);
        if (info.fileName() == kKodiertPraefix + td && !info.isFile()) lesbar_vorhanden(genau);
    }
    return false;
}

namespace {

// The layout read item by item from either reader; `position` gives the reader's place for
// the message of a session that does not start with a date (-1 when it has none).
// With `behalten`, only the sessions whose day it accepts are kept; the others are read past,
// so every fault of the file is still found.
template <class Leser, class Position>
Beteiligungsdatei datei_einlesen(Leser& r, BeteiligungsLayout layout, const QString& realPath, Position position,
                                 const std::function<bool(const Date&)>& behalten = {}) {
    Beteiligungsdatei d;
    d.layout = layout;
    const int anzahl = anzahl_lesen(r);
    const int plaetze = slots_je_sitzung(layout);
    d.sitzungen.reserve(static_cast<std::size_t>(std::min(anzahl, kMaxSitzungen)));
    for (int n = 0; n < anzahl; ++n) {
        Beteiligungssitzung s;
        const qint64 stelle = position();
        s.datum = r.next();
        try {
            s.datum = datum_item(s.datum);
        } catch (const std::invalid_argument&) {
            throw FileError::beschaedigt(realPath, stelle, QStringLiteral("Eine Einheit beginnt nicht mit einem Datum."));
        }
        if (behalten && !behalten(s.tag())) {
            r.skip(4 + 4 * plaetze);
            continue;
        }
        s.titel = r.next();
        s.tore_a = r.next();
        s.tore_b = r.next();
        s.abschluss = r.next();
        // Each slot made from its four items at once, not made empty and then overwritten.
        s.zeilen.reserve(static_cast<std::size_t>(plaetze));
        for (int j = 0; j < plaetze; ++j) {
            Item spieler = r.next();
            Item anwesenheit = r.next();
            Item leistung = r.next();
            s.zeilen.push_back(Beteiligungszeile{std::move(spieler), std::move(anwesenheit), std::move(leistung), r.next()});
        }
        d.sitzungen.push_back(std::move(s));
    }
    return d;
}

}  // namespace

namespace {

// The layout from a file's kept items; nullptr (no such file) throws.
Beteiligungsdatei aus_inhalt(BeteiligungsLayout layout, const QString& realPath,
                             std::shared_ptr<const Dateiinhalt> inhalt) {
    if (!inhalt) throw FileError::nichtLesbar(realPath);
    Dateileser r(std::move(inhalt), realPath);
    return datei_einlesen(r, layout, realPath, [] { return qint64(-1); });
}

}  // namespace

Beteiligungsdatei beteiligung_datei_lesen(BeteiligungsLayout layout, const QString& realPath) {
    // Parsed once and kept while the file is unchanged: the capture reads it at every press.
    return aus_inhalt(layout, realPath, dateiinhalt(realPath));
}

namespace {

// The parsed file of the content just looked up (reading the file again could find other
// bytes): the figures and the day marks of one drawing, and the drawings after it, parse
// the 15 000 rows once.
GeparsteDateien<Beteiligungsdatei>& geparste_beteiligungen() {
    static GeparsteDateien<Beteiligungsdatei> behalten;
    return behalten;
}

std::shared_ptr<const Beteiligungsdatei> geteilt_aus(BeteiligungsLayout layout, const QString& real,
                                                     const std::shared_ptr<const Dateiinhalt>& inhalt) {
    return geparste_beteiligungen().holen(real, inhalt, [&] {
        return std::make_shared<const Beteiligungsdatei>(aus_inhalt(layout, real, inhalt));
    });
}

}  // namespace

std::shared_ptr<const Beteiligungsdatei> beteiligung_geteilt(BeteiligungsLayout layout, const QString& td) {
    return beteiligung_datei_geteilt(layout, beteiligungsdatei_pfad(layout, td));
}

namespace {

std::shared_ptr<const Dateiinhalt> behaltener_inhalt(const QString& realPath) {
    const DateiinhalteBehalten behalten;
    return dateiinhalt(realPath);
}

}  // namespace

std::shared_ptr<const Beteiligungsdatei> beteiligung_datei_geteilt(BeteiligungsLayout layout, const QString& realPath) {
    return geteilt_aus(layout, realPath, behaltener_inhalt(realPath));
}

struct Beteiligungsvorlauf::Ergebnis {
    Vorgelesen gelesen;
    std::shared_ptr<const Beteiligungsdatei> datei;  // nullptr: not read, or damaged
    std::shared_ptr<const Beteiligungsraster> raster;  // of `datei`
};

Beteiligungsvorlauf::Beteiligungsvorlauf(BeteiligungsLayout layout, QString realPath)
    : layout_(layout), pfad_(std::move(realPath)) {
    // Runs on its own thread: the file's bytes and the reader over them are the thread's
    // alone (the reader's table of short texts is locked for every thread).
    ergebnis_ = nebenher([layout, pfad = pfad_]() -> std::shared_ptr<const Ergebnis> {
        auto e = std::make_shared<Ergebnis>();
        e->gelesen = datei_vorlesen(pfad);
        if (!e->gelesen.kennung) return e;
        try {
            RecordReader r(e->gelesen.bytes, pfad);
            e->datei = std::make_shared<const Beteiligungsdatei>(datei_einlesen(r, layout, pfad, [] { return qint64(-1); }));
            e->raster = std::make_shared<const Beteiligungsraster>(beteiligungsraster_bilden(e->datei));
        } catch (const PwkFehler&) {
            // A damaged file is parsed again where it is needed, which reports the fault
            // as always; any other exception reaches the caller there.
        }
        return e;
    });
}

Beteiligungsvorlauf::~Beteiligungsvorlauf() = default;  // the future's end waits for the thread

void Beteiligungsvorlauf::abwarten() const {
    if (ergebnis_.valid()) ergebnis_.wait();
}

std::shared_ptr<const Beteiligungsraster> Beteiligungsvorlauf::raster() const {
    return genommen_ ? genommen_->raster : nullptr;
}

std::shared_ptr<const Beteiligungsdatei> Beteiligungsvorlauf::geteilt(BeteiligungsLayout layout, const QString& realPath) {
    if (!ergebnis_.valid() || layout != layout_ || realPath != pfad_) return beteiligung_datei_geteilt(layout, realPath);
    const std::shared_ptr<const Ergebnis> e = ergebnis_.get();
    genommen_ = e;
    std::shared_ptr<const Dateiinhalt> inhalt;
    {
        const DateiinhalteBehalten behalten;
        inhalt = dateiinhalt(realPath, e->gelesen);
    }
    if (!inhalt) return geteilt_aus(layout, realPath, inhalt);
    return geparste_beteiligungen().holen(realPath, inhalt, [&] {
        if (e->datei && inhalt->gleicheBytes(e->gelesen.bytes)) return e->datei;
        return std::make_shared<const Beteiligungsdatei>(aus_inhalt(layout, realPath, inhalt));
    });
}

Beteiligungsraster beteiligungsraster_bilden(std::shared_ptr<const Beteiligungsdatei> datei) {
    Beteiligungsraster r;
    const auto nummer = [](QHash<QString, int>& nr, QStringList& texte, const QString& text) {
        auto it = nr.constFind(text);
        if (it != nr.cend()) return *it;
        texte << text;
        return *nr.insert(text, static_cast<int>(texte.size()) - 1);
    };
    std::size_t zeilen = 0;
    for (const Beteiligungssitzung& s : datei->sitzungen) zeilen += s.zeilen.size();
    r.zeilen.reserve(zeilen);
    r.anfang.reserve(datei->sitzungen.size() + 1);
    for (const Beteiligungssitzung& s : datei->sitzungen) {
        r.anfang.push_back(r.zeilen.size());
        for (const Beteiligungszeile& z : s.zeilen)
            r.zeilen.push_back({nummer(r.namen_nr, r.namen, z.name()), nummer(r.worte_nr, r.worte, item_text(z.anwesenheit)),
                                z.anwesenheitscode()});
    }
    r.anfang.push_back(r.zeilen.size());
    r.nach_tag.reserve(datei->sitzungen.size());
    try {
        for (std::size_t s = 0; s < datei->sitzungen.size(); ++s) r.nach_tag.emplace_back(datei->sitzungen[s].tag().serial(), s);
        std::stable_sort(r.nach_tag.begin(), r.nach_tag.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        r.nach_tag_vollstaendig = true;
    } catch (const std::invalid_argument&) {
        // A session whose date item is no date: the index by day is left out, and the
        // lookups walk the sessions instead.
        r.nach_tag.clear();
    }
    r.datei = std::move(datei);
    return r;
}

namespace {

// Made once for each parsed file: kept with the same content the parsed file is kept with.
GeparsteDateien<Beteiligungsraster>& geparste_raster() {
    static GeparsteDateien<Beteiligungsraster> behalten;
    return behalten;
}

}  // namespace

std::shared_ptr<const Beteiligungsraster> beteiligung_raster(BeteiligungsLayout layout, const QString& td) {
    const QString real = beteiligungsdatei_pfad(layout, td);
    const std::shared_ptr<const Dateiinhalt> inhalt = dateiinhalt(real);
    return geparste_raster().holen(real, inhalt, [&] {
        return std::make_shared<const Beteiligungsraster>(beteiligungsraster_bilden(geteilt_aus(layout, real, inhalt)));
    });
}

void beteiligung_raster_vorbereiten(BeteiligungsLayout layout, const QString& realPath,
                                    const std::shared_ptr<const Beteiligungsdatei>& datei,
                                    std::shared_ptr<const Beteiligungsraster> fertig) {
    const std::shared_ptr<const Dateiinhalt> inhalt = behaltener_inhalt(realPath);
    if (!inhalt || !datei) return;
    try {
        geparste_raster().holen(realPath, inhalt, [&] {
            // The parse the views find for this content; only a raster of it serves them.
            if (geteilt_aus(layout, realPath, inhalt) != datei) throw FileError::nichtLesbar(realPath);
            if (fertig && fertig->datei == datei) return fertig;
            return std::make_shared<const Beteiligungsraster>(beteiligungsraster_bilden(datei));
        });
    } catch (const PwkFehler&) {
        // Left to the first view, which reads the file as it stands and reports its fault.
    }
}

namespace {

// The sessions of `datei` whose day lies from `von` to `bis`, in the file's order: found by
// the index of days of its compact form `raster` (made from that very parse) where it is
// complete, else by a walk over the sessions.
Beteiligungsdatei sitzungen_im_zeitraum(const Beteiligungsdatei& datei, const Beteiligungsraster* raster, const Date& von,
                                        const Date& bis) {
    Beteiligungsdatei d;
    d.layout = datei.layout;
    if (raster && raster->datei.get() == &datei && raster->nach_tag_vollstaendig) {
        const auto& nach_tag = raster->nach_tag;
        const auto anfang = std::lower_bound(nach_tag.begin(), nach_tag.end(), von.serial(),
                                             [](const auto& e, int tag) { return e.first < tag; });
        const auto ende = std::upper_bound(anfang, nach_tag.end(), bis.serial(),
                                           [](int tag, const auto& e) { return tag < e.first; });
        std::vector<std::size_t> nummern;
        nummern.reserve(static_cast<std::size_t>(ende - anfang));
        for (auto it = anfang; it != ende; ++it) nummern.push_back(it->second);
        std::sort(nummern.begin(), nummern.end());  // the file's order
        d.sitzungen.reserve(nummern.size());
        for (const std::size_t s : nummern) d.sitzungen.push_back(datei.sitzungen[s]);
        return d;
    }
    for (const Beteiligungssitzung& s : datei.sitzungen) {
        const Date tag = s.tag();
        if (von <= tag && tag <= bis) d.sitzungen.push_back(s);
    }
    return d;
}

// The sessions of a period, kept with the content they were read from (one entry a period).
GeparsteDateien<Beteiligungsdatei>& geparste_zeitraeume() {
    static GeparsteDateien<Beteiligungsdatei> behalten;
    return behalten;
}

}  // namespace

std::shared_ptr<const Beteiligungsdatei> beteiligung_im_zeitraum(BeteiligungsLayout layout, const QString& td,
                                                                 const Date& von, const Date& bis) {
    const QString real = beteiligungsdatei_pfad(layout, td);
    const std::shared_ptr<const Dateiinhalt> inhalt = dateiinhalt(real);
    const QString schluessel = real + u'\n' + QString::number(von.serial()) + u'-' + QString::number(bis.serial());
    return geparste_zeitraeume().holen(schluessel, inhalt, [&] {
        if (!inhalt) throw FileError::nichtLesbar(real);
        // The whole file parsed already for this content (the start's load parses the selected
        // training file): the period's sessions are taken from it, by its index of days when
        // its compact form is kept, instead of reading the file again.
        if (const std::shared_ptr<const Beteiligungsdatei> ganz = geparste_beteiligungen().gehalten(real, inhalt);
            ganz && ganz->layout == layout)
            return std::make_shared<const Beteiligungsdatei>(
                sitzungen_im_zeitraum(*ganz, geparste_raster().gehalten(real, inhalt).get(), von, bis));
        Dateileser r(inhalt, real);
        return std::make_shared<const Beteiligungsdatei>(datei_einlesen(
            r, layout, real, [] { return qint64(-1); }, [&](const Date& d) { return von <= d && d <= bis; }));
    });
}

std::vector<Date> beteiligung_tage(BeteiligungsLayout layout, const QString& td) {
    const QString real = beteiligungsdatei_pfad(layout, td);
    std::shared_ptr<const Dateiinhalt> inhalt = dateiinhalt(real);
    if (!inhalt) throw FileError::nichtLesbar(real);
    Dateileser r(std::move(inhalt), real);
    std::vector<Date> tage;
    datei_einlesen(r, layout, real, [] { return qint64(-1); }, [&](const Date& d) {
        tage.push_back(d);
        return false;
    });
    return tage;
}

Beteiligungsdatei beteiligung_lesen_gepuffert(BeteiligungsLayout layout, const QString& td) {
    return *beteiligung_geteilt(layout, td);
}

Beteiligungsdatei beteiligung_lesen(BeteiligungsLayout layout, const QString& td) {
    return beteiligung_datei_lesen(layout, beteiligungsdatei_pfad(layout, td));
}

namespace {

Beteiligungsdatei datei_lesen_oder_leer(BeteiligungsLayout layout, const QString& td) {
    const QString p = beteiligungsdatei_pfad(layout, td);
    if (!lesbar_vorhanden(p)) return Beteiligungsdatei{layout, {}};
    return beteiligung_datei_lesen(layout, p);
}

}  // namespace

Beteiligungsdatei alte_datei_lesen_oder_leer(const QString& td) { return datei_lesen_oder_leer(BeteiligungsLayout::Alt, td); }

namespace {

// The number of sessions of the file at `real`, found by reading past each of them, so that a
// damaged file throws the fault its parse would; the count is kept with the file's content.
// Which file the views count from is asked by views that need a few sessions of it (the year
// view, the season figures): the parse of every session, ten times the file's bytes, is kept
// only by the views that show them all.
std::size_t sitzungen_zaehlen(BeteiligungsLayout layout, const QString& real) {
    static GeparsteDateien<std::size_t> gezaehlt;
    const std::shared_ptr<const Dateiinhalt> inhalt = behaltener_inhalt(real);
    return *gezaehlt.holen(real, inhalt, [&] {
        if (!inhalt) throw FileError::nichtLesbar(real);
        Dateileser r(inhalt, real);
        std::size_t n = 0;
        datei_einlesen(r, layout, real, [] { return qint64(-1); }, [&n](const Date&) {
            ++n;
            return false;
        });
        return std::make_shared<const std::size_t>(n);
    });
}

}  // namespace

BeteiligungsLayout auswertungslayout(const QString& td) {
    if (!lesbar_vorhanden(beteiligungsdatei_pfad(BeteiligungsLayout::Kodiert, td))) return BeteiligungsLayout::Alt;
    if (!lesbar_vorhanden(beteiligungsdatei_pfad(BeteiligungsLayout::Alt, td))) return BeteiligungsLayout::Kodiert;
    std::size_t kodiert = 0;
    std::size_t alt = 0;
    try {
        kodiert = sitzungen_zaehlen(BeteiligungsLayout::Kodiert, beteiligungsdatei_pfad(BeteiligungsLayout::Kodiert, td));
    } catch (const PwkFehler&) {
        return BeteiligungsLayout::Alt;
    }
    // The old file's count, from its first item: a parse holds exactly as many sessions as
    // that item says (or fails), so an old file that claims no more than the coded one holds
    // is decided without parsing its thousands of sessions at every page.
    try {
        const QString alt_pfad = beteiligungsdatei_pfad(BeteiligungsLayout::Alt, td);
        if (std::shared_ptr<const Dateiinhalt> inhalt = dateiinhalt(alt_pfad)) {
            Dateileser kopf(std::move(inhalt), alt_pfad);
            if (static_cast<std::size_t>(anzahl_lesen(kopf)) <= kodiert) return BeteiligungsLayout::Kodiert;
        }
    } catch (const PwkFehler&) {
        // A first item that cannot be read is reported by the parse below, as before.
    }
    try {
        alt = sitzungen_zaehlen(BeteiligungsLayout::Alt, beteiligungsdatei_pfad(BeteiligungsLayout::Alt, td));
    } catch (const PwkFehler&) {
        return BeteiligungsLayout::Kodiert;
    }
    // The capture keeps both files in step; an old file with more sessions is one of an
    // installation whose sessions never reached the coded file.
    return kodiert >= alt ? BeteiligungsLayout::Kodiert : BeteiligungsLayout::Alt;
}

Beteiligungsdatei auswertungsdatei_lesen_oder_leer(const QString& td) { return datei_lesen_oder_leer(auswertungslayout(td), td); }

std::shared_ptr<const Beteiligungsdatei> auswertungsdatei_geteilt(const QString& td) {
    return beteiligung_geteilt(auswertungslayout(td), td);
}

void beteiligung_datei_schreiben(const Beteiligungsdatei& d, const QString& realPath) {
    RecordWriter w;
    w.number(static_cast<double>(d.sitzungen.size()));
    const std::size_t plaetze = static_cast<std::size_t>(slots_je_sitzung(d.layout));
    for (const Beteiligungssitzung& s : d.sitzungen) {
        w.line({s.datum, s.titel});
        w.line({s.tore_a, s.tore_b, s.abschluss});
        for (std::size_t k = 0; k < plaetze; ++k) {
            if (k < s.zeilen.size()) {
                const Beteiligungszeile& z = s.zeilen[k];
                w.line({z.spieler, z.anwesenheit, z.leistung, z.team});
            } else {
                w.line({Item(), Item(), Item(), Item()});
            }
        }
    }
    writeRecords(realPath, w);
}

void beteiligung_schreiben(const Beteiligungsdatei& d, const QString& td) {
    beteiligung_datei_schreiben(d, beteiligungsdatei_pfad(d.layout, td));
}

QString anwesenheit_wort(int code) {
    switch (code) {
    case 1: return QStringLiteral("teilgenommen");
    case 2: return QStringLiteral("krank");
    case 3: return QStringLiteral("verletzt");
    case 4: return QStringLiteral("verhindert");
    default: return QString();
    }
}

QString leistung_wort(int code) {
    switch (code) {
    case 1: return QStringLiteral("sehr gut");
    case 2: return QStringLiteral("gut");
    case 3: return QStringLiteral("unauffällig");
    case 4: return QStringLiteral("schlecht");
    case 5:
    case 6: return QStringLiteral("sehr schlecht");
    default: return QString();
    }
}

Beteiligungssitzung als_alte_sitzung(const Beteiligungssitzung& k) {
    Beteiligungssitzung a;
    a.datum = k.datum;
    a.titel = k.titel;
    a.tore_a = k.tore_a;
    a.tore_b = k.tore_b;
    a.abschluss = Item::text(k.mitAbschlussspiel(BeteiligungsLayout::Kodiert) ? QStringLiteral("J") : QString());
    a.zeilen.resize(kSlotsAlt);
    for (std::size_t j = 0; j < static_cast<std::size_t>(kSlotsAlt); ++j) {
        Beteiligungszeile& z = a.zeilen[j];
        if (j < k.zeilen.size()) {
            const Beteiligungszeile& q = k.zeilen[j];
            z.spieler = Item::text(q.name());
            z.anwesenheit = Item::text(anwesenheit_wort(q.anwesenheitscode()));
            z.leistung = Item::text(leistung_wort(q.leistungscode()));
            if (q.teamcode() == 1) z.team = Item::number(1);
        } else {
            z.spieler = Item::text(QString());
            z.anwesenheit = Item::text(anwesenheit_wort(1));
            z.leistung = Item::text(leistung_wort(3));
        }
    }
    return a;
}

void alte_datei_sitzung_setzen(const QString& td, const Beteiligungssitzung& kodiert) {
    Beteiligungsdatei d = alte_datei_lesen_oder_leer(td);
    Beteiligungssitzung neu = als_alte_sitzung(kodiert);
    const Date tag = neu.tag();
    const int erste = d.finden(tag);
    if (erste >= 0) {
        d.sitzungen[static_cast<std::size_t>(erste)] = std::move(neu);
        // Later sessions of the same date go: the one session stands for its date.
        for (std::size_t i = d.sitzungen.size(); i-- > static_cast<std::size_t>(erste) + 1;) {
            if (d.sitzungen[i].tag() == tag) d.sitzungen.erase(d.sitzungen.begin() + static_cast<std::ptrdiff_t>(i));
        }
    } else {
        auto stelle = d.sitzungen.begin();
        while (stelle != d.sitzungen.end() && !(tag < stelle->tag())) ++stelle;
        d.sitzungen.insert(stelle, std::move(neu));
    }
    beteiligung_schreiben(d, td);
}

void alte_datei_sitzung_entfernen(const QString& td, const Date& tag) {
    const QString p = beteiligungsdatei_pfad(BeteiligungsLayout::Alt, td);
    if (!dateiExistiert(p)) return;
    Beteiligungsdatei d = beteiligung_datei_lesen(BeteiligungsLayout::Alt, p);
    if (d.entfernen(tag)) beteiligung_datei_schreiben(d, p);
}

}  // namespace pwk
