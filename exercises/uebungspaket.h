// The download of the shared exercise package from the exercise server: every exercise the
// catalogue does not hold yet is added, and one message reports how many.
#pragma once

#include <QString>

namespace pwk {

// The request address: the exercise server's base address (a setting) and the package's path.
QString uebungspaket_adresse();

// Fetches the package (http or https only), merges it into the catalogue and reports in a
// box titled "Info". While the request runs a progress box with "Abbrechen" shows after half
// a second; its button and its close box end the transfer at once, with no message and
// nothing written. A failed request (no connection, status of 400 or more, time-out, short
// body) shows the connection message and writes nothing; a body that is no package shows
// "Die Datei „uebungenpaket“ vom Server ist beschädigt." and writes nothing. Names that
// cannot be taken (the check of every server name) are named in a second box after the
// report.
void uebungspaket_herunterladen();

inline const QString kMeldungKeineVerbindung =
    QStringLiteral("Es ist ein Fehler aufgetreten. Möglicherweise keine Internet-Verbindung?");
inline const QString kMeldungKeineNeuenUebungen = QStringLiteral("Es standen keine neuen Übungen zur Verfügung.");

}  // namespace pwk
