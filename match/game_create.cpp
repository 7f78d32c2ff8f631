#include "match/game_create.h"
#include "mainwindow/main_window.h"

#include "core/dateien/gemeinsame_dateien.h"
#include "core/dateien/date.h"
#include "core/dateien/liga_dateien.h"
#include "core/dateien/paths.h"
#include "core/dateien/record.h"
#include "core/spiel/spieldatei.h"
#include "core/spiel/spielliste.h"
#include "league/league_common.h"
#include "match/match_common.h"
#include "platform/fehlergrenze.h"
#include "platform/fonts.h"
#include "platform/msgbox.h"
#include "platform/picture_box.h"

namespace pwk {

namespace {

const QString kLigaspiele = QStringLiteral("Ligaspiele");


// A game list; a missing one holds no game.
std::vector<SpielEintrag> listeLesen(SpielArt art, const QString& liga) {
    if (!dateiExistiert(spielliste_pfad(art, liga))) return {};
    return spielliste_lesen(art, liga);
}

// The files the dialog needs before it offers or creates anything: a missing one is named
// in "Datei nicht gefunden." and stops the step.
template <class Lesen>
bool dateienDa(Lesen lesen) {
    try {
        lesen();
        return true;
    } catch (const FileError& f) {
        if (dateiExistiert(f.file())) throw;
        msgbox(QStringLiteral("Datei nicht gefunden. ") + FileError::anzeigeName(f.file()), Knoepfe::Ok,
               QStringLiteral("Info"));
        return false;
    }
}

struct Auswahl {
    QString liga;
    QString mannschaft;
    Liga ligadatei;
};

bool auswahlLesen(Auswahl& a) {
    return dateienDa([&] {
        a.liga = dateien::aktuelle_liga_lesen();
        a.mannschaft = dateien::aktuelle_mannschaft_lesen();
        (void)dateien::aktueller_kader_lesen();
        a.ligadatei = liga_lesen(a.liga);
    });
}

}  // namespace

SpielAnlegenFenster::SpielAnlegenFenster() : Form(kName) {
    setWindowTitle(QStringLiteral("Datei erstellen"));
    setFont(zeichenSchrift(QStringLiteral("Tahoma"), 8));
    Frame1 = new Frame(QStringLiteral("Spiele erstellen"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Label1 = new Label(Frame1, QStringLiteral("Label1"), QStringLiteral("Auswahl Liga/Freundschaftsspiel/Pokalspiel"));
    Combo1 = new ComboBox(Frame1, QStringLiteral("Combo1"), true);
    List1 = new ListBox(Frame1, QStringLiteral("List1"));
    Label2 = new Label(Frame1, QStringLiteral("Label2"), QStringLiteral("Gegner"));
    Text1 = new TextBox(Frame1, QStringLiteral("Text1"));
    Label3 = new Label(Frame1, QStringLiteral("Label3"), QStringLiteral("Datum:"));
    Text2 = new TextBox(Frame1, QStringLiteral("Text2"));
    Command3 = knopf(Frame1, "Command3", QStringLiteral("-1M"));
    Command4 = knopf(Frame1, "Command4", QStringLiteral("-1T"));
    Command5 = knopf(Frame1, "Command5", QStringLiteral("+1T"));
    Command6 = knopf(Frame1, "Command6", QStringLiteral("+1M"));
    Command1 = knopf(this, "Command1", QStringLiteral("Erstellen"));
    Command2 = knopf(this, "Command2", QStringLiteral("Schließen"));

    verbinden(Combo1, &ComboBox::click, this, [this] { Combo1_Click(); });
    verbinden(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    verbinden(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    verbinden(Command3, &QPushButton::clicked, this, [this] { datum_schieben(-30); });
    verbinden(Command4, &QPushButton::clicked, this, [this] { datum_schieben(-1); });
    verbinden(Command5, &QPushButton::clicked, this, [this] { datum_schieben(1); });
    verbinden(Command6, &QPushButton::clicked, this, [this] { datum_schieben(30); });
}

void SpielAnlegenFenster::Load() {
    const QSizeF rahmen = spielart_dialog_legen(this, Frame1, Label1, Combo1, Command1, Command2);
    const double fw = rahmen.width();
    const double fh = rahmen.height();
    setzeLageTwips(List1, 0.05 * fw, 0.4 * fh, 0.9 * fw, 0.5 * fh);
    setzeLageTwips(Label2, 0.05 * fw, 0.4 * fh, 0.5 * fw, 0.05 * fh);
    setzeLageTwips(Text1, 0.05 * fw, 0.45 * fh, 0.9 * fw, 0.05 * fh);
    setzeLageTwips(Label3, 0.05 * fw, 0.55 * fh, 0.5 * fw, 0.05 * fh);
    setzeLageTwips(Text2, 0.05 * fw, 0.6 * fh, 0.5 * fw, 0.05 * fh);
    setzeLageTwips(Command3, 0.05 * fw, 0.7 * fh, 0.14 * fw, 0.1 * fh);
    setzeLageTwips(Command4, 0.2 * fw, 0.7 * fh, 0.14 * fw, 0.1 * fh);
    setzeLageTwips(Command5, 0.35 * fw, 0.7 * fh, 0.14 * fw, 0.1 * fh);
    setzeLageTwips(Command6, 0.5 * fw, 0.7 * fh, 0.14 * fw, 0.1 * fh);

    Text1->setText(QStringLiteral("[Gegner]"));
    Text2->setText(heute().toString());
    ligaModus(true);
}

void SpielAnlegenFenster::ligaModus(bool liga) {
    for (QWidget* w : std::initializer_list<QWidget*>{Label2, Label3, Text1, Text2, Command3, Command4, Command5, Command6})
        w->setVisible(!liga);
    List1->setVisible(liga);
}

void SpielAnlegenFenster::Combo1_Click() {
    const bool liga = Combo1->text() == kLigaspiele;
    ligaModus(liga);
    Auswahl a;
    if (!auswahlLesen(a) || !liga) return;
    const std::vector<SpielEintrag> gelistet = listeLesen(SpielArt::Ligaspiele, a.liga);
    const QString saison = a.ligadatei.saison.toText().left(4);
    List1->clear();
    gegner_.clear();
    for (const QString& team : a.ligadatei.teams) {
        if (team == a.mannschaft) continue;
        for (const char* ort : {"_(Ausw)", "_(Heim)"}) {
            const QString key = team + saison + QString::fromLatin1(ort);
            const bool schonDa = std::any_of(gelistet.begin(), gelistet.end(),
                                             [&](const SpielEintrag& e) { return e.schluessel == key; });
            if (schonDa) continue;
            List1->addItem(key);
            gegner_.append(team);
        }
    }
}

void SpielAnlegenFenster::Command1_Click() {
    const std::optional<SpielArt> art = spielart_aus_text(Combo1->text());
    const bool liga = art == SpielArt::Ligaspiele;
    const QString key = liga ? (List1->listIndex() < 0 ? QString() : List1->text()) : Text1->text();
    if (key.isEmpty()) {
        msgbox(kMeldungMannschaftWaehlen);
        return;
    }
    if (!art) {
        msgbox(kMeldungSpielart, Knoepfe::Ok, QStringLiteral("Info"));
        return;
    }
    // The opponent may be a club's name with "/" ("SG A/B"); its files keep it as "∕".
    const QString datei = spieldatei_praefix(*art) + key;
    if (!nameFuerDatei(datei)) {
        msgbox(kMeldungSpielname, Knoepfe::Ok, QStringLiteral("Info"));
        return;
    }
    if (msgbox(kFrageSpielAnlegen, Knoepfe::JaNein) != Antwort::Ja) return;

    Auswahl a;
    if (!auswahlLesen(a)) return;
    std::vector<SpielEintrag> liste = listeLesen(*art, a.liga);
    QString gegner = key;
    if (liga) {
        const int i = List1->listIndex();
        gegner = i >= 0 && i < gegner_.size() ? gegner_[i] : ligaspiel_gegner(key);
        // A league key whose game file is already there is listed again; the file stays.
        if (!dateiExistiert(spieldatei_pfad(datei))) spieldatei_schreiben(datei, Spieldatei::neu(gegner));
    } else {
        // A game named like a league would take the name of that league's list.
        const QStringList ligen = dateiExistiert(ligen_pfad()) ? ligen_lesen() : QStringList{};
        if (std::any_of(ligen.begin(), ligen.end(),
                        [&](const QString& l) { return l.compare(key, Qt::CaseInsensitive) == 0; })) {
            msgbox(kMeldungLiganame);
            return;
        }
        const bool gelistet =
            std::any_of(liste.begin(), liste.end(), [&](const SpielEintrag& e) { return e.schluessel == key; });
        if (gelistet || dateiExistiert(spieldatei_pfad(datei))) {
            msgbox(kMeldungSpielVorhanden);
            return;
        }
        spieldatei_schreiben(datei, Spieldatei::neu(gegner));
    }
    // The game file first, then the list, so the list never names a game without its file.
    liste.push_back(SpielEintrag{key, liga ? Item() : Item::text(Text2->text())});
    spielliste_schreiben(*art, a.liga, liste);
    hauptfenster_nach_speichern();
    List1->clear();
    gegner_.clear();
    msgbox(kMeldungSpielErstellt);
    Hide();
}

void SpielAnlegenFenster::Command2_Click() { Hide(); }

void SpielAnlegenFenster::datum_schieben(int tage) {
    const std::optional<Date> datum = Date::parseGerman(Text2->text());
    if (!datum) {
        msgbox(kMeldungDatum, Knoepfe::Ok, QStringLiteral("Info"));
        Text2->setText(heute().toString());
        return;
    }
    Text2->setText(datum->addDays(tage).toString());
}

}  // namespace pwk
