#include "core/dateien/zufall.h"

#include <QTime>
#include <random>

namespace pwk {

namespace {

Zufall* eingesetzt = nullptr;

}  // namespace

double Zufall::naechste() {
    // Seeded once, at the first draw, from the milliseconds since midnight.
    static std::mt19937_64 erzeuger(static_cast<std::uint64_t>(QTime::currentTime().msecsSinceStartOfDay()));
    return std::uniform_real_distribution<double>(0.0, 1.0)(erzeuger);
}

Zufall& Zufall::current() {
    static Zufall standard;
    return eingesetzt ? *eingesetzt : standard;
}

void Zufall::install(Zufall* zufall) { eingesetzt = zufall; }

double FolgeZufall::naechste() {
    if (folge_.empty()) return 0.0;
    return folge_[gezogen_++ % folge_.size()];
}

}  // namespace pwk
