/*
 * Draws a miniature of a block grid as one sprite per brick and plays the jump that leads to the
 * popup. ctor takes the stored grid, loadOther falls back to a built-in one, and loadBlocks turns
 * tags into sprites. A touch goes through the desk, which calls blocksAction; its last step frees
 * the desk and asks the main layer for the popup. The grid in _iniInfo is what gets written back
 * to the record on exit.
 */
#include "locations/korvel_mall/app/toyshop/node/S_blocks.h"

#include "common/layers/WorldRoot.h"
#include "common/records/Params.h"
#include "common/tool/ZimoTool.h"
#include "engine/Random.h"
#include "locations/korvel_mall/app/toyshop/layer/MainLayer.h"
#include "locations/korvel_mall/app/toyshop/node/S_blocks_desk.h"
#include "zk/actions/A.h"
#include "zk/sound/SoundService.h"

namespace korvel_mall::toyshop {
namespace {

constexpr double kScale = 0.3;
constexpr double kCell = 14;
constexpr double kRow = 14.5;
constexpr double kLeft = -25;
constexpr double kHop = 80;

// Moves a picture's anchor keeping where it is drawn.
void setAnchorKeeping(engine::Sprite& s, engine::Vec2 anchor) {
    // Shifts the position by the anchor's move in scaled pixels: from (0, 0) to (0.5, 0.5) on a
    // 100 by 60 picture at scale 0.3 it adds (15, 9). Rotation is not considered, so the picture
    // has to be upright.
    const engine::Size& size = s.getContentSize();
    const engine::Vec2 old = s.getAnchorPoint();
    s.setPosition(s.getPosition() + engine::Vec2{(anchor.x - old.x) * size.width * s.getScaleX(),
                                                 (anchor.y - old.y) * size.height * s.getScaleY()});
    s.setAnchorPoint(anchor);
}

}  // namespace

void S_blocks::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "s_blocks";
    _ignoreDetect = true;
    if (params.contains("iniInfo")) {
        _iniInfo = BlockGrid::fromJson(params["iniInfo"], "the block pile");
        // Set even when the stored grid is empty, so a cleared pedestal stays empty instead of
        // showing the built-in pile again.
        _hasIniInfo = true;
    }
}

BlockGrid S_blocks::builtInGrid() {
    BlockGrid g;
    g.columns.resize(BlockGrid::kColumns);
    const std::map<int, std::map<int, int>> pile = {
        {1, {{5, 4}}}, {3, {{2, 4}, {4, 4}}}, {4, {{6, 3}}}, {5, {{3, 4}, {5, 4}}}, {6, {{7, 4}}}, {7, {{2, 4}, {4, 4}, {6, 2}}}};
    // Only tags are filled in, which is all that drawing needs; hasHeights() is false for this
    // grid.
    for (const auto& [column, rows] : pile) g.columns[static_cast<std::size_t>(column - 1)].typeInfo = rows;
    return g;
}

void S_blocks::loadOther() {
    setContentSize({kWidth, kHeight});
    if (!_hasIniInfo) _iniInfo = builtInGrid();
    auto base = engine::Sprite::create("toyshop/static/blocks/0.png");
    base->setAnchorPoint({0.5, 0});
    base->setScale(kScale);
    base->setPosition({kWidth / 2, 0});
    addChild(base, 0);
    loadBlocks(_iniInfo);
    if (Main* main = Main::current()) main->_blocks = std::static_pointer_cast<S_blocks>(shared_from_this());
}

void S_blocks::loadBlocks(const BlockGrid& info) {
    for (std::size_t x = 1; x <= info.columns.size(); ++x)
        for (const auto& [row, tag] : info.columns[x - 1].typeInfo) {
            // Tag 0 marks a brick that was taken off and has no picture to draw.
            if (row > kDrawnRows || tag < 1 || tag > BlockGrid::kMaxTag) continue;
            auto s = engine::Sprite::create("toyshop/static/blocks/" + std::to_string(tag) + ".png");
            s->setAnchorPoint({0, 0});
            s->setScale(kScale);
            // Column 1 starts at x = -25 and column 10 at 101; row 1 sits at y = 0 and row 7 at
            // 87. Higher rows are drawn in front.
            s->setPosition({static_cast<double>(x - 1) * kCell + kLeft, (row - 1) * kRow});
            addChild(s, 10 * row);
            _blocks.push_back(s);
        }
    // loadOther passes _iniInfo itself, in which case this assignment changes nothing.
    _iniInfo = info;
    _hasIniInfo = true;
}

void S_blocks::keepBlocks(const BlockGrid& info) {
    _iniInfo = info;
    _hasIniInfo = true;
    setParam("iniInfo", info.toJson());
}

void S_blocks::updateBlocks(const BlockGrid& info) {
    // loadBlocks only appends, so the old sprites have to be removed and forgotten first.
    for (const auto& s : _blocks) s->removeFromParent();
    _blocks.clear();
    loadBlocks(info);
}

void S_blocks::blocksAction(bool guide) {
    zk::soundEffect().play(kJumpSound);
    auto* desk = dynamic_cast<S_blocks_desk*>(getParent());
    // Held weakly, so a pile that is gone by the end of the jump is neither kept alive nor
    // touched.
    std::weak_ptr<S_blocks> weak = std::static_pointer_cast<S_blocks>(shared_from_this());
    auto finish = [weak, guide] {
        auto self = weak.lock();
        if (!self || guide) return;
        if (auto* d = dynamic_cast<S_blocks_desk*>(self->getParent())) d->_isTouch = false;
        self->loadBlocksPopup();
    };
    // With no sprite to carry the final step, the desk is freed and the popup opened at once.
    if (_blocks.empty()) {
        if (!guide) {
            if (desk) desk->_isTouch = false;
            loadBlocksPopup();
        }
        return;
    }
    for (std::size_t i = 0; i < _blocks.size(); ++i) {
        engine::Sprite* s = _blocks[i].get();
        s->stopAllActions();
        // Higher bricks take longer: 0.25 seconds at y = 0 and 0.685 at y = 87.
        const double t = 0.25 + 0.1 * (s->getPositionY() / 20);
        const double d = engine::Random::instance().boolean() ? 1 : -1;
        setAnchorKeeping(*s, {0.5, 0.5});
        zk::Step::List steps = {
            {"union", zk::Step::List{{"jumpBy", t, engine::Vec2{0, 0}, kHop, 1}, {"rotateBy", t, 360 * d}}},
            {"fn", [s] { setAnchorKeeping(*s, {0.5, 0}); }},
            {"scaleTo", 0.1, kScale * 1.1, kScale * 0.9},
            {"scaleTo", 0.1, kScale},
        };
        // Only one brick carries the finish, so the popup is asked for once per jump.
        if (i + 1 == _blocks.size()) steps.push_back({"fn", finish});
        zk::A::line(std::move(steps)).at(s);
    }
}

void S_blocks::loadBlocksPopup() {
    if (Main* main = Main::current()) main->loadBlockPopup();
}

bool S_blocks::onTouchBegan2(double x, double y, const engine::TouchEvent& touches) {
    auto* desk = dynamic_cast<S_blocks_desk*>(getParent());
    common::WorldRoot* root = common::ZimoTool::instance().rootNode();
    if (!desk || !root) return false;
    return root->handTouchBegan(*desk, x, y, touches);
}

void S_blocks::onExitTransitionStart() {
    common::StaticNode::onExitTransitionStart();
    setParam("iniInfo", _iniInfo.toJson());
}

}  // namespace korvel_mall::toyshop
