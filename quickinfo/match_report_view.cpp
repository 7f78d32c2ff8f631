#include "quickinfo/match_report_view.h"

#include "core/gemeinsame_dateien.h"
#include "core/kurzinfo.h"
#include "core/ligaspiele.h"
#include "core/noten.h"
#include "core/numbers.h"
#include "core/paths.h"
#include "core/spielbericht.h"
#include "core/taktik.h"
#include "mainwindow/druck_schluessel.h"
#include "match/match_drawings.h"
#include "mainwindow/heading_bands.h"
#include "mainwindow/main_window.h"
#include "platform/msgbox.h"
#include "platform/picture_box.h"
#include "quickinfo/quickinfo_drawing.h"
#include "platform/picture_drawing.h"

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

// The lower part: the line-up band, the line-up box with its lines, the goals box.
void aufstellung_und_tore(PictureBox& b, double W, double H, const Spieldatei& spiel, const Torverlauf& tore) {
    kasten_zeichnen(b, 0, 0.72 * H, 1.1 * W, 0.75 * H, kBlau);
    b.fontBold = true;
    b.foreColor = kWeiss;
    drucken_an(b, 0.1 * W, 0.721 * H, QStringLiteral("Aufstellung:"));
    kasten_zeichnen(b, 0, 0.76 * H, 1.1 * W, 0.87 * H, kWeiss);
    b.foreColor = kSchwarz;
    drucken_an(b, 0.1 * W, 0.761 * H, QStringLiteral("Aufstellung:"));
    b.fontBold = false;
    const QStringList aufstellung = zeilen_umbrechen(aufstellung_text(spiel), 90);
    for (qsizetype i = 1; i <= aufstellung.size(); ++i) {
        schrift(b, 10, true, kSchwarz);
        drucken_an(b, 0.1 * W, 0.761 * H + i * 0.02 * H, aufstellung[i - 1]);
        schrift(b, 8, false, kSchwarz);
    }
    kasten_zeichnen(b, 0, 0.88 * H, 1.1 * W, 1.1 * H, kWeiss);
    b.fontBold = true;
    drucken_an(b, 0.1 * W, 0.881 * H, QStringLiteral("Tore:"));
    b.fontBold = false;
    const QStringList torzeilen = zeilen_umbrechen(tore.text, 120);
    for (qsizetype i = 1; i <= torzeilen.size(); ++i) {
        schrift(b, 10, false, kSchwarz);
        drucken_an(b, 0.1 * W, 0.881 * H + i * 0.02 * H, torzeilen[i - 1]);
        schrift(b, 8, false, kSchwarz);
    }
}

void spielverlauf(PictureBox& b, double W, double H, const Spieldatei& spiel, bool heimspiel) {
    const double mh = 0.7 * H / 90;
    bool hell = true;
    const auto wechsel = [&] {
        hell = !hell;
        return hell ? grau(230) : grau(210);
    };
    const auto spalte = [&](int c) { return 0.85 * W + 0.02 * W * (c - 1); };
    kasten_zeichnen(b, 0.85 * W, 0.27 * H, 0.93 * W, 0.30 * H, kBlau);
    schrift(b, 6, true, kWeiss);
    drucken_an(b, 0.852 * W, 0.272 * H, QStringLiteral("Spielverlauf"));
    for (int c = 1; c <= 4; ++c) kasten_zeichnen(b, spalte(c), 0.3 * H, spalte(c + 1), 1.0 * H, wechsel());
    for (int m = 0; m <= 90; m += 15)
        kasten_zeichnen(b, 0.85 * W, 0.3 * H + (m - 1) * mh, 0.93 * W, 0.3 * H + m * mh, wechsel());
    for (int m = 1; m <= 76; m += 15) {
        kasten_zeichnen(b, spalte(1), 0.3 * H + (m - 1) * mh, spalte(2), 0.3 * H + (m + 1) * mh, kBlau);
        drucken_an(b, 0.852 * W, 0.3 * H + (m - 1) * mh + 0.002 * H, QString::number(m) + QStringLiteral("."));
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

        kasten_zeichnen(b, X, Y, X + 0.17 * W, Y + 0.02 * H, kWeiss);
        for (int i = 1; i <= g + v; ++i)
            kasten_zeichnen(b, X + (i - 0.9) * 0.02 * W, Y - 0.008 * H, X + (i - 0.1) * 0.02 * W, Y + 0.002 * H,
                            i <= g ? RGB(0, 255, 0) : RGB(200, 255, 200));
        schrift(b, 10, true, kSchwarz);
        drucken_an(b, X + 0.005 * W, Y, spieler);
        schrift(b, 8, false, kSchwarz);
        if (note > 0) {
            kasten_zeichnen(b, X + 0.153 * W, Y - 0.005 * H, X + 0.1785 * W, Y + 0.015 * H, RGB(255, 125, 0));
            drucken_an(b, X + 0.158 * W, Y - 0.005 * H, druckForm(note));
        }
        kasten_zeichnen(b, X, Y + 0.02 * H, X + 0.035 * W, Y + 0.04 * H, kBlau);
        schrift(b, 8, true, kWeiss);
        drucken_an(b, X + 0.005 * W, Y + 0.02 * H, code);
        schrift(b, 8, false, kSchwarz);
        kasten_zeichnen(b, X + 0.035 * W, Y + 0.02 * H, X + 0.17 * W, Y + 0.04 * H, kWeiss);
        const auto zelle = [&](double x1, double x2, const QString& buchstabe, double tx, double zx, auto wert) {
            kasten_zeichnen(b, X + x1 * W, Y + 0.02 * H, X + x2 * W, Y + 0.04 * H, grau(210));
            b.foreColor = grau(80);
            drucken_an(b, X + tx * W, Y + 0.02 * H, buchstabe);
            b.foreColor = kSchwarz;
            for (qsizetype i = 0; i < kader.size(); ++i)
                if (kader[i] == spieler) drucken_an(b, X + zx * W, Y + 0.02 * H, druckForm(wert(werte[static_cast<std::size_t>(i)])));
        };
        zelle(0.035, 0.085, QStringLiteral("S"), 0.04, 0.05, [](const SpielerSaisonwerte& w) { return w.liga.spiele; });
        zelle(0.08, 0.13, QStringLiteral("T"), 0.085, 0.095, [](const SpielerSaisonwerte& w) { return w.liga.tore; });
        for (qsizetype i = 0; i < kader.size(); ++i) {
            const int karte = karten_[static_cast<std::size_t>(i)];
            if (kader[i] == spieler && karte > 0) karten_zeichnen(b, karte, X + 0.15 * W, Y + 0.07 * H);
        }
    }
}

}  // namespace

void karten_zeichnen(PictureBox& b, int art, double xxx, double yyy) {
    if (art == 3) kasten_zeichnen(b, xxx - 37.5, yyy - 490, xxx + 112.5, yyy - 290, kRot);
    if (art == 1 || art == 3) kasten_zeichnen(b, xxx - 75, yyy - 440, xxx + 75, yyy - 240, RGB(255, 255, 0));
    if (art == 2) kasten_zeichnen(b, xxx - 75, yyy - 440, xxx + 75, yyy - 240, kRot);
}

void karten(int art, double xxx, double yyy) { karten_zeichnen(*hauptfenster().Picture1, art, xxx, yyy); }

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
    spielfeld_zeichnen(b, W, H, 0.21);
    const std::vector<Taktikposition> positionen = taktik_lesen(spiel.taktik);
    const std::vector<Spielernote> noten = noten_wenn_vorhanden(schluessel);
    spielverlauf(b, W, H, spiel, heimspiel);
    taktikbrett(b, W, H, spiel, positionen, zonen, kader, werte, karten_, noten);

    titelbalken_auf_bild(b, BalkenStil::Erster, 1, 1, QStringLiteral("Ligaspiel"), schluessel, 0.075);
    // The fixture of the game; none matching: an empty match-day box.
    const MannschaftsSpiel* paarung = nullptr;
    for (const MannschaftsSpiel& s : paarungen) {
        const bool passt = heimspiel ? (s.heimspiel && s.gast == spiel.gegner) : (!s.heimspiel && s.heim == spiel.gegner);
        if (passt) paarung = &s;
    }
    kasten_zeichnen(b, 0.01 * W, 0.19 * H, 1.0 * W, 0.22 * H, kBlau);
    schrift(b, 12, true, kWeiss);
    if (paarung)
        drucken_an(b, 0.11 * W, 0.191 * H,
                   QString::number(paarung->spieltag) + QStringLiteral(". Spieltag - ") + paarung->datumWert().toString());
    const QString R = ergebnis_text(tore);
    kasten_zeichnen(b, 0.01 * W, 0.22 * H, 1.0 * W, 0.25 * H, kWeiss);
    schrift(b, 14, true, kSchwarz);
    const QString heim = paarung ? paarung->heim : (heimspiel ? eigenes : spiel.gegner);
    const QString gast = paarung ? paarung->gast : (heimspiel ? spiel.gegner : eigenes);
    drucken_an(b, 0.11 * W, 0.221 * H, heim + QStringLiteral(" - ") + gast + QStringLiteral(" ") + R);
    kasten_zeichnen(b, 0.8 * W, 0.20 * H, 0.95 * W, 0.24 * H, kSchwarz, kBlau);
    schrift(b, 14, true, RGB(255, 255, 0));
    drucken_an(b, 0.81 * W, 0.201 * H, R);
    schrift(b, 8, false, kSchwarz);
    return saisonwerte.dateifehler;
}

void spieluebersicht_anzeigen() {
    form1& f = hauptfenster();
    try {
        dateien::menue_schreiben(QStringLiteral("Aufstellung"));
        dateien::druck_schluessel_schreiben(druck::spiele);
        dateien::menue_schreiben(QStringLiteral("Spieleübersicht"));
        f.dateifehlerZeigen(spielbericht_zeichnen(*f.Picture1, f.List3->text()));
    } catch (const std::exception&) {
        // The report's one message, whatever failed (no title of its own).
        msgbox(kMeldungSpielbericht, Knoepfe::Ok);
    }
}

}  // namespace pwk
