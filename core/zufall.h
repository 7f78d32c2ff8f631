// Random numbers as the program draws them: a generator seeded afresh from the time of day
// (Randomize) and draws uniform in [0, 1) (Rnd). One replaceable service, so tests can pin
// the draws.
#pragma once

#include <deque>

namespace pwk {

class Zufall {
public:
    virtual ~Zufall() = default;
    // Seeds the generator afresh from the time of day.
    virtual void neuSaeen();
    // A number uniform in [0, 1).
    virtual double rnd();

    static Zufall& current();
    // Replaces the service (tests); nullptr restores the system's generator.
    static void install(Zufall* zufall);
};

// Draws that come from a list (tests); when it is used up, 0.
class FesteZufallszahlen : public Zufall {
public:
    explicit FesteZufallszahlen(std::deque<double> werte = {}) : werte_(std::move(werte)) {}
    void neuSaeen() override { ++saaten; }
    double rnd() override;
    void nachlegen(double wert) { werte_.push_back(wert); }
    int saaten = 0;

private:
    std::deque<double> werte_;
};

// Picks one of n entries (1 to n) with a draw r from [0, 1): n x r rounded to the nearest
// whole number, a half to the even neighbour, and 0 taken as 1. So the first entry is one
// and a half times as likely as most others and the last half as likely. 0 when n < 1.
int zufallsEintrag(int n, double r);

}  // namespace pwk
