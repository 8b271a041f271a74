/*
 * Lays out one button per location in a centred grid and sends a tap to the scene router. The
 * table in locations() decides both the order and the number of the buttons, so a new entry needs
 * no change to the layout code.
 */
#include "startup/LocationListScene.h"

#include "common/scenes/SceneRouter.h"
#include "zk/screen/V.h"

namespace startup {
namespace {

constexpr int kColumns = 3;
constexpr double kEnterFadeSeconds = 0.6;

}  // namespace

// The scene name must match a registered scene, while the label picks the picture and names the
// node; the two may differ, as in "select" and "mall".
const std::vector<LocationListScene::Location>& LocationListScene::locations() {
    static const std::vector<Location> list = {
        {"home", "home"},       {"select", "mall"},       {"diyroom", "diyroom"},
        {"Garage", "garage"},   {"Nursery", "nursery"},   {"Park", "park"},
    };
    return list;
}

void LocationListScene::enterLocation(const std::string& scene) {
    common::SceneRouter::instance().enter(scene, nlohmann::json::object(), kEnterFadeSeconds);
}

void LocationListScene::onRender() {
    zk::ZScene::onRender();
    const std::vector<Location>& list = locations();
    // Rounds up: six locations give (6 + 2) / 3 = 2 rows, and a seventh would start a third.
    const int rows = (static_cast<int>(list.size()) + kColumns - 1) / kColumns;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string scene = list[i].scene;
        auto button = common::ScreenButton::create("startup/location/" + list[i].label + ".png",
                                                   [scene] { enterLocation(scene); });
        const int col = static_cast<int>(i) % kColumns;
        const int row = static_cast<int>(i) / kColumns;
        // Row 0 gets the greatest y. With two rows, index 4 is column 1, row 1, and lands at half
        // the width and a third of the height.
        button->setPosition(zk::V::w() * (col + 1) / (kColumns + 1), zk::V::h() * (rows - row) / (rows + 1));
        button->setName(list[i].label);
        addChild(button, 1);
        _buttons.push_back(button);
    }
}

}  // namespace startup
