/*
 * Shows the phone book as a drawn table and lets the user step through it, change an entry or
 * append one. The selected contact is kept as a one-based number in the hidden box auswahlNummer,
 * and no contact list is held between clicks: stepping and both ways of saving read the contacts
 * again first. Both ways of saving take the boxes through ausDenFeldern, write the whole list back
 * and redraw it. The drawing function keeps no state of its own and depends on its arguments
 * alone.
 */
#include "contacts/contacts_book.h"

#include "core/dateien/date.h"
#include "platform/akzentraum.h"
#include "platform/fehlergrenze.h"
#include "platform/msgbox.h"
#include "platform/picture_drawing.h"

#include <algorithm>

namespace pwk {

namespace {

const QString kInfo = QStringLiteral("Info");
// Rows on one page. A row is 0.8 / 15 of the picture's height and the first starts at 0.22, so row
// 14 ends at about 0.967; a fifteenth would end at 1.02, below the picture.
constexpr int kZeilen = 14;

}  // namespace

// Draws the contacts von to bis, one-based and both included. Numbers beyond the list still get
// their row, with the number and empty cells. rot is the number of the row drawn in red; without a
// value no row is red.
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
    // Flipped before each row is coloured, so the first row drawn gets the darker grey, whichever
    // contact it shows.
    int schattierung = 1;
    // Each text keeps to its cell, a little short of the next cell: the place up to the phone
    // number's cell, the second phone number up to the picture's edge. The place's cell ends
    // where the phone number's begins, so no edge of it runs under the number (the phone
    // number's cell would cover that part anyway).
    struct Zelle {
        Kontakt::Feld feld;
        // Fractions of the picture's width: the filled box runs from links to rechts, its text
        // from links to textRechts.
        double links, rechts, textRechts;
    };
    // The third phone number and the birthday have no column; they appear in the form's boxes.
    static constexpr Zelle kZellen[] = {{Kontakt::Name, 0.055, 0.25, 0.245},
                                        {Kontakt::Strasse, 0.25, 0.55, 0.545},
                                        {Kontakt::Ort, 0.55, 0.7, 0.695},
                                        {Kontakt::Telefon1, 0.7, 0.85, 0.845},
                                        {Kontakt::Telefon2, 0.85, 1.05, 1.0}};
    // Turns a one-based number into a contact, or null outside the list: with 3 contacts, 0 and 4
    // give null. The pointer refers into kontakte and is good for this call.
    const auto kontakt_nr = [&](int k) -> const Kontakt* {
        return k >= 1 && k <= static_cast<int>(kontakte.size()) ? &kontakte[static_cast<std::size_t>(k - 1)] : nullptr;
    };
    const auto nummer = [](int k) { return QStringLiteral(" %1 ").arg(k); };
    // The whole list in one size, the one its longest entry needs in its cell, so that a long
    // name or a two-digit number does not stand smaller than the rest of its row and column.
    Koerpergroesse koerper(Zellenlage::AnfangInnen);
    // Measures the same rows, texts and cell sizes that the second loop draws. A change to a
    // cell's width or to the row height has to reach both loops, or the chosen size no longer
    // suits the cells.
    for (int k = von; k <= bis; ++k) {
        koerper.dazu(0.03 * w, r, nummer(k));
        if (const Kontakt* kontakt = kontakt_nr(k))
            for (const Zelle& z : kZellen) koerper.dazu((z.textRechts - z.links) * w, r, kontakt->text(z.feld));
    }
    b.fontSize = koerper.groesse(b);
    // k is the contact's number, p its row on the picture. For the page 7 to 20, contact 7 has p =
    // 1 and stands at the top.
    for (int k = von, p = 1; k <= bis; ++k, ++p) {
        const double y1 = 0.22 * h + r * (p - 1);
        const double y2 = 0.22 * h + r * p;
        schattierung = schattierung == 1 ? 2 : 1;
        kasten_zeichnen(b, 0.02 * w, y1, 0.05 * w, y2, QColor(0, 0, 255), Qt::white);
        // The rows touch, so every text starts inside its own row.
        zellentext_an(b, 0.02 * w, y1, 0.05 * w, y2, nummer(k), Qt::white, false,
                      Zellenlage::AnfangInnen);
        // Red takes precedence over the alternating greys. An empty rot equals no k.
        const QColor farbe = rot == k               ? QColor(255, 0, 0)
                             : schattierung == 2 ? QColor(180, 180, 180)
                                                 : QColor(210, 210, 210);
        const Kontakt* kontakt = kontakt_nr(k);
        for (const Zelle& z : kZellen) {
            // Filled even without a contact, so that a short list still shows a full page. The box
            // comes before its text, which it would otherwise cover.
            b.filledBox(z.links * w, y1, z.rechts * w, y2, farbe);
            if (kontakt)
                zellentext_an(b, z.links * w, y1, z.textRechts * w, y2, kontakt->text(z.feld), Qt::black, false,
                              Zellenlage::AnfangInnen);
        }
    }
    // Back to the size set at the start; the list's own size does not stay behind in the picture.
    b.fontSize = 8;
}

// Creates the controls and connects the buttons; positions and starting values follow in Load.
// Each control gets a parent, which deletes it.
TelefonnummernFenster::TelefonnummernFenster() : Form(QString::fromUtf8(kName)) {
    setWindowTitle(QStringLiteral("Wichtige Telefonnummern"));
    kontaktListe = new PictureBox(this, QStringLiteral("kontaktListe"));
    neueAdresseRahmen = new Frame(QStringLiteral("Neue Adresse:"), this);
    neueAdresseRahmen->setObjectName(QStringLiteral("neueAdresseRahmen"));
    nameBeschriftung = new Label(neueAdresseRahmen, QStringLiteral("nameBeschriftung"), QStringLiteral("Name"));
    strasseBeschriftung =
        new Label(neueAdresseRahmen, QStringLiteral("strasseBeschriftung"), QStringLiteral("Straße:"));
    ortBeschriftung = new Label(neueAdresseRahmen, QStringLiteral("ortBeschriftung"), QStringLiteral("Ort:"));
    telefonBeschriftung = new Label(neueAdresseRahmen, QStringLiteral("telefonBeschriftung"),
                                    QStringLiteral("Telefonnummern I, II und III"));
    geburtstagBeschriftung =
        new Label(neueAdresseRahmen, QStringLiteral("geburtstagBeschriftung"), QStringLiteral("Geburtstag:"));
    nameFeld = new TextBox(neueAdresseRahmen, QStringLiteral("nameFeld"));
    strasseFeld = new TextBox(neueAdresseRahmen, QStringLiteral("strasseFeld"));
    ortFeld = new TextBox(neueAdresseRahmen, QStringLiteral("ortFeld"));
    telefon1Feld = new TextBox(neueAdresseRahmen, QStringLiteral("telefon1Feld"));
    telefon2Feld = new TextBox(neueAdresseRahmen, QStringLiteral("telefon2Feld"));
    telefon3Feld = new TextBox(neueAdresseRahmen, QStringLiteral("telefon3Feld"));
    geburtstagFeld = new TextBox(neueAdresseRahmen, QStringLiteral("geburtstagFeld"));
    auswahlNummer = new TextBox(this, QStringLiteral("auswahlNummer"));
    knopfleiste = new Frame(QString(), this);
    knopfleiste->setObjectName(QStringLiteral("knopfleiste"));
    zurueckKnopf = knopf(knopfleiste, QStringLiteral("zurueckKnopf"), QStringLiteral("<"));
    weiterKnopf = knopf(knopfleiste, QStringLiteral("weiterKnopf"), QStringLiteral(">"));
    aenderungenSpeichernKnopf =
        knopf(knopfleiste, QStringLiteral("aenderungenSpeichernKnopf"), QStringLiteral("Änderungen speichern"));
    neuerEintragKnopf = knopf(knopfleiste, QStringLiteral("neuerEintragKnopf"), QStringLiteral("als neuen Eintrag"));
    schliessenKnopf = knopf(knopfleiste, QStringLiteral("schliessenKnopf"), QStringLiteral("Formular schließen"));
    verbinden(zurueckKnopf, &QPushButton::clicked, this, [this] { schritt(-1); });
    verbinden(weiterKnopf, &QPushButton::clicked, this, [this] { schritt(1); });
    verbinden(aenderungenSpeichernKnopf, &QPushButton::clicked, this, [this] { aenderungenSpeichern(); });
    verbinden(neuerEintragKnopf, &QPushButton::clicked, this, [this] { alsNeuenEintragSpeichern(); });
    verbinden(schliessenKnopf, &QPushButton::clicked, this, [this] { Hide(); });
}

void TelefonnummernFenster::Load() {
    auswahlNummer->setVisible(false);
    const QSizeF g = fenster_mittig_setzen(this, 0.7, 0.75);
    const double W = g.width();
    const double H = g.height();
    kontaktListe->setzeLage(0.05 * W, 0.05 * H, 0.9 * W, 0.45 * H);
    setzeLageTwips(neueAdresseRahmen, 0.05 * W, 0.53 * H, 0.9 * W, 0.26 * H);
    // The fractions refer to the window even for controls inside a frame, while the position
    // counts from that frame: nameFeld at 0.05 W in a frame at 0.05 W stands 0.1 W from the
    // window's left.
    const auto lage = [&](QWidget* c, double l, double o, double b, double h) {
        setzeLageTwips(c, l * W, o * H, b * W, h * H);
    };
    // Each caption stands above its box, as high as its line needs.
    const auto beschriftung = [&](QLabel* c, double l, double o, double b, double h, double ueber) {
        beschriftung_ueber_setzen(c, l * W, o * H, b * W, h * H, ueber * H);
    };
    beschriftung(nameBeschriftung, 0.05, 0.06, 0.2, 0.03, 0.08);
    lage(nameFeld, 0.05, 0.08, 0.2, 0.03);
    beschriftung(strasseBeschriftung, 0.26, 0.06, 0.2, 0.03, 0.08);
    lage(strasseFeld, 0.26, 0.08, 0.2, 0.03);
    beschriftung(ortBeschriftung, 0.47, 0.06, 0.2, 0.03, 0.08);
    lage(ortFeld, 0.47, 0.08, 0.2, 0.03);
    beschriftung(telefonBeschriftung, 0.05, 0.15, 0.2, 0.03, 0.17);
    lage(telefon1Feld, 0.05, 0.17, 0.2, 0.03);
    lage(telefon2Feld, 0.26, 0.17, 0.2, 0.03);
    lage(telefon3Feld, 0.47, 0.17, 0.2, 0.03);
    beschriftung(geburtstagBeschriftung, 0.68, 0.15, 0.15, 0.03, 0.17);
    lage(geburtstagFeld, 0.68, 0.17, 0.1, 0.03);
    lage(knopfleiste, 0.05, 0.8, 0.9, 0.1);
    lage(zurueckKnopf, 0.01, 0.02, 0.1, 0.07);
    lage(weiterKnopf, 0.12, 0.02, 0.1, 0.07);
    lage(aenderungenSpeichernKnopf, 0.23, 0.02, 0.1, 0.07);
    lage(neuerEintragKnopf, 0.6, 0.02, 0.12, 0.07);
    lage(schliessenKnopf, 0.76, 0.02, 0.12, 0.07);
    beschriftungenEinpassen({zurueckKnopf, weiterKnopf, aenderungenSpeichernKnopf, neuerEintragKnopf, schliessenKnopf});
    kontaktListe->setBackColor(Qt::white);
    standardwerte();
    // Contact 1 is marked, but the boxes hold the defaults and not its data. A first ">" therefore
    // moves on to contact 2, while "<" stays at 1 and loads it.
    auswahlNummer->setText(QStringLiteral("1"));
    kontaktliste_zeichnen(*kontaktListe, kontakte_lesen(), 1, kZeilen, 1);
}

void TelefonnummernFenster::standardwerte() {
    geburtstagFeld->setText(heute().toString());
    telefon3Feld->setText(QStringLiteral("0"));
    telefon2Feld->setText(QStringLiteral("0"));
    telefon1Feld->setText(QStringLiteral("0"));
    strasseFeld->setText(QStringLiteral("[Strassennamen]"));
    // Both ways of saving compare the name box with this exact text to recognise an unfilled form,
    // so it can change only together with them.
    nameFeld->setText(QStringLiteral("[Name]"));
    ortFeld->setText(QStringLiteral("[Ort]"));
}

// Gives 1 when the box holds no whole number. The range is not checked here: schritt and
// aenderungenSpeichern compare the result with the size of the list.
int TelefonnummernFenster::auswahl() const {
    bool ok = false;
    const int n = auswahlNummer->text().toInt(&ok);
    return ok ? n : 1;
}

// Moves the selection by one, stopping at either end, then redraws the page and fills the boxes.
// With no contacts the selection stays at 1 and the boxes are filled from the empty contact.
void TelefonnummernFenster::schritt(int richtung) {
    const std::vector<Kontakt> k = kontakte_lesen();
    const int anzahl = static_cast<int>(k.size());
    int s = auswahl();
    if (richtung < 0 && s > 1) --s;
    if (richtung > 0 && s < anzahl) ++s;
    auswahlNummer->setText(QString::number(s));
    // Up to contact 14 the page starts at 1; after that the selected contact is its last row. For
    // s = 20 it starts at 20 - 13 = 7 and ends at 20.
    const int von = s <= kZeilen - 1 ? 1 : s - (kZeilen - 1);
    kontaktliste_zeichnen(*kontaktListe, k, von, von + kZeilen - 1, s);
    // A named object and not a temporary, because the reference c below may refer to it until the
    // boxes are filled.
    const Kontakt leer;
    const Kontakt& c = s >= 1 && s <= anzahl ? k[static_cast<std::size_t>(s - 1)] : leer;
    nameFeld->setText(c.text(Kontakt::Name));
    strasseFeld->setText(c.text(Kontakt::Strasse));
    ortFeld->setText(c.text(Kontakt::Ort));
    telefon1Feld->setText(c.text(Kontakt::Telefon1));
    telefon2Feld->setText(c.text(Kontakt::Telefon2));
    telefon3Feld->setText(c.text(Kontakt::Telefon3));
    geburtstagFeld->setText(c.text(Kontakt::Geburtstag));
    // Saving needs a date in this box, so an entry without a birthday is offered today's.
    if (geburtstagFeld->text().isEmpty()) geburtstagFeld->setText(heute().toString());
}

// Builds a contact from the boxes. The birthday is checked first: if it is no date, the user gets
// a message, that box is set to today, the other boxes keep their text, and the caller gets
// nothing to save.
std::optional<Kontakt> TelefonnummernFenster::ausDenFeldern() {
    const std::optional<Date> geburtstag = Date::parseGerman(geburtstagFeld->text());
    if (!geburtstag) {
        msgbox(kKontaktDatumFehler, Knoepfe::Ok, kInfo);
        geburtstagFeld->setText(heute().toString());
        return std::nullopt;
    }
    Kontakt c;
    // The three phone numbers stay text, so leading zeros survive; the birthday is stored as a
    // date.
    c.items = {Item::text(nameFeld->text()),     Item::text(strasseFeld->text()),  Item::text(ortFeld->text()),
               Item::text(telefon1Feld->text()), Item::text(telefon2Feld->text()), Item::text(telefon3Feld->text()),
               Item::date(*geburtstag)};
    return c;
}

// Draws from contact 1 on, with empty rows up to 14 when there are fewer contacts.
void TelefonnummernFenster::ganzeListe(const std::vector<Kontakt>& k, std::optional<int> rot) {
    kontaktliste_zeichnen(*kontaktListe, k, 1, std::max(kZeilen, static_cast<int>(k.size())), rot);
}

// Appends the boxes as a new contact at the end. An untouched default name ends it without a
// message.
void TelefonnummernFenster::alsNeuenEintragSpeichern() {
    std::vector<Kontakt> k = kontakte_lesen();
    if (nameFeld->text() == QStringLiteral("[Name]")) return;
    const std::optional<Kontakt> neu = ausDenFeldern();
    if (!neu) return;
    k.push_back(*neu);
    kontakte_schreiben(k);
    msgbox(QStringLiteral("Die Daten wurden gespeichert..."), Knoepfe::Ok, kInfo);
    // Puts "[Name]" back, so a second click does not store the same contact again.
    standardwerte();
    ganzeListe(k, std::nullopt);
}

// Replaces the whole selected contact with the contents of the boxes. The selection does not move,
// so the changed row is the red one.
void TelefonnummernFenster::aenderungenSpeichern() {
    std::vector<Kontakt> k = kontakte_lesen();
    const int s = auswahl();
    // Nothing to change: no such contact, or the boxes still hold the defaults for a new one.
    if (s < 1 || s > static_cast<int>(k.size()) || nameFeld->text() == QStringLiteral("[Name]")) return;
    // The list is still unchanged at this point, so a refused date leaves the stored contacts as
    // they were.
    const std::optional<Kontakt> neu = ausDenFeldern();
    if (!neu) return;
    k[static_cast<std::size_t>(s - 1)] = *neu;
    kontakte_schreiben(k);
    ganzeListe(k, s);
    msgbox(QStringLiteral("Die Daten wurden geändert..."), Knoepfe::Ok, kInfo);
}

}  // namespace pwk
