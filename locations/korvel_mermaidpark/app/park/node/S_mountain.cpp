/*
 * Builds the mountain's scenery, sorts drops between cave, ledge and floor, and carries out the
 * solving of the puzzle. Solving stores the flag, locks the pieces and slots, removes the slots
 * after a delay and opens the stone door; the open door then makes the cave accept drops. The
 * stored flag is read back on construction, so a solved mountain stays solved. The door, the box
 * and the slots are held weakly and may be gone at any use.
 */
#include "locations/korvel_mermaidpark/app/park/node/S_mountain.h"

#include <algorithm>

#include "common/layers/WorldRoot.h"
#include "common/objects/DynamicNode.h"
#include "common/tool/Tool.h"
#include "common/tool/ZimoTool.h"
#include "engine/actions/Animate.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/SkewTo.h"
#include "locations/korvel_mermaidpark/app/park/layer/MainLayer.h"
#include "locations/korvel_mermaidpark/app/park/node/D_box.h"
#include "locations/korvel_mermaidpark/app/park/node/S_groove.h"
#include "locations/korvel_mermaidpark/app/park/node/S_stoneDoor.h"
#include "zk/screen/V.h"
#include "zk/services/Analytics.h"
#include "zk/services/Globals.h"
#include "zk/sound/SoundService.h"
#include "zk/store/Store.h"

namespace korvel_mermaidpark {

// The store is switched to common for this one read and back again, so later calls are not
// affected. A missing key or any value but kSolved reads as unsolved.
int S_mountain::activeFlag() {
    zk::ST().setCommon(true);
    const double v = zk::ST().getNumber(kActiveKey, kUnsolved).value_or(kUnsolved);
    zk::ST().setCommon(false);
    return v == kSolved ? kSolved : kUnsolved;
}

void S_mountain::setActiveFlag(int value) {
    zk::ST().setCommon(true);
    zk::ST().setNumber(kActiveKey, value);
    zk::ST().setCommon(false);
}

void S_mountain::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "s_mountain";
    _imgName.clear();
    _contentSizeParam = engine::Size{kWidth, kHeight};
    _ignoreTouch = true;
    _canPlaceRole = true;
    _isActive = activeFlag();
}

std::shared_ptr<engine::Sprite> S_mountain::picture(engine::Node& parent, const std::string& name, engine::Vec2 pos,
                                                    engine::Vec2 anchor, double z, double scale) {
    auto s = engine::Sprite::create(name);
    s->setAnchorPoint(anchor);
    s->setPosition(pos);
    s->setScale(scale);
    parent.addChild(s, z);
    return s;
}

void S_mountain::loadOther() {
    setContentSize({kWidth, kHeight});
    const std::string dir = "park/static/mountain/";
    auto body1 = picture(*this, dir + "body1.png", {0, 0}, {0, 0}, 0, 1.353);
    // As a child of body1 it shares that picture's scale: the offset (500, 100) lands at (676.5,
    // 135.3) in the mountain's space.
    picture(*body1, dir + "body2.png", {500, 100}, {0, 0}, 0, 1);
    picture(*this, dir + "inside.png", {595, 218}, {0.5, 0.5}, -9999, 1.05);
    picture(*this, dir + "stone.png", {690, 10}, {0.5, 0.5}, -9999, 1.112);
    // The three shadows form a chain, each a child of the one before: the second starts at the
    // first's right edge, the third hangs from the second's top right corner.
    auto shadow1 = picture(*this, dir + "shadow/1.png", {-110, -8}, {0, 0}, -9999, 1);
    auto shadow2 = picture(*shadow1, dir + "shadow/2.png", {shadow1->getContentSize().width, 0}, {0, 0}, 0, 1);
    const engine::Size s2 = shadow2->getContentSize();
    picture(*shadow2, dir + "shadow/3.png", {s2.width, s2.height}, {0, 1}, 0, 1);
    _waterfall = picture(*this, dir + "waterfall/1.png", {345, 273}, {0.5, 0.5}, 0, 1.3);
    _mist = picture(*this, dir + "cloud.png", {380, 120}, {0.5, 0.5}, 0, 1.118);
    // Starts invisible, because the loop in initData begins with a fade in.
    _mist->setOpacity(0);
    picture(*this, dir + "1.png", {240, 549}, {0.5, 0.5}, 0, 1.3);
    picture(*this, dir + "2.png", {185, 505}, {0.5, 0.5}, 0, 1.3);
}

void S_mountain::initData() {
    for (const auto& c : getChildren()) {
        auto* so = dynamic_cast<common::SceneObject*>(c.get());
        // Items and characters restored low on the mountain are in the cave and get their reduced
        // scale again. The mountain's own size is divided out: an item of size 1 on a mountain of
        // size 2 gets half of kCaveScale. A size of 0 counts as 1 to avoid dividing by zero.
        if (so && (so->isItem() || so->isRole()) && so->getPositionY() < kRestoreCaveY)
            so->setScale(so->_size * kCaveScale / (_size == 0 ? 1 : _size));
    }
    std::vector<std::string> frames;
    for (int i = 1; i <= 8; ++i) frames.push_back("park/static/mountain/waterfall/" + std::to_string(i) + ".png");
    _waterfall->runAction(engine::Repeat::forever(engine::Animate::create(frames, 1.0 / 12)));
    _mist->runAction(engine::Repeat::forever(
        engine::Sequence::create({engine::FadeTo::create(5, 200), engine::FadeOut::create(5)})));
}

void S_mountain::onEnterTransitionFinish() {
    common::StaticNode::onEnterTransitionFinish();
    waterfallSound();
}

void S_mountain::waterfallSound() {
    zk::SoundService& sound = zk::sound();
    // Stopping the old handle first keeps a repeated call from leaving two waterfalls playing.
    sound.stopSound(_soundEffect);
    _soundEffect = zk::soundEffect().play(kWaterfallSound);
    common::Tool::setEffect(_soundEffect, {getPositionX(), 0}, zk::V::w_2() + 200, zk::V::w() + 200);
    if (common::WorldRoot* root = common::ZimoTool::instance().rootNode()) {
        const double scale = zk::Globals::instance().KORVEL_BG_SCALE2;
        // Turns the middle of the screen into a place in the root's own space: with the root at
        // -300, w_2() at 400 and a scale of 2 it is (300 + 400) / 2 = 350.
        sound.setSoundAreaCenter({(-root->getPositionX() + zk::V::w_2()) / (scale == 0 ? 1 : scale), 0});
    }
}

void S_mountain::onDestructor() {
    // The waterfall loops: it ends with the mountain, not in the next location.
    zk::sound().stopSound(_soundEffect);
    _soundEffect = zk::kEmptySoundHandle;
    common::StaticNode::onDestructor();
}

// The lock ends on return, so the pointer is for use at once and not for keeping; it is null when
// the door is gone.
S_stoneDoor* S_mountain::stoneDoor() const { return _stoneDoor.lock().get(); }

D_box* S_mountain::box() const { return _box.lock().get(); }

bool S_mountain::staticJudgeNode(common::DynamicNode& node, bool) {
    S_stoneDoor* door = stoneDoor();
    // The cave takes drops only behind an open door. The node's parent is needed to bring its
    // position into the mountain's space.
    if (door && door->_status == S_stoneDoor::kOpen && node.getParent()) {
        const engine::Vec2 p = convertToNodeSpace(node.getParent()->convertToWorldSpace(node.getPosition()));
        if (p.x > kCaveLeft && p.x < kCaveRight && p.y >= kCaveBottom) {
            common::PlaceParams params;
            params.z = kCaveZ;
            params.high = 5;
            params.size = node._size * kCaveScale;
            // Whatever the point of the drop inside the cave, the node goes to the one fixed spot,
            // at reduced size.
            placeBottomAt(node, {kCaveX, kCaveY}, params);
            return true;
        }
    }
    return placeToMountain(node);
}

bool S_mountain::placeToMountain(common::DynamicNode& node) {
    engine::Vec2 p = referencePoint(node, true);
    const double w = node.getInteractiveBox().size.width;
    // A node may overhang the right edge by half its width: with a mountain 900 wide and a node
    // 100 wide, 950 is taken and 951 is refused.
    if (p.x > getWorldBoundingBox().size.width + w / 2) return false;
    if (node.isItem() && p.y > kLedgeAbove && p.x > kLedgeLeft && p.x < kLedgeRight) {
        const double bw = referenceWidth(node, true);
        // Half the item's width is kept free at both ends, so an item 40 wide has its middle at
        // least 20 inside each limit and does not stick out over the ledge.
        common::Tool::limitNodePos(p, kLedgeLeft + bw / 2, kLedgeClampRight - bw / 2, kLedgeLow, kLedgeHigh);
        placeBottomAt(node, p);
        return true;
    }
    // Characters, and items outside the ledge, end up on the floor and count as taken.
    placeFloor(node);
    return true;
}

void S_mountain::openDoor() {
    if (_isActive == kSolved) return;
    // Stored before any animation runs, so leaving while the door is still opening keeps the
    // puzzle solved. The _isActive field follows only in the door's callback.
    setActiveFlag(kSolved);
    zk::Analytics::instance().event(kSolveEvent);
    // Touch is switched off right away, so nothing can be pulled out during the delay before the
    // slots go.
    for (const auto& w : _activeNode)
        if (auto n = w.lock()) n->_ignoreTouch = true;
    // Weak references let a slot that disappears during the delay be skipped instead of being kept
    // alive.
    std::vector<std::weak_ptr<S_groove>> slots;
    for (const auto& w : _grooveTab)
        if (auto g = w.lock()) {
            g->_ignoreTouch = true;
            slots.push_back(g);
        }
    std::weak_ptr<engine::Node> weak = weak_from_this();
    runAction(engine::Sequence::create({engine::DelayTime::create(kSlotsGoneDelay), engine::CallFunc::create([weak, slots] {
        auto m = std::dynamic_pointer_cast<S_mountain>(weak.lock());
        if (!m) return;
        bool first = true;
        for (const auto& w : slots) {
            auto g = w.lock();
            if (!g || !g->getParent()) continue;
            // Played once for the whole group, at the first slot that is still in the scene.
            if (first) zk::soundEffect().play(kSlotsGoneSound);
            first = false;
            // The slot's removal does not depend on the particle, which may be null.
            if (auto p = common::Tool::createParticle(kSlotsGoneParticle, m.get())) {
                p->setPosition(g->getPosition());
                p->setLocalZOrder(500);
            }
            g->setVisible(false);
            g->removeFromParent(true);
        }
        // Drops the slots just detached as well as expired ones; the loop above walked its own
        // list, so erasing here does not disturb it.
        std::erase_if(m->_grooveTab, [](const std::weak_ptr<S_groove>& s) {
            auto g = s.lock();
            return !g || !g->getParent();
        });
    })}));
    Main* main = Main::current();
    auto door = main ? std::dynamic_pointer_cast<S_stoneDoor>(main->_stoneDoor.lock()) : nullptr;
    // The removal of the slots is already under way and goes ahead without a door.
    if (!door) return;
    door->openDoor([weak] {
        if (auto m = std::dynamic_pointer_cast<S_mountain>(weak.lock())) m->_isActive = kSolved;
    });
}

void S_mountain::openDoorFeedback() {
    // Ends a shake already running, so the handle always stands for the only one and stopFeedback
    // can end it.
    if (_feedbackAct) stopAction(_feedbackAct);
    _feedbackAct = runAction(engine::Repeat::forever(engine::Sequence::create({
        engine::SkewTo::create(0.05, -0.1, 0),
        engine::SkewTo::create(0.05, 0.1, 0),
        engine::SkewTo::create(0.05, -0.05, 0),
        engine::SkewTo::create(0.05, 0, 0),
    })));
}

void S_mountain::stopFeedback() {
    if (!_feedbackAct) return;
    stopAction(_feedbackAct);
    _feedbackAct.reset();
    // The loop can be cut at any point of its 0.2 second round, so the remaining skew is brought
    // back to zero.
    runAction(engine::SkewTo::create(0.05, 0, 0));
}

// Holds back only the mountain's own children below kBoxCaveY, and only while a door exists and is
// not open; everything else may be taken.
bool S_mountain::canTakeOut(const common::DynamicNode& node) const {
    if (node.getParent() != this || node.getPositionY() >= kBoxCaveY) return true;
    const S_stoneDoor* door = stoneDoor();
    return !door || door->_status == S_stoneDoor::kOpen;
}

void S_mountain::nodeTouchBegan(common::DynamicNode& node) {
    // Once picked up, the box no longer counts as the mountain's, and box() gives null.
    if (node._categoryName == "d_box") _box.reset();
}

}  // namespace korvel_mermaidpark
