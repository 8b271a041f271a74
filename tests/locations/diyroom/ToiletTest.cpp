/*
 * Checks what a toilet (S_stool) and a tissue box (S_tissue_box) do with the things dropped on
 * them or pulled from them, and what the next visit restores. Items are placed by their bottom
 * middle in the holder's units and handed to staticJudgeNode; timed waits then separate what
 * happens at once from what follows later. Sitting, flushing and the lid share the toilet's
 * _status and _canTouch, so several tests check that one action blocks or restarts another. Saved
 * records are checked by searching the layout or by revisiting the room.
 */
#include <algorithm>

#include "PlayFixture.h"
#include "common/layers/WorldRoot.h"
#include "locations/korvel_diyroom/app/diyroom/node/S_stool.h"
#include "locations/korvel_diyroom/app/diyroom/node/S_tissue_box.h"

namespace {

using korvel_diyroom::S_stool;
using korvel_diyroom::S_tissue_box;

class DiyToiletTest : public diyroomtest::PlayTest {
protected:
    S_stool* toilet(int status = S_stool::kOpen) {
        // The lid state goes in as a saved parameter, so a closed toilet is built closed without a
        // tap or a sound.
        return build<S_stool>("S_stool", {800, 100}, {{"tag", 1}, {"imgPath", "diyroom/static/s_stool/1/"}, {"status", status}});
    }
    // The default 40 x 30 is well within the size the toilet accepts.
    common::DynamicNode* paper(const engine::Node& on, engine::Vec2 ref, engine::Size size = {40, 30}) {
        return itemAt(on, ref, size, "D_paper", {{"tag", 3}});
    }
    bool paperInLayout() const {
        // Records nest under "child", so paper filed on the toilet is found only by descending.
        // The lambda is held in a std::function so that it can call itself.
        std::function<bool(const nlohmann::json&)> walk = [&](const nlohmann::json& list) {
            for (const auto& r : list) {
                if (r.value("node", "") == "D_paper") return true;
                if (r.contains("child") && walk(r["child"])) return true;
            }
            return false;
        };
        return walk(h.layout());
    }
};

// Each row changes one thing from a case that is accepted, so a failing row points at the rule
// that broke.
TEST_F(DiyToiletTest, WhoSitsAndWhatGoesIn) {
    enum class Goes { Sits, Flushed, Floor };
    struct Case {
        const char* what;
        const char* kind;  // nullptr: an item
        const char* type;
        engine::Size size;
        int lid;
        bool occupied;
        engine::Vec2 ref;  // bottom middle in the toilet's units (140 x 220)
        Goes goes;
    };
    // The number pairs mark the limits: y 3 sits and 2.9 does not, 199 is past 90 % of 220 (198),
    // and paper passes at 209 x 247 but not at 210 wide or 248 high.
    const Case cases[] = {
        {"a child on the open toilet", "child", "R_role", {60, 120}, S_stool::kOpen, false, {70, 50}, Goes::Sits},
        {"a child at the seat's lowest", "child", "R_role", {60, 120}, S_stool::kOpen, false, {70, 3}, Goes::Sits},
        {"a child below the seat", "child", "R_role", {60, 120}, S_stool::kOpen, false, {70, 2.9}, Goes::Floor},
        {"a child above 90 % of the height", "child", "R_role", {60, 120}, S_stool::kOpen, false, {70, 199}, Goes::Floor},
        {"a baby", "baby", "R_role", {60, 120}, S_stool::kOpen, false, {70, 50}, Goes::Floor},
        {"a child on the closed toilet", "child", "R_role", {60, 120}, S_stool::kClosed, false, {70, 50}, Goes::Floor},
        {"a child where one sits", "child", "R_role", {60, 120}, S_stool::kOpen, true, {70, 50}, Goes::Floor},
        {"paper", nullptr, "D_paper", {209, 247}, S_stool::kOpen, false, {70, 50}, Goes::Flushed},
        {"paper 210 wide", nullptr, "D_paper", {210, 100}, S_stool::kOpen, false, {70, 50}, Goes::Floor},
        {"paper 248 high", nullptr, "D_paper", {100, 248}, S_stool::kOpen, false, {70, 50}, Goes::Floor},
        {"paper on the closed toilet", nullptr, "D_paper", {40, 30}, S_stool::kClosed, false, {70, 50}, Goes::Floor},
        {"any other item", nullptr, "D_toy", {40, 30}, S_stool::kOpen, false, {70, 50}, Goes::Floor},
    };
    for (const Case& c : cases) {
        S_stool* t = toilet(c.lid);
        if (c.occupied) {
            // The first character must be seated before the second is judged, and has another name
            // so that the two stay distinct.
            ASSERT_TRUE(t->staticJudgeNode(*roleAt(*t, {70, 50}, {{"name", "22"}}))) << c.what;
        }
        common::DynamicNode* node = nullptr;
        if (c.kind) {
            node = roleAt(*t, c.ref, {{"name", "21"}, {"kind", c.kind}});
            node->setContentSize(c.size);
            // Changing the size moves the bottom middle, so the character is placed again;
            // otherwise the seat limits would be tested at the wrong point.
            putAt(*node, *t, c.ref);
        } else {
            node = itemAt(*t, c.ref, c.size, c.type, {{"tag", 3}});
        }
        // A flushed paper is taken out of the scene, which could free it. This reference keeps the
        // node valid for the getParent checks below.
        auto keep = node->shared_from_this();
        // True is returned for the floor cases too: the toilet deals with everything dropped on
        // it, and the parent after the wait shows how.
        EXPECT_TRUE(t->staticJudgeNode(*node)) << c.what;
        h.wait(2);
        switch (c.goes) {
            case Goes::Sits:
                EXPECT_EQ(node->getParent(), t) << c.what;
                EXPECT_FALSE(t->_canTouch) << c.what;
                EXPECT_NEAR(node->getScaleX(), S_stool::kSitSize, 1e-9) << c.what;
                break;
            case Goes::Flushed:
                EXPECT_EQ(node->getParent(), nullptr) << c.what;
                break;
            case Goes::Floor:
                EXPECT_EQ(node->getParent(), h.root()) << c.what;
                break;
        }
        t->removeForGood();
        // A flushed paper no longer has a parent, hence the check.
        if (node->getParent()) node->removeFromParent();
    }
}

TEST_F(DiyToiletTest, SittingStopsAFlushAndFlushesOneAndAHalfSecondsLater) {
    S_stool* t = toilet();
    t->pumping(0);
    ASSERT_TRUE(t->isFlushing());
    h.wait(0.3);
    common::RoleNode* role = roleAt(*t, {70, 50});
    // Counted after the first flush has begun, so that only the sound of the flush caused by
    // sitting is added.
    const int soundsBefore = plays(S_stool::kFlushSound);
    ASSERT_TRUE(t->staticJudgeNode(*role));
    // isFlushing is already true during the delay, so the water's scale is what tells a waiting
    // flush from a running one.
    EXPECT_TRUE(t->isFlushing());  // the new flush, waiting
    ASSERT_NE(t->_flush._water, nullptr);
    EXPECT_EQ(t->_flush._water->getScaleX(), 0);  // the stopped flush's water is gone, the new one waits
    h.wait(1.45);
    // 1.45 s after sitting is just short of the 1.5 s delay; the next wait brings it to 1.6 s,
    // just past it.
    EXPECT_EQ(t->_flush._water->getScaleX(), 0);
    EXPECT_EQ(plays(S_stool::kFlushSound), soundsBefore);
    h.wait(0.15);
    EXPECT_GT(t->_flush._water->getScaleX(), 0);
    EXPECT_EQ(plays(S_stool::kFlushSound), soundsBefore + 1);
    // Taps do nothing while someone sits.
    const int closes = plays(S_stool::kCloseSound);
    h.tap(h.centreOf(*t));
    EXPECT_EQ(t->_status, S_stool::kOpen);
    EXPECT_EQ(plays(S_stool::kCloseSound), closes);
}

TEST_F(DiyToiletTest, PaperFlushesAtTheBowlAndIsGoneForGood) {
    S_stool* t = toilet();
    t->playStoolSnd(0);  // a flush sound still playing
    h.wait(0.1);
    common::DynamicNode* p = paper(*t, {70, 50});
    // The paper is filed first, because finding no record after the drop would prove nothing if
    // there had never been one.
    common::ZimoTool::instance().saveData(*p);
    ASSERT_TRUE(paperInLayout());
    ASSERT_TRUE(t->staticJudgeNode(*p));
    EXPECT_FALSE(paperInLayout());  // it loses its record as it goes in
    EXPECT_EQ(plays(S_stool::kPaperSound), 1);
    h.wait(0.15);
    EXPECT_FALSE(t->isFlushing());
    h.wait(0.1);
    EXPECT_TRUE(t->isFlushing());
    EXPECT_EQ(particles(*t, S_stool::kSplashParticle), 1);
    const auto times = playTimes(S_stool::kFlushSound);
    // One play comes from playStoolSnd above and the other from the flush, so back() is the
    // flush's own.
    ASSERT_EQ(times.size(), 2u);
    EXPECT_NEAR(times.back() - playTimes(S_stool::kPaperSound).front(), 0.2, 0.05);
    // The sound already playing must be faded to 0 over kFadeTime; any matching fade in the log is
    // enough.
    bool faded = false;
    for (const auto& e : zk::sound().events())
        if (e.type == zk::SoundEventType::Fade && e.id == S_stool::kFlushSound && e.value == 0)
            faded = faded || std::abs(e.seconds - S_stool::kFadeTime) < 1e-9;
    EXPECT_TRUE(faded);
    h.wait(1);
    revisit();
    EXPECT_EQ(h.object("D_paper"), nullptr);
}

TEST_F(DiyToiletTest, TheLidIsSavedAndShownWithoutASoundOnTheNextVisits) {
    S_stool* t = toilet();
    ASSERT_FALSE(t->_hasSwitch);  // no switch picture on disk
    // In the flush area of a model without a switch a tap toggles the lid too.
    h.tap(t->convertToWorldSpace({120, 150}));
    EXPECT_EQ(t->_status, S_stool::kClosed);
    EXPECT_FALSE(t->isFlushing());
    h.tap(t->convertToWorldSpace({30, 60}));
    EXPECT_EQ(t->_status, S_stool::kOpen);
    h.tap(t->convertToWorldSpace({30, 60}));
    EXPECT_EQ(t->_status, S_stool::kClosed);
    // The three taps close, open and close the lid, which gives two closing sounds and one opening
    // sound.
    EXPECT_EQ(plays(S_stool::kCloseSound), 2);
    EXPECT_EQ(plays(S_stool::kOpenSound), 1);
    // The second visit shows that restoring the lid does not itself change the saved state.
    for (int visit = 0; visit < 2; ++visit) {
        // Clears the closing sounds left by the taps, which would otherwise be counted against
        // this visit.
        zk::sound().clearEvents();
        revisit();
        auto* again = h.as<S_stool>("S_stool");
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(again->_status, S_stool::kClosed) << visit;
        EXPECT_TRUE(again->_closedLid->isVisible()) << visit;
        EXPECT_FALSE(again->_openLid->isVisible()) << visit;
        EXPECT_EQ(plays(S_stool::kCloseSound), 0) << visit;
    }
}

TEST_F(DiyToiletTest, InDecorationModeTheLidTogglesAndTheRestDrags) {
    S_stool* t = toilet();
    main()->openDIY();
    const engine::Vec2 at = t->getPosition();
    // `local` is in the toilet's units but `by` is in world units. The start is converted once,
    // before the touch, so the toilet moving under the finger does not shift the later points.
    auto touch = [&](engine::Vec2 local, engine::Vec2 by) {
        const engine::Vec2 p = t->convertToWorldSpace(local);
        t->onTouchBegan2(p.x, p.y, {});
        t->onTouchMoved2(p.x + by.x, p.y + by.y, {});
        t->onTouchEnded2(p.x + by.x, p.y + by.y, {});
    };
    // The open lid stands over the whole toilet here: a touch on it toggles the lid and
    // moves nothing.
    touch({70, 100}, {200, 0});
    EXPECT_EQ(t->_status, S_stool::kClosed);
    EXPECT_EQ(t->getPosition(), at);
    // The flag must be cleared when the touch ends, or the next touch could be taken for one on
    // the lid.
    EXPECT_FALSE(t->_isTouchLid);
    // A touch off the (small) closed lid and off the handles on the top corners opens it
    // and drags the toilet.
    t->_closedLid->setScale(0.2);
    const engine::Size s = t->getContentSize();
    // For a toilet of 140 x 220 this is the point 112, 132.
    touch({0.8 * s.width, 0.6 * s.height}, {200, 0});
    EXPECT_EQ(t->_status, S_stool::kOpen);
    EXPECT_NE(t->getPosition(), at);
}

TEST_F(DiyToiletTest, RestoredWithTwoCharactersOneSitsAndTheOtherStands) {
    S_stool* t = toilet();
    common::RoleNode* a = roleAt(*t, {70, 50});
    ASSERT_TRUE(t->staticJudgeNode(*a));
    h.wait(1);
    // A second character filed on the toilet (as a damaged save might have it).
    common::RoleNode* b = roleAt(*t, {70, 50}, {{"name", "22"}});
    b->_status = 2;
    b->changeParent(t, 0);
    // Parent and record are set directly, because staticJudgeNode would send a second character to
    // the floor while the seat is taken.
    common::ZimoTool::instance().saveData(*b, b->getPosition(), t);
    revisit();
    auto* again = h.as<S_stool>("S_stool");
    ASSERT_NE(again, nullptr);
    h.wait(1);
    // Exactly one character is still held, and the toilet is locked for touches as after an
    // ordinary sitting.
    EXPECT_EQ(held<common::RoleNode>(*again, "R_role").size(), 1u);
    EXPECT_FALSE(again->_canTouch);
}

class DiyTissueBoxTest : public diyroomtest::PlayTest {
protected:
    S_tissue_box* box() {
        // The box starts with one paper as a child record, hanging below its bottom edge at y
        // -23.5 and drawn behind it at z -1.
        return build<S_tissue_box>("S_tissue_box", {1600, 372.8},
                                   {{"z", 9997}, {"imgName", "diyroom/static/s_tissuebox/1.png"}},
                                   {{{"node", "D_paper"}, {"params", {{"tag", 3}, {"position", {32.7, -23.5}}, {"z", -1}}}}});
    }
    common::DynamicNode* hanging(S_tissue_box& b) {
        // A negative y marks the paper that hangs ready; the result is null while none is in
        // place.
        for (auto* p : held(b, "D_paper"))
            if (p->getPositionY() < 0) return p;
        return nullptr;
    }
};

TEST_F(DiyTissueBoxTest, EveryPulledPaperIsReplacedOnceByANewSavedPaper) {
    S_tissue_box* b = box();
    // Nothing can be put into the box; it only gives paper out.
    EXPECT_FALSE(b->staticJudgeNode(*itemAt(*b, {30, 10}, {20, 10})));
    for (int pull = 0; pull < 3; ++pull) {
        common::DynamicNode* first = hanging(*b);
        ASSERT_NE(first, nullptr) << pull;
        common::ZimoTool::instance().pickNode(*first);
        b->drawPaper(*first);  // reported once more: no second paper
        ASSERT_EQ(held(*b, "D_paper").size(), 1u) << pull;
        EXPECT_EQ(particles(*b, S_tissue_box::kPullParticle), 1) << pull;
        // The replacement needs a moment to come into its place, so its position is read only
        // after half a second.
        h.wait(0.5);
        common::DynamicNode* next = hanging(*b);
        ASSERT_NE(next, nullptr) << pull;
        EXPECT_NE(next, first) << pull;
        EXPECT_NEAR(next->getPositionX(), 32.7, 1e-9) << pull;
        EXPECT_NEAR(next->getPositionY(), -23.5, 1e-9) << pull;
        // The record must hold the resting place as well, since the next visit builds the paper
        // from it.
        EXPECT_EQ(common::Params::point(next->_myInfo->params, "position", {}), (engine::Vec2{32.7, -23.5})) << pull;
        first->placeFloor();
        h.wait(1);
    }
    revisit();
    int papers = 0;
    // Lookups count from 1 and give null past the last paper. The three pulled papers and the one
    // still hanging make four.
    for (int n = 1; h.object("D_paper", n); ++n) ++papers;
    EXPECT_EQ(papers, 4);
}

TEST_F(DiyTissueBoxTest, AfterAFlipNewPapersHangOnTheOtherSide) {
    S_tissue_box* b = box();
    ASSERT_TRUE(b->flipEffect());
    common::DynamicNode* first = hanging(*b);
    common::ZimoTool::instance().pickNode(*first);
    h.wait(0.5);
    common::DynamicNode* next = hanging(*b);
    ASSERT_NE(next, nullptr);
    // The place is mirrored across the box's width, so the distance of 32.7 is now measured from
    // the right edge.
    EXPECT_NEAR(next->getPositionX(), b->getContentSize().width - 32.7, 1e-9);
    b->resetFlip();
    // Undoing the flip must also bring back the stored place that later papers use.
    EXPECT_NEAR(b->_paperPos.x, 32.7, 1e-9);
}

}  // namespace
