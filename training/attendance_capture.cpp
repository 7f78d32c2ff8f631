#include "training/attendance_capture.h"

#include "core/dateien/gemeinsame_dateien.h"
#include "core/dateien/numbers.h"
#include "core/dateien/paths.h"
#include "core/kader/kader.h"
#include "core/laden/loaders.h"
#include "core/training/beteiligung.h"
#include "core/training/beteiligung_auswertung.h"
#include "core/training/uebung.h"
#include "exercises/fenster_hilfe.h"
#include "mainwindow/main_window.h"
#include "platform/akzentraum.h"
#include "platform/fehlergrenze.h"
#include "platform/fonts.h"
#include "platform/msgbox.h"
#include "platform/picture_drawing.h"

#include <algorithm>
#include <optional>

namespace pwk {

namespace {

const QString kInfo = QStringLiteral("Info");
const QString kTdateien = QStringLiteral("\\liga\\trainingsbeteiligung\\Tdateien");
const QColor kGruen = RGB(0, 255, 0);
const QColor kGelb = RGB(255, 255, 0);
const QColor kGrau = RGB(210, 210, 210);
const QColor kHellgrau = RGB(230, 230, 230);
// The options a row has not chosen: dark grey on the grey cells, readable and still apart
// from the coloured choice.
const QColor kOffen = RGB(80, 80, 80);

const char* const kStatusWorte[] = {"teilg.", "krank", "verl.", "verhind."};

BeteiligungErfassenFenster& fenster() { return Forms::of<BeteiligungErfassenFenster>(); }

void erfassung_zeichnen(double x, double y, const Beteiligungsdatei* bekannt);

// The day box's text as a date; nothing for a text that is no date.
std::optional<Date> tag_aus_text(const QString& text) { return Date::parseGerman(text); }

// The planned training days in ascending order, empty dates passed over.
std::vector<Date> geplante_tage() {
    const TrainingstageListe& t = daten().trainingstage_liste;
    std::vector<Date> tage;
    for (int i = 1; i <= t.trainingstage_anzahl; ++i) {
        const Item& d = t.trainingstage_datum[i];
        if (d.isEmpty() || (d.isText() && d.toText().isEmpty())) continue;
        try {
            tage.push_back(d.toDate());
        } catch (const std::invalid_argument&) {
        }
    }
    return tage;
}

// The names of the current squad in squad order (at most the 50 slots of a session).
QStringList kadernamen() {
    const KaderDaten& k = daten().kader_daten;
    QStringList namen;
    for (int p = 1; p <= std::min(k.kader_anzahl, ErfassungDaten::kPlaetze); ++p) {
        const Item& n = k.kader_name[p];
        namen.append(n.isEmpty() ? QString() : n.toText());
    }
    return namen;
}

// The session as the window shows it: day, head boxes and the capture rows of the squad.
Beteiligungssitzung sitzung_aus_fenster(const Date& tag) {
    BeteiligungErfassenFenster& f = fenster();
    Beteiligungssitzung s = neue_sitzung(tag, kadernamen());
    s.titel = Item::text(f.titelFeld->text());
    s.tore_a = Item::text(f.toreAFeld->text());
    s.tore_b = Item::text(f.toreBFeld->text());
    s.abschluss = Item::number(f.abschlussspielHaken->value() == 1 ? 1 : 0);
    const ErfassungDaten& e = erfassung_daten();
    for (int j = 1; j <= kSlotsKodiert; ++j) {
        Beteiligungszeile& z = s.zeilen[static_cast<std::size_t>(j - 1)];
        z.anwesenheit = Item::number(e.anwesenheitscode[static_cast<std::size_t>(j)]);
        z.leistung = Item::number(e.leistungscode[static_cast<std::size_t>(j)]);
        z.team = Item::number(e.team[static_cast<std::size_t>(j)]);
    }
    return s;
}

// Puts a session's head into the boxes.
void kopf_zeigen(const Beteiligungssitzung& s) {
    BeteiligungErfassenFenster& f = fenster();
    f.titelFeld->setText(s.titel.isEmpty() ? QString() : s.titel.toText());
    f.toreAFeld->setText(s.tore_a.isEmpty() ? QString() : s.tore_a.toText());
    f.toreBFeld->setText(s.tore_b.isEmpty() ? QString() : s.tore_b.toText());
    f.abschlussspielHaken->setValue(s.mitAbschlussspiel(BeteiligungsLayout::Kodiert) ? 1 : 0);
}

// The capture rows from a session: positions whose player the session does not name start
// again at 1, 3, 0, so no other session's codes are carried into this one.
void zeilen_aus_sitzung(const Beteiligungssitzung& s) {
    ErfassungDaten& e = erfassung_daten();
    e.zuruecksetzen();
    const QStringList namen = kadernamen();
    for (const Beteiligungszeile& z : s.zeilen) {
        const QString name = z.name();
        for (qsizetype k = 0; k < namen.size(); ++k) {
            if (namen[k] != name) continue;
            const auto p = static_cast<std::size_t>(k + 1);
            e.anwesenheitscode[p] = z.anwesenheitscode();
            e.leistungscode[p] = z.leistungscode();
            e.team[p] = z.teamcode();
        }
    }
}

std::vector<Date> sitzungsdaten(const Beteiligungsdatei& d) {
    std::vector<Date> tage;
    for (const Beteiligungssitzung& s : d.sitzungen) tage.push_back(s.tag());
    return tage;
}

// The last session of the date (the one the capture works on), -1 for none.
int letzte_sitzung(const Beteiligungsdatei& d, const Date& tag) {
    for (int i = static_cast<int>(d.sitzungen.size()) - 1; i >= 0; --i) {
        if (d.sitzungen[static_cast<std::size_t>(i)].tag() == tag) return i;
    }
    return -1;
}

// Writes the coded file, then keeps the old file in step. True when both were written;
// a failure of the old file is said, the coded file stays written.
bool dateien_schreiben(const Beteiligungsdatei& d, const QString& td, const std::function<void()>& alteDatei) {
    beteiligung_schreiben(d, td);
    try {
        alteDatei();
    } catch (const PwkFehler& f) {
        msgbox(QStringLiteral("Die Trainingseinheit wurde in trainingsbeteiligung_%1 gespeichert, die Datei "
                              "TDPWK_%1 konnte aber nicht angepasst werden. %2")
                   .arg(td, f.meldung()),
               Knoepfe::Ok, kInfo);
        return false;
    }
    return true;
}

// The training file of the window when its coded file is there; else the message.
std::optional<QString> vorhandene_datei() {
    const QString td = fenster().trainingsdatei();
    if (td.isEmpty() || !kodierte_datei_zum_lesen(td)) {
        msgbox(kMeldungKeineTrainingsdatei, Knoepfe::Ok, kInfo);
        return std::nullopt;
    }
    return td;
}

std::optional<Date> tag_oder_meldung() {
    const std::optional<Date> tag = tag_aus_text(fenster().tagAuswahl->text());
    if (!tag) msgbox(kMeldungDatumFalsch, Knoepfe::Ok, kInfo);
    return tag;
}

bool platz_fuer_sitzung(const Beteiligungsdatei& d) {
    if (static_cast<int>(d.sitzungen.size()) < kMaxSitzungen) return true;
    msgbox(kMeldungZuVieleSitzungen, Knoepfe::Ok, kInfo);
    return false;
}

enum class BeiNein { Nichts, ZeilenZuruecksetzen };

void waehlen(BeiNein beiNein) {
    const std::optional<QString> td = vorhandene_datei();
    if (!td) return;
    const std::optional<Date> tag = tag_oder_meldung();
    if (!tag) return;
    BeteiligungErfassenFenster& f = fenster();
    Beteiligungsdatei d = beteiligung_lesen(BeteiligungsLayout::Kodiert, *td);
    const int i = letzte_sitzung(d, *tag);
    if (i < 0) {
        if (msgbox(kFrageNichtErfasst, Knoepfe::JaNein, kInfo) != Antwort::Ja) {
            if (beiNein == BeiNein::ZeilenZuruecksetzen) {
                erfassung_daten().zuruecksetzen();
                f.alsGespeichertMerken();
                beteiligung_erfassung_zeichnen(0, 0);
            }
            return;
        }
        if (!platz_fuer_sitzung(d)) {
            // Refused: no session of this day exists, so the grid shows none and offers
            // nothing to save.
            erfassung_daten().zuruecksetzen();
            f.alsGespeichertMerken();
            f.speichernKnopf->setEnabled(false);
            erfassung_zeichnen(0, 0, &d);
            return;
        }
        // A new session starts with its own head, not the one of the session shown before.
        const Beteiligungssitzung neu = neue_sitzung(*tag, kadernamen());
        d.sitzungen.push_back(neu);
        dateien_schreiben(d, *td, [&] { alte_datei_sitzung_setzen(*td, neu); });
        const QString text = f.tagAuswahl->text();
        trainingstage_liste_fuellen();
        f.tagAuswahl->setText(text);
        kopf_zeigen(neu);
    } else {
        const Beteiligungssitzung& s = d.sitzungen[static_cast<std::size_t>(i)];
        kopf_zeigen(s);
        zeilen_aus_sitzung(s);
    }
    f.speichernKnopf->setEnabled(true);
    f.alsGespeichertMerken();
    f.sitzungenAuflisten(sitzungsdaten(d));
    erfassung_zeichnen(0, 0, &d);
}

// --- Grid geometry ---------------------------------------------------------------------------

struct Zelle {
    double x1, y1, x2, y2;
    bool trifft(double x, double y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
};

// The 17 cells after the name: six empty, four status, six performance, the mark.
struct Zeilenzellen {
    std::array<Zelle, 6> leer;
    std::array<Zelle, 4> status;
    std::array<Zelle, 6> leistung;
    Zelle marke;
};

Zeilenzellen zellen(double W, double oben, double unten) {
    Zeilenzellen z{};
    auto teilen = [&](auto& feld, double von, double bis) {
        const double breite = (bis - von) / static_cast<double>(feld.size());
        for (std::size_t k = 0; k < feld.size(); ++k) {
            feld[k] = {(von + k * breite) * W, oben, (von + (k + 1) * breite) * W, unten};
        }
    };
    teilen(z.leer, 0.31, 0.41);
    teilen(z.status, 0.42, 0.72);
    teilen(z.leistung, 0.73, 0.88);
    z.marke = {0.89 * W, oben, 0.94 * W, unten};
    return z;
}

// A filled cell with its black frame, as one drawing call.
void kasten(PictureBox& b, double x1, double y1, double x2, double y2, const QColor& fuellung) {
    b.fillStyle = FuellStil::Ausgefuellt;
    b.fillColor = fuellung;
    b.box(x1, y1, x2, y2, kSchwarz);
    b.fillStyle = FuellStil::Transparent;
}

// t in the cell from (x, y) to (rechts, unten) at the given size, shrunk, broken or cut by
// the one cell rule where the cell is too small for it; placed to start inside for the cells
// of a strip or a row that other boxes adjoin from above.
void zellentext(PictureBox& b, double x, double y, double rechts, double unten, const QString& t,
                const QColor& farbe, bool fett, double groesse = 8, Zellenlage lage = Zellenlage::Mitte) {
    const double vorher = b.fontSize;
    b.fontSize = groesse;
    zellentext_an(b, x, y, rechts, unten, t, farbe, fett, lage);
    b.fontSize = vorher;
}

void zeilentext(PictureBox& b, double x, double y, double rechts, double unten, const QString& t,
                const QColor& farbe, bool fett, double groesse = 8) {
    zellentext(b, x, y, rechts, unten, t, farbe, fett, groesse, Zellenlage::ZeilenanfangOben);
}

void tagesleiste_zeichnen(PictureBox& b, const std::vector<Date>& tage, int s, const Beteiligungsdatei& d) {
    const double W = b.scaleWidth();
    const double H = b.scaleHeight();
    const int n = static_cast<int>(tage.size());
    for (int box = 1; box <= 10; ++box) {
        const double links = 0.01 * W + (box - 1) * 0.094 * W;
        const double rechts = links + 0.094 * W;
        kasten(b, links, 0.01 * H, rechts, 0.04 * H, box == 5 ? kGelb : kHellgrau);
        const int pos = s + box - 5;
        if (pos < 1 || pos > n) continue;
        const Date tag = tage[static_cast<std::size_t>(pos - 1)];
        // The date keeps above the band drawn over the box's lower part.
        zellentext(b, links + 0.01 * W, 0.01 * H, rechts, 0.03 * H, tag.toString(), kSchwarz, true, 6);
        kasten(b, links, 0.03 * H, rechts, 0.04 * H, d.finden(tag) >= 0 ? kGruen : kRot);
        const bool gewaehlt = box == 5;
        kasten(b, links, 0.04 * H, rechts, 0.06 * H, gewaehlt ? kRot : kWeiss);
        zeilentext(b, links + 0.01 * W, 0.04 * H, rechts, 0.06 * H, tagesquote(d, tag), gewaehlt ? kWeiss : kSchwarz,
                   gewaehlt);
    }
}

struct Kopfspalte {
    const char* text;
    double von, bis;
};
constexpr Kopfspalte kKopfspalten[] = {
    {"Spielername", 0.06, 0.35}, {"Status", 0.42, 0.60}, {"Leistung", 0.73, 0.85}, {"Spiel", 0.89, 0.95}};

void kopfzeile_zeichnen(PictureBox& b, double groesse) {
    const double W = b.scaleWidth();
    const double H = b.scaleHeight();
    for (const Kopfspalte& s : kKopfspalten) {
        kasten(b, s.von * W, 0.07 * H, s.bis * W, 0.095 * H, kBlau);
        zellentext(b, (s.von + 0.01) * W, 0.07 * H, s.bis * W, 0.095 * H, QString::fromLatin1(s.text), kWeiss, true,
                   groesse);
    }
}

// Draws the rows and applies a press on a row cell to the capture rows; true when it set a
// value.
bool zeilen_zeichnen(PictureBox& b, const QStringList& namen, double x, double y) {
    const double W = b.scaleWidth();
    const double H = b.scaleHeight();
    const int anzahl = static_cast<int>(namen.size());
    if (anzahl < 1) {
        kopfzeile_zeichnen(b, b.fontSize);
        return false;
    }
    const double r = 0.88 * H / anzahl;
    ErfassungDaten& e = erfassung_daten();
    bool gesetzt = false;
    std::vector<Zeilenzellen> alle;
    // The cells stand inside their row, a little in from its edges; where that leaves them
    // lower than a line at 6 pt (a large squad in a small window), they take the whole row, so
    // that no letter is cut and no cell edge runs through a text.
    const double einzug = r - 2 * 0.003 * H < zeilen_mindestabstand(b, 1.0, Zellenlage::AnfangInnen) ? 0 : 0.003 * H;
    // Every text of the rows and of the head above them at one size, the largest at which
    // each fits its cell, so that no row or column jumps between sizes; the rows' texts set
    // by their lines, so that a row's texts share one baseline.
    const double groesse = [&] {
        const Zeilenzellen z = zellen(W, 0, r - 2 * einzug);
        const double hoehe = r - 2 * einzug;
        Koerpergroesse k;
        for (int p = 1; p <= anzahl; ++p) {
            k.dazu(0.03 * W, hoehe, QString::number(p), true);
            k.dazu(0.23 * W, r, namen[p - 1]);
        }
        for (std::size_t i = 0; i < z.status.size(); ++i)
            k.dazu(z.status[i].x2 - z.status[i].x1 - 0.005 * W, hoehe, QString::fromLatin1(kStatusWorte[i]), true);
        for (std::size_t i = 0; i < z.leistung.size(); ++i)
            k.dazu(z.leistung[i].x2 - z.leistung[i].x1 - 0.005 * W, hoehe, QString::number(i + 1), true);
        for (const Kopfspalte& s : kKopfspalten)
            k.dazu((s.bis - s.von - 0.01) * W, 0.025 * H, QString::fromLatin1(s.text), true);
        return k.groesse(b);
    }();
    kopfzeile_zeichnen(b, groesse);
    for (int p = 1; p <= anzahl; ++p) {
        const double oben = 0.1 * H + (p - 1) * r;
        const double unten = oben + r;
        const QColor schatten = p % 2 == 1 ? kGrau : kHellgrau;
        const QColor anderer = p % 2 == 1 ? kHellgrau : kGrau;
        kasten(b, 0.01 * W, oben, 0.95 * W, unten, schatten);
        const double zo = oben + einzug;
        const double zu = unten - einzug;
        kasten(b, 0.03 * W, zo, 0.06 * W, zu, kBlau);
        zellentext(b, 0.03 * W, zo, 0.06 * W, zu, QString::number(p), kWeiss, true, groesse, Zellenlage::AnfangInnen);
        // The name's box takes its whole row, and the name its line beginning inside it, so
        // that in low rows its accents and the letters that reach below stay in the box too.
        kasten(b, 0.06 * W, oben, 0.30 * W, unten, schatten);
        zellentext(b, 0.07 * W, oben, 0.30 * W, unten, namen[p - 1], kSchwarz, false, groesse, Zellenlage::AnfangInnen);
        const Zeilenzellen z = zellen(W, zo, zu);
        // A click chooses first, so the row is drawn with its new choice.
        const auto pp = static_cast<std::size_t>(p);
        for (std::size_t i = 0; i < z.status.size(); ++i) {
            if (z.status[i].trifft(x, y)) {
                e.anwesenheitscode[pp] = static_cast<int>(i) + 1;
                gesetzt = true;
            }
        }
        for (std::size_t i = 0; i < z.leistung.size(); ++i) {
            if (z.leistung[i].trifft(x, y)) {
                e.leistungscode[pp] = static_cast<int>(i) + 1;
                gesetzt = true;
            }
        }
        if (z.marke.trifft(x, y)) {
            e.team[pp] = e.team[pp] == 1 ? 0 : 1;
            gesetzt = true;
        }
        int k = 0;
        auto schattierung = [&] { return (k++ % 2 == 0) ? anderer : schatten; };
        for (const Zelle& c : z.leer) kasten(b, c.x1, c.y1, c.x2, c.y2, schattierung());
        // A chosen option's text stands only once, over its coloured box below.
        for (std::size_t i = 0; i < z.status.size(); ++i) {
            const Zelle& c = z.status[i];
            kasten(b, c.x1, c.y1, c.x2, c.y2, schattierung());
            if (e.anwesenheitscode[pp] == static_cast<int>(i) + 1) continue;
            zellentext(b, c.x1 + 0.005 * W, c.y1, c.x2, c.y2, QString::fromLatin1(kStatusWorte[i]), kOffen, true,
                       groesse, Zellenlage::AnfangInnen);
        }
        for (std::size_t i = 0; i < z.leistung.size(); ++i) {
            const Zelle& c = z.leistung[i];
            kasten(b, c.x1, c.y1, c.x2, c.y2, schattierung());
            if (e.leistungscode[pp] == static_cast<int>(i) + 1) continue;
            zellentext(b, c.x1 + 0.005 * W, c.y1, c.x2, c.y2, QString::number(i + 1), kOffen, true, groesse,
                       Zellenlage::AnfangInnen);
        }
        kasten(b, z.marke.x1, z.marke.y1, z.marke.x2, z.marke.y2, schattierung());

        alle.push_back(z);
    }
    // The values, over the cells.
    for (int p = 1; p <= anzahl; ++p) {
        const Zeilenzellen& z = alle[static_cast<std::size_t>(p - 1)];
        const auto pp = static_cast<std::size_t>(p);
        const int a = e.anwesenheitscode[pp];
        if (a >= 1 && a <= 4) {
            const Zelle& c = z.status[static_cast<std::size_t>(a - 1)];
            kasten(b, c.x1, c.y1, c.x2, c.y2, a == 1 ? kGruen : kRot);
            zellentext(b, c.x1 + 0.005 * W, c.y1, c.x2, c.y2, QString::fromLatin1(kStatusWorte[a - 1]),
                       a == 1 ? kSchwarz : kWeiss, true, groesse, Zellenlage::AnfangInnen);
        }
        const int l = e.leistungscode[pp];
        if (l >= 1 && l <= 6) {
            const Zelle& c = z.leistung[static_cast<std::size_t>(l - 1)];
            kasten(b, c.x1, c.y1, c.x2, c.y2, l <= 2 ? kGruen : (l <= 4 ? kGelb : kRot));
            zellentext(b, c.x1 + 0.005 * W, c.y1, c.x2, c.y2, QString::number(l), l <= 4 ? kSchwarz : kWeiss, true,
                       groesse, Zellenlage::AnfangInnen);
        }
        if (e.team[pp] == 1) kasten(b, z.marke.x1, z.marke.y1, z.marke.x2, z.marke.y2, kGruen);
    }
    return gesetzt;
}

void statistik_zeichnen(PictureBox& b, const QStringList& namen) {
    const double W1 = b.scaleWidth();
    const double H1 = b.scaleHeight();
    b.clear();
    b.fontName = QStringLiteral("Tahoma");
    kasten(b, 0.01 * W1, 0.02 * W1, 0.99 * W1, 0.1 * W1, kGrau);
    zellentext_an(b, 0.02 * W1, 0.02 * W1, 0.99 * W1, 0.1 * W1, QStringLiteral("Trainingsstatistik"), kSchwarz, false);

    const ErfassungDaten& e = erfassung_daten();
    const int gesamt = static_cast<int>(namen.size());
    std::array<int, 5> zahl{};  // teilg., krank, verletzt, verhindert; the sum of the grades
    for (int p = 1; p <= gesamt; ++p) {
        if (namen[p - 1].isEmpty()) continue;
        const auto pp = static_cast<std::size_t>(p);
        const int a = e.anwesenheitscode[pp];
        if (a >= 1 && a <= 4) ++zahl[static_cast<std::size_t>(a - 1)];
        if (a == 1) zahl[4] += e.leistungscode[pp];
    }
    const double h = 0.7 * H1 / 5;
    const struct {
        const char* label;
        QColor farbe;
    } reihen[] = {{"teilg.", kGruen}, {"krank", kRot}, {"verletzt", kRot}, {"verhindert", kRot}, {"D-Note:", kGelb}};
    for (int n = 1; n <= 5; ++n) {
        const auto i = static_cast<std::size_t>(n - 1);
        const double oben = 0.2 * H1 + (n - 1) * h;
        const double unten = oben + 0.8 * h;
        kasten(b, 0.05 * W1, oben, 0.5 * W1, unten, kGrau);
        zellentext_an(b, 0.06 * W1, oben, 0.5 * W1, unten, QString::fromLatin1(reihen[i].label), kSchwarz, false);
        const QColor& f = reihen[i].farbe;
        const QColor schrift = f == kRot ? kWeiss : kSchwarz;
        kasten(b, 0.51 * W1, oben, 0.65 * W1, unten, f);
        kasten(b, 0.66 * W1, oben, 0.84 * W1, unten, f);
        if (zahl[i] != 0) zellentext_an(b, 0.52 * W1, oben, 0.65 * W1, unten, QString::number(zahl[i]), schrift, false);
        QString quote;
        if (n <= 4 && gesamt > 0) {
            quote = formatZahl(static_cast<double>(zahl[i]) / gesamt, QStringLiteral("0%"));
        } else if (n == 5 && zahl[0] > 0) {
            quote = textForm(rundeGerade(static_cast<double>(zahl[4]) / zahl[0], 2));
        }
        if (!quote.isEmpty()) zellentext_an(b, 0.67 * W1, oben, 0.84 * W1, unten, quote, schrift, true);
    }
}

// What the last reload already said, so the grid does not say it twice in one press.
bool keine_datei_gemeldet(const LadeErgebnis& e) {
    for (const LadeMeldung& m : e.meldungen) {
        if (m.text == kMeldungKeineTrainingsdatei) return true;
    }
    return false;
}

}  // namespace

void ErfassungDaten::zuruecksetzen() {
    for (int p = 1; p <= kPlaetze; ++p) {
        const auto i = static_cast<std::size_t>(p);
        anwesenheitscode[i] = 1;
        leistungscode[i] = 3;
        team[i] = 0;
    }
}

ErfassungDaten& erfassung_daten() {
    static ErfassungDaten d = [] {
        ErfassungDaten e;
        e.zuruecksetzen();
        return e;
    }();
    return d;
}

// --- The window ------------------------------------------------------------------------------

namespace {

Label* beschriftung(QWidget* eltern, const char* name, const QString& text, bool fett) {
    auto* l = new Label(eltern, QString::fromLatin1(name), text);
    l->setFont(zeichenSchrift(QStringLiteral("Tahoma"), 8, fett));
    return l;
}

}  // namespace

BeteiligungErfassenFenster::BeteiligungErfassenFenster() : Form(kName) {
    setWindowTitle(QStringLiteral("Trainingsbeteiligung - Erfassung"));
    setFont(zeichenSchrift(QStringLiteral("Tahoma"), 8));
    sitzungRahmen = neuer_rahmen(this, "sitzungRahmen", QStringLiteral("Trainingsbeteiligung"));
    erfassungRahmen = neuer_rahmen(this, "erfassungRahmen", QStringLiteral("Trainingsbeteiligung erfassen"));
    datumBeschriftung = beschriftung(sitzungRahmen, "datumBeschriftung", QStringLiteral("Datum"), true);
    tagAuswahl = new ComboBox(sitzungRahmen, QStringLiteral("tagAuswahl"), true);
    titelBeschriftung = beschriftung(sitzungRahmen, "titelBeschriftung", QStringLiteral("Titel"), true);
    titelFeld = new TextBox(sitzungRahmen, QStringLiteral("titelFeld"), true);
    dateiBeschriftung = beschriftung(sitzungRahmen, "dateiBeschriftung", QStringLiteral("Datei"), true);
    dateienListe = new ListBox(sitzungRahmen, QStringLiteral("dateienListe"));
    abschlussspielBeschriftung =
        beschriftung(sitzungRahmen, "abschlussspielBeschriftung", QStringLiteral("Abschlussspiel"), true);
    abschlussspielHaken = new CheckBox(sitzungRahmen, QStringLiteral("abschlussspielHaken"), QStringLiteral("Ja"));
    ergebnisBeschriftung = beschriftung(sitzungRahmen, "ergebnisBeschriftung", QStringLiteral("Ergebnis:"), true);
    toreAFeld = new TextBox(sitzungRahmen, QStringLiteral("toreAFeld"));
    ergebnisTrennerBeschriftung =
        beschriftung(sitzungRahmen, "ergebnisTrennerBeschriftung", QStringLiteral(":"), false);
    toreBFeld = new TextBox(sitzungRahmen, QStringLiteral("toreBFeld"));
    torAKnopf = neuer_knopf(sitzungRahmen, "torAKnopf", QStringLiteral("Tor TeamA"));
    torBKnopf = neuer_knopf(sitzungRahmen, "torBKnopf", QStringLiteral("Tor TeamB"));
    statistikBild = new PictureBox(sitzungRahmen, QStringLiteral("statistikBild"));
    erfassteEinheitenBeschriftung = beschriftung(sitzungRahmen, "erfassteEinheitenBeschriftung",
                                                 QStringLiteral("Bereits erfasste Einheiten:"), false);
    erfassteTageAuswahl = new ComboBox(sitzungRahmen, QStringLiteral("erfassteTageAuswahl"), true);
    loeschenKnopf = neuer_knopf(sitzungRahmen, "loeschenKnopf", QStringLiteral("Löschen"));
    erfassungBild = new PictureBox(erfassungRahmen, QStringLiteral("erfassungBild"));
    speichernKnopf = neuer_knopf(erfassungRahmen, "speichernKnopf", QStringLiteral("TB speichern"));
    schliessenKnopf = neuer_knopf(erfassungRahmen, "schliessenKnopf", QStringLiteral("Formular schließen"));
    for (PictureBox* p : {statistikBild, erfassungBild}) p->setBackColor(RGB(255, 255, 255));

    verbinden(tagAuswahl, &ComboBox::click, this, [this] { tagWaehlen(); });
    verbinden(erfassteTageAuswahl, &ComboBox::click, this, [this] { erfasstenTagWaehlen(); });
    verbinden(dateienListe, &ListBox::click, this, [this] { dateiWechseln(); });
    verbinden(torAKnopf, &QPushButton::clicked, this, [this] { torAZaehlen(); });
    verbinden(torBKnopf, &QPushButton::clicked, this, [this] { torBZaehlen(); });
    verbinden(speichernKnopf, &QPushButton::clicked, this, [this] { sitzungSpeichern(); });
    verbinden(loeschenKnopf, &QPushButton::clicked, this, [this] { sitzungLoeschen(); });
    verbinden(schliessenKnopf, &QPushButton::clicked, this, [this] { schliessen(); });
    verbinden(erfassungBild, &PictureBox::mouseDown, this,
              [this](int, int, double x, double y) { erfassungGedrueckt(x, y); });
}

void BeteiligungErfassenFenster::Load() {
    const QSizeF g = fenster_bemessen(this, 1.0, 1.0);
    const double W = g.width();
    const double H = g.height();
    setzeLageTwips(sitzungRahmen, 0.01 * W, 0.02 * H, 0.23 * W, 0.9 * H);
    setzeLageTwips(erfassungRahmen, 0.24 * W, 0.02 * H, 0.74 * W, 0.9 * H);
    const double w = 0.23 * W;
    const double h = 0.9 * H;
    const double combo = tagAuswahl->sizeHint().height() * 15.0;
    const double check = abschlussspielHaken->sizeHint().height() * 15.0;
    setzeLageTwips(datumBeschriftung, 0.02 * w, 0.05 * h, 0.8 * w, 0.03 * h);
    setzeLageTwips(tagAuswahl, 0.02 * w, 0.08 * h, 0.8 * w, combo);
    setzeLageTwips(titelBeschriftung, 0.02 * w, 0.15 * h, 0.8 * w, 0.03 * h);
    setzeLageTwips(titelFeld, 0.02 * w, 0.18 * h, 0.8 * w, 0.03 * h);
    setzeLageTwips(dateiBeschriftung, 0.02 * w, 0.22 * h, 0.8 * w, 0.03 * h);
    setzeLageTwips(dateienListe, 0.02 * w, 0.25 * h, 0.8 * w, 0.1 * h);
    setzeLageTwips(abschlussspielBeschriftung, 0.02 * w, 0.4 * h, 0.8 * w, 0.03 * h);
    setzeLageTwips(abschlussspielHaken, 0.02 * w, 0.43 * h, 0.2 * w, check);
    // The result's caption, its boxes and its buttons keep below one another and below the
    // check box, whatever height the font gives them.
    const double luecke = 0.005 * h;
    const double ergebnisOben = std::max(0.46 * h, lageTwips(abschlussspielHaken).bottom() + luecke);
    setzeLageTwips(ergebnisBeschriftung, 0.02 * w, ergebnisOben, 0.8 * w,
                   einzeilige_beschriftungshoehe(*ergebnisBeschriftung) * kTwipsProPixel);
    const double toreOben = std::max(0.48 * h, lageTwips(ergebnisBeschriftung).bottom() + luecke);
    setzeLageTwips(toreAFeld, 0.02 * w, toreOben, 0.2 * w, 0.03 * h);
    setzeLageTwips(ergebnisTrennerBeschriftung, 0.23 * w, toreOben, 0.02 * w, 0.03 * h);
    setzeLageTwips(toreBFeld, 0.26 * w, toreOben, 0.2 * w, 0.03 * h);
    const double knoepfeOben = std::max(0.52 * h, lageTwips(toreAFeld).bottom() + luecke);
    setzeLageTwips(torAKnopf, 0.02 * w, knoepfeOben, 0.3 * w, 0.03 * h);
    setzeLageTwips(torBKnopf, 0.35 * w, knoepfeOben, 0.3 * w, 0.03 * h);
    setzeLageTwips(statistikBild, 0.02 * w, 0.6 * h, 0.8 * w, 0.2 * h);
    setzeLageTwips(erfassteEinheitenBeschriftung, 0.02 * w, 0.82 * h, 0.8 * w, 0.03 * h);
    setzeLageTwips(erfassteTageAuswahl, 0.02 * w, 0.85 * h, 0.8 * w, combo);
    setzeLageTwips(loeschenKnopf, 0.02 * w, 0.93 * h, 0.35 * w, 0.05 * h);
    const double w2 = 0.74 * W;
    setzeLageTwips(erfassungBild, 0.01 * w2, 0.02 * h, 0.95 * w2, 0.9 * h);
    setzeLageTwips(speichernKnopf, 0.65 * w2, 0.93 * h, 0.15 * w2, 0.05 * h);
    setzeLageTwips(schliessenKnopf, 0.81 * w2, 0.93 * h, 0.15 * w2, 0.05 * h);

    toreAFeld->setText(QStringLiteral("0"));
    toreBFeld->setText(QStringLiteral("0"));
    titelFeld->setText(kTitelNeueSitzung);

    // The training files, the current one selected; filling the list is no user's pick.
    dateiVorAuswahl_ = QStringLiteral("\x01");  // marks the load: dateiWechseln does nothing
    dateienListe->clear();
    for (const QString& n : namensliste_lesen(pfad(kTdateien)).mid(0, 2000)) dateienListe->addItem(n);
    const std::optional<Item> aktuell = dateien::wert_wenn_lesbar(dateien::trainingsdatei);
    if (aktuell) {
        const QString name = aktuell->toText();
        // Only an exact entry: a name not in the list selects nothing, as a missing file.
        for (int i = 0; i < dateienListe->listCount(); ++i) {
            if (dateienListe->list(i) == name) {
                dateienListe->setListIndex(i);
                break;
            }
        }
    }
    dateiVorAuswahl_ = dateienListe->text();
    alsGespeichertMerken();
}

void BeteiligungErfassenFenster::Activate() {
    if (!trainingstage_pruefen()) return;
    const int spieler = kader_lesen(dateien::aktueller_kader_lesen()).kader_anzahl;
    if (spieler < 1) {
        erfassungBild->clear();
        erfassungBild->fontName = QStringLiteral("Tahoma");
        farbtext_an(*erfassungBild, 0.3 * erfassungBild->scaleWidth(), 0.47 * erfassungBild->scaleHeight(),
                    QStringLiteral("[Keine Daten vorhanden]"), kSchwarz, true);
        return;
    }
    if (ungespeichert()) {
        // Keep the session being edited: the day list is brought up to date, the day stays.
        const QString text = tagAuswahl->text();
        const ErfassungDaten zeilen = erfassung_daten();
        trainingstage_liste_fuellen();
        erfassung_daten() = zeilen;
        tagAuswahl->setText(text);
        beteiligung_erfassung_zeichnen(0, 0);
        return;
    }
    trainingstage_liste_fuellen();
    beteiligung_erfassung_zeichnen(0, 0);
}

BeteiligungErfassenFenster::Kopf BeteiligungErfassenFenster::kopf() const {
    return {titelFeld->text(), toreAFeld->text(), toreBFeld->text(), abschlussspielHaken->value()};
}

bool BeteiligungErfassenFenster::ungespeichert() const { return zeilenGeaendert_ || kopf() != geladenerKopf_; }

void BeteiligungErfassenFenster::alsGespeichertMerken() {
    geladenerKopf_ = kopf();
    zeilenGeaendert_ = false;
}

void BeteiligungErfassenFenster::sitzungenAuflisten(const std::vector<Date>& tage) {
    erfassteTageAuswahl->clear();
    for (const Date& t : tage) erfassteTageAuswahl->addItem(t.toString());
}

void BeteiligungErfassenFenster::tagWaehlen() { trainingseinheit_waehlen(); }

void BeteiligungErfassenFenster::erfasstenTagWaehlen() {
    tagAuswahl->setText(erfassteTageAuswahl->text());
    trainingseinheit_waehlen();
}

void BeteiligungErfassenFenster::dateiWechseln() {
    if (dateiVorAuswahl_ == QStringLiteral("\x01")) return;  // the load fills the list
    const QString gewaehlt = dateienListe->text();
    if (gewaehlt == dateiVorAuswahl_) return;
    if (ungespeichert() && msgbox(kFrageVerwerfen, Knoepfe::JaNein, kInfo) != Antwort::Ja) {
        // Back to the file the edits belong to, without running this again.
        const QString vorher = dateiVorAuswahl_;
        dateiVorAuswahl_ = QStringLiteral("\x01");
        dateienListe->setText(vorher);
        dateiVorAuswahl_ = vorher;
        return;
    }
    dateiVorAuswahl_ = gewaehlt;
    dateien::wert_schreiben(dateien::trainingsdatei, gewaehlt);
    alsGespeichertMerken();
    // The picked file's session of the day on screen.
    if (tag_aus_text(tagAuswahl->text())) waehlen(BeiNein::ZeilenZuruecksetzen);
}

namespace {

void tor_zaehlen(TextBox* box) {
    // A box without a number counts as 0.
    const double v = zahl_aus_text(box->text());
    box->setText(textForm(v + 1));
}

}  // namespace

void BeteiligungErfassenFenster::torAZaehlen() { tor_zaehlen(toreAFeld); }
void BeteiligungErfassenFenster::torBZaehlen() { tor_zaehlen(toreBFeld); }
void BeteiligungErfassenFenster::sitzungSpeichern() {
    beteiligung_speichern();
    hauptfenster_nach_speichern();
}

void BeteiligungErfassenFenster::sitzungLoeschen() {
    if (msgbox(kFrageLoeschen, Knoepfe::JaNein, kInfo) != Antwort::Ja) return;
    beteiligung_loeschen();
    hauptfenster_nach_speichern();
}

void BeteiligungErfassenFenster::schliessen() { Hide(); }

void BeteiligungErfassenFenster::erfassungGedrueckt(double x, double y) { beteiligung_erfassung_zeichnen(x, y); }

// --- Procedures ------------------------------------------------------------------------------

bool trainingstage_pruefen() {
    if (daten().trainingstage_liste.trainingstage_anzahl != 0) return true;
    msgbox(kMeldungKeineTrainingstage, Knoepfe::Ok, kInfo);
    fenster().Hide();
    return false;
}

void trainingstage_liste_fuellen() {
    BeteiligungErfassenFenster& f = fenster();
    f.tagAuswahl->clear();
    f.tagAuswahl->setText(QString());
    for (const Date& t : geplante_tage()) f.tagAuswahl->addItem(t.toString());
    erfassung_daten().zuruecksetzen();
}

namespace {

// The grid; bekannt, when given, is the attendance file as just written, so it need not be
// read again (unless the drawing chooses another session first).
void erfassung_zeichnen(double x, double y, const Beteiligungsdatei* bekannt) {
    // What the grid reads: the selection, the squad and the planned days.
    const LadeErgebnis geladen = erfassungsdaten_laden();
    hauptfenster().ladeErgebnisZeigen(geladen);
    BeteiligungErfassenFenster& f = fenster();
    const QString td = f.trainingsdatei();
    if (td.isEmpty()) {
        // A training file that is not among the listed ones counts as missing.
        if (f.dateienListe->listCount() > 0 && !keine_datei_gemeldet(geladen)) {
            msgbox(kMeldungKeineTrainingsdatei, Knoepfe::Ok, kInfo);
        }
        return;
    }
    if (!kodierte_datei_zum_lesen(td)) {
        if (!keine_datei_gemeldet(geladen)) msgbox(kMeldungKeineTrainingsdatei, Knoepfe::Ok, kInfo);
        return;
    }
    PictureBox& b = *f.erfassungBild;
    b.clear();
    b.fontName = QStringLiteral("Tahoma");
    b.fontSize = 8;
    const double W = b.scaleWidth();
    const double H = b.scaleHeight();

    const std::vector<Date> tage = geplante_tage();
    const QString vorher = f.tagAuswahl->text();
    const std::optional<Date> vorherTag = tag_aus_text(vorher);
    int s = 0;
    if (!tage.empty()) {
        // The first planned day on or after the start date; none: the last planned day.
        auto suchen = [&](const Date& start) {
            for (std::size_t i = 0; i < tage.size(); ++i) {
                if (!(tage[i] < start)) return static_cast<int>(i) + 1;
            }
            return static_cast<int>(tage.size());
        };
        s = suchen(vorherTag.value_or(heute()));
        int getroffen = 0;
        for (int box = 1; box <= 10; ++box) {
            const double links = 0.01 * W + (box - 1) * 0.094 * W;
            if (x >= links && x <= links + 0.094 * W && y >= 0.01 * H && y <= 0.04 * H) getroffen = box;
        }
        if (getroffen > 0) {
            const int pos = s + getroffen - 5;
            if (pos > static_cast<int>(tage.size())) s = 1;
            else if (pos >= 1) s = suchen(tage[static_cast<std::size_t>(pos - 1)]);
        }
        const Date gewaehlt = tage[static_cast<std::size_t>(s - 1)];
        f.tagAuswahl->setText(gewaehlt.toString());
        if (!vorherTag || *vorherTag != gewaehlt) {
            trainingseinheit_waehlen();
            bekannt = nullptr;
        }
    }

    std::optional<Beteiligungsdatei> gelesen;
    if (!bekannt) gelesen = beteiligung_lesen(BeteiligungsLayout::Kodiert, td);
    const Beteiligungsdatei& d = bekannt ? *bekannt : *gelesen;
    b.clear();
    tagesleiste_zeichnen(b, tage, s, d);
    const QStringList namen = kadernamen();
    if (zeilen_zeichnen(b, namen, x, y)) f.zeilenGeaendert();
    statistik_zeichnen(*f.statistikBild, namen);
}

}  // namespace

void beteiligung_erfassung_zeichnen(double x, double y) { erfassung_zeichnen(x, y, nullptr); }

void trainingseinheit_waehlen() { waehlen(BeiNein::Nichts); }

void beteiligung_speichern() {
    const std::optional<QString> td = vorhandene_datei();
    if (!td) return;
    const std::optional<Date> tag = tag_oder_meldung();
    if (!tag) return;
    BeteiligungErfassenFenster& f = fenster();
    Beteiligungsdatei d = beteiligung_lesen(BeteiligungsLayout::Kodiert, *td);
    const Beteiligungssitzung neu = sitzung_aus_fenster(*tag);
    const int i = letzte_sitzung(d, *tag);
    if (i < 0) {
        if (msgbox(kFrageNichtErfasst, Knoepfe::JaNein, kInfo) != Antwort::Ja) return;
        if (!platz_fuer_sitzung(d)) return;
        d.sitzungen.push_back(neu);
    } else {
        d.sitzungen[static_cast<std::size_t>(i)] = neu;
    }
    if (dateien_schreiben(d, *td, [&] { alte_datei_sitzung_setzen(*td, neu); })) {
        msgbox(kMeldungGespeichert, Knoepfe::Ok, kInfo);
    }
    f.alsGespeichertMerken();
    f.sitzungenAuflisten(sitzungsdaten(d));
    erfassung_zeichnen(0, 0, &d);
}

void beteiligung_loeschen() {
    const std::optional<QString> td = vorhandene_datei();
    if (!td) return;
    const std::optional<Date> tag = tag_oder_meldung();
    if (!tag) return;
    BeteiligungErfassenFenster& f = fenster();
    Beteiligungsdatei d = beteiligung_lesen(BeteiligungsLayout::Kodiert, *td);
    d.entfernen(*tag);
    dateien_schreiben(d, *td, [&] { alte_datei_sitzung_entfernen(*td, *tag); });
    trainingstage_liste_fuellen();
    f.sitzungenAuflisten(sitzungsdaten(d));
    f.alsGespeichertMerken();
    erfassung_zeichnen(0, 0, &d);
}

Weiterschaltung datum_weiterschalten() {
    static const char* const kPhrasen[] = {"Sonntag, den",    "Montag, den",  "Dienstag, den", "Mittwoch, den",
                                           "Donnerstag, den", "Freitag, den", "Samstag, den"};
    // Its date starts empty each time, read as the zero date.
    Weiterschaltung w;
    w.datum = Date().addDays(1);
    w.phrase = QString::fromLatin1(kPhrasen[w.datum.weekday() - 1]);
    return w;
}

}  // namespace pwk
