/*
 * Creates a recorded game in two steps: choosing a kind fills the dialog, and confirming writes
 * the game file and then the list entry. spielartWechseln offers the league keys that the current
 * list lacks and fills gegner_ row by row beside the list box; spielErstellen reads the chosen row
 * back through both. For the other kinds the typed opponent is the key. The current league and
 * team are read from their files again at each step, and a missing file ends the step with a
 * message.
 */
#include "match/game_create.h"
#include "mainwindow/main_window.h"

#include "core/dateien/date.h"
#include "core/dateien/gemeinsame_dateien.h"
#include "core/dateien/liga_dateien.h"
#include "core/dateien/paths.h"
#include "core/dateien/record.h"
#include "core/saison/spielbericht.h"
#include "core/spiel/spieldatei.h"
#include "core/spiel/spielliste.h"
#include "league/league_common.h"
#include "match/match_common.h"
#include "platform/akzentraum.h"
#include "platform/fehlergrenze.h"
#include "platform/fonts.h"
#include "platform/msgbox.h"
#include "platform/picture_box.h"

#include <QLineEdit>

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
        // A file that exists but still failed has another fault than being absent, so the error
        // goes on to the caller. Only an absent file becomes a message and false.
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

// Reads in a fixed order and stops at the first missing file, so on false the structure may be
// partly filled and must not be used. The squad is read only to find out whether its file is
// there; its content is dropped.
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
    spieleErstellenRahmen = new Frame(QStringLiteral("Spiele erstellen"), this);
    spieleErstellenRahmen->setObjectName(QStringLiteral("spieleErstellenRahmen"));
    spielartBeschriftung = new Label(spieleErstellenRahmen, QStringLiteral("spielartBeschriftung"),
                                     QStringLiteral("Auswahl Liga/Freundschaftsspiel/Pokalspiel"));
    spielartAuswahl = new ComboBox(spieleErstellenRahmen, QStringLiteral("spielartAuswahl"), true);
    ligaschluesselListe = new ListBox(spieleErstellenRahmen, QStringLiteral("ligaschluesselListe"));
    gegnerBeschriftung =
        new Label(spieleErstellenRahmen, QStringLiteral("gegnerBeschriftung"), QStringLiteral("Gegner"));
    gegnerFeld = new TextBox(spieleErstellenRahmen, QStringLiteral("gegnerFeld"));
    datumBeschriftung = new Label(spieleErstellenRahmen, QStringLiteral("datumBeschriftung"), QStringLiteral("Datum:"));
    datumFeld = new TextBox(spieleErstellenRahmen, QStringLiteral("datumFeld"));
    monatZurueckKnopf = knopf(spieleErstellenRahmen, "monatZurueckKnopf", QStringLiteral("-1M"));
    tagZurueckKnopf = knopf(spieleErstellenRahmen, "tagZurueckKnopf", QStringLiteral("-1T"));
    tagVorKnopf = knopf(spieleErstellenRahmen, "tagVorKnopf", QStringLiteral("+1T"));
    monatVorKnopf = knopf(spieleErstellenRahmen, "monatVorKnopf", QStringLiteral("+1M"));
    erstellenKnopf = knopf(this, "erstellenKnopf", QStringLiteral("Erstellen"));
    schliessenKnopf = knopf(this, "schliessenKnopf", QStringLiteral("Schließen"));

    verbinden(spielartAuswahl, &ComboBox::click, this, [this] { spielartWechseln(); });
    verbinden(erstellenKnopf, &QPushButton::clicked, this, [this] { spielErstellen(); });
    verbinden(schliessenKnopf, &QPushButton::clicked, this, [this] { schliessen(); });
    // A month step is a fixed 30 days, not a calendar month: 31 January plus 30 lands on 2 March,
    // or on 1 March in a leap year.
    verbinden(monatZurueckKnopf, &QPushButton::clicked, this, [this] { datum_schieben(-30); });
    verbinden(tagZurueckKnopf, &QPushButton::clicked, this, [this] { datum_schieben(-1); });
    verbinden(tagVorKnopf, &QPushButton::clicked, this, [this] { datum_schieben(1); });
    verbinden(monatVorKnopf, &QPushButton::clicked, this, [this] { datum_schieben(30); });
}

void SpielAnlegenFenster::Load() {
    const QSizeF rahmen = spielart_dialog_legen(this, spieleErstellenRahmen, spielartBeschriftung, spielartAuswahl,
                                                erstellenKnopf, schliessenKnopf);
    const double fw = rahmen.width();
    const double fh = rahmen.height();
    // The list covers 0.4 to 0.9 of the frame height, the same area as the opponent and date
    // fields below. That works because ligaModus shows just one of the two groups.
    setzeLageTwips(ligaschluesselListe, 0.05 * fw, 0.4 * fh, 0.9 * fw, 0.5 * fh);
    // Each caption and box is at least as high as its line needs (a caption with the room for
    // the marks over capitals, a box as high as its editor), and each starts below the one
    // above it: on a small screen 0.05 of the frame is lower than a line of text.
    double frei = 0;
    // The calls must run from top to bottom, since frei carries the lower edge of the last widget
    // to the next. With fh = 2000 and a line needing 240, the opponent caption starts at 800 and
    // ends at 1040, so the box meant for 900 moves down to 1040.
    const auto untereinander = [&frei](QWidget* w, double links, double oben, double breite, double hoehe,
                                       double mindestens) {
        oben = std::max(oben, frei);
        hoehe = std::max(hoehe, mindestens);
        setzeLageTwips(w, links, oben, breite, hoehe);
        frei = oben + hoehe;
    };
    const auto beschriftung = [](const QLabel* l) { return einzeilige_beschriftungshoehe(*l) * kTwipsProPixel; };
    const auto feld = [](const TextBox* t) { return t->einzeilig()->sizeHint().height() * kTwipsProPixel; };
    untereinander(gegnerBeschriftung, 0.05 * fw, 0.4 * fh, 0.5 * fw, 0.05 * fh, beschriftung(gegnerBeschriftung));
    untereinander(gegnerFeld, 0.05 * fw, 0.45 * fh, 0.9 * fw, 0.05 * fh, feld(gegnerFeld));
    untereinander(datumBeschriftung, 0.05 * fw, 0.55 * fh, 0.5 * fw, 0.05 * fh, beschriftung(datumBeschriftung));
    untereinander(datumFeld, 0.05 * fw, 0.6 * fh, 0.5 * fw, 0.05 * fh, feld(datumFeld));
    // The date buttons keep their place at 0.7 of the height unless the stacked fields reach
    // further down; then they start one pixel below the date box.
    const double knopfOben = std::max(0.7 * fh, frei + kTwipsProPixel);
    setzeLageTwips(monatZurueckKnopf, 0.05 * fw, knopfOben, 0.14 * fw, 0.1 * fh);
    setzeLageTwips(tagZurueckKnopf, 0.2 * fw, knopfOben, 0.14 * fw, 0.1 * fh);
    setzeLageTwips(tagVorKnopf, 0.35 * fw, knopfOben, 0.14 * fw, 0.1 * fh);
    setzeLageTwips(monatVorKnopf, 0.5 * fw, knopfOben, 0.14 * fw, 0.1 * fh);

    gegnerFeld->setText(QStringLiteral("[Gegner]"));
    datumFeld->setText(heute().toString());
    // The dialog opens on "Ligaspiele" with the league games still to create listed at once.
    spielartWechseln();
}

void SpielAnlegenFenster::ligaModus(bool liga) {
    for (QWidget* w : std::initializer_list<QWidget*>{gegnerBeschriftung, datumBeschriftung, gegnerFeld, datumFeld,
                                                      monatZurueckKnopf, tagZurueckKnopf, tagVorKnopf, monatVorKnopf})
        w->setVisible(!liga);
    ligaschluesselListe->setVisible(liga);
}

void SpielAnlegenFenster::spielartWechseln() {
    const bool liga = spielartAuswahl->text() == kLigaspiele;
    // Switched before any file is read, so the visible fields fit the chosen kind even when a file
    // is missing.
    ligaModus(liga);
    Auswahl a;
    // The files are read before the kind is tested, so a missing one is reported for friendlies
    // and cup games too. On either return the list box and gegner_ stay as they were, still
    // matching each other.
    if (!auswahlLesen(a) || !liga) return;
    const std::vector<SpielEintrag> gelistet = listeLesen(SpielArt::Ligaspiele, a.liga);
    // Only the first four characters of the season go into the key. For a season text starting
    // with 2023 the team "Adler" yields "Adler2023_(Ausw)" and "Adler2023_(Heim)".
    const QString saison = a.ligadatei.saison.toText().left(4);
    ligaschluesselListe->clear();
    gegner_.clear();
    std::vector<SpielEintrag> angeboten;
    for (const QString& team : a.ligadatei.teams) {
        if (team == a.mannschaft) continue;
        for (const char* ort : {"_(Ausw)", "_(Heim)"}) {
            const QString key = team + saison + QString::fromLatin1(ort);
            const bool schonDa = std::any_of(gelistet.begin(), gelistet.end(),
                                             [&](const SpielEintrag& e) { return e.schluessel == key; });
            // Only the game list decides what is offered. A game file without a list entry does
            // not keep its key from being offered again.
            if (schonDa) continue;
            angeboten.push_back({key, Item()});
            // One entry per offered key, so a team with both sides open stands here twice. Row i
            // of the list box must stay entry i of gegner_; sorting the box or skipping a row in
            // one of them would give a game the wrong opponent.
            gegner_.append(team);
        }
    }
    // Each game named by its opponent, side and date; the entry stands for its key.
    const QStringList texte = spiele_anzeigetexte(SpielArt::Ligaspiele, angeboten, a.liga, a.mannschaft);
    for (std::size_t i = 0; i < angeboten.size(); ++i)
        ligaschluesselListe->addEintrag(angeboten[i].schluessel, texte[static_cast<qsizetype>(i)]);
}

void SpielAnlegenFenster::spielErstellen() {
    // The checks run from cheap to costly, and nothing is written until the user has agreed and
    // the last check has passed. An unknown kind leaves art empty, which equals no kind, so liga
    // is false and the key comes from the opponent box.
    const std::optional<SpielArt> art = spielart_aus_text(spielartAuswahl->text());
    const bool liga = art == SpielArt::Ligaspiele;
    const QString key =
        liga ? (ligaschluesselListe->listIndex() < 0 ? QString() : ligaschluesselListe->text()) : gegnerFeld->text();
    // Covers both a league list without a chosen row and an empty opponent box.
    if (key.isEmpty()) {
        msgbox(kMeldungMannschaftWaehlen);
        return;
    }
    // Has to stand before the first use of *art below, because reading an empty optional is
    // undefined.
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
        const int i = ligaschluesselListe->listIndex();
        // The opponent comes from the row rather than from the key, which has the season and side
        // attached to the name. Taking the key apart is the fallback for a row outside gegner_.
        gegner = i >= 0 && i < gegner_.size() ? gegner_[i] : ligaspiel_gegner(key);
        // A league key whose game file is already there is listed again; the file stays.
        if (!dateiExistiert(spieldatei_pfad(datei))) spieldatei_schreiben(datei, Spieldatei::neu(gegner));
    } else {
        // A game named like a league would take the name of that league's list.
        const QStringList ligen = dateiExistiert(ligen_pfad()) ? ligen_lesen() : QStringList{};
        // Case is ignored, so "kreisliga" is refused when a league "Kreisliga" exists. Without a
        // league file there is no name to compare with.
        if (std::any_of(ligen.begin(), ligen.end(),
                        [&](const QString& l) { return l.compare(key, Qt::CaseInsensitive) == 0; })) {
            msgbox(kMeldungLiganame);
            return;
        }
        const bool gelistet =
            std::any_of(liste.begin(), liste.end(), [&](const SpielEintrag& e) { return e.schluessel == key; });
        // Unlike a league game, a typed name is refused if either the entry or the file exists, so
        // an earlier game under that name is not overwritten.
        if (gelistet || dateiExistiert(spieldatei_pfad(datei))) {
            msgbox(kMeldungSpielVorhanden);
            return;
        }
        spieldatei_schreiben(datei, Spieldatei::neu(gegner));
    }
    // The game file first, then the list, so the list never names a game without its file.
    liste.push_back(SpielEintrag{key, liga ? Item() : Item::text(datumFeld->text())});
    // The whole list is written back with the new game at its end. If this fails for a league
    // game, its file is already there but its key is still offered, and a second try keeps the
    // file and adds the entry.
    spielliste_schreiben(*art, a.liga, liste);
    hauptfenster_nach_speichern();
    msgbox(kMeldungSpielErstellt);
    // Shown again, the dialog lists the games still to create, without the one just made.
    if (liga) {
        spielartWechseln();
    } else {
        // Both are emptied together so that no row is left without its opponent.
        ligaschluesselListe->clear();
        gegner_.clear();
    }
    Hide();
}

void SpielAnlegenFenster::schliessen() { Hide(); }

// Text that is no German date is replaced by today's date and is not moved; the next press then
// counts from today. A valid date carries over month and year ends, so 31 December plus 1 becomes
// 1 January.
void SpielAnlegenFenster::datum_schieben(int tage) {
    const std::optional<Date> datum = Date::parseGerman(datumFeld->text());
    if (!datum) {
        msgbox(kMeldungDatum, Knoepfe::Ok, QStringLiteral("Info"));
        datumFeld->setText(heute().toString());
        return;
    }
    datumFeld->setText(datum->addDays(tage).toString());
}

}  // namespace pwk
