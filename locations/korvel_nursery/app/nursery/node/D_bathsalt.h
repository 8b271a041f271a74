#pragma once

#include <string>

#include "common/objects/generic/GenericItem.h"

namespace korvel_nursery {

// A bath salt (tags 1 to 3, one colour each; another tag counts as 1). It stands by its
// middle, so a salt let go into a tub lands with its middle above the tub's drop line.
class D_bathsalt : public common::GenericItem {
public:
    std::string TAG() const override { return "D_bathsalt"; }
    void ctor(const nlohmann::json& params) override;

protected:
    engine::Vec2 defaultAnchor() const override { return {0.5, 0.5}; }
};

}  // namespace korvel_nursery
