#include "squad/player_details.h"

#include "core/dateien/exchange_sort.h"
#include "core/dateien/numbers.h"
#include "core/dateien/store.h"
#include "platform/fehlergrenze.h"
#include "platform/msgbox.h"
#include "platform/picture_drawing.h"
#include "squad/squad_common.h"


#include <algorithm>
#include <cmath>
#include <exception>

namespace pwk {

namespace {

const QString kInfo = QStringLiteral("Info");


// The chart's rows: at most 45, at least 1.
int profilReihen(int spieler) { return std::clamp(spieler, 1, kKaderHoechstzahl); }

// Chart geometry: rows of 0.9 h / r from 0.05 h, r the player count between 1 and 45.
struct ProfilRaster {
    double w, h, zeile;
    explicit ProfilRaster(const PictureBox& b, int spieler)
        : w(b.scaleWidth()), h(b.scaleHeight()), zeile(0.9 * b.scaleHeight() / profilReihen(spieler)) {}
    double oben(int i) const { return 0.05 * h + (i - 1) * zeile; }
    double links(int n) const { return 0.35 * w + (n - 1) * 0.06 * w; }
};

}  // namespace

SpielerDetailsFenster::SpielerDetailsFenster() : Form(QString::fromUtf8(kName)) {
    setWindowTitle(QStringLiteral("Spieler Details"));
    Frame1 = new Frame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame2 = new Frame(this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Label1 = new Label(Frame1, QStringLiteral("Label1"), QStringLiteral("Kategorie"));
    Combo1 = new ComboBox(Frame1, QStringLiteral("Combo1"), false);
    Picture1 = new PictureBox(nullptr, QStringLiteral("Picture1"));
    Bildbereich_ = rollbereich_anlegen(Frame1, Picture1);
    Label2 = new Label(Frame2, QStringLiteral("Label2"), QStringLiteral("Spieler"));
    Label6 = new Label(Frame2, QStringLiteral("Label6"), QStringLiteral("Nr."));
    Combo2 = new ComboBox(Frame2, QStringLiteral("Combo2"));
    Label3 = new Label(Frame2, QStringLiteral("Label3"), QStringLiteral("Status"));
    Combo3 = new ComboBox(Frame2, QStringLiteral("Combo3"));
    Check1 = new CheckBox(Frame2, QStringLiteral("Check1"), QStringLiteral("Ausfall?"));
    Label4 = new Label(Frame2, QStringLiteral("Label4"), QStringLiteral("Beschreibung"));
    Text1 = new TextBox(Frame2, QStringLiteral("Text1"));
    Text2 = new TextBox(Frame2, QStringLiteral("Text2"));
    Text3 = new TextBox(Frame2, QStringLiteral("Text3"));
    Command5 = knopf(Frame2, "Command5", QStringLiteral("-"));
    Command6 = knopf(Frame2, "Command6", QStringLiteral("+"));
    Command7 = knopf(Frame2, "Command7", QStringLiteral("-"));
    Command8 = knopf(Frame2, "Command8", QStringLiteral("+"));
    List1 = new ListBox(Frame2, QStringLiteral("List1"));
    Command3 = knopf(Frame2, "Command3", QStringLiteral("1 Woche"));
    Command4 = knopf(Frame2, "Command4", QStringLiteral("2 Wochen"));
    Command9 = knopf(Frame2, "Command9", QStringLiteral("NEU"));
    Command10 = knopf(Frame2, "Command10", QStringLiteral("Löschen"));
    Label7 = new Label(Frame2, QStringLiteral("Label7"), QStringLiteral("Spieler"));
    Combo5 = new ComboBox(Frame2, QStringLiteral("Combo5"), false);
    Label5 = new Label(Frame2, QStringLiteral("Label5"), QStringLiteral("Position"));
    Combo4 = new ComboBox(Frame2, QStringLiteral("Combo4"), false);
    Command2 = knopf(Frame2, "Command2", QStringLiteral("Speichern"));
    Command1 = knopf(Frame2, "Command1", QStringLiteral("Schließen"));
    for (Label* l : {Label2, Label3}) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    Label6->setFrameShape(QFrame::Box);

    verbinden(Combo1, &ComboBox::click, this, [this] { spielerprofil_zeichnen(); });
    verbinden(Picture1, &PictureBox::mouseDown, this, [this](int, int, double x, double y) { spielerprofil_klick(x, y); });
    verbinden(Combo4, &ComboBox::click, this, [this] { spielerposition_setzen(); });
    verbinden(Command9, &QPushButton::clicked, this, [this] { ausfall_hinzufuegen(); });
    verbinden(Command10, &QPushButton::clicked, this, [this] { ausfall_loeschen(); });
    verbinden(Command5, &QPushButton::clicked, this, [this] { datumsfeld_verschieben(*Text2, -1); });
    verbinden(Command6, &QPushButton::clicked, this, [this] { datumsfeld_verschieben(*Text2, 1); });
    verbinden(Command7, &QPushButton::clicked, this, [this] { datumsfeld_verschieben(*Text3, -1); });
    verbinden(Command8, &QPushButton::clicked, this, [this] { datumsfeld_verschieben(*Text3, 1); });
    verbinden(Command3, &QPushButton::clicked, this, [this] { datumsfeld_verschieben(*Text3, 7); });
    verbinden(Command4, &QPushButton::clicked, this, [this] { datumsfeld_verschieben(*Text3, 14); });
    verbinden(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    verbinden(Command1, &QPushButton::clicked, this, [this] { Hide(); });
}

void SpielerDetailsFenster::Load() {
    const QSizeF g = fenster_mittig_setzen(this, 1.0, 0.85);
    const double W = g.width();
    const double H = g.height();
    setzeLageTwips(Frame1, 0.01 * W, 0.01 * H, 0.6 * W, 0.9 * H);
    setzeLageTwips(Frame2, 0.61 * W, 0.01 * H, 0.35 * W, 0.9 * H);
    const double f1w = 0.6 * W, f1h = 0.9 * H, f2w = 0.35 * W, f2h = 0.9 * H;
    setzeLageTwips(Label1, 0.01 * f1w, 0.02 * f1h, 0.4 * f1w, 0.03 * f1h);
    setzeLageTwips(Combo1, 0.01 * f1w, 0.05 * f1h, 0.4 * f1w, Combo1->sizeHint().height() * 15.0);
    setzeLageTwips(Bildbereich_, 0.01 * f1w, 0.1 * f1h, 0.95 * f1w, 0.85 * f1h);
    sichtbar_ = QSizeF(0.95 * f1w, 0.85 * f1h);
    Picture1->setzeLage(0, 0, sichtbar_.width(), sichtbar_.height());
    Picture1->setBackColor(palette().color(QPalette::Window));
    const auto lage = [&](QWidget* w, double l, double o, double b, double h) {
        setzeLageTwips(w, l * f2w, o * f2h, b * f2w, h * f2h);
    };
    const auto kombi = [&](ComboBox* c, double l, double o, double b) {
        setzeLageTwips(c, l * f2w, o * f2h, b * f2w, c->sizeHint().height() * 15.0);
    };
    lage(Label2, 0.1, 0.04, 0.8, 0.02);
    lage(Label6, 0.7, 0.04, 0.2, 0.025);
    kombi(Combo2, 0.1, 0.07, 0.8);
    lage(Label3, 0.1, 0.11, 0.8, 0.02);
    kombi(Combo3, 0.1, 0.14, 0.8);
    lage(Check1, 0.1, 0.18, 0.8, 0.02);
    lage(Label4, 0.1, 0.22, 0.8, 0.02);
    lage(Text1, 0.1, 0.24, 0.8, 0.02);
    lage(Text2, 0.1, 0.3, 0.5, 0.02);
    lage(Command5, 0.6, 0.3, 0.09, 0.02);
    lage(Command6, 0.7, 0.3, 0.09, 0.02);
    lage(Text3, 0.1, 0.34, 0.5, 0.02);
    lage(Command7, 0.6, 0.34, 0.09, 0.02);
    lage(Command8, 0.7, 0.34, 0.09, 0.02);
    lage(List1, 0.1, 0.4, 0.8, 0.19);
    lage(Command3, 0.1, 0.6, 0.3, 0.05);
    lage(Command4, 0.4, 0.6, 0.3, 0.05);
    lage(Command9, 0.1, 0.66, 0.3, 0.05);
    lage(Command10, 0.4, 0.66, 0.3, 0.05);
    lage(Label7, 0.1, 0.74, 0.8, 0.02);
    kombi(Combo5, 0.1, 0.76, 0.8);
    lage(Label5, 0.1, 0.8, 0.8, 0.02);
    kombi(Combo4, 0.1, 0.82, 0.8);
    lage(Command2, 0.1, 0.94, 0.4, 0.05);
    lage(Command1, 0.55, 0.94, 0.4, 0.05);

    // The categories in character-code order by the exchange over all pairs.
    std::vector<QString> kategorien(bewertungs_kategorien().begin(), bewertungs_kategorien().end());
    tauschsortieren(
        0, static_cast<int>(kategorien.size()) - 1, Tauschschleife::Voll,
        [&](int i, int j) { return kategorien[static_cast<std::size_t>(i)] < kategorien[static_cast<std::size_t>(j)]; },
        [&](int i, int j) { std::swap(kategorien[static_cast<std::size_t>(i)], kategorien[static_cast<std::size_t>(j)]); });
    Combo1->clear();
    for (const QString& k : kategorien) Combo1->addItem(k);
    Combo1->setText(kategorien.front());

    spielerprofil_zeichnen();
    spielerdetails_fuellen();
    ausfaelle_liste_fuellen();
}

void SpielerDetailsFenster::spielerprofil_zeichnen() {
    const Datenbestand& ds = datenbestand();
    const int k = kategorie_nummer(Combo1->text());
    zeilen_ = profil_zeilen_bilden(ds.kader_daten, ds.details_daten, k);

    PictureBox& b = *Picture1;
    b.fontName = QStringLiteral("Tahoma");
    bildhoeheAnpassen(static_cast<int>(zeilen_.size()));
    const ProfilRaster g(b, static_cast<int>(zeilen_.size()));
    // Every cell is painted over; clearing first keeps the display list from growing with
    // each redraw and takes away rows of players no longer in the squad.
    b.clear();
    b.fontName = QStringLiteral("Tahoma");
    bool hell = false;  // the alternating grey: one switch for the whole drawing
    const auto naechstesGrau = [&] {
        hell = !hell;
        return hell ? RGB(210, 210, 210) : RGB(230, 230, 230);
    };
    for (std::size_t z = 0; z < zeilen_.size(); ++z) {
        const ProfilZeile& zeile = zeilen_[z];
        const int i = static_cast<int>(z) + 1;
        const double o = g.oben(i);
        const double u = o + g.zeile;
        // Each text from its place up to a little short of its cell's right edge (the ink of
        // a letter may reach past its advance), by the cell rule.
        const auto text = [&](double x, double rechts, const QString& t, const QColor& farbe, bool fett) {
            zellentext_an(b, x, o, rechts - 0.005 * g.w, u, t, farbe, fett, Zellenlage::AnfangInnen);
        };
        kasten_zeichnen(b, 0.02 * g.w, o, 0.06 * g.w, u, kBlau);
        text(0.02 * g.w, 0.06 * g.w, druckForm(i), kWeiss, true);
        if (zeile.position.isEmpty()) {
            kasten_zeichnen(b, 0.07 * g.w, o, 0.12 * g.w, u, RGB(210, 210, 210));
        } else {
            kasten_zeichnen(b, 0.07 * g.w, o, 0.12 * g.w, u, kBlau);
            text(0.08 * g.w, 0.12 * g.w, zeile.position, kWeiss, true);
        }
        kasten_zeichnen(b, 0.12 * g.w, o, 0.35 * g.w, u, naechstesGrau());
        text(0.13 * g.w, 0.35 * g.w, zeile.name, kSchwarz, false);
        for (int n = 1; n <= 10; ++n) {
            kasten_zeichnen(b, g.links(n), o, g.links(n + 1), u, naechstesGrau());
            text(g.links(n), g.links(n + 1), druckForm(n), RGB(140, 140, 140), true);
            if (n == zeile.bewertung) {
                kasten_zeichnen(b, g.links(n), o, g.links(n + 1), u, RGB(0, 255, 0));
                text(g.links(n), g.links(n + 1), druckForm(n), kSchwarz, true);
            }
        }
    }
}

void SpielerDetailsFenster::bildhoeheAnpassen(int spieler) {
    // The rows touch and each text starts inside its own; where the place is too low for
    // that at 6 pt, the chart grows below it and the place scrolls. The picture then leaves
    // the scroll bar its width.
    PictureBox& b = *Picture1;
    const double twipsJeEinheit = b.hoehe() / std::max(1.0, b.scaleHeight());
    const double noetig =
        profilReihen(spieler) * zeilen_mindestabstand(b, 1, Zellenlage::AnfangInnen) / 0.9 * twipsJeEinheit;
    const bool rollen = noetig > sichtbar_.height();
    const double leiste = rollen ? rollleiste_twips(*Bildbereich_) : 0;
    const double breite = sichtbar_.width() - leiste;
    const double hoehe = rollen ? noetig : sichtbar_.height();
    if (std::abs(b.breite() - breite) >= kTwipsProPixel || std::abs(b.hoehe() - hoehe) >= kTwipsProPixel)
        b.setzeLage(0, 0, breite, hoehe);
}

void SpielerDetailsFenster::spielerprofil_klick(double x, double y) {
    DetailsDaten& d = datenbestand().details_daten;
    const int k = kategorie_nummer(Combo1->text());
    const ProfilRaster g(*Picture1, datenbestand().kader_daten.kader_anzahl);
    for (std::size_t z = 0; z < zeilen_.size(); ++z) {
        const int i = static_cast<int>(z) + 1;
        for (int n = 1; n <= 10; ++n) {
            if (x >= g.links(n) && x <= g.links(n + 1) && y >= g.oben(i) && y <= g.oben(i) + g.zeile)
                zeilen_[z].bewertung = n;
        }
    }
    // Every player with a record now holds the rating he is shown with.
    if (k >= 1) {
        for (const ProfilZeile& z : zeilen_) details_wert_setzen(d, z.name, k, Item::number(z.bewertung));
    }
    spielerprofil_zeichnen();
}

void SpielerDetailsFenster::spielerposition_setzen() {
    if (Combo5->text().isEmpty() || Combo4->text().isEmpty()) return;
    details_wert_setzen(datenbestand().details_daten, Combo5->text(), 21, Item::text(Combo4->text()));
    spielerprofil_zeichnen();
}

void SpielerDetailsFenster::spielerdetails_fuellen() {
    const KaderDaten& k = datenbestand().kader_daten;
    Combo2->clear();
    Combo5->clear();
    for (int i = 1; i <= k.kader_anzahl; ++i) {
        Combo2->addItem(item_text(k.kader_name[i]));
        Combo5->addItem(item_text(k.kader_name[i]));
    }
    Combo3->clear();
    for (const char* a : {"Verletzung", "Urlaub", "Info"}) Combo3->addItem(QString::fromUtf8(a));
    Combo4->clear();
    for (const char* p : {"TW", "LV", "IV", "RV", "LM", "DM", "OM", "RM", "ST"}) Combo4->addItem(QString::fromUtf8(p));
    Text1->setText(QStringLiteral("[Beschreibung]"));
    Text2->setText(heute().toString());
    Text3->setText(heute().toString());
}

void SpielerDetailsFenster::ausfaelle_liste_fuellen() {
    const AusfallDaten& a = datenbestand().ausfall_daten;
    List1->clear();
    for (int m = a.ausfall_anzahl; m >= 1; --m) {
        int nummer = 0;
        try {
            nummer = a.ausfall_nummer[m].toInt();
        } catch (const std::exception&) {
            nummer = m;
        }
        List1->addItem(QStringLiteral("%1 %2 %3")
                           .arg(nummer, 4, 10, QLatin1Char('0'))
                           .arg(item_text(a.ausfall_spieler[m]), item_text(a.ausfall_text[m])));
    }
}

void SpielerDetailsFenster::ausfall_hinzufuegen() {
    if (Combo2->text().isEmpty()) {
        msgbox(QStringLiteral("Kein Spielername angegeben."), Knoepfe::Ok, kInfo);
        return;
    }
    if (!ist_datum(Text3->text()) || !ist_datum(Text2->text())) {
        msgbox(QStringLiteral("Datumsangaben ungültig."), Knoepfe::Ok, kInfo);
        return;
    }
    ausfall_anhaengen(datenbestand().ausfall_daten,
                      {Combo3->text(), Combo2->text(), Text1->text(), Check1->value() == 1, Text2->text(), Text3->text()});
    ausfaelle_liste_fuellen();
}

void SpielerDetailsFenster::ausfall_loeschen() {
    const QString eintrag = List1->text();
    if (eintrag.isEmpty()) {
        msgbox(QStringLiteral("Keinen Datensatz ausgewählt."), Knoepfe::Ok, kInfo);
        return;
    }
    ::pwk::ausfall_loeschen(datenbestand().ausfall_daten, eintrag.left(4).toInt());
    msgbox(QStringLiteral("Datensatz gelöscht."), Knoepfe::Ok, kInfo);
    ausfaelle_liste_fuellen();
}

void SpielerDetailsFenster::Command2_Click() {
    ausfaelle_speichern();
    spielerdetails_speichern();
}

}  // namespace pwk
