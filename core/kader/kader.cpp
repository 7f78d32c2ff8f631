/*
 * Reads, edits and rewrites a squad's tables and files, with names as the link between a squad
 * player and his details. The tables are parallel columns counted from 1 beside a separate count,
 * so an append fills slot count + 1 in every column and raises the count last. The writers collect
 * the whole table in a RecordWriter and hand it to writeRecords in one call. Adding and changing a
 * player work on the store, removing one works on a copy, and the details and absence editors
 * change only the table they are given until the matching writer is called.
 */
#include "core/kader/kader.h"

#include "core/dateien/paths.h"
#include "core/dateien/record_cache.h"
#include "core/laden/loaders.h"

#include "core/dateien/exchange_sort.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace pwk {

namespace {

const QString kKaderOrdner = QStringLiteral("\\liga\\spielerkader\\");
const QString kDetailsLiteral = QStringLiteral("\\liga\\spielerkader\\spielerkader_details_");
const QString kAusfallLiteral = QStringLiteral("\\liga\\spielerkader\\spielerkader_info_");
const QString kEhemalige = QStringLiteral("\\temp\\ehemalige");


// Items 1 to 7 come from text boxes: always quoted texts.
Item textItem(const Item& item) { return Item::text(item_text(item)); }

// The functions that save from the store take the file name from here, so the selected squad must
// be the one whose players kader_daten holds.
QString aktuellerKader(const Datenbestand& ds) { return item_text(ds.aktuelle_auswahl.aktueller_kader); }

// The fault of a reader's report as an exception for the window.
[[noreturn]] void werfen(const QString& real, const LadeErgebnis& e) {
    // Of several faults in the report only the first reaches the exception; a report without one
    // gives an empty text.
    throw FileError(real, e.dateifehler.isEmpty() ? QString() : e.dateifehler.first());
}

}  // namespace

// --- squad file -----------------------------------------------------------------------------

void kader_lesen(const QString& kader, KaderDaten& k) {
    const QString real = pfad(kKaderOrdner, kader);  // a name that is no file name throws here
    LadeErgebnis e;
    if (!kaderdatei_lesen(kader, k, e)) werfen(real, e);
}

KaderDaten kader_lesen(const QString& kader) {
    KaderDaten k;
    kader_lesen(kader, k);
    return k;
}

// Nothing is converted in the result: AlsDatum only tests the birthdays, and both forms return the
// items as the plain read left them. The first birthday that fails ends the test, so later ones
// are not named.
KaderDaten kader_lesen(const QString& kader, Geburtstagsform form) {
    KaderDaten k = kader_lesen(kader);
    if (form == Geburtstagsform::WieGelesen) return k;
    for (int p = 1; p <= k.kader_anzahl; ++p) {
        const Item& g = k.kader_geburtstag[p];
        try {
            (void)g.toDate();
        } catch (const std::invalid_argument&) {
            throw FileError(pfad(kKaderOrdner, kader),
                            QStringLiteral("Der Geburtstag von %1 ist kein Datum.").arg(item_text(k.kader_name[p])));
        }
    }
    return k;
}

// Items 1 to 7 lose their stored type here: a phone number read as a number goes out as quoted
// text. Item 8 is passed through untouched, which is what keeps its type across a rewrite.
void kader_schreiben(const QString& kader, const KaderDaten& k) {
    RecordWriter w;
    w.number(k.kader_anzahl);
    for (int p = 1; p <= k.kader_anzahl; ++p) {
        w.line({textItem(k.kader_name[p]), textItem(k.kader_strasse[p]), textItem(k.kader_ort[p]),
                textItem(k.kader_telefon1[p]), textItem(k.kader_telefon2[p]), textItem(k.kader_handy[p]),
                textItem(k.kader_geburtstag[p]), k.kader_reserve[p]});
    }
    writeRecords(pfad(kKaderOrdner, kader), w);
}

// The values are matched to the struct by position, so this order must follow the declaration of
// Spielerfelder, with the birthday last.
Spielerfelder spielerfelder(const KaderDaten& k, int p) {
    return {item_text(k.kader_name[p]),     item_text(k.kader_strasse[p]), item_text(k.kader_ort[p]),
            item_text(k.kader_telefon1[p]), item_text(k.kader_telefon2[p]), item_text(k.kader_handy[p]),
            item_text(k.kader_geburtstag[p])};
}

bool ist_datum(const QString& text) { return Date::parseGerman(text).has_value(); }

// The first of several equal names wins, unlike details_platz, which takes the last. The 0 for no
// match lets callers use the result directly as a condition.
int kader_platz(const KaderDaten& k, const QString& name) {
    for (int p = 1; p <= k.kader_anzahl; ++p) {
        if (item_text(k.kader_name[p]) == name) return p;
    }
    return 0;
}

namespace {

// Leaves the name and item 8 alone: the name is the key by which a change finds its player, and an
// addition sets both itself. The birthday is stored as text, like the other fields.
void felderSetzen(KaderDaten& k, int p, const Spielerfelder& f) {
    k.kader_strasse.slot(p) = Item::text(f.strasse);
    k.kader_ort.slot(p) = Item::text(f.ort);
    k.kader_geburtstag.slot(p) = Item::text(f.geburtstag);
    k.kader_telefon1.slot(p) = Item::text(f.telefon1);
    k.kader_telefon2.slot(p) = Item::text(f.telefon2);
    k.kader_handy.slot(p) = Item::text(f.handy);
}

}  // namespace

// Two saves follow each other, the squad first and the details second. If the details cannot be
// written, the player is already in the squad file and in the store, while the store's details
// stay as they were. The next addition makes up for it, because it looks at every squad player and
// not just the new one.
int kader_spieler_anfuegen(Datenbestand& ds, const Spielerfelder& f) {
    const QString kader = aktuellerKader(ds);
    // The store takes the player only once his file is written: after a failed save the coach
    // can save him again, and the store says what the file holds.
    KaderDaten k = ds.kader_daten;
    const int p = k.kader_anzahl + 1;
    k.kader_name.slot(p) = Item::text(f.name);
    felderSetzen(k, p, f);
    // Item 8 is the one column written without conversion, so it is set to empty explicitly and
    // nothing left in that slot can reach the file.
    k.kader_reserve.slot(p) = Item();
    k.kader_anzahl = p;
    kader_schreiben(kader, k);
    ds.kader_daten = std::move(k);

    // Every player lacking a details record gets one under his own name, in squad order.
    const KaderDaten& kd = ds.kader_daten;
    DetailsDaten d = ds.details_daten;
    int angefuegt = 0;
    for (int q = 1; q <= kd.kader_anzahl; ++q) {
        // The search runs on the growing copy d, so a record appended a moment ago is found. Two
        // squad players of the same name without a record therefore get one record between them,
        // and the result counts 1.
        if (details_platz(d, item_text(kd.kader_name[q])) == 0) {
            details_anhaengen(d, Item::text(item_text(kd.kader_name[q])), heute());
            ++angefuegt;
        }
    }
    // The file comes before the store here as well; when everyone already had a record, the
    // details file is not touched.
    if (angefuegt > 0) details_schreiben(kader, d);
    ds.details_daten = std::move(d);
    return angefuegt;
}

// The name in f only selects the player, so a rename is not possible this way. With equal names
// the first one in the squad is changed.
void kader_spieler_aendern(Datenbestand& ds, const Spielerfelder& f) {
    KaderDaten& k = ds.kader_daten;
    if (const int p = kader_platz(k, f.name)) felderSetzen(k, p, f);
    kader_schreiben(aktuellerKader(ds), k);
}

// The copy is taken by value, so the caller's table keeps the player. Because the former players
// are written before the squad, a failure between the two saves leaves him in both files and never
// in neither.
bool kader_spieler_entfernen(const QString& kader, KaderDaten kopie, const QString& name) {
    const int p = kader_platz(kopie, name);
    if (p > 0) {
        Ehemaliger e;
        e.items = {textItem(kopie.kader_name[p]),     textItem(kopie.kader_strasse[p]),
                   textItem(kopie.kader_ort[p]),      textItem(kopie.kader_telefon1[p]),
                   textItem(kopie.kader_telefon2[p]), textItem(kopie.kader_handy[p]),
                   textItem(kopie.kader_geburtstag[p])};
        // Closes the gap by moving each later player down one slot, in ascending order so that no
        // slot is overwritten before it was copied. Removing 2 of 4 moves 3 to 2 and 4 to 3, and
        // the count becomes 3. All eight columns must move together, or a player would get
        // another's data; the old last slot keeps its content but lies beyond the count.
        for (int q = p; q < kopie.kader_anzahl; ++q) {
            kopie.kader_name.slot(q) = kopie.kader_name[q + 1];
            kopie.kader_strasse.slot(q) = kopie.kader_strasse[q + 1];
            kopie.kader_ort.slot(q) = kopie.kader_ort[q + 1];
            kopie.kader_telefon1.slot(q) = kopie.kader_telefon1[q + 1];
            kopie.kader_telefon2.slot(q) = kopie.kader_telefon2[q + 1];
            kopie.kader_handy.slot(q) = kopie.kader_handy[q + 1];
            kopie.kader_geburtstag.slot(q) = kopie.kader_geburtstag[q + 1];
            kopie.kader_reserve.slot(q) = kopie.kader_reserve[q + 1];
        }
        --kopie.kader_anzahl;
        // The whole list is read before it is written again with the new record at its end. A
        // damaged list throws here, before either file has been changed.
        std::vector<Ehemaliger> liste = ehemalige_lesen();
        liste.push_back(std::move(e));
        ehemalige_schreiben(liste);
    }
    kader_schreiben(kader, kopie);
    return p > 0;
}

// --- former players -----------------------------------------------------------------------

QString Ehemaliger::name() const { return item_text(items[0]); }

std::vector<Ehemaliger> ehemalige_lesen() {
    const QString real = pfad(kEhemalige);
    std::vector<Ehemaliger> liste;
    std::shared_ptr<const Dateiinhalt> inhalt = dateiinhalt(real);
    if (!inhalt) return liste;  // not there yet: no former players
    Dateileser r(std::move(inhalt), real);
    const int n = anzahl_lesen(r);
    for (int i = 1; i <= n; ++i) {
        Ehemaliger e;
        // Takes exactly as many items as the array holds. A different array size would shift every
        // record after the first.
        for (Item& x : e.items) x = r.next();
        liste.push_back(std::move(e));
    }
    return liste;
}

// Each item becomes quoted text, including those ehemalige_lesen had kept with the type found in
// the file.
void ehemalige_schreiben(const std::vector<Ehemaliger>& liste) {
    RecordWriter w;
    w.number(static_cast<double>(liste.size()));
    for (const Ehemaliger& e : liste) {
        std::vector<Item> z;
        z.reserve(e.items.size());
        for (const Item& x : e.items) z.push_back(textItem(x));
        w.line(z);
    }
    writeRecords(pfad(kEhemalige), w);
}

// Later matches overwrite earlier ones, and since removals are appended at the end, the last match
// is the latest. The file is read anew for each search.
std::optional<Spielerfelder> ehemaligen_suchen(const QString& name) {
    std::optional<Spielerfelder> gefunden;
    for (const Ehemaliger& e : ehemalige_lesen()) {
        if (e.name() != name) continue;
        const auto t = [&](int i) { return item_text(e.items[static_cast<std::size_t>(i)]); };
        gefunden = Spielerfelder{t(0), t(1), t(2), t(3), t(4), t(5), t(6)};
    }
    return gefunden;
}

// --- details and absences ------------------------------------------------------------------

int details_platz(const DetailsDaten& d, const QString& name) {
    int platz = 0;
    for (int n = 1; n <= d.details_anzahl; ++n) {
        if (item_text(d.details_name[n]) == name) platz = n;
    }
    return platz;
}

// Fills slot count + 1 in every column before the count makes the record visible.
int details_anhaengen(DetailsDaten& d, const Item& name, const Date& tag) {
    const int n = d.details_anzahl + 1;
    d.details_name.slot(n) = name;
    for (int i = 1; i <= kDetailWerteAnzahl; ++i) {
        // A fresh record thus has rating 0 in every category and an empty value 21, which
        // profil_zeilen_bilden shows as a 5 without a position.
        d.details_wert[static_cast<std::size_t>(i)].slot(n) = i <= 20 ? Item::number(0) : Item::text(QString());
    }
    for (int i = 1; i <= kDetailDatenAnzahl; ++i) d.details_datum[static_cast<std::size_t>(i)].slot(n) = tag;
    d.details_anzahl = n;
    return n;
}

// Equal names are all updated, so the last one, which details_platz finds, has the new content
// too. wert is used directly as an index and must lie within 1 to 30.
void details_wert_setzen(DetailsDaten& d, const QString& name, int wert, const Item& inhalt) {
    for (int n = 1; n <= d.details_anzahl; ++n) {
        if (item_text(d.details_name[n]) == name) d.details_wert[static_cast<std::size_t>(wert)].slot(n) = inhalt;
    }
}

void details_schreiben(const QString& kader, const DetailsDaten& d) {
    RecordWriter w;
    w.number(d.details_anzahl);
    for (int n = 1; n <= d.details_anzahl; ++n) {
        w.line({d.details_name[n]});
        for (int zeile = 0; zeile < 3; ++zeile) {
            std::vector<Item> z;
            // Row 0 takes values 1 to 10, row 1 takes 11 to 20 and row 2 takes 21 to 30; the value
            // index comes first, the record second.
            for (int i = 1 + 10 * zeile; i <= 10 + 10 * zeile; ++i) z.push_back(d.details_wert[static_cast<std::size_t>(i)][n]);
            w.line(z);
        }
        std::vector<Item> daten;
        for (int i = 1; i <= kDetailDatenAnzahl; ++i) daten.push_back(Item::date(d.details_datum[static_cast<std::size_t>(i)][n]));
        w.line(daten);
    }
    writeRecords(pfad(kDetailsLiteral, kader), w);
}

void ausfaelle_schreiben(const QString& kader, const AusfallDaten& a) {
    RecordWriter w;
    w.number(a.ausfall_anzahl);
    for (int n = 1; n <= a.ausfall_anzahl; ++n) {
        w.line({a.ausfall_nummer[n], a.ausfall_art[n], a.ausfall_spieler[n], a.ausfall_text[n]});
        w.line({a.ausfall_kennung[n], a.ausfall_von[n], a.ausfall_bis[n]});
    }
    writeRecords(pfad(kAusfallLiteral, kader), w);
}

// Number and slot are the same here. Count + 1 is free as long as the records are numbered without
// gaps, which ausfall_loeschen restores after each removal.
void ausfall_anhaengen(AusfallDaten& a, const Ausfall& neu) {
    const int m = a.ausfall_anzahl + 1;
    a.ausfall_nummer.slot(m) = Item::number(m);
    a.ausfall_art.slot(m) = Item::text(neu.art);
    a.ausfall_spieler.slot(m) = Item::text(neu.spieler);
    a.ausfall_text.slot(m) = Item::text(neu.text);
    a.ausfall_kennung.slot(m) = Item::number(neu.ausfall ? 1 : 0);
    a.ausfall_von.slot(m) = Item::text(neu.von);
    a.ausfall_bis.slot(m) = Item::text(neu.bis);
    a.ausfall_anzahl = m;
}

// Compacts the table in place: behalten never runs ahead of n, so no record is overwritten before
// it was read. Deleting number 2 of 1 to 4 moves record 3 to slot 2 and record 4 to slot 3,
// renumbers them 2 and 3, and returns 1.
int ausfall_loeschen(AusfallDaten& a, int nummer) {
    int behalten = 0;
    for (int n = 1; n <= a.ausfall_anzahl; ++n) {
        int eigene = 0;
        try {
            eigene = a.ausfall_nummer[n].toInt();
        } catch (const std::invalid_argument&) {
            eigene = 0;  // a number that is no number never matches a key
        }
        // Unreadable numbers were turned into 0 above, so a key of 0 must match nothing; otherwise
        // it would delete all of those records. The survivors are still renumbered.
        if (eigene == nummer && nummer != 0) continue;
        ++behalten;
        a.ausfall_nummer.slot(behalten) = Item::number(behalten);
        a.ausfall_art.slot(behalten) = a.ausfall_art[n];
        a.ausfall_spieler.slot(behalten) = a.ausfall_spieler[n];
        a.ausfall_text.slot(behalten) = a.ausfall_text[n];
        a.ausfall_kennung.slot(behalten) = a.ausfall_kennung[n];
        a.ausfall_von.slot(behalten) = a.ausfall_von[n];
        a.ausfall_bis.slot(behalten) = a.ausfall_bis[n];
    }
    const int entfernt = a.ausfall_anzahl - behalten;
    a.ausfall_anzahl = behalten;
    return entfernt;
}

// --- the profile chart of the player details ---------------------------------------------

const std::array<QString, kBewertungen>& bewertungs_kategorien() {
    // The position is the link to the stored values: index 0 names value 1, index 12 value 13.
    // Reordering the names would show existing ratings under the wrong category.
    static const std::array<QString, kBewertungen> kNamen{
        QStringLiteral("Zweikampf"),   QStringLiteral("Passen"),        QStringLiteral("Taktik"),
        QStringLiteral("Abschluss"),   QStringLiteral("Schnelligkeit"), QStringLiteral("Ausdauer"),
        QStringLiteral("Gewicht"),     QStringLiteral("Größe"),         QStringLiteral("Spielstärke"),
        QStringLiteral("Fitness"),     QStringLiteral("Erfahrung"),     QStringLiteral("Kopfball"),
        QStringLiteral("Form")};
    return kNamen;
}

int kategorie_nummer(const QString& name) {
    const auto& namen = bewertungs_kategorien();
    for (std::size_t i = 0; i < namen.size(); ++i) {
        if (namen[i] == name) return static_cast<int>(i) + 1;
    }
    return 0;
}

std::vector<ProfilZeile> profil_zeilen_bilden(const KaderDaten& k, const DetailsDaten& d, int kategorie) {
    std::vector<ProfilZeile> zeilen;
    // A negative count would turn into a huge size in the cast, hence the lower limit of 0.
    zeilen.reserve(static_cast<std::size_t>(std::max(0, k.kader_anzahl)));
    for (int i = 1; i <= k.kader_anzahl; ++i) {
        ProfilZeile z;
        z.name = item_text(k.kader_name[i]);
        int wert = 0;
        if (const int n = details_platz(d, z.name); n > 0) {
            // A number outside the value columns reads nothing and leaves 0, so every row then
            // shows 5. The upper limit is that of all 30 values, not of the 13 categories.
            if (kategorie >= 1 && kategorie <= kDetailWerteAnzahl) {
                try {
                    wert = d.details_wert[static_cast<std::size_t>(kategorie)][n].toInt();
                } catch (const std::invalid_argument&) {
                    wert = 0;  // a rating that is no number counts as unrated
                }
            }
            z.position = item_text(d.details_wert[21][n]);
        }
        z.bewertung = wert == 0 ? 5 : wert;
        zeilen.push_back(std::move(z));
    }
    // Both bounds are inclusive, so an empty list is passed as 0 to -1. The callbacks get row
    // indexes and work on zeilen itself; whole rows are swapped, which keeps name, rating and
    // position together.
    tauschsortieren(
        0, static_cast<int>(zeilen.size()) - 1, Tauschschleife::Voll,
        [&](int i, int j) {
            return zeilen[static_cast<std::size_t>(i)].bewertung > zeilen[static_cast<std::size_t>(j)].bewertung;
        },
        [&](int i, int j) { std::swap(zeilen[static_cast<std::size_t>(i)], zeilen[static_cast<std::size_t>(j)]); });
    return zeilen;
}

}  // namespace pwk
