#include "exercises/ebook.h"

#include "platform/fortschritt.h"

#include "core/dateien/einstellungen.h"
#include "core/dateien/fehler.h"
#include "core/dateien/numbers.h"
#include "core/training/uebung.h"
#include "core/training/uebungskatalog.h"
#include "exercises/uebung_zeichnen.h"
#include "platform/msgbox.h"
#include "platform/picture_drawing.h"
#include "platform/printer.h"
#include "start/start_screen.h"

#include <algorithm>
#include <cmath>

namespace pwk {

namespace {

const QColor kGrauA = RGB(130, 130, 130);
const QColor kGrauB = RGB(150, 150, 150);
const QColor kHellgrau = RGB(210, 210, 210);
const QColor kDunkelgrau = RGB(50, 50, 50);
// Grey writing on white that still reads (3.9 : 1); words on the grey boxes are black.
const QColor kSchriftgrau = kGrauA;

// A text whose anchor is (x, y): its top-left corner 0.005 W to the right and 0.001 H below.
void anker(PictureBox& b, double x, double y, const QString& t, const QColor& farbe, bool fett, double groesse) {
    tahomatext_an(b, x + 0.005 * b.breite(), y + 0.001 * b.hoehe(), t, farbe, fett, groesse);
}

void weiss(PictureBox& b) {
    b.clear();
    b.filledBox(0, 0, b.breite(), b.hoehe(), kWeiss);
}

// A number with at least two (or three) digits.
QString ziffern(int n, int stellen) { return QStringLiteral("%1").arg(n, stellen, 10, QLatin1Char('0')); }

// How many exercises a category holds, as a reader says it: "1 Übung", "12 Übungen".
QString anzahl_uebungen(int n) {
    return n == 1 ? QStringLiteral("1 Übung") : QStringLiteral("%1 Übungen").arg(n);
}

PictureBox* neuesBild(QWidget* eltern, const QString& name) {
    auto* b = new PictureBox(eltern, name);
    b->setBorder(false);
    return b;
}

// A part of a page: drawn into while the page is put together and painted onto the printer
// page at its own place. The parts share the page picture's top and are never shown.
PictureBox* neuerSeitenteil(PictureBox* seite, const QString& name) {
    PictureBox* b = neuesBild(seite, name);
    b->hide();
    return b;
}

// How an exercise's texts are set in its text box: the heading row and the description at
// one size, the largest from 8 pt down to 6 pt at which the whole description stands in the
// box. Each line stands above a ruling line of its own that runs below the letters reaching
// under the line, the lines a tenth of the box apart or closer where they need it; a
// description too long for ruled lines at a size stands without the ruling, its lines as close
// as the cell texts' lines, before it is made smaller. A line beside the category boxes ends
// before them; one above or below them runs on to the ruling's end.
struct Textsatz {
    double groesse = 8;
    double balkenUnten = 0;  // the foot of the heading row's bars
    double oben = 0;  // the top of the first line
    double abstand = 0;  // from one line (and its ruling line) to the next
    double ueberLinie = 0;  // from a line's top to its ruling line
    int linien = 0;  // the ruling lines, one under each line and on down the box; 0 without
    QStringList zeilen;
};

// kastenOben and kastenUnten: where the category boxes begin and end (equal when there are
// none); schmal and breit: a line's room beside them and clear of them.
Textsatz textsatz(PictureBox& b, const QString& text, double schmal, double breit, double kastenOben,
                  double kastenUnten) {
    const double h = b.hoehe();
    const double pixel = b.abbildung().proPixelY;
    // The last ruling line stays inside the box.
    const double unten = h - pixel;
    Textsatz satz;
    const auto setzen = [&](double groesse, bool liniert) {
        const Schriftwahl schrift(b, QStringLiteral("Tahoma"), groesse, true);
        satz.groesse = groesse;
        satz.balkenUnten = std::max(0.08 * h, 0.011 * h + tiefste_tinte(b, true) + pixel);
        satz.oben = satz.balkenUnten + pixel;
        satz.ueberLinie = tiefste_tinte(b, false) + pixel;
        const double raum = unten - satz.oben - satz.ueberLinie;  // from the first line's foot to the last's
        const auto umbrechen = [&](double abstand) {
            return umbrochene_zeilen(b, text, [&](qsizetype j) {
                const double oben = satz.oben + static_cast<double>(j) * abstand;
                const bool frei = oben + satz.ueberLinie <= kastenOben || oben >= kastenUnten;
                return frei ? breit : schmal;
            }, groesse);
        };
        const auto kleinster = [&](const QStringList& z) {
            b.fontBold = false;
            return liniert ? satz.ueberLinie + pixel : zeilen_schritt(b, z, false);
        };
        const auto noetig = [&](const QStringList& z) {
            const double a = z.size() > 1 ? std::min(0.1 * h, raum / static_cast<double>(z.size() - 1)) : 0.1 * h;
            return std::max(a, kleinster(z));
        };
        // Closer lines may move a line beside the boxes, which makes it shorter: a few rounds
        // find the spacing the lines need.
        satz.abstand = 0.1 * h;
        satz.zeilen = umbrechen(satz.abstand);
        for (int runde = 0; runde < 4 && noetig(satz.zeilen) < satz.abstand; ++runde) {
            satz.abstand = noetig(satz.zeilen);
            satz.zeilen = umbrechen(satz.abstand);
        }
        satz.linien = liniert ? std::max(static_cast<int>(satz.zeilen.size()),
                                         static_cast<int>(std::floor(raum / satz.abstand + 1e-9)) + 1)
                              : 0;
        const bool passt = static_cast<double>(satz.zeilen.size() - 1) * satz.abstand <= raum + 1e-6;
        if (!passt && !liniert && groesse <= 6) {
            // Too long even so: as many lines as the box holds, the last ending in "…".
            const qsizetype passen = static_cast<qsizetype>(std::floor(raum / satz.abstand + 1e-9)) + 1;
            const QString rest = QStringList(satz.zeilen.mid(passen - 1)).join(u' ');
            const bool frei = satz.oben + static_cast<double>(passen - 1) * satz.abstand >= kastenUnten;
            satz.zeilen = satz.zeilen.mid(0, passen - 1);
            b.fontBold = false;
            satz.zeilen << auf_breite_gekuerzt(b, rest, frei ? breit : schmal, false);
        }
        return passt;
    };
    // The size before the ruling: a long description keeps the size and drops the ruling.
    for (double groesse = 8; groesse >= 6; groesse -= 0.5)
        for (const bool liniert : {true, false})
            if (setzen(groesse, liniert)) return satz;
    return satz;
}

}  // namespace

EbookDruckFenster::EbookDruckFenster() : Form(kName) {
    setWindowTitle(QStringLiteral("E-Book drucken"));
    seitenBild = neuesBild(this, QStringLiteral("seitenBild"));
    for (int k = 0; k < 5; ++k) {
        zeichnungsBilder.add(neuerSeitenteil(seitenBild, QStringLiteral("zeichnungsBilder(%1)").arg(k)));
        textBilder.add(neuerSeitenteil(seitenBild, QStringLiteral("textBilder(%1)").arg(k)));
    }
    deckblattBild = neuerSeitenteil(seitenBild, QStringLiteral("deckblattBild"));
    fusszeileBild = neuerSeitenteil(seitenBild, QStringLiteral("fusszeileBild"));
    titelBild = neuerSeitenteil(seitenBild, QStringLiteral("titelBild"));
    inhaltBild = neuerSeitenteil(seitenBild, QStringLiteral("inhaltBild"));
}

void EbookDruckFenster::Load() { drucken(); }

void EbookDruckFenster::titel_top() {
    PictureBox& b = *titelBild;
    const double W = b.breite();
    const double H = b.hoehe();
    const Einstellungen e = einstellungen();
    anker(b, 0.01 * W, 0.1 * H, QStringLiteral("E-Book - Übungen"), kSchwarz, true, 12);
    anker(b, 0.01 * W, 0.2 * H, QStringLiteral("PWK Pitchwerk"), kSchwarz, true, 24);
    if (!e.produktWebadresse().isEmpty()) anker(b, 0.01 * W, 0.4 * H, e.produktWebadresse(), kSchwarz, true, 12);
    if (!e.produktEmail().isEmpty()) anker(b, 0.01 * W, 0.5 * H, QStringLiteral("Kontakt: ") + e.produktEmail(), kBlau, true, 12);
    anker(b, 0.01 * W, 0.6 * H, QStringLiteral("geschrieben von ") + e.autor(), kSchwarz, true, 12);
}

void EbookDruckFenster::titel_blatt() {
    PictureBox& b = *inhaltBild;
    const double W = b.breite();
    const double H = b.hoehe();
    QStringList index;
    try {
        index = uebungsindex_lesen();
    } catch (const PwkFehler&) {
        // The print reports a damaged index before it draws; drawn alone, the rows stay empty.
    }
    const EbookPlan plan = ebook_plan(index);
    weiss(b);
    const double r = 0.7 * H / 20;
    for (std::size_t i = 0; i < plan.kategorien.size(); ++i) {
        const EbookKategorie& k = plan.kategorien[i];
        const double oben = 0.1 * H + static_cast<double>(i) * r;
        const double unten = oben + r;
        kasten_zeichnen(b, 0.01 * W, oben, 0.3 * W, unten, i % 2 == 0 ? kGrauA : kGrauB);
        anker(b, 0.01 * W, oben, k.wort, kSchwarz, true, 12);
        b.line(0.31 * W, unten, 0.6 * W, unten, kSchwarz);
        b.line(0.61 * W, unten, 0.8 * W, unten, kSchwarz);
        if (k.uebungen.isEmpty()) continue;
        anker(b, 0.31 * W, oben, anzahl_uebungen(static_cast<int>(k.uebungen.size())),
              kDunkelgrau, false, 12);
        anker(b, 0.61 * W, oben,
              QStringLiteral("Seite ") + ziffern(k.deckblatt, 2) + QStringLiteral(" - ") + ziffern(k.letzteSeite, 2),
              kDunkelgrau, false, 12);
    }
}

void EbookDruckFenster::deckblatt(const QString& kategorie_text, int anzahl_ue_kat) {
    PictureBox& b = *deckblattBild;
    const double W = b.breite();
    const double H = b.hoehe();
    weiss(b);
    // The lines one under the other from 0.46 of the height, each below the lowest ink of the
    // one above; the category as the cover's title between lines of one size.
    const struct {
        QString text;
        QColor farbe;
        double groesse;
    } zeilen[] = {
        {produktzeile(), kSchriftgrau, 12},
        {QStringLiteral("E-Book - Kategorie"), kSchriftgrau, 12},
        {kategorie_text, kSchwarz, 24},
        {QStringLiteral("Anzahl der Übungen: %1").arg(anzahl_ue_kat), kSchriftgrau, 12},
    };
    double y = 0.46 * H;
    for (const auto& z : zeilen) {
        anker(b, 0.2 * W, y, z.text, z.farbe, true, z.groesse);
        const Schriftwahl schrift(b, QStringLiteral("Tahoma"), z.groesse, true);
        y += tiefste_tinte(b, true) + 0.004 * H;
    }
    // A rule over and under the lines, across the cover, which the printer makes as wide as
    // the paper's printable width allows.
    b.line(0, 0.45 * H, W, 0.45 * H, kHellgrau);
    b.line(0, y + 0.01 * H, W, y + 0.01 * H, kHellgrau);
}

void EbookDruckFenster::seitenende(const QString& kategorie_text, int seiten_ausgabe) {
    PictureBox& b = *fusszeileBild;
    const double W = b.breite();
    const double H = b.hoehe();
    weiss(b);
    const QStringList& woerter = hauptkategorie_liste();
    for (int k = 1; k <= woerter.size(); ++k) {
        const int c = (k - 1) % 7 + 1;
        const int q = (k - 1) / 7;
        const double x1 = 0.01 * W + (c - 1) * W / 8;
        const double y1 = 0.01 * H + q * H / 4;
        const bool gewaehlt = woerter[k - 1] == kategorie_text;
        kasten_zeichnen(b, x1, y1, 0.01 * W + c * W / 8, 0.01 * H + (q + 1) * H / 4,
                        gewaehlt ? kBlau : (k % 2 == 1 ? kGrauA : kGrauB));
        anker(b, x1, y1, woerter[k - 1], gewaehlt ? kWeiss : kSchwarz, true, 8);
    }
    // The product, then its web address and e-mail address where the settings name them.
    const Einstellungen e = einstellungen();
    QString fuss = QStringLiteral("PWK Pitchwerk");
    if (!e.produktWebadresse().isEmpty()) fuss += QString(9, u' ') + e.produktWebadresse();
    if (!e.produktEmail().isEmpty()) fuss += QString(13, u' ') + e.produktEmail();
    // Under the strip at the strip's size, so the column of its first cells keeps one size.
    anker(b, 0.01 * W, 0.76 * H, fuss, kSchriftgrau, true, 8);
    anker(b, 0.9 * W, 0.5 * H, QStringLiteral("Seite ") + ziffern(seiten_ausgabe, 2), kSchwarz, true, 10);
}

void EbookDruckFenster::ebook_uebungen_einzeichnen(int nr, const QString& ue_file, const QString& kategorie_text,
                                        int anzahl_eingetragen) {
    std::optional<Uebung> u;
    if (!ue_file.isEmpty() && uebung_vorhanden(ue_file)) {
        try {
            u = uebung_lesen(ue_file);
        } catch (const PwkFehler&) {
            // A damaged file prints as a missing one: empty drawing, no description.
        }
    }
    if (u) {
        PictureBox& zeichnung = *zeichnungsBilder(nr);
        zeichnung.filledBox(0, 0, zeichnung.breite(), zeichnung.hoehe(), kWeiss);
        uebung_darstellen(QStringLiteral("EBOOK") + strForm(nr), *u, 1, false);
    }
    PictureBox& b = *textBilder(nr);
    const double w = b.breite();
    const double h = b.hoehe();
    const QString beschreibung = u ? u->beschreibung.toText() : QString();
    // The category boxes: rows 1 to 5 below 0.3 of the height, those with a category (an
    // exercise not found shows all five, empty).
    int ersteKategorie = 0, letzteKategorie = 0;
    for (int i = 1; i <= 5; ++i) {
        if ((u ? u->kategorie(i - 1) : QString()) == kOhneKategorie) continue;
        if (!ersteKategorie) ersteKategorie = i;
        letzteKategorie = i;
    }
    const double kastenOben = ersteKategorie ? 0.3 * h + ersteKategorie * h / 14 : 0;
    const double kastenUnten = ersteKategorie ? 0.3 * h + (letzteKategorie + 1) * h / 14 : 0;
    const Textsatz satz = textsatz(b, beschreibung, (0.69 - 0.01) * w, (0.89 - 0.01) * w, kastenOben, kastenUnten);
    const double s = satz.groesse;
    b.filledBox(0, 0, w, h, kWeiss);
    // The heading row: three bars as high as their words' ink needs at the box's size.
    kasten_zeichnen(b, 0.005 * w, 0.01 * h, 0.5 * w, satz.balkenUnten, kHellgrau);
    tahomatext_an(b, 0.01 * w, 0.011 * h, QStringLiteral("Beschreibung der Übung"), kSchwarz, true, s);
    kasten_zeichnen(b, 0.55 * w, 0.01 * h, 0.8 * w, satz.balkenUnten, kBlau);
    tahomatext_an(b, 0.56 * w, 0.011 * h, kategorie_text, kWeiss, true, s);
    b.filledBox(0.9 * w, 0.01 * h, w, satz.balkenUnten, RGB(230, 230, 230));
    // Dark on the light grey box, so the number reads.
    tahomatext_an(b, 0.91 * w, 0.011 * h, ziffern(anzahl_eingetragen, 3), kDunkelgrau, true, s);
    for (int j = 0; j < satz.linien; ++j) {
        const double y = satz.oben + j * satz.abstand + satz.ueberLinie;
        b.line(0.005 * w, y, 0.9 * w, y, kHellgrau);
    }
    for (int i = 1; i <= 5; ++i) {
        const QString k = u ? u->kategorie(i - 1) : QString();
        if (k == kOhneKategorie) continue;
        const double oben = 0.3 * h + i * h / 14;
        kasten_zeichnen(b, 0.7 * w, oben, w, 0.3 * h + (i + 1) * h / 14, RGB(240, 240, 240), kHellgrau);
        tahomatext_an(b, 0.705 * w, oben + 0.001 * h, k, kDunkelgrau, true, 6);
    }
    for (qsizetype j = 0; j < satz.zeilen.size(); ++j) {
        tahomatext_an(b, 0.01 * w, satz.oben + static_cast<double>(j) * satz.abstand, satz.zeilen[j], kSchwarz, false, s);
    }
}

DruckErgebnis EbookDruckFenster::drucken() {
    DruckErgebnis ergebnis;
    // The page picture and its boxes, as fractions of the page picture.
    seitenBild->setzeLage(0, 0, kSeitenBreite, kSeitenHoehe);
    const double W = kSeitenBreite;
    const double H = kSeitenHoehe;
    for (int k = 0; k < 5; ++k) {
        zeichnungsBilder(k)->setzeLage(0.01 * W, (0.01 + 0.11 * k) * H, 0.42 * W, 0.1 * H);
        textBilder(k)->setzeLage(0.5 * W, (0.01 + 0.11 * k) * H, 0.42 * W, 0.1 * H);
    }
    deckblattBild->setzeLage(0.1 * W, 0.1 * H, 0.8 * W, 0.4 * H);
    fusszeileBild->setzeLage(0.01 * W, 0.1 * H, 0.9 * W, 0.03 * H);
    titelBild->setzeLage(0.01 * W, 0.1 * H, 0.7 * W, 0.1 * H);
    inhaltBild->setzeLage(0.01 * W, 0.1 * H, 0.9 * W, 0.4 * H);
    titelBild->setPicture(startbild(QSize(465, 303)));

    QStringList index;
    try {
        index = uebungsindex_lesen();
    } catch (const PwkFehler& f) {
        msgbox(f.meldung(), Knoepfe::Ok, QStringLiteral("Info"));
        ergebnis.fehler = f.meldung();
        letzterDruck_ = ergebnis;
        return ergebnis;
    }
    const EbookPlan plan = ebook_plan(index);

    // The title page, and for every category with exercises its cover and its pages.
    int seiten = 1;
    for (const EbookKategorie& k : plan.kategorien) {
        const int m = static_cast<int>(k.uebungen.size());
        if (m > 0) seiten += 1 + (m + kEbookProSeite - 1) / kEbookProSeite;
    }
    if (msgbox(QStringLiteral("Das E-Book hat %1 Seiten. Jetzt drucken?").arg(seiten), Knoepfe::JaNein,
               QStringLiteral("Info")) != Antwort::Ja) {
        letzterDruck_ = ergebnis;
        return ergebnis;
    }
    // Nothing reaches the printer or the file before the job ends: cancelling loses nothing.
    Fortschritt fortschritt(QStringLiteral("Das E-Book wird gedruckt: Seite"), seiten, true);

    DruckAuftrag job;
    auto fehlschlag = [&] {
        fortschritt.beenden();
        ergebnis.fehler = job.fehler();
        druckergebnis_melden(ergebnis);
        letzterDruck_ = ergebnis;
        return ergebnis;
    };
    if (!job.start()) return fehlschlag();
    const double PW = job.seitenBreite();
    const double PH = job.seitenHoehe();
    // A drawing ends before its texts begin (at 0.45 of the printable width), so the texts'
    // white box does not cover the pitch's right side: on paper narrower than the page
    // picture it is printed smaller, in its own proportions.
    const double zeichnungBreite = std::min(zeichnungsBilder(0)->breite(), 0.42 * PW);
    const double zeichnungHoehe = zeichnungsBilder(0)->hoehe() * zeichnungBreite / zeichnungsBilder(0)->breite();

    // The cover spans nearly the paper's printable width, and so do its rules.
    deckblattBild->setzeLage(0.1 * W, 0.1 * H, 0.92 * PW, 0.4 * H);

    titel_top();
    job.drawPicture(*titelBild, 0.1 * PW, 0.1 * PH);
    titelBild->clear();
    titel_blatt();
    job.drawPicture(*inhaltBild, 0.1 * PW, 0.3 * PH);
    inhaltBild->clear();

    int seite = 0;
    auto abgebrochen = [&] {
        if (fortschritt.schritt(seite + 1)) return false;
        job.abbrechen();
        ergebnis.fehler = QStringLiteral("Der Druck des E-Books wurde abgebrochen. Es wurde nichts gedruckt.");
        letzterDruck_ = ergebnis;
        return true;
    };
    if (abgebrochen()) return ergebnis;
    for (const EbookKategorie& k : plan.kategorien) {
        const int m = static_cast<int>(k.uebungen.size());
        if (m == 0) continue;
        job.neuSeite();
        ++seite;
        if (abgebrochen()) return ergebnis;
        deckblatt(k.wort, m);
        job.drawPicture(*deckblattBild, 0.04 * PW, 0.1 * PH);
        deckblattBild->clear();
        int nummer = k.ersteNummer - 1;
        for (int i = 0; i < m; i += kEbookProSeite) {
            job.neuSeite();
            ++seite;
            if (abgebrochen()) return ergebnis;
            for (int s = 0; s < kEbookProSeite; ++s) {
                zeichnungsBilder(s)->clear();
                textBilder(s)->clear();
                if (i + s >= m) continue;
                ebook_uebungen_einzeichnen(s, k.uebungen[i + s], k.wort, ++nummer);
                job.drawPicture(*zeichnungsBilder(s), 0.02 * PW, (0.02 + 0.18 * s) * PH, zeichnungBreite,
                                zeichnungHoehe);
                job.drawPicture(*textBilder(s), 0.45 * PW, (0.02 + 0.18 * s) * PH);
            }
            seitenende(k.wort, seite);
            job.drawPicture(*fusszeileBild, 0.03 * PW, 0.92 * PH);
            fusszeileBild->clear();
        }
    }
    if (!job.ende()) return fehlschlag();
    fortschritt.beenden();
    ergebnis.gedruckt = true;
    ergebnis.pdfPfad = job.pdfPfad();
    druckergebnis_melden(ergebnis);
    letzterDruck_ = ergebnis;
    return ergebnis;
}

}  // namespace pwk
