#include "reliability/MonkeyLocations.h"

namespace reliability {

const std::vector<std::string>& MonkeyLocations::all() {
    static const std::vector<std::string> scenes = {
        "home",
        "Garage",
        "restaurant",
        "supermarket",
        "gamingshop",
        "Nursery",
        "Park",
        "diyroom",
        "select",
    };
    return scenes;
}

}  // namespace reliability
