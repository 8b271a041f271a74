#include "reliability/RoundTripRules.h"

#include <typeinfo>
#include <unordered_map>

#include "common/layers/WorldRoot.h"
#include "common/objects/SceneObject.h"
#include "common/records/Params.h"
#include "locations/korvel_diyroom/app/diyroom/node/S_drawer.h"
#include "locations/korvel_garage/app/garage/node/S_crane.h"
#include "locations/korvel_mall/app/select/layer/MainbLayer.h"
#include "locations/korvel_mall/app/select/node/S_door1.h"
#include "locations/korvel_mall/app/toyshop/node/S_train.h"
#include "locations/korvel_mermaidpark/app/park/node/S_stoneDoor.h"
#include "locations/korvel_nursery/app/nursery/node/S_ufolamp.h"

namespace reliability {
namespace {

// The node as a T, or nullptr. Whether a dynamic type is a T is worked out once a type: a
// look asks it of every object and each of its holders, and most are none of the pieces
// that have a rule.
template <class T>
const T* asA(const engine::Node* n) {
    if (!n) return nullptr;
    static std::unordered_map<const std::type_info*, bool> isA;
    const std::type_info* type = &typeid(*n);
    auto it = isA.find(type);
    if (it == isA.end()) it = isA.emplace(type, dynamic_cast<const T*>(n) != nullptr).first;
    return it->second ? dynamic_cast<const T*>(n) : nullptr;
}

// Where the object itself will stand in its holder's units, when a rule moves it there.
std::optional<engine::Vec2> ownPlaceOnEntering(const common::SceneObject& o) {
    // The raised hoist sets what it holds at the raised vehicle height when it is built.
    if (const auto* crane = asA<korvel_garage::S_crane>(o.getParent());
        crane && crane->_status == korvel_garage::S_crane::kUp && !o.myType().empty())
        return engine::Vec2{o.getPositionX(), korvel_garage::S_crane::kCarUpY};
    if (const auto* drawer = asA<korvel_diyroom::S_drawer>(&o); drawer && drawer->isOut())
        return drawer->_inPos;
    // Busy means its show runs and it is up out of view.
    if (const auto* lamp = asA<korvel_nursery::S_ufolamp>(&o); lamp && lamp->_isTouch && o._myInfo)
        return common::Params::point(o._myInfo->params, "position", o.getPosition());
    // A character waiting in the mall gate for the first visit's walk out steps onto the
    // floor in front of the gate as it starts: a hub left before the walk is over finds it
    // there.
    if (const auto* gate = asA<korvel_mall::S_door1>(o.getParent()); gate && o.isRole()) {
        const engine::Vec2 out = gate->getPosition() + engine::Vec2{o.getPositionX() - gate->getContentSize().width / 2,
                                                                    korvel_mall::hubguide::Main::kWalkOutY};
        return gate->convertToNodeSpace(gate->getParent()->convertToWorldSpace(out));
    }
    // The mountain's stone door opened by a tap rises past its top mark and sinks 10 back;
    // built open, it stands at the top mark itself, up to 10 above.
    if (const auto* door = asA<korvel_mermaidpark::S_stoneDoor>(&o);
        door && door->_status == korvel_mermaidpark::S_stoneDoor::kOpen)
        return engine::Vec2{door->_position.x,
                            door->_position.y + door->getContentSize().height - korvel_mermaidpark::S_stoneDoor::kTopGap};
    return std::nullopt;
}

}  // namespace

std::optional<engine::Vec2> RoundTripRules::placeOnEntering(const common::SceneObject& o, const common::WorldRoot& root) {
    for (const engine::Node* n = &o; n && n != &root && n->getParent(); n = n->getParent()) {
        const auto* piece = asA<common::SceneObject>(n);
        if (!piece) continue;
        std::optional<engine::Vec2> to = ownPlaceOnEntering(*piece);
        if (!to) continue;
        const engine::Node& holder = *n->getParent();
        // The move of that holder (or of the object itself), carried over to the object.
        const engine::Vec2 by = root.convertToNodeSpace(holder.convertToWorldSpace(*to)) -
                                root.convertToNodeSpace(holder.convertToWorldSpace(n->getPosition()));
        return root.convertToNodeSpace(o.getParent()->convertToWorldSpace(o.getPosition())) + by;
    }
    return std::nullopt;
}

bool RoundTripRules::reachedThroughItsCarrier(const common::SceneObject& o, const common::WorldRoot& root, double left,
                                              double right) {
    for (const engine::Node* n = o.getParent(); n && n != &root; n = n->getParent()) {
        if (!asA<korvel_mall::toyshop::S_train>(n)) continue;
        const engine::Rect box = n->getWorldBoundingBox();
        const double from = root.convertToNodeSpace(box.origin).x;
        const double to = root.convertToNodeSpace({box.maxX(), box.maxY()}).x;
        return from < right && to > left;
    }
    return false;
}

}  // namespace reliability
