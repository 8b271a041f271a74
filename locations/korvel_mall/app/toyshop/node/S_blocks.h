#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/objects/StaticNode.h"
#include "engine/nodes/Sprite.h"
#include "locations/korvel_mall/app/toyshop/node/BlockGrid.h"

namespace korvel_mall::toyshop {

// The small pile of bricks on the blocks desk: a miniature of what stands on the blocks
// popup's pedestal. It shows its stored grid (params iniInfo), or a built-in pile on a
// first visit; a tap on its desk makes the bricks jump and then opens the popup; the
// popup's grid comes back through the main layer's updateBlocks. The grid is written into
// the record when the scene begins to exit. Nothing can be dropped on it.
class S_blocks : public common::StaticNode {
public:
    static constexpr double kWidth = 90;
    static constexpr double kHeight = 127;
    static constexpr int kDrawnRows = 7;
    static constexpr const char* kJumpSound = "sfx26106051";

    std::string TAG() const override { return "S_blocks"; }
    void ctor(const nlohmann::json& params) override;
    void loadOther() override;
    void onExitTransitionStart() override;
    // A tap on the pile is a tap on its desk.
    bool onTouchBegan2(double x, double y, const engine::TouchEvent& touches) override;

    // The pile's jump; at its end (unless guide) the desk takes taps again and the popup
    // opens.
    void blocksAction(bool guide = false);
    // Keeps a grid that is yet to be drawn, in the record too.
    void keepBlocks(const BlockGrid& info);
    // Draws a new grid in place of the old one.
    void updateBlocks(const BlockGrid& info);
    // Draws the grid (rows 1 to 7 only, each brick at its left column) and keeps it.
    void loadBlocks(const BlockGrid& info);
    void loadBlocksPopup();

    static BlockGrid builtInGrid();

    BlockGrid _iniInfo;
    bool _hasIniInfo = false;
    std::vector<std::shared_ptr<engine::Sprite>> _blocks;
};

}  // namespace korvel_mall::toyshop
