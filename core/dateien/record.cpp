#include "core/dateien/record.h"

#include "core/dateien/dateikopie.h"
#include "core/dateien/einmal.h"
#include "core/dateien/mehrere_dateien.h"
#include "core/dateien/schreibursache.h"

#include "core/dateien/numbers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSet>
#include <QStringDecoder>
#include <QVarLengthArray>
#include <algorithm>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include <dirent.h>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/syscall.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pwk {

// ---------------------------------------------------------------------------------------
// Errors

namespace {

// The sentence for the user always names the file: a message that does not is put behind
// a sentence that does.
QString meldungFuer(const QString& file, const QString& message, qint64 position) {
    const QString name = FileError::anzeigeName(file);
    if (!message.isEmpty() && (message.contains(name) || message.contains(file))) return message;
    QString s = position >= 0 ? QStringLiteral("Die Datei %1 ist beschädigt (Position %2).").arg(name).arg(position)
                : message.isEmpty() ? QStringLiteral("Die Datei %1 konnte nicht gelesen werden.").arg(name)
                                    : QStringLiteral("Fehler in der Datei %1:").arg(name);
    if (!message.isEmpty()) s += u' ' + message;
    return s;
}

}  // namespace

FileError::FileError(const QString& file, const QString& message, qint64 position)
    : PwkFehler(meldungFuer(file, message, position)), file_(file), position_(position) {}

FileError::FileError(const QString& file, const QString& meldung, Wortlaut) : PwkFehler(meldung), file_(file), position_(-1) {}

namespace {

// The messages about folders that lead out of the working folder, and whether each was shown;
// and the texts told in the open stretch, if one is open.
struct Verweismeldungen {
    std::mutex schutz;
    QHash<QString, bool> gezeigt;
    std::optional<QSet<QString>> strecke;
};

Verweismeldungen& verweismeldungen() {
    static Verweismeldungen v;
    return v;
}

}  // namespace

FileError FileError::ordnerVerweistHinaus(const QString& file, const QString& ordner) {
    const QString text =
        QStringLiteral("Der Ordner „%1“ verweist aus dem Arbeitsordner hinaus; Pitchwerk liest und speichert darin nichts.")
            .arg(ordner);
    Verweismeldungen& v = verweismeldungen();
    {
        const std::lock_guard<std::mutex> halten(v.schutz);
        if (!v.gezeigt.contains(text)) v.gezeigt.insert(text, false);
    }
    return FileError(file, text, Wortlaut{});
}

bool meldung_schon_gegeben(const QString& text) {
    Verweismeldungen& v = verweismeldungen();
    const std::lock_guard<std::mutex> halten(v.schutz);
    auto it = v.gezeigt.find(text);
    // A message that ends in the sentence ("Der Ausdruck ist fehlgeschlagen. Der Ordner …")
    // tells the same folder.
    for (auto i = v.gezeigt.begin(); it == v.gezeigt.end() && i != v.gezeigt.end(); ++i)
        if (text.endsWith(i.key())) it = i;
    if (it != v.gezeigt.end()) return std::exchange(it.value(), true);
    if (!v.strecke) return false;
    if (v.strecke->contains(text)) return true;
    v.strecke->insert(text);
    return false;
}

bool einmal_strecke_oeffnen(const QStringList& schon) {
    Verweismeldungen& v = verweismeldungen();
    const std::lock_guard<std::mutex> halten(v.schutz);
    const bool neu = !v.strecke;
    if (neu) v.strecke.emplace();
    for (const QString& t : schon) v.strecke->insert(t);
    return neu;
}

void einmal_strecke_schliessen() {
    Verweismeldungen& v = verweismeldungen();
    const std::lock_guard<std::mutex> halten(v.schutz);
    v.strecke.reset();
}

void verweismeldungen_vergessen() {
    Verweismeldungen& v = verweismeldungen();
    const std::lock_guard<std::mutex> halten(v.schutz);
    v.gezeigt.clear();
}

namespace {

struct Anzeigeordnerliste {
    std::mutex schutz;
    QStringList ordner;  // each with its trailing '/', the latest last
};

Anzeigeordnerliste& anzeigeordner() {
    static Anzeigeordnerliste l;
    return l;
}

}  // namespace

Anzeigeordner::Anzeigeordner(const QString& ordner) : ordner_(QDir::cleanPath(QDir(ordner).absolutePath()) + u'/') {
    Anzeigeordnerliste& l = anzeigeordner();
    const std::lock_guard<std::mutex> halten(l.schutz);
    l.ordner.append(ordner_);
}

Anzeigeordner::~Anzeigeordner() {
    Anzeigeordnerliste& l = anzeigeordner();
    const std::lock_guard<std::mutex> halten(l.schutz);
    const qsizetype i = l.ordner.lastIndexOf(ordner_);
    if (i >= 0) l.ordner.removeAt(i);
}

QString FileError::anzeigeName(const QString& file) {
    {
        Anzeigeordnerliste& l = anzeigeordner();
        const std::lock_guard<std::mutex> halten(l.schutz);
        for (qsizetype i = l.ordner.size() - 1; i >= 0; --i) {
            const QString& o = l.ordner[i];
            if (!file.startsWith(o)) continue;
            // From the folder's own name on: its parent's path is left out.
            const qsizetype name = o.lastIndexOf(u'/', o.size() - 2) + 1;
            return file.mid(name);
        }
    }
    const QString base = QDir::currentPath() + u'/';
    return file.startsWith(base) ? file.mid(base.size()) : file;
}

FileError FileError::nichtLesbar(const QString& file) {
    return FileError(file, QStringLiteral("Die Datei %1 konnte nicht gelesen werden.").arg(anzeigeName(file)));
}

FileError FileError::fehlt(const QString& file) {
    return FileError(file, QStringLiteral("Die Datei „%1“ fehlt; ihre Daten wurden nicht geladen.").arg(anzeigeName(file)));
}

FileError FileError::nichtGeschrieben(const QString& file) {
    return FileError(file, QStringLiteral("Die Datei %1 konnte nicht gespeichert werden.").arg(anzeigeName(file)));
}

FileError FileError::beschaedigt(const QString& file, qint64 position, const QString& detail) {
    if (position >= 0) return FileError(file, detail, position);
    // Without a position (a reader of kept items): the same sentence without it.
    QString s = QStringLiteral("Die Datei %1 ist beschädigt.").arg(anzeigeName(file));
    if (!detail.isEmpty()) s += u' ' + detail;
    return FileError(file, s);
}

FileError schreibfehler(const QString& realPath, int fehlernummer) {
    FileError f = FileError::nichtGeschrieben(realPath);
    if (fehlernummer == 0) return f;
    // The sentence names the file, so it is taken as it stands.
    FileError mitUrsache(realPath, f.meldung() + u' ' + schreibursache_text(fehlernummer, realPath), FileError::Wortlaut{});
    mitUrsache.fehlernummer_ = fehlernummer;
    return mitUrsache;
}

QString schreibursache_text(const FileError& f) { return schreibursache_text(f.fehlernummer(), f.file()); }

Schreibursache schreibursache(int fehlernummer) {
    switch (fehlernummer) {
    case 0:
        return Schreibursache::Keine;
    case ENOSPC:
    case EDQUOT:
        return Schreibursache::KeinPlatz;
    case EROFS:
    case EACCES:
    case EPERM:
        return Schreibursache::Schreibgeschuetzt;
    default:
        return Schreibursache::Andere;
    }
}

QString ordner_schreibgeschuetzt(const QString& ordner) {
    return QStringLiteral("Der Ordner „%1“ ist schreibgeschützt.").arg(FileError::anzeigeName(QDir::cleanPath(ordner)));
}

QString schreibursache_text(int fehlernummer, const QString& realPath) {
    switch (schreibursache(fehlernummer)) {
    case Schreibursache::Keine:
        return {};
    case Schreibursache::KeinPlatz:
        return QStringLiteral("Auf dem Datenträger ist kein Platz mehr.");
    case Schreibursache::Schreibgeschuetzt: {
        const QFileInfo info(realPath);
        // A folder is named itself, a file by the folder it lies in.
        return ordner_schreibgeschuetzt(info.isDir() && !info.isSymLink() ? QDir::cleanPath(realPath) : info.absolutePath());
    }
    case Schreibursache::Andere:
        break;
    }
    if (fehlernummer == EIO) return QStringLiteral("Der Datenträger meldet einen Schreibfehler.");
    if (fehlernummer == EISDIR) return QStringLiteral("An ihrer Stelle steht ein Ordner.");
    // A folder to be made where a file stands.
    if (fehlernummer == EEXIST && !QFileInfo(realPath).isDir())
        return QStringLiteral("„%1“ ist eine Datei, kein Ordner.").arg(FileError::anzeigeName(QDir::cleanPath(realPath)));
    if (fehlernummer == EFBIG) return QStringLiteral("Die Datei ist für den Datenträger zu groß.");
    if (fehlernummer == ENOENT || fehlernummer == ENOTDIR)
        return QStringLiteral("Der Ordner „%1“ ist nicht vorhanden.").arg(FileError::anzeigeName(QFileInfo(realPath).absolutePath()));
    const char* name = ::strerrorname_np(fehlernummer);
    return QStringLiteral("Das System meldet den Fehler %1.")
        .arg(name ? QString::fromLatin1(name) : QString::number(fehlernummer));
}

// ---------------------------------------------------------------------------------------
// Encodings

namespace {

// Windows-1252 from 0x80 to 0x9F; the five unassigned bytes keep their C1 code points.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QString decodeCp1252(const char* p, qsizetype n) {
    QString out(n, Qt::Uninitialized);
    QChar* dst = out.data();
    for (qsizetype i = 0; i < n; ++i) {
        const auto b = static_cast<unsigned char>(p[i]);
        dst[i] = (b >= 0x80 && b < 0xA0) ? QChar(kCp1252High[b - 0x80]) : QChar(b);
    }
    return out;
}

bool isAscii(const char* p, qsizetype n) {
    std::uint64_t acc = 0;
    qsizetype i = 0;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t w;
        std::memcpy(&w, p + i, 8);
        acc |= w;
    }
    for (; i < n; ++i) acc |= static_cast<unsigned char>(p[i]);
    return (acc & 0x8080808080808080ULL) == 0;
}

bool hasBom(const QByteArray& b) { return b.size() >= 3 && std::memcmp(b.constData(), "\xEF\xBB\xBF", 3) == 0; }

// The byte-order marks of the encodings the program never writes, with their names. UTF-32
// little-endian begins as UTF-16 does and is told by its name alike; UTF-32 big-endian
// begins with a NUL byte, which the NUL rule finds.
struct FremdeKennung {
    const char* bytes;
    const char* name;
};
constexpr FremdeKennung kFremdeKennungen[] = {
    {"\xFF\xFE", "UTF-16"},         {"\xFE\xFF", "UTF-16"},       {"+/v8", "UTF-7"}, {"+/v9", "UTF-7"},
    {"+/v+", "UTF-7"},                {"+/v/", "UTF-7"},              {"\xF7\x64\x4C", "UTF-1"},
    {"\xDD\x73\x66\x73", "UTF-EBCDIC"}, {"\x0E\xFE\xFF", "SCSU"},     {"\xFB\xEE\x28", "BOCU-1"},
    {"\x84\x31\x95\x33", "GB 18030"},
};

}  // namespace

QString fremdeKodierung(QByteArrayView bytes, qint64* stelle) {
    for (const FremdeKennung& k : kFremdeKennungen) {
        const QByteArrayView kennung(k.bytes);
        if (bytes.startsWith(kennung)) {
            if (stelle) *stelle = 0;
            return QStringLiteral("Sie ist in %1 gespeichert; Pitchwerk liest nur UTF-8 und Windows-1252.")
                .arg(QString::fromUtf8(k.name));
        }
    }
    if (const void* nul = std::memchr(bytes.data(), 0, static_cast<std::size_t>(bytes.size()))) {
        if (stelle) *stelle = static_cast<const char*>(nul) - bytes.data();
        return QStringLiteral("Sie enthält ein Nullbyte, wie es nur in UTF-16 oder in einer Binärdatei steht.");
    }
    return {};
}

namespace {

// UTF-8 as it stands: a BOM is a character like any other here (QString::fromUtf8 would
// drop one at the start of every text). The file's own BOM is skipped by the callers.
QString decodeUtf8(const char* p, qsizetype n) {
    if (n < 3 || std::memcmp(p, "\xEF\xBB\xBF", 3) != 0) return QString::fromUtf8(p, n);
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless |
                                                       QStringConverter::Flag::ConvertInitialBom);
    return decoder.decode(QByteArrayView(p, n));
}

// One character of strict UTF-8 at p (p < e): its length, or 0 when it is not valid (no
// overlong forms, no surrogates, nothing above U+10FFFF), as QByteArrayView::isValidUtf8.
int utf8Zeichen(const unsigned char* p, const unsigned char* e) {
    const unsigned c = *p;
    if (c < 0x80) return 1;
    if (c >= 0xC2 && c <= 0xDF) return e - p >= 2 && (p[1] & 0xC0) == 0x80 ? 2 : 0;
    int folge;
    unsigned min;
    if (c >= 0xE0 && c <= 0xEF) {
        folge = 2;
        min = 0x800;
    } else if (c >= 0xF0 && c <= 0xF4) {
        folge = 3;
        min = 0x10000;
    } else {
        return 0;
    }
    if (e - p <= folge) return 0;
    unsigned cp = c & (0x3F >> folge);
    for (int k = 1; k <= folge; ++k) {
        if ((p[k] & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (p[k] & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return folge + 1;
}

// Strict UTF-8 as above for a whole range. Data files are nearly all ASCII with names in
// between, whose umlauts are two-byte forms: 32 bytes holding only ASCII and two-byte forms
// are tested at once; anything else goes character by character.
bool istGueltigesUtf8(const unsigned char* p, const unsigned char* e) {
#if defined(__SSE2__)
    // p always stands at the start of a character. In a block of 32 bytes holding no other
    // forms, each continuation byte (80-BF) must follow a lead byte of a two-byte form
    // (C2-DF) and each lead byte must be followed by one; one at the block's last byte is
    // followed by the byte after the block.
    const auto masken = [](const unsigned char* q, std::uint32_t& folge, std::uint32_t& lead) {
        // As signed bytes: 80-BF are -128..-65, C2-DF are -62..-33.
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(q));
        folge = static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmplt_epi8(b, _mm_set1_epi8(-64))));
        lead = static_cast<std::uint32_t>(_mm_movemask_epi8(
            _mm_and_si128(_mm_cmpgt_epi8(b, _mm_set1_epi8(-63)), _mm_cmplt_epi8(b, _mm_set1_epi8(-32)))));
    };
    while (e - p >= 33) {
        const __m128i b0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i b1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16));
        const auto hoch = static_cast<std::uint32_t>(_mm_movemask_epi8(b0)) |
                          (static_cast<std::uint32_t>(_mm_movemask_epi8(b1)) << 16);
        if (hoch == 0) {
            p += 32;
            continue;
        }
        std::uint32_t folge0, lead0, folge1, lead1;
        masken(p, folge0, lead0);
        masken(p + 16, folge1, lead1);
        const std::uint32_t folge = folge0 | (folge1 << 16);
        const std::uint32_t lead = lead0 | (lead1 << 16);
        if ((hoch & ~(folge | lead)) == 0) {
            if (folge != (lead << 1)) return false;
            if (lead & 0x80000000u) {
                if ((p[32] & 0xC0) != 0x80) return false;
                p += 33;
            } else {
                p += 32;
            }
            continue;
        }
        // Three- or four-byte forms or bytes that are never valid: up to the first byte that
        // is not ASCII, and that character alone.
        p += __builtin_ctz(hoch);
        const int n = utf8Zeichen(p, e);
        if (n == 0) return false;
        p += n;
    }
#endif
    while (p < e) {
        const int n = utf8Zeichen(p, e);
        if (n == 0) return false;
        p += n;
    }
    return true;
}

}  // namespace

bool istUtf8(QByteArrayView bytes) {
    const auto* anfang = reinterpret_cast<const unsigned char*>(bytes.data());
    return istGueltigesUtf8(anfang, anfang + bytes.size());
}

QString decodeFileText(const QByteArray& bytes) {
    const qsizetype start = hasBom(bytes) ? 3 : 0;
    const QByteArrayView view(bytes.constData() + start, bytes.size() - start);
    if (istUtf8(view)) return decodeUtf8(view.data(), view.size());
    return decodeCp1252(view.data(), view.size());
}

// ---------------------------------------------------------------------------------------
// Parsing helpers shared by the reader and the item conversions

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// Plain decimals as the writer writes them ("12", "-0.45"): the digits as a whole number
// divided by a power of ten, which is exact and correctly rounded while both fit a double's
// mantissa. Anything else (long, exponent) is left to from_chars.
bool parseSimpleNumber(const char* b, const char* e, double& out) {
    static constexpr double kPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                        1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    const bool neg = b < e && *b == '-';
    const char* p = neg ? b + 1 : b;
    if (p == e || e - p > 16) return false;
    std::uint64_t m = 0;
    int frac = -1;
    int digits = 0;
    for (; p < e; ++p) {
        const char c = *p;
        if (c >= '0' && c <= '9') {
            m = m * 10 + static_cast<std::uint64_t>(c - '0');
            ++digits;
            if (frac >= 0) ++frac;
        } else if (c == '.' && frac < 0) {
            frac = 0;
        } else {
            return false;
        }
    }
    if (digits == 0 || digits > 15) return false;  // below 2^53
    double v = static_cast<double>(m);
    if (frac > 0) v /= kPow10[frac];
    out = neg ? -v : v;
    return true;
}

}  // namespace

bool detail::langeZahl(const char* b, const char* e, double& out) {
    const auto res = std::from_chars(b, e, out);
    return res.ec == std::errc() && res.ptr == e;
}

namespace {

// A plain number: optional sign, digits with an optional point (or, when allowed, one
// decimal comma), optional exponent. The whole range must be the number.
bool parseNumber(const char* b, const char* e, double& out, bool allowComma) {
    if (b < e && *b == '+') ++b;
    if (b == e) return false;
    const char* digits = (*b == '-') ? b + 1 : b;
    if (digits == e || !((*digits >= '0' && *digits <= '9') || *digits == '.' || (allowComma && *digits == ','))) {
        return false;
    }
    if (allowComma) {
        const void* comma = std::memchr(b, ',', static_cast<std::size_t>(e - b));
        if (comma) {
            if (std::memchr(b, '.', static_cast<std::size_t>(e - b))) return false;
            std::string copy(b, e);
            copy[static_cast<std::size_t>(static_cast<const char*>(comma) - b)] = '.';
            return parseNumber(copy.data(), copy.data() + copy.size(), out, false);
        }
    }
    const auto res = std::from_chars(b, e, out);
    return res.ec == std::errc() && res.ptr == e;
}

int twoDigits(const char* p) {
    if (p[0] < '0' || p[0] > '9' || p[1] < '0' || p[1] > '9') return -1;
    return (p[0] - '0') * 10 + (p[1] - '0');
}

// "hh:mm:ss" or "hh:mm" (hours may have one digit) -> seconds since midnight, or -1.
int parseTime(const char* b, const char* e) {
    const qsizetype n = e - b;
    int h = -1;
    const char* p = b;
    if (n >= 4 && p[1] == ':') {
        if (p[0] < '0' || p[0] > '9') return -1;
        h = p[0] - '0';
        p += 2;
    } else if (n >= 5 && p[2] == ':') {
        h = twoDigits(p);
        p += 3;
    } else {
        return -1;
    }
    if (e - p < 2) return -1;
    const int m = twoDigits(p);
    p += 2;
    int s = 0;
    if (p != e) {
        if (e - p != 3 || *p != ':') return -1;
        s = twoDigits(p + 1);
        p += 3;
    }
    if (h < 0 || h > 23 || m < 0 || m > 59 || s < 0 || s > 59) return -1;
    return h * 3600 + m * 60 + s;
}

// The inside of #...#: "yyyy-mm-dd", "yyyy-mm-dd hh:mm:ss" or a time alone.
bool parseDateItem(const char* b, const char* e, DateTime& out) {
    while (b < e && isBlank(*b)) ++b;
    while (e > b && isBlank(e[-1])) --e;
    const qsizetype n = e - b;
    if (n >= 10 && b[4] == '-' && b[7] == '-') {
        int y = 0;
        for (int i = 0; i < 4; ++i) {
            if (b[i] < '0' || b[i] > '9') return false;
            y = y * 10 + (b[i] - '0');
        }
        const int m = twoDigits(b + 5);
        const int d = twoDigits(b + 8);
        if (!Date::isValidYmd(y, m, d)) return false;
        out.date = Date::fromYmd(y, m, d);
        out.seconds = -1;
        if (n == 10) return true;
        if (b[10] != ' ') return false;
        out.seconds = parseTime(b + 11, e);
        return out.seconds >= 0;
    }
    out.date = Date();
    out.seconds = parseTime(b, e);
    return out.seconds >= 0;
}

void appendTime(QString& out, int seconds) {
    out += QStringLiteral("%1:%2:%3")
               .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
               .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
               .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

[[noreturn]] void invalid(const char* what) { throw std::invalid_argument(what); }

}  // namespace

// ---------------------------------------------------------------------------------------
// Items

Item Item::text(const QString& s) { return Item(QString(s)); }

Item Item::date(const DateTime& d) { return Item(d); }

QString Item::toText() const {
    switch (kind_) {
    case Kind::Empty: return {};
    case Kind::Text: return text_;
    case Kind::Number: return dateiForm(number_);
    case Kind::Date: {
        QString s = date_.date.toString();
        if (date_.hasTime()) {
            s += u' ';
            appendTime(s, date_.seconds);
        }
        return s;
    }
    }
    return {};
}

double Item::andereZahl() const {
    switch (kind_) {
    case Kind::Empty: return 0;
    case Kind::Number: return number_;
    case Kind::Date: return date_.date.serial() + (date_.hasTime() ? date_.seconds / 86400.0 : 0.0);
    case Kind::Text: {
        // The trimmed text in Latin-1 (other characters as "?", which no number holds),
        // built on the stack: goals and counts are converted many times per view.
        const QStringView trimmed = QStringView(text_).trimmed();
        if (trimmed.isEmpty()) return 0;
        QVarLengthArray<char, 32> t(trimmed.size());
        for (qsizetype i = 0; i < trimmed.size(); ++i) {
            const char16_t c = trimmed[i].unicode();
            t[i] = c < 0x100 ? static_cast<char>(c) : '?';
        }
        double v = 0;
        if (!parseNumber(t.constData(), t.constData() + t.size(), v, true) || !std::isfinite(v)) {
            invalid("text is no number");
        }
        return v;
    }
    }
    return 0;
}

int Item::toInt() const {
    const double v = toNumber();
    double r = std::round(v);  // halves away from zero ...
    if (std::fabs(v - std::trunc(v)) == 0.5) r = 2.0 * std::round(v / 2.0);  // ... but to even
    if (!(r >= INT_MIN && r <= INT_MAX)) invalid("number out of range");
    return static_cast<int>(r);
}

DateTime Item::toDateTime() const {
    switch (kind_) {
    case Kind::Empty: return {};
    case Kind::Date: return date_;
    case Kind::Number: {
        if (!std::isfinite(number_) || std::fabs(number_) > 3e6) invalid("number is no date");
        const double day = std::floor(number_);
        const int seconds = static_cast<int>(std::lround((number_ - day) * 86400.0));
        DateTime dt{Date(static_cast<int>(day)), seconds > 0 ? seconds : -1};
        if (seconds >= 86400) dt = DateTime{Date(static_cast<int>(day) + 1), 0};
        return dt;
    }
    case Kind::Text: {
        const QString t = text_.trimmed();
        if (t.isEmpty()) return {};
        const qsizetype blank = t.indexOf(u' ');
        const auto d = Date::parseGerman(blank < 0 ? t : t.left(blank));
        if (!d) invalid("text is no date");
        if (blank < 0) return DateTime{*d, -1};
        const QByteArray time = t.mid(blank + 1).trimmed().toLatin1();
        const int s = parseTime(time.constData(), time.constData() + time.size());
        if (s < 0) invalid("text is no date");
        return DateTime{*d, s};
    }
    }
    return {};
}

QString Item::encoded() const {
    switch (kind_) {
    case Kind::Empty: return {};
    case Kind::Text: {
        QString s = text_;
        s.replace(u'"', u'\'');
        // A NUL character would make the file read as damaged (binary or UTF-16), so it is
        // left out: what the program writes always reads back.
        s.remove(QChar(u'\0'));
        return u'"' + s + u'"';
    }
    case Kind::Number: return dateiForm(number_);
    case Kind::Date: {
        QString s = u'#' + date_.date.isoString();
        if (date_.hasTime()) {
            s += u' ';
            appendTime(s, date_.seconds);
        }
        return s + u'#';
    }
    }
    return {};
}

bool Item::operator==(const Item& o) const {
    if (kind_ != o.kind_) return false;
    switch (kind_) {
    case Kind::Empty: return true;
    case Kind::Text: return text_ == o.text_;
    case Kind::Number: return number_ == o.number_;
    case Kind::Date: return date_ == o.date_;
    }
    return false;
}

// ---------------------------------------------------------------------------------------
// Writer

namespace {

// Item::encoded() straight into the file's bytes.
void anhaengen(QByteArray& out, const Item& i) {
    switch (i.kind()) {
    case Item::Kind::Empty: break;
    case Item::Kind::Text: {
        out += '"';
        const QString t = i.toText();
        const qsizetype start = out.size();
        const char16_t* z = reinterpret_cast<const char16_t*>(t.constData());
        if (std::all_of(z, z + t.size(), [](char16_t c) { return c < 0x80; })) {
            // Plain ASCII, nearly every text: copied straight, without a UTF-8 conversion.
            out.resize(start + t.size());
            std::transform(z, z + t.size(), out.data() + start, [](char16_t c) { return static_cast<char>(c); });
        } else {
            out += t.toUtf8();
        }
        // A double quote becomes an apostrophe; a NUL is left out, as in encoded().
        qsizetype ziel = start;
        for (qsizetype k = start; k < out.size(); ++k) {
            const char c = out[k];
            if (c == '\0') continue;
            out[ziel++] = c == '"' ? '\'' : c;
        }
        out.truncate(ziel);
        out += '"';
        break;
    }
    case Item::Kind::Number: {
        const double v = i.toNumber();
        if (v == std::trunc(v) && std::fabs(v) < 1e15) {
            char buf[24];
            const auto res = std::to_chars(buf, buf + sizeof buf, static_cast<long long>(v));
            out.append(buf, res.ptr - buf);
        } else {
            dateiFormAnhaengen(out, v);
        }
        break;
    }
    case Item::Kind::Date: out += i.encoded().toLatin1(); break;
    }
}

template <class Items>
void zeileAnhaengen(QByteArray& out, const Items& items) {
    bool first = true;
    for (const Item& i : items) {
        if (!first) out += ',';
        first = false;
        anhaengen(out, i);
    }
    out += "\r\n";
}

}  // namespace

RecordWriter& RecordWriter::line(std::initializer_list<Item> items) {
    zeileAnhaengen(data_, items);
    return *this;
}

RecordWriter& RecordWriter::line(const std::vector<Item>& items) {
    zeileAnhaengen(data_, items);
    return *this;
}

RecordWriter& RecordWriter::line(const Item* items, std::size_t n) {
    zeileAnhaengen(data_, std::span<const Item>(items, n));
    return *this;
}

// ---------------------------------------------------------------------------------------
// Reader

const QString detail::kLeererText = QStringLiteral("");

namespace {

// The closing double quote at or after p, or nullptr. Texts are mostly short: eight bytes
// are tested at a time without a call.
inline const char* schlussZeichen(const char* p, const char* end) {
    constexpr std::uint64_t kEins = 0x0101010101010101ULL;
    constexpr std::uint64_t kHoch = 0x8080808080808080ULL;
    for (int runde = 0; runde < 4 && end - p >= 8; ++runde, p += 8) {
        std::uint64_t w;
        std::memcpy(&w, p, 8);
        const std::uint64_t x = w ^ (kEins * '"');
        const std::uint64_t treffer = (x - kEins) & ~x & kHoch;
        if (treffer) return p + (__builtin_ctzll(treffer) >> 3);
    }
    return static_cast<const char*>(std::memchr(p, '"', static_cast<std::size_t>(end - p)));
}

}  // namespace

struct RecordReader::Token {
    Item::Kind kind = Item::Kind::Empty;
    qint64 start = 0;  // where the item begins (for messages)
    const char* begin = nullptr;  // the item's content (without quotes or number signs)
    const char* end = nullptr;
    double number = 0;
};

RecordReader::RecordReader(const QByteArray& content, const QString& fileName)
    : data_(content), file_(fileName) {
    // The scanner relies on the '\0' after the last byte, which a QByteArray holds unless it
    // was made from raw data; such content is copied.
    if (!data_.data_ptr().d_ptr()) data_ = QByteArray(content.constData(), content.size());
    anfang_ = data_.constData();
    ende_ = anfang_ + data_.size();
    p_ = anfang_ + (hasBom(data_) ? 3 : 0);
    // Text in another encoding (UTF-16, for one) would read as junk or lose its items
    // silently: it is damaged, like any other file the program cannot have written.
    qint64 stelle = 0;
    const QString fremd = fremdeKodierung(QByteArrayView(anfang_, ende_ - anfang_), &stelle);
    if (!fremd.isEmpty()) fail(fremd, stelle);
    cp1252_ = !istUtf8(QByteArrayView(p_, ende_ - p_));
}

void RecordReader::fail(const QString& what, qint64 position) const {
    throw FileError::beschaedigt(file_, position, what);
}

// scan and materialize are inlined into next(), the loaders' hot path.
// An unquoted item that is not a plain number: a date, another number, a text (or blanks
// only). Kept out of the hot path. Returns where its separator stands.
[[gnu::noinline]] const char* RecordReader::sonstiges(const char* p, const char* end, Token& t) const {
    const char* q = p;
    while (q < end && *q != ',' && *q != '\r' && *q != '\n') ++q;
    const char* e = q;
    while (e > p && isBlank(e[-1])) --e;
    t.begin = p;
    t.end = e;
    if (p == e) {
        t.kind = Item::Kind::Empty;
    } else if (*p == '#') {
        if (e - p < 2 || e[-1] != '#') fail(QStringLiteral("Ein Datum ist nicht abgeschlossen."), t.start);
        t.kind = Item::Kind::Date;
        t.begin = p + 1;
        t.end = e - 1;
    } else if (parseSimpleNumber(p, e, t.number) || parseNumber(p, e, t.number, false)) {
        t.kind = Item::Kind::Number;
    } else {
        t.kind = Item::Kind::Text;
    }
    return q;
}

[[gnu::always_inline]] inline RecordReader::Token RecordReader::scan() {
    if (atEnd()) fail(QStringLiteral("Sie endet, bevor alle Einträge gelesen sind."), position());
    const char* const base = anfang_;
    const char* const end = ende_;
    const char* p = p_;
    while (isBlank(*p)) ++p;  // stops at the closing '\0' at the latest

    Token t;
    t.start = p - base;
    if (p < end && *p == '"') {
        const char* close = schlussZeichen(p + 1, end);
        if (!close) fail(QStringLiteral("Ein Text in Anführungszeichen ist nicht abgeschlossen."), t.start);
        t.kind = Item::Kind::Text;
        t.begin = p + 1;
        t.end = close;
        p = close + 1;
        while (isBlank(*p)) ++p;
        if (p < end && *p != ',' && *p != '\r' && *p != '\n') {
            fail(QStringLiteral("Nach einem Text folgen unerwartete Zeichen."), p - base);
        }
    } else if (p < end && ((*p >= '0' && *p <= '9') || *p == '-') && detail::scanSimpleNumber(p, end, t.number)) {
        // p now stands on the separator
        t.kind = Item::Kind::Number;
    } else if (p == end || *p == ',' || *p == '\r' || *p == '\n') {
        t.kind = Item::Kind::Empty;
    } else {
        p = sonstiges(p, end, t);
    }

    p_ = detail::nachDemTrenner(p, end, afterComma_);
    return t;
}

namespace {

// The short texts of the data files (names, teams, kinds of events), each kept once for the
// rest of the run. A text from here is a QString over characters that are never freed, so
// copying and dropping it, which the readers' callers do at every item, costs no reference
// count; a QString written to detaches as usual. The store takes at most kHoechstens
// characters; past that, texts are decoded into their own strings as before. A data folder
// holds far fewer different short texts.
class Kurztexte {
public:
    static constexpr qsizetype kHoechstens = 1 << 21;  // characters: 4 MB in all
    static constexpr qsizetype kBlock = 16384;

    QString text(QString neu) {
        const std::lock_guard<std::mutex> sperre(mutex_);
        const auto gefunden = texte_.find(std::u16string_view(QStringView(neu).utf16(), static_cast<std::size_t>(neu.size())));
        if (gefunden != texte_.end()) return dauerhaft(gefunden->data(), static_cast<qsizetype>(gefunden->size()));
        const qsizetype n = neu.size();
        if (belegt_ + n + 1 > kHoechstens) return neu;
        if (bloecke_.empty() || frei_ < n + 1) {
            bloecke_.push_back(std::make_unique<char16_t[]>(kBlock));
            frei_ = kBlock;
        }
        char16_t* ziel = bloecke_.back().get() + (kBlock - frei_);
        std::copy_n(QStringView(neu).utf16(), n, ziel);
        ziel[n] = u'\0';
        frei_ -= n + 1;
        belegt_ += n + 1;
        texte_.emplace(ziel, static_cast<std::size_t>(n));
        return dauerhaft(ziel, n);
    }

private:
    static QString dauerhaft(const char16_t* z, qsizetype n) {
        // No header and no count, as for a literal: the characters outlive every copy.
        return QString(QStringPrivate(nullptr, const_cast<char16_t*>(z), n));
    }

    std::mutex mutex_;
    std::unordered_set<std::u16string_view> texte_;
    std::vector<std::unique_ptr<char16_t[]>> bloecke_;
    qsizetype frei_ = 0;  // characters left in the last block
    qsizetype belegt_ = 0;
};

Kurztexte& kurztexte() {
    static Kurztexte* k = new Kurztexte;  // never destroyed: its texts may be in use until the end
    return *k;
}

// A text's bytes decoded; kept out of the reader's hot path, which mostly finds its texts
// remembered. Short texts come from the store above.
[[gnu::noinline]] QString textDekodieren(const char* p, qsizetype n, bool cp1252, bool kurz) {
    QString text = isAscii(p, n) ? QString::fromLatin1(p, n) : cp1252 ? decodeCp1252(p, n) : decodeUtf8(p, n);
    return kurz ? kurztexte().text(std::move(text)) : text;
}

}  // namespace

[[gnu::always_inline]] inline QString RecordReader::decodeText(const char* p, qsizetype n) const {
    // Data files repeat their short texts (names, teams, kinds of events) over and over; a
    // text met a moment ago is shared instead of being decoded and allocated again. A text
    // of up to 16 bytes is known by its length and its first and last eight bytes.
    constexpr qsizetype kKurz = 16;
    if (n == 0) return detail::kLeererText;
    if (n > kKurz) return textDekodieren(p, n, cp1252_, false);
    std::uint64_t a = 0, b = 0;
    if (ende_ - p >= 8) {
        std::memcpy(&a, p, 8);
        if (n < 8) a &= (std::uint64_t{1} << (8 * n)) - 1;
    } else {
        std::memcpy(&a, p, static_cast<std::size_t>(std::min<qsizetype>(n, 8)));
    }
    if (n >= 8) std::memcpy(&b, p + n - 8, 8);
    if (gemerktMaske_ == 0) {
        // Small files, most of those read at the start, have few texts; larger ones get
        // more places, so that their usual texts do not push each other out.
        gemerkt_.resize(ende_ - anfang_ >= 65536 ? 256 : 64);
        gemerktMaske_ = gemerkt_.size() - 1;
    }
    Gemerkt& platz = gemerktPlatz(a, b, n);
    if (platz.passt(a, b, n)) return platz.text;
    QString text = textDekodieren(p, n, cp1252_, true);
    platz = Gemerkt{a, b, n, text};
    return text;
}

[[gnu::always_inline]] inline Item RecordReader::materialize(const Token& t) const {
    switch (t.kind) {
    case Item::Kind::Empty: break;
    case Item::Kind::Number: return Item::number(t.number);
    case Item::Kind::Text: return Item(decodeText(t.begin, static_cast<qsizetype>(t.end - t.begin)));
    case Item::Kind::Date: {
        DateTime d;
        if (!parseDateItem(t.begin, t.end, d)) fail(QStringLiteral("Ein Datum ist ungültig."), t.start);
        return Item(d);
    }
    }
    return Item();
}

Item RecordReader::textItem() {
    // A text in quotes not remembered yet, or a long one, with its separator right after
    // the closing quote: read here without the general path's set-up, as scan reads it.
    const char* const p = p_;
    if (const char* const schluss = schlussZeichen(p + 1, ende_)) {
        const char* const q = schluss + 1;  // at the end, the '\0' after the content
        if (q == ende_ || *q == ',' || *q == '\r' || *q == '\n') {
            p_ = detail::nachDemTrenner(q, ende_, afterComma_);
            return Item(decodeText(p + 1, schluss - (p + 1)));
        }
    }
    return nextUebrige();
}

Item RecordReader::nextUebrige() { return materialize(scan()); }

QString RecordReader::nextText() {
    const Token t = scan();
    if (t.kind == Item::Kind::Text) {
        const auto n = static_cast<qsizetype>(t.end - t.begin);
        return decodeText(t.begin, n);
    }
    return materialize(t).toText();
}

double RecordReader::nextNumber() {
    const Token t = scan();
    if (t.kind == Item::Kind::Number) return t.number;
    try {
        return materialize(t).toNumber();
    } catch (const std::invalid_argument&) {
        fail(QStringLiteral("Statt einer Zahl steht dort etwas anderes."), t.start);
    }
}

int RecordReader::nextInt() {
    const Token t = scan();
    try {
        return materialize(t).toInt();
    } catch (const std::invalid_argument&) {
        fail(QStringLiteral("Statt einer ganzen Zahl steht dort etwas anderes."), t.start);
    }
}

DateTime RecordReader::nextDateTime() {
    const Token t = scan();
    try {
        return materialize(t).toDateTime();
    } catch (const std::invalid_argument&) {
        fail(QStringLiteral("Statt eines Datums steht dort etwas anderes."), t.start);
    }
}

Date RecordReader::nextDate() { return nextDateTime().date; }

void RecordReader::skip(int n) {
    for (int i = 0; i < n; ++i) scan();
}

// ---------------------------------------------------------------------------------------
// Whole files

namespace {

// The path below the root, when the path lies below it; empty otherwise.
QByteArray unterhalb(const QByteArray& pfad, const QByteArray& wurzel) {
    if (wurzel.isEmpty() || pfad.size() <= wurzel.size() + 1 || !pfad.startsWith(wurzel)) return {};
    if (wurzel.endsWith('/')) return pfad.mid(wurzel.size());
    return pfad[wurzel.size()] == '/' ? pfad.mid(wurzel.size() + 1) : QByteArray();
}

QByteArray arbeitsordnerLokal() {
    char puffer[PATH_MAX];
    return ::getcwd(puffer, sizeof puffer) ? QByteArray(puffer) : QByteArray();
}

// Opens the file for reading without blocking (a pipe or a device would block the open or
// the read), resolving the path inside the root only: a link that leads out of it fails
// with EXDEV. -1 with errno on failure.
int oeffnenUnterhalb(const QByteArray& pfad, const QByteArray& wurzel, bool wurzelIstArbeitsordner) {
    constexpr int kFlags = O_RDONLY | O_NONBLOCK | O_CLOEXEC;
    const QByteArray relativ = unterhalb(pfad, wurzel);
    if (relativ.isEmpty()) return ::open(pfad.constData(), kFlags);
    const int wurzelFd = wurzelIstArbeitsordner ? AT_FDCWD : ::open(wurzel.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (wurzelFd == -1) return -1;
    open_how wie{};
    wie.flags = kFlags;
    wie.resolve = RESOLVE_BENEATH;
    int fd = -1;
    for (int versuch = 0; versuch < 100; ++versuch) {
        fd = static_cast<int>(::syscall(SYS_openat2, wurzelFd, relativ.constData(), &wie, sizeof wie));
        // While a rename runs anywhere on the system the kernel cannot rule out that a ".."
        // of the path (or of a link on it) escapes, and asks to try again.
        if (fd >= 0 || errno != EAGAIN) break;
    }
    if (fd < 0 && (errno == EXDEV || errno == ENOSYS || errno == EAGAIN)) {
        // An absolute link (which openat2 refuses even when it leads inside), a kernel
        // without openat2, or renames that never let it finish: the resolved path must lie
        // below the resolved root.
        char echt[PATH_MAX], echteWurzel[PATH_MAX];
        if (::realpath(pfad.constData(), echt) && ::realpath(wurzel.constData(), echteWurzel) &&
            unterhalb(QByteArray(echt), QByteArray(echteWurzel)).isEmpty()) {
            errno = EXDEV;
        } else {
            fd = ::open(pfad.constData(), kFlags);
        }
    }
    if (!wurzelIstArbeitsordner) {
        const int fehler = errno;
        ::close(wurzelFd);
        errno = fehler;
    }
    return fd;
}

}  // namespace

namespace {
qint64 g_dateigroesseGrenze = kDateigroesseStandardGrenze;
}  // namespace

QString ordner_verweist_hinaus(const QString& realPath) {
    const QByteArray wurzel = arbeitsordnerLokal();
    const QByteArray pfad = QFile::encodeName(QDir::cleanPath(realPath));
    const QByteArray relativ = unterhalb(pfad, wurzel);
    if (relativ.isEmpty()) return {};
    char echteWurzel[PATH_MAX];
    if (!::realpath(wurzel.constData(), echteWurzel)) return {};
    // Each folder on the way, from the working folder down; the last component is the file.
    for (qsizetype schnitt = relativ.indexOf('/'); schnitt > 0; schnitt = relativ.indexOf('/', schnitt + 1)) {
        const QByteArray teil = relativ.left(schnitt);
        struct stat st {};
        if (::lstat((wurzel + '/' + teil).constData(), &st) != 0) return {};  // missing from here on
        if (!S_ISLNK(st.st_mode)) continue;
        char echt[PATH_MAX];
        // A link inside may be followed; one that leads out (or nowhere) is refused.
        if (::realpath((wurzel + '/' + teil).constData(), echt) &&
            (QByteArray(echt) == QByteArray(echteWurzel) || !unterhalb(QByteArray(echt), QByteArray(echteWurzel)).isEmpty()))
            continue;
        return QFile::decodeName(teil);
    }
    return {};
}

void schreibordner_pruefen(const QString& realPath) {
    const QString ordner = ordner_verweist_hinaus(realPath);
    if (!ordner.isEmpty()) throw FileError::ordnerVerweistHinaus(realPath, ordner);
}

bool ordner_anlegen(const QString& realPath) {
    // The folder itself lies on the way of its own entries.
    if (!ordner_verweist_hinaus(realPath + QStringLiteral("/x")).isEmpty()) return false;
    return QDir().mkpath(realPath);
}

bool ordner_anlegen_gemeldet(const QString& realPath) {
    schreibordner_pruefen(realPath + QStringLiteral("/x"));
    return QDir().mkpath(realPath);
}

void dateigroesse_grenze_setzen(qint64 bytes) { g_dateigroesseGrenze = bytes > 0 ? bytes : kDateigroesseStandardGrenze; }
qint64 dateigroesse_grenze() { return g_dateigroesseGrenze; }

// Straight system calls: a run over a whole data folder opens thousands of small files, and
// the buffered file layer costs more than the reading itself.
Leseausgang dateiEinlesen(const QString& path, QByteArray& inhalt, const QString& wurzel) {
    const QByteArray lokalerPfad = QFile::encodeName(path);
    const int fd = wurzel.isEmpty() ? oeffnenUnterhalb(lokalerPfad, arbeitsordnerLokal(), true)
                                    : oeffnenUnterhalb(lokalerPfad, QFile::encodeName(QDir::cleanPath(wurzel)), false);
    if (fd < 0) {
        const int fehler = errno;
        // Through a folder that leads out of the working folder, a file missing there is
        // refused in the same words as one that stands there.
        if (wurzel.isEmpty() && !ordner_verweist_hinaus(path).isEmpty()) return Leseausgang::OrdnerVerweistHinaus;
        return fehler == EXDEV ? Leseausgang::VerweisHinaus : Leseausgang::NichtLesbar;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return S_ISDIR(st.st_mode) ? Leseausgang::Ordner : Leseausgang::KeineGewoehnlicheDatei;
    }
    // Refused by its size before a byte is read, so a huge file costs no memory.
    if (st.st_size > g_dateigroesseGrenze) {
        ::close(fd);
        return Leseausgang::ZuGross;
    }
    // One byte more than the file holds, so that the end shows without growing the buffer.
    QByteArray b(static_cast<qsizetype>(st.st_size) + 1, Qt::Uninitialized);
    qsizetype gelesen = 0;
    for (;;) {
        if (gelesen == b.size()) b.resize(b.size() * 2 + 4096);
        const ssize_t n = ::read(fd, b.data() + gelesen, static_cast<std::size_t>(b.size() - gelesen));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            return Leseausgang::NichtLesbar;
        }
        if (n == 0) break;
        gelesen += n;
    }
    ::close(fd);
    b.truncate(gelesen);
    inhalt = std::move(b);
    return Leseausgang::Keiner;
}

bool dateiLesen(const QString& path, QByteArray& inhalt) { return dateiEinlesen(path, inhalt) == Leseausgang::Keiner; }

FileError lesefehlerMeldung(const QString& path, Leseausgang fehler) {
    switch (fehler) {
    case Leseausgang::OrdnerVerweistHinaus:
        return FileError::ordnerVerweistHinaus(path, ordner_verweist_hinaus(path));
    case Leseausgang::Ordner:
        return FileError::beschaedigt(path, -1, QStringLiteral("Sie ist ein Ordner, keine Datei."));
    case Leseausgang::ZuGross:
        return FileError(path, QStringLiteral("Die Datei %1 ist größer als %2 KB und wurde nicht gelesen. "
                                              "So große Dateien schreibt Pitchwerk nicht.")
                                   .arg(FileError::anzeigeName(path))
                                   .arg(g_dateigroesseGrenze / 1024));
    case Leseausgang::KeineGewoehnlicheDatei:
        return FileError::beschaedigt(path, -1, QStringLiteral("Sie ist keine gewöhnliche Datei."));
    case Leseausgang::VerweisHinaus:
        return FileError::beschaedigt(path, -1, QStringLiteral("Sie verweist aus ihrem Ordner hinaus."));
    default:
        return FileError::nichtLesbar(path);
    }
}

RecordReader readRecords(const QString& path, const QString& wurzel) {
    QByteArray content;
    const Leseausgang f = dateiEinlesen(path, content, wurzel);
    if (f != Leseausgang::Keiner) throw lesefehlerMeldung(path, f);
    return RecordReader(content, path);
}

bool nichtsVorhanden(const QString& realPath) {
    struct stat st {};
    return ::lstat(QFile::encodeName(realPath).constData(), &st) != 0 && errno == ENOENT;
}

std::optional<FileError> vorgabedatei_schaden(const QString& realPath, const std::function<void(RecordReader&)>& pruefen) {
    QByteArray inhalt;
    const Leseausgang f = dateiEinlesen(realPath, inhalt);
    // Something stands there that cannot be opened (a link that leads nowhere, a file
    // without the right to read it): damaged as well, never replaced.
    if (f == Leseausgang::NichtLesbar)
        return FileError::beschaedigt(realPath, -1, QStringLiteral("Sie kann nicht gelesen werden."));
    if (f != Leseausgang::Keiner) return lesefehlerMeldung(realPath, f);
    try {
        RecordReader r(inhalt, realPath);
        if (r.atEnd()) return FileError::beschaedigt(realPath, -1, QStringLiteral("Sie ist leer."));
        if (pruefen) pruefen(r);
    } catch (const FileError& fehler) {
        return fehler;
    } catch (const std::invalid_argument&) {
        return FileError::beschaedigt(realPath, -1, QStringLiteral("Ihr Inhalt passt nicht zu ihrer Art."));
    }
    return std::nullopt;
}

// ---------------------------------------------------------------------------------------
// Safe rewrites
//
// A rewrite writes "<name>.pwk~<pid>~XXXXXX" in the file's folder, makes it durable and
// renames it over the file, then makes the folder's entry durable. The pid in the name lets
// the next start tell a file left by a crash from one that a second running instance is
// writing at that moment.

namespace {

std::function<void()>& beobachter() {
    static std::function<void()> b;
    return b;
}

void operation() {
    if (const auto& b = beobachter()) b();
}

QByteArray lokal(const QString& path) { return QFile::encodeName(path); }

struct Temporaer {
    QString ziel;
    QByteArray zielLokal;
    QByteArray lokal;  // the temporary file
    int fd = -1;
};

void schliessenUndEntfernen(Temporaer& t) {
    if (t.fd >= 0) ::close(t.fd);
    t.fd = -1;
    if (!t.lokal.isEmpty()) ::unlink(t.lokal.constData());
    t.lokal.clear();
}

// Writes all of the content; false on a write error.
bool ganzSchreiben(int fd, const QByteArray& inhalt) {
    return ganz_schreiben(fd, inhalt.constData(), static_cast<std::size_t>(inhalt.size()));
}

// Creates the temporary file beside the target and writes the content into it. The file
// gets the target's permissions, or those a new file gets. Throws FileError; nothing is
// left behind then.
Temporaer temporaerSchreiben(const QString& ziel, const QByteArray& inhalt) {
    Temporaer t;
    t.ziel = ziel;
    t.zielLokal = lokal(ziel);
    const FrischeDatei frisch = frischeDateiAnlegen(t.zielLokal);
    if (frisch.fd < 0) throw schreibfehler(ziel, errno);
    t.fd = frisch.fd;
    t.lokal = frisch.name;
    try {
        operation();
        struct stat st {};
        if (::stat(t.zielLokal.constData(), &st) == 0 && S_ISREG(st.st_mode)) ::fchmod(t.fd, st.st_mode & 07777);
        if (!ganzSchreiben(t.fd, inhalt)) throw schreibfehler(ziel, errno);
        operation();
    } catch (...) {
        // Whatever failed (the disk, the memory), the temporary file goes.
        schliessenUndEntfernen(t);
        throw;
    }
    return t;
}

// Closes the (synced) temporary file, where it is still open, and renames it over the target.
void umbenennen(Temporaer& t) {
    const int fd = t.fd;
    t.fd = -1;
    if ((fd >= 0 && ::close(fd) != 0) || ::rename(t.lokal.constData(), t.zielLokal.constData()) != 0) {
        const int fehler = errno;
        schliessenUndEntfernen(t);
        throw schreibfehler(t.ziel, fehler);
    }
    t.lokal.clear();
    operation();
}

QByteArray ordnerVon(const QByteArray& path) {
    const qsizetype schnitt = path.lastIndexOf('/');
    if (schnitt < 0) return QByteArrayLiteral(".");
    if (schnitt == 0) return QByteArrayLiteral("/");
    return path.left(schnitt);
}

// Makes the folder's entries durable (the rename itself). The file holds its new content
// already, so a folder that cannot be synced (some file systems refuse it) is no failure.
void ordnerSynchronisieren(const QByteArray& ordner) {
    const int fd = ::open(ordner.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
    operation();
}

// True when the file at the local path holds exactly these bytes already. A file of another
// size is told apart by its size alone; one of the same size is read and compared.
bool haeltSchon(const QByteArray& lokalPfad, const QByteArray& inhalt) {
    struct stat st {};
    if (::stat(lokalPfad.constData(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size != inhalt.size()) return false;
    const int fd = ::open(lokalPfad.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    QByteArray vorhanden(inhalt.size(), Qt::Uninitialized);
    qsizetype gelesen = 0;
    while (gelesen < vorhanden.size()) {
        const ssize_t n = ::read(fd, vorhanden.data() + gelesen, static_cast<std::size_t>(vorhanden.size() - gelesen));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        gelesen += n;
    }
    ::close(fd);
    return gelesen == inhalt.size() && vorhanden == inhalt;
}

// Rewrites a work file in its place when that is one write the kernel does whole: the file
// is an ordinary file with one name, the new content is at least as long as the old one (no
// old bytes are left behind it, so no truncation follows) and fits in one memory page. Such
// a write is copied into the page cache in one piece, so a crash of the program leaves the
// old or the new content, as a rename does, and it spares the rename's cost: replacing a
// file by rename makes the file system write the new file's data out at once. False when
// the file is left for the rename (it could not be opened, is linked elsewhere, would
// shrink, or the write fell short; a short write leaves a file the rename then replaces).
bool ueberschreibenAmOrt(const QByteArray& lokalPfad, const QByteArray& inhalt) {
    static const long seite = ::sysconf(_SC_PAGESIZE);
    if (inhalt.isEmpty() || inhalt.size() > seite) return false;
    const int fd = ::open(lokalPfad.constData(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    bool ganz = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_nlink == 1 && st.st_size <= inhalt.size();
    if (ganz) {
        ssize_t n = -1;
        do {
            n = ::pwrite(fd, inhalt.constData(), static_cast<std::size_t>(inhalt.size()), 0);
        } while (n < 0 && errno == EINTR);
        ganz = n == inhalt.size();
    }
    if (::close(fd) != 0) ganz = false;
    if (ganz) operation();
    return ganz;
}

// The file systems a set of temporary files lies on, each by a file of the set opened before
// its first write (a copy of its descriptor, kept open): a sync through it then also reports
// a write-back of the set that failed before the sync began.
class Dateisysteme {
public:
    Dateisysteme() = default;
    Dateisysteme(const Dateisysteme&) = delete;
    Dateisysteme& operator=(const Dateisysteme&) = delete;
    ~Dateisysteme() {
        for (const auto& [geraet, fd] : offen_) ::close(fd);
    }
    // False when the file's file system cannot be told or kept (errno set).
    bool hinzufuegen(int fd) {
        struct stat st {};
        if (::fstat(fd, &st) != 0) return false;
        for (const auto& [geraet, offen] : offen_)
            if (geraet == st.st_dev) return true;
        const int kopie = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
        if (kopie < 0) return false;
        offen_.emplace_back(st.st_dev, kopie);
        return true;
    }
    // Writes everything of these file systems that waits in memory to disk and waits for it;
    // false (errno set) when a write-back failed.
    bool synchronisieren() const {
        for (const auto& [geraet, fd] : offen_)
            if (::syncfs(fd) != 0) return false;
        return true;
    }

private:
    std::vector<std::pair<dev_t, int>> offen_;
};

// The files renames replace, held open from just before their rename until a batch of
// renames is made. A replaced file's space is given back when its last name and its last
// open descriptor are gone; where the file system hands freed space back to the disk at
// once (mounted with "discard"), that waits for the disk, once per file. Released together
// on a few threads, those waits overlap instead of adding up. Whatever happens to the
// process, the kernel gives the space back: a held file has no name left to be found by.
class Ersetzte {
public:
    Ersetzte() : je_stapel_(stapelgroesse()) {}
    Ersetzte(const Ersetzte&) = delete;
    Ersetzte& operator=(const Ersetzte&) = delete;
    ~Ersetzte() { loslassen(); }
    // Before the rename over ziel (local path); a target that is not there is nothing to hold.
    // Where no descriptor is left, the held ones are released first: holding is only a
    // saving of time, and the process's other work needs descriptors too.
    void halten(const QByteArray& ziel) {
        int fd = ::open(ziel.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0 && (errno == EMFILE || errno == ENFILE) && !fds_.empty()) {
            loslassen();
            fd = ::open(ziel.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
        }
        if (fd >= 0) fds_.push_back(fd);
    }
    // After the rename: a full batch is released.
    void umbenannt() {
        if (fds_.size() >= je_stapel_) loslassen();
    }
    void loslassen() {
        nebeneinander(fds_.size(), [this](std::size_t k) { ::close(fds_[k]); });
        fds_.clear();
    }

private:
    // An eighth of the descriptors the process may open, at most 256: the held ones stay far
    // below the limit, whatever it is set to.
    static std::size_t stapelgroesse() {
        constexpr std::size_t kHoechstens = 256;
        rlimit grenze{};
        if (::getrlimit(RLIMIT_NOFILE, &grenze) != 0 || grenze.rlim_cur == RLIM_INFINITY) return kHoechstens;
        return std::clamp<std::size_t>(static_cast<std::size_t>(grenze.rlim_cur / 8), 1, kHoechstens);
    }
    std::size_t je_stapel_;
    std::vector<int> fds_;
};

// Case-insensitive comparison of a path below the working folder with a name given with "/".
bool gleicherName(QStringView relativ, QLatin1StringView name) { return relativ.compare(name, Qt::CaseInsensitive) == 0; }

}  // namespace

bool istArbeitsdatei(const QString& realPath) {
    const QString basis = QDir::currentPath();
    if (realPath.size() <= basis.size() + 1 || !realPath.startsWith(basis) || realPath[basis.size()] != u'/') return false;
    const QStringView relativ = QStringView(realPath).mid(basis.size() + 1);
    for (const char* ordner : {"temp/", "website_auftritt/", "liga/tendenz/"}) {
        const QLatin1StringView o(ordner);
        if (relativ.size() > o.size() && relativ.left(o.size()).compare(o, Qt::CaseInsensitive) == 0) return true;
    }
    for (const char* name : {"timer", "starter2", "liga/menu", "liga/menu_sta", "liga/temp_monat"})
        if (gleicherName(relativ, QLatin1StringView(name))) return true;
    return false;
}

void writeRecords(const QString& path, const RecordWriter& content) { writeBytes(path, content.bytes()); }

void writeBytes(const QString& path, const QByteArray& content) {
    schreibordner_pruefen(path);
    const QByteArray ziel = lokal(path);
    if (haeltSchon(ziel, content)) return;
    const bool arbeitsdatei = istArbeitsdatei(path);
    if (arbeitsdatei && ueberschreibenAmOrt(ziel, content)) return;
    Temporaer t = temporaerSchreiben(path, content);
    try {
        if (arbeitsdatei) {
            umbenennen(t);
            return;
        }
        if (::fsync(t.fd) != 0) throw schreibfehler(path, errno);
        operation();
        umbenennen(t);
    } catch (...) {
        schliessenUndEntfernen(t);  // nothing left when the rename was made
        throw;
    }
    ordnerSynchronisieren(ordnerVon(t.zielLokal));
}

void Sammelspeicherung::hinzufuegen(const QString& path, const QByteArray& content) {
    dateien_.emplace_back(path, content);
}

// The disk is waited for once for the whole save instead of once per file, and only for
// our own files: as each temporary file is written its write-back is started
// (sync_file_range), so the disk works on all of them together; then each is synced
// (fdatasync), which by then finds its data written or nearly so and shares one journal
// commit with the others. Only when every content is durable do the renames follow, in the
// order the files were added, and then one sync per folder for the renames. A sync of the
// whole file system (syncfs) would also wait for every other program's unwritten data; for
// a whole folder's files (alsBestand) it is still the cheaper wait: an fdatasync that finds
// its file's journal commit made already still flushes the disk's cache, once per file.
// The order matters only for a power failure: a killed process leaves the page cache
// intact, so the crash test, which kills the saving process, sees every order as safe and
// cannot check this one.
void Sammelspeicherung::speichern(const std::function<void(const std::vector<Bereitgelegt>&)>& vorDemUmbenennen) {
    std::vector<std::pair<QString, QByteArray>> dateien;
    dateien.swap(dateien_);
    std::function<void(std::size_t)> melden;
    melden.swap(melden_);
    // Every target is checked before the first file is written, so a refused one writes none.
    for (const auto& datei : dateien) schreibordner_pruefen(datei.first);
    // Files that hold their new content already are left alone.
    std::erase_if(dateien, [](const auto& datei) { return haeltSchon(lokal(datei.first), datei.second); });
    std::vector<Temporaer> temporaere;
    temporaere.reserve(dateien.size());
    const auto aufgeben = [&temporaere](const QString& datei) {
        const int fehler = errno;
        for (Temporaer& t : temporaere) schliessenUndEntfernen(t);
        throw schreibfehler(datei, fehler);
    };
    Dateisysteme dateisysteme;
    // Every failure before the renames, of the disk or of the memory, removes every
    // temporary file made so far.
    try {
        for (const auto& [pfad, inhalt] : dateien) {
            temporaere.push_back(temporaerSchreiben(pfad, inhalt));
            Temporaer& t = temporaere.back();
            if (bestand_) {
                const bool ok = dateisysteme.hinzufuegen(t.fd);
                const int fd = t.fd;
                t.fd = -1;
                if (::close(fd) != 0 || !ok) aufgeben(pfad);
            } else {
                // Only a start: a file system without it still writes the file at the fdatasync.
                ::sync_file_range(t.fd, 0, 0, SYNC_FILE_RANGE_WRITE);
            }
            if (melden) melden(temporaere.size());
        }
    } catch (...) {
        for (Temporaer& t : temporaere) schliessenUndEntfernen(t);
        throw;
    }
    if (temporaere.empty()) return;
    if (bestand_) {
        if (!dateisysteme.synchronisieren()) aufgeben(temporaere.front().ziel);
    } else {
        for (const Temporaer& t : temporaere)
            if (::fdatasync(t.fd) != 0) aufgeben(t.ziel);
    }
    try {
        operation();
    } catch (...) {
        for (Temporaer& t : temporaere) schliessenUndEntfernen(t);
        throw;
    }
    if (vorDemUmbenennen) {
        std::vector<Bereitgelegt> bereit;
        bereit.reserve(temporaere.size());
        for (std::size_t k = 0; k < temporaere.size(); ++k)
            bereit.push_back({QFile::decodeName(temporaere[k].lokal), temporaere[k].ziel, dateien[k].second.size()});
        try {
            vorDemUmbenennen(bereit);
        } catch (...) {
            for (Temporaer& t : temporaere) schliessenUndEntfernen(t);
            throw;
        }
    }

    std::vector<QByteArray> ordner;
    Ersetzte ersetzte;
    for (std::size_t k = 0; k < temporaere.size(); ++k) {
        try {
            if (bestand_) ersetzte.halten(temporaere[k].zielLokal);
            umbenennen(temporaere[k]);
            ersetzte.umbenannt();
        } catch (...) {
            // The files renamed so far hold their new content; the others stay as they were.
            for (std::size_t j = k + 1; j < temporaere.size(); ++j) schliessenUndEntfernen(temporaere[j]);
            throw;
        }
        const QByteArray o = ordnerVon(temporaere[k].zielLokal);
        if (std::find(ordner.begin(), ordner.end(), o) == ordner.end()) ordner.push_back(o);
    }
    for (const QByteArray& o : ordner) ordnerSynchronisieren(o);
}

// Each file is written in place and closed; then one sync of the file system holding them
// (syncfs) makes all of them durable at once, in one journal commit instead of one per file,
// and each folder's entries with them. It also writes what other programs left unwritten on
// that file system, which costs less than a commit per file once the files are many.
void neueDateienSchreiben(const std::vector<std::pair<QString, QByteArray>>& dateien,
                          const std::function<void(std::size_t)>& geschrieben) {
    int ordnerFd = -1;
    std::size_t anzahl = 0;
    for (const auto& datei : dateien) schreibordner_pruefen(datei.first);
    for (const auto& [pfad, inhalt] : dateien) {
        const QByteArray l = lokal(pfad);
        // Without blocking on a pipe and without following a link planted at the name.
        const int fd = ::open(l.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
        struct stat st {};
        int fehler = fd < 0 ? errno : 0;
        bool ok = fd >= 0 && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
        if (ok) {
            operation();
            ok = ganzSchreiben(fd, inhalt);
            if (!ok) fehler = errno;
        }
        if (fd >= 0 && ::close(fd) != 0 && ok) {
            ok = false;
            fehler = errno;
        }
        if (!ok) {
            if (ordnerFd >= 0) ::close(ordnerFd);
            throw schreibfehler(pfad, fehler);
        }
        operation();
        if (ordnerFd < 0) ordnerFd = ::open(ordnerVon(l).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (geschrieben) geschrieben(++anzahl);
    }
    if (ordnerFd < 0) return;
    const int ergebnis = ::syncfs(ordnerFd);
    const int fehler = errno;
    ::close(ordnerFd);
    operation();
    if (ergebnis != 0) throw schreibfehler(dateien.front().first, fehler);
}

FrischeDatei frischeDateiAnlegen(const QByteArray& vorn) {
    static constexpr char kZeichen[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    const QByteArray anfang = vorn + '.' + kTemporaerMarke + QByteArray::number(::getpid()) + '~';
    FrischeDatei f;
    // Never in a folder that leads out of the working folder.
    if (!ordner_verweist_hinaus(QFile::decodeName(vorn)).isEmpty()) {
        errno = EXDEV;
        return f;
    }
    for (int versuch = 0; versuch < 100; ++versuch) {
        QByteArray name = anfang;
        for (int i = 0; i < 6; ++i) name += kZeichen[QRandomGenerator::global()->bounded(62)];
        f.fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (f.fd >= 0) {
            f.name = name;
            break;
        }
        if (errno != EEXIST) break;
    }
    return f;
}

bool istTemporaereDatei(const QString& dateiname) {
    const qsizetype marke = dateiname.lastIndexOf(QLatin1String(kTemporaerMarke));
    if (marke < 1 || dateiname[marke - 1] != u'.') return false;
    const QStringView rest = QStringView(dateiname).mid(marke + qsizetype(sizeof kTemporaerMarke) - 1);
    const qsizetype tilde = rest.indexOf(u'~');
    if (tilde <= 0 || rest.size() - tilde - 1 != 6) return false;
    for (qsizetype i = 0; i < tilde; ++i)
        if (!rest[i].isDigit() || rest[i].unicode() > 0x7F) return false;
    for (qsizetype i = tilde + 1; i < rest.size(); ++i)
        if (!(rest[i].unicode() < 0x80 && rest[i].isLetterOrNumber())) return false;
    return true;
}

namespace {

// The pid in a temporary file's name; 0 when there is none.
pid_t pidAus(const QString& dateiname) {
    const qsizetype marke = dateiname.lastIndexOf(QLatin1String(kTemporaerMarke));
    const qsizetype anfang = marke + qsizetype(sizeof kTemporaerMarke) - 1;
    bool ok = false;
    const qlonglong pid = QStringView(dateiname).mid(anfang, dateiname.indexOf(u'~', anfang) - anfang).toLongLong(&ok);
    return ok && pid > 0 && pid <= INT_MAX ? static_cast<pid_t>(pid) : 0;
}

bool laeuft(pid_t pid) { return pid == ::getpid() || ::kill(pid, 0) == 0 || errno != ESRCH; }

int entfernenIn(const QByteArray& ordner, int tiefe, const std::unordered_set<std::string>& bleiben) {
    // Folders below the data tree are few levels deep; a link loop ends here.
    if (tiefe > 32) return 0;
    DIR* d = ::opendir(ordner.constData());
    if (!d) return 0;
    int entfernt = 0;
    std::vector<QByteArray> unterordner;
    while (const dirent* e = ::readdir(d)) {
        if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) continue;
        // The listing's type spares a status call per file: only folders, names that hold
        // the marker, and entries of a file system that gives no type are looked at.
        const bool marke = std::strstr(e->d_name, kTemporaerMarke) != nullptr;
        if (!marke && e->d_type != DT_DIR && e->d_type != DT_UNKNOWN) continue;
        const QByteArray voll = ordner + '/' + e->d_name;
        struct stat st {};
        if (::lstat(voll.constData(), &st) != 0) continue;
        if (S_ISDIR(st.st_mode)) {
            unterordner.push_back(voll);
            continue;
        }
        if (!marke) continue;
        const QString name = QFile::decodeName(e->d_name);
        if (S_ISREG(st.st_mode) && istTemporaereDatei(name)) {
            const pid_t pid = pidAus(name);
            if (pid > 0 && !laeuft(pid) && !bleiben.count(voll.toStdString()) && ::unlink(voll.constData()) == 0)
                ++entfernt;
        }
    }
    ::closedir(d);
    for (const QByteArray& u : unterordner) entfernt += entfernenIn(u, tiefe + 1, bleiben);
    return entfernt;
}

}  // namespace

int liegengebliebene_entfernen(const QString& ordner, const QStringList& behalten) {
    std::unordered_set<std::string> bleiben;
    for (const QString& p : behalten) bleiben.insert(lokal(QDir::cleanPath(p)).toStdString());
    return entfernenIn(lokal(QDir::cleanPath(ordner)), 0, bleiben);
}

void bereitgelegte_umbenennen(const std::vector<Bereitgelegt>& dateien) {
    std::vector<QByteArray> ordner;
    for (const Bereitgelegt& b : dateien) {
        const QByteArray ziel = lokal(b.ziel);
        if (::rename(lokal(b.temporaer).constData(), ziel.constData()) != 0) throw schreibfehler(b.ziel, errno);
        operation();
        const QByteArray o = ordnerVon(ziel);
        if (std::find(ordner.begin(), ordner.end(), o) == ordner.end()) ordner.push_back(o);
    }
    for (const QByteArray& o : ordner) ordnerSynchronisieren(o);
}

void dateioperationen_beobachten(std::function<void()> b) { beobachter() = std::move(b); }

void dateioperation_melden() { operation(); }

QString item_text(const Item& item) { return item.toText(); }

}  // namespace pwk
