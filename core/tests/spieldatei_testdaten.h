// Recorded league games for tests: the game list of a league and game files written in
// the match recorder's layout.
#pragma once

#include "core/dateien/record.h"
#include "core/spiel/spieldatei.h"
#include "core/tests/liga_testdaten.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace pwk::test {

// An event of the kind with its first three texts, as the game file reader returns it.
inline Spielereignis ereignisMitTexten(const QString& art, const QString& t1, const QString& t2 = {},
                                       const QString& t3 = {}) {
    Spielereignis e = Spielereignis::neu(art);
    e.angabe[0] = t1;
    e.angabe[1] = t2;
    e.angabe[2] = t3;
    return e;
}

// An event: kind, minute and its five texts; the points are 0.
struct TestEreignis {
    QString art;
    int minute = 1;
    QStringList texte;  // up to five; the rest as a new event holds them
};

inline TestEreignis tor(const QString& schuetze, int minute = 10, const QString& abschluss = "[keine Angabe]",
                        const QString& vorlage = "[keine Angabe]", const QString& entfernung = "[keine Angabe]") {
    return {QStringLiteral("Tor"), minute, {schuetze, abschluss, QStringLiteral("[Spielername]"), vorlage, entfernung}};
}
inline TestEreignis gegentor(int minute = 10, const QString& abschluss = "[keine Angabe]",
                             const QString& vorlage = "[keine Angabe]", const QString& entfernung = "[keine Angabe]") {
    return {QStringLiteral("Gegentor"), minute, {QStringLiteral("[Spielername]"), abschluss, QStringLiteral("[Spielername]"), vorlage, entfernung}};
}
inline TestEreignis wechsel(const QString& raus, const QString& rein, int minute = 60) {
    return {QStringLiteral("Auswechslungen"), minute, {raus, rein, QStringLiteral("[keine Angabe]")}};
}

// \liga\spiele\SP106_<key>: the events, the line-up (filled up with "[Spielername]"), the
// tactic and the opponent.
inline void spieldateiSchreiben(const QString& schluessel, const std::vector<TestEreignis>& ereignisse,
                                const QStringList& aufstellung = {}, const QString& gegner = QString()) {
    RecordWriter w;
    w.number(static_cast<double>(ereignisse.size()));
    for (const TestEreignis& e : ereignisse) {
        w.line({Item::text(e.art), Item::number(e.minute)});
        static const QStringList kNeu = {QStringLiteral("[Spielername]"), QStringLiteral("[keine Angabe]"),
                                         QStringLiteral("[Spielername]"), QStringLiteral("[keine Angabe]"),
                                         QStringLiteral("[keine Angabe]")};
        std::vector<Item> t;
        for (int k = 0; k < 5; ++k) t.push_back(Item::text(k < e.texte.size() ? e.texte[k] : kNeu[k]));
        w.line(t);
        w.line({Item::number(0), Item::number(0)});
        w.line({Item::number(0), Item::number(0), Item::number(0), Item::number(0), Item::number(0), Item::number(0),
                Item::number(0), Item::number(0)});
    }
    for (int k = 0; k < 11; ++k) w.text(k < aufstellung.size() ? aufstellung[k] : QStringLiteral("[Spielername]"));
    w.text(QStringLiteral("4-4-2"));
    w.text(gegner);
    schreiben(QStringLiteral("\\liga\\spiele\\SP106_") + schluessel, w);
}

// \liga\spiele\allespiele_<liga>: the count, then the keys.
inline void spiellisteSchreiben(const QString& liga, const QStringList& schluessel) {
    schreiben(QStringLiteral("\\liga\\spiele\\allespiele_") + liga, namensliste(schluessel));
}

}  // namespace pwk::test
