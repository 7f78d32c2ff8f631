// Names that arrive from a server (the exchange's lists and bodies, the exercise package):
// one check for every download, made before anything is written.
//
// A name passes when
//  - the path function takes it as a name inside its folder (nameFuerDatei: no separator
//    but the "/" that clubs write in their names and that every path made from a name maps,
//    no control character, not empty, ".", "..", nor the safe rewrites' temporary marker;
//    an exercise name, which is joined to its folder by hand, not even "/");
//  - it holds no colon (a drive or a stream on Windows) and no double quote (the record
//    files cannot keep one: the name written would not be the name of the file);
//  - it is not the name of one of the program's own state and work files, in any case
//    (istEigeneDatei);
//  - it keeps the rule the program applies where the user types a name of that kind: a
//    league name liganame_pruefen(); a squad name no blank (the options dialog's rule) and
//    not the name of a squad's details or absences file; an exercise name not the index's
//    or the package's name.
#pragma once

#include <QString>

namespace pwk {

// The refusal of a name chosen from the server's list or typed.
inline const QString kMeldungKeinDateiname =
    QStringLiteral("Dieser Name kann nicht als Dateiname verwendet werden.");

enum class Servername {
    Auswahl,  // a name chosen from the server's list or typed (a league or squad that may be listed)
    Spielschluessel,  // a key of a league's game list
    Uebung,  // an exercise of a package
    Mannschaft,  // a team of a league file
    Kader,  // a squad new to the data set
    Liga,  // a league new to the data set
};

// Why the name may not be used, or an empty text when it may. `herkunft` names the server's
// file the name came from, for the message ("spiele/allespiele_Nord"); empty for a name
// the user chose from the server's list or typed.
QString servername_pruefen(const QString& name, Servername art, const QString& herkunft = {});

// True for the name of one of the program's own state or work files in the working folder,
// in \liga or in \temp (the selection and settings files, the view state, the work files of
// the dialogs and downloads), compared without regard to case.
bool istEigeneDatei(const QString& name);

}  // namespace pwk
