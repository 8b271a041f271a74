#include <cmath>

#include "HubFixture.h"
#include "common/objects/DynamicNode.h"
#include "common/records/Params.h"
#include "locations/korvel_mall/app/select/node/S_bell_flower.h"
#include "locations/korvel_mall/app/select/node/S_coffee_cabinet.h"
#include "locations/korvel_mall/app/select/node/S_coffee_shelf.h"
#include "locations/korvel_mall/com/node/D_cup.h"
#include "support/TouchPoint.h"

namespace {

using hubtest::HubTest;
using korvel_mall::S_bell_flower;
using korvel_mall::S_coffee_cabinet;
using korvel_mall::S_coffee_shelf;

class CafeTest : public HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        enterHub(4);
        h.wait(0.1);
    }
    static engine::Vec2 bottomIn(const engine::Node& piece, const engine::Node& node) {
        const engine::Rect box = node.getWorldBoundingBox();
        return piece.convertToNodeSpace({box.midX(), box.minY()});
    }
    static bool near(engine::Vec2 a, engine::Vec2 b) { return std::abs(a.x - b.x) < 0.5 && std::abs(a.y - b.y) < 0.5; }
    // A mug whose record may hang it.
    common::DynamicNode* mugAt(const engine::Node& piece, engine::Vec2 ref) {
        common::DynamicNode* mug = itemAt(piece, ref, {20, 20});
        mug->_myInfo->params["canHang"] = true;
        return mug;
    }
};

TEST_F(CafeTest, TheCabinetTakesSmallItemsOnItsCounterAndBehindTheOpenDoor) {
    using Spot = std::optional<S_coffee_cabinet::Spot>;
    constexpr int C = S_coffee_cabinet::CLOSE, L = S_coffee_cabinet::LEFT, R = S_coffee_cabinet::RIGHT;
    struct Case {
        const char* what;
        engine::Vec2 p;
        double w, h;
        int status;
        Spot expected;
    };
    const double box = 410;
    for (const Case& c : {
             Case{"counter top, kept inside", {385, 200}, 40, 50, C, S_coffee_cabinet::Spot{{380, 145}, 0}},
             Case{"counter top, left end", {5, 131}, 40, 100, C, S_coffee_cabinet::Spot{{20, 135}, 0}},
             Case{"counter top, not near its right end", {390, 200}, 40, 50, C, std::nullopt},
             Case{"too tall for the counter", {200, 200}, 40, 111, C, std::nullopt},
             Case{"front with both doors closed", {250, 40}, 40, 60, C, std::nullopt},
             Case{"left door open, dropped over the right door", {350, 40}, 40, 60, L, S_coffee_cabinet::Spot{{280, 25}, 80}},
             Case{"left door open, upper shelf", {210, 70}, 40, 60, L, S_coffee_cabinet::Spot{{220, 85}, 80}},
             Case{"right door open, lower shelf", {250, 10}, 20, 30, R, S_coffee_cabinet::Spot{{310, 25}, 80}},
             Case{"at the shelves' split, its y and the default depth", {350, 55}, 20, 30, R, S_coffee_cabinet::Spot{{350, 55}, 0}},
             Case{"too tall for a shelf", {250, 40}, 40, 61, L, std::nullopt},
             Case{"beside the compartments", {150, 40}, 40, 60, L, std::nullopt},
         }) {
        const Spot got = S_coffee_cabinet::dropSpot(c.p, c.w, c.h, box, c.status);
        ASSERT_EQ(got.has_value(), c.expected.has_value()) << c.what;
        if (!got) continue;
        EXPECT_EQ(got->pos, c.expected->pos) << c.what;
        EXPECT_EQ(got->z, c.expected->z) << c.what;
    }

    auto* cabinet = h.as<S_coffee_cabinet>("S_coffee_cabinet");
    ASSERT_NE(cabinet, nullptr);
    EXPECT_EQ(main()->_coffeeCabinet.lock().get(), cabinet);
    // The layout's drinks inside stand behind the doors.
    for (const auto& c : cabinet->getChildren()) {
        if (auto* d = dynamic_cast<common::DynamicNode*>(c.get()); d && d->_categoryName == "d_drinks") {
            EXPECT_EQ(d->getLocalZOrder(), S_coffee_cabinet::kBehindDoorsZ);
        }
    }
    zk::sound().clearEvents();
    cabinet->doorEvent(0);
    EXPECT_EQ(cabinet->getDoorOpenStatus(), S_coffee_cabinet::LEFT);
    // A tap on the other door while one is open closes the open one.
    cabinet->doorEvent(1);
    EXPECT_EQ(cabinet->getDoorOpenStatus(), S_coffee_cabinet::CLOSE);
    EXPECT_EQ(plays("sfx26104053"), 1);
    EXPECT_EQ(plays("sfx26104054"), 1);
    cabinet->doorEvent(0);
    h.wait(0.5);
    EXPECT_EQ(cabinet->_doors[0]->getPositionX(), cabinet->closedX(0) - cabinet->_disX);
    EXPECT_EQ(cabinet->_doors[1]->getPositionX(), cabinet->closedX(1));

    common::DynamicNode* cup = itemAt(*cabinet, {350, 40}, {40, 40});
    cabinet->staticJudgeNode(*cup);
    h.wait(0.6);
    EXPECT_EQ(cup->getParent(), cabinet);
    // Kept inside the left compartment by its width on screen.
    const double w = cup->getWorldBoundingBox().size.width;
    EXPECT_TRUE(near(bottomIn(*cabinet, *cup), {S_coffee_cabinet::kInnerMid - w / 2, S_coffee_cabinet::kLowerShelfY}));
    EXPECT_EQ(cup->getLocalZOrder(), S_coffee_cabinet::kShelfZ);
    // A character is never kept.
    common::DynamicNode* role = itemAt(*cabinet, {250, 150}, {40, 40}, "R_role");
    ASSERT_NE(role, nullptr);
    cabinet->staticJudgeNode(*role);
    h.wait(0.6);
    EXPECT_NE(role->getParent(), cabinet);
}

// A mug taken off its hook by a finger and let go over the shelf again hangs there and comes
// to rest where its record puts it, at the height the layout's mugs hang at, so the next visit
// shows it where it hung.
TEST_F(CafeTest, AMugHungAgainByTouchRestsWhereItsRecordPutsIt) {
    auto* shelf = h.as<S_coffee_shelf>("S_coffee_shelf");
    ASSERT_NE(shelf, nullptr);
    test::hideRoleBar(h.root());
    test::scrollToShow(h.root(), *shelf);
    h.frames(1);
    common::DynamicNode* mug = nullptr;
    for (const auto& c : shelf->getChildren())
        if (auto* d = dynamic_cast<common::DynamicNode*>(c.get())) mug = d;
    ASSERT_NE(mug, nullptr);
    const engine::Vec2 hookAt = mug->getPosition();
    const engine::Vec2 grip = h.centreOf(*mug);
    const engine::Vec2 away = grip + engine::Vec2{-250, -150};
    h.drag(grip, away, 6);
    h.wait(1);
    h.drag(test::touchPoint(h.root(), *mug), shelf->convertToWorldSpace({100, 45}), 6);
    h.wait(1);
    ASSERT_EQ(mug->getParent(), shelf);
    const engine::Vec2 saved = common::Params::point(mug->_myInfo->params, "position", {});
    EXPECT_NEAR(mug->getPositionY(), saved.y, 1e-6) << "it rests where its record says";
    EXPECT_NEAR(mug->getPositionY(), hookAt.y, 1e-6) << "at the height the layout's mugs hang at";
}

TEST_F(CafeTest, TheShelfHangsMugsOnTheNearestFreeHooksAndRefusesAFourth) {
    auto* shelf = h.as<S_coffee_shelf>("S_coffee_shelf");
    ASSERT_NE(shelf, nullptr);
    shelf->countVacancys();
    EXPECT_EQ(shelf->_vacancys, (std::array<int, 3>{1, 1, 1}));
    // Empty the shelf of the layout's mugs.
    std::vector<std::shared_ptr<engine::Node>> mugs;
    for (const auto& c : shelf->getChildren())
        if (dynamic_cast<common::DynamicNode*>(c.get())) mugs.push_back(c);
    for (auto& m : mugs) m->removeFromParent();
    const double restY = shelf->getPositionY();

    // Two mugs let go over the right hook take it and then the middle one.
    std::vector<common::DynamicNode*> hung;
    for (double hangX : {94.0, 56.0}) {
        common::DynamicNode* mug = mugAt(*shelf, {110, 20});
        EXPECT_TRUE(shelf->placeNodeToShelf(*mug));
        EXPECT_EQ(mug->getParent(), shelf);
        EXPECT_EQ(mug->getPositionX(), hangX);
        hung.push_back(mug);
    }
    // The two hangings and a third call while it shakes make one shake: 4 units down
    // after its first 0.15 s, not 8.
    h.wait(0.21);
    EXPECT_TRUE(shelf->_shakeing);
    shelf->shakeAction();
    h.wait(0.14);
    EXPECT_NEAR(shelf->getPositionY(), restY - 4, 1.5);
    h.wait(0.4);
    EXPECT_FALSE(shelf->_shakeing);
    EXPECT_NEAR(shelf->getPositionY(), restY, 1e-6);
    EXPECT_NEAR(hung[0]->getRotation(), S_coffee_shelf::kHangAngle, 3);

    // Dropped on the shelf (not through the mug), the third goes to the left hook.
    common::DynamicNode* third = mugAt(*shelf, {60, 20});
    shelf->staticJudgeNode(*third);
    EXPECT_EQ(third->getPositionX(), 12);
    h.wait(1);
    common::DynamicNode* fourth = mugAt(*shelf, {60, 20});
    EXPECT_FALSE(shelf->placeNodeToShelf(*fourth));
    // Beside the shelf no hook is tried.
    common::DynamicNode* beside = mugAt(*shelf, {-5, 20});
    EXPECT_FALSE(shelf->placeNodeToShelf(*beside));
    EXPECT_NE(fourth->getParent(), shelf);
}

TEST_F(CafeTest, AHungMugCannotPourUntilItIsTakenOffAndALayoutMugKeepsItsPouring) {
    auto* shelf = h.as<S_coffee_shelf>("S_coffee_shelf");
    ASSERT_NE(shelf, nullptr);
    std::vector<korvel_mall::D_cup*> layoutMugs;
    for (const auto& c : shelf->getChildren())
        if (auto* cup = dynamic_cast<korvel_mall::D_cup*>(c.get())) layoutMugs.push_back(cup);
    ASSERT_EQ(layoutMugs.size(), 3u);
    for (auto* cup : layoutMugs) EXPECT_TRUE(cup->_canPour);
    // Taken off and hung again: no pouring while it hangs, back as it was once taken off.
    korvel_mall::D_cup* mug = layoutMugs[1];
    shelf->nodeTouchBegan(*mug);
    EXPECT_TRUE(mug->_canPour);
    mug->removeFromParent();
    auto* cup = dynamic_cast<korvel_mall::D_cup*>(mugAt(*shelf, {60, 20}));
    ASSERT_NE(cup, nullptr);
    EXPECT_TRUE(shelf->placeNodeToShelf(*cup));
    EXPECT_FALSE(cup->_canPour);
    EXPECT_EQ(cup->_initCanPour, std::optional<bool>(true));
    shelf->nodeTouchBegan(*cup);
    EXPECT_TRUE(cup->_canPour);
    EXPECT_FALSE(cup->_initCanPour.has_value());
    // A mug that could not pour to begin with cannot after hanging either.
    cup->_canPour = false;
    cup->hang();
    cup->unhang();
    EXPECT_FALSE(cup->_canPour);
}

TEST_F(CafeTest, ABellFlowerRingsOneTapAtATimeAndLetsDropsFall) {
    auto* flower = h.as<S_bell_flower>("S_bell_flower", 2);
    ASSERT_NE(flower, nullptr);
    EXPECT_EQ(flower->_imgName, "select/4/static/green/bell_flower2.png");
    EXPECT_EQ(flower->getAnchorPoint(), (engine::Vec2{0.5, 1}));
    zk::sound().clearEvents();
    auto rings = [this] { return plays("sfx26109043") + plays("sfx26109044") + plays("sfx26109045"); };
    flower->onTouchBegan2(0, 0, engine::TouchEvent{});
    h.wait(0.1);
    flower->onTouchBegan2(0, 0, engine::TouchEvent{});
    EXPECT_EQ(rings(), 1);
    EXPECT_TRUE(flower->_isTouch);
    h.wait(0.25);
    EXPECT_FALSE(flower->_isTouch);
    EXPECT_EQ(flower->getScaleY(), 1);
    flower->onTouchBegan2(0, 0, engine::TouchEvent{});
    EXPECT_EQ(rings(), 2);

    common::DynamicNode* cup = itemAt(*flower, {30, 60}, {20, 20});
    flower->staticJudgeNode(*cup);
    h.wait(2);
    EXPECT_NE(cup->getParent(), flower);
    // It fell well below the flower's lowest point.
    EXPECT_LT(cup->getWorldBoundingBox().minY(), flower->getWorldBoundingBox().minY() - 100);
}

TEST_F(CafeTest, ThroughTouchesTheClosedDoorsShieldTheShelvesAndAnOpenOneTakesTheMug) {
    auto* cabinet = h.as<S_coffee_cabinet>("S_coffee_cabinet");
    ASSERT_NE(cabinet, nullptr);
    h.root()->scrollBy(640 - h.centreOf(*cabinet).x);
    h.frames(1);
    // A biscuit behind the closed right door: a tap on it opens the door instead.
    common::DynamicNode* biscuit = nullptr;
    common::DynamicNode* mug = nullptr;
    for (const auto& c : cabinet->getChildren()) {
        auto* d = dynamic_cast<common::DynamicNode*>(c.get());
        if (!d) continue;
        if (d->_categoryName == "d_food" && d->getPositionX() > S_coffee_cabinet::kInnerMid) biscuit = d;
        if (d->_typeName == "D_cup") mug = d;
    }
    ASSERT_NE(biscuit, nullptr);
    ASSERT_NE(mug, nullptr);
    h.down(h.centreOf(*biscuit));
    EXPECT_EQ(h.root()->carried(1), nullptr);
    h.up(h.centreOf(*biscuit));
    EXPECT_EQ(biscuit->getParent(), cabinet);
    EXPECT_EQ(cabinet->getDoorOpenStatus(), S_coffee_cabinet::RIGHT);
    h.wait(0.5);
    // Now the biscuit comes out through the open door.
    h.down(h.centreOf(*biscuit));
    EXPECT_EQ(h.root()->carried(1), biscuit);
    h.up(h.centreOf(*biscuit));
    h.wait(0.5);

    // The mug from the counter top onto the right compartment's lower shelf.
    const engine::Rect box = mug->getWorldBoundingBox();
    ASSERT_LE(box.size.height, S_coffee_cabinet::kShelfHigh) << "the mug is too tall for the inner shelves";
    const engine::Vec2 from = box.center();
    const engine::Vec2 foot = cabinet->convertToWorldSpace({350, 30});
    h.drag(from, from + (foot - engine::Vec2{box.midX(), box.minY()}));
    h.wait(0.5);
    EXPECT_EQ(mug->getParent(), cabinet);
    EXPECT_EQ(mug->getLocalZOrder(), S_coffee_cabinet::kShelfZ);
    EXPECT_NEAR(bottomIn(*cabinet, *mug).y, S_coffee_cabinet::kLowerShelfY, 0.5);
}

}  // namespace
