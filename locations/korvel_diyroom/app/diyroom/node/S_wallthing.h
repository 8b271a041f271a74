#pragma once

#include <string>

#include "common/bases/BaseFurniture.h"

namespace korvel_diyroom {

// A thing that hangs on a wall (bunting, photo frames): furniture that stands only on
// the room's wall rectangles. A pair row (isPairs) shows two frames side by side.
class S_wallthing : public common::BaseFurniture {
public:
    std::string TAG() const override { return "S_wallthing"; }
    void ctor(const nlohmann::json& params) override;
    void updateFlipPos(bool flag) override;

    bool _isPairs = false;

protected:
    void loadOther() override;
};

}  // namespace korvel_diyroom
