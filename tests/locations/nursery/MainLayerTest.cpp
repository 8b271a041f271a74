/*
 * Enters the nursery and compares what gets built with known figures: the strip's size and scroll
 * range, the floor outline, the object count, the babies' holders and the source of the layout.
 * The tests read the world root, the running layer and the records behind the objects. Anything a
 * test puts into the globals or the store has to be there before it enters, because the scene is
 * built from it.
 */
#include <functional>
#include <set>

#include "NurseryFixture.h"
#include "common/bases/S_baseSeat.h"
#include "common/layers/WorldRoot.h"
#include "common/objects/RoleNode.h"
#include "common/records/Params.h"
#include "engine/nodes/Sprite.h"
#include "locations/korvel_nursery/app/nursery/Config.h"
#include "locations/korvel_nursery/app/nursery/node/D_ballonRope.h"
#include "locations/korvel_nursery/app/nursery/node/S_balloonbase.h"

namespace {

using nurserytest::NurseryTest;

// Counts a record as 1 plus its whole subtree, so two records of which one has three childless
// children give 5. A record without a child list ends the recursion.
std::size_t countRecords(const nlohmann::json& list) {
    std::size_t n = 0;
    for (const auto& r : list) n += 1 + (r.contains("child") ? countRecords(r["child"]) : 0);
    return n;
}

TEST_F(NurseryTest, TheStripStartsAtTheScenesStartPointWithinItsScrollRange) {
    struct Case {
        double scale;
        nlohmann::json params;
        double startX;
        double myWidth;
    };
    // Start and width grow with the scale: 1.5 turns -900 into -1350 and 4530 into 6795. A given
    // nowBgPoint replaces the start and is not scaled, so -40 stays -40 at 0.5, inside that case's
    // range of 1280 - 2265 = -985 to 0.
    const Case cases[] = {{1, nlohmann::json::object(), -900, 4530},
                          {1.5, nlohmann::json::object(), -1350, 6795},
                          {0.5, {{"nowBgPoint", {-40, 0}}}, -40, 2265}};
    for (const Case& c : cases) {
        zk::Globals::instance().KORVEL_BG_SCALE2 = c.scale;
        h.enter(korvel_nursery::NurseryScene::kName, c.params);
        common::WorldRoot* root = h.root();
        ASSERT_NE(root, nullptr);
        EXPECT_DOUBLE_EQ(root->getPositionX(), c.startX) << c.scale;
        EXPECT_DOUBLE_EQ(root->getScale(), c.scale);
        EXPECT_EQ(root->myWidth, c.myWidth) << c.scale;
        EXPECT_DOUBLE_EQ(root->minX, 1280 - c.myWidth) << c.scale;
        EXPECT_EQ(root->maxX, 0);
        h.leave();
    }
}

TEST_F(NurseryTest, TheFloorHasItsFiftyEightPointsAndTheWallItsFourteenBars) {
    enter();
    const auto& poly = main()->getFloorEdgePos();
    ASSERT_EQ(poly.size(), 58u);
    EXPECT_EQ(poly.front(), (engine::Vec2{25, 0}));
    EXPECT_EQ(poly[29], (engine::Vec2{2173, 171}));
    EXPECT_EQ(poly.back(), (engine::Vec2{4472, -2}));

    std::vector<engine::Vec2> bars;
    // Matches are taken in child order and compared by index below, so the bars have to follow
    // each other from left to right: the last is at 2108 + 160 * 13 = 4188.
    for (const auto& c : h.root()->getChildren())
        if (auto* s = dynamic_cast<engine::Sprite*>(c.get()); s && s->getPictureName() == "nursery/background/screen2/bar.png")
            bars.push_back(s->getPosition());
    ASSERT_EQ(bars.size(), 14u);
    for (std::size_t i = 0; i < bars.size(); ++i) EXPECT_EQ(bars[i], (engine::Vec2{2108.0 + 160 * i, 300})) << i;
}

TEST_F(NurseryTest, TheWholeLayoutIsBuiltWithEveryTypeKnown) {
    const nlohmann::json shipped = nlohmann::json::parse(korvel_nursery::configJson());
    EXPECT_EQ(shipped.size(), 70u);
    EXPECT_EQ(countRecords(shipped), 217u);

    enter();
    EXPECT_TRUE(h.errors.empty());
    std::set<const common::Record*> records;
    // A std::function because it calls itself. It inserts the children and not the record it is
    // given, so the world's own record stays out of the set and each baby is inserted by hand
    // before its walk.
    std::function<void(const common::RecordPtr&)> walk = [&](const common::RecordPtr& r) {
        for (const auto& c : r->child) {
            records.insert(c.get());
            walk(c);
        }
    };
    walk(h.root()->_myInfo);
    // The babies of the layout live in the character table with what they wear.
    for (const auto& r : common::SavedLayouts::instance().roles()) {
        if (r->node != "R_baby") continue;
        records.insert(r.get());
        walk(r);
    }
    // Records are matched by address, so objects built from other records do not count.
    std::size_t built = 0;
    for (const auto& o : common::ZimoTool::instance().builtObjects())
        if (records.count(o->_myInfo.get())) ++built;
    EXPECT_EQ(built, 217u);
}

TEST_F(NurseryTest, TheFourBabiesLieInTheirHoldersAndTheStandHoldsThreeBalloons) {
    enter();
    struct Case {
        const char* name;
        const char* holder;  // type of the piece or item it is in, or nullptr: the floor
        int sex;
    };
    const Case cases[] = {{"22", "S_bed1", 2}, {"21", "S_bathtub", 1}, {"23", "D_babycar", 1}, {"102", nullptr, 1}};
    // As the layout places them, and again after a visit, from the character table.
    for (int visit = 0; visit < 2; ++visit)
    for (const Case& c : cases) {
        SCOPED_TRACE(visit);
        common::RoleNode* baby = nullptr;
        for (int n = 1; auto* r = h.as<common::RoleNode>("R_baby", n); ++n)
            if (r->_name == c.name) baby = r;
        ASSERT_NE(baby, nullptr) << c.name;
        EXPECT_EQ(baby->_categoryName, "baby");
        EXPECT_EQ(baby->getRoleSex(), c.sex) << c.name;
        auto* holder = dynamic_cast<common::SceneObject*>(baby->getParent());
        // A seat item holds its sitter on its own seat.
        if (holder && dynamic_cast<common::S_baseSeat*>(holder)) holder = dynamic_cast<common::SceneObject*>(holder->getParent());
        if (c.holder) {
            ASSERT_NE(holder, nullptr) << c.name;
            EXPECT_EQ(holder->_typeName, c.holder) << c.name;
        } else {
            EXPECT_EQ(baby->getParent(), h.root()) << c.name;
        }
        // After the last baby of the first pass the visit ends and a new one begins. The pointers
        // taken above belong to the old scene, so the second pass looks each baby up again.
        if (&c == &cases[3] && visit == 0) comeBack();
    }
    // The lamp bed's lamp and the stand registered themselves.
    EXPECT_NE(main()->_bedlamp.lock(), nullptr);
    auto base = main()->_ballonBase.lock();
    ASSERT_NE(base, nullptr);
    ASSERT_EQ(main()->_ballons.size(), 3u);
    for (const auto& w : main()->_ballons) {
        auto rope = w.lock();
        ASSERT_NE(rope, nullptr);
        EXPECT_EQ(rope->getParent(), static_cast<engine::Node*>(base.get()));
        EXPECT_NE(rope->_balloon.lock(), nullptr);
    }
    EXPECT_EQ(main()->_effectNodes.size(), 8u);  // the eight ceiling lamps
}

TEST_F(NurseryTest, TheLayoutRegisteredInTheStoreIsTheFirstSource) {
    // This table of one record replaces the layout that the fixture registered. A child count of 1
    // shows that the shipped layout is not added to it.
    nlohmann::json table = nlohmann::json::array(
        {{{"node", "S_balloonbase"}, {"params", {{"position", {400, 100}}}}}});
    zk::ST().setTable(korvel_nursery::Main::kLayoutKey, table);
    enter();
    EXPECT_EQ(h.root()->_myInfo->child.size(), 1u);
    EXPECT_EQ(h.object("S_sheep"), nullptr);
}

}  // namespace
