/*
 * Drives the nursery's two tubs through water, drops, bath salt, sound and pets. Tub 1 starts full
 * with a baby in it; tub 2 starts dry and is fed by the tap. The status is 1 for standing water, 2
 * for hot, 3 for cold and 4 for both streams, with a separate state for a tub that was never
 * filled. Tests work the tap or call waterFlowsOut and stopWater directly, and drops go straight
 * to staticJudgeNode. The table tests enter afresh for each case, since a tub keeps its status and
 * sitter in its record.
 */
#include <functional>

#include "NurseryFixture.h"
#include "common/bases/S_tap.h"
#include "common/objects/RoleNode.h"
#include "common/records/Params.h"
#include "engine/particles/ParticleSystem.h"
#include "locations/korvel_nursery/app/nursery/node/S_bathtub.h"

namespace {

using korvel_nursery::S_bathtub;
using nurserytest::NurseryTest;

class NurseryBathtubTest : public NurseryTest {
protected:
    void SetUp() override {
        NurseryTest::SetUp();
        enter();
        h.wait(0.4);
    }
    // Finds a tub by its tag, so the order in the scene does not matter, and gives null when none
    // has it. The pointer is good for one visit, so a test that enters again has to look it up
    // again.
    S_bathtub* tub(int tag) const {
        for (int n = 1; auto* t = h.as<S_bathtub>("S_bathtub", n); ++n)
            if (t->_tag == tag) return t;
        return nullptr;
    }
    common::S_tap* tap() const { return h.as<common::S_tap>("S_tap"); }
    static common::RoleNode* roleIn(const S_bathtub& t) {
        for (const auto& c : t.getChildren())
            if (auto* r = dynamic_cast<common::RoleNode*>(c.get())) return r;
        return nullptr;
    }
    static bool floating(const S_bathtub& t) { return t._floatAct && t._floatAct->isRunning(); }
    // Goes by drawing order 500 and, when a colour is given, by start colour; with a null colour
    // the particle systems at that order count whatever their colour.
    static int particlesNamed(const engine::Node& on, const engine::Color4* colour = nullptr) {
        int n = 0;
        for (const auto& c : on.getChildren())
            if (auto* p = dynamic_cast<engine::ParticleSystem*>(c.get());
                p && p->getLocalZOrder() == 500 && (!colour || p->getStartColor() == *colour))
                ++n;
        return n;
    }
};

TEST_F(NurseryBathtubTest, TheFirstTubIsFullWithItsBabyAndTheSecondIsDryUntilItsTapRuns) {
    S_bathtub* full = tub(1);
    S_bathtub* dry = tub(2);
    ASSERT_NE(full, nullptr);
    ASSERT_NE(dry, nullptr);
    EXPECT_EQ(full->_status, S_bathtub::kStanding);
    ASSERT_NE(roleIn(*full), nullptr);
    EXPECT_EQ(roleIn(*full)->_name, "21");
    EXPECT_TRUE(full->_isRole);
    EXPECT_EQ(main()->_bathtub.lock().get(), dry);
    EXPECT_EQ(dry->_status, S_bathtub::kNeverFilled);
    EXPECT_TRUE(dry->_waves.empty());
    ASSERT_NE(tap(), nullptr);
    EXPECT_EQ(dry->_tap.lock().get(), tap());
    ASSERT_NE(dry->_water, nullptr);
    EXPECT_FALSE(dry->_water->isVisible());

    // A dry tub gives no splash.
    dry->onTouchBegan2(0, 0, {});
    EXPECT_EQ(plays(S_bathtub::kSplashSound), 0);

    // The nozzle turns its tap.
    auto* nozzle = h.object("S_nozzle");
    ASSERT_NE(nozzle, nullptr);
    // One touch goes from the nozzle to the tap and on to the tub, which takes the stream as cold,
    // shows its water and has two waves.
    EXPECT_TRUE(static_cast<common::StaticNode*>(nozzle)->onTouchBegan2(0, 0, {}));
    EXPECT_EQ(tap()->_status, common::S_tap::kOpen);
    EXPECT_EQ(dry->_status, S_bathtub::kCold);
    EXPECT_TRUE(dry->_water->isVisible());
    EXPECT_EQ(dry->_waves.size(), 2u);
    h.wait(0.5);
    dry->onTouchBegan2(0, 0, {});
    EXPECT_EQ(plays(S_bathtub::kSplashSound), 1);

    // Closing leaves the water in: the status goes to standing, not back to never filled.
    tap()->touchEvent();
    EXPECT_EQ(tap()->_status, common::S_tap::kClosed);
    EXPECT_EQ(dry->_status, S_bathtub::kStanding);
    EXPECT_FALSE(dry->_isOpen);
}

TEST_F(NurseryBathtubTest, StreamStatesFollowTheOpeningsAndClosings) {
    enum Op { HotOn, ColdOn, AnyOn, HotOff, ColdOff };
    struct Step {
        Op op;
        int status;
        bool widened;
        bool floating;  // right after the step
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;
    };
    // In the first case hot alone is 2, adding cold gives 4 and widens the flow, closing cold goes
    // back to 2 and narrows it, and closing hot leaves 1. Floating is false on the first step
    // because the swell has not started it yet; it goes on when one of two streams closes and
    // stops with the last.
    const Case cases[] = {
        {"hot, cold, cold off, hot off",
         {{HotOn, 2, false, false}, {ColdOn, 4, true, true}, {ColdOff, 2, false, true}, {HotOff, 1, false, false}}},
        {"cold, hot, hot off, cold off",
         {{ColdOn, 3, false, false}, {HotOn, 4, true, true}, {HotOff, 3, false, true}, {ColdOff, 1, false, false}}},
        {"a stream with no type is cold", {{AnyOn, 3, false, false}, {ColdOff, 1, false, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        enterAfresh();
        h.wait(0.4);
        S_bathtub* t = tub(2);
        ASSERT_NE(t, nullptr);
        for (const Step& s : c.steps) {
            switch (s.op) {
                case HotOn: t->waterFlowsOut(S_bathtub::kHot); break;
                case ColdOn: t->waterFlowsOut(S_bathtub::kCold); break;
                case AnyOn: t->waterFlowsOut(); break;
                case HotOff: t->stopWater(S_bathtub::kHot); break;
                case ColdOff: t->stopWater(S_bathtub::kCold); break;
            }
            EXPECT_EQ(t->_status, s.status);
            EXPECT_EQ(t->_hasIncreaseFlow, s.widened);
            EXPECT_EQ(t->_isOpen, s.status > 1);
            EXPECT_EQ(floating(*t), s.floating);
            h.wait(1.2);  // the first swell starts the floating
        }
        EXPECT_EQ(t->_myInfo->params["status"], S_bathtub::kStanding);
        h.leave();
    }
}

TEST_F(NurseryBathtubTest, AVisitLeftWithRunningWaterComesBackAsStandingWater) {
    // The visit ends at status 4. On return the water and its two waves are there but no stream is
    // counted, otherwise the next opening would give 4 and a widened flow instead of 2.
    tub(2)->waterFlowsOut(S_bathtub::kHot);
    tub(2)->waterFlowsOut(S_bathtub::kCold);
    EXPECT_EQ(tub(2)->_status, S_bathtub::kBoth);
    comeBack();
    h.wait(0.4);
    S_bathtub* t = tub(2);
    EXPECT_EQ(t->_status, S_bathtub::kStanding);
    EXPECT_FALSE(t->_isOpen);
    EXPECT_EQ(t->_waves.size(), 2u);
    // The first opening counts as one stream.
    t->waterFlowsOut(S_bathtub::kHot);
    EXPECT_EQ(t->_status, S_bathtub::kHot);
    EXPECT_FALSE(t->_hasIncreaseFlow);
}

// InTheTub and OnTheFloor both mean that staticJudgeNode returned true, and differ in whether the
// tub becomes the node's parent. Refused means that it returned false; the node's place is not
// checked then.
enum class Where { InTheTub, OnTheFloor, Refused };

TEST_F(NurseryBathtubTest, DropsByKindAndPlace) {
    // Tag 1's drop box is (25.3, 55.7, 137, 82); tag 2's (8.5, 64.9, 167, 76).
    struct Case {
        const char* what;
        int tag;
        engine::Vec2 ref;
        engine::Size size;
        const char* type;
        nlohmann::json params;
        Where where;
        std::function<void(const common::DynamicNode&)> check;
    };
    auto none = [](const common::DynamicNode&) {};
    // Where it landed (its record: items bob in the water).
    auto at = [](double x, double y) {
        return [x, y](const common::DynamicNode& n) {
            const engine::Vec2 p = common::Params::point(n._myInfo->params, "position", {});
            EXPECT_NEAR(p.x, x, 1e-6);
            EXPECT_NEAR(p.y, y, 1e-6);
        };
    };
    // Tub 1's box spans 25.3 to 162.3 across and 55.7 to 137.7 up, so 150 is above it, 15 below
    // and -5 to the left. The clamped toy, dropped at x 160, ends at 162.3 - 20 - 10 = 132.3 and y
    // 60.7. The 120 wide toy goes to the floor although the box is 137 wide. The second character
    // is refused because a baby already sits in tub 1. In tub 2 the last three expected points
    // work out as (90, 69.9), (90, 74.9) and (75, 64.9).
    const Case cases[] = {
        {"item above the drop box", 1, {90, 150}, {20, 20}, "D_toy", {}, Where::OnTheFloor, none},
        {"item too low", 1, {90, 15}, {20, 60}, "D_toy", {}, Where::OnTheFloor, none},
        {"item beside the tub", 1, {-5, 60}, {20, 20}, "D_toy", {}, Where::OnTheFloor, none},
        {"narrow item, clamped into the band", 1, {160, 100}, {20, 20}, "D_toy", {}, Where::InTheTub,
         at(25.3 + 137 - 20 - 10, 55.7 + 5)},
        {"wide item", 1, {90, 60}, {120, 20}, "D_toy", {}, Where::OnTheFloor, none},
        {"narrow piece that is no plain item", 1, {90, 60}, {60, 20}, "D_movechair", {}, Where::Refused, none},
        {"second character", 1, {90, 60}, {40, 80}, "R_role", {{"name", "9"}}, Where::Refused, none},
        {"baby", 2, {90, 70}, {40, 80}, "R_baby", {{"name", "103"}}, Where::InTheTub, at(90, 65)},
        {"capsule", 2, {90, 70}, {40, 80}, "R_role", {{"name", "901"}, {"kind", "capsule"}}, Where::InTheTub,
         at(90, 64.9 - 10 + 15)},
        {"bread", 2, {90, 70}, {40, 80}, "R_role", {{"name", "902"}, {"kind", "bread"}}, Where::InTheTub,
         at(90, 64.9 - 10 + 20)},
        {"shark", 2, {90, 70}, {40, 80}, "R_role", {{"name", "903"}, {"kind", "shark"}}, Where::InTheTub,
         at(90 - 15, 64.9 - 10 + 10)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        enterAfresh();
        h.wait(0.4);
        S_bathtub* t = tub(c.tag);
        ASSERT_NE(t, nullptr);
        common::DynamicNode* node = freshAt(*t, c.ref, c.size, c.type, c.params);
        const bool handled = t->staticJudgeNode(*node, false);
        EXPECT_EQ(handled, c.where != Where::Refused);
        h.wait(1);
        if (c.where == Where::InTheTub) {
            ASSERT_EQ(node->getParent(), t);
            c.check(*node);
            // Characters live in the shared table: this one leaves the tub before the next
            // case enters the nursery again.
            if (node->isRole()) {
                // Picking up comes first because that is what makes the tub give up its sitter.
                common::ZimoTool::instance().pickNode(*node);
                node->placeFloor();
                h.wait(1);
            }
        } else if (c.where == Where::OnTheFloor) {
            EXPECT_NE(node->getParent(), t);
        }
        h.leave();
    }
}

TEST_F(NurseryBathtubTest, ACharacterOtherThanABabyChangesIntoBathClothesAndHisOldOnesLandLeftOfTheTub) {
    S_bathtub* t = tub(2);
    auto* role = dynamic_cast<common::RoleNode*>(freshAt(*t, {90, 70}, {40, 80}, "R_role", {{"name", "9"}}));
    ASSERT_NE(role, nullptr);
    // Loaded with the character as parent, which makes it what he wears when he is dropped.
    auto old = common::Record::make("D_clothes", {{"tag", 4}, {"position", {50, 100}}});
    auto oldClothes = std::dynamic_pointer_cast<common::DynamicNode>(common::ZimoTool::instance().loadUI(old, role));
    ASSERT_NE(oldClothes, nullptr);
    const int resets = role->_hairResets;
    EXPECT_TRUE(t->staticJudgeNode(*role, false));
    h.wait(2);
    common::DynamicNode* worn = common::BathChange::getClothesNode(*role);
    ASSERT_NE(worn, nullptr);
    EXPECT_EQ(worn->_tag, common::BathChange::bathGarmentTag(*role));
    EXPECT_EQ(role->_hairResets, resets + 1);
    EXPECT_TRUE(t->_myInfo->params["isRole"].get<bool>());
    EXPECT_NE(oldClothes->getParent(), role);
    EXPECT_LT(oldClothes->getWorldBoundingBox().midX(), t->getWorldBoundingBox().minX());

    // Lifting the character frees the tub; a baby then keeps its own clothes.
    common::ZimoTool::instance().pickNode(*role);
    EXPECT_FALSE(t->_isRole);
    // The tub has to be free by now, as a second character would be refused. Null from
    // getClothesNode means that no bath garment was put on the baby.
    auto* baby = dynamic_cast<common::RoleNode*>(freshAt(*t, {90, 70}, {40, 80}, "R_baby", {{"name", "103"}}));
    EXPECT_TRUE(t->staticJudgeNode(*baby, false));
    EXPECT_EQ(common::BathChange::getClothesNode(*baby), nullptr);
}

TEST_F(NurseryBathtubTest, BathSaltGivesBubblesOfItsColourOnlyInWaterAndHighEnough) {
    struct Case {
        const char* what;
        int tag;
        int salt;
        engine::Vec2 ref;
        bool bubbles;
    };
    // At x 40 the salt is inside tub 1's drop box, which starts at 25.3, but too far left for
    // bubbles. The tub takes the salt in all four cases, with or without them.
    const Case cases[] = {
        {"salt 2 in the full tub", 1, 2, {100, 80}, true},
        {"salt 3 in the full tub", 1, 3, {100, 80}, true},
        {"salt in the dry tub", 2, 1, {100, 80}, false},
        {"salt too far left", 1, 1, {40, 80}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        enterAfresh();
        h.wait(0.4);
        S_bathtub* t = tub(c.tag);
        // Counted before the drop and subtracted below, so salt sounds from earlier cases do not
        // matter.
        const int salts = plays(S_bathtub::kSaltSound);
        // 30 high and standing by its middle: it lands with its middle at 15 above the band.
        common::DynamicNode* salt = freshAt(*t, c.ref, {16, 30}, "D_bathsalt", {{"tag", c.salt}});
        ASSERT_TRUE(t->staticJudgeNode(*salt, false));
        const engine::Color4 colour = S_bathtub::bubbleColour(c.salt);
        EXPECT_EQ(plays(S_bathtub::kSaltSound) - salts, c.bubbles ? 1 : 0);
        EXPECT_EQ(particlesNamed(*t, &colour), c.bubbles ? 1 : 0);
        h.wait(1);
        EXPECT_EQ(salt->getParent(), t);  // it stays as an item
        h.leave();
    }
}

TEST_F(NurseryBathtubTest, TheWaterSoundRepeatsItsMiddleWhileItRunsAndPlaysOutWhenItStops) {
    S_bathtub* t = tub(2);
    t->waterFlowsOut();
    // Kept here because the second run puts a new handle into _waterSound.
    const zk::SoundHandle sound = t->_waterSound;
    ASSERT_NE(sound, zk::kEmptySoundHandle);
    // A seek is the jump that repeats the middle of the sound. One falls within the first 5
    // seconds; after stopWater none follows on this handle, and the sound runs out to its end.
    auto seeks = [&] {
        int n = 0;
        for (const auto& e : zk::sound().events())
            if (e.handle == sound && e.type == zk::SoundEventType::Seek) ++n;
        return n;
    };
    h.wait(5);
    EXPECT_EQ(seeks(), 1);
    EXPECT_TRUE(zk::sound().isPlaying(sound));
    h.wait(1);
    t->stopWater();
    EXPECT_TRUE(zk::sound().isPlaying(sound));
    // A new run while the old sound plays out leaves it alone.
    t->waterFlowsOut();
    EXPECT_NE(t->_waterSound, sound);
    EXPECT_TRUE(zk::sound().isPlaying(sound));
    h.wait(6);
    EXPECT_FALSE(zk::sound().isPlaying(sound));
    EXPECT_EQ(seeks(), 1);
}

// A pet item that counts its cleanings.
class PetProbe : public common::DynamicNode {
public:
    // Records the time it is given, so the length of the list is the number of cleanings.
    void cleanBlot(double t) override { cleaned.push_back(t); }
    std::vector<double> cleaned;
};

TEST_F(NurseryBathtubTest, APetIsCleanedOnlyWhileTheTapRuns) {
    S_bathtub* t = tub(2);
    auto pet = std::make_shared<PetProbe>();
    // make_shared does not run ctor, so it is called by hand before the fields and the parent are
    // set. The category set below is what marks the node as a pet.
    pet->ctor({{"position", {0, 0}}});
    pet->_myType = "DynamicNode";
    pet->_categoryName = S_bathtub::kPetCategory;
    t->addChild(pet);
    t->cleanPet();
    EXPECT_TRUE(pet->cleaned.empty());
    tap()->touchEvent();
    t->cleanPet();
    ASSERT_EQ(pet->cleaned.size(), 1u);
    EXPECT_DOUBLE_EQ(pet->cleaned[0], S_bathtub::kPetCleanTime);
}

}  // namespace
