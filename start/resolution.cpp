#include "start/resolution.h"

#include "core/dateien/paths.h"
#include "core/dateien/record.h"
#include "platform/msgbox.h"
#include "start/options_dialog.h"
#include "start/resolution_randr.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>
#include <memory>

namespace pwk {

namespace {

const QString kInfo = QStringLiteral("Info");

// The display where the X server's RandR is not there (other platforms, such as Wayland or
// the offscreen one of the tests): the current mode of the primary screen, as Qt reports
// it. Qt offers no list of modes and no way to set one, so this is the only mode offered
// and a change is not possible.
class BildschirmAnzeige : public Anzeige {
public:
    std::vector<Anzeigemodus> modi() const override {
        const std::optional<Anzeigemodus> m = aktuell();
        if (!m) return {};
        return {*m};
    }
    std::optional<Anzeigemodus> aktuell() const override {
        const QScreen* s = QGuiApplication::primaryScreen();
        if (!s) return std::nullopt;
        const double faktor = s->devicePixelRatio();
        const QSize groesse = s->geometry().size();
        return Anzeigemodus{static_cast<int>(std::lround(groesse.width() * faktor)),
                            static_cast<int>(std::lround(groesse.height() * faktor)), s->depth()};
    }
    bool kannWechseln() const override { return false; }
    Wechselantwort wechseln(const Anzeigemodus&) override { return Wechselantwort::Fehlgeschlagen; }
};

Anzeige* installiert = nullptr;

void modi_schreiben(const std::vector<QString>& texte) {
    RecordWriter w;
    if (texte.empty())
        w.line({Item()});
    else
        w.number(static_cast<double>(texte.size()));
    for (std::size_t k = 0; k < texte.size(); ++k) {
        w.line({Item::number(static_cast<double>(k + 1)), Item::text(texte[k])});
    }
    try {
        writeRecords(pfad(QStringLiteral("\\resolutions")), w);
    } catch (const FileError& e) {
        // Nothing reads the list back; the change goes on.
        msgbox(e.meldung(), Knoepfe::Ok, kInfo);
    }
}

}  // namespace

QString Anzeigemodus::text() const { return QStringLiteral("%1x%2x%3").arg(breite).arg(hoehe).arg(bits); }

Anzeige& Anzeige::current() {
    if (installiert) return *installiert;
    // Chosen once, at the first use, which comes after the application has started.
    static const std::unique_ptr<Anzeige> eingebaut = [] {
        std::unique_ptr<Anzeige> a = randr_anzeige_des_programms();
        if (!a) a = std::make_unique<BildschirmAnzeige>();
        return a;
    }();
    return *eingebaut;
}

void Anzeige::install(Anzeige* anzeige) { installiert = anzeige; }

Aufloesungswechsel aufloesung_umschalten(const QString& gewuenscht, ListBox* liste) {
    Anzeige& anzeige = Anzeige::current();
    const std::vector<Anzeigemodus> modi = anzeige.modi();
    std::vector<QString> texte;
    texte.reserve(modi.size());
    for (const Anzeigemodus& m : modi) {
        texte.push_back(m.text());
        if (liste) liste->addItem(texte.back());
    }
    modi_schreiben(texte);

    if (gewuenscht.isEmpty()) return Aufloesungswechsel::KeinWechsel;
    const std::optional<Anzeigemodus> jetzt = anzeige.aktuell();
    if (jetzt && jetzt->text() == gewuenscht) return Aufloesungswechsel::KeinWechsel;
    if (!anzeige.kannWechseln()) {
        msgbox(kMeldungAufloesungNichtVerfuegbar, Knoepfe::Ok, kInfo);
        return Aufloesungswechsel::NichtVerfuegbar;
    }

    // Of several modes of that size and depth, the one listed last.
    int gefunden = -1;
    for (std::size_t k = 0; k < texte.size(); ++k) {
        if (texte[k] == gewuenscht) gefunden = static_cast<int>(k);
    }
    if (gefunden < 0) return Aufloesungswechsel::KeinWechsel;

    switch (anzeige.wechseln(modi[static_cast<std::size_t>(gefunden)])) {
        case Wechselantwort::Gewechselt:
            return Aufloesungswechsel::Gewechselt;
        case Wechselantwort::NeuanmeldungNoetig:
            msgbox(kMeldungAufloesungNeuanmelden, Knoepfe::Ok, kInfo);
            return Aufloesungswechsel::Neuanmeldung;
        case Wechselantwort::Fehlgeschlagen:
            break;
    }
    msgbox(kMeldungAufloesungFehler);
    return Aufloesungswechsel::Fehler;
}

BildschirmaufloesungFenster::BildschirmaufloesungFenster() : Form(kName) {
    setWindowTitle(QStringLiteral("Bildschirmauflösung"));
    modusListe = new ListBox(this, QStringLiteral("modusListe"));
    setzeLageTwips(modusListe, 0, 0, 2535, 255);
    resize(4680 / 15, 450 / 15);  // 4680 x 450 twips; it is never shown by the program
}

Aufloesungswechsel BildschirmaufloesungFenster::aufloesung_anwenden() {
    // The mode wanted is the options dialog's selected mode button.
    const QString gewuenscht = Forms::isLoaded<OptionenDialog>()
                                   ? Forms::of<OptionenDialog>().gewaehlterModus()
                                   : QString();
    return aufloesung_umschalten(gewuenscht, modusListe);
}

void BildschirmaufloesungFenster::Activate() { aufloesung_anwenden(); }

}  // namespace pwk
