/*
 * Refills _cars from the scene tool's cells around a screen x, holding the vehicles weakly so the
 * list does not keep them alive.
 */
#include "locations/korvel_garage/app/garage/node/NearbyVehicles.h"

#include <algorithm>
#include <cmath>

#include "common/layers/WorldRoot.h"
#include "common/tool/ZimoTool.h"
#include "locations/korvel_garage/app/garage/node/D_vehicle.h"

namespace korvel_garage {

long NearbyVehicles::cellOf(double screenX) {
    common::ZimoTool& zt = common::ZimoTool::instance();
    common::WorldRoot* root = zt.rootNode();
    const double x = root ? root->convertToNodeSpace({screenX, 0}).x : screenX;
    // With cells 100 wide, x 250 falls in cell 2; floor puts -10 in cell -1, where a plain cast
    // would give 0.
    return static_cast<long>(std::floor(x / zt.getIntervalLength()));
}

void NearbyVehicles::update(double screenX) {
    common::ZimoTool& zt = common::ZimoTool::instance();
    const long c = cellOf(screenX);
    _cars.clear();
    // For c = 3 and _after = 2 this visits cells 1 to 5, since 3 - 5 is raised to 1.
    for (long cell = std::max(c - 5, 1L); cell <= c + _after; ++cell) {
        const common::ZimoTool::Cell* items = zt.mapTable("DynamicNode", cell);
        if (!items) continue;
        for (const auto& e : *items) {
            if (e.category != D_vehicle::kCategory) continue;
            if (auto car = std::dynamic_pointer_cast<D_vehicle>(e.node.lock()); car && car->_categoryName == D_vehicle::kCategory)
                _cars.push_back(car);
        }
    }
}

}  // namespace korvel_garage
