/*
 * Runs the sheep's reaction to a tap as one action sequence: a squash, then either a lamb or a
 * cloud, then a pause and the clean-up that lets the next tap in. A lamb is built as the sheep's
 * child with its record set aside in _unsaved; toyDown moves it to the world root, lets it jump,
 * and gives the record back on landing, when it is saved. Drops take another path: staticJudgeNode
 * refuses or accepts the node and places it within the band on the back.
 */
#include "locations/korvel_nursery/app/nursery/node/S_sheep.h"

#include "common/objects/DynamicNode.h"
#include "common/objects/RoleNode.h"
#include "common/records/Params.h"
#include "common/records/Record.h"
#include "common/tool/Tool.h"
#include "common/tool/ZimoTool.h"
#include "common/layers/WorldRoot.h"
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
#include "engine/nodes/Sprite.h"
#include "engine/particles/ParticleSystem.h"
#include "locations/korvel_nursery/app/nursery/layer/MainLayer.h"
#include "zk/geometry/TH.h"
#include "zk/random/N.h"
#include "zk/services/Globals.h"
#include "zk/sound/SoundService.h"

namespace korvel_nursery {
namespace {
const engine::Easing kSine{engine::Easing::Curve::SineInOut};
engine::ActionPtr sine(engine::ActionIntervalPtr a) { return engine::Ease::create(std::move(a), kSine); }
void effect(const char* id) { zk::soundEffect().play(id, false); }
constexpr double kGiftPause = 0.6;
constexpr double kParticlePause = 1.0;
}  // namespace

void S_sheep::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "s_sheep";
    _imgName = "nursery/static/sheep/1.png";
    _touchCnt = 0;
    _particleIndex = zk::N::random(1, 3);
    // Babies ride on it and are built on it again: it holds characters.
    _canPlaceRole = true;
}

void S_sheep::onRender() {
    if (Main* m = Main::current()) m->_sheep = std::static_pointer_cast<common::StaticNode>(shared_from_this());
    common::StaticNode::onRender();
}

void S_sheep::loadOther() {
    auto shadow = engine::Sprite::create("nursery/static/sheep/2.png");
    shadow->setPosition({141.7, 29.3});
    addChild(shadow, -10);
    _shadow = shadow;
}

// loadOther made the shadow a child of the sheep; here it moves to the sheep's own parent, one
// step below it, so the squash of a tap does not deform it.
void S_sheep::initData() {
    if (_shadow && getParent()) common::Tool::resetParent(*_shadow, *getParent(), getLocalZOrder() - 1);
}

bool S_sheep::onTouchBegan2(double, double, const engine::TouchEvent&) {
    // A tap during a running reaction is swallowed. The flag is cleared by the last step of
    // touchAction's sequence, so anything that stops the sheep's actions early must clear it too.
    if (_isTouch) return true;
    _isTouch = true;
    touchAction();
    return true;
}

void S_sheep::touchAction() {
    effect("sfx26106041");
    // The sequence ends at the scales read here, so they must be the resting ones; _isTouch sees
    // to it that no tap reads them in the middle of a squash.
    const double sx = getScaleX(), sy = getScaleY();
    // Turns 0 into 1, 1 into 2 and 2 back into 1, so the first tap after loading gives a lamb.
    _touchCnt = _touchCnt % 2 + 1;
    std::shared_ptr<common::DynamicNode> toy;
    if (_touchCnt == kGiftTap) toy = loadGift();
    std::weak_ptr<common::DynamicNode> weakToy = toy;
    // The steps below run later, when the sheep or the lamb may be gone, so they hold weak
    // pointers and check them each time.
    std::weak_ptr<engine::Node> weak = weak_from_this();
    auto self = [weak] { return std::dynamic_pointer_cast<S_sheep>(weak.lock()); };
    engine::ActionPtr middle = engine::CallFunc::create([self, weakToy] {
        auto sheep = self();
        if (!sheep) return;
        // When loadGift gave no lamb, _touchCnt is still kGiftTap, so neither branch runs and the
        // sheep just finishes its squash.
        if (auto t = weakToy.lock()) {
            t->runAction(engine::Sequence::create({engine::MoveBy::create(0.1, {0, -5}), engine::CallFunc::create([self, weakToy] {
                auto s = self();
                auto lamb = weakToy.lock();
                if (s && lamb) s->toyDown(lamb);
            })}));
        } else if (sheep->_touchCnt == kParticleTap) {
            sheep->loadParticle();
        }
    });
    runAction(engine::Sequence::create(
        {engine::ScaleTo::create(0.1, 1.15 * sx, 0.9 * sy), engine::ScaleTo::create(0.1, 1.1 * sx, 0.95 * sy),
         engine::ScaleTo::create(0.1, sx, sy), middle, engine::ScaleTo::create(0.1, 1.1 * sx, 0.95 * sy),
         engine::ScaleTo::create(0.1, sx, sy),
         engine::DelayTime::create(_touchCnt == kGiftTap ? kGiftPause : kParticlePause),
         engine::CallFunc::create([self] {
             auto s = self();
             if (!s) return;
             // _particle is reset at the end of each reaction, so after a gift tap it is empty
             // here and the sound is skipped.
             if (auto p = std::dynamic_pointer_cast<engine::ParticleSystem>(s->_particle.lock())) {
                 p->stopSystem();
                 effect("sfx26106042");
             }
         }),
         engine::CallFunc::create([self] {
             auto s = self();
             if (!s) return;
             if (auto p = s->_particle.lock(); p && p->getParent()) p->removeFromParent();
             s->_particle.reset();
             s->_isTouch = false;
         })}));
}

std::shared_ptr<common::DynamicNode> S_sheep::loadGift() {
    auto rec = common::Record::make("D_toy", {{"tag", zk::N::random(33, 37)},
                                              {"position", common::Params::fromPoint(kGiftPlace)},
                                              {"isNew", true}});
    auto toy = std::dynamic_pointer_cast<common::DynamicNode>(common::ZimoTool::instance().loadUI(rec, this));
    if (!toy) return nullptr;
    // As a child the lamb is also scaled by the sheep, and dividing by _size cancels that. With a
    // lamb of size 1 on a sheep of size 0.5 this sets 1.6, which shows as 0.8, the same scale
    // toyDown sets under the root.
    toy->setScale(0.8 * toy->_size / _size);
    // A lamb 100 high starts at y 131.4 - 30 = 101.4.
    toy->setPositionY(kGiftPlace.y - 0.3 * toy->getContentSize().height);
    toy->setLocalZOrder(-1);
    toy->_ignoreTouch = true;
    _unsaved[toy.get()] = toy->_myInfo;
    toy->_myInfo.reset();
    return toy;
}

void S_sheep::toyDown(const std::shared_ptr<common::DynamicNode>& toy) {
    common::ZimoTool& zt = common::ZimoTool::instance();
    common::WorldRoot* root = zt.rootNode();
    if (!root) return;
    common::RecordPtr record;
    if (auto it = _unsaved.find(toy.get()); it != _unsaved.end()) {
        record = it->second;
        _unsaved.erase(it);
    }
    effect("sfx26118039");
    const double scale = zk::Globals::instance().KORVEL_BG_SCALE2;
    // The world position is taken before the change of parent and converted back after it, so the
    // lamb does not jump aside when it leaves the sheep.
    const engine::Vec2 from = toy->getParent()->convertToWorldSpace(toy->getPosition());
    engine::Vec2 landing{from.x + zk::N::random(0, 140), getBottomY() - zk::N::random(5, 30) * scale};
    toy->changeParent(root, toy->getLocalZOrder());
    toy->setPosition(root->convertToNodeSpace(from));
    toy->setScale(0.8 * toy->_size);
    landing = root->convertToNodeSpace(landing);
    // The depth comes from the floor point, before half the height is added: a landing at y 80
    // gets -800 and one at y 100 gets -1000, so the nearer lamb is drawn in front.
    toy->setLocalZOrder(-10 * landing.y);
    landing.y += toy->getContentSize().height / 2;
    // The lamb spins about its middle, which is why the target was raised by half its height; on
    // landing the anchor goes back to the bottom middle.
    common::Tool::changeAnchorP(*toy, {0.5, 0.5});
    effect("sfx26106047");
    std::weak_ptr<common::DynamicNode> weak = toy;
    toy->runAction(engine::Sequence::create(
        {engine::Spawn::create({sine(engine::JumpTo::create(0.6, landing, 160, 1)), sine(engine::RotateBy::create(0.6, 720)),
                                engine::ScaleTo::create(0.6, toy->_size)}),
         engine::CallFunc::create([weak, record] {
             auto t = weak.lock();
             if (!t) return;
             // The record has to be back in place before the lamb's data is updated and saved
             // below.
             if (record) t->_myInfo = record;
             common::Tool::changeAnchorP(*t, {0.5, 0});
             common::Tool::loadCommonFloorPar(*t);
             t->updateNodeData();
             // It lies on the floor now, no longer held by the sheep.
             t->setHolder(nullptr);
             common::ZimoTool::instance().saveData(*t, t->getPosition());
             t->playClickSound(3);
         }),
         engine::JumpBy::create(0.2, {0, 0}, 20, 1), engine::CallFunc::create([weak] {
             // The lamb can be touched only after the last small hop, so a pick-up cannot cut into
             // the landing steps.
             if (auto t = weak.lock()) t->_ignoreTouch = false;
         })}));
}

void S_sheep::loadParticle() {
    // Alternates between 1 and 2, and a first index of 3 gives 2. The value chooses the cloud's
    // height, 80 or 100, and is stored for the next cloud.
    const int k = _particleIndex % 2 + 1;
    auto p = common::Tool::createParticle("kipo_sheep", this, false);
    if (p) {
        p->setLocalZOrder(10);
        // Cancels the sheep's own scale, so the cloud looks the same size on a sheep of any size.
        p->setScale(1 / _size);
        p->setPosition({200, k == 2 ? 100.0 : 80.0});
        _particle = p;
    }
    effect("sfx26118040");
    _particleIndex = k;
}

bool S_sheep::staticJudgeNode(common::DynamicNode& node, bool) {
    const engine::Rect box = node.getWorldBoundingBox();
    const double w = box.size.width, h = box.size.height;
    const engine::Vec2 bottom{box.midX(), box.minY()};
    if (node._canPlaceRole) return false;
    if (zk::TH::isTouchAlpha(*this, bottom.x, bottom.y)) return false;
    // Children of every kind count here, a waiting lamb or a cloud as well as riders; a drop is
    // still taken at exactly kMaxChildren.
    if (getChildrenCount() > static_cast<std::size_t>(kMaxChildren)) return false;
    if (!(w < kMaxRider && h < kMaxRider)) return false;
    if (node._categoryName != "baby" && !node.isItem()) return false;
    const engine::Vec2 off = common::Tool::getChangeAnchorOffset(node, {0.5, 0});
    engine::Vec2 p = convertToNodeSpace(bottom) - off;
    // Half the width is kept free at both ends, so a rider 100 wide is held between x 110 and 190,
    // and its height on the back between 160 and 170.
    common::Tool::limitNodePos(p, kRideLeft + w / 2, kRideRight - w / 2, kRideLow, kRideHigh);
    p = p + off;
    effect("sfx26102046");
    common::PlaceParams params;
    params.pos = p;
    if (auto* role = dynamic_cast<common::RoleNode*>(&node)) {
        role->play_happy();
        role->playClickSound(3);
        // The character has just made its own sound, so the placing is asked to make none.
        params.noSnd = true;
    }
    node.placeNode(this, params);
    return true;
}

}  // namespace korvel_nursery
