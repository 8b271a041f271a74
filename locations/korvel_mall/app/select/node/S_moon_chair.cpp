/*
 * Seats one character on a chair that rocks for as long as it is ridden, and lets taps toggle a
 * glow and start a short sway. A dropped character goes through staticJudgeNode, which gives it
 * the seat, and workAction, which starts rocking, sound and particle; roleTouchBegan frees the
 * seat and has stopWork undo this. Sway and rocking turn the same node and share _snd, so
 * workAction ends the sway first. _status tells whether the seat is taken, _workAct whether the
 * chair rocks.
 */
#include "locations/korvel_mall/app/select/node/S_moon_chair.h"

#include "common/layers/WorldRoot.h"
#include "common/objects/DynamicNode.h"
#include "common/objects/RoleNode.h"
#include "common/tool/ActionFn.h"
#include "common/tool/Tool.h"
#include "common/tool/ZimoTool.h"
#include "engine/Director.h"
#include "engine/particles/ParticleSystem.h"
#include "zk/actions/A.h"
#include "zk/services/Globals.h"
#include "zk/sound/SoundService.h"

namespace korvel_mall {

void S_moon_chair::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "s_moon_chair";
    _canPlaceRole = true;
    // Free and dark at every build, whatever the record holds.
    _status = 0;
    _isBright = false;
}

void S_moon_chair::loadOther() {
    // This fixed size, not the picture's, bounds the landing test and centres the particle.
    setContentSize(kSize);
    _imgNode = engine::Sprite::create(kDark);
    _imgNode->setAnchorPoint({0.5, 0});
    _imgNode->setPosition(158, -26);
    addChild(_imgNode);
    _cushion = engine::Sprite::create(kCushion);
    _cushion->setAnchorPoint({0.5, 0});
    _cushion->setPosition(122, 57);
    addChild(_cushion);
}

void S_moon_chair::initData() {
    // Works on a copy because workAction can add a particle to this node's children during the
    // loop.
    for (const auto& child : std::vector<engine::NodePtr>(getChildren())) {
        auto* rider = dynamic_cast<common::DynamicNode*>(child.get());
        if (!rider || rider->myType().empty()) continue;
        _status = 1;
        workAction(*rider);
        rider->setScale(kSeatScale * rider->_size / rider->holderSize());
    }
}

bool S_moon_chair::staticJudgeNode(common::DynamicNode& node, bool) {
    node.setScale(kSeatScale * node._size / node.holderSize());
    const engine::Vec2 p = referencePoint(node, true);
    auto* role = dynamic_cast<common::RoleNode*>(&node);
    // Landing needs y of 0 or more and x strictly between 0 and 320: on a free chair a character
    // at (160, 40) sits, one at (320, 40) goes to the floor.
    if (_status == 0 && role && node.isRole() && p.y >= 0 && p.x > 0 && p.x < kSize.width) {
        _status = 1;
        const double a = role->sitAction();
        // The result of sitAction lowers the seat point: 30 gives y = 90 - 30 = 60, before the
        // shift for a bottom-centre anchor.
        common::PlaceParams params;
        params.pos = engine::Vec2{120, 90 - a} + common::Tool::getChangeAnchorOffset(node, {0.5, 0});
        params.size = kSeatScale * node._size;
        node.placeNode(this, params);
        workAction(node);
        cushionScale(node);
        return true;
    }
    placeFloor(node);
    return true;
}

void S_moon_chair::workAction(common::DynamicNode& node) {
    if (_workAct) return;
    // Two actions turning one node would fight over its rotation. A sway cut short here doesn't
    // reach the callback that clears _isTouch, so stopWork clears it.
    if (_swingAct2) stopAction(_swingAct2);
    _swingAct2.reset();
    zk::sound().stopSound(_snd);
    _snd = zk::soundEffect().play(kRockSound);
    common::Tool::setEffect(_snd, {_position.x, 0});
    if (common::WorldRoot* root = common::ZimoTool::instance().rootNode()) {
        const double scale = zk::Globals::instance().KORVEL_BG_SCALE2;
        const double half = engine::Director::instance().getWinSize().width / 2;
        // Turns the middle of the screen into world units: root at -1000, half width 800 and scale
        // 2 give (1000 + 800) / 2 = 900. A zero scale counts as 1.
        zk::sound().setSoundAreaCenter({(-root->getPositionX() + half) / (scale != 0 ? scale : 1), 0});
    }
    loadParticle();
    setRotation(0);
    _workAct = zk::A::cycle({{"easing", "sineinout", {"rotateTo", kRockTime, kRockTo}},
                             {"easing", "sineinout", {"rotateTo", kRockTime, kRockBack}}})
                   .at(this);
    auto* role = dynamic_cast<common::RoleNode*>(&node);
    if (!role) return;
    // Part 1 is used as the head; a rider without it still sits and rocks, but doesn't cheer.
    auto it = role->_parts.find(1);
    if (it == role->_parts.end() || it->second.expired()) return;
    std::weak_ptr<engine::Node> weakRole = role->weak_from_this();
    std::weak_ptr<engine::Node> weakHead = it->second;
    zk::A::at(role, {{"delay", 0.5}, {"fn", [weakRole, weakHead] {
                         auto r = std::dynamic_pointer_cast<common::RoleNode>(weakRole.lock());
                         auto head = weakHead.lock();
                         if (!r || !head) return;
                         r->play_happy();
                         zk::A::cycle({{"easing", "sineinout", {"rotateTo", 0.5, 2}},
                                       {"easing", "sineinout", {"rotateTo", 0.5, -2}}})
                             .at(head);
                     }}});
}

void S_moon_chair::loadParticle() {
    // The particle is made once and kept; later riders restart it.
    if (_particle) {
        if (auto* ps = dynamic_cast<engine::ParticleSystem*>(_particle.get())) ps->resetSystem();
        return;
    }
    _particle = common::Tool::createParticle(kParticle, this, false);
    if (!_particle) return;
    _particle->setPosition(kSize.width / 2, 140);
    _particle->setLocalZOrder(500);
}

void S_moon_chair::cushionScale(common::DynamicNode& node) {
    if (!_cushion) return;
    // Starts from scale 1 so that a bounce cut short leaves no distortion. After 0.2 s the rider
    // dips by 5 and returns while the cushion spreads to 1.1 by 0.95 and recovers.
    _cushion->stopAllActions();
    _cushion->setScale(1);
    std::weak_ptr<engine::Node> weakNode = node.weak_from_this();
    std::weak_ptr<engine::Sprite> weakCushion = _cushion;
    zk::A::at(_cushion, {{"delay", 0.2}, {"fn", [weakNode, weakCushion] {
                             if (auto n = weakNode.lock())
                                 zk::A::at(n, {{"moveBy", 0.1, engine::Vec2{0, -5}}, {"moveBy", 0.1, engine::Vec2{0, 5}}});
                             if (auto c = weakCushion.lock())
                                 zk::A::at(c, {{"scaleTo", 0.1, 1.1, 0.95}, {"scaleTo", 0.1, 1}});
                         }}});
}

void S_moon_chair::stopWork() {
    if (!_workAct) return;
    stopAction(_workAct);
    _workAct.reset();
    _isTouch = false;
    zk::A::at(this, {{"rotateTo", 0.2, 0}});
    // Both calls need the handle, so it is emptied after them.
    zk::sound().stopSoundArea(_snd);
    zk::sound().stopSound(_snd);
    _snd = zk::kEmptySoundHandle;
    // The cast gives null when no particle was made, and the stop is then skipped.
    if (auto* ps = dynamic_cast<engine::ParticleSystem*>(_particle.get())) ps->stopSystem();
}

void S_moon_chair::roleTouchBegan(common::DynamicNode& node) {
    _status = 0;
    if (auto* role = dynamic_cast<common::RoleNode*>(&node)) {
        auto it = role->_parts.find(1);
        if (it != role->_parts.end())
            if (auto head = it->second.lock()) {
                // The head's sway never ends by itself, so it is stopped before the head is set
                // straight.
                head->stopAllActions();
                head->setRotation(0);
            }
        role->recovery();
    }
    stopWork();
}

void S_moon_chair::bright() {
    if (_imgNode) _imgNode->setPicture(_isBright ? kDark : kLit);
    _isBright = !_isBright;
}

common::DynamicNode* S_moon_chair::getTargetNode(engine::Vec2 point) const {
    return dynamic_cast<common::DynamicNode*>(common::ZimoTool::instance().getTouchNodeByPoint(point, {"DynamicNode"}));
}

bool S_moon_chair::onTouchBegan2(double x, double y, const engine::TouchEvent&) {
    if (!isTouchNotAlpha(x, y, true)) {
        // The touch goes on to what lies under this point: the world root offers it to the
        // next piece or item there, which picks an item up with this finger.
        common::DynamicNode* item = getTargetNode({x, y});
        _target = item ? std::static_pointer_cast<common::DynamicNode>(item->shared_from_this())
                       : std::shared_ptr<common::DynamicNode>();
        return false;
    }
    // The glow toggles on each opaque tap, but a sway starts only on a free chair that isn't
    // swaying already.
    bright();
    if (_isTouch || _status == 1) return false;
    _isTouch = true;
    _snd = zk::soundEffect().play(kSwaySound);
    common::ActionFn::SwingOptions options;
    options.frequency = kSwayFrequency;
    options.amplitude = kSwayAmplitude;
    std::weak_ptr<engine::Node> weak = weak_from_this();
    options.callback = [weak] {
        auto c = std::dynamic_pointer_cast<S_moon_chair>(weak.lock());
        if (!c) return;
        c->_isTouch = false;
        c->_swingAct2.reset();
        zk::sound().stopSound(c->_snd);
        c->_snd = zk::kEmptySoundHandle;
    };
    // Kept so that workAction can stop the sway; the callback lets go of it when the sway runs to
    // its end.
    _swingAct2 = common::ActionFn::swingAction2(*this, options);
    return false;
}

}  // namespace korvel_mall
