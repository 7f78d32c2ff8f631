#include "core/zufall.h"

#include "core/numbers.h"

#include <QDateTime>
#include <QTime>

#include <atomic>
#include <random>

namespace pwk {

namespace {

std::atomic<Zufall*> g_zufall{nullptr};

std::mt19937_64& generator() {
    static std::mt19937_64 g(static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch()));
    return g;
}

}  // namespace

void Zufall::neuSaeen() {
    // The time of day, to the millisecond, mixed with the date so two days differ.
    const auto jetzt = QDateTime::currentDateTime();
    generator().seed(static_cast<std::uint64_t>(jetzt.time().msecsSinceStartOfDay()) ^
                     (static_cast<std::uint64_t>(jetzt.date().toJulianDay()) << 32));
}

double Zufall::rnd() {
    std::uniform_real_distribution<double> gleich(0.0, 1.0);
    return gleich(generator());
}

Zufall& Zufall::current() {
    static Zufall system;
    Zufall* z = g_zufall.load(std::memory_order_acquire);
    return z ? *z : system;
}

void Zufall::install(Zufall* zufall) { g_zufall.store(zufall, std::memory_order_release); }

double FesteZufallszahlen::rnd() {
    if (werte_.empty()) return 0;
    const double w = werte_.front();
    werte_.pop_front();
    return w;
}

int zufallsEintrag(int n, double r) {
    if (n < 1) return 0;
    const int i = static_cast<int>(rundeGerade(n * r));
    return i == 0 ? 1 : i;
}

}  // namespace pwk
