/*
 * Runs the building-blocks popup: it restores the pile's stored grid as bricks, stocks the tray
 * and keeps the grid in step with what the bricks report. Opening reads the grid before any brick
 * is built from it. While the popup is open, Block calls updateState for each placing and taking
 * off. On closing, the grid goes first to the pile's record and then to the main layer, both times
 * through handedBack.
 */
#include "locations/korvel_mall/app/toyshop/popup/PopupBlocks.h"

#include "common/tool/ActionFn.h"
#include "locations/korvel_mall/app/toyshop/layer/MainLayer.h"
#include "locations/korvel_mall/app/toyshop/node/S_blocks.h"
#include "locations/korvel_mall/app/toyshop/popup/Block.h"
#include "zk/actions/A.h"
#include "zk/services/Analytics.h"
#include "zk/sound/SoundService.h"

namespace korvel_mall::toyshop {

// Tags outside 1 to 5 are clamped. The number of studs is also the brick's width in loadBlock, so
// tag 4, with three studs, is three cells wide.
const PopupBlocks::TrayBrick& PopupBlocks::trayBrick(int tag) {
    static const TrayBrick kTray[] = {{{655, 325}, -15, 0.8, {1, 1}},
                                      {{660, 270}, 15, 0.8, {0, 1}},
                                      {{655, 215}, -15, 0.8, {0, 0}},
                                      {{658, 110}, 40, 0.75, {1, 1, 1}},
                                      {{670, 165}, -55, 0.8, {1}}};
    return kTray[std::clamp(tag, 1, 5) - 1];
}

void PopupBlocks::onRender() {
    common::BasePopup::onRender();
    loadButton();
    loadOther();
}

void PopupBlocks::loadOther() {
    _frame->setPositionY(_frame->getPositionY() - kFrameDrop);
    initData();
    loadPedestal();
    initBlocks();
    loadBlocks();
}

void PopupBlocks::initData() {
    _listState = BlockGrid::fresh();
    Main* main = Main::current();
    auto pile = main ? main->_blocks.lock() : nullptr;
    // A stored grid without heights is not used; the popup then starts from the fresh one.
    if (pile && pile->_iniInfo.hasHeights()) _listState = pile->_iniInfo;
}

void PopupBlocks::loadPedestal() {
    auto pedestal = engine::Sprite::create("toyshop/static/blocks/popup/0.png");
    pedestal->setAnchorPoint({0, 0});
    pedestal->setPosition(_starPos);
    _frame->addChild(pedestal, 1);
    auto shadow = engine::Sprite::create("toyshop/static/blocks/popup/1_6.png");
    shadow->setAnchorPoint({0, 0});
    shadow->setPosition({0, -3});
    pedestal->addChild(shadow, -1);
}

void PopupBlocks::initBlocks() {
    for (int tag = 1; tag <= BlockGrid::kMaxTag; ++tag) loadBlock(tag);
}

// Adds a tray brick that grows from nothing to its tray scale. Block calls this too, when a tray
// brick has been placed, so that the tray stays stocked. The tray position, angle and scale are
// stored on the brick because backToTray returns it to them.
std::shared_ptr<Block> PopupBlocks::loadBlock(int tag) {
    const TrayBrick& t = trayBrick(tag);
    auto b = zk::create<Block>({{"tag", tag}, {"width", t.studs.size()}, {"info", t.studs}});
    b->setPopup(*this);
    b->_inTray = true;
    b->_trayPos = t.position;
    b->_trayAngle = t.angle;
    b->_trayScale = t.scale;
    b->setPosition(t.position);
    b->setRotation(t.angle);
    b->setScale(0);
    _frame->addChild(b, kTrayZ);
    // The list holds weak references, so it does not keep alive a brick that has fallen and been
    // removed.
    _bricks.push_back(b);
    Block* raw = b.get();
    zk::A::line({{"scaleTo", 0.2, t.scale},
                 {"fn", [raw] { common::ActionFn::slowAction(*raw, 0.05, 0.5, [raw] { raw->_isCanTouch = true; }); }}})
        .at(b);
    return b;
}

void PopupBlocks::loadBlocks() {
    for (int x = 1; x <= static_cast<int>(_listState.columns.size()); ++x) {
        const BlockGrid::Column& c = _listState.columns[static_cast<std::size_t>(x - 1)];
        for (const auto& [y, tag] : c.typeInfo) {
            auto w = c.widthInfo.find(y);
            auto studs = c.info.find(y);
            // An entry needs a valid tag, a width and studs under the same row; if one is missing,
            // no brick is made for it.
            if (tag < 1 || w == c.widthInfo.end() || studs == c.info.end()) continue;
            auto b = zk::create<Block>({{"tag", tag}, {"width", w->second}, {"info", studs->second}});
            b->setPopup(*this);
            // The grid counts from 1 and the brick from 0: column 4, row 2 becomes {3, 1}, which
            // for a width of 2 is the frame point 250, 96.
            b->_gridPos = {x - 1, y - 1};
            b->setPosition(b->convertToPos(b->_gridPos));
            _frame->addChild(b, kBrickZ);
            b->updateZ();
            b->_isPickLock = true;
            b->_isCanTouch = true;
            b->_loadLock = true;
            _bricks.push_back(b);
            ++_loadBlockNum;
        }
    }
    _iniInfo = _listState;
}

void PopupBlocks::afterEnter() { _canTouch = true; }

void PopupBlocks::playPopupSnd(bool isEnd) { zk::soundEffect().play(isEnd ? "sfx26104102" : "sfx26106066"); }

void PopupBlocks::updateState(int start, int y, const Block& node, bool isPlace) {
    if (isPlace) {
        _listState.place(start, y, node._tag, node._info);
        // Grows by the brick's stud count and is not lowered on taking off. After a two-stud brick
        // is placed and removed it is still 2, so handedBack returns the emptied grid rather than
        // one without columns.
        _loadBlockNum += static_cast<int>(node._info.size());
    } else {
        _listState.takeOff(start, y, node._width);
    }
}

BlockGrid PopupBlocks::handedBack() const { return _loadBlockNum <= 0 ? BlockGrid{} : _listState; }

void PopupBlocks::startQuit() {
    if (Main* main = Main::current())
        if (auto pile = main->_blocks.lock()) pile->keepBlocks(handedBack());
}

void PopupBlocks::afterQuit() {
    zk::Analytics::instance().endPage(Main::kBlocksPage);
    if (Main* main = Main::current()) main->updateBlocks(handedBack());
}

}  // namespace korvel_mall::toyshop
