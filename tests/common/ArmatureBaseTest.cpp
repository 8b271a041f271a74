/*
 * Builds a small skeleton from JSON text, puts it in the shared ArmatureDataCache and checks the
 * piece created from it: its box, mirroring, movement events, pausing and bones. The cache has to
 * be filled before a piece is created, because the piece finds its data there by file and armature
 * name. Time passes only through the Director's frames, so a piece that is to play must hang in
 * the running scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "common/bases/ArmatureBase.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/skeleton/ArmatureDataCache.h"
#include "engine/skeleton/ArmatureFile.h"
#include "zk/core/Class.h"

namespace {

// Records the movement events it is told.
class RecordingSkeleton : public common::ArmatureBase {
public:
    // In these tests kind 0 arrives when a movement starts, 1 when it has played to its end and 2
    // when a looping one completes a round.
    void movementHandler(int kind, const std::string& movement) override { events.emplace_back(kind, movement); }
    std::vector<std::pair<int, std::string>> events;
};

// A body over a shadow in a box of 120 x 180; "breath" loops, "hop" plays once.
engine::ArmatureData hopper() {
    engine::ArmatureFile::Result r = engine::ArmatureFile::parse(R"({"armatures": [{
        "name": "hopper", "size": [120, 180],
        "bones": [{"name": "body", "position": [60, 15], "display": {"picture": "test/body.png", "at": [0, 45]}},
                  {"name": "shadow", "position": [60, 5], "display": {"picture": "test/shadow.png"}}],
        "movements": [{"name": "breath", "duration": 1, "loop": 0}, {"name": "hop", "duration": 0.5}]}]})");
    EXPECT_TRUE(r.errors.empty());
    // If parsing gave nothing, the check above reports it and an empty skeleton is returned, since
    // front() on an empty vector is undefined.
    return r.armatures.empty() ? engine::ArmatureData{} : r.armatures.front();
}

class ArmatureBaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director::reset();
        // The key must be the same text that make() sets as "file".
        engine::ArmatureDataCache::instance().add("bone/hopper_for_test", hopper());
        scene = engine::Scene::create();
        engine::Director::instance().runWithScene(scene);
    }
    void TearDown() override {
        // The cache outlives the fixture, so the test skeleton is taken out before other tests
        // run.
        engine::ArmatureDataCache::instance().clear();
        engine::Director::reset();
    }
    // Taken by value because two keys are added. Called with {} it gets a JSON null, which turns
    // into an object at the first key.
    std::shared_ptr<RecordingSkeleton> make(nlohmann::json params) {
        params["file"] = "bone/hopper_for_test";
        params["armatureName"] = "hopper";
        auto s = zk::create<RecordingSkeleton>(params);
        scene->addChild(s);
        return s;
    }
    static void frames(int n) { engine::Director::instance().stepFrames(n); }
    engine::ScenePtr scene;
};

TEST_F(ArmatureBaseTest, ThePieceTakesTheSkeletonsBoxAndMirrorsInsideIt) {
    struct Case {
        bool flip;
        double scaleX, x;
    };
    // A scale of -1 mirrors around the skeleton's own origin and would throw it out of the box to
    // the left. Moving it by the width, 120, brings it back: a point at 10 lands at 110, and the
    // body at 60 stays.
    for (const Case& c : {Case{false, 1, 0}, Case{true, -1, 120}}) {
        SCOPED_TRACE(c.flip);
        auto s = make({{"position", {400, 300}}, {"isFlipX", c.flip}});
        ASSERT_NE(s->armature(), nullptr);
        EXPECT_EQ(s->getContentSize().width, 120);
        EXPECT_EQ(s->getContentSize().height, 180);
        const engine::Rect box = s->getWorldBoundingBox();
        // The position is the middle of the box, which therefore spans 340 to 460 across and 210
        // to 390 upwards.
        EXPECT_DOUBLE_EQ(box.midX(), 400);
        EXPECT_DOUBLE_EQ(box.midY(), 300);
        EXPECT_DOUBLE_EQ(s->armature()->getScaleX(), c.scaleX);
        EXPECT_DOUBLE_EQ(s->armature()->getPositionX(), c.x);
        EXPECT_NE(s->getBone("shadow"), nullptr);
        EXPECT_EQ(s->getBone("tail"), nullptr);
    }
}

TEST_F(ArmatureBaseTest, MovementEventsReachTheHandlerWithTheirKinds) {
    auto s = make({});
    ASSERT_TRUE(s->play("hop", 2));  // 0.5 s at double speed: 15 frames
    // One frame more than the 15 needed, so the end has surely been reported.
    frames(16);
    EXPECT_EQ(s->events, (std::vector<std::pair<int, std::string>>{{0, "hop"}, {1, "hop"}}));
    EXPECT_FALSE(s->isPlaying());
    s->events.clear();
    ASSERT_TRUE(s->play("breath"));
    // A round of "breath" takes 60 frames, so 61 complete one round and not a second: a single
    // event of kind 2.
    frames(61);
    EXPECT_EQ(s->events, (std::vector<std::pair<int, std::string>>{{0, "breath"}, {2, "breath"}}));
    EXPECT_EQ(s->currentMovement(), "breath");
    EXPECT_FALSE(s->play("dance"));
}

TEST_F(ArmatureBaseTest, PausingKeepsTheMovementWhereItStood) {
    auto s = make({});
    s->play("breath");
    // Well inside the 60-frame round, so the five frames after resuming reach about frame 25 and
    // the time cannot wrap to a smaller value.
    frames(20);
    const double at = s->armature()->getMovementTime();
    s->pauseAnimation();
    frames(30);
    EXPECT_DOUBLE_EQ(s->armature()->getMovementTime(), at);
    s->resumeAnimation();
    frames(5);
    EXPECT_GT(s->armature()->getMovementTime(), at);
    s->stop();
    EXPECT_EQ(s->currentMovement(), "");
}

TEST_F(ArmatureBaseTest, BonesShowAndHide) {
    auto s = make({});
    s->setBoneVisible("body", false);
    EXPECT_FALSE(s->getBone("body")->isVisible());
    // The third argument is the opacity given to the bone as it is shown.
    s->setBoneVisible("body", true, 100);
    EXPECT_TRUE(s->getBone("body")->isVisible());
    EXPECT_EQ(s->getBone("body")->getOpacity(), 100);
    s->setBoneVisible("tail", true);  // no such bone: nothing happens
}

TEST_F(ArmatureBaseTest, AnUnknownSkeletonGivesAnEmptyPiece) {
    // Created directly, because make() would overwrite both names with those of the known
    // skeleton.
    auto s = zk::create<RecordingSkeleton>({{"file", "bone/none_for_test"}, {"armatureName", "ghost"}});
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getBone("shadow"), nullptr);
    EXPECT_FALSE(s->play("breath"));
}

}  // namespace
