// The fixture of the league view tests: a fresh working folder with the data tree, the
// selection files and a league written from a fixture table; the main window loaded with
// the league views attached.
#pragma once

#include "core/dateien/date.h"
#include "core/dateien/paths.h"
#include "core/dateien/record.h"
#include "core/dateien/store.h"
#include "core/tests/liga_testdaten.h"
#include "league/matchday_panel.h"
#include "mainwindow/main_window.h"
#include "mainwindow/tests/hauptfenster_testhilfe.h"
#include "platform/picture_box.h"

#include <QRectF>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace pwk::test {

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
    ligadateiSchreiben(liga, teams, saison);
    for (int d = 1; d <= 38; ++d) {
        std::vector<Begegnung> spiele;
        if (d <= static_cast<int>(plan.size())) {
            for (const Spiel& s : plan[static_cast<std::size_t>(d - 1)]) {
                spiele.push_back({s.heim, s.gast, s.tore ? QString::number(s.tore->first) : QString(),
                                  s.tore ? QString::number(s.tore->second) : QString()});
            }
        }
        spieltagSchreiben(liga, d, spiele, ersterSpieltag().addDays(7 * (d - 1)),
                          QStringLiteral("[Mannschaft eingeben]"));
    }
}

// Gives every fixture of days 1 to bis a result: the first-named team wins 2:1.
inline void ergebnisseBis(Spielplan& plan, int bis) {
    for (int d = 0; d < bis && d < static_cast<int>(plan.size()); ++d)
        for (Spiel& s : plan[static_cast<std::size_t>(d)]) s.tore = std::make_pair(2, 1);
}

inline std::vector<QString> texte(const PictureBox& b) { return b.texte(); }

// The first text command of the picture with this text; nullptr when there is none.
inline const ZeichenBefehl* textBefehl(const PictureBox& b, const QString& text) {
    for (const ZeichenBefehl& z : b.anzeigeliste())
        if (z.art == ZeichenBefehl::Art::Text && z.text == text) return &z;
    return nullptr;
}

// The fill of the last filled box before the text that holds its top left corner.
inline std::optional<QColor> fuellungUnter(const PictureBox& b, const ZeichenBefehl* text) {
    std::optional<QColor> farbe;
    for (const ZeichenBefehl& z : b.anzeigeliste()) {
        if (&z == text) return farbe;
        if (z.art == ZeichenBefehl::Art::Rechteck && z.gefuellt && QRectF(z.p1, z.p2).normalized().contains(text->p1))
            farbe = z.fuellFarbe;
    }
    return std::nullopt;
}

inline bool enthaelt(const std::vector<QString>& texte, const QString& t) {
    return std::find(texte.begin(), texte.end(), t) != texte.end();
}

class LigaAnsichtTest : public HauptfensterOrdnerTest {
protected:
    LigaAnsichtTest() : HauptfensterOrdnerTest(Date::fromYmd(2024, 10, 1)) {}

    void SetUp() override {
        HauptfensterOrdnerTest::SetUp();
        if (HasFatalFailure()) return;
        angezeigter_spieltag_setzen(std::nullopt);
        ligaansichten_registrieren();
        // The data tree with the selection files, a squad and an empty league list.
        ASSERT_TRUE(datenordnerAnlegen(QStringLiteral("Kreisliga"), QStringLiteral("SV Nord")));
        auswahlSchreiben(QStringLiteral("Kreisliga"), QStringLiteral("SV Nord"));  // also into the data store
        schreiben(QStringLiteral("\\temp\\druck_aktuell"), RecordWriter().text(QStringLiteral("vorher")));
        schreiben(QStringLiteral("\\liga\\menu"), RecordWriter().text(QStringLiteral("Kalender")));
        schreiben(QStringLiteral("\\liga\\ligen"), RecordWriter().number(0));
    }

    void TearDown() override {
        Forms::unloadAll();
        angezeigter_spieltag_setzen(std::nullopt);
        HauptfensterOrdnerTest::TearDown();
    }

    // The selection files and the data store's current selection.
    static void auswahlSchreiben(const QString& liga, const QString& team) {
        auswahldateienSchreiben(liga, team);
        AktuelleAuswahl& a = datenbestand().aktuelle_auswahl;
        a.aktuelle_liga = T(liga);
        a.aktuelle_mannschaft = T(team);
    }

    static void kaderSchreiben(const QStringList& spieler) { test::kaderSchreiben(QStringLiteral("erste"), spieler); }

    // The main window, loaded (hidden): its load fills the data store from the files.
    static HauptFenster& fenster() { return hauptfenster(); }
};

}  // namespace pwk::test
