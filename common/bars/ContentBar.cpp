/*
 * Moves a panel between a shown and a parked point and fills it with draggable cells. enter and
 * quit change the shown flag at once and leave the travel to moveTo, which keeps one tagged move
 * at a time. delayEnter schedules a later enter through a plan handle. showRows rebuilds the
 * background and the list, and routes the cells' drag callbacks to the bar's own handlers.
 */
#include "common/bars/ContentBar.h"

#include "common/bars/ContentCell.h"
#include "common/popups/BaseScrollview.h"
#include "common/records/Params.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"

namespace common {

std::shared_ptr<ContentBar> ContentBar::create(const nlohmann::json& params) {
    auto bar = std::make_shared<ContentBar>();
    bar->_size = Params::number(params, "size", 1);
    bar->setAnchorPoint(Params::point(params, "anchor").value_or(engine::Vec2{1, 1}));
    bar->_enterPos = Params::point(params, "enterPos").value_or(engine::Vec2{0, 0});
    // Until park gives another place, quit sends the bar to the same point as enter.
    bar->_parkPos = bar->_enterPos;
    bar->setContentSize({kWidth, kHeight});
    return bar;
}

void ContentBar::park(engine::Vec2 pos) {
    _parkPos = pos;
    // A move still under way would carry the bar off again after setPosition.
    stopActionByTag(kMoveTag);
    setPosition(pos);
    _entered = false;
}

void ContentBar::moveTo(engine::Vec2 pos, bool animated, std::function<void()> callback) {
    stopActionByTag(kMoveTag);
    if (!animated) {
        setPosition(pos);
        if (callback) callback();
        return;
    }
    engine::ActionPtr move = engine::MoveTo::create(kMoveTime, pos);
    if (callback) move = engine::Sequence::create({move, engine::CallFunc::create(std::move(callback))});
    // The tag sits on the outermost action, so stopping it drops the move together with its
    // callback: an interrupted quit or enter does not report back.
    move->setTag(kMoveTag);
    runAction(move);
}

void ContentBar::quit(bool animated, std::function<void()> callback, bool) {
    // A pending delayed enter is not cancelled here; stopDelayEnter does that.
    _entered = false;
    moveTo(_parkPos, animated, std::move(callback));
}

void ContentBar::enter(bool animated, std::function<void()> callback) {
    _entered = true;
    moveTo(_enterPos, animated, std::move(callback));
}

void ContentBar::delayEnter(double seconds, std::function<void()> before, std::function<void()> callback,
                            bool animated) {
    _pendingEnter.cancel();
    _pendingEnter = zk::PlanHandle::start(*this, [this, before = std::move(before), callback = std::move(callback), animated] {
        if (before) before();
        enter(animated, callback);
    }, seconds);
}

void ContentBar::stopDelayEnter() { _pendingEnter.cancel(); }

void ContentBar::showRows(const std::vector<std::string>& pictures, engine::Color3 colour, engine::Node& copyLayer) {
    if (_list) _list->removeFromParent();
    if (_back) _back->removeFromParent();
    _back = engine::LayerColor::create({colour.r, colour.g, colour.b, 255}, {kWidth, kHeight});
    addChild(_back, -1);
    // 540 / 4 makes each cell 135 high.
    const double cell = kHeight / kShown;
    std::vector<std::shared_ptr<BaseItem>> cells;
    // The bar owns the list and its cells, so a strong pointer in their callbacks would form a
    // cycle and keep the bar alive.
    std::weak_ptr<ContentBar> weak = std::static_pointer_cast<ContentBar>(shared_from_this());
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        auto c = zk::create<ContentCell>(
            {{"image", pictures[i]}, {"id", static_cast<int>(i) + 1}, {"contentSize", {kWidth, cell}}});
        // Ids come from the picture's index, so a cell that cannot be built leaves a gap in the
        // numbers and the later rows keep theirs.
        if (!c) continue;
        c->_layer = copyLayer.weak_from_this();
        c->_onDrop = [weak](int row, engine::Vec2 p) {
            auto b = weak.lock();
            if (b && b->onRowDropped) b->onRowDropped(row, p);
        };
        c->_onDragBegan = [weak] {
            auto b = weak.lock();
            if (b && b->onDragBegan) b->onDragBegan();
        };
        c->_onDragEnded = [weak] {
            auto b = weak.lock();
            if (b && b->onDragEnded) b->onDragEnded();
        };
        cells.push_back(c);
    }
    _list = BaseScrollview::create({{"contentSize", {kWidth, kHeight}}, {"showNum", kShown}}, std::move(cells));
    // The list is anchored at its middle.
    _list->setPosition({kWidth / 2, kHeight / 2});
    addChild(_list);
}

}  // namespace common
