#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/nodes/DrawNode.h"
#include "engine/nodes/Sprite.h"
#include "zk/core/Class.h"

namespace common {

// A bunch of up to four balloons tied to a weight: each balloon laps a small ellipse
// about its rest point for ever, and the strings, redrawn 30 times a second in one draw
// node, follow them.
//
// Params: balloonTags (balloon pictures 1 to 26; the first four are taken, the rest
// logged), balloonPosList (one rest point per balloon, in the bunch's units),
// balloonSizeList (optional scales; a missing entry or one that is not a number is 1),
// basePicture (the weight the strings are tied to; "" for none; default
// "common/balloon/base.png"), anchors (optional {"tag": [x, y]}: the knot of a balloon
// picture where it differs from anchorOf).
class ChildrenDayBalloon : public zk::Class<engine::Sprite> {
public:
    static constexpr std::size_t kMaxBalloons = 4;
    static constexpr double kStringStep = 1.0 / 30;

    std::string TAG() const override { return "ChildrenDayBalloon"; }
    void ctor(const nlohmann::json& params) override;
    void onRender() override;

    void loadBallon();
    void balloonEffect();
    // The anchor at the knot of balloon picture tag.
    static engine::Vec2 anchorOf(int tag);
    // The lap time of balloon i (0-based).
    static double lapTime(std::size_t i);

    std::vector<int> _balloonTags;
    std::vector<engine::Vec2> _balloonPosList;
    nlohmann::json _balloonSizeList;
    std::string _basePicture = "common/balloon/base.png";
    std::map<int, engine::Vec2> _anchors;
    std::vector<std::shared_ptr<engine::Sprite>> _childList;
    std::shared_ptr<engine::DrawNode> _drawNode;
};

}  // namespace common
