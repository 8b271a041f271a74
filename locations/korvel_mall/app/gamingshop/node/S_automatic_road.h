#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/objects/StaticNode.h"
#include "engine/nodes/Sprite.h"
#include "zk/sound/SoundEvent.h"

namespace korvel_mall::gamingshop {

// The conveyor belt of the juice bar: things put down just below its curved top edge
// ride along it from left to right, one step per frame, and stop at its right end with
// a small shake. Nine arrows on it light up in a running pattern all the time.
class S_automatic_road : public common::StaticNode {
public:
    static constexpr engine::Size kSize{760, 180};
    static constexpr std::size_t kEdgePoints = 613;
    // Riders ride in the open strip from the edge point's y less kBand to its y.
    static constexpr double kBand = 90;
    static constexpr double kEndX = 832;
    // A rider whose edge point is number kArriveIndex or later (counted from 1) arrives.
    static constexpr std::size_t kArriveIndex = 612;
    static constexpr double kStep = 1.0 / 60;
    static constexpr double kShakeAngle = 4.4;
    static constexpr double kShakeTime = 0.3;
    static constexpr double kBoxWidening = 1.22;
    static constexpr double kArrowStep = 0.2;
    static constexpr const char* kBeltSound = "sfx26110046";
    static constexpr const char* kArriveSound = "sfx26110051";

    // A thing riding: the offset from the edge point it follows to its position, none
    // until its first step.
    struct Rider {
        std::weak_ptr<common::DynamicNode> node;
        std::optional<engine::Vec2> _beltOffsetY;
    };
    // What the belt keeps on a thing that arrived at its end.
    struct Arrived {
        double _beltAngle = 0;
        engine::ActionPtr _beltAction;
    };

    std::string TAG() const override { return "S_automatic_road"; }
    void ctor(const nlohmann::json& params) override;
    void loadDisplay() override;
    void loadOther() override;
    void onRender() override;
    void initData() override;
    bool staticJudgeNode(common::DynamicNode& node, bool behind) override;
    void nodeTouchBegan(common::DynamicNode& node) override;
    void roleTouchBegan(common::DynamicNode& role) override;
    engine::Rect getInteractiveBox() const override;

    // The edge line, in the belt's units (index 0 is point 1).
    static const std::vector<engine::Vec2>& topPosList();
    // The index (from 0) of the edge point for x: the first whose x is greater; none
    // right of the line.
    static std::optional<std::size_t> edgeIndex(double x);
    // Whether a point in the belt's units lies in the riding band.
    static bool inBand(const engine::Vec2& p);

    // One pass of the ride loop over every rider.
    void beltMove();
    void beltNodeToNextPos(Rider& rider, std::size_t index, const engine::Vec2& p);
    void propOutBelt(common::DynamicNode& node);
    void playBeltSound();
    bool isRiding(const common::DynamicNode& node) const;

    std::vector<Rider> _beltNode;
    std::vector<std::shared_ptr<engine::Sprite>> _arrowList;
    zk::SoundHandle _beltSound = zk::kEmptySoundHandle;
    bool _hasBeltMove = false;
    std::map<std::weak_ptr<common::DynamicNode>, Arrived, std::owner_less<std::weak_ptr<common::DynamicNode>>> _arrived;

private:
    void join(common::DynamicNode& node);
    void leave(const common::DynamicNode& node);
    void arrowTick();
    // The middle of the bottom edge of a thing's box, in the belt's units.
    engine::Vec2 bottomCentre(const common::DynamicNode& node) const;
    int _arrowTick = 0;
    int _arrowCounter = 0;
};

}  // namespace korvel_mall::gamingshop
