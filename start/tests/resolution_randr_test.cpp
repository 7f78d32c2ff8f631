// The RandR display service against an X server of the test's own: an Xvfb on a display
// number the server picks itself, with extra modes added to its only output. Skipped where
// Xvfb is not installed.
#include "start/resolution_randr.h"

#include "start/tests/options_testhilfe.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QSize>
#include <QStandardPaths>

#include <csignal>
#include <sys/prctl.h>

// Xlib's macros clash with Qt's names: its headers come last.
#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

namespace pwk {
// A mode in failure messages, with its refresh rate; found by argument-dependent lookup.
static void PrintTo(const Anzeigemodus& m, std::ostream* os) { *os << m.text().toStdString() << '@' << m.hertz; }
}  // namespace pwk

namespace pwk::test {
namespace {

// A mode's timings as a monitor would report them; the refresh rate follows from them.
struct Zeiten {
    const char* name;
    unsigned breite;
    unsigned hoehe;
    unsigned long takt;  // pixel clock in hertz
    unsigned hGesamt;
    unsigned vGesamt;
};
const Zeiten k800bei60{"800x600", 800, 600, 40000000, 1056, 628};      // 60.3 Hz
const Zeiten k1024bei60{"1024x768", 1024, 768, 65000000, 1344, 806};    // 60.0 Hz
const Zeiten k1024bei75{"1024x768@75", 1024, 768, 78750000, 1312, 800};  // 75.0 Hz
const Zeiten k1024x576{"1024x576", 1024, 576, 46970000, 1296, 604};    // 60.0 Hz

// Where the test puts the output's picture before the service is asked: a mode at a place.
struct Lage {
    Zeiten modus;
    int x;
    int y;
};

// An Xvfb of the test's own. It writes the display number it found free to the pipe of
// its standard output (-displayfd), keeps its state when clients leave (-noreset) and ends
// with the test, even when the test process dies.
class EigenesXvfb {
public:
    EigenesXvfb() = default;
    EigenesXvfb(const EigenesXvfb&) = delete;
    EigenesXvfb& operator=(const EigenesXvfb&) = delete;
    ~EigenesXvfb() {
        if (d_) XCloseDisplay(d_);
        if (prozess_.state() != QProcess::NotRunning) {
            prozess_.terminate();
            if (!prozess_.waitForFinished(5000)) {
                prozess_.kill();
                prozess_.waitForFinished(5000);
            }
        }
    }

    static bool installiert() { return !QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty(); }

    // Starts the server with one screen of the given size at depth 24; empty on success,
    // otherwise what went wrong.
    QString starten(QSize groesse, const QStringList& weitere = {}) {
        QStringList argumente{QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-noreset"),
                              QStringLiteral("-nolisten"), QStringLiteral("tcp"), QStringLiteral("-screen"),
                              QStringLiteral("0"),
                              QStringLiteral("%1x%2x24").arg(groesse.width()).arg(groesse.height())};
        argumente += weitere;
        prozess_.setStandardErrorFile(QProcess::nullDevice());
        prozess_.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
        prozess_.start(QStringLiteral("Xvfb"), argumente);
        if (!prozess_.waitForStarted(5000)) return QStringLiteral("Xvfb startet nicht");
        QByteArray ausgabe;
        const QDeadlineTimer frist(10000);
        while (!ausgabe.contains('\n')) {
            if (frist.hasExpired() || prozess_.state() == QProcess::NotRunning)
                return QStringLiteral("Xvfb nennt keine Anzeige");
            prozess_.waitForReadyRead(200);
            ausgabe += prozess_.readAllStandardOutput();
        }
        name_ = ':' + ausgabe.trimmed();
        d_ = XOpenDisplay(name_.constData());
        if (!d_) return QStringLiteral("keine Verbindung zu ") + QString::fromLatin1(name_);
        return {};
    }

    const QByteArray& name() const { return name_; }

    // Adds a mode to the screen's only output, as a monitor with more modes would offer.
    void modusHinzufuegen(const Zeiten& z) {
        QByteArray name(z.name);
        XRRModeInfo info{};
        info.width = z.breite;
        info.height = z.hoehe;
        info.dotClock = z.takt;
        info.hTotal = z.hGesamt;
        info.vTotal = z.vGesamt;
        info.name = name.data();
        info.nameLength = static_cast<unsigned>(name.size());
        const Window wurzel = XDefaultRootWindow(d_);
        XRRScreenResources* res = XRRGetScreenResources(d_, wurzel);
        ASSERT_NE(res, nullptr);
        ASSERT_EQ(res->noutput, 1);
        const RRMode modus = XRRCreateMode(d_, wurzel, &info);
        XRRAddOutputMode(d_, res->outputs[0], modus);
        XRRFreeScreenResources(res);
        XSync(d_, False);
    }

    // Shows the mode of that name at that place on the output, with the screen's size kept.
    void zeigen(const Lage& lage) {
        const Window wurzel = XDefaultRootWindow(d_);
        XRRScreenResources* res = XRRGetScreenResources(d_, wurzel);
        ASSERT_NE(res, nullptr);
        RRMode modus = 0;
        for (int k = 0; k < res->nmode; ++k) {
            if (QByteArray(res->modes[k].name) == lage.modus.name) modus = res->modes[k].id;
        }
        ASSERT_NE(modus, 0u) << lage.modus.name;
        RROutput ausgang = res->outputs[0];
        const Status s = XRRSetCrtcConfig(d_, res, res->crtcs[0], CurrentTime, lage.x, lage.y, modus, RR_Rotate_0,
                                          &ausgang, 1);
        XRRFreeScreenResources(res);
        ASSERT_EQ(s, RRSetConfigSuccess);
    }

    // Where the output's picture stands on the screen now.
    QPoint ort() const {
        XRRScreenResources* res = XRRGetScreenResources(d_, XDefaultRootWindow(d_));
        if (!res) return QPoint(-1, -1);
        XRRCrtcInfo* c = XRRGetCrtcInfo(d_, res, res->crtcs[0]);
        const QPoint p = c ? QPoint(c->x, c->y) : QPoint(-1, -1);
        if (c) XRRFreeCrtcInfo(c);
        XRRFreeScreenResources(res);
        return p;
    }

    // The size of the screen now, asked of the server.
    QSize groesse() const {
        Window wurzel = 0;
        int x = 0, y = 0;
        unsigned breite = 0, hoehe = 0, rand = 0, tiefe = 0;
        XGetGeometry(d_, XDefaultRootWindow(d_), &wurzel, &x, &y, &breite, &hoehe, &rand, &tiefe);
        return QSize(static_cast<int>(breite), static_cast<int>(hoehe));
    }

private:
    QProcess prozess_;
    QByteArray name_;
    Display* d_ = nullptr;
};

void anwendungSicherstellen() {
    if (!QCoreApplication::instance()) {
        static int argc = 1;
        static char name[] = "start_tests";
        static char* argv[] = {name, nullptr};
        new QApplication(argc, argv);
    }
}

// What the service lists for the modes above on a screen of depth 24 (32 bits per pixel).
const Anzeigemodus m1280x1024{1280, 1024, 32, 0};  // Xvfb's own mode carries no timings
const Anzeigemodus m800bei60{800, 600, 32, 60};
const Anzeigemodus m1024bei60{1024, 768, 32, 60};
const Anzeigemodus m1024bei75{1024, 768, 32, 75};
const Anzeigemodus m1024x576{1024, 576, 32, 60};

// A screen of 1280 x 1024, which is also the largest the server allows, whose output
// offers 800 x 600, 1024 x 768 at two rates and 1024 x 576.
class RandrTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { anwendungSicherstellen(); }
    void SetUp() override {
        if (!EigenesXvfb::installiert()) GTEST_SKIP() << "Xvfb ist nicht installiert";
        const QString fehler = xvfb_.starten(QSize(1280, 1024));
        ASSERT_TRUE(fehler.isEmpty()) << fehler.toStdString();
        for (const Zeiten& z : {k800bei60, k1024bei60, k1024bei75, k1024x576}) xvfb_.modusHinzufuegen(z);
    }

    EigenesXvfb xvfb_;
};

TEST_F(RandrTest, ListetDieModiDesAusgangsMitFarbtiefeUndBildwiederholrate) {
    const RandrAnzeige anzeige(xvfb_.name());
    EXPECT_TRUE(RandrAnzeige::verfuegbar(xvfb_.name()));
    EXPECT_EQ(anzeige.modi(), (std::vector<Anzeigemodus>{m1280x1024, m800bei60, m1024bei60, m1024bei75, m1024x576}));
    EXPECT_EQ(anzeige.aktuell(), m1280x1024);
    EXPECT_TRUE(anzeige.kannWechseln());
}

struct Schritt {
    Anzeigemodus ziel;
    Wechselantwort antwort;
    Anzeigemodus danach;  // the mode shown afterwards
    QSize groesse;  // the screen's size afterwards
    QPoint ort{};  // where the picture stands afterwards
};
struct WechselFall {
    const char* name;
    std::vector<Schritt> schritte;
    std::optional<Lage> vorher{};  // the picture before the first step (else Xvfb's own)
};
void PrintTo(const WechselFall& f, std::ostream* os) { *os << f.name; }

class RandrWechselTest : public RandrTest, public ::testing::WithParamInterface<WechselFall> {};

TEST_P(RandrWechselTest, WechseltUndMeldetFehlschlaege) {
    if (GetParam().vorher) xvfb_.zeigen(*GetParam().vorher);
    RandrAnzeige anzeige(xvfb_.name());
    int n = 0;
    for (const Schritt& s : GetParam().schritte) {
        SCOPED_TRACE(::testing::Message() << "Schritt " << ++n << ": " << s.ziel.text().toStdString() << '@'
                                          << s.ziel.hertz);
        EXPECT_EQ(anzeige.wechseln(s.ziel), s.antwort);
        EXPECT_EQ(anzeige.aktuell(), s.danach);
        EXPECT_EQ(xvfb_.groesse(), s.groesse);
        EXPECT_EQ(xvfb_.ort(), s.ort);
    }
}

const QSize kGross(1280, 1024);
const QSize kMittel(1024, 768);
const QSize kKlein(800, 600);
const QPoint kVersetzt(480, 424);
const Lage kVersetzt800{k800bei60, 480, 424};
constexpr Wechselantwort kOk = Wechselantwort::Gewechselt;
constexpr Wechselantwort kFehler = Wechselantwort::Fehlgeschlagen;

INSTANTIATE_TEST_SUITE_P(
    Faelle, RandrWechselTest,
    ::testing::Values(
        WechselFall{"kleinerUndZurueck", {{m800bei60, kOk, m800bei60, kKlein}, {m1280x1024, kOk, m1280x1024, kGross}}},
        WechselFall{"schrittweiseGroesser",
                    {{m800bei60, kOk, m800bei60, kKlein},
                     {m1024bei75, kOk, m1024bei75, kMittel},
                     {m1280x1024, kOk, m1280x1024, kGross}}},
        WechselFall{"andereBildwiederholrate",
                    {{m1024bei60, kOk, m1024bei60, kMittel},
                     {m1024bei75, kOk, m1024bei75, kMittel},
                     {m1280x1024, kOk, m1280x1024, kGross}}},
        WechselFall{"derselbeModus", {{m1280x1024, kOk, m1280x1024, kGross}}},
        // The picture stands at 480, 424: the screen would have to grow beyond 1280 x 1024,
        // which the server refuses; nothing changes.
        WechselFall{"versetztZuGross", {{m1024bei60, kFehler, m800bei60, kGross, kVersetzt}}, kVersetzt800},
        // Also narrower: the picture is switched off before the screen is changed, and
        // comes back when the server refuses the size.
        WechselFall{"versetztBreiterUndFlacher", {{m1024x576, kFehler, m800bei60, kGross, kVersetzt}}, kVersetzt800},
        // A picture off the origin keeps its place; the screen becomes the size that holds it.
        WechselFall{"versetztPassend", {{m1024bei60, kOk, m1024bei60, QSize(1248, 936), QPoint(224, 168)}},
                    Lage{k800bei60, 224, 168}},
        WechselFall{"nichtVorhanden", {{Anzeigemodus{640, 480, 32, 60}, kFehler, m1280x1024, kGross}}},
        WechselFall{"andereFarbtiefe", {{Anzeigemodus{1024, 768, 16, 60}, kFehler, m1280x1024, kGross}}},
        WechselFall{"andereBildwiederholrate85", {{Anzeigemodus{1024, 768, 32, 85}, kFehler, m1280x1024, kGross}}}),
    fallName);

// Without RandR, or without a server, the service offers nothing, refuses a change and
// does not hang; the program keeps the display that only reads Qt's screen.
struct OhneRandrFall {
    const char* name;
    bool server;  // an Xvfb without the extension; otherwise a display nobody serves
};
void PrintTo(const OhneRandrFall& f, std::ostream* os) { *os << f.name; }

class OhneRandrTest : public ::testing::TestWithParam<OhneRandrFall> {
protected:
    static void SetUpTestSuite() { anwendungSicherstellen(); }
};

TEST_P(OhneRandrTest, BietetNichtsUndWechseltNicht) {
    EigenesXvfb xvfb;
    QByteArray name;
    if (GetParam().server) {
        if (!EigenesXvfb::installiert()) GTEST_SKIP() << "Xvfb ist nicht installiert";
        const QString fehler = xvfb.starten(QSize(1024, 768), {QStringLiteral("-extension"), QStringLiteral("RANDR")});
        ASSERT_TRUE(fehler.isEmpty()) << fehler.toStdString();
        name = xvfb.name();
    } else {
        // A display number whose socket does not exist.
        int n = 4321;
        while (QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n))) ++n;
        name = ':' + QByteArray::number(n);
    }
    EXPECT_FALSE(RandrAnzeige::verfuegbar(name));
    RandrAnzeige anzeige(name);
    EXPECT_TRUE(anzeige.modi().empty());
    EXPECT_EQ(anzeige.aktuell(), std::nullopt);
    EXPECT_EQ(anzeige.wechseln(m800bei60), Wechselantwort::Fehlgeschlagen);
}

INSTANTIATE_TEST_SUITE_P(Faelle, OhneRandrTest,
                         ::testing::Values(OhneRandrFall{"serverOhneRandr", true},
                                           OhneRandrFall{"keinServer", false}),
                         fallName);

TEST(RandrAuswahl, AndererPlattformBleibtDieQtAnzeige) {
    anwendungSicherstellen();
    ASSERT_NE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    EXPECT_EQ(randr_anzeige_des_programms(), nullptr);
}

// The options dialog's button on a real (virtual) X server.
struct DialogFall {
    const char* name;
    QSize schirm;
    std::vector<Zeiten> zusaetzlich;
    int knopf;
    bool jedesMal;
    QByteArray resolutions;
    std::vector<QString> meldungen;
    Anzeigemodus danach;
    QSize groesse;
    std::optional<Lage> vorher{};
};
void PrintTo(const DialogFall& f, std::ostream* os) { *os << f.name; }

class RandrDialogTest : public OptionenTest, public ::testing::WithParamInterface<DialogFall> {
protected:
    void SetUp() override {
        if (!EigenesXvfb::installiert()) GTEST_SKIP() << "Xvfb ist nicht installiert";
        OptionenTest::SetUp();
        if (HasFatalFailure()) return;
        const QString fehler = xvfb_.starten(GetParam().schirm);
        ASSERT_TRUE(fehler.isEmpty()) << fehler.toStdString();
        for (const Zeiten& z : GetParam().zusaetzlich) xvfb_.modusHinzufuegen(z);
        if (GetParam().vorher) xvfb_.zeigen(*GetParam().vorher);
        anzeige_ = std::make_unique<RandrAnzeige>(xvfb_.name());
        Anzeige::install(anzeige_.get());
    }
    void TearDown() override {
        Anzeige::install(nullptr);
        if (EigenesXvfb::installiert()) OptionenTest::TearDown();
    }

    EigenesXvfb xvfb_;
    std::unique_ptr<RandrAnzeige> anzeige_;
};

TEST_P(RandrDialogTest, AufloesungAendern) {
    const DialogFall& fall = GetParam();
    OptionenDialog& f = dialog();
    f.aufloesungOptionen(fall.knopf)->setValue(true);
    f.beiJedemStartHaken->setValue(fall.jedesMal ? 1 : 0);

    f.aufloesungAendern();

    EXPECT_EQ(lies(QStringLiteral("\\resolutions")), fall.resolutions);
    EXPECT_EQ(texte(), fall.meldungen);
    EXPECT_EQ(anzeige_->aktuell(), fall.danach);
    EXPECT_EQ(xvfb_.groesse(), fall.groesse);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, RandrDialogTest,
    ::testing::Values(
        // Of the two 1024 x 768 modes the one listed last, at 75 Hz.
        DialogFall{"letzterGleicherModus", kGross, {k800bei60, k1024bei60, k1024bei75}, 2, true,
                   "4\r\n1,\"1280x1024x32\"\r\n2,\"800x600x32\"\r\n3,\"1024x768x32\"\r\n4,\"1024x768x32\"\r\n", {},
                   m1024bei75, kMittel},
        DialogFall{"hinweisNachDemWechsel", kGross, {k800bei60}, 1, false,
                   "2\r\n1,\"1280x1024x32\"\r\n2,\"800x600x32\"\r\n", {kMeldungAufloesungGeaendert}, m800bei60, kKlein},
        DialogFall{"nichtAngeboten", kGross, {k800bei60}, 3, true, "2\r\n1,\"1280x1024x32\"\r\n2,\"800x600x32\"\r\n",
                   {}, m1280x1024, kGross},
        // The picture stands at 480, 424: 1024 x 768 there needs a larger screen than the
        // server allows.
        DialogFall{"vomServerAbgelehnt", kGross, {k800bei60, k1024bei60}, 2, false,
                   "3\r\n1,\"1280x1024x32\"\r\n2,\"800x600x32\"\r\n3,\"1024x768x32\"\r\n",
                   {kMeldungAufloesungFehler}, m800bei60, kGross, kVersetzt800}),
    fallName);

}  // namespace
}  // namespace pwk::test
