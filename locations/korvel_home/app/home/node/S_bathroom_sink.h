#pragma once

#include <optional>
#include <string>

#include "common/bases/S_baseSink.h"

namespace korvel_home {

// The washbasin in the bathroom, left of the bathtub: a bowl with its tap, a place for
// small things on each side of the bowl, and a cabinet below behind two doors. Its tap
// runs a stream into the bowl; no water surface shows and nothing floats. Items lying
// in the basin take no drops of their own until they are lifted once.
class S_bathroom_sink : public common::S_baseSink {
public:

    // Where a band puts an item, and at which depth.
    struct Place {
        engine::Vec2 point;
        double z = 0;
        bool inCabinet = false;
    };

    std::string TAG() const override { return "S_bathroom_sink"; }
    void ctor(const nlohmann::json& params) override;
    void loadDisplay() override;
    void loadOther() override;
    void initData() override;

    bool staticJudgeNode(common::DynamicNode& node, bool behind = false) override;
    // The bands: where an item whose reference point is p (box w by h) goes.
    static std::optional<Place> judgeDynamicNode(const engine::Vec2& p, double w, double h);
    void nodeTouchBegan(common::DynamicNode& node) override;

    void waterFlowsOut(std::optional<int> waterType = std::nullopt) override;
    void stopWater(std::optional<int> waterType = std::nullopt) override;
};

}  // namespace korvel_home
