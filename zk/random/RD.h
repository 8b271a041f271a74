#pragma once

#include <concepts>
#include <vector>

#include "zk/random/N.h"

namespace zk {

// The second family of random helpers the game calls (`RD.number`, `RD.numberExcept`,
// `RD.boolean`); the same single source as N.
class RD {
public:
    // A whole number in [a, b], both ends included; reals in [a, b). Both ends have one
    // type, so random tenths read RD::number(5, 10) / 10.0.
    template <class T>
        requires std::integral<T> || std::floating_point<T>
    static T number(T a, T b) {
        return N::random(a, b);
    }

    // A whole number of [a, b] that is not in `except`. When every number of the range
    // is excluded: logged, and a number of the whole range is returned.
    static long long numberExcept(long long a, long long b, const std::vector<long long>& except);

    // A fair coin.
    static bool boolean();
};

}  // namespace zk
