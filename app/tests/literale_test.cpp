// Every literal with letters beyond ASCII is read as UTF-8, because the sources are UTF-8:
// a Latin-1 reading turns "Torschütze" into "TorschÃ¼tze", which then never equals what a
// box shows. The scan walks the whole source tree (program, tools, tests) and finds
//  - QLatin1String, QLatin1StringView, QLatin1Char, fromLatin1 or _L1 applied to a literal
//    holding a byte above 127, and
//  - fromLatin1 or QLatin1String applied to a name (a variable, an array element or a
//    member of a table row) whose table of literals in the same file holds such a byte.
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

// Source read byte for byte as one char per byte, so a byte above 127 stays visible.
QString bytes_als_zeichen(const QByteArray& b) { return QString::fromLatin1(b); }

bool hat_hohes_byte(const QString& s) {
    for (const QChar c : s)
        if (c.unicode() > 127) return true;
    return false;
}

// The narrow literals of a piece of source that are not already read as UTF-8
// (u"", u8"", QStringLiteral, fromUtf8) and hold a byte above 127.
bool enthaelt_latin1_literal(const QString& stueck) {
    static const QRegularExpression literal(QStringLiteral(R"re((u8|u|U|L)?"((?:[^"\\\n]|\\.)*)")re"));
    for (auto it = literal.globalMatch(stueck); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (!m.captured(1).isEmpty()) continue;
        const QString davor = stueck.left(m.capturedStart()).trimmed();
        if (davor.endsWith(u"QStringLiteral(") || davor.endsWith(u"fromUtf8(")) continue;
        if (hat_hohes_byte(m.captured(2))) return true;
    }
    return false;
}

// The findings of one file, each "line: call".
QStringList funde_in(const QString& quelle) {
    QStringList funde;
    const auto zeile = [&](qsizetype pos) { return quelle.left(pos).count(u'\n') + 1; };
    static const QRegularExpression direkt(QStringLiteral(
        R"re(((?:QLatin1String(?:View)?|QLatin1Char|fromLatin1)\s*\(\s*"(?:[^"\\\n]|\\.)*")|("(?:[^"\\\n]|\\.)*"_L1))re"));
    for (auto it = direkt.globalMatch(quelle); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (hat_hohes_byte(m.captured(0))) funde << QStringLiteral("%1: %2").arg(zeile(m.capturedStart())).arg(m.captured(0));
    }
    static const QRegularExpression ueberName(QStringLiteral(
        R"re((?:fromLatin1|QLatin1String(?:View)?)\s*\(\s*((?:[A-Za-z_]\w*(?:\[[^\]]*\])?(?:\.|->))*)([A-Za-z_]\w*)\s*(?:\[[^\]]*\])?\s*\))re"));
    for (auto it = ueberName.globalMatch(quelle); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString name = m.captured(2);
        bool gefunden = false;
        if (m.captured(1).isEmpty()) {
            // The name's own initializer: "name[] = {...};", "name = ...;" or "name : {...}".
            const QRegularExpression anfang(QStringLiteral(R"re(\b%1\s*(?:\[[^\]]*\]\s*)*(=|:|\{)\s*)re").arg(name));
            for (auto d = anfang.globalMatch(quelle); d.hasNext() && !gefunden;) {
                const QRegularExpressionMatch a = d.next();
                const QString rest = quelle.mid(a.capturedEnd());
                qsizetype ende;
                if (a.captured(1) == u"=") {
                    ende = rest.indexOf(u';');
                } else {
                    if (a.captured(1) == u":" && !rest.startsWith(u'{')) continue;
                    ende = rest.indexOf(u'}');
                }
                gefunden = enthaelt_latin1_literal(rest.left(ende));
            }
        } else if (quelle.contains(QRegularExpression(QStringLiteral(R"re(const\s+char\s*\*\s*(const\s+)?%1\b)re").arg(name)))) {
            // A member of a table row: any row of the file's tables.
            static const QRegularExpression reihe(QStringLiteral(R"re(\{[^{}]*\})re"));
            for (auto r = reihe.globalMatch(quelle); r.hasNext() && !gefunden;)
                gefunden = enthaelt_latin1_literal(r.next().captured(0));
        }
        if (gefunden) funde << QStringLiteral("%1: %2").arg(zeile(m.capturedStart())).arg(m.captured(0));
    }
    return funde;
}

TEST(Literale, NichtsWirdAlsLatin1Gelesen) {
    const QString wurzel = QStringLiteral(PWK_QUELLORDNER);
    QStringList funde;
    int dateien = 0;
    QDirIterator it(wurzel, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString p = it.next();
        const QString relativ = p.mid(wurzel.size() + 1);
        if (relativ.startsWith(u"build") || relativ.startsWith(u".")) continue;
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << p.toStdString();
        ++dateien;
        for (const QString& fund : funde_in(bytes_als_zeichen(f.readAll()))) funde << relativ + u':' + fund;
    }
    ASSERT_GT(dateien, 100);
    EXPECT_TRUE(funde.isEmpty()) << funde.join(u'\n').toStdString();
}

// The scan finds the forms that stood in the program, and leaves the sound forms alone.
TEST(Literale, ScanTrifftDieAltenFormen) {
    const auto utf8 = [](const char* s) { return bytes_als_zeichen(QByteArray(s)); };
    const char* alt[] = {
        "if (wahl == QLatin1String(\"Torsch\xc3\xbctze\")) i = 0;",
        "for (const char* t : {\"Auswahl \xc3\x9c" "bungen \", \"Statistiken\"}) {\n  r->addTab(QString::fromLatin1(t));\n}",
        "const char* marken[] = {\"Int.\", \"Spa\xc3\x9f\"};\nx = QString::fromLatin1(marken[i]);",
        "struct Fall { const char* text; int n; };\nconst Fall f[] = {{\"M\xc3\xbcller\", 1}};\ny = QString::fromLatin1(f[0].text);",
        "z = u\"a\" + \"Stra\xc3\x9f" "e\"_L1;",
    };
    for (const char* q : alt) EXPECT_FALSE(funde_in(utf8(q)).isEmpty()) << q;
    const char* gut[] = {
        "if (wahl == u\"Torsch\xc3\xbctze\") i = 0;",
        "for (const char* t : {\"Auswahl \xc3\x9c" "bungen \"}) r->addTab(QString::fromUtf8(t));",
        "const char* marken[] = {\"Int.\", \"Umf.\"};\nx = QString::fromLatin1(marken[i]);",
        "x = QLatin1String(\"plain\") + QStringLiteral(\"Spa\xc3\x9f\");",
        "const QString s = QString::fromLatin1(rohdaten);",
    };
    for (const char* q : gut) EXPECT_TRUE(funde_in(utf8(q)).isEmpty()) << q;
}

}  // namespace
