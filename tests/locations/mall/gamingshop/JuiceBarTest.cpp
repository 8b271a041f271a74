/*
 * Drops coins and characters on the gaming shop's counter and cabinet and checks who ends up as
 * their parent and where they stand. The placing rules, topFor and shelfFor, are static and are
 * tested from tables without a scene. The other tests enter the arcade, put a thing at a point in
 * a piece's own space, pass it to staticJudgeNode and let time run before reading the outcome. The
 * last two drive guideAction, including a coin dragged off with touches while the counter is still
 * hopping.
 */
#include "ArcadeFixture.h"
#include "common/layers/WorldRoot.h"
#include "common/records/Params.h"
#include "locations/korvel_mall/app/gamingshop/node/S_automatic_road.h"
#include "locations/korvel_mall/app/gamingshop/node/S_cabinet1.h"
#include "locations/korvel_mall/app/gamingshop/node/S_cashier.h"
#include "locations/korvel_mall/app/gamingshop/node/S_lightgrid.h"

namespace {

using arcadetest::ArcadeTest;
using korvel_mall::gamingshop::S_automatic_road;
using korvel_mall::gamingshop::S_cabinet1;
using korvel_mall::gamingshop::S_cashier;
using korvel_mall::gamingshop::S_lightgrid;

class JuiceBarTest : public ArcadeTest {
protected:
    // The base set-up has to run before the arcade is entered. The raw pointers taken here belong
    // to the scene and are valid only while it stands, and the last check makes sure that the
    // counter under test is the very one main() refers to.
    void SetUp() override {
        ArcadeTest::SetUp();
        h.enter("gamingshop");
        counter = h.as<S_cashier>("S_cashier");
        cabinet = h.as<S_cabinet1>("S_cabinet1");
        ASSERT_NE(counter, nullptr);
        ASSERT_NE(cabinet, nullptr);
        ASSERT_EQ(main()->_cashier.lock().get(), counter);
    }
    // Height matters as much as the point: the default 20 by 20 fits a shelf, and the cabinet test
    // passes a height of 50 to get a coin turned away.
    common::DynamicNode* coinAt(const engine::Node& piece, engine::Vec2 ref, engine::Size size = {20, 20}) {
        return itemAt(piece, ref, "D_coin", {{"tag", 1}}, size);
    }
    S_cashier* counter = nullptr;
    S_cabinet1* cabinet = nullptr;
};

TEST(JuiceBarRules, TheCountersTopsAndTheCabinetsShelves) {
    struct Top {
        engine::Vec2 p;
        std::optional<engine::Vec2> at;
        const char* what;
    };
    // The 20 passed to topFor keeps results 10 inside a top's ends: x 530 becomes 520, and x 121
    // becomes 130. On the right top y is held too, 120 coming down to 110 and 60 going up to 74.
    // The right end itself still counts as a hit, while 531 gives no top.
    const Top tops[] = {
        {{450, 120}, engine::Vec2{450, 110}, "right top, clamped down"},
        {{530, 60}, engine::Vec2{520, 74}, "right end, clamped in and up"},
        {{200, 100}, engine::Vec2{200, 100}, "left top"},
        {{121, 100}, engine::Vec2{130, 100}, "left top, clamped right"},
        {{300, 100}, std::nullopt, "between the tops"},
        {{450, 55}, std::nullopt, "at the tops' height"},
        {{531, 100}, std::nullopt, "right of the counter"},
    };
    for (const Top& t : tops) {
        auto at = S_cashier::topFor(t.p, 20);
        // Stops the test on a mismatch, so that below a value on one side guarantees one on the
        // other and both may be dereferenced.
        ASSERT_EQ(at.has_value(), t.at.has_value()) << t.what;
        if (at) {
            EXPECT_EQ(*at, *t.at) << t.what;
        }
    }
    struct Shelf {
        engine::Vec2 p;
        std::optional<engine::Vec2> at;
        const char* what;
    };
    // A point picks a shelf by its height and is then moved to it from either side: 250 comes down
    // to 233, while 199 rises to 228 and 150 to 167. Sideways the result stays between 82 and 325
    // for a size of 20. The area's lower and upper bounds, 100 and 320, are themselves outside.
    const Shelf shelves[] = {
        {{200, 250}, engine::Vec2{200, 233}, "top shelf"},
        {{200, 199}, engine::Vec2{200, 228}, "top shelf from just above its line"},
        {{200, 150}, engine::Vec2{200, 167}, "middle shelf"},
        {{200, 120}, engine::Vec2{200, 115}, "lowest shelf at 120"},
        {{60, 120}, engine::Vec2{82, 115}, "pushed right"},
        {{360, 120}, engine::Vec2{325, 115}, "pushed left"},
        {{200, 100}, std::nullopt, "at the area's bottom"},
        {{40, 200}, std::nullopt, "left of the area"},
        {{200, 320}, std::nullopt, "at the area's top"},
    };
    for (const Shelf& s : shelves) {
        auto at = S_cabinet1::shelfFor(s.p, 20);
        ASSERT_EQ(at.has_value(), s.at.has_value()) << s.what;
        if (at) {
            EXPECT_EQ(*at, *s.at) << s.what;
        }
    }
}

TEST_F(JuiceBarTest, SmallItemsStayOnTheCabinetAndTheRestGoesToTheCounter) {
    common::DynamicNode* small = coinAt(*cabinet, {200, 120});
    cabinet->staticJudgeNode(*small, false);
    h.wait(0.5);
    EXPECT_EQ(small->getParent(), cabinet);
    // Read in the cabinet's space, the same one coinAt placed the coin in. The drop at y 120
    // belongs to the lowest shelf, where shelfFor gives 115; the small tolerance only absorbs
    // rounding.
    const double y = cabinet->referencePoint(*small).y;
    EXPECT_GE(y, 110 - 1e-6);
    EXPECT_LE(y, 115 + 1e-6);

    // Too tall for a shelf: handed to the counter, which sends it on.
    common::DynamicNode* tall = coinAt(*cabinet, {200, 120}, {20, 50});
    cabinet->staticJudgeNode(*tall, false);
    h.wait(1);
    EXPECT_NE(tall->getParent(), cabinet);
    // The point (200, 150) lies in the middle shelf's area, so it is not the place that turns the
    // character away.
    common::RoleNode* role = roleAt(*cabinet, {200, 150});
    cabinet->staticJudgeNode(*role, false);
    h.wait(1);
    EXPECT_NE(role->getParent(), cabinet);
}

// A drop that finds no top leaves the counter: x 200 and below goes to the grid, larger x to the
// belt. The first case uses (300, 100), a point for which topFor returns nothing.
TEST_F(JuiceBarTest, TheCounterHandsOffToTheBeltOrTheGridOnTheirSideOfX200) {
    struct Case {
        engine::Vec2 p;
        const char* target;
        const char* what;
    };
    const Case cases[] = {
        {{300, 100}, "S_automatic_road", "between the tops"},
        {{200, 30}, "S_lightgrid", "at x 200, low"},
        {{150, 20}, "S_lightgrid", "low in front at x 150"},
        {{420, 20}, "S_automatic_road", "low in front at x 420"},
    };
    for (const Case& c : cases) {
        common::DynamicNode* item = coinAt(*counter, c.p);
        // Taken before the hand-off, because afterwards the coin has another parent and may have
        // moved. Both readings are in the counter's space, so they can be compared.
        const double startX = counter->referencePoint(*item).x;
        counter->staticJudgeNode(*item, false);
        h.wait(1);
        ASSERT_NE(item->getParent(), nullptr) << c.what;
        EXPECT_EQ(item->getParent(), h.object(c.target)) << c.what;
        const engine::Rect box = item->getWorldBoundingBox();
        // Here it is the coin's right edge that ends at x 150, not its reference point, so the
        // edge is converted from world to counter space. Comparing with == is exact, since the
        // value comes straight from the table.
        if (c.p.x == 150) {
            EXPECT_NEAR(counter->convertToNodeSpace({box.maxX(), box.minY()}).x, 150, 1e-6);
        }
        if (c.p.x == 200) {
            EXPECT_NEAR(counter->referencePoint(*item).x, startX, 1e-6) << "no sideways move";
        }
    }
}

TEST_F(JuiceBarTest, ARoleOverTheCounterStandsBehindItAndOneLowInFrontIsHandedOff) {
    common::RoleNode* over = roleAt(*counter, {300, 100});
    // The floor point must be asked for while the character is still where it was dropped;
    // staticJudgeNode moves it.
    const engine::Vec2 floorPoint = common::ZimoTool::instance().getFloorPoint(*over, counter);
    counter->staticJudgeNode(*over, false);
    h.wait(2);
    // The character becomes a child of the world root, not of the counter, so its y can be
    // compared with the floor point plus kBehindRaise.
    EXPECT_EQ(over->getParent(), h.root());
    EXPECT_NEAR(over->getPositionY(), floorPoint.y + S_cashier::kBehindRaise, 1e-6);

    // Same x as before but y 20 instead of 100: the height alone now sends the character to the
    // belt, on the right of x 200.
    common::RoleNode* low = roleAt(*counter, {300, 20});
    counter->staticJudgeNode(*low, false);
    h.wait(1);
    EXPECT_EQ(low->getParent(), h.object("S_automatic_road"));
}

TEST_F(JuiceBarTest, TheGuidesFirstCallPlaysNoVoiceAndALaterOneReturnsItsLength) {
    // Clears what was played on entering, so the counts below start from zero.
    zk::sound().reset();
    // An empty result means that no voice was started, though the hop and its sound still take
    // place.
    EXPECT_FALSE(counter->guideAction(true).has_value());
    EXPECT_EQ(plays(S_cashier::kGuideSound), 1);
    EXPECT_EQ(plays(S_cashier::kGuideVoice), 0);
    // Gives the first hop time to end before the second begins.
    h.wait(1);
    auto length = counter->guideAction(false);
    ASSERT_TRUE(length.has_value());
    EXPECT_GT(*length, 0);
    EXPECT_EQ(plays(S_cashier::kGuideVoice), 1);
    h.wait(1);
    // After the hop the scale must be back at _size; a remainder would add up from turn to turn.
    EXPECT_NEAR(counter->getScaleX(), counter->_size, 1e-6);
}

// The guide's turn makes the counter and what lies on it hop. A coin a finger takes in the
// air and lets go elsewhere stops hopping in the finger: it stands where it lands, as its
// record says, and not where the rest of the hop would have taken it.
TEST_F(JuiceBarTest, ACoinTakenWhileTheCounterHopsStandsWhereItIsLetGo) {
    // Brings the counter's centre to x 640, the middle of the 1280 wide view, so that the touches
    // below fall on the screen.
    h.root()->scrollBy(640 - h.centreOf(*counter).x);
    h.frames(1);
    // Takes the first coin among the counter's children; the !coin test keeps later ones from
    // replacing it.
    common::DynamicNode* coin = nullptr;
    for (const auto& c : counter->getChildren())
        if (auto* d = dynamic_cast<common::DynamicNode*>(c.get()); d && d->_typeName == "D_coin" && !coin) coin = d;
    ASSERT_NE(coin, nullptr);
    counter->guideAction(false);
    // Long enough for the hop to be under way, short enough that it is not over when the finger
    // comes down.
    h.wait(0.1);
    // A point 40 units left of the counter's own left edge, raised by 30 in world units. It is
    // fixed before the drag, so the hop no longer shifts it.
    const engine::Vec2 floorPoint = counter->convertToWorldSpace({-40, 0}) + engine::Vec2{0, 30};
    // Measured only now, since the coin has moved with the hop.
    const engine::Vec2 at = h.centreOf(*coin);
    h.down(at);
    // Moves in thirds of the way. Dividing by 3.0 matters: whole-number division would give 0 for
    // the first two steps.
    for (int i = 1; i <= 3; ++i) h.move(at + (floorPoint - at) * (i / 3.0));
    h.up(floorPoint);
    // Lets the landing and whatever is left of the hop run out, so a late change of position would
    // show up below.
    h.wait(2);
    const engine::Vec2 saved = common::Params::point(coin->_myInfo->params, "position", {});
    EXPECT_NEAR(coin->getPositionX(), saved.x, 1e-6);
    EXPECT_NEAR(coin->getPositionY(), saved.y, 1e-6) << "it stands where its record says";
}

}  // namespace
