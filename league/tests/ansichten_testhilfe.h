// The fixture of the league view tests: a fresh working folder with the data tree, the
// selection files and a league written from a fixture table; the main window loaded with
// the league views attached.
#pragma once

#include "core/date.h"
#include "core/paths.h"
#include "core/record.h"
#include "core/record_cache.h"
#include "core/spieltag_wort.h"
#include "core/store.h"
#include "league/matchday_panel.h"
#include "mainwindow/main_window.h"
#include "mainwindow/mainwindow_forms.h"
#include "platform/msgbox.h"
#include "platform/picture_box.h"
#include "platform/tests/qt_app.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <utility>
#include <vector>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace pwk::test {

inline Item T(const QString& s) { return Item::text(s); }
inline Item N(double v) { return Item::number(v); }

inline void schreiben(const QString& literal, const RecordWriter& w) { writeRecords(pfad(literal), w); }

inline QByteArray lesen(const QString& literal) {
    QFile f(pfad(literal));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// One fixture of a match day: home, away and the goals (none: not played).
struct Spiel {
    QString heim;
    QString gast;
    std::optional<std::pair<int, int>> tore;
};
using Spielplan = std::vector<std::vector<Spiel>>;  // day 1 first

// The first match day's date; day d is 7 (d - 1) days later. 02.08.2024 is a Friday.
inline Date ersterSpieltag() { return Date::fromYmd(2024, 8, 2); }

// A double round robin of the teams (circle method, the second half with home and away
// exchanged), without results.
inline Spielplan rundenplan(const QStringList& teams) {
    QStringList t = teams;
    if (t.size() % 2 == 1) t.append(QString());  // the team drawn against it has a bye
    const auto n = static_cast<int>(t.size());
    Spielplan hin;
    for (int runde = 0; runde < n - 1; ++runde) {
        std::vector<Spiel> tag;
        for (int k = 0; k < n / 2; ++k) {
            QString a = t[k], b = t[n - 1 - k];
            if (runde % 2 == 1) std::swap(a, b);
            if (!a.isEmpty() && !b.isEmpty()) tag.push_back({a, b, std::nullopt});
        }
        hin.push_back(tag);
        t.move(n - 1, 1);  // rotate all but the first
    }
    Spielplan plan = hin;
    for (const auto& tag : hin) {
        std::vector<Spiel> rueck;
        for (const Spiel& s : tag) rueck.push_back({s.gast, s.heim, std::nullopt});
        plan.push_back(rueck);
    }
    return plan;
}

// Writes the league file and all 38 match-day files (days without fixtures hold
// placeholders); goals as the results entry writes them, text or nothing.
inline void ligaSchreiben(const QString& liga, const QStringList& teams, const Spielplan& plan,
                          const QString& saison = QStringLiteral("2024/2025")) {
    RecordWriter kopf;
    kopf.line({T(liga), T(saison), T(QString::number(teams.size()))});
    for (const QString& t : teams) kopf.text(t);
    schreiben(QStringLiteral("\\liga\\") + liga, kopf);
    const QString offen = QStringLiteral("[Mannschaft eingeben]");
    for (int d = 1; d <= 38; ++d) {
        RecordWriter tag;
        const Date datum = ersterSpieltag().addDays(7 * (d - 1));
        const std::vector<Spiel> leer;
        const auto& spiele = d <= static_cast<int>(plan.size()) ? plan[static_cast<std::size_t>(d - 1)] : leer;
        for (std::size_t r = 0; r < 10; ++r) {
            if (r < spiele.size()) {
                const Spiel& s = spiele[r];
                tag.line({Item::date(datum), T(s.heim), T(s.gast),
                          s.tore ? T(QString::number(s.tore->first)) : Item(),
                          s.tore ? T(QString::number(s.tore->second)) : Item()});
            } else {
                tag.line({Item::date(datum), T(offen), T(offen), Item(), Item()});
            }
        }
        schreiben(QStringLiteral("\\liga\\Spieltage\\Spieltag") + spieltag_wort(d) + liga, tag);
    }
}

// Gives every fixture of days 1 to bis a result: the first-named team wins 2:1.
inline void ergebnisseBis(Spielplan& plan, int bis) {
    for (int d = 0; d < bis && d < static_cast<int>(plan.size()); ++d)
        for (Spiel& s : plan[static_cast<std::size_t>(d)]) s.tore = std::make_pair(2, 1);
}

inline std::vector<QString> texte(const PictureBox& b) { return b.texte(); }

inline bool enthaelt(const std::vector<QString>& texte, const QString& t) {
    return std::find(texte.begin(), texte.end(), t) != texte.end();
}

class LigaAnsichtTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(ordner_.isValid());
        vorher_ = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(ordner_.path()));
        Clock::install(&uhr_);
        datenbestand_zuruecksetzen();
        dateiinhalte_vergessen();
        hauptfenster_formulare_registrieren();
        meldungen_ = std::make_unique<SkriptMeldungen>();
        angezeigter_spieltag_setzen(std::nullopt);
        ligaansichten_registrieren();
        datenordnerAnlegen();
    }

    void TearDown() override {
        Forms::unloadAll();
        for (const char* e : {"Saisontabellen_Click", "Ewig_Spieler_Click"})
            hauptfenster_ereignis_setzen(QString::fromUtf8(e), {});
        hauptfenster_maus_ereignis_setzen(QStringLiteral("Picture2_MouseDown"), {});
        hauptfenster_prozeduren() = {};
        angezeigter_spieltag_setzen(std::nullopt);
        meldungen_.reset();
        Clock::install(nullptr);
        QDir::setCurrent(vorher_);
    }

    // The data tree with the selection files, a squad and an empty league list.
    static void datenordnerAnlegen() {
        for (const char* o : {"Bilder", "Liga/Spieltage", "Liga/Spiele", "Liga/Spielerkader",
                              "Liga/Trainingsbeteiligung", "Liga/Trainingsplanung", "Liga/Taktiken",
                              "Liga/Sondertermine", "Liga/Tendenz", "temp"}) {
            ASSERT_TRUE(QDir().mkpath(QString::fromUtf8(o)));
        }
        auswahlSchreiben(QStringLiteral("Kreisliga"), QStringLiteral("SV Nord"));
        schreiben(QStringLiteral("\\liga\\WPK_aktuelle_spielerkadereinheit"), RecordWriter().text(QStringLiteral("erste")));
        schreiben(QStringLiteral("\\liga\\trainingsdatei"), RecordWriter().text(QStringLiteral("td")));
        schreiben(QStringLiteral("\\temp\\bundesland.txt"), RecordWriter().text(QStringLiteral("Zezaru")));
        schreiben(QStringLiteral("\\temp\\temp_kalendertag"), RecordWriter().number(1));
        schreiben(QStringLiteral("\\temp\\druck_aktuell"), RecordWriter().text(QStringLiteral("vorher")));
        schreiben(QStringLiteral("\\liga\\menu"), RecordWriter().text(QStringLiteral("Kalender")));
        schreiben(QStringLiteral("\\liga\\ligen"), RecordWriter().number(0));
        schreiben(QStringLiteral("\\liga\\Spielerkader_alle"), RecordWriter().number(1).text(QStringLiteral("erste")));
        kaderSchreiben({});
        schreiben(QStringLiteral("\\liga\\spielerkader\\spielerkader_details_erste"), RecordWriter().number(0));
        schreiben(QStringLiteral("\\liga\\spielerkader\\spielerkader_info_erste"), RecordWriter().number(0));
        schreiben(QStringLiteral("\\liga\\trainingsbeteiligung\\einsatzplanung_erste"), RecordWriter().number(0));
        schreiben(QStringLiteral("\\liga\\trainingsbeteiligung\\Tdateien"),
                  RecordWriter().number(1).text(QStringLiteral("td")));
        schreiben(QStringLiteral("\\liga\\trainingsbeteiligung\\trainingsbeteiligung_td"), RecordWriter().number(0));
    }

    static void auswahlSchreiben(const QString& liga, const QString& team) {
        schreiben(QStringLiteral("\\liga\\WPK_aktuelle_liga"), RecordWriter().text(liga));
        schreiben(QStringLiteral("\\liga\\WPK_aktuelle_mannschaft"), RecordWriter().text(team));
        AktuelleAuswahl& a = datenbestand().aktuelle_auswahl;
        a.aktuelle_liga = T(liga);
        a.aktuelle_mannschaft = T(team);
    }

    static void kaderSchreiben(const QStringList& spieler) {
        RecordWriter w;
        w.number(spieler.size());
        for (const QString& s : spieler) {
            w.line({T(s), T(QStringLiteral("Weg 1")), T(QStringLiteral("Ort")), T(QString()), T(QString()),
                    T(QString()), Item::date(Date::fromYmd(1995, 5, 5)), Item()});
        }
        schreiben(QStringLiteral("\\liga\\spielerkader\\erste"), w);
    }

    // The main window, loaded (hidden): its load fills the data store from the files.
    static form1& fenster() { return hauptfenster(); }

    FixedClock uhr_{Date::fromYmd(2024, 10, 1)};
    std::unique_ptr<SkriptMeldungen> meldungen_;

private:
    QTemporaryDir ordner_;
    QString vorher_;
};

}  // namespace pwk::test
