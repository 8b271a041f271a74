#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "common/bases/S_baseDrawer.h"
#include "engine/nodes/Sprite.h"

namespace korvel_home {

// A sliding drawer: tag 1 at the foot of the wardrobe, tags 2 to 4 the upper, middle and
// lower drawer of the bunk bed's cabinet. A tap slides it open or shut; while open it
// takes small items (shown at its content scale) and its contents can be picked up,
// while shut it takes nothing and its contents cannot be reached. Its state is saved;
// its record always keeps the closed place, so a drawer saved open still closes to
// where the layout puts it. The middle drawer of the cabinet stays as it is while a
// character stands on the step in front of it. The tap, its sounds and the 0.4 s slide
// are the shared drawer's.
class S_drawer : public common::S_baseDrawer {
public:
    static constexpr int kClosed = 1;
    static constexpr int kOpen = 2;
    static constexpr int kStepDrawerTag = 3;
    static constexpr double kFrontZ = 999;
    static constexpr double kItemHop = 5;
    // What fits: the bottom middle at least kEdge from either side, and kFitFactor times
    // the item's height below kMaxFitHeight and times its width below the drawer's width.
    static constexpr double kEdge = 10;
    static constexpr double kFitFactor = 0.7;
    static constexpr double kMaxFitHeight = 81;

    // One drawer of each tag: where it slides to (in its holder's units), the middle of
    // its front picture and the scale of what it holds.
    struct Row {
        engine::Vec2 openPos;
        engine::Vec2 frontPos;
        double contentScale;
    };
    // The row of a tag, or nothing for a tag the home has no drawer for.
    static std::optional<Row> row(int tag);

    using Callback = std::function<void()>;

    std::string TAG() const override { return "S_drawer"; }
    void ctor(const nlohmann::json& params) override;
    void loadDisplay() override;
    void loadOther() override;
    void initData() override;

    bool onTouchBegan2(double x, double y, const engine::TouchEvent& touches) override;
    bool staticJudgeNode(common::DynamicNode& node, bool behind) override;
    void nodeTouchBegan(common::DynamicNode& node) override;
    // The record always keeps the closed place.
    void updateNodeData(std::optional<engine::Vec2> savePosition = std::nullopt) override;

    // Slides open over `time` seconds (0: at once), then calls back.
    void openDoor(Callback callback = {}, double time = kSlideTime);
    // Slides shut over kSlideTime seconds, then calls back.
    void closeDoor(Callback callback = {});
    // Contents (items and characters) untouchable when true, touchable when false.
    void openTouch(bool isOpen = false);
    // Puts an item into the open drawer; false when it does not fit.
    bool placeDrawer(common::DynamicNode& node);
    void changeStatus(int status);

    // Whether a character stands on the step in front of the cabinet.
    static bool someoneOnStep();

    std::string _imgPath;
    bool _isTouch = true;
    std::optional<engine::Rect> _canPlaceRect;
    std::shared_ptr<engine::Sprite> _mask;
    std::optional<Row> _row;
};

}  // namespace korvel_home
