#include "calendar/day_panels.h"

#include "core/dateien/store.h"
#include "core/kader/kader.h"
#include "core/kalender/kalendertage.h"
#include "core/training/te_verwaltung.h"
#include "drawings/kalender_farben.h"
#include "mainwindow/main_window.h"
#include "platform/controls.h"
#include "platform/picture_box.h"
#include "platform/picture_drawing.h"

#include <QRectF>

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

namespace pwk {

namespace {

const QColor kNachricht = RGB(255, 150, 10);
// The week and unit number: a pale grey that still reads on the white box (3:1 at least).
const QColor kWochengrau = RGB(140, 140, 140);

// The boxes of a panel and the texts that go in them. Boxes are drawn at once; a text is
// drawn at the end, by the cell rule, into the part of its box that no box drawn after it
// covers: the panels lay their entries over one another (a training day over a holiday,
// the holidays over a game), and a text under a later box would run into that box's text.
class Tafel {
public:
    Tafel(PictureBox& b, double W) : b_(b), W_(W) {}

    void kasten(double x1, double y1, double x2, double y2, const QColor& fuellung) {
        kasten_zeichnen(b_, x1, y1, x2, y2, fuellung);
        kaesten_.push_back(QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized());
    }

    // A box and, from its left edge plus 0.01 W to its right edge less 0.005 W (a bold
    // letter's ink reaches past its advance), a text in the box down to textUnten (the box's
    // bottom unless given).
    void eintrag(double x1, double y1, double x2, double y2, const QColor& fuellung, const QString& text,
                 const QColor& textfarbe, bool fett, std::optional<double> textUnten = std::nullopt) {
        kasten(x1, y1, x2, y2, fuellung);
        if (text.isEmpty()) return;
        texte_.push_back({kaesten_.size(),
                          QRectF(QPointF(x1 + 0.01 * W_, y1), QPointF(x2 - 0.005 * W_, textUnten.value_or(y2))), text,
                          textfarbe, fett});
    }

    // Draws the texts, all in one size (the one the tightest of them needs, from the
    // picture's size down), so that no row or column of the panel jumps between sizes, and
    // returns that size.
    double texte_zeichnen() {
        struct Platz {
            const Text* text;
            double links, rechts;
        };
        std::vector<Platz> plaetze;
        for (const Text& t : texte_) {
            // The free stretches of the text's area: later boxes that cover most of its
            // height take their width out of it.
            std::vector<std::pair<double, double>> frei{{t.flaeche.left(), t.flaeche.right()}};
            for (std::size_t k = t.nach; k < kaesten_.size(); ++k) {
                const QRectF& d = kaesten_[k];
                const double hoch = std::min(d.bottom(), t.flaeche.bottom()) - std::max(d.top(), t.flaeche.top());
                if (hoch < 0.5 * t.flaeche.height()) continue;
                std::vector<std::pair<double, double>> rest;
                for (const auto& [l, r] : frei) {
                    if (d.right() <= l || d.left() >= r) {
                        rest.push_back({l, r});
                        continue;
                    }
                    if (d.left() > l) rest.push_back({l, d.left()});
                    if (d.right() < r) rest.push_back({d.right(), r});
                }
                frei = std::move(rest);
            }
            const auto breiteste = std::max_element(frei.begin(), frei.end(), [](const auto& a, const auto& c) {
                return a.second - a.first < c.second - c.first;
            });
            // Less than a letter's room: the text stays hidden under the later boxes.
            if (breiteste == frei.end() || breiteste->second - breiteste->first < 0.02 * W_) continue;
            plaetze.push_back({&t, breiteste->first, breiteste->second});
        }
        Koerpergroesse groesse;
        for (const Platz& p : plaetze)
            groesse.dazu(p.rechts - p.links, p.text->flaeche.height(), p.text->text, p.text->fett);
        const double vorher = b_.fontSize;
        b_.fontSize = plaetze.empty() ? vorher : groesse.groesse(b_);
        for (const Platz& p : plaetze)
            zellentext_an(b_, p.links, p.text->flaeche.top(), p.rechts, p.text->flaeche.bottom(), p.text->text,
                          p.text->farbe, p.text->fett, Zellenlage::AnfangInnen);
        const double gezeichnet = b_.fontSize;
        b_.fontSize = vorher;
        texte_.clear();
        return gezeichnet;
    }

private:
    struct Text {
        std::size_t nach;  // the boxes drawn after the text's own
        QRectF flaeche;
        QString text;
        QColor farbe;
        bool fett;
    };
    PictureBox& b_;
    double W_;
    std::vector<QRectF> kaesten_;
    std::vector<Text> texte_;
};

// The names of the birthdays by row, in the order they come.
template <typename Zeile>
std::map<int, QStringList> geburtstage_je_zeile(const std::vector<KalenderGeburtstag>& geburtstage, Zeile zeile) {
    std::map<int, QStringList> je;
    for (const KalenderGeburtstag& g : geburtstage) je[zeile(g.tag)] << g.name;
    return je;
}

// The row colour: light and dark grey by turns, Saturdays and Sundays blue instead.
QColor zeilenfarbe(int k, const Date& d) {
    if (d.weekday() == 7) return RGB(210, 210, 255);
    if (d.weekday() == 1) return RGB(160, 160, 255);
    return k % 2 == 1 ? RGB(240, 240, 240) : RGB(210, 210, 210);
}

// A plan's box and text colours; a colour that is none of the three: white, black text.
void planfarben(const QString& farbe, QColor& fuellung, QColor& text) {
    fuellung = kWeiss;
    text = kSchwarz;
    if (farbe == QStringLiteral("Rot")) {
        fuellung = kRot;
        text = kWeiss;
    } else if (farbe == QStringLiteral("Blau")) {
        fuellung = kBlau;
        text = kWeiss;
    } else if (farbe == QStringLiteral("Grün")) {
        fuellung = kKalenderGruen;
    }
}

// Where the two panels put holidays and training in a row, as fractions of W.
struct Tagesspalten {
    double ferien_bis;  // school holiday on its first or last day: 0.23 to here
    double ferienbalken_von, ferienbalken_bis;  // on the days between
    double feiertag_bis;
    double training_bis;  // training box from 0.23 (right) or 0.56 (next days)
    double training_von;
    QString training_text;
    double einheit_bis;  // unit box from training_bis
    int einheit_zeichen;  // characters of the category shown; -1 all
    double plan_bis;
    int plan_zeichen;
    double woche_bis;
    bool woche_fett;
    bool einheit_ohne_unterstrich_endet;  // a unit without "_" ends the drawing
};

// School and public holidays, planned training and assignments of one day in the row from
// y1 to y2. Returns false when a unit without "_" ends the drawing.
bool ferien_und_training(Tafel& b, double W, double y1, double y2, const Date& d, const Tagesspalten& s) {
    const Datenbestand& ds = daten();
    const FerienDaten& f = ds.ferien_daten;
    for (int i : ferien_am(f, d)) {
        const bool rand = kalender_datum(f.ferien_von[i]) == d || kalender_datum(f.ferien_bis[i]) == d;
        if (rand) {
            b.eintrag(0.23 * W, y1, s.ferien_bis * W, y2, kRot, item_text(f.ferien_name[i]), kWeiss, true);
        } else {
            b.kasten(s.ferienbalken_von * W, y1, s.ferienbalken_bis * W, y2, kRot);
        }
    }
    for (int i : feiertage_am(f, d)) {
        b.eintrag(0.23 * W, y1, s.feiertag_bis * W, y2, kRot, item_text(f.feiertag_name[i]), kWeiss, true);
    }
    const VerplantDaten& v = ds.verplant_daten;
    const int tage = trainingstage_am(ds.trainingstage_liste, d);
    for (int t = 0; t < tage; ++t) {
        b.eintrag(s.training_von * W, y1, s.training_bis * W, y2, kBlau, s.training_text, kWeiss, true);
        for (int n : verplant_am(v, d)) {
            const QString einheit = item_text(v.verplant_einheit[n]);
            if (!einheit.isEmpty()) {
                const std::optional<QString> kategorie = einheit_kategorie(einheit);
                if (!kategorie && s.einheit_ohne_unterstrich_endet) return false;
                if (kategorie) {
                    // The category as the coach reads it ("Spaß" for the stored "Spass").
                    const QString gezeigt = einheitenkategorie_anzeige(*kategorie);
                    b.eintrag(s.training_bis * W, y1, s.einheit_bis * W, y2, kWeiss,
                              s.einheit_zeichen < 0 ? gezeigt : gezeigt.left(s.einheit_zeichen), kSchwarz, true);
                }
            }
            const QString plan = item_text(v.verplant_plan[n]);
            if (plan.isEmpty()) continue;
            QColor fuellung, text;
            planfarben(item_text(v.verplant_farbe[n]), fuellung, text);
            b.eintrag(s.einheit_bis * W, y1, s.plan_bis * W, y2, fuellung, plan.left(s.plan_zeichen), text, true);
            b.eintrag(s.plan_bis * W, y1, s.woche_bis * W, y2, kWeiss, woche_und_nummer(v, n), kWochengrau,
                      s.woche_fett);
        }
    }
    return true;
}

// The heading band with "Heute und die nächsten Tage" in white bold.
void kopfband(PictureBox& b, double W, double H, double unten) {
    kasten_zeichnen(b, 0, 0, W, unten * H, kBlau);
    farbtext_an(b, 0.01 * W, 0.01 * H, QStringLiteral("Heute und die nächsten Tage"), kWeiss, true);
}

std::optional<Date> datum_aus(const TextBox& t) { return Date::parseGerman(t.text()); }

}  // namespace

void panel_datum_schieben(TextBox& datum, int knopf) {
    Date d = datum_aus(datum).value_or(heute());
    if (knopf == 1) d = d.addDays(1);
    if (knopf == 2) d = d.addDays(-1);
    datum.setText(d.toString());
}

void naechste_tage_zeichnen(PictureBox& b, TextBox& datum) {
    b.fontName = QStringLiteral("Tahoma");

    KalenderOptionen o;
    o.aus_dateien = true;
    o.nachrichtentexte = false;
    o.bei_fehler = BeiFehler::Abbrechen;
    Kalendertage tage;
    // The league's header first: without it the panel keeps its last drawing.
    if (!ligakopf_sammeln(o, tage)) return;
    liga_kopf_aktualisieren(*tage.liga_saison, *tage.liga_teamanzahl, tage.liga_spieltage);

    b.clear();
    const double W = b.scaleWidth(), H = b.scaleHeight();
    const double R = 0.9 * H / 11;
    kopfband(b, W, H, 0.1);

    const std::optional<Date> d1 = datum_aus(datum);
    if (!d1) return;
    datum.setText(d1->toString());
    o.von = *d1;
    o.bis = d1->addDays(9);
    auto T = [&](int k) { return 0.15 * H + (k - 1) * R; };
    auto B = [&](int k) { return 0.15 * H + k * R; };
    auto E = [&](int k) { return T(k) + 0.02 * H; };
    auto zeile = [&](const Date& d) { return d1->serial() <= d.serial() ? d.serial() - d1->serial() + 1 : 0; };

    for (int k = 1; k <= 10; ++k) {
        const Date d = d1->addDays(k - 1);
        const QColor farbe = zeilenfarbe(k, d);
        // The row's band fills the whole row: a band of half its height would run its lower
        // edge through the row's date and entries.
        kasten_zeichnen(b, 0.01 * W, T(k), 0.95 * W, B(k), farbe);
        // The date once, in its own box: the box is filled over the row band, so a date
        // printed on the band before it would stand hidden under it.
        kasten_zeichnen(b, 0.01 * W, T(k), 0.21 * W, B(k), farbe);
    }
    // The dates at the entries' size, once the entries are set.
    const auto daten_zeichnen = [&](double groesse) {
        const double vorher = b.fontSize;
        b.fontSize = std::min(vorher, groesse);
        for (int k = 1; k <= 10; ++k) text_an(b, 0.02 * W, T(k) + 0.01 * H, d1->addDays(k - 1).toString());
        b.fontSize = vorher;
    };

    // The first fault ends the entries; the texts of those drawn so far are set all the same.
    Tafel tafel(b, W);
    const auto eintraege = [&] {
        const bool geburtstageGanz = geburtstage_sammeln(o, tage);
        for (const auto& [k, namen] : geburtstage_je_zeile(tage.geburtstage, zeile))
            // The birthdays of one row share its box, one after another, so no name lies over
            // another.
            tafel.eintrag(0.61 * W, E(k), 0.89 * W, B(k), kKalenderGruen, namen.join(QStringLiteral(", ")), kSchwarz,
                          false);
        if (!geburtstageGanz) return;

        // The week and unit number's box reaches to 0.9 W, short of the marks at 0.91 W: to
        // 0.88 W a narrow panel leaves "12/18" too little room at the entries' size.
        const Tagesspalten spalten{0.55, 0.23, 0.24, 0.55, 0.62, 0.56, QStringLiteral("TE"), 0.72, 4,
                                   0.82, 4,    0.90, false, true};
        for (int k = 1; k <= 10; ++k) {
            if (!ferien_und_training(tafel, W, E(k), B(k), d1->addDays(k - 1), spalten)) return;
        }

        const bool spieleGanz = ligaspiele_sammeln(o, tage);
        for (const KalenderLigaspiel& s : tage.ligaspiele) {
            const int i = zeile(s.tag);
            tafel.eintrag(0.23 * W, (i - 1) * R + 0.17 * H, 0.60 * W, i * R + 0.15 * H, kWeiss,
                          s.gegner() + (s.heimspiel ? QStringLiteral("(H)") : QStringLiteral("(A)")), kSchwarz, false);
        }
        if (!spieleGanz) return;

        if (!termine_sammeln(o, tage)) return;
        for (int i = 1; i <= 10; ++i) {
            const Date d = d1->addDays(i - 1);
            for (const auto& [liste, farbe] :
                 {std::pair{&tage.sondertermine, kKalenderGelb}, std::pair{&tage.nachrichten, kNachricht}}) {
                for (const KalenderTermin& t : *liste) {
                    if (t.tag == d) tafel.kasten(0.91 * W, (i - 1) * R + 0.17 * H, 0.96 * W, i * R + 0.15 * H, farbe);
                }
            }
        }

        listenspiele_sammeln(o, tage);
        for (Listenart art : {Listenart::Freundschaftsspiel, Listenart::Pokalspiel}) {
            for (int i = 1; i <= 10; ++i) {
                const Date d = d1->addDays(i - 1);
                for (const KalenderListenspiel& s : tage.listenspiele) {
                    if (s.art != art || s.tag != d) continue;
                    tafel.kasten(0.93 * W, (i - 1) * R + 0.18 * H, 0.98 * W, i * R + 0.16 * H,
                                 art == Listenart::Pokalspiel ? kKalenderMagenta : kKalenderHellcyan);
                }
            }
        }
    };
    eintraege();
    daten_zeichnen(tafel.texte_zeichnen());
}

void naechste_tage_zeichnen() {
    HauptFenster& f = hauptfenster();
    for (PictureBox* p : {f.hauptbild, f.spieltagstafel, f.naechsteTageTafel, f.beteiligungTafel, f.kalenderTafel}) {
        p->fontName = QStringLiteral("Tahoma");
    }
    naechste_tage_zeichnen(*f.naechsteTageTafel, *f.tafelDatumFeld);
}

void kalender_rechts_zeichnen(PictureBox& b, TextBox& datum) {
    const Date D = datum_aus(datum).value_or(heute());
    datum.setText(D.toString());
    b.fontName = QStringLiteral("Tahoma");
    b.clear();
    const double W = b.scaleWidth(), H = b.scaleHeight();
    const double r = 0.9 * H / 35;
    kopfband(b, W, H, 0.04);

    auto t = [&](int d) { return 0.1 * H + (d - 1) * r; };
    auto u = [&](int d) { return 0.1 * H + d * r; };
    auto oben = [&](int d) { return 0.115 * H + (d - 1.5) * r; };
    const Date heut = heute();
    for (int d = 1; d <= 35; ++d) {
        const Date tag = D.addDays(d - 1);
        const QColor farbe = zeilenfarbe(d, tag);
        kasten_zeichnen(b, 0.01 * W, t(d), 0.95 * W, t(d) + 0.2 * r, farbe);
        const bool istHeute = tag == heut;
        kasten_zeichnen(b, 0.01 * W, t(d), 0.21 * W, u(d), istHeute ? kRot : farbe);
    }

    KalenderOptionen o;
    o.von = D;
    o.bis = D.addDays(34);
    o.aus_dateien = true;
    Kalendertage tage;
    if (ligakopf_sammeln(o, tage) && tage.liga_teamanzahl) {
        liga_kopf_aktualisieren(*tage.liga_saison, *tage.liga_teamanzahl, tage.liga_spieltage);
    }
    geburtstage_sammeln(o, tage);
    ligaspiele_sammeln(o, tage);
    termine_sammeln(o, tage);
    listenspiele_sammeln(o, tage);
    auto zeile = [&](const Date& d) { return d.serial() - D.serial() + 1; };

    Tafel tafel(b, W);
    for (const auto& [d, namen] : geburtstage_je_zeile(tage.geburtstage, zeile))
        tafel.eintrag(0.61 * W, oben(d), 0.89 * W, u(d), kKalenderGruen, namen.join(QStringLiteral(", ")), kSchwarz,
                      true);
    for (const KalenderLigaspiel& s : tage.ligaspiele) {
        const int d = zeile(s.tag);
        // The box reaches a little into the next row; its text keeps to its own.
        tafel.eintrag(0.25 * W, t(d) + 0.005 * H, 0.75 * W, u(d) + 0.005 * H, kWeiss,
                      s.gegner() + (s.heimspiel ? QStringLiteral("(H)") : QStringLiteral("(A)")), kSchwarz, false, u(d));
    }
    for (int d = 1; d <= 35; ++d) {
        const Date tag = D.addDays(d - 1);
        for (const KalenderTermin& s : tage.sondertermine) {
            if (s.tag == tag) tafel.kasten(0.91 * W, oben(d), 0.96 * W, u(d) - 0.005 * H, kKalenderGelb);
        }
        for (const KalenderTermin& n : tage.nachrichten) {
            if (n.tag != tag) continue;
            // A message without a known tag, or whose file is missing, is orange.
            const QString marke = n.text_gelesen ? nachricht_markierung(n.text) : QString();
            const QColor farbe = nachrichtenfarbe(marke).value_or(kNachricht);
            tafel.kasten(0.91 * W, oben(d), 0.96 * W, u(d) - 0.005 * H, farbe);
        }
    }
    for (Listenart art : {Listenart::Freundschaftsspiel, Listenart::Pokalspiel}) {
        for (const KalenderListenspiel& s : tage.listenspiele) {
            if (s.art != art) continue;
            const int d = zeile(s.tag);
            tafel.kasten(0.925 * W, 0.122 * H + (d - 1.5) * r, 0.975 * W, u(d) + 0.002 * H,
                         art == Listenart::Pokalspiel ? kKalenderMagenta : kKalenderHellcyan);
        }
    }
    const Tagesspalten spalten{0.5, 0.21, 0.23, 0.6, 0.4, 0.23, QStringLiteral("Training"), 0.65, -1,
                               0.85, 12,  0.95, true, false};
    for (int d = 1; d <= 35; ++d) ferien_und_training(tafel, W, oben(d), u(d), D.addDays(d - 1), spalten);
    // The dates at the entries' size, once the entries are set; today's white and bold.
    const double vorher = b.fontSize;
    b.fontSize = std::min(vorher, tafel.texte_zeichnen());
    for (int d = 1; d <= 35; ++d) {
        const Date tag = D.addDays(d - 1);
        const bool istHeute = tag == heut;
        farbtext_an(b, 0.02 * W, t(d) + 0.001 * H, tag.toString(), istHeute ? kWeiss : kSchwarz, istHeute);
    }
    b.fontSize = vorher;
}

void kalender_rechts_zeichnen() {
    HauptFenster& f = hauptfenster();
    kalender_rechts_zeichnen(*f.kalenderTafel, *f.tafelDatumFeld);
}

}  // namespace pwk
