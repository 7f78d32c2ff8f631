// Message boxes go through one replaceable service. Tests install a scripted service
// that records each message and answers from a script, so no test blocks on a dialog.
#pragma once

#include <QString>
#include <deque>
#include <vector>

namespace pwk {

enum class Knoepfe { Ok, OkAbbrechen, JaNein, JaNeinAbbrechen, WiederholenAbbrechen };
enum class Antwort { Ok, Abbrechen, Ja, Nein, Wiederholen };
enum class Symbol { Keines, Info, Frage, Warnung, Fehler };

struct Meldung {
    QString text;
    QString titel;  // empty: the program's name stands in the title bar
    Knoepfe knoepfe = Knoepfe::Ok;
    Symbol symbol = Symbol::Keines;
};

class MeldungsDienst {
public:
    virtual ~MeldungsDienst() = default;
    virtual Antwort zeigen(const Meldung& m) = 0;

    static MeldungsDienst& current();
    static void install(MeldungsDienst* dienst);  // nullptr: the real dialogs
};

// The title of a message without a title of its own: the program's name ("Pitchwerk"
// unless a separate program sets its own).
void programmTitelSetzen(const QString& titel);
QString programmTitel();

// Shows a message the way the program's MsgBox does.
Antwort msgbox(const QString& text, Knoepfe knoepfe = Knoepfe::Ok, const QString& titel = {},
               Symbol symbol = Symbol::Keines);

// How many messages have been shown since the program started (a handler that asked or
// told the user something is not one to run again unasked).
unsigned long meldungen_gezeigt();

// Holds back, while it lives, the messages that only inform (OK alone): each is answered
// OK at once and kept, to be shown when the user is meant to see it. Work done ahead of
// its moment uses it, such as the first activation of a window still hidden behind the
// start screen. A message that asks is shown at once, since its answer steers the work,
// after the ones held before it.
// Held messages count as shown (meldungen_gezeigt) when they are held.
class MeldungenZurueckhalten {
public:
    MeldungenZurueckhalten();
    ~MeldungenZurueckhalten();
    MeldungenZurueckhalten(const MeldungenZurueckhalten&) = delete;
    MeldungenZurueckhalten& operator=(const MeldungenZurueckhalten&) = delete;

private:
    bool vorher_;
};

// Shows the held messages in the order they came, through the current service, and
// forgets them. Ending the program (programmBeenden) shows them first as well, and so does
// unloading a window activated ahead before its show.
void zurueckgehaltene_meldungen_zeigen();
// Forgets the held messages unshown: part of the reset of the program's state.
void zurueckgehaltene_meldungen_verwerfen();

// The test double: records every message, answers from a script (then the default).
class SkriptMeldungen : public MeldungsDienst {
public:
    SkriptMeldungen();  // installs itself
    ~SkriptMeldungen() override;  // restores the previous service
    Antwort zeigen(const Meldung& m) override;

    void antworte(Antwort a) { skript_.push_back(a); }
    Antwort standard = Antwort::Ok;  // when the script is used up (Ja for Yes/No boxes: set it)
    std::vector<Meldung> gezeigt;
    std::vector<QString> texte() const;

private:
    std::deque<Antwort> skript_;
    MeldungsDienst* vorher_;
};

}  // namespace pwk
