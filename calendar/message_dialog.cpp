/*
 * Ties one stored message per calendar day to an editable text box. Two members carry the state:
 * gezeigt_, the day being edited, and geladen_, the text as last filled in; comparing the box with
 * geladen_ tells whether something was typed. Activate fills both from the main window's day box,
 * but only while gezeigt_ is empty, so every path that ends work on a day or moves to another
 * clears gezeigt_ first. Saving and deleting share abschliessen, which refreshes the calendar and
 * hides the dialog.
 */
#include "calendar/message_dialog.h"

#include "calendar/month_calendar.h"
#include "core/kalender/nachrichten.h"
#include "core/laden/loaders.h"
#include "mainwindow/main_window.h"
#include "platform/fehlergrenze.h"
#include "platform/msgbox.h"

#include <array>

namespace pwk {

namespace {

const QString kInfo = QStringLiteral("Info");

struct Vorlagentext {
    const char* knopf;
    const char* tag;
};
// The position in this table is the button's index and the k given to vorlageEinsetzen. The
// constructor's connecting loop and Load count to a literal 6, so a change in the number of
// entries must be made there too.
constexpr std::array<Vorlagentext, 6> kVorlagen{{{"Pokalspiel", "[Pokalspiel]"},
                                                 {"Freundschaftsspiel", "[Freundschaftsspiel]"},
                                                 {"Ligaspiel", "[Ligaspiel]"},
                                                 {"Sondertermin", "[Sondertermin]"},
                                                 {"Geburtstag", "[Geburtstag]"},
                                                 {"Trainingseinheit", "[Trainingseinheit]"}}};

}  // namespace

QString nachricht_ueberschrift(const Date& tag, const QString& text) {
    return QStringLiteral("%1, den %2").arg(Date::weekdayName(tag.weekday()), text);
}

NachrichtenDialog::NachrichtenDialog() : Form(QString::fromUtf8(kName)) {
    setWindowTitle(QStringLiteral("Nachrichten"));
    hintergrundRahmen = new Frame(QString(), this);
    hintergrundRahmen->setObjectName(QStringLiteral("hintergrundRahmen"));
    ueberschriftFeld = new TextBox(this, QStringLiteral("ueberschriftFeld"));
    ueberschriftFeld->setLocked(true);
    ueberschriftFeld->setStyleSheet(
        QStringLiteral("background-color: rgb(0, 0, 255); color: white; font-weight: bold;"));
    nachrichtFeld = new TextBox(this, QStringLiteral("nachrichtFeld"), true);
    nachrichtLoeschenKnopf =
        knopf(this, QStringLiteral("nachrichtLoeschenKnopf"), QStringLiteral("Nachricht löschen"));
    nachrichtSpeichernKnopf =
        knopf(this, QStringLiteral("nachrichtSpeichernKnopf"), QStringLiteral("Nachricht speichern"));
    schliessenKnopf = knopf(this, QStringLiteral("schliessenKnopf"), QStringLiteral("Formular schließen"));
    for (std::size_t k = 0; k < kVorlagen.size(); ++k)
        vorlagenKnoepfe.add(
            knopf(this, QStringLiteral("vorlagenKnoepfe(%1)").arg(k), QString::fromUtf8(kVorlagen[k].knopf)));
    verbinden(nachrichtLoeschenKnopf, &QPushButton::clicked, this, [this] { nachrichtLoeschen(); });
    verbinden(nachrichtSpeichernKnopf, &QPushButton::clicked, this, [this] { nachrichtSpeichern(); });
    verbinden(schliessenKnopf, &QPushButton::clicked, this, [this] { schliessen(); });
    // k is captured by value, so each button keeps its own index after the loop has ended.
    for (int k = 0; k < 6; ++k)
        verbinden(vorlagenKnoepfe(k), &QPushButton::clicked, this, [this, k] { vorlageEinsetzen(k); });
}

// Places everything as fractions of the window's size. Template button k starts at 0.15 + 0.09 * k
// of the height, so the last one (k = 5) runs from 0.60 to 0.69, above the frame's lower edge at
// 0.73 and the button row at 0.75.
void NachrichtenDialog::Load() {
    const QSizeF g = fenster_mittig_setzen(this, 0.6, 0.4);
    const double w = g.width();
    const double h = g.height();
    setzeLageTwips(hintergrundRahmen, 0.01 * w, 0.05 * h, 0.95 * w, 0.68 * h);
    // The frame overlaps the fields and template buttons, so it has to lie behind them.
    hintergrundRahmen->lower();
    setzeLageTwips(ueberschriftFeld, 0.05 * w, 0.05 * h, 0.6 * w, 0.03 * h);
    setzeLageTwips(nachrichtFeld, 0.05 * w, 0.15 * h, 0.6 * w, 0.55 * h);
    setzeLageTwips(nachrichtLoeschenKnopf, 0.1 * w, 0.75 * h, 0.2 * w, 0.1 * h);
    setzeLageTwips(nachrichtSpeichernKnopf, 0.4 * w, 0.75 * h, 0.2 * w, 0.1 * h);
    setzeLageTwips(schliessenKnopf, 0.7 * w, 0.75 * h, 0.2 * w, 0.1 * h);
    for (int k = 0; k < 6; ++k) setzeLageTwips(vorlagenKnoepfe(k), 0.67 * w, (0.15 + 0.09 * k) * h, 0.25 * w, 0.09 * h);
    nachrichtFeld->setText(QStringLiteral("[Hier bitte die Nachricht eingeben.]"));
}

// Saving and deleting pass melden = true because they cannot go on without a day; Activate and
// tagWaehlen look silently.
std::optional<Date> NachrichtenDialog::gewaehlterTag(bool melden) const {
    const std::optional<Date> tag = Date::parseGerman(hauptfenster().kalendertagFeld->text().trimmed());
    if (!tag && melden) msgbox(QStringLiteral("Kein gültiger Tag ausgewählt."), Knoepfe::Ok, kInfo);
    return tag;
}

void NachrichtenDialog::Activate() {
    // The dialog keeps the day it shows; the day box names the day only for a dialog without one.
    if (gezeigt_) return;
    const QString text = hauptfenster().kalendertagFeld->text();
    if (text.isEmpty()) return;
    const std::optional<Date> tag = gewaehlterTag(false);
    if (!tag) return;
    ueberschriftFeld->setText(nachricht_ueberschrift(*tag, text));
    // A day without a message gets the placeholder, also kept in geladen_, so an untouched
    // placeholder does not count as a change.
    geladen_ = nachricht_lesen(*tag).value_or(kNachrichtPlatzhalter);
    gezeigt_ = tag;
    nachrichtFeld->setText(geladen_);
}

bool NachrichtenDialog::geaendert() const { return gezeigt_ && nachrichtFeld->text() != geladen_; }

// An unreadable day box differs from a shown day too, so unsaved text is asked about then as well.
// "Nein" saves nothing and goes on to the new day.
void NachrichtenDialog::tagWaehlen() {
    const std::optional<Date> tag = gewaehlterTag(false);
    if (gezeigt_ && tag != gezeigt_ && geaendert()) {
        const Antwort a = msgbox(QStringLiteral("Die Nachricht für %1 wurde geändert und noch nicht gespeichert. "
                                                "Wollen Sie sie speichern, bevor der neue Tag gezeigt wird?")
                                     .arg(ueberschriftFeld->text()),
                                 Knoepfe::JaNeinAbbrechen, kInfo);
        if (a == Antwort::Abbrechen) {
            // gezeigt_ is still set here, so the activation returns early and the typed text
            // stays.
            Show();
            return;
        }
        if (a == Antwort::Ja) {
            // Saved under gezeigt_, not tag: the day box already names the new day.
            nachricht_speichern(*gezeigt_, nachrichtFeld->text());
            hauptfenster().ladeErgebnisZeigen(nachrichten_laden());
            monatskalender_zeichnen();
        }
    }
    // Another day (or none chosen yet): the activation takes it from the day box.
    if (tag != gezeigt_) gezeigt_.reset();
    Show();
}

// Replaces the whole text without saving it. The blank after the tag matters: the month list skips
// the tag and one more character, so after "[Pokalspiel]" (12 characters) its text starts at
// position 13.
void NachrichtenDialog::vorlageEinsetzen(int k) {
    nachrichtFeld->setText(QString::fromUtf8(kVorlagen[static_cast<std::size_t>(k)].tag) + u' ' +
                           kNachrichtPlatzhalter);
}

void NachrichtenDialog::abschliessen(const QString& meldung, bool meldungZuerst) {
    if (meldungZuerst) msgbox(meldung, Knoepfe::Ok, kInfo);
    // The reload comes before the redraw, so that the calendar is drawn from the new state.
    hauptfenster().ladeErgebnisZeigen(nachrichten_laden());
    monatskalender_zeichnen();
    if (!meldungZuerst) msgbox(meldung, Knoepfe::Ok, kInfo);
    // Cleared only after the message box, since an activation with no day set would refill the
    // text from the day box.
    gezeigt_.reset();
    Hide();
}

// The shown day wins over the day box, which may have changed since; the box counts only when no
// day is shown.
void NachrichtenDialog::nachrichtSpeichern() {
    const std::optional<Date> tag = gezeigt_ ? gezeigt_ : gewaehlterTag(true);
    if (!tag) return;
    nachricht_speichern(*tag, nachrichtFeld->text());
    abschliessen(QStringLiteral("Nachricht wurde gespeichert."), true);
}

void NachrichtenDialog::nachrichtLoeschen() {
    const std::optional<Date> tag = gezeigt_ ? gezeigt_ : gewaehlterTag(true);
    if (!tag) return;
    nachricht_entfernen(*tag);
    abschliessen(QStringLiteral("Nachricht wurde gelöscht."), false);
}

// The question appears only for changed text, and only "Ja" lets the change go.
bool NachrichtenDialog::aenderungVerwerfen() {
    return !geaendert() ||
           msgbox(QStringLiteral("Die Nachricht für %1 wurde geändert und noch nicht gespeichert. Wollen Sie das "
                                 "Formular wirklich schließen? Die Änderung geht verloren.")
                      .arg(ueberschriftFeld->text()),
                  Knoepfe::JaNein, kInfo) == Antwort::Ja;
}

void NachrichtenDialog::schliessen() {
    if (!aenderungVerwerfen()) return;
    // Forgetting the day makes the next activation read the day box and the stored message afresh.
    gezeigt_.reset();
    Hide();
}

// The title-bar close box asks as "Formular schließen" does before a typed text is lost.
bool NachrichtenDialog::QueryUnload() { return aenderungVerwerfen(); }

}  // namespace pwk
