#include "printouts/month_calendar_print.h"

#include "core/dateien/gemeinsame_dateien.h"
#include "core/dateien/numbers.h"
#include "drawings/kalender_farben.h"
#include "mainwindow/main_window.h"
#include "platform/msgbox.h"
#include "platform/picture_box.h"
#include "platform/picture_drawing.h"
#include "printouts/page_frame.h"

#include <map>
#include <vector>

namespace pwk {

namespace {

QColor grauton(int g) { return RGB(g, g, g); }

const QColor kOrange = RGB(255, 128, 0);

// A number as it is printed: a blank before and after.
QString zahl(int n) { return druckForm(n); }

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

void monatsband(PictureBox& b, const Monatsraster54& g, const Date& erster) {
    b.filledBox(0, 0.1 * g.H, 1.1 * g.W, 0.14 * g.H, grauton(140));
    b.fontName = QStringLiteral("Tahoma");
    b.fontBold = true;
    b.foreColor = kSchwarz;
    QString name = Date::monthName(erster.month());
    if (erster.month() == 12) name += u' ';
    // Right of the heading band's capsules, which are drawn over the band's left part later:
    // at the band's left end the title would lie under them.
    // Name and year as one text: printed one after the other, the bold name's last letter
    // reaches into the year.
    text_an(b, 0.7 * g.W, 0.1 * g.H, name + zahl(erster.year()));
    b.fontBold = false;
    b.fontSize = 8;
}

void tage(PictureBox& b, const Monatsraster54& g, const Date& erster) {
    const int n = Date::daysInMonth(erster.year(), erster.month());
    for (int d = 1; d <= n; ++d) {
        const Date tag = erster.addDays(d - 1);
        const Monatszelle z = monatszelle(tag);
        const double l = g.links(z.spalte);
        const double o = g.oben(z.zeile);
        const double r = l + g.cw;
        const bool ungerade = d % 2 == 1;
        kasten_zeichnen(b, l, o, r, o + g.ch, grauton(ungerade ? 190 : 160));
        kasten_zeichnen(b, l, o, r, o + 0.03 * g.H, ungerade ? kSchwarz : grauton(50));
        b.foreColor = grauton(160);
        text_an(b, l + 0.01 * g.W, o + 0.005 * g.H, tag.toString());
        kasten_zeichnen(b, l + 0.1 * g.W, o + 0.03 * g.H, r, o + 0.053 * g.H, grauton(210));
        const bool wochenende = tag.weekday() == 1 || tag.weekday() == 7;
        b.foreColor = wochenende ? kRot : grauton(50);
        b.fontBold = wochenende;
        text_an(b, l + 0.098 * g.W, o + 0.03 * g.H, zahl(d));
        b.fontBold = false;
        if (tag == heute()) {
            b.drawWidth = 3;
            b.box(l, o, r, o + g.ch, kRot);
            b.drawWidth = 1;
        }
    }
    b.foreColor = kSchwarz;
    b.fontBold = false;
}

// The labels of each day, drawn together once the stars stand, so they share the day's room.
using Tagesetiketten = std::map<Date, std::vector<KalenderEtikett>>;

void training(PictureBox& b, const Monatsraster54& g, const Monatsseite& m, Tagesetiketten& etiketten) {
    const int n = Date::daysInMonth(m.erster.year(), m.erster.month());
    for (int d = 1; d <= n; ++d) {
        const Date tag = m.erster.addDays(d - 1);
        if (!ist_trainingstag(m, tag)) continue;
        const QPointF p = g.punkt(tag, 0.7, 0.5);
        tagstern_zeichnen(b, p.x(), p.y(), kBlau);
        for (const MonatsSitzung& s : m.sitzungen) {
            if (s.tag != tag) continue;
            etiketten[tag].push_back(
                {kBlau, zahl(s.teilnahme.teilgenommen) + u'/' + zahl(s.teilnahme.gelistet), kWeiss});
        }
    }
}

void geburtstage(PictureBox& b, const Monatsraster54& g, const Monatsseite& m, Tagesetiketten& etiketten) {
    for (const KalenderGeburtstag& k : m.tage.geburtstage) {
        const QPointF p = g.punkt(k.tag, 0.2, 0.8);
        tagstern_zeichnen(b, p.x(), p.y(), kKalenderGruen);
        etiketten[k.tag].push_back({grauton(210), k.name});
    }
}

// The result box's colour: the own team's win, draw or loss; white while the score cannot
// be compared (the away goals missing or no number).
void spiele(PictureBox& b, const Monatsraster54& g, const Monatsseite& m, Tagesetiketten& etiketten) {
    for (const KalenderLigaspiel& s : m.tage.ligaspiele) {
        const QPointF p = g.punkt(s.tag, 0.2, 0.5);
        tagstern_zeichnen(b, p.x(), p.y(), kRot);
        if (!s.eintrag_heim.isEmpty())
            kasten_zeichnen(b, p.x() + 100, p.y() - 200, p.x() + 250, p.y() - 50, ligaspiel_ergebnisfarbe(s));
        etiketten[s.tag].push_back({grauton(210), ligaspiel_etikett(s)});
    }
    for (const KalenderTermin& t : m.tage.sondertermine) {
        const QPointF p = g.punkt(t.tag, 0.7, 0.8);
        tagstern_zeichnen(b, p.x(), p.y(), kKalenderGelb);
        etiketten[t.tag].push_back({kKalenderGelb, t.text});
    }
    for (Listenart art : {Listenart::Pokalspiel, Listenart::Freundschaftsspiel}) {
        const QColor farbe = art == Listenart::Pokalspiel ? kKalenderMagenta : kKalenderHellcyan;
        for (const KalenderListenspiel& s : m.tage.listenspiele) {
            if (s.art != art) continue;
            const QPointF p = g.punkt(s.tag, 0.7, 0.5);
            tagstern_zeichnen(b, p.x(), p.y(), farbe);
            etiketten[s.tag].push_back({farbe, s.name});
        }
    }
}

// Each day's labels below its date strip and day number.
void etiketten_zeichnen(PictureBox& b, const Monatsraster54& g, const Tagesetiketten& etiketten) {
    for (const auto& [tag, liste] : etiketten) {
        const Monatszelle z = monatszelle(tag);
        const double l = g.links(z.spalte), o = g.oben(z.zeile);
        kalender_etiketten_zeichnen(b, QRectF(QPointF(l, o + 0.053 * g.H), QPointF(l + g.cw, o + g.ch)), liste);
    }
}

// The marker point of a message tag.
QPointF markenpunkt(const QString& marke) {
    if (marke == u"[Ligaspiel]") return {0.2, 0.5};
    if (marke == u"[Geburtstag]") return {0.2, 0.8};
    if (marke == u"[Sondertermin]") return {0.7, 0.8};
    return {0.7, 0.5};
}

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
            tagstern_zeichnen(b, p.x(), p.y(), *farbe);
        }
        if (eine && !markiert) {
            const QPointF p = g.punkt(tag, 0.7, 0.8);
            tagstern_zeichnen(b, p.x(), p.y(), kOrange);
        }
    }
}

void legende(PictureBox& b, const Monatsraster54& g) {
    kasten_zeichnen(b, 0.1 * g.W, 0.96 * g.H, 1.031 * g.W, 0.98 * g.H, grauton(180));
    kasten_zeichnen(b, 0.1 * g.W, 0.99 * g.H, 1.031 * g.W, 1.01 * g.H, grauton(180));
    const struct {
        const char* text;
        QColor farbe;
        double px, py;
    } eintraege[] = {
        {"Ligaspiel", kRot, 0.15, 0.98},
        {"Pokalspiel", kKalenderMagenta, 0.35, 1.01},
        {"Trainingseinheit", kBlau, 0.35, 0.98},
        {"Freundschaftss.", kKalenderHellcyan, 0.55, 1.01},
        {"Sondertermin", kKalenderGelb, 0.55, 0.98},
        {"Geburtstag", kKalenderGruen, 0.75, 0.98},
        {"Nachricht", kOrange, 0.75, 1.01},
    };
    b.foreColor = kSchwarz;
    for (const auto& e : eintraege) {
        tagstern_zeichnen(b, e.px * g.W, e.py * g.H, e.farbe);
        text_an(b, e.px * g.W + 0.025 * g.W, e.py * g.H - 0.02 * g.H, QString::fromLatin1(e.text));
    }
}

QString monatswort(int monat) {
    return Date::monthName(monat) + u' ';
}

}  // namespace

Monatsraster54::Monatsraster54(const PictureBox& b)
    : W(0.85 * b.breite()), H(0.45 * b.hoehe()), cw(W / 7.5), ch(H / 8) {}

QPointF Monatsraster54::punkt(const Date& tag, double fx, double fy) const {
    const Monatszelle z = monatszelle(tag);
    return {links(z.spalte) + fx * cw, oben(z.zeile) + fy * ch};
}

void monatsseite_zeichnen(PictureBox& b, const Monatsseite& m) {
    b.clear();
    const Monatsraster54 g(b);
    weekdays(b, g);
    monatsband(b, g, m.erster);
    tage(b, g, m.erster);
    Tagesetiketten etiketten;
    training(b, g, m, etiketten);
    geburtstage(b, g, m, etiketten);
    spiele(b, g, m, etiketten);
    etiketten_zeichnen(b, g, etiketten);
    mannschaftsband_zeichnen(b, {g.W, g.H}, monatswort(m.erster.month()) + zahl(m.erster.year()),
                             {QStringLiteral("Kalender"), 4.7, BandHintergrund::Keiner});
    b.fontSize = 8;
    b.fontBold = false;
    b.foreColor = kSchwarz;
    nachrichten(b, g, m);
    legende(b, g);
}

MonatskalenderDruckSeite::MonatskalenderDruckSeite() : DruckSeitenFenster(QString::fromLatin1(kName)) { setWindowTitle(QStringLiteral("Kalender Drucken")); }

SeitenErgebnis MonatskalenderDruckSeite::seiteZeichnen() {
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
