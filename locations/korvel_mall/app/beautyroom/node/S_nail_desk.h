#pragma once

#include <string>

#include "common/objects/generic/GenericStatic.h"

namespace korvel_mall::beautyroom {

// The nail desk: a tap opens nail painting through the salon's main layer.
class S_nail_desk : public common::GenericStatic {
public:
    std::string TAG() const override { return "S_nail_desk"; }
    bool onTouchBegan2(double x, double y, const engine::TouchEvent& touches) override;
};

}  // namespace korvel_mall::beautyroom
