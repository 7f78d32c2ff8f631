#include "platform/picture_drawing.h"

#include "platform/fonts.h"
#include "platform/schriftstand.h"

#include <QRectF>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>
#include <utility>

#include "platform/picture_box.h"

namespace pwk {

void kasten_zeichnen(PictureBox& b, double x1, double y1, double x2, double y2, const QColor& fuellung,
                     const QColor& rand) {
    b.filledBox(x1, y1, x2, y2, fuellung);
    b.box(x1, y1, x2, y2, rand);
}

void text_an(PictureBox& b, double x, double y, const QString& t) {
    b.currentX = x;
    b.currentY = y;
    b.print(t);
}

void farbtext_an(PictureBox& b, double x, double y, const QString& t, const QColor& farbe, bool fett) {
    b.currentX = x;
    b.currentY = y;
    b.foreColor = farbe;
    b.fontBold = fett;
    b.print(t, false);
    b.fontBold = false;
    b.foreColor = kSchwarz;
}

void tahomatext_an(PictureBox& b, double x, double y, const QString& t, const QColor& farbe, bool fett,
                   double groesse) {
    b.fontName = QStringLiteral("Tahoma");
    b.fontSize = groesse;
    farbtext_an(b, x, y, t, farbe, fett);
    b.fontSize = 8;
}

namespace {

constexpr double kKleinsteGroesse = 6.0;
constexpr double kGroessenSchritt = 0.25;
// A text is not cut to fewer characters than this before its "…", and a code of fewer (a
// position "TW", a zone "S", a weekday "Mo") is never cut. Where 6 pt leaves less, the text
// may go down to kNotGroesse.
constexpr qsizetype kKleinsterRest = 4;
constexpr double kNotGroesse = 5.0;

// t cut at its end, with "…", to the longest start that fits the width; "…" alone when
// nothing of it does.
QString gekuerzt(const PictureBox& b, const QString& t, double breite) {
    const QString punkte = QStringLiteral("…");
    qsizetype lo = 0, hi = t.size();
    while (lo < hi) {
        const qsizetype mitte = (lo + hi + 1) / 2;
        if (b.textWidth(t.left(mitte).trimmed() + punkte) <= breite) lo = mitte;
        else hi = mitte - 1;
    }
    return t.left(lo).trimmed() + punkte;
}

// The visible start of a text too wide at 6 pt for the width: cut with "…", keeping at least
// four characters, and a code of up to three characters whole. Where 6 pt leaves less, the
// size goes down, at most to 5 pt, to the largest at which the code or four characters and
// "…" fit. A code that does not fit even at 5 pt stands whole at 5 pt (its cell must grow);
// a longer text then is cut at 6 pt to what fits, so it never runs into its neighbours (the
// layout check names it, for its cell to grow). The picture's font size is left at the size
// chosen.
QString kurzform(PictureBox& b, const QString& kern, double breite) {
    const QString punkte = QStringLiteral("…");
    const bool code = kern.size() < kKleinsterRest;
    const QString mindestens = code ? kern : kern.left(kKleinsterRest).trimmed() + punkte;
    if (!code) {
        const QString g = gekuerzt(b, kern, breite);
        if (g.size() - 1 >= kKleinsterRest) return g;
    }
    for (double g = kKleinsteGroesse - kGroessenSchritt; g >= kNotGroesse - 1e-9; g -= kGroessenSchritt) {
        b.fontSize = g;
        if (b.textWidth(kern) <= breite) return kern;
        if (b.textWidth(mindestens) <= breite) return gekuerzt(b, kern, breite);
    }
    if (code) {
        b.fontSize = kNotGroesse;
        return kern;
    }
    b.fontSize = kKleinsteGroesse;
    return gekuerzt(b, kern, breite);
}

// Where a text's ink begins and ends below the top of its line, in the picture's scale
// units, for the picture's font in the weight asked; the whole line for a text without ink.
struct Tinte {
    bool leer;
    double oben, unten;
};
Tinte tinteVon(const PictureBox& b, const QString& t, bool fett) {
    const QFont f = zeichenSchrift(b.fontName, b.fontSize, fett, b.fontItalic, b.fontUnderline);
    // In pixels, kept for the texts measured lately in their fonts.
    static Messungen<std::pair<QFont, QString>, Tinte> tinten(4096);
    const Tinte gemessen = tinten.wert({f, t}, [&] {
        const QFontMetricsF m = schriftMetrik(f);
        const QRectF tinte = m.tightBoundingRect(t);
        const double grundlinie = m.ascent() + oberlaengenUeberstand(f);
        return Tinte{tinte.isEmpty(), grundlinie + tinte.top(), grundlinie + tinte.bottom()};
    });
    if (gemessen.leer) return {true, 0, b.textHeight()};
    const double je = b.abbildung().proPixelY;
    return {false, gemessen.oben * je, gemessen.unten * je};
}

std::pair<double, double> tintenSpanne(const PictureBox& b, const QString& t, bool fett) {
    const Tinte t2 = tinteVon(b, t, fett);
    return {t2.oben, t2.unten};
}

}  // namespace

namespace {

// The ink of each letter of a line, in pixels: from its left to its right, and from its top to
// its bottom below the line's top. The letters' places add up their advances, one letter at a
// time (the pair kerning of the font left aside: the letters are compared with room to spare).
struct Buchstabentinte {
    double links, rechts, oben, unten;
};
std::vector<Buchstabentinte> buchstabentinten(const QFont& f, const QString& t) {
    static Messungen<std::pair<QFont, QString>, std::vector<Buchstabentinte>> tinten(2048);
    return tinten.wert({f, t}, [&] {
        const QFontMetricsF m = schriftMetrik(f);
        const double grundlinie = m.ascent() + oberlaengenUeberstand(f);
        std::vector<Buchstabentinte> r;
        double x = 0;
        for (qsizetype i = 0; i < t.size();) {
            const qsizetype n = t[i].isHighSurrogate() && i + 1 < t.size() ? 2 : 1;
            const QString zeichen = t.mid(i, n);
            const QRectF ink = m.tightBoundingRect(zeichen);
            if (!ink.isEmpty())
                r.push_back({x + ink.left(), x + ink.right(), grundlinie + ink.top(), grundlinie + ink.bottom()});
            x += m.horizontalAdvance(zeichen);
            i += n;
        }
        return r;
    });
}

// How far below the top of its line the ink of the line above may reach and still stay off
// the ink of the line below, in pixels: the lowest reach of a letter of `oben` less the
// highest of a letter of `unten` standing under it, within a tenth of a line to either side.
// Letters that stand apart, a "p" of the upper line beside the "Ö" of the lower one, need no
// room from each other.
double tinten_abstand(const QFont& f, const QString& oben, const QString& unten) {
    const std::vector<Buchstabentinte> a = buchstabentinten(f, oben);
    const std::vector<Buchstabentinte> c = buchstabentinten(f, unten);
    const double rand = 0.1 * schriftMetrik(f).height();
    double abstand = 0;
    for (const Buchstabentinte& x : a)
        for (const Buchstabentinte& y : c)
            if (x.rechts + rand > y.links && y.rechts + rand > x.links) abstand = std::max(abstand, x.unten - y.oben);
    return abstand;
}

// The step from line to line: a line's height, or more where one line's lowest ink reaches
// below the next one's highest; with nachBuchstaben only as far as the letters standing under
// one another need it.
double schritt_zwischen_zeilen(const PictureBox& b, const QStringList& zeilen, bool fett, bool nachBuchstaben) {
    double schritt = b.textHeight();
    for (qsizetype i = 1; i < zeilen.size(); ++i) {
        const Tinte davor = tinteVon(b, zeilen[i - 1], fett);
        const Tinte danach = tinteVon(b, zeilen[i], fett);
        if (davor.leer || danach.leer || davor.unten - danach.oben <= schritt) continue;
        if (!nachBuchstaben) {
            schritt = davor.unten - danach.oben;
            continue;
        }
        const QFont f = zeichenSchrift(b.fontName, b.fontSize, fett, b.fontItalic, b.fontUnderline);
        schritt = std::max(schritt, tinten_abstand(f, zeilen[i - 1], zeilen[i]) * b.abbildung().proPixelY);
    }
    return schritt;
}

}  // namespace

// The step from one line of a cell's text to the next, in the picture's scale units: a line's
// height, or more where the lowest ink of a line reaches below the top of the next one's ink.
double zeilen_schritt(const PictureBox& b, const QStringList& zeilen, bool fett) {
    return schritt_zwischen_zeilen(b, zeilen, fett, false);
}

double enger_zeilen_schritt(const PictureBox& b, const QStringList& zeilen, bool fett) {
    return schritt_zwischen_zeilen(b, zeilen, fett, true);
}


// How far below the top of its line a line's lowest ink can reach, in the picture's scale
// units, for the picture's font in the weight asked: its baseline (below the room kept for
// marks over capitals), then the font's descent or the letters that reach below it. Kept
// per font: every row of a list asks for it at every size it tries.
double tiefste_tinte(const PictureBox& b, bool fett) {
    const QFont f = zeichenSchrift(b.fontName, b.fontSize, fett, b.fontItalic, b.fontUnderline);
    static Messungen<QFont, double> tiefen(256);
    const double pixel = tiefen.wert(f, [&] {
        const QFontMetricsF m = schriftMetrik(f);
        const double unterlaenge = std::max(m.descent(), m.tightBoundingRect(QStringLiteral("gjpqy")).bottom());
        return m.ascent() + oberlaengenUeberstand(f) + unterlaenge;
    });
    return pixel * b.abbildung().proPixelY;
}

QStringList zwei_zeilen(PictureBox& b, const QString& t, bool nachStrich) {
    QStringList beste;
    double besteBreite = 0;
    for (qsizetype i = 1; i + 1 < t.size(); ++i) {
        QStringList zwei;
        if (t[i] == u' ')
            zwei = QStringList{t.left(i).trimmed(), t.mid(i + 1).trimmed()};
        else if (nachStrich && t[i] == u'-' && t[i - 1] != u' ' && t[i + 1] != u' ')
            zwei = QStringList{t.left(i + 1).trimmed(), t.mid(i + 1).trimmed()};
        else
            continue;
        if (zwei[0].isEmpty() || zwei[1].isEmpty()) continue;
        const double w = std::max(b.textWidth(zwei[0]), b.textWidth(zwei[1]));
        if (beste.isEmpty() || w < besteBreite) {
            beste = zwei;
            besteBreite = w;
        }
    }
    return beste;
}

QStringList namen_zwei_zeilen(PictureBox& b, const QString& t, double breite) {
    const QStringList amBlank = zwei_zeilen(b, t, false);
    const auto breiter = [&](const QStringList& z) { return std::max(b.textWidth(z[0]), b.textWidth(z[1])); };
    if (!amBlank.isEmpty() && breiter(amBlank) <= breite) return amBlank;
    const QStringList mitStrich = zwei_zeilen(b, t, true);
    return mitStrich.isEmpty() || (!amBlank.isEmpty() && breiter(amBlank) <= breiter(mitStrich)) ? amBlank : mitStrich;
}

double grundlinie(const PictureBox& b, bool fett) {
    const QFont f = zeichenSchrift(b.fontName, b.fontSize, fett, b.fontItalic, b.fontUnderline);
    return (schriftMetrik(f).ascent() + oberlaengenUeberstand(f)) * b.abbildung().proPixelY;
}

double luftbalken_hoehe(const Tintenband& band) { return kLuftFaktor * (band.unten - band.oben); }

Tintenband tintenband(const PictureBox& b, const QStringList& texte, bool fett) {
    Tintenband band{1e300, -1e300};
    for (const QString& t : texte) {
        const Tinte i = tinteVon(b, t, fett);
        if (i.leer) continue;
        band.oben = std::min(band.oben, i.oben);
        band.unten = std::max(band.unten, i.unten);
    }
    if (band.unten < band.oben) return {0, b.textHeight()};
    return band;
}

double luftgroesse(PictureBox& b, const QStringList& texte, double breite, double hoehe, bool fett) {
    const double groesse = b.fontSize;
    const bool warFett = b.fontBold;
    b.fontBold = fett;
    double gefunden = kKleinsteGroesse;
    for (double s = std::max(groesse, kKleinsteGroesse); s > kKleinsteGroesse - 1e-9; s -= kGroessenSchritt) {
        b.fontSize = s;
        const Tintenband band = tintenband(b, texte, fett);
        if (kLuftFaktor * (band.unten - band.oben) > hoehe) continue;
        if (std::all_of(texte.begin(), texte.end(), [&](const QString& t) { return b.textWidth(t) <= breite; })) {
            gefunden = s;
            break;
        }
    }
    b.fontSize = groesse;
    b.fontBold = warFett;
    return gefunden;
}

void luftzeile_an(PictureBox& b, double x, double y, double rechts, double unten, const QString& t, const QColor& farbe,
                  bool fett, const Tintenband& band) {
    const bool warFett = b.fontBold;
    b.fontBold = fett;
    const QString text = b.textWidth(t) <= rechts - x ? t : gekuerzt(b, t, rechts - x);
    farbtext_an(b, x, (y + unten) / 2 - (band.oben + band.unten) / 2, text, farbe, fett);
    b.fontBold = warFett;
}

void zellentext_an(PictureBox& b, double x, double y, double rechts, double unten, const QString& t,
                   const QColor& farbe, bool fett, Zellenlage lage) {
    const QString name = b.fontName;
    const double groesse = b.fontSize;
    const bool warFett = b.fontBold;
    b.fontBold = fett;
    const double breite = rechts - x;
    const double hoehe = unten - y;
    const bool anfangInnen = lage == Zellenlage::AnfangInnen;
    // The height first: it needs no shaping of the text, and a row too low for a size
    // spares measuring the width at it.
    auto passt = [&](const QStringList& zeilen) {
        const double davor = static_cast<double>(zeilen.size() - 1) * zeilen_schritt(b, zeilen, fett);
        if (davor + b.textHeight() > hoehe) return false;
        double w = 0;
        for (const QString& z : zeilen) w = std::max(w, b.textWidth(z));
        if (w > breite) return false;
        // Starting inside, by the lowest ink the font can have, so that the texts of a list
        // whose rows are alike take one size whatever letters they hold.
        return !anfangInnen || davor + tiefste_tinte(b, fett) <= hoehe;
    };
    // The largest size from the picture's down to 6 pt, in steps of 0.25 pt, at which the
    // lines fit. Lines that fit at a size fit at the smaller ones, so the sizes are halved
    // between one that fits and one that does not: each size measured is a font to be made,
    // and a long text would otherwise make every one of them.
    auto verkleinern = [&](const QStringList& zeilen) {
        const double oben = std::max(kKleinsteGroesse, groesse);
        const auto stufe = [&](int k) { return std::max(kKleinsteGroesse, oben - k * kGroessenSchritt); };
        const int kleinste = static_cast<int>(std::ceil((oben - kKleinsteGroesse) / kGroessenSchritt - 1e-9));
        b.fontSize = oben;
        if (passt(zeilen)) return true;
        b.fontSize = kKleinsteGroesse;
        if (kleinste == 0 || !passt(zeilen)) return false;
        int zuGross = 0, passend = kleinste;
        while (passend - zuGross > 1) {
            const int mitte = (zuGross + passend) / 2;
            b.fontSize = stufe(mitte);
            (passt(zeilen) ? passend : zuGross) = mitte;
        }
        b.fontSize = stufe(passend);
        return true;
    };
    QStringList zeilen{t};
    // A size below 6 pt given by the column (spaltengroesse, for its codes) holds for every
    // entry: one that does not fit with its blanks stands there without them.
    if (groesse < kKleinsteGroesse && !passt(zeilen) && passt(QStringList{t.trimmed()})) zeilen = QStringList{t.trimmed()};
    if (!passt(zeilen)) {
        if (!istSkalierbareSchrift(b.fontName)) b.fontName = QStringLiteral("Tahoma");
        bool gesetzt = verkleinern(zeilen);
        // Two lines only where the cell has room for them: broken at the blank that makes the
        // longer line shortest; where even so a line is too wide, after a hyphen too.
        for (const bool nachStrich : {false, true}) {
            if (gesetzt) break;
            const QStringList zwei = zwei_zeilen(b, t, nachStrich);
            if (zwei.isEmpty() || (nachStrich && zwei == zwei_zeilen(b, t, false))) continue;
            gesetzt = verkleinern(zwei);
            if (gesetzt) zeilen = zwei;
        }
        if (!gesetzt) {
            // One line at 6 pt; where it is still too wide without the blanks around it
            // (the printed form of a number has them), cut with "…".
            b.fontSize = kKleinsteGroesse;
            const QString kern = t.trimmed();
            if (b.textWidth(t) > breite) zeilen = QStringList{b.textWidth(kern) <= breite ? kern : kurzform(b, kern, breite)};
        }
    }
    // The ink of the lines, from the first one's top to the last one's bottom, stands in the
    // middle of the cell's height, so the real font's letters stay inside the cell (a line
    // box holds more room above the letters than below them). Placed to start inside, the
    // lines themselves, from the first one's top down to the lowest ink the font can have
    // below the last one, stand in the middle and never above the cell's top, so texts of one
    // size in a row share their baseline.
    double zeile = zeilen_schritt(b, zeilen, fett);
    double letzte = static_cast<double>(zeilen.size() - 1) * zeile;
    // The ink of a line's first and last text: one measurement for a single line.
    const auto tinte = [&] {
        const auto erste = tintenSpanne(b, zeilen.front(), fett);
        return std::pair{erste.first, zeilen.size() == 1 ? erste.second : tintenSpanne(b, zeilen.back(), fett).second};
    };
    auto [anfang, ende] = anfangInnen ? std::pair{0.0, tiefste_tinte(b, fett)} : tinte();
    ende += letzte;
    const double mitte = y + hoehe / 2 - (anfang + ende) / 2;
    double oben = anfangInnen ? std::max(mitte, y) : mitte;
    if (lage == Zellenlage::ZeilenanfangOben) {
        // Smaller, down to 6 pt, until the line can begin at the cell's top with its ink
        // still inside the cell.
        while (oben < y && ende > hoehe && b.fontSize > kKleinsteGroesse) {
            b.fontSize = std::max(kKleinsteGroesse, b.fontSize - kGroessenSchritt);
            zeile = zeilen_schritt(b, zeilen, fett);
            letzte = static_cast<double>(zeilen.size() - 1) * zeile;
            std::tie(anfang, ende) = tinte();
            ende += letzte;
            oben = y + hoehe / 2 - (anfang + ende) / 2;
        }
        if (oben < y && ende <= hoehe) oben = y;
    }
    for (qsizetype i = 0; i < zeilen.size(); ++i) {
        farbtext_an(b, x, oben + static_cast<double>(i) * zeile, zeilen[i], farbe, fett);
    }
    b.fontName = name;
    b.fontSize = groesse;
    b.fontBold = warFett;
}

void zeilentext_an(PictureBox& b, double x, double y, double rechts, double unten, const QString& t,
                   const QColor& farbe, bool fett) {
    // The same cell, in the middle of the row, too low for two lines at 6 pt but as high as
    // a line of the picture's font.
    const double hoehe = std::min(unten - y, std::max(b.textHeight(), 1.5 * zeilen_mindestabstand(b, 1.0)));
    const double mitte = (y + unten) / 2;
    zellentext_an(b, x, mitte - hoehe / 2, rechts, mitte + hoehe / 2, t, farbe, fett);
}

double listen_zeilenabstand(PictureBox& b, double wunsch, int n, double oben, double unten, double anteil,
                            Zellenlage lage) {
    if (n < 1) return wunsch;
    return std::min(std::max(wunsch, zeilen_mindestabstand(b, anteil, lage)), (unten - oben) / n);
}

double zeilen_hoehe(PictureBox& b, Zellenlage lage) {
    const double zeile = b.textHeight();
    return lage == Zellenlage::AnfangInnen ? std::max(zeile, tiefste_tinte(b, b.fontBold)) : zeile;
}

double zeilen_mindestabstand(PictureBox& b, double anteil, Zellenlage lage) {
    const Schriftwahl klein(b, b.fontName, kKleinsteGroesse, b.fontBold);
    return zeilen_hoehe(b, lage) / anteil;
}

double bild_unten(const PictureBox& b) { return b.scaleTop() + b.scaleHeight(); }

double bild_rechts(const PictureBox& b) { return b.scaleLeft() + b.scaleWidth(); }

double bis_bildrand(const PictureBox& b, double x) { return std::min(x, bild_rechts(b)); }

double bis_bildrand_innen(const PictureBox& b, double x) {
    const int spalten = b.innenPixel().width();
    const double pixel = spalten > 0 ? b.scaleWidth() / spalten : 0;
    return std::min(x, bild_rechts(b) - pixel);
}

QColor schrift_auf(const QColor& grund) {
    // The relative luminance of the fill, and white's contrast ratio on it.
    const auto kanal = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    const double l = 0.2126 * kanal(grund.redF()) + 0.7152 * kanal(grund.greenF()) + 0.0722 * kanal(grund.blueF());
    return (1.0 + 0.05) / (l + 0.05) >= 3.0 ? kWeiss : kSchwarz;
}

Schriftwahl::Schriftwahl(PictureBox& b, const QString& name, double groesse, bool fett)
    : b_(b), name_(b.fontName), groesse_(b.fontSize), fett_(b.fontBold) {
    b.fontName = name;
    b.fontSize = groesse;
    b.fontBold = fett;
}

Schriftwahl::~Schriftwahl() {
    b_.fontName = name_;
    b_.fontSize = groesse_;
    b_.fontBold = fett_;
}

QStringList umbrochene_zeilen(PictureBox& b, const QString& text, double breite, double schrift) {
    return umbrochene_zeilen(b, text, [breite](qsizetype) { return breite; }, schrift);
}

QStringList umbrochene_zeilen(PictureBox& b, const QString& text, const std::function<double(qsizetype)>& breite,
                              double schrift) {
    const Schriftwahl tahoma(b, QStringLiteral("Tahoma"), schrift, false);
    QStringList zeilen;
    const auto passt = [&](const QString& t) { return b.textWidth(t) <= breite(zeilen.size()); };
    static const QRegularExpression umbruch(QStringLiteral("\\r\\n|\\r|\\n"));
    for (const QString& absatz : text.split(umbruch)) {
        QString zeile;
        for (QString wort : absatz.split(u' ', Qt::SkipEmptyParts)) {
            const QString mit = zeile.isEmpty() ? wort : zeile + u' ' + wort;
            if (passt(mit)) {
                zeile = mit;
                continue;
            }
            if (!zeile.isEmpty()) zeilen << zeile;
            // A word wider than the line alone: as much of it as fits, line by line.
            while (!passt(wort) && wort.size() > 1) {
                qsizetype n = wort.size() - 1;
                while (n > 1 && !passt(wort.left(n))) --n;
                zeilen << wort.left(n);
                wort = wort.mid(n);
            }
            zeile = wort;
        }
        if (!zeile.isEmpty()) zeilen << zeile;
    }
    return zeilen;
}

double spaltengroesse(PictureBox& b, const QStringList& texte, double breite, double hoehe, bool fett, Zellenlage lage) {
    const QString name = b.fontName;
    const double groesse = b.fontSize;
    const bool warFett = b.fontBold;
    b.fontBold = fett;
    const double oben = std::max(kKleinsteGroesse, groesse);
    const auto passt = [&] {
        if (b.textHeight() > hoehe) return false;
        if (lage == Zellenlage::AnfangInnen && tiefste_tinte(b, fett) > hoehe) return false;
        for (const QString& t : texte) {
            if (b.textWidth(t) > breite) return false;
            // Set to begin at the cell's top, a text whose ink, centred, would begin above the
            // cell and, begun at the top, would end below it is made smaller by the cell rule:
            // the column takes the size at which none of its texts is.
            if (lage == Zellenlage::ZeilenanfangOben) {
                const auto [anfang, ende] = tintenSpanne(b, t, fett);
                if (anfang + ende > hoehe && ende > hoehe) return false;
            }
        }
        return true;
    };
    double gefunden = kKleinsteGroesse;
    b.fontSize = oben;
    if (passt()) {
        gefunden = oben;
    } else {
        // Below the picture's size the cell rule takes a scalable face.
        if (!istSkalierbareSchrift(b.fontName)) b.fontName = QStringLiteral("Tahoma");
        bool gesetzt = false;
        for (double s = oben - kGroessenSchritt; s > kKleinsteGroesse - 1e-9; s -= kGroessenSchritt) {
            b.fontSize = std::max(kKleinsteGroesse, s);
            if (passt()) {
                gefunden = b.fontSize;
                gesetzt = true;
                break;
            }
        }
        // Where only codes (up to three characters, as two-digit counts) are too wide at
        // 6 pt, the cell rule sets them smaller, down to 5 pt, without their blanks: the
        // column takes the size its widest code needs, so a two-digit count does not stand
        // smaller than the one-digit ones beside it.
        const auto nurCodesZuBreit = [&] {
            for (const QString& t : texte)
                if (b.textWidth(t) > breite && t.trimmed().size() >= kKleinsterRest) return false;
            return true;
        };
        b.fontSize = kKleinsteGroesse;
        if (!gesetzt && nurCodesZuBreit()) {
            const auto codesPassen = [&] {
                for (const QString& t : texte)
                    if (b.textWidth(t) > breite && b.textWidth(t.trimmed()) > breite) return false;
                return true;
            };
            for (double s = kKleinsteGroesse; s >= kNotGroesse - 1e-9; s -= kGroessenSchritt) {
                b.fontSize = s;
                gefunden = s;
                if (codesPassen()) break;
            }
        }
    }
    b.fontName = name;
    b.fontSize = groesse;
    b.fontBold = warFett;
    return gefunden;
}

QString auf_breite_gekuerzt(PictureBox& b, const QString& t, double breite, bool fett) {
    const bool warFett = b.fontBold;
    b.fontBold = fett;
    const QString kern = t.trimmed();
    const QString r = b.textWidth(t) <= breite ? t : b.textWidth(kern) <= breite ? kern : gekuerzt(b, kern, breite);
    b.fontBold = warFett;
    return r;
}

std::optional<double> kuerzestform_groesse(PictureBox& b, const QString& t, double breite, bool fett) {
    const Schriftwahl schrift(b, istSkalierbareSchrift(b.fontName) ? b.fontName : QStringLiteral("Tahoma"), b.fontSize,
                              fett);
    const QString kern = t.trimmed();
    const QString kuerzeste =
        kern.size() < kKleinsterRest ? kern : kern.left(kKleinsterRest).trimmed() + QStringLiteral("…");
    std::optional<double> gefunden;
    for (double s = kKleinsteGroesse; s >= kNotGroesse - 1e-9; s -= kGroessenSchritt) {
        b.fontSize = s;
        if (b.textWidth(kern) <= breite || b.textWidth(kuerzeste) <= breite) break;
        gefunden = std::max(kNotGroesse, s - kGroessenSchritt);
    }
    return gefunden;
}

void Koerpergroesse::dazu(double breite, double hoehe, const QString& text, bool fett) {
    if (text.isEmpty()) return;
    // Cells whose room differs only by rounding share a group: the texts are measured once
    // per room, not once per cell.
    Gruppe& g = gruppen_[{std::lround(breite * 1024), std::lround(hoehe * 1024), fett}];
    if (g.texte.isEmpty()) {
        g.breite = breite;
        g.hoehe = hoehe;
    }
    g.texte << text;
}

double Koerpergroesse::groesse(PictureBox& b) const { return groesse(b, b.fontSize); }

double Koerpergroesse::groesse(PictureBox& b, double hoechstens) const {
    double g = hoechstens;
    for (const auto& [raum, gruppe] : gruppen_)
        g = std::min(g, spaltengroesse(b, gruppe.texte, gruppe.breite, gruppe.hoehe, std::get<2>(raum), lage_));
    return g;
}

void Koerpertexte::dazu(double x, double y, double rechts, double unten, const QString& t, const QColor& farbe,
                        bool fett, bool eineZeile) {
    if (t.isEmpty()) return;
    texte_.push_back({x, y, rechts, unten, t, farbe, fett, eineZeile});
    groesse_.dazu(rechts - x, unten - y, t, fett);
}

double Koerpertexte::setzen(PictureBox& b) const {
    const double vorher = b.fontSize;
    b.fontSize = groesse_.groesse(b);
    const double gesetzt = b.fontSize;
    for (const Text& t : texte_) {
        if (t.eineZeile) zeilentext_an(b, t.x, t.y, t.rechts, t.unten, t.text, t.farbe, t.fett);
        else zellentext_an(b, t.x, t.y, t.rechts, t.unten, t.text, t.farbe, t.fett, lage_);
    }
    b.fontSize = vorher;
    return gesetzt;
}

double gemeinsame_spaltengroesse(PictureBox& b, const std::vector<Spaltenmass>& spalten, double hoehe, Zellenlage lage) {
    Koerpergroesse k(lage);
    for (const Spaltenmass& s : spalten)
        for (const QString& t : s.texte) k.dazu(s.breite, hoehe, t, s.fett);
    return k.groesse(b, std::max(kKleinsteGroesse, b.fontSize));
}

}  // namespace pwk
