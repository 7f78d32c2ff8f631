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

// The chain's grid: columns measured on the vertical unit, rows on the horizontal one.
struct Kettenraster {
    double w, h, cp, rp, x0, y0;
    explicit Kettenraster(const SeitenEinheiten& e)
        : w(e.b), h(e.h), cp(0.75 * h / kKettenSpalten), rp(0.85 * w / 9), x0(0.12 * w), y0(0.3 * h) {}
    double mitte() const { return x0 + cp * kKettenSpalten / 2.0; }
    double kopfspalte() const { return (kKettenSpalten + 1) / 2.0; }
    double links(double c) const { return x0 + cp * (c - 1) + 0.005 * w; }
    double rechts(double c) const { return x0 + cp * c - 0.005 * w; }
    double oben(double r) const { return y0 + rp * (r - 1) + 0.005 * h; }
    double unten(double r) const { return y0 + rp * r - 0.005 * h; }
    double streifenUnten(double r) const { return y0 + rp * (r - 0.68) - 0.005 * h; }
};

// A box with its name strip; the head and end boxes are filled white first.
void kettenkasten(PictureBox& b, const Kettenraster& g, double c, double r, bool weiss) {
    if (weiss) b.filledBox(g.links(c), g.oben(r), g.rechts(c), g.unten(r), QColor(255, 255, 255));
    b.box(g.links(c), g.oben(r), g.rechts(c), g.unten(r), kSchwarz);
    kasten_zeichnen(b, g.links(c), g.oben(r), g.rechts(c), g.streifenUnten(r), kStreifen);
}

// What a card shows: the name in its strip (on two lines where it is long), below it the
// street, the phone, the mobile and the birthday, each on a line of its own inside the
// card (never into the next card or line). Empty texts are left out.
struct Kartentexte {
    QString name, strasse, telefon, handy, geburtstag;
    std::array<QString, 4> zeilen() const { return {strasse, telefon, handy, geburtstag}; }
};

// The text area of a card: left and right, and the height of one of its four lines.
// The card's lines stand a little in from the name above them, so the name reads as the
// card's heading and the lines as its body, each a column of its own size.
struct Kartenflaeche {
    double links, zeilenLinks, rechts, zeile;
    Kartenflaeche(const Kettenraster& g, double c, double r)
        : links(g.links(c) + 0.01 * g.w),
          zeilenLinks(links + 0.006 * g.w),
          rechts(g.rechts(c) - 0.005 * g.w),
          zeile((g.unten(r) - g.streifenUnten(r)) / 4) {}
};

// The name shrinks from the picture's size to its strip on its own. The four lines are set
// at zeilengroesse, which the page measures once for the lines of every card, and each
// starts inside its own line, so that no letter reaches up into the name strip's edge or
// the line above.
void karte(PictureBox& b, const Kettenraster& g, double c, double r, const Kartentexte& t, double zeilengroesse) {
    const Kartenflaeche f(g, c, r);
    if (!t.name.isEmpty()) zellentext_an(b, f.links, g.oben(r), f.rechts, g.streifenUnten(r), t.name, kSchwarz, true);
    const double oben = g.streifenUnten(r);
    const double groesse = b.fontSize;
    b.fontSize = zeilengroesse;
    const std::array<QString, 4> zeilen = t.zeilen();
    for (std::size_t n = 0; n < zeilen.size(); ++n)
        if (!zeilen[n].isEmpty())
            zellentext_an(b, f.zeilenLinks, oben + static_cast<double>(n) * f.zeile, f.rechts,
                          oben + static_cast<double>(n + 1) * f.zeile, zeilen[n], kSchwarz, false,
                          Zellenlage::AnfangInnen);
    b.fontSize = groesse;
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
    const Kettenraster g(einheiten_setzen(b, Einheitenpaar::Seitenfenster));
    const double w = g.w;
    const double h = g.h;
    // The frame takes the paper's printable width.
    b.box(kBreiterRahmenLinks * w, 0.09 * h, kBreiterRahmenRechts * w, 1.28 * h, kSchwarz);
    kasten_zeichnen(b, 0.1 * w, 0.1 * h, 1.1 * w, 0.15 * h, QColor(210, 210, 210));
    b.fontSize = 24;
    farbtext_an(b, 0.11 * w, 0.1 * h, QStringLiteral("Telefonkette ") + team, kSchwarz, true);
    b.fontSize = 8;
    // Dark enough a grey that the white note reads on it.
    kasten_zeichnen(b, 0.1 * w, 0.18 * h, 1.1 * w, 0.2 * h, QColor(100, 100, 100));
    farbtext_an(b, 0.14 * w, 0.18 * h,
                QStringLiteral("Hinweis: Immer den nächst-unten-stehenden anrufen... Die Letzten melden sich wieder "
                               "beim Trainer..."),
                QColor(255, 255, 255), true);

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

    // The cards' lines in one size, the one the longest street or number needs in its card,
    // so that a long street does not stand smaller than the lines around it.
    Koerpergroesse zeilengroesse(Zellenlage::AnfangInnen);
    const auto messen = [&](double c, double r, const Kartentexte& t) {
        const Kartenflaeche f(g, c, r);
        for (const QString& z : t.zeilen())
            if (!z.isEmpty()) zeilengroesse.dazu(f.rechts - f.zeilenLinks, f.zeile, z);
    };
    for (const Platzkarte& p : karten) messen(p.c, p.r, p.texte);
    if (kopfkarte) messen(g.kopfspalte(), 0, *kopfkarte);
    const double zeilen = zeilengroesse.groesse(b);

    for (const Platzkarte& p : karten) {
        kettenkasten(b, g, p.c, p.r, false);
        karte(b, g, p.c, p.r, p.texte, zeilen);
    }
    b.circle(g.mitte(), g.y0, 0.35 * w, kSchwarz, 0.0, 3.18, 0.2);
    b.circle(g.mitte(), g.y0 + 0.15 * h, 0.25 * w, kSchwarz, 0.85, 2.33, 1.05);

    kettenkasten(b, g, g.kopfspalte(), 0, true);
    if (kopfkarte) karte(b, g, g.kopfspalte(), 0, *kopfkarte, zeilen);
    kettenkasten(b, g, g.kopfspalte(), kReihen + 1, true);
    if (kopfkarte) karte(b, g, g.kopfspalte(), kReihen + 1, {kopfkarte->name, {}, {}, {}, {}}, zeilen);

    b.box(0.11 * w, 1.05 * h, 1.1 * w, 1.24 * h, kSchwarz);
    kasten_zeichnen(b, 0.11 * w, 1.06 * h, 1.1 * w, 1.08 * h, QColor(210, 210, 210));
    farbtext_an(b, 0.12 * w, 1.06 * h, QStringLiteral("Wichtige Rufnummern:"), kSchwarz, true);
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
