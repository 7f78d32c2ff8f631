// The squad's and contacts' lists and pages on a club's season with 20 teams and 45 players:
// each table in one size per column and row, and no text hidden under what is drawn later.
#include "app/tests/programm_testhilfe.h"
#include "app/tests/seiten_groessen.h"
#include "contacts/contacts_book.h"
#include "platform/picture_box.h"
#include "printouts/page_frame.h"
#include "printouts/squad_print.h"

#include <gtest/gtest.h>

#include <set>

namespace pwk {
namespace {

class KaderSeitenTest : public test::SaisonProgrammTest {
protected:
    KaderSeitenTest() : SaisonProgrammTest(test::kSaisonGrosseLiga) {}
    void SetUp() override {
        SaisonProgrammTest::SetUp();
        if (HasFatalFailure()) return;
        hauptfenster_starten();
        seite_.setzeLage(0, 0, kSeitenBreite, kSeitenHoehe);
    }

    PictureBox seite_{nullptr, QStringLiteral("Seite")};
};

// The contacts book of 20 contacts, whose board members and referees' officers have long
// names: the list as it opens and scrolled to its end sets every number and entry of its
// 14 rows in one size.
TEST_F(KaderSeitenTest, TelefonbuchSetztSeineListeInEinerGroesse) {
    hauptfenster().ereignisAusloesen(Hauptereignis::WichtigeTelefonnummern);
    TelefonnummernFenster& f = Forms::of<TelefonnummernFenster>();
    const PictureBox& b = *f.kontaktListe;
    const SeitenEinheiten e{b.scaleWidth(), b.scaleHeight()};
    const double zeilenhoehe = 0.8 / 15;
    for (const char* lage : {"as opened", "at the last contact"}) {
        SCOPED_TRACE(lage);
        test::eineGroesseJeGruppe(b, "columns", test::spalte(0.22, 1.0), 6, e);
        test::eineGroesseJeGruppe(b, "rows", test::zeile(0.22, zeilenhoehe, 14), 14, e);
        std::set<double> alle;
        for (const auto& [k, g] : test::groessen(b, test::spalte(0.22, 1.0), e)) alle.insert(g.begin(), g.end());
        EXPECT_EQ(alle.size(), 1u);
        for (int i = 0; i < 20; ++i) f.schritt(+1);
    }
}

// The cup and friendly page names itself in its heading badges alone: no title lies hidden
// under them on the band.
TEST_F(KaderSeitenTest, PokalUndFreundschaftsseiteVerstecktKeinenTitelUnterIhrenSchildern) {
    pokal_freundschaft_seite_zeichnen(seite_);
    std::vector<double> titel;
    for (const ZeichenBefehl& z : seite_.anzeigeliste())
        if (z.art == ZeichenBefehl::Art::Text && z.text == QStringLiteral("Spielerkader")) titel.push_back(z.schriftGroesse);
    EXPECT_EQ(titel, (std::vector<double>{13, 13})) << "only the large badge's title and its shadow";
}

}  // namespace
}  // namespace pwk
