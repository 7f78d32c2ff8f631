// EinheitSpeichernDialog, "Trainingseinheit speichern": saves the unit being composed under a category and a
// random name part ("Passen__KQWTBZMD"), with the five exercises of its slots.
#pragma once

#include "platform/controls.h"
#include "platform/form.h"

#include <QString>
#include <QStringList>

namespace pwk {

class EinheitSpeichernDialog : public Form {
    Q_OBJECT
public:
    static constexpr const char* kName = "EinheitSpeichernDialog";
    EinheitSpeichernDialog();

    Frame* speichernRahmen;
    Label* kategorisierungBeschriftung;
    ListBox* kategorienListe;
    Label* zufallsnamenBeschriftung;
    TextBox* namenszusatzFeld;  // the name part, editable
    CommandButton* speichernKnopf;
    CommandButton* abbrechenKnopf;

    void einheitSpeichern();
    void abbrechen();

protected:
    void Load() override;
};

inline const QString kMeldungKategorieWaehlen = QStringLiteral("Bitte eine Kategorie auswählen.");
inline const QString kMeldungEinheitGespeichert =
    QStringLiteral("Die Trainingseinheit wurde in den Datenbestand aufgenommen.");
inline const QString kMeldungEinheitVorhanden =
    QStringLiteral("Eine Trainingseinheit dieses Namens ist bereits vorhanden. Bitte wählen Sie einen anderen Namen.");
inline const QString kMeldungEinheitName = QStringLiteral(
    "Der Name der Trainingseinheit darf keine Schrägstriche, umgekehrten Schrägstriche oder Steuerzeichen enthalten.");
inline const QString kMeldungEinheitenVoll = QStringLiteral(
    "Es sind bereits 2000 Trainingseinheiten gespeichert. Weitere Einheiten können nicht aufgenommen werden.");

}  // namespace pwk
