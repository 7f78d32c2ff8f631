// The data files that several parts of the program read and write, named once, with one
// accessor each. Most hold a single value: the current selection, the print keyword of the
// view drawn last, the view the main window shows.
#pragma once

#include "core/dateien/record.h"

#include <QString>

#include <array>
#include <optional>

namespace pwk::dateien {

inline const QString aktuelle_liga = QStringLiteral("\\liga\\WPK_aktuelle_liga");
inline const QString aktuelle_mannschaft = QStringLiteral("\\liga\\WPK_aktuelle_mannschaft");
inline const QString aktueller_kader = QStringLiteral("\\liga\\WPK_aktuelle_spielerkadereinheit");
inline const QString trainingsdatei = QStringLiteral("\\liga\\trainingsdatei");
inline const QString ligen = QStringLiteral("\\liga\\ligen");
inline const QString spielerkader_alle = QStringLiteral("\\liga\\Spielerkader_alle");
inline const QString menu = QStringLiteral("\\liga\\menu");
inline const QString menu_sta = QStringLiteral("\\liga\\menu_sta");
inline const QString druck_aktuell = QStringLiteral("\\temp\\druck_aktuell");
inline const QString temp_kalendertag = QStringLiteral("\\temp\\temp_kalendertag");
inline const QString timer = QStringLiteral("\\timer");
inline const QString aufsteiger = QStringLiteral("\\liga\\aufsteiger");
inline const QString temp_monat = QStringLiteral("\\liga\\temp_monat");
// The shipped background picture of the main window, the start screen and the about box.
inline const QString hintergrundbild = QStringLiteral("\\hintergrund.jpg");

// The first item of a one-value file as text. Throws FileError when the file is missing or
// empty, PathError when the name cannot be formed.
QString wert_lesen(const QString& datei);
// The first item of a one-value file as the file cache holds it; none when the file is
// missing, empty or cannot be read (for checks that only ask whether a value is there).
std::optional<Item> wert_wenn_lesbar(const QString& datei);
// Rewrites a one-value file with the text.
void wert_schreiben(const QString& datei, const QString& wert);

// The current league, own team and squad (first item of their selection files).
inline QString aktuelle_liga_lesen() { return wert_lesen(aktuelle_liga); }
inline QString aktuelle_mannschaft_lesen() { return wert_lesen(aktuelle_mannschaft); }
inline QString aktueller_kader_lesen() { return wert_lesen(aktueller_kader); }
inline void aktuelle_liga_schreiben(const QString& liga) { wert_schreiben(aktuelle_liga, liga); }

// The print keyword of the view drawn last, and the view shown in the centre picture
// ("Tabelle", "Kalender", ...).
inline QString druck_schluessel_lesen() { return wert_lesen(druck_aktuell); }
inline void druck_schluessel_schreiben(const QString& schluessel) { wert_schreiben(druck_aktuell, schluessel); }
inline QString menue_lesen() { return wert_lesen(menu); }
inline void menue_schreiben(const QString& ansicht) { wert_schreiben(menu, ansicht); }
// The same, leaving the file alone when it already holds exactly that text (a view drawn
// again and again does not rewrite the file each time).
void menue_setzen(const QString& ansicht);

// The month the month calendar shows: the date in \liga\temp_monat (any day of the month);
// none when the file is missing or holds no date. Written as the month's first day.
std::optional<Date> gezeigter_monat_lesen();
void gezeigter_monat_schreiben(const Date& erster);

// The two items of \liga\aufsteiger (promotion places, relegation places) as stored:
// numbers from the first start, quoted texts from the options dialog; empty items for what
// cannot be read.
std::array<Item, 2> aufsteiger_lesen();
// The same as texts (empty for empty items), as the options dialog shows them.
std::array<QString, 2> aufsteiger_texte_lesen();
// The league statistics view shown last ("Serien").
inline void menue_sta_schreiben(const QString& ansicht) { wert_schreiben(menu_sta, ansicht); }

}  // namespace pwk::dateien
