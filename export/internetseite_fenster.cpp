/*
 * Holds the window with the button for the web site and the run behind it. internetseite_erstellen
 * first collects everything that is missing and stops with one message; otherwise it steps the
 * main window through its views, saves each from the centre picture as JPEG and hands the table to
 * seiten_schreiben. The views share that one picture, so each has to be saved before the next is
 * drawn, and all must be on disk before the pages are built.
 */
#include "export/internetseite_fenster.h"

#include "core/dateien/date.h"
#include "core/dateien/einstellungen.h"
#include "core/dateien/paths.h"
#include "core/dateien/record.h"
#include "exercises/fenster_hilfe.h"
#include "export/bildschirmfotos.h"
#include "export/internetseite.h"
#include "mainwindow/main_window.h"
#include "match/team_statistics.h"
#include "platform/fehlergrenze.h"
#include "platform/fonts.h"
#include "platform/msgbox.h"
#include "platform/picture_box.h"
#include "quickinfo/fixture_list_view.h"
#include "quickinfo/monitor_box.h"
#include "start/start_screen.h"

#include <QDir>
#include <QFileInfo>

namespace pwk {

// Only creates and connects the controls; Load gives them their places. sternBild is a child of
// the frame, so its position counts from the frame's corner.
InternetseiteFenster::InternetseiteFenster() : Form(QString::fromLatin1(kName)) {
    setWindowTitle(QStringLiteral("Internetseite"));
    uebungenAlsBildSpeichernRahmen = new Frame(QStringLiteral("Übungen als Bild speichern"), this);
    uebungenAlsBildSpeichernRahmen->setObjectName(QStringLiteral("uebungenAlsBildSpeichernRahmen"));
    sternBild = new PictureBox(uebungenAlsBildSpeichernRahmen, QStringLiteral("sternBild"));
    bildSpeichernKnopf = new CommandButton(QStringLiteral("Bild Speichern"), this);
    bildSpeichernKnopf->setObjectName(QStringLiteral("bildSpeichernKnopf"));
    schliessenKnopf = new CommandButton(QStringLiteral("Schließen"), this);
    schliessenKnopf->setObjectName(QStringLiteral("schliessenKnopf"));
    verbinden(bildSpeichernKnopf, &QPushButton::clicked, this, [this] { internetseiteErstellen(); });
    verbinden(schliessenKnopf, &QPushButton::clicked, this, [this] { fensterSchliessen(); });
}

void InternetseiteFenster::Load() {
    setFont(zeichenSchrift(QStringLiteral("Tahoma"), 8));
    const QSizeF g = fenster_bemessen(this, 0.5, 0.9);
    const double w = g.width(), h = g.height();
    setzeLageTwips(uebungenAlsBildSpeichernRahmen, 0.03 * w, 0.03 * h, 0.92 * w, 0.81 * h);
    setzeLageTwips(bildSpeichernKnopf, 0.55 * w, 0.85 * h, 0.19 * w, 0.05 * h);
    setzeLageTwips(schliessenKnopf, 0.75 * w, 0.85 * h, 0.19 * w, 0.05 * h);
    // Read back after the frame is placed, because the star picture is measured against the frame:
    // with w = 10000 the frame is 9200 wide and the picture 0.8 of that, 7360.
    const QSizeF f = lageTwips(uebungenAlsBildSpeichernRahmen).size();
    setzeLageTwips(sternBild, 0.05 * f.width(), 0.1 * f.height(), 0.8 * f.width(), 0.8 * f.height());
}

void InternetseiteFenster::internetseiteErstellen() { internetseite_erstellen(); }
void InternetseiteFenster::fensterSchliessen() { Hide(); }

void InternetseiteFenster::stern_bilder(double xxx, double yyy, const QColor& stern_Farbe, const QString& noten_ausgabe,
                          double groesse) {
    stern_zeichnen(*sternBild, xxx, yyy, stern_Farbe, noten_ausgabe, groesse, 0);
}

namespace {

// The sample entry of a quick list: the setting, or the list's first entry when it is empty.
// Empty when the list has no such entry.
QString muster(const ListBox& liste, const QString& einstellung) {
    if (einstellung.isEmpty()) return liste.listCount() > 0 ? liste.list(0) : QString();
    // Case is ignored, but the list's own spelling is returned: a setting "fc nord" yields the
    // entry "FC Nord", so setText later gets a text the list holds. The first match wins.
    for (int i = 0; i < liste.listCount(); ++i)
        if (liste.list(i).compare(einstellung, Qt::CaseInsensitive) == 0) return liste.list(i);
    return {};
}

// A relative setting counts from the working folder, not from the current directory of the
// process.
QString ballbild_pfad(const Einstellungen& e) {
    const QString b = e.ballbild();
    return QDir::isAbsolutePath(b) ? b : QDir(arbeitsordner()).filePath(b);
}

struct Aufnahme {
    void (*zeichnen)();
    const char* datei;
};

}  // namespace

void internetseite_erstellen() {
    const Einstellungen e = einstellungen();
    HauptFenster& f = hauptfenster();
    Seitentabelle t = Seitentabelle::aufbauen();
    Seitenvorgaben v;
    v.arbeitsordner = arbeitsordner();
    v.ballbild = ballbild_pfad(e);
    v.rechtezeile = e.rechtezeile();
    v.kontakt = e.kontakt();
    v.datum = heute().toString();

    // Everything the run needs and does not make itself: the pictures of the screenshot
    // sequence, the ball and the three samples.
    QStringList fehlt;
    const QDir site(v.siteOrdner());
    // Of the 21 pictures, nine come from the screenshot sequence and are tested here together with
    // the ball; the other eleven are saved further down. A picture added to the table has to join
    // one of these groups, or its absence shows only when the pages are built.
    for (const QString& datei : benoetigte_bilder(t, v)) {
        const QString name = QFileInfo(datei).fileName();
        const bool vonDerFolge = name.startsWith(QLatin1String("PWK_Hauptseite")) ||
                                 name.startsWith(QLatin1String("Trainingsverwaltung")) ||
                                 name == QLatin1String("Ligaverwaltung_5.jpg");
        if ((vonDerFolge || datei == v.ballbild) && !QFileInfo(datei).isFile()) fehlt << datei;
    }
    const QString spieler = muster(*f.spielerListe, e.musterSpieler());
    const QString mannschaft = muster(*f.mannschaftsListe, e.musterMannschaft());
    const QString spiel = muster(*f.spieleListe, e.musterSpiel());
    // A sample the list does not hold (or an empty list when the setting is empty).
    auto muster_fehlt = [&](const QString& art, const QString& einstellung, const char* schluessel) {
        // The two-argument arg fills both places in one pass, so a "%2" inside the setting is left
        // as it is.
        fehlt << (einstellung.isEmpty() ? art + QStringLiteral(": die Liste ist leer (%1)").arg(QLatin1String(schluessel))
                                        : art + QStringLiteral(" \"%1\" (%2)").arg(einstellung, QLatin1String(schluessel)));
    };
    if (spieler.isEmpty()) muster_fehlt(QStringLiteral("Spieler"), e.musterSpieler(), "muster_spieler");
    if (mannschaft.isEmpty()) muster_fehlt(QStringLiteral("Mannschaft"), e.musterMannschaft(), "muster_mannschaft");
    if (spiel.isEmpty()) muster_fehlt(QStringLiteral("Spiel"), e.musterSpiel(), "muster_spiel");
    if (!fehlt.isEmpty()) {
        msgbox(QStringLiteral("Die Internetseite kann nicht erstellt werden. Es fehlt:\n") + fehlt.join(u'\n'),
               Knoepfe::Ok, QStringLiteral("Info"));
        return;
    }
    // An empty result ends the run before the spreadsheet program is created or a picture is
    // overwritten.
    if (website_ordner().isEmpty()) throw FileError::nichtGeschrieben(v.siteOrdner());

    excel::Anwendung app;
    app.Visible = true;
    // With alerts off, saving over the pages of an earlier run does not stop to ask.
    app.displayalerts = false;

    // The views, each drawn into the centre picture and saved as JPEG under its ".jpg" name.
    auto speichern = [&](const QImage& bild, const QString& name) {
        const QString pfad = site.filePath(name + QStringLiteral(".jpg"));
        // The first picture that cannot be written ends the run, so the pages are not built at
        // all.
        if (!bild_speichern(bild, pfad, "JPEG")) throw FileError::nichtGeschrieben(pfad);
    };
    speichern(Forms::of<StartFenster>().startBild->image(), QStringLiteral("logo"));
    // No drawing call follows: the capture relies on setText itself bringing the view into
    // hauptbild. Ligaverwaltung_2 and Spielerdaten_2 are captured the same way.
    f.spielerListe->setText(spieler);
    speichern(f.hauptbild->image(), QStringLiteral("Statistiken"));
    spielplan_uebersicht();
    speichern(f.hauptbild->image(), QStringLiteral("Ligaverwaltung"));
    f.mannschaftsListe->setText(mannschaft);
    speichern(f.hauptbild->image(), QStringLiteral("Ligaverwaltung_2"));
    f.mannschaftsListe->setText(mannschaft);
    ewig_internet();
    speichern(f.hauptbild->image(), QStringLiteral("Ligaverwaltung_3"));
    const Aufnahme rest[] = {{tabelle_internet, "Ligaverwaltung_4"}, {saisonspiegel2, "Spielerdaten"}};
    for (const Aufnahme& a : rest) {
        a.zeichnen();
        speichern(f.hauptbild->image(), QString::fromLatin1(a.datei));
    }
    f.spieleListe->setText(spiel);
    speichern(f.hauptbild->image(), QStringLiteral("Spielerdaten_2"));
    const Aufnahme kader[] = {
        {internet_sp1, "Spielerdaten_3"}, {internet_sp2, "Spielerdaten_4"}, {internet_noten, "Spielerdaten_5"}};
    for (const Aufnahme& a : kader) {
        a.zeichnen();
        speichern(f.hauptbild->image(), QString::fromLatin1(a.datei));
    }

    seiten_schreiben(app, t, v);
    app.quit();
    msgbox(QStringLiteral("Bilder gespeichert."), Knoepfe::Ok);
    // The run itself does not need this window, so it is hidden only when it is loaded.
    if (Forms::isLoaded<InternetseiteFenster>()) Forms::of<InternetseiteFenster>().Hide();
}

}  // namespace pwk
