/*
 * Lets the user delete recorded games, in one window by game kind and in the other from the cup
 * and friendly lists side by side, and creates those two lists where they are missing. Each action
 * reads the current league anew, loads the list of that league and kind and shows its keys in a
 * list box. A deletion goes by the key's text, and the box is then refilled from the entries that
 * were kept. File work runs inside abgesichert, and the main window is told after a removal.
 */
#include "match/match_lists.h"
#include "mainwindow/main_window.h"

#include "core/dateien/gemeinsame_dateien.h"
#include "core/dateien/paths.h"
#include "core/dateien/vorhanden.h"
#include "league/league_common.h"
#include "match/match_common.h"
#include "platform/fehlergrenze.h"
#include "platform/fonts.h"
#include "platform/msgbox.h"
#include "platform/picture_box.h"

#include <QWidget>
#include <stdexcept>

namespace pwk {

namespace {

const QString kLigaspiele = QStringLiteral("Ligaspiele");
const QString kFreundschaftsspiele = QStringLiteral("Freundschaftsspiele");
const QString kPokalspiele = QStringLiteral("Pokalspiele");
const QString kInfo = QStringLiteral("Info");

}  // namespace

// --- SpieleLoeschenFenster ------------------------------------------------------------------------------

namespace {

const QString kMeldungAuswaehlen = QStringLiteral("Sie müssen eine Partie auswählen.");
const QString kFrageLoeschen = QStringLiteral("Wollen Sie wirklich dieses Spiel unwiderruflich löschen?");

// Only the key goes into the box, so a deletion has nothing but this text to find the entry again.
// Clearing first keeps the entries of the previous kind or league from staying.
void schluesselZeigen(ListBox* liste, const std::vector<SpielEintrag>& eintraege) {
    liste->clear();
    for (const SpielEintrag& e : eintraege) liste->addItem(e.schluessel);
}

}  // namespace

SpieleLoeschenFenster::SpieleLoeschenFenster() : Form(kName) {
    setWindowTitle(QStringLiteral("Spiele löschen"));
    setFont(zeichenSchrift(QStringLiteral("Tahoma"), 8));

    spieleLoeschenRahmen = new Frame(QStringLiteral("Spiele löschen/editieren"), this);
    spieleLoeschenRahmen->setObjectName(QStringLiteral("spieleLoeschenRahmen"));
    spielartBeschriftung = new Label(spieleLoeschenRahmen, QStringLiteral("spielartBeschriftung"),
                                     QStringLiteral("Auswahl Liga/Freundschaftsspiel/Pokalspiel"));
    spielartAuswahl = new ComboBox(spieleLoeschenRahmen, QStringLiteral("spielartAuswahl"), true);
    spielauswahlBeschriftung =
        new Label(spieleLoeschenRahmen, QStringLiteral("spielauswahlBeschriftung"), QStringLiteral("Spielauswahl"));
    spieleListe = new ListBox(spieleLoeschenRahmen, QStringLiteral("spieleListe"));
    loeschenKnopf = new CommandButton(QStringLiteral("Löschen"), this);
    loeschenKnopf->setObjectName(QStringLiteral("loeschenKnopf"));
    schliessenKnopf = new CommandButton(QStringLiteral("Schließen"), this);
    schliessenKnopf->setObjectName(QStringLiteral("schliessenKnopf"));

    // Choosing a kind is what fills the list, so the list always has to be read together with the
    // combo's text.
    verbinden(spielartAuswahl, &ComboBox::click, this, [this] { spieleDerArtZeigen(); });
    verbinden(loeschenKnopf, &QPushButton::clicked, this, [this] { spielLoeschen(); });
    verbinden(schliessenKnopf, &QPushButton::clicked, this, [this] { schliessen(); });
}

void SpieleLoeschenFenster::Load() {
    setFont(zeichenSchrift(QStringLiteral("Tahoma"), 8));
    // The shared layout places the frame, the kind controls and the buttons. The size it returns
    // is the measure for the two controls that only this dialog has: in a frame 4000 twips high
    // the label starts at 1640 and the list reaches from 2040 to 3640.
    const QSizeF rahmen = spielart_dialog_legen(this, spieleLoeschenRahmen, spielartBeschriftung, spielartAuswahl,
                                                loeschenKnopf, schliessenKnopf);
    const double fw = rahmen.width();
    const double fh = rahmen.height();
    setzeLageTwips(spielauswahlBeschriftung, 0.05 * fw, 0.41 * fh, 0.9 * fw, 0.1 * fh);
    setzeLageTwips(spieleListe, 0.05 * fw, 0.51 * fh, 0.9 * fw, 0.4 * fh);
}

void SpieleLoeschenFenster::spieleDerArtZeigen() {
    abgesichert([this] {
        const QString liga = dateien::aktuelle_liga_lesen();
        const std::optional<SpielArt> art = spielart_aus_text(spielartAuswahl->text());
        // A text that names no kind leaves the list as it stands.
        if (!art) return;
        schluesselZeigen(spieleListe, spielliste_lesen(*art, liga));
    });
}

void SpieleLoeschenFenster::spielLoeschen() {
    // The key is taken before the question is asked, so the answer applies to the game that was
    // selected at the click.
    const QString schluessel = spieleListe->text();
    if (spieleListe->listIndex() < 0) {
        msgbox(kMeldungAuswaehlen, Knoepfe::OkAbbrechen);
        return;
    }
    // Any answer other than yes ends here, before a file is touched.
    if (msgbox(kFrageLoeschen, Knoepfe::JaNein) != Antwort::Ja) return;
    abgesichert([&] {
        const QString liga = dateien::aktuelle_liga_lesen();
        const std::optional<SpielArt> art = spielart_aus_text(spielartAuswahl->text());
        // Without a valid kind there is no file to delete from. The list is emptied, since its
        // keys can no longer be assigned to one.
        if (!art) {
            spieleListe->clear();
            return;
        }
        const Entfernung e = spiel_entfernen(*art, liga, schluessel);
        // Only a removal is announced; a key no longer listed leaves the file as it was.
        if (e.entfernt > 0) {
            hauptfenster_nach_speichern();
            msgbox(kMeldungSpielGeloescht);
        }
        // Runs even when nothing was removed, so a key that has meanwhile gone from the file also
        // disappears from the box.
        schluesselZeigen(spieleListe, e.behalten);
    });
}

void SpieleLoeschenFenster::schliessen() { Hide(); }

// --- PokalFreundschaftsspieleFenster ------------------------------------------------------------------------------

namespace {

const QString kFragePokalspiel = QStringLiteral("Wollen Sie wirklich dieses Pokalspiel löschen?");
const QString kFrageFreundschaftsspiel = QStringLiteral("Wollen Sie wirklich dieses Freundschaftsspiel löschen?");
const QString kLoeschMarke = QStringLiteral("[]");

}  // namespace

PokalFreundschaftsspieleFenster::PokalFreundschaftsspieleFenster() : Form(kName) {
    setWindowTitle(QStringLiteral("Pokal- und Freundss."));
    setFont(zeichenSchrift(QStringLiteral("Tahoma"), 8));

    listenRahmen = new Frame(this);
    listenRahmen->setObjectName(QStringLiteral("listenRahmen"));
    pokalspieleBeschriftung =
        new Label(listenRahmen, QStringLiteral("pokalspieleBeschriftung"), QStringLiteral("Pokalspiele"));
    pokalspieleListe = new ListBox(listenRahmen, QStringLiteral("pokalspieleListe"));
    pokalspielLoeschenKnopf = new CommandButton(QStringLiteral("Löschen"), listenRahmen);
    pokalspielLoeschenKnopf->setObjectName(QStringLiteral("pokalspielLoeschenKnopf"));
    freundschaftsspieleBeschriftung = new Label(listenRahmen, QStringLiteral("freundschaftsspieleBeschriftung"),
                                                QStringLiteral("Freundschaftsspiele"));
    freundschaftsspieleListe = new ListBox(listenRahmen, QStringLiteral("freundschaftsspieleListe"));
    freundschaftsspielLoeschenKnopf = new CommandButton(QStringLiteral("Löschen"), listenRahmen);
    freundschaftsspielLoeschenKnopf->setObjectName(QStringLiteral("freundschaftsspielLoeschenKnopf"));
    schliessenKnopf = new CommandButton(QStringLiteral("schließen"), listenRahmen);
    schliessenKnopf->setObjectName(QStringLiteral("schliessenKnopf"));

    // The design size, centred on the screen; there is no load handler that changes it.
    const double w = 3465;
    const double h = 4740;
    setzeLageTwips(this, (bildschirmBreiteTwips() - w) / 2, (bildschirmHoeheTwips() - h) / 2, w, h);
    setzeLageTwips(listenRahmen, 60, 0, 3255, 4200);
    setzeLageTwips(pokalspieleBeschriftung, 180, 240, 2895, 255);
    setzeLageTwips(pokalspieleListe, 180, 480, 2895, 840);
    setzeLageTwips(pokalspielLoeschenKnopf, 1980, 1380, 1095, 375);
    setzeLageTwips(freundschaftsspieleBeschriftung, 180, 1860, 2895, 255);
    setzeLageTwips(freundschaftsspieleListe, 180, 2100, 2895, 840);
    setzeLageTwips(freundschaftsspielLoeschenKnopf, 1980, 3000, 1095, 375);
    setzeLageTwips(schliessenKnopf, 1980, 3600, 1095, 375);

    verbinden(schliessenKnopf, &QPushButton::clicked, this, [this] { schliessen(); });
    verbinden(pokalspielLoeschenKnopf, &QPushButton::clicked, this, [this] { pokalspielLoeschen(); });
    verbinden(freundschaftsspielLoeschenKnopf, &QPushButton::clicked, this, [this] { freundschaftsspielLoeschen(); });
}

// False means that the list is missing and the box was left alone. A list without games counts as
// present and gives true with an empty box.
bool PokalFreundschaftsspieleFenster::listeFuellen(SpielArt art, const QString& liga, ListBox* liste) {
    // A list that exists but cannot be read (or a folder in its place) is reported by the
    // boundary and never replaced.
    if (!lesbar_vorhanden(spielliste_pfad(art, liga))) return false;
    const std::vector<SpielEintrag> eintraege = spielliste_lesen(art, liga);
    schluesselZeigen(liste, eintraege);
    return true;
}

bool listenAnlegen(const QString& liga, const ListenAnlage& anlage) {
    // Only what is missing is made: a folder or the like in a list's place is told, not replaced.
    const bool freundschaft = lesbar_vorhanden(spielliste_pfad(SpielArt::Freundschaftsspiele, liga));
    const bool pokal = lesbar_vorhanden(spielliste_pfad(SpielArt::Pokalspiele, liga));
    // Returns false when there is nothing to make. With nur_bei_fehlender_freundschaftsliste set,
    // a missing cup list alone is not enough, but if the friendly list is missing as well, both
    // are written.
    if (freundschaft && (pokal || anlage.nur_bei_fehlender_freundschaftsliste)) return false;
    if (!freundschaft) spielliste_schreiben(SpielArt::Freundschaftsspiele, liga, {});
    if (!pokal) spielliste_schreiben(SpielArt::Pokalspiele, liga, {});
    msgbox(kMeldungListenErstellt, Knoepfe::Ok, kInfo);
    // Hidden only after the message has been answered. Without a window in anlage the lists are
    // made and nothing is closed.
    if (anlage.danach_verbergen) anlage.danach_verbergen->Hide();
    return true;
}

void PokalFreundschaftsspieleFenster::Activate() {
    abgesichert([this] {
        const QString liga = dateien::aktuelle_liga_lesen();
        // If the friendly list is missing, the cup list is not looked at here. Either gap leads to
        // listenAnlegen, which checks both again, writes the missing ones as empty lists and hides
        // this window.
        if (!listeFuellen(SpielArt::Freundschaftsspiele, liga, freundschaftsspieleListe) ||
            !listeFuellen(SpielArt::Pokalspiele, liga, pokalspieleListe)) {
            listenAnlegen(liga, {.danach_verbergen = this});
        }
    });
}

void PokalFreundschaftsspieleFenster::loeschen(SpielArt art, ListBox* liste, const QString& frage) {
    abgesichert([&] {
        const QString liga = dateien::aktuelle_liga_lesen();
        // The selection is read once before the pass, because the box is refilled afterwards.
        // Without a selection no question is asked and only marked entries can go.
        const bool gewaehlt = liste->listIndex() >= 0;
        const QString schluessel = liste->text();
        const Entfernung e = spiele_entfernen(art, liga, [&](const SpielEintrag& eintrag) {
            // An entry whose key is the mark goes without a question, whatever is selected. With
            // "[]", "A" and "B" in the list, "B" selected and the question answered with no, "[]"
            // is removed while "A" and "B" stay.
            if (eintrag.schluessel == kLoeschMarke) return true;
            if (!gewaehlt || eintrag.schluessel != schluessel) return false;
            return msgbox(frage, Knoepfe::JaNein, kInfo) == Antwort::Ja;
        });
        schluesselZeigen(liste, e.behalten);
        // Removed marks count too, so the main window is told even if the user declined to delete
        // the selected game.
        if (e.entfernt > 0) hauptfenster_nach_speichern();
    });
}

void PokalFreundschaftsspieleFenster::schliessen() { Hide(); }

void PokalFreundschaftsspieleFenster::pokalspielLoeschen() {
    loeschen(SpielArt::Pokalspiele, pokalspieleListe, kFragePokalspiel);
}

void PokalFreundschaftsspieleFenster::freundschaftsspielLoeschen() {
    loeschen(SpielArt::Freundschaftsspiele, freundschaftsspieleListe, kFrageFreundschaftsspiel);
}

}  // namespace pwk
