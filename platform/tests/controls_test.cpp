// Controls: the behaviour the program's windows rely on where plain Qt differs.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QWindow>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <memory>

#include "platform/akzentraum.h"
#include "platform/controls.h"
#include "platform/msgbox.h"
#include "platform/picture_box.h"
#include "platform/fonts.h"
#include "platform/tests/qt_app.h"
#include "platform/tests/zeichen_testumgebung.h"

namespace pwk {
namespace {

// Counts how often a signal is emitted.
template <class Sender, class Signal>
std::shared_ptr<int> zaehle(Sender* s, Signal signal) {
    auto n = std::make_shared<int>(0);
    QObject::connect(s, signal, s, [n] { ++*n; });
    return n;
}

// A mouse press and release on a point of a widget, as the user clicks.
void mausKlick(QWidget* w, QPoint p, Qt::MouseButton knopf = Qt::LeftButton) {
    QMouseEvent druck(QEvent::MouseButtonPress, p, w->mapToGlobal(p), knopf, knopf, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &druck);
    QMouseEvent los(QEvent::MouseButtonRelease, p, w->mapToGlobal(p), knopf, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &los);
}

void taste(QWidget* w, Qt::Key t) {
    QKeyEvent druck(QEvent::KeyPress, t, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &druck);
}

std::unique_ptr<ListBox> liste(std::initializer_list<const char*> eintraege) {
    auto l = std::make_unique<ListBox>(nullptr, "liste");
    for (const char* e : eintraege) l->addItem(QString::fromUtf8(e));
    return l;
}

// --- ListBox ---------------------------------------------------------------------------------

struct SetTextFall {
    const char* was;
    QString text;
    int index;  // selected afterwards
    int klicks;
};

TEST(ListBoxTest, SetTextWaehltDenErstenGleichenEintragUndKlicktSofort) {
    const std::vector<SetTextFall> faelle = {
        {"genau", "Bayern", 1, 1},
        {"erster von zweien", "Werder", 2, 1},
        {"nur Gross-/Kleinschreibung anders", "bayern", 1, 1},
        {"genauer Treffer vor anders geschriebenem", "werder", 4, 1},
        {"kein Treffer", "Schalke", -1, 0},
        {"leer", "", -1, 0},
    };
    for (const SetTextFall& f : faelle) {
        SCOPED_TRACE(f.was);
        auto l = liste({"Aachen", "Bayern", "Werder", "Werder", "werder"});
        l->setListIndex(0);
        int klicks = 0;
        int indexImKlick = -2;
        QObject::connect(l.get(), &ListBox::click, [&] {
            ++klicks;
            indexImKlick = l->listIndex();
        });
        l->setText(f.text);
        EXPECT_EQ(klicks, f.klicks);  // synchronously, before setText returned
        EXPECT_EQ(l->listIndex(), f.index);
        if (f.klicks) {
            EXPECT_EQ(indexImKlick, f.index);
        }
        EXPECT_EQ(l->text(), f.index >= 0 ? l->list(f.index) : QString());
    }
}

// A list that shows its entries in a form of their own still goes by the entries' texts:
// what it shows is the form, what list(), text() and setText() see is the text.
TEST(ListBoxTest, AnzeigeformZeigtAndersUndBehaeltDenText) {
    ListBox l(nullptr, "liste");
    l.addItem(QStringLiteral("vorher"));
    l.setAnzeigeform([](const QString& t) { return t.toUpper(); });
    l.addItem(QStringLiteral("nord"));
    l.addItem(QStringLiteral("süd"), 1);
    EXPECT_EQ(l.item(0)->text(), QStringLiteral("vorher"));
    EXPECT_EQ(l.item(1)->text(), QStringLiteral("SÜD"));
    EXPECT_EQ(l.item(2)->text(), QStringLiteral("NORD"));
    EXPECT_EQ(l.list(1), QStringLiteral("süd"));
    auto klicks = zaehle(&l, &ListBox::click);
    l.setText(QStringLiteral("nord"));
    EXPECT_EQ(l.listIndex(), 2);
    EXPECT_EQ(l.text(), QStringLiteral("nord"));
    EXPECT_EQ(*klicks, 1);
}

// Entries that stand for a key: a change of the shown text after the entry is in the list
// reaches the list's model and painting, other roles stay beside the key, sorting goes by
// the shown text, and a copy of an entry stands for the same key.
TEST(ListBoxTest, EintragMitSchluesselAendernSortierenKopieren) {
    ListBox l(nullptr, "liste");
    l.addEintrag(QStringLiteral("b.dat"), QStringLiteral("Zweite"));
    l.addEintrag(QStringLiteral("a.dat"), QStringLiteral("Erste"));
    l.addItem(QStringLiteral("ohne"));
    QStringList geaendert;
    QObject::connect(l.model(), &QAbstractItemModel::dataChanged, &l,
                     [&](const QModelIndex& i) { geaendert << i.data().toString(); });
    l.item(0)->setText(QStringLiteral("Dritte"));
    l.item(2)->setText(QStringLiteral("neu"));
    l.item(1)->setData(Qt::UserRole, 42);
    EXPECT_EQ(geaendert, (QStringList{QStringLiteral("Dritte"), QStringLiteral("neu"), QStringLiteral("Erste")}));
    EXPECT_EQ(l.model()->index(0, 0).data().toString(), QStringLiteral("Dritte"));
    EXPECT_EQ(l.list(0), QStringLiteral("b.dat"));
    EXPECT_EQ(l.list(2), QStringLiteral("neu"));
    EXPECT_EQ(l.item(1)->data(Qt::UserRole).toInt(), 42);
    l.sortItems();
    EXPECT_EQ((QStringList{l.list(0), l.list(1), l.list(2)}),
              (QStringList{QStringLiteral("b.dat"), QStringLiteral("a.dat"), QStringLiteral("neu")}));
    EXPECT_EQ(l.item(0)->text(), QStringLiteral("Dritte"));
    l.addEintrag(QStringLiteral("leer"), QString());
    EXPECT_EQ(l.list(3), QStringLiteral("leer"));
    l.setText(QStringLiteral("A.DAT"));
    EXPECT_EQ(l.listIndex(), 1);
    std::unique_ptr<QListWidgetItem> kopie(l.item(1)->clone());
    l.insertItem(0, kopie.release());
    EXPECT_EQ(l.list(0), QStringLiteral("a.dat"));
    EXPECT_EQ(l.item(0)->text(), QStringLiteral("Erste"));
    EXPECT_EQ(l.item(0)->data(Qt::UserRole).toInt(), 42);
}

TEST(ListBoxTest, ListIndexSetzenKlicktAusserBeiMinusEins) {
    auto l = liste({"a", "b", "c"});
    auto klicks = zaehle(l.get(), &ListBox::click);
    EXPECT_EQ(l->listIndex(), -1);
    l->setListIndex(2);
    EXPECT_EQ(l->listIndex(), 2);
    EXPECT_EQ(l->text(), "c");
    EXPECT_EQ(*klicks, 1);
    l->setListIndex(2);  // again: the program's lists run Click again
    EXPECT_EQ(*klicks, 2);
    l->setListIndex(-1);
    EXPECT_EQ(l->listIndex(), -1);
    EXPECT_EQ(l->text(), "");
    EXPECT_EQ(*klicks, 2);
    l->setListIndex(7);  // outside: nothing changes
    l->setListIndex(-5);
    EXPECT_EQ(l->listIndex(), -1);
    EXPECT_EQ(*klicks, 2);
}

TEST(ListBoxTest, EintraegeHinzufuegenEntfernenLeerenOhneKlick) {
    auto l = liste({"a", "b", "c"});
    auto klicks = zaehle(l.get(), &ListBox::click);
    l->addItem("vorn", 0);
    l->addItem("hinten", 99);
    EXPECT_EQ(l->listCount(), 5);
    EXPECT_EQ(l->list(0), "vorn");
    EXPECT_EQ(l->list(4), "hinten");
    EXPECT_EQ(l->list(5), "");
    EXPECT_EQ(l->list(-1), "");

    l->setListIndex(2);  // "b"
    l->removeItem(0);  // before the selection: it moves up with its entry
    EXPECT_EQ(l->listIndex(), 1);
    EXPECT_EQ(l->text(), "b");
    l->removeItem(1);  // the selected entry: none stays selected
    EXPECT_EQ(l->listIndex(), -1);
    l->removeItem(17);
    EXPECT_EQ(l->listCount(), 3);
    l->clear();
    EXPECT_EQ(l->listCount(), 0);
    EXPECT_EQ(*klicks, 1);  // only setListIndex
}

TEST(ListBoxTest, BenutzerKlickUndTastaturKlicken) {
    auto l = liste({"a", "b", "c"});
    l->resize(200, 200);
    l->show();
    auto klicks = zaehle(l.get(), &ListBox::click);
    std::vector<int> knoepfe;
    QObject::connect(l.get(), &ListBox::mouseDown, [&](int knopf, int, double, double) { knoepfe.push_back(knopf); });

    const QPoint b = l->visualItemRect(l->item(1)).center();
    mausKlick(l->viewport(), b);
    EXPECT_EQ(l->listIndex(), 1);
    EXPECT_EQ(*klicks, 1);
    mausKlick(l->viewport(), b);  // the selected entry again
    EXPECT_EQ(*klicks, 2);
    // The right button reports MouseDown but does not select.
    mausKlick(l->viewport(), l->visualItemRect(l->item(2)).center(), Qt::RightButton);
    EXPECT_EQ(l->listIndex(), 1);
    EXPECT_EQ(*klicks, 2);
    EXPECT_EQ(knoepfe, (std::vector<int>{1, 1, 2}));
    taste(l.get(), Qt::Key_Down);
    EXPECT_EQ(l->listIndex(), 2);
    EXPECT_EQ(*klicks, 3);
}

// Each row is as high as its text needs and as wide: a text on two lines takes a taller row,
// a longer text a wider one, in the list's font of the moment; the same text in another
// list's font is measured there.
TEST(ListBoxTest, ZeilenFolgenTextUndSchrift) {
    auto l = liste({"kurz", "Ölmühle", "zwei\nZeilen", "kurz"});
    l->resize(60, 300);
    l->show();
    QCoreApplication::processEvents();
    const auto hoehe = [&](int i) { return l->visualItemRect(l->item(i)).height(); };
    // How far the widest row reaches past the list's width.
    const auto ueberBreite = [&] { return l->horizontalScrollBar()->maximum(); };
    EXPECT_EQ(hoehe(0), hoehe(3));
    EXPECT_EQ(hoehe(1), hoehe(0));
    EXPECT_GT(hoehe(2), hoehe(0) * 3 / 2);
    const int zeileKlein = hoehe(0);
    const int ueberKlein = ueberBreite();

    // A text changed in place, and the whole list in a larger font.
    l->item(3)->setText(QStringLiteral("ein viel längerer Eintrag als vorher"));
    QCoreApplication::processEvents();
    EXPECT_GT(ueberBreite(), ueberKlein + 50);
    const int ueberLang = ueberBreite();
    QFont gross = l->font();
    gross.setPointSizeF(gross.pointSizeF() * 2);
    l->setFont(gross);
    QCoreApplication::processEvents();
    EXPECT_GT(hoehe(0), zeileKlein * 3 / 2);
    EXPECT_GT(ueberBreite(), ueberLang + 100);

    // Another list in the small font still measures its rows there.
    auto andere = liste({"kurz"});
    andere->resize(60, 300);
    andere->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(andere->visualItemRect(andere->item(0)).height(), zeileKlein);
}

// Counts the paints of a widget and notes the vertical scroll bar's range at each.
class Malzaehler : public QObject {
public:
    Malzaehler(QAbstractScrollArea* liste) : liste_(liste) { liste->viewport()->installEventFilter(this); }
    std::vector<int> maxima;  // the scroll bar's maximum at each paint of the rows

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) maxima.push_back(liste_->verticalScrollBar()->maximum());
        return false;
    }

private:
    QAbstractScrollArea* liste_;
};

TEST(ListBoxTest, GefuellteListeImGezeigtenFensterWirdEinmalGemalt) {
    // A list filled while its window is shown, then the window is exposed: the rows are
    // laid out before the paint, which shows them with their scroll bar at once instead of
    // painting the list again once the layout has changed the scroll bar.
    for (bool leeren : {false, true}) {
        SCOPED_TRACE(leeren ? "emptied and filled anew" : "filled");
        QWidget fenster;
        auto* l = new ListBox(&fenster, "liste");
        l->setGeometry(0, 0, 150, 120);
        fenster.resize(200, 200);
        l->addItem("vorher");
        fenster.show();
        for (int i = 0; i < 20 && !fenster.windowHandle()->isExposed(); ++i) QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        ASSERT_TRUE(fenster.windowHandle()->isExposed());

        if (leeren) l->clear();
        for (int i = 0; i < 60; ++i) l->addItem(QStringLiteral("Eintrag %1").arg(i));
        Malzaehler zaehler(l);
        QExposeEvent zeigen(QRegion(fenster.rect()));
        QCoreApplication::sendEvent(fenster.windowHandle(), &zeigen);
        for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
        ASSERT_EQ(zaehler.maxima.size(), 1u);
        EXPECT_GT(zaehler.maxima.front(), 0);
    }
}

// --- ComboBox --------------------------------------------------------------------------------

TEST(ComboBoxTest, SetTextKlicktNicht) {
    for (bool editierbar : {true, false}) {
        SCOPED_TRACE(editierbar ? "editierbar" : "Liste");
        ComboBox c(nullptr, "auswahl", editierbar);
        for (const char* e : {"Liga A", "Liga B"}) c.addItem(e);
        auto klicks = zaehle(&c, &ComboBox::click);
        c.setText("Liga B");
        EXPECT_EQ(c.text(), "Liga B");
        EXPECT_EQ(c.listIndex(), 1);
        EXPECT_EQ(*klicks, 0);
    }
}

TEST(ComboBoxTest, NeueEintraegeWaehlenNichtsAus) {
    for (bool editierbar : {true, false}) {
        SCOPED_TRACE(editierbar ? "editierbar" : "Liste");
        ComboBox c(nullptr, "auswahl", editierbar);
        c.addItem("b");
        c.addItem("a", 0);
        EXPECT_EQ(c.listCount(), 2);
        EXPECT_EQ(c.list(0), "a");
        EXPECT_EQ(c.list(2), "");
        EXPECT_EQ(c.listIndex(), -1);
        EXPECT_EQ(c.text(), "");
    }
}

TEST(ComboBoxTest, EditierbarBehaeltFreienText) {
    ComboBox c(nullptr, "auswahl", true);
    c.addItem("Liga A");
    auto aenderungen = zaehle(&c, &ComboBox::change);
    c.setText("Kreisliga");
    EXPECT_EQ(c.text(), "Kreisliga");
    EXPECT_EQ(c.listIndex(), -1);
    EXPECT_EQ(*aenderungen, 1);
    c.setText("Kreisliga");
    EXPECT_EQ(*aenderungen, 1);
    c.setText("liga a");  // not an entry: the text stays as written
    EXPECT_EQ(c.text(), "liga a");
    EXPECT_EQ(c.listIndex(), -1);
}

TEST(ComboBoxTest, GetippterTextWirdNichtErgaenzt) {
    ComboBox c(nullptr, "auswahl", true);
    c.addItem("Liga A");
    c.show();
    c.activateWindow();
    QCoreApplication::processEvents();
    c.lineEdit()->setFocus();
    for (const char* zeichen : {"L", "i"}) {
        QKeyEvent druck(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromLatin1(zeichen));
        QCoreApplication::sendEvent(c.lineEdit(), &druck);
    }
    EXPECT_EQ(c.text(), "Li");
}

// The list of an editable box opens with its entries, and a pick from it is a click.
TEST(ComboBoxTest, EditierbarWaehltAusDerAufgeklapptenListe) {
    ComboBox c(nullptr, "auswahl", true);
    for (const char* e : {"a", "b", "c"}) c.addItem(e);
    c.show();
    QCoreApplication::processEvents();
    auto klicks = zaehle(&c, &ComboBox::click);
    c.showPopup();
    ASSERT_TRUE(c.view()->isVisible());
    EXPECT_EQ(c.view()->model()->rowCount(), 3);
    c.view()->setCurrentIndex(c.view()->model()->index(1, 0));
    taste(c.view(), Qt::Key_Return);
    EXPECT_FALSE(c.view()->isVisible());
    EXPECT_EQ(c.text(), "b");
    EXPECT_EQ(c.listIndex(), 1);
    EXPECT_EQ(*klicks, 1);
    EXPECT_EQ(c.lineEdit()->completer(), nullptr);
}

TEST(ComboBoxTest, ListeOhnePassendenEintragBleibtWieSie) {
    ComboBox c(nullptr, "auswahl", false);
    for (const char* e : {"Januar", "Februar"}) c.addItem(e);
    c.setText("februar");
    EXPECT_EQ(c.listIndex(), 1);
    c.setText("Mai");
    EXPECT_EQ(c.listIndex(), 1);
    EXPECT_EQ(c.text(), "Februar");
}

TEST(ComboBoxTest, WahlDesBenutzersUndListIndexKlicken) {
    ComboBox c(nullptr, "auswahl", false);
    for (const char* e : {"a", "b", "c"}) c.addItem(e);
    auto klicks = zaehle(&c, &ComboBox::click);
    c.setListIndex(0);
    EXPECT_EQ(*klicks, 1);
    taste(&c, Qt::Key_Down);  // the user picks the next entry
    EXPECT_EQ(c.listIndex(), 1);
    EXPECT_EQ(*klicks, 2);
    c.setListIndex(-1);
    EXPECT_EQ(c.listIndex(), -1);
    EXPECT_EQ(*klicks, 2);
    c.setListIndex(2);
    c.removeItem(2);
    EXPECT_EQ(c.listIndex(), -1);
    EXPECT_EQ(*klicks, 3);
}

// --- Timer -------------------------------------------------------------------------------------

TEST(TimerTest, IntervallNullIstAus) {
    struct Fall {
        const char* was;
        std::function<void(Timer&)> tun;
        bool laeuft;
        int intervall;
    };
    Timer t(nullptr, "takt");
    const std::vector<Fall> faelle = {
        {"neu", [](Timer&) {}, false, 0},
        {"Intervall 60", [](Timer& x) { x.setInterval(60); }, true, 60},
        {"abgeschaltet", [](Timer& x) { x.setEnabled(false); }, false, 60},
        {"wieder an", [](Timer& x) { x.setEnabled(true); }, true, 60},
        {"Intervall 0", [](Timer& x) { x.setInterval(0); }, false, 0},
        {"an mit Intervall 0", [](Timer& x) { x.setEnabled(true); }, false, 0},
        {"negativ", [](Timer& x) { x.setInterval(-5); }, false, 0},
        {"aus, dann Intervall", [](Timer& x) { x.setEnabled(false); x.setInterval(1000); }, false, 1000},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        f.tun(t);
        EXPECT_EQ(t.laeuft(), f.laeuft);
        EXPECT_EQ(t.interval(), f.intervall);
    }
}

// Runs the message loop until stop() returns true (at most a few seconds).
void laufeBis(const std::function<bool()>& stop) {
    QEventLoop schleife;
    QTimer pruefen;
    QObject::connect(&pruefen, &QTimer::timeout, &schleife, [&] {
        if (stop()) schleife.quit();
    });
    pruefen.start(1);
    QTimer::singleShot(5000, &schleife, &QEventLoop::quit);
    schleife.exec();
}

TEST(TimerTest, TicksLaufenAufDerNachrichtenschleife) {
    Timer t(nullptr, "takt");
    int ticks = 0;
    QObject::connect(&t, &Timer::timer, [&] { ++ticks; });
    t.setInterval(1);
    EXPECT_EQ(ticks, 0);  // nothing ticks before the loop runs
    laufeBis([&] { return ticks >= 3; });
    EXPECT_GE(ticks, 3);
    t.setInterval(0);
    const int danach = ticks;
    QCoreApplication::processEvents();
    EXPECT_EQ(ticks, danach);
}

TEST(TimerTest, EinTickLaeuftNieInSichSelbst) {
    Timer t(nullptr, "takt");
    int ticks = 0;
    int verschachtelt = 0;
    bool imTick = false;
    QObject::connect(&t, &Timer::timer, [&] {
        if (imTick) ++verschachtelt;
        ++ticks;
        if (ticks > 1) return;
        // The first tick waits in its own loop, as a message box would, for many intervals.
        imTick = true;
        QEventLoop warten;
        QTimer::singleShot(50, &warten, &QEventLoop::quit);
        warten.exec();
        imTick = false;
    });
    t.setInterval(1);
    laufeBis([&] { return ticks >= 2; });
    EXPECT_EQ(verschachtelt, 0);
    EXPECT_GE(ticks, 2);  // and ticks go on afterwards
}

// --- TextBox -----------------------------------------------------------------------------------

TEST(TextBoxTest, SetTextMeldetJedeAenderungEinmal) {
    for (bool mehrzeilig : {false, true}) {
        SCOPED_TRACE(mehrzeilig ? "mehrzeilig" : "einzeilig");
        TextBox t(nullptr, "feld", mehrzeilig);
        auto aenderungen = zaehle(&t, &TextBox::change);
        t.setText("feld");
        EXPECT_EQ(t.text(), "feld");
        EXPECT_EQ(*aenderungen, 1);
        t.setText("feld");
        EXPECT_EQ(*aenderungen, 1);
        t.setText("");
        EXPECT_EQ(*aenderungen, 2);
    }
}

TEST(TextBoxTest, TippenMeldetAenderung) {
    TextBox t(nullptr, "feld");
    auto aenderungen = zaehle(&t, &TextBox::change);
    ASSERT_NE(t.einzeilig(), nullptr);
    t.einzeilig()->insert("x");
    EXPECT_EQ(t.text(), "x");
    EXPECT_EQ(*aenderungen, 1);
}

TEST(TextBoxTest, MausklickMeldetClick) {
    for (bool mehrzeilig : {false, true}) {
        TextBox t(nullptr, "feld", mehrzeilig);
        t.resize(200, 40);
        t.show();
        auto klicks = zaehle(&t, &TextBox::click);
        QWidget* feld = mehrzeilig ? t.mehrzeiligesFeld()->viewport() : static_cast<QWidget*>(t.einzeilig());
        const QPointF mitte(feld->width() / 2.0, feld->height() / 2.0);
        QMouseEvent druck(QEvent::MouseButtonPress, mitte, feld->mapToGlobal(mitte), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QMouseEvent los(QEvent::MouseButtonRelease, mitte, feld->mapToGlobal(mitte), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
        QApplication::sendEvent(feld, &druck);
        QApplication::sendEvent(feld, &los);
        EXPECT_EQ(*klicks, 1) << mehrzeilig;
        t.setText("x");  // text changes are no clicks
        EXPECT_EQ(*klicks, 1);
    }
}

TEST(TextBoxTest, MehrzeiligGibtZeilenMitCrLfZurueck) {
    struct Fall {
        QString gesetzt;
        QString gelesen;
    };
    for (const Fall& f : {Fall{"a\r\nb", "a\r\nb"}, Fall{"a\nb", "a\r\nb"}, Fall{"a\rb\r\n", "a\r\nb\r\n"}}) {
        TextBox t(nullptr, "feld", true);
        t.setText(f.gesetzt);
        EXPECT_EQ(t.text(), f.gelesen);
    }
}

TEST(TextBoxTest, LangeWerteBleibenGanz) {
    TextBox t(nullptr, "feld");
    const QString lang(100000, QLatin1Char('x'));
    t.setText(lang);
    EXPECT_EQ(t.text(), lang);
}

TEST(TextBoxTest, GesperrtNurFuerDenBenutzer) {
    TextBox t(nullptr, "feld");
    t.setLocked(true);
    EXPECT_TRUE(t.locked());
    EXPECT_TRUE(t.einzeilig()->isReadOnly());
    t.setText("vom Programm");
    EXPECT_EQ(t.text(), "vom Programm");
}

TEST(TextBoxTest, EinzeiligMachtDenEditorErstBeimZeigenUndVerliertNichts) {
    QWidget fenster;
    fenster.resize(300, 100);
    TextBox t(&fenster, "feld");
    t.setGeometry(10, 10, 120, 24);
    auto aenderungen = zaehle(&t, &TextBox::change);
    t.setText("Kreisliga Nord");
    t.setLocked(true);
    t.setRahmen(false);
    QFont arial(QStringLiteral("Arial"));
    arial.setPointSizeF(8.25);
    t.setFont(arial);
    EXPECT_EQ(*aenderungen, 1);
    EXPECT_EQ(t.text(), "Kreisliga Nord");
    EXPECT_TRUE(t.locked());
    // Hidden, the box holds it all itself.
    EXPECT_TRUE(t.findChildren<QLineEdit*>().isEmpty());

    fenster.show();
    const QList<QLineEdit*> felder = t.findChildren<QLineEdit*>();
    ASSERT_EQ(felder.size(), 1);
    QLineEdit* feld = felder.front();
    EXPECT_EQ(t.einzeilig(), feld);
    EXPECT_TRUE(feld->isVisible());
    EXPECT_EQ(feld->geometry(), t.rect());
    EXPECT_EQ(feld->text(), "Kreisliga Nord");
    EXPECT_TRUE(feld->isReadOnly());
    EXPECT_FALSE(feld->hasFrame());
    EXPECT_EQ(feld->font(), arial);
    EXPECT_EQ(t.focusProxy(), feld);
    EXPECT_EQ(*aenderungen, 1);  // making the editor is no change

    // From here the editor holds the text: the user's typing is a change.
    t.setLocked(false);
    feld->insert("!");
    EXPECT_EQ(t.text(), "Kreisliga Nord!");
    EXPECT_EQ(*aenderungen, 2);

    // A box made in a window already shown gets its editor shown with it.
    TextBox spaeter(&fenster, "spaeteresFeld");
    spaeter.setText("2024");
    spaeter.show();
    ASSERT_NE(spaeter.einzeilig(), nullptr);
    EXPECT_TRUE(spaeter.einzeilig()->isVisible());
    EXPECT_EQ(spaeter.einzeilig()->text(), "2024");
}

// --- Long texts in one-line boxes --------------------------------------------------------------

// A box too narrow for its text shows the text's start, not its end, and the whole text as
// its tool tip; a text that fits has none; a tool tip the program set itself stays. The same
// for a one-line text box, an editable combo box and a drop-down list.
TEST(LangtextTest, SchmalesFeldZeigtDenAnfangUndDenGanzenTextAlsTipp) {
    const QString lang = QStringLiteral("TSV Schwäbisch Hall-Hessental 1921 II");
    const QString kurz = QStringLiteral("Hall");
    const auto kombi = [](QWidget* f, bool editierbar, const QStringList& eintraege) {
        auto* c = new ComboBox(f, "kombi", editierbar);
        for (const QString& e : eintraege) c->addItem(e);
        return c;
    };
    struct Fall {
        const char* art;
        std::function<QWidget*(QWidget*)> machen;
        std::function<void(QWidget*, const QString&)> setzen;
    };
    const Fall faelle[] = {
        {"Textfeld", [](QWidget* f) { return new TextBox(f, "feld"); },
         [](QWidget* w, const QString& t) { static_cast<TextBox*>(w)->setText(t); }},
        {"editierbares Kombifeld", [&](QWidget* f) { return kombi(f, true, {lang, kurz}); },
         [](QWidget* w, const QString& t) { static_cast<ComboBox*>(w)->setText(t); }},
        {"Kombifeld aus der Liste", [&](QWidget* f) { return kombi(f, false, {lang, kurz}); },
         [](QWidget* w, const QString& t) { static_cast<ComboBox*>(w)->setText(t); }},
        {"Kombifeld nach Eintrag", [&](QWidget* f) { return kombi(f, true, {kurz, lang}); },
         [](QWidget* w, const QString& t) {
             auto* c = static_cast<ComboBox*>(w);
             c->setListIndex(t == c->list(1) ? 1 : 0);
         }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.art);
        QWidget fenster;
        fenster.resize(300, 100);
        QWidget* w = f.machen(&fenster);
        w->setGeometry(10, 10, 90, 24);
        fenster.show();
        f.setzen(w, lang);
        auto* feld = w->findChild<QLineEdit*>();
        QWidget* traeger = feld ? static_cast<QWidget*>(feld) : w;
        if (feld) {
            EXPECT_EQ(feld->cursorPosition(), 0);
            EXPECT_LT(feld->inputMethodQuery(Qt::ImCursorRectangle).toRect().left(), 10);
        }
        EXPECT_EQ(traeger->toolTip(), lang);
        f.setzen(w, kurz);
        EXPECT_EQ(traeger->toolTip(), QString());
        // Made wide enough, the long text needs no tip.
        f.setzen(w, lang);
        w->setGeometry(10, 10, 290, 24);
        EXPECT_EQ(traeger->toolTip(), QString());
        w->setGeometry(10, 10, 90, 24);
        EXPECT_EQ(traeger->toolTip(), lang);
        // The program's own tip is not replaced.
        traeger->setToolTip(QStringLiteral("Gegner wählen"));
        f.setzen(w, kurz);
        f.setzen(w, lang);
        EXPECT_EQ(traeger->toolTip(), QStringLiteral("Gegner wählen"));
    }
}

// While the user types, the cursor stays at the typing.
TEST(LangtextTest, TippenBehaeltDenCursor) {
    QWidget fenster;
    TextBox t(&fenster, "feld");
    t.setGeometry(10, 10, 60, 24);
    fenster.show();
    QLineEdit* feld = t.einzeilig();
    feld->insert(QStringLiteral("Unterrot-Oberrot 1921"));
    EXPECT_EQ(feld->cursorPosition(), feld->text().size());
    EXPECT_EQ(feld->toolTip(), QStringLiteral("Unterrot-Oberrot 1921"));
}

// --- Label, check box, option button -----------------------------------------------------------

TEST(LabelTest, ZeigtDenTextWieGeschriebenUndKlickt) {
    Label l(nullptr, "beschriftung", "<b>Spielername:</b>");
    EXPECT_EQ(l.textFormat(), Qt::PlainText);
    EXPECT_EQ(l.text(), "<b>Spielername:</b>");
    l.resize(100, 20);
    auto klicks = zaehle(&l, &Label::click);
    mausKlick(&l, QPoint(5, 5));
    mausKlick(&l, QPoint(5, 5), Qt::RightButton);
    EXPECT_EQ(*klicks, 1);
}

// The dark pixels of an image: the ink of black text on a light ground.
int dunklePunkte(const QImage& bild) {
    int n = 0;
    const QImage b = bild.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            if (qGray(b.pixel(x, y)) < 128) ++n;
    return n;
}

// The ink of a text in the font with room all around: nothing of it can be cut.
int freieTinte(const QString& text, const QFont& schrift) {
    QImage bild(400, 200, QImage::Format_RGB32);
    bild.fill(Qt::white);
    QPainter p(&bild);
    p.setFont(schrift);
    p.setPen(Qt::black);
    p.drawText(QPointF(20, 100), text);
    p.end();
    return dunklePunkte(bild);
}

// Black text on a filled white ground, so the text's ink can be counted.
void schwarzAufWeiss(QLabel& l) {
    l.setAutoFillBackground(true);
    QPalette pal = l.palette();
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::WindowText, Qt::black);
    l.setPalette(pal);
}

// A label as tall as its size hint, and the text of a message box, show the marks over
// capitals ("Ü", "Ö", "Ä") whole: their ink is all of the text's ink drawn with room around it.
TEST(LabelTest, PunkteUeberGrossbuchstabenBleibenGanz) {
    test::zeichenUmgebung();
    const QString text = QStringLiteral("ÜÖÄ Übungen");
    for (const auto& [name, groesse] : {std::pair{"Tahoma", 8.0}, std::pair{"Tahoma", 12.0}, std::pair{"MS Sans Serif", 8.0}}) {
        SCOPED_TRACE(testing::Message() << name << " " << groesse);
        const QFont schrift = zeichenSchrift(QString::fromLatin1(name), groesse, false);
        Label l(nullptr, "beschriftung", text);
        schwarzAufWeiss(l);
        l.setFont(schrift);
        l.setWordWrap(false);
        l.resize(l.sizeHint());
        EXPECT_EQ(dunklePunkte(l.grab().toImage()), freieTinte(text, schrift));
    }

    QTimer::singleShot(0, [] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* b = qobject_cast<QMessageBox*>(w);
            if (!b || !b->isVisible()) continue;
            auto* feld = b->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            ASSERT_NE(feld, nullptr);
            schwarzAufWeiss(*feld);
            QImage bild = feld->grab().toImage();
            // The label's own area, as wide as its text: the box's layout gives it its size hint.
            EXPECT_EQ(dunklePunkte(bild), freieTinte(feld->text(), feld->font()));
            b->close();
        }
    });
    msgbox(text);
}

// A label as tall as one line needs shows its accents and descenders whole, also where it
// draws a border around its text.
TEST(LabelTest, EinzeiligeHoeheHaeltDieSchriftImRahmen) {
    test::zeichenUmgebung();
    const QString text = QStringLiteral("Übung gj");
    const QFont schrift = zeichenSchrift(QStringLiteral("Tahoma"), 9.75, true);
    for (const int rand : {0, 1, 2}) {
        SCOPED_TRACE(testing::Message() << "Rand " << rand);
        Label l(nullptr, "beschriftung", text);
        schwarzAufWeiss(l);
        l.setFont(schrift);
        l.setWordWrap(false);
        if (rand > 0) {
            l.setFrameShape(QFrame::Box);
            l.setLineWidth(rand);
        }
        l.resize(l.sizeHint().width() + 10, einzeilige_beschriftungshoehe(l));
        const int tinte = dunklePunkte(l.grab().toImage());
        l.setText(QString());
        const int rahmen = dunklePunkte(l.grab().toImage());
        EXPECT_EQ(tinte - rahmen, freieTinte(text, schrift));
    }
}

TEST(CheckBoxTest, WertVomProgrammUndVomBenutzerKlickt) {
    CheckBox c(nullptr, "haken");
    auto klicks = zaehle(&c, &CheckBox::click);
    struct Fall {
        const char* was;
        std::function<void()> tun;
        int wert;
        int klicks;
    };
    const std::vector<Fall> faelle = {
        {"Programm setzt 1", [&] { c.setValue(1); }, 1, 1},
        {"noch einmal 1", [&] { c.setValue(1); }, 1, 1},
        {"Benutzer klickt", [&] { c.QCheckBox::click(); }, 0, 2},
        {"grau", [&] { c.setValue(2); }, 2, 3},
        {"Benutzer klickt grau an", [&] { c.QCheckBox::click(); }, 1, 4},
        {"Benutzer klickt wieder", [&] { c.QCheckBox::click(); }, 0, 5},
        {"nach grau nie wieder grau", [&] { c.QCheckBox::click(); }, 1, 6},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        f.tun();
        EXPECT_EQ(c.value(), f.wert);
        EXPECT_EQ(*klicks, f.klicks);
    }
}

TEST(OptionButtonTest, EinerJeBehaelterUndAlleAusMoeglich) {
    QWidget behaelter;
    OptionButton a(&behaelter, "optionA", "A");
    OptionButton b(&behaelter, "optionB", "B");
    auto klicksA = zaehle(&a, &OptionButton::click);
    auto klicksB = zaehle(&b, &OptionButton::click);
    a.setValue(true);
    EXPECT_EQ(*klicksA, 1);
    b.QRadioButton::click();  // the user
    EXPECT_TRUE(b.value());
    EXPECT_FALSE(a.value());
    EXPECT_EQ(*klicksB, 1);
    b.setValue(false);
    EXPECT_FALSE(a.value());
    EXPECT_FALSE(b.value());
    EXPECT_EQ(*klicksA, 1);
    EXPECT_EQ(*klicksB, 1);
    a.setValue(true);  // the group still works afterwards
    b.setValue(true);
    EXPECT_FALSE(a.value());
}

// --- Progress bar, slider, tab strip --------------------------------------------------------

TEST(ProgressBarTest, WerteAusserhalbBleibenAmRand) {
    ProgressBar p(nullptr, "ProgressBar1");
    EXPECT_EQ(p.min(), 0);
    EXPECT_EQ(p.max(), 100);
    EXPECT_EQ(p.value(), 0);
    struct Fall {
        int setzen;
        int wert;
    };
    for (const Fall& f : {Fall{40, 40}, Fall{150, 100}, Fall{-5, 0}, Fall{100, 100}}) {
        p.setValue(f.setzen);
        EXPECT_EQ(p.value(), f.wert) << f.setzen;
    }
    p.setMax(38);
    EXPECT_EQ(p.max(), 38);
    p.setValue(39);
    EXPECT_EQ(p.value(), 38);
}

TEST(SliderTest, ChangeBeiJederWertaenderung) {
    Slider s(nullptr, "Slider1");
    EXPECT_EQ(s.min(), 0);
    EXPECT_EQ(s.max(), 10);
    auto aenderungen = zaehle(&s, &Slider::change);
    s.setValue(4);
    s.setValue(4);
    s.setValue(99);
    EXPECT_EQ(s.value(), 10);
    EXPECT_EQ(*aenderungen, 2);
    s.setMax(5);
    EXPECT_EQ(s.value(), 5);
}

TEST(TabStripTest, ZaehltAbEinsUndKlicktBeiNeuerWahl) {
    TabStrip t(nullptr, "TabStrip1");
    auto klicks = zaehle(&t, &TabStrip::click);
    EXPECT_EQ(t.selectedIndex(), 0);
    EXPECT_EQ(t.addTab("Montag"), 1);
    EXPECT_EQ(t.addTab("Dienstag"), 2);
    EXPECT_EQ(t.tabCount(), 2);
    EXPECT_EQ(t.selectedIndex(), 1);
    EXPECT_EQ(*klicks, 0);  // adding tabs is no choice
    t.setSelectedIndex(2);
    EXPECT_EQ(t.selectedIndex(), 2);
    EXPECT_EQ(*klicks, 1);
    t.setSelectedIndex(2);
    t.setSelectedIndex(3);
    t.setSelectedIndex(0);
    EXPECT_EQ(t.selectedIndex(), 2);
    EXPECT_EQ(*klicks, 1);
}

// A strip placed taller than its tabs with more tabs than fit: its scroll arrows keep the
// tabs' height instead of stretching down the strip.
TEST(TabStripTest, PfeileInDerHoeheDerReiter) {
    QWidget fenster;
    fenster.resize(400, 400);
    TabStrip t(&fenster, "TabStrip1");
    for (int i = 1; i <= 30; ++i) t.addTab(QStringLiteral("Kategorie %1").arg(i));
    t.setGeometry(0, 0, 200, 200);
    fenster.show();
    t.setSelectedIndex(20);
    const QList<QToolButton*> pfeile = t.findChildren<QToolButton*>(Qt::FindDirectChildrenOnly);
    ASSERT_FALSE(pfeile.isEmpty());
    int sichtbar = 0;
    for (const QToolButton* p : pfeile) {
        if (!p->isVisible()) continue;
        ++sichtbar;
        EXPECT_LE(p->height(), t.tabRect(0).height());
        EXPECT_EQ(p->y(), 0);
    }
    EXPECT_GE(sichtbar, 1);
}

TEST(TabStripTest, AlleEntfernenOhneKlickUndBeschriftungen) {
    TabStrip t(nullptr, "TabStrip1");
    auto klicks = zaehle(&t, &TabStrip::click);
    t.addTab("Montag");
    t.addTab("Dienstag");
    t.setSelectedIndex(2);
    t.setCaption(2, "Dienstag (3)");
    EXPECT_EQ(t.caption(2), "Dienstag (3)");
    EXPECT_EQ(t.caption(3), "");
    t.clearTabs();
    EXPECT_EQ(t.tabCount(), 0);
    EXPECT_EQ(*klicks, 1);  // only the choice of tab 2
}

// --- Control arrays ----------------------------------------------------------------------------

TEST(KontrollFeldTest, IndexAbUntergrenzeUndHandlerMitIndex) {
    QWidget fenster;
    KontrollFeld<ComboBox> auswahlen(1);
    for (int i = 0; i < 3; ++i) auswahlen.add(new ComboBox(&fenster, "auswahlen", false));
    EXPECT_EQ(auswahlen.untergrenze(), 1);
    EXPECT_EQ(auswahlen.obergrenze(), 3);
    EXPECT_EQ(auswahlen.anzahl(), 3);
    EXPECT_EQ(auswahlen(0), nullptr);
    EXPECT_EQ(auswahlen(4), nullptr);
    ASSERT_NE(auswahlen(3), nullptr);
    EXPECT_EQ(auswahlen.indexVon(auswahlen(2)), 2);
    EXPECT_EQ(auswahlen.indexVon(&fenster), std::nullopt);

    std::vector<int> geklickt;
    auswahlen.verbinde(&ComboBox::click, &fenster, [&](int index) { geklickt.push_back(index); });
    for (ComboBox* c : auswahlen) c->addItem("x");
    auswahlen(3)->setListIndex(0);
    auswahlen(1)->setListIndex(0);
    EXPECT_EQ(geklickt, (std::vector<int>{3, 1}));
}

TEST(KontrollFeldTest, HandlerBekommtIndexUndArgumente) {
    QWidget fenster;
    KontrollFeld<ListBox> listen;
    listen.add(new ListBox(&fenster));
    listen.add(new ListBox(&fenster));
    int index = -1;
    int knopf = 0;
    listen.verbinde(&ListBox::mouseDown, &fenster, [&](int i, int k, int, double, double) {
        index = i;
        knopf = k;
    });
    emit listen(1)->mouseDown(2, 0, 15, 30);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(knopf, 2);
}

// --- Geometry, busy pointer ----------------------------------------------------------------

TEST(GeometrieTest, TwipsWerdenZuGanzenPixeln) {
    QWidget fenster;
    QWidget a(&fenster), b(&fenster);
    setzeLageTwips(&a, 150, 300, 1500, 450);
    EXPECT_EQ(a.geometry(), QRect(10, 20, 100, 30));
    EXPECT_EQ(lageTwips(&a), QRectF(150, 300, 1500, 450));
    // Fractions of twips: controls that touch in twips touch on screen.
    const double links = 2304.0 + 1854.44 / 3, breite = 1854.44 / 4;
    setzeLageTwips(&a, links, 0, breite, 100);
    setzeLageTwips(&b, links + breite, 0, breite, 100);
    EXPECT_EQ(a.geometry().right() + 1, b.geometry().left());
    setzeLageTwips(&a, 0, 0, -100, 100);  // a negative size is no size
    EXPECT_EQ(a.width(), 0);
}

TEST(GeometrieTest, BildschirmInTwips) {
    const QSize s = QGuiApplication::primaryScreen()->geometry().size();
    EXPECT_EQ(bildschirmBreiteTwips(), s.width() * 15.0);
    EXPECT_EQ(bildschirmHoeheTwips(), s.height() * 15.0);
}

TEST(SanduhrTest, ZeigerNurSolangeDasObjektLebt) {
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    {
        Sanduhr aussen;
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        { Sanduhr innen; }
        EXPECT_NE(QGuiApplication::overrideCursor(), nullptr);
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// --- Menus ---------------------------------------------------------------------------------

TEST(MenueTest, LeisteAusNamenBeschriftungenUndHandlern) {
    QWidget fenster;
    std::vector<QString> geklickt;
    auto klick = [&](const char* name) { return [&geklickt, name] { geklickt.emplace_back(name); }; };
    QMenuBar* leiste = baueMenueleiste(
        &fenster, {
                      {"datei",
                       "&Datei",
                       {},
                       {{"optionen", "Optionen", klick("optionen")},
                        {"druckausgaben",
                         "Print-Outs",
                         {},
                         {{"kaderAdressenDrucken", "Spielerkader (Adresse, Telefon, ...) ", klick("kaderAdressenDrucken")},
                          {"kalenderDrucken",
                           "Kalender",
                           {},
                           {{"sechsMonateDrucken", "die nächsten 6 Monate (1 Seite)", klick("sechsMonateDrucken")}}}}},
                        {"trenner", "-"},
                        {"ende", "&Ende", klick("ende")}}},
                      {"statistik", "Statistik", {}, {{"spielerpass", "Spielerpass", {}}}},
                      {"hilfe", "?", {}, {{"info", "Info", klick("info")}}},
                  });
    ASSERT_EQ(leiste->actions().size(), 3);
    EXPECT_EQ(leiste->actions()[0]->text(), "&Datei");
    EXPECT_EQ(leiste->actions()[2]->text(), "?");
    EXPECT_EQ(leiste->actions()[0]->objectName(), "datei");

    QMenu* datei = leiste->actions()[0]->menu();
    ASSERT_NE(datei, nullptr);
    std::vector<QString> namen;
    for (QAction* a : datei->actions()) namen.push_back(a->objectName());
    EXPECT_EQ(namen, (std::vector<QString>{"optionen", "druckausgaben", "trenner", "ende"}));
    EXPECT_TRUE(menueEintrag(&fenster, "trenner")->isSeparator());

    QAction* kaderAdressen = menueEintrag(leiste, "kaderAdressenDrucken");
    ASSERT_NE(kaderAdressen, nullptr);
    EXPECT_EQ(kaderAdressen->text(), "Spielerkader (Adresse, Telefon, ...) ");  // trailing blank kept
    ASSERT_NE(menueEintrag(&fenster, "druckausgaben"), nullptr);
    EXPECT_NE(menueEintrag(&fenster, "druckausgaben")->menu(), nullptr);
    EXPECT_EQ(menueEintrag(&fenster, "GibtEsNicht"), nullptr);

    for (const char* name : {"kaderAdressenDrucken", "sechsMonateDrucken", "ende", "info", "spielerpass", "druckausgaben"})
        menueEintrag(&fenster, name)->trigger();
    EXPECT_EQ(geklickt, (std::vector<QString>{"kaderAdressenDrucken", "sechsMonateDrucken", "ende", "info"}));
}

}  // namespace
}  // namespace pwk

namespace pwk {
namespace {

// A group of buttons whose captions do not all fit: one smaller size for the whole group;
// a caption too long even at 6 pt on two lines, its text() as the program set it.
TEST(BeschriftungenTest, GruppeBekommtEineGroesseUndZuLangesWirdUmgebrochen) {
    test::zeichenUmgebung();
    QWidget fenster;
    fenster.setFont(zeichenSchrift(QStringLiteral("Tahoma"), 8));
    auto* kurz = new QPushButton(QStringLiteral("OK"), &fenster);
    auto* knapp = new QPushButton(QStringLiteral("Formular schliessen"), &fenster);
    auto* lang = new QPushButton(QStringLiteral("Training - Beteiligung"), &fenster);
    kurz->setGeometry(0, 0, 60, 36);
    lang->setGeometry(0, 40, 60, 36);
    knapp->setGeometry(0, 80, 100, 36);
    ASSERT_FALSE(beschriftungPasst(knapp));

    fensterBeschriftungenEinpassen(&fenster);
    for (QPushButton* k : {kurz, knapp, lang}) {
        SCOPED_TRACE(k->text().toStdString());
        EXPECT_TRUE(beschriftungPasst(k)) << gezeigteBeschriftung(k).toStdString();
        EXPECT_EQ(k->font().pointSizeF(), knapp->font().pointSizeF());
        EXPECT_GE(k->font().pointSizeF(), 6.0);
    }
    EXPECT_LT(knapp->font().pointSizeF(), 8.0);
    EXPECT_EQ(lang->text(), QStringLiteral("Training - Beteiligung"));
    EXPECT_EQ(gezeigteBeschriftung(lang), QStringLiteral("Training -\nBeteiligung"));
    EXPECT_EQ(gezeigteBeschriftung(knapp), QStringLiteral("Formular schliessen"));

    // Captions that fit keep their font untouched.
    QWidget anderes;
    anderes.setFont(zeichenSchrift(QStringLiteral("MS Sans Serif"), 8.25));
    auto* passt = new QPushButton(QStringLiteral("OK"), &anderes);
    passt->setGeometry(0, 0, 80, 30);
    fensterBeschriftungenEinpassen(&anderes);
    EXPECT_EQ(passt->font().family(), anderes.font().family());
    EXPECT_FALSE(passt->testAttribute(Qt::WA_SetFont));
}

TEST(BeschriftungenTest, FettInEinerBitmapschriftWirdTahomaFett) {
    test::zeichenUmgebung();
    QWidget fenster;
    auto* label = new Label(&fenster, QStringLiteral("bedingungBeschriftung"), QStringLiteral("nur, wenn"));
    QFont fett = zeichenSchrift(QStringLiteral("MS Sans Serif"), 8.25);
    fett.setBold(true);
    label->setFont(fett);
    auto* normal = new Label(&fenster, QStringLiteral("nameBeschriftung"), QStringLiteral("Name"));
    normal->setFont(zeichenSchrift(QStringLiteral("MS Sans Serif"), 8.25));
    fetteBitmapSchriftenErsetzen(&fenster);
    EXPECT_EQ(label->font().family(), QStringLiteral("Tahoma"));
    EXPECT_TRUE(label->font().bold());
    EXPECT_EQ(normal->font().family(), QStringLiteral("MS Sans Serif"));
}

// A caption placed above its control ends a pixel above the control's top, keeps its place
// where its lines fit, and rises where they do not, never lower than its lines need.
TEST(BeschriftungenTest, BeschriftungUeberDemSteuerelementEndetDarueber) {
    test::zeichenUmgebung();
    struct Fall {
        const char* text;
        double oben, breite, hoehe, ueber;  // twips
        bool bleibtOben;
    };
    const Fall faelle[] = {
        {"Internetadresse:", 360, 1455, 375, 600, true},      // designed too high: keeps its top
        {"Übersicht", 360, 1455, 600, 3000, true},              // room enough: as designed
        {"vorhandene Taktiken:", 600, 2000, 150, 700, false},    // room lower than its line: rises
        {"fehlende Eingaben der Liga", 1500, 600, 300, 1800, false},  // wraps: its lines' height
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        QWidget fenster;
        auto* l = new Label(&fenster, QStringLiteral("beschriftung"), QString::fromUtf8(f.text));
        l->setFont(zeichenSchrift(QStringLiteral("Tahoma"), 8));
        beschriftung_ueber_setzen(l, 120, f.oben, f.breite, f.hoehe, f.ueber);
        const int steuerelementOben = qRound(f.ueber / kTwipsProPixel);
        EXPECT_LT(l->geometry().bottom(), steuerelementOben - 1);
        EXPECT_GE(l->height(), std::max(einzeilige_beschriftungshoehe(*l), l->heightForWidth(l->width())));
        if (f.bleibtOben) EXPECT_EQ(l->y(), qRound(f.oben / kTwipsProPixel));
        else EXPECT_LT(l->y(), qRound(f.oben / kTwipsProPixel));
    }
}

}  // namespace
}  // namespace pwk
