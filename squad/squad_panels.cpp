#include "squad/squad_panels.h"

#include "core/adressliste.h"
#include "core/beteiligung.h"
#include "core/exchange_sort.h"
#include "core/gemeinsame_dateien.h"
#include "core/kader.h"
#include "core/ligaspiele.h"
#include "core/loaders.h"
#include "core/notenschnitt.h"
#include "core/numbers.h"
#include "core/paths.h"
#include "core/saisonwerte.h"
#include "core/store.h"
#include "mainwindow/druck_schluessel.h"
#include "mainwindow/heading_bands.h"
#include "mainwindow/main_window.h"
#include "platform/controls.h"
#include "platform/msgbox.h"
#include "platform/picture_box.h"
#include "platform/picture_drawing.h"

#include <algorithm>
#include <utility>

namespace pwk {

namespace {

const QColor kGrau = RGB(160, 160, 160);
const QColor kHellgrau = RGB(210, 210, 210);
const QColor kDunkelgrau = RGB(80, 80, 80);
const QColor kGelb = RGB(255, 255, 0);
const QColor kGruen = RGB(0, 255, 0);
const QString kTahoma = QStringLiteral("Tahoma");

QString txt(const Item& i) { return item_text(i); }

// Text at a point in the current colour, staying on the line.
void schreiben_an(PictureBox& b, double x, double y, const QString& t) {
    b.currentX = x;
    b.currentY = y;
    b.print(t, false);
}
void zahl_an(PictureBox& b, double x, double y, double v) { schreiben_an(b, x, y, druckForm(v)); }
void fett_an(PictureBox& b, double x, double y, const QString& t, bool fett) {
    b.fontBold = fett;
    schreiben_an(b, x, y, t);
    b.fontBold = false;
}

void fehler_anfuegen(QStringList& ziel, const QStringList& neu) {
    for (const QString& f : neu)
        if (!ziel.contains(f)) ziel << f;
}

// The squad of the store's current squad file, or the store's squad when the file cannot
// be read (named).
KaderDaten kader_holen(const QString& kader, QStringList& fehler) {
    KaderDaten k;
    if (!dateifehler_sammeln(fehler, [&] { k = kader_lesen(kader); })) return daten().kader_daten;
    return k;
}

struct Namensteile {
    QString vorname;
    QString nachname;
};
Namensteile teilen(const QString& name) {
    Namensteile t;
    name_teilen(name, t.nachname, t.vorname);
    return t;
}

}  // namespace

// --- Short info ------------------------------------------------------------------------------

QStringList kurzinfo_spieler_zeichnen(PictureBox& b, const QString& spieler, const KurzinfoOptionen& ko) {
    SaisonwerteOptionen o = ko.werte;
    o.karten = false;
    const Saisonergebnis e = spieler_saisonwerte(QStringList{spieler}, o);
    const SpielerSaisonwerte& w = e.spieler.front();
    QStringList fehler = e.dateifehler;
    const KaderDaten k = kader_holen(e.kader, fehler);

    b.clear();
    const double W = ko.W > 0 ? ko.W : b.scaleWidth();
    const double H = ko.H > 0 ? ko.H : b.scaleHeight();
    const double L = ko.links * W;
    if (ko.druckbaender) {
        // To the page's right edge, not past it: the page is a little narrower than 1.2 W.
        const double rechts = std::min(1.2 * W, bild_rechts(b));
        b.filledBox(0.05 * W, 0.07 * H, rechts, 0.1 * H, kDunkelgrau);
        b.box(0.05 * W, 0.07 * H, rechts, 0.1 * H, kSchwarz);
        b.foreColor = kWeiss;
        fett_an(b, 0.1 * W, 0.071 * H, QStringLiteral("Kurzinfo - Spieler"), true);
        b.filledBox(0.05 * W, 0.1 * H, rechts, 0.15 * H, kHellgrau);
        b.box(0.05 * W, 0.1 * H, rechts, 0.15 * H, kSchwarz);
        b.foreColor = kSchwarz;
        b.fontSize = 16;
        fett_an(b, 0.1 * W, 0.101 * H, spieler, true);
        b.fontSize = 8;
    } else {
        titelbalken_auf_bild(b, BalkenStil::Erster, 1, 1, QStringLiteral("Kurzinfo - Spieler"), spieler, 0.075);
    }
    const double BL = ko.band_links * W;
    if (ko.band_umrandet)
        kasten_zeichnen(b, BL, ko.band_oben * H, 1.1 * W, 0.2 * H, kGrau);
    else
        b.filledBox(BL, ko.band_oben * H, 1.1 * W, 0.2 * H, kGrau);
    if (ko.druckbaender) {
        b.fontName = kTahoma;
        b.fontSize = 8;
    }
    // The two heading lines share the heading band, the bold one in its upper half and the
    // plain one in its lower half, each by the cell rule up to the next column: on the screen
    // the band is lower than two lines of 8 point.
    const double k1 = std::max(ko.kopfzeile, ko.band_oben) * H, k3 = 0.2 * H, k2 = (k1 + k3) / 2;
    const struct {
        double x, bis;
        const char* fett;
        const char* schlicht;
    } koepfe[] = {{0.1, 0.34, "Nr. / Name", ""},
                  {0.34, 0.63, "Spielstatistik", "Sp Einw. Ausw. Tore Vorlag."},
                  {0.63, 0.85, "Trainingsbeteili.", "  TG      in%   in%(-4)"},
                  {0.85, 1.1, "Sonstiges", "Alter  Geburtstag"}};
    for (const auto& kopf : koepfe) {
        zellentext_im_kasten_an(b, kopf.x * W, k1, kopf.bis * W, k2, QString::fromUtf8(kopf.fett), kSchwarz, true);
        if (*kopf.schlicht)
            zellentext_im_kasten_an(b, kopf.x * W, k2, kopf.bis * W, k3, QString::fromUtf8(kopf.schlicht), kSchwarz,
                                    false);
    }
    b.fontBold = false;
    const double r = 0.8 * H / 25;
    const Date heute = pwk::heute();

    int treffer = 0;
    for (int i = 1; i <= k.kader_anzahl; ++i) {
        if (txt(k.kader_name[i]) != spieler) continue;
        ++treffer;
        b.filledBox(L, 0.2 * H, 1.1 * W, 0.2 * H + r, treffer % 2 == 1 ? kHellgrau : kWeiss);
        const double ob1 = 0.2 * H + 0.005 * H, u1 = 0.2 * H + r - 0.005 * H, t1 = ob1 + 0.001 * H;
        kasten_zeichnen(b, 0.065 * W, ob1, 0.1 * W, u1, kBlau);
        b.foreColor = kWeiss;
        zahl_an(b, 0.066 * W, t1, i);
        b.foreColor = kSchwarz;
        kasten_zeichnen(b, 0.11 * W, ob1, 0.325 * W, u1, kWeiss);
        kasten_zeichnen(b, 0.34 * W, ob1, 0.61 * W, u1, kWeiss);
        kasten_zeichnen(b, 0.63 * W, ob1, 0.82 * W, u1, kWeiss);
        if (w.trainings_teilgenommen != 0) zahl_an(b, 0.638 * W, t1, w.trainings_teilgenommen);
        schreiben_an(b, 0.69 * W, t1,
                     druckForm(w.beteiligung_prozent) + QStringLiteral("  ") + druckForm(w.beteiligung_prozent_letzte4));
        kasten_zeichnen(b, 0.85 * W, ob1, 1.05 * W, u1, kWeiss);
        schreiben_an(b, 0.115 * W, t1, txt(k.kader_name[i]));
        const int liga[] = {w.liga.spiele, w.liga.eingewechselt, w.liga.ausgewechselt, w.liga.tore, w.liga.vorlagen};
        for (int f = 0; f < 5; ++f) zahl_an(b, (0.35 + 0.05 * f) * W, t1, liga[f]);
        // A birthday that is no date leaves the age empty; everything else is drawn.
        if (const auto alter = alter_in_jahren(k.kader_geburtstag[i], heute)) zahl_an(b, 0.85 * W, t1, *alter);
        schreiben_an(b, 0.9 * W, t1, txt(k.kader_geburtstag[i]));
        b.filledBox(L, 0.25 * H, 1.1 * W, 0.3 * H, kGrau);

        const double o2 = 0.2 * H + 1.5 * r + 0.005 * H, u2 = 0.2 * H + 2.5 * r - 0.005 * H;
        for (int kk = 1; kk <= (ko.positionen ? 4 : 0); ++kk) {
            const double x = (0.63 + 0.0475 * (kk - 1)) * W;
            const bool code = kk % 2 == 1;
            kasten_zeichnen(b, x, o2, (0.63 + 0.0475 * kk) * W, u2, code ? kBlau : kWeiss);
            const std::size_t p = kk <= 2 ? 0 : 1;
            if (p >= w.positionen.size()) continue;
            b.foreColor = code ? kWeiss : kSchwarz;
            if (code)
                fett_an(b, x + 0.005 * W, o2 + 0.001 * H, w.positionen[p].code, true);
            else
                fett_an(b, x + 0.005 * W, o2 + 0.001 * H, druckForm(w.positionen[p].starts), true);
            b.foreColor = kSchwarz;
        }
        const auto wettbewerbszeile = [&](double oben, const QString& titel, const Spielwerte& s) {
            const double unten = oben + r - 0.01 * H;
            fett_an(b, 0.115 * W, oben + 0.001 * H, titel, true);
            kasten_zeichnen(b, 0.34 * W, oben, 0.6 * W, unten, kWeiss);
            const int v[] = {s.spiele, s.eingewechselt, s.ausgewechselt, s.tore, s.vorlagen};
            for (int f = 0; f < 5; ++f) zahl_an(b, (0.35 + 0.05 * f) * W, oben + 0.001 * H, v[f]);
        };
        wettbewerbszeile(o2, QStringLiteral("Pokal:"), w.pokal);
        wettbewerbszeile(0.2 * H + 2.3 * r + 0.005 * H, QStringLiteral("Freundschaftssp.:"), w.freundschaft);
    }
    const double rahmen_unten = ko.rahmen_unten > 0 ? ko.rahmen_unten * H : 0.27 * H + r;
    for (double x : {0.84, 0.62, 0.33}) b.line(x * W, ko.rahmen_oben * H, x * W, rahmen_unten, kSchwarz);
    b.box(ko.rahmen_links * W, ko.rahmen_oben * H, 1.1 * W, rahmen_unten, kSchwarz);

    // The contact line: every squad position up to the count holding the selected name.
    if (!spieler.isEmpty()) {
        const double ok = 0.3 * H + 0.25 * r + 0.005 * H, u = 0.3 * H + 1.25 * r - 0.005 * H;
        for (int i = 1; i <= k.kader_anzahl; ++i) {
            if (txt(k.kader_name[i]) != spieler) continue;
            const std::pair<std::pair<double, double>, QString> felder[] = {
                {{0.065, 0.45}, txt(k.kader_strasse[i])},
                {{0.46, 0.61}, txt(k.kader_telefon1[i])},
                {{0.62, 0.75}, txt(k.kader_telefon2[i])},
                {{0.76, 0.99}, txt(k.kader_handy[i])},
            };
            for (const auto& [x, t] : felder) {
                kasten_zeichnen(b, x.first * W, ok, x.second * W, u, kWeiss);
                schreiben_an(b, x.first * W + 0.01 * W, ok + 0.001 * H, t);
            }
        }
    }
    b.fontName = kTahoma;
    b.fontSize = 8;
    b.fontBold = false;
    b.foreColor = kSchwarz;
    return fehler;
}

// --- Squad overview A ------------------------------------------------------------------------

namespace {

struct KaderZeileA {
    int kaderposition = 0;
    Namensteile teile;
    Item geburtstag;
    SpielerSaisonwerte werte;
};

// Cell and text colour of a share.
std::pair<QColor, QColor> anteilfarben(double v) {
    if (v < 0.5) return {kRot, kWeiss};
    if (v < 0.75) return {kGelb, kSchwarz};
    return {kGruen, kSchwarz};
}

void fenster_zustand_schreiben() {
    dateien::wert_schreiben(dateien::timer, QStringLiteral("spielerkader"));
    dateien::menue_schreiben(QStringLiteral("Spielerkader"));
}

void leerer_kader(PictureBox& b, bool mit_kopf) {
    b.clear();
    titelbalken_auf_bild(b, BalkenStil::Zweiter, 1, 1, QStringLiteral("Info"), QStringLiteral("[KEINE DATEN VORHANDEN]"), 0.4);
    if (mit_kopf)
        titelbalken_auf_bild(b, BalkenStil::Erster, 1, 1, QStringLiteral("Mannschaft"), QStringLiteral("Spielerkader"), 0.075);
}

template <class Zeile, class Schluessel>
void tauschordnen(std::vector<Zeile>& z, Schluessel schluessel) {
    tauschsortieren(
        0, static_cast<int>(z.size()) - 1, Tauschschleife::Voll,
        [&](int i, int j) { return schluessel(z[static_cast<std::size_t>(i)]) < schluessel(z[static_cast<std::size_t>(j)]); },
        [&](int i, int j) { std::swap(z[static_cast<std::size_t>(i)], z[static_cast<std::size_t>(j)]); });
}

}  // namespace

QStringList spielerkader_a_zeichnen(PictureBox& b) {
    const AktuelleAuswahl& a = daten().aktuelle_auswahl;
    if (!beteiligungsdatei_vorhanden(BeteiligungsLayout::Kodiert, txt(a.aktuelle_trainingsdatei))) {
        msgbox(kMeldungKeineTrainingsdatei, Knoepfe::Ok, kTitelInfo);
        return {};
    }
    fenster_zustand_schreiben();
    b.fontName = kTahoma;
    QStringList fehler;
    const KaderDaten k = kader_holen(txt(a.aktueller_kader), fehler);
    if (k.kader_anzahl < 1) {
        leerer_kader(b, true);
        return fehler;
    }
    QStringList namen;
    for (int i = 1; i <= k.kader_anzahl; ++i) namen << txt(k.kader_name[i]);
    SaisonwerteOptionen o;
    o.pokal = o.freundschaft = false;
    o.karten = true;
    o.positionsregel = Positionsregel::JedeZone;
    o.beteiligung = Beteiligungsregel::GeplanteTage;
    o.auswahl_neu_lesen = false;
    Saisonergebnis e = spieler_saisonwerte(namen, o);
    fehler_anfuegen(fehler, e.dateifehler);

    std::vector<KaderZeileA> zeilen;
    for (int i = 1; i <= k.kader_anzahl; ++i)
        zeilen.push_back({i, teilen(namen[i - 1]), k.kader_geburtstag[i], std::move(e.spieler[static_cast<std::size_t>(i - 1)])});
    tauschordnen(zeilen, [](const KaderZeileA& z) { return z.teile.nachname; });

    b.clear();
    b.fontBold = false;
    const double W = b.scaleWidth();
    const double H = b.scaleHeight();
    const int N = static_cast<int>(zeilen.size());
    const int n = std::min(N, 45);
    const double h = 0.85 * H / n;
    kasten_zeichnen(b, 0, 0.162 * H, 1.1 * W, 0.2 * H, kGrau);
    b.fontSize = 8;
    const auto kopf = [&](double x, double y, const char* t, bool fett) {
        b.fontName = kTahoma;
        fett_an(b, x * W, y * H, QString::fromUtf8(t), fett);
    };
    const auto regel = [&](double x) { b.line(x * W, 0.15 * H, x * W, 0.15 * H + (n + 2) * h, kSchwarz); };
    kopf(0.065, 0.16, "Nr. / Name", true);
    regel(0.265);
    kopf(0.27, 0.16, "Positionen", true);
    kopf(0.27, 0.18, "Top2-Starter", false);
    regel(0.395);
    kopf(0.4, 0.16, "Spielstatistik - Liga", true);
    kopf(0.4, 0.18, "SP    EW    AW    TO    VO", false);
    regel(0.595);
    kopf(0.6, 0.16, "Trainingsbeteiligung", true);
    kopf(0.6, 0.18, "alle/2Wo [Anzahl/in%]", false);
    regel(0.795);
    kopf(0.8, 0.16, "Karten", true);
    kopf(0.8, 0.18, "Gelb Ge/Ro  Rot  Alter", false);
    b.fontBold = false;

    const Date heute = pwk::heute();
    int gruppe = 0;
    for (int r = 1; r <= N; ++r) {
        const KaderZeileA& z = zeilen[static_cast<std::size_t>(r - 1)];
        const SpielerSaisonwerte& w = z.werte;
        const double top = 0.2 * H + (r - 1) * h, bottom = 0.2 * H + r * h;
        const double oben = top + 0.003 * H;
        if (++gruppe == 6) {
            gruppe = 1;
            b.line(0.065 * W, top + 0.002 * H, W, top + 0.002 * H, kDunkelgrau);
        }
        kasten_zeichnen(b, 0.065 * W, oben, 0.1 * W, bottom, kBlau);
        b.foreColor = kWeiss;
        zahl_an(b, 0.066 * W, top + 0.004 * H, r);
        b.foreColor = kSchwarz;
        kasten_zeichnen(b, 0.11 * W, oben, 0.26 * W, bottom, kWeiss);
        schreiben_an(b, 0.115 * W, top + 0.004 * H, z.teile.nachname + QStringLiteral(", ") + z.teile.vorname);
        for (std::size_t kk = 0; kk < 2 && kk < w.positionen.size(); ++kk) {
            if (w.positionen[kk].starts <= 0) continue;
            const double x0 = 0.27 * W + static_cast<double>(kk) * 0.06 * W;
            kasten_zeichnen(b, x0, oben, x0 + 0.03 * W, bottom, kBlau);
            b.foreColor = kWeiss;
            schreiben_an(b, x0 + 0.003 * W, oben + 0.001 * H, w.positionen[kk].code);
            b.foreColor = kSchwarz;
            kasten_zeichnen(b, x0 + 0.03 * W, oben, x0 + 0.06 * W, bottom, kWeiss);
            zahl_an(b, x0 + 0.031 * W, oben + 0.001 * H, w.positionen[kk].starts);
        }
        const int liga[] = {w.liga.spiele, w.liga.eingewechselt, w.liga.ausgewechselt, w.liga.tore, w.liga.vorlagen};
        for (int kk = 1; kk <= 5; ++kk) {
            const int v = liga[kk - 1];
            if (v <= 0) continue;
            const double x0 = 0.4 * W + (kk - 1) * 0.035 * W;
            const double o5 = top + 0.005 * H;
            kasten_zeichnen(b, x0, o5, 0.4 * W + kk * 0.035 * W - 0.0035 * W, bottom,
                            kk == 1 ? RGB(200, 200, 255) : kk == 4 ? RGB(200, 255, 200) : kWeiss);
            zahl_an(b, x0 + 0.001 * W, o5 + 0.001 * H, v);
        }
        const double beteiligung[] = {static_cast<double>(w.trainings_teilgenommen), w.beteiligung_prozent,
                                      static_cast<double>(w.teilgenommen_letzte4), w.beteiligung_prozent_letzte4};
        for (int kk = 1; kk <= 4; ++kk) {
            const double v = beteiligung[kk - 1];
            if (v <= 0) continue;
            const double x0 = 0.6 * W + (kk - 1) * 0.04 * W;
            const double x1 = 0.6 * W + kk * 0.04 * W - 0.004 * W;
            if (kk % 2 == 1) {
                kasten_zeichnen(b, x0, oben, x1, bottom, kWeiss);
                zahl_an(b, x0 + 0.001 * W, oben + 0.001 * H, v);
                continue;
            }
            const auto [zelle, schrift] = anteilfarben(v);
            kasten_zeichnen(b, x0, oben, x1, bottom, zelle);
            b.foreColor = schrift;
            schreiben_an(b, x0 + 0.001 * W + (v < 1 ? 0.002 * W : 0), oben + 0.001 * H, formatZahl(v, QStringLiteral("0%")));
            b.foreColor = kSchwarz;
        }
        const std::optional<int> alter = alter_in_jahren(z.geburtstag, heute);
        const int karten[] = {w.liga_gelb, w.liga_gelb_rot, w.liga_rot, alter.value_or(0)};
        for (int kk = 1; kk <= 4; ++kk) {
            const int v = karten[kk - 1];
            if (v <= 0) continue;
            const double x0 = 0.8 * W + (kk - 1) * 0.035 * W;
            kasten_zeichnen(b, x0, oben, 0.8 * W + kk * 0.035 * W - 0.0035 * W, bottom, kk == 4 ? kBlau : kWeiss);
            b.foreColor = kk == 4 ? kWeiss : kSchwarz;
            zahl_an(b, x0 + 0.001 * W, oben + 0.001 * H, v);
            b.foreColor = kSchwarz;
        }
    }
    titelbalken_auf_bild(b, BalkenStil::Erster, 1, 1, QStringLiteral("Mannschaft"), QStringLiteral("Spielerkader"), 0.075);
    return fehler;
}

// --- Squad overview B ------------------------------------------------------------------------

namespace {

int g_kader_b_sortierung = 0;
std::array<std::array<int, kZehnWerteSlots + 1>, 10> g_zehn_werte{};

struct Positionsart {
    const char* code;
    QColor zelle;
    QColor schrift;
};
const Positionsart kPositionen[] = {
    {"TW", RGB(255, 0, 0), kWeiss},          {"LV", RGB(80, 255, 80), kSchwarz},   {"IV", RGB(150, 255, 150), kSchwarz},
    {"RV", RGB(200, 255, 200), kSchwarz},    {"DM", RGB(130, 130, 255), kWeiss},   {"LM", RGB(100, 100, 255), kWeiss},
    {"RM", RGB(190, 190, 255), kSchwarz},    {"OM", RGB(160, 160, 255), kSchwarz}, {"ST", RGB(255, 255, 0), kSchwarz},
};
int positionsrang(const QString& code) {
    for (int i = 0; i < 9; ++i)
        if (code == QLatin1String(kPositionen[i].code)) return i + 1;
    return 0;
}

struct KaderZeileB {
    int kaderposition = 0;
    Namensteile teile;
    QString position;
    int rang = 0;
    int details = 0;  // the last details record naming the player; 0 none
    SpielerSaisonwerte werte;
};

}  // namespace

int kader_b_sortierung() { return g_kader_b_sortierung; }
std::array<std::array<int, kZehnWerteSlots + 1>, 10>& zehn_werte_felder() { return g_zehn_werte; }
void zehn_werte_leeren(int bis_slot) {
    for (auto& feld : g_zehn_werte)
        for (int i = 1; i <= bis_slot && i <= kZehnWerteSlots; ++i) feld[static_cast<std::size_t>(i)] = 0;
}

QStringList spielerkader_b_zeichnen(PictureBox& b) {
    fenster_zustand_schreiben();
    b.fontName = kTahoma;
    const Datenbestand& ds = daten();
    const KaderDaten& k = ds.kader_daten;
    const int N = k.kader_anzahl;
    zehn_werte_leeren(std::min(N, kZehnWerteSlots));
    if (N < 1) {
        leerer_kader(b, false);
        return {};
    }
    QStringList namen;
    for (int i = 1; i <= N; ++i) namen << txt(k.kader_name[i]);
    SaisonwerteOptionen o;
    o.liga = false;
    o.positionen = false;
    o.beteiligung = Beteiligungsregel::Keine;
    o.auswahl_neu_lesen = false;
    Saisonergebnis e = spieler_saisonwerte(namen, o);

    std::vector<KaderZeileB> zeilen;
    const DetailsDaten& d = ds.details_daten;
    for (int p = 1; p <= N; ++p) {
        KaderZeileB z;
        z.kaderposition = p;
        z.teile = teilen(namen[p - 1]);
        for (int r = 1; r <= d.details_anzahl; ++r)
            if (txt(d.details_name[r]) == namen[p - 1]) {
                z.details = r;
                z.position = txt(d.details_wert[21][r]);
            }
        z.rang = positionsrang(z.position);
        z.werte = std::move(e.spieler[static_cast<std::size_t>(p - 1)]);
        if (p <= kZehnWerteSlots) {
            const std::array<int, 10> zehn = z.werte.zehn_werte();
            for (std::size_t f = 0; f < 10; ++f) g_zehn_werte[f][static_cast<std::size_t>(p)] = zehn[f];
        }
        zeilen.push_back(std::move(z));
    }
    g_kader_b_sortierung = g_kader_b_sortierung != 1 ? 1 : 2;
    const bool nach_position = g_kader_b_sortierung == 2;
    if (nach_position)
        tauschordnen(zeilen, [](const KaderZeileB& z) { return z.rang; });
    else
        tauschordnen(zeilen, [](const KaderZeileB& z) { return z.teile.nachname; });

    const double W = b.scaleWidth();
    const double H = b.scaleHeight();
    const int n = std::min(N, 45);
    const double r = 0.85 * H / n;
    b.clear();
    kasten_zeichnen(b, 0, 0.162 * H, 1.1 * W, 0.2 * H, kGrau);
    fett_an(b, 0.1 * W, 0.16 * H, QStringLiteral("Nr. / Name"), true);
    fett_an(b, 0.27 * W, 0.16 * H, QStringLiteral("Spielstatistik - Pokal"), true);
    schreiben_an(b, 0.27 * W, 0.18 * H, QStringLiteral("Sp Einw. Ausw. Tore Vorlag."));
    fett_an(b, 0.47 * W, 0.16 * H, QStringLiteral("Spielstatistik - Freunds."), true);
    schreiben_an(b, 0.47 * W, 0.18 * H, QStringLiteral("Sp Einw. Ausw. Tore Vorlag."));
    for (double x : {0.265, 0.465, 0.665}) b.line(x * W, 0.15 * H, x * W, 0.15 * H + (n + 2) * r, kSchwarz);
    titelbalken_auf_bild(b, BalkenStil::Erster, 1, 1, QStringLiteral("Mannschaft"), QStringLiteral("Spielerkader"), 0.075);

    // Legend of the ratings.
    {
        const double x1 = 0.67 * W, y1 = 0.1 * H - 2 * r + 0.003 * H;
        kasten_zeichnen(b, x1, y1, 0.67 * W + 4 * 0.08 * W - 0.02 * 0.08 * W, 0.1 * H - r, kBlau);
        b.foreColor = kWeiss;
        fett_an(b, x1 + 0.003 * W, y1 + 0.001 * H, QStringLiteral("Spielerprofil - Details"), true);
        b.foreColor = kSchwarz;
        for (int kk = 1; kk <= 13; ++kk) {
            const int zeile = (kk - 1) % 4 + 1, spalte = (kk - 1) / 4 + 1;
            const double lx = 0.67 * W + (spalte - 1) * 0.08 * W, ly = 0.075 * H + (zeile - 1) * r + 0.003 * H;
            kasten_zeichnen(b, lx, ly, 0.67 * W + spalte * 0.08 * W - 0.02 * 0.08 * W, 0.075 * H + zeile * r, kWeiss);
            b.fontSize = 6;
            schreiben_an(b, lx + 0.003 * W, ly + 0.001 * H,
                         formatZahl(kk, QStringLiteral("00")) + u' ' + bewertungs_kategorien()[static_cast<std::size_t>(kk - 1)]);
            b.fontSize = 8;
        }
        for (int kk = 1; kk <= 13; ++kk) {
            const double lx = 0.67 * W + (kk - 1) * 0.025 * W, ly = 0.2 * H - r + 0.003 * H;
            kasten_zeichnen(b, lx, ly, 0.67 * W + kk * 0.025 * W - 0.1 * 0.025 * W, 0.2 * H, kBlau);
            b.foreColor = kWeiss;
            fett_an(b, lx + 0.001 * W, ly + 0.001 * H, formatZahl(kk, QStringLiteral("00")), true);
            b.foreColor = kSchwarz;
        }
    }

    for (int i = 1; i <= N; ++i) {
        const KaderZeileB& z = zeilen[static_cast<std::size_t>(i - 1)];
        const double y1 = 0.2 * H + (i - 1) * r + 0.003 * H, y2 = 0.2 * H + i * r;
        kasten_zeichnen(b, 0.04 * W, y1, 0.065 * W, y2, kWeiss);
        zahl_an(b, 0.04 * W + 0.001 * W, y1 + 0.001 * H, i);
        QColor zelle = kBlau, schrift = kWeiss;
        if (nach_position) {
            schrift = kSchwarz;
            if (z.rang > 0) {
                zelle = kPositionen[z.rang - 1].zelle;
                schrift = kPositionen[z.rang - 1].schrift;
            }
        }
        kasten_zeichnen(b, 0.07 * W, y1, 0.1 * W, y2, zelle);
        b.foreColor = schrift;
        fett_an(b, 0.07 * W + 0.003 * W, y1 + 0.001 * H, z.position, true);
        b.foreColor = kSchwarz;
        kasten_zeichnen(b, 0.11 * W, y1, 0.26 * W, y2, kWeiss);
        schreiben_an(b, 0.11 * W + 0.003 * W, y1 + 0.001 * H, z.teile.nachname + QStringLiteral(", ") + z.teile.vorname);
        if (i >= 6 && (i - 1) % 5 == 0)
            b.line(0.065 * W, 0.2 * H + (i - 1) * r + 0.002 * H, W, 0.2 * H + (i - 1) * r + 0.002 * H, kDunkelgrau);
        const std::array<int, 10> zehn = z.werte.zehn_werte();
        for (int teil = 0; teil < 2; ++teil) {
            const double x = teil == 0 ? 0.27 : 0.47;
            for (int kk = 1; kk <= 5; ++kk) {
                const int v = zehn[static_cast<std::size_t>(teil * 5 + kk - 1)];
                if (!(kk == 1 || kk == 4 || v > 0)) continue;
                const double x0 = x * W + (kk - 1) * 0.035 * W;
                kasten_zeichnen(b, x0, y1, x * W + kk * 0.035 * W - 0.1 * 0.035 * W, y2,
                                kk == 1 ? RGB(200, 200, 255) : kk == 4 ? RGB(200, 255, 200) : kWeiss);
                zahl_an(b, x0 + 0.001 * W, y1 + 0.001 * H, v);
            }
        }
        // A player without a details record has no rating cells.
        if (z.details == 0) continue;
        for (int kk = 1; kk <= 13; ++kk) {
            const Item& wert = d.details_wert[static_cast<std::size_t>(kk)][z.details];
            int v = 0;
            try {
                v = wert.isEmpty() ? 0 : wert.toInt();
            } catch (const std::exception&) {
                v = 0;
            }
            if (v <= 0) continue;
            const double x0 = 0.67 * W + (kk - 1) * 0.025 * W;
            kasten_zeichnen(b, x0, y1, 0.67 * W + kk * 0.025 * W - 0.1 * 0.025 * W, y2,
                            v == 7 || v == 8 ? RGB(210, 255, 210) : v >= 9 ? kGruen : kWeiss);
            zahl_an(b, x0 + 0.001 * W, y1 + 0.001 * H, v);
        }
    }
    b.fontSize = 8;
    b.fontBold = false;
    b.foreColor = kSchwarz;
    return e.dateifehler;
}

// --- Season course -----------------------------------------------------------------------------

bool saisonverlauf_tag_zeichnen(PictureBox& b, const Tagesmarkendaten& daten_, const Date& tag, int r, double spalte,
                                double W, double H, double c, double g) {
    const Tagesmarken m = daten_.marken(tag);
    const double x0 = spalte * W;
    const double y0 = 0.4 * H + (r - 1) * g;
    const int d = tag.day();
    const double links = x0 + (d - 1) * c + 0.0003 * W, rechts = x0 + d * c - 0.0003 * W;
    const auto halb = [&](const QColor& f) { kasten_zeichnen(b, links, y0 + 0.5 * g + 0.0001 * H, rechts, y0 + g - 0.0001 * H, f); };
    const auto zustand = [&](const QColor& f) {
        kasten_zeichnen(b, links, y0 + 0.5 * g + 0.0001 * H, rechts, y0 + 0.7 * g - 0.0001 * H, f);
    };
    if (m.geplant) halb(kHellgrau);
    for (bool da : m.sitzungen) {
        halb(kBlau);
        zustand(da ? kGruen : kRot);
    }
    for (const TagesLigaspiel& s : m.ligaspiele) {
        halb(RGB(255, 230, 230));
        const double ml = x0 + (d - 2.5) * c - 0.0003 * W, mo = y0 + 0.85 * g;
        kasten_zeichnen(b, ml, mo, x0 + (d - 0.25) * c + 0.0003 * W, y0 + g, RGB(255, 210, 210));
        b.fontSize = 6;
        fett_an(b, ml, mo, druckForm(s.spieltag), true);
        b.fontSize = 8;
        const QColor ergebnis = s.ausgang == Spielausgang::Sieg      ? kGruen
                                : s.ausgang == Spielausgang::Remis    ? kGelb
                                : s.ausgang == Spielausgang::Niederlage ? kRot
                                                                      : kWeiss;
        kasten_zeichnen(b, x0 + (d - 0.25) * c - 0.0003 * W, y0 + 0.7 * g, x0 + (d + 1) * c + 0.0003 * W, y0 + 0.85 * g,
                        ergebnis);
        if (!s.erfasst) continue;
        if (s.aufgestellt || s.eingewechselt || s.ausgewechselt) halb(kRot);
        QColor z = kWeiss;
        if (s.aufgestellt) z = kGruen;
        if (s.eingewechselt) z = kGelb;
        if (s.ausgewechselt) z = kRot;
        zustand(z);
        if (s.tore > 0) {
            const double gl = x0 + (d - 1.25) * c + 0.0003 * W, go = y0 + 0.25 * g + 0.0001 * H;
            kasten_zeichnen(b, gl, go, x0 + (d + 0.25) * c - 0.0003 * W, y0 + 0.5 * g - 0.0001 * H, RGB(100, 255, 100));
            fett_an(b, gl, go, druckForm(s.tore), true);
        }
    }
    return !m.sitzungen.empty();
}

QStringList saisonverlauf_zeichnen(PictureBox& b, const QString& spieler) {
    QStringList fehler = kurzinfo_spieler_zeichnen(b, spieler);
    const double W = b.scaleWidth();
    const double H = b.scaleHeight();
    const double g = saisonverlauf_zeilenhoehe(b);
    for (int spalte = 0; spalte < 2; ++spalte)
        for (int r = 1; r <= 6; ++r) {
            const double x0 = (spalte == 0 ? 0.1 : 0.55) * W, y0 = 0.4 * H + (r - 1) * g;
            kasten_zeichnen(b, x0, y0, x0 + 0.4 * W, y0 + g, kHellgrau);
        }
    const std::optional<int> jahr = kalenderjahr_lesen();
    if (!jahr) {
        fehler_anfuegen(fehler, {QStringLiteral("Die Datei temp/kalenderjahr konnte nicht gelesen werden.")});
        return fehler;
    }
    const int S = saisonjahr_begrenzen(*jahr, pwk::heute());
    QStringList ligen;
    const LigenListe& ll = daten().ligen_liste;
    for (int l = 1; l <= ll.ligen_anzahl; ++l) ligen << txt(ll.ligen_name[l]);
    const Saisontabelle t = saisontabelle_berechnen(spieler, S, ligen);
    fehler_anfuegen(fehler, t.dateifehler);
    const Tagesmarkendaten marken(spieler);
    fehler_anfuegen(fehler, marken.dateifehler());

    b.filledBox(0, 0.35 * H, 1.2 * W, 0.38 * H, kBlau);
    b.box(0, 0.35 * H, 1.2 * W, 0.38 * H, kSchwarz);
    b.foreColor = kWeiss;
    fett_an(b, 0.1 * W, 0.351 * H,
            QStringLiteral("Spielerstatistik: Saisonverlauf - Trainingseinheiten, Ligaspiele und Tore"), true);
    b.foreColor = kSchwarz;

    const bool mit_spieler = !spieler.isEmpty();
    const Date ende = Date::fromYmd(S + 1, 6, 30);
    int r = 0;
    double x0 = 0, c = 0, y0 = 0;
    int streifen = 0;
    for (Date tag = Date::fromYmd(S, 7, 1); tag <= ende; tag = tag.addDays(1)) {
        const int d = tag.day();
        if (d == 1) {
            r = tag.month() >= 7 ? tag.month() - 6 : tag.month();
            const double spalte = tag.month() >= 7 ? 0.1 : 0.55;
            x0 = spalte * W;
            y0 = 0.4 * H + (r - 1) * g;
            const int n = Date::daysInMonth(tag.year(), tag.month());
            c = 0.4 * W / n;
            kasten_zeichnen(b, x0, y0 + 0.0001 * H, x0 + 0.4 * W, y0 + 0.25 * g - 0.0001 * H, RGB(230, 230, 230));
            schreiben_an(b, x0 + 0.01 * W, y0 + 0.0001 * H,
                         Date::monthName(tag.month()) + u' ' + formatZahl(tag.year() % 100, QStringLiteral("00")));
            for (int dd = 1; dd <= n; ++dd) {
                b.filledBox(x0 + (dd - 0.8) * c, y0 + 0.25 * g + 0.005 * H, x0 + (dd - 0.2) * c, y0 + g - 0.005 * H,
                            streifen++ % 2 == 0 ? kHellgrau : RGB(230, 230, 230));
                if (Date::fromYmd(tag.year(), tag.month(), dd).weekday() == 1)
                    b.line(x0 + dd * c, y0 + 0.25 * g + 0.002 * H, x0 + dd * c, y0 + g - 0.002 * H, kSchwarz);
            }
        }
        const bool sitzung = saisonverlauf_tag_zeichnen(b, marken, tag, r, x0 / W, W, H, c, g);
        const Saisontag* st = t.tag(tag);
        if (!st) continue;
        const double links = x0 + (d - 1) * c + 0.0003 * W, rechts = x0 + d * c - 0.0003 * W;
        const double unten_halb = y0 + 0.5 * g + 0.0001 * H;
        const auto zustand = [&](const QColor& f) { kasten_zeichnen(b, links, unten_halb, rechts, y0 + 0.7 * g - 0.0001 * H, f); };
        const auto spiel = [&](const QColor& f) { kasten_zeichnen(b, x0 + (d - 1) * c, unten_halb, x0 + d * c, y0 + g - 0.0001 * H, f); };
        const auto tore = [&](int n) {
            const double gl = x0 + (d - 1.25) * c + 0.0003 * W, go = y0 + 0.25 * g + 0.0001 * H;
            kasten_zeichnen(b, gl, go, x0 + (d + 0.25) * c - 0.0003 * W, y0 + 0.5 * g - 0.0001 * H, kWeiss);
            zahl_an(b, gl, go, n);
        };
        const auto teil = [&](int wert) {
            if (wert == 1) zustand(kGruen);
            if (wert == 2) zustand(kRot);
            if (wert == 3) zustand(kGelb);
        };
        // A session the day marks drew already (mirrored into the old file) is not drawn
        // again over its state.
        if (st->training && !sitzung) kasten_zeichnen(b, links, unten_halb, rechts, y0 + g - 0.0001 * H, kBlau);
        if (mit_spieler && st->zustand == 1) zustand(kGruen);
        if (mit_spieler && st->zustand >= 2) zustand(kRot);
        if (st->pokalspiel) spiel(RGB(255, 0, 255));
        if (mit_spieler) teil(st->pokal_teil);
        if (mit_spieler && st->pokal_tore > 0) tore(st->pokal_tore);
        if (st->freundschaftsspiel) spiel(RGB(155, 255, 255));
        if (mit_spieler) teil(st->freundschaft_teil);
        if (mit_spieler && st->freundschaft_tore > 0) tore(st->freundschaft_tore);
    }
    b.fontSize = 8;
    b.fontBold = false;
    return fehler;
}

namespace {
// The legend's bottom below the grid's top, in month rows.
constexpr double kLegendeUnten = 0.8 + 6 * 0.98 + 0.1;
}  // namespace

double saisonverlauf_zeilenhoehe(const PictureBox& b) {
    const double H = b.scaleHeight();
    return std::min(0.1 * H, (bild_unten(b) - 0.4 * H - 0.002 * H) / kLegendeUnten);
}

void saisonverlauf_legende_zeichnen(PictureBox& b, double W, double H, double g) {
    // The legend's places follow the grid's rows: for rows a tenth of H high they are the
    // page's own.
    if (g <= 0) g = 0.1 * H;
    const double c = W / 80;
    const auto X = [&](double n) { return 0.1 * W + n * c; };
    const double r = 0.98 * g;
    const double Y0 = 0.4 * H + 0.9 * g;
    const double oben = 0.4 * H + 0.8 * g;
    const double klein = 0.001 * g;  // a ten-thousandth of H for rows a tenth of it
    b.filledBox(0.1 * W, oben + 5.5 * r - 0.1 * g, 0.96 * W, oben + 6 * r + 0.1 * g, RGB(230, 230, 230));
    b.box(0.1 * W, oben + 5.5 * r - 0.1 * g, 0.96 * W, oben + 6 * r + 0.1 * g, kSchwarz);
    // Every label by the cell rule in its line of the band, up to the next sample: the lower
    // line is lower than a line of 8 point on the screen.
    const double zeile1 = Y0 + 5.5 * r - klein, zeile2 = Y0 + 5.8 * r - klein, bandUnten = Y0 + 6 * r;
    const auto probe = [&](double n, const QColor& f, const QString& t, double abstand, double bis) {
        kasten_zeichnen(b, X(n - 1), Y0 + 5.5 * r + klein, X(n), Y0 + 6 * r - klein, f);
        zellentext_im_kasten_an(b, X(n) + abstand * c, zeile2, X(bis), bandUnten, t, kSchwarz, true);
    };
    const auto streifen = [&](double n, const QColor& f) {
        kasten_zeichnen(b, X(n - 1) + 0.0003 * W, Y0 + 5.5 * r + klein, X(n) - 0.0003 * W, Y0 + 5.7 * r - klein, f);
    };
    const auto beschriftung = [&](double n, const QString& t, double bis) {
        zellentext_im_kasten_an(b, X(n) - 0.0003 * W + c, zeile1, X(bis), zeile2, t, kSchwarz, false);
    };
    probe(10, kRot, QStringLiteral("Ligaspiel"), 6, 27);
    kasten_zeichnen(b, X(1.5) - 0.0003 * W, Y0 + 5.75 * r, X(9.75) + 0.0003 * W, Y0 + 5.95 * r, kWeiss);
    zellentext_im_kasten_an(b, X(1.5) - 0.0003 * W + 0.01 * W, Y0 + 5.75 * r, X(9.75), Y0 + 5.95 * r,
                            QStringLiteral("Spieltag"), kSchwarz, false);
    const QColor ergebnisse[] = {kWeiss, kGruen, kGelb, kRot};
    for (int k = 0; k < 4; ++k)
        kasten_zeichnen(b, X(9.75 + 1.25 * k) - 0.0003 * W, Y0 + 5.7 * r, X(11 + 1.25 * k) + 0.0003 * W, Y0 + 5.85 * r,
                        ergebnisse[k]);
    streifen(10, kGelb);
    beschriftung(10, QStringLiteral("n.n./ge./un./vrl."), 27);
    kasten_zeichnen(b, X(8.75) + 0.0003 * W, Y0 + 5.25 * r + klein, X(14.25) - 0.0003 * W, Y0 + 5.5 * r - klein,
                    kWeiss);
    zellentext_im_kasten_an(b, X(8.75) + 0.0003 * W + 0.01 * W, Y0 + 5.25 * r + klein, X(14.25) - 0.0003 * W,
                            Y0 + 5.5 * r - klein, QStringLiteral("Tore"), kSchwarz, false);
    probe(28, kBlau, QStringLiteral("Training"), 1, 41);
    streifen(28, kGruen);
    streifen(29, kRot);
    beschriftung(29, QStringLiteral("teilg./nicht t."), 41);
    probe(42, RGB(255, 0, 255), QStringLiteral("Pokalspiel"), 1, 62);
    streifen(42, kGruen);
    streifen(43, kRot);
    streifen(44, kGelb);
    beschriftung(44, QStringLiteral("Durchg./Ausw./Einw."), 62);
    probe(63, RGB(155, 255, 255), QStringLiteral("FSp"), 1, 68.8);
    b.fontBold = false;
}

// --- Current grades ----------------------------------------------------------------------------

QStringList noten_aktuell_zeichnen(PictureBox& b) {
    dateien::druck_schluessel_schreiben(druck::Notenaktuell);
    QStringList fehler;
    const Datenbestand& ds = daten();
    const QString liga_name = txt(ds.aktuelle_auswahl.aktuelle_liga);
    const QString mannschaft = txt(ds.aktuelle_auswahl.aktuelle_mannschaft);
    QStringList spieler;
    for (int i = 1; i <= ds.kader_daten.kader_anzahl; ++i) spieler << txt(ds.kader_daten.kader_name[i]);
    std::vector<Notenschnittzeile> zeilen;
    for (const QString& s : spieler) zeilen.push_back({s});
    if (!dateifehler_sammeln(fehler, [&] {
            const Liga liga = liga_lesen(liga_name);
            liga_kopf_aktualisieren(liga.saison, liga.teamanzahl, liga.anzahlSpieltage());
            Notensammlung art;
            art.soweit_lesbar = 500;
            zeilen = notenschnitte_sammeln(spieler, liga_name, liga, mannschaft, art);
        }))
        zeilen.resize(static_cast<std::size_t>(spieler.size()));

    b.clear();
    const double W = b.scaleWidth();
    const double H = b.scaleHeight();
    kasten_zeichnen(b, 0, 0.16 * H, 1.1 * W, 0.19 * H, RGB(180, 180, 180));
    titelbalken_auf_bild(b, BalkenStil::Erster, 1, 1, QStringLiteral("Mannschaft"), QStringLiteral("Noten (aktuelle)"), 0.075);
    const int N = static_cast<int>(spieler.size());
    const int rr = std::max(1, std::min(N, 45));
    const double p = 0.8 * H / rr;
    const double s = 0.34 * W / 5;
    b.fontName = kTahoma;
    b.fontSize = 8;
    b.fontBold = false;
    const auto t = [&](int i) { return 0.2 * H + (i - 1) * p; };
    const auto u = [&](int i) { return 0.2 * H + i * p - 0.15 * p; };
    for (int i = 1; i <= N; ++i) {
        kasten_zeichnen(b, 0.09 * W, t(i), 0.14 * W, u(i), kBlau);
        kasten_zeichnen(b, 0.15 * W, t(i), 0.5 * W, u(i), i % 2 == 1 ? kHellgrau : RGB(180, 180, 180));
        kasten_zeichnen(b, 0.51 * W, t(i), 0.85 * W, u(i), kWeiss);
        kasten_zeichnen(b, 0.86 * W, t(i), W, u(i), kWeiss);
        b.foreColor = kWeiss;
        zahl_an(b, 0.09 * W, t(i), i);
        b.foreColor = kSchwarz;
    }
    for (int i = 1; i <= N && i <= static_cast<int>(zeilen.size()); ++i) {
        const Notenschnittzeile& z = zeilen[static_cast<std::size_t>(i - 1)];
        schreiben_an(b, 0.18 * W, t(i), z.name);
        const double a = z.schnitt;
        if (a > 0 && a < 7) {
            kasten_zeichnen(b, 0.51 * W, 0.2 * H + (i - 0.75) * p, 0.85 * W - (a - 1) * s, 0.2 * H + (i - 0.2) * p, kBlau);
            schreiben_an(b, 0.86 * W, t(i), druckForm(a) + QStringLiteral(" (") + druckForm(z.anzahl) + u')');
        }
    }
    for (int i = 1; i <= N; ++i) {
        for (int k = 1; k <= 5; ++k) b.filledBox(0.848 * W - (k - 1) * s, t(i), 0.85 * W - (k - 1) * s, u(i), kHellgrau);
        b.box(0.51 * W, t(i), 0.85 * W, u(i), kSchwarz);
    }
    fett_an(b, 0.15 * W, 0.165 * H, QStringLiteral("Spielername"), true);
    fett_an(b, 0.51 * W, 0.165 * H, QStringLiteral("Note (6 bis 1)"), true);
    fett_an(b, 0.86 * W, 0.165 * H, QStringLiteral("Note (Spiele)"), true);
    return fehler;
}

// --- Wiring ------------------------------------------------------------------------------------

namespace {

// The year view: the course begins with the short info, which clears the picture, so
// the short info is drawn once; then the legend.
void jahresansicht() {
    form1& f = hauptfenster();
    dateien::druck_schluessel_schreiben(druck::keine_druckseite);
    PictureBox& b = *f.Picture1;
    const QStringList fehler = saisonverlauf_zeichnen(b, f.List1->text());
    saisonverlauf_legende_zeichnen(b, b.scaleWidth(), b.scaleHeight(), saisonverlauf_zeilenhoehe(b));
    f.dateifehlerZeigen(fehler);
}

void jahr_schritt(int schritt) {
    const int jahr = kalenderjahr_lesen().value_or(pwk::heute().year());
    kalenderjahr_schreiben(jahr + schritt);
}

}  // namespace

void kader_ansichten_registrieren() {
    // The squad overviews and the year view have no print page.
    hauptfenster_ereignis_setzen(Hauptereignis::Command2_Click, [] {
        form1& f = hauptfenster();
        dateien::druck_schluessel_schreiben(druck::keine_druckseite);
        f.dateifehlerZeigen(spielerkader_a_zeichnen(*f.Picture1));
    });
    hauptfenster_ereignis_setzen(Hauptereignis::Command20_Click, [] {
        form1& f = hauptfenster();
        dateien::druck_schluessel_schreiben(druck::keine_druckseite);
        f.dateifehlerZeigen(spielerkader_b_zeichnen(*f.Picture1));
    });
    const auto noten = [] {
        form1& f = hauptfenster();
        f.ladeErgebnisZeigen(aktuelle_daten_laden());
        f.dateifehlerZeigen(noten_aktuell_zeichnen(*f.Picture1));
    };
    hauptfenster_ereignis_setzen(Hauptereignis::Command3_Click, noten);
    hauptfenster_ereignis_setzen(Hauptereignis::AktuelleSaisonNoten_Click, noten);
    hauptfenster_ereignis_setzen(Hauptereignis::Command17_Click, [] {
        dateien::menue_schreiben(QStringLiteral("Kalender"));
        zehn_werte_leeren(30);
        jahresansicht();
    });
    hauptfenster_ereignis_setzen(Hauptereignis::Command18_Click, [] {
        jahr_schritt(-1);
        jahresansicht();
    });
    hauptfenster_ereignis_setzen(Hauptereignis::Command19_Click, [] {
        jahr_schritt(1);
        jahresansicht();
    });
    HauptfensterProzeduren& p = hauptfenster_prozeduren();
    p.saisonverlauf_zeichnen = [] {
        form1& f = hauptfenster();
        f.dateifehlerZeigen(saisonverlauf_zeichnen(*f.Picture1, f.List1->text()));
    };
    p.saisonverlauf_legende_zeichnen = [] {
        PictureBox& b = *hauptfenster().Picture1;
        saisonverlauf_legende_zeichnen(b, b.scaleWidth(), b.scaleHeight(), saisonverlauf_zeilenhoehe(b));
    };
}

void kader_ansichten_zuruecksetzen() {
    g_kader_b_sortierung = 0;
    g_zehn_werte = {};
}

}  // namespace pwk
