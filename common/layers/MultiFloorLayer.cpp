/*
 * Shows one floor of a stack. _nowIndex selects the builder, the layout key and the characters, so
 * it must be set before the layout and the floor are loaded. loadFloor needs the world root _bg
 * and fills _floors, which floorBuilder and floorHolder then read. loadUI gathers this floor's
 * characters once the base has run, and on exit the builder is told before the base layer.
 */
#include "common/layers/MultiFloorLayer.h"

#include "common/layers/WorldRoot.h"
#include "common/objects/RoleNode.h"
#include "common/tool/Tool.h"
#include "common/tool/ZimoTool.h"
#include "engine/nodes/Sprite.h"
#include "engine/resources/FileUtils.h"

namespace common {

void MultiFloorLayer::ctor(const nlohmann::json& params) {
    BaseMainLayer::ctor(params);
    // The festival is read once: the layout opened is the one stored when the visit ends.
    _christmasLayout = Tool::isChristmas();
}

std::string MultiFloorLayer::floorLayoutKey(int sceneId, int floor, bool christmas) {
    // Scene 12, floor 3 gives "12_3", or "12_3_christmas" for the twin.
    return std::to_string(sceneId) + "_" + std::to_string(floor) + (christmas ? "_christmas" : "");
}

std::string MultiFloorLayer::layoutKey() const { return floorLayoutKey(_sceneId, _nowIndex, _christmasLayout); }

bool MultiFloorLayer::showsRole(const Record& role) const {
    // A character sent here without a floor (an older record) stands on the lowest one.
    return BaseMainLayer::showsRole(role) && role.nowIndex(_minFloorNum) == _nowIndex;
}

void MultiFloorLayer::stampRole(Record& role) const {
    BaseMainLayer::stampRole(role);
    role.setNowIndex(_nowIndex);
}

void MultiFloorLayer::loadUI() {
    BaseMainLayer::loadUI();
    // The list is made anew from the built objects on each load; its weak pointers keep no
    // character alive.
    _roles.clear();
    for (const auto& o : ZimoTool::instance().builtObjects())
        if (auto role = std::dynamic_pointer_cast<RoleNode>(o); role && role->_myInfo && showsRole(*role->_myInfo))
            _roles.push_back(role);
}

void MultiFloorLayer::loadFloor() {
    _floors.clear();
    if (!_bg) return;
    std::shared_ptr<FloorBuilder> builder = makeFloorBuilder(_nowIndex);
    if (builder) {
        // Stored before loadNodes runs, so that floorBuilder already finds it while the nodes
        // load.
        _floors[_nowIndex].builder = builder;
        builder->loadNodes();
    }
    for (int i = _minFloorNum; i <= _maxFloorNum; ++i) {
        if (i == _nowIndex) continue;
        auto holder = engine::Node::create();
        holder->setAnchorPoint({0, 0});
        // On floor 2, floor 3 sits at y 744 and floor 1 at y -744.
        holder->setPosition(0, (i - _nowIndex) * kFloorHeight);
        _bg->addChild(holder, 0);
        _floors[i].holder = holder;
    }
    if (!builder) return;
    std::vector<BufferScreen> screens = builder->getBufferInfo();
    // myWidth includes the root's scale, while children are placed in unscaled units: 3000 at
    // scale 1.5 gives 2000. A zero scale counts as 1 to avoid dividing by it.
    const double width = _bg->myWidth / (_bg->getScale() == 0 ? 1 : _bg->getScale());
    for (std::size_t k = 0; k < screens.size() && k < 2; ++k) {
        const bool left = k == 0;
        const std::string picture = bufferPicture(left);
        if (picture.empty()) continue;
        auto s = engine::Sprite::create(picture);
        // The left screen ends at the floor's left edge, the right one starts at its right edge.
        s->setAnchorPoint({left ? 1.0 : 0.0, 0});
        s->setPosition(engine::Vec2{left ? 0.0 : width, 0} + screens[k].offset);
        s->setScale(screens[k].scaleNum);
        _bg->addChild(s, static_cast<int>(screens[k].zorder));
        (left ? _leftScreen : _rightScreen) = s;
    }
}

FloorBuilder* MultiFloorLayer::floorBuilder() const {
    auto it = _floors.find(_nowIndex);
    return it == _floors.end() ? nullptr : it->second.builder.get();
}

engine::Node* MultiFloorLayer::floorHolder(int floor) const {
    auto it = _floors.find(floor);
    // The current floor never gets a holder, so asking for it gives nullptr too.
    return it == _floors.end() ? nullptr : it->second.holder.get();
}

void MultiFloorLayer::onExitTransitionStart() {
    if (FloorBuilder* b = floorBuilder()) b->onExitTransitionStart();
    BaseMainLayer::onExitTransitionStart();
}

}  // namespace common
