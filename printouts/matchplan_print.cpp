#include "printouts/matchplan_print.h"

#include "match/matchplan_procedures.h"
#include "match/matchplan_window.h"
#include "platform/picture_box.h"
#include "platform/picture_drawing.h"
#include "platform/printer.h"

#include <QPalette>

#include <algorithm>

namespace pwk {

namespace {

struct Rahmen {
    double x1, y1, x2, y2;
    const char* titel;  // nullptr: no heading
    double reiter;  // heading tab width
    double links, oben, breite, hoehe;  // the box, as fractions of the page picture
};

constexpr std::array<Rahmen, 5> kRahmen{{
    {0.03, 0.02, 0.70, 0.22, "Schematische Aufstellung", 0.25, 0.04, 0.05, 0.64, 0.18},
    {0.71, 0.02, 0.95, 0.22, "Gegner-Info", 0.15, 0.75, 0.05, 0.23, 0.18},
    {0.03, 0.24, 0.60, 0.46, nullptr, 0, 0.04, 0.24, 0.54, 0.2},
    {0.61, 0.24, 0.95, 0.46, "Taktik", 0.25, 0.65, 0.24, 0.3, 0.2},
    {0.03, 0.47, 0.95, 0.55, "Notizen/Bemerkungen", 0.25, 0.04, 0.42, 0.9, 0.06},
}};

// Where the boxes are printed, as fractions of the page picture, so that each lies inside
// its frame below the frame's heading whatever the printer's page: the pitch and the
// opponent just below the top frames' headings, the opponent far enough left to end
// inside its frame, the formation and the note lines below the headings of their frames.
struct Druckort {
    int box;
    double x, y;
};
constexpr std::array<Druckort, 4> kDruckorte{{{0, 0.04, 0.029}, {1, 0.715, 0.029}, {3, 0.65, 0.245}, {4, 0.04, 0.475}}};

// A frame of the page with its heading tab, where it has a heading.
void rahmen_zeichnen(PictureBox& b, const Rahmen& r, double W, double H) {
    b.box(r.x1 * W, r.y1 * H, r.x2 * W, r.y2 * H, kSchwarz);
    if (!r.titel) return;
    kasten_zeichnen(b, r.x1 * W + 0.02 * W, r.y1 * H - 0.004 * H, r.x1 * W + 0.02 * W + r.reiter * W,
                    r.y1 * H + 0.004 * H, RGB(210, 210, 210));
    // In the middle of its tab, so that the tab's edges clear the letters.
    zellentext_an(b, r.x1 * W + 0.025 * W, r.y1 * H - 0.004 * H, r.x1 * W + 0.02 * W + r.reiter * W, r.y1 * H + 0.004 * H,
                  QString::fromUtf8(r.titel), kSchwarz, true);
}

// The players the line-up leaves out, on a sheet of their own after the plan: whole names
// in three columns, filled top to bottom, all in the one size the longest needs. On the
// pitch they would cover the positions at its foot, and the plan's page has no room left
// for a squad of 45 without shrinking the whole plan.
void nicht_aufgestellte_zeichnen(PictureBox& b, double W, double H, const QStringList& namen) {
    constexpr int kSpalten = 3;
    constexpr double oben = 0.02, links = 0.03, rechts = 0.95, fuss = 0.58;
    const int reihen = (static_cast<int>(namen.size()) + kSpalten - 1) / kSpalten;
    // Rows of a name's line with room around it, closer where a long squad needs it.
    const double zeile = std::min(0.016, (fuss - oben - 0.02) / std::max(reihen, 1));
    const double spalte = (rechts - links - 0.02) / kSpalten;
    const double unten = oben + 0.015 + reihen * zeile + 0.005;
    rahmen_zeichnen(b, Rahmen{links, oben, rechts, unten, "Nicht aufgestellt", 0.25, 0, 0, 0, 0}, W, H);
    b.fontName = QStringLiteral("Tahoma");
    b.fontSize = 10;
    const double groesse = spaltengroesse(b, namen, (spalte - 0.01) * W, zeile * H, false, Zellenlage::AnfangInnen);
    b.fontSize = groesse;
    for (int i = 0; i < namen.size(); ++i) {
        const double x = links + 0.01 + (i / reihen) * spalte;
        const double y = oben + 0.015 + (i % reihen) * zeile;
        // One baseline across a row, whatever a name's letters reach.
        zellentext_an(b, x * W, y * H, (x + spalte - 0.01) * W, (y + zeile) * H, namen[i], kSchwarz, false,
                      Zellenlage::AnfangInnen);
    }
    b.fontSize = 8;
}

}  // namespace

std::vector<Druckflaeche> matchplan_druckflaechen(double W, double H) {
    std::vector<Druckflaeche> f;
    for (const Druckort& o : kDruckorte) {
        const Rahmen& r = kRahmen[static_cast<std::size_t>(o.box)];
        f.push_back({o.box, QRectF(QPointF(r.x1 * W, r.y1 * H), QPointF(r.x2 * W, r.y2 * H)),
                     QRectF(o.x * W, o.y * H, r.breite * W, r.hoehe * H)});
    }
    return f;
}

void notizfeld_zeichnen(PictureBox& b, double x1, double y1, double x2, double y2, const QString& text) {
    kasten_zeichnen(b, x1, y1, x2, y2, kWeiss);
    const double rand = 40;
    const double breite = x2 - x1 - 2 * rand;
    const double zeile = b.textHeight();
    double y = y1 + rand / 2;
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    for (const QString& absatz : t.split(u'\n')) {
        QString rest = absatz;
        do {
            // The longest head of the rest that fits, broken at a blank where one is.
            qsizetype n = rest.size();
            while (n > 1 && b.textWidth(rest.left(n)) > breite) --n;
            if (n < rest.size()) {
                const qsizetype blank = rest.left(n + 1).lastIndexOf(u' ');
                if (blank > 0) n = blank;
            }
            if (y + zeile > y2) return;
            farbtext_an(b, x1 + rand, y, rest.left(n), kSchwarz, false);
            y += zeile;
            rest = rest.mid(n);
            if (rest.startsWith(u' ')) rest.remove(0, 1);
        } while (!rest.isEmpty());
    }
}

MatchplanDruckSeite::MatchplanDruckSeite() : DruckSeitenFenster(QString::fromLatin1(kName)) {
    setWindowTitle(QStringLiteral("Ausdruck Matchplan"));
    const QColor grund = palette().color(QPalette::Window);
    // The boxes print on their own, each at its place on the printer's page; hidden, they
    // are left out of the copy picture's drawing, so nothing of them prints twice.
    for (int k = 0; k < 5; ++k) {
        kastenBilder[static_cast<std::size_t>(k)] =
            new PictureBox(druckBild, QStringLiteral("kastenBilder(%1)").arg(k));
        kastenBilder[static_cast<std::size_t>(k)]->setBackColor(grund);
        kastenBilder[static_cast<std::size_t>(k)]->hide();
    }
    restBild = new PictureBox(druckBild, QStringLiteral("restBild"));
    restBild->setBackColor(kWeiss);
    restBild->hide();
}

MatchplanDruckSeite::~MatchplanDruckSeite() { matchplan_prozeduren().druckbox = nullptr; }

SeitenErgebnis MatchplanDruckSeite::seiteZeichnen() {
    // The board's "Druck" drawings go into this page's boxes.
    matchplan_prozeduren().druckbox = [this](int k) -> PictureBox* {
        return k >= 0 && k < 5 ? kastenBilder[static_cast<std::size_t>(k)] : nullptr;
    };
    PictureBox& b = *seitenBild;
    b.fontName = QStringLiteral("Tahoma");
    b.fontSize = 8;
    const double W = b.breite();
    const double H = b.hoehe();
    for (std::size_t i = 0; i < kRahmen.size(); ++i) {
        const Rahmen& r = kRahmen[i];
        kastenBilder[i]->setzeLage(r.links * W, r.oben * H, r.breite * W, r.hoehe * H);
        rahmen_zeichnen(b, r, W, H);
    }
    PictureBox& rest = *restBild;
    rest.setzeLage(0, 0, W, H);
    rest.clear();
    QStringList namen;
    if (const auto& liste = matchplan_prozeduren().nicht_aufgestellte) namen = liste();
    if (!namen.isEmpty()) nicht_aufgestellte_zeichnen(rest, rest.breite(), rest.hoehe(), namen);
    PictureBox& linien = *kastenBilder[4];
    linien.clear();
    const double w = linien.breite();
    const double h = linien.hoehe();
    for (int j = 1; j <= 10; ++j) {
        const double y = 0.05 * h + (j - 1) * h / 10;
        linien.line(0.01 * w, y, 0.98 * w, y, RGB(210, 210, 210));
    }

    // The notes of the match plan window, each under its heading.
    MatchplanFenster& plan = Forms::of<MatchplanFenster>();
    struct Notiz {
        const char* titel;
        double oben;
        double hoehe;
        const TextBox* text;
    };
    const std::array<Notiz, 4> notizen{{{" Taktik", 0.245, 0.05, plan.notizenTaktik},
                                        {" Gegner", 0.31, 0.03, plan.notizenGegner},
                                        {" Spieler", 0.355, 0.03, plan.notizenSpieler},
                                        {" Sonstiges", 0.4, 0.03, plan.notizenSonstiges}}};
    for (const Notiz& n : notizen) {
        kasten_zeichnen(b, 0.04 * W, n.oben * H, 0.34 * W, (n.oben + 0.01) * H, kBlau);
        farbtext_an(b, 0.04 * W, n.oben * H, QString::fromUtf8(n.titel), kWeiss, true);
        notizfeld_zeichnen(b, 0.04 * W, (n.oben + 0.01) * H, 0.54 * W, (n.oben + 0.01 + n.hoehe) * H, n.text->text());
    }

    MatchplanProzeduren& m = matchplan_prozeduren();
    matchplan_aufrufen(m.taktikfeld_zeichnen, 0.0, 0.0, Feldmodus(QStringLiteral("Druck")));
    matchplan_aufrufen(m.formation_zeichnen, 0, QStringLiteral("Druck"), 0);
    matchplan_aufrufen(m.gegneranalyse_zeichnen, QStringLiteral("Druck"));
    return SeitenErgebnis::Gezeichnet;
}

void MatchplanDruckSeite::Load() {
    seite_vorbereiten(*this);
    auftrag();
}

DruckErgebnis MatchplanDruckSeite::drucken() {
    seite_kopieren(*seitenBild, *druckBild);
    return auftrag();
}

DruckErgebnis MatchplanDruckSeite::auftrag() {
    DruckErgebnis ergebnis;
    DruckAuftrag job;
    bool gut = job.start();
    if (gut) {
        gut = job.drawPicture(*druckBild, 0, 0);
        for (const Druckflaeche& d : matchplan_druckflaechen(seitenBild->breite(), seitenBild->hoehe())) {
            if (gut)
                gut = job.drawPicture(*kastenBilder[static_cast<std::size_t>(d.box)], d.kasten.left(), d.kasten.top());
        }
        // The players left out, when there are any, on the second sheet.
        if (gut && !restBild->anzeigeliste().empty()) gut = job.neuSeite() && job.drawPicture(*restBild, 0, 0);
    }
    if (gut) gut = job.ende();
    ergebnis.gedruckt = gut;
    if (gut)
        ergebnis.pdfPfad = job.pdfPfad();
    else
        ergebnis.fehler = meldung_druck_fehlgeschlagen(job.fehler());
    druckergebnis_melden(ergebnis);
    return ergebnis;
}

void matchplan_druck_registrieren() { Forms::registerForm<MatchplanDruckSeite>(); }

}  // namespace pwk
