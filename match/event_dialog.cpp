#include "match/event_dialog.h"

#include "core/date.h"
#include "core/gemeinsame_dateien.h"
#include "core/kader.h"
#include "core/liga_dateien.h"
#include "core/paths.h"
#include "mainwindow/main_window.h"
#include "match/ereignis_zeichnungen.h"
#include "match/grade_entry.h"
#include "match/lineup_board.h"
#include "match/match_drawings.h"
#include "match/match_common.h"
#include "match/match_lists.h"
#include "platform/fehlergrenze.h"
#include "platform/msgbox.h"

#include <QRegularExpression>

namespace pwk {

namespace {

const QString kInfo = QStringLiteral("Info");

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

const QStringList kTorarten{"Schuss mit rechts", "Schuss mit links", "Kopfball", "direkter Freistoss", "Elfmeter",
                            "abgefälscht"};
const QStringList kEntfernungen{"1 Meter", "5 Meter", "10 Meter", "20 Meter", "25 Meter", "40 Meter"};
const QStringList kVorlagearten{"langer Pass", "kurzer Pass", "Flanke", "Eckball", "Freistoss", "Kopfball",
                                "Doppelpass"};
const QStringList kWechselgruende{"Taktik", "Verletzung", "Rot gefährdet", "Disziplinlosigkeit",
                                  "schlechte Leistung", "Spielpraxis", "Zuschauer wollen es so..."};
const QStringList kKartenarten{"Rot", "Gelb", "Gelb/Rot"};
const QStringList kKartengruende{"Tätlichkeit", "Foulspiel", "Meckern", "nichts"};
const QStringList kPositionen{"Torschütze", "Vorlage1", "Vorlage2", "Vorlage3"};

}  // namespace

SpielereignisseDialog::SpielereignisseDialog() : Form(kName) {
    setWindowTitle(QStringLiteral("Spielereignisse"));
    Frame8 = rahmen(this, "Frame8", {});
    Frame9 = rahmen(this, "Frame9", {});
    Frame7 = rahmen(this, "Frame7", QStringLiteral("Datei"));
    Frame1 = rahmen(this, "Frame1", QStringLiteral("Tor:"));
    Frame2 = rahmen(this, "Frame2", QStringLiteral("Gegentor"));
    Frame3 = rahmen(this, "Frame3", QStringLiteral("Auswechslungen:"));
    Frame4 = rahmen(this, "Frame4", QStringLiteral("Karten:"));
    Frame5 = rahmen(this, "Frame5", QStringLiteral("WO ging der Ball rein?"));
    Frame6 = rahmen(this, "Frame6", QStringLiteral("Positionierung der Vorlage und des Abschlusses"));

    Command7 = knopf(Frame8, "Command7", QStringLiteral("alle Daten löschen"));
    Command8 = knopf(Frame8, "Command8", QStringLiteral("letztes Element löschen"));
    Command9 = knopf(Frame8, "Command9", QStringLiteral("zurück zur Aufstellung"));
    Command11 = knopf(Frame8, "Command11", QStringLiteral("Noten"));
    Check1 = new CheckBox(Frame8, QStringLiteral("Check1"), QStringLiteral("Freundschaftsspiel"));
    Check2 = new CheckBox(Frame8, QStringLiteral("Check2"), QStringLiteral("Pokalspiel"));
    Combo19 = new ComboBox(Frame8, QStringLiteral("Combo19"));
    Combo20 = new ComboBox(Frame8, QStringLiteral("Combo20"));
    Combo21 = new ComboBox(Frame8, QStringLiteral("Combo21"));
    Command15 = knopf(Frame8, "Command15", QStringLiteral("Info FS PS"));
    Label18 = new Label(Frame8, QStringLiteral("Label18"), QStringLiteral("Datum (FS und PS)"));
    Text1 = new TextBox(Frame8, QStringLiteral("Text1"));
    Command12 = knopf(Frame8, "Command12", QStringLiteral("<"));
    Command13 = knopf(Frame8, "Command13", QStringLiteral(">"));

    Command10 = knopf(Frame9, "Command10", QStringLiteral("Spieldatei speichern"));
    Command16 = knopf(Frame9, "Command16", QStringLiteral("Ereignisse drucken"));
    Command14 = knopf(Frame9, "Command14", QStringLiteral("Schließen"));

    Picture3 = new PictureBox(Frame7, QStringLiteral("Picture3"));
    Label17 = new Label(Frame7, QStringLiteral("Label17"), QStringLiteral("Spielminute"));
    Combo18 = new ComboBox(Frame7, QStringLiteral("Combo18"));

    const auto box = [](Frame* f, const char* name) { return new ComboBox(f, QString::fromLatin1(name)); };
    const auto label = [](Frame* f, const char* name, const char* text) {
        return new Label(f, QString::fromLatin1(name), QString::fromUtf8(text));
    };
    Label1 = label(Frame1, "Label1", "Torschütze");
    Label2 = label(Frame1, "Label2", "Art");
    Label5 = label(Frame1, "Label5", "Entfernung");
    Label3 = label(Frame1, "Label3", "Vorlage:");
    Label4 = label(Frame1, "Label4", "Art");
    Combo1 = box(Frame1, "Combo1");
    Combo2 = box(Frame1, "Combo2");
    Combo5 = box(Frame1, "Combo5");
    Combo3 = box(Frame1, "Combo3");
    Combo4 = box(Frame1, "Combo4");
    Command1 = knopf(Frame1, "Command1", QStringLiteral("Speichern"));
    Label6 = label(Frame2, "Label6", "Torschütze");
    Label7 = label(Frame2, "Label7", "Art");
    Label8 = label(Frame2, "Label8", "Entfernung:");
    Label9 = label(Frame2, "Label9", "Vorlage:");
    Label10 = label(Frame2, "Label10", "Art");
    Combo6 = box(Frame2, "Combo6");
    Combo7 = box(Frame2, "Combo7");
    Combo8 = box(Frame2, "Combo8");
    Combo9 = box(Frame2, "Combo9");
    Combo10 = box(Frame2, "Combo10");
    Command2 = knopf(Frame2, "Command2", QStringLiteral("Speichern"));
    Label11 = label(Frame3, "Label11", "ausgewechselt wurde:");
    Label12 = label(Frame3, "Label12", "eingewechselt wurde:");
    Label13 = label(Frame3, "Label13", "Grund:");
    Combo11 = box(Frame3, "Combo11");
    Combo12 = box(Frame3, "Combo12");
    Combo13 = box(Frame3, "Combo13");
    Command3 = knopf(Frame3, "Command3", QStringLiteral("Speichern"));
    Label14 = label(Frame4, "Label14", "Art der Karte:");
    Label15 = label(Frame4, "Label15", "Spieler:");
    Label16 = label(Frame4, "Label16", "Grund:");
    Combo14 = box(Frame4, "Combo14");
    Combo15 = box(Frame4, "Combo15");
    Combo16 = box(Frame4, "Combo16");
    Command4 = knopf(Frame4, "Command4", QStringLiteral("Speichern"));
    Picture1 = new PictureBox(Frame5, QStringLiteral("Picture1"));
    Command5 = knopf(Frame5, "Command5", QStringLiteral("löschen"));
    Picture2 = new PictureBox(Frame6, QStringLiteral("Picture2"));
    Combo17 = box(Frame6, "Combo17");
    Command6 = knopf(Frame6, "Command6", QStringLiteral("löschen"));
    Picture1->setBackColor(RGB(0, 192, 0));
    Picture2->setBackColor(RGB(0, 192, 0));

    const std::pair<CommandButton*, void (SpielereignisseDialog::*)()> knoepfe[] = {
        {Command1, &SpielereignisseDialog::Command1_Click},   {Command2, &SpielereignisseDialog::Command2_Click},
        {Command3, &SpielereignisseDialog::Command3_Click},   {Command4, &SpielereignisseDialog::Command4_Click},
        {Command5, &SpielereignisseDialog::Command5_Click},   {Command6, &SpielereignisseDialog::Command6_Click},
        {Command7, &SpielereignisseDialog::Command7_Click},   {Command8, &SpielereignisseDialog::Command8_Click},
        {Command9, &SpielereignisseDialog::Command9_Click},   {Command10, &SpielereignisseDialog::Command10_Click},
        {Command11, &SpielereignisseDialog::Command11_Click}, {Command12, &SpielereignisseDialog::Command12_Click},
        {Command13, &SpielereignisseDialog::Command13_Click}, {Command14, &SpielereignisseDialog::Command14_Click},
        {Command15, &SpielereignisseDialog::Command15_Click}, {Command16, &SpielereignisseDialog::Command16_Click}};
    for (const auto& [k, f] : knoepfe) verbinden(k, &QPushButton::clicked, this, [this, f = f] { (this->*f)(); });
    verbinden(Picture1, &PictureBox::mouseDown, this,
              [this](int k, int u, double x, double y) { Picture1_MouseDown(k, u, x, y); });
    verbinden(Picture2, &PictureBox::mouseDown, this,
              [this](int k, int u, double x, double y) { Picture2_MouseDown(k, u, x, y); });
}

void SpielereignisseDialog::Load() {
    Combo14->setText(QStringLiteral("Rot"));
    Text1->setText(heute().toString());

    // A missing or damaged selection, league or squad file leaves its lists empty; its
    // fault is named once.
    QString fehler;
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
    versuch([&] {
        const KaderDaten k = kader_lesen(dateien::aktueller_kader_lesen());
        for (int p = 1; p <= k.kader_anzahl; ++p) spieler.append(k.kader_name[p].toText());
    });

    fuellen(Combo20, liga.teams);
    Combo19->setText(liga.saison.toText());
    Combo20->setText(liga.teams.size() >= 2 ? liga.teams.at(1) : QString());
    fuellen(Combo21, {QStringLiteral("_(Heim)"), QStringLiteral("_(Ausw)")});
    Combo21->setText(QStringLiteral("_(Heim)"));
    for (ComboBox* b : {Combo1, Combo3, Combo6, Combo9, Combo11, Combo12, Combo15}) {
        fuellen(b, spieler);
        b->setText(kSpielerPlatzhalter);
    }
    Combo13->setText(QStringLiteral("[Grund]"));
    Combo16->setText(QStringLiteral("[Grund]"));
    fuellen(Combo14, kKartenarten);
    fuellen(Combo13, kWechselgruende);
    fuellen(Combo16, kKartengruende);
    for (ComboBox* b : {Combo2, Combo4, Combo5, Combo10}) b->setText(QStringLiteral("[Art]"));
    fuellen(Combo2, kTorarten);
    fuellen(Combo7, kTorarten);
    Combo7->setText(QStringLiteral("[Art]"));
    fuellen(Combo8, kEntfernungen);
    fuellen(Combo5, kEntfernungen);
    Combo8->setText(QStringLiteral("[Meter]"));
    fuellen(Combo4, kVorlagearten);
    fuellen(Combo10, kVorlagearten);
    fuellen(Combo17, kPositionen);
    Combo17->setText(QStringLiteral("Torschütze"));
    platzieren();
    for (int m = 1; m <= 120; ++m) Combo18->addItem(QString::number(m));
    Combo18->setText(QStringLiteral("1"));
    spielfeld_zeichnen(*Picture2);
    torrahmen_zeichnen(*Picture1);
    if (!fehler.isEmpty()) msgbox(fehler, Knoepfe::Ok, kInfo);
}

void SpielereignisseDialog::platzieren() {
    const QSizeF haupt = hauptfenster_groesse_twips();
    const double W = 0.95 * haupt.width();
    const double H = 0.95 * haupt.height();
    setzeLageTwips(this, (bildschirmBreiteTwips() - W) / 2, (bildschirmHoeheTwips() - H) / 2, W, H);
    struct Lage {
        QWidget* w;
        double l, o, b, h;
    };
    for (const Lage& f : {Lage{Frame1, 0.01, 0.1, 0.45, 0.2}, Lage{Frame2, 0.01, 0.31, 0.45, 0.2},
                          Lage{Frame3, 0.01, 0.53, 0.45, 0.2}, Lage{Frame4, 0.01, 0.74, 0.45, 0.2},
                          Lage{Frame5, 0.47, 0.53, 0.33, 0.2}, Lage{Frame6, 0.47, 0.74, 0.33, 0.2},
                          Lage{Frame7, 0.47, 0.1, 0.45, 0.4}, Lage{Frame8, 0.01, 0.01, 0.91, 0.09},
                          Lage{Frame9, 0.81, 0.53, 0.11, 0.41}}) {
        setzeLageTwips(f.w, f.l * W, f.o * H, f.b * W, f.h * H);
    }
    const auto setze = [](Frame* bezug, const std::vector<Lage>& lagen) {
        const QRectF r = lageTwips(bezug);
        for (const Lage& l : lagen) {
            const double hoehe = l.h > 0 ? l.h * r.height() : lageTwips(l.w).height();
            setzeLageTwips(l.w, l.l * r.width(), l.o * r.height(), l.b * r.width(), hoehe);
        }
    };
    setze(Frame9, {{Command10, 0.1, 0.3, 0.8, 0.1}, {Command16, 0.1, 0.42, 0.8, 0.1}, {Command14, 0.1, 0.85, 0.8, 0.1}});
    setze(Frame5, {{Combo17, 0.7, 0.45, 0.29, 0}, {Command5, 0.8, 0.8, 0.15, 0.15}, {Command6, 0.8, 0.8, 0.15, 0.15}});
    setze(Frame8, {{Command7, 0.05, 0.2, 0.07, 0.7},  {Command8, 0.12, 0.2, 0.07, 0.7},  {Command9, 0.19, 0.2, 0.07, 0.7},
                   {Command11, 0.26, 0.2, 0.07, 0.7}, {Check1, 0.35, 0.2, 0.15, 0.25},   {Check2, 0.35, 0.45, 0.15, 0.25},
                   {Combo19, 0.5, 0.2, 0.15, 0},      {Combo20, 0.5, 0.55, 0.15, 0},     {Combo21, 0.66, 0.2, 0.1, 0},
                   {Command15, 0.66, 0.55, 0.1, 0.3}, {Label18, 0.78, 0.2, 0.2, 0.2},    {Text1, 0.78, 0.4, 0.1, 0.2},
                   {Command12, 0.89, 0.4, 0.05, 0.35}, {Command13, 0.94, 0.4, 0.05, 0.35}});
    setze(Frame7, {{Picture3, 0.05, 0.1, 0.85, 0.8}, {Label17, 0.05, 0.91, 0.25, 0.05}, {Combo18, 0.25, 0.91, 0.25, 0}});
    setze(Frame1, {{Combo1, 0.1, 0.45, 0.25, 0},   {Combo6, 0.1, 0.45, 0.25, 0},  {Combo2, 0.4, 0.45, 0.25, 0},
                   {Combo7, 0.4, 0.45, 0.25, 0},   {Combo5, 0.7, 0.45, 0.2, 0},   {Combo8, 0.7, 0.45, 0.2, 0},
                   {Combo3, 0.1, 0.7, 0.25, 0},    {Combo9, 0.1, 0.7, 0.25, 0},   {Combo4, 0.4, 0.7, 0.25, 0},
                   {Combo10, 0.4, 0.7, 0.25, 0},   {Label1, 0.1, 0.35, 0.2, 0},   {Label6, 0.1, 0.35, 0.2, 0},
                   {Label2, 0.4, 0.35, 0.2, 0},    {Label7, 0.4, 0.35, 0.2, 0},   {Label5, 0.7, 0.35, 0.2, 0},
                   {Label8, 0.7, 0.35, 0.2, 0},    {Label3, 0.1, 0.6, 0.2, 0},    {Label9, 0.1, 0.6, 0.2, 0},
                   {Label4, 0.4, 0.6, 0.25, 0},    {Label10, 0.4, 0.6, 0.25, 0},  {Command1, 0.8, 0.8, 0.15, 0.15},
                   {Command2, 0.8, 0.8, 0.15, 0.15}, {Command3, 0.8, 0.8, 0.15, 0.15}, {Command4, 0.8, 0.8, 0.15, 0.15},
                   {Combo11, 0.1, 0.45, 0.4, 0},   {Combo14, 0.1, 0.45, 0.4, 0},  {Combo12, 0.1, 0.7, 0.4, 0},
                   {Combo15, 0.1, 0.7, 0.4, 0},    {Combo13, 0.53, 0.45, 0.25, 0}, {Combo16, 0.53, 0.45, 0.25, 0},
                   {Label11, 0.1, 0.35, 0.4, 0.15}, {Label14, 0.1, 0.35, 0.4, 0.15}, {Label12, 0.1, 0.6, 0.4, 0},
                   {Label15, 0.1, 0.6, 0.4, 0},    {Label13, 0.53, 0.35, 0.25, 0}, {Label16, 0.53, 0.35, 0.25, 0},
                   {Picture1, 0.05, 0.1, 0.45, 0.85}, {Picture2, 0.05, 0.1, 0.45, 0.85}});
}

void SpielereignisseDialog::Activate() {
    std::vector<Spielereignis> ereignisse;
    try {
        ereignisse = spieleingeben_lesen();
    } catch (const FileError& e) {
        msgbox(e.meldung(), Knoepfe::Ok, kInfo);
    }
    ereignisliste_zeichnen(*Picture3, ereignisse);
    const auto liga = dateien::wert_wenn_lesbar(dateien::aktuelle_liga);
    if (!liga || liga->toText().isEmpty()) return;
    listenAnlegen(liga->toText(), {.nur_bei_fehlender_freundschaftsliste = true});
}

void SpielereignisseDialog::ereignisSpeichern(const QString& art, const std::array<std::optional<QString>, 5>& texte,
                               bool nach_minute) {
    const std::optional<int> minute = minute_aus_text(Combo18->text());
    if (!minute) {
        msgbox(kMeldungMinute, Knoepfe::Ok, kInfo);
        return;
    }
    ereignisliste_zeichnen(*Picture3, ereignis_anhaengen(art, texte, *minute, nach_minute));
}

void SpielereignisseDialog::Command1_Click() {
    ereignisSpeichern(QStringLiteral("Tor"),
                      {Combo1->text(), Combo2->text(), Combo3->text(), Combo4->text(), Combo5->text()}, true);
}

void SpielereignisseDialog::Command2_Click() {
    ereignisSpeichern(QStringLiteral("Gegentor"),
                      {Combo6->text(), Combo7->text(), Combo9->text(), Combo10->text(), Combo8->text()}, false);
}

void SpielereignisseDialog::Command3_Click() {
    ereignisSpeichern(QStringLiteral("Auswechslungen"),
                      {Combo11->text(), Combo12->text(), Combo13->text(), std::nullopt, std::nullopt}, false);
}

void SpielereignisseDialog::Command4_Click() {
    ereignisSpeichern(QStringLiteral("Karten"),
                      {Combo14->text(), Combo15->text(), Combo16->text(), std::nullopt, std::nullopt}, false);
}

void SpielereignisseDialog::Command5_Click() { totreffer_schreiben({}); }

void SpielereignisseDialog::Command6_Click() {
    torablauf_schreiben({});
    Picture2->clear();
    spielfeld_zeichnen(*Picture2);
}

void SpielereignisseDialog::Picture1_MouseDown(int, int, double x, double y) {
    torpunkt_zeichnen(*Picture1, x, y);
    totreffer_schreiben({x / Picture1->breite(), y / Picture1->hoehe()});
}

void SpielereignisseDialog::Picture2_MouseDown(int, int, double x, double y) {
    Ablaufpunkte p = torablauf_lesen();
    const int i = kPositionen.indexOf(Combo17->text());
    if (i >= 0) p[static_cast<std::size_t>(i)] = {x / Picture2->breite(), y / Picture2->hoehe()};
    torablauf_schreiben(p);
    torablauf_zeichnen(*Picture2, p);
}

void SpielereignisseDialog::Command7_Click() { ereignisse_leeren(); }

void SpielereignisseDialog::Command8_Click() { ereignisliste_zeichnen(*Picture3, letztes_ereignis_entfernen()); }

void SpielereignisseDialog::Command9_Click() {
    Hide();
    oeffnen<AufstellungFenster>();
}

void SpielereignisseDialog::Command10_Click() {
    // The opponent as typed: a club's name may hold "/" ("SG A/B"); its files keep it as "∕".
    const QString gegner = Combo20->text();
    const bool freundschaft = Check1->value() == 1;
    const bool pokal = Check2->value() == 1;
    if (freundschaft && pokal) {
        msgbox(kMeldungBeideArten, Knoepfe::Ok, kInfo);
        return;
    }
    const std::optional<Date> datum = datum_aus_text(Text1->text());
    if (!datum) {
        msgbox(kMeldungDatumsangabe, Knoepfe::Ok, kInfo);
        return;
    }
    Ereignisspiel spiel;
    spiel.gegner = gegner;
    spiel.saison = Combo19->text();
    spiel.heim_ausw = Combo21->text();
    spiel.freundschaft = freundschaft;
    spiel.pokal = pokal;
    spiel.datum = *datum;
    const bool ligaspiel = !freundschaft && !pokal;
    if (!ligaspiel && msgbox(kFrageFsPs, Knoepfe::JaNein, kInfo) != Antwort::Ja) return;
    QString liga;
    Speicherplan plan;
    try {
        liga = dateien::aktuelle_liga_lesen();
        if (ligaspiel && msgbox(kFrageLigaspiel, Knoepfe::JaNein, kInfo) != Antwort::Ja) return;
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
    if (Forms::isLoaded<HauptFenster>()) {
        ListBox* liste = Forms::of<HauptFenster>().spieleListe;
        liste->clear();
        for (const SpielEintrag& e : plan.liste) liste->addItem(e.schluessel);
    }
    Hide();
}

void SpielereignisseDialog::Command11_Click() {
    Ereignisspiel spiel;
    spiel.gegner = Combo20->text();
    spiel.saison = Combo19->text();
    spiel.heim_ausw = Combo21->text();
    // Grades belong to a recorded league game: without its game file nothing is created and
    // the grade entry does not open, as the message says.
    const QString schluessel = ereignisspiel_ligaschluessel(spiel);
    if (!dateiExistiert(spieldatei_pfad(spieldatei_praefix(SpielArt::Ligaspiele) + schluessel))) {
        msgbox(kMeldungKeineSpieldatei, Knoepfe::Ok, kInfo);
        return;
    }
    std::optional<QString> indexfehler;
    leere_notendatei_anlegen(schluessel, &indexfehler);
    if (indexfehler) msgbox(*indexfehler, Knoepfe::Ok, kInfo);
    noten_oeffnen(schluessel);
}

void SpielereignisseDialog::datumVerschieben(int tage) {
    const std::optional<Date> d = datum_aus_text(Text1->text());
    if (!d) {
        msgbox(kMeldungDatumsangabe, Knoepfe::Ok, kInfo);
        return;
    }
    Text1->setText(d->addDays(tage).toString());
}

void SpielereignisseDialog::Command12_Click() { datumVerschieben(-1); }
void SpielereignisseDialog::Command13_Click() { datumVerschieben(1); }
void SpielereignisseDialog::Command14_Click() { Hide(); }
void SpielereignisseDialog::Command15_Click() { msgbox(kMeldungInfoFsPs, Knoepfe::Ok, kInfo); }

void SpielereignisseDialog::Command16_Click() {
    // The summary page prints at every click; until it is attached, nothing happens.
    if (const auto& drucken = hauptfenster_prozeduren().spielzusammenfassung_drucken) drucken();
}

void ereignisdialog_registrieren() { Forms::registerForm<SpielereignisseDialog>(); }

}  // namespace pwk
