#include "league/matchday_panel.h"

#include "core/dateien/numbers.h"
#include "core/dateien/record.h"
#include "core/dateien/store.h"
#include "league/league_drawing.h"
#include "league/matchday_files.h"
#include "league/season_tables_view.h"
#include "mainwindow/heading_bands.h"
#include "mainwindow/main_window.h"
#include "platform/controls.h"
#include "platform/picture_box.h"

#include <algorithm>
#include <array>
#include <exception>
#include <vector>

namespace pwk {

namespace {

std::optional<int> gezeigterTag;

const QColor kGrau(210, 210, 210);

using Begegnung = PanelBegegnung;
using Tag = PanelTag;

// The columns, as fractions of the panel's width: the date cell wide enough for "21.04. (So)"
// down to 6 pt on the narrowest screen, the two team cells, this fixture's result and the
// other leg's. They share out the panel's whole width.
struct Spalte {
    double links;
    double rechts;
};
constexpr Spalte kDatum{0.01, 0.17};
constexpr Spalte kHeim{0.18, 0.42};
constexpr Spalte kGast{0.43, 0.67};
constexpr Spalte kErgebnis{0.68, 0.78};
constexpr Spalte kRueckspiel{0.79, 0.90};

// The vertical band of fixture row i (1 to 10) of a day of `zeilen` rows: ten rows share the
// panel's height in elevenths; fewer rows (a league of fewer than 20 teams) take taller bands,
// so that their last one ends where a tenth would and they use the panel's whole frame rather
// than its top.
double zeilenTeil(int zeilen) { return 11.0 * (std::clamp(zeilen, 1, 10) + 0.6) / 10.6; }
double zeileOben(int i, double H, int zeilen) { return (0.9 * (i - 0.25) / zeilenTeil(zeilen) + 0.11) * H; }
double zeileUnten(int i, double H, int zeilen) { return (0.9 * (i + 0.6) / zeilenTeil(zeilen) + 0.11) * H; }

// A team cell: white (or the given shade), blue with bold white text for the own team; the
// name on one line, as the rows of a list read.
void teamZelle(PictureBox& b, double x1, double y1, double x2, double y2, double W, double H,
               const QString& team, const QString& eigenesTeam, const QColor& fuellung) {
    const bool eigen = team == eigenesTeam;
    kasten_zeichnen(b, x1, y1, x2, y2, eigen ? kBlau : fuellung);
    zeilentext_an(b, x1 + 0.005 * W, y1, x2, y2, team, eigen ? kWeiss : kSchwarz, eigen);
}

struct Arbeitszeile {
    QString heim;
    QString gast;
};

// Draws day `tag` and returns its working rows (home of every row, away of rows drawn).
std::vector<Arbeitszeile> tagZeichnen(PictureBox& b, int nummer, const Tag& tag, int zeilen,
                                      const QString& eigenesTeam) {
    const double W = b.breite();
    const double H = b.hoehe();
    b.clear();

    kasten_zeichnen(b, 0, 0, W, 0.1 * H, kBlau);
    farbtext_an(b, 0.01 * W, 0.01 * H,
         QString::number(nummer) + QStringLiteral(". Spieltag (") + tag[0].datum.toString() + QStringLiteral(")"), kWeiss,
         true);

    // One size for every cell of the rows, so no column and no row jumps between sizes: the
    // largest at which every team name (bold, as the own team's), every date and the widest
    // result fit their cells.
    QStringList namen;
    QStringList daten;
    for (int i = 1; i <= zeilen; ++i) {
        const Begegnung& f = tag[static_cast<std::size_t>(i - 1)];
        if (!f.heimOffen) namen << f.heim, daten << f.datum.format(QStringLiteral("DD.MM. (DDD)"));
        if (!f.gastOffen) namen << f.gast;
    }
    const double zeilenHoehe = zeileUnten(1, H, zeilen) - zeileOben(1, H, zeilen);
    const auto breite = [&](const Spalte& s) { return (s.rechts - s.links - 0.005) * W; };
    b.fontSize = std::min({spaltengroesse(b, namen, breite(kHeim), zeilenHoehe, true),
                           spaltengroesse(b, daten, breite(kDatum), zeilenHoehe, false),
                           spaltengroesse(b, {QStringLiteral("(10:10)")}, breite(kRueckspiel), zeilenHoehe, false)});

    std::vector<Arbeitszeile> arbeit(static_cast<std::size_t>(zeilen));
    for (int i = 1; i <= zeilen; ++i) {
        const Begegnung& f = tag[static_cast<std::size_t>(i - 1)];
        const double y1 = zeileOben(i, H, zeilen);
        const double y2 = zeileUnten(i, H, zeilen);
        if (!f.heimOffen) {
            const QString wt = f.datum.format(QStringLiteral("DDD"));
            const QColor datumFarbe = wt == QLatin1String("Fr")   ? QColor(255, 255, 0)
                                      : wt == QLatin1String("Sa") ? QColor(200, 200, 255)
                                                                  : kGrau;
            kasten_zeichnen(b, kDatum.links * W, y1, kDatum.rechts * W, y2, datumFarbe);
            zeilentext_an(b, (kDatum.links + 0.005) * W, y1, kDatum.rechts * W, y2,
                          f.datum.format(QStringLiteral("DD.MM. (DDD)")), kSchwarz, false);
            teamZelle(b, kHeim.links * W, y1, kHeim.rechts * W, y2, W, H, f.heim, eigenesTeam, kWeiss);
        }
        arbeit[static_cast<std::size_t>(i - 1)].heim = f.heim;
    }
    for (int i = 1; i <= zeilen; ++i) {
        const Begegnung& f = tag[static_cast<std::size_t>(i - 1)];
        if (f.gastOffen) continue;
        teamZelle(b, kGast.links * W, zeileOben(i, H, zeilen), kGast.rechts * W, zeileUnten(i, H, zeilen), W, H, f.gast, eigenesTeam,
                  i % 2 == 1 ? kWeiss : kGrau);
        arbeit[static_cast<std::size_t>(i - 1)].gast = f.gast;
    }
    return arbeit;
}

// A result box in the band of row i, coloured from the side of that row's home team.
void ergebnisZeichnen(PictureBox& b, int i, int zeilen, const Spalte& s, const QString& t, double eigene,
                      double andere, const std::array<QColor, 3>& farben) {
    const double W = b.breite();
    const double H = b.hoehe();
    const double y1 = zeileOben(i, H, zeilen);
    const double y2 = zeileUnten(i, H, zeilen);
    const QColor& f = eigene > andere ? farben[0] : eigene == andere ? farben[1] : farben[2];
    kasten_zeichnen(b, s.links * W, y1, s.rechts * W, y2, f);
    zeilentext_an(b, (s.links + 0.005) * W, y1, s.rechts * W, y2, t, kSchwarz, false);
}

// For every working row, the box of this fixture and the box of the other leg between
// the same teams, from every played fixture of the league's days. A pairing played more
// than once gives the same box again at the same place; only the last one shows, so only
// the last one is drawn.
void ergebnisseZeichnen(PictureBox& b, const std::vector<Arbeitszeile>& arbeit, const std::vector<Tag>& tage,
                        int zeilen) {
    static const std::array<QColor, 3> kDieses{QColor(0, 255, 0), QColor(255, 255, 0), QColor(255, 0, 0)};
    static const std::array<QColor, 3> kRueck{QColor(120, 255, 120), QColor(255, 255, 125), QColor(255, 125, 125)};
    for (int i = 1; i <= static_cast<int>(arbeit.size()); ++i) {
        const Arbeitszeile& a = arbeit[static_cast<std::size_t>(i - 1)];
        const Begegnung* dieses = nullptr;
        const Begegnung* rueck = nullptr;
        for (const Tag& tag : tage) {
            for (int k = 1; k <= zeilen; ++k) {
                const Begegnung& f = tag[static_cast<std::size_t>(k - 1)];
                if (!f.gespielt) continue;
                if (f.heim == a.heim && f.gast == a.gast) dieses = &f;
                if (f.heim == a.gast && f.gast == a.heim) rueck = &f;
            }
        }
        if (dieses) {
            ergebnisZeichnen(b, i, zeilen, kErgebnis, dieses->toreHeimText + u':' + dieses->toreGastText, dieses->toreHeim,
                             dieses->toreGast, kDieses);
        }
        if (rueck) {
            ergebnisZeichnen(b, i, zeilen, kRueckspiel, u'(' + rueck->toreGastText + u':' + rueck->toreHeimText + u')',
                             rueck->toreGast, rueck->toreHeim, kRueck);
        }
        b.foreColor = kSchwarz;
    }
}

void keineDaten() {
    titelbalken2_zeichnen(BalkenOrt::Spieltagstafel, QStringLiteral("Info"), QStringLiteral("[KEINE DATEN VORHANDEN]"),
                          0.4);
}

}  // namespace

std::optional<int> angezeigter_spieltag() { return gezeigterTag; }
void angezeigter_spieltag_setzen(std::optional<int> tag) { gezeigterTag = tag; }

void spieltag_zeichnen(int schritt) {
    HauptFenster& f = hauptfenster();
    PictureBox& bild = *f.spieltagstafel;
    const Datenbestand& ds = daten();
    const QString liga = ds.aktuelle_auswahl.aktuelle_liga.toText();
    const QString eigenesTeam = ds.aktuelle_auswahl.aktuelle_mannschaft.toText();

    // The league's header and all its match days. A league that cannot be read shows the
    // no-data band over a cleared panel; the day shown stays as it was.
    PanelLiga l;
    try {
        l = panel_liga_lesen(liga);
    } catch (const std::exception&) {
        bild.clear();
        keineDaten();
        return;
    }
    liga_kopf_aktualisieren(l.saison, l.teamanzahl, l.spieltage);
    const int n = static_cast<int>(l.tage.size());
    const std::vector<Tag>& tage = l.tage;
    if (n < 1) {
        keineDaten();
        return;
    }

    // The day: stepped and kept within the league's days, or at the first drawing the
    // first day whose first two fixtures have no result (else the last day).
    if (gezeigterTag) {
        gezeigterTag = std::clamp(*gezeigterTag + schritt, 1, n);
    } else {
        if (l.ersterOffenerTag) f.spieltagFeld->setText(QString::number(*l.ersterOffenerTag));
        gezeigterTag = l.ersterOffenerTag.value_or(n);
    }

    const int zeilen = std::min(l.teams / 2, static_cast<int>(std::tuple_size_v<Tag>));
    // The rows take a size of their own; the panel's font is as it was afterwards.
    const double schrift = bild.fontSize;
    const auto arbeit =
        tagZeichnen(bild, *gezeigterTag, tage[static_cast<std::size_t>(*gezeigterTag - 1)], zeilen, eigenesTeam);
    ergebnisseZeichnen(bild, arbeit, tage, zeilen);
    bild.fontSize = schrift;
}

void ligaansichten_registrieren() {
    hauptfenster_prozeduren().spieltag_zeichnen = [](int schritt) { spieltag_zeichnen(schritt); };
    hauptfenster_maus_ereignis_setzen(MausEreignis::SpieltagstafelGedrueckt, [](int knopf, int, double, double) {
        // Left one day on, right one day back; any other button redraws the same day.
        spieltag_zeichnen(knopf == 1 ? 1 : knopf == 2 ? -1 : 0);
    });
    hauptfenster_ereignis_setzen(Hauptereignis::Saisontabellen, [] { saisontabellen_zeichnen(); });
}

}  // namespace pwk
