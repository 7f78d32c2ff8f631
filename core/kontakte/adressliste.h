// The address list of all squads: every player of every squad that \liga\Spielerkader_alle
// names, in list order and within a squad in file order, split into surname and first
// names at the name's last blank and ordered by surname with the exchange sort (character
// codes, capitals before small letters, umlauts after z; equal surnames stay where the
// exchange leaves them). The "Adressen" view draws its first page, the centre picture's
// clicks the later ones; both build the list here.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace pwk {

struct Adresseintrag {
    QString nachname;  // after the name's last blank
    QString vornamen;  // before it
    QString strasse;
    QString ort;
    QString telefon1;
    QString telefon2;
    QString handy;
};

// Splits a name at its last blank: "Hans Peter Meier" -> ("Meier", "Hans Peter"); a name
// without a blank gives two empty parts; a trailing blank an empty surname.
void name_teilen(const QString& name, QString& nachname, QString& vornamen);

// Sorts the entries by surname, as every address list orders them.
void adressen_sortieren(std::vector<Adresseintrag>& liste);

struct Adressliste {
    std::vector<Adresseintrag> eintraege;  // sorted
    // Squads named in the list whose file is missing or damaged (left out or cut short),
    // and the squad list itself when it cannot be read: German sentences.
    QStringList dateifehler;
};

// Reads \liga\Spielerkader_alle and every squad file it names, and builds the sorted list.
// A missing squad list gives an empty list; a squad file that is missing is skipped; one
// that is damaged gives the players before the fault. Each is named in dateifehler.
Adressliste adressliste_sammeln();

// True when entry i (0-based) starts a new person: both its surname and its first names
// differ from the entry before it (the first entry is compared with two empty parts).
bool neue_person(const std::vector<Adresseintrag>& liste, std::size_t i);

}  // namespace pwk
