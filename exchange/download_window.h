// The base of the exchange's download windows: the address box with the base address of
// \liga\INTV, the name box filled by "Anfrage" from a list on the server, and the fetches
// below <base>/internetaktualisierungen/.
//
// A derived window names its list and builds its "Download" from holen() and koerper():
// every fetch and every read comes first, inside herunterladen(), and nothing is written
// there. A body is read whole in memory and must read as the file it claims to be; every
// name in it that becomes part of a file name passes servername_pruefen(). Only after all
// that the window writes its data files, together with the bodies' copies in \temp\ (under
// names the download chooses; zwischendateien()), in one collective save. So a failed
// fetch, an error status, a short body, a damaged body, a refused name or a cancel leave
// every file as it was.
//
// While a transfer runs the window yields to the message loop, so it keeps painting; its
// "Schliessen" and its close box end the transfer at once (the close box unloads the
// window when the transfer has ended).
#pragma once

#include "core/dateien/record.h"
#include "core/dateien/servernamen.h"
#include "exchange/transfer_schliessen.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/transfer.h"

#include <QStringList>
#include <functional>

namespace pwk {

inline const QString kIntvDatei = QStringLiteral("\\liga\\INTV");
inline const QString kMeldungKeineVerbindung =
    QStringLiteral("Es konnte keine Verbindung zu der angegebenen Internetseite hergestellt werden...");

// A fetch that failed; herunterladen() turns it into the connection message.
class AustauschFehler : public PwkFehler {
public:
    AustauschFehler() : PwkFehler(kMeldungKeineVerbindung) {}
};

// A body or a name from the server that the window does not take: herunterladen() shows
// the message as it stands.
class ServerdateiFehler : public PwkFehler {
public:
    explicit ServerdateiFehler(const QString& meldung) : PwkFehler(meldung) {}
    // "Die Datei „<unten>“ vom Server ist beschädigt."
    static ServerdateiFehler beschaedigt(const QString& unten);
};

// The user ended the transfer; herunterladen() ends quietly.
class TransferAbgebrochen : public PwkFehler {
public:
    TransferAbgebrochen() : PwkFehler(QString()) {}
};

class Austauschfenster : public Form {
    Q_OBJECT
public:
    // The controls every download window has; placed by the derived window's Load.
    Frame* vorhandeneDatenRahmen;
    Label* internetadresseBeschriftung;
    TextBox* internetadresseFeld;  // the base address of the server
    Label* namenBeschriftung;  // what the name box lists (the count box in some windows)
    ComboBox* namenAuswahl;  // the names on the server; its text is the one to fetch
    CommandButton* anfrageKnopf;
    Frame* downloadRahmen;
    Label* fortschrittBeschriftung;
    ProgressBar* fortschrittsBalken;
    CommandButton* downloadKnopf;
    Label* eintraegeBeschriftung;
    ListBox* eintraegeListe;  // the entries of what was fetched
    Frame* systemInfoRahmen;
    CommandButton* schliessenKnopf;

    // "Anfrage": the name box from the server's list unless the window asks otherwise.
    virtual void anfrageStellen() { anfrage(); }
    virtual void herunterladenUndSpeichern() = 0;
    virtual void schliessen() { Hide(); }

    // "Anfrage": stores a changed address in \liga\INTV, then fills the name box from the
    // server's list (a count, then the names); a failure keeps the old list.
    void anfrage();

    // A new name that differs from a listed one only in case: the same file on a
    // case-blind path. The refusal text, or empty.
    static QString schreibweiseFehler(const QString& name, const QStringList& namen);

    // True while herunterladen() runs.
    bool transferLaeuft() const { return transfer_.laeuft; }

protected:
    // listenDatei: the list's name below /internetaktualisierungen/ ("ligen"); tempDatei: its
    // temporary file in \temp\ ("ligen_PWK").
    // namenText and eintraegeText: the captions of namenBeschriftung and eintraegeBeschriftung.
    Austauschfenster(const QString& name, QString listenDatei, QString tempDatei, const QString& namenText,
                     const QString& eintraegeText);

    // The window centred at its size, and the places every download window shares: the
    // address row with "Anfrage", the "Download" frame with bar, button and list, and
    // "Schließen". dx, dy move the three frames (the league window's lie lower and right).
    void grundlageSetzen(int breite, int hoehe, int dx = 0, int dy = 0);
    // The address box from the first item of \liga\INTV (empty when the file is missing).
    void adresseLaden();
    // Rewrites \liga\INTV with the address box when they differ (case-sensitive); "Anfrage"
    // does it first, and the download windows whose "Download" stores the address call it there.
    void adresseSpeichern();
    // Fetches <address>/internetaktualisierungen/<unten> (the address box as it stood when
    // herunterladen() began) and keeps the body for \temp\<temp>, which only
    // zwischendateien() writes. Only inside herunterladen(). The body may be as long as the
    // kind's size limit and the transfer take as long as its deadline (transferGrenzen).
    // Throws AustauschFehler; ServerdateiFehler naming the limit when the body is longer or
    // the deadline passed; TransferAbgebrochen when the user ended the transfer.
    QByteArray holenBytes(const QString& unten, const QString& temp, TransferArt art = TransferArt::Daten);
    // The same fetch, read item by item (read it inside koerper()).
    RecordReader holen(const QString& unten, const QString& temp);
    // Reads a fetched body: a body that ends early or holds a wrong kind of item where a
    // count or number belongs throws ServerdateiFehler::beschaedigt(unten).
    static void koerper(const QString& unten, const std::function<void()>& lesen);
    // A name read from the body `unten` that becomes part of a file name; else throws
    // ServerdateiFehler with the refusal.
    static QString servername(const QString& name, Servername art, const QString& unten);
    // The bodies fetched by the last herunterladen(), each as \temp\<temp>, for the
    // window's collective save.
    void zwischendateien(Sammelspeicherung& s) const;
    // Only those, after a request that writes nothing else.
    void zwischendateienSchreiben() const;
    // The controls a window does not have: hidden for good.
    static void weglassen(std::initializer_list<QWidget*> controls);
    // Runs the fetches and reads, yielding to the message loop while a transfer waits;
    // false after the failure's message (none after a cancel). "Anfrage" and "Download"
    // do nothing while it runs.
    bool herunterladen(const std::function<void()>& schritte);
    // The chosen name when it can be a file name; else the refusal and nothing.
    static std::optional<QString> dateiname(const QString& name, Servername art);
    // A count read from a fetched body, as a whole number from 0 to hoechstens.
    static int anzahl(RecordReader& r, int von = 0, int hoechstens = INT_MAX);

    // The close box while a transfer runs: ends the transfer, hides the window and unloads
    // it when the transfer has ended.
    bool QueryUnload() override;

private:
    // True (after a note when another window's transfer runs) while a transfer runs.
    bool zweiterTransfer() const;

    static Austauschfenster* laufend_;  // the window whose transfer runs, if any
    QString listenDatei_;
    QString tempDatei_;
    LaufenderTransfer transfer_;
    QString basis_;  // the address box's text when herunterladen() began
    std::vector<std::pair<QString, QByteArray>> zwischen_;  // temp name, body
};

}  // namespace pwk
