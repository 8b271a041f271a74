/*
 * Exercises the stage and the platform beside it: where dropped nodes land, how dancers steer the
 * radio, how lit lamps steer the floor light, and when the show wakes and sleeps. A drop goes
 * through staticJudgeNode, which keeps the node on the stage or passes it to the platform. A
 * character kept on the stage starts dancing and is counted until roleTouchBegan takes it off.
 * comeBack() starts a new visit from the saved state, so pointers into the old scene must be
 * fetched again after it.
 */
#include <memory>
#include <vector>

#include "ParkFixture.h"
#include "locations/korvel_mermaidpark/app/park/node/S_platform.h"
#include "locations/korvel_mermaidpark/app/park/node/S_radio.h"
#include "locations/korvel_mermaidpark/app/park/node/S_stage.h"
#include "locations/korvel_mermaidpark/app/park/node/StageMember.h"

namespace {

using namespace korvel_mermaidpark;
using parktest::ParkTest;

// A member of the show that counts what the stage asks of it.
class CountingMember : public StageMember {
public:
    explicit CountingMember(bool lamp = false, bool lit = false) : lamp(lamp), lit(lit) {}
    void initStateDeal() override { ++inits; }
    void pauseCycleAct() override { ++pauses; }
    void resumeCycleAct() override { ++resumes; }
    bool countsAsLamp() const override { return lamp; }
    bool isLit() const override { return lit; }
    // The two flags are independent, so a member can be lit without being a lamp; such a member
    // must not enter the stage's count.
    bool lamp, lit;
    int inits = 0, pauses = 0, resumes = 0;
};

class ParkStageTest : public ParkTest {
protected:
    S_stage* stage() const { return h.as<S_stage>("S_stage"); }
    S_platform* platform() const { return h.as<S_platform>("S_platform"); }
    S_radio* radio() const { return h.as<S_radio>("S_radio"); }
    // The bottom centre of a node's box in the stage's units.
    engine::Vec2 bottomOnStage(const engine::Node& n) const {
        // Measured through the world box, so the anchor point plays no part and nodes under the
        // stage and under the platform can be compared in the same units.
        const engine::Rect b = n.getWorldBoundingBox();
        return stage()->convertToNodeSpace({b.midX(), b.minY()});
    }
    // Moves the world so that the stage's x on the screen is x, and lets the check run.
    void stageAtScreenX(double x) { pieceAtScreenX(*stage(), x); }
};

TEST_F(ParkStageTest, TheStageDropRuleSortsFloorWingsAndTheRest) {
    enter();
    S_stage* s = stage();
    ASSERT_NE(s, nullptr);
    ASSERT_NE(platform(), nullptr);
    ASSERT_DOUBLE_EQ(s->getContentSize().width, 800);
    const double w = 40;
    struct Case {
        const char* what;
        engine::Vec2 at;
        bool onStage;
        // Wing drops also end up under the platform, but at a spot the stage chooses. This flag
        // marks the drops whose spot the platform chooses through landingPoint.
        bool viaPlatformRule;
        engine::Vec2 expect;  // in stage units, unless the platform's rule applies
    };
    // Half the width is 20. A drop with x + 20 below 80 goes to the left wing and one with x above
    // 720 to the right wing, so 30 (sum 50) and 750 are wings. Exactly 80 or 720 is neither wing
    // nor floor and falls to the platform's rule, as does a y of 0 or less. On the floor 710, 400
    // is pulled in to 700, 260.
    const Case cases[] = {
        {"floor", {300, 200}, true, false, {300, 200}},
        {"floor, clamped", {100, 20}, true, false, {100, 130}},
        {"floor, clamped right and up", {710, 400}, true, false, {700, 260}},
        {"left wing", {30, 300}, false, false, {-20, 180}},
        {"left wing, low", {10, 40}, false, false, {-20, 90}},
        {"right wing", {750, 100}, false, false, {780, 120}},
        {"right wing, far", {1000, 400}, false, false, {880, 250}},
        {"at the bottom", {300, 0}, false, true, {}},
        {"below", {300, -30}, false, true, {}},
        {"x + w/2 exactly 80", {60, 200}, false, true, {}},
        {"x exactly 720", {720, 200}, false, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        common::DynamicNode* item = dropAt(*s, c.at, {w, 30});
        engine::Vec2 expect = c.expect;
        if (c.viaPlatformRule) {
            // Goes into the platform's units and back, so that the expected spot comes from
            // landingPoint itself and the bands are not repeated here.
            const engine::Vec2 p = platform()->convertToNodeSpace(s->convertToWorldSpace(c.at));
            expect = s->convertToNodeSpace(platform()->convertToWorldSpace(platform()->landingPoint(p, w)));
        }
        ASSERT_TRUE(s->staticJudgeNode(*item));
        // The node travels to its place, so its position is read only after it has had time to
        // arrive.
        h.wait(1);
        EXPECT_EQ(item->getParent(), c.onStage ? static_cast<engine::Node*>(s) : platform());
        const engine::Vec2 at = bottomOnStage(*item);
        EXPECT_NEAR(at.x, expect.x, 1e-6);
        EXPECT_NEAR(at.y, expect.y, 1e-6);
        // Items count nothing.
        EXPECT_EQ(s->_danceRoleNum, 0);
        EXPECT_EQ(s->_rabbitsDanceCount, 0);
        // Leaves stage and platform empty for the next case.
        item->removeFromParent(true);
    }
}

TEST_F(ParkStageTest, ThePlatformSortsNodesIntoItsBands) {
    enter();
    S_platform* p = platform();
    ASSERT_DOUBLE_EQ(p->getContentSize().width, 1000);
    const double w = 40;
    struct Case {
        engine::Vec2 at, expect;
    };
    // Several cases lie on either side of an edge. 339 belongs to the left band and is pulled to
    // 330, while 341 belongs to the middle and is pulled to 360. At the right, 1100, 89 is sent to
    // 1080, 80, but 1150, 90 is high enough to stay where it is.
    const Case cases[] = {
        {{100, 100}, {100, 155}},   {{10, 10}, {80, 155}},       {{339, 154}, {330, 155}},
        {{500, 150}, {500, 100}},   {{341, 10}, {360, 30}},      {{1099, 100}, {1099, 100}},
        {{1060, 50}, {1060, 50}},   {{1200, 10}, {1080, 30}},    {{1100, 89}, {1080, 80}},
        {{1150, 90}, {1150, 90}},   {{1300, 500}, {1200, 360}},  {{340, 100}, {340, 100}},
        {{200, 300}, {200, 300}},   {{900, 10}, {900, 30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.x << "," << c.at.y);
        // landingPoint only works out a position and moves nothing, so the bands can be checked
        // without a node.
        const engine::Vec2 got = p->landingPoint(c.at, w);
        EXPECT_NEAR(got.x, c.expect.x, 1e-6);
        EXPECT_NEAR(got.y, c.expect.y, 1e-6);
    }
    // The platform places what it is given there.
    common::DynamicNode* item = dropAt(*p, {100, 100}, {w, 30});
    ASSERT_TRUE(p->staticJudgeNode(*item));
    h.wait(1);
    const engine::Rect b = item->getWorldBoundingBox();
    const engine::Vec2 at = p->convertToNodeSpace({b.midX(), b.minY()});
    EXPECT_NEAR(at.x, 100, 1e-6);
    EXPECT_NEAR(at.y, 155, 1e-6);
}

TEST_F(ParkStageTest, DancersDrawADjChannelAndTheLastToLeaveBringsTheDayBack) {
    enter();
    S_stage* s = stage();
    S_radio* r = radio();
    auto* a = roleAt(*s, {300, 200}, "child", "8");
    auto* b = roleAt(*s, {500, 200}, "child", "9");
    // The dance and both counters start within this call, before the character has settled; the
    // checks below run without a wait.
    ASSERT_TRUE(s->staticJudgeNode(*a));
    EXPECT_TRUE(a->_isDancing);
    EXPECT_FALSE(a->_danceFast);
    EXPECT_EQ(s->_danceRoleNum, 1);
    EXPECT_EQ(s->_rabbitsDanceCount, 1);
    // Which DJ channel is drawn is not fixed, so it is remembered and later compared. A second
    // dancer must not draw a new one.
    const int dj = r->_soundIndex;
    EXPECT_NE(dj, S_radio::kDayChannel);
    ASSERT_TRUE(s->staticJudgeNode(*b));
    h.wait(1);
    EXPECT_EQ(s->_danceRoleNum, 2);
    EXPECT_EQ(r->_soundIndex, dj);
    // The dance starts from the place where the character came to rest, not from where it was let
    // go.
    EXPECT_NEAR(a->_danceInitPos.x, a->getPositionX(), 1e-6);
    EXPECT_NEAR(a->_danceInitPos.y, a->getPositionY(), 1e-6);

    s->changeFast();
    EXPECT_EQ(s->_isFast, 1);
    EXPECT_TRUE(a->_danceFast);
    EXPECT_TRUE(b->_danceFast);
    // A change of rhythm reaches the dancers already there without counting them again or changing
    // the channel.
    EXPECT_EQ(s->_danceRoleNum, 2);
    EXPECT_EQ(r->_soundIndex, dj);
    s->changeFast();
    EXPECT_FALSE(a->_danceFast);

    s->roleTouchBegan(*a);
    EXPECT_FALSE(a->_isDancing);
    EXPECT_EQ(s->_danceRoleNum, 1);
    // One dancer is left, so the DJ channel stays; the day channel returns only when the count
    // reaches 0.
    EXPECT_EQ(r->_soundIndex, dj);
    s->roleTouchBegan(*b);
    EXPECT_EQ(s->_danceRoleNum, 0);
    EXPECT_EQ(s->_rabbitsDanceCount, 0);
    EXPECT_EQ(r->_soundIndex, S_radio::kDayChannel);
    // Never below 0.
    s->roleTouchBegan(*b);
    EXPECT_EQ(s->_danceRoleNum, 0);
    EXPECT_EQ(s->_rabbitsDanceCount, 0);
}

TEST_F(ParkStageTest, RolesLeftOnTheStageDanceAgainAtTheRhythmLeft) {
    enter();
    auto* a = roleAt(*stage(), {300, 200}, "child");
    ASSERT_TRUE(stage()->staticJudgeNode(*a));
    h.wait(1);
    stage()->changeFast();
    const int dj = radio()->_soundIndex;
    comeBack();
    S_stage* s = stage();
    EXPECT_EQ(s->_isFast, 1);
    // The returning character is counted once, as if it had just been put on the stage.
    EXPECT_EQ(s->_danceRoleNum, 1);
    EXPECT_EQ(s->_rabbitsDanceCount, 1);
    common::RoleNode* back = nullptr;
    for (const auto& c : s->getChildren())
        if (auto* r = dynamic_cast<common::RoleNode*>(c.get())) back = r;
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->_isDancing);
    EXPECT_TRUE(back->_danceFast);
    EXPECT_EQ(radio()->_soundIndex, dj);
    // Without dancers a saved DJ channel gives way to the day channel.
    s->roleTouchBegan(*back);
    // Takes the character out of the saved layout too; otherwise it would be back and dancing at
    // the next visit.
    common::ZimoTool::instance().removeData(*back);
    back->removeFromParent(true);
    // Puts the radio on a DJ channel with nobody dancing, the state that the next visit has to
    // correct.
    radio()->playDj();
    comeBack();
    EXPECT_EQ(stage()->_danceRoleNum, 0);
    EXPECT_EQ(radio()->_soundIndex, S_radio::kDayChannel);
}

TEST_F(ParkStageTest, TheFloorLightShowsWhileAnyLampIsLit) {
    enter();
    S_stage* s = stage();
    // The count is set by hand and the floor light brought in line with it, so that the next
    // closeLight puts out the last lamp whatever the layout contains.
    s->_lightNum = 1;
    s->loadParticle();
    s->closeLight();
    EXPECT_EQ(s->_lightNum, 0);
    EXPECT_EQ(s->_particle, nullptr);
    EXPECT_EQ(s->_myInfo->params["lightNum"], 0);
    // Closing with nothing lit must leave the count at 0 and not at -1.
    s->closeLight();
    EXPECT_EQ(s->_lightNum, 0);
    s->openLight();
    EXPECT_EQ(s->_lightNum, 1);
    ASSERT_NE(s->_particle, nullptr);
    EXPECT_EQ(s->_particle->getParent(), s);
    auto first = s->_particle;
    s->openLight();
    EXPECT_EQ(s->_lightNum, 2);
    // A second lamp raises the count but keeps the same floor light; none is built on top of it.
    EXPECT_EQ(s->_particle, first);
    EXPECT_EQ(s->_myInfo->params["lightNum"], 2);
}

TEST_F(ParkStageTest, TheShowWakesOnceNearTheScreenAndSleepsOffItsRightEdge) {
    enter();
    S_stage* s = stage();
    auto m = std::make_shared<CountingMember>();
    s->addMember(m);
    stageAtScreenX(2000);
    EXPECT_FALSE(s->_initFinish);
    // A show that has not woken yet is not told to pause either, although the stage is past the
    // limit.
    EXPECT_EQ(m->inits + m->resumes + m->pauses, 0);
    // The limit is 1660: at 1659 the show is awake, at 1660 it sleeps.
    stageAtScreenX(1659);
    EXPECT_TRUE(s->_initFinish);
    EXPECT_FALSE(s->_sleepActive);
    EXPECT_EQ(m->inits, 1);
    EXPECT_EQ(m->resumes, 1);
    EXPECT_EQ(m->pauses, 0);
    // Far to the left is still awake: only the right-hand limit counts.
    stageAtScreenX(-5000);
    EXPECT_EQ(m->pauses, 0);
    stageAtScreenX(1660);
    EXPECT_EQ(m->pauses, 1);
    EXPECT_TRUE(s->_sleepActive);
    stageAtScreenX(100);
    // Later wakes only resume. The members' saved state is dealt with once per visit, so inits
    // stays at 1 while resumes goes to 2.
    EXPECT_EQ(m->inits, 1);
    EXPECT_EQ(m->resumes, 2);
    EXPECT_EQ(m->pauses, 1);
}

TEST_F(ParkStageTest, TheFirstWakeTakesTheLitCountFromTheLamps) {
    // Removes the layout's own lamps, so that the members added below are the only ones that can
    // be counted.
    withoutStageLamps();
    enter();
    S_stage* s = stage();
    s->_lightNum = 3;  // saved out of step: one lamp is lit
    // A lit lamp, an unlit lamp and a lit member that is no lamp: only the first counts, which
    // corrects 3 to 1.
    std::vector<std::shared_ptr<CountingMember>> held = {std::make_shared<CountingMember>(true, true),
                                                         std::make_shared<CountingMember>(true, false),
                                                         std::make_shared<CountingMember>(false, true)};
    for (const auto& m : held) s->addMember(m);
    stageAtScreenX(500);
    EXPECT_EQ(s->_lightNum, 1);
    EXPECT_EQ(s->_myInfo->params["lightNum"], 1);
    EXPECT_NE(s->_particle, nullptr);
    // With every lamp off the floor light stays off.
    comeBack();
    s = stage();
    s->_lightNum = 2;
    held = {std::make_shared<CountingMember>(true, false)};
    // The new visit has a new stage, so a member has to be added again before the show wakes.
    s->addMember(held.front());
    stageAtScreenX(500);
    EXPECT_EQ(s->_lightNum, 0);
    EXPECT_EQ(s->_particle, nullptr);
}

}  // namespace
