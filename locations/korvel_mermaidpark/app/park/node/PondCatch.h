#pragma once

#include <memory>
#include <optional>

#include "engine/math/Vec2.h"

namespace common {
class DynamicNode;
}  // namespace common

namespace korvel_mermaidpark {

// What the fishing rod asks of the pond once it has registered as the main layer's
// _pond. Points are in the pond's units.
class PondCatch {
public:
    static constexpr engine::Vec2 kCatchPoint{650, 60};

    virtual ~PondCatch() = default;
    // A ripple on the water.
    virtual void loadWave(engine::Vec2 point) = 0;
    // A small splash.
    virtual void waveAni(engine::Vec2 point) = 0;
    // Makes a catch (a fish, at Easter now and then an egg) in the pond at point; nullptr
    // when none was made.
    virtual std::shared_ptr<common::DynamicNode> loadFish(engine::Vec2 point = kCatchPoint) = 0;
};

}  // namespace korvel_mermaidpark
