// Test data written in the real file layouts, for the tests and benchmarks: files by the
// program's paths, small leagues (the league file \liga\<liga> and its match-day files),
// list files and the data tree of a working folder with its selection and squad files.
#pragma once

#include "core/dateien/date.h"
#include "core/dateien/paths.h"
#include "core/dateien/record.h"
#include "core/dateien/spieltag_wort.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <map>
#include <vector>

namespace pwk::test {

inline Item T(const QString& s) { return Item::text(s); }
inline Item N(double v) { return Item::number(v); }

// A file by the program's path ("\liga\ligen"), written whole: records or raw bytes.
inline void schreiben(const QString& literal, const RecordWriter& w) { writeRecords(pfad(literal), w); }
inline void schreiben(const QString& literal, const QByteArray& bytes) { writeBytes(pfad(literal), bytes); }

// The bytes of a file by the program's path, or `wennFehlt` when it cannot be read.
inline QByteArray dateiBytes(const QString& literal, const QByteArray& wennFehlt = QByteArray("<fehlt>")) {
    QFile f(pfad(literal));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : wennFehlt;
}

// The same, empty for a file that cannot be read.
inline QByteArray lesen(const QString& literal) { return dateiBytes(literal, QByteArray()); }

// A list file: the count, then one name a line (\liga\ligen, \liga\Spielerkader_alle).
inline RecordWriter namensliste(const QStringList& namen) {
    RecordWriter w;
    w.number(namen.size());
    for (const QString& n : namen) w.text(n);
    return w;
}

inline QString spieltagDatei(const QString& liga, int tag) {
    return QStringLiteral("\\liga\\Spieltage\\Spieltag") + spieltag_wort(tag) + liga;
}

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
    schreiben(QStringLiteral("\\liga\\") + liga, w);
}

// The date of match day d: one week after the other from the first Saturday in August.
inline Date spieltagDatum(int tag) { return Date::fromYmd(2024, 8, 3).addDays(7 * (tag - 1)); }

// One match-day file: the fixtures given, the rest of the ten rows with the team name
// `frei` (empty, or the wizard's placeholder) and no goals.
inline void spieltagSchreiben(const QString& liga, int tag, const std::vector<Begegnung>& spiele,
                              Date datum = Date(), const QString& frei = QString()) {
    if (datum == Date()) datum = spieltagDatum(tag);
    auto tor = [](const QString& t) { return t.isEmpty() ? Item() : Item::text(t); };
    RecordWriter w;
    for (std::size_t r = 0; r < 10; ++r) {
        if (r < spiele.size()) {
            const Begegnung& b = spiele[r];
            w.line({Item::date(datum), Item::text(b.heim), Item::text(b.gast), tor(b.toreHeim), tor(b.toreGast)});
        } else {
            w.line({Item::date(datum), Item::text(frei), Item::text(frei), Item(), Item()});
        }
    }
    schreiben(spieltagDatei(liga, tag), w);
}

// A fixture row with its own date; goals as texts, empty for none.
struct DatierteBegegnung {
    Date datum;
    QString heim, gast, toreHeim, toreGast;
};
// One match-day file from the rows given, filled up to ten rows without teams.
inline void spieltagZeilenSchreiben(const QString& liga, int tag, std::vector<DatierteBegegnung> zeilen) {
    while (zeilen.size() < 10) zeilen.push_back({Date::fromYmd(2024, 8, 1), QString(), QString(), QString(), QString()});
    auto tor = [](const QString& t) { return t.isEmpty() ? Item() : Item::text(t); };
    RecordWriter w;
    for (const DatierteBegegnung& z : zeilen)
        w.line({Item::date(z.datum), Item::text(z.heim), Item::text(z.gast), tor(z.toreHeim), tor(z.toreGast)});
    schreiben(spieltagDatei(liga, tag), w);
}

// The opponent analysis' league of four teams A, B, C, D around `heute`: days 1 to 5 played
// weekly up to five weeks ago (day 5's C-A without result), day 6 three days after today:
//   d1 A-B 2:0, C-D 1:1; d2 B-C 0:3, D-A 2:2; d3 A-C 1:2, B-D 0:1; d4 B-A 1:1, D-C 2:0;
//   d5 C-A open, D-B 3:3; d6 A-D, C-B open.
inline Date analyseTag(const Date& heute, int d) { return d == 6 ? heute.addDays(3) : heute.addDays(-7 * (6 - d)); }
inline void analyseLigaSchreiben(const QString& liga, const Date& heute) {
    ligadateiSchreiben(liga, {"A", "B", "C", "D"});
    const auto t = [&](int d) { return analyseTag(heute, d); };
    const std::vector<std::vector<DatierteBegegnung>> tage = {
        {{t(1), "A", "B", "2", "0"}, {t(1), "C", "D", "1", "1"}},
        {{t(2), "B", "C", "0", "3"}, {t(2), "D", "A", "2", "2"}},
        {{t(3), "A", "C", "1", "2"}, {t(3), "B", "D", "0", "1"}},
        {{t(4), "B", "A", "1", "1"}, {t(4), "D", "C", "2", "0"}},
        {{t(5), "C", "A", "", ""}, {t(5), "D", "B", "3", "3"}},
        {{t(6), "A", "D", "", ""}, {t(6), "C", "B", "", ""}}};
    for (int d = 1; d <= 6; ++d) spieltagZeilenSchreiben(liga, d, tage[static_cast<std::size_t>(d - 1)]);
}

// Four teams A, B, C, D around `heute`: day 1 A-D, B-D, C-D each 2:1 (the other rows
// dated today or earlier); days 2 to 6 unplayed and past, except one day-2 fixture today
// and one day-3 fixture tomorrow.
inline void vierTeamsUmHeuteSchreiben(const QString& liga, const Date& heute) {
    ligadateiSchreiben(liga, {"A", "B", "C", "D"});
    std::vector<DatierteBegegnung> eins = {{heute.addDays(-10), "A", "D", "2", "1"},
                                           {heute.addDays(-10), "B", "D", "2", "1"},
                                           {heute.addDays(-10), "C", "D", "2", "1"}};
    for (int r = 3; r < 10; ++r) eins.push_back({heute.addDays(-(r % 2)), "", "", "", ""});
    spieltagZeilenSchreiben(liga, 1, eins);
    for (int tag = 2; tag <= 6; ++tag) {
        std::vector<DatierteBegegnung> z;
        for (int r = 0; r < 10; ++r) {
            Date d = heute.addDays(-5);
            if (tag == 2 && r == 0) d = heute;
            if (tag == 3 && r == 1) d = heute.addDays(1);
            z.push_back({d, r == 0 ? "A" : "", r == 0 ? "B" : "", "", ""});
        }
        spieltagZeilenSchreiben(liga, tag, z);
    }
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

inline QByteArray formdateiBytes(const QString& team) { return dateiBytes(QStringLiteral("\\liga\\tendenz\\") + team); }

// The bytes a form file holds with these codes.
inline QByteArray formBytes(const std::vector<int>& codes) {
    QByteArray b = QByteArray::number(static_cast<int>(codes.size())) + "\r\n";
    for (int c : codes) b += QByteArray::number(c) + "\r\n";
    return b;
}

// The selection files of the current league and team.
inline void auswahldateienSchreiben(const QString& liga, const QString& team) {
    schreiben(QStringLiteral("\\liga\\WPK_aktuelle_liga"), RecordWriter().text(liga));
    schreiben(QStringLiteral("\\liga\\WPK_aktuelle_mannschaft"), RecordWriter().text(team));
}

// The squad file of `kader`: one line a player with address, phone and birthday.
inline void kaderSchreiben(const QString& kader, const QStringList& spieler, const QString& telefon = QString()) {
    RecordWriter w;
    w.number(spieler.size());
    for (const QString& s : spieler) {
        w.line({T(s), T(QStringLiteral("Weg 1")), T(QStringLiteral("Ort")), T(telefon), T(QString()), T(QString()),
                Item::date(Date::fromYmd(1995, 5, 5)), Item()});
    }
    schreiben(QStringLiteral("\\liga\\spielerkader\\") + kader, w);
}

// A working folder as the first start leaves it, holding the squad "erste" (without
// players) and the training file "td": the folders, the selection files of league, team,
// squad and training file, the federal state, the calendar day, the squad list with the
// squad's files, and the training-file list with its empty attendance file. No league file
// and no league list. False when a folder could not be made.
inline bool datenordnerAnlegen(const QString& liga, const QString& team) {
    for (const char* o : {"Bilder", "Liga/Spieltage", "Liga/Spiele", "Liga/Spielerkader", "Liga/Trainingsbeteiligung",
                          "Liga/Trainingsplanung", "Liga/Taktiken", "Liga/Sondertermine", "Liga/Tendenz", "temp"}) {
        if (!QDir().mkpath(QString::fromUtf8(o))) return false;
    }
    auswahldateienSchreiben(liga, team);
    schreiben(QStringLiteral("\\liga\\WPK_aktuelle_spielerkadereinheit"), RecordWriter().text(QStringLiteral("erste")));
    schreiben(QStringLiteral("\\liga\\trainingsdatei"), RecordWriter().text(QStringLiteral("td")));
    schreiben(QStringLiteral("\\temp\\bundesland.txt"), RecordWriter().text(QStringLiteral("Zezaru")));
    schreiben(QStringLiteral("\\temp\\temp_kalendertag"), RecordWriter().number(1));
    schreiben(QStringLiteral("\\liga\\Spielerkader_alle"), namensliste({QStringLiteral("erste")}));
    kaderSchreiben(QStringLiteral("erste"), {});
    schreiben(QStringLiteral("\\liga\\spielerkader\\spielerkader_details_erste"), RecordWriter().number(0));
    schreiben(QStringLiteral("\\liga\\spielerkader\\spielerkader_info_erste"), RecordWriter().number(0));
    schreiben(QStringLiteral("\\liga\\trainingsbeteiligung\\einsatzplanung_erste"), RecordWriter().number(0));
    schreiben(QStringLiteral("\\liga\\trainingsbeteiligung\\Tdateien"), namensliste({QStringLiteral("td")}));
    schreiben(QStringLiteral("\\liga\\trainingsbeteiligung\\trainingsbeteiligung_td"), RecordWriter().number(0));
    return true;
}

}  // namespace pwk::test
