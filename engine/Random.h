#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The one seedable source of random numbers for the whole program. Everything that
// needs chance (game rules, shake jitter, the monkey player) draws from it, so a
// fixed seed gives a repeatable run.
class Random {
public:
    static Random& instance();

    void seed(std::uint64_t value);
    std::uint64_t seedValue() const { return _seed; }
    // A whole number in [a, b], both ends included; the ends may come in either order.
    long long integer(long long a, long long b);
    // A real number in [a, b).
    double real(double a, double b);
    bool boolean() { return integer(0, 1) == 1; }

private:
    Random();
    std::mt19937_64 _engine;
    std::uint64_t _seed = 0;
};

}  // namespace engine
