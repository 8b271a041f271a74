#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "common/objects/StaticNode.h"
#include "engine/nodes/Sprite.h"

namespace korvel_mall::restaurant {

class S_oven_door;

// The kitchen's oven: a worktop with two hobs, whose blue rings light while a pot stands
// on them, and an oven space behind its door (S_oven_door) that takes food while the
// door is open. Its drop rule decides between inside, a hob, the worktop and the floor.
class S_oven : public common::StaticNode {
public:
    static constexpr double kMaxHeight = 100;
    static constexpr double kMaxWidth = 150;
    static constexpr double kInsideScale = 0.8;
    static constexpr double kInsideTop = 73;  // a saved item at most this high lies inside
    static constexpr double kGuideHopFrom = 75;
    static constexpr const char* kGuideSound = "sfx26105099";
    static constexpr const char* kGuideVoice = "v261032";

    std::string TAG() const override { return "S_oven"; }
    void ctor(const nlohmann::json& params) override;
    void onRender() override;
    void loadOther() override;
    void initData() override;

    bool staticJudgeNode(common::DynamicNode& node, bool behind = false) override;
    // Where an item dropped with its bottom centre at p (oven units) goes: the point on
    // the oven and the depth, or nothing (refused). Food put inside is scaled and stops
    // being a drop target; a pot on a free hob lights its ring.
    struct Drop {
        engine::Vec2 point;
        std::optional<double> z;
        bool inside = false;
    };
    std::optional<Drop> judgeDynamicNode(common::DynamicNode& item, engine::Vec2 p);
    void placeFloor(common::DynamicNode& node);
    void nodeTouchBegan(common::DynamicNode& node) override;
    std::optional<double> guideAction(bool isFirst = false) override;

    // The hob of an x in oven units: 0 left (x <= half the width), 1 right.
    int hobOf(double x) const;
    bool lightAppear(double x);
    bool lightDisappear(double x);
    bool doorOpen() const;

    std::array<std::shared_ptr<engine::Sprite>, 2> _light;
    std::array<int, 2> _potPos{0, 0};
    std::weak_ptr<S_oven_door> _door;

private:
    // An item's whole box (with its children): its world size and its bottom centre in
    // oven units.
    void itemBox(const common::DynamicNode& item, double& w, double& h, engine::Vec2& p) const;
};

}  // namespace korvel_mall::restaurant
