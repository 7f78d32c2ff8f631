// NachrichtenDialog, "Nachrichten": shows, edits, saves and removes the message of the calendar day
// that the main window's kalendertagFeld holds (written by a right click on a day of the month
// calendar). After a save or a removal the messages are reloaded and the month calendar
// redrawn, and the dialog hides.
#pragma once

#include "core/date.h"
#include "platform/controls.h"
#include "platform/form.h"

#include <optional>

namespace pwk {

class NachrichtenDialog : public Form {
    Q_OBJECT
public:
    static constexpr const char* kName = "NachrichtenDialog";
    NachrichtenDialog();

    Frame* Frame1;
    TextBox* Text1;  // the day's heading (locked)
    TextBox* Text2;  // the message
    CommandButton* Command1;  // "Nachricht löschen"
    CommandButton* Command2;  // "Nachricht speichern"
    CommandButton* Command3;  // "Formular schließen"
    KontrollFeld<CommandButton> Vorlage;  // Command4 to Command9: the six template buttons

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Vorlage_Click(int k);

protected:
    void Load() override;
    void Activate() override;

private:
    // The day whose message Text2 shows while the dialog stays shown; a new activation for
    // the same day keeps what the user typed.
    std::optional<Date> gezeigt_;
    // The day of the main window's kalendertagFeld; nothing (and "Kein gültiger Tag ausgewählt.")
    // when it is empty or no date.
    std::optional<Date> gewaehlterTag(bool melden) const;
    void abschliessen(const QString& meldung, bool meldungZuerst);
};

// The heading of a day: the weekday words, a blank and the day's text as given
// ("Freitag, den 07.03.2025").
QString nachricht_ueberschrift(const Date& tag, const QString& text);

}  // namespace pwk
