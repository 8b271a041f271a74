#pragma once

#include <string>

#include "common/objects/generic/GenericItem.h"

namespace korvel_mall {

// The mall's cooking pot: an item that stands on a hob _benchOffsetY above the hob's
// point (from its params; 0 when absent).
class D_pot : public common::GenericItem {
public:
    std::string TAG() const override { return "D_pot"; }
    void ctor(const nlohmann::json& params) override;
    double _benchOffsetY = 0;
};

}  // namespace korvel_mall
