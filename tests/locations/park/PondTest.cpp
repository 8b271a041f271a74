/*
 * Plays the pond through its public methods and through screen taps: where dropped items come to
 * rest, ripples, catches, the mermaid dream with its insects, sparkles, fish shadows, the night
 * rim and restored state. Much of it turns on the pond's mermaid count: going from 1 to 2 opens
 * the dream, going from 2 to 1 closes it, and the count is kept in the pond's record for the next
 * visit. Tests often set a piece's fields by hand to reach a case, then call one method and read
 * the result. Anything fetched before a leave must be fetched again afterwards.
 */
#include <memory>
#include <string>
#include <vector>

#include "ParkFixture.h"
#include "common/layers/WorldRoot.h"
#include "common/objects/generic/GenericItem.h"
#include "locations/korvel_mermaidpark/app/park/node/D_easterEgg.h"
#include "locations/korvel_mermaidpark/app/park/node/D_fish.h"
#include "locations/korvel_mermaidpark/app/park/node/D_mermaid.h"
#include "locations/korvel_mermaidpark/app/park/node/FlyInsect.h"
#include "locations/korvel_mermaidpark/app/park/node/S_pond.h"
#include "zk/services/Analytics.h"

namespace {

using namespace korvel_mermaidpark;
using parktest::ParkTest;

// A big tree standing in for the one to come: it registers as the tree and shakes at a
// tap when told to.
class TestTree : public common::StaticNode {
public:
    std::string TAG() const override { return "S_tree"; }
    // The base render runs first, then the box shrinks to 1 by 1 so that this tree hardly covers
    // anything on the screen. Storing itself in the main layer is what lets the pond find it.
    void onRender() override {
        common::StaticNode::onRender();
        setContentSize({1, 1});
        if (Main* m = Main::current()) m->_tree = std::static_pointer_cast<common::StaticNode>(shared_from_this());
    }
    // Counts each offer of a tap and answers as told: true means that the tree takes the tap,
    // false that it passes it on.
    bool onTouchBegan2(double, double, const engine::TouchEvent&) override {
        ++asked;
        return shakes;
    }
    // Static, because the tree is built by the type registry and a test sets the answer without
    // holding the instance. The values outlive a test, so the fixture's SetUp resets them.
    static inline bool shakes = false;
    static inline int asked = 0;
};

// A container that fills when laid in water.
class TestCup : public common::GenericItem {
public:
    // Counts the calls instead of changing anything, so a test can tell one filling from two.
    void fillWater() override { ++filled; }
    int filled = 0;
};

class ParkPondTest : public ParkTest {
protected:
    void SetUp() override {
        ParkTest::SetUp();
        TestTree::shakes = false;
        TestTree::asked = 0;
    }
    // Looks the pond up at each call, so it gives the current pond even after the park has been
    // left and entered again.
    S_pond* pond() const { return h.as<S_pond>("S_pond"); }
    // The pond's point p on the screen, with the pond scrolled into view.
    engine::Vec2 onScreen(engine::Vec2 p) {
        // The scroll must come before the conversion, since a screen point worked out earlier
        // would be off by the distance scrolled.
        pieceAtScreenX(*pond(), 100);
        return pond()->convertToWorldSpace(p);
    }
    // The middle of the bottom edge of n's world box, in piece's units. Using the box makes the
    // result independent of n's anchor, scale and parent.
    static engine::Vec2 bottomIn(const engine::Node& piece, const engine::Node& n) {
        const engine::Rect b = n.getWorldBoundingBox();
        return piece.convertToNodeSpace({b.midX(), b.minY()});
    }
    int ripples() const { return plays(S_pond::kRippleSound); }
    // Leaves out insects that are built but no longer running in the scene. The pointers do not
    // own them, so an insect that leaves makes its pointer stale.
    static std::vector<FlyInsect*> insects() {
        std::vector<FlyInsect*> out;
        for (const auto& o : common::ZimoTool::instance().builtObjects())
            if (auto* i = dynamic_cast<FlyInsect*>(o.get()); i && i->isRunning()) out.push_back(i);
        return out;
    }
    // Saved records of dream insects anywhere in the layout.
    int savedInsects() const {
        int n = 0;
        // Records nest through their child lists, so an insect saved under another piece is found
        // as well. It is a std::function because a plain lambda cannot call itself by name.
        std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& list) {
            for (const auto& r : list) {
                const std::string node = r.value("node", "");
                if (node == "D_butterfly" || node == "D_glowworm") ++n;
                if (r.contains("child")) walk(r["child"]);
            }
        };
        walk(h.layout());
        return n;
    }
    D_mermaid* layoutMermaid() const { return h.as<D_mermaid>("D_mermaid"); }
};

TEST_F(ParkPondTest, TheWaterRegionsTakeSmallItemsAndClampThem) {
    struct Case {
        const char* what;
        engine::Vec2 at;
        engine::Size size;
        int region;  // 0: the floor
        engine::Vec2 rest;
    };
    // A point is the item's bottom centre, so an edge keeps half the width inside: 40 wide at x
    // 390 rests at 330 - 20 = 310 in region 3, or at 390 - 20 = 370 above y 50. A top edge counts
    // the full height: 100 high at y 150 is lowered to 130, which puts its top at 230.
    const Case cases[] = {
        {"120 wide, too wide for region 1", {600, 150}, {120, 50}, 0, {}},
        {"100 x 100 in region 1, lowered under its top", {600, 150}, {100, 100}, 1, {600, 130}},
        {"region 3 before region 4", {280, 100}, {30, 30}, 3, {285, 90}},
        {"region 3 low: its right edge is 330", {390, 40}, {40, 20}, 3, {310, 40}},
        {"region 3 above y 50: its right edge is 390", {390, 60}, {40, 20}, 3, {370, 60}},
        {"region 2, raised onto its bottom line", {450, 15}, {40, 20}, 2, {450, 30}},
        {"region 4, pushed in from its right", {250, 120}, {40, 40}, 4, {220, 120}},
        {"region 5", {100, 140}, {50, 40}, 5, {100, 140}},
        {"between the regions", {530, 150}, {20, 20}, 0, {}},
        {"a bound is exclusive", {720, 150}, {20, 20}, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto rest = S_pond::restPoint(c.at, c.size.width, c.size.height);
        ASSERT_EQ(rest.has_value(), c.region != 0);
        // The rest point of a floor case is a placeholder and must not be compared.
        if (!rest) continue;
        EXPECT_EQ(rest->region, c.region);
        EXPECT_NEAR(rest->point.x, c.rest.x, 1e-9);
        EXPECT_NEAR(rest->point.y, c.rest.y, 1e-9);
    }
}

TEST_F(ParkPondTest, AnItemDroppedInTheWaterLiesOnTheBottomAndFillsWhatElseGoesToTheFloor) {
    enter();
    S_pond* p = pond();
    ASSERT_NE(p, nullptr);
    // The registration has to precede the drop, because the type name is looked up when the item
    // is built.
    common::TypeRegistry::instance().add<TestCup>(kSceneFolder, "D_cup");
    auto* cup = dynamic_cast<TestCup*>(dropAt(*p, {600, 150}, {100, 100}, "D_cup"));
    ASSERT_NE(cup, nullptr);
    EXPECT_TRUE(p->staticJudgeNode(*cup));
    h.wait(0.5);
    EXPECT_EQ(cup->getParent(), p);
    const engine::Vec2 b = bottomIn(*p, *cup);
    EXPECT_NEAR(b.x, 600, 1e-6);
    EXPECT_NEAR(b.y, 130, 1e-6);
    EXPECT_EQ(cup->filled, 1);
    // The depth is the negated y, so an item lying lower in the water is drawn in front of one
    // lying higher.
    EXPECT_DOUBLE_EQ(cup->getLocalZOrder(), -cup->getPositionY());
    EXPECT_EQ(ripples(), 1);
    // Too wide, and a character: both go to the floor in front, with no ripple.
    auto* wide = dropAt(*p, {600, 150}, {120, 50});
    auto* role = roleAt(*p, {300, 100}, "child");
    for (common::DynamicNode* n : std::vector<common::DynamicNode*>{wide, role}) {
        EXPECT_TRUE(p->staticJudgeNode(*n));
        h.wait(1);
        EXPECT_NE(n->getParent(), p);
    }
    // The count still stands at the cup's single ripple, so neither the wide item nor the
    // character touched the water.
    EXPECT_EQ(ripples(), 1);
    // A stepping stone that is taken hands a second item to the water.
    auto* stone = h.as<common::StaticNode>("S_stone", 3);
    auto* first = dropAt(*stone, {55, 10}, {30, 30});
    ASSERT_TRUE(stone->staticJudgeNode(*first));
    auto* second = dropAt(*p, {600, 80}, {30, 30});
    // The stone is offered the item but already holds the first one, so the item ends as a child
    // of the pond and not of the stone.
    stone->staticJudgeNode(*second);
    h.wait(0.5);
    EXPECT_EQ(second->getParent(), p);
}

TEST_F(ParkPondTest, ItemsInTheWaterTakeTheUnderwaterDepthWhenTheParkIsBuilt) {
    enter();
    S_pond* p = pond();
    auto* item = dropAt(*p, {300, 100}, {30, 30});
    p->staticJudgeNode(*item);
    h.wait(0.5);
    const double y = item->getPositionY();
    // A depth of 5 is written to the record on purpose. A build that simply restored it would give
    // 5, while the pond must work the depth out from y again.
    item->setLocalZOrder(5);
    item->updateNodeData();
    comeBack();
    common::DynamicNode* back = nullptr;
    // The old item pointer died with the old park, so the restored item is searched for among the
    // new pond's children.
    for (const auto& c : pond()->getChildren())
        if (auto* d = dynamic_cast<common::DynamicNode*>(c.get()); d && d->isItem()) back = d;
    ASSERT_NE(back, nullptr);
    EXPECT_DOUBLE_EQ(back->getPositionY(), y);
    EXPECT_DOUBLE_EQ(back->getLocalZOrder(), -y);
}

TEST_F(ParkPondTest, ATapOnTheWaterRipplesOnceAtATime) {
    enter();
    S_pond* p = pond();
    struct Case {
        const char* what;
        engine::Vec2 at;
        bool water;
    };
    const Case cases[] = {
        {"open water", {100, 150}, true},
        {"the stone rim", {300, 0}, false},
        // Clear of the fishing rod, which stands beside the lake lower down.
        {"beside the lake", {760, 250}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int before = ripples();
        // Goes through the screen and the touch route, so it also covers which piece gets the tap.
        // The flag is read straight after, while a ripple would still be running.
        h.tap(onScreen(c.at));
        EXPECT_EQ(ripples() - before, c.water ? 1 : 0);
        EXPECT_EQ(p->_isTouch, c.water);
        h.wait(1);
    }
    // While a ripple runs (0.64 s) a tap does nothing; then the water takes taps again.
    const engine::Vec2 at = onScreen({100, 150});
    h.tap(at);
    h.wait(0.5);
    h.tap(at);
    // One ripple came from the open water case above and one from the first tap here; the tap at
    // 0.5 s added none.
    EXPECT_EQ(ripples(), 2);
    EXPECT_TRUE(p->_isTouch);
    // About 0.7 s after the first tap, past the ripple's 0.64 s, so the flag is down and the next
    // tap counts.
    h.wait(0.2);
    EXPECT_FALSE(p->_isTouch);
    h.tap(at);
    EXPECT_EQ(ripples(), 3);
}

TEST_F(ParkPondTest, ATapIsOfferedToTheTreeFirst) {
    // Registered before entering, since the layout builds its tree during the enter.
    common::TypeRegistry::instance().add<TestTree>(kSceneFolder, "S_tree");
    enter();
    for (bool shakes : {true, false}) {
        SCOPED_TRACE(shakes ? "the tree shakes" : "the tree passes");
        TestTree::shakes = shakes;
        TestTree::asked = 0;
        const int before = ripples();
        h.tap(onScreen({100, 150}));
        // The tree is asked exactly once either way; its answer decides whether the water ripples.
        EXPECT_EQ(TestTree::asked, 1);
        EXPECT_EQ(ripples() - before, shakes ? 0 : 1);
        EXPECT_EQ(pond()->_isTouch, !shakes);
        h.wait(1);
    }
}

TEST_F(ParkPondTest, AThingOnTheBottomIsPickedUpThroughTheWater) {
    // The big tree's placeholder box reaches over this part of the lake: a tree that
    // passes the tap on keeps this about the pond.
    common::TypeRegistry::instance().add<TestTree>(kSceneFolder, "S_tree");
    enter();
    S_pond* p = pond();
    auto* item = dropAt(*p, {600, 150}, {100, 100});
    p->staticJudgeNode(*item);
    h.wait(0.5);
    const int before = ripples();
    // The item rests with its bottom at y 130 and is 100 high, so the point (600, 180) lies at its
    // middle.
    const engine::Vec2 at = onScreen({600, 180});
    h.down(at);
    EXPECT_EQ(h.root()->carried(1), item);
    // One press does both: it ripples the water and lifts the item.
    EXPECT_EQ(ripples() - before, 1);
    h.move(at + engine::Vec2{300, 200});
    h.up(at + engine::Vec2{300, 200});
    h.wait(1);
    EXPECT_EQ(h.root()->carried(1), nullptr);
    EXPECT_NE(item->getParent(), p);
}

TEST_F(ParkPondTest, CatchesAreFishOutsideEaster) {
    enter();
    S_pond* p = pond();
    // Catches are repeated because the tag may differ from one to the next; each has to stay
    // within 4 to 6.
    for (int i = 0; i < 8; ++i) {
        auto fish = std::dynamic_pointer_cast<D_fish>(p->loadFish());
        ASSERT_NE(fish, nullptr);
        EXPECT_GE(fish->_tag, 4);
        EXPECT_LE(fish->_tag, 6);
        EXPECT_EQ(fish->getParent(), p);
        EXPECT_EQ(fish->getPosition(), S_pond::kCatchPoint);
        EXPECT_DOUBLE_EQ(fish->getLocalZOrder(), S_pond::kCatchZ);
        EXPECT_DOUBLE_EQ(fish->getScaleX(), S_pond::kCatchScale);
        EXPECT_DOUBLE_EQ(fish->getRotation(), S_pond::kCatchAngle);
        EXPECT_TRUE(fish->isFlippedX());
        // A catch hangs still at the catch point; a running action would move it away from the
        // values checked above.
        EXPECT_EQ(fish->getNumberOfRunningActions(), 0u);
        // Saved at once: a catch in the air when the park is left is not lost.
        EXPECT_TRUE(common::ZimoTool::instance().inSavedLayout(fish->_myInfo));
        // The record and the node go separately: taking the node off the pond would not by itself
        // show that the saved record is gone.
        common::ZimoTool::instance().removeData(*fish);
        fish->removeFromParent(true);
    }
    // The catch counter belongs to the Easter turn and does not move on other days.
    EXPECT_EQ(p->_appearFishNum, 0);
}

TEST_F(ParkPondTest, AtEasterAnEggComesOnItsTurn) {
    easter();
    enter();
    struct Case {
        int index;
        const char* catches;  // f fish, e egg
        bool redrawn;         // a new index after the third catch
    };
    const Case cases[] = {{2, "fef", true}, {1, "eff", true}, {3, "ffe", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        S_pond* p = pond();
        // Setting the counter to 0 and the index by hand starts a known round of three. With index
        // 2 the catches are fish, egg, fish, which reads as fef.
        p->_appearFishNum = 0;
        p->_eggAppearIndex = c.index;
        std::string got;
        for (int i = 0; i < 3; ++i) {
            auto catchNode = p->loadFish({600, 80});
            auto* egg = dynamic_cast<D_easterEgg*>(catchNode.get());
            got += egg ? 'e' : 'f';
            if (egg) {
                EXPECT_EQ(egg->_eggType, S_pond::kEasterEggType);
            }
            catchNode->removeFromParent(true);
        }
        EXPECT_EQ(got, c.catches);
        // After the third catch the next index must again name one of the three turns. It may
        // equal the old one, so only the range is checked.
        EXPECT_GE(p->_eggAppearIndex, 1);
        EXPECT_LE(p->_eggAppearIndex, 3);
    }
}

TEST_F(ParkPondTest, AThrownCatchJumpsOntoTheBankAndLiesOnTheFloor) {
    enter();
    S_pond* p = pond();
    auto fish = p->createFish(S_pond::kCatchPoint);
    ASSERT_NE(fish, nullptr);
    // The throw offset applies at once, before any time passes, and the jump starts from there.
    EXPECT_EQ(fish->getPosition(), S_pond::kCatchPoint + S_pond::kThrowOffset);
    EXPECT_DOUBLE_EQ(fish->getLocalZOrder(), S_pond::kThrowZ);
    EXPECT_EQ(ripples(), 2);
    EXPECT_EQ(plays(S_pond::kThrowSound), 1);
    // At 1.1 s the fish still belongs to the pond; by 2.6 s it has moved to another parent, lies
    // level and has kept its saved record.
    h.wait(1.1);
    EXPECT_EQ(fish->getParent(), p);
    h.wait(1.5);
    EXPECT_NE(fish->getParent(), p);
    EXPECT_DOUBLE_EQ(fish->getRotation(), 0);
    EXPECT_TRUE(common::ZimoTool::instance().inSavedLayout(fish->_myInfo));
}

TEST_F(ParkPondTest, TheMermaidCountOpensAndClosesTheDream) {
    struct Case {
        const char* what;
        int from;
        bool isAdd;
        int opens;         // dream sounds
        bool stoneBefore;  // the mermaid's look before, set so that a wrong call shows
        bool stoneAfter;
    };
    // Only the steps between 1 and 2 act. In the other cases the look before equals the look
    // after, and it is the one a mistaken opening or closing would change: a stone mermaid at 2 to
    // 3 would wake if the dream opened again.
    const Case cases[] = {
        {"1 to 2 opens", 1, true, 1, true, false},      {"2 to 1 closes", 2, false, 0, false, true},
        {"0 to 1: nothing", 0, true, 0, false, false},  {"1 to 0: nothing", 1, false, 0, true, true},
        {"2 to 3: nothing", 2, true, 0, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        enter();
        S_pond* p = pond();
        D_mermaid* m = layoutMermaid();
        ASSERT_NE(m, nullptr);
        c.stoneBefore ? m->petrifaction() : m->activationEvent();
        // Written straight to the field, so the dream's visible parts do not match the count yet.
        // That is why the lake stays hidden in the 2 to 3 case.
        p->_mermaidNum = c.from;
        const std::size_t insectsBefore = insects().size();  // the first case's, restored
        const int sounds = plays(S_pond::kDreamSound);
        const std::size_t events = zk::Analytics::instance().entries().size();
        p->updateMermaid(c.isAdd);
        h.wait(0.5);
        const int n = c.from + (c.isAdd ? 1 : -1);
        EXPECT_EQ(p->_mermaidNum, n);
        // The count is written to the record as well as the field, and the next visit starts from
        // the record.
        EXPECT_EQ(p->_myInfo->params["mermaidNum"], n);
        EXPECT_EQ(plays(S_pond::kDreamSound) - sounds, c.opens);
        EXPECT_EQ(zk::Analytics::instance().entries().size() - events, static_cast<std::size_t>(c.opens));
        // Half a second is enough for all the insects of an opening to come. In the closing case
        // the restored ones are still on their way out, so the difference is 0.
        EXPECT_EQ(insects().size() - insectsBefore, c.opens ? static_cast<std::size_t>(S_pond::kInsectCount) : 0u);
        EXPECT_EQ(m->_isStone, c.stoneAfter);
        h.wait(1);
        EXPECT_EQ(p->_colourLake->isVisible(), c.opens > 0);
        // Each case enters a park of its own, so it has to be left before the loop goes round.
        h.leave();
    }
}

TEST_F(ParkPondTest, ThePedestalsDriveTheDreamThroughThePond) {
    enter();
    S_pond* p = pond();
    auto* left = h.as<common::StaticNode>("S_platforms", 1);
    // The layout's own mermaid already counts as one, so a second on the left pedestal brings the
    // count to 2 and opens the dream.
    auto* mermaid = dynamic_cast<D_mermaid*>(dropAt(*left, {40, 40}, {50, 60}, "D_mermaid"));
    ASSERT_TRUE(left->staticJudgeNode(*mermaid));
    EXPECT_EQ(p->_mermaidNum, 2);
    EXPECT_EQ(plays(S_pond::kDreamSound), 1);
    h.wait(1.5);
    EXPECT_EQ(p->_colourLake->getOpacity(), 255);
    EXPECT_EQ(p->_particleTab.size(), 2u);
    // Touching the mermaid on her pedestal takes her off the count, from 2 to 1, and that step
    // closes the dream.
    left->nodeTouchBegan(*mermaid);
    EXPECT_EQ(p->_mermaidNum, 1);
    EXPECT_TRUE(layoutMermaid()->_isStone);
    h.wait(1.5);
    EXPECT_FALSE(p->_colourLake->isVisible());
}

TEST_F(ParkPondTest, EnteringWithTwoMermaidsShowsTheDreamAtOnceQuietly) {
    enter();
    EXPECT_TRUE(layoutMermaid()->_isStone);  // alone, the mermaid is stone
    // Changes only the stored value; nothing opens until the park is built again from it.
    pond()->setParam("mermaidNum", 2);
    comeBack();
    S_pond* p = pond();
    EXPECT_EQ(p->_mermaidNum, 2);
    EXPECT_FALSE(layoutMermaid()->_isStone);
    EXPECT_TRUE(p->_colourLake->isVisible());
    EXPECT_EQ(p->_colourLake->getOpacity(), 255);
    EXPECT_EQ(p->_particleTab.size(), 2u);
    // Waits before looking, so that a delayed sound or a late insect would be caught too.
    h.wait(1);
    EXPECT_EQ(plays(S_pond::kDreamSound), 0);
    EXPECT_TRUE(insects().empty());
}

// The dream's insects are saved; those restored on a later visit leave with the next
// closing, and an insect that leaves is no longer saved, so none pile up.
TEST_F(ParkPondTest, DreamInsectsFromAnEarlierVisitLeaveWithTheNextClosing) {
    enter();
    pond()->updateMermaid(true);
    h.wait(1.5);
    ASSERT_EQ(insects().size(), static_cast<std::size_t>(S_pond::kInsectCount));
    EXPECT_EQ(savedInsects(), S_pond::kInsectCount);
    comeBack();
    EXPECT_EQ(insects().size(), static_cast<std::size_t>(S_pond::kInsectCount));
    // Restored insects have to join the main layer's list again, as the closing sends away the
    // insects listed there.
    EXPECT_EQ(main()->_flyInsects.size(), static_cast<std::size_t>(S_pond::kInsectCount));
    // Strong references keep the insects readable after they leave, so their missing parent can be
    // checked without touching a destroyed node.
    std::vector<std::shared_ptr<engine::Node>> held;
    for (FlyInsect* i : insects()) held.push_back(i->shared_from_this());
    pond()->updateMermaid(false);
    // The list empties at once, while the insects themselves need up to the leave time to go.
    EXPECT_TRUE(main()->_flyInsects.empty());
    h.wait(0.5 + FlyInsect::kLeaveTime);
    EXPECT_TRUE(insects().empty());
    for (const auto& n : held) EXPECT_EQ(n->getParent(), nullptr);
    EXPECT_EQ(savedInsects(), 0);
    comeBack();
    EXPECT_TRUE(insects().empty());
    // A new opening brings ten again, not twenty.
    pond()->updateMermaid(true);
    h.wait(1.5);
    EXPECT_EQ(insects().size(), static_cast<std::size_t>(S_pond::kInsectCount));
}

TEST_F(ParkPondTest, ADreamInsectFliesAboutItsPlaceAndRestsWhileCarried) {
    enter();
    pond()->updateMermaid(true);
    h.wait(1.5);
    ASSERT_FALSE(insects().empty());
    FlyInsect* insect = insects().front();
    const engine::Vec2 home = insect->_home;
    EXPECT_EQ(home, S_pond::kInsectStart);
    // Sampled once a second for eight seconds. The limit is measured from the home point in both
    // directions, with a small allowance for rounding.
    for (int i = 0; i < 8; ++i) {
        h.wait(1);
        EXPECT_LE(std::abs(insect->getPositionX() - home.x), FlyInsect::kRangeX + 1e-9);
        EXPECT_LE(std::abs(insect->getPositionY() - home.y), FlyInsect::kRangeY + 1e-9);
    }
    EXPECT_NE(insect->getActionByTag(common::GenericItem::kMoveTag), nullptr);
    // Carrying stops the flight, which is recognised by the move tag on its action; otherwise the
    // insect would pull away from the finger.
    insect->carryMoved();
    EXPECT_EQ(insect->getActionByTag(common::GenericItem::kMoveTag), nullptr);
    insect->carryEnded();  // let go on the floor: it takes off again from there
    const engine::Vec2 there = insect->getPosition();
    h.wait(FlyInsect::kRestTime + 0.1);
    EXPECT_NE(insect->getActionByTag(common::GenericItem::kMoveTag), nullptr);
    // Home moves to where the insect was let go, so it now flies about that place and not the old
    // one.
    EXPECT_EQ(insect->_home, there);
}

TEST_F(ParkPondTest, OpeningAgainSoonCancelsTheInsectsStillToCome) {
    enter();
    S_pond* p = pond();
    p->updateMermaid(true);
    h.frames(4);  // a few insects have come
    // Closing and opening in the same frame leaves the first opening's remaining insects pending.
    // If they still came, they would add to the new ten; the wait also gives the early ones time
    // to leave.
    p->updateMermaid(false);
    p->updateMermaid(true);
    h.wait(1.5 + FlyInsect::kLeaveTime);
    EXPECT_EQ(insects().size(), static_cast<std::size_t>(S_pond::kInsectCount));
}

TEST_F(ParkPondTest, SparklesTwinkleOnOneLoop) {
    enter();
    S_pond* p = pond();
    ASSERT_EQ(p->_waterLights.size(), static_cast<std::size_t>(S_pond::kSparkleCount));
    for (const S_pond::Sparkle& s : p->_waterLights) {
        const double scale = s.sprite->getScaleX();
        EXPECT_GE(scale, 0.5);
        EXPECT_LE(scale, 1.5);
        // The step is sized by scale: a sparkle of scale 0.5 changes by 17 a tick and one of scale
        // 1.5 by about 5.67, so large ones fade more slowly. The sign is the direction, hence the
        // absolute value.
        EXPECT_NEAR(std::abs(s._fadeOnceOpa), 255 / scale / 30, 1e-9);
    }
    struct Case {
        double cur, step, after, stepAfter;
    };
    // Passing a bound clamps the value and turns the step: 250 + 10 becomes 255 with step -10, and
    // 5 - 10 becomes 0 with step 10. Starting on a bound and moving inwards, 255 - 10 = 245, does
    // not turn it.
    const Case cases[] = {{100, 10, 110, 10}, {250, 10, 255, -10}, {5, -10, 0, 10}, {255, -10, 245, -10}};
    for (const Case& c : cases) {
        S_pond::Sparkle& s = p->_waterLights.front();
        s._curOpacity = c.cur;
        s._fadeOnceOpa = c.step;
        p->twinkle();
        EXPECT_DOUBLE_EQ(s._curOpacity, c.after);
        EXPECT_DOUBLE_EQ(s._fadeOnceOpa, c.stepAfter);
        EXPECT_EQ(s.sprite->getOpacity(), static_cast<int>(c.after));
    }
    // Thirty ticks a second: a sparkle of scale 1 is at full brightness after 1 s.
    S_pond::Sparkle& s = p->_waterLights.front();
    s._curOpacity = 0;
    s._fadeOnceOpa = 255.0 / 30;
    // Thirty ticks of 8.5 make 255. The extra sixtieth of a second leaves room for the last tick
    // to fall due.
    h.wait(1 + 1.0 / 60);
    EXPECT_EQ(s.sprite->getOpacity(), 255);
}

TEST_F(ParkPondTest, FishShadowsComeInAndWanderAboutTheirPlaces) {
    enter();
    S_pond* p = pond();
    ASSERT_EQ(p->_fishShadow.size(), 4u);
    h.wait(1);
    for (const S_pond::FishShadow& f : p->_fishShadow) {
        EXPECT_DOUBLE_EQ(f.sprite->getScaleX(), 1);
        EXPECT_EQ(f.sprite->getOpacity(), 255);
    }
    EXPECT_EQ(p->_fishShadow[0]._pondPos, (engine::Vec2{640.8, 160.0}));
    for (int i = 0; i < 6; ++i) {
        h.wait(1.7);
        for (const S_pond::FishShadow& f : p->_fishShadow) {
            // The limit is twice the wander distance on either side of the shadow's own place, so
            // repeated moves must not add up and carry it away.
            EXPECT_LE(std::abs(f.sprite->getPositionX() - f._pondPos.x), 2 * S_pond::kShadowWander + 1e-9);
            EXPECT_LE(std::abs(f.sprite->getPositionY() - f._pondPos.y), 2 * S_pond::kShadowWander + 1e-9);
        }
    }
}

TEST_F(ParkPondTest, ThePondRegistersAndShowsItsNightRimByNight) {
    enter();
    S_pond* p = pond();
    // The main layer holds the pond through a weak pointer, which has to be locked before it can
    // be compared.
    EXPECT_EQ(main()->_pond.lock().get(), p);
    const auto pieces = main()->nightPieces();
    EXPECT_NE(std::find_if(pieces.begin(), pieces.end(), [&](const auto& n) { return n.get() == p; }), pieces.end());
    main()->toNight();
    h.wait(2);
    EXPECT_TRUE(p->_store_n->isVisible());
    EXPECT_EQ(p->_store_n->getOpacity(), 255);
    // The day rim stays visible under the night one, so the rim has no gap while the night picture
    // fades.
    EXPECT_TRUE(p->_stone->isVisible());
    main()->toDay();
    h.wait(2);
    EXPECT_FALSE(p->_store_n->isVisible());
}

TEST_F(ParkPondTest, ARippleCallsBackOnceItHasPlayed) {
    enter();
    S_pond* p = pond();
    const std::size_t children = p->getChildrenCount();
    bool done = false;
    p->loadWave({300, 100}, [&] { done = true; });
    // The callback has to wait for the ripple's 0.64 s: not yet at 0.6 s, done by 0.7 s.
    h.wait(0.6);
    EXPECT_FALSE(done);
    h.wait(0.1);
    EXPECT_TRUE(done);
    h.wait(3);  // the splash particles die out
    // The child count is back where it began, so a ripple leaves no node behind however often the
    // water is tapped.
    EXPECT_EQ(p->getChildrenCount(), children);
}

// A stored count the two pedestals cannot have given is read as the nearest they can.
TEST_F(ParkPondTest, AStoredMermaidCountOutOfRangeIsReadWithinIt) {
    struct Case {
        nlohmann::json stored;
        int count;
    };
    // Numbers are clamped to 0 and 2, so 7 gives 2 and -4 gives 0. A value that is no number, be
    // it text or a list holding 2, gives 1.
    const Case cases[] = {{7, 2}, {-4, 0}, {"two", 1}, {nlohmann::json::array({2}), 1}};
    enter();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.dump());
        pond()->setParam("mermaidNum", c.stored);
        // The value is read while the park is built, so each case needs a fresh visit, and the
        // pond has to be looked up again after it.
        comeBack();
        EXPECT_EQ(pond()->_mermaidNum, c.count);
        EXPECT_EQ(pond()->_colourLake->isVisible(), c.count == S_pond::kDreamCount);
        EXPECT_TRUE(h.errors.empty());
    }
}

}  // namespace
