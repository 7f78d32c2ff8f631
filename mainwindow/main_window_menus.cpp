// The main window's menu bar (nine menus); each entry is named after its event.
#include "mainwindow/main_window.h"

#include <QMenuBar>

#include <vector>

namespace pwk {

void HauptFenster::menueleisteAnlegen() {
    // An entry: named after its event, whose handler its Click runs.
    auto e = [this](Hauptereignis ereignis, const QString& caption) {
        return MenuEintrag{ereignis_steuerelement(ereignis), caption, [this, ereignis] { ereignisAusloesen(ereignis); },
                           {}};
    };
    // A menu or an entry that only opens its submenu.
    auto m = [](const QString& name, const QString& caption, std::vector<MenuEintrag> unter) {
        return MenuEintrag{name, caption, {}, std::move(unter)};
    };
    using S = QString;
    auto s = [](const char16_t* t) { return S::fromUtf16(t); };

    const std::vector<MenuEintrag> menues = {
        m(s(u"Datei"), s(u"&Datei"),
          {
              e(Hauptereignis::Optionen_Click, s(u"Optionen")),
              m(s(u"UpdatesNews"), s(u"Updates/News"), {e(Hauptereignis::News_Click, s(u"News"))}),
              m(s(u"Ansichten"), s(u"Ansichten"),
                {
                    e(Hauptereignis::StandardView_Click, s(u"Standard")),
                    e(Hauptereignis::Kalenderview_Click, s(u"Kalender (rechts)")),
                    e(Hauptereignis::monats_Click, s(u"Monatskalender (Mitte)")),
                    e(Hauptereignis::KV2_Click, s(u"Kalender (rechts) V2")),
                }),
              e(Hauptereignis::NeueLiga_Click, s(u"neue Liga")),
              e(Hauptereignis::Ergebnisseingeben_Click, s(u"Ergebnisse eingeben")),
              e(Hauptereignis::Spielerkadereditieren_Click, s(u"Spielerkader editieren")),
              e(Hauptereignis::Drucken222_Click, s(u"Drucken")),
              m(s(u"Drucken"), s(u"Print-Outs"),
                {
                    e(Hauptereignis::Spielerkaderdrucken_Click, s(u"Spielerkader (Einsätze, Tore, ...) ")),
                    e(Hauptereignis::FSPSDrucken_Click, s(u"Spielerkader (Freundschaftsspiele und Pokalspiele)")),
                    e(Hauptereignis::Sp2_Click, s(u"Spielerkader (Adresse, Telefon, ...) ")),
                    e(Hauptereignis::Tabellendrucken_Click, s(u"Saisontabellen")),
                    e(Hauptereignis::spielplandrucken_Click, s(u"Saisonergebnisse")),
                    e(Hauptereignis::TabelleSpieltag_Click, s(u"Tabelle/Spieltag")),
                    e(Hauptereignis::SpielplanD_Click, s(u"Spielplan (mit Uhrzeit)")),
                    e(Hauptereignis::TabTraining_Click, s(u"Tabelle Trainingsweltmeister")),
                    m(s(u"Kalender"), s(u"Kalender"),
                      {
                          e(Hauptereignis::aktuellerMonatDrucken_Click, s(u"aktueller Monat (letzte Ansicht)")),
                          e(Hauptereignis::monateweiter_Click, s(u"die nächsten 6 Monate (1 Seite)")),
                      }),
                    e(Hauptereignis::SpielernotenDrucken_Click, s(u"Spielernoten")),
                    e(Hauptereignis::Jahreskalenderdrucken_Click, s(u"Jahreskalender (aktueller Spieler)")),
                }),
              e(Hauptereignis::Notd_Click, s(u"Not-Dateien")),
              e(Hauptereignis::Ende_Click, s(u"&Ende")),
          }),
        m(s(u"Liga"), s(u"&Liga"),
          {
              m(s(u"Tabelle"), s(u"&Tabelle"),
                {
                    e(Hauptereignis::Tgesamt_Click, s(u"Gesamt")),
                    e(Hauptereignis::THeim_Click, s(u"Heim")),
                    e(Hauptereignis::TAuswaerts_Click, s(u"Auswärts")),
                    e(Hauptereignis::THinrunde_Click, s(u"Hinrunde")),
                    e(Hauptereignis::TRueckrunde_Click, s(u"Rückrunde")),
                }),
              m(s(u"Ligastatistik"), s(u"Ligastatistik"),
                {
                    e(Hauptereignis::Ergebnisverteilung_Click, s(u"Ergebnisverteilung")),
                    e(Hauptereignis::Kreutabelle_Click, s(u"Kreuztabelle")),
                    e(Hauptereignis::Serien_Click, s(u"Serien")),
                    e(Hauptereignis::meisten_Click, s(u"die meisten ...")),
                    e(Hauptereignis::top6_Click, s(u"Top6 Tabelle")),
                }),
              e(Hauptereignis::Saisontabellen_Click, s(u"Saisontabellen")),
              m(s(u"Ewig"), s(u"Ewige Bilanz"),
                {
                    e(Hauptereignis::Ewig_Tabellen_Click, s(u"Tabellen")),
                    e(Hauptereignis::Ewig_Spieler_Click, s(u"Spieler")),
                }),
              m(s(u"EwigeStatistiken"), s(u"Ewige Statistiken"),
                {e(Hauptereignis::Diemeistenewig_Click, s(u"Die meisten..."))}),
          }),
        m(s(u"Training"), s(u"&Training"),
          {
              m(s(u"TrainingNEU"), s(u"neu"),
                {
                    e(Hauptereignis::NeueTrainingseinheit_Click, s(u"Übung")),
                    e(Hauptereignis::neuesTraining_Click, s(u"Trainingseinheit")),
                    e(Hauptereignis::Trainingsplan_Click, s(u"Trainingsplan")),
                }),
              e(Hauptereignis::Uebsuchen_Click, s(u"Übungen verwalten")),
              e(Hauptereignis::uebungen_anzeigen_Click, s(u"Übungen anzeigen")),
              e(Hauptereignis::Trainingseinheitdrucken_Click, s(u"Trainingseinheit verwalten")),
              e(Hauptereignis::Trainingsplan_starten_Click, s(u"Trainingsplan verwalten")),
              m(s(u"Trainingsbeteiligung"), s(u"Trainingsbeteiligung"),
                {
                    e(Hauptereignis::Erfassung_Click, s(u"Erfassung")),
                    e(Hauptereignis::Uebersicht_Click, s(u"Übersicht")),
                    e(Hauptereignis::Einsatzplanung_Click, s(u"Einsatzplanung")),
                }),
              m(s(u"TrainingStatistik"), s(u"Training-Statistik"),
                {
                    e(Hauptereignis::Trainingsleistungen_Click, s(u"Trainingsleistungen")),
                    e(Hauptereignis::Trainingsweltmeister_Click, s(u"Trainingsweltmeister")),
                }),
              m(s(u"Trainingsplanung"), s(u"Trainingsplanung"),
                {
                    e(Hauptereignis::Trainingsplanung_Tage_Click, s(u"Trainingstage festlegen")),
                    e(Hauptereignis::Trainingseinheit_eintragen_Click, s(u"Trainingseinheit/-plan eintragen")),
                }),
          }),
        m(s(u"AufstellungTaktik"), s(u"Aufstellung/Taktik"),
          {
              e(Hauptereignis::neueTaktik_Click, s(u"neue Taktik")),
              e(Hauptereignis::Ligaspiel_Click, s(u"Liga-, Pokal- oder Freundschaftsspiel erfassen")),
              e(Hauptereignis::Spieleloeschen_Click, s(u"Spiele löschen")),
              e(Hauptereignis::AufstellungNaechstesSpiel_Click, s(u"Matchplan")),
              e(Hauptereignis::SpielerDetails_Click, s(u"Spieler Details")),
          }),
        m(s(u"Statistik"), s(u"Statistik"),
          {
              e(Hauptereignis::Mannschaftsstatistik_Click, s(u"Mannschaftsstatistik")),
              e(Hauptereignis::Wanntore_Click, s(u"Wann fielen die Tore und wann wurde gewechselt?")),
              e(Hauptereignis::Wiefielen_Click, s(u"Wie fielen die Tore?")),
              e(Hauptereignis::WasVorlagen_Click, s(u"Was für Vorlagen führten zu den Toren?")),
              e(Hauptereignis::Toruebersicht_Click, s(u"Torübersicht (Grafik)")),
              e(Hauptereignis::Torjaeger_Click, s(u"Torschützenliste")),
              e(Hauptereignis::saisonspiegel_Click, s(u"Saisonspiegel")),
              e(Hauptereignis::AktuelleSaisonNoten_Click, s(u"Noten (aktuelle Saison)")),
              e(Hauptereignis::Spieleruebersicht_Click, s(u"Spielerübersicht")),
              e(Hauptereignis::spielerpass_Click, s(u"Spielerpass")),
          }),
        m(s(u"Sonstiges"), s(u"Sonstiges"),
          {
              e(Hauptereignis::Telefonkette_Click, s(u"Telefonkette drucken")),
              e(Hauptereignis::Jahreskalender_Click, s(u"Jahreskalender")),
              e(Hauptereignis::Sondertermine_Click, s(u"Sondertermine")),
              e(Hauptereignis::Uebungenpacken_Click, s(u"Übungen packen")),
              e(Hauptereignis::Trainingseinheiten_packen_Click, s(u"Trainingseinheiten/Trainingsplan packen")),
              e(Hauptereignis::Taktikpack_Click, s(u"Taktiken packen")),
              e(Hauptereignis::WTelefon_Click, s(u"Wichtige Telefonnummern")),
              e(Hauptereignis::Passnummern_Click, s(u"Ruecken-Passnummern-Verwaltung")),
              e(Hauptereignis::Datenexport_Excel_Click, s(u"Datenexport (nach Excel)")),
              e(Hauptereignis::Hauptbildspeichern_Click, s(u"Hauptbild speichern")),
              e(Hauptereignis::EBook_Click, s(u"EBook")),
          }),
        m(s(u"Internetaktualisierungen"), s(u"Internet"),
          {
              e(Hauptereignis::LigaInt_Click, s(u"Liga (Internet)")),
              e(Hauptereignis::SpielerkaderInternet_Click, s(u"Spielerkader (Internet)")),
              e(Hauptereignis::SpielInternet_Click, s(u"Spiele (Internet)")),
              e(Hauptereignis::UebunInt_Click, s(u"Übungen (Internet)")),
              e(Hauptereignis::TrainInt_Click, s(u"Trainingsdatei (Internet)")),
              e(Hauptereignis::Internetaktua_Click, s(u"Internetverzeichnis aktualisieren")),
              e(Hauptereignis::Uebungensenden_Click, s(u"Übungen an Datenbank senden")),
          }),
        m(s(u"Datensicherung"), s(u"Datensicherung"),
          {
              e(Hauptereignis::Datensichern_Click, s(u"Daten sichern")),
              e(Hauptereignis::Datenwiederherstellen_Click, s(u"Daten wiederherstellen")),
          }),
        m(s(u"Frage"), s(u"?"), {e(Hauptereignis::Info_Click, s(u"Info"))}),
    };
    Menueleiste = baueMenueleiste(this, menues);
}

}  // namespace pwk
