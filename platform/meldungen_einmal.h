// Messages told once over a stretch of work that runs in several steps, such as the start:
// the main window's load reports what the loader found, its first activation loads again
// and draws the side panels, and each step would tell the same missing file anew.
#pragma once

#include <QStringList>

#include <optional>

namespace pwk {

// While it lives, a message that only informs (OK alone) is shown once: a repeat of a text
// shown meanwhile, or of one of `schon`, is answered OK at once, unshown. Questions are
// always shown. One made while another lives goes on with it.
class MeldungenEinmal {
public:
    explicit MeldungenEinmal(const QStringList& schon = {});
    ~MeldungenEinmal();
    MeldungenEinmal(const MeldungenEinmal&) = delete;
    MeldungenEinmal& operator=(const MeldungenEinmal&) = delete;

private:
    bool eigene_ = false;
};

// The texts a step told ahead of the stretch that follows it (the load's messages before the
// first activation), kept until that stretch takes them. Nothing kept: no such step ran.
void meldungen_vormerken(const QStringList& texte);
std::optional<QStringList> vorgemerkte_meldungen_nehmen();
// Forgets what was kept (part of the reset of the program's state).
void vorgemerkte_meldungen_verwerfen();

}  // namespace pwk
