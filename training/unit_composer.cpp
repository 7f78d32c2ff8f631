#include "training/unit_composer.h"

#include "core/dateien/numbers.h"
#include "core/dateien/paths.h"
#include "core/training/te_verwaltung.h"
#include "core/training/uebung_auswahl.h"
#include "exercises/fenster_hilfe.h"
#include "exercises/uebung_zeichnen.h"
#include "platform/fehlergrenze.h"
#include "platform/fonts.h"
#include "platform/msgbox.h"
#include "platform/picture_drawing.h"
#include "training/exercise_filter.h"
#include "training/exercise_overview.h"
#include "training/unit_save_dialog.h"
#include "training/unit_slots.h"
#include "training/uebungszeilen.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace pwk {

namespace {

const QString kVorschau = QStringLiteral("TE_erstellen_picture2");
const QString kBeschreibung = QStringLiteral("[Beschreibung]");

const QColor kGrau240 = RGB(240, 240, 240);
const QColor kGrau250 = RGB(250, 250, 250);


std::array<QString, 5> kategorienVon(const Uebung& u) {
    std::array<QString, 5> k;
    for (int i = 0; i < 5; ++i) k[static_cast<std::size_t>(i)] = u.kategorie(i);
    return k;
}

}  // namespace

void farben(TextBox* t, const QColor& hinten, const QColor& vorn) { textfeld_farben(t, hinten, vorn); }

void schrift(TextBox* t, bool fett) { t->setFont(zeichenSchrift(QStringLiteral("Tahoma"), 8, fett)); }

void namensfeld_setzen(TextBox* t, const QString& wort) {
    schrift(t, true);
    t->setText(wort);
    if (namensfeld_hell(wort)) {
        farben(t, RGB(210, 210, 255), kSchwarz);
    } else {
        farben(t, kBlau, kWeiss);
    }
}

QString ube_temp_pfad() { return pfad(QStringLiteral("/temp/ube_temp")); }

void kategorisierung_zeichnen(PictureBox& b, const std::array<QString, 5>& kategorien, int intensitaet, int umfang,
                              int spass) {
    const double W = b.breite();
    const double H = b.hoehe();
    b.fontName = QStringLiteral("Tahoma");
    bool hell = false;  // the greys alternate from 240 on, through the rows and the labels
    auto grau = [&] {
        const QColor c = hell ? kGrau250 : kGrau240;
        hell = !hell;
        return c;
    };
    for (int r = 1; r <= 5; ++r) {
        kasten_zeichnen(b, 0.01 * W, 0.01 * H + 0.15 * (r - 1) * H, 0.95 * W, 0.01 * H + 0.15 * r * H, grau());
        const QString& k = kategorien[static_cast<std::size_t>(r - 1)];
        if (!k.isEmpty() && k != kOhneKategorie) {
            farbtext_an(b, 0.02 * W, 0.02 * H + 0.15 * (r - 1) * H, k, kSchwarz, true);
        }
    }
    const char* marken[] = {"In", "Um", "Sp"};
    const QColor wertfarben[] = {kRot, RGB(0, 255, 0), RGB(255, 255, 0)};
    const int werte[] = {intensitaet, umfang, spass};
    for (int c = 0; c < 3; ++c) {
        const double d = 0.3 * c * W;
        kasten_zeichnen(b, 0.01 * W + d, 0.8 * H, 0.17 * W + d, 0.92 * H, grau());
        farbtext_an(b, 0.02 * W + d, 0.81 * H, QString::fromLatin1(marken[c]), kSchwarz, true);
        kasten_zeichnen(b, 0.18 * W + d, 0.8 * H, 0.3 * W + d, 0.92 * H, wertfarben[c]);
        farbtext_an(b, 0.205 * W + d, 0.81 * H, druckForm(werte[c]), kSchwarz, true);
    }
}

void bewertungen_zeichnen(PictureBox& b, int intensitaet, int umfang, int spass) {
    const double W = b.breite();
    const double H = b.hoehe();
    const double r = 0.8 * W / 3;
    const int werte[] = {intensitaet, umfang, spass};
    const char* namen[] = {"Intens.", "Umfang.", "Spass"};
    for (int c = 1; c <= 3; ++c) {
        const double x1 = 0.1 * W + (c - 1) * r;
        const double x2 = 0.1 * W + c * r - 0.1 * r;
        kasten_zeichnen(b, x1, 0.1 * H, x2, 0.8 * H, kWeiss);
        kasten_zeichnen(b, x1, 0.8 * H - werte[c - 1] * 0.07 * H, x2, 0.8 * H, kBlau);
        text_an(b, x1, 0.81 * H, QString::fromLatin1(namen[c - 1]));
    }
}

EinheitZusammenstellenFenster::EinheitZusammenstellenFenster() : Form(QString::fromLatin1(kName)) {
    setWindowTitle(QStringLiteral("Trainingseinheit zusammenstellen"));
    setFont(zeichenSchrift(QStringLiteral("Tahoma"), 8));
    Frame1 = neuer_rahmen(this, "Frame1", QStringLiteral("Auswahl der Übungen:"));
    Frame2 = neuer_rahmen(this, "Frame2", QStringLiteral("weitere Informationen zur Übung"));
    Frame4 = neuer_rahmen(this, "Frame4", QStringLiteral("Zusammenstellung:"));
    Frame3 = neuer_rahmen(this, "Frame3", QStringLiteral("Trainingsplan für diese Trainingseinheit"));
    TabStrip1 = new TabStrip(Frame1, QStringLiteral("TabStrip1"));
    List1 = new ListBox(Frame1, QStringLiteral("List1"));
    List1->setFont(zeichenSchrift(QStringLiteral("Tahoma"), 8));
    Picture2 = new PictureBox(Frame2, QStringLiteral("Picture2"));
    Picture6 = new PictureBox(Frame2, QStringLiteral("Picture6"));
    Text1 = new TextBox(Frame2, QStringLiteral("Text1"), true);
    schrift(Text1, false);
    Picture3 = new PictureBox(Frame2, QStringLiteral("Picture3"));
    Command1 = neuer_knopf(Frame2, "Command1", QStringLiteral("Trainingseinheit speichern"));
    Command2 = neuer_knopf(Frame2, "Command2", QStringLiteral("Formular schließen"));
    Command3 = neuer_knopf(Frame2, "Command3", QStringLiteral("UE-Suchen"));
    Command4 = neuer_knopf(Frame2, "Command4", QStringLiteral("Übersicht 2"));
    Picture5 = new PictureBox(Frame4, QStringLiteral("Picture5"));
    for (int k = 0; k < 5; ++k) {
        Picture1.add(new PictureBox(Frame3, QStringLiteral("Picture1(%1)").arg(k)));
        Text2.add(new TextBox(Frame3, QStringLiteral("Text2(%1)").arg(k)));
        Text3.add(new TextBox(Frame3, QStringLiteral("Text3(%1)").arg(k), true));
        Picture4.add(new PictureBox(Frame3, QStringLiteral("Picture4(%1)").arg(k)));
    }

    verbinden(TabStrip1, &TabStrip::click, this, [this] { TabStrip1_Click(); });
    verbinden(List1, &ListBox::click, this, [this] { List1_Click(); });
    for (int k = 0; k < 5; ++k) {
        verbinden(Picture1(k), &PictureBox::click, this, [this, k] { Picture1_Click(k); });
        verbinden(Text2(k), &TextBox::click, this, [this, k] { Text2_Click(k); });
    }
    verbinden(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    verbinden(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    verbinden(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    verbinden(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
}

void EinheitZusammenstellenFenster::Load() {
    const QSizeF groesse = fenster_bemessen(this, 1.0, 1.0);
    const double W = groesse.width();
    const double H = groesse.height();
    setzeLageTwips(Frame1, 0.01 * W, 0.02 * H, 0.45 * W, 0.3 * H);
    setzeLageTwips(Frame2, 0.01 * W, 0.33 * H, 0.45 * W, 0.4 * H);
    setzeLageTwips(Frame4, 0.01 * W, 0.74 * H, 0.45 * W, 0.21 * H);
    setzeLageTwips(Frame3, 0.47 * W, 0.02 * H, 0.5 * W, 0.93 * H);

    QSizeF f = lageTwips(Frame1).size();
    setzeLageTwips(TabStrip1, 0.01 * f.width(), 0.075 * f.height(), 0.94 * f.width(), 0.9 * f.height());
    const QSizeF ts = lageTwips(TabStrip1).size();
    setzeLageTwips(List1, 0.04 * ts.width(), 0.49 * f.height(), 0.9 * ts.width(), 0.48 * ts.height());
    List1->raise();

    f = lageTwips(Frame2).size();
    const double w = f.width();
    const double h = f.height();
    Picture2->setzeLage(0.02 * w, 0.05 * h, 0.5 * w, 0.5 * h);
    Picture6->setzeLage(0.53 * w, 0.05 * h, 0.39 * w, 0.5 * h);
    setzeLageTwips(Text1, 0.02 * w, 0.58 * h, 0.5 * w, 0.29 * h);
    Picture3->setzeLage(0.53 * w, 0.58 * h, 0.39 * w, 0.29 * h);
    setzeLageTwips(Command1, 0.1 * w, 0.88 * h, 0.2 * w, 0.1 * h);
    setzeLageTwips(Command2, 0.3 * w, 0.88 * h, 0.2 * w, 0.1 * h);
    setzeLageTwips(Command3, 0.5 * w, 0.88 * h, 0.2 * w, 0.1 * h);
    setzeLageTwips(Command4, 0.7 * w, 0.88 * h, 0.2 * w, 0.1 * h);

    f = lageTwips(Frame4).size();
    Picture5->setzeLage(0.01 * f.width(), 0.1 * f.height(), 0.9 * f.width(), 0.85 * f.height());

    f = lageTwips(Frame3).size();
    const double p = 0.9 * f.height() / 5;
    for (int k = 0; k < 5; ++k) {
        const double r = 0.05 * f.height() + k * p;
        Picture1(k)->setzeLage(0.01 * f.width(), r, 0.45 * f.width(), 0.95 * p);
        setzeLageTwips(Text2(k), 0.465 * f.width(), r, 0.25 * f.width(), 0.15 * p);
        setzeLageTwips(Text3(k), 0.465 * f.width(), r + 0.16 * p, 0.25 * f.width(), 0.78 * p);
        Picture4(k)->setzeLage(0.725 * f.width(), r, 0.24 * f.width(), 0.95 * p);
        textfeld_farben(Text2(k), kBlau, kWeiss);
        Text2(k)->setText(kLeererPlatz);
        Text3(k)->setText(kBeschreibung);
    }

    abgesichert([this] {
        const QStringList namen = nach_zeichencode(uebungsindex_lesen());
        List1->clear();
        for (const QString& n : namen) List1->addItem(n);
        namensliste_schreiben(ube_temp_pfad(), namen);
        const QString erste = List1->list(0);
        List1->setText(erste);
        Picture2->drawStyle = LinienStil::Durchgezogen;
        Picture2->clear();
        if (!erste.isEmpty()) {
            // The first preview again, with its labels; a fault was reported by the preview.
            try {
                uebung_darstellen(kVorschau, uebung_lesen(erste), 1);
            } catch (const PwkFehler&) {
            }
        }
        TabStrip1->clearTabs();
        TabStrip1->addTab(kTabAlle);
        for (const QString& k : hauptkategorie_liste()) TabStrip1->addTab(k);
        for (int t = 1; t <= TabStrip1->tabCount(); ++t) {
            const QString c = TabStrip1->caption(t);
            TabStrip1->setCaption(t, c + QStringLiteral(" (%1)").arg(tab_anzahl(c, namen)));
        }
    });
    uebungsnamen_leeren();
}

void EinheitZusammenstellenFenster::TabStrip1_Click() {
    List1->clear();
    const QStringList namen =
        tab_uebungen(TabStrip1->caption(TabStrip1->selectedIndex()), nach_zeichencode(uebungsindex_lesen()));
    for (const QString& n : namen) List1->addItem(n);
    namensliste_schreiben(ube_temp_pfad(), namen);
}

std::optional<Uebung> EinheitZusammenstellenFenster::gewaehlteUebung() {
    if (List1->listIndex() < 0) return std::nullopt;
    return uebung_lesen(List1->text());
}

void EinheitZusammenstellenFenster::List1_Click() {
    const std::optional<Uebung> u = gewaehlteUebung();
    if (!u) return;
    Text1->setText(u->beschreibung.toText());
    uebung_darstellen(kVorschau, *u, 0);
    bewertungen_zeichnen(*Picture3, u->bewertung(0), u->bewertung(1), u->bewertung(2));
    Picture6->clear();
    kategorisierung_zeichnen(*Picture6, kategorienVon(*u), u->bewertung(0), u->bewertung(1), u->bewertung(2));
}

void EinheitZusammenstellenFenster::Picture1_Click(int k) {
    if (List1->listIndex() < 0 || List1->text().isEmpty()) {
        msgbox(kMeldungUebungWaehlen, Knoepfe::Ok, QStringLiteral("Info"));
        return;
    }
    const QString name = List1->text();
    const Uebung u = uebung_lesen(name);
    te_zusammenstellung_zeichnen(name, k);
    namensfeld_setzen(Text2(k), namensfeld_wort(name, Namenswort::Hauptkategorie));
    schrift(Text3(k), false);
    Text3(k)->setText(u.beschreibung.toText());
    Picture4(k)->clear();
    kategorisierung_zeichnen(*Picture4(k), kategorienVon(u), u.bewertung(0), u.bewertung(1), u.bewertung(2));
    uebung_darstellen(QStringLiteral("TE_erstellen %1").arg(k), u, 0);
}

void EinheitZusammenstellenFenster::Text2_Click(int k) {
    Picture1(k)->clear();
    Text2(k)->setText(kLeererPlatz);
    Text3(k)->setText(kBeschreibung);
    Picture4(k)->clear();
    te_zusammenstellung_zeichnen(kLeererPlatz, k);
}

void EinheitZusammenstellenFenster::Command1_Click() { oeffnen<EinheitSpeichernDialog>(); }

void EinheitZusammenstellenFenster::Command2_Click() { Hide(); }

void EinheitZusammenstellenFenster::Command3_Click() { oeffnen<UebungsfilterFenster>(); }

void EinheitZusammenstellenFenster::Command4_Click() {
    // The exercise overview opens on page 1; its activation draws that page.
    UebungsuebersichtFenster& f = Forms::of<UebungsuebersichtFenster>();
    f.Text1->setText(QStringLiteral("1"));
    f.Show();
}

}  // namespace pwk
