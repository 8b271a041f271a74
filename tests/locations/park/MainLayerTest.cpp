/*
 * Checks the park from its layout table up to the running main layer. The table case only parses
 * the JSON from configJson; the other cases enter the scene and read what main() and the world
 * root hold, some of them stepping time with h.wait and h.frames to watch leaves and grass move.
 * KORVEL_BG_SCALE2 is global and shapes the world's bounds, so it is set before enter.
 */
#include <algorithm>
#include <cmath>
#include <functional>
#include <set>

#include "ParkFixture.h"
#include "common/layers/WorldRoot.h"
#include "engine/nodes/Sprite.h"
#include "locations/korvel_mermaidpark/app/park/Config.h"
#include "locations/korvel_mermaidpark/app/park/node/S_grass1.h"
#include "locations/korvel_mermaidpark/app/park/node/S_moon.h"
#include "locations/korvel_mermaidpark/app/park/node/S_sun.h"

namespace {

using parktest::ParkTest;
using korvel_mermaidpark::Main;

// Counts a list with all its nested records: each entry adds one plus the count of its own child
// list. An entry with two childless children gives 3, an empty list 0.
std::size_t countRecords(const nlohmann::json& list) {
    std::size_t n = 0;
    for (const auto& r : list) n += 1 + (r.contains("child") ? countRecords(r["child"]) : 0);
    return n;
}

// Indexes 0 to 75 are the pieces and 76 to 90 the 15 pets. The totals differ by 190 - 172 = 18, so
// three records are nested under pets. Inserting or moving a record shifts the fixed indexes used
// here.
TEST(ParkLayout, TheTableHoldsThePiecesInOrderThenThePets) {
    const nlohmann::json t = nlohmann::json::parse(korvel_mermaidpark::configJson());
    ASSERT_EQ(t.size(), 91u);
    EXPECT_EQ(countRecords(t), 190u);
    // The end of the range is exclusive, so this copies records 0 to 75 and leaves out the first
    // pet at 76.
    nlohmann::json pieces(t.begin(), t.begin() + 76);
    EXPECT_EQ(countRecords(pieces), 172u);
    EXPECT_EQ(t[0]["node"], "S_mountain");
    EXPECT_EQ(t[75]["node"], "S_drawBorad");
    EXPECT_EQ(t[76]["node"], "D_petheadgear");
    EXPECT_EQ(t[90]["node"], "D_bag");
    // The sun and the moon share one point, the moon one depth step behind.
    EXPECT_EQ(t[43]["node"], "S_sun");
    EXPECT_EQ(t[44]["node"], "S_moon");
    EXPECT_EQ(t[43]["params"]["position"], t[44]["params"]["position"]);
    EXPECT_EQ(t[44]["params"]["z"].get<double>(), t[43]["params"]["z"].get<double>() - 1);
    // The Easter rabbit holds its egg in its paws; the tag 2 lamp is record 15.
    EXPECT_EQ(t[2]["child"][0]["node"], "D_easterEgg");
    EXPECT_EQ(t[2]["child"][0]["params"]["onRabbit"], true);
    EXPECT_EQ(t[14]["node"], "S_streetlight");
    EXPECT_EQ(t[14]["params"]["tag"], 2);
    // The foreground grass lies at 999; the crown grasses are anchored at their centres.
    for (int i : {16, 17, 73, 74}) EXPECT_EQ(t[i]["params"]["z"], 999) << i;
    for (int i : {3, 4}) EXPECT_EQ(t[i]["params"]["anchor"], nlohmann::json({0.5, 0.5})) << i;
    // No egg tree in the layout.
    EXPECT_EQ(t.dump().find("S_easter_tree"), std::string::npos);
}

TEST_F(ParkTest, EveryRecordOfTheLayoutIsBuiltAndTheStripHasItsBounds) {
    for (double scale : {1.0, 1.5}) {
        SCOPED_TRACE(scale);
        zk::Globals::instance().KORVEL_BG_SCALE2 = scale;
        enter();
        EXPECT_TRUE(h.errors.empty());
        common::WorldRoot* root = h.root();
        ASSERT_NE(root, nullptr);
        // The width is rounded down before it enters minX. At scale 1.5, 5695 gives 8542.5, so
        // myWidth is 8542 and minX is 1280 - 8542 = -7262; at scale 1 minX is -4415.
        EXPECT_EQ(root->myWidth, std::floor(5695 * scale));
        EXPECT_DOUBLE_EQ(root->minX, 1280 - std::floor(5695 * scale));
        EXPECT_EQ(root->maxX, 0);
        EXPECT_DOUBLE_EQ(root->getScale(), scale);
        h.leave();
    }
    // The loop leaves the global at 1.5, so it is put back before the scene is entered for the
    // counts.
    zk::Globals::instance().KORVEL_BG_SCALE2 = 1;
    enter();
    // Keyed by address, so a record reachable by two paths would count once; reaching 190 shows
    // that each record of the tree is an object of its own.
    std::set<const common::Record*> records;
    // A std::function, because the lambda has to call itself by name. It adds children only, so
    // the root's own record stays out of the count.
    std::function<void(const common::RecordPtr&)> walk = [&](const common::RecordPtr& r) {
        for (const auto& c : r->child) {
            records.insert(c.get());
            walk(c);
        }
    };
    walk(h.root()->_myInfo);
    EXPECT_EQ(records.size(), 190u);
    // Only objects whose record belongs to the layout tree count here; anything else that was
    // built is passed over. The two that leave bring 190 down to 188.
    std::size_t built = 0;
    for (const auto& o : common::ZimoTool::instance().builtObjects())
        if (records.count(o->_myInfo.get())) ++built;
    // Outside Easter the rabbit and its egg leave while they are built; the tag 2 lamp stays.
    EXPECT_EQ(built, 188u);
    EXPECT_EQ(h.object("S_easter_rabbit"), nullptr);
    EXPECT_EQ(h.as<korvel_mermaidpark::S_sun>("S_sun"), main()->_sun.lock().get());
    EXPECT_EQ(h.as<korvel_mermaidpark::S_moon>("S_moon"), main()->_moon.lock().get());
}

TEST_F(ParkTest, TheFloorPolygonAndTheFourChannelsStartedBeforeThePieces) {
    // Must come before enter, because the test radio notes the number of channels at the moment it
    // is built.
    useTestRadio();
    enter();
    const auto& poly = main()->getFloorEdgePos();
    ASSERT_EQ(poly.size(), 14u);
    EXPECT_EQ(poly.front(), (engine::Vec2{20, 0}));
    EXPECT_EQ(poly[7], (engine::Vec2{2378.14, 65}));
    EXPECT_EQ(poly[8], (engine::Vec2{3010.97, 65}));
    EXPECT_EQ(poly.back(), (engine::Vec2{5700, 0}));

    ASSERT_EQ(main()->_musicTable.size(), 4u);
    ASSERT_NE(radio(), nullptr);
    EXPECT_EQ(radio()->channelsAtBuild, 4u);
    // The radio makes its state heard at entry.
    EXPECT_EQ(radio()->calls, std::vector<std::string>{"init"});
    // Keeps only the music starts, in the order they were made, so that the first four can be
    // matched one by one with musicFiles.
    std::vector<std::string> tracks;
    for (const auto& e : zk::sound().events())
        if (e.type == zk::SoundEventType::Play && e.kind == zk::SoundKind::Music) tracks.push_back(e.id);
    ASSERT_GE(tracks.size(), 4u);
    // Compares eleven characters of the file name, from the seventh on, and accepts them anywhere
    // in the event's id.
    for (std::size_t i = 0; i < 4; ++i) EXPECT_NE(tracks[i].find(Main::musicFiles()[i].substr(6, 11)), std::string::npos) << tracks[i];
    // Leaving stops all four.
    const std::vector<zk::SoundHandle> channels = main()->_musicTable;
    // The handles are copied before this call, so the check afterwards does not need the layer
    // that held them.
    h.leave();
    for (zk::SoundHandle c : channels) EXPECT_FALSE(zk::sound().isPlaying(c));
}

TEST_F(ParkTest, ByDayOnlyTheDayLookShows) {
    enter();
    Main* m = main();
    ASSERT_EQ(m->_nightBgNode.size(), 40u);
    ASSERT_EQ(m->_duskBgNode.size(), 7u);
    ASSERT_EQ(m->_dayBgNode.size(), 6u);
    // Hidden and fully transparent are separate states, and by day the night nodes must be in
    // both.
    for (const auto& w : m->_nightBgNode) {
        auto n = w.lock();
        ASSERT_NE(n, nullptr);
        EXPECT_FALSE(n->isVisible());
        EXPECT_EQ(n->getOpacity(), 0);
    }
    for (const auto& w : m->_duskBgNode) EXPECT_FALSE(w.lock()->isVisible());
    for (const auto& w : m->_dayBgNode) {
        EXPECT_TRUE(w.lock()->isVisible());
        EXPECT_EQ(w.lock()->getOpacity(), 255);
    }
    EXPECT_FALSE(m->_duskMask->isVisible());
    EXPECT_EQ(m->_duskMask->getOpacity(), 0);
    // The order of _nightBgNode matters: the night sky is its first entry, and the tufts checked
    // below are its last two.
    EXPECT_EQ(m->_skyNight.get(), m->_nightBgNode.front().lock().get());
    EXPECT_FALSE(h.root()->_mask->isVisible());
    EXPECT_EQ(h.root()->maskOpacity(), 0);
    // The night tuft of the last day tuft is the same picture tinted blue; the fourth
    // night tuft lies one unit right of its day tuft.
    auto last = std::dynamic_pointer_cast<engine::Sprite>(m->_nightBgNode.back().lock());
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->getPictureName(), "park/background/grass/5.png");
    EXPECT_EQ(last->getColor(), (engine::Color3{149, 194, 255}));
    auto fourth = std::dynamic_pointer_cast<engine::Sprite>(m->_nightBgNode[m->_nightBgNode.size() - 2].lock());
    EXPECT_EQ(fourth->getPosition(), (engine::Vec2{2029, 418.5}));
}

TEST_F(ParkTest, LeavesAreRecycledOldestFirst) {
    enter();
    Main* m = main();
    h.wait(0.3);
    // So soon after entry no fall has ended, so the pool is empty and each leaf made is still in
    // the air.
    const int first = m->_leavesMade;
    EXPECT_GE(first, 1);
    EXPECT_LE(first, 3);
    EXPECT_TRUE(m->_leafPool.empty());
    // Falls last at most 6.12 s; once some have ended, the oldest ended leaf is the
    // first to fall again.
    h.wait(6.5);
    ASSERT_GE(m->_leafPool.size(), 3u);
    auto oldest = m->_leafPool.front();
    const int made = m->_leavesMade;
    // Steps single frames, at most 60, and stops on the one where the oldest leaf leaves the pool.
    // An unchanged _leavesMade then shows that this leaf was used again and no new one made.
    for (int i = 0; i < 60 && std::find(m->_leafPool.begin(), m->_leafPool.end(), oldest) != m->_leafPool.end(); ++i)
        h.frames(1);
    EXPECT_TRUE(std::find(m->_leafPool.begin(), m->_leafPool.end(), oldest) == m->_leafPool.end());
    EXPECT_EQ(m->_leavesMade, made);
    EXPECT_GT(oldest->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(oldest->getParent(), h.root());
    // The number of leaf pictures stays small.
    h.wait(20);
    EXPECT_LE(m->_leavesMade, 40);
}

TEST_F(ParkTest, TheGrassIsClampedAtExactlyOneAndTurnsOnThatTick) {
    enter();
    auto g = main()->_grassList.front().lock();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(main()->_grassList.size(), 9u);
    struct Case {
        double cur, step, after, stepAfter;
    };
    // Traced: 0.95 + 0.1 passes 1, so the skew is set to 1 and the step becomes -0.1 in the same
    // tick. Starting at 1 with 0.05 also ends at 1 with the step turned, while 0.5 moves on and
    // keeps its step.
    const Case cases[] = {{0.95, 0.1, 1, -0.1}, {-0.95, -0.1, -1, 0.1}, {0.5, 1.0 / 30, 0.5 + 1.0 / 30, 1.0 / 30},
                          {1, 0.05, 1, -0.05}};
    for (const Case& c : cases) {
        for (const auto& w : main()->_grassList) {
            auto p = w.lock();
            p->_curSkewX = c.cur;
            p->_onceSkewX = c.step;
        }
        main()->swayGrass();
        EXPECT_DOUBLE_EQ(g->_curSkewX, c.after) << c.cur;
        EXPECT_DOUBLE_EQ(g->_onceSkewX, c.stepAfter) << c.cur;
        EXPECT_DOUBLE_EQ(g->getSkewX(), c.after);
    }
    // The driver moves every grass piece every 1/30 s, each 1 or 2 degrees a second.
    for (const auto& w : main()->_grassList) {
        auto p = w.lock();
        p->_curSkewX = 0;
        p->_onceSkewX = 1.0 / 30;
    }
    // Half a second is about 15 ticks of 1/30, so the skew comes to about 0.5. The bounds allow
    // for a few ticks more or less, and the limit of 1, where the step would turn, is not reached.
    h.wait(0.5);
    EXPECT_GT(g->_curSkewX, 0.3);
    EXPECT_LT(g->_curSkewX, 0.7);
}

}  // namespace
