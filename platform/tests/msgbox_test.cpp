// Message boxes: the scripted service tests use, and the real dialogs.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>
#include <algorithm>

#include "platform/msgbox.h"
#include "platform/tests/echte_meldung.h"
#include "platform/tests/qt_app.h"

namespace pwk {
namespace {

// --- SkriptMeldungen ---------------------------------------------------------------------------

TEST(SkriptMeldungenTest, ZeichnetJedeMeldungMitTitelKnoepfenUndSymbolAuf) {
    // Constructing m makes it the current service, so the msgbox calls below are recorded here and
    // no dialog opens.
    SkriptMeldungen m;
    msgbox("Daten wurden gespeichert.", Knoepfe::Ok, "Info");
    msgbox("Wollen Sie wirklich PWK beenden?", Knoepfe::JaNein, "Info", Symbol::Frage);
    msgbox("Ohne Titel");
    ASSERT_EQ(m.gezeigt.size(), 3u);
    EXPECT_EQ(m.gezeigt[0].text, "Daten wurden gespeichert.");
    EXPECT_EQ(m.gezeigt[0].titel, "Info");
    EXPECT_EQ(m.gezeigt[0].knoepfe, Knoepfe::Ok);
    EXPECT_EQ(m.gezeigt[0].symbol, Symbol::Keines);
    EXPECT_EQ(m.gezeigt[1].knoepfe, Knoepfe::JaNein);
    EXPECT_EQ(m.gezeigt[1].symbol, Symbol::Frage);
    EXPECT_EQ(m.gezeigt[2].titel, "");
    // texte() gives the texts alone, in the order shown, for tests that do not care about title,
    // buttons or symbol.
    EXPECT_EQ(m.texte(),
              (std::vector<QString>{"Daten wurden gespeichert.", "Wollen Sie wirklich PWK beenden?", "Ohne Titel"}));
}

TEST(SkriptMeldungenTest, AntwortetNachSkriptDannMitDemStandard) {
    SkriptMeldungen m;
    // Scripted answers are used up in the order given: "1" takes Ja and "2" takes Abbrechen. With
    // the script empty, "3" falls back to standard. "4" shows that standard, unlike a scripted
    // answer, is not used up.
    m.antworte(Antwort::Ja);
    m.antworte(Antwort::Abbrechen);
    m.standard = Antwort::Nein;
    EXPECT_EQ(msgbox("1", Knoepfe::JaNein), Antwort::Ja);
    EXPECT_EQ(msgbox("2", Knoepfe::OkAbbrechen), Antwort::Abbrechen);
    EXPECT_EQ(msgbox("3", Knoepfe::JaNein), Antwort::Nein);
    EXPECT_EQ(msgbox("4", Knoepfe::JaNein), Antwort::Nein);
}

TEST(SkriptMeldungenTest, OhneSkriptAntwortetOk) {
    SkriptMeldungen m;
    EXPECT_EQ(msgbox("x"), Antwort::Ok);
}

TEST(SkriptMeldungenTest, GeschachtelteSkripteGebenDenDienstZurueck) {
    SkriptMeldungen aussen;
    {
        // The newest SkriptMeldungen takes over from aussen, and its destructor puts aussen back.
        // They have to end in the reverse order of their creation, which the block scope ensures.
        SkriptMeldungen innen;
        msgbox("innen");
        EXPECT_EQ(&MeldungsDienst::current(), &innen);
        // A message goes to the innermost service alone and is not passed on to the outer one.
        EXPECT_TRUE(aussen.gezeigt.empty());
    }
    EXPECT_EQ(&MeldungsDienst::current(), &aussen);
    msgbox("aussen");
    EXPECT_EQ(aussen.texte(), std::vector<QString>{"aussen"});
}

// --- Holding messages back ---------------------------------------------------------------------

TEST(MeldungenZurueckhaltenTest, HaeltNurWasInformiertUndZeigtEsDanachInDerReihenfolge) {
    SkriptMeldungen m;
    // Nein differs from the Ok that a held message returns, so the answers below tell whether m
    // was asked or the message was held.
    m.standard = Antwort::Nein;
    {
        const MeldungenZurueckhalten halten;
        EXPECT_EQ(msgbox("erste", Knoepfe::Ok, "Info"), Antwort::Ok);
        EXPECT_EQ(msgbox("zweite"), Antwort::Ok);
        EXPECT_TRUE(m.gezeigt.empty());
        // A question is answered by the user now; what was held comes before it.
        EXPECT_EQ(msgbox("Frage?", Knoepfe::JaNein, "Info"), Antwort::Nein);
        // The question first releases the two held messages, so the user reads them before
        // answering. The hold itself goes on, and "dritte" is kept back again.
        EXPECT_EQ(m.texte(), (std::vector<QString>{"erste", "zweite", "Frage?"}));
        msgbox("dritte", Knoepfe::Ok, "Info", Symbol::Warnung);
        {
            const MeldungenZurueckhalten innen;
            msgbox("vierte");
        }
        // The inner hold ended, the outer still holds.
        msgbox("fuenfte");
        // Still the three from before: "dritte", "vierte" and "fuenfte" are waiting. The inner
        // hold's end neither showed "vierte" nor released the outer hold.
        EXPECT_EQ(m.gezeigt.size(), 3u);
    }
    msgbox("nach dem Halten");
    // Ending the last hold shows nothing by itself. A message that comes now goes straight to the
    // service and so appears ahead of the three still waiting.
    EXPECT_EQ(m.texte(), (std::vector<QString>{"erste", "zweite", "Frage?", "nach dem Halten"}));

    // The explicit call brings the held messages out: four already shown and three waiting make
    // seven, each with the title and symbol it was given.
    zurueckgehaltene_meldungen_zeigen();
    ASSERT_EQ(m.gezeigt.size(), 7u);
    EXPECT_EQ(m.gezeigt[4].text, "dritte");
    EXPECT_EQ(m.gezeigt[4].titel, "Info");
    EXPECT_EQ(m.gezeigt[4].symbol, Symbol::Warnung);
    EXPECT_EQ(m.gezeigt[5].text, "vierte");
    EXPECT_EQ(m.gezeigt[6].text, "fuenfte");
    // Shown once: nothing is left.
    zurueckgehaltene_meldungen_zeigen();
    EXPECT_EQ(m.gezeigt.size(), 7u);
}

// --- Real dialogs ----------------------------------------------------------------------------------

std::vector<QString> knopfTexte(QMessageBox& box) {
    std::vector<QString> t;
    for (QAbstractButton* b : box.buttons()) t.push_back(b->text());
    // Sorted so that the comparison does not depend on the order in which the box lists its
    // buttons. The expected lists in KnopfFall must be sorted the same way.
    std::sort(t.begin(), t.end());
    return t;
}

// One kind of button set: what the box must offer, and what msgbox must return for a click and for
// a plain close.
struct KnopfFall {
    Knoepfe knoepfe;
    std::vector<QString> texte;  // sorted
    QString erster;  // the default button
    QString klick;  // the button the user clicks
    Antwort antwort;  // what msgbox returns for it
    Antwort ohneWahl;  // what it returns when the box is closed without a button
};

class EchteMeldungTest : public ::testing::TestWithParam<KnopfFall> {
protected:
    // Without an installed service msgbox opens a QMessageBox, which beiNaechsterMeldung can then
    // catch.
    void SetUp() override { MeldungsDienst::install(nullptr); }
};

TEST_P(EchteMeldungTest, ZeigtDeutscheKnoepfeUndLiefertDenGeklickten) {
    const KnopfFall& f = GetParam();
    std::vector<QString> texte;
    QString standard;
    // The handler has to be registered before msgbox is called: msgbox returns only once the box
    // is answered, so the click must come from inside that call. What the handler reads is copied
    // out, since the box is not available afterwards.
    test::beiNaechsterMeldung([&](QMessageBox& box) {
        texte = knopfTexte(box);
        // A box without a default button yields an empty text, which fails the comparison below
        // instead of dereferencing null.
        standard = box.defaultButton() ? box.defaultButton()->text() : QString();
        test::klicke(box, f.klick);
    });
    EXPECT_EQ(msgbox("Frage?", f.knoepfe, "Info"), f.antwort);
    EXPECT_EQ(texte, f.texte);
    EXPECT_EQ(standard, f.erster);
}

TEST_P(EchteMeldungTest, SchliessenOhneKnopfAendertNichts) {
    const KnopfFall& f = GetParam();
    test::beiNaechsterMeldung([](QMessageBox& box) { box.close(); });
    // Closing counts as the mildest answer the box has: Abbrechen where it is offered, Nein for
    // Ja/Nein, and Ok where OK is the only button.
    EXPECT_EQ(msgbox("Frage?", f.knoepfe, "Info"), f.ohneWahl);
}

// The clicked button is the default in some cases and another one in others, so returning the
// default blindly would not pass: OkAbbrechen has OK as default but clicks Abbrechen.
INSTANTIATE_TEST_SUITE_P(
    AlleKnopfArten, EchteMeldungTest,
    ::testing::Values(KnopfFall{Knoepfe::Ok, {"OK"}, "OK", "OK", Antwort::Ok, Antwort::Ok},
                      KnopfFall{Knoepfe::OkAbbrechen, {"Abbrechen", "OK"}, "OK", "Abbrechen", Antwort::Abbrechen,
                                Antwort::Abbrechen},
                      KnopfFall{Knoepfe::JaNein, {"Ja", "Nein"}, "Ja", "Ja", Antwort::Ja, Antwort::Nein},
                      KnopfFall{Knoepfe::JaNeinAbbrechen, {"Abbrechen", "Ja", "Nein"}, "Ja", "Nein", Antwort::Nein,
                                Antwort::Abbrechen},
                      KnopfFall{Knoepfe::WiederholenAbbrechen, {"Abbrechen", "Wiederholen"}, "Wiederholen",
                                "Wiederholen", Antwort::Wiederholen, Antwort::Abbrechen}));

struct TitelFall {
    QString titel;
    QString erwartet;
};

class EchteMeldungTitelTest : public ::testing::TestWithParam<TitelFall> {
protected:
    void SetUp() override { MeldungsDienst::install(nullptr); }
};

TEST_P(EchteMeldungTitelTest, LeererTitelZeigtDenProgrammnamen) {
    QString titel;
    test::beiNaechsterMeldung([&](QMessageBox& box) {
        titel = box.windowTitle();
        test::klicke(box, "OK");
    });
    msgbox("Text", Knoepfe::Ok, GetParam().titel);
    EXPECT_EQ(titel, GetParam().erwartet);
}

// Only the empty title is replaced; "info" stays in lower case, so a given title is passed on
// unchanged.
INSTANTIATE_TEST_SUITE_P(Titel, EchteMeldungTitelTest,
                         ::testing::Values(TitelFall{"", "Pitchwerk"}, TitelFall{"Info", "Info"},
                                           TitelFall{"info", "info"}));

TEST(EchteMeldungTextTest, ZeigtDenTextWieGeschriebenUndZeilenweise) {
    MeldungsDienst::install(nullptr);
    QString text;
    // The starting values of format and symbol differ from the expected ones, so the checks fail
    // if the handler never runs.
    Qt::TextFormat format = Qt::AutoText;
    QMessageBox::Icon symbol = QMessageBox::NoIcon;
    test::beiNaechsterMeldung([&](QMessageBox& box) {
        text = box.text();
        format = box.textFormat();
        symbol = box.icon();
        test::klicke(box, "OK");
    });
    // The tags must appear as typed, which needs PlainText, because Qt's automatic detection could
    // take them for markup. The \r\n arrives in the box as a single \n.
    msgbox("Mannschaft <b>A</b>\r\nZeile 2", Knoepfe::Ok, "Info", Symbol::Warnung);
    EXPECT_EQ(text, "Mannschaft <b>A</b>\nZeile 2");
    EXPECT_EQ(format, Qt::PlainText);
    EXPECT_EQ(symbol, QMessageBox::Warning);
}

}  // namespace
}  // namespace pwk
