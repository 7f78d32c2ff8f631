#include "mainwindow/main_window.h"

#include "core/date.h"
#include "core/einstellungen.h"
#include "core/loaders.h"
#include "core/paths.h"
#include "core/record.h"
#include "core/record_cache.h"
#include "mainwindow/mainwindow_forms.h"
#include "platform/fonts.h"
#include "platform/msgbox.h"

#include <QMenuBar>

#include <exception>
#include <map>

namespace pwk {

// --- Attached handlers and procedures --------------------------------------------------------

namespace {

std::map<QString, Behandlung>& ereignisse() {
    static std::map<QString, Behandlung> tabelle;
    return tabelle;
}

std::map<QString, MausBehandlung>& mausEreignisse() {
    static std::map<QString, MausBehandlung> tabelle;
    return tabelle;
}

// The boundary of an event: a failure below is shown, and the handler stops there.
template <class Koerper>
void abgesichert(Koerper koerper) {
    try {
        koerper();
    } catch (const FileError& f) {
        msgbox(f.meldung(), Knoepfe::Ok, QStringLiteral("Info"));
    } catch (const PathError& f) {
        msgbox(f.meldung(), Knoepfe::Ok, QStringLiteral("Info"));
    } catch (const std::exception& f) {
        msgbox(QStringLiteral("Es ist ein Fehler aufgetreten: %1").arg(QString::fromLocal8Bit(f.what())),
               Knoepfe::Ok, QStringLiteral("Info"));
    }
}

}  // namespace

void hauptfenster_ereignis_setzen(const QString& ereignis, Behandlung handler) {
    if (handler)
        ereignisse()[ereignis] = std::move(handler);
    else
        ereignisse().erase(ereignis);
}

void hauptfenster_maus_ereignis_setzen(const QString& ereignis, MausBehandlung handler) {
    if (handler)
        mausEreignisse()[ereignis] = std::move(handler);
    else
        mausEreignisse().erase(ereignis);
}

bool hauptfenster_ereignis_gesetzt(const QString& ereignis) {
    return ereignisse().count(ereignis) > 0 || mausEreignisse().count(ereignis) > 0;
}

HauptfensterProzeduren& hauptfenster_prozeduren() {
    static HauptfensterProzeduren prozeduren;
    return prozeduren;
}

form1& hauptfenster() {
    const QString name = QStringLiteral("form1");
    if (!Forms::isRegistered(name)) hauptfenster_formulare_registrieren();
    return Forms::of<form1>(name);
}

// --- The window ----------------------------------------------------------------------------

form1::form1() : Form(QStringLiteral("form1")) {
    steuerelementeAnlegen();
    menueleisteAnlegen();
    ereignisseVerbinden();
}

void form1::steuerelementeAnlegen() {
    QString titel = QStringLiteral("PWK - Pitchwerk");
    const QString autor = einstellungen().autor();
    if (!autor.isEmpty()) titel += QStringLiteral(" - ") + autor;
    setWindowTitle(titel);

    Flaeche = new QWidget(this);
    Flaeche->setObjectName(QStringLiteral("Flaeche"));
    // The program's usual face for frames, labels and buttons.
    Flaeche->setFont(zeichenSchrift(QStringLiteral("Tahoma"), 8));

    Frame1 = new Frame(Flaeche);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame2 = new Frame(QStringLiteral("Schnell-Info"), Flaeche);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame3 = new Frame(QStringLiteral("Online"), Flaeche);
    Frame3->setObjectName(QStringLiteral("Frame3"));

    Picture1 = new PictureBox(Flaeche, QStringLiteral("Picture1"));
    Picture2 = new PictureBox(Flaeche, QStringLiteral("Picture2"));
    Picture3 = new PictureBox(Flaeche, QStringLiteral("Picture3"));
    Picture4 = new PictureBox(Flaeche, QStringLiteral("Picture4"));
    Picture5 = new PictureBox(Flaeche, QStringLiteral("Picture5"));
    Picture6 = new PictureBox(Frame1, QStringLiteral("Picture6"));
    Picture7 = new PictureBox(Flaeche, QStringLiteral("Picture7"));
    Picture8 = new PictureBox(Flaeche, QStringLiteral("Picture8"));
    Picture5->setBackColor(Qt::white);
    Picture5->fontName = QStringLiteral("Tahoma");
    Picture5->fontSize = 8.25;
    Picture5->setVisible(false);
    Picture7->setVisible(false);
    Picture8->setVisible(false);

    const QFont listenSchrift = zeichenSchrift(QStringLiteral("Tahoma"), 8.25);
    List3 = new ListBox(Frame2, QStringLiteral("List3"));
    Label1 = new Label(Frame2, QStringLiteral("Label1"), QStringLiteral("Label1"));
    List1 = new ListBox(Frame2, QStringLiteral("List1"));
    Label2 = new Label(Frame2, QStringLiteral("Label2"), QStringLiteral("Label2"));
    List2 = new ListBox(Frame2, QStringLiteral("List2"));
    for (ListBox* l : {List1, List2, List3}) l->setFont(listenSchrift);

    // The hidden boxes hold their names until code writes them; none is ever shown.
    TextBox** boxen[] = {&Text1, &Text2, &Text3, &Text4, &Text5, &Text6, &Text7, &Text8, &Text9};
    int nummer = 1;
    for (TextBox** box : boxen) {
        const QString name = QStringLiteral("Text%1").arg(nummer++);
        *box = new TextBox(Flaeche, name);
        (*box)->setText(name);
        (*box)->setVisible(false);
    }

    Timer1 = new Timer(this, QStringLiteral("Timer1"));
    Timer2 = new Timer(this, QStringLiteral("Timer2"));
    Timer3 = new Timer(this, QStringLiteral("Timer3"));
    Timer4 = new Timer(this, QStringLiteral("Timer4"));

    auto knopf = [](QWidget* behaelter, const QString& name, const QString& caption) {
        auto* k = new CommandButton(caption, behaelter);
        k->setObjectName(name);
        return k;
    };
    Command1 = knopf(Frame1, QStringLiteral("Command1"), QStringLiteral("aktueller Spieltag"));
    Command2 = knopf(Frame1, QStringLiteral("Command2"), QStringLiteral("SpK A"));
    Command20 = knopf(Frame1, QStringLiteral("Command20"), QStringLiteral("SpK B"));
    Command3 = knopf(Frame1, QStringLiteral("Command3"), QStringLiteral("Spielernoten"));
    Command4 = knopf(Frame1, QStringLiteral("Command4"), QStringLiteral("Training - Inhalt"));
    Command13 = knopf(Frame1, QStringLiteral("Command13"), QStringLiteral("Training - Beteiligung"));
    Command5 = knopf(Frame1, QStringLiteral("Command5"), QStringLiteral("Tabelle"));
    Command6 = knopf(Frame1, QStringLiteral("Command6"), QStringLiteral("Spielplan"));
    Command9 = knopf(Frame1, QStringLiteral("Command9"), QStringLiteral("Kalender aktuell"));
    Command10 = knopf(Frame1, QStringLiteral("Command10"), QStringLiteral("<"));
    Command11 = knopf(Frame1, QStringLiteral("Command11"), QStringLiteral(">"));
    Command17 = knopf(Frame1, QStringLiteral("Command17"), QStringLiteral("Jahreskalender"));
    Command18 = knopf(Frame1, QStringLiteral("Command18"), QStringLiteral("<"));
    Command19 = knopf(Frame1, QStringLiteral("Command19"), QStringLiteral(">"));
    Command8 = knopf(Frame1, QStringLiteral("Command8"), QStringLiteral("Adressen"));
    Command21 = knopf(Frame1, QStringLiteral("Command21"), QStringLiteral("Ansichten"));
    Command7 = knopf(Frame1, QStringLiteral("Command7"), QStringLiteral("Bildschirmausdruck"));
    Command12 = knopf(Frame3, QStringLiteral("Command12"), QStringLiteral("Übungen herunterladen"));
}

void form1::ereignisseVerbinden() {
    for (CommandButton* k : {Command1, Command2, Command3, Command4, Command5, Command6, Command7, Command8,
                             Command9, Command10, Command11, Command12, Command13, Command17, Command18,
                             Command19, Command20, Command21}) {
        const QString ereignis = k->objectName() + QStringLiteral("_Click");
        connect(k, &QPushButton::clicked, this, [this, ereignis] { ereignisAusloesen(ereignis); });
    }
    for (ListBox* l : {List1, List2, List3}) {
        const QString name = l->objectName();
        connect(l, &ListBox::click, this, [this, name] { ereignisAusloesen(name + QStringLiteral("_Click")); });
        connect(l, &ListBox::mouseDown, this, [this, name](int knopf, int umschalt, double x, double y) {
            mausEreignisAusloesen(name + QStringLiteral("_MouseDown"), knopf, umschalt, x, y);
        });
    }
    for (PictureBox* p : {Picture1, Picture2, Picture3, Picture4, Picture5, Picture6, Picture8}) {
        const QString name = p->objectName();
        connect(p, &PictureBox::mouseDown, this, [this, name](int knopf, int umschalt, double x, double y) {
            mausEreignisAusloesen(name + QStringLiteral("_MouseDown"), knopf, umschalt, x, y);
        });
    }
    connect(Picture1, &PictureBox::mouseMove, this, [this](int knopf, int umschalt, double x, double y) {
        mausEreignisAusloesen(QStringLiteral("Picture1_MouseMove"), knopf, umschalt, x, y);
    });
    for (Timer* t : {Timer1, Timer2, Timer3, Timer4}) {
        const QString ereignis = t->objectName() + QStringLiteral("_Timer");
        connect(t, &Timer::timer, this, [this, ereignis] { ereignisAusloesen(ereignis); });
    }
}

QAction* form1::menue(const QString& name) const { return menueEintrag(Menueleiste, name); }

void form1::ereignisAusloesen(const QString& ereignis) {
    abgesichert([&] {
        const auto it = ereignisse().find(ereignis);
        if (it != ereignisse().end()) {
            // A copy: the handler may replace itself while it runs.
            const Behandlung handler = it->second;
            handler();
            return;
        }
        if (ereignis == QLatin1String("Ende_Click")) {
            Ende_Click();
            return;
        }
        const QString fenster = hauptfenster_ereignis_fenster(ereignis);
        if (!fenster.isEmpty()) Forms::show(fenster);
    });
}

void form1::mausEreignisAusloesen(const QString& ereignis, int knopf, int umschalt, double x, double y) {
    abgesichert([&] {
        const auto it = mausEreignisse().find(ereignis);
        if (it == mausEreignisse().end()) return;
        const MausBehandlung handler = it->second;
        handler(knopf, umschalt, x, y);
    });
}

void form1::Load() {
    // The start-up loader; it may end the program (a system file was created).
    ladeErgebnisZeigen(aktuelle_daten_laden());

    // Hide the screenshot picture and the match-day field; the panel date is today.
    Picture7->setVisible(false);
    Text7->setVisible(false);
    Text8->setText(heute().toString());

    // Fonts by the screen width, then the layout.
    schriftenNachBildschirm(bildschirmBreiteTwips());
    anordnen();

    // The background of the centre picture; clearing the picture keeps it. A missing
    // or unreadable file leaves the picture without one.
    try {
        Picture1->loadPicture(pfad(QStringLiteral("\\hintergrund.jpg")));
    } catch (const PathError&) {
    }

    // The animation kind of Timer1.
    try {
        writeRecords(pfad(QStringLiteral("\\timer")), RecordWriter().text(QStringLiteral("Menu")));
    } catch (const FileError& f) {
        msgbox(f.meldung(), Knoepfe::Ok, QStringLiteral("Info"));
    } catch (const PathError& f) {
        msgbox(f.meldung(), Knoepfe::Ok, QStringLiteral("Info"));
    }

    // The opening animation ticks every 60 ms once the load has returned; the monitor
    // box is off.
    Timer1->setInterval(60);
    Timer2->setInterval(0);

    // The idle monitor picture.
    monitorRuhebild();

    // The animation counters.
    Text2->setText(QStringLiteral("10"));
    Text1->setVisible(false);
    Text3->setVisible(false);
    Text3->setText(QStringLiteral("1"));

    // The button of the online frame.
    onlineKnopfAnordnen();
}

void form1::monitorRuhebild() {
    PictureBox& box = *Picture6;
    const double w = box.breite();
    const double h = box.hoehe();
    box.clear();
    box.fontName = QStringLiteral("Tahoma");

    const QColor blau = RGB(0, 0, 255);
    auto band = [&](double oben, double unten) {
        box.filledBox(0, oben * h, w, unten * h, blau);
        box.box(0, oben * h, w, unten * h, RGB(0, 0, 0));
    };
    band(0.31, 0.33);
    band(0.35, 0.65);

    const QColor sternFarbe = RGB(210, 210, 255);
    if (const auto& stern = hauptfenster_prozeduren().stern_p6) stern(0.06 * w, 0.58 * h, sternFarbe, QString(), 1.2);
    // The star's colour is left as the window's drawing colour, whether or not a star
    // was drawn, so the next filled box starts from the same colour.
    zeichenFarbe = sternFarbe;

    box.currentX = 0.12 * w;
    box.currentY = 0.37 * h;
    box.foreColor = Qt::white;
    box.fontBold = true;
    box.print(QStringLiteral("PWK-Monitor [Start - Klick]"));
    box.fontBold = false;
    box.foreColor = Qt::black;

    band(0.67, 0.69);
}

void form1::Activate() {
    // The main-window start runs once the first start has completed (\starter holds 1).
    bool gestartet = false;
    try {
        if (const auto inhalt = dateiinhalt(pfad(QStringLiteral("\\starter"))); inhalt && !inhalt->items.empty()) {
            gestartet = inhalt->items.front().toNumber() == 1;
        }
    } catch (const std::exception&) {
        gestartet = false;  // missing, empty or not a number: not started
    }
    if (!gestartet) return;
    abgesichert([] { hauptfenster_starten(); });
}

bool form1::QueryUnload() {
    programmBeenden(0);
}

void form1::Ende_Click() {
    if (msgbox(QStringLiteral("Wollen Sie wirklich PWK beenden?"), Knoepfe::JaNein, QStringLiteral("Info")) ==
        Antwort::Ja) {
        programmBeenden(0);
    }
}

void form1::ladeErgebnisZeigen(const LadeErgebnis& ergebnis) {
    for (const LadeMeldung& m : ergebnis.meldungen) msgbox(m.text, Knoepfe::Ok, m.titel);
    if (ergebnis.programm_beenden) programmBeenden(0);
    dateifehlerZeigen(ergebnis.dateifehler);
}

void form1::dateifehlerZeigen(const QStringList& dateifehler) {
    bool neu = false;
    for (const QString& f : dateifehler) neu = neu || !gemeldeteDateifehler_.contains(f);
    gemeldeteDateifehler_ = dateifehler;
    if (neu) msgbox(dateifehler.join(QLatin1Char('\n')), Knoepfe::Ok, QStringLiteral("Info"));
}

void form1::panelsFuerAnsicht(int ansicht) {
    if (ansicht == 1 || ansicht == 3) {
        Picture2->setVisible(true);
        Picture3->setVisible(true);
        Picture4->setVisible(true);
        Picture5->setVisible(false);
    } else if (ansicht == 2 || ansicht == 4) {
        Picture2->setVisible(false);
        Picture3->setVisible(false);
        Picture4->setVisible(false);
        Picture5->setVisible(true);
    }
}

}  // namespace pwk
