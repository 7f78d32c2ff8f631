#include "platform/fonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QImage>
#include <QSet>

#include <algorithm>

namespace pwk {

namespace {

// Dots per metre of 96 dots per inch.
constexpr int kPunkteProMeter96 = 3780;

const char* const kWeinSchriften[] = {"tahoma.ttf", "tahomabd.ttf", "small_fonts.ttf",
                                      "ms_sans_serif.ttf"};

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

SchriftRegistrierung schriftenRegistrieren(const QString& ordner) {
    // Files added in this process; a file that failed is tried again next time.
    static QSet<QString> schonRegistriert;
    static bool ersatzGesetzt = false;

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

QString schriftFamilie(const QString& name) {
    const QString klein = name.trimmed().toLower();
    for (const Ersatz& e : kErsatz) {
        if (klein == QLatin1String(e.name)) return QString::fromLatin1(e.familie);
    }
    return name.trimmed();
}

QFont zeichenSchrift(const QString& name, double punkte, bool fett, bool kursiv,
                     bool unterstrichen) {
    QFont f(schriftFamilie(name));
    f.setPointSizeF(std::clamp(punkte, 1.0, 1000.0));
    f.setBold(fett);
    f.setItalic(kursiv);
    f.setUnderline(unterstrichen);
    // The surfaces the program was designed on set text without kerning; without it the
    // width of a text is the sum of its characters everywhere.
    f.setKerning(false);
    return f;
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

}  // namespace pwk
