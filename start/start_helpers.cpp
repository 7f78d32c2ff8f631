#include "start/start_helpers.h"

#include "core/dateien/date.h"
#include "core/dateien/paths.h"
#include "core/kader/nummern.h"
#include "core/saison/saisonwerte.h"
#include "core/spiel/noten.h"
#include "mainwindow/layouts.h"
#include "platform/controls.h"
#include "platform/msgbox.h"

#include <algorithm>
#include <functional>
#include <stdexcept>

namespace pwk {

namespace {

const QString kInfo = QStringLiteral("Info");

// A write or a name that failed: the user learns which file, and the helper goes on.
void fehlerMelden(const QString& meldung) { msgbox(meldung, Knoepfe::Ok, kInfo); }

// The first item must be a number (the layout, the year, a list's count).
void ersteZahl(RecordReader& r) { r.nextNumber(); }

// A default file: written with its default only where nothing stands; true then. A file
// that stands there but cannot be read as `pruefen` reads it is named and kept as it is.
bool vorgabeAnlegen(const QString& datei, const RecordWriter& vorgabe,
                    const std::function<void(RecordReader&)>& pruefen = ersteZahl) {
    if (nichtsVorhanden(datei)) {
        writeRecords(datei, vorgabe);
        return true;
    }
    if (const std::optional<FileError> schaden = vorgabedatei_schaden(datei, pruefen)) fehlerMelden(schaden->meldung());
    return false;
}

void hilfsfensterAnlegen(Form* f, const QString& name) {
    f->setWindowTitle(name);
    setzeLageTwips(f, 0, 0, 4680, 3090);
}

}  // namespace

// --- Shared readers --------------------------------------------------------------------------

std::optional<Item> erstes_item(const QString& realPath) {
    if (!dateiExistiert(realPath)) return std::nullopt;
    try {
        RecordReader r = readRecords(realPath);
        if (r.atEnd()) return std::nullopt;
        return r.next();
    } catch (const FileError&) {
        return std::nullopt;
    }
}

std::optional<Item> einzelwert(const QString& literal) {
    try {
        return erstes_item(pfad(literal));
    } catch (const PathError&) {
        return std::nullopt;
    }
}

std::optional<double> erstes_item_als_zahl(const QString& realPath) {
    const std::optional<Item> item = erstes_item(realPath);
    if (!item) return std::nullopt;
    try {
        return item->toNumber();
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

NamensListe namensliste_lesen(const QString& literal, int hoechstens) {
    NamensListe liste;
    try {
        const QString p = pfad(literal);
        if (!dateiExistiert(p)) {
            liste.fehlt = true;
            return liste;
        }
        RecordReader r = readRecords(p);
        const int anzahl = r.nextInt();
        liste.ueberGrenze = anzahl > hoechstens;
        const int lesen = std::min(anzahl, hoechstens);
        for (int i = 1; i <= lesen; ++i) liste.namen.append(r.next().toText());
        liste.vollstaendig = true;
    } catch (const FileError&) {
    } catch (const PathError&) {
    }
    return liste;
}

// --- NaechsteTageHilfsFenster ----------------------------------------------------------------------------------

bool layout_mit_rechtem_kalender(double layout) { return layout == 2 || layout == 4; }

NaechsteTageHilfsFenster::NaechsteTageHilfsFenster() : Form(kName) { hilfsfensterAnlegen(this, QStringLiteral("NaechsteTageHilfsFenster")); }

void NaechsteTageHilfsFenster::Load() {
    try {
        const QString datei = pfad(QStringLiteral("\\temp\\temp_kalendertag"));
        const std::optional<double> layout = erstes_item_als_zahl(datei);
        if (!layout) {
            // Missing: the main window starts in layout 1. The file is written first, so the
            // message never announces a file that is not there. One that stands there but
            // holds no number is named and kept; the main window starts in layout 1 all the same.
            if (vorgabeAnlegen(datei, RecordWriter().number(1))) msgbox(kMeldungAnsichten, Knoepfe::Ok, kInfo);
        } else if (layout_mit_rechtem_kalender(*layout)) {
            // The right-hand calendar panel of layouts 2 and 4 is drawn once at start.
            kalender_rechts_neuzeichnen();
        }
    } catch (const FileError& e) {
        fehlerMelden(e.meldung());
    } catch (const PathError& e) {
        fehlerMelden(e.meldung());
    }
    Hide();
}

// --- SystemdateienHilfsFenster ----------------------------------------------------------------------------------

SystemdateienHilfsFenster::SystemdateienHilfsFenster() : Form(kName) { hilfsfensterAnlegen(this, QStringLiteral("SystemdateienHilfsFenster")); }

void SystemdateienHilfsFenster::Load() {
    // A missing or damaged list counts as empty (or as the names read before the fault);
    // every name listed is looked after, however many there are.
    const NamensListe kader = namensliste_lesen(kKaderListe);
    const NamensListe ligen = namensliste_lesen(kLigenDatei);
    for (const QString& liga : ligen.namen) spiellistenSichern(liga);
    // One note for all squads whose number files were created.
    bool angelegt = false;
    for (const QString& k : kader.namen) angelegt = rueckennummernSichern(k) || angelegt;
    if (angelegt) msgbox(kMeldungRueckennummern, Knoepfe::Ok, kInfo);
    Hide();
}

void SystemdateienHilfsFenster::spiellistenSichern(const QString& liga) {
    try {
        const QString freundschaft = pfad(QStringLiteral("/liga/spiele/Freundschaftsspiele_"), liga);
        const QString pokal = pfad(QStringLiteral("/liga/spiele/Pokalspiele_"), liga);
        // Only missing lists are created; one that stands there but cannot be read holds the
        // user's games and is named, never emptied. Both are looked at before the first write.
        const bool freundschaftFehlt = nichtsVorhanden(freundschaft);
        const bool pokalFehlt = nichtsVorhanden(pokal);
        if (!pokalFehlt)
            if (const std::optional<FileError> schaden = vorgabedatei_schaden(pokal, ersteZahl)) fehlerMelden(schaden->meldung());
        if (!freundschaftFehlt) {
            if (const std::optional<FileError> schaden = vorgabedatei_schaden(freundschaft, ersteZahl))
                fehlerMelden(schaden->meldung());
            return;
        }
        writeRecords(freundschaft, RecordWriter().number(0));
        if (pokalFehlt) writeRecords(pokal, RecordWriter().number(0));
        msgbox(kMeldungSpiellisten, Knoepfe::Ok, kInfo);
    } catch (const FileError& e) {
        // Reported once; the next league follows (no second attempt that would fail again).
        fehlerMelden(e.meldung());
    } catch (const PathError& e) {
        fehlerMelden(e.meldung());
    }
}

bool SystemdateienHilfsFenster::rueckennummernSichern(const QString& kader) {
    try {
        return rueckennummern_anlegen(kader);
    } catch (const FileError& e) {
        fehlerMelden(e.meldung());
    } catch (const PathError& e) {
        fehlerMelden(e.meldung());
    }
    return false;
}

// --- NotendateiHilfsFenster ----------------------------------------------------------------------------------

NotendateiHilfsFenster::NotendateiHilfsFenster() : Form(kName) { hilfsfensterAnlegen(this, QStringLiteral("NotendateiHilfsFenster")); }

void NotendateiHilfsFenster::Load() {
    try {
        // Only a missing index is created. A damaged one keeps what it holds until grades are
        // saved (the grade entry asks before it writes the index anew); here it is named.
        const QString index = pfad(QStringLiteral("/liga/spiele/noten"));
        if (nichtsVorhanden(index))
            writeRecords(index, RecordWriter().number(0));
        else if (const std::optional<FileError> schaden = vorgabedatei_schaden(index))
            fehlerMelden(schaden->meldung());
        else if (const std::optional<QString> inhalt = notenindex_schaden())
            fehlerMelden(*inhalt);
    } catch (const FileError& e) {
        fehlerMelden(e.meldung());
    } catch (const PathError& e) {
        fehlerMelden(e.meldung());
    }
    Hide();
}

// --- KalenderjahrHilfsFenster ----------------------------------------------------------------------------------

KalenderjahrHilfsFenster::KalenderjahrHilfsFenster() : Form(kName) { hilfsfensterAnlegen(this, QStringLiteral("KalenderjahrHilfsFenster")); }

void KalenderjahrHilfsFenster::Load() {
    try {
        // Every start opens the year calendars on the season that contains today; a year
        // chosen with the year chooser or the year buttons holds until the program ends.
        // Only a missing file is created: one that cannot be read is named here and kept,
        // and the year calendars then take the current season.
        const QString datei = pfad(QStringLiteral("/temp/kalenderjahr"));
        const int saison = laufendes_saisonjahr(heute());
        if (const auto jahr = erstes_item_als_zahl(datei)) {
            if (*jahr != saison) kalenderjahr_schreiben(saison);
        } else {
            vorgabeAnlegen(datei, RecordWriter().number(saison));
        }
    } catch (const FileError& e) {
        fehlerMelden(e.meldung());
    } catch (const PathError& e) {
        fehlerMelden(e.meldung());
    }
    Hide();
}

}  // namespace pwk
