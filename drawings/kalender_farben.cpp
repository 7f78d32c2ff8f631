#include "drawings/kalender_farben.h"

#include "platform/picture_drawing.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace pwk {

QColor ligaspiel_ergebnisfarbe(const KalenderLigaspiel& s) {
    bool okH = false;
    bool okG = false;
    const double h = s.eintrag_heim.toDouble(&okH);
    const double a = s.eintrag_gast.toDouble(&okG);
    if (!okH || !okG) return kWeiss;
    const double eigene = s.heimspiel ? h : a;
    const double andere = s.heimspiel ? a : h;
    if (eigene > andere) return kKalenderGruen;
    if (eigene == andere) return kKalenderGelb;
    return kRot;
}

void tagstern_zeichnen(PictureBox& bild, double x0, double y0, const QColor& farbe, int a, int b) {
    // Each triangle is a bundle of centred horizontal lines, one unit apart and one unit
    // shorter each side per step. Lines land on whole pixels, so all lines of one pixel row
    // cover what the first (widest) of them covers: with solid lines only that one is drawn,
    // which shows and prints the same pixels in a tenth of the drawing calls. The apex line
    // is always drawn, so the current position ends where drawing every line leaves it.
    const bool gleichePixel = bild.drawStyle == LinienStil::Durchgezogen;
    const auto buendel = [&](double basis, int richtung) {
        std::optional<int> zeile;
        for (int k = 1; k <= a; ++k) {
            const double y = basis + richtung * k;
            const int z = bild.pixelBei(x0, y).y();
            if (gleichePixel && zeile == z && k < a) continue;
            zeile = z;
            bild.line(x0 - a + k, y, x0 + a - k, y, farbe);
        }
    };
    buendel(y0, -1);
    buendel(y0 - b, 1);
}

int Markenreihe::sternmass() const {
    const double platzbreite = reihe.width() / plaetze;
    return std::max(2, static_cast<int>(std::min(0.45 * platzbreite, 0.6 * reihe.height())));
}

QPointF Markenreihe::punkt(int platz) const {
    const double platzbreite = reihe.width() / plaetze;
    // The star's ink runs from a above its base line to a / 3 below it.
    return {reihe.left() + (platz + 0.5) * platzbreite, reihe.center().y() + sternmass() / 3.0};
}

QRectF Markenreihe::ergebnisfeld() const {
    const double platzbreite = reihe.width() / plaetze;
    const double halb = std::min(0.35 * platzbreite, 0.35 * reihe.height());
    const double x = reihe.left() + 1.5 * platzbreite;
    const double mitte = reihe.center().y();
    return {QPointF(x - halb, mitte - halb), QPointF(x + halb, mitte + halb)};
}

void Markenreihe::stern_zeichnen(PictureBox& b, int platz, const QColor& farbe) const {
    const QPointF p = punkt(platz);
    const int a = sternmass();
    tagstern_zeichnen(b, p.x(), p.y(), farbe, a, 2 * a / 3);
}

namespace {

// Where a band's star stands: it spans a above y0 and a - b below it (b = 2a / 3), 4a / 3 in
// all, centred on the band's height.
struct Sternmass {
    int a, b;
    double y0;
    explicit Sternmass(const QRectF& band) {
        const double h = band.height();
        a = std::max(2, static_cast<int>(h / 2));
        b = std::max(1, 2 * a / 3);
        const double unter = std::max(0, a - b);
        y0 = band.center().y() + (a - unter) / 2;
    }
};

double legendentext_links(const LegendenEintrag& e, const QRectF& band, double breite) {
    return e.kasten ? e.x + 0.02 * breite + 0.025 * breite : e.x + 2 * Sternmass(band).a + 0.004 * breite;
}

}  // namespace

void legendenbaender_zeichnen(PictureBox& b, const std::vector<Legendenband>& baender, const QColor& grau,
                              double breite) {
    // Every label in one size, the one the tightest of them needs in its band's height.
    const double vorher = b.fontSize;
    double groesse = vorher;
    for (const Legendenband& l : baender) {
        std::vector<Spaltenmass> masse;
        for (const LegendenEintrag& e : l.eintraege) masse.push_back({{e.text}, e.bis - legendentext_links(e, l.band, breite)});
        groesse = std::min(groesse, gemeinsame_spaltengroesse(b, masse, l.band.height()));
    }
    for (const Legendenband& l : baender) {
        const QRectF& band = l.band;
        kasten_zeichnen(b, band.left(), band.top(), band.right(), band.bottom(), grau);
        const double h = band.height();
        const Sternmass stern(band);
        b.fontSize = groesse;
        for (const LegendenEintrag& e : l.eintraege) {
            if (e.kasten) {
                // The mark's outline lies on the band's: a strip at the band's top begins
                // a pixel inside it, so that it stays within the band.
                const double innen = b.abbildung().proPixelY;
                const double x2 = e.x + 0.02 * breite;
                const double oben = std::max(band.top() + e.kasten->first * h, band.top() + innen);
                const double unten = std::min(band.top() + e.kasten->second * h, band.bottom() - innen);
                kasten_zeichnen(b, e.x, oben, x2, std::max(unten, oben + innen), e.farbe);
            } else {
                tagstern_flaechig_zeichnen(b, e.x + stern.a, stern.y0, e.farbe, stern.a, stern.b);
            }
            zellentext_an(b, legendentext_links(e, band, breite), band.top(), e.bis, band.bottom(), e.text, kSchwarz,
                          false);
        }
    }
    b.fontSize = vorher;
}

std::vector<Legendenband> kalender_sternbaender(const QRectF& oben, const QRectF& unten, double breite) {
    const double W = breite, r = oben.right();
    return {{oben,
             {{0.15 * W, 0.33 * W, kRot, QStringLiteral("Ligaspiel")},
              {0.35 * W, 0.53 * W, kBlau, QStringLiteral("Trainingseinheit")},
              {0.55 * W, 0.73 * W, kKalenderGelb, QStringLiteral("Sondertermin")},
              {0.75 * W, r, kKalenderGruen, QStringLiteral("Geburtstag")}}},
            {unten,
             {{0.35 * W, 0.53 * W, kKalenderMagenta, QStringLiteral("Pokalspiel")},
              {0.55 * W, 0.73 * W, kKalenderHellcyan, QStringLiteral("Freundschaftss.")},
              {0.75 * W, r, kKalenderOrange, QStringLiteral("Nachricht")}}}};
}

void kalender_sternlegende_zeichnen(PictureBox& b, const QRectF& oben, const QRectF& unten, const QColor& grau,
                                    double breite) {
    legendenbaender_zeichnen(b, kalender_sternbaender(oben, unten, breite), grau, breite);
}

void tagstern_flaechig_zeichnen(PictureBox& bild, double x0, double y0, const QColor& farbe, int a, int b) {
    bild.filledPolygon({QPointF(x0 - a, y0), QPointF(x0 + a, y0), QPointF(x0, y0 - a)}, farbe);
    bild.filledPolygon({QPointF(x0 - a, y0 - b), QPointF(x0 + a, y0 - b), QPointF(x0, y0 - b + a)}, farbe);
}

namespace {

// Where one label of a day stands: its box, the room of its text, the label and the text it
// shows there.
struct Etikettlage {
    QRectF kasten;
    QRectF text;
    KalenderEtikett etikett;
    QString inhalt;
};

// The size down to which a label may shrink to keep the start of its text readable.
constexpr double kEtikettNotgroesse = 5.0;
// A label keeps at least this many characters before its "…".
constexpr qsizetype kEtikettMindestzeichen = 4;

// Whether a label's text keeps at least four characters (a shorter one whole) in a room
// breite wide, at the smallest size a label is set in.
bool haelt_anfang(PictureBox& b, const QString& text, double breite, bool fett) {
    const QString kern = text.trimmed();
    const QString mindestens =
        kern.size() <= kEtikettMindestzeichen ? kern : kern.left(kEtikettMindestzeichen).trimmed() + QStringLiteral("…");
    const Schriftwahl klein(b, b.fontName, kEtikettNotgroesse, fett);
    return b.textWidth(mindestens) <= breite;
}

// The labels of a day in k places: all of them where k holds them, else the first k - 1 and
// in the last place "+N" for the N left out, in the colours of the first of those.
std::vector<KalenderEtikett> gezeigte_etiketten(const std::vector<KalenderEtikett>& etiketten, std::size_t k) {
    if (k >= etiketten.size()) return etiketten;
    std::vector<KalenderEtikett> r(etiketten.begin(), etiketten.begin() + static_cast<std::ptrdiff_t>(k - 1));
    KalenderEtikett mehr = etiketten[k - 1];
    mehr.text = QStringLiteral("+%1").arg(etiketten.size() - k + 1);
    mehr.kurz.clear();
    r.push_back(mehr);
    return r;
}

// The labels in their places, side by side in as many rows as the area holds lines of the
// smallest readable size; with `pruefen`, none where a label would keep fewer than four
// characters of its text.
std::optional<std::vector<Etikettlage>> etiketten_platzieren(PictureBox& b, const QRectF& frei,
                                                             const std::vector<KalenderEtikett>& etiketten,
                                                             bool pruefen) {
    std::vector<Etikettlage> lagen;
    // The height of a line at the smallest size the cell rule shrinks to, with a little room:
    // the rule sets the letters, not the line, in the middle of the box, so a line of the
    // box's full height would reach above it.
    const double groesse = b.fontSize;
    b.fontSize = 6;
    const double zeile = 1.1 * b.textHeight();
    b.fontSize = groesse;
    const int n = static_cast<int>(etiketten.size());
    const int zeilen = std::clamp(static_cast<int>(frei.height() / zeile), 1, n);
    const int spalten = (n + zeilen - 1) / zeilen;
    const double w = frei.width() / spalten;
    // A label is at most two lines high: a lone label does not fill the whole day.
    const double h = std::min(frei.height() / zeilen, 2.2 * zeile);
    // A narrow margin, so the letters keep off the box's outline.
    const double rand = std::min(0.04 * w, 0.1 * zeile);
    for (int i = 0; i < n; ++i) {
        const double x1 = frei.left() + (i % spalten) * w;
        const double y1 = frei.top() + (i / spalten) * h;
        const KalenderEtikett& e = etiketten[static_cast<std::size_t>(i)];
        const QString& text = spalten > 1 && !e.kurz.isEmpty() ? e.kurz : e.text;
        // Twice the margin on the right: a bold letter's ink reaches past its advance.
        const QRectF textraum(QPointF(x1 + rand, y1), QPointF(x1 + w - 2 * rand, y1 + h));
        if (pruefen && !haelt_anfang(b, text, textraum.width(), e.fett)) return std::nullopt;
        lagen.push_back({QRectF(QPointF(x1, y1), QPointF(x1 + w, y1 + h)), textraum, e, text});
    }
    return lagen;
}

// A day's labels: all of them where each keeps at least four characters of its text; else
// as many as do, the last place showing "+N" for the rest, so that no name is cut to one or
// two letters. Where not even "+N" alone fits, all of them, cut as the cell rule cuts.
std::vector<Etikettlage> etiketten_anordnen(PictureBox& b, const QRectF& frei, const std::vector<KalenderEtikett>& etiketten) {
    if (etiketten.empty() || frei.width() <= 0 || frei.height() <= 0) return {};
    for (std::size_t k = etiketten.size(); k >= 1; --k)
        if (auto lagen = etiketten_platzieren(b, frei, gezeigte_etiketten(etiketten, k), true)) return *lagen;
    return *etiketten_platzieren(b, frei, etiketten, false);
}

void etiketten_setzen(PictureBox& b, const std::vector<Etikettlage>& lagen) {
    for (const Etikettlage& l : lagen) {
        kasten_zeichnen(b, l.kasten.left(), l.kasten.top(), l.kasten.right(), l.kasten.bottom(), l.etikett.fuellung);
        // Below 6 pt (taken for a label that keeps four letters only there) a label too wide
        // is cut at that size, on one line, rather than set at 6 pt by the cell rule.
        const QString text = b.fontSize < 6 ? auf_breite_gekuerzt(b, l.inhalt, l.text.width(), l.etikett.fett) : l.inhalt;
        zellentext_an(b, l.text.left(), l.text.top(), l.text.right(), l.text.bottom(), text, l.etikett.schrift,
                      l.etikett.fett, Zellenlage::AnfangInnen);
    }
}

}  // namespace

void kalender_etiketten_zeichnen(PictureBox& b, const QRectF& frei, const std::vector<KalenderEtikett>& etiketten) {
    etiketten_setzen(b, etiketten_anordnen(b, frei, etiketten));
}

double kalender_etiketten_groesse(PictureBox& b, const std::vector<KalenderTag>& tage) {
    Koerpergroesse koerper;
    double kuerzeste = b.fontSize;
    for (const KalenderTag& t : tage)
        for (const Etikettlage& l : etiketten_anordnen(b, t.frei, t.etiketten)) {
            koerper.dazu(l.text.width(), l.text.height(), l.inhalt, l.etikett.fett);
            // A label side by side with others in a narrow day keeps four letters of its
            // name: where that takes less than 6 pt, every label takes that size, so a cut
            // name does not stand smaller than the whole ones.
            if (const auto g = kuerzestform_groesse(b, l.inhalt, l.text.width(), l.etikett.fett))
                kuerzeste = std::min(kuerzeste, *g);
        }
    return std::min(koerper.groesse(b), kuerzeste);
}

void kalender_etiketten_zeichnen(PictureBox& b, const std::vector<KalenderTag>& tage, double groesse) {
    const double vorher = b.fontSize;
    b.fontSize = groesse;
    for (const KalenderTag& t : tage) etiketten_setzen(b, etiketten_anordnen(b, t.frei, t.etiketten));
    b.fontSize = vorher;
}

void kalender_etiketten_zeichnen(PictureBox& b, const std::vector<KalenderTag>& tage) {
    kalender_etiketten_zeichnen(b, tage, kalender_etiketten_groesse(b, tage));
}

KalenderEtikett geburtstag_etikett(const QColor& fuellung, const QString& name) {
    const QString vorname = name.trimmed().section(u' ', 0, 0);
    return {fuellung, name, QColor(0, 0, 0), false, vorname == name ? QString() : vorname};
}

}  // namespace pwk
