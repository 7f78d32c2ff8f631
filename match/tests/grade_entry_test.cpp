// The grade entry: heading and average band, the grid's clicks and comments, new and
// older grade files, and saving with the index.
#include "core/laden/loaders.h"
#include "core/spiel/noten.h"
#include "match/grade_entry.h"
#include "match/match_recorder.h"
#include "spiel_testhilfe.h"

namespace pwk {
namespace {

using test::SpielFensterTest;

// Drives the grade entry the way a user reaches it: a game K is listed, chosen in the recorder,
// and notenErfassen opens the grade window for it. The tests then click the grid or save, and
// compare the window's state, its drawn shapes and the files under liga/spiele. Squad, game and
// grade files must be written before the step that reads them. The window's arrays count players
// from 1, the rows read back from a grade file from 0. Code 0 means not graded, 1 is the cell
// "KB", and a higher code is the cell's label plus one.
class Notenerfassung : public SpielFensterTest {
protected:
    // The league game K of the current squad, listed and with its game file; the recorder
    // shows it.
    SpielErfassungFenster& spielK() {
        // The order matters: spielenamen fills the choice from the list written here, and
        // setListIndex(0) then loads the game file of the first entry. Without that file the
        // recorder would stay without a game.
        spielAnlegen(SpielArt::Ligaspiele, QStringLiteral("K"), spiel({}));
        SpielErfassungFenster& f = oeffnen<SpielErfassungFenster>();
        f.spielenamen(QStringLiteral("Liga"));
        f.spielAuswahl->setListIndex(0);
        return f;
    }
    // Writes the newer form of a grade file: a count line, then name, grade and an empty comment
    // for each player. The older form used further down has no count line.
    static void notenSchreiben(const std::vector<std::pair<QString, Item>>& zeilen) {
        RecordWriter w;
        w.number(static_cast<double>(zeilen.size()));
        for (const auto& [name, note] : zeilen) w.line({Item::text(name), note, Item::text(QString())});
        test::schreiben(QStringLiteral("/liga/spiele/Noten_K"), w);
    }
    static NotenErfassungFenster& grade() { return Forms::of<NotenErfassungFenster>(); }
};

TEST_F(Notenerfassung, UeberschriftUndDurchschnittsbalken) {
    struct Fall {
        std::vector<int> codes;
        double balkenende;  // fraction of the band's width; 0 for no band
    };
    // Codes 3, 4 and 7 are the grades 2, 3 and 6, and code 1 is left out, so the mean is 11 / 3.
    // The scale puts 0 to 6 on 0.1 to 0.9 of the width: 0.1 + 3.667 * 0.8 / 6 = 0.589. Codes 1 and
    // 0 alone give no mean, so nothing at all is drawn.
    const Fall faelle[] = {{{3, 4, 7, 1}, 0.1 + (11.0 / 3) * 0.8 / 6}, {{1, 0}, 0}};
    for (const Fall& fall : faelle) {
        std::vector<std::pair<QString, Item>> zeilen;
        int i = 0;
        for (int c : fall.codes) zeilen.push_back({QStringLiteral("P%1").arg(++i), Item::number(c)});
        notenSchreiben(zeilen);
        SpielErfassungFenster& f = spielK();
        f.notenErfassen();
        EXPECT_EQ(grade().titelBeschriftung->text(), QStringLiteral("Notenerfassung für das Ligaspiel: K"));
        const PictureBox& band = *grade().durchschnittBild;
        const auto rot = test::gefuellteKaesten(band, kRot);
        if (fall.balkenende == 0) {
            EXPECT_TRUE(band.anzeigeliste().empty());
        } else {
            ASSERT_EQ(rot.size(), 1u);
            EXPECT_NEAR(rot[0].right() / band.breite(), fall.balkenende, 1e-9);
            EXPECT_NEAR(rot[0].right() / band.breite(), 0.589, 5e-4);
        }
        // The next round calls spielK again. Unloading the windows and removing the game list lets
        // it start afresh, with K as the first entry.
        Forms::unloadAll();
        QFile::remove(pfad(QStringLiteral("\\liga\\spiele\\allespiele_Kreisliga")));
    }
}

// With no grade file for K, opening the window creates one that holds the whole squad with code 0.
// Clicks change the codes in the window, and the save button carries them to the file.
TEST_F(Notenerfassung, KlicksImRasterUndNeueDatei) {
    QStringList zwanzig;
    for (int i = 1; i <= 20; ++i) zwanzig << QStringLiteral("Spieler %1").arg(i);
    test::kaderSchreiben(QStringLiteral("erste"), zwanzig);
    SpielErfassungFenster& f = spielK();
    f.notenErfassen();
    EXPECT_EQ(meldungen.texte().back(), kMeldungNeueNotendatei);
    EXPECT_EQ(meldungen.gezeigt.back().titel, QStringLiteral("Info"));
    NotenErfassungFenster& g = grade();
    for (int i = 1; i <= 20; ++i) EXPECT_EQ(g.noten_daten.code[static_cast<std::size_t>(i)], 0) << i;
    EXPECT_TRUE(test::gefuellteKaesten(*g.notenraster, RGB(0, 255, 0)).empty());  // nothing marked

    // Clicks are given in twips of the grid, so its size must be fixed before them. At a height of
    // 7000, row 1 ends and row 2 begins at 574, that is 0.082 of the height.
    g.notenraster->setzeLage(0, 0, 9000, 7000);
    note_klick(3450, 400);  // on the border of the cells labelled 2 and 3: the later wins
    EXPECT_EQ(g.noten_daten.code[1], 4);
    // A point on a row border belongs to both rows, so one click grades both players and replaces
    // the 4 just given to player 1. The lower row is handled last and stays the current one.
    note_klick(2400, 574);  // "KB" on the border of rows 1 and 2
    EXPECT_EQ(g.noten_daten.code[1], 1);
    EXPECT_EQ(g.noten_daten.code[2], 1);
    EXPECT_EQ(g.noten_daten.aktuelle_zeile, 2);
    // The comment box sits on the current row: its top is the upper edge of row 2, its left 0.53 *
    // 9000 = 4770 and its width 0.35 * 9000 = 3150. The tolerance of 15 twips is one pixel at 96
    // dpi.
    const QRectF kasten = lageTwips(g.kommentarFeld);
    EXPECT_NEAR(kasten.left(), 4770, 15);
    EXPECT_NEAR(kasten.top(), 574, 15);
    EXPECT_NEAR(kasten.width(), 3150, 15);
    EXPECT_NEAR(kasten.height(), 224, 15);
    EXPECT_TRUE(g.kommentarFeld->isVisibleTo(g.notenraster));

    g.kommentarFeld->setText(QStringLiteral("stark"));
    g.speichernKnopf->click();  // the comment being typed is saved too
    const Notendatei d = notendatei_lesen(QStringLiteral("K"));
    ASSERT_EQ(d.zeilen.size(), 20u);
    // Row 1 of the file is player 2, whose row held the comment box.
    EXPECT_EQ(d.zeilen[1].kommentar, QStringLiteral("stark"));
    EXPECT_EQ(d.zeilen[0].note, Item::number(1));
    EXPECT_EQ(d.zeilen[5].note, Item::number(0));  // not graded since the file was created
    EXPECT_EQ(meldungen.texte().back(), kMeldungNotenGespeichert);
    EXPECT_FALSE(g.isVisible());
    // A second save of the same game must find the index entry already there and not add another.
    oeffnen<NotenErfassungFenster>();
    g.speichernKnopf->click();
    EXPECT_EQ(notenindex_lesen(), QStringList{QStringLiteral("Noten_K")});  // listed once
}

// A damaged grade index is named when the grade entry creates a grade file and is left as
// it is; saving grades asks first: Yes writes it anew from the grade files in the folder,
// No saves the grades alone.
TEST_F(Notenerfassung, BeschaedigterIndexBleibtBisZumSpeichernUndWirdErstNachFrageNeuAngelegt) {
    // The count promises three names but one follows, which makes the index unreadable as a list.
    const QByteArray beschaedigt = "3\r\n\"Noten_alt\"\r\n";
    const struct {
        Antwort antwort;
        std::optional<QByteArray> index;  // none: as damaged as before
    } faelle[] = {{Antwort::Nein, std::nullopt},
                  {Antwort::Ja, "2\r\n\"Noten_K\"\r\n\"Noten_alt\"\r\n"}};
    for (const auto& fall : faelle) {
        test::schreiben(QStringLiteral("/liga/spiele/noten"), beschaedigt);
        // An empty but valid grade file, not for the current game. It shows that a new index takes
        // in what lies in the folder and not just the game being saved.
        test::schreiben(QStringLiteral("/liga/spiele/Noten_alt"), QByteArray("0\r\n"));
        // The save of the round before left a grade file for K. It has to go, or opening the
        // window would not create one and the message about it would be missing.
        QFile::remove(notendatei_pfad(QStringLiteral("K")));
        test::kaderSchreiben(QStringLiteral("erste"), {QStringLiteral("Ede Wolf")});
        meldungen.gezeigt.clear();
        SpielErfassungFenster& f = spielK();
        f.notenErfassen();
        ASSERT_EQ(meldungen.texte().size(), 2u);
        EXPECT_TRUE(meldungen.texte()[0].contains(QStringLiteral("spiele/noten ist beschädigt"), Qt::CaseInsensitive))
            << meldungen.texte()[0].toStdString();
        EXPECT_EQ(meldungen.texte()[1], kMeldungNeueNotendatei);
        EXPECT_TRUE(dateiExistiert(notendatei_pfad(QStringLiteral("K"))));
        EXPECT_EQ(test::lesen(QStringLiteral("/liga/spiele/noten")), beschaedigt);

        // The answer is queued after the two messages of the creation, ready for the question that
        // the save is about to ask.
        meldungen.antworte(fall.antwort);
        grade().speichernKnopf->click();
        ASSERT_EQ(meldungen.texte().size(), 4u);
        EXPECT_TRUE(meldungen.texte()[2].startsWith(meldungen.texte()[0]));
        EXPECT_TRUE(meldungen.texte()[2].endsWith(kFrageNotenindexNeu));
        EXPECT_EQ(meldungen.gezeigt[2].knoepfe, Knoepfe::JaNein);
        EXPECT_EQ(meldungen.texte()[3], kMeldungNotenGespeichert);
        EXPECT_EQ(notendatei_lesen(QStringLiteral("K")).zeilen.size(), 1u);
        // Yes gives a count of 2 and both files found, No leaves the damaged bytes. The grades
        // themselves were saved in both cases, as the row count above shows.
        EXPECT_EQ(test::lesen(QStringLiteral("/liga/spiele/noten")), fall.index.value_or(beschaedigt));
        Forms::unloadAll();
        QFile::remove(pfad(QStringLiteral("\\liga\\spiele\\allespiele_Kreisliga")));
    }
}

TEST_F(Notenerfassung, AeltereDateiWirdGelesenUndErstBeimSpeichernUmgeschrieben) {
    // The older form is 25 rows without a count, with the grade as a word and unused rows left
    // empty.
    RecordWriter alt;
    alt.line({Item::text(QStringLiteral("Ede Wolf")), Item::text(QStringLiteral("Gut")), Item::text(QStringLiteral("ok"))});
    for (int i = 1; i < 25; ++i) alt.line({Item(), Item(), Item()});
    test::schreiben(QStringLiteral("/liga/spiele/Noten_K"), alt);
    const QByteArray vorher = test::lesen(QStringLiteral("/liga/spiele/Noten_K"));
    SpielErfassungFenster& f = spielK();
    f.notenErfassen();
    NotenErfassungFenster& g = grade();
    EXPECT_EQ(g.noten_daten.code[2], 3);  // Ede Wolf is player 2: the cell labelled "2"
    // A player missing from the older file gets code 1, unlike the 0 that a newly created file
    // gives.
    EXPECT_EQ(g.noten_daten.code[1], 1);
    EXPECT_EQ(g.noten_daten.kommentar[2], QStringLiteral("ok"));
    // Reading converts the grades in the window alone; the bytes on disk stay until the save, and
    // no message announces the older form.
    EXPECT_EQ(test::lesen(QStringLiteral("/liga/spiele/Noten_K")), vorher);
    EXPECT_TRUE(meldungen.texte().empty());
    g.speichernKnopf->click();
    const Notendatei d = notendatei_lesen(QStringLiteral("K"));
    EXPECT_FALSE(d.aeltere_form);
    EXPECT_EQ(d.zeilen.at(1), (Notenzeile{QStringLiteral("Ede Wolf"), Item::number(3), QStringLiteral("ok")}));
}

TEST_F(Notenerfassung, StatusfarbenNachAufstellungUndLetzterAuswechslung) {
    // Ede Wolf is the second name of the first substitution and the first name of the next. The
    // later event decides, so he must get the colour of a first name.
    Spieldatei s = spiel({QStringLiteral("Auswechslungen"), QStringLiteral("Auswechslungen")});
    s.aufstellung[0] = QStringLiteral("Jan Sommerfelder");
    s.ereignisse[0].angabe[0] = QStringLiteral("Jan Sommerfelder");
    s.ereignisse[0].angabe[1] = QStringLiteral("Ede Wolf");
    s.ereignisse[1].angabe[0] = QStringLiteral("Ede Wolf");
    s.ereignisse[1].angabe[1] = QStringLiteral("S2");
    spielAnlegen(SpielArt::Ligaspiele, QStringLiteral("K"), s);
    // The rows follow this squad order, which is therefore also the order of the expected colours.
    test::kaderSchreiben(QStringLiteral("erste"), {QStringLiteral("Jan Sommerfelder"), QStringLiteral("Ede Wolf"),
                                             QStringLiteral("Udo Bauer"), QStringLiteral("S3"), QStringLiteral("S2")});
    SpielErfassungFenster& f = oeffnen<SpielErfassungFenster>();
    f.spielenamen(QStringLiteral("Liga"));
    f.spielAuswahl->setListIndex(0);
    f.notenErfassen();
    const PictureBox& b = *grade().notenraster;
    // Status cells span 0.2 W to 0.24 W, one per row, in row order.
    std::vector<QColor> status;
    for (const ZeichenBefehl& z : b.anzeigeliste())
        if (z.art == ZeichenBefehl::Art::Rechteck && z.gefuellt && std::abs(z.p1.x() - 0.2 * b.breite()) < 1e-6)
            status.push_back(z.fuellFarbe);
    // The first name of a substitution ends red, the second green: Jan Sommerfelder and Ede Wolf
    // are red, S2 is green. Udo Bauer, whom this test puts in neither line-up nor event, is grey,
    // and S3, with no substitution, is blue.
    EXPECT_EQ(status, (std::vector<QColor>{kRot, kRot, RGB(80, 80, 80), kBlau, RGB(0, 255, 0)}));
}

TEST_F(Notenerfassung, OhneSpieldateiWirdNichtsAngelegt) {
    // Writes the list entry alone, where spielAnlegen would also write the game file.
    spielliste_schreiben(SpielArt::Ligaspiele, test::kTestLiga, {{QStringLiteral("K"), Item()}});
    SpielErfassungFenster& f = oeffnen<SpielErfassungFenster>();
    f.spielenamen(QStringLiteral("Liga"));
    f.spielAuswahl->setListIndex(0);  // its file is missing: not loaded
    // The rest depends on this: with a game loaded, the save would take the normal path and the
    // test would prove nothing.
    ASSERT_TRUE(f.spieldatei().isEmpty());
    (void)aktuelle_daten_laden();
    oeffnen<NotenErfassungFenster>();
    grade().speichernKnopf->click();
    EXPECT_EQ(meldungen.texte().back(), kMeldungKeineSpieldatei);
    EXPECT_FALSE(dateiExistiert(notendatei_pfad(QStringLiteral("K"))));
    // A save without a game must not build a file name from a missing key either, which would
    // leave a file called just "Noten_".
    EXPECT_FALSE(dateiExistiert(pfad(QStringLiteral("/liga/spiele/Noten_"), QStringList{})));
}

}  // namespace
}  // namespace pwk
