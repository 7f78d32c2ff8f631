// The events of the main window that other parts of the program attach handlers to: every
// menu entry, every button, the list clicks and the timers (Hauptereignis), and the mouse events
// of its pictures and lists (MausEreignis). One list below makes the enums and their names
// ("Tgesamt_Click"); the menu tree names its entries by these values.
#pragma once

#include <QString>

#include <array>
#include <cstddef>
#include <optional>

namespace pwk {

// X(value, name as written in the menu tree or control name, kind)
// Kinds: Menue (menu entry "<name>_Click"), Knopf (button "<name>_Click"), Liste (list
// click "<name>_Click"), Takt (timer "<name>_Timer").
#define PWK_HAUPTFENSTER_EREIGNISSE(X)                                  \
    /* buttons */                                                       \
    X(Command1_Click, "Command1", Knopf)                                \
    X(Command2_Click, "Command2", Knopf)                                \
    X(Command3_Click, "Command3", Knopf)                                \
    X(Command4_Click, "Command4", Knopf)                                \
    X(Command5_Click, "Command5", Knopf)                                \
    X(Command6_Click, "Command6", Knopf)                                \
    X(Command7_Click, "Command7", Knopf)                                \
    X(Command8_Click, "Command8", Knopf)                                \
    X(Command9_Click, "Command9", Knopf)                                \
    X(Command10_Click, "Command10", Knopf)                              \
    X(Command11_Click, "Command11", Knopf)                              \
    X(Command12_Click, "Command12", Knopf)                              \
    X(Command13_Click, "Command13", Knopf)                              \
    X(Command17_Click, "Command17", Knopf)                              \
    X(Command18_Click, "Command18", Knopf)                              \
    X(Command19_Click, "Command19", Knopf)                              \
    X(Command20_Click, "Command20", Knopf)                              \
    X(Command21_Click, "Command21", Knopf)                              \
    /* quick-info lists */                                              \
    X(List1_Click, "List1", Liste)                                      \
    X(List2_Click, "List2", Liste)                                      \
    X(List3_Click, "List3", Liste)                                      \
    /* timers */                                                        \
    X(Timer1_Timer, "Timer1", Takt)                                     \
    X(Timer2_Timer, "Timer2", Takt)                                     \
    X(Timer3_Timer, "Timer3", Takt)                                     \
    X(Timer4_Timer, "Timer4", Takt)                                     \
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

// X(value, control name)
#define PWK_HAUPTFENSTER_MAUSEREIGNISSE(X) \
    X(Picture1_MouseDown, "Picture1")      \
    X(Picture2_MouseDown, "Picture2")      \
    X(Picture3_MouseDown, "Picture3")      \
    X(Picture4_MouseDown, "Picture4")      \
    X(Picture5_MouseDown, "Picture5")      \
    X(Picture6_MouseDown, "Picture6")      \
    X(Picture8_MouseDown, "Picture8")      \
    X(Picture1_MouseMove, "Picture1")      \
    X(List1_MouseDown, "List1")            \
    X(List2_MouseDown, "List2")            \
    X(List3_MouseDown, "List3")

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
// The control or menu entry an event belongs to ("Tgesamt", "Command5", "Timer1").
QString ereignis_steuerelement(Hauptereignis e);
// The event's full name ("Tgesamt_Click", "Timer1_Timer").
QString ereignis_name(Hauptereignis e);
QString ereignis_name(MausEreignis e);
EreignisArt ereignis_art(Hauptereignis e);
// The menu entry's event by the entry's name ("Tgesamt"); none for an unknown entry.
std::optional<Hauptereignis> menue_ereignis(const QString& eintrag);

}  // namespace pwk
