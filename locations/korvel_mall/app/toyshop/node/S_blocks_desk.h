#pragma once

#include <string>

#include "common/objects/generic/GenericStatic.h"

namespace korvel_mall::toyshop {

// The desk the block pile stands on. A tap on it, or on the pile, makes the pile jump
// (which opens the blocks popup) while the desk is not busy (_isTouch), and makes it busy.
class S_blocks_desk : public common::GenericStatic {
public:
    std::string TAG() const override { return "S_blocks_desk"; }
    void ctor(const nlohmann::json& params) override;
    bool onTouchBegan2(double x, double y, const engine::TouchEvent& touches) override;
    bool _isTouch = false;
};

}  // namespace korvel_mall::toyshop
