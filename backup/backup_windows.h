// The backup dialog DatensicherungFenster ("Datensicherung - Sichern") and the restore dialog WiederherstellenFenster
// ("Daten wiederherstellen"), shown by the menu Datensicherung. Both offer a list of backup
// folders (editable: any absolute folder can be typed), a progress bar and a label; the
// backup dialog also writes the marker file and creates the backup tree.
#pragma once

#include "core/sicherung/sicherung.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/fortschritt.h"

#include <QStringList>

namespace pwk {

class TextBox;

// The backup folders offered: <home>/pwk_Sicherung/ (the preset), then pwk_Sicherung/ on
// every drive mounted below /media/<user>/ and /run/media/<user>/.
QStringList sicherungsordner_angebot();

// What both dialogs share: the frame, the list, the label, the bar, the buttons.
class SicherungsFenster : public Form {
    Q_OBJECT
public:
    Frame* hauptRahmen;
    Label* ortBeschriftung;
    ComboBox* ordnerAuswahl;
    Label* fortschrittBeschriftung;
    ProgressBar* fortschrittsBalken;
    CommandButton* startKnopf;
    CommandButton* schliessenKnopf;
    CommandButton* verzeichnisErstellenKnopf;
    TextBox* verborgenesFeld;  // never shown

    // The backup folder typed or chosen; empty when it is not an absolute folder.
    QString ordner() const;
    // Green or red, as the last test of the folder came out.
    void listenfarbe(bool gut);

protected:
    SicherungsFenster(const char* name, const QString& titel, const QString& fehlerText);
    void laden(const QString& ortText, const QString& fortschrittText);
    void verzeichnisErstellen();
    // The bar and the label repaint as a run goes, and so does the progress dialog, whose
    // "Abbrechen" stops the run before its first write; the question is a Yes/No box.
    SicherungsRueckmeldung rueckmeldung(Fortschritt& fortschritt);
    // Runs a backup or restore with the busy pointer; the dialog takes no input meanwhile.
    template <class Lauf>
    auto ohne_eingabe(Lauf lauf) {
        Sanduhr sanduhr;
        struct Sperre {
            QWidget* w;
            explicit Sperre(QWidget* f) : w(f) { w->setEnabled(false); }
            ~Sperre() { w->setEnabled(true); }
        } sperre(this);
        return lauf();
    }

    QString fehlerText_;  // of "Verzeichnis erstellen"
};

class DatensicherungFenster : public SicherungsFenster {
    Q_OBJECT
public:
    static constexpr const char* kName = "DatensicherungFenster";
    DatensicherungFenster();

    CommandButton* verzeichnisPruefenKnopf;

    void datenSichern();
    void verzeichnisPruefen();  // writes the marker file when the folder is there

protected:
    void Load() override;
};

class WiederherstellenFenster : public SicherungsFenster {
    Q_OBJECT
public:
    static constexpr const char* kName = "WiederherstellenFenster";
    WiederherstellenFenster();

    void datenWiederherstellen();  // ends the program after it
    void ordnerPruefen();  // tests the marker file

protected:
    void Load() override;
};

}  // namespace pwk
