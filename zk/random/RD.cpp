#include "zk/random/RD.h"

#include <algorithm>
#include <utility>

#include "engine/Log.h"

namespace zk {

long long RD::numberExcept(long long a, long long b, const std::vector<long long>& except) {
    if (a > b) std::swap(a, b);
    // The excluded numbers that lie in the range, sorted and once each.
    std::vector<long long> out;
    for (long long x : except)
        if (x >= a && x <= b) out.push_back(x);
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());

    // Unsigned arithmetic: the range may span the whole of long long.
    const unsigned long long span = static_cast<unsigned long long>(b) - static_cast<unsigned long long>(a);
    if (out.size() > 0 && span == out.size() - 1) {
        engine::Log::warning("RD.numberExcept: every number of the range is excluded; any number of it is used");
        return engine::Random::instance().integer(a, b);
    }
    // Draw among the numbers left, then step over the excluded ones below it.
    const long long left = static_cast<long long>(span - out.size());
    long long pick = a + engine::Random::instance().integer(0, left);
    for (long long x : out) {
        if (x > pick) break;
        ++pick;
    }
    return pick;
}

bool RD::boolean() { return engine::Random::instance().boolean(); }

}  // namespace zk
