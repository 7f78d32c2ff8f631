// The attendance capture: the window, its grid and statistics, and the session operations
// on both attendance files.
#include "core/laden/loaders.h"
#include "core/tests/liga_testdaten.h"
#include "core/training/beteiligung.h"
#include "exercises/tests/editor_testhilfe.h"
#include "platform/tests/text_tinte.h"
#include "platform/tests/zeichen_testumgebung.h"
#include "training/attendance_capture.h"
#include "training/training_forms.h"

#include <QDir>
#include <gtest/gtest.h>

namespace pwk {
namespace {

// These two go straight to QFile and QDir, relative to the current folder, whereas test::schreiben
// and bytes take paths in the backslash form.
const QString kKodiert = QStringLiteral("Liga/Trainingsbeteiligung/trainingsbeteiligung_td");
const QString kAlt = QStringLiteral("Liga/Trainingsbeteiligung/TDPWK_td");

// Days of March 2024, where the 1st is a Friday; the weekday checked in the last test rests on
// this.
Date tag(int t) { return Date::fromYmd(2024, 3, t); }

QByteArray bytes(const char* literal) { return test::dateiBytes(QString::fromUtf8(literal)); }

// Expects every line to end in CR LF, since chop drops the last byte whatever it is. "0\r\n"
// splits into "0\r" and an empty piece; the empty piece is removed and "0" remains.
QList<QByteArray> zeilenVon(const QByteArray& b) {
    QList<QByteArray> z = b.split('\n');
    if (!z.isEmpty() && z.last().isEmpty()) z.removeLast();
    for (QByteArray& l : z) l.chop(1);
    return z;
}

// Each test starts with training file "td", a squad of three and the 5th as the one planned day.
// Files are set up first and the window opened afterwards, because oeffnen reloads the store from
// them.
class ErfassungTest : public test::UebungsfensterTest {
protected:
    void SetUp() override {
        test::zeichenUmgebung();
        UebungsfensterTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(test::datenordnerAnlegen(QStringLiteral("A"), QStringLiteral("X")));
        test::kaderSchreiben(QStringLiteral("erste"), {QStringLiteral("Anna"), QStringLiteral("Ben"), QStringLiteral("Cem")});
        test::schreiben(QStringLiteral("\\liga\\trainingsbeteiligung\\TDPWK_td"), RecordWriter().number(0));
        geplant({5});
        training_formulare_registrieren();
        hauptfenster();  // loaded first, as at program start: its own notes are shown now
        meldungen_->gezeigt.clear();
        // With Yes as the standard answer, opening the window on an unrecorded day records it at
        // once. Tests that need an unrecorded day set No before opening; answers queued with
        // antworte serve single questions.
        meldungen_->standard = Antwort::Ja;
    }
    void TearDown() override {
        // The windows are unloaded first, before the training state is reset and the base class
        // clears up beneath them.
        Forms::unloadAll();
        training_zuruecksetzen();
        UebungsfensterTest::TearDown();
    }

    // Replaces the whole file: the count, then one date per line in the order given. Call it
    // before oeffnen; an empty list writes a count of 0.
    static void geplant(const std::vector<int>& tage) {
        RecordWriter w;
        w.number(static_cast<double>(tage.size()));
        for (int t : tage) w.date(tag(t));
        test::schreiben(QStringLiteral("\\liga\\trainingsplanung\\trainingstage.txt"), w);
    }

    // As from the main window's menu: the main window has just reloaded the store.
    BeteiligungErfassenFenster& oeffnen() {
        aktuelle_daten_laden();
        BeteiligungErfassenFenster& f = Forms::of<BeteiligungErfassenFenster>();
        f.Show();
        return f;
    }
    // Hides and shows the same window without unloading it, so whatever the capture holds unsaved
    // is still there when the activation runs over the freshly loaded store.
    void wiederAktivieren(BeteiligungErfassenFenster& f) {
        aktuelle_daten_laden();
        f.Hide();
        f.Show();
    }
    std::vector<QString> texte() const { return meldungen_->texte(); }
    // Counts exact matches; each comparison adds 0 or 1.
    int anzahl(const QString& text) const {
        int n = 0;
        for (const QString& t : texte()) n += t == text;
        return n;
    }

    // The centre of a grid cell: row p (1-based), x range as a fraction of the width.
    static QPointF zelle(BeteiligungErfassenFenster& f, int p, double x1, double x2) {
        const double W = f.erfassungBild->scaleWidth();
        const double H = f.erfassungBild->scaleHeight();
        // The row height depends on the squad loaded at this moment, which must not be empty. With
        // three players a row is 0.88 / 3 = 0.293 H high, so the centre of row 2 lies at 0.1 + 1.5
        // * 0.293 = 0.54 H.
        const int n = daten().kader_daten.kader_anzahl;
        const double r = 0.88 * H / n;
        return {(x1 + x2) / 2 * W, 0.1 * H + (p - 0.5) * r};
    }
    // Presses attendance column k, 1 to 4, which is also the code stored. The columns are 0.075 W
    // wide from 0.42 W: k = 2 spans 0.495 to 0.57 W and is pressed at 0.5325 W.
    static void status(BeteiligungErfassenFenster& f, int p, int k) {
        const double von = 0.42 + (k - 1) * 0.075;
        const QPointF c = zelle(f, p, von, von + 0.075);
        f.erfassungGedrueckt(c.x(), c.y());
    }
    // Presses performance grade k, 1 to 6, in columns 0.025 W wide from 0.73 W. Grade 6 ends at
    // 0.88 W, just short of the team mark's cell at 0.89 W.
    static void leistung(BeteiligungErfassenFenster& f, int p, int k) {
        const double von = 0.73 + (k - 1) * 0.025;
        const QPointF c = zelle(f, p, von, von + 0.025);
        f.erfassungGedrueckt(c.x(), c.y());
    }
    // Presses box b, counted from 1, of the day strip at the top. Box 5 is the day shown; its
    // centre is 0.01 + 4.5 * 0.094 = 0.433 W.
    static void tagesbox(BeteiligungErfassenFenster& f, int b) {
        const double W = f.erfassungBild->scaleWidth();
        const double H = f.erfassungBild->scaleHeight();
        f.erfassungGedrueckt(0.01 * W + (b - 0.5) * 0.094 * W, 0.02 * H);
    }

    // The texts whose letters lie inside the boxes of a statistics row n (1 to 5), left to right.
    static QStringList statistikZeile(BeteiligungErfassenFenster& f, int n) {
        PictureBox& b = *f.statistikBild;
        const double H1 = b.scaleHeight();
        // Five rows share 0.7 of the height from 0.2 down, and a box fills the upper 0.8 of its
        // row. Row 1 therefore spans 0.2 to 0.34 H1 and its box ends at 0.312 H1.
        const double h = 0.7 * H1 / 5;
        const double oben = 0.2 * H1 + (n - 1) * h;
        // The ink of a text is measured in pixels, so the box edges are converted to pixels as
        // well.
        const double o = b.abbildung().nachPixel(0, oben).y();
        const double u = b.abbildung().nachPixel(0, oben + 0.8 * h).y();
        QStringList t;
        for (const ZeichenBefehl& z : b.anzeigeliste()) {
            if (z.art != ZeichenBefehl::Art::Text) continue;
            // Judged by the inked letters rather than the text's anchor point, so a text that
            // sticks out of its box is left out and the comparison fails. One pixel of slack
            // allows for rounding. The result keeps the drawing order.
            const QRectF tinte = test::textTinte(z);
            if (tinte.top() >= o - 1 && tinte.bottom() <= u + 1) t << z.text;
        }
        return t;
    }
};

TEST_F(ErfassungTest, ErsteEinheitSchreibtBeideDateienUndZeigtStatistikUndTagesleiste) {
    BeteiligungErfassenFenster& f = oeffnen();
    EXPECT_EQ(anzahl(kFrageNichtErfasst), 1);
    const QList<QByteArray> z = zeilenVon(bytes("\\liga\\trainingsbeteiligung\\trainingsbeteiligung_td"));
    // One count line, then 52 lines for the session: date with title, the goals line and 50 player
    // rows.
    ASSERT_EQ(z.size(), 53);
    EXPECT_EQ(z[0], "1");
    EXPECT_EQ(z[1], "#2024-03-05#,\"Titel der Trainingseinheit\"");
    EXPECT_EQ(z[2], "\"0\",\"0\",0");
    EXPECT_EQ(z[3], "\"Anna\",1,3,0");
    EXPECT_EQ(z[4], "\"Ben\",1,3,0");
    EXPECT_EQ(z[5], "\"Cem\",1,3,0");
    // Unused rows carry the default codes too: 1 for attendance, 3 for performance, 0 for the team
    // mark. The first 45 rows have a quoted name, the last five an empty unquoted field.
    for (int k = 6; k < 48; ++k) EXPECT_EQ(z[k], "\"\",1,3,0") << k;
    for (int k = 48; k < 53; ++k) EXPECT_EQ(z[k], ",1,3,0") << k;
    const QList<QByteArray> a = zeilenVon(bytes("\\liga\\trainingsbeteiligung\\TDPWK_td"));
    // The old layout has 25 player rows, so a session takes 27 lines after the count.
    ASSERT_EQ(a.size(), 28);
    EXPECT_EQ(a[2], "\"0\",\"0\",\"\"");
    EXPECT_EQ(a[3], "\"Anna\",\"teilgenommen\",\"unauffällig\",");

    EXPECT_EQ(f.tagAuswahl->text(), QStringLiteral("05.03.2024"));
    EXPECT_EQ(statistikZeile(f, 1), (QStringList{"teilg.", "3", "100%"}));
    // The sum of the grades and their mean: three players at the default 3 give 9 and 3.
    EXPECT_EQ(statistikZeile(f, 5), (QStringList{"D-Note:", "9", "3"}));
    // A count of zero is not written; the share still is.
    EXPECT_EQ(statistikZeile(f, 2), (QStringList{"krank", "0%"}));

    // Strip box 5: yellow upper part, green band, red lower cell with "100%" in white bold.
    PictureBox& b = *f.erfassungBild;
    const double W = b.scaleWidth();
    const double H = b.scaleHeight();
    const double links = 0.01 * W + 4 * 0.094 * W;
    // Returns the fill of the last matching rectangle, the one that ends up on top. Left, top and
    // bottom edges are compared within one unit. Without a match the colour stays invalid and
    // equals none of the expected ones.
    auto gefuellt = [&](double y1, double y2) {
        QColor c;
        for (const ZeichenBefehl& x : b.anzeigeliste()) {
            if (x.art == ZeichenBefehl::Art::Rechteck && x.gefuellt && std::abs(x.p1.x() - links) < 1 &&
                std::abs(x.p1.y() - y1 * H) < 1 && std::abs(x.p2.y() - y2 * H) < 1) {
                c = x.fuellFarbe;
            }
        }
        return c;
    };
    EXPECT_EQ(gefuellt(0.01, 0.04), QColor(255, 255, 0));
    // The green band shares its lower edge with the yellow part, so the two are told apart by
    // their upper edges.
    EXPECT_EQ(gefuellt(0.03, 0.04), QColor(0, 255, 0));
    EXPECT_EQ(gefuellt(0.04, 0.06), QColor(255, 0, 0));
    bool quote = false;
    for (const ZeichenBefehl& x : b.anzeigeliste()) {
        if (x.art == ZeichenBefehl::Art::Text && x.text == u"100%" && std::abs(x.p1.x() - (links + 0.01 * W)) < 1) {
            quote = x.farbe == QColor(255, 255, 255) && x.fett;
        }
    }
    EXPECT_TRUE(quote);
}

TEST_F(ErfassungTest, ZehnterDannDritterSpeichernUndLoeschenInBeidenDateien) {
    geplant({3, 10});
    // On the 8th the next planned day is the 10th, so the later day gets recorded before the
    // earlier one.
    uhr_ = FixedClock(tag(8));
    BeteiligungErfassenFenster& f = oeffnen();  // the 10th, recorded after Yes
    f.tagAuswahl->setText(QStringLiteral("03.03.2024"));
    f.tagWaehlen();  // the 3rd, recorded after Yes
    Beteiligungsdatei k = beteiligung_lesen(BeteiligungsLayout::Kodiert, QStringLiteral("td"));
    ASSERT_EQ(k.sitzungen.size(), 2u);
    // The coded file keeps the order of recording, while the old file has the 3rd in front. The
    // same session thus sits at different places in the two files, and saving must find it by its
    // day.
    EXPECT_EQ(k.sitzungen[0].tag(), tag(10));
    const Beteiligungsdatei a = beteiligung_lesen(BeteiligungsLayout::Alt, QStringLiteral("td"));
    ASSERT_EQ(a.sitzungen.size(), 2u);
    EXPECT_EQ(a.sitzungen[0].tag(), tag(3));

    const QList<QByteArray> kVorher = zeilenVon(bytes("\\liga\\trainingsbeteiligung\\trainingsbeteiligung_td"));
    const QList<QByteArray> aVorher = zeilenVon(bytes("\\liga\\trainingsbeteiligung\\TDPWK_td"));
    status(f, 2, 2);  // Ben: krank
    meldungen_->gezeigt.clear();
    f.sitzungSpeichern();
    EXPECT_EQ(texte(), std::vector<QString>{kMeldungGespeichert});
    const QList<QByteArray> kNach = zeilenVon(bytes("\\liga\\trainingsbeteiligung\\trainingsbeteiligung_td"));
    const QList<QByteArray> aNach = zeilenVon(bytes("\\liga\\trainingsbeteiligung\\TDPWK_td"));
    EXPECT_EQ(kNach[53 + 3], "\"Ben\",2,3,0");
    EXPECT_EQ(aNach[4], "\"Ben\",\"krank\",\"unauffällig\",");
    EXPECT_EQ(kNach.mid(0, 53), kVorher.mid(0, 53));  // the 10th, byte for byte
    EXPECT_EQ(aNach.mid(28), aVorher.mid(28));

    f.sitzungLoeschen();  // delete the 3rd; the choice that follows shows the 10th
    f.tagAuswahl->setText(QStringLiteral("10.03.2024"));
    meldungen_->antworte(Antwort::Ja);  // delete the 10th
    meldungen_->antworte(Antwort::Nein);  // and do not record it again
    f.sitzungLoeschen();
    // Deleting the last session leaves a file with a count of 0; the file itself stays.
    EXPECT_EQ(bytes("\\liga\\trainingsbeteiligung\\trainingsbeteiligung_td"), QByteArray("0\r\n"));
    EXPECT_EQ(bytes("\\liga\\trainingsbeteiligung\\TDPWK_td"), QByteArray("0\r\n"));
}

TEST_F(ErfassungTest, AktivierungBehaeltUngespeicherteAenderungen) {
    geplant({5, 12});
    BeteiligungErfassenFenster& f = oeffnen();
    status(f, 1, 3);  // Anna: verl., not saved
    f.titelFeld->setText(QStringLiteral("Abschluss"));
    wiederAktivieren(f);
    EXPECT_EQ(f.tagAuswahl->text(), QStringLiteral("05.03.2024"));
    // The files still say 1 for Anna, so a 3 proves that the activation did not load the session
    // over the unsaved entry.
    EXPECT_EQ(erfassung_daten().anwesenheitscode[1], 3);
    EXPECT_EQ(f.titelFeld->text(), QStringLiteral("Abschluss"));
    // The day list is filled anew on activation, not appended to: two planned days, two entries.
    EXPECT_EQ(f.tagAuswahl->listCount(), 2);
    // After the save nothing is unsaved: the next activation goes to the next day again.
    f.sitzungSpeichern();
    f.tagAuswahl->setText(QStringLiteral("12.03.2024"));
    // No leaves the 12th chosen but unrecorded, so the move back to the 5th can be seen on the
    // next activation.
    meldungen_->standard = Antwort::Nein;
    f.tagWaehlen();
    meldungen_->standard = Antwort::Ja;
    wiederAktivieren(f);
    EXPECT_EQ(f.tagAuswahl->text(), QStringLiteral("05.03.2024"));
    EXPECT_EQ(erfassung_daten().anwesenheitscode[1], 3);  // loaded from the saved session
}

TEST_F(ErfassungTest, NeueEinheitDurchTageswahlBeginntMitEigenemKopf) {
    geplant({5, 12});
    BeteiligungErfassenFenster& f = oeffnen();
    f.titelFeld->setText(QStringLiteral("Zirkel"));
    f.toreAFeld->setText(QStringLiteral("4"));
    f.abschlussspielHaken->setValue(1);
    // Stores "Zirkel" under the 5th, so the checks below can tell the two sessions' heads apart.
    f.sitzungSpeichern();
    f.tagAuswahl->setText(QStringLiteral("12.03.2024"));
    f.tagWaehlen();  // Yes: a new session
    EXPECT_EQ(f.titelFeld->text(), kTitelNeueSitzung);
    EXPECT_EQ(f.toreAFeld->text(), QStringLiteral("0"));
    EXPECT_EQ(f.abschlussspielHaken->value(), 0);
    const Beteiligungsdatei k = beteiligung_lesen(BeteiligungsLayout::Kodiert, QStringLiteral("td"));
    ASSERT_EQ(k.sitzungen.size(), 2u);
    // The file is checked besides the fields: the new session must also be written with a fresh
    // head, not with the values entered for the 5th.
    EXPECT_EQ(k.sitzungen[1].titel.toText(), kTitelNeueSitzung);
    EXPECT_FALSE(k.sitzungen[1].mitAbschlussspiel(BeteiligungsLayout::Kodiert));
    EXPECT_EQ(k.sitzungen[0].titel.toText(), QStringLiteral("Zirkel"));
}

TEST_F(ErfassungTest, ErstesSpeichernEinesUnerfasstenTagesNimmtDieZeilen) {
    // Set before opening, because the question whether to record the day comes up while the window
    // opens.
    meldungen_->standard = Antwort::Nein;
    BeteiligungErfassenFenster& f = oeffnen();  // the 5th is not recorded
    EXPECT_EQ(bytes("\\liga\\trainingsbeteiligung\\trainingsbeteiligung_td"), QByteArray("0\r\n"));
    leistung(f, 3, 6);
    f.titelFeld->setText(QStringLiteral("Technik"));
    meldungen_->standard = Antwort::Ja;
    meldungen_->gezeigt.clear();
    f.sitzungSpeichern();
    // The save itself asks again whether to record the day, and on Yes it writes the rows as
    // entered instead of the defaults.
    EXPECT_EQ(texte(), (std::vector<QString>{kFrageNichtErfasst, kMeldungGespeichert}));
    const Beteiligungsdatei k = beteiligung_lesen(BeteiligungsLayout::Kodiert, QStringLiteral("td"));
    ASSERT_EQ(k.sitzungen.size(), 1u);
    // Session rows count from 0, the capture's arrays from 1: row 3 in the grid is zeilen[2].
    EXPECT_EQ(k.sitzungen[0].zeilen[2].leistungscode(), 6);
    EXPECT_EQ(k.sitzungen[0].titel.toText(), QStringLiteral("Technik"));
    const Beteiligungsdatei a = beteiligung_lesen(BeteiligungsLayout::Alt, QStringLiteral("td"));
    EXPECT_EQ(a.sitzungen[0].zeilen[2].leistung.toText(), QStringLiteral("sehr schlecht"));
}

TEST_F(ErfassungTest, DateiwahlLaedtDieEinheitDerGewaehltenDatei) {
    // A second training file "td2" holding the 5th with Ben ill.
    test::schreiben(QStringLiteral("\\liga\\trainingsbeteiligung\\Tdateien"),
                    test::namensliste({QStringLiteral("td"), QStringLiteral("td2"), QStringLiteral("ohne")}));
    // "td2" gets a coded file with Ben ill. "ohne" is listed but has no file, which the last step
    // needs.
    Beteiligungssitzung s = neue_sitzung(tag(5), {QStringLiteral("Anna"), QStringLiteral("Ben"), QStringLiteral("Cem")});
    s.zeilen[1].anwesenheit = Item::number(2);
    s.titel = Item::text(QStringLiteral("Halle"));
    beteiligung_schreiben(Beteiligungsdatei{BeteiligungsLayout::Kodiert, {s}}, QStringLiteral("td2"));
    BeteiligungErfassenFenster& f = oeffnen();
    status(f, 1, 4);  // unsaved
    meldungen_->gezeigt.clear();
    // Used up by the first question, so the second attempt below gets the standard Yes.
    meldungen_->antworte(Antwort::Nein);
    f.dateienListe->setText(QStringLiteral("td2"));
    EXPECT_EQ(texte(), std::vector<QString>{kFrageVerwerfen});
    EXPECT_EQ(f.dateienListe->text(), QStringLiteral("td"));
    // A refused change puts the box back to "td" and leaves the stored choice of file alone.
    EXPECT_EQ(bytes("\\liga\\trainingsdatei"), QByteArray("\"td\"\r\n"));

    f.dateienListe->setText(QStringLiteral("td2"));  // Yes
    EXPECT_EQ(bytes("\\liga\\trainingsdatei"), QByteArray("\"td2\"\r\n"));
    EXPECT_EQ(f.titelFeld->text(), QStringLiteral("Halle"));
    // Anna's unsaved 4 is gone; the 1 comes from the session in "td2".
    EXPECT_EQ(erfassung_daten().anwesenheitscode[1], 1);
    EXPECT_EQ(erfassung_daten().anwesenheitscode[2], 2);

    meldungen_->gezeigt.clear();
    f.dateienListe->setText(QStringLiteral("ohne"));
    EXPECT_EQ(texte(), std::vector<QString>{kMeldungKeineTrainingsdatei});
}

TEST_F(ErfassungTest, LoeschenFuelltDieSitzungsboxNeu) {
    BeteiligungErfassenFenster& f = oeffnen();
    ASSERT_EQ(f.erfassteTageAuswahl->listCount(), 1);
    // Queued answers are taken in the order of the questions, so Yes must come first. A Yes to the
    // second question would record the day again and the box would hold one entry.
    meldungen_->antworte(Antwort::Ja);  // the question before the deletion
    meldungen_->antworte(Antwort::Nein);  // the choice that follows: do not record again
    f.sitzungLoeschen();
    EXPECT_EQ(f.erfassteTageAuswahl->listCount(), 0);
}

TEST_F(ErfassungTest, NeuerSpielerBeginntBeiDerWahlEinerAlteEinheitMitStandardwerten) {
    geplant({5, 12});
    BeteiligungErfassenFenster& f = oeffnen();
    f.sitzungSpeichern();  // the 5th: Anna, Ben, Cem
    // The squad grows while the window is open, after the 5th has been saved with three players.
    test::kaderSchreiben(QStringLiteral("erste"),
                         {QStringLiteral("Anna"), QStringLiteral("Ben"), QStringLiteral("Cem"), QStringLiteral("Dora")});
    f.tagAuswahl->setText(QStringLiteral("12.03.2024"));
    f.tagWaehlen();  // a new session with Dora
    // This press relies on the choice of day having loaded Dora: zelle divides the height by the
    // current number of players.
    status(f, 4, 2);  // Dora: krank on the 12th
    f.sitzungSpeichern();
    f.erfassteTageAuswahl->setText(QStringLiteral("05.03.2024"));
    f.erfasstenTagWaehlen();
    // The saved 5th has no row for Dora, so she must start at 1 and not keep the 2 from the 12th.
    EXPECT_EQ(erfassung_daten().anwesenheitscode[4], 1);
    f.sitzungSpeichern();
    const Beteiligungsdatei k = beteiligung_lesen(BeteiligungsLayout::Kodiert, QStringLiteral("td"));
    // Saving the old session again adds her to it as the fourth row.
    EXPECT_EQ(k.sitzungen[0].zeilen[3].name(), QStringLiteral("Dora"));
    EXPECT_EQ(k.sitzungen[0].zeilen[3].anwesenheitscode(), 1);
}

TEST_F(ErfassungTest, StatistikRundetDieQuoteHalbWeg) {
    QStringList acht;
    for (int i = 1; i <= 8; ++i) acht << QStringLiteral("S%1").arg(i);
    test::kaderSchreiben(QStringLiteral("erste"), acht);
    BeteiligungErfassenFenster& f = oeffnen();
    for (int p = 2; p <= 8; ++p) status(f, p, 4);
    // One of eight is 12.5 percent and seven of eight 87.5; both halves round up, so the shares
    // add up to 101.
    EXPECT_EQ(statistikZeile(f, 1), (QStringList{"teilg.", "1", "13%"}));
    EXPECT_EQ(statistikZeile(f, 4), (QStringList{"verhindert", "7", "88%"}));
    leistung(f, 1, 2);
    // The grades of the seven who are absent do not count. With their default 3 the sum would be 2
    // + 7 * 3 = 23.
    EXPECT_EQ(statistikZeile(f, 5), (QStringList{"D-Note:", "2", "2"}));
}

TEST_F(ErfassungTest, FehlerfaelleMeldenUndSchreibenNichts) {
    BeteiligungErfassenFenster& f = oeffnen();
    const QByteArray vorher = bytes("\\liga\\trainingsbeteiligung\\trainingsbeteiligung_td");
    struct Fall {
        const char* name;
        std::function<void()> tun;
        QString meldung;
    };
    // The cases run in this order on one window, each starting from the fields the one before left
    // behind. The case that removes the file comes last, as the others need it.
    const Fall faelle[] = {
        {"DatumKeinDatum", [&] { f.tagAuswahl->setText(QStringLiteral("morgen")); f.sitzungSpeichern(); }, kMeldungDatumFalsch},
        {"LoeschenKeinDatum", [&] { f.tagAuswahl->setText(QStringLiteral("x")); beteiligung_loeschen(); }, kMeldungDatumFalsch},
        {"OhneDatei",
         [&] {
             QFile::remove(kKodiert);
             // Puts a valid date back after the "x" of the case before; otherwise the date message
             // would come first.
             f.tagAuswahl->setText(QStringLiteral("05.03.2024"));
             f.sitzungSpeichern();
         },
         kMeldungKeineTrainingsdatei},
    };
    for (const Fall& c : faelle) {
        meldungen_->gezeigt.clear();
        // Comparing the whole list also rules out a success message or a question next to the
        // expected one.
        c.tun();
        EXPECT_EQ(texte(), std::vector<QString>{c.meldung}) << c.name;
    }
    // The failed save must not create the missing file anew.
    EXPECT_FALSE(QFile::exists(kKodiert));
    (void)vorher;
}

TEST_F(ErfassungTest, DreihundertUndEinsteEinheitWirdAbgewiesen) {
    std::vector<Beteiligungssitzung> s;
    // 300 days in a row from 1 January 2023 end on 27 October 2023, so the 5th of March 2024 is
    // not among them and would be number 301.
    for (int i = 0; i < 300; ++i) s.push_back(neue_sitzung(Date::fromYmd(2023, 1, 1).addDays(i), {QStringLiteral("Anna")}));
    beteiligung_schreiben(Beteiligungsdatei{BeteiligungsLayout::Kodiert, s}, QStringLiteral("td"));
    const QByteArray vorher = bytes("\\liga\\trainingsbeteiligung\\trainingsbeteiligung_td");
    oeffnen();
    EXPECT_EQ(anzahl(kMeldungZuVieleSitzungen), 1);
    // Byte for byte as before: the refusal comes before anything is written.
    EXPECT_EQ(bytes("\\liga\\trainingsbeteiligung\\trainingsbeteiligung_td"), vorher);
}

// A refused new session leaves nothing to save: the grid is back to its defaults and
// "TB speichern" is off (a day with a session turns it on again).
TEST_F(ErfassungTest, AbgewieseneEinheitLaesstNichtsZumSpeichern) {
    std::vector<Beteiligungssitzung> s;
    for (int i = 0; i < 300; ++i) s.push_back(neue_sitzung(Date::fromYmd(2023, 1, 1).addDays(i), {QStringLiteral("Anna")}));
    beteiligung_schreiben(Beteiligungsdatei{BeteiligungsLayout::Kodiert, s}, QStringLiteral("td"));
    BeteiligungErfassenFenster& f = oeffnen();
    ErfassungDaten& e = erfassung_daten();
    // Written straight into the capture's state, which the window shares, so the window has to be
    // told through zeilenGeaendert.
    e.anwesenheitscode[1] = 2;  // a capture filled in before the day was chosen again
    f.zeilenGeaendert();
    trainingseinheit_waehlen();
    // One message from opening the window, one from choosing the day again.
    EXPECT_EQ(anzahl(kMeldungZuVieleSitzungen), 2);
    EXPECT_EQ(e.anwesenheitscode[1], 1);
    EXPECT_FALSE(f.speichernKnopf->isEnabled());
}

TEST_F(ErfassungTest, OhneTrainingstageNurDieMeldung) {
    geplant({});
    BeteiligungErfassenFenster& f = oeffnen();
    EXPECT_EQ(texte(), std::vector<QString>{kMeldungKeineTrainingstage});
    // The window stays hidden even though oeffnen calls Show.
    EXPECT_FALSE(f.isVisible());
}

TEST_F(ErfassungTest, OhneSpielerUndMitUngelisteterTrainingsdatei) {
    test::kaderSchreiben(QStringLiteral("erste"), {});
    BeteiligungErfassenFenster& f = oeffnen();
    // With an empty squad the grid consists of this one text. The helpers that press cells cannot
    // be used here, as they divide by the number of players.
    EXPECT_EQ(f.erfassungBild->texte(), std::vector<QString>{QStringLiteral("[Keine Daten vorhanden]")});
    EXPECT_TRUE(texte().empty());
    // Unloaded so that the second opening starts with a new window and reads the changed files.
    f.Unload();

    // \liga\trainingsdatei names a file that Tdateien does not list: a missing file.
    test::kaderSchreiben(QStringLiteral("erste"), {QStringLiteral("Anna")});
    test::schreiben(QStringLiteral("\\liga\\trainingsdatei"), RecordWriter().text(QStringLiteral("fremd")));
    BeteiligungErfassenFenster& g = oeffnen();
    EXPECT_EQ(g.dateienListe->text(), QString());
    EXPECT_EQ(anzahl(kMeldungKeineTrainingsdatei), 1);  // once, though the reload says it too
}

TEST_F(ErfassungTest, AlteDateiNichtSchreibbarWirdGemeldetNichtAlsErfolg) {
    BeteiligungErfassenFenster& f = oeffnen();
    // A folder in the old file's place: the coded file is written, the old one cannot be.
    QFile::remove(kAlt);
    // The subfolder makes the path a folder that is not empty, so it can neither be opened for
    // writing nor removed like an empty one.
    ASSERT_TRUE(QDir().mkpath(kAlt + QStringLiteral("/x")));
    status(f, 1, 2);
    meldungen_->gezeigt.clear();
    f.sitzungSpeichern();
    ASSERT_EQ(texte().size(), 1u);
    // The message has to name the file that failed, and the usual success message must not appear.
    EXPECT_TRUE(texte()[0].contains(QStringLiteral("TDPWK_td")));
    EXPECT_EQ(anzahl(kMeldungGespeichert), 0);
    // The coded file already holds the change, so after such a failure the two files differ.
    const Beteiligungsdatei k = beteiligung_lesen(BeteiligungsLayout::Kodiert, QStringLiteral("td"));
    EXPECT_EQ(k.sitzungen[0].zeilen[0].anwesenheitscode(), 2);
}

TEST_F(ErfassungTest, ToreZaehlenAuchOhneZahl) {
    BeteiligungErfassenFenster& f = oeffnen();
    f.toreAFeld->setText(QStringLiteral("abc"));
    f.torAZaehlen();
    // Text that is no number counts as 0, and the goal makes it 1.
    EXPECT_EQ(f.toreAFeld->text(), QStringLiteral("1"));
    for (int i = 0; i < 3; ++i) f.torBZaehlen();
    EXPECT_EQ(f.toreBFeld->text(), QStringLiteral("3"));
}

TEST_F(ErfassungTest, TagesleisteUndMarke) {
    geplant({1, 5, 12});
    uhr_ = FixedClock(tag(2));
    BeteiligungErfassenFenster& f = oeffnen();  // the 5th
    // The 5th stands in box 5, so the next planned day is in box 6.
    tagesbox(f, 6);  // the 12th: recorded after Yes
    EXPECT_EQ(f.tagAuswahl->text(), QStringLiteral("12.03.2024"));
    // With the 12th in box 5, the 5th is in box 4 and the 1st in box 3; box 1 has no day.
    tagesbox(f, 1);  // before the first planned day: nothing
    EXPECT_EQ(f.tagAuswahl->text(), QStringLiteral("12.03.2024"));
    tagesbox(f, 8);  // beyond the last: the first planned day
    EXPECT_EQ(f.tagAuswahl->text(), QStringLiteral("01.03.2024"));
    // The team mark's cell works as a switch: the first press sets 1, the second puts 0 back.
    const QPointF m = zelle(f, 1, 0.89, 0.94);
    f.erfassungGedrueckt(m.x(), m.y());
    EXPECT_EQ(erfassung_daten().team[1], 1);
    f.erfassungGedrueckt(m.x(), m.y());
    EXPECT_EQ(erfassung_daten().team[1], 0);
    // The clock stands on Saturday, 2 March 2024, and Sunday is the day after it. The day chosen
    // last, the 1st, is a Friday and plays no part.
    EXPECT_EQ(datum_weiterschalten().phrase, QStringLiteral("Sonntag, den"));
}

}  // namespace
}  // namespace pwk
