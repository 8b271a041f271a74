/*
 * Enters the gaming shop as a whole and checks what stands after the entry: scroll range, start
 * position, objects built from the layout, wall tiles, greeting and door. One test follows the
 * guide through its turns, each wait being built from the guide's own timing and the lengths of
 * the voices. Tests that compare several entries leave the scene in between, because scale, start
 * point and parameters act on entry. The last test edits the stored layout between two visits.
 */
#include <functional>
#include <set>

#include "ArcadeFixture.h"
#include "common/layers/WorldRoot.h"
#include "common/records/SavedLayouts.h"
#include "engine/Director.h"
#include "engine/nodes/Sprite.h"
#include "common/tool/GuideDriver.h"
#include "locations/korvel_mall/app/gamingshop/node/S_cashier.h"
#include "locations/korvel_mall/app/gamingshop/node/S_coinchanger.h"
#include "locations/korvel_mall/app/gamingshop/node/S_door.h"
#include "locations/korvel_mall/app/gamingshop/node/S_massage_chair.h"
#include "zk/services/Analytics.h"

namespace {

using arcadetest::ArcadeTest;
using korvel_mall::gamingshop::Main;
using korvel_mall::gamingshop::S_door;

// Looks at direct children only and tells wall tiles by their picture name, so other sprites under
// the root do not count.
int wallTiles(const engine::Node& root) {
    int n = 0;
    for (const auto& c : root.getChildren())
        if (auto* s = dynamic_cast<engine::Sprite*>(c.get()); s && s->getPictureName() == "gamingshop/background/1/wall.png")
            ++n;
    return n;
}

TEST_F(ArcadeTest, TheStripAndItsScrollRangeFollowTheWorldScale) {
    struct Case {
        double scale;
        double myWidth;
    };
    // The width is 4368 times the scale in whole units: 0.37 gives 1616.16, which becomes 1616.
    // With a view 1280 wide the lowest x is then 1280 - 1616 = -336.
    for (const Case c : {Case{1, 4368}, Case{0.5, 2184}, Case{0.37, 1616}}) {
        // Has to be set before the entry, as the strip is laid out with it then.
        zk::Globals::instance().KORVEL_BG_SCALE2 = c.scale;
        h.enter("gamingshop");
        common::WorldRoot* root = h.root();
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->myWidth, c.myWidth) << c.scale;
        EXPECT_DOUBLE_EQ(root->minX, 1280 - c.myWidth) << c.scale;
        EXPECT_EQ(root->maxX, 0);
        // Far beyond either end on purpose: scrollTo must stop at minX and, further down, at 0.
        root->scrollTo(-100000, 0);
        EXPECT_DOUBLE_EQ(root->getPositionX(), 1280 - c.myWidth) << c.scale;
        root->scrollTo(100000, 0);
        EXPECT_DOUBLE_EQ(root->getPositionX(), 0) << c.scale;
        h.leave();
    }
}

// A start point past either end of the strip is brought to that end: the arcade never
// opens on empty space beside the strip.
TEST_F(ArcadeTest, AnEntryPointOutsideTheStripIsBroughtToItsNearestEnd) {
    // The strip's x never goes above 0, so 1 is free to serve as a mark for minX. Of the cases,
    // 500 comes back to 0, -1000 lies within the range and is kept, and -100000 ends at minX.
    const struct {
        double x;
        double shown;  // 1: minX
    } cases[] = {{500, 0}, {0, 0}, {-1000, -1000}, {-100000, 1}};
    for (const auto& c : cases) {
        h.enter("gamingshop", {{"nowBgPoint", {c.x, 0}}});
        common::WorldRoot* root = h.root();
        ASSERT_NE(root, nullptr);
        EXPECT_DOUBLE_EQ(root->getPositionX(), c.shown == 1 ? root->minX : c.shown) << c.x;
        h.leave();
    }
}

// The arcade's guide takes one piece a turn: a while after the entry the counter hops
// without a word (the welcome may still be speaking), then the massage chair and the coin
// changer hop and invite the child, then the machines of the game area get the common
// hop. Every visit starts again with the counter's silent turn.
TEST_F(ArcadeTest, TheGuideTakesThePiecesInTurnAndEachVisitsFirstTurnIsSilent) {
    using korvel_mall::gamingshop::S_cashier;
    using korvel_mall::gamingshop::S_coinchanger;
    using korvel_mall::gamingshop::S_massage_chair;
    constexpr common::GuideDriver::Timing turns = common::GuideDriver::kTurns;
    const auto voice = [](const char* id) { return zk::sound().soundDuration(zk::SoundKind::Voice, id, 2); };
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        h.enter("gamingshop");
        ASSERT_NE(main(), nullptr);
        // Drops the sounds of the entry, so that only the guide's are counted.
        zk::sound().clearEvents();
        // Stops 0.2 before the first turn; the 0.3 that follows ends 0.1 after it. That lead of
        // 0.1 carries through the waits below and keeps each check just past its turn.
        h.wait(turns.firstAfter - 0.2);
        EXPECT_EQ(plays(S_cashier::kGuideSound), 0) << "a turn before its time";
        h.wait(0.3);
        EXPECT_EQ(plays(S_cashier::kGuideSound), 1);
        EXPECT_EQ(plays(S_cashier::kGuideVoice), 0) << "the first turn spoke";
        // The second visit only has to show that the silent turn comes again.
        if (visit == 1) break;
        // The silent turn has no voice to wait for, so the next one follows after turns.every
        // alone.
        h.wait(turns.every);
        EXPECT_EQ(plays(S_massage_chair::kGuideVoice), 1);
        EXPECT_EQ(plays(S_coinchanger::kGuideVoice), 0);
        // After a spoken turn the pause starts when the voice has ended, so its length is added.
        h.wait(voice(S_massage_chair::kGuideVoice) + turns.every);
        EXPECT_EQ(plays(S_coinchanger::kGuideVoice), 1);
        // The prize wheel, first of the game area's machines, has no hook of its own.
        ASSERT_FALSE(main()->_ohterGuideNode.empty());
        auto wheel = main()->_ohterGuideNode.front().lock();
        ASSERT_NE(wheel, nullptr);
        // The changer's own squashes and their sounds are over a second later.
        h.wait(1);
        // Counted before the wheel's turn, because other pieces may already have made the same hop
        // sound.
        const int hops = plays(common::GuideDriver::kHopSound);
        const double y = wheel->getPositionY();
        // One second has already been waited, hence the - 1. Taking off another 0.05 leaves 0.05
        // of the lead, so the hop has only just begun and half of kHopTime later the wheel is well
        // off the ground.
        h.wait(voice(S_coinchanger::kGuideVoice) + turns.every - 1 - 0.05);
        EXPECT_EQ(plays(common::GuideDriver::kHopSound), hops + 1);
        h.wait(common::GuideDriver::kHopTime / 2);
        EXPECT_GT(wheel->getPositionY(), y) << "the prize wheel did not hop";
        h.wait(1);
        // The hop must return the wheel to exactly the y it started from.
        EXPECT_DOUBLE_EQ(wheel->getPositionY(), y);
        EXPECT_EQ(plays(S_cashier::kGuideVoice), 0);
        h.leave();
    }
}

TEST_F(ArcadeTest, TheWholeLayoutStandsWithEveryTypeKnownAndEveryRegistryFieldOnce) {
    h.enter("gamingshop");
    ASSERT_NE(main(), nullptr);
    std::set<const common::Record*> records;
    // Held in a std::function so that it can call itself. It collects the records below the one it
    // is given, at any depth, but not that one: the root's own record is not counted.
    std::function<void(const common::RecordPtr&)> walk = [&](const common::RecordPtr& r) {
        for (const auto& c : r->child) {
            records.insert(c.get());
            walk(c);
        }
    };
    walk(h.root()->_myInfo);
    // Only objects whose record belongs to this layout are counted; builtObjects may hold others
    // as well.
    std::size_t built = 0;
    for (const auto& o : common::ZimoTool::instance().builtObjects())
        if (records.count(o->_myInfo.get())) ++built;
    // A record of a type that could not be built would leave this count short.
    EXPECT_EQ(built, records.size());
    EXPECT_TRUE(h.errors.empty());
    EXPECT_EQ(main()->getFloorEdgePos().size(), 20u);
    // The saved layout is kept under the same number, as the key "6".
    EXPECT_EQ(main()->_sceneId, 6);
    EXPECT_NE(main()->door(), nullptr);
    EXPECT_FALSE(main()->_backSubSceneChannel.expired());
    EXPECT_EQ(main()->_ohterGuideNode.size(), Main::kGuideSlots);
    EXPECT_EQ(main()->_playingMachineNum, 0);

    // Types that register in a single field stand once; the racing machine comes before
    // its seat; the coins and banknotes wait on the counter.
    for (const char* once : {"S_door", "S_automatic_road", "S_lightgrid", "S_cashier", "S_cabinet1", "S_register",
                             "S_coinchanger", "S_box", "S_light_board2", "S_moto_machine", "S_mole_attack_machine",
                             "S_sweet_machine", "S_prizewheel", "S_basketball_machine"}) {
        EXPECT_NE(h.object(once), nullptr) << once;
        // Asks for a second object of the same type, which must not exist: a single field can
        // refer to one only.
        EXPECT_EQ(h.object(once, 2), nullptr) << once;
    }
    // Read from the counter's record, not from its nodes. Tag 1 is counted as a coin, tag 2 with a
    // value of 10 as a banknote, and each comparison adds 0 or 1.
    int coins = 0, notes = 0;
    for (const auto& c : h.object("S_cashier")->_myInfo->child) {
        if (c->node != "D_coin") continue;
        const int tag = common::Params::integer(c->params, "tag", 0);
        coins += tag == 1;
        notes += tag == 2 && common::Params::number(c->params, "value", 0) == 10;
    }
    EXPECT_GE(coins, 4);
    EXPECT_EQ(notes, 2);
    std::vector<std::string> order;
    for (const auto& r : h.root()->_myInfo->child) order.push_back(r->node);
    // Gives the index of the first record with exactly this name, so S_moto does not match
    // S_moto_machine. A name that is not there gives the length of the list.
    auto at = [&](const char* n) { return std::find(order.begin(), order.end(), n) - order.begin(); };
    EXPECT_LT(at("S_moto_machine"), at("S_moto"));
}

TEST_F(ArcadeTest, TheWallTilesComeOneFrameLaterAndNotAfterTheLayerIsGone) {
    // Goes through the router directly so that the frames can be stepped one by one and the state
    // before the tiles can be seen.
    common::SceneRouter::instance().enter("gamingshop", nlohmann::json::object(), 0);
    // The scene is made at the switch; its first frame builds the world.
    for (int i = 0; i < 10 && !h.root(); ++i) h.frames(1);
    ASSERT_NE(h.root(), nullptr);
    // The world stands, but the tiles are still to come. If the loop above ran on after the root
    // appeared, this moment would be missed.
    EXPECT_EQ(wallTiles(*h.root()), 0);
    h.frames(2);
    EXPECT_EQ(wallTiles(*h.root()), Main::kWallTiles);
    h.leave();

    common::SceneRouter::instance().enter("gamingshop", nlohmann::json::object(), 0);
    for (int i = 0; i < 10 && !h.root(); ++i) h.frames(1);
    ASSERT_NE(h.root(), nullptr);
    // Holding a share keeps the root alive after the layer is gone, so its children can still be
    // counted.
    std::shared_ptr<common::WorldRoot> root = common::ZimoTool::instance().rootNodePtr();
    ASSERT_EQ(wallTiles(*root), 0);
    // The layer goes before the tiles are due.
    main()->removeFromParent();
    // One frame more than was enough for the tiles above, so tiles that were still going to come
    // would be there.
    h.frames(3);
    EXPECT_EQ(wallTiles(*root), 0);
}

TEST_F(ArcadeTest, TheChildIsGreetedUnlessTheArcadeWasResetAndTheDoorOpensEitherWay) {
    struct Case {
        bool reset;
        int voices;
        int events;
    };
    for (const Case c : {Case{false, 1, 1}, Case{true, 0, 0}}) {
        // Sounds and analytics are cleared for each case, otherwise the greeting of the first
        // would be counted in the second.
        zk::sound().reset();
        zk::Analytics::reset();
        nlohmann::json params = nlohmann::json::object();
        // Without a reset the key is left out altogether, so the first case is an ordinary entry.
        if (c.reset) params["isReset"] = true;
        h.enter("gamingshop", params);
        h.wait(0.1);
        EXPECT_EQ(plays(Main::kWelcomeVoice), c.voices) << c.reset;
        const auto names = zk::Analytics::instance().names(zk::Analytics::Kind::Event);
        EXPECT_EQ(std::count(names.begin(), names.end(), Main::kEnterEvent), c.events) << c.reset;
        ASSERT_NE(main()->door(), nullptr);
        // The door does not depend on the reset, unlike the voice and the event.
        EXPECT_TRUE(main()->door()->isDoorOpen()) << c.reset;
        h.leave();
    }
}

TEST_F(ArcadeTest, ASavedLayoutWithoutTheDoorEntersWithoutOne) {
    // One full visit first, so that there is a saved layout to edit.
    h.enter("gamingshop");
    h.leave();
    auto layout = common::SavedLayouts::instance().get("6");
    ASSERT_NE(layout, nullptr);
    // A reference into the layout itself: the erase below changes the saved records, not a copy.
    // Only the top level is searched.
    auto& top = layout->child;
    top.erase(std::remove_if(top.begin(), top.end(), [](const common::RecordPtr& r) { return r->node == "S_door"; }),
              top.end());
    // The order matters: the edited layout is marked and stored, and only then is memory cleared,
    // so that the next entry has to work from what was stored.
    common::SavedLayouts::instance().markDirty("6");
    common::SavedLayouts::instance().store("6");
    common::SavedLayouts::instance().clearMemory();
    h.enter("gamingshop");
    h.wait(0.2);
    ASSERT_NE(main(), nullptr);
    // Without a record for it there is no door, and the entry must cope with the null pointer and
    // report no error.
    EXPECT_EQ(main()->door(), nullptr);
    EXPECT_EQ(h.object("S_door"), nullptr);
    EXPECT_TRUE(h.errors.empty());
}

}  // namespace
