/*
 * Takes dropped things onto a platform that rises and lowers with its load. A drop goes through
 * target, which picks the landing point or refuses, then placeNode, then upEvent; touching the
 * last thing on it leads to downEvent. Both events change the saved status first and leave the
 * movement to seatAction. The movement is relative, so the status checks in both events are what
 * keep the platform from climbing or sinking twice.
 */
#include "locations/korvel_garage/app/garage/node/S_sjyc.h"

#include "common/records/Params.h"
#include "common/tool/Tool.h"
#include "common/tool/ZimoTool.h"
#include "locations/korvel_garage/app/garage/node/D_skate.h"
#include "locations/korvel_garage/app/garage/node/D_vehicle.h"
#include "zk/actions/A.h"
#include "zk/sound/SoundService.h"

namespace korvel_garage {

void S_sjyc::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = kCategory;
    _imgName.clear();
    _canPlaceRole = true;
    _ignoreTouch = true;
    const int s = common::Params::integer(params, "status", kDown);
    // Any saved value other than kUp counts as down.
    _status = s == kUp ? kUp : kDown;
}

void S_sjyc::loadDisplay() {
    // Always drawn at 0.75, whatever the record says.
    _size = kScale;
    common::StaticNode::loadDisplay();
    setScale(kScale);
}

void S_sjyc::loadOther() {
    setContentSize(kSize);
    auto add = [this](const std::string& name, engine::Vec2 pos, double scale, double z) {
        auto s = engine::Sprite::create(name);
        s->setPosition(pos);
        s->setScale(scale);
        addChild(s, z);
        return s;
    };
    add("garage/static/sjyc/3.png", {294.5, 205.6}, 1.153017578125, 0);
    _platform = add("garage/static/sjyc/1.png", {295, 131.75}, 1, 0);
    add("garage/static/sjyc/mask.png", {295, 73}, 1.1638671875, 0);
    // From left to right the lamps use pictures 2, 1 and 3. They start fully transparent and are
    // faded in by seatAction.
    const int k[3] = {2, 1, 3};
    const engine::Vec2 at[3] = {{55, 45}, {305, -15}, {537, 47}};
    for (int i = 0; i < 3; ++i) {
        _light[i] = add("garage/static/sjyc/2_" + std::to_string(k[i]) + ".png", at[i], 1, 999);
        _light[i]->setOpacity(0);
    }
}

void S_sjyc::initData() {
    // The platform is built in its low place, so a raised lift has to play its rise again; the
    // force flag is needed because the status already says up. A lift saved as raised but now
    // empty is set back to down.
    if (common::ZimoTool::instance().getNodeChildNum(*this) > 0 && _status == kUp) upEvent(true);
    else changeStatus(kDown);
}

void S_sjyc::changeStatus(int status) {
    _status = status;
    setParam("status", status);
}

bool S_sjyc::isHasCar() const {
    for (const auto& c : getChildren())
        if (auto* o = dynamic_cast<common::SceneObject*>(c.get()); o && o->_categoryName == D_vehicle::kCategory)
            return true;
    return false;
}

// Checks the drop's x only: its height never refuses it, and for things other than vehicles it is
// limited afterwards.
std::optional<engine::Vec2> S_sjyc::target(const common::DynamicNode& node) const {
    const engine::Vec2 p = referencePoint(node);
    const double w = node.getWorldBoundingBox().size.width;
    const auto* car = dynamic_cast<const D_vehicle*>(&node);
    const bool vehicle = node._categoryName == D_vehicle::kCategory;
    // An excavator is tested at a point shifted by 140 times its _sizeX: with _sizeX 1, a drop at
    // x = 700 counts as 560 and is still inside the width of 590.
    const double dx = car && car->isExcavator() ? kExcavatorShift * car->_sizeX : 0;
    // The child count includes the six sprites added in loadOther, so the limit of 20 leaves room
    // for at most fourteen things.
    if (!(p.x - dx > 0 && p.x - dx < kSize.width) || getChildrenCount() >= kMaxChildren || isHasCar())
        return std::nullopt;
    engine::Vec2 t = vehicle || node._categoryName == "d_skate" ? kCentre : p;
    // The band widens with the item: a width of 100 allows x from 100 to 500. A skate's centre
    // point already lies inside it and stays unchanged.
    if (!vehicle) common::Tool::limitNodePos(t, 150 - w / 2, 450 + w / 2, 85.0, 200.0);
    return t;
}

bool S_sjyc::staticJudgeNode(common::DynamicNode& node, bool) {
    std::optional<engine::Vec2> t = target(node);
    if (!t) {
        placeFloor(node, -10);
        return true;
    }
    // The anchor offset is taken at the scale the thing will have on the lift.
    const double oldX = node.getScaleX(), oldY = node.getScaleY();
    // The lift itself is scaled to 0.75, so a thing of size 1 needs 1 / 0.75, about 1.33, to keep
    // its look on it. The old scale is put back before placeNode.
    node.setScale(node._size / kScale);
    engine::Vec2 pos = *t + common::Tool::getChangeAnchorOffset(node, {0.5, 0});
    node.setScale(oldX, oldY);
    if (const auto* car = dynamic_cast<const D_vehicle*>(&node); car && car->_parkOffset)
        pos = pos + engine::Vec2{(car->_parkOffset->x + 70) * car->_sizeX, car->_parkOffset->y};
    common::PlaceParams params;
    params.pos = pos;
    node.placeNode(this, params);
    // Comes after placeNode, so that seatAction finds the new thing among the children and raises
    // it too. On a lift already up this does nothing.
    upEvent();
    return true;
}

void S_sjyc::nodeTouchBegan(common::DynamicNode&) {
    // The touched thing is still counted here, so a count of 1 means that it is the last one.
    if (common::ZimoTool::instance().getNodeChildNum(*this) <= 1) downEvent();
}

// The index is the wanted status. The lift's sounds are played only here; a rise or descent caused
// by placing or taking things is silent.
void S_sjyc::feedbackEvent(int index) {
    if (index == _status) return;
    zk::soundEffect().play(index == kDown ? kDownSound : kUpSound);
    if (index == kDown) downEvent();
    else upEvent();
}

void S_sjyc::upEvent(bool isForce) {
    if (_status == kUp && !isForce) return;
    changeStatus(kUp);
    seatAction(1);
}

void S_sjyc::downEvent() {
    if (_status == kDown) return;
    changeStatus(kDown);
    seatAction(-1);
}

void S_sjyc::seatAction(int dir) {
    for (auto& l : _light) {
        // Ends the endless glow, which would otherwise go on working against the fade.
        l->stopAllActions();
        if (dir > 0)
            zk::A::at(l, {{"fadeIn", kMoveTime},
                          {"cycle", zk::Step::List{{"union", zk::Step::List{{"scaleTo", 0.5, 1.1}, {"fadeTo", 0.5, 150.0}}},
                                                   {"union", zk::Step::List{{"scaleTo", 0.5, 1.0}, {"fadeTo", 0.5, 255.0}}}}}});
        else zk::A::at(l, {{"fadeOut", kMoveTime}});
    }
    const engine::Vec2 by{0, kRise * dir};
    zk::A::at(_platform, {{"easing", "sineOut", {"moveBy", kMoveTime, by}}});
    if (dir > 0)
        for (const auto& c : getChildren())
            if (auto* o = dynamic_cast<common::SceneObject*>(c.get()); o && !o->myType().empty())
                zk::A::at(o, {{"easing", "sineOut", {"moveBy", kMoveTime, by}}});
}

}  // namespace korvel_garage
