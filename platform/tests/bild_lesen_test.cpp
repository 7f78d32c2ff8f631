#include "platform/bild_lesen.h"

#include "platform/picture_box.h"
#include "platform/tests/zeichen_testumgebung.h"

#include <QLinearGradient>
#include <QPainter>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace pwk {
namespace {

// A photo-like JPEG of 1600 x 1200: colour gradients under bars and circles, so that a
// picture shifted, mirrored or cut at the wrong place differs clearly.
QString fotoSchreiben(const QTemporaryDir& dir) {
    QImage b(1600, 1200, QImage::Format_RGB32);
    QPainter p(&b);
    QLinearGradient g(0, 0, 1600, 1200);
    g.setColorAt(0, QColor(20, 120, 40));
    g.setColorAt(0.5, QColor(200, 220, 60));
    g.setColorAt(1, QColor(30, 60, 200));
    p.fillRect(b.rect(), g);
    for (int i = 0; i < 16; ++i) p.fillRect(QRect(i * 100, (i * 70) % 1100, 40, 100), QColor(250, 250, 250));
    p.setBrush(QColor(180, 30, 30));
    for (int i = 0; i < 8; ++i) p.drawEllipse(QPoint(150 + i * 180, 600 + (i % 3) * 150), 60, 60);
    p.end();
    const QString pfad = dir.filePath(QStringLiteral("hintergrund.jpg"));
    EXPECT_TRUE(b.save(pfad, "JPEG", 90));
    return pfad;
}

// The mean difference per channel of two pictures of the same size (0 to 255).
double mittlereAbweichung(const QImage& a, const QImage& b) {
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    double summe = 0;
    for (int j = 0; j < x.height(); ++j)
        for (int i = 0; i < x.width(); ++i) {
            const QRgb p = x.pixel(i, j), q = y.pixel(i, j);
            summe += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    return summe / (3.0 * x.width() * x.height());
}

// What the whole picture, decoded at its own size, shows in the area.
QImage wieGanz(const QImage& ganz, QSize gezeigt, BildEinpassung art) {
    switch (art) {
    case BildEinpassung::Ausschnitt: return ganz.copy(QRect(QPoint(0, 0), gezeigt.boundedTo(ganz.size())));
    case BildEinpassung::Gestreckt: return ganz.scaled(gezeigt, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    case BildEinpassung::Fuellend: {
        const QImage z = ganz.scaled(gezeigt, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
        return z.copy((z.width() - gezeigt.width()) / 2, (z.height() - gezeigt.height()) / 2, gezeigt.width(),
                      gezeigt.height());
    }
    }
    return {};
}

TEST(BildLesen, DecodedAtTheShownSizeShowsWhatTheWholePictureShowsThere) {
    QTemporaryDir dir;
    const QString pfad = fotoSchreiben(dir);
    QImage ganz(pfad);
    ASSERT_EQ(ganz.size(), QSize(1600, 1200));
    struct Fall {
        const char* was;
        QSize gezeigt;
        BildEinpassung art;
        QSize erwartet;
        double hoechstens;  // mean difference per channel; scaling while decoding rounds a little
    };
    const Fall faelle[] = {
        {"the main window's centre picture", {627, 788}, BildEinpassung::Ausschnitt, {627, 788}, 0.5},
        {"an area wider than the picture", {1900, 500}, BildEinpassung::Ausschnitt, {1600, 500}, 0.5},
        {"an area larger than the picture", {1920, 1280}, BildEinpassung::Ausschnitt, {1600, 1200}, 0.5},
        {"stretched into a small box", {800, 450}, BildEinpassung::Gestreckt, {800, 450}, 3},
        {"stretched beyond its size", {1800, 1300}, BildEinpassung::Gestreckt, {1800, 1300}, 1},
        {"a full-screen picture", {1280, 1024}, BildEinpassung::Fuellend, {1280, 1024}, 3},
        {"the start screen's strip", {409, 129}, BildEinpassung::Fuellend, {409, 129}, 3},
        {"a strip of the picture's width", {1600, 300}, BildEinpassung::Fuellend, {1600, 300}, 1},
        {"the e-book's title picture", {465, 303}, BildEinpassung::Fuellend, {465, 303}, 3},
        {"a tall narrow box", {200, 700}, BildEinpassung::Fuellend, {200, 700}, 3},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        const QImage bild = bild_lesen(pfad, f.gezeigt, f.art);
        ASSERT_EQ(bild.size(), f.erwartet);
        EXPECT_LE(mittlereAbweichung(bild, wieGanz(ganz, f.gezeigt, f.art)), f.hoechstens);
    }
    // No size known: the whole picture.
    EXPECT_EQ(bild_lesen(pfad, QSize(), BildEinpassung::Fuellend).size(), QSize(1600, 1200));
    EXPECT_TRUE(bild_lesen(dir.filePath(QStringLiteral("fehlt.jpg")), QSize(100, 100), BildEinpassung::Gestreckt).isNull());
}

// A picture is read whatever kind its name says: a file named for another kind is read by
// its content, at the size shown.
TEST(BildLesen, APictureNamedForAnotherKindIsReadByItsContent) {
    QTemporaryDir dir;
    const QImage ganz(fotoSchreiben(dir));
    const struct {
        const char* name;
        const char* art;
    } faelle[] = {{"png.jpg", "PNG"}, {"bmp.jpg", "BMP"}, {"jpeg.bmp", "JPEG"}, {"ohne_endung", "JPEG"}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const QString pfad = dir.filePath(QString::fromLatin1(f.name));
        ASSERT_TRUE(ganz.save(pfad, f.art));
        const QImage bild = bild_lesen(pfad, QSize(409, 129), BildEinpassung::Fuellend);
        ASSERT_EQ(bild.size(), QSize(409, 129));
        EXPECT_LE(mittlereAbweichung(bild, wieGanz(ganz, QSize(409, 129), BildEinpassung::Fuellend)), 3);
    }
}

// The background of a picture box is read for its inner area, read again when the area grows
// or the picture is stretched, and always shows what the whole picture shows there.
TEST(BildLesen, APictureBoxReadsItsBackgroundForItsAreaAndAgainWhenItGrows) {
    test::zeichenUmgebung();
    QTemporaryDir dir;
    const QString pfad = fotoSchreiben(dir);
    const QImage ganz(pfad);
    PictureBox b(nullptr, QStringLiteral("bild"));
    b.setBorder(false);
    b.setzeLage(0, 0, 600 * kTwipsProPixel, 400 * kTwipsProPixel);
    ASSERT_TRUE(b.loadPicture(pfad));
    EXPECT_EQ(b.picture().size(), QSize(600, 400));
    EXPECT_LE(mittlereAbweichung(b.picture(), ganz.copy(0, 0, 600, 400)), 0.5);

    b.setzeLage(0, 0, 1000 * kTwipsProPixel, 900 * kTwipsProPixel);
    EXPECT_EQ(b.picture().size(), QSize(1000, 900));
    EXPECT_LE(mittlereAbweichung(b.image().copy(0, 0, 1000, 900), ganz.copy(0, 0, 1000, 900)), 0.5);

    // Smaller again: what was read still covers the area.
    b.setzeLage(0, 0, 300 * kTwipsProPixel, 300 * kTwipsProPixel);
    EXPECT_EQ(b.picture().size(), QSize(1000, 900));

    b.setPictureStretch(true);
    EXPECT_EQ(b.picture().size(), QSize(300, 300));
    EXPECT_LE(mittlereAbweichung(b.image(), ganz.scaled(300, 300, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)), 3);

    // A picture set from memory is not read from the file again.
    QImage rot(50, 50, QImage::Format_RGB32);
    rot.fill(Qt::red);
    b.setPicture(rot);
    b.setzeLage(0, 0, 700 * kTwipsProPixel, 700 * kTwipsProPixel);
    EXPECT_EQ(b.picture().size(), QSize(50, 50));
}

// A picture decoded on a thread for a box's area and fit, handed to the box, leaves it as
// loading the file there would: the same picture, and the same reading again when the area
// grows or the picture is stretched. Decoded for another area or fit, the box refuses it.
TEST(BildLesen, APictureDecodedOnAThreadStandsInTheBoxAsIfTheBoxHadReadIt) {
    test::zeichenUmgebung();
    QTemporaryDir dir;
    const QString pfad = fotoSchreiben(dir);
    const QString fehlt = dir.filePath(QStringLiteral("fehlt.jpg"));
    const QSize innen(600, 400);
    const auto box = [&] {
        auto b = std::make_unique<PictureBox>(nullptr, QStringLiteral("bild"));
        b->setzeLage(0, 0, (innen.width() + 2) * kTwipsProPixel, (innen.height() + 2) * kTwipsProPixel);
        return b;
    };
    struct Fall {
        const char* was;
        QString datei;
        QSize gezeigt;
        BildEinpassung einpassung;
        bool genommen;
    };
    const Fall faelle[] = {
        {"decoded for the box", pfad, innen, BildEinpassung::Ausschnitt, true},
        {"a file that cannot be read", fehlt, innen, BildEinpassung::Ausschnitt, true},
        {"another area", pfad, QSize(600, 401), BildEinpassung::Ausschnitt, false},
        {"another fit", pfad, innen, BildEinpassung::Gestreckt, false},
    };
    QImage rot(50, 50, QImage::Format_RGB32);
    rot.fill(Qt::red);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        const auto geladen = box(), uebergeben = box();
        ASSERT_EQ(uebergeben->innenPixel(), innen);
        for (const auto& b : {geladen.get(), uebergeben.get()}) b->setPicture(rot);
        geladen->loadPicture(f.datei);
        BildInArbeit arbeit(f.datei, f.gezeigt, f.einpassung);
        ASSERT_TRUE(arbeit.offen());
        EXPECT_EQ(uebergeben->gelesenesBildSetzen(arbeit.nehmen()), f.genommen);
        EXPECT_FALSE(arbeit.offen());
        if (!f.genommen) {
            EXPECT_EQ(uebergeben->picture(), rot.convertToFormat(QImage::Format_RGB32));
            continue;
        }
        EXPECT_EQ(uebergeben->picture(), geladen->picture());
        for (const auto& b : {geladen.get(), uebergeben.get()}) b->setzeLage(0, 0, 902 * kTwipsProPixel, 802 * kTwipsProPixel);
        EXPECT_EQ(uebergeben->picture(), geladen->picture());
        for (const auto& b : {geladen.get(), uebergeben.get()}) b->setPictureStretch(true);
        EXPECT_EQ(uebergeben->picture(), geladen->picture());
        for (const auto& b : {geladen.get(), uebergeben.get()}) b->clear();
        EXPECT_EQ(uebergeben->image(), geladen->image());
    }
    // Nothing on its way: an empty picture for no file, which a box with an area refuses.
    BildInArbeit nichts;
    EXPECT_FALSE(nichts.offen());
    EXPECT_FALSE(box()->gelesenesBildSetzen(nichts.nehmen()));
}

// A picture kept at its shown size: the next read takes the kept rows (here marked, so that
// the read shows where it came from); a changed picture file, another size and a damaged
// entry are decoded anew, and a folder that cannot hold entries only decodes.
TEST(BildLesen, APictureKeptAtItsShownSizeIsTakenUntilItsFileChanges) {
    QTemporaryDir dir, merk;
    merkordner_setzen(merk.path());
    const QString pfad = fotoSchreiben(dir);
    const QSize gezeigt(409, 129);
    const QImage frisch = bild_lesen(pfad, gezeigt, BildEinpassung::Fuellend);
    ASSERT_EQ(frisch.size(), gezeigt);
    EXPECT_EQ(bild_lesen_gemerkt(pfad, gezeigt, BildEinpassung::Fuellend), frisch);
    const QStringList eintraege = QDir(merk.path()).entryList(QDir::Files);
    ASSERT_EQ(eintraege.size(), 1);
    const QString eintrag = merk.filePath(eintraege.first());

    // The kept rows are what the next read shows: their first pixel is marked.
    QByteArray roh;
    {
        QFile f(eintrag);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        roh = f.readAll();
    }
    const auto schreiben = [&](const QByteArray& b) {
        QFile f(eintrag);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(b);
    };
    QByteArray markiert = roh;
    const qsizetype kopf = roh.size() - frisch.bytesPerLine() * frisch.height();
    std::memset(markiert.data() + kopf, 0x7f, 4);
    schreiben(markiert);
    EXPECT_EQ(bild_lesen_gemerkt(pfad, gezeigt, BildEinpassung::Fuellend).pixel(0, 0), qRgb(0x7f, 0x7f, 0x7f));

    struct Fall {
        const char* was;
        QByteArray eintrag;
    };
    const Fall faelle[] = {
        {"cut short", roh.left(roh.size() - 1)},
        {"a byte too many", roh + 'x'},
        {"another mark", QByteArray("XXXXXXXX") + roh.mid(8)},
        {"a head naming another size", [&] {
             QByteArray b = roh;
             const qint32 gross = 16384;
             std::memcpy(b.data() + 24, &gross, 4);  // the width
             std::memcpy(b.data() + 28, &gross, 4);  // the height
             return b;
         }()},
        {"empty", QByteArray()},
    };
    for (const Fall& f : faelle) {
        schreiben(f.eintrag);
        EXPECT_EQ(bild_lesen_gemerkt(pfad, gezeigt, BildEinpassung::Fuellend), frisch) << f.was;
    }
    // Decoded anew and kept again.
    QFile wieder(eintrag);
    EXPECT_EQ(wieder.size(), roh.size());

    // Another size is an entry of its own.
    EXPECT_EQ(bild_lesen_gemerkt(pfad, QSize(200, 100), BildEinpassung::Fuellend),
              bild_lesen(pfad, QSize(200, 100), BildEinpassung::Fuellend));
    EXPECT_EQ(QDir(merk.path()).entryList(QDir::Files).size(), 2);

    // A new picture under the same name: the new one is shown.
    schreiben(markiert);
    QImage anders(1600, 1200, QImage::Format_RGB32);
    anders.fill(QColor(10, 20, 200));
    ASSERT_TRUE(anders.save(pfad, "JPEG", 90));
    const QImage neu = bild_lesen_gemerkt(pfad, gezeigt, BildEinpassung::Fuellend);
    EXPECT_LT(mittlereAbweichung(neu, bild_lesen(pfad, gezeigt, BildEinpassung::Fuellend)), 0.01);
    EXPECT_GT(mittlereAbweichung(neu, frisch), 20);
    // The earlier picture's entry of that size went; the other size's stays.
    EXPECT_EQ(QDir(merk.path()).entryList(QDir::Files).size(), 2);
    EXPECT_FALSE(QFile::exists(eintrag));

    // Nowhere to keep it: decoded all the same.
    merkordner_setzen(dir.filePath(QStringLiteral("hintergrund.jpg/darunter")));
    EXPECT_LT(mittlereAbweichung(bild_lesen_gemerkt(pfad, gezeigt, BildEinpassung::Fuellend), neu), 0.01);
    // A missing file is no picture.
    EXPECT_TRUE(bild_lesen_gemerkt(dir.filePath(QStringLiteral("fehlt.jpg")), gezeigt, BildEinpassung::Fuellend).isNull());
    merkordner_setzen({});
}

// By default the kept pictures are work files of the working folder (temp/bilder); where
// its temp folder is a link leading out of the working folder, nothing is read or written
// there and the picture is only decoded.
TEST(BildLesen, KeptPicturesStayInsideTheWorkingFolder) {
    QTemporaryDir wurzel, aussen, bilder;
    const QString pfad = fotoSchreiben(bilder);
    const QSize gezeigt(409, 129);
    const QString vorher = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(wurzel.path()));
    merkordner_setzen({});
    ASSERT_TRUE(QDir().mkpath(QStringLiteral("temp")));
    const QImage frisch = bild_lesen(pfad, gezeigt, BildEinpassung::Fuellend);
    EXPECT_EQ(bild_lesen_gemerkt(pfad, gezeigt, BildEinpassung::Fuellend), frisch);
    EXPECT_EQ(QDir(wurzel.filePath(QStringLiteral("temp/bilder"))).entryList(QDir::Files).size(), 1);

    ASSERT_TRUE(QDir(wurzel.filePath(QStringLiteral("temp"))).removeRecursively());
    ASSERT_TRUE(QFile::link(aussen.path(), wurzel.filePath(QStringLiteral("temp"))));
    EXPECT_EQ(bild_lesen_gemerkt(pfad, gezeigt, BildEinpassung::Fuellend), frisch);
    EXPECT_TRUE(QDir(aussen.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
    QDir::setCurrent(vorher);
}

}  // namespace
}  // namespace pwk
