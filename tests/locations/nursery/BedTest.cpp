#include "NurseryFixture.h"
#include "common/objects/RoleNode.h"
#include "common/objects/S_normal.h"
#include "engine/nodes/Sprite.h"
#include "engine/particles/ParticleSystem.h"
#include "locations/korvel_nursery/app/nursery/node/S_bed1.h"
#include "locations/korvel_nursery/app/nursery/node/S_bedlamp.h"
#include "support/TouchPoint.h"

namespace {

using korvel_nursery::S_bed1;
using nurserytest::NurseryTest;

class BedTest : public NurseryTest {
protected:
    void SetUp() override {
        NurseryTest::SetUp();
        enter();
        h.wait(0.4);
    }
    S_bed1* bed(int tag) const {
        for (int n = 1; auto* b = h.as<S_bed1>("S_bed1", n); ++n)
            if (b->_tag == tag) return b;
        return nullptr;
    }
    // A fresh node of the given type and size whose bottom centre sits at ref in the
    // bed's units.
    common::DynamicNode* dropAt(S_bed1& b, engine::Vec2 ref, engine::Size size, const char* type = "D_toy",
                                nlohmann::json params = nlohmann::json::object()) {
        params["position"] = {0, 0};
        auto rec = common::Record::make(type, params);
        auto node = std::dynamic_pointer_cast<common::DynamicNode>(common::ZimoTool::instance().loadUI(rec, h.root()));
        node->setContentSize(size);
        node->setAnchorPoint({0.5, 0});
        node->setScale(1);
        node->setPosition(h.root()->convertToNodeSpace(b.convertToWorldSpace(ref)));
        return node.get();
    }
    common::RoleNode* babyAt(S_bed1& b, engine::Vec2 ref, const char* name = "103") {
        return dynamic_cast<common::RoleNode*>(dropAt(b, ref, {40, 80}, "R_baby", {{"name", name}}));
    }
    // Items lying in the bed.
    void fill(S_bed1& b, int items) {
        for (int i = 0; i < items; ++i) {
            auto rec = common::Record::make("D_toy", {{"position", {150, 50}}});
            common::ZimoTool::instance().loadUI(rec, &b);
        }
    }
    static common::RoleNode* babyIn(const S_bed1& b) {
        for (const auto& c : b.getChildren())
            if (auto* r = dynamic_cast<common::RoleNode*>(c.get())) return r;
        return nullptr;
    }
};

enum class Where { InTheBed, OnTheFloor, Refused };

TEST_F(BedTest, DropsByStyle) {
    struct Case {
        const char* what;
        int tag;
        std::function<void(BedTest&, S_bed1&)> before;
        engine::Vec2 ref;
        engine::Size size;
        const char* type;
        Where where;
    };
    auto none = [](BedTest&, S_bed1&) {};
    auto fiveItems = [this](BedTest&, S_bed1& b) { fill(b, 5); };
    auto crowded = [](BedTest&, S_bed1& b) {
        while (b.getChildrenCount() <= 10) b.addChild(engine::Node::create());
    };
    const Case cases[] = {
        {"baby in the empty curtained bed", 1, none, {90, 60}, {40, 80}, "R_baby", Where::InTheBed},
        {"baby in the empty cradle", 3, none, {100, 90}, {40, 80}, "R_baby", Where::InTheBed},
        {"second baby in the lamp bed", 2, none, {90, 60}, {40, 80}, "R_baby", Where::OnTheFloor},
        {"baby with five items in the bed", 1, fiveItems, {90, 60}, {40, 80}, "R_baby", Where::OnTheFloor},
        {"adult", 1, none, {90, 60}, {40, 80}, "R_role", Where::OnTheFloor},
        {"item at the foot", 1, none, {140, 60}, {20, 20}, "D_toy", Where::InTheBed},
        {"item too wide", 1, none, {140, 60}, {100, 20}, "D_toy", Where::OnTheFloor},
        {"item too high", 1, none, {140, 200}, {20, 20}, "D_toy", Where::OnTheFloor},
        {"item too low", 1, none, {140, 20}, {20, 20}, "D_toy", Where::OnTheFloor},
        {"item on a bed with eleven children", 2, crowded, {140, 60}, {20, 20}, "D_toy", Where::OnTheFloor},
        {"clothes on the cradle", 3, none, {60, 160}, {20, 20}, "D_clothes", Where::Refused},
        {"clothes beside the lamp bed", 2, none, {60, 160}, {20, 20}, "D_clothes", Where::OnTheFloor},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        enterAfresh();
        h.wait(0.4);
        S_bed1* b = bed(c.tag);
        ASSERT_NE(b, nullptr);
        c.before(*this, *b);
        nlohmann::json params = nlohmann::json::object();
        if (std::string(c.type) == "R_baby") params["name"] = "103";
        if (std::string(c.type) == "R_role") params["name"] = "9";
        common::DynamicNode* node = dropAt(*b, c.ref, c.size, c.type, params);
        const bool taken = b->staticJudgeNode(*node, false);
        EXPECT_EQ(taken, c.where != Where::Refused);
        h.wait(1);
        if (c.where == Where::InTheBed) {
            EXPECT_EQ(node->getParent(), b);
        } else {
            EXPECT_EQ(node->getParent(), h.root());
        }
        if (c.where == Where::OnTheFloor) {
            EXPECT_GE(node->getPositionY(), 20 - 1e-6);
        }
        h.leave();
    }
}

TEST_F(BedTest, TheClosedCurtainedBedSendsEveryDropToTheFloorUntilItOpens) {
    S_bed1* b = bed(1);
    ASSERT_NE(b->_mask, nullptr);
    EXPECT_TRUE(b->_mask->_ignoreDetect);
    b->touchEvent();
    h.wait(0.8);
    EXPECT_EQ(b->_curtainStatus, S_bed1::kClosed);
    EXPECT_FALSE(b->_mask->_ignoreDetect);
    // The mask lies in front and is offered the drop first.
    common::DynamicNode* baby = babyAt(*b, {90, 60});
    auto candidates = common::ZimoTool::instance().dropCandidates(*baby);
    ASSERT_FALSE(candidates.empty());
    EXPECT_EQ(candidates.front(), b->_mask.get());
    EXPECT_TRUE(b->_mask->staticJudgeNode(*baby, false));
    h.wait(1);
    EXPECT_EQ(baby->getParent(), h.root());
    // A tap on the mask opens the bed; then the bed takes the baby.
    b->_mask->onTouchBegan2(0, 0, {});
    h.wait(0.8);
    EXPECT_EQ(b->_curtainStatus, S_bed1::kOpen);
    EXPECT_TRUE(b->_mask->_ignoreDetect);
    EXPECT_FALSE(b->_mask->staticJudgeNode(*baby, false));
    common::DynamicNode* second = babyAt(*b, {90, 60}, "104");
    EXPECT_TRUE(b->staticJudgeNode(*second, false));
    h.wait(1);
    EXPECT_EQ(second->getParent(), b);
}

TEST_F(BedTest, TheCurtainIsBuiltAsLeftWithoutItsClosingSound) {
    bed(1)->touchEvent();
    h.wait(0.8);
    EXPECT_EQ(plays("sfx26118006"), 1);
    comeBack();
    h.wait(0.4);
    S_bed1* b = bed(1);
    EXPECT_EQ(b->_curtainStatus, S_bed1::kClosed);
    EXPECT_EQ(b->_curtainTbl[0]->getPictureName(), "nursery/static/bed1/curtain/7.png");
    EXPECT_FALSE(b->_mask->_ignoreTouch);
    EXPECT_EQ(plays("sfx26118006"), 1);
    // Opened again, it stays open over the next visit.
    b->touchEvent();
    h.wait(0.8);
    comeBack();
    EXPECT_EQ(bed(1)->_curtainStatus, S_bed1::kOpen);
    EXPECT_TRUE(bed(1)->_mask->_ignoreTouch);
}

TEST_F(BedTest, BabiesTakePoseOneThenPoseTwo) {
    S_bed1* b = bed(1);
    common::RoleNode* first = babyAt(*b, {90, 60});
    ASSERT_TRUE(b->staticJudgeNode(*first, false));
    EXPECT_EQ(first->_liePose, 1);
    h.wait(1);
    b->roleTouchBegan(*first);
    first->removeFromParent();
    common::RoleNode* second = babyAt(*b, {90, 60}, "104");
    ASSERT_TRUE(b->staticJudgeNode(*second, false));
    EXPECT_EQ(second->_liePose, 2);
}

// The bed lays its baby down again as the nursery is built; the baby keeps the pose its
// record names, and building writes nothing into the character table.
TEST_F(BedTest, ABabyLaidDownTwiceByTouchComesBackInItsSecondPose) {
    common::RoleNode* baby = nullptr;
    for (int n = 1; auto* r = h.as<common::RoleNode>("R_baby", n); ++n)
        if (r->_name == "102") baby = r;
    ASSERT_NE(baby, nullptr);
    S_bed1* b = bed(1);
    test::scrollToShow(h.root(), *b);
    // The role bar along the bottom of the screen would take a baby let go over it.
    test::hideRoleBar(h.root());
    baby->setPosition(h.root()->convertToNodeSpace(b->convertToWorldSpace({-150, 0})));
    h.frames(1);
    const auto& box = b->dropBox();
    const engine::Vec2 into = b->convertToWorldSpace({box.x + box.w / 2, box.y + box.h / 2});
    auto layDown = [&] {
        const engine::Vec2 from = test::touchPoint(h.root(), *baby);
        const engine::Rect held = baby->getWorldBoundingBox();
        h.drag(from, from + (into - engine::Vec2{held.midX(), held.minY()}));
        h.wait(1);
    };
    layDown();
    ASSERT_EQ(baby->getParent(), b);
    EXPECT_EQ(baby->_liePose, 1);
    // Lifted out and let go beside the bed, then laid down again.
    h.drag(test::touchPoint(h.root(), *baby), b->convertToWorldSpace({-150, 0}));
    h.wait(1);
    ASSERT_NE(baby->getParent(), b);
    layDown();
    ASSERT_EQ(baby->getParent(), b);
    EXPECT_EQ(baby->_liePose, 2);
    EXPECT_EQ(baby->_myInfo->params.value("liePose", 0), 2);

    h.leave();
    const nlohmann::json left = common::Record::listToJson(common::SavedLayouts::instance().roles());
    common::SavedLayouts::instance().clearMemory();
    enter();
    EXPECT_EQ(common::Record::listToJson(common::SavedLayouts::instance().roles()), left);
    common::RoleNode* again = babyIn(*bed(1));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->_name, "102");
    EXPECT_EQ(again->_status, 3);
    EXPECT_EQ(again->_liePose, 2);
}

TEST_F(BedTest, TheLampShinesWhileABabyLiesInTheLampBed) {
    S_bed1* b = bed(2);
    auto lamp = main()->_bedlamp.lock();
    ASSERT_NE(lamp, nullptr);
    common::RoleNode* baby = babyIn(*b);
    ASSERT_NE(baby, nullptr);
    EXPECT_EQ(baby->_name, "22");
    EXPECT_TRUE(lamp->isLit());
    // Picked up: the lamp goes out and the baby shows at half size, 10 to the left.
    const double x = baby->getPositionX();
    b->roleTouchBegan(*baby);
    EXPECT_FALSE(lamp->isLit());
    EXPECT_DOUBLE_EQ(baby->getScaleX(), baby->_size * 0.5);
    EXPECT_DOUBLE_EQ(baby->getPositionX(), x - 10);
    EXPECT_EQ(b->_status, 0);
    // Laid down again, it lights.
    baby->removeFromParent();
    ASSERT_TRUE(b->staticJudgeNode(*babyAt(*b, {90, 60}), false));
    EXPECT_TRUE(lamp->isLit());
}

TEST_F(BedTest, TheCradleRocksWithItsLullabyAndSwingsWhenTapped) {
    S_bed1* b = bed(3);
    EXPECT_FALSE(b->isRocking());
    // A tap without a baby: the tap sound, the swing, and the particles stop at its end.
    const engine::Vec2 centre = b->getWorldBoundingBox().center();
    EXPECT_TRUE(b->onTouchBegan2(centre.x, centre.y, {}));
    EXPECT_TRUE(b->_isTouch);
    EXPECT_EQ(plays("sfx26109062"), 1);
    EXPECT_FALSE(b->onTouchBegan2(-5000, -5000, {}));  // a transparent point does nothing
    h.wait(10);
    EXPECT_FALSE(b->_isTouch);
    ASSERT_NE(b->_particle, nullptr);
    EXPECT_FALSE(b->_particle->isActive());

    common::RoleNode* baby = babyAt(*b, {100, 90});
    ASSERT_TRUE(b->staticJudgeNode(*baby, false));
    EXPECT_TRUE(b->isRocking());
    EXPECT_EQ(plays("sfx26118007"), 1);
    EXPECT_TRUE(zk::sound().isPlaying(b->_snd));
    // Tapped: the lullaby stops for the swing and starts again at its end.
    const zk::SoundHandle lullaby = b->_snd;
    b->onTouchBegan2(centre.x, centre.y, {});
    EXPECT_FALSE(zk::sound().isPlaying(lullaby));
    EXPECT_FALSE(b->isRocking());
    const int tapsBefore = plays("sfx26109062");
    b->onTouchBegan2(centre.x, centre.y, {});  // a second tap during the swing
    EXPECT_EQ(plays("sfx26109062"), tapsBefore);
    h.wait(10);
    EXPECT_TRUE(b->isRocking());
    EXPECT_EQ(plays("sfx26118007"), 2);
    // Taken out, it stops.
    b->roleTouchBegan(*baby);
    EXPECT_FALSE(b->isRocking());
    EXPECT_FALSE(zk::sound().isPlaying(b->_snd));
}

}  // namespace

namespace {

// A baby the layout placed on the floor, laid in a bed, leaves the saved layout for the
// character table at once: what is stored (and would be read after the program was
// stopped) holds it once, in the table, and the next visit builds it once, in the bed.
TEST_F(BedTest, ABabyMovedFromTheLayoutToABedLeavesTheStoredLayoutAtOnce) {
    common::RoleNode* baby = nullptr;
    for (int n = 1; auto* r = h.as<common::RoleNode>("R_baby", n); ++n)
        if (r->_name == "102") baby = r;
    ASSERT_NE(baby, nullptr);
    S_bed1* b = bed(1);
    baby->setAnchorPoint({0.5, 0});
    baby->setPosition(h.root()->convertToNodeSpace(b->convertToWorldSpace({90, 60})));
    ASSERT_TRUE(b->staticJudgeNode(*baby, false));
    h.wait(1);
    zk::ST().setCommon(true);
    const nlohmann::json stored = zk::ST().getTable(common::SavedLayouts::storeKey("12")).value_or(nlohmann::json());
    zk::ST().setCommon(false);
    std::function<int(const nlohmann::json&)> count = [&](const nlohmann::json& list) {
        int n = 0;
        for (const auto& r : list) {
            if (r.value("node", "") == "R_baby" && r["params"].value("name", "") == "102") ++n;
            if (r.contains("child")) n += count(r["child"]);
        }
        return n;
    };
    ASSERT_TRUE(stored.is_array());
    EXPECT_EQ(count(stored), 0);
    comeBack();
    int found = 0;
    for (int n = 1; auto* r = h.as<common::RoleNode>("R_baby", n); ++n)
        if (r->_name == "102") {
            ++found;
            EXPECT_EQ(r->getParent(), bed(1));
        }
    EXPECT_EQ(found, 1);
}

}  // namespace
