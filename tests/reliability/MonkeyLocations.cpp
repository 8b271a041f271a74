#include "reliability/MonkeyLocations.h"

namespace reliability {

const std::vector<std::string>& MonkeyLocations::all() {
    static const std::vector<std::string> scenes = {
        "home",
        "Garage",
        "restaurant",
        "supermarket",
        "toyshop",
        "beautyroom",
        "gamingshop",
        "Nursery",
        "Park",
        "diyroom",
        "select",
    };
    return scenes;
}

nlohmann::json MonkeyLocations::entryParams(const std::string& scene, std::uint64_t seed) {
    // The mall hub's four floors: B1, 1F, 2F and the sky garden 3F.
    constexpr std::uint64_t kHubFloors = 4;
    if (scene == "select") return {{"nowIndex", static_cast<int>(1 + seed % kHubFloors)}};
    return nlohmann::json::object();
}

}  // namespace reliability
