/*
 * Shows two buttons and turns a press into a one-bay turn of the car park that is their parent. A
 * touch is tested against each button in turn, then touchSwitchEvent swaps the picture, asks the
 * car park to scroll and puts the other button back to rest. Without a car park as parent, a press
 * still shows but turns nothing, and drops are refused.
 */
#include "locations/korvel_garage/app/garage/node/S_park_garagebtn.h"

#include "locations/korvel_garage/app/garage/node/S_park_garage.h"
#include "zk/actions/A.h"
#include "zk/services/Analytics.h"

namespace korvel_garage {
namespace {

std::string picture(int id, int state) {
    return "garage/static/park_garage/btn/" + std::to_string(id) + "_" + std::to_string(state) + ".png";
}

}  // namespace

void S_park_garagebtn::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "s_park_garagebtn";
}

void S_park_garagebtn::loadOther() {
    setContentSize(kSize);
    const engine::Vec2 at[2] = {{28, 126}, {28, 55}};
    for (int i = 0; i < 2; ++i) {
        _btnList[i] = engine::Sprite::create(picture(i + 1, 1));
        _btnList[i]->setPosition(at[i]);
        addChild(_btnList[i], 50);
    }
}

S_park_garage* S_park_garagebtn::garage() const { return dynamic_cast<S_park_garage*>(getParent()); }

bool S_park_garagebtn::staticJudgeNode(common::DynamicNode& node, bool behind) {
    S_park_garage* g = garage();
    return g ? g->staticJudgeNode(node, behind) : false;
}

bool S_park_garagebtn::onTouchBegan2(double x, double y, const engine::TouchEvent&) {
    for (int i = 0; i < 2; ++i) {
        const engine::Sprite& b = *_btnList[i];
        if (!b.hitTest({x, y})) continue;
        // A transparent pixel does not press; without a picture, or with a placeholder, the whole
        // hit area does.
        if (b.hasPicture() && !b.isPlaceholder() && !b.isOpaqueAt({x, y})) continue;
        touchSwitchEvent(i + 1);
        break;
    }
    return true;
}

void S_park_garagebtn::touchSwitchEvent(int id) {
    engine::Sprite& b = *_btnList[id - 1];
    // A repeated press drops the pending reset and starts a new wait of 0.8 s.
    b.stopAllActions();
    b.setPicture(picture(id, 2));
    std::weak_ptr<engine::Node> weak = weak_from_this();
    zk::A::at(&b, {{"delay", kReset}, {"fn", [weak] {
                       auto self = std::dynamic_pointer_cast<S_park_garagebtn>(weak.lock());
                       if (!self) return;
                       for (int i = 0; i < 2; ++i) self->_btnList[i]->setPicture(picture(i + 1, 1));
                   }}});
    if (S_park_garage* g = garage())
        if (g->autoScroll(id == 1 ? 1 : -1)) zk::Analytics::instance().event("garage_carousel_turned");
    auto copy = engine::Sprite::create(picture(id, 2));
    const engine::Size s = b.getContentSize();
    copy->setPosition({s.width / 2, s.height / 2});
    b.addChild(copy, 50);
    zk::A::at(copy, {{"union", zk::Step::List{{"fadeOut", 0.5}, {"scaleTo", 0.5, 1.3}}}, {"remove"}});
    engine::Sprite& other = *_btnList[id == 1 ? 1 : 0];
    // The other button's pending reset has to go, because it sets both pictures and would end this
    // press early.
    other.stopAllActions();
    other.setPicture(picture(id == 1 ? 2 : 1, 1));
}

}  // namespace korvel_garage
