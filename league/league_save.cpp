// Saving a new league from the wizard's scratch match days.
#include "league/league_wizard_data.h"

#include "core/dateien/gemeinsame_dateien.h"
#include "core/dateien/paths.h"
#include "core/dateien/record.h"
#include "core/dateien/store.h"

#include <algorithm>
#include <array>

namespace pwk {

namespace {

// The empty game lists of a new league: its recorded league games, the list that no part
// of the program reads, and its friendly and cup games; each the single item 0.
const std::array<std::pair<const char*, const char*>, 4> kSpiellisten = {{
    {"\\liga\\spiele\\allespiele_", ""},
    {"\\liga\\spiele\\", "_spiele"},
    {"/liga/spiele/Freundschaftsspiele_", ""},
    {"/liga/spiele/Pokalspiele_", ""},
}};

LigaSpeicherung abgelehnt(const QString& meldung) { return {false, meldung}; }

}  // namespace

LigaSpeicherung neue_liga_speichern(const NeueLiga& neu) {
    try {
        // The league list: a missing one is a list without leagues; a damaged one is not
        // rewritten, which would lose the leagues it names.
        QStringList ligen;
        if (dateiExistiert(ligen_pfad())) ligen = ligen_lesen();

        // The same name, exactly or in another letter case: the file names would meet.
        const bool vorhanden = std::any_of(ligen.begin(), ligen.end(), [&neu](const QString& l) {
            return l.compare(neu.name, Qt::CaseInsensitive) == 0;
        });
        if (vorhanden) return abgelehnt(kMeldungLiganameVorhanden);
        if (const QString m = liganame_pruefen(neu.name); !m.isEmpty()) return abgelehnt(m);
        const std::optional<int> n = teamanzahl_aus_text(neu.teamanzahl);
        if (!n || neu.teams.size() < *n) return abgelehnt(kMeldungTeamanzahl);
        if (ligen.size() >= kMaxLigen) return abgelehnt(kMeldungLigenVoll);

        // Every scratch day is read before anything is written.
        std::vector<Spieltag> tage;
        tage.reserve(kTempSpieltage);
        for (int d = 1; d <= kTempSpieltage; ++d) tage.push_back(temp_spieltag_lesen(d));

        // The league's own files: match days (no goals yet), league file, game lists; all
        // written together, and renamed in this order.
        Sammelspeicherung speicherung;
        for (int d = 1; d <= kTempSpieltage; ++d) {
            Spieltag tag = tage[static_cast<std::size_t>(d - 1)];
            for (Paarung& p : tag) {
                p.tore_heim = Item();
                p.tore_gast = Item();
            }
            speicherung.hinzufuegen(spieltag_pfad(neu.name, d), spieltag_inhalt(tag));
        }
        Liga liga;
        liga.name = neu.name;
        liga.saison = Item::text(neu.saison);
        liga.teamanzahl = Item::text(QString::number(*n));
        liga.teams = neu.teams.mid(0, *n);
        speicherung.hinzufuegen(liga_pfad(liga.name), liga_inhalt(liga));
        for (const auto& [vorn, hinten] : kSpiellisten) {
            speicherung.hinzufuegen(pfad(QString::fromUtf8(vorn), neu.name + QString::fromUtf8(hinten)),
                                    RecordWriter().number(0));
        }

        // Only after them the league enters the list and becomes the current league.
        ligen.append(neu.name);
        speicherung.hinzufuegen(ligen_pfad(), ligen_inhalt(ligen));
        speicherung.hinzufuegen(pfad(dateien::aktuelle_liga), RecordWriter().text(neu.name));
        speicherung.speichern();
        // The store follows the file, so the views drawn next show the new league.
        aktuelle_liga_aktualisieren(neu.name);
        return {true, {}};
    } catch (const FileError& e) {
        return abgelehnt(e.meldung());
    } catch (const PathError& e) {
        return abgelehnt(e.meldung());
    }
}

}  // namespace pwk
