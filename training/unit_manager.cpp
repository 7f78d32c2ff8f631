/*
 * Builds the window in which stored training units are browsed, previewed, deleted and sent to
 * print. Load lays out the controls and reads the unit index, Activate refills the list, and
 * clicks lead to einheitZeigen, which reads the selected unit and its exercises from their files.
 * The selected text of einheitenListe is the shared state: preview, deletion, printing and
 * druck_angaben work from it. The date box drives the weekday box through its change signal, so
 * code that sets the date need not touch the weekday. The index file is read again for a tab
 * change or a deletion instead of being kept in memory.
 */
#include "training/unit_manager.h"

#include "core/dateien/fehler.h"
#include "core/dateien/gemeinsame_dateien.h"
#include "core/dateien/paths.h"
#include "core/training/beteiligung.h"
#include "core/training/te_auswahl.h"
#include "core/training/te_verwaltung.h"
#include "core/training/uebung.h"
#include "core/training/uebung_auswahl.h"
#include "exercises/fenster_hilfe.h"
#include "exercises/uebung_zeichnen.h"
#include "mainwindow/print_menu.h"
#include "platform/fehlergrenze.h"
#include "platform/fonts.h"
#include "platform/msgbox.h"
#include "platform/picture_box.h"
#include "training/unit_composer.h"
#include "training/unit_slots.h"
#include "exercises/uebungsliste.h"

#include <QDir>
#include <QLineEdit>
#include <algorithm>
#include <exception>
#include <utility>

namespace pwk {

namespace {

// Placeholder that Load puts into the description boxes until a unit is previewed.
const QString kBeschreibung = QStringLiteral("[Beschreibung]");
// Stands in a slot whose exercise file is missing and also in one whose file could not be read;
// only the second case raises an error as well.
const QString kNichtVorhanden = QStringLiteral("Nicht vorhanden");

void info(const QString& text) { msgbox(text, Knoepfe::Ok, QStringLiteral("Info")); }

// The number of sessions in the current training file's old attendance file; 0 when it is
// missing.
int alte_sitzungen() {
    // This first value only tells which attendance file to open; the sessions are counted in that
    // second file.
    const std::optional<Item> td = dateien::wert_wenn_lesbar(dateien::trainingsdatei);
    if (!td) return 0;
    return static_cast<int>(alte_datei_lesen_oder_leer(td->toText()).sitzungen.size());
}

}  // namespace

// Creates the controls and connects them, but gives them no position and hardly any content; that
// is left to Load. The connections exist before Load runs, so the date that Load writes already
// reaches wochentag_setzen.
EinheitenVerwaltungFenster::EinheitenVerwaltungFenster() : Form(QString::fromLatin1(kName)) {
    setWindowTitle(QStringLiteral("Trainingseinheit verwalten"));
    setFont(zeichenSchrift(QStringLiteral("Tahoma"), 8));
    einheitauswahlRahmen = neuer_rahmen(this, "einheitauswahlRahmen", QStringLiteral("Auswahl der Trainingseinheit:"));
    druckangabenRahmen =
        neuer_rahmen(this, "druckangabenRahmen", QStringLiteral("Weitergehende Informationen für den Ausdruck:"));
    einheitInhaltRahmen =
        neuer_rahmen(this, "einheitInhaltRahmen", QStringLiteral("Inhalt der ausgewählten Trainingseinheit:"));
    kategorienReiter = new TabStrip(einheitauswahlRahmen, QStringLiteral("kategorienReiter"));
    einheitenListe = new ListBox(einheitauswahlRahmen, QStringLiteral("einheitenListe"));
    einheitenListe->setFont(zeichenSchrift(QStringLiteral("Tahoma"), 8));
    inhaltBild = new PictureBox(einheitauswahlRahmen, QStringLiteral("inhaltBild"));
    // The four control arrays grow in step, so index k means the same slot in each of them. The
    // rest of the class relies on this when it addresses a slot by k alone.
    for (int k = 0; k < 5; ++k) {
        platzBilder.add(new PictureBox(einheitInhaltRahmen, QStringLiteral("platzBilder(%1)").arg(k)));
        platzNamenFelder.add(new TextBox(einheitInhaltRahmen, QStringLiteral("platzNamenFelder(%1)").arg(k)));
        platzBeschreibungFelder.add(
            new TextBox(einheitInhaltRahmen, QStringLiteral("platzBeschreibungFelder(%1)").arg(k), true));
        platzKategorisierungBilder.add(
            new PictureBox(einheitInhaltRahmen, QStringLiteral("platzKategorisierungBilder(%1)").arg(k)));
    }
    druckangabenBeschriftung = new Label(druckangabenRahmen, QStringLiteral("druckangabenBeschriftung"));
    bemerkungenBeschriftung = new Label(druckangabenRahmen, QStringLiteral("bemerkungenBeschriftung"));
    naechsterSpieltagLinksHaken = new CheckBox(druckangabenRahmen, QStringLiteral("naechsterSpieltagLinksHaken"));
    naechsterSpieltagRechtsHaken = new CheckBox(druckangabenRahmen, QStringLiteral("naechsterSpieltagRechtsHaken"),
                                                QStringLiteral("nächster Spieltag"));
    letzterSpieltagLinksHaken = new CheckBox(druckangabenRahmen, QStringLiteral("letzterSpieltagLinksHaken"));
    letzterSpieltagRechtsHaken = new CheckBox(druckangabenRahmen, QStringLiteral("letzterSpieltagRechtsHaken"),
                                              QStringLiteral("letzter Spieltag"));
    tabelleHaken = new CheckBox(druckangabenRahmen, QStringLiteral("tabelleHaken"), QStringLiteral("Tabelle"));
    trainingsbeteiligungHaken = new CheckBox(druckangabenRahmen, QStringLiteral("trainingsbeteiligungHaken"),
                                             QStringLiteral("Trainingsbeteiligung"));
    bemerkungenFeld = new TextBox(druckangabenRahmen, QStringLiteral("bemerkungenFeld"), true);
    datumAngebenHaken =
        new CheckBox(druckangabenRahmen, QStringLiteral("datumAngebenHaken"), QStringLiteral("Datum angeben?"));
    wochentagFeld = new TextBox(druckangabenRahmen, QStringLiteral("wochentagFeld"));
    datumFeld = new TextBox(druckangabenRahmen, QStringLiteral("datumFeld"));
    tagZurueckKnopf = neuer_knopf(druckangabenRahmen, "tagZurueckKnopf", QStringLiteral("<"));
    tagVorKnopf = neuer_knopf(druckangabenRahmen, "tagVorKnopf", QStringLiteral(">"));
    einheitDruckenKnopf =
        neuer_knopf(druckangabenRahmen, "einheitDruckenKnopf", QStringLiteral("Trainingseinheit drucken"));
    uebungenDruckenKnopf =
        neuer_knopf(druckangabenRahmen, "uebungenDruckenKnopf", QStringLiteral("Trainingseinheiten drucken (Übungen)"));
    einheitLoeschenKnopf =
        neuer_knopf(druckangabenRahmen, "einheitLoeschenKnopf", QStringLiteral("Trainingseinheit löschen"));
    schliessenKnopf = neuer_knopf(druckangabenRahmen, "schliessenKnopf", QStringLiteral("Formular schließen"));

    verbinden(einheitenListe, &ListBox::click, this, [this] { einheitZeigen(); });
    verbinden(kategorienReiter, &TabStrip::click, this, [this] { kategorieWechseln(); });
    verbinden(einheitDruckenKnopf, &QPushButton::clicked, this, [this] { einheitDrucken(); });
    verbinden(schliessenKnopf, &QPushButton::clicked, this, [this] { schliessen(); });
    verbinden(tagZurueckKnopf, &QPushButton::clicked, this, [this] { tagZurueck(); });
    verbinden(tagVorKnopf, &QPushButton::clicked, this, [this] { tagVor(); });
    verbinden(einheitLoeschenKnopf, &QPushButton::clicked, this, [this] { einheitLoeschen(); });
    verbinden(uebungenDruckenKnopf, &QPushButton::clicked, this, [this] { uebungenDrucken(); });
    // Every change of the date box that reads as a date (typed, or set by a calendar
    // click) keeps the weekday beside it in step.
    verbinden(datumFeld->einzeilig(), &QLineEdit::textChanged, this, [this] { wochentag_setzen(); });
}

EinheitenVerwaltungFenster::~EinheitenVerwaltungFenster() = default;

// Places the three frames first, then the controls inside them as fractions of the frame's size,
// and at last reads the index. A frame must have its final size before lageTwips measures it,
// otherwise its children would be scaled to the old size.
void EinheitenVerwaltungFenster::Load() {
    const QSizeF groesse = fenster_bemessen(this, 1.0, 1.0);
    const double w0 = groesse.width();
    const double h0 = groesse.height();
    setzeLageTwips(einheitauswahlRahmen, 0.01 * w0, 0.02 * h0, 0.45 * w0, 0.48 * h0);
    setzeLageTwips(druckangabenRahmen, 0.01 * w0, 0.51 * h0, 0.45 * w0, 0.44 * h0);
    setzeLageTwips(einheitInhaltRahmen, 0.47 * w0, 0.02 * h0, 0.52 * w0, 0.93 * h0);

    QSizeF f = lageTwips(druckangabenRahmen).size();
    double w = f.width();
    double h = f.height();
    // Columns are left, top, width and height, each as a fraction of the frame. For example
    // tagVorKnopf starts at 0.26 of the width and is 0.15 wide, so it ends at 0.41, clear of the
    // right half, which starts at 0.5.
    const struct {
        QWidget* c;
        double l, t, b, hh;
    } rahmen2[] = {
        {druckangabenBeschriftung, 0.05, 0.1, 0.44, 0.1},         {einheitDruckenKnopf, 0.5, 0.1, 0.4, 0.1},
        {uebungenDruckenKnopf, 0.5, 0.2, 0.4, 0.1},               {bemerkungenBeschriftung, 0.5, 0.4, 0.4, 0.05},
        {bemerkungenFeld, 0.5, 0.45, 0.4, 0.3},                   {naechsterSpieltagRechtsHaken, 0.12, 0.2, 0.25, 0.04},
        {letzterSpieltagRechtsHaken, 0.12, 0.28, 0.25, 0.04},     {tabelleHaken, 0.12, 0.36, 0.25, 0.04},
        {trainingsbeteiligungHaken, 0.12, 0.44, 0.25, 0.04},      {naechsterSpieltagLinksHaken, 0.05, 0.2, 0.05, 0.04},
        {letzterSpieltagLinksHaken, 0.05, 0.28, 0.05, 0.04},      {datumAngebenHaken, 0.05, 0.52, 0.25, 0.04},
        {wochentagFeld, 0.05, 0.58, 0.2, 0.04},                   {datumFeld, 0.26, 0.58, 0.2, 0.04},
        {tagZurueckKnopf, 0.1, 0.65, 0.15, 0.08},                 {tagVorKnopf, 0.26, 0.65, 0.15, 0.08},
        {einheitLoeschenKnopf, 0.05, 0.85, 0.25, 0.1},            {schliessenKnopf, 0.65, 0.85, 0.25, 0.1},
    };
    for (const auto& r : rahmen2) setzeLageTwips(r.c, r.l * w, r.t * h, r.b * w, r.hh * h);
    // A check box lower than its caption's line (accents and descenders) grows about the
    // middle of its row.
    for (CheckBox* c : {naechsterSpieltagLinksHaken, naechsterSpieltagRechtsHaken, letzterSpieltagLinksHaken,
                        letzterSpieltagRechtsHaken, tabelleHaken, trainingsbeteiligungHaken, datumAngebenHaken}) {
        // The larger of the planned and the needed height wins, and half of it goes above the old
        // centre. A row 100 twips high at top 200 with a need of 180 becomes top 160, height 180:
        // the centre stays at 250.
        const QRectF r = lageTwips(c);
        const double hoehe = std::max(r.height(), c->sizeHint().height() * kTwipsProPixel);
        setzeLageTwips(c, r.left(), r.center().y() - hoehe / 2, r.width(), hoehe);
    }

    f = lageTwips(einheitauswahlRahmen).size();
    w = f.width();
    h = f.height();
    // The tab strip spans nearly the whole frame, and the list and the overview picture lie on top
    // of it as its siblings, not its children. Without the two raise calls below, the strip could
    // cover them.
    setzeLageTwips(kategorienReiter, 0.02 * w, 0.05 * h, 0.92 * w, 0.91 * h);
    setzeLageTwips(einheitenListe, 0.04 * w, 0.27 * h, 0.85 * w, 0.32 * h);
    inhaltBild->setzeLage(0.04 * w, 0.6 * h, 0.85 * w, 0.35 * h);
    einheitenListe->raise();
    inhaltBild->raise();

    f = lageTwips(einheitInhaltRahmen).size();
    w = f.width();
    h = f.height();
    for (int k = 0; k < 5; ++k) {
        // Slots repeat every 0.19 of the height and are 0.18 high, which leaves a gap of 0.01.
        // Slot 4 starts at 0.05 + 0.76 = 0.81 and ends at 0.99, so a sixth slot would not fit
        // without a new pitch.
        const double d = 0.19 * k * h;
        platzBilder(k)->setzeLage(0.01 * w, 0.05 * h + d, 0.45 * w, 0.18 * h);
        setzeLageTwips(platzNamenFelder(k), 0.465 * w, 0.05 * h + d, 0.25 * w, 0.03 * h);
        setzeLageTwips(platzBeschreibungFelder(k), 0.465 * w, 0.081 * h + d, 0.25 * w, 0.149 * h);
        platzKategorisierungBilder(k)->setzeLage(0.72 * w, 0.05 * h + d, 0.25 * w, 0.18 * h);
        farben(platzNamenFelder(k), kBlau, kWeiss);
        platzNamenFelder(k)->setText(kLeererPlatz);
        schrift(platzBeschreibungFelder(k), false);
        platzBeschreibungFelder(k)->setText(kBeschreibung);
    }

    QFont fett = font();
    fett.setBold(true);
    druckangabenBeschriftung->setFont(fett);
    druckangabenBeschriftung->setText(QStringLiteral("Weitere Informationen für den Ausdruck: (links/rechts)"));
    // Left of the print button; a narrow window breaks the text onto a second line.
    druckangabenBeschriftung->setWordWrap(true);
    bemerkungenBeschriftung->setFont(fett);
    bemerkungenBeschriftung->setText(QStringLiteral("persönliche Bemerkungen:"));
    bemerkungenFeld->setText(kKeineAnmerkungen);
    wochentagFeld->einzeilig()->setFrame(false);
    farben(wochentagFeld, RGB(180, 180, 180), kSchwarz);
    datumFeld->setText(heute().toString());
    // The change signal fires only when the text really changes. This direct call sets the weekday
    // even if the box already held today's date.
    wochentag_setzen();

    abgesichert([this] {
        // Set before the read: a damaged index is told here once, not again by the activation.
        indexAusLoad_ = QStringList();
        const QStringList namen = einheitenindex_lesen();
        // Only a completed read replaces the empty list set above. If the read throws, Activate
        // finds that empty list, shows no units and does not open the file for that activation.
        indexAusLoad_ = namen;
        einheiten_eintragen(*einheitenListe, namen);
        if (!namen.isEmpty()) einheitenListe->setListIndex(0);
        // Reached only after a successful read. The tabs are built from the same names as the
        // list, so the counts in their captions belong to the units entered above.
        kategorienReiter->clearTabs();
        for (const QString& r : einheiten_reiter(namen)) kategorienReiter->addTab(r);
        kategorienReiter->setSelectedIndex(1);
    });
}

// Refills the list and selects its first unit, which discards an earlier selection. A caller that
// wants a particular unit selected must therefore call einheit_waehlen after the activation, not
// before it.
void EinheitenVerwaltungFenster::Activate() {
    // Hidden before anything is read, so the button stays away both when the index cannot be read
    // and when it holds no unit. Only the branch for a filled list shows it again.
    einheitDruckenKnopf->hide();
    // The first activation follows Load, which has just read the index: it takes that list
    // instead of reading the file, and telling of its damage, a second time.
    const std::optional<QStringList> ausLoad = std::exchange(indexAusLoad_, std::nullopt);
    abgesichert([this, &ausLoad] {
        // Both sources pass through the same ordering call, so the first activation lists the
        // units just as later ones do. The read also comes before the clear: if it throws, the old
        // entries remain in the list.
        const QStringList namen = nach_zeichencode(ausLoad ? *ausLoad : einheitenindex_lesen());
        einheitenListe->clear();
        einheiten_eintragen(*einheitenListe, namen);
        if (!namen.isEmpty()) {
            einheitenListe->setListIndex(0);
            einheitDruckenKnopf->show();
        }
    });
    // Attendance is offered for the printout from two sessions on: with 0 or 1 the box is hidden,
    // with 2 it appears. The count is taken afresh at each activation.
    abgesichert([this] { trainingsbeteiligungHaken->setVisible(alte_sitzungen() >= 2); });
    te_auswahl_merken(QString());
}

// Goes through the entries from the top and stops at the first one equal to the name, so with
// duplicates the upper one is selected.
void EinheitenVerwaltungFenster::einheit_waehlen(const QString& name) {
    // A unit no longer listed leaves the selection as it is.
    for (int i = 0; i < einheitenListe->listCount(); ++i) {
        if (einheitenListe->list(i) == name) {
            einheitenListe->setListIndex(i);
            return;
        }
    }
}

// Takes a snapshot of the controls at the moment of the call; later edits do not reach a struct
// already returned. Date and weekday are passed on as the text in their boxes, without parsing
// them here.
EinheitDruckAngaben EinheitenVerwaltungFenster::druck_angaben() const {
    EinheitDruckAngaben a;
    a.einheit = einheitenListe->text();
    a.bemerkungen = bemerkungenFeld->text();
    a.datumszeile = datumAngebenHaken->value() == 1;
    a.wochentag = wochentagFeld->text();
    a.datum = datumFeld->text();
    a.naechster_links = naechsterSpieltagLinksHaken->value() == 1;
    a.naechster_rechts = naechsterSpieltagRechtsHaken->value() == 1;
    a.letzter_links = letzterSpieltagLinksHaken->value() == 1;
    a.letzter_rechts = letzterSpieltagRechtsHaken->value() == 1;
    a.tabelle = tabelleHaken->value() == 1;
    a.beteiligung = trainingsbeteiligungHaken->value() == 1;
    return a;
}

// Text that does not read as a date leaves the weekday untouched, so it does not flicker or vanish
// while a date is being typed.
void EinheitenVerwaltungFenster::wochentag_setzen() {
    const std::optional<Date> tag = Date::parseGerman(datumFeld->text());
    if (tag) wochentagFeld->setText(datumszeile_wochentag(*tag));
}

// Moves the printed date by the given number of days, negative for backwards. Unreadable text is
// replaced by today's date without applying the shift: pressing "<" on such text gives today, not
// yesterday. The weekday follows through the change signal of the box.
void EinheitenVerwaltungFenster::tag_verschieben(int tage) {
    const std::optional<Date> tag = Date::parseGerman(datumFeld->text());
    if (!tag) {
        info(kMeldungFalschesDatum);
        datumFeld->setText(heute().toString());
        return;
    }
    datumFeld->setText(tag->addDays(tage).toString());
}

void EinheitenVerwaltungFenster::tagZurueck() { tag_verschieben(-1); }
void EinheitenVerwaltungFenster::tagVor() { tag_verschieben(1); }

// Hides all four controls of one slot but leaves their content in place. einheitZeigen has to show
// them again one by one when a later unit uses the slot.
void EinheitenVerwaltungFenster::platz_verbergen(int k) {
    platzBilder(k)->hide();
    platzNamenFelder(k)->hide();
    platzBeschreibungFelder(k)->hide();
    platzKategorisierungBilder(k)->hide();
}

// Reads the selected unit and fills the five slots, then draws the overview from the exercises
// that could be read. One damaged exercise does not stop the others: its error is kept and thrown
// again only after everything has been drawn.
void EinheitenVerwaltungFenster::einheitZeigen() {
    const QString einheit = einheitenListe->text();
    if (einheit.isEmpty()) {
        info(kMeldungKeineEinheit);
        return;
    }
    Einheit e;
    try {
        e = einheit_lesen(einheit);
    } catch (const PwkFehler&) {
        // Without the unit there is nothing to show, so the slots are emptied from view before the
        // error travels on. Otherwise the exercises of the previous unit would stand beside the
        // new selection.
        for (int k = 0; k < 5; ++k) platz_verbergen(k);
        throw;
    }
    // Starts with five empty places, and a name is entered only once its exercise has been read. A
    // unit holding A, a missing exercise, B and two empty places is thus summed up as A, empty, B,
    // empty, empty.
    std::array<QString, 5> gefunden;
    gefunden.fill(kLeererPlatz);
    std::exception_ptr fehler;
    for (int k = 0; k < 5; ++k) {
        const QString name = e.uebungen[static_cast<std::size_t>(k)].toText();
        if (name == kLeererPlatz) {
            platz_verbergen(k);
            continue;
        }
        std::optional<Uebung> u;
        // A missing file is an expected case and leaves u empty without an error. A file that
        // exists but cannot be read also leaves u empty, but records the error.
        if (uebungsdatei_vorhanden(name)) {
            try {
                u = uebung_lesen(name);
            } catch (const PwkFehler&) {
                // Keeps the first error only. With damaged exercises in slots 1 and 3 the one from
                // slot 1 is reported, and the coach gets one message instead of several.
                if (!fehler) fehler = std::current_exception();
            }
        }
        // The slot may still be hidden from a unit that had no exercise here. The categorisation
        // picture is left out because its visibility depends on whether the exercise was read.
        platzBilder(k)->show();
        platzNamenFelder(k)->show();
        platzBeschreibungFelder(k)->show();
        if (!u) {
            schrift(platzNamenFelder(k), true);
            farben(platzNamenFelder(k), kWeiss, kSchwarz);
            platzNamenFelder(k)->setText(kNichtVorhanden);
            schrift(platzBeschreibungFelder(k), false);
            platzBeschreibungFelder(k)->setText(kNichtVorhanden);
            // Removes the drawing of the exercise shown here before, which would otherwise stand
            // beside the text saying that nothing is there.
            platzBilder(k)->clear();
            platzKategorisierungBilder(k)->hide();
            continue;
        }
        gefunden[static_cast<std::size_t>(k)] = name;
        platzKategorisierungBilder(k)->show();
        // Sets typeface and colours along with the word, so the black on white left by an
        // unavailable exercise does not carry over to this one.
        namensfeld_setzen(platzNamenFelder(k), namensfeld_wort(name, Namenswort::VorUnterstrich));
        schrift(platzBeschreibungFelder(k), false);
        platzBeschreibungFelder(k)->setText(u->beschreibung.toText());
        platzKategorisierungBilder(k)->clear();
        kategorisierung_zeichnen(*platzKategorisierungBilder(k),
                                 {u->kategorie(0), u->kategorie(1), u->kategorie(2), u->kategorie(3), u->kategorie(4)},
                                 u->bewertung(0), u->bewertung(1), u->bewertung(2));
        // The number in this text counts from one while k counts from zero: slot 0 gives
        // "TeDruckenForm 1" and slot 4 gives "TeDruckenForm 5".
        uebung_darstellen(QStringLiteral("TeDruckenForm %1").arg(k + 1), *u, 0);
    }
    zusammenstellung_zeichnen(*inhaltBild, zusammenstellung_berechnen(gefunden));
    // Must stay last, since the throw ends the method and the overview above would not be drawn.
    if (fehler) std::rethrow_exception(fehler);
}

// Lists the units belonging to the selected tab, chosen by its index and caption from a fresh read
// of the index. The read comes before the clear, so the list keeps its entries if it throws.
void EinheitenVerwaltungFenster::kategorieWechseln() {
    const int reiter = kategorienReiter->selectedIndex();
    const QStringList namen = einheiten_des_reiters(reiter, kategorienReiter->caption(reiter), einheitenindex_lesen());
    einheitenListe->clear();
    einheiten_eintragen(*einheitenListe, namen);
}

// Common guard of deletion and both print commands. It tells the coach itself when nothing is
// selected, so callers simply return on false.
bool EinheitenVerwaltungFenster::einheit_gewaehlt() {
    if (!einheitenListe->text().isEmpty()) return true;
    info(kMeldungKeineEinheit);
    return false;
}

// Takes the unit out of the index and writes the shortened index back; the unit's own file is not
// touched here.
void EinheitenVerwaltungFenster::einheitLoeschen() {
    if (!einheit_gewaehlt()) return;
    // Read before the question is asked, so an unreadable index ends the command before the coach
    // confirms a deletion that could not be carried out.
    const QStringList namen = einheitenindex_lesen();
    if (msgbox(QStringLiteral("Wollen Sie wirklich diese Trainingseinheit LÖSCHEN?"), Knoepfe::JaNein,
               QStringLiteral("Info")) != Antwort::Ja) {
        return;
    }
    namensliste_schreiben(einheitenindex_pfad(), einheiten_ohne(namen, einheitenListe->text()));
    info(kMeldungEinheitGeloescht);
    // Fills the list again from the index just written, so the deleted name disappears while the
    // selected tab is kept.
    kategorieWechseln();
}

// Differs from uebungenDrucken only in the question and in the page it opens by name. The string
// must match the name under which that page is known, and the compiler cannot check this.
void EinheitenVerwaltungFenster::einheitDrucken() {
    if (!einheit_gewaehlt()) return;
    if (druck_frage(QStringLiteral("Wollen Sie wirklich diese Trainingseinheit drucken?"))) {
        druckfenster_zeigen(QStringLiteral("TrainingseinheitDruckSeite"));
    }
}

void EinheitenVerwaltungFenster::uebungenDrucken() {
    if (!einheit_gewaehlt()) return;
    if (druck_frage(QStringLiteral("Wollen Sie wirklich diese Trainingseinheit (nur Übungen) drucken?"))) {
        druckfenster_zeigen(QStringLiteral("TrainingseinheitSchlichtDruckSeite"));
    }
}

// Only hides the window; the object is not deleted here.
void EinheitenVerwaltungFenster::schliessen() { Hide(); }

}  // namespace pwk
