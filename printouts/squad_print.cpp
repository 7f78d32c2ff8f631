#include "printouts/squad_print.h"

#include "core/gemeinsame_dateien.h"
#include "core/kader.h"
#include "core/numbers.h"
#include "core/saisonwerte.h"
#include "mainwindow/main_window.h"
#include "platform/msgbox.h"
#include "platform/picture_box.h"
#include "platform/picture_drawing.h"
#include "printouts/page_frame.h"

namespace pwk {

namespace {

struct Kaderzeile {
    QString name;
    SpielerSaisonwerte werte;
    std::optional<Date> geburtstag;
};

void kopf_zeichnen(PictureBox& b, double W, double H) {
    b.filledBox(0.1 * W, 0.1 * H, 1.1 * W, 0.15 * H, RGB(240, 240, 240));
    farbtext_an(b, 0.11 * W, 0.11 * H, QStringLiteral("Spielerkader"), kSchwarz, true);
    b.filledBox(0.1 * W, 0.15 * H, 1.1 * W, 0.2 * H, RGB(230, 230, 230));
    farbtext_an(b, 0.11 * W, 0.15 * H, QStringLiteral("Nr. / Name"), kSchwarz, true);
    farbtext_an(b, 0.34 * W, 0.15 * H, QStringLiteral("Spielstatistik"), kSchwarz, true);
    farbtext_an(b, 0.34 * W, 0.17 * H, QStringLiteral("Sp Einw. Ausw. Tore Vorlagen"), kSchwarz, false);
    farbtext_an(b, 0.63 * W, 0.15 * H, QStringLiteral("Trainingsbeteiligung"), kSchwarz, true);
    farbtext_an(b, 0.63 * W, 0.17 * H, QStringLiteral("  TG        in%    in%(-4)"), kSchwarz, false);
    farbtext_an(b, 0.85 * W, 0.15 * H, QStringLiteral("Sonstiges"), kSchwarz, true);
    farbtext_an(b, 0.85 * W, 0.17 * H, QStringLiteral("Alter  Geburtstag"), kSchwarz, false);
}

}  // namespace

bool spielerkader_seite_zeichnen(PictureBox& b) {
    b.fontName = QStringLiteral("Tahoma");
    dateien::menue_schreiben(QStringLiteral("Spielerkader"));
    const KaderDaten k = kader_lesen(dateien::aktueller_kader_lesen(), Geburtstagsform::WieGelesen);
    const int n = k.kader_anzahl;
    if (n < 1) {
        msgbox(QStringLiteral("Es sind keine Spielerdaten im Datenbestand gefunden wurden."), Knoepfe::Ok,
               QStringLiteral("Info"));
        return false;
    }
    QStringList namen;
    for (int p = 1; p <= n; ++p) namen << item_text(k.kader_name[p]);
    SaisonwerteOptionen o;
    o.pokal = false;
    o.freundschaft = false;
    o.positionen = false;
    o.beteiligungsdatei = BeteiligungsLayout::Alt;
    o.trainingsdatei_neu_lesen = true;
    o.anteil_der_sitzungen = true;
    o.letzte4_immer = true;
    const Saisonergebnis e = spieler_saisonwerte(namen, o);
    if (!e.dateifehler.isEmpty()) hauptfenster().dateifehlerZeigen(e.dateifehler);

    seitenschrift_setzen(b);
    b.clear();
    const double W = b.scaleWidth() / 1.25;
    const double H = b.scaleHeight() / 2.25;
    const double r = 0.8 * H / 25;
    kopf_zeichnen(b, W, H);
    const Date heute = pwk::heute();
    for (int p = 1; p <= n; ++p) {
        const SpielerSaisonwerte& w = e.spieler[static_cast<std::size_t>(p - 1)];
        const double y = 0.2 * H + (p - 1) * r;
        b.filledBox(0.1 * W, y, 1.1 * W, y + r, p % 2 == 1 ? RGB(250, 250, 250) : RGB(255, 255, 255));
        const double t = y + 0.005 * H;
        text_an(b, 0.11 * W, t, QStringLiteral("[") + druckForm(p) + QStringLiteral("]"));
        text_an(b, 0.17 * W, t, w.name);
        const std::pair<double, int> spiel[] = {{0.35, w.liga.spiele},
                                                {0.40, w.liga.eingewechselt},
                                                {0.45, w.liga.ausgewechselt},
                                                {0.50, w.liga.tore},
                                                {0.55, w.liga.vorlagen}};
        for (const auto& [x, wert] : spiel) text_an(b, x * W, t, druckForm(wert));
        // A player who attended nothing has no attendance count.
        if (w.trainings_teilgenommen > 0) text_an(b, 0.63 * W, t, druckForm(w.trainings_teilgenommen));
        if (e.sitzungen > 1) text_an(b, 0.69 * W, t, druckForm(w.beteiligung_prozent));
        text_an(b, 0.76 * W, t, druckForm(w.beteiligung_prozent_letzte4));
        if (const std::optional<Date> g = geburtstag_lesen(k.kader_geburtstag[p])) {
            text_an(b, 0.85 * W, t, druckForm(alter_in_jahren(*g, heute)));
            text_an(b, 0.9 * W, t, g->toString());
        }
    }
    const double unten = 0.2 * H + n * r;
    for (const double x : {0.84, 0.62, 0.33}) b.line(x * W, 0.15 * H, x * W, unten, kSchwarz);
    // The frame grows with a squad that passes it; the empty box stays below it.
    const double rahmen = std::max(1.05 * H, 0.21 * H + n * r);
    b.fillStyle = FuellStil::Transparent;
    b.box(0.09 * W, 0.09 * H, 1.11 * W, rahmen, kSchwarz);
    b.box(0.09 * W, rahmen + 0.01 * H, 1.11 * W, rahmen + 0.19 * H, kSchwarz);
    return true;
}

Form15::Form15() : DruckSeitenFenster(kName) {
    setWindowTitle(QStringLiteral("Spielerkader drucken"));
    Picture1->fontName = QStringLiteral("Tahoma");
}

SeitenErgebnis Form15::seiteZeichnen() {
    bool gezeichnet = false;
    const SeitenErgebnis r =
        seite_oder_fehler([&] { gezeichnet = spielerkader_seite_zeichnen(*Picture1); }, seitenFehler);
    // An empty squad has shown its own message.
    return r == SeitenErgebnis::Gezeichnet && !gezeichnet ? SeitenErgebnis::Fehler : r;
}

void kaderdruck_registrieren() { Forms::registerForm<Form15>(); }

}  // namespace pwk
