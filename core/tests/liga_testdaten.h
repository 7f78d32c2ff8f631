// Small leagues written in the real file layouts, for the tests and benchmarks of the
// league table: the league file \liga\<liga> and its match-day files.
#pragma once

#include "core/date.h"
#include "core/paths.h"
#include "core/record.h"
#include "core/spieltag_wort.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <map>
#include <vector>

namespace pwk::test {

// A fixture: home, away and the goals as the results entry stores them (texts); an empty
// goal text is a goal not entered.
struct Begegnung {
    QString heim;
    QString gast;
    QString toreHeim;
    QString toreGast;
};

// The folders the table needs, as the first start creates them.
inline void ligaOrdnerAnlegen() {
    QDir().mkpath(QStringLiteral("Liga/Spieltage"));
    QDir().mkpath(QStringLiteral("Liga/Tendenz"));
    QDir().mkpath(QStringLiteral("temp"));
}

// The league file: name, season, team count (digits as text, as the wizard writes it),
// then the names.
inline void ligadateiSchreiben(const QString& liga, const QStringList& teams, const QString& saison = "2024/2025") {
    RecordWriter w;
    w.line({Item::text(liga), Item::text(saison), Item::text(QString::number(teams.size()))});
    for (const QString& t : teams) w.text(t);
    writeRecords(pfad(QStringLiteral("\\liga\\") + liga), w);
}

// The date of match day d: one week after the other from the first Saturday in August.
inline Date spieltagDatum(int tag) { return Date::fromYmd(2024, 8, 3).addDays(7 * (tag - 1)); }

// One match-day file: the fixtures given, the rest of the ten rows without teams or goals.
inline void spieltagSchreiben(const QString& liga, int tag, const std::vector<Begegnung>& spiele,
                              Date datum = Date()) {
    if (datum == Date()) datum = spieltagDatum(tag);
    auto tor = [](const QString& t) { return t.isEmpty() ? Item() : Item::text(t); };
    RecordWriter w;
    for (std::size_t r = 0; r < 10; ++r) {
        if (r < spiele.size()) {
            const Begegnung& b = spiele[r];
            w.line({Item::date(datum), Item::text(b.heim), Item::text(b.gast), tor(b.toreHeim), tor(b.toreGast)});
        } else {
            w.line({Item::date(datum), Item::text(QString()), Item::text(QString()), Item(), Item()});
        }
    }
    writeRecords(pfad(QStringLiteral("\\liga\\Spieltage\\Spieltag") + spieltag_wort(tag) + liga), w);
}

// A whole league: the league file and match days 1 to tage, each with the fixtures the
// map gives for it (none for the others).
inline void ligaSchreiben(const QString& liga, const QStringList& teams, int tage,
                          const std::map<int, std::vector<Begegnung>>& spiele = {}) {
    ligadateiSchreiben(liga, teams);
    for (int d = 1; d <= tage; ++d) {
        const auto it = spiele.find(d);
        spieltagSchreiben(liga, d, it == spiele.end() ? std::vector<Begegnung>{} : it->second);
    }
}

// A complete season of n teams ("Team 01" ...) by the circle method, every fixture played
// with a result that depends on the pairing; tage = 2 (n - 1) match days.
inline QStringList vollstaendigeSaisonSchreiben(const QString& liga, int n) {
    QStringList teams;
    for (int k = 1; k <= n; ++k) teams.append(QStringLiteral("Team %1").arg(k, 2, 10, QLatin1Char('0')));
    const int runden = n - 1;
    std::map<int, std::vector<Begegnung>> spiele;
    for (int r = 0; r < runden; ++r) {
        for (int k = 0; k < n / 2; ++k) {
            const int a = k == 0 ? 0 : (r + k) % runden + 1;
            const int b = (r + runden - k) % runden + 1;
            const QString ta = QString::number((a * 7 + b * 3 + r) % 5);
            const QString tb = QString::number((a * 2 + b * 5 + r) % 4);
            spiele[r + 1].push_back({teams[a], teams[b], ta, tb});
            spiele[r + 1 + runden].push_back({teams[b], teams[a], tb, ta});
        }
    }
    ligaSchreiben(liga, teams, 2 * runden, spiele);
    return teams;
}

// The bytes of a file below the working folder, or "<fehlt>".
inline QByteArray dateiBytes(const QString& literal) {
    QFile f(pfad(literal));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<fehlt>");
}

inline QByteArray formdateiBytes(const QString& team) { return dateiBytes(QStringLiteral("\\liga\\tendenz\\") + team); }

// The bytes a form file holds with these codes.
inline QByteArray formBytes(const std::vector<int>& codes) {
    QByteArray b = QByteArray::number(static_cast<int>(codes.size())) + "\r\n";
    for (int c : codes) b += QByteArray::number(c) + "\r\n";
    return b;
}

}  // namespace pwk::test
