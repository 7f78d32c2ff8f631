#include "start/start_screen.h"

#include "core/dateien/date.h"
#include "core/dateien/einstellungen.h"
#include "core/dateien/gemeinsame_dateien.h"
#include "core/dateien/paths.h"
#include "core/dateien/record.h"
#include "mainwindow/main_window.h"
#include "platform/akzentraum.h"
#include "platform/bild_lesen.h"
#include "platform/fehlergrenze.h"
#include "platform/fonts.h"
#include "platform/msgbox.h"
#include "platform/startzeit.h"
#include "start/about_box.h"
#include "start/first_start_dialog.h"
#include "start/first_start_form.h"
#include "start/start_helpers.h"

#include <QDir>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QPainter>
#include <QPen>
#include <QPointer>
#include <QScopeGuard>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <optional>
#include <utility>

namespace pwk {

namespace {

// By name, not by type: tests stand other windows in for these two.
const QString kHauptfenster = QString::fromLatin1(HauptFenster::kName);
const QString kErsterStartDialog = QString::fromLatin1(ErsterStartDialog::kName);
const QString kInfo = QStringLiteral("Info");
const QString kErledigt = QStringLiteral("HH");

const QColor kGruen = RGB(0, 128, 0);
const QColor kHellgruen = RGB(128, 255, 128);

void farben(QWidget* w, const QColor& hintergrund, const QColor& schrift) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, hintergrund);
    p.setColor(QPalette::Base, hintergrund);
    p.setColor(QPalette::WindowText, schrift);
    p.setColor(QPalette::Text, schrift);
    w->setPalette(p);
}

Label* beschriftung(QWidget* eltern, const QString& name, const QString& text, double links, double oben,
                    double breite, double hoehe, const QFont& schrift) {
    auto* l = new Label(eltern, name, text);
    l->setFont(schrift);
    setzeLageTwips(l, links, oben, breite, hoehe);
    return l;
}

// The counter as a number; 0 while it holds no number (its design text).
int zaehlerWert(const QString& text) {
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    return ok ? n : 0;
}

bool starter2IstEins() {
    try {
        const std::optional<double> wert = erstes_item_als_zahl(pfad(QStringLiteral("\\starter2")));
        return wert && *wert == 1;
    } catch (const PathError&) {
        return false;
    }
}

// Runs a step with the main window. Returns empty when the step reports success, else the
// German text of what failed; a main window left half loaded is unloaded.
QString mitHauptfenster(const std::function<bool()>& schritt) {
    QString fehler = kMeldungHauptfenster;
    try {
        if (schritt()) return {};
    } catch (const ProgrammEnde&) {
        throw;  // the main window's load ended the program on purpose
    } catch (const FileError& e) {
        fehler += u'\n' + e.meldung();
    } catch (const PathError& e) {
        fehler += u'\n' + e.meldung();
    } catch (...) {
    }
    if (Forms::isLoaded(kHauptfenster)) {
        if (Form* f = Forms::get(kHauptfenster)) f->Unload();
    }
    return fehler;
}

}  // namespace

// --- Start picture -----------------------------------------------------------------------------

QString startbildDatei() {
    try {
        return pfad(dateien::hintergrundbild);
    } catch (const PathError&) {
        return {};
    }
}

QImage startbild(QSize pixel) { return startbild(startbildDatei(), pixel); }

QImage startbild(const QString& datei, QSize pixel) {
    if (pixel.isEmpty()) return {};
    QImage bild;
    // Decoded at the size shown: scaled to cover it, its centre cut out; kept at that size
    // for the next start.
    if (!datei.isEmpty() && dateiExistiert(datei)) bild = bild_lesen_gemerkt(datei, pixel, BildEinpassung::Fuellend);
    if (!bild.isNull()) return bild;
    // A pitch seen from above: touch lines, half-way line, centre circle and both penalty areas.
    QImage z(pixel, QImage::Format_RGB32);
    z.fill(kGruen);
    QPainter p(&z);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::white, 2));
    const double w = pixel.width(), h = pixel.height();
    const double rand = std::max(4.0, h * 0.08);
    const QRectF feld(rand, rand, w - 2 * rand, h - 2 * rand);
    p.drawRect(feld);
    p.drawLine(QPointF(w / 2, feld.top()), QPointF(w / 2, feld.bottom()));
    const double r = feld.height() * 0.22;
    p.drawEllipse(QPointF(w / 2, h / 2), r, r);
    const double tiefe = feld.width() * 0.12, breite = feld.height() * 0.55;
    p.drawRect(QRectF(feld.left(), h / 2 - breite / 2, tiefe, breite));
    p.drawRect(QRectF(feld.right() - tiefe, h / 2 - breite / 2, tiefe, breite));
    return z;
}

// --- Main window -------------------------------------------------------------------------------

QString hauptfenster_laden(const QString& arbeitsordnerText) {
    return mitHauptfenster([&] {
        Form* f = Forms::get(kHauptfenster);
        if (!f || !Forms::isLoaded(kHauptfenster)) return false;
        if (auto* box = f->findChild<TextBox*>(QStringLiteral("arbeitsordnerFeld")))
            box->setText(arbeitsordnerText);
        else if (auto* zeile = f->findChild<QLineEdit*>(QStringLiteral("arbeitsordnerFeld")))
            zeile->setText(arbeitsordnerText);
        return true;
    });
}

bool hauptfenster_zeigen() {
    const QString fehler = mitHauptfenster([] {
        Forms::show(kHauptfenster);
        return Forms::isLoaded(kHauptfenster);
    });
    if (fehler.isEmpty()) return true;
    msgbox(fehler, Knoepfe::Ok, kInfo);
    return false;
}

void hauptfenster_vorbereiten() {
    if (!Forms::isLoaded(kHauptfenster)) return;
    if (Form* f = Forms::get(kHauptfenster)) f->zeigenVorbereiten();
    // The main window's panels draw in the program's faces; they are opened meanwhile.
    schriftenVorwaermen();
}

void hauptfenster_vorab_aktivieren() {
    if (!Forms::isLoaded(kHauptfenster)) return;
    Form* f = Forms::get(kHauptfenster);
    if (!f) return;
    f->vorabAktivieren();
}

// --- StartFenster ------------------------------------------------------------------------------------

namespace {
bool g_hauptfensterNachDemBild = false;
}  // namespace

void StartFenster::hauptfensterNachDemBildLaden(bool ja) { g_hauptfensterNachDemBild = ja; }

StartFenster::StartFenster() : Form(kName) {
    setWindowTitle(QStringLiteral("PWK"));
    // No border, no buttons, no task-bar entry.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    steuerelementeAnlegen();
}

void StartFenster::steuerelementeAnlegen() {
    const QFont arialFett = zeichenSchrift(QStringLiteral("Arial"), 8.25, true);
    const QFont arial = zeichenSchrift(QStringLiteral("Arial"), 8.25);
    // The controls made below start in a face the screen draws anyway: each label measures
    // its room for accents in the font it is made with, and the default face, which nothing
    // here shows, is never opened before the first paint.
    setFont(arial);
    // The frame of the right-hand area holds the picture and the texts placed on it; their
    // places are given in the window's twips and taken from the frame's left edge.
    rechterRahmen = new Label(this, QStringLiteral("rechterRahmen"));
    rechterRahmen->setFrameShape(QFrame::Box);
    rechterRahmen->setLineWidth(1);
    rechterRahmen->setAutoFillBackground(true);
    constexpr double rechts = 1920;
    setzeLageTwips(rechterRahmen, rechts, 0, 6135, 4695);

    auswahlTafel = new PictureBox(this, QStringLiteral("auswahlTafel"));
    auswahlTafel->setBorder(false);
    auswahlTafel->setBackColor(kGruen);
    auswahlTafel->setzeLage(0, 0, 1935, 4695);

    ligaBeschriftungen.add(beschriftung(auswahlTafel, QStringLiteral("ligaBeschriftungen"),
                                        QStringLiteral("aktuelle Liga"), 0, 3120, 1935, 255, arialFett));
    mannschaftBeschriftung = beschriftung(auswahlTafel, QStringLiteral("mannschaftBeschriftung"),
                                          QStringLiteral("aktuelle Mannschaft"), 0, 3600, 1935, 255, arialFett);
    kaderBeschriftung = beschriftung(auswahlTafel, QStringLiteral("kaderBeschriftung"),
                                     QStringLiteral("akt. Spielerkader"), 0, 4080, 1935, 255, arialFett);
    for (Label* l : {ligaBeschriftungen(0), mannschaftBeschriftung, kaderBeschriftung}) farben(l, kGruen, kHellgruen);

    const double feldOben[] = {3360, 3840, 4320};
    for (double oben : feldOben) {
        auto* t = beschriftung(auswahlTafel, QStringLiteral("auswahlFelder"), QString(), 120, oben, 1695, 255, arial);
        t->setWordWrap(true);
        farben(t, kGruen, kHellgruen);
        auswahlFelder.add(t);
    }

    startBild = new PictureBox(rechterRahmen, QStringLiteral("startBild"));
    startBild->setBorder(false);
    startBild->setzeLage(1920 - rechts, 1440, 6135, 1935);
    // The picture is decoded meanwhile, at the size shown, while the window's controls are
    // made. The file is looked up here: the thread only reads it.
    startbildInArbeit_ = BildInArbeit(
        [datei = startbildDatei(), groesse = startBild->innenPixel()] { return startbild(datei, groesse); });

    versionBeschriftung = beschriftung(rechterRahmen, QStringLiteral("versionBeschriftung"), kVersionsname, 2160 - rechts, 360, 3135, 975,
                                       zeichenSchrift(QStringLiteral("Tahoma"), 27.75, true));
    titelBeschriftung = beschriftung(rechterRahmen, QStringLiteral("titelBeschriftung"), QStringLiteral(" Pitchwerk ") + kVersionsjahr, 3960 - rechts,
                                     1080, 3495, 255, zeichenSchrift(QStringLiteral("Tahoma"), 9.75, true));
    // The version name ends above the title band, which its designed box would reach into.
    beschriftung_ueber_setzen(versionBeschriftung, 2160 - rechts, 360, 3135, 975, 1080);
    titelBeschriftung->setFrameShape(QFrame::Box);
    titelBeschriftung->setLineWidth(1);
    titelBeschriftung->setAutoFillBackground(true);
    // Inside its border the band takes the height its letters need, accents included; it
    // grows downwards, towards the picture below it.
    setzeLageTwips(titelBeschriftung, 3960 - rechts, 1080, 3495,
                   std::max(255.0, einzeilige_beschriftungshoehe(*titelBeschriftung) * kTwipsProPixel));
    farben(titelBeschriftung, kGruen, Qt::white);
    programmnameBeschriftung =
        beschriftung(rechterRahmen, QStringLiteral("programmnameBeschriftung"), QStringLiteral("Pitchwerk"), 2280 - rechts, 3480, 5295,
                     255, zeichenSchrift(QStringLiteral("Tahoma"), 8.25, true, false, true));

    // Author, years and web address come from the installation's settings.
    const Einstellungen e = einstellungen();
    const QFont tahoma = zeichenSchrift(QStringLiteral("Tahoma"), 8.25);
    autorBeschriftung = beschriftung(rechterRahmen, QStringLiteral("autorBeschriftung"),
                                     QStringLiteral("Entwickelt von ") + e.autor(), 2280 - rechts, 3720, 5295, 255, tahoma);
    jahreBeschriftung =
        beschriftung(rechterRahmen, QStringLiteral("jahreBeschriftung"),
                     QStringLiteral("2012 - ") + QString::number(heute().year()), 2280 - rechts, 3960, 5295, 255, tahoma);
    webadresseBeschriftung = beschriftung(rechterRahmen, QStringLiteral("webadresseBeschriftung"), e.produktWebadresse(), 2280 - rechts,
                                          4200, 5295, 255, tahoma);

    startTakt = new Timer(this, QStringLiteral("startTakt"));  // interval 0: not ticking yet
    verbinden(startTakt, &Timer::timer, this, [this] { startFortsetzen(); });

    auto verborgen = [this](const QString& name) {
        auto* t = new TextBox(this, name);
        t->setText(name);
        setzeLageTwips(t, 2160, 4320, 735, 285);
        t->hide();
        return t;
    };
    taktZaehler = verborgen(QStringLiteral("taktZaehler"));
    fehlerMarke = verborgen(QStringLiteral("fehlerMarke"));
    kalenderjahrMarke = verborgen(QStringLiteral("kalenderjahrMarke"));
    notendateiMarke = verborgen(QStringLiteral("notendateiMarke"));
    systemdateienMarke = verborgen(QStringLiteral("systemdateienMarke"));
    naechsteTageMarke = verborgen(QStringLiteral("naechsteTageMarke"));

    setzeLageTwips(this, (bildschirmBreiteTwips() - kStartbildBreite) / 2,
                   (bildschirmHoeheTwips() - kStartbildHoehe) / 2, kStartbildBreite, kStartbildHoehe);
}

void StartFenster::startbildUebernehmen() {
    if (startbildInArbeit_.offen()) startBild->setPicture(startbildInArbeit_.nehmen().bild);
}

void StartFenster::showEvent(QShowEvent* e) {
    startbildUebernehmen();
    Form::showEvent(e);
}

void StartFenster::Load() {
    for (TextBox* t :
         {taktZaehler, fehlerMarke, kalenderjahrMarke, notendateiMarke, systemdateienMarke, naechsteTageMarke})
        t->hide();
    const QString ordner = QDir::toNativeSeparators(arbeitsordner());
    try {
        writeRecords(pfad(QStringLiteral("\\starter2")), RecordWriter().number(0));
        writeRecords(pfad(QStringLiteral("\\Laufwerk")), RecordWriter().text(ordner));
    } catch (const FileError& e) {
        fehlerpfad(e.meldung());
        return;
    } catch (const PathError& e) {
        fehlerpfad(e.meldung());
        return;
    }

    hauptfensterLadenOffen_ = true;
    if (!g_hauptfensterNachDemBild) {
        hauptfensterLadenUndTaktStarten();
        return;
    }
    // Nothing of the main window is needed for the start screen's first paint; after it the
    // load follows at once, or after a while when the screen shows no paint.
    QPointer<StartFenster> selbst(this);
    const auto weiter = [selbst] {
        if (selbst) selbst->hauptfensterLadenUndTaktStarten();
    };
    beim_ersten_bild(objectName(), weiter);
    QTimer::singleShot(kOhneBildMs, this, weiter);
}

void StartFenster::hauptfensterLadenUndTaktStarten() {
    if (!std::exchange(hauptfensterLadenOffen_, false) || !Forms::isLoaded(objectName())) return;
    // The designed wait of two ticks begins with the start screen shown (measured by
    // scripts/startzeit), and the main window's load runs inside it: on a long-kept folder
    // the load would otherwise put its own time before the whole wait.
    startTakt->setInterval(1000);
    startzeit_melden("takt_start");
    // The main window created now shows the background picture; it is decoded meanwhile.
    hauptbild_hintergrund_vorbereiten();
    // The first use of the main window: it is created hidden and its load runs to its end
    // here, while \starter2 still holds 0.
    hauptfensterLaedt_ = true;
    QString fehler;
    {
        const auto geladen = qScopeGuard([this] { hauptfensterLaedt_ = false; });
        fehler = hauptfenster_laden(QDir::toNativeSeparators(arbeitsordner()));
    }
    if (!fehler.isEmpty()) {
        fehlerpfad(fehler);
        return;
    }

    fehlerMarke->setText(QString());
    taktZaehler->setText(QStringLiteral("1"));
    try {
        writeRecords(pfad(QStringLiteral("\\starter2")), RecordWriter().number(1));
    } catch (const FileError& e) {
        fehlerpfad(e.meldung());
    } catch (const PathError& e) {
        fehlerpfad(e.meldung());
    }
}

void StartFenster::fehlerpfad(const QString& meldung) {
    msgbox(meldung, Knoepfe::Ok, kInfo);
    fehlerMarke->setText(QStringLiteral("1"));
    // Whatever step failed, the timer runs, so the dialog comes back at every tick and the
    // start screen never waits for nothing.
    taktZaehler->setText(QStringLiteral("1"));
    if (startTakt->interval() != 1000) startTakt->setInterval(1000);
    Forms::show(kErsterStartDialog);
}

void StartFenster::Activate() {
    startbildUebernehmen();
    fehlerMarke->hide();
    // The boxes keep what they showed unless all three selection files can be read.
    const std::optional<Item> liga = einzelwert(kAuswahlLiga);
    const std::optional<Item> team = einzelwert(kAuswahlMannschaft);
    const std::optional<Item> kader = einzelwert(kAuswahlKader);
    if (liga && team && kader) auswahlZeigen({liga->toText(), team->toText(), kader->toText()});
    taktZaehler->hide();
}

void StartFenster::auswahlZeigen(const QStringList& texte) {
    // The panel's rows from its foot up, as designed for one line each: a box 255 high whose
    // caption stands 240 above it, the caption of the box above ending 15 below that box's
    // foot. A box that takes more lines grows upwards and moves what lies above it up.
    constexpr double kFeldHoehe = 255;
    constexpr double kBeschriftungUeberFeld = 240;
    constexpr double kUeberlappung = 15;
    constexpr int kZeilen = 3;
    Label* const beschriftungen[] = {ligaBeschriftungen(0), mannschaftBeschriftung, kaderBeschriftung};
    double unten = 4320 + kFeldHoehe;
    for (int i = 2; i >= 0; --i) {
        Label* feld = auswahlFelder(i);
        const QString& text = texte[i];
        const QFontMetricsF m = schriftMetrik(feld->font());
        const double breite = feld->contentsRect().width();
        // The whole text where it fits three lines (a club's name of 40 letters), else its
        // start with "…" that does.
        const auto zeilen = [&](const QString& t) {
            const QRectF r = m.boundingRect(QRectF(0, 0, breite, 1e6), Qt::TextWordWrap | Qt::AlignLeft, t);
            return r.width() > breite + 0.5 ? kZeilen + 1 : static_cast<int>(std::lround(r.height() / m.lineSpacing()));
        };
        QString gezeigt = text;
        for (qsizetype k = text.size() - 1; k > 0 && zeilen(gezeigt) > kZeilen; --k) gezeigt = text.left(k).trimmed() + u'…';
        feld->setText(gezeigt);
        feld->setToolTip(text);
        const int n = std::max(1, zeilen(gezeigt));
        const double hoehe =
            std::max(kFeldHoehe, (einzeilige_beschriftungshoehe(*feld) + (n - 1) * m.lineSpacing()) * kTwipsProPixel);
        const double oben = unten - hoehe;
        setzeLageTwips(feld, 120, oben, 1695, hoehe);
        const double beschriftungOben = oben - kBeschriftungUeberFeld;
        setzeLageTwips(beschriftungen[i], 0, beschriftungOben, 1935, kFeldHoehe);
        unten = beschriftungOben + kUeberlappung;
    }
}

void StartFenster::helferAusfuehren(TextBox* marke, const QString& fenster) {
    if (marke->text() != kErledigt) Forms::get(fenster);  // its load does the work
    marke->setText(kErledigt);
    if (Forms::isLoaded(fenster)) {
        if (Form* f = Forms::get(fenster)) f->Hide();
    }
}

void StartFenster::startFortsetzen() {
    if (hauptfensterLaedt_) return;
    // The start-up form's removal of left temporary files has had the start's time.
    arbeitsordner_aufgeraeumt();
    helferAusfuehren(naechsteTageMarke, QStringLiteral("NaechsteTageHilfsFenster"));
    helferAusfuehren(systemdateienMarke, QStringLiteral("SystemdateienHilfsFenster"));
    helferAusfuehren(notendateiMarke, QStringLiteral("NotendateiHilfsFenster"));
    helferAusfuehren(kalenderjahrMarke, QStringLiteral("KalenderjahrHilfsFenster"));

    const bool gestartet = starter2IstEins();
    taktZaehler->setText(QString::number(zaehlerWert(taktZaehler->text()) + 1));
    if (gestartet && zaehlerWert(taktZaehler->text()) == 3) {
        Hide();
        if (!hauptfenster_zeigen()) {
            // Without a main window the start screen stays and offers the dialog.
            Show();
            fehlerMarke->setText(QStringLiteral("1"));
        }
    }
    // The error mark alone brings the dialog back: after a failed start \starter2 may
    // never have reached 1.
    if (fehlerMarke->text() == QStringLiteral("1")) {
        taktZaehler->setText(QStringLiteral("1"));
        Forms::show(kErsterStartDialog);
    }
    // The wait until the next tick readies the main window, which that tick shows. Before
    // the tick that shows it, the wait first runs its first activation, so that the show
    // finds the panels and lists drawn, and the readying draws them once too.
    if (gestartet && fehlerMarke->text() != QStringLiteral("1") && zaehlerWert(taktZaehler->text()) == 2)
        hauptfenster_vorab_aktivieren();
    hauptfenster_vorbereiten();
}

}  // namespace pwk
