#pragma once

#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Node.h"
#include "zk/core/PlanHandle.h"

namespace common {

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

    double _size = 1;
    engine::Vec2 _enterPos;
    engine::Vec2 _parkPos;
    bool _ignoreTouch = true;

    static constexpr double kMoveTime = 0.3;
    static constexpr int kMoveTag = 7301;

private:
    void moveTo(engine::Vec2 pos, bool animated, std::function<void()> callback);
    zk::PlanHandle _pendingEnter;
    bool _entered = false;
};

}  // namespace common
