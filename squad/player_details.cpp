/*
 * Runs a window with a rating chart of the squad for one category on the left, and absences and
 * player positions on the right. Load places the controls, fills the choices and makes the first
 * drawing. The chart is painted from zeilen_, which is rebuilt from the shared store before each
 * drawing, so clicks and position choices change the store first and redraw after. Absences go the
 * same way: the store is changed, then the list is filled again from it. speichern hands both
 * kinds of data to their save functions.
 */
#include "squad/player_details.h"

#include "core/dateien/exchange_sort.h"
#include "core/dateien/numbers.h"
#include "core/dateien/store.h"
#include "platform/fehlergrenze.h"
#include "platform/msgbox.h"
#include "platform/picture_drawing.h"
#include "squad/squad_common.h"


#include <algorithm>
#include <cmath>
#include <exception>

namespace pwk {

namespace {

const QString kInfo = QStringLiteral("Info");


// The chart's rows: at most 45, at least 1.
int profilReihen(int spieler) { return std::clamp(spieler, 1, kKaderHoechstzahl); }

// Chart geometry: rows of 0.9 h / r from 0.05 h, r the player count between 1 and 45.
struct ProfilRaster {
    double w, h, zeile;
    // Takes the picture's size at the moment it is built, so it has to be made after
    // bildhoeheAnpassen and not kept across a resize.
    explicit ProfilRaster(const PictureBox& b, int spieler)
        : w(b.scaleWidth()), h(b.scaleHeight()), zeile(0.9 * b.scaleHeight() / profilReihen(spieler)) {}
    // Rows count from 1. With 18 players a row is 0.05 h high, so row 3 starts at 0.15 h.
    double oben(int i) const { return 0.05 * h + (i - 1) * zeile; }
    // Ratings count from 1 as well. n = 11 is valid too: it gives 0.95 w, the right edge of the
    // cell for rating 10.
    double links(int n) const { return 0.35 * w + (n - 1) * 0.06 * w; }
};

}  // namespace

// Creates the controls and connects them. Their places and the contents of the choices are left to
// Load.
SpielerDetailsFenster::SpielerDetailsFenster() : Form(QString::fromUtf8(kName)) {
    setWindowTitle(QStringLiteral("Spieler Details"));
    profilRahmen = new Frame(this);
    profilRahmen->setObjectName(QStringLiteral("profilRahmen"));
    ausfallRahmen = new Frame(this);
    ausfallRahmen->setObjectName(QStringLiteral("ausfallRahmen"));
    kategorieBeschriftung =
        new Label(profilRahmen, QStringLiteral("kategorieBeschriftung"), QStringLiteral("Kategorie"));
    kategorieAuswahl = new ComboBox(profilRahmen, QStringLiteral("kategorieAuswahl"), false);
    // Made without a parent because rollbereich_anlegen puts it into the scroll area. Load
    // therefore places Bildbereich_ in the frame, and the picture at 0, 0 inside that area.
    spielerprofil = new PictureBox(nullptr, QStringLiteral("spielerprofil"));
    Bildbereich_ = rollbereich_anlegen(profilRahmen, spielerprofil);
    ausfallSpielerBeschriftung =
        new Label(ausfallRahmen, QStringLiteral("ausfallSpielerBeschriftung"), QStringLiteral("Spieler"));
    nummerBeschriftung = new Label(ausfallRahmen, QStringLiteral("nummerBeschriftung"), QStringLiteral("Nr."));
    ausfallSpielerAuswahl = new ComboBox(ausfallRahmen, QStringLiteral("ausfallSpielerAuswahl"));
    statusBeschriftung = new Label(ausfallRahmen, QStringLiteral("statusBeschriftung"), QStringLiteral("Status"));
    ausfallArtAuswahl = new ComboBox(ausfallRahmen, QStringLiteral("ausfallArtAuswahl"));
    ausfallHaken = new CheckBox(ausfallRahmen, QStringLiteral("ausfallHaken"), QStringLiteral("Ausfall?"));
    beschreibungBeschriftung =
        new Label(ausfallRahmen, QStringLiteral("beschreibungBeschriftung"), QStringLiteral("Beschreibung"));
    beschreibungFeld = new TextBox(ausfallRahmen, QStringLiteral("beschreibungFeld"));
    vonFeld = new TextBox(ausfallRahmen, QStringLiteral("vonFeld"));
    bisFeld = new TextBox(ausfallRahmen, QStringLiteral("bisFeld"));
    vonZurueckKnopf = knopf(ausfallRahmen, "vonZurueckKnopf", QStringLiteral("-"));
    vonVorKnopf = knopf(ausfallRahmen, "vonVorKnopf", QStringLiteral("+"));
    bisZurueckKnopf = knopf(ausfallRahmen, "bisZurueckKnopf", QStringLiteral("-"));
    bisVorKnopf = knopf(ausfallRahmen, "bisVorKnopf", QStringLiteral("+"));
    ausfaelleListe = new ListBox(ausfallRahmen, QStringLiteral("ausfaelleListe"));
    eineWocheKnopf = knopf(ausfallRahmen, "eineWocheKnopf", QStringLiteral("1 Woche"));
    zweiWochenKnopf = knopf(ausfallRahmen, "zweiWochenKnopf", QStringLiteral("2 Wochen"));
    neuKnopf = knopf(ausfallRahmen, "neuKnopf", QStringLiteral("NEU"));
    loeschenKnopf = knopf(ausfallRahmen, "loeschenKnopf", QStringLiteral("Löschen"));
    positionSpielerBeschriftung =
        new Label(ausfallRahmen, QStringLiteral("positionSpielerBeschriftung"), QStringLiteral("Spieler"));
    positionSpielerAuswahl = new ComboBox(ausfallRahmen, QStringLiteral("positionSpielerAuswahl"), false);
    positionBeschriftung = new Label(ausfallRahmen, QStringLiteral("positionBeschriftung"), QStringLiteral("Position"));
    positionAuswahl = new ComboBox(ausfallRahmen, QStringLiteral("positionAuswahl"), false);
    speichernKnopf = knopf(ausfallRahmen, "speichernKnopf", QStringLiteral("Speichern"));
    schliessenKnopf = knopf(ausfallRahmen, "schliessenKnopf", QStringLiteral("Schließen"));
    for (Label* l : {ausfallSpielerBeschriftung, statusBeschriftung}) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    nummerBeschriftung->setFrameShape(QFrame::Box);

    verbinden(kategorieAuswahl, &ComboBox::click, this, [this] { spielerprofil_zeichnen(); });
    verbinden(spielerprofil, &PictureBox::mouseDown, this,
              [this](int, int, double x, double y) { spielerprofil_klick(x, y); });
    // The position box alone is connected: choosing a player stores nothing, so the player has to
    // be chosen before the position.
    verbinden(positionAuswahl, &ComboBox::click, this, [this] { spielerposition_setzen(); });
    verbinden(neuKnopf, &QPushButton::clicked, this, [this] { ausfall_hinzufuegen(); });
    verbinden(loeschenKnopf, &QPushButton::clicked, this, [this] { ausfall_loeschen(); });
    verbinden(vonZurueckKnopf, &QPushButton::clicked, this, [this] { datumsfeld_verschieben(*vonFeld, -1); });
    verbinden(vonVorKnopf, &QPushButton::clicked, this, [this] { datumsfeld_verschieben(*vonFeld, 1); });
    verbinden(bisZurueckKnopf, &QPushButton::clicked, this, [this] { datumsfeld_verschieben(*bisFeld, -1); });
    verbinden(bisVorKnopf, &QPushButton::clicked, this, [this] { datumsfeld_verschieben(*bisFeld, 1); });
    // The week buttons act on bisFeld alone, with 7 and 14 where the plain buttons pass 1.
    verbinden(eineWocheKnopf, &QPushButton::clicked, this, [this] { datumsfeld_verschieben(*bisFeld, 7); });
    verbinden(zweiWochenKnopf, &QPushButton::clicked, this, [this] { datumsfeld_verschieben(*bisFeld, 14); });
    verbinden(speichernKnopf, &QPushButton::clicked, this, [this] { speichern(); });
    verbinden(schliessenKnopf, &QPushButton::clicked, this, [this] { Hide(); });
}

// The order matters: the first drawing at the end needs sichtbar_ and a chosen category, so both
// are set before it.
void SpielerDetailsFenster::Load() {
    const QSizeF g = fenster_mittig_setzen(this, 1.0, 0.85);
    const double W = g.width();
    const double H = g.height();
    setzeLageTwips(profilRahmen, 0.01 * W, 0.01 * H, 0.6 * W, 0.9 * H);
    setzeLageTwips(ausfallRahmen, 0.61 * W, 0.01 * H, 0.35 * W, 0.9 * H);
    // The frame sizes once more as numbers, because the controls inside are placed as shares of
    // their frame. The factors must stay equal to those in the two calls above.
    const double f1w = 0.6 * W, f1h = 0.9 * H, f2w = 0.35 * W, f2h = 0.9 * H;
    setzeLageTwips(kategorieBeschriftung, 0.01 * f1w, 0.02 * f1h, 0.4 * f1w, 0.03 * f1h);
    setzeLageTwips(kategorieAuswahl, 0.01 * f1w, 0.05 * f1h, 0.4 * f1w, kategorieAuswahl->sizeHint().height() * 15.0);
    setzeLageTwips(Bildbereich_, 0.01 * f1w, 0.1 * f1h, 0.95 * f1w, 0.85 * f1h);
    // The room the chart has without scrolling. bildhoeheAnpassen measures against this and not
    // against the picture, whose own size changes.
    sichtbar_ = QSizeF(0.95 * f1w, 0.85 * f1h);
    spielerprofil->setzeLage(0, 0, sichtbar_.width(), sichtbar_.height());
    spielerprofil->setBackColor(palette().color(QPalette::Window));
    // The absence column from top to bottom, row by row: each control at its place, at least
    // as high as its text needs (accents and descenders included) and never above the foot of
    // the row before it, so that a low screen moves the rows down instead of cutting them.
    // Where the rows would then reach past the frame, the list of absences gives up the room.
    const double luecke = 2 * kTwipsProPixel;
    // Places the whole column for a given list height and returns its foot. It starts from zero at
    // each call, so it can be run again with another height.
    const auto spalte_setzen = [&](double listenhoehe) {
        double fuss = 0;  // the lowest bottom of the rows placed so far, twips
        double zeile = 0;  // the top of the current row, twips
        // `neben` puts a control beside the one before it by keeping the current row's top. A
        // height `h` of 0 means that the size hint alone decides.
        const auto lage = [&](QWidget* w, double l, double o, double b, double h, bool neben = false) {
            const double hoehe = std::max(h * f2h, w->sizeHint().height() * kTwipsProPixel);
            // With a frame 10000 twips high, a row planned at 0.07 starts at 700. If the row
            // before ends at 720 and the gap is 30, it starts at 750 instead.
            if (!neben) zeile = std::max(o * f2h, fuss + luecke);
            setzeLageTwips(w, l * f2w, zeile, b * f2w, hoehe);
            // Controls in one row can differ in height, so the lowest bottom counts for the next
            // row.
            fuss = std::max(fuss, zeile + hoehe);
        };
        lage(ausfallSpielerBeschriftung, 0.1, 0.04, 0.6, 0.02);
        lage(nummerBeschriftung, 0.7, 0.04, 0.2, 0.025, true);
        lage(ausfallSpielerAuswahl, 0.1, 0.07, 0.8, 0);
        lage(statusBeschriftung, 0.1, 0.11, 0.8, 0.02);
        lage(ausfallArtAuswahl, 0.1, 0.14, 0.8, 0);
        lage(ausfallHaken, 0.1, 0.18, 0.8, 0.02);
        lage(beschreibungBeschriftung, 0.1, 0.22, 0.8, 0.02);
        lage(beschreibungFeld, 0.1, 0.24, 0.8, 0.02);
        lage(vonFeld, 0.1, 0.3, 0.5, 0.02);
        lage(vonZurueckKnopf, 0.6, 0.3, 0.09, 0.02, true);
        lage(vonVorKnopf, 0.7, 0.3, 0.09, 0.02, true);
        lage(bisFeld, 0.1, 0.34, 0.5, 0.02);
        lage(bisZurueckKnopf, 0.6, 0.34, 0.09, 0.02, true);
        lage(bisVorKnopf, 0.7, 0.34, 0.09, 0.02, true);
        // The list follows the same rule for its top but takes exactly the height passed in, which
        // makes it the one part that can shrink.
        const double listenoben = std::max(0.4 * f2h, fuss + luecke);
        setzeLageTwips(ausfaelleListe, 0.1 * f2w, listenoben, 0.8 * f2w, listenhoehe);
        fuss = listenoben + listenhoehe;
        lage(eineWocheKnopf, 0.1, 0.6, 0.3, 0.05);
        lage(zweiWochenKnopf, 0.4, 0.6, 0.3, 0.05, true);
        lage(neuKnopf, 0.1, 0.66, 0.3, 0.05);
        lage(loeschenKnopf, 0.4, 0.66, 0.3, 0.05, true);
        lage(positionSpielerBeschriftung, 0.1, 0.74, 0.8, 0.02);
        lage(positionSpielerAuswahl, 0.1, 0.76, 0.8, 0);
        lage(positionBeschriftung, 0.1, 0.8, 0.8, 0.02);
        lage(positionAuswahl, 0.1, 0.82, 0.8, 0);
        lage(speichernKnopf, 0.1, 0.94, 0.4, 0.05);
        lage(schliessenKnopf, 0.55, 0.94, 0.4, 0.05, true);
        return fuss;
    };
    const double listenhoehe = 0.19 * f2h;
    // The first pass only finds out by how much the column overruns the frame, one gap included.
    // The frame's height comes in pixels and is converted to match. A foot at 9000 with a gap of
    // 30 in a frame of 8800 gives 230 twips too many, which the second pass takes from the list.
    const double ueber = spalte_setzen(listenhoehe) + luecke - ausfallRahmen->height() * kTwipsProPixel;
    // At least three lines of the list stay.
    if (ueber > 0) spalte_setzen(std::max(listenhoehe - ueber, 3.0 * ausfaelleListe->fontMetrics().height() * kTwipsProPixel));

    // The categories in character-code order by the exchange over all pairs.
    std::vector<QString> kategorien(bewertungs_kategorien().begin(), bewertungs_kategorien().end());
    // The bounds are the first and the last index, both inclusive. Comparing QStrings with < goes
    // by code value and not by language, so "Ä" comes after "Z".
    tauschsortieren(
        0, static_cast<int>(kategorien.size()) - 1, Tauschschleife::Voll,
        [&](int i, int j) { return kategorien[static_cast<std::size_t>(i)] < kategorien[static_cast<std::size_t>(j)]; },
        [&](int i, int j) { std::swap(kategorien[static_cast<std::size_t>(i)], kategorien[static_cast<std::size_t>(j)]); });
    kategorieAuswahl->clear();
    for (const QString& k : kategorien) kategorieAuswahl->addItem(k);
    // front() needs at least one category. The choice has to stand before the first drawing, which
    // reads the category from this text.
    kategorieAuswahl->setText(kategorien.front());

    spielerprofil_zeichnen();
    spielerdetails_fuellen();
    ausfaelle_liste_fuellen();
}

// Rebuilds zeilen_ from the store at each call. A change made only in zeilen_ is lost here, so
// callers write to the store first.
void SpielerDetailsFenster::spielerprofil_zeichnen() {
    const Datenbestand& ds = datenbestand();
    const int k = kategorie_nummer(kategorieAuswahl->text());
    zeilen_ = profil_zeilen_bilden(ds.kader_daten, ds.details_daten, k);

    PictureBox& b = *spielerprofil;
    // Set before bildhoeheAnpassen, because the row height needed is measured on this picture.
    b.fontName = QStringLiteral("Tahoma");
    bildhoeheAnpassen(static_cast<int>(zeilen_.size()));
    // Built only now, since the call above may have changed the picture's size.
    const ProfilRaster g(b, static_cast<int>(zeilen_.size()));
    // Every cell is painted over; clearing first keeps the display list from growing with
    // each redraw and takes away rows of players no longer in the squad.
    b.clear();
    b.fontName = QStringLiteral("Tahoma");
    // Each row switches eleven times, once for the name and ten times for the ratings. As that is
    // odd, the next row begins with the other grey and the chart becomes a checkerboard: the name
    // in row 1 gets 210, in row 2 230.
    bool hell = false;  // the alternating grey: one switch for the whole drawing
    const auto naechstesGrau = [&] {
        hell = !hell;
        return hell ? RGB(210, 210, 210) : RGB(230, 230, 230);
    };
    // One size for the whole chart, the one its longest name, number, position and rating
    // need, so that neither a column nor a row jumps between sizes.
    QStringList namen, nummern, positionen, stufen;
    // Gathers what will be drawn in each column. Players without a position add nothing to that
    // column, as no text is drawn for them.
    for (std::size_t z = 0; z < zeilen_.size(); ++z) {
        namen << zeilen_[z].name;
        nummern << druckForm(static_cast<int>(z) + 1);
        if (!zeilen_[z].position.isEmpty()) positionen << zeilen_[z].position;
    }
    for (int n = 1; n <= 10; ++n) stufen << druckForm(n);
    // Goes back to 8 before measuring, so that the smaller size left by an earlier drawing is not
    // the starting point.
    b.fontSize = 8;
    // Each width is the room the text gets further down: its cell's right edge less its start,
    // less the 0.005 w margin. For the names that is 0.35 - 0.13 - 0.005 = 0.215, for a rating
    // 0.06 - 0.005 = 0.055. Whoever moves a column there has to change its width here too.
    b.fontSize = std::min({spaltengroesse(b, namen, 0.215 * g.w, g.zeile, false),
                           spaltengroesse(b, nummern, 0.035 * g.w, g.zeile, true),
                           spaltengroesse(b, positionen, 0.035 * g.w, g.zeile, true),
                           spaltengroesse(b, stufen, 0.055 * g.w, g.zeile, true)});
    for (std::size_t z = 0; z < zeilen_.size(); ++z) {
        const ProfilZeile& zeile = zeilen_[z];
        const int i = static_cast<int>(z) + 1;
        const double o = g.oben(i);
        const double u = o + g.zeile;
        // Each text from its place up to a little short of its cell's right edge (the ink of
        // a letter may reach past its advance), by the cell rule.
        const auto text = [&](double x, double rechts, const QString& t, const QColor& farbe, bool fett) {
            zellentext_an(b, x, o, rechts - 0.005 * g.w, u, t, farbe, fett, Zellenlage::AnfangInnen);
        };
        kasten_zeichnen(b, 0.02 * g.w, o, 0.06 * g.w, u, kBlau);
        text(0.02 * g.w, 0.06 * g.w, druckForm(i), kWeiss, true);
        if (zeile.position.isEmpty()) {
            // A fixed grey without naechstesGrau, so a missing position does not shift the pattern
            // of the cells after it.
            kasten_zeichnen(b, 0.07 * g.w, o, 0.12 * g.w, u, RGB(210, 210, 210));
        } else {
            kasten_zeichnen(b, 0.07 * g.w, o, 0.12 * g.w, u, kBlau);
            text(0.08 * g.w, 0.12 * g.w, zeile.position, kWeiss, true);
        }
        kasten_zeichnen(b, 0.12 * g.w, o, 0.35 * g.w, u, naechstesGrau());
        text(0.13 * g.w, 0.35 * g.w, zeile.name, kSchwarz, false);
        for (int n = 1; n <= 10; ++n) {
            // The chosen rating's cell is green with a black number; the others alternate grey
            // with a dark grey number, still set off from the chosen one and readable on both
            // greys. The grey keeps alternating through a green cell.
            const QColor grau = naechstesGrau();
            // A rating outside 1 to 10 matches no cell, and the row then shows no green.
            const bool gewaehlt = n == zeile.bewertung;
            kasten_zeichnen(b, g.links(n), o, g.links(n + 1), u, gewaehlt ? RGB(0, 255, 0) : grau);
            text(g.links(n), g.links(n + 1), druckForm(n), gewaehlt ? kSchwarz : RGB(90, 90, 90), true);
        }
    }
}

// Sets the picture to the visible size, or makes it taller when the rows need more height than
// that.
void SpielerDetailsFenster::bildhoeheAnpassen(int spieler) {
    // The rows touch and each text starts inside its own; where the place is too low for
    // that at 6 pt, the chart grows below it and the place scrolls. The picture then leaves
    // the scroll bar its width.
    PictureBox& b = *spielerprofil;
    // Turns the picture's own units into twips. The lower bound of 1 keeps a picture without
    // height from causing a division by zero.
    const double twipsJeEinheit = b.hoehe() / std::max(1.0, b.scaleHeight());
    // The rows fill only 0.9 of the picture, hence the division: 20 rows of 180 units need 3600,
    // so the picture must be 4000 units high.
    const double noetig =
        profilReihen(spieler) * zeilen_mindestabstand(b, 1, Zellenlage::AnfangInnen) / 0.9 * twipsJeEinheit;
    // Because the comparison is with the visible height, a chart that has grown goes back to
    // normal when fewer rows are left.
    const bool rollen = noetig > sichtbar_.height();
    const double leiste = rollen ? rollleiste_twips(*Bildbereich_) : 0;
    const double breite = sichtbar_.width() - leiste;
    const double hoehe = rollen ? noetig : sichtbar_.height();
    // Differences under one pixel count as equal, so a redraw with unchanged rows does not place
    // the picture again.
    if (std::abs(b.breite() - breite) >= kTwipsProPixel || std::abs(b.hoehe() - hoehe) >= kTwipsProPixel)
        b.setzeLage(0, 0, breite, hoehe);
}

// Finds the clicked cell by testing each one against the grid, then writes the ratings of all rows
// back and redraws. A click beside the rating cells changes no rating but still takes this path.
void SpielerDetailsFenster::spielerprofil_klick(double x, double y) {
    DetailsDaten& d = datenbestand().details_daten;
    const int k = kategorie_nummer(kategorieAuswahl->text());
    const ProfilRaster g(*spielerprofil, datenbestand().kader_daten.kader_anzahl);
    for (std::size_t z = 0; z < zeilen_.size(); ++z) {
        const int i = static_cast<int>(z) + 1;
        for (int n = 1; n <= 10; ++n) {
            // Both edges belong to a cell. On the line between two ratings the higher one wins, as
            // it is tested later.
            if (x >= g.links(n) && x <= g.links(n + 1) && y >= g.oben(i) && y <= g.oben(i) + g.zeile)
                zeilen_[z].bewertung = n;
        }
    }
    // Every player with a record now holds the rating he is shown with.
    if (k >= 1) {
        // Ratings are stored by player name, so the order of the rows does not matter. With k
        // below 1 nothing is stored, and the redraw then drops the clicked rating because it
        // rebuilds zeilen_.
        for (const ProfilZeile& z : zeilen_) details_wert_setzen(d, z.name, k, Item::number(z.bewertung));
    }
    spielerprofil_zeichnen();
}

void SpielerDetailsFenster::spielerposition_setzen() {
    // Without both a player and a position there is nothing to store, so the call ends without a
    // message.
    if (positionSpielerAuswahl->text().isEmpty() || positionAuswahl->text().isEmpty()) return;
    details_wert_setzen(datenbestand().details_daten, positionSpielerAuswahl->text(), 21,
                        Item::text(positionAuswahl->text()));
    spielerprofil_zeichnen();
}

// Both player boxes get the same names in squad order, read from slot 1 on. The boxes are cleared
// first, so that filling them again does not double the entries.
void SpielerDetailsFenster::spielerdetails_fuellen() {
    const KaderDaten& k = datenbestand().kader_daten;
    ausfallSpielerAuswahl->clear();
    positionSpielerAuswahl->clear();
    for (int i = 1; i <= k.kader_anzahl; ++i) {
        ausfallSpielerAuswahl->addItem(item_text(k.kader_name[i]));
        positionSpielerAuswahl->addItem(item_text(k.kader_name[i]));
    }
    ausfallArtAuswahl->clear();
    for (const char* a : {"Verletzung", "Urlaub", "Info"}) ausfallArtAuswahl->addItem(QString::fromUtf8(a));
    positionAuswahl->clear();
    for (const char* p : {"TW", "LV", "IV", "RV", "LM", "DM", "OM", "RM", "ST"})
        positionAuswahl->addItem(QString::fromUtf8(p));
    beschreibungFeld->setText(QStringLiteral("[Beschreibung]"));
    // Both dates start as today, so a new absence has valid dates even if the user leaves them
    // alone.
    vonFeld->setText(heute().toString());
    bisFeld->setText(heute().toString());
}

void SpielerDetailsFenster::ausfaelle_liste_fuellen() {
    const AusfallDaten& a = datenbestand().ausfall_daten;
    ausfaelleListe->clear();
    // Runs from the last slot down to 1, which puts the absence added last at the top.
    for (int m = a.ausfall_anzahl; m >= 1; --m) {
        int nummer = 0;
        try {
            nummer = a.ausfall_nummer[m].toInt();
        } catch (const std::exception&) {
            // A stored number that cannot be read is replaced by the slot's own index, so that the
            // entry still appears in the list.
            nummer = m;
        }
        // The number is padded to four digits, 7 becoming "0007", because ausfall_loeschen reads
        // it back from the first four characters. Changing the width here means changing it there.
        // Both texts go into one arg call, so a "%3" inside a player's name is not taken for a
        // placeholder.
        ausfaelleListe->addItem(QStringLiteral("%1 %2 %3")
                                    .arg(nummer, 4, 10, QLatin1Char('0'))
                                    .arg(item_text(a.ausfall_spieler[m]), item_text(a.ausfall_text[m])));
    }
}

// Checks the player first and then both dates. Each failed check shows its message and returns
// before the store is touched.
void SpielerDetailsFenster::ausfall_hinzufuegen() {
    if (ausfallSpielerAuswahl->text().isEmpty()) {
        msgbox(QStringLiteral("Kein Spielername angegeben."), Knoepfe::Ok, kInfo);
        return;
    }
    if (!ist_datum(bisFeld->text()) || !ist_datum(vonFeld->text())) {
        msgbox(QStringLiteral("Datumsangaben ungültig."), Knoepfe::Ok, kInfo);
        return;
    }
    // The values are matched by position: kind, player, description, absence flag, start and end.
    // The flag is true only when the check box has the value 1.
    ausfall_anhaengen(datenbestand().ausfall_daten,
                      {ausfallArtAuswahl->text(), ausfallSpielerAuswahl->text(), beschreibungFeld->text(),
                       ausfallHaken->value() == 1, vonFeld->text(), bisFeld->text()});
    ausfaelle_liste_fuellen();
}

// Deletes by the number shown in the chosen line, not by the line's place in the list: "0007 ..."
// gives 7. The call below needs its ::pwk:: prefix, since this method has the same name and would
// hide the free function.
void SpielerDetailsFenster::ausfall_loeschen() {
    const QString eintrag = ausfaelleListe->text();
    if (eintrag.isEmpty()) {
        msgbox(QStringLiteral("Keinen Datensatz ausgewählt."), Knoepfe::Ok, kInfo);
        return;
    }
    ::pwk::ausfall_loeschen(datenbestand().ausfall_daten, eintrag.left(4).toInt());
    msgbox(QStringLiteral("Datensatz gelöscht."), Knoepfe::Ok, kInfo);
    // Fills the list again from the store, so that it no longer offers the entry just deleted.
    ausfaelle_liste_fuellen();
}

// Absences are saved first, then the player details, which hold ratings and positions. The window
// is not hidden here, unlike with the close button.
void SpielerDetailsFenster::speichern() {
    ausfaelle_speichern();
    spielerdetails_speichern();
}

}  // namespace pwk
