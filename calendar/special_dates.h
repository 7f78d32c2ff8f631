// SondertermineFenster, "Sondertermine": the special dates dialog. Lists the dates and texts of the
// special-dates file, saves a new entry for the date in the date box and deletes every
// entry with the text chosen in the lower list.
#pragma once

#include "core/kalender/sondertermine.h"
#include "platform/controls.h"
#include "platform/form.h"

#include <QString>
#include <vector>

namespace pwk {

inline const QString kMeldungSonderterminDatum = QStringLiteral("Fehler! Geben Sie ein korrektes Datum ein.");
inline const QString kMeldungSonderterminGespeichert = QStringLiteral("Wurde gespeichert...");

// "Montag, den": the weekday line of the dialog, without a trailing blank, and its colour:
// grey 210 on Sundays, 180 on Saturdays, yellow on working days.
QString sondertermin_wochentag(const Date& tag);
QColor sondertermin_wochentagsfarbe(const Date& tag);

class SondertermineFenster : public Form {
    Q_OBJECT
public:
    static constexpr const char* kName = "SondertermineFenster";
    SondertermineFenster();

    ListBox* datumListe;  // the dates, file order
    ListBox* terminListe;  // the texts, row i belongs to row i of datumListe
    Label* datumBeschriftung;
    TextBox* datumFeld;  // the date to save
    TextBox* wochentagFeld;
    CommandButton* tagZurueckKnopf;
    CommandButton* tagVorKnopf;
    Label* terminBeschriftung;
    TextBox* terminFeld;  // the text to save
    CommandButton* terminLoeschenKnopf;
    CommandButton* schliessenKnopf;
    CommandButton* sonderterminSpeichernKnopf;

    void sonderterminSpeichern();
    void schliessen();
    void tagZurueck();
    void tagVor();
    void terminLoeschen();

protected:
    void Load() override;

private:
    void datum_setzen(const Date& tag);
    void tag_verschieben(int tage);
    void listen_fuellen(const std::vector<Sondertermin>& termine);
};

}  // namespace pwk
