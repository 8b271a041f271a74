#include "engine/streak/MotionStreak.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/Action.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

// A trail longer than this many points is cut at its old end (a fast node with a
// tiny segment and a long fade must not grow without bound).
constexpr std::size_t kMaxPoints = 512;

double orZero(double v) { return std::isfinite(v) && v > 0 ? v : 0; }

}  // namespace

MotionStreak::MotionStreak(double fade, double minSegment, double stroke, const Color3& color, std::string texture)
    : _fade(orZero(fade)), _minSegment(orZero(minSegment)), _stroke(orZero(stroke)), _texture(std::move(texture)) {
    setColor(color);
}

std::shared_ptr<MotionStreak> MotionStreak::create(double fade, double minSegment, double stroke, const Color3& color,
                                                   std::string texture) {
    return std::make_shared<MotionStreak>(fade, minSegment, stroke, color, std::move(texture));
}

void MotionStreak::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void MotionStreak::onExit() {
    unscheduleUpdate();
    Node::onExit();
}

void MotionStreak::update(double dt) {
    for (Point& p : _points) p.age += dt;
    std::erase_if(_points, [this](const Point& p) { return p.age >= _fade - kTimeEpsilon; });
    const Vec2& here = getPosition();
    if (_points.empty() || _points.back().position.distance(here) >= _minSegment) _points.push_back({here, 0});
    if (_points.size() > kMaxPoints) _points.erase(_points.begin(), _points.end() - kMaxPoints);
}

void MotionStreak::draw(Renderer& renderer, const AffineTransform& transform, const VisitState& state) {
    // Points are in the parent's space: map them into this node's space, then draw a
    // square of the stroke's width at each, fading with its age.
    if (_points.empty() || !renderer.drawsPixels() || _fade <= 0) return;
    AffineTransform toNode = getParentToNodeTransform();
    Color3 c = getDisplayedColor();
    for (const Point& p : _points) {
        Vec2 at = toNode.apply(p.position);
        auto alpha = static_cast<std::uint8_t>(std::lround(255 * std::clamp(1.0 - p.age / _fade, 0.0, 1.0)));
        renderer.fillRect(Rect{at.x - _stroke / 2, at.y - _stroke / 2, _stroke, _stroke}, Color4{c.r, c.g, c.b, alpha},
                          transform, state);
    }
}

}  // namespace engine
