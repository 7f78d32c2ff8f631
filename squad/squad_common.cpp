#include "squad/squad_common.h"

#include "core/dateien/date.h"
#include "core/dateien/paths.h"
#include "core/dateien/record.h"
#include "core/dateien/store.h"
#include "core/kader/kader.h"
#include "league/league_common.h"
#include "platform/controls.h"
#include "platform/msgbox.h"

#include <exception>

namespace pwk {

bool datumsfeld_verschieben(TextBox& feld, int tage) {
    const std::optional<Date> d = Date::parseGerman(feld.text());
    if (d) {
        const Date neu = d->addDays(tage);
        if (neu.year() >= 100 && neu.year() <= 9999) {
            feld.setText(neu.toString());
            return true;
        }
    }
    msgbox(QStringLiteral("Es ist ein Fehler aufgetreten. Überprüfen Sie die Datumseingabe."));
    return false;
}

namespace {

QString kaderImSpeicher() { return item_text(datenbestand().aktuelle_auswahl.aktueller_kader); }

}  // namespace

bool spielerdetails_speichern() {
    if (msgbox(QStringLiteral("Wollen Sie wirklich diese Details speichern?"), Knoepfe::JaNein,
               QStringLiteral("Info")) != Antwort::Ja)
        return false;
    details_schreiben(kaderImSpeicher(), datenbestand().details_daten);
    return true;
}

void ausfaelle_speichern() { ausfaelle_schreiben(kaderImSpeicher(), datenbestand().ausfall_daten); }

}  // namespace pwk
