/*
 * Works through a table of steps, one per timer tick: a view is set up, the next tick grabs the
 * main window into a shared image, and the tick after that hides the window and writes the image
 * to disk. The step counter and the image are the state carried between ticks, so a save writes
 * whatever the last capture left. A picture that cannot be written stops the timer, as does the
 * table's last step. The view hooks near the end stand apart from the sequence.
 */
#include "export/bildschirmfotos.h"

#include "core/dateien/einstellungen.h"
#include "core/dateien/paths.h"
#include "core/dateien/record.h"
#include "mainwindow/main_window.h"
#include "mainwindow/mainwindow_forms.h"
#include "mainwindow/print_preview.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/msgbox.h"
#include "platform/picture_box.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <array>

namespace pwk {

namespace {

// Does not return to 0 by itself at the end of the table; another run needs
// bildschirmfotos_zuruecksetzen.
int g_schritt = 0;
// The grab of the last capturing tick, saved at the next one.
QImage g_aufnahme;

// Musterspiel, Kalender and Zeigen prepare what the next Aufnehmen grabs. Zeigen and Speichern use
// a step's fenster, Speichern alone its datei.
enum class Art { Musterspiel, Kalender, Zeigen, Aufnehmen, Speichern, Ende };

struct Schritt {
    Art art;
    const char* fenster;  // shown, or hidden before saving
    const char* datei;  // saved picture, without ".jpg"
};

// Three ticks per window: show it, capture, hide it and save.
constexpr std::array<Schritt, 31> kSchritte{{
    {Art::Musterspiel, nullptr, nullptr},
    {Art::Aufnehmen, nullptr, nullptr},
    {Art::Speichern, nullptr, "PWK_Hauptseite"},
    {Art::Kalender, nullptr, nullptr},
    {Art::Aufnehmen, nullptr, nullptr},
    {Art::Speichern, nullptr, "PWK_Hauptseite_2"},
    {Art::Zeigen, "BeteiligungErfassenFenster", nullptr},
    {Art::Aufnehmen, nullptr, nullptr},
    {Art::Speichern, "BeteiligungErfassenFenster", "PWK_Hauptseite_3"},
    {Art::Zeigen, "UebungenVerwaltenFenster", nullptr},
    {Art::Aufnehmen, nullptr, nullptr},
    {Art::Speichern, "UebungenVerwaltenFenster", "PWK_Hauptseite_4"},
    {Art::Zeigen, "UebungErstellenFenster", nullptr},
    {Art::Aufnehmen, nullptr, nullptr},
    {Art::Speichern, "UebungErstellenFenster", "Trainingsverwaltung"},
    {Art::Zeigen, "UebungenVerwaltenFenster", nullptr},
    {Art::Aufnehmen, nullptr, nullptr},
    {Art::Speichern, "UebungenVerwaltenFenster", "Trainingsverwaltung_2"},
    {Art::Zeigen, "EinheitZusammenstellenFenster", nullptr},
    {Art::Aufnehmen, nullptr, nullptr},
    {Art::Speichern, "EinheitZusammenstellenFenster", "Trainingsverwaltung_3"},
    {Art::Zeigen, "EinheitenVerwaltungFenster", nullptr},
    {Art::Aufnehmen, nullptr, nullptr},
    {Art::Speichern, "EinheitenVerwaltungFenster", "Trainingsverwaltung_4"},
    {Art::Zeigen, "SpielErfassungFenster", nullptr},
    {Art::Aufnehmen, nullptr, nullptr},
    {Art::Speichern, "SpielErfassungFenster", "Ligaverwaltung_5"},
    // The next-match sheet is shown with its sheet drawn; it is not printed.
    {Art::Zeigen, "KommendesSpielDruckSeite", nullptr},
    {Art::Aufnehmen, nullptr, nullptr},
    {Art::Speichern, "KommendesSpielDruckSeite", "Statistiken_1"},
    {Art::Ende, nullptr, nullptr},
}};

// With no sample match configured the first entry is selected; an empty list is left alone, as it
// has no index 0.
void musterspiel_waehlen() {
    ListBox& liste = *hauptfenster().spieleListe;
    const QString muster = einstellungen().musterSpiel();
    if (muster.isEmpty()) {
        if (liste.listCount() > 0) liste.setListIndex(0);
        return;
    }
    liste.setText(muster);
}

// The sequence runs unattended on its timer: while it shows a window, the window's load
// and activation ask nothing and tell nothing. A question is answered No, so it changes
// nothing (the attendance capture records no session for the day it shows), and a note
// is dropped.
class OhneMeldungen : public MeldungsDienst {
public:
    // The earlier service is remembered before this one is installed, and the destructor puts it
    // back, so the silence ends with the scope even when showing a window throws.
    OhneMeldungen() : vorher_(&MeldungsDienst::current()) { MeldungsDienst::install(this); }
    ~OhneMeldungen() override { MeldungsDienst::install(vorher_); }
    OhneMeldungen(const OhneMeldungen&) = delete;
    OhneMeldungen& operator=(const OhneMeldungen&) = delete;
    Antwort zeigen(const Meldung& m) override { return m.knoepfe == Knoepfe::Ok ? Antwort::Ok : Antwort::Nein; }

private:
    MeldungsDienst* vorher_;
};

void fenster_zeigen(const QString& name) {
    const OhneMeldungen still;
    if (name == QLatin1String("KommendesSpielDruckSeite")) {
        druckseite_ansehen(name);
        return;
    }
    Forms::show(name);
}

void speichern(const QString& fenster, const QString& datei) {
    // Hidden before anything is written, so a failed save does not leave the window standing. The
    // first two pictures name no window and skip this.
    if (!fenster.isEmpty() && Forms::isLoaded(fenster)) Forms::get(fenster)->Hide();
    HauptFenster& f = hauptfenster();
    f.bildschirmfotoBild->setPicture(g_aufnahme);
    // A failed or refused picture ends the sequence: the later steps would meet the same.
    const auto beenden = [&f](const QString& meldung) {
        f.bildschirmfotoTakt->setEnabled(false);
        msgbox(meldung, Knoepfe::Ok, QStringLiteral("Info"));
    };
    try {
        const QString ordner = website_ordner();
        const QString pfad = QDir(ordner).filePath(datei + QStringLiteral(".jpg"));
        // The empty folder is ruled out first: QDir takes an empty path as the current directory,
        // and the picture would land there.
        if (ordner.isEmpty() || !bild_speichern(f.bildschirmfotoBild->picture(), pfad, "JPEG"))
            beenden(FileError::nichtGeschrieben(pfad).meldung());
    } catch (const FileError& e) {
        beenden(e.meldung());
    }
}

}  // namespace

int aufnahme_schritt() { return g_schritt; }

QString website_ordner() {
    const QString ordner = QDir(arbeitsordner()).filePath(QStringLiteral("website_auftritt"));
    return ordner_anlegen_gemeldet(ordner) ? ordner : QString();
}

QImage hauptfenster_aufnahme() {
    HauptFenster& f = hauptfenster();
    QImage bild = f.grab().toImage();
    QPainter p(&bild);
    const QPoint ursprung = f.mapToGlobal(QPoint(0, 0));
    for (QWidget* w : QApplication::topLevelWidgets()) {
        // Leaves out the main window, which is already the base image, hidden windows, and
        // top-level widgets that are no Form, such as tooltips.
        if (w == &f || !w->isVisible() || !qobject_cast<Form*>(w)) continue;
        // Screen position minus the main window's origin gives the place in the image: a window at
        // (300, 200) over a main window at (100, 50) is drawn at (200, 150).
        p.drawPixmap(w->mapToGlobal(QPoint(0, 0)) - ursprung, w->grab());
    }
    return bild;
}

void aufnahme_takt() {
    ++g_schritt;
    // Steps count from 1, the array from 0: tick 3 runs kSchritte[2], the first save. Ticks after
    // 31 still raise the counter but run nothing.
    if (g_schritt < 1 || g_schritt > static_cast<int>(kSchritte.size())) return;
    const Schritt& s = kSchritte[static_cast<std::size_t>(g_schritt - 1)];
    const QString fenster = s.fenster ? QString::fromLatin1(s.fenster) : QString();
    switch (s.art) {
        case Art::Musterspiel:
            musterspiel_waehlen();
            break;
        case Art::Kalender:
            hauptfenster().ereignisAusloesen(Hauptereignis::KalenderAktuell);
            break;
        case Art::Zeigen:
            fenster_zeigen(fenster);
            break;
        case Art::Aufnehmen:
            g_aufnahme = hauptfenster_aufnahme();
            break;
        case Art::Speichern:
            // Every Speichern row must name a file; a null datei would become an empty name and
            // the picture would be called ".jpg".
            speichern(fenster, QString::fromLatin1(s.datei));
            break;
        case Art::Ende:
            hauptfenster().bildschirmfotoTakt->setEnabled(false);
            Forms::show(QStringLiteral("InternetseiteFenster"));
            break;
    }
}

void tabelle_internet() { hauptfenster().ereignisAusloesen(Hauptereignis::TabelleGesamt); }
void internet_sp1() { hauptfenster().ereignisAusloesen(Hauptereignis::SpielerkaderA); }
void internet_sp2() { hauptfenster().ereignisAusloesen(Hauptereignis::SpielerkaderB); }
void ewig_internet() {}

void bildschirmfotos_zuruecksetzen() {
    g_schritt = 0;
    g_aufnahme = QImage();
}

}  // namespace pwk
