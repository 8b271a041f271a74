#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "common/objects/generic/GenericStatic.h"

namespace korvel_nursery {

// The balloon stand: it registers itself as the main layer's _ballonBase, lists the
// ropes it is built with in the layer's _ballons (oldest first), and ties one more rope
// with its balloon on request.
class S_balloonbase : public common::GenericStatic {
public:
    // Where a new rope is tied when no place is given, and its balloon on it.
    static constexpr engine::Vec2 kRopePlace{45, 30};
    static constexpr engine::Vec2 kBalloonPlace{10, 110};

    std::string TAG() const override { return "S_balloonbase"; }
    void onRender() override;
    void initData() override;
    // One more rope with a balloon on the stand, saved, and listed at once. time is the
    // refill's count of balloons found; it picks the rope's tilt.
    // The new rope takes a place no rope on the stand holds (its tilt and its balloon's
    // colour), so that a refill of several balloons spreads them as the stand was
    // dressed; with every place held, the place time picks.
    void addBalloon(int time, std::optional<engine::Vec2> pos = std::nullopt);

private:
    std::size_t freePlace(int time) const;
};

}  // namespace korvel_nursery
