#include "printouts/plan_print.h"

#include "core/dateien/einstellungen.h"
#include "core/dateien/numbers.h"
#include "core/training/anzeigenamen.h"
#include "core/training/uebung.h"
#include "core/training/uebungskatalog.h"
#include "exercises/fenster_hilfe.h"
#include "exercises/uebung_zeichnen.h"
#include "platform/msgbox.h"
#include "platform/picture_box.h"
#include "platform/picture_drawing.h"
#include "platform/printer.h"

#include <algorithm>

namespace pwk {

namespace {

const QColor kDunkelgrau = RGB(80, 80, 80);
const QColor kHellgrau = RGB(210, 210, 210);
const QColor kBlassgrau = RGB(230, 230, 230);
const QColor kFussgrau = RGB(240, 240, 240);
const QColor kGruen = RGB(0, 255, 0);

QColor farbe(const std::array<int, 3>& f) { return RGB(f[0], f[1], f[2]); }

// Every text of the printout is Tahoma, in the order size, weight, colour.
void text(PictureBox& b, double x, double y, const QString& t, double groesse, bool fett, const QColor& farbe) {
    tahomatext_an(b, x, y, t, farbe, fett, groesse);
}

// `t` as it fits `breite` on one line in Tahoma at `punkt`, cut between words with "…"; the
// picture's font stays as it was.
// Where not even the first word after the "Kategorie: " fits, that word is cut inside, so the
// box still tells the exercise apart from the others of its category.
QString in_breite(PictureBox& b, double breite, const QString& t, bool fett, double punkt = 8) {
    const QString schriftName = b.fontName;
    const double groesse = b.fontSize;
    b.fontName = QStringLiteral("Tahoma");
    b.fontSize = punkt;
    QString gezeigt = zeile_in_breite(b, breite, t, fett);
    if (gezeigt.endsWith(QStringLiteral(": …"))) {
        const bool warFett = b.fontBold;
        b.fontBold = fett;
        QString teil = t;
        while (teil.size() > gezeigt.size() - 1 && b.textWidth(teil + QStringLiteral("…")) > breite) teil.chop(1);
        if (teil.size() > gezeigt.size() - 1) gezeigt = teil + QStringLiteral("…");
        b.fontBold = warFett;
    }
    b.fontName = schriftName;
    b.fontSize = groesse;
    return gezeigt;
}

}  // namespace

// --- Overview and notes ------------------------------------------------------------------

void plan_kopf_zeichnen(PictureBox& b, const QString& titel) {
    const double W = b.breite();
    const double H = b.hoehe();
    kasten_zeichnen(b, 0.01 * W, 0.02 * H, (kUebersichtRechts - 0.1) * W, 0.045 * H, kDunkelgrau);
    text(b, 0.02 * W, 0.021 * H, titel, 14, true, kWeiss);
    kasten_zeichnen(b, 0.01 * W, 0.045 * H, kUebersichtRechts * W, 0.06 * H, kHellgrau);
    text(b, 0.02 * W, 0.046 * H, produktzeile(), 8, true, kSchwarz);
}

double kategorie_zeilenabstand(int kategorien) { return kategorien > 18 ? 0.36 / kategorien : 0.02; }

double kategorie_schriftgroesse(int kategorien) {
    // 8 point fits a row down to about 23 rows; then the labels shrink with the rows.
    return kategorien <= 23 ? 8.0 : std::max(6.0, 8.0 * 23 / kategorien);
}

double uebersicht_uebungsgroesse(PictureBox& b, const PlanUebersicht& u) {
    QStringList namen;
    for (const PlanUebersicht::Einheit& e : u.einheiten)
        for (int k = 0; k < kPlanDruckUebungen; ++k)
            if (e.kurznamen[static_cast<std::size_t>(k)] != kLeererKurzname)
                namen << e.uebungen[static_cast<std::size_t>(k)];
    const double W = b.breite();
    const double H = b.hoehe();
    const Schriftwahl tahoma(b, QStringLiteral("Tahoma"), 8, false);
    return spaltengroesse(b, namen, (kUebersichtUebungBreite - 0.015) * W, 0.4 * kUebersichtEinheitenAbstand * H,
                          false);
}

void uebersichtsseite_zeichnen(PictureBox& b, const PlanUebersicht& u) {
    const double W = b.breite();
    const double H = b.hoehe();
    plan_kopf_zeichnen(b, u.titel);
    const QColor planFuellung = u.farbe ? farbe(u.farbe->farbe) : kWeiss;
    const QColor planText = u.farbe ? farbe(u.farbe->textfarbe) : kSchwarz;

    // The unit labels, the category header and the category words stand at one left edge:
    // they take one size, the one the category rows have room for.
    const KategorienAnteile a = kategorien_anteile(u.kategorien);
    const int n = static_cast<int>(a.zeilen.size());
    const double groesse = kategorie_schriftgroesse(n);
    const double uebungPunkt = uebersicht_uebungsgroesse(b, u);

    const double p = kUebersichtEinheitenAbstand * H;
    for (std::size_t stelle = 0; stelle < u.einheiten.size(); ++stelle) {
        const PlanUebersicht::Einheit& e = u.einheiten[stelle];
        const int nr = static_cast<int>(stelle) + 1;
        const double oben = 0.1 * H + (nr - 0.95) * p;
        kasten_zeichnen(b, 0.11 * W, oben, 0.39 * W, 0.1 * H + (nr - 0.55) * p, planFuellung);
        text(b, 0.12 * W, oben + 0.001 * H, QStringLiteral("Trainingseinheit ") + strForm(nr), groesse, true, planText);
        kasten_zeichnen(b, 0.4 * W, oben, kUebersichtRechts * W, 0.1 * H + (nr - 0.55) * p, kHellgrau);
        // The unit's readable name, cut between words to its box.
        text(b, 0.41 * W, oben + 0.001 * H, in_breite(b, (kUebersichtRechts - 0.42) * W, e.beschriftung, false, groesse),
             groesse, false, kSchwarz);

        const double zeile = 0.1 * H + (nr - 0.45) * p;
        for (int k = 0; k < kPlanDruckUebungen; ++k) {
            const QString& kurz = e.kurznamen[static_cast<std::size_t>(k)];
            if (kurz == kLeererKurzname) continue;
            QColor fuellung = kWeiss;
            QColor schrift = kSchwarz;
            if (u.kategorieFarben) {
                const Farbpaar f = kategorie_name(kurz);
                fuellung = farbe(f.farbe);
                schrift = farbe(f.textfarbe);
            }
            const double links = (kUebersichtUebungLinks + kUebersichtUebungBreite * k) * W;
            const double rechts = links + kUebersichtUebungBreite * W;
            kasten_zeichnen(b, links, zeile, rechts, 0.1 * H + (nr - 0.05) * p, fuellung);
            // The exercise's readable name, cut between words to its box.
            const QString& name = e.uebungen[static_cast<std::size_t>(k)];
            text(b, links + 0.01 * W, zeile + 0.001 * H, in_breite(b, rechts - links - 0.015 * W, name, false, uebungPunkt),
                 uebungPunkt, false, schrift);
        }
    }

    kasten_zeichnen(b, 0.11 * W, 0.58 * H, 0.39 * W, 0.595 * H, planFuellung);
    text(b, 0.12 * W, 0.581 * H, QStringLiteral("Kategorisierungen der Übungen"), groesse, true, planText);
    kasten_zeichnen(b, 0.06 * W, 0.09 * H, 0.08 * W, 0.97 * H, kHellgrau);
    kasten_zeichnen(b, 0.04 * W, 0.975 * H, kUebersichtRechts * W, 0.99 * H, kBlassgrau, kWeiss);
    text(b, 0.24 * W, 0.976 * H, QStringLiteral("Trainingsplan ") + produktzeile(), 8, true, kDunkelgrau);

    const double q = kategorie_zeilenabstand(n) * H;
    const double spur = (kUebersichtRechts - 0.29) * W;
    for (int i = 1; i <= n; ++i) {
        const auto& [wort, anzahl] = a.zeilen[static_cast<std::size_t>(i - 1)];
        const double oben = 0.6 * H + (i - 0.95) * q;
        const double unten = 0.6 * H + (i - 0.05) * q;
        kasten_zeichnen(b, 0.11 * W, oben, 0.29 * W, unten, kWeiss);
        text(b, 0.12 * W, oben + 0.001 * H, wort, groesse, false, kSchwarz);
        kasten_zeichnen(b, 0.29 * W, oben, kUebersichtRechts * W, unten, kHellgrau);
        const double ende = 0.29 * W + anzahl * (spur / a.groesste);
        kasten_zeichnen(b, 0.29 * W, oben, ende, unten, kDunkelgrau);
        // White at the bar's end; a bar too short for its share has it dark just after it.
        const QString anteil = kategorie_prozent(anzahl, a.summe);
        if (ende - 0.04 * W >= 0.29 * W + 0.005 * W)
            text(b, ende - 0.04 * W, oben + 0.001 * H, anteil, groesse, true, kWeiss);
        else
            text(b, ende + 0.005 * W, oben + 0.001 * H, anteil, groesse, true, kSchwarz);
    }
}

void notizseite_zeichnen(PictureBox& b) {
    const double W = b.breite();
    const double H = b.hoehe();
    plan_kopf_zeichnen(b, QStringLiteral("Bemerkungen/Notizen"));
    for (int i = 1; i <= 30; ++i) {
        const double y = 0.06 * H + i * (0.9 * H / 30);
        b.line(0.01 * W, y, kUebersichtRechts * W, y, kHellgrau);
    }
}

// --- Unit sheets -------------------------------------------------------------------------

void beschreibungsrahmen_zeichnen(PictureBox& b, double W, double H) {
    const double s = 0.1 * H / 10;
    // The band and the rules run on to the box's right edge and end there.
    const double rechts = bis_bildrand(b, 0.5 * W);
    kasten_zeichnen(b, 0.005 * W, 0.01 * H, rechts, 0.02 * H, kHellgrau);
    text(b, 0.01 * W, 0.011 * H, QStringLiteral("Beschreibung der Übung"), 8, true, kSchwarz);
    for (int j = 1; j <= 10; ++j) {
        const double y = 0.01 * H + j * s;
        b.line(0.005 * W, y, rechts, y, kHellgrau);
    }
}

void einheitenspalte_zeichnen(PictureBox& b, double W, double H, int i, const EinheitenSpalte& s) {
    const QColor fuellung = s.farbe ? farbe(s.farbe->farbe) : kGruen;
    const QColor schrift = s.farbe ? farbe(s.farbe->textfarbe) : kSchwarz;
    const QColor zaehler = s.farbe ? fuellung : kHellgrau;
    const int N = static_cast<int>(s.zeilen.size());
    const QString zaehlerWort = QStringLiteral("Trainingseinheit ");
    const QString produkt = QStringLiteral("PWK Pitchwerk");
    const QString webadresse = einstellungen().produktWebadresse();

    // The texts at the column's left edge (the band's name, the counter's label and the
    // footer) share one size, and so do the unit rows: each the size its longest text needs
    // in the column's width (8 pt where it fits), so a long plan name stands whole; a name
    // too long even at the smallest size is cut between words. Only the width limits them:
    // the rows are set closer than their size, as they always were.
    const double rand = 0.005 * W;
    const double bandBreite = b.breite() - 0.01 * W - rand;
    double randPunkt = 0, zeilenPunkt = 0, fussZeile = 0;
    {
        const Schriftwahl tahoma(b, QStringLiteral("Tahoma"), 8, true);
        QStringList amRand{s.band, zaehlerWort, produkt};
        if (!webadresse.isEmpty()) amRand << webadresse;
        randPunkt = spaltengroesse(b, amRand, bandBreite, H, true);
        zeilenPunkt = spaltengroesse(b, s.zeilen, b.breite() - 0.03 * W - rand, H, true);
        b.fontSize = randPunkt;
        fussZeile = b.textHeight();
    }
    // Header band and remarks box run on to the column's right edge and end there.
    kasten_zeichnen(b, 0.005 * W, 0.09 * H, bis_bildrand(b, 0.5 * W), 0.1 * H, fuellung);
    text(b, 0.01 * W, 0.091 * H, in_breite(b, bandBreite, s.band, true, randPunkt), randPunkt, true, schrift);
    for (int j = 1; j <= N; ++j) {
        const double y = 0.1 * H + 0.007 * H * j;
        if (j == i) kasten_zeichnen(b, 0.01 * W, y, 0.025 * W, 0.1 * H + 0.007 * H * (i + 1), fuellung);
        text(b, 0.03 * W, y, in_breite(b, b.breite() - 0.03 * W - rand, s.zeilen[j - 1], j == i, zeilenPunkt),
             zeilenPunkt, j == i, kSchwarz);
    }

    kasten_zeichnen(b, 0.015 * W, 0.2 * H, bis_bildrand(b, 0.2 * W), 0.49 * H, kWeiss, kHellgrau);
    kasten_zeichnen(b, 0.015 * W, 0.2 * H, 0.15 * W, 0.21 * H, kHellgrau);
    text(b, 0.02 * W, 0.201 * H, QStringLiteral("Bemerkungen"), 8, true, kSchwarz);
    for (int k = 1; k <= 20; ++k) {
        const double y = 0.21 * H + k * (0.29 * H / 20);
        b.line(0.017 * W, y, 0.15 * W, y, kHellgrau);
    }

    text(b, 0.01 * W, 0.5 * H, in_breite(b, bandBreite, zaehlerWort, true, randPunkt), randPunkt, true, kSchwarz);
    kasten_zeichnen(b, 0.01 * W, 0.51 * H, 0.06 * W, 0.52 * H, zaehler);
    text(b, 0.015 * W, 0.511 * H, QStringLiteral("%1/%2").arg(i).arg(N), 8, true, schrift);

    // The web address on the line below the product's name.
    text(b, 0.01 * W, 0.54 * H, in_breite(b, bandBreite, produkt, true, randPunkt), randPunkt, true, kDunkelgrau);
    if (!webadresse.isEmpty())
        text(b, 0.01 * W, 0.54 * H + fussZeile, in_breite(b, bandBreite, webadresse, true, randPunkt), randPunkt, true,
             kDunkelgrau);
}

void leeres_uebungsfeld_zeichnen(PictureBox& b, const QColor& hintergrund) {
    const double px = kTwipsProPixel;
    kasten_zeichnen(b, 0, 0, b.breite() - px, b.hoehe() - px, hintergrund, kHellgrau);
}

QString beschreibungszeile(QString zeile) {
    zeile.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    zeile.replace(u'\r', u' ');
    zeile.replace(u'\n', u' ');
    return zeile;
}

namespace {

double kategorie_kasten_links(PictureBox& b, double W) {
    // The boxes take the last 30 % of the description's width, more on a narrow sheet: as
    // much as the longest category word needs at 6 pt bold with its margins, so every word
    // stands whole in its box.
    const Schriftwahl tahoma(b, QStringLiteral("Tahoma"), 6, true);
    double laengstes = 0;
    for (const QString& wort : kategorie_liste()) laengstes = std::max(laengstes, b.textWidth(wort));
    return std::min(0.7 * b.breite(), b.breite() - laengstes - 0.01 * W);
}

}  // namespace

void beschreibung_schreiben(PictureBox& b, double W, double H, const QString& name, const Uebung& u) {
    const double w = b.breite();
    const double h = b.hoehe();
    // The bar runs to the box's right edge on a box narrower than it.
    const double balkenRechts = bis_bildrand(b, 0.3 * W);
    kasten_zeichnen(b, 0.1 * W, 0, balkenRechts, 0.01 * H, kBlau);
    // The bar names the exercise as the lists do, cut between words to the bar.
    if (uebung_namensbalken(name) != kLeererPlatz) {
        const QString balken = uebung_anzeigename(name, u.beschreibung.toText());
        text(b, 0.105 * W, 0.001 * H, in_breite(b, balkenRechts - 0.11 * W, balken, true), 8, true, kWeiss);
    }

    const double kasten = kategorie_kasten_links(b, W);
    for (int j = 1; j <= 5; ++j) {
        const QString wort = u.kategorie(j - 1);
        if (wort == kOhneKategorie) continue;
        const double oben = 0.3 * h + 0.1 * h * j;
        kasten_zeichnen(b, kasten, oben, w, 0.4 * h + 0.1 * h * j, kFussgrau, kHellgrau);
        text(b, kasten + 0.005 * W, oben + 0.001 * H, wort, 6, true, kDunkelgrau);
    }

    // The description, its line breaks as blanks, broken at words into lines that end before
    // the category boxes, one between two ruled lines; as many as the box holds, the last
    // of a longer text ending with "…".
    const double breite = kasten - 0.01 * W - 0.01 * w;
    QStringList zeilen = umbrochene_zeilen(b, beschreibungszeile(u.beschreibung.toText()), breite, 8);
    b.fontName = QStringLiteral("Tahoma");
    const double groesse = b.fontSize;
    b.fontSize = 8;
    const double zeile = b.textHeight();
    const int platz = std::max(1, static_cast<int>(std::floor((h - 0.021 * H - zeile) / (0.01 * H))) + 1);
    if (zeilen.size() > platz) {
        zeilen = zeilen.mid(0, platz);
        QString& letzte = zeilen.last();
        while (letzte.contains(u' ') && b.textWidth(letzte + QStringLiteral(" …")) > breite)
            letzte = letzte.left(letzte.lastIndexOf(u' '));
        letzte += QStringLiteral(" …");
    }
    b.fontSize = groesse;
    for (int q = 1; q <= zeilen.size(); ++q) {
        text(b, 0.01 * W, 0.001 * H + 0.01 * H * (q + 1), zeilen[q - 1], 8, false, kSchwarz);
    }
}

// --- The windows -------------------------------------------------------------------------

QString wochenplan_druckname() {
    const QString editor = QStringLiteral("WochenplanEditorFenster");
    if (!Forms::isLoaded(editor)) return {};
    const auto* combo = Forms::get(editor)->findChild<ComboBox*>(QStringLiteral("planAuswahl"));
    return combo ? combo->text() : QString();
}

PlanDruckFenster::PlanDruckFenster(const QString& name, PlanDruckArt art) : DruckSeitenFenster(name), art_(std::move(art)) {
    const auto neu = [this](const QString& bildname, const QColor& hintergrund) {
        auto* b = new PictureBox(druckBild, bildname);
        b->setBorder(false);
        b->setBackColor(hintergrund);
        // Printed one by one: the container's copy on the first sheet stays blank.
        b->hide();
        return b;
    };
    for (int i = 0; i < kPlanDruckEinheiten * kPlanDruckUebungen; ++i) {
        uebungsBilder.add(neu(QStringLiteral("uebungsBilder(%1)").arg(i), art_.panelFarbe));
        beschreibungsBilder.add(neu(QStringLiteral("beschreibungsBilder(%1)").arg(i), kWeiss));
    }
    for (int j = 0; j < kPlanDruckEinheiten; ++j)
        einheitenSpalten.add(neu(QStringLiteral("einheitenSpalten(%1)").arg(j), RGB(200, 200, 200)));
    uebersichtsBild = neu(QStringLiteral("uebersichtsBild"), kWeiss);
    notizBild = neu(QStringLiteral("notizBild"), kWeiss);
}

BeschreibungsLage beschreibungs_lage(const PlanDruckArt& art, double W, double PW) {
    // A pixel apart: a picture is printed at its size in whole pixels.
    const double links = std::max(art.beschreibungLinks * PW, 0.02 * PW + 0.42 * W + kTwipsProPixel);
    // On paper too small for the three side by side the boxes keep a tenth of the page's
    // width and the printer shrinks the sheet to hold them.
    return {links, std::max(0.1 * W, std::min(art.beschreibungBreite * W, 0.8 * PW - links - kTwipsProPixel))};
}

void PlanDruckFenster::bilderEinrichten(double W, double H) {
    const BeschreibungsLage lage = beschreibungs_lage(art_, W, DruckAuftrag().seitenBreite());
    for (PictureBox* b : {uebersichtsBild, notizBild}) {
        b->clear();
        b->setzeLage(0.1 * W, 0.1 * H, kUebersichtBreite * W, 0.55 * H);
    }
    for (int i = 0; i < uebungsBilder.anzahl(); ++i) {
        uebungsBilder(i)->clear();
        uebungsBilder(i)->setzeLage(0.01 * W, (0.01 + 0.11 * i) * H, 0.42 * W, 0.1 * H);
    }
    for (int i = 0; i < beschreibungsBilder.anzahl(); ++i) {
        beschreibungsBilder(i)->clear();
        beschreibungsBilder(i)->setzeLage(0.44 * W, (0.01 + 0.11 * i) * H, lage.breite, 0.1 * H);
    }
    for (int j = 0; j < einheitenSpalten.anzahl(); ++j) {
        PictureBox& b = *einheitenSpalten(j);
        b.clear();
        b.setzeLage(0.8 * W, 0.01 * H, 0.15 * W, 0.6 * H);
        b.line(0.002 * W, 0.01 * H, 0.002 * W, 0.6 * H, kSchwarz);
    }
}

SeitenErgebnis PlanDruckFenster::seiteZeichnen() {
    einheiten_anzahl_ = 0;
    belegt_ = 0;
    uebersicht_ = {};
    const double W = seitenBild->breite();
    const double H = seitenBild->hoehe();
    bilderEinrichten(W, H);

    const QString planname = art_.wochenplan ? wochenplan_druckname() : QString();
    const PlanDruckLesung lesung = art_.wochenplan ? wochenplan_ausdruck_lesen(planname) : plansystem_ausdruck_lesen();
    if (!lesung.eingabe) {
        seitenFehler = lesung.meldung;
        return SeitenErgebnis::Fehler;
    }
    const PlanDruckEingabe& e = *lesung.eingabe;
    einheiten_anzahl_ = static_cast<int>(e.einheiten.size());
    belegt_ = e.belegt;

    for (int i = 0; i < beschreibungsBilder.anzahl(); ++i) beschreibungsrahmen_zeichnen(*beschreibungsBilder(i), W, H);

    uebersicht_.titel = QStringLiteral("Trainingsplan ") + planname;
    uebersicht_.farbe = art_.wochenplan ? plan_farbe(e.farbe) : std::nullopt;
    uebersicht_.kategorieFarben = !art_.wochenplan;

    EinheitenSpalte spalte;
    spalte.farbe = uebersicht_.farbe;
    spalte.band = art_.wochenplan ? planname : QStringLiteral("Trainingseinheit");
    for (int j = 1; j <= einheiten_anzahl_; ++j) {
        spalte.zeilen << (art_.wochenplan ? e.einheiten[static_cast<std::size_t>(j - 1)].kategorie
                                          : QStringLiteral("Trainingseinheit %1").arg(j));
    }

    // One look at the exercise folder for the whole printout; names count in their exact case.
    const UebungsLeser leser(Namensregel::Genau);
    for (int n = 1; n <= einheiten_anzahl_; ++n) {
        einheitenspalte_zeichnen(*einheitenSpalten(n - 1), W, H, n, spalte);
        einheitZeichnen(n, e.einheiten[static_cast<std::size_t>(n - 1)], leser, W, H, uebersicht_.kategorien);
        // The weekly plan leaves the place of an exercise it does not have blank; the plan
        // system's sheet keeps the place's frame.
        for (int k = 0; k < kPlanDruckUebungen && !art_.wochenplan; ++k) {
            PictureBox& feld = *uebungsBilder(kPlanDruckUebungen * (n - 1) + k);
            if (feld.anzeigeliste().empty()) leeres_uebungsfeld_zeichnen(feld, art_.panelFarbe);
        }
    }
    uebersichtsseite_zeichnen(*uebersichtsBild, uebersicht_);
    notizseite_zeichnen(*notizBild);
    return SeitenErgebnis::Gezeichnet;
}

void PlanDruckFenster::einheitZeichnen(int n, const PlanDruckEinheit& e, const UebungsLeser& leser, double W, double H,
                                       Zaehlliste& kategorien) {
    PlanUebersicht::Einheit zeile;
    // A weekly plan's unit without a training unit shows its column only.
    if (art_.wochenplan && e.name.isEmpty()) {
        uebersicht_.einheiten.push_back(zeile);
        return;
    }
    std::array<QString, kPlanDruckUebungen> namen = e.uebungen;
    if (!art_.wochenplan) {
        for (QString& s : namen)
            if (s.isEmpty()) s = kKeineUebung;
    }
    zeile.beschriftung = art_.wochenplan ? einheit_anzeigename(e.name, leser) : QStringLiteral("Trainingseinheit");
    for (std::size_t k = 0; k < namen.size(); ++k) {
        zeile.kurznamen[k] = uebung_kurzname(namen[k]);
        if (!namen[k].isEmpty()) zeile.uebungen[k] = uebung_anzeigename(namen[k], leser);
    }
    uebersicht_.einheiten.push_back(zeile);

    for (int k = 1; k <= kPlanDruckUebungen; ++k) {
        const QString& s = namen[static_cast<std::size_t>(k - 1)];
        const int i = kPlanDruckUebungen * (n - 1) + k - 1;
        const std::optional<Uebung> u = leser.uebung(s);
        if (!u) continue;
        std::array<QString, 5> felder;
        for (int j = 0; j < 5; ++j) felder[static_cast<std::size_t>(j)] = u->kategorie(j);
        kategorien_zaehlen(kategorien, felder);
        beschreibung_schreiben(*beschreibungsBilder(i), W, H, s, *u);
        uebung_darstellen(art_.schluessel + u' ' + QString::number(i + 1), u->feldart.toText(), u->elemente, 1);
    }
}

void PlanDruckFenster::Load() { drucken(); }

bool PlanDruckFenster::blaetterDrucken(DruckAuftrag& a) const {
    const double PW = a.seitenBreite();
    const double PH = a.seitenHoehe();
    const BeschreibungsLage lage = beschreibungs_lage(art_, seitenBild->breite(), PW);
    bool ok = a.drawPicture(*druckBild, 0, 0) && a.drawPicture(*uebersichtsBild, 0.05 * PW, 0.05 * PH);
    for (int n = 1; ok && n <= einheiten_anzahl_; ++n) {
        ok = a.neuSeite();
        for (int k = 1; ok && k <= kPlanDruckUebungen; ++k)
            ok = a.drawPicture(*uebungsBilder(kPlanDruckUebungen * (n - 1) + k - 1), 0.02 * PW,
                               (0.02 + 0.18 * (k - 1)) * PH);
        for (int k = 1; ok && k <= kPlanDruckUebungen; ++k) {
            ok = a.drawPicture(*beschreibungsBilder(kPlanDruckUebungen * (n - 1) + k - 1), lage.links,
                               (0.02 + 0.18 * (k - 1)) * PH);
        }
        ok = ok && a.drawPicture(*einheitenSpalten(n - 1), 0.8 * PW, 0.01 * PH);
    }
    return ok && a.neuSeite() && a.drawPicture(*notizBild, 0.05 * PW, 0.05 * PH);
}

DruckErgebnis PlanDruckFenster::drucken() {
    letzterDruck_ = {};
    // Every print draws all sheets afresh from the plan as it is now.
    if (seite_vorbereiten(*this) != SeitenErgebnis::Gezeichnet) {
        letzterDruck_.fehler = seitenFehler;
        msgbox(seitenFehler, Knoepfe::Ok, QStringLiteral("Info"));
        return letzterDruck_;
    }
    DruckAuftrag auftrag;
    const bool ok = auftrag.start() && blaetterDrucken(auftrag) && auftrag.ende();
    letzterDruck_.gedruckt = ok;
    if (ok)
        letzterDruck_.pdfPfad = auftrag.pdfPfad();
    else
        letzterDruck_.fehler = meldung_druck_fehlgeschlagen(auftrag.fehler());
    druckergebnis_melden(letzterDruck_);
    return letzterDruck_;
}

WochenplanDruckSeite::WochenplanDruckSeite()
    : PlanDruckFenster(QString::fromLatin1(kName),
                       {true, QStringLiteral("Drucken Plain_Plan"), 0.30, 0.47, RGB(240, 240, 240)}) {
    setWindowTitle(QStringLiteral("Drucken_Wochenplan"));
}

TrainingsplanDruckSeite::TrainingsplanDruckSeite()
    : PlanDruckFenster(QString::fromLatin1(kName),
                       {false, QStringLiteral("Drucken Plain_PlanNeu"), 0.35, 0.44, kWeiss}) {
    setWindowTitle(QStringLiteral("Ausdruck Trainingsplan"));
}

void plandruck_registrieren() {
    Forms::registerForm<WochenplanDruckSeite>();
    Forms::registerForm<TrainingsplanDruckSeite>();
}

}  // namespace pwk
