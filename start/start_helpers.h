// The four hidden helper windows that the start screen's timer loads once, at its first
// tick, before the main window is shown. Each does its whole job in its Load, creating a
// small system file that is missing, and hides itself:
//
//   NaechsteTageHilfsFenster  next-days helper: makes sure the layout file \temp\temp_kalendertag can be read
//           (writes layout 1 when it cannot); in the layouts with the right-hand calendar
//           it is the place where that panel is drawn before the main window appears
//   SystemdateienHilfsFenster  system-files helper: the cup and friendly game lists of every league and the
//           shirt-number file of every squad
//   NotendateiHilfsFenster  grades-file helper: the index of the grade files /liga/spiele/noten
//   KalenderjahrHilfsFenster  calendar-year helper: the year of the year calendars, /temp/kalenderjahr
//
// Also the small readers the start-up windows share: the first item of a file and the
// name lists (a count, then that many names).
#pragma once

#include "core/dateien/gemeinsame_dateien.h"
#include "core/dateien/record.h"
#include "platform/form.h"

#include <QString>
#include <QStringList>
#include <limits>
#include <optional>

namespace pwk {

// --- Shared readers --------------------------------------------------------------------------

// The name lists and the files of the current selection, as pfad() takes them.
inline const QString kLigenDatei = dateien::ligen;
inline const QString kKaderListe = QStringLiteral("\\liga\\Spielerkader_alle");
inline const QString kTrainingsdateienListe = QStringLiteral("\\liga\\trainingsbeteiligung\\Tdateien");
inline const QString kAuswahlLiga = dateien::aktuelle_liga;
inline const QString kAuswahlMannschaft = dateien::aktuelle_mannschaft;
inline const QString kAuswahlKader = dateien::aktueller_kader;
inline const QString kAuswahlTraining = QStringLiteral("\\liga\\trainingsdatei");

// The first item of the file at the real path; nothing when the file is missing, cannot be
// read, holds no item or its first item is damaged.
std::optional<Item> erstes_item(const QString& realPath);

// The same for a file below the working folder (literal as pfad() takes it, a selection
// file); also nothing when the literal cannot become a path. Never throws.
std::optional<Item> einzelwert(const QString& literal);

// The first item as a number ("2" counts as 2); nothing when there is no first item or it
// is no number.
std::optional<double> erstes_item_als_zahl(const QString& realPath);

// A list file of a count and then that many names, one item each (kLigenDatei,
// kKaderListe, kTrainingsdateienListe).
struct NamensListe {
    QStringList namen;  // the names read, in file order, at most the bound asked for
    bool fehlt = false;  // there is no such file
    bool vollstaendig = false;  // the count and every name up to the bound were read
    bool ueberGrenze = false;  // the count is larger than the bound
};
inline constexpr int kOhneGrenze = std::numeric_limits<int>::max();
// Reads the list below the working folder (literal as pfad() takes it). Never throws: a
// missing or damaged file gives the names read before the fault.
NamensListe namensliste_lesen(const QString& literal, int hoechstens = kOhneGrenze);

// --- NaechsteTageHilfsFenster: next-days helper ----------------------------------------------------------------

// True for the layouts that show the main window's right-hand calendar panel (2 and 4).
bool layout_mit_rechtem_kalender(double layout);

class NaechsteTageHilfsFenster : public Form {
    Q_OBJECT
public:
    static constexpr const char* kName = "NaechsteTageHilfsFenster";
    NaechsteTageHilfsFenster();

    // A ten-day form of the main window's right calendar panel, from today: the day rows
    // with the own team's league games of every league and their results, birthdays of all
    // squads, training days with attendance, special dates, cup and friendly games. Shows
    // the right calendar panel alone and records layout 2. Nothing in the program calls it.
    void tagesliste_zeichnen();

protected:
    void Load() override;
};

// --- SystemdateienHilfsFenster: system-files helper -------------------------------------------------------------

class SystemdateienHilfsFenster : public Form {
    Q_OBJECT
public:
    static constexpr const char* kName = "SystemdateienHilfsFenster";
    SystemdateienHilfsFenster();

protected:
    void Load() override;

private:
    // The friendly-game list of the league, and its cup list when that is missing too.
    void spiellistenSichern(const QString& liga);
    // The shirt-number file of the squad: true when it was created (a fault is reported here).
    bool rueckennummernSichern(const QString& kader);
};

// --- NotendateiHilfsFenster: grades-file helper --------------------------------------------------------------

class NotendateiHilfsFenster : public Form {
    Q_OBJECT
public:
    static constexpr const char* kName = "NotendateiHilfsFenster";
    NotendateiHilfsFenster();

protected:
    void Load() override;
};

// --- KalenderjahrHilfsFenster: calendar-year helper ------------------------------------------------------------

class KalenderjahrHilfsFenster : public Form {
    Q_OBJECT
public:
    static constexpr const char* kName = "KalenderjahrHilfsFenster";
    KalenderjahrHilfsFenster();

protected:
    void Load() override;
};

// The messages of the helpers (OK, title "Info").
inline const QString kMeldungSpiellisten =
    QStringLiteral("Wichtige Systemdateien erstellt [Pokal-Freundschaftsspiele].");
inline const QString kMeldungRueckennummern = QStringLiteral("Wichtige Systemdateien erstellt [Rückennummern].");
inline const QString kMeldungAnsichten = QStringLiteral("Wichtige Systemdateien [Ansichten] erstellt.");

}  // namespace pwk
