/*
 * Enters the toy shop and checks what its main layer builds, plays, shows and stores. A test sets
 * up the clock, the stored first-visit number or a global, enters through the fixture, moves time
 * on with h.wait and then reads the layer's fields or the sound and analytics logs. The waits are
 * chosen to land between two moments of a timeline, so changing a duration in the layer can call
 * for new waits here. Tests that loop over cases leave the shop at the end of a pass, so the next
 * case builds a new layer.
 */
#include <algorithm>

#include "ToyshopFixture.h"
#include "common/objects/RoleNode.h"
#include "common/records/Record.h"
#include "locations/korvel_mall/app/toyshop/node/D_figure.h"
#include "locations/korvel_mall/app/toyshop/node/S_blocks.h"
#include "locations/korvel_mall/app/toyshop/node/S_oceanUnder.h"
#include "locations/korvel_mall/app/toyshop/popup/PopupBlocks.h"
#include "locations/korvel_mall/app/toyshop/popup/PopupFigure.h"
#include "locations/korvel_mall/com/node/S_door.h"
#include "zk/services/Analytics.h"

namespace {

using korvel_mall::toyshop::D_figure;
using korvel_mall::toyshop::PopupBlocks;
using korvel_mall::toyshop::PopupFigure;
using toyshoptest::Main;

class ToyshopMainTest : public toyshoptest::ToyshopTest {
protected:
    // Searches the direct children of the main layer and passes over a popup that is already
    // quitting, since it can still hang there while it closes. Gives null when none is open; the
    // pointer is not owning.
    template <class T>
    T* openPopup() const {
        for (const auto& c : main()->getChildren())
            if (auto* p = dynamic_cast<T*>(c.get()); p && !p->_isQuit) return p;
        return nullptr;
    }
    // Counts from the list of built objects, not from the desk, so a second doll anywhere in the
    // scene would show up. Objects without a parent are left out because the list can hold
    // detached ones.
    int dolls() const {
        int n = 0;
        for (const auto& o : common::ZimoTool::instance().builtObjects())
            if (o->_typeName == "D_figure" && o->getParent()) ++n;
        return n;
    }
};

TEST_F(ToyshopMainTest, TheStripItsFloorMusicAndDoor) {
    enter();
    ASSERT_NE(main(), nullptr);
    EXPECT_EQ(main()->_sceneId, 5);
    EXPECT_EQ(h.root()->myWidth, 4368);
    // The strip is wider than the 1280 view, so its lowest x is 1280 - 4368 = -3088, where its
    // right end meets the right edge of the view.
    EXPECT_DOUBLE_EQ(h.root()->minX, 1280 - 4368.0);
    const auto& floor = main()->getFloorEdgePos();
    ASSERT_EQ(floor.size(), 6u);
    EXPECT_EQ(floor[1], (engine::Vec2{70, 350}));
    EXPECT_EQ(floor.back(), (engine::Vec2{4335, 0}));
    auto* door = dynamic_cast<korvel_mall::S_door*>(main()->_door.lock().get());
    ASSERT_NE(door, nullptr);
    EXPECT_TRUE(door->_isOpen);
    EXPECT_FALSE(main()->_blocks.expired());
    // Guards the index used next: the list must be longer than kFigureDeskGuide before that entry
    // is read.
    ASSERT_GT(main()->_guideAreaNode.size(), Main::kFigureDeskGuide);
    auto desk = main()->_guideAreaNode[Main::kFigureDeskGuide].lock();
    ASSERT_NE(desk, nullptr);
    EXPECT_EQ(dynamic_cast<common::SceneObject*>(desk.get())->_categoryName, "s_figure_desk");
    EXPECT_TRUE(main()->_ballons.empty());
    EXPECT_TRUE(h.errors.empty());
}

TEST_F(ToyshopMainTest, AResetEntryPlaysMusicAndOpensTheDoorWithoutWelcomeOrEvent) {
    for (const bool reset : {false, true}) {
        SCOPED_TRACE(reset);
        // Both logs gather across entries, so they are emptied before entering; otherwise the
        // second pass would also count the welcome and the event of the first.
        zk::sound().reset();
        zk::Analytics::reset();
        enter(false, {{"isReset", reset}});
        EXPECT_EQ(plays("v261001"), reset ? 0 : 1);
        const auto names = zk::Analytics::instance().names(zk::Analytics::Kind::Event);
        EXPECT_EQ(std::count(names.begin(), names.end(), Main::kEnterEvent), reset ? 0 : 1);
        bool music = false;
        for (const auto& e : zk::sound().events())
            if (e.type == zk::SoundEventType::Play && e.kind == zk::SoundKind::Music &&
                e.id.find("008") != std::string::npos)
                music = true;
        EXPECT_TRUE(music);
        EXPECT_TRUE(dynamic_cast<korvel_mall::S_door*>(main()->_door.lock().get())->_isOpen);
        h.leave();
    }
}

TEST_F(ToyshopMainTest, TheClockHandsShowTheDeviceTime) {
    struct Case {
        int hour, minute;
        double hourHand, minuteHand;
    };
    // The hour hand turns 30 degrees an hour and half a degree a minute, the minute hand 6 a
    // minute. 15:30 gives 3 * 30 + 15 = 105 and 30 * 6 = 180; 9:59 gives 270 + 29.5 = 299.5 and
    // 354. Hours wrap at 12, so 12:00 reads 0.
    for (const Case c : {Case{0, 0, 0, 0}, Case{12, 0, 0, 0}, Case{15, 30, 105, 180}, Case{9, 59, 299.5, 354}}) {
        SCOPED_TRACE(c.hour * 100 + c.minute);
        zk::DeviceClock::set(c.hour, c.minute);
        enter();
        EXPECT_DOUBLE_EQ(main()->_hourHand->getRotation(), c.hourHand);
        EXPECT_DOUBLE_EQ(main()->_minuteHand->getRotation(), c.minuteHand);
        h.leave();
    }
}

TEST_F(ToyshopMainTest, TheClockFollowsTheDeviceTimeEverySecond) {
    zk::DeviceClock::set(10, 0);
    enter();
    EXPECT_DOUBLE_EQ(main()->_minuteHand->getRotation(), 0);
    zk::DeviceClock::set(10, 1);
    h.wait(0.5);
    zk::DeviceClock::set(10, 20);
    // 1.1 s is just over the one-second step, so at least one update falls after the clock was set
    // to 10:20. The hands then stand at 20 * 6 = 120 and 300 + 10 = 310.
    h.wait(1.1);
    EXPECT_DOUBLE_EQ(main()->_minuteHand->getRotation(), 120);
    EXPECT_DOUBLE_EQ(main()->_hourHand->getRotation(), 310);
    zk::DeviceClock::set(23, 45);
    h.wait(1.1);
    EXPECT_DOUBLE_EQ(main()->_hourHand->getRotation(), 352.5);
}

TEST_F(ToyshopMainTest, ThePreviewHoldsLongerForALongVoice) {
    struct Case {
        double voice, hold;
    };
    // The cases fit a hold of voice - 4.8 with a floor of 0.5, where 4.8 is the 2.8 s scroll out
    // plus the 2 s scroll back: 7 - 4.8 = 2.2, while 5.3 lands exactly on the floor.
    for (const Case c : {Case{3, 0.5}, Case{4, 0.5}, Case{5.3, 0.5}, Case{7, 2.2}})
        EXPECT_NEAR(Main::previewHold(c.voice), c.hold, 1e-9) << c.voice;
}

TEST_F(ToyshopMainTest, TheFirstVisitRunsTheBallPitPreviewOnceAndHandsTheWorldBack) {
    enter(true);
    ASSERT_TRUE(main()->_isGuide);
    EXPECT_TRUE(main()->_noTouch);
    EXPECT_EQ(plays(Main::kPreviewVoice), 1);
    // A second in, the ball pit's ripple starts at its left end.
    auto* pit = h.as<korvel_mall::toyshop::S_oceanUnder>("S_oceanUnder");
    ASSERT_NE(pit, nullptr);
    h.wait(Main::kPitRippleAt - 0.1);
    EXPECT_FALSE(pit->ball(1, 2)._isJumping) << "the ripple came early";
    h.wait(0.15);
    EXPECT_TRUE(pit->ball(1, 2)._isJumping) << "no ripple in the preview";
    // The shop starts at its left end; the voice lasts 3 s: 2.8 s to the right end, a
    // 0.5 s hold, 2 s back.
    h.wait(3.0 - Main::kPitRippleAt - 0.05);
    EXPECT_NEAR(h.root()->getPositionX(), h.root()->minX, 1e-6);
    EXPECT_TRUE(main()->_isGuide);
    // 3.2 s have now passed, still inside the hold that runs from 2.8 to 3.3. The next wait brings
    // the total to 5.5, past the end of the way back at 5.3.
    h.wait(0.2);
    EXPECT_NEAR(h.root()->getPositionX(), h.root()->minX, 1e-6);
    h.wait(2.3);
    EXPECT_NEAR(h.root()->getPositionX(), 0, 1e-6);
    EXPECT_FALSE(main()->_isGuide);
    EXPECT_FALSE(main()->_noTouch);
    EXPECT_TRUE(h.errors.empty());
    EXPECT_EQ(number("korvel_mall", false, Main::kFirstEnterKey), 2);
    h.leave();
    zk::sound().reset();
    // Goes through the harness directly because the fixture's enter() would write the first-visit
    // number itself and hide whether the preview had stored 2.
    h.enter("toyshop");
    EXPECT_FALSE(main()->_isGuide);
    EXPECT_EQ(plays(Main::kPreviewVoice), 0);
}

TEST_F(ToyshopMainTest, ThePreviewCheersWithTheGuideCharacterWhenOneStands) {
    enter();
    auto role = std::make_shared<common::RoleNode>();
    h.root()->addChild(role);
    main()->_guideRole[1] = role;
    main()->previewOcean();
    h.wait(6);
    EXPECT_EQ(role->_happyCount, 1);
    // Absent pieces are skipped.
    main()->_guideRole.clear();
    main()->previewOcean();
    h.wait(6);
    EXPECT_TRUE(h.errors.empty());
}

TEST_F(ToyshopMainTest, TheFigurePopupNeverShrinksBelowItsFloorTheBlocksPopupHasNone) {
    struct Case {
        double scale, figure, blocks;
    };
    // The blocks popup is 1.2 times the scale: 0.9 at 0.75 and 0.6 at 0.5. The figure popup is 1.1
    // times it, but 0.825 and 0.55 are both raised to 0.9.
    for (const Case c : {Case{1, 1.1, 1.2}, Case{0.75, 0.9, 0.9}, Case{0.5, 0.9, 0.6}}) {
        SCOPED_TRACE(c.scale);
        enter();
        zk::Globals::instance().KORVEL_BG_SCALE2 = c.scale;
        main()->loadFigurePopup(true);
        h.wait(0.5);
        ASSERT_NE(openPopup<PopupFigure>(), nullptr);
        EXPECT_NEAR(openPopup<PopupFigure>()->_size, c.figure, 1e-9);
        EXPECT_TRUE(openPopup<PopupFigure>()->_touchDesk);
        openPopup<PopupFigure>()->quit();
        h.wait(1);
        main()->loadBlockPopup();
        h.wait(0.5);
        ASSERT_NE(openPopup<PopupBlocks>(), nullptr);
        EXPECT_NEAR(openPopup<PopupBlocks>()->_size, c.blocks, 1e-9);
        openPopup<PopupBlocks>()->quit();
        h.wait(1);
        // The scale is a global that outlives the visit, so it is put back before the next case
        // enters.
        zk::Globals::instance().KORVEL_BG_SCALE2 = 1;
        h.leave();
    }
}

TEST_F(ToyshopMainTest, TheDeskHoldsOneDollHoweverOftenThePopupOpens) {
    enter();
    EXPECT_EQ(dolls(), 0);
    main()->loadFigurePopup(true);
    h.wait(0.1);
    ASSERT_EQ(dolls(), 1);
    // Holding the doll to the end of the test keeps its address from being reused, so the last
    // comparison really proves that the second opening found the same doll.
    auto doll = main()->_figure.lock();
    ASSERT_NE(doll, nullptr);
    EXPECT_TRUE(doll->_isNew);
    EXPECT_FALSE(doll->isVisible());
    h.wait(0.3);
    EXPECT_TRUE(doll->isVisible());
    EXPECT_EQ(doll->getPosition(), (engine::Vec2{96.6, 80}));
    EXPECT_EQ(zk::Globals::instance().FIGURE_PARENT_ID, "s_figure_desk");
    EXPECT_NE(doll->desk(), nullptr);
    // The new doll joins the saved layout only once the popup has dressed it.
    EXPECT_EQ(h.layout().dump().find("D_figure"), std::string::npos);
    openPopup<PopupFigure>()->quit();
    h.wait(1);
    EXPECT_NE(h.layout().dump().find("D_figure"), std::string::npos);
    main()->loadFigurePopup(true);
    h.wait(1);
    EXPECT_EQ(dolls(), 1);
    EXPECT_EQ(main()->_figure.lock(), doll);
}

TEST_F(ToyshopMainTest, UpdateBlocksWithoutAPileDoesNothing) {
    enter();
    // This pointer keeps the pile alive after it is removed, so the case tried is a pile that is
    // detached, not one that is destroyed.
    auto pile = main()->_blocks.lock();
    ASSERT_NE(pile, nullptr);
    pile->removeFromParent();
    main()->updateBlocks(korvel_mall::toyshop::BlockGrid::fresh());
    EXPECT_EQ(plays(Main::kChangeSound), 0);
    EXPECT_TRUE(h.errors.empty());
}

}  // namespace
