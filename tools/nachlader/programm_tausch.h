// nachlader's files and the swap that puts a checked download in place of the program.
//
// In the working folder (the current folder): "pitchwerk" the program, "_pitchwerk" the
// previous program kept as a backup, "_update_pitchwerk" the checked download.
#pragma once

#include <QString>
#include <functional>

namespace pwk::nachlader {

inline const QString kProgramm = QStringLiteral("\\pitchwerk");
inline const QString kSicherung = QStringLiteral("\\_pitchwerk");
inline const QString kDownload = QStringLiteral("\\_update_pitchwerk");

// The download address: scheme, host and port of the setting [server] web, then the fixed
// path "/pwk_download/final2012/pitchwerk.exe". Empty when the setting is no http(s) address.
QString download_adresse();

// The file operations of the swap, replaceable in tests.
struct Dateiaktionen {
    std::function<bool(const QString& von, const QString& nach)> umbenennen;
    std::function<bool(const QString& datei)> loeschen;
    static Dateiaktionen echt();
};

// Puts "_update_pitchwerk" in place of "pitchwerk" and keeps the former program as
// "_pitchwerk"; an older backup goes. The new program gets the former one's permissions
// (rwxr-xr-x when there was none), set only on a regular file at "_update_pitchwerk"
// itself: a link there is refused, never followed. Every step is checked: when one fails, the steps
// before are undone, so "pitchwerk" and "_pitchwerk" are as they were; the download is
// removed. True when the swap is complete.
bool programm_tauschen(const Dateiaktionen& aktionen = Dateiaktionen::echt());

}  // namespace pwk::nachlader
