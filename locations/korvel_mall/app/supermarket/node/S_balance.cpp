/*
 * Keeps the scales' display in step with the pan by recomputing the whole sum from the child nodes
 * at each change, with no running total to drift. Loading, an accepted drop and the first touch on
 * a thing each lead to a new weighing.
 */
#include "locations/korvel_mall/app/supermarket/node/S_balance.h"

#include <cmath>

#include "common/objects/DynamicNode.h"
#include "locations/korvel_mall/app/supermarket/node/S_balance_part.h"

namespace korvel_mall::supermarket {

S_balance::S_balance() { configure(common::HostPieceTraits::surface(0.8, 0.95, kCapacity)); }

double S_balance::weightOf(const common::DynamicNode& node) {
    const engine::Size s = node.getContentSize();
    // The size factor counts twice, as for an area: a 40 x 30 picture at size 0.5 weighs 0.12 kg.
    const double kilos = s.width * s.height * node._size * node._size * kKilosPerArea;
    return std::round(kilos * 100) / 100;
}

// Adds weights already rounded to hundredths.
double S_balance::weight(const engine::Node* leaving) const {
    double total = 0;
    for (const auto& c : getChildren())
        if (auto* d = dynamic_cast<const common::DynamicNode*>(c.get()); d && d->isItem() && d != leaving)
            total += weightOf(*d);
    return total;
}

S_balance_part* S_balance::display() const {
    for (const auto& c : getChildren())
        if (auto* part = dynamic_cast<S_balance_part*>(c.get())) return part;
    return nullptr;
}

void S_balance::weigh(const engine::Node* leaving) {
    if (S_balance_part* part = display()) part->showWeight(weight(leaving));
}

void S_balance::initData() { weigh(); }

bool S_balance::staticJudgeNode(common::DynamicNode& node, bool behind) {
    const bool taken = common::S_baseSurface::staticJudgeNode(node, behind);
    if (taken) weigh();
    return taken;
}

// The touched thing can still be a child at this moment, so it is left out by pointer.
void S_balance::nodeTouchBegan(common::DynamicNode& node) { weigh(&node); }

}  // namespace korvel_mall::supermarket
