/*
 * Pumps up a new balloon on each accepted tap and keeps the number of balloons in Main within a
 * limit. A tap squeezes the pump, then workAction creates the balloon at the nozzle and plays two
 * strokes. The balloon's record waits in _heldRecord until nodeTouchBegan gives it back as the
 * balloon is picked up. Nothing stays on the pump when dropped: it goes to the floor or, past the
 * right edge, to the pit that Main knows.
 */
#include "locations/korvel_mall/app/toyshop/node/S_inflater.h"

#include "common/objects/DynamicNode.h"
#include "common/records/Record.h"
#include "common/tool/DropBox.h"
#include "common/tool/ZimoTool.h"
#include "engine/Random.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/Ease.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "locations/korvel_mall/app/toyshop/layer/MainLayer.h"
#include "locations/korvel_mall/app/toyshop/node/D_ballon.h"
#include "zk/sound/SoundService.h"

namespace korvel_mall::toyshop {

namespace {

// One stroke lasts 0.4 s, squashed and back, and the sound comes at its end. Only the pointer to
// the name is kept until then, so the string must outlive the action.
engine::ActionPtr stroke(const char* sound) {
    return engine::Sequence::create(
        {engine::Ease::create(engine::ScaleTo::create(0.2, 1.2, 0.65), engine::Easing(engine::Easing::Curve::In, 1)),
         engine::Ease::create(engine::ScaleTo::create(0.2, 1), engine::Easing(engine::Easing::Curve::Out, 1)),
         engine::CallFunc::create([sound] {
             if (zk::soundEffect().has(sound)) zk::soundEffect().play(sound);
         })});
}

}  // namespace

void S_inflater::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "s_inflater";
    _ballonId = static_cast<int>(engine::Random::instance().integer(1, 3));
}

void S_inflater::loadDisplay() {
    _imgName = "toyshop/static/inflater1.png";
    common::StaticNode::loadDisplay();
}

void S_inflater::loadOther() {
    _inflater = engine::Sprite::create("toyshop/static/inflater2.png");
    _inflater->setAnchorPoint({0.5, 0});
    _inflater->setPosition({85.0, 29.7});
    addChild(_inflater);
}

engine::Rect S_inflater::getInteractiveBox() const {
    engine::Rect box = getWorldBoundingBox();
    // The width and origin stay those of the picture; only the height is fixed, whatever the pump
    // measures.
    box.size.height = kHeight;
    return box;
}

bool S_inflater::staticJudgeNode(common::DynamicNode& node, bool) {
    const common::DropBox box = common::DropBox::of(*this, node.getInteractiveBox());
    const engine::Vec2 p = box.bottom;
    // A character may stand closer to the pit than an item before it falls in.
    const double m = node.isRole() ? kRoleMargin : kItemMargin;
    // The same as asking whether the node's right edge lies more than m past kWidth: x = 200 with
    // a width of 60 puts that edge at 230.
    if (p.x > kWidth - box.width / 2 + m) {
        Main* main = Main::current();
        // The pit is held weakly, so it is locked for this call; if it or Main is gone, the node
        // lands on the floor instead.
        if (auto pit = main ? main->_oceanUnder.lock() : nullptr) {
            pit->staticJudgeNode(node);
            return true;
        }
        placeFloor(node);
        return true;
    }
    // Behind the pump when the middle of the node's box is above kHeight, or when it was let go
    // left of the pump.
    placeFloor(node, 0, p.y > kHeight - box.height / 2 || p.x < 0);
    return true;
}

bool S_inflater::onTouchBegan2(double, double, const engine::TouchEvent&) {
    if (_isTouch) return false;
    _isTouch = true;
    // workAction frees _isTouch before its last two stretches, so a quick tap can arrive while
    // they still run; they are stopped so that two scalings do not compete.
    _inflater->stopAllActions();
    _inflater->runAction(
        engine::Sequence::create({engine::ScaleTo::create(0.1, 1.1), engine::CallFunc::create([this] { workAction(); })}));
    return true;
}

void S_inflater::workAction() {
    loadBallon();
    // The lock opens after the two strokes, 0.8 s in; the closing 0.2 s is only a small rebound.
    _inflater->runAction(engine::Sequence::create(
        {stroke(kStrokeSounds[0]), stroke(kStrokeSounds[1]), engine::CallFunc::create([this] { _isTouch = false; }),
         engine::ScaleTo::create(0.1, 0.9, 1.1), engine::ScaleTo::create(0.1, 1)}));
}

std::shared_ptr<D_ballon> S_inflater::loadBallon() {
    const int k = _ballonId;
    // Balloon ids run from 1 to 3 while the nozzle table starts at 0.
    const engine::Vec2 at = kNozzle[k - 1];
    nlohmann::json params = {{"position", {at.x, at.y}}, {"tag", k}, {"status", 0}, {"force", true}};
    auto ballon = std::dynamic_pointer_cast<D_ballon>(common::ZimoTool::instance().loadUI(common::Record::make("D_ballon", params), this));
    // Moves on even if loading failed, so the next tap tries the next kind: 1, 2, 3, then 1.
    _ballonId = k % 3 + 1;
    if (!ballon) return nullptr;
    // The pump does not save it.
    ballon->_heldRecord = ballon->_myInfo;
    // Set aside first, as nodeTouchBegan needs the record again later.
    ballon->clearNodeData();
    ballon->setRotation(kBallonAngle);
    ballon->inflation();
    updateBallonNum();
    return ballon;
}

void S_inflater::nodeTouchBegan(common::DynamicNode& node) {
    // Both tests are needed: a balloon that already has its own record must not have it
    // overwritten.
    if (auto* ballon = dynamic_cast<D_ballon*>(&node); ballon && ballon->_heldRecord && !ballon->_myInfo) {
        ballon->_myInfo = std::move(ballon->_heldRecord);
        ballon->_heldRecord = nullptr;
    }
}

void S_inflater::updateBallonNum() {
    Main* main = Main::current();
    if (!main || main->_ballons.size() <= kMaxBallons) return;
    auto oldest = main->_ballons.front().lock();
    // The entry goes even when its balloon no longer exists, so dead entries cannot fill the list.
    // One call drops at most one entry, which matches one new balloon per call.
    main->_ballons.erase(main->_ballons.begin());
    auto ballon = std::dynamic_pointer_cast<D_ballon>(oldest);
    if (!ballon || !ballon->getParent()) return;
    // The saved data goes first, then the rope, then the balloon; the local pointers keep the
    // balloon alive through these steps.
    common::ZimoTool::instance().removeData(*ballon);
    if (auto rope = ballon->_balloon.lock()) rope->removeFromParent();
    ballon->removeFromParent();
}

}  // namespace korvel_mall::toyshop
