#include "printouts/unit_print_pages.h"

#include "core/dateien/einstellungen.h"
#include "core/dateien/fehler.h"
#include "core/dateien/gemeinsame_dateien.h"
#include "core/dateien/numbers.h"
#include "core/kader/kader.h"
#include "core/kalender/einheit_blatt.h"
#include "core/kalender/kalendertage.h"
#include "core/liga/paarung_text.h"
#include "core/liga/tabelle.h"
#include "core/training/anzeigenamen.h"
#include "core/training/te_verwaltung.h"
#include "core/training/trainingsstatistik.h"
#include "core/training/uebung.h"
#include "exercises/fenster_hilfe.h"
#include "exercises/uebung_zeichnen.h"
#include "platform/fonts.h"
#include "platform/msgbox.h"
#include "platform/picture_box.h"
#include "platform/picture_drawing.h"
#include "printouts/bar_rows.h"
#include "printouts/page_frame.h"

#include <QFrame>
#include <QFontMetricsF>
#include <QPlainTextEdit>
#include <QLineEdit>

#include <algorithm>
#include <array>

namespace pwk {

namespace {

std::function<EinheitDruckAngaben()>& quelle() {
    static std::function<EinheitDruckAngaben()> q;
    return q;
}

void beschriftung(Label* l, const QColor& hinten, const QColor& vorn) {
    l->setFont(zeichenSchrift(QStringLiteral("Tahoma"), 8.25, true));
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, hinten);
    p.setColor(QPalette::WindowText, vorn);
    l->setPalette(p);
}

const QString kBeschreibungLeer = QStringLiteral("Beschreibung: \n \n");

constexpr double kGroessteSchrift = 8;

// Whether every text of a column stands at the page's own place and size, oben unter the
// row's top, with its line inside a row of height zeile and within breite; else the column
// takes its texts into fitted cells.
bool spalte_passt(PictureBox& b, const QStringList& texte, double breite, double zeile, double oben) {
    for (const QString& t : texte)
        if (b.textWidth(t) > breite || oben + b.textHeight(t) > zeile) return false;
    return true;
}

// One column of a list: each text at its row's place (x, oben). A column whose texts all
// fit there stands as the page places it, rand under the row's top; otherwise every text
// of the column takes one size and its own cell, breite wide and zeile high, and stays
// inside it. Empty texts are left out.
struct Zellenort {
    double x;
    double oben;
};
// With Zellenlage::AnfangInnen the fitted texts each begin inside their own row, for rows
// that are only just high enough for a line.
void spalte_zeichnen(PictureBox& b, const QStringList& texte, const std::vector<Zellenort>& orte, double breite,
                     double zeile, double rand, Zellenlage lage = Zellenlage::Mitte) {
    const double vorher = b.fontSize;
    const bool eigenePlaetze = spalte_passt(b, texte, breite, zeile, rand);
    if (!eigenePlaetze) b.fontSize = spaltengroesse(b, texte, breite, zeile, false, lage);
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const QString& t = texte[i];
        const Zellenort& o = orte[static_cast<std::size_t>(i)];
        if (t.isEmpty()) continue;
        if (eigenePlaetze) {
            b.currentX = o.x;
            b.currentY = o.oben + rand;
            b.print(t, false);
        } else if (lage == Zellenlage::AnfangInnen) {
            zellentext_an(b, o.x, o.oben, o.x + breite, o.oben + zeile, t, b.foreColor, false, lage);
        } else {
            zeilentext_an(b, o.x, o.oben, o.x + breite, o.oben + zeile, t, b.foreColor, false);
        }
    }
    b.fontSize = vorher;
}
constexpr double kKleinsteSchrift = 6;

// The height the text takes wrapped at word ends into breite pixels, in the font.
double umbruch_hoehe(const QFont& schrift, double breite, const QString& text) {
    const QFontMetricsF m(schrift);
    return m.boundingRect(QRectF(0, 0, breite, 1e6), Qt::TextWordWrap, text).height();
}

// A description box on the page shows all its text on paper, without scroll bars: the font
// shrinks from 8 to 6 pt until the wrapped text fits the box; a text too long even at 6 pt
// ends after the last whole word that fits, with "…".
void beschreibung_einpassen(TextBox* feld) {
    QPlainTextEdit* e = feld->mehrzeiligesFeld();
    e->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    e->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const double rand = 2 * e->document()->documentMargin() + 2 * e->frameWidth();
    const double breite = feld->width() - rand - 2;
    const double hoehe = feld->height() - rand;
    QFont schrift = zeichenSchrift(QStringLiteral("Tahoma"), kGroessteSchrift);
    const QString text = feld->text();
    for (double g = kGroessteSchrift; g >= kKleinsteSchrift; g -= 0.5) {
        schrift = zeichenSchrift(QStringLiteral("Tahoma"), g);
        if (umbruch_hoehe(schrift, breite, text) <= hoehe) {
            feld->setFont(schrift);
            return;
        }
    }
    feld->setFont(schrift);
    feld->setText(text_fuer_flaeche(schrift, breite, hoehe, text));
}

// The one size of a set of one-line boxes of the same size: the largest from 8 down to
// 6 pt at which every text fits the box's width and height.
constexpr double kZeilenRand = 6;  // the one-line editor's margins, pixels
double zeilen_groesse(const TextBox* feld, const QStringList& texte) {
    double g = kGroessteSchrift;
    for (; g > kKleinsteSchrift; g -= 0.5) {
        const QFontMetricsF m(zeichenSchrift(QStringLiteral("Tahoma"), g));
        bool passt = m.height() <= feld->height();
        for (const QString& t : texte) passt = passt && m.horizontalAdvance(t) <= feld->width() - kZeilenRand;
        if (passt) break;
    }
    return g;
}

// A one-line box on the page shows its text from the start, whole, in the size given; a
// text too wide even so ends with "…".
void zeile_einpassen(TextBox* feld, const QString& text, double groesse) {
    const QFont schrift = zeichenSchrift(QStringLiteral("Tahoma"), groesse);
    feld->setFont(schrift);
    feld->setText(QFontMetricsF(schrift).elidedText(text, Qt::ElideRight, feld->width() - kZeilenRand));
    feld->einzeilig()->setCursorPosition(0);
}

}  // namespace

void einheit_druck_quelle_setzen(std::function<EinheitDruckAngaben()> q) { quelle() = std::move(q); }

EinheitDruckAngaben einheit_druck_angaben() { return quelle() ? quelle()() : EinheitDruckAngaben{}; }

QString einheit_fusszeile() {
    return heute().toString() + u' ' + produktzeile();
}

TrainingseinheitSchlichtDruckSeite::TrainingseinheitSchlichtDruckSeite() : DruckSeitenFenster(QString::fromLatin1(kName)) {
    setWindowTitle(QStringLiteral("Trainingseinheit drucken (Plain)"));
    setFont(zeichenSchrift(QStringLiteral("Tahoma"), 9.75));
    for (int k = 0; k < 5; ++k) {
        uebungsBilder.add(new PictureBox(seitenBild, QStringLiteral("uebungsBilder(%1)").arg(k)));
        beschreibungsBeschriftungen.add(
            new Label(seitenBild, QStringLiteral("beschreibungsBeschriftungen(%1)").arg(k)));
        uebungsnamenBeschriftungen.add(new Label(seitenBild, QStringLiteral("uebungsnamenBeschriftungen(%1)").arg(k)));
        beschriftung(beschreibungsBeschriftungen(k), kWeiss, kSchwarz);
        beschriftung(uebungsnamenBeschriftungen(k), kSchwarz, kWeiss);
    }
    fusszeileBeschriftung = new Label(seitenBild, QStringLiteral("fusszeileBeschriftung"));
    beschriftung(fusszeileBeschriftung, RGB(160, 160, 160), kWeiss);
    fusszeileBeschriftung->setFrameStyle(QFrame::Box | QFrame::Plain);
    fusszeileBeschriftung->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
}

SeitenErgebnis TrainingseinheitSchlichtDruckSeite::seiteZeichnen() {
    QStringList fehlend;
    const SeitenErgebnis e = seite_zeichnen_oder_fehler(seitenFehler, [&] {
        PictureBox& p = *seitenBild;
        const double W = p.breite();
        const double H = p.hoehe();
        // Every drawing starts afresh: a slot empty now shows nothing of an earlier unit.
        p.clear();
        p.fillStyle = FuellStil::Transparent;
        for (int k = 0; k < 5; ++k) {
            const double t = 0.01 * H + 0.11 * k * H;
            uebungsBilder(k)->setzeLage(0.01 * W, t, 0.42 * W, 0.1 * H);
            uebungsBilder(k)->clear();
            p.box(0.01 * W, t, 0.49 * W, t + 0.108 * H, kSchwarz);
            setzeLageTwips(uebungsnamenBeschriftungen(k), 0.51 * W, t, 0.15 * W, 0.008 * H);
            uebungsnamenBeschriftungen(k)->setText(QString());
            setzeLageTwips(beschreibungsBeschriftungen(k), 0.51 * W, t + 0.01 * H, 0.4 * W, 0.1 * H);
            beschreibungsBeschriftungen(k)->setText(kBeschreibungLeer);
        }
        setzeLageTwips(fusszeileBeschriftung, 0.01 * W, 0.58 * H, 0.9 * W, 0.01 * H);
        fusszeileBeschriftung->setText(einheit_fusszeile());

        const QString name = einheit_druck_angaben().einheit;
        if (name.isEmpty()) return;
        Einheit einheit;
        try {
            einheit = einheit_lesen(name);
        } catch (const PwkFehler& f) {
            fehlend << QString::fromUtf8(f.what());
            return;
        }
        for (int k = 0; k < 5; ++k) {
            const QString uebung = einheit.uebungen[static_cast<std::size_t>(k)].toText();
            if (!uebungsdatei_vorhanden(uebung)) continue;
            Uebung u;
            try {
                u = uebung_lesen(uebung);
            } catch (const PwkFehler& f) {
                fehlend << QString::fromUtf8(f.what());
                continue;
            }
            uebungsnamenBeschriftungen(k)->setText(u' ' + namensfeld_wort(uebung, Namenswort::Druckzeile));
            beschreibungsBeschriftungen(k)->setText(QStringLiteral("Beschreibung: \n") + u.beschreibung.toText());
            uebung_darstellen(QStringLiteral("Drucken Plain %1").arg(k + 1), u, 1);
        }
    });
    ausgelassene_dateien_melden(fehlend, gemeldet_);
    return e;
}

// --- The training sheet ----------------------------------------------------------------------

namespace {

const QColor kHellgrau = RGB(240, 240, 240);
const QColor kGrau = RGB(210, 210, 210);
const QColor kKopfblau = RGB(200, 200, 255);

void schrift(PictureBox& b, double groesse, bool fett) {
    b.fontName = QStringLiteral("Tahoma");
    b.fontSize = groesse;
    b.fontBold = fett;
}

void text(PictureBox& b, double x, double y, const QString& t) {
    b.currentX = x;
    b.currentY = y;
    b.print(t, false);
}

// The planned exercises of the left column; the files that failed go to fehlend.
void uebungen_zeichnen(TrainingseinheitDruckSeite& f, const EinheitSeite& s, const QString& einheit, QStringList& fehlend) {
    PictureBox& b = *f.seitenBild;
    kasten_zeichnen(b, 0.11 * s.u, 0.37 * s.v, 0.69 * s.u, 0.4 * s.v, kGrau);
    schrift(b, 8, true);
    text(b, 0.12 * s.u, 0.375 * s.v, QStringLiteral("Geplante Übungen für diese Trainingseinheit"));
    schrift(b, 8, false);
    std::array<QString, 5> namen;
    namen.fill(kLeererPlatz);
    if (!einheit.isEmpty()) {
        try {
            const Einheit e = einheit_lesen(einheit);
            for (std::size_t k = 0; k < 5; ++k) namen[k] = e.uebungen[k].toText();
        } catch (const PwkFehler& fehler) {
            fehlend << QString::fromUtf8(fehler.what());
        }
    }
    const double W = b.breite();
    const double H = b.hoehe();
    const double bw = W / 4;
    const double d = H / 15;
    // The five titles in one size.
    const UebungsLeser leser(Namensregel::WiePfade);
    std::array<QString, 5> titel;
    QStringList titelListe;
    for (std::size_t k = 0; k < 5; ++k) {
        if (namen[k] == kLeererPlatz) continue;
        titel[k] = uebung_anzeigename(namen[k], leser);
        titelListe << titel[k];
    }
    const double titelGroesse = zeilen_groesse(f.uebungsnamenFelder(0), titelListe);
    for (int k = 0; k < 5; ++k) {
        TextBox* name = f.uebungsnamenFelder(k);
        TextBox* beschreibung = f.beschreibungsFelder(k);
        const QString uebung = namen[static_cast<std::size_t>(k)];
        if (uebung == kLeererPlatz) {
            name->hide();
            beschreibung->hide();
            continue;
        }
        name->show();
        beschreibung->show();
        zeile_einpassen(name, titel[static_cast<std::size_t>(k)], titelGroesse);
        const double X0 = 0.1 * W;
        const double Y0 = 0.4 * s.v + 0.17 * s.v * k;
        b.drawStyle = LinienStil::Durchgezogen;
        kasten_zeichnen(b, 0.11 * s.u, Y0, 0.69 * s.u, Y0 + 1.09 * d, kWeiss);
        Uebung u;
        try {
            u = uebung_lesen(uebung);
        } catch (const PwkFehler& fehler) {
            fehlend << QString::fromUtf8(fehler.what());
            beschreibung->setText(QStringLiteral("Nicht vorhanden"));
            continue;
        }
        beschreibung->setText(u.beschreibung.toText());
        beschreibung_einpassen(beschreibung);
        // Its labels in the page's font.
        schrift(b, 8, false);
        uebung_im_kasten_zeichnen(b, u, X0, Y0, bw, d);
    }
}

// A panel of the header area: filled white, its heading bar and heading. It ends at 0.35 v
// unless a lower edge is given.
void panel_zeichnen(PictureBox& b, const EinheitSeite& s, bool links, const QString& titel, double unten = 0) {
    const double l = (links ? 0.12 : 0.6) * s.u;
    const double r = (links ? 0.59 : 1.09) * s.u;
    kasten_zeichnen(b, l, 0.185 * s.v, r, unten > 0 ? unten : 0.35 * s.v, kWeiss);
    kasten_zeichnen(b, l, 0.19 * s.v, r, 0.21 * s.v, kKopfblau);
    schrift(b, 8, false);
    b.foreColor = kSchwarz;
    // In the middle of its bar, so the bar's lower edge does not run along the letters.
    zellentext_an(b, l + 0.01 * s.u, 0.19 * s.v, r, 0.21 * s.v, titel, kSchwarz, false);
}

void spieltag_panel(PictureBox& b, const EinheitSeite& s, bool links, int tag, const BlattSpieltage& st) {
    const double u = s.u;
    const double v = s.v;
    const int zeilen = std::min(st.teams / 2, 10);
    schrift(b, 8, false);
    // The page's pitch, raised where its rows would be lower than a line of the smallest
    // size: then the rows take the panel's whole body below its heading bar, and where even
    // that is too low for them, the panel reaches down to the header area's lower edge.
    const double oben = 0.21 * v;
    const double mindest = zeilen_mindestabstand(b, 1.0, Zellenlage::AnfangInnen);
    const double unten = oben + zeilen * mindest > 0.35 * v ? 0.36 * v : 0.35 * v;
    panel_zeichnen(b, s, links, QString::number(tag) + QStringLiteral(". Spieltag"), unten);
    if (zeilen < 1) return;
    const double r =
        listen_zeilenabstand(b, 0.13 * v / (st.teams / 2.0), zeilen, oben, unten, 1.0, Zellenlage::AnfangInnen);
    const double erste = std::min(0.215 * v, oben + (unten - oben - zeilen * r) / 2);
    const double bandL = (links ? 0.125 : 0.605) * u;
    const double bandR = (links ? 0.585 : 1.085) * u;
    const Spieltag& paarungen = st.tage[static_cast<std::size_t>(tag - 1)];
    // Dates, pairings and results each a column of their own, kept inside the panel.
    QStringList daten, paare, ergebnisse;
    std::vector<Zellenort> datumOrte, paarOrte, ergebnisOrte;
    QString vorher;
    for (int i = 1; i <= zeilen; ++i) {
        const double zeile = erste + (i - 1) * r;
        b.filledBox(bandL, zeile, bandR, zeile + r, i % 2 == 1 ? kGrau : kWeiss);
        const Paarung& p = paarungen[static_cast<std::size_t>(i - 1)];
        const std::optional<Date> d = kalender_datum(p.datum);
        const QString datum = d ? d->toString() : QString();
        daten << (i == 1 || datum != vorher ? datum : QString());
        vorher = datum;
        paare << paarung_text(p.heim, p.gast);
        const QString heim = item_text(p.tore_heim);
        ergebnisse << (heim.isEmpty() ? QString() : heim + u':' + item_text(p.tore_gast));
        datumOrte.push_back({(links ? 0.128 : 0.608) * u, zeile});
        paarOrte.push_back({(links ? 0.221 : 0.701) * u, zeile});
        ergebnisOrte.push_back({(links ? 0.545 : 1.05) * u, zeile});
    }
    // Each text begins inside its own row, also in rows only just high enough for a line.
    const Zellenlage lage = Zellenlage::AnfangInnen;
    spalte_zeichnen(b, daten, datumOrte, 0.09 * u, r, 0.001 * v, lage);
    schrift(b, 8, false);
    spalte_zeichnen(b, paare, paarOrte, (links ? 0.322 : 0.347) * u, r, 0.001 * v, lage);
    spalte_zeichnen(b, ergebnisse, ergebnisOrte, (links ? 0.04 : 0.035) * u, r, 0.001 * v, lage);
    schrift(b, 8, false);
}

// Where a block of the header goes: into the left or right panel, or nowhere.
enum class Panelplatz { Keiner, Links, Rechts };

// The match days: the right-hand option's day goes to rechtsPlatz, the left-hand option's
// into the left panel where mitLinkem holds.
void spieltage_zeichnen(PictureBox& b, const EinheitSeite& s, const EinheitDruckAngaben& a, Panelplatz rechtsPlatz,
                        bool mitLinkem, QStringList& fehlend) {
    const bool rechts = (a.naechster_rechts || a.letzter_rechts) && rechtsPlatz != Panelplatz::Keiner;
    const bool links = mitLinkem && (a.naechster_links || a.letzter_links);
    if (!rechts && !links) return;
    BlattSpieltage st;
    try {
        st = blatt_spieltage_lesen(dateien::aktuelle_liga_lesen(), heute());
    } catch (const PwkFehler& f) {
        fehlend << QString::fromUtf8(f.what());
        return;
    }
    const SpieltagWahl w = spieltage_waehlen(st.naechster, a.letzter_rechts, a.letzter_links, st.D);
    if (rechts && w.rechts >= 1) spieltag_panel(b, s, rechtsPlatz == Panelplatz::Links, w.rechts, st);
    if (links && w.links >= 1) spieltag_panel(b, s, true, w.links, st);
}

// The left and right edges of a header panel.
double panel_links(const EinheitSeite& s, bool links) { return (links ? 0.12 : 0.6) * s.u; }
double panel_rechts(const EinheitSeite& s, bool links) { return (links ? 0.59 : 1.09) * s.u; }

void tabelle_zeichnen(PictureBox& b, const EinheitSeite& s, bool linkesPanel, QStringList& fehlend) {
    TabellenErgebnis t;
    try {
        t = tabelle_berechnen(dateien::aktuelle_liga_lesen());
    } catch (const PwkFehler& f) {
        fehlend << QString::fromUtf8(f.what());
        return;
    }
    const double u = s.u;
    const double v = s.v;
    panel_zeichnen(b, s, linkesPanel, QStringLiteral("aktuelle Tabelle"));
    // Two columns of places side by side, 0.005 u inside the panel's edges.
    const double pl = panel_links(s, linkesPanel);
    const double spalte = (panel_rechts(s, linkesPanel) - pl - 0.01 * u) / 2;
    const int n = static_cast<int>(t.zeilen.size());
    if (n < 1) return;  // no teams: the panel alone
    // An odd number of teams puts the extra place in the left column.
    const int linke = (n + 1) / 2;
    const double h = 0.13 * v / linke;
    // Place, team and points each a column of their own, kept inside the panel.
    QStringList plaetze, teams, punkte;
    std::vector<Zellenort> platzOrte, teamOrte, punkteOrte;
    for (int p = 1; p <= n; ++p) {
        const bool links = p <= linke;
        const int k = links ? p : p - linke;
        const double oben = 0.215 * v + (k - 1) * h;
        const double x = links ? pl + 0.005 * u : pl + 0.005 * u + spalte;
        const bool grau = (k % 2 == 1) == links;
        b.filledBox(x, oben, x + spalte, oben + h, grau ? kGrau : kWeiss);
        const Tabellenzeile& z = t.zeilen[static_cast<std::size_t>(p - 1)];
        plaetze << druckForm(p) + u'.';
        teams << z.mannschaft;
        punkte << druckForm(z.punkte);
        platzOrte.push_back({x + 0.003 * u, oben});
        teamOrte.push_back({x + 0.03 * u, oben});
        punkteOrte.push_back({x + spalte - 0.03 * u, oben});
    }
    // Each text begins inside its own row, also in the low rows of a league of 20.
    const Zellenlage lage = Zellenlage::AnfangInnen;
    spalte_zeichnen(b, plaetze, platzOrte, 0.027 * u, h, 0.001 * v, lage);
    spalte_zeichnen(b, teams, teamOrte, spalte - 0.065 * u, h, 0.001 * v, lage);
    spalte_zeichnen(b, punkte, punkteOrte, 0.03 * u, h, 0.001 * v, lage);
    schrift(b, 8, false);
}

void beteiligung_zeichnen(PictureBox& b, const EinheitSeite& s, bool linkesPanel, int kadergroesse,
                          QStringList& fehlend) {
    std::vector<Beteiligungsbalken> balken;
    try {
        const std::optional<Item> td = dateien::wert_wenn_lesbar(dateien::trainingsdatei);
        if (td) balken = beteiligung_balken(auswertungsdatei_lesen_oder_leer(td->toText()), kadergroesse);
    } catch (const PwkFehler& f) {
        fehlend << QString::fromUtf8(f.what());
    }
    const double u = s.u;
    const double v = s.v;
    const double pl = panel_links(s, linkesPanel);
    const double x0 = pl + 0.05 * u;
    const double x1 = panel_rechts(s, linkesPanel) - 0.01 * u;
    const Balkenreihe reihe = balkenreihe(static_cast<int>(balken.size()), x0, x1);
    panel_zeichnen(b, s, linkesPanel, reihe.ueberschrift(QStringLiteral("Trainingsbeteiligung")));
    kasten_zeichnen(b, x0, 0.23 * v, x1, 0.33 * v, kWeiss);
    if (reihe.anzahl > 0) {
        const Beteiligungsbalken& erster = balken[static_cast<std::size_t>(reihe.erster)];
        int monat = erster.tag.month();
        // Each month's label begins just right of the line where the month begins, the first
        // month's at the chart's left edge, a label that would run past the chart's right edge
        // ending there; it stands only where it clears the one before, so that many short
        // months do not run together into one black line. Named as the side panel's chart
        // names its months ("Jun/24").
        const double abstand = 0.003 * u;
        double frei = 0.0;
        const auto beschriften = [&](double x, const Date& tag) {
            const QString marke = diagramm_monat(tag);
            const double links = std::max(x0, std::min(x, x1 - b.textWidth(marke)));
            if (links < frei) return;
            text(b, links, 0.33 * v, marke);
            frei = links + b.textWidth(marke) + b.textWidth(QStringLiteral(" "));
        };
        beschriften(x0 + abstand, erster.tag);
        for (int k = 1; k <= reihe.anzahl; ++k) {
            const Beteiligungsbalken& bk = balken[static_cast<std::size_t>(reihe.erster + k - 1)];
            kasten_zeichnen(b, reihe.links(k - 1), 0.33 * v, reihe.rechts(k - 1), 0.33 * v - bk.prozent * 0.001 * v,
                            kBlau, reihe.umriss ? kSchwarz : kBlau);
            if (bk.tag.month() != monat) {
                b.line(reihe.luecke(k - 1), 0.23 * v, reihe.luecke(k - 1), 0.33 * v, kSchwarz);
                beschriften(reihe.luecke(k - 1) + abstand, bk.tag);
                monat = bk.tag.month();
            }
        }
    }
    b.drawStyle = LinienStil::Punkt;
    const struct {
        double y;
        const char* text;
    } linien[] = {{0.255, "75%"}, {0.28, "50%"}, {0.305, "25%"}};
    for (const auto& l : linien) {
        b.line(x0, l.y * v, x1, l.y * v, RGB(150, 150, 150));
        if (l.y > 0.3) b.drawStyle = LinienStil::Durchgezogen;
        text(b, pl + 0.01 * u, (l.y - 0.0075) * v, QString::fromLatin1(l.text));
    }
    b.drawStyle = LinienStil::Durchgezogen;
}

// The header has two panels. A left match day keeps the left panel. The blocks of the
// right panel take it in the order chart, table, right match day (the one the sheet has
// always shown there first); a left panel that no left match day takes goes to the next of
// them. What finds no panel on the sheet goes to a second sheet with the same heading,
// where the blocks stand one below the other, each drawn as in a left panel and enlarged to
// the sheet's width (Panelplatz::Links there; reihe counts them from the top).
struct Kopfplatz {
    int blatt = 0;  // 0: not printed
    Panelplatz panel = Panelplatz::Keiner;
    int reihe = 0;  // on the second sheet: 0 the upper block, 1 the lower
    // The panel where the block stands on sheet blatt, none on another sheet.
    Panelplatz auf(int b) const { return b == blatt ? panel : Panelplatz::Keiner; }
};
struct KopfPlaetze {
    Kopfplatz spieltag;
    Kopfplatz tabelle;
    Kopfplatz beteiligung;
    int blaetter = 1;
};
KopfPlaetze kopf_plaetze(const EinheitDruckAngaben& a) {
    KopfPlaetze p;
    std::vector<Kopfplatz> frei{{1, Panelplatz::Rechts}};
    if (!a.naechster_links && !a.letzter_links) frei.push_back({1, Panelplatz::Links});
    frei.push_back({2, Panelplatz::Links, 0});
    frei.push_back({2, Panelplatz::Links, 1});
    std::size_t naechster = 0;
    auto platz = [&](bool gewaehlt, Kopfplatz& ziel) {
        if (!gewaehlt) return;
        ziel = frei[naechster++];
        p.blaetter = std::max(p.blaetter, ziel.blatt);
    };
    platz(a.beteiligung, p.beteiligung);
    platz(a.tabelle, p.tabelle);
    platz(a.naechster_rechts || a.letzter_rechts, p.spieltag);
    return p;
}

// The second sheet's blocks: a left panel's drawing, (0.12 u, 0.185 v) to (0.59 u, 0.36 v),
// enlarged by the scale to the width of the sheet's heading, the upper block from 0.185 v,
// the lower one below it.
constexpr double kZweitesBlattMass = (1.09 - 0.12) / (0.59 - 0.12);
constexpr double kZweitesBlattAbstand = 0.02;  // v between the two blocks
double zweites_blatt_oben(const EinheitSeite& s, int reihe) {
    return (0.185 + reihe * ((0.36 - 0.185) * kZweitesBlattMass + kZweitesBlattAbstand)) * s.v;
}
// Draws zeichnen through the enlarging scale of the block in row reihe; the picture is back
// in twips afterwards.
void vergroessert_zeichnen(PictureBox& b, const EinheitSeite& s, int reihe, const std::function<void()>& zeichnen) {
    const double f = kZweitesBlattMass;
    const double breite = b.scaleWidth();
    const double hoehe = b.scaleHeight();
    b.setScale(0.12 * s.u - 0.12 * s.u / f, 0.185 * s.v - zweites_blatt_oben(s, reihe) / f, breite / f, hoehe / f);
    zeichnen();
    b.scaleTwips();
}

}  // namespace

namespace {

// The x edges of one column of the squad list, in u: the name cell's left and right edge,
// then the right edges of the attendance boxes "tg.", "vh.", "vl.", "kr." and "Son.".
using Kaderspalte = std::array<double, 7>;
constexpr Kaderspalte kKaderspalte{0.7, 0.9, 0.93, 0.96, 0.99, 1.02, 1.08};
// Two columns side by side, together up to just inside the frame: the name cells narrower,
// yet wide enough for the longer half of a double name at 6 pt, the boxes still wide enough
// for their headings and a tick.
constexpr std::array<Kaderspalte, 2> kKaderspalten{
    Kaderspalte{0.7, 0.823, 0.838, 0.853, 0.868, 0.883, 0.909},
    Kaderspalte{0.909, 1.032, 1.047, 1.062, 1.077, 1.092, 1.118}};
// In two columns the rows begin below the strip of the boxes' headings.
constexpr double kKaderZweispaltigOben = 0.42;

// A name as it stands in its cell at the picture's size: on one line where it fits the width,
// else on two, broken as every name breaks (namen_zwei_zeilen): at the blank, after a hyphen
// where a part is still too wide.
QStringList namenszeilen(PictureBox& b, const QString& name, double breite) {
    if (b.textWidth(name) <= breite) return {name};
    const QStringList zwei = namen_zwei_zeilen(b, name, breite);
    return zwei.isEmpty() ? QStringList{name} : zwei;
}

// The height the lines take in a row, from the first one's top down to the lowest ink the
// font can have below the last one.
double namenshoehe(PictureBox& b, const QStringList& zeilen) {
    return static_cast<double>(zeilen.size() - 1) * enger_zeilen_schritt(b, zeilen, false) + tiefste_tinte(b, false);
}

// The names of the squad list all in one size and by one rule: the largest size from 8 pt
// down to 6 pt at which every name stands in its cell, breite wide and zeile high, on one
// line or broken onto two (namenszeilen); at 6 pt a name that fits even so ends with "…".
// Returns each name's lines; the picture is left at the size.
std::vector<QStringList> namen_setzen(PictureBox& b, const QStringList& namen, double breite, double zeile) {
    const auto passt = [&](const QStringList& z) {
        bool ja = namenshoehe(b, z) <= zeile;
        for (const QString& t : z) ja = ja && b.textWidth(t) <= breite;
        return ja;
    };
    std::vector<QStringList> zeilen;
    for (double g = kGroessteSchrift; g > kKleinsteSchrift - 0.01; g -= 0.25) {
        b.fontSize = g;
        zeilen.clear();
        bool alle = true;
        for (const QString& n : namen) {
            zeilen.push_back(namenszeilen(b, n, breite));
            alle = alle && passt(zeilen.back());
        }
        if (alle) return zeilen;
    }
    // At 6 pt: a name whose two lines the row cannot hold takes one; a line still too wide
    // ends with "…".
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        QStringList& z = zeilen[i];
        if (namenshoehe(b, z) > zeile) z = QStringList{namen[static_cast<qsizetype>(i)]};
        for (QString& t : z)
            if (b.textWidth(t) > breite) t = auf_breite_gekuerzt(b, t, breite, false);
    }
    return zeilen;
}

// One player's row: the name cell and the five empty attendance boxes, "tg." and "vl."
// white, the others light grey.
void kaderzeile_zeichnen(PictureBox& b, const Kaderspalte& k, double u, double y1, double y2) {
    kasten_zeichnen(b, k[0] * u, y1, k[6] * u, y2, kWeiss);
    kasten_zeichnen(b, k[0] * u, y1, k[1] * u, y2, kWeiss);
    for (std::size_t i = 1; i < 6; ++i) {
        if (i % 2 == 1) {
            b.fillStyle = FuellStil::Transparent;
            b.box(k[i] * u, y1, k[i + 1] * u, y2, kSchwarz);
        } else {
            kasten_zeichnen(b, k[i] * u, y1, k[i + 1] * u, y2, kHellgrau);
        }
    }
    b.fillStyle = FuellStil::Transparent;
}

}  // namespace

void kaderliste_zeichnen(PictureBox& b, const EinheitSeite& s, const QStringList& spieler) {
    const double u = s.u;
    const double v = s.v;
    const int n = static_cast<int>(spieler.size());
    schrift(b, 8, false);
    // A squad whose rows in one column would be lower than a line of the smallest size goes
    // into two columns, the names in reading order down the first, then the second.
    const bool zweiSpalten = n > 0 && 0.6 * v / n < zeilen_mindestabstand(b, 1.0, Zellenlage::AnfangInnen);
    if (!zweiSpalten) {
        kasten_zeichnen(b, 0.7 * u, 0.37 * v, 1.08 * u, 0.4 * v, kGrau);
        schrift(b, 8, true);
        text(b, 0.701 * u, 0.375 * v, QStringLiteral(" Spielername"));
        schrift(b, 8, false);
        text(b, 0.901 * u, 0.375 * v, QStringLiteral("tg.  vh.  vl.  kr."));
        text(b, 1.021 * u, 0.375 * v, QStringLiteral("Son."));
    } else {
        // Each column its own heading as the single column has it; below it a strip with the
        // boxes' headings, each in the middle above its boxes, all in one size and a line's
        // width clear of their neighbours. The strip draws no edges between them: boxes only a
        // heading wide would run their edges along its first and last letters.
        const QStringList koepfe{QStringLiteral("tg."), QStringLiteral("vh."), QStringLiteral("vl."),
                                 QStringLiteral("kr."), QStringLiteral("Son.")};
        const double pixel = b.abbildung().proPixelX;
        // On one baseline, whether a heading has letters below it or not.
        Koerpergroesse kopfgroesse(Zellenlage::AnfangInnen);
        for (const Kaderspalte& k : kKaderspalten) {
            kasten_zeichnen(b, k[0] * u, 0.37 * v, k[6] * u, 0.4 * v, kGrau);
            schrift(b, 8, true);
            text(b, (k[0] + 0.001) * u, 0.375 * v, QStringLiteral(" Spielername"));
            schrift(b, 8, false);
            kasten_zeichnen(b, k[0] * u, 0.4 * v, k[6] * u, kKaderZweispaltigOben * v, kHellgrau);
            for (std::size_t i = 1; i < 6; ++i)
                kopfgroesse.dazu((k[i + 1] - k[i]) * u - 2 * pixel, (kKaderZweispaltigOben - 0.4) * v,
                                 koepfe[static_cast<qsizetype>(i - 1)]);
        }
        schrift(b, kopfgroesse.groesse(b), false);
        for (const Kaderspalte& k : kKaderspalten) {
            for (std::size_t i = 1; i < 6; ++i) {
                const QString& kopf = koepfe[static_cast<qsizetype>(i - 1)];
                const double links = (k[i] + k[i + 1]) / 2 * u - b.textWidth(kopf) / 2;
                zellentext_an(b, links, 0.4 * v, links + b.textWidth(kopf) + pixel / 2, kKaderZweispaltigOben * v, kopf,
                              kSchwarz, false, Zellenlage::AnfangInnen);
            }
        }
        schrift(b, 8, false);
    }
    b.foreColor = kSchwarz;
    if (n == 0) return;
    const int proSpalte = zweiSpalten ? (n + 1) / 2 : n;
    const double oben = (zweiSpalten ? kKaderZweispaltigOben : 0.4) * v;
    const double r = (1.0 * v - oben) / proSpalte;
    // Where a name does not stand inside its row at the page's place, the whole list takes
    // one size at which every name stands inside its row, clear of the row lines.
    // In two columns the names begin a little nearer their cells' edges, for room.
    const double einzug = zweiSpalten ? 0.004 : 0.005;
    const double namensbreite =
        zweiSpalten ? (kKaderspalten[0][1] - kKaderspalten[0][0] - einzug - 0.002) * u : 0.19 * u;
    const bool eigenePlaetze = !zweiSpalten && spalte_passt(b, spieler, namensbreite, r, 0.25 * r);
    const std::vector<QStringList> zeilen =
        eigenePlaetze ? std::vector<QStringList>{} : namen_setzen(b, spieler, namensbreite, r);
    for (int i = 0; i < n; ++i) {
        const Kaderspalte& k = zweiSpalten ? kKaderspalten[static_cast<std::size_t>(i / proSpalte)] : kKaderspalte;
        const double y1 = oben + (i % proSpalte) * r;
        const double y2 = y1 + r;
        kaderzeile_zeichnen(b, k, u, y1, y2);
        if (eigenePlaetze) {
            text(b, (k[0] + 0.005) * u, y1 + 0.25 * r, spieler[i]);
            continue;
        }
        // The lines in the middle of the row, never above its top, so that each name begins in
        // its own row and names of one line share their baseline.
        const QStringList& z = zeilen[static_cast<std::size_t>(i)];
        const double schritt = enger_zeilen_schritt(b, z, false);
        double y = std::max(y1, y1 + (r - namenshoehe(b, z)) / 2);
        for (const QString& t : z) {
            text(b, (k[0] + einzug) * u, y, t);
            y += schritt;
        }
    }
    schrift(b, 8, false);
}

TrainingseinheitDruckSeite::TrainingseinheitDruckSeite() : DruckSeitenFenster(QString::fromLatin1(kName)) {
    setWindowTitle(QStringLiteral("Trainingseinheit drucken"));
    for (int k = 0; k < 5; ++k) {
        uebungsnamenFelder.add(new TextBox(seitenBild, QStringLiteral("uebungsnamenFelder(%1)").arg(k)));
        beschreibungsFelder.add(new TextBox(seitenBild, QStringLiteral("beschreibungsFelder(%1)").arg(k), true));
    }
    bemerkungenFeld = new TextBox(seitenBild, QStringLiteral("bemerkungenFeld"), true);
}

SeitenErgebnis TrainingseinheitDruckSeite::seiteZeichnen() {
    QStringList fehlend;
    const SeitenErgebnis ergebnis = seite_zeichnen_oder_fehler(seitenFehler, [&] {
        PictureBox& b = *seitenBild;
        const EinheitDruckAngaben a = einheit_druck_angaben();
        const KopfPlaetze p = kopf_plaetze(a);
        blaetter_ = p.blaetter;
        const int blatt = std::clamp(blatt_, 1, blaetter_);
        // Every drawing starts afresh: nothing of an earlier unit stays on the page.
        b.clear();
        schrift(b, 8, false);
        b.foreColor = kSchwarz;
        b.drawStyle = LinienStil::Durchgezogen;
        const SeitenEinheiten e = einheiten_setzen(b, Einheitenpaar::Seitenfenster);
        const EinheitSeite s{e.b, e.h};
        const double u = s.u;
        const double v = s.v;

        for (int k = 0; k < 5; ++k) {
            // The name box holds a line of 8 pt: it reaches down to the description's top.
            setzeLageTwips(uebungsnamenFelder(k), 0.445 * u, 0.41 * v + 0.17 * v * k, 0.24 * u, 0.019 * v);
            textfeld_farben(uebungsnamenFelder(k), RGB(130, 130, 130), kWeiss);
            uebungsnamenFelder(k)->einzeilig()->setFrame(false);
            uebungsnamenFelder(k)->setFont(zeichenSchrift(QStringLiteral("Tahoma"), 8));
            setzeLageTwips(beschreibungsFelder(k), 0.445 * u, 0.43 * v + 0.17 * v * k, 0.24 * u, 0.13 * v);
            beschreibungsFelder(k)->setText(QStringLiteral("[Beschreibung]"));
            textfeld_farben(beschreibungsFelder(k), kWeiss, kSchwarz);
            beschreibungsFelder(k)->mehrzeiligesFeld()->setFrameStyle(0);
            beschreibungsFelder(k)->setFont(zeichenSchrift(QStringLiteral("Tahoma"), 8));
            if (blatt > 1) {
                uebungsnamenFelder(k)->hide();
                beschreibungsFelder(k)->hide();
            }
        }
        bemerkungenFeld->setVisible(blatt == 1);

        b.fillStyle = FuellStil::Transparent;
        // The frame takes the paper's printable width; on the second sheet it holds the heading
        // and the header's panels only.
        int reihen = 0;  // blocks on the second sheet
        for (const Kopfplatz* k : {&p.spieltag, &p.tabelle, &p.beteiligung})
            if (k->blatt == 2) reihen = std::max(reihen, k->reihe + 1);
        // The second sheet's heading area reaches down below its last block.
        const double kopfUnten =
            blatt == 1 ? 0.36 * v : zweites_blatt_oben(s, reihen) - kZweitesBlattAbstand * v + 0.01 * v;
        b.box(kBreiterRahmenLinks * u, 0.09 * v, kBreiterRahmenRechts * u, blatt == 1 ? 1.28 * v : kopfUnten + 0.02 * v,
              kSchwarz);
        if (blatt == 1) {
            b.box(0.7 * u, 1.06 * v, 1.1 * u, 1.27 * v, kSchwarz);
            kasten_zeichnen(b, 0.7 * u, 1.07 * v, 1.1 * u, 1.09 * v, kKopfblau);
            // The heading in the middle of its band, so that the band's edges clear its letters.
            schrift(b, 8, false);
            zellentext_an(b, 0.802 * u, 1.07 * v, 1.1 * u, 1.09 * v, QStringLiteral("Bemerkungen"), kSchwarz, true);
            setzeLageTwips(bemerkungenFeld, 0.71 * u, 1.1 * v, 0.38 * u, 0.15 * v);
            bemerkungenFeld->setText(a.bemerkungen);
            // The remarks, as the descriptions, whole on paper and without scroll bars.
            beschreibung_einpassen(bemerkungenFeld);
        }

        kasten_zeichnen(b, 0.11 * u, 0.11 * v, 1.1 * u, kopfUnten, kWeiss);
        kasten_zeichnen(b, 0.11 * u, 0.13 * v, 1.1 * u, 0.18 * v, kHellgrau);
        schrift(b, 14, true);
        text(b, 0.12 * u, 0.14 * v, QStringLiteral("Trainingseinheit"));
        if (a.datumszeile) {
            text(b, 0.56 * u, 0.14 * v, a.wochentag);
            b.print(a.datum, false);
        }
        schrift(b, 8, false);

        int kadergroesse = 0;
        if (blatt == 1 || p.beteiligung.blatt == blatt) {
            QStringList spieler;
            try {
                const KaderDaten k = kader_lesen(dateien::aktueller_kader_lesen());
                kadergroesse = k.kader_anzahl;
                for (int i = 1; i <= k.kader_anzahl; ++i) spieler << item_text(k.kader_name[i]);
            } catch (const PwkFehler& fehler) {
                fehlend << QString::fromUtf8(fehler.what());
            }
            if (blatt == 1) {
                kaderliste_zeichnen(b, s, spieler);
                uebungen_zeichnen(*this, s, a.einheit, fehlend);
            }
        }
        schrift(b, 8, false);
        b.drawStyle = LinienStil::Durchgezogen;
        if (blatt == 1) {
            spieltage_zeichnen(b, s, a, p.spieltag.auf(1), true, fehlend);
            if (const Panelplatz t = p.tabelle.auf(1); t != Panelplatz::Keiner)
                tabelle_zeichnen(b, s, t == Panelplatz::Links, fehlend);
            if (const Panelplatz t = p.beteiligung.auf(1); t != Panelplatz::Keiner)
                beteiligung_zeichnen(b, s, t == Panelplatz::Links, kadergroesse, fehlend);
        } else {
            if (p.spieltag.blatt == 2)
                vergroessert_zeichnen(b, s, p.spieltag.reihe,
                                      [&] { spieltage_zeichnen(b, s, a, Panelplatz::Links, false, fehlend); });
            if (p.tabelle.blatt == 2)
                vergroessert_zeichnen(b, s, p.tabelle.reihe, [&] { tabelle_zeichnen(b, s, true, fehlend); });
            if (p.beteiligung.blatt == 2)
                vergroessert_zeichnen(b, s, p.beteiligung.reihe,
                                      [&] { beteiligung_zeichnen(b, s, true, kadergroesse, fehlend); });
        }
    });
    // A print draws both sheets in one job, which names each file left out once.
    ausgelassene_dateien_melden(fehlend, gemeldet_);
    return ergebnis;
}

void einheiten_druck_registrieren() {
    Forms::registerForm<TrainingseinheitDruckSeite>();
    Forms::registerForm<TrainingseinheitSchlichtDruckSeite>();
}

}  // namespace pwk
