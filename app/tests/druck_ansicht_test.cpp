// Datei > "Drucken" prints what the centre picture shows: a view without a print page says
// so, and never previews or prints the page of a view shown before it.
#include "app/tests/programm_testhilfe.h"
#include "core/laden/loaders.h"
#include "mainwindow/print_preview.h"

#include <gtest/gtest.h>

namespace pwk {
namespace {

class DruckAnsichtTest : public test::ProgrammTest {
protected:
    DruckAnsichtTest() : ProgrammTest(Date::fromYmd(2024, 9, 10), QStringLiteral("Kreisliga"), QStringLiteral("A")) {}
    void SetUp() override {
        ProgrammTest::SetUp();
        if (HasFatalFailure()) return;
        test::ligaSchreiben(QStringLiteral("Kreisliga"), {"A", "B", "C", "D"}, 6);
        test::schreiben(QStringLiteral("\\liga\\ligen"), test::namensliste({QStringLiteral("Kreisliga")}));
        test::kaderSchreiben(QStringLiteral("erste"), {QStringLiteral("Anna"), QStringLiteral("Ben")});
        test::schreiben(QStringLiteral("\\liga\\trainingsbeteiligung\\TDPWK_td"), RecordWriter().number(0));
        test::schreiben(QStringLiteral("\\liga\\temp_monat"), RecordWriter().date(Date::fromYmd(2024, 9, 1)));
        aktuelle_daten_laden();
        hauptfenster();
    }
    QStringList texte() const {
        QStringList t;
        for (const Meldung& m : meldungen_->gezeigt) t << m.text;
        return t;
    }
};

// Each view of the centre picture whose Parts give it no print keyword, drawn after the
// league table (whose page would otherwise be printed): the preview says that the view has
// no page, shows none and hides; the printer window prints nothing and says so.
TEST_F(DruckAnsichtTest, AnsichtOhneDruckseiteDrucktKeineAlteSeite) {
    const struct {
        const char* ansicht;
        Hauptereignis ereignis;
    } faelle[] = {
        {"Monatskalender (Mitte)", Hauptereignis::MonatskalenderAnsicht},
        {"Kalender aktuell", Hauptereignis::KalenderAktuell},
        {"Monat zurück", Hauptereignis::MonatZurueck},
        {"Monat vor", Hauptereignis::MonatVor},
        {"Spielerkader A", Hauptereignis::SpielerkaderA},
        {"Spielerkader B", Hauptereignis::SpielerkaderB},
        {"Adressen", Hauptereignis::Adressen},
        {"Spielplan", Hauptereignis::Spielplan},
        {"Training - Beteiligung", Hauptereignis::TrainingBeteiligung},
        {"Ewige Spielerbilanz", Hauptereignis::EwigeSpielerbilanz},
        {"Jahreskalender", Hauptereignis::Jahreskalender},
        {"Jahr zurück", Hauptereignis::JahrZurueck},
    };
    HauptFenster& f = hauptfenster();
    for (const auto& fall : faelle) {
        f.ereignisAusloesen(Hauptereignis::Tabelle);  // "Tabelle": its page is printable
        ASSERT_EQ(test::lesen(QStringLiteral("\\temp\\druck_aktuell")), QByteArray("\"tabellegesamt\"\r\n"));
        f.ereignisAusloesen(fall.ereignis);
        meldungen_->gezeigt.clear();

        f.ereignisAusloesen(Hauptereignis::Drucken);
        const DruckvorschauFenster& vorschau = Forms::of<DruckvorschauFenster>();
        EXPECT_EQ(texte(), QStringList{meldung_ohne_druckseite()}) << fall.ansicht;
        EXPECT_EQ(vorschau.letztesErgebnis(), SeitenErgebnis::OhneSeite) << fall.ansicht;
        EXPECT_TRUE(vorschau.vorschauBild->anzeigeliste().empty()) << fall.ansicht;
        EXPECT_FALSE(vorschau.isVisible()) << fall.ansicht;
        meldungen_->gezeigt.clear();
    }
    EXPECT_EQ(meldung_ohne_druckseite(), QStringLiteral("Für diese Ansicht gibt es keine Druckseite."));

    // The printer window, shown while the month calendar is the view, prints nothing.
    f.ereignisAusloesen(Hauptereignis::MonatskalenderAnsicht);
    meldungen_->gezeigt.clear();
    Forms::show(QStringLiteral("AnsichtDruckSeite"));
    EXPECT_TRUE(pdfs().isEmpty());
    EXPECT_EQ(texte(), QStringList{meldung_ohne_druckseite() + QStringLiteral(" Es wurde nichts gedruckt.")});
}

// A view with a keyword after a view without one prints its own page again.
TEST_F(DruckAnsichtTest, AnsichtMitDruckseiteNachDemKalender) {
    HauptFenster& f = hauptfenster();
    f.ereignisAusloesen(Hauptereignis::MonatskalenderAnsicht);
    f.ereignisAusloesen(Hauptereignis::Tabelle);
    meldungen_->gezeigt.clear();
    f.ereignisAusloesen(Hauptereignis::Drucken);
    const DruckvorschauFenster& vorschau = Forms::of<DruckvorschauFenster>();
    EXPECT_TRUE(texte().isEmpty()) << texte().join("|").toStdString();
    EXPECT_EQ(vorschau.letztesErgebnis(), SeitenErgebnis::Gezeichnet);
    EXPECT_TRUE(vorschau.isVisible());
}

}  // namespace
}  // namespace pwk
