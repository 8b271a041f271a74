#include "engine/progress/ProgressTimer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Renderer.h"

namespace engine {
namespace {

Vec2 clamp01(const Vec2& v) { return {std::clamp(v.x, 0.0, 1.0), std::clamp(v.y, 0.0, 1.0)}; }

}  // namespace

ProgressTimer::ProgressTimer(NodePtr picture) {
    setAnchorPoint({0.5, 0.5});
    setPicture(std::move(picture));
}

std::shared_ptr<ProgressTimer> ProgressTimer::create(NodePtr picture) {
    return std::make_shared<ProgressTimer>(std::move(picture));
}

void ProgressTimer::setPicture(NodePtr picture) {
    _picture = std::move(picture);
    if (_picture) setContentSize(_picture->getContentSize());
}

void ProgressTimer::setMidpoint(const Vec2& m) { _midpoint = clamp01(m); }

void ProgressTimer::setBarChangeRate(const Vec2& r) { _changeRate = clamp01(r); }

void ProgressTimer::setPercentage(double percent) {
    if (std::isnan(percent)) return;
    _percentage = std::clamp(percent, 0.0, 100.0);
}

Rect ProgressTimer::getBarRect() const {
    const Size& size = getContentSize();
    double fraction = _percentage / 100.0;
    // Along an axis that changes, the shown length is fraction of the whole; it
    // starts at the midpoint and grows towards both edges in the proportions the
    // midpoint leaves on each side. An axis that does not change stays whole.
    auto span = [&](double whole, double mid, double rate) {
        double shown = whole * (1.0 - rate * (1.0 - fraction));
        double start = (whole - shown) * mid;
        return std::pair{start, shown};
    };
    auto [x, w] = span(size.width, _midpoint.x, _changeRate.x);
    auto [y, h] = span(size.height, _midpoint.y, _changeRate.y);
    return {x, y, w, h};
}

void ProgressTimer::draw(Renderer& renderer, const AffineTransform& transform, const VisitState& state) {
    // The renderer has no clipped picture primitive yet: a bar shows its filled part as
    // a box in the picture's tint; a radial timer draws nothing.
    if (_type != Type::Bar || _percentage <= 0 || !renderer.drawsPixels()) return;
    Color3 c = getDisplayedColor();
    renderer.fillRect(getBarRect(), Color4{c.r, c.g, c.b, 255}, transform, state);
}

}  // namespace engine
