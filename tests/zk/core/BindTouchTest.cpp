/*
 * Sends a single finger through the touch dispatcher and compares what the bound nodes record with
 * the expected lines. The pads write into one list owned by the fixture, so the order across
 * several nodes can be checked as well as the calls on one. A pad needs that list from watch()
 * before a touch reaches it, and it takes part only after bindTouch().
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Scene.h"
#include "engine/touch/TouchDispatcher.h"
#include "zk/core/ZNode.h"
#include "zk/core/ZkFixture.h"

namespace zk {
namespace {

// A touch target that answers the start of a touch with a fixed sign and writes what it
// saw into a shared list ("front began 100,200").
class Pad : public ZNode {
public:
    void watch(std::vector<std::string>* seen, int sign) {
        _seen = seen;
        _sign = sign;
    }
    int onTouchBegan(double x, double y, const engine::TouchEvent& touches) override {
        note("began", x, y, touches);
        return _sign;
    }
    void onTouchMoved(double x, double y, const engine::TouchEvent& touches) override { note("moved", x, y, touches); }
    void onTouchEnded(double x, double y, const engine::TouchEvent& touches) override { note("ended", x, y, touches); }

private:
    // Needs _seen to be set. Coordinates are cut to whole numbers, so 100.9 would be written as
    // 100.
    void note(const char* what, double x, double y, const engine::TouchEvent& touches) {
        _seen->push_back(getName() + " " + what + " " + std::to_string(static_cast<int>(x)) + "," +
                         std::to_string(static_cast<int>(y)) + " fingers " + std::to_string(touches.touches.size()));
    }
    std::vector<std::string>* _seen = nullptr;
    int _sign = SIGN_TOUCH_BEGAN_NO_SWALLOWS;
};

class BindTouchTest : public test::ZkFixture {
protected:
    void SetUp() override {
        ZkFixture::SetUp();
        scene = engine::Scene::create();
        director().runWithScene(scene);
    }

    std::shared_ptr<Pad> pad(const std::string& name, int sign, double z) {
        auto p = create<Pad>();
        p->setName(name);
        p->watch(&seen, sign);
        scene->addChild(p, z);
        return p;
    }

    // The touches handed to an end still hold the finger that ends.
    void tap(engine::Vec2 from, engine::Vec2 to) {
        auto& touches = director().touchDispatcher();
        touches.touchBegan(1, from);
        touches.touchMoved(1, to);
        touches.touchEnded(1, to);
        step();
    }

    engine::ScenePtr scene;
    std::vector<std::string> seen;
};

TEST_F(BindTouchTest, SwallowTakesTheFingerAndPassLetsItThrough) {
    struct Case {
        const char* name;
        int frontSign;
        std::vector<std::string> expected;
    };
    // A front pad that does not swallow sees the start only; the moves and the end go to the pad
    // behind, which took the finger. The last case answers with a plain true, which converts to
    // the int 1 and has to count as taking the touch.
    const std::vector<Case> cases = {
        {"swallow",
         SIGN_TOUCH_BEGAN_SWALLOWS,
         {"front began 100,200 fingers 1", "front moved 110,190 fingers 1", "front ended 110,190 fingers 1"}},
        {"no swallow",
         SIGN_TOUCH_BEGAN_NO_SWALLOWS,
         {"front began 100,200 fingers 1", "back began 100,200 fingers 1", "back moved 110,190 fingers 1",
          "back ended 110,190 fingers 1"}},
        {"true takes", true,
         {"front began 100,200 fingers 1", "front moved 110,190 fingers 1", "front ended 110,190 fingers 1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The pads of the previous case have to go first, or they would be offered this finger
        // too.
        scene->removeAllChildren();
        seen.clear();
        auto back = pad("back", SIGN_TOUCH_BEGAN_SWALLOWS, 1);
        auto front = pad("front", c.frontSign, 2);
        back->bindTouch();
        front->bindTouch();
        tap({100, 200}, {110, 190});
        EXPECT_EQ(seen, c.expected);
    }
}

TEST_F(BindTouchTest, OnlyBoundNodesAreOfferedTouchesAndThenAnywhere) {
    auto p = pad("pad", SIGN_TOUCH_BEGAN_SWALLOWS, 0);  // no size: the handler decides by the point
    tap({5, 5}, {5, 5});
    EXPECT_TRUE(seen.empty());
    p->bindTouch();
    // The finger moves to the point it is already on, and that still counts as a move: began,
    // moved and ended make three lines.
    tap({1000, 600}, {1000, 600});
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(BindTouchTest, FnBeganAnswersInPlaceOfOnTouchBegan) {
    auto p = pad("pad", SIGN_TOUCH_BEGAN_NO_SWALLOWS, 0);
    engine::Node* target = nullptr;
    // The pad's own sign would let the touch through, so the moved and ended lines can appear only
    // if the function's answer is the one used. No "pad began" line is expected, so onTouchBegan
    // must not run as well.
    p->bindTouch([&](engine::Node& t, double x, double y) {
        target = &t;
        seen.push_back("fnBegan " + std::to_string(static_cast<int>(x)) + "," + std::to_string(static_cast<int>(y)));
        return SIGN_TOUCH_BEGAN_SWALLOWS;
    });
    tap({30, 40}, {31, 41});
    EXPECT_EQ(target, p.get());
    EXPECT_EQ(seen, (std::vector<std::string>{"fnBegan 30,40", "pad moved 31,41 fingers 1", "pad ended 31,41 fingers 1"}));
}

}  // namespace
}  // namespace zk
