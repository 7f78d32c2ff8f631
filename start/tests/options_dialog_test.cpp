#include "start/options_files.h"
#include "start/tests/options_testhilfe.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <functional>
#include <map>

namespace pwk::test {
namespace {

const QString kLigen = QStringLiteral("\\liga\\ligen");
const QString kKader = QStringLiteral("\\liga\\Spielerkader_alle");
const QString kTdateien = QStringLiteral("\\liga\\trainingsbeteiligung\\Tdateien");
const QString kTd2023 = QStringLiteral("\\liga\\trainingsbeteiligung\\TDPWK_td2023");

// The files "OK" writes.
const QString kOkDateien[] = {
    QStringLiteral("\\liga\\WPK_aktuelle_liga"),         QStringLiteral("\\liga\\WPK_aktuelle_mannschaft"),
    QStringLiteral("\\liga\\WPK_aktuelle_spielerkadereinheit"), QStringLiteral("\\liga\\trainingsdatei"),
    QStringLiteral("\\liga\\trainingsbeteiligung\\trainingstage"), QStringLiteral("\\liga\\aufsteiger"),
    QStringLiteral("\\temp\\bundesland.txt"),
};

std::map<QString, QByteArray> okDateienLesen() {
    std::map<QString, QByteArray> m;
    for (const QString& d : kOkDateien) m[d] = dateiBytes(d);
    return m;
}

QStringList boxListe(const ComboBox* b) { return eintraege(*b); }

// A window of the program to move the activation to.
class AnderesFenster : public Form {
public:
    AnderesFenster() : Form(QStringLiteral("TestAnderes")) {}
};

// ---------------------------------------------------------------------------------------
// Load and activation

TEST_F(OptionenTest, LadenFuelltDieBoxenAusDenDateien) {
    OptionenDialog& f = dialog();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Optionen"));
    EXPECT_EQ(boxListe(f.ligaAuswahl), (QStringList{"Kreisliga", "Bezirksliga"}));
    EXPECT_EQ(f.ligaAuswahl->text(), QStringLiteral("Kreisliga"));
    EXPECT_EQ(boxListe(f.mannschaftAuswahl), (QStringList{"FC Nord", "SV Süd", "TuS West", "VfB Ost"}));
    EXPECT_EQ(f.mannschaftAuswahl->text(), QStringLiteral("SV Süd"));
    EXPECT_EQ(boxListe(f.kaderAuswahl), (QStringList{"default", "Erste"}));
    EXPECT_EQ(f.kaderAuswahl->text(), QStringLiteral("default"));
    // The training-file box shows the current training file, not the last of the list.
    EXPECT_EQ(boxListe(f.trainingsdateiAuswahl), (QStringList{"default", "td2023", "td2024"}));
    EXPECT_EQ(f.trainingsdateiAuswahl->text(), QStringLiteral("td2023"));
    EXPECT_EQ(boxListe(f.eintragsdatumAuswahl), (QStringList{"05.03.2024", "12.03.2024", "05.03.2024"}));
    EXPECT_EQ(f.eintragsdatumAuswahl->text(), QStringLiteral("05.03.2024"));
    EXPECT_EQ(boxListe(f.aufsteigerAuswahl), (QStringList{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(f.aufsteigerAuswahl->text(), QStringLiteral("2"));
    EXPECT_EQ(f.absteigerAuswahl->text(), QStringLiteral("2"));
    EXPECT_EQ(boxListe(f.bundeslandAuswahl), (QStringList{"Zezaru", "Bayern", "Hessen"}));
    EXPECT_EQ(f.bundeslandAuswahl->text(), QStringLiteral("Zezaru"));
    EXPECT_EQ(f.neuerKaderFeld->text(), QStringLiteral("[Spielerkader]"));
    EXPECT_EQ(f.neueTrainingsdateiFeld->text(), QStringLiteral("[Neue Trainingsdatei]"));
    EXPECT_EQ(f.gewaehlterModus(), QString());
    EXPECT_EQ(f.beiJedemStartHaken->value(), 0);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(f.trainingstageHaken(i)->value(), 0) << i;
    EXPECT_TRUE(texte().empty());
}

struct EintragsboxFall {
    const char* name;
    QByteArray datei;  // "<fehlt>": no file
    QStringList daten;
    QString text;
};
void PrintTo(const EintragsboxFall& f, std::ostream* os) { *os << f.name; }

class EintragsboxTest : public OptionenTest, public ::testing::WithParamInterface<EintragsboxFall> {};

TEST_P(EintragsboxTest, ZeigtDieDatenDerAktuellenTrainingsdatei) {
    const EintragsboxFall& fall = GetParam();
    if (fall.datei == "<fehlt>")
        QFile::remove(pfad(kTd2023));
    else
        schreiben(kTd2023, fall.datei);
    OptionenDialog& f = dialog();
    EXPECT_EQ(boxListe(f.eintragsdatumAuswahl), fall.daten);
    EXPECT_EQ(f.eintragsdatumAuswahl->text(), fall.text);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, EintragsboxTest,
    ::testing::Values(EintragsboxFall{"ohneEintrag", "0\r\n", {}, "n.n"},
                      EintragsboxFall{"dateiFehlt", "<fehlt>", {}, "n.n"},
                      EintragsboxFall{"beschaedigt", "2\r\n#2024-03-05#,\"x\"\r\n", {}, "n.n"},
                      EintragsboxFall{"datumAlsText",
                                      alteDatei({{Item::text(QStringLiteral("01.02.2024")), QStringLiteral("x")}}),
                                      {"01.02.2024"},
                                      "01.02.2024"}),
    fallName);

struct WochentagFall {
    const char* name;
    QByteArray datei;  // "<fehlt>": no file
    Wochentage tage;  // Montag .. Sonntag
};
void PrintTo(const WochentagFall& f, std::ostream* os) { *os << f.name; }

class WochentageLadenTest : public OptionenTest, public ::testing::WithParamInterface<WochentagFall> {};

TEST_P(WochentageLadenTest, HaktDieGespeichertenTageAn) {
    const WochentagFall& fall = GetParam();
    const QString datei = QStringLiteral("\\liga\\trainingsbeteiligung\\trainingstage");
    if (fall.datei == "<fehlt>")
        QFile::remove(pfad(datei));
    else
        schreiben(datei, fall.datei);
    OptionenDialog& f = dialog();
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(f.trainingstageHaken(i)->value(), fall.tage[static_cast<std::size_t>(i)] ? 1 : 0) << i;
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, WochentageLadenTest,
    ::testing::Values(
        WochentagFall{"montagMittwochSonntag", "3\r\n2\r\n4\r\n1\r\n", {true, false, true, false, false, false, true}},
        WochentagFall{"leereAnzahl", "\r\n", {}}, WochentagFall{"null", "0\r\n", {}},
        WochentagFall{"sonntagDoppelt", "2\r\n1\r\n1\r\n", {false, false, false, false, false, false, true}},
        WochentagFall{"fremdeNummernUebergangen", "3\r\n9\r\n7\r\n0\r\n", {false, false, false, false, false, true, false}},
        WochentagFall{"dateiFehlt", "<fehlt>", {}},
        WochentagFall{"abgebrochen", "3\r\n6\r\n", {false, false, false, false, true, false, false}}),
    fallName);

TEST_F(OptionenTest, LigaWaehlenBietetDerenMannschaftenMitDerErstenGewaehlt) {
    OptionenDialog& f = dialog();
    f.ligaAuswahl->setListIndex(1);  // "Bezirksliga", as the user picks it
    EXPECT_EQ(boxListe(f.mannschaftAuswahl), (QStringList{"Adler", "Bären", "Falken", "Wölfe"}));
    EXPECT_EQ(f.mannschaftAuswahl->text(), QStringLiteral("Adler"));

    // A league without teams has no own team.
    f.ligaAuswahl->addItem(QStringLiteral("default"));
    f.ligaAuswahl->setListIndex(2);
    EXPECT_TRUE(boxListe(f.mannschaftAuswahl).isEmpty());
    EXPECT_EQ(f.mannschaftAuswahl->text(), QStringLiteral("default"));
    EXPECT_TRUE(texte().empty());
}

TEST_F(OptionenTest, AktivierungSetztLigaUndKaderZurueckNichtDieMannschaft) {
    Forms::registerForm(QStringLiteral("TestAnderes"), [] { return new AnderesFenster; });
    OptionenDialog& f = dialog();
    f.ligaAuswahl->setListIndex(1);
    f.mannschaftAuswahl->setText(QStringLiteral("Falken"));
    f.kaderAuswahl->setText(QStringLiteral("Erste"));
    schreiben(kLigen, namensliste({QStringLiteral("Kreisliga"), QStringLiteral("Bezirksliga"), QStringLiteral("Neu")}));

    Forms::show(QStringLiteral("TestAnderes"));
    Forms::show(QStringLiteral("OptionenDialog"));
    EXPECT_EQ(boxListe(f.ligaAuswahl), (QStringList{"Kreisliga", "Bezirksliga", "Neu"}));
    EXPECT_EQ(f.ligaAuswahl->text(), QStringLiteral("Kreisliga"));
    EXPECT_EQ(f.kaderAuswahl->text(), QStringLiteral("default"));
    EXPECT_EQ(f.mannschaftAuswahl->text(), QStringLiteral("Falken"));

    // The team box still offers the other league's teams; "OK" does not take one of them
    // as the own team of the league in the league box.
    const auto vorher = okDateienLesen();
    f.auswahlUebernehmen();
    EXPECT_EQ(texte(), std::vector<QString>{kMeldungMannschaftAusListe});
    EXPECT_EQ(boxListe(f.mannschaftAuswahl), (QStringList{"FC Nord", "SV Süd", "TuS West", "VfB Ost"}));
    EXPECT_EQ(f.mannschaftAuswahl->text(), QStringLiteral("FC Nord"));
    EXPECT_EQ(okDateienLesen(), vorher);
}

// ---------------------------------------------------------------------------------------
// "OK"

TEST_F(OptionenTest, OkSchreibtDieAuswahlUndBittetUmVolleAktualisierung) {
    HauptFenster& haupt = hauptfenster();
    haupt.mannschaftsListe->addItem(QStringLiteral("Adler"));
    haupt.mannschaftsListe->addItem(QStringLiteral("Falken"));
    OptionenDialog& f = dialog();
    f.ligaAuswahl->setListIndex(1);
    f.mannschaftAuswahl->setText(QStringLiteral("Falken"));
    f.kaderAuswahl->setText(QStringLiteral("Erste"));
    f.trainingsdateiAuswahl->setText(QStringLiteral("td2024"));
    f.trainingstageHaken(1)->setValue(1);  // Dienstag
    f.trainingstageHaken(4)->setValue(1);  // Freitag
    f.aufsteigerAuswahl->setText(QStringLiteral("3"));
    f.absteigerAuswahl->setText(QStringLiteral("10"));
    f.bundeslandAuswahl->setText(QStringLiteral("Bayern"));

    f.auswahlUebernehmen();

    EXPECT_TRUE(texte().empty()) << texte().front().toStdString();
    EXPECT_EQ(lies(kOkDateien[0]), "\"Bezirksliga\"\r\n");
    EXPECT_EQ(lies(kOkDateien[1]), "\"Falken\"\r\n");
    EXPECT_EQ(lies(kOkDateien[2]), "\"Erste\"\r\n");
    EXPECT_EQ(lies(kOkDateien[3]), "\"td2024\"\r\n");
    EXPECT_EQ(lies(kOkDateien[4]), "2\r\n3\r\n6\r\n");
    EXPECT_EQ(lies(kOkDateien[5]), "\"3\",\"10\"\r\n");
    EXPECT_EQ(lies(kOkDateien[6]), "\"Bayern\"\r\n");
    EXPECT_EQ(haupt.mannschaftsListe->listIndex(), 1);
    EXPECT_EQ(haupt.aktualisiertFeld->text(), QStringLiteral("2"));
    EXPECT_FALSE(f.isVisible());
}

// A league name typed into the league box (Return included) is no pick from the list: the
// team box stays as it was, and OK refuses the own team that is not one of the league's.
TEST_F(OptionenTest, GetippteLigaLaesstDieMannschaftUndOkWeistSieAb) {
    OptionenDialog& f = dialog();
    ASSERT_EQ(f.mannschaftAuswahl->text(), QStringLiteral("SV Süd"));
    QLineEdit* feld = f.ligaAuswahl->lineEdit();
    ASSERT_NE(feld, nullptr);
    feld->setFocus();
    feld->selectAll();
    for (const QChar c : QStringLiteral("Bezirksliga")) {
        QKeyEvent druck(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(feld, &druck);
    }
    for (const QEvent::Type art : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent taste(art, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(feld, &taste);
    }
    EXPECT_EQ(f.ligaAuswahl->text(), QStringLiteral("Bezirksliga"));
    EXPECT_EQ(f.mannschaftAuswahl->text(), QStringLiteral("SV Süd"));

    f.auswahlUebernehmen();
    ASSERT_EQ(texte().size(), 1u);
    EXPECT_EQ(texte()[0], pwk::kMeldungMannschaftAusListe);
    EXPECT_EQ(lies(kOkDateien[0]), "\"Kreisliga\"\r\n");
    EXPECT_EQ(lies(kOkDateien[1]), "\"SV Süd\"\r\n");

    // A pick from the list still offers the league's teams.
    f.ligaAuswahl->setListIndex(1);
    EXPECT_EQ(f.mannschaftAuswahl->text(), QStringLiteral("Adler"));
}

TEST_F(OptionenTest, OkLaesstDieTeamlisteOhneDenNamenUnveraendert) {
    HauptFenster& haupt = hauptfenster();
    haupt.mannschaftsListe->addItem(QStringLiteral("Adler"));
    haupt.mannschaftsListe->addItem(QStringLiteral("Falken"));
    haupt.mannschaftsListe->setListIndex(0);
    OptionenDialog& f = dialog();
    f.auswahlUebernehmen();  // own team "SV Süd", not in the main window's list
    EXPECT_EQ(lies(kOkDateien[1]), "\"SV Süd\"\r\n");
    EXPECT_EQ(haupt.mannschaftsListe->listIndex(), 0);
}

struct TageFall {
    const char* name;
    Wochentage tage;
    QByteArray datei;
};
void PrintTo(const TageFall& f, std::ostream* os) { *os << f.name; }

class WochentageSchreibenTest : public OptionenTest, public ::testing::WithParamInterface<TageFall> {};

TEST_P(WochentageSchreibenTest, OkSchreibtDieNummernUndDasNaechsteLadenHaktSieWiederAn) {
    const TageFall& fall = GetParam();
    OptionenDialog& f = dialog();
    for (int i = 0; i < 7; ++i) f.trainingstageHaken(i)->setValue(fall.tage[static_cast<std::size_t>(i)] ? 1 : 0);
    f.auswahlUebernehmen();
    EXPECT_EQ(lies(QStringLiteral("\\liga\\trainingsbeteiligung\\trainingstage")), fall.datei);
    EXPECT_EQ(trainingstage_lesen(), fall.tage);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, WochentageSchreibenTest,
    ::testing::Values(
        TageFall{"montagMittwochSonntag", {true, false, true, false, false, false, true}, "3\r\n2\r\n4\r\n1\r\n"},
        TageFall{"nurSonntag", {false, false, false, false, false, false, true}, "1\r\n1\r\n"},
        TageFall{"keiner", {}, "\r\n"},
        TageFall{"alle", {true, true, true, true, true, true, true}, "7\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n1\r\n"}),
    fallName);

struct AbweisungFall {
    const char* name;
    std::function<void()> vorbereiten;  // changes the files before the dialog loads
    std::function<void(OptionenDialog&)> eingeben;
    QString meldung;
    std::function<QString(OptionenDialog&)> box;  // the box that the refusal resets
    QString ersatz;
};
void PrintTo(const AbweisungFall& f, std::ostream* os) { *os << f.name; }

class OkAbweisungTest : public OptionenTest, public ::testing::WithParamInterface<AbweisungFall> {};

TEST_P(OkAbweisungTest, MeldetSetztDieBoxZurueckUndSchreibtNichts) {
    const AbweisungFall& fall = GetParam();
    if (fall.vorbereiten) fall.vorbereiten();
    OptionenDialog& f = dialog();
    fall.eingeben(f);
    // The other boxes hold changes that must not be written either.
    f.trainingstageHaken(3)->setValue(1);
    f.bundeslandAuswahl->setText(QStringLiteral("Hessen"));
    const auto vorher = okDateienLesen();

    f.auswahlUebernehmen();

    ASSERT_EQ(meldungen_->gezeigt.size(), 1u);
    EXPECT_EQ(meldungen_->gezeigt[0].text, fall.meldung);
    EXPECT_EQ(meldungen_->gezeigt[0].titel, QStringLiteral("Info"));
    EXPECT_EQ(fall.box(f), fall.ersatz);
    EXPECT_EQ(okDateienLesen(), vorher);
    EXPECT_NE(hauptfenster().aktualisiertFeld->text(), QStringLiteral("2"));
    EXPECT_TRUE(f.isVisible());
}

const auto kLigaBox = [](OptionenDialog& f) { return f.ligaAuswahl->text(); };
const auto kTeamBox = [](OptionenDialog& f) { return f.mannschaftAuswahl->text(); };
const auto kKaderBox = [](OptionenDialog& f) { return f.kaderAuswahl->text(); };
const auto kTrainingBox = [](OptionenDialog& f) { return f.trainingsdateiAuswahl->text(); };

INSTANTIATE_TEST_SUITE_P(
    Faelle, OkAbweisungTest,
    ::testing::Values(
        AbweisungFall{"ligaNichtInListe", {},
                      [](OptionenDialog& f) { f.ligaAuswahl->setText(QStringLiteral("Oberliga")); },
                      kMeldungLigaAusListe, kLigaBox, "Kreisliga"},
        AbweisungFall{"ligaKleingeschrieben", {},
                      [](OptionenDialog& f) { f.ligaAuswahl->setText(QStringLiteral("kreisliga")); },
                      kMeldungLigaAusListe, kLigaBox, "Kreisliga"},
        AbweisungFall{"ligaBeiLeererListe",
                      [] { schreiben(kLigen, RecordWriter().number(0)); },
                      [](OptionenDialog& f) { f.ligaAuswahl->setText(QStringLiteral("Kreisliga")); },
                      kMeldungLigaAusListe, kLigaBox, "default"},
        AbweisungFall{"mannschaftNichtInListe", {},
                      [](OptionenDialog& f) { f.mannschaftAuswahl->setText(QStringLiteral("Hertha")); },
                      kMeldungMannschaftAusListe, kTeamBox, "FC Nord"},
        AbweisungFall{"mannschaftEinerGetipptenLiga", {},
                      // A league typed, not picked: the team box still offers the old
                      // league's teams.
                      [](OptionenDialog& f) { f.ligaAuswahl->setText(QStringLiteral("Bezirksliga")); },
                      kMeldungMannschaftAusListe, kTeamBox, "Adler"},
        AbweisungFall{"kaderNichtInListe", {},
                      [](OptionenDialog& f) {
                          f.ligaAuswahl->setListIndex(1);  // a new league with its first team
                          f.kaderAuswahl->setText(QStringLiteral("Zweite"));
                      },
                      kMeldungKaderAusListe, kKaderBox, "default"},
        AbweisungFall{"platzhalterAlsTrainingsdatei", {},
                      [](OptionenDialog& f) {
                          f.trainingsdateiAuswahl->setText(QStringLiteral("[Neue Trainingsdatei]"));
                      },
                      kMeldungTrainingsdateiAusListe, kTrainingBox, "td2023"},
        AbweisungFall{"trainingsdateiOhneDateien", {},
                      [](OptionenDialog& f) { f.trainingsdateiAuswahl->setText(QStringLiteral("gibtsnicht")); },
                      kMeldungTrainingsdateiAusListe, kTrainingBox, "td2023"}),
    fallName);

TEST_F(OptionenTest, DefaultBestehtJedeNamenspruefungAuchOhneListeneintrag) {
    schreiben(kLigen, RecordWriter().number(0));
    schreiben(kKader, namensliste({QStringLiteral("Erste")}));
    OptionenDialog& f = dialog();
    f.ligaAuswahl->setText(QStringLiteral("default"));
    f.mannschaftAuswahl->setText(QStringLiteral("default"));
    f.kaderAuswahl->setText(QStringLiteral("default"));
    f.trainingsdateiAuswahl->setText(QStringLiteral("default"));
    f.auswahlUebernehmen();
    EXPECT_TRUE(texte().empty()) << texte().front().toStdString();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(lies(kOkDateien[i]), "\"default\"\r\n") << i;
}

TEST_F(OptionenTest, AbbrechenVerstecktNurUndSchreibtNichts) {
    OptionenDialog& f = dialog();
    f.ligaAuswahl->setListIndex(1);
    const auto vorher = okDateienLesen();
    f.abbrechen();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(okDateienLesen(), vorher);
}

}  // namespace
}  // namespace pwk::test
