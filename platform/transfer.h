// Internet transfer over libcurl: the one layer every download and upload of the program
// goes through.
//
//  - Only http, https, ftp and ftps addresses are fetched, also after a redirect. TLS
//    certificates and host names are always checked.
//  - A status of 400 or more, a connection that cannot be made, a time-out (no connection
//    within the connect time, or no byte for the stall time once connected; a server's
//    login, as FTP's, counts as bytes after the connection), a body shorter than its
//    Content-Length, a transfer that outlasts its overall deadline and a body longer than
//    the size limit of its kind of file are failures.
//  - Names put into an address are percent-encoded with adresseName().
//  - While a transfer runs, a caller-given wait function is called about every 50 ms, also
//    while bytes trickle in, and between chunks (the windows yield to the message loop
//    there); a cancel test asked at the same moments stops the transfer at once.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

namespace pwk {

// The time-outs of every transfer, in milliseconds. The stall time is the setting
// "[server] zeitlimit" of pitchwerk.ini (seconds, default 30) until a test sets its own.
struct TransferZeiten {
    int verbinden = 15000;  // to make the connection
    int stillstand = 30000;  // with no byte arriving
};
TransferZeiten transferZeiten();
void transferZeitenSetzen(const TransferZeiten& zeiten);  // for tests: short time-outs

// The kind of file a transfer fetches; each kind has its own size limit and overall deadline.
enum class TransferArt {
    Daten,  // a data file: a list, a league, a squad, a game, a training file, the news
    Paket,  // an exercise, training-unit, plan or tactic package
    Programm,  // a program file (the update)
    Pruefsumme,  // the checksum file of a program file
};

// The limits of one kind of transfer: the most body bytes taken, and the time the whole
// transfer may take from its start, in milliseconds.
struct TransferGrenzen {
    std::int64_t hoechstBytes;
    int gesamtMs;
};
// The limits of the kind: a test's own, else the installation's settings of pitchwerk.ini
// [server] (frist and frist_programm in seconds; grenze_daten_kb, grenze_paket_kb,
// grenze_programm_kb and grenze_pruefsumme_kb in kilobytes), else their defaults.
TransferGrenzen transferGrenzen(TransferArt art);
void transferGrenzenSetzen(TransferArt art, const TransferGrenzen& g);  // for tests
void transferGrenzenZuruecksetzen();  // for tests: the settings' limits again, for every kind
// The size limit in plain German for messages: "8 MB", "1 KB", "1,5 MB".
QString transferGrenzeText(TransferArt art);
// A number of bytes as transferGrenzeText() writes it.
QString groesseText(std::int64_t bytes);
// The overall deadline in plain German for messages: "60 Sekunden", "10 Minuten".
QString transferFristText(TransferArt art);
// A span of milliseconds in whole seconds, rounded up, as transferFristText() writes it.
QString dauerText(int ms);
// The sentences of a message that say a transfer of the kind ended at its size limit
// ("Die Datei vom Server ist größer als erlaubt (höchstens 200 MB).") or at its deadline
// ("Der Download hat länger als 10 Minuten gedauert und wurde beendet.").
QString zuGrossText(TransferArt art);
QString fristText(TransferArt art);
// The sentence of a message for a server that answered but did not deliver (a failure of
// class Status or Kurz): "Der Server meldet einen Fehler (500)." for an error status, else
// "Der Server hat die Datei nicht vollständig geliefert." (fewer bytes than announced, an
// empty body, a range that does not start at byte 0).
QString serverAntwortText(long status);
// The sentence for a server that took the connection and then sent nothing for the stall
// time: "Der Server „127.0.0.1“ hat 30 Sekunden lang nicht geantwortet."
QString stillstandText(const QString& server);
// The sentence for an answer that redirects to an address of a kind no transfer fetches
// (file://, or ftp:// where only a web server is asked).
QString umleitungText();

// A name (a league, a key) as it may stand in an address: percent-encoded.
QString adresseName(const QString& name);

// True for http, https, ftp and ftps addresses.
bool adresseErlaubt(const QString& adresse);

struct TransferRueckmeldung {
    // Called about every 50 ms while waiting and after each chunk (yield to the message
    // loop here). May be empty.
    std::function<void()> warten;
    // Asked at the same moments; true stops the transfer, which then fails as abgebrochen.
    std::function<bool()> abbrechen;
};

// The feedback of a transfer that a window runs: the message loop gets its turn (the window
// repaints, its close box and buttons work), and the transfer stops once the flag is true.
TransferRueckmeldung fensterRueckmeldung(const bool& abbrechen);

// Why a transfer failed.
enum class TransferFehler {
    Keiner,
    Verbindung,  // no connection, refused address, time-out, TLS check failed
    Status,  // status 400 or more, or a range answer that does not start at byte 0
    Kurz,  // fewer bytes than announced, or an empty body where one is needed
    Pruefsumme,  // the checked download: the body does not match its checksum
    Schreiben,  // the local file could not be written or renamed
    Abgebrochen,
    ZuGross,  // the body is longer than the kind's size limit, or a Content-Length announced
              // more: then refused before a body byte was taken
    Frist,  // the transfer's overall deadline passed
    KeinTls,  // an upload that may log in only over TLS: the server offers none
    Umleitung,  // the server redirected to an address whose scheme is not fetched
};

struct GanzesErgebnis {
    TransferFehler fehler = TransferFehler::Keiner;
    long status = 0;
    QByteArray inhalt;
    bool stillstand = false;  // Verbindung: connected, then no byte for the stall time
    bool ok() const { return fehler == TransferFehler::Keiner; }
};

// Which schemes a transfer may use, also after a redirect.
enum class Schemata {
    Alle,  // http, https, ftp, ftps
    NurHttp,  // http and https: a web server's answer with its status
};

// Whole-body GET: the answer's body in memory, within the size limit of its kind. For small
// files (lists, news, checksums, data files, packages).
GanzesErgebnis ganzHolen(const QString& adresse, const TransferRueckmeldung& rueck = {},
                         Schemata schemata = Schemata::Alle, TransferArt art = TransferArt::Daten);

// Ranged GET from byte 0 ("Range: bytes=0-"), read in chunks of 1024 bytes. The answer is
// taken when its status is 200, or 206 with a range from byte 0.
//
// Chunks are handed over in order as the bytes arrive: every chunk but the last holds
// exactly 1024 bytes; after the last bytes follows one empty chunk, unless the last chunk
// held a single byte (the program's chunk loop ends with a chunk of at most one byte).
// laenge is the announced Content-Length, or -1 when none was sent. Returning false from
// the chunk function stops the transfer as Schreiben.
struct Chunk {
    const char* daten;
    int groesse;
    std::int64_t empfangen;  // bytes so far, this chunk included
    std::int64_t laenge;  // Content-Length or -1
};
struct BereichErgebnis {
    TransferFehler fehler = TransferFehler::Keiner;
    long status = 0;
    std::int64_t laenge = -1;
    std::int64_t empfangen = 0;
    bool ok() const { return fehler == TransferFehler::Keiner; }
};
// The limits of the kind hold as for ganzHolen(): a body over the size limit stops as
// ZuGross, handed over only up to the limit.
BereichErgebnis bereichHolen(const QString& adresse, const std::function<bool(const Chunk&)>& chunk,
                             const TransferRueckmeldung& rueck = {}, TransferArt art = TransferArt::Daten,
                             Schemata schemata = Schemata::Alle);

// The progress of a chunk in whole percent: 100 x empfangen / laenge rounded half to even,
// never above 100; 0 while the length is unknown.
int fortschrittProzent(std::int64_t empfangen, std::int64_t laenge);

// The checked download of a program file, from a web server only (http and https, also
// after a redirect: a redirect elsewhere fails as Umleitung). Fetches <adresse>.sha256 (its first word is the
// body's SHA-256 in hex, any case; limits of Pruefsumme), then the body by bereichHolen()
// (limits of Programm) into a fresh file beside ziel, and renames it to ziel only when: the
// status is accepted, the bytes equal a sent Content-Length, the body is not empty, and its
// SHA-256 matches. Otherwise the fresh file is removed and nothing else is touched: a
// leftover ziel stays as it was, and downloaded code is never put in place unchecked.
//
// The fresh file is made under a new random name ("." + ziel's name + ".teil", then the
// safe rewrite's temporary mark, see frischeDateiAnlegen()), so no existing file or planted
// link is ever opened for writing; the rename replaces a link at ziel, never follows it.
//
// fortschritt gets each chunk's percent (fortschrittProzent) as the chunk is written.
struct DownloadErgebnis {
    TransferFehler fehler = TransferFehler::Keiner;
    std::int64_t bytes = 0;
    // The file a failure concerns: Pruefsumme (the .sha256) or Programm (the body).
    TransferArt art = TransferArt::Programm;
    long status = 0;  // the HTTP status of the answer a failure concerns (0: none)
    int fehlernummer = 0;  // Schreiben: the errno of the write that failed (0: not known)
    bool ok() const { return fehler == TransferFehler::Keiner; }
};
DownloadErgebnis gepruefterDownload(const QString& adresse, const QString& ziel,
                                    const std::function<void(int prozent)>& fortschritt,
                                    const TransferRueckmeldung& rueck = {});

// FTP or FTPS upload of a whole file to the address (ftp://host/folder/name or ftps://...),
// logged in with user and password. The password goes only to the server: never into the
// address, a message or a log. Unless the caller allows a plain login, the login goes only
// over TLS: a server that refuses it ("AUTH TLS") is left at once, before the user name
// and password are sent, and the upload fails as KeinTls. Certificates are always checked.
// The upload counts only when the server confirmed the whole file (all bytes sent and the
// transfer's closing answer below 400); otherwise fehler tells why, meldung holds
// libcurl's text and antwortZeile the server's last reply (neither holds the password).
struct HochladeErgebnis {
    TransferFehler fehler = TransferFehler::Keiner;
    long antwort = 0;  // the server's last reply code
    QString meldung;
    QString antwortZeile;  // the server's last reply line ("550 Permission denied."), or empty
    bool stillstand = false;  // Verbindung: no byte moved for the stall time
    bool ok() const { return fehler == TransferFehler::Keiner; }
};
enum class FtpAnmeldung {
    NurVerschluesselt,  // user and password only over TLS
    AuchUnverschluesselt,  // TLS when the server offers it, else a plain login
};
// The upload has the stall time and the overall deadline of its kind.
HochladeErgebnis ftpHochladen(const QString& adresse, const QString& benutzer, const QString& passwort,
                              const QByteArray& inhalt, const TransferRueckmeldung& rueck = {},
                              FtpAnmeldung anmeldung = FtpAnmeldung::NurVerschluesselt,
                              TransferArt art = TransferArt::Paket);

}  // namespace pwk
