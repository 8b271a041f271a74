#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "LivingFixture.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/resources/TextureCache.h"
#include "locations/korvel_home/app/home/node/S_pennant.h"
#include "locations/korvel_home/app/home/node/S_safeBox.h"
#include "locations/korvel_home/app/home/node/S_safeBox_door.h"
#include "locations/korvel_home/app/home/node/S_safeBox_door2.h"
#include "zk/services/Analytics.h"

namespace {

using korvel_home::S_pennant;
using korvel_home::S_safeBox;
using korvel_home::S_safeBox_door;
using korvel_home::S_safeBox_door2;

constexpr double kFrame = 1.0 / 60;
constexpr const char* kUnlock = "sfx26113013";
constexpr const char* kLock = "sfx26113014";
constexpr const char* kOpened = "sfx26113022";
constexpr const char* kSafeDoorOpens = "sfx26104038";
constexpr const char* kSafeDoorCloses = "sfx26104039";

class SafeTest : public livingtest::LivingTest {
protected:
    S_pennant* banner() const { return h.as<S_pennant>("S_pennant"); }
    S_safeBox* safe() const { return h.as<S_safeBox>("S_safeBox"); }
    // The compartment's door comes first in the safe's records, the safe's own second.
    S_safeBox_door2* compartmentDoor() const { return h.as<S_safeBox_door2>("S_safeBox_door2", 1); }
    S_safeBox_door2* safeDoor() const { return h.as<S_safeBox_door2>("S_safeBox_door2", 2); }
    S_safeBox_door* outerDoor() const { return h.as<S_safeBox_door>("S_safeBox_door"); }
    common::DynamicNode* key() const { return h.as<common::DynamicNode>("D_key"); }
    // A screen point given in the safe's units.
    engine::Vec2 onSafe(engine::Vec2 p) const { return safe()->convertToWorldSpace(p); }

    // Where the key's box centre must be for the key to meet the safe's door and nothing
    // in front of it that takes it: the open outer door stands over the door's right
    // part, the kitchen's display cabinet reaches over the door's top, and the kitchen's
    // dustbin, drawn in front of the safe, stands at its left (the key's bottom middle
    // stays right of the bin, which then refuses it).
    engine::Vec2 keyDropCentre(const common::DynamicNode& k) const {
        const engine::Rect door = safeDoor()->getInteractiveBox();
        const engine::Rect bin = h.object("S_dustbin")->getWorldBoundingBox();
        const engine::Size size = k.getWorldBoundingBox().size;
        return {std::max(door.minX() + 5 - size.width / 2, bin.maxX() + 1), door.minY() + 60 - size.height / 2};
    }
    // A tap where the piece meant is the front-most thing under the finger.
    void tapOn(const common::SceneObject* piece, engine::Vec2 p) {
        ASSERT_EQ(frontAt(p), piece) << p.x << "," << p.y << " " << (frontAt(p) ? frontAt(p)->_typeName : "");
        h.tap(p);
    }
    // Carries the key from code to be let go with its box centre at c.
    void carryKeyTo(engine::Vec2 c) {
        common::DynamicNode* k = key();
        common::ZimoTool::instance().pickNode(*k);
        const engine::Vec2 shift = c - k->getWorldBoundingBox().center();
        k->setPosition(k->getPosition() + shift);
    }
    // Opens the outer door and lets the key go on the safe's door; returns the time.
    double insertKey() {
        if (outerDoor()->_status == S_safeBox_door::kClosed) outerDoor()->doorEvent();
        carryKeyTo(keyDropCentre(*key()));
        const double t = now();
        drop(*key());
        return t;
    }
    void insertKeyAndWait() {
        insertKey();
        h.wait(1.5);
        zk::sound().clearEvents();
    }
};

TEST_F(SafeTest, TheBannerAndTheCompartmentDoorUncoverTheKey) {
    S_pennant* b = banner();
    // Below the display cabinet's cups, which reach over the banner's upper part.
    const engine::Vec2 onBanner{b->getWorldBoundingBox().midX(), 420};
    tapOn(b, onBanner);
    EXPECT_EQ(b->_status, S_pennant::kUp);
    EXPECT_EQ(b->_myInfo->params["status"], 2);  // in the record at once
    EXPECT_EQ(plays("sfx26102046"), 1);
    h.tap(onBanner);  // while it moves: ignored
    EXPECT_EQ(b->_status, S_pennant::kUp);
    h.wait(4 * S_pennant::kFrameTime + 2 * kFrame);
    EXPECT_FALSE(b->_isDoorMove);
    EXPECT_DOUBLE_EQ(b->getPositionY(), 400 + S_pennant::kRaise);
    EXPECT_EQ(b->getPictureName(), "home/static/safebox/pennant/5.png");

    // The compartment's door slides up out of its window; the window stays put.
    S_safeBox_door2* door = compartmentDoor();
    // The stencil lies in the door's own units (the clip sits at the door's origin).
    const double windowY = door->getPositionY() + door->_stencil->getPositionY();
    tapOn(door, onSafe({64, 319}));
    EXPECT_EQ(door->_status, S_safeBox_door2::kOpen);
    EXPECT_EQ(plays("sfx26104053"), 1);
    h.wait(0.3 + 2 * kFrame);
    EXPECT_DOUBLE_EQ(door->getPositionY(), 313 + S_safeBox_door2::kSlide);
    EXPECT_NEAR(door->getPositionY() + door->_stencil->getPositionY(), windowY, 1e-9);

    // The key lies on the shelf, shown smaller and taking nothing on top of it.
    common::DynamicNode* k = key();
    EXPECT_EQ(k->getParent(), safe());
    EXPECT_DOUBLE_EQ(k->getScaleX(), S_safeBox::kKeptScale);
    EXPECT_TRUE(k->_ignoreDetect);

    // Under the door it has slid away from, the key can be taken.
    EXPECT_EQ(frontAt(onSafe({65, 324})), k);

    // Down again: the banner drops at once and runs its frames backwards.
    tapOn(b, {onBanner.x, 540});
    EXPECT_EQ(plays("sfx26102047"), 1);
    EXPECT_DOUBLE_EQ(b->getPositionY(), 400);
    EXPECT_EQ(b->_myInfo->params["status"], 1);
}

TEST_F(SafeTest, ATapOnAClearPartOfTheBannerDoesNothing) {
    // A banner picture whose right half is clear.
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 100, 100);
    cairo_t* cr = cairo_create(s);
    cairo_set_source_rgba(cr, 1, 0, 0, 1);
    cairo_rectangle(cr, 0, 0, 50, 100);
    cairo_fill(cr);
    cairo_destroy(cr);
    const std::string path = std::string(S_pennant::kFolder) + "1.png";
    engine::TextureCache::instance().addImageFromSurface(path, s);
    cairo_surface_destroy(s);
    reload();

    S_pennant* b = banner();
    const engine::Rect box = b->getWorldBoundingBox();
    EXPECT_FALSE(b->onTouchBegan2(box.minX() + 75, box.midY(), {}));
    EXPECT_EQ(b->_status, S_pennant::kDown);
    EXPECT_FALSE(b->_myInfo->params.contains("status"));
    EXPECT_TRUE(b->onTouchBegan2(box.minX() + 25, box.midY(), {}));
    EXPECT_EQ(b->_status, S_pennant::kUp);
    engine::TextureCache::instance().removeTextureForKey(path);
}

TEST_F(SafeTest, TheOuterDoorCatchesDropsOpenAndClosed) {
    carryKeyTo(keyDropCentre(*key()));
    drop(*key());
    EXPECT_NE(key()->getParent(), safe());  // the closed outer door sends it to the floor
    EXPECT_FALSE(safe()->_isRotateKey);
    h.wait(1);

    // A tap opens the outer door at its open place; its record keeps the closed place.
    S_safeBox_door* outer = outerDoor();
    tapOn(outer, onSafe({100, 110}));
    EXPECT_EQ(outer->_status, S_safeBox_door::kOpen);
    EXPECT_EQ(plays("sfx26109032"), 1);
    EXPECT_EQ(outer->getPosition(), (engine::Vec2{152, 91}));
    EXPECT_EQ(restingPoint(*outer), (engine::Vec2{117.8, 102}));
    EXPECT_EQ(outer->_myInfo->params["status"], 2);
    // Open, it still takes drops and sends them to the floor.
    EXPECT_FALSE(outer->_ignoreDetect);
    common::DynamicNode* item = itemAt(*outer, {80, 30});
    ASSERT_EQ(common::ZimoTool::instance().dropCandidates(*item).front(), outer);
    drop(*item);
    EXPECT_EQ(item->getParent(), h.root());

    // Closed again with its sound and squash; then free for the next tap.
    outer->doorEvent();
    EXPECT_EQ(plays("sfx26109033"), 1);
    EXPECT_EQ(outer->getPosition(), (engine::Vec2{117.8, 102}));
    EXPECT_TRUE(outer->_isDoorMove);
    h.wait(0.3);
    EXPECT_FALSE(outer->_isDoorMove);
    EXPECT_FALSE(outer->_ignoreDetect);
}

TEST_F(SafeTest, TheKeyHopsIntoTheLockTurnsAndOpensTheSafeWithItsSoundsAndSparkles) {
    banner()->clickEvent();
    compartmentDoor()->doorEvent();
    outerDoor()->doorEvent();
    h.wait(0.5);
    zk::sound().clearEvents();
    const std::size_t eventsBefore = zk::Analytics::instance().names(zk::Analytics::Kind::Event).size();

    // The child takes the key from the shelf and lets it go on the safe's door.
    common::DynamicNode* k = key();
    S_safeBox* s = safe();
    const engine::Vec2 from = onSafe({65, 324});
    const engine::Vec2 to = from + (keyDropCentre(*k) - k->getWorldBoundingBox().center());
    ASSERT_EQ(frontAt(from), k);
    h.down(from);
    ASSERT_EQ(h.root()->carried(1), k);
    for (int i = 1; i <= 5; ++i) h.move(from + (to - from) * (i / 5.0));
    {
        // The safe's door is met; a dustbin the key's box also meets comes first (it is
        // drawn in front of the safe) and refuses the key.
        const auto candidates = common::ZimoTool::instance().dropCandidates(*k);
        ASSERT_FALSE(candidates.empty());
        const std::size_t door = candidates[0]->_typeName == "S_dustbin" ? 1 : 0;
        ASSERT_GT(candidates.size(), door);
        ASSERT_EQ(candidates[door], safeDoor()) << candidates[door]->_typeName;
    }
    const double t0 = now();
    h.up(to);
    // Saved in the lock at once, hopping in from where it was let go.
    EXPECT_EQ(zk::Analytics::instance().names(zk::Analytics::Kind::Event).size(), eventsBefore + 1);
    EXPECT_EQ(zk::Analytics::instance().names(zk::Analytics::Kind::Event).back(), S_safeBox::kSolvedEvent);
    EXPECT_EQ(k->getParent(), s);
    const double lockY = S_safeBox::kLock.y - k->getContentSize().height / 2;
    EXPECT_EQ(restingPoint(*k), (engine::Vec2{S_safeBox::kLock.x, lockY}));
    EXPECT_EQ(k->_myInfo->params["z"], 460);
    EXPECT_EQ(k->getLocalZOrder(), 700);
    EXPECT_TRUE(k->_ignoreTouch);

    h.wait(0.3 + 2 * kFrame);
    EXPECT_EQ(k->getLocalZOrder(), 460);  // sliding into the lock
    h.wait(0.5);
    // The key turns: the unlock sound once it has slid in (0.7 s), the sparkles 0.2 s later,
    // the safe's door when the knob has turned (0.3 s).
    EXPECT_NEAR(playedAt(kUnlock) - t0, 0.7, 2 * kFrame);
    EXPECT_NEAR(k->getAnchorPoint().y, 0.5, 1e-9);
    h.wait(0.6);
    EXPECT_NEAR(playedAt(kOpened) - playedAt(kUnlock), 0.2, 2 * kFrame);
    EXPECT_NEAR(playedAt(kSafeDoorOpens) - playedAt(kUnlock), 0.3, 2 * kFrame);
    EXPECT_EQ(plays(kLock), 0);
    int sparkles = 0;
    for (const auto& c : s->getChildren())
        if (auto* p = dynamic_cast<engine::ParticleSystem*>(c.get()))
            if (p->getEffectName().rfind("jiemilz", 0) == 0 && p->getLocalZOrder() == 1000) ++sparkles;
    EXPECT_EQ(sparkles, 2);

    h.wait(0.3);
    EXPECT_EQ(safeDoor()->_status, S_safeBox_door2::kOpen);
    EXPECT_EQ(safeDoor()->_myInfo->params["status"], 2);
    EXPECT_EQ(s->_key.lock().get(), k);
    EXPECT_FALSE(s->_isRotateKey);
    EXPECT_FALSE(k->_ignoreTouch);
    EXPECT_EQ(k->getAnchorPoint(), (engine::Vec2{0.5, 0}));
    EXPECT_NEAR(k->getPositionY(), lockY, 1e-6);
    EXPECT_NEAR(k->getScaleY(), k->getScaleX(), 1e-9);
}

TEST_F(SafeTest, EachTapOnTheSafeDoorTurnsTheKeyAndLiftingItOutClosesTheDoor) {
    S_safeBox* s = safe();
    S_safeBox_door2* door = safeDoor();
    // Without a key a tap changes nothing.
    EXPECT_FALSE(s->operationKey());
    EXPECT_EQ(door->_status, S_safeBox_door2::kClosed);

    insertKeyAndWait();
    ASSERT_EQ(door->_status, S_safeBox_door2::kOpen);
    // A tap on a bare part of the open door turns the key back: the lock sound, the door closes.
    const double knob = s->_knob->getRotation();
    tapOn(door, onSafe({25, 110}));
    EXPECT_EQ(plays(kLock), 1);
    EXPECT_EQ(plays(kUnlock), 0);
    h.tap(onSafe({25, 110}));  // during the turn: ignored
    EXPECT_EQ(plays(kLock), 1);
    h.wait(0.8);
    EXPECT_EQ(door->_status, S_safeBox_door2::kClosed);
    EXPECT_EQ(plays(kSafeDoorCloses), 1);
    EXPECT_NEAR(std::fmod(s->_knob->getRotation() - knob, 360), 0, 1e-6);
    EXPECT_NE(s->_key.lock(), nullptr);  // still in the lock

    // Again: the unlock sound, the door opens.
    tapOn(door, onSafe({25, 100}));
    EXPECT_EQ(plays(kUnlock), 1);
    h.wait(0.8);
    EXPECT_EQ(door->_status, S_safeBox_door2::kOpen);

    // Lifting the key out of the lock closes the open door, with the close sound only.
    zk::sound().clearEvents();
    const double knobBefore = s->_knob->getRotation();
    common::DynamicNode* k = key();
    // Lifted from code: in the placeholder pictures the open outer door and the kitchen's
    // display cabinet stand in front of most of it.
    common::ZimoTool::instance().pickNode(*k);
    EXPECT_EQ(s->_key.lock(), nullptr);
    EXPECT_EQ(door->_status, S_safeBox_door2::kClosed);
    EXPECT_EQ(plays(kSafeDoorCloses), 1);
    EXPECT_EQ(plays(kLock) + plays(kUnlock), 0);
    h.wait(0.5);
    EXPECT_EQ(s->_knob->getRotation(), knobBefore);
    drop(*k);
    EXPECT_NE(k->getParent(), s);
}

TEST_F(SafeTest, TheVaultTakesItemsOnlyWhileTheKeyIsInTheLock) {
    S_safeBox* s = safe();
    struct Case {
        engine::Vec2 ref;  // bottom centre, safe units
        engine::Size size;
        bool keyIn;
        bool kept;
        engine::Vec2 lo, hi;  // where the bottom centre rests
    };
    const Case cases[] = {
        {{60, 350}, {30, 30}, false, true, {40, 320}, {108 - 15, 322}},   // the compartment shelf
        {{120, 310}, {40, 20}, false, true, {40, 320}, {108 - 20, 322}},  // clamped to the right end
        {{60, 350}, {71, 30}, false, false, {}, {}},                      // too wide
        {{60, 350}, {30, 61}, false, false, {}, {}},                      // too tall
        {{60, 350}, {70, 60}, false, true, {40, 320}, {108 - 35, 322}},   // just fits
        {{22, 350}, {30, 30}, false, false, {}, {}},                      // outside the x band
        {{60, 250}, {30, 30}, false, false, {}, {}},                      // between the bands
        {{60, 80}, {30, 30}, false, false, {}, {}},                       // vault closed
        {{60, 80}, {30, 30}, true, true, {59, 68}, {118 - 15, 73}},       // vault open
    };
    bool keyIn = false;
    for (const Case& c : cases) {
        if (c.keyIn && !keyIn) {
            insertKeyAndWait();
            keyIn = true;
        }
        common::DynamicNode* item = itemAt(*s, c.ref, c.size);
        ASSERT_TRUE(s->staticJudgeNode(*item, false));
        EXPECT_EQ(item->getParent() == s, c.kept) << c.ref.x << "," << c.ref.y << " " << c.size.width;
        if (!c.kept) continue;
        EXPECT_TRUE(item->_ignoreDetect);
        EXPECT_DOUBLE_EQ(item->getScaleX(), S_safeBox::kKeptScale);
        const engine::Vec2 p = restingPoint(*item);  // anchored at its bottom centre
        EXPECT_GE(p.x, c.lo.x - 1e-9);
        EXPECT_LE(p.x, c.hi.x + 1e-9);
        EXPECT_GE(p.y, c.lo.y - 1e-9);
        EXPECT_LE(p.y, c.hi.y + 1e-9);
        // Taken out again, it is a drop target once more.
        s->nodeTouchBegan(*item);
        EXPECT_FALSE(item->_ignoreDetect);
    }
    // A character never stays in the safe.
    auto* role = roleAt(*s, {60, 350});
    s->staticJudgeNode(*role, false);
    EXPECT_NE(role->getParent(), s);
}

TEST_F(SafeTest, AReloadInTheMiddleOfThePuzzleRestoresEveryPart) {
    banner()->clickEvent();
    compartmentDoor()->doorEvent();
    h.wait(0.5);
    insertKeyAndWait();
    const double inLock = key()->getScaleX();
    EXPECT_DOUBLE_EQ(inLock, S_safeBox::kKeptScale);
    reload();
    // The key shows in the lock at the size it had there.
    EXPECT_DOUBLE_EQ(key()->getScaleX(), inLock);
    EXPECT_DOUBLE_EQ(key()->getScaleY(), inLock);

    EXPECT_EQ(banner()->_status, S_pennant::kUp);
    EXPECT_EQ(banner()->getPictureName(), "home/static/safebox/pennant/5.png");
    EXPECT_DOUBLE_EQ(banner()->getPositionY(), 400 + S_pennant::kRaise);
    EXPECT_DOUBLE_EQ(compartmentDoor()->getPositionY(), 313 + S_safeBox_door2::kSlide);
    EXPECT_DOUBLE_EQ(compartmentDoor()->_stencil->getPositionY(), S_safeBox_door2::kRestoredStencilY);
    EXPECT_EQ(safeDoor()->_status, S_safeBox_door2::kOpen);
    EXPECT_EQ(outerDoor()->_status, S_safeBox_door::kOpen);
    EXPECT_EQ(outerDoor()->getPosition(), (engine::Vec2{152, 91}));
    EXPECT_EQ(safe()->_key.lock().get(), key());
    EXPECT_EQ(key()->getParent(), safe());
    // The vault takes items again, and a tap on the door turns the key at once.
    common::DynamicNode* gem = itemAt(*safe(), {60, 80}, {30, 30});
    safe()->staticJudgeNode(*gem, false);
    EXPECT_EQ(gem->getParent(), safe());
    safeDoor()->onTouchBegan2(0, 0, {});
    EXPECT_EQ(plays(kLock), 1);
    h.wait(0.8);
    EXPECT_EQ(safeDoor()->_status, S_safeBox_door2::kClosed);
}

TEST_F(SafeTest, LeavingWhileTheKeyHopsInKeepsItInTheLockWithTheDoorClosed) {
    insertKey();
    h.wait(0.1);
    reload();
    EXPECT_EQ(safe()->_key.lock().get(), key());
    EXPECT_EQ(safeDoor()->_status, S_safeBox_door2::kClosed);
    EXPECT_FALSE(key()->_ignoreTouch);
    safeDoor()->onTouchBegan2(0, 0, {});
    EXPECT_EQ(plays(kUnlock), 1);
    h.wait(0.8);
    EXPECT_EQ(safeDoor()->_status, S_safeBox_door2::kOpen);
}

TEST_F(SafeTest, TheKeyIsReleasedWhenTheSafeDoorIsStillSlidingAsItTurns) {
    insertKeyAndWait();
    S_safeBox* s = safe();
    S_safeBox_door2* door = safeDoor();
    // The key turns to close the door; meanwhile the door is set sliding from elsewhere,
    // so the turn's own toggle finds it busy.
    ASSERT_TRUE(s->operationKey());
    h.wait(0.1);
    ASSERT_TRUE(door->doorEvent());
    h.wait(0.25);
    // The turn has ended: the key is free and the next tap turns it again.
    EXPECT_FALSE(s->_isRotateKey);
    EXPECT_FALSE(key()->_ignoreTouch);
    EXPECT_EQ(s->_key.lock().get(), key());
    h.wait(0.5);
    EXPECT_TRUE(s->operationKey());
}

}  // namespace

namespace {

// The key shows at 0.8 of its size in the lock wherever it was brought from: from the
// shelf (already at that size) or from the floor (at its own size there).
TEST_F(SafeTest, TheKeyShowsAtItsKeptSizeInTheLockWhereverItCameFrom) {
    banner()->clickEvent();
    compartmentDoor()->doorEvent();
    h.wait(0.5);
    common::DynamicNode* k = key();
    common::ZimoTool::instance().pickNode(*k);
    k->setPosition(h.root()->convertToNodeSpace(onSafe({-200, 20})));
    drop(*k);
    h.wait(1);
    ASSERT_NE(k->getParent(), safe());
    EXPECT_DOUBLE_EQ(k->getScaleX(), k->_size);

    insertKeyAndWait();
    ASSERT_EQ(key()->getParent(), safe());
    EXPECT_DOUBLE_EQ(key()->getScaleX(), S_safeBox::kKeptScale * key()->_size);
    reload();
    EXPECT_DOUBLE_EQ(key()->getScaleX(), S_safeBox::kKeptScale * key()->_size);
}

}  // namespace
