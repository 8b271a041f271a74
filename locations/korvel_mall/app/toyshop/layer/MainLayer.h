#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/layers/ShopMainLayer.h"
#include "common/objects/StaticNode.h"

namespace common {
class RoleNode;
}

namespace korvel_mall::toyshop {

class BlockGrid;
class D_figure;
class S_blocks;

// The toy shop's main layer (scene "toyshop", id 5): a 4368-unit strip with a painted
// backdrop (floor, walls, pillars, windows, the carpet under the desks, the backs of the
// two train tunnels and the track) and a wall clock showing the device's local time. It
// opens the blocks popup and the figure popup for their desks, redraws the block pile
// when the blocks popup has closed, and on the first visit runs the shop's introductory
// guide, the ball-pit preview.
class Main : public common::ZIMO_LAYER {
public:
    static constexpr int kSceneId = 5;
    static constexpr double kStripWidth = 4368;
    static constexpr const char* kMusic = "008";
    static constexpr const char* kEnterEvent = "toyshop_enter";
    static constexpr const char* kBlocksEvent = "toyshop_blocks";
    static constexpr const char* kFigureEvent = "toyshop_figure";
    // The desks' usage timers (analytics pages, open while the desk's popup is).
    static constexpr const char* kBlocksPage = "toyshop_blocks_desk";
    static constexpr const char* kFigurePage = "toyshop_figure_desk";
    static constexpr const char* kChangeSound = "sfx26106031";
    static constexpr const char* kPreviewVoice = "v261039";
    // When the ball pit's ripple starts in the preview.
    static constexpr double kPitRippleAt = 1;
    static constexpr const char* kFirstEnterKey = "KORVEL_FIRSET_ENTER_SCENE5";
    static constexpr const char* kFigureParentId = "s_figure_desk";
    // The figure desk's place in _guideAreaNode.
    static constexpr std::size_t kFigureDeskGuide = 5;
    static constexpr double kMinFigureSize = 0.9;
    static constexpr const char* kClockSchedule = "toyshop.clock";

    std::string TAG() const override { return "Main"; }

    void ctor(const nlohmann::json& params) override;
    void onRender() override;
    void onEnterTransitionFinish() override;
    std::vector<common::RecordPtr> layoutTable() const override;

    void loadBgNode();
    void loadWall();
    void loadBgModule();
    void loadClock(const engine::Vec2& position);
    // Sets the clock's hands from the device clock.
    void updateClock();
    // The hands' angles in degrees, clockwise from straight up: (hour hand, minute hand).
    static std::pair<double, double> handAngles(int hour, int minute);

    void loadBlockPopup();
    void loadFigurePopup(bool touchDesk);
    // The blocks popup's grid, handed back after it has gone.
    void updateBlocks(const BlockGrid& info);
    // The introductory guide's ball-pit preview.
    void previewOcean();
    // How long the preview holds at the right end for a voice of `voice` seconds.
    static double previewHold(double voice);
    // The first visit runs the preview (the stored first-entry mark 1, then 2).
    void shopGuide() override;

    // --- registry ---
    std::weak_ptr<S_blocks> _blocks;
    std::weak_ptr<D_figure> _figure;
    std::map<int, std::weak_ptr<common::RoleNode>> _guideRole;
    std::weak_ptr<common::StaticNode> _oceanUnder;
    std::weak_ptr<common::StaticNode> _swing;
    std::vector<std::weak_ptr<engine::Node>> _ballons;
    std::weak_ptr<common::StaticNode> _dinosaurdoll;

    std::shared_ptr<engine::Sprite> _clock;
    std::shared_ptr<engine::Sprite> _hourHand;
    std::shared_ptr<engine::Sprite> _minuteHand;

    static Main* current();
};

}  // namespace korvel_mall::toyshop
