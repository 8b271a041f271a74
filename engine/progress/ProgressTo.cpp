/*
 * Animates a progress timer's percentage: the end value is fixed at construction, the start value
 * is read when the action starts, and each update blends the two.
 */
#include "engine/progress/ProgressTo.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/progress/ProgressTimer.h"

namespace engine {

// A NaN goal becomes 0 here, because std::clamp would let it through.
ProgressTo::ProgressTo(double seconds, double percent)
    : ActionInterval(seconds), _to(std::isnan(percent) ? 0.0 : std::clamp(percent, 0.0, 100.0)) {}

std::shared_ptr<ProgressTo> ProgressTo::create(double seconds, double percent) {
    return std::make_shared<ProgressTo>(seconds, percent);
}

void ProgressTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    auto* timer = dynamic_cast<ProgressTimer*>(target);
    if (!timer && target) Log::warning("ProgressTo runs on " + target->describePath() + ", which is not a progress timer");
    _from = timer ? timer->getPercentage() : 0;
}

void ProgressTo::update(double t) {
    // From 20 to 80, t = 0.5 sets 50.
    if (auto* timer = dynamic_cast<ProgressTimer*>(_target)) timer->setPercentage(_from + (_to - _from) * t);
}

}  // namespace engine
