#include "platform/bild_lesen.h"

#include "core/dateien/dateikopie.h"
#include "core/dateien/nebenher.h"
#include "core/dateien/paths.h"
#include "core/dateien/record.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QRect>

#include <cstring>
#include <mutex>

namespace pwk {

namespace {

QImage lesen(const QString& datei, QSize gezeigt, BildEinpassung einpassung, bool nachInhalt) {
    QImageReader leser(datei);
    leser.setDecideFormatFromContent(nachInhalt);
    const QSize eigen = leser.size();  // from the file's header; invalid when it names none
    if (!gezeigt.isEmpty() && eigen.isValid() && !eigen.isEmpty()) {
        switch (einpassung) {
        case BildEinpassung::Ausschnitt:
            if (gezeigt.width() < eigen.width() || gezeigt.height() < eigen.height())
                leser.setClipRect(QRect(QPoint(0, 0), gezeigt.boundedTo(eigen)));
            break;
        case BildEinpassung::Gestreckt:
            leser.setScaledSize(gezeigt);
            break;
        case BildEinpassung::Fuellend: {
            // The centre part of the picture with the proportions of the size shown, cut out
            // as it is decoded and then scaled: what lies outside it is never scaled.
            const QSize teil = gezeigt.scaled(eigen, Qt::KeepAspectRatio);
            leser.setClipRect(QRect(QPoint((eigen.width() - teil.width()) / 2, (eigen.height() - teil.height()) / 2),
                                    teil));
            leser.setScaledSize(gezeigt);
            break;
        }
        }
    }
    QImage bild = leser.read();
    if (bild.isNull() || gezeigt.isEmpty() || einpassung == BildEinpassung::Ausschnitt) return bild;
    // A reader that cannot scale or cut while it decodes hands the whole picture.
    if (bild.size() == gezeigt) return bild;
    if (einpassung == BildEinpassung::Gestreckt)
        return bild.scaled(gezeigt, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage z = bild.scaled(gezeigt, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    return z.copy((z.width() - gezeigt.width()) / 2, (z.height() - gezeigt.height()) / 2, gezeigt.width(),
                  gezeigt.height());
}

}  // namespace

QImage bild_lesen(const QString& datei, QSize gezeigt, BildEinpassung einpassung) {
    // By the kind its name says first: only that decoder is loaded, not every decoder in turn
    // to ask which one knows the content. A file whose content is of another kind than its
    // name says is read again by its content.
    QImage bild = lesen(datei, gezeigt, einpassung, false);
    if (bild.isNull()) bild = lesen(datei, gezeigt, einpassung, true);
    return bild;
}

namespace {

std::mutex g_merkordnerSperre;
QString g_merkordner;

// The head of a kept picture, followed by its rows as QImage holds them.
struct Merkkopf {
    char marke[8];
    std::uint64_t summe;  // of the picture file's bytes
    qint64 quellgroesse;
    qint32 breite, hoehe, zeilenbytes, format, einpassung, frei;
};
constexpr char kMerkmarke[8] = {'P', 'W', 'K', 'B', 'I', 'L', 'D', '1'};

QString merkdatei(std::uint64_t summe, QSize gezeigt, BildEinpassung einpassung) {
    const QString ordner = merkordner();
    if (ordner.isEmpty()) return {};
    return ordner + QStringLiteral("/%1-%2x%3-%4.bild")
                        .arg(summe, 16, 16, QLatin1Char('0'))
                        .arg(gezeigt.width())
                        .arg(gezeigt.height())
                        .arg(static_cast<int>(einpassung));
}

bool kopfPasst(const Merkkopf& k, std::uint64_t summe, qint64 quellgroesse, QSize gezeigt, BildEinpassung einpassung) {
    return std::memcmp(k.marke, kMerkmarke, sizeof kMerkmarke) == 0 && k.summe == summe &&
           k.quellgroesse == quellgroesse && k.breite > 0 && k.hoehe > 0 && k.breite <= 16384 && k.hoehe <= 16384 &&
           k.einpassung == static_cast<qint32>(einpassung) &&
           (einpassung == BildEinpassung::Ausschnitt ? k.breite <= gezeigt.width() && k.hoehe <= gezeigt.height()
                                                     : QSize(k.breite, k.hoehe) == gezeigt) &&
           (k.format == QImage::Format_RGB32 || k.format == QImage::Format_ARGB32 ||
            k.format == QImage::Format_ARGB32_Premultiplied);
}

// The kept picture, when the entry is whole and was made from these bytes for this area.
QImage gemerktLesen(const QString& pfad, std::uint64_t summe, qint64 quellgroesse, QSize gezeigt,
                    BildEinpassung einpassung) {
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) return {};
    Merkkopf k{};
    if (f.read(reinterpret_cast<char*>(&k), sizeof k) != sizeof k) return {};
    if (!kopfPasst(k, summe, quellgroesse, gezeigt, einpassung)) return {};
    // The rows' length checked against the file before any memory is taken for them.
    const qint64 n = static_cast<qint64>(k.zeilenbytes) * k.hoehe;
    if (k.zeilenbytes != k.breite * 4 || f.size() != static_cast<qint64>(sizeof k) + n) return {};
    QImage bild(k.breite, k.hoehe, static_cast<QImage::Format>(k.format));
    if (bild.isNull() || bild.bytesPerLine() != k.zeilenbytes) return {};
    if (f.read(reinterpret_cast<char*>(bild.bits()), n) != n) return {};
    return bild;
}

void merken(const QString& pfad, const QImage& gelesen, std::uint64_t summe, qint64 quellgroesse,
            BildEinpassung einpassung) {
    QImage bild = gelesen;
    if (bild.format() != QImage::Format_RGB32 && bild.format() != QImage::Format_ARGB32 &&
        bild.format() != QImage::Format_ARGB32_Premultiplied)
        bild = bild.convertToFormat(bild.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    Merkkopf k{};
    std::memcpy(k.marke, kMerkmarke, sizeof kMerkmarke);
    k.summe = summe;
    k.quellgroesse = quellgroesse;
    k.breite = bild.width();
    k.hoehe = bild.height();
    k.zeilenbytes = static_cast<qint32>(bild.bytesPerLine());
    k.format = bild.format();
    k.einpassung = static_cast<qint32>(einpassung);
    // Below the working folder, written as every work file is: whole or not at all (a start
    // reading it meanwhile finds the old entry or none), and never through a folder that
    // leads out of the working folder.
    if (!ordner_anlegen(QFileInfo(pfad).path())) return;
    QByteArray inhalt(reinterpret_cast<const char*>(&k), sizeof k);
    inhalt.append(reinterpret_cast<const char*>(bild.constBits()), static_cast<qsizetype>(k.zeilenbytes) * k.hoehe);
    try {
        writeBytes(pfad, inhalt);
    } catch (const PwkFehler&) {
        return;  // not kept: the next start decodes it again
    }
    // One entry for each size and fit: those of earlier pictures go.
    const QFileInfo neu(pfad);
    const QString endung = neu.fileName().mid(neu.fileName().indexOf(QLatin1Char('-')));
    QDir ordner = neu.dir();
    for (const QString& alt : ordner.entryList({QLatin1Char('*') + endung}, QDir::Files))
        if (alt != neu.fileName()) ordner.remove(alt);
}

}  // namespace

void merkordner_setzen(const QString& ordner) {
    const std::lock_guard<std::mutex> sperre(g_merkordnerSperre);
    g_merkordner = ordner;
}

QString merkordner() {
    {
        const std::lock_guard<std::mutex> sperre(g_merkordnerSperre);
        if (!g_merkordner.isEmpty()) return g_merkordner;
    }
    try {
        return pfad(QStringLiteral("\\temp\\bilder"));
    } catch (const PwkFehler&) {
        return {};
    }
}

QImage bild_lesen_gemerkt(const QString& datei, QSize gezeigt, BildEinpassung einpassung) {
    if (gezeigt.isEmpty()) return bild_lesen(datei, gezeigt, einpassung);
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = f.readAll();
    f.close();
    const std::uint64_t summe = pruefsumme(bytes);
    QString merk = merkdatei(summe, gezeigt, einpassung);
    // Neither read nor written through a folder that leads out of the working folder.
    if (!merk.isEmpty() && !ordner_verweist_hinaus(merk).isEmpty()) merk.clear();
    if (!merk.isEmpty()) {
        const QImage gemerkt = gemerktLesen(merk, summe, bytes.size(), gezeigt, einpassung);
        if (!gemerkt.isNull()) return gemerkt;
    }
    QImage bild = bild_lesen(datei, gezeigt, einpassung);
    if (!bild.isNull() && !merk.isEmpty()) merken(merk, bild, summe, bytes.size(), einpassung);
    return bild;
}

BildInArbeit::BildInArbeit(const QString& datei, QSize gezeigt, BildEinpassung einpassung)
    : arbeit_(nebenher([datei, gezeigt, einpassung] {
          return GelesenesBild{datei, gezeigt, einpassung, bild_lesen(datei, gezeigt, einpassung)};
      })) {}

BildInArbeit::BildInArbeit(std::function<QImage()> machen)
    : arbeit_(nebenher([machen = std::move(machen)] {
          GelesenesBild b;
          b.bild = machen();
          return b;
      })) {}

GelesenesBild BildInArbeit::nehmen() { return arbeit_.valid() ? arbeit_.get() : GelesenesBild{}; }

}  // namespace pwk
