#include "match/tactic_editor.h"

#include "core/dateien/paths.h"
#include "match/match_common.h"
#include "match/match_drawings.h"
#include "platform/fehlergrenze.h"
#include "platform/fonts.h"
#include "platform/msgbox.h"
#include "platform/picture_drawing.h"

#include "core/dateien/numbers.h"

namespace pwk {

namespace {

const QString kInfo = QStringLiteral("Info");
const QColor kKante = RGB(80, 80, 80);

using Preset = std::vector<std::pair<int, Taktikposition>>;

Taktikposition bei(double x, double y) { return Taktikposition::bei(x, y); }

const Preset kTorwart{{1, bei(0.5, 0.9)}};
const Preset kViererkette{{2, bei(0.15, 0.65)}, {3, bei(0.38, 0.65)}, {4, bei(0.61, 0.65)}, {5, bei(0.84, 0.65)}};
const Preset kLibero{{2, bei(0.25, 0.65)}, {3, bei(0.75, 0.65)}, {4, bei(0.5, 0.6)}, {5, bei(0.5, 0.7)}};
const Preset kViererMittelfeld{{6, bei(0.15, 0.45)}, {7, bei(0.38, 0.45)}, {8, bei(0.61, 0.45)}, {9, bei(0.84, 0.45)}};
const Preset kDefensivesMittelfeld{{6, bei(0.25, 0.4)}, {7, bei(0.75, 0.4)}, {8, bei(0.5, 0.38)}, {9, bei(0.5, 0.5)}};
const Preset kZweiStuermer{{10, bei(0.38, 0.25)}, {11, bei(0.61, 0.25)}};

Preset vierVierZwei() {
    Preset p;
    for (const Preset* teil : {&kTorwart, &kViererkette, &kViererMittelfeld, &kZweiStuermer})
        p.insert(p.end(), teil->begin(), teil->end());
    return p;
}

// A marker centred on (x, y): 0.2 of the picture wide, 0.06 high, light top and left
// edges, dark bottom and right edges, its label in black.
void marke(PictureBox& b, double x, double y, const QColor& fuellung, const QString& text) {
    const double w = b.breite();
    const double h = b.hoehe();
    const double x1 = x - 0.1 * w, y1 = y - 0.03 * h, x2 = x + 0.1 * w, y2 = y + 0.03 * h;
    b.filledBox(x1, y1, x2, y2, fuellung);
    b.line(x1, y1, x2, y1, kWeiss);
    b.line(x1, y1, x1, y2, kWeiss);
    b.line(x1, y2, x2, y2, kKante);
    b.line(x2, y1, x2, y2, kKante);
    b.foreColor = kSchwarz;
    b.currentX = x1 + 0.01 * w;
    b.currentY = y1 + 0.01 * h;
    b.print(text);
}

}  // namespace

TaktikEditorFenster::TaktikEditorFenster() : Form(kName) {
    setWindowTitle(QStringLiteral("Neue Taktik eingeben"));
    setFont(zeichenSchrift(QStringLiteral("Tahoma"), 8));
    Picture1 = new PictureBox(this, QStringLiteral("Picture1"));
    Label1 = new Label(this, QStringLiteral("Label1"), QStringLiteral("Anzahl der Positionen"));
    List1 = new ListBox(this, QStringLiteral("List1"));
    Label2 = new Label(this, QStringLiteral("Label2"), QStringLiteral("Auswahl der Position:"));
    List2 = new ListBox(this, QStringLiteral("List2"));
    Command1 = knopf(this, "Command1", QStringLiteral("alle Positionen löschen"));
    Command3 = knopf(this, "Command3", QStringLiteral("Towart"));
    Command4 = knopf(this, "Command4", QStringLiteral("Viererkette"));
    Command5 = knopf(this, "Command5", QStringLiteral("Libero, zwei Manndecker"));
    Command6 = knopf(this, "Command6", QStringLiteral("4-4-2"));
    Command7 = knopf(this, "Command7", QStringLiteral("vierer Mittelfeld"));
    Command8 = knopf(this, "Command8", QStringLiteral("defensives Mittelfeld"));
    Command9 = knopf(this, "Command9", QStringLiteral("zwei Stürmer"));
    Label3 = new Label(this, QStringLiteral("Label3"), QStringLiteral("Name der Taktik:"));
    Text1 = new TextBox(this, QStringLiteral("Text1"));
    Command2 = knopf(this, "Command2", QStringLiteral("Speichern"));
    Command10 = knopf(this, "Command10", QStringLiteral("Formular schließen"));

    verbinden(Picture1, &PictureBox::mouseDown, this,
            [this](int k, int u, double x, double y) { Picture1_MouseDown(k, u, x, y); });
    verbinden(Picture1, &PictureBox::mouseMove, this,
            [this](int k, int u, double x, double y) { Picture1_MouseMove(k, u, x, y); });
    verbinden(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    verbinden(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    verbinden(Command3, &QPushButton::clicked, this, [this] { voreinstellung(kTorwart); });
    verbinden(Command4, &QPushButton::clicked, this, [this] { voreinstellung(kViererkette); });
    verbinden(Command5, &QPushButton::clicked, this, [this] { voreinstellung(kLibero); });
    verbinden(Command6, &QPushButton::clicked, this, [this] { voreinstellung(vierVierZwei()); });
    verbinden(Command7, &QPushButton::clicked, this, [this] { voreinstellung(kViererMittelfeld); });
    verbinden(Command8, &QPushButton::clicked, this, [this] { voreinstellung(kDefensivesMittelfeld); });
    verbinden(Command9, &QPushButton::clicked, this, [this] { voreinstellung(kZweiStuermer); });
    verbinden(Command10, &QPushButton::clicked, this, [this] { Hide(); });
}

void TaktikEditorFenster::Load() {
    const QSizeF groesse = fenster_mittig_setzen(this, 0.75, 0.5);
    const double W = groesse.width();
    const double H = groesse.height();
    setzeLageTwips(Picture1, 0.05 * W, 0.05 * H, 0.45 * W, 0.8 * H);
    setzeLageTwips(Label1, 0.51 * W, 0.05 * H, 0.2 * W, 0.03 * H);
    setzeLageTwips(List1, 0.51 * W, 0.09 * H, 0.35 * W, 0.09 * H);
    setzeLageTwips(Label2, 0.51 * W, 0.19 * H, 0.2 * W, 0.03 * H);
    setzeLageTwips(List2, 0.51 * W, 0.23 * H, 0.35 * W, 0.1 * H);
    setzeLageTwips(Command1, 0.51 * W, 0.35 * H, 0.2 * W, 0.06 * H);
    setzeLageTwips(Command3, 0.51 * W, 0.42 * H, 0.2 * W, 0.06 * H);
    setzeLageTwips(Command4, 0.51 * W, 0.49 * H, 0.2 * W, 0.06 * H);
    setzeLageTwips(Command5, 0.51 * W, 0.56 * H, 0.2 * W, 0.06 * H);
    setzeLageTwips(Command6, 0.73 * W, 0.35 * H, 0.2 * W, 0.06 * H);
    setzeLageTwips(Command7, 0.73 * W, 0.42 * H, 0.2 * W, 0.06 * H);
    setzeLageTwips(Command8, 0.73 * W, 0.49 * H, 0.2 * W, 0.06 * H);
    setzeLageTwips(Command9, 0.73 * W, 0.56 * H, 0.2 * W, 0.06 * H);
    setzeLageTwips(Label3, 0.51 * W, 0.75 * H, 0.2 * W, 0.03 * H);
    setzeLageTwips(Text1, 0.51 * W, 0.79 * H, 0.2 * W, 0.05 * H);
    setzeLageTwips(Command2, 0.72 * W, 0.77 * H, 0.12 * W, 0.08 * H);
    setzeLageTwips(Command10, 0.85 * W, 0.77 * H, 0.12 * W, 0.08 * H);
    Picture1->setBackColor(RGB(0, 192, 0));

    for (int n = 7; n <= 11; ++n) List1->addItem(QString::number(n));
    List1->setCurrentRow(List1->count() - 1);
    for (int n = 1; n <= kTaktSlots; ++n) List2->addItem(QString::number(n));
    List2->setCurrentRow(0);
    Text1->setText(QStringLiteral("[Dateiname]"));
}

void TaktikEditorFenster::Activate() { taktik_positionen_zeichnen(); }

int TaktikEditorFenster::positionenAnzahl() const { return List1->listIndex() < 0 ? 0 : List1->text().toInt(); }
int TaktikEditorFenster::gewaehltePosition() const { return List2->listIndex() < 0 ? 0 : List2->text().toInt(); }

void TaktikEditorFenster::taktik_positionen_zeichnen() {
    const std::vector<Positionszone> zonen = taktikzonen_lesen();
    const Taktslots plaetze = takt_lesen();
    PictureBox& b = *Picture1;
    const double w = b.breite();
    const double h = b.hoehe();
    b.clear();
    spielfeld_linien(b, w, h, kWeiss, 4);

    b.fontName = QStringLiteral("Tahoma");
    for (const Positionszone& z : zonen) {
        b.box(z.x1 * w, z.y1 * h, z.x2 * w, z.y2 * h, kKante);
        kasten_zeichnen(b, z.x1 * w, z.y1 * h, z.x1 * w + 0.07 * w, z.y1 * h + 0.04 * h, RGB(210, 210, 210));
        b.fontBold = true;
        b.foreColor = kWeiss;
        b.currentX = z.x1 * w + 0.01 * w;
        b.currentY = z.y1 * h;
        b.print(z.code);
        b.foreColor = kSchwarz;
    }
    const int anzahl = std::min(positionenAnzahl(), kTaktSlots);
    for (int k = 1; k <= anzahl; ++k) {
        const Taktikposition& p = plaetze[static_cast<std::size_t>(k - 1)];
        if (!p.gesetzt()) continue;
        marke(b, p.x * w, p.y * h, RGB(0, 255, 0), zone_von(zonen, p.x, p.y) + QStringLiteral(" P") + strForm(k));
    }
}

void TaktikEditorFenster::Picture1_MouseDown(int, int, double x, double y) {
    const int position = gewaehltePosition();
    if (position < 1 || position > kTaktSlots) return;
    Taktslots plaetze = takt_lesen();
    plaetze[static_cast<std::size_t>(position - 1)] = Taktikposition::bei(x / Picture1->breite(), y / Picture1->hoehe());
    takt_schreiben(plaetze);
    taktik_positionen_zeichnen();
}

void TaktikEditorFenster::Picture1_MouseMove(int, int, double x, double y) {
    taktik_positionen_zeichnen();
    marke(*Picture1, x, y, kWeiss, QStringLiteral("P") + QString::number(gewaehltePosition()));
}

void TaktikEditorFenster::voreinstellung(const std::vector<std::pair<int, Taktikposition>>& vorgabe) {
    Taktslots plaetze = takt_lesen();
    for (const auto& [slot, pos] : vorgabe) plaetze[static_cast<std::size_t>(slot - 1)] = pos;
    takt_schreiben(plaetze);
    taktik_positionen_zeichnen();
}

void TaktikEditorFenster::Command1_Click() {
    takt_schreiben(Taktslots{});
    taktik_positionen_zeichnen();
}

void TaktikEditorFenster::Command2_Click() {
    const QString name = Text1->text();
    if (name.contains(u'/')) {
        Text1->setText(QStringLiteral("[Ändern]"));
        msgbox(kMeldungKeinSchraegstrich, Knoepfe::Ok, kInfo);
        return;
    }
    // A name that cannot stand in a file name is refused before anything is written.
    if (!nameIstSicher(QStringLiteral("TK_") + name)) {
        msgbox(kMeldungTaktikname, Knoepfe::Ok, kInfo);
        return;
    }
    if (msgbox(kFrageTaktikSpeichern, Knoepfe::JaNein, kInfo) != Antwort::Ja) return;
    const Taktslots plaetze = takt_lesen();
    const int anzahl = std::min(positionenAnzahl(), kTaktSlots);
    // The tactic's file first, so the list never names a tactic without its file.
    taktik_schreiben(name, std::vector<Taktikposition>(plaetze.begin(), plaetze.begin() + anzahl));
    QStringList alle = taktiken_alle_lesen();
    alle.append(name);
    taktiken_alle_schreiben(alle);
    msgbox(kMeldungTaktikGespeichert, Knoepfe::Ok, kInfo);
}

}  // namespace pwk
