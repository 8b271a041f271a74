#pragma once

#include <string>

#include "common/objects/StaticNode.h"
#include "locations/korvel_mall/com/node/NeonLight.h"

namespace korvel_mall::gamingshop {

// A light tube of the left wall: a tap switches it off or on, and its state is kept in
// its record, shown again at the next entry with the switch's effect.
//
// The hidden variant (`ignoreShow`) draws nothing and takes no taps; it is a 150 x 300
// drop target whose floor placement puts what it gets onto the light grid.
class S_lightpipe : public common::StaticNode {
public:
    static constexpr double kWidth = 40;
    static constexpr double kHiddenWidth = 150, kHiddenHeight = 300;
    static constexpr double kCopyX = 5;

    std::string TAG() const override { return "S_lightpipe"; }
    void ctor(const nlohmann::json& params) override;
    void loadDisplay() override;
    void loadOther() override;
    void initData() override;
    void onExitTransitionStart() override;
    bool onTouchBegan2(double x, double y, const engine::TouchEvent& touches) override;
    bool staticJudgeNode(common::DynamicNode& node, bool behind = false) override;

    void bright();
    // Switches the tube and writes the new state into its record.
    void switchLight();
    // Puts the node onto the light grid at the floor point below it.
    void placeFloor(common::DynamicNode& node, double disy = 0, bool behind = false);

    std::string picture(const char* suffix) const;

    bool _ignoreShow = false;
    NeonLightPtr _light = std::make_shared<NeonLight>();
};

}  // namespace korvel_mall::gamingshop
