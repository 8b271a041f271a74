#include "zk/random/N.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

#include "engine/Log.h"
#include "zk/random/RD.h"

namespace zk {
namespace {

// Ranges up to this many numbers, or of fewer than twice the numbers asked for, are
// shuffled in full; others are drawn from with a set of the numbers already taken.
constexpr unsigned long long kShuffleLimit = 1 << 16;

}  // namespace

long long N::randomExcept(long long a, long long b, long long x) { return RD::numberExcept(a, b, {x}); }

std::vector<long long> N::collection(long long a, long long b, long long n, bool repeat) {
    std::vector<long long> out;
    if (n <= 0) return out;
    if (a > b) std::swap(a, b);
    engine::Random& random = engine::Random::instance();
    const unsigned long long span = static_cast<unsigned long long>(b) - static_cast<unsigned long long>(a);
    const unsigned long long wanted = static_cast<unsigned long long>(n);

    if (repeat) {
        out.reserve(wanted);
        for (unsigned long long i = 0; i < wanted; ++i) out.push_back(random.integer(a, b));
        return out;
    }
    if (span < kShuffleLimit || wanted > span / 2) {
        const unsigned long long size = span + 1;
        if (wanted > size)
            engine::Log::warning("N.collection: " + std::to_string(n) + " distinct numbers asked of a range of " +
                                 std::to_string(size) + "; every number once");
        for (unsigned long long i = 0; i < size; ++i) out.push_back(a + static_cast<long long>(i));
        // A partial Fisher-Yates shuffle: the first `take` places are the draw.
        const std::size_t take = static_cast<std::size_t>(std::min(wanted, size));
        for (std::size_t i = 0; i < take; ++i) {
            auto j = static_cast<std::size_t>(random.integer(static_cast<long long>(i), static_cast<long long>(size - 1)));
            std::swap(out[i], out[j]);
        }
        out.resize(take);
        return out;
    }
    // The range holds more than twice the numbers asked for: a repeat is drawn again.
    std::unordered_set<long long> taken;
    out.reserve(wanted);
    while (out.size() < wanted) {
        long long x = random.integer(a, b);
        if (taken.insert(x).second) out.push_back(x);
    }
    return out;
}

}  // namespace zk
