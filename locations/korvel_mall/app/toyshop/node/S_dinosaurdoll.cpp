/*
 * Turns a tap into one opening and closing of the mouth with either a particle burst or a flying
 * toy in between. A gift toy starts as a child of the doll with its record set aside in
 * _heldRecord; toyDown then moves it to the world root, files the record at the landing point and
 * flies it there. If the scene is left while the toy still waits in the mouth,
 * onExitTransitionStart does the filing instead. _isTouch locks the doll until the mouth has
 * closed, and _gift marks a toy that has not flown yet.
 */
#include "locations/korvel_mall/app/toyshop/node/S_dinosaurdoll.h"

#include <string>
#include <vector>

#include "common/layers/WorldRoot.h"
#include "common/records/Record.h"
#include "common/tool/Tool.h"
#include "common/tool/ZimoTool.h"
#include "engine/Random.h"
#include "engine/actions/Animate.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Ease.h"
#include "engine/actions/JumpBy.h"
#include "engine/actions/JumpTo.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "locations/korvel_mall/app/toyshop/layer/MainLayer.h"
#include "locations/korvel_mall/app/toyshop/node/D_toy.h"
#include "zk/services/Globals.h"
#include "zk/sound/SoundService.h"

namespace korvel_mall::toyshop {

namespace {

int randomInt(int a, int b) { return static_cast<int>(engine::Random::instance().integer(a, b)); }

std::vector<std::string> mouthFrames(bool closing) {
    std::vector<std::string> frames;
    for (int i = 1; i <= S_dinosaurdoll::kFrames; ++i)
        frames.push_back("toyshop/static/doll/" + std::to_string(closing ? S_dinosaurdoll::kFrames + 1 - i : i) + ".png");
    return frames;
}

engine::ActionPtr inOut(engine::ActionIntervalPtr a) {
    return engine::Ease::create(std::move(a), engine::Easing(engine::Easing::Curve::SineInOut));
}

}  // namespace

void S_dinosaurdoll::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "s_dinosaurdoll";
    _size = kSize;
    // The first burst is random; after that loadParticle steps through the three in order.
    _particleIndex = randomInt(1, 3);
}

void S_dinosaurdoll::loadDisplay() {
    _imgName = "toyshop/static/doll/1.png";
    common::StaticNode::loadDisplay();
}

void S_dinosaurdoll::loadOther() {
    // Main gets a pointer to the doll here, so this must run when the doll is already owned by a
    // shared_ptr.
    if (Main* main = Main::current()) main->_dinosaurdoll = std::static_pointer_cast<common::StaticNode>(shared_from_this());
    auto mouth = engine::Sprite::create("toyshop/static/doll/mouth.png");
    mouth->setScaleX(0.9);
    mouth->setPosition({77.8, 132.6});
    addChild(mouth, -10);
}

bool S_dinosaurdoll::onTouchBegan2(double, double, const engine::TouchEvent&) {
    if (_isTouch) return false;
    _isTouch = true;
    touchAction();
    return false;
}

void S_dinosaurdoll::touchAction() {
    zk::soundEffect().play(kTapSound);
    // The count runs 1, 2, 3, 4, 1 and so on, and only 1 asks for a toy. If loadGift returns null,
    // that round becomes a burst instead.
    _touchCnt = _touchCnt % 4 + 1;
    std::shared_ptr<D_toy> toy = _touchCnt == 1 ? loadGift() : nullptr;
    const double wait = toy ? 0.6 : 1;
    std::weak_ptr<engine::Node> weakToy = toy;
    // Runs once the mouth is open. The toy is held weakly because it may be gone by then; each
    // stage locks it again and quietly ends if that fails. The short dip of 5 comes before the
    // spit.
    engine::ActionPtr middle = toy ? engine::CallFunc::create([this, weakToy] {
        auto t = std::dynamic_pointer_cast<D_toy>(weakToy.lock());
        if (!t) return;
        std::weak_ptr<engine::Node> again = t;
        t->runAction(engine::Sequence::create({engine::MoveBy::create(0.1, {0, -5}), engine::CallFunc::create([this, again] {
                                                   if (auto spat = std::dynamic_pointer_cast<D_toy>(again.lock())) toyDown(*spat);
                                               })}));
    })
                                   : engine::CallFunc::create([this] { loadParticle(); });
    // Open, act, wait, close: the order carries the state. _isTouch is cleared in the last step
    // only, so two rounds cannot share _particle or _gift.
    runAction(engine::Sequence::create(
        {engine::Animate::create(mouthFrames(false), kFrameTime), middle, engine::DelayTime::create(wait),
         engine::CallFunc::create([this] {
             // _particle is null in a round that spits a toy. In a burst round the emission stops
             // here, but the system stays until the mouth is shut, which gives the particles
             // already out time to fade.
             if (_particle) _particle->stopSystem();
             zk::soundEffect().play(kCloseSound);
         }),
         engine::Animate::create(mouthFrames(true), kFrameTime), engine::CallFunc::create([this] {
             if (_particle) _particle->removeFromParent();
             _particle = nullptr;
             _isTouch = false;
         })}));
}

void S_dinosaurdoll::loadParticle() {
    const int n = _particleIndex;
    _particle = std::dynamic_pointer_cast<engine::ParticleSystem>(
        common::Tool::createParticle("konglong" + std::to_string(n) + "lz", this, false));
    _particle->setPosition(kMouth);
    _particle->setLocalZOrder(10);
    // Cancels the doll's own size for this child: 1 / 1.45 is about 0.69.
    _particle->setScale(1 / _size);
    const char* sound = kBurstSounds[n - 1];
    if (zk::soundEffect().has(sound)) zk::soundEffect().play(sound);
    // Steps 1 to 2, 2 to 3 and 3 back to 1. Both the particle name and the sound index above use
    // the old value n.
    _particleIndex = n % 3 + 1;
}

std::shared_ptr<D_toy> S_dinosaurdoll::loadGift() {
    nlohmann::json params = {{"tag", randomInt(2, 4)}, {"position", {kMouth.x, kMouth.y}}, {"isNew", true}};
    auto toy = std::dynamic_pointer_cast<D_toy>(common::ZimoTool::instance().loadUI(common::Record::make("D_toy", params), this));
    if (!toy) return nullptr;
    // Divided by the doll's size because the toy is its child for now; toyDown uses 0.8 * _size
    // without the division, so the toy looks equally big after the move.
    toy->setScale(0.8 * toy->_size / _size);
    toy->setPositionY(kMouth.y - 0.3 * toy->getContentSize().height);
    // Above the mouth picture at -10, yet still behind the doll.
    toy->setLocalZOrder(-1);
    toy->_ignoreTouch = true;
    // Out of the saved layout until it flies.
    toy->_heldRecord = toy->_myInfo;
    // The record must be in _heldRecord before this call, since fileOnFloor takes it back from
    // there.
    toy->clearNodeData();
    _gift = toy;
    return toy;
}

void S_dinosaurdoll::fileOnFloor(D_toy& toy, engine::Vec2 q) {
    // Only a held record is moved back, so a toy that already has its own keeps it. The depth
    // follows the height on the floor: y = 50 gives -500, and a lower spot gives a larger value,
    // nearer the front.
    if (toy._heldRecord) toy._myInfo = std::move(toy._heldRecord);
    toy._heldRecord = nullptr;
    common::ZimoTool::instance().saveOnItsWay(toy, q, static_cast<int>(-10 * q.y));
}

void S_dinosaurdoll::onExitTransitionStart() {
    common::StaticNode::onExitTransitionStart();
    auto toy = _gift.lock();
    common::WorldRoot* root = common::ZimoTool::instance().rootNode();
    // Acts only on a toy that is still the doll's child with its record held. One in flight has
    // been filed by toyDown, which also emptied _gift.
    if (!toy || !toy->_heldRecord || !root || toy->getParent() != this) return;
    // The middle of the strip its flight would land on.
    const double scale = zk::Globals::instance().KORVEL_BG_SCALE2;
    const engine::Vec2 mouth = convertToWorldSpace(kMouth);
    // Uses fixed middle values in place of the random landing: (-90 + 140) / 2 is 25 across, and
    // (5 + 30) / 2 is 17.5, taken as 17, below the doll.
    fileOnFloor(*toy, root->convertToNodeSpace({mouth.x + kFrontShift, getBottomY() - kFrontDrop * scale}));
}

void S_dinosaurdoll::toyDown(D_toy& toy) {
    common::ZimoTool& zt = common::ZimoTool::instance();
    common::WorldRoot* root = zt.rootNode();
    if (!root || !toy.getParent()) return;
    const double scale = zk::Globals::instance().KORVEL_BG_SCALE2;
    // Read before the toy changes parent, since its position means something only in the old
    // parent's space.
    const engine::Vec2 screen = toy.getParent()->convertToWorldSpace(toy.getPosition());
    const engine::Vec2 landing{screen.x + randomInt(-90, 140), getBottomY() - randomInt(5, 30) * scale};
    // Onto the world root, where it shows now.
    auto keep = std::static_pointer_cast<D_toy>(toy.shared_from_this());
    // keep owns the toy between the two parents; _gift is weak and would not hold it.
    toy.removeFromParent();
    root->addChild(keep);
    toy.setHolder(nullptr);
    toy.setScale(0.8 * toy._size);
    toy.setPosition(root->convertToNodeSpace(screen));
    const engine::Vec2 q = root->convertToNodeSpace(landing);
    toy.setLocalZOrder(static_cast<int>(-10 * q.y));
    _gift.reset();
    // Filed where it lands from now on: a shop left during the flight keeps it there.
    fileOnFloor(toy, q);
    // Spins about its middle on the way.
    const double half = toy.getContentSize().height / 2;
    toy.setAnchorPoint({0.5, 0.5});
    // Moving the anchor from the base to the middle would make the toy drop on screen, so it is
    // raised by half its drawn height: 100 high at scale 0.8 gives 40.
    toy.setPosition(toy.getPosition() + engine::Vec2{0, half * toy.getScaleY()});
    zk::soundEffect().play(kSpitSound);
    std::weak_ptr<engine::Node> weak = keep;
    toy.runAction(engine::Sequence::create(
        {engine::Spawn::create({inOut(engine::JumpTo::create(kFlightTime, q + engine::Vec2{0, half}, kFlightHeight, 1)),
                                inOut(engine::RotateBy::create(kFlightTime, 720)),
                                inOut(engine::ScaleTo::create(kFlightTime, toy._size))}),
         engine::CallFunc::create([weak, q] {
             auto t = std::dynamic_pointer_cast<D_toy>(weak.lock());
             if (!t) return;
             // Undoes the anchor change of the flight, so that q is again the point where the base
             // stands. This comes before the save, which then records the toy as it rests.
             t->setAnchorPoint({0.5, 0});
             t->setPosition(q);
             common::Tool::loadCommonFloorPar(*t);
             t->updateNodeData();
             common::ZimoTool::instance().saveData(*t, q);
             t->playClickSound(3);
             t->runAction(engine::Sequence::create({engine::JumpBy::create(0.2, {0, 0}, 20, 1), engine::CallFunc::create([weak] {
                                                        auto landed = std::dynamic_pointer_cast<D_toy>(weak.lock());
                                                        if (!landed) return;
                                                        // loadGift turned touches off; they come back only
                                                        // after the small landing hop, so the toy cannot be
                                                        // grabbed while these actions still move it.
                                                        landed->_ignoreTouch = false;
                                                        landed->toyAction();
                                                    })}));
         })}));
}

}  // namespace korvel_mall::toyshop
