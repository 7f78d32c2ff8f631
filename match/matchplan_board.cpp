#include "match/matchplan_board.h"

#include "core/dateien/fehler.h"
#include "core/dateien/gemeinsame_dateien.h"
#include "core/dateien/numbers.h"
#include "core/dateien/store.h"
#include "core/kader/kader.h"
#include "core/laden/loaders.h"
#include "core/saison/matchplan_daten.h"
#include "core/spiel/taktik.h"
#include "core/training/trainingsstatistik.h"
#include "match/match_drawings.h"
#include "match/matchplan_window.h"
#include "platform/msgbox.h"
#include "platform/picture_box.h"
#include "platform/picture_drawing.h"

#include <QRectF>

#include <algorithm>
#include <functional>
#include <stdexcept>

namespace pwk {

namespace {

const QString kInfo = QStringLiteral("Info");
const QColor kGrau = RGB(210, 210, 210);
const QColor kHellgrau = RGB(230, 230, 230);

MatchplanFenster& fenster() { return Forms::of<MatchplanFenster>(); }

// The print page's box, or none.
PictureBox* druckbox(int box) {
    const auto& f = matchplan_prozeduren().druckbox;
    return f ? f(box) : nullptr;
}

QStringList kadernamen() {
    const KaderDaten& k = daten().kader_daten;
    QStringList namen;
    for (int j = 1; j <= k.kader_anzahl; ++j) namen.append(item_text(k.kader_name[j]));
    return namen;
}

// The tactic of the window's tactic list: no tactic, or a file that cannot be read, has no
// positions. The board keeps 20 places: positions beyond are not drawn.
std::vector<Taktikposition> gewaehlte_taktik() {
    const QString name = fenster().taktikenListe->text();
    if (name.isEmpty()) return {};
    std::vector<Taktikposition> p;
    try {
        p = taktik_lesen(name);
    } catch (const PwkFehler&) {
        return {};
    }
    if (p.size() > static_cast<std::size_t>(kFeldplaetze)) p.resize(kFeldplaetze);
    return p;
}

// Clears the picture and draws the pitch's lines in the colour, left out under the areas
// that frei gives for the picture's width and height (the boxes drawn over the pitch); its
// width and height.
std::pair<double, double> feld_vorbereiten(
    PictureBox* b, const QColor& linien,
    const std::function<std::vector<QRectF>(double, double)>& frei = {}) {
    if (!b) return {0.0, 0.0};
    b->clear();
    const double W = b->breite();
    const double H = b->hoehe();
    spielfeld_linien(*b, W, H, linien, 2, frei ? frei(W, H) : std::vector<QRectF>{});
    return {W, H};
}

// A rating as a number; none for a text that is no number.
std::optional<double> bewertung(const Item& wert) {
    try {
        return wert.toNumber();
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

const std::vector<double>* zeitraum_quote(const QString& zeitraum) {
    const Beteiligungsquoten& q = matchplan_daten().quoten;
    if (zeitraum == QStringLiteral("alle Einheiten")) return &q.alle;
    if (zeitraum == QStringLiteral("2 Wochen")) return &q.zwei_wochen;
    if (zeitraum == QStringLiteral("4 Wochen")) return &q.vier_wochen;
    if (zeitraum == QStringLiteral("8 Wochen")) return &q.acht_wochen;
    return nullptr;
}

QString prozent(double quote) {
    return formatZahl(rundeGerade(quote, 4), QStringLiteral("0.0%"), Rundung::HalbWeg);
}

QColor quotenfarbe(double a) {
    if (a < 0.5) return RGB(255, 0, 0);
    if (a < 0.75) return RGB(255, 255, 0);
    return RGB(0, 255, 0);
}

// t in "Tahoma" of the given size inside the cell by the one cell rule; afterwards the
// picture's text is "Tahoma" 8 point, as after tahomatext_an.
void tahomazelle_an(PictureBox& b, double x, double y, double rechts, double unten, const QString& t,
                    const QColor& farbe, bool fett, double groesse) {
    b.fontName = QStringLiteral("Tahoma");
    b.fontSize = groesse;
    zellentext_an(b, x, y, rechts, unten, t, farbe, fett);
    b.fontSize = 8;
}

// The places of the n entries of the rest list: columns of the given rows from 0.8 H
// down, 0.105 W apart from the left, each place 0.099 W wide and rh high. A place that a
// position box covers is left free, so that no position is hidden, as long as the places
// beside the positions inside the picture hold the whole list; the rest of the list then
// takes the covered places after all.
std::vector<QRectF> restplaetze(double W, double H, double rh, int reihen, int n, const std::vector<QRectF>& positionen) {
    const auto platz = [&](int spalte, int reihe) {
        return QRectF(QPointF(spalte * 0.105 * W + 0.001 * W, 0.8 * H + (reihe - 1) * rh),
                      QPointF(spalte * 0.105 * W + 0.1 * W, 0.8 * H + reihe * rh));
    };
    std::vector<QRectF> plaetze, verdeckt;
    int spalte = 0;
    for (; spalte * 0.105 * W + 0.1 * W <= W; ++spalte) {
        for (int reihe = 1; reihe <= reihen; ++reihe) {
            const QRectF r = platz(spalte, reihe);
            const bool bedeckt = std::any_of(positionen.begin(), positionen.end(), [&](const QRectF& p) {
                const QRectF s = r.intersected(p);
                return s.width() > 0 && s.height() > 0;
            });
            (bedeckt ? verdeckt : plaetze).push_back(r);
        }
    }
    plaetze.insert(plaetze.end(), verdeckt.begin(), verdeckt.end());
    for (; static_cast<int>(plaetze.size()) < n; ++spalte) {
        for (int reihe = 1; reihe <= reihen; ++reihe) plaetze.push_back(platz(spalte, reihe));
    }
    plaetze.resize(static_cast<std::size_t>(std::max(n, 0)));
    return plaetze;
}

bool auf_dem_feld(const QString& name) {
    const auto& feld = matchplan_daten().feld_belegung;
    return std::find(feld.begin() + 1, feld.end(), name) != feld.end();
}

}  // namespace

const QStringList& positionsfilter_texte() {
    static const QStringList l = {
        QStringLiteral("alle"), QStringLiteral("TW"), QStringLiteral("LV"), QStringLiteral("IV"),
        QStringLiteral("RV"),   QStringLiteral("LM"), QStringLiteral("DM"), QStringLiteral("OM"),
        QStringLiteral("RM"),   QStringLiteral("ST"), QStringLiteral("offene"), QString(),
        QString(),              QString(),            QString()};
    return l;
}

QString linie_von(const QString& code) {
    if (code == QStringLiteral("IV") || code == QStringLiteral("RV") || code == QStringLiteral("LV"))
        return QStringLiteral("ABW");
    if (code == QStringLiteral("LM") || code == QStringLiteral("RM") || code == QStringLiteral("DM") ||
        code == QStringLiteral("OM"))
        return QStringLiteral("MIT");
    if (code == QStringLiteral("ST")) return QStringLiteral("STU");
    return {};
}

// --- Attendance ratios ------------------------------------------------------------------

void matchplan_daten_laden() {
    // The plan draws from the files as they are when it is shown, also when it is opened
    // straight from a window that has just changed them: the selection, the squad and the
    // planned days are read again first.
    const LadeErgebnis geladen = erfassungsdaten_laden();
    const QString td = daten().aktuelle_auswahl.aktuelle_trainingsdatei.toText();
    std::shared_ptr<const Beteiligungsdatei> datei;
    try {
        datei = beteiligung_fuer_ansicht(td);
    } catch (const PwkFehler& f) {
        msgbox(f.meldung(), Knoepfe::Ok, kInfo);
        return;
    }
    if (!datei) {
        msgbox(kMeldungKeineTrainingsdatei, Knoepfe::Ok, kInfo);
        return;
    }
    beteiligung_daten_setzen(datei);
    for (const LadeMeldung& m : geladen.meldungen) msgbox(m.text, Knoepfe::Ok, m.titel);
    if (!geladen.dateifehler.isEmpty()) msgbox(geladen.dateifehler.join(QStringLiteral("\r\n")), Knoepfe::Ok, kInfo);

    std::vector<Date> tage;
    const TrainingstageListe& t = daten().trainingstage_liste;
    for (int i = 1; i <= t.trainingstage_anzahl; ++i) {
        try {
            tage.push_back(t.trainingstage_datum[i].toDate());
        } catch (const std::invalid_argument&) {
            // an entry that is no date plans no day
        }
    }
    matchplan_daten().quoten = beteiligungsquoten_berechnen(*datei, kadernamen(), tage, heute());
}

// --- Player list --------------------------------------------------------------------------

void spielerliste_zeichnen(double x, double y) {
    MatchplanFenster& f = fenster();
    PictureBox& b = *f.spielerliste;
    MatchplanDaten& m = matchplan_daten();
    if (m.positionsfilter <= 0 || m.positionsfilter > 15) m.positionsfilter = 1;
    b.clear();
    b.fontName = QStringLiteral("Tahoma");
    const double W = b.breite();
    const double H = b.hoehe();
    const QStringList& filter = positionsfilter_texte();

    // Filter buttons: a click on one chooses it (on a shared edge the later one).
    const double bw = 0.19 * W;
    for (int n = 1; n <= 3; ++n) {
        for (int i = 1; i <= 5; ++i) {
            const double x1 = 0.01 * W + (i - 1) * bw;
            const double y1 = (0.06 + 0.03 * n) * H;
            if (x >= x1 && x <= x1 + bw && y >= y1 && y <= y1 + 0.03 * H) {
                m.positionsfilter = 5 * (n - 1) + i;
                m.liste_versatz = 0;
            }
        }
    }
    for (int n = 1; n <= 3; ++n) {
        for (int i = 1; i <= 5; ++i) {
            const int nummer = 5 * (n - 1) + i;
            const double x1 = 0.01 * W + (i - 1) * bw;
            const double y1 = (0.06 + 0.03 * n) * H;
            const bool gewaehlt = nummer == m.positionsfilter;
            kasten_zeichnen(b, x1, y1, x1 + bw, y1 + 0.03 * H, gewaehlt ? kBlau : RGB(200, 200, 200));
            zellentext_an(b, x1 + 0.05 * W, y1 + 0.005 * H, x1 + bw - 0.005 * W, y1 + 0.03 * H, filter[nummer - 1],
                          gewaehlt ? kWeiss : kSchwarz, gewaehlt);
        }
    }

    // The row clicked, and the row whose bench box was clicked.
    const double h = 0.08 * H;
    const auto oben = [&](int r) { return 0.2 * H + (r - 1) * h; };
    int zeile = 0;
    int bankzeile = 0;
    if (x > 0) {
        for (int r = 1; r <= 10; ++r) {
            if (x >= 0.01 * W && x <= 0.98 * W && y >= oben(r) && y <= oben(r) + 0.9 * h) zeile = r;
            if (x > 0.77 * W && x < 0.94 * W && y >= oben(r) + 0.51 * h && y < oben(r) + 0.9 * h) bankzeile = r;
        }
    }

    const KaderDaten& k = daten().kader_daten;
    const DetailsDaten& d = daten().details_daten;
    const int kategorie = matchplan_bewertungen().indexOf(f.bewertungAuswahl->text()) + 1;  // 0: none
    const std::vector<double>* zeitraum = zeitraum_quote(f.zeitraumAuswahl->text());
    const QString& filtertext = filter[m.positionsfilter - 1];
    // The rows' texts of the top line, position, name and attendance, all at the one size the
    // longest of each needs in its cell, so that neither the list's columns nor a row jump
    // between sizes.
    const double zeilenschrift = [&] {
        QStringList positionen, namen;
        int n = 0, zaehler = 1;
        for (int j = 1; n < 10 && j <= k.kader_anzahl; ++j) {
            const QString name = item_text(k.kader_name[j]);
            const int dp = details_platz(d, name);
            const QString position = dp > 0 ? item_text(d.details_wert[21][dp]) : QString();
            const bool platziert = auf_dem_feld(name) || m.bank(j) == 1;
            if (!(filtertext == QStringLiteral("alle") || position == filtertext || (m.positionsfilter == 11 && !platziert)))
                continue;
            if (!(zaehler++ > m.liste_versatz && !name.isEmpty())) continue;
            ++n;
            positionen << position;
            namen << name;
        }
        b.fontSize = 8;
        return gemeinsame_spaltengroesse(b,
                                         {Spaltenmass{positionen, 0.135 * W, true}, Spaltenmass{namen, 0.375 * W, true},
                                          Spaltenmass{{prozent(1.0)}, 0.155 * W, false}},
                                         0.4 * h);
    }();
    int r = 1;
    int q = 1;
    int hintergrund = 0;  // the row whose white ground is drawn
    for (int j = 1; r <= 10 && j <= k.kader_anzahl; ++j) {
        const double t = oben(r);
        if (hintergrund != r) {
            kasten_zeichnen(b, 0.01 * W, t, 0.98 * W, t + 0.9 * h, kWeiss);
            hintergrund = r;
        }
        const QString name = item_text(k.kader_name[j]);
        const int dp = details_platz(d, name);
        const QString position = dp > 0 ? item_text(d.details_wert[21][dp]) : QString();
        const bool feld = auf_dem_feld(name);
        const bool platziert = feld || m.bank(j) == 1;
        const bool passt = filtertext == QStringLiteral("alle") || position == filtertext ||
                           (m.positionsfilter == 11 && !platziert);
        if (!passt) continue;
        const bool gelistet = q > m.liste_versatz && !name.isEmpty();
        ++q;
        if (!gelistet) continue;

        // The position as the details hold it, which may be a whole word: its cell is wide
        // enough to show it or at least its first letters.
        b.fontSize = zeilenschrift;
        kasten_zeichnen(b, 0.01 * W, t, 0.16 * W, t + 0.5 * h, feld ? RGB(0, 255, 0) : kGrau);
        zellentext_an(b, 0.02 * W, t, 0.155 * W, t + 0.5 * h, position, kSchwarz, true);
        const bool geklickt = r == zeile;
        if (geklickt) {
            m.gewaehlter_spieler = name;
            if (bankzeile != 0) m.bank_setzen(j, m.bank(j) == 1 ? 0 : 1);
        }
        kasten_zeichnen(b, 0.16 * W, t, 0.98 * W, t + 0.5 * h,
                        geklickt ? kBlau : (platziert ? kSchwarz : kWeiss));
        const bool hell = geklickt || platziert;
        // The attendance box stands in the name cell from 0.55 W: the name keeps left of it.
        zellentext_an(b, 0.17 * W, t, 0.545 * W, t + 0.5 * h, name, hell ? kWeiss : kSchwarz, hell);
        kasten_zeichnen(b, 0.01 * W, t + 0.5 * h, 0.98 * W, t + 0.9 * h, kHellgrau);
        kasten_zeichnen(b, 0.01 * W, t + 0.51 * h, 0.5 * W, t + 0.9 * h, RGB(180, 180, 180));
        if (kategorie > 0 && dp > 0) {
            if (const std::optional<double> v = bewertung(d.details_wert[static_cast<std::size_t>(kategorie)][dp]))
                kasten_zeichnen(b, 0.01 * W, t + 0.51 * h, 0.01 * W + *v * 0.05 * W, t + 0.9 * h, RGB(100, 100, 255));
        }
        const double alle = quote_an(m.quoten.alle, j);
        kasten_zeichnen(b, 0.55 * W, t + 0.05 * h, 0.72 * W, t + 0.45 * h, kGrau);
        zellentext_an(b, 0.56 * W, t + 0.05 * h, 0.715 * W, t + 0.45 * h, prozent(alle), kSchwarz, false);
        if (zeitraum) {
            const double a = rundeGerade(quote_an(*zeitraum, j), 4);
            kasten_zeichnen(b, 0.77 * W, t + 0.05 * h, 0.94 * W, t + 0.45 * h, quotenfarbe(a));
            zellentext_an(b, 0.78 * W, t + 0.05 * h, 0.935 * W, t + 0.45 * h, prozent(a), kSchwarz, false);
        }
        if (!zeitraum) {
            kasten_zeichnen(b, 0.77 * W, t + 0.05 * h, 0.94 * W, t + 0.45 * h, kGrau);
        }
        kasten_zeichnen(b, 0.77 * W, t + 0.51 * h, 0.94 * W, t + 0.9 * h,
                        m.bank(j) == 1 ? RGB(255, 255, 0) : kGrau);
        zellentext_an(b, 0.78 * W, t + 0.51 * h, 0.935 * W, t + 0.9 * h, QStringLiteral("Bank"), kSchwarz, false);
        b.fontSize = 8;
        ++r;
    }

    if (bankzeile != 0) taktikfeld_zeichnen(0, 0, Feldmodus(QStringLiteral("Bank")));
}

void spielerliste_blaettern(int schritt) {
    MatchplanDaten& m = matchplan_daten();
    m.liste_versatz += schritt;
    if (m.liste_versatz < 0) m.liste_versatz = 0;
    const int grenze = daten().kader_daten.kader_anzahl - 10;
    if (m.liste_versatz > grenze) m.liste_versatz = grenze;
    spielerliste_zeichnen(0, 0);
}

// --- Line-up pitch -----------------------------------------------------------------------

QStringList nicht_aufgestellte() {
    const MatchplanDaten& m = matchplan_daten();
    const KaderDaten& k = daten().kader_daten;
    const int P = static_cast<int>(gewaehlte_taktik().size());
    QStringList bankliste;
    for (int j = 1; j <= k.kader_anzahl; ++j) {
        if (m.bank(j) == 1) bankliste.append(item_text(k.kader_name[j]));
    }
    const QStringList bank10 = bankliste.mid(0, 10);
    const auto feld_begin = m.feld_belegung.begin() + 1;
    QStringList rest;
    for (int j = 1; j <= k.kader_anzahl; ++j) {
        const QString name = item_text(k.kader_name[j]);
        if (bank10.contains(name) || std::find(feld_begin, feld_begin + P, name) != feld_begin + P) continue;
        rest.append(name);
    }
    return rest;
}

void taktikfeld_zeichnen(double x, double y, const Feldmodus& modus) {
    const QString* text = std::get_if<QString>(&modus);
    const bool druck = text && *text == QStringLiteral("Druck");
    const bool bank = text && *text == QStringLiteral("Bank");
    const int knopf = std::holds_alternative<int>(modus) ? std::get<int>(modus) : 0;

    MatchplanFenster& f = fenster();
    PictureBox* b = druck ? druckbox(0) : f.spielfeld;
    const std::vector<Taktikposition> pos = gewaehlte_taktik();
    const int P = static_cast<int>(pos.size());
    const double W = b ? b->breite() : 0.0, H = b ? b->hoehe() : 0.0;
    const auto links = [&](int i) { return pos[static_cast<std::size_t>(i - 1)].x * W - 0.15 * H; };
    const auto obenkante = [&](int i) { return pos[static_cast<std::size_t>(i - 1)].y * H; };

    MatchplanDaten& m = matchplan_daten();
    const KaderDaten& k = daten().kader_daten;
    int treffer = 0;
    if (!bank) {
        if (x > 0) {
            for (int i = 1; i <= P; ++i) {
                const double x1 = links(i);
                const double y1 = obenkante(i);
                if (x >= x1 && x < x1 + 0.2 * W && y >= y1 && y <= y1 + 0.08 * H) treffer = i;
            }
        }
        if (knopf == 2)
            m.feld_belegung[static_cast<std::size_t>(treffer)].clear();
        else if (treffer != 0)
            m.feld_belegung[static_cast<std::size_t>(treffer)] = m.gewaehlter_spieler;
        for (int j = 1; j <= k.kader_anzahl; ++j) {
            if (item_text(k.kader_name[j]) == m.gewaehlter_spieler && m.bank(j) == 1) m.bank_setzen(j, 0);
        }
        if (knopf != 2 && treffer != 0) {
            for (int i = 1; i <= kFeldplaetze; ++i) {
                if (i != treffer && m.feld_belegung[static_cast<std::size_t>(i)] == m.gewaehlter_spieler)
                    m.feld_belegung[static_cast<std::size_t>(i)].clear();
            }
        }
    }

    if (b) {
        // Sizes: the printout's texts are smaller.
        const double bankschrift = druck ? 6 : 8;
        const double namenschrift = druck ? 7 : 8;
        QStringList bankliste;
        for (int j = 1; j <= k.kader_anzahl; ++j) {
            if (m.bank(j) == 1) bankliste.append(item_text(k.kader_name[j]));
        }
        // The rest on the pitch's foot; the printout lists them whole on its page instead,
        // where they cover no position.
        QStringList rest;
        if (!druck)
            for (const QString& name : nicht_aufgestellte()) rest.append(name.left(12));
        std::vector<QRectF> positionen;
        for (int i = 1; i <= P; ++i) positionen.emplace_back(links(i), obenkante(i), 0.2 * W, 0.08 * H);
        // Rows of at least a line at 6 pt with room around it; as many to a column (up to
        // eight) as fit between 0.8 H and the picture's foot.
        const double rh = std::max(0.023 * H, zeilen_mindestabstand(*b, 0.7));
        const int reihen = std::clamp(static_cast<int>(0.2 * H / rh), 1, 8);
        const std::vector<QRectF> plaetze = restplaetze(W, H, rh, reihen, static_cast<int>(rest.size()), positionen);

        // The pitch's lines run under none of the boxes drawn over it.
        feld_vorbereiten(b, kWeiss, [&](double, double) {
            std::vector<QRectF> frei = positionen;
            if (treffer > 0) frei.push_back(positionen[static_cast<std::size_t>(treffer - 1)].adjusted(-0.01 * H, -0.01 * H, 0.01 * H, 0.01 * H));
            frei.emplace_back(QPointF(0.05 * W, 0.02 * H), QPointF(0.23 * W, 0.06 * H));
            for (int p = 1; p <= 10; ++p) {
                const int c = p <= 5 ? p : p - 5;
                const double x1 = 0.05 * W + (c - 1) * 0.18 * W;
                const double y1 = (p <= 5 ? 0 : 0.06 * H) + 0.07 * H;
                frei.emplace_back(QPointF(x1, y1), QPointF(x1 + 0.18 * W, y1 + 0.05 * H));
            }
            frei.insert(frei.end(), plaetze.begin(), plaetze.end());
            return frei;
        });
        kasten_zeichnen(*b, 0.05 * W, 0.02 * H, 0.23 * W, 0.06 * H, kBlau);
        zellentext_an(*b, 0.06 * W, 0.02 * H, 0.225 * W, 0.06 * H, QStringLiteral("Reservebank"), kWeiss, true);
        int grau = 0;
        const auto naechstes_grau = [&] { return grau++ % 2 == 0 ? kGrau : kHellgrau; };
        // The bench numbers all at the one size the widest needs.
        // The places' numbers, on the pitch and on the bench, all at the one size the widest
        // needs.
        QStringList nummern, feldnummern;
        for (int p = 1; p <= 10; ++p) nummern << QString::number(P + p);
        for (int i = 1; i <= P; ++i) feldnummern << QString::number(i);
        b->fontName = QStringLiteral("Tahoma");
        b->fontSize = bankschrift;
        const double nummernschrift = gemeinsame_spaltengroesse(
            *b, {Spaltenmass{nummern, 0.024 * W, false}, Spaltenmass{feldnummern, 0.037 * W, true}}, 0.025 * H);
        for (int p = 1; p <= 10; ++p) {
            const int c = p <= 5 ? p : p - 5;
            const double x1 = 0.05 * W + (c - 1) * 0.18 * W;
            const double y1 = (p <= 5 ? 0 : 0.06 * H) + 0.07 * H;
            kasten_zeichnen(*b, x1, y1, x1 + 0.18 * W, y1 + 0.05 * H, naechstes_grau());
            kasten_zeichnen(*b, x1, y1, x1 + 0.025 * W, y1 + 0.025 * H, kBlau);
            tahomazelle_an(*b, x1 + 0.001 * W, y1, x1 + 0.025 * W, y1 + 0.025 * H, nummern[p - 1], kWeiss, false,
                           nummernschrift);
            // The name beside the number, in the place's whole height, so a long one can take
            // two lines.
            if (p <= bankliste.size())
                tahomazelle_an(*b, x1 + 0.031 * W, y1, x1 + 0.177 * W, y1 + 0.05 * H, bankliste[p - 1], kSchwarz, false,
                               bankschrift);
        }
        for (int i = 1; i <= P; ++i) {
            const double x1 = links(i);
            const double y1 = obenkante(i);
            if (i == treffer)
                kasten_zeichnen(*b, x1 - 0.01 * H, y1 - 0.01 * H, x1 + 0.2 * W + 0.01 * H, y1 + 0.09 * H, RGB(255, 0, 0));
            kasten_zeichnen(*b, x1, y1, x1 + 0.2 * W, y1 + 0.08 * H, kGrau);
            kasten_zeichnen(*b, x1, y1, x1 + 0.2 * W, y1 + 0.04 * H, kWeiss);
            tahomazelle_an(*b, x1 + 0.01 * W, y1, x1 + 0.195 * W, y1 + 0.04 * H, m.feld_belegung[static_cast<std::size_t>(i)],
                           kSchwarz, true, namenschrift);
            kasten_zeichnen(*b, x1, y1 + 0.04 * H, x1 + 0.04 * W, y1 + 0.08 * H, kBlau);
            tahomazelle_an(*b, x1 + 0.003 * W, y1 + 0.04 * H, x1 + 0.04 * W, y1 + 0.08 * H, QString::number(i), kWeiss, true,
                           nummernschrift);
        }
        // The rest's names all at the one size the longest needs in its place.
        b->fontSize = druck ? 6 : 8;
        const double restschrift = spaltengroesse(*b, rest, 0.092 * W, 0.75 * rh, false);
        for (qsizetype n = 0; n < rest.size(); ++n) {
            const QRectF& r = plaetze[static_cast<std::size_t>(n)];
            kasten_zeichnen(*b, r.left(), r.top(), r.right(), r.bottom(), naechstes_grau());
            // The name's room keeps clear of the row's top, so its line starts inside its row.
            tahomazelle_an(*b, r.left() + 0.005 * W, r.top() + 0.25 * rh, r.right() - 0.002 * W, r.bottom(), rest[n],
                           kSchwarz, false, restschrift);
        }
    }

    if (!bank) spielerliste_zeichnen(0, 0);
    formation_zeichnen(0, QStringLiteral("nichts"), 0);
}

void aufstellung_uebernehmen(const QStringList& namen, const QString& taktik) {
    MatchplanDaten& m = matchplan_daten();
    for (int i = 1; i <= 11; ++i) m.feld_belegung[static_cast<std::size_t>(i)] = i <= namen.size() ? namen[i - 1] : QString();
    if (!taktik.isEmpty()) fenster().taktikenListe->setText(taktik);
    taktikfeld_zeichnen(0, 0, Feldmodus(QString()));
}

// --- Formation ---------------------------------------------------------------------------

void formation_zeichnen(int reset, const QString& gruppe, int schritt) {
    std::vector<Positionszone> zonen;
    try {
        zonen = taktikzonen_lesen();
        zonen_anzahl_aktualisieren(static_cast<int>(zonen.size()));
    } catch (const PwkFehler&) {
        // no zones: no line moves
    }
    const std::vector<Taktikposition> pos = gewaehlte_taktik();
    const int P = static_cast<int>(pos.size());
    MatchplanDaten& m = matchplan_daten();
    if (reset == 1 || !m.formation_geladen) {
        for (int i = 1; i <= kFeldplaetze; ++i) {
            const bool da = i <= P;
            m.formation_x[static_cast<std::size_t>(i)] = da ? pos[static_cast<std::size_t>(i - 1)].x : 0.0;
            m.formation_y[static_cast<std::size_t>(i)] = da ? pos[static_cast<std::size_t>(i - 1)].y : 0.0;
        }
        m.formation_geladen = true;
    }
    MatchplanFenster& f = fenster();
    const bool druck = gruppe == QStringLiteral("Druck");
    PictureBox* b = druck ? druckbox(3) : f.formationBild;
    if (gruppe == QStringLiteral("ANL")) m.anlauflinie_y = m.anlauflinie_y.value_or(0.0) + schritt / 100.0;

    const std::pair<double, double> masse = feld_vorbereiten(b, druck ? kSchwarz : kWeiss);
    const double W = masse.first, H = masse.second;
    for (int i = 1; i <= P; ++i) {
        const Taktikposition& p = pos[static_cast<std::size_t>(i - 1)];
        // A position in no zone of a line belongs to no line.
        QString linie;
        for (const Positionszone& z : zonen) {
            if (z.x1 <= p.x && p.x <= z.x2 && z.y1 <= p.y && p.y <= z.y2 && !linie_von(z.code).isEmpty())
                linie = linie_von(z.code);
        }
        double& fy = m.formation_y[static_cast<std::size_t>(i)];
        if (!linie.isEmpty() && linie == gruppe) fy += schritt == 1 ? -0.01 : 0.01;
        if (b) {
            const double fx = m.formation_x[static_cast<std::size_t>(i)];
            kasten_zeichnen(*b, fx * W - 0.07 * W, fy * H, fx * W + 0.08 * W, fy * H + 0.05 * H, kBlau);
        }
    }
    if (!m.anlauflinie_y) m.anlauflinie_y = 0.5;
    if (b && f.anlaufLinieHaken->value() == 1) {
        const double a = *m.anlauflinie_y;
        kasten_zeichnen(*b, 0, a * H - 0.04 * H, 0.4 * W, a * H, kWeiss);
        tahomazelle_an(*b, 0.01 * W, a * H - 0.04 * H, 0.395 * W, a * H, QStringLiteral("Anlauf-Linie"), kSchwarz, false, 7);
        kasten_zeichnen(*b, 0, a * H, 0.95 * W, a * H + 0.01 * H, kGrau);
    }
}

// --- Opponent analysis -------------------------------------------------------------------

void gegnerspiele_beschriften(PictureBox& b, const std::vector<Paarung>& spiele, const QStringList& daten,
                              const QString& gegner, double W, double links, double oben, double r, double ortBis,
                              double nameBis) {
    QStringList orte, andere;
    for (const Paarung& p : spiele) {
        const bool heim = p.heim == gegner;
        orte << (heim ? QStringLiteral("Heim") : QStringLiteral("Ausw."));
        andere << (heim ? p.gast : p.heim);
    }
    // The side stands on the date's line, after the widest date, in a line of the date's
    // height, so that both share their baseline where the side keeps the date's size.
    double datumsbreite = 0, zeile = 0;
    {
        const Schriftwahl fett(b, b.fontName, b.fontSize, true);
        for (const QString& d : daten) datumsbreite = std::max(datumsbreite, b.textWidth(d));
        zeile = b.textHeight();
    }
    const double ortLinks = links + datumsbreite + 0.03 * W;
    const double nameLinks = links + 0.01 * W;
    const double ortGroesse = spaltengroesse(b, orte, ortBis - ortLinks, zeile, false);
    // The other team's name in the band from the result box's foot to the next date, with a
    // quarter of its ink's height free of the box above it.
    const double nameOben = 0.51 * r;
    const double nameGroesse = luftgroesse(b, andere, nameBis - nameLinks, r - nameOben, false);
    const double datumsLinie = grundlinie(b, true);
    const qsizetype n = std::min(static_cast<qsizetype>(spiele.size()), daten.size());
    for (qsizetype k = 0; k < n; ++k) {
        const double t = oben + static_cast<double>(k) * r;
        farbtext_an(b, links, t, daten[k], kSchwarz, true);
        {
            // On the date's baseline, whatever size the side takes.
            const Schriftwahl schrift(b, b.fontName, ortGroesse, false);
            farbtext_an(b, ortLinks, t + datumsLinie - grundlinie(b, false), orte[k], kSchwarz, false);
        }
        const Schriftwahl schrift(b, b.fontName, nameGroesse, false);
        luftzeile_an(b, nameLinks, t + nameOben, nameBis, t + r, andere[k], kSchwarz, false,
                     tintenband(b, andere, false));
    }
}

void gegneranalyse_zeichnen(const QString& ziel) {
    MatchplanFenster& f = fenster();
    PictureBox* b = ziel == QStringLiteral("Druck") ? druckbox(1) : f.gegneranalyseBild;
    if (b) {
        b->clear();
        b->fontName = QStringLiteral("Tahoma");
    }
    const QString liga = dateien::aktuelle_liga_lesen();
    if (liga.isEmpty() || liga == QStringLiteral("default")) return;
    const QString gegner = f.gegnerAuswahl->text();

    // Everything is read before anything is set: a bad file changes nothing.
    GegnerSpiele g;
    try {
        g = gegner_spiele_lesen(liga, gegner);
    } catch (const PwkFehler& fehler) {
        msgbox(fehler.meldung(), Knoepfe::Ok, kInfo);
        return;
    }
    liga_kopf_aktualisieren(g.saison, g.teamanzahl, g.spieltage);
    // Printing reads the form and leaves it as it stands: the date box keeps the match date
    // it shows (on opening, the next league match's), not the opponent's last fixture.
    if (g.letztes_datum && ziel != QStringLiteral("Druck")) f.spieldatumFeld->setText(datum_anzeige(*g.letztes_datum));
    if (!b) return;

    const double W = b->breite();
    const double H = b->hoehe();
    // The opponent's name heads the box: on paper nothing else names the side analysed. A
    // name that is no team of the league has nothing analysed to head.
    if (g.rang[0] > 0) {
        kasten_zeichnen(*b, 0.02 * W, 0.01 * H, 0.92 * W, 0.065 * H, kBlau);
        // Set off from the left edge of the names of its games below: a heading, not one of them.
        // Its letters keep a quarter of their height clear of the box's left edge.
        zellentext_an(*b, 0.035 * W, 0.01 * H, 0.915 * W, 0.065 * H, gegner, kWeiss, true);
    }
    const int C = static_cast<int>(g.spiele.size());
    if (C > 4) {
        const double r = 0.08 * H;
        const double oben = 0.08 * H;
        const std::vector<Paarung> letzte(g.spiele.end() - 5, g.spiele.end());
        QStringList daten;
        for (const Paarung& p : letzte) daten << datum_anzeige(p.datum);
        // The other team's name runs under the result box, which keeps to the date's line.
        gegnerspiele_beschriften(*b, letzte, daten, gegner, W, 0.02 * W, oben, r, 0.7 * W, 0.98 * W);
        for (int k = 1; k <= 5; ++k) {
            const Paarung& p = letzte[static_cast<std::size_t>(k - 1)];
            const double t = oben + (k - 1) * r;
            const int e = ergebnis_fuer(p, gegner);
            const QColor farbe = e > 0 ? RGB(0, 255, 0) : (e == 0 ? RGB(255, 255, 0) : RGB(255, 0, 0));
            kasten_zeichnen(*b, 0.71 * W, t + 0.05 * r, 0.82 * W, t + 0.51 * r, farbe);
            // The digits in the middle of their box, with air to its edges.
            const QString stand = p.tore_heim.toText() + QStringLiteral(":") + p.tore_gast.toText();
            const Schriftwahl tahoma(*b, QStringLiteral("Tahoma"), 8, false);
            const Schriftwahl groesse(*b, QStringLiteral("Tahoma"),
                                      luftgroesse(*b, {stand}, 0.075 * W, 0.46 * r, false), false);
            const double links = 0.765 * W - b->textWidth(stand) / 2;
            luftzeile_an(*b, links, t + 0.05 * r, 0.815 * W, t + 0.51 * r, stand, schrift_auf(farbe), false,
                         tintenband(*b, {stand}, false));
        }
    }

    const double R = 0.1 * H;
    for (int i = 1; i <= kRanglisten; ++i)
        farbtext_an(*b, 0.02 * W, 0.51 * H + (i - 1) * R, rangliste_titel(i - 1), kSchwarz, true);
    const int N = g.teams;
    // The places in their blue boxes all at the one size the widest needs.
    QStringList plaetze;
    for (int i = 1; i <= kRanglisten; ++i) plaetze << druckForm(g.rang[static_cast<std::size_t>(i - 1)]) + QStringLiteral(".");
    const Schriftwahl platzschrift(*b, b->fontName, spaltengroesse(*b, plaetze, 0.115 * W, 0.05 * H, true), false);
    for (int i = 1; i <= kRanglisten; ++i) {
        const double y = 0.56 * H + (i - 1) * R;
        kasten_zeichnen(*b, 0.02 * W, y, 0.77 * W, y + 0.04 * H, kGrau);
        const int p = g.rang[static_cast<std::size_t>(i - 1)];
        // No team count, or an opponent that is no team of the league: the grey bar only.
        if (N <= 0 || p <= 0) continue;
        const double s = 0.75 * W / N;
        kasten_zeichnen(*b, 0.02 * W, y, 0.02 * W + (N - p + 1) * s, y + 0.05 * H, kBlau);
        kasten_zeichnen(*b, 0.795 * W, y, 0.92 * W, y + 0.05 * H, kBlau);
        zellentext_an(*b, 0.8 * W, y, 0.915 * W, y + 0.05 * H, plaetze[i - 1], kWeiss, true);
    }
}

void matchplan_board_registrieren() {
    MatchplanProzeduren& m = matchplan_prozeduren();
    m.matchplan_daten_laden = matchplan_daten_laden;
    m.spielerliste_zeichnen = spielerliste_zeichnen;
    m.spielerliste_blaettern = spielerliste_blaettern;
    m.taktikfeld_zeichnen = taktikfeld_zeichnen;
    m.aufstellung_uebernehmen = aufstellung_uebernehmen;
    m.formation_zeichnen = formation_zeichnen;
    m.gegneranalyse_zeichnen = gegneranalyse_zeichnen;
    m.nicht_aufgestellte = nicht_aufgestellte;
}

}  // namespace pwk
