#include "calendar/message_dialog.h"

#include "calendar/month_calendar.h"
#include "core/loaders.h"
#include "core/nachrichten.h"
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
    Frame1 = new Frame(QString(), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Text1 = new TextBox(this, QStringLiteral("Text1"));
    Text1->setLocked(true);
    Text1->setStyleSheet(QStringLiteral("background-color: rgb(0, 0, 255); color: white; font-weight: bold;"));
    Text2 = new TextBox(this, QStringLiteral("Text2"), true);
    Command1 = knopf(this, QStringLiteral("Command1"), QStringLiteral("Nachricht löschen"));
    Command2 = knopf(this, QStringLiteral("Command2"), QStringLiteral("Nachricht speichern"));
    Command3 = knopf(this, QStringLiteral("Command3"), QStringLiteral("Formular schließen"));
    for (std::size_t k = 0; k < kVorlagen.size(); ++k)
        Vorlage.add(knopf(this, QStringLiteral("Command%1").arg(k + 4), QString::fromUtf8(kVorlagen[k].knopf)));
    verbinden(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    verbinden(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    verbinden(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    for (int k = 0; k < 6; ++k) verbinden(Vorlage(k), &QPushButton::clicked, this, [this, k] { Vorlage_Click(k); });
}

void NachrichtenDialog::Load() {
    const QSizeF g = fenster_mittig_setzen(this, 0.6, 0.4);
    const double w = g.width();
    const double h = g.height();
    setzeLageTwips(Frame1, 0.01 * w, 0.05 * h, 0.95 * w, 0.68 * h);
    Frame1->lower();
    setzeLageTwips(Text1, 0.05 * w, 0.05 * h, 0.6 * w, 0.03 * h);
    setzeLageTwips(Text2, 0.05 * w, 0.15 * h, 0.6 * w, 0.55 * h);
    setzeLageTwips(Command1, 0.1 * w, 0.75 * h, 0.2 * w, 0.1 * h);
    setzeLageTwips(Command2, 0.4 * w, 0.75 * h, 0.2 * w, 0.1 * h);
    setzeLageTwips(Command3, 0.7 * w, 0.75 * h, 0.2 * w, 0.1 * h);
    for (int k = 0; k < 6; ++k) setzeLageTwips(Vorlage(k), 0.67 * w, (0.15 + 0.09 * k) * h, 0.25 * w, 0.09 * h);
    Text2->setText(QStringLiteral("[Hier bitte die Nachricht eingeben.]"));
}

std::optional<Date> NachrichtenDialog::gewaehlterTag(bool melden) const {
    const std::optional<Date> tag = Date::parseGerman(hauptfenster().kalendertagFeld->text().trimmed());
    if (!tag && melden) msgbox(QStringLiteral("Kein gültiger Tag ausgewählt."), Knoepfe::Ok, kInfo);
    return tag;
}

void NachrichtenDialog::Activate() {
    const QString text = hauptfenster().kalendertagFeld->text();
    if (text.isEmpty()) return;
    const std::optional<Date> tag = gewaehlterTag(false);
    if (!tag) return;
    Text1->setText(nachricht_ueberschrift(*tag, text));
    // Coming back to the dialog for the same day keeps what the user typed.
    if (gezeigt_ == tag) return;
    gezeigt_ = tag;
    Text2->setText(nachricht_lesen(*tag).value_or(kNachrichtPlatzhalter));
}

void NachrichtenDialog::Vorlage_Click(int k) {
    Text2->setText(QString::fromUtf8(kVorlagen[static_cast<std::size_t>(k)].tag) + u' ' + kNachrichtPlatzhalter);
}

void NachrichtenDialog::abschliessen(const QString& meldung, bool meldungZuerst) {
    if (meldungZuerst) msgbox(meldung, Knoepfe::Ok, kInfo);
    hauptfenster().ladeErgebnisZeigen(nachrichten_laden());
    monatskalender_zeichnen();
    if (!meldungZuerst) msgbox(meldung, Knoepfe::Ok, kInfo);
    gezeigt_.reset();
    Hide();
}

void NachrichtenDialog::Command2_Click() {
    const std::optional<Date> tag = gewaehlterTag(true);
    if (!tag) return;
    nachricht_speichern(*tag, Text2->text());
    abschliessen(QStringLiteral("Nachricht wurde gespeichert."), true);
}

void NachrichtenDialog::Command1_Click() {
    const std::optional<Date> tag = gewaehlterTag(true);
    if (!tag) return;
    nachricht_entfernen(*tag);
    abschliessen(QStringLiteral("Nachricht wurde gelöscht."), false);
}

void NachrichtenDialog::Command3_Click() {
    gezeigt_.reset();
    Hide();
}

}  // namespace pwk
