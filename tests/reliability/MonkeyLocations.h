#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace reliability {

// The locations the monkey plays in, by scene name. A location joins when it is built:
// one line in MonkeyLocations.cpp, nothing more.
class MonkeyLocations {
public:
    static const std::vector<std::string>& all();
    // What the monkey enters a location with, every time it enters it. A location of
    // several floors is entered on one floor per seed, so that the fixed seeds play each.
    static nlohmann::json entryParams(const std::string& scene, std::uint64_t seed);
};

}  // namespace reliability
