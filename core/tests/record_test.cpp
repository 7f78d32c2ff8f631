#include "core/dateien/einmal.h"
#include "core/dateien/record.h"
#include "core/dateien/record_cache.h"

#include "core/tests/testhilfe.h"

#include <QFile>
#include <functional>
#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>

namespace pwk {

namespace {

using test::ArbeitsordnerTest;

Item T(const char* s) { return Item::text(QString::fromUtf8(s)); }
Item N(double v) { return Item::number(v); }
Item D(int y, int m, int d, int seconds = -1) { return Item::date(DateTime{Date::fromYmd(y, m, d), seconds}); }
const Item E;

std::vector<Item> alleLesen(const QByteArray& bytes) {
    RecordReader r(bytes, QStringLiteral("test"));
    std::vector<Item> items;
    while (!r.atEnd()) items.push_back(r.next());
    return items;
}

TEST(RecordWriter, WritesEachKindInItsForm) {
    RecordWriter w;
    w.line({T("Müller"), N(1), N(0.01), N(-2.5), D(2024, 3, 5), E});
    w.line({T("1"), D(2024, 3, 5, 14 * 3600 + 30 * 60 + 5)});
    w.line({E});
    w.line({});
    w.line({E, E});
    w.line({T(""), N(2), N(1e-5), N(123456789012)});
    w.text("mit \"Zitat\"");
    w.text(QStringLiteral("mit") + QChar(u'\0') + QStringLiteral("Null"));
    EXPECT_EQ(w.bytes(), QByteArray("\"Müller\",1,0.01,-2.5,#2024-03-05#,\r\n"
                                    "\"1\",#2024-03-05 14:30:05#\r\n"
                                    "\r\n"
                                    "\r\n"
                                    ",\r\n"
                                    "\"\",2,1E-05,123456789012\r\n"
                                    "\"mit 'Zitat'\"\r\n"
                                    "\"mitNull\"\r\n"));
}

TEST(RecordReader, ReadsBackExactlyWhatWasWritten) {
    const std::vector<std::vector<Item>> zeilen = {
        {T("1"), N(1), E, T("")},
        {E},
        {N(0.1), N(-0.45), N(1.0 / 3.0), N(1e20), N(-7)},
        {D(1899, 12, 30), D(2024, 2, 29, 0), D(2024, 2, 29, 86399)},
        {T("zwei\r\nZeilen, mit Komma"), E, E},
        {T("  Blanks bleiben  "), T("#2024-01-01#")},
    };
    RecordWriter w;
    std::vector<Item> erwartet;
    for (const auto& z : zeilen) {
        w.line(z);
        erwartet.insert(erwartet.end(), z.begin(), z.end());
    }
    const std::vector<Item> gelesen = alleLesen(w.bytes());
    EXPECT_EQ(gelesen, erwartet);

    // Written back, the same bytes.
    RecordWriter zurueck;
    std::size_t i = 0;
    for (const auto& z : zeilen) {
        zurueck.line(std::vector<Item>(gelesen.begin() + static_cast<long>(i), gelesen.begin() + static_cast<long>(i + z.size())));
        i += z.size();
    }
    EXPECT_EQ(zurueck.bytes(), w.bytes());
}

// A byte-order mark belongs to the text it stands in; only the file's own, at its very
// start, is skipped.
TEST(RecordReader, ByteOrderMarkOnlySkippedAtTheStartOfTheFile) {
    const QString bom = QStringLiteral("\uFEFF");
    RecordWriter w;
    w.text(bom + "abc").line({T("x"), Item::text(bom)}).text("a" + bom);
    EXPECT_EQ(alleLesen(w.bytes()), (std::vector<Item>{Item::text(bom + "abc"), T("x"), Item::text(bom),
                                                       Item::text("a" + bom)}));
    EXPECT_EQ(alleLesen("\xEF\xBB\xBF\"\xEF\xBB\xBF" "abc\",1\r\n"), (std::vector<Item>{Item::text(bom + "abc"), N(1)}));
    EXPECT_EQ(decodeFileText("\xEF\xBB\xBF\xEF\xBB\xBF" "abc"), bom + "abc");
}

// The test that decides between UTF-8 and Windows-1252: strict as Qt's, also for the
// non-ASCII bytes that follow long ASCII runs.
TEST(RecordReader, Utf8TestIstStreng) {
    const QByteArray lang(40, 'a');
    const struct {
        QByteArray bytes;
        bool utf8;
    } faelle[] = {
        {"", true},           {"Grün", true},           {"\xEF\xBF\xBE", true},      {"\xF4\x8F\xBF\xBF", true},
        {"\xED\xA0\x80", false}, {"\xC0\x80", false},      {"\xE0\x80\x80", false}, {"\xF4\x90\x80\x80", false},
        {"\xC3", false},       {lang + "\xC3\xBC" + lang, true}, {lang + "\xFC" + lang, false},
        {lang + "\xC3", false},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(istUtf8(f.bytes), f.utf8) << f.bytes.toHex().toStdString();
        EXPECT_EQ(istUtf8(f.bytes), QByteArrayView(f.bytes).isValidUtf8()) << f.bytes.toHex().toStdString();
    }
    // Every form at every place around the blocks of 32 bytes the test looks at at once.
    const QByteArray formen[] = {"\xC3\xBC", "\xC3", "\xC3\x41", "\xC3\xC3\xBC", "\xC1\xBF", "\xE2\x82\xAC",
                                 "\xE2\x82", "\xF0\x9F\x98\x80", "\xFC", "\xBC", "\xC3\xBC\xC3\xBC", "\xC2\x80\xDF\xBF",
                                 "\xBC\xC3", "\xC3\xBC\xBC", "\xE2\x82\xAC\xC3\xBC", "\xC3\xBC\xE2\x82\xAC"};
    for (const QByteArray& form : formen) {
        for (int vorher = 0; vorher <= 70; ++vorher) {
            for (int nachher : {0, 1, 15, 16, 17, 31, 32, 33}) {
                const QByteArray b = QByteArray(vorher, 'a') + form + QByteArray(nachher, 'b');
                EXPECT_EQ(istUtf8(b), QByteArrayView(b).isValidUtf8()) << b.toHex().toStdString();
            }
        }
    }
    // Random mixtures of ASCII, two-, three- and four-byte forms and stray bytes.
    const QByteArray teile[] = {"a", "bc", "\xC3\xBC", "\xC3\x9F", "\xE2\x82\xAC", "\xF0\x9F\x98\x80", "\xC3", "\xBC", "\xFF", "\xED\xA0\x80"};
    std::uint32_t zufall = 12345;
    for (int runde = 0; runde < 20000; ++runde) {
        QByteArray b;
        const int stuecke = static_cast<int>((zufall = zufall * 1103515245u + 12345u) >> 16) % 60;
        for (int k = 0; k < stuecke; ++k) {
            zufall = zufall * 1103515245u + 12345u;
            const std::uint32_t w = (zufall >> 16) % 1000;
            // Mostly ASCII and umlauts, as in the data files; now and then something else.
            b += w < 600 ? teile[0] : w < 700 ? teile[1] : w < 850 ? teile[2] : w < 950 ? teile[3] : teile[4 + w % 6];
        }
        ASSERT_EQ(istUtf8(b), QByteArrayView(b).isValidUtf8()) << b.toHex().toStdString();
    }
}

// Short texts are shared between readers and kept for the whole run: a caller that changes
// its copy changes nothing another caller holds or reads later.
TEST(RecordReader, SharedShortTextsStayUnchanged) {
    const QByteArray datei = "\"Anna\",\"J\xC3\xBCrgen\",\"Anna\",\"ein l\xC3\xA4ngerer Text als sechzehn\"\r\n";
    const std::vector<Item> erwartet = {T("Anna"), T("Jürgen"), T("Anna"), T("ein längerer Text als sechzehn")};
    std::vector<Item> erste = alleLesen(datei);
    ASSERT_EQ(erste, erwartet);
    QString anna = erste[0].toText();
    anna[0] = u'X';
    anna += u'!';
    QString juergen = erste[1].toText();
    juergen.replace(u'J', u'G');
    juergen.squeeze();
    EXPECT_EQ(anna, "Xnna!");
    EXPECT_EQ(juergen, QString::fromUtf8("Gürgen"));
    EXPECT_EQ(erste, erwartet);
    EXPECT_EQ(alleLesen(datei), erwartet);
    // Content read as Windows-1252 gives the same texts.
    EXPECT_EQ(alleLesen("\"Anna\",\"J\xFCrgen\""), (std::vector<Item>{T("Anna"), T("Jürgen")}));
}

// More different short texts than the readers keep: all still read back exactly.
TEST(RecordReader, ManyDifferentShortTexts) {
    RecordWriter w;
    constexpr int kAnzahl = 200000;  // 15 characters each: more than the shared store takes
    const auto name = [](int i) { return QStringLiteral("Spieler%1").arg(i, 8, 10, QLatin1Char('0')); };
    for (int i = 0; i < kAnzahl; ++i) w.line({Item::text(name(i)), Item::text(name(i % 97))});
    RecordReader r(w.bytes(), QStringLiteral("viele"));
    for (int i = 0; i < kAnzahl; ++i) {
        ASSERT_EQ(r.nextText(), name(i));
        ASSERT_EQ(r.next(), Item::text(name(i % 97)));
    }
    EXPECT_TRUE(r.atEnd());
}

// Texts are read on a short path when they are remembered from a moment ago and stand
// with their separator right after the closing quote. Every length around the eight and
// sixteen bytes that path looks at, every separator, and every distance to the end of the
// content reads as the general path reads: each text three times (the later ones
// remembered), then a number whose length moves the end.
TEST(RecordReader, RememberedTextsAtEveryLengthSeparatorAndEnd) {
    const QByteArray zeichen = "Abc, D\xC3\xBC\xC3\x9F#-1.5 xyz0123456789";  // a comma and umlauts inside
    for (int laenge = 0; laenge <= 20; ++laenge) {
        const QByteArray text = zeichen.left(laenge);
        const Item t = Item::text(QString::fromUtf8(text));  // a cut umlaut makes it Windows-1252 below
        for (const QByteArray& trenner : {QByteArray(","), QByteArray("\r\n"), QByteArray("\n"), QByteArray("\r"),
                                         QByteArray(" ,"), QByteArray(" \r\n")}) {
            for (int rest = 0; rest <= 20; ++rest) {
                QByteArray inhalt;
                std::vector<Item> erwartet;
                for (int k = 0; k < 3; ++k) {
                    if (k > 0) inhalt += trenner;
                    inhalt += '"' + text + '"';
                }
                if (rest > 0) inhalt += trenner + QByteArray(rest, '7');
                const std::vector<Item> gelesen = alleLesen(inhalt);
                const bool utf8 = QByteArrayView(text).isValidUtf8();
                const Item tt = utf8 ? t : Item::text(QString::fromLatin1(text));
                erwartet = {tt, tt, tt};
                if (rest > 0) erwartet.push_back(N(QByteArray(rest, '7').toDouble()));
                ASSERT_EQ(gelesen, erwartet) << inhalt.toStdString();
            }
        }
    }
}

// Something other than a separator after a closing quote makes the file damaged, on the
// short path as on the general one.
TEST(RecordReader, ZeichenNachDemSchlussAnfuehrungszeichen) {
    for (const QByteArray& inhalt : {QByteArray("\"ab\",\"ab\"x,1,2,3,4,5,6,7,8,9,10,11,12\r\n"),
                                    QByteArray("\"abcdefghij\",\"abcdefghij\"\"\r\n1,2,3,4,5,6,7,8,9\r\n"),
                                    QByteArray("\"\",\"\"7,1,2,3,4,5,6,7,8,9,10,11,12\r\n"), QByteArray("\"ab\",\"ab\"x")}) {
        RecordReader r(inhalt, QStringLiteral("test"));
        EXPECT_EQ(r.next(), Item::text(inhalt.mid(1, inhalt.indexOf('"', 1) - 1)));
        EXPECT_THROW(r.next(), FileError) << inhalt.toStdString();
    }
}

TEST(RecordReader, SplitsItemsAtCommasAndLineEnds) {
    struct Fall {
        const char* name;
        QByteArray bytes;
        std::vector<Item> items;
    };
    const Fall faelle[] = {
        {"CR LF", "1\r\n2\r\n", {N(1), N(2)}},
        {"LF", "1\n2\n", {N(1), N(2)}},
        {"CR", "1\r2\r", {N(1), N(2)}},
        {"no final line end", "1\r\n2", {N(1), N(2)}},
        {"nothing", "", {}},
        {"comma before line end", "1,\r\n", {N(1), E}},
        {"comma at the end", "1,", {N(1), E}},
        {"empty line", "\r\n", {E}},
        {"empty line between", "1\r\n\r\n2\r\n", {N(1), E, N(2)}},
        {"blank line", "   \r\n", {E}},
        {"only commas", ",,\n", {E, E, E}},
        {"blanks around items", "  7 , \"x y\" ,\t#2024-03-05# \r\n", {N(7), T("x y"), D(2024, 3, 5)}},
        {"text across lines", "\"a\r\nb\",3\r\n", {T("a\r\nb"), N(3)}},
        {"text with commas", "\"a,b\"\n", {T("a,b")}},
        {"empty text", "\"\"\r\n", {T("")}},
        {"UTF-8 BOM", "\xEF\xBB\xBF\"a\"\r\n", {T("a")}},
        {"unquoted text", "abc def,x1\r\n", {T("abc def"), T("x1")}},
        {"number forms", "-0.5,.5,1E-05,+3,2.\r\n", {N(-0.5), N(0.5), N(1e-5), N(3), N(2)}},
        {"date with time", "#2024-03-05 14:30:00#", {D(2024, 3, 5, 52200)}},
        {"time alone", "#08:15:00#", {Item::date(DateTime{Date(), 8 * 3600 + 15 * 60})}},
        {"long digit run", "12345678901234567890123\r\n", {N(12345678901234567890123.0)}},
        {"more digits than a double holds", "0.8300000000000001,-0.12345678901234567\r\n",
         {N(0.8300000000000001), N(-0.12345678901234567)}},
        {"too large for a number", "1" + QByteArray(400, '0') + "\r\n", {T(("1" + std::string(400, '0')).c_str())}},
        {"number then text", "12ab,1.5.2\r\n", {T("12ab"), T("1.5.2")}},
    };
    for (const Fall& f : faelle) EXPECT_EQ(alleLesen(f.bytes), f.items) << f.name;
}

// Content that does not own its bytes ends without a '\0'; the digits and blanks after the
// last item must not be read past its end.
TEST(RecordReader, ContentWithoutClosingZeroEndsAtItsSize) {
    static const char puffer[] = "12,  34 56";
    RecordReader r(QByteArray::fromRawData(puffer, 6), QStringLiteral("roh"));
    EXPECT_EQ(r.next(), N(12));
    EXPECT_EQ(r.next(), N(3));
    EXPECT_TRUE(r.atEnd());
}

TEST(RecordReader, FallsBackToWindows1252) {
    EXPECT_EQ(alleLesen("\"B\xE4r \x80 \x84Zitat\x93\",\"\xDF\"\r\n"),
              (std::vector<Item>{T("Bär € „Zitat“"), T("ß")}));
    // Valid UTF-8 stays UTF-8, also with a BOM.
    EXPECT_EQ(alleLesen("\"B\xC3\xA4r\""), (std::vector<Item>{T("Bär")}));
    EXPECT_EQ(decodeFileText("\xEF\xBB\xBF\xE2\x82\xAC"), QString::fromUtf8("€"));
    // One byte that is no UTF-8 makes the whole file Windows-1252.
    EXPECT_EQ(decodeFileText("\xC3\xA4 \xE4"), QString::fromUtf8("Ã¤ ä"));
}

TEST_F(ArbeitsordnerTest, DamagedFileReportsFileAndPosition) {
    struct Fall {
        const char* name;
        QByteArray bytes;
        int gut;  // items read without fault before the faulty read
        qint64 position;
    };
    const Fall faelle[] = {
        {"missing closing quote", "1,\"abc\r\n", 1, 2},
        {"reading past the end", "1\r\n", 1, 3},
        {"reading past the end of an empty file", "", 0, 0},
        {"characters after a text", "\"a\" x\r\n", 0, 4},
        {"date not closed", "1, #2024-03-05\r\n", 1, 3},
        {"invalid date", "#2024-02-30#", 0, 0},
    };
    const QString datei = unten("liga/ligen");
    for (const Fall& f : faelle) {
        RecordReader r(f.bytes, datei);
        for (int i = 0; i < f.gut; ++i) r.next();
        try {
            r.next();
            ADD_FAILURE() << f.name << ": no error";
        } catch (const FileError& e) {
            EXPECT_EQ(e.file(), datei) << f.name;
            EXPECT_EQ(e.position(), f.position) << f.name;
            EXPECT_TRUE(e.meldung().startsWith(
                QStringLiteral("Die Datei liga/ligen ist beschädigt (Position %1).").arg(f.position)))
                << f.name << ": " << e.meldung().toStdString();
        }
    }
}

TEST(RecordReader, TypedReadOfTheWrongKindFails) {
    RecordReader r("3,\"drei\",\"17.3.2024\",x,#2024-03-17#\r\n", QStringLiteral("datei"));
    EXPECT_EQ(r.nextInt(), 3);
    EXPECT_THROW(r.nextNumber(), FileError);
    EXPECT_EQ(r.nextDate(), Date::fromYmd(2024, 3, 17));
    try {
        r.nextDate();
        ADD_FAILURE() << "no error";
    } catch (const FileError& e) {
        EXPECT_EQ(e.position(), 21);
    }
    EXPECT_EQ(r.nextText(), QStringLiteral("17.03.2024"));
    EXPECT_TRUE(r.atEnd());
}

TEST(RecordReader, SkipAndPosition) {
    RecordReader r("\"a\",1\r\n\"b\"\r\n", QStringLiteral("datei"));
    r.skip(2);
    EXPECT_EQ(r.position(), 7);
    EXPECT_EQ(r.nextText(), QStringLiteral("b"));
    EXPECT_THROW(r.skip(), FileError);
}

TEST(Item, Conversions) {
    struct Fall {
        Item item;
        std::optional<QString> text;
        std::optional<double> zahl;
        std::optional<int> ganz;
        std::optional<DateTime> datum;
    };
    const auto dt = [](int y, int m, int d, int s = -1) { return DateTime{Date::fromYmd(y, m, d), s}; };
    const std::nullopt_t no = std::nullopt;
    const Fall faelle[] = {
        {E, QString(), 0, 0, DateTime{}},
        {T(""), QString(), 0, 0, DateTime{}},
        {T("2"), QStringLiteral("2"), 2, 2, no},
        {T(" 3.5 "), QStringLiteral(" 3.5 "), 3.5, 4, no},
        {T("2,5"), QStringLiteral("2,5"), 2.5, 2, no},
        {T("-1,5"), QStringLiteral("-1,5"), -1.5, -2, no},
        {T("abc"), QStringLiteral("abc"), no, no, no},
        {T(" \t "), QStringLiteral(" \t "), 0, 0, DateTime{}},
        {T("\u00A07\u00A0"), QStringLiteral("\u00A07\u00A0"), 7, 7, no},
        {T("3\u20AC"), QStringLiteral("3\u20AC"), no, no, no},
        {T("\u0663"), QStringLiteral("\u0663"), no, no, no},
        {T(" 00000000000000000000000000000000000000012,25 "), QStringLiteral(" 00000000000000000000000000000000000000012,25 "),
         12.25, 12, no},
        {T("1.000,5"), QStringLiteral("1.000,5"), no, no, no},
        {T("17.03.2024"), QStringLiteral("17.03.2024"), no, no, dt(2024, 3, 17)},
        {T("2024-03-17"), QStringLiteral("2024-03-17"), no, no, dt(2024, 3, 17)},
        {T("17.3.2024 18:30"), QStringLiteral("17.3.2024 18:30"), no, no, dt(2024, 3, 17, 66600)},
        {N(0.01), QStringLiteral("0.01"), 0.01, 0, no},
        {N(2.5), QStringLiteral("2.5"), 2.5, 2, dt(1900, 1, 1, 43200)},
        {N(-2.5), QStringLiteral("-2.5"), -2.5, -2, no},
        {N(0.5), QStringLiteral("0.5"), 0.5, 0, no},
        {N(1.5), QStringLiteral("1.5"), 1.5, 2, no},
        {N(45368), QStringLiteral("45368"), 45368, 45368, dt(2024, 3, 17)},
        {N(1e10), QStringLiteral("10000000000"), 1e10, no, no},
        {D(2024, 3, 17), QStringLiteral("17.03.2024"), 45368, 45368, dt(2024, 3, 17)},
        {D(2024, 3, 17, 43200), QStringLiteral("17.03.2024 12:00:00"), 45368.5, 45368, dt(2024, 3, 17, 43200)},
    };
    for (const Fall& f : faelle) {
        const std::string name = f.item.encoded().toStdString();
        if (f.text) {
            EXPECT_EQ(f.item.toText(), *f.text) << name;
        }
        if (f.zahl) {
            EXPECT_EQ(f.item.toNumber(), *f.zahl) << name;
        }
        if (f.ganz) {
            EXPECT_EQ(f.item.toInt(), *f.ganz) << name;
        }
        if (f.datum) {
            EXPECT_EQ(f.item.toDateTime(), *f.datum) << name;
        }
        if (f.item.isText() && !f.zahl) {
            EXPECT_THROW(f.item.toNumber(), std::invalid_argument) << name;
        }
        if (!f.ganz) {
            EXPECT_THROW(f.item.toInt(), std::invalid_argument) << name;
        }
        if (f.item.isText() && !f.datum) {
            EXPECT_THROW(f.item.toDateTime(), std::invalid_argument) << name;
        }
    }
}

TEST_F(ArbeitsordnerTest, WholeFilesAreWrittenAndRead) {
    const QString datei = unten("ligen");
    RecordWriter w;
    w.number(2).text("Kreisliga A").text("Bezirksliga");
    writeRecords(datei, w);
    RecordReader r = readRecords(datei);
    EXPECT_EQ(r.nextInt(), 2);
    EXPECT_EQ(r.nextText(), QStringLiteral("Kreisliga A"));
    EXPECT_EQ(r.nextText(), QStringLiteral("Bezirksliga"));
    EXPECT_TRUE(r.atEnd());

    // A rewrite replaces the whole content.
    writeRecords(datei, RecordWriter().number(0));
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("0\r\n"));
}

TEST_F(ArbeitsordnerTest, MissingFilesAndFoldersFail) {
    try {
        readRecords(unten("liga/fehlt"));
        ADD_FAILURE() << "no error";
    } catch (const FileError& e) {
        EXPECT_EQ(e.meldung(), QStringLiteral("Die Datei liga/fehlt konnte nicht gelesen werden."));
    }
    try {
        writeRecords(unten("fehlt/datei"), RecordWriter().number(1));
        ADD_FAILURE() << "no error";
    } catch (const FileError& e) {
        EXPECT_EQ(e.meldung(), QStringLiteral("Die Datei fehlt/datei konnte nicht gespeichert werden. Der Ordner „fehlt“ ist nicht vorhanden."));
    }
    EXPECT_TRUE(QDir::current().entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
}

// Only regular files are read, and links only inside the folder being read. Each read runs
// in a child with a deadline, so that a reader that blocks on a pipe fails instead of
// hanging the tests.
TEST_F(ArbeitsordnerTest, NurGewoehnlicheDateienWerdenGelesen) {
    const QString aussen = wurzel_.filePath(QStringLiteral("aussen"));
    ASSERT_TRUE(QDir().mkpath(aussen));
    writeRecords(aussen + QStringLiteral("/daten"), RecordWriter().text(QStringLiteral("fremd")));
    ASSERT_TRUE(QDir().mkpath(unten("liga")));
    writeRecords(unten("liga/ligen"), RecordWriter().text(QStringLiteral("eigen")));
    ASSERT_EQ(::mkfifo(QFile::encodeName(unten("liga/rohr")).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(unten("liga/ligen"), unten("liga/innen")));
    ASSERT_TRUE(QFile::link(QStringLiteral("liga/ligen"), unten("verweis_relativ")));
    ASSERT_TRUE(QFile::link(aussen + QStringLiteral("/daten"), unten("liga/hinaus")));
    ASSERT_TRUE(QFile::link(aussen, unten("ordner_hinaus")));
    ASSERT_TRUE(QFile::link(unten("liga/rohr"), unten("liga/zum_rohr")));
    ASSERT_TRUE(QFile::link(QStringLiteral("../../aussen/daten"), unten("liga/relativ_hinaus")));

    const auto lesen = [](const QString& datei, const QString& wurzel = {}) {
        return test::mitFrist(std::chrono::seconds(10), [&] {
            try {
                return "gelesen: " + readRecords(datei, wurzel).nextText().toStdString();
            } catch (const FileError& e) {
                return e.meldung().toStdString();
            }
        });
    };
    const struct {
        QString datei;
        QString wurzel;
        std::string erwartet;
    } faelle[] = {
        {unten("liga/ligen"), {}, "gelesen: eigen"},
        {unten("liga/innen"), {}, "gelesen: eigen"},
        {unten("verweis_relativ"), {}, "gelesen: eigen"},
        {unten("liga/rohr"), {}, "Die Datei liga/rohr ist beschädigt. Sie ist keine gewöhnliche Datei."},
        {unten("liga/zum_rohr"), {}, "Die Datei liga/zum_rohr ist beschädigt. Sie ist keine gewöhnliche Datei."},
        {unten("liga/hinaus"), {}, "Die Datei liga/hinaus ist beschädigt. Sie verweist aus ihrem Ordner hinaus."},
        {unten("liga/relativ_hinaus"), {},
         "Die Datei liga/relativ_hinaus ist beschädigt. Sie verweist aus ihrem Ordner hinaus."},
        // A folder on the way that leads out is named, as a write through it names it.
        {unten("ordner_hinaus/daten"), {},
         "Der Ordner „ordner_hinaus“ verweist aus dem Arbeitsordner hinaus; Pitchwerk liest und speichert darin nichts."},
        // Outside the working folder a file is read as it is; inside another root, only
        // below it.
        {aussen + QStringLiteral("/daten"), {}, "gelesen: fremd"},
        {unten("liga/hinaus"), unten("liga"),
         "Die Datei liga/hinaus ist beschädigt. Sie verweist aus ihrem Ordner hinaus."},
        {unten("liga/innen"), unten("liga"), "gelesen: eigen"},
        {unten("liga"), {}, "Die Datei liga ist beschädigt. Sie ist ein Ordner, keine Datei."},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.datei.toStdString());
        const std::optional<std::string> ergebnis = lesen(f.datei, f.wurzel);
        ASSERT_TRUE(ergebnis.has_value()) << "blockiert";
        EXPECT_EQ(*ergebnis, f.erwartet);
    }
    QByteArray inhalt;
    EXPECT_FALSE(dateiLesen(unten("liga/rohr"), inhalt));
}

// A write whose path passes through a folder that is a link leading out of the working
// folder writes nothing, by every way of writing, and is told by the same words as a read
// through it; a link that stays inside is followed. The message is told once.
TEST_F(ArbeitsordnerTest, SchreibenDurchVerweisHinausWirdVerweigert) {
    const QString aussen = wurzel_.filePath(QStringLiteral("aussen"));
    ASSERT_TRUE(QDir().mkpath(aussen + QStringLiteral("/tief")));
    writeBytes(aussen + QStringLiteral("/liste"), "1\r\n\"alt\"\r\n");
    ASSERT_TRUE(QDir().mkpath(unten("liga/echt")));
    ASSERT_TRUE(QFile::link(aussen, unten("liga/spiele")));
    ASSERT_TRUE(QFile::link(QStringLiteral("echt"), unten("liga/innen")));
    ASSERT_TRUE(QFile::link(QStringLiteral("../aussen"), unten("relativ")));
    const auto stand = [&] {
        QStringList s;
        for (const QFileInfo& i : QDir(aussen).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
            s << i.fileName() + u':' + QString::number(i.size());
        return s;
    };
    const QStringList vorher = stand();
    const QString meldung =
        QStringLiteral("Der Ordner „liga/spiele“ verweist aus dem Arbeitsordner hinaus; Pitchwerk liest und speichert darin nichts.");

    const struct {
        const char* wie;
        std::function<void()> schreiben;
        QString erwartet;
    } faelle[] = {
        {"writeBytes", [&] { writeBytes(unten("liga/spiele/liste"), "0\r\n"); }, meldung},
        {"writeBytes_neu", [&] { writeBytes(unten("liga/spiele/neu"), "0\r\n"); }, meldung},
        {"writeBytes_tief", [&] { writeBytes(unten("liga/spiele/tief/neu"), "0\r\n"); }, meldung},
        {"Sammelspeicherung",
         [&] {
             Sammelspeicherung s;
             s.hinzufuegen(unten("liga/echt/a"), QByteArray("1\r\n"));
             s.hinzufuegen(unten("liga/spiele/liste"), QByteArray("0\r\n"));
             s.speichern();
         },
         meldung},
        {"neueDateienSchreiben", [&] { neueDateienSchreiben({{unten("liga/spiele/neu"), QByteArray("0\r\n")}}); }, meldung},
        // A new folder below the link, and the link itself as the folder to make.
        {"ordner_anlegen_gemeldet", [&] { ordner_anlegen_gemeldet(unten("liga/spiele/neuer_ordner")); }, meldung},
        {"ordner_anlegen_gemeldet_verweis", [&] { ordner_anlegen_gemeldet(unten("liga/spiele")); }, meldung},
        {"relativ",
         [&] { writeBytes(unten("relativ/liste"), "0\r\n"); },
         QStringLiteral("Der Ordner „relativ“ verweist aus dem Arbeitsordner hinaus; Pitchwerk liest und speichert darin nichts.")},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.wie);
        try {
            f.schreiben();
            ADD_FAILURE() << "geschrieben";
        } catch (const FileError& e) {
            EXPECT_EQ(e.meldung(), f.erwartet);
        }
        EXPECT_EQ(stand(), vorher);
    }
    // The batch that held a refused file wrote none of its files.
    EXPECT_FALSE(QFileInfo::exists(unten("liga/echt/a")));
    EXPECT_EQ(frischeDateiAnlegen(QFile::encodeName(unten("liga/spiele/liste"))).fd, -1);
    EXPECT_FALSE(ordner_anlegen(unten("liga/spiele/neuer_ordner")));
    EXPECT_EQ(stand(), vorher);
    QFile aussenListe(aussen + QStringLiteral("/liste"));
    ASSERT_TRUE(aussenListe.open(QIODevice::ReadOnly));
    EXPECT_EQ(aussenListe.readAll(), QByteArray("1\r\n\"alt\"\r\n"));

    // Reading through it gives the same words.
    try {
        readRecords(unten("liga/spiele/liste"));
        ADD_FAILURE() << "gelesen";
    } catch (const FileError& e) {
        EXPECT_EQ(e.meldung(), meldung);
    }
    // A link that stays inside is followed, for writing and reading.
    writeBytes(unten("liga/innen/b"), "\"b\"\r\n");
    EXPECT_EQ(readRecords(unten("liga/echt/b")).nextText(), QStringLiteral("b"));
    EXPECT_TRUE(ordner_anlegen(unten("liga/innen/unter")));
    EXPECT_TRUE(QFileInfo(unten("liga/echt/unter")).isDir());
    EXPECT_TRUE(ordner_anlegen_gemeldet(unten("liga/innen/unter2")));
    EXPECT_TRUE(QFileInfo(unten("liga/echt/unter2")).isDir());

    // Told once: the first showing passes, every later one of the same folder is left out.
    EXPECT_FALSE(meldung_schon_gegeben(meldung));
    EXPECT_TRUE(meldung_schon_gegeben(meldung));
    EXPECT_FALSE(meldung_schon_gegeben(QStringLiteral("Daten wurden gespeichert.")));
    EXPECT_FALSE(meldung_schon_gegeben(QStringLiteral("Daten wurden gespeichert.")));
    // A message that ends in the sentence tells the same folder.
    EXPECT_TRUE(meldung_schon_gegeben(QStringLiteral("Der Ausdruck ist fehlgeschlagen. ") + meldung));
    EXPECT_FALSE(meldung_schon_gegeben(meldung + QStringLiteral(" Daten wurden gespeichert.")));
    verweismeldungen_vergessen();
    EXPECT_FALSE(meldung_schon_gegeben(meldung));
}

// The two scopes of messages told once: a refused folder's sentence until the state is reset,
// any other message while a stretch is open (and one a stretch began with counts as told).
TEST_F(ArbeitsordnerTest, MeldungenEinmalInZweiBereichen) {
    verweismeldungen_vergessen();
    const QString verweis = FileError::ordnerVerweistHinaus(unten("liga/spiele/a"), QStringLiteral("liga/spiele")).meldung();
    const QString andere = QStringLiteral("Daten wurden gespeichert.");
    EXPECT_FALSE(meldung_schon_gegeben(andere));
    EXPECT_FALSE(meldung_schon_gegeben(andere));

    ASSERT_TRUE(einmal_strecke_oeffnen({QStringLiteral("vorher")}));
    EXPECT_FALSE(einmal_strecke_oeffnen());  // one within it goes on with it
    EXPECT_TRUE(meldung_schon_gegeben(QStringLiteral("vorher")));
    EXPECT_FALSE(meldung_schon_gegeben(andere));
    EXPECT_TRUE(meldung_schon_gegeben(andere));
    EXPECT_FALSE(meldung_schon_gegeben(verweis));
    EXPECT_TRUE(meldung_schon_gegeben(verweis));
    einmal_strecke_schliessen();

    EXPECT_FALSE(meldung_schon_gegeben(andere));
    EXPECT_FALSE(meldung_schon_gegeben(andere));
    EXPECT_TRUE(meldung_schon_gegeben(verweis));  // beyond the stretch
    verweismeldungen_vergessen();
    EXPECT_FALSE(meldung_schon_gegeben(verweis));
}

// Text in an encoding the program never writes is damaged, as junk is, and named with its
// reason; the program's own encodings read as before.
TEST_F(ArbeitsordnerTest, FremdeKodierungIstBeschaedigt) {
    const QByteArray utf16le("\xFF\xFE\x31\x00\x0D\x00\x0A\x00", 8);
    const QByteArray utf16be("\xFE\xFF\x00\x31\x00\x0D\x00\x0A", 8);
    const QByteArray ohneKennung("\x31\x00\x0D\x00\x0A\x00", 6);
    const struct {
        const char* name;
        QByteArray inhalt;
        std::string erwartet;
    } faelle[] = {
        {"utf8", "\"Übung\"\r\n", "gelesen: Übung"},
        {"utf8_bom", "\xEF\xBB\xBF\"Übung\"\r\n", "gelesen: Übung"},
        {"cp1252", "\"\xDC\x62ung\"\r\n", "gelesen: Übung"},
        {"utf16le", utf16le,
         "Die Datei liga/utf16le ist beschädigt (Position 0). Sie ist in UTF-16 gespeichert; Pitchwerk liest nur "
         "UTF-8 und Windows-1252."},
        {"utf16be", utf16be,
         "Die Datei liga/utf16be ist beschädigt (Position 0). Sie ist in UTF-16 gespeichert; Pitchwerk liest nur "
         "UTF-8 und Windows-1252."},
        {"utf7", "+/v8-\"x\"\r\n",
         "Die Datei liga/utf7 ist beschädigt (Position 0). Sie ist in UTF-7 gespeichert; Pitchwerk liest nur "
         "UTF-8 und Windows-1252."},
        {"ohne_kennung", ohneKennung,
         "Die Datei liga/ohne_kennung ist beschädigt (Position 1). Sie enthält ein Nullbyte, wie es nur in UTF-16 "
         "oder in einer Binärdatei steht."},
        {"nul_spaeter", QByteArray("\"ab\"\r\n\"c\0d\"\r\n", 12),
         "Die Datei liga/nul_spaeter ist beschädigt (Position 8). Sie enthält ein Nullbyte, wie es nur in UTF-16 "
         "oder in einer Binärdatei steht."},
    };
    ASSERT_TRUE(QDir().mkpath(unten("liga")));
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const QString datei = unten(QStringLiteral("liga/") + QString::fromUtf8(f.name));
        QFile d(datei);
        ASSERT_TRUE(d.open(QIODevice::WriteOnly));
        d.write(f.inhalt);
        d.close();
        std::string ergebnis;
        try {
            ergebnis = "gelesen: " + readRecords(datei).nextText().toStdString();
        } catch (const FileError& e) {
            ergebnis = e.meldung().toStdString();
        }
        EXPECT_EQ(ergebnis, f.erwartet);
        // The kept content of the cache tells the same fault, with no items.
        const auto kept = dateiinhalt(datei);
        ASSERT_TRUE(kept);
        if (f.erwartet.starts_with("gelesen")) {
            EXPECT_FALSE(kept->lesefehler());
        } else {
            ASSERT_TRUE(kept->lesefehler());
            EXPECT_EQ(kept->lesefehler()->meldung().toStdString(), f.erwartet);
            EXPECT_TRUE(kept->items().empty());
        }
    }
}

// A file above the size limit is refused by its size, before it is read; one at the limit is
// read. The limit follows its setting.
TEST_F(ArbeitsordnerTest, ZuGrosseDateiWirdNichtGelesen) {
    struct Zurueck {
        ~Zurueck() { dateigroesse_grenze_setzen(0); }
    } zurueck;
    EXPECT_EQ(dateigroesse_grenze(), kDateigroesseStandardGrenze);
    dateigroesse_grenze_setzen(2048);
    const QString datei = unten("gross");
    writeBytes(datei, "\"" + QByteArray(2046, 'x') + '"');
    EXPECT_EQ(readRecords(datei).nextText().size(), 2046);
    writeBytes(datei, "\"" + QByteArray(2047, 'x') + '"');
    try {
        readRecords(datei);
        ADD_FAILURE() << "gelesen";
    } catch (const FileError& e) {
        EXPECT_EQ(e.meldung(), QStringLiteral("Die Datei gross ist größer als 2 KB und wurde nicht gelesen. So große "
                                              "Dateien schreibt Pitchwerk nicht."));
    }
    QByteArray inhalt;
    EXPECT_EQ(dateiEinlesen(datei, inhalt), Leseausgang::ZuGross);
    EXPECT_TRUE(inhalt.isEmpty());
    dateigroesse_grenze_setzen(0);
    EXPECT_EQ(dateiEinlesen(datei, inhalt), Leseausgang::Keiner);
}

TEST_F(ArbeitsordnerTest, FailedWriteKeepsTheOldFile) {
    const QString datei = unten("kader");
    writeBytes(datei, "\"alt\"\r\n");

    // Let the disk fill up after 4 KB.
    rlimit vorher{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &vorher), 0);
    const auto altesSignal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit klein = vorher;
    klein.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &klein), 0);
    EXPECT_THROW(writeBytes(datei, QByteArray(64 * 1024, 'x')), FileError);
    setrlimit(RLIMIT_FSIZE, &vorher);
    std::signal(SIGXFSZ, altesSignal);

    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("\"alt\"\r\n"));
    EXPECT_EQ(QDir::current().entryList(QDir::Files | QDir::Hidden), QStringList{"kader"});
}

TEST(FileError, MessageAlwaysNamesTheFile) {
    const QString datei = QStringLiteral("/daten/liga/ligen");
    EXPECT_EQ(FileError(datei, QStringLiteral("Eine Anzahl ist negativ."), 4).meldung(),
              QStringLiteral("Die Datei /daten/liga/ligen ist beschädigt (Position 4). Eine Anzahl ist negativ."));
    EXPECT_EQ(FileError(datei, QStringLiteral("Die Datei endet zu früh.")).meldung(),
              QStringLiteral("Fehler in der Datei /daten/liga/ligen: Die Datei endet zu früh."));
    EXPECT_EQ(FileError(datei, QString()).meldung(),
              QStringLiteral("Die Datei /daten/liga/ligen konnte nicht gelesen werden."));
    EXPECT_EQ(FileError::nichtLesbar(datei).meldung(),
              QStringLiteral("Die Datei /daten/liga/ligen konnte nicht gelesen werden."));
    EXPECT_STREQ(FileError::beschaedigt(datei, 7).what(),
                 "Die Datei /daten/liga/ligen ist beschädigt (Position 7).");
}

}  // namespace
}  // namespace pwk
