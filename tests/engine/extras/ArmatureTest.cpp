#include <tuple>

#include "ExtrasTest.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/skeleton/Armature.h"
#include "engine/skeleton/ArmatureDataCache.h"

namespace {

using engine::Armature;
using engine::ArmatureData;
using Kind = Armature::MovementEventType;
using Event = std::tuple<std::uint64_t, int, std::string>;  // frame, kind number, movement

ArmatureData rabbit() {
    ArmatureData d;
    d.name = "rabbit";
    d.size = {150, 200};
    d.bones = {{"body", "", {75, 60}, {80, 100}}, {"head", "body", {40, 110}, {60, 60}}, {"shadow", "", {75, 0}, {90, 20}}};
    d.movements = {{"breath", 1.0, true}, {"hop", 0.5, false}};
    return d;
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

    engine::ArmaturePtr armature;
    std::vector<Event> events;
};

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

TEST_F(ArmatureTest, PauseKeepsTheTimingOfMovementAndBoneActions) {
    bool hopDone = false;
    auto head = armature->getBone("head");
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->getParent(), armature->getBone("body").get());
    head->runAction(engine::Sequence::create(
        {engine::DelayTime::create(0.5), engine::CallFunc::create([&] { hopDone = true; })}));
    armature->play("breath");
    stepFrames(10);
    armature->pauseAnimation();
    stepFrames(100);
    EXPECT_FALSE(hopDone);
    EXPECT_EQ(events.size(), 1u);  // only the Start
    armature->resumeAnimation();
    stepFrames(20);  // 30 frames of running: the bone's 0.5 s are up
    EXPECT_TRUE(hopDone);
    stepFrames(29);
    EXPECT_EQ(events.size(), 1u);
    stepFrames(1);  // frame 160 = 60 running frames
    EXPECT_EQ(events.back(), (Event{160, 2, "breath"}));
}

TEST_F(ArmatureTest, UnknownMovementOrSpeedAreLoggedAndHandled) {
    EXPECT_FALSE(armature->play("dance"));
    EXPECT_EQ(warningsAbout("dance"), 1u);
    EXPECT_FALSE(armature->isPlaying());

    EXPECT_TRUE(armature->play("breath", 0));
    EXPECT_EQ(armature->getSpeed(), 1);
    EXPECT_EQ(warningsAbout("taken as 1"), 1u);
}

TEST_F(ArmatureTest, LoadingByFileFindsRegisteredDataOrGivesAnEmptyArmature) {
    engine::ArmatureDataCache::instance().add("bone/rabbit_for_test", rabbit());
    auto found = Armature::createFromFile("bone/rabbit_for_test", "rabbit");
    EXPECT_NE(found->getBone("shadow"), nullptr);
    EXPECT_TRUE(found->hasMovement("hop"));
    EXPECT_TRUE(warnings.empty());

    auto missing = Armature::createFromFile("bone/not_shipped_for_test", "ghost");
    Armature::createFromFile("bone/not_shipped_for_test", "ghost");
    EXPECT_EQ(warningsAbout("not_shipped_for_test"), 1u);
    EXPECT_EQ(missing->getName(), "ghost");
    EXPECT_TRUE(missing->getBones().empty());
    EXPECT_EQ(missing->getBone("cd2"), nullptr);
    EXPECT_FALSE(missing->play("zhuan", 0.7));
    engine::ArmatureDataCache::instance().clear();
}

}  // namespace
