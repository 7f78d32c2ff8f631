#include "printouts/matchday_table_print.h"

#include "core/dateien/date.h"
#include "core/dateien/gemeinsame_dateien.h"
#include "core/dateien/liga_dateien.h"
#include "core/dateien/numbers.h"
#include "core/liga/ligastatistik.h"
#include "core/liga/saisonverlauf.h"
#include "core/liga/tabelle.h"
#include "league/league_drawing.h"
#include "platform/controls.h"
#include "platform/fehlergrenze.h"
#include "platform/msgbox.h"
#include "platform/picture_box.h"
#include "platform/picture_drawing.h"
#include "printouts/page_frame.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QScreen>
#include <QPushButton>

#include <algorithm>
#include <optional>
#include <vector>

namespace pwk {

namespace {

QColor grau(int g) { return RGB(g, g, g); }

// The two-character form of a match day: " 1" to " 9", "10" to "38".
QString tagesform(int tag) { return tag < 10 ? QStringLiteral(" ") + QString::number(tag) : QString::number(tag); }

// A goal item as the file holds it ("2"; nothing when it is empty).
QString tor(const Item& i) { return i.toText(); }

// The page units of the table and match-day page: width / 1.25, height / 2.25.
struct Einheiten {
    double W;
    double H;
};
Einheiten einheiten(const PictureBox& b) {
    const SeitenEinheiten e = einheiten_setzen(b, Einheitenpaar::Seitenfenster);
    return {e.b, e.h};
}

// The frame and the bands and stripes across the page reach from kLinks W to kRechts W: the
// page's width, a little wider than its table, so that it fills the paper's printable width.
constexpr double kLinks = kBreiterRahmenLinks;
constexpr double kRechts = kBreiterRahmenRechts;

// The top of the band with the league's name, above the table.
constexpr double kLigabandOben = 0.445;

void seitenrahmen(PictureBox& b, const Einheiten& u) {
    b.fillStyle = FuellStil::Transparent;
    b.box(kLinks * u.W, 0.09 * u.H, kRechts * u.W, 1.28 * u.H, kSchwarz);
}

// The chosen day's fixtures: a band with the day's number, then R rows of home team, away
// team and result on alternating stripes; no dates. Texts black and bold.
void spieltagsblock(PictureBox& b, const Einheiten& u, const Spieltag& tag, int nummer, int zeilen) {
    const double W = u.W;
    const double H = u.H;
    // The rows' pitch, lowered where ten pairings would run their boxes' lower edges under
    // the league's band at 0.445 H.
    const double rh = std::min(0.03 * H, (kLigabandOben - 0.15) * H / std::max(zeilen, 1));
    b.fontName = QStringLiteral("Tahoma");
    b.fontSize = 8;
    b.fontBold = true;
    b.foreColor = kSchwarz;
    kasten_zeichnen(b, kLinks * W, 0.11 * H, kRechts * W, 0.14 * H, grau(200));
    b.currentX = 0.19 * W;
    b.currentY = 0.115 * H;
    b.print(QString::number(nummer) + QStringLiteral(". Spieltag"));
    // The teams and results each keep to their boxes, all in the one size the longest needs,
    // on the rows' common baseline.
    QStringList heim, gast, ergebnis;
    for (int r = 1; r <= zeilen; ++r) {
        const Paarung& p = tag[static_cast<std::size_t>(r - 1)];
        heim << p.heim;
        gast << p.gast;
        ergebnis << tor(p.tore_heim) + QStringLiteral(" : ") + tor(p.tore_gast);
    }
    const double kasten = 0.8 * rh;
    const double zeilenGroesse = gemeinsame_spaltengroesse(
        b, {{heim, 0.335 * W, true}, {gast, 0.335 * W, true}, {ergebnis, 0.075 * W, true}}, kasten, Zellenlage::AnfangInnen);
    for (int r = 1; r <= zeilen; ++r) {
        const double y0 = 0.15 * H + (r - 1) * rh;
        const double y1 = 0.15 * H + r * rh;
        const double t = y0 + 0.1 * rh;
        const double u1 = y1 - 0.1 * rh;
        b.filledBox(kLinks * W, y0, kRechts * W, y1, r % 2 == 1 ? grau(250) : grau(240));
        const Schriftwahl schrift(b, b.fontName, zeilenGroesse, true);
        const auto zelle = [&](double links, double rechts, const QString& text) {
            kasten_zeichnen(b, links * W, t, rechts * W, u1, kWeiss);
            zellentext_an(b, (links + 0.01) * W, t, (rechts - 0.005) * W, u1, text, kSchwarz, true, Zellenlage::AnfangInnen);
        };
        zelle(0.10, 0.45, heim[r - 1]);
        zellentext_an(b, 0.48 * W, t, 0.50 * W, u1, QStringLiteral("-"), kSchwarz, true, Zellenlage::AnfangInnen);
        zelle(0.50, 0.85, gast[r - 1]);
        zelle(0.90, 0.99, ergebnis[r - 1]);
    }
}

// The width the table's name cells gain on this page, and the rows' size with it: none where
// every name stands whole on one line at the rows' size; else the least, in steps of 0.01 W,
// of the room between the points and the frame at which they all do, or the whole of that
// room. So a name printed whole in the pairings above is not cut in the table below them.
void namen_einpassen(PictureBox& b, double W, double H, double zeilenhoehe, const std::vector<Tabellenzeile>& zeilen,
                     const std::vector<Ergebniseintrag>& form, DruckzeilenArt& art) {
    const double raum = kRechts - 0.02 - 0.98;
    for (int k = 0;; ++k) {
        art.namensZugabe = std::min(0.01 * k, raum);
        art.zeilenGroesse = druckzeilen_groesse(b, W, H, zeilenhoehe, zeilen, form, art);
        const Schriftwahl schrift(b, QStringLiteral("Tahoma"), art.zeilenGroesse, true);
        bool ganz = true;
        for (const Tabellenzeile& z : zeilen) ganz = ganz && b.textWidth(z.mannschaft) <= (0.215 + art.namensZugabe) * W;
        if (ganz || art.namensZugabe >= raum) return;
    }
}

// The league table from 0.445 H down: heading band with the league's name and the column
// titles, then one row per team, the rows sharing anteil H from 0.5 H.
void tabellenblock(PictureBox& b, const Einheiten& u, const QString& liga, const QString& eigene,
                   const TabellenErgebnis& e, double anteil) {
    const double W = u.W;
    const double H = u.H;
    kasten_zeichnen(b, kLinks * W, kLigabandOben * H, kRechts * W, 0.49 * H, grau(200));
    b.fontName = QStringLiteral("Tahoma");
    b.fontBold = true;
    text_an(b, 0.15 * W, 0.45 * H, liga);
    b.fontSize = 8;
    b.fontBold = false;
    const int n = e.teams;
    const std::vector<Ergebniseintrag> nachDatum = ergebnisliste_nach_datum(e.ergebnisliste);
    DruckzeilenArt art{0.095, 0.095, false, true};
    if (n > 0) namen_einpassen(b, W, H, H * anteil / n, e.zeilen, nachDatum, art);
    // Each head over its own column, in no larger a size than the rows', so that a column's
    // head and entries share one.
    {
        const Schriftwahl koepfe(b, b.fontName, art.zeilenGroesse > 0 ? std::min(8.0, art.zeilenGroesse) : 8.0, true);
        tabellen_spaltentitel_in(b, W, 0.47 * H, 0.49 * H, 0.095, art.namensZugabe);
    }
    for (int i = 1; i <= n; ++i) {
        const double oben = H * (0.5 + (i - 1) * anteil / n);
        const double unten = H * (0.5 + i * anteil / n);
        b.filledBox(kLinks * W, oben, kRechts * W, unten, i % 2 == 1 ? grau(210) : kWeiss);
        const Tabellenzeile& z = e.zeilen[static_cast<std::size_t>(i - 1)];
        tabellenzeile_drucken(b, W, H, oben, unten, i, z, formverlauf(nachDatum, z.mannschaft), eigene, art);
    }
}

// The rows of the table share 0.5 H, or 0.46 H where the remark stands below them.
constexpr double kTabelleAnteil = 0.5;
constexpr double kTabelleAnteilMitBemerkung = 0.46;

// The remark typed in the dialog, below the table from 0.965 H to 1.02 H: "Bemerkung:" and
// the text in a white box, on up to two lines.
void bemerkung_zeichnen(PictureBox& b, const Einheiten& u, const QString& bemerkung) {
    const double W = u.W;
    const double H = u.H;
    kasten_zeichnen(b, 0.095 * W, 0.965 * H, 1.105 * W, 1.02 * H, kWeiss);
    zellentext_an(b, 0.1 * W, 0.965 * H, 0.22 * W, 1.02 * H, QStringLiteral("Bemerkung:"), kSchwarz, true,
                  Zellenlage::AnfangInnen);
    zellentext_an(b, 0.23 * W, 0.965 * H, 1.1 * W, 1.02 * H, bemerkung, kSchwarz, false, Zellenlage::AnfangInnen);
}

// A place of \liga\aufsteiger when the item is a whole number.
std::optional<int> platzzahl(const QString& text) {
    bool ok = false;
    const int n = text.toInt(&ok);
    if (!ok) return std::nullopt;
    return n;
}

// The season course chart from 1.03 H to 1.275 H: one column per match day, one row per
// team; the promotion and relegation boundaries; a bar for every day before the next one
// to come, from the own team's place down, and a red line joining the bars' tops.
void saisonverlauf_zeichnen(PictureBox& b, const Einheiten& u, const QString& eigene, int n, int d,
                            const Saisonverlauf& v) {
    const double W = u.W;
    const double H = u.H;
    kasten_zeichnen(b, kLinks * W, 1.03 * H, kRechts * W, 1.05 * H, grau(200));
    b.fontBold = true;
    text_an(b, 0.19 * W, 1.031 * H, eigene + QStringLiteral("  : Saisonverlauf - alle Spieltage"));
    b.fontBold = false;
    kasten_zeichnen(b, 0.2 * W, 1.06 * H, 0.9 * W, 1.25 * H, kWeiss);

    double dx = 0;
    double dy = 0;
    if (d > 0 && n > 0) {
        dx = 0.7 * W / d;
        dy = 0.19 * H / n;
    }
    const auto gepunktet = [&b](double x, double y1, double y2, const QColor& farbe) {
        b.drawStyle = LinienStil::Punkt;
        b.line(x, y1, x, y2, farbe);
        b.drawStyle = LinienStil::Durchgezogen;
    };
    int zaehler = 0;
    for (int j = 1; j <= d - 1; ++j) {
        const double x = 0.2 * W + j * dx;
        gepunktet(x, 1.06 * H, 1.25 * H, grau(210));
        if (++zaehler == 5) {
            zaehler = 0;
            gepunktet(x, 1.06 * H, 1.25 * H, kSchwarz);
            kasten_zeichnen(b, x - 0.02 * W, 1.255 * H, x + 0.02 * W, 1.275 * H, grau(210));
            b.foreColor = kSchwarz;
            text_an(b, x - 0.02 * W, 1.255 * H, druckForm(j));
        }
    }

    const std::array<QString, 2> grenzen = dateien::aufsteiger_texte_lesen();
    const std::optional<int> aufstieg = platzzahl(grenzen[0]);
    const std::optional<int> abstieg = platzzahl(grenzen[1]);
    const auto y = [&](int p) { return 1.06 * H + (p - 1) * dy; };
    const auto grenze = [&](int p, const QString& text) {
        b.line(0.205 * W, y(p), 0.895 * W, y(p), kRot);
        const double oben = y(p) - 0.7 * dy + 0.0025 * H, unten = y(p) + 1.2 * dy - 0.0025 * H;
        kasten_zeichnen(b, 0.905 * W, oben, 0.99 * W, unten, grau(210));
        // The label keeps to its box, which a league of many teams makes low.
        zellentext_an(b, 0.915 * W, oben, 0.99 * W, unten, text, kSchwarz, false);
    };
    if (d > 0) {
        for (int p = 1; p <= n; ++p) {
            b.line(0.205 * W, y(p), 0.895 * W, y(p), grau(210));
            if (aufstieg && p == *aufstieg + 1) grenze(p, QStringLiteral("Aufstieg"));
            if (abstieg && p - 1 == n - *abstieg) grenze(p, QStringLiteral("Abstieg"));
            if (p == 1 || p == n) {
                kasten_zeichnen(b, 0.165 * W, y(p) + 0.0025 * H, 0.195 * W, y(p) + 2 * dy - 0.0025 * H, kBlau);
                b.foreColor = kWeiss;
                text_an(b, 0.165 * W, y(p) + 0.0025 * H, druckForm(p));
                b.foreColor = kSchwarz;
            }
        }
    }

    // Days before the next one to come were played; with none to come, all of them. An own
    // team outside the league has no place and gets neither bars nor line.
    const int c = v.naechster_spieltag < 1 ? d + 1 : v.naechster_spieltag;
    const auto platz = [&v](int tag) {
        return tag >= 1 && tag <= static_cast<int>(v.platz_nach_spieltag.size())
                   ? v.platz_nach_spieltag[static_cast<std::size_t>(tag - 1)]
                   : 0;
    };
    for (int t = 1; t <= d && t < c; ++t) {
        const int q = platz(t);
        if (q < 1) continue;
        kasten_zeichnen(b, 0.2 * W + (t - 1) * dx + 0.005 * W, 1.06 * H + (q - 0.5) * dy, 0.2 * W + t * dx - 0.005 * W,
                        1.25 * H, kBlau);
    }
    for (int t = 1; t <= d - 1 && t < c - 1; ++t) {
        const int q1 = platz(t);
        const int q2 = platz(t + 1);
        if (q1 < 1 || q2 < 1) continue;
        b.drawWidth = 3;
        b.line(0.2 * W + (t - 0.5) * dx, 1.06 * H + (q1 - 0.5) * dy, 0.2 * W + (t + 0.5) * dx,
               1.06 * H + (q2 - 0.5) * dy, kRot);
        b.drawWidth = 1;
    }
    b.fillStyle = FuellStil::Transparent;
    b.box(0.2 * W, 1.06 * H, 0.9 * W, 1.25 * H, kSchwarz);
}

}  // namespace

int gewaehlter_spieltag(const QString& text) {
    const QString ende = text.right(2);
    for (int tag = 1; tag <= kMaxSpieltage; ++tag)
        if (tagesform(tag) == ende) return tag;
    return 0;
}

int paarungszeilen(int teams) {
    return std::clamp(static_cast<int>(rundeGerade(teams / 2.0)), 0, kPaarungenProSpieltag);
}

int druck_spieltage(int teams) { return std::min(spieltage_anzahl(teams), kMaxSpieltage); }

void tabelle_spieltag_zeichnen(PictureBox& b, const QString& combo_text, const QString& bemerkung) {
    b.clear();
    Einheiten u = einheiten(b);
    b.fontName = QStringLiteral("Tahoma");
    b.fontSize = 8;
    b.fontBold = false;
    b.foreColor = kSchwarz;
    b.drawWidth = 1;
    seitenrahmen(b, u);

    const int k = gewaehlter_spieltag(combo_text);
    const QString liga = dateien::aktuelle_liga_lesen();
    const QString eigene = dateien::aktuelle_mannschaft_lesen();
    const Liga l = liga_lesen(liga);
    const int n = l.anzahlTeams();
    const int d = druck_spieltage(n);
    if (k >= 1 && k <= d) spieltagsblock(b, u, spieltag_lesen(liga, k), k, paarungszeilen(n));

    b.fontBold = false;
    TabellenOptionen optionen;
    optionen.art = Tabellenart::Gesamt;
    optionen.formdateien = Formdateien::Neu;
    const TabellenErgebnis e = tabelle_berechnen(liga, optionen);
    if (e.keineDaten()) {
        // Drawn in the page's units, so the season chart below does not cover it.
        keine_daten_zeichnen(b, {u.W, u.H});
    } else {
        const QString text = bemerkung.trimmed();
        tabellenblock(b, u, liga, eigene, e, text.isEmpty() ? kTabelleAnteil : kTabelleAnteilMitBemerkung);
        if (!text.isEmpty()) bemerkung_zeichnen(b, u, text);
    }

    // The season course starts from the table's order.
    QStringList start;
    for (const Tabellenzeile& z : e.zeilen) start.append(z.mannschaft);
    const Saisonverlauf v = saisonverlauf_berechnen(liga, eigene, start, heute());
    u = einheiten(b);
    seitenrahmen(b, u);
    saisonverlauf_zeichnen(b, u, eigene, e.teams, e.keineDaten() ? 0 : d, v);
}

// --- TabelleSpieltagDruckFenster --------------------------------------------------------------------------------

TabelleSpieltagDruckFenster::TabelleSpieltagDruckFenster() : Form(kName) {
    setWindowTitle(QStringLiteral("Tabelle und Spieltag"));
    tabelleSpieltagRahmen = new QGroupBox(QStringLiteral("Tabelle und Spieltag drucken"), this);
    tabelleSpieltagRahmen->setObjectName(QStringLiteral("tabelleSpieltagRahmen"));
    aktuellerSpieltagHaken = new CheckBox(tabelleSpieltagRahmen, QStringLiteral("aktuellerSpieltagHaken"),
                                          QStringLiteral("aktueller Spieltag"));
    spieltagAuswahl = new ComboBox(tabelleSpieltagRahmen, QStringLiteral("spieltagAuswahl"));
    vorschauBild = new PictureBox(tabelleSpieltagRahmen, QStringLiteral("vorschauBild"));
    vorschauBild->setBackColor(palette().color(QPalette::Highlight));
    aktuelleTabelleHaken =
        new CheckBox(tabelleSpieltagRahmen, QStringLiteral("aktuelleTabelleHaken"), QStringLiteral("aktuelle Tabelle"));
    bemerkungHaken = new CheckBox(tabelleSpieltagRahmen, QStringLiteral("bemerkungHaken"), QStringLiteral("Bemerkung"));
    bemerkungFeld = new TextBox(tabelleSpieltagRahmen, QStringLiteral("bemerkungFeld"));
    druckenKnopf = new CommandButton(QStringLiteral("Drucken"), tabelleSpieltagRahmen);
    druckenKnopf->setObjectName(QStringLiteral("druckenKnopf"));
    schliessenKnopf = new CommandButton(QStringLiteral("Schließen"), tabelleSpieltagRahmen);
    schliessenKnopf->setObjectName(QStringLiteral("schliessenKnopf"));

    setzeLageTwips(this, 0, 0, 5565, 5865);
    if (const QScreen* schirm = QGuiApplication::primaryScreen())
        move(schirm->availableGeometry().center() - rect().center());
    setzeLageTwips(tabelleSpieltagRahmen, 120, 120, 5175, 5535);
    setzeLageTwips(aktuellerSpieltagHaken, 240, 480, 4215, 255);
    setzeLageTwips(spieltagAuswahl, 480, 840, 3975, 315);
    vorschauBild->setzeLage(480, 1440, 3975, 2175);
    setzeLageTwips(aktuelleTabelleHaken, 240, 3600, 4215, 375);
    setzeLageTwips(bemerkungHaken, 240, 4080, 2895, 255);
    setzeLageTwips(bemerkungFeld, 480, 4440, 3375, 285);
    setzeLageTwips(druckenKnopf, 2400, 4920, 1215, 495);
    setzeLageTwips(schliessenKnopf, 3720, 4920, 1215, 495);

    verbinden(spieltagAuswahl, &ComboBox::click, this, [this] { spieltagVorschauZeichnen(); });
    // Ticking "aktueller Spieltag" chooses the current match day again.
    verbinden(aktuellerSpieltagHaken, &CheckBox::click, this, [this] {
        if (aktuellerSpieltagHaken->value() == 1) aktuellenSpieltagWaehlen();
    });
    verbinden(druckenKnopf, &QPushButton::clicked, this, [this] { seiteDrucken(); });
    verbinden(schliessenKnopf, &QPushButton::clicked, this, [this] { Hide(); });
}

void TabelleSpieltagDruckFenster::Load() {
    aktuelleTabelleHaken->setValue(1);
    bemerkungHaken->setValue(1);
    // The remark box starts empty: what is typed into it is printed below the table.
    bemerkungFeld->setText(QString());
    // A league that cannot be read leaves the list empty; the boundary names the file.
    abgesichert([this] {
        const Liga l = liga_lesen(dateien::aktuelle_liga_lesen());
        for (int tag = 1; tag <= druck_spieltage(l.anzahlTeams()); ++tag)
            spieltagAuswahl->addItem(QStringLiteral("Spieltag Nr. ") + QString::number(tag));
    });
    // "aktueller Spieltag" starts ticked and chooses the current match day, with its preview.
    aktuellerSpieltagHaken->setValue(1);
    if (gewaehlter_spieltag(spieltagAuswahl->text()) == 0) aktuellenSpieltagWaehlen();
}

void TabelleSpieltagDruckFenster::aktuellenSpieltagWaehlen() {
    if (spieltagAuswahl->listCount() == 0) return;
    abgesichert([this] {
        const QString liga = dateien::aktuelle_liga_lesen();
        const int n = liga_lesen(liga).anzahlTeams();
        const int tage = std::min(druck_spieltage(n), spieltagAuswahl->listCount());
        if (tage < 1) return;
        const int tag = std::clamp(erster_offener_spieltag(ligatage_lesen(liga, n)).value_or(tage), 1, tage);
        spieltagAuswahl->setListIndex(tag - 1);
    });
}

void TabelleSpieltagDruckFenster::spieltagVorschauZeichnen() {
    const int k = gewaehlter_spieltag(spieltagAuswahl->text());
    const QString liga = dateien::aktuelle_liga_lesen();
    const int n = liga_lesen(liga).anzahlTeams();
    if (k < 1 || k > druck_spieltage(n)) return;
    const Spieltag tag = spieltag_lesen(liga, k);

    PictureBox& b = *vorschauBild;
    b.clear();
    const double wp = b.breite();
    const double hp = b.hoehe();
    b.fontName = QStringLiteral("Tahoma");
    // Each row shares the picture's height from 0.04 Hp to 0.96 Hp; the home team, the away
    // team and the result each keep to their own cell, so none runs into the next.
    const int zeilen = paarungszeilen(n);
    const double pitch = 0.92 * hp / std::max(zeilen, 1);
    // Every column in one size, the one the longest entry of any of them needs, so that a
    // row's names and result stand in one size.
    QStringList heim, gast, ergebnis;
    for (int r = 1; r <= zeilen; ++r) {
        const Paarung& p = tag[static_cast<std::size_t>(r - 1)];
        heim.append(p.heim);
        gast.append(p.gast);
        ergebnis.append(tor(p.tore_heim) + QStringLiteral(":") + tor(p.tore_gast));
    }
    const struct {
        const QStringList& texte;
        double links, rechts;
    } spalten[] = {{heim, 0.03, 0.44}, {gast, 0.46, 0.86}, {ergebnis, 0.87, 0.99}};
    std::vector<Spaltenmass> masse;
    for (const auto& s : spalten) masse.push_back({s.texte, (s.rechts - s.links) * wp});
    const double groesse = b.fontSize;
    const double zeilenGroesse = gemeinsame_spaltengroesse(b, masse, pitch);
    for (const auto& s : spalten) {
        b.fontSize = zeilenGroesse;
        for (int r = 1; r <= zeilen; ++r) {
            const double oben = 0.04 * hp + (r - 1) * pitch;
            zeilentext_an(b, s.links * wp, oben, s.rechts * wp, oben + pitch, s.texte[r - 1], kSchwarz, false);
        }
        b.fontSize = groesse;
    }
}

void TabelleSpieltagDruckFenster::seiteDrucken() {
    if (msgbox(QStringLiteral("Wollen Sie wirklich die Tabelle drucken?"), Knoepfe::JaNein, QStringLiteral("Info")) !=
        Antwort::Ja)
        return;
    druckfenster_drucken<TabelleSpieltagDruckSeite>();
}

// --- TabelleSpieltagDruckSeite --------------------------------------------------------------------------------

TabelleSpieltagDruckSeite::TabelleSpieltagDruckSeite() : DruckSeitenFenster(kName) { setWindowTitle(QStringLiteral("Tabelle/Spieltag drucken")); }

SeitenErgebnis TabelleSpieltagDruckSeite::seiteZeichnen() {
    return seite_zeichnen_oder_fehler(seitenFehler, [this] {
        const TabelleSpieltagDruckFenster& dialog = Forms::of<TabelleSpieltagDruckFenster>();
        tabelle_spieltag_zeichnen(*seitenBild, dialog.spieltagAuswahl->text(),
                                  dialog.bemerkungHaken->value() == 1 ? dialog.bemerkungFeld->text() : QString());
    });
}

void tabelle_spieltag_registrieren() {
    Forms::registerForm<TabelleSpieltagDruckFenster>();
    Forms::registerForm<TabelleSpieltagDruckSeite>();
}

}  // namespace pwk
