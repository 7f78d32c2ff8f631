// One player's part in one game: played, goals, assists, substitutions and the last card.
#include "core/saison/spielerbilanz.h"

#include "core/saison/ligaspiele.h"
#include "core/spiel/spieldatei.h"

#include <gtest/gtest.h>

namespace pwk {
namespace {

// The minute stays as Spielereignis::neu sets it, since no rule tested here depends on it. Texts
// beyond the fifth are ignored.
Spielereignis ereignis(const QString& art, const QStringList& texte) {
    Spielereignis e = Spielereignis::neu(art);
    for (qsizetype k = 0; k < texte.size() && k < 5; ++k) e.angabe[static_cast<std::size_t>(k)] = texte[k];
    return e;
}

// The expected value lists played, goals, assists, times brought on, times taken off and card, in
// that order. Members left out keep their defaults, so {} means the player had no part in the
// game.
struct Fall {
    const char* was;
    QStringList aufstellung;
    std::vector<Spielereignis> ereignisse;
    SpielerImSpiel erwartet;
};

TEST(SpielerImSpiel, Ereignisregeln) {
    // Each row is seen from Ali's side. In the goal row he scores the first and third goals and
    // assists the second and third, which gives 2 and 2; the goal against adds nothing although it
    // names him three times. Of several cards the last known one counts, even a milder one, and
    // "Blau" leaves the earlier red in place.
    const std::vector<Fall> faelle = {
        {"nicht dabei", {"Ben"}, {}, {}},
        {"aufgestellt", {"Ben", "Ali"}, {}, {true}},
        {"aufgestellt und eingewechselt", {"Ali"}, {ereignis("Auswechslungen", {"Ben", "Ali"})}, {true, 0, 0, 1}},
        {"zweimal eingewechselt, einmal ausgewechselt", {},
         {ereignis("Auswechslungen", {"Ben", "Ali"}), ereignis("Auswechslungen", {"Ali", "Cem"}),
          ereignis("Auswechslungen", {"Cem", "Ali"})},
         {true, 0, 0, 2, 1}},
        {"nur ausgewechselt zählt nicht als Einsatz", {}, {ereignis("Auswechslungen", {"Ali", "Cem"})},
         {false, 0, 0, 0, 1}},
        {"Tor, Vorlage, Gegentor zählt nicht", {"Ali"},
         {ereignis("Tor", {"Ali", "", "Ben"}), ereignis("Tor", {"Ben", "", "Ali"}), ereignis("Tor", {"Ali", "", "Ali"}),
          ereignis("Gegentor", {"Ali", "Ali", "Ali"})},
         {true, 2, 2}},
        {"Gelb, dann Gelb/Rot", {"Ali"}, {ereignis("Karten", {"Gelb", "Ali"}), ereignis("Karten", {"Gelb/Rot", "Ali"})},
         {true, 0, 0, 0, 0, Spielkarte::GelbRot}},
        {"Gelb/Rot, dann Gelb", {"Ali"}, {ereignis("Karten", {"Gelb/Rot", "Ali"}), ereignis("Karten", {"Gelb", "Ali"})},
         {true, 0, 0, 0, 0, Spielkarte::Gelb}},
        {"Rot, dann unbekannte Karte", {}, {ereignis("Karten", {"Rot", "Ali"}), ereignis("Karten", {"Blau", "Ali"})},
         {false, 0, 0, 0, 0, Spielkarte::Rot}},
        {"Karte eines anderen", {}, {ereignis("Karten", {"Rot", "Ben"})}, {}},
        {"Groß- und Kleinschreibung zählt", {"ali"}, {ereignis("Tor", {"ALI"})}, {}},
    };
    for (const Fall& f : faelle) {
        Spieldatei s = Spieldatei::neu(QStringLiteral("Nord"));
        // Free places get "X", a name that no event uses, so a row without Ali in its line-up
        // cannot count him as played by accident.
        for (std::size_t k = 0; k < s.aufstellung.size(); ++k)
            s.aufstellung[k] = static_cast<qsizetype>(k) < f.aufstellung.size() ? f.aufstellung[static_cast<qsizetype>(k)]
                                                                              : QStringLiteral("X");
        s.ereignisse = f.ereignisse;
        EXPECT_EQ(spieler_im_spiel(s, QStringLiteral("Ali")), f.erwartet) << f.was;
    }
}

TEST(SpielerImSpiel, LeererNameTrifftNurLeereTexte) {
    Spieldatei s = Spieldatei::neu(QStringLiteral("Nord"));
    // With every place filled, the empty name finds no match in the line-up. What remains is the
    // event, whose third text is empty and so counts as an assist, while its scorer "Ali" doesn't
    // match.
    for (QString& a : s.aufstellung) a = QStringLiteral("X");
    s.ereignisse = {ereignis("Tor", {"Ali", "", ""})};  // empty assist text
    const SpielerImSpiel w = spieler_im_spiel(s, QString());
    EXPECT_FALSE(w.eingesetzt);
    EXPECT_EQ(w.tore, 0);
    EXPECT_EQ(w.vorlagen, 1);
}

}  // namespace
}  // namespace pwk
