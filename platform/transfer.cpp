#include "platform/transfer.h"

#include "core/dateien/dateikopie.h"
#include "core/dateien/einstellungen.h"
#include "core/dateien/numbers.h"
#include "core/dateien/record.h"
#include "platform/bibliothek.h"
#include "platform/form.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <fcntl.h>
#include <unistd.h>

#include <curl/curl.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <exception>

namespace pwk {

namespace {

constexpr int kChunk = 1024;
constexpr long kWarteMs = 50;
const char* const kProtokolle = "http,https,ftp,ftps";
const char* const kNurHttp = "http,https";

TransferZeiten& zeitenSpeicher() {
    static TransferZeiten z;
    return z;
}
bool& zeitenGesetzt() {
    static bool gesetzt = false;
    return gesetzt;
}
// The stall time of a transfer: the test's own, else the installation's setting.
int stillstandMs() {
    return zeitenGesetzt() ? zeitenSpeicher().stillstand : einstellungen().zeitlimitSekunden() * 1000;
}

constexpr std::size_t kArten = 4;
std::array<std::optional<TransferGrenzen>, kArten>& grenzenSpeicher() {
    static std::array<std::optional<TransferGrenzen>, kArten> g;
    return g;
}

// The limits of a kind from the installation's settings.
TransferGrenzen grenzenAusEinstellungen(TransferArt art) {
    const Einstellungen e = einstellungen();
    constexpr std::int64_t kb = 1024;
    const int frist = e.fristSekunden() * 1000;
    switch (art) {
        case TransferArt::Daten:
            return {e.grenzeDatenKb() * kb, frist};
        case TransferArt::Paket:
            return {e.grenzePaketKb() * kb, frist};
        case TransferArt::Programm:
            return {e.grenzeProgrammKb() * kb, e.fristProgrammSekunden() * 1000};
        case TransferArt::Pruefsumme:
            return {e.grenzePruefsummeKb() * kb, frist};
    }
    return {e.grenzeDatenKb() * kb, frist};
}

// libcurl's functions, looked up when the first transfer starts: the library and its
// dependencies are mapped only then, not at every start of the program.
struct CurlFunktionen {
    PWK_BIBLIOTHEKSFUNKTION("libcurl.so.4", curl_global_init)
    PWK_BIBLIOTHEKSFUNKTION("libcurl.so.4", curl_global_cleanup)
    PWK_BIBLIOTHEKSFUNKTION("libcurl.so.4", curl_easy_init)
    PWK_BIBLIOTHEKSFUNKTION("libcurl.so.4", curl_easy_setopt)
    PWK_BIBLIOTHEKSFUNKTION("libcurl.so.4", curl_easy_getinfo)
    PWK_BIBLIOTHEKSFUNKTION("libcurl.so.4", curl_easy_cleanup)
    PWK_BIBLIOTHEKSFUNKTION("libcurl.so.4", curl_multi_init)
    PWK_BIBLIOTHEKSFUNKTION("libcurl.so.4", curl_multi_add_handle)
    PWK_BIBLIOTHEKSFUNKTION("libcurl.so.4", curl_multi_perform)
    PWK_BIBLIOTHEKSFUNKTION("libcurl.so.4", curl_multi_info_read)
    PWK_BIBLIOTHEKSFUNKTION("libcurl.so.4", curl_multi_poll)
    PWK_BIBLIOTHEKSFUNKTION("libcurl.so.4", curl_multi_remove_handle)
    PWK_BIBLIOTHEKSFUNKTION("libcurl.so.4", curl_multi_cleanup)
    PWK_BIBLIOTHEKSFUNKTION("libcurl.so.4", curl_slist_append)
    PWK_BIBLIOTHEKSFUNKTION("libcurl.so.4", curl_slist_free_all)
};

const CurlFunktionen& curl() { return geladen<CurlFunktionen>(); }

void curlStarten() {
    struct Global {
        Global() { curl().curl_global_init(CURL_GLOBAL_DEFAULT); }
        ~Global() { curl().curl_global_cleanup(); }
    };
    static Global global;
}

bool istHttp(const QString& adresse) {
    const QString schema = QUrl(adresse).scheme().toLower();
    return schema == QLatin1String("http") || schema == QLatin1String("https");
}

// One request on its own easy handle, run on a multi handle so that the caller's wait
// function and cancel test get their turns while it runs.
class Anfrage {
public:
    Anfrage(const QString& adresse, TransferArt art, const char* protokolle = kProtokolle)
        : url_(adresse.toUtf8()),
          verbindenMs_(zeitenSpeicher().verbinden),
          stillstandMs_(stillstandMs()),
          grenzen_(transferGrenzen(art)) {
        curlStarten();
        easy_ = curl().curl_easy_init();
        curl().curl_easy_setopt(easy_, CURLOPT_URL, url_.constData());
        curl().curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, protokolle);
        curl().curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, protokolle);
        curl().curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
        curl().curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, 5L);
        curl().curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
        curl().curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYPEER, 1L);
        curl().curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYHOST, 2L);
        // libcurl counts a protocol's login (FTP's greeting, user, password and first
        // commands) into its connect time, so a server silent after the password would be
        // told as one never reached. The connect time is kept here instead (nachfragen):
        // until the connection stands; from then on the stall time holds. libcurl's own
        // limit is only a backstop behind both.
        curl().curl_easy_setopt(easy_, CURLOPT_CONNECTTIMEOUT_MS,
                                static_cast<long>(verbindenMs_) + static_cast<long>(grenzen_.gesamtMs));
        curl().curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &Anfrage::schreiben);
        curl().curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
        curl().curl_easy_setopt(easy_, CURLOPT_HEADERFUNCTION, &Anfrage::kopfzeile);
        curl().curl_easy_setopt(easy_, CURLOPT_HEADERDATA, this);
        // An announced length over the limit is refused before the body (FTP sizes too).
        curl().curl_easy_setopt(easy_, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(grenzen_.hoechstBytes));
        curl().curl_easy_setopt(easy_, CURLOPT_XFERINFOFUNCTION, &Anfrage::fortschritt);
        curl().curl_easy_setopt(easy_, CURLOPT_XFERINFODATA, this);
        curl().curl_easy_setopt(easy_, CURLOPT_NOPROGRESS, 0L);
    }
    ~Anfrage() {
        if (kopf_) curl().curl_slist_free_all(kopf_);
        curl().curl_easy_cleanup(easy_);
        passwort_.fill('\0');
    }
    Anfrage(const Anfrage&) = delete;
    Anfrage& operator=(const Anfrage&) = delete;

    void bereichAbNull() {
        kopf_ = curl().curl_slist_append(kopf_, "Range: bytes=0-");
        curl().curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, kopf_);
    }

    // An upload of the bytes with a login. nurTls: the login goes only over TLS, and a server
    // that does not offer it is left before the user name is sent; otherwise TLS is used
    // when the server offers it.
    void hochladen(const QByteArray& inhalt, const QString& benutzer, const QString& passwort, bool nurTls) {
        hoch_ = inhalt;
        benutzer_ = benutzer.toUtf8();
        passwort_ = passwort.toUtf8();
        curl().curl_easy_setopt(easy_, CURLOPT_UPLOAD, 1L);
        curl().curl_easy_setopt(easy_, CURLOPT_READFUNCTION, &Anfrage::lesen);
        curl().curl_easy_setopt(easy_, CURLOPT_READDATA, this);
        curl().curl_easy_setopt(easy_, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(inhalt.size()));
        curl().curl_easy_setopt(easy_, CURLOPT_USERNAME, benutzer_.constData());
        curl().curl_easy_setopt(easy_, CURLOPT_PASSWORD, passwort_.constData());
        curl().curl_easy_setopt(easy_, CURLOPT_USE_SSL, static_cast<long>(nurTls ? CURLUSESSL_ALL : CURLUSESSL_TRY));
        curl().curl_easy_setopt(easy_, CURLOPT_ERRORBUFFER, fehlertext_);
    }
    std::int64_t hochgeladen() const {
        curl_off_t n = 0;
        curl().curl_easy_getinfo(easy_, CURLINFO_SIZE_UPLOAD_T, &n);
        return static_cast<std::int64_t>(n);
    }
    QString fehlertext() const { return QString::fromUtf8(fehlertext_); }
    // The server's last reply line of an FTP exchange ("550 No such file."), empty before the first.
    QString antwortZeile() const { return decodeFileText(antwortZeile_); }
    // True when the transfer ended because no byte moved for the stall time.
    bool stillstand() const { return stillstand_; }

    // The body's bytes as they arrive; false stops the transfer.
    std::function<bool(const char*, std::size_t)> daten;

    long status() const {
        long s = 0;
        curl().curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &s);
        return s;
    }
    std::int64_t laenge() const {
        curl_off_t l = -1;
        curl().curl_easy_getinfo(easy_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &l);
        return static_cast<std::int64_t>(l);
    }
    // The start of a Content-Range answer, -1 when the answer had none.
    std::int64_t bereichsAnfang() const { return bereichsAnfang_; }

    // Runs the request to its end. Returns the transfer's failure class (before looking at
    // status and length).
    TransferFehler ausfuehren(const TransferRueckmeldung& rueck) {
        CURLM* multi = curl().curl_multi_init();
        curl().curl_multi_add_handle(multi, easy_);
        CURLcode ergebnis = CURLE_OK;
        bool fertig = false;
        rueck_ = &rueck;
        anfang_ = Uhr::now();
        letzteBewegung_ = anfang_;
        while (true) {
            int laufend = 0;
            curl().curl_multi_perform(multi, &laufend);
            int rest = 0;
            while (CURLMsg* m = curl().curl_multi_info_read(multi, &rest)) {
                if (m->msg == CURLMSG_DONE) {
                    ergebnis = m->data.result;
                    fertig = true;
                }
            }
            if (fertig || laufend == 0 || ende_ != TransferFehler::Keiner) break;
            if (nachfragen()) break;
            curl().curl_multi_poll(multi, nullptr, 0, kWarteMs, nullptr);
        }
        curl().curl_multi_remove_handle(multi, easy_);
        curl().curl_multi_cleanup(multi);
        rueck_ = nullptr;
        // What a wait function or a chunk threw (the program's end, say) goes on from here,
        // outside libcurl's frames.
        if (ausnahme_) std::rethrow_exception(ausnahme_);
        if (ende_ != TransferFehler::Keiner) return ende_;
        if (abgelehnt_) return TransferFehler::Status;
        if (datenFehler_) return TransferFehler::Schreiben;
        switch (ergebnis) {
            case CURLE_OK:
                return TransferFehler::Keiner;
            case CURLE_PARTIAL_FILE:
                return TransferFehler::Kurz;
            case CURLE_FILESIZE_EXCEEDED:
                return TransferFehler::ZuGross;
            case CURLE_USE_SSL_FAILED:
                return TransferFehler::KeinTls;
            case CURLE_UNSUPPORTED_PROTOCOL:
                // The address asked for was checked before the request: only a redirect
                // can lead to a scheme that is not fetched.
                return TransferFehler::Umleitung;
            default:
                return TransferFehler::Verbindung;
        }
    }

    // Bytes taken of the body so far (the size limit counts them).
    std::int64_t koerperBytes() const { return koerperBytes_; }

    // Set before the body arrives: answers that are not taken stop at their first byte.
    std::function<bool()> annehmen;

private:
    using Uhr = std::chrono::steady_clock;

    static std::int64_t msSeit(Uhr::time_point t) {
        return std::chrono::duration_cast<std::chrono::milliseconds>(Uhr::now() - t).count();
    }

    // The caller's turn (wait function and cancel test), then the deadline and the stall
    // time. True when the transfer is to end; ende_ says why.
    bool nachfragen() {
        letzteNachfrage_ = Uhr::now();
        bool abbruch = false;
        abfangen([&] {
            if (rueck_ && rueck_->warten) rueck_->warten();
            abbruch = rueck_ && rueck_->abbrechen && rueck_->abbrechen();
        });
        if (ende_ != TransferFehler::Keiner) return true;
        if (abbruch) {
            ende_ = TransferFehler::Abgebrochen;
        } else if (msSeit(anfang_) > grenzen_.gesamtMs) {
            ende_ = TransferFehler::Frist;
        } else if (!verbunden()) {
            if (msSeit(anfang_) > verbindenMs_) ende_ = TransferFehler::Verbindung;
        } else if (msSeit(letzteBewegung_) > stillstandMs_) {
            ende_ = TransferFehler::Verbindung;
            stillstand_ = true;
        }
        return ende_ != TransferFehler::Keiner;
    }

    // Whether the connection to the server stands: its socket connected, or a byte or an
    // answer line came. The stall time counts from that moment on.
    bool verbunden() {
        if (verbunden_) return true;
        curl_off_t zeit = 0;
        curl().curl_easy_getinfo(easy_, CURLINFO_CONNECT_TIME_T, &zeit);
        if (zeit <= 0 && !gesprochen_) return false;
        verbunden_ = true;
        letzteBewegung_ = Uhr::now();
        return true;
    }

    // Runs a caller's function inside a libcurl callback: an exception must not cross
    // libcurl's C frames, so it is kept, the transfer stops, and ausfuehren() throws it on.
    template <class F>
    bool abfangen(F&& f) {
        try {
            f();
            return true;
        } catch (...) {
            ausnahme_ = std::current_exception();
            ende_ = TransferFehler::Abgebrochen;
            return false;
        }
    }

    // libcurl calls this often while it works inside one perform call, also when bytes
    // trickle in one by one: the caller gets its turn at least every kWarteMs there too.
    static int fortschritt(void* selbst, curl_off_t, curl_off_t runter, curl_off_t, curl_off_t hoch) {
        auto* a = static_cast<Anfrage*>(selbst);
        if (a->ende_ != TransferFehler::Keiner) return 1;
        // Bytes that went out count as movement too: a receiver that takes them slowly is
        // not stalled (its overall deadline still holds).
        if (runter + hoch != a->bewegteBytes_) {
            a->bewegteBytes_ = runter + hoch;
            a->letzteBewegung_ = Uhr::now();
            a->gesprochen_ = true;
        }
        if (msSeit(a->letzteNachfrage_) < kWarteMs) return 0;
        return a->nachfragen() ? 1 : 0;
    }

    static std::size_t schreiben(char* p, std::size_t size, std::size_t n, void* selbst) {
        auto* a = static_cast<Anfrage*>(selbst);
        const std::size_t anzahl = size * n;
        a->letzteBewegung_ = Uhr::now();
        a->gesprochen_ = true;
        if (!a->geprueft_) {
            a->geprueft_ = true;
            if (a->laenge() > a->grenzen_.hoechstBytes) {
                a->ende_ = TransferFehler::ZuGross;
                return 0;
            }
            if (a->annehmen && !a->annehmen()) {
                a->abgelehnt_ = true;
                return 0;
            }
        }
        // Bytes past the limit end the transfer; they are not handed on.
        a->koerperBytes_ += static_cast<std::int64_t>(anzahl);
        if (a->koerperBytes_ > a->grenzen_.hoechstBytes) {
            a->ende_ = TransferFehler::ZuGross;
            return 0;
        }
        bool genommen = true;
        if (a->daten && !a->abfangen([&] { genommen = a->daten(p, anzahl); })) return 0;
        if (!genommen) {
            a->datenFehler_ = true;
            return 0;
        }
        return anzahl;
    }

    static std::size_t lesen(char* p, std::size_t size, std::size_t n, void* selbst) {
        auto* a = static_cast<Anfrage*>(selbst);
        a->letzteBewegung_ = Uhr::now();
        const std::size_t rest = static_cast<std::size_t>(a->hoch_.size() - a->hochPos_);
        const std::size_t teil = std::min(rest, size * n);
        std::memcpy(p, a->hoch_.constData() + a->hochPos_, teil);
        a->hochPos_ += static_cast<qsizetype>(teil);
        return teil;
    }

    static std::size_t kopfzeile(char* p, std::size_t size, std::size_t n, void* selbst) {
        auto* a = static_cast<Anfrage*>(selbst);
        const std::size_t anzahl = size * n;
        a->letzteBewegung_ = Uhr::now();
        a->gesprochen_ = true;
        const QByteArray zeile = QByteArray(p, static_cast<qsizetype>(anzahl)).trimmed();
        if (zeile.size() >= 3 && std::isdigit(static_cast<unsigned char>(zeile[0])) &&
            std::isdigit(static_cast<unsigned char>(zeile[1])) && std::isdigit(static_cast<unsigned char>(zeile[2]))) {
            a->antwortZeile_ = zeile.left(200);  // an FTP reply
        } else if (zeile.startsWith("HTTP/")) {
            a->bereichsAnfang_ = -1;  // a new answer (after a redirect or a 100)
        } else if (zeile.toLower().startsWith("content-range:")) {
            // "Content-Range: bytes 0-999/1000"
            QByteArray wert = zeile.mid(14).trimmed();
            if (wert.toLower().startsWith("bytes")) wert = wert.mid(5).trimmed();
            bool ok = false;
            const qint64 anfang = wert.left(wert.indexOf('-')).toLongLong(&ok);
            a->bereichsAnfang_ = ok ? anfang : -2;
        }
        return anzahl;
    }

    QByteArray url_;
    CURL* easy_ = nullptr;
    int verbindenMs_;
    int stillstandMs_;
    TransferGrenzen grenzen_;
    const TransferRueckmeldung* rueck_ = nullptr;
    TransferFehler ende_ = TransferFehler::Keiner;  // why the transfer was stopped here
    std::int64_t koerperBytes_ = 0;
    Uhr::time_point anfang_{};
    Uhr::time_point letzteNachfrage_{};
    curl_slist* kopf_ = nullptr;
    std::int64_t bereichsAnfang_ = -1;
    bool geprueft_ = false;
    bool abgelehnt_ = false;
    bool datenFehler_ = false;
    bool stillstand_ = false;
    bool verbunden_ = false;
    bool gesprochen_ = false;  // a byte or an answer line came from the server
    curl_off_t bewegteBytes_ = 0;
    std::exception_ptr ausnahme_;
    QByteArray antwortZeile_;
    Uhr::time_point letzteBewegung_{};
    QByteArray hoch_;
    qsizetype hochPos_ = 0;
    QByteArray benutzer_;
    QByteArray passwort_;
    char fehlertext_[CURL_ERROR_SIZE] = {};
};

// Cuts the body into chunks of 1024 bytes as it arrives.
class Zerteiler {
public:
    explicit Zerteiler(const std::function<bool(const Chunk&)>& ziel) : ziel_(ziel) {}

    bool hinzu(const char* p, std::size_t n, std::int64_t laenge) {
        while (n > 0) {
            const std::size_t frei = static_cast<std::size_t>(kChunk - fuellung_);
            const std::size_t teil = n < frei ? n : frei;
            std::memcpy(puffer_ + fuellung_, p, teil);
            fuellung_ += static_cast<int>(teil);
            p += teil;
            n -= teil;
            if (fuellung_ == kChunk && !abgeben(laenge)) return false;
        }
        return true;
    }
    // The last bytes, then the empty chunk unless the last chunk held a single byte.
    bool abschliessen(std::int64_t laenge) {
        const bool einzeln = fuellung_ == 1;
        if (fuellung_ > 0 && !abgeben(laenge)) return false;
        if (!einzeln) return abgeben(laenge);
        return true;
    }
    std::int64_t empfangen() const { return empfangen_ + fuellung_; }

private:
    bool abgeben(std::int64_t laenge) {
        empfangen_ += fuellung_;
        const Chunk c{puffer_, fuellung_, empfangen_, laenge};
        fuellung_ = 0;
        return ziel_(c);
    }
    const std::function<bool(const Chunk&)>& ziel_;
    char puffer_[kChunk];
    int fuellung_ = 0;
    std::int64_t empfangen_ = 0;
};

// The first word of a checksum file as 32 bytes, or nothing.
std::optional<QByteArray> pruefsummeLesen(const QByteArray& inhalt) {
    const QByteArray wort = inhalt.trimmed().split(' ').value(0).split('\t').value(0).trimmed().toLower();
    if (wort.size() != 64) return std::nullopt;
    for (char c : wort)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return std::nullopt;
    return QByteArray::fromHex(wort);
}

}  // namespace

TransferZeiten transferZeiten() {
    TransferZeiten z = zeitenSpeicher();
    z.stillstand = stillstandMs();
    return z;
}
void transferZeitenSetzen(const TransferZeiten& zeiten) {
    zeitenSpeicher() = zeiten;
    zeitenGesetzt() = true;
}

TransferGrenzen transferGrenzen(TransferArt art) {
    const std::optional<TransferGrenzen>& gesetzt = grenzenSpeicher()[static_cast<std::size_t>(art)];
    return gesetzt ? *gesetzt : grenzenAusEinstellungen(art);
}
void transferGrenzenSetzen(TransferArt art, const TransferGrenzen& g) {
    grenzenSpeicher()[static_cast<std::size_t>(art)] = g;
}

void transferGrenzenZuruecksetzen() { grenzenSpeicher().fill(std::nullopt); }

QString groesseText(std::int64_t bytes) {
    constexpr std::int64_t kb = 1024;
    constexpr std::int64_t mb = kb * kb;
    constexpr std::int64_t gb = mb * kb;
    // Whole units as they stand, others with one decimal (German comma), rounded.
    auto text = [](std::int64_t n, std::int64_t einheit, const char* name) {
        const QString einheitText = QString::fromLatin1(name);
        if (n % einheit == 0) return QString::number(n / einheit) + u' ' + einheitText;
        const std::int64_t zehntel = rundeVerhaeltnis(10 * n, einheit);
        QString zahl = QString::number(zehntel / 10);
        if (zehntel % 10 != 0) zahl += u',' + QString::number(zehntel % 10);
        return zahl + u' ' + einheitText;
    };
    if (bytes >= gb) return text(bytes, gb, "GB");
    if (bytes >= mb) return text(bytes, mb, "MB");
    if (bytes >= kb) return text(bytes, kb, "KB");
    return QString::number(bytes) + (bytes == 1 ? QStringLiteral(" Byte") : QStringLiteral(" Bytes"));
}

QString transferGrenzeText(TransferArt art) { return groesseText(transferGrenzen(art).hoechstBytes); }

QString zuGrossText(TransferArt art) {
    return QStringLiteral("Die Datei vom Server ist größer als erlaubt (höchstens %1).").arg(transferGrenzeText(art));
}

QString fristText(TransferArt art) {
    return QStringLiteral("Der Download hat länger als %1 gedauert und wurde beendet.").arg(transferFristText(art));
}

QString serverAntwortText(long status) {
    if (status >= 400) return QStringLiteral("Der Server meldet einen Fehler (%1).").arg(status);
    return QStringLiteral("Der Server hat die Datei nicht vollständig geliefert.");
}

QString stillstandText(const QString& server) {
    return QStringLiteral("Der Server „%1“ hat %2 lang nicht geantwortet.")
        .arg(server, dauerText(transferZeiten().stillstand));
}

QString umleitungText() {
    return QStringLiteral("Der Server leitet auf eine Adresse um, die Pitchwerk nicht lädt.");
}

QString transferFristText(TransferArt art) { return dauerText(transferGrenzen(art).gesamtMs); }

QString dauerText(int ms) {
    const int sekunden = (ms + 999) / 1000;
    if (sekunden % 60 == 0 && sekunden >= 120) return QString::number(sekunden / 60) + QStringLiteral(" Minuten");
    if (sekunden == 60) return QStringLiteral("1 Minute");
    return QString::number(sekunden) + (sekunden == 1 ? QStringLiteral(" Sekunde") : QStringLiteral(" Sekunden"));
}

TransferRueckmeldung fensterRueckmeldung(const bool& abbrechen) {
    return {[] { ereignisseVerarbeiten(); }, [&abbrechen] { return abbrechen; }};
}

QString adresseName(const QString& name) { return QString::fromLatin1(QUrl::toPercentEncoding(name)); }

bool adresseErlaubt(const QString& adresse) {
    const QUrl url(adresse, QUrl::StrictMode);
    const QString schema = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() &&
           (schema == QLatin1String("http") || schema == QLatin1String("https") || schema == QLatin1String("ftp") ||
            schema == QLatin1String("ftps"));
}

int fortschrittProzent(std::int64_t empfangen, std::int64_t laenge) {
    if (laenge <= 0) return 0;
    const std::int64_t p = rundeVerhaeltnis(100 * empfangen, laenge);
    return static_cast<int>(p > 100 ? 100 : (p < 0 ? 0 : p));
}

GanzesErgebnis ganzHolen(const QString& adresse, const TransferRueckmeldung& rueck, Schemata schemata,
                         TransferArt art) {
    GanzesErgebnis e;
    const bool nurHttp = schemata == Schemata::NurHttp;
    if (!adresseErlaubt(adresse) || (nurHttp && !istHttp(adresse))) {
        e.fehler = TransferFehler::Verbindung;
        return e;
    }
    Anfrage a(adresse, art, nurHttp ? kNurHttp : kProtokolle);
    const bool http = istHttp(adresse);
    a.annehmen = [&] { return !http || a.status() < 400; };
    a.daten = [&](const char* p, std::size_t n) {
        e.inhalt.append(p, static_cast<qsizetype>(n));
        return true;
    };
    e.fehler = a.ausfuehren(rueck);
    e.status = a.status();
    e.stillstand = a.stillstand();
    if (e.ok() && http && e.status >= 400) e.fehler = TransferFehler::Status;
    if (e.ok() && a.laenge() >= 0 && a.laenge() != e.inhalt.size()) e.fehler = TransferFehler::Kurz;
    if (!e.ok()) e.inhalt.clear();
    return e;
}

BereichErgebnis bereichHolen(const QString& adresse, const std::function<bool(const Chunk&)>& chunk,
                             const TransferRueckmeldung& rueck, TransferArt art, Schemata schemata) {
    BereichErgebnis e;
    const bool nurHttp = schemata == Schemata::NurHttp;
    if (!adresseErlaubt(adresse) || (nurHttp && !istHttp(adresse))) {
        e.fehler = TransferFehler::Verbindung;
        return e;
    }
    Anfrage a(adresse, art, nurHttp ? kNurHttp : kProtokolle);
    const bool http = istHttp(adresse);
    if (http) a.bereichAbNull();
    auto angenommen = [&] {
        if (!http) return true;
        const long s = a.status();
        return s == 200 || (s == 206 && a.bereichsAnfang() == 0);
    };
    a.annehmen = angenommen;
    bool unterbrochen = false;
    // The windows get their turn after every chunk; a cancel stops at once.
    const std::function<bool(const Chunk&)> jeChunk = [&](const Chunk& c) {
        if (!chunk(c)) return false;
        if (rueck.warten) rueck.warten();
        if (rueck.abbrechen && rueck.abbrechen()) {
            unterbrochen = true;
            return false;
        }
        return true;
    };
    Zerteiler teile(jeChunk);
    a.daten = [&](const char* p, std::size_t n) { return teile.hinzu(p, n, a.laenge()); };
    e.fehler = a.ausfuehren(rueck);
    if (unterbrochen) e.fehler = TransferFehler::Abgebrochen;
    e.status = a.status();
    e.laenge = a.laenge();
    // An empty answer or an error page that sent no body byte was never looked at.
    if (e.ok() && !angenommen()) e.fehler = TransferFehler::Status;
    if (e.ok() && e.laenge >= 0 && teile.empfangen() != e.laenge) e.fehler = TransferFehler::Kurz;
    if (e.ok() && !teile.abschliessen(e.laenge))
        e.fehler = unterbrochen ? TransferFehler::Abgebrochen : TransferFehler::Schreiben;
    e.empfangen = teile.empfangen();
    return e;
}

DownloadErgebnis gepruefterDownload(const QString& adresse, const QString& ziel,
                                    const std::function<void(int prozent)>& fortschritt,
                                    const TransferRueckmeldung& rueck) {
    DownloadErgebnis e;
    const GanzesErgebnis summe =
        ganzHolen(adresse + QStringLiteral(".sha256"), rueck, Schemata::NurHttp, TransferArt::Pruefsumme);
    if (!summe.ok()) {
        e.fehler = summe.fehler;
        e.art = TransferArt::Pruefsumme;
        e.status = summe.status;
        return e;
    }
    const std::optional<QByteArray> erwartet = pruefsummeLesen(summe.inhalt);
    if (!erwartet) {
        e.fehler = TransferFehler::Verbindung;  // no usable checksum: the download is not offered
        return e;
    }

    // A fresh file of our own beside the target, under a new name: no leftover, existing
    // file or planted link is opened, and the target is touched only after every check.
    const QFileInfo info(ziel);
    const FrischeDatei teil = frischeDateiAnlegen(
        QFile::encodeName(info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".teil")));
    if (teil.fd < 0) {
        e.fehler = TransferFehler::Schreiben;
        e.fehlernummer = errno;
        return e;
    }
    QCryptographicHash hash(QCryptographicHash::Sha256);
    bool geschrieben = true;
    const BereichErgebnis b = bereichHolen(
        adresse,
        [&](const Chunk& c) {
            if (c.groesse > 0) {
                geschrieben = ganz_schreiben(teil.fd, c.daten, static_cast<std::size_t>(c.groesse));
                if (!geschrieben) {
                    e.fehlernummer = errno;
                    return false;
                }
                hash.addData(QByteArrayView(c.daten, c.groesse));
            }
            if (fortschritt) fortschritt(fortschrittProzent(c.empfangen, c.laenge));
            return true;
        },
        rueck, TransferArt::Programm, Schemata::NurHttp);
    if (::close(teil.fd) != 0 && geschrieben) {
        geschrieben = false;
        e.fehlernummer = errno;
    }
    e.bytes = b.empfangen;
    e.fehler = b.fehler;
    e.status = b.status;
    if (e.ok() && !geschrieben) e.fehler = TransferFehler::Schreiben;
    if (e.ok() && b.empfangen == 0) e.fehler = TransferFehler::Kurz;
    if (e.ok() && hash.result() != *erwartet) e.fehler = TransferFehler::Pruefsumme;
    if (e.ok() && std::rename(teil.name.constData(), QFile::encodeName(ziel).constData()) != 0) {
        e.fehler = TransferFehler::Schreiben;
        e.fehlernummer = errno;
    }
    if (e.fehler != TransferFehler::Schreiben) e.fehlernummer = 0;
    if (!e.ok()) ::unlink(teil.name.constData());
    return e;
}

HochladeErgebnis ftpHochladen(const QString& adresse, const QString& benutzer, const QString& passwort,
                              const QByteArray& inhalt, const TransferRueckmeldung& rueck, FtpAnmeldung anmeldung,
                              TransferArt art) {
    HochladeErgebnis e;
    const QString schema = QUrl(adresse).scheme().toLower();
    const bool ftps = schema == QLatin1String("ftps");
    if (!adresseErlaubt(adresse) || (!ftps && schema != QLatin1String("ftp"))) {
        e.fehler = TransferFehler::Verbindung;
        e.meldung = QStringLiteral("Die Adresse ist keine FTP-Adresse.");
        return e;
    }
    Anfrage a(adresse, art);
    a.hochladen(inhalt, benutzer, passwort, ftps || anmeldung == FtpAnmeldung::NurVerschluesselt);
    e.fehler = a.ausfuehren(rueck);
    e.antwort = a.status();
    e.meldung = a.fehlertext();
    e.antwortZeile = a.antwortZeile();
    e.stillstand = a.stillstand();
    if (e.ok() && (a.hochgeladen() != inhalt.size() || e.antwort >= 400)) e.fehler = TransferFehler::Kurz;
    return e;
}

}  // namespace pwk
