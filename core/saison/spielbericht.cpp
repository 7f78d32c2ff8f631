/*
 * Turns a recorded game's events into report texts, scores and card codes, and sets up the season
 * figures shown beside them. torverlauf counts the goals, and the result, title and recorder texts
 * take their figures from its Torverlauf instead of counting for themselves. League games get
 * their date from the fixture found among the league's match days, cup games and friendlies from
 * their list entry. No state is kept between calls. Counts per player come back in the order of
 * the squad list passed in, so an index is valid for both.
 */
#include "core/saison/spielbericht.h"

#include "core/dateien/record.h"
#include "core/saison/ligaspiele.h"
#include "core/spiel/spielereignisse.h"
#include "core/training/beteiligung_auswertung.h"

namespace pwk {

namespace {

// The number text of an integer: a blank (or the minus sign) before the digits.
QString zahltext(int n) { return n < 0 ? QString::number(n) : QStringLiteral(" ") + QString::number(n); }

// Last means last in stored order, not the highest minute. The pointer leads into s.ereignisse, so
// it holds only while s lives unchanged; null when the player was never taken off.
const Spielereignis* letzte_auswechslung(const Spieldatei& s, const QString& name) {
    const Spielereignis* letzte = nullptr;
    for (const Spielereignis& e : s.ereignisse)
        if (e.art == kEreignisWechsel && e.angabe[0] == name) letzte = &e;
    return letzte;
}

}  // namespace

QString aufstellung_text(const Spieldatei& s) {
    QString t = s.aufstellung[0];
    if (const Spielereignis* e = letzte_auswechslung(s, s.aufstellung[0]))
        t += QStringLiteral(" (") + zahltext(e->minute) + QStringLiteral(". ") + e->angabe[1] + QStringLiteral(")");
    // Only the first name gets a blank before its bracket, so this loop starts at 1 and adds the
    // separator itself.
    for (std::size_t k = 1; k < s.aufstellung.size(); ++k) {
        const QString& name = s.aufstellung[k];
        if (name.isEmpty()) continue;
        t += QStringLiteral(", ") + name;
        if (const Spielereignis* e = letzte_auswechslung(s, name))
            t += QStringLiteral("(") + zahltext(e->minute) + QStringLiteral(". ") + e->angabe[1] + QStringLiteral(")");
    }
    // zahltext(67) gives " 67", so the text holds "( 67. Dan)" until this pass makes it "(67.
    // Dan)". The size is read anew on each round because remove shortens the text.
    for (qsizetype i = 0; i + 1 < t.size(); ++i)
        if (t[i] == u'(') t.remove(i + 1, 1);
    return t;
}

Torverlauf torverlauf(const Spieldatei& s, bool heimspiel) {
    Torverlauf v;
    QString& t = v.text;
    // The goals in minute order, so the running score reads as the game went.
    for (const Spielereignis& e : in_minutenfolge(s.ereignisse)) {
        // Minute 45 still belongs to the first half, 46 no longer.
        const bool halbzeit = e.minute < 46;
        if (e.art == kEreignisTor) {
            (heimspiel ? v.tore_heim : v.tore_gast) += 1;
            // The half-time figures are a subset of the full score: goals in minutes 12 and 60
            // give 2 in all and 1 at half time.
            if (halbzeit) (heimspiel ? v.halbzeit_heim : v.halbzeit_gast) += 1;
            if (!t.isEmpty()) t += QStringLiteral(", ");
            t += zahltext(v.tore_heim) + QStringLiteral(":") + zahltext(v.tore_gast) + QStringLiteral(" ") + e.angabe[0] +
                 QStringLiteral(" (") + zahltext(e.minute) + QStringLiteral(". Min, ");
            if (!e.angabe[1].isEmpty()) t += e.angabe[1];
            // A placeholder left in the assist field counts as no assist and is not printed.
            if (!e.angabe[2].isEmpty() && e.angabe[2] != kSpielerPlatzhalter)
                t += QStringLiteral("(") + e.angabe[2] + QStringLiteral(")");
            t += QStringLiteral(")");
        } else if (e.art == kEreignisGegentor) {
            (heimspiel ? v.tore_gast : v.tore_heim) += 1;
            if (halbzeit) (heimspiel ? v.halbzeit_gast : v.halbzeit_heim) += 1;
            if (!t.isEmpty()) t += QStringLiteral(", ");
            t += zahltext(v.tore_heim) + QStringLiteral(":") + zahltext(v.tore_gast) + QStringLiteral(" (") +
                 zahltext(e.minute) + QStringLiteral(". Min) ");
            // "[Art]" is the unfilled kind of a goal against and stays out of the text.
            if (e.angabe[1] != QStringLiteral("[Art]")) t += QStringLiteral(" ") + e.angabe[1];
        }
    }
    // Takes out the blanks zahltext put behind a colon or bracket: " 1: 0 Ali ( 23. Min,
    // Kopfball(Ben))" becomes " 1:0 Ali (23. Min, Kopfball(Ben))". A bracket is checked for a
    // following blank, since the one before an assist is followed directly by the name.
    for (qsizetype i = 0; i + 1 < t.size(); ++i) {
        if (t[i] == u':' || (t[i] == u'(' && t[i + 1] == u' ')) t.remove(i + 1, 1);
    }
    return v;
}

// Only the first figure goes through zahltext, which gives the heading its leading blank.
QString ergebnis_text(const Torverlauf& t) {
    return zahltext(t.tore_heim) + QStringLiteral(":") + QString::number(t.tore_gast) + QStringLiteral(" (") +
           QString::number(t.halbzeit_heim) + QStringLiteral(":") + QString::number(t.halbzeit_gast) +
           QStringLiteral(")");
}

QString spiel_titel(const QString& heim, const QString& gast, const std::optional<Date>& datum, const Torverlauf& tore) {
    QString t = heim + QStringLiteral(" - ") + gast;
    if (datum) t += QStringLiteral(", ") + datum->toString();
    return t + QStringLiteral(", ") + QString::number(tore.tore_heim) + QStringLiteral(":") + QString::number(tore.tore_gast);
}

QString ligaspiel_titel(const QString& schluessel, const QString& liga, const QString& eigenes, const Spieldatei& spiel) {
    const bool heimspiel = !schluessel.endsWith(QStringLiteral("Ausw)"));
    // The read faults gathered here are not passed on; a day that could not be read just matches
    // no fixture.
    QStringList fehler;
    const Ligaspieltage tage = ligaspieltage_lesen(liga, fehler);
    // p points into tage.tage, so tage must outlive its last use.
    const Paarung* p = ligaspiel_paarung(schluessel, eigenes, spiel.gegner, tage.tage);
    const Torverlauf tore = torverlauf(spiel, heimspiel);
    if (!p) return spiel_titel(heimspiel ? eigenes : spiel.gegner, heimspiel ? spiel.gegner : eigenes, std::nullopt, tore);
    return spiel_titel(p->heim, p->gast, datum_oder_text(p->datum), tore);
}

QString spiel_anzeigetext(SpielArt art, const QString& schluessel, const std::optional<Date>& datum) {
    const QString name = art == SpielArt::Ligaspiele ? ligaspiel_listentext(schluessel) : schluessel;
    return datum ? name + QStringLiteral(", ") + datum->toString() : name;
}

QStringList spiele_anzeigetexte(SpielArt art, const std::vector<SpielEintrag>& eintraege, const QString& liga,
                                const QString& eigenes) {
    QStringList texte;
    if (art != SpielArt::Ligaspiele) {
        for (const SpielEintrag& e : eintraege) texte << spiel_anzeigetext(art, e.schluessel, datum_oder_text(e.datum));
        return texte;
    }
    QStringList fehler;
    // An empty list needs no dates, so the league's files are not read for it.
    const Ligaspieltage tage = eintraege.empty() ? Ligaspieltage{} : ligaspieltage_lesen(liga, fehler);
    for (const SpielEintrag& e : eintraege)
        texte << spiel_anzeigetext(art, e.schluessel,
                                   ligaspiel_datieren(e.schluessel, eigenes, ligaspiel_gegner(e.schluessel), tage.tage));
    return texte;
}

QString erfassung_titel(const QString& anzeigetext, const Spieldatei& spiel) {
    // Counted as the home side, the own goals are the first figure whatever the game's side.
    const Torverlauf tore = torverlauf(spiel, true);
    return QString::number(tore.tore_heim) + QStringLiteral(":") + QString::number(tore.tore_gast) +
           QStringLiteral(" gegen ") + anzeigetext;
}

// s is the start of the next line in the text and k the distance of the break from the line's
// right end. With N = 10, "Ali, Ben, Cem" has its comma at position 8, so k = 2: the line is "Ali,
// Ben," and s moves to 10, where "Cem" begins.
QStringList zeilen_umbrechen(const QString& text, int N) {
    QStringList zeilen;
    const qsizetype L = text.size();
    qsizetype s = 0;
    while (s < L) {
        if (zeilen.size() >= 60)
            throw FileError(QString(), QStringLiteral("Der Text hat mehr als 60 Zeilen."));
        QString zeile = text.mid(s, N);
        // Only a rest shorter than N is taken whole; one of exactly N characters still goes
        // through the comma search.
        if (L - s < N) {
            zeilen << zeile;
            break;
        }
        int k = 1;
        // For the 30th line the search is skipped and k stays 1, so the cut below keeps all N
        // characters.
        if (zeilen.size() + 1 != 30) {
            for (; k <= 150; ++k) {
                const qsizetype pos = std::max<qsizetype>(0, N - k);
                if (pos < zeile.size() && zeile[pos] == u',') break;
            }
        }
        // The + 1 keeps the comma at the end of its line.
        if (k < N) zeile = zeile.left(N - k + 1);
        if (k > N) s = 2000;
        // N - k + 1 characters were kept; one more steps over the blank behind the comma.
        s = s + N - k + 2;
        zeilen << zeile;
    }
    return zeilen;
}

// Cards stay off as by default; karten_im_spiel supplies those of a single game.
SaisonwerteOptionen spielbericht_saisonoptionen() {
    SaisonwerteOptionen o;
    o.pokal = false;
    o.freundschaft = false;
    o.positionen = false;
    o.beteiligung = Beteiligungsregel::Keine;
    o.jede_einwechslung_zaehlt = true;
    return o;
}

SaisonwerteOptionen spielbericht_saisonoptionen(const QStringList& schluessel) {
    SaisonwerteOptionen o = spielbericht_saisonoptionen();
    o.ligaspiele = schluessel;
    o.lesefehler = Lesefehler::Abbrechen;
    o.auswahl_neu_lesen = false;
    return o;
}

std::vector<int> karten_im_spiel(const QStringList& kader, const Spieldatei& s) {
    std::vector<int> karten(static_cast<std::size_t>(kader.size()), 0);
    for (const Spielereignis& e : s.ereignisse) {
        if (e.art != QStringLiteral("Karten")) continue;
        int code = 0;
        if (e.angabe[0] == QStringLiteral("Gelb")) code = 1;
        if (e.angabe[0] == QStringLiteral("Rot")) code = 2;
        if (e.angabe[0] == QStringLiteral("Gelb/Rot")) code = 3;
        // An unknown card word is passed over, so it cannot clear a card already noted.
        if (code == 0) continue;
        // No break after a match: a name listed twice in the squad gets the card at both places.
        for (qsizetype p = 0; p < kader.size(); ++p)
            if (kader[p] == e.angabe[1]) karten[static_cast<std::size_t>(p)] = code;
    }
    return karten;
}

}  // namespace pwk

namespace pwk {

std::vector<AlteBeteiligung> alte_beteiligung_zaehlen(const QStringList& kader, const Beteiligungsdatei& alt) {
    std::vector<AlteBeteiligung> werte(static_cast<std::size_t>(kader.size()));
    const std::size_t s = alt.sitzungen.size();
    for (std::size_t k = 0; k < s; ++k) {
        // With 6 sessions, k = 2 to 5 are the last four; with four or fewer, every session is. k
        // stays below s, so the unsigned difference cannot wrap.
        const bool zuletzt = s - k <= 4;
        for (const Beteiligungszeile& z : alt.sitzungen[k].zeilen) {
            // A free slot names nobody.
            if (!anwesend(z, alt.layout, {QStringLiteral("teilgenommen"), QStringLiteral("zu spät")})) continue;
            const QString name = z.name();
            for (qsizetype p = 0; p < kader.size(); ++p) {
                if (kader[p] != name) continue;
                ++werte[static_cast<std::size_t>(p)].einheiten;
                if (zuletzt) ++werte[static_cast<std::size_t>(p)].letzte_vier;
            }
        }
    }
    return werte;
}

}  // namespace pwk
