// The game creation: keys on offer, the new list entry and game file, the date steps and
// refused names.
#include "core/dateien/liga_dateien.h"
#include "match/game_create.h"
#include "platform/akzentraum.h"
#include "spiel_testhilfe.h"

#include <QFileInfo>
#include <QLineEdit>

namespace pwk {
namespace {

using test::SpielFensterTest;

// Opens the dialog that creates games, picks a kind and an opponent or key, answers its question
// and then checks the list, the game file and the messages. Each creation has to leave two things
// in step, an entry in the list of its kind and a game file, and the tests cover both a new pair
// and cases where one half already exists. League games are chosen from the pairings still to
// create, while friendly and cup games take a typed opponent. Answers must be queued before the
// click on erstellenKnopf, since the question is asked during that click.
class Spielerstellung : public SpielFensterTest {
protected:
    void SetUp() override {
        SpielFensterTest::SetUp();
        if (HasFatalFailure()) return;
        test::ligadateiSchreiben(test::kTestLiga, {QStringLiteral("Heim"), QStringLiteral("Nord"), QStringLiteral("Süd")},
                                 QStringLiteral("2013/2014"));
        test::schreiben(QStringLiteral("\\liga\\ligen"), test::namensliste({test::kTestLiga}));
        // The away game against "Nord" is already listed, so it must be absent from what the
        // dialog offers.
        spielliste_schreiben(SpielArt::Ligaspiele, test::kTestLiga, {{QStringLiteral("Nord2013_(Ausw)"), Item()}});
    }
    // Collects list(i), which yields the key of an entry. The caption the user sees is a different
    // text and is read through item(i)->text().
    static std::vector<QString> eintraege(const ListBox* l) {
        std::vector<QString> z;
        for (int i = 0; i < l->listCount(); ++i) z.push_back(l->list(i));
        return z;
    }
};

TEST_F(Spielerstellung, LigaspielWirdAngebotenAngelegtUndGelistet) {
    // Opened, the dialog lists the league games still to create before any kind is picked.
    SpielAnlegenFenster& f = oeffnen<SpielAnlegenFenster>();
    EXPECT_EQ(f.spielartAuswahl->text(), QStringLiteral("Ligaspiele"));
    // Two opponents with an away and a home game each make four pairings; the one listed in SetUp
    // is taken off. "Heim" is the home side and gets none.
    const std::vector<QString> offen{QStringLiteral("Nord2013_(Heim)"), QStringLiteral("Süd2013_(Ausw)"),
                                     QStringLiteral("Süd2013_(Heim)")};
    EXPECT_EQ(eintraege(f.ligaschluesselListe), offen);
    f.spielartAuswahl->setListIndex(0);
    // Picking the kind that is already selected fills the list anew; the entries must not be
    // doubled.
    EXPECT_EQ(eintraege(f.ligaschluesselListe), offen);
    f.ligaschluesselListe->setListIndex(1);
    meldungen.antworte(Antwort::Ja);
    f.erstellenKnopf->click();
    const std::vector<SpielEintrag> liste = spielliste_lesen(SpielArt::Ligaspiele, test::kTestLiga);
    // One entry from SetUp plus the new one. The new key is appended, so it is found at the back.
    ASSERT_EQ(liste.size(), 2u);
    EXPECT_EQ(liste.back().schluessel, QStringLiteral("Süd2013_(Ausw)"));
    // A new game file holds the event count 0, eleven lineup places with the placeholder, an empty
    // text and the opponent's name.
    QByteArray erwartet = "0\r\n";
    for (int i = 0; i < 11; ++i) erwartet += "\"[Spielername]\"\r\n";
    // The literal is split after \xbc because a hex escape takes as many hex digits as follow, and
    // "d" is one of them.
    erwartet += "\"\"\r\n\"S\xc3\xbc" "d\"\r\n";
    EXPECT_EQ(test::lesen(QStringLiteral("\\liga\\spiele\\SP106_Süd2013_(Ausw)")), erwartet);
    EXPECT_EQ(meldungen.texte().back(), kMeldungSpielErstellt);
    EXPECT_FALSE(f.isVisible());
    // Shown again, it offers the games still to create, without the one just made.
    oeffnen<SpielAnlegenFenster>();
    EXPECT_EQ(eintraege(f.ligaschluesselListe),
              (std::vector<QString>{QStringLiteral("Nord2013_(Heim)"), QStringLiteral("Süd2013_(Heim)")}));
}

// The games on offer are named by opponent, side and the date of their fixture, never by
// the key in which a club's number and the season run together; the key is what is created.
TEST_F(Spielerstellung, AngeboteNennenGegnerSeiteUndDatum) {
    // A club whose name ends in a number is the hard case: name and season run together as
    // "19192013" in the key, and nothing in it tells where one ends.
    test::ligadateiSchreiben(test::kTestLiga, {QStringLiteral("Heim"), QStringLiteral("TSG Backnang 1919"),
                                                QStringLiteral("Süd"), QStringLiteral("Nord")},
                             QStringLiteral("2013/2014"));
    // Here the home side is the guest, which dates the away game; on the second matchday it is the
    // host, which dates the home game against "Süd". The other pairings have no fixture and are
    // shown without a date.
    test::spieltagSchreiben(test::kTestLiga, 1, {{QStringLiteral("TSG Backnang 1919"), QStringLiteral("Heim"), "", ""}});
    test::spieltagSchreiben(test::kTestLiga, 2, {{QStringLiteral("Heim"), QStringLiteral("Süd"), "", ""}});
    SpielAnlegenFenster& f = oeffnen<SpielAnlegenFenster>();
    f.spielartAuswahl->setListIndex(0);
    std::vector<QString> gezeigt;
    for (int i = 0; i < f.ligaschluesselListe->listCount(); ++i) gezeigt.push_back(f.ligaschluesselListe->item(i)->text());
    // Of the games against "Nord" the home game alone remains, as SetUp has listed the other.
    EXPECT_EQ(gezeigt, (std::vector<QString>{QStringLiteral("TSG Backnang 1919 (A), 03.08.2024"),
                                             QStringLiteral("TSG Backnang 1919 (H)"), QStringLiteral("Süd (A)"),
                                             QStringLiteral("Süd (H), 10.08.2024"), QStringLiteral("Nord (H)")}));
    f.ligaschluesselListe->setListIndex(0);
    meldungen.antworte(Antwort::Ja);
    f.erstellenKnopf->click();
    const std::vector<SpielEintrag> liste = spielliste_lesen(SpielArt::Ligaspiele, test::kTestLiga);
    EXPECT_EQ(liste.back().schluessel, QStringLiteral("TSG Backnang 19192013_(Ausw)"));
    // The opponent in the file must be the plain club name, without the season's digits from the
    // key.
    EXPECT_EQ(spieldatei_lesen(QStringLiteral("SP106_TSG Backnang 19192013_(Ausw)")).gegner,
              QStringLiteral("TSG Backnang 1919"));
}

// A Spielgemeinschaft written as clubs write it: its league and cup games are created and
// listed under the name, their files keep "/" as "∕".
TEST_F(Spielerstellung, SpieleGegenEineSpielgemeinschaft) {
    const QString sg = QStringLiteral("SG Öhringen/Bitzfeld");
    test::ligadateiSchreiben(test::kTestLiga, {QStringLiteral("Heim"), sg}, QStringLiteral("2013/2014"));
    // Empties the league list written by SetUp, so the entry read back below can only come from
    // this creation.
    spielliste_schreiben(SpielArt::Ligaspiele, test::kTestLiga, {});
    SpielAnlegenFenster& f = oeffnen<SpielAnlegenFenster>();
    f.spielartAuswahl->setListIndex(0);
    // The key is typed instead of picked from the offers. The list box accepts it as its text.
    f.ligaschluesselListe->setText(sg + QStringLiteral("2013_(Heim)"));
    meldungen.antworte(Antwort::Ja);
    f.erstellenKnopf->click();
    EXPECT_EQ(meldungen.texte().back(), kMeldungSpielErstellt);
    EXPECT_EQ(spielliste_lesen(SpielArt::Ligaspiele, test::kTestLiga).back().schluessel, sg + QStringLiteral("2013_(Heim)"));
    EXPECT_EQ(spieldatei_lesen(QStringLiteral("SP106_") + sg + QStringLiteral("2013_(Heim)")).gegner, sg);
    EXPECT_EQ(QFileInfo(spieldatei_pfad(QStringLiteral("SP106_") + sg + QStringLiteral("2013_(Heim)"))).fileName(),
              QStringLiteral("SP106_SG Öhringen\u2215Bitzfeld2013_(Heim)"));

    // Opens the dialog again for the cup game and needs an answer of its own, as the first one was
    // used up.
    SpielAnlegenFenster& g = oeffnen<SpielAnlegenFenster>();
    g.spielartAuswahl->setListIndex(2);
    ASSERT_EQ(g.spielartAuswahl->text(), QStringLiteral("Pokalspiele"));
    g.gegnerFeld->setText(sg);
    meldungen.antworte(Antwort::Ja);
    g.erstellenKnopf->click();
    EXPECT_EQ(meldungen.texte().back(), kMeldungSpielErstellt);
    // A cup game is listed under the opponent alone, with neither season nor side, unlike the
    // league key above.
    EXPECT_EQ(spielliste_lesen(SpielArt::Pokalspiele, test::kTestLiga).back().schluessel, sg);
    EXPECT_TRUE(QFileInfo(spieldatei_pfad(QStringLiteral("Pokalspiele_") + sg)).isFile());
}

TEST_F(Spielerstellung, EinLigaspielMitVorhandenerDateiWirdWiederGelistetUndDieDateiBleibt) {
    // The existing file has one event. A newly created file would have none, so overwriting would
    // show.
    Spieldatei alt = spiel({QStringLiteral("Tor")});
    spieldatei_schreiben(QStringLiteral("SP106_Nord2013_(Heim)"), alt);
    SpielAnlegenFenster& f = oeffnen<SpielAnlegenFenster>();
    f.spielartAuswahl->setListIndex(0);
    f.ligaschluesselListe->setText(QStringLiteral("Nord2013_(Heim)"));
    meldungen.antworte(Antwort::Ja);
    f.erstellenKnopf->click();
    // The whole game is compared, not just its events. A league game whose file exists without a
    // list entry is added to the list again, and its contents stay as they were.
    EXPECT_EQ(spieldatei_lesen(QStringLiteral("SP106_Nord2013_(Heim)")), alt);
    EXPECT_EQ(spielliste_lesen(SpielArt::Ligaspiele, test::kTestLiga).back().schluessel,
              QStringLiteral("Nord2013_(Heim)"));
}

TEST_F(Spielerstellung, DatumsschritteUndFalschesDatum) {
    SpielAnlegenFenster& f = oeffnen<SpielAnlegenFenster>();
    f.datumFeld->setText(QStringLiteral("31.01.2024"));
    f.monatVorKnopf->click();
    // 31 January has no counterpart in February. The expected 1 March lies thirty days on, as
    // February 2024 has 29 days; stopping at the month's end would give 29.02. instead.
    EXPECT_EQ(f.datumFeld->text(), QStringLiteral("01.03.2024"));
    f.tagZurueckKnopf->click();
    EXPECT_EQ(f.datumFeld->text(), QStringLiteral("29.02.2024"));
    f.datumFeld->setText(QStringLiteral("morgen"));
    f.tagVorKnopf->click();
    EXPECT_EQ(meldungen.texte().back(), kMeldungDatum);
    // An unreadable date is reported and replaced by today's, so the field holds a valid date
    // again for the next step.
    EXPECT_EQ(f.datumFeld->text(), heute().toString());
}

// In the cup and friendly mode the opponent's and the date's captions and boxes each hold
// their line whole, one below the other and above the date buttons, also where 0.05 of a small
// window's frame is lower than a line.
TEST_F(Spielerstellung, GegnerUndDatumFelderSindEineZeileHoch) {
    SpielAnlegenFenster& f = oeffnen<SpielAnlegenFenster>();
    f.spielartAuswahl->setListIndex(1);
    // The opponent's field belongs to the friendly and cup mode. The geometry below means
    // something only once it is shown, so the test stops here otherwise.
    ASSERT_TRUE(f.gegnerFeld->isVisible());
    // bottom() of a QRect is its last row, y + height - 1. With "less than" in the checks below,
    // two widgets may touch but not share a row.
    const auto unten = [](const QWidget* w) { return w->geometry().bottom(); };
    EXPECT_GE(f.gegnerBeschriftung->height(), einzeilige_beschriftungshoehe(*f.gegnerBeschriftung));
    EXPECT_GE(f.datumBeschriftung->height(), einzeilige_beschriftungshoehe(*f.datumBeschriftung));
    for (const TextBox* t : {f.gegnerFeld, f.datumFeld}) {
        SCOPED_TRACE(t->objectName().toStdString());
        // The line edit inside the box states the height it needs for one line; a lower box would
        // cut the text.
        EXPECT_GE(t->height(), t->einzeilig()->sizeHint().height());
    }
    EXPECT_LT(unten(f.gegnerBeschriftung), f.gegnerFeld->y());
    EXPECT_LT(unten(f.gegnerFeld), f.datumBeschriftung->y());
    EXPECT_LT(unten(f.datumBeschriftung), f.datumFeld->y());
    EXPECT_LT(unten(f.datumFeld), f.monatZurueckKnopf->y());
    // Closes the chain at the lower end: the date buttons, pushed down by everything above them,
    // must still fit into the frame.
    EXPECT_LE(unten(f.monatZurueckKnopf), f.spieleErstellenRahmen->height());
}

TEST_F(Spielerstellung, FreundschaftsspieleMitUnbrauchbaremOderVergebenemNamenWerdenAbgelehnt) {
    // "Ost" is in the list without a file, "West" has a file without being listed. Either half
    // alone is enough to count the name as taken.
    spielliste_schreiben(SpielArt::Freundschaftsspiele, test::kTestLiga, {{QStringLiteral("Ost"), Item::text("1.1.2024")}});
    spieldatei_schreiben(QStringLiteral("Freundschaftsspiele_West"), Spieldatei::neu(QStringLiteral("West")));
    const QByteArray liste = test::lesen(QStringLiteral("/liga/spiele/Freundschaftsspiele_Kreisliga"));
    // One refused name each: what is typed, the message expected, and whether the dialog asks its
    // question before refusing.
    struct Fall {
        const char* name;
        QString meldung;
        bool gefragt;
    };
    // Empty names and unusable characters are refused before the question, taken names after it.
    // The character "∕" is refused because it stands for "/" in file names, so "a∕b" and "a/b"
    // would share one file. The league's own name would lead to the file that holds the list
    // itself, and "kreisliga" shows that the case of the letters does not matter.
    const Fall faelle[] = {
        {"", kMeldungMannschaftWaehlen, false},
        {"a\u2215b", kMeldungSpielname, false},
        {"a\\b", kMeldungSpielname, false},
        {"Ost", kMeldungSpielVorhanden, true},
        {"West", kMeldungSpielVorhanden, true},
        {"kreisliga", kMeldungLiganame, true},
    };
    SpielAnlegenFenster& f = oeffnen<SpielAnlegenFenster>();
    f.spielartAuswahl->setListIndex(1);
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        meldungen.gezeigt.clear();
        // Queued only where the question is asked. A leftover answer would be used by a later case
        // and blur its result.
        if (fall.gefragt) meldungen.antworte(Antwort::Ja);
        f.gegnerFeld->setText(QString::fromUtf8(fall.name));
        f.erstellenKnopf->click();
        EXPECT_EQ(meldungen.texte().back(), fall.meldung);
        // Two messages are the question and the refusal, one is the refusal alone.
        EXPECT_EQ(meldungen.gezeigt.size(), fall.gefragt ? 2u : 1u);
    }
    // After six refusals the list is still byte for byte the one captured at the start.
    EXPECT_EQ(test::lesen(QStringLiteral("/liga/spiele/Freundschaftsspiele_Kreisliga")), liste);

    // "[Gegner]" with a blank-free date goes in: file first, then the list.
    meldungen.antworte(Antwort::Ja);
    f.gegnerFeld->setText(QStringLiteral("[Gegner]"));
    f.erstellenKnopf->click();
    // Brackets are allowed in a name, so even the placeholder text makes a valid game. The date
    // stored is today's, which the dialog has entered itself.
    EXPECT_EQ(spielliste_lesen(SpielArt::Freundschaftsspiele, test::kTestLiga).back(),
              (SpielEintrag{QStringLiteral("[Gegner]"), Item::text(heute().toString())}));
    EXPECT_EQ(spieldatei_lesen(QStringLiteral("Freundschaftsspiele_[Gegner]")).gegner, QStringLiteral("[Gegner]"));
}

TEST_F(Spielerstellung, FehlendeLigadateiWirdGenannt) {
    // SetUp has written this file, so it has to go after SetUp and before the dialog opens.
    QFile::remove(liga_pfad(test::kTestLiga));
    // Named when the dialog opens, as it lists the league games, and again at each pick.
    SpielAnlegenFenster& f = oeffnen<SpielAnlegenFenster>();
    // An assertion that stops the test, since the second count below makes sense only if opening
    // raised exactly one message.
    ASSERT_EQ(meldungen.texte().size(), 1u);
    EXPECT_EQ(f.ligaschluesselListe->listCount(), 0);
    f.spielartAuswahl->setListIndex(0);
    ASSERT_EQ(meldungen.texte().size(), 2u);
    for (const QString& t : meldungen.texte()) {
        // The fixed beginning and the league's name are checked, not the whole text, which leaves
        // the rest of the wording free.
        EXPECT_TRUE(t.startsWith(QStringLiteral("Datei nicht gefunden.")));
        EXPECT_TRUE(t.contains(test::kTestLiga));
    }
}

}  // namespace
}  // namespace pwk
