/*
 * Checks the elevator popup from its row layout to the floor change, and that the hub shows one
 * popup at a time. openPopup goes through the running Main, so a hub floor must be entered first.
 * Choosing a floor starts a timed sequence of button pop, world slide, arrival sound, bounce and
 * scene change, which the tests follow by stepping frames and by reading the sound and analytics
 * logs. Most expected values derive from the distance in floors.
 */
#include <cmath>

#include "HubFixture.h"
#include "common/layers/ScreenButton.h"
#include "common/layers/WorldRoot.h"
#include "common/objects/RoleNode.h"
#include "locations/korvel_mall/app/select/popup/PopupElevator.h"

namespace {

using hubtest::HubTest;
using korvel_mall::Main;
using korvel_mall::PopupElevator;

// Gives null when no Main is running or when the popup Main holds is of another kind, so callers
// assert on it before use.
PopupElevator* openPopup() {
    Main* m = Main::current();
    if (!m) return nullptr;
    m->loadElevatorPopup();
    return dynamic_cast<PopupElevator*>(m->_popup.lock().get());
}

int popupsOn(const engine::Node& layer) {
    int n = 0;
    for (const auto& c : layer.getChildren())
        if (dynamic_cast<PopupElevator*>(c.get())) ++n;
    return n;
}

TEST_F(HubTest, TheFloorRowsSpreadOverTheFrameForThreeAndFourFloors) {
    // Frame 400 high: three rows 106.67 apart, four rows 80 apart, from 39 + half a row.
    EXPECT_NEAR(PopupElevator::rowY(1, 3, 400), 39 + 320 / 6.0, 1e-9);
    EXPECT_NEAR(PopupElevator::rowY(3, 3, 400), 39 + 2.5 * 320 / 3.0, 1e-9);
    EXPECT_NEAR(PopupElevator::rowY(1, 4, 400), 79, 1e-9);
    EXPECT_NEAR(PopupElevator::rowY(4, 4, 400), 319, 1e-9);
    for (bool hide : {true, false}) {
        // Set before the hub is entered, so that both the floor and its popup see it. The loop
        // ends on false, with four floors.
        zk::Globals::instance().HIDE_FLOOR4 = hide;
        enterHub(2);
        PopupElevator* p = openPopup();
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->_items.size(), hide ? 3u : 4u);
        // Lowest floor at the bottom; only the other floors take taps.
        const double h0 = p->_frame->getContentSize().height;
        const int n = hide ? 3 : 4;
        for (auto& [floor, button] : p->_items) {
            EXPECT_NEAR(button->getPositionY(), PopupElevator::rowY(floor, n, h0) + 1, 1e-9);
            EXPECT_EQ(dynamic_cast<common::ScreenButton*>(button.get()) == nullptr, floor == 2) << floor;
        }
        h.leave();
    }
}

TEST_F(HubTest, TheRunSoundAndTimeFollowTheDistance) {
    EXPECT_EQ(PopupElevator::runSound(1), "sfx26104022");
    EXPECT_EQ(PopupElevator::runSound(2), "sfx26104023");
    EXPECT_EQ(PopupElevator::runSound(3), "");
    EXPECT_NEAR(PopupElevator::runTime(1), 1.6, 1e-9);
    EXPECT_NEAR(PopupElevator::runTime(2), 2.3, 1e-9);
    EXPECT_NEAR(PopupElevator::runTime(3), 3.0, 1e-9);
}

TEST_F(HubTest, ChoosingAFloorRunsTheWorldPastItWithItsBounceAndEntersIt) {
    struct Case {
        int from;
        int to;
    };
    // One case for each distance from 1 to 3, with runs both up and down.
    for (const Case c : {Case{2, 3}, Case{3, 1}, Case{1, 4}}) {
        SCOPED_TRACE(std::to_string(c.from) + "->" + std::to_string(c.to));
        enterHub(c.from, "", {{"nowBgPoint", {-100, 0}}});
        zk::sound().reset();
        zk::Analytics::reset();
        PopupElevator* p = openPopup();
        ASSERT_NE(p, nullptr);
        const int d = std::abs(c.to - c.from);
        const double dir = c.to > c.from ? 1 : -1;
        // Going up moves the world down. 2->3 gives run -744 and a bounce back to -714; 3->1 gives
        // 1488 and 1458; 1->4 gives -2232 and -2202.
        const double run = (c.from - c.to) * 744.0;
        p->touchSelectFrame(c.to);
        p->touchSelectFrame(c.to == 1 ? 2 : 1);  // a second tap does nothing
        EXPECT_EQ(plays(PopupElevator::kTapSound), 1);
        h.wait(0.2 + 1.0 / 60);  // the button's pop, then the run starts
        EXPECT_TRUE(main()->_noTouch);
        // A run of three floors is silent, as runSound(3) is empty.
        EXPECT_EQ(plays("sfx26104022") + plays("sfx26104023"), d == 3 ? 0 : 1);
        // Every other floor is shown for the run.
        for (int f = 1; f <= 4; ++f)
            if (f != c.from) {
                EXPECT_GT(main()->floorHolder(f)->getChildrenCount(), 0u) << f;
            }
        // The world's path, frame by frame: it slides d floors (20 short, then the last
        // 20), bounces back 30 against its run and settles, in d x 0.7 + 0.9 s.
        common::WorldRoot* root = h.root();
        std::vector<double> ys;
        int framesToArrive = 0;
        // 240 frames outlast the longest run of 3.0 s. The loop ends early once the floor change
        // brings a new root, and this check must come before root is read, because the old pointer
        // may be dead by then.
        for (int f = 0; f < 60 * 4 && main() && h.root() == root; ++f) {
            ys.push_back(root->getPositionY());
            if (plays(PopupElevator::kArriveSound) == 0) ++framesToArrive;
            h.frames(1);
        }
        ASSERT_FALSE(ys.empty());
        double farthest = 0;
        std::size_t at = 0;
        // The strict comparison keeps the first frame at the far end. The bounce is searched from
        // there on, since the frames near 0 at the start of the slide would otherwise win.
        for (std::size_t i = 0; i < ys.size(); ++i)
            if (std::abs(ys[i]) > std::abs(farthest)) farthest = ys[i], at = i;
        EXPECT_NEAR(farthest, run, 0.01);
        double bounce = farthest;
        for (std::size_t i = at; i < ys.size(); ++i)
            if (std::abs(ys[i]) < std::abs(bounce)) bounce = ys[i];
        EXPECT_NEAR(bounce, run + dir * 30, 0.01);
        EXPECT_NEAR(ys.back(), run, 0.01);
        // The arrival sound comes with the end of the slide, 0.7 s before the whole run is over:
        // for one floor at 0.9 s of 1.6 s.
        EXPECT_NEAR(framesToArrive / 60.0, d * 0.7 + 0.2, 0.05);
        // From the floor choice to the floor change.
        double chosen = -1, left = -1;
        for (const auto& e : zk::Analytics::instance().entries()) {
            if (e.name == "elevator_floor") chosen = e.time;
            // Only the first page end after the choice counts; a page end logged earlier is passed
            // over.
            if (e.kind == zk::Analytics::Kind::PageEnd && chosen >= 0 && left < 0) left = e.time;
        }
        EXPECT_NEAR(left - chosen, PopupElevator::runTime(d), 0.04);
        EXPECT_EQ(plays(PopupElevator::kArriveSound), 1);
        h.wait(1.5);
        ASSERT_NE(main(), nullptr);
        EXPECT_EQ(main()->_nowIndex, c.to);
        EXPECT_DOUBLE_EQ(h.root()->getPositionX(), -100);
        h.leave();
    }
}

TEST_F(HubTest, TheElevatorClosesAgainOnlyWhenNoFloorWasChosen) {
    enterHub(1);
    auto elevator = main()->_elevator.lock();
    ASSERT_NE(elevator, nullptr);
    EXPECT_FALSE(elevator->_isOpen);
    PopupElevator* p = openPopup();
    ASSERT_NE(p, nullptr);
    // A closed door is opened first.
    EXPECT_TRUE(elevator->_isOpen);
    p->onCloseButton();
    h.wait(0.5 + korvel_mall::S_elevator::kAutoCloseDelay + 0.1);
    EXPECT_FALSE(elevator->_isOpen);

    p = openPopup();
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(elevator->_isOpen);
    p->touchSelectFrame(2);
    // 0.2 s of button pop and 0.3 s of a 1.6 s run, so the floor change is still ahead.
    h.wait(0.5);
    // Chosen: the door stays open while the world runs.
    EXPECT_TRUE(elevator->_isOpen);
}

TEST_F(HubTest, TwoCallsWithinHalfASecondOpenOnePopup) {
    enterHub(1);
    main()->loadElevatorPopup();
    main()->loadElevatorPopup();
    EXPECT_EQ(popupsOn(*main()), 1);
    h.wait(0.3);
    main()->loadElevatorPopup();
    EXPECT_EQ(popupsOn(*main()), 1);
    // A strong reference keeps the first popup alive past its closing, so a new one can't get the
    // same address and pass for it in the last check.
    auto p = std::dynamic_pointer_cast<PopupElevator>(main()->_popup.lock());
    ASSERT_NE(p, nullptr);
    p->onCloseButton();
    h.wait(0.6);
    main()->loadElevatorPopup();
    EXPECT_EQ(popupsOn(*main()), 1);
    EXPECT_NE(main()->_popup.lock(), p);
}

TEST_F(HubTest, TheOtherMachinesPopupsOpenOneAtATime) {
    enterHub(1);
    main()->loadDollMachinePopup(true);
    auto first = main()->_popup.lock();
    ASSERT_NE(first, nullptr);
    main()->loadDollMachinePopup(false);
    main()->loadPhotoMachinePopup();
    EXPECT_EQ(main()->_popup.lock(), first);
    std::size_t popups = 0;
    for (const auto& c : main()->getChildren())
        if (dynamic_cast<common::BasePopup*>(c.get())) ++popups;
    EXPECT_EQ(popups, 1u);
}

}  // namespace
