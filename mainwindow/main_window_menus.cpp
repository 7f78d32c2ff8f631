// The main window's menu bar (nine menus) and the windows that menu entries and buttons
// open when no other handler is attached to them.
#include "mainwindow/main_window.h"

#include <QMenuBar>

#include <map>
#include <vector>

namespace pwk {

namespace {

// The events whose whole work is to show a window of the program (modeless; a window
// that is already open only comes to the front).
const std::map<QString, QString>& fensterTabelle() {
    static const std::map<QString, QString> tabelle = {
        // buttons
        {QStringLiteral("Command1_Click"), QStringLiteral("Form26")},
        // "&Datei"
        {QStringLiteral("Optionen_Click"), QStringLiteral("Form9")},
        {QStringLiteral("NeueLiga_Click"), QStringLiteral("Form4")},
        {QStringLiteral("Ergebnisseingeben_Click"), QStringLiteral("Form8")},
        {QStringLiteral("Spielerkadereditieren_Click"), QStringLiteral("Form20")},
        {QStringLiteral("Drucken222_Click"), QStringLiteral("Form75")},
        {QStringLiteral("Notd_Click"), QStringLiteral("Form33")},
        // "&Liga"
        {QStringLiteral("Ergebnisverteilung_Click"), QStringLiteral("Form24")},
        {QStringLiteral("Kreutabelle_Click"), QStringLiteral("Form25")},
        // "&Training"
        {QStringLiteral("NeueTrainingseinheit_Click"), QStringLiteral("Form2")},
        {QStringLiteral("neuesTraining_Click"), QStringLiteral("Form16")},
        {QStringLiteral("Trainingsplan_Click"), QStringLiteral("Form94")},
        {QStringLiteral("Uebsuchen_Click"), QStringLiteral("Form13")},
        {QStringLiteral("uebungen_anzeigen_Click"), QStringLiteral("Form88")},
        {QStringLiteral("Trainingseinheitdrucken_Click"), QStringLiteral("Form19")},
        {QStringLiteral("Trainingsplan_starten_Click"), QStringLiteral("Form86")},
        {QStringLiteral("Erfassung_Click"), QStringLiteral("Form3")},
        {QStringLiteral("Einsatzplanung_Click"), QStringLiteral("Form97")},
        {QStringLiteral("Trainingsplanung_Tage_Click"), QStringLiteral("Form85")},
        {QStringLiteral("Trainingseinheit_eintragen_Click"), QStringLiteral("Form87")},
        // "Aufstellung/Taktik"
        {QStringLiteral("neueTaktik_Click"), QStringLiteral("Form10")},
        {QStringLiteral("Ligaspiel_Click"), QStringLiteral("Form79")},
        {QStringLiteral("Spieleloeschen_Click"), QStringLiteral("Form77")},
        {QStringLiteral("AufstellungNaechstesSpiel_Click"), QStringLiteral("Form48")},
        {QStringLiteral("SpielerDetails_Click"), QStringLiteral("Form91")},
        // "Statistik"
        {QStringLiteral("Mannschaftsstatistik_Click"), QStringLiteral("Form14")},
        {QStringLiteral("Toruebersicht_Click"), QStringLiteral("Form69")},
        {QStringLiteral("Spieleruebersicht_Click"), QStringLiteral("Form78")},
        // "Sonstiges"
        {QStringLiteral("Telefonkette_Click"), QStringLiteral("Form41")},
        {QStringLiteral("Jahreskalender_Click"), QStringLiteral("Form59")},
        {QStringLiteral("Sondertermine_Click"), QStringLiteral("Form35")},
        {QStringLiteral("WTelefon_Click"), QStringLiteral("Form40")},
        {QStringLiteral("Passnummern_Click"), QStringLiteral("Form51")},
        {QStringLiteral("Hauptbildspeichern_Click"), QStringLiteral("Form81")},
        {QStringLiteral("EBook_Click"), QStringLiteral("Form96")},
        // "Internet"
        {QStringLiteral("LigaInt_Click"), QStringLiteral("Form36")},
        {QStringLiteral("SpielerkaderInternet_Click"), QStringLiteral("Form37")},
        {QStringLiteral("SpielInternet_Click"), QStringLiteral("Form39")},
        {QStringLiteral("UebunInt_Click"), QStringLiteral("Form38")},
        {QStringLiteral("TrainInt_Click"), QStringLiteral("Form47")},
        {QStringLiteral("Uebungensenden_Click"), QStringLiteral("Form76")},
        // "Datensicherung"
        {QStringLiteral("Datensichern_Click"), QStringLiteral("form72")},
        {QStringLiteral("Datenwiederherstellen_Click"), QStringLiteral("Form73")},
        // "?"
        {QStringLiteral("Info_Click"), QStringLiteral("Form62")},
    };
    return tabelle;
}

}  // namespace

QString hauptfenster_ereignis_fenster(const QString& ereignis) {
    const auto& t = fensterTabelle();
    const auto it = t.find(ereignis);
    return it == t.end() ? QString() : it->second;
}

void form1::menueleisteAnlegen() {
    // An entry: its Click runs the event "<name>_Click".
    auto e = [this](const QString& name, const QString& caption) {
        return MenuEintrag{name, caption, [this, name] { ereignisAusloesen(name + QStringLiteral("_Click")); }, {}};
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
              e(s(u"Optionen"), s(u"Optionen")),
              m(s(u"UpdatesNews"), s(u"Updates/News"), {e(s(u"News"), s(u"News"))}),
              m(s(u"Ansichten"), s(u"Ansichten"),
                {
                    e(s(u"StandardView"), s(u"Standard")),
                    e(s(u"Kalenderview"), s(u"Kalender (rechts)")),
                    e(s(u"monats"), s(u"Monatskalender (Mitte)")),
                    e(s(u"KV2"), s(u"Kalender (rechts) V2")),
                }),
              e(s(u"NeueLiga"), s(u"neue Liga")),
              e(s(u"Ergebnisseingeben"), s(u"Ergebnisse eingeben")),
              e(s(u"Spielerkadereditieren"), s(u"Spielerkader editieren")),
              e(s(u"Drucken222"), s(u"Drucken")),
              m(s(u"Drucken"), s(u"Print-Outs"),
                {
                    e(s(u"Spielerkaderdrucken"), s(u"Spielerkader (Einsätze, Tore, ...) ")),
                    e(s(u"FSPSDrucken"), s(u"Spielerkader (Freundschaftsspiele und Pokalspiele)")),
                    e(s(u"Sp2"), s(u"Spielerkader (Adresse, Telefon, ...) ")),
                    e(s(u"Tabellendrucken"), s(u"Saisontabellen")),
                    e(s(u"spielplandrucken"), s(u"Saisonergebnisse")),
                    e(s(u"TabelleSpieltag"), s(u"Tabelle/Spieltag")),
                    e(s(u"SpielplanD"), s(u"Spielplan (mit Uhrzeit)")),
                    e(s(u"TabTraining"), s(u"Tabelle Trainingsweltmeister")),
                    m(s(u"Kalender"), s(u"Kalender"),
                      {
                          e(s(u"aktuellerMonatDrucken"), s(u"aktueller Monat (letzte Ansicht)")),
                          e(s(u"monateweiter"), s(u"die nächsten 6 Monate (1 Seite)")),
                      }),
                    e(s(u"SpielernotenDrucken"), s(u"Spielernoten")),
                    e(s(u"Jahreskalenderdrucken"), s(u"Jahreskalender (aktueller Spieler)")),
                }),
              e(s(u"Notd"), s(u"Not-Dateien")),
              e(s(u"Ende"), s(u"&Ende")),
          }),
        m(s(u"Liga"), s(u"&Liga"),
          {
              m(s(u"Tabelle"), s(u"&Tabelle"),
                {
                    e(s(u"Tgesamt"), s(u"Gesamt")),
                    e(s(u"THeim"), s(u"Heim")),
                    e(s(u"TAuswaerts"), s(u"Auswaerts")),
                    e(s(u"THinrunde"), s(u"Hinrunde")),
                    e(s(u"TRueckrunde"), s(u"Rueckrunde")),
                }),
              m(s(u"Ligastatistik"), s(u"Ligastatistik"),
                {
                    e(s(u"Ergebnisverteilung"), s(u"Ergebnisverteilung")),
                    e(s(u"Kreutabelle"), s(u"Kreuztabelle")),
                    e(s(u"Serien"), s(u"Serien")),
                    e(s(u"meisten"), s(u"die meisten ...")),
                    e(s(u"top6"), s(u"Top6 Tabelle")),
                }),
              e(s(u"Saisontabellen"), s(u"Saisontabellen")),
              m(s(u"Ewig"), s(u"Ewige Bilanz"),
                {
                    e(s(u"Ewig_Tabellen"), s(u"Tabellen")),
                    e(s(u"Ewig_Spieler"), s(u"Spieler")),
                }),
              m(s(u"EwigeStatistiken"), s(u"Ewige Statistiken"),
                {e(s(u"Diemeistenewig"), s(u"Die meisten..."))}),
          }),
        m(s(u"Training"), s(u"&Training"),
          {
              m(s(u"TrainingNEU"), s(u"neu"),
                {
                    e(s(u"NeueTrainingseinheit"), s(u"Übung")),
                    e(s(u"neuesTraining"), s(u"Trainingseinheit")),
                    e(s(u"Trainingsplan"), s(u"Trainingsplan")),
                }),
              e(s(u"Uebsuchen"), s(u"Übungen verwalten")),
              e(s(u"uebungen_anzeigen"), s(u"Übungen anzeigen")),
              e(s(u"Trainingseinheitdrucken"), s(u"Trainingseinheit verwalten")),
              e(s(u"Trainingsplan_starten"), s(u"Trainingsplan verwalten")),
              m(s(u"Trainingsbeteiligung"), s(u"Trainingsbeteiligung"),
                {
                    e(s(u"Erfassung"), s(u"Erfassung")),
                    e(s(u"Übersicht"), s(u"Übersicht")),
                    e(s(u"Einsatzplanung"), s(u"Einsatzplanung")),
                }),
              m(s(u"TrainingStatistik"), s(u"Training-Statistik"),
                {
                    e(s(u"Trainingsleistungen"), s(u"Trainingsleistungen")),
                    e(s(u"Trainingsweltmeister"), s(u"Trainingsweltmeister")),
                }),
              m(s(u"Trainingsplanung"), s(u"Trainingsplanung"),
                {
                    e(s(u"Trainingsplanung_Tage"), s(u"Trainingstage festlegen")),
                    e(s(u"Trainingseinheit_eintragen"), s(u"Trainingseinheit/-plan eintragen")),
                }),
          }),
        m(s(u"AufstellungTaktik"), s(u"Aufstellung/Taktik"),
          {
              e(s(u"neueTaktik"), s(u"neue Taktik")),
              e(s(u"Ligaspiel"), s(u"Liga-, Pokal- oder Freundschaftsspiel erfassen")),
              e(s(u"Spieleloeschen"), s(u"Spiele löschen")),
              e(s(u"AufstellungNaechstesSpiel"), s(u"Matchplan")),
              e(s(u"SpielerDetails"), s(u"Spieler Details")),
          }),
        m(s(u"Statistik"), s(u"Statistik"),
          {
              e(s(u"Mannschaftsstatistik"), s(u"Mannschaftsstatistik")),
              e(s(u"Wanntore"), s(u"Wann fielen die Tore und wann wurde gewechselt?")),
              e(s(u"Wiefielen"), s(u"Wie fielen die Tore?")),
              e(s(u"WasVorlagen"), s(u"Was für Vorlagen führten zu den Toren?")),
              e(s(u"Toruebersicht"), s(u"Torübersicht (Grafik)")),
              e(s(u"Torjäger"), s(u"Torschützenliste")),
              e(s(u"saisonspiegel"), s(u"Saisonspiegel")),
              e(s(u"AktuelleSaisonNoten"), s(u"Noten (aktuelle Saison)")),
              e(s(u"Spieleruebersicht"), s(u"Spielerübersicht")),
              e(s(u"spielerpass"), s(u"Spielerpass")),
          }),
        m(s(u"Sonstiges"), s(u"Sonstiges"),
          {
              e(s(u"Telefonkette"), s(u"Telefonkette drucken")),
              e(s(u"Jahreskalender"), s(u"Jahreskalender")),
              e(s(u"Sondertermine"), s(u"Sondertermine")),
              e(s(u"Uebungenpacken"), s(u"Uebungen packen")),
              e(s(u"Trainingseinheiten_packen"), s(u"Trainingseinheiten/Trainingsplan packen")),
              e(s(u"Taktikpack"), s(u"Taktiken packen")),
              e(s(u"WTelefon"), s(u"Wichtige Telefonnummern")),
              e(s(u"Passnummern"), s(u"Ruecken-Passnummern-Verwaltung")),
              e(s(u"Datenexport_Excel"), s(u"Datenexport (nach Excel)")),
              e(s(u"Hauptbildspeichern"), s(u"Hauptbild speichern")),
              e(s(u"EBook"), s(u"EBook")),
          }),
        m(s(u"Internetaktualisierungen"), s(u"Internet"),
          {
              e(s(u"LigaInt"), s(u"Liga (Internet)")),
              e(s(u"SpielerkaderInternet"), s(u"Spielerkader (Internet)")),
              e(s(u"SpielInternet"), s(u"Spiele (Internet)")),
              e(s(u"UebunInt"), s(u"Uebungen (Internet)")),
              e(s(u"TrainInt"), s(u"Trainingsdatei (Internet)")),
              e(s(u"Internetaktua"), s(u"Internetverzeichnis aktualisieren")),
              e(s(u"Uebungensenden"), s(u"Uebungen an Datenbank senden")),
          }),
        m(s(u"Datensicherung"), s(u"Datensicherung"),
          {
              e(s(u"Datensichern"), s(u"Daten sichern")),
              e(s(u"Datenwiederherstellen"), s(u"Daten wiederherstellen")),
          }),
        m(s(u"Frage"), s(u"?"), {e(s(u"Info"), s(u"Info"))}),
    };
    Menueleiste = baueMenueleiste(this, menues);
}

}  // namespace pwk
