#include <cmath>
#include <string>

#include "PlayCornerFixture.h"
#include "common/bars/RoleBar.h"
#include "common/layers/WorldRoot.h"
#include "locations/korvel_mall/app/select/node/S_balloon_man.h"
#include "locations/korvel_mall/app/select/node/S_light_board.h"
#include "locations/korvel_mall/app/select/node/S_moon_chair.h"
#include "support/TouchPoint.h"

namespace {

using korvel_mall::S_balloon_man;
using korvel_mall::S_light_board;
using korvel_mall::S_moon_chair;

using hubtest::PlayCornerTest;

// --- the tube man ---

TEST_F(PlayCornerTest, TubeManDancesItsStatesInTurnAndKeepsItOverVisits) {
    auto* man = h.as<S_balloon_man>("S_balloon_man");
    ASSERT_NE(man, nullptr);
    EXPECT_EQ(man->_status, 1);
    const std::string folder = S_balloon_man::kFolder;
    // The first frame each state's dance shows.
    const std::string firstFrame[] = {"", "1", "12", "1", "12", "19", "1", "1"};
    for (int state = 2; state <= 8; ++state) {
        zk::sound().clearEvents();
        tap(*man);
        EXPECT_EQ(plays("sfx26109004"), 1);
        h.wait(0.19);
        EXPECT_EQ(man->_status, state - 1) << "the state changes 0.2 s into the smoke";
        // A tap while the smoke plays changes nothing and sounds nothing.
        tap(*man);
        EXPECT_EQ(plays("sfx26109004"), 1);
        h.wait(0.06);
        const int now = (state - 1) % 7 + 1;
        EXPECT_EQ(man->_status, now);
        EXPECT_EQ(man->_balloonMan->getPictureName(), folder + firstFrame[now] + ".png") << "state " << now;
        EXPECT_FALSE(man->_smoke.expired());
        h.wait(0.66);
        EXPECT_TRUE(man->_smoke.expired()) << "the smoke is gone after 0.9 s";
    }
    EXPECT_EQ(man->_status, 1);
    tap(*man);
    tap(*man);
    h.wait(1);
    tap(*man);
    h.wait(1);
    ASSERT_EQ(man->_status, 3);
    const std::optional<nlohmann::json> params = savedParams("S_balloon_man");
    ASSERT_TRUE(params);
    EXPECT_EQ(params->value("status", 0), 3);
    revisit();
    man = h.as<S_balloon_man>("S_balloon_man");
    ASSERT_NE(man, nullptr);
    EXPECT_EQ(man->_status, 3);
    // State 3 runs 1 to 11 forward only: about 1.1 s in it starts again from frame 1,
    // where state 1 would be on its way back.
    h.wait(1.0);
    const std::string shown = man->_balloonMan->getPictureName();
    EXPECT_TRUE(shown == folder + "1.png" || shown == folder + "2.png") << shown;
}

// The tube man's smoke puff reaches below the floor's front edge: a plate let go on him while
// it shows lands on the floor in front of him, where a finger reaches it, and is there on the
// next visit.
TEST_F(PlayCornerTest, APlateLetGoOnTheTubeManLandsOnTheFloorInFrontOfHim) {
    auto* man = h.as<S_balloon_man>("S_balloon_man");
    ASSERT_NE(man, nullptr);
    test::hideRoleBar(h.root());
    test::scrollToShow(h.root(), *man);
    h.frames(1);
    common::DynamicNode* plate = itemAt(*man, {90, 200}, {110, 30}, "D_plate");
    ASSERT_NE(plate, nullptr);
    // A tap puffs his smoke, which reaches lower still.
    h.tap(man->convertToWorldSpace({90, 130}));
    ASSERT_FALSE(man->_smoke.expired());
    const engine::Vec2 from = h.centreOf(*plate);
    h.drag(from, man->convertToWorldSpace({90, 120}), 8);
    h.wait(2);
    const double lowest = h.root()->getPositionY();
    EXPECT_GT(plate->getWorldBoundingBox().maxY(), lowest) << "its top is above the lowest line a finger reaches";
    EXPECT_GE(plate->getBottomY(), lowest) << "it lies on the floor";
    const engine::Vec2 at = plate->getPosition();
    revisit();
    bool found = false;
    for (const auto& o : common::ZimoTool::instance().builtObjects())
        if (o->isRunning() && o->_typeName == "D_plate" && std::hypot(o->getPositionX() - at.x, o->getPositionY() - at.y) <= 1)
            found = true;
    EXPECT_TRUE(found) << "the plate is where it landed on the next visit";
}

TEST_F(PlayCornerTest, TubeManDanceRunsItsFramesBackAndForth) {
    auto* man = h.as<S_balloon_man>("S_balloon_man");
    ASSERT_NE(man, nullptr);
    const std::string folder = S_balloon_man::kFolder;
    // State 1: frames 1 to 11 and back, 0.1 s each.
    man->_balloonMan->stopAllActions();
    man->balloonManAct1();
    h.wait(1.05);
    EXPECT_EQ(man->_balloonMan->getPictureName(), folder + "11.png");
    h.wait(0.5);
    EXPECT_EQ(man->_balloonMan->getPictureName(), folder + "7.png");
    // State 2: 12 to 18 forward only, then 12 again.
    man->_balloonMan->stopAllActions();
    man->balloonManAct2();
    h.wait(0.65);
    EXPECT_EQ(man->_balloonMan->getPictureName(), folder + "18.png");
    h.wait(0.1);
    EXPECT_EQ(man->_balloonMan->getPictureName(), folder + "12.png");
}

TEST_F(PlayCornerTest, TubeManRefusesACharacterInItsUpperHalf) {
    auto* man = h.as<S_balloon_man>("S_balloon_man");
    ASSERT_NE(man, nullptr);
    common::RoleNode* high = roleAt(*man, {90, 120});
    ASSERT_NE(high, nullptr);
    EXPECT_FALSE(man->staticJudgeNode(*high));
    common::RoleNode* low = roleAt(*man, {90, 60});
    EXPECT_TRUE(man->staticJudgeNode(*low));
    common::DynamicNode* cup = itemAt(*man, {90, 120}, {30, 30});
    EXPECT_TRUE(man->staticJudgeNode(*cup));
    h.wait(1);
    EXPECT_NE(cup->getParent(), man);
    EXPECT_LT(cup->getWorldBoundingBox().minY(), man->getWorldBoundingBox().minY() + 1);
}

// --- the neon board ---

class NeonBoardTest : public PlayCornerTest {
protected:
    void SetUp() override {
        PlayCornerTest::SetUp();
        board = h.as<S_light_board>("S_light_board");
        ASSERT_NE(board, nullptr);
    }
    // A screen point on the board away from every star.
    engine::Vec2 body() const { return board->convertToWorldSpace({500, 200}); }
    engine::Vec2 star(int i) const { return board->convertToWorldSpace(board->_star[static_cast<std::size_t>(i - 1)]->_plain->getPosition()); }
    bool touch(engine::Vec2 p) { return board->onTouchBegan2(p.x, p.y, engine::TouchEvent{}); }
    std::string bulb(int string, int i) const {
        return board->_lamp[static_cast<std::size_t>(string)][static_cast<std::size_t>(i)]->getPictureName();
    }
    S_light_board* board = nullptr;
};

TEST_F(NeonBoardTest, BodyTapsSwitchEverythingWithSevenNeonSoundsAndTheBulbs) {
    const std::string folder = S_light_board::kFolder;
    // Lit at build, the bulbs flashing, no loop yet.
    h.wait(0.25);
    EXPECT_EQ(bulb(0, 0), folder + "lamp_3.png");
    EXPECT_EQ(bulb(0, 1), folder + "lamp_2.png");
    h.wait(0.5);
    EXPECT_EQ(bulb(0, 0), folder + "lamp_2.png");
    EXPECT_EQ(board->sfx26109028, zk::kEmptySoundHandle);

    zk::sound().clearEvents();
    EXPECT_TRUE(touch(body()));
    EXPECT_EQ(plays("sfx26109026"), 7);
    EXPECT_EQ(plays("sfx26109050"), 0);
    EXPECT_EQ(plays("sfx26109029"), 1);
    EXPECT_EQ(plays("sfx26109027"), 0);
    EXPECT_EQ(board->_board->_state, 2);
    for (const auto& s : board->_star) EXPECT_EQ(s->_state, 2);
    h.wait(0.5);
    EXPECT_TRUE(board->_board->_lightNode->isVisible()) << "still fading after 0.5 s";
    h.wait(0.55);
    EXPECT_FALSE(board->_board->_lightNode->isVisible());
    EXPECT_FALSE(board->_board->_isPlaying);
    for (const auto& s : board->_star) EXPECT_FALSE(s->_lightNode->isVisible());
    EXPECT_EQ(bulb(1, 2), folder + "lamp_1.png");

    zk::sound().clearEvents();
    touch(body());
    EXPECT_EQ(plays("sfx26109050"), 7);
    EXPECT_EQ(plays("sfx26109027"), 1);
    EXPECT_EQ(plays("sfx26109028"), 1);
    EXPECT_TRUE(zk::sound().isPlaying(board->sfx26109028));
    h.wait(0.06);
    EXPECT_FALSE(board->_board->_lightNode->isVisible()) << "the flicker";
    h.wait(0.1);
    EXPECT_TRUE(board->_board->_lightNode->isVisible());
    EXPECT_EQ(board->_board->_lightNode->getOpacity(), 255);

    // Leaving the floor ends the flashing loop.
    const zk::SoundHandle loop = board->sfx26109028;
    revisit();
    EXPECT_FALSE(zk::sound().isPlaying(loop));
    board = h.as<S_light_board>("S_light_board");
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->_board->_state, 1) << "every visit starts lit";
}

TEST_F(NeonBoardTest, StarTapsAndTapsWhileALightIsBusy) {
    zk::sound().clearEvents();
    touch(star(4));
    EXPECT_EQ(board->_star[3]->_state, 2);
    EXPECT_EQ(plays("sfx26109026"), 2) << "its switch and the tap's own sound";
    EXPECT_EQ(board->_board->_state, 1);
    // While it fades, a tap switches nothing but sounds its present state.
    zk::sound().clearEvents();
    touch(star(4));
    EXPECT_EQ(board->_star[3]->_state, 2);
    EXPECT_EQ(plays("sfx26109026"), 1);
    EXPECT_EQ(plays("sfx26109050"), 0);

    // A body tap while star 4 still fades: the idle stars go dark with the board, star 4
    // keeps its state.
    touch(body());
    for (int i : {0, 1, 2, 4}) EXPECT_EQ(board->_star[static_cast<std::size_t>(i)]->_state, 2);
    EXPECT_EQ(board->_star[3]->_state, 2);
    h.wait(1.1);
    // A body tap while the board fades: the stars switch, the board and bulbs do not.
    touch(body());
    h.wait(0.2);
    zk::sound().clearEvents();
    board->_board->_isPlaying = true;
    touch(body());
    EXPECT_EQ(board->_board->_state, 1);
    for (const auto& s : board->_star) EXPECT_EQ(s->_state, 2) << "idle stars take the opposite of the board";
    EXPECT_EQ(plays("sfx26109029"), 0);
    EXPECT_EQ(plays("sfx26109050"), 1) << "the board's present-state sound";

    // Outside the board and every star nothing happens.
    zk::sound().clearEvents();
    EXPECT_FALSE(touch(board->convertToWorldSpace({-400, -400})));
    EXPECT_TRUE(zk::sound().events().empty());
}

// --- the moon chair ---

class MoonChairTest : public PlayCornerTest {
protected:
    void SetUp() override {
        PlayCornerTest::SetUp();
        chair = h.as<S_moon_chair>("S_moon_chair");
        ASSERT_NE(chair, nullptr);
    }
    common::DynamicNode* rider() const {
        for (const auto& c : chair->getChildren())
            if (auto* d = dynamic_cast<common::DynamicNode*>(c.get()); d && d->isRole()) return d;
        return nullptr;
    }
    S_moon_chair* chair = nullptr;
};

TEST_F(MoonChairTest, SeatRule) {
    struct Case {
        const char* name;
        bool role;
        engine::Vec2 bottom;
        bool seated;
    };
    const Case cases[] = {
        {"a character over the seat", true, {160, 40}, true},
        {"a character at the chair's bottom", true, {100, 0}, true},
        {"a character at x 0", true, {0, 40}, false},
        {"a character at x 320", true, {320, 40}, false},
        {"a character below the chair", true, {160, -3}, false},
        {"an item over the seat", false, {160, 40}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        common::DynamicNode* thing = c.role ? static_cast<common::DynamicNode*>(roleAt(*chair, c.bottom))
                                            : itemAt(*chair, c.bottom, {30, 30});
        ASSERT_NE(thing, nullptr);
        EXPECT_TRUE(chair->staticJudgeNode(*thing));
        h.wait(1);
        EXPECT_EQ(thing->getParent() == chair, c.seated);
        EXPECT_EQ(chair->_status, c.seated ? 1 : 0);
        EXPECT_EQ(chair->_workAct != nullptr, c.seated);
        if (!c.seated) {
            EXPECT_LT(thing->getWorldBoundingBox().minY(), chair->getWorldBoundingBox().minY() + 1) << "in front, on the floor";
            thing->removeFromParent();
            continue;
        }
        EXPECT_NEAR(thing->getScaleX(), S_moon_chair::kSeatScale * thing->_size / chair->_size, 1e-9);
        EXPECT_EQ(plays(S_moon_chair::kRockSound), 1);
        // A second character lands on the floor.
        common::RoleNode* second = roleAt(*chair, {160, 40});
        chair->staticJudgeNode(*second);
        h.wait(1);
        EXPECT_NE(second->getParent(), chair);
        // Picked up, the rider stands and the chair comes to rest.
        chair->roleTouchBegan(*thing);
        EXPECT_EQ(chair->_status, 0);
        EXPECT_EQ(chair->_workAct, nullptr);
        EXPECT_EQ(static_cast<common::RoleNode*>(thing)->_status, 1);
        h.wait(0.25);
        EXPECT_EQ(chair->getRotation(), 0);
        thing->removeFromParent();
        second->removeFromParent();
        zk::sound().clearEvents();
    }
}

// A second character pulled out of the role bar and carried onto the rocking chair by the
// child's finger is refused at every moment of the rocking and stands on the floor in
// front of the chair: never below the floor's lower edge. (The chair's lowest edge dips
// as it rocks, and the character is shown smaller over the seat than on the floor.)
TEST_F(MoonChairTest, ACharacterRefusedByTheRockingChairStandsOnTheFloorInFrontOfIt) {
    common::RoleNode* rider = roleAt(*chair, {160, 40});
    ASSERT_TRUE(chair->staticJudgeNode(*rider));
    ASSERT_EQ(rider->getParent(), chair);
    common::WorldRoot* root = h.root();
    root->scrollBy(640 - h.centreOf(*chair).x, 0);
    common::RoleBar* bar = h.layer()->roleBar();
    ASSERT_NE(bar, nullptr);
    h.wait(2);
    const double floorEdge = 5;  // the lower edge of 3F's floor under the chair
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        // A different moment of the rocking each time, the chair in the middle of the screen.
        h.wait(0.03 * i);
        root->scrollBy(640 - h.centreOf(*chair).x, 0);
        // The chair's foot at rest: its anchor is its bottom middle.
        const engine::Vec2 foot = chair->getParent()->convertToWorldSpace(chair->getPosition());
        ASSERT_FALSE(bar->_items.empty());
        std::shared_ptr<common::RoleNode> second = bar->_items.front();
        const engine::Vec2 from = h.centreOf(*second);
        const engine::Vec2 up = from + engine::Vec2{0, 120};
        const engine::Vec2 to = chair->convertToWorldSpace({160, 200});
        h.down(from);
        for (int k = 1; k <= 4; ++k) h.move(from + (up - from) * (k / 4.0));
        for (int k = 1; k <= 8; ++k) h.move(up + (to - up) * (k / 8.0));
        h.up(to);
        h.wait(1.5);
        ASSERT_FALSE(bar->holds(*second)) << "the character did not come out of the bar";
        ASSERT_NE(second->getParent(), nullptr);
        ASSERT_NE(second->getParent(), chair);
        const engine::Rect box = second->getWorldBoundingBox();
        const engine::Vec2 bottom = root->convertToNodeSpace({box.midX(), box.minY()});
        EXPECT_GE(bottom.y, floorEdge) << "below the floor's edge";
        EXPECT_LT(box.minY(), foot.y + 1) << "in front of the chair";
        EXPECT_NEAR(box.midX(), foot.x, chair->getContentSize().width) << "beside the chair";
        second->removeFromParent();
    }
    EXPECT_EQ(rider->getParent(), chair);
}

TEST_F(MoonChairTest, ASeatedCharacterRocksWithTheChairAndIsRestoredRocking) {
    common::RoleNode* role = roleAt(*chair, {160, 40});
    chair->staticJudgeNode(*role);
    // The cushion's bounce 0.2 s after the seat.
    h.wait(0.25);
    EXPECT_GT(chair->_cushion->getScaleX(), 1);
    h.wait(0.5);
    EXPECT_NE(chair->getRotation(), 0);
    EXPECT_GE(role->_happyCount, 1);
    EXPECT_TRUE(zk::sound().isPlaying(chair->_snd));
    const double size = role->_size;
    revisit();
    chair = h.as<S_moon_chair>("S_moon_chair");
    ASSERT_NE(chair, nullptr);
    ASSERT_NE(rider(), nullptr);
    EXPECT_EQ(chair->_status, 1);
    EXPECT_NE(chair->_workAct, nullptr);
    EXPECT_NEAR(rider()->getScaleX(), S_moon_chair::kSeatScale * size / chair->_size, 1e-9);
    EXPECT_DOUBLE_EQ(chair->_cushion->getScaleX(), 1) << "no bounce when restored";
}

TEST_F(MoonChairTest, TapsFlipTheGlowAndSwayTheFreeChairOnly) {
    const engine::Vec2 p = chair->convertToWorldSpace({160, 60});
    zk::sound().clearEvents();
    chair->onTouchBegan2(p.x, p.y, engine::TouchEvent{});
    EXPECT_TRUE(chair->_isBright);
    EXPECT_EQ(chair->_imgNode->getPictureName(), S_moon_chair::kLit);
    EXPECT_TRUE(chair->_isTouch);
    EXPECT_EQ(plays(S_moon_chair::kSwaySound), 1);
    // During the sway a tap flips the glow only.
    chair->onTouchBegan2(p.x, p.y, engine::TouchEvent{});
    EXPECT_FALSE(chair->_isBright);
    EXPECT_EQ(plays(S_moon_chair::kSwaySound), 1);
    // A character taking the seat stops the sway.
    common::RoleNode* role = roleAt(*chair, {160, 40});
    chair->staticJudgeNode(*role);
    EXPECT_EQ(chair->_swingAct2, nullptr);
    zk::sound().clearEvents();
    chair->onTouchBegan2(p.x, p.y, engine::TouchEvent{});
    EXPECT_TRUE(chair->_isBright);
    EXPECT_EQ(plays(S_moon_chair::kSwaySound), 0);
    // The glow is not kept.
    revisit();
    chair = h.as<S_moon_chair>("S_moon_chair");
    ASSERT_NE(chair, nullptr);
    EXPECT_FALSE(chair->_isBright);
    EXPECT_EQ(chair->_imgNode->getPictureName(), S_moon_chair::kDark);
}

TEST_F(MoonChairTest, ATouchOnATransparentPartGoesToTheItemThere) {
    // The corner of the chair's box above the body shows no picture.
    const engine::Vec2 local{319, 179};
    const engine::Vec2 p = chair->convertToWorldSpace(local);
    ASSERT_FALSE(chair->isTouchNotAlpha(p.x, p.y, true));
    zk::sound().clearEvents();
    EXPECT_FALSE(chair->onTouchBegan2(p.x, p.y, engine::TouchEvent{}));
    EXPECT_FALSE(chair->_isBright);
    EXPECT_TRUE(zk::sound().events().empty());

    common::DynamicNode* cup = itemAt(*chair, {local.x, local.y - 10}, {20, 20});
    cup->setLocalZOrder(chair->getLocalZOrder() - 1);
    h.down(p);
    EXPECT_EQ(chair->_target.lock().get(), cup);
    EXPECT_EQ(h.root()->carried(1), cup);
    h.move(p + engine::Vec2{-200, -100});
    h.up(p + engine::Vec2{-200, -100});
    h.wait(1);
    EXPECT_FALSE(chair->_isBright);
    EXPECT_NE(cup->getParent(), chair);
}

}  // namespace
