// A save killed at any moment: a child process saves a new league and a match day of
// another and is killed after its k-th file operation, for every k, and at 20 random
// moments. Every file then holds its old or its new content, and the next start leaves no
// temporary file behind.
#include "core/dateien/liga_dateien.h"
#include "core/dateien/paths.h"
#include "core/dateien/record.h"
#include "core/tests/testhilfe.h"
#include "league/league_wizard_data.h"

#include <gtest/gtest.h>


namespace pwk {
namespace {

class AbsturzTest : public test::ArbeitsordnerTest {
protected:
    void SetUp() override {
        ArbeitsordnerTest::SetUp();
        for (const char* o : {"Liga/Spieltage", "Liga/Spiele", "temp"}) ASSERT_TRUE(QDir().mkpath(o));
        QStringList teams;
        for (int t = 1; t <= 20; ++t) teams << QStringLiteral("SV Mannschaft %1").arg(t);
        for (int d = 1; d <= kTempSpieltage; ++d) {
            Spieltag tag;
            for (int r = 0; r < kPaarungenProSpieltag; ++r) {
                Paarung& p = tag[static_cast<std::size_t>(r)];
                p.datum = Item::date(Date::fromYmd(2024, 8, 3).addDays(7 * (d - 1)));
                p.heim = teams[(d + r) % 20];
                p.gast = teams[(d + 2 * r + 1) % 20];
            }
            temp_spieltag_schreiben(d, tag);
        }
        alt_ = {QStringLiteral("Altliga"), QStringLiteral("2023/2024"), QStringLiteral("20"), teams};
        neu_ = {QStringLiteral("Kreisliga"), QStringLiteral("2024/2025"), QStringLiteral("20"), teams};
        ASSERT_TRUE(neue_liga_speichern(alt_).gespeichert);
        vorher_ = dateiStand();

        // The save once to its end: the new state, and how many file operations it takes.
        dateioperationen_beobachten([this] { ++operationen_; });
        speichern();
        dateioperationen_beobachten({});
        nachher_ = dateiStand();
        standHerstellen(vorher_);
    }

    // The save under test: a new league, then a result of the old one.
    void speichern() {
        if (!neue_liga_speichern(neu_).gespeichert) std::abort();
        Spieltag tag = spieltag_lesen(alt_.name, 3);
        tag[0].tore_heim = Item::text(QStringLiteral("2"));
        tag[0].tore_gast = Item::text(QStringLiteral("1"));
        spieltag_schreiben(alt_.name, 3, tag);
    }

    // After the start's clean-up every file holds its old or its new content.
    void pruefen() {
        liegengebliebene_entfernen(QDir::currentPath());
        const Dateistand jetzt = dateiStand();
        for (const auto& [name, inhalt] : jetzt) {
            const auto alt = vorher_.find(name);
            const auto neu = nachher_.find(name);
            const bool erlaubt = (alt != vorher_.end() && alt->second == inhalt) ||
                                 (neu != nachher_.end() && neu->second == inhalt);
            EXPECT_TRUE(erlaubt) << name.toStdString();
        }
        // A file that the save leaves in place is never lost.
        for (const auto& [name, inhalt] : vorher_) {
            if (nachher_.count(name)) {
                EXPECT_TRUE(jetzt.count(name)) << name.toStdString();
            }
        }
    }

    NeueLiga alt_, neu_;
    Dateistand vorher_, nachher_;
    int operationen_ = 0;
};

TEST_F(AbsturzTest, NachJederDateioperationAbgebrochen) {
    ASSERT_GT(operationen_, 100);
    for (int k = 1; k <= operationen_; ++k) {
        SCOPED_TRACE(k);
        ASSERT_TRUE(test::beiDateioperationAbgebrochen(k, [this] { speichern(); }));
        pruefen();
        standHerstellen(vorher_);
    }
}

TEST_F(AbsturzTest, ZuZufaelligenZeitpunktenAbgebrochen) {
    test::zuZufaelligenZeitpunktenAbbrechen([this] { speichern(); }, [this] { standHerstellen(vorher_); },
                                            [this] {
                                                pruefen();
                                                standHerstellen(vorher_);
                                            });
}

}  // namespace
}  // namespace pwk
