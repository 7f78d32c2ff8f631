// The layout check: every view the main window draws, every window with a picture and every
// print page, drawn from the realistic season (and its variants) at the screen size the test
// runs on, read back from the pictures' display lists:
//   (a) every text's ink (the font's real glyph outline at its drawn size) lies inside the
//       picture and inside the innermost box drawn before it that holds its starting point;
//   (b) no two texts' ink overlaps, unless they are the same text at the same place;
//   (c) on print pages, nothing is drawn outside the page.
// All within one pixel. Findings of a view are written to <build>/layout-befunde/<size>.txt.
// Views not mended yet stand in kOffeneBefunde with their count: they must still draw, and
// their count must not grow, so the list can only shrink.
#include "app/app_registrierung.h"
#include "core/dateien/gemeinsame_dateien.h"
#include "mainwindow/main_window.h"
#include "mainwindow/print_preview.h"
#include "mainwindow/tests/hauptfenster_testhilfe.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/picture_box.h"
#include "platform/printer.h"
#include "platform/tests/text_tinte.h"
#include "platform/tests/zeichen_testumgebung.h"
#include "start/tests/saison/echte_saison.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextStream>
#include <QLineF>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

namespace pwk {
namespace {

// Overlaps drawn on purpose: (view, text), and why. A text listed here is left out of (b).
struct Gewollt {
    const char* ansicht;  // prefix of the view's name
    const char* text;
    const char* grund;
};
constexpr Gewollt kGewollt[] = {
    {"Datei > Print-Outs > Spielerkader (Freundschaftsspiele", "Spielerkader",
     "the heading badges lie over the title band and hide its title, which the larger badge repeats"},
    {"Seite Mannschaftsstatistik", "Statistik: ", "the title badges are drawn over the page's title line"},
    {"Seite spiele", "Ligaspiel:", "the title badges are drawn over the heading, which they repeat"},
    {"Seite wiefielen", "Wie fielen die Tore?", "the title over its grey shadow"},
    {"Seite wasvorlagen", "Vorlagenstatistik", "the title over its grey shadow"},
    {"Training > neu > Trainingseinheit", "S", "an exercise's pass ends at its receiver, whose tile lies over the pass's number"},
};

// Open findings: views and pages not mended yet, each with the most findings any screen size
// and variant shows (the report names them one by one). These are being mended: text placed
// for the real font, the one cell rule, lists that continue. A count may only go down; a
// view off this list must show none.
const std::map<QString, int> kOffeneBefunde = {
    // The year view of the season that contains today: at 1024x768 a match day's number is
    // higher than its label strip (a sixth of a month row) and reaches past the day's slot.
    {QStringLiteral("SpielerGewaehlt"), 36},
};

struct Befund {
    QString ansicht;
    QString text;
    QString was;
};

double px(double v) { return std::round(v * 10) / 10; }
QString rechteck(const QRectF& r) {
    return QStringLiteral("(%1,%2 %3x%4)").arg(px(r.left())).arg(px(r.top())).arg(px(r.width())).arg(px(r.height()));
}

// Whether r lies within m; unlike QRectF::contains also for a line or box of no width or
// height.
bool innerhalb(const QRectF& r, const QRectF& m) {
    return r.left() >= m.left() && r.right() <= m.right() && r.top() >= m.top() && r.bottom() <= m.bottom();
}

bool gewollt(const QString& ansicht, const QString& text) {
    for (const Gewollt& g : kGewollt)
        if (*g.text && ansicht.startsWith(QString::fromUtf8(g.ansicht)) && text == QString::fromUtf8(g.text)) return true;
    return false;
}

// The checks over one picture's display list.
void bildPruefen(const QString& ansicht, const PictureBox& bild, bool seite, std::vector<Befund>& befunde) {
    const QSize innen = bild.innenPixel();
    const QRectF flaeche(0, 0, innen.width(), innen.height());
    const QRectF mitRand = flaeche.adjusted(-1, -1, 1, 1);
    struct Kasten {
        QRectF r;
        std::size_t nr;
    };
    std::vector<Kasten> kaesten;
    struct Text {
        QRectF ink;
        QPointF start;
        const ZeichenBefehl* b;
    };
    std::vector<Text> texte;
    const auto& liste = bild.anzeigeliste();
    for (std::size_t i = 0; i < liste.size(); ++i) {
        const ZeichenBefehl& b = liste[i];
        const QRectF r = QRectF(b.skala.nachPixel(b.p1.x(), b.p1.y()), b.skala.nachPixel(b.p2.x(), b.p2.y())).normalized();
        if (b.art == ZeichenBefehl::Art::Rechteck) kaesten.push_back({r, i});
        if (seite && (b.art == ZeichenBefehl::Art::Rechteck || b.art == ZeichenBefehl::Art::Linie) &&
            !innerhalb(r, mitRand)) {
            befunde.push_back({ansicht, QStringLiteral("<%1>").arg(b.art == ZeichenBefehl::Art::Linie ? "Linie" : "Kasten"),
                               QStringLiteral("außerhalb der Seite %1: %2").arg(rechteck(flaeche), rechteck(r))});
        }
        if (b.art != ZeichenBefehl::Art::Text || b.text.trimmed().isEmpty()) continue;
        const QRectF ink = test::textTinte(b);
        if (ink.isEmpty()) continue;
        const QPointF start = b.skala.nachPixel(b.p1.x(), b.p1.y());
        texte.push_back({ink, start, &b});
        if (!innerhalb(ink, mitRand)) {
            befunde.push_back({ansicht, b.text, QStringLiteral("ragt aus dem Bild %1: %2").arg(rechteck(flaeche), rechteck(ink))});
            continue;
        }
        // The innermost box drawn before it that holds its start; a box lower than the
        // text (a stripe, a rule drawn as a box) holds no text.
        const Kasten* innerst = nullptr;
        for (const Kasten& k : kaesten) {
            if (k.r.height() < ink.height() || !k.r.contains(start + QPointF(0.5, 0.5))) continue;
            if (!innerst || k.r.width() * k.r.height() <= innerst->r.width() * innerst->r.height()) innerst = &k;
        }
        if (innerst && !innerhalb(ink, innerst->r.adjusted(-1, -1, 1, 1))) {
            befunde.push_back({ansicht, b.text,
                               QStringLiteral("ragt aus seinem Kasten %1: %2").arg(rechteck(innerst->r), rechteck(ink))});
        }
    }
    // (b): pairs, by left edge.
    std::sort(texte.begin(), texte.end(), [](const Text& a, const Text& c) { return a.ink.left() < c.ink.left(); });
    for (std::size_t i = 0; i < texte.size(); ++i) {
        for (std::size_t j = i + 1; j < texte.size() && texte[j].ink.left() < texte[i].ink.right() - 1; ++j) {
            const Text& a = texte[i];
            const Text& c = texte[j];
            const QRectF schnitt = a.ink.intersected(c.ink);
            if (schnitt.width() <= 1 || schnitt.height() <= 1) continue;
            // The same text again at its place, or up to 3 pixels off: drawn again, or
            // lettering with its shadow.
            if (a.b->text == c.b->text && QLineF(a.start, c.start).length() <= 3) continue;
            if (gewollt(ansicht, a.b->text) || gewollt(ansicht, c.b->text)) continue;
            befunde.push_back({ansicht, a.b->text,
                               QStringLiteral("überdeckt „%1“ um %2").arg(c.b->text, rechteck(schnitt))});
        }
    }
}

QString ohneKuerzel(QString t) { return t.remove(u'&').trimmed(); }

QString menuePfad(const QAction* eintrag) {
    QStringList teile{ohneKuerzel(eintrag->text())};
    for (const QObject* o = eintrag->parent(); o; o = o->parent())
        if (const auto* m = qobject_cast<const QMenu*>(o)) teile.prepend(ohneKuerzel(m->title()));
    return teile.join(QStringLiteral(" > "));
}

// Events that leave the program's own drawing: ending, the network, files picked outside,
// the backup, the spreadsheet and the screen saves, the animations.
const std::set<Hauptereignis>& ausgelassen() {
    static const std::set<Hauptereignis> s = {
        Hauptereignis::Ende,
        Hauptereignis::News,
        Hauptereignis::UebungenHerunterladen,
        Hauptereignis::LigaInternet,
        Hauptereignis::KaderInternet,
        Hauptereignis::SpieleInternet,
        Hauptereignis::UebungenInternet,
        Hauptereignis::TrainingsdateiInternet,
        Hauptereignis::InternetverzeichnisAktualisieren,
        Hauptereignis::UebungenSenden,
        Hauptereignis::DatenSichern,
        Hauptereignis::DatenWiederherstellen,
        Hauptereignis::DatenexportExcel,
        Hauptereignis::HauptbildSpeichern,
        Hauptereignis::EBook,
        Hauptereignis::UebungenPacken,
        Hauptereignis::TrainingseinheitenPacken,
        Hauptereignis::TaktikenPacken,
        Hauptereignis::Bildschirmausdruck,
        Hauptereignis::AnimationsTakt,
        Hauptereignis::MonitorTakt,
        Hauptereignis::BildschirmfotoTakt,
        Hauptereignis::DiaschauTakt,
    };
    return s;
}

QString varianteName(const test::SaisonVariante& v);

class LayoutPruefung : public test::HauptfensterOrdnerTest, public ::testing::WithParamInterface<test::SaisonVariante> {
protected:
    LayoutPruefung() : HauptfensterOrdnerTest(test::echte_saison_heute()) {}
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("PWK_BILDSCHIRM")) GTEST_SKIP() << "runs once per screen size (ctest)";
        HauptfensterOrdnerTest::SetUp();
        if (HasFatalFailure()) return;
        test::zeichenUmgebung();
        test::echte_saison_einrichten(GetParam(), QStringLiteral(PWK_QUELLORDNER));
        hauptfenster_ereignisse_zuruecksetzen();
        programm_registrieren();
        DruckAuftrag::setZiel(DruckZiel::Pdf);
        DruckAuftrag::setAusgabeOrdner(unten(QStringLiteral("Ausdrucke")));
        meldungen_->standard = Antwort::Ja;
    }
    void TearDown() override {
        if (qEnvironmentVariableIsEmpty("PWK_BILDSCHIRM")) return;
        Forms::unloadAll();
        DruckAuftrag::setAusgabeOrdner({});
        DruckAuftrag::setZiel(DruckZiel::Automatisch);
        HauptfensterOrdnerTest::TearDown();
    }

    // Every picture of every window of the program that holds a drawing.
    void allePruefen(const QString& ansicht, std::vector<Befund>& befunde) {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* f = qobject_cast<Form*>(w);
            if (!f) continue;
            const bool seite = qobject_cast<DruckSeitenFenster*>(f) != nullptr;
            for (PictureBox* b : f->findChildren<PictureBox*>()) {
                if (b->anzeigeliste().empty()) continue;
                if (!b->isVisible() && !(seite && b->objectName() == QLatin1String("seitenBild")) &&
                    b->objectName() != QLatin1String("Seite"))
                    continue;
                const bool istSeite = seite || b->objectName() == QLatin1String("Seite");
                bildPruefen(ansicht + QStringLiteral(" [%1.%2]").arg(f->formName(), b->objectName()), *b, istSeite, befunde);
            }
        }
    }

    // Hides every window but the main window, unloading print windows so each prints anew.
    static void aufraeumen() {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* f = qobject_cast<Form*>(w);
            if (!f || f->formName() == QLatin1String(HauptFenster::kName)) continue;
            f->Unload();
        }
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

QString varianteName(const test::SaisonVariante& v) {
    return v.nurErsterStart ? QStringLiteral("ErsterStart")
                            : QStringLiteral("Saison_%1Teams_%2Spieler").arg(v.teams).arg(v.spieler);
}

TEST_P(LayoutPruefung, JedeAnsichtUndSeiteHaeltIhreTexteInIhrenKaesten) {
    HauptFenster& f = hauptfenster();
    f.Show();
    hauptfenster_starten();
    std::vector<Befund> befunde;
    std::map<QString, int> gezaehlt;
    // A finding in the main window counts for the view that first shows it: its side panels
    // and views stay drawn while other windows open, and what they showed before is not
    // the new window's. Other windows are unloaded after each view.
    std::set<QString> schonGezeigt;
    // What a coach sees, to look at: for the realistic season, the centre picture of each view
    // (of a print page, the page itself) as a picture file and the printed PDFs, beside the
    // report.
    const bool ablegen = GetParam() == test::kSaison;
    const QString groesse = qEnvironmentVariable("PWK_BILDSCHIRM");
    const QString ablage = QStringLiteral(PWK_BAUORDNER "/layout-befunde/%1_%2").arg(varianteName(GetParam()), groesse);
    QDir(ablage).removeRecursively();
    if (ablegen) QDir().mkpath(ablage);
    int nummer = 0;
    auto pruefen = [&](const QString& ansicht, const PictureBox& ablagebild) {
        if (ablegen) {
            static const QRegularExpression zeichen(QStringLiteral("[^A-Za-z0-9]+"));
            const QString datei = QString(ansicht).replace(zeichen, QStringLiteral("_"));
            ablagebild.saveImage(QStringLiteral("%1/%2_%3.png").arg(ablage).arg(++nummer, 3, 10, QChar(u'0')).arg(datei));
        }
        std::vector<Befund> neu;
        allePruefen(ansicht, neu);
        int n = 0;
        for (Befund& b : neu) {
            const QString bild = b.ansicht.mid(ansicht.size());
            if (bild.startsWith(QStringLiteral(" [HauptFenster.")) &&
                !schonGezeigt.insert(bild + u'\t' + b.text + u'\t' + b.was).second)
                continue;
            befunde.push_back(std::move(b));
            ++n;
        }
        gezaehlt[ansicht] += n;
        aufraeumen();
    };
    pruefen(QStringLiteral("Start"), *f.hauptbild);
    for (Hauptereignis e : alle_ereignisse()) {
        if (ausgelassen().count(e) || !hauptfenster_ereignis_gesetzt(e)) continue;
        QString name = ereignis_name(e);
        if (ereignis_art(e) == EreignisArt::Menue) {
            if (const QAction* a = f.menue(e)) name = menuePfad(a);
        } else if (ereignis_art(e) == EreignisArt::Knopf) {
            if (const auto* k = f.findChild<QPushButton*>(ereignis_steuerelement(e))) name = ohneKuerzel(k->text());
        } else if (ereignis_art(e) == EreignisArt::Liste) {
            auto* l = f.findChild<ListBox*>(ereignis_steuerelement(e));
            if (!l || l->listCount() == 0) continue;
            l->setListIndex(0);
            // A click in the quick-info list of games shows that game's report.
            if (e == Hauptereignis::SpielGewaehlt) name = QStringLiteral("Spielbericht (Schnellinfo Spiele)");
        } else {
            continue;
        }
        SCOPED_TRACE(name.toStdString());
        f.ereignisAusloesen(e);
        pruefen(name, *f.hauptbild);
    }
    // Every print page by its keyword, drawn at its printed size.
    for (const DruckSchluessel& s : druck_schluessel_tabelle()) {
        const QString schluessel = QString::fromLatin1(s.schluessel);
        if (!druckseite_registriert(schluessel)) continue;
        dateien::druck_schluessel_schreiben(schluessel);
        DruckvorschauFenster& vorschau = Forms::of<DruckvorschauFenster>();
        vorschau.seiteAnzeigen();
        pruefen(QStringLiteral("Seite ") + schluessel, *vorschau.Seite);
    }

    if (ablegen) {
        for (const QFileInfo& pdf : QDir(DruckAuftrag::ausgabeOrdner()).entryInfoList({QStringLiteral("*.pdf")}))
            QFile::copy(pdf.filePath(), ablage + u'/' + pdf.fileName());
    }
    QFile bericht(QStringLiteral(PWK_BAUORDNER "/layout-befunde/%1_%2.txt").arg(varianteName(GetParam()), groesse));
    ASSERT_TRUE(bericht.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QTextStream aus(&bericht);
    for (const auto& [ansicht, n] : gezaehlt) aus << n << '\t' << ansicht << '\n';
    aus << '\n';
    for (const Befund& b : befunde) aus << b.ansicht << '\t' << b.text << '\t' << b.was << '\n';
    aus.flush();

    for (const auto& [ansicht, n] : gezaehlt) {
        const auto it = kOffeneBefunde.find(ansicht);
        const int erlaubt = it == kOffeneBefunde.end() ? 0 : it->second;
        EXPECT_LE(n, erlaubt) << ansicht.toStdString() << ": " << n << " findings (see " << bericht.fileName().toStdString()
                              << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(Saison, LayoutPruefung,
                         ::testing::Values(test::kSaison, test::kSaisonGrosseLiga, test::kErsterStart),
                         [](const auto& p) { return varianteName(p.param).toStdString(); });

}  // namespace
}  // namespace pwk
