// JahrAuswahlDialog, "Jahreskalender": picks the year that the player year calendars show, kept as
// the one item of /temp/kalenderjahr.
#pragma once

#include "platform/controls.h"
#include "platform/form.h"

#include <optional>

namespace pwk {

inline const QString kKalenderjahrDatei = QStringLiteral("/temp/kalenderjahr");

class JahrAuswahlDialog : public Form {
    Q_OBJECT
public:
    static constexpr const char* kName = "JahrAuswahlDialog";
    JahrAuswahlDialog();

    Frame* Frame1;  // "Kalenderjahr wählen"
    Label* Label1;
    ListBox* List1;  // the years of the year lists, ascending
    CommandButton* Command1;  // "OK"

    void Command1_Click();

protected:
    void Load() override;
    void Activate() override;
};

}  // namespace pwk
