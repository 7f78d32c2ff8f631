// Record files: the one reader and the one writer of the program's data files.
//
// A data file is a sequence of items separated by commas and line ends:
//   "text"        text in double quotes (may span lines; no escape for the quote itself)
//   12 / -0.5     a number, plain, with a point
//   #2024-03-05#  a date, optionally with a time: #2024-03-05 14:30:00#
//   (nothing)     an empty item, between two commas or before a line end
// One write statement is one line, ended by CR LF. Files are written in UTF-8; a file
// that is not valid UTF-8 is read as Windows-1252. Items keep their kind, so a file that
// is read and written back has the same bytes.
#pragma once

#include "core/dateien/fehler.h"

#include "core/dateien/date.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <climits>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <new>
#include <optional>
#include <utility>
#include <stdexcept>
#include <vector>

namespace pwk {

// A data file that cannot be opened, read, written or parsed.
class FileError : public PwkFehler {
public:
    // message: a German sentence about the fault. meldung() always names the file: a message
    // that does not name it follows "Die Datei <name> ist beschädigt (Position <n>)." when a
    // position is given, else "Fehler in der Datei <name>:"; an empty message gives "Die Datei
    // <name> konnte nicht gelesen werden.". <name> is the path below the working folder.
    FileError(const QString& file, const QString& message, qint64 position = -1);
    // The program's standard sentences.
    static FileError nichtLesbar(const QString& file);  // "... konnte nicht gelesen werden."
    static FileError nichtGeschrieben(const QString& file);  // "... konnte nicht gespeichert werden."
    // A file that is not there: "Die Datei „<name>“ fehlt; ihre Daten wurden nicht geladen.",
    // the words every reader uses for it, so that one missing file is told alike.
    static FileError fehlt(const QString& file);
    // "Die Datei <name> ist beschädigt (Position <n>)." and the detail, if any.
    static FileError beschaedigt(const QString& file, qint64 position, const QString& detail = {});
    // The file's name as messages show it: relative to the working folder when below it;
    // below a folder an Anzeigeordner names, from that folder's own name on.
    static QString anzeigeName(const QString& file);
    // A file refused because a folder on its way is a link leading out of the working folder
    // (`ordner` as messages show it): "Der Ordner „<ordner>“ verweist aus dem Arbeitsordner
    // hinaus; Pitchwerk liest und speichert darin nichts.", alike for reading and writing and
    // for every file in that folder, so that it is told once (see meldung_schon_gegeben).
    static FileError ordnerVerweistHinaus(const QString& file, const QString& ordner);

    const QString& file() const { return file_; }
    qint64 position() const { return position_; }  // byte offset of the fault, -1 if none
    // The errno of a failed write (see schreibfehler), 0 for every other fault.
    int fehlernummer() const { return fehlernummer_; }
private:
    friend FileError schreibfehler(const QString& realPath, int fehlernummer);
    struct Wortlaut {};
    FileError(const QString& file, const QString& meldung, Wortlaut);
    QString file_;
    qint64 position_;
    int fehlernummer_ = 0;
};

// While one lives, messages name a file below `ordner` (outside the working folder, as a
// backup folder is) by the folder's own name and the path within it,
// "pwk_Sicherung/Liga/Spiele/SP106_k1", not by the whole path of the folder the coach chose.
class Anzeigeordner {
public:
    explicit Anzeigeordner(const QString& ordner);
    ~Anzeigeordner();
    Anzeigeordner(const Anzeigeordner&) = delete;
    Anzeigeordner& operator=(const Anzeigeordner&) = delete;

private:
    QString ordner_;
};

// True when the text is (or ends in) the message about a folder that leads out of the
// working folder and has been shown already; the first call for such a text marks it shown
// and gives false. Any other text likewise while a stretch is open (core/dateien/einmal.h),
// else false. The message boxes leave out what is true here, so the user is told once
// which folder is refused, however many files in it are read or written.
bool meldung_schon_gegeben(const QString& text);
// Forgets which of these messages were shown (part of the reset of the program's state).
void verweismeldungen_vergessen();

// The folder of the path, below the working folder, that is a link leading out of it (as
// messages show it: "Liga/Spiele"); empty when every folder on the way stays inside (links
// among them may lead elsewhere inside) or the path does not lie below the working folder.
// The path's last component is not looked at.
QString ordner_verweist_hinaus(const QString& realPath);
// Throws FileError::ordnerVerweistHinaus when ordner_verweist_hinaus finds a folder: every
// write below the working folder checks its path so, and nothing is written then.
void schreibordner_pruefen(const QString& realPath);
// Creates the folder and the missing ones above it (as QDir::mkpath) after the check above;
// false when it could not be made or the check refuses it.
bool ordner_anlegen(const QString& realPath);
// The same for a caller that tells the user why nothing was saved: a folder on the way (or
// the folder itself) that leads out of the working folder throws
// FileError::ordnerVerweistHinaus, so the words are those of every other refused write;
// false only when the folder could not be made, errno then telling why.
bool ordner_anlegen_gemeldet(const QString& realPath);

class Item {
public:
    enum class Kind : unsigned char { Empty, Text, Number, Date };

    // The data store holds hundreds of thousands of items: one takes the room of its text
    // (or its number or date) and one byte more.
    Item() noexcept : roh_{} {}  // empty item
    Item(const Item& o) : roh_{} { uebernehmen(o); }
    Item(Item&& o) noexcept : roh_{} { uebernehmen(std::move(o)); }
    Item& operator=(const Item& o) {
        if (this != &o) {
            loesen();
            uebernehmen(o);
        }
        return *this;
    }
    Item& operator=(Item&& o) noexcept {
        if (this != &o) {
            loesen();
            uebernehmen(std::move(o));
        }
        return *this;
    }
    ~Item() { loesen(); }
    static Item text(const QString& s);
    static Item number(double v) {
        Item i;
        i.kind_ = Kind::Number;
        i.number_ = v;
        return i;
    }
    static Item date(const DateTime& d);
    static Item date(const Date& d) { return date(DateTime{d, -1}); }

    Kind kind() const { return kind_; }
    bool isEmpty() const { return kind_ == Kind::Empty; }
    bool isText() const { return kind_ == Kind::Text; }
    bool isNumber() const { return kind_ == Kind::Number; }
    bool isDate() const { return kind_ == Kind::Date; }

    // Conversions as the program's readers use them. A text that holds a number (with a
    // decimal point or a German decimal comma; blanks only count as 0) or a German or ISO
    // date (optionally with a time "hh:mm" or "hh:mm:ss" after a blank) converts; an empty
    // item is 0, the empty text, or the zero date; a date is its serial as a number (the
    // time as the fraction of a day) and a number is the date of that serial. Anything else
    // throws std::invalid_argument (the reader turns it into a FileError).
    QString toText() const;  // numbers in their plain form, dates as dd.mm.yyyy [hh:mm:ss]
    // toText() == s, without copying the text of a text item (readers compare names often).
    bool textGleich(const QString& s) const { return kind_ == Kind::Text ? text_ == s : toText() == s; }
    double toNumber() const { return kind_ == Kind::Number ? number_ : andereZahl(); }
    int toInt() const;  // rounded half to even, as the runtime converts
    DateTime toDateTime() const;
    Date toDate() const { return toDateTime().date; }

    // The item as it stands in a file (with quotes and number signs). The format has no
    // escape for a double quote inside a text: it is written as an apostrophe, so the file
    // stays readable.
    QString encoded() const;

    bool operator==(const Item& o) const;

private:
    friend class RecordReader;
    explicit Item(QString&& text) : text_(std::move(text)), kind_(Kind::Text) {}
    explicit Item(const DateTime& d) : roh_{}, kind_(Kind::Date) { ::new (&date_) DateTime(d); }
    double andereZahl() const;  // toNumber of the kinds other than Number

    // The member of the union that the kind names is the one alive (number_ for empty).
    void loesen() noexcept {
        if (kind_ == Kind::Text) {
            text_.~QString();
            for (std::uint64_t& r : roh_) r = 0;
        }
        kind_ = Kind::Empty;
    }
    template <class I>
    void uebernehmen(I&& o) noexcept {  // *this is empty
        switch (o.kind_) {
        case Kind::Text: ::new (&text_) QString(std::forward<I>(o).text_); break;
        case Kind::Date: ::new (&date_) DateTime(o.date_); break;
        default: number_ = o.number_; break;
        }
        kind_ = o.kind_;
    }

    union {
        QString text_;
        double number_;
        DateTime date_;
        std::uint64_t roh_[3];  // all of the room, cleared before a member is made in it
    };
    Kind kind_ = Kind::Empty;
};

// Builds a file's content line by line.
class RecordWriter {
public:
    // One write statement: the items separated by commas, then CR LF. A line without items
    // is an empty line, which reads back as one empty item.
    RecordWriter& line(std::initializer_list<Item> items);
    RecordWriter& line(const std::vector<Item>& items);
    template <std::size_t N>
    RecordWriter& line(const std::array<Item, N>& items) {
        return line(items.data(), N);
    }
    RecordWriter& line(const Item* items, std::size_t n);
    // Convenience for the many one-item lines.
    RecordWriter& text(const QString& s) { return line({Item::text(s)}); }
    RecordWriter& number(double v) { return line({Item::number(v)}); }
    RecordWriter& date(const Date& d) { return line({Item::date(d)}); }

    const QByteArray& bytes() const { return data_; }

private:
    QByteArray data_;
};

// Reads a file's items one after the other, regardless of line breaks.
//
// Items are split at commas and line ends (CR LF, LF or CR); a line end inside quotes
// belongs to the text. Every line holds at least one item, so a comma before a line end
// leaves an empty item, and an empty line (or one of blanks only) is one empty item; the
// line end after the last line adds nothing. Thus a file that RecordWriter wrote reads back
// as exactly the items written. Blanks around an item are ignored. An unquoted item that is
// neither a number nor a date is read as text. A UTF-8 BOM at the start of the file is
// skipped; one inside a text belongs to the text.
class RecordReader {
public:
    RecordReader(const QByteArray& content, const QString& fileName);

    bool atEnd() const { return p_ >= ende_ && !afterComma_; }
    // Throws FileError at the end of the file or on a damaged item. Plain numbers, empty
    // items and short texts met a moment ago, most of a file's items, are read inline in
    // the caller's loop.
    Item next();
    // Typed reads: the item converted as Item does; a wrong kind throws FileError.
    QString nextText();
    double nextNumber();
    int nextInt();
    Date nextDate();
    DateTime nextDateTime();
    void skip(int n = 1);

    const QString& fileName() const { return file_; }
    // The room the file's bytes take (shared by every copy of the reader).
    qint64 inhaltsbytes() const { return data_.capacity(); }
    qint64 position() const { return p_ - anfang_; }  // byte offset of the next item
    // At least as many items as are left: every item but the last ends with a separator.
    qint64 hoechstensNochItems() const { return atEnd() ? 0 : ende_ - p_ + 1; }

private:
    struct Token;
    const QString* gemerkterText();  // the text in quotes at the position, if remembered
    Item textItem();  // next() at a double quote
    Item nextUebrige();  // next() for everything else, with blanks, dates and all errors
    Token scan();
    const char* sonstiges(const char* p, const char* end, Token& t) const;
    Item materialize(const Token& t) const;
    QString decodeText(const char* p, qsizetype n) const;
    [[noreturn]] void fail(const QString& what, qint64 position) const;

    // Short texts decoded a moment ago: their bytes (first and last eight), and the text.
    struct Gemerkt {
        std::uint64_t anfang = 0;
        std::uint64_t ende = 0;
        qsizetype laenge = 0;
        QString text;
        bool passt(std::uint64_t a, std::uint64_t b, qsizetype n) const { return laenge == n && anfang == a && ende == b; }
    };
    Gemerkt& gemerktPlatz(std::uint64_t a, std::uint64_t b, qsizetype n) const;  // once the table is made
    mutable std::vector<Gemerkt> gemerkt_;
    mutable std::size_t gemerktMaske_ = 0;  // gemerkt_.size() - 1 once it is made

    QByteArray data_;  // the file's bytes; the separators are ASCII in both encodings
    // Into data_'s characters, which are shared by every copy of the reader and never change.
    const char* anfang_ = nullptr;
    const char* ende_ = nullptr;  // followed by the '\0' every QByteArray holds
    const char* p_ = nullptr;  // the next item
    bool cp1252_ = false;  // texts are decoded as Windows-1252 instead of UTF-8
    bool afterComma_ = false;  // a comma was read, so one more item follows
    QString file_;
};

// A count read from a file, checked before anything is computed from it or reserved for
// it: a whole number from 0 to `hoechstens` (the largest the program writes) for which the
// file still holds enough items, each entry taking `itemsJeEintrag` of them. Anything else
// makes the file damaged (FileError naming it). Leser is RecordReader or the cached reader.
template <class Leser>
int anzahl_lesen(Leser& r, int itemsJeEintrag = 1, int hoechstens = INT_MAX);
// The same test for a count read already (from position `stelle`); itemsJeEintrag 0 leaves
// out the test against the items left.
template <class Leser>
void anzahl_pruefen(const Leser& r, qint64 stelle, qint64 n, int itemsJeEintrag, int hoechstens);

// Whole-file access. Paths are real paths (see core/dateien/paths.h).
//
// Only regular files are read: the file is opened without blocking and looked at before
// anything is read, so a pipe, a device or a socket in place of a data file is refused at
// once as damaged instead of blocking the program. A path below the root (the working
// folder when none is given) is resolved inside the root only: a link that leads out of it
// is refused as damaged; paths elsewhere are opened as they are.
//
// A file larger than the size limit is refused by its size, before it is read. The limit is
// about ten times the largest data file the program writes itself (an exercise package of
// 2000 exercises, 4.3 MB); a setting can raise or lower it.
// A file refused because a folder on its way leads out of the working folder
// (OrdnerVerweistHinaus) is told by that folder's message, for reading as for writing.
enum class Leseausgang { Keiner, NichtLesbar, KeineGewoehnlicheDatei, VerweisHinaus, OrdnerVerweistHinaus, Ordner, ZuGross };
inline constexpr qint64 kDateigroesseStandardGrenze = qint64{40960} * 1024;  // as the setting's default
void dateigroesse_grenze_setzen(qint64 bytes);  // 0 or less: the default
qint64 dateigroesse_grenze();
Leseausgang dateiEinlesen(const QString& path, QByteArray& inhalt, const QString& wurzel = {});
// The error for a failed read: "konnte nicht gelesen werden" or, for a file refused, the
// damaged-file sentence with the reason.
FileError lesefehlerMeldung(const QString& path, Leseausgang fehler);
// Throws the FileError above when the file cannot be read.
RecordReader readRecords(const QString& path, const QString& wurzel = {});
// The whole content of a file; false when it cannot be opened or read (a folder, for one).
bool dateiLesen(const QString& path, QByteArray& inhalt);

// Default files: a start helper or loader that creates a file with its default form writes
// it only where nothing stands at all (nichtsVorhanden: no file, folder, pipe or link, not
// even one that leads nowhere). A file that stands there but cannot be read is the user's
// and is kept as it is: vorgabedatei_schaden names it ("Die Datei <name> ist beschädigt.
// ..."), for an empty file too; `pruefen`, where given, reads what the helper needs of it
// and throws FileError (or std::invalid_argument) for content it cannot take. Nothing when
// the file can be read so.
bool nichtsVorhanden(const QString& realPath);
std::optional<FileError> vorgabedatei_schaden(const QString& realPath,
                                              const std::function<void(RecordReader&)>& pruefen = {});

// Safe rewrites: the file is rewritten whole through a temporary file in its folder and a
// rename, so a crash or a full disk leaves either the old or the new content, never half.
// Temporary files are named "<name>.pwk~<pid>~XXXXXX". Throws FileError.
// A file that holds exactly the new content already is left alone (views rewrite their
// state at every drawing). Data files are synced to disk before the rename and their
// folder after it; work files (see istArbeitsdatei) are renamed without the syncs, and a
// small work file that the new content covers wholly (the start flag, a view's state) is
// written over in its place by one write, which a crash of the program cannot cut short.
void writeRecords(const QString& path, const RecordWriter& content);
void writeBytes(const QString& path, const QByteArray& content);

// True for the working folder's work files: everything below its temp folder, the web site
// the export writes anew each time (\website_auftritt), the teams' form files that the
// tables write from the match days (\liga\tendenz), the view state (\timer, \liga\menu,
// \liga\menu_sta, \liga\temp_monat) and the start flag \starter2 (0 while the start
// screen loads, 1 after it, written anew at every start), compared without regard to case.
// Their rewrites are still whole, so a crash of the program leaves the old or the new
// content; only a power failure just after a write may lose it, and the program writes them
// again when it next draws the view or starts. Waiting for the disk at every drawing would
// cost more than a frame.
bool istArbeitsdatei(const QString& realPath);

// Several files rewritten together (a league save): all temporary files are written and
// synced together, all are renamed in the order they were added, and then each folder is
// synced once. A failure before the renames leaves every file as it was. Files
// that hold their new content already are left out.
// A file written and synced under its temporary name, waiting for its rename.
struct Bereitgelegt {
    QString temporaer;  // real paths
    QString ziel;
    qint64 groesse = 0;
};

class Sammelspeicherung {
public:
    void hinzufuegen(const QString& path, const RecordWriter& content) { hinzufuegen(path, content.bytes()); }
    void hinzufuegen(const QString& path, const QByteArray& content);
    // Throws FileError; afterwards the list is empty. vorDemUmbenennen, when given, is called
    // once every temporary file is durable and before the first rename, with the files in
    // the order of their renames (a restore writes its journal there); when it throws, the
    // temporary files are removed and nothing is renamed.
    void speichern(const std::function<void(const std::vector<Bereitgelegt>&)>& vorDemUmbenennen = {});
    // Called by the next speichern() after each temporary file is written, with the number
    // written so far (for a progress bar); files that hold their content already count not.
    void jeDateiMelden(std::function<void(std::size_t geschrieben)> melden) { melden_ = std::move(melden); }
    // For a set of thousands of files (a restore of a whole folder), before speichern(): each
    // temporary file is closed as soon as it is written, since a process may hold only so
    // many files open at once; all of them are made durable by one sync of each file system
    // they lie on, in one journal commit and one flush of the disk's cache instead of one per
    // file; and the space of the files the renames replace is given back on a few threads
    // after each batch of renames instead of at every rename, where a file system that hands
    // freed space back to the disk at once (mounted with "discard") waits for the disk. The
    // guarantees stay: every temporary file is durable before the first rename, and a
    // failure before the renames leaves every file as it was.
    void alsBestand() { bestand_ = true; }

private:
    std::vector<std::pair<QString, QByteArray>> dateien_;
    std::function<void(std::size_t)> melden_;
    bool bestand_ = false;
};

// Files written where nothing is there to protect (a new backup folder, the first start's
// files): each written whole in place, without a temporary file, and all synced together at
// the end with one sync of their file system. A crash may leave some of them missing or cut short, so
// the caller marks the set complete only afterwards (a marker file written last). A target
// that is a link or not a regular file is refused. Throws FileError at the first file that
// cannot be written (the files written so far stay). `geschrieben`, where given, hears the
// number of files written after each one (for a progress dialog).
void neueDateienSchreiben(const std::vector<std::pair<QString, QByteArray>>& dateien,
                          const std::function<void(std::size_t)>& geschrieben = {});

// The marker of temporary file names ("<name>.pwk~<pid>~XXXXXX"); no data file name may
// contain it.
inline constexpr char kTemporaerMarke[] = "pwk~";
// True for a temporary file name of a safe rewrite ("<name>.pwk~<pid>~XXXXXX"); folder walks
// pass over them.
bool istTemporaereDatei(const QString& dateiname);
// A fresh, empty file for writing under a new temporary name "<vorn>.pwk~<pid>~XXXXXX"
// (vorn is a local path, XXXXXX random): made with O_CREAT | O_EXCL | O_NOFOLLOW, so no
// existing file is opened and no link followed. The safe rewrite makes its files so.
// fd is -1 when none could be made; the caller closes it and removes or renames the file.
struct FrischeDatei {
    int fd = -1;
    QByteArray name;  // local path
};
FrischeDatei frischeDateiAnlegen(const QByteArray& vorn);

// Removes, in the folder and every folder below it, the temporary files of processes that
// no longer run (a rewrite cut off by a crash); those of running processes stay. Returns
// how many were removed. The files named in `behalten` (real paths: the set of a restore
// cut off during its renames, which its journal names) stay.
int liegengebliebene_entfernen(const QString& ordner, const QStringList& behalten = {});

// Renames each file from its temporary name to its target, in this order, then syncs each
// folder once. Throws FileError at the first rename that fails (the earlier ones stay).
void bereitgelegte_umbenennen(const std::vector<Bereitgelegt>& dateien);

// For the crash test: called after each file operation of a safe rewrite (create, write,
// sync, rename, folder sync). An empty function turns it off.
void dateioperationen_beobachten(std::function<void()> beobachter);
// Tells the crash test's observer of a file operation made outside the functions above (the
// backup's links, folder swap and removals).
void dateioperation_melden();

// Text that is not in the program's own encodings: a byte-order mark other than UTF-8's
// (UTF-16, UTF-7, ...) or a NUL byte. The reason as a German sentence, empty for text the
// program reads; `stelle` gets the byte offset of the fault. The reader refuses such content
// as damaged.
QString fremdeKodierung(QByteArrayView bytes, qint64* stelle = nullptr);

// Decodes file content: UTF-8 when valid, else Windows-1252; a BOM at the start is skipped.
QString decodeFileText(const QByteArray& bytes);
// The strict UTF-8 test that decides between the two (as QByteArrayView::isValidUtf8).
bool istUtf8(QByteArrayView bytes);

namespace detail {

// A decimal of more than 15 digits as from_chars converts it; false when it is out of range.
bool langeZahl(const char* b, const char* e, double& out);

// The reader's fast path: a plain decimal at p, followed directly by a separator or the end.
// On success p is moved to the separator. The reader's content always ends with a '\0'
// (see its constructor), so the digit loops stop there without a bound test.
inline bool scanSimpleNumber(const char*& p, const char* end, double& out) {
    static constexpr double kPow10[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const auto ziffer = [](char c) { return static_cast<unsigned char>(c - '0') < 10; };
    const char* s = p;
    const bool neg = *s == '-';
    s += neg ? 1 : 0;
    const char* const anfang = s;
    std::uint64_t m = 0;  // wraps for long digit runs, which are refused below
    for (; ziffer(*s); ++s) m = m * 10 + static_cast<std::uint64_t>(*s - '0');
    qsizetype digits = s - anfang;
    qsizetype frac = 0;
    if (*s == '.') {
        const char* const komma = ++s;
        for (; ziffer(*s); ++s) m = m * 10 + static_cast<std::uint64_t>(*s - '0');
        frac = s - komma;
        digits += frac;
    }
    if (digits <= 0 || (s < end && *s != ',' && *s != '\r' && *s != '\n')) return false;
    if (digits > 15) {
        // Too many digits to be exact in m: the plain decimal as the slow path converts it.
        // One out of range falls back to that path (which reads it as text).
        if (!langeZahl(p, s, out)) return false;
        p = s;
        return true;
    }
    double v = static_cast<double>(m);
    if (frac > 0) v /= kPow10[frac];
    out = neg ? -v : v;
    p = s;
    return true;
}

// Past the separator at p: a comma, a line end (CR LF, LF or CR), or nothing at the end of
// the content. komma tells whether it was a comma, after which one more item follows.
inline const char* nachDemTrenner(const char* p, const char* end, bool& komma) {
    komma = false;
    if (p < end) {
        if (*p == ',') {
            komma = true;
            ++p;
        } else if (*p == '\r') {
            ++p;
            if (p < end && *p == '\n') ++p;
        } else {
            ++p;  // '\n'
        }
    }
    return p;
}

// The first double quote among eight bytes: the lowest set bit of the result marks it.
inline std::uint64_t anfuehrungszeichen(std::uint64_t w) {
    constexpr std::uint64_t kEins = 0x0101010101010101ULL;
    const std::uint64_t x = w ^ (kEins * '"');
    return (x - kEins) & ~x & 0x8080808080808080ULL;
}

// Where the reader remembers a short text: its first and last eight bytes (the first ones
// only, the rest zero, below eight) and its length, mixed.
inline std::size_t textSchluessel(std::uint64_t a, std::uint64_t b, qsizetype n) {
    return static_cast<std::size_t>(((a ^ (b << 1) ^ static_cast<std::uint64_t>(n)) * 0x9E3779B97F4A7C15ULL) >> 56);
}

// The empty text "" (not a null string), shared without a count.
extern const QString kLeererText;

}  // namespace detail

inline RecordReader::Gemerkt& RecordReader::gemerktPlatz(std::uint64_t a, std::uint64_t b, qsizetype n) const {
    return gemerkt_[detail::textSchluessel(a, b, n) & gemerktMaske_];
}

[[gnu::always_inline]] inline const QString* RecordReader::gemerkterText() {
    // A short text in quotes with its separator right after the closing quote, the usual
    // form of a text, met a moment ago: the closing quote is looked for in the sixteen
    // bytes after the opening one, and the same bytes give the key under which decodeText
    // remembered it. Anything else is left to textItem.
    const char* const p = p_;
    if (ende_ - p < 18) return nullptr;
    const char* const innen = p + 1;
    std::uint64_t a, b = 0;
    std::memcpy(&a, innen, 8);
    qsizetype n;
    if (const std::uint64_t t = detail::anfuehrungszeichen(a)) {
        n = __builtin_ctzll(t) >> 3;
        a &= (std::uint64_t{1} << (8 * n)) - 1;
    } else {
        std::uint64_t w;
        std::memcpy(&w, innen + 8, 8);
        const std::uint64_t t2 = detail::anfuehrungszeichen(w);
        if (!t2) return nullptr;
        n = 8 + (__builtin_ctzll(t2) >> 3);
        std::memcpy(&b, innen + n - 8, 8);
    }
    const char* const q = innen + n + 1;  // after the closing quote, before the end
    if (*q != ',' && *q != '\r' && *q != '\n') return nullptr;
    const QString* text = &detail::kLeererText;
    if (n > 0) {
        if (gemerktMaske_ == 0) return nullptr;
        const Gemerkt& platz = gemerktPlatz(a, b, n);
        if (!platz.passt(a, b, n)) return nullptr;
        text = &platz.text;
    }
    p_ = detail::nachDemTrenner(q, ende_, afterComma_);
    return text;
}

[[gnu::always_inline]] inline Item RecordReader::next() {
    // Plain numbers, empty items and remembered short texts standing right at the position,
    // with no blanks around them, are read here as scan reads them; other texts in quotes
    // and everything else take a call.
    const char* p = p_;
    if (p < ende_) {
        const char c = *p;
        if ((c >= '0' && c <= '9') || c == '-') {
            double zahl;
            if (detail::scanSimpleNumber(p, ende_, zahl)) {
                p_ = detail::nachDemTrenner(p, ende_, afterComma_);
                return Item::number(zahl);
            }
        } else if (c == '"') {
            if (const QString* text = gemerkterText()) return Item(QString(*text));
            return textItem();
        } else if (c == ',' || c == '\r' || c == '\n') {
            p_ = detail::nachDemTrenner(p, ende_, afterComma_);
            return Item();
        }
    } else if (afterComma_) {
        afterComma_ = false;  // the empty item after a comma at the very end
        return Item();
    }
    return nextUebrige();
}

template <class Leser>
void anzahl_pruefen(const Leser& r, qint64 stelle, qint64 n, int itemsJeEintrag, int hoechstens) {
    QString fehler;
    if (n < 0)
        fehler = QStringLiteral("Die Anzahl %1 ist negativ.").arg(n);
    else if (n > hoechstens)
        fehler = QStringLiteral("Die Anzahl %1 ist größer als %2.").arg(n).arg(hoechstens);
    else if (n * itemsJeEintrag > r.hoechstensNochItems())
        fehler = QStringLiteral("Die Anzahl %1 ist größer, als die Datei Einträge hat.").arg(n);
    if (!fehler.isEmpty()) throw FileError::beschaedigt(r.fileName(), stelle, fehler);
}

template <class Leser>
int anzahl_lesen(Leser& r, int itemsJeEintrag, int hoechstens) {
    const qint64 stelle = r.position();
    const int n = r.nextInt();
    anzahl_pruefen(r, stelle, n, itemsJeEintrag, hoechstens);
    return n;
}

// An item's text form (numbers plain, dates dd.mm.yyyy); empty for an empty item.
QString item_text(const Item& item);

}  // namespace pwk
