// The layout rules on a training sheet: the exercise sketches drawn into the page are exercise
// drawings, whose labels stand over their pitch's markings and paths as the coach put them;
// everything else on the page, and every line that comes from outside a sketch, is held to
// the rules as before.
#include "app/tests/layout_regeln.h"
#include "core/training/uebung.h"
#include "exercises/uebung_zeichnen.h"
#include "platform/picture_box.h"
#include "platform/picture_drawing.h"
#include "platform/tests/zeichen_testumgebung.h"
#include "printouts/unit_print_pages.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace pwk {
namespace {

using test::Befund;

// One exercise as the sheet's first row draws it, on a whole pitch: "Tempo" over the halfway
// line, "5" on the goal line at the pitch's foot, a run passing under "locker".
Uebung skizzenuebung(const QString& rechtsAussen) {
    Uebung u;
    u.feldart = Item::text(QStringLiteral("ganz"));
    u.elemente = {
        UebungsElement::punkt(QStringLiteral("Text"), QString(), 0.45, 0.3, QStringLiteral("Tempo")),
        UebungsElement::punkt(QStringLiteral("Text"), QString(), 0.3, 0.88, QStringLiteral("5")),
        UebungsElement::punkt(QStringLiteral("Text"), QString(), 0.6, 0.62, QStringLiteral("locker")),
        UebungsElement::punkt(QStringLiteral("Spieler"), QStringLiteral("Rot"), 0.2, 0.5, QString()),
        UebungsElement::weg(QStringLiteral("Laufweg"), QString(), 0.55, 0.66, 0.9, 0.66),
    };
    if (!rechtsAussen.isEmpty())
        u.elemente.push_back(UebungsElement::punkt(QStringLiteral("Text"), QString(), 0.9, 0.4, rechtsAussen));
    return u;
}

TEST(UebungsskizzenRegeln, SkizzeAufDemTrainingsblattUndDerRestDerSeite) {
    test::zeichenUmgebung();
    enum class Was { NurBlatt, LinieDurchNamen, ZeilenlinieDurchSkizze, EtikettAusDerSkizze, OhneSkizze };
    const struct {
        const char* name;
        Was was;
        const char* text;  // the text the findings are counted for
        char regel;
        int befunde;
    } faelle[] = {
        {"Mittellinie unter einem Etikett der Skizze", Was::NurBlatt, "Tempo", 'd', 0},
        {"Laufweg unter einem Etikett der Skizze", Was::NurBlatt, "locker", 'd', 0},
        {"Etikett auf der Torlinie am Fuß des Felds", Was::NurBlatt, "5", 'd', 0},
        {"Etikett auf der Torlinie: kein Kasten für (a)", Was::NurBlatt, "5", 'a', 0},
        {"Linie durch einen Spielernamen neben der Skizze", Was::LinieDurchNamen, "Jonas Schmidt", 'd', 1},
        {"Linie quer durch die Übungszeile, von außerhalb der Skizze", Was::ZeilenlinieDurchSkizze, "Tempo", 'd', 1},
        {"Etikett, das über den Rand der Skizze hinausläuft", Was::EtikettAusDerSkizze, "Strafrunde", 'd', 1},
        {"dieselbe Linie und dasselbe Etikett nach dem Löschen ohne Skizze", Was::OhneSkizze, "Tempo", 'd', 1},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        PictureBox b;
        b.setzeLage(0, 0, 12240, 27360);  // the sheet's page
        const double W = b.breite();
        const double H = b.hoehe();
        const EinheitSeite s{W / 1.25, H / 2.25};
        const double x0 = 0.1 * W, y0 = 0.4 * s.v, breite = W / 4, hoehe = H / 15;
        b.fontName = QStringLiteral("Tahoma");
        b.fontSize = 8;
        kaderliste_zeichnen(b, s, {QStringLiteral("Lukas Müller"), QStringLiteral("Jonas Schmidt"), QStringLiteral("Leon Fischer")});
        kasten_zeichnen(b, 0.11 * s.u, y0, 0.69 * s.u, y0 + 1.09 * hoehe, kWeiss);
        uebung_im_kasten_zeichnen(b, skizzenuebung(f.was == Was::EtikettAusDerSkizze ? QStringLiteral("Strafrunde") : QString()),
                                  x0, y0, breite, hoehe);
        const auto textMitte = [&](const QString& t) {
            for (const ZeichenBefehl& z : b.anzeigeliste())
                if (z.art == ZeichenBefehl::Art::Text && z.text == t) return std::pair{z.p1, z.p2};
            ADD_FAILURE() << "no " << t.toStdString();
            return std::pair{QPointF(), QPointF()};
        };
        switch (f.was) {
        case Was::NurBlatt:
        case Was::EtikettAusDerSkizze:
            break;
        case Was::LinieDurchNamen: {
            const auto [o, u] = textMitte(QStringLiteral("Jonas Schmidt"));
            b.line(o.x() - 100, (o.y() + u.y()) / 2, u.x() + 100, (o.y() + u.y()) / 2, kSchwarz);
            break;
        }
        case Was::ZeilenlinieDurchSkizze: {
            const auto [o, u] = textMitte(QStringLiteral("Tempo"));
            b.line(0.11 * s.u, (o.y() + u.y()) / 2, 0.69 * s.u, (o.y() + u.y()) / 2, kSchwarz);
            break;
        }
        case Was::OhneSkizze: {
            // What the sketch drew, by hand and into the cleared page: a plain line through a
            // plain text of the page.
            const auto [o, u] = textMitte(QStringLiteral("Tempo"));
            b.clear();
            b.currentX = o.x();
            b.currentY = o.y();
            b.print(QStringLiteral("Tempo"), false);
            b.line(x0 + 0.5 * breite, y0 + 0.05 * hoehe, x0 + 0.5 * breite, y0 + 0.95 * hoehe, kSchwarz);
            break;
        }
        }
        std::vector<Befund> befunde;
        test::bildPruefen(QStringLiteral("Prüfseite"), b, false, befunde);
        EXPECT_EQ(std::count_if(befunde.begin(), befunde.end(),
                                [&](const Befund& x) { return x.regel == f.regel && x.text == QString::fromUtf8(f.text); }),
                  f.befunde);
        if (f.was == Was::NurBlatt) {
            for (const Befund& x : befunde)
                ADD_FAILURE() << x.regel << " " << x.text.toStdString() << ": " << x.was.toStdString();
        }
    }
}

}  // namespace
}  // namespace pwk
