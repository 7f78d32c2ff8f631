#include "calendar/month_calendar.h"

#include "core/dateien/gemeinsame_dateien.h"
#include "core/dateien/store.h"
#include "core/kader/kader.h"
#include "core/kalender/kalendertage.h"
#include "drawings/kalender_farben.h"
#include "mainwindow/druck_schluessel.h"
#include "mainwindow/heading_bands.h"
#include "mainwindow/main_window.h"
#include "platform/picture_box.h"
#include "platform/picture_drawing.h"

#include <QRectF>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

namespace pwk {

namespace {

const QColor kDunkelgrau = RGB(100, 100, 100);
const QColor kMittelgrau = RGB(180, 180, 180);
const QColor kHellgrau = RGB(210, 210, 210);
const QColor kTrainingsblau = RGB(100, 100, 255);

// The cells of a month: the first-day column and the cell of a day.
struct Monatslage {
    Date erster;
    int p = 1;  // column of the first day
    explicit Monatslage(const Date& m) : erster(m.firstOfMonth()), p(montagsspalte(erster)) {}
    bool enthaelt(const Date& d) const { return d.year() == erster.year() && d.month() == erster.month(); }
    int zelle(const Date& d) const { return p + d.day() - 1; }
    static int spalte(int n) { return (n - 1) % 7 + 1; }
    static int zeile(int n) { return (n - 1) / 7 + 1; }
};

// A text by the cell rule from the size given, in the cell from (x, y) to (rechts, unten),
// two pixels short of its right end: a bold letter's ink reaches past its advance.
void zelltext(PictureBox& b, double x, double y, double rechts, double unten, const QString& t, const QColor& farbe,
              bool fett, double groesse) {
    const double vorher = b.fontSize;
    b.fontSize = groesse;
    zellentext_an(b, x, y, rechts - 2 * b.abbildung().proPixelX, unten, t, farbe, fett, Zellenlage::AnfangInnen);
    b.fontSize = vorher;
}

// A short mark ("TE", a weekday) in its small box: bold where bold letters fit it at the
// smallest size, else plain where plain ones do; a mark that fits neither way is left out:
// cut to "…" or to one letter it would say nothing ("S" for both Saturday and Sunday).
void kurztext(PictureBox& b, double x, double y, double rechts, double unten, const QString& t, const QColor& farbe,
              bool fett, double groesse) {
    const double vorher = b.fontSize;
    const bool warFett = b.fontBold;
    const double platz = rechts - x - 3 * b.abbildung().proPixelX;
    b.fontSize = 6;
    b.fontBold = true;
    const bool fettPasst = b.textWidth(t) <= platz;
    b.fontBold = false;
    const bool schlichtPasst = b.textWidth(t) <= platz;
    b.fontSize = vorher;
    b.fontBold = warFett;
    if (fettPasst || schlichtPasst) zelltext(b, x, y, rechts, unten, t, farbe, fett && fettPasst, groesse);
}

QColor planfarbe(const QString& farbe, const QColor& sonst) {
    if (farbe == QStringLiteral("Grün")) return kKalenderGruen;
    if (farbe == QStringLiteral("Rot")) return kRot;
    if (farbe == QStringLiteral("Blau")) return kBlau;
    return sonst;
}

// The sizes of the day cells' heads, so that a week's row does not jump between sizes: the
// date strip's dates and "TE" marks in one, the weekdays and "Heute" below them in another,
// each the largest from the picture's size down at which its marks fit their boxes.
// The weekday's box begins wochentag_links from the cell's left edge.
struct Kopfgroessen {
    double datum;
    double wochentag;
    double wochentag_links;
};
Kopfgroessen kopfgroessen(PictureBox& b, const Monatsraster& g) {
    const double px = b.abbildung().proPixelX;
    QStringList wochentage;
    for (Date d = Date::fromYmd(2024, 1, 1); d.day() <= 7; d = d.addDays(1)) wochentage << d.format(QStringLiteral("ddd"));
    // The weekday's box is 0.1 of the calendar's width in from the cell's left edge, or
    // further left where its two letters would not fit it bold at 6 pt: "Sa" and "So" must
    // stay apart. Its text starts 0.005 in from the box, and keeps 3 pixels before its end.
    double breitester = 0;
    {
        const Schriftwahl sechs(b, QStringLiteral("Tahoma"), 6, true);
        for (const QString& t : wochentage) breitester = std::max(breitester, b.textWidth(t));
    }
    const double links = std::clamp(g.w - (0.005 * g.Wp + breitester + 4 * px), 0.0, 0.1 * g.Wp);
    const double rechts = g.x2(1) - 2 * px;
    const double tag = spaltengroesse(b, wochentage, rechts - (g.x1(1) + links + 0.005 * g.Wp), 0.023 * g.H, true,
                                      Zellenlage::AnfangInnen);
    // A "TE" mark too wide for its box at 6 pt is left out (kurztext): then the dates keep
    // the picture's size.
    const double teBreite = rechts - (g.x2(1) - 0.025 * g.Wp);
    const double vorher = b.fontSize;
    const bool warFett = b.fontBold;
    b.fontSize = 6;
    b.fontBold = false;
    const bool teGezeigt = b.textWidth(QStringLiteral("TE")) <= teBreite - px;
    b.fontSize = vorher;
    b.fontBold = warFett;
    const double te = teGezeigt ? spaltengroesse(b, {QStringLiteral("TE")}, teBreite, 0.03 * g.H, true,
                                                 Zellenlage::AnfangInnen)
                                : vorher;
    return {te, tag, links};
}

// Layers 1 to 8 of one day cell, its heads at the sizes given; returns the row its marks go
// in (today's after "Heute").
Markenreihe tageszelle_zeichnen(PictureBox& b, const Monatsraster& g, int c, int r, const Date& d,
                                const Kopfgroessen& kopf) {
    const Datenbestand& ds = daten();
    const double x1 = g.x1(c), x2 = g.x2(c), y1 = g.y1(r), y2 = g.y2(r);
    const bool ungerade = d.day() % 2 == 1;
    kasten_zeichnen(b, x1, y1, x2, y2, ungerade ? RGB(190, 190, 190) : RGB(160, 160, 160));
    kasten_zeichnen(b, x1, y1, x2, y1 + 0.03 * g.H, ungerade ? RGB(0, 0, 0) : RGB(50, 50, 50));
    for (std::size_t i = 0; i < ferien_am(ds.ferien_daten, d).size(); ++i) {
        kasten_zeichnen(b, x1, y1, x2, y1 + 0.005 * g.H, kRot);
    }
    for (std::size_t i = 0; i < feiertage_am(ds.ferien_daten, d).size(); ++i) {
        kasten_zeichnen(b, x1, y1, x1 + 0.025 * g.Wp, y1 + 0.03 * g.H, kRot);
    }
    const int trainingstage = trainingstage_am(ds.trainingstage_liste, d);
    const double te = x2 - 0.025 * g.Wp;
    for (int t = 0; t < trainingstage; ++t) {
        kasten_zeichnen(b, te, y1, x2, y1 + 0.03 * g.H, kTrainingsblau);
        QColor fuellung = kTrainingsblau;
        const VerplantDaten& v = ds.verplant_daten;
        const std::vector<int> verplant = verplant_am(v, d);
        // The assignments' colour band over the mark's upper part, the day's "TE" in the blue
        // part below it: the mark is too low for a line of letters in each half.
        const double band = verplant.empty() ? 0 : 0.012 * g.H;
        for (int n : verplant) {
            fuellung = item_text(v.verplant_plan[n]).isEmpty() ? kWeiss : planfarbe(item_text(v.verplant_farbe[n]), fuellung);
            kasten_zeichnen(b, te, y1, x2, y1 + band, fuellung);
        }
        kurztext(b, te, y1 + band, x2, y1 + 0.03 * g.H, QStringLiteral("TE"), kWeiss, true, kopf.datum);
        b.fontName = QStringLiteral("Tahoma");
        if (!verplant.empty()) b.fontSize = 8;
    }
    double markenLinks = x1;
    if (d == heute()) {
        kasten_zeichnen(b, x1, y1 + 0.03 * g.H, x2, y1 + 0.053 * g.H, kKalenderGelb);
        zelltext(b, x1 + 0.005 * g.Wp, y1 + 0.03 * g.H, x1 + kopf.wochentag_links, y1 + 0.053 * g.H,
                 QStringLiteral("Heute"), kSchwarz, true, std::min(b.fontSize, kopf.wochentag));
        const bool warFett = b.fontBold;
        const double warGroesse = b.fontSize;
        b.fontBold = true;
        b.fontSize = std::min(b.fontSize, kopf.wochentag);
        markenLinks = std::min(x1 + 0.005 * g.Wp + b.textWidth(QStringLiteral("Heute")) + 2 * b.abbildung().proPixelX,
                               x1 + kopf.wochentag_links);
        b.fontBold = warFett;
        b.fontSize = warGroesse;
    }
    const double vorher = b.fontSize;
    b.fontSize = std::min(vorher, kopf.datum);
    farbtext_an(b, x1 + 0.035 * g.Wp, y1 + 0.005 * g.H, d.format(QStringLiteral("DD.MM.")), kWeiss, true);
    b.fontSize = vorher;
    const double tagLinks = x1 + kopf.wochentag_links;
    kasten_zeichnen(b, tagLinks, y1 + 0.03 * g.H, x2, y1 + 0.053 * g.H, kHellgrau);
    const int wt = d.weekday();
    kurztext(b, tagLinks + 0.005 * g.Wp, y1 + 0.03 * g.H, x2, y1 + 0.053 * g.H, d.format(QStringLiteral("ddd")),
             wt == 1 || wt == 7 ? kKalenderWochenende : RGB(50, 50, 50), true, kopf.wochentag);
    Markenreihe reihe = g.markenreihe(c, r);
    reihe.reihe.setLeft(markenLinks);
    return reihe;
}

// The star and the result square of a league game; its labels go with the day's others.
void ligaspiel_zeichnen(PictureBox& b, const Markenreihe& reihe, const KalenderLigaspiel& s,
                        std::vector<KalenderEtikett>& etiketten) {
    reihe.stern_zeichnen(b, Markenreihe::platz(0.2, 0.5), kRot);
    if (s.hat_ergebnis) {
        const QColor ergebnis =
            s.eigene_tore > s.gegner_tore ? kKalenderGruen : s.eigene_tore == s.gegner_tore ? kKalenderGelb : kRot;
        const QRectF feld = reihe.ergebnisfeld();
        kasten_zeichnen(b, feld.left(), feld.top(), feld.right(), feld.bottom(), ergebnis);
        // The opponent white on dark grey, then the score on the result's colour.
        etiketten.push_back({kDunkelgrau, ligaspiel_gegner_etikett(s),
                             kWeiss, true});
        etiketten.push_back({ergebnis, s.tore_heim + QStringLiteral(":") + s.tore_gast});
        return;
    }
    // The opponent black on white, then the weekday on yellow (grey at the weekend).
    etiketten.push_back({kWeiss, ligaspiel_gegner_etikett(s),
                         kSchwarz, true});
    const int wt = s.tag.weekday();
    etiketten.push_back({wt == 1 || wt == 7 ? kHellgrau : kKalenderGelb, s.tag.format(QStringLiteral("DDD")), kSchwarz,
                         true});
}

struct Listeneintrag {
    Date tag;
    QString text;
    QColor farbe;
};

// The marker colour of a message of the day and whether it joins the month list: every
// tag but "[Geburtstag]" is listed.
std::optional<QColor> monatsmarke(const QString& marke, bool& in_liste) {
    in_liste = marke != QStringLiteral("[Geburtstag]") && nachrichtenfarbe(marke).has_value();
    return nachrichtenfarbe(marke);
}

// The legend's three bands: the holiday and training boxes, then the stars of the entries.
void legende_zeichnen(PictureBox& b, const Monatsraster& g) {
    const double W = g.Wp, H = g.H;
    const auto band = [&](double y) { return QRectF(QPointF(0.1 * W, y * H), QPointF(1.031 * W, (y + 0.02) * H)); };
    // The holidays' and training's band first, then the stars' two; all labels in one size.
    std::vector<Legendenband> baender{{band(1.02),
                                       {{0.13 * W, 0.31 * W, kRot, QStringLiteral("Feiertag"), std::pair(0.0, 1.0)},
                                        {0.33 * W, 0.51 * W, kRot, QStringLiteral("Ferien"), std::pair(0.0, 0.25)},
                                        {0.53 * W, 1.031 * W, kBlau, QStringLiteral("Training"), std::pair(0.0, 1.0)}}}};
    for (Legendenband& l : kalender_sternbaender(band(0.96), band(0.99), W)) baender.push_back(std::move(l));
    legendenbaender_zeichnen(b, baender, kMittelgrau, W);
}

}  // namespace

Monatsraster::Monatsraster(double breite, double hoehe)
    : W(breite), H(hoehe), Wp(0.9 * breite), w(0.9 * breite / 7.5), h(hoehe / 8) {}

std::optional<int> Monatsraster::zelle_bei(double x, double y) const {
    for (int r = 1; r <= 6; ++r) {
        for (int c = 1; c <= 7; ++c) {
            if (x > x1(c) && x < x2(c) && y > y1(r) && y < y2(r)) return 7 * (r - 1) + c;
        }
    }
    return std::nullopt;
}

bool Monatsraster::in_te_marke(int n, double x, double y) const {
    const int c = (n - 1) % 7 + 1, r = (n - 1) / 7 + 1;
    return x > x2(c) - 0.025 * Wp && x < x2(c) && y > y1(r) && y < y1(r) + 0.03 * H;
}

Markenreihe Monatsraster::markenreihe(int c, int r) const {
    return {QRectF(QPointF(x1(c), y1(r) + 0.03 * H), QPointF(x1(c) + 0.1 * Wp, y1(r) + 0.053 * H))};
}

int montagsspalte(const Date& d) { return (d.weekday() + 5) % 7 + 1; }

Date gezeigter_monat() { return dateien::gezeigter_monat_lesen().value_or(heute()).firstOfMonth(); }

void kalendermarke_zeichnen(PictureBox& b, const QColor& farbe, const QString&, int spalte, int zeile, int art) {
    const Monatsraster g(b.scaleWidth(), b.scaleHeight());
    const int platz = art == 4 ? Markenreihe::platz(0.7, 0.8) : art == 2 ? Markenreihe::platz(0.7, 0.5) : 0;
    g.markenreihe(spalte, zeile).stern_zeichnen(b, platz, farbe);
}

void kalendermarke_zeichnen(const QColor& farbe, const QString& beschriftung, int spalte, int zeile, int art) {
    kalendermarke_zeichnen(*hauptfenster().hauptbild, farbe, beschriftung, spalte, zeile, art);
}

void monatskalender_zeichnen(PictureBox& b, const Date& monat) {
    dateien::menue_setzen(QStringLiteral("Kalender"));
    const Monatsraster g(b.scaleWidth(), b.scaleHeight());
    const Monatslage lage(monat);
    b.clear();

    static const char16_t* const wochentage[] = {u"Montag",  u"Dienstag",  u"Mittwoch", u"Donnerstag",
                                                 u"Freitag", u"Sonnabend", u"Sonntag"};
    for (int c = 1; c <= 7; ++c) kasten_zeichnen(b, g.x1(c), 0.16 * g.H, g.x2(c), 0.19 * g.H, RGB(160, 160, 160));
    for (int c = 1; c <= 7; ++c) text_an(b, g.x1(c) + 0.01 * g.Wp, 0.16 * g.H, QString::fromUtf16(wochentage[c - 1]));
    b.fontName = QStringLiteral("Tahoma");
    b.fontBold = false;

    const Date letzter = lage.erster.addDays(Date::daysInMonth(lage.erster.year(), lage.erster.month()) - 1);
    const std::map<int, QString> beteiligung = beteiligung_prozente(lage.erster, letzter);
    std::map<Date, Markenreihe> reihen;
    const Kopfgroessen kopf = kopfgroessen(b, g);
    for (Date d = lage.erster; d <= letzter; d = d.addDays(1)) {
        const int n = lage.zelle(d);
        reihen.emplace(d, tageszelle_zeichnen(b, g, Monatslage::spalte(n), Monatslage::zeile(n), d, kopf));
    }
    b.foreColor = kSchwarz;
    b.fontBold = false;

    KalenderOptionen o;
    o.von = lage.erster;
    o.bis = letzter;
    Kalendertage tage = kalendertage_sammeln(o);

    // The labels of each day, drawn together once the stars stand, so they share the day's
    // room below its headings; the marker stars come after them.
    std::map<Date, std::vector<KalenderEtikett>> etiketten;
    // The attendance of a planned training day's sessions, first among its labels (inside the
    // day, not on the edge of the day above).
    for (const auto& [serial, prozent] : beteiligung) {
        const Date d(serial);
        if (trainingstage_am(daten().trainingstage_liste, d) > 0) etiketten[d].push_back({kWeiss, prozent, kSchwarz, true});
    }

    // Birthdays: one star per player and day; each name once a month.
    // A second star of the same colour at the same place would change no pixel, so each
    // cell gets one.
    std::set<QString> geschrieben;
    std::set<Date> sternTage;
    for (const KalenderGeburtstag& gb : tage.geburtstage) {
        if (!reihen.count(gb.tag)) continue;
        if (sternTage.insert(gb.tag).second) reihen.at(gb.tag).stern_zeichnen(b, Markenreihe::platz(0.2, 0.8), kKalenderGruen);
        if (!geschrieben.insert(gb.name).second) continue;
        etiketten[gb.tag].push_back(geburtstag_etikett(kHellgrau, gb.name));
    }

    for (const KalenderLigaspiel& s : tage.ligaspiele)
        if (reihen.count(s.tag)) ligaspiel_zeichnen(b, reihen.at(s.tag), s, etiketten[s.tag]);

    // The markers of a day all lie on one place, so only the last one drawn shows; it is
    // the only one drawn. A "[Text]" message is a red label with its text instead.
    std::vector<Listeneintrag> monatsliste;
    std::map<Date, QColor> marken;
    for (Date d = lage.erster; d <= letzter; d = d.addDays(1)) {
        std::optional<QColor> marke;
        for (const KalenderTermin& t : tage.sondertermine) {
            if (t.tag == d) marke = kKalenderGelb;
        }
        for (const KalenderTermin& t : tage.nachrichten) {
            if (t.tag != d) continue;
            const QString tag = nachricht_markierung(t.text);
            if (tag == QStringLiteral("[Text]")) {
                etiketten[d].push_back({kRot, t.text.mid(tag.size()), kWeiss, true});
                continue;
            }
            bool in_liste = false;
            const std::optional<QColor> farbe = monatsmarke(tag, in_liste);
            if (farbe) marke = farbe;
            if (in_liste) monatsliste.push_back({d, t.text.mid(tag.size() + 1), *farbe});
        }
        for (const KalenderListenspiel& s : tage.listenspiele) {
            if (s.tag == d) marke = s.art == Listenart::Pokalspiel ? kKalenderMagenta : kKalenderHellcyan;
        }
        if (marke) marken[d] = *marke;
    }

    // The month list stands over the lower right of the grid; its rows from the ninth on
    // would lie under the legend, which covers them, and are left out.
    const std::size_t listenzeilen = std::min<std::size_t>(monatsliste.size(), 8);
    const QRectF liste(QPointF(0.58 * g.Wp, 0.8 * g.H),
                       QPointF(1.05 * g.Wp, 0.8 * g.H + static_cast<double>(listenzeilen) * 0.02 * g.H));
    std::vector<KalenderTag> tage_mit_etiketten;
    for (const auto& [tag, liste_des_tages] : etiketten) {
        const int n = lage.zelle(tag);
        const int c = Monatslage::spalte(n), r = Monatslage::zeile(n);
        // Below the day's headings, and beside or above the month list.
        QRectF frei(QPointF(g.x1(c), g.y1(r) + 0.053 * g.H), QPointF(g.x2(c), g.y2(r)));
        if (listenzeilen > 0 && frei.intersects(liste)) {
            const QRectF oben(frei.topLeft(), QPointF(frei.right(), std::max(frei.top(), liste.top())));
            const QRectF links(frei.topLeft(), QPointF(std::max(frei.left(), liste.left()), frei.bottom()));
            frei = oben.width() * oben.height() >= links.width() * links.height() ? oben : links;
        }
        tage_mit_etiketten.push_back({frei, liste_des_tages});
    }
    // Every day's labels in one size, so that no column or row of days jumps between sizes.
    kalender_etiketten_zeichnen(b, tage_mit_etiketten);
    for (const auto& [tag, farbe] : marken) reihen.at(tag).stern_zeichnen(b, Markenreihe::platz(0.7, 0.8), farbe);

    titelbalken_auf_bild(b, BalkenStil::Erster, BalkenOrt::Hauptbild, QStringLiteral("Kalender"),
                         Date::monthName(lage.erster.month()) + QStringLiteral(" ") +
                             QString::number(lage.erster.year()),
                         0.075);

    b.fontSize = 8;
    b.fontBold = false;
    for (std::size_t i = 0; i < listenzeilen; ++i) {
        const Listeneintrag& e = monatsliste[i];
        const double t = 0.8 * g.H + static_cast<double>(i) * 0.02 * g.H;
        kasten_zeichnen(b, 0.58 * g.Wp, t, 0.6 * g.Wp, t + 0.02 * g.H, e.farbe);
        kasten_zeichnen(b, 0.6 * g.Wp, t, 1.05 * g.Wp, t + 0.02 * g.H, kMittelgrau);
        // The day in the grey box, beside the colour box, and the text after it, further
        // right where the day's letters need it.
        const QString tag = e.tag.format(QStringLiteral("DD.MM."));
        const double textLinks = std::max(0.64 * g.Wp, 0.605 * g.Wp + b.textWidth(tag) + 4 * b.abbildung().proPixelX);
        zelltext(b, 0.605 * g.Wp, t, textLinks, t + 0.02 * g.H, tag, kSchwarz, false, 8);
        zelltext(b, textLinks, t, 1.05 * g.Wp, t + 0.02 * g.H, e.text, kWeiss, true, 8);
    }
    b.fontSize = 8;
    b.fontBold = false;
    b.foreColor = kSchwarz;
    legende_zeichnen(b, g);
}

void monatskalender_zeichnen() {
    // The month calendar has no print page of its own (it prints from the print menu).
    dateien::druck_schluessel_schreiben(druck::keine_druckseite);
    monatskalender_zeichnen(*hauptfenster().hauptbild, gezeigter_monat());
}

}  // namespace pwk
