// The one base of the data errors: a file that cannot be read, written or parsed
// (FileError) and a path that cannot be formed (PathError). meldung() is a German sentence
// for a message box.
#pragma once

#include <QString>

#include <stdexcept>

namespace pwk {

class PwkFehler : public std::runtime_error {
public:
    explicit PwkFehler(const QString& meldung) : std::runtime_error(meldung.toStdString()), meldung_(meldung) {}
    QString meldung() const { return meldung_; }

private:
    QString meldung_;
};

}  // namespace pwk
