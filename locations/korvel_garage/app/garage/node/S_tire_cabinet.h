#pragma once

#include "locations/korvel_garage/app/garage/node/GarageShelf.h"

namespace korvel_garage {

// The tyre cabinet: two shelves of tyres.
class S_tire_cabinet : public GarageShelf {
public:
    std::string TAG() const override { return "S_tire_cabinet"; }
    void ctor(const nlohmann::json& params) override;
    void loadOther() override;
    static const ShelfRule kRule;

protected:
    const ShelfRule& rule() const override { return kRule; }
};

}  // namespace korvel_garage
