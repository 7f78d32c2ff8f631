// The README's list of what does nothing yet names exactly the menu entries and buttons of
// the main window that have no handler once every folder has registered.
#include "app/app_registrierung.h"
#include "mainwindow/main_window.h"
#include "mainwindow/tests/hauptfenster_testhilfe.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <set>

namespace pwk {
namespace {

// Every ampersand goes, not just the shortcut mark: "&Datei" gives "Datei", and "A && B" gives "A
// B" with two spaces, so the README has to spell such a caption the same way.
QString ohneKuerzel(QString t) { return t.remove(u'&').trimmed(); }

// "Datei > Print-Outs > Saisontabellen": the captions from the menu bar down to the entry.
QString menuePfad(const QAction* eintrag) {
    QStringList teile{ohneKuerzel(eintrag->text())};
    // Climbs the QObject parents, so a submenu's title appears only if that menu is an ancestor of
    // the entry; parents that are no menu are passed over.
    for (const QObject* o = eintrag->parent(); o; o = o->parent()) {
        if (const auto* m = qobject_cast<const QMenu*>(o)) teile.prepend(ohneKuerzel(m->title()));
    }
    return teile.join(QStringLiteral(" > "));
}

// The checks in here are EXPECT because ASSERT cannot leave a function that returns a value. An
// unreadable file therefore gives an empty set, and the caller then reports each unhandled entry
// as missing.
std::set<QString> readmeListe() {
    QFile f(QStringLiteral(PWK_README));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(f.readAll());
    const qsizetype anfang = text.indexOf(QStringLiteral("## What it does not do yet"));
    EXPECT_GE(anfang, 0);
    // The section runs to the next second-level heading; "### " does not end it. Without a further
    // heading, the length -1 takes the rest of the text.
    const qsizetype ende = text.indexOf(QStringLiteral("\n## "), anfang + 1);
    const QString abschnitt = text.mid(anfang, ende < 0 ? -1 : ende - anfang);
    std::set<QString> zeilen;
    // An entry must fit on one line. The outer group leaves out the "- ", so "- Menu: Datei > X"
    // yields "Menu: Datei > X", the form the test builds; other bullets are ignored.
    static const QRegularExpression zeile(QStringLiteral("^- ((Menu|Button): .*)$"),
                                          QRegularExpression::MultilineOption);
    for (auto it = zeile.globalMatch(abschnitt); it.hasNext();) zeilen.insert(it.next().captured(1).trimmed());
    return zeilen;
}

class NichtGebautTest : public test::HauptfensterOrdnerTest {
protected:
    NichtGebautTest() : HauptfensterOrdnerTest(Date::fromYmd(2024, 10, 1)) {}
};

TEST_F(NichtGebautTest, ReadmeNenntJedenEintragOhneHandler) {
    // The whole program's registration, as at start (the fixture registered the frame).
    hauptfenster_ereignisse_zuruecksetzen();
    programm_registrieren();
    HauptFenster& f = hauptfenster();
    std::set<QString> ohne;
    for (Hauptereignis e : alle_ereignisse()) {
        if (hauptfenster_ereignis_gesetzt(e) || hauptfenster_eigenes_ereignis(e)) continue;
        // Events of any other kind are not compared with the README.
        if (ereignis_art(e) == EreignisArt::Menue) {
            const QAction* a = f.menue(e);
            ASSERT_NE(a, nullptr) << ereignis_name(e).toStdString();
            ohne.insert(QStringLiteral("Menu: ") + menuePfad(a));
        } else if (ereignis_art(e) == EreignisArt::Knopf) {
            const QString name = ereignis_steuerelement(e);
            const auto* knopf = f.findChild<QPushButton*>(name);
            ASSERT_NE(knopf, nullptr) << name.toStdString();
            // Both values go into one arg call, so a "%2" inside a caption is not replaced.
            ohne.insert(QStringLiteral("Button: \"%1\" (%2)").arg(ohneKuerzel(knopf->text()), name));
        }
    }
    const std::set<QString> readme = readmeListe();
    QStringList fehlen, zuviel;
    // Compared in both directions, with the "- " put back so that a reported line has the README's
    // form.
    for (const QString& z : ohne)
        if (!readme.count(z)) fehlen << QStringLiteral("- ") + z;
    for (const QString& z : readme)
        if (!ohne.count(z)) zuviel << QStringLiteral("- ") + z;
    EXPECT_TRUE(fehlen.isEmpty()) << "missing in the README:\n" << fehlen.join(u'\n').toStdString();
    EXPECT_TRUE(zuviel.isEmpty()) << "handled, still in the README:\n" << zuviel.join(u'\n').toStdString();
}

}  // namespace
}  // namespace pwk
