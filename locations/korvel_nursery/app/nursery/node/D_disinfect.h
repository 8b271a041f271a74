#pragma once

#include <optional>
#include <string>

#include "common/objects/generic/GenericItem.h"
#include "locations/korvel_nursery/app/nursery/node/DisinfectHeater.h"

namespace korvel_nursery {

// The movable steriliser on the big desk: an item that holds its door and a bottle and
// heats like the cabinet body while its door is closed (also again after a build with
// the door closed and something at the bottom). It is not the location's oven, so its
// open door hands no drops on. While its door is open it is drawn in front of the things
// beside it on the desk, so that the door it swings out over them shows and takes the tap
// that closes it; the depth it is saved with stays its own.
class D_disinfect : public common::GenericItem, public DisinfectHeater {
public:
    std::string TAG() const override { return "D_disinfect"; }
    void ctor(const nlohmann::json& params) override;
    void loadOther() override;
    void initData() override;
    void doorShown(bool open) override;
    void updateNodeData(std::optional<engine::Vec2> savePosition = std::nullopt) override;
    // How far it comes forward among its neighbours while its door is open.
    static constexpr double kOpenDoorRise = 1000;

private:
    // The depth it keeps in its holder (the one saved), while it is brought forward.
    std::optional<double> _keptZ;
};

}  // namespace korvel_nursery
