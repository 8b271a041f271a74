#pragma once

#include <memory>
#include <string>

#include "zk/core/Class.h"

namespace common {

class ScreenButton;

// The button layer of a location: a back button and a reset button in the screen's top
// corners.
//
// onBackButton closes the main layer's live popup first; otherwise it leaves the
// location: a mall shop to the hub, any other location to the host's choice of
// location. onRefreshButton rebuilds the location with isReset true (the shipped layout).
class BaseButtonLayer : public zk::Class<engine::Node> {
public:
    std::string TAG() const override { return "BaseButtonLayer"; }
    void onRender() override;

    virtual void onBackButton();
    virtual void onRefreshButton();

    // Where the back key leaves to: a scene name, or "" for the host's location list.
    virtual std::string backTarget() const;
    // The hub floor a mall shop's back key opens: the floor its door stands on, so that
    // the child comes back in front of it (1 for any other scene).
    int backFloor() const;

    std::shared_ptr<ScreenButton> _backButton;
    std::shared_ptr<ScreenButton> _resetButton;
};

}  // namespace common
