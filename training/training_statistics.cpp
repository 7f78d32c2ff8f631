#include "training/training_statistics.h"

#include "core/dateien/record_cache.h"
#include "core/dateien/store.h"
#include "core/laden/loaders.h"
#include "core/training/trainingsstatistik.h"
#include "mainwindow/main_window.h"
#include "platform/msgbox.h"
#include "training/attendance_chart.h"
#include "training/attendance_overview.h"
#include "training/attendance_structure_view.h"
#include "training/training_content_view.h"
#include "training/training_rankings_view.h"

namespace pwk {

std::shared_ptr<const Beteiligungsdatei> aktuelle_beteiligung_geteilt() {
    // The load's file stands only while the folder lists it (its presence is among what the
    // load recorded). The store takes the shared parse, not a copy of it, until its sessions
    // are read from the store.
    std::shared_ptr<const Beteiligungsdatei> datei =
        beteiligung_fuer_ansicht(daten().aktuelle_auswahl.aktuelle_trainingsdatei.toText());
    if (!datei) {
        msgbox(kMeldungKeineTrainingsdatei, Knoepfe::Ok, QStringLiteral("Info"));
        return nullptr;
    }
    beteiligung_daten_setzen(datei);
    return datei;
}

std::shared_ptr<const Beteiligungsraster> aktuelles_beteiligungsraster() {
    const QString td = daten().aktuelle_auswahl.aktuelle_trainingsdatei.toText();
    if (std::shared_ptr<const Beteiligungsdatei> geladen = geladene_beteiligung(td))
        return raster_der_datei(BeteiligungsLayout::Kodiert, td, std::move(geladen));
    if (!kodierte_datei_vorhanden(td)) {
        msgbox(kMeldungKeineTrainingsdatei, Knoepfe::Ok, QStringLiteral("Info"));
        return nullptr;
    }
    // The shared parse's compact form, made once with it: a file just written, which is
    // read anew at every drawing, is read and parsed once here too.
    std::shared_ptr<const Beteiligungsraster> r;
    {
        const DateiinhalteBehalten behalten;
        r = beteiligung_raster(BeteiligungsLayout::Kodiert, td);
    }
    beteiligung_daten_setzen(r->datei);
    return r;
}

void trainingsstatistik_registrieren() {
    hauptfenster_ereignis_setzen(Hauptereignis::TrainingInhalt, training_inhalt_zeichnen);
    hauptfenster_ereignis_setzen(Hauptereignis::BeteiligungUebersicht, training_inhalt_zeichnen);
    hauptfenster_ereignis_setzen(Hauptereignis::Trainingsleistungen, trainingsleistungen_zeichnen);
    hauptfenster_ereignis_setzen(Hauptereignis::Trainingsweltmeister, trainingsweltmeister_zeichnen);
    hauptfenster_ereignis_setzen(Hauptereignis::TrainingBeteiligung, trainingsbeteiligung_gesamt_anzeigen);
    hauptfenster_prozeduren().beteiligung_monate_zeichnen = beteiligung_monate_auffrischen;
    hauptfenster_prozeduren().beteiligungsstruktur_zeichnen = beteiligungsstruktur_zeichnen;
    hauptfenster_prozeduren().trainingsstatistik_gesamt = trainingsstatistik_gesamt;
    hauptfenster_maus_ereignis_setzen(MausEreignis::BeteiligungTafelGeklickt, [](int, int, double, double) {
        hauptfenster().beteiligungTafel->clear();
        beteiligung_monate_zeichnen();
    });
}

void trainingsstatistik_zuruecksetzen() { beteiligung_modus_zuruecksetzen(); }

}  // namespace pwk
