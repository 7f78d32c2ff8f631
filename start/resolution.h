// BildschirmaufloesungFenster: the resolution switcher behind the options dialog's "Auflösung ändern". It lists
// the display modes the screen offers, writes them to \resolutions and switches to the mode
// chosen in the options dialog. It never restarts the machine or ends the session: when a
// change needs a new login, it says so.
//
// The display goes through a replaceable service. On X with RandR 1.2 or later the one
// built in lists and switches the modes of the primary output (start/resolution_randr.h);
// elsewhere it reads the screen's current mode from Qt and cannot switch, so a mode other
// than the current one is answered with a clear message. Tests install a service of their
// own.
#pragma once

#include "platform/controls.h"
#include "platform/form.h"

#include <QString>
#include <optional>
#include <vector>

namespace pwk {

// A display mode: width and height in pixels and the colour depth in bits per pixel.
struct Anzeigemodus {
    int breite = 0;
    int hoehe = 0;
    int bits = 0;
    int hertz = 0;  // refresh rate; modes of one size and depth differ by it (0: unknown)
    // "<width>x<height>x<bits>", as "1024x768x32"; the refresh rate is not part of it.
    QString text() const;
    bool operator==(const Anzeigemodus&) const = default;
};

enum class Wechselantwort {
    Gewechselt,  // the screen shows the new mode
    NeuanmeldungNoetig,  // the mode is set but takes effect only with a new session
    Fehlgeschlagen,  // the mode stays as it was
};

class Anzeige {
public:
    virtual ~Anzeige() = default;
    // The modes the screen offers, in the order the platform numbers them (from 1). The
    // same size and depth may occur more than once (refresh rates).
    virtual std::vector<Anzeigemodus> modi() const = 0;
    // The mode the screen shows now; nothing when there is no screen.
    virtual std::optional<Anzeigemodus> aktuell() const = 0;
    virtual bool kannWechseln() const = 0;
    virtual Wechselantwort wechseln(const Anzeigemodus& modus) = 0;

    static Anzeige& current();
    // Replaces the service (tests); nullptr restores the built-in one.
    static void install(Anzeige* anzeige);
};

// What a run of the switcher came to.
enum class Aufloesungswechsel {
    KeinWechsel,  // no mode wanted, the wanted mode is not offered or already shown
    Gewechselt,
    Neuanmeldung,  // the change takes effect with the next session
    Fehler,  // the platform refused the change
    NichtVerfuegbar,  // this system cannot switch modes
};

inline const QString kMeldungAufloesungFehler = QStringLiteral("Error changing resolution!");
inline const QString kMeldungAufloesungNeuanmelden = QStringLiteral(
    "Die neue Bildschirmauflösung wird erst nach einer neuen Anmeldung wirksam. Bitte melden Sie sich ab und "
    "wieder an.");
inline const QString kMeldungAufloesungNichtVerfuegbar = QStringLiteral(
    "Die Bildschirmauflösung kann auf diesem System nicht von Pitchwerk umgestellt werden. Bitte stellen Sie "
    "die Auflösung in den Anzeigeeinstellungen Ihrer Arbeitsumgebung ein.");
inline const QString kMeldungAufloesungGeaendert = QStringLiteral(
    "Die Bildschirmauflösung wurde geändert, und wird NICHT bei jedem Start automatisch angepasst.");

class BildschirmaufloesungFenster : public Form {
    Q_OBJECT
public:
    static constexpr const char* kName = "BildschirmaufloesungFenster";
    BildschirmaufloesungFenster();

    ListBox* modusListe;  // the mode texts found; grows with every run

    // The switcher's run: lists the modes, writes \resolutions and switches to the mode
    // of the options dialog's selected mode button, showing what went wrong.
    Aufloesungswechsel aufloesung_anwenden();

protected:
    // Showing the window runs the switcher, as its activation.
    void Activate() override;
};

// The run without a window: the modes offered, the mode wanted (empty: none). Writes
// \resolutions, shows the switcher's messages and returns the outcome.
Aufloesungswechsel aufloesung_umschalten(const QString& gewuenscht, ListBox* liste = nullptr);

}  // namespace pwk
