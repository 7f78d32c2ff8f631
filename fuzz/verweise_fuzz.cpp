// The start-up loaders, the creation of missing default files and the restore on a working
// folder and a backup folder whose places hold, as the input says, files, pipes, folders in
// place of files, and links out of the folder or within it. Nothing outside the two folders
// may change: a folder beside them, which the links lead to, is compared after every input
// (names, kinds, sizes, times and bytes), and any change aborts.
//
// The input is cut at each "~" into parts: the first byte picks a place, the second what
// stands there, the rest is the content of a file.
//
// Self-test: with PWK_FUZZ_SELBSTTEST set, each input also writes one file through a link
// by plain file calls, so that the comparison must fire; scripts/fuzz checks that it does.
#include "core/dateien/store.h"
#include "core/kader/nummern.h"
#include "core/laden/loaders.h"
#include "core/sicherung/sicherung.h"
#include "fuzz/fuzz_hilfe.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QFileInfo>

#include <array>
#include <cstdio>
#include <sys/stat.h>

using namespace pwk;

namespace {

QString g_wurzel;

// Places below the working folder ("a/") and the backup folder ("s/").
constexpr std::array<const char*, 22> kOrte = {
    "a/temp", "a/Liga/Tendenz", "a/Liga/Spiele", "a/Liga/Trainingsbeteiligung", "a/Liga/Spielerkader",
    "a/Liga/WPK_aktuelle_liga", "a/Liga/ligen", "a/Liga/Liga1", "a/Liga/Spielerkader/spielerkader_details_K",
    "a/Liga/Spielerkader/spielerkader_info_K", "a/Liga/Trainingsbeteiligung/einsatzplanung_K",
    "a/Liga/Spiele/Freundschaftsspiele_Liga1", "a/Liga/Spiele/noten", "a/temp/kalenderjahr", "a/Liga/rueckennummern_K",
    "a/Liga/Spielerkader_alle", "s/pwk_programm_sicherungsdateien.txt", "s/Liga", "s/Liga/ligen", "s/Liga/Spiele",
    "s/Liga/Liga1", "s/Liga/Spielerkader/K"};

enum Art { Datei, Rohr, Ordner, VerweisOrdnerHinaus, VerweisDateiHinaus, VerweisInnen, kArten };

// True when a folder on the way from the root to the place is a link: the place is then
// passed over, since making it would itself write where the link leads.
bool hinterVerweis(const QString& pfad) {
    const QString wurzel = g_wurzel + u'/';
    qsizetype schnitt = pfad.indexOf(u'/', wurzel.size());  // below "arbeit" or "sicherung"
    for (schnitt = pfad.indexOf(u'/', schnitt + 1); schnitt > 0; schnitt = pfad.indexOf(u'/', schnitt + 1)) {
        struct stat st {};
        if (::lstat(QFile::encodeName(pfad.left(schnitt)).constData(), &st) == 0 && S_ISLNK(st.st_mode)) return true;
    }
    return false;
}

QString ort(const char* o) {
    const QString r = QString::fromLatin1(o);
    return g_wurzel + (r.startsWith(u'a') ? QStringLiteral("/arbeit") : QStringLiteral("/sicherung")) + r.mid(1);
}

// Everything below the folder, as a text that tells every change.
QByteArray stand(const QString& ordner) {
    QByteArray s;
    QDirIterator it(ordner, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    QStringList namen;
    while (it.hasNext()) namen << it.next();
    namen.sort();
    for (const QString& n : namen) {
        struct stat st {};
        if (::lstat(QFile::encodeName(n).constData(), &st) != 0) continue;
        s += QFile::encodeName(n) + ' ' + QByteArray::number(st.st_mode) + ' ' + QByteArray::number(qint64(st.st_size)) +
             ' ' + QByteArray::number(qint64(st.st_mtim.tv_sec)) + '.' + QByteArray::number(qint64(st.st_mtim.tv_nsec));
        if (S_ISREG(st.st_mode)) {
            QFile f(n);
            if (f.open(QIODevice::ReadOnly)) s += ' ' + QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1).toHex();
        }
        s += '\n';
    }
    return s;
}

QByteArray g_aussenVorher;

void aussenAnlegen() {
    const QString aussen = g_wurzel + QStringLiteral("/aussen");
    QDir(aussen).removeRecursively();
    QDir().mkpath(aussen + QStringLiteral("/ordner/tief"));
    for (const char* n : {"/datei", "/ordner/liste", "/ordner/tief/x"}) {
        QFile f(aussen + QLatin1String(n));
        if (!f.open(QIODevice::WriteOnly) || f.write("1\r\n\"fremd\"\r\n") < 0) std::abort();
    }
    g_aussenVorher = stand(aussen);
}

void datei(const QString& pfad, const QByteArray& inhalt) {
    QDir().mkpath(QFileInfo(pfad).path());
    QFile f(pfad);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(inhalt);
}

// A working folder as a start finds it, and an empty backup folder.
void ordnerAnlegen() {
    for (const char* o : {"/arbeit", "/sicherung"}) QDir(g_wurzel + QLatin1String(o)).removeRecursively();
    for (const char* o : {"Liga/Spieltage", "Liga/Spiele", "Liga/Tendenz", "Liga/Spielerkader", "Liga/Trainingsbeteiligung",
                          "Liga/Sondertermine", "Liga/Trainingsplanung", "Liga/Taktiken", "Liga/Uebungen", "temp"})
        QDir().mkpath(g_wurzel + QStringLiteral("/arbeit/") + QLatin1String(o));
    QDir().mkpath(g_wurzel + QStringLiteral("/sicherung/Liga"));
    const QString a = g_wurzel + QStringLiteral("/arbeit/");
    datei(a + QStringLiteral("Liga/WPK_aktuelle_liga"), "\"Liga1\"\r\n");
    datei(a + QStringLiteral("Liga/WPK_aktuelle_mannschaft"), "\"A\"\r\n");
    datei(a + QStringLiteral("Liga/WPK_aktuelle_spielerkadereinheit"), "\"K\"\r\n");
    datei(a + QStringLiteral("Liga/trainingsdatei"), "\"T\"\r\n");
    datei(a + QStringLiteral("Liga/ligen"), "1\r\n\"Liga1\"\r\n");
    datei(a + QStringLiteral("Liga/Liga1"), "\"Liga1\",\"2024/2025\",2\r\n\"A\"\r\n\"B\"\r\n");
    datei(a + QStringLiteral("Liga/Spielerkader_alle"), "1\r\n\"K\"\r\n");
    datei(a + QStringLiteral("Liga/Spielerkader/K"), "0\r\n");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    static QTemporaryDir ordner;
    if (!ordner.isValid()) std::abort();
    g_wurzel = ordner.path();
    aussenAnlegen();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (!QDir::setCurrent(g_wurzel)) std::abort();
    ordnerAnlegen();
    const QString aussen = g_wurzel + QStringLiteral("/aussen");
    for (const QByteArray& teil : fuzz::eingabe(data, size).split('~')) {
        if (teil.size() < 2) continue;
        const QString p = ort(kOrte[static_cast<unsigned char>(teil[0]) % kOrte.size()]);
        if (hinterVerweis(p)) continue;
        QFileInfo(p).isDir() && !QFileInfo(p).isSymLink() ? (void)QDir(p).removeRecursively() : (void)QFile::remove(p);
        QDir().mkpath(QFileInfo(p).path());
        switch (static_cast<unsigned char>(teil[1]) % kArten) {
        case Datei: datei(p, teil.mid(2)); break;
        case Rohr: ::mkfifo(QFile::encodeName(p).constData(), 0600); break;
        case Ordner: QDir().mkdir(p); break;
        case VerweisOrdnerHinaus: QFile::link(aussen + QStringLiteral("/ordner"), p); break;
        case VerweisDateiHinaus: QFile::link(aussen + QStringLiteral("/datei"), p); break;
        case VerweisInnen: QFile::link(g_wurzel + QStringLiteral("/arbeit/Liga/Tendenz"), p); break;
        }
    }
    if (!QDir::setCurrent(g_wurzel + QStringLiteral("/arbeit"))) std::abort();
    dateiinhalte_vergessen();
    datenbestand() = Datenbestand{};
    (void)aktuelle_daten_laden();
    (void)spiele_laden();
    fuzz::lesen([] { (void)rueckennummern_anlegen(QStringLiteral("K")); });
    SicherungsRueckmeldung rueck;
    rueck.frage = [](const QString&) { return true; };
    (void)daten_wiederherstellen(g_wurzel + QStringLiteral("/sicherung"), rueck);

    if (qEnvironmentVariableIsSet("PWK_FUZZ_SELBSTTEST")) {
        // What a write that follows a link would do: the comparison below must notice it.
        const QString weg = g_wurzel + QStringLiteral("/arbeit/selbsttest");
        QFile::remove(weg);
        QFile::link(aussen + QStringLiteral("/ordner"), weg);
        datei(weg + QStringLiteral("/geschrieben"), "x");
    }
    if (stand(aussen) != g_aussenVorher) {
        std::fprintf(stderr, "Outside the working folder something changed.\nbefore:\n%s\nafter:\n%s\n",
                     g_aussenVorher.constData(), stand(aussen).constData());
        std::abort();
    }
    return 0;
}
