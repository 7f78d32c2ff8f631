// The base of the exchange's download windows: the address box with the base address of
// \liga\INTV, the name box filled by "Anfrage" from a list on the server, and the fetches
// below <base>/internetaktualisierungen/ into temporary files in \temp\.
//
// A derived window names its list and builds its "Download" from holen() and lesen(): every
// fetch and read comes first, inside herunterladen(), so a failed fetch, an error status, a
// short body or a body that cannot be read ends with the connection message and writes
// nothing but the temporary files. The window writes its data files only after that.
#pragma once

#include "core/record.h"
#include "platform/controls.h"
#include "platform/form.h"

#include <QStringList>
#include <functional>

namespace pwk {

inline const QString kIntvDatei = QStringLiteral("\\liga\\INTV");
inline const QString kMeldungKeineVerbindung =
    QStringLiteral("Es konnte keine Verbindung zu der angegebenen Internetseite hergestellt werden...");
inline const QString kMeldungKeinDateiname =
    QStringLiteral("Dieser Name kann nicht als Dateiname verwendet werden.");

// A fetch or a body that failed; herunterladen() turns it into the connection message.
class AustauschFehler : public PwkFehler {
public:
    AustauschFehler() : PwkFehler(kMeldungKeineVerbindung) {}
};

class Austauschfenster : public Form {
    Q_OBJECT
public:
    // The controls every download window has; placed by the derived window's Load.
    Frame* Frame1;  // "Welche Daten sind vorhanden?"
    Label* Label1;  // "Internetadresse:"
    TextBox* Text1;  // the base address
    Label* Label2;  // what the name box lists
    ComboBox* Combo1;  // the names on the server; its text is the one to fetch
    CommandButton* Command1;  // "Anfrage"
    Frame* Frame2;  // "Download"
    Label* Label3;  // "Fortschritt:"
    ProgressBar* ProgressBar1;
    CommandButton* Command2;  // "Download"
    Label* Label5;  // what List1 shows
    ListBox* List1;  // the entries of what was fetched
    Frame* Frame3;  // "System-Info"
    CommandButton* Command3;  // "Schließen"

    // "Anfrage": the name box from the server's list unless the window asks otherwise.
    virtual void Command1_Click() { anfrage(); }
    virtual void Command2_Click() = 0;
    virtual void Command3_Click() { Hide(); }

    // "Anfrage": stores a changed address in \liga\INTV, then fills the name box from the
    // server's list (a count, then the names); a failure keeps the old list.
    void anfrage();

    // A new name that differs from a listed one only in case: the same file on a
    // case-blind path. The refusal text, or empty.
    static QString schreibweiseFehler(const QString& name, const QStringList& namen);

protected:
    // listenDatei: the list's name below /internetaktualisierungen/ ("ligen"); tempDatei: its
    // temporary file in \temp\ ("ligen_PWK").
    // beschriftung2 and beschriftung5: the captions of Label2 and Label5.
    Austauschfenster(const QString& name, QString listenDatei, QString tempDatei, const QString& beschriftung2,
                     const QString& beschriftung5);

    // The window centred at its size, and the places every download window shares: the
    // address row with "Anfrage", the "Download" frame with bar, button and list, and
    // "Schließen". dx, dy move the three frames (the league window's lie lower and right).
    void grundlageSetzen(int breite, int hoehe, int dx = 0, int dy = 0);
    // Text1 from the first item of \liga\INTV (empty when the file is missing).
    void adresseLaden();
    // Rewrites \liga\INTV with Text1 when they differ (case-sensitive); "Anfrage" does it
    // first, and the download windows whose "Download" stores the address call it there.
    void adresseSpeichern();
    // Fetches <Text1>/internetaktualisierungen/<unten> into \temp\<temp> and reads it back.
    // Throws AustauschFehler.
    RecordReader holen(const QString& unten, const QString& temp) const;
    // The same fetch, the body as the server sent it.
    QByteArray holenBytes(const QString& unten, const QString& temp) const;
    // The controls a window does not have: hidden for good.
    static void weglassen(std::initializer_list<QWidget*> controls);
    // Runs the fetches and reads; false (after the connection message) when one failed.
    static bool herunterladen(const std::function<void()>& schritte);
    // The chosen name when it can be a file name; else the refusal and nothing.
    static std::optional<QString> dateiname(const QString& name);
    // A count read from a fetched body, as a whole number from 0 to hoechstens.
    static int anzahl(RecordReader& r, int von = 0, int hoechstens = INT_MAX);

private:
    QString listenDatei_;
    QString tempDatei_;
};

}  // namespace pwk
