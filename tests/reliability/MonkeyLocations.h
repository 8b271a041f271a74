#pragma once

#include <string>
#include <vector>

namespace reliability {

// The locations the monkey plays in, by scene name. A location joins when it is built:
// one line in MonkeyLocations.cpp, nothing more.
class MonkeyLocations {
public:
    static const std::vector<std::string>& all();
};

}  // namespace reliability
