#pragma once

#include "locations/korvel_garage/app/garage/node/GarageShelf.h"

namespace korvel_garage {

// The paint stand: stickers above, spray cans below, two light tubes at its ends.
class S_paint_stand : public GarageShelf {
public:
    std::string TAG() const override { return "S_paint_stand"; }
    void ctor(const nlohmann::json& params) override;
    void loadOther() override;
    static const ShelfRule kRule;

protected:
    const ShelfRule& rule() const override { return kRule; }
};

}  // namespace korvel_garage
