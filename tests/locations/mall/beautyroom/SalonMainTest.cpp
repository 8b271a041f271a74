/*
 * Enters the salon through the harness and checks its strip and floor, the sounds and events of an
 * entry, a character's landing at the right end, the life of the nail popup and the way out by the
 * back key. Sounds and analytics are logged in global services, so a test that counts them clears
 * the log first and then acts. The popup is held by the main layer and is closed and opened again
 * as one object, which is why its state can be compared between openings.
 */
#include "SalonFixture.h"
#include "common/layers/BaseButtonLayer.h"
#include "common/layers/ScreenButton.h"
#include "common/layers/WorldRoot.h"
#include "common/roles/RoleRoster.h"
#include "common/scenes/BaseScene.h"
#include "locations/korvel_mall/app/beautyroom/node/S_nail_desk.h"
#include "locations/korvel_mall/com/node/S_door.h"
#include "support/RoleBarLook.h"
#include "zk/geometry/PT.h"

namespace {

using salontest::Main;
using salontest::PopupNail;

class SalonMainTest : public salontest::SalonTest {
protected:
    // Counts since the last reset of the sound log; the kind is checked too, so an effect with the
    // same id would not count.
    static int musicPlays(const std::string& id) {
        int n = 0;
        for (const auto& e : zk::sound().events())
            if (e.type == zk::SoundEventType::Play && e.kind == zk::SoundKind::Music && e.id == id) ++n;
        return n;
    }
    // Looks at the frame's direct children, where a second opening that added its button again
    // would show as 2.
    static int closeButtons(const PopupNail& p) {
        return static_cast<int>(std::count_if(p._frame->getChildren().begin(), p._frame->getChildren().end(),
                                              [](const auto& c) { return c->typeName() == "ScreenButton"; }));
    }
    static int measures(const char* name) {
        int n = 0;
        // The detail must be known to be an object before value() is called, since the JSON
        // library throws on other types.
        for (const auto& e : zk::Analytics::instance().entries())
            if (e.name == name && e.detail.is_object() && e.detail.value("module", "") == Main::kNailModule) ++n;
        return n;
    }
};

TEST_F(SalonMainTest, TheStripItsFloorAndThePhotoArea) {
    h.enter("beautyroom");
    ASSERT_NE(main(), nullptr);
    EXPECT_EQ(main()->_sceneId, 7);
    common::WorldRoot* root = h.root();
    EXPECT_EQ(root->myWidth, 4540);
    // The world's x when its right end meets the right edge of the 1280 wide screen: -3260.
    EXPECT_DOUBLE_EQ(root->minX, 1280 - 4540.0);
    const auto& floor = main()->getFloorEdgePos();
    ASSERT_EQ(floor.size(), 23u);
    EXPECT_EQ(floor[6], (engine::Vec2{1156, 347}));
    EXPECT_EQ(floor.back(), (engine::Vec2{4560, 0}));
    struct Case {
        engine::Vec2 p;
        bool inside;
    };
    for (const Case c : {Case{{500, 250}, true}, Case{{240, 100}, false}, Case{{735, 100}, false}})
        EXPECT_EQ(zk::PT::inPolygon(c.p, main()->getShotEdgePos()), c.inside) << c.p.x << ", " << c.p.y;
    // The backdrop: fourteen wall strips, four wall pieces and four more pictures at -10003.
    int back = 0;
    for (const auto& c : h.root()->getChildren())
        if (c->getLocalZOrder() == -10003) ++back;
    EXPECT_EQ(back, 22);
    EXPECT_NE(h.object("S_nail_desk"), nullptr);
    EXPECT_EQ(main()->_shampooCurtains.size(), 2u);
    EXPECT_TRUE(h.errors.empty());
}

// The floor is drawn 20 units past the strip's right end: a character let go at the screen's
// right edge, held by its left side, lands with its middle inside the strip, where a finger
// finds it, and is there on the next visit.
TEST_F(SalonMainTest, ACharacterLetGoAtTheRightEndStandsInsideTheStrip) {
    common::RoleRoster::seed();
    h.enter("beautyroom");
    common::WorldRoot* root = h.root();
    root->scrollTo(root->minX, 0);
    h.frames(1);
    common::RoleBar* bar = h.layer()->roleBar();
    ASSERT_TRUE(bar && !bar->_items.empty());
    common::RoleNode* ky = bar->_items.front().get();
    // Copied as strings, because the node itself is gone after leaving and the next visit's node
    // is looked up by them.
    const std::string name = ky->_name, type = ky->_typeName;
    // Pulled straight up out of the bar onto the floor, carried to the right, the world
    // scrolled to its right end, then taken by its left side to the screen's right edge.
    const engine::Vec2 from = h.centreOf(*ky);
    h.drag(from, from + engine::Vec2{0, 200}, 10);
    h.wait(1);
    hideBar();
    carry(*ky, {1000, 300});
    root->scrollTo(root->minX, 0);
    h.frames(1);
    // Measured after the scroll and a frame, since the box is in screen units and moves with the
    // world.
    const engine::Rect box = ky->getWorldBoundingBox();
    // Held 3 units from its left side and let go at x 1279, the box begins near 1276 and hangs
    // almost wholly off the screen. With a box 80 wide the middle would be near 1316, past the
    // strip's end, so the landing has to bring it back.
    const engine::Vec2 grip{box.minX() + 3, box.minY() + 20};
    h.drag(grip, {1279, 25}, 15);
    h.wait(2);
    ASSERT_EQ(ky->getParent(), root);
    // Taken from the box and not from the position, which depends on the anchor, and turned into
    // the root's units to compare with the strip's width.
    const double middle = root->convertToNodeSpace(ky->getWorldBoundingBox().center()).x;
    EXPECT_LT(middle, Main::kStripWidth) << "its middle lies inside the strip a scroll brings on screen";
    EXPECT_GT(middle, Main::kStripWidth - 40) << "it stands where it was let go";
    const engine::Vec2 at = ky->getPosition();

    leaveForGood();
    h.enter("beautyroom");
    common::RoleNode* again = test::roleNamed(h, type, name);
    ASSERT_NE(again, nullptr);
    EXPECT_NEAR(again->getPositionX(), at.x, 1);
    EXPECT_NEAR(again->getPositionY(), at.y, 1);
}

TEST_F(SalonMainTest, EveryEntryEndsWithMusic043AndTheDoorTheWelcomeOnlyWithoutAReset) {
    struct Case {
        bool reset;
        int welcomes;
        int entryEvents;
    };
    for (const Case c : {Case{false, 1, 1}, Case{true, 0, 0}}) {
        SCOPED_TRACE(c.reset);
        // Both logs are cleared in each round, so the counts belong to this entry alone.
        zk::sound().reset();
        zk::Analytics::reset();
        h.enter("beautyroom", {{"isReset", c.reset}});
        EXPECT_EQ(musicPlays(Main::kMusic), 1);
        EXPECT_EQ(plays("v261001"), c.welcomes);
        EXPECT_EQ(events(Main::kEnterEvent), c.entryEvents);
        // The door is held weakly by the main layer; the raw pointer stays good because the scene
        // keeps the door until leave().
        auto* door = dynamic_cast<korvel_mall::S_door*>(main()->_door.lock().get());
        ASSERT_NE(door, nullptr);
        EXPECT_TRUE(door->_isOpen);
        h.leave();
    }
}

TEST_F(SalonMainTest, TwoOpeningsMakeOnePopupWithOneCloseButtonThatKeepsItsState) {
    h.enter("beautyroom");
    // Cleared after the entry, so that the counts below come from the popup's openings and
    // closing.
    zk::Analytics::reset();
    // The nail desk opens it, as a child taps it.
    auto* desk = h.as<korvel_mall::beautyroom::S_nail_desk>("S_nail_desk");
    ASSERT_NE(desk, nullptr);
    EXPECT_TRUE(desk->onTouchBegan2(0, 0, {}));
    h.wait(0.5);
    PopupNail* first = main()->_nailPopup.get();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isOpen());
    // Finger 2 and tool 4 are the state that has to outlast the closing. Tools count from 1 and
    // _uis from 0, so tool 4 is _uis[3] below.
    auto* finger = chooseFinger(*first, 2);
    ASSERT_NE(finger, nullptr);
    pressTab(*first, 4);

    first->onCloseButton();
    h.wait(0.5);
    EXPECT_FALSE(first->isOpen());
    EXPECT_EQ(measures(Main::kMeasureEnd), 1);
    PopupNail* second = openNail();
    // The same address shows that the popup was kept and not built again, so the finger pointer
    // from before can still be compared.
    EXPECT_EQ(second, first);
    EXPECT_TRUE(second->isOpen());
    int popups = 0;
    for (const auto& c : main()->getChildren())
        if (dynamic_cast<PopupNail*>(c.get())) ++popups;
    EXPECT_EQ(popups, 1);
    EXPECT_EQ(closeButtons(*second), 1);
    EXPECT_DOUBLE_EQ(second->_frame->getScaleX(), 1);
    // As it was left: the same finger up, the ornament tab chosen.
    EXPECT_EQ(second->_finger.get(), finger);
    EXPECT_TRUE(second->_uis[3]->isChosen());
    EXPECT_TRUE(second->bar(4)->isVisible());
    EXPECT_EQ(events(Main::kNailOpenEvent), 2);
    // Two begins against the one end counted above: the second opening is still running here.
    EXPECT_EQ(measures(Main::kMeasureBegin), 2);
    EXPECT_TRUE(h.errors.empty());
}

TEST_F(SalonMainTest, TheBackKeyClosesTheOpenPopupFirstThenLeadsToTheHubs2F) {
    h.enter("beautyroom");
    PopupNail* popup = openNail();
    // Fetched once for both presses, as the first one closes the popup and leaves the scene
    // running.
    auto* scene = dynamic_cast<common::BaseScene*>(engine::Director::instance().getRunningScene());
    ASSERT_NE(scene, nullptr);
    scene->onKeypadBackHandler();
    h.wait(0.5);
    EXPECT_FALSE(popup->isOpen());
    EXPECT_EQ(engine::Director::instance().getRunningScene()->getName(), "beautyroom");
    scene->onKeypadBackHandler();
    h.wait(1.5);
    auto* hub = dynamic_cast<common::BaseScene*>(engine::Director::instance().getRunningScene());
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->getName(), "select");
    // The default of 0 makes a missing parameter fail the check.
    EXPECT_EQ(hub->_params.value("nowIndex", 0), 3);
}

}  // namespace
