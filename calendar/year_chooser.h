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

    Frame* kalenderjahrRahmen;
    Label* frageBeschriftung;
    ListBox* jahrListe;  // the years of the year lists, ascending
    CommandButton* okKnopf;

    void jahrUebernehmen();

protected:
    void Load() override;
    void Activate() override;
};

}  // namespace pwk
