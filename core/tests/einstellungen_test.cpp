/*
 * Checks how settings are put together: built-in defaults, overridden key by key by pitchwerk.ini
 * in the working folder. The tests rewrite that file and call einstellungen() again, so a new call
 * must see the new content. The FTP password takes its own route: first the environment variable,
 * then the file, otherwise empty. The fixture therefore clears the variable before each test and
 * puts it back afterwards.
 */
#include "core/dateien/einstellungen.h"
#include "core/dateien/record.h"

#include "core/tests/testhilfe.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// Each test runs in a fresh working folder, without PWK_FTP_PASSWORT.
class EinstellungenTest : public pwk::test::ArbeitsordnerTest {
protected:
    void SetUp() override {
        ArbeitsordnerTest::SetUp();
        // A failed ASSERT in the base class leaves only that function, so the test has to be
        // stopped here as well.
        if (HasFatalFailure()) return;
        passwortVorher_ = qgetenv("PWK_FTP_PASSWORT");
        // qgetenv gives an empty value both for an unset and for an empty variable, so whether it
        // was set is kept separately.
        hattePasswort_ = qEnvironmentVariableIsSet("PWK_FTP_PASSWORT");
        qunsetenv("PWK_FTP_PASSWORT");
    }
    void TearDown() override {
        ArbeitsordnerTest::TearDown();
        // The variable belongs to the whole process, so later tests would see a change left here.
        // One that was not set is removed again, not set to empty.
        if (hattePasswort_) qputenv("PWK_FTP_PASSWORT", passwortVorher_);
        else qunsetenv("PWK_FTP_PASSWORT");
    }
    // Opening for writing empties the file, so each call replaces all earlier settings and does
    // not add to them. The file is closed when f goes out of scope, so its content is complete
    // before the settings are read.
    void ini(const QByteArray& inhalt, const QString& name = QStringLiteral("pitchwerk.ini")) {
        QFile f(arbeit_.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
    }

    QByteArray passwortVorher_;
    bool hattePasswort_ = false;
};

TEST_F(EinstellungenTest, OhneIniGeltenDieNeutralenVorgaben) {
    const pwk::Einstellungen e = pwk::einstellungen();
    EXPECT_EQ(e.datenaustauschAdresse(), QStringLiteral("http://www.example.org/pitchwerk"));
    EXPECT_EQ(e.webServer(), QStringLiteral("http://www.example.org/pitchwerk"));
    EXPECT_EQ(e.ftpServer(), QStringLiteral("ftp://ftp.example.org"));
    EXPECT_EQ(e.ftpBenutzer(), QStringLiteral("pitchwerk"));
    // Every default lies under the reserved example domain; the product's web address has
    // none, so pages print none until the settings name it.
    EXPECT_TRUE(e.produktWebadresse().isEmpty());
    for (const QString& adresse : {e.webServer(), e.uebungsServer(), e.ftpServer(), e.email(), e.datenaustauschAdresse()}) {
        EXPECT_TRUE(adresse.contains(QStringLiteral("example.org"))) << adresse.toStdString();
    }
    // There is no default password; without the variable and the file it is empty.
    EXPECT_TRUE(pwk::ftpPasswort().isEmpty());
}

TEST_F(EinstellungenTest, IniUeberschreibtVorgabenLeereSchluesselBehaltenSie) {
    // An empty key such as uebungen and an absent one such as email both keep their default. The
    // quotes hold a value with a comma together and are not part of it.
    ini("[server]\n"
        "web=http://verein.example.net/pwk\n"
        "ftp=ftp://upload.example.net\n"
        "ftp_benutzer=trainer\n"
        "ftp_passwort=geheim\n"
        "uebungen=\n"
        "[produkt]\n"
        "autor=\"Müller, Hans\"\n"
        "[datenaustausch]\n"
        "adresse=http://daten.example.net/liga\n");
    const pwk::Einstellungen e = pwk::einstellungen();
    EXPECT_EQ(e.webServer(), QStringLiteral("http://verein.example.net/pwk"));
    EXPECT_EQ(e.ftpServer(), QStringLiteral("ftp://upload.example.net"));
    EXPECT_EQ(e.ftpBenutzer(), QStringLiteral("trainer"));
    // Compared with standard() and not with a fixed text, so the check still holds if the default
    // changes.
    EXPECT_EQ(e.uebungsServer(), pwk::Einstellungen::standard().uebungsServer());
    EXPECT_EQ(e.autor(), QStringLiteral("Müller, Hans"));
    EXPECT_EQ(e.datenaustauschAdresse(), QStringLiteral("http://daten.example.net/liga"));
    EXPECT_EQ(e.email(), pwk::Einstellungen::standard().email());
    EXPECT_EQ(pwk::ftpPasswort(), QStringLiteral("geheim"));
}

TEST_F(EinstellungenTest, ZeitlimitInSekundenMitVorgabe30) {
    EXPECT_EQ(pwk::einstellungen().zeitlimitSekunden(), 30);
    // Spaces around the number are ignored. Zero, negative, non-numeric and empty values fall back
    // to 30, so a time limit of 0 cannot be set.
    const std::pair<const char*, int> faelle[] = {{"5", 5}, {" 120 ", 120}, {"0", 30}, {"-3", 30}, {"abc", 30}, {"", 30}};
    for (const auto& [wert, sekunden] : faelle) {
        ini(QByteArray("[server]\nzeitlimit=") + wert + "\n");
        EXPECT_EQ(pwk::einstellungen().zeitlimitSekunden(), sekunden) << wert;
    }
}

TEST_F(EinstellungenTest, DateienSpeicherInMiBMitVorgabe64) {
    EXPECT_EQ(pwk::einstellungen().dateienSpeicherMiB(), 64);
    // The same rule as for the time limit: only a number above zero replaces the 64.
    const std::pair<const char*, int> faelle[] = {{"16", 16}, {" 512 ", 512}, {"0", 64}, {"-1", 64}, {"viel", 64}};
    for (const auto& [wert, mib] : faelle) {
        ini(QByteArray("[speicher]\ndateien_mb=") + wert + "\n");
        EXPECT_EQ(pwk::einstellungen().dateienSpeicherMiB(), mib) << wert;
    }
}

// The local size limit takes every data file and package a download may bring, so nothing
// the program fetched is refused when it is read.
TEST_F(EinstellungenTest, GrenzeLokalerDateienInKbMitVorgabe40960) {
    const pwk::Einstellungen vorgabe = pwk::einstellungen();
    EXPECT_EQ(vorgabe.grenzeDateiKb(), 40960);
    // The setting counts units of 1024 bytes and the constant counts bytes: 40960 * 1024 =
    // 41943040.
    EXPECT_EQ(vorgabe.grenzeDateiKb() * 1024, pwk::kDateigroesseStandardGrenze);
    EXPECT_GE(vorgabe.grenzeDateiKb(), vorgabe.grenzePaketKb());
    EXPECT_GE(vorgabe.grenzeDateiKb(), vorgabe.grenzeDatenKb());
    // 81920 is accepted, so the default is not an upper bound.
    const std::pair<const char*, qint64> faelle[] = {{"100", 100}, {" 81920 ", 81920}, {"0", 40960}, {"-5", 40960}, {"x", 40960}};
    for (const auto& [wert, kb] : faelle) {
        ini(QByteArray("[speicher]\ngrenze_datei_kb=") + wert + "\n");
        EXPECT_EQ(pwk::einstellungen().grenzeDateiKb(), kb) << wert;
    }
}

TEST_F(EinstellungenTest, IniNameOhneRuecksichtAufGrossschreibung) {
    // This is the only settings file in the folder, so on a file system that tells case apart it
    // is found only if names are compared without regard to case.
    ini("[datenaustausch]\nadresse=http://gross.example.net\n", QStringLiteral("PitchWerk.INI"));
    EXPECT_EQ(pwk::einstellungen().datenaustauschAdresse(), QStringLiteral("http://gross.example.net"));
}

TEST_F(EinstellungenTest, UmgebungsvariableGehtVorIni) {
    ini("[server]\nftp_passwort=aus_der_datei\n");
    qputenv("PWK_FTP_PASSWORT", "aus_der_umgebung");
    EXPECT_EQ(pwk::ftpPasswort(), QStringLiteral("aus_der_umgebung"));
    // A variable that is set but empty counts as absent, so the password from the file applies
    // again.
    qputenv("PWK_FTP_PASSWORT", "");
    EXPECT_EQ(pwk::ftpPasswort(), QStringLiteral("aus_der_datei"));
}

TEST_F(EinstellungenTest, BeschaedigteIniGibtVorgabenStattAbsturz) {
    // An unclosed section, a key with a control character and a line without a key: reading must
    // get through all of it without throwing.
    ini(QByteArray("\xff\xfe[server\nweb\x01=\n=\n[[["));
    const pwk::Einstellungen e = pwk::einstellungen();
    // Only asks that the addresses are not empty; which values survive from a damaged file is left
    // open.
    EXPECT_FALSE(e.webServer().isEmpty());
    EXPECT_FALSE(e.datenaustauschAdresse().isEmpty());
}

}  // namespace

namespace {

TEST_F(EinstellungenTest, WebseiteFusszeileUndKontaktFolgenAutorUndEmail) {
    pwk::Einstellungen e = pwk::einstellungen();
    EXPECT_EQ(e.ballbild(), QStringLiteral("ball.png"));
    // Without a key of its own the footer is built from author and email, and the contact is the
    // email alone.
    EXPECT_EQ(e.rechtezeile(), QStringLiteral("© Pitchwerk-Team, pitchwerk@example.org"));
    EXPECT_EQ(e.kontakt(), QStringLiteral("pitchwerk@example.org"));
    EXPECT_TRUE(e.musterSpieler().isEmpty());

    ini("[produkt]\nautor=Vereinsheim\nemail=info@example.net\n");
    // Read again after each new file, since e was filled before it was written.
    e = pwk::einstellungen();
    EXPECT_EQ(e.rechtezeile(), QStringLiteral("© Vereinsheim, info@example.net"));
    EXPECT_EQ(e.kontakt(), QStringLiteral("info@example.net"));

    ini("[produkt]\nemail=info@example.net\n[webseite]\nrechtezeile=Alle Rechte\nkontakt=web@example.net\n"
        "ballbild=bilder/ball2.png\nmuster_spieler=Anna Berg\nmuster_mannschaft=FC Nord\n");
    e = pwk::einstellungen();
    EXPECT_EQ(e.rechtezeile(), QStringLiteral("Alle Rechte"));
    EXPECT_EQ(e.kontakt(), QStringLiteral("web@example.net"));
    EXPECT_EQ(e.ballbild(), QStringLiteral("bilder/ball2.png"));
    EXPECT_EQ(e.musterSpieler(), QStringLiteral("Anna Berg"));
    EXPECT_EQ(e.musterMannschaft(), QStringLiteral("FC Nord"));
}

}  // namespace
