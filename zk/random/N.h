#pragma once

#include <concepts>
#include <vector>

#include "engine/Random.h"

namespace zk {

// Random numbers by the names the game calls them (`N.random`, `N.randomExcept`,
// `N.collection`). Everything draws from engine::Random, the one seedable source, so a
// fixed seed repeats a run.
class N {
public:
    // A whole number in [a, b], both ends included (the ends may come in either order).
    template <std::integral I>
    static I random(I a, I b) {
        return static_cast<I>(engine::Random::instance().integer(a, b));
    }
    // A real number in [a, b) (the ends may come in either order).
    template <std::floating_point F>
    static F random(F a, F b) {
        return static_cast<F>(engine::Random::instance().real(a, b));
    }

    // A whole number of [a, b] other than x. When x is the only number of the range
    // there is no such number: logged, and the range's number is returned.
    static long long randomExcept(long long a, long long b, long long x);

    // n numbers of [a, b] in random order. Without repeats they are distinct; when
    // the range holds fewer than n numbers, every number of it once (logged). With
    // repeats each is drawn on its own. n <= 0 gives none.
    static std::vector<long long> collection(long long a, long long b, long long n, bool repeat = false);
};

}  // namespace zk
