/*
 * Builds a toggle and one hidden icon per tab, and turns their taps into onOpen, onClose and
 * onTab. _open and _chosen are updated and the icons tinted before a handler runs, so the handler
 * sees the new state.
 */
#include "common/bars/DiyBar.h"

#include "common/records/Params.h"

namespace common {

std::shared_ptr<DiyBar> DiyBar::create(const nlohmann::json& params, std::vector<Tab> tabs) {
    auto bar = std::make_shared<DiyBar>();
    bar->setAnchorPoint(Params::point(params, "anchor").value_or(engine::Vec2{0.5, 0.5}));
    bar->_startPos = Params::point(params, "startPos").value_or(engine::Vec2{0, 0});
    bar->_colours = std::move(tabs);
    // The bar owns the buttons, so their callbacks hold it weakly to avoid a cycle.
    std::weak_ptr<DiyBar> weak = bar;
    bar->_toggle = ScreenButton::create(kTogglePicture, [weak] {
        if (auto b = weak.lock()) b->toggle();
    });
    bar->addChild(bar->_toggle);
    for (std::size_t i = 0; i < bar->_colours.size(); ++i) {
        const int tab = static_cast<int>(i) + 1;
        auto icon = ScreenButton::create("diyroom/ui/tab" + std::to_string(tab) + ".png", [weak, tab] {
            if (auto b = weak.lock()) b->chooseTab(tab);
        });
        // Tab 1 sits at x = -110 and tab 2 at -220.
        icon->setPosition({-kSpacing * tab, 0});
        icon->setVisible(false);
        bar->addChild(icon);
        bar->_tabs.push_back(icon);
    }
    bar->tint();
    return bar;
}

void DiyBar::toggle() {
    _open = !_open;
    _chosen = 0;
    for (const auto& t : _tabs) t->setVisible(_open);
    tint();
    if (_open && onOpen) onOpen();
    if (!_open && onClose) onClose();
}

void DiyBar::chooseTab(int tab) {
    if (!_open || tab < 1 || tab > static_cast<int>(_tabs.size())) return;
    _chosen = tab;
    tint();
    if (onTab) onTab(tab);
}

void DiyBar::tint() {
    // _chosen counts from 1, so 0 matches no icon and all get their normal colour. create adds one
    // icon per colour entry, which keeps both lists equally long.
    for (std::size_t i = 0; i < _tabs.size(); ++i)
        _tabs[i]->setColor(static_cast<int>(i) + 1 == _chosen ? _colours[i].selected : _colours[i].normal);
}

}  // namespace common
