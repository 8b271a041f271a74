#include "engine/actions/Animate.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/actions/FrameDisplay.h"

namespace engine {

Animate::Animate(std::vector<std::string> frames, double perFrame)
    : ActionInterval(static_cast<double>(frames.size()) * std::max(0.0, perFrame)),
      _frames(std::move(frames)),
      _perFrame(std::max(0.0, perFrame)) {}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _shown = -1;
    if (!target || _frames.empty()) return;
    auto* display = dynamic_cast<FrameDisplay*>(target);
    if (!display) {
        if (!_warned) Log::warning("frame animation on " + target->describePath() + ", which cannot show pictures");
        _warned = true;
        return;
    }
    // The first picture belongs to the start time itself, so every picture is up for
    // its full time.
    _shown = 0;
    display->displayFrame(_frames[0]);
}

void Animate::update(double t) {
    if (!_target || _frames.empty()) return;
    const int n = static_cast<int>(_frames.size());
    // The small bias keeps a frame boundary reached by adding up 1/60 s steps on time.
    int index = t >= 1 ? n - 1 : static_cast<int>(std::floor(t * n + 1e-9));
    index = std::clamp(index, 0, n - 1);
    if (index == _shown) return;
    _shown = index;
    if (auto* display = dynamic_cast<FrameDisplay*>(_target)) display->displayFrame(_frames[index]);
}

ActionPtr Animate::reverse() const {
    return create(std::vector<std::string>(_frames.rbegin(), _frames.rend()), _perFrame);
}

}  // namespace engine
