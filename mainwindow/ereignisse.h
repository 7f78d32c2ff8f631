// The events of the main window that other parts of the program attach handlers to: every
// menu entry, every button, the list clicks and the timers (Hauptereignis), and the mouse events
// of its pictures and lists (MausEreignis), each named for what it is. One list below makes
// the enums and their names ("TabelleGesamt", "Tabelle"); the menu tree finds an entry's event
// by the entry's name ("Tgesamt").
#pragma once

#include <QString>

#include <array>
#include <cstddef>
#include <optional>

namespace pwk {

// X(value, name as written in the menu tree or the control's object name, kind)
// Kinds: Menue (menu entry), Knopf (button), Liste (list click), Takt (timer tick).
#define PWK_HAUPTFENSTER_EREIGNISSE(X)                                 \
    /* buttons */                                                      \
    X(AktuellerSpieltag, "aktuellerSpieltagKnopf", Knopf)              \
    X(SpielerkaderA, "spielerkaderAKnopf", Knopf)                      \
    X(Spielernoten, "spielernotenKnopf", Knopf)                        \
    X(TrainingInhalt, "trainingInhaltKnopf", Knopf)                    \
    X(Tabelle, "tabelleKnopf", Knopf)                                  \
    X(Spielplan, "spielplanKnopf", Knopf)                              \
    X(Bildschirmausdruck, "bildschirmausdruckKnopf", Knopf)            \
    X(Adressen, "adressenKnopf", Knopf)                                \
    X(KalenderAktuell, "kalenderAktuellKnopf", Knopf)                  \
    X(MonatZurueck, "monatZurueckKnopf", Knopf)                        \
    X(MonatVor, "monatVorKnopf", Knopf)                                \
    X(UebungenHerunterladen, "uebungenHerunterladenKnopf", Knopf)      \
    X(TrainingBeteiligung, "trainingBeteiligungKnopf", Knopf)          \
    X(Jahreskalender, "jahreskalenderKnopf", Knopf)                    \
    X(JahrZurueck, "jahrZurueckKnopf", Knopf)                          \
    X(JahrVor, "jahrVorKnopf", Knopf)                                  \
    X(SpielerkaderB, "spielerkaderBKnopf", Knopf)                      \
    X(Ansichten, "ansichtenKnopf", Knopf)                              \
    /* quick-info lists */                                             \
    X(SpielerGewaehlt, "spielerListe", Liste)                          \
    X(MannschaftGewaehlt, "mannschaftsListe", Liste)                   \
    X(SpielGewaehlt, "spieleListe", Liste)                             \
    /* timers */                                                       \
    X(AnimationsTakt, "animationsTakt", Takt)                          \
    X(MonitorTakt, "monitorTakt", Takt)                                \
    X(BildschirmfotoTakt, "bildschirmfotoTakt", Takt)                  \
    X(DiaschauTakt, "diaschauTakt", Takt)                              \
    /* "&Datei" */                                                     \
    X(Optionen, "Optionen", Menue)                                     \
    X(News, "News", Menue)                                             \
    X(StandardAnsicht, "StandardView", Menue)                          \
    X(KalenderRechtsAnsicht, "Kalenderview", Menue)                    \
    X(MonatskalenderAnsicht, "monats", Menue)                          \
    X(KalenderRechtsV2Ansicht, "KV2", Menue)                           \
    X(NeueLiga, "NeueLiga", Menue)                                     \
    X(ErgebnisseEingeben, "Ergebnisseingeben", Menue)                  \
    X(KaderBearbeiten, "Spielerkadereditieren", Menue)                 \
    X(Drucken, "Drucken222", Menue)                                    \
    X(KaderDrucken, "Spielerkaderdrucken", Menue)                      \
    X(KaderPokalFreundschaftDrucken, "FSPSDrucken", Menue)             \
    X(KaderAdressenDrucken, "Sp2", Menue)                              \
    X(SaisontabellenDrucken, "Tabellendrucken", Menue)                 \
    X(SaisonergebnisseDrucken, "spielplandrucken", Menue)              \
    X(TabelleSpieltagDrucken, "TabelleSpieltag", Menue)                \
    X(SpielplanMitUhrzeitDrucken, "SpielplanD", Menue)                 \
    X(TrainingsweltmeisterDrucken, "TabTraining", Menue)               \
    X(AktuellerMonatDrucken, "aktuellerMonatDrucken", Menue)           \
    X(SechsMonateDrucken, "monateweiter", Menue)                       \
    X(SpielernotenDrucken, "SpielernotenDrucken", Menue)               \
    X(SpielerJahreskalenderDrucken, "Jahreskalenderdrucken", Menue)    \
    X(NotDateien, "Notd", Menue)                                       \
    X(Ende, "Ende", Menue)                                             \
    /* "&Liga" */                                                      \
    X(TabelleGesamt, "Tgesamt", Menue)                                 \
    X(TabelleHeim, "THeim", Menue)                                     \
    X(TabelleAuswaerts, "TAuswaerts", Menue)                           \
    X(TabelleHinrunde, "THinrunde", Menue)                             \
    X(TabelleRueckrunde, "TRueckrunde", Menue)                         \
    X(Ergebnisverteilung, "Ergebnisverteilung", Menue)                 \
    X(Kreuztabelle, "Kreutabelle", Menue)                              \
    X(Serien, "Serien", Menue)                                         \
    X(DieMeisten, "meisten", Menue)                                    \
    X(Top6Tabelle, "top6", Menue)                                      \
    X(Saisontabellen, "Saisontabellen", Menue)                         \
    X(EwigeTabellen, "Ewig_Tabellen", Menue)                           \
    X(EwigeSpielerbilanz, "Ewig_Spieler", Menue)                       \
    X(EwigDieMeisten, "Diemeistenewig", Menue)                         \
    /* "&Training" */                                                  \
    X(NeueUebung, "NeueTrainingseinheit", Menue)                       \
    X(NeueTrainingseinheit, "neuesTraining", Menue)                    \
    X(NeuerTrainingsplan, "Trainingsplan", Menue)                      \
    X(UebungenVerwalten, "Uebsuchen", Menue)                           \
    X(UebungenAnzeigen, "uebungen_anzeigen", Menue)                    \
    X(TrainingseinheitenVerwalten, "Trainingseinheitdrucken", Menue)   \
    X(TrainingsplaeneVerwalten, "Trainingsplan_starten", Menue)        \
    X(BeteiligungErfassen, "Erfassung", Menue)                         \
    X(BeteiligungUebersicht, "\u00dcbersicht", Menue)                  \
    X(Einsatzplanung, "Einsatzplanung", Menue)                         \
    X(Trainingsleistungen, "Trainingsleistungen", Menue)               \
    X(Trainingsweltmeister, "Trainingsweltmeister", Menue)             \
    X(TrainingstageFestlegen, "Trainingsplanung_Tage", Menue)          \
    X(TrainingEintragen, "Trainingseinheit_eintragen", Menue)          \
    /* "Aufstellung/Taktik" */                                         \
    X(NeueTaktik, "neueTaktik", Menue)                                 \
    X(SpielErfassen, "Ligaspiel", Menue)                               \
    X(SpieleLoeschen, "Spieleloeschen", Menue)                         \
    X(Matchplan, "AufstellungNaechstesSpiel", Menue)                   \
    X(SpielerDetails, "SpielerDetails", Menue)                         \
    /* "Statistik" */                                                  \
    X(Mannschaftsstatistik, "Mannschaftsstatistik", Menue)             \
    X(Torzeiten, "Wanntore", Menue)                                    \
    X(Torarten, "Wiefielen", Menue)                                    \
    X(Torvorlagen, "WasVorlagen", Menue)                               \
    X(Toruebersicht, "Toruebersicht", Menue)                           \
    X(Torschuetzenliste, "Torj\u00e4ger", Menue)                       \
    X(Saisonspiegel, "saisonspiegel", Menue)                           \
    X(NotenAktuelleSaison, "AktuelleSaisonNoten", Menue)               \
    X(Spieleruebersicht, "Spieleruebersicht", Menue)                   \
    X(Spielerpass, "spielerpass", Menue)                               \
    /* "Sonstiges" */                                                  \
    X(TelefonketteDrucken, "Telefonkette", Menue)                      \
    X(JahreskalenderJahrWaehlen, "Jahreskalender", Menue)              \
    X(Sondertermine, "Sondertermine", Menue)                           \
    X(UebungenPacken, "Uebungenpacken", Menue)                         \
    X(TrainingseinheitenPacken, "Trainingseinheiten_packen", Menue)    \
    X(TaktikenPacken, "Taktikpack", Menue)                             \
    X(WichtigeTelefonnummern, "WTelefon", Menue)                       \
    X(Passnummern, "Passnummern", Menue)                               \
    X(DatenexportExcel, "Datenexport_Excel", Menue)                    \
    X(HauptbildSpeichern, "Hauptbildspeichern", Menue)                 \
    X(EBook, "EBook", Menue)                                           \
    /* "Internet" */                                                   \
    X(LigaInternet, "LigaInt", Menue)                                  \
    X(KaderInternet, "SpielerkaderInternet", Menue)                    \
    X(SpieleInternet, "SpielInternet", Menue)                          \
    X(UebungenInternet, "UebunInt", Menue)                             \
    X(TrainingsdateiInternet, "TrainInt", Menue)                       \
    X(InternetverzeichnisAktualisieren, "Internetaktua", Menue)        \
    X(UebungenSenden, "Uebungensenden", Menue)                         \
    /* "Datensicherung" */                                             \
    X(DatenSichern, "Datensichern", Menue)                             \
    X(DatenWiederherstellen, "Datenwiederherstellen", Menue)           \
    /* "?" */                                                          \
    X(Info, "Info", Menue)

// X(value, the control's object name)
#define PWK_HAUPTFENSTER_MAUSEREIGNISSE(X)                             \
    X(HauptbildGedrueckt, "hauptbild")                                 \
    X(SpieltagstafelGedrueckt, "spieltagstafel")                       \
    X(NaechsteTageTafelGedrueckt, "naechsteTageTafel")                 \
    X(BeteiligungTafelGedrueckt, "beteiligungTafel")                   \
    X(KalenderTafelGedrueckt, "kalenderTafel")                         \
    X(MonitorBildGedrueckt, "monitorBild")                             \
    X(UebungsvorschauGedrueckt, "uebungsvorschau")                     \
    X(HauptbildUeberfahren, "hauptbild")                               \
    X(SpielerListeGedrueckt, "spielerListe")                           \
    X(MannschaftsListeGedrueckt, "mannschaftsListe")                   \
    X(SpieleListeGedrueckt, "spieleListe")

enum class Hauptereignis {
#define PWK_X(wert, name, art) wert,
    PWK_HAUPTFENSTER_EREIGNISSE(PWK_X)
#undef PWK_X
};

enum class MausEreignis {
#define PWK_X(wert, name) wert,
    PWK_HAUPTFENSTER_MAUSEREIGNISSE(PWK_X)
#undef PWK_X
};

enum class EreignisArt { Menue, Knopf, Liste, Takt };

inline constexpr std::size_t kEreignisAnzahl = 0
#define PWK_X(wert, name, art) +1
    PWK_HAUPTFENSTER_EREIGNISSE(PWK_X)
#undef PWK_X
    ;
inline constexpr std::size_t kMausEreignisAnzahl = 0
#define PWK_X(wert, name) +1
    PWK_HAUPTFENSTER_MAUSEREIGNISSE(PWK_X)
#undef PWK_X
    ;

// Every event in list order.
const std::array<Hauptereignis, kEreignisAnzahl>& alle_ereignisse();
// The control or menu entry an event belongs to ("Tgesamt", "tabelleKnopf", "animationsTakt").
QString ereignis_steuerelement(Hauptereignis e);
// The event's full name, as its value is spelled ("TabelleGesamt", "Tabelle", "AnimationsTakt").
QString ereignis_name(Hauptereignis e);
QString ereignis_name(MausEreignis e);
EreignisArt ereignis_art(Hauptereignis e);
// The menu entry's event by the entry's name ("Tgesamt"); none for an unknown entry.
std::optional<Hauptereignis> menue_ereignis(const QString& eintrag);

}  // namespace pwk
