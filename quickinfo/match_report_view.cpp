#include "quickinfo/match_report_view.h"

#include "core/dateien/gemeinsame_dateien.h"
#include "core/dateien/numbers.h"
#include "core/dateien/paths.h"
#include "core/saison/kurzinfo.h"
#include "core/saison/ligaspiele.h"
#include "core/saison/spielbericht.h"
#include "core/spiel/noten.h"
#include "core/spiel/taktik.h"
#include "mainwindow/druck_schluessel.h"
#include "mainwindow/heading_bands.h"
#include "mainwindow/main_window.h"
#include "match/match_drawings.h"
#include "platform/msgbox.h"
#include "platform/picture_box.h"
#include "platform/picture_drawing.h"
#include "quickinfo/quickinfo_drawing.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <exception>
#include <vector>

namespace pwk {

namespace {

void schrift(PictureBox& b, double groesse, bool fett, const QColor& farbe) {
    b.fontSize = groesse;
    b.fontBold = fett;
    b.foreColor = farbe;
}

// A line broken after its commas (the blank after a comma left out) so that each piece
// fits the width in the picture's font; a part wider than the width by itself is broken at
// its blanks, a word wider still at the width.
QStringList breite_zeilen(const PictureBox& b, const QString& text, double breite) {
    QStringList teile;
    QString teil;
    for (const QChar c : text) {
        teil += c;
        if (c == u',') {
            teile << teil;
            teil.clear();
        }
    }
    if (!teil.trimmed().isEmpty()) teile << teil;
    QStringList zeilen;
    QString zeile;
    // The line's first piece keeps its blanks; a piece that begins a further line, not.
    const auto anfuegen = [&](const QString& stueck) {
        if (zeile.isEmpty() || b.textWidth(zeile + stueck) <= breite) {
            zeile += zeile.isEmpty() && !zeilen.isEmpty() ? stueck.trimmed() : stueck;
            return;
        }
        zeilen << zeile;
        zeile = stueck.trimmed();
    };
    for (const QString& t : teile) {
        if (b.textWidth(t.trimmed()) <= breite) {
            anfuegen(t);
            continue;
        }
        for (const QString& wort : t.split(u' ', Qt::SkipEmptyParts)) {
            QString rest = QStringLiteral(" ") + wort;
            while (b.textWidth(rest.trimmed()) > breite && rest.trimmed().size() > 1) {
                rest = rest.trimmed();
                qsizetype n = rest.size() - 1;
                while (n > 1 && b.textWidth(rest.left(n)) > breite) --n;
                anfuegen(QStringLiteral(" ") + rest.left(n));
                rest = rest.mid(n);
            }
            anfuegen(rest);
        }
    }
    if (!zeile.isEmpty()) zeilen << zeile;
    return zeilen;
}

// The lines of a text, first broken after its commas at n characters, then each of those
// broken again to fit the width.
QStringList komma_zeilen(const PictureBox& b, const QString& text, int n, double breite) {
    QStringList zeilen;
    for (const QString& z : zeilen_umbrechen(text, n)) zeilen << breite_zeilen(b, z, breite);
    return zeilen;
}

// The area of a text block: from (x, y) to (rechts, unten), its text broken after its commas
// at n characters.
struct Textblock {
    double x, y, rechts, unten;
    QString text;
    int n;
    bool fett;
};

// The lines of a block, one line's height (and a little more: accents and descenders reach
// past the line's box) apart.
double zeilenabstand(const PictureBox& b) { return 1.15 * b.textHeight(); }

// The height n lines of a block take: their spacing, and below the last line's box the
// room the ink of brackets and commas reaches down into.
double blockhoehe(const PictureBox& b, qsizetype n) {
    return static_cast<double>(n) * zeilenabstand(b) + 0.25 * b.textHeight();
}

// The largest size from groesse down to 6 pt at which all the block's lines fit its
// height; the picture's font stays at that size.
QStringList block_einpassen(PictureBox& b, const Textblock& t, double groesse) {
    schrift(b, groesse, t.fett, kSchwarz);
    QStringList zeilen = komma_zeilen(b, t.text, t.n, t.rechts - t.x);
    while (b.fontSize > 6 && blockhoehe(b, zeilen.size()) > t.unten - t.y) {
        b.fontSize = std::max(6.0, b.fontSize - 0.5);
        zeilen = komma_zeilen(b, t.text, t.n, t.rechts - t.x);
    }
    return zeilen;
}

double block_groesse(PictureBox& b, const Textblock& t, double groesse) {
    block_einpassen(b, t, groesse);
    const double g = b.fontSize;
    schrift(b, 8, false, kSchwarz);
    return g;
}

// A text of several lines in its area, broken after its commas and to the area's width, at
// the largest size from groesse down to 6 pt at which all its lines fit the area's height;
// at 6 pt the lines that do not fit are left out and the last one shown ends with "…". The
// size is 8 point afterwards.
void textblock_an(PictureBox& b, const Textblock& t, double groesse) {
    const double x = t.x, y = t.y, rechts = t.rechts, unten = t.unten;
    QStringList zeilen = block_einpassen(b, t, groesse);
    const auto abstand = [&] { return zeilenabstand(b); };
    const qsizetype platz =
        std::max<qsizetype>(0, static_cast<qsizetype>((unten - y - blockhoehe(b, 0)) / abstand()));
    if (zeilen.size() > platz && platz > 0) {
        zeilen = zeilen.mid(0, platz);
        QString& letzte = zeilen.back();
        while (!letzte.isEmpty() && b.textWidth(letzte + QStringLiteral("…")) > rechts - x) letzte.chop(1);
        letzte = letzte.trimmed() + QStringLiteral("…");
    }
    for (qsizetype i = 0; i < std::min(zeilen.size(), platz); ++i)
        drucken_an(b, x, y + static_cast<double>(i) * abstand(), zeilen[i]);
    schrift(b, 8, false, kSchwarz);
}

// The lower part: the line-up band, the line-up box with its lines, the goals box. The
// match course stands over their right part from 0.85 W, so their texts end left of it,
// and the goals end at the picture's foot.
void aufstellung_und_tore(PictureBox& b, double W, double H, const Spieldatei& spiel, const Torverlauf& tore) {
    const double rechts = 0.84 * W;
    kasten_zeichnen(b, 0, 0.72 * H, 1.1 * W, 0.75 * H, kBlau);
    zellentext_an(b, 0.1 * W, 0.72 * H, rechts, 0.75 * H, QStringLiteral("Aufstellung:"), kWeiss, true);
    kasten_zeichnen(b, 0, 0.76 * H, 1.1 * W, 0.87 * H, kWeiss);
    zellentext_an(b, 0.1 * W, 0.761 * H, rechts, 0.781 * H, QStringLiteral("Aufstellung:"), kSchwarz, true);
    // The line-up's and the goals' lines stand a little in from their headings, both at the
    // one size at which each fits its box, so the lines of the column read alike.
    const double einzug = 0.115 * W;
    const Textblock aufstellung{einzug, 0.781 * H, rechts, 0.869 * H, aufstellung_text(spiel), 90, true};
    const Textblock torliste{einzug, 0.901 * H, rechts, std::min(1.1 * H, bild_unten(b)) - 0.002 * H, tore.text, 120, false};
    const double groesse = std::min(block_groesse(b, aufstellung, 10), block_groesse(b, torliste, 10));
    textblock_an(b, aufstellung, groesse);
    kasten_zeichnen(b, 0, 0.88 * H, 1.1 * W, 1.1 * H, kWeiss);
    zellentext_an(b, 0.1 * W, 0.881 * H, rechts, 0.901 * H, QStringLiteral("Tore:"), kSchwarz, true);
    textblock_an(b, torliste, groesse);
}

void spielverlauf(PictureBox& b, double W, double H, const Spieldatei& spiel, bool heimspiel) {
    const double mh = 0.7 * H / 90;
    bool hell = true;
    const auto wechsel = [&] {
        hell = !hell;
        return hell ? grau(230) : grau(210);
    };
    schrift(b, 6, true, kWeiss);
    const auto marke = [](int m) { return QString::number(m) + QStringLiteral("."); };
    // The minutes' column is as wide as its widest label needs, so that no column's edge
    // runs through a label; the three event columns follow it.
    double erste = 0.02 * W;
    for (int m = 1; m <= 76; m += 15) erste = std::max(erste, b.textWidth(marke(m)) + 0.006 * W);
    const auto spalte = [&](int c) { return c <= 1 ? 0.85 * W : 0.85 * W + erste + 0.02 * W * (c - 2); };
    const double ende = spalte(5);
    kasten_zeichnen(b, 0.85 * W, 0.27 * H, ende, 0.30 * H, kBlau);
    zellentext_an(b, 0.852 * W, 0.27 * H, ende - 0.001 * W, 0.30 * H, QStringLiteral("Spielverlauf"), kWeiss, true);
    for (int c = 1; c <= 4; ++c) kasten_zeichnen(b, spalte(c), 0.3 * H, spalte(c + 1), 1.0 * H, wechsel());
    for (int m = 0; m <= 90; m += 15)
        kasten_zeichnen(b, 0.85 * W, 0.3 * H + (m - 1) * mh, ende, 0.3 * H + m * mh, wechsel());
    // All labels at the one size the widest needs.
    QStringList marken;
    for (int m = 1; m <= 76; m += 15) marken << marke(m);
    b.fontSize = spaltengroesse(b, marken, spalte(2) - spalte(1) - 0.006 * W, 2 * mh, true);
    for (int m = 1; m <= 76; m += 15) {
        const double oben = 0.3 * H + (m - 1) * mh;
        kasten_zeichnen(b, spalte(1), oben, spalte(2), oben + 2 * mh, kBlau);
        zellentext_an(b, spalte(1) + 0.003 * W, oben, spalte(2) - 0.003 * W, oben + 2 * mh, marke(m), kWeiss, true);
    }
    schrift(b, 8, false, kSchwarz);
    for (const Spielereignis& e : spiel.ereignisse) {
        int c = 0;
        QColor farbe;
        if (e.art == kEreignisTor) c = heimspiel ? 2 : 3, farbe = RGB(0, 255, 0);
        if (e.art == kEreignisGegentor) c = heimspiel ? 3 : 2, farbe = kRot;
        if (e.art == kEreignisWechsel) c = 4, farbe = RGB(255, 255, 0);
        if (c == 0) continue;
        kasten_zeichnen(b, spalte(c) + 0.002 * W, 0.3 * H + (e.minute - 1) * mh, spalte(c + 1) - 0.002 * W,
                        0.3 * H + (e.minute + 1) * mh, farbe);
    }
}

// The grade of each player of the game, when the grade file is there (its name compared
// exactly); none otherwise.
std::vector<Spielernote> noten_wenn_vorhanden(const QString& schluessel) {
    const QString name = dateiname(QStringLiteral("Noten_") + schluessel);
    const QStringList dateien = QDir(QFileInfo(notendatei_pfad(schluessel)).path()).entryList(QDir::Files);
    if (!dateien.contains(name)) return {};
    return noten_des_spiels(schluessel);
}

void taktikbrett(PictureBox& b, double W, double H, const Spieldatei& spiel, const std::vector<Taktikposition>& pos,
                 const std::vector<Positionszone>& zonen, const QStringList& kader,
                 const std::vector<SpielerSaisonwerte>& werte, const std::vector<int>& karten_,
                 const std::vector<Spielernote>& noten) {
    // The position codes, the cells' letters and their figures of every card at one size,
    // so that no row of cards jumps between sizes.
    schrift(b, 8, false, kSchwarz);
    Spaltenmass codes{{}, 0.031 * W, true};
    for (const Taktikposition& t : pos) codes.texte << zone_von(zonen, t.x, t.y);
    Spaltenmass zahlen{{}, 0.029 * W, false};
    for (const SpielerSaisonwerte& w : werte) zahlen.texte << druckForm(w.liga.spiele) << druckForm(w.liga.tore);
    const double zellgroesse = gemeinsame_spaltengroesse(
        b, {codes, Spaltenmass{{QStringLiteral("S"), QStringLiteral("T")}, 0.01 * W, false}, zahlen}, 0.02 * H);
    // The names and the grades beside them at one size too, the one the longest name needs
    // left of a grade box.
    Spaltenmass namen{{}, 0.147 * W, true};
    for (std::size_t p = 0; p < pos.size(); ++p) namen.texte << (p < spiel.aufstellung.size() ? spiel.aufstellung[p] : QString());
    Spaltenmass notentexte{{}, 0.02 * W, false};
    for (const Spielernote& n : noten)
        if (n.note >= 1 && n.note <= 6) notentexte.texte << druckForm(n.note);
    b.fontSize = 10;
    const double namengroesse = gemeinsame_spaltengroesse(b, {namen, notentexte}, 0.02 * H);
    b.fontSize = 8;
    for (std::size_t p = 0; p < pos.size(); ++p) {
        const double x = pos[p].x;
        const double y = pos[p].y;
        const QString code = zone_von(zonen, x, y);
        const double X = 0.8 * W * (x - 0.05) + 0.01 * W;
        const double Y = 0.5 * H * y + 0.2 * H;
        const QString spieler = p < spiel.aufstellung.size() ? spiel.aufstellung[p] : QString();
        int k = -1;
        for (qsizetype i = 0; i < kader.size(); ++i)
            if (kader[i] == spieler) k = static_cast<int>(i);
        int note = 0;
        for (const Spielernote& n : noten)
            if (n.spieler == spieler && n.note >= 1 && n.note <= 6) note = n.note;
        const int g = k >= 0 ? werte[static_cast<std::size_t>(k)].tore_im_spiel : 0;
        const int v = k >= 0 ? werte[static_cast<std::size_t>(k)].vorlagen_im_spiel : 0;

        // With a grade, the name box ends where the grade box begins, which reaches down to
        // the name box's foot: no edge of the one runs under the other's text.
        kasten_zeichnen(b, X, Y, X + (note > 0 ? 0.153 : 0.17) * W, Y + 0.02 * H, kWeiss);
        for (int i = 1; i <= g + v; ++i)
            kasten_zeichnen(b, X + (i - 0.9) * 0.02 * W, Y - 0.008 * H, X + (i - 0.1) * 0.02 * W, Y + 0.002 * H,
                            i <= g ? RGB(0, 255, 0) : RGB(200, 255, 200));
        // The name keeps left of the grade box, which stands over the name box's right end.
        schrift(b, namengroesse, true, kSchwarz);
        zellentext_an(b, X + 0.005 * W, Y, X + (note > 0 ? 0.152 : 0.168) * W, Y + 0.02 * H, spieler, kSchwarz, true);
        schrift(b, namengroesse, false, kSchwarz);
        if (note > 0) {
            kasten_zeichnen(b, X + 0.153 * W, Y - 0.005 * H, X + 0.1785 * W, Y + 0.02 * H, RGB(255, 125, 0));
            zellentext_an(b, X + 0.158 * W, Y - 0.005 * H, X + 0.178 * W, Y + 0.02 * H, druckForm(note), kSchwarz, false, Zellenlage::AnfangInnen);
        }
        schrift(b, 8, false, kSchwarz);
        kasten_zeichnen(b, X, Y + 0.02 * H, X + 0.035 * W, Y + 0.04 * H, kBlau);
        b.fontSize = zellgroesse;
        // The code keeps as far off the box's right edge as off its left one, so its last
        // letter's ink stays in the box.
        zellentext_an(b, X + 0.002 * W, Y + 0.02 * H, X + 0.033 * W, Y + 0.04 * H, code, kWeiss, true, Zellenlage::AnfangInnen);
        kasten_zeichnen(b, X + 0.035 * W, Y + 0.02 * H, X + 0.17 * W, Y + 0.04 * H, kWeiss);
        // A cell's letter and figure each in its own part; the goals cell lies over the games
        // cell's right end, so the games figure ends before it.
        const auto zelle = [&](double x1, double x2, const QString& buchstabe, double tx, double zx, double zr,
                               auto wert) {
            kasten_zeichnen(b, X + x1 * W, Y + 0.02 * H, X + x2 * W, Y + 0.04 * H, grau(210));
            zellentext_an(b, X + tx * W, Y + 0.02 * H, X + zx * W, Y + 0.04 * H, buchstabe, grau(80), false, Zellenlage::AnfangInnen);
            for (qsizetype i = 0; i < kader.size(); ++i)
                if (kader[i] == spieler)
                    zellentext_an(b, X + zx * W, Y + 0.02 * H, X + zr * W, Y + 0.04 * H,
                                  druckForm(wert(werte[static_cast<std::size_t>(i)])), kSchwarz, false, Zellenlage::AnfangInnen);
        };
        zelle(0.035, 0.085, QStringLiteral("S"), 0.04, 0.05, 0.079,
              [](const SpielerSaisonwerte& w) { return w.liga.spiele; });
        zelle(0.08, 0.13, QStringLiteral("T"), 0.085, 0.095, 0.129,
              [](const SpielerSaisonwerte& w) { return w.liga.tore; });
        for (qsizetype i = 0; i < kader.size(); ++i) {
            const int karte = karten_[static_cast<std::size_t>(i)];
            // The card beside the figures, in the row's free end: it crosses no name.
            if (kader[i] == spieler && karte > 0)
                kartenmarke_zeichnen(b, karte, X + 0.133 * W, Y + 0.0225 * H, X + 0.167 * W, Y + 0.0375 * H);
        }
    }
    schrift(b, 8, false, kSchwarz);
}

}  // namespace

void karten_zeichnen(PictureBox& b, int art, double xxx, double yyy) {
    kartensymbol_zeichnen(b, art, QRectF(xxx - 75, yyy - 440, 150, 200));
}

void karten(int art, double xxx, double yyy) { karten_zeichnen(*hauptfenster().hauptbild, art, xxx, yyy); }

QStringList spielbericht_zeichnen(PictureBox& b, const QString& schluessel) {
    // A missing zone file is no zones.
    const std::vector<Positionszone> zonen = taktikzonen_lesen();
    const QString liga = dateien::aktuelle_liga_lesen();
    const QString eigenes = dateien::aktuelle_mannschaft_lesen();
    const QString kadername = dateien::aktueller_kader_lesen();
    const int spieltage = kurzinfo_spieltage(liga_lesen(liga).anzahlTeams());
    const std::vector<MannschaftsSpiel> paarungen = mannschaftsspiele_sammeln(liga, spieltage, eigenes);
    b.fontName = QStringLiteral("Tahoma");

    // The squad's names only (a birthday is never read as a date here).
    const QStringList kader = kader_namen_lesen(kadername);
    SaisonwerteOptionen saison = spielbericht_saisonoptionen(ligaspiel_schluessel(liga));
    saison.gezeigtes_spiel = schluessel;
    // Another game's file that cannot be read is named, not a failure of this report.
    saison.lesefehler = Lesefehler::Sammeln;
    const Saisonergebnis saisonwerte = spieler_saisonwerte(kader, saison);
    const std::vector<SpielerSaisonwerte>& werte = saisonwerte.spieler;
    const Spieldatei spiel = spieldatei_lesen(spieldatei_praefix(SpielArt::Ligaspiele) + schluessel);
    const std::vector<int> karten_ = karten_im_spiel(kader, spiel);
    const bool heimspiel = !schluessel.endsWith(QStringLiteral("Ausw)"));
    const Torverlauf tore = torverlauf(spiel, heimspiel);

    b.clear();
    const double W = b.breite();
    const double H = b.hoehe();
    aufstellung_und_tore(b, W, H, spiel, tore);
    // The pitch's band begins under the match-day and pairing bands, so its edge runs
    // through neither's text.
    spielfeld_zeichnen(b, W, H, 0.25);
    const std::vector<Taktikposition> positionen = taktik_lesen(spiel.taktik);
    const std::vector<Spielernote> noten = noten_wenn_vorhanden(schluessel);
    spielverlauf(b, W, H, spiel, heimspiel);
    taktikbrett(b, W, H, spiel, positionen, zonen, kader, werte, karten_, noten);

    titelbalken_auf_bild(b, BalkenStil::Erster, BalkenOrt::Hauptbild, QStringLiteral("Ligaspiel"),
                         ligaspiel_titel(schluessel, liga, eigenes, spiel), 0.075);
    // The fixture of the game; none matching: an empty match-day box.
    const MannschaftsSpiel* paarung = nullptr;
    for (const MannschaftsSpiel& s : paarungen) {
        const bool passt = heimspiel ? (s.heimspiel && s.gast == spiel.gegner) : (!s.heimspiel && s.heim == spiel.gegner);
        if (passt) paarung = &s;
    }
    // The match day and the pairing begin at their bands' start, clear of the title's
    // column above, with the room up to the result box.
    // The result box stands between both bands' left and right parts, as high as both: their
    // texts end left of it, and no band edge runs under the result.
    const auto band = [&](double oben, double unten, const QColor& farbe) {
        kasten_zeichnen(b, 0.01 * W, oben * H, 0.8 * W, unten * H, farbe);
        kasten_zeichnen(b, 0.95 * W, oben * H, 1.0 * W, unten * H, farbe);
    };
    band(0.19, 0.22, kBlau);
    schrift(b, 12, true, kWeiss);
    if (paarung)
        zellentext_an(b, 0.085 * W, 0.19 * H, 0.79 * W, 0.22 * H,
                      QString::number(paarung->spieltag) + QStringLiteral(". Spieltag - ") + paarung->datumWert().toString(),
                      kWeiss, true, Zellenlage::AnfangInnen);
    const QString R = ergebnis_text(tore);
    band(0.22, 0.25, kWeiss);
    schrift(b, 14, true, kSchwarz);
    const QString heim = paarung ? paarung->heim : (heimspiel ? eigenes : spiel.gegner);
    const QString gast = paarung ? paarung->gast : (heimspiel ? spiel.gegner : eigenes);
    zellentext_an(b, 0.085 * W, 0.22 * H, 0.79 * W, 0.25 * H, heim + QStringLiteral(" - ") + gast + QStringLiteral(" ") + R,
                  kSchwarz, true, Zellenlage::AnfangInnen);
    kasten_zeichnen(b, 0.8 * W, 0.19 * H, 0.95 * W, 0.25 * H, kSchwarz, kBlau);
    schrift(b, 14, true, RGB(255, 255, 0));
    zellentext_an(b, 0.805 * W, 0.19 * H, 0.945 * W, 0.25 * H, R, RGB(255, 255, 0), true, Zellenlage::AnfangInnen);
    schrift(b, 8, false, kSchwarz);
    return saisonwerte.dateifehler;
}

void spieluebersicht_anzeigen() {
    HauptFenster& f = hauptfenster();
    try {
        dateien::menue_schreiben(QStringLiteral("Aufstellung"));
        dateien::druck_schluessel_schreiben(druck::spiele);
        dateien::menue_schreiben(QStringLiteral("Spieleübersicht"));
        f.dateifehlerZeigen(spielbericht_zeichnen(*f.hauptbild, f.spieleListe->text()));
    } catch (const std::exception&) {
        // The report's one message, whatever failed (no title of its own).
        msgbox(kMeldungSpielbericht, Knoepfe::Ok);
    }
}

}  // namespace pwk
