#pragma once

#include <memory>
#include <optional>
#include <string>

#include "common/objects/StaticNode.h"
#include "engine/nodes/Sprite.h"
#include "locations/korvel_mall/com/node/NeonLight.h"

namespace korvel_mall::gamingshop {

// The cotton-candy machine standing on another fixture (its parent piece). A tap
// switches it on, spins the stick round the bowl while a candy grows on it, switches it
// off and hands out a new cotton candy (a D_food2 of kind 27 to 29, never the kind made
// last). A strip on its right side keeps small items; everything else goes to the piece
// it stands on.
class S_cottoncandy_machine : public common::StaticNode {
public:
    static constexpr double kWidth = 120, kHeight = 90;
    static constexpr int kFirstKind = 27, kLastKind = 29;
    // The strip that keeps items narrower than kStripItemWidth.
    static constexpr double kStripLeft = 80, kStripRight = 152, kStripBottom = 5, kStripTop = 28;
    static constexpr double kStripItemWidth = 70;
    // The stick's timeline from the tap.
    static constexpr double kGrowAt = 0.52;
    static constexpr double kLapTime = 0.25;
    static constexpr int kLaps = 4;
    static constexpr double kOffAt = kGrowAt + kLaps * kLapTime;
    static constexpr double kHandOutAt = kOffAt + 0.25;
    static constexpr double kLightFadeTime = 0.2;
    static constexpr const char* kFlipSound = "sfx26110008";
    static constexpr const char* kWorkSound = "sfx26110009";
    static constexpr const char* kPuffSound = "sfx26109004";
    static constexpr const char* kChangeSound = "sfx26105020";

    std::string TAG() const override { return "S_cottoncandy_machine"; }
    void ctor(const nlohmann::json& params) override;
    void loadOther() override;

    bool onTouchBegan2(double x, double y, const engine::TouchEvent& touches) override;
    void makeCottonCandy();
    void makeCottonCandyProcess(const engine::Vec2& from);
    void makeFinish(int kind);
    // A new candy of the kind at the screen point, offered to the piece under it.
    std::shared_ptr<common::DynamicNode> createCottonCandy(const engine::Vec2& point, int kind);
    void loadChangeParticle(common::DynamicNode& candy);
    // Flips the body between on (1) and off (2).
    void switchBody();
    void workAction();

    bool staticJudgeNode(common::DynamicNode& node, bool behind = false) override;
    // The point the strip keeps the item at (machine units, before the anchor offset), or
    // nothing when it does not keep it.
    std::optional<engine::Vec2> judgeDynamicNode(common::DynamicNode& node, engine::Vec2 point) const;

    bool _canTouch = true;
    int _lastRandomNum = 0;
    NeonLightPtr _body;
    std::shared_ptr<engine::Sprite> _stick;
    std::shared_ptr<engine::Sprite> _candy;
    engine::ActionPtr _workAct;
    // Where the machine stands while it is still: the shake ends at its x.
    engine::Vec2 _restPoint;
};

}  // namespace korvel_mall::gamingshop
