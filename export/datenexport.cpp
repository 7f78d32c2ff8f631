/*
 * Builds a workbook of seven sheets and saves it: five league tables, one per table kind, and two
 * squad sheets with the players' season figures. datenexport_excel asks first, brings the workbook
 * to its seven sheets, lets datenexport_fuellen write the cells, then saves under a free name and
 * opens the file. The filling addresses sheets by position, so they must all exist before it runs.
 * A folder that cannot be made or a failed save ends the export with a box.
 */
#include "export/datenexport.h"

#include "core/dateien/gemeinsame_dateien.h"
#include "core/dateien/numbers.h"
#include "core/dateien/paths.h"
#include "core/dateien/record.h"
#include "core/dateien/schreibursache.h"
#include "core/dateien/store.h"
#include "core/kader/kader.h"
#include "core/kontakte/adressliste.h"
#include "core/laden/loaders.h"
#include "core/liga/tabelle.h"
#include "mainwindow/main_window.h"
#include "mainwindow/mainwindow_forms.h"
#include "platform/arbeitsmappe.h"
#include "platform/msgbox.h"
#include "platform/standardprogramm.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <array>
#include <cerrno>

namespace pwk {

namespace {

// A league of this name yields no rows, so its table sheets carry only title and headings.
const QString kKeineLiga = QStringLiteral("default");

struct Tabellenblatt {
    Tabellenart art;
    const char* titel;
};
// The order here is the sheet order: entry i fills sheet i + 1. Each title must end in "(Stand: ",
// because the date and the closing bracket are appended to it and kStandLaenge counts on that
// ending.
constexpr std::array<Tabellenblatt, 5> kTabellen{{
    {Tabellenart::Gesamt, "Tabelle Gesamt (Stand: "},
    {Tabellenart::Heim, "Tabelle Heim (Stand: "},
    {Tabellenart::Auswaerts, "Tabelle Auswärts (Stand: "},
    {Tabellenart::Hinrunde, "Tabelle Hinrunde (Stand: "},
    {Tabellenart::Rueckrunde, "Tabelle Rückrunde (Stand: "},
}};
// "(Stand: " + a ten-character date + ")": what the sheet name leaves off its title.
constexpr int kStandLaenge = 19;

// Sheets share one layout: title in row 2, headings in row 3, data from row 4. Headings fill the
// columns from 1 on, so inserting one means moving the column numbers in the code that writes the
// rows.
void kopfzeile(excel::Blatt& b, std::initializer_list<const char*> spalten) {
    int s = 0;
    for (const char* t : spalten) b.cells(3, ++s).Value(QString::fromUtf8(t));
}

void zahl(excel::Blatt& b, int zeile, int spalte, double v) { b.cells(zeile, spalte).Value(v); }

// The rows of a table kind; none for the placeholder league or a league without its file.
std::vector<Tabellenzeile> tabellenzeilen(const QString& liga, Tabellenart art) {
    if (liga.isEmpty() || liga == kKeineLiga) return {};
    const QString datei = pfad(QStringLiteral("\\liga\\"), liga);
    if (!dateiExistiert(datei)) return {};
    TabellenOptionen o;
    o.art = art;
    o.formdateien = Formdateien::Keine;
    return tabelle_berechnen(liga, o).zeilen;
}

void tabellenblatt_fuellen(excel::Blatt& b, const QString& titel, const std::vector<Tabellenzeile>& zeilen) {
    // The 32 characters of a "Tabelle Heim" title lose their last 19, which leaves "Tabelle Heim"
    // and one blank. The part cut off holds a colon, which Excel does not accept in a sheet name.
    b.Name = titel.left(titel.size() - kStandLaenge);
    b.cells(2, 1).Value(titel);
    kopfzeile(b, {"Platz", "Team", "Spiele", "Punkte", "Sieg", "Unent.", "Nied.", "Tore", "GTore", "Diff."});
    int r = 0;
    for (const Tabellenzeile& z : zeilen) {
        // r is both place and row offset: the first team gets place 1 in row 4, the second place 2
        // in row 5. Teams level on points and goals still get different places.
        const int zeile = 3 + ++r;
        zahl(b, zeile, 1, r);
        b.cells(zeile, 2).Value(z.mannschaft);
        // Must keep the order of the headings from "Spiele" in column 3 to "Diff." in column 10.
        const int werte[] = {z.spiele, z.punkte, z.gewonnen, z.unentschieden, z.verloren, z.tore, z.gegentore,
                             z.differenz()};
        for (int s = 0; s < 8; ++s) zahl(b, zeile, 3 + s, werte[s]);
    }
}

// The last blank divides first and last name; a name without one is all last name.
void name_schreiben(excel::Blatt& b, int zeile, const QString& name) {
    QString nachname = name, vorname;
    if (name.contains(QLatin1Char(' '))) name_teilen(name, nachname, vorname);
    b.cells(zeile, 1).Value(nachname);
    b.cells(zeile, 2).Value(vorname);
}

// ab is the first of five neighbouring columns: 3 fills columns 3 to 7, 8 fills 8 to 12.
void spiele_schreiben(excel::Blatt& b, int zeile, int ab, const Spielwerte& w) {
    const int werte[] = {w.spiele, w.eingewechselt, w.ausgewechselt, w.tore, w.vorlagen};
    for (int s = 0; s < 5; ++s) zahl(b, zeile, ab + s, werte[s]);
}

}  // namespace

// Works in whole hundredths of a percent, so at most two decimals remain: 7 of 9 gives 70000 / 9,
// rounded to 7778, hence 77.78. Without sessions the text is empty and nothing is divided by zero.
QString beteiligung_prozent_text(int teilgenommen, int sitzungen) {
    if (sitzungen <= 0) return {};
    const std::int64_t zehntausendstel = rundeVerhaeltnis(static_cast<std::int64_t>(teilgenommen) * 10000, sitzungen);
    return textForm(static_cast<double>(zehntausendstel) / 100.0);
}

// An earlier export of the same day keeps its file: if the plain name and the one with _2 exist,
// the result ends in _3.xlsx.
QString datenexport_dateiname(const QString& ordner) {
    const QString stamm = QStringLiteral("Datenexport_") + heute().toString();
    QString name = stamm + QStringLiteral(".xlsx");
    for (int n = 2; QFileInfo::exists(QDir(ordner).filePath(name)); ++n)
        name = stamm + QStringLiteral("_%1.xlsx").arg(n);
    return QDir(ordner).filePath(name);
}

void datenexport_fuellen(excel::Mappe& mappe) {
    const QString liga = dateien::aktuelle_liga_lesen();
    // Read once, so the five titles agree even if midnight passes during the export.
    const QString datum = heute().toString();
    for (int i = 0; i < 5; ++i) {
        const QString titel = QString::fromUtf8(kTabellen[static_cast<std::size_t>(i)].titel) + datum + QStringLiteral(")");
        tabellenblatt_fuellen(mappe.sheets(i + 1), titel, tabellenzeilen(liga, kTabellen[static_cast<std::size_t>(i)].art));
    }

    const KaderDaten& k = daten().kader_daten;
    QStringList namen;
    // The squad counts from 1, the list from 0: kader_name[1] becomes namen[0].
    for (int i = 1; i <= k.kader_anzahl; ++i) namen << item_text(k.kader_name[i]);
    SaisonwerteOptionen o;
    o.karten = true;
    o.positionen = false;
    o.beteiligung = Beteiligungsregel::LetzteVierSitzungen;
    o.auswahl_neu_lesen = false;
    const Saisonergebnis e = spieler_saisonwerte(namen, o);

    excel::Blatt& pf = mappe.sheets(6);
    pf.Name = QStringLiteral("Spielerkader");
    pf.cells(2, 1).Value(pf.Name);
    kopfzeile(pf, {"Nachname", "Vorname", "Einsätze-P", "Einwech.-P", "Auswechl.-P", "Tore-P", "Vorlagen-P",
                   "Einsätze-F", "Einwech.-F", "Auswechl.-F", "Tore-F", "Vorlagen-F"});
    excel::Blatt& lt = mappe.sheets(7);
    lt.Name = QStringLiteral("Spielerkader-II");
    lt.cells(2, 1).Value(lt.Name);
    // The three "Trainingsbe" columns hold, in turn, the sessions attended, their share of all
    // counted sessions and the percentage over the last four.
    kopfzeile(lt, {"Nachname", "Vorname", "Einsätze-L", "Einwech-L", "Auswechl.-L", "Tore-L", "Vorlagen-L",
                   "Trainingsbe.", "Trainingsbe.", "Trainingsbe-4", "Gelb", "Rot", "Gelb/Rot"});
    // Figures come from entry p of the result, the name from namen[p], so both must stay in the
    // same order. Row 4 + p on both sheets keeps a player in the same row.
    for (std::size_t p = 0; p < e.spieler.size(); ++p) {
        const SpielerSaisonwerte& w = e.spieler[p];
        const int zeile = 4 + static_cast<int>(p);
        name_schreiben(pf, zeile, namen[static_cast<int>(p)]);
        spiele_schreiben(pf, zeile, 3, w.pokal);
        spiele_schreiben(pf, zeile, 8, w.freundschaft);

        name_schreiben(lt, zeile, namen[static_cast<int>(p)]);
        spiele_schreiben(lt, zeile, 3, w.liga);
        zahl(lt, zeile, 8, w.trainings_teilgenommen);
        if (e.sitzungen > 0) lt.cells(zeile, 9).Value(beteiligung_prozent_text(w.trainings_teilgenommen, e.sitzungen));
        zahl(lt, zeile, 10, w.beteiligung_prozent_letzte4);
        zahl(lt, zeile, 11, w.liga_gelb);
        zahl(lt, zeile, 12, w.liga_rot);
        zahl(lt, zeile, 13, w.liga_gelb_rot);
    }
}

void datenexport_excel() {
    if (msgbox(QStringLiteral("Wollen Sie wirklich die Daten nach Excel exportieren?"), Knoepfe::JaNein, kTitelInfo) !=
        Antwort::Ja)
        return;
    excel::Anwendung app;
    app.Visible = true;
    excel::Mappe& mappe = app.workbooksAdd();
    // Deleting from the back keeps the remaining positions valid. One sheet stays, as Excel allows
    // no workbook without any, and six more make seven whatever number a new workbook starts with.
    for (int n = mappe.sheetsCount(); n >= 2; --n) mappe.sheetsDelete(n);
    for (int i = 0; i < 6; ++i) mappe.sheetsAdd();
    // The tables first: a damaged league file ends the export before anything is shown.
    datenexport_fuellen(mappe);
    hauptfenster().ereignisAusloesen(Hauptereignis::SpielerkaderB);

    const QString ordner = QDir(arbeitsordner()).filePath(QStringLiteral("Export"));
    // The box adds why the workbook was not saved: a full disk, a folder that may not be written.
    const auto fehlgeschlagen = [](const QString& ursache) {
        QString text = QStringLiteral("Die Arbeitsmappe konnte nicht gespeichert werden.");
        if (!ursache.isEmpty()) text += u' ' + ursache;
        msgbox(text, Knoepfe::Ok, kTitelInfo);
    };
    // errno must be read directly after the failed call; another call in between could overwrite
    // it.
    if (!ordner_anlegen_gemeldet(ordner)) return fehlgeschlagen(schreibursache_text(errno, ordner));
    const QString datei = datenexport_dateiname(ordner);
    try {
        mappe.SaveAs(datei, excel::xlOpenXmlWorkbook);
    } catch (const FileError& f) {
        // The name was free when it was chosen, so this removes what the failed save left behind,
        // not an earlier export.
        QFile::remove(datei);
        return fehlgeschlagen(schreibursache_text(f));
    }
    // The workbook is already saved here, so a failed opening only leads to a box that says where
    // it lies.
    if (!mit_standardprogramm_oeffnen(datei))
        msgbox(QStringLiteral("Die Arbeitsmappe wurde gespeichert: ") + QDir::toNativeSeparators(datei), Knoepfe::Ok,
               kTitelInfo);
}

}  // namespace pwk
