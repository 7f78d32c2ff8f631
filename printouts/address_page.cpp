#include "printouts/address_page.h"

#include "core/gemeinsame_dateien.h"
#include "core/kader.h"
#include "mainwindow/main_window.h"
#include "platform/msgbox.h"
#include "platform/picture_box.h"
#include "platform/picture_drawing.h"
#include "platform/printer.h"
#include "printouts/page_frame.h"
#include "squad/squad_common.h"

#include <QDir>

#include <algorithm>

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

    b.filledBox(0.1 * W, 0.1 * H, 1.1 * W, 0.14 * H, RGB(220, 220, 220));
    farbtext_an(b, 0.11 * W, 0.11 * H, QStringLiteral("Spielerkader - Adressen"), kSchwarz, true);
    b.line(0.1 * W, 0.14 * H, 1.1 * W, 0.14 * H, kSchwarz);
    kasten_zeichnen(b, 0, 0.162 * H, 1.1 * W, 0.2 * H, RGB(160, 160, 160));
    farbtext_an(b, 0.11 * W, 0.15 * H, QStringLiteral("Nr. / Name"), kSchwarz, true);
    farbtext_an(b, 0.34 * W, 0.15 * H, QStringLiteral("Anschrift"), kSchwarz, true);
    farbtext_an(b, 0.34 * W, 0.17 * H, QStringLiteral("Strasse / Adresse"), kSchwarz, false);
    farbtext_an(b, 0.63 * W, 0.15 * H, QStringLiteral("Telefonnummern"), kSchwarz, true);
    farbtext_an(b, 0.63 * W, 0.17 * H, QStringLiteral("Telefon / Handy"), kSchwarz, false);

    const double p = 0.8 / 25;
    for (int i = erster; i <= letzter; ++i) {
        const int j = i - erster + 1;
        const double y = (0.2 + (j - 1) * p) * H;
        const double m = (0.2 + (j - 0.5) * p) * H;
        b.filledBox(0.1 * W, y, 1.1 * W, m, j % 2 == 1 ? RGB(230, 230, 230) : RGB(245, 245, 245));
        b.line(0.1 * W, y, 1.1 * W, y, RGB(120, 120, 120));
        const double z1 = y + 0.0001 * H;
        text_an(b, 0.11 * W, z1, QStringLiteral("[ %1 ]").arg(i));
        text_an(b, 0.17 * W, z1, item_text(k.kader_name[i]));
        text_an(b, 0.34 * W, z1, item_text(k.kader_strasse[i]));
        text_an(b, 0.63 * W, z1, item_text(k.kader_telefon1[i]));
        text_an(b, 0.85 * W, z1, item_text(k.kader_handy[i]));
        const double z2 = m + 0.0001 * H;
        text_an(b, 0.34 * W, z2, item_text(k.kader_ort[i]));
        text_an(b, 0.63 * W, z2, item_text(k.kader_telefon2[i]));
    }

    b.fillStyle = FuellStil::Transparent;
    b.box(0.09 * W, 0.09 * H, 1.11 * W, 1.05 * H, kSchwarz);
    b.box(0.09 * W, 1.06 * H, 1.11 * W, 1.24 * H, kSchwarz);
    b.line(0.33 * W, 0.2 * H, 0.33 * W, 1.05 * H, RGB(210, 210, 210));
    b.line(0.62 * W, 0.2 * H, 0.62 * W, 1.05 * H, RGB(210, 210, 210));
}

}  // namespace

Form21::Form21() : DruckSeitenFenster(kName) { setWindowTitle(QStringLiteral("Spielerkader (Adresse, Telefon) drucken")); }

SeitenErgebnis Form21::seiteZeichnen() {
    Picture1->fontName = QStringLiteral("Tahoma");
    const KaderDaten k = kader_lesen(dateien::aktueller_kader_lesen());
    anzahl_ = k.kader_anzahl;
    if (k.kader_anzahl < 1) {
        msgbox(QStringLiteral("Es wurden keine Spielerdaten im Datenbestand gefunden..."), Knoepfe::Ok, kInfo);
        return SeitenErgebnis::Fehler;
    }
    const int erster = (seite_ - 1) * kAdressenJeSeite + 1;
    seite_zeichnen(*Picture1, k, erster, std::min(k.kader_anzahl, erster + kAdressenJeSeite - 1));
    return SeitenErgebnis::Gezeichnet;
}

void Form21::Load() { drucken(); }

DruckErgebnis Form21::drucken() {
    letzterDruck_ = {};
    seite_ = 1;
    // The page's own message has been shown when nothing could be drawn.
    if (seite_vorbereiten(*this) != SeitenErgebnis::Gezeichnet) return letzterDruck_;

    DruckAuftrag auftrag;
    bool ok = auftrag.start() && auftrag.drawPicture(*Picture2, 0, 0);
    const int seiten = (anzahl_ + kAdressenJeSeite - 1) / kAdressenJeSeite;
    for (int s = 2; ok && s <= seiten; ++s) {
        seite_ = s;
        ok = seiteNeuZeichnen() == SeitenErgebnis::Gezeichnet;
        if (!ok) break;
        seite_kopieren(*Picture1, *Picture2);
        ok = auftrag.neuSeite() && auftrag.drawPicture(*Picture2, 0, 0);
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
    Forms::registerForm<Form21>();
}

}  // namespace pwk
