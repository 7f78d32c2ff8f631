#include "core/liga/saisontabellen.h"

#include <cstddef>
#include <map>

namespace pwk {

QString saisontabelle_titel(Tabellenart art) {
    switch (art) {
        case Tabellenart::Gesamt:
            return QStringLiteral("Gesamt");
        case Tabellenart::Hinrunde:
            return QStringLiteral("Hinrunde");
        case Tabellenart::Rueckrunde:
            return QStringLiteral("Rückrunde");
        case Tabellenart::Heim:
            return QStringLiteral("Heim");
        case Tabellenart::Auswaerts:
            return QStringLiteral("Auswärts");
    }
    return {};
}

Saisontabellen saisontabellen_berechnen(const QString& liga, const QString& eigenesTeam, Formdateien formdateien) {
    Saisontabellen s;

    // The league and its match days are read once, by the overall table, which reads every
    // day the other four count.
    const Liga kopf = liga_lesen(liga);
    std::map<int, Spieltag> gelesen;

    // The overall table, noting the own team's points after every match day.
    TabellenOptionen gesamt;
    gesamt.art = Tabellenart::Gesamt;
    gesamt.formdateien = formdateien;
    gesamt.gelesene_liga = &kopf;
    gesamt.spieltag_gelesen = [&gelesen](int tag, const Spieltag& paarungen) { gelesen.emplace(tag, paarungen); };
    std::vector<int> verlauf;
    gesamt.nach_spieltag = [&](int tag, const std::vector<Tabellenzeile>& zeilen) {
        int punkte = 0;
        for (const Tabellenzeile& z : zeilen)
            if (z.mannschaft == eigenesTeam) punkte = z.punkte;
        if (tag >= 1) {
            if (verlauf.size() < static_cast<std::size_t>(tag)) verlauf.resize(static_cast<std::size_t>(tag), 0);
            verlauf[static_cast<std::size_t>(tag - 1)] = punkte;
        }
    };
    s.tabellen[0] = tabelle_berechnen(liga, gesamt);
    const TabellenErgebnis& erste = s.tabellen[0];
    s.liga = liga;
    s.saison = erste.saison;
    s.teams = erste.teams;
    s.spieltage = erste.spieltage;
    if (s.keineDaten()) return s;

    // Days that were not read (beyond the last match day file) repeat the last value.
    verlauf.resize(static_cast<std::size_t>(s.spieltage), verlauf.empty() ? 0 : verlauf.back());
    s.punkteverlauf = std::move(verlauf);

    // The other four, each from the order the previous one left.
    for (std::size_t k = 1; k < kSaisontabellenArten.size(); ++k) {
        TabellenOptionen o;
        o.art = kSaisontabellenArten[k];
        o.formdateien = Formdateien::Keine;
        o.gelesene_liga = &kopf;
        o.gelesene_spieltage = &gelesen;
        QStringList reihenfolge;
        for (const Tabellenzeile& z : s.tabellen[k - 1].zeilen) reihenfolge.append(z.mannschaft);
        o.startreihenfolge = reihenfolge;
        s.tabellen[k] = tabelle_berechnen(liga, o);
    }
    return s;
}

}  // namespace pwk
