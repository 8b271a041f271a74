#include "DiyroomFixture.h"
#include "common/layers/WorldRoot.h"
#include "zk/sound/SoundService.h"

namespace {

using diyroomtest::DiyTest;
using korvel_diyroom::Main;
using korvel_diyroom::PatternPicture;

TEST_F(DiyTest, TheRoomIsBuiltFromItsSixteenStartUpRecords) {
    h.enter("diyroom");
    ASSERT_NE(main(), nullptr);
    EXPECT_EQ(main()->_sceneId, 30);
    EXPECT_EQ(h.root()->myWidth, 4800);
    const nlohmann::json layout = h.layout();
    ASSERT_EQ(layout.size(), 16u);
    const char* types[] = {"S_dustbin", "S_texture", "S_texture", "S_texture", "S_texture", "S_texture",
                           "S_texture", "S_texture", "S_texture", "S_door_out", "S_door", "S_column",
                           "S_column", "S_column", "S_column", "S_column"};
    for (std::size_t i = 0; i < 16; ++i) EXPECT_EQ(layout[i]["node"], types[i]) << i;
    EXPECT_EQ(layout[0]["params"]["isOpen"], true);
    EXPECT_EQ(layout[6]["params"]["name"], "wall");
    EXPECT_EQ(layout[6]["params"]["rect"], nlohmann::json({1080, 600}));
    EXPECT_EQ(layout[15]["params"]["filterFloor"], true);
    EXPECT_FALSE(layout[12]["params"].contains("rect"));
    EXPECT_TRUE(h.errors.empty());
    EXPECT_EQ(main()->getFloorEdgePos().size(), 8u);
    ASSERT_EQ(main()->getWallPlaceRect().size(), 4u);
    EXPECT_EQ(main()->getWallPlaceRect()[2], engine::Rect(2512.5, 279.3, 1116, 360));
    // The groups: four floors and four walls, every piece with its picture number.
    ASSERT_EQ(main()->_floors.size(), 4u);
    ASSERT_EQ(main()->_walls.size(), 4u);
    EXPECT_EQ(main()->_floors[0]->getPictureName(), "diyroom/background/ground/1/1.png");
    EXPECT_EQ(main()->_walls[1]->getPictureName(), "diyroom/background/wall/2/3.png");
    EXPECT_EQ(main()->_floors[1]->getChildrenCount(), 3u);
    EXPECT_EQ(main()->_walls[1]->getChildrenCount(), 5u);  // copy, three pieces, the partition
    EXPECT_FALSE(main()->_decorateLock == false);
}

TEST_F(DiyTest, MusicPlaysOnEntryAndTouchesOpen) {
    h.enter("diyroom");
    int plays = 0;
    for (const auto& e : zk::sound().events())
        if (e.id == "23001" && e.type == zk::SoundEventType::Play) ++plays;
    EXPECT_EQ(plays, 1);
    EXPECT_FALSE(main()->_noTouch);
}

// Every piece of a group shows the pattern; tints reach the children only.
TEST_F(DiyTest, RepaintsFollowThePatternAndTheColourRow) {
    h.enter("diyroom");
    Main& m = *main();
    auto pieces = [](const PatternPicture& g) {
        std::vector<const PatternPicture*> out;
        for (const auto& c : g.getChildren())
            if (auto* p = dynamic_cast<const PatternPicture*>(c.get())) out.push_back(p);
        return out;
    };
    const engine::Color3 white{255, 255, 255};

    // Pattern 3 ignores the colour: untinted, every floor piece one unit lower.
    m.changewall(2, 3, 5);
    for (const auto* p : pieces(*m._walls[1])) {
        EXPECT_EQ(p->getColor(), white);
        EXPECT_EQ(p->getPictureName(), PatternPicture::path("wall", 3, p->_imgId));
    }
    m.changefloor(2, 3, 10);
    for (const auto* p : pieces(*m._floors[1])) {
        EXPECT_EQ(p->getPositionY(), -1);
        EXPECT_EQ(p->getColor(), white);
    }
    m.changefloor(2, 4);
    for (const auto* p : pieces(*m._floors[1])) EXPECT_EQ(p->getPositionY(), 0);

    // Pattern 7 with colour 5 on a wall: light face on pieces 2, dark face on the others
    // (the partition piece, picture 3, too).
    m.changewall(2, 7, 5);
    int partitions = 0;
    for (const auto* p : pieces(*m._walls[1])) {
        EXPECT_EQ(p->getColor(), (p->_imgId == 2 ? engine::Color3{220, 230, 142} : engine::Color3{189, 199, 112}));
        if (p->getLocalZOrder() == 99) {
            ++partitions;
            EXPECT_EQ(p->getPictureName(), "diyroom/background/wall/7/3.png");
        }
    }
    EXPECT_EQ(partitions, 1);
    EXPECT_EQ(m._walls[1]->getColor(), white);  // the parent is never tinted
    // Pattern 7 with colour 10 on a floor: every piece takes the floor column.
    m.changefloor(3, 7, 10);
    for (const auto* p : pieces(*m._floors[2])) EXPECT_EQ(p->getColor(), (engine::Color3{238, 102, 102}));

    // Repainting wall group 1 leaves the partition pieces of the others alone.
    m.changewall(1, 5);
    for (std::size_t g = 1; g < 4; ++g)
        for (const auto* p : pieces(*m._walls[g]))
            if (p->getLocalZOrder() == 99) {
                    EXPECT_NE(p->_pattern, 5) << g;
                }
    // Out-of-range groups change nothing and do not fail.
    m.changewall(0, 5);
    m.changefloor(5, 5);
    EXPECT_TRUE(h.errors.empty());
}

TEST_F(DiyTest, TheColourTableKeepsItsSwappedRowsAndRowThirteenIsWhite) {
    EXPECT_EQ(Main::colour(4, 1), (engine::Color3{86, 113, 180}));
    EXPECT_EQ(Main::colour(4, 2), (engine::Color3{64, 91, 158}));
    EXPECT_EQ(Main::colour(11, 2), (engine::Color3{226, 118, 70}));
    EXPECT_EQ(Main::colour(13, 3), (engine::Color3{255, 255, 255}));
    EXPECT_EQ(Main::colour(99, 1), (engine::Color3{255, 255, 255}));
}

TEST_F(DiyTest, LeavingWhileDecoratingClosesTheModeAndDropsFailedPieces) {
    h.enter("diyroom");
    auto* sofa = piece("S_sofa", {600, 120}, {{"name", 1}});
    main()->openDIY();
    sofa->_fail = true;
    h.leave();
    EXPECT_FALSE(inLayout("S_sofa"));
    h.enter("diyroom");
    EXPECT_TRUE(main()->_decorateLock);
    EXPECT_EQ(h.object("S_sofa"), nullptr);
}

}  // namespace
