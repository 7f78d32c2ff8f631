#include "start/resolution.h"

#include "start/tests/options_testhilfe.h"

#include <QGuiApplication>
#include <QScreen>

namespace pwk::test {
namespace {

const Anzeigemodus k800{800, 600, 32};
const Anzeigemodus k1024{1024, 768, 32, 60};
const Anzeigemodus k1024hz75{1024, 768, 32, 75};
const Anzeigemodus k1024x16{1024, 768, 16};
const Anzeigemodus k1280{1280, 960, 32};

// A display that offers the given modes and answers a change as told. It records the
// number (from 1) of the mode it is asked for and how many messages stood before.
class TestAnzeige : public Anzeige {
public:
    std::vector<Anzeigemodus> angeboten;
    std::optional<Anzeigemodus> jetzt = k800;
    bool wechselbar = true;
    Wechselantwort antwort = Wechselantwort::Gewechselt;
    const SkriptMeldungen* meldungen = nullptr;

    std::vector<int> gewechselt;  // mode numbers asked for
    std::vector<std::size_t> meldungenVorher;

    std::vector<Anzeigemodus> modi() const override { return angeboten; }
    std::optional<Anzeigemodus> aktuell() const override { return jetzt; }
    bool kannWechseln() const override { return wechselbar; }
    Wechselantwort wechseln(const Anzeigemodus& m) override {
        for (std::size_t k = 0; k < angeboten.size(); ++k) {
            if (angeboten[k] == m) gewechselt.push_back(static_cast<int>(k) + 1);
        }
        meldungenVorher.push_back(meldungen ? meldungen->gezeigt.size() : 0);
        return antwort;
    }
};

class AufloesungTest : public OptionenTest {
protected:
    void SetUp() override {
        OptionenTest::SetUp();
        anzeige_.meldungen = meldungen_.get();
        Anzeige::install(&anzeige_);
    }
    void TearDown() override {
        Anzeige::install(nullptr);
        OptionenTest::TearDown();
    }

    TestAnzeige anzeige_;
};

struct AufloesungFall {
    const char* name;
    std::vector<Anzeigemodus> angeboten;
    bool wechselbar;
    Wechselantwort antwort;
    int knopf;  // the mode button, 1 to 3; 0 none
    bool jedesMal;  // "bei jedem  Programmstart"
    QByteArray aufloesung;  // the file /aufloesung afterwards
    std::vector<int> gewechselt;  // the mode numbers the display was asked for
    std::vector<QString> meldungen;
    std::vector<QString> titel;
};
void PrintTo(const AufloesungFall& f, std::ostream* os) { *os << f.name; }

class AufloesungFallTest : public AufloesungTest, public ::testing::WithParamInterface<AufloesungFall> {};

TEST_P(AufloesungFallTest, AufloesungAendern) {
    const AufloesungFall& fall = GetParam();
    anzeige_.angeboten = fall.angeboten;
    anzeige_.wechselbar = fall.wechselbar;
    anzeige_.antwort = fall.antwort;
    OptionenDialog& f = dialog();
    if (fall.knopf > 0) f.aufloesungOptionen(fall.knopf)->setValue(true);
    f.beiJedemStartHaken->setValue(fall.jedesMal ? 1 : 0);

    f.aufloesungAendern();

    EXPECT_EQ(lies(QStringLiteral("/aufloesung")), fall.aufloesung);
    EXPECT_EQ(anzeige_.gewechselt, fall.gewechselt);
    EXPECT_EQ(texte(), fall.meldungen);
    std::vector<QString> titel;
    for (const Meldung& m : meldungen_->gezeigt) titel.push_back(m.titel);
    EXPECT_EQ(titel, fall.titel);
    // Every message comes after the change.
    for (std::size_t n : anzeige_.meldungenVorher) EXPECT_EQ(n, 0u);
    EXPECT_TRUE(f.isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, AufloesungFallTest,
    ::testing::Values(
        AufloesungFall{"keinKnopfNichtAngehakt", {k800, k1024}, true, Wechselantwort::Gewechselt, 0, false, "\r\n",
                       {}, {}, {}},
        AufloesungFall{"keinKnopfAngehakt", {k800, k1024}, true, Wechselantwort::Gewechselt, 0, true, "\r\n", {}, {},
                       {}},
        // Of equal modes (refresh rates) the one listed last; no note when every start
        // is ticked.
        AufloesungFall{"angehaktLetzterGleicherModus", {k800, k1024, k1024x16, k1024hz75, k1280}, true,
                       Wechselantwort::Gewechselt, 2, true, "\"1024x768x32\"\r\n", {4}, {}, {}},
        AufloesungFall{"nichtAngehaktHinweisNachDemWechsel", {k800, k1280}, true, Wechselantwort::Gewechselt, 3,
                       false, "\r\n", {2}, {kMeldungAufloesungGeaendert}, {"Info"}},
        AufloesungFall{"fehlgeschlagen", {k800, k1280}, true, Wechselantwort::Fehlgeschlagen, 3, false, "\r\n", {2},
                       {"Error changing resolution!"}, {""}},
        AufloesungFall{"neueAnmeldungNoetig", {k800, k1024}, true, Wechselantwort::NeuanmeldungNoetig, 2, true,
                       "\"1024x768x32\"\r\n", {2}, {kMeldungAufloesungNeuanmelden}, {"Info"}},
        AufloesungFall{"nichtAngeboten", {k800, k1024}, true, Wechselantwort::Gewechselt, 3, false, "\r\n", {}, {}, {}},
        AufloesungFall{"schonEingestellt", {k800, k1024}, true, Wechselantwort::Gewechselt, 1, false, "\r\n", {}, {},
                       {}},
        AufloesungFall{"wechselNichtMoeglich", {k800}, false, Wechselantwort::Fehlgeschlagen, 2, true,
                       "\"1024x768x32\"\r\n", {}, {kMeldungAufloesungNichtVerfuegbar}, {"Info"}}),
    fallName);

struct ModilisteFall {
    const char* name;
    std::vector<Anzeigemodus> angeboten;
    QByteArray datei;
};
void PrintTo(const ModilisteFall& f, std::ostream* os) { *os << f.name; }

class ModilisteTest : public AufloesungTest, public ::testing::WithParamInterface<ModilisteFall> {};

TEST_P(ModilisteTest, SchreibtDieAngebotenenModiNummeriert) {
    const ModilisteFall& fall = GetParam();
    anzeige_.angeboten = fall.angeboten;
    dialog().aufloesungAendern();
    EXPECT_EQ(lies(QStringLiteral("\\resolutions")), fall.datei);
    const BildschirmaufloesungFenster& s = Forms::of<BildschirmaufloesungFenster>();
    EXPECT_EQ(s.modusListe->listCount(), static_cast<int>(fall.angeboten.size()));
    EXPECT_FALSE(s.isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, ModilisteTest,
    ::testing::Values(ModilisteFall{"keiner", {}, "\r\n"},
                      ModilisteFall{"drei", {k800, k1024x16, k1280},
                                    "3\r\n1,\"800x600x32\"\r\n2,\"1024x768x16\"\r\n3,\"1280x960x32\"\r\n"}),
    fallName);

// The built-in display under the test platform: the screen's current mode is listed; a
// change to another mode is not possible and says so.
TEST_F(OptionenTest, EingebauteAnzeigeListetDenAktuellenModusUndWechseltNicht) {
    const QScreen* s = QGuiApplication::primaryScreen();
    ASSERT_NE(s, nullptr);
    const Anzeigemodus jetzt{static_cast<int>(std::lround(s->geometry().width() * s->devicePixelRatio())),
                             static_cast<int>(std::lround(s->geometry().height() * s->devicePixelRatio())), s->depth()};
    ASSERT_NE(jetzt.text(), QStringLiteral("1280x960x32"));

    OptionenDialog& f = dialog();
    f.aufloesungOptionen(3)->setValue(true);
    f.aufloesungAendern();
    EXPECT_EQ(lies(QStringLiteral("\\resolutions")), "1\r\n1,\"" + jetzt.text().toUtf8() + "\"\r\n");
    EXPECT_EQ(texte(), std::vector<QString>{kMeldungAufloesungNichtVerfuegbar});
}

TEST(Anzeigemodus, TextAusBreiteHoeheUndFarbtiefe) {
    EXPECT_EQ((Anzeigemodus{1024, 768, 32}.text()), QStringLiteral("1024x768x32"));
}

}  // namespace
}  // namespace pwk::test
