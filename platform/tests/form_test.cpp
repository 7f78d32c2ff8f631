// Window lifecycle: the registry, Load once, hiding and unloading, when Activate runs,
// End and DoEvents.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPaintEvent>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <map>

#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/form.h"
#include "platform/msgbox.h"
#include "platform/tests/echte_meldung.h"
#include "platform/tests/qt_app.h"
#include "platform/tests/zeichen_testumgebung.h"
#include "platform/zustand.h"

namespace pwk {
namespace {

struct Zaehler {
    int load = 0;
    int activate = 0;
};

// A window that counts its Load and Activate and runs what a test gives it.
class TestFenster : public Form {
public:
    TestFenster(const QString& name, Zaehler& z) : Form(name), z_(z) {}
    std::function<void()> beimLoad;
    std::function<void()> beimActivate;
    bool behalten = false;  // QueryUnload keeps the window
    bool beschriftungenSpaeter = false;  // captions fitted at the show

protected:
    bool beschriftungenBeimZeigen() const override { return beschriftungenSpaeter; }
    void Load() override {
        ++z_.load;
        if (beimLoad) beimLoad();
    }
    void Activate() override {
        ++z_.activate;
        if (beimActivate) beimActivate();
    }
    bool QueryUnload() override { return !behalten; }

private:
    Zaehler& z_;
};

// Lets the window system's late reports (activation) arrive.
void verarbeiten() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

class FensterTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"TestA", "TestB"}) {
            const QString n = QString::fromLatin1(name);
            Forms::registerForm(n, [this, n] {
                auto* f = new TestFenster(n, zaehler[n]);
                if (auto it = vorbereiten.find(n); it != vorbereiten.end()) it->second(*f);
                return f;
            });
        }
    }
    void TearDown() override {
        Forms::unloadAll();
        MeldungsDienst::install(nullptr);
    }

    TestFenster* fenster(const QString& name) { return static_cast<TestFenster*>(Forms::get(name)); }

    std::map<QString, Zaehler> zaehler;
    std::map<QString, std::function<void(TestFenster&)>> vorbereiten;  // runs before Load
};

// --- Registry and Load ---------------------------------------------------------------------------

TEST_F(FensterTest, UnbekannterNameLiefertKeinFenster) {
    EXPECT_FALSE(Forms::isRegistered("GibtEsNicht"));
    EXPECT_EQ(Forms::get("GibtEsNicht"), nullptr);
    EXPECT_FALSE(Forms::isLoaded("GibtEsNicht"));
    EXPECT_TRUE(Forms::isRegistered("TestA"));
    EXPECT_FALSE(Forms::isLoaded("TestA"));
}

TEST_F(FensterTest, ErsterZugriffLaedtVerstecktUndNurEinmal) {
    TestFenster* a = fenster("TestA");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(zaehler["TestA"].load, 1);
    EXPECT_FALSE(a->isVisible());
    EXPECT_TRUE(Forms::isLoaded("TestA"));
    EXPECT_EQ(a->formName(), "TestA");
    // The same instance by any spelling of the name; Load does not run again.
    EXPECT_EQ(Forms::get("TestA"), a);
    EXPECT_EQ(Forms::get("testa"), a);
    EXPECT_EQ(static_cast<TestFenster*>(Forms::get("TESTA")), a);
    EXPECT_EQ(zaehler["TestA"].load, 1);
    EXPECT_EQ(zaehler["TestA"].activate, 0);
}

TEST_F(FensterTest, LoadFindetDasEigeneFensterOhneZweitesLoad) {
    Form* imLoad = nullptr;
    vorbereiten["TestA"] = [&](TestFenster& f) { f.beimLoad = [&] { imLoad = Forms::get("TestA"); }; };
    TestFenster* a = fenster("TestA");
    EXPECT_EQ(imLoad, a);
    EXPECT_EQ(zaehler["TestA"].load, 1);
}

TEST_F(FensterTest, HideBehaeltDasFensterGeladen) {
    TestFenster* a = fenster("TestA");
    a->Show();
    EXPECT_TRUE(a->isVisible());
    a->Hide();
    EXPECT_FALSE(a->isVisible());
    EXPECT_TRUE(Forms::isLoaded("TestA"));
    EXPECT_EQ(Forms::get("TestA"), a);
    a->Show();
    EXPECT_TRUE(a->isVisible());
    EXPECT_EQ(zaehler["TestA"].load, 1);
}

TEST_F(FensterTest, SchliessfeldEntlaedtUndNaechsterZugriffLaedtNeu) {
    TestFenster* a = fenster("TestA");
    a->Show();
    QPointer<Form> alt(a);
    EXPECT_TRUE(a->close());  // the title-bar close box
    EXPECT_FALSE(Forms::isLoaded("TestA"));
    EXPECT_FALSE(a->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alt.isNull());

    TestFenster* neu = fenster("TestA");
    ASSERT_NE(neu, nullptr);
    EXPECT_EQ(zaehler["TestA"].load, 2);
    EXPECT_FALSE(neu->isVisible());
}

TEST_F(FensterTest, QueryUnloadKannDasSchliessenVerhindern) {
    TestFenster* a = fenster("TestA");
    a->behalten = true;
    a->Show();
    EXPECT_FALSE(a->close());
    EXPECT_TRUE(a->isVisible());
    EXPECT_TRUE(Forms::isLoaded("TestA"));
    EXPECT_EQ(Forms::get("TestA"), a);
}

TEST_F(FensterTest, ShowEinesEntladenenFenstersLaedtEinNeues) {
    TestFenster* a = fenster("TestA");
    a->Unload();  // destroyed later; an old pointer may still be used until then
    EXPECT_FALSE(Forms::isLoaded("TestA"));
    a->Show();
    EXPECT_EQ(zaehler["TestA"].load, 2);
    Form* neu = Forms::get("TestA");
    EXPECT_NE(neu, a);
    EXPECT_TRUE(neu->isVisible());
    EXPECT_FALSE(a->isVisible());
}

// A window whose Load finds nothing to show unloads itself: showing it loads it once and
// shows nothing, also through an old pointer, instead of loading again and again.
TEST_F(FensterTest, LoadDasSichEntlaedtZeigtNichtsUndLaedtEinmal) {
    vorbereiten["TestA"] = [](TestFenster& f) { f.beimLoad = [&f] { f.Unload(); }; };
    Forms::show("TestA");
    EXPECT_EQ(zaehler["TestA"].load, 1);
    EXPECT_FALSE(Forms::isLoaded("TestA"));
    Form* alt = Forms::get("TestA");  // loads (and unloads) a second one
    EXPECT_EQ(zaehler["TestA"].load, 2);
    alt->Show();
    EXPECT_EQ(zaehler["TestA"].load, 2);
    EXPECT_FALSE(alt->isVisible());
}

TEST_F(FensterTest, UnloadAllZerstoertAlleFenster) {
    QPointer<Form> a = fenster("TestA");
    QPointer<Form> b = fenster("TestB");
    Forms::unloadAll();
    EXPECT_TRUE(a.isNull());
    EXPECT_TRUE(b.isNull());
    EXPECT_FALSE(Forms::isLoaded("TestA"));
    fenster("TestA");
    EXPECT_EQ(zaehler["TestA"].load, 2);
}

// --- Readying a hidden window for its show --------------------------------------------------------

// A child that counts how often it is drawn.
class Malzaehler : public QWidget {
public:
    using QWidget::QWidget;
    int gemalt = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++gemalt; }
};

TEST_F(FensterTest, VorbereitenZeichnetVerstecktEinmalJeVerbergen) {
    Malzaehler* kind = nullptr;
    vorbereiten["TestA"] = [&](TestFenster& f) {
        f.resize(200, 100);
        kind = new Malzaehler(&f);
        kind->setGeometry(10, 10, 50, 20);
    };
    TestFenster& a = *fenster("TestA");
    ASSERT_NE(kind, nullptr);
    const unsigned long gezeigtVorher = Form::gezeigt();

    a.zeigenVorbereiten();
    // The window and its surface exist and the children have been drawn into it; the
    // window is still hidden, nothing was activated or shown, and Load ran once.
    EXPECT_NE(a.windowHandle(), nullptr);
    EXPECT_NE(a.backingStore(), nullptr);
    EXPECT_EQ(kind->gemalt, 1);
    EXPECT_FALSE(a.isVisible());
    EXPECT_EQ(zaehler["TestA"].load, 1);
    EXPECT_EQ(zaehler["TestA"].activate, 0);
    EXPECT_EQ(Form::gezeigt(), gezeigtVorher);

    // Once per hiding: a second call draws nothing.
    a.zeigenVorbereiten();
    EXPECT_EQ(kind->gemalt, 1);

    // Shown, the window is drawn and activated as ever; a visible window is not readied.
    a.Show();
    verarbeiten();
    EXPECT_TRUE(a.isVisible());
    EXPECT_EQ(zaehler["TestA"].activate, 1);
    const int gemaltGezeigt = kind->gemalt;
    a.zeigenVorbereiten();
    EXPECT_EQ(kind->gemalt, gemaltGezeigt);

    // Hidden again after its show, it may be readied again.
    a.Hide();
    a.zeigenVorbereiten();
    EXPECT_EQ(kind->gemalt, gemaltGezeigt + 1);
    EXPECT_FALSE(a.isVisible());
}

// A window that leaves its captions for its show has them fitted when it is readied or
// shown; any other has them fitted at the end of its load.
TEST_F(FensterTest, BeschriftungenPassenNachDemLadenOderErstZumZeigen) {
    test::zeichenUmgebung();
    std::map<QString, QPushButton*> knopf;
    const auto mitKnopf = [&](TestFenster& f, bool spaeter) {
        f.beschriftungenSpaeter = spaeter;
        f.resize(300, 200);
        f.setFont(zeichenSchrift(QStringLiteral("Tahoma"), 8));
        auto* k = new QPushButton(QStringLiteral("Formular schliessen"), &f);
        k->setGeometry(0, 0, 100, 36);
        knopf[f.formName()] = k;
    };
    vorbereiten["TestA"] = [&](TestFenster& f) { mitKnopf(f, true); };
    vorbereiten["TestB"] = [&](TestFenster& f) { mitKnopf(f, false); };

    fenster("TestB");
    EXPECT_TRUE(beschriftungPasst(knopf["TestB"]));

    TestFenster& a = *fenster("TestA");
    ASSERT_FALSE(beschriftungPasst(knopf["TestA"]));
    a.zeigenVorbereiten();
    EXPECT_TRUE(beschriftungPasst(knopf["TestA"]));

    // Unloaded, the next load leaves them again, and the show fits them.
    a.Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    TestFenster& neu = *fenster("TestA");
    ASSERT_FALSE(beschriftungPasst(knopf["TestA"]));
    neu.Show();
    EXPECT_TRUE(beschriftungPasst(knopf["TestA"]));
}

// --- Activate ----------------------------------------------------------------------------------

// What the program or the window system does, and the Activate counts of A and B after it.
struct Schritt {
    const char* was;
    std::function<void(TestFenster&, TestFenster&)> tun;
    int activateA;
    int activateB;
};

TEST_F(FensterTest, ActivateLaeuftBeimWechselZwischenEigenenFenstern) {
    TestFenster& a = *fenster("TestA");
    TestFenster& b = *fenster("TestB");
    const std::vector<Schritt> schritte = {
        {"A und B rasch hintereinander", [](auto& x, auto& y) { x.Show(); y.Show(); }, 1, 1},
        {"A wieder nach vorn", [](auto& x, auto&) { x.Show(); }, 2, 1},
        {"A ist schon vorn", [](auto& x, auto&) { x.Show(); }, 2, 1},
        {"Benutzer klickt B an", [](auto&, auto& y) { QApplication::setActiveWindow(&y); }, 2, 2},
        {"Benutzer klickt A an", [](auto& x, auto&) { QApplication::setActiveWindow(&x); }, 3, 2},
        {"A versteckt und gezeigt", [](auto& x, auto&) { x.Hide(); x.Show(); }, 4, 2},
        {"A versteckt, A und B gezeigt", [](auto& x, auto& y) { x.Hide(); x.Show(); y.Show(); }, 5, 3},
    };
    for (const Schritt& s : schritte) {
        SCOPED_TRACE(s.was);
        s.tun(a, b);
        verarbeiten();  // late reports of the window system change nothing
        EXPECT_EQ(zaehler["TestA"].activate, s.activateA);
        EXPECT_EQ(zaehler["TestB"].activate, s.activateB);
    }
}

TEST_F(FensterTest, RueckkehrAusAndererAnwendungAktiviertNicht) {
    TestFenster& a = *fenster("TestA");
    TestFenster& b = *fenster("TestB");
    b.Show();
    a.Show();
    verarbeiten();
    const Zaehler vorherA = zaehler["TestA"], vorherB = zaehler["TestB"];

    QApplication::setActiveWindow(nullptr);  // the user works in another application
    QApplication::setActiveWindow(&a);  // and comes back to A
    EXPECT_EQ(zaehler["TestA"].activate, vorherA.activate);
    QApplication::setActiveWindow(nullptr);
    QApplication::setActiveWindow(&b);  // or to B
    EXPECT_EQ(zaehler["TestB"].activate, vorherB.activate);
    // Moving on inside the program counts again.
    QApplication::setActiveWindow(&a);
    EXPECT_EQ(zaehler["TestA"].activate, vorherA.activate + 1);
}

TEST_F(FensterTest, VersteckenGibtDieAktivierungAnEinEigenesFensterWeiter) {
    // A dialog hides itself with its close button; the window below gets activation
    // from the window system and re-reads its data.
    TestFenster& haupt = *fenster("TestA");
    TestFenster& dialog = *fenster("TestB");
    haupt.Show();
    dialog.Show();
    verarbeiten();
    dialog.Hide();
    verarbeiten();
    QApplication::setActiveWindow(&haupt);
    EXPECT_EQ(zaehler["TestA"].activate, 2);
    EXPECT_EQ(zaehler["TestB"].activate, 1);
}

TEST_F(FensterTest, SkriptMeldungImActivateLoestKeinWeiteresActivateAus) {
    SkriptMeldungen meldungen;
    TestFenster& a = *fenster("TestA");
    a.beimActivate = [] { msgbox("Hinweis"); };
    a.Show();
    verarbeiten();
    EXPECT_EQ(zaehler["TestA"].activate, 1);
    EXPECT_EQ(meldungen.texte(), std::vector<QString>{"Hinweis"});
}

TEST_F(FensterTest, SchliessenEinerEchtenMeldungAktiviertNicht) {
    MeldungsDienst::install(nullptr);
    TestFenster& a = *fenster("TestA");
    TestFenster& b = *fenster("TestB");
    b.Show();
    a.Show();
    verarbeiten();
    ASSERT_EQ(zaehler["TestA"].activate, 1);

    test::beiNaechsterMeldung([](QMessageBox& box) { test::klicke(box, "OK"); });
    msgbox("Daten wurden gespeichert.", Knoepfe::Ok, "Info");
    verarbeiten();
    QApplication::setActiveWindow(&a);  // the window system hands activation back to A
    EXPECT_EQ(zaehler["TestA"].activate, 1);
    EXPECT_EQ(zaehler["TestB"].activate, 1);
    // A real move afterwards still counts.
    QApplication::setActiveWindow(&b);
    EXPECT_EQ(zaehler["TestB"].activate, 2);
}

TEST_F(FensterTest, WaehrendEinerMeldungZaehltKeineAktivierung) {
    // The window system may hand activation to another of our windows while the box
    // closes, before its loop has ended: that is no move the user made.
    MeldungsDienst::install(nullptr);
    TestFenster& a = *fenster("TestA");
    TestFenster& b = *fenster("TestB");
    b.Show();
    a.Show();
    verarbeiten();
    test::beiNaechsterMeldung([&](QMessageBox& box) {
        QApplication::setActiveWindow(&b);
        test::klicke(box, "OK");
    });
    msgbox("Daten wurden gespeichert.", Knoepfe::Ok, "Info");
    verarbeiten();
    EXPECT_EQ(zaehler["TestB"].activate, 1);
}

TEST_F(FensterTest, EchteMeldungImActivateLaeuftNurEinmal) {
    MeldungsDienst::install(nullptr);
    TestFenster& a = *fenster("TestA");
    int meldungen = 0;
    a.beimActivate = [&] {
        ++meldungen;
        test::beiNaechsterMeldung([](QMessageBox& box) { test::klicke(box, "OK"); });
        msgbox("Es ist ein Fehler aufgetreten.");
    };
    a.Show();
    verarbeiten();
    QApplication::setActiveWindow(&a);
    verarbeiten();
    EXPECT_EQ(zaehler["TestA"].activate, 1);
    EXPECT_EQ(meldungen, 1);
}

TEST_F(FensterTest, ActivateDasAndereFensterZeigtKeineEndlosschleife) {
    TestFenster& a = *fenster("TestA");
    TestFenster& b = *fenster("TestB");
    a.beimActivate = [&] { b.Show(); };
    b.beimActivate = [&] { a.Show(); };
    a.Show();
    verarbeiten();
    EXPECT_EQ(zaehler["TestA"].activate, 1);
    EXPECT_EQ(zaehler["TestB"].activate, 1);
}

TEST_F(FensterTest, VorabAktivierenLaeuftVerborgenUndDieMeldungenKommenBeimZeigen) {
    SkriptMeldungen m;
    TestFenster& a = *fenster("TestA");
    a.beimActivate = [&] { msgbox(QStringLiteral("Aktivierung %1").arg(zaehler["TestA"].activate)); };

    // Run ahead while hidden: the work is done, its message is held.
    a.vorabAktivieren();
    EXPECT_EQ(zaehler["TestA"].activate, 1);
    EXPECT_FALSE(a.isVisible());
    EXPECT_TRUE(m.gezeigt.empty());
    // Once before a show.
    a.vorabAktivieren();
    EXPECT_EQ(zaehler["TestA"].activate, 1);

    // The show's activation is the one run ahead: its message comes, nothing runs again.
    a.Show();
    verarbeiten();
    EXPECT_EQ(zaehler["TestA"].activate, 1);
    EXPECT_EQ(m.texte(), std::vector<QString>{"Aktivierung 1"});

    // Later activations run as usual; a shown window is not activated ahead.
    a.Hide();
    a.Show();
    verarbeiten();
    EXPECT_EQ(zaehler["TestA"].activate, 2);
    a.vorabAktivieren();
    EXPECT_EQ(zaehler["TestA"].activate, 2);
}

TEST_F(FensterTest, VorabAktiviertUndVorDemZeigenEntladenZeigtSeineMeldungen) {
    SkriptMeldungen m;
    TestFenster& a = *fenster("TestA");
    a.beimActivate = [] { msgbox(QStringLiteral("Datei fehlt.")); };
    a.vorabAktivieren();
    EXPECT_TRUE(m.gezeigt.empty());
    a.Unload();
    EXPECT_EQ(m.texte(), std::vector<QString>{"Datei fehlt."});
    // Shown once: a later flush brings nothing again.
    zurueckgehaltene_meldungen_zeigen();
    EXPECT_EQ(m.gezeigt.size(), 1u);
}

TEST_F(FensterTest, DasZuruecksetzenVerwirftZurueckgehalteneMeldungen) {
    SkriptMeldungen m;
    {
        const MeldungenZurueckhalten halten;
        msgbox(QStringLiteral("von gestern"));
    }
    plattform_zuruecksetzen();
    zurueckgehaltene_meldungen_zeigen();
    EXPECT_TRUE(m.gezeigt.empty());
}

// --- End and DoEvents --------------------------------------------------------------------------

TEST_F(FensterTest, EndeWirftImTest) {
    try {
        programmBeenden(3);
        FAIL() << "End returned";
    } catch (const ProgrammEnde& e) {
        EXPECT_EQ(e.code, 3);
    }
}

TEST_F(FensterTest, EndeZeigtZuvorDieZurueckgehaltenenMeldungen) {
    SkriptMeldungen m;
    const MeldungenZurueckhalten halten;
    msgbox(QStringLiteral("Wichtige Systemdateien erstellt."));
    EXPECT_TRUE(m.gezeigt.empty());
    EXPECT_THROW(programmBeenden(0), ProgrammEnde);
    EXPECT_EQ(m.texte(), std::vector<QString>{"Wichtige Systemdateien erstellt."});
}

TEST_F(FensterTest, EndeImLoadVerlaesstDenZugriff) {
    vorbereiten["TestA"] = [](TestFenster& f) { f.beimLoad = [] { programmBeenden(0); }; };
    EXPECT_THROW(Forms::get("TestA"), ProgrammEnde);
}

TEST(ProgrammEndeTest, EndeBeendetDenProzessMitSeinemCode) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            setEndThrows(false);
            programmBeenden(7);
        },
        ::testing::ExitedWithCode(7), "");
}

TEST(EreignisseTest, EreignisseVerarbeitenLaesstAnstehendeEreignisseLaufen) {
    bool gelaufen = false;
    QTimer::singleShot(0, [&] { gelaufen = true; });
    ereignisseVerarbeiten();
    EXPECT_TRUE(gelaufen);
}

}  // namespace
}  // namespace pwk
