#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Node.h"
#include "engine/math/Color.h"
#include "engine/nodes/LayerColor.h"
#include "zk/core/PlanHandle.h"

namespace common {

class BaseScrollview;

// The decoration content bar: it shows the rows of the chosen catalogue tab and slides
// out of sight while something is dragged in the room, coming back once the drag is
// over. Made with {size, anchor, enterPos}: enterPos is where it shows, in its parent's
// units; park() gives the place it waits at out of sight.
class ContentBar : public engine::Node {
public:
    static std::shared_ptr<ContentBar> create(const nlohmann::json& params);
    std::string typeName() const override { return "ContentBar"; }

    // The place out of sight; the bar is moved there now.
    void park(engine::Vec2 pos);
    // Leaves for the parked place (animated: in kMoveTime); callback once it is there.
    void quit(bool animated = true, std::function<void()> callback = {}, bool force = false);
    // Comes back to enterPos.
    void enter(bool animated = true, std::function<void()> callback = {});
    // Comes back after seconds, unless stopDelayEnter runs first; a new call replaces
    // a pending one.
    void delayEnter(double seconds, std::function<void()> before = {}, std::function<void()> callback = {},
                    bool animated = true);
    void stopDelayEnter();
    bool isDelayEntering() const { return _pendingEnter.isPending(); }
    // Whether it is shown (at or on its way to enterPos).
    bool isEntered() const { return _entered; }

    // Shows a list of rows, one cell per picture (row numbers from 1), on a background of
    // the given colour; a cell dragged out puts its copy on copyLayer. A new list replaces
    // the old one.
    void showRows(const std::vector<std::string>& pictures, engine::Color3 colour, engine::Node& copyLayer);
    // A row let go in the room, and the start and end of a drag out of the bar.
    std::function<void(int row, engine::Vec2 screenPoint)> onRowDropped;
    std::function<void()> onDragBegan;
    std::function<void()> onDragEnded;

    std::shared_ptr<BaseScrollview> _list;
    std::shared_ptr<engine::LayerColor> _back;

    double _size = 1;
    engine::Vec2 _enterPos;
    engine::Vec2 _parkPos;
    bool _ignoreTouch = true;

    static constexpr double kMoveTime = 0.3;
    static constexpr double kWidth = 160;
    static constexpr double kHeight = 540;
    static constexpr int kShown = 4;
    static constexpr int kMoveTag = 7301;

private:
    void moveTo(engine::Vec2 pos, bool animated, std::function<void()> callback);
    zk::PlanHandle _pendingEnter;
    bool _entered = false;
};

}  // namespace common
