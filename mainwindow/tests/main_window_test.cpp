// The main window: its load (controls, menus, layout, background, state files), its
// activation (the main-window start with and without the full refresh) and its end.
#include "core/dateien/date.h"
#include "core/dateien/paths.h"
#include "core/dateien/record.h"
#include "core/dateien/spieltag_wort.h"
#include "core/dateien/store.h"
#include "core/laden/loaders.h"
#include "core/tests/liga_testdaten.h"
#include "mainwindow/main_window.h"
#include "mainwindow/tests/hauptfenster_testhilfe.h"
#include "platform/controls.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLinearGradient>
#include <QMenu>
#include <QPainter>
#include <QMenuBar>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <new>
#include <stdexcept>
#include <thread>

#include <vector>

namespace pwk {
namespace {

using test::lesen;
using test::N;
using test::schreiben;
using test::T;

const QStringList kTeams = {QStringLiteral("SV Nord"), QStringLiteral("FC Süd"), QStringLiteral("TuS West"),
                            QStringLiteral("VfB Ost")};
const QStringList kSpieler = {QStringLiteral("Anton Adler"), QStringLiteral("Bernd Bär"),
                              QStringLiteral("Carl Clausen")};
const QStringList kSpiele = {QStringLiteral("FC Süd2024_(Heim)"), QStringLiteral("TuS West2024_(Ausw)")};

void kaderSchreiben(const QStringList& spieler) {
    test::kaderSchreiben(QStringLiteral("erste"), spieler, QStringLiteral("0123"));
}

// A small data folder as the first start leaves it, with one league of four teams, a
// squad of three players and two recorded games.
void datenordnerAnlegen() {
    ASSERT_TRUE(test::datenordnerAnlegen(QStringLiteral("Kreisliga"), QStringLiteral("SV Nord")));
    schreiben(QStringLiteral("\\starter"), RecordWriter().number(1));

    RecordWriter liga;
    liga.line({T(QStringLiteral("Kreisliga")), T(QStringLiteral("2024/2025")), N(kTeams.size())});
    for (const QString& t : kTeams) liga.text(t);
    schreiben(QStringLiteral("\\liga\\Kreisliga"), liga);
    for (int d = 1; d <= spieltage_fuer_teams(static_cast<int>(kTeams.size())); ++d) {
        test::spieltagSchreiben(QStringLiteral("Kreisliga"), d,
                                {{kTeams[0], kTeams[1], {}, {}}, {kTeams[2], kTeams[3], {}, {}}},
                                Date::fromYmd(2024, 8, 1).addDays(7 * d));
    }
    schreiben(QStringLiteral("\\liga\\ligen"), test::namensliste({QStringLiteral("Kreisliga")}));
    kaderSchreiben(kSpieler);

    schreiben(QStringLiteral("\\liga\\spiele\\allespiele_Kreisliga"), test::namensliste(kSpiele));
    for (const QString& s : kSpiele) {
        RecordWriter spiel;
        spiel.number(0);
        for (int k = 1; k <= 11; ++k) spiel.text(QStringLiteral("Spieler%1").arg(k));
        spiel.line({T(QStringLiteral("4-4-2")), T(QStringLiteral("Gegner"))});
        schreiben(QStringLiteral("\\liga\\spiele\\SP106_") + s, spiel);
    }
}

QStringList eintraege(const ListBox& l) {
    QStringList namen;
    for (int i = 0; i < l.listCount(); ++i) namen.append(l.list(i));
    return namen;
}

class HauptfensterTest : public test::HauptfensterOrdnerTest {
protected:
    HauptfensterTest() : HauptfensterOrdnerTest(Date::fromYmd(2024, 3, 17)) {}

    void SetUp() override {
        HauptfensterOrdnerTest::SetUp();
        if (HasFatalFailure()) return;
        datenordnerAnlegen();
    }

    void TearDown() override {
        Forms::unloadAll();
        HauptfensterOrdnerTest::TearDown();
    }

    // Attaches a handler for the length of the test.
    void anhaengen(Hauptereignis ereignis, Behandlung b) { hauptfenster_ereignis_setzen(ereignis, std::move(b)); }

    void anhaengenMaus(MausEreignis ereignis, MausBehandlung b) {
        hauptfenster_maus_ereignis_setzen(ereignis, std::move(b));
    }

    // The main window, loaded and shown: showing it runs its activation.
    HauptFenster& zeigen() {
        HauptFenster& f = hauptfenster();
        f.Show();
        return f;
    }

    std::vector<QString> texte() const { return meldungen_->texte(); }

private:
};

// --- Load ------------------------------------------------------------------------------------

TEST_F(HauptfensterTest, LaedtVerborgenMitBenanntenSteuerelementenUndStartwerten) {
    HauptFenster& f = hauptfenster();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.objectName(), QStringLiteral("HauptFenster"));
    EXPECT_TRUE(f.windowTitle().startsWith(QStringLiteral("PWK - Pitchwerk")));
    EXPECT_TRUE(texte().empty()) << texte().front().toStdString();

    for (const char* name : {"hauptbild", "spieltagstafel", "naechsteTageTafel", "beteiligungTafel", "kalenderTafel",
                             "monitorBild", "bildschirmfotoBild", "uebungsvorschau"}) {
        EXPECT_NE(f.findChild<PictureBox*>(QString::fromLatin1(name)), nullptr) << name;
    }
    for (const char* name : {"spielerListe", "mannschaftsListe", "spieleListe"}) {
        EXPECT_NE(f.findChild<ListBox*>(QString::fromLatin1(name)), nullptr) << name;
    }

    // The hidden boxes: their design texts, except those the load writes; none shown.
    const std::vector<std::pair<TextBox*, QString>> boxen = {
        {f.adressenSeiteFeld, QStringLiteral("adressenSeiteFeld")},
        {f.eroeffnungZaehlerFeld, QStringLiteral("10")},
        {f.kaderAnimationZaehlerFeld, QStringLiteral("1")},
        {f.kalendertagFeld, QStringLiteral("kalendertagFeld")},
        {f.arbeitsordnerFeld, QStringLiteral("arbeitsordnerFeld")},
        {f.unbenutztesFeld, QStringLiteral("unbenutztesFeld")},
        {f.spieltagFeld, QStringLiteral("spieltagFeld")},
        {f.tafelDatumFeld, QStringLiteral("17.03.2024")},
        {f.aktualisiertFeld, QStringLiteral("aktualisiertFeld")},
    };
    for (const auto& [box, text] : boxen) {
        EXPECT_EQ(box->text(), text) << box->objectName().toStdString();
        EXPECT_TRUE(box->isHidden()) << box->objectName().toStdString();
    }

    EXPECT_EQ(f.animationsTakt->interval(), 60);
    EXPECT_EQ(f.monitorTakt->interval(), 0);
    EXPECT_EQ(lesen(QStringLiteral("\\timer")), QByteArray("\"Menu\"\r\n"));

    // The side panels of the standard layout.
    for (PictureBox* p : {f.hauptbild, f.spieltagstafel, f.naechsteTageTafel, f.beteiligungTafel, f.monitorBild}) {
        EXPECT_FALSE(p->isHidden()) << p->objectName().toStdString();
    }
    for (PictureBox* p : {f.kalenderTafel, f.bildschirmfotoBild, f.uebungsvorschau}) {
        EXPECT_TRUE(p->isHidden()) << p->objectName().toStdString();
    }

    // The quick-info lists stay empty until the first activation.
    for (ListBox* l : {f.spielerListe, f.mannschaftsListe, f.spieleListe}) EXPECT_EQ(l->listCount(), 0);
    EXPECT_EQ(f.spielernameBeschriftung->text(), QStringLiteral("Spielername:"));
    EXPECT_EQ(f.mannschaftBeschriftung->text(), QStringLiteral("Mannschaft:"));
    EXPECT_EQ(f.schnellInfoRahmen->title(), QStringLiteral("Schnell-Info"));
    EXPECT_EQ(f.onlineRahmen->title(), QStringLiteral("Online"));
}

TEST_F(HauptfensterTest, KnoepfeTragenIhreBeschriftungen) {
    HauptFenster& f = hauptfenster();
    const std::vector<std::pair<QString, QString>> knoepfe = {
        {QStringLiteral("aktuellerSpieltagKnopf"), QStringLiteral("aktueller Spieltag")},
        {QStringLiteral("spielerkaderAKnopf"), QStringLiteral("SpK A")},
        {QStringLiteral("spielerkaderBKnopf"), QStringLiteral("SpK B")},
        {QStringLiteral("spielernotenKnopf"), QStringLiteral("Spielernoten")},
        {QStringLiteral("trainingInhaltKnopf"), QStringLiteral("Training - Inhalt")},
        {QStringLiteral("trainingBeteiligungKnopf"), QStringLiteral("Training - Beteiligung")},
        {QStringLiteral("tabelleKnopf"), QStringLiteral("Tabelle")},
        {QStringLiteral("spielplanKnopf"), QStringLiteral("Spielplan")},
        {QStringLiteral("kalenderAktuellKnopf"), QStringLiteral("Kalender aktuell")},
        {QStringLiteral("monatZurueckKnopf"), QStringLiteral("<")},
        {QStringLiteral("monatVorKnopf"), QStringLiteral(">")},
        {QStringLiteral("jahreskalenderKnopf"), QStringLiteral("Jahreskalender")},
        {QStringLiteral("jahrZurueckKnopf"), QStringLiteral("<")},
        {QStringLiteral("jahrVorKnopf"), QStringLiteral(">")},
        {QStringLiteral("adressenKnopf"), QStringLiteral("Adressen")},
        {QStringLiteral("ansichtenKnopf"), QStringLiteral("Ansichten")},
        {QStringLiteral("bildschirmausdruckKnopf"), QStringLiteral("Bildschirmausdruck")},
        {QStringLiteral("uebungenHerunterladenKnopf"), QStringLiteral("Übungen herunterladen")},
    };
    for (const auto& [name, caption] : knoepfe) {
        const auto* k = f.findChild<QPushButton*>(name);
        ASSERT_NE(k, nullptr) << name.toStdString();
        EXPECT_EQ(k->text(), caption) << name.toStdString();
        // Seventeen in the button bar, the download button in the online frame.
        EXPECT_EQ(k->parentWidget(),
                  name == QLatin1String("uebungenHerunterladenKnopf") ? f.onlineRahmen : f.knopfleiste)
            << name.toStdString();
    }
}

TEST_F(HauptfensterTest, MenueleisteHatNeunMenuesInIhrerReihenfolge) {
    HauptFenster& f = hauptfenster();
    QStringList titel;
    for (QAction* a : f.Menueleiste->actions()) titel.append(a->text());
    EXPECT_EQ(titel, (QStringList{QStringLiteral("&Datei"), QStringLiteral("&Liga"), QStringLiteral("&Training"),
                                  QStringLiteral("Aufstellung/Taktik"), QStringLiteral("Statistik"),
                                  QStringLiteral("Sonstiges"), QStringLiteral("Internet"),
                                  QStringLiteral("Datensicherung"), QStringLiteral("?")}));

    // The entries of "&Datei" in their order, "Drucken" apart from "Print-Outs".
    QStringList datei;
    for (QAction* a : f.menue(QStringLiteral("datei"))->menu()->actions()) datei.append(a->objectName());
    EXPECT_EQ(datei, (QStringList{QStringLiteral("optionen"), QStringLiteral("updatesNews"),
                                  QStringLiteral("ansichten"), QStringLiteral("neueLiga"),
                                  QStringLiteral("ergebnisseEingeben"), QStringLiteral("kaderBearbeiten"),
                                  QStringLiteral("drucken"), QStringLiteral("druckausgaben"), QStringLiteral("notDateien"),
                                  QStringLiteral("ende")}));

    // Captions exactly as shown, trailing blanks included, found by the entry's name.
    const std::vector<std::pair<QString, QString>> eintraege = {
        {QStringLiteral("ende"), QStringLiteral("&Ende")},
        {QStringLiteral("drucken"), QStringLiteral("Drucken")},
        {QStringLiteral("druckausgaben"), QStringLiteral("Print-Outs")},
        {QStringLiteral("kaderDrucken"), QStringLiteral("Spielerkader (Einsätze, Tore, ...) ")},
        {QStringLiteral("kaderAdressenDrucken"), QStringLiteral("Spielerkader (Adresse, Telefon, ...) ")},
        {QStringLiteral("sechsMonateDrucken"), QStringLiteral("die nächsten 6 Monate (1 Seite)")},
        {QStringLiteral("tabelle"), QStringLiteral("&Tabelle")},
        {QStringLiteral("kreuztabelle"), QStringLiteral("Kreuztabelle")},
        {QStringLiteral("beteiligungUebersicht"), QStringLiteral("Übersicht")},
        {QStringLiteral("torschuetzenliste"), QStringLiteral("Torschützenliste")},
        {QStringLiteral("spieleLoeschen"), QStringLiteral("Spiele löschen")},
        {QStringLiteral("trainingEintragen"), QStringLiteral("Trainingseinheit/-plan eintragen")},
        {QStringLiteral("internet"), QStringLiteral("Internet")},
        {QStringLiteral("hilfe"), QStringLiteral("?")},
        {QStringLiteral("info"), QStringLiteral("Info")},
    };
    for (const auto& [name, caption] : eintraege) {
        QAction* a = f.menue(name);
        ASSERT_NE(a, nullptr) << name.toStdString();
        EXPECT_EQ(a->text(), caption) << name.toStdString();
    }

    // Every entry's name names one entry only.
    const QList<QAction*> alle = f.Menueleiste->findChildren<QAction*>();
    QStringList namen;
    for (QAction* a : alle) {
        if (a->objectName().isEmpty() || namen.contains(a->objectName())) continue;
        namen.append(a->objectName());
        int gleich = 0;
        for (QAction* b : alle) gleich += b->objectName() == a->objectName() ? 1 : 0;
        EXPECT_EQ(gleich, 1) << a->objectName().toStdString();
    }
    EXPECT_GE(namen.size(), 100);
}

TEST_F(HauptfensterTest, SteuerelementeLiegenAnIhrenBruchteilenDesBildschirms) {
    HauptFenster& f = hauptfenster();
    const double sw = bildschirmBreiteTwips();
    const double sh = bildschirmHoeheTwips();
    // Edges in pixels of the container, as rounded from unrounded twips.
    auto px = [](double twips) { return qRound(twips / kTwipsProPixel); };
    auto erwartet = [&](double l, double o, double b, double h) {
        return QRect(px(l), px(o), px(l + b) - px(l), px(o + h) - px(o));
    };
    // A picture box rounds its corner and its size (it keeps the size in twips as set).
    auto bild = [&](double l, double o, double b, double h) { return QRect(px(l), px(o), px(b), px(h)); };

    EXPECT_EQ(lageTwips(&f), QRectF(0, 0, sw, sh));

    EXPECT_EQ(f.knopfleiste->geometry(), erwartet(0, 0, 0.99 * sw, 0.09 * sh));
    EXPECT_EQ(f.schnellInfoRahmen->geometry(), erwartet(0.005 * sw, 0.1 * sh, 0.135 * sw, 0.66 * sh));
    // The centre picture fills its place, which scrolls only a taller drawing.
    EXPECT_EQ(f.Bildbereich->geometry(), bild(0.15 * sw, 0.1 * sh, 0.49 * sw, 0.77 * sh));
    EXPECT_EQ(f.hauptbild->geometry(), QRect(QPoint(0, 0), f.Bildbereich->size()));
    EXPECT_DOUBLE_EQ(f.hauptbild->breite(), 0.49 * sw);
    EXPECT_DOUBLE_EQ(f.hauptbild->hoehe(), 0.77 * sh);
    EXPECT_EQ(f.kalenderTafel->geometry(), bild(0.65 * sw, 0.1 * sh, 0.34 * sw, 0.77 * sh));
    EXPECT_EQ(f.uebungsvorschau->geometry(), f.beteiligungTafel->geometry());

    // Inside the quick-info frame: the player list sits 0.02 of the frame's width further left.
    const double fw2 = 0.135 * sw;
    const double fh2 = 0.66 * sh;
    EXPECT_EQ(f.spieleListe->geometry(), erwartet(0.05 * fw2, 0.05 * fh2, 0.9 * fw2, 0.3 * fh2));
    EXPECT_EQ(f.spielerListe->geometry(), erwartet(0.03 * fw2, 0.39 * fh2, 0.9 * fw2, 0.3 * fh2));
    EXPECT_EQ(f.mannschaftsListe->geometry(), erwartet(0.05 * fw2, 0.73 * fh2, 0.9 * fw2, 0.25 * fh2));
    // The team list ends inside the frame, clear of its lower border and of the "Online"
    // frame below it, so its last row and its border show.
    EXPECT_LT(f.mannschaftsListe->geometry().bottom(), f.schnellInfoRahmen->contentsRect().bottom());

    // The button bar in units of u = FW / 8.2 with the margin m = 0.01 FW.
    const double fw1 = 0.99 * sw;
    const double fh1 = 0.09 * sh;
    const double u = fw1 / 8.2;
    const double m = 0.01 * fw1;
    EXPECT_EQ(f.aktuellerSpieltagKnopf->geometry(), erwartet(m, 0.15 * fh1, u, 0.4 * fh1));
    EXPECT_EQ(f.trainingBeteiligungKnopf->geometry(), erwartet(3.5 * u + m, 0.15 * fh1, 0.5 * u, 0.4 * fh1));
    EXPECT_EQ(f.jahrVorKnopf->geometry(), erwartet(2.75 * u + m, 0.55 * fh1, 0.25 * u, 0.4 * fh1));
    EXPECT_EQ(f.bildschirmausdruckKnopf->geometry(), erwartet(5 * u + m, 0.55 * fh1, u, 0.4 * fh1));
    EXPECT_EQ(f.monitorBild->geometry(), bild(6 * u + m, 0.14 * fh1, 2 * u, 0.81 * fh1));
    EXPECT_EQ(f.uebungenHerunterladenKnopf->geometry(), erwartet(0.1 * fw2, 0.3 * 0.1 * sh, 0.8 * fw2, 0.5 * 0.1 * sh));

    // The centre picture counts from 500, 500 in twips.
    EXPECT_EQ(f.hauptbild->scaleLeft(), 500);
    EXPECT_EQ(f.hauptbild->scaleTop(), 500);
}

TEST_F(HauptfensterTest, SchriftDerBilderRichtetSichNachDerBildschirmbreite) {
    HauptFenster& f = hauptfenster();
    const bool schmal = bildschirmBreiteTwips() < 12500;
    for (PictureBox* p : {f.hauptbild, f.spieltagstafel, f.naechsteTageTafel, f.beteiligungTafel}) {
        EXPECT_EQ(p->fontName, schmal ? QStringLiteral("Small Fonts") : QStringLiteral("Tahoma"));
        EXPECT_EQ(p->fontSize, schmal ? 7 : 8);
    }
    EXPECT_EQ(f.uebungsvorschau->fontName, schmal ? QStringLiteral("Small Fonts") : QStringLiteral("Tahoma"));
    EXPECT_EQ(f.kalenderTafel->fontName, QStringLiteral("Tahoma"));
    EXPECT_EQ(f.kalenderTafel->fontSize, 8.25);

    // The activation sets the name back to "Tahoma"; the size stays.
    zeigen();
    for (PictureBox* p : {f.hauptbild, f.spieltagstafel, f.naechsteTageTafel, f.beteiligungTafel}) {
        EXPECT_EQ(p->fontName, QStringLiteral("Tahoma"));
        EXPECT_EQ(p->fontSize, schmal ? 7 : 8);
    }
}

TEST_F(HauptfensterTest, MonitorboxZeigtDasRuhebild) {
    HauptFenster& f = hauptfenster();
    EXPECT_EQ(f.monitorBild->texte(), std::vector<QString>{QStringLiteral("PWK-Monitor [Start - Klick]")});
    const double h = f.monitorBild->hoehe();
    int baender = 0;
    for (const ZeichenBefehl& b : f.monitorBild->anzeigeliste()) {
        if (b.art == ZeichenBefehl::Art::Rechteck && b.gefuellt) {
            ++baender;
            EXPECT_EQ(b.fuellFarbe, QColor(0, 0, 255));
        }
        if (b.art == ZeichenBefehl::Art::Text) {
            EXPECT_TRUE(b.fett);
            EXPECT_EQ(b.farbe, QColor(Qt::white));
            EXPECT_DOUBLE_EQ(b.p1.y(), 0.37 * h);
        }
    }
    EXPECT_EQ(baender, 3);
    EXPECT_FALSE(f.monitorBild->fontBold);
    EXPECT_EQ(f.monitorBild->foreColor, QColor(Qt::black));
    EXPECT_EQ(f.zeichenFarbe, QColor(210, 210, 255));
}

TEST_F(HauptfensterTest, DerSternDerMonitorboxKommtVonIhremTeil) {
    std::vector<double> aufrufe;
    hauptfenster_prozeduren().stern_monitor = [&](double x, double y, const QColor& farbe, const QString& text,
                                                  double g) {
        EXPECT_EQ(farbe, QColor(210, 210, 255));
        EXPECT_TRUE(text.isEmpty());
        aufrufe = {x, y, g};
    };
    HauptFenster& f = hauptfenster();
    EXPECT_EQ(aufrufe, (std::vector<double>{0.06 * f.monitorBild->breite(), 0.58 * f.monitorBild->hoehe(), 1.2}));
}

TEST_F(HauptfensterTest, HintergrundbildFehltOderIstBeschaedigtOhneAbsturz) {
    struct Fall {
        const char* name;
        QByteArray inhalt;  // empty: no file
    };
    for (const Fall& fall : {Fall{"fehlt", {}}, Fall{"beschädigt", QByteArray("kein Bild")}}) {
        for (const bool vorbereitet : {false, true}) {
            SCOPED_TRACE(std::string(fall.name) + (vorbereitet ? ", vorbereitet" : ""));
            QFile::remove(QStringLiteral("hintergrund.jpg"));
            if (!fall.inhalt.isEmpty()) writeBytes(pfad(QStringLiteral("\\hintergrund.jpg")), fall.inhalt);
            if (vorbereitet) hauptbild_hintergrund_vorbereiten();
            HauptFenster& f = hauptfenster();
            EXPECT_TRUE(texte().empty());
            EXPECT_EQ(f.hauptbild->image().pixelColor(2, 2), QColor(Qt::white));
            Forms::unloadAll();
        }
    }
}

// The background decoded on a thread before the window is created is the picture the load
// reads itself, and the centre picture goes on from it the same way: taller, it reads the
// part it shows more of.
TEST_F(HauptfensterTest, VorbereitetesHintergrundbildGleichtDemSelbstGelesenen) {
    QImage foto(1600, 1200, QImage::Format_RGB32);
    {
        QPainter p(&foto);
        QLinearGradient g(0, 0, 1600, 1200);
        g.setColorAt(0, QColor(20, 120, 40));
        g.setColorAt(1, QColor(30, 60, 200));
        p.fillRect(foto.rect(), g);
        for (int i = 0; i < 16; ++i) p.fillRect(QRect(i * 100, (i * 70) % 1100, 40, 100), Qt::white);
    }
    ASSERT_TRUE(foto.save(QStringLiteral("hintergrund.jpg"), "JPG", 90));
    struct Stand {
        QImage bild, hoeher;
    };
    const auto laden = [](bool vorbereitet) {
        if (vorbereitet) hauptbild_hintergrund_vorbereiten();
        HauptFenster& f = hauptfenster();
        Stand s{f.hauptbild->picture(), {}};
        f.hauptbildHoehe(2 * f.hauptbildPlatz().height());
        f.hauptbild->clear();
        s.hoeher = f.hauptbild->picture();
        Forms::unloadAll();
        return s;
    };
    const Stand selbst = laden(false);
    const Stand vorbereitet = laden(true);
    ASSERT_FALSE(selbst.bild.isNull());
    EXPECT_LT(selbst.bild.width(), 1600);  // read only as far as the picture shows it
    EXPECT_EQ(vorbereitet.bild, selbst.bild);
    EXPECT_GT(selbst.hoeher.height(), selbst.bild.height());
    EXPECT_EQ(vorbereitet.hoeher, selbst.hoeher);

    // The preparation serves one window: the next one reads the file as it is then.
    QImage rot(1600, 1200, QImage::Format_RGB32);
    rot.fill(Qt::red);
    ASSERT_TRUE(rot.save(QStringLiteral("hintergrund.jpg"), "JPG", 90));
    EXPECT_GT(hauptfenster().hauptbild->picture().pixelColor(5, 5).red(), 200);
}

TEST_F(HauptfensterTest, HintergrundbildStehtImMittelbildUndBleibtBeimLoeschen) {
    QImage bild(40, 40, QImage::Format_RGB32);
    bild.fill(QColor(0, 128, 0));
    ASSERT_TRUE(bild.save(QStringLiteral("hintergrund.jpg"), "JPG"));
    HauptFenster& f = hauptfenster();
    f.hauptbild->clear();
    const QColor c = f.hauptbild->image().pixelColor(10, 10);
    EXPECT_LT(c.red(), 30);
    EXPECT_GT(c.green(), 100);
}

TEST_F(HauptfensterTest, StartladerDerEinDateiAnlegtBeendetDasLaden) {
    QFile::remove(pfad(QStringLiteral("\\liga\\spielerkader\\spielerkader_details_erste")));
    EXPECT_THROW(hauptfenster(), ProgrammEnde);
    EXPECT_EQ(texte(), std::vector<QString>{kMeldungNeueDetails});
    EXPECT_TRUE(dateiExistiert(pfad(QStringLiteral("\\liga\\spielerkader\\spielerkader_details_erste"))));
    // Nothing after the loader ran: \timer was not written.
    EXPECT_FALSE(dateiExistiert(pfad(QStringLiteral("\\timer"))));
}

// --- End ----------------------------------------------------------------------------------

TEST_F(HauptfensterTest, EndeFragtUndBeendetNurAufJa) {
    HauptFenster& f = hauptfenster();
    meldungen_->antworte(Antwort::Nein);
    f.beendenNachFrage();
    ASSERT_EQ(meldungen_->gezeigt.size(), 1u);
    EXPECT_EQ(meldungen_->gezeigt[0].text, QStringLiteral("Wollen Sie wirklich PWK beenden?"));
    EXPECT_EQ(meldungen_->gezeigt[0].titel, QStringLiteral("Info"));
    EXPECT_EQ(meldungen_->gezeigt[0].knoepfe, Knoepfe::JaNein);
    EXPECT_EQ(meldungen_->gezeigt[0].symbol, Symbol::Keines);

    meldungen_->antworte(Antwort::Ja);
    EXPECT_THROW(f.beendenNachFrage(), ProgrammEnde);
    EXPECT_EQ(meldungen_->gezeigt.size(), 2u);
}

TEST_F(HauptfensterTest, DasMenueEndeFuehrtZurSelbenFrage) {
    HauptFenster& f = hauptfenster();
    meldungen_->antworte(Antwort::Nein);
    f.menue(QStringLiteral("ende"))->trigger();
    EXPECT_EQ(texte(), std::vector<QString>{QStringLiteral("Wollen Sie wirklich PWK beenden?")});
}

TEST_F(HauptfensterTest, SchliessenBeendetOhneFrage) {
    HauptFenster& f = hauptfenster();
    EXPECT_THROW(f.QueryUnload(), ProgrammEnde);
    EXPECT_TRUE(texte().empty());
}

// --- Activation ---------------------------------------------------------------------------

TEST_F(HauptfensterTest, ErsteAktivierungFuelltDieListenOhneAuswahl) {
    HauptFenster& f = zeigen();
    EXPECT_EQ(eintraege(*f.spielerListe), kSpieler);
    EXPECT_EQ(eintraege(*f.mannschaftsListe), kTeams);
    EXPECT_EQ(eintraege(*f.spieleListe), kSpiele);
    for (ListBox* l : {f.spielerListe, f.mannschaftsListe, f.spieleListe})
        EXPECT_EQ(l->listIndex(), -1) << l->objectName().toStdString();
    EXPECT_EQ(f.aktualisiertFeld->text(), QStringLiteral("1"));
    EXPECT_EQ(f.tafelDatumFeld->text(), QStringLiteral("17.03.2024"));
    EXPECT_TRUE(texte().empty()) << texte().front().toStdString();

    const Datenbestand& ds = datenbestand();
    EXPECT_EQ(ds.kader_daten.kader_anzahl, 3);
    EXPECT_EQ(ds.liga_kopf.liga_saison, T(QStringLiteral("2024/2025")));
    EXPECT_EQ(ds.liga_kopf.liga_spieltage, 6);
}

// The start screen's wait runs the first activation ahead, hidden: the lists are filled
// before the show, whose activation it stands for, so the show reloads nothing and adds
// nothing, and brings the messages of the run ahead, as the first activation would have;
// the return after it reloads what the full refresh changed, as after any first activation.
TEST_F(HauptfensterTest, VorabAktivierungZeichnetVerborgenUndDasZeigenLaedtNichts) {
    QFile::remove(pfad(QStringLiteral("\\liga\\trainingsbeteiligung\\trainingsbeteiligung_td")));
    std::this_thread::sleep_for(std::chrono::milliseconds(2100));
    HauptFenster& f = hauptfenster();
    const int vorher = startlader_laeufe();
    const std::size_t ausDemLaden = texte().size();
    f.vorabAktivieren();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(eintraege(*f.mannschaftsListe), kTeams);
    EXPECT_EQ(f.aktualisiertFeld->text(), QStringLiteral("1"));
    EXPECT_EQ(texte().size(), ausDemLaden) << ausDemLaden;
    const int nachVorlauf = startlader_laeufe();
    EXPECT_EQ(nachVorlauf, vorher);  // drawn from what the window's load read

    f.Show();
    EXPECT_EQ(startlader_laeufe(), nachVorlauf);
    EXPECT_EQ(eintraege(*f.spielerListe), kSpieler);
    EXPECT_EQ(eintraege(*f.mannschaftsListe), kTeams);
    EXPECT_EQ(eintraege(*f.spieleListe), kSpiele);
    // Told once at the start, though the activation loads again and draws the panels.
    EXPECT_EQ(texte(), (std::vector<QString>{kMeldungKeineTrainingsdatei}));

    hauptfenster_starten();
    EXPECT_EQ(startlader_laeufe(), nachVorlauf + 1);
}

// The start loads the data once: in a folder at rest, the first activation draws from what
// the window's load read, and still shows the load's messages again, as a second load would;
// the activation after the full refresh reloads, and a return with nothing changed does not.
TEST_F(HauptfensterTest, ErsteAktivierungLaedtNichtNochEinmal) {
    QFile::remove(pfad(QStringLiteral("\\liga\\trainingsbeteiligung\\trainingsbeteiligung_td")));
    std::this_thread::sleep_for(std::chrono::milliseconds(2100));
    const int vorher = startlader_laeufe();
    HauptFenster& f = hauptfenster();
    EXPECT_EQ(startlader_laeufe(), vorher + 1);
    f.Show();
    EXPECT_EQ(startlader_laeufe(), vorher + 1);
    EXPECT_EQ(eintraege(*f.spielerListe), kSpieler);
    EXPECT_EQ(eintraege(*f.mannschaftsListe), kTeams);
    EXPECT_EQ(eintraege(*f.spieleListe), kSpiele);
    EXPECT_EQ(daten().spiele_daten->liga[1].spiele_anzahl, 2);
    // Told once at the start, though the activation loads again and draws the panels.
    EXPECT_EQ(texte(), (std::vector<QString>{kMeldungKeineTrainingsdatei}));

    // The full refresh changed the store (the team's table): the next return reloads it.
    hauptfenster_starten();
    EXPECT_EQ(startlader_laeufe(), vorher + 2);
    hauptfenster_starten();
    EXPECT_EQ(startlader_laeufe(), vorher + 2);
    // Each later activation tells the missing file again.
    EXPECT_EQ(texte().size(), 3u);
}

// The start leaves the recorded games to their first read: the first activation names a
// listed game whose file is missing, as their load would, and the first read of the store's
// games finds every game with its line-up, as a load at the start would have given, and so
// again after a game file changed and the window was activated.
TEST_F(HauptfensterTest, DieSpieleLadenBeimErstenLesen) {
    QFile::remove(pfad(QStringLiteral("\\liga\\spiele\\SP106_") + kSpiele.back()));
    HauptFenster& f = hauptfenster();
    f.Show();
    EXPECT_TRUE(daten().spiele_daten.aufgeschoben());
    ASSERT_EQ(meldungen_->gezeigt.size(), 1u);
    EXPECT_TRUE(meldungen_->gezeigt[0].text.contains(QStringLiteral("SP106_") + kSpiele.back()))
        << meldungen_->gezeigt[0].text.toStdString();

    EXPECT_EQ(daten().spiele_daten->spiele_anzahl(1), static_cast<int>(kSpiele.size()));
    EXPECT_FALSE(daten().spiele_daten.aufgeschoben());
    EXPECT_EQ(daten().spiele_daten->spiel(1, 1).schluessel, T(kSpiele.front()));
    EXPECT_EQ(daten().spiele_daten->aufstellung(1, 1, 11), T(QStringLiteral("Spieler11")));
    EXPECT_EQ(daten().spiele_daten->aufstellung(1, static_cast<int>(kSpiele.size()), 11), Item());

    // A game file rewritten: the next activation leaves the games pending again, and the
    // next reader sees the new line-up.
    RecordWriter spiel;
    spiel.number(0);
    for (int k = 1; k <= 11; ++k) spiel.text(QStringLiteral("Neu%1").arg(k));
    spiel.line({T(QStringLiteral("4-4-2")), T(QStringLiteral("Gegner"))});
    schreiben(QStringLiteral("\\liga\\spiele\\SP106_") + kSpiele.front(), spiel);
    hauptfenster_starten();
    EXPECT_TRUE(daten().spiele_daten.aufgeschoben());
    EXPECT_EQ(daten().spiele_daten->aufstellung(1, 1, 11), T(QStringLiteral("Neu11")));
    // The fault still standing is not shown again.
    EXPECT_EQ(meldungen_->gezeigt.size(), 1u);

    // With the games pending through two activations, a game file that goes in between is
    // named at the second.
    hauptfenster_starten();
    ASSERT_TRUE(daten().spiele_daten.aufgeschoben());
    ASSERT_TRUE(QFile::remove(pfad(QStringLiteral("\\liga\\spiele\\SP106_") + kSpiele.front())));
    hauptfenster_starten();
    EXPECT_TRUE(daten().spiele_daten.aufgeschoben());
    ASSERT_EQ(meldungen_->gezeigt.size(), 2u);
    EXPECT_TRUE(meldungen_->gezeigt[1].text.contains(QStringLiteral("SP106_") + kSpiele.front()))
        << meldungen_->gezeigt[1].text.toStdString();
}

// The start reads the leagues' headers and leaves the match days to their first read: it
// names a missing match-day file as their load would, the store's league header is the
// league's, and the first read of the fixtures finds every match day's rows.
TEST_F(HauptfensterTest, DieSpieltageLadenBeimErstenLesen) {
    const QString fehlt = QStringLiteral("Spieltag") + spieltag_wort(2) + QStringLiteral("Kreisliga");
    QFile::remove(pfad(QStringLiteral("\\liga\\Spieltage\\") + fehlt));
    HauptFenster& f = hauptfenster();
    f.Show();
    EXPECT_TRUE(daten().spieltage_daten.aufgeschoben());
    EXPECT_EQ(daten().liga_kopf.liga_spieltage, 6);
    const std::vector<QString> gezeigt = texte();
    EXPECT_EQ(std::count_if(gezeigt.begin(), gezeigt.end(), [&](const QString& t) { return t.contains(fehlt); }), 1);

    const SpieltageDaten& sd = *daten().spieltage_daten;
    EXPECT_FALSE(daten().spieltage_daten.aufgeschoben());
    EXPECT_EQ(sd.spieltage_je_liga(1), 6);
    EXPECT_EQ(sd.saison_je_liga(1), T(QStringLiteral("2024/2025")));
    for (const int tag : {1, 3, 6}) {
        EXPECT_EQ(sd.paarung(1, tag, 1).heim, T(kTeams[0])) << tag;
        EXPECT_EQ(sd.paarung(1, tag, 2).gast, T(kTeams[3])) << tag;
    }
    EXPECT_EQ(sd.paarung(1, 2, 1).heim, Item());
    // The later read left the league header as the start set it.
    EXPECT_EQ(daten().liga_kopf.liga_spieltage, 6);
}

TEST_F(HauptfensterTest, VolleAktualisierungZeichnetDiePanelsUndWaehltDieErsteMannschaft) {
    QStringList ablauf;
    auto& p = hauptfenster_prozeduren();
    p.beteiligung_monate_zeichnen = [&] { ablauf << QStringLiteral("Beteiligung"); };
    p.spieltag_zeichnen = [&](int schritt) { ablauf << QStringLiteral("Spieltag %1").arg(schritt); };
    p.naechste_tage_zeichnen = [&] { ablauf << QStringLiteral("Tage ab ") + hauptfenster().tafelDatumFeld->text(); };
    anhaengen(Hauptereignis::MannschaftGewaehlt, [&] {
        const ListBox& l = *hauptfenster().mannschaftsListe;
        ablauf << QStringLiteral("Kurzinfo %1 (%2 Einträge)").arg(l.text()).arg(l.listCount());
    });
    // The user had moved the day panels away from today.
    hauptfenster().tafelDatumFeld->setText(QStringLiteral("01.01.2024"));

    zeigen();
    EXPECT_EQ(ablauf, (QStringList{QStringLiteral("Beteiligung"), QStringLiteral("Spieltag 0"),
                                   QStringLiteral("Tage ab 17.03.2024"),
                                   QStringLiteral("Kurzinfo SV Nord (4 Einträge)")}));
}

TEST_F(HauptfensterTest, NurGenauEinsErspartDieVolleAktualisierung) {
    struct Fall {
        QString flag;
        bool voll;
    };
    const std::vector<Fall> faelle = {
        {QStringLiteral("1"), false}, {QStringLiteral("2"), true},   {QString(), true},
        {QStringLiteral(" 1"), true}, {QStringLiteral("aktualisiertFeld"), true},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.flag.toStdString());
        HauptFenster& f = zeigen();
        kaderSchreiben(kSpieler);
        int klicks = 0;
        anhaengen(Hauptereignis::MannschaftGewaehlt, [&] { ++klicks; });
        // The user picked a player; then a fourth player joined the squad.
        f.spielerListe->setListIndex(1);
        kaderSchreiben(kSpieler + QStringList{QStringLiteral("Dieter Dorn")});
        f.aktualisiertFeld->setText(fall.flag);

        hauptfenster_starten();
        EXPECT_EQ(f.aktualisiertFeld->text(), QStringLiteral("1"));
        // The store is reloaded either way.
        EXPECT_EQ(datenbestand().kader_daten.kader_anzahl, 4);
        if (fall.voll) {
            EXPECT_EQ(f.spielerListe->listCount(), 4);
            EXPECT_EQ(f.spielerListe->listIndex(), -1);
            EXPECT_EQ(klicks, 1);
        } else {
            EXPECT_EQ(f.spielerListe->listCount(), 3);
            EXPECT_EQ(f.spielerListe->listIndex(), 1);
            EXPECT_EQ(klicks, 0);
        }
        hauptfenster_ereignis_setzen(Hauptereignis::MannschaftGewaehlt, {});
        Forms::unloadAll();
    }
}

TEST_F(HauptfensterTest, OhneStarterEinsTutDieAktivierungNichts) {
    for (const char* inhalt : {"0", "2", "\"x\"", ""}) {
        SCOPED_TRACE(inhalt);
        writeBytes(pfad(QStringLiteral("\\starter")), QByteArray(inhalt) + (*inhalt ? "\r\n" : ""));
        HauptFenster& f = zeigen();
        EXPECT_EQ(f.spielerListe->listCount(), 0);
        EXPECT_EQ(f.aktualisiertFeld->text(), QStringLiteral("aktualisiertFeld"));
        Forms::unloadAll();
    }
    QFile::remove(pfad(QStringLiteral("\\starter")));
    EXPECT_EQ(zeigen().aktualisiertFeld->text(), QStringLiteral("aktualisiertFeld"));
}

TEST_F(HauptfensterTest, DieAnsichtZeigtUndVerbirgtDieSeitenbilder) {
    struct Fall {
        QByteArray ansicht;
        bool linkeSpalte;  // the match-day, next-days and attendance panels shown
        bool kalender;  // the right calendar panel shown
    };
    // After the load the standard panels are shown; 5, 6 and unreadable numbers keep them.
    const std::vector<Fall> faelle = {
        {"1", true, false}, {"2", false, true}, {"3", true, false}, {"4", false, true},
        {"5", true, false}, {"6", true, false}, {"\"x\"", true, false},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.ansicht.toStdString());
        writeBytes(pfad(QStringLiteral("\\temp\\temp_kalendertag")), fall.ansicht + "\r\n");
        HauptFenster& f = zeigen();
        for (PictureBox* p : {f.spieltagstafel, f.naechsteTageTafel, f.beteiligungTafel})
            EXPECT_EQ(!p->isHidden(), fall.linkeSpalte);
        EXPECT_EQ(!f.kalenderTafel->isHidden(), fall.kalender);
        Forms::unloadAll();
    }
}

TEST_F(HauptfensterTest, LigaOhneSpieleUndKaderOhneSpielerLassenIhreListenLeer) {
    schreiben(QStringLiteral("\\liga\\spiele\\allespiele_Kreisliga"), RecordWriter().number(0));
    kaderSchreiben({});
    HauptFenster& f = zeigen();
    EXPECT_EQ(f.spielerListe->listCount(), 0);
    EXPECT_EQ(f.spieleListe->listCount(), 0);
    EXPECT_EQ(eintraege(*f.mannschaftsListe), kTeams);
    EXPECT_TRUE(texte().empty());
}

TEST_F(HauptfensterTest, FehlendeDateiWirdEinmalGemeldetUndDieListeBleibtLeer) {
    HauptFenster& f = hauptfenster();
    QFile::remove(pfad(QStringLiteral("\\liga\\spielerkader\\erste")));
    f.Show();
    EXPECT_EQ(f.spielerListe->listCount(), 0);
    EXPECT_EQ(eintraege(*f.mannschaftsListe), kTeams);
    ASSERT_EQ(meldungen_->gezeigt.size(), 1u);
    EXPECT_TRUE(meldungen_->gezeigt[0].text.contains(QStringLiteral("liga/spielerkader/erste"), Qt::CaseInsensitive))
        << meldungen_->gezeigt[0].text.toStdString();
    EXPECT_EQ(meldungen_->gezeigt[0].titel, QStringLiteral("Info"));

    // Every return to the window reloads, but the same fault is not shown again.
    hauptfenster_starten();
    f.aktualisiertFeld->setText(QStringLiteral("2"));
    hauptfenster_starten();
    EXPECT_EQ(meldungen_->gezeigt.size(), 1u);

    // Once repaired and broken again, it is shown again.
    kaderSchreiben(kSpieler);
    hauptfenster_starten();
    QFile::remove(pfad(QStringLiteral("\\liga\\spielerkader\\erste")));
    hauptfenster_starten();
    EXPECT_EQ(meldungen_->gezeigt.size(), 2u);
}

// --- Menu entries and buttons ----------------------------------------------------------------

class Testfenster : public Form {
public:
    explicit Testfenster(const QString& name) : Form(name) {}
};

TEST_F(HauptfensterTest, EintraegeOhneHandlerTunNichtsDerRahmenDruckt) {
    Forms::registerForm(QStringLiteral("AktuellerSpieltagFenster"), [] { return new Testfenster(QStringLiteral("AktuellerSpieltagFenster")); });
    HauptFenster& f = hauptfenster();

    // No handler attached: nothing opens, nothing is said, even where a window of the name
    // exists; the part that owns a window attaches the entry that opens it.
    f.aktuellerSpieltagKnopf->click();
    f.menue(Hauptereignis::Optionen)->trigger();
    f.menue(Hauptereignis::Spielerpass)->trigger();
    f.tabelleKnopf->click();
    EXPECT_FALSE(Forms::isLoaded(QStringLiteral("AktuellerSpieltagFenster")));
    EXPECT_TRUE(texte().empty());

    // The frame's own entry: "Drucken" opens the print preview.
    EXPECT_TRUE(hauptfenster_eigenes_ereignis(Hauptereignis::Drucken));
    EXPECT_TRUE(hauptfenster_eigenes_ereignis(Hauptereignis::Ende));
    EXPECT_FALSE(hauptfenster_eigenes_ereignis(Hauptereignis::AktuellerSpieltag));
}

TEST_F(HauptfensterTest, EinHandlerJeEreignis) {
    anhaengen(Hauptereignis::TabelleGesamt, [] {});
    EXPECT_THROW(hauptfenster_ereignis_setzen(Hauptereignis::TabelleGesamt, [] {}), std::logic_error);
    anhaengenMaus(MausEreignis::SpieltagstafelGedrueckt, [](int, int, double, double) {});
    EXPECT_THROW(
        hauptfenster_maus_ereignis_setzen(MausEreignis::SpieltagstafelGedrueckt, [](int, int, double, double) {}),
        std::logic_error);
    // Taking a handler off and attaching another is fine.
    hauptfenster_ereignis_setzen(Hauptereignis::TabelleGesamt, {});
    EXPECT_NO_THROW(hauptfenster_ereignis_setzen(Hauptereignis::TabelleGesamt, [] {}));
}

TEST_F(HauptfensterTest, JederMenueeintragStehtGenauEinmalImMenue) {
    HauptFenster& f = hauptfenster();
    // Every menu event names exactly one entry of the menu tree, and the tree holds no entry
    // with a Click that is not in the list of events.
    int menueEreignisse = 0;
    for (Hauptereignis e : alle_ereignisse()) {
        if (ereignis_art(e) != EreignisArt::Menue) continue;
        ++menueEreignisse;
        const QString name = ereignis_steuerelement(e);
        const QList<QAction*> treffer = f.Menueleiste->findChildren<QAction*>(name);
        EXPECT_EQ(treffer.size(), 1) << name.toStdString();
    }
    int eintraege = 0;
    for (QAction* a : f.Menueleiste->findChildren<QAction*>()) {
        if (a->objectName().isEmpty() || a->menu() || a->isSeparator()) continue;
        ++eintraege;
        EXPECT_TRUE(menue_ereignis(a->objectName()).has_value()) << a->objectName().toStdString();
    }
    EXPECT_EQ(eintraege, menueEreignisse);
}

TEST_F(HauptfensterTest, JedeArtVonHandlerEndetAnDerFehlergrenze) {
    HauptFenster& f = hauptfenster();
    const FileError datenfehler(QStringLiteral("x"), QStringLiteral("Die Datei fehlt."));
    struct Ausloeser {
        const char* art;
        Hauptereignis ereignis;
        std::function<void()> ausloesen;
    };
    const Ausloeser ausloeser[] = {
        {"Menü", Hauptereignis::TabelleGesamt, [&] { f.menue(Hauptereignis::TabelleGesamt)->trigger(); }},
        {"Knopf", Hauptereignis::Tabelle, [&] { f.tabelleKnopf->click(); }},
        {"Liste", Hauptereignis::MannschaftGewaehlt, [&] { emit f.mannschaftsListe->click(); }},
        {"Takt", Hauptereignis::MonitorTakt, [&] { emit f.monitorTakt->timer(); }},
    };
    struct Fehler {
        const char* art;
        std::function<void()> werfen;
        QString meldung;
    };
    const Fehler fehler[] = {
        {"Datenfehler", [&] { throw datenfehler; }, datenfehler.meldung()},
        {"Pfadfehler", [] { throw PathError(QStringLiteral("Der Name „a/b“ ist kein Dateiname.")); },
         QStringLiteral("Der Name „a/b“ ist kein Dateiname.")},
        {"Speicher", [] { throw std::bad_alloc(); },
         QStringLiteral("Nicht genug Speicher, um diese Aktion auszuführen.")},
        {"anderer", [] { throw std::runtime_error("vector::_M_range_check"); },
         QStringLiteral("Bei dieser Aktion ist ein unerwarteter Fehler aufgetreten; sie wurde abgebrochen.")},
    };
    for (const Ausloeser& a : ausloeser) {
        for (const Fehler& x : fehler) {
            SCOPED_TRACE(std::string(a.art) + " / " + x.art);
            hauptfenster_ereignis_setzen(a.ereignis, {});
            int danach = 0;
            hauptfenster_ereignis_setzen(a.ereignis, [&] {
                x.werfen();
                ++danach;  // never reached: the handler stops at the failure
            });
            meldungen_->gezeigt.clear();
            EXPECT_NO_THROW(a.ausloesen());
            ASSERT_EQ(meldungen_->gezeigt.size(), 1u);
            EXPECT_EQ(meldungen_->gezeigt[0].text, x.meldung);
            EXPECT_EQ(meldungen_->gezeigt[0].titel, QStringLiteral("Info"));
            // No English technical text reaches the user.
            EXPECT_FALSE(meldungen_->gezeigt[0].text.contains(QStringLiteral("vector")));
            EXPECT_EQ(danach, 0);
        }
    }
    // The program goes on: a handler attached afterwards runs normally.
    hauptfenster_ereignis_setzen(Hauptereignis::Tabelle, {});
    bool gelaufen = false;
    hauptfenster_ereignis_setzen(Hauptereignis::Tabelle, [&] { gelaufen = true; });
    f.tabelleKnopf->click();
    EXPECT_TRUE(gelaufen);
}

TEST_F(HauptfensterTest, AngehaengteHandlerLaufenUndIhreFehlerWerdenGemeldet) {
    Forms::registerForm(QStringLiteral("AktuellerSpieltagFenster"), [] { return new Testfenster(QStringLiteral("AktuellerSpieltagFenster")); });
    HauptFenster& f = hauptfenster();
    QStringList gelaufen;
    anhaengen(Hauptereignis::AktuellerSpieltag, [&] { gelaufen << QStringLiteral("aktuellerSpieltagKnopf"); });
    anhaengen(Hauptereignis::TabelleGesamt, [&] { gelaufen << QStringLiteral("tabelleGesamt"); });
    anhaengen(Hauptereignis::MonitorTakt, [&] { gelaufen << QStringLiteral("monitorTakt"); });
    anhaengen(Hauptereignis::Tabelle,
              [] { throw FileError(QStringLiteral("x"), QStringLiteral("Die Datei fehlt.")); });

    f.aktuellerSpieltagKnopf->click();
    f.menue(Hauptereignis::TabelleGesamt)->trigger();
    f.tabelleKnopf->click();
    emit f.monitorTakt->timer();
    EXPECT_EQ(gelaufen, (QStringList{QStringLiteral("aktuellerSpieltagKnopf"), QStringLiteral("tabelleGesamt"),
                                     QStringLiteral("monitorTakt")}));
    EXPECT_FALSE(Forms::isLoaded(QStringLiteral("AktuellerSpieltagFenster")));
    ASSERT_EQ(meldungen_->gezeigt.size(), 1u);
    const FileError fehler(QStringLiteral("x"), QStringLiteral("Die Datei fehlt."));
    EXPECT_EQ(meldungen_->gezeigt[0].text, fehler.meldung());

    Forms::registerForm(QStringLiteral("AktuellerSpieltagFenster"), {});
}

TEST_F(HauptfensterTest, MausklicksGehenAnIhreHandler) {
    HauptFenster& f = hauptfenster();
    std::vector<int> knoepfe;
    anhaengenMaus(MausEreignis::SpieltagstafelGedrueckt,
                  [&](int knopf, int, double, double) { knoepfe.push_back(knopf); });
    emit f.spieltagstafel->mouseDown(2, 0, 10, 10);
    emit f.naechsteTageTafel->mouseDown(1, 0, 10, 10);  // nothing attached
    EXPECT_EQ(knoepfe, std::vector<int>{2});
}

}  // namespace
}  // namespace pwk
