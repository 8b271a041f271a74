#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/popups/BasePopup.h"
#include "locations/korvel_mall/app/toyshop/node/BlockGrid.h"

namespace korvel_mall::toyshop {

class Block;

// The building-blocks popup: a pedestal of ten stud columns and a tray of five bricks.
// It keeps the grid state of the pedestal (_listState), restored from the block pile's
// stored grid, answers the bricks where they can rest and records their placing and
// taking off; on closing it hands the grid back to the main layer, which redraws the
// pile.
class PopupBlocks : public common::BasePopup {
public:
    static constexpr const char* kFrame = "toyshop/static/blocks/popup/bg.png";
    static constexpr double kCell = 46;
    static constexpr double kFrameDrop = 30;
    static constexpr double kTrayZ = 100;
    static constexpr double kBrickZ = 1;

    struct TrayBrick {
        engine::Vec2 position;
        double angle;
        double scale;
        std::vector<int> studs;
    };
    static const TrayBrick& trayBrick(int tag);

    std::string TAG() const override { return "PopupBlocks"; }
    void onRender() override;
    void afterEnter() override;
    void playPopupSnd(bool isEnd) override;
    // The grid goes into the pile's record as the popup begins to close: the shop may be
    // left before the pile shows it.
    void startQuit() override;
    void afterQuit() override;

    void loadOther();
    void initData();
    void loadPedestal();
    void initBlocks();
    std::shared_ptr<Block> loadBlock(int tag);
    void loadBlocks();

    // The grid services for the bricks (see BlockGrid).
    BlockGrid::Rest findFillY(int x, int y) const { return _listState.findFillY(x, y); }
    BlockGrid::Rest getMaxHeightInfo(int gridX, int fromRow, int width) const {
        return _listState.getMaxHeightInfo(gridX, fromRow, width);
    }
    std::optional<bool> isFill(int x, int y, int width) const { return _listState.isFill(x, y, width); }
    // A brick placed (isPlace) with its left column `start` (from 0) in row y, or taken
    // off from there.
    void updateState(int start, int y, const Block& node, bool isPlace);
    // The grid handed back on closing: no columns when nothing was ever restored or placed.
    BlockGrid handedBack() const;

    BlockGrid _listState;
    BlockGrid _iniInfo;
    int _loadBlockNum = 0;
    engine::Vec2 _starPos{66, 50};
    engine::Vec2 _gridRange{kCell, kCell};
    std::vector<std::weak_ptr<Block>> _bricks;
};

}  // namespace korvel_mall::toyshop
