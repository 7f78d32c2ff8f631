// The season tables dialog and its print page: the league list, the five tables and the
// points chart of the chosen league in the centre picture, the question, every "Ja"
// printing the league then selected, a league without teams, a file that cannot be read,
// and the chart's scale.
#include "printouts/season_tables_print.h"

#include "printouts/season_results_print.h"

#include "core/liga/saisontabellen.h"
#include "league/season_tables_view.h"
#include "mainwindow/main_window.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/msgbox.h"
#include "printouts/tests/druckseiten_testhilfe.h"

#include <QPushButton>
#include <gtest/gtest.h>

#include <algorithm>

namespace pwk {
namespace {

using namespace test;

const QString kLiga = QStringLiteral("Bezirksliga");
const QString kZweite = QStringLiteral("Kreisklasse");
const QString kFrage = QStringLiteral("Wollen Sie wirklich für diese Liga die Tabellen drucken?");
const QColor kBlauF(0, 0, 255);

class SaisontabellenDialogTest : public DruckseitenTest {
protected:
    void SetUp() override {
        DruckseitenTest::SetUp();
        if (HasFatalFailure()) return;
        // A to D; day 1 A - B 0:0 and C - D 1:0, the rest open. The own team is C.
        ligaSchreiben(kLiga, {"A", "B", "C", "D"}, 6, {{1, {{"A", "B", "0", "0"}, {"C", "D", "1", "0"}}}});
        ligaSchreiben(kZweite, {"Nord", "Süd", "West", "Ost"}, 6, {{1, {{"Nord", "Süd", "4", "0"}}}});
        ligadateiSchreiben(QStringLiteral("Leer"), {});
        schreiben(QStringLiteral("\\liga\\ligen"), namensliste({kLiga, kZweite, QStringLiteral("Leer")}));
        auswahldateienSchreiben(kZweite, "C");  // the current league is not the one printed
        schreiben(QStringLiteral("\\liga\\menu"), RecordWriter().text("Kalender"));
        schreiben(QStringLiteral("\\temp\\druck_aktuell"), RecordWriter().text("serien"));
    }

    static PictureBox& mitte() { return *hauptfenster().hauptbild; }

    // The names in the box with left edge x1 and top y (fractions of the view's units), top
    // to bottom; each with whether it is bold.
    static QStringList boxNamen(double x1, double y, std::vector<bool>* fett = nullptr) {
        const PictureBox& b = mitte();
        const double u = b.breite() / 1.15;
        const double v = b.hoehe() / 1.25;
        std::vector<const ZeichenBefehl*> gefunden;
        for (const ZeichenBefehl& z : b.anzeigeliste())
            if (z.art == ZeichenBefehl::Art::Text && nahe(z.p1.x(), (x1 + 0.04) * u) && z.p1.y() >= (y + 0.02) * v &&
                z.p1.y() < (y + 0.35) * v)
                gefunden.push_back(&z);
        std::stable_sort(gefunden.begin(), gefunden.end(), [](auto* a, auto* c) { return a->p1.y() < c->p1.y(); });
        QStringList n;
        for (const auto* z : gefunden) {
            n.append(z->text);
            if (fett) fett->push_back(z->fett);
        }
        return n;
    }

    void waehlen(SaisontabellenLigenDialog& f, const QString& liga) {
        for (int i = 0; i < f.ligenListe->listCount(); ++i)
            if (f.ligenListe->list(i) == liga) f.ligenListe->setListIndex(i);
        ASSERT_EQ(f.ligenListe->text(), liga);
    }

    QStringList gezeigt() const {
        QStringList t;
        for (const Meldung& m : meldungen_->gezeigt) t.append(m.text);
        return t;
    }
};

TEST_F(SaisontabellenDialogTest, ListeInDateiordnungUndSchliessen) {
    SaisontabellenLigenDialog& f = oeffnen<SaisontabellenLigenDialog>();
    EXPECT_EQ(f.windowTitle(), "Tabellen drucken");
    EXPECT_EQ(f.vorhandeneLigenBeschriftung->text(), "vorhandene Ligen:");
    EXPECT_EQ(f.druckenKnopf->text(), "Tabellen drucken");
    EXPECT_EQ(Forms::of<SaisonergebnisseLigenDialog>().druckenKnopf->text(), "Spieltage drucken");
    EXPECT_EQ(f.schliessenKnopf->text(), "Formular schließen");
    ASSERT_EQ(f.ligenListe->listCount(), 3);
    EXPECT_EQ(f.ligenListe->list(0), kLiga);
    EXPECT_EQ(f.ligenListe->list(1), kZweite);
    EXPECT_EQ(f.ligenListe->text(), kLiga);

    // A league added now shows after the close box only; "Formular schließen" keeps the list.
    schreiben(QStringLiteral("\\liga\\ligen"), namensliste({kLiga, kZweite, QStringLiteral("Leer"), "Neu"}));
    waehlen(f, kZweite);
    f.schliessenKnopf->click();
    EXPECT_FALSE(f.isVisible());
    oeffnen<SaisontabellenLigenDialog>();
    EXPECT_EQ(f.ligenListe->listCount(), 3);
    EXPECT_EQ(f.ligenListe->text(), kZweite);
    f.close();
    EXPECT_FALSE(Forms::isLoaded<SaisontabellenLigenDialog>());
    EXPECT_EQ(oeffnen<SaisontabellenLigenDialog>().ligenListe->listCount(), 4);
    EXPECT_EQ(Forms::of<SaisontabellenLigenDialog>().ligenListe->text(), kLiga);
}

TEST_F(SaisontabellenDialogTest, FuenfTabellenImMittelbildUndNein) {
    SaisontabellenLigenDialog& f = oeffnen<SaisontabellenLigenDialog>();
    meldungen_->antworte(Antwort::Nein);
    f.druckenKnopf->click();

    std::vector<bool> fett;
    EXPECT_EQ(boxNamen(0.11, 0.16, &fett), (QStringList{"C", "B", "A", "D"}));
    EXPECT_EQ(std::count(fett.begin(), fett.end(), true), 0);  // the own team is not bold here
    EXPECT_EQ(boxNamen(0.11, 0.53), (QStringList{"C", "A", "B", "D"}));  // Hinrunde
    EXPECT_EQ(boxNamen(0.6, 0.53), (QStringList{"C", "A", "B", "D"}));  // Rückrunde
    EXPECT_EQ(boxNamen(0.11, 0.9), (QStringList{"C", "A", "B", "D"}));  // Heim
    EXPECT_EQ(boxNamen(0.6, 0.9), (QStringList{"B", "C", "A", "D"}));  // Auswärts

    // Bars of 3 points on days 1 to 6 (scale 60).
    const PictureBox& b = mitte();
    const double u = b.breite() / 1.15, v = b.hoehe() / 1.25;
    const double c = 0.38 * u / 6, p = 0.3 * v / 60;
    for (int d = 1; d <= 6; ++d)
        EXPECT_TRUE(kastenDa(b, kBlauF, 0.65 * u + (d - 1) * c, 0.47 * v - 3 * p, 0.65 * u + d * c, 0.47 * v)) << d;

    EXPECT_EQ(formdateiBytes("A"), formBytes({2}));
    EXPECT_EQ(formdateiBytes("B"), formBytes({5}));
    EXPECT_EQ(formdateiBytes("C"), formBytes({1}));
    EXPECT_EQ(formdateiBytes("D"), formBytes({6}));
    EXPECT_EQ(dateiBytes("\\liga\\menu"), QByteArray("\"Tabelle\"\r\n"));

    ASSERT_FALSE(meldungen_->gezeigt.empty());
    EXPECT_EQ(meldungen_->gezeigt.back().text, kFrage);
    EXPECT_EQ(meldungen_->gezeigt.back().titel, "Info");
    EXPECT_EQ(meldungen_->gezeigt.back().knoepfe, Knoepfe::JaNein);
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(pdfs().isEmpty());
    EXPECT_FALSE(Forms::isLoaded<SaisontabellenDruckSeite>());
    // The season tables in the centre picture have no print page: the series page of the
    // view before is not printed by Datei > "Drucken".
    EXPECT_EQ(dateiBytes("\\temp\\druck_aktuell"), QByteArray("\"keine Druckseite\"\r\n"));
}

TEST_F(SaisontabellenDialogTest, JedesJaDrucktDieGewaehlteLiga) {
    SaisontabellenLigenDialog& f = oeffnen<SaisontabellenLigenDialog>();
    meldungen_->antworte(Antwort::Ja);
    meldungen_->antworte(Antwort::Ok);
    f.druckenKnopf->click();
    EXPECT_FALSE(f.isVisible()) << gezeigt().join("|").toStdString();
    EXPECT_EQ(mitte().fontName, "Tahoma");
    ASSERT_EQ(pdfs().size(), 1);
    const QString text = pdfText();
    // (the PDF's text has one blank where the page draws two)
    for (const char* t : {"Tabellenübersicht für Bezirksliga (2024/2025)", "Wann wurden die Punkte geholt?",
                          "Gesamt", "Hinrunde", "Rückrunde", "Heim", "Auswärts"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(t))) << t << "\n" << text.toStdString();

    // The page: width / 1.25 and height / 2.25, names plain, 8 points.
    SaisontabellenDruckSeite& seite = Forms::of<SaisontabellenDruckSeite>();
    EXPECT_EQ(seite.windowTitle(), QStringLiteral("Saisontabellen drucken"));
    const PictureBox& s = *seite.seitenBild;
    const double X = s.breite() / 1.25, Y = s.hoehe() / 2.25;
    const double zeile1 = 0.18 * Y, hoehe = 0.33 * Y / 4;
    EXPECT_EQ(textInZeile(s, 0.1 * X, 0.1 * Y, 0.15 * Y), "Tabellenübersicht für Bezirksliga  (2024/2025)");
    EXPECT_EQ(textInZeile(s, 0.15 * X, zeile1, zeile1 + hoehe), "C");
    for (const ZeichenBefehl* z : texte(s, "C")) EXPECT_FALSE(z->fett);
    EXPECT_EQ(s.fontSize, 8);
    EXPECT_EQ(dateiBytes("\\temp\\druck_aktuell"), QByteArray("\"keine Druckseite\"\r\n"));

    // A second "Ja" with the other league chosen prints again, that league.
    oeffnen<SaisontabellenLigenDialog>();
    waehlen(f, kZweite);
    meldungen_->antworte(Antwort::Ja);
    meldungen_->antworte(Antwort::Ok);
    f.druckenKnopf->click();
    ASSERT_EQ(pdfs().size(), 2);
    const QString zweiter =
        pdfTextLesen(QDir(DruckAuftrag::ausgabeOrdner()).filePath(pdfs().back()), 0);
    EXPECT_TRUE(zweiter.contains("Tabellenübersicht für Kreisklasse")) << zweiter.toStdString();
    EXPECT_TRUE(zweiter.contains("Nord"));
    EXPECT_EQ(textInZeile(s, 0.15 * X, zeile1, zeile1 + hoehe), "Nord");
    // The page window does not cover the screen.
    EXPECT_FALSE(seite.isVisible() && seite.width() > 5000);
}

TEST_F(SaisontabellenDialogTest, LigaOhneMannschaften) {
    SaisontabellenLigenDialog& f = oeffnen<SaisontabellenLigenDialog>();
    waehlen(f, QStringLiteral("Leer"));
    f.druckenKnopf->click();
    EXPECT_EQ(texte(mitte(), "[KEINE DATEN VORHANDEN]").size(), 1u);
    EXPECT_FALSE(gezeigt().contains(kFrage));
    EXPECT_TRUE(pdfs().isEmpty());

    // The print page, redrawn for a league without teams: the no-data panel alone.
    SaisontabellenDruckSeite& seite = Forms::of<SaisontabellenDruckSeite>();  // loading prints the page of the list's league
    ASSERT_EQ(pdfs().size(), 1);
    EXPECT_EQ(texte(*seite.seitenBild, "[Keine Daten vorhanden]").size(), 1u);
    EXPECT_TRUE(texte(*seite.seitenBild, "Gesamt").empty());
    EXPECT_TRUE(QDir(pfad("\\liga\\tendenz")).entryList(QDir::Files).isEmpty());
}

TEST_F(SaisontabellenDialogTest, FehlenderSpieltagMeldetUndSchreibtKeineFormdatei) {
    QFile::remove(pfad("\\liga\\spieltage\\Spieltag_sechs" + kLiga));
    SaisontabellenLigenDialog& f = oeffnen<SaisontabellenLigenDialog>();
    f.druckenKnopf->click();
    ASSERT_FALSE(meldungen_->gezeigt.empty());
    EXPECT_EQ(meldungen_->gezeigt.back().titel, "Info");
    EXPECT_NE(meldungen_->gezeigt.back().text, kFrage);
    EXPECT_TRUE(QDir(pfad("\\liga\\tendenz")).entryList(QDir::Files).isEmpty());
    EXPECT_EQ(dateiBytes("\\liga\\menu"), QByteArray("\"Tabelle\"\r\n"));
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(pdfs().isEmpty());
}

// The print page of a league whose match day cannot be read prints nothing and says so.
TEST_F(SaisontabellenDialogTest, DruckseiteMitFehlendemSpieltagDrucktNichts) {
    QFile::remove(pfad("\\liga\\spieltage\\Spieltag_sechs" + kLiga));
    Forms::of<SaisontabellenDruckSeite>();
    EXPECT_TRUE(pdfs().isEmpty());
    ASSERT_FALSE(meldungen_->gezeigt.empty());
    EXPECT_TRUE(meldungen_->gezeigt.back().text.startsWith(
        "Die Druckseite konnte nicht gezeichnet werden. Es wurde nichts gedruckt."));
    EXPECT_TRUE(QDir(pfad("\\liga\\tendenz")).entryList(QDir::Files).isEmpty());
    EXPECT_EQ(dateiBytes("\\temp\\druck_aktuell"), QByteArray("\"serien\"\r\n"));
}

// The points chart's scale: value lines every 10 below the largest value + 10 (at least
// 60); a day mark after every fifth day.
TEST_F(SaisontabellenDialogTest, PunkteSkala) {
    const struct {
        int spieltage;
        int meiste;
        int obersteLinie;
        std::vector<int> marken;
    } faelle[] = {
        {6, 0, 50, {5}},
        {10, 50, 50, {5, 10}},
        {10, 51, 60, {5, 10}},
        {38, 95, 100, {5, 10, 15, 20, 25, 30, 35}},
    };
    PictureBox b;
    b.setzeLage(0, 0, 11500, 12500);
    const double u = 10000, v = 10000;
    for (const auto& f : faelle) {
        Saisontabellen st;
        st.liga = kLiga;
        st.teams = 4;
        st.spieltage = f.spieltage;
        st.punkteverlauf.assign(static_cast<std::size_t>(f.spieltage), 0);
        st.punkteverlauf[1] = f.meiste;
        saisontabellen_seite_zeichnen(b, st, QStringLiteral("C"));
        const double c = 0.38 * u / f.spieltage;
        int oberste = 0;
        std::vector<int> marken;
        for (const ZeichenBefehl& z : b.anzeigeliste()) {
            if (z.art != ZeichenBefehl::Art::Text) continue;
            // A level's number left of the plot area, ending at it, inside the chart's box
            // even where the columns are wide; a day mark below the base line.
            if (z.p1.x() >= 0.6 * u && z.p1.x() < 0.65 * u && z.p1.y() > 0.16 * v && z.p1.y() < 0.475 * v) {
                oberste = std::max(oberste, z.text.trimmed().toInt());
                EXPECT_GE(z.p1.x(), std::max(0.64 * u - 2 * c, 0.605 * u) - 1) << z.text.toStdString();
                EXPECT_LE(z.p2.x(), 0.65 * u + 1) << z.text.toStdString();
            }
            if (z.p1.y() >= 0.475 * v && z.p1.y() < 0.51 * v) marken.push_back(z.text.trimmed().toInt());
        }
        EXPECT_EQ(oberste, f.obersteLinie) << f.meiste;
        EXPECT_EQ(marken, f.marken) << f.spieltage;
    }
}

// Twenty teams on a picture too low for their rows at 0.33 v each: the rows grow into the
// room above the frame, the page stays inside the picture and every name and figure starts
// in its own row's stripe.
TEST_F(SaisontabellenDialogTest, ZwanzigMannschaftenAufKleinemBild) {
    PictureBox b;
    b.setzeLage(0, 0, 7500, 9240);  // 500 x 616 pixels
    const double v = 9240 / 1.25;
    Saisontabellen st;
    st.liga = kLiga;
    st.teams = 20;
    st.spieltage = 38;
    st.punkteverlauf.assign(38, 0);
    for (TabellenErgebnis& t : st.tabellen)
        for (int i = 0; i < 20; ++i)
            t.zeilen.push_back({QStringLiteral("SpVgg Bietigheim-Gmünd %1").arg(i), 38, 20, 10, 8, 104, 37, 70});
    saisontabellen_seite_zeichnen(b, st, QStringLiteral("C"));

    std::vector<QRectF> streifen = kaesten(b, QColor(230, 230, 230));
    for (const QRectF& r : kaesten(b, QColor(210, 210, 210)))
        if (r.height() < 0.04 * v) streifen.push_back(r);  // not the title band
    ASSERT_EQ(streifen.size(), 100u);
    for (const QRectF& r : streifen) {
        EXPECT_GT(r.height(), 0.33 * v / 20 + 1);
        EXPECT_LE(r.bottom(), 9240 + 0.5);
    }
    int inZeilen = 0;
    for (const ZeichenBefehl& z : b.anzeigeliste()) {
        if (z.art == ZeichenBefehl::Art::Rechteck || z.art == ZeichenBefehl::Art::Linie) {
            EXPECT_GE(z.p1.y(), -0.5);
        }
        if (z.art != ZeichenBefehl::Art::Text) continue;
        const auto haelt = [&](const QRectF& r) {
            return z.p1.x() >= r.left() && z.p1.x() < r.right() && z.p1.y() >= r.top() && z.p1.y() < r.bottom();
        };
        if (std::any_of(streifen.begin(), streifen.end(), haelt)) ++inZeilen;
    }
    // Per row: place, name and six figures.
    EXPECT_EQ(inZeilen, 100 * 8);
}

}  // namespace
}  // namespace pwk
