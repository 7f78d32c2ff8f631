// The settings of this installation: the addresses of the maker's servers, the FTP
// account and the product's contact data. They live in the INI file "pitchwerk.ini" in
// the working folder; every key that is missing or empty there takes a compiled-in
// default (neutral placeholders under the reserved domain example.org).
//
// No password is compiled in. The FTP password comes only from the environment variable
// PWK_FTP_PASSWORT or the INI file's key "server/ftp_passwort"; the program never writes,
// logs or shows it.
//
// INI layout (all keys optional):
//   [server]
//   web=http://www.example.org/pitchwerk          news and program updates
//   uebungen=http://www.example.org/pitchwerk     exercise download
//   ftp=ftp://ftp.example.org                     exercise upload
//   ftp_benutzer=pitchwerk
//   ftp_passwort=...
//   ftp_ohne_verschluesselung=0                   1: the upload may log in without TLS
//   zeitlimit=30                                  seconds a transfer may wait for a byte
//   frist=60                                      seconds a data file, package or checksum
//                                                 transfer may take in all
//   frist_programm=600                            seconds the update's transfer may take
//   grenze_daten_kb=4096                          the largest data file taken, in KB
//   grenze_paket_kb=40960                         the largest package (exercises, units,
//                                                 plans, tactics), in KB
//   grenze_programm_kb=204800                     the largest program file, in KB
//   grenze_pruefsumme_kb=1                        the largest checksum file, in KB
//   [speicher]
//   dateien_mb=64                                 memory for parsed data files kept between reads
//   grenze_datei_kb=40960                         the largest local data file read (a restore
//                                                 included), in KB
//   [produkt]
//   webadresse=http://www.example.org/pitchwerk
//   email=pitchwerk@example.org
//   autor=Pitchwerk-Team
//   [webseite]
//   muster_spiel=<game key>                       the match report the screenshots show
//   muster_spieler=<name>                         the player view the site shows (empty: the list's first)
//   muster_mannschaft=<team>                      the team short info the site shows (empty: the list's first)
//   ballbild=ball.png                             the ball picture of every page (relative: to the working folder)
//   rechtezeile=© <autor>, <email>                the pages' footer line
//   kontakt=<email>                               the contact address of the pages
//   [datenaustausch]
//   adresse=http://www.example.org/pitchwerk      written into \liga\INTV at the first start
#pragma once

#include <QString>

namespace pwk {

class Einstellungen {
public:
    // The compiled-in defaults alone.
    static Einstellungen standard();

    const QString& webServer() const { return webServer_; }
    const QString& uebungsServer() const { return uebungsServer_; }
    const QString& ftpServer() const { return ftpServer_; }
    const QString& ftpBenutzer() const { return ftpBenutzer_; }
    // True when the exercise upload may log in to a server that offers no TLS, sending the
    // password in plain text; off unless the INI file says 1.
    bool ftpOhneVerschluesselung() const { return ftpOhneVerschluesselung_; }
    const QString& produktWebadresse() const { return produktWebadresse_; }
    const QString& email() const { return email_; }
    // The product's e-mail address as the settings name it under "produkt/email"; empty
    // when they name none. Printed pages take this one, so that with none set they print
    // no address and no label for it.
    const QString& produktEmail() const { return produktEmail_; }
    const QString& autor() const { return autor_; }
    // The placeholder base address of the data exchange for a new data folder.
    const QString& datenaustauschAdresse() const { return datenaustauschAdresse_; }
    // The time-out of a transfer with no byte arriving, in seconds (at least 1).
    int zeitlimitSekunden() const { return zeitlimitSekunden_; }
    // The overall deadline of a transfer, in seconds (at least 1): of a data file, package
    // or checksum, and of a program file.
    int fristSekunden() const { return fristSekunden_; }
    int fristProgrammSekunden() const { return fristProgrammSekunden_; }
    // The size limits of transfers, in kilobytes of 1024 bytes (at least 1).
    qint64 grenzeDatenKb() const { return grenzeDatenKb_; }
    qint64 grenzePaketKb() const { return grenzePaketKb_; }
    qint64 grenzeProgrammKb() const { return grenzeProgrammKb_; }
    qint64 grenzePruefsummeKb() const { return grenzePruefsummeKb_; }
    // The memory the parsed data files kept between reads may take, in MiB (at least 1).
    int dateienSpeicherMiB() const { return dateienSpeicherMiB_; }
    // The size limit of local data files, in kilobytes (at least 1); see dateiEinlesen.
    qint64 grenzeDateiKb() const { return grenzeDateiKb_; }
    // The game key of the match list entry the web site's screenshots show; empty: the
    // list's first entry.
    const QString& musterSpiel() const { return musterSpiel_; }
    // The web site's player and team samples (empty: the list's first entry), the ball
    // picture file, the footer line and the contact address.
    const QString& musterSpieler() const { return musterSpieler_; }
    const QString& musterMannschaft() const { return musterMannschaft_; }
    const QString& ballbild() const { return ballbild_; }
    const QString& rechtezeile() const { return rechtezeile_; }
    const QString& kontakt() const { return kontakt_; }

private:
    friend Einstellungen einstellungen();
    void webseiteVorgaben();
    QString webServer_;
    QString uebungsServer_;
    QString ftpServer_;
    QString ftpBenutzer_;
    bool ftpOhneVerschluesselung_ = false;
    QString produktWebadresse_;
    QString email_;
    QString produktEmail_;
    QString autor_;
    QString datenaustauschAdresse_;
    int zeitlimitSekunden_ = 30;
    int fristSekunden_ = 60;
    int fristProgrammSekunden_ = 600;
    // About ten times the largest the program writes itself: an attendance file of 300
    // sessions (310 KB), the exercise package of 2000 exercises of 40 elements (4.3 MB).
    qint64 grenzeDatenKb_ = 4096;
    qint64 grenzePaketKb_ = 40 * 1024;
    qint64 grenzeProgrammKb_ = 200 * 1024;
    qint64 grenzePruefsummeKb_ = 1;
    int dateienSpeicherMiB_ = 64;
    qint64 grenzeDateiKb_ = 40960;
    QString musterSpiel_;
    QString musterSpieler_;
    QString musterMannschaft_;
    QString ballbild_;
    QString rechtezeile_;
    QString kontakt_;
};

// Reads "pitchwerk.ini" in the current working folder. A missing or unreadable file
// gives the defaults.
Einstellungen einstellungen();

// The product line of pages and pictures: "PWK Pitchwerk", then a blank and the product's
// web address when the settings name one.
QString produktzeile();

// The FTP password: PWK_FTP_PASSWORT when set and not empty, else the INI file's
// "server/ftp_passwort", else empty. Keep it out of every message and log.
QString ftpPasswort();

}  // namespace pwk
