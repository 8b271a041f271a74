#pragma once

#include <string>

#include "common/bases/S_baseHanger.h"

namespace common {

// A nail, hook or host clothes hanger: it hangs one item that can hang (a garment, or an
// item whose record says canHang: towels, aprons), the middle of the item's top edge at
// the hang point in the middle of the hook's picture. Other things go on to the next piece or the floor.
class S_baseHook : public S_baseHanger {
public:

    std::string TAG() const override { return "S_baseHook"; }
    void loadDisplay() override;
    void loadOther() override;
    bool canHang(const DynamicNode& node) const override;
    void placeNodeToHanger(DynamicNode& node) override;
};

}  // namespace common
