// A recorded league game: the file \liga\spiele\SP106_<key>, read whole. Every view and
// statistic that looks into a recorded game reads it through spieldatei_lesen.
//
// Layout: the event count, then per event four lines (kind and minute; five texts; the
// goal-mouth point x, y; eight pitch coordinates), then the 11 line-up names, the tactic
// and the opponent.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <array>
#include <vector>

namespace pwk {

inline constexpr int kAufstellungsNamen = 11;

// Event kinds as stored; compared as whole texts, letter case included.
inline const QString kEreignisTor = QStringLiteral("Tor");
inline const QString kEreignisGegentor = QStringLiteral("Gegentor");
inline const QString kEreignisWechsel = QStringLiteral("Auswechslungen");
inline const QString kEreignisKarten = QStringLiteral("Karten");

struct SpielEreignis {
    QString art;
    int minute = 0;
    // "Tor"/"Gegentor": scorer, kind of finish, assist giver, kind of assist, distance;
    // "Auswechslungen": player taken off, player brought on, reason; "Karten": kind of
    // card, player, reason.
    std::array<QString, 5> texte;
    std::array<double, 2> torpunkt{};
    std::array<double, 8> feldpunkte{};
};

struct SpielDatei {
    std::vector<SpielEreignis> ereignisse;
    std::array<QString, kAufstellungsNamen> aufstellung;
    QString taktik;
    QString gegner;
};

// The real path of SP106_<key>. Throws PathError for a key that cannot be a file name.
QString spieldatei_pfad(const QString& schluessel);

// Reads the game file whole. Throws FileError when it is missing or damaged (a count or
// minute that is no number, too few items) and PathError for a bad key.
SpielDatei spieldatei_lesen(const QString& schluessel);

// The keys of the league's game list \liga\spiele\allespiele_<liga>, in list order (the
// order the games were created in). A league without a list has no recorded game: empty.
// Throws FileError for a damaged list, PathError for a bad league name.
QStringList ligaspiel_schluessel(const QString& liga);

// Runs koerper; a FileError or PathError it throws is added to dateifehler (each message
// once) and false returned.
bool dateifehler_sammeln(QStringList& dateifehler, const std::function<void()>& koerper);

// The game-file walk: reads the game of each key in order and hands it to schritt with its
// key. A game that cannot be read adds nothing; its message goes to dateifehler once.
void ligaspiele_durchgehen(const QStringList& schluessel, QStringList& dateifehler,
                           const std::function<void(const QString& schluessel, const SpielDatei& spiel)>& schritt);

}  // namespace pwk
