#include "core/dateien/store.h"

#include "core/dateien/liga_dateien.h"

namespace pwk {

namespace {

const PaarungImSpeicher& leerePaarung() {
    static const PaarungImSpeicher leer{};
    return leer;
}

const Item& leererWert() {
    static const Item leer{};
    return leer;
}

}  // namespace

int spieltage_fuer_teams(int teams) { return spieltage_anzahl(teams); }

const PaarungImSpeicher& SpieltageDaten::paarung(int l, int tag, int zeile) const {
    if (zeile < 1 || zeile > kZeilenJeSpieltag) return leerePaarung();
    return liga[l].spieltag[tag][static_cast<std::size_t>(zeile)];
}

const PaarungImSpeicher& SpieltageDaten::paarung_an(int slot) const {
    if (slot < 1) return leerePaarung();
    // A league spans 380 slots (38 match days of 10 rows), a match day 10.
    const int l = (slot - 1) / 380 + 1;
    const int imLiga = slot - 380 * (l - 1);  // 1..380
    const int tag = (imLiga - 1) / kZeilenJeSpieltag + 1;
    const int zeile = imLiga - kZeilenJeSpieltag * (tag - 1);
    return paarung(l, tag, zeile);
}

const Item& SpieleDaten::aufstellung(int l, int g, int k) const {
    if (k < 1 || k > kAufstellungsplaetze) return leererWert();
    return spiel(l, g).aufstellung[static_cast<std::size_t>(k)];
}

namespace {

Datenbestand& bestand() {
    static Datenbestand b;
    return b;
}

std::uint64_t g_schreibstand = 0;
int g_ladend = 0;

}  // namespace

Datenbestand& datenbestand() {
    if (g_ladend == 0) ++g_schreibstand;
    return bestand();
}

const Datenbestand& daten() { return bestand(); }

std::uint64_t datenbestand_schreibstand() { return g_schreibstand; }

DatenbestandLaden::DatenbestandLaden() { ++g_ladend; }
DatenbestandLaden::~DatenbestandLaden() { --g_ladend; }

void datenbestand_zuruecksetzen() { datenbestand() = Datenbestand{}; }

void liga_kopf_aktualisieren(const Item& saison, const Item& teamanzahl, int spieltage) {
    // Views set the header they read at every drawing; the same header again is no change
    // of the store, so the next refresh need not reload what it was loaded with.
    const LigaKopf& jetzt = daten().liga_kopf;
    if (jetzt.liga_saison == saison && jetzt.liga_teamanzahl == teamanzahl && jetzt.liga_spieltage == spieltage) return;
    LigaKopf& kopf = datenbestand().liga_kopf;
    kopf.liga_saison = saison;
    kopf.liga_teamanzahl = teamanzahl;
    kopf.liga_spieltage = spieltage;
}

void aktuelle_liga_aktualisieren(const QString& liga) { datenbestand().aktuelle_auswahl.aktuelle_liga = Item::text(liga); }

void zonen_anzahl_aktualisieren(int anzahl) {
    // The games need not be read for it: the count waits for their load, if one is pending.
    datenbestand().spiele_daten.aendern([anzahl](SpieleDaten& sp) { sp.zonen_anzahl = anzahl; });
}

void ligen_liste_aktualisieren(const QStringList& ligen) {
    LigenListe& liste = datenbestand().ligen_liste;
    liste.ligen_anzahl = static_cast<int>(ligen.size());
    for (int l = 1; l <= liste.ligen_anzahl; ++l) liste.ligen_name.slot(l) = Item::text(ligen[l - 1]);
}

}  // namespace pwk
