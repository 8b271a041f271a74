/*
 * Exercises the nursery's tissue box and its three bins, then checks what the saved layout makes
 * of them on the next visit. Bins are found by tag. Items are placed by coordinates in the bin's
 * own units and offered straight to staticJudgeNode, or picked up and dropped through ZimoTool as
 * in play. A swallowed item becomes a child of the bin, falls in over a fraction of a second and
 * is then destroyed. comeBack() enters the nursery again, so bins, boxes and items needed
 * afterwards are looked up anew.
 */
#include "NurseryFixture.h"
#include "common/objects/DynamicNode.h"
#include "common/records/Params.h"
#include "common/tool/ZimoTool.h"
#include "locations/korvel_nursery/app/nursery/node/S_carton.h"
#include "locations/korvel_nursery/app/nursery/node/S_dustbin.h"

namespace {

using korvel_nursery::S_carton;
using korvel_nursery::S_dustbin;
using nurserytest::NurseryTest;

class BinAndTissueTest : public NurseryTest {
protected:
    void SetUp() override {
        NurseryTest::SetUp();
        enter();
        // The same 0.4 wait follows comeBack() in the tests, so a first visit and a return are
        // looked at equally settled.
        h.wait(0.4);
    }
    // Nodes are numbered from 1 and the first missing number ends the search, so an unknown tag
    // gives nullptr.
    S_dustbin* bin(int tag) const {
        for (int n = 1; auto* b = h.as<S_dustbin>("S_dustbin", n); ++n)
            if (b->_tag == tag) return b;
        return nullptr;
    }
    S_carton* box() const { return h.as<S_carton>("S_carton"); }
    // A fresh node whose bottom centre sits at ref in the piece's units; its width is
    // given in screen points.
    common::DynamicNode* nodeAt(const engine::Node& on, engine::Vec2 ref, engine::Size size, const char* type = "D_toy",
                                nlohmann::json params = nlohmann::json::object()) {
        params["position"] = {0, 0};
        auto rec = common::Record::make(type, params);
        auto node = std::dynamic_pointer_cast<common::DynamicNode>(common::ZimoTool::instance().loadUI(rec, h.root()));
        node->setContentSize(size);
        // With the anchor at the bottom centre, setPosition places exactly the point that ref
        // describes.
        node->setAnchorPoint({0.5, 0});
        node->setScale(1);
        // ref goes from the units of on to world space and from there into the root's, because the
        // two may be scaled or scrolled differently.
        node->setPosition(h.root()->convertToNodeSpace(on.convertToWorldSpace(ref)));
        // The local shared_ptr ends here, so the returned pointer is good only while something
        // else, such as the scene tree, owns the node.
        return node.get();
    }
    common::DynamicNode* inTheMiddle(const S_dustbin& b, const char* type = "D_toy") {
        return nodeAt(b, {b.getContentSize().width / 2, 40}, {10, 10}, type);
    }
    static bool swallowing(const S_dustbin& b, const common::DynamicNode& n) { return n.getParent() == &b; }
    // A tissue hangs when its y is negative, that is below the box's origin. Gives nullptr if no
    // tissue does.
    common::DynamicNode* hangingTissue() const {
        for (const auto& c : box()->getChildren())
            if (auto* d = dynamic_cast<common::DynamicNode*>(c.get()); d && d->_typeName == "D_paper" && d->getPositionY() < 0)
                return d;
        return nullptr;
    }
    // Counts tissues at whatever height, so a second replacement would show even if it were not
    // hanging.
    int tissuesInBox() const {
        int n = 0;
        for (const auto& c : box()->getChildren())
            if (auto* d = dynamic_cast<common::DynamicNode*>(c.get()); d && d->_typeName == "D_paper") ++n;
        return n;
    }
};

TEST_F(BinAndTissueTest, APulledTissueIsReplacedOnceByANewOneSavedInTheSlot) {
    ASSERT_NE(box(), nullptr);
    EXPECT_EQ(main()->_carton.lock().get(), box());
    EXPECT_TRUE(box()->_ignoreDetect);
    common::DynamicNode* first = hangingTissue();
    ASSERT_NE(first, nullptr);
    common::ZimoTool::instance().pickNode(*first);
    box()->nodeTouchBegan(*first);  // the same pull reported again
    EXPECT_EQ(box()->_paperNum, 1);
    ASSERT_EQ(tissuesInBox(), 1);
    common::DynamicNode* next = hangingTissue();
    ASSERT_NE(next, nullptr);
    EXPECT_DOUBLE_EQ(next->getLocalZOrder(), S_carton::kPaperZ);
    h.wait(0.5);
    EXPECT_NEAR(next->getPositionX(), 28.0, 1e-9);
    EXPECT_NEAR(next->getPositionY(), -23, 1e-9);
    // The saved position must already be the slot's, or the next visit would build the tissue
    // somewhere else.
    EXPECT_EQ(common::Params::point(next->_myInfo->params, "position", {}), (engine::Vec2{28.0, -23}));
    first->placeFloor();
    h.wait(1);

    comeBack();
    h.wait(0.4);
    common::DynamicNode* again = hangingTissue();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(tissuesInBox(), 1);
    EXPECT_EQ(again->getPosition(), (engine::Vec2{28.0, -23}));
    // The pull count starts again at 0 with the new box, while the tissue itself comes back from
    // the saved layout.
    EXPECT_EQ(box()->_paperNum, 0);
    // The new tissue can be pulled in turn.
    common::ZimoTool::instance().pickNode(*again);
    EXPECT_EQ(box()->_paperNum, 1);
    EXPECT_EQ(tissuesInBox(), 1);
}

TEST_F(BinAndTissueTest, TheCrocodilesLidClosesTheBinAndStaysAsLeftOverVisits) {
    S_dustbin* croc = bin(S_dustbin::kCrocodile);
    ASSERT_NE(croc, nullptr);
    EXPECT_TRUE(croc->_isOpen);  // never touched: open
    EXPECT_TRUE(croc->_lid2->isVisible());
    EXPECT_FALSE(croc->_lid1->isVisible());
    EXPECT_DOUBLE_EQ(croc->getContentSize().height, S_dustbin::kHeight);

    // Closing swaps the two lid pictures at once. If the second tap counted, the bin would be open
    // again and the open sound would have played.
    croc->onTouchBegan2(0, 0, {});
    croc->onTouchBegan2(0, 0, {});  // while the lid moves: nothing
    EXPECT_FALSE(croc->_isOpen);
    EXPECT_TRUE(croc->_lid1->isVisible());
    EXPECT_FALSE(croc->_lid2->isVisible());
    EXPECT_EQ(plays(S_dustbin::kCloseSound), 1);
    EXPECT_EQ(plays(S_dustbin::kOpenSound), 0);
    h.wait(0.3);
    EXPECT_FALSE(croc->_opening);
    auto* book = inTheMiddle(*croc, "D_book");
    book->_categoryName = "d_book";
    const int status = book->_status;
    EXPECT_FALSE(croc->staticJudgeNode(*book));
    EXPECT_EQ(book->_status, status);  // a closed bin does not close the book
    book->removeFromParent(true);

    comeBack();
    h.wait(0.4);
    croc = bin(S_dustbin::kCrocodile);
    EXPECT_FALSE(croc->_isOpen);
    EXPECT_TRUE(croc->_lid1->isVisible());
    EXPECT_FALSE(croc->_lid2->isVisible());
    // This toy is refused now and offered again, unmoved, once the lid is open, so the lid is the
    // only thing that decides.
    auto* toy = inTheMiddle(*croc);
    EXPECT_FALSE(croc->staticJudgeNode(*toy));
    EXPECT_FALSE(swallowing(*croc, *toy));

    // Opening is not the mirror of closing: _isOpen changes at once, but the lid pictures wait for
    // the squash.
    croc->onTouchBegan2(0, 0, {});
    EXPECT_TRUE(croc->_isOpen);
    EXPECT_EQ(plays(S_dustbin::kOpenSound), 1);
    EXPECT_TRUE(croc->_lid1->isVisible());  // the lid changes after the squash
    h.wait(0.5);
    EXPECT_FALSE(croc->_lid1->isVisible());
    EXPECT_TRUE(croc->_lid2->isVisible());
    EXPECT_FALSE(croc->_opening);
    // The squash must end at the bin's own scale relative to its holder, not simply at 1.
    EXPECT_NEAR(croc->getScaleX(), croc->_size / croc->holderSize(), 1e-9);
    EXPECT_TRUE(croc->staticJudgeNode(*toy));
    EXPECT_TRUE(swallowing(*croc, *toy));
    h.frames(20);
    comeBack();
    h.wait(0.4);
    EXPECT_TRUE(bin(S_dustbin::kCrocodile)->_isOpen);
}

TEST_F(BinAndTissueTest, WhatEachBinSwallowsAndRefuses) {
    zk::Globals::instance().KORVEL_BG_SCALE2 = 1;
    struct Case {
        const char* what;
        int tag;
        // A fraction of the bin's content width: 0.5 is the middle, -0.05 a twentieth of a width
        // outside the left edge.
        double dx;           // bottom centre, from the bin's left edge
        double y;
        double widthInBins;  // the item's width in bin widths
        bool swallowed;
    };
    // The rows sit on both sides of each limit. Position is judged by the item's bottom centre,
    // not its outline: at 0.02 with a width of 0.2 the item reaches from -0.08 to 0.12 bin widths,
    // partly outside, and is still taken. Height 0 is refused, yet 300 is fine.
    const Case cases[] = {
        {"frog: in the middle", S_dustbin::kFrog, 0.5, 40, 0.2, true},
        {"frog: 3.3 times as wide as the bin", S_dustbin::kFrog, 0.5, 40, 3.3, true},
        {"frog: 3.4 times as wide", S_dustbin::kFrog, 0.5, 40, 3.4, false},
        {"frog: just inside its left edge", S_dustbin::kFrog, 0.02, 40, 0.2, true},
        {"frog: left of its left edge", S_dustbin::kFrog, -0.05, 40, 0.2, false},
        {"frog: on its bottom line", S_dustbin::kFrog, 0.5, 0, 0.2, false},
        {"hamster: high above it", S_dustbin::kHamster, 0.5, 300, 0.2, true},
        {"crocodile, open: in the middle", S_dustbin::kCrocodile, 0.5, 40, 0.2, true},
        {"crocodile: 3.4 times as wide", S_dustbin::kCrocodile, 0.5, 40, 3.4, false},
    };
    for (const Case& c : cases) {
        S_dustbin* b = bin(c.tag);
        ASSERT_NE(b, nullptr) << c.what;
        // Two widths are needed because nodeAt takes the position in the bin's units but the
        // item's size in screen points.
        const double cw = b->getContentSize().width;
        const double bw = b->getWorldBoundingBox().size.width;
        auto* item = nodeAt(*b, {c.dx * cw, c.y}, {c.widthInBins * bw, 10});
        EXPECT_EQ(b->staticJudgeNode(*item), c.swallowed) << c.what;
        EXPECT_EQ(swallowing(*b, *item), c.swallowed) << c.what;
        EXPECT_EQ(item->_ignoreTouch, c.swallowed) << c.what;
        // Refused items are cleared away here; swallowed ones are left for the bin to destroy
        // during the wait below.
        if (!c.swallowed) item->removeFromParent(true);
        h.wait(0.5);
    }
    S_dustbin* frog = bin(S_dustbin::kFrog);
    auto* kept = inTheMiddle(*frog);
    // Same place and size as an item the frog takes, so the flag alone causes the refusal.
    kept->_ignoreDustbin = true;
    EXPECT_FALSE(frog->staticJudgeNode(*kept));
    auto* baby = nodeAt(*frog, {frog->getContentSize().width / 2, 40}, {10, 10}, "R_baby", {{"name", "103"}});
    EXPECT_FALSE(frog->staticJudgeNode(*baby));
    EXPECT_NE(baby->getParent(), frog);
    // A book too wide for the bin is closed all the same.
    auto* book = nodeAt(*frog, {frog->getContentSize().width / 2, 40}, {4 * frog->getWorldBoundingBox().size.width, 10},
                        "D_book");
    // Four bin widths is beyond the limit, which lies between 3.3 and 3.4. The refusal still
    // changes the book's status, unlike at the closed crocodile.
    book->_categoryName = "d_book";
    EXPECT_FALSE(frog->staticJudgeNode(*book));
    EXPECT_EQ(book->_status, S_dustbin::kClosedBook);
}

TEST_F(BinAndTissueTest, ASwallowedItemFallsToItsBinsLandingPointAndTheBinIgnoresTapsMeanwhile) {
    S_dustbin* frog = bin(S_dustbin::kFrog);
    auto* item = inTheMiddle(*frog);
    // A weak pointer shows when the item is destroyed without keeping it alive; the raw pointer
    // must not be used after the fall.
    std::weak_ptr<engine::Node> weak = item->weak_from_this();
    ASSERT_TRUE(frog->staticJudgeNode(*item));
    EXPECT_TRUE(frog->_dropping);
    EXPECT_EQ(plays(S_dustbin::kDropSound), 1);
    frog->onTouchBegan2(0, 0, {});
    EXPECT_EQ(plays(S_dustbin::kTapSound), 0);
    EXPECT_FALSE(frog->_isTouch);
    h.wait(0.5);
    EXPECT_TRUE(weak.expired());
    EXPECT_FALSE(frog->_dropping);

    // Once it is done, a tap squashes the bin; a tap during the squash does nothing.
    frog->onTouchBegan2(0, 0, {});
    frog->onTouchBegan2(0, 0, {});
    EXPECT_EQ(plays(S_dustbin::kTapSound), 1);
    EXPECT_TRUE(frog->_isTouch);
    h.wait(0.4);
    EXPECT_FALSE(frog->_isTouch);
    EXPECT_DOUBLE_EQ(frog->getScaleX(), 1);
    EXPECT_DOUBLE_EQ(frog->getScaleY(), 1);

    // The crocodile's mouth is right of its middle and lower.
    S_dustbin* croc = bin(S_dustbin::kCrocodile);
    auto* toy = inTheMiddle(*croc);
    ASSERT_TRUE(croc->staticJudgeNode(*toy));
    // Late enough to be close to the landing point, early enough that the toy still exists. It
    // started at half the bin's width and should have moved about 25 units to the right.
    h.frames(17);  // nearly there
    EXPECT_NEAR(toy->getPositionX(), croc->getContentSize().width / 2 + 25, 2);
}

TEST_F(BinAndTissueTest, AThrownAwayItemIsNotBackAfterReEntryEvenWhenTheNurseryIsLeftWhileItFalls) {
    auto* ball = dynamic_cast<common::DynamicNode*>(h.object("D_ball"));
    ASSERT_NE(ball, nullptr);
    S_dustbin* hamster = bin(S_dustbin::kHamster);
    common::ZimoTool::instance().pickNode(*ball);
    // Made 10 wide so that its size cannot be what keeps it out of the bin.
    ball->setContentSize({10, 10});
    ball->setAnchorPoint({0.5, 0});
    ball->setScale(1);
    ball->setPosition(h.root()->convertToNodeSpace(hamster->convertToWorldSpace({hamster->getContentSize().width / 2, 40})));
    common::ZimoTool::instance().dropNode(*ball);
    ASSERT_EQ(ball->getParent(), hamster);
    // Leaving this early proves that the ball is struck from the saved layout without waiting for
    // its fall to end.
    h.frames(5);  // still falling in
    comeBack();
    h.wait(0.4);
    EXPECT_EQ(h.object("D_ball"), nullptr);
}

TEST_F(BinAndTissueTest, WhatAThrownAwayItemHoldsLeavesTheSavedLayoutWithIt) {
    auto* cabinet = dynamic_cast<common::DynamicNode*>(h.object("D_disinfect"));
    auto* door = h.object("S_disinfect_door");
    ASSERT_NE(cabinet, nullptr);
    ASSERT_NE(door, nullptr);
    ASSERT_EQ(door->getParent(), cabinet);
    S_dustbin* frog = bin(S_dustbin::kFrog);
    common::ZimoTool::instance().pickNode(*cabinet);
    // Shrunk to a tenth to come under the bin's width limit; the door, being a child, shrinks
    // along with it.
    cabinet->setScale(0.1);
    cabinet->setPosition(h.root()->convertToNodeSpace(frog->convertToWorldSpace({frog->getContentSize().width / 2, 40})));
    ASSERT_TRUE(frog->staticJudgeNode(*cabinet));
    // The door loses its record as soon as the cabinet is swallowed. If only the cabinet's record
    // went, the door could be rebuilt on the next visit.
    EXPECT_EQ(door->_myInfo, nullptr);
    h.wait(0.5);
    comeBack();
    h.wait(0.4);
    EXPECT_EQ(h.object("S_disinfect_door"), nullptr);
}

}  // namespace
