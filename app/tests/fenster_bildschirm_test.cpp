// The windows as a coach meets them on the screen sizes in use: every window the program
// shows lies inside the screen's available area and has a German title, never the internal
// name of its window class.
#include "app/app_registrierung.h"
#include "app/tests/programm_testhilfe.h"
#include "core/laden/loaders.h"
#include "core/tests/liga_testdaten.h"
#include "mainwindow/main_window.h"
#include "mainwindow/print_preview.h"
#include "mainwindow/tests/hauptfenster_testhilfe.h"
#include "platform/beschriftungsfeld.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/picture_box.h"
#include "platform/picture_drawing.h"
#include "platform/printer.h"
#include "platform/tests/text_tinte.h"
#include "platform/tests/zeichen_testumgebung.h"
#include "start/tests/saison/echte_saison.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QStyleOptionFrame>
#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QTabBar>
#include <QTabWidget>
#include <QRegularExpression>
#include <QScreen>
#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <map>
#include <optional>

namespace pwk {
namespace {

class FensterBildschirmTest : public test::HauptfensterOrdnerTest {
protected:
    FensterBildschirmTest() : HauptfensterOrdnerTest(Date::fromYmd(2024, 11, 20)) {}
    void SetUp() override {
        HauptfensterOrdnerTest::SetUp();
        if (HasFatalFailure()) return;
        test::zeichenUmgebung();
        hauptfenster_ereignisse_zuruecksetzen();
        programm_registrieren();
        ASSERT_TRUE(test::datenordnerAnlegen(QStringLiteral("Kreisliga"), QStringLiteral("Team 01")));
        const QStringList teams = test::vollstaendigeSaisonSchreiben(QStringLiteral("Kreisliga"), 10);
        test::schreiben(QStringLiteral("\\liga\\ligen"), test::namensliste({QStringLiteral("Kreisliga")}));
        // The grade index the grades page needs (a page fails where a file it needs is missing).
        test::schreiben(QStringLiteral("\\liga\\spiele\\noten"), test::namensliste({}));
        test::kaderSchreiben(QStringLiteral("erste"), {QStringLiteral("Anna Abel"), QStringLiteral("Ben Berg"),
                                                      QStringLiteral("Cem Cakir")});
        DruckAuftrag::setZiel(DruckZiel::Pdf);
        DruckAuftrag::setAusgabeOrdner(unten(QStringLiteral("Ausdrucke_Test")));
        meldungen_->standard = Antwort::Ja;
        aktuelle_daten_laden();
    }
    void TearDown() override {
        Forms::unloadAll();
        DruckAuftrag::setAusgabeOrdner({});
        HauptfensterOrdnerTest::TearDown();
    }

    static int ausdrucke() {
        return static_cast<int>(QDir(DruckAuftrag::ausgabeOrdner()).entryList({QStringLiteral("*.pdf")}).size());
    }
};

// Every visible top-level window: inside the available area, titled in German.
void sichtbareFensterPruefen() {
    const QRect bereich = QGuiApplication::primaryScreen()->availableGeometry();
    static const QRegularExpression intern(QStringLiteral("^[A-Z][A-Za-z]*(Fenster|Seite|Dialog)$"));
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible()) continue;
        SCOPED_TRACE(w->objectName().toStdString() + " \"" + w->windowTitle().toStdString() + "\"");
        EXPECT_TRUE(bereich.contains(w->frameGeometry()))
            << w->frameGeometry().x() << "," << w->frameGeometry().y() << " " << w->frameGeometry().width() << "x"
            << w->frameGeometry().height();
        EXPECT_FALSE(w->windowTitle().trimmed().isEmpty());
        EXPECT_FALSE(intern.match(w->windowTitle().trimmed()).hasMatch());
        EXPECT_TRUE(w->windowFlags().testFlag(Qt::WindowCloseButtonHint) ||
                    !w->windowFlags().testFlag(Qt::CustomizeWindowHint));
    }
}

// Datei > Print-Outs: after each entry, and after using it again while its window is loaded.
TEST_F(FensterBildschirmTest, NachJedemAusdruckPasstJedesFensterAufDenBildschirm) {
    HauptFenster& haupt = hauptfenster();
    haupt.Show();
    hauptfenster_starten();
    ASSERT_GT(haupt.spielerListe->listCount(), 0);
    haupt.spielerListe->setListIndex(0);
    const Hauptereignis eintraege[] = {
        Hauptereignis::KaderDrucken, Hauptereignis::KaderPokalFreundschaftDrucken,
        Hauptereignis::KaderAdressenDrucken,                 Hauptereignis::SaisontabellenDrucken,
        Hauptereignis::SaisonergebnisseDrucken,    Hauptereignis::TabelleSpieltagDrucken,
        Hauptereignis::SpielplanMitUhrzeitDrucken,          Hauptereignis::TrainingsweltmeisterDrucken,
        Hauptereignis::AktuellerMonatDrucken, Hauptereignis::SechsMonateDrucken,
        Hauptereignis::SpielernotenDrucken, Hauptereignis::SpielerJahreskalenderDrucken,
    };
    for (const Hauptereignis e : eintraege) {
        for (int mal = 1; mal <= 2; ++mal) {
            SCOPED_TRACE(haupt.menue(e)->text().toStdString() + " #" + std::to_string(mal));
            haupt.menue(e)->trigger();
            sichtbareFensterPruefen();
        }
    }
    // The pages printed each time ("Ja" prints, also while the page's window is loaded).
    EXPECT_GE(ausdrucke(), 2 * 8);
}

// A page window meant to be looked at fits the screen and shows its page scaled down.
TEST_F(FensterBildschirmTest, AngeseheneDruckseiteZeigtDieSeiteVerkleinert) {
    hauptfenster().Show();
    auto* seite = qobject_cast<DruckSeitenFenster*>(druckseite_ansehen(QStringLiteral("SpielernotenDruckSeite")));
    ASSERT_NE(seite, nullptr);
    EXPECT_TRUE(seite->isVisible());
    sichtbareFensterPruefen();
    const PictureBox* ansicht = seite->findChild<PictureBox*>(QStringLiteral("Ansicht"));
    ASSERT_NE(ansicht, nullptr);
    EXPECT_TRUE(ansicht->isVisible());
    EXPECT_FALSE(ansicht->anzeigeliste().empty());
    EXPECT_EQ(ausdrucke(), 0);
}

// --- Controls that overlap ----------------------------------------------------------------

// The controls of a window that a user sees: named widgets below it that are shown, not Qt's
// own parts of a control (scroll bars, viewports, a combo box's edit line).
std::vector<QWidget*> sichtbareSteuerelemente(QWidget* fenster) {
    std::vector<QWidget*> s;
    for (QWidget* w : fenster->findChildren<QWidget*>()) {
        if (w->isWindow() || w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_"))) continue;
        if (!w->isVisibleTo(fenster) || w->width() <= 1 || w->height() <= 1) continue;
        s.push_back(w);
    }
    return s;
}

// The part of the control that the window shows: its rectangle clipped by every container
// it lies in, in the window's coordinates.
QRect sichtbarerTeil(QWidget* w, QWidget* fenster) {
    QRect r(w->mapTo(fenster, QPoint(0, 0)), w->size());
    for (QWidget* p = w->parentWidget(); p && p != fenster; p = p->parentWidget())
        r &= QRect(p->mapTo(fenster, QPoint(0, 0)), p->size());
    return r;
}

bool liegtIn(const QWidget* kind, const QWidget* behaelter) {
    for (const QWidget* p = kind->parentWidget(); p; p = p->parentWidget())
        if (p == behaelter) return true;
    return false;
}

// Frames, tab strips and pictures hold controls: one placed wholly on them (as the window
// places it, not as their child) lies in them.
bool istBehaelter(const QWidget* w) {
    return qobject_cast<const QGroupBox*>(w) || qobject_cast<const QTabWidget*>(w) ||
           qobject_cast<const QTabBar*>(w) || qobject_cast<const PictureBox*>(w);
}

// Every pair of visible controls of the window whose shown parts overlap by more than a
// pixel's seam, except a control lying inside the other (a control in its frame, picture or
// tab page).
QStringList ueberlappungen(QWidget* fenster) {
    const std::vector<QWidget*> s = sichtbareSteuerelemente(fenster);
    QStringList funde;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const QRect a = sichtbarerTeil(s[i], fenster);
        if (a.isEmpty()) continue;
        for (std::size_t j = i + 1; j < s.size(); ++j) {
            if (liegtIn(s[i], s[j]) || liegtIn(s[j], s[i])) continue;
            const QRect b = sichtbarerTeil(s[j], fenster);
            if ((istBehaelter(s[i]) && a.contains(b)) || (istBehaelter(s[j]) && b.contains(a))) continue;
            const QRect schnitt = a & b;
            if (schnitt.width() <= 2 || schnitt.height() <= 2) continue;
            funde << QStringLiteral("%1/%2 über %1/%3").arg(fenster->objectName(), s[i]->objectName(), s[j]->objectName());
        }
    }
    return funde;
}

// Every window the program registers, loaded as the program loads it, handed to tun with its
// name; a window whose load ends the program is passed over, and with ladefehlerUebergehen one
// whose load fails because it needs a work file another window writes first.
void jedesFenster(bool ladefehlerUebergehen, const std::function<void(const QString&, Form*)>& tun) {
    setEndThrows(true);
    for (const QString& name : Forms::namen()) {
        Form* f = nullptr;
        try {
            f = Forms::get(name);
        } catch (const ProgrammEnde&) {
            continue;
        } catch (const std::exception&) {
            if (ladefehlerUebergehen) continue;
            setEndThrows(false);
            throw;
        }
        if (f) tun(name, f);
    }
    setEndThrows(false);
}

// Windows whose overlapping controls are not mended yet, with their number of overlapping
// pairs; a count only goes down.
const std::map<QString, int> kNochUeberlappend = {
#include "app/tests/fenster_ueberlappend.inc"
};

// The window as the screen shows it, for a person to look at: its picture after it is laid
// out, in <build>/fenster-bilder/<width>x<height>/<window>.png, named by the screen it was
// laid out on.
void fensterBildAblegen(const QString& name, QWidget* fenster) {
    const QSize bildschirm = QGuiApplication::primaryScreen()->size();
    const QString ordner =
        QStringLiteral(PWK_BAUORDNER "/fenster-bilder/%1x%2").arg(bildschirm.width()).arg(bildschirm.height());
    QDir().mkpath(ordner);
    fenster->ensurePolished();
    if (fenster->layout()) fenster->layout()->activate();
    // A one-line box makes its editor when it is first shown; the window is loaded, not shown.
    for (TextBox* box : fenster->findChildren<TextBox*>())
        if (box->isVisibleTo(fenster)) box->einzeilig();
    QCoreApplication::sendPostedEvents();
    fenster->grab().save(ordner + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// On 1024x768 no window has more overlapping controls than it is allowed.
TEST_F(FensterBildschirmTest, KeinFensterHatUeberlappendeSteuerelemente) {
    if (QGuiApplication::primaryScreen()->availableGeometry().size() != QSize(1024, 768))
        GTEST_SKIP() << "runs on the screen of 1024x768";
    hauptfenster().Show();
    hauptfenster_starten();
    QStringList alle;
    QStringList weniger;
    jedesFenster(false, [&](const QString& name, Form* f) {
        const QStringList funde = ueberlappungen(f);
        const auto it = kNochUeberlappend.find(name);
        const int erlaubt = it == kNochUeberlappend.end() ? 0 : it->second;
        if (funde.size() > erlaubt) {
            alle << QStringLiteral("%1: %2 (erlaubt %3)").arg(name).arg(funde.size()).arg(erlaubt);
            alle << funde;
        } else if (funde.size() < erlaubt) {
            weniger << QStringLiteral("%1: %2 statt %3").arg(name).arg(funde.size()).arg(erlaubt);
        }
    });
    EXPECT_TRUE(alle.isEmpty()) << alle.join(QStringLiteral("\n")).toStdString();
    // A mended window's count in the list goes down with the mend.
    if (!weniger.isEmpty())
        std::cout << "Zahl in fenster_ueberlappend.inc kann sinken:\n"
                  << weniger.join(QStringLiteral("\n")).toStdString() << std::endl;
}

// --- Texts that do not fit their control ----------------------------------------------------

// Whether a text in the font fits the height: its lines, the marks over capitals above the
// first line's ascent and the letters below the last line's baseline.
bool passtInHoehe(const QFont& schrift, double zeilen, int hoehe) {
    const QFontMetricsF m = schriftMetrik(schrift);
    const double unterlaenge = std::max(m.descent(), m.tightBoundingRect(QStringLiteral("gjpqy")).bottom());
    const double noetig = oberlaengenUeberstand(schrift) + (zeilen - 1) * m.height() + m.ascent() + unterlaenge;
    return noetig <= hoehe + 0.5;
}

// The texts a picture of the window draws into boxes too low for them: a text whose ink,
// the real font's letters with the marks over capitals, is higher than the filled box it
// stands in (the dots of "Köhler" lie on or over the box's top edge and "Köhler" reads
// "Kohler"); and a weekday's head cut to its first letter where the heads beside it
// have their two ("S" for both Saturday and Sunday).
QStringList abgeschnitteneBildtexte(QWidget* fenster, const PictureBox& bild) {
    QStringList funde;
    const auto fund = [&](const QString& text, const QString& was) {
        funde << QStringLiteral("%1/%2 \"%3\": %4").arg(fenster->objectName(), bild.objectName(), text, was);
    };
    static const QStringList wochentage = {QStringLiteral("Mo"), QStringLiteral("Di"), QStringLiteral("Mi"),
                                           QStringLiteral("Do"), QStringLiteral("Fr"), QStringLiteral("Sa"),
                                           QStringLiteral("So")};
    const auto& liste = bild.anzeigeliste();
    // Texts by the middle of their ink's height, for the rows of heads.
    std::map<long, QStringList> zeilen;
    for (std::size_t i = 0; i < liste.size(); ++i) {
        const ZeichenBefehl& t = liste[i];
        if (t.art != ZeichenBefehl::Art::Text || t.text.trimmed().isEmpty()) continue;
        const QRectF ink = test::textTinte(t);
        if (ink.isEmpty()) continue;
        zeilen[std::lround(t.skala.nachPixel(t.p1.x(), t.p1.y()).y())] << t.text;
        // The innermost cell drawn before the text that holds its ink's middle and its start: a
        // filled box with its outline on the same corners (a band or stripe without one is
        // drawn under texts that stand out of it by design).
        std::optional<QRectF> kasten;
        for (std::size_t j = 0; j + 1 < i; ++j) {
            const ZeichenBefehl& k = liste[j];
            const ZeichenBefehl& rand = liste[j + 1];
            if (k.art != ZeichenBefehl::Art::Rechteck || !k.gefuellt || rand.art != ZeichenBefehl::Art::Rechteck ||
                rand.gefuellt || rand.p1 != k.p1 || rand.p2 != k.p2)
                continue;
            const QRectF r = QRectF(k.skala.nachPixel(k.p1.x(), k.p1.y()), k.skala.nachPixel(k.p2.x(), k.p2.y())).normalized();
            if (!r.contains(ink.center()) || ink.left() < r.left() - 1) continue;
            if (!kasten || r.width() * r.height() <= kasten->width() * kasten->height()) kasten = r;
        }
        // Lower than the ink: a box of at least half the ink's height (not a stripe under a
        // text).
        if (kasten && kasten->height() >= ink.height() / 2 && kasten->height() + 0.5 < ink.height())
            fund(t.text, QStringLiteral("Kasten %1 px niedriger als die Schrift %2 px")
                             .arg(std::round(kasten->height() * 10) / 10)
                             .arg(std::round(ink.height() * 10) / 10));
    }
    for (const auto& [lage, texte] : zeilen) {
        const auto ganz = std::count_if(texte.begin(), texte.end(), [](const QString& t) { return wochentage.contains(t); });
        if (ganz < 2) continue;
        for (const QString& t : texte)
            if (t.size() == 1 && std::any_of(wochentage.begin(), wochentage.end(), [&](const QString& w) { return w.startsWith(t); }))
                fund(t, QStringLiteral("Wochentag auf einen Buchstaben gekürzt"));
    }
    return funde;
}

// The labels, boxes and buttons of a window whose text is cut: a label's lines lower than its
// height allows (with the room for accents and descenders), a box lower than one line, a box
// that shows its text's end rather than its start; a push button, check box or option button
// whose caption, as the program fitted it (a smaller size, two lines), is wider than the room
// beside its indicator or lower than its lines with accents and descenders.
QStringList abgeschnitteneTexte(QWidget* fenster) {
    QStringList funde;
    const auto fund = [&](QWidget* w, const QString& text, const char* was) {
        funde << QStringLiteral("%1/%2 \"%3\": %4").arg(fenster->objectName(), w->objectName(), text, QString::fromLatin1(was));
    };
    for (QWidget* w : sichtbareSteuerelemente(fenster)) {
        if (auto* bild = qobject_cast<PictureBox*>(w)) {
            funde << abgeschnitteneBildtexte(fenster, *bild);
            continue;
        }
        if (auto* l = qobject_cast<QLabel*>(w)) {
            if (l->text().trimmed().isEmpty() || !l->pixmap().isNull()) continue;
            const QRect feld = l->contentsRect();
            const QFontMetricsF m = schriftMetrik(l->font());
            const QRectF noetig = m.boundingRect(QRectF(0, 0, feld.width(), 1e6),
                                                 (l->wordWrap() ? Qt::TextWordWrap : 0) | Qt::AlignLeft, l->text());
            const double zeilen = std::max(1.0, std::round(noetig.height() / m.height()));
            // A label's text starts at its content's top, which lies below the room for accents.
            if (!passtInHoehe(l->font(), zeilen, feld.height() + l->contentsMargins().top()) ||
                l->contentsMargins().top() < oberlaengenUeberstand(l->font()))
                fund(l, l->text(), "zu niedrig");
            continue;
        }
        if (qobject_cast<QPushButton*>(w) || qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
            const QString text = gezeigteBeschriftung(w);
            if (text.trimmed().isEmpty()) continue;
            const QString einzeilig = QString(text).replace(QLatin1Char('\n'), QLatin1Char(' ')).remove(QLatin1Char('&'));
            if (!beschriftungPasst(w))
                fund(w, einzeilig, "zu schmal");
            else if (!passtInHoehe(w->font(), text.count(QLatin1Char('\n')) + 1, beschriftungsFeld(w).height()))
                fund(w, einzeilig, "zu niedrig");
            continue;
        }
        QLineEdit* zeile = qobject_cast<QLineEdit*>(w);
        if (!zeile)
            if (auto* c = qobject_cast<QComboBox*>(w)) zeile = c->lineEdit();
        if (!zeile && qobject_cast<QComboBox*>(w)) {
            auto* c = qobject_cast<QComboBox*>(w);
            if (!c->currentText().isEmpty() && !passtInHoehe(c->font(), 1, c->height() - 4)) fund(c, c->currentText(), "zu niedrig");
            continue;
        }
        if (!zeile || zeile->text().isEmpty()) continue;
        QStyleOptionFrame opt;
        opt.initFrom(zeile);
        opt.lineWidth = zeile->hasFrame() ? zeile->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, zeile) : 0;
        const QRect innen = zeile->style()->subElementRect(QStyle::SE_LineEditContents, &opt, zeile);
        if (!passtInHoehe(zeile->font(), 1, innen.height())) fund(w, zeile->text(), "zu niedrig");
        const QFontMetricsF m = schriftMetrik(zeile->font());
        // A text wider than its box shows its start, with the cursor at the start.
        if (m.horizontalAdvance(zeile->text()) > innen.width() && zeile->cursorPosition() > 0 && !zeile->hasFocus())
            fund(w, zeile->text(), "vorne abgeschnitten");
    }
    return funde;
}

// The check itself, on a picture of its own: a name in a box lower than its letters and a row
// of weekday heads of which two are cut to one letter are found; the same texts in a box high
// enough and heads of two letters are not.
TEST_F(FensterBildschirmTest, TextpruefungFindetZuNiedrigeKaestenUndGekuerzteWochentage) {
    QWidget fenster;
    fenster.setObjectName(QStringLiteral("Probe"));
    auto* bild = new PictureBox(&fenster, QStringLiteral("bild"));
    bild->setzeLage(0, 0, 400 * kTwipsProPixel, 200 * kTwipsProPixel);
    bild->fontName = QStringLiteral("Tahoma");
    bild->fontSize = 8;
    const auto px = [](double p) { return p * kTwipsProPixel; };
    kasten_zeichnen(*bild, px(10), px(10), px(150), px(18), kWeiss);
    text_an(*bild, px(12), px(8), QStringLiteral("Köhler, Jan"));
    kasten_zeichnen(*bild, px(200), px(10), px(350), px(30), kWeiss);
    text_an(*bild, px(202), px(13), QStringLiteral("Köhler, Jan"));
    const char* const gekuerzt[] = {"M", "Di", "Mi", "D", "Fr", "Sa", "So"};
    const char* const ganz[] = {"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"};
    for (int i = 0; i < 7; ++i) {
        text_an(*bild, px(10 + 40 * i), px(100), QString::fromUtf8(gekuerzt[i]));
        text_an(*bild, px(10 + 40 * i), px(150), QString::fromUtf8(ganz[i]));
    }
    const QStringList funde = abgeschnitteneTexte(&fenster);
    EXPECT_EQ(funde.size(), 3) << funde.join(QStringLiteral("\n")).toStdString();
    EXPECT_EQ(funde.filter(QStringLiteral("niedriger als die Schrift")).size(), 1);
    EXPECT_EQ(funde.filter(QStringLiteral("\"M\": Wochentag")).size(), 1);
    EXPECT_EQ(funde.filter(QStringLiteral("\"D\": Wochentag")).size(), 1);
}

// Windows whose cut texts are not mended yet, with their count; a count only goes down.
const std::map<QString, int> kNochAbgeschnitten = {
#include "app/tests/fenster_abgeschnitten.inc"
};

class FensterTextTest : public test::SaisonProgrammTest {
protected:
    FensterTextTest() : SaisonProgrammTest(test::kSaison) {}
};

// On every screen size each window, opened on the realistic season, leaves its picture for a
// person to look at; on 1024x768 no window cuts a text.
TEST_F(FensterTextTest, KeinTextIstZuNiedrigOderVorneAbgeschnitten) {
    const bool pruefen = QGuiApplication::primaryScreen()->availableGeometry().size() == QSize(1024, 768);
    hauptfenster().Show();
    hauptfenster_starten();
    QStringList alle;
    jedesFenster(true, [&](const QString& name, Form* f) {
        // Captions are fitted as the window is shown.
        f->beschriftungenNachholen();
        fensterBildAblegen(name, f);
        if (!pruefen) return;
        const QStringList funde = abgeschnitteneTexte(f);
        const auto it = kNochAbgeschnitten.find(name);
        const int erlaubt = it == kNochAbgeschnitten.end() ? 0 : it->second;
        if (funde.size() > erlaubt) {
            alle << QStringLiteral("%1: %2 (erlaubt %3)").arg(name).arg(funde.size()).arg(erlaubt);
            alle << funde;
        }
    });
    EXPECT_TRUE(alle.isEmpty()) << alle.join(QStringLiteral("\n")).toStdString();
}

}  // namespace
}  // namespace pwk
