/*
 * Draws the sheet for the next match: pairing and date, a pitch with a box per position, the
 * player list and a ruled area for notes. The squad, the availability flags and the numbers are
 * read first, then the match plan window is asked for match and tactic. The sheet is drawn from
 * top to bottom in page units w and h. The player list is counted before its first row is drawn,
 * because the count sets the row height and the row height limits the text size.
 */
#include "printouts/next_match_sheet.h"

#include "core/dateien/fehler.h"
#include "core/dateien/gemeinsame_dateien.h"
#include "core/kader/kader.h"
#include "core/kader/nummern.h"
#include "core/saison/verfuegbarkeit.h"
#include "core/spiel/taktik.h"
#include "match/matchplan_window.h"
#include "platform/msgbox.h"
#include "platform/picture_box.h"
#include "platform/picture_drawing.h"
#include "printouts/page_frame.h"

#include <algorithm>
#include <stdexcept>

namespace pwk {

namespace {

// The size stays set on the picture after the call, so later code that needs another size has to
// set it itself.
void text_bei(PictureBox& b, double x, double y, const QString& t, double groesse, bool fett,
              const QColor& farbe = kSchwarz) {
    b.fontSize = groesse;
    farbtext_an(b, x, y, t, farbe, fett);
}

// A birthday in the short date form; nothing for an empty item or one that is no date.
QString geburtstag(const Item& i) {
    if (i.isEmpty() || i.toText().trimmed().isEmpty()) return QString();
    try {
        // An entry that is no date makes toDate throw; the cell then stays empty and the rest of
        // the sheet is still drawn.
        return i.toDate().format(QStringLiteral("dd.mm.yyyy"));
    } catch (const std::invalid_argument&) {
        return QString();
    }
}

}  // namespace

KommendesSpielDruckSeite::KommendesSpielDruckSeite() : DruckSeitenFenster(QString::fromLatin1(kName)) {
    setWindowTitle(QStringLiteral("Nächstes Spiel drucken"));
}

// The only return is Gezeichnet. A squad or a tactic that cannot be read leaves gaps in the sheet
// instead of stopping it.
SeitenErgebnis KommendesSpielDruckSeite::seiteZeichnen() {
    // 1. The files first: the flags are read before the match plan window's controls, whose
    // load (when it is not loaded) clears them.
    QString eigene, kader;
    KaderDaten k;
    try {
        // The own team's name is read first, so it is kept for the pairing when one of the two
        // squad reads after it fails.
        eigene = dateien::aktuelle_mannschaft_lesen();
        kader = dateien::aktueller_kader_lesen();
        k = kader_lesen(kader);
    } catch (const PwkFehler&) {
        k = {};  // no squad: empty lists
    }
    // Flags, pass and shirt numbers count from 0, the squad's fields from 1: the player in
    // kader_name[1] has flags[0], pass[0] and ruecken[0].
    const Verfuegbarkeit flags = verfuegbarkeit_lesen();
    const Nummern pass = nummern_wenn_lesbar(Nummernart::Pass, kader);
    const Nummern ruecken = nummern_wenn_lesbar(Nummernart::Ruecken, kader);

    PictureBox& b = *seitenBild;
    b.clear();
    b.fontName = QStringLiteral("Tahoma");
    // The width is divided by 1.25 and the height by 2.25. The page frame, 0.09 to 1.11 w and 0.09
    // to 1.28 h, thus covers about 7 to 89 percent of the width and 4 to 57 percent of the height.
    const SeitenEinheiten einheitenw = einheiten_setzen(b, Einheitenpaar::Seitenfenster);
    const double w = einheitenw.b, h = einheitenw.h;

    // 3. Header.
    const QColor hellgrau = RGB(230, 230, 230);
    b.filledBox(0.09 * w, 0.11 * h, 1.11 * w, 0.12 * h, hellgrau);
    b.filledBox(0.09 * w, 0.15 * h, 1.11 * w, 0.16 * h, hellgrau);
    b.box(0.09 * w, 0.09 * h, 1.11 * w, 1.28 * h, kSchwarz);
    text_bei(b, 0.12 * w, 0.11 * h, QStringLiteral("Spiel:"), 8, true);
    MatchplanFenster& plan = Forms::of<MatchplanFenster>();
    const QString seite = plan.spielortAuswahl->text();
    const QString gegner = plan.gegnerAuswahl->text();
    QString spiel;
    // Away puts the opponent first, home the own team. With any other text in the field spiel
    // stays empty and the line is left blank.
    if (seite == QStringLiteral("Ausw")) spiel = gegner + QStringLiteral(" - ") + eigene;
    if (seite == QStringLiteral("Heim")) spiel = eigene + QStringLiteral(" - ") + gegner;
    // The pairing at 16 pt, smaller where two long club names would run past the frame.
    if (!spiel.isEmpty()) {
        b.fontSize = 16;
        zeilentext_an(b, 0.25 * w, 0.12 * h, 1.1 * w, 0.152 * h, spiel, kSchwarz, true);
    }
    text_bei(b, 0.12 * w, 0.15 * h, QStringLiteral("Spieldatum:"), 8, true);
    text_bei(b, 0.25 * w, 0.16 * h, plan.spieldatumFeld->text(), 10, false);

    // 4. Pitch.
    const double px = 0.09 * w, py = 0.225 * h, pw = 1.02 * w, ph = 0.45 * h;
    b.filledBox(px, py, px + pw, py + ph, RGB(230, 255, 230));
    b.box(px, py, px + pw, py + ph, kSchwarz);
    const auto feld = [&](double x1, double y1, double x2, double y2) {
        b.box(px + x1 * pw, py + y1 * ph, px + x2 * pw, py + y2 * ph, kSchwarz);
    };
    feld(0.05, 0.05, 0.95, 0.95);
    feld(0.3, 0.05, 0.7, 0.2);
    feld(0.3, 0.8, 0.7, 0.95);
    b.line(px + 0.05 * pw, py + 0.5 * ph, px + 0.95 * pw, py + 0.5 * ph, kSchwarz);

    // 5. Positions: no tactic selected, no boxes; a missing tactic file, named once.
    const QString taktik = plan.taktikenListe->text();
    b.fontSize = 10;
    if (plan.taktikenListe->listIndex() >= 0) {
        std::vector<Taktikposition> positionen;
        try {
            positionen = taktik_lesen(taktik);
        } catch (const PwkFehler&) {
            // The list of positions is still empty here, so after the message the pitch is printed
            // without boxes.
            msgbox(QStringLiteral("Datei nicht gefunden [Taktik]."), Knoepfe::Ok, QStringLiteral("Info"));
        }
        for (const Taktikposition& p : positionen) {
            // A position is the centre of its box as a fraction of the pitch. For x = 0.5 and y =
            // 0.9 the box runs from 0.4 to 0.6 of the width and from 0.85 to 0.95 of the height.
            const double cx = px + p.x * pw, cy = py + p.y * ph;
            const auto zelle = [&](double x1, double y1, double x2, double y2, const QColor& farbe) {
                // The filling goes before the outline, which it would otherwise cover.
                b.filledBox(x1, y1, x2, y2, farbe);
                b.box(x1, y1, x2, y2, kSchwarz);
            };
            b.box(cx - 0.1 * pw, cy - 0.05 * ph, cx + 0.1 * pw, cy + 0.05 * ph, kSchwarz);
            zelle(cx - 0.1 * pw, cy - 0.05 * ph, cx - 0.07 * pw, cy, kBlau);
            zelle(cx - 0.07 * pw, cy - 0.05 * ph, cx + 0.1 * pw, cy, kWeiss);
            zelle(cx - 0.1 * pw, cy, cx + 0.1 * pw, cy + 0.05 * ph, kWeiss);
        }
    }

    // 6. The frame once more.
    b.box(0.09 * w, 0.09 * h, 1.11 * w, 1.28 * h, kSchwarz);

    // 7. Player list: the eleven starters' empty rows, the bench and the players not
    // available, each under its heading. Every row stands inside the page's frame: a long
    // bench brings the rows closer and the list's texts down to the one size its rows hold.
    QStringList bank, fehlen;
    for (int i = 1; i <= kVerfuegbarkeitZeilen; ++i) {
        // A row drops out only if it has neither a name nor a flag. A named row with flag 0 goes
        // to the bench, and a row with a flag above 0 to the players not available, even without a
        // name.
        if (item_text(k.kader_name[i]).isEmpty() && flags[static_cast<std::size_t>(i - 1)] == 0) continue;
        (flags[static_cast<std::size_t>(i - 1)] > 0 ? fehlen : bank) << QString::number(i);
    }
    // Three headings and eleven starters are fixed, the rest depends on the squad.
    const int reihen = 3 + 11 + static_cast<int>(bank.size() + fehlen.size());
    const double x0 = 0.09 * w, wunsch = 0.6 * h / 28, oben0 = 0.7 * h - wunsch, fuss = 1.27 * h;
    // The room from oben0 to fuss holds 27.6 rows of the wished height. Up to 13 listed players,
    // 27 rows, keep it; 25 players make 39 rows, which shrink from about 0.0214 h to 0.0152 h.
    const double rh = std::min(wunsch, (fuss - oben0) / reihen);
    // Rows are placed at y0 + (zeile - 1) * rh, so row 0, the first heading, begins exactly at
    // oben0.
    const double y0 = oben0 + rh;
    const double listenfuss = std::max(0.7 * h + 27 * wunsch, oben0 + reihen * rh);
    int zeile = 0;
    int spielerzeilen = 0;
    // The texts of a row in one size, the one the longest needs in its column.
    QStringList nummern, namen, geburtstage, passnummern;
    for (int i = 1; i <= kVerfuegbarkeitZeilen; ++i) {
        if (item_text(k.kader_name[i]).isEmpty()) continue;
        nummern << ruecken[static_cast<std::size_t>(i - 1)];
        namen << item_text(k.kader_name[i]);
        geburtstage << geburtstag(k.kader_geburtstag[i]);
        passnummern << pass[static_cast<std::size_t>(i - 1)];
    }
    b.fontSize = 10;
    // Each width is the distance between the two x values that spielerzeile passes to zelle, such
    // as 0.32 - 0.05 = 0.27 for the name. Whoever moves a column must change both, or the size is
    // measured for the wrong room.
    const double groesse = gemeinsame_spaltengroesse(
        b, {Spaltenmass{nummern, 0.04 * pw}, Spaltenmass{namen, 0.27 * pw}, Spaltenmass{geburtstage, 0.095 * pw},
            Spaltenmass{passnummern, 0.065 * pw}},
        rh);
    const QStringList titel = {QStringLiteral("Spielerkader"), QStringLiteral("Ersatzbank"),
                               QStringLiteral("Nicht Verfügbar")};
    const double titelgroesse = gemeinsame_spaltengroesse(
        b, {Spaltenmass{titel, 0.235 * pw, true}, Spaltenmass{{QStringLiteral("Geb.")}, 0.095 * pw, true},
            Spaltenmass{{QStringLiteral("Passn.")}, 0.065 * pw, true}},
        rh);
    const auto zelle = [&](double x1, double x2, double oben, const QString& t, double g, bool fett, const QColor& farbe) {
        b.fontSize = g;
        zeilentext_an(b, x0 + x1 * pw, oben, x0 + x2 * pw, oben + rh, t, farbe, fett);
    };
    const auto kopf = [&](const QString& ueberschrift) {
        const double oben = y0 + (zeile - 1) * rh;
        b.filledBox(x0, oben, x0 + 0.5 * w, oben + rh, RGB(80, 80, 80));
        zelle(0.01, 0.245, oben, ueberschrift, titelgroesse, true, kWeiss);
        ++zeile;
    };
    // The stripes follow spielerzeilen and not zeile, so a heading in between does not break the
    // alternation. A kaderzeile of 0 draws the empty row with its marker only, to be filled in by
    // hand.
    const auto spielerzeile = [&](const QColor& marke, int kaderzeile) {
        const double oben = y0 + (zeile - 1) * rh;
        b.filledBox(x0, oben, x0 + 0.5 * w, oben + rh, spielerzeilen % 2 == 0 ? kWeiss : RGB(230, 230, 230));
        ++spielerzeilen;
        b.filledBox(x0 + 0.04 * w, oben, x0 + 0.045 * w, oben + rh, marke);
        if (kaderzeile > 0) {
            const std::size_t i = static_cast<std::size_t>(kaderzeile - 1);
            zelle(0.005, 0.045, oben, ruecken[i], groesse, false, kSchwarz);
            zelle(0.05, 0.32, oben, item_text(k.kader_name[kaderzeile]), groesse, false, kSchwarz);
            zelle(0.325, 0.42, oben, geburtstag(k.kader_geburtstag[kaderzeile]), groesse, false, kSchwarz);
            zelle(0.425, 0.49, oben, pass[i], groesse, false, kSchwarz);
        }
        ++zeile;
    };
    kopf(QStringLiteral("Spielerkader"));
    // These two stand on the bar of the first heading and must follow it, because kopf fills the
    // whole row.
    zelle(0.325, 0.42, oben0, QStringLiteral("Geb."), titelgroesse, true, kWeiss);
    zelle(0.425, 0.49, oben0, QStringLiteral("Passn."), titelgroesse, true, kWeiss);
    for (int r = 1; r <= 11; ++r) spielerzeile(RGB(0, 255, 0), 0);
    kopf(QStringLiteral("Ersatzbank"));
    for (const QString& i : bank) spielerzeile(RGB(255, 255, 0), i.toInt());
    kopf(QStringLiteral("Nicht Verfügbar"));
    for (const QString& i : fehlen) spielerzeile(RGB(255, 0, 0), i.toInt());
    b.fontSize = 10;
    // The frame comes after the rows, whose fillings reach its edges and would cover it.
    b.box(x0, oben0, x0 + 0.5 * w, listenfuss, kSchwarz);

    // 8. Notes, as tall as the list.
    b.box(x0 + 0.52 * w, oben0, x0 + w, listenfuss, kSchwarz);
    // Its heading strip level with the list's first.
    b.filledBox(x0 + 0.52 * w, oben0, x0 + w, oben0 + rh, RGB(80, 80, 80));
    b.fontSize = titelgroesse;
    zeilentext_an(b, x0 + 0.52 * w + 0.01 * pw, oben0, x0 + w, oben0 + rh, QStringLiteral("Notizen"), kWeiss, true);
    b.fontSize = 10;
    // The note lines keep the wished spacing even when a long bench makes the rows lower. The last
    // one lies near 1.236 h, inside the box.
    for (int i = 1; i <= 25; ++i)
        b.line(x0 + 0.55 * w, 0.7 * h + i * wunsch, x0 + 0.97 * w, 0.7 * h + i * wunsch, RGB(210, 210, 210));
    return SeitenErgebnis::Gezeichnet;
}

void naechstes_spiel_registrieren() { Forms::registerForm<KommendesSpielDruckSeite>(); }

}  // namespace pwk
