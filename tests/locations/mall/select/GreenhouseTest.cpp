/*
 * Tests the garden on hub floor 4: plants, worm house, flytrap, swing tree, pond and windmill.
 * Each test starts with the floor entered and talks to the nodes through three calls: a tap,
 * staticJudgeNode to offer an item to a node, and nodeTouchBegan to tell a node that its item is
 * being taken. The outcome is read from the item's parent, the node's state and the logged sounds,
 * and from the saved layout, which shows what a later visit would find. Waits are in game seconds,
 * and many are placed just before and just after a change to pin down its time.
 */
#include <filesystem>
#include <fstream>
#include <set>

#include "HubFixture.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/MissingFileMemo.h"
#include "common/objects/DynamicNode.h"
#include "common/objects/generic/GenericItem.h"
#include "common/records/Params.h"
#include "locations/korvel_mall/app/select/node/S_grass1.h"
#include "locations/korvel_mall/app/select/node/S_grass2.h"
#include "locations/korvel_mall/app/select/node/S_grass_dionaea.h"
#include "locations/korvel_mall/app/select/node/S_grass_mimose.h"
#include "locations/korvel_mall/app/select/node/S_pond.h"
#include "locations/korvel_mall/app/select/node/S_tree_pink.h"
#include "locations/korvel_mall/app/select/node/S_windmill.h"
#include "locations/korvel_mall/app/select/node/S_worm_house.h"

namespace {

using hubtest::HubTest;
using korvel_mall::S_grass_dionaea;
using korvel_mall::S_pond;
using korvel_mall::S_tree_pink;
using korvel_mall::S_worm_house;

class GreenhouseTest : public HubTest {
protected:
    // The base set-up has to come first, since it prepares the harness that enterHub uses. The
    // short wait lets the first frames of the floor run before a test touches anything.
    void SetUp() override {
        HubTest::SetUp();
        enterHub(4);
        h.wait(0.1);
    }
    // Calls the handler directly, without hit testing or scrolling. The test of the windmill's
    // pole uses h.tap instead, because there the choice of the touched node is what matters.
    static void tap(common::StaticNode& n) { n.onTouchBegan2(0, 0, engine::TouchEvent{}); }
    // Gives the middle of a node's lower edge in the coordinates of piece. It goes through world
    // space, so it works whatever the node's parent is.
    static engine::Vec2 bottomIn(const engine::Node& piece, const engine::Node& node) {
        const engine::Rect box = node.getWorldBoundingBox();
        return piece.convertToNodeSpace({box.midX(), box.minY()});
    }
    // The saved records of a type anywhere in the layout.
    int saved(const std::string& type) const { return count(h.layout(), type); }
    // Walks the records and their nested child lists. A worm saved inside the house's record
    // counts the same as one lying on the floor, so one of each gives 2.
    static int count(const nlohmann::json& list, const std::string& type) {
        int n = 0;
        for (const auto& r : list) {
            if (r.value("node", "") == type) ++n;
            if (r.contains("child")) n += count(r["child"], type);
        }
        return n;
    }
    // Looked up afresh on every call, so a test never keeps a house from an earlier visit.
    S_worm_house* house() { return h.as<S_worm_house>("S_worm_house"); }
    // A worm the house made, lying on it.
    common::DynamicNode* worm() {
        // The live node carries the category d_worm in lower case, while its saved record is of
        // type D_worm, as saved() is asked for.
        for (const auto& c : house()->getChildren())
            if (auto* d = dynamic_cast<common::DynamicNode*>(c.get()); d && d->_categoryName == "d_worm") return d;
        return nullptr;
    }
};

TEST_F(GreenhouseTest, PlantsReactToTapsAndStayBusyForTheirAnimation) {
    auto* bush = h.as<korvel_mall::S_grass1>("S_grass1");
    ASSERT_NE(bush, nullptr);
    zk::sound().clearEvents();
    tap(*bush);
    tap(*bush);
    // The bush may play any of three sounds, so their counts are added. A sum of 1 also shows that
    // the second tap was ignored.
    EXPECT_EQ(plays("sfx26109034") + plays("sfx26109035") + plays("sfx26109036"), 1);
    h.wait(0.35);
    EXPECT_FALSE(bush->_isTouch);
    // The rest scale is the bush's own _size, not 1.
    EXPECT_NEAR(bush->getScaleY(), bush->_size, 1e-6);

    auto* mimosa = h.as<korvel_mall::S_grass_mimose>("S_grass_mimose");
    ASSERT_NE(mimosa, nullptr);
    tap(*mimosa);
    h.wait(0.15);
    EXPECT_EQ(mimosa->getPictureName(), korvel_mall::S_grass_mimose::kFold);
    h.wait(5.0);
    // The mimosa is still folded 5.15 s after its tap. This tap must neither play the sound again
    // nor delay the opening, which is checked at 5.4 s.
    tap(*mimosa);
    EXPECT_EQ(plays("sfx26105013"), 1);
    h.wait(0.25);
    EXPECT_EQ(mimosa->getPictureName(), korvel_mall::S_grass_mimose::kOpen);
    EXPECT_FALSE(mimosa->_isTouch);

    auto* leafy = h.as<korvel_mall::S_grass2>("S_grass2");
    ASSERT_NE(leafy, nullptr);
    ASSERT_EQ(leafy->_leaf.size(), 3u);
    tap(*leafy);
    // The two waits enclose the end of the reaction: still busy at 0.2 s, free at 0.35 s.
    h.wait(0.2);
    EXPECT_TRUE(leafy->_isTouch);
    h.wait(0.15);
    EXPECT_FALSE(leafy->_isTouch);
    // The sways run again.
    for (const auto& leaf : leafy->_leaf) EXPECT_GT(leaf->getNumberOfRunningActions(), 0u);
}

TEST_F(GreenhouseTest, TheWormHouseHandsOutOneWormAtATimeAndTakesOneBack) {
    tap(*house());
    // Every tap on the house is followed by 0.75 s, so that the door has finished moving before
    // the state is read or the next tap comes.
    h.wait(0.75);
    EXPECT_EQ(house()->_state, S_worm_house::kOpen);
    ASSERT_NE(worm(), nullptr);
    EXPECT_EQ(saved("D_worm"), 1);
    tap(*house());
    h.wait(0.75);
    EXPECT_EQ(house()->_state, S_worm_house::kClosed);
    // The worm was left in the house when it closed, so opening again shows the same one and the
    // saved count stays at 1.
    tap(*house());
    h.wait(0.75);
    EXPECT_EQ(saved("D_worm"), 1);
    // Carried away, the next opening makes a new one.
    common::DynamicNode* first = worm();
    // Puts the worm on the floor, out of the house. The door is open at this point, so it takes
    // one tap to close it and another to open it with a new worm.
    first->placeFloor();
    h.wait(0.5);
    tap(*house());
    h.wait(0.75);
    tap(*house());
    h.wait(0.75);
    // One record is the worm on the floor, the other the new one in the house.
    EXPECT_EQ(saved("D_worm"), 2);
    EXPECT_NE(worm(), first);
    // A worm carried back while the door is closed goes in behind the door.
    worm()->placeFloor();
    h.wait(0.5);
    tap(*house());
    h.wait(0.75);
    EXPECT_EQ(house()->_state, S_worm_house::kClosed);
    // The first worm is offered to a closed and empty house. It becomes a child with a lower z
    // order than the door and is therefore drawn behind it.
    house()->staticJudgeNode(*first);
    h.wait(0.5);
    EXPECT_EQ(first->getParent(), house());
    EXPECT_LT(first->getLocalZOrder(), house()->_door->getLocalZOrder());
    // Anything else falls to the floor.
    common::DynamicNode* cup = itemAt(*house(), {70, 138}, {30, 30});
    // The cup shows that the house picks by type: it ends up on the world root, not in the house.
    house()->staticJudgeNode(*cup);
    h.wait(0.5);
    EXPECT_EQ(cup->getParent(), h.root());
}

TEST_F(GreenhouseTest, TheFlytrapEatsAWormAndItsTimeLineRuns) {
    auto* trap = h.as<S_grass_dionaea>("S_grass_dionaea");
    tap(*house());
    h.wait(0.75);
    common::DynamicNode* w = worm();
    ASSERT_NE(w, nullptr);
    trap->staticJudgeNode(*w);
    // State and parent are checked without a wait: the trap takes the worm within the call itself.
    EXPECT_EQ(trap->_state, S_grass_dionaea::kEaten);
    EXPECT_EQ(w->getParent(), trap);
    // A second insect while it digests goes to the floor.
    common::DynamicNode* fly = itemAt(*trap, {31, 128}, {30, 30}, "D_butterfly");
    trap->staticJudgeNode(*fly);
    h.wait(0.5);
    EXPECT_EQ(fly->getParent(), h.root());
    struct Row {
        double at;
        int state;
        bool recover;
        bool wormThere;
    };
    // Half a second has already gone by since the worm was taken, in the wait for the second
    // insect.
    double t = 0.5;
    // The rows come in pairs 0.05 s before and after a change: recovery starts at about 2.4 s, the
    // worm's record goes at 3.4 s and the trap is ready again at 6.4 s.
    for (const Row r : {Row{2.35, 2, false, true}, Row{2.45, 2, true, true}, Row{3.35, 2, true, true},
                        Row{3.45, 2, true, false}, Row{6.35, 2, true, false}, Row{6.45, 1, false, false}}) {
        // The times count from the feeding, so each wait is the difference to the row before: 2.35
        // - 0.5 = 1.85 s for the first.
        h.wait(r.at - t);
        t = r.at;
        EXPECT_EQ(trap->_state, r.state) << r.at;
        EXPECT_EQ(trap->_isRecover, r.recover) << r.at;
        EXPECT_EQ(saved("D_worm") == 1, r.wormThere) << r.at;
        // Taps while it recovers change nothing.
        if (r.recover) tap(*trap);
    }
    EXPECT_NEAR(trap->getScaleX(), trap->_size, 1e-6);
}

TEST_F(GreenhouseTest, ATapInTimeSpitsTheWormOutWhereItCanBeTakenAgain) {
    auto* trap = h.as<S_grass_dionaea>("S_grass_dionaea");
    tap(*house());
    h.wait(0.75);
    common::DynamicNode* w = worm();
    trap->staticJudgeNode(*w);
    h.wait(1);
    // Read before the tap, while the worm is still a child of the trap, and converted to the world
    // root's space, where the worm will be afterwards.
    const engine::Vec2 inMouth = h.root()->convertToNodeSpace(w->getParent()->convertToWorldSpace(w->getPosition()));
    tap(*trap);
    EXPECT_TRUE(trap->_isTouch);
    h.wait(1.2);
    EXPECT_EQ(w->getParent(), h.root());
    // The worm lands 112 to the left of and 160 below the mouth. From (1000, 500) it would come
    // down at (888, 340).
    EXPECT_NEAR(w->getPosition().x, inMouth.x - 112, 0.5);
    EXPECT_NEAR(w->getPosition().y, inMouth.y - 160, 0.5);
    EXPECT_FALSE(w->_ignoreTouch);
    EXPECT_EQ(trap->_state, S_grass_dionaea::kWaiting);
    // Saved there: the swallow that was pending never comes.
    h.wait(4);
    ASSERT_EQ(saved("D_worm"), 1);
    EXPECT_NEAR(common::Params::point(w->_myInfo->params, "position", {}).x, inMouth.x - 112, 0.5);
}

TEST_F(GreenhouseTest, AnInsectHeldWhenTheGardenIsLeftIsGoneOnTheNextVisit) {
    auto* trap = h.as<S_grass_dionaea>("S_grass_dionaea");
    tap(*house());
    h.wait(0.75);
    trap->staticJudgeNode(*worm());
    h.wait(1);
    // Left 1 s after the feeding, when the timed removal at 3.4 s has not come yet. The record
    // must therefore go through the leaving itself.
    h.leave();
    enterHub(4);
    EXPECT_EQ(saved("D_worm"), 0);
}

TEST_F(GreenhouseTest, TheSwingCarriesOneSmallItem) {
    auto* tree = h.as<S_tree_pink>("S_tree_pink");
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->_state, S_tree_pink::kHolds);
    auto* parrot = h.as<common::DynamicNode>("D_tree_bird");
    ASSERT_NE(parrot, nullptr);
    struct Case {
        const char* what;
        engine::Vec2 at;
        engine::Size size;
        const char* type;
        bool sits;
    };
    // While the parrot sits there, even a fitting item falls.
    common::DynamicNode* early = itemAt(*tree, {170, 140}, {40, 40});
    tree->staticJudgeNode(*early);
    EXPECT_NE(early->getParent(), tree);
    // The tree is told first that its bird is being taken, then the bird is set down. After that
    // the swing counts as empty and can accept an item.
    tree->nodeTouchBegan(*parrot);
    parrot->placeFloor();
    h.wait(0.5);
    EXPECT_EQ(tree->_state, S_tree_pink::kEmpty);
    // The cases share one tree and their order matters. The first four must leave the swing empty;
    // the fifth fills it, which is why the sixth is refused although its size and place would fit.
    for (const Case c : {Case{"too wide", {170, 140}, {100, 40}, "D_cup", false},
                         Case{"too tall", {170, 140}, {40, 100}, "D_cup", false},
                         Case{"too far", {170, 191}, {40, 40}, "D_cup", false},
                         Case{"a character", {170, 140}, {40, 40}, "R_role", false},
                         Case{"a small item", {190, 160}, {40, 40}, "D_cup", true},
                         Case{"a second item", {170, 140}, {40, 40}, "D_cup", false}}) {
        common::DynamicNode* item = itemAt(*tree, c.at, c.size, c.type);
        ASSERT_NE(item, nullptr) << c.what;
        tree->staticJudgeNode(*item);
        h.wait(0.5);
        EXPECT_EQ(item->getParent() == tree, c.sits) << c.what;
        if (c.sits) {
            // Allows x from 160 to 184, so the item asked for at x 190 has to be drawn towards the
            // seat at 172.
            EXPECT_NEAR(bottomIn(*tree, *item).x, 172, 12) << c.what;
            EXPECT_GT(tree->_swing->getNumberOfRunningActions(), 0u);
        }
    }
    EXPECT_EQ(tree->_state, S_tree_pink::kHolds);
    // Kept over visits: the item is back on a still swing, which counts as taken.
    h.leave();
    enterHub(4);
    // The old pointer belongs to the visit that has ended, so the tree is looked up again.
    tree = h.as<S_tree_pink>("S_tree_pink");
    EXPECT_EQ(tree->_state, S_tree_pink::kHolds);
    EXPECT_EQ(tree->_swing->getNumberOfRunningActions(), 0u);
    // A local copy keeps the pointer taken in the loop valid until the last check.
    const nlohmann::json layout = h.layout();
    const nlohmann::json* rec = nullptr;
    for (const auto& r : layout)
        if (r["node"] == "S_tree_pink") rec = &r;
    ASSERT_NE(rec, nullptr);
    EXPECT_EQ((*rec)["params"].value("state", 0), 1);
}

TEST_F(GreenhouseTest, ASwingSavedAsHoldingButEmptyTakesTheNextItem) {
    // The state is written only on leaving: a run that ended after the parrot was taken
    // off left `state` 1 with nothing on the swing.
    auto rec = common::Record::make("S_tree_pink", {{"position", {3000, 242}}, {"state", 1}});
    // The record claims that the swing is taken but brings no child along. On loading, the tree
    // goes by what really sits there and comes up empty.
    auto tree = std::dynamic_pointer_cast<S_tree_pink>(common::ZimoTool::instance().loadUI(rec, h.root()));
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->_state, S_tree_pink::kEmpty);
    common::DynamicNode* item = itemAt(*tree, {170, 140}, {40, 40});
    tree->staticJudgeNode(*item);
    EXPECT_EQ(item->getParent(), tree.get());
}

TEST_F(GreenhouseTest, ATapShakesTheTreeForAMomentAndThrowsABurstOfLeaves) {
    auto* tree = h.as<S_tree_pink>("S_tree_pink");
    // Every leaf that appears on the world root while the frames run.
    std::set<std::shared_ptr<engine::Node>> seen;
    // Both sets hold shared pointers, not bare addresses. A leaf that has left the world stays
    // alive here, so a new one cannot get its address and be taken for one already seen.
    std::set<std::shared_ptr<engine::Node>> ignored;
    auto collect = [&] {
        for (const auto& c : h.root()->getChildren())
            if (auto* s = dynamic_cast<engine::Sprite*>(c.get());
                s && s->getPictureName() == "select/4/static/green/pink/leaf.png" && !ignored.count(c))
                seen.insert(c);
    };
    // Steps one frame at a time, so a leaf is caught even if it is gone before the run ends.
    // Adding 0.5 rounds to whole frames: 3.05 s gives 183. With 0 it collects without letting time
    // pass.
    auto run = [&](double seconds) {
        if (seconds == 0) collect();
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) {
            h.frames(1);
            collect();
        }
    };
    // The light fall: one to three leaves a second.
    run(3.05);
    // Three seconds at one to three leaves each give 3 to 9.
    EXPECT_GE(seen.size(), 3u);
    EXPECT_LE(seen.size(), 9u);
    // The size of a burst varies, so the range is tried three times.
    for (int round = 0; round < 3; ++round) {
        // Without the light fall, a tap's burst alone: 10 to 20 leaves, 0.1 s apart.
        tree->stopAllActions();
        // Leaves still in the air from before do not count.
        run(0);
        // The leaves seen so far move to the ignored set before the tap, so that what is counted
        // afterwards belongs to the new burst.
        ignored.insert(seen.begin(), seen.end());
        seen.clear();
        zk::sound().clearEvents();
        tap(*tree);
        h.frames(3);
        // Comes three frames, or 0.05 s, after the first tap, while the tree still shakes, and
        // must not play the sound a second time.
        tap(*tree);
        EXPECT_EQ(plays("sfx26109046"), 1);
        run(1.0);
        // The shake is bounded from both sides: still busy 1.05 s after the first tap, free again
        // at 1.3 s.
        EXPECT_TRUE(tree->_isTouch);
        run(0.25);
        EXPECT_FALSE(tree->_isTouch);
        // Twenty leaves at 0.1 s apart need about 2 s. With this run 2.3 s have passed, enough for
        // the longest burst.
        run(1.0);
        EXPECT_GE(seen.size(), 10u);
        EXPECT_LE(seen.size(), 20u);
    }
}

TEST_F(GreenhouseTest, ABushWithANightPictureShowsItAtOnceOnANightEntry) {
    const std::filesystem::path root = std::filesystem::temp_directory_path() / "korvel_sky_garden_res";
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "select/4/static/green/plant/1");
    // The file holds a single letter and no picture data; for this test it is enough that a file
    // of this name is found.
    std::ofstream(root / "select/4/static/green/plant/1/1_1_n.png") << "x";
    engine::FileUtils::instance().setResourceRoot(root.string());
    // Cleared with each change of the resource root, here and at the end, so that misses noted
    // under one root do not count under the other.
    engine::MissingFileMemo::instance().clear();
    auto bush = [this] {
        // Goes through the bushes until h.as finds no more, and picks type 1 with tag 1, to which
        // the night picture created above belongs.
        for (int n = 1; auto* g = h.as<korvel_mall::S_grass1>("S_grass1", n); ++n)
            if (g->_typeId == 1 && g->_tag == 1) return g;
        return static_cast<korvel_mall::S_grass1*>(nullptr);
    };
    struct Case {
        bool night;
        bool shown;
    };
    for (const Case c : {Case{true, true}, Case{false, false}}) {
        // The floor was already entered in the set-up, before the flag was set. It has to be left
        // and entered again for the bush to be built by day or by night.
        h.leave();
        zk::Globals::instance().IS_KORVEL_NIGHT = c.night;
        enterHub(4);
        korvel_mall::S_grass1* g = bush();
        ASSERT_NE(g, nullptr);
        ASSERT_NE(g->_nightNode, nullptr);
        EXPECT_EQ(g->_nightNode->isVisible(), c.shown) << c.night;
        // No time passes between the entry and this check, so a fade that was still running would
        // show up as a value between 0 and 255.
        EXPECT_EQ(g->_nightNode->getOpacity(), c.shown ? 255 : 0) << c.night;
    }
    // By day, the next switch to night brings it in.
    tap(*h.as<common::StaticNode>("S_sun"));
    // Unlike on a night entry, the picture fades in here; after 2.2 s it must be fully opaque.
    h.wait(2.2);
    EXPECT_TRUE(bush()->_nightNode->isVisible());
    EXPECT_EQ(bush()->_nightNode->getOpacity(), 255);
    // The normal resource root is put back before the temporary folder is deleted, so that later
    // tests do not look for files in it.
    engine::FileUtils::resetForTests();
    engine::MissingFileMemo::instance().clear();
    std::filesystem::remove_all(root);
}

TEST_F(GreenhouseTest, TheWindmillSpinsForThreeAndAHalfSecondsBlowingBubbles) {
    auto* mill = h.as<korvel_mall::S_windmill>("S_windmill");
    ASSERT_NE(mill, nullptr);
    auto bubbles = [this] {
        int n = 0;
        for (const auto& c : h.root()->getChildren())
            if (auto* s = dynamic_cast<engine::Sprite*>(c.get());
                s && s->getPictureName() == "select/4/static/green/windmill/bubble.png")
                ++n;
        return n;
    };
    zk::sound().clearEvents();
    tap(*mill);
    h.wait(3.3);
    // The second tap comes at 3.3 s, while the mill still turns, and must neither sound nor
    // lengthen the spin.
    tap(*mill);
    EXPECT_EQ(plays("sfx26109042"), 1);
    const int blown = bubbles();
    EXPECT_GE(blown, 13);
    EXPECT_LE(blown, 15);
    h.wait(0.15);
    // Still turning at 3.45 s and at rest at 3.55 s, which encloses the three and a half seconds.
    EXPECT_TRUE(mill->_isTouch);
    h.wait(0.1);
    EXPECT_FALSE(mill->_isTouch);
    // No more bubbles after the spin.
    h.wait(0.5);
    // An upper bound is enough: bubbles may have vanished in the meantime, but their number must
    // not have grown.
    EXPECT_LE(bubbles(), blown);
}

TEST_F(GreenhouseTest, AFingerWindsTheWindmillOnItsPoleAndReachesTheGrassInTheGapBesideIt) {
    auto* mill = h.as<korvel_mall::S_windmill>("S_windmill");
    // The blue-violet grass stands behind the windmill, at the right of its pole.
    korvel_mall::S_grass1* grass = nullptr;
    // Several bushes share this type; the one wanted has a negative z order, which puts it behind
    // the mill.
    for (int n = 1; auto* g = h.as<korvel_mall::S_grass1>("S_grass1", n); ++n)
        if (g->getLocalZOrder() < 0) grass = g;
    ASSERT_NE(mill, nullptr);
    ASSERT_NE(grass, nullptr);
    h.root()->scrollBy(640 - h.centreOf(*mill).x);
    h.frames(1);
    const engine::Rect box = mill->getWorldBoundingBox();
    const engine::Rect behind = grass->getWorldBoundingBox();
    ASSERT_TRUE(box.intersectsRect(behind));
    // In the gap between the pole and the right edge of the windmill's box.
    const engine::Vec2 gap{behind.maxX() - 4, behind.midY()};
    ASSERT_TRUE(box.containsPoint(gap));
    // A real touch through the scene, so the node that takes it is found by hit testing.
    h.tap(gap);
    EXPECT_FALSE(mill->_isTouch) << "the windmill took a touch beside its pole";
    EXPECT_TRUE(grass->_isTouch) << "the grass behind the windmill's box did not take the touch";
    // The pole winds it up.
    zk::sound().clearEvents();
    // The point is given in the mill's own coordinates and turned into a world point for the
    // finger.
    h.tap(mill->convertToWorldSpace({111, 100}));
    EXPECT_TRUE(mill->_isTouch);
    EXPECT_EQ(plays("sfx26109042"), 1);
}

TEST_F(GreenhouseTest, ThePondSettlesSmallItemsOnItsWater) {
    struct Case {
        const char* what;
        engine::Vec2 b;
        double w;
        engine::Vec2 expected;
    };
    // settlePoint takes the item's bottom point and its width. An item 40 wide is brought back to
    // x 50 or 290 when it is let go beyond the sides, and one at y 300 comes down to 140. On the
    // slope y is changed too, from 50 to 45 at x 100 and from 20 to 40 at x 160.
    for (const Case c : {Case{"on the sloping edge", {100, 50}, 20, {100, 45}},
                         Case{"the slope, not below 40", {160, 20}, 20, {160, 40}},
                         Case{"far right", {400, 100}, 40, {290, 100}},
                         Case{"high up", {200, 300}, 40, {200, 140}},
                         Case{"far left", {0, 120}, 40, {50, 120}}})
        EXPECT_EQ(S_pond::settlePoint(c.b, c.w), c.expected) << c.what;

    auto* pond = h.as<S_pond>("S_pond");
    ASSERT_NE(pond, nullptr);
    zk::sound().clearEvents();
    struct Drop {
        const char* what;
        engine::Size size;
        const char* type;
        bool inPond;
        bool bobs;
    };
    // The fish stays in the water without bobbing, since it has no _floatAct. The item 100 wide
    // and the character are refused and end up outside the pond.
    for (const Drop d : {Drop{"a cup", {40, 40}, "D_cup", true, true}, Drop{"a fish", {40, 40}, "D_fish", true, false},
                         Drop{"a large item", {100, 40}, "D_cup", false, false},
                         Drop{"a character", {40, 40}, "R_role", false, false}}) {
        common::DynamicNode* item = itemAt(*pond, {200, 100}, d.size, d.type);
        ASSERT_NE(item, nullptr) << d.what;
        pond->staticJudgeNode(*item);
        h.wait(0.5);
        EXPECT_EQ(item->getParent() == pond, d.inPond) << d.what;
        EXPECT_EQ(item->_floatAct != nullptr, d.bobs) << d.what;
    }
    // One splash each for the cup and the fish; the refused items make none.
    EXPECT_EQ(plays("sfx26109049"), 2);
    // A tall item's splash stays at y 160; taking it out splashes again.
    common::DynamicNode* tall = itemAt(*pond, {200, 100}, {40, 95});
    pond->staticJudgeNode(*tall);
    bool splashCapped = false;
    // The splash is a sprite among the pond's children, known by its z order. It is looked for
    // right after the drop, before any frame can move or remove it.
    for (const auto& c : pond->getChildren())
        if (auto* s = dynamic_cast<engine::Sprite*>(c.get()); s && s->getLocalZOrder() == S_pond::kSplashZ)
            splashCapped = splashCapped || s->getPosition().y == S_pond::kSplashTop;
    EXPECT_TRUE(splashCapped);
    // Taking the item out ends its bobbing at once and plays a different sound from the one for
    // dropping it in.
    pond->nodeTouchBegan(*tall);
    EXPECT_EQ(tall->_floatAct, nullptr);
    EXPECT_EQ(plays("sfx26109048"), 1);
}

TEST_F(GreenhouseTest, AButterflyLetGoFliesOnItsOwn) {
    auto* trap = h.as<S_grass_dionaea>("S_grass_dionaea");
    common::DynamicNode* fly = itemAt(*trap, {31, 128}, {30, 30}, "D_butterfly");
    trap->staticJudgeNode(*fly);
    h.wait(0.5);
    // Tapped half a second after the feeding, well before recovery starts at 2.4 s, so the trap
    // lets the insect go.
    tap(*trap);
    h.wait(0.5);
    EXPECT_EQ(fly->getParent(), h.root());
    EXPECT_TRUE(fly->isVisible());
    // The running action with this tag shows that the butterfly is moving by itself after its
    // release, not just lying where it was put.
    EXPECT_NE(fly->getActionByTag(common::GenericItem::kMoveTag), nullptr);
}

}  // namespace
