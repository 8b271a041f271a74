#pragma once

#include <string>

#include "common/bases/BaseFurniture.h"
#include "common/registry/HostPieceTraits.h"

namespace common {

// Movable furniture of the decoration mode that the host supplies, behaving as its
// family while the mode is off: a surface takes items on its top or shelves
// (S_baseSurface's rule), a seat seats characters (SeatPlaces), a lamp switches on a tap
// (lit on every visit); a display piece only shows. Drops it does not take go to the
// floor. Removed for good, it lets what it holds fall to the floor.
class BaseHostFurniture : public BaseFurniture {
public:
    std::string TAG() const override { return "BaseHostFurniture"; }
    void configure(const HostPieceTraits& traits);
    void initData() override;

    std::optional<bool> forwardLogic(DynamicNode& node, bool fromOther = false) override;
    void roleTouchBegan(DynamicNode& node) override;
    bool furnitureOnTouchBegan(double x, double y, const engine::TouchEvent& touches) override;
    void deleteJudgeRole() override;

    bool isLit() const { return _lit; }

    HostPieceTraits _traits;

private:
    bool _lit = true;
};

}  // namespace common
