#pragma once

#include <string>

#include "common/bases/WaterCup.h"
#include "common/objects/generic/GenericItem.h"

namespace korvel_mall {

// The mall's cup: an item that a sink with running water fills (its record then says
// isFull, as every filled cup's does).
class D_cup : public common::GenericItem, public common::WaterCup {
public:
    std::string TAG() const override { return "D_cup"; }
    void canAppearWater(common::S_baseSink& sink) override;
    bool isFull() const;
};

}  // namespace korvel_mall
