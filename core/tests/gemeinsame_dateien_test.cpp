// The one-value files several parts of the program share: what a missing, damaged or
// unexpected content gives.
#include "core/dateien/gemeinsame_dateien.h"

#include "core/dateien/paths.h"
#include "core/dateien/record_cache.h"
#include "core/tests/liga_testdaten.h"
#include "core/tests/testhilfe.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <array>
#include <optional>

namespace pwk {
namespace {

using test::N;
using test::T;

class GemeinsameDateienTest : public test::ArbeitsordnerTest {
protected:
    void SetUp() override {
        ArbeitsordnerTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(QDir().mkpath(QStringLiteral("Liga")));
        dateiinhalte_vergessen();
    }

    // The file by its program path with these bytes; none: no file.
    static void inhalt(const QString& datei, const std::optional<QByteArray>& bytes) {
        QFile::remove(pfad(datei));
        if (bytes) test::schreiben(datei, *bytes);
    }
};

// The month the calendar shows: a date, also one written as German text; anything else,
// a damaged file included, shows none.
TEST_F(GemeinsameDateienTest, GezeigterMonatNurAusEinemDatum) {
    struct Fall {
        const char* name;
        std::optional<QByteArray> bytes;
        std::optional<Date> monat;
    };
    const Fall faelle[] = {
        {"Datum", QByteArray("#2024-09-01#\r\n"), Date::fromYmd(2024, 9, 1)},
        {"Datumstext", QByteArray("\"15.11.2024\"\r\n"), Date::fromYmd(2024, 11, 15)},
        {"keine Datei", std::nullopt, std::nullopt},
        {"leerer Text", QByteArray("\"  \"\r\n"), std::nullopt},
        {"kein Datumstext", QByteArray("\"Mai\"\r\n"), std::nullopt},
        {"beschädigt", QByteArray("\"01.09.2024\r\n"), std::nullopt},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        inhalt(dateien::temp_monat, f.bytes);
        EXPECT_EQ(dateien::gezeigter_monat_lesen(), f.monat);
    }
}

// The promotion and relegation places: what was read before a fault stays, the rest is
// empty.
TEST_F(GemeinsameDateienTest, AufsteigerBisZumFehler) {
    struct Fall {
        const char* name;
        std::optional<QByteArray> bytes;
        std::array<Item, 2> werte;
    };
    const Fall faelle[] = {
        {"Zahlen", QByteArray("2\r\n1\r\n"), {N(2), N(1)}},
        {"Texte", QByteArray("\"3\"\r\n\"\"\r\n"), {T("3"), T("")}},
        {"keine Datei", std::nullopt, {Item(), Item()}},
        {"nur einer", QByteArray("2\r\n"), {N(2), Item()}},
        {"zweiter beschädigt", QByteArray("2\r\n\"1\r\n"), {N(2), Item()}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        inhalt(dateien::aufsteiger, f.bytes);
        EXPECT_EQ(dateien::aufsteiger_lesen(), f.werte);
    }
}

}  // namespace
}  // namespace pwk
