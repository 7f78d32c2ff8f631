/*
 * Builds the dialog and keeps its two lists in step with the stored special dates. The constructor
 * creates the controls and connects the buttons; Load places them, sets today's date and fills the
 * lists. Both day buttons run through tag_verschieben into datum_setzen, while saving and deleting
 * hand the work to outside functions and pass the list they get back to listen_fuellen. The class
 * holds no copy of the entries, so the controls are its whole state.
 */
#include "calendar/special_dates.h"

#include "platform/fehlergrenze.h"
#include "platform/msgbox.h"
#include "platform/picture_box.h"

namespace pwk {

QString sondertermin_wochentag(const Date& tag) { return Date::weekdayName(tag.weekday()) + QStringLiteral(", den"); }

QColor sondertermin_wochentagsfarbe(const Date& tag) {
    switch (tag.weekday()) {
        // weekday() counts from Sunday as 1, so 7 is Saturday; montagsspalte of the month calendar
        // counts from Monday instead.
        case 1: return RGB(210, 210, 210);
        case 7: return RGB(180, 180, 180);
        default: return RGB(255, 255, 0);
    }
}

SondertermineFenster::SondertermineFenster() : Form(QString::fromLatin1(kName)) {
    setWindowTitle(QStringLiteral("Sondertermine"));
    datumListe = new ListBox(this, QStringLiteral("datumListe"));
    terminListe = new ListBox(this, QStringLiteral("terminListe"));
    datumBeschriftung = new Label(this, QStringLiteral("datumBeschriftung"), QStringLiteral("Datum:"));
    datumFeld = new TextBox(this, QStringLiteral("datumFeld"));
    wochentagFeld = new TextBox(this, QStringLiteral("wochentagFeld"));
    tagZurueckKnopf = knopf(this, "tagZurueckKnopf", QStringLiteral("- 1Tag"));
    tagVorKnopf = knopf(this, "tagVorKnopf", QStringLiteral("+1 Tag"));
    terminBeschriftung = new Label(this, QStringLiteral("terminBeschriftung"), QStringLiteral("Termin:"));
    terminFeld = new TextBox(this, QStringLiteral("terminFeld"));
    terminLoeschenKnopf = knopf(this, "terminLoeschenKnopf", QStringLiteral("Termin löschen"));
    schliessenKnopf = knopf(this, "schliessenKnopf", QStringLiteral("Formular schließen"));
    sonderterminSpeichernKnopf = knopf(this, "sonderterminSpeichernKnopf", QStringLiteral("Sondertermin speichern"));

    verbinden(sonderterminSpeichernKnopf, &QPushButton::clicked, this, [this] { sonderterminSpeichern(); });
    verbinden(schliessenKnopf, &QPushButton::clicked, this, [this] { schliessen(); });
    verbinden(tagZurueckKnopf, &QPushButton::clicked, this, [this] { tagZurueck(); });
    verbinden(tagVorKnopf, &QPushButton::clicked, this, [this] { tagVor(); });
    verbinden(terminLoeschenKnopf, &QPushButton::clicked, this, [this] { terminLoeschen(); });
}

void SondertermineFenster::Load() {
    const QSizeF g = fenster_mittig_setzen(this, 0.5, 0.5);
    const double w = g.width();
    const double h = g.height();
    // Left, top, width and height are fractions of the form's size, so the layout scales with it.
    // The right column starts at 0.55; the date label ends at 0.55 + 0.19 = 0.74, just before the
    // weekday box at 0.75.
    const struct {
        QWidget* c;
        double l, t, b, hh;
    } lage[] = {
        {datumBeschriftung, 0.55, 0.05, 0.19, 0.03}, {datumFeld, 0.55, 0.08, 0.3, 0.05},
        {wochentagFeld, 0.75, 0.05, 0.23, 0.03},    {tagZurueckKnopf, 0.55, 0.15, 0.14, 0.08},
        {tagVorKnopf, 0.7, 0.15, 0.14, 0.08},       {terminBeschriftung, 0.55, 0.25, 0.3, 0.03},
        {terminFeld, 0.55, 0.28, 0.3, 0.2},         {terminLoeschenKnopf, 0.55, 0.55, 0.3, 0.1},
        {schliessenKnopf, 0.55, 0.67, 0.3, 0.1},    {sonderterminSpeichernKnopf, 0.55, 0.79, 0.3, 0.1},
        {datumListe, 0.05, 0.07, 0.45, 0.4},        {terminListe, 0.05, 0.5, 0.45, 0.4},
    };
    for (const auto& r : lage) setzeLageTwips(r.c, r.l * w, r.t * h, r.b * w, r.hh * h);
    datum_setzen(heute());
    terminFeld->setText(kSonderterminPlatzhalter);
    // Read last, so the date and text boxes already hold their start values when the file is
    // opened.
    abgesichert([this] { listen_fuellen(sondertermine_lesen()); });
}

void SondertermineFenster::datum_setzen(const Date& tag) {
    wochentagFeld->setText(sondertermin_wochentag(tag));
    textfeld_farben(wochentagFeld, sondertermin_wochentagsfarbe(tag), kSchwarz);
    datumFeld->setText(tag.toString());
}

// Starts from the text in the date box, so a date typed by hand is shifted too: 30 September plus
// 1 gives 1 October. Text that is no date brings the message and today's date, and the shift is
// dropped.
void SondertermineFenster::tag_verschieben(int tage) {
    const std::optional<Date> tag = Date::parseGerman(datumFeld->text());
    if (!tag) {
        msgbox(kMeldungSonderterminDatum, Knoepfe::Ok, QStringLiteral("Info"));
        datum_setzen(heute());
        return;
    }
    datum_setzen(tag->addDays(tage));
}

void SondertermineFenster::tagZurueck() { tag_verschieben(-1); }
void SondertermineFenster::tagVor() { tag_verschieben(1); }

// Replaces the contents of both lists, so callers must pass all entries and not just a new one.
// Filling both in one loop keeps their rows paired.
void SondertermineFenster::listen_fuellen(const std::vector<Sondertermin>& termine) {
    datumListe->clear();
    terminListe->clear();
    for (const Sondertermin& t : termine) {
        datumListe->addItem(t.tag.toString());
        terminListe->addItem(t.text);
    }
}

void SondertermineFenster::sonderterminSpeichern() {
    std::vector<Sondertermin> termine;
    switch (sondertermin_speichern(datumFeld->text(), terminFeld->text(), termine)) {
        // Ends without a message and leaves lists and boxes as they are.
        case SonderterminSpeicherung::Platzhalter: return;
        case SonderterminSpeicherung::Fehler:
            msgbox(kMeldungSonderterminDatum, Knoepfe::Ok, QStringLiteral("Info"));
            datumFeld->setText(heute().toString());
            return;
        case SonderterminSpeicherung::Gespeichert: break;
    }
    listen_fuellen(termine);
    msgbox(kMeldungSonderterminGespeichert, Knoepfe::Ok);
}

void SondertermineFenster::terminLoeschen() {
    // Without a chosen text nothing is deleted; a chosen empty text deletes its entries.
    if (terminListe->listIndex() < 0) return;
    // The text is passed, not the row, so a choice in datumListe plays no part and equal texts on
    // several dates go together.
    listen_fuellen(sondertermine_loeschen(terminListe->text()));
}

void SondertermineFenster::schliessen() { Hide(); }

}  // namespace pwk
