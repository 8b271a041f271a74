#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Node.h"

namespace engine {

// A fading trail behind a moving node.
//
// The streak is moved like any node (by actions or its owner); each frame it ages its
// points, drops those older than the fade time, and adds its current position when it
// is at least the minimum segment away from the newest point (or the trail is empty).
// Points are kept in the parent's space, so the trail stays where it was laid while
// the streak moves on. reset() clears the trail, so a jump draws no line across.
class MotionStreak : public Node {
public:
    struct Point {
        Vec2 position;  // in the parent's space
        double age = 0;
    };

    // fade: seconds a point lives; minSegment: units between points; stroke: width.
    MotionStreak(double fade, double minSegment, double stroke, const Color3& color, std::string texture = "");
    static std::shared_ptr<MotionStreak> create(double fade, double minSegment, double stroke, const Color3& color,
                                                std::string texture = "");
    std::string typeName() const override { return "MotionStreak"; }

    double getFadeTime() const { return _fade; }
    double getMinSegment() const { return _minSegment; }
    double getStroke() const { return _stroke; }
    void setStroke(double stroke) { _stroke = stroke; }
    const std::string& getTexturePath() const { return _texture; }

    void reset() { _points.clear(); }
    const std::vector<Point>& getPoints() const { return _points; }

    void onEnter() override;
    void onExit() override;
    void update(double dt) override;
    void draw(Renderer& renderer, const AffineTransform& transform, const VisitState& state) override;

private:
    double _fade;
    double _minSegment;
    double _stroke;
    std::string _texture;
    std::vector<Point> _points;  // oldest first
};

using MotionStreakPtr = std::shared_ptr<MotionStreak>;

}  // namespace engine
