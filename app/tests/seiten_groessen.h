// The sizes of a page's or list's texts gathered by column or row, for the tests that check
// a table sets each column and row in one size, and the fixture of the page tests on the
// realistic season with 20 teams and 45 players.
#pragma once

#include "app/tests/programm_testhilfe.h"
#include "mainwindow/print_preview.h"
#include "platform/picture_box.h"
#include "printouts/page_frame.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <set>

namespace pwk::test {

// The key a text is gathered by (a column's left edge or a row's number), in the units given;
// std::nullopt leaves the text out.
using Schluessel = std::function<std::optional<long>(const ZeichenBefehl&, const SeitenEinheiten&)>;

// The sizes of the picture's texts by key, in the units e (the page units by default).
inline std::map<long, std::set<double>> groessen(const PictureBox& b, const Schluessel& schluessel,
                                                 std::optional<SeitenEinheiten> e = std::nullopt) {
    const SeitenEinheiten u = e ? *e : einheiten_setzen(b, Einheitenpaar::Seitenfenster);
    std::map<long, std::set<double>> g;
    for (const ZeichenBefehl& z : b.anzeigeliste()) {
        if (z.art != ZeichenBefehl::Art::Text || z.text.trimmed().isEmpty()) continue;
        if (const std::optional<long> k = schluessel(z, u)) g[*k].insert(z.schriftGroesse);
    }
    return g;
}

// Texts from oben to unten (shares of the height unit), keyed by their left edge in
// thousandths of the width unit: one key per column.
inline Schluessel spalte(double oben, double unten) {
    return [=](const ZeichenBefehl& z, const SeitenEinheiten& e) -> std::optional<long> {
        const double y = z.p1.y() / e.h;
        if (y < oben || y >= unten) return std::nullopt;
        return std::lround(z.p1.x() / e.b * 1000);
    };
}

// Texts of the rows from oben, each hoehe high (shares of the height unit), keyed by row.
inline Schluessel zeile(double oben, double hoehe, int reihen) {
    return [=](const ZeichenBefehl& z, const SeitenEinheiten& e) -> std::optional<long> {
        const double mitte = (z.p1.y() + z.p2.y()) / 2 / e.h;
        const long r = static_cast<long>(std::floor((mitte - oben) / hoehe));
        return r >= 0 && r < reihen ? std::optional<long>(r) : std::nullopt;
    };
}

// Every group of the key with one size; at least `mindestens` groups.
inline void eineGroesseJeGruppe(const PictureBox& b, const char* was, const Schluessel& schluessel, int mindestens,
                                std::optional<SeitenEinheiten> e = std::nullopt) {
    SCOPED_TRACE(was);
    int gruppen = 0;
    for (const auto& [k, g] : groessen(b, schluessel, e)) {
        EXPECT_EQ(g.size(), 1u) << "group " << k << ": " << *g.begin() << " to " << *g.rbegin() << " pt";
        ++gruppen;
    }
    EXPECT_GE(gruppen, mindestens);
}

// The whole program on the season with 20 teams and 45 players, its main window started, and
// a page picture of the printed page's size for the tests to draw into.
class GrosseSaisonSeitenTest : public SaisonProgrammTest {
protected:
    GrosseSaisonSeitenTest() : SaisonProgrammTest(kSaisonGrosseLiga) {}
    void SetUp() override {
        SaisonProgrammTest::SetUp();
        if (HasFatalFailure()) return;
        hauptfenster_starten();
        seite_.setzeLage(0, 0, kSeitenBreite, kSeitenHoehe);
    }

    PictureBox seite_{nullptr, QStringLiteral("Seite")};
};

}  // namespace pwk::test
