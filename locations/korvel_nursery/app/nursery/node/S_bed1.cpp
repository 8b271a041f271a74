/*
 * Runs a baby bed in three styles that share one set of drop, pick-up and tap handlers, with the
 * tag choosing pictures and effects. A drop goes through staticJudgeNode, which places a baby or
 * small item, fits the quilt and starts the style's effect; roleTouchBegan undoes this when the
 * baby is lifted. _status says whether a baby lies in the bed, while _isTouch blocks taps during
 * an animation. initData has to run after the children are restored, since it rebuilds the
 * sleeping state from them. For the curtained style a separate mask node in the parent intercepts
 * touches and drops while the curtains are closed.
 */
#include "locations/korvel_nursery/app/nursery/node/S_bed1.h"

#include <algorithm>

#include "common/objects/DynamicNode.h"
#include "common/objects/RoleNode.h"
#include "common/objects/S_normal.h"
#include "common/records/Params.h"
#include "common/tool/ActionFn.h"
#include "common/tool/Tool.h"
#include "common/tool/ZimoTool.h"
#include "engine/actions/Animate.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Ease.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/nodes/Sprite.h"
#include "engine/particles/ParticleSystem.h"
#include "locations/korvel_nursery/app/nursery/layer/MainLayer.h"
#include "locations/korvel_nursery/app/nursery/node/S_bedlamp.h"
#include "zk/geometry/TH.h"
#include "zk/sound/SoundService.h"

namespace korvel_nursery {
namespace {
const engine::Easing kSine{engine::Easing::Curve::SineInOut};
engine::ActionPtr sine(engine::ActionIntervalPtr a) { return engine::Ease::create(std::move(a), kSine); }
constexpr double kCurtainFrame = 0.05;
constexpr double kLampSpeed = 0.15;
std::vector<std::string> curtainFrames(bool closing) {
    std::vector<std::string> f;
    // Frames run 1 to 7 for closing and 7 to 1 for opening, so picture 7 is the fully closed
    // curtain that close also shows directly.
    for (int i = 1; i <= 7; ++i) f.push_back("nursery/static/bed1/curtain/" + std::to_string(closing ? i : 8 - i) + ".png");
    return f;
}
}  // namespace

void S_bed1::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "s_bed1";
    // dropBox uses _tag - 1 as an index into three boxes, so a tag outside 1 to 3 must not get
    // past this point.
    if (_tag < kCurtained || _tag > kCradle) _tag = kCurtained;
    if (_imgName.empty()) _imgName = "nursery/static/bed1/1.png";
    _canPlaceRole = true;
    // Any stored value other than 2 counts as open.
    _curtainStatus = common::Params::integer(params, "curtainStatus", kOpen) == kClosed ? kClosed : kOpen;
    _bedStatus = 1;
    // Starts as empty even if a baby was saved in the bed; initData finds the child and sets it
    // through bedPlaceRole.
    _status = 0;
}

std::shared_ptr<engine::Sprite> S_bed1::picture(const std::string& name, engine::Vec2 pos, double z, engine::Vec2 anchor) {
    auto s = engine::Sprite::create(name);
    s->setAnchorPoint(anchor);
    s->setPosition(pos);
    addChild(s, z);
    return s;
}

void S_bed1::loadOther() {
    if (_tag == kCurtained) loadStyle1();
    else if (_tag == kLampBed) loadStyle2();
    else loadStyle3();
}

void S_bed1::loadStyle1() {
    // Both curtains use the same picture and hang from the same point; the second is mirrored and
    // anchored at 0.1 instead of 0.9, so they spread to opposite sides with a small overlap.
    _curtainTbl[0] = picture("nursery/static/bed1/curtain/1.png", {94.1, 204.8}, 500, {0.9, 1});
    _curtainTbl[1] = picture("nursery/static/bed1/curtain/1.png", {94.1, 204.8}, 500, {0.1, 1});
    _curtainTbl[1]->setFlippedX(true);
    picture("nursery/static/bed1/top.png", {92.2, 42.36}, 499);
    _moon = picture("nursery/static/bed1/2.png", {95.6, 203.5}, 600, {0.5, 0});
    _moon->setFlippedX(true);
    // The anchor on the right edge keeps the foot end still while changeQuilt stretches the quilt
    // to the left. Its z of 2 puts it over a baby, which is placed at 1, and below the front board
    // at 499.
    _quilt = picture("nursery/static/bed1/quilt1.png", {156.4, 64.5}, 2, {1, 0.5});
    _wheel1_1 = picture("nursery/static/bed1/wheel.png", {34.0, 2.4}, 1);
    _wheel2_1 = picture("nursery/static/bed1/wheel.png", {155.5, 2.4}, 1);
    _shadow = picture("nursery/static/bed1/shadow.png", {91.5, 30.1}, -1);
}

void S_bed1::loadStyle2() {
    picture("nursery/static/bed1/2/2.png", {87.7, 38.2}, 499);
    _quilt = picture("nursery/static/bed1/quilt2.png", {150.0, 55.4}, 2, {1, 0.5});
    picture("nursery/static/bed1/2/stick.png", {90.6, 140.8}, -1);
    _wheel1_1 = picture("nursery/static/bed1/wheel.png", {31.0, -3.8}, 1);
    _wheel2_1 = picture("nursery/static/bed1/wheel.png", {152.9, -3.7}, 1);
    _shadow = picture("nursery/static/bed1/shadow.png", {87.7, 31.8}, -1);
}

void S_bed1::loadStyle3() {
    picture("nursery/static/bed1/3/2.png", {95.5, 72.8}, 499);
    _quilt = picture("nursery/static/bed1/quilt3.png", {170, 89.7}, 2, {1, 0.5});
    _shadow = picture("nursery/static/bed1/3/3.png", {100.6, 37.9}, 2);
    // The extra width also shifts the effects that are centred on half the content width.
    setContentSize({getContentSize().width + kCradleExtraWidth, getContentSize().height});
}

void S_bed1::initData() {
    // The shadow moves to the bed's parent, one layer below the bed, so it does not tilt when the
    // cradle rocks. From then on it no longer follows the bed and needs its own actions.
    if (_shadow && getParent()) common::Tool::resetParent(*_shadow, *getParent(), getLocalZOrder() - 1);
    // Children are collected first, so the loop that handles them does not depend on the child
    // list staying unchanged.
    std::vector<std::shared_ptr<common::DynamicNode>> held;
    for (const auto& c : getChildren())
        if (auto d = std::dynamic_pointer_cast<common::DynamicNode>(c)) held.push_back(d);
    for (const auto& d : held) {
        if (auto* role = dynamic_cast<common::RoleNode*>(d.get())) {
            // A baby that was already in the bed is laid down without sound, and the lamp or
            // rocking starts again.
            bedPlaceRole(*role, true);
            changeQuilt(*role, 0);
            workAction(*role);
            role->setScale(role->_size * 0.8);
            role->updateNodeData();
        } else if (d->isItem()) {
            d->setScale(d->_size * 0.8);
        }
    }
    if (_tag == kCurtained) {
        // The mask has to exist before close(true), which makes it active for a bed saved with
        // closed curtains.
        loadMask();
        if (_curtainStatus == kClosed) close(true);
    }
}

void S_bed1::onExitTransitionStart() {
    common::StaticNode::onExitTransitionStart();
    if (_tag == kCurtained && _myInfo) _myInfo->params["curtainStatus"] = _curtainStatus;
}

int S_bed1::itemsInBed() const {
    int n = 0;
    for (const auto& c : getChildren())
        if (auto* o = dynamic_cast<common::SceneObject*>(c.get()); o && o->isItem()) ++n;
    return n;
}

common::RoleNode* S_bed1::babyInBed() const {
    for (const auto& c : getChildren())
        if (auto* r = dynamic_cast<common::RoleNode*>(c.get())) return r;
    return nullptr;
}

void S_bed1::bedPlaceRole(common::RoleNode& role, bool noSnd) {
    // The lying pose alternates from one placement to the next: _bedStatus goes 1 to 2 and passes
    // 1, the next time it goes 2 to 1 and passes 2.
    _bedStatus = _bedStatus == 1 ? 2 : 1;
    _status = 1;
    role.lieLeftAction(noSnd, _bedStatus == 2 ? 1 : 2);
}

// Stretches the quilt from its fixed right edge to the baby's head plus disX. With the edge at
// 156, the head at 60, disX 10 and a picture 80 wide, the scale is 106 / 80 = 1.325. Nodes that
// are not characters leave the quilt as it is.
void S_bed1::changeQuilt(common::DynamicNode& node, double disX) {
    auto* role = dynamic_cast<common::RoleNode*>(&node);
    if (!role || !_quilt) return;
    // Used when the head part is missing or not attached.
    double d = 45;
    auto it = role->_parts.find(1);
    if (it != role->_parts.end())
        if (auto head = it->second.lock(); head && head->getParent()) {
            const double quiltX = _quilt->getParent()->convertToWorldSpace(_quilt->getPosition()).x;
            const double headX = head->getParent()->convertToWorldSpace(head->getPosition()).x;
            d = quiltX - headX;
        }
    const double width = _quilt->getContentSize().width;
    if (width > 0) _quilt->setScaleX((d + disX) / width);
}

void S_bed1::workAction(common::DynamicNode&) {
    if (_tag == kLampBed) {
        Main* m = Main::current();
        // The lamp is a separate node reached through the main layer, and either may be absent;
        // then the baby simply sleeps without light.
        if (auto lamp = m ? m->_bedlamp.lock() : nullptr) lamp->startEffect(kLampSpeed);
    } else if (_tag == kCradle) {
        workAction3();
    }
}

void S_bed1::stopWork(common::DynamicNode&) {
    if (_tag == kLampBed) {
        Main* m = Main::current();
        if (auto lamp = m ? m->_bedlamp.lock() : nullptr) lamp->stopEffect();
    } else if (_tag == kCradle) {
        stopWork3();
    }
}

void S_bed1::stopSnd() {
    if (_snd == zk::kEmptySoundHandle) return;
    zk::sound().stopSoundArea(_snd);
    zk::sound().stopSound(_snd);
    // Clearing the handle makes a repeated call harmless and marks _snd as free for the next
    // sound.
    _snd = zk::kEmptySoundHandle;
}

void S_bed1::loadParticle() {
    // The particle node is created once and restarted afterwards; stopWork3 stops it but keeps it
    // for reuse.
    if (_particle) {
        _particle->resetSystem();
        return;
    }
    _particle = std::dynamic_pointer_cast<engine::ParticleSystem>(common::Tool::createParticle("xiaomalz", this, false));
    if (!_particle) return;
    _particle->setLocalZOrder(500);
    _particle->setPosition({getContentSize().width / 2, 140});
}

void S_bed1::workAction3() {
    // A set _workAct means the cradle is rocking, so a second call must not stack another endless
    // rotation on top.
    if (_workAct) return;
    // _snd holds a single handle; a tap sound still playing would be lost track of if it were
    // overwritten.
    stopSnd();
    _snd = zk::soundEffect().play("sfx26118007", true);
    common::Tool::setEffect(static_cast<int>(_snd), {getPositionX(), 0});
    loadParticle();
    _workAct = runAction(engine::Repeat::forever(
        engine::Sequence::create({sine(engine::RotateTo::create(1, 2.4)), sine(engine::RotateTo::create(1, -1.5))})));
    if (_shadow)
        _shadow->runAction(engine::Repeat::forever(engine::Sequence::create(
            {sine(engine::ScaleTo::create(1, 0.9, 1)), sine(engine::ScaleTo::create(1, 1, 1))})));
}

void S_bed1::stopWork3() {
    // Does nothing unless the cradle is rocking, so a tap swing in progress keeps its _isTouch
    // gate.
    if (!_workAct) return;
    stopAction(_workAct);
    _workAct.reset();
    _isTouch = false;
    // The rocking can be cut off at any angle between 2.4 and -1.5 degrees, so the cradle turns
    // back upright.
    runAction(engine::RotateTo::create(0.2, 0));
    if (_shadow) {
        _shadow->stopAllActions();
        _shadow->setScale(1);
    }
    stopSnd();
    if (_particle) _particle->stopSystem();
}

void S_bed1::cartPlaceFloorAction() {
    zk::soundEffect().play("sfx26101004", false);
    // Blocks taps for the 0.7 seconds of the roll. The callback holds a weak pointer, so a bed
    // removed in the meantime is neither kept alive nor touched.
    _isTouch = true;
    std::weak_ptr<engine::Node> weak = weak_from_this();
    runAction(engine::Sequence::create({engine::MoveBy::create(0.4, {10, 0}), engine::MoveBy::create(0.3, {-10, 0}),
                                        engine::CallFunc::create([weak] {
                                            if (auto b = std::dynamic_pointer_cast<S_bed1>(weak.lock())) b->_isTouch = false;
                                        })}));
    if (_shadow)
        _shadow->runAction(engine::Sequence::create({engine::MoveBy::create(0.4, {7, 0}), engine::MoveBy::create(0.3, {-7, 0})}));
    for (const auto& wheel : {_wheel1_1, _wheel2_1})
        if (wheel)
            wheel->runAction(engine::Sequence::create({engine::RotateBy::create(0.4, 360), engine::RotateBy::create(0.3, -30)}));
}

engine::Vec2 S_bed1::confirmPos(const common::DynamicNode& node) const {
    const common::ZimoTool& zt = common::ZimoTool::instance();
    engine::Vec2 front = zt.getFloorPoint(*this, nullptr, true);
    // The landing line lies 20 below the bed's floor point. With that point at y 100, a node at
    // 120 is brought down to 80, while one at 50 stays at 50. The final limit of 20 is applied
    // after the anchor offset.
    front.y -= 20;
    const engine::Vec2 own = zt.getFloorPoint(node);
    engine::Vec2 p{own.x, own.y <= front.y ? own.y : front.y};
    p = p + common::Tool::getChangeAnchorOffset(node, {0.5, 0});
    p.y = std::max(p.y, 20.0);
    return p;
}

bool S_bed1::staticJudgeNode(common::DynamicNode& node, bool) {
    const engine::Vec2 p = referencePoint(node, true);
    const double w = referenceWidth(node, true);
    const Box& b = dropBox();
    auto inBox = [&](engine::Vec2 q) { return q.x >= b.x && q.x <= b.x + b.w && q.y >= b.y && q.y <= b.y + b.h; };
    auto* role = dynamic_cast<common::RoleNode*>(&node);
    // Stays empty unless one of the two branches accepts the node; placement below depends on it.
    std::optional<engine::Vec2> point;
    double z = 0, size = 0.8;
    // A baby needs a free bed with at most four items in it. Either its reference point or the
    // point half its width higher may lie in the drop box, so a baby held slightly low is still
    // accepted.
    if (role && role->isBaby() && _status == 0 && itemsInBed() <= kMaxItemsForBaby &&
        (inBox(p) || inBox({p.x, p.y + w / 2}))) {
        bedPlaceRole(*role);
        role->roleNodeFall();
        const double hb = role->getBoundingBox().size.height;
        // The offset uses the height of the box measured after the baby was laid down. For the
        // curtained bed a height of 60 gives x 81.8 and y 70; x never goes beyond 146.8.
        point = engine::Vec2{std::clamp(b.x - 5 + hb, 0.0, std::max(0.0, b.x + b.w - 10)), b.y + b.h / 2};
        size = role->_size * 0.8;
        z = 1;
        workAction(*role);
        common::ActionFn::loadRotUpPar("kipo_moon", *this, {getContentSize().width / 2, 0}, 120, 200, 999);
        // The cradle is left out because workAction has just set it rocking; the wheeled beds roll
        // a little instead.
        if (_tag != kCradle) cartPlaceFloorAction();
    } else if (!role && node.isItem() && !node._canPlaceRole && w < b.w / 1.3 &&
               getChildrenCount() <= static_cast<std::size_t>(kMaxChildren) && p.y > 20 &&
               p.y <= getContentSize().height / 2 + 20) {
        engine::Vec2 q = p;
        common::Tool::limitNodePos(q, b.x + b.w / 1.3 + w / 2, b.x + b.w - 17 - w / 2, b.y - 5, b.y + b.h - 20);
        point = q;
    }
    if (point) {
        common::PlaceParams params;
        params.pos = *point + common::Tool::getChangeAnchorOffset(node, {0.5, 0});
        params.z = z;
        params.size = size;
        node.placeNode(this, params);
        // Comes after placeNode because the quilt is measured against the head's position in the
        // bed; for an item the call changes nothing.
        changeQuilt(node);
        return true;
    }
    // The cradle refuses clothes, while other nodes it does not keep go to the floor, which counts
    // as handled and returns true.
    if (_tag == kCradle && node._categoryName == "d_clothes") return false;
    node.placeFloor(confirmPos(node));
    return true;
}

void S_bed1::roleTouchBegan(common::DynamicNode& node) {
    auto* role = dynamic_cast<common::RoleNode*>(&node);
    if (!role) return;
    // Frees the bed for another baby; without it staticJudgeNode would send the next one to the
    // floor.
    _status = 0;
    role->setRotation(0);
    role->setScale(role->_size * 0.5);
    role->setPositionX(role->getPositionX() - 10);
    role->_bsuperId = 0;
    role->setIgnoreDetect();
    role->recovery();
    if (_quilt) _quilt->setScaleX(1);
    stopWork(*role);
}

bool S_bed1::onTouchBegan2(double x, double y, const engine::TouchEvent&) {
    if (_tag == kCurtained) {
        // The tap is taken even while the bed is still rolling, but the curtains do not switch
        // again until the roll ends.
        if (!_isTouch) touchEvent();
        return true;
    }
    if (zk::TH::isTouchAlpha(*this, x, y)) return false;
    if (_isTouch) return true;
    if (_tag == kLampBed) {
        cartPlaceFloorAction();
        return true;
    }
    // Has to come before _isTouch is set, because it clears that flag when it ends the rocking.
    stopWork3();
    _isTouch = true;
    stopSnd();
    _snd = zk::soundEffect().play("sfx26109062", false);
    loadParticle();
    if (_shadow) {
        _shadow->stopAllActions();
        std::vector<engine::ActionPtr> pulse;
        // Six steps, 1.4 seconds in all, alternate between 0.95 and 1; the even count leaves the
        // shadow at full width.
        for (double t : {0.2, 0.2, 0.2, 0.2, 0.3, 0.3})
            pulse.push_back(sine(engine::ScaleTo::create(t, pulse.size() % 2 == 0 ? 0.95 : 1, 1)));
        _shadow->runAction(engine::Sequence::create(pulse));
    }
    std::weak_ptr<engine::Node> weak = weak_from_this();
    common::ActionFn::SwingOptions swing;
    swing.frequency = 0.35;
    swing.amplitude = 0.8;
    swing.callback = [weak] {
        auto bed = std::dynamic_pointer_cast<S_bed1>(weak.lock());
        if (!bed) return;
        bed->_isTouch = false;
        bed->stopSnd();
        // The baby may have been lifted during the swing, so _status is read now: rocking resumes
        // with a baby inside, otherwise the particles stop.
        if (bed->_status == 1) bed->workAction3();
        else if (bed->_particle) bed->_particle->stopSystem();
    };
    common::ActionFn::swingAction2(*this, swing);
    return true;
}

void S_bed1::touchEvent() {
    // The roll also sets _isTouch for 0.7 seconds, longer than the 0.35 seconds the curtains take,
    // so a new tap cannot reverse them halfway.
    cartPlaceFloorAction();
    _curtainStatus = _curtainStatus == kOpen ? kClosed : kOpen;
    // Stored right away, in addition to the write when the scene is left.
    if (_myInfo) common::ZimoTool::instance().saveNodeInfo(*this, "curtainStatus", _curtainStatus);
    if (_curtainStatus == kOpen) open();
    else close();
}

void S_bed1::flipMoon(bool endMirrored) {
    if (!_moon) return;
    std::vector<engine::ActionPtr> steps;
    for (int i = 0; i < 5; ++i) {
        // Five flips, 0.1 s apart; the last leaves it as asked.
        const bool mirrored = (i % 2 == 0) ? !endMirrored : endMirrored;
        std::weak_ptr<engine::Sprite> moon = _moon;
        if (i > 0) steps.push_back(engine::DelayTime::create(0.1));
        steps.push_back(engine::CallFunc::create([moon, mirrored, i, endMirrored] {
            if (auto m = moon.lock()) m->setFlippedX(i == 4 ? endMirrored : mirrored);
        }));
    }
    _moon->runAction(engine::Sequence::create(steps));
}

void S_bed1::playCurtains(bool closing) {
    std::weak_ptr<engine::Node> weak = weak_from_this();
    for (std::size_t i = 0; i < _curtainTbl.size(); ++i) {
        auto& c = _curtainTbl[i];
        if (!c) continue;
        // Also drops a pending mask callback from an earlier run, which could otherwise set the
        // mask for the wrong curtain state.
        c->stopAllActions();
        std::vector<engine::ActionPtr> steps{engine::Animate::create(curtainFrames(closing), kCurtainFrame)};
        // One curtain carries the callback, so the mask switches once, after the last frame:
        // active when closed, ignored when open.
        if (i == 0)
            steps.push_back(engine::CallFunc::create([weak, closing] {
                auto bed = std::dynamic_pointer_cast<S_bed1>(weak.lock());
                if (!bed || !bed->_mask) return;
                bed->_mask->_ignoreTouch = !closing;
                bed->_mask->_ignoreDetect = !closing;
            }));
        c->runAction(engine::Sequence::create(steps));
    }
}

void S_bed1::open() {
    zk::soundEffect().play("sfx26118005", false);
    flipMoon(true);
    playCurtains(false);
}

void S_bed1::close(bool noSnd) {
    // The silent form is for restoring a saved bed: it shows the last frame and activates the mask
    // at once, without animation.
    if (noSnd) {
        if (_mask) {
            _mask->_ignoreTouch = false;
            _mask->_ignoreDetect = false;
        }
        for (auto& c : _curtainTbl)
            if (c) c->setPicture("nursery/static/bed1/curtain/7.png");
        return;
    }
    zk::soundEffect().play("sfx26118006", false);
    flipMoon(false);
    playCurtains(true);
}

void S_bed1::loadMask() {
    if (!getParent() || _mask) return;
    // The mask is a sibling one layer above the bed, so it covers the bed's contents. Its height
    // is multiplied by the bed's scale because it does not inherit it.
    _mask = common::S_normal::create(*getParent(), getPosition(), {0.5, 0},
                                     {kMaskWidth, getContentSize().height * getScaleY()}, getLocalZOrder() + 1);
    _mask->_ignoreTouch = true;
    _mask->_ignoreDetect = true;
    std::weak_ptr<engine::Node> weak = weak_from_this();
    // Taps on the mask are passed on to the bed, so closed curtains can be opened again. The weak
    // pointer avoids an ownership cycle, since the bed itself holds the mask.
    _mask->onTouch = [weak](double x, double y, const engine::TouchEvent& t) {
        auto bed = std::dynamic_pointer_cast<S_bed1>(weak.lock());
        return bed ? bed->onTouchBegan2(x, y, t) : false;
    };
    _mask->onDrop = [weak](common::DynamicNode& node, bool) {
        auto bed = std::dynamic_pointer_cast<S_bed1>(weak.lock());
        // Closed curtains send a dropped node to the floor; otherwise the mask leaves the drop
        // unhandled.
        if (!bed || bed->_curtainStatus != kClosed) return false;
        node.placeFloor();
        return true;
    };
}

}  // namespace korvel_nursery
