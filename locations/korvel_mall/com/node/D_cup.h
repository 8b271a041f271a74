#pragma once

#include <optional>
#include <string>

#include "common/bases/WaterCup.h"
#include "common/objects/generic/GenericItem.h"

namespace korvel_mall {

// The mall's cup: an item that a sink with running water fills (its record then says
// isFull, as every filled cup's does). Whether it can pour (`_canPour`, the record's
// canPour, true when absent) is kept aside in `_initCanPour` while it hangs on a hook
// (the hub's cup shelf), so that a hung cup cannot pour.
class D_cup : public common::GenericItem, public common::WaterCup {
public:
    std::string TAG() const override { return "D_cup"; }
    void ctor(const nlohmann::json& params) override;
    void canAppearWater(common::S_baseSink& sink) override;
    bool isFull() const;

    // Hung on a hook: its pouring is kept aside and it cannot pour.
    void hang();
    // Taken off the hook: its pouring comes back.
    void unhang();

    bool _canPour = true;
    std::optional<bool> _initCanPour;
};

}  // namespace korvel_mall
