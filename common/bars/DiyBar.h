#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/layers/ScreenButton.h"
#include "engine/math/Color.h"

namespace common {

// The decoration tab bar, kept simple for a child: a decorate toggle (decoration mode on
// and off) with the tab icons in a row to its left (clear of the content bar below it),
// each tinted with its normal colour and, once chosen, its
// selected colour. Tabs can be chosen only while decoration mode is on. Made with
// {anchor, startPos}.
class DiyBar : public engine::Node {
public:
    struct Tab {
        engine::Color3 normal;
        engine::Color3 selected;
    };
    static std::shared_ptr<DiyBar> create(const nlohmann::json& params, std::vector<Tab> tabs);
    std::string typeName() const override { return "DiyBar"; }

    // The toggle's work: mode on (onOpen) or off (onClose, no tab chosen).
    void toggle();
    // Chooses tab 1..n (onTab); nothing while the mode is off or for an unknown tab.
    void chooseTab(int tab);
    bool isOpen() const { return _open; }
    int chosenTab() const { return _chosen; }

    std::function<void()> onOpen;
    std::function<void()> onClose;
    std::function<void(int tab)> onTab;

    std::shared_ptr<ScreenButton> _toggle;
    std::vector<std::shared_ptr<ScreenButton>> _tabs;
    engine::Vec2 _startPos;

    static constexpr double kSpacing = 110;
    static constexpr const char* kTogglePicture = "diyroom/ui/decorate.png";

private:
    std::vector<Tab> _colours;
    bool _open = false;
    int _chosen = 0;
    void tint();
};

}  // namespace common
