// The random numbers of the program, a service beside the clock: tests install a fixed
// sequence of draws, the program a generator seeded once from the time of day.
#pragma once

#include <cstddef>
#include <vector>

namespace pwk {

class Zufall {
public:
    virtual ~Zufall() = default;
    // A number drawn uniformly from [0, 1).
    virtual double naechste();

    static Zufall& current();
    // Replaces the service (tests); nullptr restores the generator.
    static void install(Zufall* zufall);
};

// Draws the given numbers in turn, from the first again after the last; for tests.
class FolgeZufall : public Zufall {
public:
    explicit FolgeZufall(std::vector<double> folge) : folge_(std::move(folge)) {}
    double naechste() override;
    std::size_t gezogen() const { return gezogen_; }

private:
    std::vector<double> folge_;
    std::size_t gezogen_ = 0;
};

}  // namespace pwk
