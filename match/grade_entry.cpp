/*
 * Keeps the grades and comments of one league game in the window's noten_daten, one row per squad
 * player, and moves them between file, picture and mouse. notendatei_laden fills the rows,
 * notenerfassung_zeichnen paints them, note_klick changes one and repaints, and noten_speichern
 * writes them back. Loading has to come first, because it sizes the rows and sets spiel_vorhanden,
 * without which nothing is saved. The average band takes its numbers from the saved file through
 * notenschnitt, so a click alone does not move it.
 */
#include "match/grade_entry.h"

#include "core/dateien/numbers.h"
#include "core/dateien/paths.h"
#include "core/dateien/store.h"
#include "core/spiel/noten.h"
#include "core/spiel/spieldatei.h"
#include "match/match_common.h"
#include "match/match_recorder.h"
#include "platform/fehlergrenze.h"
#include "platform/fonts.h"
#include "platform/msgbox.h"
#include "platform/picture_drawing.h"

#include <QFileInfo>

namespace pwk {

namespace {

const QString kInfo = QStringLiteral("Info");

// The grade procedures are free functions and reach the window's rows and controls through this
// one access; the key comes from the window too, so loading, drawing and saving refer to the same
// game.
NotenErfassungFenster& fenster() { return Forms::of<NotenErfassungFenster>(); }
QString schluessel() { return fenster().spielschluessel(); }

// The squad is asked for afresh at each call and not kept with the rows. Code that indexes the
// rows by player therefore limits itself to the slots the rows really have.
int kaderAnzahl() { return datenbestand().kader_daten.kader_anzahl; }
QString kaderName(int i) { return datenbestand().kader_daten.kader_name[i].toText(); }

// The grid's geometry, the same for drawing and clicking: R rows fit the picture (25 up to
// 29 players, 45 above), row height 0.8 H / R from 0.05 H; seven grade columns of
// 0.4 H / 7 from 0.25 W.
struct Raster {
    double W, H, rh, cw;
    // The switch at 29 follows from the height: with 25 as divisor a row is 0.032 H high, so row
    // 29 ends at 0.05 H + 0.928 H = 0.978 H, while row 30 would end at 1.01 H, below the picture.
    // The column width is taken from the height as well, so the grade cells do not widen with the
    // window.
    explicit Raster(const PictureBox& b, int spieler)
        : W(b.breite()), H(b.hoehe()), rh(0.8 * H / (spieler <= 29 ? 25 : 45)), cw(0.4 * H / 7) {}
    double y1(int i) const { return 0.05 * H + (i - 1) * rh; }
    double y2(int i) const { return 0.05 * H + i * rh; }
    double x1(int k) const { return 0.25 * W + (k - 1) * cw; }
    double x2(int k) const { return 0.25 * W + k * cw; }
};

// Gives every row the same code and an empty comment. There are at least 51 slots, and one more
// than the squad count if that is above 50, so the player numbers from 1 up index directly. With
// code 0 no cell of a row is marked; with 1 it is "KB".
void zeilenLeeren(NotenDaten& d, int code) {
    const std::size_t n = static_cast<std::size_t>(std::max(kaderAnzahl(), 50)) + 1;
    d.code.assign(n, code);
    d.kommentar.assign(n, QString());
}

// The status colour of a player: in the line-up blue, then the last substitution that
// names him decides (taken off red, brought on green); else dark grey.
QColor statusfarbe(const QString& name, const Spieldatei& spiel) {
    QColor c = RGB(80, 80, 80);
    for (const QString& a : spiel.aufstellung)
        if (a == name) c = kBlau;
    // The events count in their stored order and each match overwrites the colour: a player
    // brought on and taken off by a later entry ends red, though he was green in between.
    for (const Spielereignis& e : spiel.ereignisse) {
        if (e.art != QLatin1String("Auswechslungen")) continue;
        if (e.angabe[0] == name) c = kRot;
        if (e.angabe[1] == name) c = RGB(0, 255, 0);
    }
    return c;
}

// Takes the text of the comment box into the row it belongs to. It has to run before
// aktuelle_zeile or the box text changes, or what was typed last is lost. Row 0 means that the box
// belongs to no row, and nothing is stored.
void kommentarUebernehmen(NotenErfassungFenster& f) {
    NotenDaten& d = f.noten_daten;
    if (d.aktuelle_zeile > 0 && d.aktuelle_zeile < static_cast<int>(d.kommentar.size()))
        d.kommentar[static_cast<std::size_t>(d.aktuelle_zeile)] = f.kommentarFeld->text();
}

}  // namespace

// --- the grade procedures ---------------------------------------------------------------------

void notendatei_laden() {
    NotenErfassungFenster& f = fenster();
    NotenDaten& d = f.noten_daten;
    // A comment box left from an earlier game never writes into this one's rows.
    d.aktuelle_zeile = 0;
    f.kommentarFeld->setText(QString());
    f.kommentarFeld->hide();
    // Code 1 is the starting value for a file that can be read: a squad player the file does not
    // name stays at "KB". The branches below that end early set the rows to 0 instead.
    zeilenLeeren(d, 1);

    const QString key = schluessel();
    // The order matters: an empty key or a name that nameFuerDatei refuses ends the test before a
    // path is built from it.
    d.spiel_vorhanden = !key.isEmpty() && nameFuerDatei(spieldatei_praefix(SpielArt::Ligaspiele) + key) &&
                        dateiExistiert(spieldatei_pfad(spieldatei_praefix(SpielArt::Ligaspiele) + key));
    if (!d.spiel_vorhanden) {
        zeilenLeeren(d, 0);
        msgbox(kMeldungKeineSpieldatei, Knoepfe::Ok, kInfo);
        return;
    }
    const QString pfadNoten = notendatei_pfad(key);
    // An empty file is treated like a missing one and gets a line for each squad player, with the
    // number 1 and no comment.
    if (!dateiExistiert(pfadNoten) || QFileInfo(pfadNoten).size() == 0) {
        std::vector<Notenzeile> neu;
        for (int i = 1; i <= kaderAnzahl(); ++i) neu.push_back({kaderName(i), Item::number(1), QString()});
        // A damaged index is named and left as it is until grades are saved.
        if (const std::optional<QString> schaden = notendatei_schreiben(key, neu))
            msgbox(*schaden, Knoepfe::Ok, kInfo);
        // The rows in memory get 0, although the new file holds 1 for each player, so the grid
        // starts with no cell marked.
        zeilenLeeren(d, 0);
        msgbox(kMeldungNeueNotendatei, Knoepfe::Ok, kInfo);
        return;
    }
    // Both layouts, grade words included, are read as they stand; the file is rewritten
    // only by "Speichern". A damaged file is reported and left as it is.
    Notendatei datei;
    try {
        datei = notendatei_lesen(key);
    } catch (const PwkFehler& fehler) {
        zeilenLeeren(d, 0);
        msgbox(fehler.meldung(), Knoepfe::Ok, kInfo);
        return;
    }
    // Lines are matched by name, not by position, so grades stay with their players when the squad
    // order changes. A line whose name is not in the squad is passed over and is thus missing from
    // the rows that "Speichern" writes. If a name occurs twice in the file, the later line wins.
    for (const Notenzeile& z : datei.zeilen) {
        for (int i = 1; i <= kaderAnzahl(); ++i) {
            if (kaderName(i) != z.spieler) continue;
            d.code[static_cast<std::size_t>(i)] = notencode(z.note);
            d.kommentar[static_cast<std::size_t>(i)] = z.kommentar;
        }
    }
}

void notenerfassung_zeichnen() {
    NotenErfassungFenster& f = fenster();
    PictureBox& b = *f.notenraster;
    const NotenDaten& d = f.noten_daten;
    b.clear();
    Spieldatei spiel;
    try {
        spiel = spieldatei_lesen(spieldatei_praefix(SpielArt::Ligaspiele) + schluessel());
    } catch (const PwkFehler&) {
        // Without its game file every player is drawn without a status.
    }
    // The squad may have grown since the rows were sized, so the smaller number counts; the 1
    // taken off is the unused slot 0.
    const int n = std::min(kaderAnzahl(), static_cast<int>(d.code.size()) - 1);
    const Raster r(b, n);
    b.fontName = QStringLiteral("Tahoma");
    for (int i = 1; i <= n; ++i) {
        const QString name = kaderName(i);
        const QColor ton = i % 2 == 1 ? RGB(210, 210, 210) : RGB(230, 230, 230);
        const double y1 = r.y1(i), y2 = r.y2(i);
        kasten_zeichnen(b, 0.01 * r.W, y1, 0.04 * r.W, y2, kBlau);
        farbtext_an(b, 0.01 * r.W, y1, druckForm(i), kWeiss, true);
        kasten_zeichnen(b, 0.04 * r.W, y1, 0.24 * r.W, y2, ton);
        farbtext_an(b, 0.05 * r.W, y1, name, kSchwarz, false);
        // Drawn after the name, so the status field covers the end of a name that runs past 0.2 W.
        kasten_zeichnen(b, 0.2 * r.W, y1, 0.24 * r.W, y2, statusfarbe(name, spiel));
        for (int k = 1; k <= 7; ++k) {
            // The column number is the code itself, the printed grade is one less: code 3 marks
            // the third cell, which reads "2". Code 0 matches no column.
            const bool gewaehlt = d.code[static_cast<std::size_t>(i)] == k;
            kasten_zeichnen(b, r.x1(k), y1, r.x2(k), y2, gewaehlt ? RGB(0, 255, 0) : ton);
            farbtext_an(b, r.x1(k) + 0.005 * r.W, y1, k == 1 ? QStringLiteral("KB") : QString::number(k - 1),
                        RGB(100, 100, 100), false);
        }
        b.line(0.52 * r.W, y2, 0.95 * r.W, y2, kSchwarz);
        farbtext_an(b, 0.525 * r.W, y1, d.kommentar[static_cast<std::size_t>(i)], RGB(100, 100, 100), false);
    }
}

void note_klick(double x, double y) {
    NotenErfassungFenster& f = fenster();
    NotenDaten& d = f.noten_daten;
    // Must come before the search below, which moves aktuelle_zeile to the clicked row and puts
    // that row's comment into the box.
    kommentarUebernehmen(f);
    f.kommentarFeld->show();
    const int n = std::min(kaderAnzahl(), static_cast<int>(d.code.size()) - 1);
    const Raster r(*f.notenraster, n);
    for (int i = 1; i <= n; ++i) {
        for (int k = 1; k <= 7; ++k) {
            // Both edges belong to a cell, and the loops run on after a hit. A click exactly on a
            // shared edge therefore goes to the later cell: with cw = 400, x = 0.25 W + 400 fits
            // columns 1 and 2, and code 2 remains.
            if (!(r.x1(k) <= x && x <= r.x2(k) && r.y1(i) <= y && y <= r.y2(i))) continue;
            d.code[static_cast<std::size_t>(i)] = k;
            d.aktuelle_zeile = i;
            // The box is a child of the picture, so the grid's coordinates place it directly over
            // the comment text of the row.
            setzeLageTwips(f.kommentarFeld, 0.53 * r.W, r.y1(i), 0.35 * r.W, r.rh);
            f.kommentarFeld->setText(d.kommentar[static_cast<std::size_t>(i)]);
        }
    }
    notenerfassung_zeichnen();
}

void noten_speichern() {
    NotenErfassungFenster& f = fenster();
    NotenDaten& d = f.noten_daten;
    if (!d.spiel_vorhanden) {
        msgbox(kMeldungKeineSpieldatei, Knoepfe::Ok, kInfo);
        return;
    }
    // The comment being typed is still only in the box; without this step it would be missing from
    // the saved lines.
    kommentarUebernehmen(f);
    std::vector<Notenzeile> zeilen;
    const int n = std::min(kaderAnzahl(), static_cast<int>(d.code.size()) - 1);
    for (int i = 1; i <= n; ++i)
        zeilen.push_back({kaderName(i), Item::number(d.code[static_cast<std::size_t>(i)]),
                          d.kommentar[static_cast<std::size_t>(i)]});
    // A damaged index is written anew only when the user says so; the grades are saved
    // either way.
    Notenindex index = Notenindex::Eintragen;
    if (const std::optional<QString> schaden = notenindex_schaden()) {
        // "Ja" has the index built anew; any other answer leaves it out of this save. Without
        // damage the value set above stays and the game is entered as usual.
        index = msgbox(*schaden + QStringLiteral("\n\n") + kFrageNotenindexNeu, Knoepfe::JaNein, kInfo) == Antwort::Ja
                    ? Notenindex::NeuAnlegen
                    : Notenindex::Auslassen;
    }
    notendatei_schreiben(schluessel(), zeilen, index);
    msgbox(kMeldungNotenGespeichert);
    f.Hide();
}

// Lines whose notenwert is 0 count neither in the sum nor in the number: values 2, 3 and 0 give
// summe 5, anzahl 2 and a mittel of 2.5.
Notenschnitt notenschnitt(const QString& schluessel) {
    Notenschnitt s;
    try {
        for (const Notenzeile& z : notendatei_lesen(schluessel).zeilen) {
            const int note = notenwert(z.note);
            if (note == 0) continue;
            s.summe += note;
            ++s.anzahl;
        }
    } catch (const PwkFehler&) {
        // A fresh result and not s, so that no partly added sum gets out.
        return {};
    }
    return s;
}

// --- the window ------------------------------------------------------------------------------

NotenErfassungFenster::NotenErfassungFenster() : Form(kName) {
    setWindowTitle(QStringLiteral("Notenerfassung"));
    setFont(zeichenSchrift(QStringLiteral("Tahoma"), 8));
    notenRahmen = new Frame(this);
    notenRahmen->setObjectName(QStringLiteral("notenRahmen"));
    titelBeschriftung = new Label(notenRahmen, QStringLiteral("titelBeschriftung"));
    durchschnittBild = new PictureBox(notenRahmen, QStringLiteral("durchschnittBild"));
    notenraster = new PictureBox(notenRahmen, QStringLiteral("notenraster"));
    kommentarFeld = new TextBox(notenraster, QStringLiteral("kommentarFeld"));
    speichernKnopf = new CommandButton(QStringLiteral("Speichern"), notenRahmen);
    speichernKnopf->setObjectName(QStringLiteral("speichernKnopf"));
    schliessenKnopf = new CommandButton(QStringLiteral("schließen"), notenRahmen);
    schliessenKnopf->setObjectName(QStringLiteral("schliessenKnopf"));

    verbinden(notenraster, &PictureBox::mouseDown, this,
              [this](int k, int u, double x, double y) { noteSetzen(k, u, x, y); });
    verbinden(speichernKnopf, &QPushButton::clicked, this, [this] { notenSpeichern(); });
    verbinden(schliessenKnopf, &QPushButton::clicked, this, [this] { schliessen(); });
}

void NotenErfassungFenster::Load() {
    const QSizeF groesse = fenster_mittig_setzen(this, 0.8, 0.9);
    const double W = groesse.width();
    const double H = groesse.height();
    // The frame is placed in window measures, but its children are placed relative to the frame,
    // hence the second pair of sizes.
    const double fw = 0.95 * W;
    const double fh = 0.9 * H;
    setzeLageTwips(notenRahmen, 0.01 * W, 0.01 * H, fw, fh);
    setzeLageTwips(titelBeschriftung, 0.01 * fw, 0.025 * fh, 0.9 * fw, 0.025 * fh);
    setzeLageTwips(durchschnittBild, 0.01 * fw, 0.06 * fh, 0.9 * fw, 0.08 * fh);
    setzeLageTwips(notenraster, 0.01 * fw, 0.15 * fh, 0.9 * fw, 0.75 * fh);
    setzeLageTwips(speichernKnopf, 0.75 * fw, 0.92 * fh, 0.1 * fw, 0.05 * fh);
    setzeLageTwips(schliessenKnopf, 0.86 * fw, 0.92 * fh, 0.1 * fw, 0.05 * fh);
    titelBeschriftung->setFont(zeichenSchrift(QStringLiteral("Tahoma"), 8.25, true));
    titelBeschriftung->setFrameStyle(QFrame::Box | QFrame::Plain);
    durchschnittBild->setBackColor(palette().color(QPalette::Window));
    notenraster->setBackColor(palette().color(QPalette::Window));
    kommentarFeld->setFont(zeichenSchrift(QStringLiteral("Tahoma"), 8));
    kommentarFeld->hide();
}

void NotenErfassungFenster::Activate() {
    // Loading comes first because the drawing shows only what is in noten_daten. It also replaces
    // the rows, so grades not yet saved are gone after an Activate.
    notendatei_laden();
    titelBeschriftung->setText(kNotenTitel + schluessel());
    notenerfassung_zeichnen();
    noten_durchschnitt();
}

QString NotenErfassungFenster::spielschluessel() const {
    return spiel_ ? *spiel_ : Forms::of<SpielErfassungFenster>().spielAuswahl->text();
}

void noten_oeffnen(const std::optional<QString>& schluessel) {
    // Set before opening, because Activate asks for the key. An empty optional also removes the
    // key of an earlier call, so the match recorder's choice counts again.
    Forms::of<NotenErfassungFenster>().spiel_ = schluessel;
    oeffnen<NotenErfassungFenster>();
}

void NotenErfassungFenster::noteSetzen(int, int, double x, double y) { note_klick(x, y); }
void NotenErfassungFenster::notenSpeichern() { noten_speichern(); }
void NotenErfassungFenster::schliessen() { Hide(); }

void NotenErfassungFenster::noten_durchschnitt() {
    PictureBox& b = *durchschnittBild;
    b.fontName = QStringLiteral("Tahoma");
    const QString key = schluessel();
    if (key.isEmpty()) return;
    const Notenschnitt s = notenschnitt(key);
    if (s.anzahl < 1) return;
    const double a = s.mittel();
    const double w = b.breite();
    const double h = b.hoehe();
    b.clear();
    kasten_zeichnen(b, 0.1 * w, 0.1 * h, 0.9 * w, 0.3 * h, kBlau);
    farbtext_an(b, 0.11 * w, 0.1 * h, QStringLiteral("Durschnittsnote: "), kWeiss, true);
    kasten_zeichnen(b, 0.1 * w, 0.3 * h, 0.9 * w, 0.9 * h, kWeiss);
    // Six cells of equal width, one per grade. The bar ends a cells from the left edge: an average
    // of 2.5 ends at 0.1 w + 2.5 * 0.8 w / 6 = 0.433 w, the middle of the third cell.
    const double zelle = 0.8 * w / 6;
    for (int k = 0; k < 6; ++k) {
        const double x1 = 0.1 * w + k * zelle;
        b.box(x1, 0.3 * h, x1 + zelle, 0.9 * h, kSchwarz);
        kasten_zeichnen(b, x1, 0.35 * h, x1 + zelle, 0.85 * h, kWeiss);
    }
    const double ende = 0.1 * w + a * zelle;
    kasten_zeichnen(b, 0.11 * w, 0.4 * h, ende, 0.8 * h, kRot);
    // Only the printed number is rounded to two places; the bar uses the full average.
    farbtext_an(b, ende + 0.01 * w, 0.4 * h, druckForm(rundeGerade(a, 2)), kSchwarz, true);
}

void NotenErfassungFenster::spieler_eintragen() {
    const Spieldatei gelesen = spieldatei_lesen(spieldatei_praefix(SpielArt::Ligaspiele) + schluessel());
    (void)gelesen;
}

void NotenErfassungFenster::durchschnitt_zeigen() { noten_durchschnitt(); }

}  // namespace pwk
