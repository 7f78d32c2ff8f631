// Kept file content looked up within a folder held open for a walk over its files.
#include "core/record_cache.h"
#include "testhilfe.h"

#include <QDir>
#include <memory>
#include <stdexcept>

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

// A parsed form is handed out again only for the very content it was parsed from; a parse
// that throws keeps nothing, and no content (no file) is never taken for a kept one.
TEST(GeparsteDateien, NurFuerDenselbenInhalt) {
    GeparsteDateien<int> geparst;
    int parses = 0;
    const auto lesen = [&parses] { return std::make_shared<const int>(++parses); };
    auto a = std::make_shared<const Dateiinhalt>();
    EXPECT_EQ(*geparst.holen(QStringLiteral("f"), a, lesen), 1);
    EXPECT_EQ(*geparst.holen(QStringLiteral("f"), a, lesen), 1);
    EXPECT_EQ(*geparst.holen(QStringLiteral("g"), a, lesen), 2);  // another file
    auto b = std::make_shared<const Dateiinhalt>();
    EXPECT_EQ(*geparst.holen(QStringLiteral("f"), b, lesen), 3);  // the file changed
    EXPECT_THROW(geparst.holen(QStringLiteral("f"), std::make_shared<const Dateiinhalt>(),
                               []() -> std::shared_ptr<const int> { throw std::runtime_error("kaputt"); }),
                 std::runtime_error);
    EXPECT_EQ(*geparst.holen(QStringLiteral("f"), b, lesen), 3);
    b.reset();  // the kept content is gone: nothing may match it, not even no content
    EXPECT_EQ(*geparst.holen(QStringLiteral("f"), nullptr, lesen), 4);
    EXPECT_EQ(*geparst.holen(QStringLiteral("f"), nullptr, lesen), 5);
}

}  // namespace
}  // namespace pwk
