/*
 * Keeps the cycle that the two sky bodies share. A tap locks the body, reports the switch and
 * leaves the change itself to the subclass's fallen(); enter() later brings a body back up and
 * unlocks it once it has settled. Both rely on the two places worked out in ctor().
 */
#include "locations/korvel_mall/app/select/node/SkyBody.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "common/records/Params.h"
#include "locations/korvel_mall/app/select/floor/Floor4.h"
#include "locations/korvel_mall/app/select/layer/MainLayer.h"
#include "zk/services/Analytics.h"

namespace korvel_mall {

void SkyBody::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "s_sum";
    _anchor = engine::Vec2{0.5, 0.5};
    _ignoreDetect = true;
    // The lock is never saved: a record may start the body locked, nothing writes it.
    _isTouch = common::Params::boolean(params, "isTouch", false);
    _enterPos = _position;
    // A body at {500, 900} parks at {700, 650}.
    _leavePos = _enterPos + kParkOffset;
}

Floor4* SkyBody::builder() {
    Main* m = Main::current();
    return m ? dynamic_cast<Floor4*>(m->floorBuilder()) : nullptr;
}

engine::ActionPtr SkyBody::fallAction() {
    // Adds up to 180 left and 180 down in 1.5 seconds. That is not the parked place, which is why
    // enter() sets the position itself before rising.
    return engine::Sequence::create({engine::MoveBy::create(kStep, kFall[0]), engine::MoveBy::create(kStep, kFall[1]),
                                     engine::MoveBy::create(kStep, kFall[2])});
}

bool SkyBody::onTouchBegan2(double, double, const engine::TouchEvent&) {
    if (_isTouch) return true;
    _isTouch = true;
    zk::Analytics& a = zk::Analytics::instance();
    a.event("select_day_night_switch");
    a.endPage("select_time_" + endingTime());
    a.beginPage("select_time_" + beginningTime());
    fallen();
    return true;
}

void SkyBody::enter() {
    // Taps are ignored for the whole rise and the pause after it, kRise + kSettle = 2 seconds.
    _isTouch = true;
    setLocalZOrder(kSkyZ);
    setPosition(_leavePos);
    std::weak_ptr<engine::Node> weak = weak_from_this();
    runAction(engine::Sequence::create({
        engine::MoveTo::create(kRise, _enterPos),
        engine::CallFunc::create([weak] {
            if (auto b = std::dynamic_pointer_cast<SkyBody>(weak.lock())) b->risen();
        }),
        engine::DelayTime::create(kSettle),
        engine::CallFunc::create([weak] {
            auto b = std::dynamic_pointer_cast<SkyBody>(weak.lock());
            if (!b) return;
            b->_isTouch = false;
            b->updateNodeData();
        }),
    }));
}

}  // namespace korvel_mall
