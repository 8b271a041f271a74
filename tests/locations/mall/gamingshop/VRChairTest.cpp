/*
 * Seats characters on the VR chair and checks what follows: the glasses move to the eyes, the
 * light show and its sounds run, and lifting the sitter undoes it all. Seating goes through the
 * chair's staticJudgeNode after the character is placed over it, and lifting goes through the
 * root's carry. Other tests leave and re-enter the scene to see a sitter restored, or touch the
 * empty chair to move its glasses. The chair pointer belongs to the current visit and must be
 * fetched again after each entry.
 */
#include "ArcadeFixture.h"
#include "common/layers/WorldRoot.h"
#include "common/objects/generic/GenericItem.h"
#include "common/registry/TypeRegistry.h"
#include "locations/korvel_mall/app/gamingshop/node/S_VR_chair.h"

namespace {

using arcadetest::ArcadeTest;
using korvel_mall::gamingshop::S_VR_chair;

class VRChairTest : public ArcadeTest {
protected:
    void SetUp() override {
        ArcadeTest::SetUp();
        common::TypeRegistry::instance().add<common::GenericItem>(korvel_mall::gamingshop::kSceneFolder, "D_toy");
        h.enter("gamingshop");
        chair = h.as<S_VR_chair>("S_VR_chair");
        // A fatal failure in SetUp keeps the test body from running, so the tests may use chair
        // without a check of their own.
        ASSERT_NE(chair, nullptr);
    }
    // Places a character over the chair, lets the chair judge it, and expects to find it among the
    // chair's children. The local shared pointer ends here, so the raw pointer returned relies on
    // the scene to keep the character alive. The size matters because the glasses' offset is
    // worked out from the height.
    common::RoleNode* seat(const char* kind = "adult", engine::Size size = {40, 80}) {
        auto rec = common::Record::make("R_role", {{"name", "21"}, {"kind", kind}});
        auto role = std::dynamic_pointer_cast<common::RoleNode>(common::ZimoTool::instance().loadUI(rec, h.root()));
        role->setContentSize(size);
        putAt(*role, *chair, {chair->getContentSize().width / 2, 10});
        chair->staticJudgeNode(*role);
        EXPECT_EQ(role->getParent(), chair);
        return role.get();
    }
    // Returns the first character among the chair's children, or null when nobody sits there.
    common::RoleNode* sitter() const {
        for (const auto& c : chair->getChildren())
            if (auto* r = dynamic_cast<common::RoleNode*>(c.get())) return r;
        return nullptr;
    }
    // The pictures of the show now in the scene.
    int showPictures() const {
        if (!chair->_lightParent) return 0;
        int n = 0;
        // The lambda calls itself through count, so it needs a named std::function captured by
        // reference. The holder counts too: a holder with three plain children gives 4, and 0
        // means there is no holder.
        std::function<void(const engine::Node&)> count = [&](const engine::Node& node) {
            ++n;
            for (const auto& c : node.getChildren()) count(*c);
        };
        count(*chair->_lightParent);
        return n;
    }
    void reenter() {
        h.leave();
        // Clearing the sound record between the visits makes later play counts cover the new visit
        // alone.
        zk::sound().reset();
        h.enter("gamingshop");
        chair = h.as<S_VR_chair>("S_VR_chair");
        ASSERT_NE(chair, nullptr);
    }
    S_VR_chair* chair = nullptr;
};

TEST_F(VRChairTest, ASeatedCharacterGetsTheGlassesAndTheShowUntilItIsLifted) {
    common::RoleNode* role = seat("child");
    EXPECT_EQ(chair->_status, 1);
    EXPECT_TRUE(role->_emojiLocked);
    // 80 is the default height given by seat, so the offset is the child's drop factor times that
    // height.
    const double disy = common::RoleNode::sitDropOf("child") * 80;
    EXPECT_DOUBLE_EQ(chair->_disy, disy);
    EXPECT_EQ(chair->_glasses->getPosition(), (engine::Vec2{S_VR_chair::kEyesX, S_VR_chair::kEyesY + disy}));
    EXPECT_DOUBLE_EQ(chair->_glasses->getScaleX(), S_VR_chair::kGlassesOnScale);
    EXPECT_FALSE(chair->_band->isVisible());
    ASSERT_NE(chair->_lightParent, nullptr);
    EXPECT_EQ(plays(S_VR_chair::kShowSound), 1);
    EXPECT_EQ(plays(S_VR_chair::kProjectionSound), 1);
    // The projection sound starts again every 6 s; the bursts come every second.
    h.wait(S_VR_chair::kSoundRepeat + 0.1);
    // One play came when the character sat down and the second from the repeat, 0.1 s before this
    // check.
    EXPECT_EQ(plays(S_VR_chair::kProjectionSound), 2);
    EXPECT_GT(showPictures(), 20);

    // Touches on an occupied chair do nothing.
    const engine::Vec2 on = chair->_glasses->getPosition();
    chair->onTouchBegan2(100, 100, {});
    chair->onTouchMoved2(101, 104, {});
    chair->onTouchEnded2(101, 104, {});
    EXPECT_EQ(chair->_glasses->getPosition(), on);

    // The handle and a weak pointer to the holder are taken before the lift, because afterwards
    // the chair no longer has the holder to ask about.
    const zk::SoundHandle projection = chair->_sfx26110026;
    std::weak_ptr<engine::Node> holder = chair->_lightParent;
    h.root()->carry(*role, -1, h.centreOf(*role));
    EXPECT_EQ(chair->_status, 0);
    EXPECT_EQ(role->_status, 1);
    EXPECT_TRUE(holder.expired() || !holder.lock()->getParent());
    EXPECT_EQ(chair->_lightParent, nullptr);
    EXPECT_FALSE(zk::sound().isPlaying(projection));
    EXPECT_EQ(chair->_glasses->getPosition(), chair->_initPos);
    EXPECT_DOUBLE_EQ(chair->_glasses->getScaleX(), S_VR_chair::kGlassesRestScale);
    EXPECT_TRUE(chair->_band->isVisible());
    zk::sound().reset();
    // Waiting past a full repeat period shows that the repeat itself has stopped, not just the
    // sound that was playing.
    h.wait(S_VR_chair::kSoundRepeat + 1);
    EXPECT_EQ(plays(S_VR_chair::kProjectionSound), 0);
    EXPECT_EQ(chair->_lightParent, nullptr);
}

TEST_F(VRChairTest, ARestoredSitterWatchesAtOnceWithTheGlassesAtTheSavedHeight) {
    seat("child");
    const double disy = chair->_disy;
    reenter();
    ASSERT_NE(sitter(), nullptr);
    EXPECT_EQ(chair->_status, 1);
    EXPECT_DOUBLE_EQ(chair->_disy, disy);
    EXPECT_NE(chair->_lightParent, nullptr);
    // Once their hop is over.
    h.wait(0.3);
    EXPECT_EQ(chair->_glasses->getPosition(), (engine::Vec2{S_VR_chair::kEyesX, S_VR_chair::kEyesY + disy}));
    // Sounds were cleared on the way in and 0.3 s is well short of the repeat, so this one play
    // belongs to the restored sitter.
    EXPECT_EQ(plays(S_VR_chair::kProjectionSound), 1);
}

TEST_F(VRChairTest, WithoutASavedHeightARestoredSittersGlassesSitAt166) {
    // A chair whose record holds no height, with a character among its children (as the
    // framework restores a sitter) when its enter transition ends.
    auto rec = common::Record::make("S_VR_chair", {{"position", {3900, 160}}});
    auto fresh = std::dynamic_pointer_cast<S_VR_chair>(common::ZimoTool::instance().loadUI(rec, h.root()));
    ASSERT_NE(fresh, nullptr);
    h.frames(1);
    EXPECT_DOUBLE_EQ(fresh->_disy, S_VR_chair::kDefaultDisy);
    auto role = common::Record::make("R_role", {{"name", "21"}});
    auto node = common::ZimoTool::instance().loadUI(role, fresh.get());
    ASSERT_NE(node, nullptr);
    // The sitter was added after the frame in which the chair settled, so the hook is called by
    // hand to let the chair find it.
    fresh->onEnterTransitionFinish();
    EXPECT_EQ(fresh->_status, 1);
    // Plain numbers pin the sum of the eye height and the default offset, so a change to either
    // constant shows up here.
    EXPECT_EQ(fresh->_glasses->getPosition(), (engine::Vec2{68, 166}));
    EXPECT_NE(fresh->_lightParent, nullptr);
}

TEST_F(VRChairTest, ATallSitterDropsWhatItHoldsAndASmallOneStopsBeingADropTarget) {
    struct Case {
        const char* what;
        double height;
        bool drops;
    };
    // At height 80 the character keeps its toy and has _ignoreDetect set; at 400 it loses the toy
    // and the flag stays false. After the lift the flag must be false in both cases.
    const Case cases[] = {{"small", 80, false}, {"tall", 400, true}};
    for (const Case& c : cases) {
        auto rec = common::Record::make("R_role", {{"name", "21"}});
        auto role = std::dynamic_pointer_cast<common::RoleNode>(common::ZimoTool::instance().loadUI(rec, h.root()));
        role->setContentSize({40, c.height});
        auto item = itemAt(*role, {20, 40}, "D_toy");
        item->changeParent(role.get(), 1);
        item->setPosition({20, 40});
        putAt(*role, *chair, {chair->getContentSize().width / 2, 10});
        chair->staticJudgeNode(*role);
        ASSERT_EQ(role->getParent(), chair) << c.what;
        EXPECT_EQ(item->getParent() != role.get(), c.drops) << c.what;
        EXPECT_EQ(role->_ignoreDetect, !c.drops) << c.what;
        h.root()->carry(*role, -1, h.centreOf(*role));
        EXPECT_FALSE(role->_ignoreDetect) << c.what;
        // Both the saved record and the node go, so the next case does not meet the previous
        // character.
        common::ZimoTool::instance().removeData(*role);
        role->removeFromParent();
    }
}

TEST_F(VRChairTest, TheEmptyChairsGlassesJiggleWithinTheirBoundsAndSettle) {
    chair->onTouchBegan2(500, 100, {});
    chair->onTouchMoved2(530, 80, {});
    // The finger moved by (30, -20), which is held to (2, -5).
    EXPECT_EQ(chair->_glasses->getPosition(), chair->_initPos + engine::Vec2(2, -5));
    chair->onTouchMoved2(499, 103, {});
    // The offset is taken from where the touch began: 499 - 500 = -1 and 103 - 100 = 3, both
    // within bounds. Measured from the previous move it would have been (-31, 23).
    EXPECT_EQ(chair->_glasses->getPosition(), chair->_initPos + engine::Vec2(-1, 3));
    chair->onTouchEnded2(499, 103, {});
    EXPECT_TRUE(chair->_touchLock);
    // Locked while it shakes.
    chair->onTouchBegan2(500, 100, {});
    chair->onTouchMoved2(530, 130, {});
    h.wait(0.6);
    EXPECT_FALSE(chair->_touchLock);
    // Exact equality shows that neither the shake nor the touch made during it left an offset
    // behind.
    EXPECT_EQ(chair->_glasses->getPosition(), chair->_initPos);
}

}  // namespace
