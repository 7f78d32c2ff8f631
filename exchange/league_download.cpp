/*
 * Fetches a complete league into memory, checks it and then stores it in one batch as the current
 * league. The download runs inside the base class's herunterladen(): first the league file, whose
 * team count determines how many match days follow, then one file for each day. The results wait
 * in kopf, teams and tage, and a failed or cancelled fetch returns before any of them is added to
 * the batch. A league not yet listed also gets empty game lists and an entry in the league list.
 */
#include "exchange/league_download.h"

#include "core/dateien/gemeinsame_dateien.h"
#include "core/dateien/liga_dateien.h"
#include "core/dateien/paths.h"
#include "core/dateien/spieltag_wort.h"
#include "core/training/uebung.h"
#include "mainwindow/main_window.h"
#include "platform/fehlergrenze.h"
#include "platform/msgbox.h"
#include "platform/transfer.h"

namespace pwk {

namespace {

// Leagues the download must not create: a name the league wizard refuses or one of the
// program's own files (the mirror's packages among them), one that a listed league has but
// for case (paths are case-blind).
QString neuerLiganameFehler(const QString& liga, const QStringList& ligen) {
    // An empty result means the name is acceptable. With "nord" listed, "Nord" is not found by the
    // exact comparison and counts as new, so the second test has to catch it.
    const QString eigen = servername_pruefen(liga, Servername::Liga);
    if (!eigen.isEmpty()) return eigen;
    return Austauschfenster::schreibweiseFehler(liga, ligen);
}

}  // namespace

LigenLadenFenster::LigenLadenFenster()
    : Austauschfenster(QString::fromUtf8(kName), QStringLiteral("ligen"), QStringLiteral("ligen_PWK"),
                       QStringLiteral("vorhandene Ligen:"), QStringLiteral("Mannschaften:")) {
    setWindowTitle(QStringLiteral("Internetaktualisierungen"));
    anzahlSpieltageBeschriftung = new Label(vorhandeneDatenRahmen, QStringLiteral("anzahlSpieltageBeschriftung"),
                                            QStringLiteral("Anzahl Spieltage:"));
    anzahlSpieltageFeld = new TextBox(vorhandeneDatenRahmen, QStringLiteral("anzahlSpieltageFeld"));
}

void LigenLadenFenster::Load() {
    grundlageSetzen(6750, 4500, 120, 120);
    setzeLageTwips(namenBeschriftung, 240, 1080, 1455, 255);
    setzeLageTwips(namenAuswahl, 240, 1320, 1935, 315);
    setzeLageTwips(anzahlSpieltageBeschriftung, 2400, 1080, 1575, 255);
    setzeLageTwips(anzahlSpieltageFeld, 2400, 1320, 1935, 285);
    adresseLaden();
    anzahlSpieltageFeld->setText(QStringLiteral("0"));
    namenAuswahl->setText(QStringLiteral("[vorhandene Ligen]"));
}

void LigenLadenFenster::herunterladenUndSpeichern() {
    const std::optional<QString> name = dateiname(namenAuswahl->text(), Servername::Auswahl);
    if (!name) return;
    const QString liga = *name;
    // A new league's name is checked before the first request: a refused name fetches nothing.
    QStringList ligen = namensliste_lesen(pfad(dateien::ligen));
    // Exact comparison, case included. An unreadable league list has already thrown by now, so it
    // cannot be mistaken for an empty one and overwritten.
    const bool neu = !ligen.contains(liga);
    if (neu) {
        const QString fehler = neuerLiganameFehler(liga, ligen);
        if (!fehler.isEmpty()) {
            msgbox(fehler, Knoepfe::Ok, QStringLiteral("Info"));
            return;
        }
    }
    // Declared outside the lambda because the saving below needs what the download filled in.
    std::vector<Item> kopf;
    QStringList teams;
    std::vector<RecordWriter> tage;
    if (!herunterladen([&] {
            RecordReader r = holen(liga, liga + QStringLiteral("_PWK"));
            koerper(liga, [&] {
                // Braced lists are evaluated from left to right, so the items keep their order in
                // the file; the match rows below rely on this too.
                kopf = {r.next(), r.next()};
                const Item anzahlTeams = r.next();
                const int n = anzahlTeams.toInt();
                // Only whole numbers from 4 to 20 pass; 12.5 fails because its integer form
                // differs from it. This also bounds the loop over the names.
                if (n < 4 || n > 20 || static_cast<double>(n) != anzahlTeams.toNumber()) throw AustauschFehler();
                kopf.push_back(anzahlTeams);
                for (int t = 0; t < n; ++t) teams << r.next().toText();
            });
            // Team names become file names (the teams' form files) and the own team's
            // selection: each must be one.
            for (const QString& t : teams) servername(t, Servername::Mannschaft, liga);
            // The window is updated only after every team name has passed; a later failure leaves
            // these entries showing.
            eintraegeListe->clear();
            for (const QString& t : teams) eintraegeListe->addItem(t);
            const int N = spieltage_anzahl(static_cast<int>(teams.size()));
            anzahlSpieltageFeld->setText(QString::number(N));
            for (int d = 1; d <= N; ++d) {
                const QString wort = spieltag_wort(d);
                const QString unten = QStringLiteral("spieltage/spieltag") + wort + liga;
                RecordReader s = holen(unten, QStringLiteral("spieltag") + wort + liga);
                RecordWriter w;
                koerper(unten, [&] {
                    // Each day holds ten rows of five values, 50 in all, however many teams the
                    // league has.
                    for (int p = 0; p < 10; ++p) w.line({s.next(), s.next(), s.next(), s.next(), s.next()});
                });
                // Appended in order, so day d is found at tage[d - 1] when saving.
                tage.push_back(std::move(w));
                fortschrittsBalken->setValue(fortschrittProzent(d, N));
            }
        }))
        return;

    // Data files first, then the lists that name the league, then the selection; the
    // bodies' copies in \temp\ with them.
    Sammelspeicherung s;
    zwischendateien(s);
    RecordWriter ligadatei;
    // Written back in the order read: the three head items, then one name per team.
    ligadatei.line(kopf);
    for (const QString& t : teams) ligadatei.text(t);
    s.hinzufuegen(pfad(QStringLiteral("\\liga\\"), liga), ligadatei);
    for (int d = 1; d <= static_cast<int>(tage.size()); ++d)
        s.hinzufuegen(spieltag_pfad(liga, d), tage[static_cast<std::size_t>(d - 1)]);
    // A league already listed keeps its game lists; writing zeros here would empty them.
    if (neu) {
        s.hinzufuegen(pfad(QStringLiteral("\\liga\\spiele\\allespiele_"), liga), RecordWriter().number(0));
        s.hinzufuegen(pfad(QStringLiteral("\\liga\\spiele\\"), {liga, QStringLiteral("_spiele")}),
                      RecordWriter().number(0));
        ligen << liga;
        RecordWriter l;
        // The count precedes the names: with three leagues listed, the new one makes it 4,
        // followed by four names.
        l.number(ligen.size());
        for (const QString& n : ligen) l.text(n);
        s.hinzufuegen(pfad(dateien::ligen), l);
    }
    s.hinzufuegen(pfad(dateien::aktuelle_liga), RecordWriter().text(liga));
    // The count check guarantees at least four teams, so there is a first one.
    s.hinzufuegen(pfad(dateien::aktuelle_mannschaft), RecordWriter().text(teams.value(0)));
    // If saving throws, the success message, the refresh and the hiding are all skipped.
    s.speichern();
    msgbox(QStringLiteral("Die Liga wurde geladen und in den Datenbestand implementiert."), Knoepfe::Ok,
           QStringLiteral("Info"));
    // The value "2" asks the main window for a full refresh, needed since the current league and
    // team have changed.
    hauptfenster().aktualisiertFeld->setText(QStringLiteral("2"));
    Hide();
}

}  // namespace pwk
