#include <tuple>

#include "ExtrasTest.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/JumpBy.h"
#include "engine/actions/Sequence.h"
#include "engine/skeleton/Armature.h"
#include "engine/skeleton/ArmatureDataCache.h"
#include "engine/skeleton/ArmatureFile.h"

namespace {

using engine::Armature;
using engine::ArmatureData;
using engine::BonePose;
using Kind = Armature::MovementEventType;
using Event = std::tuple<std::uint64_t, int, std::string>;  // frame, kind number, movement

// A rabbit of three bones: a body with a head on it, and a shadow. "breath" loops for
// ever in 1 s, "hop" plays once in 0.5 s, "wave" three times in 0.25 s.
constexpr const char* kRabbit = R"({"armatures": [{
  "name": "rabbit", "size": [150, 200],
  "bones": [
    {"name": "body", "position": [75, 10], "display": {"picture": "test/body.png", "at": [0, 50]}},
    {"name": "head", "parent": "body", "position": [0, 100], "display": {"picture": "test/head.png", "at": [0, 30]}},
    {"name": "shadow", "position": [75, 0], "z": 0, "display": {"picture": "test/shadow.png"}},
    {"name": "joint", "position": [10, 10]}
  ],
  "movements": [
    {"name": "breath", "duration": 1, "loop": 0,
     "tracks": {"body": {"position": [{"t": 0, "v": [0, 0]}, {"t": 1, "v": [0, 20]}]}}},
    {"name": "hop", "duration": 0.5, "fadeIn": 0.5,
     "tracks": {"body": {"position": [{"t": 0, "v": [40, 0]}, {"t": 0.5, "v": [40, 0]}]}}},
    {"name": "wave", "duration": 0.25, "loop": 3}
  ]}]})";

ArmatureData rabbit() {
    engine::ArmatureFile::Result r = engine::ArmatureFile::parse(kRabbit);
    EXPECT_TRUE(r.errors.empty());
    return r.armatures.empty() ? ArmatureData{} : r.armatures.front();
}

class ArmatureTest : public ExtrasTest {
protected:
    void SetUp() override {
        ExtrasTest::SetUp();
        armature = Armature::create(rabbit());
        armature->setMovementHandler([this](Armature&, Kind kind, const std::string& name) {
            events.emplace_back(frame(), static_cast<int>(kind), name);
        });
        scene->addChild(armature);
    }
    engine::Vec2 bodyOffset() const { return armature->getBone("body")->getPose().offset; }

    engine::ArmaturePtr armature;
    std::vector<Event> events;
};

// One channel's keys, read from the file form, and what they give between, on and
// beyond them.
TEST(BoneTrackTest, KeysInterpolateAlongTheirEasingAndHoldBeyondTheEnds) {
    struct Case {
        const char* keys;  // a track of bone "b" in a movement of 2 s
        double t;
        BonePose want;
    };
    auto pos = [](double x, double y) { return BonePose{{x, y}}; };
    auto turn = [](double r) { return BonePose{{}, r}; };
    const Case cases[] = {
        {R"("position": [{"t": 0.5, "v": [10, 20]}, {"t": 1.5, "v": [30, 0]}])", 0, pos(10, 20)},
        {R"("position": [{"t": 0.5, "v": [10, 20]}, {"t": 1.5, "v": [30, 0]}])", 0.75, pos(15, 15)},
        {R"("position": [{"t": 0.5, "v": [10, 20]}, {"t": 1.5, "v": [30, 0]}])", 1.5, pos(30, 0)},
        {R"("position": [{"t": 0.5, "v": [10, 20]}, {"t": 1.5, "v": [30, 0]}])", 2, pos(30, 0)},
        // The easing of the key a segment starts at: t^2 half way gives a quarter.
        {R"("rotation": [{"t": 0, "v": 0, "ease": "in"}, {"t": 2, "v": 100}])", 1, turn(25)},
        {R"("rotation": [{"t": 0, "v": 0, "ease": "in", "rate": 3}, {"t": 2, "v": 80}])", 1, turn(10)},
        {R"("rotation": [{"t": 0, "v": 0, "ease": "sineInOut"}, {"t": 2, "v": 100}])", 1, turn(50)},
        {R"("rotation": [{"t": 0, "v": 0, "ease": "linear"}, {"t": 1, "v": 360}, {"t": 2, "v": 0}])", 1.5, turn(180)},
        // Two keys at one time jump.
        {R"("rotation": [{"t": 0, "v": 0}, {"t": 1, "v": 10}, {"t": 1, "v": 50}, {"t": 2, "v": 50}])", 1, turn(50)},
        {R"("rotation": [{"t": 0, "v": 0}, {"t": 1, "v": 10}, {"t": 1, "v": 50}, {"t": 2, "v": 50}])", 0.999, turn(9.99)},
        // A number scales both ways; channels without keys stay at rest.
        {R"("scale": [{"t": 0, "v": 1}, {"t": 2, "v": [2, 3]}])", 1, BonePose{{}, 0, 1.5, 2}},
        {R"("opacity": [{"t": 0, "v": 255}, {"t": 2, "v": 55}])", 1, BonePose{{}, 0, 1, 1, 155}},
        {R"("opacity": [{"t": 0, "v": 0, "ease": "backIn"}, {"t": 2, "v": 255}])", 0.5, BonePose{}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.keys) + " at " + std::to_string(c.t));
        const std::string text = std::string(R"({"armatures": [{"name": "a", "size": [1, 1], "bones": [{"name": "b"}],
            "movements": [{"name": "m", "duration": 2, "tracks": {"b": {)") + c.keys + "}}}]}]}";
        engine::ArmatureFile::Result r = engine::ArmatureFile::parse(text);
        ASSERT_TRUE(r.errors.empty()) << r.errors.front().message;
        const BonePose got = r.armatures.at(0).movements.at(0).tracks.at(0).sample(c.t);
        EXPECT_NEAR(got.offset.x, c.want.offset.x, 1e-9);
        EXPECT_NEAR(got.offset.y, c.want.offset.y, 1e-9);
        EXPECT_NEAR(got.rotation, c.want.rotation, 1e-9);
        EXPECT_NEAR(got.scaleX, c.want.scaleX, 1e-9);
        EXPECT_NEAR(got.scaleY, c.want.scaleY, 1e-9);
        if (std::string(c.keys).find("backIn") != std::string::npos) EXPECT_EQ(got.opacity, 0);  // kept in 0..255
        else EXPECT_NEAR(got.opacity, c.want.opacity, 1e-9);
    }
}

TEST_F(ArmatureTest, EventsComeInOrderAtExactFramesForEachSpeed) {
    // A 1 s loop completes every 1 / speed seconds after play().
    const std::vector<std::pair<double, std::uint64_t>> cases{{1, 60}, {0.5, 120}, {0.7, 86}, {2, 30}};
    for (const auto& [speed, framesPerLoop] : cases) {
        SCOPED_TRACE(speed);
        events.clear();
        const std::uint64_t start = frame();
        ASSERT_TRUE(armature->play("breath", speed));
        stepFrames(static_cast<int>(2 * framesPerLoop));
        EXPECT_EQ(events, (std::vector<Event>{{start + 1, 0, "breath"},
                                               {start + framesPerLoop, 2, "breath"},
                                               {start + 2 * framesPerLoop, 2, "breath"}}));
        EXPECT_TRUE(armature->isPlaying());
    }
}

TEST_F(ArmatureTest, ALoopCountGivesLoopCompletesThenOneComplete) {
    armature->play("wave");  // 0.25 s = 15 frames, three passes
    stepFrames(60);
    EXPECT_EQ(events, (std::vector<Event>{{1, 0, "wave"}, {15, 2, "wave"}, {30, 2, "wave"}, {45, 1, "wave"}}));
    EXPECT_FALSE(armature->isPlaying());
    EXPECT_EQ(armature->getCurrentMovement(), "wave");
}

TEST_F(ArmatureTest, AMovementThatDoesNotLoopCompletesOnceAndKeepsItsName) {
    armature->play("breath");
    stepFrames(70);
    events.clear();
    armature->play("hop");  // after frame 70
    stepFrames(60);
    EXPECT_EQ(events, (std::vector<Event>{{71, 0, "hop"}, {100, 1, "hop"}}));
    EXPECT_FALSE(armature->isPlaying());
    EXPECT_EQ(armature->getCurrentMovement(), "hop");

    armature->stop();
    EXPECT_EQ(armature->getCurrentMovement(), "");
}

TEST_F(ArmatureTest, AHandlerThatPlaysAnotherMovementDropsTheRestOfTheOld) {
    armature->setMovementHandler([this](Armature& a, Kind kind, const std::string& name) {
        events.emplace_back(frame(), static_cast<int>(kind), name);
        if (kind == Kind::LoopComplete) a.play("hop");
    });
    armature->play("breath", 2);  // loop of 30 frames
    stepFrames(90);
    EXPECT_EQ(events,
              (std::vector<Event>{{1, 0, "breath"}, {30, 2, "breath"}, {31, 0, "hop"}, {60, 1, "hop"}}));
}

TEST_F(ArmatureTest, TheKeysPoseTheBonesOnTheClockAndAFadeInTakesOverFromThePoseBefore) {
    armature->play("breath");
    stepFrames(30);  // half a loop: the body 10 up
    EXPECT_NEAR(bodyOffset().y, 10, 1e-6);
    EXPECT_NEAR(armature->getBone("body")->getPoseNode().getPositionY(), 10, 1e-6);
    // The head rides on the body's pose, its own rest kept.
    const engine::Vec2 head = armature->getBone("head")->convertToWorldSpace({0, 0});
    EXPECT_NEAR(head.y, armature->convertToWorldSpace({0, 10 + 100 + 10}).y, 1e-6);
    // At half speed the same pose comes after twice the frames.
    armature->play("breath", 0.5);
    stepFrames(60);
    EXPECT_NEAR(bodyOffset().y, 10, 1e-6);

    // "hop" fades in over its whole 0.5 s from where the body stood (0, 10) to (40, 0).
    armature->play("hop");
    EXPECT_NEAR(bodyOffset().y, 10, 1e-6);
    stepFrames(15);
    EXPECT_NEAR(bodyOffset().x, 20, 1e-6);
    EXPECT_NEAR(bodyOffset().y, 5, 1e-6);
    stepFrames(30);
    EXPECT_NEAR(bodyOffset().x, 40, 1e-6);  // completed on its last pose
    EXPECT_NEAR(bodyOffset().y, 0, 1e-6);
    // Stopped, the bones stay where they stood.
    armature->stop();
    stepFrames(5);
    EXPECT_NEAR(bodyOffset().x, 40, 1e-6);
}

TEST_F(ArmatureTest, AnActionOnABoneAddsToItsMovement) {
    auto body = armature->getBone("body");
    armature->play("breath");
    body->runAction(engine::JumpBy::create(1, {0, 0}, 30, 1));
    stepFrames(30);  // the jump at its top, the breath half way
    const double y = body->getPoseNode().convertToWorldSpace({0, 0}).y;
    EXPECT_NEAR(y, armature->convertToWorldSpace({0, 10 + 30 + 10}).y, 1e-6);
    stepFrames(30);
    EXPECT_DOUBLE_EQ(body->getPositionY(), 10);  // the jump ends at rest
}

TEST_F(ArmatureTest, PauseKeepsTheTimingOfMovementAndBoneActions) {
    bool hopDone = false;
    auto head = armature->getBone("head");
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->getParentBone(), armature->getBone("body").get());
    head->runAction(engine::Sequence::create(
        {engine::DelayTime::create(0.5), engine::CallFunc::create([&] { hopDone = true; })}));
    armature->play("breath");
    stepFrames(10);
    armature->pauseAnimation();
    const engine::Vec2 held = bodyOffset();
    stepFrames(100);
    EXPECT_FALSE(hopDone);
    EXPECT_EQ(bodyOffset(), held);
    EXPECT_EQ(events.size(), 1u);  // only the Start
    armature->resumeAnimation();
    stepFrames(20);  // 30 frames of running: the bone's 0.5 s are up
    EXPECT_TRUE(hopDone);
    stepFrames(29);
    EXPECT_EQ(events.size(), 1u);
    stepFrames(1);  // frame 160 = 60 running frames
    EXPECT_EQ(events.back(), (Event{160, 2, "breath"}));
}

// The armature at (100, 100): the body's box is 100 x 100 around (175, 160) (a picture
// without a row is a 100 x 100 placeholder), the head's above it, the shadow's around
// (175, 100). Bare joints and hidden or transparent bones take nothing.
TEST_F(ArmatureTest, TouchesHitTheShownBonesOnly) {
    armature->setPosition(100, 100);
    stepFrames(1);
    struct Case {
        engine::Vec2 at;
        bool hit;
    };
    const Case cases[] = {
        {{175, 160}, true}, {{175, 250}, true}, {{175, 60}, true},   // body, head, shadow
        {{110, 110}, false},                                         // the bare joint
        {{240, 160}, false}, {{100, 290}, false},                    // inside the box, no bone there
    };
    for (const Case& c : cases) EXPECT_EQ(armature->hitTest(c.at), c.hit) << c.at.x << "," << c.at.y;
    // The head hangs on the body: hiding the body hides both.
    armature->getBone("body")->setVisible(false);
    EXPECT_FALSE(armature->hitTest({175, 160}));
    EXPECT_FALSE(armature->hitTest({175, 250}));
    EXPECT_TRUE(armature->hitTest({175, 60}));
    armature->getBone("body")->setVisible(true);
    armature->getBone("shadow")->setOpacity(0);
    EXPECT_FALSE(armature->hitTest({175, 40}));
    EXPECT_TRUE(armature->hitTest({175, 160}));
    armature->setVisible(false);
    EXPECT_FALSE(armature->hitTest({175, 160}));
}

TEST_F(ArmatureTest, UnknownMovementOrSpeedAreLoggedAndHandled) {
    EXPECT_FALSE(armature->play("dance"));
    EXPECT_EQ(warningsAbout("dance"), 1u);
    EXPECT_FALSE(armature->isPlaying());

    EXPECT_TRUE(armature->play("breath", 0));
    EXPECT_EQ(armature->getSpeed(), 1);
    EXPECT_EQ(warningsAbout("taken as 1"), 1u);
}

}  // namespace
