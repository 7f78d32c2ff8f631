/*
 * Lets the user enter goals, goals against, substitutions and cards of one match and save them as
 * a game. The constructor builds the widgets and connects the buttons, Load fills the lists and
 * lays out the window, and Activate rereads the stored events. The dialog keeps no events of its
 * own: the save handlers go through ereignisSpeichern, which appends to the stored list and draws
 * what comes back, and the two pictures store their points as fractions of their size.
 * spieldateiSpeichern checks the input, plans the game with the lineup window's data and writes it
 * after the user has agreed.
 */
#include "match/event_dialog.h"

#include "core/dateien/date.h"
#include "core/dateien/gemeinsame_dateien.h"
#include "core/dateien/liga_dateien.h"
#include "core/dateien/paths.h"
#include "core/kader/kader.h"
#include "mainwindow/main_window.h"
#include "match/ereignis_zeichnungen.h"
#include "match/grade_entry.h"
#include "match/lineup_board.h"
#include "match/match_common.h"
#include "match/match_drawings.h"
#include "match/match_lists.h"
#include "platform/akzentraum.h"
#include "platform/fehlergrenze.h"
#include "platform/msgbox.h"

#include <QRegularExpression>
#include <algorithm>

namespace pwk {

namespace {

const QString kInfo = QStringLiteral("Info");

// Reads day.month.year with one or two digits for day and month, four for the year and blanks
// allowed around it. nullopt stands for a wrong shape as well as for a day that does not exist:
// 31.2.2024 fits the pattern and is turned away by the calendar check.
std::optional<Date> datum_aus_text(const QString& text) {
    static const QRegularExpression muster(QStringLiteral("^\\s*(\\d{1,2})\\.(\\d{1,2})\\.(\\d{4})\\s*$"));
    const QRegularExpressionMatch m = muster.match(text);
    if (!m.hasMatch()) return std::nullopt;
    const int t = m.captured(1).toInt();
    const int mo = m.captured(2).toInt();
    const int j = m.captured(3).toInt();
    if (!Date::isValidYmd(j, mo, t)) return std::nullopt;
    return Date::fromYmd(j, mo, t);
}

Frame* rahmen(QWidget* eltern, const char* name, const QString& titel) {
    auto* f = new Frame(titel, eltern);
    f->setObjectName(QString::fromLatin1(name));
    return f;
}

void fuellen(ComboBox* box, const QStringList& eintraege) {
    for (const QString& e : eintraege) box->addItem(e);
}

// Shared by goals and goals against, as are the distances and the kinds of assist below, so a new
// entry shows up in both frames. The chosen text itself is handed on, not its index.
const QStringList kTorarten{"Schuss mit rechts", "Schuss mit links", "Kopfball", "direkter Freistoss", "Elfmeter",
                            "abgefälscht"};
const QStringList kEntfernungen{"1 Meter", "5 Meter", "10 Meter", "20 Meter", "25 Meter", "40 Meter"};
const QStringList kVorlagearten{"langer Pass", "kurzer Pass", "Flanke", "Eckball", "Freistoss", "Kopfball",
                                "Doppelpass"};
const QStringList kWechselgruende{"Taktik", "Verletzung", "Rot gefährdet", "Disziplinlosigkeit",
                                  "schlechte Leistung", "Spielpraxis", "Zuschauer wollen es so..."};
const QStringList kKartenarten{"Rot", "Gelb", "Gelb/Rot"};
const QStringList kKartengruende{"Tätlichkeit", "Foulspiel", "Meckern", "nichts"};
// The order is the slot order in Ablaufpunkte: ablaufpunktSetzen uses the index of the chosen
// text, so Vorlage2 writes p[2]. Swapping entries would send new clicks to other slots than the
// points already stored, and a fifth entry would have no slot.
const QStringList kPositionen{"Torschütze", "Vorlage1", "Vorlage2", "Vorlage3"};

}  // namespace

// Creates the frames first because the other widgets take them as parents, and connects the
// signals last, when the pointers in the table are set. List entries, positions and sizes follow
// in Load.
SpielereignisseDialog::SpielereignisseDialog() : Form(kName) {
    setWindowTitle(QStringLiteral("Spielereignisse"));
    spielRahmen = rahmen(this, "spielRahmen", {});
    abschlussRahmen = rahmen(this, "abschlussRahmen", {});
    ereignislisteRahmen = rahmen(this, "ereignislisteRahmen", QStringLiteral("Datei"));
    torRahmen = rahmen(this, "torRahmen", QStringLiteral("Tor:"));
    gegentorRahmen = rahmen(this, "gegentorRahmen", QStringLiteral("Gegentor"));
    wechselRahmen = rahmen(this, "wechselRahmen", QStringLiteral("Auswechslungen:"));
    kartenRahmen = rahmen(this, "kartenRahmen", QStringLiteral("Karten:"));
    torpunktRahmen = rahmen(this, "torpunktRahmen", QStringLiteral("Wo ging der Ball rein?"));
    torablaufRahmen = rahmen(this, "torablaufRahmen", QStringLiteral("Positionierung der Vorlage und des Abschlusses"));

    alleDatenLoeschenKnopf = knopf(spielRahmen, "alleDatenLoeschenKnopf", QStringLiteral("alle Daten löschen"));
    letztesElementLoeschenKnopf =
        knopf(spielRahmen, "letztesElementLoeschenKnopf", QStringLiteral("letztes Element löschen"));
    zurueckZurAufstellungKnopf =
        knopf(spielRahmen, "zurueckZurAufstellungKnopf", QStringLiteral("zurück zur Aufstellung"));
    notenKnopf = knopf(spielRahmen, "notenKnopf", QStringLiteral("Noten"));
    freundschaftsspielHaken =
        new CheckBox(spielRahmen, QStringLiteral("freundschaftsspielHaken"), QStringLiteral("Freundschaftsspiel"));
    pokalspielHaken = new CheckBox(spielRahmen, QStringLiteral("pokalspielHaken"), QStringLiteral("Pokalspiel"));
    saisonAuswahl = new ComboBox(spielRahmen, QStringLiteral("saisonAuswahl"));
    gegnerAuswahl = new ComboBox(spielRahmen, QStringLiteral("gegnerAuswahl"));
    spielortAuswahl = new ComboBox(spielRahmen, QStringLiteral("spielortAuswahl"));
    infoKnopf = knopf(spielRahmen, "infoKnopf", QStringLiteral("Info FS PS"));
    datumBeschriftung =
        new Label(spielRahmen, QStringLiteral("datumBeschriftung"), QStringLiteral("Datum (FS und PS)"));
    datumFeld = new TextBox(spielRahmen, QStringLiteral("datumFeld"));
    tagZurueckKnopf = knopf(spielRahmen, "tagZurueckKnopf", QStringLiteral("<"));
    tagVorKnopf = knopf(spielRahmen, "tagVorKnopf", QStringLiteral(">"));

    spieldateiSpeichernKnopf =
        knopf(abschlussRahmen, "spieldateiSpeichernKnopf", QStringLiteral("Spieldatei speichern"));
    ereignisseDruckenKnopf = knopf(abschlussRahmen, "ereignisseDruckenKnopf", QStringLiteral("Ereignisse drucken"));
    schliessenKnopf = knopf(abschlussRahmen, "schliessenKnopf", QStringLiteral("Schließen"));

    ereignisliste = new PictureBox(ereignislisteRahmen, QStringLiteral("ereignisliste"));
    minuteBeschriftung =
        new Label(ereignislisteRahmen, QStringLiteral("minuteBeschriftung"), QStringLiteral("Spielminute"));
    minuteAuswahl = new ComboBox(ereignislisteRahmen, QStringLiteral("minuteAuswahl"));

    const auto box = [](Frame* f, const char* name) { return new ComboBox(f, QString::fromLatin1(name)); };
    const auto label = [](Frame* f, const char* name, const char* text) {
        return new Label(f, QString::fromLatin1(name), QString::fromUtf8(text));
    };
    torschuetzeBeschriftung = label(torRahmen, "torschuetzeBeschriftung", "Torschütze");
    torartBeschriftung = label(torRahmen, "torartBeschriftung", "Art");
    torEntfernungBeschriftung = label(torRahmen, "torEntfernungBeschriftung", "Entfernung");
    torVorlageBeschriftung = label(torRahmen, "torVorlageBeschriftung", "Vorlage:");
    torVorlageartBeschriftung = label(torRahmen, "torVorlageartBeschriftung", "Art");
    torschuetzeAuswahl = box(torRahmen, "torschuetzeAuswahl");
    torartAuswahl = box(torRahmen, "torartAuswahl");
    torEntfernungAuswahl = box(torRahmen, "torEntfernungAuswahl");
    torVorlageAuswahl = box(torRahmen, "torVorlageAuswahl");
    torVorlageartAuswahl = box(torRahmen, "torVorlageartAuswahl");
    torSpeichernKnopf = knopf(torRahmen, "torSpeichernKnopf", QStringLiteral("Speichern"));
    gegentorSchuetzeBeschriftung = label(gegentorRahmen, "gegentorSchuetzeBeschriftung", "Torschütze");
    gegentorArtBeschriftung = label(gegentorRahmen, "gegentorArtBeschriftung", "Art");
    gegentorEntfernungBeschriftung = label(gegentorRahmen, "gegentorEntfernungBeschriftung", "Entfernung:");
    gegentorVorlageBeschriftung = label(gegentorRahmen, "gegentorVorlageBeschriftung", "Vorlage:");
    gegentorVorlageartBeschriftung = label(gegentorRahmen, "gegentorVorlageartBeschriftung", "Art");
    gegentorSchuetzeAuswahl = box(gegentorRahmen, "gegentorSchuetzeAuswahl");
    gegentorArtAuswahl = box(gegentorRahmen, "gegentorArtAuswahl");
    gegentorEntfernungAuswahl = box(gegentorRahmen, "gegentorEntfernungAuswahl");
    gegentorVorlageAuswahl = box(gegentorRahmen, "gegentorVorlageAuswahl");
    gegentorVorlageartAuswahl = box(gegentorRahmen, "gegentorVorlageartAuswahl");
    gegentorSpeichernKnopf = knopf(gegentorRahmen, "gegentorSpeichernKnopf", QStringLiteral("Speichern"));
    ausgewechseltBeschriftung = label(wechselRahmen, "ausgewechseltBeschriftung", "ausgewechselt wurde:");
    eingewechseltBeschriftung = label(wechselRahmen, "eingewechseltBeschriftung", "eingewechselt wurde:");
    wechselgrundBeschriftung = label(wechselRahmen, "wechselgrundBeschriftung", "Grund:");
    ausgewechseltAuswahl = box(wechselRahmen, "ausgewechseltAuswahl");
    eingewechseltAuswahl = box(wechselRahmen, "eingewechseltAuswahl");
    wechselgrundAuswahl = box(wechselRahmen, "wechselgrundAuswahl");
    wechselSpeichernKnopf = knopf(wechselRahmen, "wechselSpeichernKnopf", QStringLiteral("Speichern"));
    kartenartBeschriftung = label(kartenRahmen, "kartenartBeschriftung", "Art der Karte:");
    kartenspielerBeschriftung = label(kartenRahmen, "kartenspielerBeschriftung", "Spieler:");
    kartengrundBeschriftung = label(kartenRahmen, "kartengrundBeschriftung", "Grund:");
    kartenartAuswahl = box(kartenRahmen, "kartenartAuswahl");
    kartenspielerAuswahl = box(kartenRahmen, "kartenspielerAuswahl");
    kartengrundAuswahl = box(kartenRahmen, "kartengrundAuswahl");
    karteSpeichernKnopf = knopf(kartenRahmen, "karteSpeichernKnopf", QStringLiteral("Speichern"));
    torBild = new PictureBox(torpunktRahmen, QStringLiteral("torBild"));
    torpunktLoeschenKnopf = knopf(torpunktRahmen, "torpunktLoeschenKnopf", QStringLiteral("löschen"));
    spielfeld = new PictureBox(torablaufRahmen, QStringLiteral("spielfeld"));
    ablaufpunktAuswahl = box(torablaufRahmen, "ablaufpunktAuswahl");
    torablaufLoeschenKnopf = knopf(torablaufRahmen, "torablaufLoeschenKnopf", QStringLiteral("löschen"));
    torBild->setBackColor(RGB(0, 192, 0));
    spielfeld->setBackColor(RGB(0, 192, 0));

    // One row ties a button to its handler. A new button needs its widget created above and a row
    // here; without the row a click does nothing.
    const std::pair<CommandButton*, void (SpielereignisseDialog::*)()> knoepfe[] = {
        {torSpeichernKnopf, &SpielereignisseDialog::torSpeichern},
        {gegentorSpeichernKnopf, &SpielereignisseDialog::gegentorSpeichern},
        {wechselSpeichernKnopf, &SpielereignisseDialog::wechselSpeichern},
        {karteSpeichernKnopf, &SpielereignisseDialog::karteSpeichern},
        {torpunktLoeschenKnopf, &SpielereignisseDialog::torpunktLoeschen},
        {torablaufLoeschenKnopf, &SpielereignisseDialog::torablaufLoeschen},
        {alleDatenLoeschenKnopf, &SpielereignisseDialog::alleDatenLoeschen},
        {letztesElementLoeschenKnopf, &SpielereignisseDialog::letztesElementLoeschen},
        {zurueckZurAufstellungKnopf, &SpielereignisseDialog::zurueckZurAufstellung},
        {spieldateiSpeichernKnopf, &SpielereignisseDialog::spieldateiSpeichern},
        {notenKnopf, &SpielereignisseDialog::notenErfassen},
        {tagZurueckKnopf, &SpielereignisseDialog::tagZurueck},
        {tagVorKnopf, &SpielereignisseDialog::tagVor},
        {schliessenKnopf, &SpielereignisseDialog::schliessen},
        {infoKnopf, &SpielereignisseDialog::infoZeigen},
        {ereignisseDruckenKnopf, &SpielereignisseDialog::ereignisseDrucken}};
    // The closure takes its own copy of the member pointer, since knoepfe is a local array and is
    // gone by the time a click arrives.
    for (const auto& [k, f] : knoepfe) verbinden(k, &QPushButton::clicked, this, [this, f = f] { (this->*f)(); });
    verbinden(torBild, &PictureBox::mouseDown, this,
              [this](int k, int u, double x, double y) { torpunktSetzen(k, u, x, y); });
    verbinden(spielfeld, &PictureBox::mouseDown, this,
              [this](int k, int u, double x, double y) { ablaufpunktSetzen(k, u, x, y); });
}

void SpielereignisseDialog::Load() {
    kartenartAuswahl->setText(QStringLiteral("Rot"));
    datumFeld->setText(heute().toString());

    // A missing or damaged selection, league or squad file leaves its lists empty; its
    // fault is named once.
    QString fehler;
    // Runs one reading step and keeps the first message: if both the league and the squad fail,
    // the league's is shown and the squad's is dropped. Faults other than PwkFehler pass through
    // and end Load.
    const auto versuch = [&](const std::function<void()>& f) {
        try {
            f();
        } catch (const PwkFehler& e) {
            if (fehler.isEmpty()) fehler = e.meldung();
        }
    };
    Liga liga;
    versuch([&] { liga = liga_lesen(dateien::aktuelle_liga_lesen()); });
    QStringList spieler;
    // The squad is read in a step of its own, so a league fault does not cost the player lists.
    // Names run from index 1 to kader_anzahl, and nothing is appended before the whole read has
    // succeeded.
    versuch([&] {
        const KaderDaten k = kader_lesen(dateien::aktueller_kader_lesen());
        for (int p = 1; p <= k.kader_anzahl; ++p) spieler.append(k.kader_name[p].toText());
    });

    fuellen(gegnerAuswahl, liga.teams);
    saisonAuswahl->setText(liga.saison.toText());
    // Preselects the second team of the league, index 1 counted from 0: with teams A, B, C the box
    // shows B. With fewer than two teams it gets an empty text.
    gegnerAuswahl->setText(liga.teams.size() >= 2 ? liga.teams.at(1) : QString());
    fuellen(spielortAuswahl, {QStringLiteral("_(Heim)"), QStringLiteral("_(Ausw)")});
    spielortAuswahl->setText(QStringLiteral("_(Heim)"));
    // Seven boxes offer the same squad and start on the shared placeholder, the value
    // ereignisliste_zeichnen compares with to leave its fourth column blank.
    for (ComboBox* b : {torschuetzeAuswahl, torVorlageAuswahl, gegentorSchuetzeAuswahl, gegentorVorlageAuswahl,
                        ausgewechseltAuswahl, eingewechseltAuswahl, kartenspielerAuswahl}) {
        fuellen(b, spieler);
        b->setText(kSpielerPlatzhalter);
    }
    wechselgrundAuswahl->setText(QStringLiteral("[Grund]"));
    kartengrundAuswahl->setText(QStringLiteral("[Grund]"));
    fuellen(kartenartAuswahl, kKartenarten);
    fuellen(wechselgrundAuswahl, kWechselgruende);
    fuellen(kartengrundAuswahl, kKartengruende);
    for (ComboBox* b : {torartAuswahl, torVorlageartAuswahl, torEntfernungAuswahl, gegentorVorlageartAuswahl})
        b->setText(QStringLiteral("[Art]"));
    fuellen(torartAuswahl, kTorarten);
    fuellen(gegentorArtAuswahl, kTorarten);
    gegentorArtAuswahl->setText(QStringLiteral("[Art]"));
    fuellen(gegentorEntfernungAuswahl, kEntfernungen);
    fuellen(torEntfernungAuswahl, kEntfernungen);
    gegentorEntfernungAuswahl->setText(QStringLiteral("[Meter]"));
    fuellen(torVorlageartAuswahl, kVorlagearten);
    fuellen(gegentorVorlageartAuswahl, kVorlagearten);
    fuellen(ablaufpunktAuswahl, kPositionen);
    ablaufpunktAuswahl->setText(QStringLiteral("Torschütze"));
    platzieren();
    // 1 to 120 covers a match with extra time. ereignisSpeichern reads the box's text, not its
    // index, and checks it again.
    for (int m = 1; m <= 120; ++m) minuteAuswahl->addItem(QString::number(m));
    minuteAuswahl->setText(QStringLiteral("1"));
    // Both pictures start without marks: stored build-up points are read and drawn again at the
    // next click on the pitch, not here. platzieren has run by now, so the pictures already have
    // their size.
    spielfeld_zeichnen(*spielfeld);
    torrahmen_zeichnen(*torBild);
    if (!fehler.isEmpty()) msgbox(fehler, Knoepfe::Ok, kInfo);
}

// Sizes the window to 95 percent of the main window, centres it on the screen and places the
// widgets as fractions of a frame, in twips. With a main window 20000 wide and a screen 30000
// wide, W is 19000 and the left edge (30000 - 19000) / 2 = 5500.
void SpielereignisseDialog::platzieren() {
    const QSizeF haupt = hauptfenster_groesse_twips();
    const double W = 0.95 * haupt.width();
    const double H = 0.95 * haupt.height();
    setzeLageTwips(this, (bildschirmBreiteTwips() - W) / 2, (bildschirmHoeheTwips() - H) / 2, W, H);
    struct Lage {
        QWidget* w;
        double l, o, b, h;
    };
    // Left, top, width and height as fractions of W and H. The four entry frames share the size
    // 0.45 by 0.2 and the two picture frames 0.33 by 0.2; the tables further down rely on that,
    // because they measure one frame and place widgets of its siblings as well.
    for (const Lage& f : {Lage{torRahmen, 0.01, 0.1, 0.45, 0.2}, Lage{gegentorRahmen, 0.01, 0.31, 0.45, 0.2},
                          Lage{wechselRahmen, 0.01, 0.53, 0.45, 0.2}, Lage{kartenRahmen, 0.01, 0.74, 0.45, 0.2},
                          Lage{torpunktRahmen, 0.47, 0.53, 0.33, 0.2}, Lage{torablaufRahmen, 0.47, 0.74, 0.33, 0.2},
                          Lage{ereignislisteRahmen, 0.47, 0.1, 0.45, 0.4}, Lage{spielRahmen, 0.01, 0.01, 0.91, 0.09},
                          Lage{abschlussRahmen, 0.81, 0.53, 0.11, 0.41}}) {
        setzeLageTwips(f.w, f.l * W, f.o * H, f.b * W, f.h * H);
    }
    // Scales by the size of bezug, which need not be the widget's parent; the resulting position
    // still counts within the parent. A height of 0 keeps the widget's current height, as the
    // combo boxes use it.
    const auto setze = [](Frame* bezug, const std::vector<Lage>& lagen) {
        const QRectF r = lageTwips(bezug);
        for (const Lage& l : lagen) {
            const double hoehe = l.h > 0 ? l.h * r.height() : lageTwips(l.w).height();
            setzeLageTwips(l.w, l.l * r.width(), l.o * r.height(), l.b * r.width(), hoehe);
        }
    };
    // The save button's caption takes two lines: the button grows upwards into the free top
    // of its frame.
    setze(abschlussRahmen, {{spieldateiSpeichernKnopf, 0.1, 0.26, 0.8, 0.14},
                            {ereignisseDruckenKnopf, 0.1, 0.42, 0.8, 0.1},
                            {schliessenKnopf, 0.1, 0.85, 0.8, 0.1}});
    // One call serves both picture frames, which are equally large: the box and the second button
    // belong to torablaufRahmen. The two delete buttons share their numbers without covering each
    // other, as they have different parents.
    setze(torpunktRahmen, {{ablaufpunktAuswahl, 0.7, 0.45, 0.29, 0},
                           {torpunktLoeschenKnopf, 0.8, 0.8, 0.15, 0.15},
                           {torablaufLoeschenKnopf, 0.8, 0.8, 0.15, 0.15}});
    // The two boxes of a column stand one over the other: where their font makes them taller
    // than the frame's rows, the upper rises and the lower ends inside the frame.
    const double sh = lageTwips(spielRahmen).height();
    // The lower edge comes first because the upper one depends on it. Taking 15 twips to a pixel,
    // a frame 1000 high with boxes 300 high gives 0.55 and 0.2; boxes 450 high give 1000 - 450 -
    // 30 = 520, so 0.52, and 520 - 450 - 15 = 55, so 0.055.
    const double spalteHoch = lageTwips(saisonAuswahl).height();
    const double unten = std::min(0.55 * sh, sh - spalteHoch - 2 * kTwipsProPixel) / sh;
    const double oben = std::max(0.0, std::min(0.2 * sh, unten * sh - spalteHoch - kTwipsProPixel)) / sh;
    // The four buttons take the frame's free left edge too: "letztes Element löschen" needs
    // that width on two lines.
    setze(spielRahmen, {{alleDatenLoeschenKnopf, 0.01, 0.2, 0.0825, 0.7},
                        {letztesElementLoeschenKnopf, 0.0925, 0.2, 0.0825, 0.7},
                        {zurueckZurAufstellungKnopf, 0.175, 0.2, 0.0825, 0.7},
                        {notenKnopf, 0.2575, 0.2, 0.0825, 0.7},
                        {freundschaftsspielHaken, 0.35, 0.2, 0.15, 0.25},
                        {pokalspielHaken, 0.35, 0.45, 0.15, 0.25},
                        {saisonAuswahl, 0.5, oben, 0.15, 0},
                        {gegnerAuswahl, 0.5, unten, 0.15, 0},
                        {spielortAuswahl, 0.66, oben, 0.1, 0},
                        {infoKnopf, 0.66, unten, 0.1, 0.3},
                        {datumBeschriftung, 0.78, 0.2, 0.2, 0.2},
                        {datumFeld, 0.78, 0.4, 0.1, 0.2},
                        {tagZurueckKnopf, 0.89, 0.4, 0.05, 0.35},
                        {tagVorKnopf, 0.94, 0.4, 0.05, 0.35}});
    setze(ereignislisteRahmen, {{ereignisliste, 0.05, 0.1, 0.85, 0.8},
                                {minuteBeschriftung, 0.05, 0.91, 0.19, 0.05},
                                {minuteAuswahl, 0.25, 0.91, 0.25, 0}});
    // Frames 1 to 4 hold two rows, each a line of captions over a line of boxes. The captions
    // are as high as their letters need; where the boxes' font makes a box taller than its
    // row leaves room for, the rows move up together, so each caption ends above the box it
    // names and the lower boxes end inside the frame.
    const double fh = lageTwips(torRahmen).height();
    const double boxHoch = lageTwips(torschuetzeAuswahl).height();
    const double zeileHoch = einzeilige_beschriftungshoehe(*torschuetzeBeschriftung) * kTwipsProPixel;
    const double fuge = kTwipsProPixel;
    // Worked out from the bottom up, as each limit is the top of the row below. With fh 2000,
    // boxes 300, captions 200 and a gap of 15, box2 stays at 1400, zeile2 moves from 1200 to 1185,
    // box1 from 900 to 870 and zeile1 from 700 to 655. The bound of 0 keeps the top caption from
    // starting above the frame.
    const double box2 = std::min(0.7 * fh, fh - boxHoch - 4 * fuge);
    const double zeile2 = std::min(0.6 * fh, box2 - zeileHoch - fuge);
    const double box1 = std::min(0.45 * fh, zeile2 - boxHoch - fuge);
    const double zeile1 = std::max(0.0, std::min(0.35 * fh, box1 - zeileHoch - fuge));
    // setze multiplies by the frame height again, so the twips are turned back into fractions.
    const double b1 = box1 / fh, b2 = box2 / fh, z1 = zeile1 / fh, z2 = zeile2 / fh, zh = zeileHoch / fh;
    // Measured on torRahmen, the table also places the widgets of the other three entry frames,
    // which have its size. torBild and spielfeld sit in narrower frames: their right edge is 0.5 *
    // 0.45 W = 0.225 W, just left of ablaufpunktAuswahl at 0.7 * 0.33 W = 0.231 W. A change to the
    // width of torRahmen therefore resizes the pictures too.
    setze(torRahmen, {{torschuetzeAuswahl, 0.1, b1, 0.25, 0},
                      {gegentorSchuetzeAuswahl, 0.1, b1, 0.25, 0},
                      {torartAuswahl, 0.4, b1, 0.25, 0},
                      {gegentorArtAuswahl, 0.4, b1, 0.25, 0},
                      {torEntfernungAuswahl, 0.7, b1, 0.2, 0},
                      {gegentorEntfernungAuswahl, 0.7, b1, 0.2, 0},
                      {torVorlageAuswahl, 0.1, b2, 0.25, 0},
                      {gegentorVorlageAuswahl, 0.1, b2, 0.25, 0},
                      {torVorlageartAuswahl, 0.4, b2, 0.25, 0},
                      {gegentorVorlageartAuswahl, 0.4, b2, 0.25, 0},
                      {torschuetzeBeschriftung, 0.1, z1, 0.2, zh},
                      {gegentorSchuetzeBeschriftung, 0.1, z1, 0.2, zh},
                      {torartBeschriftung, 0.4, z1, 0.2, zh},
                      {gegentorArtBeschriftung, 0.4, z1, 0.2, zh},
                      {torEntfernungBeschriftung, 0.7, z1, 0.2, zh},
                      {gegentorEntfernungBeschriftung, 0.7, z1, 0.2, zh},
                      {torVorlageBeschriftung, 0.1, z2, 0.2, zh},
                      {gegentorVorlageBeschriftung, 0.1, z2, 0.2, zh},
                      {torVorlageartBeschriftung, 0.4, z2, 0.25, zh},
                      {gegentorVorlageartBeschriftung, 0.4, z2, 0.25, zh},
                      {torSpeichernKnopf, 0.8, 0.8, 0.15, 0.15},
                      {gegentorSpeichernKnopf, 0.8, 0.8, 0.15, 0.15},
                      {wechselSpeichernKnopf, 0.8, 0.8, 0.15, 0.15},
                      {karteSpeichernKnopf, 0.8, 0.8, 0.15, 0.15},
                      {ausgewechseltAuswahl, 0.1, b1, 0.4, 0},
                      {kartenartAuswahl, 0.1, b1, 0.4, 0},
                      {eingewechseltAuswahl, 0.1, b2, 0.4, 0},
                      {kartenspielerAuswahl, 0.1, b2, 0.4, 0},
                      {wechselgrundAuswahl, 0.53, b1, 0.25, 0},
                      {kartengrundAuswahl, 0.53, b1, 0.25, 0},
                      {ausgewechseltBeschriftung, 0.1, z1, 0.4, zh},
                      {kartenartBeschriftung, 0.1, z1, 0.4, zh},
                      {eingewechseltBeschriftung, 0.1, z2, 0.4, zh},
                      {kartenspielerBeschriftung, 0.1, z2, 0.4, zh},
                      {wechselgrundBeschriftung, 0.53, z1, 0.25, zh},
                      {kartengrundBeschriftung, 0.53, z1, 0.25, zh},
                      {torBild, 0.05, 0.1, 0.45, 0.85},
                      {spielfeld, 0.05, 0.1, 0.45, 0.85}});
}

// Draws the stored events afresh, so changes made in another window show up on return. A FileError
// is reported and the list is drawn empty; the league part below still runs, and ends early
// without a readable, non-empty league name.
void SpielereignisseDialog::Activate() {
    std::vector<Spielereignis> ereignisse;
    try {
        ereignisse = spieleingeben_lesen();
    } catch (const FileError& e) {
        msgbox(e.meldung(), Knoepfe::Ok, kInfo);
    }
    ereignisliste_zeichnen(*ereignisliste, ereignisse);
    const auto liga = dateien::wert_wenn_lesbar(dateien::aktuelle_liga);
    if (!liga || liga->toText().isEmpty()) return;
    listenAnlegen(liga->toText(), {.nur_bei_fehlender_freundschaftsliste = true});
}

// Common path of the four save buttons. texte has a fixed order for each art, with nullopt in the
// places it does not use; nach_minute goes on to ereignis_anhaengen and is true for Tor alone.
void SpielereignisseDialog::ereignisSpeichern(const QString& art, const std::array<std::optional<QString>, 5>& texte,
                               bool nach_minute) {
    const std::optional<int> minute = minute_aus_text(minuteAuswahl->text());
    // A minute that cannot be read ends the save before anything is appended, and the boxes keep
    // their texts for a second try.
    if (!minute) {
        msgbox(kMeldungMinute, Knoepfe::Ok, kInfo);
        return;
    }
    ereignisliste_zeichnen(*ereignisliste, ereignis_anhaengen(art, texte, *minute, nach_minute));
}

// The order is scorer, kind of goal, assist, kind of assist, distance, and gegentorSpeichern keeps
// the same one. The art must stay exactly Tor or Gegentor, since ereignisliste_zeichnen compares
// these strings to write goals in white.
void SpielereignisseDialog::torSpeichern() {
    ereignisSpeichern(QStringLiteral("Tor"),
                      {torschuetzeAuswahl->text(), torartAuswahl->text(), torVorlageAuswahl->text(),
                       torVorlageartAuswahl->text(), torEntfernungAuswahl->text()},
                      true);
}

void SpielereignisseDialog::gegentorSpeichern() {
    ereignisSpeichern(QStringLiteral("Gegentor"),
                      {gegentorSchuetzeAuswahl->text(), gegentorArtAuswahl->text(), gegentorVorlageAuswahl->text(),
                       gegentorVorlageartAuswahl->text(), gegentorEntfernungAuswahl->text()},
                      false);
}

void SpielereignisseDialog::wechselSpeichern() {
    ereignisSpeichern(QStringLiteral("Auswechslungen"),
                      {ausgewechseltAuswahl->text(), eingewechseltAuswahl->text(), wechselgrundAuswahl->text(),
                       std::nullopt, std::nullopt},
                      false);
}

// The kind of card comes first and the player second, unlike a substitution, which starts with a
// player.
void SpielereignisseDialog::karteSpeichern() {
    ereignisSpeichern(QStringLiteral("Karten"),
                      {kartenartAuswahl->text(), kartenspielerAuswahl->text(), kartengrundAuswahl->text(), std::nullopt,
                       std::nullopt},
                      false);
}

void SpielereignisseDialog::torpunktLoeschen() { totreffer_schreiben({}); }

// Replaces the stored points by default ones and wipes the marks; clear() takes the pitch with it,
// so the pitch is drawn again.
void SpielereignisseDialog::torablaufLoeschen() {
    torablauf_schreiben({});
    spielfeld->clear();
    spielfeld_zeichnen(*spielfeld);
}

// The mark is drawn at the raw position but stored as a fraction, so the stored point does not
// depend on the picture's size: x = 1000 in a picture 4000 wide becomes 0.25. There is one goal
// point, and a new click replaces it.
void SpielereignisseDialog::torpunktSetzen(int, int, double x, double y) {
    torpunkt_zeichnen(*torBild, x, y);
    totreffer_schreiben({x / torBild->breite(), y / torBild->hoehe()});
}

// Reads the stored points, replaces the one chosen in ablaufpunktAuswahl and writes them back
// together, so the other three survive. A click in the middle with Vorlage1 chosen sets p[1] to
// (0.5, 0.5).
void SpielereignisseDialog::ablaufpunktSetzen(int, int, double x, double y) {
    Ablaufpunkte p = torablauf_lesen();
    const int i = kPositionen.indexOf(ablaufpunktAuswahl->text());
    // A text that is none of the four positions gives -1: no point changes, and the stored ones
    // are written back and drawn as they were.
    if (i >= 0) p[static_cast<std::size_t>(i)] = {x / spielfeld->breite(), y / spielfeld->hoehe()};
    torablauf_schreiben(p);
    torablauf_zeichnen(*spielfeld, p);
}

void SpielereignisseDialog::alleDatenLoeschen() { ereignisse_leeren(); }

void SpielereignisseDialog::letztesElementLoeschen() {
    ereignisliste_zeichnen(*ereignisliste, letztes_ereignis_entfernen());
}

void SpielereignisseDialog::zurueckZurAufstellung() {
    Hide();
    oeffnen<AufstellungFenster>();
}

// Goes from checks to questions to the plan, with ereignisspiel_schreiben reached last; a No to
// any question returns before it.
void SpielereignisseDialog::spieldateiSpeichern() {
    // The opponent as typed: a club's name may hold "/" ("SG A/B"); its files keep it as "∕".
    const QString gegner = gegnerAuswahl->text();
    const bool freundschaft = freundschaftsspielHaken->value() == 1;
    const bool pokal = pokalspielHaken->value() == 1;
    // A game is a friendly, a cup game or, with neither box ticked, a league game; both ticks
    // together are turned away.
    if (freundschaft && pokal) {
        msgbox(kMeldungBeideArten, Knoepfe::Ok, kInfo);
        return;
    }
    const std::optional<Date> datum = datum_aus_text(datumFeld->text());
    if (!datum) {
        msgbox(kMeldungDatumsangabe, Knoepfe::Ok, kInfo);
        return;
    }
    Ereignisspiel spiel;
    spiel.gegner = gegner;
    spiel.saison = saisonAuswahl->text();
    spiel.heim_ausw = spielortAuswahl->text();
    spiel.freundschaft = freundschaft;
    spiel.pokal = pokal;
    spiel.datum = *datum;
    const bool ligaspiel = !freundschaft && !pokal;
    // Friendlies and cup games are confirmed here. A league game gets its own question inside the
    // try, after the league has been read, so a league that cannot be read is reported before that
    // question is asked.
    if (!ligaspiel && msgbox(kFrageFsPs, Knoepfe::JaNein, kInfo) != Antwort::Ja) return;
    QString liga;
    Speicherplan plan;
    try {
        liga = dateien::aktuelle_liga_lesen();
        if (ligaspiel && msgbox(kFrageLigaspiel, Knoepfe::JaNein, kInfo) != Antwort::Ja) return;
        // Lineup and tactics are not entered in this dialog but taken from the lineup window as
        // they stand at this moment.
        AufstellungFenster& brett = Forms::of<AufstellungFenster>();
        spiel.aufstellung = brett.aufstellung();
        spiel.taktik = brett.taktik();
        plan = ereignisspiel_planen(spiel, liga);
    } catch (const PathError& e) {
        msgbox(e.meldung(), Knoepfe::Ok, kInfo);
        return;
    } catch (const FileError&) {
        msgbox(kMeldungDatumsangabe, Knoepfe::Ok, kInfo);
        return;
    }
    // The game is already recorded: Yes writes over it, No leaves it. Either way the method ends
    // here, so the dialog stays open and the main window's list is not refilled.
    if (plan.schon_erfasst) {
        if (msgbox(kFrageUeberschreiben, Knoepfe::JaNein, kInfo) == Antwort::Ja) ereignisspiel_schreiben(plan, liga);
        return;
    }
    ereignisspiel_schreiben(plan, liga);
    if (!ligaspiel) {
        msgbox(kMeldungErfasst);
        Hide();
        return;
    }
    msgbox(kMeldungLigaspiel, Knoepfe::Ok, kInfo);
    // The list is refilled only if the main window is loaded. It is cleared first, as the entries
    // would otherwise be added to the old ones, and takes its keys from plan.liste without another
    // read here.
    if (Forms::isLoaded<HauptFenster>()) {
        ListBox* liste = Forms::of<HauptFenster>().spieleListe;
        liste->clear();
        for (const SpielEintrag& e : plan.liste) liste->addItem(e.schluessel);
    }
    Hide();
}

// Opens the grade entry for the league game given by opponent, season and venue. The key is built
// from these three, so the date and the two check boxes play no part.
void SpielereignisseDialog::notenErfassen() {
    Ereignisspiel spiel;
    spiel.gegner = gegnerAuswahl->text();
    spiel.saison = saisonAuswahl->text();
    spiel.heim_ausw = spielortAuswahl->text();
    // Grades belong to a recorded league game: without its game file nothing is created and
    // the grade entry does not open, as the message says.
    const QString schluessel = ereignisspiel_ligaschluessel(spiel);
    if (!dateiExistiert(spieldatei_pfad(spieldatei_praefix(SpielArt::Ligaspiele) + schluessel))) {
        msgbox(kMeldungKeineSpieldatei, Knoepfe::Ok, kInfo);
        return;
    }
    // An index fault comes back through the pointer, so it can be shown and the grade entry still
    // opens afterwards.
    std::optional<QString> indexfehler;
    leere_notendatei_anlegen(schluessel, &indexfehler);
    if (indexfehler) msgbox(*indexfehler, Knoepfe::Ok, kInfo);
    noten_oeffnen(schluessel);
}

// Shifts the date by whole days, across month and year ends: 1.1.2024 moved by -1 is 31 December
// 2023. The result goes back as text, so Date::toString must write a form that datum_aus_text can
// read, or the next click would be refused. Unreadable text is reported and stays in the field.
void SpielereignisseDialog::datumVerschieben(int tage) {
    const std::optional<Date> d = datum_aus_text(datumFeld->text());
    if (!d) {
        msgbox(kMeldungDatumsangabe, Knoepfe::Ok, kInfo);
        return;
    }
    datumFeld->setText(d->addDays(tage).toString());
}

void SpielereignisseDialog::tagZurueck() { datumVerschieben(-1); }
void SpielereignisseDialog::tagVor() { datumVerschieben(1); }
void SpielereignisseDialog::schliessen() { Hide(); }
void SpielereignisseDialog::infoZeigen() { msgbox(kMeldungInfoFsPs, Knoepfe::Ok, kInfo); }

void SpielereignisseDialog::ereignisseDrucken() {
    // The summary page prints at every click; until it is attached, nothing happens.
    if (const auto& drucken = hauptfenster_prozeduren().spielzusammenfassung_drucken) drucken();
}

void ereignisdialog_registrieren() { Forms::registerForm<SpielereignisseDialog>(); }

}  // namespace pwk
