// The events of the main window that other parts of the program attach handlers to: every
// menu entry, every button, the list clicks and the timers (Hauptereignis), and the mouse events
// of its pictures and lists (MausEreignis). One list below makes the enums and their names
// ("Tgesamt_Click", "Tabelle"); the menu tree names its entries by these values.
#pragma once

#include <QString>

#include <array>
#include <cstddef>
#include <optional>

namespace pwk {

// X(value, name as written in the menu tree or the control's object name, kind)
// Kinds: Menue (menu entry, value "<name>_Click"), Knopf (button), Liste (list click),
// Takt (timer tick).
#define PWK_HAUPTFENSTER_EREIGNISSE(X)                                  \
    /* buttons */                                                       \
    X(AktuellerSpieltag, "aktuellerSpieltagKnopf", Knopf)               \
    X(SpielerkaderA, "spielerkaderAKnopf", Knopf)                       \
    X(Spielernoten, "spielernotenKnopf", Knopf)                         \
    X(TrainingInhalt, "trainingInhaltKnopf", Knopf)                     \
    X(Tabelle, "tabelleKnopf", Knopf)                                   \
    X(Spielplan, "spielplanKnopf", Knopf)                               \
    X(Bildschirmausdruck, "bildschirmausdruckKnopf", Knopf)             \
    X(Adressen, "adressenKnopf", Knopf)                                 \
    X(KalenderAktuell, "kalenderAktuellKnopf", Knopf)                   \
    X(MonatZurueck, "monatZurueckKnopf", Knopf)                         \
    X(MonatVor, "monatVorKnopf", Knopf)                                 \
    X(UebungenHerunterladen, "uebungenHerunterladenKnopf", Knopf)       \
    X(TrainingBeteiligung, "trainingBeteiligungKnopf", Knopf)           \
    X(Jahreskalender, "jahreskalenderKnopf", Knopf)                     \
    X(JahrZurueck, "jahrZurueckKnopf", Knopf)                           \
    X(JahrVor, "jahrVorKnopf", Knopf)                                   \
    X(SpielerkaderB, "spielerkaderBKnopf", Knopf)                       \
    X(Ansichten, "ansichtenKnopf", Knopf)                               \
    /* quick-info lists */                                              \
    X(SpielerGewaehlt, "spielerListe", Liste)                           \
    X(MannschaftGewaehlt, "mannschaftsListe", Liste)                    \
    X(SpielGewaehlt, "spieleListe", Liste)                              \
    /* timers */                                                        \
    X(AnimationsTakt, "animationsTakt", Takt)                           \
    X(MonitorTakt, "monitorTakt", Takt)                                 \
    X(BildschirmfotoTakt, "bildschirmfotoTakt", Takt)                   \
    X(DiaschauTakt, "diaschauTakt", Takt)                               \
    /* "&Datei" */                                                      \
    X(Optionen_Click, "Optionen", Menue)                                \
    X(News_Click, "News", Menue)                                        \
    X(StandardView_Click, "StandardView", Menue)                        \
    X(Kalenderview_Click, "Kalenderview", Menue)                        \
    X(monats_Click, "monats", Menue)                                    \
    X(KV2_Click, "KV2", Menue)                                          \
    X(NeueLiga_Click, "NeueLiga", Menue)                                \
    X(Ergebnisseingeben_Click, "Ergebnisseingeben", Menue)              \
    X(Spielerkadereditieren_Click, "Spielerkadereditieren", Menue)      \
    X(Drucken222_Click, "Drucken222", Menue)                            \
    X(Spielerkaderdrucken_Click, "Spielerkaderdrucken", Menue)          \
    X(FSPSDrucken_Click, "FSPSDrucken", Menue)                          \
    X(Sp2_Click, "Sp2", Menue)                                          \
    X(Tabellendrucken_Click, "Tabellendrucken", Menue)                  \
    X(spielplandrucken_Click, "spielplandrucken", Menue)                \
    X(TabelleSpieltag_Click, "TabelleSpieltag", Menue)                  \
    X(SpielplanD_Click, "SpielplanD", Menue)                            \
    X(TabTraining_Click, "TabTraining", Menue)                          \
    X(aktuellerMonatDrucken_Click, "aktuellerMonatDrucken", Menue)      \
    X(monateweiter_Click, "monateweiter", Menue)                        \
    X(SpielernotenDrucken_Click, "SpielernotenDrucken", Menue)          \
    X(Jahreskalenderdrucken_Click, "Jahreskalenderdrucken", Menue)      \
    X(Notd_Click, "Notd", Menue)                                        \
    X(Ende_Click, "Ende", Menue)                                        \
    /* "&Liga" */                                                       \
    X(Tgesamt_Click, "Tgesamt", Menue)                                  \
    X(THeim_Click, "THeim", Menue)                                      \
    X(TAuswaerts_Click, "TAuswaerts", Menue)                            \
    X(THinrunde_Click, "THinrunde", Menue)                              \
    X(TRueckrunde_Click, "TRueckrunde", Menue)                          \
    X(Ergebnisverteilung_Click, "Ergebnisverteilung", Menue)            \
    X(Kreutabelle_Click, "Kreutabelle", Menue)                          \
    X(Serien_Click, "Serien", Menue)                                    \
    X(meisten_Click, "meisten", Menue)                                  \
    X(top6_Click, "top6", Menue)                                        \
    X(Saisontabellen_Click, "Saisontabellen", Menue)                    \
    X(Ewig_Tabellen_Click, "Ewig_Tabellen", Menue)                      \
    X(Ewig_Spieler_Click, "Ewig_Spieler", Menue)                        \
    X(Diemeistenewig_Click, "Diemeistenewig", Menue)                    \
    /* "&Training" */                                                   \
    X(NeueTrainingseinheit_Click, "NeueTrainingseinheit", Menue)        \
    X(neuesTraining_Click, "neuesTraining", Menue)                      \
    X(Trainingsplan_Click, "Trainingsplan", Menue)                      \
    X(Uebsuchen_Click, "Uebsuchen", Menue)                              \
    X(uebungen_anzeigen_Click, "uebungen_anzeigen", Menue)              \
    X(Trainingseinheitdrucken_Click, "Trainingseinheitdrucken", Menue)  \
    X(Trainingsplan_starten_Click, "Trainingsplan_starten", Menue)      \
    X(Erfassung_Click, "Erfassung", Menue)                              \
    X(Uebersicht_Click, "\u00dcbersicht", Menue)                        \
    X(Einsatzplanung_Click, "Einsatzplanung", Menue)                    \
    X(Trainingsleistungen_Click, "Trainingsleistungen", Menue)          \
    X(Trainingsweltmeister_Click, "Trainingsweltmeister", Menue)        \
    X(Trainingsplanung_Tage_Click, "Trainingsplanung_Tage", Menue)      \
    X(Trainingseinheit_eintragen_Click, "Trainingseinheit_eintragen", Menue) \
    /* "Aufstellung/Taktik" */                                          \
    X(neueTaktik_Click, "neueTaktik", Menue)                            \
    X(Ligaspiel_Click, "Ligaspiel", Menue)                              \
    X(Spieleloeschen_Click, "Spieleloeschen", Menue)                    \
    X(AufstellungNaechstesSpiel_Click, "AufstellungNaechstesSpiel", Menue) \
    X(SpielerDetails_Click, "SpielerDetails", Menue)                    \
    /* "Statistik" */                                                   \
    X(Mannschaftsstatistik_Click, "Mannschaftsstatistik", Menue)        \
    X(Wanntore_Click, "Wanntore", Menue)                                \
    X(Wiefielen_Click, "Wiefielen", Menue)                              \
    X(WasVorlagen_Click, "WasVorlagen", Menue)                          \
    X(Toruebersicht_Click, "Toruebersicht", Menue)                      \
    X(Torjaeger_Click, "Torj\u00e4ger", Menue)                          \
    X(saisonspiegel_Click, "saisonspiegel", Menue)                      \
    X(AktuelleSaisonNoten_Click, "AktuelleSaisonNoten", Menue)          \
    X(Spieleruebersicht_Click, "Spieleruebersicht", Menue)              \
    X(spielerpass_Click, "spielerpass", Menue)                          \
    /* "Sonstiges" */                                                   \
    X(Telefonkette_Click, "Telefonkette", Menue)                        \
    X(Jahreskalender_Click, "Jahreskalender", Menue)                    \
    X(Sondertermine_Click, "Sondertermine", Menue)                      \
    X(Uebungenpacken_Click, "Uebungenpacken", Menue)                    \
    X(Trainingseinheiten_packen_Click, "Trainingseinheiten_packen", Menue) \
    X(Taktikpack_Click, "Taktikpack", Menue)                            \
    X(WTelefon_Click, "WTelefon", Menue)                                \
    X(Passnummern_Click, "Passnummern", Menue)                          \
    X(Datenexport_Excel_Click, "Datenexport_Excel", Menue)              \
    X(Hauptbildspeichern_Click, "Hauptbildspeichern", Menue)            \
    X(EBook_Click, "EBook", Menue)                                      \
    /* "Internet" */                                                    \
    X(LigaInt_Click, "LigaInt", Menue)                                  \
    X(SpielerkaderInternet_Click, "SpielerkaderInternet", Menue)        \
    X(SpielInternet_Click, "SpielInternet", Menue)                      \
    X(UebunInt_Click, "UebunInt", Menue)                                \
    X(TrainInt_Click, "TrainInt", Menue)                                \
    X(Internetaktua_Click, "Internetaktua", Menue)                      \
    X(Uebungensenden_Click, "Uebungensenden", Menue)                    \
    /* "Datensicherung" */                                              \
    X(Datensichern_Click, "Datensichern", Menue)                        \
    X(Datenwiederherstellen_Click, "Datenwiederherstellen", Menue)      \
    /* "?" */                                                           \
    X(Info_Click, "Info", Menue)

// X(value, the control's object name)
#define PWK_HAUPTFENSTER_MAUSEREIGNISSE(X)                              \
    X(HauptbildGedrueckt, "hauptbild")                                  \
    X(SpieltagstafelGedrueckt, "spieltagstafel")                        \
    X(NaechsteTageTafelGedrueckt, "naechsteTageTafel")                  \
    X(BeteiligungTafelGedrueckt, "beteiligungTafel")                    \
    X(KalenderTafelGedrueckt, "kalenderTafel")                          \
    X(MonitorBildGedrueckt, "monitorBild")                              \
    X(UebungsvorschauGedrueckt, "uebungsvorschau")                      \
    X(HauptbildUeberfahren, "hauptbild")                                \
    X(SpielerListeGedrueckt, "spielerListe")                            \
    X(MannschaftsListeGedrueckt, "mannschaftsListe")                    \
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
// The event's full name, as its value is spelled ("Tgesamt_Click", "Tabelle", "AnimationsTakt").
QString ereignis_name(Hauptereignis e);
QString ereignis_name(MausEreignis e);
EreignisArt ereignis_art(Hauptereignis e);
// The menu entry's event by the entry's name ("Tgesamt"); none for an unknown entry.
std::optional<Hauptereignis> menue_ereignis(const QString& eintrag);

}  // namespace pwk
