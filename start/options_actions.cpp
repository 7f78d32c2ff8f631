// The buttons of the options dialog that act at once, without "OK": creating a squad or a
// training file, deleting a league, a squad or the training entries of a date, and
// changing the screen resolution.
#include "core/dateien/paths.h"
#include "core/dateien/record.h"
#include "core/laden/loaders.h"
#include "mainwindow/main_window.h"
#include "platform/msgbox.h"
#include "start/options_dialog.h"
#include "start/options_files.h"
#include "start/resolution.h"

namespace pwk {

namespace {

// Runs a step that reads or writes files; a failure is shown and the handler ends.
template <class Schritt>
bool dateiSchritt(Schritt schritt) {
    try {
        schritt();
        return true;
    } catch (const FileError& e) {
        msgbox(e.meldung(), Knoepfe::Ok, kOptInfo);
    } catch (const PathError& e) {
        msgbox(e.meldung(), Knoepfe::Ok, kOptInfo);
    }
    return false;
}

// A deletion asks twice; only "Ja" to both goes on.
bool zweimalGefragt(const QString& frage) {
    return msgbox(frage, Knoepfe::JaNein, kOptInfo) == Antwort::Ja &&
           msgbox(kFrageWirklich, Knoepfe::JaNein, kOptInfo) == Antwort::Ja;
}

// The league or squad deletion: the box's text leaves the list, the box shows the last
// name that remains ("default" when none does).
void namenLoeschen(ComboBox* box, const QString& frage, LoeschErgebnis (*loeschen)(const QString&),
                   const QString& nichtInListe, const QString& geloescht) {
    if (!zweimalGefragt(frage)) return;
    LoeschErgebnis r;
    if (!dateiSchritt([&] { r = loeschen(box->text()); })) return;
    if (!r.geloescht) {
        msgbox(nichtInListe, Knoepfe::Ok, kOptInfo);
        return;
    }
    const QString text = r.liste.isEmpty() ? kOptStandard : r.liste.last();
    box->setText(text);
    msgbox(geloescht, Knoepfe::Ok, kOptInfo);
    box_neu_fuellen(box, r.liste, text);
}

}  // namespace

// "Spielerkader erstellen"
void OptionenDialog::kaderErstellen() {
    const QString name = neuerKaderFeld->text();
    AnlageErgebnis r;
    if (!dateiSchritt([&] { r = kader_anlegen(name); })) return;
    switch (r.art) {
        case AnlageErgebnis::Art::NameUngueltig:
            msgbox(kMeldungKadername, Knoepfe::Ok, kTitelDateiname);
            neuerKaderFeld->setText(kKaderEingebenPlatzhalter);
            return;
        case AnlageErgebnis::Art::NameFehlt:
            msgbox(kMeldungKaderNameFehlt, Knoepfe::Ok, kOptInfo);
            return;
        case AnlageErgebnis::Art::Vorhanden:
            msgbox(kMeldungKaderVorhanden, Knoepfe::Ok, kOptInfo);
            return;
        case AnlageErgebnis::Art::Angelegt:
            break;
    }
    box_neu_fuellen(kaderAuswahl, r.liste, name);
    // The details test of the squad current in the data store; it ends the program when
    // that squad's details file is missing.
    hauptfenster().ladeErgebnisZeigen(details_datei_pruefen());
    msgbox(kMeldungKaderErstellt, Knoepfe::Ok, kOptInfo);
}

// "Trainingsdatei speichern"
void OptionenDialog::trainingsdateiSpeichern() {
    const QString name = neueTrainingsdateiFeld->text();
    AnlageErgebnis r;
    if (!dateiSchritt([&] { r = trainingsdatei_anlegen(name); })) return;
    switch (r.art) {
        case AnlageErgebnis::Art::NameUngueltig:
            msgbox(kMeldungDateiname, Knoepfe::Ok, kTitelDateiname);
            neueTrainingsdateiFeld->setText(kTrainingsdateiPlatzhalter);
            return;
        case AnlageErgebnis::Art::NameFehlt:
        case AnlageErgebnis::Art::Vorhanden:
            // Nothing was written; the box offers the list as it stands.
            box_neu_fuellen(trainingsdateiAuswahl, namen_lesen(kTrainingsdateienListe), trainingsdateiAuswahl->text());
            msgbox(kMeldungTrainingsdateiFehler, Knoepfe::Ok, kOptInfo);
            return;
        case AnlageErgebnis::Art::Angelegt:
            break;
    }
    msgbox(kMeldungTrainingsdateiGespeichert);
    box_neu_fuellen(trainingsdateiAuswahl, r.liste, name);
    // The entry box shows the entries of the training file that is now current: none.
    eintraegeFuellen();
}

// "Liga löschen"
void OptionenDialog::ligaLoeschen() {
    namenLoeschen(ligaAuswahl, kFrageLigaLoeschen, &liga_loeschen, kMeldungLigaNichtInListe, kMeldungLigaGeloescht);
}

// "Spielerkader löschen"
void OptionenDialog::kaderLoeschen() {
    namenLoeschen(kaderAuswahl, kFrageKaderLoeschen, &kader_loeschen, kMeldungKaderNichtInListe,
                  kMeldungKaderGeloescht);
}

// "Trainingseinheit löschen"
void OptionenDialog::trainingseinheitLoeschen() {
    const QString text = eintragsdatumAuswahl->text();
    if (text.isEmpty()) {
        msgbox(kMeldungEintragWaehlen, Knoepfe::Ok, kOptInfo);
        return;
    }
    if (!zweimalGefragt(kFrageEintragLoeschen)) return;
    // "n.n" (no entries) or a typed text that is no date deletes nothing.
    const std::optional<Date> datum = Date::parseGerman(text);
    if (!datum) {
        msgbox(kMeldungEintragWaehlen, Knoepfe::Ok, kOptInfo);
        return;
    }
    LoeschErgebnis r;
    if (!dateiSchritt([&] { r = trainingseintraege_loeschen(*datum); })) return;
    if (!r.geloescht) {
        msgbox(kMeldungKeinEintragAmDatum, Knoepfe::Ok, kOptInfo);
        return;
    }
    msgbox(kMeldungEintragGeloescht, Knoepfe::Ok, kOptInfo);
    box_neu_fuellen(eintragsdatumAuswahl, r.liste, r.liste.isEmpty() ? kEintragKeiner : r.liste.last());
}

// "Auflösung ändern"
void OptionenDialog::aufloesungAendern() {
    const bool jedesMal = beiJedemStartHaken->value() == 1;
    const QString modus = gewaehlterModus();
    // The mode wanted at every start, or an empty value.
    dateiSchritt([&] {
        const Item wert = jedesMal && !modus.isEmpty() ? Item::text(modus) : Item();
        writeRecords(pfad(QStringLiteral("/aufloesung")), RecordWriter().line({wert}));
    });
    const Aufloesungswechsel w = Forms::of<BildschirmaufloesungFenster>().aufloesung_anwenden();
    // The note follows the change, and only a change that took place.
    if (!jedesMal && w == Aufloesungswechsel::Gewechselt) msgbox(kMeldungAufloesungGeaendert, Knoepfe::Ok, kOptInfo);
}

}  // namespace pwk
