/*
 * Lets the coach place numbered positions on a drawn pitch and save them as a named tactic. Clicks
 * and presets work alike: they read the work file, change slots, write it back and redraw, so the
 * file is the state they share and the picture follows from it. Positions are held as fractions of
 * the pitch. Loading the form places the controls and fills the two lists, and activating it draws
 * the pitch. A save takes as many leading slots as the chosen count and writes the tactic before
 * its name joins the list.
 */
#include "match/tactic_editor.h"

#include "core/dateien/paths.h"
#include "match/match_common.h"
#include "match/match_drawings.h"
#include "platform/akzentraum.h"
#include "platform/fehlergrenze.h"
#include "platform/fonts.h"
#include "platform/msgbox.h"
#include "platform/picture_drawing.h"

#include "core/dateien/numbers.h"

namespace pwk {

namespace {

const QString kInfo = QStringLiteral("Info");
const QColor kKante = RGB(80, 80, 80);

using Preset = std::vector<std::pair<int, Taktikposition>>;

Taktikposition bei(double x, double y) { return Taktikposition::bei(x, y); }

// Each preset pairs a slot number, counted from 1, with a point in fractions of the pitch, y
// growing downwards. On a picture 4000 wide and 6000 high the keeper's (0.5, 0.9) lies at (2000,
// 5400).
const Preset kTorwart{{1, bei(0.5, 0.9)}};
const Preset kViererkette{{2, bei(0.15, 0.65)}, {3, bei(0.38, 0.65)}, {4, bei(0.61, 0.65)}, {5, bei(0.84, 0.65)}};
// Uses slots 2 to 5 like kViererkette, so choosing one of the two back lines replaces the other.
// The two midfields share slots 6 to 9 in the same way.
const Preset kLibero{{2, bei(0.25, 0.65)}, {3, bei(0.75, 0.65)}, {4, bei(0.5, 0.6)}, {5, bei(0.5, 0.7)}};
const Preset kViererMittelfeld{{6, bei(0.15, 0.45)}, {7, bei(0.38, 0.45)}, {8, bei(0.61, 0.45)}, {9, bei(0.84, 0.45)}};
const Preset kDefensivesMittelfeld{{6, bei(0.25, 0.4)}, {7, bei(0.75, 0.4)}, {8, bei(0.5, 0.38)}, {9, bei(0.5, 0.5)}};
const Preset kZweiStuermer{{10, bei(0.38, 0.25)}, {11, bei(0.61, 0.25)}};

Preset vierVierZwei() {
    Preset p;
    // The four parts use separate slots, 1 + 4 + 4 + 2 = 11, so their order here does not matter
    // and no earlier position in slots 1 to 11 survives this preset.
    for (const Preset* teil : {&kTorwart, &kViererkette, &kViererMittelfeld, &kZweiStuermer})
        p.insert(p.end(), teil->begin(), teil->end());
    return p;
}

// A marker centred on (x, y): 0.2 of the picture wide, 0.06 high, light top and left
// edges, dark bottom and right edges, its label in black.
void marke(PictureBox& b, double x, double y, const QColor& fuellung, const QString& text) {
    const double w = b.breite();
    const double h = b.hoehe();
    const double x1 = x - 0.1 * w, y1 = y - 0.03 * h, x2 = x + 0.1 * w, y2 = y + 0.03 * h;
    b.filledBox(x1, y1, x2, y2, fuellung);
    b.line(x1, y1, x2, y1, kWeiss);
    b.line(x1, y1, x1, y2, kWeiss);
    b.line(x1, y2, x2, y2, kKante);
    b.line(x2, y1, x2, y2, kKante);
    b.foreColor = kSchwarz;
    b.currentX = x1 + 0.01 * w;
    b.currentY = y1 + 0.01 * h;
    b.print(text);
}

}  // namespace

TaktikEditorFenster::TaktikEditorFenster() : Form(kName) {
    setWindowTitle(QStringLiteral("Neue Taktik eingeben"));
    setFont(zeichenSchrift(QStringLiteral("Tahoma"), 8));
    spielfeld = new PictureBox(this, QStringLiteral("spielfeld"));
    positionenAnzahlBeschriftung =
        new Label(this, QStringLiteral("positionenAnzahlBeschriftung"), QStringLiteral("Anzahl der Positionen"));
    positionenAnzahlListe = new ListBox(this, QStringLiteral("positionenAnzahlListe"));
    positionBeschriftung =
        new Label(this, QStringLiteral("positionBeschriftung"), QStringLiteral("Auswahl der Position:"));
    positionListe = new ListBox(this, QStringLiteral("positionListe"));
    allePositionenLoeschenKnopf = knopf(this, "allePositionenLoeschenKnopf", QStringLiteral("alle Positionen löschen"));
    torwartKnopf = knopf(this, "torwartKnopf", QStringLiteral("Torwart"));
    viererketteKnopf = knopf(this, "viererketteKnopf", QStringLiteral("Viererkette"));
    liberoZweiManndeckerKnopf = knopf(this, "liberoZweiManndeckerKnopf", QStringLiteral("Libero, zwei Manndecker"));
    vierVierZweiKnopf = knopf(this, "vierVierZweiKnopf", QStringLiteral("4-4-2"));
    viererMittelfeldKnopf = knopf(this, "viererMittelfeldKnopf", QStringLiteral("vierer Mittelfeld"));
    defensivesMittelfeldKnopf = knopf(this, "defensivesMittelfeldKnopf", QStringLiteral("defensives Mittelfeld"));
    zweiStuermerKnopf = knopf(this, "zweiStuermerKnopf", QStringLiteral("zwei Stürmer"));
    taktiknameBeschriftung =
        new Label(this, QStringLiteral("taktiknameBeschriftung"), QStringLiteral("Name der Taktik:"));
    taktiknameFeld = new TextBox(this, QStringLiteral("taktiknameFeld"));
    speichernKnopf = knopf(this, "speichernKnopf", QStringLiteral("Speichern"));
    schliessenKnopf = knopf(this, "schliessenKnopf", QStringLiteral("Formular schließen"));

    // The handlers take the mouse point in the picture's own units, the same ones breite() and
    // hoehe() give, since positionSetzen divides the one by the other.
    verbinden(spielfeld, &PictureBox::mouseDown, this,
              [this](int k, int u, double x, double y) { positionSetzen(k, u, x, y); });
    verbinden(spielfeld, &PictureBox::mouseMove, this,
              [this](int k, int u, double x, double y) { markeMitfuehren(k, u, x, y); });
    verbinden(allePositionenLoeschenKnopf, &QPushButton::clicked, this, [this] { allePositionenLoeschen(); });
    verbinden(speichernKnopf, &QPushButton::clicked, this, [this] { taktikSpeichern(); });
    verbinden(torwartKnopf, &QPushButton::clicked, this, [this] { voreinstellung(kTorwart); });
    verbinden(viererketteKnopf, &QPushButton::clicked, this, [this] { voreinstellung(kViererkette); });
    verbinden(liberoZweiManndeckerKnopf, &QPushButton::clicked, this, [this] { voreinstellung(kLibero); });
    verbinden(vierVierZweiKnopf, &QPushButton::clicked, this, [this] { voreinstellung(vierVierZwei()); });
    verbinden(viererMittelfeldKnopf, &QPushButton::clicked, this, [this] { voreinstellung(kViererMittelfeld); });
    verbinden(defensivesMittelfeldKnopf, &QPushButton::clicked, this,
              [this] { voreinstellung(kDefensivesMittelfeld); });
    verbinden(zweiStuermerKnopf, &QPushButton::clicked, this, [this] { voreinstellung(kZweiStuermer); });
    // Closing hides the form and writes nothing, so the positions placed so far stay in the work
    // file.
    verbinden(schliessenKnopf, &QPushButton::clicked, this, [this] { Hide(); });
}

void TaktikEditorFenster::Load() {
    const QSizeF groesse = fenster_mittig_setzen(this, 0.75, 0.5);
    const double W = groesse.width();
    const double H = groesse.height();
    setzeLageTwips(spielfeld, 0.05 * W, 0.05 * H, 0.45 * W, 0.8 * H);
    // A caption as high as its line needs (accents and descenders included); where that is
    // more than its place, it rises so that it still ends above the control it names.
    const auto beschriftung = [&](QLabel* l, double oben, double ueber) {
        // The caption gets at least 0.03 H. With H = 6000 the first one would start at 300 above a
        // list at 540: 180 high it ends at 480 and stays, but 300 high it has to rise to 240 less
        // one pixel.
        const double hoehe = std::max(0.03 * H, einzeilige_beschriftungshoehe(*l) * kTwipsProPixel);
        setzeLageTwips(l, 0.51 * W, std::min(oben * H, ueber * H - hoehe - kTwipsProPixel), 0.2 * W, hoehe);
    };
    beschriftung(positionenAnzahlBeschriftung, 0.05, 0.09);
    setzeLageTwips(positionenAnzahlListe, 0.51 * W, 0.09 * H, 0.35 * W, 0.09 * H);
    beschriftung(positionBeschriftung, 0.19, 0.23);
    setzeLageTwips(positionListe, 0.51 * W, 0.23 * H, 0.35 * W, 0.1 * H);
    setzeLageTwips(allePositionenLoeschenKnopf, 0.51 * W, 0.35 * H, 0.2 * W, 0.06 * H);
    setzeLageTwips(torwartKnopf, 0.51 * W, 0.42 * H, 0.2 * W, 0.06 * H);
    setzeLageTwips(viererketteKnopf, 0.51 * W, 0.49 * H, 0.2 * W, 0.06 * H);
    setzeLageTwips(liberoZweiManndeckerKnopf, 0.51 * W, 0.56 * H, 0.2 * W, 0.06 * H);
    setzeLageTwips(vierVierZweiKnopf, 0.73 * W, 0.35 * H, 0.2 * W, 0.06 * H);
    setzeLageTwips(viererMittelfeldKnopf, 0.73 * W, 0.42 * H, 0.2 * W, 0.06 * H);
    setzeLageTwips(defensivesMittelfeldKnopf, 0.73 * W, 0.49 * H, 0.2 * W, 0.06 * H);
    setzeLageTwips(zweiStuermerKnopf, 0.73 * W, 0.56 * H, 0.2 * W, 0.06 * H);
    beschriftung(taktiknameBeschriftung, 0.75, 0.79);
    setzeLageTwips(taktiknameFeld, 0.51 * W, 0.79 * H, 0.2 * W, 0.05 * H);
    setzeLageTwips(speichernKnopf, 0.72 * W, 0.77 * H, 0.12 * W, 0.08 * H);
    setzeLageTwips(schliessenKnopf, 0.85 * W, 0.77 * H, 0.12 * W, 0.08 * H);
    spielfeld->setBackColor(RGB(0, 192, 0));

    for (int n = 7; n <= 11; ++n) positionenAnzahlListe->addItem(QString::number(n));
    // The last row is 11, so a new form shows and saves all eleven positions until the coach picks
    // fewer.
    positionenAnzahlListe->setCurrentRow(positionenAnzahlListe->count() - 1);
    for (int n = 1; n <= kTaktSlots; ++n) positionListe->addItem(QString::number(n));
    positionListe->setCurrentRow(0);
    taktiknameFeld->setText(QStringLiteral("[Dateiname]"));
    // The tactic list is read again at the save; a damaged one (another encoding, a folder
    // or a pipe in its place) is named now, before the coach places a tactic he could not
    // save.
    try {
        (void)taktiken_alle_lesen();
    } catch (const PwkFehler& f) {
        // The fault ends here, so the form still opens and positions can be placed.
        msgbox(f.meldung(), Knoepfe::Ok, kInfo);
    }
}

// Load draws nothing itself; the pitch first appears through this call.
void TaktikEditorFenster::Activate() { taktik_positionen_zeichnen(); }

// The 0 for no choice makes the drawing loop run zero times and would make a save write an empty
// list of positions.
int TaktikEditorFenster::positionenAnzahl() const {
    return positionenAnzahlListe->listIndex() < 0 ? 0 : positionenAnzahlListe->text().toInt();
}
int TaktikEditorFenster::gewaehltePosition() const {
    return positionListe->listIndex() < 0 ? 0 : positionListe->text().toInt();
}

// Both files are read before the picture is cleared, so a read that throws leaves the previous
// drawing standing. The order after that is the stacking order: pitch lines, zones with their code
// tiles, then the markers on top.
void TaktikEditorFenster::taktik_positionen_zeichnen() {
    const std::vector<Positionszone> zonen = taktikzonen_lesen();
    const Taktslots plaetze = takt_lesen();
    PictureBox& b = *spielfeld;
    const double w = b.breite();
    const double h = b.hoehe();
    b.clear();
    spielfeld_linien(b, w, h, kWeiss, 4);

    b.fontName = QStringLiteral("Tahoma");
    for (const Positionszone& z : zonen) {
        b.box(z.x1 * w, z.y1 * h, z.x2 * w, z.y2 * h, kKante);
        kasten_zeichnen(b, z.x1 * w, z.y1 * h, z.x1 * w + 0.07 * w, z.y1 * h + 0.04 * h, RGB(210, 210, 210));
        b.fontBold = true;
        // Dark on the light grey tile: white would hardly stand out from it.
        b.foreColor = kSchwarz;
        b.currentX = z.x1 * w + 0.01 * w;
        b.currentY = z.y1 * h;
        b.print(z.code);
    }
    // The limit keeps the index inside the slots. Positions above the chosen count are skipped but
    // not erased: with 7 chosen, P8 to P11 stay in the work file and come back at the first redraw
    // after 11 is chosen again.
    const int anzahl = std::min(positionenAnzahl(), kTaktSlots);
    for (int k = 1; k <= anzahl; ++k) {
        const Taktikposition& p = plaetze[static_cast<std::size_t>(k - 1)];
        if (!p.gesetzt()) continue;
        // The zone code is looked up from the point at each redraw and not stored, so a moved
        // position takes the code of the zone it now lies in.
        marke(b, p.x * w, p.y * h, RGB(0, 255, 0), zone_von(zonen, p.x, p.y) + QStringLiteral(" P") + strForm(k));
    }
}

// The button and shift arguments are ignored, so a press of any reported mouse button places the
// chosen position.
void TaktikEditorFenster::positionSetzen(int, int, double x, double y) {
    const int position = gewaehltePosition();
    // Without a chosen position gewaehltePosition gives 0, which would index before the first
    // slot.
    if (position < 1 || position > kTaktSlots) return;
    Taktslots plaetze = takt_lesen();
    // Stored as a fraction, so that it fits the presets and any picture size: a click at x = 900
    // on a width of 3600 becomes 0.25.
    plaetze[static_cast<std::size_t>(position - 1)] =
        Taktikposition::bei(x / spielfeld->breite(), y / spielfeld->hoehe());
    // Has to come before the redraw, which reads the file again and would otherwise show the old
    // place.
    takt_schreiben(plaetze);
    taktik_positionen_zeichnen();
}

// Redrawing the whole pitch wipes the white marker of the previous mouse move. Nothing is stored
// here; the position changes when the mouse is pressed. This reads the zone file and the work file
// on each move.
void TaktikEditorFenster::markeMitfuehren(int, int, double x, double y) {
    taktik_positionen_zeichnen();
    marke(*spielfeld, x, y, kWeiss, QStringLiteral("P") + QString::number(gewaehltePosition()));
}

void TaktikEditorFenster::voreinstellung(const std::vector<std::pair<int, Taktikposition>>& vorgabe) {
    Taktslots plaetze = takt_lesen();
    // Slot numbers are not checked here, so a preset may use only 1 to kTaktSlots. Slots it does
    // not name keep what the work file held: the two strikers replace 10 and 11 and leave the
    // rest.
    for (const auto& [slot, pos] : vorgabe) plaetze[static_cast<std::size_t>(slot - 1)] = pos;
    takt_schreiben(plaetze);
    taktik_positionen_zeichnen();
}

// Clears every slot, including those above the chosen count, while the selections in both lists
// stay as they are.
void TaktikEditorFenster::allePositionenLoeschen() {
    takt_schreiben(Taktslots{});
    taktik_positionen_zeichnen();
}

void TaktikEditorFenster::taktikSpeichern() {
    const QString name = taktiknameFeld->text();
    // The slash has its own test because it gets its own message and replaces the name in the
    // field; a name refused by the next test stays there to be corrected.
    if (name.contains(u'/')) {
        taktiknameFeld->setText(QStringLiteral("[Ändern]"));
        msgbox(kMeldungKeinSchraegstrich, Knoepfe::Ok, kInfo);
        return;
    }
    // A name that cannot stand in a file name is refused before anything is written.
    if (!nameIstSicher(QStringLiteral("TK_") + name)) {
        msgbox(kMeldungTaktikname, Knoepfe::Ok, kInfo);
        return;
    }
    // Any answer other than Ja ends the save with nothing written.
    if (msgbox(kFrageTaktikSpeichern, Knoepfe::JaNein, kInfo) != Antwort::Ja) return;
    const Taktslots plaetze = takt_lesen();
    // Unset slots among the first ones are written too, so that an entry's place still tells its
    // position number: with 9 chosen, entries 1 to 9 are saved, even if P4 was never placed.
    const int anzahl = std::min(positionenAnzahl(), kTaktSlots);
    // The list is read first, so that a damaged list stops the save before anything is
    // written; the tactic's file is written before the list, so the list never names a
    // tactic without its file.
    QStringList alle = taktiken_alle_lesen();
    taktik_schreiben(name, std::vector<Taktikposition>(plaetze.begin(), plaetze.begin() + anzahl));
    alle.append(name);
    taktiken_alle_schreiben(alle);
    // A failing read or write throws past this line, so the success message appears only after
    // both files are written.
    msgbox(kMeldungTaktikGespeichert, Knoepfe::Ok, kInfo);
}

}  // namespace pwk
