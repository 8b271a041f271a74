/*
 * Builds a bar timer around a new sprite of the picture, sets its geometry and then its
 * percentage, and leaves all later movement to the caller.
 */
#include "zk/display/U.h"

#include "engine/nodes/Sprite.h"

namespace zk {

std::shared_ptr<engine::ProgressTimer> U::loadProgressBar(const std::string& picture, const engine::Vec2& midpoint,
                                                          const engine::Vec2& changeRate, double percentage) {
    auto bar = engine::ProgressTimer::create(engine::Sprite::create(picture));
    bar->setType(engine::ProgressTimer::Type::Bar);
    bar->setMidpoint(midpoint);
    bar->setBarChangeRate(changeRate);
    bar->setPercentage(percentage);
    return bar;
}

}  // namespace zk
