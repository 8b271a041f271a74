#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace bench {

// The median, 99th percentile and largest of a benchmark's measures (frame times).
struct Spread {
    double median = 0, p99 = 0, max = 0;

    static Spread of(std::vector<double> v) {
        if (v.empty()) return {};
        std::sort(v.begin(), v.end());
        auto at = [&](double q) {
            return v[std::min(v.size() - 1, static_cast<std::size_t>(q * static_cast<double>(v.size() - 1) + 0.5))];
        };
        return {at(0.5), at(0.99), v.back()};
    }
};

}  // namespace bench
