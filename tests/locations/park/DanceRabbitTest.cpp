#include <fstream>
#include <memory>
#include <optional>

#include "ParkFixture.h"
#include "engine/resources/FileUtils.h"
#include "zk/store/TempDir.h"
#include "zk/screen/V.h"
#include "locations/korvel_mermaidpark/app/park/node/DanceRabbit.h"
#include "locations/korvel_mermaidpark/app/park/node/S_caideng.h"
#include "locations/korvel_mermaidpark/app/park/node/S_rabbit_normal.h"
#include "locations/korvel_mermaidpark/app/park/node/S_spotlight.h"
#include "locations/korvel_mermaidpark/app/park/node/S_stage.h"

namespace {

using namespace korvel_mermaidpark;
using parktest::ParkTest;

class ParkRabbitTest : public ParkTest {
protected:
    S_stage* stage() const { return h.as<S_stage>("S_stage"); }
    std::shared_ptr<DanceRabbit> rabbit(int tag) const { return stage()->danceRabbit(tag); }
    S_rabbit_normal* area(int n) const { return h.as<S_rabbit_normal>("S_rabbit_normal", n); }
    // A point of the tap area below the rabbit standing behind it, on the screen.
    static engine::Vec2 inFrontOf(const S_rabbit_normal& a) {
        return a.convertToWorldSpace({a.getContentSize().width / 2, 20});
    }
    // The stage in view, its show awake.
    void enterAtTheStage() {
        enter();
        pieceAtScreenX(*stage(), 200);
    }
    common::RoleNode* dancer() {
        auto* role = roleAt(*stage(), {300, 200}, "child");
        EXPECT_TRUE(stage()->staticJudgeNode(*role));
        h.frames(2);
        return role;
    }
    static int beats() { return plays(DanceRabbit::kBeatSound); }
};

TEST_F(ParkRabbitTest, TheStageMakesTwoRabbitsThatBreatheAndDanceWithTheDancers) {
    enter();
    S_stage* s = stage();
    ASSERT_EQ(s->danceRabbits().size(), 2u);
    struct Case {
        int tag;
        engine::Vec2 at;
        bool mirrored;
    };
    for (const Case& c : {Case{1, {143, 185}, false}, Case{2, {635, 185}, true}}) {
        SCOPED_TRACE(c.tag);
        auto r = rabbit(c.tag);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->getParent(), s);
        EXPECT_DOUBLE_EQ(r->getPositionX(), c.at.x);
        EXPECT_DOUBLE_EQ(r->getPositionY(), c.at.y);
        EXPECT_EQ(r->getLocalZOrder(), S_stage::kRabbitZ);
        EXPECT_EQ(r->_isFlipX, c.mirrored);
        EXPECT_NE(r->getBone("banwt_yy"), nullptr);
        // Members of the show, before the lamps.
        EXPECT_EQ(s->members()[static_cast<std::size_t>(c.tag - 1)].get(), static_cast<StageMember*>(r.get()));
        // Nothing plays before the show's first wake.
        EXPECT_FALSE(r->_isDance.has_value());
    }
    pieceAtScreenX(*s, 200);
    for (int tag : {1, 2}) EXPECT_EQ(rabbit(tag)->currentMovement(), "banwt_hux");
    common::RoleNode* role = dancer();
    for (int tag : {1, 2}) {
        EXPECT_EQ(rabbit(tag)->_isDance, true);
        EXPECT_EQ(rabbit(tag)->currentMovement(), "banwut_tiaow");
    }
    s->roleTouchBegan(*role);
    for (int tag : {1, 2}) EXPECT_EQ(rabbit(tag)->currentMovement(), "banwt_hux");
    // The rabbits are made afresh at each visit and never saved.
    comeBack();
    EXPECT_EQ(stage()->danceRabbits().size(), 2u);
    EXPECT_EQ(h.layout().dump().find("DanceRabbit"), std::string::npos);
}

TEST_F(ParkRabbitTest, AskingForTheRunningMovementAgainLetsItRunOn) {
    enterAtTheStage();
    auto r = rabbit(1);
    r->playDance();
    h.wait(0.5);
    const double at = r->armature()->getMovementTime();
    r->playDance();
    h.frames(1);
    EXPECT_GT(r->armature()->getMovementTime(), at);
    r->playBreath();
    h.wait(0.5);
    const double breath = r->armature()->getMovementTime();
    r->playBreath();
    h.frames(1);
    EXPECT_GT(r->armature()->getMovementTime(), breath);
}

TEST_F(ParkRabbitTest, ATapOnTheAreaHopsABreathingRabbitWithItsShadowOnTheGround) {
    enterAtTheStage();
    auto r = rabbit(1);
    S_rabbit_normal* a = area(1);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->_rabbit.lock(), r);
    EXPECT_EQ(area(2)->_rabbit.lock(), rabbit(2));
    EXPECT_DOUBLE_EQ(a->getContentSize().width, S_rabbit_normal::kWidth);
    const double y = r->getPositionY();
    engine::BonePtr shadow = r->getBone("banwt_yy");
    const double shadowY = shadow->getPositionY();
    h.tap(inFrontOf(*a));
    EXPECT_EQ(plays(DanceRabbit::kTapSound), 1);
    EXPECT_TRUE(r->_isJump);
    h.wait(0.08);
    EXPECT_GT(r->getPositionY(), y + 10);
    EXPECT_LT(shadow->getPositionY(), shadowY - 10);
    // The rabbit on the screen and its shadow in the rabbit: together they stay put.
    EXPECT_NEAR(r->getPositionY() + shadow->getPositionY(), y + shadowY, 1e-6);
    h.wait(0.2);
    EXPECT_FALSE(r->_isJump);
    EXPECT_DOUBLE_EQ(r->getPositionY(), y);
    EXPECT_DOUBLE_EQ(shadow->getPositionY(), shadowY);

    // While it dances the tap sounds and nothing hops.
    dancer();
    h.tap(inFrontOf(*a));
    EXPECT_EQ(plays(DanceRabbit::kTapSound), 2);
    EXPECT_FALSE(r->_isJump);
    h.wait(0.1);
    EXPECT_DOUBLE_EQ(r->getPositionY(), y);
    // The area never takes a drop.
    auto* item = dropAt(*a, {40, 40}, {30, 30});
    EXPECT_FALSE(a->staticJudgeNode(*item));
}

TEST_F(ParkRabbitTest, ATapOnTheRabbitHopsItEvenWhileItDancesButNotTwiceAtOnce) {
    enterAtTheStage();
    dancer();
    auto r = rabbit(2);
    const double y = r->getPositionY();
    const engine::TouchEvent none{};
    EXPECT_TRUE(r->onTouchBegan2(0, 0, none));
    EXPECT_TRUE(r->onTouchBegan2(0, 0, none));
    EXPECT_EQ(plays(DanceRabbit::kTapSound), 1);
    h.wait(0.15);
    EXPECT_GT(r->getPositionY(), y + 20);
    h.wait(0.2);
    EXPECT_FALSE(r->_isTouch);
    EXPECT_DOUBLE_EQ(r->getPositionY(), y);
}

TEST_F(ParkRabbitTest, OnlyTheFirstRabbitOnScreenGivesTheBeatTwiceAStartAndALoop) {
    enterAtTheStage();
    dancer();
    // The dance loops every 1.6 s: beats 0.1 s and 0.8 s after its start and each loop.
    h.wait(0.05);
    EXPECT_EQ(beats(), 0);
    h.wait(0.1);
    EXPECT_EQ(beats(), 1);
    h.wait(0.7);
    EXPECT_EQ(beats(), 2);
    h.wait(1.6);
    EXPECT_EQ(beats(), 4);
    // A movement that completes (kind 1) or another movement gives none.
    rabbit(1)->movementHandler(common::ArmatureBase::kMovementComplete, "banwut_tiaow");
    rabbit(1)->movementHandler(common::ArmatureBase::kMovementStart, "banwt_hux");
    rabbit(2)->movementHandler(common::ArmatureBase::kMovementStart, "banwut_tiaow");
    const int before = beats();
    h.wait(1);
    EXPECT_EQ(beats() - before, 1);  // the next loop's first beat only

    // Off the right of the screen the rabbit is silent.
    pieceAtScreenX(*rabbit(1), zk::V::w() + 10);
    const int offScreen = beats();
    h.wait(3.3);
    EXPECT_EQ(beats(), offScreen);
}

// Taps as a child makes them at the stage: on the rabbit's drawn body it hops on its own,
// on the floor in front of it its tap area hops it, and where the rabbit's box holds no
// drawn bone the floor spotlight behind it takes the tap and switches.
TEST_F(ParkRabbitTest, TapsGoToWhatIsDrawnWhereTheFingerIs) {
    enterAtTheStage();
    h.wait(0.5);
    auto r = rabbit(1);
    ASSERT_EQ(r->currentMovement(), "banwt_hux");
    ASSERT_FALSE(r->armature()->getBones().empty()) << "the rabbit's skeleton file was not read";
    for (const char* bone : {"banwt_yy", "banwt_body", "banwt_head"}) EXPECT_NE(r->getBone(bone)->getDisplay(), nullptr);
    const engine::Rect rabbitBox = r->getWorldBoundingBox();

    // Its body: the rabbit's own hop; the same for the mirrored second rabbit.
    for (int tag : {1, 2}) {
        SCOPED_TRACE(tag);
        const engine::Sprite& body = *rabbit(tag)->getBone("banwt_body")->getDisplay();
        h.tap(body.convertToWorldSpace({body.getContentSize().width / 4, body.getContentSize().height / 2}));
        EXPECT_TRUE(rabbit(tag)->_isTouch);
        EXPECT_FALSE(rabbit(tag)->_isJump);
        EXPECT_FALSE(rabbit(3 - tag)->_isTouch);
        h.wait(0.4);
    }

    // The floor in front of its feet: the tap area's hop, with the shadow on the ground.
    S_rabbit_normal* a = area(1);
    h.tap(a->convertToWorldSpace({a->getContentSize().width / 2, 10}));
    EXPECT_TRUE(r->_isJump);
    h.wait(0.3);

    // The floor spotlight stands behind the rabbit, inside its box: a point of the lamp
    // where no bone of the rabbit is drawn reaches it.
    S_spotlight* floor = h.as<S_spotlight>("S_spotlight", 7);
    ASSERT_EQ(floor->_type, S_spotlight::kFloor);
    const engine::Rect lamp = floor->getWorldBoundingBox();
    std::optional<engine::Vec2> free;
    for (double y = lamp.minY() + 2; y < lamp.maxY() && !free; y += 4)
        for (double x = lamp.minX() + 2; x < lamp.maxX() && !free; x += 4)
            if (rabbitBox.containsPoint({x, y}) && !r->hitTest({x, y}) && !a->hitTest({x, y})) free = {x, y};
    ASSERT_TRUE(free.has_value());
    const int before = floor->_status;
    h.tap(*free);
    EXPECT_NE(floor->_status, before);
    EXPECT_FALSE(r->_isTouch);
    EXPECT_FALSE(r->_isJump);
}

// A damaged skeleton file in the resource folder: one warning, the rabbits stand as empty
// skeletons that take no taps, and the stage, its show and the rest of the park go on.
TEST_F(ParkRabbitTest, ADamagedRabbitFileLeavesEmptyRabbitsAndTheRestOfTheStageWorks) {
    zk::test::TempDir art;
    std::filesystem::create_directories(art / "bone");
    std::ofstream(art / "bone/banwt.json") << R"({"armatures": [{"name": "banwt", "size": [120, 180], "bones": [)";
    struct Restore {
        ~Restore() { engine::FileUtils::resetForTests(); }
    } restore;
    engine::FileUtils::instance().setResourceRoot(art.path().string());
    enterAtTheStage();
    int saying = 0;
    for (const std::string& line : logs) saying += line.find("skeleton file 'bone/banwt.json'") != std::string::npos;
    EXPECT_EQ(saying, 1);
    auto r = rabbit(1);
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->armature()->getBones().empty());
    EXPECT_EQ(r->getBone("banwt_yy"), nullptr);
    EXPECT_FALSE(r->hitTest(r->getWorldBoundingBox().center()));
    // The tap area still answers (its hop moves the rabbit's node), and the dancing goes on.
    S_rabbit_normal* a = area(1);
    h.tap(a->convertToWorldSpace({a->getContentSize().width / 2, 10}));
    EXPECT_EQ(plays(DanceRabbit::kTapSound), 1);
    EXPECT_TRUE(r->_isJump);
    dancer();
    EXPECT_EQ(r->_isDance, true);
    EXPECT_TRUE(h.errors.empty());
    // The disco ball's own file is not touched by it.
    EXPECT_NE(h.as<S_caideng>("S_caideng")->_armature->getBone("cd6"), nullptr);
}

}  // namespace
