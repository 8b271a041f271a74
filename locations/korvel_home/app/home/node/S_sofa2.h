#pragma once

#include <string>

#include "locations/korvel_home/app/home/node/S_sofa.h"

namespace korvel_home {

// The one-seat sofa: one seat anywhere on it; whatever it does not take goes to the
// floor in front of it.
class S_sofa2 : public S_sofa {
public:
    static constexpr engine::Size kSize{230, 190};
    static constexpr engine::Vec2 kSeat{98.3, 94};
    static constexpr double kFloorDrop = -10;

    std::string TAG() const override { return "S_sofa2"; }
    void loadDisplay() override;
    int seatAt(double) const override { return 1; }
    engine::Vec2 seatPoint(int) const override { return kSeat; }
    int seatCount() const override { return 1; }
    const Rules& rules() const override;

protected:
    bool notTaken(common::DynamicNode& node, const common::DropBox& box, bool behind) override;
};

}  // namespace korvel_home
