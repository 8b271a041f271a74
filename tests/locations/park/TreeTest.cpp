/*
 * Tests the park's tree with its crowns, ladder, nest and hive, mostly by how they pass things on.
 * A drop that the ladder or the hive refuses goes to the tree, whose branch holds one thing, and
 * from there to the pond, where a test pond notes it. A shake of the tree sways its crowns and
 * flutters the ladder, a swaying crown swings its hive, and a touch on a clear point of a crown
 * goes to the nest. Movements take time, so the tests wait them out before they go on.
 */
#include "ParkFixture.h"
#include "TestPond.h"
#include "common/layers/WorldRoot.h"
#include "common/tool/DrawOrder.h"
#include "locations/korvel_mermaidpark/app/park/node/D_easterEgg.h"
#include "locations/korvel_mermaidpark/app/park/node/S_hive.h"
#include "locations/korvel_mermaidpark/app/park/node/S_ladder.h"
#include "locations/korvel_mermaidpark/app/park/node/S_nest.h"
#include "locations/korvel_mermaidpark/app/park/node/S_tree.h"
#include "locations/korvel_mermaidpark/app/park/node/S_tree_crown.h"

namespace {

using namespace korvel_mermaidpark;
using parktest::ParkTest;
using parktest::TestPond;

// A pane lying over a crown's clear point that hands its touches to the crown, as the
// pond hands its taps to the tree.
class T_pane : public common::StaticNode {
public:
    std::string TAG() const override { return "T_pane"; }
    void loadDisplay() override {
        common::StaticNode::loadDisplay();
        setContentSize({40, 40});
    }
    // Answers false once the crown is gone, which the weak pointer allows. Otherwise the root
    // gives the crown the touch, so that a finger can end up carrying what the crown passes it to.
    bool onTouchBegan2(double x, double y, const engine::TouchEvent& touches) override {
        auto c = crown.lock();
        return c && common::ZimoTool::instance().rootNode()->handTouchBegan(*c, x, y, touches);
    }
    std::weak_ptr<common::StaticNode> crown;
};

// Leaves entering to each test, since easter() has to come before enterStill().
class ParkTreeTest : public ParkTest {
protected:
    S_tree* tree() const { return h.as<S_tree>("S_tree"); }
    TestPond* pond() const { return h.as<TestPond>("S_pond"); }
    S_tree_crown* crown(int tag) const {
        // Walks the crowns by number until none is left and picks by tag, because the number is
        // not the tag. Null when no crown has it.
        for (int i = 1; auto* c = h.as<S_tree_crown>("S_tree_crown", i); ++i)
            if (c->_tag == tag) return c;
        return nullptr;
    }
    // Enters with the test pond, the tree held still so that boxes read straight.
    void enterStill() {
        // Before enter(), for the pieces are built there from the types registered at that time.
        TestPond::use();
        enter();
        ASSERT_NE(tree(), nullptr);
        tree()->stopAllActions();
    }
    static engine::Vec2 bottomIn(const engine::Node& piece, const engine::Node& n) {
        const engine::Rect b = n.getWorldBoundingBox();
        return piece.convertToNodeSpace({b.midX(), b.minY()});
    }
    int eggs() const {
        int n = 0;
        // Counts eggs of type 4 that are on stage and not on a rabbit. The tests compare with a
        // count taken earlier, so eggs already lying about do no harm.
        for (const auto& o : common::ZimoTool::instance().builtObjects())
            if (auto* e = dynamic_cast<D_easterEgg*>(o.get()); e && e->isRunning() && e->_eggType == 4 && !e->_onRabbit) ++n;
        return n;
    }
    const engine::TouchEvent none{};
};

TEST_F(ParkTreeTest, TheTreeRegistersAndGathersItsCrownsLadderNestAndHive) {
    enterStill();
    S_tree* t = tree();
    EXPECT_EQ(main()->_tree.lock().get(), t);
    bool onNightList = false;
    for (const auto& p : main()->nightPieces()) onNightList |= p.get() == t;
    EXPECT_TRUE(onNightList);
    EXPECT_EQ(t->crowns().size(), 5u);
    EXPECT_EQ(t->_ladder.lock().get(), h.as<S_ladder>("S_ladder"));
    EXPECT_EQ(t->_nest.lock().get(), h.as<S_nest>("S_nest"));
    EXPECT_EQ(crown(1)->_hive.lock().get(), h.as<S_hive>("S_hive"));
    EXPECT_TRUE(crown(2)->_hive.expired());
    // Crown 6 hangs from its top-right corner, the others from the top-left.
    EXPECT_EQ(crown(6)->getAnchorPoint(), (engine::Vec2{1, 1}));
    EXPECT_EQ(crown(5)->getAnchorPoint(), (engine::Vec2{0, 1}));
}

TEST_F(ParkTreeTest, TheBranchTakesOneThingInItsBandClampedOntoTheSeat) {
    enterStill();
    S_tree* t = tree();
    struct Case {
        const char* name;
        engine::Vec2 at;
        engine::Size size;
        bool taken;
        double x;  // the bottom's x on the branch when taken
    };
    // The clamp keeps half the width, 15, from either end of the seat. At a width of 120 the
    // bounds L + 60 and R - 60 cross and their middle counts, (L + R) / 2 = 475, whatever the
    // width. 126 and 125 show that the lower limit itself is outside.
    const Case cases[] = {
        {"in the band", {480, 150}, {30, 30}, true, 480},
        {"right end clamped", {535, 150}, {30, 30}, true, S_tree::kSeatClampRight - 15},
        {"left end clamped", {435, 150}, {30, 30}, true, S_tree::kSeatLeft + 15},
        {"too wide: the crossed bounds meet in the middle", {480, 150}, {120, 30}, true, 475},
        {"middle just above the reach", {480, 126}, {30, 30}, true, 480},
        {"middle at the reach", {480, 125}, {30, 30}, false, 0},
        {"left of the branch", {430, 150}, {30, 30}, false, 0},
        {"right of the branch", {540, 150}, {30, 30}, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t before = pond()->drops.size();
        auto* item = dropAt(*t, c.at, c.size);
        ASSERT_TRUE(t->staticJudgeNode(*item));
        EXPECT_EQ(item->getParent() == t, c.taken);
        EXPECT_EQ(pond()->drops.size(), before + (c.taken ? 0 : 1));  // what the branch refuses goes to the pond
        if (c.taken) {
            h.wait(1);
            const engine::Vec2 b = bottomIn(*t, *item);
            EXPECT_NEAR(b.x, c.x, 1e-6);
            EXPECT_GE(b.y, S_tree::kSeatLow - 1e-6);
            EXPECT_LE(b.y, S_tree::kSeatHigh + 1e-6);
            EXPECT_EQ(t->_isPlace, S_tree::kTaken);
            EXPECT_EQ(*t->param("isPlace"), S_tree::kTaken);
            EXPECT_FALSE(t->_isTouch);  // an item does not shake the tree
            // A second thing goes on to the pond.
            ASSERT_TRUE(t->staticJudgeNode(*dropAt(*t, {480, 150}, {30, 30})));
            EXPECT_EQ(pond()->drops.size(), before + 1);
            // Frees the branch, which would otherwise refuse the items of the rows after this one.
            t->nodeTouchBegan(*item);
            EXPECT_EQ(*t->param("isPlace"), S_tree::kFree);
        }
        // Needed for refused items too, because the test pond leaves them where they are.
        common::ZimoTool::instance().removeData(*item);
        item->removeFromParent(true);
    }
}

TEST_F(ParkTreeTest, ACharacterSitsOnTheBranchShakesTheTreeAndStandsUpWhenPickedUp) {
    enterStill();
    S_tree* t = tree();
    auto* role = roleAt(*t, {480, 150}, "child");
    ASSERT_EQ(role->_status, 1);
    ASSERT_TRUE(t->staticJudgeNode(*role));
    EXPECT_EQ(role->getParent(), t);
    EXPECT_NE(role->_status, 1);  // seated
    EXPECT_TRUE(t->_isTouch);
    EXPECT_EQ(plays(S_tree::kShakeSound), 1);
    h.wait(1);
    EXPECT_FALSE(t->_isTouch);
    EXPECT_NEAR(t->getSkewX(), 0, 1e-9);
    // The pick-up undoes both things the drop did: the character stands and the branch is free.
    t->roleTouchBegan(*role);
    EXPECT_EQ(role->_status, 1);
    EXPECT_EQ(t->_isPlace, S_tree::kFree);
}

TEST_F(ParkTreeTest, ATapShakesTheTreeOnceSwayingEveryCrownAndFlutteringTheLadder) {
    enterStill();
    S_tree* t = tree();
    S_ladder* l = t->_ladder.lock().get();
    ASSERT_NE(l, nullptr);
    const engine::Vec2 p = t->convertToWorldSpace({280, 100});
    EXPECT_FALSE(t->onTouchBegan2(-5000, -5000, none));  // off the trunk's picture
    EXPECT_TRUE(t->onTouchBegan2(p.x, p.y, none));
    EXPECT_FALSE(t->onTouchBegan2(p.x, p.y, none));  // busy
    EXPECT_EQ(plays(S_tree::kShakeSound), 1);
    // Checked with no wait: the crowns start within the tap itself.
    for (const auto& c : t->crowns()) EXPECT_NE(c->_swayAct, nullptr);
    EXPECT_EQ(plays(S_tree_crown::kSwaySound), 0);  // the crowns are silent in a shake
    // 0.25 s lies within the shake and 0.5 s after it, when the tree takes a tap again.
    h.wait(0.25);
    EXPECT_NE(l->getSkewX(), 0);
    h.wait(0.25);
    EXPECT_FALSE(t->_isTouch);
    EXPECT_TRUE(t->onTouchBegan2(p.x, p.y, none));
}

TEST_F(ParkTreeTest, TheTreesNightPicturesFadeInAtNightAndOutByDay) {
    enterStill();
    S_tree* t = tree();
    ASSERT_EQ(t->_nightNode.size(), 2u);
    t->night();
    h.wait(1.1);
    for (const auto& n : t->_nightNode) {
        EXPECT_TRUE(n->isVisible());
        EXPECT_EQ(n->getOpacity(), 255);
    }
    t->daytime();
    h.wait(1.1);
    for (const auto& n : t->_nightNode) EXPECT_FALSE(n->isVisible());
}

TEST_F(ParkTreeTest, CrownsFiveAndSixLeanAsideTwiceAndSwingBackOnTheThirdTap) {
    enterStill();
    struct Case {
        int tag;
        double skew;
    };
    // The lean adds up with each tap: crown 5 goes to 10 and then 20, crown 6 to -5 and then -10,
    // while the x scale shrinks to 0.9 and then 0.81 of the start.
    for (const Case& c : {Case{5, 10}, Case{6, -5}}) {
        SCOPED_TRACE(c.tag);
        S_tree_crown* cr = crown(c.tag);
        ASSERT_NE(cr, nullptr);
        const engine::Vec2 p = h.centreOf(*cr);
        const double sx = cr->getScaleX();
        for (int tap = 1; tap <= 2; ++tap) {
            EXPECT_TRUE(cr->onTouchBegan2(p.x, p.y, none));
            // On a crown _isTouch is true when it is ready for a tap; on the tree it is true while
            // a shake runs.
            EXPECT_FALSE(cr->_isTouch);
            cr->onTouchBegan2(p.x, p.y, none);  // not ready yet: ignored
            h.wait(0.5);
            EXPECT_TRUE(cr->_isTouch);
            EXPECT_EQ(cr->_status, tap + 1);
            EXPECT_EQ(*cr->param("status"), tap + 1);
            EXPECT_NEAR(cr->getSkewX(), c.skew * tap, 1e-6);
            EXPECT_NEAR(cr->getScaleX(), sx * (tap == 1 ? 0.9 : 0.81), 1e-6);
        }
        // The count runs on over both crowns: two brushes for crown 5, four once crown 6 has had
        // its own.
        EXPECT_EQ(plays(S_tree_crown::kBrushSound), c.tag == 5 ? 2 : 4);
        cr->onTouchBegan2(p.x, p.y, none);
        EXPECT_NE(cr->_swayAct, nullptr);
        // The x scale jumps back at once, while the skew and the status have returned by the end
        // of the sway.
        EXPECT_NEAR(cr->getScaleX(), sx, 1e-9);
        h.wait(0.8);
        EXPECT_EQ(cr->_status, S_tree_crown::kCovering);
        EXPECT_EQ(*cr->param("status"), S_tree_crown::kCovering);
        EXPECT_NEAR(cr->getSkewX(), 0, 1e-9);
        EXPECT_TRUE(cr->_isTouch);
    }
    EXPECT_EQ(plays(S_tree_crown::kSwaySound), 2);
}

TEST_F(ParkTreeTest, AnotherCrownSwaysOnEveryTapAndKeepsItsStatus) {
    enterStill();
    S_tree_crown* cr = crown(2);
    const engine::Vec2 p = h.centreOf(*cr);
    EXPECT_TRUE(cr->onTouchBegan2(p.x, p.y, none));
    // In mid sway; another 0.4 s is past its end.
    h.wait(0.33);
    EXPECT_NE(cr->getSkewX(), 0);
    h.wait(0.4);
    EXPECT_NEAR(cr->getSkewX(), 0, 1e-9);
    EXPECT_EQ(cr->_status, S_tree_crown::kCovering);
    EXPECT_EQ(plays(S_tree_crown::kSwaySound), 1);
    EXPECT_EQ(plays(S_tree_crown::kBrushSound), 0);
}

TEST_F(ParkTreeTest, ALeanedCrownComesBackUprightAndTheNextTapGoesOnFromItsStatus) {
    enterStill();
    S_tree_crown* cr = crown(5);
    engine::Vec2 p = h.centreOf(*cr);
    cr->onTouchBegan2(p.x, p.y, none);
    h.wait(0.5);
    cr->onTouchBegan2(p.x, p.y, none);
    h.wait(0.5);
    comeBack();
    cr = crown(5);
    EXPECT_EQ(cr->_status, S_tree_crown::kBrushedTwice);
    // The status is kept over the visit but the lean is not drawn again.
    EXPECT_NEAR(cr->getSkewX(), 0, 1e-9);
    p = h.centreOf(*cr);
    cr->onTouchBegan2(p.x, p.y, none);
    EXPECT_NE(cr->_swayAct, nullptr);  // the third tap sways it back
}

TEST_F(ParkTreeTest, OutsideEasterSwaysCountNothingAndDropNoEggs) {
    enterStill();
    const int before = eggs();
    tree()->clickEvent();
    h.wait(1);
    for (const auto& c : tree()->crowns()) EXPECT_EQ(c->_touchNum, 0);
    EXPECT_EQ(eggs(), before);
}

TEST_F(ParkTreeTest, AtEasterTheFirstShakeDropsAnEggFromEveryCrownAndTheCountLasts) {
    easter();
    enterStill();
    const int before = eggs();
    tree()->clickEvent();
    h.wait(2);
    EXPECT_EQ(eggs(), before + 5);
    for (const auto& c : tree()->crowns()) {
        EXPECT_EQ(c->_touchNum, 1);
        EXPECT_EQ(*c->param("touchNum"), 1);
    }
    comeBack();
    for (const auto& c : tree()->crowns()) EXPECT_EQ(c->_touchNum, 1);
}

// Later turns: an egg on the turn whose count mod 4 is the crown's drawn index; every
// third turn draws a new index.
TEST_F(ParkTreeTest, AtEasterLaterSwaysDropAnEggOnTheDrawnTurn) {
    easter();
    enterStill();
    S_tree_crown* cr = crown(3);
    struct Case {
        int touchNum, index;
        bool egg;
    };
    // The turn counts first and is then compared: 1 becomes 2, and 2 mod 4 = 2 matches index 2; 4
    // becomes 5, and 5 mod 4 = 1 matches index 1; 5 becomes 6, and 6 mod 4 = 2 misses index 1. An
    // index runs from 1 to 3, so a count divisible by 4 drops nothing.
    const Case cases[] = {{1, 2, true}, {1, 3, false}, {2, 3, true}, {4, 1, true}, {5, 1, false}, {6, 3, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.touchNum << " then index " << c.index);
        cr->_touchNum = c.touchNum;
        cr->_eggAppearIndex = c.index;
        const int before = eggs();
        cr->swayAction({});
        h.wait(1);
        EXPECT_EQ(eggs(), before + (c.egg ? 1 : 0));
        EXPECT_EQ(cr->_touchNum, c.touchNum + 1);
        // At 3 and 6 a new index is drawn, which may be any of the three, so there only the range
        // is checked. The egg of that turn still goes by the old index, as the row with 2 and 3
        // shows.
        if ((c.touchNum + 1) % 3 != 0) {
            EXPECT_EQ(cr->_eggAppearIndex, c.index);
        }
        EXPECT_GE(cr->_eggAppearIndex, 1);
        EXPECT_LE(cr->_eggAppearIndex, 3);
    }
}

// What the ladder or the hive does not take goes to the tree, and what the branch does not
// take goes on to the pond.
TEST_F(ParkTreeTest, RefusedDropsGoFromLadderAndHiveThroughTheTreeToThePond) {
    enterStill();
    S_tree* t = tree();
    S_ladder* l = t->_ladder.lock().get();
    S_hive* hv = crown(1)->_hive.lock().get();
    ASSERT_TRUE(l && hv);
    struct Case {
        const char* name;
        common::StaticNode* piece;
        bool onBranch;
    };
    // The branch row comes last because nothing is cleared between rows and the branch stays taken
    // after it.
    for (const Case& c : {Case{"ladder", l, false}, Case{"hive", hv, false}, Case{"ladder onto the branch", l, true}}) {
        SCOPED_TRACE(c.name);
        const std::size_t before = pond()->drops.size();
        // In the branch row the item lies over the branch but is handed to the ladder; the tree
        // then takes it by its place.
        auto* item = c.onBranch ? dropAt(*t, {480, 150}, {30, 30}) : dropAt(*c.piece, {10, 10}, {20, 20});
        ASSERT_TRUE(c.piece->staticJudgeNode(*item));
        EXPECT_EQ(item->getParent() == t, c.onBranch);
        EXPECT_EQ(pond()->drops.size(), before + (c.onBranch ? 0 : 1));
    }
}

TEST_F(ParkTreeTest, ACrownSwayingSwingsItsHive) {
    enterStill();
    S_hive* hv = h.as<S_hive>("S_hive");
    crown(1)->swayAction({});
    EXPECT_TRUE(hv->_isTouch);
}

// A crown handed a touch on a clear point passes it to the nest; with no nest in the
// tree it sways itself.
TEST_F(ParkTreeTest, AClearPointOfACrownGoesToTheNestOrElseSwaysTheCrown) {
    enterStill();
    S_tree_crown* cr = crown(2);
    auto* nest = h.as<S_nest>("S_nest");
    const engine::Vec2 clear = cr->convertToWorldSpace({-20, -20});
    // The handler is called directly, so the point may lie outside the crown altogether. True
    // comes back although the crown does not move.
    EXPECT_TRUE(cr->onTouchBegan2(clear.x, clear.y, none));
    EXPECT_TRUE(nest->_isTouch);
    EXPECT_EQ(cr->_swayAct, nullptr);
    EXPECT_TRUE(cr->_isTouch);
    h.wait(0.5);
    // Clears the tree's link alone. The nest itself lives on, so the pointer can still show that
    // it was left in peace.
    tree()->_nest.reset();
    EXPECT_TRUE(cr->onTouchBegan2(clear.x, clear.y, none));
    EXPECT_FALSE(nest->_isTouch);
    EXPECT_NE(cr->_swayAct, nullptr);
}

// Handed a touch where only something hanging from it shows (crown 1's hive, below the
// crown's own picture), the crown gives the nest its began and the finger to the item
// under it, which the finger then carries.
TEST_F(ParkTreeTest, ATouchOnAClearPointOfACrownCarriesTheItemUnderIt) {
    enterStill();
    common::TypeRegistry::instance().add<T_pane>(kSceneFolder, "T_pane");
    S_tree_crown* cr = crown(1);
    // A swinging hive could leave the point that is tested below.
    h.as<S_hive>("S_hive")->stopAllActions();
    auto* nest = h.as<S_nest>("S_nest");
    const engine::Vec2 clear = cr->convertToWorldSpace({120, -30});
    // The crown's own picture is not at this point, but the crown counts as touched there through
    // its hive.
    ASSERT_FALSE(cr->isTouchNotAlpha(clear.x, clear.y));
    ASSERT_TRUE(cr->canBeTouch(clear));
    common::ZimoTool& zt = common::ZimoTool::instance();
    auto* item = dropAt(*cr, {120, -50}, {30, 40});
    item->setLocalZOrder(-9000);  // behind the pond and its tree
    auto pane = std::dynamic_pointer_cast<T_pane>(
        zt.loadUI(common::Record::make("T_pane", {{"position", {0, 0}}}), h.root()));
    ASSERT_NE(pane, nullptr);
    pane->setAnchorPoint({0.5, 0.5});
    pane->setPosition(h.root()->convertToNodeSpace(clear));
    // Far in front, so that the finger meets the pane before the pieces under it.
    pane->setLocalZOrder(9000);
    pane->crown = std::static_pointer_cast<common::StaticNode>(cr->shared_from_this());
    h.frames(1);
    const engine::Vec2 start = h.centreOf(*item);
    h.down(clear);
    EXPECT_TRUE(nest->_isTouch);
    EXPECT_EQ(cr->_swayAct, nullptr);
    h.move(clear + engine::Vec2{120, 0});
    EXPECT_NEAR(h.centreOf(*item).x - start.x, 120, 1e-6);
    h.up(clear + engine::Vec2{120, 0});
}

}  // namespace

namespace {

// A finger on the tree's own picture, above the water where the pond's box does not
// reach, shakes the tree.
TEST_F(ParkTreeTest, ATapOnTheTreesPictureAboveTheWaterShakesIt) {
    enter();
    S_tree* t = tree();
    ASSERT_NE(t, nullptr);
    t->stopAllActions();
    pieceAtScreenX(*t, 640);
    auto* pond = h.object("S_pond");
    ASSERT_NE(pond, nullptr);
    const engine::Rect box = t->getWorldBoundingBox(), water = pond->getWorldBoundingBox();
    std::optional<engine::Vec2> at;
    // Tries a grid of points 5% of the box apart and stops at the first that fits.
    for (double fy = 0.05; fy < 1 && !at; fy += 0.05)
        for (double fx = 0.05; fx < 1 && !at; fx += 0.05) {
            const engine::Vec2 p{box.minX() + fx * box.size.width, box.minY() + fy * box.size.height};
            if (water.containsPoint(p) || p.x < 0 || p.x > 1280 || p.y < 0 || p.y > 720) continue;
            // Looks at the first object that takes touches and is hit at p; the point is good if
            // that object is the tree and is given up if something else gets there first.
            for (engine::Node* n : common::DrawOrder::reachableAt(h.root(), p)) {
                auto* o = dynamic_cast<common::SceneObject*>(n);
                if (!o || o->_ignoreTouch || !o->hitTest(p)) continue;
                if (o == t) at = p;
                break;
            }
        }
    ASSERT_TRUE(at) << "no point of the tree's own above the water";
    h.tap(*at);
    EXPECT_TRUE(t->_isTouch);
    EXPECT_EQ(plays(S_tree::kShakeSound), 1);
}

}  // namespace
