#pragma once

#include <string>

#include "common/objects/StaticNode.h"

namespace korvel_mall::toyshop {

class S_oceanUnder;

// The slide inside the ball pit (a child of the pit). A character or a small item let go
// over it is put at its top and glides down a curve for one second, growing back to its
// full size and tilting (a ball spins once), into the pit, whose balls hop around it.
// The thing is saved at its landing point in the pit as soon as the slide starts, so
// that leaving the shop halfway keeps it there. What the slide refuses goes to the pit's
// drop rule.
class S_slide : public common::StaticNode {
public:
    static constexpr double kSize = 0.9;
    static constexpr double kRoleScale = 0.78;
    static constexpr double kItemScale = 0.9;
    // The strip of the slide that takes things, in its own units.
    static constexpr double kStripRight = 420;
    static constexpr double kMinHeight = 80;
    static constexpr double kMaxItemWidth = 200;
    static constexpr double kMaxHeight = 185;
    static constexpr double kSlideTime = 1;
    static constexpr const char* kSlideSounds[2] = {"sfx26106003", "sfx26106004"};
    // The curve: top, two control points, landing point.
    static constexpr engine::Vec2 kTop{289, 278.1};
    static constexpr engine::Vec2 kControl1{378.8, 248.4};
    static constexpr engine::Vec2 kControl2{271.8, 30.4};
    static constexpr engine::Vec2 kLanding{647.7, 48.4};

    std::string TAG() const override { return "S_slide"; }
    void ctor(const nlohmann::json& params) override;
    void loadDisplay() override;
    void loadOther() override;
    void initData() override;
    bool staticJudgeNode(common::DynamicNode& node, bool behind = false) override;
    engine::Rect getInteractiveBox() const override;
    void nodeTouchBegan(common::DynamicNode& node) override;
    void roleTouchBegan(common::DynamicNode& node) override;

    // A thing on its way down is no drop target and cannot be picked up.
    static void setIgnoreDetct(common::DynamicNode& node, bool ignore = false);
    // Puts a refused thing down in front of the slide (disy is not used) and hands it to
    // the pit's drop rule; without a pit it goes to the floor.
    void placeFloor(common::DynamicNode& node, double disy = 0, bool behind = false);

private:
    void slideDown(common::DynamicNode& node, double dy);
    S_oceanUnder* pit() const;
};

}  // namespace korvel_mall::toyshop
