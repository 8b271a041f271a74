#pragma once

#include "locations/korvel_garage/app/garage/node/BulbLight.h"

namespace korvel_garage {

// A light tube of the paint stand: two tubes, 60 x 229.5.
class S_light_tube : public BulbLight {
public:
    std::string TAG() const override { return "S_light_tube"; }
    void ctor(const nlohmann::json& params) override;

protected:
    const Look& look() const override;
};

}  // namespace korvel_garage
