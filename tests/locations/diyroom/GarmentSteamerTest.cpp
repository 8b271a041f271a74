/*
 * Checks a garment steamer: a nozzle on a hose that follows the finger and steams while held, and
 * a hanging point that carries one unfolded garment. Positions pass between steamer units and
 * world units, so the helpers convert offsets before a touch is sent or a garment is placed.
 * Holding the nozzle starts a looping sound, letting go plays its ending, and touches are ignored
 * until the nozzle has sprung back. A garment hangs when it is let go near the hanging point and
 * is folded and refused when let go on the body.
 */
#include <cmath>

#include "PlayFixture.h"
#include "common/objects/generic/D_clothes.h"
#include "locations/korvel_diyroom/app/diyroom/node/S_hanging_machine.h"

namespace {

using common::D_clothes;
using korvel_diyroom::S_hanging_machine;

class DiyGarmentSteamerTest : public diyroomtest::PlayTest {
protected:
    // The child array holds the records of nodes the steamer starts with; by default it carries
    // none, so the hanging point is free.
    S_hanging_machine* steamer(nlohmann::json child = nlohmann::json::array()) {
        return build<S_hanging_machine>("S_hanging_machine", {1500, 150},
                                        {{"tag", 1}, {"flipLock", true}, {"ignoreMoveHight", 40}}, child);
    }
    // A garment whose anchor lies at offset (screen units) from the steamer's hanging point.
    D_clothes* garmentNear(S_hanging_machine& s, engine::Vec2 offset, int status = 1, int tag = 3) {
        auto* g = build<D_clothes>("D_clothes", {0, 0}, {{"tag", tag}, {"status", status}});
        // The offset is added after the conversion to world space, so the steamer's own scale does
        // not stretch it; the result is then turned into the units of the garment's parent.
        const engine::Vec2 world = s.convertToWorldSpace(s._point) + offset;
        g->setPosition(g->getParent()->convertToNodeSpace(world));
        return g;
    }
    // The nozzle's place relative to the hose's base, in steamer units.
    static engine::Vec2 nozzleFromBase(const S_hanging_machine& s) {
        return s._nozzle->getPosition() - s._part->getPosition();
    }
    // Counterpart of nozzleFromBase: turns an offset in steamer units into the world point that
    // the touch methods expect.
    static engine::Vec2 screenFromBase(const S_hanging_machine& s, engine::Vec2 offset) {
        return s.convertToWorldSpace(s._part->getPosition() + offset);
    }
    static double seconds(zk::SoundHandle h) { return zk::sound().currentTime(h); }
};

// The height is raised to the base first and the distance cut to 150 afterwards. A finger at (300,
// -100) becomes (300, 0) and then (150, 0); cutting first would give about (142, 0). Up to the
// left, (-300, 300) is about 424 long and shrinks to (-106, 106), which is k = 150 / sqrt(2) on
// each axis.
TEST_F(DiyGarmentSteamerTest, TheNozzleStaysWithinReachAboveTheHoseBase) {
    S_hanging_machine* s = steamer();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getContentSize().height, 266 + 50);  // touches reach the nozzle above the body
    const double k = 150 / std::sqrt(2.0);
    struct Case {
        const char* name;
        engine::Vec2 finger;  // from the base, steamer units
        engine::Vec2 nozzle;
    } cases[] = {
        {"300 straight above", {0, 300}, {0, 150}},
        {"within reach", {40, 90}, {40, 90}},
        {"far up and to the left", {-300, 300}, {-k, k}},
        {"below the base, near", {50, -60}, {50, 0}},
        {"below the base, far", {300, -100}, {150, 0}},
    };
    for (const auto& c : cases) {
        // The nozzle's place depends on the finger alone and not on where the previous case left
        // it, so no reset is needed between cases.
        s->moveNozzle(screenFromBase(*s, c.finger));
        EXPECT_NEAR(nozzleFromBase(*s).x, c.nozzle.x, 1e-6) << c.name;
        EXPECT_NEAR(nozzleFromBase(*s).y, c.nozzle.y, 1e-6) << c.name;
    }
}

TEST_F(DiyGarmentSteamerTest, HoldingTheNozzleSteamsUntilTheFingerLiftsAndItSpringsBack) {
    S_hanging_machine* s = steamer();
    const engine::Vec2 rest = s->_nozzle->getPosition();
    EXPECT_EQ(rest, (engine::Vec2{52.0, 265.7}));
    const engine::Vec2 finger = screenFromBase(*s, {30, 60});
    EXPECT_TRUE(s->onTouchBegan2(finger.x, finger.y, {}));
    EXPECT_TRUE(s->_isTouch);
    // The nozzle goes 20 above the finger.
    const engine::Vec2 raised = s->convertToNodeSpace(finger + engine::Vec2{0, 20}) - s->_part->getPosition();
    EXPECT_NEAR(nozzleFromBase(*s).x, raised.x, 1e-6);
    EXPECT_NEAR(nozzleFromBase(*s).y, raised.y, 1e-6);
    EXPECT_EQ(plays(S_hanging_machine::kSteamSound), 1);
    EXPECT_EQ(particles(*s->_nozzle, "guatangjilz"), 1);
    EXPECT_EQ(particles(*s->_nozzle, "guatangjilz1"), 1);
    // Keeps the handle of this one play, so the later checks follow the same sound through the
    // loop, the ending and the stop.
    const zk::SoundHandle snd = s->_workSnd;

    // The middle of the sound loops while the nozzle is held.
    h.wait(5.5);
    EXPECT_TRUE(zk::sound().isPlaying(snd));
    EXPECT_LT(seconds(snd), S_hanging_machine::kLoopEnd);
    EXPECT_GT(seconds(snd), S_hanging_machine::kLoopStart);
    const engine::Vec2 moved = screenFromBase(*s, {-20, 40});
    s->onTouchMoved2(moved.x, moved.y, {});
    EXPECT_GT(s->_drawNode->shapeCount(), 0u);

    // Letting go jumps the sound to the end of the loop, so the closing part follows at once,
    // wherever in the loop it was.
    s->onTouchEnded2(moved.x, moved.y, {});
    EXPECT_TRUE(s->_isBack);
    EXPECT_NEAR(seconds(snd), S_hanging_machine::kLoopEnd, 1e-6);  // the sound's ending plays
    s->onTouchBegan2(finger.x, finger.y, {});                         // springing back: ignored
    EXPECT_EQ(plays(S_hanging_machine::kSteamSound), 1);
    // Long enough for the spring back; after it both flags are clear and a new touch counts again.
    h.wait(0.45);
    EXPECT_FALSE(s->_isTouch);
    EXPECT_FALSE(s->_isBack);
    EXPECT_EQ(s->_nozzle->getPosition(), rest);
    h.wait(2);
    EXPECT_FALSE(zk::sound().isPlaying(snd));  // no loop left: it ended

    // Held again: the same steam restarts with a new sound.
    s->onTouchBegan2(finger.x, finger.y, {});
    EXPECT_EQ(plays(S_hanging_machine::kSteamSound), 2);
    // Still one emitter after the second hold: the existing steam is restarted, where adding
    // another would make two.
    EXPECT_EQ(particles(*s->_nozzle, "guatangjilz"), 1);
}

// The finger never lifts here, so nothing but leaving the room can end the loop. The handle is
// read before h.leave() because the steamer belongs to the room being left.
TEST_F(DiyGarmentSteamerTest, LeavingTheRoomWhileSteamingEndsTheLoop) {
    S_hanging_machine* s = steamer();
    const engine::Vec2 finger = screenFromBase(*s, {0, 80});
    s->onTouchBegan2(finger.x, finger.y, {});
    h.wait(0.5);
    const zk::SoundHandle snd = s->_workSnd;
    h.leave();
    h.wait(2.5);
    EXPECT_FALSE(zk::sound().isPlaying(snd));
}

// The reach lies between 100 and 140 screen units from the hanging point. In the last two cases
// the garment is at the accepted distance of 100, so the refusal comes from its being folded or
// from the place being taken.
TEST_F(DiyGarmentSteamerTest, OneUnfoldedGarmentNearTheTopMayHang) {
    struct Case {
        const char* name;
        engine::Vec2 offset;
        int status;
        bool another;  // a garment hangs already
        bool expected;
    } cases[] = {
        {"100 away, nothing hanging", {100, 0}, 1, false, true},
        {"right at the point", {0, 0}, 1, false, true},
        {"140 away", {0, -140}, 1, false, false},
        {"folded", {100, 0}, D_clothes::kFolded, false, false},
        {"another one hangs", {100, 0}, 1, true, false},
    };
    for (const auto& c : cases) {
        S_hanging_machine* s = steamer();
        if (c.another) s->placeNodeToHanger(*garmentNear(*s, {0, 0}));
        D_clothes* g = garmentNear(*s, c.offset, c.status);
        EXPECT_EQ(s->canPlaceClothes(*g), c.expected) << c.name;
        // The garment under test was only asked about and never hung, so it needs its own removal
        // beside the steamer's.
        s->removeFromParent();
        g->removeFromParent();
    }
}

TEST_F(DiyGarmentSteamerTest, AGarmentLetGoNearTheTopHangsThereAndComesBackHung) {
    S_hanging_machine* s = steamer();
    D_clothes* g = garmentNear(*s, {60, -20});
    auto keep = g->shared_from_this();
    // Let go by a finger where it lies.
    const engine::Vec2 grip = h.centreOf(*g);
    h.down(grip);
    h.up(grip);
    ASSERT_EQ(g->getParent(), s);
    EXPECT_EQ(plays(S_hanging_machine::kHangSound), 1);
    h.wait(0.5);
    const engine::Rect box = g->getWorldBoundingBox();
    const engine::Vec2 top = s->convertToNodeSpace({box.midX(), box.maxY()});
    EXPECT_NEAR(top.x, 52.0, 1e-6);
    EXPECT_NEAR(top.y, 284.7, 1e-6);
    // The garment is now a child of the steamer, so its size on screen is the product of both
    // scales; the garment's own scale has to make up for the steamer's.
    EXPECT_NEAR(g->getScale() * s->getScale(), 1.5, 1e-9);
    EXPECT_EQ(g->getLocalZOrder(), 1);
    // A second garment cannot hang: let go on the body it is folded and falls.
    D_clothes* other = garmentNear(*s, {10, -10}, 1, 4);
    EXPECT_FALSE(s->canPlaceClothes(*other));
    EXPECT_FALSE(s->staticJudgeNode(*other));
    EXPECT_TRUE(other->isFolded());

    revisit();
    auto* again = h.as<S_hanging_machine>("S_hanging_machine");
    ASSERT_NE(again, nullptr);
    auto hung = again->_clothNode.lock();
    ASSERT_NE(hung, nullptr);
    EXPECT_EQ(hung->getParent(), again);
    EXPECT_EQ(hung->_tag, 3);
    // It comes back at the hanging size, its top where it hung.
    EXPECT_NEAR(hung->getScale() * again->getScale(), 1.5, 1e-9);
    const engine::Rect backBox = hung->getWorldBoundingBox();
    const engine::Vec2 backTop = again->convertToNodeSpace({backBox.midX(), backBox.maxY()});
    EXPECT_NEAR(backTop.x, 52.0, 1e-6);
    EXPECT_NEAR(backTop.y, 284.7, 1e-6);
    // Taken off, the place is free again.
    again->nodeTouchBegan(*hung);
    // Picks the garment up as a finger would: the steamer is told of the touch first, and then the
    // garment moves to the room. Only then must the steamer accept another one.
    hung->changeParentKeepingWorld(h.root(), 0);
    EXPECT_FALSE(again->_ignoreDetect);
    EXPECT_TRUE(again->canPlaceClothes(*garmentNear(*again, {0, 0}, 1, 5)));
}

TEST_F(DiyGarmentSteamerTest, AGarmentLetGoOnTheBodyIsFoldedAndRefused) {
    S_hanging_machine* s = steamer();
    D_clothes* g = build<D_clothes>("D_clothes", {0, 0}, {{"tag", 3}});
    // At y 20 the garment is low on the body, while a hung one has its top at 284.7, so this drop
    // is out of reach of the hanging point.
    putAt(*g, *s, {52, 20});
    auto keep = g->shared_from_this();
    common::ZimoTool::instance().dropNode(*g);
    EXPECT_NE(g->getParent(), s);
    EXPECT_TRUE(g->isFolded());
    // A toy at the same spot is refused as well, so the body keeps nothing that is dropped on it
    // here.
    common::DynamicNode* toy = itemAt(*s, {52, 20}, {20, 20});
    EXPECT_FALSE(s->staticJudgeNode(*toy));
}

}  // namespace
