#pragma once

#include <string>

#include "../HomeFixture.h"
#include "common/objects/RoleNode.h"
#include "common/objects/StaticNode.h"
#include "common/records/Params.h"
#include "common/records/SavedLayouts.h"
#include "zk/sound/SoundService.h"

namespace livingtest {

// A test in the home with the living room on screen.
class LivingTest : public hometest::HomeTest {
protected:
    // World x shown at the screen's left edge: the whole living room is on screen, clear of
    // the edges where a carried thing scrolls the world.
    static constexpr double kViewLeft = 1900;

    void SetUp() override {
        hometest::HomeTest::SetUp();
        enter();
    }
    void enter() {
        h.enter("home");
        h.root()->scrollTo(-kViewLeft, 0);
        zk::sound().clearEvents();
    }
    // Leaves the home and comes back, with nothing kept in memory but the store.
    void reload() {
        h.leave();
        common::SavedLayouts::instance().clearMemory();
        enter();
    }

    // Lets a node go where it is, as a finger would.
    static void drop(common::DynamicNode& node) { common::ZimoTool::instance().dropNode(node); }
    // When the sound last started, on the sound clock; -1 when it never did.
    static double playedAt(const std::string& id) {
        double t = -1;
        for (const auto& e : zk::sound().events())
            if (e.id == id && e.type == zk::SoundEventType::Play) t = e.time;
        return t;
    }
    static double now() { return zk::sound().time(); }

    // The front-most scene object under a screen point (what a finger there would reach
    // first). The home's placeholder pictures overlap, so taps are aimed where the piece
    // meant is in front.
    static common::SceneObject* frontAt(engine::Vec2 p) {
        return common::ZimoTool::instance().getTouchNodeByPoint(p);
    }
};

}  // namespace livingtest
