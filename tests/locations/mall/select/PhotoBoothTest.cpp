/*
 * Drives the photo booth of hub floor 3 with taps, drops and simulated time, and reads its state
 * back after each step. The fixture enters the hub and finds the booth; its helpers turn points in
 * the booth's units into world points, put characters down by their feet and queue photos as the
 * popup would. The curtain's status ties the cases together: it decides what a tap does and
 * whether a drop is taken, and it carries over to the next visit. Movement runs on the clock of h,
 * so checks depend on the waits before them.
 */
#include <array>
#include <string>

#include "HubFixture.h"
#include "common/layers/WorldRoot.h"
#include "common/objects/RoleNode.h"
#include "common/objects/S_normal.h"
#include "common/objects/pictures/D_photo.h"
#include "common/popups/BasePopup.h"
#include "locations/korvel_mall/app/select/node/S_photo_machine.h"

namespace {

using korvel_mall::S_photo_machine;

class PhotoBoothTest : public hubtest::HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        enterHub(3);
        h.wait(0.1);
        // A plain pointer into the current visit. A test that leaves and enters again has to look
        // the booth up anew before using it.
        booth = h.as<S_photo_machine>("S_photo_machine");
        ASSERT_NE(booth, nullptr);
    }
    // A tap at a point of the booth's units, from code.
    void tapAt(engine::Vec2 local) {
        // The handler takes world coordinates, so the local point is converted at the moment of
        // the tap. It is called directly, without the simulated fingers of h.
        const engine::Vec2 p = booth->convertToWorldSpace(local);
        booth->onTouchBegan2(p.x, p.y, engine::TouchEvent{});
    }
    engine::Vec2 middle() const { return {booth->getContentSize().width / 2, 100}; }
    // A tenth of the width lies beside the curtain area: a tap here toggles the curtain in both
    // states and does not open the popup.
    engine::Vec2 side() const { return {booth->getContentSize().width * 0.1, 100}; }
    bool popupOpen() const { return main()->_popup.lock() != nullptr; }
    void closePopup() {
        // The weak pointer may have expired or hold another kind of popup; then nothing is quit
        // and only the time passes.
        if (auto p = std::dynamic_pointer_cast<common::BasePopup>(main()->_popup.lock())) p->quit();
        h.wait(1);
    }
    // Puts the bottom middle of the role's world box on ref, a point in the booth's units. The
    // shift is measured in world units, added to the role's world position and converted back into
    // its parent's space, so the root's scroll and scale are accounted for. A box with midX 500
    // and minY 300 and a wanted point (620, 310) give a shift of (120, 10). The content size is
    // set before the box is read.
    common::RoleNode* roleAt(engine::Vec2 ref) {
        auto rec = common::Record::make("R_role", {{"name", "21"}, {"position", {0, 0}}});
        auto role = std::dynamic_pointer_cast<common::RoleNode>(common::ZimoTool::instance().loadUI(rec, h.root()));
        role->setContentSize({40, 80});
        const engine::Rect box = role->getWorldBoundingBox();
        const engine::Vec2 want = booth->convertToWorldSpace(ref);
        role->setPosition(role->getParent()->convertToNodeSpace(
            role->getParent()->convertToWorldSpace(role->getPosition()) + (want - engine::Vec2{box.midX(), box.minY()})));
        // Called after the move, when the role already stands at its final position.
        common::ZimoTool::instance().saveData(*role);
        return role.get();
    }
    // A photo waiting in the slot, as the popup makes one.
    std::shared_ptr<common::D_photo> waitingPhoto(int number) {
        // The tag later tells these photos from others in the saved layout, where a missing tag
        // reads as 0; so numbers start at 1.
        auto rec = common::Record::make("D_photo", {{"anchor", {0.5, 0.5}}, {"tag", number}, {"position", {3381, 336}}});
        auto photo = std::dynamic_pointer_cast<common::D_photo>(common::ZimoTool::instance().loadUI(rec, h.root()));
        photo->setScale(S_photo_machine::kWaitScale);
        photo->setLocalZOrder(S_photo_machine::kWaitZ);
        // The list holds weak pointers. Once the photo is removed from its parent and the caller's
        // pointer is reset, nothing here keeps its entry alive.
        booth->_newPhotos.push_back(photo);
        return photo;
    }
    S_photo_machine* booth = nullptr;
};

TEST_F(PhotoBoothTest, CurtainTapsAndTheCurtainArea) {
    EXPECT_EQ(booth->_status, S_photo_machine::kClosed);
    ASSERT_NE(booth->_mask, nullptr);
    EXPECT_FALSE(booth->_mask->_ignoreTouch);
    struct Step {
        const char* name;
        bool inArea;
        int status;
        bool popup;
        const char* sound;
    };
    // The rows are one sequence, each starting from the state the row before left: closed, open,
    // open with the popup, closed, open. Moving a row changes what the later taps mean.
    const Step steps[] = {
        {"a tap on the closed booth's middle opens the curtain", true, S_photo_machine::kOpen, false, S_photo_machine::kOpenSound},
        {"a tap into the open curtain opens the popup", true, S_photo_machine::kOpen, true, nullptr},
        {"a tap beside the open curtain closes it", false, S_photo_machine::kClosed, false, S_photo_machine::kCloseSound},
        {"a tap beside the closed curtain opens it", false, S_photo_machine::kOpen, false, S_photo_machine::kOpenSound},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        zk::sound().clearEvents();
        tapAt(s.inArea ? middle() : side());
        EXPECT_EQ(booth->_status, s.status);
        EXPECT_EQ(popupOpen(), s.popup);
        // Both ids are counted in each row, so a wrong or doubled sound shows up; a null sound
        // expects 0 for both.
        for (const char* id : {S_photo_machine::kOpenSound, S_photo_machine::kCloseSound})
            EXPECT_EQ(plays(id), s.sound && std::string(s.sound) == id ? 1 : 0) << id;
        if (s.sound) {
            EXPECT_TRUE(booth->_isTouch) << "busy while the curtain moves";
            // If accepted, this tap would toggle the curtain, so an unchanged status shows that
            // the lock holds.
            tapAt(side());
            EXPECT_EQ(booth->_status, s.status) << "a tap while it moves is ignored";
        }
        h.wait(0.85);
        EXPECT_FALSE(booth->_isTouch);
        const bool open = booth->_status == S_photo_machine::kOpen;
        EXPECT_NEAR(booth->_doors[0]->getScaleX(), open ? 0.3 : 1, 1e-6);
        EXPECT_NEAR(booth->_doors[1]->getScaleX(), open ? 0.3 : 1, 1e-6);
        EXPECT_EQ(booth->_mask->_ignoreTouch, open);
        EXPECT_EQ(booth->_mask->_ignoreDetect, open);
        // The next row expects no popup, so this one has to be gone first.
        if (s.popup) closePopup();
    }
}

TEST_F(PhotoBoothTest, TheOpenCurtainIsKeptOverVisitsAndTheLampsChase) {
    // A lamp steps to (frame + 1) mod 3, once within the 0.2 s waited below: 1 becomes 2, and 0
    // becomes 1.
    const std::array<int, 10> first = booth->lampFrames();
    EXPECT_EQ(first[0], 1);
    EXPECT_EQ(first[3], 0);
    h.wait(0.2);
    EXPECT_EQ(booth->lampFrames()[0], 2);
    EXPECT_EQ(booth->lampFrames()[2], 1) << "(3 + 1) mod 3";
    EXPECT_EQ(booth->lampFrames()[3], 1) << "(0 + 1) mod 3";
    tapAt(middle());
    h.wait(1);
    h.leave();
    enterHub(3);
    h.wait(0.1);
    booth = h.as<S_photo_machine>("S_photo_machine");
    ASSERT_NE(booth, nullptr);
    EXPECT_EQ(booth->_status, S_photo_machine::kOpen);
    EXPECT_NEAR(booth->_doors[0]->getScaleX(), 0.3, 1e-6);
    EXPECT_TRUE(booth->_mask->_ignoreDetect);
    // Closing and coming back is the other half of the check: a booth that simply opened on each
    // entry would pass the first half and fail here.
    tapAt(side());
    h.wait(1);
    h.leave();
    enterHub(3);
    h.wait(0.1);
    booth = h.as<S_photo_machine>("S_photo_machine");
    EXPECT_EQ(booth->_status, S_photo_machine::kClosed);
}

TEST_F(PhotoBoothTest, DropRule) {
    struct Case {
        const char* name;
        bool open;
        int inside;  // characters already inside
        bool role;
        engine::Vec2 bottom;
        bool in;
    };
    // In the booth's units x 113 is inside the curtain and x 20 beside it. The limit is five
    // inside: with four there the next one gets in, with five it is refused.
    const Case cases[] = {
        {"a character on the closed booth", false, 0, true, {113, 20}, false},
        {"a character into the open curtain", true, 0, true, {113, 20}, true},
        {"a character high in the curtain, clamped down", true, 0, true, {113, 200}, true},
        {"a character beside the curtain", true, 0, true, {20, 20}, false},
        {"a character with four inside", true, 4, true, {113, 20}, true},
        {"a character with five inside", true, 5, true, {113, 20}, false},
        {"an item into the open curtain", true, 0, false, {113, 20}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Toggles only when the row wants the other state, and at the side point, so that no popup
        // opens.
        if ((booth->_status == S_photo_machine::kOpen) != c.open) {
            tapAt(side());
            h.wait(1);
        }
        // Walks over a copy, because removeFromParent() changes the child list. Characters let in
        // by earlier rows go, so that inside counts from zero.
        for (const auto& child : std::vector<engine::NodePtr>(booth->getChildren()))
            if (auto* r = dynamic_cast<common::RoleNode*>(child.get())) r->removeFromParent();
        for (int i = 0; i < c.inside; ++i) {
            common::PlaceParams p;
            p.pos = engine::Vec2{60.0 + 20 * i, 20};
            roleAt({113, 20})->placeNode(booth, p);
        }
        common::DynamicNode* thing = c.role ? static_cast<common::DynamicNode*>(roleAt(c.bottom)) : itemAt(*booth, c.bottom, {30, 30});
        // The result is true for refused drops too, so the outcome is read from the parent after
        // the wait.
        EXPECT_TRUE(booth->staticJudgeNode(*thing));
        h.wait(1);
        EXPECT_EQ(thing->getParent() == booth, c.in);
        if (!c.in) continue;
        // Reached only by accepted drops. The position is held to x 53.5 to 173.5 and y 16 to 35,
        // so the drop at y 200 has to end at 35 or lower.
        EXPECT_NEAR(thing->getScaleX(), S_photo_machine::kInsideScale / booth->_size, 1e-9);
        EXPECT_GE(thing->getPositionX(), 53.5 - 1e-9);
        EXPECT_LE(thing->getPositionX(), 173.5 + 1e-9);
        EXPECT_GE(thing->getPositionY(), 16 - 1e-9);
        EXPECT_LE(thing->getPositionY(), 35 + 1e-9);
    }
}

TEST_F(PhotoBoothTest, ThePopupOpensWhenTheFingerThatPutACharacterInLifts) {
    tapAt(side());
    h.wait(1);
    ASSERT_EQ(booth->_status, S_photo_machine::kOpen);
    // The booth in the middle of the screen, where fingers reach it.
    h.root()->scrollTo(640 - booth->getPositionX() * h.root()->getScaleX(), h.root()->getPositionY());
    // Drags a new character in with finger 1. Both results are read two frames after its lift and
    // before finger 2 goes up, so the second run sees the state with a finger still down.
    auto dragIn = [&](bool secondFinger) {
        common::RoleNode* kid = roleAt({-300, 0});
        h.wait(1);
        const engine::Rect box = kid->getWorldBoundingBox();
        const engine::Vec2 from{box.midX(), box.midY()};
        const engine::Vec2 to = booth->convertToWorldSpace({113, 60});
        h.down(from, 1);
        if (secondFinger) h.down({700, 650}, 2);
        for (int i = 1; i <= 10; ++i) h.move(from + (to - from) * (i / 10.0), 1);
        h.up(to, 1);
        h.frames(2);
        const bool opened = popupOpen();
        const bool inside = kid->getParent() == booth;
        if (secondFinger) h.up({700, 650}, 2);
        h.wait(1);
        return std::make_pair(inside, opened);
    };
    const auto [insideAlone, openedAlone] = dragIn(false);
    EXPECT_TRUE(insideAlone);
    EXPECT_TRUE(openedAlone);
    closePopup();
    const auto [insideTwo, openedTwo] = dragIn(true);
    EXPECT_TRUE(insideTwo);
    EXPECT_FALSE(openedTwo) << "another finger is down";
}

TEST_F(PhotoBoothTest, NewPhotosComeOutOneByOneAndAreSaved) {
    auto a = waitingPhoto(1), b = waitingPhoto(2), c = waitingPhoto(3);
    zk::sound().clearEvents();
    booth->appearPhoto();
    EXPECT_TRUE(booth->_ignoreTouch);
    EXPECT_TRUE(booth->_ignoreDetect);
    // Times count from appearPhoto(). Photos start 0.4 s apart, at 0, 0.4 and 0.8 s, and each row
    // looks 0.01 s after a start. The first and third play the odd sound, the second the even one.
    const struct {
        double at;
        int odd, even, slide;
    } line[] = {{0.01, 1, 0, 1}, {0.41, 1, 1, 2}, {0.81, 2, 1, 3}};
    double t = 0;
    for (const auto& r : line) {
        // Waits only the difference to the last row: 0.01, then 0.4, then 0.4 s.
        h.wait(r.at - t);
        t = r.at;
        SCOPED_TRACE(r.at);
        EXPECT_EQ(plays("sfx26104103"), r.odd);
        EXPECT_EQ(plays("sfx26104117"), r.even);
        EXPECT_EQ(plays("sfx26107020"), r.slide);
    }
    h.wait(1);
    EXPECT_FALSE(booth->_ignoreTouch);
    EXPECT_TRUE(booth->_newPhotos.empty());
    EXPECT_EQ(plays("sfx26107021"), 3);
    for (const auto& photo : {a, b, c}) {
        const double dx = photo->getPositionX() - S_photo_machine::kLandX;
        EXPECT_TRUE((dx >= -50 && dx <= -20) || (dx >= 20 && dx <= 50)) << dx;
        const double dy = booth->getPositionY() - photo->getPositionY();
        EXPECT_GE(dy, 10);
        EXPECT_LE(dy, 30);
        // A lower photo gets the higher order: y 300 gives -2734 and y 290 gives -2634.
        EXPECT_DOUBLE_EQ(photo->getLocalZOrder(), -10 * photo->getPositionY() + 266);
        EXPECT_NEAR(photo->getScaleX(), photo->_size, 1e-9);
    }
    int saved = 0;
    for (const auto& r : h.layout())
        if (r.value("node", "") == "D_photo" && r["params"].value("tag", 0) >= 1) ++saved;
    EXPECT_EQ(saved, 3);
}

TEST_F(PhotoBoothTest, ThrownAwayPhotosAreSkippedAndNeverKeepTheBoothLocked) {
    // The last one gone: the booth is free after the hop of the second.
    auto a = waitingPhoto(1), b = waitingPhoto(2), c = waitingPhoto(3);
    c->removeFromParent();
    // The reset matters as much as the removal: while c holds the photo, its weak entry could
    // still be locked.
    c.reset();
    booth->appearPhoto();
    // Two photos are left. The second starts at 0.4 s and flies for kPhotoFlight, so the two
    // checks stand 0.05 s before and 0.05 s after its landing.
    h.wait(0.4 + S_photo_machine::kPhotoFlight - 0.05);
    EXPECT_TRUE(booth->_ignoreTouch);
    h.wait(0.1);
    EXPECT_FALSE(booth->_ignoreTouch);
    // Every new photo gone before its turn: the booth is free at once.
    auto d = waitingPhoto(4);
    d->removeFromParent();
    d.reset();
    booth->appearPhoto();
    EXPECT_FALSE(booth->_ignoreTouch);
    EXPECT_FALSE(booth->_ignoreDetect);
    EXPECT_TRUE(booth->_newPhotos.empty());
}

}  // namespace
