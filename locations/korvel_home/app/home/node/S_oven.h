#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "common/objects/StaticNode.h"
#include "engine/nodes/Sprite.h"

namespace korvel_home {

class S_oven_door;

// The kitchen oven in the middle of the counter: two hob rings on its top and a baking
// compartment behind a drop-down door (S_oven_door, its child). A pot dropped on the hob
// snaps onto the ring on its side and lights it; other items rest on the hob top; food
// dropped into the open compartment shrinks to fit; while the door is closed the heating
// element pulses. A plate dropped at its upper left corner goes to the kitchen sink.
//
// Positions are the oven's own units, origin at its lower left corner. The oven saves
// nothing of its own: what lies on or in it is saved as its child records.
class S_oven : public common::StaticNode {
public:
    static constexpr engine::Size kSize{220, 160};
    // Drops with their bottom middle left of this are refused.
    static constexpr double kRefuseX = 15;
    // Plates dropped above kPlateY and left of kPlateX go to the kitchen sink.
    static constexpr double kPlateX = 30, kPlateY = 70;
    // The compartment: food below kCompartmentTop shrinks to kFoodShrink and stands at
    // kCompartmentFloor, clamped between kCompartmentLeft and kCompartmentRight.
    static constexpr double kCompartmentTop = 90, kCompartmentFloor = 25;
    static constexpr double kCompartmentLeft = 17, kCompartmentRight = 150, kCompartmentDepth = 300;
    static constexpr double kFoodShrink = 0.8;
    // The hob top: items whose bottom is above kHobAboveY (and right of kHobLeftX).
    static constexpr double kHobAboveY = 50, kHobLeftX = -30;
    static constexpr double kHobMinX = -30, kHobMaxX = 180, kHobMinY = 94, kHobMaxY = 130;
    // Rings: ring 1 for x up to kRingSplit, ring 2 beyond; a pot stands at kPotY above
    // its ring's x (plus its own offset).
    static constexpr double kRingSplit = 110;
    static constexpr std::array<double, 2> kRingX{61.3, 163.3};
    static constexpr double kRingY = 115.2, kPotY = 102.2;
    // Children whose bottom is at most this high are in the compartment.
    static constexpr double kInsideTop = 73;
    // Items on the hob (recorded y at least this) hop in the guide.
    static constexpr double kGuideHobY = 75;

    std::string TAG() const override { return "S_oven"; }
    void ctor(const nlohmann::json& params) override;
    void onRender() override;
    void loadOther() override;
    void initData() override;
    void onEnterTransitionFinish() override;

    bool staticJudgeNode(common::DynamicNode& node, bool behind) override;
    void nodeTouchBegan(common::DynamicNode& node) override;
    std::optional<double> guideAction(bool isFirst) override;

    // Where an item dropped with its bottom middle at pos goes on the oven, if anywhere.
    struct Place {
        engine::Vec2 point;  // the bottom middle, in oven units
        double z = 0;
        double size = 1;
    };
    std::optional<Place> judgeDynamicNode(common::DynamicNode& node, const engine::Vec2& pos);

    // Lights the ring at x; false (and nothing changes) when that ring holds a pot.
    bool lightAppear(double x);
    // Frees and darkens the ring at x.
    void lightDisappear(double x);
    // The heating element pulses until stopWork; starting it again while it pulses
    // starts the pulse over (never two at once).
    void doWork(bool ignoreProgress = false);
    void stopWork();
    bool isWorking() const { return _isWorking; }

    // Whether a child's bottom lies inside the compartment.
    bool isInside(const engine::Node& child) const;
    // Food in the compartment stays in while the door is closed.
    bool canTakeOut(const common::DynamicNode& node) const override;
    static bool isFood(const common::SceneObject& node);
    static bool isPot(const common::SceneObject& node) { return node._categoryName == "d_pot"; }

    std::array<int, 2> _potPos{0, 0};
    std::weak_ptr<S_oven_door> _door;
    std::shared_ptr<engine::Sprite> _hotPipe;
    std::array<std::shared_ptr<engine::Sprite>, 2> _light;
    std::array<std::shared_ptr<engine::Sprite>, 2> _light2;

private:
    void loadBuleLight();
    static int ringAt(double x) { return x <= kRingSplit ? 0 : 1; }
    bool _isWorking = false;
};

}  // namespace korvel_home
