// UpdateLadenFenster, "Download-Update": downloads the program's update file from the maker's web
// server into the working folder, with a progress bar. It only downloads: the file is
// checked (status, length, SHA-256 from "<address>.sha256") and put in place of an earlier
// download, never started. No menu or button opens the window.
#pragma once

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/transfer.h"

namespace pwk {

// The update's address: the web server of the settings and "/pwk_download/2003_pwk_106.exe".
QString update_adresse();
// The file it is written to: "_update_2003_pwk_106.exe" in the working folder.
QString update_ziel();

class UpdateLadenFenster : public Form {
    Q_OBJECT
public:
    static constexpr const char* kName = "UpdateLadenFenster";
    UpdateLadenFenster();

    ProgressBar* fortschrittsBalken;
    CommandButton* downloadKnopf;

    void updateHerunterladen();
    // Fetches strURL into strDestination, reporting through DownloadProgress; the window
    // stays responsive. ok() when the file was downloaded, checked and put in place;
    // otherwise an earlier file stays.
    DownloadErgebnis DownloadFile(const QString& strURL, const QString& strDestination);
    // Sets the bar to the number the text holds.
    void DownloadProgress(const QString& intPercent);

    bool laeuft() const { return laeuft_; }

protected:
    void Load() override;
    // Closing the window during a transfer cancels it; the window goes once the transfer
    // has stopped.
    bool QueryUnload() override;

private:
    bool laeuft_ = false;
    bool abbrechen_ = false;
};

}  // namespace pwk
