/*
 * Draws advance one shared engine, so an added or reordered call shifts the results that follow.
 */
#include "engine/Random.h"

#include <utility>

namespace engine {

Random& Random::instance() {
    static Random r;
    return r;
}

Random::Random() { seed(20261231); }

void Random::seed(std::uint64_t value) {
    _seed = value;
    _engine.seed(value);
}

long long Random::integer(long long a, long long b) {
    if (a > b) std::swap(a, b);
    std::uniform_int_distribution<long long> d(a, b);
    return d(_engine);
}

double Random::real(double a, double b) {
    // Equal ends draw nothing and leave the sequence unadvanced; real(5, 2) draws from [2, 5).
    if (a == b) return a;
    if (a > b) std::swap(a, b);
    std::uniform_real_distribution<double> d(a, b);
    return d(_engine);
}

}  // namespace engine
