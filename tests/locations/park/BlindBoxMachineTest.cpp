/*
 * Tests the park's blind box machine from the draw of a box to its place on the platform. Each box
 * takes a variant from one saved list and a style from another, and both lists shrink with the
 * draw and are stored in the machine's record. A tap or a coin starts the machine, which then
 * stays busy and refuses further starts until the box is out. Other tests cover Easter egg boxes,
 * things dropped on the machine, damaged records and the rocking screen. The last fixture ends the
 * visit while a box is still coming out and checks that it is neither lost nor drawn twice.
 */
#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <vector>

#include "ParkFixture.h"
#include "common/layers/WorldRoot.h"
#include "common/objects/D_coin.h"
#include "locations/korvel_mermaidpark/app/park/node/D_blind_box.h"
#include "locations/korvel_mermaidpark/app/park/node/S_blind_box_machine.h"
#include "locations/korvel_mermaidpark/app/park/node/S_platform.h"

namespace {

using namespace korvel_mermaidpark;
using parktest::ParkTest;

class ParkBlindBoxTest : public ParkTest {
protected:
    S_blind_box_machine* machine() const { return h.as<S_blind_box_machine>("S_blind_box_machine"); }
    S_platform* platform() const { return h.as<S_platform>("S_platform"); }
    // Collects the boxes wherever they hang, whether in the exit window, in the air or on the
    // platform, so a count of 1 also rules out a duplicate elsewhere.
    std::vector<D_blind_box*> boxes() const {
        std::vector<D_blind_box*> out;
        for (int n = 1; auto* b = h.as<D_blind_box>("D_blind_box", n); ++n) out.push_back(b);
        return out;
    }
    // Starts the machine by a tap and lets the box come out and land.
    void tapForABox() {
        machine()->onTouchBegan2(0, 0, none);
        h.wait(4);
    }
    const engine::TouchEvent none{};
};

TEST_F(ParkBlindBoxTest, NineteenBoxesHoldVariantOneOnceAndTheOthersThriceInStylesWithoutRepeats) {
    enter();
    S_blind_box_machine* m = machine();
    ASSERT_NE(m, nullptr);
    std::map<int, int> variants;
    std::vector<int> styles;
    // Nineteen draws are one full pool: variant 1 once and variants 2 to 7 three times each, 1 + 6
    // * 3 = 19.
    for (int i = 0; i < 19; ++i) {
        variants[m->getBlindBoxTag()]++;
        styles.push_back(m->getBlindBoxId());
    }
    EXPECT_EQ(variants[1], 1);
    for (int v = 2; v <= 7; ++v) EXPECT_EQ(variants[v], 3) << v;
    EXPECT_TRUE(m->_blindBoxPool.empty());
    // Styles come in groups of three, each holding 1, 2 and 3 once. The groups start at 0, 3 and
    // so on up to 15; the nineteenth style opens a new group and is not checked.
    for (std::size_t i = 0; i + 3 <= 18; i += 3) {
        std::set<int> run(styles.begin() + static_cast<long>(i), styles.begin() + static_cast<long>(i) + 3);
        EXPECT_EQ(run, (std::set<int>{1, 2, 3})) << i;
    }
}

TEST_F(ParkBlindBoxTest, ATapGivesABoxOnThePlatformThatLastsWithTheDraws) {
    enter();
    S_blind_box_machine* m = machine();
    EXPECT_DOUBLE_EQ(m->_size, S_blind_box_machine::kScale);
    EXPECT_EQ(m->getContentSize().width, S_blind_box_machine::kWidth);
    EXPECT_EQ(m->_blindBoxTab.size(), 9u);
    EXPECT_TRUE(m->onTouchBegan2(0, 0, none));
    EXPECT_EQ(plays(S_blind_box_machine::kTapSound), 1);
    EXPECT_TRUE(m->isBusy());
    // While the shelf wobbles a tap and a coin are refused.
    h.wait(0.7);
    ASSERT_TRUE(m->isBusy());
    // The handler still returns true while busy, so the refusal shows only in the tap sound not
    // being played again.
    EXPECT_TRUE(m->onTouchBegan2(0, 0, none));
    EXPECT_EQ(plays(S_blind_box_machine::kTapSound), 1);
    // Laid right at the slot, so the busy state is what makes slot() return false.
    auto* coin = dropAt(*m, {182, 89}, {30, 30}, "D_coin", {{"tag", 1}});
    EXPECT_FALSE(m->slot(*coin));
    h.wait(4);
    EXPECT_FALSE(m->isBusy());
    EXPECT_EQ(plays(S_blind_box_machine::kOutSound), 1);
    ASSERT_EQ(boxes().size(), 1u);
    D_blind_box* box = boxes().front();
    EXPECT_EQ(box->getParent(), platform());
    EXPECT_FALSE(box->_isEgg);
    EXPECT_DOUBLE_EQ(box->getScaleX(), D_blind_box::kSize);
    // One draw leaves 19 - 1 = 18 variants and 3 - 1 = 2 styles in the record.
    EXPECT_EQ(m->_myInfo->params["blindBoxPool"].size(), 18u);
    EXPECT_EQ(m->_myInfo->params["blindBoxIds"].size(), 2u);
    // Copied before comeBack, because the box pointer belongs to the visit that is about to end.
    const int tag = box->_tag, id = box->_id;
    comeBack();
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes().front()->_tag, tag);
    EXPECT_EQ(boxes().front()->_id, id);
    EXPECT_EQ(machine()->_blindBoxPool.size(), 18u);
    EXPECT_EQ(machine()->_blindBoxIds.size(), 2u);
    // The style just given must be missing from the restored list; a list filled anew would
    // contain it again.
    EXPECT_EQ(std::count(machine()->_blindBoxIds.begin(), machine()->_blindBoxIds.end(), id), 0);
}

TEST_F(ParkBlindBoxTest, ACoinStartsTheMachineAndIsSpent) {
    enter();
    S_blind_box_machine* m = machine();
    auto* coin = dropAt(*m, {182, 89}, {30, 30}, "D_coin", {{"tag", 1}});
    // Hands the coin directly to the slot; the route through a finger is tested separately further
    // down.
    EXPECT_TRUE(m->slot(*coin));
    EXPECT_EQ(plays(S_blind_box_machine::kCoinSound), 1);
    h.wait(5);
    EXPECT_EQ(boxes().size(), 1u);
    EXPECT_FALSE(m->isBusy());
}

TEST_F(ParkBlindBoxTest, AtEasterTheFourthOfEachRunIsNeverAnEggBox) {
    // Set before enter, so the machine is already built under the Easter rule.
    easter();
    enter();
    S_blind_box_machine* m = machine();
    int eggs = 0;
    // Sixteen boxes make four runs of four. The fourth of each run is plain and one or two of the
    // other three are egg boxes, which gives the total of 4 to 8 checked at the end.
    for (int n = 1; n <= 16; ++n) {
        auto box = std::dynamic_pointer_cast<D_blind_box>(m->createBlindBox());
        ASSERT_NE(box, nullptr);
        if (n % 4 == 0) {
            EXPECT_FALSE(box->_isEgg) << n;
        }
        if (box->_isEgg) {
            ++eggs;
            EXPECT_TRUE(box->_eggTag == 1 || box->_eggTag == 2);
        } else {
            // A plain box must carry egg tag 0, so the tag and the flag can never disagree.
            EXPECT_EQ(box->_eggTag, 0);
        }
        box->removeFromParent(true);
    }
    EXPECT_GE(eggs, 4);  // one or two a run
    EXPECT_LE(eggs, 8);
}

TEST_F(ParkBlindBoxTest, OutsideEasterNoBoxIsAnEggBox) {
    enter();
    for (int n = 1; n <= 8; ++n) {
        auto box = std::dynamic_pointer_cast<D_blind_box>(machine()->createBlindBox());
        EXPECT_FALSE(box->_isEgg);
        box->removeFromParent(true);
    }
}

TEST_F(ParkBlindBoxTest, ANodeDroppedOnTheMachineLandsBesideItOrGoesToTheBands) {
    enter();
    S_blind_box_machine* m = machine();
    S_platform* p = platform();
    struct Case {
        engine::Vec2 at;  // bottom centre in machine units
        bool beside;
    };
    // The limit lies 10 below the machine's origin: a bottom at -9.9 still counts as on the
    // machine, one at -10.5 goes where the platform's own bands would put it.
    for (const Case& c : {Case{{100, 50}, true}, Case{{100, -9.9}, true}, Case{{100, -10.5}, false}}) {
        SCOPED_TRACE(c.at.y);
        auto* item = dropAt(*m, c.at, {30, 30});
        // The machine accepts the drop in both cases and only the landing place differs, so that
        // is what is compared.
        ASSERT_TRUE(m->staticJudgeNode(*item));
        h.wait(1);
        EXPECT_EQ(item->getParent(), p);
        // Taken from the world box, so the bottom centre is right whatever anchor the item has.
        const engine::Rect b = item->getWorldBoundingBox();
        const engine::Vec2 bottom = p->convertToNodeSpace({b.midX(), b.minY()});
        const engine::Vec2 dropped = p->convertToNodeSpace(m->convertToWorldSpace(c.at));
        if (c.beside) {
            EXPECT_NEAR(bottom.x, dropped.x, 1e-6);
            // Beside the machine the item keeps its x and stands 10 lower than the machine's
            // position, in platform units.
            EXPECT_NEAR(bottom.y, m->getPositionY() - 10, 1e-6);
        } else {
            const engine::Vec2 band = p->landingPoint(dropped, b.size.width);
            EXPECT_NEAR(bottom.x, band.x, 1e-6);
            EXPECT_NEAR(bottom.y, band.y, 1e-6);
        }
        item->removeFromParent(true);
    }
}

TEST_F(ParkBlindBoxTest, ARecordsSizeIsIgnoredAndBadSavedListsAreDropped) {
    // Of the saved variants, 99 and the text are dropped while 3 and 2 stay in their order. The
    // style list is a string instead of an array and becomes empty rather than stopping the build.
    auto m = zk::create<S_blind_box_machine>(
        {{"size", 2}, {"blindBoxPool", {3, 99, "x", 2}}, {"blindBoxIds", "broken"}});
    ASSERT_NE(m, nullptr);
    EXPECT_DOUBLE_EQ(m->_size, S_blind_box_machine::kScale);
    EXPECT_EQ(m->_blindBoxPool, (std::vector<int>{3, 2}));
    EXPECT_TRUE(m->_blindBoxIds.empty());
}

TEST_F(ParkBlindBoxTest, TheScreenRocksBetweenElevenDegreesEitherWay) {
    enter();
    S_blind_box_machine* m = machine();
    double low = 0, high = 0;
    for (int i = 0; i < 120; ++i) {
        h.frames(2);
        low = std::min(low, m->_outline->getRotation());
        high = std::max(high, m->_outline->getRotation());
        // The question mark turns by the opposite angle at every sample, so the two rotations
        // always cancel out.
        EXPECT_DOUBLE_EQ(m->_question->getRotation(), -m->_outline->getRotation());
    }
    EXPECT_DOUBLE_EQ(high, 11);
    EXPECT_DOUBLE_EQ(low, -11);
    // Above 360, so the light keeps adding up its turns and is not wrapped back to zero.
    EXPECT_GT(m->_light->getRotation(), 400);
}

}  // namespace

namespace {

// One coin rule for every coin machine: a coin a finger lets go anywhere on the machine's
// body goes into the slot and gives a box; let go on a busy machine it falls in front of
// it and is kept.
TEST_F(ParkBlindBoxTest, ACoinLetGoAnywhereOnTheBodyGivesABox) {
    enter();
    S_blind_box_machine* m = machine();
    // Brings the machine to the middle of the screen, so the finger's path to its body can be
    // carried out.
    pieceAtScreenX(*m, 640);
    std::vector<common::DynamicNode*> coins;
    for (int n = 1; auto* c = h.as<common::DynamicNode>("D_coin", n); ++n) coins.push_back(c);
    ASSERT_GE(coins.size(), 2u);
    // Far from the slot (182, 89): on the body's upper left.
    const engine::Vec2 body = m->convertToWorldSpace({50, 280});
    // Makes sure the chosen point really is away from the slot. In machine units the distance is
    // about 232 (132 across, 191 up), but the check is made in world units.
    ASSERT_GT(std::hypot(body.x - m->convertToWorldSpace({182, 89}).x, body.y - m->convertToWorldSpace({182, 89}).y), 100);
    // A finger takes a coin and lets it go there.
    auto letGoOnBody = [&](common::DynamicNode& coin) -> std::shared_ptr<common::DynamicNode> {
        h.down(test::Harness::centreOf(coin));
        // Asks the root what the finger is carrying, so the test follows the node that was really
        // lifted.
        auto* lifted = h.root()->carried(1);
        EXPECT_NE(lifted, nullptr);
        // Shares ownership, because a spent coin leaves the scene and its record is still read
        // afterwards.
        auto keep = lifted ? std::static_pointer_cast<common::DynamicNode>(lifted->shared_from_this()) : nullptr;
        h.move(body);
        h.up(body);
        return keep;
    };
    auto first = letGoOnBody(*coins[0]);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(m->isBusy());
    EXPECT_EQ(plays(S_blind_box_machine::kCoinSound), 1);
    // A spent coin has no record left, so it cannot come back on the next visit.
    EXPECT_EQ(first->_myInfo, nullptr);
    // A second coin while the shelf wobbles is refused and kept.
    common::DynamicNode* other = nullptr;
    // Looks for a different coin that is still in the scene, which leaves out the one just spent.
    for (auto* c : coins)
        if (c != first.get() && c->isRunning()) other = c;
    ASSERT_NE(other, nullptr);
    auto second = letGoOnBody(*other);
    ASSERT_NE(second, nullptr);
    h.wait(1);
    // The refused coin still has its record and is still running, so it will be saved where it
    // fell.
    EXPECT_NE(second->_myInfo, nullptr);
    EXPECT_TRUE(second->isRunning());
    h.wait(4);
    // Two coins were let go, but only the accepted one may give a box.
    EXPECT_EQ(boxes().size(), 1u);
    EXPECT_FALSE(m->isBusy());
}

}  // namespace

namespace {

// A visit left while a box slides out of the exit or drops from it: on the next visit the
// box stands at the exit's mouth, once, a finger can take it, and the draw that made it
// is not made again.
class ParkBlindBoxLeftTest : public ParkBlindBoxTest {
protected:
    // Runs one visit up to the chosen moment, ends it and checks the next. With dropping false the
    // box is still inside the exit window; with true it has left the window but not yet reached
    // the platform.
    void leaveWhileABoxComesOut(bool dropping) {
        enter();
        S_blind_box_machine* m = machine();
        pieceAtScreenX(*m, 640);
        h.tap(m->convertToWorldSpace({120, 200}));
        // Steps single frames to catch the box as soon as it exists. The limit of 600 makes a
        // machine that gives nothing fail at the next check instead of looping for ever.
        for (int n = 0; boxes().empty() && n < 600; ++n) h.frames(1);
        ASSERT_EQ(boxes().size(), 1u);
        D_blind_box* out = boxes().front();
        // Past the slide the box has left the exit window and falls to the platform.
        if (dropping)
            for (int n = 0; out->getParent() == m->_exitWindow.get() && n < 60; ++n) h.frames(1);
        h.frames(2);
        // Confirms that the visit really ends in the intended phase; otherwise both tests could
        // pass on a box that had already landed.
        ASSERT_EQ(out->getParent() != m->_exitWindow.get(), dropping);
        ASSERT_NE(out->getParent(), platform());
        const int tag = out->_tag, id = out->_id;
        comeBack();
        // The machine is looked up again, as the old pointer belongs to the visit that ended.
        m = machine();
        ASSERT_EQ(boxes().size(), 1u);
        D_blind_box* back = boxes().front();
        EXPECT_EQ(back->_tag, tag);
        EXPECT_EQ(back->_id, id);
        // Both points are turned into machine units, so the comparison does not depend on which
        // parent the restored box has or on the scroll position.
        const engine::Vec2 at = m->convertToNodeSpace(back->getParent()->convertToWorldSpace(back->getPosition()));
        const engine::Vec2 mouth = m->convertToNodeSpace(m->_exitWindow->convertToWorldSpace({0, 0}));
        EXPECT_NEAR(at.x, mouth.x, 1);
        EXPECT_NEAR(at.y, mouth.y, 1);
        // Still 18, so bringing the box back did not cost a second draw.
        EXPECT_EQ(m->_blindBoxPool.size(), 18u);
        EXPECT_EQ(std::count(m->_blindBoxIds.begin(), m->_blindBoxIds.end(), id), 0);
        pieceAtScreenX(*m, 640);
        h.down(test::Harness::centreOf(*back));
        // The finger must pick up the box itself, which shows that the restored box can be touched
        // at the exit and is not covered by the machine.
        EXPECT_EQ(h.root()->carried(1), back);
    }
};

TEST_F(ParkBlindBoxLeftTest, WhileItSlidesOut) { leaveWhileABoxComesOut(false); }
TEST_F(ParkBlindBoxLeftTest, WhileItDrops) { leaveWhileABoxComesOut(true); }

}  // namespace
