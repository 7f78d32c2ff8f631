// The main window's menu bar (nine menus); each entry is named after its event.
#include "mainwindow/main_window.h"

#include <QMenuBar>

#include <vector>

namespace pwk {

// Builds the menu bar in one pass: two small helpers describe the entries as a nested tree of
// MenuEintrag values, and the tree is handed to baueMenueleiste at the end. It has to run before
// anordnen, because fensterAufBildschirm asks Menueleiste for its height there and starts Flaeche
// below it. To add a command, put another e(...) line into the list of the menu it belongs to; to
// add a submenu, nest another m(...).
void HauptFenster::menueleisteAnlegen() {
    // An entry: named after its event, whose handler its Click runs.
    auto e = [this](Hauptereignis ereignis, const QString& caption) {
        // The fields are the name, the caption, the click action and the submenu, which stays
        // empty here. The inner lambda runs long after e has returned, so it must hold ereignis by
        // value; a reference would point to a parameter that no longer exists. It also holds the
        // bare this pointer, so the action may only run while the window lives. As the name comes
        // from the event alone, using one event for two entries would give both the same name; in
        // the table below no event occurs twice.
        return MenuEintrag{ereignis_steuerelement(ereignis), caption, [this, ereignis] { ereignisAusloesen(ereignis); },
                           {}};
    };
    // A menu or an entry that only opens its submenu.
    auto m = [](const QString& name, const QString& caption, std::vector<MenuEintrag> unter) {
        // The empty third field means that a click on this entry raises no event; the entry is
        // there for its children. Its name is not derived from an event, so it is written by hand
        // in the table, and those names are all different. The children arrive by value and are
        // moved on, which spares another deep copy of a subtree that may itself hold submenus, as
        // Print-Outs holds Kalender.
        return MenuEintrag{name, caption, {}, std::move(unter)};
    };
    using S = QString;
    // Turns a UTF-16 literal into a QString. Without a length fromUtf16 reads up to the
    // terminating zero, so the argument must be a terminated string. The u prefix keeps the
    // umlauts independent of the compiler's narrow character set: u"Übung" is five code units and
    // becomes a QString of length 5. Trailing spaces are kept, as in two of the Print-Outs
    // captions.
    auto s = [](const char16_t* t) { return S::fromUtf16(t); };

    // The whole menu tree as data; the order of the lines is the order within each list, and the
    // nesting of m gives the levels, for example Datei, then Print-Outs, then Kalender, then the
    // current month. In Qt menu captions an ampersand marks the key for the letter after it, so
    // &Datei, &Liga and &Training answer to Alt with D, L and T, and a visible ampersand would
    // have to be doubled. A new top-level key should not reuse one of these letters, or the
    // shortcut becomes ambiguous.
    const std::vector<MenuEintrag> menues = {
        m(s(u"datei"), s(u"&Datei"),
          {
              e(Hauptereignis::Optionen, s(u"Optionen")),
              m(s(u"updatesNews"), s(u"Updates/News"), {e(Hauptereignis::News, s(u"News"))}),
              m(s(u"ansichten"), s(u"Ansichten"),
                {
                    e(Hauptereignis::StandardAnsicht, s(u"Standard")),
                    e(Hauptereignis::KalenderRechtsAnsicht, s(u"Kalender (rechts)")),
                    e(Hauptereignis::MonatskalenderAnsicht, s(u"Monatskalender (Mitte)")),
                    e(Hauptereignis::KalenderRechtsV2Ansicht, s(u"Kalender (rechts) V2")),
                }),
              e(Hauptereignis::NeueLiga, s(u"neue Liga")),
              e(Hauptereignis::ErgebnisseEingeben, s(u"Ergebnisse eingeben")),
              e(Hauptereignis::KaderBearbeiten, s(u"Spielerkader editieren")),
              e(Hauptereignis::Drucken, s(u"Drucken")),
              m(s(u"druckausgaben"), s(u"Print-Outs"),
                {
                    e(Hauptereignis::KaderDrucken, s(u"Spielerkader (Einsätze, Tore, ...) ")),
                    e(Hauptereignis::KaderPokalFreundschaftDrucken,
                      s(u"Spielerkader (Freundschaftsspiele und Pokalspiele)")),
                    e(Hauptereignis::KaderAdressenDrucken, s(u"Spielerkader (Adresse, Telefon, ...) ")),
                    e(Hauptereignis::SaisontabellenDrucken, s(u"Saisontabellen")),
                    e(Hauptereignis::SaisonergebnisseDrucken, s(u"Saisonergebnisse")),
                    e(Hauptereignis::TabelleSpieltagDrucken, s(u"Tabelle/Spieltag")),
                    e(Hauptereignis::SpielplanMitUhrzeitDrucken, s(u"Spielplan (mit Uhrzeit)")),
                    e(Hauptereignis::TrainingsweltmeisterDrucken, s(u"Tabelle Trainingsweltmeister")),
                    m(s(u"kalenderDrucken"), s(u"Kalender"),
                      {
                          e(Hauptereignis::AktuellerMonatDrucken, s(u"aktueller Monat (letzte Ansicht)")),
                          e(Hauptereignis::SechsMonateDrucken, s(u"die nächsten 6 Monate (1 Seite)")),
                      }),
                    e(Hauptereignis::SpielernotenDrucken, s(u"Spielernoten")),
                    e(Hauptereignis::SpielerJahreskalenderDrucken, s(u"Jahreskalender (aktueller Spieler)")),
                }),
              e(Hauptereignis::NotDateien, s(u"Not-Dateien")),
              e(Hauptereignis::Ende, s(u"&Ende")),
          }),
        m(s(u"liga"), s(u"&Liga"),
          {
              m(s(u"tabelle"), s(u"&Tabelle"),
                {
                    e(Hauptereignis::TabelleGesamt, s(u"Gesamt")),
                    e(Hauptereignis::TabelleHeim, s(u"Heim")),
                    e(Hauptereignis::TabelleAuswaerts, s(u"Auswärts")),
                    e(Hauptereignis::TabelleHinrunde, s(u"Hinrunde")),
                    e(Hauptereignis::TabelleRueckrunde, s(u"Rückrunde")),
                }),
              m(s(u"ligastatistik"), s(u"Ligastatistik"),
                {
                    e(Hauptereignis::Ergebnisverteilung, s(u"Ergebnisverteilung")),
                    e(Hauptereignis::Kreuztabelle, s(u"Kreuztabelle")),
                    e(Hauptereignis::Serien, s(u"Serien")),
                    e(Hauptereignis::DieMeisten, s(u"die meisten ...")),
                    e(Hauptereignis::Top6Tabelle, s(u"Top6 Tabelle")),
                }),
              e(Hauptereignis::Saisontabellen, s(u"Saisontabellen")),
              m(s(u"ewigeBilanz"), s(u"Ewige Bilanz"),
                {
                    e(Hauptereignis::EwigeTabellen, s(u"Tabellen")),
                    e(Hauptereignis::EwigeSpielerbilanz, s(u"Spieler")),
                }),
              m(s(u"ewigeStatistiken"), s(u"Ewige Statistiken"),
                {e(Hauptereignis::EwigDieMeisten, s(u"Die meisten..."))}),
          }),
        m(s(u"training"), s(u"&Training"),
          {
              m(s(u"trainingNeu"), s(u"neu"),
                {
                    e(Hauptereignis::NeueUebung, s(u"Übung")),
                    e(Hauptereignis::NeueTrainingseinheit, s(u"Trainingseinheit")),
                    e(Hauptereignis::NeuerTrainingsplan, s(u"Trainingsplan")),
                }),
              e(Hauptereignis::UebungenVerwalten, s(u"Übungen verwalten")),
              e(Hauptereignis::UebungenAnzeigen, s(u"Übungen anzeigen")),
              e(Hauptereignis::TrainingseinheitenVerwalten, s(u"Trainingseinheit verwalten")),
              e(Hauptereignis::TrainingsplaeneVerwalten, s(u"Trainingsplan verwalten")),
              m(s(u"trainingsbeteiligung"), s(u"Trainingsbeteiligung"),
                {
                    e(Hauptereignis::BeteiligungErfassen, s(u"Erfassung")),
                    e(Hauptereignis::BeteiligungUebersicht, s(u"Übersicht")),
                    e(Hauptereignis::Einsatzplanung, s(u"Einsatzplanung")),
                }),
              m(s(u"trainingStatistik"), s(u"Training-Statistik"),
                {
                    e(Hauptereignis::Trainingsleistungen, s(u"Trainingsleistungen")),
                    e(Hauptereignis::Trainingsweltmeister, s(u"Trainingsweltmeister")),
                }),
              m(s(u"trainingsplanung"), s(u"Trainingsplanung"),
                {
                    e(Hauptereignis::TrainingstageFestlegen, s(u"Trainingstage festlegen")),
                    e(Hauptereignis::TrainingEintragen, s(u"Trainingseinheit/-plan eintragen")),
                }),
          }),
        m(s(u"aufstellungTaktik"), s(u"Aufstellung/Taktik"),
          {
              e(Hauptereignis::NeueTaktik, s(u"neue Taktik")),
              e(Hauptereignis::SpielErfassen, s(u"Liga-, Pokal- oder Freundschaftsspiel erfassen")),
              e(Hauptereignis::SpieleLoeschen, s(u"Spiele löschen")),
              e(Hauptereignis::Matchplan, s(u"Matchplan")),
              e(Hauptereignis::SpielerDetails, s(u"Spieler Details")),
          }),
        m(s(u"statistik"), s(u"Statistik"),
          {
              e(Hauptereignis::Mannschaftsstatistik, s(u"Mannschaftsstatistik")),
              e(Hauptereignis::Torzeiten, s(u"Wann fielen die Tore und wann wurde gewechselt?")),
              e(Hauptereignis::Torarten, s(u"Wie fielen die Tore?")),
              e(Hauptereignis::Torvorlagen, s(u"Was für Vorlagen führten zu den Toren?")),
              e(Hauptereignis::Toruebersicht, s(u"Torübersicht (Grafik)")),
              e(Hauptereignis::Torschuetzenliste, s(u"Torschützenliste")),
              e(Hauptereignis::Saisonspiegel, s(u"Saisonspiegel")),
              e(Hauptereignis::NotenAktuelleSaison, s(u"Noten (aktuelle Saison)")),
              e(Hauptereignis::Spieleruebersicht, s(u"Spielerübersicht")),
              e(Hauptereignis::Spielerpass, s(u"Spielerpass")),
          }),
        m(s(u"sonstiges"), s(u"Sonstiges"),
          {
              e(Hauptereignis::TelefonketteDrucken, s(u"Telefonkette drucken")),
              e(Hauptereignis::JahreskalenderJahrWaehlen, s(u"Jahreskalender")),
              e(Hauptereignis::Sondertermine, s(u"Sondertermine")),
              e(Hauptereignis::UebungenPacken, s(u"Übungen packen")),
              e(Hauptereignis::TrainingseinheitenPacken, s(u"Trainingseinheiten/Trainingsplan packen")),
              e(Hauptereignis::TaktikenPacken, s(u"Taktiken packen")),
              e(Hauptereignis::WichtigeTelefonnummern, s(u"Wichtige Telefonnummern")),
              e(Hauptereignis::Passnummern, s(u"Rücken- und Passnummern-Verwaltung")),
              e(Hauptereignis::DatenexportExcel, s(u"Datenexport (nach Excel)")),
              e(Hauptereignis::HauptbildSpeichern, s(u"Hauptbild speichern")),
              e(Hauptereignis::EBook, s(u"EBook")),
          }),
        m(s(u"internet"), s(u"Internet"),
          {
              e(Hauptereignis::LigaInternet, s(u"Liga (Internet)")),
              e(Hauptereignis::KaderInternet, s(u"Spielerkader (Internet)")),
              e(Hauptereignis::SpieleInternet, s(u"Spiele (Internet)")),
              e(Hauptereignis::UebungenInternet, s(u"Übungen (Internet)")),
              e(Hauptereignis::TrainingsdateiInternet, s(u"Trainingsdatei (Internet)")),
              e(Hauptereignis::InternetverzeichnisAktualisieren, s(u"Internetverzeichnis aktualisieren")),
              e(Hauptereignis::UebungenSenden, s(u"Übungen an Datenbank senden")),
          }),
        m(s(u"datensicherung"), s(u"Datensicherung"),
          {
              e(Hauptereignis::DatenSichern, s(u"Daten sichern")),
              e(Hauptereignis::DatenWiederherstellen, s(u"Daten wiederherstellen")),
          }),
        m(s(u"hilfe"), s(u"?"), {e(Hauptereignis::Info, s(u"Info"))}),
    };
    // Until this assignment Menueleiste does not point to the new bar, so code that uses it has to
    // come later. No Qt layout places the bar: fensterAufBildschirm sets it to the window's full
    // width and its own sizeHint height, then gives Flaeche the rest. With a bar 22 pixels high in
    // a window of 1080, Flaeche starts at y = 22 and is 1058 high. A change that makes the bar
    // taller therefore moves every control on Flaeche down and takes the same amount from its
    // height.
    Menueleiste = baueMenueleiste(this, menues);
}

}  // namespace pwk
