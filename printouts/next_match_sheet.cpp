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

#include <stdexcept>

namespace pwk {

namespace {

void text_bei(PictureBox& b, double x, double y, const QString& t, double groesse, bool fett,
              const QColor& farbe = kSchwarz) {
    b.fontSize = groesse;
    farbtext_an(b, x, y, t, farbe, fett);
}

// A birthday in the short date form; nothing for an empty item or one that is no date.
QString geburtstag(const Item& i) {
    if (i.isEmpty() || i.toText().trimmed().isEmpty()) return QString();
    try {
        return i.toDate().format(QStringLiteral("dd.mm.yyyy"));
    } catch (const std::invalid_argument&) {
        return QString();
    }
}

}  // namespace

KommendesSpielDruckSeite::KommendesSpielDruckSeite() : DruckSeitenFenster(QString::fromLatin1(kName)) {
    setWindowTitle(QStringLiteral("Nächstes Spiel drucken"));
}

SeitenErgebnis KommendesSpielDruckSeite::seiteZeichnen() {
    // 1. The files first: the flags are read before the match plan window's controls, whose
    // load (when it is not loaded) clears them.
    QString eigene, kader;
    KaderDaten k;
    try {
        eigene = dateien::aktuelle_mannschaft_lesen();
        kader = dateien::aktueller_kader_lesen();
        k = kader_lesen(kader);
    } catch (const PwkFehler&) {
        k = {};  // no squad: empty lists
    }
    const Verfuegbarkeit flags = verfuegbarkeit_lesen();
    const Nummern pass = nummern_wenn_lesbar(Nummernart::Pass, kader);
    const Nummern ruecken = nummern_wenn_lesbar(Nummernart::Ruecken, kader);

    PictureBox& b = *seitenBild;
    b.clear();
    b.fontName = QStringLiteral("Tahoma");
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
    if (seite == QStringLiteral("Ausw")) spiel = gegner + QStringLiteral(" - ") + eigene;
    if (seite == QStringLiteral("Heim")) spiel = eigene + QStringLiteral(" - ") + gegner;
    if (!spiel.isEmpty()) text_bei(b, 0.25 * w, 0.12 * h, spiel, 16, true);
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
            msgbox(QStringLiteral("Datei nicht gefunden [Taktik]."), Knoepfe::Ok, QStringLiteral("Info"));
        }
        for (const Taktikposition& p : positionen) {
            const double cx = px + p.x * pw, cy = py + p.y * ph;
            const auto zelle = [&](double x1, double y1, double x2, double y2, const QColor& farbe) {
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

    // 7. Player list.
    const double x0 = 0.09 * w, y0 = 0.7 * h, rh = 0.6 * h / 28;
    int zeile = 0;
    int spielerzeilen = 0;
    const auto kopf = [&](const QString& titel) {
        const double oben = y0 + (zeile - 1) * rh;
        b.filledBox(x0, oben, x0 + 0.5 * w, oben + rh, RGB(80, 80, 80));
        text_bei(b, x0 + 0.01 * pw, oben + 0.001 * ph, titel, 10, true, kWeiss);
        ++zeile;
    };
    // The names in one size, the one the longest listed name needs before the birthdays'
    // column, so that no name runs over its birthday.
    QStringList namen;
    for (int i = 1; i <= kVerfuegbarkeitZeilen; ++i)
        if (!item_text(k.kader_name[i]).isEmpty()) namen << item_text(k.kader_name[i]);
    b.fontSize = 10;
    const double namensgroesse = spaltengroesse(b, namen, 0.195 * pw, rh, false);
    const auto spielerzeile = [&](const QColor& marke, int kaderzeile) {
        const double oben = y0 + (zeile - 1) * rh;
        b.filledBox(x0, oben, x0 + 0.5 * w, oben + rh, spielerzeilen % 2 == 0 ? kWeiss : RGB(230, 230, 230));
        ++spielerzeilen;
        b.filledBox(x0 + 0.04 * w, oben, x0 + 0.045 * w, oben + rh, marke);
        if (kaderzeile > 0) {
            const std::size_t i = static_cast<std::size_t>(kaderzeile - 1);
            const double ty = oben + 0.001 * ph;
            text_bei(b, x0 + 0.005 * pw, ty, ruecken[i], 10, false);
            b.fontSize = namensgroesse;
            zeilentext_an(b, x0 + 0.05 * pw, oben, x0 + 0.245 * pw, oben + rh, item_text(k.kader_name[kaderzeile]),
                          kSchwarz, false);
            text_bei(b, x0 + 0.25 * pw, ty, geburtstag(k.kader_geburtstag[kaderzeile]), 10, false);
            text_bei(b, x0 + 0.4 * pw, ty, pass[i], 10, false);
        }
        ++zeile;
    };
    kopf(QStringLiteral("Spielerkader"));
    text_bei(b, x0 + 0.25 * pw, y0 - rh + 0.001 * ph, QStringLiteral("Geb."), 10, true, kWeiss);
    text_bei(b, x0 + 0.4 * pw, y0 - rh + 0.001 * ph, QStringLiteral("Passn."), 10, true, kWeiss);
    for (int r = 1; r <= 11; ++r) spielerzeile(RGB(0, 255, 0), 0);
    kopf(QStringLiteral("Ersatzbank"));
    for (int i = 1; i <= kVerfuegbarkeitZeilen; ++i)
        if (!item_text(k.kader_name[i]).isEmpty() && flags[static_cast<std::size_t>(i - 1)] == 0)
            spielerzeile(RGB(255, 255, 0), i);
    kopf(QStringLiteral("Nicht Verfügbar"));
    for (int i = 1; i <= kVerfuegbarkeitZeilen; ++i)
        if (flags[static_cast<std::size_t>(i - 1)] > 0) spielerzeile(RGB(255, 0, 0), i);
    b.box(x0, y0 - rh, x0 + 0.5 * w, y0 + 27 * rh, kSchwarz);

    // 8. Notes.
    b.box(x0 + 0.52 * w, y0 - rh, x0 + w, y0 + 27 * rh, kSchwarz);
    b.filledBox(x0 + 0.52 * w, y0 - rh, x0 + w, y0, RGB(80, 80, 80));
    text_bei(b, x0 + 0.52 * w + 0.01 * pw, y0 - rh + 0.001 * ph, QStringLiteral("Notizen"), 10, true, kWeiss);
    for (int i = 1; i <= 25; ++i) b.line(x0 + 0.55 * w, y0 + i * rh, x0 + 0.97 * w, y0 + i * rh, RGB(210, 210, 210));
    return SeitenErgebnis::Gezeichnet;
}

void naechstes_spiel_registrieren() { Forms::registerForm<KommendesSpielDruckSeite>(); }

}  // namespace pwk
