/*
 * Settles each drop in one pass: accepts is asked first, then the rule, and a no from either sends
 * the item to toFloor.
 */
#include "locations/korvel_garage/app/garage/node/GarageShelf.h"

#include "zk/actions/A.h"
#include "zk/random/N.h"

namespace korvel_garage {

void GarageShelf::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _ignoreTouch = true;
}

bool GarageShelf::placeByRule(common::DynamicNode& node) { return rule().place(*this, node); }

void GarageShelf::pulse(engine::Sprite& picture) {
    picture.setAnchorPoint({0.5, 1});
    // A draw of 5 gives 0.5 + 0.5 = 1 s each way.
    const double t = 0.5 + zk::N::random(3, 10) / 10.0;
    zk::A::cycle({{"scaleTo", t, 1.02}, {"scaleTo", t, 1}}).at(&picture);
}

bool GarageShelf::staticJudgeNode(common::DynamicNode& node, bool) {
    if (!accepts(node) || !placeByRule(node)) toFloor(node);
    return true;
}

}  // namespace korvel_garage
