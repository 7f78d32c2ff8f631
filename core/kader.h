// The squad and its files: the squad file \liga\spielerkader\<kader> (a count, then per
// player name, street, place, phone 1, phone 2, mobile, birthday and a reserved item), the
// former players \temp\ehemalige (a count, then items 1 to 7 of each removed player's line,
// oldest first, of every squad), the player details spielerkader_details_<kader> (36 items
// per player: name, values 1 to 30, dates 1 to 5) and the absences spielerkader_info_<kader>
// (number, kind, player, description, flag, from, to).
//
// The readers are the loader's (core/loaders.h); the functions here throw FileError or
// PathError where a window needs the whole file, and write every file whole. Nothing here
// asks or shows anything: the windows ask first and call these after.
#pragma once

#include "core/store.h"

#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace pwk {

// The largest squad the editor builds.
inline constexpr int kKaderHoechstzahl = 45;
inline constexpr int kDetailWerteAnzahl = 30;
inline constexpr int kDetailDatenAnzahl = 5;
inline constexpr int kBewertungen = 13;

// The seven fields of the squad editor, in the order of a squad line's items 1 to 7
// (the birthday is item 7 though the editor shows it before the phones).
struct Spielerfelder {
    QString name;
    QString strasse;
    QString ort;
    QString telefon1;
    QString telefon2;
    QString handy;
    QString geburtstag;
};

// An item's text form (numbers plain, dates dd.mm.yyyy); empty for an empty item.
QString item_text(const Item& item);

// --- squad file -----------------------------------------------------------------------------

// The whole squad file of the squad named kader into k. Throws FileError when it is
// missing or damaged, PathError when the name cannot be a file name.
void kader_lesen(const QString& kader, KaderDaten& k);
KaderDaten kader_lesen(const QString& kader);

// How the printed statistics pages take a player's birthday (item 7).
enum class Geburtstagsform {
    AlsDatum,  // it must be a date: a player whose item 7 is none stops the reading
    WieGelesen,  // kept as read
};
// The squad file for a printed page. With AlsDatum a birthday that is no date throws
// FileError naming the file and the player.
KaderDaten kader_lesen(const QString& kader, Geburtstagsform form);
// Rewrites the squad file whole: the count, then one line of 8 items per player; items 1
// to 7 as quoted texts, item 8 as it was read (empty for a player added here).
void kader_schreiben(const QString& kader, const KaderDaten& k);
// Player p's seven fields; a birthday item that is no date gives its text as stored.
Spielerfelder spielerfelder(const KaderDaten& k, int p);

// True when the text reads as a date (dd.mm.yyyy and the other typed forms); 31.02.2011
// does not.
bool ist_datum(const QString& text);
// The player's place in the squad, by exact name; 0 when none.
int kader_platz(const KaderDaten& k, const QString& name);

// Appends the player to the store's squad, rewrites the squad file, and gives every squad
// player without a details record one under his own name (the new player included); when
// any was appended, the details file is rewritten once. Returns the number of records
// appended. The caller has checked the count, the name and the birthday.
int kader_spieler_anfuegen(Datenbestand& ds, const Spielerfelder& f);

// Writes the fields into the store's player of that name (items 2 to 7; item 8 stays) and
// rewrites the squad file; with no player of that name the file is rewritten unchanged.
// The caller has checked the birthday.
void kader_spieler_aendern(Datenbestand& ds, const Spielerfelder& f);

// Removes the player of that name from the working copy read from the squad file kader,
// appends his items 1 to 7 to \temp\ehemalige (written first), and rewrites the squad file
// from the copy (also when no player had the name). Returns true when a player was removed.
bool kader_spieler_entfernen(const QString& kader, KaderDaten kopie, const QString& name);

// --- former players -----------------------------------------------------------------------

struct Ehemaliger {
    std::array<Item, 7> items;  // name, street, place, phone 1, phone 2, mobile, birthday
    QString name() const;
};
// The records of \temp\ehemalige in file order; a missing file holds none. A damaged file
// throws FileError.
std::vector<Ehemaliger> ehemalige_lesen();
void ehemalige_schreiben(const std::vector<Ehemaliger>& liste);
// The last record of that name (the latest removal), with the fields it fills.
std::optional<Spielerfelder> ehemaligen_suchen(const QString& name);

// --- details and absences ------------------------------------------------------------------

// The last details record of that name; 0 when none.
int details_platz(const DetailsDaten& d, const QString& name);
// Appends a fresh record: name, the number 0 as values 1 to 20, empty texts as 21 to 30,
// the day in dates 1 to 5. Returns its slot.
int details_anhaengen(DetailsDaten& d, const Item& name, const Date& tag);
// Value `wert` (1 to 30) of every record with that name.
void details_wert_setzen(DetailsDaten& d, const QString& name, int wert, const Item& inhalt);

// The details file, each record on five lines (name; values 1-10; 11-20; 21-30; dates).
void details_schreiben(const QString& kader, const DetailsDaten& d);
// The absences file, each record on two lines (number, kind, player, description; flag,
// from, to).
void ausfaelle_schreiben(const QString& kader, const AusfallDaten& a);

// Appends an absence numbered count + 1.
struct Ausfall {
    QString art;
    QString spieler;
    QString text;
    bool ausfall = false;
    QString von;
    QString bis;
};
void ausfall_anhaengen(AusfallDaten& a, const Ausfall& neu);
// Keeps the records whose number differs from nummer, in their order, numbered 1 to M
// again. Returns the number of records removed.
int ausfall_loeschen(AusfallDaten& a, int nummer);

// --- the profile chart of the player details ---------------------------------------------

// The 13 rating categories in the order of values 1 to 13 of a details record.
const std::array<QString, kBewertungen>& bewertungs_kategorien();
// The number (1 to 13) of the category of that exact name; 0 when there is none.
int kategorie_nummer(const QString& name);

struct ProfilZeile {
    QString name;
    int bewertung = 5;  // 1 to 10; an unrated player (0, or no record) is shown with 5
    QString position;  // empty when none
};
// One row per squad player in squad order, with the rating of category k and the position
// of his last details record, then ordered by the exchange sort highest rating first.
std::vector<ProfilZeile> profil_zeilen_bilden(const KaderDaten& k, const DetailsDaten& d, int kategorie);

}  // namespace pwk
