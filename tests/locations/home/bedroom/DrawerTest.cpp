#include <string>

#include "BedroomFixture.h"
#include "engine/actions/Easing.h"
#include "locations/korvel_home/app/home/node/S_step.h"

namespace {

using bedroomtest::BedroomTest;
using korvel_home::S_drawer;

// Where a tap on a drawer lands: near its lower left corner, clear of its contents.
constexpr engine::Vec2 kTapPoint{8, 8};
// A slide of 0.4 s: the frame of the tap shows its first step, and it is ready again
// one frame after the last.
constexpr int kSlideFrames = 24;

struct DrawerRow {
    int tag;
    engine::Vec2 closed;  // where the layout puts it
    engine::Vec2 open;
};
constexpr DrawerRow kDrawers[] = {
    {1, {146.7, 18.0}, {168.7, -23.7}},
    {2, {506.1, 128.2}, {528.9, 98.8}},
    {3, {524.5, 36.2}, {544.2, 9.9}},
    {4, {538.4, -57.6}, {559.7, -87.7}},
};

engine::Vec2 savedPosition(const common::SceneObject& o) {
    return {o._myInfo->params["position"][0].get<double>(), o._myInfo->params["position"][1].get<double>()};
}

// The items a drawer holds.
std::vector<common::DynamicNode*> contents(const S_drawer& d) {
    std::vector<common::DynamicNode*> out;
    for (const auto& c : d.getChildren())
        if (auto* item = dynamic_cast<common::DynamicNode*>(c.get())) out.push_back(item);
    return out;
}

TEST_F(BedroomTest, EachDrawerSlidesOpenBackingOutAndShutEasingWithItsSounds) {
    enterHome();
    putRoleBarAway();
    const engine::Easing backOut(engine::Easing::Curve::BackOut);
    const engine::Easing sineOut(engine::Easing::Curve::SineOut);
    for (const DrawerRow& row : kDrawers) {
        const std::string what = "drawer " + std::to_string(row.tag);
        S_drawer* d = drawer(row.tag);
        ASSERT_NE(d, nullptr) << what;
        ASSERT_EQ(d->getPosition(), row.closed) << what;
        ASSERT_FALSE(contents(*d).empty()) << what;
        EXPECT_TRUE(d->_ignoreDetect) << what;

        // Open: the sound and the status at once, then a back-out slide of 0.4 s.
        zk::sound().clearEvents();
        tapOn(*d, kTapPoint);
        EXPECT_EQ(plays(S_drawer::kOpenSound), 1) << what;
        EXPECT_EQ(plays(S_drawer::kCloseSound), 0) << what;
        EXPECT_EQ(d->_status, S_drawer::kOpen) << what;
        EXPECT_EQ(d->_myInfo->params["status"], S_drawer::kOpen) << what;
        bool overshot = false;
        for (int k = 1; k < kSlideFrames; ++k) {
            EXPECT_FALSE(d->_isTouch) << what;
            EXPECT_TRUE(d->_ignoreDetect) << what << " takes nothing while it slides";
            const double e = backOut.apply(static_cast<double>(k) / kSlideFrames);
            const engine::Vec2 want = row.closed + (row.open - row.closed) * e;
            EXPECT_NEAR(d->getPositionX(), want.x, 1e-9) << what << " frame " << k;
            EXPECT_NEAR(d->getPositionY(), want.y, 1e-9) << what << " frame " << k;
            overshot = overshot || e > 1;
            h.frames(1);
        }
        EXPECT_TRUE(overshot);
        EXPECT_EQ(d->getPosition(), row.open) << what;
        EXPECT_TRUE(d->_isTouch) << what;
        EXPECT_FALSE(d->_ignoreDetect) << what;
        for (auto* item : contents(*d)) EXPECT_FALSE(item->_ignoreTouch) << what;
        EXPECT_EQ(savedPosition(*d), row.closed) << what << ": the record keeps the closed place";

        // Shut: the sound, the status, no drops and no reaching in at once; a sine-out
        // slide back of 0.4 s.
        zk::sound().clearEvents();
        tapOn(*d, kTapPoint);
        EXPECT_EQ(plays(S_drawer::kCloseSound), 1) << what;
        EXPECT_EQ(plays(S_drawer::kOpenSound), 0) << what;
        EXPECT_EQ(d->_status, S_drawer::kClosed) << what;
        EXPECT_EQ(d->_myInfo->params["status"], S_drawer::kClosed) << what;
        EXPECT_TRUE(d->_ignoreDetect) << what;
        for (auto* item : contents(*d)) EXPECT_TRUE(item->_ignoreTouch) << what;
        for (int k = 1; k < kSlideFrames; ++k) {
            const engine::Vec2 want = row.open + (row.closed - row.open) * sineOut.apply(static_cast<double>(k) / kSlideFrames);
            EXPECT_NEAR(d->getPositionX(), want.x, 1e-9) << what << " frame " << k;
            EXPECT_NEAR(d->getPositionY(), want.y, 1e-9) << what << " frame " << k;
            h.frames(1);
        }
        EXPECT_EQ(d->getPosition(), row.closed) << what;
        EXPECT_TRUE(d->_isTouch) << what;
        EXPECT_EQ(savedPosition(*d), row.closed) << what;
    }
}

TEST_F(BedroomTest, ATapDuringASlideIsIgnoredAndTheNextOneWorks) {
    enterHome();
    S_drawer* d = drawer(2);
    zk::sound().clearEvents();
    tapOn(*d, kTapPoint);
    h.frames(8);
    tapOn(*d, kTapPoint);
    tapOn(*d, kTapPoint);
    h.frames(kSlideFrames);
    EXPECT_EQ(d->_status, S_drawer::kOpen);
    EXPECT_EQ(d->getPosition(), kDrawers[1].open);
    EXPECT_EQ(plays(S_drawer::kOpenSound), 1);
    EXPECT_EQ(plays(S_drawer::kCloseSound), 0);

    tapOn(*d, kTapPoint);
    h.frames(kSlideFrames);
    EXPECT_EQ(d->_status, S_drawer::kClosed);
    EXPECT_EQ(d->getPosition(), kDrawers[1].closed);
}

TEST_F(BedroomTest, TheMiddleDrawerStaysAsItIsWhileSomeoneStandsOnTheStep) {
    enterHome();
    auto* step = h.as<korvel_home::S_step>("S_step");
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(main()->_step.lock().get(), step);
    EXPECT_EQ(main()->_drawer3.lock().get(), drawer(3));
    EXPECT_EQ(step->getRoleNum(), 0);

    common::RoleNode* role = makeRole("child");
    dropAt(*role, *step, {60, 30});
    ASSERT_EQ(role->getParent(), step);
    EXPECT_EQ(step->getRoleNum(), 1);

    // Someone on the step: the middle drawer does not open; the others do.
    zk::sound().clearEvents();
    tapOn(*drawer(3), kTapPoint);
    h.frames(kSlideFrames);
    EXPECT_EQ(drawer(3)->_status, S_drawer::kClosed);
    EXPECT_EQ(drawer(3)->getPosition(), kDrawers[2].closed);
    EXPECT_EQ(plays(S_drawer::kOpenSound), 0);
    for (int tag : {2, 4}) {
        tapOn(*drawer(tag), kTapPoint);
        h.frames(kSlideFrames);
        EXPECT_EQ(drawer(tag)->_status, S_drawer::kOpen) << tag;
    }

    // Off the step, it opens; with someone on the step again, it does not shut.
    dropAt(*role, *h.root(), h.root()->convertToNodeSpace(step->convertToWorldSpace({60, -200})));
    EXPECT_EQ(step->getRoleNum(), 0);
    tapOn(*drawer(3), kTapPoint);
    h.frames(kSlideFrames);
    EXPECT_EQ(drawer(3)->_status, S_drawer::kOpen);
    dropAt(*role, *step, {60, 30});
    ASSERT_EQ(step->getRoleNum(), 1);
    tapOn(*drawer(3), kTapPoint);
    h.frames(kSlideFrames);
    EXPECT_EQ(drawer(3)->_status, S_drawer::kOpen);
    EXPECT_EQ(drawer(3)->getPosition(), kDrawers[2].open);

    // The step keeps its character over a visit; without a step the drawer is free.
    revisit();
    EXPECT_EQ(h.as<korvel_home::S_step>("S_step")->getRoleNum(), 1);
    main()->_step.reset();
    tapOn(*drawer(3), kTapPoint);
    h.frames(kSlideFrames);
    EXPECT_EQ(drawer(3)->_status, S_drawer::kClosed);
}

TEST_F(BedroomTest, ADrawerSavedOpenIsOpenOnEveryVisitAndStillShutsToItsPlace) {
    enterHome();
    S_drawer* d = drawer(2);
    // Built shut: its contents at its scale, out of reach, taking no drops.
    for (auto* item : contents(*d)) {
        EXPECT_DOUBLE_EQ(item->getScaleX(), item->_size * 0.7);
        EXPECT_TRUE(item->_ignoreTouch);
        EXPECT_TRUE(item->_ignoreDetect);
    }
    tapOn(*d, kTapPoint);
    h.frames(kSlideFrames);
    ASSERT_EQ(d->_status, S_drawer::kOpen);

    for (int visit = 1; visit <= 2; ++visit) {
        const std::string what = "visit " + std::to_string(visit);
        revisit();
        d = drawer(2);
        // Open at once, with its sound, its contents within reach.
        EXPECT_EQ(d->_status, S_drawer::kOpen) << what;
        EXPECT_EQ(d->getPosition(), kDrawers[1].open) << what;
        EXPECT_EQ(plays(S_drawer::kOpenSound), 1) << what;
        EXPECT_FALSE(d->_ignoreDetect) << what;
        EXPECT_EQ(savedPosition(*d), kDrawers[1].closed) << what;
        ASSERT_EQ(contents(*d).size(), 1u) << what;
        common::DynamicNode* magnet = contents(*d).front();
        EXPECT_FALSE(magnet->_ignoreTouch) << what;
        EXPECT_DOUBLE_EQ(magnet->getScaleX(), magnet->_size * 0.7) << what;
        // Other drawers stay shut.
        EXPECT_EQ(drawer(3)->getPosition(), kDrawers[2].closed) << what;
    }

    // A finger takes the magnet out at once.
    common::DynamicNode* magnet = contents(*d).front();
    h.down(magnet->getWorldBoundingBox().center());
    EXPECT_EQ(h.root()->carried(1), magnet);
    EXPECT_FALSE(magnet->_ignoreDetect);
    const engine::Vec2 floor = d->convertToWorldSpace({68.7, -300});
    h.move(floor);
    h.up(floor);
    h.frames(60);
    EXPECT_NE(magnet->getParent(), d);

    // Shut, it is back where the layout puts it, on this visit and the next.
    tapOn(*d, kTapPoint);
    h.frames(kSlideFrames);
    EXPECT_EQ(d->getPosition(), kDrawers[1].closed);
    revisit();
    EXPECT_EQ(drawer(2)->_status, S_drawer::kClosed);
    EXPECT_EQ(drawer(2)->getPosition(), kDrawers[1].closed);
    EXPECT_EQ(plays(S_drawer::kOpenSound), 0);
    EXPECT_TRUE(contents(*drawer(2)).empty());
}

TEST_F(BedroomTest, AnOpenDrawerTakesWhatFitsAtItsScaleAndRefusesTheRest) {
    struct Case {
        int tag;
        engine::Vec2 ref;     // bottom middle, drawer units
        engine::Size box;
        bool takes;
        engine::Vec2 position;  // where it lands (bottom middle: the items' anchor)
    };
    const Case cases[] = {
        // Cabinet drawers: in the middle of the width, clamped into [45 - h/2, 60 - h/2] when lower than 60.
        {2, {30, 50}, {40, 40}, true, {68.7, 40}},
        {3, {100, 0}, {40, 40}, true, {68.7, 25}},
        {4, {68.7, 30}, {40, 59}, true, {68.7, 30}},
        {2, {50, 30}, {40, 60}, true, {68.7, 25}},   // 60 or more high: at 55 - h/2
        {2, {50, 30}, {100, 115}, true, {68.7, 0}},  // 55 - h/2 below 0: at 0
        {2, {50, 30}, {100, 116}, false, {}},        // 0.7 h of 81 or more
        {2, {50, 30}, {196, 40}, true, {68.7, 30}},  // 0.7 w below the drawer's width
        {2, {50, 30}, {197, 40}, false, {}},
        {2, {10, 30}, {40, 40}, false, {}},          // too near either side
        {2, {11, 30}, {40, 40}, true, {68.7, 30}},
        {2, {127.4, 30}, {40, 40}, false, {}},
        // The wardrobe drawer: along it, sunk to 70 - h/2.
        {1, {20, 30}, {40, 40}, true, {55, 50}},
        {1, {240, 30}, {40, 40}, true, {230, 50}},
        {1, {150, 30}, {240, 40}, true, {142.5, 50}},  // x bounds crossed: their middle
        {1, {150, 30}, {40, 115}, true, {150, 12.5}},
    };
    enterHome();
    for (const DrawerRow& row : kDrawers) {
        tapOn(*drawer(row.tag), kTapPoint);
        h.frames(kSlideFrames);
        ASSERT_EQ(drawer(row.tag)->_status, S_drawer::kOpen);
    }
    for (const Case& c : cases) {
        const std::string what = "drawer " + std::to_string(c.tag) + " at " + std::to_string(c.ref.x) + ", " +
                                 std::to_string(c.ref.y) + " box " + std::to_string(c.box.width) + " x " +
                                 std::to_string(c.box.height);
        S_drawer* d = drawer(c.tag);
        const double scale = S_drawer::row(c.tag)->contentScale;
        common::DynamicNode* item = makeItem("D_toy", c.box);
        dropAt(*item, *d, c.ref);
        ASSERT_EQ(item->getParent() == d, c.takes) << what;
        if (c.takes) {
            EXPECT_NEAR(item->getPositionX(), c.position.x, 1e-9) << what;
            EXPECT_NEAR(item->getPositionY(), c.position.y, 1e-9) << what;
            EXPECT_DOUBLE_EQ(item->getScaleX(), item->_size * scale) << what;
            EXPECT_TRUE(item->_ignoreDetect) << what;
            EXPECT_FALSE(item->_ignoreTouch) << what;
            // Taken out again, it is a drop target once more.
            common::ZimoTool::instance().pickNode(*item);
            EXPECT_FALSE(item->_ignoreDetect) << what;
        }
        item->removeFromParent(true);
    }

    // An open drawer refuses characters; a shut one is not offered anything.
    common::RoleNode* role = makeRole("baby");
    dropAt(*role, *drawer(2), {68.7, 30});
    EXPECT_NE(role->getParent(), drawer(2));
    tapOn(*drawer(2), kTapPoint);
    h.frames(kSlideFrames);
    common::DynamicNode* item = makeItem("D_toy", {40, 40});
    engine::Vec2 p = h.root()->convertToNodeSpace(drawer(2)->convertToWorldSpace({68.7, 30}));
    item->setPosition(p);
    for (auto* piece : common::ZimoTool::instance().dropCandidates(*item)) EXPECT_NE(piece, drawer(2));
}

TEST_F(BedroomTest, AnItemPutInJustBeforeTheDrawerShutsCannotBeReachedInIt) {
    enterHome();
    putRoleBarAway();
    S_drawer* d = drawer(4);
    tapOn(*d, kTapPoint);
    h.frames(kSlideFrames);
    common::DynamicNode* item = makeItem("D_toy", {40, 40});
    letGo(*item, *d, {60, 30});
    ASSERT_EQ(item->getParent(), d);
    // Its landing hop is still running when a tap shuts the drawer.
    tapOn(*d, kTapPoint);
    EXPECT_TRUE(item->_ignoreTouch);
    h.frames(kSlideFrames + 10);
    EXPECT_EQ(d->_status, S_drawer::kClosed);
    EXPECT_TRUE(item->_ignoreTouch);
}

}  // namespace

namespace {

// A drawer left while it slides open is stored open; the visit after it restores it
// open and adds nothing to its record (no depth or size the stored record did not have).
TEST_F(BedroomTest, ADrawerLeftWhileItSlidesComesBackWithTheRecordItWasStoredWith) {
    for (int tag : {1, 2}) {
        SCOPED_TRACE("drawer " + std::to_string(tag));
        enterHome();
        S_drawer* d = drawer(tag);
        tapOn(*d, kTapPoint);
        h.frames(3);  // still sliding
        ASSERT_EQ(d->_status, S_drawer::kOpen);
        common::RecordPtr record = d->_myInfo;
        h.leave();
        const nlohmann::json stored = record->toJson();

        revisit();
        EXPECT_EQ(drawer(tag)->_status, S_drawer::kOpen);
        h.frames(60);
        EXPECT_EQ(drawer(tag)->_myInfo->toJson(), stored);
        // Shut again for the next case.
        tapOn(*drawer(tag), kTapPoint);
        h.frames(60);
        h.leave();
    }
}

}  // namespace
