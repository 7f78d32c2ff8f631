// SpieleLadenFenster, "Spiele (Internet)": the recorded games of one league from the exchange server.
// "Anfrage" shows how many games the server lists for the league in the league box;
// "Download" fetches the list and every game it names and reads each whole, then writes the
// game files and, last, replaces the league's game list with the server's. A key that cannot
// be a file name or names one of the program's own files is passed over. The bodies are kept
// in \temp\ as allespiele_<liga> and SP106_<key>, written with the data files.
#pragma once

#include "exchange/download_window.h"

namespace pwk {

class SpieleLadenFenster : public Austauschfenster {
    Q_OBJECT
public:
    static constexpr const char* kName = "SpieleLadenFenster";
    SpieleLadenFenster();

    Label* ligaBeschriftung;
    TextBox* anzahlSpieleFeld;  // as the server lists them

    void anfrageStellen() override;
    void herunterladenUndSpeichern() override;
    // "Schließen" also asks the main window for a full refresh.
    void schliessen() override;

protected:
    void Load() override;

private:
    // The league box's text when it can be part of a file name (empty too); else the
    // refusal and nothing.
    std::optional<QString> liga() const;
    // Fetches and reads the league's game list (inside herunterladen()): its keys, with
    // nurBrauchbare only those that can become a game file's name.
    QStringList spielliste(const QString& liga, bool nurBrauchbare);
};

}  // namespace pwk
