// The window of nachlader, "PWK Update-Download Final 2012": one button fetches the new
// program from the maker's web server, checks it against its published checksum and puts
// it in place of the program in the working folder, keeping the former one as a backup.
#pragma once

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/transfer.h"
#include "tools/nachlader/programm_tausch.h"

#include <QIcon>

namespace pwk::nachlader {

inline const QString kMeldungFertig =
    QStringLiteral("Datei heruntergeladen und installiert. Das Programm jetzt starten.");
inline const QString kMeldungVerbindung =
    QStringLiteral("Es ist ein Fehler aufgetreten. Möglicherweise keine Internet-Verbindung?");
inline const QString kMeldungFehlerhaft =
    QStringLiteral("Die heruntergeladene Datei ist fehlerhaft. Das Programm wurde nicht ersetzt.");
// A file from the server over its size limit (the checksum's or the program's), and a
// download past its overall deadline (the checksum's or the program's, as named by art).
QString meldungZuGross(TransferArt art);
QString meldungFrist(TransferArt art);
// A server that answered but did not deliver: an error status names its number
// (serverAntwortText), and the program was not replaced.
QString meldungServer(const DownloadErgebnis& e);
// A redirect to an address that is no web address (file://, ftp://): the server is named as
// the cause, not the connection.
QString meldungUmleitung();
inline const QString kMeldungNichtErsetzt =
    QStringLiteral("Das Programm konnte nicht ersetzt werden. Das bisherige Programm ist unverändert.");
// The download could not be written at `ziel`: the sentence above and the cause the system
// gave (a full disk, a folder that may not be written), when it is known.
QString meldungNichtGeschrieben(const DownloadErgebnis& e, const QString& ziel);

class NachladerFenster : public Form {
    Q_OBJECT
public:
    static constexpr const char* kName = "NachladerFenster";
    NachladerFenster();

    ProgressBar* downloadFortschritt;
    CommandButton* downloadKnopf;

    void updateHerunterladen();
    // Fetches strURL, checked, into strDestination; the window stays responsive and the
    // button off while it runs.
    DownloadErgebnis DownloadFile(const QString& strURL, const QString& strDestination);
    // Sets the bar to the whole number the text holds.
    virtual void DownloadProgress(const QString& intPercent);

    bool laeuft() const { return laeuft_; }
    // The file operations of the swap (tests replace them).
    Dateiaktionen aktionen = Dateiaktionen::echt();

protected:
    void Load() override;
    // Closing the window during a transfer cancels it; the click handler then ends the
    // program once the partial file is gone.
    bool QueryUnload() override;

private:
    bool laeuft_ = false;
    bool abbrechen_ = false;
};

// The window's icon: a green arrow down into a tray, drawn here.
QIcon nachlader_symbol();

// Registers NachladerFenster and sets the program's title for message boxes.
void nachlader_registrieren();

}  // namespace pwk::nachlader
