#include "BarbecueFixture.h"
#include "common/layers/ScreenButton.h"
#include "common/tool/GuideDriver.h"
#include "common/records/Record.h"
#include "zk/sound/SoundService.h"

namespace {

using namespace bbqtest;

class BarbecueBoothTest : public BarbecueFixture {
protected:
    // A hidden skewer item on the world root, as the popup makes it, in the booth's lists.
    std::shared_ptr<common::D_food2> newSkewer() {
        auto rec = common::Record::make("D_food2", {{"anchor", {0.5, 0.5}}, {"tag", 26}, {"position", {1715, 320}},
                                                    {"imgName", "camera/photo/barbecue/1.png"}, {"z", 100}});
        auto item = std::dynamic_pointer_cast<common::D_food2>(common::ZimoTool::instance().loadUI(rec, h.root()));
        if (!item) return nullptr;
        item->setVisible(false);
        booth()->_newBarbecue.push_back(item);
        booth()->addBarbecue(item);
        return item;
    }
};

TEST_F(BarbecueBoothTest, BuildsTheCookAndStoveAndRegistersWithTheLayer) {
    S_barbecue_booth* b = booth();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(main()->_barbecueMachine.lock().get(), b);
    ASSERT_FALSE(main()->_guideAreaNode.empty());
    EXPECT_EQ(main()->_guideAreaNode[0].lock().get(), b);
    EXPECT_DOUBLE_EQ(b->getScaleX(), S_barbecue_booth::kSize);
    EXPECT_EQ(b->getContentSize(), S_barbecue_booth::kContent);
    // The glow and the guide light pulse.
    const int glow = b->_glow->getOpacity(), light = b->_light->getOpacity();
    h.wait(0.5);
    EXPECT_NE(b->_glow->getOpacity(), glow);
    EXPECT_NE(b->_light->getOpacity(), light);
    // The interactive box reaches up to 740 on the floor.
    const engine::Rect box = b->getInteractiveBox();
    EXPECT_DOUBLE_EQ(box.size.height, (S_barbecue_booth::kBoxTop - b->getPositionY()) * zk::Globals::instance().KORVEL_BG_SCALE2);
}

TEST_F(BarbecueBoothTest, TwoQuickTapsOpenOnePopupAndAnotherFingerDownOpensNone) {
    S_barbecue_booth* b = booth();
    ASSERT_NE(b, nullptr);
    const engine::Vec2 at = h.centreOf(*b);
    // Another finger on the screen: the tap does nothing.
    h.down({100, 600}, 2);
    h.tap(at);
    EXPECT_EQ(popup(), nullptr);
    EXPECT_FALSE(b->_isTouch);
    h.up({100, 600}, 2);
    h.tap(at);
    PopupBarbecue* first = popup();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(b->_isTouch);
    h.tap(at);
    EXPECT_EQ(popup(), first);
    EXPECT_EQ(plays(S_barbecue_booth::kTapSound), 1);
    EXPECT_EQ(plays(PopupBarbecue::kPanSound), 1);
}

TEST_F(BarbecueBoothTest, NewSkewersDropOutOneByOneAndAreSavedWhereTheyLand) {
    S_barbecue_booth* b = booth();
    ASSERT_NE(b, nullptr);
    std::vector<std::shared_ptr<common::D_food2>> items{newSkewer(), newSkewer(), newSkewer()};
    b->appearBarbecue();
    EXPECT_TRUE(b->_ignoreTouch);
    EXPECT_TRUE(b->_ignoreDetect);
    h.frames(1);
    for (std::size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(items[i]->isVisible());
        if (i + 1 < items.size()) {
            EXPECT_FALSE(items[i + 1]->isVisible());
        }
        // The fall's end: at x 1715, between 290 and 311, before the drop test places it.
        h.wait(0.29);
        // In the hub's units, also when the skewer has just been handed to the long table
        // it fell onto.
        const engine::Vec2 p = h.root()->convertToNodeSpace(
            items[i]->getParent()->convertToWorldSpace(items[i]->getPosition()));
        EXPECT_NEAR(p.x, S_barbecue_booth::kDropX, 1e-6);
        EXPECT_GE(p.y, 290 - 1e-6);
        EXPECT_LE(p.y, 315);
        h.wait(0.11);
    }
    h.wait(0.3);
    EXPECT_EQ(plays(S_barbecue_booth::kLandSound), 3);
    EXPECT_FALSE(b->_ignoreTouch);
    EXPECT_FALSE(b->_ignoreDetect);
    EXPECT_TRUE(b->_newBarbecue.empty());
    const std::string saved = h.layout().dump();
    std::size_t n = 0;
    for (std::size_t at = saved.find("camera/photo/barbecue/1.png"); at != std::string::npos;
         at = saved.find("camera/photo/barbecue/1.png", at + 1))
        ++n;
    EXPECT_EQ(n, 3u);
}

TEST_F(BarbecueBoothTest, TheBoothIsFreedAfterTheLastSkewerThatStillExists) {
    S_barbecue_booth* b = booth();
    ASSERT_NE(b, nullptr);
    // Every new skewer already gone: free at once.
    newSkewer()->removeFromParent();
    b->appearBarbecue();
    EXPECT_FALSE(b->_ignoreTouch);
    EXPECT_TRUE(b->_newBarbecue.empty());
    // The last one taken away while it waits: the first one's landing frees the booth.
    auto first = newSkewer();
    auto last = newSkewer();
    b->appearBarbecue();
    h.wait(0.2);
    last->removeFromParent();
    h.wait(0.2);
    EXPECT_TRUE(b->_ignoreTouch);
    h.wait(0.5);
    EXPECT_FALSE(b->_ignoreTouch);
    EXPECT_FALSE(b->_ignoreDetect);
    EXPECT_EQ(plays(S_barbecue_booth::kLandSound), 1);
}

TEST_F(BarbecueBoothTest, TheCookCallsOnTheFirstGuideTurnAndEveryThirdAfter) {
    S_barbecue_booth* b = booth();
    ASSERT_NE(b, nullptr);
    main()->_noTouch = true;
    EXPECT_FALSE(b->guideAction().has_value());
    EXPECT_EQ(b->_guideVoiceTime, 0);
    main()->_noTouch = false;
    for (int turn = 1; turn <= 7; ++turn) {
        SCOPED_TRACE(turn);
        const std::optional<double> length = b->guideAction();
        EXPECT_EQ(length.has_value(), turn == 1 || turn == 4 || turn == 7);
        if (length) {
            EXPECT_DOUBLE_EQ(*length, zk::sound().soundDuration(zk::SoundKind::Voice, S_barbecue_booth::kGuideVoice,
                                                                S_barbecue_booth::kGuideVoiceFallback));
        }
        h.wait(0.7);
        EXPECT_NEAR(b->getScaleX(), S_barbecue_booth::kSize, 1e-6);
    }
    EXPECT_EQ(plays(S_barbecue_booth::kGuideVoice), 3);
}

// Nobody calls the booth here: the floor's own guide gives it its turns, the first a
// while after the entry. A turn while the barbecue popup is open finds the world locked
// and the booth skips it; after the popup has closed the pause starts again.
TEST_F(BarbecueBoothTest, TheFloorsGuideGivesTheBoothItsTurnsAndPausesAfterThePopup) {
    constexpr common::GuideDriver::Timing turns = common::GuideDriver::kTurns;
    S_barbecue_booth* b = booth();
    ASSERT_NE(b, nullptr);
    zk::sound().clearEvents();
    h.wait(turns.firstAfter - 0.4);
    EXPECT_EQ(b->_guideVoiceTime, 0);
    h.wait(0.5);
    EXPECT_EQ(b->_guideVoiceTime, 1);
    EXPECT_EQ(plays(S_barbecue_booth::kGuideVoice), 1) << "the cook calls on the first turn";
    const double voice = zk::sound().soundDuration(zk::SoundKind::Voice, S_barbecue_booth::kGuideVoice,
                                                   S_barbecue_booth::kGuideVoiceFallback);
    // The child opens the barbecue; the next turn comes while it is open.
    PopupBarbecue* p = openPopup();
    ASSERT_NE(p, nullptr);
    h.wait(voice + turns.every);
    EXPECT_EQ(b->_guideVoiceTime, 1) << "the booth took a turn under the popup";
    ASSERT_NE(p->_closeButton, nullptr);
    h.tap(h.centreOf(*p->_closeButton));
    h.wait(turns.every - 1);
    EXPECT_EQ(b->_guideVoiceTime, 1) << "a turn came before the pause after the popup";
    h.wait(2);
    EXPECT_EQ(b->_guideVoiceTime, 2);
    EXPECT_EQ(plays(S_barbecue_booth::kGuideVoice), 1) << "the second turn has no call";
}

}  // namespace
