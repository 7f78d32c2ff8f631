#include "squad/squad_editor.h"

#include "core/dateien/gemeinsame_dateien.h"
#include "core/dateien/numbers.h"
#include "core/dateien/store.h"
#include "core/kader/kader.h"
#include "mainwindow/heading_bands.h"
#include "mainwindow/main_window.h"
#include "platform/fehlergrenze.h"
#include "platform/msgbox.h"
#include "platform/picture_drawing.h"
#include "squad/squad_common.h"

#include <algorithm>
#include <array>

namespace pwk {

namespace {

const QString kInfo = QStringLiteral("Info");
const QString kKeinDatum = QStringLiteral("Bitte Datum beim Geburtstag eingeben.");
const QString kStandardGeburtstag = QStringLiteral("01.01.1975");

// The day shifts of the date buttons: a month is 30 days, a year 365.
constexpr std::array<int, 6> kTage{-1, -30, -365, 365, 30, 1};


// A stored birthday that is no date counts as empty.
QString geburtstagText(const Item& i) {
    const QString t = item_text(i);
    return ist_datum(t) ? t : QString();
}

}  // namespace

KaderBearbeitenFenster::KaderBearbeitenFenster() : Form(QString::fromUtf8(kName)) {
    setWindowTitle(QStringLiteral("Spielerkader editieren"));
    kaderliste = new PictureBox(this, QStringLiteral("kaderliste"));
    spielerinformationenRahmen = new Frame(QStringLiteral("Spielerinformationen"), this);
    spielerinformationenRahmen->setObjectName(QStringLiteral("spielerinformationenRahmen"));
    spielernameBeschriftung = new Label(spielerinformationenRahmen, QStringLiteral("spielernameBeschriftung"));
    nameFeld = new TextBox(spielerinformationenRahmen, QStringLiteral("nameFeld"));
    anschriftBeschriftung = new Label(spielerinformationenRahmen, QStringLiteral("anschriftBeschriftung"));
    strasseFeld = new TextBox(spielerinformationenRahmen, QStringLiteral("strasseFeld"));
    ortFeld = new TextBox(spielerinformationenRahmen, QStringLiteral("ortFeld"));
    geburtstagBeschriftung = new Label(spielerinformationenRahmen, QStringLiteral("geburtstagBeschriftung"));
    geburtstagFeld = new TextBox(spielerinformationenRahmen, QStringLiteral("geburtstagFeld"));
    for (const char* t : {"-1T", "-1M", "-1J", "+1J", "+1M", "+1T"}) {
        auto* k = new CommandButton(QString::fromUtf8(t), spielerinformationenRahmen);
        k->setObjectName(QStringLiteral("geburtstagKnoepfe"));
        geburtstagKnoepfe.add(k);
    }
    telefonnummernBeschriftung = new Label(spielerinformationenRahmen, QStringLiteral("telefonnummernBeschriftung"));
    telefon1Feld = new TextBox(spielerinformationenRahmen, QStringLiteral("telefon1Feld"));
    telefon2Feld = new TextBox(spielerinformationenRahmen, QStringLiteral("telefon2Feld"));
    handyFeld = new TextBox(spielerinformationenRahmen, QStringLiteral("handyFeld"));
    ehemaligeBeschriftung = new Label(spielerinformationenRahmen, QStringLiteral("ehemaligeBeschriftung"));
    ehemaligeListe = new ListBox(spielerinformationenRahmen, QStringLiteral("ehemaligeListe"));
    aenderungenSpeichernKnopf = knopf(spielerinformationenRahmen, QStringLiteral("aenderungenSpeichernKnopf"),
                                      QStringLiteral("Änderungen speichern"));
    spielerLoeschenKnopf =
        knopf(spielerinformationenRahmen, QStringLiteral("spielerLoeschenKnopf"), QStringLiteral("Spieler löschen"));
    spielerHinzufuegenKnopf = knopf(spielerinformationenRahmen, QStringLiteral("spielerHinzufuegenKnopf"),
                                    QStringLiteral("Spieler hinzufügen"));
    neuerSpielerKnopf =
        knopf(spielerinformationenRahmen, QStringLiteral("neuerSpielerKnopf"), QStringLiteral("neuer Spieler"));
    schliessenKnopf =
        knopf(spielerinformationenRahmen, QStringLiteral("schliessenKnopf"), QStringLiteral("Formular schließen"));

    verbinden(aenderungenSpeichernKnopf, &QPushButton::clicked, this, [this] { spielerdaten_speichern(); });
    verbinden(spielerLoeschenKnopf, &QPushButton::clicked, this, [this] { spieler_entfernen(); });
    verbinden(spielerHinzufuegenKnopf, &QPushButton::clicked, this, [this] { spieler_hinzufuegen(); });
    verbinden(neuerSpielerKnopf, &QPushButton::clicked, this, [this] { neuenSpielerVorbereiten(); });
    verbinden(schliessenKnopf, &QPushButton::clicked, this, [this] { schliessen(); });
    for (int k = 0; k <= 5; ++k)
        verbinden(geburtstagKnoepfe(k), &QPushButton::clicked, this, [this, k] { geburtstagVerschieben(k); });
    verbinden(ehemaligeListe, &ListBox::click, this, [this] { ehemaligen_uebernehmen(); });
    verbinden(kaderliste, &PictureBox::mouseDown, this,
              [this](int b, int s, double x, double y) { spielerAuswaehlen(b, s, x, y); });
}

void KaderBearbeitenFenster::Load() {
    // 1. Size and places.
    const QSizeF g = fenster_mittig_setzen(this, 0.9, 0.9);
    const double W = g.width();
    const double H = g.height();
    kaderliste->setzeLage(0.01 * W, 0.01 * H, 0.7 * W, 0.92 * H);
    kaderliste->setBackColor(palette().color(QPalette::Window));
    setzeLageTwips(spielerinformationenRahmen, 0.72 * W, 0.01 * H, 0.23 * W, 0.92 * H);
    const double fw = 0.23 * W;
    const double fh = 0.92 * H;
    const auto lage = [&](QWidget* w, double l, double b, double o, double h) {
        setzeLageTwips(w, l * fw, o * fh, b * fw, h * fh);
    };
    lage(spielernameBeschriftung, 0.1, 0.8, 0.12, 0.03);
    lage(nameFeld, 0.1, 0.8, 0.15, 0.03);
    lage(anschriftBeschriftung, 0.1, 0.8, 0.22, 0.03);
    lage(strasseFeld, 0.1, 0.8, 0.25, 0.03);
    lage(ortFeld, 0.1, 0.8, 0.29, 0.03);
    lage(geburtstagBeschriftung, 0.1, 0.8, 0.33, 0.04);
    lage(geburtstagFeld, 0.1, 0.8, 0.38, 0.03);
    for (int k = 0; k <= 5; ++k) lage(geburtstagKnoepfe(k), 0.05 + 0.15 * k, 0.15, 0.42, 0.03);
    lage(telefonnummernBeschriftung, 0.1, 0.8, 0.47, 0.03);
    lage(telefon1Feld, 0.1, 0.8, 0.50, 0.03);
    lage(telefon2Feld, 0.1, 0.8, 0.54, 0.03);
    lage(handyFeld, 0.1, 0.8, 0.58, 0.03);
    lage(ehemaligeBeschriftung, 0.1, 0.8, 0.64, 0.03);
    lage(ehemaligeListe, 0.1, 0.8, 0.67, 0.08);
    lage(aenderungenSpeichernKnopf, 0.1, 0.39, 0.77, 0.07);
    lage(spielerLoeschenKnopf, 0.5, 0.39, 0.77, 0.07);
    lage(spielerHinzufuegenKnopf, 0.1, 0.39, 0.84, 0.07);
    lage(neuerSpielerKnopf, 0.5, 0.39, 0.84, 0.07);
    lage(schliessenKnopf, 0.5, 0.39, 0.92, 0.07);
    spielernameBeschriftung->setText(QStringLiteral("Spielername"));
    anschriftBeschriftung->setText(QStringLiteral("Anschrift"));
    geburtstagBeschriftung->setText(QStringLiteral("Geburtstag Format TT/MM/JJJJ"));
    telefonnummernBeschriftung->setText(QStringLiteral("Telefonnummern"));
    ehemaligeBeschriftung->setText(QStringLiteral("Ehemalige"));
    for (Label* l : {spielernameBeschriftung, anschriftBeschriftung, geburtstagBeschriftung, telefonnummernBeschriftung,
                     ehemaligeBeschriftung}) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    kaderliste->fontName = QStringLiteral("Tahoma");

    // 2. The birthday field's default, 3. the view name.
    geburtstagFeld->setText(kStandardGeburtstag);
    dateien::menue_schreiben(QStringLiteral("Spielerkader"));

    // 4. The first player of the squad named by the selection file.
    const KaderDaten k = kader_lesen(dateien::aktueller_kader_lesen());
    for (TextBox* t : {nameFeld, strasseFeld, ortFeld, telefon1Feld, telefon2Feld, handyFeld}) t->setText(QString());
    if (k.kader_anzahl >= 1) {
        const Spielerfelder f = spielerfelder(k, 1);
        nameFeld->setText(f.name);
        strasseFeld->setText(f.strasse);
        ortFeld->setText(f.ort);
        telefon1Feld->setText(f.telefon1);
        telefon2Feld->setText(f.telefon2);
        handyFeld->setText(f.handy);
        const QString geb = geburtstagText(k.kader_geburtstag[1]);
        if (!geb.isEmpty()) geburtstagFeld->setText(geb);
    }

    // 5. The former players, in file order.
    ehemaligeListe->clear();
    for (const Ehemaliger& e : ehemalige_lesen()) ehemaligeListe->addItem(e.name());

    // 6. Placeholders for what stayed empty.
    const std::array<std::pair<TextBox*, const char*>, 6> platzhalter{{{nameFeld, "[Spielername]"},
                                                                       {strasseFeld, "[Strasse]"},
                                                                       {ortFeld, "[Anschrift]"},
                                                                       {telefon1Feld, "[Telefon1]"},
                                                                       {telefon2Feld, "[Telefon2]"},
                                                                       {handyFeld, "[Handy]"}}};
    for (const auto& [feld, text] : platzhalter) {
        if (feld->text().isEmpty()) feld->setText(QString::fromUtf8(text));
    }

    // 7. The list.
    kader_erfassung_zeichnen(0);
}

Spielerfelder KaderBearbeitenFenster::felder() const {
    return {nameFeld->text(),     strasseFeld->text(), ortFeld->text(),       telefon1Feld->text(),
            telefon2Feld->text(), handyFeld->text(),   geburtstagFeld->text()};
}

void KaderBearbeitenFenster::felderSetzen(const Spielerfelder& f) {
    nameFeld->setText(f.name);
    strasseFeld->setText(f.strasse);
    ortFeld->setText(f.ort);
    geburtstagFeld->setText(f.geburtstag);
    telefon1Feld->setText(f.telefon1);
    telefon2Feld->setText(f.telefon2);
    handyFeld->setText(f.handy);
}

void KaderBearbeitenFenster::kader_erfassung_zeichnen(double y) {
    Datenbestand& ds = datenbestand();
    KaderDaten& k = ds.kader_daten;
    kader_lesen(item_text(ds.aktuelle_auswahl.aktueller_kader), k);

    PictureBox& b = *kaderliste;
    const double W = b.scaleWidth();
    const double H = b.scaleHeight();
    b.clear();
    titelbalken_auf_bild(b, BalkenStil::Erster, BalkenOrt::KaderBearbeiten, QStringLiteral("Mannschaft"),
                         QStringLiteral("Spielerkader - Erfassung"), 0);

    // Rows: a squad of more than 45 players (not written by the editor) gets rows sized by
    // its real count, so every player stays inside the picture.
    const int n = std::max(1, k.kader_anzahl);
    const double r = 0.8 * H / n;
    // One size for the list and its header, the one the longest text of any column needs,
    // so that neither a column nor a row mixes sizes.
    QStringList namen, strassen, telefone, handys, nummern;
    for (int i = 1; i <= k.kader_anzahl; ++i) {
        namen << item_text(k.kader_name[i]);
        strassen << item_text(k.kader_strasse[i]);
        telefone << item_text(k.kader_telefon1[i]);
        handys << item_text(k.kader_handy[i]);
        nummern << druckForm(i);
    }
    const double groesse = std::min({spaltengroesse(b, namen, 0.18 * W, r, false, Zellenlage::AnfangInnen),
                                     spaltengroesse(b, strassen, 0.27 * W, r, false, Zellenlage::AnfangInnen),
                                     spaltengroesse(b, telefone, 0.17 * W, r, false, Zellenlage::AnfangInnen),
                                     spaltengroesse(b, handys, 0.2 * W, r, false, Zellenlage::AnfangInnen),
                                     spaltengroesse(b, nummern, 0.03 * W, 0.8 * r, true)});
    b.fontSize = groesse;

    // Column header; its right edge lies outside the picture. Each head takes its column up
    // to the next column's rule, the bold line the upper half of the header, the plain one
    // the lower half.
    kasten_zeichnen(b, 0, 0.10 * H, 1.1 * W, 0.14 * H, RGB(160, 160, 160));
    const auto kopf = [&](double links, double rechts, bool oberer, const QString& t) {
        const double o = (oberer ? 0.10 : 0.12) * H;
        zellentext_an(b, links * W, o, rechts * W, o + 0.02 * H, t, kSchwarz, oberer, Zellenlage::AnfangInnen);
    };
    kopf(0.12, 0.33, true, QStringLiteral("Nr. / Name"));
    kopf(0.34, 0.62, true, QStringLiteral("Adresse"));
    kopf(0.34, 0.62, false, QStringLiteral("Straße"));
    kopf(0.63, 1, true, QStringLiteral("Telefonnummern"));
    kopf(0.63, 1, false, QStringLiteral("Festnetz und Handy"));

    const auto oben = [&](int i) { return 0.15 * H + (i - 1) * r; };
    for (int i = 1; i <= k.kader_anzahl; ++i) {
        const double o = oben(i);
        b.filledBox(0, o, W, o + r, i % 2 == 1 ? RGB(210, 210, 210) : kWeiss);
        const double nummerOben = 0.15 * H + (i - 0.9) * r;
        const double nummerUnten = 0.15 * H + (i - 0.1) * r;
        kasten_zeichnen(b, 0.09 * W, nummerOben, 0.13 * W, nummerUnten, kBlau);
        zellentext_an(b, (i >= 10 ? 0.095 : 0.1) * W, nummerOben, 0.13 * W, nummerUnten, druckForm(i), kWeiss, true);
        // Name, street and the two numbers each up to the next column; the rows touch, so
        // each text starts inside its own row.
        const auto zelle = [&](double links, double rechts, const Item& wert) {
            zellentext_an(b, links * W, o, rechts * W, o + r, item_text(wert), kSchwarz, false, Zellenlage::AnfangInnen);
        };
        zelle(0.15, 0.33, k.kader_name[i]);
        zelle(0.35, 0.62, k.kader_strasse[i]);
        zelle(0.63, 0.8, k.kader_telefon1[i]);
        zelle(0.8, 1, k.kader_handy[i]);
    }
    b.line(0.33 * W, 0.16 * H, 0.33 * W, 0.15 * H + k.kader_anzahl * r, kSchwarz);
    b.line(0.62 * W, 0.16 * H, 0.62 * W, 0.15 * H + k.kader_anzahl * r, kSchwarz);

    // Selection: strictly inside a row.
    for (int i = 1; i <= k.kader_anzahl; ++i) {
        if (y > oben(i) && y < oben(i) + r) {
            Spielerfelder f = spielerfelder(k, i);
            f.geburtstag = geburtstagText(k.kader_geburtstag[i]);
            felderSetzen(f);
            b.box(0.05 * W, oben(i), 0.95 * W, oben(i) + r, kRot);
        }
    }
}

void KaderBearbeitenFenster::spielerAuswaehlen(int, int, double, double y) {
    letzteY_ = y;
    kader_erfassung_zeichnen(y);
}

void KaderBearbeitenFenster::spieler_hinzufuegen() {
    Datenbestand& ds = datenbestand();
    if (ds.kader_daten.kader_anzahl + 1 > kKaderHoechstzahl) {
        msgbox(QStringLiteral("Sie haben bereits 45 Spieler erfasst. Dies ist die maximale Obergrenze für "
                              "einen Spielerkader."));
        return;
    }
    if (msgbox(QStringLiteral("Wollen Sie den eingebenen Spieler dem Spielerkader hinzufügen?"), Knoepfe::JaNein,
               kInfo) != Antwort::Ja) {
        kader_erfassung_zeichnen(0);
        return;
    }
    const Spielerfelder f = felder();
    if (kader_platz(ds.kader_daten, f.name) > 0) {
        msgbox(QStringLiteral("Spieler bereits erfasst. Bitte einen anderen Namen verwenden."), Knoepfe::Ok, kInfo);
        return;
    }
    if (!ist_datum(f.geburtstag)) {
        msgbox(kKeinDatum);
        return;
    }
    if (kader_spieler_anfuegen(ds, f) > 0) {
        msgbox(QStringLiteral("Neuer Spieler den Spielerdetails hinzugefügt."), Knoepfe::Ok, kInfo);
    }
    kader_erfassung_zeichnen(0);
}

void KaderBearbeitenFenster::spielerdaten_speichern() {
    if (msgbox(QStringLiteral("Wollen Sie die Änderungen an den Spielerdaten speichern?"), Knoepfe::JaNein, kInfo) !=
        Antwort::Ja) {
        kader_erfassung_zeichnen(0);
        return;
    }
    const Spielerfelder f = felder();
    // The birthday is checked before anything changes: a refusal leaves store and file.
    if (!ist_datum(f.geburtstag)) {
        msgbox(kKeinDatum);
        return;
    }
    kader_spieler_aendern(datenbestand(), f);
    kader_erfassung_zeichnen(0);
}

void KaderBearbeitenFenster::spieler_entfernen() {
    const QString kader = dateien::aktueller_kader_lesen();
    KaderDaten kopie = kader_lesen(kader);
    if (msgbox(QStringLiteral("Wollen Sie wirklich den ausgewählten Spieler aus den Spielerkader nehmen ?"),
               Knoepfe::JaNein, kInfo) != Antwort::Ja) {
        kader_erfassung_zeichnen(letzteY_.value_or(0));
        return;
    }
    kader_spieler_entfernen(kader, std::move(kopie), nameFeld->text());
    kader_erfassung_zeichnen(letzteY_.value_or(0));
}

void KaderBearbeitenFenster::ehemaligen_uebernehmen() {
    if (const std::optional<Spielerfelder> f = ehemaligen_suchen(ehemaligeListe->text())) felderSetzen(*f);
}

void KaderBearbeitenFenster::geburtstagVerschieben(int index) {
    if (index < 0 || index > 5) return;
    datumsfeld_verschieben(*geburtstagFeld, kTage[static_cast<std::size_t>(index)]);
}

void KaderBearbeitenFenster::neuenSpielerVorbereiten() {
    felderSetzen({QStringLiteral("[Neuer Spieler]"), QStringLiteral("[Strasse]"), QStringLiteral("[Anschrift]"),
                  QStringLiteral("[Tel1]"), QStringLiteral("[Tel2]"), QStringLiteral("[Tel3]"), kStandardGeburtstag});
}

void KaderBearbeitenFenster::schliessen() {
    hauptfenster_nach_speichern();
    hauptfenster().aktualisiertFeld->setText(QStringLiteral("2"));
    Hide();
}

}  // namespace pwk
