// Kept file content looked up within a folder held open for a walk over its files.
#include "core/record_cache.h"
#include "testhilfe.h"

#include <QDir>

namespace pwk {
namespace {

using test::ArbeitsordnerTest;

using DateiordnerTest = ArbeitsordnerTest;

// The same content as by full path; a missing name or a subfolder gives none; a rewritten
// file is read anew; a folder that cannot be opened is looked up by full paths.
TEST_F(DateiordnerTest, InhaltWieUeberDenGanzenPfad) {
    ASSERT_TRUE(QDir().mkpath(QStringLiteral("liga/spiele/unter")));
    schreibeUnten(QStringLiteral("liga/spiele/a"), QByteArray("1\r\n\"x\"\r\n"));
    const Dateiordner ordner(QDir::current().absoluteFilePath(QStringLiteral("liga/spiele")));

    auto inhalt = ordner.inhalt(QStringLiteral("a"));
    ASSERT_TRUE(inhalt);
    ASSERT_EQ(inhalt->items.size(), 2u);
    EXPECT_EQ(inhalt->items[1].toText(), QStringLiteral("x"));
    const auto ueberPfad = dateiinhalt(ordner.pfad() + QStringLiteral("/a"));
    ASSERT_TRUE(ueberPfad);
    EXPECT_EQ(ueberPfad->items, inhalt->items);
    EXPECT_EQ(ordner.inhalt(QStringLiteral("b")), nullptr);
    EXPECT_EQ(ordner.inhalt(QStringLiteral("unter")), nullptr);

    schreibeUnten(QStringLiteral("liga/spiele/a"), QByteArray("2\r\n\"yz\"\r\n"));
    inhalt = ordner.inhalt(QStringLiteral("a"));
    ASSERT_TRUE(inhalt);
    EXPECT_EQ(inhalt->items[1].toText(), QStringLiteral("yz"));

    ASSERT_TRUE(QDir().mkpath(QStringLiteral("liga/zu")));
    schreibeUnten(QStringLiteral("liga/zu/a"), QByteArray("1\r\n"));
    // Searchable but not listable: the folder cannot be opened, its files are still found.
    ASSERT_TRUE(QFile::setPermissions(QStringLiteral("liga/zu"), QFileDevice::ExeOwner | QFileDevice::WriteOwner));
    {
        const Dateiordner zu(QDir::current().absoluteFilePath(QStringLiteral("liga/zu")));
        const auto a = zu.inhalt(QStringLiteral("a"));
        ASSERT_TRUE(a);
        EXPECT_EQ(a->items.size(), 1u);
    }
    ASSERT_TRUE(QFile::setPermissions(QStringLiteral("liga/zu"),
                                      QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));

    const Dateiordner fehlt(QDir::current().absoluteFilePath(QStringLiteral("liga/keiner")));
    EXPECT_EQ(fehlt.inhalt(QStringLiteral("a")), nullptr);
}

}  // namespace
}  // namespace pwk
