/*
 * Shows a wall light that a tap switches, and sends things dropped on it to the light grid. The
 * constructor reads the variant and the state from the record, loadDisplay() builds the plain and
 * lit pictures, and initData() shows the state through the same switchLight() that taps use. The
 * hidden variant skips the pictures and the switching and keeps just the drop handling.
 */
#include "locations/korvel_mall/app/gamingshop/node/S_lightpipe.h"

#include "common/layers/WorldRoot.h"
#include "common/objects/DynamicNode.h"
#include "common/records/Params.h"
#include "common/tool/ZimoTool.h"
#include "locations/korvel_mall/app/gamingshop/layer/MainLayer.h"

namespace korvel_mall::gamingshop {

std::string S_lightpipe::picture(const char* suffix) const {
    return "gamingshop/background/1/left_wall_light/" + std::to_string(_tag) + suffix + ".png";
}

void S_lightpipe::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "s_lightpipe";
    _ignoreShow = common::Params::boolean(params, "ignoreShow");
    // The state is 1 or 2; any other stored number, such as 0 or 3, becomes 1.
    _light->_state = common::Params::integer(params, "state", 1) == 2 ? 2 : 1;
    if (_ignoreShow) {
        _ignoreTouch = true;
        _contentSizeParam = engine::Size{kHiddenWidth, kHiddenHeight};
    } else {
        _imgName = picture("");
    }
}

void S_lightpipe::loadDisplay() {
    common::StaticNode::loadDisplay();
    if (_ignoreShow) {
        setContentSize({kHiddenWidth, kHiddenHeight});
        return;
    }
    // The own picture only gives the height; a copy of it shows.
    setOpacity(0);
    // The height must be read before the next line replaces the size.
    const double h = getContentSize().height;
    setContentSize({kWidth, h});
    auto copy = engine::Sprite::create(picture(""));
    copy->setAnchorPoint({0.5, 0});
    copy->setPosition(kCopyX, 0);
    addChild(copy);
    _light->_plain = copy;
    auto lit = engine::Sprite::create(picture("_1"));
    lit->setPosition(kCopyX, h / 2);
    addChild(lit, 1);
    _light->_lightNode = lit;
}

void S_lightpipe::loadOther() {
    common::StaticNode::loadOther();
    setAnchorPoint({0.5, 0});
}

void S_lightpipe::initData() {
    if (_ignoreShow) return;
    // Flipped once and switched back: the saved state shows with its effect.
    _light->_state = _light->_state == 2 ? 1 : 2;
    switchLight();
}

bool S_lightpipe::onTouchBegan2(double, double, const engine::TouchEvent&) {
    if (_ignoreShow) return false;
    bright();
    return true;
}

// A tap during a running switch is dropped. initData() calls switchLight() directly and so passes
// neither this test nor the scale reset.
void S_lightpipe::bright() {
    if (_light->_isPlaying) return;
    setScale(_size / holderSize());
    switchLight();
}

void S_lightpipe::switchLight() {
    _light->_isPlaying = true;
    _light->switchState();
    // Marks the layout to be stored, so the state is kept however the visit ends.
    setParam("state", _light->_state);
}

void S_lightpipe::onExitTransitionStart() {
    common::StaticNode::onExitTransitionStart();
    // Written back because the constructor chooses the variant from this value.
    setParam("ignoreShow", _ignoreShow);
}

bool S_lightpipe::staticJudgeNode(common::DynamicNode& node, bool behind) {
    placeFloor(node, 0, behind);
    return true;
}

// Converts the floor point from the floor's units to world units and then to the grid's, as the
// node becomes the grid's child. With no usable grid the base placement takes over; if neither a
// floor node nor a root exists, the node is left as it is. The last two arguments have no effect
// here.
void S_lightpipe::placeFloor(common::DynamicNode& node, double, bool) {
    Main* main = Main::current();
    auto grid = main ? main->_lightGrid.lock() : nullptr;
    common::ZimoTool& zt = common::ZimoTool::instance();
    if (!grid || grid->isCleanedUp()) {
        common::StaticNode::placeFloor(node);
        return;
    }
    engine::Node* floor = main->getFloorNode(&node, this);
    if (!floor) floor = zt.rootNode();
    if (!floor) return;
    common::PlaceParams params;
    params.pos = grid->convertToNodeSpace(floor->convertToWorldSpace(zt.getFloorPoint(node, this)));
    node.placeNode(grid.get(), params);
}

}  // namespace korvel_mall::gamingshop
