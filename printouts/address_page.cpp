#include "printouts/address_page.h"
#include "printouts/squad_print.h"

#include "core/dateien/gemeinsame_dateien.h"
#include "core/kader/kader.h"
#include "mainwindow/main_window.h"
#include "platform/msgbox.h"
#include "platform/picture_box.h"
#include "platform/picture_drawing.h"
#include "platform/printer.h"
#include "printouts/page_frame.h"
#include "squad/squad_common.h"

#include <QDir>

#include <algorithm>
#include <vector>

namespace pwk {

namespace {

const QString kInfo = QStringLiteral("Info");


// One page: players erster to letzter (1-based) in page rows 1, 2, ...
void seite_zeichnen(PictureBox& b, const KaderDaten& k, int erster, int letzter) {
    const SeitenEinheiten einheitenW = einheiten_setzen(b, Einheitenpaar::Seitenfenster);
    const double W = einheitenW.b, H = einheitenW.h;
    b.clear();
    b.fontName = QStringLiteral("Tahoma");
    b.fontSize = 8;

    // Every text in its cell by the cell rule; the rows touch, so each starts inside its own.
    const auto zelle = [&](double links, double oben, double rechts, double unten, const QString& t, bool fett) {
        zellentext_an(b, links * W, oben, rechts * W, unten, t, kSchwarz, fett, Zellenlage::AnfangInnen);
    };
    const double p = 0.8 / 25;
    const double zeile = 0.5 * p * H;
    // A row's texts by column, up to the next column's rule or start, each half a row high:
    // number, name, street, phone and mobile on the upper line, place and phone II on the
    // lower one.
    struct Eintrag {
        double links, rechts;
        bool unten;
        QString text;
    };
    // A column that a rule ends keeps 0.01 W clear of it, as the next one starts 0.01 W after it.
    const auto eintraege = [&](int i) {
        return std::vector<Eintrag>{{0.11, 0.17, false, QStringLiteral("[ %1 ]").arg(i)},
                                    {0.34, 0.61, false, item_text(k.kader_strasse[i])},
                                    {0.63, 0.84, false, item_text(k.kader_telefon1[i])},
                                    {0.85, 1.1, false, item_text(k.kader_handy[i])},
                                    {0.34, 0.61, true, item_text(k.kader_ort[i])},
                                    {0.63, 0.84, true, item_text(k.kader_telefon2[i])}};
    };
    // A name too long for the upper line goes onto both, its given names over its surname.
    constexpr double kNameRechts = 0.32;
    const double namensbreite = (kNameRechts - 0.17) * W;
    // The body's one size over the whole squad, so that no long name stands smaller than its
    // neighbours and every page of the list prints in the same size; a name is measured by
    // the lines it may take.
    Koerpergroesse koerper(Zellenlage::AnfangInnen);
    for (int i = 1; i <= k.kader_anzahl; ++i) {
        for (const Eintrag& e : eintraege(i)) koerper.dazu((e.rechts - e.links) * W, zeile, e.text);
        for (const QString& t : namen_in_zwei_zeilen(item_text(k.kader_name[i]))) koerper.dazu(namensbreite, zeile, t);
    }

    // The title and the headings take the body's size, so that no column mixes sizes.
    b.fontSize = koerper.groesse(b);
    b.filledBox(0.1 * W, 0.1 * H, 1.1 * W, 0.14 * H, RGB(220, 220, 220));
    zelle(0.11, 0.1 * H, 1.1, 0.14 * H, QStringLiteral("Spielerkader - Adressen"), true);
    b.line(0.1 * W, 0.14 * H, 1.1 * W, 0.14 * H, kSchwarz);
    // The heading band holds both heading lines and starts inside the frame.
    kasten_zeichnen(b, 0.1 * W, 0.15 * H, 1.1 * W, 0.2 * H, RGB(160, 160, 160));
    const double kopfMitte = 0.175 * H;
    zelle(0.11, 0.15 * H, 0.33, kopfMitte, QStringLiteral("Nr. / Name"), true);
    zelle(0.34, 0.15 * H, 0.62, kopfMitte, QStringLiteral("Anschrift"), true);
    zelle(0.34, kopfMitte, 0.62, 0.2 * H, QStringLiteral("Straße / Adresse"), false);
    zelle(0.63, 0.15 * H, 1.1, kopfMitte, QStringLiteral("Telefonnummern"), true);
    zelle(0.63, kopfMitte, 1.1, 0.2 * H, QStringLiteral("Telefon / Handy"), false);
    for (int i = erster; i <= letzter; ++i) {
        const int j = i - erster + 1;
        const double y = (0.2 + (j - 1) * p) * H;
        const double m = y + zeile;
        b.filledBox(0.1 * W, y, 1.1 * W, m, j % 2 == 1 ? RGB(230, 230, 230) : RGB(245, 245, 245));
        b.line(0.1 * W, y, 1.1 * W, y, RGB(120, 120, 120));
        for (const Eintrag& e : eintraege(i)) {
            const double oben = e.unten ? m : y;
            zelle(e.links, oben, e.rechts, oben + zeile, e.text, false);
        }
        const QString name = item_text(k.kader_name[i]);
        const QStringList teile = namen_in_zwei_zeilen(name);
        const bool eineZeile =
            teile.size() == 1 ||
            spaltengroesse(b, {name}, namensbreite, zeile, false, Zellenlage::AnfangInnen) >= b.fontSize;
        if (eineZeile) {
            zelle(0.17, y, kNameRechts, m, name, false);
        } else {
            zelle(0.17, y, kNameRechts, m, teile[0], false);
            zelle(0.17, m, kNameRechts, m + zeile, teile[1], false);
        }
    }
    b.fontSize = 8;

    b.fillStyle = FuellStil::Transparent;
    b.box(kKaderRahmenLinks * W, 0.09 * H, kKaderRahmenRechts * W, 1.05 * H, kSchwarz);
    b.box(kKaderRahmenLinks * W, 1.06 * H, kKaderRahmenRechts * W, 1.24 * H, kSchwarz);
    b.line(0.33 * W, 0.2 * H, 0.33 * W, 1.05 * H, RGB(210, 210, 210));
    b.line(0.62 * W, 0.2 * H, 0.62 * W, 1.05 * H, RGB(210, 210, 210));
}

}  // namespace

AdresslisteDruckSeite::AdresslisteDruckSeite() : DruckSeitenFenster(kName) { setWindowTitle(QStringLiteral("Spielerkader (Adresse, Telefon) drucken")); }

SeitenErgebnis AdresslisteDruckSeite::seiteZeichnen() {
    seitenBild->fontName = QStringLiteral("Tahoma");
    const KaderDaten k = kader_lesen(dateien::aktueller_kader_lesen());
    anzahl_ = k.kader_anzahl;
    if (k.kader_anzahl < 1) {
        msgbox(QStringLiteral("Es wurden keine Spielerdaten im Datenbestand gefunden..."), Knoepfe::Ok, kInfo);
        return SeitenErgebnis::Fehler;
    }
    const int erster = (seite_ - 1) * kAdressenJeSeite + 1;
    seite_zeichnen(*seitenBild, k, erster, std::min(k.kader_anzahl, erster + kAdressenJeSeite - 1));
    return SeitenErgebnis::Gezeichnet;
}

void AdresslisteDruckSeite::Load() { drucken(); }

DruckErgebnis AdresslisteDruckSeite::drucken() {
    letzterDruck_ = {};
    seite_ = 1;
    // The page's own message has been shown when nothing could be drawn.
    if (seite_vorbereiten(*this) != SeitenErgebnis::Gezeichnet) return letzterDruck_;

    DruckAuftrag auftrag;
    bool ok = auftrag.start() && auftrag.drawPicture(*druckBild, 0, 0);
    const int seiten = (anzahl_ + kAdressenJeSeite - 1) / kAdressenJeSeite;
    for (int s = 2; ok && s <= seiten; ++s) {
        seite_ = s;
        ok = seiteNeuZeichnen() == SeitenErgebnis::Gezeichnet;
        if (!ok) break;
        seite_kopieren(*seitenBild, *druckBild);
        ok = auftrag.neuSeite() && auftrag.drawPicture(*druckBild, 0, 0);
    }
    ok = ok && auftrag.ende();
    if (seite_ != 1) {
        seite_ = 1;
        seiteNeuZeichnen();  // the window shows the first page again
    }

    letzterDruck_.gedruckt = ok;
    if (!ok) {
        letzterDruck_.fehler = QStringLiteral("Der Ausdruck ist fehlgeschlagen. ") + auftrag.fehler();
        msgbox(letzterDruck_.fehler, Knoepfe::Ok, kInfo);
    } else if (!auftrag.pdfPfad().isEmpty()) {
        letzterDruck_.pdfPfad = auftrag.pdfPfad();
        msgbox(QStringLiteral("Der Ausdruck wurde als PDF gespeichert: ") + QDir::toNativeSeparators(auftrag.pdfPfad()),
               Knoepfe::Ok, kInfo);
    }
    return letzterDruck_;
}

void adressliste_registrieren() {
    Forms::registerForm<AdresslisteDruckSeite>();
}

}  // namespace pwk
