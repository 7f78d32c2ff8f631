#include "printouts/six_month_print.h"

#include "core/dateien/gemeinsame_dateien.h"
#include "drawings/kalender_farben.h"
#include "drawings/titelschild.h"
#include "platform/controls.h"
#include "platform/picture_box.h"
#include "platform/picture_drawing.h"
#include "printouts/page_frame.h"

#include <algorithm>
#include <map>
#include <vector>

namespace pwk {

namespace {

QColor grau(int g) { return RGB(g, g, g); }

// The half-height of the month's title badge.
constexpr double kMonatsbadgeRadius = 200;

// The units of the page: month blocks in u and v, cells of cw by ch, the legend in u2, v2.
struct Einheiten {
    double W, H, u, v, cw, ch, u2, v2;
    explicit Einheiten(const PictureBox& b) : Einheiten(einheiten_setzen(b, Einheitenpaar::Voll), einheiten_setzen(b, Einheitenpaar::Seitenfenster)) {}
    Einheiten(const SeitenEinheiten& voll, const SeitenEinheiten& seite)
        : W(voll.b), H(voll.h), u(W / 2.2), v(H / 5), cw(u / 7.5), ch(v / 8), u2(seite.b), v2(seite.h) {}
};

// One month block: its origin, its grid's origin, its month and the height of its rows.
struct Block {
    double x0, y0, gx, gy;
    Date erster;
    double ch = 0;

    // The top left corner of a day's cell.
    QPointF zelle(const Einheiten& e, const Date& tag) const {
        const Monatszelle z = monatszelle(tag);
        return {gx + (z.spalte - 1) * e.cw, gy + (z.zeile - 1) * ch};
    }
    bool enthaelt(const Date& tag) const { return tag.year() == erster.year() && tag.month() == erster.month(); }
};

// The row of a day's marks: under its date strip, from the cell's left up to the day number
// (whose leading blank keeps the row off its digits), one line of the page's font high, so
// that no star or result box stands over the number or over the labels below it.
Markenreihe markenreihe(const PictureBox& b, const Einheiten& e, const Block& k, const Date& tag) {
    const QPointF z = k.zelle(e, tag);
    const double oben = z.y() + 0.03 * e.v;
    return {QRectF(QPointF(z.x(), oben), QPointF(z.x() + 0.09 * e.u, std::min(oben + b.textHeight(), z.y() + k.ch)))};
}

// A mark's star in the place of its marker point (fx, fy) of the day's cell.
void stern(PictureBox& b, const Einheiten& e, const Block& k, const Date& tag, double fx, double fy,
           const QColor& farbe) {
    const Markenreihe reihe = markenreihe(b, e, k, tag);
    const QPointF p = reihe.punkt(Markenreihe::platz(fx, fy));
    const int a = reihe.sternmass();
    tagstern_flaechig_zeichnen(b, p.x(), p.y(), farbe, a, 2 * a / 3);
}

// The part of a day's cell below its date strip and day number, where its labels go.
QRectF etikettflaeche(PictureBox& b, const Einheiten& e, const Block& k, const Date& tag) {
    const QPointF z = k.zelle(e, tag);
    const double oben = z.y() + 0.03 * e.v + b.textHeight();
    return {QPointF(z.x(), std::min(oben, z.y() + k.ch)), QPointF(z.x() + e.cw, z.y() + k.ch)};
}

void kopf_und_tage(PictureBox& b, const Einheiten& e, const Block& k) {
    static const char* const kTage[] = {"MO", "DI", "MI", "DO", "FR", "SA", "SO"};
    for (int c = 1; c <= 7; ++c) {
        const double x1 = k.gx + (c - 1) * e.cw;
        kasten_zeichnen(b, x1, k.y0 + 0.15 * e.v, x1 + e.cw, k.y0 + 0.2 * e.v, grau(190));
        // In the size of the dates below them, which share their left edge.
        tahomatext_an(b, x1 + 0.01 * e.u, k.y0 + 0.16 * e.v, QString::fromLatin1(kTage[c - 1]), kSchwarz, false, 7);
    }
    // The title strip reaches up to the month badge's top, so that the badge's lettering,
    // which stands higher than the strip, has no strip edge through it.
    b.filledBox(k.x0, std::min(k.y0 + 0.1 * e.v, k.y0 + 0.115 * e.v - kMonatsbadgeRadius), k.x0 + 1.1 * e.u,
                k.y0 + 0.14 * e.v, grau(140));

    const int tage = Date::daysInMonth(k.erster.year(), k.erster.month());
    for (int d = 1; d <= tage; ++d) {
        const Date tag = k.erster.addDays(d - 1);
        const QPointF z = k.zelle(e, tag);
        const bool ungerade = d % 2 == 1;
        kasten_zeichnen(b, z.x(), z.y(), z.x() + e.cw, z.y() + k.ch, grau(ungerade ? 190 : 160));
        kasten_zeichnen(b, z.x(), z.y(), z.x() + e.cw, z.y() + 0.03 * e.v, ungerade ? kSchwarz : grau(50));
        // 7 pt: the letters of 8 pt reach below the strip.
        tahomatext_an(b, z.x() + 0.01 * e.u, z.y(), tag.toString().left(6), kWeiss, false, 7);
        const bool wochenende = tag.weekday() == 1 || tag.weekday() == 7;
        farbtext_an(b, z.x() + 0.09 * e.u, z.y() + 0.03 * e.v, QStringLiteral(" %1 ").arg(d),
                    wochenende ? kKalenderWochenende : grau(50), false);
    }
}

// The marks of the block's days (the stars only where asked); their labels join `sammlung`.
void marken(PictureBox& b, const Einheiten& e, const Block& k, const Monatsseite& m, std::vector<KalenderTag>& sammlung,
            bool sterne) {
    const auto zeichne = [&](const Date& tag, double fx, double fy, const QColor& farbe) {
        if (sterne) stern(b, e, k, tag, fx, fy, farbe);
    };
    // The labels of each day, drawn together so they share the day's room.
    std::map<Date, std::vector<KalenderEtikett>> etiketten;
    // Regular training days, with the attendance of each session held on one.
    const int tage = Date::daysInMonth(k.erster.year(), k.erster.month());
    for (int d = 1; d <= tage; ++d) {
        const Date tag = k.erster.addDays(d - 1);
        if (std::find(m.trainingswochentage.begin(), m.trainingswochentage.end(), tag.weekday()) ==
            m.trainingswochentage.end()) {
            continue;
        }
        zeichne(tag, 0.7, 0.5, kBlau);
        for (const MonatsSitzung& s : m.sitzungen) {
            if (s.tag != tag) continue;
            etiketten[tag].push_back(
                {kBlau, QStringLiteral(" %1 / %2 ").arg(s.teilnahme.teilgenommen).arg(s.teilnahme.gelistet), kWeiss});
        }
    }
    for (const KalenderGeburtstag& g : m.tage.geburtstage) {
        if (!k.enthaelt(g.tag)) continue;
        zeichne(g.tag, 0.2, 0.8, kKalenderGruen);
        etiketten[g.tag].push_back(geburtstag_etikett(grau(210), g.name));
    }
    for (const KalenderLigaspiel& s : m.tage.ligaspiele) {
        if (!k.enthaelt(s.tag)) continue;
        zeichne(s.tag, 0.2, 0.5, kRot);
        if (sterne && !s.eintrag_heim.isEmpty()) {
            const QRectF f = markenreihe(b, e, k, s.tag).ergebnisfeld();
            kasten_zeichnen(b, f.left(), f.top(), f.right(), f.bottom(), ligaspiel_ergebnisfarbe(s));
        }
        etiketten[s.tag].push_back({grau(210), ligaspiel_etikett(s)});
    }
    for (const KalenderTermin& t : m.tage.sondertermine) {
        if (!k.enthaelt(t.tag)) continue;
        zeichne(t.tag, 0.7, 0.8, kKalenderGelb);
        etiketten[t.tag].push_back({kKalenderGelb, t.text});
    }
    for (const Listenart art : {Listenart::Pokalspiel, Listenart::Freundschaftsspiel}) {
        const QColor farbe = art == Listenart::Pokalspiel ? kKalenderMagenta : kKalenderHellcyan;
        for (const KalenderListenspiel& s : m.tage.listenspiele) {
            if (s.art != art || !k.enthaelt(s.tag)) continue;
            zeichne(s.tag, 0.7, 0.5, farbe);
            etiketten[s.tag].push_back({farbe, s.name});
        }
    }
    for (auto& [tag, liste] : etiketten) sammlung.push_back({etikettflaeche(b, e, k, tag), std::move(liste)});
}

void baender(PictureBox& b, const Einheiten& e, const Block& k) {
    const double yc = k.y0 + 0.115 * e.v;
    const double xk = k.x0 + 0.1 * e.u;
    const double xm = k.x0 + 0.33 * e.u;
    // The small badge ends under the month badge's left end, where its edges would run on
    // under the month's first letters; its word in the size of the weekdays and dates,
    // whose left edge it shares.
    kapsel_zeichnen_bis(b, xk, xm, yc, 150, {4.7, 4.7, 1.5, false, 83});
    kapsel_text(b, e.u, xk, yc, 150, QStringLiteral("Kalender"), KapselSchrift::Klein, 7);
    kapsel_zeichnen(b, e.u, xm, yc, kMonatsbadgeRadius, {4.9, 4.6, 1.6, false, -1});
    kapsel_text(b, e.u, xm, yc, kMonatsbadgeRadius, Date::monthName(k.erster.month()) + QStringLiteral("  %1 ").arg(k.erster.year()),
                KapselSchrift::Gross, 8);
}

void nachrichten(PictureBox& b, const Einheiten& e, const Block& k, const Monatsseite& m) {
    for (const KalenderTermin& t : m.tage.nachrichten)
        if (k.enthaelt(t.tag)) stern(b, e, k, t.tag, 0.7, 0.8, kKalenderOrange);
}

void legende(PictureBox& b, const Einheiten& e) {
    const double unten = 5 * e.ch;
    const auto band = [&](double y) {
        return QRectF(QPointF(0.1 * e.u2, y * e.v2 + unten), QPointF(1.031 * e.u2, (y + 0.02) * e.v2 + unten));
    };
    kalender_sternlegende_zeichnen(b, band(0.96), band(0.99), grau(180), e.u2);
}

}  // namespace

void sechs_monate_zeichnen(PictureBox& b, const Monatsseite& m) {
    b.clear();
    b.fontName = QStringLiteral("Tahoma");
    b.fontSize = 8;
    b.fontBold = false;
    b.foreColor = kSchwarz;
    b.drawWidth = 1;
    const Einheiten e(b);
    // The blocks, worked out once; the labels of all six months in one size, measured first.
    std::vector<Block> bloecke;
    for (int k = 1; k <= 6; ++k) {
        Block block;
        block.x0 = k <= 3 ? 0 : 0.45 * e.W;
        block.y0 = 0.85 * e.v * (k <= 3 ? k - 1 : k - 4);
        block.gx = block.x0 + 0.1 * e.u;
        block.gy = block.y0 + 0.2 * e.v;
        block.erster = m.erster.addMonths(k - 1);
        block.ch = e.ch;
        // A month of six week rows would reach under the next month's band and title badges
        // (from 0.07 v below that block's top): its rows are made lower to end above them.
        const Date letzter = block.erster.addDays(Date::daysInMonth(block.erster.year(), block.erster.month()) - 1);
        if (k != 3 && k != 6 && monatszelle(letzter).zeile == 6)
            block.ch = std::min(e.ch, (block.y0 + 0.85 * e.v + 0.07 * e.v - block.gy) / 6);
        bloecke.push_back(block);
    }
    std::vector<KalenderTag> alle;
    for (const Block& block : bloecke) marken(b, e, block, m, alle, false);
    const double groesse = kalender_etiketten_groesse(b, alle);
    for (const Block& block : bloecke) {
        kopf_und_tage(b, e, block);
        std::vector<KalenderTag> tage;
        marken(b, e, block, m, tage, true);
        kalender_etiketten_zeichnen(b, tage, groesse);
        baender(b, e, block);
        nachrichten(b, e, block, m);
    }
    legende(b, e);
}

SechsMonateDruckSeite::SechsMonateDruckSeite() : DruckSeitenFenster(QString::fromLatin1(kName)) {
    setWindowTitle(QStringLiteral("Kalender der nächsten 6 Monate drucken"));
    ersteBeschriftung = new Label(this, QStringLiteral("ersteBeschriftung"));
    zweiteBeschriftung = new Label(this, QStringLiteral("zweiteBeschriftung"));
    ersteBeschriftung->hide();
    zweiteBeschriftung->hide();
}

// The month cursor \liga\temp_monat is only read: the six months are worked out here, so
// the file keeps its month also when a drawing fails half way.
SeitenErgebnis SechsMonateDruckSeite::seiteZeichnen() {
    QStringList fehlend;
    const SeitenErgebnis e = seite_zeichnen_oder_fehler(seitenFehler, [&] {
        dateien::menue_schreiben(QStringLiteral("Kalender"));
        const Monatsseite m = monatsseite_lesen(monatsseite_monat(), 6);
        sechs_monate_zeichnen(*seitenBild, m);
        fehlend = m.tage.dateifehler;
    });
    ausgelassene_dateien_melden(fehlend, gemeldet_);
    return e;
}

void sechs_monate_druck_registrieren() { Forms::registerForm<SechsMonateDruckSeite>(); }

}  // namespace pwk
