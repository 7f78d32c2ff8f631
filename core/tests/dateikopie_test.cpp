/*
 * Checks that neueDateienAnlegen creates a batch of files, copied from a source or written from
 * given bytes, and returns one flag per entry in the order given. A copy counts only if its source
 * still has the stated size and checksum, and a target reached through a link out of the working
 * folder is refused. dateiMitSumme reads a file under the same two conditions.
 */
#include "core/dateien/dateikopie.h"

#include "core/tests/testhilfe.h"

#include <QDir>
#include <QFile>

namespace pwk {
namespace {

class DateikopieTest : public test::ArbeitsordnerTest {};

// An unreadable file gives a marker text, so a missing file is not mistaken for the empty one
// expected at ziel/c.
QByteArray lesen(const QString& p) {
    QFile f(p);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<fehlt>");
}

// A copy holds its source only while the source is what was read of it: by size and checksum.
TEST_F(DateikopieTest, CopiesAreCheckedBySizeAndChecksum) {
    const QByteArray inhalt = QByteArray("\"Anna\",1\r\n").repeated(1000);
    const QString quelle = unten(QStringLiteral("quelle"));
    schreibeUnten(QStringLiteral("quelle"), inhalt);
    // Creates the parent of the targets and also the folder that stands in the way in the "target
    // a folder" case.
    QDir().mkpath(unten(QStringLiteral("ziel/Ordner")));
    // Folders that are links: one leading out of the working folder, one leading inside it.
    const QString draussen = wurzel_.filePath(QStringLiteral("draussen"));
    QDir().mkpath(draussen);
    ASSERT_TRUE(QFile::link(draussen, unten(QStringLiteral("hinaus"))));
    ASSERT_TRUE(QFile::link(unten(QStringLiteral("ziel")), unten(QStringLiteral("drinnen"))));
    struct Fall {
        const char* name;
        NeueDatei datei;
        bool ok;
    };
    // The datei values are target, bytes, source, size and checksum. For "source of another size"
    // the checksum fits the first 9999 of 10000 bytes, so a check that summed only the stated
    // length would pass; the size has to be compared too.
    const Fall faelle[] = {
        {"copy", {unten("ziel/a"), {}, quelle, inhalt.size(), pruefsumme(inhalt)}, true},
        {"bytes", {unten("ziel/b"), "1\r\n", {}, 0, 0}, true},
        {"empty bytes", {unten("ziel/c"), {}, {}, 0, 0}, true},
        {"source changed since it was read", {unten("ziel/d"), {}, quelle, inhalt.size(), pruefsumme(inhalt) + 1}, false},
        {"source of another size", {unten("ziel/e"), {}, quelle, inhalt.size() - 1, pruefsumme(inhalt.chopped(1))}, false},
        {"source missing", {unten("ziel/f"), {}, unten("fehlt"), 3, 0}, false},
        {"target a folder", {unten("ziel/Ordner"), {}, quelle, inhalt.size(), pruefsumme(inhalt)}, false},
        {"into a folder leading out", {unten("hinaus/g"), {}, quelle, inhalt.size(), pruefsumme(inhalt)}, false},
        {"bytes into a folder leading out", {unten("hinaus/h"), "1\r\n", {}, 0, 0}, false},
        {"into a folder leading inside", {unten("drinnen/i"), {}, quelle, inhalt.size(), pruefsumme(inhalt)}, true},
    };
    std::vector<NeueDatei> dateien;
    for (const Fall& f : faelle) dateien.push_back(f.datei);
    // All cases go through one call, so the good entry after several failing ones shows that a
    // failure does not stop the rest.
    const std::vector<bool> ok = neueDateienAnlegen(dateien);
    for (std::size_t i = 0; i < std::size(faelle); ++i) EXPECT_EQ(ok[i], faelle[i].ok) << faelle[i].name;
    EXPECT_EQ(lesen(unten("ziel/a")), inhalt);
    EXPECT_EQ(lesen(unten("ziel/b")), "1\r\n");
    EXPECT_EQ(lesen(unten("ziel/c")), "");
    EXPECT_EQ(lesen(unten("ziel/i")), inhalt);
    // A refused target must leave nothing behind outside, not even an empty file.
    EXPECT_TRUE(QDir(draussen).isEmpty());
    QByteArray gelesen;
    EXPECT_TRUE(dateiMitSumme(unten("ziel/a"), inhalt.size(), pruefsumme(inhalt), gelesen));
    EXPECT_EQ(gelesen, inhalt);
    EXPECT_FALSE(dateiMitSumme(unten("ziel/a"), inhalt.size(), pruefsumme(inhalt) ^ 1, gelesen));
}

// The checksum tells apart contents that differ in one byte, its place or the length.
TEST(Pruefsumme, TellsApartWhatDiffers) {
    const QByteArray a = QByteArray("abcdefghij").repeated(7);
    QByteArray b = a;
    b[33] = 'X';
    // The extra zero byte would not change a plain sum, so the length has to count.
    const QByteArray c = a + '\0';
    QByteArray vertauscht = a;
    // Swapping two bytes keeps their sum, so the checksum must depend on position.
    std::swap(vertauscht[0], vertauscht[9]);
    for (const QByteArray& x : {b, c, vertauscht, a.chopped(1), QByteArray()}) EXPECT_NE(pruefsumme(a), pruefsumme(x));
    EXPECT_EQ(pruefsumme(a), pruefsumme(QByteArray(a)));
}

}  // namespace
}  // namespace pwk
