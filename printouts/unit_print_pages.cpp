#include "printouts/unit_print_pages.h"

#include "core/einstellungen.h"
#include "core/fehler.h"
#include "core/te_verwaltung.h"
#include "core/uebung.h"
#include "exercises/uebung_zeichnen.h"
#include "platform/fonts.h"
#include "platform/msgbox.h"
#include "platform/picture_box.h"
#include "printouts/page_frame.h"

#include <QFrame>

namespace pwk {

namespace {

std::function<EinheitDruckAngaben()>& quelle() {
    static std::function<EinheitDruckAngaben()> q;
    return q;
}

void beschriftung(Label* l, const QColor& hinten, const QColor& vorn) {
    l->setFont(zeichenSchrift(QStringLiteral("Tahoma"), 8.25, true));
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, hinten);
    p.setColor(QPalette::WindowText, vorn);
    l->setPalette(p);
}

const QString kBeschreibungLeer = QStringLiteral("Beschreibung: \n \n");

}  // namespace

void einheit_druck_quelle_setzen(std::function<EinheitDruckAngaben()> q) { quelle() = std::move(q); }

EinheitDruckAngaben einheit_druck_angaben() { return quelle() ? quelle()() : EinheitDruckAngaben{}; }

QString einheit_fusszeile() {
    return heute().toString() + QStringLiteral(" PWK Pitchwerk ") + einstellungen().produktWebadresse();
}

Form90::Form90() : DruckSeitenFenster(QString::fromLatin1(kName)) {
    setWindowTitle(QStringLiteral("Trainingseinheit drucken (Plain)"));
    setFont(zeichenSchrift(QStringLiteral("Tahoma"), 9.75));
    for (int k = 0; k < 5; ++k) {
        Picture3.add(new PictureBox(Picture1, QStringLiteral("Picture3(%1)").arg(k)));
        Label3.add(new Label(Picture1, QStringLiteral("Label3(%1)").arg(k)));
        Label4.add(new Label(Picture1, QStringLiteral("Label4(%1)").arg(k)));
        beschriftung(Label3(k), kWeiss, kSchwarz);
        beschriftung(Label4(k), kSchwarz, kWeiss);
    }
    Label5 = new Label(Picture1, QStringLiteral("Label5"));
    beschriftung(Label5, RGB(160, 160, 160), kWeiss);
    Label5->setFrameStyle(QFrame::Box | QFrame::Plain);
    Label5->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
}

SeitenErgebnis Form90::seiteZeichnen() {
    QStringList fehlend;
    const SeitenErgebnis e = seite_zeichnen_oder_fehler(seitenFehler, [&] {
        PictureBox& p = *Picture1;
        const double W = p.scaleWidth();
        const double H = p.scaleHeight();
        // Every drawing starts afresh: a slot empty now shows nothing of an earlier unit.
        p.clear();
        p.fillStyle = FuellStil::Transparent;
        for (int k = 0; k < 5; ++k) {
            const double t = 0.01 * H + 0.11 * k * H;
            Picture3(k)->setzeLage(0.01 * W, t, 0.42 * W, 0.1 * H);
            Picture3(k)->clear();
            p.box(0.01 * W, t, 0.49 * W, t + 0.108 * H, kSchwarz);
            setzeLageTwips(Label4(k), 0.51 * W, t, 0.15 * W, 0.008 * H);
            Label4(k)->setText(QString());
            setzeLageTwips(Label3(k), 0.51 * W, t + 0.01 * H, 0.4 * W, 0.1 * H);
            Label3(k)->setText(kBeschreibungLeer);
        }
        setzeLageTwips(Label5, 0.01 * W, 0.58 * H, 0.9 * W, 0.01 * H);
        Label5->setText(einheit_fusszeile());

        const QString name = einheit_druck_angaben().einheit;
        if (name.isEmpty()) return;
        Einheit einheit;
        try {
            einheit = einheit_lesen(name);
        } catch (const PwkFehler& f) {
            fehlend << QString::fromUtf8(f.what());
            return;
        }
        const QSet<QString> vorhanden = vorhandene_uebungsdateien();
        for (int k = 0; k < 5; ++k) {
            const QString uebung = einheit.uebungen[static_cast<std::size_t>(k)].toText();
            if (!vorhanden.contains(uebung)) continue;
            Uebung u;
            try {
                u = uebung_lesen(uebung);
            } catch (const PwkFehler& f) {
                fehlend << QString::fromUtf8(f.what());
                continue;
            }
            Label4(k)->setText(u' ' + namensfeld_wort(uebung, Namenswort::Druckzeile));
            Label3(k)->setText(QStringLiteral("Beschreibung: \n") + u.beschreibung.toText());
            uebung_darstellen(QStringLiteral("Drucken Plain %1").arg(k + 1), u, 1);
        }
    });
    if (!fehlend.isEmpty() && fehlend != gemeldet_) msgbox(fehlend.join(u'\n'), Knoepfe::Ok, QStringLiteral("Info"));
    gemeldet_ = fehlend;
    return e;
}

void einheiten_druck_registrieren() { Forms::registerForm<Form90>(); }

}  // namespace pwk
