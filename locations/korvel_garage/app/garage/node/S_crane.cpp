/*
 * Builds the hoist's two stages, moves them between the lowered and raised status, and decides
 * what becomes of things dropped on it. A status change enters through feedbackEvent, which starts
 * the sound and calls upEvent or downEvent; these save the status first, then move both stages
 * and, through moveChildren, what the hoist carries. Stage 0 is the reference: travel times and
 * drop heights are read from its platform. Moves of carried objects run under kMoveTag, so a later
 * move, or a touch that takes the object away, can stop them.
 */
#include "locations/korvel_garage/app/garage/node/S_crane.h"

#include <algorithm>
#include <cmath>

#include "common/records/Params.h"
#include "locations/korvel_garage/app/garage/layer/MainLayer.h"
#include "locations/korvel_garage/app/garage/node/D_vehicle.h"
#include "zk/actions/A.h"
#include "zk/sound/SoundService.h"

namespace korvel_garage {

void S_crane::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = kCategory;
    _imgName.clear();
    // Any value but 2, such as 0 or 3, falls back to 1, so the status starts as one of the two
    // values the rest of the code tests for.
    const int s = common::Params::integer(params, "status", kDown);
    _status = s == kUp ? kUp : kDown;
}

void S_crane::loadOther() {
    setContentSize(kSize);
    const double offsets[2] = {0, 68};
    const double zs[2] = {-1, -5};
    // Stage 1 stands 68 higher than stage 0 and behind it (z -5 against -1). The column and
    // platform hang in the stage's clip, not on the hoist itself, so the hoist has just two
    // children of its own before a vehicle arrives; staticJudgeNode counts on that.
    for (int i = 0; i < 2; ++i) {
        Stage& st = _stages[static_cast<std::size_t>(i)];
        st.offset = offsets[i];
        const double h = st.offset;
        auto stencil = engine::Sprite::create("garage/static/crane/2_2.png");
        stencil->setAnchorPoint({0.5, 0});
        stencil->setPosition({65, 1 + h});
        stencil->setScaleY(4);
        st.clip = engine::ClippingNode::create(stencil);
        st.clip->setAlphaThreshold(0);
        addChild(st.clip, zs[i]);
        st.spring = engine::Node::create();
        st.spring->setContentSize({130, 150});
        st.spring->setAnchorPoint({0.5, 0});
        st.spring->setPosition({65, kColumnRest + h});
        st.clip->addChild(st.spring);
        for (double y : {0.0, 45.0, 90.0, 135.0})
            for (int k = 1; k <= 2; ++k) {
                auto bar = engine::Sprite::create("garage/static/crane/1_" + std::to_string(k) + ".png");
                bar->setPosition({65, 150 + y});
                st.spring->addChild(bar, k);
            }
        st.platform = engine::Sprite::create("garage/static/crane/2_" + std::to_string(i + 1) + ".png");
        st.platform->setAnchorPoint({0.5, 0});
        st.platform->setPosition({65, kPlatformRest + h});
        st.clip->addChild(st.platform);
    }
    // An entry the layer already has is pointed at this hoist; an unset one stays unset.
    // shared_from_this needs a shared_ptr to own the hoist by now.
    if (Main* m = Main::current())
        if (m->_crane) m->_crane = std::static_pointer_cast<common::StaticNode>(shared_from_this());
}

void S_crane::initData() {
    // Time 0 sets the end positions directly, so a hoist saved as raised appears at the top
    // without a ride.
    if (_status == kUp) {
        upEvent(0);
        return;
    }
    // A vehicle dropped on a raised hoist and lowered was saved at its drop height:
    // the lowered hoist puts it back on its platform.
    for (const auto& c : getChildren())
        if (auto* car = dynamic_cast<D_vehicle*>(c.get())) car->setPositionY(kCarDownY);
}

void S_crane::changeStatus(int status) {
    _status = status;
    setParam("status", status);
}

bool S_crane::holdsVehicle() const {
    for (const auto& c : getChildren())
        if (auto* o = dynamic_cast<common::SceneObject*>(c.get()); o && o->_categoryName == D_vehicle::kCategory)
            return true;
    return false;
}

// Sends the carried objects to height y, at once when time is 0 or less. Children that are not
// scene objects, the clips among them, or that have an empty type are passed over.
void S_crane::moveChildren(double y, double time) {
    for (const auto& c : getChildren()) {
        auto* o = dynamic_cast<common::SceneObject*>(c.get());
        if (!o || o->myType().empty()) continue;
        // The previous ride must end first, or two moves would set the height of the same object.
        o->stopActionByTag(kMoveTag);
        engine::ActionPtr a;
        if (time <= 0) o->setPositionY(y);
        else {
            a = zk::A::at(o, {{"moveTo", time, engine::Vec2{o->getPositionX(), y}}});
            if (a) a->setTag(kMoveTag);
        }
        // After an instant move the action is null, which clears the vehicle's handle to the ride
        // just stopped.
        if (auto* car = dynamic_cast<D_vehicle*>(o)) car->_craneAct = a;
    }
}

void S_crane::rideAlong(common::DynamicNode& node, double after) {
    const engine::SpritePtr& platform = _stages[0].platform;
    if (!platform || platform->getNumberOfRunningActions() == 0) return;
    // The platform's way left at its speed; the vehicle sets off once its landing hop
    // is over, so that the two moves do not run over each other.
    const bool up = _status == kUp;
    // With the platform at 35 on its way up, 60 units are left, which is 0.5 s. After a hop of 0.2
    // s the vehicle rides for 0.3 s and arrives with the platform. The direction comes from
    // _status, so the status has to change before the platform starts moving.
    const double left = std::abs((up ? kPlatformRest + kPlatformRise : kPlatformRest) - platformY()) / kSpeed;
    auto a = zk::A::at(&node, {{"delay", after},
                               {"moveTo", std::max(left - after, kMinRideTime),
                                engine::Vec2{node.getPositionX(), up ? kCarUpY : kCarDownY}}});
    if (!a) return;
    a->setTag(kMoveTag);
    if (auto* car = dynamic_cast<D_vehicle*>(&node)) car->_craneAct = a;
}

void S_crane::stopMove(common::DynamicNode& node) {
    node.stopActionByTag(kMoveTag);
    if (auto* car = dynamic_cast<D_vehicle*>(&node)) car->_craneAct.reset();
}

void S_crane::upEvent(std::optional<double> time) {
    // From rest this is (95 + 5) / 120, about 0.83 s; from halfway, at 45, about 0.42 s. It is
    // worked out before the loop moves stage 0, and both stages share it because they rise by the
    // same 100.
    const double t = time.value_or((95 - platformY()) / kSpeed);
    changeStatus(kUp);
    for (Stage& st : _stages) {
        st.spring->stopAllActions();
        st.platform->stopAllActions();
        // The column rises only 30 while the platform rises 100; its vertical stretch to 1.2 goes
        // with that.
        const engine::Vec2 spring{65, kColumnRest + kColumnRise + st.offset};
        const engine::Vec2 platform{65, kPlatformRest + kPlatformRise + st.offset};
        if (t <= 0) {
            st.spring->setScale(0.8, 1.2);
            st.spring->setPosition(spring);
            st.platform->setPosition(platform);
            continue;
        }
        zk::A::at(st.spring, {{"union", zk::Step::List{{"scaleTo", t, 0.8, 1.2}, {"moveTo", t, spring}}}});
        zk::A::at(st.platform, {{"moveTo", t, platform}});
    }
    moveChildren(kCarUpY, t);
}

void S_crane::downEvent() {
    // Within the first 5 units of a rise the platform is still below 0: that lowering
    // takes no time.
    const double t = std::max(0.0, platformY() / kSpeed);
    changeStatus(kDown);
    for (Stage& st : _stages) {
        st.spring->stopAllActions();
        st.platform->stopAllActions();
        const engine::Vec2 spring{65, kColumnRest + st.offset};
        const engine::Vec2 platform{65, kPlatformRest + st.offset};
        if (t <= 0) {
            st.spring->setScale(1);
            st.spring->setPosition(spring);
            st.platform->setPosition(platform);
            continue;
        }
        zk::A::at(st.spring, {{"union", zk::Step::List{{"scaleTo", t, 1.0}, {"moveTo", t, spring}}}});
        zk::A::at(st.platform, {{"moveTo", t, platform}});
    }
    moveChildren(kCarDownY, t);
}

void S_crane::feedbackEvent(int index) {
    // Asking for the status the hoist already has, or is already moving to, does nothing. The
    // console relies on this when it shows the saved status.
    if (index == _status) return;
    if (_sound) zk::sound().stopEffect(_sound);
    _sound = zk::soundEffect().play(index == kDown ? kDownSound : kUpSound);
    if (index == kDown) downEvent();
    else upEvent();
}

bool S_crane::staticJudgeNode(common::DynamicNode& node, bool) {
    const engine::Vec2 p = referencePoint(node);
    const auto* car = dynamic_cast<const D_vehicle*>(&node);
    // An excavator is judged and placed 140 times its _sizeX off centre. With _sizeX 1 it is
    // accepted for x between 90 and 320 and placed at 205 instead of 65.
    const double dx = car && car->isExcavator() ? kExcavatorShift * car->_sizeX : 0;
    const bool inside = p.x - dx > -50 && p.x - dx < 180;
    // The two clips are children already, so a count below 3 means the place is free.
    if (inside && node._categoryName == D_vehicle::kCategory && getChildrenCount() < 3) {
        common::PlaceParams params;
        // At rest the platform is at -5, which gives -25, the same as kCarDownY.
        params.pos = engine::Vec2{65 + dx, platformY() - 20};
        node.placeNode(this, params);
        // This comes after placeNode because the ride is aimed at the x the node has once it is on
        // the hoist.
        rideAlong(node, params.high > 0 ? kPlaceHopTime : 0);
        return true;
    }
    placeJudge(node);
    placeFloor(node, -35);
    return true;
}

bool S_crane::placeJudge(common::DynamicNode& node) {
    const engine::Vec2 p = referencePoint(node);
    const double w = node.getWorldBoundingBox().size.width;
    if (!(w <= 100 && p.x >= kSidePushX - w && p.x <= kSidePushX + w)) return false;
    // An item 60 wide at x 200 lies within 60 of 237 and left of it, so it moves 40 to the left.
    // One exactly at 237 goes right.
    const double shift = w / 2 + 10;
    node.setPositionX(node.getPositionX() + (p.x < kSidePushX ? -shift : shift));
    return true;
}

engine::Rect S_crane::getInteractiveBox() const {
    engine::Rect box = getWorldBoundingBox();
    box.size.width *= 2.5;
    return box;
}

}  // namespace korvel_garage
