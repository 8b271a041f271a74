#pragma once

#include <memory>
#include <string>

#include "common/bases/S_baseDrawer.h"
#include "common/objects/S_normal.h"
#include "engine/nodes/Sprite.h"

namespace korvel_nursery {

// A drawer of the nursery: variant 1 in the glass-door cabinet, variant 2 in the wash
// stand. A tap on its front slides it open (down, 2 x its slide distance in all) or
// closed; while open it takes small items, shrinking the big ones. An invisible mask
// over the closed drawer takes its taps and drops: a closed cabinet drawer refuses
// drops, the closed wash-stand drawer sends them to the floor. Every visit starts
// closed; only the items inside are saved, as the drawer's children.
class S_drawer : public common::S_baseDrawer {
public:
    static constexpr int kCabinet = 1;
    static constexpr int kWashStand = 2;
    static constexpr int kClosed = 1;
    static constexpr int kOpen = -1;
    static constexpr double kTopZ = 600;
    static constexpr double kMaskZ = 10000;
    static constexpr double kMaskExtraHeight = 13;
    static constexpr double kDrumstickY = 82;

    struct Variant {
        double dis;                     // the slide distance d
        double minX, maxX, minY, maxY;  // the drop box
        double shrink;                  // big items are shown at _size / shrink
        engine::Vec2 frontPos;
    };
    static const Variant& variant(int tag);

    std::string TAG() const override { return "S_drawer"; }
    void ctor(const nlohmann::json& params) override;
    void loadOther() override;
    void initData() override;
    // The record keeps the closed place.
    void updateNodeData(std::optional<engine::Vec2> savePosition = std::nullopt) override;

    // Every visit finds the drawers pushed in: one left open or on its way is pushed in
    // at once as the nursery is left, so that its contents are left where the next visit
    // finds them.
    void onExitTransitionStart() override;

    bool onTouchBegan2(double x, double y, const engine::TouchEvent& touches) override;
    void drawerEvent();
    // dir 1: every held thing's depth made non-negative; -1: negated (behind the tray).
    void zorderUporDown(int dir);
    bool staticJudgeNode(common::DynamicNode& node, bool behind = false) override;
    void nodeTouchBegan(common::DynamicNode& node) override;
    // The contents of a closed drawer cannot be reached.
    bool canTakeOut(const common::DynamicNode&) const override { return isOpen(); }
    bool isOpen() const { return _orientation == kOpen; }

    std::string _imgPath;
    int _orientation = kClosed;
    std::shared_ptr<engine::Sprite> _top;
    std::shared_ptr<common::S_normal> _mask;

private:
    bool isBig(const common::DynamicNode& node, double w, double h) const;
    // Whether an open drawer drawn in front of this one (a drawer above it, slid out over
    // it) lies under the screen point: the mask then leaves the touch to what that drawer
    // shows.
    bool underOpenDrawer(const engine::Vec2& screenPoint) const;
};

}  // namespace korvel_nursery
