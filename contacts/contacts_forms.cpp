/*
 * Makes the two contacts windows known to the form registry and ties each to the main window event
 * that opens it; the reset is passed straight on to the main window's own.
 */
#include "contacts/contacts_forms.h"

#include "contacts/contacts_book.h"
#include "contacts/phone_chain.h"
#include "mainwindow/main_window.h"
#include "mainwindow/mainwindow_forms.h"

namespace pwk {

void kontakte_registrieren() {
    Forms::registerForm<TelefonnummernFenster>();
    hauptfenster_ereignis_setzen(Hauptereignis::WichtigeTelefonnummern, [] { oeffnen<TelefonnummernFenster>(); });
    Forms::registerForm<TelefonketteDruckFenster>();
    hauptfenster_ereignis_setzen(Hauptereignis::TelefonketteDrucken, [] { oeffnen<TelefonketteDruckFenster>(); });
}

void kontakte_zuruecksetzen() { hauptfenster_zuruecksetzen(); }

}  // namespace pwk
