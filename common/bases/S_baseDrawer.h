#pragma once

#include <functional>

#include "common/objects/StaticNode.h"
#include "engine/actions/Action.h"
#include "zk/actions/Step.h"

namespace common {

// The core of a sliding drawer: a tap slides it out or back in, with kOpenSound when it
// comes out and kCloseSound when it goes in, over kSlideTime; while it slides it is busy
// (isSliding) and a further tap is ignored. Where it slides to, what it holds and what
// it saves are the member's.
class S_baseDrawer : public StaticNode {
public:
    static constexpr double kSlideTime = 0.4;
    static constexpr const char* kOpenSound = "sfx26113010";
    static constexpr const char* kCloseSound = "sfx26113011";

    std::string TAG() const override { return "S_baseDrawer"; }
    bool isSliding() const { return _sliding; }

protected:
    using Done = std::function<void()>;
    // Plays the sound of the way (out or in) and runs the move (a step on the drawer);
    // the drawer is busy until the move ends, then done runs. A slide still under way is
    // stopped first.
    void slide(bool out, zk::Step move, Done done = {});
    // The same without a move: the drawer is there at once.
    void slideAtOnce(bool out, Done done = {});
    // Ends a slide under way without its end.
    void stopSlide();

    engine::ActionPtr _slideAct;
    bool _sliding = false;
};

}  // namespace common
