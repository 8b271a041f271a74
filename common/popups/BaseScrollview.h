#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/Sprite.h"
#include "zk/core/Class.h"

namespace common {

class BaseItem;

// A tool bar: a clipped column of cells (bar items), first on top, that scrolls by drag.
//
// Params: imgName (the bar's picture, also the clip's stencil), contentSize ([w, h], the
// bar's size; the picture's size when absent), showNum (cells in view at once; 4 when
// absent). The cells are spaced by the bar's height / showNum (_itemsSpace) and sit in
// _mclip, which shows them only inside the bar and lets touches through to them there, so
// a cell scrolled out of the bar cannot be touched. The bar takes every touch on its box,
// so a touch on it never closes the popup behind; it scrolls only while _canTouch.
//
// Hooks: loadDisplay (the picture), loadClippingNode (the clip), onTouchBegan.
class BaseScrollview : public zk::Class<engine::Node> {
public:
    BaseScrollview();
    std::string TAG() const override { return "BaseScrollview"; }

    // Makes a bar of type T from its params and lays out its items.
    template <class T = BaseScrollview>
    static std::shared_ptr<T> create(const nlohmann::json& params, std::vector<std::shared_ptr<BaseItem>> items) {
        auto bar = zk::create<T>(params);
        if (bar) bar->setItems(std::move(items));
        return bar;
    }

    void ctor(const nlohmann::json& params) override;
    void onRender() override;
    virtual void loadDisplay();
    virtual void loadClippingNode();

    // Puts the cells into the column, first on top, each at the middle of its space.
    void setItems(std::vector<std::shared_ptr<BaseItem>> items);

    int onTouchBegan(double x, double y, const engine::TouchEvent& touches) override;
    void onTouchMoved(double x, double y, const engine::TouchEvent& touches) override;
    void onTouchEnded(double x, double y, const engine::TouchEvent& touches) override;

    // How far the column is scrolled up (0: first cell on top), and its limit.
    double scrollOffset() const { return _scrollY; }
    double maxScroll() const;
    bool isScrollable() const { return maxScroll() > 0; }
    // Scrolls the column by dy screen points (up is positive), within its range.
    void scrollBy(double dy);
    void scrollTo(double offset);
    // Scrolls the column steadily towards its end (kAutoScrollSpeed points a second)
    // until it gets there or stopAutoScroll; a touch on the bar stops it too.
    void startAutoScroll();
    void stopAutoScroll();
    bool isAutoScrolling() const;

    std::string _imgName;
    std::vector<std::shared_ptr<BaseItem>> _items;
    int _showNum = 4;
    double _itemsSpace = 0;
    std::shared_ptr<engine::Sprite> _bg;
    std::shared_ptr<engine::ClippingNode> _mclip;
    // Holds the cells inside the clip; it moves when the column scrolls.
    std::shared_ptr<engine::Node> _column;
    bool _canTouch = true;

    static constexpr double kAutoScrollSpeed = 240;

private:
    double _scrollY = 0;
    int _finger = -1;
    double _lastY = 0;
    engine::Size _barSize;
    bool _sizeGiven = false;
};

}  // namespace common
