#include "app/app_registrierung.h"

#include "backup/backup_forms.h"
#include "calendar/calendar_forms.h"
#include "contacts/contacts_forms.h"
#include "core/dateien/einstellungen.h"
#include "core/dateien/record_cache.h"
#include "exchange/exchange_forms.h"
#include "exercises/exercises_forms.h"
#include "export/export_forms.h"
#include "league/league_forms.h"
#include "mainwindow/mainwindow_forms.h"
#include "match/match_forms.h"
#include "platform/fonts.h"
#include "printouts/printouts_forms.h"
#include "quickinfo/quickinfo_forms.h"
#include "squad/squad_forms.h"
#include "start/start_forms.h"
#include "training/training_forms.h"

#include <malloc.h>

namespace pwk {

void programm_registrieren() {
    hauptfenster_formulare_registrieren();
    start_formulare_registrieren();
    liga_formulare_registrieren();
    kader_formulare_registrieren();
    spiel_formulare_registrieren();
    druckseiten_registrieren();
    uebungen_formulare_registrieren();
    training_formulare_registrieren();
    kalender_registrieren();
    quickinfo_registrieren();
    sicherung_registrieren();
    kontakte_registrieren();
    austausch_registrieren();
    export_registrieren();
}

void speicher_einrichten() {
    // Blocks from 128 KiB up (file contents while they are read, pictures, rasters) each get
    // a mapping of their own, which goes back to the system when they are freed. Left to
    // itself, the allocator raises that bound after the first such block is freed; later
    // large blocks then stay in the heap, and the peak of the resident memory keeps the
    // loader's passing buffers together with what the windows hold.
    ::mallopt(M_MMAP_THRESHOLD, 128 * 1024);
}

void programm_einrichten() {
    const Einstellungen e = einstellungen();
    dateiinhalte_grenze_setzen(static_cast<std::size_t>(e.dateienSpeicherMiB()) << 20);
    dateigroesse_grenze_setzen(e.grenzeDateiKb() * 1024);
    schriftenRegistrieren();
    programm_registrieren();
}

}  // namespace pwk
