/*
 * Runs the printouts of the print menu: an entry checks its data where it needs to, asks where a
 * question is due, and hands a window name to druckfenster_zeigen. The checks read their files or
 * the player list anew at each call, so nothing is remembered between two entries. Windows are
 * known here by name only, which keeps the menu independent of their classes; a misspelt name
 * shows up as a message at run time, not as a build error.
 */
#include "mainwindow/print_menu.h"

#include "core/dateien/gemeinsame_dateien.h"
#include "core/dateien/paths.h"
#include "core/dateien/record_cache.h"
#include "mainwindow/main_window.h"
#include "mainwindow/print_preview.h"
#include "platform/form.h"
#include "platform/msgbox.h"

#include <exception>
#include <optional>

namespace pwk {

namespace {

const QString kInfo = QStringLiteral("Info");

void hinweis(const QString& text) { msgbox(text, Knoepfe::Ok, kInfo); }

// The first item of a current-selection file as text; none when it is missing or empty.
std::optional<QString> auswahl(const QString& datei) {
    const auto wert = dateien::wert_wenn_lesbar(datei);
    if (!wert) return std::nullopt;
    try {
        return wert->toText();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// The count at the head of a list file (its name appended to the literal, when given); 0
// when the file is missing or the name cannot be a file. A count that is no number throws the file's FileError.
int anzahl(const QString& literal, const std::optional<QString>& name = std::nullopt) {
    QString datei;
    try {
        // The name is put straight behind the literal, which may end within a file name: league
        // "Nord" leads to \liga\spiele\allespiele_Nord, while a squad's name is a whole file name
        // in its folder.
        datei = name ? pfad(literal, *name) : pfad(literal);
    } catch (const PathError&) {
        return 0;
    }
    auto inhalt = dateiinhalt(datei);
    // An empty file has no first item and counts 0 here, before nextInt could fail on it. The test
    // also has to precede the move of the content into the reader.
    if (!inhalt || !inhalt->erstes()) return 0;
    Dateileser r(std::move(inhalt), datei);
    return r.nextInt();
}

// Squad check, then the question; on "Ja" the page.
void kaderDruck(const QString& frage, const QString& fenster) {
    // Checked before the question, so the user is not asked to confirm a printout that has no
    // players.
    if (!kader_pruefen()) return;
    if (druck_frage(frage)) druckfenster_zeigen(fenster);
}

void frageDruck(const QString& frage, const QString& fenster) {
    if (druck_frage(frage)) druckfenster_zeigen(fenster);
}

}  // namespace

int kader_anzahl() {
    // Without a selected squad the count is 0 and no squad file is opened; kader_pruefen then
    // tells the user the same as for an empty squad.
    const auto kader = auswahl(dateien::aktueller_kader);
    return kader ? anzahl(QStringLiteral("\\liga\\spielerkader\\"), *kader) : 0;
}

int ligen_anzahl() { return anzahl(QStringLiteral("\\liga\\ligen")); }

int spiele_anzahl() {
    const auto liga = auswahl(dateien::aktuelle_liga);
    return liga ? anzahl(QStringLiteral("\\liga\\spiele\\allespiele_"), *liga) : 0;
}

bool kader_pruefen() {
    if (kader_anzahl() >= 1) return true;
    hinweis(QStringLiteral("Es sind keine Spielerdaten im Datenbestand gefunden worden."));
    return false;
}

bool ligen_pruefen() {
    if (ligen_anzahl() >= 1) return true;
    hinweis(QStringLiteral("Es wurden keine Liga-Daten gefunden..."));
    return false;
}

bool spieler_pruefen() {
    // Looks at the text shown in the main window, not at a file, so clearing the list is enough to
    // fail the check.
    if (!hauptfenster().spielerListe->text().isEmpty()) return true;
    hinweis(QStringLiteral("Kein aktueller Spieler ausgewählt."));
    return false;
}

bool spiele_pruefen() {
    if (spiele_anzahl() != 0) return true;
    hinweis(QStringLiteral("Es wurden keine Spiele für diese Liga gefunden..."));
    return false;
}

// Any answer but "Ja" counts as no.
bool druck_frage(const QString& frage) { return msgbox(frage, Knoepfe::JaNein, kInfo) == Antwort::Ja; }

void druckfenster_zeigen(const QString& fenster) {
    // Tested first, so that the calls below work only with names the registry knows.
    if (!Forms::isRegistered(fenster)) {
        hinweis(meldung_keine_druckseite());
        return;
    }
    if (Forms::isLoaded(fenster)) {
        // The cast gives null for a window that is no print page, such as a dialog; that one falls
        // through to the plain show below.
        if (auto* seite = qobject_cast<DruckSeitenFenster*>(Forms::get(fenster))) {
            // Showing a loaded window does not run its Load again, and Load is where a page
            // prints, so the pass is started by hand.
            seite->drucken();
            return;
        }
    }
    // For a page not yet loaded this prints through its Load; a call of drucken as well would put
    // the same page out twice.
    Forms::show(fenster);
}

void kaderDrucken() {
    kaderDruck(QStringLiteral("Wollen Sie wirklich den Spielerkader drucken?"), QStringLiteral("KaderDruckSeite"));
}

void kaderPokalFreundschaftDrucken() {
    kaderDruck(QStringLiteral("Wollen Sie wirklich den Spielerkader (FS und PS) drucken?"), QStringLiteral("KaderPokalFreundschaftDruckSeite"));
}

void kaderAdressenDrucken() {
    kaderDruck(QStringLiteral("Wollen Sie wirklich den Spielerkader (mit Adressen, Telefonnummern, ...) drucken?"),
               QStringLiteral("AdresslisteDruckSeite"));
}

void saisontabellenDrucken() {
    // Without leagues the dialog stays closed and only the message appears. There is no Yes/No
    // question on this path.
    if (ligen_pruefen()) druckfenster_zeigen(QStringLiteral("SaisontabellenLigenDialog"));
}

void saisonergebnisseDrucken() {
    if (ligen_pruefen()) druckfenster_zeigen(QStringLiteral("SaisonergebnisseLigenDialog"));
}

void tabelleSpieltagDrucken() { druckfenster_zeigen(QStringLiteral("TabelleSpieltagDruckFenster")); }

void spielplanMitUhrzeitDrucken() { druckfenster_zeigen(QStringLiteral("SpielplanDruckFenster")); }

void trainingsweltmeisterDrucken() {
    frageDruck(QStringLiteral("Wollen Sie wirklich die Tabelle-Trainingsweltmeister drucken?"),
               QStringLiteral("TrainingsweltmeisterDruckSeite"));
}

void aktuellenMonatDrucken() {
    frageDruck(QStringLiteral("Wollen Sie wirklich den Kalender für den aktuellen Monat drucken?"),
               QStringLiteral("MonatskalenderDruckSeite"));
}

void sechsMonateDrucken() {
    frageDruck(QStringLiteral("Wollen Sie wirklich den Kalender für die nächsten 6 Monate drucken?"),
               QStringLiteral("SechsMonateDruckSeite"));
}

void spielernotenDrucken() {
    frageDruck(QStringLiteral("Wollen Sie wirklich die Übersicht Spielernoten drucken?"), QStringLiteral("SpielernotenDruckSeite"));
}

void spielerJahreskalenderDrucken() {
    // The player check only guards the question; the name itself is not passed on, as
    // druckfenster_zeigen takes nothing but the window.
    if (!spieler_pruefen()) return;
    frageDruck(QStringLiteral("Wollen Sie wirklich die Spielerübersicht drucken?"), QStringLiteral("SpielerJahreskalenderDruckSeite"));
}

void saisonstatistiken_drucken() {
    // A games count that is no number leaves this function as the FileError thrown in anzahl,
    // before any question is asked.
    if (!spiele_pruefen()) return;
    frageDruck(QStringLiteral("Wollen Sie wirklich die Saisonstatistiken drucken?"), QStringLiteral("TrainingsdateienLadenFenster"));
}

void tabelle_spieltag_zeigen() { tabelleSpieltagDrucken(); }

}  // namespace pwk
