/*
 * Draws one month as a printable page and hands it to the print window. Monatsraster54 turns the
 * picture's size into units, and the other drawing steps take their coordinates from it. Training
 * days, birthdays and games draw nothing at first: they collect marks and labels per day, and the
 * page then draws the labels, then the marks over them. Messages and the legend come last,
 * straight onto the picture. The window's seiteZeichnen reads the month, has the page drawn and
 * reports the files left out.
 */
#include "printouts/month_calendar_print.h"

#include "core/dateien/gemeinsame_dateien.h"
#include "core/dateien/numbers.h"
#include "drawings/kalender_farben.h"
#include "mainwindow/main_window.h"
#include "platform/msgbox.h"
#include "platform/picture_box.h"
#include "platform/picture_drawing.h"
#include "printouts/page_frame.h"

#include <algorithm>
#include <map>
#include <vector>

namespace pwk {

namespace {

QColor grauton(int g) { return RGB(g, g, g); }


// A number as it is printed: a blank before and after.
QString zahl(int n) { return druckForm(n); }

// The weekday cells end at 0.2 H, exactly where the first row of days begins. Column c takes
// namen[c - 1], so the list must start with the day that monatszelle puts in column 1.
void weekdays(PictureBox& b, const Monatsraster54& g) {
    static const char* const namen[] = {"Montag", "Dienstag", "Mittwoch", "Donnerstag",
                                        "Freitag", "Sonnabend", "Sonntag"};
    b.fontName = QStringLiteral("Tahoma");
    b.fontSize = 8;
    b.fontBold = false;
    b.foreColor = kSchwarz;
    for (int c = 1; c <= 7; ++c) {
        kasten_zeichnen(b, g.links(c), 0.175 * g.H, g.links(c) + g.cw, 0.2 * g.H, grauton(190));
        text_an(b, g.links(c) + 0.01 * g.W, 0.18 * g.H, QString::fromLatin1(namen[c - 1]));
    }
}

// The grey month band; the month's name and year stand once, as the heading band's title.
void monatsband(PictureBox& b, const Monatsraster54& g) {
    // The band reaches 1.1 W, a little past the grid, whose seventh column ends at 0.1 W + 7 * W /
    // 7.5, about 1.033 W.
    b.filledBox(0, 0.1 * g.H, 1.1 * g.W, 0.14 * g.H, grauton(140));
    b.fontName = QStringLiteral("Tahoma");
    b.fontBold = false;
    b.fontSize = 8;
    b.foreColor = kSchwarz;
}

// Each cell is built from the bottom up: body, date strip, date, number box, number. A changed
// order would paint a box over its own text. The font is not set here but taken over from
// monatsband, which therefore has to run first.
void tage(PictureBox& b, const Monatsraster54& g, const Date& erster) {
    const int n = Date::daysInMonth(erster.year(), erster.month());
    for (int d = 1; d <= n; ++d) {
        const Date tag = erster.addDays(d - 1);
        const Monatszelle z = monatszelle(tag);
        const double l = g.links(z.spalte);
        const double o = g.oben(z.zeile);
        const double r = l + g.cw;
        // Odd and even days differ in grey. A week has seven days, so day d and day d + 7 differ
        // too, and neighbouring cells alternate downwards as well as across.
        const bool ungerade = d % 2 == 1;
        kasten_zeichnen(b, l, o, r, o + g.ch, grauton(ungerade ? 190 : 160));
        kasten_zeichnen(b, l, o, r, o + 0.03 * g.H, ungerade ? kSchwarz : grauton(50));
        b.foreColor = grauton(160);
        text_an(b, l + 0.01 * g.W, o + 0.005 * g.H, tag.toString());
        // The day number's box begins a little before the number, whose first digit would
        // otherwise stand on its left edge.
        kasten_zeichnen(b, l + 0.097 * g.W, o + 0.03 * g.H, r, o + 0.053 * g.H, grauton(210));
        // Weekday numbers 1 and 7 are the two weekend days here. The grid counts differently: its
        // column 1 is Monday and its weekend stands in columns 6 and 7.
        const bool wochenende = tag.weekday() == 1 || tag.weekday() == 7;
        b.foreColor = wochenende ? kKalenderWochenende : grauton(50);
        b.fontBold = wochenende;
        text_an(b, l + 0.098 * g.W, o + 0.03 * g.H, zahl(d));
        b.fontBold = false;
        if (tag == heute()) {
            // The line width goes back to 1 at once, because the cells of the following days are
            // drawn with whatever width is set.
            b.drawWidth = 3;
            b.box(l, o, r, o + g.ch, kRot);
            b.drawWidth = 1;
        }
    }
    b.foreColor = kSchwarz;
    b.fontBold = false;
}

// The labels of each day, drawn together, so they share the day's room.
using Tagesetiketten = std::map<Date, std::vector<KalenderEtikett>>;

// The marks of the days, drawn after the labels so that no label hides a star or a result
// box: the stars at their marker points, then the result boxes of the league games.
struct Tagesmarken {
    struct Stern {
        QPointF p;
        QColor farbe;
    };
    std::vector<Stern> sterne;
    std::vector<std::pair<QRectF, QColor>> kaesten;

    void zeichnen(PictureBox& b, const Monatsraster54& g) const {
        // The second measure is two thirds of the first in whole numbers. The product comes first:
        // a = 5 gives 10 / 3 = 3, while 2 / 3 * a would be 0.
        const int a = g.sternmass();
        for (const Stern& s : sterne) tagstern_zeichnen(b, s.p.x(), s.p.y(), s.farbe, a, 2 * a / 3);
        for (const auto& [r, farbe] : kaesten) kasten_zeichnen(b, r.left(), r.top(), r.right(), r.bottom(), farbe);
    }
};

// A training day gets its star even without a recorded session. Each session of that day adds a
// label of attended and listed players, such as 12 / 18. A session on a day that ist_trainingstag
// denies leaves neither star nor label.
void training(Tagesmarken& marken, const Monatsraster54& g, const Monatsseite& m, Tagesetiketten& etiketten) {
    const int n = Date::daysInMonth(m.erster.year(), m.erster.month());
    for (int d = 1; d <= n; ++d) {
        const Date tag = m.erster.addDays(d - 1);
        if (!ist_trainingstag(m, tag)) continue;
        marken.sterne.push_back({g.punkt(tag, 0.7, 0.5), kBlau});
        for (const MonatsSitzung& s : m.sitzungen) {
            if (s.tag != tag) continue;
            etiketten[tag].push_back(
                {kBlau, zahl(s.teilnahme.teilgenommen) + u'/' + zahl(s.teilnahme.gelistet), kWeiss});
        }
    }
}

// Two birthdays on one day put their stars on the same point; their labels are what tells them
// apart.
void geburtstage(Tagesmarken& marken, const Monatsraster54& g, const Monatsseite& m, Tagesetiketten& etiketten) {
    for (const KalenderGeburtstag& k : m.tage.geburtstage) {
        marken.sterne.push_back({g.punkt(k.tag, 0.2, 0.8), kKalenderGruen});
        etiketten[k.tag].push_back(geburtstag_etikett(grauton(210), k.name));
    }
}

// The result box's colour: the own team's win, draw or loss; white while the score cannot
// be compared (the away goals missing or no number).
void spiele(Tagesmarken& marken, const Monatsraster54& g, const Monatsseite& m, Tagesetiketten& etiketten) {
    for (const KalenderLigaspiel& s : m.tage.ligaspiele) {
        const QPointF p = g.punkt(s.tag, 0.2, 0.5);
        marken.sterne.push_back({p, kRot});
        // A game without a home entry has no result yet to show, so it gets its star and label but
        // no result box.
        if (!s.eintrag_heim.isEmpty()) marken.kaesten.emplace_back(g.ergebnisfeld(s.tag), ligaspiel_ergebnisfarbe(s));
        etiketten[s.tag].push_back({grauton(210), ligaspiel_etikett(s)});
    }
    for (const KalenderTermin& t : m.tage.sondertermine) {
        marken.sterne.push_back({g.punkt(t.tag, 0.7, 0.8), kKalenderGelb});
        etiketten[t.tag].push_back({kKalenderGelb, t.text});
    }
    // Two passes over the same list put a day's cup games before its friendlies among the labels.
    // Both share the place of the training star, so the star added last lies on top.
    for (Listenart art : {Listenart::Pokalspiel, Listenart::Freundschaftsspiel}) {
        const QColor farbe = art == Listenart::Pokalspiel ? kKalenderMagenta : kKalenderHellcyan;
        for (const KalenderListenspiel& s : m.tage.listenspiele) {
            if (s.art != art) continue;
            marken.sterne.push_back({g.punkt(s.tag, 0.7, 0.5), farbe});
            etiketten[s.tag].push_back({farbe, s.name});
        }
    }
}

// Each day's labels below its date strip and day number, all in one size.
void etiketten_zeichnen(PictureBox& b, const Monatsraster54& g, const Tagesetiketten& etiketten) {
    // The label room of a day is what remains under the number box: from 0.053 H to the cell's end
    // at 0.125 H, thus 0.072 H high. Days without labels are not in the map and take no part in
    // the common size.
    std::vector<KalenderTag> tage;
    for (const auto& [tag, liste] : etiketten) {
        const Monatszelle z = monatszelle(tag);
        const double l = g.links(z.spalte), o = g.oben(z.zeile);
        tage.push_back({QRectF(QPointF(l, o + 0.053 * g.H), QPointF(l + g.cw, o + g.ch)), liste});
    }
    kalender_etiketten_zeichnen(b, tage);
}

// The marker point of a message tag.
QPointF markenpunkt(const QString& marke) {
    if (marke == u"[Ligaspiel]") return {0.2, 0.5};
    if (marke == u"[Geburtstag]") return {0.2, 0.8};
    if (marke == u"[Sondertermin]") return {0.7, 0.8};
    return {0.7, 0.5};
}

// A message with a known tag gets a star in its colour at the place of its kind. A day whose
// messages all lack a known tag gets one orange star, however many there are. One known tag is
// enough to suppress the orange star, even if other messages of the day have none.
void nachrichten(PictureBox& b, const Monatsraster54& g, const Monatsseite& m) {
    const int n = Date::daysInMonth(m.erster.year(), m.erster.month());
    for (int d = 1; d <= n; ++d) {
        const Date tag = m.erster.addDays(d - 1);
        bool eine = false;
        bool markiert = false;
        for (const KalenderTermin& t : m.tage.nachrichten) {
            if (t.tag != tag) continue;
            eine = true;
            const QString marke = nachricht_markierung(t.text);
            const std::optional<QColor> farbe = nachrichtenfarbe(marke);
            if (!farbe) continue;
            markiert = true;
            const QPointF f = markenpunkt(marke);
            const QPointF p = g.punkt(tag, f.x(), f.y());
            tagstern_zeichnen(b, p.x(), p.y(), *farbe, g.sternmass(), 2 * g.sternmass() / 3);
        }
        if (eine && !markiert) {
            const QPointF p = g.punkt(tag, 0.7, 0.8);
            tagstern_zeichnen(b, p.x(), p.y(), kKalenderOrange, g.sternmass(), 2 * g.sternmass() / 3);
        }
    }
}

// The two legend rows lie at 0.96 to 0.98 H and 0.99 to 1.01 H, just below the sixth row of days,
// which ends at 0.2 H + 6 * H / 8 = 0.95 H.
void legende(PictureBox& b, const Monatsraster54& g) {
    const auto band = [&](double y) {
        return QRectF(QPointF(0.1 * g.W, y * g.H), QPointF(1.031 * g.W, (y + 0.02) * g.H));
    };
    kalender_sternlegende_zeichnen(b, band(0.96), band(0.99), grauton(180), g.W);
}

QString monatswort(int monat) {
    return Date::monthName(monat) + u' ';
}

}  // namespace

// A picture 1000 wide and 1400 high gives W = 850, H = 630, cw = 113.3 and ch = 78.75. Members are
// initialised in the order of their declaration, so W and H must stay declared before cw and ch,
// which are computed from them.
Monatsraster54::Monatsraster54(const PictureBox& b)
    : W(0.85 * b.breite()), H(0.45 * b.hoehe()), cw(W / 7.5), ch(H / 8) {}

Markenreihe Monatsraster54::markenreihe(const Date& tag) const {
    // The marks' row under a day's date strip: from 0.03 H to 0.053 H, five places wide up to
    // the day number's box at 0.097 W.
    const Monatszelle z = monatszelle(tag);
    const double l = links(z.spalte), o = oben(z.zeile);
    return {QRectF(QPointF(l, o + 0.03 * H), QPointF(l + 0.097 * W, o + 0.053 * H))};
}

int Monatsraster54::sternmass() const {
    // Every day's row has the same size: the first cell's stands for all.
    const double l = links(1), o = oben(1);
    return Markenreihe{QRectF(QPointF(l, o + 0.03 * H), QPointF(l + 0.097 * W, o + 0.053 * H))}.sternmass();
}

QPointF Monatsraster54::punkt(const Date& tag, double fx, double fy) const {
    // The pair (fx, fy) is a key for one of the places in the marks' row, not a fraction of the
    // cell. Callers have to use the pairs listed at the declaration.
    return markenreihe(tag).punkt(Markenreihe::platz(fx, fy));
}

QRectF Monatsraster54::ergebnisfeld(const Date& tag) const { return markenreihe(tag).ergebnisfeld(); }

void monatsseite_zeichnen(PictureBox& b, const Monatsseite& m) {
    b.clear();
    const Monatsraster54 g(b);
    weekdays(b, g);
    monatsband(b, g);
    tage(b, g, m.erster);
    // These two collect what the next three calls find. Nothing of it is visible until the labels
    // and then the marks are drawn, so a new kind of entry must be added before
    // etiketten_zeichnen.
    Tagesetiketten etiketten;
    Tagesmarken marken;
    training(marken, g, m, etiketten);
    geburtstage(marken, g, m, etiketten);
    spiele(marken, g, m, etiketten);
    etiketten_zeichnen(b, g, etiketten);
    marken.zeichnen(b, g);
    // The heading is asked for without a background because monatsband has already laid the grey
    // band behind it.
    mannschaftsband_zeichnen(b, {g.W, g.H}, monatswort(m.erster.month()) + zahl(m.erster.year()),
                             {QStringLiteral("Kalender"), 4.7, BandHintergrund::Keiner});
    // The font is set again so that messages and legend do not depend on what the heading left
    // behind.
    b.fontSize = 8;
    b.fontBold = false;
    b.foreColor = kSchwarz;
    nachrichten(b, g, m);
    legende(b, g);
}

MonatskalenderDruckSeite::MonatskalenderDruckSeite() : DruckSeitenFenster(QString::fromLatin1(kName)) { setWindowTitle(QStringLiteral("Kalender Drucken")); }

SeitenErgebnis MonatskalenderDruckSeite::seiteZeichnen() {
    // The list lives outside the block so that it stays empty when reading or drawing fails. The
    // report below then also empties gemeldet_, and the next successful drawing names its left-out
    // files again.
    QStringList fehlend;
    const SeitenErgebnis e = seite_zeichnen_oder_fehler(seitenFehler, [&] {
        dateien::menue_schreiben(QStringLiteral("Kalender"));
        const Monatsseite m = monatsseite_lesen(monatsseite_monat());
        monatsseite_zeichnen(*seitenBild, m);
        fehlend = m.tage.dateifehler;
    });
    ausgelassene_dateien_melden(fehlend, gemeldet_);
    return e;
}

void monatskalender_druck_registrieren() { Forms::registerForm<MonatskalenderDruckSeite>(); }

}  // namespace pwk
