/*
 * Places the two leaves of a sliding door and toggles them between their start points and the open
 * points from getOpenPos. A tap on a leaf goes to doorEvent, which locks the door, flips and saves
 * the status, and starts the slide; the end of the second leaf's slide unlocks it. loadOther has
 * to run before initData, which moves the leaves it created.
 */
#include "locations/korvel_garage/app/garage/node/S_door.h"

#include "common/records/Params.h"
#include "zk/actions/A.h"
#include "zk/sound/SoundService.h"

namespace korvel_garage {

void S_door::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "s_door";
    _status = common::Params::integer(params, "status", kClosed) == kOpen ? kOpen : kClosed;
    // Without a prefix in the record the tag picks the picture folder: tag 2 loads door/2/1.png
    // and door/2/2.png.
    _imgNamePre = common::Params::text(params, "imgNamePre", "garage/static/door/" + std::to_string(_tag) + "/");
    _anchor = engine::Vec2{0, 0.5};
    _ignoreDetect = true;
    _openWidth = common::Params::number(params, "openWidth", 50);
    _k = common::Params::number(params, "k", 0.8);
    _initPosList = initPosList(_tag);
}

// The points depend on the artwork of each variant; a tag other than 2 or 3 gets the default pair.
std::array<engine::Vec2, 2> S_door::initPosList(int tag) {
    switch (tag) {
        case 2: return {engine::Vec2{260, 5}, engine::Vec2{60, 100}};
        case 3: return {engine::Vec2{141, -3}, engine::Vec2{123, -20}};
        default: return {engine::Vec2{220, 0}, engine::Vec2{172, 120}};
    }
}

void S_door::loadOther() {
    setContentSize(kSize);
    _doorList.clear();
    for (int i = 1; i <= 2; ++i) {
        auto leaf = engine::Sprite::create(_imgNamePre + std::to_string(i) + ".png");
        // Leaf 1 is held by its bottom right corner and leaf 2 by its bottom left, so the start
        // points mark those corners. Leaf 1 also gets the higher z, 49 against 48.
        leaf->setAnchorPoint(i == 1 ? engine::Vec2{1, 0} : engine::Vec2{0, 0});
        leaf->setPosition(_initPosList[i - 1]);
        leaf->setScale(1 / 0.97);
        addChild(leaf, 50 - i);
        _doorList.push_back(leaf);
    }
}

void S_door::initData() {
    if (_status != kOpen) return;
    for (int i = 1; i <= 2; ++i) _doorList[i - 1]->setPosition(getOpenPos(i, _initPosList[i - 1]));
}

engine::Vec2 S_door::getOpenPos(int index, engine::Vec2 initPos) const {
    // With width 50 and k 0.8, leaf 1 of the default variant goes from (220, 0) to (170, -40) and
    // leaf 2 from (172, 120) to (222, 160). Variant 2 slides the other way.
    double d = index == 1 ? -1 : 1;
    if (_tag == 2) d = -d;
    return {initPos.x + d * _openWidth, initPos.y + d * _openWidth * _k};
}

bool S_door::onTouchBegan2(double x, double y, const engine::TouchEvent&) {
    for (const auto& leaf : _doorList)
        if (leaf->isOpaqueAt({x, y})) {
            doorEvent();
            break;
        }
    return true;
}

void S_door::doorEvent() {
    if (_isDoorMove) return;
    _isDoorMove = true;
    // Turns 1 into 2 and 2 into 1.
    _status = _status % 2 + 1;
    if (_status == kOpen) openDoor();
    else closeDoor();
    setParam("status", _status);
}

void S_door::openDoor() {
    zk::soundEffect().play(kOpenSound);
    slideTo(true);
}

void S_door::closeDoor() {
    zk::soundEffect().play(kCloseSound);
    slideTo(false);
}

void S_door::slideTo(bool open) {
    std::weak_ptr<engine::Node> weak = weak_from_this();
    for (int i = 1; i <= 2; ++i) {
        const engine::Vec2 start = _initPosList[i - 1];
        const engine::Vec2 to = open ? getOpenPos(i, start) : start;
        engine::Sprite* leaf = _doorList[i - 1].get();
        leaf->stopAllActions();
        zk::Step::List steps{{"moveTo", kSlide, to}};
        // Both slides last equally long, so one callback is enough to release the lock. It holds
        // the door weakly and does nothing if the door is gone.
        if (i == 2)
            steps.push_back({"fn", [weak] {
                                 if (auto self = std::dynamic_pointer_cast<S_door>(weak.lock())) self->_isDoorMove = false;
                             }});
        zk::A::line(std::move(steps)).at(leaf);
    }
}

}  // namespace korvel_garage
