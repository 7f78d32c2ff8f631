// The print keywords: a view writes its keyword into \temp\druck_aktuell, and the print
// preview and the printer window draw the page registered under it. One list gives the
// keyword constants (druck::tabellegesamt) and the dispatch table of keyword and page
// procedure.
#pragma once

#include <QString>

// X(keyword, page procedure)
#define PWK_DRUCK_SCHLUESSEL(X)                              \
    X(Ergebnisverteilung, "ergebnisverteilung_drucken")      \
    X(Kreuztabelle, "kreuztabelle_drucken")                  \
    X(serien, "serien_drucken")                              \
    X(meisten, "die_meisten_drucken")                        \
    X(top6, "top6_tabelle_drucken")                          \
    X(Saisontabellen, "saisontabellen_drucken")              \
    X(ewig, "ewige_bilanz_drucken")                          \
    X(Trainingsleistungen, "trainingsleistungen_drucken")    \
    X(Diagramm, "trainingsdiagramm_drucken")                 \
    X(Mannschaftsstatistik, "mannschaftsstatistik_drucken")  \
    X(wanntore, "wann_fielen_tore_drucken")                  \
    X(wiefielen, "wie_fielen_tore_drucken")                  \
    X(wasvorlagen, "vorlagen_drucken")                       \
    X(spiele, "spieluebersicht_drucken")                     \
    X(Saisonspiegel, "saisonspiegel_drucken")                \
    X(Notenaktuell, "noten_aktuell_drucken")                 \
    X(Torjager, "torjaeger_drucken")                         \
    X(Jahreskalender, "jahreskalender_drucken")              \
    X(ligauber, "mannschaft_kurzinfo_drucken")               \
    X(ligauber2, "spielplan_mannschaft_drucken")             \
    X(tabellegesamt, "tabelle_gesamt_drucken")               \
    X(trainingsweltmeister, "trainingsweltmeister_drucken")  \
    X(training, "trainingsuebersicht_drucken")

namespace pwk::druck {

#define PWK_X(schluessel, seite) inline const QString schluessel = QStringLiteral(#schluessel);
PWK_DRUCK_SCHLUESSEL(PWK_X)
#undef PWK_X

inline constexpr int kAnzahl = 0
#define PWK_X(schluessel, seite) +1
    PWK_DRUCK_SCHLUESSEL(PWK_X)
#undef PWK_X
    ;

// What a view of the centre picture without a print page writes in place of a keyword:
// Datei > "Drucken" then says that the view shown has no page, and never prints the page
// of a view shown before it. No row of the table holds it.
inline const QString keine_druckseite = QStringLiteral("keine Druckseite");

}  // namespace pwk::druck
