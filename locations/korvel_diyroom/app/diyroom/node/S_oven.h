#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/objects/StaticNode.h"
#include "engine/nodes/Sprite.h"
#include "engine/progress/ProgressTimer.h"

namespace korvel_diyroom {

class S_oven_door;

// The oven built into the DIY room's kitchen cupboards (model 1 in cupboards 2 and 3,
// model 2 in cupboard 4). Its front is a door hinged at the bottom (S_oven_door, its
// child); its top is a hob with two burner rings.
//
// Food dropped into the open oven shrinks to 0.8 and lies on the oven's floor; closing
// the door starts the oven (the door glows, raw food inside cooks, the heating element
// pulses and a bar fills in 1 s, then pulses); opening it stops the oven. A pot dropped
// on the hob snaps onto the nearer ring, which lights up. Whatever it does not take falls
// to the floor, except a drop left of its x 15, which is refused.
//
// Positions are the oven's own units, origin at its lower left corner. The oven saves
// nothing itself: what lies in or on it is saved as its children, and its heating is
// rebuilt from the door's status and the food inside.
class S_oven : public common::StaticNode {
public:
    struct Model {
        engine::Vec2 top, hotPipe, progress;
        std::array<engine::Vec2, 2> rings;
        engine::Vec2 plate;
        double minX, maxX, minY, maxY;  // the inside box
    };
    // Model 2, or model 1 for any other tag.
    static const Model& model(int tag);

    static constexpr double kRefuseX = 15;
    static constexpr double kFoodShrink = 0.8;
    // The inside: food whose bottom is below kInsideTop, at most kInsideMaxHeight high.
    static constexpr double kInsideTop = 90, kInsideMaxHeight = 70, kInsideZ = 300;
    // The hob: drops above kHobAboveY and right of kHobLeftX.
    static constexpr double kHobAboveY = 50, kHobLeftX = -30;
    // A pot of variant 2 stands this much lower on its ring.
    static constexpr double kLowPot = 15;
    // Pots stand above the rings and the top.
    static constexpr double kPotZ = 340;
    // Children whose bottom is at most this high lie inside.
    static constexpr double kLyingInside = 73;
    static constexpr double kRingZ = 338, kBarZ = 330, kTopZ = 320;
    static constexpr double kRingFade = 0.3;
    static constexpr double kBarFill = 1;

    std::string TAG() const override { return "S_oven"; }
    void ctor(const nlohmann::json& params) override;
    void initData() override;
    void onEnterTransitionFinish() override;

    bool staticJudgeNode(common::DynamicNode& node, bool behind = false) override;
    void nodeTouchBegan(common::DynamicNode& node) override;

    // Heating: the element pulses; unless ignoreProgress the bar fills first.
    void doWork(bool ignoreProgress = false);
    void stopWork();
    void playProgress();
    // The bar full and pulsing.
    void progressLight();
    void lightAppear(double x);
    void lightDisappear(double x);

    static bool isFood(const common::SceneObject& node) { return node._categoryName == "d_food"; }
    static bool isPot(const common::SceneObject& node) { return node._categoryName == "d_pot"; }
    bool doorOpen() const;
    // Whether a child's bottom (its position less the offset to its bottom centre) lies
    // inside.
    static bool liesInside(const common::DynamicNode& item, double y);

    std::string _imgPre;
    std::array<std::shared_ptr<engine::Sprite>, 2> _light;
    std::vector<std::shared_ptr<engine::Sprite>> _light2;
    int _lightCount = 0;
    std::shared_ptr<engine::Sprite> _hotPipe;
    std::shared_ptr<engine::ProgressTimer> _progress;
    std::weak_ptr<S_oven_door> _door;

protected:
    void loadOther() override;

private:
    struct Place {
        engine::Vec2 pos;
        double z = 0;
    };
    std::optional<Place> insideRule(common::DynamicNode& node, engine::Vec2 p);
    std::optional<Place> hobRule(common::DynamicNode& node, engine::Vec2 p);
    int ringAt(double x) const { return x <= getContentSize().width / 2 ? 0 : 1; }
};

}  // namespace korvel_diyroom
