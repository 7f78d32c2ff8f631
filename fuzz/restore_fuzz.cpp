// The restore on a backup folder built from the input, into an empty working folder. The
// input is cut at each "~" into pairs of a relative path below the backup folder and the
// file's bytes (a path ending in "/" makes only the folder; paths that would leave the
// folder are passed over). The restore walks the folder, reads and converts every file and
// replaces the working folder's files, or reports; it never throws.
#include "core/sicherung/sicherung.h"
#include "fuzz/fuzz_hilfe.h"

#include <QFileInfo>

#include <optional>

using namespace pwk;

namespace {

QString wurzel;

// The relative path of a pair, or nothing when it is empty or would leave the folder.
std::optional<QString> relativerPfad(const QByteArray& roh) {
    const QString p = QString::fromUtf8(roh);
    const QString sauber = QDir::cleanPath(p);
    if (p.isEmpty() || sauber.isEmpty() || sauber == u'.' || QDir::isAbsolutePath(sauber) ||
        sauber.startsWith(QStringLiteral("..")) || p.contains(QChar(u'\0')))
        return std::nullopt;
    return p.endsWith(u'/') ? sauber + u'/' : sauber;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    static QTemporaryDir ordner;
    if (!ordner.isValid()) std::abort();
    wurzel = ordner.path();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QDir basis(wurzel);
    if (!QDir::setCurrent(wurzel)) std::abort();
    for (const char* o : {"arbeit", "sicherung"}) {
        QDir(basis.filePath(QString::fromLatin1(o))).removeRecursively();
        if (!basis.mkdir(QString::fromLatin1(o))) std::abort();
    }
    const QString sicherung = basis.filePath(QStringLiteral("sicherung"));
    const QList<QByteArray> teile = fuzz::eingabe(data, size).split('~');
    for (qsizetype i = 0; i + 1 < teile.size(); i += 2) {
        const std::optional<QString> rel = relativerPfad(teile[i].trimmed());
        if (!rel) continue;
        const QString ziel = sicherung + u'/' + *rel;
        QDir().mkpath(rel->endsWith(u'/') ? ziel : QFileInfo(ziel).path());
        if (rel->endsWith(u'/') || QFileInfo(ziel).isDir()) continue;
        QFile f(ziel);
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(teile[i + 1]);
    }
    if (!QDir::setCurrent(basis.filePath(QStringLiteral("arbeit")))) std::abort();
    dateiinhalte_vergessen();
    SicherungsRueckmeldung rueck;
    rueck.frage = [](const QString&) { return true; };
    (void)daten_wiederherstellen(sicherung, rueck);
    return 0;
}
