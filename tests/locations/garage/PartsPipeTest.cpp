/*
 * Checks what a tap on the garage's pipe produces and what the bin does with things let go on it.
 * A tap draws a record, a part is built from it and falls, and the bin clamps it to its inside,
 * clears the pipe's mark and keeps it as a child. Some tests call the touch and drop handlers
 * directly, others send taps and drags through the screen where timing or reach matters. Falls and
 * wobbles take time, so the checks on them follow a wait, and leaving and entering the garage
 * again shows what was saved.
 */
#include <map>
#include <set>
#include <string>

#include "GarageFixture.h"
#include "common/layers/WorldRoot.h"
#include "engine/Random.h"
#include "locations/korvel_garage/app/garage/node/S_park_garage.h"
#include "locations/korvel_garage/app/garage/node/S_rubbish_box.h"
#include "locations/korvel_garage/app/garage/node/S_rubbish_pipe.h"
#include "support/TouchPoint.h"

namespace {

using garagetest::GarageTest;
using korvel_garage::S_rubbish_box;
using korvel_garage::S_rubbish_pipe;

// Each test starts in a freshly entered garage whose bin holds no parts, which is why some tests
// can expect exactly one part after one tap.
class GaragePartsPipeTest : public GarageTest {
protected:
    void SetUp() override {
        GarageTest::SetUp();
        h.enter("Garage");
        h.wait(0.2);
    }
    S_rubbish_pipe* pipe() const { return h.as<S_rubbish_pipe>("S_rubbish_pipe"); }
    S_rubbish_box* bin() const { return h.as<S_rubbish_box>("S_rubbish_box"); }
    // Children that are not DynamicNodes fail the cast and are left out. The pointers are only
    // borrowed from the bin, so tests call this again after leaving and entering the garage
    // instead of keeping old results.
    std::vector<common::DynamicNode*> inBin() const {
        std::vector<common::DynamicNode*> out;
        for (const auto& c : bin()->getChildren())
            if (auto* d = dynamic_cast<common::DynamicNode*>(c.get())) out.push_back(d);
        return out;
    }
    // Goes straight to the touch handler, so neither the scroll position nor anything lying in
    // front of the pipe matters.
    void tapPipe() { pipe()->onTouchBegan2(0, 0, {}); }
};

TEST_F(GaragePartsPipeTest, PartsComeWithTheirOddsAndTheirExtras) {
    // A fixed seed makes the counts below the same on every run, so their tolerances cannot fail
    // by chance.
    engine::Random::instance().seed(20260601);
    std::map<std::string, int> counts;
    constexpr int kDraws = 15000;
    const engine::Vec2 at = pipe()->getPosition();
    for (int i = 0; i < kDraws; ++i) {
        const common::RecordPtr r = pipe()->getNewNodeInfo();
        ++counts[r->node];
        const nlohmann::json& p = r->params;
        EXPECT_TRUE(p["isNew"].get<bool>());
        // The part starts up to 10 to either side of the pipe's own position and exactly 50 above
        // it; the 1e-9 only absorbs rounding.
        EXPECT_LE(std::abs(p["position"][0].get<double>() - at.x), 10 + 1e-9);
        EXPECT_DOUBLE_EQ(p["position"][1].get<double>(), at.y + 50);
        // Nails keep their variant under "types" (1 to 5), the other kinds under "tag" (tyres 1 to
        // 7, D_dticker 1 to 12). The hammer has no variant to check.
        const char* extra = r->node == "D_nail" ? "types" : "tag";
        const int most = r->node == "D_nail" ? 5 : r->node == "D_vehicle_tyre" ? 7 : 12;
        if (r->node != "D_iron_hammer") {
            EXPECT_GE(p[extra].get<int>(), 1) << r->node;
            EXPECT_LE(p[extra].get<int>(), most) << r->node;
        }
    }
    // This must come before the lookups below: reading a missing kind with counts[...] would
    // insert it and hide that it was never drawn.
    EXPECT_EQ(counts.size(), 4u);
    // 1/15, 7/15, 7/30, 7/30, within about five standard deviations.
    EXPECT_NEAR(counts["D_iron_hammer"], kDraws / 15, 160);
    // Multiplying first keeps the integer division exact: 15000 * 7 / 15 = 7000, while 7 / 15
    // alone would be 0. The standard deviation is about 61 here, so 320 is a little over five of
    // them.
    EXPECT_NEAR(counts["D_nail"], kDraws * 7 / 15, 320);
    EXPECT_NEAR(counts["D_vehicle_tyre"], kDraws * 7 / 30, 260);
    EXPECT_NEAR(counts["D_dticker"], kDraws * 7 / 30, 260);
    // The draw table itself.
    EXPECT_STREQ(S_rubbish_pipe::partFor(1, 0), "D_iron_hammer");
    // Once the first number is not 1, the second one decides: 1 gives a tyre, 2 a D_dticker, 0 and
    // 4 a nail. This fits the odds above: of the 14/15 left by the hammer, nails take half (7/15)
    // and the other two a quarter each (7/30).
    EXPECT_STREQ(S_rubbish_pipe::partFor(5, 0), "D_nail");
    EXPECT_STREQ(S_rubbish_pipe::partFor(6, 1), "D_vehicle_tyre");
    EXPECT_STREQ(S_rubbish_pipe::partFor(15, 2), "D_dticker");
    EXPECT_STREQ(S_rubbish_pipe::partFor(9, 4), "D_nail");
}

TEST_F(GaragePartsPipeTest, TapsATenthApartMakeOnePartAndFourTenthsApartTwo) {
    const std::size_t before = inBin().size();
    tapPipe();
    EXPECT_EQ(plays(S_rubbish_pipe::kTapSound), 1);
    h.wait(0.1);
    // This tap falls while the pipe is still busy with the first, so it makes neither a sound nor
    // a part. With 0.4 s between taps, as below, the pipe is ready again and both count, which
    // brings the total to three.
    tapPipe();
    h.wait(1);
    EXPECT_EQ(inBin().size(), before + 1);
    EXPECT_EQ(plays(S_rubbish_pipe::kTapSound), 1);
    tapPipe();
    h.wait(0.4);
    tapPipe();
    h.wait(1);
    EXPECT_EQ(inBin().size(), before + 3);
    EXPECT_FALSE(pipe()->_isBeClick);
}

TEST_F(GaragePartsPipeTest, APipePartLandsInTheBinOnceWithItsSoundAndIsKeptThere) {
    tapPipe();
    h.wait(1);
    ASSERT_EQ(inBin().size(), 1u);
    common::DynamicNode* part = inBin()[0];
    EXPECT_EQ(plays(S_rubbish_box::kLandSound), 1);
    EXPECT_FALSE(part->_ignoreTouch);
    // The first landing clears the pipe's mark. The landing sound depends on it, so the second
    // drop further down is silent.
    EXPECT_FALSE(bin()->isCreatedByPipe(*part));
    const engine::Vec2 at = restingPoint(*part);
    const double w = part->getContentSize().width;
    // The limits are for the part's middle, so half its width comes off each end: a part 30 wide
    // may lie from 40 to 135.
    EXPECT_GE(at.x, 25 + w / 2 - 1e-9);
    EXPECT_LE(at.x, 150 - w / 2 + 1e-9);
    EXPECT_GE(at.y, 20 - 1e-9);
    EXPECT_LE(at.y, 50 + 1e-9);
    // Saved under the bin: there on the next visit.
    const std::string type = part->_myInfo->node;
    // Leaving ends the visit that `part` belongs to, so its type was copied first and the part is
    // looked up anew afterwards.
    h.leave();
    h.enter("Garage");
    ASSERT_EQ(inBin().size(), 1u);
    EXPECT_EQ(inBin()[0]->_myInfo->node, type);
    // Taken out and dropped in again: no landing sound this time.
    common::DynamicNode* again = inBin()[0];
    // Moving it to the root first makes this a real drop from outside. The expected count of 1 is
    // still the landing before the visit.
    common::Tool::resetParent(*again, *h.root(), 100);
    putAt(*again, *bin(), {90, 60});
    EXPECT_TRUE(bin()->staticJudgeNode(*again));
    h.wait(1);
    EXPECT_EQ(again->getParent(), bin());
    EXPECT_EQ(plays(S_rubbish_box::kLandSound), 1);
}

TEST_F(GaragePartsPipeTest, TappedOutPartsLookAsTheirKindsInTheBin) {
    engine::Random::instance().seed(7);
    // These taps go through the screen, so the pipe has to be in view and uncovered. The touch
    // point is worked out only after the scroll has settled, since scrolling moves it.
    test::hideRoleBar(h.root());
    test::scrollToShow(h.root(), *pipe());
    h.wait(0.2);
    const engine::Vec2 at = test::touchPoint(h.root(), *pipe());
    // The taps are 0.4 s apart, a gap at which the pipe accepts both of two taps. Asking for 10
    // parts out of 16 taps leaves some slack.
    for (int i = 0; i < 16; ++i) {
        h.tap(at);
        h.wait(0.4);
    }
    h.wait(1);
    std::set<std::string> nailLooks;
    ASSERT_GE(inBin().size(), 10u);
    for (common::DynamicNode* part : inBin()) {
        const std::string type = part->_myInfo->node;
        const nlohmann::json& p = part->_myInfo->params;
        std::string look;
        // The picture must follow from the saved record alone: a nail with types 3 shows
        // garage/dynamic/d_nail/3.png. The hammer has a single picture, and the others take their
        // folder from the category name.
        if (type == "D_nail") look = "garage/dynamic/d_nail/" + std::to_string(p["types"].get<int>()) + ".png";
        else if (type == "D_iron_hammer") look = "garage/dynamic/d_iron_hammer/1.png";
        else look = "garage/dynamic/" + part->_categoryName + "/" + std::to_string(p["tag"].get<int>()) + ".png";
        EXPECT_EQ(part->_imgName, look) << type;
        if (type == "D_nail") nailLooks.insert(part->_imgName);
    }
    EXPECT_GE(nailLooks.size(), 2u) << "nails of different kinds look different";
}

TEST_F(GaragePartsPipeTest, TheBinClampsWhatItTakesInside) {
    struct Case {
        engine::Vec2 in;
        double w;
        engine::Vec2 out;
    };
    for (const Case c : {Case{{80, 30}, 20, {80, 30}}, Case{{0, 0}, 20, {35, 20}}, Case{{200, 90}, 20, {140, 50}},
                         Case{{10, 45}, 60, {55, 45}}}) {
        // The middle is held between 25 + w/2 and 150 - w/2, and the height between 20 and 50. So
        // {0, 0} with width 20 gives {35, 20}, and {10, 45} with width 60 gives {55, 45}.
        EXPECT_EQ(S_rubbish_box::clampInside(c.in, c.w), c.out) << c.in.x << ", " << c.in.y;
    }
    // A fall anywhere over the bin ends inside it.
    for (const engine::Vec2 ref : {engine::Vec2{10, 90}, engine::Vec2{170, 5}}) {
        common::DynamicNode* item = itemAt(*bin(), ref, {30, 30});
        EXPECT_TRUE(bin()->staticJudgeNode(*item));
        h.wait(1);
        ASSERT_EQ(item->getParent(), bin());
        const engine::Vec2 at = restingPoint(*item);
        // For an item 30 wide the limits are 25 + 15 = 40 and 150 - 15 = 135.
        EXPECT_TRUE(at.x >= 40 - 1e-9 && at.x <= 135 + 1e-9 && at.y >= 20 - 1e-9 && at.y <= 50 + 1e-9)
            << at.x << ", " << at.y;
    }
}

TEST_F(GaragePartsPipeTest, WhatTheBinCannotTakeGoesToTheCarParkAndAWideItemIsRefused) {
    S_rubbish_box* b = bin();
    // A character, a marked item and an item whose bottom is below the bin's: the car park's.
    auto roleRec = common::Record::make("R_role", {{"position", {0, 0}}});
    auto role = std::dynamic_pointer_cast<common::DynamicNode>(common::ZimoTool::instance().loadUI(roleRec, h.root()));
    ASSERT_NE(role, nullptr);
    putAt(*role, *b, {90, 40});
    common::DynamicNode* marked = itemAt(*b, {90, 40}, {30, 30});
    marked->_ignoreDustbin = true;
    common::DynamicNode* low = itemAt(*b, {90, -5}, {30, 30});
    common::DynamicNode* wide = itemAt(*b, {90, 40}, {200, 30});
    for (common::DynamicNode* n : {static_cast<common::DynamicNode*>(role.get()), marked, low, wide}) {
        // True means that the drop has been dealt with, not that the bin kept the item; the parent
        // tells that. The 120 wide item below gets false instead.
        EXPECT_TRUE(b->staticJudgeNode(*n));
        h.wait(1);
        EXPECT_NE(n->getParent(), b);
        EXPECT_TRUE(n->isRunning());
        if (n->isItem()) {
            EXPECT_FALSE(n->_ignoreTouch) << n->getContentSize().width;
        }
    }
    // Narrower than the bin but 100 wide without its children: refused, and touchable.
    common::DynamicNode* broad = itemAt(*b, {90, 40}, {120, 30});
    EXPECT_FALSE(b->staticJudgeNode(*broad));
    EXPECT_FALSE(broad->_ignoreTouch);
    EXPECT_NE(broad->getParent(), b);
}

TEST_F(GaragePartsPipeTest, APipePartTheBinRefusesGoesToTheFloorSavedAndTouchable) {
    // A part as broad as that cannot come from the pipe's own stand-ins; a broad picture
    // stands in for one.
    tapPipe();
    // One frame is enough for the part to exist but not to land, so it can still be changed in
    // flight.
    h.frames(1);
    common::DynamicNode* part = nullptr;
    for (const auto& o : common::ZimoTool::instance().builtObjects())
        if (auto* d = dynamic_cast<common::DynamicNode*>(o.get()); d && d->isRunning() && d->_ignoreTouch &&
                                                                   bin()->isCreatedByPipe(*d))
            part = d;
    // A part in flight is known by three things together: it is running, it ignores touches and it
    // still bears the pipe's mark.
    ASSERT_NE(part, nullptr);
    // The width has to change before the landing, because that is when the bin judges it.
    part->setContentSize({120, 30});
    h.wait(1.5);
    EXPECT_NE(part->getParent(), bin());
    // A falling part ignores touches. The refusal has to lift that too, or the part would lie on
    // the floor out of a finger's reach.
    EXPECT_FALSE(part->_ignoreTouch);
    EXPECT_EQ(part->getParent(), h.layer()->getFloorNode(part, nullptr));
    EXPECT_GT(part->getBottomY(), 0) << "on the floor, on the screen";
    EXPECT_TRUE(common::ZimoTool::instance().inSavedLayout(part->_myInfo));
    EXPECT_TRUE(bin()->isCreatedByPipe(*part)) << "marked until it first lands in the bin";
}

TEST_F(GaragePartsPipeTest, ATapOnTheBinSquashesItOnce) {
    bin()->onTouchBegan2(0, 0, {});
    h.wait(0.05);
    // The second tap comes during the squash and is swallowed, so it neither sounds nor squashes
    // again. Once the flag is down and the scale is back to 1, a third tap counts.
    bin()->onTouchBegan2(0, 0, {});
    EXPECT_EQ(plays(S_rubbish_box::kTapSound), 1);
    h.wait(0.3);
    EXPECT_FALSE(bin()->_isTouch);
    EXPECT_NEAR(bin()->getScaleX(), 1, 1e-9);
    EXPECT_NEAR(bin()->getScaleY(), 1, 1e-9);
    bin()->onTouchBegan2(0, 0, {});
    EXPECT_EQ(plays(S_rubbish_box::kTapSound), 2);
}

// A part that lands while the bin still wobbles from a tap: the bin ends at its own scale,
// so what it holds lies where its record puts it and is found there on the next visit.
TEST_F(GaragePartsPipeTest, APartLandingWhileTheBinWobblesLeavesTheBinAtItsOwnScale) {
    const engine::Vec2 binFront{200, 345};
    // The different delays make the landing meet the wobble at different stages.
    for (int framesBeforeTap : {0, 5, 11, 14}) {
        SCOPED_TRACE(framesBeforeTap);
        h.wait(1);
        h.tap(test::Harness::centreOf(*pipe()));
        h.frames(framesBeforeTap);
        h.tap(binFront);
        h.wait(1.5);
        EXPECT_NEAR(bin()->getScaleX(), 1, 1e-9);
        EXPECT_NEAR(bin()->getScaleY(), 1, 1e-9);
        EXPECT_FALSE(bin()->_isTouch);
    }
    std::vector<engine::Vec2> places;
    // World places show what local ones would hide: with the bin left at scale 0.95, a part 100
    // from its origin would appear at 95 although its own position had not changed.
    for (common::DynamicNode* d : inBin()) places.push_back(d->convertToWorldSpace({0, 0}));
    h.leave();
    h.enter("Garage");
    h.wait(0.2);
    ASSERT_EQ(inBin().size(), places.size());
    // Parts are compared by index, which relies on the saved order of the bin's children coming
    // back unchanged.
    for (std::size_t i = 0; i < places.size(); ++i) {
        const engine::Vec2 now = inBin()[i]->convertToWorldSpace({0, 0});
        EXPECT_NEAR(now.x, places[i].x, 1e-6);
        EXPECT_NEAR(now.y, places[i].y, 1e-6);
    }
}

// A part taken out of the bin while it still bounces from landing there, and let go on the
// floor, lies where its record puts it.
TEST_F(GaragePartsPipeTest, APartTakenOutOfTheBinWhileItBouncesLiesWhereItsRecordPutsIt) {
    for (int framesAfterLanding : {12, 14, 16, 18}) {
        SCOPED_TRACE(framesAfterLanding);
        const std::size_t before = inBin().size();
        h.tap(test::Harness::centreOf(*pipe()));
        // Stepping frame by frame stops at the frame in which the part joins the bin, so the delay
        // below counts from the landing. The limit of 120 frames ends the loop if no part comes.
        for (int i = 0; i < 120 && inBin().size() == before; ++i) h.frames(1);
        ASSERT_EQ(inBin().size(), before + 1);
        common::DynamicNode* part = inBin().back();
        h.frames(framesAfterLanding);
        // The part is still moving, so the finger aims at where its box is now and not at its
        // resting place.
        const engine::Vec2 from = part->getWorldBoundingBox().center();
        h.drag(from, from + engine::Vec2{250, -120}, 1);
        h.wait(2);
        ASSERT_NE(part->getParent(), bin());
        const engine::Vec2 saved = common::Params::point(part->_myInfo->params, "position", {});
        EXPECT_NEAR(part->getPositionX(), saved.x, 1e-6);
        EXPECT_NEAR(part->getPositionY(), saved.y, 1e-6);
    }
}

}  // namespace
