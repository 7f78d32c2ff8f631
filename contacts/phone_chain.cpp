/*
 * Turns the squad into a phone chain that can be rearranged by hand, and keeps the handover files
 * in step with the boxes. Loading lays out the window, seats the players and writes the starting
 * chain; only then are exchanges switched on. The chain file doubles as memory: when a place
 * reports a click its box already holds the new text, while the file still holds the old one. It
 * therefore has to be rewritten after an exchange, and printing writes it once more. The foot's
 * names go to a file of their own.
 */
#include "contacts/phone_chain.h"

#include "printouts/phone_chain_page.h"

#include "core/dateien/gemeinsame_dateien.h"
#include "core/dateien/paths.h"
#include "core/dateien/record.h"
#include "core/dateien/store.h"
#include "core/kader/kader.h"
#include "core/kontakte/kontakte.h"
#include "core/laden/loaders.h"
#include "core/training/uebung.h"
#include "platform/akzentraum.h"
#include "platform/fehlergrenze.h"
#include "platform/msgbox.h"
#include "platform/picture_box.h"

#include <QPalette>

#include <algorithm>
#include <stdexcept>

namespace pwk {

namespace {

// Sets both roles because an editable combo box is painted with Base and one that is not with
// Button. The property keeps the colour readable without going through the palette.
void hintergrund(ComboBox* c, const QColor& farbe) {
    QPalette p = c->palette();
    p.setColor(QPalette::Base, farbe);
    p.setColor(QPalette::Button, farbe);
    c->setPalette(p);
    c->setProperty("hintergrund", farbe);
}

}  // namespace

TelefonketteDruckFenster::TelefonketteDruckFenster() : Form(QString::fromUtf8(kName)) {
    setWindowTitle(QStringLiteral("Telefonkette drucken"));
    kopfRahmen = new Frame(QStringLiteral("Telefonkette drucken (Auswahl)"), this);
    kopfRahmen->setObjectName(QStringLiteral("kopfRahmen"));
    kopfBeschriftung =
        new Label(kopfRahmen, QStringLiteral("kopfBeschriftung"), QStringLiteral("Kopf für die Telefonkette:"));
    kopfAuswahl = new ComboBox(kopfRahmen, QStringLiteral("kopfAuswahl"));
    kopfAuswahl->setText(kKopfVorgabe);
    kopfAuswahl->setAuslassung(true);
    plaetzeRahmen = new Frame(QStringLiteral("Auswahl der Spielerdaten für die Telefonkette"), this);
    plaetzeRahmen->setObjectName(QStringLiteral("plaetzeRahmen"));
    for (int i = 0; i < kKettenPlaetze; ++i) {
        auto* c = new ComboBox(plaetzeRahmen, QStringLiteral("platzAuswahlen"));
        // A name too long for its box ends in "…" rather than being cut off.
        c->setAuslassung(true);
        c->setText(kPlatzVorgabe);
        platzAuswahlen.add(c);
        // i is captured by value, so each box passes its own index; it matches the position in
        // platzAuswahlen because the boxes are added in the same order.
        verbinden(c, &ComboBox::click, this, [this, i] { platzTauschen(i); });
    }
    fussRahmen =
        new Frame(QStringLiteral("Fussteil der Telefonkette (Hinzufügen durch Doppelklick auf den Namen)"), this);
    fussRahmen->setObjectName(QStringLiteral("fussRahmen"));
    telefonnummernBeschriftung =
        new Label(fussRahmen, QStringLiteral("telefonnummernBeschriftung"), QStringLiteral("Telefonnummern:"));
    kontaktListe = new ListBox(fussRahmen, QStringLiteral("kontaktListe"));
    fussBeschriftung = new Label(fussRahmen, QStringLiteral("fussBeschriftung"), QStringLiteral("Auswahl:"));
    fussListe = new ListBox(fussRahmen, QStringLiteral("fussListe"));
    druckenKnopf = new CommandButton(QStringLiteral("Telefonkette drucken"), fussRahmen);
    druckenKnopf->setObjectName(QStringLiteral("druckenKnopf"));
    schliessenKnopf = new CommandButton(QStringLiteral("Formular schließen"), fussRahmen);
    schliessenKnopf->setObjectName(QStringLiteral("schliessenKnopf"));
    verbinden(druckenKnopf, &QPushButton::clicked, this, [this] { telefonketteDrucken(); });
    verbinden(schliessenKnopf, &QPushButton::clicked, this, [this] { Hide(); });
    verbinden(kontaktListe, &ListBox::dblClick, this, [this] { zumFussHinzufuegen(); });
    verbinden(fussListe, &ListBox::dblClick, this, [this] { fussLeeren(); });
}

void TelefonketteDruckFenster::Load() {
    // Switches exchanges off until the last line of Load: platzTauschen returns at once while this
    // file does not hold 1, so a click reported during filling changes nothing.
    writeRecords(pfad(kJetztDatei), RecordWriter().number(0));
    writeRecords(pfad(kJetzt2Datei), RecordWriter().number(0));
    const QString kader = dateien::aktueller_kader_lesen();

    const QSizeF g = fenster_mittig_setzen(this, 0.7, 0.75);
    const double W = g.width();
    const double H = g.height();
    setzeLageTwips(kopfRahmen, 0.02 * W, 0.02 * H, 0.95 * W, 0.1 * H);
    setzeLageTwips(plaetzeRahmen, 0.02 * W, 0.13 * H, 0.95 * W, 0.61 * H);
    setzeLageTwips(fussRahmen, 0.02 * W, 0.75 * H, 0.95 * W, 0.15 * H);
    // From here w and h are the size of the foot frame, since its children are placed relative to
    // it. Further down h becomes the head frame's height; w stays, as all three frames are equally
    // wide.
    double w = 0.95 * W;
    double h = 0.15 * H;
    setzeLageTwips(telefonnummernBeschriftung, 0.05 * w, 0.2 * h, 0.15 * w, 0.2 * h);
    setzeLageTwips(kontaktListe, 0.05 * w, 0.4 * h, 0.2 * w, 0.5 * h);
    setzeLageTwips(fussBeschriftung, 0.28 * w, 0.2 * h, 0.2 * w, 0.2 * h);
    setzeLageTwips(fussListe, 0.28 * w, 0.4 * h, 0.2 * w, 0.5 * h);
    setzeLageTwips(schliessenKnopf, 0.76 * w, 0.5 * h, 0.12 * w, 0.4 * h);
    setzeLageTwips(druckenKnopf, 0.6 * w, 0.5 * h, 0.12 * w, 0.4 * h);
    h = 0.1 * H;
    // The head's caption and box on one line below the frame's title, in the middle of the
    // room under it: the frame is too low for the caption over the box. The caption as high
    // as its line needs, its box right after it.
    {
        const double titel = (kopfRahmen->fontMetrics().height() + 2) * kTwipsProPixel;
        const double box = kopfAuswahl->sizeHint().height() * kTwipsProPixel;
        const double zeile = einzeilige_beschriftungshoehe(*kopfBeschriftung) * kTwipsProPixel;
        // The middle of the room under the title, but never so high that the box runs into the
        // title. In twips, with a title of 300, a box of 400, a frame of 930 and 30 for the two
        // pixels: max(500, 600) = 600, so the box reaches from 400 to 800.
        const double mitte = std::max(titel + box / 2, (titel + h - 2 * kTwipsProPixel) / 2);
        const double breite =
            std::min(0.25 * w, (kopfBeschriftung->fontMetrics().horizontalAdvance(kopfBeschriftung->text()) + 8) *
                                   kTwipsProPixel);
        setzeLageTwips(kopfBeschriftung, 0.05 * w, mitte - zeile / 2, breite, zeile);
        setzeLageTwips(kopfAuswahl, 0.05 * w + breite + 0.01 * w, mitte - box / 2, 0.3 * w, box);
    }

    KaderDaten k;
    LadeErgebnis e;
    kaderdatei_lesen(kader, k, e);
    QStringList spieler;
    for (int i = 1; i <= k.kader_anzahl; ++i) spieler << item_text(k.kader_name[i]);

    for (int i = 0; i < kKettenPlaetze; ++i) platzAuswahlen(i)->setVisible(false);
    // Place i takes player i, five places to a row; every place offers the whole squad.
    const double f = w;
    // Players beyond the last place get no box of their own, but their names can still be chosen
    // in every visible one.
    const int plaetze = static_cast<int>(std::min<qsizetype>(spieler.size(), kKettenPlaetze));
    // Rounded up: with five to a row, 12 players need (12 + 4) / 5 = 3 rows.
    const int reihen = (plaetze + kKettenSpalten - 1) / kKettenSpalten;
    const double rahmenHoehe = lageTwips(plaetzeRahmen).height();
    for (int i = 0; i < plaetze; ++i) {
        const int c = i % kKettenSpalten;
        const int r = i / kKettenSpalten;
        ComboBox* box = platzAuswahlen(i);
        box->setVisible(true);
        // Rows a little more than a box apart, so that no box lies over the next row's; on
        // a wide screen, where the frame is low for its width, no farther apart than lets
        // the last row end half a box above the frame's lower edge.
        const double hoehe = lageTwips(box).height();
        double zeile = 0.04 * f;
        // A single row needs no distance, and the check avoids dividing by zero. With f = 10000, a
        // frame of 4000, boxes of 300 and nine rows, the 400 wanted shrinks to (4000 - 600 - 450)
        // / 8 = 368.75; the last box then ends at 3850, half a box above the edge. The minimum of
        // 360 below has the last word.
        if (reihen > 1) zeile = std::min(zeile, (rahmenHoehe - 0.06 * f - 1.5 * hoehe) / (reihen - 1));
        zeile = std::max(zeile, 1.2 * hoehe);
        setzeLageTwips(box, 0.02 * f + 0.19 * f * c, 0.06 * f + zeile * r, 0.18 * f, hoehe);
        for (const QString& s : spieler) box->addItem(s);
        box->addItem(kKeinEintrag);
        box->setText(spieler[i]);
        box->setToolTip(spieler[i]);
    }

    std::vector<Kontakt> kontakte;
    try {
        kontakte = kontakte_lesen();
    } catch (const FileError& fehler) {
        // After the message loading goes on with no contacts: the players can still be arranged
        // and printed.
        msgbox(fehler.meldung(), Knoepfe::Ok, QStringLiteral("Info"));
    }
    for (const Kontakt& kontakt : kontakte) {
        kopfAuswahl->addItem(kontakt.text(Kontakt::Name));
        kontaktListe->addItem(kontakt.text(Kontakt::Name));
    }
    if (!kontakte.empty()) {
        kontaktListe->setText(kontakte.front().text(Kontakt::Name));
        kopfAuswahl->setText(kontakte.front().text(Kontakt::Name));
    }
    // The chain has to be on file before the 1 is written, because the first exchange looks up
    // there what its place held.
    ketteSchreiben();
    writeRecords(pfad(kJetztDatei), RecordWriter().number(1));
}

void TelefonketteDruckFenster::ketteSchreiben() const {
    RecordWriter w;
    for (int i = 0; i < kKettenPlaetze; ++i) w.text(platzAuswahlen(i)->text());
    writeRecords(pfad(kKetteDatei), w);
}

// Gives the player who was displaced to the place the chosen one came from. If place 0 holds A and
// place 3 holds D, choosing D at place 0 finds A in the file, puts A into place 3 and marks place
// 0 red and place 3 green. The marks of an earlier exchange are cleared first.
void TelefonketteDruckFenster::platzTauschen(int index) {
    const std::optional<Item> jetzt = dateien::wert_wenn_lesbar(kJetztDatei);
    if (!jetzt || !jetzt->isNumber() || jetzt->toNumber() != 1) return;
    ComboBox* geklickt = platzAuswahlen(index);
    if (geklickt->text().isEmpty()) return;
    for (int i = 0; i < kKettenPlaetze; ++i) hintergrund(platzAuswahlen(i), Qt::white);
    QStringList kette;
    try {
        RecordReader r = readRecords(pfad(kKetteDatei));
        while (!r.atEnd() && kette.size() < kKettenPlaetze) kette << r.next().toText();
    } catch (const FileError&) {
    }
    // Empty when the file could not be read as far as this place. A place that held "Kein Eintrag"
    // has nobody to pass on, so the other places stay as they are.
    const QString vorher = index < kette.size() ? kette[index] : QString();
    if (vorher != kKeinEintrag) {
        for (int j = 0; j < kKettenPlaetze; ++j) {
            if (j == index || platzAuswahlen(j)->text() != geklickt->text()) continue;
            platzAuswahlen(j)->setText(vorher);
            hintergrund(geklickt, QColor(255, 0, 0));
            hintergrund(platzAuswahlen(j), QColor(0, 255, 0));
        }
    }
    ketteSchreiben();
}

void TelefonketteDruckFenster::telefonketteDrucken() {
    if (msgbox(QStringLiteral("Wollen Sie wirklich die Telefonkette drucken?"), Knoepfe::JaNein,
               QStringLiteral("Info")) != Antwort::Ja)
        return;
    ketteSchreiben();
    // Every confirmed press prints: the first showing prints as the page loads, an open
    // page prints again.
    const bool offen = Forms::isLoaded<TelefonketteDruckSeite>();
    // The head goes over before the page is made: a page that is loaded prints at once.
    TelefonketteDruckSeite::kopf = kopfAuswahl->text();
    TelefonketteDruckSeite& seite = Forms::of<TelefonketteDruckSeite>();
    // offen was taken before Forms::of, which makes the page; asked here, a new page could not be
    // told from one already open, and would print twice.
    if (offen) {
        seite.Show();
        seite.drucken();
    } else {
        seite.Show();
    }
}

// Appends to the list box and the file alike, so both hold the same names in the same order. A
// contact double-clicked twice stands there twice.
void TelefonketteDruckFenster::zumFussHinzufuegen() {
    const QString name = kontaktListe->text();
    fussListe->addItem(name);
    QStringList fuss = namensliste_lesen(pfad(kJetzt2Datei));
    fuss << name;
    namensliste_schreiben(pfad(kJetzt2Datei), fuss);
}

void TelefonketteDruckFenster::fussLeeren() {
    // From the last entry down, because removing one moves those after it up. The count of 0
    // written afterwards empties the file as well.
    for (int i = fussListe->listCount() - 1; i >= 0; --i) fussListe->removeItem(i);
    writeRecords(pfad(kJetzt2Datei), RecordWriter().number(0));
}

}  // namespace pwk
