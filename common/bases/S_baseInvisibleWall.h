#pragma once

#include <string>

#include "common/objects/StaticNode.h"

namespace common {

// An invisible wall between two parts of a location: it keeps its record and its place
// in the layout, is never drawn, takes no touch and is offered no drop.
class S_baseInvisibleWall : public StaticNode {
public:
    std::string TAG() const override { return "S_baseInvisibleWall"; }
    void ctor(const nlohmann::json& params) override;
    void loadDisplay() override;
};

}  // namespace common
