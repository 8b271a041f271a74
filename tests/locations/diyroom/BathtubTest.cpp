/*
 * Drops items, characters and pets into a bathtub and turns its tap, then checks where each node
 * lands and what state the tub keeps. Drops go through staticJudgeNode, whose answer comes at
 * once, while the tests wait on the game clock before checking most landings and the waves. The
 * tap links many of the cases: turning it on starts the filling, and water or a running tap
 * changes what later drops do. Tests that leave and re-enter the room must look their nodes up
 * again.
 */
#include <optional>

#include "PlayFixture.h"
#include "common/bases/BathChange.h"
#include "common/layers/WorldRoot.h"
#include "common/objects/generic/GenericItem.h"
#include "common/registry/TypeRegistry.h"
#include "locations/korvel_diyroom/app/diyroom/node/S_bathtub.h"
#include "locations/korvel_diyroom/app/diyroom/node/S_tap.h"

namespace {

using korvel_diyroom::S_bathtub;
using korvel_diyroom::S_tap;

// A pet that counts its cleanings.
class CountingPet : public common::GenericItem {
public:
    // Records the call instead of cleaning, so the tests can read how often the tub asked for it
    // and with what duration.
    void cleanBlot(double t) override {
        ++cleanings;
        lastTime = t;
    }
    int cleanings = 0;
    double lastTime = 0;
};

// Registers the two node names the tests need on top of the base fixture. D_pet must map to
// CountingPet, or the dynamic_cast in the pet test yields null.
class DiyBathtubTest : public diyroomtest::PlayTest {
protected:
    void SetUp() override {
        diyroomtest::PlayTest::SetUp();
        common::TypeRegistry& r = common::TypeRegistry::instance();
        r.add<CountingPet>(korvel_diyroom::kSceneFolder, "D_pet");
        r.add<common::GenericItem>(korvel_diyroom::kSceneFolder, "D_bathsalt");
    }
    // Tub model 1 with its tap, as the catalogue row builds it.
    S_bathtub* tub(int tag = 1) {
        // Only tag 1 gets a tap child; a tub built with any other tag has an empty _tap.
        nlohmann::json child = nlohmann::json::array();
        if (tag == 1)
            child.push_back({{"node", "S_tap"},
                             {"params", {{"position", {192.82, 219}}, {"anchor", {0.9, 0}}, {"flipXPos", {253.56, 223}}}}});
        return build<S_bathtub>("S_bathtub", {800, 100}, {{"tag", tag}}, child);
    }
    // The tub refers to its tap weakly. The result is null for a tub without a tap, and otherwise
    // a plain pointer that does not keep the tap alive.
    S_tap* tapOf(S_bathtub& t) { return std::dynamic_pointer_cast<S_tap>(t._tap.lock()).get(); }
    void turn(S_tap& tap) {
        // The wait is part of the timing the callers count on: after turn returns, 0.3 s have
        // passed since the tap.
        h.tap(h.centreOf(tap));
        h.wait(0.3);
    }
};

// Each case drops one node with its bottom middle at ref. The width limit is strict: 0.8 of 330 is
// 264, so an item 264 wide goes to the floor and one of 263.9 into the water. The bottom point
// alone does not decide: an item 100 high standing at 20.5 reaches up to 120.5, into the water,
// and is accepted though its bottom is below 101.5.
TEST_F(DiyBathtubTest, DropRules) {
    enum class Goes { Water, Floor, Refused };
    struct Case {
        const char* what;
        bool role;
        engine::Size size;
        engine::Vec2 ref;  // bottom middle in the tub's units (330 x 220; water 53.17..278.16 x 101.5..209.5)
        bool bathing;      // someone already bathes
        Goes goes;
    };
    const Case cases[] = {
        {"an item in the water", false, {40, 30}, {150, 120}, false, Goes::Water},
        {"an item left of the water", false, {20, 20}, {20, 120}, false, Goes::Floor},
        {"an item with its bottom at 20", false, {40, 100}, {150, 20}, false, Goes::Floor},
        {"an item with its bottom just above 20", false, {40, 100}, {150, 20.5}, false, Goes::Water},
        {"an item 0.8 of the tub wide", false, {264, 30}, {150, 120}, false, Goes::Floor},
        {"an item just under 0.8 of the tub wide", false, {263.9, 30}, {150, 120}, false, Goes::Water},
        {"a character", true, {60, 120}, {150, 120}, false, Goes::Water},
        {"a second bather", true, {60, 120}, {150, 120}, true, Goes::Refused},
        {"a character outside the tub", true, {60, 120}, {340, 120}, false, Goes::Floor},
    };
    for (const Case& c : cases) {
        S_bathtub* t = tub();
        // The first bather has to be accepted, or the refusal of the second would prove nothing.
        if (c.bathing) {
            ASSERT_TRUE(t->staticJudgeNode(*roleAt(*t, {150, 120}, {{"name", "22"}}))) << c.what;
        }
        common::DynamicNode* node = nullptr;
        if (c.role) {
            node = roleAt(*t, c.ref);
            node->setContentSize(c.size);
            // Placed again because a new size can shift the bottom middle away from ref.
            putAt(*node, *t, c.ref);
        } else {
            node = itemAt(*t, c.ref, c.size);
        }
        const bool answer = t->staticJudgeNode(*node);
        h.wait(1);
        // True means the tub dealt with the node, whether it went into the water or to the floor;
        // only a refusal gives false.
        EXPECT_EQ(answer, c.goes != Goes::Refused) << c.what;
        if (c.goes == Goes::Water) {
            EXPECT_EQ(node->getParent(), t) << c.what;
        }
        if (c.goes == Goes::Floor) {
            EXPECT_EQ(node->getParent(), h.root()) << c.what;
        }
        auto keep = node->shared_from_this();  // it may go with the tub
        t->removeForGood();
        // A node on the floor outlives the tub, so it is taken out before the next case.
        if (node->getParent()) node->removeFromParent();
    }
    // Too wide for the water: wider than 70 goes to the floor, 70 or narrower is refused
    // (a tub narrow enough that 0.8 of it is under 70).
    for (auto [width, refused] : {std::pair{71.0, false}, std::pair{70.0, true}}) {
        S_bathtub* small = tub(4);  // 170 wide: 0.8 of it is 136
        small->setScale(0.4);        // 68 on screen: 0.8 of it is 54.4
        // Both widths are above 54.4, which rules out the water, so the limit of 70 alone
        // separates them: 71 is accepted, 70 is not.
        common::DynamicNode* item = itemAt(*small, {80, 80}, {width, 20});
        EXPECT_EQ(small->staticJudgeNode(*item), !refused) << width;
        h.wait(1);
        if (!refused) {
            EXPECT_EQ(item->getParent(), h.root()) << width;
        }
        auto keep = item->shared_from_this();
        small->removeForGood();
        if (item->getParent()) item->removeFromParent();
    }
}

// Follows one filling from the tap to the saved layout. The live _status goes from 0 to 2 at the
// tap, while the stored parameter reads 1 until the room is left and 2 from then on.
TEST_F(DiyBathtubTest, TheTapFillsOnceAndTheTubStaysFullOverVisits) {
    S_bathtub* t = tub();
    ASSERT_NE(tapOf(*t), nullptr);
    EXPECT_EQ(t->_status, 0);
    turn(*tapOf(*t));
    EXPECT_EQ(t->_status, 2);
    EXPECT_EQ(t->_myInfo->params["status"], 1);  // at once
    EXPECT_TRUE(t->_waves.empty());               // built half a second after the tap
    // Together with the wait in turn this makes 0.6 s since the tap, just past the half second at
    // which the waves are built.
    h.wait(0.3);
    ASSERT_EQ(t->_waves.size(), 2u);
    h.wait(2);
    // The back wave ran its rise twice: 60 above where it was built; the front wave 30.
    EXPECT_NEAR(t->_waves[0]->getPositionY(), 70 + 5 + 60, 1e-6);
    EXPECT_NEAR(t->_waves[1]->getPositionY(), 70 + 10 + 30, 1e-6);
    turn(*tapOf(*t));  // off: the water stays
    EXPECT_EQ(t->_status, 2);
    EXPECT_EQ(t->_waves.size(), 2u);
    turn(*tapOf(*t));  // on again: no second filling
    EXPECT_EQ(t->_waves.size(), 2u);
    // The tap has to be open when the room is left, since the visits below expect it to shower
    // again.
    EXPECT_EQ(tapOf(*t)->_status, S_tap::kOpen);

    auto storedStatus = [&] {
        // Gives -1 when the layout has no tub or the tub has no status, a value no expectation
        // here accepts.
        for (const auto& r : h.layout())
            if (r.value("node", "") == "S_bathtub") return r["params"].value("status", -1);
        return -1;
    };
    // The second round shows that a tub rebuilt from a saved layout is itself saved and rebuilt
    // correctly.
    for (int visit = 0; visit < 2; ++visit) {
        h.leave();
        EXPECT_EQ(storedStatus(), 2) << visit;  // once the room is left
        common::SavedLayouts::instance().clearMemory();
        h.enter("diyroom");
        auto* again = h.as<S_bathtub>("S_bathtub");
        ASSERT_NE(again, nullptr) << visit;
        EXPECT_EQ(again->_status, 2) << visit;
        EXPECT_EQ(again->_waves.size(), 2u) << visit;
        S_tap* tap = tapOf(*again);
        ASSERT_NE(tap, nullptr) << visit;
        EXPECT_EQ(tap->_status, S_tap::kOpen) << visit;
        ASSERT_NE(tap->_showerParti, nullptr) << visit;
        EXPECT_TRUE(tap->_showerParti->isActive()) << visit;  // a tap left on showers again
    }
}

TEST_F(DiyBathtubTest, TheSmallTubNeverFills) {
    S_bathtub* t = tub(4);
    EXPECT_EQ(t->_tap.lock(), nullptr);
    // Called directly because this tub has no tap to start the filling.
    t->loadWave(0);
    EXPECT_TRUE(t->_waves.empty());
}

// The first salt goes in dry and the second after filling. One bubble effect, one sound and water
// colour 3, the tag of the second, show that the dry salt had no effect, even once water came.
TEST_F(DiyBathtubTest, ItemsFloatAndBathSaltBubblesOnlyInTheWater) {
    S_bathtub* t = tub();
    common::DynamicNode* salt = itemAt(*t, {150, 120}, {20, 20}, "D_bathsalt", {{"tag", 2}});
    ASSERT_TRUE(t->staticJudgeNode(*salt));
    EXPECT_EQ(particles(*t, S_bathtub::kBubbleParticle), 0);  // no water yet
    turn(*tapOf(*t));
    h.wait(1.5);
    common::DynamicNode* floating = itemAt(*t, {150, 120}, {20, 20});
    ASSERT_TRUE(t->staticJudgeNode(*floating));
    common::DynamicNode* salt2 = itemAt(*t, {150, 120}, {20, 20}, "D_bathsalt", {{"tag", 3}});
    ASSERT_TRUE(t->staticJudgeNode(*salt2));
    EXPECT_EQ(particles(*t, S_bathtub::kBubbleParticle), 1);
    EXPECT_EQ(t->_waterColor, 3);
    EXPECT_EQ(plays(S_bathtub::kSaltSound), 1);
    h.wait(1.3);
    EXPECT_TRUE(floating->_moveAct && floating->_moveAct->isRunning());
    // Picking the item up must end its floating and clear the stored action.
    common::ZimoTool::instance().pickNode(*floating);
    EXPECT_EQ(floating->_moveAct, nullptr);
}

// Cleaning has two triggers: opening the tap cleans a pet already in the tub, and dropping a pet
// under an open tap cleans it at once.
TEST_F(DiyBathtubTest, PetsAreCleanedWhileTheTapRuns) {
    S_bathtub* t = tub();
    auto* pet = dynamic_cast<CountingPet*>(itemAt(*t, {150, 120}, {30, 20}, "D_pet"));
    ASSERT_NE(pet, nullptr);
    ASSERT_TRUE(t->staticJudgeNode(*pet));
    EXPECT_EQ(pet->cleanings, 0);  // the tap is off
    turn(*tapOf(*t));
    EXPECT_EQ(pet->cleanings, 1);
    EXPECT_DOUBLE_EQ(pet->lastTime, 0.2);
    auto* second = dynamic_cast<CountingPet*>(itemAt(*t, {150, 120}, {30, 20}, "D_pet"));
    ASSERT_TRUE(t->staticJudgeNode(*second));
    EXPECT_EQ(second->cleanings, 2);  // by the item rule and after its placement
}

TEST_F(DiyBathtubTest, TheBathChange) {
    struct Case {
        const char* what;
        nlohmann::json params;
        // Empty means the character arrives without a garment, so nothing has to be thrown out.
        std::optional<int> wornTag;  // the garment it wears before
        // Empty means no change takes place: the character keeps what it wears, with no particle
        // effect and no hair reset.
        std::optional<int> garment;  // the garment made, or none
        bool hairReset;
    };
    const Case cases[] = {
        {"a boy", {{"name", "21"}, {"sex", 1}}, 12, 39, true},
        {"sex 4", {{"name", "21"}, {"sex", 4}}, std::nullopt, 39, true},
        {"a girl", {{"name", "21"}, {"sex", 2}}, 12, 40, true},
        {"a baby", {{"name", "21"}, {"kind", "baby"}}, 12, std::nullopt, false},
        {"in bath clothes", {{"name", "21"}}, 40, std::nullopt, false},
    };
    for (const Case& c : cases) {
        S_bathtub* t = tub();
        nlohmann::json child = nlohmann::json::array();
        if (c.wornTag) child.push_back({{"node", "D_clothes"}, {"params", {{"tag", *c.wornTag}, {"position", {50, 100}}}}});
        common::RoleNode* role = roleAt(*t, {150, 120}, c.params, child);
        // Fetched before the drop, because afterwards the same call finds the new garment.
        common::DynamicNode* old = common::BathChange::getClothesNode(*role);
        ASSERT_TRUE(t->staticJudgeNode(*role)) << c.what;
        // Counted right after the drop, as the effect need not last through the one-second wait.
        const int changes = particles(*role, common::RoleNode::kChangeParticle);
        h.wait(1);
        ASSERT_EQ(role->getParent(), t) << c.what;
        common::DynamicNode* worn = common::BathChange::getClothesNode(*role);
        if (c.garment) {
            ASSERT_NE(worn, nullptr) << c.what;
            EXPECT_EQ(worn->_tag, *c.garment) << c.what;
            EXPECT_EQ(worn->_myInfo->params["isNew"], true) << c.what;
            EXPECT_EQ(t->_clothesNode.lock().get(), worn) << c.what;
            EXPECT_EQ(changes, 1) << c.what;
            if (old) {
                // Thrown out beside the tub, left of it.
                EXPECT_EQ(old->getParent(), h.root()) << c.what;
                EXPECT_LT(old->convertToWorldSpace(old->getAnchorPointInPoints()).x, t->getWorldBoundingBox().minX())
                    << c.what;
                EXPECT_EQ(old->_status, 2) << c.what;
            }
        } else {
            EXPECT_EQ(worn, old) << c.what;
            EXPECT_EQ(changes, 0) << c.what;
        }
        EXPECT_EQ(role->_hairResets, c.hairReset ? 1 : 0) << c.what;
        // A baby stands 5 higher than the others.
        const double y = bottomIn(*t, *role).y;
        // The bather's bottom ends up 10 below the lower edge of _rectTbl, a baby's 5 below, give
        // or take 1.
        EXPECT_NEAR(y, t->_rectTbl.minY() - (role->isBaby() ? 5 : 10), 1) << c.what;
        t->removeForGood();
    }
    S_bathtub* t = tub();
    common::RoleNode* special = roleAt(*t, {150, 120}, {{"name", "21"}}, {{{"node", "D_clothes"}, {"params", {{"tag", 12}}}}});
    // Set before the drop, since the change is decided there; a special role keeps garment 12 and
    // its hair.
    special->_isSpecialRole = true;
    ASSERT_TRUE(t->staticJudgeNode(*special));
    ASSERT_NE(common::BathChange::getClothesNode(*special), nullptr);
    EXPECT_EQ(common::BathChange::getClothesNode(*special)->_tag, 12);
    EXPECT_EQ(special->_hairResets, 0);
}

TEST_F(DiyBathtubTest, TheBatherIsBackAfterTwoVisitsAndLeavesTheTubFreeWhenPickedUp) {
    S_bathtub* t = tub();
    ASSERT_TRUE(t->staticJudgeNode(*roleAt(*t, {150, 120})));
    h.wait(1);
    for (int visit = 0; visit < 2; ++visit) {
        revisit();
        auto* again = h.as<S_bathtub>("S_bathtub");
        ASSERT_NE(again, nullptr);
        // Exactly one, so a revisit neither loses the bather nor builds a second.
        ASSERT_EQ(held<common::RoleNode>(*again, "R_role").size(), 1u) << visit;
        EXPECT_TRUE(again->_isRole) << visit;
    }
    auto* again = h.as<S_bathtub>("S_bathtub");
    common::RoleNode* bather = held<common::RoleNode>(*again, "R_role").front();
    // Picking up has to undo both marks of bathing: _isRole on the tub, so it is free again, and
    // _ignoreDetect on the character.
    common::ZimoTool::instance().pickNode(*bather);
    EXPECT_FALSE(again->_isRole);
    EXPECT_FALSE(bather->_ignoreDetect);
    ASSERT_NE(common::BathChange::getClothesNode(*bather), nullptr);
    EXPECT_EQ(common::BathChange::getClothesNode(*bather)->_tag, 39);  // keeps its bath clothes
}

}  // namespace
