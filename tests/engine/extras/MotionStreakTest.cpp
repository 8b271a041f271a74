#include "ExtrasTest.h"
#include "engine/streak/MotionStreak.h"

namespace {

using engine::MotionStreak;
using engine::Vec2;

using MotionStreakTest = ExtrasTest;

std::vector<Vec2> positions(const MotionStreak& streak) {
    std::vector<Vec2> out;
    for (const auto& p : streak.getPoints()) out.push_back(p.position);
    return out;
}

TEST_F(MotionStreakTest, FollowsItsPositionInSegmentsAndFadesOldPoints) {
    auto streak = MotionStreak::create(3, 10, 20, {178, 87, 207});
    scene->addChild(streak);
    stepFrames(1);  // first point where it stands
    streak->setPosition(6, 0);
    stepFrames(1);  // 6 < 10 from the last point: none
    streak->setPosition(12, 0);
    stepFrames(1);  // frame 3
    EXPECT_EQ(positions(*streak), (std::vector<Vec2>{{0, 0}, {12, 0}}));

    // The point of frame 1 lives 3 s: gone in frame 181; the one of frame 3 in 183,
    // when the trail is empty and the streak lays a point where it stands.
    stepFrames(177);
    EXPECT_EQ(streak->getPoints().size(), 2u);
    stepFrames(1);
    EXPECT_EQ(positions(*streak), (std::vector<Vec2>{{12, 0}}));
    stepFrames(2);
    ASSERT_EQ(streak->getPoints().size(), 1u);
    EXPECT_EQ(streak->getPoints()[0].age, 0);
}

TEST_F(MotionStreakTest, ResetBeforeAJumpDrawsNoLineAcross) {
    auto streak = MotionStreak::create(3, 10, 20, {178, 87, 207});
    scene->addChild(streak);
    for (int x = 0; x <= 100; x += 20) {
        streak->setPosition(x, 0);
        stepFrames(1);
    }
    EXPECT_EQ(streak->getPoints().size(), 6u);
    streak->reset();
    EXPECT_TRUE(streak->getPoints().empty());
    streak->setPosition(500, 300);
    stepFrames(1);
    EXPECT_EQ(positions(*streak), (std::vector<Vec2>{{500, 300}}));
}

}  // namespace
