// The options dialog's training files, squads and deletions.
#include "core/training/beteiligung.h"
#include "start/options_files.h"
#include "start/tests/options_testhilfe.h"

#include <QFileInfo>
#include <functional>
#include <map>

namespace pwk::test {
namespace {

// Paths are written with backslashes, each doubled by the C++ escape. The fixture helpers take
// them in this form, so the same constant serves to seed a file and to read it back.
const QString kLigen = QStringLiteral("\\liga\\ligen");
const QString kKader = QStringLiteral("\\liga\\Spielerkader_alle");
const QString kTdateien = QStringLiteral("\\liga\\trainingsbeteiligung\\Tdateien");
const QString kTd2023 = QStringLiteral("\\liga\\trainingsbeteiligung\\TDPWK_td2023");

// Bridges the dialog's box members, which are pointers, to eintraege, which takes a reference. The
// pointer is dereferenced unchecked, so it must not be null.
QStringList boxListe(const ComboBox* b) { return eintraege(*b); }

// ---------------------------------------------------------------------------------------
// "Trainingsdatei speichern"

struct TrainingsdateiFall {
    // Becomes the test's name suffix through fallName, so it must be unique within the suite and
    // hold only characters that GoogleTest accepts in names, which rules out spaces and hyphens.
    const char* name;
    QString eingabe;
    QString meldung;
    QString titel;
    // What the entry field holds after the refusal: "[Trainingsdatei]" when the name has forbidden
    // characters, otherwise the input as typed.
    QString feldDanach;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// struct. Without it a failing case would be printed as raw bytes.
void PrintTo(const TrainingsdateiFall& f, std::ostream* os) { *os << f.name; }

// The fixture already brings the GoogleTest base class, so only the parameter interface is added.
// TestWithParam would bring in a second Test base.
class TrainingsdateiAbweisungTest : public OptionenTest, public ::testing::WithParamInterface<TrainingsdateiFall> {};

// Runs one refused name per case. A refusal must leave the list, the current selection and the
// existing files as they were, so their contents are read before the click and compared byte for
// byte afterwards.
TEST_P(TrainingsdateiAbweisungTest, MeldetUndSchreibtNichts) {
    const TrainingsdateiFall& fall = GetParam();
    // A training file taken off the list keeps its files; they are not replaced.
    schreiben(QStringLiteral("\\liga\\trainingsbeteiligung\\TDPWK_alt"),
              alteDatei({{tag(2023, 5, 2), QStringLiteral("a")}}));
    const QByteArray altInhalt = lies(QStringLiteral("\\liga\\trainingsbeteiligung\\TDPWK_alt"));
    const QByteArray liste = lies(kTdateien);
    const QByteArray td2024 = lies(QStringLiteral("\\liga\\trainingsbeteiligung\\TDPWK_td2024"));
    OptionenDialog& f = dialog();
    f.neueTrainingsdateiFeld->setText(fall.eingabe);

    f.trainingsdateiSpeichern();

    // Asserted, not just expected, because the next lines index element 0. SetUp has emptied the
    // recorder, so the count also covers messages raised while the dialog opens.
    ASSERT_EQ(meldungen_->gezeigt.size(), 1u);
    EXPECT_EQ(meldungen_->gezeigt[0].text, fall.meldung);
    EXPECT_EQ(meldungen_->gezeigt[0].titel, fall.titel);
    EXPECT_EQ(f.neueTrainingsdateiFeld->text(), fall.feldDanach);
    EXPECT_EQ(f.trainingsdateiAuswahl->text(), QStringLiteral("td2023"));
    EXPECT_EQ(boxListe(f.trainingsdateiAuswahl), (QStringList{"default", "td2023", "td2024"}));
    EXPECT_EQ(lies(kTdateien), liste);
    EXPECT_EQ(lies(QStringLiteral("\\liga\\trainingsdatei")), "\"td2023\"\r\n");
    EXPECT_EQ(lies(QStringLiteral("\\liga\\trainingsbeteiligung\\TDPWK_alt")), altInhalt);
    EXPECT_EQ(lies(QStringLiteral("\\liga\\trainingsbeteiligung\\TDPWK_td2024")), td2024);
    // Only TDPWK_alt was created above. A successful save writes a second file with this prefix,
    // so its absence shows that the refusal did not leave half a pair behind.
    EXPECT_FALSE(gibt(QStringLiteral("\\liga\\trainingsbeteiligung\\trainingsbeteiligung_alt")));
}

// Forbidden characters give the title "info" and replace the field's text; names that are missing
// or taken give "Info" and keep it. "[Neue Trainingsdatei]" contains a space yet expects the
// second kind, so the placeholder has to be recognised before the characters are judged. "TD2024"
// collides with the listed "td2024" although the case differs, and "alt" collides through its file
// alone.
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

// The accepted counterpart of the refusal cases: a new name must reach both attendance files, the
// list, the selection file and the two boxes in a single click.
TEST_F(OptionenTest, TrainingsdateiSpeichernLegtLeereDateienAnUndMachtSieAktuell) {
    OptionenDialog& f = dialog();
    f.neueTrainingsdateiFeld->setText(QStringLiteral("abc"));
    f.trainingsdateiSpeichern();

    ASSERT_EQ(meldungen_->gezeigt.size(), 1u);
    EXPECT_EQ(meldungen_->gezeigt[0].text, QStringLiteral("Trainingsdatei gespeichert."));
    EXPECT_EQ(meldungen_->gezeigt[0].titel, QString());
    // A file without entries is not zero bytes long: it holds the count 0 and a line end. Both
    // files of the pair start this way.
    EXPECT_EQ(lies(QStringLiteral("\\liga\\trainingsbeteiligung\\TDPWK_abc")), "0\r\n");
    EXPECT_EQ(lies(QStringLiteral("\\liga\\trainingsbeteiligung\\trainingsbeteiligung_abc")), "0\r\n");
    EXPECT_EQ(lies(QStringLiteral("\\liga\\trainingsdatei")), "\"abc\"\r\n");
    // The first line is the number of names, so it has to rise from 3 to 4 together with the
    // appended name. The order of the older names stays.
    EXPECT_EQ(lies(kTdateien), "4\r\n\"default\"\r\n\"td2023\"\r\n\"td2024\"\r\n\"abc\"\r\n");
    EXPECT_EQ(boxListe(f.trainingsdateiAuswahl), (QStringList{"default", "td2023", "td2024", "abc"}));
    EXPECT_EQ(f.trainingsdateiAuswahl->text(), QStringLiteral("abc"));
    // The entry box shows the new, empty training file.
    EXPECT_TRUE(boxListe(f.eintragsdatumAuswahl).isEmpty());
    // With no dates to offer, the box shows the text "n.n" while its list is empty. The text is
    // therefore not a list entry.
    EXPECT_EQ(f.eintragsdatumAuswahl->text(), QStringLiteral("n.n"));

    // Cancelling the dialog keeps it current.
    f.abbrechen();
    // The save took effect at the click, so leaving by cancel must not write "td2023" back.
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

// Works like the training-file refusals, but a squad name can be taken in three ways: by the list,
// by a squad file, or by a details file alone. The two files for the last two ways are laid down
// before the click.
TEST_P(KaderAbweisungTest, MeldetUndSchreibtNichts) {
    const KaderFall& fall = GetParam();
    // A squad taken off the list keeps its file; a new squad of that name does not replace it.
    schreiben(QStringLiteral("\\liga\\spielerkader\\Alt"), "1\r\n\"Meier\",\"\",\"\",\"\",\"\",\"\",,\r\n");
    // Only the details file exists for "Geist", with no squad file and no list entry. Creating
    // that squad would otherwise adopt or overwrite these details.
    schreiben(QStringLiteral("\\liga\\spielerkader\\spielerkader_details_Geist"), "0\r\n");
    const QByteArray altInhalt = lies(QStringLiteral("\\liga\\spielerkader\\Alt"));
    const QByteArray liste = lies(kKader);
    const QByteArray erste = lies(QStringLiteral("\\liga\\spielerkader\\Erste"));
    OptionenDialog& f = dialog();
    f.neuerKaderFeld->setText(fall.eingabe);

    f.kaderErstellen();

    ASSERT_EQ(meldungen_->gezeigt.size(), 1u);
    EXPECT_EQ(meldungen_->gezeigt[0].text, fall.meldung);
    EXPECT_EQ(meldungen_->gezeigt[0].titel, fall.titel);
    EXPECT_EQ(f.neuerKaderFeld->text(), fall.feldDanach);
    EXPECT_EQ(boxListe(f.kaderAuswahl), (QStringList{"default", "Erste"}));
    EXPECT_EQ(lies(kKader), liste);
    EXPECT_EQ(lies(QStringLiteral("\\liga\\spielerkader\\Alt")), altInhalt);
    EXPECT_EQ(lies(QStringLiteral("\\liga\\spielerkader\\Erste")), erste);
    // The placeholder text must not turn into a squad file of that name.
    EXPECT_FALSE(gibt(QStringLiteral("\\liga\\spielerkader\\[Spielerkader]")));
    // Seeding wrote only the details file, so a squad file here could come only from the refused
    // click.
    EXPECT_FALSE(gibt(QStringLiteral("\\liga\\spielerkader\\Geist")));
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, KaderAbweisungTest,
    ::testing::Values(
        KaderFall{"leerzeichen", "a b", kMeldungKadername, "info", "[Bitte Spielerkader eingeben]"},
        KaderFall{"divisionsstrich", "x\u2215y", kMeldungKadername, "info", "[Bitte Spielerkader eingeben]"},
        KaderFall{"rueckstrich", "x\\y", kMeldungKadername, "info", "[Bitte Spielerkader eingeben]"},
        KaderFall{"platzhalterNachAbweisung", "[Bitte Spielerkader eingeben]", kMeldungKadername, "info",
                  "[Bitte Spielerkader eingeben]"},
        KaderFall{"platzhalter", "[Spielerkader]", kMeldungKaderNameFehlt, "Info", "[Spielerkader]"},
        KaderFall{"leer", "", kMeldungKaderNameFehlt, "Info", ""},
        KaderFall{"inListeAndereSchreibweise", "ERSTE", kMeldungKaderVorhanden, "Info", "ERSTE"},
        KaderFall{"kaderdateiAufDerPlatte", "Alt", kMeldungKaderVorhanden, "Info", "Alt"},
        KaderFall{"detailsdateiAufDerPlatte", "Geist", kMeldungKaderVorhanden, "Info", "Geist"}),
    fallName);

// Unlike saving a training file, creating a squad changes the list and the box but not the
// selection file: the box shows "Neu" while "default" stays current.
TEST_F(OptionenTest, SpielerkaderErstellenLegtDenKaderAnOhneIhnAktuellZuMachen) {
    OptionenDialog& f = dialog();
    f.neuerKaderFeld->setText(QStringLiteral("Neu"));
    f.kaderErstellen();

    EXPECT_EQ(texte(), std::vector<QString>{kMeldungKaderErstellt});
    EXPECT_EQ(lies(kKader), "3\r\n\"default\"\r\n\"Erste\"\r\n\"Neu\"\r\n");
    EXPECT_EQ(lies(QStringLiteral("\\liga\\spielerkader\\Neu")), "0\r\n");
    EXPECT_EQ(boxListe(f.kaderAuswahl), (QStringList{"default", "Erste", "Neu"}));
    EXPECT_EQ(f.kaderAuswahl->text(), QStringLiteral("Neu"));
    // The box text alone does not make a squad current; this file decides, and it keeps its old
    // value.
    EXPECT_EQ(lies(QStringLiteral("\\liga\\WPK_aktuelle_spielerkadereinheit")), "\"default\"\r\n");
    // Its details and absences files come with the first start that has it current.
    EXPECT_FALSE(gibt(QStringLiteral("\\liga\\spielerkader\\spielerkader_details_Neu")));
}

// A squad named as clubs write it: its file keeps the "/" as "∕", its name stands in the list.
TEST_F(OptionenTest, SpielerkaderMitSchraegstrichImNamen) {
    OptionenDialog& f = dialog();
    f.neuerKaderFeld->setText(QStringLiteral("A/B-Jugend"));
    f.kaderErstellen();
    EXPECT_EQ(texte(), std::vector<QString>{kMeldungKaderErstellt});
    EXPECT_EQ(lies(kKader), "3\r\n\"default\"\r\n\"Erste\"\r\n\"A/B-Jugend\"\r\n");
    // Folder and name are passed separately so that the name's "/" can be told from a path
    // separator.
    const QFileInfo datei(pfad(QStringLiteral("\\liga\\spielerkader\\"), QStringLiteral("A/B-Jugend")));
    EXPECT_TRUE(datei.isFile());
    // fileName() returns what follows the last separator. Had the "/" gone into the path
    // unchanged, the result would be "B-Jugend", not the whole name.
    EXPECT_EQ(datei.fileName(), QStringLiteral("A\u2215B-Jugend"));
}

// Pins the order of effects when the current squad "default" lacks its details file: the new squad
// is entered in the list, the details file is created anew, and then the program ends with its own
// message instead of the usual success message.
TEST_F(OptionenTest, SpielerkaderErstellenEndetWennDieDetailsDesAktuellenKadersFehlen) {
    QFile::remove(pfad(QStringLiteral("\\liga\\spielerkader\\spielerkader_details_default")));
    OptionenDialog& f = dialog();
    f.neuerKaderFeld->setText(QStringLiteral("Neu"));
    // The program's end arrives as an exception here, which lets the test go on and inspect the
    // files left behind.
    EXPECT_THROW(f.kaderErstellen(), ProgrammEnde);
    EXPECT_EQ(texte(), std::vector<QString>{kMeldungNeueDetails});
    // The list already holds "Neu" although the program ended, so the entry must be written before
    // the details are looked at.
    EXPECT_EQ(lies(kKader), "3\r\n\"default\"\r\n\"Erste\"\r\n\"Neu\"\r\n");
    EXPECT_TRUE(gibt(QStringLiteral("\\liga\\spielerkader\\spielerkader_details_default")));
}

// ---------------------------------------------------------------------------------------
// "Liga löschen", "Spielerkader löschen"

struct LoeschFall {
    const char* name;
    bool liga;  // else the squad list
    QStringList vorher;
    // Set as the box's text, so it may also be a name that the list does not contain.
    QString gewaehlt;
    // Consumed in the order given, one for each question. A No as the first answer means that the
    // second question is not asked.
    std::vector<Antwort> antworten;
    std::vector<QString> meldungen;
    // Empty can serve as the marker because a list without names is still "0\r\n", never an empty
    // file.
    QByteArray nachher;  // empty: the file is unchanged
    QStringList boxListe;  // the box's list afterwards
    QString boxText;
};
void PrintTo(const LoeschFall& f, std::ostream* os) { *os << f.name; }

class NamenLoeschenTest : public OptionenTest, public ::testing::WithParamInterface<LoeschFall> {};

// One body covers leagues and squads, since both deletions follow the same course: two questions,
// then a result message, with the file and the box changed only on success.
TEST_P(NamenLoeschenTest, Loeschen) {
    const LoeschFall& fall = GetParam();
    const QString datei = fall.liga ? kLigen : kKader;
    // Replaces the fixture's list before the dialog is opened, so file and box start from the
    // names of the case.
    schreiben(datei, namensliste(fall.vorher));
    const QByteArray vorher = lies(datei);
    OptionenDialog& f = dialog();
    ComboBox* box = fall.liga ? f.ligaAuswahl : f.kaderAuswahl;
    box->setText(fall.gewaehlt);
    for (Antwort a : fall.antworten) meldungen_->antworte(a);

    if (fall.liga)
        f.ligaLoeschen();
    else
        f.kaderLoeschen();

    EXPECT_EQ(texte(), fall.meldungen);
    // Compared as bytes, so a list rewritten with the same names but another count or line end
    // would fail as well.
    EXPECT_EQ(lies(datei), fall.nachher.isEmpty() ? vorher : fall.nachher);
    EXPECT_EQ(boxListe(box), fall.boxListe);
    EXPECT_EQ(box->text(), fall.boxText);
    // No selection file changes.
    EXPECT_EQ(lies(QStringLiteral("\\liga\\WPK_aktuelle_liga")), "\"Kreisliga\"\r\n");
    // Holds even where the deleted name is the current one: "ligaDieEinzige" removes "Kreisliga",
    // and the selection file still names it.
    EXPECT_EQ(lies(QStringLiteral("\\liga\\WPK_aktuelle_spielerkadereinheit")), "\"default\"\r\n");
}

const std::vector<Antwort> kJaJa = {Antwort::Ja, Antwort::Ja};
const std::vector<QString> kLigaFragen = {kFrageLigaLoeschen, kFrageWirklich};
const std::vector<QString> kKaderFragen = {kFrageKaderLoeschen, kFrageWirklich};

// Takes the vector by value, so the shared question lists stay unchanged and each case gets its
// own copy with the closing message added.
std::vector<QString> mit(std::vector<QString> v, const QString& s) {
    v.push_back(s);
    return v;
}

// Deletion removes each occurrence of the chosen name and no other. In "ligaDefaultBleibt" four
// names become three and both "default" entries stay; in "ligaDefaultGewaehlt" both go and the
// count is 1. The box then shows the last remaining name, or "default" when none is left.
// Comparison is exact: "erste" does not match "Erste", although creating a squad ignores case. An
// unlisted name is reported only after both questions.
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

// The list announces three names, holds two, and the second lacks its closing quote. Rewriting
// what could be read would lose the rest, so the file must stay byte for byte the same.
TEST_F(OptionenTest, LoeschenEinerBeschaedigtenListeSchreibtNichts) {
    schreiben(kKader, "3\r\n\"default\"\r\n\"Erste\r\n");
    OptionenDialog& f = dialog();
    f.kaderAuswahl->setText(QStringLiteral("default"));
    // Serves as the answer whenever none is queued, here for both questions.
    meldungen_->standard = Antwort::Ja;
    f.kaderLoeschen();
    EXPECT_EQ(lies(kKader), "3\r\n\"default\"\r\n\"Erste\r\n");
    // Two questions and one error message. The assertion protects the index 2 used next.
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
    // Needed beside the list above, because an empty list could also mean that the last entry was
    // deleted and the file is now "0\r\n".
    bool geaendert;
};
void PrintTo(const EintragLoeschFall& f, std::ostream* os) { *os << f.name; }

class EintragLoeschenTest : public OptionenTest, public ::testing::WithParamInterface<EintragLoeschFall> {};

// Deletes by the date in the box's text. The expected file is rebuilt by the same helper that
// wrote the original, so the count and the player slots of the surviving entries are compared too.
TEST_P(EintragLoeschenTest, Loeschen) {
    const EintragLoeschFall& fall = GetParam();
    const QByteArray vorher = lies(kTd2023);
    OptionenDialog& f = dialog();
    f.eintragsdatumAuswahl->setText(fall.text);
    for (Antwort a : fall.antworten) meldungen_->antworte(a);

    f.trainingseinheitLoeschen();

    EXPECT_EQ(texte(), fall.meldungen);
    // An entry takes 27 records: date and title, the game line, and 25 players. Deleting
    // 05.03.2024 from the three entries therefore shrinks the file from 82 records to 28, the
    // count included.
    EXPECT_EQ(lies(kTd2023), fall.geaendert ? alteDatei(fall.bleiben) : vorher);
}

const std::vector<QString> kEintragFragen = {kFrageEintragLoeschen, kFrageWirklich};

// A date stands for all entries of that day: "zweiAmSelbenTag" removes two at once, while "einer"
// keeps those two in file order. An empty box is refused before any question, but "n.n" passes
// both questions and then gets the same message. A date without an entry leaves the file
// unchanged.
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

// Two deletions in one open dialog. The first must refill the box, so the deleted day is no longer
// offered; the second empties the file and takes the box back to its empty state.
TEST_F(OptionenTest, EintragLoeschenFuelltDieBoxMitDenUebrigenDaten) {
    OptionenDialog& f = dialog();
    f.eintragsdatumAuswahl->setText(QStringLiteral("05.03.2024"));
    meldungen_->standard = Antwort::Ja;
    f.trainingseinheitLoeschen();
    EXPECT_EQ(boxListe(f.eintragsdatumAuswahl), (QStringList{"12.03.2024"}));
    EXPECT_EQ(f.eintragsdatumAuswahl->text(), QStringLiteral("12.03.2024"));

    // Set explicitly so that the second deletion has its date even if the expectation just above
    // failed, since EXPECT does not stop the test.
    f.eintragsdatumAuswahl->setText(QStringLiteral("12.03.2024"));
    f.trainingseinheitLoeschen();
    EXPECT_EQ(lies(kTd2023), "0\r\n");
    EXPECT_TRUE(boxListe(f.eintragsdatumAuswahl).isEmpty());
    EXPECT_EQ(f.eintragsdatumAuswahl->text(), QStringLiteral("n.n"));
}

TEST_F(OptionenTest, EintragLoeschenEntferntDasDatumAuchAusDerKodiertenDatei) {
    // Both files hold the 5th and the 12th; the coded file must lose the 5th as well, or the
    // next save of the capture would write it back into the old file.
    Beteiligungsdatei kodiert{BeteiligungsLayout::Kodiert,
                              {neue_sitzung(Date::fromYmd(2024, 3, 12), {QStringLiteral("Anna")}),
                               neue_sitzung(Date::fromYmd(2024, 3, 5), {QStringLiteral("Anna")})}};
    // Written before the dialog is opened. The fixture's own coded file for "td2023" has no
    // sessions and would have nothing to lose.
    beteiligung_schreiben(kodiert, QStringLiteral("td2023"));
    OptionenDialog& f = dialog();
    f.eintragsdatumAuswahl->setText(QStringLiteral("05.03.2024"));
    meldungen_->standard = Antwort::Ja;
    f.trainingseinheitLoeschen();
    const Beteiligungsdatei danach = beteiligung_lesen(BeteiligungsLayout::Kodiert, QStringLiteral("td2023"));
    // Stops the test before sitzungen[0] is read if nothing is left.
    ASSERT_EQ(danach.sitzungen.size(), 1u);
    EXPECT_EQ(danach.sitzungen[0].tag(), Date::fromYmd(2024, 3, 12));
    // The old file drops two entries for the 5th, the coded one a single session: the date links
    // the two files, not the number of entries.
    EXPECT_EQ(lies(kTd2023), alteDatei({{tag(2024, 3, 12), QStringLiteral("Technik")}}));
}

// Deleting rewrites the whole file, including entries that stay. A surviving entry whose date was
// stored as text must come out as a date item for the same day.
TEST_F(OptionenTest, EintragLoeschenSchreibtEinDatumAlsTextAlsDatumZurueck) {
    // The text date belongs to the entry that survives; the deleted one has a proper date.
    schreiben(kTd2023, alteDatei({{Item::text(QStringLiteral("12.03.2024")), QStringLiteral("Technik")},
                            {tag(2024, 3, 5), QStringLiteral("Kondition")}}));
    OptionenDialog& f = dialog();
    f.eintragsdatumAuswahl->setText(QStringLiteral("05.03.2024"));
    meldungen_->standard = Antwort::Ja;
    f.trainingseinheitLoeschen();
    EXPECT_EQ(lies(kTd2023), alteDatei({{tag(2024, 3, 12), QStringLiteral("Technik")}}));
}

// The current training file is taken from disk at the click, not remembered from the opening of
// the dialog. Otherwise the deletion would go into a file that is no longer current.
TEST_F(OptionenTest, EintragLoeschenWirktAufDieTrainingsdateiDieBeimKlickAktuellIst) {
    OptionenDialog& f = dialog();  // the entry box lists the dates of td2023
    const QByteArray td2023 = lies(kTd2023);
    // Switches the selection file behind the open dialog, whose box was filled from "td2023".
    schreiben(QStringLiteral("\\liga\\trainingsdatei"), RecordWriter().text(QStringLiteral("td2024")));
    // This date exists only in "td2024", as its single entry, so a successful deletion leaves that
    // file with the count 0.
    f.eintragsdatumAuswahl->setText(QStringLiteral("09.01.2024"));
    meldungen_->standard = Antwort::Ja;
    f.trainingseinheitLoeschen();
    EXPECT_EQ(lies(QStringLiteral("\\liga\\trainingsbeteiligung\\TDPWK_td2024")), "0\r\n");
    // Confirms that the file the box was filled from is not touched.
    EXPECT_EQ(lies(kTd2023), td2023);
}

// ---------------------------------------------------------------------------------------
// The menu entry

TEST_F(OptionenTest, MenueeintragOptionenZeigtDenDialog) {
    // Goes through the main window's event and not through dialog(), which shows the form by
    // itself and would let the test pass without a working menu entry.
    hauptfenster().ereignisAusloesen(Hauptereignis::Optionen);
    ASSERT_TRUE(Forms::isLoaded(QStringLiteral("OptionenDialog")));
    EXPECT_TRUE(Forms::get(QStringLiteral("OptionenDialog"))->isVisible());
}

}  // namespace
}  // namespace pwk::test
