// The events of the main window that other parts of the program attach handlers to: every
// menu entry, every button, the list clicks and the timers (Hauptereignis), and the mouse events
// of its pictures and lists (MausEreignis), each named for what it is. One list below makes
// the enums and their names ("TabelleGesamt", "Tabelle"); the menu tree finds an entry's event
// by the entry's name ("tabelleGesamt").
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
    X(Optionen, "optionen", Menue)                                     \
    X(News, "news", Menue)                                             \
    X(StandardAnsicht, "standardAnsicht", Menue)                       \
    X(KalenderRechtsAnsicht, "kalenderRechtsAnsicht", Menue)           \
    X(MonatskalenderAnsicht, "monatskalenderAnsicht", Menue)           \
    X(KalenderRechtsV2Ansicht, "kalenderRechtsV2Ansicht", Menue)       \
    X(NeueLiga, "neueLiga", Menue)                                     \
    X(ErgebnisseEingeben, "ergebnisseEingeben", Menue)                 \
    X(KaderBearbeiten, "kaderBearbeiten", Menue)                       \
    X(Drucken, "drucken", Menue)                                       \
    X(KaderDrucken, "kaderDrucken", Menue)                             \
    X(KaderPokalFreundschaftDrucken, "kaderPokalFreundschaftDrucken", Menue)\
    X(KaderAdressenDrucken, "kaderAdressenDrucken", Menue)             \
    X(SaisontabellenDrucken, "saisontabellenDrucken", Menue)           \
    X(SaisonergebnisseDrucken, "saisonergebnisseDrucken", Menue)       \
    X(TabelleSpieltagDrucken, "tabelleSpieltagDrucken", Menue)         \
    X(SpielplanMitUhrzeitDrucken, "spielplanMitUhrzeitDrucken", Menue) \
    X(TrainingsweltmeisterDrucken, "trainingsweltmeisterDrucken", Menue)\
    X(AktuellerMonatDrucken, "aktuellerMonatDrucken", Menue)           \
    X(SechsMonateDrucken, "sechsMonateDrucken", Menue)                 \
    X(SpielernotenDrucken, "spielernotenDrucken", Menue)               \
    X(SpielerJahreskalenderDrucken, "spielerJahreskalenderDrucken", Menue)\
    X(NotDateien, "notDateien", Menue)                                 \
    X(Ende, "ende", Menue)                                             \
    /* "&Liga" */                                                      \
    X(TabelleGesamt, "tabelleGesamt", Menue)                           \
    X(TabelleHeim, "tabelleHeim", Menue)                               \
    X(TabelleAuswaerts, "tabelleAuswaerts", Menue)                     \
    X(TabelleHinrunde, "tabelleHinrunde", Menue)                       \
    X(TabelleRueckrunde, "tabelleRueckrunde", Menue)                   \
    X(Ergebnisverteilung, "ergebnisverteilung", Menue)                 \
    X(Kreuztabelle, "kreuztabelle", Menue)                             \
    X(Serien, "serien", Menue)                                         \
    X(DieMeisten, "dieMeisten", Menue)                                 \
    X(Top6Tabelle, "top6Tabelle", Menue)                               \
    X(Saisontabellen, "saisontabellen", Menue)                         \
    X(EwigeTabellen, "ewigeTabellen", Menue)                           \
    X(EwigeSpielerbilanz, "ewigeSpielerbilanz", Menue)                 \
    X(EwigDieMeisten, "ewigDieMeisten", Menue)                         \
    /* "&Training" */                                                  \
    X(NeueUebung, "neueUebung", Menue)                                 \
    X(NeueTrainingseinheit, "neueTrainingseinheit", Menue)             \
    X(NeuerTrainingsplan, "neuerTrainingsplan", Menue)                 \
    X(UebungenVerwalten, "uebungenVerwalten", Menue)                   \
    X(UebungenAnzeigen, "uebungenAnzeigen", Menue)                     \
    X(TrainingseinheitenVerwalten, "trainingseinheitenVerwalten", Menue)\
    X(TrainingsplaeneVerwalten, "trainingsplaeneVerwalten", Menue)     \
    X(BeteiligungErfassen, "beteiligungErfassen", Menue)               \
    X(BeteiligungUebersicht, "beteiligungUebersicht", Menue)           \
    X(Einsatzplanung, "einsatzplanung", Menue)                         \
    X(Trainingsleistungen, "trainingsleistungen", Menue)               \
    X(Trainingsweltmeister, "trainingsweltmeister", Menue)             \
    X(TrainingstageFestlegen, "trainingstageFestlegen", Menue)         \
    X(TrainingEintragen, "trainingEintragen", Menue)                   \
    /* "Aufstellung/Taktik" */                                         \
    X(NeueTaktik, "neueTaktik", Menue)                                 \
    X(SpielErfassen, "spielErfassen", Menue)                           \
    X(SpieleLoeschen, "spieleLoeschen", Menue)                         \
    X(Matchplan, "matchplan", Menue)                                   \
    X(SpielerDetails, "spielerDetails", Menue)                         \
    /* "Statistik" */                                                  \
    X(Mannschaftsstatistik, "mannschaftsstatistik", Menue)             \
    X(Torzeiten, "torzeiten", Menue)                                   \
    X(Torarten, "torarten", Menue)                                     \
    X(Torvorlagen, "torvorlagen", Menue)                               \
    X(Toruebersicht, "toruebersicht", Menue)                           \
    X(Torschuetzenliste, "torschuetzenliste", Menue)                   \
    X(Saisonspiegel, "saisonspiegel", Menue)                           \
    X(NotenAktuelleSaison, "notenAktuelleSaison", Menue)               \
    X(Spieleruebersicht, "spieleruebersicht", Menue)                   \
    X(Spielerpass, "spielerpass", Menue)                               \
    /* "Sonstiges" */                                                  \
    X(TelefonketteDrucken, "telefonketteDrucken", Menue)               \
    X(JahreskalenderJahrWaehlen, "jahreskalenderJahrWaehlen", Menue)   \
    X(Sondertermine, "sondertermine", Menue)                           \
    X(UebungenPacken, "uebungenPacken", Menue)                         \
    X(TrainingseinheitenPacken, "trainingseinheitenPacken", Menue)     \
    X(TaktikenPacken, "taktikenPacken", Menue)                         \
    X(WichtigeTelefonnummern, "wichtigeTelefonnummern", Menue)         \
    X(Passnummern, "passnummern", Menue)                               \
    X(DatenexportExcel, "datenexportExcel", Menue)                     \
    X(HauptbildSpeichern, "hauptbildSpeichern", Menue)                 \
    X(EBook, "eBook", Menue)                                           \
    /* "Internet" */                                                   \
    X(LigaInternet, "ligaInternet", Menue)                             \
    X(KaderInternet, "kaderInternet", Menue)                           \
    X(SpieleInternet, "spieleInternet", Menue)                         \
    X(UebungenInternet, "uebungenInternet", Menue)                     \
    X(TrainingsdateiInternet, "trainingsdateiInternet", Menue)         \
    X(InternetverzeichnisAktualisieren, "internetverzeichnisAktualisieren", Menue)\
    X(UebungenSenden, "uebungenSenden", Menue)                         \
    /* "Datensicherung" */                                             \
    X(DatenSichern, "datenSichern", Menue)                             \
    X(DatenWiederherstellen, "datenWiederherstellen", Menue)           \
    /* "?" */                                                          \
    X(Info, "info", Menue)

// X(value, the control's object name)
#define PWK_HAUPTFENSTER_MAUSEREIGNISSE(X)                             \
    X(HauptbildGedrueckt, "hauptbild")                                 \
    X(SpieltagstafelGedrueckt, "spieltagstafel")                       \
    X(NaechsteTageTafelGedrueckt, "naechsteTageTafel")                 \
    X(BeteiligungTafelGeklickt, "beteiligungTafel")                   \
    X(KalenderTafelGedrueckt, "kalenderTafel")                         \
    X(MonitorBildGedrueckt, "monitorBild")                             \
    X(UebungsvorschauGedrueckt, "uebungsvorschau")                     \
    X(HauptbildUeberfahren, "hauptbild")                               \
    X(SpielerListeGedrueckt, "spielerListe")                           \
    X(MannschaftsListeGedrueckt, "mannschaftsListe")                   \
    X(SpieleListeGedrueckt, "spieleListe")

// The values count from 0 in list order: AktuellerSpieltag is 0, Ansichten 17, SpielerGewaehlt 18
// and the first menu entry, Optionen, 25. The lookups in ereignisse.cpp use this number directly
// as the row of their table, so no value may be given a number of its own. A row inserted in the
// list moves the number of every event after it; anything that must outlast such a change should
// hold the name from ereignis_name, not the number. One new row is enough to extend the enum, the
// table and the count together.
enum class Hauptereignis {
// PWK_X takes all three columns because the list passes three, but the enum needs just the first.
// The comma after the last value is allowed in an enum. Each use of the list defines PWK_X afresh
// and undefines it afterwards; without the #undef, the next definition with a different body would
// not compile.
#define PWK_X(wert, name, art) wert,
    // The whole list is one logical line joined by backslashes, which is why its group headings
    // are block comments: a comment with two slashes would run on through the joined lines and
    // swallow every row after it. For the same reason each row but the last must end in a
    // backslash.
    PWK_HAUPTFENSTER_EREIGNISSE(PWK_X)
#undef PWK_X
};

// Numbered separately from Hauptereignis, again from 0: HauptbildGedrueckt is 0 and
// SpieleListeGedrueckt 10. A control does not identify a mouse event, since "hauptbild" stands in
// two rows, HauptbildGedrueckt (0) and HauptbildUeberfahren (7). The three quick-info lists appear
// in both event lists: "spielerListe" belongs to SpielerGewaehlt there and to
// SpielerListeGedrueckt here. As both enums are scoped, neither converts silently into the other
// or into an integer, so equal numbers cannot be mixed up by accident.
enum class MausEreignis {
// Mouse rows have two columns and no kind, so the macro takes two parameters here. A definition
// with three would not compile with this list.
#define PWK_X(wert, name) wert,
    PWK_HAUPTFENSTER_MAUSEREIGNISSE(PWK_X)
#undef PWK_X
};

// The third column of the event list must be spelled exactly like one of these values: the table
// in ereignisse.cpp puts it after EreignisArt::, so a misspelled kind stops the build. The enum
// may stand below the list because a macro's text is not looked at until it is expanded, and the
// expansions above drop that column. The kind also decides what menue_ereignis can find: a menu
// entry listed under another kind would compile, but its name would give no event.
enum class EreignisArt { Menue, Knopf, Liste, Takt };

// Each row contributes +1, so the expression reads 0 +1 +1 and so on, and three rows would give 3.
// The result is a compile-time constant, as the size of the std::array below requires. The
// semicolon stands alone at the end because the #undef needs a line of its own. Valid event
// numbers run from 0 to kEreignisAnzahl - 1, the range that alle_ereignisse casts back to events;
// this holds as long as the enum has no gaps and comes from the same list.
inline constexpr std::size_t kEreignisAnzahl = 0
#define PWK_X(wert, name, art) +1
    PWK_HAUPTFENSTER_EREIGNISSE(PWK_X)
#undef PWK_X
    ;
// Counted the same way from the mouse list, giving 11 for the rows above, with 10 as the highest
// valid number. It must not be used as a bound for Hauptereignis, whose list is far longer.
inline constexpr std::size_t kMausEreignisAnzahl = 0
#define PWK_X(wert, name) +1
    PWK_HAUPTFENSTER_MAUSEREIGNISSE(PWK_X)
#undef PWK_X
    ;

// Every event in list order.
const std::array<Hauptereignis, kEreignisAnzahl>& alle_ereignisse();
// The control or menu entry an event belongs to ("tabelleGesamt", "tabelleKnopf", "animationsTakt").
QString ereignis_steuerelement(Hauptereignis e);
// The event's full name, as its value is spelled ("TabelleGesamt", "Tabelle", "AnimationsTakt").
QString ereignis_name(Hauptereignis e);
// The overload is chosen by the enum's type, which matters because both enums start at 0:
// HauptbildGedrueckt gives "HauptbildGedrueckt", while AktuellerSpieltag, also 0, gives
// "AktuellerSpieltag". The value indexes the name table unchecked, so it must be a listed one.
QString ereignis_name(MausEreignis e);
// Reads the third column of the event's row: AnimationsTakt gives Takt, SpielGewaehlt gives Liste.
// The same precondition applies, a listed value.
EreignisArt ereignis_art(Hauptereignis e);
// The menu entry's event by the entry's name ("tabelleGesamt"); none for an unknown entry.
std::optional<Hauptereignis> menue_ereignis(const QString& eintrag);

}  // namespace pwk
