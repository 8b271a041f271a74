#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/actions/ActionTestFixture.h"
#include "engine/actions/Animate.h"
#include "engine/actions/DisplayFrame.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/Sequence.h"

namespace engine::test {
namespace {

using AnimateTest = ActionTest;
using Names = std::vector<std::string>;
using Frames = std::vector<std::uint64_t>;

// Three pictures of 0.1 s started before frame 1: shown at the start and on frames 6
// and 12 (0.1 s and 0.2 s into the run); the run lasts 0.3 s and the last picture
// stays up.
TEST_F(AnimateTest, EachPictureShowsForItsTime) {
    ActionPtr anim = node->runAction(Animate::create({"a.png", "b.png", "c.png"}, 0.1));
    EXPECT_NEAR(anim->getDuration(), 0.3, 1e-12);
    frames(17);
    EXPECT_FALSE(anim->isDone());
    frames(1);
    EXPECT_TRUE(anim->isDone());
    EXPECT_EQ(node->shown, (Names{"a.png", "b.png", "c.png"}));
    EXPECT_EQ(node->shownOnFrame, (Frames{0, 6, 12}));
}

// In a sequence a run starts with its step: the forward run on frame 1, the reverse on
// frame 12 when the forward one ends.
TEST_F(AnimateTest, ReverseShowsThePicturesBackwards) {
    auto anim = Animate::create({"1.png", "2.png", "3.png", "4.png"}, 0.05);
    ActionPtr both = node->runAction(Sequence::create({anim, anim->reverse()}));
    frames(23);
    EXPECT_FALSE(both->isDone());
    frames(1);
    EXPECT_TRUE(both->isDone());
    EXPECT_EQ(node->shown, (Names{"1.png", "2.png", "3.png", "4.png", "4.png", "3.png", "2.png", "1.png"}));
    EXPECT_EQ(node->shownOnFrame, (Frames{1, 3, 6, 9, 12, 15, 18, 21}));
}

TEST_F(AnimateTest, RepeatedRunStartsAgainFromTheFirstPicture) {
    node->runAction(Repeat::create(Animate::create({"x1", "x2"}, 0.05), 2));
    frames(12);
    EXPECT_EQ(node->shown, (Names{"x1", "x2", "x1", "x2"}));
    EXPECT_EQ(node->shownOnFrame, (Frames{0, 3, 6, 9}));
}

// A node that cannot show pictures: the run takes its time, says so once, and harms
// nothing.
TEST_F(AnimateTest, OnANodeWithoutPicturesItOnlyTakesItsTime) {
    std::vector<std::string> warnings;
    Log::Sink previous = Log::setSink([&](LogLevel level, std::string_view text) {
        if (level == LogLevel::Warning) warnings.emplace_back(text);
    });
    auto plain = Node::create();
    plain->setName("plain");
    scene->addChild(plain);
    ActionPtr anim = plain->runAction(Repeat::create(Animate::create({"a", "b"}, 0.05), 3));
    frames(18);
    Log::setSink(previous);
    EXPECT_TRUE(anim->isDone());
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("plain"), std::string::npos);
}

TEST_F(AnimateTest, PictureSwapOnANamedNodeThatIsGoneDoesNothing) {
    auto other = std::make_shared<FrameRecorder>();
    scene->addChild(other);
    node->runAction(Sequence::create({DisplayFrame::create("self.png"), DisplayFrame::create("other.png", other)}));
    frames(1);
    EXPECT_EQ(node->shown, (Names{"self.png"}));
    EXPECT_EQ(other->shown, (Names{"other.png"}));

    std::weak_ptr<FrameRecorder> gone = other;
    ActionPtr late = DisplayFrame::create("late.png", other);
    other->removeFromParent();
    other.reset();
    ASSERT_TRUE(gone.expired());
    node->runAction(late);
    frames(1);
    EXPECT_EQ(node->shown, (Names{"self.png"}));
}

}  // namespace
}  // namespace engine::test
