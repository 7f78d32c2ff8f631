#include "calendar/special_dates.h"

#include "platform/fehlergrenze.h"
#include "platform/msgbox.h"
#include "platform/picture_box.h"

namespace pwk {

QString sondertermin_wochentag(const Date& tag) { return Date::weekdayName(tag.weekday()) + QStringLiteral(", den"); }

QColor sondertermin_wochentagsfarbe(const Date& tag) {
    switch (tag.weekday()) {
        case 1: return RGB(210, 210, 210);
        case 7: return RGB(180, 180, 180);
        default: return RGB(255, 255, 0);
    }
}

SondertermineFenster::SondertermineFenster() : Form(QString::fromLatin1(kName)) {
    setWindowTitle(QStringLiteral("Sondertermine"));
    List1 = new ListBox(this, QStringLiteral("List1"));
    List2 = new ListBox(this, QStringLiteral("List2"));
    Label1 = new Label(this, QStringLiteral("Label1"), QStringLiteral("Datum:"));
    Text2 = new TextBox(this, QStringLiteral("Text2"));
    Text4 = new TextBox(this, QStringLiteral("Text4"));
    Command3 = knopf(this, "Command3", QStringLiteral("- 1Tag"));
    Command4 = knopf(this, "Command4", QStringLiteral("+1 Tag"));
    Label2 = new Label(this, QStringLiteral("Label2"), QStringLiteral("Termin:"));
    Text3 = new TextBox(this, QStringLiteral("Text3"));
    Command5 = knopf(this, "Command5", QStringLiteral("Termin löschen"));
    Command2 = knopf(this, "Command2", QStringLiteral("Formular schließen"));
    Command1 = knopf(this, "Command1", QStringLiteral("Sondertermin speichern"));

    verbinden(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    verbinden(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    verbinden(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    verbinden(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    verbinden(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
}

void SondertermineFenster::Load() {
    const QSizeF g = fenster_mittig_setzen(this, 0.5, 0.5);
    const double w = g.width();
    const double h = g.height();
    const struct {
        QWidget* c;
        double l, t, b, hh;
    } lage[] = {
        {Label1, 0.55, 0.05, 0.3, 0.03},  {Text2, 0.55, 0.08, 0.3, 0.05},    {Text4, 0.75, 0.05, 0.15, 0.03},
        {Command3, 0.55, 0.15, 0.14, 0.08}, {Command4, 0.7, 0.15, 0.14, 0.08}, {Label2, 0.55, 0.25, 0.3, 0.03},
        {Text3, 0.55, 0.28, 0.3, 0.2},    {Command5, 0.55, 0.55, 0.3, 0.1},  {Command2, 0.55, 0.67, 0.3, 0.1},
        {Command1, 0.55, 0.79, 0.3, 0.1}, {List1, 0.05, 0.07, 0.45, 0.4},    {List2, 0.05, 0.5, 0.45, 0.4},
    };
    for (const auto& r : lage) setzeLageTwips(r.c, r.l * w, r.t * h, r.b * w, r.hh * h);
    datum_setzen(heute());
    Text3->setText(kSonderterminPlatzhalter);
    abgesichert([this] { listen_fuellen(sondertermine_lesen()); });
}

void SondertermineFenster::datum_setzen(const Date& tag) {
    Text4->setText(sondertermin_wochentag(tag));
    textfeld_farben(Text4, sondertermin_wochentagsfarbe(tag), kSchwarz);
    Text2->setText(tag.toString());
}

void SondertermineFenster::tag_verschieben(int tage) {
    const std::optional<Date> tag = Date::parseGerman(Text2->text());
    if (!tag) {
        msgbox(kMeldungSonderterminDatum, Knoepfe::Ok, QStringLiteral("Info"));
        datum_setzen(heute());
        return;
    }
    datum_setzen(tag->addDays(tage));
}

void SondertermineFenster::Command3_Click() { tag_verschieben(-1); }
void SondertermineFenster::Command4_Click() { tag_verschieben(1); }

void SondertermineFenster::listen_fuellen(const std::vector<Sondertermin>& termine) {
    List1->clear();
    List2->clear();
    for (const Sondertermin& t : termine) {
        List1->addItem(t.tag.toString());
        List2->addItem(t.text);
    }
}

void SondertermineFenster::Command1_Click() {
    std::vector<Sondertermin> termine;
    switch (sondertermin_speichern(Text2->text(), Text3->text(), termine)) {
        case SonderterminSpeicherung::Platzhalter: return;
        case SonderterminSpeicherung::Fehler:
            msgbox(kMeldungSonderterminDatum, Knoepfe::Ok, QStringLiteral("Info"));
            Text2->setText(heute().toString());
            return;
        case SonderterminSpeicherung::Gespeichert: break;
    }
    listen_fuellen(termine);
    msgbox(kMeldungSonderterminGespeichert, Knoepfe::Ok);
}

void SondertermineFenster::Command5_Click() {
    // Without a chosen text nothing is deleted; a chosen empty text deletes its entries.
    if (List2->listIndex() < 0) return;
    listen_fuellen(sondertermine_loeschen(List2->text()));
}

void SondertermineFenster::Command2_Click() { Hide(); }

}  // namespace pwk
