/*
 * Exercises the places that hold a single occupant: stones, which take items and characters, and
 * pedestals, which take only mermaids. staticJudgeNode seats a node and marks the place as taken
 * in _isPlace, and nodeTouchBegan or roleTouchBegan frees it when the occupant is lifted.
 * Pedestals also tell the pond of mermaids coming and going, but only once main()->_pond is set.
 */
#include <memory>

#include "ParkFixture.h"
#include "locations/korvel_mermaidpark/app/park/node/D_mermaid.h"
#include "locations/korvel_mermaidpark/app/park/node/MermaidCounter.h"
#include "locations/korvel_mermaidpark/app/park/node/S_platforms.h"
#include "locations/korvel_mermaidpark/app/park/node/S_stone.h"

namespace {

using namespace korvel_mermaidpark;
using parktest::ParkTest;

// A pond standing in for the one to come: it counts the mermaids it is told of and
// takes nothing.
class CountingPond : public common::StaticNode, public MermaidCounter {
public:
    void updateMermaid(bool isAdd) override { count += isAdd ? 1 : -1; }
    // Starts at 1, so a gain shows as 2 and an unwanted loss as 0.
    int count = 1;
};

class ParkStonesTest : public ParkTest {
protected:
    S_stone* stone(int n) const { return h.as<S_stone>("S_stone", n); }
    S_platforms* pedestal(int n) const { return h.as<S_platforms>("S_platforms", n); }
    // The params are stored with the dropped mermaid, which lets a case set placeLock. The result
    // is null if the node made is not a D_mermaid.
    D_mermaid* mermaidAt(const engine::Node& piece, engine::Vec2 ref, nlohmann::json params = nlohmann::json::object()) {
        return dynamic_cast<D_mermaid*>(dropAt(piece, ref, {50, 60}, "D_mermaid", std::move(params)));
    }
    static engine::Vec2 bottomIn(const engine::Node& piece, const engine::Node& n) {
        const engine::Rect b = n.getWorldBoundingBox();
        return piece.convertToNodeSpace({b.midX(), b.minY()});
    }
};

TEST_F(ParkStonesTest, AStoneHoldsOneOccupantAndSendsTheRestToThePond) {
    enter();
    S_stone* s = stone(1);
    ASSERT_NE(s, nullptr);
    const double w = s->getContentSize().width;
    struct Case {
        const char* what;
        engine::Vec2 at;
        bool taken;
    };
    // The lower limit lies between -4 and -6, a little under the stone's bottom edge. Sideways the
    // edges themselves are outside: 0 and w are both refused.
    const Case cases[] = {
        {"middle", {w / 2, 10}, true},        {"just above its bottom", {10, -4}, true},
        {"too low", {w / 2, -6}, false},      {"left of it", {0, 10}, false},
        {"right of it", {w, 10}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* item = dropAt(*s, c.at, {30, 30});
        const bool took = s->staticJudgeNode(*item);
        // A true result alone does not mean that the stone took the item, since it may have been
        // passed on elsewhere. The parent decides.
        EXPECT_EQ(took && item->getParent() == s, c.taken);
        if (c.taken) {
            h.wait(0.5);
            const engine::Vec2 b = bottomIn(*s, *item);
            EXPECT_NEAR(b.x, w / 2, 1e-6);
            EXPECT_NEAR(b.y, S_stone::kStandY, 1e-6);
            EXPECT_EQ(s->_isPlace, S_stone::kTaken);
            EXPECT_EQ(s->_myInfo->params["isPlace"], S_stone::kTaken);
            // Lifting the item frees the stone at once, which the next case needs.
            s->nodeTouchBegan(*item);
            EXPECT_EQ(s->_isPlace, S_stone::kFree);
        } else {
            EXPECT_EQ(s->_isPlace, S_stone::kFree);
        }
        item->removeFromParent(true);
    }
}

TEST_F(ParkStonesTest, ACharacterStandsOnAFreeStoneAndASecondGoesOn) {
    enter();
    S_stone* s = stone(2);
    const double w = s->getContentSize().width;
    auto* first = roleAt(*s, {w / 2, 10}, "child");
    ASSERT_TRUE(s->staticJudgeNode(*first));
    h.wait(0.5);
    EXPECT_EQ(first->getParent(), s);
    EXPECT_NEAR(bottomIn(*s, *first).x, w / 2, 1e-6);
    auto* second = roleAt(*s, {w / 2, 10}, "child", "9");
    // The return value is left open, because another place may take the character; what matters is
    // that the occupied stone does not.
    s->staticJudgeNode(*second);
    EXPECT_NE(second->getParent(), s);
    // Lifting the first frees the stone, and that lasts.
    s->roleTouchBegan(*first);
    EXPECT_EQ(s->_isPlace, S_stone::kFree);
    ASSERT_TRUE(s->staticJudgeNode(*second));
    h.wait(0.5);
    // Saved while the second character stands there, so the new visit must find the stone taken
    // again.
    comeBack();
    EXPECT_EQ(stone(2)->_isPlace, S_stone::kTaken);
}

TEST_F(ParkStonesTest, PedestalsSeatOneUnlockedMermaidLetGoHighEnough) {
    enter();
    S_platforms* left = pedestal(1);
    S_platforms* right = pedestal(2);
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->_isPlace, S_platforms::kFree);
    EXPECT_EQ(right->_isPlace, S_platforms::kTaken);  // the layout's mermaid sits there
    struct Case {
        const char* what;
        double y;
        bool locked;
        bool seated;
    };
    // The height must be above 20: 20 is refused and 21 accepted. The locked mermaid is dropped at
    // 40, high enough, so only the lock can refuse it. The seated case comes last because it fills
    // the pedestal.
    const Case cases[] = {{"too low", 20, false, false}, {"locked", 40, true, false}, {"above 20", 21, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        D_mermaid* m = mermaidAt(*left, {40, c.y}, {{"placeLock", c.locked}});
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(left->staticJudgeNode(*m), c.seated);
        if (!c.seated) m->removeFromParent(true);
    }
    EXPECT_EQ(left->_isPlace, S_platforms::kTaken);
    // The left pedestal's mermaid faces the way it is drawn; the right one's the other way.
    D_mermaid* seated = nullptr;
    for (const auto& c : left->getChildren())
        if (auto* m = dynamic_cast<D_mermaid*>(c.get())) seated = m;
    ASSERT_NE(seated, nullptr);
    EXPECT_FALSE(seated->_isFlipX);
    EXPECT_EQ(seated->getPosition(), S_platforms::kSeat);
    // A taken pedestal and anything but a mermaid are refused.
    EXPECT_FALSE(left->staticJudgeNode(*mermaidAt(*left, {40, 40})));
    auto* other = dropAt(*right, {40, 40}, {30, 30});
    EXPECT_FALSE(right->staticJudgeNode(*other));
    // The drop area is three times the pedestal's height, on its bottom edge.
    const engine::Rect own = left->getWorldBoundingBox(), area = left->getInteractiveBox();
    EXPECT_DOUBLE_EQ(area.minY(), own.minY());
    EXPECT_DOUBLE_EQ(area.size.height, 3 * own.size.height);
    // Frees the right pedestal, so that a new mermaid can be seated there and its facing compared
    // with the left one's.
    right->nodeTouchBegan(*seated);  // its own mermaid taken off
    EXPECT_EQ(right->_isPlace, S_platforms::kFree);
    D_mermaid* again = mermaidAt(*right, {40, 40});
    ASSERT_TRUE(right->staticJudgeNode(*again));
    EXPECT_TRUE(again->_isFlipX);
}

TEST_F(ParkStonesTest, ThePondsCountChangesOnlyOnceThePondHasRegistered) {
    enter();
    S_platforms* left = pedestal(1);
    D_mermaid* m = mermaidAt(*left, {40, 40});
    ASSERT_TRUE(left->staticJudgeNode(*m));  // no pond yet: only isPlace changes
    // Leaves the pedestal free again, so the same mermaid can be seated a second time with the
    // pond present.
    left->nodeTouchBegan(*m);
    auto pond = zk::create<CountingPond>();
    // Setting _pond is what registers the pond. From here seating takes the count from 1 to 2 and
    // lifting brings it back to 1.
    main()->_pond = pond;
    ASSERT_TRUE(left->staticJudgeNode(*m));
    EXPECT_EQ(pond->count, 2);
    left->nodeTouchBegan(*m);
    EXPECT_EQ(pond->count, 1);
    // An item lifted from a pedestal is no mermaid: the count stays.
    auto* item = dropAt(*left, {40, 40}, {30, 30});
    // Passed in directly without having been seated, so that only the check on the node's type can
    // keep the count at 1.
    left->nodeTouchBegan(*item);
    EXPECT_EQ(pond->count, 1);
}

}  // namespace
