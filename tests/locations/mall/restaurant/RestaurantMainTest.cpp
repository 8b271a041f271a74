/*
 * Enters the restaurant and checks its main layer: scroll range, music, door, seasonal pictures,
 * instruments, particle effects and the way back to the hub. All music tracks start together on
 * entry, and instruments later change only the volume of their track, so the tests compare volumes
 * rather than starts. Fades and effects need time to pass, which h.wait supplies before a result
 * is read. The layer and its nodes belong to the visit, so what is needed after leaving is copied
 * first.
 */
#include <algorithm>

#include "../ShopFixture.h"
#include "common/layers/BaseButtonLayer.h"
#include "common/layers/WorldRoot.h"
#include "engine/particles/ParticleSystem.h"
#include "locations/korvel_mall/app/restaurant/layer/MainLayer.h"
#include "locations/korvel_mall/app/restaurant/node/S_instrument.h"
#include "locations/korvel_mall/com/node/S_door.h"
#include "zk/services/Analytics.h"

namespace {

using korvel_mall::restaurant::Main;
using korvel_mall::restaurant::S_instrument;

class RestaurantMainTest : public shoptest::ShopTest {
protected:
    Main* main() const { return Main::current(); }
    // Counts the events by name alone; their parameters are not looked at.
    int analyticsEvents(const std::string& name) const {
        const auto names = zk::Analytics::instance().names(zk::Analytics::Kind::Event);
        return static_cast<int>(std::count(names.begin(), names.end(), name));
    }
    // Pictures standing on the world root at depth z.
    int picturesAt(double z) const {
        int n = 0;
        for (const auto& c : h.root()->getChildren())
            if (c->getLocalZOrder() == z) ++n;
        return n;
    }
};

TEST_F(RestaurantMainTest, TheStripItsFloorAndItsScrollRange) {
    h.enter("restaurant");
    ASSERT_NE(main(), nullptr);
    EXPECT_EQ(main()->_sceneId, 4);
    common::WorldRoot* root = h.root();
    EXPECT_EQ(root->myWidth, 4368);
    // This is -3088: the strip moved left until its right end meets the right edge of a view 1280
    // wide.
    EXPECT_DOUBLE_EQ(root->minX, 1280 - 4368.0);
    EXPECT_EQ(root->maxX, 0);
    const auto& floor = main()->getFloorEdgePos();
    // Checked with an assert because front() and back() on an empty list are undefined.
    ASSERT_EQ(floor.size(), 8u);
    EXPECT_EQ(floor.front(), (engine::Vec2{20, 0}));
    EXPECT_EQ(floor.back(), (engine::Vec2{4265, 0}));
    EXPECT_TRUE(h.errors.empty());
}

TEST_F(RestaurantMainTest, NineTracksStartTogetherInTableOrderAndAllStopOnLeaving) {
    h.enter("restaurant");
    // A copy of the handles, since they are still needed after leaving, when the layer can no
    // longer be asked.
    const auto music = main()->_musicTable;
    ASSERT_EQ(music.size(), 9u);
    std::vector<std::string> started;
    // The -1 means that no track has started yet; the first one sets the time the others must
    // match.
    double startTime = -1;
    for (const auto& e : zk::sound().events())
        if (e.type == zk::SoundEventType::Play && e.kind == zk::SoundKind::Music) {
            started.push_back(e.id);
            if (startTime < 0) startTime = e.time;
            EXPECT_DOUBLE_EQ(e.time, startTime) << e.id;
        }
    ASSERT_EQ(started.size(), 9u);
    // Compares 11 characters of each table name, from position 6, with the id at the same index,
    // which is what proves the order.
    for (std::size_t i = 0; i < 9; ++i) EXPECT_NE(started[i].find(Main::musicTracks()[i].substr(6, 11)), std::string::npos) << i;
    // The layer fades nothing: only the gramophone brings its track (3) in.
    h.wait(1);
    // Tracks are counted from 1 and the table from 0, so index 2 is track 3.
    for (std::size_t i = 0; i < 9; ++i)
        EXPECT_DOUBLE_EQ(zk::sound().volume(music[i]), i == 2 ? 1.0 : 0.0) << "track " << i + 1;
    h.leave();
    for (zk::SoundHandle t : music) EXPECT_FALSE(zk::sound().isPlaying(t));
}

TEST_F(RestaurantMainTest, AResetEntrySkipsTheWelcomeAndTheEventButOpensTheDoor) {
    struct Case {
        bool reset;
        int welcomes;
        int events;
    };
    for (const Case c : {Case{false, 1, 1}, Case{true, 0, 0}}) {
        SCOPED_TRACE(c.reset);
        // Sounds and events are cleared for each row, or the welcome of the normal entry would be
        // counted again for the reset one.
        zk::sound().reset();
        zk::Analytics::reset();
        h.enter("restaurant", {{"isReset", c.reset}});
        EXPECT_EQ(plays("v261001"), c.welcomes);
        EXPECT_EQ(analyticsEvents(Main::kEnterEvent), c.events);
        // The layer holds the door weakly, and the lock ends with this line. The raw pointer is
        // good only while the location stands, so it is used before leaving.
        auto* door = dynamic_cast<korvel_mall::com::S_door*>(main()->_door.lock().get());
        ASSERT_NE(door, nullptr);
        EXPECT_TRUE(door->_isOpen);
        EXPECT_EQ(main()->_musicTable.size(), 9u);
        h.leave();
    }
}

TEST_F(RestaurantMainTest, TheChristmasDressingStandsOnlyAtChristmas) {
    // The dressing is all or nothing: six pictures on 20 and 31 December, none on 2 January or in
    // June.
    struct Case {
        int month, day;
        int dressing;  // garlands, balls and the Christmas picture at z -5000
    };
    for (const Case c : {Case{12, 20, 6}, Case{12, 31, 6}, Case{6, 10, 0}, Case{1, 2, 0}}) {
        SCOPED_TRACE(c.month * 100 + c.day);
        // Set before the entry, because the dressing is decided while the location is being built.
        common::Tool::setDate(2026, c.month, c.day);
        h.enter("restaurant");
        EXPECT_EQ(picturesAt(-5000), c.dressing);
        // The host names the festival before the location is built.
        EXPECT_EQ(zk::Globals::instance().KORVEL_FESTIVAL_STATE, c.dressing ? "christmas" : "");
        // The two ribbons wave in every season.
        EXPECT_EQ(picturesAt(400), 2);
        h.leave();
    }
}

TEST_F(RestaurantMainTest, InstrumentsBringTheirTracksInAndOutWithTheirNotes) {
    h.enter("restaurant");
    // Lets the opening fade finish, so that each track rests at 0 or 1 before the first tap.
    h.wait(1);
    struct Case {
        const char* type;
        std::size_t track;
    };
    for (const Case c : {Case{"S_cello", 1}, Case{"S_electronic_organ", 2}, Case{"S_jukebox", 3}}) {
        SCOPED_TRACE(c.type);
        auto* piece = h.as<S_instrument>(c.type);
        ASSERT_NE(piece, nullptr);
        const zk::SoundHandle track = main()->_musicTable[c.track - 1];
        // Track 3 is already in by now, so the jukebox's first tap takes it out and the second
        // brings it back. The expected volumes follow this starting state instead of assuming
        // silence.
        const bool wasIn = piece->_isPlaying;
        piece->onTouchBegan2(0, 0, {});
        h.wait(1);
        EXPECT_DOUBLE_EQ(zk::sound().volume(track), wasIn ? 0.0 : 1.0);
        piece->onTouchBegan2(0, 0, {});
        h.wait(1);
        EXPECT_DOUBLE_EQ(zk::sound().volume(track), wasIn ? 1.0 : 0.0);
    }
}

TEST_F(RestaurantMainTest, NoteParticlesAreRestartedNeverAdded) {
    h.enter("restaurant");
    auto holder = std::make_shared<engine::Node>();
    h.root()->addChild(holder);
    auto notes = [&] {
        int n = 0;
        for (const auto& c : holder->getChildren())
            if (dynamic_cast<engine::ParticleSystem*>(c.get())) ++n;
        return n;
    };
    main()->stopInstrumentsParticle(*holder);  // never started: nothing happens
    EXPECT_EQ(notes(), 0);
    main()->loadInstrumentsParticle(*holder, "yinfu", {10, 20});
    EXPECT_EQ(notes(), 3);
    main()->stopInstrumentsParticle(*holder);
    h.wait(5);
    // One start after a stop and one while the notes are running. If each call added its own three
    // systems, the holder would have nine by now.
    main()->loadInstrumentsParticle(*holder, "yinfu", {10, 20});
    main()->loadInstrumentsParticle(*holder, "yinfu", {10, 20});
    EXPECT_EQ(notes(), 3);
    for (const auto& c : holder->getChildren()) EXPECT_EQ(c->getPosition(), (engine::Vec2{10, 20}));
    EXPECT_TRUE(h.errors.empty());
}

// The sound plays at once but the swelling comes later, so a node can be destroyed while its
// effect is still waiting.
TEST_F(RestaurantMainTest, TheChangeEffectSwellsItsNodeUnlessTheNodeIsGone) {
    h.enter("restaurant");
    auto kept = std::make_shared<engine::Node>();
    auto gone = std::make_shared<engine::Node>();
    h.root()->addChild(kept);
    h.root()->addChild(gone);
    main()->loadChangeParticle(*kept);
    main()->loadChangeParticle(*gone);
    EXPECT_EQ(plays(Main::kChangeSound), 2);
    gone->removeFromParent();
    // Removing the node dropped the root's share; this drops the test's own, so nothing here keeps
    // the node alive when the effect comes due.
    gone.reset();
    // At 0.4 seconds the node is visibly larger, and 0.2 seconds later it must be back at its own
    // size, within rounding.
    h.wait(0.25 + 0.15);
    EXPECT_GT(kept->getScaleX(), 1.05);
    h.wait(0.2);
    EXPECT_NEAR(kept->getScaleX(), 1.0, 1e-9);
    EXPECT_TRUE(h.errors.empty());
}

TEST_F(RestaurantMainTest, TheBackKeyLeadsToTheHubFloorOfEachShop) {
    // The floor is the hub index that the back key hands over, so the restaurant's 3 appears again
    // as nowIndex at the end of the test.
    struct Case {
        const char* shop;
        int floor;
    };
    for (const Case c : {Case{"supermarket", 1}, Case{"gamingshop", 1}, Case{"couture", 2}, Case{"toyshop", 2},
                         Case{"restaurant", 3}, Case{"beautyroom", 3}, Case{"home", 1}})
        EXPECT_EQ(common::BaseButtonLayer::shopFloor(c.shop), c.floor) << c.shop;
    // As a child presses it: from the restaurant to 2F.
    h.enter("restaurant");
    auto* scene = dynamic_cast<common::BaseScene*>(engine::Director::instance().getRunningScene());
    ASSERT_NE(scene, nullptr);
    scene->onKeypadBackHandler();
    // Gives the change of scene time to finish.
    h.wait(1.5);
    // Asked for again, since the earlier pointer belongs to the restaurant's scene, which has been
    // left.
    auto* hub = dynamic_cast<common::BaseScene*>(engine::Director::instance().getRunningScene());
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->getName(), "select");
    // A missing nowIndex reads as 0 and fails the comparison instead of throwing.
    EXPECT_EQ(hub->_params.value("nowIndex", 0), 3);
}

}  // namespace
