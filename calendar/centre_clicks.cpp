/*
 * Turns presses and pointer moves in the centre picture into actions, depending on the view named
 * in the menu file. For the calendar, a point is mapped to a grid cell, the cell to a day, and the
 * day to its planned units, which feed the tool tip or the training-unit manager. The address list
 * instead pages on with each press, keeping its position in a text box. The month buttons store
 * view and month before drawing, so that later presses are judged by what is shown.
 */
#include "calendar/centre_clicks.h"

#include "calendar/message_dialog.h"
#include "calendar/month_calendar.h"
#include "core/dateien/gemeinsame_dateien.h"
#include "core/dateien/store.h"
#include "core/kader/kader.h"
#include "core/kalender/kalendertage.h"
#include "core/kontakte/adressliste.h"
#include "core/training/te_auswahl.h"
#include "mainwindow/heading_bands.h"
#include "mainwindow/main_window.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/picture_box.h"
#include "platform/picture_drawing.h"
#include "squad/address_list_view.h"

namespace pwk {

namespace {

const QString kEinheitenfenster = QStringLiteral("EinheitenVerwaltungFenster");

// The view shown in the centre picture; empty when \liga\menu cannot be read.
QString ansicht() {
    // Read afresh on every press and pointer move; nothing is cached, so a change of view takes
    // effect at once.
    const std::optional<Item> wert = dateien::wert_wenn_lesbar(dateien::menu);
    return wert ? item_text(*wert) : QString();
}

// The day under the pointer and whether the pointer is on its TE mark.
struct Treffer {
    std::optional<Date> tag;
    bool te_marke = false;
};

Treffer treffer_bei(const PictureBox& b, double x, double y) {
    Treffer t;
    const Monatsraster g(b.scaleWidth(), b.scaleHeight());
    const std::optional<int> n = g.zelle_bei(x, y);
    if (!n) return t;
    t.tag = kalendertag_bei(g.W, g.H, gezeigter_monat(), x, y);
    // The mark counts only together with a day: a cell before the first of the month has a place
    // for the mark but no day, and so gives no hit.
    t.te_marke = t.tag && g.in_te_marke(*n, x, y);
    return t;
}

}  // namespace

std::optional<Date> kalendertag_bei(double W, double H, const Date& erster, double x, double y) {
    const Monatsraster g(W, H);
    const std::optional<int> n = g.zelle_bei(x, y);
    const Date F = erster.firstOfMonth();
    const int a = montagsspalte(F);
    if (!n || *n < a) return std::nullopt;
    const int tage = Date::daysInMonth(F.year(), F.month());
    // Cells past the end are held at the last day. If the month starts in cell 4 and has 31 days,
    // cell 4 is the 1st, cell 34 the 31st, and cell 35 gives min(31, 30), again the 31st.
    return F.addDays(std::min(*n - a, tage - 1));
}

QString kalender_hinweis_text(const Date& tag) {
    const VerplantDaten& v = daten().verplant_daten;
    QString t;
    for (int n : verplant_am(v, tag)) {
        const QString einheit = item_text(v.verplant_einheit[n]);
        // An assignment with a plan but no unit adds nothing to the tip.
        if (einheit.isEmpty()) continue;
        const QString plan = item_text(v.verplant_plan[n]);
        if (!plan.isEmpty()) t = QStringLiteral("PLAN: ") + plan + QStringLiteral(" ");
        t += QStringLiteral("TE: ") + einheit;
        if (!plan.isEmpty()) t += QStringLiteral(" (") + woche_und_nummer(v, n) + QStringLiteral(")");
    }
    return t;
}

void hauptbild_klick(int knopf, double x, double y) {
    HauptFenster& f = hauptfenster();
    const QString name = ansicht();
    if (name == QStringLiteral("Alle Adressen")) {
        alle_adressen_seite_zeichnen(*f.hauptbild, *f.adressenSeiteFeld);
        return;
    }
    if (name != QStringLiteral("Kalender")) return;
    const Treffer t = treffer_bei(*f.hauptbild, x, y);
    if (knopf != 2 && t.tag && t.te_marke) {
        const VerplantDaten& v = daten().verplant_daten;
        for (int n : verplant_am(v, *t.tag)) {
            const QString einheit = item_text(v.verplant_einheit[n]);
            if (einheit.isEmpty()) continue;
            // Remembered before the window is looked up, so the choice holds even where the
            // manager is not registered. With several units on the day, the last one remains
            // chosen.
            te_auswahl_merken(einheit);
            // The training-unit manager by name: it belongs to the training windows.
            if (!Forms::isRegistered(kEinheitenfenster)) continue;
            Form* fenster = Forms::get(kEinheitenfenster);
            // If the form has no text box of that name, it still opens, just without the date.
            if (auto* datum = fenster->findChild<TextBox*>(kEinheitenDatumFeld)) datum->setText(t.tag->toString());
            fenster->Show();
        }
    }
    if (knopf == 2) {
        // A right press beside the days empties the box and opens no dialog.
        f.kalendertagFeld->setText(t.tag ? t.tag->toString() : QString());
        if (t.tag) Forms::of<NachrichtenDialog>().tagWaehlen();
    }
}

void kalender_hinweis_zeigen(double x, double y) { kalender_hinweis_zeigen(*hauptfenster().hauptbild, x, y); }

void kalender_hinweis_zeigen(PictureBox& b, double x, double y) {
    if (ansicht() != QStringLiteral("Kalender")) return;
    const Treffer t = treffer_bei(b, x, y);
    if (!t.tag || !t.te_marke) return;
    const QString text = kalender_hinweis_text(*t.tag);
    if (!text.isEmpty()) b.setToolTip(text);
}

void alle_adressen_seite_zeichnen(PictureBox& b, TextBox& seite) {
    const Adressliste liste = adressliste_sammeln();
    const int N = static_cast<int>(liste.eintraege.size());
    bool zahl = false;
    int S = seite.text().trimmed().toInt(&zahl);
    if (!zahl || S < 1) S = 1;

    const double W = b.scaleWidth(), H = b.scaleHeight();
    b.fontName = QStringLiteral("Tahoma");
    b.clear();
    b.fontSize = 8;
    b.fontBold = false;
    b.filledBox(0, 0.15 * H, 1.5 * W, 0.2 * H, RGB(160, 160, 160));
    farbtext_an(b, 0.1 * W, 0.16 * H, QStringLiteral("auch die historischen Spielerkader wurden ausgewertet"), kSchwarz,
                false);
    // The box counts entries from 1, the list from 0. A start beyond the end, or an empty list,
    // draws no rows and wraps to 1 below.
    const int gezeichnet = S <= N ? adressseite_zeichnen(b, liste.eintraege, static_cast<std::size_t>(S - 1)) : 0;
    titelbalken_auf_bild(b, BalkenStil::Erster, BalkenOrt::Hauptbild, QStringLiteral("Mannschaft"),
                         QStringLiteral("Adressen (alle)"), 0.075);
    // With 40 entries, a start at 16 and 15 rows drawn, the next page starts at 31; 10 rows later
    // the sum is 41, past the end, so it returns to 1.
    int naechste = S + gezeichnet;
    if (naechste > N) naechste = 1;
    seite.setText(QString::number(naechste));
}

void monat_schalten(int richtung) {
    dateien::menue_schreiben(QStringLiteral("Kalender"));
    Date d = richtung == 0 ? heute() : dateien::gezeigter_monat_lesen().value_or(heute());
    // The stored day is the first of a month, so 15 days back always lands in the month before,
    // and 35 days on in the next: 1 March gives 15 February or 5 April, then cut to the first.
    // Without a readable month, the step starts from today.
    if (richtung < 0) d = d.addDays(-15);
    if (richtung > 0) d = d.addDays(35);
    dateien::gezeigter_monat_schreiben(d.firstOfMonth());
    monatskalender_zeichnen();
}

void kalender_aktuell_anzeigen() { monat_schalten(0); }

}  // namespace pwk
