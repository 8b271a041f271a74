/*
 * Plays the fishing rod against the clock: a cast puts the hook in the water, a baited hook gets a
 * bite, and a tap or the fish's escape brings it home. Most tests put in a TestPond, which must be
 * chosen before enter() and keeps the waves, splashes and catches the rod causes. _status and
 * _bait are also stored in the rod's record, _isBite marks the time a fish is on the hook, and
 * _isTouch is true once a movement is over. The steps are timed, so tests wait to a chosen moment
 * before they read these fields. The last test goes through real touches instead.
 */
#include <cmath>

#include "ParkFixture.h"
#include "TestPond.h"
#include "engine/nodes/DrawNode.h"
#include "locations/korvel_mermaidpark/app/park/node/S_chair.h"
#include "locations/korvel_mermaidpark/app/park/node/S_fishrod.h"

namespace {

using namespace korvel_mermaidpark;
using parktest::ParkTest;
using parktest::TestPond;

class ParkFishrodTest : public ParkTest {
protected:
    S_fishrod* rod() const { return h.as<S_fishrod>("S_fishrod"); }
    TestPond* pond() const { return h.as<TestPond>("S_pond"); }
    // A failed ASSERT in here leaves this helper but not the test that called it, so the test
    // would run on with a null rod or pond.
    void enterWithPond() {
        TestPond::use();
        enter();
        ASSERT_NE(rod(), nullptr);
        ASSERT_NE(pond(), nullptr);
    }
    // Calls the touch handler directly, so it works wherever the rod is on the screen and whatever
    // lies in front of it.
    void tap() { rod()->onTouchBegan2(0, 0, none); }
    // The hook bobs by at most a unit about where it hangs.
    static void expectHookNear(const S_fishrod& r, engine::Vec2 at) {
        // The bob is vertical, so x must match closely while y gets the one unit of movement and a
        // little for rounding.
        EXPECT_NEAR(r._hook->getPositionX(), at.x, 1e-6);
        EXPECT_NEAR(r._hook->getPositionY(), at.y, 1.01);
    }
    // Counts the D_bait records at any depth of the saved layout, since baits can be nested in the
    // child list of another record. Objects without a "node" key fall back to an empty string and
    // are not counted.
    int savedBaits() const {
        int n = 0;
        // A std::function is used because the lambda has to call itself by name.
        std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& j) {
            if (j.is_object()) {
                if (j.value("node", "") == "D_bait") ++n;
                for (const auto& [k, v] : j.items()) walk(v);
            } else if (j.is_array()) {
                for (const auto& v : j) walk(v);
            }
        };
        walk(h.layout());
        return n;
    }
    // Casts with the bait and lets the fish get away with it.
    void castAndLetGo() {
        tap();
        // The whole run takes 0.75 + 2 + 5 + 0.5 = 8.25 s, so by 8.5 s the rod is idle and bare.
        h.wait(8.5);
        ASSERT_EQ(rod()->_status, S_fishrod::kIdle);
        ASSERT_EQ(rod()->part("bait"), nullptr);
    }
    // Gives JSON null when the record has no such key. A test can thus tell a value that was never
    // written from a stored 0.
    static nlohmann::json saved(common::SceneObject& o, const char* key) {
        const nlohmann::json* v = o.param(key);
        return v ? *v : nlohmann::json();
    }
    const engine::TouchEvent none{};
    // Objects are numbered from 1, so this asks for one more until none is found. With none at all
    // it returns 0.
    int count(const std::string& type) const {
        int n = 0;
        while (h.object(type, n + 1)) ++n;
        return n;
    }
    // Takes the position out of its parent's space into the world and from there into the root
    // node's space. Places noted on two visits can then be compared even if the parent differs.
    static engine::Vec2 worldPlace(const engine::Node& n) {
        return common::ZimoTool::instance().rootNode()->convertToNodeSpace(
            n.getParent()->convertToWorldSpace(n.getPosition()));
    }
};

TEST_F(ParkFishrodTest, ANewParksRodHoldsBaitFeedAndItsLineRunsFromTipToHook) {
    enterWithPond();
    S_fishrod* r = rod();
    EXPECT_EQ(r->_status, S_fishrod::kIdle);
    EXPECT_EQ(r->_bait, S_fishrod::kBaitFeed);
    ASSERT_NE(r->part("bait"), nullptr);
    EXPECT_EQ(r->part("bait")->getPictureName(), "park/dynamic/bait/3_1.png");
    EXPECT_EQ(r->part("bait")->getParent(), r->_hook.get());
    EXPECT_EQ(r->getOpacity(), 0);
    EXPECT_EQ(r->getContentSize(), (engine::Size{S_fishrod::kWidth, S_fishrod::kHeight}));
    EXPECT_TRUE(r->isLineDrawn());
    h.frames(3);
    // After three frames there is one shape, so lines from earlier frames have not piled up.
    EXPECT_EQ(r->_drawNode->shapeCount(), 1u);
    struct Case {
        int bait;
        const char* picture;
    };
    // 0 stands for no bait and 4 is past the last one. Both give an empty name, not a fallback
    // picture.
    for (const Case& c : {Case{0, ""}, Case{1, "park/dynamic/bait/1.png"}, Case{2, "park/dynamic/bait/2.png"},
                          Case{3, "park/dynamic/bait/3_1.png"}, Case{4, ""}})
        EXPECT_EQ(S_fishrod::baitPicture(c.bait), c.picture) << c.bait;
}

// Cast with bait and no tap: the hook lands after the 0.75 s swing, the fish bites 2 s
// later, escapes 5 s after that, and the bare hook is back 0.5 s on.
TEST_F(ParkFishrodTest, ACastWithBaitAndNoTapRunsThroughBiteAndEscapeOnTheClock) {
    enterWithPond();
    S_fishrod* r = rod();
    tap();
    EXPECT_EQ(r->_status, S_fishrod::kCast);
    // The cast is stored at the tap and not at the landing, so a visit left during the swing still
    // counts as cast.
    EXPECT_EQ(saved(*r, "status"), S_fishrod::kCast);
    EXPECT_EQ(plays(S_fishrod::kCastSound), 1);
    // While the rod swings, both the hook and its line are hidden. They are expected back at 0.9
    // s, after the landing.
    EXPECT_FALSE(r->part("hook")->isVisible());
    EXPECT_FALSE(r->isLineDrawn());
    EXPECT_EQ(r->_drawNode->shapeCount(), 0u);
    struct Step {
        double at;  // seconds after the tap
        bool ready, bite, bait;
        int status;
    };
    // The rows come in pairs on either side of a change: landing at 0.75 s, bite at 2.75 s, escape
    // at 7.75 s and home at 8.25 s. The bait is gone from the bite on, while the status stays at
    // cast until the hook is home.
    const Step steps[] = {
        {0.7, false, false, true, S_fishrod::kCast},  {0.9, true, false, true, S_fishrod::kCast},
        {2.7, true, false, true, S_fishrod::kCast},   {2.8, true, true, false, S_fishrod::kCast},
        {7.7, true, true, false, S_fishrod::kCast},   {7.8, false, false, false, S_fishrod::kCast},
        {8.2, false, false, false, S_fishrod::kCast}, {8.3, true, false, false, S_fishrod::kIdle},
    };
    double now = 0;
    for (const Step& s : steps) {
        // The times count from the tap, so the wait is the difference to the previous row, for
        // instance 2.7 - 0.9 = 1.8 s.
        h.wait(s.at - now);
        now = s.at;
        SCOPED_TRACE(s.at);
        EXPECT_EQ(r->_isTouch, s.ready);
        EXPECT_EQ(r->_isBite, s.bite);
        EXPECT_EQ(r->part("bait") != nullptr, s.bait);
        EXPECT_EQ(r->_status, s.status);
        // The exact comparison works because the value is the same literal as in the table and was
        // never calculated.
        if (s.at == 0.9) {
            EXPECT_TRUE(r->isLineDrawn());
            EXPECT_TRUE(r->part("hook")->isVisible());
            expectHookNear(*r, S_fishrod::kHookInWater);
            ASSERT_EQ(pond()->waves.size(), 1u);
            EXPECT_EQ(pond()->waves[0], S_fishrod::kCastRipple);
        }
        if (s.bite) {
            EXPECT_TRUE(r->_soundEff.has_value());
            // The loss of the bait is stored at the bite, before it is known whether the fish will
            // be caught.
            EXPECT_EQ(saved(*r, "bait"), 0);
        }
    }
    EXPECT_EQ(plays(S_fishrod::kBiteSound), 1);
    EXPECT_FALSE(r->_soundEff.has_value());
    ASSERT_EQ(pond()->waves.size(), 2u);
    EXPECT_EQ(pond()->waves[1], S_fishrod::kEscapeRipple);
    expectHookNear(*r, S_fishrod::kHookHome);
    EXPECT_EQ(saved(*r, "status"), S_fishrod::kIdle);
    EXPECT_TRUE(pond()->catches.empty());
    // Bare now: the next cast waits in the water with no bite.
    tap();
    // 4 s is well past the 2.75 s at which a baited hook would get its bite. The sound count stays
    // at 1 from the first cast.
    h.wait(4);
    EXPECT_FALSE(r->_isBite);
    EXPECT_EQ(plays(S_fishrod::kBiteSound), 1);
}

TEST_F(ParkFishrodTest, ATapDuringTheBiteLandsTheCatchOnTheBankAndBringsTheHookBackBare) {
    enterWithPond();
    S_fishrod* r = rod();
    tap();
    // 3 s falls 0.25 s after the bite and long before the escape at 7.75 s.
    h.wait(3);
    ASSERT_TRUE(r->_isBite);
    tap();
    EXPECT_EQ(plays(S_fishrod::kReelSound), 1);
    EXPECT_FALSE(r->_isBite);
    EXPECT_FALSE(r->_soundEff.has_value());
    // The status is idle at once, but _isTouch stays false until the hook is back, so the two must
    // not be taken for the same thing.
    EXPECT_EQ(r->_status, S_fishrod::kIdle);
    EXPECT_FALSE(r->_isTouch);
    ASSERT_EQ(pond()->catches.size(), 1u);
    auto fish = pond()->catches[0];
    ASSERT_EQ(pond()->splashes.size(), 1u);
    EXPECT_EQ(pond()->splashes[0], (PondCatch::kCatchPoint + engine::Vec2{-10, 30}));
    EXPECT_NEAR(r->getRotation(), 0, 1e-9);
    EXPECT_NEAR(r->part("roller1")->getRotation(), 0, 1e-9);
    h.wait(0.5);
    EXPECT_TRUE(r->_isTouch);
    EXPECT_TRUE(r->part("hook")->isVisible());
    EXPECT_FALSE(r->part("rodLine")->isVisible());  // until the next cast
    EXPECT_TRUE(r->isLineDrawn());
    EXPECT_EQ(r->_helpNode->getPosition(), S_fishrod::kTip);
    EXPECT_EQ(r->part("bait"), nullptr);
    // The catch flies to the bank below the stump and is put on the floor there.
    h.wait(0.6);
    EXPECT_EQ(fish->getParent(), h.root());
    // The fish lies under the root by now, so its place is converted into the pond's space, where
    // the expected 750 is measured. The tolerance accepts about 740 to 760.
    const engine::Vec2 landing = pond()->convertToNodeSpace(fish->getParent()->convertToWorldSpace(fish->getPosition()));
    EXPECT_NEAR(landing.x, 750, 10.01);
    EXPECT_NEAR(fish->getRotation(), 0, 1e-9);
}

TEST_F(ParkFishrodTest, AReelInBeforeTheBiteKeepsTheBaitAndANewCastWaitsAfresh) {
    enterWithPond();
    S_fishrod* r = rod();
    tap();
    h.wait(1.5);
    tap();  // 1.5 s after the cast, before the bite at 2.75 s
    EXPECT_EQ(plays(S_fishrod::kReelSound), 1);
    EXPECT_EQ(r->_status, S_fishrod::kIdle);
    // One wave comes from the landing and one from pulling the hook out.
    EXPECT_EQ(pond()->waves.size(), 2u);
    // Reeling in without a catch takes longer than with one: it is unfinished after 0.7 s and done
    // by 0.9 s, where the catch test is ready after 0.5 s.
    h.wait(0.7);
    EXPECT_FALSE(r->_isTouch);
    h.wait(0.2);
    EXPECT_TRUE(r->_isTouch);
    expectHookNear(*r, S_fishrod::kHookHome);
    EXPECT_EQ(r->part("rodLine")->getPictureName(), "park/static/fishrod/line/1.png");
    // This ends 1.5 + 0.7 + 0.2 + 2 = 4.4 s after the first cast. The bite due at 2.75 s must have
    // been cancelled by the reel-in.
    h.wait(2);
    EXPECT_FALSE(r->_isBite);
    EXPECT_EQ(plays(S_fishrod::kBiteSound), 0);
    ASSERT_NE(r->part("bait"), nullptr);
    EXPECT_TRUE(saved(*r, "bait").is_null());  // never changed from the new park's
    tap();
    // The bite is counted from the second cast: not yet at 2.7 s, there at 2.8 s.
    h.wait(2.7);
    EXPECT_FALSE(r->_isBite);
    h.wait(0.1);
    EXPECT_TRUE(r->_isBite);
}

TEST_F(ParkFishrodTest, ABaitGoesOnTheIdleBareHookOnlyAndStopsBeingAnItemOfThePark) {
    enterWithPond();
    S_fishrod* r = rod();
    struct Case {
        const char* name;
        const char* type;
        int tag;
        bool bare, cast, taken;
    };
    // The cases share one rod and depend on their order. The first needs the bait of a new park,
    // the second loses it through a cast, and the later ones find the hook already bare.
    const Case cases[] = {
        {"a bait on the baited rod", "D_bait", 1, false, false, false},
        {"a flower on the bare rod", "D_flower", 1, true, false, false},
        {"a bait on the cast bare rod", "D_bait", 1, true, true, false},
        {"a shrimp from the box on the idle bare rod", "D_bait", 2, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.bare && r->part("bait")) castAndLetGo();
        if (c.cast) {
            tap();
            // One second is past the 0.75 s swing, so the hook is in the water when the item is
            // dropped.
            h.wait(1);
        }
        const int baits = savedBaits();
        const int before = r->_bait;
        // The bait the rod takes comes from the bait box, whose baits are saved.
        common::DynamicNode* node = c.taken ? h.as<common::DynamicNode>("D_bait")
                                            : dropAt(*r, {0, 60}, {20, 20}, c.type, {{"tag", c.tag}});
        ASSERT_NE(node, nullptr);
        // Makes sure that the bait found in the park is the one with tag 2, on which the picture
        // and the saved value below depend.
        ASSERT_EQ(node->_tag, c.tag);
        // Holds the node for the rest of the case, so the checks may still read it whatever the
        // rod does with its own reference.
        auto keep = node->shared_from_this();
        ASSERT_TRUE(r->staticJudgeNode(*node));  // what the rod refuses goes on to its stump
        EXPECT_EQ(node->getParent() == r->_hook.get(), c.taken);
        if (c.taken) {
            EXPECT_EQ(r->part("bait"), node);
            EXPECT_EQ(r->_bait, c.tag);
            EXPECT_EQ(saved(*r, "bait"), c.tag);
            EXPECT_EQ(node->getPosition(), S_fishrod::kBaitOnHook);
            EXPECT_EQ(node->getAnchorPoint(), (engine::Vec2{0.5, 0.5}));
            // The bait's own record has to leave the saved park. If it stayed, the next visit
            // would have the bait both on the hook and as an item.
            EXPECT_EQ(savedBaits(), baits - 1);
            EXPECT_FALSE(r->canTakeOut(*node));
        } else {
            EXPECT_EQ(r->_bait, before);
            EXPECT_NE(node->getParent(), nullptr);
        }
        if (c.cast) {
            // Reels in again, so that the next case starts with an idle rod.
            tap();
            h.wait(1);
        }
    }
    // The next visit shows the rod's own shrimp picture, and the bait item stays gone.
    const int baits = savedBaits();
    comeBack();
    r = rod();
    ASSERT_NE(r->part("bait"), nullptr);
    EXPECT_EQ(r->part("bait")->getPictureName(), "park/dynamic/bait/2.png");
    EXPECT_DOUBLE_EQ(r->part("bait")->getScaleX(), 0.7);
    EXPECT_EQ(savedBaits(), baits);
}

TEST_F(ParkFishrodTest, AVisitLeftWithTheHookInTheWaterComesBackCastWithABareHook) {
    enterWithPond();
    tap();
    h.wait(1);
    comeBack();
    S_fishrod* r = rod();
    EXPECT_EQ(r->_status, S_fishrod::kCast);
    // The rod held bait feed when the visit ended, yet a saved cast comes back bare. That is why
    // no bite follows in the 3 s below, although a baited hook would have one at 2.75 s.
    EXPECT_EQ(r->_bait, 0);
    EXPECT_EQ(r->part("bait"), nullptr);
    expectHookNear(*r, {-4, 0});
    h.wait(3);
    EXPECT_FALSE(r->_isBite);
    // A restored cast must still answer to a tap, otherwise the rod would be stuck in the water
    // for good.
    tap();
    EXPECT_EQ(plays(S_fishrod::kReelSound), 1);
    EXPECT_EQ(saved(*r, "status"), S_fishrod::kIdle);
    h.wait(1);
    EXPECT_TRUE(r->_isTouch);
    expectHookNear(*r, S_fishrod::kHookHome);
}

// A catch lands on the bank below the rod and is filed with the floor's records there,
// not with the pond it came out of: the next visit finds it where it lay.
TEST_F(ParkFishrodTest, ACatchComesBackWhereItLayOnTheBank) {
    enterWithPond();
    tap();
    h.wait(3);
    ASSERT_TRUE(rod()->_isBite);
    tap();
    h.wait(3);
    ASSERT_EQ(pond()->catches.size(), 1u);
    common::DynamicNode* fish = pond()->catches[0].get();
    ASSERT_EQ(fish->getParent(), h.root());
    EXPECT_EQ(common::ZimoTool::instance().findParentRecord(fish->_myInfo.get()), h.root()->_myInfo);
    // Place, type and number are copied before comeBack(), because the fish pointer belongs to
    // this visit.
    const engine::Vec2 at = worldPlace(*fish);
    const std::string type = fish->_typeName;
    const int caught = count(type);
    comeBack();
    // An equal count means that the catch was neither lost nor saved twice.
    ASSERT_EQ(count(type), caught);
    bool found = false;
    for (int n = 1; n <= caught; ++n) {
        const engine::Vec2 q = worldPlace(*h.object(type, n));
        // The catch may have a different number now, so every object of its type is tried. One
        // within a unit of the old place is enough.
        if (std::hypot(q.x - at.x, q.y - at.y) <= 1) found = true;
    }
    EXPECT_TRUE(found) << "the catch lay at " << at.x << ", " << at.y;
}

// A damaged saved state gives a rod that works: an unknown status is idle, a bait number
// out of range is no bait, one that is not a number the new park's bait feed.
TEST_F(ParkFishrodTest, ADamagedSavedStateGivesAWorkingRod) {
    struct Case {
        nlohmann::json status, bait;
        int wantStatus, wantBait;
    };
    // The last row is not damaged: it is a stored cast with bait 1, and the cast wins, so the bait
    // reads as 0.
    const Case cases[] = {
        {"cast", 9, S_fishrod::kIdle, 0},
        {7, -2, S_fishrod::kIdle, 0},
        {nullptr, "worm", S_fishrod::kIdle, S_fishrod::kBaitFeed},
        {2, 1, S_fishrod::kCast, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.status << " " << c.bait);
        enterWithPond();
        rod()->_myInfo->params["status"] = c.status;
        rod()->_myInfo->params["bait"] = c.bait;
        // The params were changed behind the rod's back, so it is marked dirty before the visit
        // ends.
        common::ZimoTool::instance().markDirty(rod());
        comeBack();
        S_fishrod* r = rod();
        EXPECT_EQ(r->_status, c.wantStatus);
        EXPECT_EQ(r->_bait, c.wantBait);
        EXPECT_EQ(r->part("bait") != nullptr, c.wantBait > 0);
        tap();
        h.wait(1.5);
        // One tap toggles the rod whichever way it came back: idle goes to cast, cast goes to
        // idle.
        EXPECT_EQ(r->_status, c.wantStatus == S_fishrod::kIdle ? S_fishrod::kCast : S_fishrod::kIdle);
        h.leave();
        // Dropping the stored layouts keeps the values of one case out of the next.
        common::SavedLayouts::instance().clearMemory();
    }
}

}  // namespace

// Through touches: with the park's own pond, the rod beside the lake is cast by a tap on
// it, as a child taps it (nothing in front of it takes the touch).
TEST_F(ParkFishrodTest, ATapOnTheRodCastsIt) {
    enter();
    S_fishrod* r = rod();
    ASSERT_NE(r, nullptr);
    // Scrolls until the middle of the rod is at x = 640. The box is read after this, since
    // scrolling moves it.
    h.root()->scrollBy(640 - r->getWorldBoundingBox().center().x);
    const engine::Rect box = r->getWorldBoundingBox();
    bool cast = false;
    // Tries nine points, the middle first. Once the rod is cast no more taps are made, because
    // another one would reel it in again.
    for (double fy : {0.5, 0.3, 0.7})
        for (double fx : {0.5, 0.3, 0.7})
            if (!cast) {
                const engine::Vec2 at{box.minX() + fx * box.size.width, box.minY() + fy * box.size.height};
                // A point counts only if the rod is the front candidate there. The empty test
                // comes first because front() must not be called on an empty list.
                if (h.root()->touchCandidates(at).empty() || h.root()->touchCandidates(at).front() != r) continue;
                h.tap(at);
                cast = r->_status == S_fishrod::kCast;
            }
    EXPECT_TRUE(cast);
}
