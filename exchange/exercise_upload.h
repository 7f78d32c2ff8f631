// UebungenSendenFenster, "Übungen senden": packs every exercise of the catalogue into the mirror's
// exercise package when the window loads and, with the user's consent, uploads that
// package by FTP to the exercise pool of the settings, named by the time of sending. The
// FTP user and password come from the settings and are never shown or logged.
#pragma once

#include "exchange/transfer_schliessen.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/transfer.h"

#include <QDateTime>
#include <functional>

namespace pwk {

// The package in the mirror folder: \liga\internetaktualisierungen\uebungenpaket.
QString uebungenpaket_spiegelpfad();
// Writes it anew from the index and every exercise file (FileError names a missing member;
// nothing is written then). Returns the package as written.
QByteArray uebungenpaket_packen();

// "/pwk_uebungen/uebungenpaket" + ddMMyyyyHHmmss + ".txt", the same in every locale.
QString uebungenpaket_fernname(const QDateTime& zeit);

class UebungenSendenFenster : public Form {
    Q_OBJECT
public:
    static constexpr const char* kName = "UebungenSendenFenster";
    UebungenSendenFenster();

    Frame* uebungenSendenRahmen;
    Label* beitragBeschriftung;
    Label* gesamtpoolBeschriftung;
    Label* dateiBeschriftung;
    TextBox* dateiFeld;  // the package's path; read-only, only the package is sent
    Label* einverstaendnisBeschriftung;
    CheckBox* einverstaendnisHaken;
    CommandButton* uebungenSendenKnopf;
    CommandButton* abbrechenKnopf;

    // "Übungen senden": with the consent, uploads the package; the window keeps painting
    // meanwhile, and "Abbrechen" or its close box end the upload at once.
    void uebungenSenden();
    // "Abbrechen": ends a running upload, else hides the window.
    void abbrechen();
    bool sendetGerade() const { return transfer_.laeuft; }

    // The clock of the time stamp (tests set a fixed time).
    static void uhrSetzen(std::function<QDateTime()> uhr);

protected:
    void Load() override;
    // The close box while the upload runs: ends it, hides the window and unloads it when
    // the upload has ended.
    bool QueryUnload() override;

private:
    // Uploads the package; true only when the server confirmed the whole file.
    bool ftp_senden(const QString& fernname);
    QByteArray paket_;  // the package written by the load; the one that is sent
    QString packFehler_;  // the packing's message when the load could not pack
    LaufenderTransfer transfer_;
};

// The German message for a failed upload to the server (a host name): why it failed, with
// the server's own answer where it gave one; empty for a success or a cancel.
QString hochladeMeldung(const HochladeErgebnis& e, const QString& server);

// Shows UebungenSendenFenster, as the menu entry does.
void uebungen_senden_zeigen();

}  // namespace pwk
