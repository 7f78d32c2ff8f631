// Guard for modal dialogs that are not windows of the program (message boxes, file and
// input dialogs run with exec()).
//
// While such a dialog is open, the window system moves activation to it and, when it
// closes, back to the window below. That is no move between the program's windows, so
// it must not run Activate. Keep a ModalSchutz alive for as long as the dialog runs:
//
//     ModalSchutz schutz;
//     dialog.exec();
#pragma once

#include <QPointer>
#include <QWidget>

namespace pwk {

class ModalSchutz {
public:
    ModalSchutz();
    ~ModalSchutz();
    ModalSchutz(const ModalSchutz&) = delete;
    ModalSchutz& operator=(const ModalSchutz&) = delete;

private:
    QPointer<QWidget> vorher_;  // the window that was active when the dialog opened
    bool vorherForm_ = false;  // ... and it was one of our windows
    unsigned stand_ = 0;  // activations by the program seen so far
};

}  // namespace pwk
