#include "printouts/phone_chain_page.h"

#include "core/dateien/date.h"
#include "core/dateien/gemeinsame_dateien.h"
#include "core/dateien/paths.h"
#include "core/dateien/record.h"
#include "core/kader/kader.h"
#include "core/kontakte/kontakte.h"
#include "core/laden/loaders.h"
#include "core/training/uebung.h"
#include "platform/picture_box.h"
#include "platform/picture_drawing.h"
#include "printouts/page_frame.h"

#include <array>
#include <optional>
#include <vector>

namespace pwk {

namespace {

constexpr int kReihen = (kKettenPlaetze + kKettenSpalten - 1) / kKettenSpalten;
const QColor kStreifen(240, 240, 240);
// The foot box's top, in the page's vertical unit.
constexpr double kFussOben = 1.05;
// Room between a name's ink and the edges of its strip, in the page's vertical unit.
constexpr double kStreifenRand = 0.0006;
// The names' smallest size: below it a name that does not fit whole is cut rather than all
// the names made smaller still.
constexpr double kKleinsteNamensgroesse = 7.0;
constexpr double kNamensSchritt = 0.25;

// The chain's grid: columns measured on the vertical unit. The rows share the height from the
// grid's top down to the end box, which holds only the head's name (endkasten high, room for
// it on two lines) and stands clear of the foot box below it.
struct Kettenraster {
    double w, h, cp, x0, y0, rp;
    Kettenraster(const SeitenEinheiten& e, double endkasten)
        : w(e.b),
          h(e.h),
          cp(0.75 * h / kKettenSpalten),
          x0(0.12 * w),
          y0(0.3 * h),
          rp((kFussOben * h - 0.01 * h - endkasten - y0) / kReihen) {}
    double mitte() const { return x0 + cp * kKettenSpalten / 2.0; }
    double kopfspalte() const { return (kKettenSpalten + 1) / 2.0; }
    double links(double c) const { return x0 + cp * (c - 1) + 0.005 * w; }
    double rechts(double c) const { return x0 + cp * c - 0.005 * w; }
    double oben(double r) const { return y0 + rp * (r - 1) + 0.005 * h; }
    double unten(double r) const { return y0 + rp * r - 0.005 * h; }
};

// What a card shows: the name in its strip, below it the street, the phone, the mobile and
// the birthday, each on a line of its own inside the card (never into the next card or line;
// the birthday beside the mobile where a long name takes the first of the lines). Empty texts
// are left out.
struct Kartentexte {
    QString name, strasse, telefon, handy, geburtstag;
    std::array<QString, 4> zeilen() const { return {strasse, telefon, handy, geburtstag}; }
};

// The text area of a card: the name's left, the lines' left and the right of both. The card's
// lines stand a little in from the name above them, so the name reads as the card's heading
// and the lines as its body, each a column of its own size.
struct Kartenflaeche {
    double links, zeilenLinks, rechts;
    Kartenflaeche(const Kettenraster& g, double c)
        : links(g.links(c) + 0.01 * g.w), zeilenLinks(links + 0.006 * g.w), rechts(g.rechts(c) - 0.005 * g.w) {}
    double namensbreite() const { return rechts - links; }
    double zeilenbreite() const { return rechts - zeilenLinks; }
};

// The sizes of the page's cards, the same in every card: every name at one size, its first
// line at the same height in its strip whatever letters it holds, so the names share their
// baseline; the strip as high as the lowest and highest ink a line of that font can have; the
// four lines below it in one size, sharing the rest of the card's height. A name too long for
// one line takes a second one in a strip as high as two of its lines, where its card can give
// up the first of the lines below (their four texts then stand in three lines, the birthday
// beside the mobile).
struct Kartenmass {
    double name = 0, rand = 0, streifen = 0, zeile = 0, zeilengroesse = 0;
};

// A card of the page: its place in the grid, its texts, and whether it holds the four lines
// (the end box holds the name alone).
struct Kartenstelle {
    double c, r;
    Kartentexte texte;
    bool mitZeilen;
};

// A card's lines as they stand in it, each with a text at its right end (the birthday beside
// the mobile) or none.
using Kartenzeilen = std::vector<std::pair<QString, QString>>;

// A bold text in its band from (x, y) to (rechts, unten): at the largest size from groesse
// down at which it fits the band's width with a little more than a quarter of its ink's height
// free above and below, in the band's middle. The picture's font stays as it was.
void bandtext_an(PictureBox& b, double x, double y, double rechts, double unten, const QString& t, const QColor& farbe,
                 double groesse) {
    const Schriftwahl gross(b, b.fontName, groesse, true);
    const Schriftwahl schrift(b, b.fontName, luftgroesse(b, {t}, rechts - x, unten - y, true), true);
    luftzeile_an(b, x, y, rechts, unten, t, farbe, true, tintenband(b, {t}, true));
}

// The room between the mobile and the birthday beside it, in the page's horizontal unit.
constexpr double kNebenAbstand = 0.01;

// A card's lines in the three lines left below a name on two lines, at the lines' size: the
// texts in their order, the birthday beside the mobile where all four are there and the two
// fit one line. None where they do not. The end box has no lines and gives none up.
std::optional<Kartenzeilen> drei_zeilen(PictureBox& b, const Kettenraster& g, const Kartenstelle& k,
                                        const Kartenmass& m) {
    if (!k.mitZeilen) return Kartenzeilen{};
    const Kartentexte& t = k.texte;
    Kartenzeilen z;
    for (const QString& text : t.zeilen())
        if (!text.isEmpty()) z.emplace_back(text, QString());
    if (z.size() <= 3) return z;
    const Schriftwahl schrift(b, b.fontName, m.zeilengroesse, false);
    if (b.textWidth(t.handy) + kNebenAbstand * g.w + b.textWidth(t.geburtstag) > Kartenflaeche(g, k.c).zeilenbreite())
        return std::nullopt;
    return Kartenzeilen{{t.strasse, {}}, {t.telefon, {}}, {t.handy, t.geburtstag}};
}

// How far a card's second name line may stand below its first: the card's first line below
// the strip, or in the end box what its room keeps beyond one line.
double zweite_namenszeile(const Kartenstelle& k, const Kartenmass& m, double endraum) {
    return k.mitZeilen ? m.zeile : endraum - m.streifen;
}

// The name whole at the picture's size, bold: on one line where it fits the width, else, where
// `zweiZeilen`, on two lines broken as every name breaks (namen_zwei_zeilen: at the blank,
// after a hyphen where a part is still too wide), where both fit and the step to the second is
// at most `zweiteZeile`; none where it fits neither way.
std::optional<QStringList> ganzer_name(PictureBox& b, const QString& name, double breite, bool zweiZeilen,
                                       double zweiteZeile) {
    if (b.textWidth(name) <= breite) return QStringList{name};
    if (!zweiZeilen) return std::nullopt;
    const QStringList zwei = namen_zwei_zeilen(b, name, breite);
    if (zwei.isEmpty() || std::max(b.textWidth(zwei[0]), b.textWidth(zwei[1])) > breite ||
        enger_zeilen_schritt(b, zwei, true) > zweiteZeile)
        return std::nullopt;
    return zwei;
}

// A card's name as it is printed, at the picture's size: whole where it fits, else cut at its
// end with "…" (on its second line where it has room for two: the most words that fit the
// first line, the rest cut on the second).
QStringList namenszeilen(PictureBox& b, const QString& name, double breite, bool zweiZeilen, double zweiteZeile) {
    if (const std::optional<QStringList> z = ganzer_name(b, name, breite, zweiZeilen, zweiteZeile)) return *z;
    const qsizetype blank = name.indexOf(u' ');
    if (zweiZeilen && blank > 0) {
        qsizetype teil = blank;
        for (qsizetype i = blank; i > 0; i = name.indexOf(u' ', i + 1))
            if (b.textWidth(name.left(i).trimmed()) <= breite) teil = i;
        const QStringList z{auf_breite_gekuerzt(b, name.left(teil).trimmed(), breite, true),
                            auf_breite_gekuerzt(b, name.mid(teil + 1).trimmed(), breite, true)};
        if (enger_zeilen_schritt(b, z, true) <= zweiteZeile) return z;
    }
    return {auf_breite_gekuerzt(b, name, breite, true)};
}

// A card (or the end box: the name alone in its strip) with its texts at the page's sizes;
// the head and end boxes are filled white first. The four lines start each inside its own
// line, so that no letter reaches up into the name strip's edge or the line above.
void karte(PictureBox& b, const Kettenraster& g, const Kartenstelle& k, const Kartenmass& m, bool weiss,
           double endraum) {
    const Kartenflaeche f(g, k.c);
    const Kartentexte& t = k.texte;
    const double oben = g.oben(k.r);
    const std::optional<Kartenzeilen> drei = drei_zeilen(b, g, k, m);
    const Schriftwahl schrift(b, b.fontName, m.name, true);
    const QStringList name = t.name.isEmpty() ? QStringList{}
                                              : namenszeilen(b, t.name, f.namensbreite(), drei.has_value(),
                                                             zweite_namenszeile(k, m, endraum));
    const bool zwei = name.size() == 2;
    const double schritt = zwei ? enger_zeilen_schritt(b, name, true) : 0.0;
    // A card's second name line takes the card's first line below the strip; the end box
    // grows by the step to it.
    const double streifenUnten = oben + m.streifen + (zwei ? (k.mitZeilen ? m.zeile : schritt) : 0.0);
    if (k.mitZeilen) {
        if (weiss) b.filledBox(g.links(k.c), oben, g.rechts(k.c), g.unten(k.r), QColor(255, 255, 255));
        b.box(g.links(k.c), oben, g.rechts(k.c), g.unten(k.r), kSchwarz);
    }
    kasten_zeichnen(b, g.links(k.c), oben, g.rechts(k.c), streifenUnten, kStreifen);
    // Every first line at the same height in its strip, so the names share their baseline.
    for (qsizetype i = 0; i < name.size(); ++i)
        farbtext_an(b, f.links, oben + m.rand + static_cast<double>(i) * schritt, name[i], kSchwarz, true);
    if (!k.mitZeilen) return;
    Kartenzeilen zeilen;
    if (zwei) {
        zeilen = *drei;
        zeilen.insert(zeilen.begin(), {QString(), QString()});
    } else {
        for (const QString& text : t.zeilen()) zeilen.emplace_back(text, QString());
    }
    b.fontSize = m.zeilengroesse;
    b.fontBold = false;
    const double koerper = oben + m.streifen;
    for (std::size_t n = 0; n < zeilen.size(); ++n) {
        const double zo = koerper + static_cast<double>(n) * m.zeile;
        const double zu = zo + m.zeile;
        const auto& [links, rechts] = zeilen[n];
        const double rechtsAnfang = rechts.isEmpty() ? f.rechts + kNebenAbstand * g.w : f.rechts - b.textWidth(rechts);
        if (!links.isEmpty())
            zellentext_an(b, f.zeilenLinks, zo, rechtsAnfang - kNebenAbstand * g.w, zu, links, kSchwarz, false,
                          Zellenlage::AnfangInnen);
        if (!rechts.isEmpty())
            zellentext_an(b, rechtsAnfang, zo, f.rechts, zu, rechts, kSchwarz, false, Zellenlage::AnfangInnen);
    }
}

// The page's card sizes: the names at the largest size from the picture's down to
// kKleinsteNamensgroesse, in steps of a quarter point, at which every name fits its card
// whole (one too long for that even at the smallest size is cut, at the size found, and does
// not make the others smaller), and the four lines at the one size their longest text needs.
Kartenmass kartenmass(PictureBox& b, const Kettenraster& g, const std::vector<Kartenstelle>& karten, double endraum) {
    const double seitengroesse = b.fontSize;
    const double kartenhoehe = g.unten(1) - g.oben(1);
    // The sizes at a name size, and which names stand whole at it.
    const auto messen = [&](double groesse, std::vector<bool>& ganz) {
        Kartenmass m;
        m.name = groesse;
        m.rand = kStreifenRand * g.h;
        {
            const Schriftwahl schrift(b, b.fontName, groesse, true);
            m.streifen = 2 * m.rand + tiefste_tinte(b, true);
        }
        m.zeile = (kartenhoehe - m.streifen) / 4;
        Koerpergroesse zeilen(Zellenlage::AnfangInnen);
        for (const Kartenstelle& k : karten)
            if (k.mitZeilen)
                for (const QString& z : k.texte.zeilen()) zeilen.dazu(Kartenflaeche(g, k.c).zeilenbreite(), m.zeile, z);
        m.zeilengroesse = zeilen.groesse(b, seitengroesse);
        ganz.clear();
        for (const Kartenstelle& k : karten) {
            const bool zwei = drei_zeilen(b, g, k, m).has_value();
            const Schriftwahl schrift(b, b.fontName, groesse, true);
            ganz.push_back(k.texte.name.isEmpty() || ganzer_name(b, k.texte.name, Kartenflaeche(g, k.c).namensbreite(),
                                                                 zwei, zweite_namenszeile(k, m, endraum)));
        }
        return m;
    };
    std::vector<bool> amKleinsten, ganz;
    const Kartenmass kleinste = messen(kKleinsteNamensgroesse, amKleinsten);
    for (double groesse = std::max(seitengroesse, kKleinsteNamensgroesse); groesse > kKleinsteNamensgroesse;
         groesse -= kNamensSchritt) {
        const Kartenmass m = messen(groesse, ganz);
        bool alle = true;
        for (std::size_t i = 0; i < ganz.size(); ++i) alle = alle && (ganz[i] || !amKleinsten[i]);
        if (alle) return m;
    }
    return kleinste;
}

QString datumstext(const QString& t) {
    const std::optional<Date> d = Date::parseGerman(t);
    return d ? d->toString() : QString();
}

QStringList liste(const QString& literal) { return namensliste_lesen(pfad(literal)); }

}  // namespace

void telefonkette_zeichnen(PictureBox& b, const QString& kopf) {
    b.fontName = QStringLiteral("Tahoma");
    // A missing selection file leaves the heading without a team and the chain without players.
    const auto wert = [](const QString& datei) {
        const std::optional<Item> i = dateien::wert_wenn_lesbar(datei);
        return i ? item_text(*i) : QString();
    };
    const QString team = wert(dateien::aktuelle_mannschaft);
    const QString kader = wert(dateien::aktueller_kader);
    KaderDaten k;
    LadeErgebnis e;
    if (!kader.isEmpty() && !kaderdatei_lesen(kader, k, e) && !e.dateifehler.isEmpty())
        throw PwkFehler(e.dateifehler.front());
    QStringList kette;
    const QString kettenpfad = pfad(QStringLiteral("\\temp\\kette"));
    if (dateiExistiert(kettenpfad)) {
        RecordReader r = readRecords(kettenpfad);
        while (!r.atEnd() && kette.size() < kKettenPlaetze) kette << item_text(r.next());
    }
    const std::vector<Kontakt> kontakte = kontakte_lesen();
    const QStringList fuss = liste(QStringLiteral("\\temp\\jetzt2"));

    b.clear();
    const SeitenEinheiten einheiten = einheiten_setzen(b, Einheitenpaar::Seitenfenster);
    // The end box keeps room for the head's name on two lines at the page's size.
    b.fontSize = 8;
    b.fontBold = true;
    const double endraum = 2 * kStreifenRand * einheiten.h + b.textHeight() + tiefste_tinte(b, true);
    b.fontBold = false;
    const Kettenraster g(einheiten, endraum);
    const double w = g.w;
    const double h = g.h;
    // The frame takes the paper's printable width.
    b.box(kBreiterRahmenLinks * w, 0.09 * h, kBreiterRahmenRechts * w, 1.28 * h, kSchwarz);
    kasten_zeichnen(b, 0.1 * w, 0.1 * h, 1.1 * w, 0.15 * h, QColor(210, 210, 210));
    // The title in its band, smaller or on two lines where a long club name would run out
    // of the band and the frame.
    bandtext_an(b, 0.11 * w, 0.1 * h, 1.095 * w, 0.15 * h, QStringLiteral("Telefonkette ") + team, kSchwarz, 24);
    // Dark enough a grey that the white note reads on it.
    kasten_zeichnen(b, 0.1 * w, 0.18 * h, 1.1 * w, 0.2 * h, QColor(100, 100, 100));
    bandtext_an(b, 0.14 * w, 0.18 * h, 1.095 * w, 0.2 * h,
                QStringLiteral("Hinweis: Immer den nächst-unten-stehenden anrufen... Die Letzten melden sich wieder "
                               "beim Trainer..."),
                QColor(255, 255, 255), 8);

    // Every player of the squad file can take part: the chain has a place for each.
    struct Platzkarte {
        int c, r;
        Kartentexte texte;
    };
    std::vector<Platzkarte> karten;
    const int spieler = std::min(k.kader_anzahl, kKettenPlaetze);
    for (int r = 1; r <= kReihen; ++r) {
        for (int c = 1; c <= kKettenSpalten; ++c) {
            const int platz = kKettenSpalten * (r - 1) + c;
            if (platz > kKettenPlaetze || platz > kette.size()) continue;
            for (int i = 1; i <= spieler; ++i) {
                const QString name = item_text(k.kader_name[i]);
                if (name != kette[platz - 1]) continue;
                const QString strasse = item_text(k.kader_strasse[i]);
                const QString telefon = item_text(k.kader_telefon1[i]);
                const QString handy = item_text(k.kader_handy[i]);
                karten.push_back({c, r,
                                  {name, strasse != QStringLiteral("[Strasse]") ? strasse : QString(),
                                   telefon != QStringLiteral("[Telefon1]") ? telefon : QString(),
                                   handy != QStringLiteral("[Handy]") ? handy : QString(),
                                   datumstext(item_text(k.kader_geburtstag[i]))}});
            }
        }
    }
    const Kontakt* kopfKontakt = nullptr;
    for (const Kontakt& kontakt : kontakte)
        if (kontakt.text(Kontakt::Name) == kopf) kopfKontakt = &kontakt;
    std::optional<Kartentexte> kopfkarte;
    if (kopfKontakt)
        kopfkarte = Kartentexte{
            kopfKontakt->text(Kontakt::Name), kopfKontakt->text(Kontakt::Strasse), kopfKontakt->text(Kontakt::Telefon1),
            // "0" is a contact's number left empty, as in the foot's list.
            kopfKontakt->text(Kontakt::Telefon2) != QStringLiteral("0") ? kopfKontakt->text(Kontakt::Telefon2) : QString(),
            kopfKontakt->text(Kontakt::Geburtstag)};

    // Sizes measured once over all cards, the head's and the end box's included, so that a
    // name or a line of one card stands as large as those of every other.
    std::vector<Kartenstelle> stellen;
    for (const Platzkarte& p : karten) stellen.push_back({double(p.c), double(p.r), p.texte, true});
    const Kartentexte kopftexte = kopfkarte.value_or(Kartentexte{});
    stellen.push_back({g.kopfspalte(), 0, kopftexte, true});
    stellen.push_back({g.kopfspalte(), kReihen + 1.0, {kopftexte.name, {}, {}, {}, {}}, false});
    const Kartenmass mass = kartenmass(b, g, stellen, endraum);

    for (std::size_t i = 0; i + 2 < stellen.size(); ++i) karte(b, g, stellen[i], mass, false, endraum);
    b.circle(g.mitte(), g.y0, 0.35 * w, kSchwarz, 0.0, 3.18, 0.2);
    b.circle(g.mitte(), g.y0 + 0.15 * h, 0.25 * w, kSchwarz, 0.85, 2.33, 1.05);
    for (std::size_t i = stellen.size() - 2; i < stellen.size(); ++i) karte(b, g, stellen[i], mass, true, endraum);

    b.box(0.11 * w, 1.05 * h, 1.1 * w, 1.24 * h, kSchwarz);
    kasten_zeichnen(b, 0.11 * w, 1.06 * h, 1.1 * w, 1.08 * h, QColor(210, 210, 210));
    bandtext_an(b, 0.12 * w, 1.06 * h, 1.095 * w, 1.08 * h, QStringLiteral("Wichtige Rufnummern:"), kSchwarz, 8);
    const double lp = 0.15 * h / 8;
    for (int i = 1; i <= fuss.size(); ++i) {
        const double y = 1.09 * h + lp * (i - 1);
        kasten_zeichnen(b, 0.11 * w, y, 1.1 * w, 1.09 * h + lp * i, QColor(255, 255, 255));
        for (const Kontakt& kontakt : kontakte) {
            if (kontakt.text(Kontakt::Name) != fuss[i - 1]) continue;
            farbtext_an(b, 0.12 * w, y, kontakt.text(Kontakt::Name), kSchwarz, false);
            farbtext_an(b, 0.31 * w, y, kontakt.text(Kontakt::Strasse), kSchwarz, false);
            farbtext_an(b, 0.61 * w, y, kontakt.text(Kontakt::Telefon1), kSchwarz, false);
            if (kontakt.text(Kontakt::Telefon2) != QStringLiteral("0"))
                farbtext_an(b, 0.76 * w, y, kontakt.text(Kontakt::Telefon2), kSchwarz, false);
            if (kontakt.text(Kontakt::Telefon3) != QStringLiteral("0"))
                farbtext_an(b, 0.91 * w, y, kontakt.text(Kontakt::Telefon3), kSchwarz, false);
        }
    }
}

TelefonketteDruckSeite::TelefonketteDruckSeite() : DruckSeitenFenster(kName) { setWindowTitle(QStringLiteral("Telefonkette drucken")); }

SeitenErgebnis TelefonketteDruckSeite::seiteZeichnen() {
    return seite_oder_fehler([this] { telefonkette_zeichnen(*seitenBild, kopf); }, seitenFehler);
}

void telefonkette_registrieren() { Forms::registerForm<TelefonketteDruckSeite>(); }

}  // namespace pwk
