#include "training/exercise_filter.h"

#include "core/training/uebung.h"
#include "core/training/uebung_auswahl.h"
#include "platform/fehlergrenze.h"
#include "platform/fonts.h"
#include "training/unit_composer.h"

namespace pwk {

UebungsfilterFenster::UebungsfilterFenster() : Form(QString::fromLatin1(kName)) {
    setWindowTitle(QStringLiteral("Kategorisierungen Übungen"));
    setFont(zeichenSchrift(QStringLiteral("Tahoma"), 8));
    Check1 = new CheckBox(this, QStringLiteral("Check1"));
    Combo1 = new ComboBox(this, QStringLiteral("Combo1"), true);
    Check2 = new CheckBox(this, QStringLiteral("Check2"));
    Slider1 = new Slider(this, QStringLiteral("Slider1"));
    Check3 = new CheckBox(this, QStringLiteral("Check3"));
    Slider2 = new Slider(this, QStringLiteral("Slider2"));
    Check4 = new CheckBox(this, QStringLiteral("Check4"));
    Slider3 = new Slider(this, QStringLiteral("Slider3"));
    Command1 = new CommandButton(QStringLiteral("Suchen und Schließen"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Text1 = new TextBox(this, QStringLiteral("Text1"));
    for (Slider* s : {Slider1, Slider2, Slider3}) {
        s->setMin(0);
        s->setMax(10);
        s->setSingleStep(1);
        s->setPageStep(1);
        verbinden(s, &Slider::click, this, [this] { uebungen_filtern(); });
    }
    verbinden(Combo1, &ComboBox::click, this, [this] { uebungen_filtern(); });
    verbinden(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
}

void UebungsfilterFenster::Load() {
    Combo1->clear();
    for (const QString& k : kategorie_liste()) Combo1->addItem(k);
    Combo1->setText(kategorie_liste().front());
    Check1->setText(QStringLiteral("Kategorisierung"));
    Check2->setText(QStringLiteral("Intensität"));
    Check3->setText(QStringLiteral("Umfang"));
    Check4->setText(QStringLiteral("Spaß-Faktor"));

    // The designed client area of 6390 x 4710 twips, centred; the controls at fractions of
    // the outer size.
    const double w = 6390;
    const double h = 4710;
    setzeLageTwips(this, (bildschirmBreiteTwips() - w) / 2, (bildschirmHoeheTwips() - h) / 2, w, h);
    const double W = lageTwips(this).width();
    const double H = lageTwips(this).height();
    setzeLageTwips(Check1, 0.05 * W, 0.05 * H, 0.25 * W, 0.08 * H);
    setzeLageTwips(Combo1, 0.3 * W, 0.12 * H, 0.6 * W, Combo1->sizeHint().height() * kTwipsProPixel);
    setzeLageTwips(Check2, 0.05 * W, 0.25 * H, 0.25 * W, 0.08 * H);
    setzeLageTwips(Slider1, 0.3 * W, 0.29 * H, 0.6 * W, 0.08 * H);
    setzeLageTwips(Check3, 0.05 * W, 0.45 * H, 0.25 * W, 0.08 * H);
    setzeLageTwips(Slider2, 0.3 * W, 0.49 * H, 0.6 * W, 0.08 * H);
    setzeLageTwips(Check4, 0.05 * W, 0.65 * H, 0.25 * W, 0.08 * H);
    setzeLageTwips(Slider3, 0.3 * W, 0.69 * H, 0.6 * W, 0.08 * H);
    setzeLageTwips(Command1, 0.4 * W, 0.82 * H, 0.2 * W, 0.08 * H);
    setzeLageTwips(Text1, 240, 4320, 615, 285);
    for (Slider* s : {Slider1, Slider2, Slider3}) s->setValue(5);
}

void UebungsfilterFenster::uebungen_filtern() {
    UebungsFilter f;
    f.kategorieAn = Check1->value() == 1;
    f.kategorie = Combo1->text();
    f.intensitaetAn = Check2->value() == 1;
    f.intensitaet = Slider1->value();
    f.umfangAn = Check3->value() == 1;
    f.umfang = Slider2->value();
    f.spassAn = Check4->value() == 1;
    f.spass = Slider3->value();
    const QStringList index = uebungsindex_lesen();
    ListBox* liste = Forms::of<EinheitZusammenstellenFenster>().List1;
    for (int i = liste->listCount() - 1; i >= 0; --i) liste->removeItem(i);
    Text1->setText(QString());
    const QStringList treffer = pwk::uebungen_filtern(index, f);
    for (const QString& n : treffer) liste->addItem(n);
    if (!treffer.isEmpty()) Text1->setText(QString::number(treffer.size()));
}

void UebungsfilterFenster::Command1_Click() {
    uebungen_filtern();
    Hide();
}

}  // namespace pwk
