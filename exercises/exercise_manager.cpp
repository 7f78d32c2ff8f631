/*
 * Browses the stored exercises: a list filtered by category tabs, the drawing of the chosen one,
 * and its categories, ratings and description for editing. Load lays out the window, fills the
 * list, shows the first exercise through zeigen and then rebuilds the tabs. A click on a tab runs
 * listeFiltern, a click on a name runs zeigen again. Saving reads the exercise file afresh and
 * replaces just the edited fields; deleting takes the name out of the index. tabWoerter_ links the
 * tabs to their categories, and gespeichert_ with angezeigt_ links the sliders to the ratings
 * read.
 */
#include "exercises/exercise_manager.h"

#include "core/dateien/fehler.h"
#include "core/dateien/numbers.h"
#include "core/dateien/record.h"
#include "core/training/uebung_auswahl.h"
#include "core/training/uebungskatalog.h"
#include "exercises/exercise_pictures.h"
#include "exercises/fenster_hilfe.h"
#include "exercises/uebung_zeichnen.h"
#include "exercises/uebungspaket.h"
#include "platform/fehlergrenze.h"
#include "platform/fonts.h"
#include "platform/msgbox.h"
#include "exercises/uebungsliste.h"

#include <algorithm>

namespace pwk {

namespace {

const QString kZiel = QStringLiteral("Uebungen verwalten");
const QString kInfo = QStringLiteral("Info");
const QString kFehlendeDateien = QStringLiteral("Fehlende Dateien. Bitte überprüfen Sie die Auswahl.");

// The tabs as the window is created, before its load rebuilds them.
const char* const kAnfangsreiter[] = {"alle Übungen", "Sprint",   "Aufwaermen", "Standards",    "Normal",
                                      "Vorbereitung", "Torschuss", "Taktik",     "Ausdauer",     "Technik",
                                      "Daddeln",      "Regeneration", "Spiel",   "Willenskraft", "Gruppen"};

// Brings a stored rating into the range the sliders are given in the constructor: 0 becomes 1, 14
// becomes 10, 7 stays 7. Both ranges must change together, as zeigen records the result as the
// slider's position.
int aufSchieber(int wert) { return std::clamp(wert, 1, 10); }

// The count becomes part of the tab's text, so that text can't serve as a category name. The plain
// words are kept in tabWoerter_ for the filter.
QString mitAnzahl(const QString& wort, int anzahl) { return wort + QStringLiteral(" (%1)").arg(strForm(anzahl)); }

}  // namespace

// An unreadable index is reported here and then looks like an empty one, so callers need no error
// path of their own.
QStringList uebungsnamen_sortiert() {
    try {
        return nach_zeichencode(uebungsindex_lesen());
    } catch (const PwkFehler& f) {
        msgbox(f.meldung(), Knoepfe::Ok, kInfo);
        return {};
    }
}

// Reads the index file, not the list on screen, which may be filtered or older. An index whose
// first name is empty counts as empty, and so does one that can't be read, after its message.
bool katalog_belegt() {
    try {
        const QStringList namen = uebungsindex_lesen();
        return !namen.isEmpty() && !namen.front().isEmpty();
    } catch (const PwkFehler& f) {
        msgbox(f.meldung(), Knoepfe::Ok, kInfo);
        return false;
    }
}

// An empty result means the user has already been told why, so a caller just stops. A free name
// and a file that fails to read give different messages.
std::optional<Uebung> uebung_zum_zeigen(const QString& name) {
    // A folder or a pipe under the name is no missing file: the reader names it.
    if (!uebung_name_belegt(name)) {
        msgbox(QStringLiteral("Datei nicht gefunden."), Knoepfe::Ok, kInfo);
        return std::nullopt;
    }
    try {
        return uebung_lesen(name);
    } catch (const PwkFehler& f) {
        msgbox(f.meldung(), Knoepfe::Ok, kInfo);
        return std::nullopt;
    }
}

// Builds the controls with fixed texts and limits, without reading any exercise. Positions, fonts,
// category words and data follow in Load.
UebungenVerwaltenFenster::UebungenVerwaltenFenster() : Form(kName) {
    setWindowTitle(QStringLiteral("Übungen verwalten"));
    auswahlRahmen = neuer_rahmen(this, "auswahlRahmen", QStringLiteral("Auswahl der Übungen"));
    kategorieReiter = new TabStrip(auswahlRahmen, QStringLiteral("kategorieReiter"));
    for (const char* r : kAnfangsreiter) kategorieReiter->addTab(QString::fromUtf8(r));
    uebungsListe = new ListBox(auswahlRahmen, QStringLiteral("uebungsListe"));
    uebungsBild = new PictureBox(auswahlRahmen, QStringLiteral("uebungsBild"));
    informationenRahmen = neuer_rahmen(this, "informationenRahmen", QStringLiteral("weitere Informationen"));
    kategorienBeschriftung =
        new Label(informationenRahmen, QStringLiteral("kategorienBeschriftung"), QStringLiteral("Kategorien:"));
    for (int k = 0; k < 5; ++k) {
        auto* c = new ComboBox(informationenRahmen, QStringLiteral("kategorieAuswahlen(%1)").arg(k));
        c->setText(QString());  // empty until the load fills the boxes
        kategorieAuswahlen.add(c);
    }
    // The three rating captions stay empty until zeigen or nichtsZeigen writes them; both set the
    // same words.
    intensitaetBeschriftung =
        new Label(informationenRahmen, QStringLiteral("intensitaetBeschriftung"), QString());
    umfangBeschriftung = new Label(informationenRahmen, QStringLiteral("umfangBeschriftung"), QString());
    spassFaktorBeschriftung =
        new Label(informationenRahmen, QStringLiteral("spassFaktorBeschriftung"), QString());
    intensitaetRegler = new Slider(informationenRahmen, QStringLiteral("intensitaetRegler"));
    umfangRegler = new Slider(informationenRahmen, QStringLiteral("umfangRegler"));
    spassFaktorRegler = new Slider(informationenRahmen, QStringLiteral("spassFaktorRegler"));
    for (Slider* s : {intensitaetRegler, umfangRegler, spassFaktorRegler}) {
        s->setMin(1);
        s->setMax(10);
        s->setSingleStep(1);
        s->setPageStep(1);
        s->setTickPosition(QSlider::TicksBelow);
    }
    beschreibungBeschriftung =
        new Label(informationenRahmen, QStringLiteral("beschreibungBeschriftung"), QStringLiteral("Beschreibung:"));
    beschreibungFeld = new TextBox(informationenRahmen, QStringLiteral("beschreibungFeld"), true);
    beschreibungFeld->setText(QString());
    onlineUebungenSuchenKnopf =
        neuer_knopf(informationenRahmen, "onlineUebungenSuchenKnopf", QStringLiteral("Online-Übungen suchen"));
    alsBilderSpeichernKnopf =
        neuer_knopf(informationenRahmen, "alsBilderSpeichernKnopf", QStringLiteral("als Bilder speichern"));
    einstellungenSichernKnopf =
        neuer_knopf(informationenRahmen, "einstellungenSichernKnopf", QStringLiteral("Einstellungen sichern"));
    uebungLoeschenKnopf = neuer_knopf(informationenRahmen, "uebungLoeschenKnopf", QStringLiteral("Übung löschen"));
    schliessenKnopf = neuer_knopf(informationenRahmen, "schliessenKnopf", QStringLiteral("Formular schließen"));

    // Connected after all controls exist, so no handler can meet a missing one, and the tabs added
    // above can't start a filter run.
    verbinden(kategorieReiter, &TabStrip::click, this, [this] { listeFiltern(); });
    verbinden(uebungsListe, &ListBox::click, this, [this] { ausgewaehlteUebungZeigen(); });
    verbinden(schliessenKnopf, &QPushButton::clicked, this, [this] { schliessen(); });
    verbinden(einstellungenSichernKnopf, &QPushButton::clicked, this, [this] { einstellungenSichern(); });
    verbinden(uebungLoeschenKnopf, &QPushButton::clicked, this, [this] { uebungLoeschen(); });
    verbinden(onlineUebungenSuchenKnopf, &QPushButton::clicked, this, [this] { onlineUebungenHolen(); });
    verbinden(alsBilderSpeichernKnopf, &QPushButton::clicked, this, [this] { bilderExportOeffnen(); });
}

// Works in a fixed order: frames, controls inside them, category words, list, first exercise,
// tabs. The list comes before the tabs because filling it reports an unreadable index, while
// reiterAufbauen swallows that error.
void UebungenVerwaltenFenster::Load() {
    const QSizeF g = fenster_bemessen(this, 0.65, 0.85);
    setzeLageTwips(auswahlRahmen, 0.01 * g.width(), 0.01 * g.height(), 0.95 * g.width(), 0.6 * g.height());
    setzeLageTwips(informationenRahmen, 0.01 * g.width(), 0.61 * g.height(), 0.95 * g.width(), 0.33 * g.height());
    // W and H are taken from the upper frame but also scale the controls of the lower one. Both
    // frames are equally wide, but the lower is 0.33 / 0.6 = 0.55 H high, so its contents must end
    // above 0.55 H; the button row ends at 0.45 + 0.08 = 0.53 H.
    const double W = lageTwips(auswahlRahmen).width();
    const double H = lageTwips(auswahlRahmen).height();
    const QFont tahoma = zeichenSchrift(QStringLiteral("Tahoma"), 8);
    const QFont fett = zeichenSchrift(QStringLiteral("Tahoma"), 8, true);
    setzeLageTwips(kategorieReiter, 0.01 * W, 0.075 * H, 0.48 * W, 0.85 * H);
    // Measured before the tab strip is shrunk to one row below. The list is placed by the full
    // area, so reading T and U after the resize would squash it.
    const double T = lageTwips(kategorieReiter).width();
    const double U = lageTwips(kategorieReiter).height();
    setzeLageTwips(uebungsListe, 0.05 * T, 0.4 * U, 0.95 * T, 0.55 * U);
    // The tabs stand in one row at the top of their area (a tab bar as tall as the area
    // would draw its tabs behind the list).
    kategorieReiter->resize(kategorieReiter->width(), kategorieReiter->sizeHint().height());
    uebungsListe->setFont(tahoma);
    uebungsListe->raise();
    uebungsBild->setzeLage(0.5 * W, 0.1 * H, 0.48 * W, 0.85 * H);
    setzeLageTwips(kategorienBeschriftung, 0.01 * W, 0.08 * H, 0.2 * W, 0.03 * H);
    for (int k = 0; k < 5; ++k) {
        ComboBox* c = kategorieAuswahlen(k);
        // As high as a combo box's line, so each ends above the next.
        setzeLageTwips(c, 0.01 * W, (0.08 + 0.07 * (k + 1)) * H, 0.25 * W, c->sizeHint().height() * kTwipsProPixel);
        c->setFont(tahoma);
    }
    Label* labels[] = {intensitaetBeschriftung, umfangBeschriftung, spassFaktorBeschriftung};
    Slider* schieber[] = {intensitaetRegler, umfangRegler, spassFaktorRegler};
    // Each caption ends where its slider begins: for i = 1 the caption runs from 0.25 H to 0.30 H
    // and the slider from 0.30 H to 0.38 H, leaving 0.02 H before the next caption at 0.40 H.
    for (int i = 0; i < 3; ++i) {
        setzeLageTwips(labels[i], 0.3 * W, (0.1 + 0.15 * i) * H, 0.25 * W, 0.05 * H);
        setzeLageTwips(schieber[i], 0.3 * W, (0.15 + 0.15 * i) * H, 0.25 * W, 0.08 * H);
    }
    for (Label* l : {intensitaetBeschriftung, umfangBeschriftung, spassFaktorBeschriftung, kategorienBeschriftung,
                     beschreibungBeschriftung})
        l->setFont(fett);
    setzeLageTwips(beschreibungBeschriftung, 0.58 * W, 0.08 * H, 0.2 * W, 0.03 * H);
    // Growth goes upwards because there is hardly room below: the description label ends at 0.11 H
    // and its text box starts at 0.12 H.
    for (Label* l : {kategorienBeschriftung, beschreibungBeschriftung}) beschriftung_hoch_genug(l, Wachsen::NachOben);
    setzeLageTwips(beschreibungFeld, 0.58 * W, 0.12 * H, 0.39 * W, 0.2 * H);
    setzeLageTwips(onlineUebungenSuchenKnopf, 0.58 * W, 0.35 * H, 0.21 * W, 0.08 * H);
    CommandButton* reihe[] = {alsBilderSpeichernKnopf, einstellungenSichernKnopf, uebungLoeschenKnopf, schliessenKnopf};
    // Four buttons of 0.1 W stand edge to edge from 0.58 W to 0.98 W; a fifth would run past the
    // frame.
    for (int i = 0; i < 4; ++i) {
        setzeLageTwips(reihe[i], (0.58 + 0.1 * i) * W, 0.45 * H, 0.1 * W, 0.08 * H);
    }
    for (CommandButton* b : {schliessenKnopf, einstellungenSichernKnopf, uebungLoeschenKnopf, onlineUebungenSuchenKnopf,
                             alsBilderSpeichernKnopf})
        b->setFont(tahoma);

    // The category boxes.
    for (int k = 0; k < 5; ++k) {
        ComboBox* c = kategorieAuswahlen(k);
        c->clear();
        for (const QString& w : kategorie_liste()) c->addItem(w);
        // Stands until zeigen puts in the words of an exercise. With no exercise to show, the
        // boxes keep it.
        c->setText(kOhneKategorie);
    }

    // The list, and the first exercise.
    const QStringList namen = uebungsnamen_sortiert();
    uebungsListe->clear();
    uebungen_eintragen(*uebungsListe, namen);
    if (!namen.isEmpty()) {
        const QSignalBlocker still(uebungsListe);  // selected without showing twice
        uebungsListe->setListIndex(0);
    }
    // An empty first name is handled like an empty list, so no file is looked up under an empty
    // name.
    const QString erste = namen.isEmpty() ? QString() : namen.front();
    if (erste.isEmpty()) {
        nichtsZeigen();
    } else if (!zeigen(erste)) {
        return;  // the tabs keep their first state
    }
    reiterAufbauen(hauptkategorie_liste());
}

// Builds the "all" tab plus one tab for each word, with counts from a single reading of the index.
// The words may be main categories, as in Load, or the categories of uebungsreiter_aufbauen; the
// filter follows whichever list came last.
void UebungenVerwaltenFenster::reiterAufbauen(const QStringList& woerter) {
    QStringList namen;
    try {
        namen = uebungsindex_lesen();
    } catch (const PwkFehler&) {
        // Reported when the list was filled; the tabs count nothing.
    }
    // Keeps the clearing and adding of tabs from running listeFiltern while tabWoerter_ still
    // holds the former words.
    const QSignalBlocker still(kategorieReiter);
    kategorieReiter->clearTabs();
    kategorieReiter->addTab(mitAnzahl(kTabAlle, static_cast<int>(namen.size())));
    for (const QString& w : woerter) kategorieReiter->addTab(mitAnzahl(w, kategorie_anzahl(w, namen)));
    // Must hold the words in the order of the tabs just added, since listeFiltern finds the
    // category by position.
    tabWoerter_ = woerter;
}

void UebungenVerwaltenFenster::uebungsreiter_aufbauen() { reiterAufbauen(kategorie_liste()); }

void UebungenVerwaltenFenster::nichtsZeigen() {
    uebungsBild->drawStyle = LinienStil::Durchgezogen;
    uebungsBild->clear();
    intensitaetBeschriftung->setText(QStringLiteral("Intensität"));
    umfangBeschriftung->setText(QStringLiteral("Umfang"));
    spassFaktorBeschriftung->setText(QStringLiteral("Spaß-Faktor"));
    beschreibungFeld->setText(QString());
    // Zero lies below the sliders' minimum of 1, so no slider position can match angezeigt_ and no
    // rating of an earlier exercise is taken for the current one.
    gespeichert_ = angezeigt_ = {};
}

// Returns false before any field is touched if the exercise can't be read, so the view and the
// remembered ratings still belong together.
bool UebungenVerwaltenFenster::zeigen(const QString& name) {
    const std::optional<Uebung> gelesen = uebung_zum_zeigen(name);
    if (!gelesen) return false;
    const Uebung& u = *gelesen;
    for (int k = 0; k < 5; ++k) kategorieAuswahlen(k)->setText(u.kategorie(k));
    uebung_darstellen(kZiel, u, 1);
    Slider* schieber[] = {intensitaetRegler, umfangRegler, spassFaktorRegler};
    for (int i = 0; i < 3; ++i) {
        // The rating is remembered twice, as read and as shown, so that einstellungenSichern can
        // tell a clamped value from one the user has set.
        gespeichert_[static_cast<std::size_t>(i)] = u.bewertung(i);
        angezeigt_[static_cast<std::size_t>(i)] = aufSchieber(u.bewertung(i));
        schieber[i]->setValue(angezeigt_[static_cast<std::size_t>(i)]);
    }
    intensitaetBeschriftung->setText(QStringLiteral("Intensität"));
    umfangBeschriftung->setText(QStringLiteral("Umfang"));
    spassFaktorBeschriftung->setText(QStringLiteral("Spaß-Faktor"));
    beschreibungFeld->setText(u.beschreibung.toText());
    return true;
}

// Reads the index again, so the list follows names added or removed since, while the counts on the
// tabs stay as last built.
void UebungenVerwaltenFenster::listeFiltern() {
    const int reiter = kategorieReiter->selectedIndex();
    const QStringList namen = uebungsnamen_sortiert();
    uebungsListe->clear();
    // Tabs count from 1 and the first one means all, so tab 3 uses tabWoerter_[1]. With five
    // words, tab 7 gives 7 - 2 = 5, past the end, and shows all names; so does each tab while
    // tabWoerter_ is empty.
    const QStringList liste = reiter <= 1 || reiter - 2 >= tabWoerter_.size()
                                  ? namen
                                  : kategorie_namen(tabWoerter_[reiter - 2], namen);
    uebungen_eintragen(*uebungsListe, liste);
}

void UebungenVerwaltenFenster::ausgewaehlteUebungZeigen() {
    const QString name = uebungsListe->text();
    if (name.isEmpty()) return;
    if (!katalog_belegt()) {
        nichtsZeigen();
        return;
    }
    zeigen(name);
}

void UebungenVerwaltenFenster::schliessen() { Hide(); }

// Starts from the exercise as stored and replaces categories, ratings and description, so the
// drawn elements and other data go back as they were read.
void UebungenVerwaltenFenster::einstellungenSichern() {
    const QString name = uebungsListe->text();
    if (name.isEmpty() || !uebung_vorhanden(name)) {
        msgbox(kFehlendeDateien, Knoepfe::Ok, kInfo);
        return;
    }
    Uebung u;
    try {
        u = uebung_lesen(name);
        for (int k = 0; k < 5; ++k)
            u.kategorien[static_cast<std::size_t>(k)] = Item::text(kategorieAuswahlen(k)->text());
        const Slider* schieber[] = {intensitaetRegler, umfangRegler, spassFaktorRegler};
        for (int i = 0; i < 3; ++i) {
            const auto s = static_cast<std::size_t>(i);
            // A slider still at its shown position writes back the rating as read. A stored 0 is
            // shown as 1: left at 1 it stays 0, moved to 4 it becomes 4. Without this, saving a
            // changed description would also alter ratings outside 1 to 10.
            const int wert = schieber[i]->value() == angezeigt_[s] ? gespeichert_[s] : schieber[i]->value();
            u.bewertungen[s] = Item::number(wert);
        }
        u.beschreibung = Item::text(beschreibungFeld->text());
    } catch (const PwkFehler&) {
        msgbox(kFehlendeDateien, Knoepfe::Ok, kInfo);
        return;
    }
    // A file that was read but cannot be written is told with the writer's words and cause,
    // not as a missing one.
    try {
        writeRecords(uebung_pfad(name), uebungDatei(u));
    } catch (const PwkFehler& f) {
        msgbox(f.meldung(), Knoepfe::Ok, kInfo);
        return;
    }
    msgbox(QStringLiteral("Die Änderungen wurden übernommen."), Knoepfe::Ok, kInfo);
}

void UebungenVerwaltenFenster::uebungLoeschen() {
    const QString name = uebungsListe->text();
    if (name.isEmpty()) {
        msgbox(QStringLiteral("Sie müssen eine Übung auswählen"));
        return;
    }
    if (msgbox(QStringLiteral("Wollen Sie wirklich die oben genannte Übung unwiderruflich löschen?"),
               Knoepfe::JaNein) != Antwort::Ja) {
        return;
    }
    try {
        // Works on the full index from the file, not on the list on screen: that may be filtered,
        // and writing it back would drop the names of the other categories. removeAll also takes
        // out repeated entries of the name.
        QStringList namen = uebungsindex_lesen();
        namen.removeAll(name);
        namensliste_schreiben(uebungsindex_pfad(), namen);
    } catch (const PwkFehler& f) {
        msgbox(QStringLiteral("Die Übung konnte nicht gelöscht werden. ") + f.meldung(), Knoepfe::Ok, kInfo);
        return;
    }
    msgbox(QStringLiteral("Die Übung wurde gelöscht. Nehmen Sie eine neue Auswahl vor."), Knoepfe::OkAbbrechen);
}

void UebungenVerwaltenFenster::onlineUebungenHolen() { uebungspaket_herunterladen(); }

void UebungenVerwaltenFenster::bilderExportOeffnen() { oeffnen<UebungenBildSpeichernFenster>(); }

}  // namespace pwk
