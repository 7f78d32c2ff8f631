// NachrichtenDialog, "Nachrichten": shows, edits, saves and removes the message of one calendar
// day, the one the main window's calendar day box held when the day was chosen (a right click
// on a day of the month calendar). The dialog keeps that day, shown in its heading, until it is
// closed or another day is chosen that way; a later change of the day box changes nothing here.
// After a save or a removal the messages are reloaded and the month calendar redrawn, and the
// dialog hides.
#pragma once

#include "core/dateien/date.h"
#include "platform/controls.h"
#include "platform/form.h"

#include <optional>

namespace pwk {

class NachrichtenDialog : public Form {
    Q_OBJECT
public:
    static constexpr const char* kName = "NachrichtenDialog";
    NachrichtenDialog();

    Frame* hintergrundRahmen;
    TextBox* ueberschriftFeld;  // the day's heading (locked)
    TextBox* nachrichtFeld;
    CommandButton* nachrichtLoeschenKnopf;
    CommandButton* nachrichtSpeichernKnopf;
    CommandButton* schliessenKnopf;
    KontrollFeld<CommandButton> vorlagenKnoepfe;  // the six template buttons

    // A day chosen on purpose: the main window's calendar day box has just been set to it. Shows
    // the dialog for that day; a changed, unsaved text of another day is first offered for
    // saving (or the dialog stays on its day).
    void tagWaehlen();
    void nachrichtLoeschen();
    void nachrichtSpeichern();
    void schliessen();
    void vorlageEinsetzen(int k);

protected:
    void Load() override;
    void Activate() override;
    bool QueryUnload() override;

private:
    // Whether the text may go: unchanged, or the user agrees to lose the change.
    bool aenderungVerwerfen();
    // The day whose message nachrichtFeld shows while the dialog stays shown; saves and removals
    // go to it, and a new activation keeps what the user typed.
    std::optional<Date> gezeigt_;
    QString geladen_;  // the text as the day's message put it: what differs was typed
    bool geaendert() const;
    // The day of the main window's calendar day box; nothing (and "Kein gültiger Tag ausgewählt.")
    // when it is empty or no date.
    std::optional<Date> gewaehlterTag(bool melden) const;
    void abschliessen(const QString& meldung, bool meldungZuerst);
};

// The heading of a day: the weekday words, a blank and the day's text as given
// ("Freitag, den 07.03.2025").
QString nachricht_ueberschrift(const Date& tag, const QString& text);

}  // namespace pwk
