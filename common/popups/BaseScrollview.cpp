/*
 * Builds a clipped column of cells and scrolls it by drag or by a timer. onRender makes the
 * picture first, because that settles the bar's size and the cell spacing; setItems needs these
 * and the column, so it comes after rendering. Every movement ends in scrollTo, which keeps
 * _scrollY in range. Drags reach it through scrollBy, timer ticks directly, and the start of a
 * drag cancels the timer.
 */
#include "common/popups/BaseScrollview.h"

#include <algorithm>

#include "common/popups/BaseItem.h"
#include "common/records/Params.h"

namespace common {
namespace {

constexpr const char* kAutoScrollKey = "autoScroll";

}  // namespace

BaseScrollview::BaseScrollview() {
    setAnchorPoint({0.5, 0.5});
    setTouchEnabled(true);
}

void BaseScrollview::ctor(const nlohmann::json& params) {
    zk::Class<engine::Node>::ctor(params);
    _imgName = Params::text(params, "imgName");
    // At least 1, since loadDisplay divides the bar's height by it.
    _showNum = std::max(1, Params::integer(params, "showNum", 4));
    if (auto size = Params::point(params, "contentSize"); size && size->x > 0 && size->y > 0) {
        _barSize = {size->x, size->y};
        _sizeGiven = true;
    }
}

void BaseScrollview::onRender() {
    zk::Class<engine::Node>::onRender();
    loadDisplay();
    loadClippingNode();
}

void BaseScrollview::loadDisplay() {
    _bg = engine::Sprite::create(_imgName);
    if (!_sizeGiven) _barSize = _bg->getContentSize();
    setContentSize(_barSize);
    _bg->setPosition(_barSize.width / 2, _barSize.height / 2);
    addChild(_bg, 0);
    _itemsSpace = _barSize.height / _showNum;
}

void BaseScrollview::loadClippingNode() {
    // The bar's picture is the stencil where it has one; else the bar's rectangle.
    if (_bg && _bg->hasPicture() && !_bg->isPlaceholder()) {
        auto stencil = engine::Sprite::create(_imgName);
        stencil->setPosition(_barSize.width / 2, _barSize.height / 2);
        _mclip = engine::ClippingNode::create(stencil);
        _mclip->setAlphaThreshold(0);
    } else {
        _mclip = engine::ClippingNode::createWithRect({0, 0, _barSize.width, _barSize.height});
    }
    addChild(_mclip, 5);
    _column = engine::Node::create();
    _mclip->addChild(_column);
}

void BaseScrollview::setItems(std::vector<std::shared_ptr<BaseItem>> items) {
    for (const auto& old : _items)
        if (old) old->removeFromParent();
    _items.clear();
    for (auto& item : items) {
        if (!item) continue;
        const double i = static_cast<double>(_items.size());
        // The y axis points up: with a height of 400 and a spacing of 100 the cells are centred at
        // 350, 250, 150 and so on. The index counts kept cells, so a null item leaves no gap.
        item->setPosition(_barSize.width / 2, _barSize.height - _itemsSpace * (i + 0.5));
        item->_scrollView = std::static_pointer_cast<BaseScrollview>(shared_from_this());
        _column->addChild(item);
        _items.push_back(std::move(item));
    }
    // Fits the old offset to the new list: a bar scrolled to 200 returns to 0 when the new cells
    // all fit.
    scrollTo(_scrollY);
}

double BaseScrollview::maxScroll() const {
    // Six cells of 100 in a bar of 400 give 200; a list that fits gives 0, so scrollTo's clamp
    // bounds stay in order.
    return std::max(0.0, _itemsSpace * static_cast<double>(_items.size()) - _barSize.height);
}

void BaseScrollview::scrollTo(double offset) {
    _scrollY = std::clamp(offset, 0.0, maxScroll());
    if (_column) _column->setPositionY(_scrollY);
}

// The column lives in the bar's units; a screen distance is turned into them.
void BaseScrollview::scrollBy(double dy) {
    const double scale = getNodeToWorldTransform().d;
    scrollTo(_scrollY + (scale != 0 ? dy / scale : dy));
}

void BaseScrollview::startAutoScroll() {
    // Held weakly, so that the scheduled callback does not keep the bar alive.
    std::weak_ptr<engine::Node> weak = weak_from_this();
    schedule(
        [weak](double dt) {
            auto self = std::dynamic_pointer_cast<BaseScrollview>(weak.lock());
            if (!self) return;
            self->scrollTo(self->_scrollY + kAutoScrollSpeed * dt);
            // scrollTo stops at exactly maxScroll, so this holds at the end, or on the first tick
            // when nothing can scroll.
            if (self->_scrollY >= self->maxScroll()) self->stopAutoScroll();
        },
        kAutoScrollKey);
}

void BaseScrollview::stopAutoScroll() { unschedule(kAutoScrollKey); }

bool BaseScrollview::isAutoScrolling() const { return isScheduled(kAutoScrollKey); }

// One finger scrolls the bar; others are taken and do nothing.
int BaseScrollview::onTouchBegan(double x, double y, const engine::TouchEvent& touches) {
    if (_canTouch && _finger < 0) {
        stopAutoScroll();
        _finger = touches.idAt({x, y});
        _lastY = y;
    }
    return zk::SIGN_TOUCH_BEGAN_SWALLOWS;
}

void BaseScrollview::onTouchMoved(double x, double y, const engine::TouchEvent& touches) {
    if (_finger < 0 || touches.idAt({x, y}) != _finger) return;
    if (_canTouch) scrollBy(y - _lastY);
    // Followed even while _canTouch is off, so that turning it on in mid-drag causes no jump.
    _lastY = y;
}

void BaseScrollview::onTouchEnded(double x, double y, const engine::TouchEvent& touches) {
    if (touches.idAt({x, y}) == _finger) _finger = -1;
}

}  // namespace common
