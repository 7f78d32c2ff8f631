// The fixture of the match window tests: a working folder as the first start leaves it,
// the league "Kreisliga" of the own team "Heim", a squad of named players and the tactics
// "4-4-2" and "3er"; message boxes answered from a script.
#pragma once

#include "core/spiel/spieldatei.h"
#include "core/spiel/spielliste.h"
#include "core/spiel/taktik.h"
#include "core/tests/liga_testdaten.h"
#include "core/tests/testhilfe.h"
#include "match/match_forms.h"
#include "platform/msgbox.h"
#include "platform/picture_box.h"
#include "platform/tests/qt_app.h"

#include <QStringList>

namespace pwk::test {

inline const QString kTestLiga = QStringLiteral("Kreisliga");

class SpielFensterTest : public ArbeitsordnerTest {
protected:
    void SetUp() override {
        ArbeitsordnerTest::SetUp();
        if (HasFatalFailure()) return;
        spiel_zuruecksetzen();
        ASSERT_TRUE(datenordnerAnlegen(kTestLiga, QStringLiteral("Heim")));
        Clock::install(&uhr_);
        kaderSchreiben(QStringLiteral("erste"), spieler_);
        taktiken_alle_schreiben({QStringLiteral("4-4-2"), QStringLiteral("3er")});
        std::vector<Taktikposition> vier;
        for (int i = 1; i <= 11; ++i) vier.push_back(Taktikposition::bei(0.08 * i, 0.5));
        taktik_schreiben(QStringLiteral("4-4-2"), vier);
        taktik_schreiben(QStringLiteral("3er"), {Taktikposition::bei(0.5, 0.9), Taktikposition::bei(0.2, 0.5),
                                                 Taktikposition::bei(0.8, 0.5)});
        spiel_formulare_registrieren();
    }
    void TearDown() override {
        Forms::unloadAll();
        spiel_zuruecksetzen();
        Clock::install(nullptr);
        ArbeitsordnerTest::TearDown();
    }

    // A recorded game of the kind, listed in the current league's list, with its file.
    void spielAnlegen(SpielArt art, const QString& key, const Spieldatei& spiel) {
        std::vector<SpielEintrag> liste;
        if (dateiExistiert(spielliste_pfad(art, kTestLiga))) liste = spielliste_lesen(art, kTestLiga);
        liste.push_back({key, art == SpielArt::Ligaspiele ? Item() : Item::text(QStringLiteral("01.09.2024"))});
        spielliste_schreiben(art, kTestLiga, liste);
        spieldatei_schreiben(spieldatei_praefix(art) + key, spiel);
    }

    // A game with the line-up "S1" to "S11" on "4-4-2" and events of the kinds given.
    static Spieldatei spiel(const QStringList& arten, const QString& taktik = QStringLiteral("4-4-2")) {
        Spieldatei s = Spieldatei::neu(QStringLiteral("Nord"));
        for (int i = 0; i < 11; ++i) s.aufstellung[static_cast<std::size_t>(i)] = QStringLiteral("S%1").arg(i + 1);
        s.taktik = taktik;
        for (const QString& a : arten) s.ereignisse.push_back(Spielereignis::neu(a));
        return s;
    }

    QStringList spieler_{QStringLiteral("Jan Sommerfelder"), QStringLiteral("Ede Wolf"), QStringLiteral("Udo Bauer")};
    FixedClock uhr_{Date::fromYmd(2024, 8, 10)};
    SkriptMeldungen meldungen;
};

// The filled boxes of a picture in one colour, in drawing order.
inline std::vector<QRectF> gefuellteKaesten(const PictureBox& b, const QColor& farbe) {
    std::vector<QRectF> r;
    for (const ZeichenBefehl& z : b.anzeigeliste())
        if (z.art == ZeichenBefehl::Art::Rechteck && z.gefuellt && z.fuellFarbe == farbe) r.push_back(QRectF(z.p1, z.p2));
    return r;
}

inline bool enthaeltText(const PictureBox& b, const QString& t) {
    for (const QString& s : b.texte())
        if (s == t) return true;
    return false;
}

}  // namespace pwk::test
