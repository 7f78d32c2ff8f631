#include "contacts/phone_chain.h"

#include "printouts/phone_chain_page.h"

#include "core/dateien/gemeinsame_dateien.h"
#include "core/kader/kader.h"
#include "core/kontakte/kontakte.h"
#include "core/laden/loaders.h"
#include "core/dateien/paths.h"
#include "core/dateien/record.h"
#include "core/dateien/store.h"
#include "core/training/uebung.h"
#include "platform/fehlergrenze.h"
#include "platform/msgbox.h"

#include <QPalette>

#include <algorithm>
#include <stdexcept>

namespace pwk {

namespace {

void hintergrund(ComboBox* c, const QColor& farbe) {
    QPalette p = c->palette();
    p.setColor(QPalette::Base, farbe);
    p.setColor(QPalette::Button, farbe);
    c->setPalette(p);
    c->setProperty("hintergrund", farbe);
}

}  // namespace

TelefonketteDruckFenster::TelefonketteDruckFenster() : Form(QString::fromUtf8(kName)) {
    setWindowTitle(QStringLiteral("Telefonkette drucken"));
    Frame2 = new Frame(QStringLiteral("Telefonkette drucken (Auswahl)"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Label1 = new Label(Frame2, QStringLiteral("Label1"), QStringLiteral("Kopf für die Telefonkette:"));
    Combo2 = new ComboBox(Frame2, QStringLiteral("Combo2"));
    Combo2->setText(QStringLiteral("Combo2"));
    Frame1 = new Frame(QStringLiteral("Auswahl der Spielerdaten für die Telefonkette"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    for (int i = 0; i < kKettenPlaetze; ++i) {
        auto* c = new ComboBox(Frame1, QStringLiteral("Combo1"));
        c->setText(QStringLiteral("Combo1"));
        Combo1.add(c);
        verbinden(c, &ComboBox::click, this, [this, i] { Combo1_Click(i); });
    }
    Frame3 = new Frame(QStringLiteral("Fussteil der Telefonkette (Hinzufügen durch Doppelklick auf den Namen)"), this);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    Label2 = new Label(Frame3, QStringLiteral("Label2"), QStringLiteral("Telefonnummern:"));
    List1 = new ListBox(Frame3, QStringLiteral("List1"));
    Label3 = new Label(Frame3, QStringLiteral("Label3"), QStringLiteral("Auswahl:"));
    List2 = new ListBox(Frame3, QStringLiteral("List2"));
    Command2 = new CommandButton(QStringLiteral("Telefonkette drucken"), Frame3);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command1 = new CommandButton(QStringLiteral("Formular schließen"), Frame3);
    Command1->setObjectName(QStringLiteral("Command1"));
    verbinden(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    verbinden(Command1, &QPushButton::clicked, this, [this] { Hide(); });
    verbinden(List1, &ListBox::dblClick, this, [this] { List1_DblClick(); });
    verbinden(List2, &ListBox::dblClick, this, [this] { List2_DblClick(); });
}

void TelefonketteDruckFenster::Load() {
    writeRecords(pfad(kJetztDatei), RecordWriter().number(0));
    writeRecords(pfad(kJetzt2Datei), RecordWriter().number(0));
    const QString kader = dateien::aktueller_kader_lesen();

    const QSizeF g = fenster_mittig_setzen(this, 0.7, 0.75);
    const double W = g.width();
    const double H = g.height();
    setzeLageTwips(Frame2, 0.02 * W, 0.02 * H, 0.95 * W, 0.1 * H);
    setzeLageTwips(Frame1, 0.02 * W, 0.13 * H, 0.95 * W, 0.61 * H);
    setzeLageTwips(Frame3, 0.02 * W, 0.75 * H, 0.95 * W, 0.15 * H);
    double w = 0.95 * W;
    double h = 0.15 * H;
    setzeLageTwips(Label2, 0.05 * w, 0.2 * h, 0.15 * w, 0.2 * h);
    setzeLageTwips(List1, 0.05 * w, 0.4 * h, 0.2 * w, 0.5 * h);
    setzeLageTwips(Label3, 0.28 * w, 0.2 * h, 0.2 * w, 0.2 * h);
    setzeLageTwips(List2, 0.28 * w, 0.4 * h, 0.2 * w, 0.5 * h);
    setzeLageTwips(Command1, 0.76 * w, 0.5 * h, 0.12 * w, 0.4 * h);
    setzeLageTwips(Command2, 0.6 * w, 0.5 * h, 0.12 * w, 0.4 * h);
    h = 0.1 * H;
    setzeLageTwips(Label1, 0.05 * w, 0.2 * h, 0.25 * w, 0.2 * h);
    setzeLageTwips(Combo2, 0.05 * w, 0.5 * h, 0.2 * w, lageTwips(Combo2).height());

    KaderDaten k;
    LadeErgebnis e;
    kaderdatei_lesen(kader, k, e);
    QStringList spieler;
    for (int i = 1; i <= k.kader_anzahl; ++i) spieler << item_text(k.kader_name[i]);

    for (int i = 0; i < kKettenPlaetze; ++i) Combo1(i)->setVisible(false);
    // Places 1 to 35 take players 1 to 35; every place offers the whole squad.
    const double f = w;
    int c = 0;
    int r = 0;
    for (int i = 0; i < std::min<qsizetype>(spieler.size(), kKettenPlaetze); ++i) {
        ++c;
        if (c == 5) {
            ++r;
            c = 1;
        }
        ComboBox* box = Combo1(i);
        box->setVisible(true);
        setzeLageTwips(box, 0.02 * f + 0.2 * f * (c - 1) + 0.01 * f * c, 0.1 * f + 0.04 * f * (r - 1), 0.2 * f,
                       lageTwips(box).height());
        for (const QString& s : spieler) box->addItem(s);
        box->addItem(kKeinEintrag);
        box->setText(spieler[i]);
    }

    std::vector<Kontakt> kontakte;
    try {
        kontakte = kontakte_lesen();
    } catch (const FileError& fehler) {
        msgbox(fehler.meldung(), Knoepfe::Ok, QStringLiteral("Info"));
    }
    for (const Kontakt& kontakt : kontakte) {
        Combo2->addItem(kontakt.text(Kontakt::Name));
        List1->addItem(kontakt.text(Kontakt::Name));
    }
    if (!kontakte.empty()) {
        List1->setText(kontakte.front().text(Kontakt::Name));
        Combo2->setText(kontakte.front().text(Kontakt::Name));
    }
    ketteSchreiben();
    writeRecords(pfad(kJetztDatei), RecordWriter().number(1));
}

void TelefonketteDruckFenster::ketteSchreiben() const {
    RecordWriter w;
    for (int i = 0; i < kKettenPlaetze; ++i) w.text(Combo1(i)->text());
    writeRecords(pfad(kKetteDatei), w);
}

void TelefonketteDruckFenster::Combo1_Click(int index) {
    const std::optional<Item> jetzt = dateien::wert_wenn_lesbar(kJetztDatei);
    if (!jetzt || !jetzt->isNumber() || jetzt->toNumber() != 1) return;
    ComboBox* geklickt = Combo1(index);
    if (geklickt->text().isEmpty()) return;
    for (int i = 0; i < kKettenPlaetze; ++i) hintergrund(Combo1(i), Qt::white);
    QStringList kette;
    try {
        RecordReader r = readRecords(pfad(kKetteDatei));
        while (!r.atEnd() && kette.size() < kKettenPlaetze) kette << r.next().toText();
    } catch (const FileError&) {
    }
    const QString vorher = index < kette.size() ? kette[index] : QString();
    if (vorher != kKeinEintrag) {
        for (int j = 0; j < kKettenPlaetze; ++j) {
            if (j == index || Combo1(j)->text() != geklickt->text()) continue;
            Combo1(j)->setText(vorher);
            hintergrund(geklickt, QColor(255, 0, 0));
            hintergrund(Combo1(j), QColor(0, 255, 0));
        }
    }
    ketteSchreiben();
}

void TelefonketteDruckFenster::Command2_Click() {
    if (msgbox(QStringLiteral("Wollen Sie wirklich die Telefonkette drucken?"), Knoepfe::JaNein,
               QStringLiteral("Info")) != Antwort::Ja)
        return;
    ketteSchreiben();
    // Every confirmed press prints: the first showing prints as the page loads, an open
    // page prints again.
    const bool offen = Forms::isLoaded<TelefonketteDruckSeite>();
    TelefonketteDruckSeite& seite = Forms::of<TelefonketteDruckSeite>();
    seite.kopf = Combo2->text();
    if (offen) {
        seite.Show();
        seite.drucken();
    } else {
        seite.Show();
    }
}

void TelefonketteDruckFenster::List1_DblClick() {
    const QString name = List1->text();
    List2->addItem(name);
    QStringList fuss = namensliste_lesen(pfad(kJetzt2Datei));
    fuss << name;
    namensliste_schreiben(pfad(kJetzt2Datei), fuss);
}

void TelefonketteDruckFenster::List2_DblClick() {
    for (int i = List2->listCount() - 1; i >= 0; --i) List2->removeItem(i);
    writeRecords(pfad(kJetzt2Datei), RecordWriter().number(0));
}

}  // namespace pwk
