/*
 * Puts toys, balls and characters on the ball pit's slide and checks which ones it takes, how they
 * travel and where in the pit they end. A test enters the shop, places a thing at a point of the
 * slide and hands it to staticJudgeNode directly, so no touch is involved. It then lets time run
 * to a moment mid-slide or past the end and compares the thing's parent, flags, place and turn.
 */
#include <string>

#include "ToyshopFixture.h"
#include "common/objects/RoleNode.h"
#include "locations/korvel_mall/app/toyshop/node/S_oceanUnder.h"
#include "locations/korvel_mall/app/toyshop/node/S_slide.h"

namespace {

using korvel_mall::toyshop::S_oceanUnder;
using korvel_mall::toyshop::S_slide;

class SlideTest : public toyshoptest::ToyshopTest {
protected:
    // The lookup result is dereferenced at once, so enter() has to come first. The node is looked
    // up on each call, which lets the same accessor serve after reenter().
    S_oceanUnder& pit() const { return *h.as<S_oceanUnder>("S_oceanUnder"); }
    S_slide& slide() const { return *h.as<S_slide>("S_slide"); }
    // The slide's landing point in the pit's units (the bottom of a thing that slid).
    engine::Vec2 landing() const { return pit().convertToNodeSpace(slide().convertToWorldSpace(S_slide::kLanding)); }
    common::DynamicNode* dropOnSlide(engine::Vec2 ref, engine::Size size, const char* type = "D_toy") {
        common::DynamicNode* thing = itemAt(slide(), ref, size, type);
        if (thing) slide().staticJudgeNode(*thing);
        return thing;
    }
    // Searches the pit's direct children and returns the first D_toy, or null when there is none.
    const common::DynamicNode* toyInPit() const {
        for (const auto& c : pit().getChildren())
            if (auto* d = dynamic_cast<const common::DynamicNode*>(c.get()); d && d->typeName() == "D_toy") return d;
        return nullptr;
    }
};

TEST_F(SlideTest, WhatTheSlideTakesAndWhatGoesOnToThePit) {
    enter();
    ASSERT_EQ(slide().getParent(), &pit());
    EXPECT_DOUBLE_EQ(slide()._size, S_slide::kSize);
    struct Case {
        const char* name;
        engine::Vec2 ref;
        engine::Size size;  // at slide scale
        bool slides;
    };
    // Each refused case breaks one limit and keeps the other values at ones that slide. The sizes
    // 200.01 and 185.01 lie just past the limits, so exactly 200 or 185 is not tested here.
    const Case cases[] = {
        {"a small item over the ladder", {200, 150}, {60, 60}, true},
        {"199 wide still slides", {200, 150}, {199, 60}, true},
        {"200 wide does not", {200, 150}, {200.01, 60}, false},
        {"185 tall does not", {200, 150}, {60, 185.01}, false},
        {"too low", {200, 80}, {60, 60}, false},
        {"left of the strip", {-5, 150}, {60, 60}, false},
        {"right of the strip", {420, 150}, {60, 60}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Items take 0.9 of their size on the slide, which itself shows at 0.9.
        common::DynamicNode* toy = dropOnSlide(c.ref, c.size);
        ASSERT_NE(toy, nullptr);
        EXPECT_EQ(toy->getParent() == &slide(), c.slides);
        if (c.slides) {
            EXPECT_TRUE(toy->_ignoreDetect);
            EXPECT_TRUE(toy->_ignoreTouch);
        }
        h.wait(1.5);
        // Either way it ends in the pit or on the floor, never on the slide.
        EXPECT_NE(toy->getParent(), &slide());
        if (c.slides) {
            ASSERT_EQ(toy->getParent(), &pit());
            EXPECT_FALSE(toy->_ignoreDetect);
            EXPECT_FALSE(toy->_ignoreTouch);
            const engine::Vec2 at = bottomIn(pit(), *toy);
            EXPECT_NEAR(at.x, landing().x, 0.5);
            EXPECT_NEAR(at.y, landing().y, 0.5);
            // The toy's scale is divided by the pit's, so that the two multiplied give the toy's
            // own _size again.
            EXPECT_NEAR(toy->getScaleX(), toy->_size / pit()._size, 1e-9);
        }
        toy->removeFromParent();
    }
}

TEST_F(SlideTest, ACharacterMakesItsFaceAndATallOneLosesWhatItsHeadHolds) {
    enter();
    struct Case {
        const char* name;
        double height;  // own height; 0.78 of it at slide scale, against 185
        bool drops;
    };
    // The names follow from height * 0.78 / 0.9: 200 gives 173.3, under 185, and 220 gives 190.7,
    // over it.
    for (const Case c : {Case{"173 at slide scale", 200, false}, Case{"190 at slide scale", 220, true}}) {
        SCOPED_TRACE(c.name);
        auto* role = dynamic_cast<common::RoleNode*>(itemAt(slide(), {200, 150}, {40, c.height}, "R_role", {{"name", "21"}}));
        ASSERT_NE(role, nullptr);
        common::DynamicNode* hat = itemAt(slide(), {0, 0}, {20, 20}, "D_toy");
        // The shared pointer keeps the hat alive between leaving the slide and joining the head
        // part, and keeps the plain pointer valid for the checks below.
        auto keep = hat->shared_from_this();
        hat->removeFromParent();
        role->partNode(common::RoleNode::kHeadPart)->addChild(keep);
        keep->setPosition({0, 0});
        slide().staticJudgeNode(*role);
        EXPECT_EQ(role->getParent(), &slide());
        EXPECT_EQ(role->_eatFeedbackCount, 1);
        EXPECT_EQ(hat->getParent() != role->partNode(common::RoleNode::kHeadPart), c.drops);
        h.wait(1.5);
        EXPECT_EQ(role->getParent(), &pit());
        // The hat first: it may still be on the character's head.
        hat->removeFromParent();
        role->removeFromParent();
    }
}

TEST_F(SlideTest, AThingLeftMidSlideLiesAtTheLandingPointAfterReentering) {
    enter();
    const engine::Vec2 expected = landing();
    common::DynamicNode* toy = dropOnSlide({200, 150}, {60, 60});
    ASSERT_NE(toy, nullptr);
    // 0.3 s is short of the whole ride, which the parent check on the next line confirms before
    // the shop is left.
    h.wait(0.3);
    ASSERT_EQ(toy->getParent(), &slide());
    reenter();
    const common::DynamicNode* again = toyInPit();
    ASSERT_NE(again, nullptr);
    const engine::Vec2 at = bottomIn(pit(), *again);
    EXPECT_NEAR(at.x, expected.x, 0.5);
    EXPECT_NEAR(at.y, expected.y, 0.5);
}

TEST_F(SlideTest, ABallSpinsOnceOnTheWayDownWhileOtherThingsOnlyTilt) {
    enter();
    common::DynamicNode* toy = dropOnSlide({150, 150}, {60, 60});
    common::DynamicNode* ball = dropOnSlide({250, 150}, {40, 40}, "D_ball");
    ASSERT_NE(toy, nullptr);
    ASSERT_NE(ball, nullptr);
    ASSERT_EQ(ball->_categoryName, "d_ball");
    // Checks fall at 0.5, 0.95 and 1.15 s. The toy is tilted by -6 at the first and level again at
    // the last, while the ball has passed 200 and then 350 degrees.
    h.wait(0.5);
    EXPECT_NEAR(toy->getRotation(), -6, 1e-9);
    EXPECT_GT(ball->getRotation(), 200);
    h.wait(0.45);
    EXPECT_GT(ball->getRotation(), 350);
    h.wait(0.2);
    EXPECT_NEAR(toy->getRotation(), 0, 1e-9);
    EXPECT_EQ(toy->getParent(), &pit());
    // The two sound ids are added up, so it does not matter which of them played for which thing.
    EXPECT_EQ(plays("sfx26106003") + plays("sfx26106004"), 2);
}

}  // namespace
