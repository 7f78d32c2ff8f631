#include "printouts/squad_print.h"

#include "core/dateien/exchange_sort.h"
#include "core/dateien/gemeinsame_dateien.h"
#include "core/dateien/numbers.h"
#include "core/kader/kader.h"
#include "core/kontakte/adressliste.h"
#include "core/saison/saisonwerte.h"
#include "mainwindow/main_window.h"
#include "platform/msgbox.h"
#include "platform/picture_box.h"
#include "platform/picture_drawing.h"
#include "printouts/page_frame.h"
#include "printouts/training_print_pages.h"

#include <iterator>
#include <optional>

namespace pwk {

namespace {

const QString kKeineSpieler = QStringLiteral("Es sind keine Spielerdaten im Datenbestand gefunden worden.");

QStringList kadernamen(const KaderDaten& k) {
    QStringList namen;
    for (int p = 1; p <= k.kader_anzahl; ++p) namen << item_text(k.kader_name[p]);
    return namen;
}

// The figures of the games without positions or attendance; unreadable files named once.
Saisonergebnis spielwerte(const QStringList& namen, SaisonwerteOptionen o) {
    o.positionen = false;
    const Saisonergebnis e = spieler_saisonwerte(namen, o);
    if (!e.dateifehler.isEmpty()) hauptfenster().dateifehlerZeigen(e.dateifehler);
    return e;
}

// One cell of a cup and friendly row: filled, then outlined in black.
void zelle(PictureBox& b, double x1, double y1, double x2, double y2, const QColor& farbe) {
    b.filledBox(x1, y1, x2, y2, farbe);
    b.fillStyle = FuellStil::Transparent;
    b.box(x1, y1, x2, y2, kSchwarz);
}

struct PokalZeile {
    QString nachname;
    QString vornamen;
    SpielerSaisonwerte werte;
};

// The cup and friendly page's columns, in page widths: the number, the name up to the rule
// before the cup figures, then the five cup and the five friendly figures, each block
// after its rule and kPokalSchritt apart, the last one ending at the band's right edge.
constexpr double kPokalNameRechts = 0.52;
constexpr double kPokalSchritt = 0.053;
constexpr double kPokalBloecke[] = {0.545, 0.835};
constexpr double kPokalLinien[] = {0.53, 0.82};

// The five column heads of a block of figures, each over its column.
void pokal_spaltenkoepfe(PictureBox& b, double x0, double y, double W, const QString& letzter) {
    const QString koepfe[] = {QStringLiteral("Sp"), QStringLiteral("Einw."), QStringLiteral("Ausw."),
                              QStringLiteral("Tore"), letzter};
    for (int i = 0; i < 5; ++i) farbtext_an(b, (x0 + kPokalSchritt * i) * W, y, koepfe[i], kSchwarz, false);
}

void pokal_kopf(PictureBox& b, double W, double H, bool vorlaeufig) {
    // The title band carries no word of its own: the heading badges drawn over it at the end
    // name the page, and a title under them would only be covered.
    b.filledBox(0.1 * W, 0.1 * H, 1.1 * W, 0.15 * H, RGB(140, 140, 140));
    b.filledBox(0.1 * W, 0.15 * H, 1.1 * W, 0.2 * H, RGB(160, 160, 160));
    farbtext_an(b, (vorlaeufig ? 0.1 : 0.11) * W, 0.15 * H, QStringLiteral("Nr. / Name"), kSchwarz, true);
    farbtext_an(b, kPokalBloecke[0] * W, 0.15 * H,
                vorlaeufig ? QStringLiteral("Spielstatistik Pokal") : QStringLiteral("Spielstatistik - Pokal"), kSchwarz,
                true);
    pokal_spaltenkoepfe(b, kPokalBloecke[0], 0.17 * H, W, QStringLiteral("Vorlag."));
    farbtext_an(b, kPokalBloecke[1] * W, 0.15 * H,
                vorlaeufig ? QStringLiteral("Spielstatistik Freundssp.")
                           : QStringLiteral("Spielstatistik - Freundschaftss."),
                kSchwarz, true);
    pokal_spaltenkoepfe(b, kPokalBloecke[1], 0.17 * H, W,
                        vorlaeufig ? QStringLiteral("Vorlagen") : QStringLiteral("Vorlag."));
    b.fontBold = false;
}

// The figure columns: left edge (in page widths) and head.
struct KaderSpalte {
    double x;
    const char* kopf;
};
constexpr KaderSpalte kKaderSpalten[] = {{0.35, "Sp"},  {0.40, "Einw."}, {0.45, "Ausw."},   {0.50, "Tore"},
                                         {0.55, "Vorlagen"}, {0.63, "TG"}, {0.69, "in%"}, {0.76, "in%(-4)"},
                                         {0.85, "Alter"}, {0.90, "Geburtstag"}};
// The column rules between name, game figures, attendance and the rest.
constexpr double kKaderRegeln[] = {0.84, 0.62, 0.33};

void kopf_zeichnen(PictureBox& b, double W, double H) {
    b.filledBox(0.1 * W, 0.1 * H, 1.1 * W, 0.15 * H, RGB(240, 240, 240));
    farbtext_an(b, 0.11 * W, 0.11 * H, QStringLiteral("Spielerkader"), kSchwarz, true);
    b.filledBox(0.1 * W, 0.15 * H, 1.1 * W, 0.2 * H, RGB(230, 230, 230));
    // The group heads a little below the band's top edge, clear of it.
    const double gruppen = 0.153 * H;
    farbtext_an(b, 0.11 * W, gruppen, QStringLiteral("Nr. / Name"), kSchwarz, true);
    farbtext_an(b, 0.34 * W, gruppen, QStringLiteral("Spielstatistik"), kSchwarz, true);
    farbtext_an(b, 0.63 * W, gruppen, QStringLiteral("Trainingsbeteiligung"), kSchwarz, true);
    farbtext_an(b, 0.85 * W, gruppen, QStringLiteral("Sonstiges"), kSchwarz, true);
    // Each figure column's head on its own, from the column's left edge, so that it stands
    // over its figures.
    for (const KaderSpalte& s : kKaderSpalten)
        farbtext_an(b, s.x * W, 0.17 * H, QString::fromUtf8(s.kopf), kSchwarz, false);
}

// A share in per cent as the attendance columns print it: always with its two places
// ("76,60" under "78,72"), blank before and after as a printed number has them.
QString prozentForm(double wert) { return u' ' + formatZahl(wert, QStringLiteral("0.00")) + u' '; }

// Where the upper of a name's two lines begins in a row from y, hoehe high, at the picture's
// font: the two lines' ink, from the highest mark over a capital to the lowest letter below the
// line, in the middle of the row with a little more than a quarter of a line's ink free above
// and below; none where the row is too low for that.
std::optional<double> zwei_zeilen_oben(const PictureBox& b, const QStringList& teile, double y, double hoehe) {
    const Tintenband band = tintenband(b, teile, false);
    const double tinte = zeilen_schritt(b, teile, false) + band.unten - band.oben;
    const double luft = (kLuftFaktor - 1) / 2 * (band.unten - band.oben);
    if (tinte + 2 * luft > hoehe) return std::nullopt;
    return y + (hoehe - tinte) / 2 - band.oben;
}

// The room of a figure column's head: from the column's left edge to the next column's, or to
// a column rule or the frame standing before it.
double kopfraum(std::size_t spalte, double W) {
    double rechts = spalte + 1 < std::size(kKaderSpalten) ? kKaderSpalten[spalte + 1].x : kKaderRahmenRechts;
    for (const double regel : kKaderRegeln)
        if (regel > kKaderSpalten[spalte].x) rechts = std::min(rechts, regel);
    return (rechts - kKaderSpalten[spalte].x) * W;
}

// The table's one size: the largest, from the picture's size (the figures') down to 6 pt in
// steps of a quarter point, at which every name stands on one line in its column or, where it
// is too long for one, on two lines (given names over surname) within the row, and every
// figure column's head stands before the next column and clear of the column rules by a
// quarter of its height.
double namensgroesse(PictureBox& b, const QStringList& namen, double breite, double hoehe, double W) {
    const double vorher = b.fontSize;
    const auto passt = [&](const QString& name) {
        if (b.textWidth(name) <= breite) return true;
        const QStringList teile = namen_in_zwei_zeilen(name);
        if (teile.size() < 2) return false;
        for (const QString& t : teile)
            if (b.textWidth(t) > breite) return false;
        return zwei_zeilen_oben(b, teile, 0, hoehe).has_value();
    };
    const auto koepfePassen = [&] {
        for (std::size_t i = 0; i < std::size(kKaderSpalten); ++i) {
            const QString kopf = QString::fromUtf8(kKaderSpalten[i].kopf);
            if (b.textWidth(kopf) + 0.3 * b.textHeight() > kopfraum(i, W)) return false;
        }
        return true;
    };
    double groesse = 6;
    for (double g = vorher; g > 6; g -= 0.25) {
        b.fontSize = g;
        if (koepfePassen() && std::all_of(namen.begin(), namen.end(), passt)) {
            groesse = g;
            break;
        }
    }
    b.fontSize = vorher;
    return groesse;
}

}  // namespace

QStringList namen_in_zwei_zeilen(const QString& name) {
    QString nachname, vornamen;
    name_teilen(name, nachname, vornamen);
    return nachname.isEmpty() || vornamen.isEmpty() ? QStringList{name} : QStringList{vornamen, nachname};
}

bool spielerkader_seite_zeichnen(PictureBox& b) {
    b.fontName = QStringLiteral("Tahoma");
    dateien::menue_schreiben(QStringLiteral("Spielerkader"));
    const KaderDaten k = kader_lesen(dateien::aktueller_kader_lesen(), Geburtstagsform::WieGelesen);
    const int n = k.kader_anzahl;
    if (n < 1) {
        msgbox(kKeineSpieler, Knoepfe::Ok, QStringLiteral("Info"));
        return false;
    }
    SaisonwerteOptionen o;
    o.pokal = false;
    o.freundschaft = false;
    o.beteiligungsdatei = BeteiligungsLayout::Alt;
    o.kodierte_bevorzugt = true;
    o.trainingsdatei_neu_lesen = true;
    o.anteil_der_sitzungen = true;
    o.letzte4_immer = true;
    const Saisonergebnis e = spielwerte(kadernamen(k), o);

    seitenschrift_setzen(b);
    b.clear();
    const SeitenEinheiten einheitenW = einheiten_setzen(b, Einheitenpaar::Seitenfenster);
    const double W = einheitenW.b, H = einheitenW.h;
    const double r = 0.8 * H / 25;
    const Date heute = pwk::heute();
    // The table in one size, the one its longest name needs, no larger than the picture's:
    // a name too long for one line takes the row's two lines, given names over surname, so
    // that a long name does not make the whole table small. Number, name and figures of a
    // row share its baseline.
    const double namensbreite = 0.155 * W;
    QStringList namen;
    for (int p = 1; p <= n; ++p) namen << e.spieler[static_cast<std::size_t>(p - 1)].name;
    const double grundgroesse = b.fontSize;
    const double groesse = namensgroesse(b, namen, namensbreite, r, W);
    // The heads in the rows' size, so that no column has two.
    b.fontSize = groesse;
    kopf_zeichnen(b, W, H);
    for (int p = 1; p <= n; ++p) {
        const SpielerSaisonwerte& w = e.spieler[static_cast<std::size_t>(p - 1)];
        const double y = 0.2 * H + (p - 1) * r;
        b.filledBox(0.1 * W, y, 1.1 * W, y + r, p % 2 == 1 ? RGB(250, 250, 250) : RGB(255, 255, 255));
        const double t = y + 0.005 * H;
        text_an(b, 0.11 * W, t, QStringLiteral("[") + druckForm(p) + QStringLiteral("]"));
        // The name on the row's line where it fits one, else given names over surname in the
        // middle of the row.
        const QStringList teile = namen_in_zwei_zeilen(w.name);
        if (b.textWidth(w.name) <= namensbreite) {
            text_an(b, 0.17 * W, t, w.name);
        } else if (const std::optional<double> oben = teile.size() == 2 ? zwei_zeilen_oben(b, teile, y, r) : std::nullopt) {
            // Both lines with air to the row's edges.
            text_an(b, 0.17 * W, *oben, teile[0]);
            text_an(b, 0.17 * W, *oben + zeilen_schritt(b, teile, false), teile[1]);
        } else {
            zellentext_an(b, 0.17 * W, y, 0.325 * W, y + r, w.name, kSchwarz, false, Zellenlage::AnfangInnen);
        }
        const Spielwerte& l = w.liga;
        const int spielwerte[] = {l.spiele, l.eingewechselt, l.ausgewechselt, l.tore, l.vorlagen};
        for (int f = 0; f < 5; ++f) text_an(b, kKaderSpalten[f].x * W, t, druckForm(spielwerte[f]));
        // A player who attended nothing has no attendance count.
        if (w.trainings_teilgenommen > 0) text_an(b, kKaderSpalten[5].x * W, t, druckForm(w.trainings_teilgenommen));
        if (e.sitzungen > 1) text_an(b, kKaderSpalten[6].x * W, t, prozentForm(w.beteiligung_prozent));
        text_an(b, kKaderSpalten[7].x * W, t, prozentForm(w.beteiligung_prozent_letzte4));
        if (const std::optional<Date> g = geburtstag_lesen(k.kader_geburtstag[p])) {
            text_an(b, kKaderSpalten[8].x * W, t, druckForm(alter_in_jahren(*g, heute)));
            text_an(b, kKaderSpalten[9].x * W, t, g->toString());
        }
    }
    b.fontSize = grundgroesse;
    const double unten = 0.2 * H + n * r;
    for (const double x : kKaderRegeln) b.line(x * W, 0.15 * H, x * W, unten, kSchwarz);
    // The frame grows with a squad that passes it; the empty box stays below it.
    const double rahmen = std::max(1.05 * H, 0.21 * H + n * r);
    b.fillStyle = FuellStil::Transparent;
    b.box(kKaderRahmenLinks * W, 0.09 * H, kKaderRahmenRechts * W, rahmen, kSchwarz);
    b.box(kKaderRahmenLinks * W, rahmen + 0.01 * H, kKaderRahmenRechts * W, rahmen + 0.19 * H, kSchwarz);
    return true;
}

KaderDruckSeite::KaderDruckSeite() : DruckSeitenFenster(kName) {
    setWindowTitle(QStringLiteral("Spielerkader drucken"));
    seitenBild->fontName = QStringLiteral("Tahoma");
}

SeitenErgebnis KaderDruckSeite::seiteZeichnen() {
    bool gezeichnet = false;
    const SeitenErgebnis r =
        seite_oder_fehler([&] { gezeichnet = spielerkader_seite_zeichnen(*seitenBild); }, seitenFehler);
    // An empty squad has shown its own message.
    return r == SeitenErgebnis::Gezeichnet && !gezeichnet ? SeitenErgebnis::Fehler : r;
}

void pokal_freundschaft_seite_zeichnen(PictureBox& b) {
    dateien::wert_schreiben(dateien::timer, QStringLiteral("spielerkader"));
    b.fontName = QStringLiteral("Tahoma");
    dateien::menue_schreiben(QStringLiteral("Spielerkader"));
    const KaderDaten k = kader_lesen(dateien::aktueller_kader_lesen(), Geburtstagsform::WieGelesen);
    const int n = k.kader_anzahl;
    seitenschrift_setzen(b);
    b.clear();
    const SeitenEinheiten einheitenW = einheiten_setzen(b, Einheitenpaar::Seitenfenster);
    const double W = einheitenW.b, H = einheitenW.h;
    if (n < 1) {
        pokal_kopf(b, W, H, true);
        keine_daten_zeichnen(b, einheiten_setzen(b, Einheitenpaar::Voll));
        kopfschilder_zeichnen(b, W, H, QStringLiteral("Mannschaft"), QStringLiteral("Spielerkader"));
        return;
    }
    SaisonwerteOptionen o;
    o.liga = false;
    o.beteiligung = Beteiligungsregel::Keine;
    const Saisonergebnis e = spielwerte(kadernamen(k), o);
    std::vector<PokalZeile> zeilen;
    for (const SpielerSaisonwerte& w : e.spieler) {
        PokalZeile z{{}, {}, w};
        name_teilen(w.name, z.nachname, z.vornamen);
        zeilen.push_back(std::move(z));
    }
    // In German order, as a person reads the page.
    tauschsortieren(
        0, n - 1, Tauschschleife::Voll,
        [&](int i, int j) {
            return deutsch_vor(zeilen[static_cast<std::size_t>(i)].nachname, zeilen[static_cast<std::size_t>(j)].nachname);
        },
        [&](int i, int j) { std::swap(zeilen[static_cast<std::size_t>(i)], zeilen[static_cast<std::size_t>(j)]); });

    b.clear();
    pokal_kopf(b, W, H, false);
    const double r = 0.8 * H / 25;
    // The frame and the column lines grow with a squad that passes 26 rows.
    const int reihen = std::max(26, n);
    b.fillStyle = FuellStil::Transparent;
    b.box(kKaderRahmenLinks * W, 0.1 * H, kKaderRahmenRechts * W, 0.2 * H + reihen * r, kSchwarz);
    // A row's texts, each in its cell: the number, the name and the five figures of each
    // competition.
    struct Zelltext {
        double links, rechts;
        QString text;
    };
    const auto zelltexte = [&](int p, const PokalZeile& z) {
        std::vector<Zelltext> texte = {{0.101, 0.13, druckForm(p)},
                                       {0.145, kPokalNameRechts, z.nachname + QStringLiteral(", ") + z.vornamen}};
        for (const auto& [x0, w] :
             {std::pair{kPokalBloecke[0], z.werte.pokal}, std::pair{kPokalBloecke[1], z.werte.freundschaft}}) {
            const int werte[] = {w.spiele, w.eingewechselt, w.ausgewechselt, w.tore, w.vorlagen};
            for (int i = 0; i < 5; ++i)
                texte.push_back({x0 + kPokalSchritt * i, x0 + kPokalSchritt * (i + 1), druckForm(werte[i])});
        }
        return texte;
    };
    const double zellhoehe = r - 0.01 * H;
    // The whole body in one size, the one its longest text needs in its cell; the name
    // column is wide enough for the longest names to stand whole beside figures of that size.
    Koerpergroesse koerper(Zellenlage::AnfangInnen);
    for (int p = 1; p <= n; ++p)
        for (const Zelltext& t : zelltexte(p, zeilen[static_cast<std::size_t>(p - 1)]))
            koerper.dazu((t.rechts - t.links) * W, zellhoehe, t.text);
    const double grundgroesse = b.fontSize;
    b.fontSize = koerper.groesse(b);
    const auto block = [](int i) { return std::pair{kPokalBloecke[i] - 0.005, kPokalBloecke[i] + 5 * kPokalSchritt}; };
    for (int p = 1; p <= n; ++p) {
        const PokalZeile& z = zeilen[static_cast<std::size_t>(p - 1)];
        const double t = 0.2 * H + (p - 1) * r + 0.005 * H;
        const double u = t + zellhoehe;
        zelle(b, 0.1 * W, t, 0.13 * W, u, kBlau);
        zelle(b, 0.14 * W, t, (kPokalNameRechts + 0.005) * W, u, kWeiss);
        for (const int i : {0, 1}) zelle(b, block(i).first * W, t, block(i).second * W, u, kWeiss);
        bool erster = true;
        for (const Zelltext& c : zelltexte(p, z)) {
            zellentext_an(b, c.links * W, t, c.rechts * W, u, c.text, erster ? kWeiss : kSchwarz, false,
                          Zellenlage::AnfangInnen);
            erster = false;
        }
    }
    b.fontSize = grundgroesse;
    b.foreColor = kSchwarz;
    // The rules before each block of figures run from the heading strip to the frame's foot.
    for (const double x : kPokalLinien) b.filledBox(x * W, 0.15 * H, x * W, 0.2 * H + reihen * r, kSchwarz);
    kopfschilder_zeichnen(b, W, H, QStringLiteral("Mannschaft"), QStringLiteral("Spielerkader"));
}

KaderPokalFreundschaftDruckSeite::KaderPokalFreundschaftDruckSeite() : DruckSeitenFenster(kName) {
    setWindowTitle(QStringLiteral("Spielerkader (Freundschafts- und Pokalspiele) drucken"));
    seitenBild->fontName = QStringLiteral("Tahoma");
}

SeitenErgebnis KaderPokalFreundschaftDruckSeite::seiteZeichnen() {
    return seite_oder_fehler([this] { pokal_freundschaft_seite_zeichnen(*seitenBild); }, seitenFehler);
}

void kaderdruck_registrieren() {
    Forms::registerForm<KaderDruckSeite>();
    Forms::registerForm<KaderPokalFreundschaftDruckSeite>();
}

}  // namespace pwk
