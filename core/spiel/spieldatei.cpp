/*
 * Turns recorded games into a sequence of items and back, and finds their files in the games
 * folder. Reading goes from a path to the file's kept content, then through one parser that
 * spieldatei_lesen and Spielordner share, to a parsed game held in a common store. Writing
 * collects the items in memory before handing them over. The events have their own reader and
 * writer because the event entry's working file consists of that part alone. Reader and writer
 * must keep the same item order.
 */
#include "core/spiel/spieldatei.h"

#include "core/dateien/paths.h"

#include <algorithm>
#include <stdexcept>

namespace pwk {

Spielereignis Spielereignis::neu(const QString& art) {
    Spielereignis e;
    e.art = art;
    return e;
}

Spieldatei Spieldatei::neu(const QString& gegner) {
    Spieldatei s;
    s.aufstellung.fill(kSpielerPlatzhalter);
    s.gegner = gegner;
    return s;
}

QString spieldatei_praefix(SpielArt art) {
    switch (art) {
    case SpielArt::Ligaspiele: return QStringLiteral("SP106_");
    case SpielArt::Freundschaftsspiele: return QStringLiteral("Freundschaftsspiele_");
    case SpielArt::Pokalspiele: return QStringLiteral("Pokalspiele_");
    }
    return {};
}

QString spieldatei_pfad(const QString& dateiname) { return pfad(QStringLiteral("\\liga\\spiele\\"), dateiname); }

namespace {

// A minute that is empty or holds no number counts as minute 0 (the statistics count it in
// the first quarter of an hour) rather than making the whole game unreadable.
int minute_lesen(const Item& item) {
    try {
        return item.toInt();
    } catch (const std::invalid_argument&) {
        return 0;
    }
}

}  // namespace

void ereignisse_einlesen(Dateileser& r, std::vector<Spielereignis>& ziel) {
    const int n = anzahl_lesen(r);
    ziel.reserve(ziel.size() + static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        Spielereignis e;
        e.art = r.nextText();
        e.minute = minute_lesen(r.next());
        for (std::size_t k = 0; k < e.angabe.size(); ++k) {
            const Item& item = r.next();
            // Both an item without a value and a zero-length text end up as an empty QString; the
            // bit tells them apart. If only the second text has no value, ohne_wert becomes 2.
            if (item.isEmpty()) e.ohne_wert |= 1u << k;
            e.angabe[k] = item.toText();
        }
        e.torpunkt_x = r.nextNumber();
        e.torpunkt_y = r.nextNumber();
        for (double& p : e.punkte) p = r.nextNumber();
        ziel.push_back(std::move(e));
    }
}

void ereignisse_schreiben(RecordWriter& w, const std::vector<Spielereignis>& ereignisse) {
    w.number(static_cast<double>(ereignisse.size()));
    for (const Spielereignis& e : ereignisse) {
        w.line({Item::text(e.art), Item::number(e.minute)});
        std::vector<Item> texte;
        texte.reserve(e.angabe.size());
        for (std::size_t k = 0; k < e.angabe.size(); ++k) {
            // The bit alone is not enough: a text filled in after reading may still have its bit
            // set and would be lost.
            const bool leer = (e.ohne_wert & (1u << k)) != 0 && e.angabe[k].isEmpty();
            texte.push_back(leer ? Item() : Item::text(e.angabe[k]));
        }
        w.line(texte);
        w.line({Item::number(e.torpunkt_x), Item::number(e.torpunkt_y)});
        std::vector<Item> punkte;
        punkte.reserve(e.punkte.size());
        for (double p : e.punkte) punkte.push_back(Item::number(p));
        w.line(punkte);
    }
}

void spieldatei_einlesen(Dateileser& r, Spieldatei& ziel) {
    // ereignisse_einlesen appends, so without this reset a reused target would keep its old events
    // in front of the new ones.
    ziel = Spieldatei{};
    ereignisse_einlesen(r, ziel.ereignisse);
    for (QString& name : ziel.aufstellung) name = r.nextText();
    ziel.taktik = r.nextText();
    ziel.gegner = r.nextText();
}

namespace {

// The parsed game of the real path and its kept content, kept with the content it was
// parsed from.
std::shared_ptr<const Spieldatei> spiel_geteilt(const QString& datei, std::shared_ptr<const Dateiinhalt> inhalt) {
    // Being static, the store is shared by spieldatei_lesen and the Spielordner objects, and
    // outlives them.
    static GeparsteDateien<Spieldatei> behalten;
    if (!inhalt) throw dateiExistiert(datei) ? FileError::nichtLesbar(datei) : FileError::fehlt(datei);
    return behalten.holen(datei, inhalt, [&] {
        auto spiel = std::make_shared<Spieldatei>();
        Dateileser r(inhalt, datei);
        spieldatei_einlesen(r, *spiel);  // a damaged file throws and is not kept
        return spiel;
    });
}

}  // namespace

Spieldatei spieldatei_lesen(const QString& dateiname) {
    const QString datei = spieldatei_pfad(dateiname);
    // Hands out a copy, so the caller can change it without touching the shared parsed game.
    return *spiel_geteilt(datei, dateiinhalt(datei));
}

Spielordner::Spielordner() : ordner_(pfad(QStringLiteral("\\liga\\spiele"))) {}

// A file under exactly the name is the one the case-blind lookup finds first.
std::shared_ptr<const Dateiinhalt> Spielordner::genau(const QString& dateiname, QString& datei) const {
    if (!nameFuerDatei(dateiname)) return nullptr;
    const QString name = pwk::dateiname(dateiname);
    datei = ordner_.pfad() + u'/' + name;
    return ordner_.inhalt(name);
}

std::shared_ptr<const Spieldatei> Spielordner::lesen(const QString& dateiname) const {
    QString datei;
    // The exact name is tried first; when it gives nothing, datei is set anew for the case-blind
    // lookup.
    if (auto inhalt = genau(dateiname, datei)) return spiel_geteilt(datei, std::move(inhalt));
    datei = pfad_unter(ordner_.pfad(), QString(), {dateiname});
    return spiel_geteilt(datei, dateiinhalt(datei));
}

std::vector<SpielEintrag> Spielordner::liste(SpielArt art, const QString& liga) const {
    if (auto eintraege = liste_wenn_vorhanden(art, liga)) return std::move(*eintraege);
    return spielliste_lesen(art, liga);  // a missing list throws the reader's fault
}

std::optional<std::vector<SpielEintrag>> Spielordner::liste_wenn_vorhanden(SpielArt art, const QString& liga) const {
    QString datei;
    // The league name is tested by itself, before the prefix goes in front; an unusable one is
    // left to spielliste_pfad below.
    auto inhalt = nameFuerDatei(liga) ? genau(spielliste_praefix(art) + liga, datei) : nullptr;
    if (!inhalt) {
        datei = spielliste_pfad(art, liga);
        // Only an absent list gives nullopt. One that exists but yields no content throws, so it
        // is not mistaken for a missing one.
        if (!dateiExistiert(datei)) return std::nullopt;
        inhalt = dateiinhalt(datei);
        if (!inhalt) throw FileError::nichtLesbar(datei);
    }
    Dateileser r(std::move(inhalt), datei);
    std::vector<SpielEintrag> eintraege;
    spielliste_einlesen(r, art, eintraege);
    return eintraege;
}

void spieldatei_schreiben(const QString& dateiname, const Spieldatei& spiel) {
    const QString datei = spieldatei_pfad(dateiname);
    RecordWriter w;
    ereignisse_schreiben(w, spiel.ereignisse);
    for (const QString& name : spiel.aufstellung) w.text(name);
    w.text(spiel.taktik);
    w.text(spiel.gegner);
    writeRecords(datei, w);
}

// "SV Nord2023_(Heim)" has 18 characters, so the first 7 remain: "SV Nord". For keys shorter than
// 11 the max gives 0 and thus an empty name; a negative length would make left() return the whole
// key.
QString ligaspiel_gegner(const QString& schluessel) { return schluessel.left(std::max<qsizetype>(0, schluessel.size() - 11)); }

QString ligaspiel_listentext(const QString& schluessel) {
    const bool heim = schluessel.endsWith(QStringLiteral("_(Heim)"));
    // A key such as "2023_(Ausw)" has the mark but, at 11 characters, no opponent, so it is shown
    // unchanged.
    if ((!heim && !schluessel.endsWith(QStringLiteral("_(Ausw)"))) || schluessel.size() <= 11) return schluessel;
    return ligaspiel_gegner(schluessel) + (heim ? QStringLiteral(" (H)") : QStringLiteral(" (A)"));
}

}  // namespace pwk
