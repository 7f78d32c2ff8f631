#include "platform/fonts.h"

#include "core/dateien/nebenher.h"
#include "platform/schriftstand.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QSet>

#include <QHash>

#include <algorithm>
#include <cmath>
#include <future>

#include <dlfcn.h>

namespace pwk {

namespace {

// Dots per metre of 96 dots per inch.
constexpr int kPunkteProMeter96 = 3780;

// The bold Tahoma of the same package has the ink of the regular face, only wider; without
// it the regular face is emboldened by the font engine, which is visibly bold on screen
// and in a PDF.
const char* const kWeinSchriften[] = {"tahoma.ttf", "small_fonts.ttf", "ms_sans_serif.ttf"};

// One-size bitmap faces without a bold variant: bold text in them is set in Tahoma.
bool ohneFett(const QString& klein) {
    return klein == QLatin1String("small fonts") || klein == QLatin1String("ms sans serif");
}

// Names of the program that are drawn with a font of the same metrics, in lower case.
struct Ersatz {
    const char* name;
    const char* familie;
};
constexpr Ersatz kErsatz[] = {
    {"arial", "Liberation Sans"},
    {"courier new", "Liberation Mono"},
};

}  // namespace

QString standardSchriftOrdner() { return QStringLiteral("/usr/share/wine/fonts"); }

namespace {
std::uint64_t g_schriftenStand = 0;

std::future<int>& schriftkonfigurationInArbeit() {
    static std::future<int> arbeit;
    return arbeit;
}

}  // namespace

void schriftkonfiguration_vorbereiten() {
    // The GUI library brings fontconfig into the process; its entry is looked up there
    // rather than linked a second time. Without it there is nothing to prepare.
    using Einrichten = int (*)();
    const auto einrichten = reinterpret_cast<Einrichten>(::dlsym(RTLD_DEFAULT, "FcInit"));
    std::future<int>& arbeit = schriftkonfigurationInArbeit();
    if (einrichten && !arbeit.valid()) arbeit = nebenher(einrichten);
}

std::uint64_t schriftenStand() { return g_schriftenStand; }

SchriftRegistrierung schriftenRegistrieren(const QString& ordner) {
    // Files added in this process; a file that failed is tried again next time.
    static QSet<QString> schonRegistriert;
    static bool ersatzGesetzt = false;
    ++g_schriftenStand;
    // The configuration read meanwhile is what the font database finds; it is read once.
    if (std::future<int>& arbeit = schriftkonfigurationInArbeit(); arbeit.valid()) arbeit.get();

    SchriftRegistrierung ergebnis;
    for (const char* datei : kWeinSchriften) {
        const QString pfad = ordner + QLatin1Char('/') + QLatin1String(datei);
        bool ok = schonRegistriert.contains(pfad);
        if (!ok && QFile::exists(pfad) && QFontDatabase::addApplicationFont(pfad) >= 0) {
            schonRegistriert.insert(pfad);
            ok = true;
        }
        (ok ? ergebnis.registriert : ergebnis.fehlend).append(pfad);
    }
    if (!ersatzGesetzt) {
        // Widgets given these names by the program (labels, lists) find the same fonts.
        QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
        QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
        ersatzGesetzt = true;
    }
    return ergebnis;
}

void schriftenVorwaermen() {
    static const QString zeile = QStringLiteral("0123456789 ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghijklmnopqrstuvwxyz ÄÖÜäöüß.,:;-()[]/");
    for (const char* name : {"Tahoma", "Small Fonts", "MS Sans Serif", "Arial", "Courier New"}) {
        for (const bool fett : {false, true}) {
            // Measured as the pictures measure (96 dots per inch), so the same font is made.
            const QFontMetricsF m = schriftMetrik(zeichenSchrift(QString::fromLatin1(name), 8, fett));
            m.horizontalAdvance(zeile);
        }
    }
}

QString schriftFamilie(const QString& name) {
    const QString klein = name.trimmed().toLower();
    for (const Ersatz& e : kErsatz) {
        if (klein == QLatin1String(e.name)) return QString::fromLatin1(e.familie);
    }
    return name.trimmed();
}

namespace {

QFont schriftBauen(const QString& name, double punkte, bool fett, bool kursiv, bool unterstrichen) {
    const bool tahomaStatt = fett && ohneFett(name.trimmed().toLower());
    QFont f(tahomaStatt ? QStringLiteral("Tahoma") : schriftFamilie(name));
    f.setPointSizeF(std::clamp(punkte, 1.0, 1000.0));
    f.setBold(fett);
    f.setItalic(kursiv);
    f.setUnderline(unterstrichen);
    // The surfaces the program was designed on set text without kerning; without it the
    // width of a text is the sum of its characters everywhere.
    f.setKerning(false);
    return f;
}

// What a drawing font is made from; a picture asks for the same few fonts for every text.
struct SchriftWunsch {
    QString name;
    double punkte = 0;
    int stil = 0;  // bold 1, italic 2, underlined 4
    bool operator==(const SchriftWunsch&) const = default;
};

size_t qHash(const SchriftWunsch& w, size_t seed = 0) {
    return qHashMulti(seed, w.name, w.punkte, w.stil);
}

}  // namespace

QFont zeichenSchrift(const QString& name, double punkte, bool fett, bool kursiv,
                     bool unterstrichen) {
    static Messungen<SchriftWunsch, QFont> schriften(512);
    const SchriftWunsch w{name, punkte, (fett ? 1 : 0) | (kursiv ? 2 : 0) | (unterstrichen ? 4 : 0)};
    return schriften.wert(w, [&] { return schriftBauen(name, punkte, fett, kursiv, unterstrichen); });
}

bool istSkalierbareSchrift(const QString& name) {
    // The answer depends on the registered fonts only, so it is kept per name until they change.
    static Messungen<QString, bool> antworten(256);
    return antworten.wert(name, [&] {
        const QFontInfo info(zeichenSchrift(name, 8));
        return QFontDatabase::isSmoothlyScalable(info.family(), info.styleName());
    });
}

const QPaintDevice& messGeraet() {
    static const QImage geraet = [] {
        QImage bild(1, 1, QImage::Format_ARGB32_Premultiplied);
        bild.setDotsPerMeterX(kPunkteProMeter96);
        bild.setDotsPerMeterY(kPunkteProMeter96);
        return bild;
    }();
    return geraet;
}

QFontMetricsF schriftMetrik(const QFont& schrift) {
    return QFontMetricsF(schrift, &messGeraet());
}

double zeilenHoehe(const QFontMetricsF& metrik) {
    return metrik.ascent() + metrik.descent() + std::max(0.0, metrik.leading());
}

double oberlaengenUeberstand(const QFont& schrift) {
    // Kept by the font itself: every text drawn asks, and hashing the font's request is far
    // cheaper than building its key string.
    static QHash<QFont, double> speicher;
    // Taken from the regular face: the engine's bold grows the letters by a fraction of a
    // pixel, and setting bold text lower than regular text would push its descenders
    // out of tight cells.
    QFont regulaer = schrift;
    regulaer.setBold(false);
    const auto it = speicher.constFind(regulaer);
    if (it != speicher.constEnd()) return *it;
    const QFontMetricsF m = schriftMetrik(regulaer);
    // The accented capitals of the texts the program shows (team and place names).
    const QRectF grenzen = m.tightBoundingRect(QStringLiteral("\u00c4\u00d6\u00dc\u00c2\u00ca\u00c9\u00c8\u00c5"));
    const double ueber = std::max(0.0, std::ceil(-grenzen.top() - m.ascent()));
    speicher.insert(regulaer, ueber);
    return ueber;
}

}  // namespace pwk
