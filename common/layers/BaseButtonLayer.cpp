/*
 * Puts the back and reset buttons on the screen and turns their presses into scene changes. Both
 * handlers work from the scene that holds the layer: its name decides where back leads, and its
 * name and parameters are used again for a reset.
 */
#include "common/layers/BaseButtonLayer.h"

#include <map>
#include <set>

#include "common/layers/BaseMainLayer.h"
#include "common/layers/Closable.h"
#include "common/layers/ScreenButton.h"
#include "common/scenes/BaseScene.h"
#include "common/scenes/SceneRouter.h"
#include "common/tool/ZimoTool.h"
#include "engine/Director.h"

namespace common {

void BaseButtonLayer::onRender() {
    zk::Class<engine::Node>::onRender();
    const engine::Size& win = engine::Director::instance().getWinSize();
    std::weak_ptr<engine::Node> weak = weak_from_this();
    // The callback holds the layer weakly: the layer owns the button, so a strong reference here
    // would keep both alive in a circle.
    _backButton = ScreenButton::create("common/button/back.png", [weak] {
        if (auto self = std::dynamic_pointer_cast<BaseButtonLayer>(weak.lock())) self->onBackButton();
    });
    _backButton->setPosition(60, win.height - 60);
    addChild(_backButton, 10);
    _resetButton = ScreenButton::create("common/button/reset.png", [weak] {
        if (auto self = std::dynamic_pointer_cast<BaseButtonLayer>(weak.lock())) self->onRefreshButton();
    });
    _resetButton->setPosition(win.width - 60, win.height - 60);
    addChild(_resetButton, 10);
}

namespace {
// The mall's shops and the hub floor their door stands on.
const std::map<std::string, int> kMallShopFloors = {{"supermarket", 1}, {"gamingshop", 1}, {"couture", 2},
                                                    {"toyshop", 2},     {"restaurant", 3}, {"beautyroom", 3}};
}  // namespace

// Also "" when the layer is not in a BaseScene.
std::string BaseButtonLayer::backTarget() const {
    auto* scene = dynamic_cast<BaseScene*>(getScene());
    if (scene && kMallShopFloors.count(scene->getName())) return "select";
    return "";
}

// A shop in the table gives its floor, such as 2 for toyshop; other names, the empty one included,
// give 1.
int BaseButtonLayer::shopFloor(const std::string& shop) {
    auto it = kMallShopFloors.find(shop);
    return it == kMallShopFloors.end() ? 1 : it->second;
}

void BaseButtonLayer::onBackButton() {
    if (BaseMainLayer* layer = ZimoTool::instance().mainLayer()) {
        if (auto popup = layer->_popup.lock()) {
            // A popup that is not Closable, or is already closed, does not hold the press back:
            // the location is left.
            if (auto* c = dynamic_cast<Closable*>(popup.get()); c && c->isOpen()) {
                c->onCloseButton();
                return;
            }
        }
    }
    std::string target = backTarget();
    if (target.empty()) {
        SceneRouter::instance().leaveToChooser();
        return;
    }
    // The floor comes from the scene's name, not from the target: leaving couture enters "select"
    // with nowIndex 2.
    auto* scene = dynamic_cast<BaseScene*>(getScene());
    SceneRouter::instance().enter(target, {{"nowIndex", shopFloor(scene ? scene->getName() : "")}}, 0.6);
}

void BaseButtonLayer::onRefreshButton() {
    auto* scene = dynamic_cast<BaseScene*>(getScene());
    if (!scene) return;
    // A copy, so isReset goes to the new entry and the current scene's own parameters stay
    // unchanged; the other entry parameters are passed on as they were.
    nlohmann::json params = scene->_params;
    params["isReset"] = true;
    SceneRouter::instance().enter(scene->getName(), params, 0);
}

}  // namespace common
