// The main-window start: what every activation of the main window does, and the full
// refresh of its side panels and quick-info lists.
#include "mainwindow/main_window.h"

#include "core/dateien/date.h"
#include "core/dateien/gemeinsame_dateien.h"
#include "core/dateien/paths.h"
#include "core/dateien/record_cache.h"
#include "core/dateien/store.h"
#include "core/laden/loaders.h"
#include "mainwindow/layouts.h"
#include "platform/meldungen_einmal.h"
#include "platform/msgbox.h"

#include <QDir>
#include <QSignalBlocker>

#include <exception>
#include <optional>

namespace pwk {

namespace {

QString alsText(const Item& item) {
    try {
        return item.toText();
    } catch (const std::exception&) {
        return {};
    }
}

// The file as the user knows it: its path below the working folder.
QString anzeigename(const QString& realPath) { return QDir(arbeitsordner()).relativeFilePath(realPath); }

void melden(LadeErgebnis& e, const QString& text) {
    if (!e.dateifehler.contains(text)) e.dateifehler.append(text);
}

// The loader's words for a missing file, so that the same fault is reported once.
void fehltMelden(LadeErgebnis& e, const QString& realPath) {
    melden(e, FileError::fehlt(realPath).meldung());
}

// A list file: its count, then entries of `breite` items; the first item of each entry
// is taken as text. A fault ends the list after the last complete entry; a missing file
// gives an empty list and is reported unless the list may be absent.
struct Liste {
    std::optional<int> anzahl;  // the complete entries; none when the file was not read
    QStringList namen;
};

Liste listeLesen(LadeErgebnis& e, const QString& literal, const QString& name, int breite, bool darfFehlen) {
    Liste liste;
    QString real;
    try {
        real = pfad(literal, name);
    } catch (const PathError& f) {
        melden(e, f.meldung());
        return liste;
    }
    std::shared_ptr<const Dateiinhalt> inhalt = dateiinhalt(real);
    if (!inhalt) {
        if (!darfFehlen) fehltMelden(e, real);
        return liste;
    }
    liste.anzahl = 0;
    std::optional<Dateileser> leser;
    try {
        // A folder, a pipe or a foreign encoding in the file's place: told with its reason.
        leser.emplace(std::move(inhalt), real);
    } catch (const FileError& f) {
        melden(e, f.meldung());
        return liste;
    }
    Dateileser& r = *leser;
    try {
        const int n = r.nextInt();
        for (int i = 1; i <= n; ++i) {
            const QString erstes = alsText(r.next());
            r.skip(breite - 1);
            liste.namen.append(erstes);
            liste.anzahl = i;
        }
    } catch (const FileError&) {
        melden(e, QStringLiteral("Die Datei „%1“ ist beschädigt oder nicht lesbar; sie wurde nur bis zur "
                                 "fehlerhaften Stelle gelesen.")
                      .arg(anzeigename(real)));
    }
    return liste;
}

// The current league's file: header and teams. `teams` are the names read, at most as
// many as the header announces.
struct Liga {
    bool gelesen = false;
    LigaKopf kopf;
    QStringList teams;
};

Liga ligaLesen(LadeErgebnis& e, const QString& liga) {
    Liga l;
    if (liga.isEmpty()) return l;
    l.gelesen = ligadatei_lesen(liga, l.kopf, e);
    if (!l.gelesen) return l;
    int anzahl = 0;
    try {
        anzahl = l.kopf.liga_teamanzahl.toInt();
    } catch (const std::exception&) {
    }
    // The slots written by the reader: a damaged file stops before the announced count.
    const int gelesen = std::min(anzahl, l.kopf.liga_teams.groesse() - 1);
    for (int t = 1; t <= gelesen; ++t) l.teams.append(alsText(l.kopf.liga_teams[t]));
    return l;
}

// Season, number of teams and match days of the current league into the store; its name
// and teams stay as the loaders left them.
void ligaKopfUebernehmen(const Liga& l) {
    if (!l.gelesen) return;
    int teams = 0;
    try {
        teams = l.kopf.liga_teamanzahl.toInt();
    } catch (const std::exception&) {
    }
    liga_kopf_aktualisieren(l.kopf.liga_saison, l.kopf.liga_teamanzahl, spieltage_fuer_teams(teams));
}

void anhaengen(ListBox& liste, const QStringList& namen) {
    for (const QString& n : namen) liste.addItem(n);
}

// Empties the list (without click, leaving none selected) and fills it anew.
void listeFuellen(ListBox& liste, const QStringList& namen) {
    liste.clear();
    anhaengen(liste, namen);
}

// The three side panels of the standard layout.
void seitenleistenZeichnen() {
    const HauptfensterProzeduren& p = hauptfenster_prozeduren();
    beteiligung_monate_aktualisieren();
    if (p.spieltag_zeichnen) p.spieltag_zeichnen(0);
    if (p.naechste_tage_zeichnen) p.naechste_tage_zeichnen();
}

// The three quick-info lists from the squad file, the league file and the league's game
// list. With auswahlBehalten each list selects again, without a click, the entry it had
// selected; otherwise none is selected.
void schnelllistenFuellen(HauptFenster& f, LadeErgebnis& e, bool auswahlBehalten) {
    Datenbestand& ds = datenbestand();
    AktuelleAuswahl& a = ds.aktuelle_auswahl;
    einzelwert_laden(e, dateien::aktuelle_liga, a.aktuelle_liga);
    einzelwert_laden(e, dateien::aktuelle_mannschaft, a.aktuelle_mannschaft);
    einzelwert_laden(e, dateien::aktueller_kader, a.aktueller_kader);

    const QString ligaName = alsText(a.aktuelle_liga);
    const Liga neu = ligaLesen(e, ligaName);
    ligaKopfUebernehmen(neu);

    const QString kader = alsText(a.aktueller_kader);
    const Liste spieler =
        kader.isEmpty() ? Liste{} : listeLesen(e, QStringLiteral("\\liga\\spielerkader\\"), kader, 8, false);
    if (spieler.anzahl) ds.kader_daten.kader_anzahl = *spieler.anzahl;

    // A league without recorded games may have no game list yet.
    const Liste spiele = ligaName.isEmpty()
                             ? Liste{}
                             : listeLesen(e, QStringLiteral("\\liga\\spiele\\allespiele_"), ligaName, 1, true);

    const std::pair<ListBox*, const QStringList*> listen[] = {
        {f.mannschaftsListe, &neu.teams}, {f.spielerListe, &spieler.namen}, {f.spieleListe, &spiele.namen}};
    for (const auto& [liste, namen] : listen) {
        const QString gewaehlt = auswahlBehalten ? liste->text() : QString();
        listeFuellen(*liste, *namen);
        if (gewaehlt.isEmpty()) continue;
        const QSignalBlocker ohneKlick(liste);
        liste->setListIndex(static_cast<int>(namen->indexOf(gewaehlt)));
    }
}

void vollstaendigAktualisieren(HauptFenster& f, LadeErgebnis& e, const Liga& liga) {
    f.tafelDatumFeld->setText(heute().toString());
    seitenleistenZeichnen();

    // The first team of the current league: appended after what the team list holds and
    // selected, so that its click handling draws the team's short info.
    if (!liga.teams.isEmpty()) {
        anhaengen(*f.mannschaftsListe, liga.teams);
        f.mannschaftsListe->setText(liga.teams.front());
    }

    // The quick-info lists from the files, none selected. The selection is read again,
    // since the click handling above may have re-read files into the store.
    schnelllistenFuellen(f, e, false);
}

// The data store brought up to date with the files, as every activation and every save
// does: the loader parts whose files changed since they were read run again (a file saved
// a moment ago always counts as changed). A created system file ends the program here.
LadeErgebnis datenNeuLaden(HauptFenster& f) {
    LadeErgebnis e = aktuelle_daten_auffrischen();
    if (e.programm_beenden) f.ladeErgebnisZeigen(e);
    e.uebernehmen(spiele_auffrischen());
    for (const LadeMeldung& m : e.meldungen) msgbox(m.text, Knoepfe::Ok, m.titel);
    e.meldungen.clear();
    return e;
}

}  // namespace

void beteiligung_monate_aktualisieren() {
    if (const auto& zeichnen = hauptfenster_prozeduren().beteiligung_monate_zeichnen) zeichnen();
}

void hauptfenster_starten() {
    HauptFenster& f = hauptfenster();
    // The first activation after the load ends the start: each message is told once over
    // the load and it, so a missing file is not told again by its reload and its panels.
    std::optional<MeldungenEinmal> einmal;
    if (const std::optional<QStringList> vorher = vorgemerkte_meldungen_nehmen()) einmal.emplace(*vorher);

    // Only the parts whose files changed since they were read are loaded again (the first
    // activation finds what the window's load read).
    LadeErgebnis e = datenNeuLaden(f);

    // The panels of the layout.
    f.panelsFuerAnsicht(ansicht_lesen());

    // The hidden boxes stay hidden.
    for (TextBox* t : {f.eroeffnungZaehlerFeld, f.kalendertagFeld, f.arbeitsordnerFeld, f.unbenutztesFeld,
                       f.spieltagFeld, f.tafelDatumFeld, f.aktualisiertFeld})
        t->setVisible(false);

    // The pictures' font; the size stays.
    for (PictureBox* p : {f.hauptbild, f.spieltagstafel, f.naechsteTageTafel, f.beteiligungTafel, f.kalenderTafel}) {
        p->fontName = QStringLiteral("Tahoma");
    }

    // The current league's header.
    const Liga liga = ligaLesen(e, alsText(daten().aktuelle_auswahl.aktuelle_liga));
    {
        // What every run makes of the same files, so it is no change that asks the next run
        // to reload; the full refresh's changes of the store below are.
        const DatenbestandLaden wieGeladen;
        ligaKopfUebernehmen(liga);
    }

    // Only exactly "1" spares the full refresh.
    if (f.aktualisiertFeld->text() != QLatin1String("1")) vollstaendigAktualisieren(f, e, liga);

    f.aktualisiertFeld->setText(QStringLiteral("1"));

    f.dateifehlerZeigen(e.dateifehler);
}

}  // namespace pwk

namespace pwk {

void hauptfenster_nach_speichern() {
    // A main window not shown yet draws everything when it is first activated.
    if (!Forms::isLoaded<HauptFenster>() || hauptfenster().isHidden()) return;
    HauptFenster& f = hauptfenster();
    // Files found missing or damaged are the activation's to report, not the save's.
    LadeErgebnis e = datenNeuLaden(f);
    seitenleistenZeichnen();
    // The right-hand calendar where the layout shows it (it marks the match days).
    const auto& kalender = hauptfenster_prozeduren().kalender_rechts_zeichnen;
    if (!f.kalenderTafel->isHidden() && kalender) kalender();
    schnelllistenFuellen(f, e, true);
    f.ansichtNeuZeichnen();
}

}  // namespace pwk
