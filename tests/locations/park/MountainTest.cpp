#include <memory>

#include "ParkFixture.h"
#include "common/scenes/BaseScene.h"
#include "engine/Director.h"
#include "locations/korvel_mermaidpark/app/park/layer/ButtonLayer.h"
#include "locations/korvel_mermaidpark/app/park/node/D_box.h"
#include "locations/korvel_mermaidpark/app/park/node/S_groove.h"
#include "locations/korvel_mermaidpark/app/park/node/S_mountain.h"
#include "locations/korvel_mermaidpark/app/park/node/S_stoneDoor.h"

namespace {

using namespace korvel_mermaidpark;
using parktest::ParkTest;

class ParkMountainTest : public ParkTest {
protected:
    S_mountain* mountain() const { return h.as<S_mountain>("S_mountain"); }
    S_stoneDoor* door() const { return h.as<S_stoneDoor>("S_stoneDoor"); }
    D_box* box() const { return h.as<D_box>("D_box"); }
    // The slot of a tag among those on the scene.
    S_groove* slot(int tag) const {
        for (int n = 1; auto* g = h.as<S_groove>("S_groove", n); ++n)
            if (g->_tag == tag) return g;
        return nullptr;
    }
    common::DynamicNode* itemIn(const S_groove& g) const {
        for (const auto& c : g._clip->getChildren())
            if (auto* d = dynamic_cast<common::DynamicNode*>(c.get())) return d;
        return nullptr;
    }
    // Drops an item at the middle of the slot's bottom.
    common::DynamicNode* intoSlot(S_groove& g, const char* type, engine::Size size, nlohmann::json params = nlohmann::json::object()) {
        auto* item = dropAt(g, {g.getContentSize().width / 2, 10}, size, type, std::move(params));
        EXPECT_TRUE(g.staticJudgeNode(*item));
        return item;
    }
    static void setFlag(int v) {
        zk::ST().setCommon(true);
        zk::ST().setNumber("IS_ACTIVE_MOUNTAIN", v);
        zk::ST().setCommon(false);
    }
    static int flag() { return S_mountain::activeFlag(); }
    // Solves the puzzle and waits until the door has settled.
    void solve() {
        intoSlot(*slot(S_groove::kFlower), "D_flower", {60, 60});
        intoSlot(*slot(S_groove::kCastle), "D_mould", {60, 60});
        h.wait(6);
    }
};

TEST_F(ParkMountainTest, SlotsTakeWhatFitsAndLightForWhatMatches) {
    struct Case {
        const char* what;
        int slotTag;
        const char* type;
        int tag;
        engine::Size size;
        bool taken;
        bool lit;
    };
    const Case cases[] = {
        {"a flower in its slot", S_groove::kFlower, "D_flower", 1, {60, 60}, true, true},
        {"a mould in the castle slot", S_groove::kCastle, "D_mould", 2, {80, 60}, true, true},
        {"a moulded sand pile in the castle slot", S_groove::kCastle, "D_sandpile", 3, {60, 60}, true, true},
        {"a plain sand pile of any size stays unlit", S_groove::kCastle, "D_sandpile", 0, {400, 400}, true, false},
        {"a flower in the castle slot lies unlit", S_groove::kCastle, "D_flower", 1, {60, 60}, true, false},
        {"a fit ratio just above 0.4", S_groove::kFlower, "D_flower", 1, {220, 100}, true, true},
        {"a fit ratio of 0.4 goes to the mountain", S_groove::kFlower, "D_flower", 1, {225, 100}, false, false},
        {"much too tall", S_groove::kCastle, "D_mould", 1, {60, 300}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The shipped layout every time: what the last case slotted would count otherwise.
        h.enter(ParkScene::kName, {{"isReset", true}});
        S_groove* g = slot(c.slotTag);
        ASSERT_NE(g, nullptr);
        ASSERT_NEAR(g->getWorldBoundingBox().size.width, 90, 1e-6);
        const int sounds = plays(S_groove::matchSound(c.slotTag));
        auto* item = intoSlot(*g, c.type, c.size, {{"tag", c.tag}});
        EXPECT_EQ(item->getParent() == g->_clip.get(), c.taken);
        EXPECT_EQ(g->_isPlace, c.taken);
        EXPECT_EQ(g->_isActive, c.lit);
        EXPECT_EQ(plays(S_groove::matchSound(c.slotTag)) - sounds, c.lit ? 1 : 0);
        if (c.taken) {
            EXPECT_TRUE(item->_ignoreDetect);
            EXPECT_EQ(g->_myInfo->params["isPlace"], true);
            h.wait(0.5);
            // Centred, its bottom 8 above the slot's bottom.
            const engine::Rect b = item->getWorldBoundingBox();
            const engine::Vec2 bottom = g->convertToNodeSpace({b.midX(), b.minY()});
            EXPECT_NEAR(bottom.x, 45, 1e-6);
            EXPECT_NEAR(bottom.y, S_groove::kRestY, 1e-6);
        } else {
            EXPECT_NE(item->getParent(), g->_clip.get());
        }
    }
}

TEST_F(ParkMountainTest, ATakenSlotHandsTheRestToTheMountainAndFarRightIsRefused) {
    enter();
    S_groove* castle = slot(S_groove::kCastle);
    auto* flower = intoSlot(*castle, "D_flower", {60, 60});
    ASSERT_EQ(flower->getParent(), castle->_clip.get());
    // The slot is taken: a matching mould goes to the mountain's rule (the floor here).
    auto* mould = intoSlot(*castle, "D_mould", {60, 60});
    EXPECT_NE(mould->getParent(), castle->_clip.get());
    EXPECT_FALSE(castle->_isActive);
    // Characters never go into a slot, even an empty one.
    S_groove* flowerSlot = slot(S_groove::kFlower);
    auto* kid = roleAt(*flowerSlot, {45, 10}, "child");
    EXPECT_TRUE(flowerSlot->staticJudgeNode(*kid));
    EXPECT_NE(kid->getParent(), flowerSlot->_clip.get());
    EXPECT_FALSE(flowerSlot->_isPlace);
    // Far to the right: refused, for the next piece or the floor.
    auto* far = dropAt(*flowerSlot, {90 + 30 + 1, 10}, {60, 60});
    EXPECT_FALSE(flowerSlot->staticJudgeNode(*far));
    auto* near = dropAt(*flowerSlot, {90 + 30 - 1, 10}, {60, 60});
    EXPECT_TRUE(flowerSlot->staticJudgeNode(*near));

    // Taking the flower out frees the slot for the mould.
    h.wait(0.5);
    pieceAtScreenX(*castle, 400);
    const engine::Vec2 at = h.centreOf(*flower);
    h.drag(at, at + engine::Vec2{0, -200});
    EXPECT_FALSE(castle->_isPlace);
    EXPECT_EQ(castle->_myInfo->params["isPlace"], false);
    EXPECT_FALSE(flower->_ignoreDetect);
    auto* mould2 = intoSlot(*castle, "D_mould", {60, 60});
    EXPECT_EQ(mould2->getParent(), castle->_clip.get());
    EXPECT_TRUE(castle->_isActive);
}

TEST_F(ParkMountainTest, TheScaleInASlotFollowsTheFitAndTheWorldScale) {
    enter();
    S_groove* g = slot(S_groove::kFlower);
    struct Case {
        double bgScale;
        double side;
        double ratio;
    };
    const Case cases[] = {
        {1, 90, 0.75}, {0.75, 90, 1}, {0.75, 60, 1}, {1, 100, 0.65}, {1.5, 90, 0.58}, {1, 200, 0.58},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bgScale << " " << c.side);
        zk::Globals::instance().KORVEL_BG_SCALE2 = c.bgScale;
        auto* item = dropAt(*g, {45, 10}, {c.side, c.side});
        EXPECT_NEAR(g->getRatio(*item), c.ratio, 1e-9);
        item->removeFromParent(true);
    }
}

TEST_F(ParkMountainTest, TheSolveRunsOnTheClock) {
    enter();
    ASSERT_NE(door(), nullptr);
    ASSERT_NE(box(), nullptr);
    // The preset diamond counts and shows the lit look without its sound.
    S_groove* diamond = slot(S_groove::kDiamond);
    EXPECT_TRUE(diamond->_isActive);
    EXPECT_EQ(plays("sfx26110003"), 0);
    EXPECT_EQ(mountain()->_activeNode.size(), 1u);
    const double y0 = door()->getPositionY();
    const double maxY = y0 + door()->getContentSize().height - S_stoneDoor::kTopGap;

    intoSlot(*slot(S_groove::kFlower), "D_flower", {60, 60});
    EXPECT_EQ(flag(), S_mountain::kUnsolved);
    std::shared_ptr<engine::Node> castleSlot = slot(S_groove::kCastle)->shared_from_this();
    auto* mould = intoSlot(*slot(S_groove::kCastle), "D_mould", {60, 60});
    std::shared_ptr<engine::Node> keptMould = mould->shared_from_this();
    // The third match stores the flag at once; the visit's flag waits for the door.
    EXPECT_EQ(flag(), S_mountain::kSolved);
    EXPECT_EQ(mountain()->_isActive, S_mountain::kUnsolved);
    EXPECT_TRUE(mould->_ignoreTouch);
    EXPECT_TRUE(slot(S_groove::kFlower)->_ignoreTouch);
    EXPECT_EQ(door()->_status, S_stoneDoor::kOpen);
    EXPECT_EQ(plays(S_stoneDoor::kRiseSound), 1);

    h.wait(1.0);
    EXPECT_NEAR(door()->getPositionY(), y0 + 2 * 12, 2.01);
    EXPECT_NE(mountain()->_feedbackAct, nullptr);
    // A tap while the door rises is ignored.
    door()->onTouchBegan2(0, 0, {});
    EXPECT_EQ(door()->_status, S_stoneDoor::kOpen);
    h.wait(0.9);
    EXPECT_NE(slot(S_groove::kCastle), nullptr);
    EXPECT_FALSE(box()->_isShowEff);
    h.wait(0.3);
    // Past 2 s the slots are gone with their items; past 0.8 of the mark the box glows.
    EXPECT_EQ(slot(S_groove::kCastle), nullptr);
    EXPECT_EQ(slot(S_groove::kDiamond), nullptr);
    EXPECT_FALSE(castleSlot->isRunning());
    EXPECT_FALSE(keptMould->isRunning());
    EXPECT_EQ(plays(S_mountain::kSlotsGoneSound), 1);
    EXPECT_TRUE(box()->_isShowEff);
    EXPECT_GT(door()->getPositionY(), 0.8 * maxY);

    h.wait(2.5);
    EXPECT_EQ(mountain()->_feedbackAct, nullptr);
    EXPECT_EQ(mountain()->_isActive, S_mountain::kSolved);
    // Ends 10 below the first height above the mark.
    EXPECT_NEAR(door()->getPositionY(), y0 + 102 - 10, 1e-6);
    EXPECT_EQ(door()->_myInfo->params["status"], S_stoneDoor::kOpen);

    // Settled: taps close and open it.
    door()->onTouchBegan2(0, 0, {});
    EXPECT_EQ(door()->_status, S_stoneDoor::kClosed);
    EXPECT_FALSE(box()->_isShowEff);
    h.wait(0.5);
    EXPECT_NEAR(door()->getPositionY(), y0, 1e-6);
    EXPECT_FALSE(door()->_isTouch);
    door()->onTouchBegan2(0, 0, {});
    EXPECT_EQ(door()->_status, S_stoneDoor::kOpen);
    h.wait(5);
    EXPECT_TRUE(box()->_isShowEff);
    EXPECT_FALSE(box()->_ignoreTouch);
    EXPECT_TRUE(h.errors.empty());
}

TEST_F(ParkMountainTest, DoorTapsAreIgnoredBeforeTheSolve) {
    enter();
    const double y0 = door()->getPositionY();
    EXPECT_FALSE(door()->onTouchBegan2(0, 0, {}));
    h.wait(1);
    EXPECT_EQ(door()->_status, S_stoneDoor::kClosed);
    EXPECT_NEAR(door()->getPositionY(), y0, 1e-9);
}

TEST_F(ParkMountainTest, TheOpenCaveTheLedgeAndTheFloor) {
    setFlag(S_mountain::kSolved);
    enter();
    S_mountain* m = mountain();
    ASSERT_EQ(m->_isActive, S_mountain::kSolved);
    ASSERT_EQ(slot(S_groove::kFlower), nullptr);
    door()->onTouchBegan2(0, 0, {});
    h.wait(5);
    ASSERT_EQ(door()->_status, S_stoneDoor::kOpen);

    enum class Goes { Cave, Ledge, Floor, Refused };
    struct Case {
        const char* what;
        bool role;
        engine::Vec2 at;  // bottom centre in mountain units (the anchor, for a bottom anchor)
        double width;
        Goes goes;
        engine::Vec2 landing;  // bottom centre for the cave and the ledge
    };
    const Case cases[] = {
        {"an item in the cave", false, {600, 150}, 40, Goes::Cave, {S_mountain::kCaveX, S_mountain::kCaveY}},
        {"a character in the cave", true, {560, 200}, 40, Goes::Cave, {S_mountain::kCaveX, S_mountain::kCaveY}},
        {"below the cave", false, {600, 130}, 40, Goes::Floor, {}},
        {"an item high on the shoulder", false, {700, 600}, 40, Goes::Ledge, {700, 410}},
        {"an item on the shoulder's right end", false, {845, 380}, 40, Goes::Ledge, {810, 400}},
        {"a character on the shoulder", true, {700, 600}, 40, Goes::Floor, {}},
        {"a character on the face", true, {300, 300}, 40, Goes::Floor, {}},
        {"far to the right", false, {S_mountain::kWidth + 25, 300}, 40, Goes::Refused, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        common::DynamicNode* node = c.role ? roleAt(*m, c.at, "child", "8", {c.width, 80})
                                           : dropAt(*m, c.at, {c.width, 40});
        const bool took = m->staticJudgeNode(*node);
        EXPECT_EQ(took, c.goes != Goes::Refused);
        h.wait(1);
        if (c.goes == Goes::Cave || c.goes == Goes::Ledge) {
            ASSERT_EQ(node->getParent(), m);
            const engine::Rect b = node->getWorldBoundingBox();
            const engine::Vec2 bottom = m->convertToNodeSpace({b.midX(), b.minY()});
            EXPECT_NEAR(bottom.x, c.landing.x, 1e-6);
            EXPECT_NEAR(bottom.y, c.landing.y, 1e-6);
            if (c.goes == Goes::Cave) {
                EXPECT_EQ(node->getLocalZOrder(), S_mountain::kCaveZ);
                EXPECT_NEAR(node->getScaleX(), node->_size * S_mountain::kCaveScale, 1e-9);
            } else {
                EXPECT_NEAR(node->getScaleX(), node->_size, 1e-9);
            }
        } else if (c.goes == Goes::Floor) {
            EXPECT_EQ(node->getParent(), h.root());
        }
        node->removeFromParent(true);
    }

    // Closed, the cave takes nothing.
    door()->onTouchBegan2(0, 0, {});
    h.wait(1);
    auto* item = dropAt(*m, {600, 150}, {40, 40});
    m->staticJudgeNode(*item);
    EXPECT_EQ(item->getParent(), h.root());
}

TEST_F(ParkMountainTest, ASolvedMountainComesBackSolvedUntilTheReset) {
    enter();
    solve();
    ASSERT_EQ(mountain()->_isActive, S_mountain::kSolved);
    const double settled = door()->getPositionY();
    auto* kid = roleAt(*mountain(), {600, 160}, "child");
    ASSERT_TRUE(mountain()->staticJudgeNode(*kid));
    h.wait(1);

    comeBack();
    EXPECT_EQ(mountain()->_isActive, S_mountain::kSolved);
    EXPECT_EQ(slot(S_groove::kFlower), nullptr);
    EXPECT_EQ(slot(S_groove::kDiamond), nullptr);
    EXPECT_EQ(door()->_status, S_stoneDoor::kOpen);
    const double y0 = door()->_position.y;
    EXPECT_NEAR(door()->getPositionY(), y0 + door()->getContentSize().height - S_stoneDoor::kTopGap, 1e-9);
    EXPECT_NEAR(door()->getPositionY() - settled, 8, 1e-6);
    // What lies in the cave comes back in it at 0.85 of its size.
    common::RoleNode* back = nullptr;
    for (const auto& c : mountain()->getChildren())
        if (auto* r = dynamic_cast<common::RoleNode*>(c.get())) back = r;
    ASSERT_NE(back, nullptr);
    EXPECT_NEAR(back->getScaleX(), back->_size * S_mountain::kCaveScale, 1e-9);
    EXPECT_NEAR(box()->getScaleX(), box()->_size * S_mountain::kCaveScale, 1e-9);
    // Solved, the door answers taps at once.
    door()->onTouchBegan2(0, 0, {});
    EXPECT_EQ(door()->_status, S_stoneDoor::kClosed);

    auto* scene = dynamic_cast<common::BaseScene*>(engine::Director::instance().getRunningScene());
    ASSERT_NE(scene, nullptr);
    auto* button = dynamic_cast<Button*>(scene->getButtonLayer());
    ASSERT_NE(button, nullptr);
    button->onRefreshButton();
    h.frames(5);
    EXPECT_EQ(flag(), S_mountain::kUnsolved);
    EXPECT_EQ(mountain()->_isActive, S_mountain::kUnsolved);
    ASSERT_NE(slot(S_groove::kDiamond), nullptr);
    EXPECT_TRUE(slot(S_groove::kDiamond)->_isActive);
    EXPECT_EQ(door()->_status, S_stoneDoor::kClosed);
}

TEST_F(ParkMountainTest, ARestoredSlotKeepsItsItemAndRatioAndDropsStrayRecords) {
    enter();
    S_groove* g = slot(S_groove::kFlower);
    intoSlot(*g, "D_flower", {60, 60});
    const double ratio = *g->_ratio;
    h.wait(0.5);
    // A second item record under the slot (a stored layout from elsewhere) is dropped.
    g->_myInfo->child.push_back(common::Record::make("D_mould", {{"position", {10, 10}}}));
    const int sounds = plays("sfx26110001");
    comeBack();
    g = slot(S_groove::kFlower);
    ASSERT_NE(g, nullptr);
    auto* flower = itemIn(*g);
    ASSERT_NE(flower, nullptr);
    EXPECT_EQ(flower->_categoryName, "d_flower");
    EXPECT_TRUE(g->_isActive);
    EXPECT_NEAR(*g->_ratio, ratio, 1e-9);
    EXPECT_EQ(g->_myInfo->child.size(), 1u);
    EXPECT_EQ(plays("sfx26110001"), sounds);
    EXPECT_EQ(mountain()->_activeNode.size(), 2u);

    // Taking the diamond out turns its light off: three matches are needed again.
    S_groove* d = slot(S_groove::kDiamond);
    auto* diamond = itemIn(*d);
    ASSERT_NE(diamond, nullptr);
    h.wait(0.5);
    pieceAtScreenX(*d, 400);
    const engine::Vec2 at = h.centreOf(*diamond);
    h.drag(at, at + engine::Vec2{0, -250});
    EXPECT_FALSE(d->_isActive);
    EXPECT_EQ(mountain()->_activeNode.size(), 1u);
    intoSlot(*slot(S_groove::kCastle), "D_mould", {60, 60});
    EXPECT_EQ(flag(), S_mountain::kUnsolved);
}

TEST_F(ParkMountainTest, TheWaterfallEndsWithTheVisitAndASlotWhoseItemIsGoneIsFree) {
    enter();
    const zk::SoundHandle first = mountain()->_soundEffect;
    EXPECT_TRUE(zk::sound().isPlaying(first));
    // The diamond's record is lost (stored data from elsewhere): the slot must not stay taken.
    slot(S_groove::kDiamond)->_myInfo->child.clear();
    comeBack();
    EXPECT_FALSE(zk::sound().isPlaying(first));
    EXPECT_TRUE(zk::sound().isPlaying(mountain()->_soundEffect));
    S_groove* d = slot(S_groove::kDiamond);
    EXPECT_FALSE(d->_isPlace);
    EXPECT_EQ(d->_myInfo->params["isPlace"], false);
    auto* diamond = intoSlot(*d, "D_diamond", {60, 60});
    EXPECT_EQ(diamond->getParent(), d->_clip.get());
    EXPECT_TRUE(d->_isActive);
}

}  // namespace

namespace {

// A finger on the treasure box or its mermaid behind the shut door takes nothing out:
// they stay in the cave until the puzzle opens the door.
TEST_F(ParkMountainTest, TheBoxAndItsMermaidStayBehindTheShutDoorUntilThePuzzleOpensIt) {
    enter();
    D_box* b = box();
    auto* mermaid = h.as<common::DynamicNode>("D_mermaid");
    ASSERT_NE(b, nullptr);
    ASSERT_NE(mermaid, nullptr);
    ASSERT_EQ(mermaid->getParent(), b);
    const engine::Size win = engine::Director::instance().getWinSize();
    for (common::DynamicNode* thing : {static_cast<common::DynamicNode*>(b), mermaid}) {
        const engine::Vec2 at = h.centreOf(*thing);
        ASSERT_TRUE(engine::Rect(0, 0, win.width, win.height).containsPoint(at));
        h.drag(at, at + engine::Vec2{200, -60});
        h.wait(1);
        EXPECT_EQ(b->getParent(), mountain());
        EXPECT_EQ(mermaid->getParent(), b);
    }
    // Open, the mermaid comes out first (it lies in front), then the box.
    solve();
    ASSERT_EQ(door()->_status, S_stoneDoor::kOpen);
    for (common::DynamicNode* thing : {mermaid, static_cast<common::DynamicNode*>(b)}) {
        const engine::Vec2 at = h.centreOf(*thing);
        h.drag(at, at + engine::Vec2{200, -60});
        h.wait(1);
    }
    EXPECT_NE(mermaid->getParent(), b);
    EXPECT_NE(b->getParent(), mountain());
}

// The mountain stands at the world's left end: a character let go over its left edge
// goes down in front of it within the floor's ends, where a finger finds it again.
TEST_F(ParkMountainTest, ACharacterLetGoOverItsLeftEndLandsWithinTheFloorsEnds) {
    enter();
    h.wait(0.5);
    h.root()->scrollBy(100000, 0);
    h.frames(1);
    common::RoleNode* role = roleAt(*h.root(), {200, 20}, "child", "8", {60, 120});
    ASSERT_NE(role, nullptr);
    h.frames(1);
    const engine::Vec2 grab = h.centreOf(*role);
    // Carried by its middle and let go high up at the world's left end.
    const engine::Vec2 to = h.root()->convertToWorldSpace({1, 400});
    ASSERT_TRUE(mountain()->getWorldBoundingBox().containsPoint(to));
    h.drag(grab, to, 12);
    h.wait(2);
    ASSERT_EQ(role->getParent(), h.root()) << "it went down to the floor";
    const double x = role->getPositionX();
    EXPECT_GE(x, 20) << "inside the floor's left end";
    EXPECT_LT(role->getPositionY(), 100) << "on the floor";
}

}  // namespace
