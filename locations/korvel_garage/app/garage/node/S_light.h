#pragma once

#include "locations/korvel_garage/app/garage/node/BulbLight.h"

namespace korvel_garage {

// The wall light: a lamp of two bulbs behind a front, 115 x 500.
class S_light : public BulbLight {
public:
    std::string TAG() const override { return "S_light"; }
    void ctor(const nlohmann::json& params) override;

protected:
    const Look& look() const override;
    void loadFrame() override;
};

}  // namespace korvel_garage
