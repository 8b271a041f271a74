#pragma once

#include <string>

#include "common/objects/generic/GenericItem.h"
#include "locations/korvel_nursery/app/nursery/node/DisinfectHeater.h"

namespace korvel_nursery {

// The movable steriliser on the big desk: an item that holds its door and a bottle and
// heats like the cabinet body while its door is closed (also again after a build with
// the door closed and something at the bottom). It is not the location's oven, so its
// open door hands no drops on.
class D_disinfect : public common::GenericItem, public DisinfectHeater {
public:
    std::string TAG() const override { return "D_disinfect"; }
    void ctor(const nlohmann::json& params) override;
    void loadOther() override;
    void initData() override;
};

}  // namespace korvel_nursery
