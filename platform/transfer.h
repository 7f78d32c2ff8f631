// Internet transfer over libcurl: the one layer every download and upload of the program
// goes through.
//
//  - Only http, https, ftp and ftps addresses are fetched, also after a redirect. TLS
//    certificates and host names are always checked.
//  - A status of 400 or more, a connection that cannot be made, a time-out (no connection
//    within the connect time, or no byte for the stall time) and a body shorter than its
//    Content-Length are failures.
//  - Names put into an address are percent-encoded with adresseName().
//  - While a transfer runs, a caller-given wait function is called about every 50 ms and
//    between chunks (the windows yield to the message loop there), and a cancel test can
//    stop the transfer.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

namespace pwk {

// The time-outs of every transfer, in milliseconds.
struct TransferZeiten {
    int verbinden = 15000;  // to make the connection
    int stillstand = 30000;  // with no byte arriving
};
TransferZeiten transferZeiten();
void transferZeitenSetzen(const TransferZeiten& zeiten);  // for tests: short time-outs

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

// Why a transfer failed.
enum class TransferFehler {
    Keiner,
    Verbindung,  // no connection, refused address, time-out, TLS check failed
    Status,  // status 400 or more, or a range answer that does not start at byte 0
    Kurz,  // fewer bytes than announced, or an empty body where one is needed
    Pruefsumme,  // the checked download: the body does not match its checksum
    Schreiben,  // the local file could not be written or renamed
    Abgebrochen,
};

struct GanzesErgebnis {
    TransferFehler fehler = TransferFehler::Keiner;
    long status = 0;
    QByteArray inhalt;
    bool ok() const { return fehler == TransferFehler::Keiner; }
};

// Whole-body GET: the answer's body in memory. For small files (lists, news, checksums).
GanzesErgebnis ganzHolen(const QString& adresse, const TransferRueckmeldung& rueck = {});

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
BereichErgebnis bereichHolen(const QString& adresse, const std::function<bool(const Chunk&)>& chunk,
                             const TransferRueckmeldung& rueck = {});

// The progress of a chunk in whole percent: 100 x empfangen / laenge rounded half to even,
// never above 100; 0 while the length is unknown.
int fortschrittProzent(std::int64_t empfangen, std::int64_t laenge);

// The checked download of a program file. Fetches <adresse>.sha256 (its first word is the
// body's SHA-256 in hex, any case), then the body by bereichHolen() into a fresh file
// beside ziel, and renames it to ziel only when: the status is accepted, the bytes equal a
// sent Content-Length, the body is not empty, and its SHA-256 matches. Otherwise the fresh
// file is removed and nothing else is touched: a leftover ziel stays as it was, and
// downloaded code is never put in place unchecked.
//
// fortschritt gets each chunk's percent (fortschrittProzent) as the chunk is written.
struct DownloadErgebnis {
    TransferFehler fehler = TransferFehler::Keiner;
    std::int64_t bytes = 0;
    bool ok() const { return fehler == TransferFehler::Keiner; }
};
DownloadErgebnis gepruefterDownload(const QString& adresse, const QString& ziel,
                                    const std::function<void(int prozent)>& fortschritt,
                                    const TransferRueckmeldung& rueck = {});

// FTP or FTPS upload of a whole file to the address (ftp://host/folder/name or ftps://...),
// logged in with user and password. The password goes only to the server: never into the
// address, a message or a log. An ftp:// address upgrades to TLS when the server offers
// it; certificates are always checked. The upload counts only when the server confirmed
// the whole file (all bytes sent and the transfer's closing answer below 400); otherwise
// fehler tells why and meldung holds libcurl's text (which never holds the password).
struct HochladeErgebnis {
    TransferFehler fehler = TransferFehler::Keiner;
    long antwort = 0;  // the server's last reply code
    QString meldung;
    bool ok() const { return fehler == TransferFehler::Keiner; }
};
HochladeErgebnis ftpHochladen(const QString& adresse, const QString& benutzer, const QString& passwort,
                              const QByteArray& inhalt, const TransferRueckmeldung& rueck = {});

}  // namespace pwk
