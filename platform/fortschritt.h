// The progress dialog of long work: what the program is doing and how far it is, while
// the windows go on painting.
#pragma once

#include <QElapsedTimer>
#include <QString>

#include <memory>

class QProgressDialog;

namespace pwk {

class Fortschritt {
public:
    // Whether the other windows wait while the dialog shows.
    enum class Sperre {
        Programm,  // every other window waits for the task
        Keine,  // the other windows stay usable: the main window's close box ends the program
                // (a window system drops a close request to a window a modal dialog blocks)
    };
    // A task of `gesamt` steps. With kannAbbrechen the dialog offers "Abbrechen" (the task
    // leaves the data as they were when it stops); otherwise it says that the task cannot
    // be cancelled. The dialog appears only when the task takes longer than half a second,
    // at the step that finds it running that long: never by itself while a message box or
    // another dialog waits for the user, where it would stand over that box and take its
    // input.
    Fortschritt(const QString& was, int gesamt, bool kannAbbrechen, Sperre sperre = Sperre::Programm);
    ~Fortschritt();
    Fortschritt(const Fortschritt&) = delete;
    Fortschritt& operator=(const Fortschritt&) = delete;

    // The steps done; lets pending events run so the windows keep painting. False once the
    // user has cancelled.
    bool schritt(int erledigt);
    bool abgebrochen() const;
    // The work is done: the dialog closes for good, before any box about the result shows.
    // Later steps show nothing; abgebrochen() keeps its answer.
    void beenden();
    // The text the dialog shows (what it is doing and how far).
    QString text() const;

private:
    friend void fortschritte_verbergen();
    std::unique_ptr<QProgressDialog> dialog_;
    bool verborgen_ = false;  // hidden for a message while its work still runs
    bool abgebrochen_ = false;  // cancelled before the dialog was closed
    QElapsedTimer uhr_;  // since the work began
    QString was_;
    int gesamt_;
    int erledigt_ = 0;
    bool kannAbbrechen_;
};

// Hides every progress dialog on the screen (one not up yet has no timer of its own that
// could bring it up over the box: only the work's next step shows it). Every message box calls it before it shows:
// a box that reports a result comes after the work, so its progress dialog has closed and
// stays closed; a question asked in the middle of the work shows alone, and the dialog
// comes back at the work's next step.
void fortschritte_verbergen();

}  // namespace pwk
