#include "contacts/contacts_book.h"

#include "core/dateien/date.h"
#include "platform/fehlergrenze.h"
#include "platform/msgbox.h"
#include "platform/picture_drawing.h"

#include <algorithm>

namespace pwk {

namespace {

const QString kInfo = QStringLiteral("Info");
constexpr int kZeilen = 14;

}  // namespace

void kontaktliste_zeichnen(PictureBox& b, const std::vector<Kontakt>& kontakte, int von, int bis,
                           std::optional<int> rot) {
    const double w = b.scaleWidth();
    const double h = b.scaleHeight();
    b.clear();
    b.fontName = QStringLiteral("Tahoma");
    b.fontSize = 8;
    // The bands reach past the right edge; their texts keep to the picture.
    b.filledBox(0, 0.1 * h, 1.1 * w, 0.15 * h, QColor(140, 140, 140));
    zellentext_an(b, 0.1 * w, 0.1 * h, w, 0.15 * h, QStringLiteral("Telefonbuch"), Qt::black, true,
                  Zellenlage::AnfangInnen);
    b.filledBox(0, 0.15 * h, 1.1 * w, 0.2 * h, QColor(160, 160, 160));
    zellentext_an(b, 0.1 * w, 0.15 * h, w, 0.2 * h, QStringLiteral("Wichtige Kontaktinformationen:"), Qt::black, false,
                  Zellenlage::AnfangInnen);
    const double r = 0.8 * h / 15;
    int schattierung = 1;
    // Each text keeps to the part of its cell that stays to be seen, a little short of the
    // next cell: the place up to the phone number's cell, which covers the place cell's end,
    // and the second phone number up to the picture's edge.
    struct Zelle {
        Kontakt::Feld feld;
        double links, rechts, textRechts;
    };
    static constexpr Zelle kZellen[] = {{Kontakt::Name, 0.055, 0.25, 0.245},
                                        {Kontakt::Strasse, 0.25, 0.55, 0.545},
                                        {Kontakt::Ort, 0.55, 0.75, 0.695},
                                        {Kontakt::Telefon1, 0.7, 0.85, 0.845},
                                        {Kontakt::Telefon2, 0.85, 1.05, 1.0}};
    for (int k = von, p = 1; k <= bis; ++k, ++p) {
        const double y1 = 0.22 * h + r * (p - 1);
        const double y2 = 0.22 * h + r * p;
        schattierung = schattierung == 1 ? 2 : 1;
        kasten_zeichnen(b, 0.02 * w, y1, 0.05 * w, y2, QColor(0, 0, 255), Qt::white);
        // The rows touch, so every text starts inside its own row.
        zellentext_an(b, 0.02 * w, y1, 0.05 * w, y2, QStringLiteral(" %1 ").arg(k), Qt::white, false,
                      Zellenlage::AnfangInnen);
        const QColor farbe = rot == k               ? QColor(255, 0, 0)
                             : schattierung == 2 ? QColor(180, 180, 180)
                                                 : QColor(210, 210, 210);
        const Kontakt* kontakt =
            k >= 1 && k <= static_cast<int>(kontakte.size()) ? &kontakte[static_cast<std::size_t>(k - 1)] : nullptr;
        for (const Zelle& z : kZellen) {
            b.filledBox(z.links * w, y1, z.rechts * w, y2, farbe);
            if (kontakt)
                zellentext_an(b, z.links * w, y1, z.textRechts * w, y2, kontakt->text(z.feld), Qt::black, false,
                              Zellenlage::AnfangInnen);
        }
    }
}

TelefonnummernFenster::TelefonnummernFenster() : Form(QString::fromUtf8(kName)) {
    setWindowTitle(QStringLiteral("Wichtige Telefonnummern"));
    Picture1 = new PictureBox(this, QStringLiteral("Picture1"));
    Frame1 = new Frame(QStringLiteral("Neue Adresse:"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Label1 = new Label(Frame1, QStringLiteral("Label1"), QStringLiteral("Name"));
    Label2 = new Label(Frame1, QStringLiteral("Label2"), QStringLiteral("Straße:"));
    Label5 = new Label(Frame1, QStringLiteral("Label5"), QStringLiteral("Ort:"));
    Label3 = new Label(Frame1, QStringLiteral("Label3"), QStringLiteral("Telefonnummern I, II und III"));
    Label4 = new Label(Frame1, QStringLiteral("Label4"), QStringLiteral("Geburtstag:"));
    Text1 = new TextBox(Frame1, QStringLiteral("Text1"));
    Text2 = new TextBox(Frame1, QStringLiteral("Text2"));
    Text7 = new TextBox(Frame1, QStringLiteral("Text7"));
    Text3 = new TextBox(Frame1, QStringLiteral("Text3"));
    Text4 = new TextBox(Frame1, QStringLiteral("Text4"));
    Text5 = new TextBox(Frame1, QStringLiteral("Text5"));
    Text6 = new TextBox(Frame1, QStringLiteral("Text6"));
    Text8 = new TextBox(this, QStringLiteral("Text8"));
    Frame2 = new Frame(QString(), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Command3 = knopf(Frame2, QStringLiteral("Command3"), QStringLiteral("<"));
    Command4 = knopf(Frame2, QStringLiteral("Command4"), QStringLiteral(">"));
    Command5 = knopf(Frame2, QStringLiteral("Command5"), QStringLiteral("Änderungen speichern"));
    Command1 = knopf(Frame2, QStringLiteral("Command1"), QStringLiteral("als neuen Eintrag"));
    Command2 = knopf(Frame2, QStringLiteral("Command2"), QStringLiteral("Formular schließen"));
    verbinden(Command3, &QPushButton::clicked, this, [this] { schritt(-1); });
    verbinden(Command4, &QPushButton::clicked, this, [this] { schritt(1); });
    verbinden(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
    verbinden(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    verbinden(Command2, &QPushButton::clicked, this, [this] { Hide(); });
}

void TelefonnummernFenster::Load() {
    Text8->setVisible(false);
    const QSizeF g = fenster_mittig_setzen(this, 0.7, 0.75);
    const double W = g.width();
    const double H = g.height();
    Picture1->setzeLage(0.05 * W, 0.05 * H, 0.9 * W, 0.45 * H);
    setzeLageTwips(Frame1, 0.05 * W, 0.53 * H, 0.9 * W, 0.26 * H);
    const auto lage = [&](QWidget* c, double l, double o, double b, double h) {
        setzeLageTwips(c, l * W, o * H, b * W, h * H);
    };
    lage(Label1, 0.05, 0.06, 0.2, 0.03);
    lage(Text1, 0.05, 0.08, 0.2, 0.03);
    lage(Label2, 0.26, 0.06, 0.2, 0.03);
    lage(Text2, 0.26, 0.08, 0.2, 0.03);
    lage(Label5, 0.47, 0.06, 0.2, 0.03);
    lage(Text7, 0.47, 0.08, 0.2, 0.03);
    lage(Label3, 0.05, 0.15, 0.2, 0.03);
    lage(Text3, 0.05, 0.17, 0.2, 0.03);
    lage(Text4, 0.26, 0.17, 0.2, 0.03);
    lage(Text5, 0.47, 0.17, 0.2, 0.03);
    lage(Label4, 0.68, 0.15, 0.15, 0.03);
    lage(Text6, 0.68, 0.17, 0.1, 0.03);
    lage(Frame2, 0.05, 0.8, 0.9, 0.1);
    lage(Command3, 0.01, 0.02, 0.1, 0.07);
    lage(Command4, 0.12, 0.02, 0.1, 0.07);
    lage(Command5, 0.23, 0.02, 0.1, 0.07);
    lage(Command1, 0.6, 0.02, 0.12, 0.07);
    lage(Command2, 0.76, 0.02, 0.12, 0.07);
    beschriftungenEinpassen({Command3, Command4, Command5, Command1, Command2});
    Picture1->setBackColor(Qt::white);
    standardwerte();
    Text8->setText(QStringLiteral("1"));
    kontaktliste_zeichnen(*Picture1, kontakte_lesen(), 1, kZeilen, 1);
}

void TelefonnummernFenster::standardwerte() {
    Text6->setText(heute().toString());
    Text5->setText(QStringLiteral("0"));
    Text4->setText(QStringLiteral("0"));
    Text3->setText(QStringLiteral("0"));
    Text2->setText(QStringLiteral("[Strassennamen]"));
    Text1->setText(QStringLiteral("[Name]"));
    Text7->setText(QStringLiteral("[Ort]"));
}

int TelefonnummernFenster::auswahl() const {
    bool ok = false;
    const int n = Text8->text().toInt(&ok);
    return ok ? n : 1;
}

void TelefonnummernFenster::schritt(int richtung) {
    const std::vector<Kontakt> k = kontakte_lesen();
    const int anzahl = static_cast<int>(k.size());
    int s = auswahl();
    if (richtung < 0 && s > 1) --s;
    if (richtung > 0 && s < anzahl) ++s;
    Text8->setText(QString::number(s));
    const int von = s <= kZeilen - 1 ? 1 : s - (kZeilen - 1);
    kontaktliste_zeichnen(*Picture1, k, von, von + kZeilen - 1, s);
    const Kontakt leer;
    const Kontakt& c = s >= 1 && s <= anzahl ? k[static_cast<std::size_t>(s - 1)] : leer;
    Text1->setText(c.text(Kontakt::Name));
    Text2->setText(c.text(Kontakt::Strasse));
    Text7->setText(c.text(Kontakt::Ort));
    Text3->setText(c.text(Kontakt::Telefon1));
    Text4->setText(c.text(Kontakt::Telefon2));
    Text5->setText(c.text(Kontakt::Telefon3));
    Text6->setText(c.text(Kontakt::Geburtstag));
    if (Text6->text().isEmpty()) Text6->setText(heute().toString());
}

std::optional<Kontakt> TelefonnummernFenster::ausDenFeldern() {
    const std::optional<Date> geburtstag = Date::parseGerman(Text6->text());
    if (!geburtstag) {
        msgbox(kKontaktDatumFehler, Knoepfe::Ok, kInfo);
        Text6->setText(heute().toString());
        return std::nullopt;
    }
    Kontakt c;
    c.items = {Item::text(Text1->text()), Item::text(Text2->text()), Item::text(Text7->text()),
               Item::text(Text3->text()), Item::text(Text4->text()), Item::text(Text5->text()),
               Item::date(*geburtstag)};
    return c;
}

void TelefonnummernFenster::ganzeListe(const std::vector<Kontakt>& k, std::optional<int> rot) {
    kontaktliste_zeichnen(*Picture1, k, 1, std::max(kZeilen, static_cast<int>(k.size())), rot);
}

void TelefonnummernFenster::Command1_Click() {
    std::vector<Kontakt> k = kontakte_lesen();
    if (Text1->text() == QStringLiteral("[Name]")) return;
    const std::optional<Kontakt> neu = ausDenFeldern();
    if (!neu) return;
    k.push_back(*neu);
    kontakte_schreiben(k);
    msgbox(QStringLiteral("Die Daten wurden gespeichert..."), Knoepfe::Ok, kInfo);
    standardwerte();
    ganzeListe(k, std::nullopt);
}

void TelefonnummernFenster::Command5_Click() {
    std::vector<Kontakt> k = kontakte_lesen();
    const int s = auswahl();
    // Nothing to change: no such contact, or the boxes still hold the defaults for a new one.
    if (s < 1 || s > static_cast<int>(k.size()) || Text1->text() == QStringLiteral("[Name]")) return;
    const std::optional<Kontakt> neu = ausDenFeldern();
    if (!neu) return;
    k[static_cast<std::size_t>(s - 1)] = *neu;
    kontakte_schreiben(k);
    ganzeListe(k, s);
    msgbox(QStringLiteral("Die Daten wurden geändert..."), Knoepfe::Ok, kInfo);
}

}  // namespace pwk
