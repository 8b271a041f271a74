/*
 * Checks two behaviours of the nursery sheep: taps that alternate between throwing out a lamb and
 * giving a puff, and drops that may come to rest on its back. The tests call the touch and drop
 * handlers directly, advance time with h.wait, then read parents, flags, sound counts and records.
 * Because each action keeps the sheep busy for a fixed time, the waits between taps decide which
 * tap is answered. Persistence is checked with comeBack, after which nodes are looked up again
 * rather than reused.
 */
#include "NurseryFixture.h"
#include "common/objects/RoleNode.h"
#include "common/records/Params.h"
#include "engine/particles/ParticleSystem.h"
#include "locations/korvel_nursery/app/nursery/node/S_sheep.h"

namespace {

using korvel_nursery::S_sheep;
using nurserytest::NurseryTest;

class SheepTest : public NurseryTest {
protected:
    void SetUp() override {
        NurseryTest::SetUp();
        enter();
        // Puts every test 0.4 s into the visit, so the times below are counted from a scene that
        // is already running.
        h.wait(0.4);
    }
    // Looked up at each call instead of being stored, so no sheep pointer is carried across
    // comeBack.
    S_sheep* sheep() const { return h.as<S_sheep>("S_sheep"); }
    void tap() { sheep()->onTouchBegan2(0, 0, {}); }
    // The lambs lying anywhere in the world or still on the sheep.
    std::vector<common::DynamicNode*> lambs() const {
        std::vector<common::DynamicNode*> out;
        // Searches all built objects because a lamb changes parent during its jump. The parent
        // check drops nodes that are still listed but no longer attached. List order is kept, and
        // the jump test takes back() as the newest lamb.
        for (const auto& o : common::ZimoTool::instance().builtObjects())
            if (auto* d = dynamic_cast<common::DynamicNode*>(o.get());
                d && d->_typeName == "D_toy" && d->_tag >= 33 && d->_tag <= 37 && d->getParent())
                out.push_back(d);
        return out;
    }
    // A fresh node of the given type and size whose bottom centre sits at ref in the
    // sheep's units.
    common::DynamicNode* dropAt(engine::Vec2 ref, engine::Size size, const char* type = "D_toy",
                                nlohmann::json params = nlohmann::json::object()) {
        // Only a placeholder in the by-value copy of params; the real position needs the size and
        // anchor, which are set after loading.
        params["position"] = {0, 0};
        auto rec = common::Record::make(type, params);
        auto node = std::dynamic_pointer_cast<common::DynamicNode>(common::ZimoTool::instance().loadUI(rec, h.root()));
        node->setContentSize(size);
        // With the anchor at the middle of the bottom edge, setPosition places exactly the point
        // that ref describes.
        node->setAnchorPoint({0.5, 0});
        // ref goes from sheep units to world units to root units, since the node is a child of the
        // root and not of the sheep.
        node->setPosition(h.root()->convertToNodeSpace(sheep()->convertToWorldSpace(ref)));
        return node.get();
    }
};

TEST_F(SheepTest, TapsAlternateBetweenALambAndAPuffWithTheirBusyTimes) {
    struct Step {
        double wait;      // before the tap
        bool answered;
        int kind;         // the kind of the last answered tap
    };
    // Gift taps keep it busy 1.1 s, puff taps 1.5 s.
    const Step steps[] = {{0, true, S_sheep::kGiftTap},     {1.0, false, S_sheep::kGiftTap},
                          {0.2, true, S_sheep::kParticleTap}, {1.4, false, S_sheep::kParticleTap},
                          {0.2, true, S_sheep::kGiftTap}};
    int answered = 0;
    for (const Step& s : steps) {
        h.wait(s.wait);
        // The sound total grows over the whole test, so each step compares it with its own
        // starting count.
        const int before = plays("sfx26106041");
        tap();
        EXPECT_EQ(plays("sfx26106041") - before, s.answered ? 1 : 0) << s.wait;
        if (s.answered) ++answered;
        EXPECT_EQ(sheep()->_touchCnt, s.kind);
        EXPECT_TRUE(sheep()->_isTouch);
    }
    // Longer than the 1.1 s of the last gift, so the busy flag must have cleared.
    h.wait(1.2);
    EXPECT_FALSE(sheep()->_isTouch);
    EXPECT_EQ(answered, 3);
    // Two lambs; one puff, gone again.
    EXPECT_EQ(lambs().size(), 2u);
    EXPECT_EQ(plays("sfx26118040"), 1);
    EXPECT_EQ(plays("sfx26106042"), 1);
    // The weak pointer being empty shows the puff's particle node was released, not merely
    // stopped.
    EXPECT_EQ(sheep()->_particle.lock(), nullptr);
}

TEST_F(SheepTest, TheLambJumpsOutToTheRightLandsSavedAndIsTouchableAfterItsLastHop) {
    // The landing place is checked as a range, so several rounds are run. After the tap the lamb
    // is looked at after 0.45 s (in flight), 1.05 s (hopping) and 1.3 s (touchable).
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        tap();
        auto all = lambs();
        ASSERT_FALSE(all.empty());
        common::DynamicNode* lamb = all.back();
        EXPECT_EQ(lamb->getParent(), sheep());
        EXPECT_TRUE(lamb->_ignoreTouch);
        EXPECT_GE(lamb->_tag, 33);
        EXPECT_LE(lamb->_tag, 37);
        h.wait(0.35);
        // Taken shortly before the flight, in world units, because the lamb's parent changes from
        // sheep to root and local positions could not be compared.
        const double leftX = lamb->getParent()->convertToWorldSpace(lamb->getPosition()).x;
        h.wait(0.1);  // in flight
        EXPECT_EQ(lamb->getParent(), h.root());
        EXPECT_TRUE(lamb->_ignoreTouch);
        h.wait(0.6);  // landed, hopping
        EXPECT_TRUE(lamb->_ignoreTouch);
        h.wait(0.25);
        EXPECT_FALSE(lamb->_ignoreTouch);
        // The lamb must lie 0 to 140 to the right of where it left, with its bottom 5 to 30 below
        // the sheep's; 1e-6 only absorbs rounding.
        const engine::Rect box = lamb->getWorldBoundingBox();
        EXPECT_GE(box.midX(), leftX - 1e-6);
        EXPECT_LE(box.midX(), leftX + 140 + 1e-6);
        EXPECT_LE(box.minY(), sheep()->getBottomY() - 5 + 1e-6);
        EXPECT_GE(box.minY(), sheep()->getBottomY() - 30 - 1e-6);
        // Saved on the floor where it lies.
        EXPECT_TRUE(h.root()->_myInfo->hasChild(lamb->_myInfo.get()));
        EXPECT_EQ(common::Params::point(lamb->_myInfo->params, "position", {}), lamb->getPosition());
        // Each round must use up the puff as well, or the next round's tap would give no lamb. The
        // following 1.6 s outlasts the puff's 1.5 s.
        h.wait(1.5);  // the next tap is a puff
        tap();
        h.wait(1.6);
    }
    // Compared with the count before the visit ended, so a lamb that is lost or built twice both
    // fail.
    const std::size_t given = lambs().size();
    comeBack();
    EXPECT_EQ(lambs().size(), given);
}

TEST_F(SheepTest, TheDropRuleTakesBabiesAndSmallItemsOnItsBack) {
    struct Case {
        const char* what;
        engine::Vec2 ref;
        engine::Size size;
        const char* type;
        nlohmann::json params;
        bool taken;
        double x;  // where its bottom centre rests, when taken
    };
    // Width and height must be below 200, so 199 passes and 200 fails. The resting x is held
    // between 80 and 220: a drop at 5 moves to 80, one at 295 to 220, and 150 stays. The height of
    // the drop does not matter, as the item let go at y 10 still ends on the back.
    const Case cases[] = {
        {"baby", {150, 180}, {40, 80}, "R_baby", {{"name", "102"}}, true, 150},
        {"adult", {150, 180}, {40, 80}, "R_role", {{"name", "9"}}, false, 0},
        {"199 wide", {150, 180}, {199, 40}, "D_toy", {}, true, 150},
        {"200 wide", {150, 180}, {200, 40}, "D_toy", {}, false, 0},
        {"200 high", {150, 180}, {40, 200}, "D_toy", {}, false, 0},
        {"beside the body", {-20, 180}, {40, 40}, "D_toy", {}, false, 0},
        {"far left", {5, 180}, {40, 40}, "D_toy", {}, true, 80},
        {"far right", {295, 180}, {40, 40}, "D_toy", {}, true, 220},
        {"low on its side", {150, 10}, {40, 40}, "D_toy", {}, true, 150},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        common::DynamicNode* node = dropAt(c.ref, c.size, c.type, c.params);
        const bool taken = sheep()->staticJudgeNode(*node, false);
        EXPECT_EQ(taken, c.taken);
        if (!taken) {
            EXPECT_EQ(node->getParent(), h.root());
            // A refused node stays in the world under the root, so it is cleared away before the
            // next case.
            node->removeFromParent();
            continue;
        }
        h.wait(0.5);
        EXPECT_EQ(node->getParent(), sheep());
        const engine::Vec2 rest = node->getPosition();
        EXPECT_NEAR(rest.x, c.x, 1e-6);
        EXPECT_GE(rest.y, 160);
        EXPECT_LE(rest.y, 170);
        // It stays there over a visit: its record is saved with the sheep.
        if (node->isItem()) {
            EXPECT_TRUE(sheep()->_myInfo->hasChild(node->_myInfo.get()));
        }
        // Riders are removed too, so they do not add up towards the child limit while the cases
        // run.
        node->removeFromParent();
    }
}

TEST_F(SheepTest, ARiderIsOnTheSheepAgainAfterAVisit) {
    common::RoleNode* baby = nullptr;
    // The numbered lookup returns null after the last baby, which ends the loop.
    for (int n = 1; auto* r = h.as<common::RoleNode>("R_baby", n); ++n)
        if (r->_name == "102") baby = r;
    ASSERT_NE(baby, nullptr);
    baby->setAnchorPoint({0.5, 0});
    baby->setPosition(h.root()->convertToNodeSpace(sheep()->convertToWorldSpace({150, 180})));
    ASSERT_TRUE(sheep()->staticJudgeNode(*baby, false));
    h.wait(1);
    comeBack();
    int found = 0;
    for (int n = 1; auto* r = h.as<common::RoleNode>("R_baby", n); ++n)
        if (r->_name == "102") {
            ++found;
            EXPECT_EQ(r->getParent(), sheep());
        }
    // Exactly one: the baby must not also be built again at the place it had before riding.
    EXPECT_EQ(found, 1);
}

TEST_F(SheepTest, ElevenChildrenOrAHolderOfCharactersAreRefused) {
    common::DynamicNode* cart = dropAt({150, 180}, {40, 40}, "D_babycar", {{"tblIndex", 60}});
    // Set by hand so the refusal rests on this flag; the cart's size and drop point are ones the
    // sheep accepts for a toy.
    cart->_canPlaceRole = true;
    EXPECT_FALSE(sheep()->staticJudgeNode(*cart, false));
    while (sheep()->getChildrenCount() < 10) sheep()->addChild(engine::Node::create());
    // With ten children the drop is still taken and the node becomes the eleventh at once, without
    // any wait. The same drop is then refused.
    EXPECT_TRUE(sheep()->staticJudgeNode(*dropAt({150, 180}, {40, 40}), false));
    ASSERT_EQ(sheep()->getChildrenCount(), 11u);
    EXPECT_FALSE(sheep()->staticJudgeNode(*dropAt({150, 180}, {40, 40}), false));
}

}  // namespace
