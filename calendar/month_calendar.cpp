#include "calendar/month_calendar.h"

#include "core/gemeinsame_dateien.h"
#include "core/kader.h"
#include "core/kalendertage.h"
#include "core/store.h"
#include "drawings/kalender_farben.h"
#include "mainwindow/druck_schluessel.h"
#include "mainwindow/heading_bands.h"
#include "mainwindow/main_window.h"
#include "platform/picture_box.h"
#include "platform/picture_drawing.h"

#include <map>
#include <set>

namespace pwk {

namespace {

const QColor kOrange = RGB(255, 128, 0);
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

void fett_text(PictureBox& b, double x, double y, const QString& t, const QColor& farbe, double groesse) {
    const double vorher = b.fontSize;
    b.fontSize = groesse;
    farbtext_an(b, x, y, t, farbe, true);
    b.fontSize = vorher;
}

QColor planfarbe(const QString& farbe, const QColor& sonst) {
    if (farbe == QStringLiteral("Grün")) return kKalenderGruen;
    if (farbe == QStringLiteral("Rot")) return kRot;
    if (farbe == QStringLiteral("Blau")) return kBlau;
    return sonst;
}

// Layers 1 to 8 of one day cell.
void tageszelle_zeichnen(PictureBox& b, const Monatsraster& g, int c, int r, const Date& d,
                         const std::map<int, QString>& beteiligung) {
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
    for (int t = 0; t < trainingstage; ++t) {
        kasten_zeichnen(b, x2 - 0.025 * g.Wp, y1, x2, y1 + 0.03 * g.H, kTrainingsblau);
        farbtext_an(b, x2 - 0.02 * g.Wp, y1, QStringLiteral("TE"), kWeiss, true);
        QColor fuellung = kTrainingsblau;
        const VerplantDaten& v = ds.verplant_daten;
        for (int n : verplant_am(v, d)) {
            const QString farbe = item_text(v.verplant_farbe[n]);
            fuellung = item_text(v.verplant_plan[n]).isEmpty() ? kWeiss : planfarbe(farbe, fuellung);
            kasten_zeichnen(b, x2 - 0.025 * g.Wp, y1, x2, y1 + 0.015 * g.H, fuellung);
            b.fontName = QStringLiteral("Tahoma");
            const bool weiss = farbe == QStringLiteral("Rot") || farbe == QStringLiteral("Blau");
            fett_text(b, x2 - 0.024 * g.Wp, y1 + 0.001 * g.H, QStringLiteral("TE"), weiss ? kWeiss : kSchwarz, 6);
            b.fontSize = 8;
        }
        const auto prozent = beteiligung.find(d.serial());
        if (prozent != beteiligung.end()) {
            kasten_zeichnen(b, x2 - 0.05 * g.Wp, y1 - 0.015 * g.H, x2, y1, kWeiss);
            b.fontName = QStringLiteral("Tahoma");
            fett_text(b, x2 - 0.049 * g.Wp, y1 - 0.014 * g.H, prozent->second, kSchwarz, 6);
            b.fontSize = 8;
        }
    }
    if (d == heute()) {
        kasten_zeichnen(b, x1, y1 + 0.03 * g.H, x2, y1 + 0.053 * g.H, kKalenderGelb);
        farbtext_an(b, x1 + 0.005 * g.Wp, y1 + 0.03 * g.H, QStringLiteral("Heute"), kSchwarz, true);
    }
    farbtext_an(b, x1 + 0.035 * g.Wp, y1 + 0.005 * g.H, d.format(QStringLiteral("DD.MM.")), kWeiss, true);
    kasten_zeichnen(b, x1 + 0.1 * g.Wp, y1 + 0.03 * g.H, x2, y1 + 0.053 * g.H, kHellgrau);
    const int wt = d.weekday();
    farbtext_an(b, x1 + 0.105 * g.Wp, y1 + 0.03 * g.H, d.format(QStringLiteral("ddd")),
                wt == 1 || wt == 7 ? kRot : RGB(50, 50, 50), true);
}

void ligaspiel_zeichnen(PictureBox& b, const Monatsraster& g, const Monatslage& lage, const KalenderLigaspiel& s) {
    const int n = lage.zelle(s.tag);
    const double x0 = g.x1(Monatslage::spalte(n)) + 0.2 * g.w;
    const double y0 = g.y1(Monatslage::zeile(n)) + 0.5 * g.h;
    tagstern_zeichnen(b, x0, y0, kRot);
    QColor ergebnis;
    if (s.hat_ergebnis) {
        ergebnis = s.eigene_tore > s.gegner_tore ? kKalenderGruen : s.eigene_tore == s.gegner_tore ? kKalenderGelb : kRot;
        kasten_zeichnen(b, x0 + 100, y0 - 200, x0 + 250, y0 - 50, ergebnis);
    }
    const QString label = s.gegner() + (s.heimspiel ? QStringLiteral("_(H) ") : QStringLiteral("_(A) "));
    const double lx = x0 - 0.05 * g.Wp, ly = y0 + 0.008 * g.H;
    kasten_zeichnen(b, lx, ly, x0 + 0.15 * g.Wp, y0 + 0.03 * g.H, s.hat_ergebnis ? kDunkelgrau : kWeiss);
    fett_text(b, lx + 0.01 * g.Wp, ly, label, s.hat_ergebnis ? kWeiss : kSchwarz, 8);
    if (!s.hat_ergebnis) {
        const int wt = s.tag.weekday();
        const double bx = x0 - 0.08 * g.Wp, by = y0 + 0.005 * g.H;
        kasten_zeichnen(b, bx, by, x0 - 0.05 * g.Wp, y0 + 0.03 * g.H, wt == 1 || wt == 7 ? kHellgrau : kKalenderGelb);
        fett_text(b, bx + 0.005 * g.Wp, by - 0.0005 * g.H, s.tag.format(QStringLiteral("DDD")), kSchwarz, 10);
    } else {
        const double bx = x0 + 0.13 * g.Wp, by = y0 + 0.005 * g.H;
        kasten_zeichnen(b, bx, by, x0 + 0.16 * g.Wp, y0 + 0.025 * g.H, ergebnis);
        b.fontSize = 8;
        farbtext_an(b, bx + 0.005 * g.Wp, by, s.tore_heim + QStringLiteral(":") + s.tore_gast, kSchwarz, false);
    }
    b.fontSize = 8;
}

struct Listeneintrag {
    Date tag;
    QString text;
    QColor farbe;
};

// The marker colour of a message of the day and whether it joins the month list: every
// tag but "[Geburtstag]" is listed; a birthday has no marker on 1 January.
std::optional<QColor> monatsmarke(const QString& marke, const Date& tag, bool& in_liste) {
    in_liste = marke != QStringLiteral("[Geburtstag]") && nachrichtenfarbe(marke).has_value();
    if (marke == QStringLiteral("[Geburtstag]") && tag.day() == 1 && tag.month() == 1) return std::nullopt;
    return nachrichtenfarbe(marke);
}

void legende_zeichnen(PictureBox& b, const Monatsraster& g) {
    const double W = g.Wp, H = g.H;
    for (double y : {0.96, 0.99, 1.02}) kasten_zeichnen(b, 0.1 * W, y * H, 1.031 * W, (y + 0.02) * H, kMittelgrau);
    struct Muster {
        const char16_t* text;
        double x, y1, y2;
        QColor farbe;
    };
    const Muster kaesten[] = {{u"Feiertag", 0.13, 1.02, 1.04, kRot},
                              {u"Ferien", 0.33, 1.02, 1.025, kRot},
                              {u"Training", 0.53, 1.02, 1.04, kBlau}};
    for (const Muster& m : kaesten) {
        kasten_zeichnen(b, m.x * W, m.y1 * H, (m.x + 0.02) * W, m.y2 * H, m.farbe);
        text_an(b, m.x * W + 0.045 * W, m.y1 * H, QString::fromUtf16(m.text));
    }
    const Muster sterne[] = {{u"Ligaspiel", 0.15, 0.98, 0, kRot},
                             {u"Pokalspiel", 0.35, 1.01, 0, kKalenderMagenta},
                             {u"Trainingseinheit", 0.35, 0.98, 0, kBlau},
                             {u"Freundschaftss.", 0.55, 1.01, 0, kKalenderHellcyan},
                             {u"Sondertermin", 0.55, 0.98, 0, kKalenderGelb},
                             {u"Geburtstag", 0.75, 0.98, 0, kKalenderGruen},
                             {u"Nachricht", 0.75, 1.01, 0, kOrange}};
    for (const Muster& m : sterne) {
        tagstern_zeichnen(b, m.x * W, m.y1 * H, m.farbe);
        text_an(b, m.x * W + 0.025 * W, m.y1 * H - 0.02 * H, QString::fromUtf16(m.text));
    }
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

int montagsspalte(const Date& d) { return (d.weekday() + 5) % 7 + 1; }

Date gezeigter_monat() { return dateien::gezeigter_monat_lesen().value_or(heute()).firstOfMonth(); }

void kalendermarke_zeichnen(PictureBox& b, const QColor& farbe, const QString&, int spalte, int zeile, int art) {
    const Monatsraster g(b.scaleWidth(), b.scaleHeight());
    double fx = 0, fy = 0;
    if (art == 4) {
        fx = 0.7;
        fy = 0.8;
    } else if (art == 2) {
        fx = 0.7;
        fy = 0.5;
    }
    tagstern_zeichnen(b, g.x1(spalte) + fx * g.w, g.y1(zeile) + fy * g.h, farbe);
}

void kalendermarke_zeichnen(const QColor& farbe, const QString& beschriftung, int spalte, int zeile, int art) {
    kalendermarke_zeichnen(*hauptfenster().Picture1, farbe, beschriftung, spalte, zeile, art);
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
    for (Date d = lage.erster; d <= letzter; d = d.addDays(1)) {
        const int n = lage.zelle(d);
        tageszelle_zeichnen(b, g, Monatslage::spalte(n), Monatslage::zeile(n), d, beteiligung);
    }
    b.foreColor = kSchwarz;
    b.fontBold = false;

    KalenderOptionen o;
    o.von = lage.erster;
    o.bis = letzter;
    o.ohne_neujahr = true;
    Kalendertage tage = kalendertage_sammeln(o);

    // Birthdays: one star per player and day; each name once a month, the names of a day
    // stepping down and to the right.
    // A second star of the same colour at the same place would change no pixel, so each
    // cell gets one.
    std::set<QString> geschrieben;
    std::map<int, int> namenJeTag;
    std::set<int> sternZellen;
    for (const KalenderGeburtstag& gb : tage.geburtstage) {
        const int n = lage.zelle(gb.tag);
        const double X0 = g.x1(Monatslage::spalte(n)) + 0.2 * g.w;
        const double Y0 = g.y1(Monatslage::zeile(n)) + 0.8 * g.h;
        if (sternZellen.insert(n).second) tagstern_zeichnen(b, X0, Y0, kKalenderGruen);
        if (!geschrieben.insert(gb.name).second) continue;
        const int m = ++namenJeTag[100 * gb.tag.day() + gb.tag.month()];
        farbtext_an(b, X0 - 0.04 * g.Wp + 0.02 * g.Wp * (m - 1), Y0 + 0.005 * g.H + 0.02 * g.H * (m - 1), gb.name,
                    kWeiss, true);
    }

    for (const KalenderLigaspiel& s : tage.ligaspiele) ligaspiel_zeichnen(b, g, lage, s);

    // The markers of a day all lie on one place, so only the last one drawn shows; it is
    // the only one drawn.
    std::vector<Listeneintrag> monatsliste;
    for (Date d = lage.erster; d <= letzter; d = d.addDays(1)) {
        const int n = lage.zelle(d);
        const int c = Monatslage::spalte(n), r = Monatslage::zeile(n);
        std::optional<QColor> marke;
        for (const KalenderTermin& t : tage.sondertermine) {
            if (t.tag == d) marke = kKalenderGelb;
        }
        for (const KalenderTermin& t : tage.nachrichten) {
            if (t.tag != d) continue;
            const QString tag = nachricht_markierung(t.text);
            if (tag == QStringLiteral("[Text]")) {
                // The band may cover the top of a marker drawn before it.
                if (marke) kalendermarke_zeichnen(b, *marke, QString(), c, r, 4);
                marke.reset();
                const double mitte = g.y1(r) + 0.5 * g.h;
                kasten_zeichnen(b, g.x1(c), mitte + 0.005 * g.H, g.x2(c), mitte + 0.03 * g.H, kRot);
                farbtext_an(b, g.x1(c), mitte + 0.005 * g.H, t.text.mid(tag.size()), kWeiss, true);
                continue;
            }
            bool in_liste = false;
            const std::optional<QColor> farbe = monatsmarke(tag, d, in_liste);
            if (farbe) marke = farbe;
            if (in_liste) monatsliste.push_back({d, t.text.mid(tag.size() + 1), *farbe});
        }
        for (const KalenderListenspiel& s : tage.listenspiele) {
            if (s.tag == d) marke = s.art == Listenart::Pokalspiel ? kKalenderMagenta : kKalenderHellcyan;
        }
        if (marke) kalendermarke_zeichnen(b, *marke, QString(), c, r, 4);
    }

    titelbalken_auf_bild(b, BalkenStil::Erster, 1, 1, QStringLiteral("Kalender"),
                         Date::monthName(lage.erster.month()) + QStringLiteral(" ") +
                             QString::number(lage.erster.year()),
                         0.075);

    for (std::size_t i = 0; i < monatsliste.size(); ++i) {
        const Listeneintrag& e = monatsliste[i];
        const double t = 0.8 * g.H + static_cast<double>(i) * 0.02 * g.H;
        kasten_zeichnen(b, 0.58 * g.Wp, t, 0.6 * g.Wp, t + 0.02 * g.H, e.farbe);
        kasten_zeichnen(b, 0.6 * g.Wp, t, 1.05 * g.Wp, t + 0.02 * g.H, kMittelgrau);
        b.fontSize = 8;
        b.fontBold = false;
        text_an(b, 0.59 * g.Wp, t + 0.001 * g.H, e.tag.format(QStringLiteral("DD.MM.")));
        farbtext_an(b, 0.64 * g.Wp, t + 0.001 * g.H, e.text, kWeiss, true);
    }
    b.fontSize = 8;
    b.fontBold = false;
    b.foreColor = kSchwarz;
    legende_zeichnen(b, g);
}

void monatskalender_zeichnen() {
    // The month calendar has no print page of its own (it prints from the print menu).
    dateien::druck_schluessel_schreiben(druck::keine_druckseite);
    monatskalender_zeichnen(*hauptfenster().Picture1, gezeigter_monat());
}

}  // namespace pwk
