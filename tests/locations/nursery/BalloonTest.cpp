#include <algorithm>

#include "NurseryFixture.h"
#include "common/layers/WorldRoot.h"
#include "support/TouchPoint.h"
#include "common/records/Record.h"
#include "locations/korvel_nursery/app/nursery/node/D_ballonRope.h"
#include "locations/korvel_nursery/app/nursery/node/S_balloonbase.h"

namespace {

using nurserytest::NurseryTest;

// A layout that is the shipped one with the balloon stand holding n ropes.
nlohmann::json standWith(int n) {
    nlohmann::json rope = {{"node", "D_ballonRope"},
                           {"params", {{"position", {45, 30}}, {"z", -1}}},
                           {"child", {{{"node", "D_ballon"}, {"params", {{"position", {10, 110}}, {"tag", 4}}}}}}};
    nlohmann::json stand = {{"node", "S_balloonbase"}, {"params", {{"position", {4310.4, 212.7}}}}, {"child", nlohmann::json::array()}};
    for (int i = 0; i < n; ++i) stand["child"].push_back(rope);
    return nlohmann::json::array({stand});
}

TEST_F(NurseryTest, TheRefillBringsTheStandBackToThree) {
    struct Case {
        int found;
        int after;
        double stored;  // NURSERY_BALLONCOUNT after the refill
    };
    // Four or more: no call, the stored count is kept (seeded 3, set to 7 here).
    const Case cases[] = {{0, 3, 3}, {2, 3, 3}, {3, 3, 3}, {4, 4, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.found);
        zk::ST().setNumber(korvel_nursery::Main::kBalloonKey, 7);
        zk::ST().setTable(korvel_nursery::Main::kLayoutKey, standWith(c.found));
        enterAfresh();
        ASSERT_EQ(main()->_ballons.size(), static_cast<std::size_t>(c.found));
        // Nothing happens before 0.3 s.
        h.wait(0.25);
        EXPECT_EQ(main()->_ballons.size(), static_cast<std::size_t>(c.found));
        h.wait(0.1);
        EXPECT_EQ(main()->_ballons.size(), static_cast<std::size_t>(c.after));
        EXPECT_EQ(zk::ST().getNumber(korvel_nursery::Main::kBalloonKey), c.stored);
        EXPECT_EQ(main()->_ballonCount, c.found > 3 ? 7 : 3);
        // The new ropes stand on the stand, each with its balloon, and are saved there.
        auto base = main()->_ballonBase.lock();
        ASSERT_NE(base, nullptr);
        EXPECT_EQ(base->_myInfo->child.size(), static_cast<std::size_t>(c.after));
        for (const auto& w : main()->_ballons) {
            auto rope = w.lock();
            ASSERT_NE(rope, nullptr);
            EXPECT_EQ(rope->getParent(), static_cast<engine::Node*>(base.get()));
            EXPECT_NE(rope->_balloon.lock(), nullptr);
        }
        h.leave();
    }
}

TEST_F(NurseryTest, EachRefillCallPassesTheCountFoundAndCountsAfresh) {
    zk::ST().setTable(korvel_nursery::Main::kLayoutKey, standWith(0));
    enter();
    auto base = main()->_ballonBase.lock();
    ASSERT_NE(base, nullptr);
    // The calls made by hand, as the refill makes them: four with time 0.
    std::vector<std::size_t> before;
    for (int i = 0; i <= 3; ++i) {
        before.push_back(main()->_ballons.size());
        main()->judgeAddBalloon(0);
        EXPECT_EQ(zk::ST().getNumber(korvel_nursery::Main::kBalloonKey), static_cast<double>(before.back()));
    }
    EXPECT_EQ(before, (std::vector<std::size_t>{0, 1, 2, 3}));
    EXPECT_EQ(main()->_ballons.size(), 3u);
    // The refill at 0.3 s finds three and only stores the count.
    h.wait(0.4);
    EXPECT_EQ(main()->_ballons.size(), 3u);
}

TEST_F(NurseryTest, AStandThatIsGoneStillStoresTheCount) {
    enter();
    h.wait(0.4);
    auto base = main()->_ballonBase.lock();
    ASSERT_NE(base, nullptr);
    main()->_ballons.clear();
    base->removeFromParent();
    main()->judgeAddBalloon(0);
    EXPECT_EQ(zk::ST().getNumber(korvel_nursery::Main::kBalloonKey), 0);
    EXPECT_TRUE(main()->_ballons.empty());
}

TEST_F(NurseryTest, UpdateBallonNumRemovesOnlyTheOldestBeyondThree) {
    struct Case {
        int ropes;
        bool oldestSwallowed;
        std::size_t listedAfter;
        std::size_t onStandAfter;
    };
    const Case cases[] = {{3, false, 3, 3}, {4, false, 3, 3}, {6, false, 5, 5}, {4, true, 3, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ropes << (c.oldestSwallowed ? " swallowed" : ""));
        zk::ST().setTable(korvel_nursery::Main::kLayoutKey, standWith(c.ropes));
        enterAfresh();
        h.wait(0.4);
        auto base = main()->_ballonBase.lock();
        ASSERT_NE(base, nullptr);
        auto oldest = main()->_ballons.front().lock();
        ASSERT_NE(oldest, nullptr);
        std::weak_ptr<engine::Node> balloon = oldest->_balloon;
        if (c.oldestSwallowed) {
            // A bin took it: the node and its record are gone already.
            common::ZimoTool::instance().removeData(*oldest);
            oldest->removeFromParent();
        }
        const common::Record* oldestRecord = oldest->_myInfo.get();
        oldest.reset();
        main()->updateBallonNum();
        EXPECT_EQ(main()->_ballons.size(), c.listedAfter);
        std::size_t ropes = 0;
        for (const auto& child : base->getChildren())
            if (dynamic_cast<korvel_nursery::D_ballonRope*>(child.get())) ++ropes;
        EXPECT_EQ(ropes, c.onStandAfter);
        EXPECT_EQ(base->_myInfo->child.size(), c.onStandAfter);
        const bool removed = c.ropes > 3;
        EXPECT_EQ(base->_myInfo->hasChild(oldestRecord), !removed);
        if (removed) {
            EXPECT_EQ(balloon.lock(), nullptr);
        }
        h.leave();
    }
}

}  // namespace

// The tilts of the ropes on the stand, and their balloons' tags, in child order.
std::vector<std::pair<double, int>> placesOnStand(const common::StaticNode& base) {
    std::vector<std::pair<double, int>> out;
    for (const auto& c : base.getChildren())
        if (auto* rope = dynamic_cast<korvel_nursery::D_ballonRope*>(c.get()); rope && rope->isRunning()) {
            auto balloon = std::dynamic_pointer_cast<common::SceneObject>(rope->_balloon.lock());
            out.push_back({rope->getRotation(), balloon ? balloon->_tag : 0});
        }
    return out;
}

// Balloons carried away leave their places free; the refill on the next visit hangs
// the new ones there, each in a place of its own with the balloon of that place.
TEST_F(NurseryTest, ARefillHangsTheNewBalloonsInTheFreePlaces) {
    enter();
    h.wait(0.4);
    auto base = main()->_ballonBase.lock();
    ASSERT_NE(base, nullptr);
    ASSERT_EQ(placesOnStand(*base).size(), 3u);
    test::scrollToShow(h.root(), *base);
    h.frames(1);
    // The child takes the middle and the right balloon away to the floor by their ropes.
    for (int tag : {5, 6}) {
        common::SceneObject* rope = nullptr;
        for (const auto& w : main()->_ballons)
            if (auto r = w.lock(); r && r->getParent() == base.get())
                if (auto b = std::dynamic_pointer_cast<common::SceneObject>(r->_balloon.lock()); b && b->_tag == tag)
                    rope = r.get();
        ASSERT_NE(rope, nullptr) << tag;
        const engine::Vec2 at = test::touchPoint(h.root(), *rope);
        h.down(at);
        ASSERT_EQ(h.root()->carried(1), rope) << tag;
        h.move({200, 150});
        h.up({200, 150});
        h.wait(1);
    }
    ASSERT_EQ(placesOnStand(*base).size(), 1u);
    comeBack();
    h.wait(0.4);
    base = main()->_ballonBase.lock();
    ASSERT_NE(base, nullptr);
    auto places = placesOnStand(*base);
    std::sort(places.begin(), places.end());
    EXPECT_EQ(places, (std::vector<std::pair<double, int>>{{-30, 4}, {0, 5}, {30, 6}}));

    // A stand found empty is dressed as it was shipped.
    zk::ST().setTable(korvel_nursery::Main::kLayoutKey, standWith(0));
    enterAfresh();
    h.wait(0.4);
    places = placesOnStand(*main()->_ballonBase.lock());
    std::sort(places.begin(), places.end());
    EXPECT_EQ(places, (std::vector<std::pair<double, int>>{{-30, 4}, {0, 5}, {30, 6}}));
}
