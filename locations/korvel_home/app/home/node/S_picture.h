#pragma once

#include <string>

#include "common/objects/StaticNode.h"

namespace korvel_home {

// A framed picture on the living-room wall. A tap sets it swinging from its top edge;
// a drop that meets its middle falls to the floor beneath, others pass it by.
class S_picture : public common::StaticNode {
public:
    static constexpr const char* kSwingSound = "sfx26109061";
    static constexpr double kSwingFrequency = 0.45;
    // The festival state whose pictures come from a folder of that name.
    static constexpr const char* kFestivalFolder = "christamas";

    std::string TAG() const override { return "S_picture"; }
    void ctor(const nlohmann::json& params) override;
    void loadOther() override;
    bool onTouchBegan2(double x, double y, const engine::TouchEvent& touches) override;
    bool staticJudgeNode(common::DynamicNode& node, bool behind) override;

    // Whether the node's screen box meets the picture's test rectangle: half its width
    // and height, a tenth in from its lower left corner, worked out where it hangs now.
    bool isInside(const engine::Node& node) const;
    // The picture of a variant under a festival state.
    static std::string picturePath(int tag, const std::string& festivalState);

    bool _isTouch = false;
};

}  // namespace korvel_home
