#include "start/options_files.h"
#include "start/tests/options_testhilfe.h"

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
    Form9& f = dialog();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Optionen"));
    EXPECT_EQ(boxListe(f.Combo1), (QStringList{"Kreisliga", "Bezirksliga"}));
    EXPECT_EQ(f.Combo1->text(), QStringLiteral("Kreisliga"));
    EXPECT_EQ(boxListe(f.Combo3), (QStringList{"FC Nord", "SV Süd", "TuS West", "VfB Ost"}));
    EXPECT_EQ(f.Combo3->text(), QStringLiteral("SV Süd"));
    EXPECT_EQ(boxListe(f.Combo2), (QStringList{"default", "Erste"}));
    EXPECT_EQ(f.Combo2->text(), QStringLiteral("default"));
    // The training-file box shows the current training file, not the last of the list.
    EXPECT_EQ(boxListe(f.Combo8), (QStringList{"default", "td2023", "td2024"}));
    EXPECT_EQ(f.Combo8->text(), QStringLiteral("td2023"));
    EXPECT_EQ(boxListe(f.Combo6), (QStringList{"05.03.2024", "12.03.2024", "05.03.2024"}));
    EXPECT_EQ(f.Combo6->text(), QStringLiteral("05.03.2024"));
    EXPECT_EQ(boxListe(f.Combo4), (QStringList{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(f.Combo4->text(), QStringLiteral("2"));
    EXPECT_EQ(f.Combo5->text(), QStringLiteral("2"));
    EXPECT_EQ(boxListe(f.Combo7), (QStringList{"Zezaru", "Bayern", "Hessen"}));
    EXPECT_EQ(f.Combo7->text(), QStringLiteral("Zezaru"));
    EXPECT_EQ(f.Text1->text(), QStringLiteral("[Spielerkader]"));
    EXPECT_EQ(f.Text4->text(), QStringLiteral("[Neue Trainingsdatei]"));
    EXPECT_EQ(f.gewaehlterModus(), QString());
    EXPECT_EQ(f.Check2->value(), 0);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(f.Check1(i)->value(), 0) << i;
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
    Form9& f = dialog();
    EXPECT_EQ(boxListe(f.Combo6), fall.daten);
    EXPECT_EQ(f.Combo6->text(), fall.text);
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
    Form9& f = dialog();
    for (int i = 0; i < 7; ++i) EXPECT_EQ(f.Check1(i)->value(), fall.tage[static_cast<std::size_t>(i)] ? 1 : 0) << i;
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
    Form9& f = dialog();
    f.Combo1->setListIndex(1);  // "Bezirksliga", as the user picks it
    EXPECT_EQ(boxListe(f.Combo3), (QStringList{"Adler", "Bären", "Falken", "Wölfe"}));
    EXPECT_EQ(f.Combo3->text(), QStringLiteral("Adler"));

    // A league without teams has no own team.
    f.Combo1->addItem(QStringLiteral("default"));
    f.Combo1->setListIndex(2);
    EXPECT_TRUE(boxListe(f.Combo3).isEmpty());
    EXPECT_EQ(f.Combo3->text(), QStringLiteral("default"));
    EXPECT_TRUE(texte().empty());
}

TEST_F(OptionenTest, AktivierungSetztLigaUndKaderZurueckNichtDieMannschaft) {
    Forms::registerForm(QStringLiteral("TestAnderes"), [] { return new AnderesFenster; });
    Form9& f = dialog();
    f.Combo1->setListIndex(1);
    f.Combo3->setText(QStringLiteral("Falken"));
    f.Combo2->setText(QStringLiteral("Erste"));
    schreiben(kLigen, namensliste({QStringLiteral("Kreisliga"), QStringLiteral("Bezirksliga"), QStringLiteral("Neu")}));

    Forms::show(QStringLiteral("TestAnderes"));
    Forms::show(QStringLiteral("Form9"));
    EXPECT_EQ(boxListe(f.Combo1), (QStringList{"Kreisliga", "Bezirksliga", "Neu"}));
    EXPECT_EQ(f.Combo1->text(), QStringLiteral("Kreisliga"));
    EXPECT_EQ(f.Combo2->text(), QStringLiteral("default"));
    EXPECT_EQ(f.Combo3->text(), QStringLiteral("Falken"));

    // The team box still offers the other league's teams; "OK" does not take one of them
    // as the own team of the league in the league box.
    const auto vorher = okDateienLesen();
    f.Command1_Click();
    EXPECT_EQ(texte(), std::vector<QString>{kMeldungMannschaftAusListe});
    EXPECT_EQ(boxListe(f.Combo3), (QStringList{"FC Nord", "SV Süd", "TuS West", "VfB Ost"}));
    EXPECT_EQ(f.Combo3->text(), QStringLiteral("FC Nord"));
    EXPECT_EQ(okDateienLesen(), vorher);
}

// ---------------------------------------------------------------------------------------
// "OK"

TEST_F(OptionenTest, OkSchreibtDieAuswahlUndBittetUmVolleAktualisierung) {
    form1& haupt = hauptfenster();
    haupt.List2->addItem(QStringLiteral("Adler"));
    haupt.List2->addItem(QStringLiteral("Falken"));
    Form9& f = dialog();
    f.Combo1->setListIndex(1);
    f.Combo3->setText(QStringLiteral("Falken"));
    f.Combo2->setText(QStringLiteral("Erste"));
    f.Combo8->setText(QStringLiteral("td2024"));
    f.Check1(1)->setValue(1);  // Dienstag
    f.Check1(4)->setValue(1);  // Freitag
    f.Combo4->setText(QStringLiteral("3"));
    f.Combo5->setText(QStringLiteral("10"));
    f.Combo7->setText(QStringLiteral("Bayern"));

    f.Command1_Click();

    EXPECT_TRUE(texte().empty()) << texte().front().toStdString();
    EXPECT_EQ(lies(kOkDateien[0]), "\"Bezirksliga\"\r\n");
    EXPECT_EQ(lies(kOkDateien[1]), "\"Falken\"\r\n");
    EXPECT_EQ(lies(kOkDateien[2]), "\"Erste\"\r\n");
    EXPECT_EQ(lies(kOkDateien[3]), "\"td2024\"\r\n");
    EXPECT_EQ(lies(kOkDateien[4]), "2\r\n3\r\n6\r\n");
    EXPECT_EQ(lies(kOkDateien[5]), "\"3\",\"10\"\r\n");
    EXPECT_EQ(lies(kOkDateien[6]), "\"Bayern\"\r\n");
    EXPECT_EQ(haupt.List2->listIndex(), 1);
    EXPECT_EQ(haupt.Text9->text(), QStringLiteral("2"));
    EXPECT_FALSE(f.isVisible());
}

TEST_F(OptionenTest, OkLaesstDieTeamlisteOhneDenNamenUnveraendert) {
    form1& haupt = hauptfenster();
    haupt.List2->addItem(QStringLiteral("Adler"));
    haupt.List2->addItem(QStringLiteral("Falken"));
    haupt.List2->setListIndex(0);
    Form9& f = dialog();
    f.Command1_Click();  // own team "SV Süd", not in the main window's list
    EXPECT_EQ(lies(kOkDateien[1]), "\"SV Süd\"\r\n");
    EXPECT_EQ(haupt.List2->listIndex(), 0);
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
    Form9& f = dialog();
    for (int i = 0; i < 7; ++i) f.Check1(i)->setValue(fall.tage[static_cast<std::size_t>(i)] ? 1 : 0);
    f.Command1_Click();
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
    std::function<void(Form9&)> eingeben;
    QString meldung;
    std::function<QString(Form9&)> box;  // the box that the refusal resets
    QString ersatz;
};
void PrintTo(const AbweisungFall& f, std::ostream* os) { *os << f.name; }

class OkAbweisungTest : public OptionenTest, public ::testing::WithParamInterface<AbweisungFall> {};

TEST_P(OkAbweisungTest, MeldetSetztDieBoxZurueckUndSchreibtNichts) {
    const AbweisungFall& fall = GetParam();
    if (fall.vorbereiten) fall.vorbereiten();
    Form9& f = dialog();
    fall.eingeben(f);
    // The other boxes hold changes that must not be written either.
    f.Check1(3)->setValue(1);
    f.Combo7->setText(QStringLiteral("Hessen"));
    const auto vorher = okDateienLesen();

    f.Command1_Click();

    ASSERT_EQ(meldungen_->gezeigt.size(), 1u);
    EXPECT_EQ(meldungen_->gezeigt[0].text, fall.meldung);
    EXPECT_EQ(meldungen_->gezeigt[0].titel, QStringLiteral("Info"));
    EXPECT_EQ(fall.box(f), fall.ersatz);
    EXPECT_EQ(okDateienLesen(), vorher);
    EXPECT_NE(hauptfenster().Text9->text(), QStringLiteral("2"));
    EXPECT_TRUE(f.isVisible());
}

const auto kLigaBox = [](Form9& f) { return f.Combo1->text(); };
const auto kTeamBox = [](Form9& f) { return f.Combo3->text(); };
const auto kKaderBox = [](Form9& f) { return f.Combo2->text(); };
const auto kTrainingBox = [](Form9& f) { return f.Combo8->text(); };

INSTANTIATE_TEST_SUITE_P(
    Faelle, OkAbweisungTest,
    ::testing::Values(
        AbweisungFall{"ligaNichtInListe", {}, [](Form9& f) { f.Combo1->setText(QStringLiteral("Oberliga")); },
                      kMeldungLigaAusListe, kLigaBox, "Kreisliga"},
        AbweisungFall{"ligaKleingeschrieben", {}, [](Form9& f) { f.Combo1->setText(QStringLiteral("kreisliga")); },
                      kMeldungLigaAusListe, kLigaBox, "Kreisliga"},
        AbweisungFall{"ligaBeiLeererListe",
                      [] { schreiben(kLigen, RecordWriter().number(0)); },
                      [](Form9& f) { f.Combo1->setText(QStringLiteral("Kreisliga")); }, kMeldungLigaAusListe,
                      kLigaBox, "default"},
        AbweisungFall{"mannschaftNichtInListe", {},
                      [](Form9& f) { f.Combo3->setText(QStringLiteral("Hertha")); }, kMeldungMannschaftAusListe,
                      kTeamBox, "FC Nord"},
        AbweisungFall{"mannschaftEinerGetipptenLiga", {},
                      // A league typed, not picked: the team box still offers the old
                      // league's teams.
                      [](Form9& f) { f.Combo1->setText(QStringLiteral("Bezirksliga")); }, kMeldungMannschaftAusListe,
                      kTeamBox, "Adler"},
        AbweisungFall{"kaderNichtInListe", {},
                      [](Form9& f) {
                          f.Combo1->setListIndex(1);  // a new league with its first team
                          f.Combo2->setText(QStringLiteral("Zweite"));
                      },
                      kMeldungKaderAusListe, kKaderBox, "default"},
        AbweisungFall{"platzhalterAlsTrainingsdatei", {},
                      [](Form9& f) { f.Combo8->setText(QStringLiteral("[Neue Trainingsdatei]")); },
                      kMeldungTrainingsdateiAusListe, kTrainingBox, "td2023"},
        AbweisungFall{"trainingsdateiOhneDateien", {},
                      [](Form9& f) { f.Combo8->setText(QStringLiteral("gibtsnicht")); },
                      kMeldungTrainingsdateiAusListe, kTrainingBox, "td2023"}),
    fallName);

TEST_F(OptionenTest, DefaultBestehtJedeNamenspruefungAuchOhneListeneintrag) {
    schreiben(kLigen, RecordWriter().number(0));
    schreiben(kKader, namensliste({QStringLiteral("Erste")}));
    Form9& f = dialog();
    f.Combo1->setText(QStringLiteral("default"));
    f.Combo3->setText(QStringLiteral("default"));
    f.Combo2->setText(QStringLiteral("default"));
    f.Combo8->setText(QStringLiteral("default"));
    f.Command1_Click();
    EXPECT_TRUE(texte().empty()) << texte().front().toStdString();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(lies(kOkDateien[i]), "\"default\"\r\n") << i;
}

TEST_F(OptionenTest, AbbrechenVerstecktNurUndSchreibtNichts) {
    Form9& f = dialog();
    f.Combo1->setListIndex(1);
    const auto vorher = okDateienLesen();
    f.Command2_Click();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(okDateienLesen(), vorher);
}

// ---------------------------------------------------------------------------------------
// "Trainingsdatei speichern"

struct TrainingsdateiFall {
    const char* name;
    QString eingabe;
    QString meldung;
    QString titel;
    QString feldDanach;
};
void PrintTo(const TrainingsdateiFall& f, std::ostream* os) { *os << f.name; }

class TrainingsdateiAbweisungTest : public OptionenTest, public ::testing::WithParamInterface<TrainingsdateiFall> {};

TEST_P(TrainingsdateiAbweisungTest, MeldetUndSchreibtNichts) {
    const TrainingsdateiFall& fall = GetParam();
    // A training file taken off the list keeps its files; they are not replaced.
    schreiben(QStringLiteral("\\liga\\trainingsbeteiligung\\TDPWK_alt"),
              alteDatei({{tag(2023, 5, 2), QStringLiteral("a")}}));
    const QByteArray altInhalt = lies(QStringLiteral("\\liga\\trainingsbeteiligung\\TDPWK_alt"));
    const QByteArray liste = lies(kTdateien);
    const QByteArray td2024 = lies(QStringLiteral("\\liga\\trainingsbeteiligung\\TDPWK_td2024"));
    Form9& f = dialog();
    f.Text4->setText(fall.eingabe);

    f.Command4_Click();

    ASSERT_EQ(meldungen_->gezeigt.size(), 1u);
    EXPECT_EQ(meldungen_->gezeigt[0].text, fall.meldung);
    EXPECT_EQ(meldungen_->gezeigt[0].titel, fall.titel);
    EXPECT_EQ(f.Text4->text(), fall.feldDanach);
    EXPECT_EQ(f.Combo8->text(), QStringLiteral("td2023"));
    EXPECT_EQ(boxListe(f.Combo8), (QStringList{"default", "td2023", "td2024"}));
    EXPECT_EQ(lies(kTdateien), liste);
    EXPECT_EQ(lies(QStringLiteral("\\liga\\trainingsdatei")), "\"td2023\"\r\n");
    EXPECT_EQ(lies(QStringLiteral("\\liga\\trainingsbeteiligung\\TDPWK_alt")), altInhalt);
    EXPECT_EQ(lies(QStringLiteral("\\liga\\trainingsbeteiligung\\TDPWK_td2024")), td2024);
    EXPECT_FALSE(gibt(QStringLiteral("\\liga\\trainingsbeteiligung\\trainingsbeteiligung_alt")));
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, TrainingsdateiAbweisungTest,
    ::testing::Values(
        TrainingsdateiFall{"leerzeichen", "a b", kMeldungDateiname, "info", "[Trainingsdatei]"},
        TrainingsdateiFall{"schraegstrich", "a/b", kMeldungDateiname, "info", "[Trainingsdatei]"},
        TrainingsdateiFall{"rueckstrich", "..\\x", kMeldungDateiname, "info", "[Trainingsdatei]"},
        TrainingsdateiFall{"punktpunkt", "..", kMeldungDateiname, "info", "[Trainingsdatei]"},
        TrainingsdateiFall{"platzhalter", "[Neue Trainingsdatei]", kMeldungTrainingsdateiFehler, "Info",
                           "[Neue Trainingsdatei]"},
        TrainingsdateiFall{"platzhalterNachAbweisung", "[Trainingsdatei]", kMeldungTrainingsdateiFehler, "Info",
                           "[Trainingsdatei]"},
        TrainingsdateiFall{"leer", "", kMeldungTrainingsdateiFehler, "Info", ""},
        TrainingsdateiFall{"inListeAndereSchreibweise", "TD2024", kMeldungTrainingsdateiFehler, "Info", "TD2024"},
        TrainingsdateiFall{"dateienAufDerPlatte", "alt", kMeldungTrainingsdateiFehler, "Info", "alt"}),
    fallName);

TEST_F(OptionenTest, TrainingsdateiSpeichernLegtLeereDateienAnUndMachtSieAktuell) {
    Form9& f = dialog();
    f.Text4->setText(QStringLiteral("abc"));
    f.Command4_Click();

    ASSERT_EQ(meldungen_->gezeigt.size(), 1u);
    EXPECT_EQ(meldungen_->gezeigt[0].text, QStringLiteral("Trainingsdatei gespeichert."));
    EXPECT_EQ(meldungen_->gezeigt[0].titel, QString());
    EXPECT_EQ(lies(QStringLiteral("\\liga\\trainingsbeteiligung\\TDPWK_abc")), "0\r\n");
    EXPECT_EQ(lies(QStringLiteral("\\liga\\trainingsbeteiligung\\trainingsbeteiligung_abc")), "0\r\n");
    EXPECT_EQ(lies(QStringLiteral("\\liga\\trainingsdatei")), "\"abc\"\r\n");
    EXPECT_EQ(lies(kTdateien), "4\r\n\"default\"\r\n\"td2023\"\r\n\"td2024\"\r\n\"abc\"\r\n");
    EXPECT_EQ(boxListe(f.Combo8), (QStringList{"default", "td2023", "td2024", "abc"}));
    EXPECT_EQ(f.Combo8->text(), QStringLiteral("abc"));
    // The entry box shows the new, empty training file.
    EXPECT_TRUE(boxListe(f.Combo6).isEmpty());
    EXPECT_EQ(f.Combo6->text(), QStringLiteral("n.n"));

    // Cancelling the dialog keeps it current.
    f.Command2_Click();
    EXPECT_EQ(lies(QStringLiteral("\\liga\\trainingsdatei")), "\"abc\"\r\n");
}

// ---------------------------------------------------------------------------------------
// "Spielerkader erstellen"

struct KaderFall {
    const char* name;
    QString eingabe;
    QString meldung;
    QString titel;
    QString feldDanach;
};
void PrintTo(const KaderFall& f, std::ostream* os) { *os << f.name; }

class KaderAbweisungTest : public OptionenTest, public ::testing::WithParamInterface<KaderFall> {};

TEST_P(KaderAbweisungTest, MeldetUndSchreibtNichts) {
    const KaderFall& fall = GetParam();
    // A squad taken off the list keeps its file; a new squad of that name does not replace it.
    schreiben(QStringLiteral("\\liga\\spielerkader\\Alt"), "1\r\n\"Meier\",\"\",\"\",\"\",\"\",\"\",,\r\n");
    schreiben(QStringLiteral("\\liga\\spielerkader\\spielerkader_details_Geist"), "0\r\n");
    const QByteArray altInhalt = lies(QStringLiteral("\\liga\\spielerkader\\Alt"));
    const QByteArray liste = lies(kKader);
    const QByteArray erste = lies(QStringLiteral("\\liga\\spielerkader\\Erste"));
    Form9& f = dialog();
    f.Text1->setText(fall.eingabe);

    f.Command3_Click();

    ASSERT_EQ(meldungen_->gezeigt.size(), 1u);
    EXPECT_EQ(meldungen_->gezeigt[0].text, fall.meldung);
    EXPECT_EQ(meldungen_->gezeigt[0].titel, fall.titel);
    EXPECT_EQ(f.Text1->text(), fall.feldDanach);
    EXPECT_EQ(boxListe(f.Combo2), (QStringList{"default", "Erste"}));
    EXPECT_EQ(lies(kKader), liste);
    EXPECT_EQ(lies(QStringLiteral("\\liga\\spielerkader\\Alt")), altInhalt);
    EXPECT_EQ(lies(QStringLiteral("\\liga\\spielerkader\\Erste")), erste);
    EXPECT_FALSE(gibt(QStringLiteral("\\liga\\spielerkader\\[Spielerkader]")));
    EXPECT_FALSE(gibt(QStringLiteral("\\liga\\spielerkader\\Geist")));
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, KaderAbweisungTest,
    ::testing::Values(
        KaderFall{"leerzeichen", "a b", kMeldungDateiname, "info", "[Bitte Spielerkader eingeben]"},
        KaderFall{"schraegstrich", "x/y", kMeldungDateiname, "info", "[Bitte Spielerkader eingeben]"},
        KaderFall{"rueckstrich", "x\\y", kMeldungDateiname, "info", "[Bitte Spielerkader eingeben]"},
        KaderFall{"platzhalterNachAbweisung", "[Bitte Spielerkader eingeben]", kMeldungDateiname, "info",
                  "[Bitte Spielerkader eingeben]"},
        KaderFall{"platzhalter", "[Spielerkader]", kMeldungKaderNameFehlt, "Info", "[Spielerkader]"},
        KaderFall{"leer", "", kMeldungKaderNameFehlt, "Info", ""},
        KaderFall{"inListeAndereSchreibweise", "ERSTE", kMeldungKaderVorhanden, "Info", "ERSTE"},
        KaderFall{"kaderdateiAufDerPlatte", "Alt", kMeldungKaderVorhanden, "Info", "Alt"},
        KaderFall{"detailsdateiAufDerPlatte", "Geist", kMeldungKaderVorhanden, "Info", "Geist"}),
    fallName);

TEST_F(OptionenTest, SpielerkaderErstellenLegtDenKaderAnOhneIhnAktuellZuMachen) {
    Form9& f = dialog();
    f.Text1->setText(QStringLiteral("Neu"));
    f.Command3_Click();

    EXPECT_EQ(texte(), std::vector<QString>{kMeldungKaderErstellt});
    EXPECT_EQ(lies(kKader), "3\r\n\"default\"\r\n\"Erste\"\r\n\"Neu\"\r\n");
    EXPECT_EQ(lies(QStringLiteral("\\liga\\spielerkader\\Neu")), "0\r\n");
    EXPECT_EQ(boxListe(f.Combo2), (QStringList{"default", "Erste", "Neu"}));
    EXPECT_EQ(f.Combo2->text(), QStringLiteral("Neu"));
    EXPECT_EQ(lies(QStringLiteral("\\liga\\WPK_aktuelle_spielerkadereinheit")), "\"default\"\r\n");
    // Its details and absences files come with the first start that has it current.
    EXPECT_FALSE(gibt(QStringLiteral("\\liga\\spielerkader\\spielerkader_details_Neu")));
}

TEST_F(OptionenTest, SpielerkaderErstellenEndetWennDieDetailsDesAktuellenKadersFehlen) {
    QFile::remove(pfad(QStringLiteral("\\liga\\spielerkader\\spielerkader_details_default")));
    Form9& f = dialog();
    f.Text1->setText(QStringLiteral("Neu"));
    EXPECT_THROW(f.Command3_Click(), ProgrammEnde);
    EXPECT_EQ(texte(), std::vector<QString>{kMeldungNeueDetails});
    EXPECT_EQ(lies(kKader), "3\r\n\"default\"\r\n\"Erste\"\r\n\"Neu\"\r\n");
    EXPECT_TRUE(gibt(QStringLiteral("\\liga\\spielerkader\\spielerkader_details_default")));
}

// ---------------------------------------------------------------------------------------
// "Liga löschen", "Spielerkader löschen"

struct LoeschFall {
    const char* name;
    bool liga;  // else the squad list
    QStringList vorher;
    QString gewaehlt;
    std::vector<Antwort> antworten;
    std::vector<QString> meldungen;
    QByteArray nachher;  // empty: the file is unchanged
    QStringList boxListe;  // the box's list afterwards
    QString boxText;
};
void PrintTo(const LoeschFall& f, std::ostream* os) { *os << f.name; }

class NamenLoeschenTest : public OptionenTest, public ::testing::WithParamInterface<LoeschFall> {};

TEST_P(NamenLoeschenTest, Loeschen) {
    const LoeschFall& fall = GetParam();
    const QString datei = fall.liga ? kLigen : kKader;
    schreiben(datei, namensliste(fall.vorher));
    const QByteArray vorher = lies(datei);
    Form9& f = dialog();
    ComboBox* box = fall.liga ? f.Combo1 : f.Combo2;
    box->setText(fall.gewaehlt);
    for (Antwort a : fall.antworten) meldungen_->antworte(a);

    if (fall.liga)
        f.Command6_Click();
    else
        f.Command7_Click();

    EXPECT_EQ(texte(), fall.meldungen);
    EXPECT_EQ(lies(datei), fall.nachher.isEmpty() ? vorher : fall.nachher);
    EXPECT_EQ(boxListe(box), fall.boxListe);
    EXPECT_EQ(box->text(), fall.boxText);
    // No selection file changes.
    EXPECT_EQ(lies(QStringLiteral("\\liga\\WPK_aktuelle_liga")), "\"Kreisliga\"\r\n");
    EXPECT_EQ(lies(QStringLiteral("\\liga\\WPK_aktuelle_spielerkadereinheit")), "\"default\"\r\n");
}

const std::vector<Antwort> kJaJa = {Antwort::Ja, Antwort::Ja};
const std::vector<QString> kLigaFragen = {kFrageLigaLoeschen, kFrageWirklich};
const std::vector<QString> kKaderFragen = {kFrageKaderLoeschen, kFrageWirklich};

std::vector<QString> mit(std::vector<QString> v, const QString& s) {
    v.push_back(s);
    return v;
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, NamenLoeschenTest,
    ::testing::Values(
        LoeschFall{"ligaNeinBeimErstenMal", true, {"Kreisliga", "Bezirksliga"}, "Bezirksliga", {Antwort::Nein},
                   {kFrageLigaLoeschen}, {}, {"Kreisliga", "Bezirksliga"}, "Bezirksliga"},
        LoeschFall{"ligaNeinBeimZweitenMal", true, {"Kreisliga", "Bezirksliga"}, "Bezirksliga",
                   {Antwort::Ja, Antwort::Nein}, kLigaFragen, {}, {"Kreisliga", "Bezirksliga"}, "Bezirksliga"},
        LoeschFall{"ligaDefaultBleibt", true, {"default", "Kreisliga", "default", "Bezirksliga"}, "Kreisliga",
                   kJaJa, mit(kLigaFragen, kMeldungLigaGeloescht),
                   "3\r\n\"default\"\r\n\"default\"\r\n\"Bezirksliga\"\r\n", {"default", "default", "Bezirksliga"},
                   "Bezirksliga"},
        LoeschFall{"ligaDefaultGewaehlt", true, {"default", "Kreisliga", "default"}, "default", kJaJa,
                   mit(kLigaFragen, kMeldungLigaGeloescht), "1\r\n\"Kreisliga\"\r\n", {"Kreisliga"}, "Kreisliga"},
        LoeschFall{"ligaDieEinzige", true, {"Kreisliga"}, "Kreisliga", kJaJa, mit(kLigaFragen, kMeldungLigaGeloescht),
                   "0\r\n", {}, "default"},
        LoeschFall{"ligaDoppelt", true, {"Kreisliga", "Bezirksliga", "Kreisliga"}, "Kreisliga", kJaJa,
                   mit(kLigaFragen, kMeldungLigaGeloescht), "1\r\n\"Bezirksliga\"\r\n", {"Bezirksliga"},
                   "Bezirksliga"},
        LoeschFall{"ligaNichtInListe", true, {"default", "Kreisliga"}, "Oberliga", kJaJa,
                   mit(kLigaFragen, kMeldungLigaNichtInListe), {}, {"default", "Kreisliga"}, "Oberliga"},
        LoeschFall{"kaderNeinBeimZweitenMal", false, {"default", "Erste"}, "Erste", {Antwort::Ja, Antwort::Nein},
                   kKaderFragen, {}, {"default", "Erste"}, "Erste"},
        LoeschFall{"kaderDefaultBleibt", false, {"default", "Erste", "Zweite"}, "Zweite", kJaJa,
                   mit(kKaderFragen, kMeldungKaderGeloescht), "2\r\n\"default\"\r\n\"Erste\"\r\n",
                   {"default", "Erste"}, "Erste"},
        LoeschFall{"kaderDerEinzige", false, {"Erste"}, "Erste", kJaJa, mit(kKaderFragen, kMeldungKaderGeloescht),
                   "0\r\n", {}, "default"},
        LoeschFall{"kaderNichtInListe", false, {"default", "Erste"}, "erste", kJaJa,
                   mit(kKaderFragen, kMeldungKaderNichtInListe), {}, {"default", "Erste"}, "erste"}),
    fallName);

TEST_F(OptionenTest, LoeschenEinerBeschaedigtenListeSchreibtNichts) {
    schreiben(kKader, "3\r\n\"default\"\r\n\"Erste\r\n");
    Form9& f = dialog();
    f.Combo2->setText(QStringLiteral("default"));
    meldungen_->standard = Antwort::Ja;
    f.Command7_Click();
    EXPECT_EQ(lies(kKader), "3\r\n\"default\"\r\n\"Erste\r\n");
    ASSERT_EQ(texte().size(), 3u);
    EXPECT_TRUE(texte()[2].contains(QStringLiteral("Spielerkader_alle"))) << texte()[2].toStdString();
}

// ---------------------------------------------------------------------------------------
// "Trainingseinheit löschen"

struct EintragLoeschFall {
    const char* name;
    QString text;  // the entry box's text
    std::vector<Antwort> antworten;
    std::vector<QString> meldungen;
    std::vector<AlterEintrag> bleiben;  // empty with geaendert false: the file is unchanged
    bool geaendert;
};
void PrintTo(const EintragLoeschFall& f, std::ostream* os) { *os << f.name; }

class EintragLoeschenTest : public OptionenTest, public ::testing::WithParamInterface<EintragLoeschFall> {};

TEST_P(EintragLoeschenTest, Loeschen) {
    const EintragLoeschFall& fall = GetParam();
    const QByteArray vorher = lies(kTd2023);
    Form9& f = dialog();
    f.Combo6->setText(fall.text);
    for (Antwort a : fall.antworten) meldungen_->antworte(a);

    f.Command8_Click();

    EXPECT_EQ(texte(), fall.meldungen);
    EXPECT_EQ(lies(kTd2023), fall.geaendert ? alteDatei(fall.bleiben) : vorher);
}

const std::vector<QString> kEintragFragen = {kFrageEintragLoeschen, kFrageWirklich};

INSTANTIATE_TEST_SUITE_P(
    Faelle, EintragLoeschenTest,
    ::testing::Values(
        EintragLoeschFall{"leereBox", "", {}, {kMeldungEintragWaehlen}, {}, false},
        EintragLoeschFall{"nein", "05.03.2024", {Antwort::Ja, Antwort::Nein}, kEintragFragen, {}, false},
        EintragLoeschFall{"zweiAmSelbenTag", "05.03.2024", kJaJa, mit(kEintragFragen, kMeldungEintragGeloescht),
                          {{tag(2024, 3, 12), QStringLiteral("Technik")}}, true},
        EintragLoeschFall{"einer", "12.03.2024", kJaJa, mit(kEintragFragen, kMeldungEintragGeloescht),
                          {{tag(2024, 3, 5), QStringLiteral("Kondition")},
                           {tag(2024, 3, 5), QStringLiteral("Nachholtermin")}},
                          true},
        EintragLoeschFall{"datumOhneEintrag", "01.01.2024", kJaJa, mit(kEintragFragen, kMeldungKeinEintragAmDatum),
                          {}, false},
        EintragLoeschFall{"nn", "n.n", kJaJa, mit(kEintragFragen, kMeldungEintragWaehlen), {}, false}),
    fallName);

TEST_F(OptionenTest, EintragLoeschenFuelltDieBoxMitDenUebrigenDaten) {
    Form9& f = dialog();
    f.Combo6->setText(QStringLiteral("05.03.2024"));
    meldungen_->standard = Antwort::Ja;
    f.Command8_Click();
    EXPECT_EQ(boxListe(f.Combo6), (QStringList{"12.03.2024"}));
    EXPECT_EQ(f.Combo6->text(), QStringLiteral("12.03.2024"));

    f.Combo6->setText(QStringLiteral("12.03.2024"));
    f.Command8_Click();
    EXPECT_EQ(lies(kTd2023), "0\r\n");
    EXPECT_TRUE(boxListe(f.Combo6).isEmpty());
    EXPECT_EQ(f.Combo6->text(), QStringLiteral("n.n"));
}

TEST_F(OptionenTest, EintragLoeschenSchreibtEinDatumAlsTextAlsDatumZurueck) {
    schreiben(kTd2023, alteDatei({{Item::text(QStringLiteral("12.03.2024")), QStringLiteral("Technik")},
                            {tag(2024, 3, 5), QStringLiteral("Kondition")}}));
    Form9& f = dialog();
    f.Combo6->setText(QStringLiteral("05.03.2024"));
    meldungen_->standard = Antwort::Ja;
    f.Command8_Click();
    EXPECT_EQ(lies(kTd2023), alteDatei({{tag(2024, 3, 12), QStringLiteral("Technik")}}));
}

TEST_F(OptionenTest, EintragLoeschenWirktAufDieTrainingsdateiDieBeimKlickAktuellIst) {
    Form9& f = dialog();  // the entry box lists the dates of td2023
    const QByteArray td2023 = lies(kTd2023);
    schreiben(QStringLiteral("\\liga\\trainingsdatei"), RecordWriter().text(QStringLiteral("td2024")));
    f.Combo6->setText(QStringLiteral("09.01.2024"));
    meldungen_->standard = Antwort::Ja;
    f.Command8_Click();
    EXPECT_EQ(lies(QStringLiteral("\\liga\\trainingsbeteiligung\\TDPWK_td2024")), "0\r\n");
    EXPECT_EQ(lies(kTd2023), td2023);
}

// ---------------------------------------------------------------------------------------
// The menu entry

TEST_F(OptionenTest, MenueeintragOptionenZeigtDenDialog) {
    hauptfenster().ereignisAusloesen(Hauptereignis::Optionen_Click);
    ASSERT_TRUE(Forms::isLoaded(QStringLiteral("Form9")));
    EXPECT_TRUE(Forms::get(QStringLiteral("Form9"))->isVisible());
}

}  // namespace
}  // namespace pwk::test
