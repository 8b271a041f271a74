#pragma once

#include <string>

#include "common/objects/generic/GenericStatic.h"

namespace korvel_mall::toyshop {

// The figure desk: a tap on it opens the figure popup (the layer first puts a doll on it
// when there is none).
class S_figure_desk : public common::GenericStatic {
public:
    std::string TAG() const override { return "S_figure_desk"; }
    void ctor(const nlohmann::json& params) override;
    bool onTouchBegan2(double x, double y, const engine::TouchEvent& touches) override;
};

}  // namespace korvel_mall::toyshop
