/*
 * Connects the calendar's dialogs, drawings and mouse handling to the main window. Dialogs are
 * registered as forms, drawings are entered in the main window's table of procedures, and buttons
 * and mouse events get handlers. Registration itself draws nothing: the handlers look up the main
 * window when they run, and the two side panels share one date box.
 */
#include "calendar/calendar_forms.h"

#include "calendar/centre_clicks.h"
#include "calendar/day_panels.h"
#include "calendar/message_dialog.h"
#include "calendar/month_calendar.h"
#include "calendar/special_dates.h"
#include "calendar/year_chooser.h"
#include "mainwindow/layouts.h"
#include "mainwindow/main_window.h"
#include "squad/squad_forms.h"

namespace pwk {

void kalender_registrieren() {
    Forms::registerForm<SondertermineFenster>();
    hauptfenster_ereignis_setzen(Hauptereignis::Sondertermine, [] { oeffnen<SondertermineFenster>(); });
    Forms::registerForm<NachrichtenDialog>();
    Forms::registerForm<JahrAuswahlDialog>();
    hauptfenster_ereignis_setzen(Hauptereignis::JahreskalenderJahrWaehlen, [] { oeffnen<JahrAuswahlDialog>(); });
    HauptfensterProzeduren& p = hauptfenster_prozeduren();
    // The lambdas also pick the overload: several of these functions exist both without a target
    // and with a picture to draw into.
    p.monatskalender_zeichnen = [] { monatskalender_zeichnen(); };
    p.kalender_rechts_zeichnen = [] { kalender_rechts_zeichnen(); };
    p.naechste_tage_zeichnen = [] { naechste_tage_zeichnen(); };
    p.hauptbild_klick = [](int knopf, double x, double y) { hauptbild_klick(knopf, x, y); };
    p.kalender_hinweis_zeigen = [](double x, double y) { kalender_hinweis_zeigen(x, y); };

    hauptfenster_ereignis_setzen(Hauptereignis::KalenderAktuell, [] { kalender_aktuell_anzeigen(); });
    hauptfenster_ereignis_setzen(Hauptereignis::MonatZurueck, [] { monat_schalten(-1); });
    hauptfenster_ereignis_setzen(Hauptereignis::MonatVor, [] { monat_schalten(1); });
    hauptfenster_maus_ereignis_setzen(MausEreignis::HauptbildGedrueckt,
                                      [](int knopf, int, double x, double y) { hauptbild_klick(knopf, x, y); });
    hauptfenster_maus_ereignis_setzen(MausEreignis::HauptbildUeberfahren, [](int, int, double x, double y) {
        // The tip is cleared on every move because kalender_hinweis_zeigen only ever sets one;
        // without this, a day's tip would stay after the pointer left its mark.
        hauptfenster().hauptbild->setToolTip(QString());
        kalender_hinweis_zeigen(x, y);
    });
    hauptfenster_maus_ereignis_setzen(MausEreignis::NaechsteTageTafelGedrueckt, [](int knopf, int, double, double) {
        // Button 1 moves the date one day on, button 2 one day back. This must come before the
        // drawing, which takes its first day from the same box.
        panel_datum_schieben(*hauptfenster().tafelDatumFeld, knopf);
        naechste_tage_zeichnen();
    });
    hauptfenster_maus_ereignis_setzen(MausEreignis::KalenderTafelGedrueckt, [](int knopf, int, double, double) {
        panel_datum_schieben(*hauptfenster().tafelDatumFeld, knopf);
        kalender_rechts_neuzeichnen();
    });
}

void kalender_zuruecksetzen() { kader_zuruecksetzen(); }

}  // namespace pwk
