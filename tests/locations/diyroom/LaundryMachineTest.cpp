/*
 * Runs the dryer and the washer through largely the same checks, often by looping over Kind:
 * loading, the timed run, the door, decoration mode and rebuilding from a record. machine() builds
 * a machine with its door, knob and garments as child records, loose() makes garments to drop, and
 * most touches call the handlers directly. Knob turns, door swings and the countdown take
 * simulated time, so the waits between steps are part of each check. Sounds are read from a shared
 * event log, which loops that count clicks clear for each machine.
 */
#include <algorithm>
#include <cmath>

#include "PlayFixture.h"
#include "common/objects/generic/D_clothes.h"
#include "locations/korvel_diyroom/app/diyroom/node/LaundryDoor.h"
#include "locations/korvel_diyroom/app/diyroom/node/LaundryKnob.h"
#include "locations/korvel_diyroom/app/diyroom/node/S_dryer.h"
#include "locations/korvel_diyroom/app/diyroom/node/S_washer.h"

namespace {

using korvel_diyroom::LaundryDoor;
using korvel_diyroom::LaundryKnob;
using korvel_diyroom::LaundryMachine;
using korvel_diyroom::S_dryer;
using korvel_diyroom::S_washer;

enum class Kind { Dryer, Washer };
// Labels failure messages, since most tests run the same checks for both kinds.
const char* name(Kind k) { return k == Kind::Dryer ? "dryer" : "washer"; }

// A garment record, with a pile of further garments on it.
nlohmann::json garment(engine::Vec2 pos, int piled = 0, double z = 0) {
    nlohmann::json rec = {{"node", "D_clothes"}, {"params", {{"position", {pos.x, pos.y}}, {"z", z}}}};
    // Each garment carries the next, so the pile is a chain and not a row of siblings: piled = 2
    // gives three garments, one inside the other.
    if (piled > 0) rec["child"] = {garment({50, 10}, piled - 1)};
    return rec;
}

class DiyLaundryTest : public diyroomtest::PlayTest {
protected:
    // The defaults describe a closed, idle, empty machine with a knob. Tests name only what
    // differs, and designated initialisers must keep this member order.
    struct Setup {
        int door = LaundryMachine::kClosed;
        int run = LaundryMachine::kIdle;
        int garments = 0;
        bool knob = true;
    };

    // A machine as its record builds it: door and knob children, and garments inside.
    LaundryMachine* machine(Kind kind, Setup s) {
        const bool dryer = kind == Kind::Dryer;
        nlohmann::json child = nlohmann::json::array();
        if (s.knob)
            child.push_back({{"node", dryer ? "S_dryer_button" : "S_washer_button"},
                             {"params", {{"position", {172.2, dryer ? 182.5 : 195.2}}, {"z", 1001}, {"anchor", {0.5, 0.5}}}}});
        child.push_back({{"node", dryer ? "S_dryer_door" : "S_washer_door"},
                         {"params", {{"position", {33.2, dryer ? 84.7 : 98.0}}, {"z", 1001}, {"anchor", {0, 0.5}}}}});
        // Garments are stacked 5.4 apart with rising z: the third lies at y 116.5 with z 991. Even
        // seven reach only z 995, below the door and knob at 1001.
        for (int i = 0; i < s.garments; ++i) child.push_back(garment({98, 105.7 + 5.4 * i}, 0, 989 + i));
        // The record names the states only where they are not the defaults.
        nlohmann::json params = {{"flipLock", true}, {"anchor", {0.5, 0}}};
        if (s.door != LaundryMachine::kClosed) params["doorStatus"] = s.door;
        // The two kinds keep their run state under different keys, so the key has to follow the
        // kind.
        if (s.run != LaundryMachine::kIdle) params[dryer ? "dryStatus" : "washStatus"] = s.run;
        auto* m = build<LaundryMachine>(dryer ? "S_dryer" : "S_washer", {1500, 100}, params, child);
        h.frames(1);
        return m;
    }
    // A fresh garment (with a pile on it) on the world root.
    common::DynamicNode* loose(int piled = 0) {
        auto rec = common::Record::fromJson(garment({0, 0}, piled));
        auto obj = common::ZimoTool::instance().loadUI(rec, h.root());
        // The local reference ends on return, so the raw pointer lives only as long as the node
        // tree, or a reference taken by the test, holds the garment.
        return dynamic_cast<common::DynamicNode*>(obj.get());
    }
    static LaundryDoor* door(const LaundryMachine& m) {
        for (const auto& c : m.getChildren())
            if (auto* d = dynamic_cast<LaundryDoor*>(c.get())) return d;
        return nullptr;
    }
    // Returns null for a machine built with knob = false, so callers may use the result unchecked
    // only where they asked for a knob.
    static LaundryKnob* knob(const LaundryMachine& m) {
        for (const auto& c : m.getChildren())
            if (auto* k = dynamic_cast<LaundryKnob*>(c.get())) return k;
        return nullptr;
    }
    // Calls the handler directly at (0, 0), which is enough in play mode. The decoration tests
    // pass a point inside the machine's box instead.
    static void tap(LaundryMachine& m) { m.onTouchBegan2(0, 0, {}); }
    // Finds the first child that is itself a DynamicNode, passing over other children such as a
    // garment's overlays.
    static common::DynamicNode* pileTop(const common::DynamicNode& g) {
        for (const auto& c : g.getChildren())
            if (auto* d = dynamic_cast<common::DynamicNode*>(c.get())) return d;
        return nullptr;
    }
    static bool drumShown(const LaundryMachine& m) {
        // True only when all three pictures are visible. A false result says that at least one is
        // hidden, not that all are.
        return m._cloth->isVisible() && m._water->isVisible() && m._bubble->isVisible();
    }
    static int loopPlays(Kind k) { return plays(k == Kind::Dryer ? "sfx26116098" : "sfx26116097"); }
    static bool loopPlaying(const LaundryMachine& m) { return zk::sound().isPlaying(m._waterSound); }
    // Counts stops of one handle only, so other sounds do not matter and a loop stopped twice
    // would show up as 2.
    static int stopsOf(zk::SoundHandle handle) {
        int n = 0;
        for (const auto& e : zk::sound().events())
            if (e.handle == handle && e.type == zk::SoundEventType::Stop) ++n;
        return n;
    }
};

TEST_F(DiyLaundryTest, TheDrumTakesSevenGarmentsAtMostCountingEveryGarmentOfAPile) {
    struct Case {
        int inside;
        int piled;  // garments on the dropped one
        bool open;
        bool taken;
        int countAfter;
    };
    // The dropped garment counts along with its pile. With 4 inside, a garment carrying 2 makes 4
    // + 3 = 7 and fits; one carrying 3 makes 8, so the whole pile is refused and the count stays
    // at 4. Piles are never split.
    const Case cases[] = {
        {4, 2, true, true, 7},  {4, 3, true, false, 4}, {6, 0, true, true, 7}, {7, 0, true, false, 7},
        {5, 2, true, false, 5}, {0, 0, false, false, 0}, {0, 6, true, true, 7},
    };
    for (const Kind kind : {Kind::Dryer, Kind::Washer})
        for (const Case& c : cases) {
            LaundryMachine* m = machine(kind, {.door = c.open ? LaundryMachine::kOpen : LaundryMachine::kClosed,
                                               .garments = c.inside});
            common::DynamicNode* g = loose(c.piled);
            // The machine answers true for a refused garment as well, so only the parent tells
            // whether it went in.
            EXPECT_TRUE(m->staticJudgeNode(*g));
            EXPECT_EQ(g->getParent() == m, c.taken) << name(kind) << " " << c.inside << "+" << c.piled << " open " << c.open;
            EXPECT_EQ(m->countClothes(), c.countAfter) << name(kind) << " " << c.inside << "+" << c.piled;
            EXPECT_TRUE(g->isVisible());
            h.wait(1);
            m->removeFromParent();
        }
}

TEST_F(DiyLaundryTest, AnythingButAGarmentFallsInFrontOfTheMachine) {
    for (const Kind kind : {Kind::Dryer, Kind::Washer}) {
        LaundryMachine* m = machine(kind, {.door = LaundryMachine::kOpen});
        common::DynamicNode* toy = itemAt(*m, {98, 150}, {30, 30});
        // Hidden beforehand, so that being visible afterwards must be the machine's doing.
        toy->setVisible(false);
        EXPECT_TRUE(m->staticJudgeNode(*toy));
        EXPECT_NE(toy->getParent(), m) << name(kind);
        EXPECT_TRUE(toy->isVisible()) << name(kind);
        h.wait(2);
        // It lands below the machine's bottom line, by the machine's own distance.
        const double drop = kind == Kind::Dryer ? -260 : -40;
        EXPECT_LE(toy->getWorldBoundingBox().minY(), m->getWorldBoundingBox().minY() + 1e-6) << name(kind);
        // The toy may end up to 20 beyond the nominal drop: at most 60 below the bottom line for
        // the washer and 280 for the dryer.
        EXPECT_GE(toy->getWorldBoundingBox().minY(), m->getWorldBoundingBox().minY() + drop - 20) << name(kind);
        m->removeFromParent();
    }
}

TEST_F(DiyLaundryTest, GarmentsLieInSlotsThatStayMarkedAfterOneIsTakenOut) {
    struct Case {
        Kind kind;
        engine::Vec2 first;
        double step;
    };
    for (const Case& c : {Case{Kind::Dryer, {98.0, 103.2}, 5.3}, Case{Kind::Washer, {98.7, 105.7}, 5.4}}) {
        LaundryMachine* m = machine(c.kind, {.door = LaundryMachine::kOpen});
        // Shared pointers keep the garments valid while one of them moves out of the machine.
        std::vector<std::shared_ptr<common::DynamicNode>> in;
        for (int i = 0; i < 3; ++i) {
            auto g = std::static_pointer_cast<common::DynamicNode>(loose()->shared_from_this());
            m->staticJudgeNode(*g);
            in.push_back(g);
        }
        h.wait(0.5);
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(in[i]->getPositionX(), c.first.x, 1e-6) << name(c.kind) << i;
            EXPECT_NEAR(in[i]->getPositionY(), c.first.y + c.step * i, 1e-6) << name(c.kind) << i;
            // The slot sets both height and z. The dryer's three garments lie at y 103.2, 108.5
            // and 113.8, with z 991, 992 and 993.
            EXPECT_EQ(in[i]->getLocalZOrder(), 991 + i) << name(c.kind) << i;
            EXPECT_TRUE(in[i]->_ignoreDetect);
        }
        // The middle one is taken out; the next takes the first free slot of the count
        // plus one: the third, beside the garment already there.
        m->nodeTouchBegan(*in[1]);
        // Being picked up clears the flag that was set when the garment went into the drum.
        EXPECT_FALSE(in[1]->_ignoreDetect);
        in[1]->changeParent(h.root(), 0);
        common::DynamicNode* next = loose();
        m->staticJudgeNode(*next);
        h.wait(0.5);
        // Two garments remain, so the newcomer goes to slot three: 103.2 + 2 * 5.3 = 113.8 in the
        // dryer, the height in[2] already has. The emptied middle slot is not reused.
        EXPECT_NEAR(next->getPositionY(), c.first.y + c.step * 2, 1e-6) << name(c.kind);
        EXPECT_EQ(next->getLocalZOrder(), 993) << name(c.kind);
        m->removeFromParent();
    }
}

TEST_F(DiyLaundryTest, OnlyTheWashingMachineGivesItsGarmentsTheWetCreasedLook) {
    for (const Kind kind : {Kind::Dryer, Kind::Washer}) {
        LaundryMachine* m = machine(kind, {.door = LaundryMachine::kOpen});
        common::DynamicNode* g = loose(1);
        // A known size makes the overlay position checkable: x 30 is half the width, and y 19.9
        // lies just under half the height.
        g->setContentSize({60, 40});
        // Filled in the order wrinkle, water for the dropped garment and then for the one on it,
        // so looks[0] is the lower garment's wrinkle.
        std::vector<engine::NodePtr> looks;
        for (common::DynamicNode* piece : {g, pileTop(*g)}) {
            auto* clothes = dynamic_cast<common::D_clothes*>(piece);
            ASSERT_NE(clothes, nullptr);
            for (const auto& look : {clothes->_wrinkle, clothes->_water}) {
                ASSERT_NE(look, nullptr);
                EXPECT_FALSE(look->isVisible());
                looks.push_back(look);
            }
        }
        m->staticJudgeNode(*g);
        // The overlays of the piled garment must change too, not just those of the one dropped.
        for (const auto& look : looks) EXPECT_EQ(look->isVisible(), kind == Kind::Washer) << name(kind);
        if (kind == Kind::Washer) {
            EXPECT_NEAR(looks[0]->getPositionX(), 30, 1e-6);
            EXPECT_NEAR(looks[0]->getPositionY(), 19.9, 1e-6);
        }
        m->removeFromParent();
    }
}

TEST_F(DiyLaundryTest, ARunCountsDownTwentySecondsWithItsLoopThenStopsWithAClick) {
    struct Case {
        Kind kind;
        double loopEnd, loopBack;
    };
    for (const Case& c : {Case{Kind::Dryer, 13.395, 0.817}, Case{Kind::Washer, 8.322, 0.894}}) {
        zk::sound().clearEvents();
        LaundryMachine* m = machine(c.kind, {.garments = 2});
        LaundryKnob* k = knob(*m);
        ASSERT_NE(k, nullptr);
        EXPECT_DOUBLE_EQ(k->getRotation(), LaundryKnob::kOff);
        EXPECT_TRUE(drumShown(*m));
        tap(*m);
        EXPECT_TRUE(m->isRunning()) << name(c.kind);
        EXPECT_EQ(plays(LaundryMachine::kClickSound), 1);
        EXPECT_EQ(loopPlays(c.kind), 1);
        // The handle is kept because the later checks ask about this very loop, even after the run
        // has ended.
        const zk::SoundHandle loop = m->_waterSound;
        tap(*m);  // during the knob's turn: ignored
        EXPECT_TRUE(m->isRunning());
        h.wait(0.6);
        EXPECT_DOUBLE_EQ(k->getRotation(), LaundryKnob::kOn);
        EXPECT_FALSE(m->_touchTag);
        // The two pictures are the tens and units digits. After 0.6 s the display still reads 20;
        // at about 1.8 s it reads 19.
        EXPECT_EQ(m->shownTime(), "diyroom/static/machine/temper/2.png diyroom/static/machine/temper/0.png");
        for (const auto& n : m->_nums) EXPECT_EQ(n->getOpacity(), 255);  // blinked in
        double shake = 0;
        // The machine rocks to and fro, so one reading could catch it near upright. The largest
        // tilt over twelve frames is compared instead.
        for (int i = 0; i < 12; ++i) {
            h.frames(1);
            shake = std::max(shake, std::abs(m->getRotation()));
        }
        EXPECT_NEAR(shake, 0.3, 0.05) << name(c.kind);
        h.wait(1);
        EXPECT_EQ(m->shownTime(), "diyroom/static/machine/temper/1.png diyroom/static/machine/temper/9.png");
        h.wait(c.loopEnd);
        // The last seek on this loop decides. It must land on loopBack, which shows that the sound
        // is sent back to a point after its beginning and not restarted from zero.
        bool seeked = false;
        for (const auto& e : zk::sound().events())
            if (e.handle == loop && e.type == zk::SoundEventType::Seek) seeked = std::abs(e.value - c.loopBack) < 1e-9;
        EXPECT_TRUE(seeked) << name(c.kind);
        EXPECT_TRUE(loopPlaying(*m)) << name(c.kind);
        // 1.8 s and loopEnd have already passed. For the dryer this waits 20 - 1.8 - 13.395 + 0.1
        // = 4.905 s, which brings the total to 20.1 s.
        h.wait(20 - 1.8 - c.loopEnd + 0.1);  // just past the 20 s mark
        EXPECT_FALSE(m->isRunning()) << name(c.kind);
        // One click came from the start and one from the countdown running out.
        EXPECT_EQ(plays(LaundryMachine::kClickSound), 2);
        EXPECT_EQ(stopsOf(loop), 1);
        EXPECT_EQ(m->shownTime(), "diyroom/static/machine/temper/0.png diyroom/static/machine/temper/0.png");
        h.wait(1.1);
        for (const auto& n : m->_nums) EXPECT_EQ(n->getOpacity(), 0);  // blinked out
        EXPECT_DOUBLE_EQ(m->getRotation(), 0);
        EXPECT_DOUBLE_EQ(k->getRotation(), LaundryKnob::kOff);
        EXPECT_EQ(m->_doorStatus, LaundryMachine::kClosed);
        m->removeFromParent();
    }
}

TEST_F(DiyLaundryTest, TheKnobStartsAndStopsTheRunAndDoesNothingWithTheDoorOpen) {
    for (const Kind kind : {Kind::Dryer, Kind::Washer}) {
        zk::sound().clearEvents();
        LaundryMachine* m = machine(kind, {.door = LaundryMachine::kOpen});
        LaundryKnob* k = knob(*m);
        // The knob accepts the touch although the open door keeps the run from starting.
        EXPECT_TRUE(k->onTouchBegan2(0, 0, {}));
        tap(*m);
        EXPECT_FALSE(m->isRunning());
        EXPECT_FALSE(m->_touchTag);
        // The fruitless touches leave neither tag set, and once the door is shut the first touch
        // on the knob starts a run.
        EXPECT_FALSE(k->_touchTag);
        EXPECT_EQ(plays(LaundryMachine::kClickSound), 0);
        door(*m)->onTouchBegan2(0, 0, {});
        h.wait(0.6);
        EXPECT_FALSE(m->isOpen());
        k->onTouchBegan2(0, 0, {});
        EXPECT_TRUE(m->isRunning()) << name(kind);
        // Long enough for the knob to finish turning; a touch during the turn would be ignored.
        h.wait(0.3);
        k->onTouchBegan2(0, 0, {});
        EXPECT_FALSE(m->isRunning()) << name(kind);
        EXPECT_EQ(plays(LaundryMachine::kClickSound), 2);
        m->removeFromParent();
    }
}

TEST_F(DiyLaundryTest, OpeningTheDoorMidRunStopsItAndShowsTheGarments) {
    for (const Kind kind : {Kind::Dryer, Kind::Washer}) {
        zk::sound().clearEvents();
        LaundryMachine* m = machine(kind, {.garments = 2});
        tap(*m);
        h.wait(3);
        const zk::SoundHandle loop = m->_waterSound;
        LaundryDoor* d = door(*m);
        d->onTouchBegan2(0, 0, {});
        EXPECT_TRUE(m->isOpen());  // at the swing's start
        EXPECT_TRUE(m->isRunning());
        h.wait(0.2);
        // The run ends while the door is still swinging: it was going at the touch and has stopped
        // 0.2 s later.
        EXPECT_FALSE(m->isRunning()) << name(kind);
        EXPECT_EQ(plays(LaundryMachine::kClickSound), 2);
        EXPECT_EQ(plays(kind == Kind::Dryer ? "sfx26116094" : "sfx26116095"), 1);
        EXPECT_EQ(plays(LaundryMachine::kDoorSound), 1);
        EXPECT_EQ(stopsOf(loop), 1);
        EXPECT_EQ(particles(*m, kind == Kind::Dryer ? "hongganjilz" : "xiyijilz"), 1);
        EXPECT_FALSE(m->_cloth->isVisible());
        // With the door open the garments themselves are seen in place of the drum picture.
        for (auto* g : held(*m, "D_clothes")) EXPECT_TRUE(g->isVisible());
        h.wait(0.3);
        EXPECT_FALSE(d->_isDoorMove);
        EXPECT_EQ(d->getPictureName(), LaundryDoor::kOpenPicture);
        EXPECT_EQ(d->getAnchorPoint(), (engine::Vec2{1, 0.5}));
        // The open door is anchored at its right edge and moved 10 along, from 33.2 to 43.2, while
        // closing brings back the left anchor and 33.2.
        EXPECT_NEAR(d->getPositionX(), 33.2 + 10, 1e-6);
        // The swing has to finish undistorted, with full width and no skew left over.
        EXPECT_NEAR(d->getScaleX(), 1, 1e-9);
        EXPECT_NEAR(d->getSkewY(), 0, 1e-9);
        // The record keeps the hinge.
        EXPECT_NEAR(d->_myInfo->params["position"][0].get<double>(), 33.2, 1e-9);
        // Shut again: the door is back at its hinge and a tap starts a run.
        d->onTouchBegan2(0, 0, {});
        EXPECT_FALSE(m->isOpen());
        h.wait(0.5);
        EXPECT_EQ(plays(LaundryMachine::kCloseSound), 1);
        EXPECT_EQ(d->getPictureName(), LaundryDoor::kClosedPicture);
        EXPECT_EQ(d->getAnchorPoint(), (engine::Vec2{0, 0.5}));
        EXPECT_NEAR(d->getPositionX(), 33.2, 1e-6);
        EXPECT_TRUE(drumShown(*m));
        tap(*m);
        EXPECT_TRUE(m->isRunning());
        m->removeFromParent();
    }
}

TEST_F(DiyLaundryTest, TheDrumPicturesBehindAClosedDoor) {
    // Both machines count their garments as the door closes, so laundry shows behind the
    // door only when some is inside: an empty new machine, or one whose garments were
    // taken out, shows an empty drum.
    struct Case {
        Kind kind;
        int garments;
        bool takeOut;
        bool shown;
    };
    for (const Case& c : {Case{Kind::Dryer, 0, false, false}, Case{Kind::Washer, 0, false, false},
                          Case{Kind::Dryer, 2, false, true}, Case{Kind::Washer, 2, false, true},
                          Case{Kind::Dryer, 1, true, false}, Case{Kind::Washer, 1, true, false}}) {
        SCOPED_TRACE(std::string(name(c.kind)) + " with " + std::to_string(c.garments));
        LaundryMachine* m = machine(c.kind, {.garments = c.garments});
        // Before the door has moved at all, the contents from the record already decide whether
        // the pictures show.
        EXPECT_EQ(drumShown(*m), c.garments > 0);
        door(*m)->onTouchBegan2(0, 0, {});
        h.wait(0.5);
        EXPECT_FALSE(drumShown(*m));
        // Something that is not a garment is refused and counts for nothing.
        m->staticJudgeNode(*itemAt(*m, {98, 150}, {20, 20}));
        if (c.takeOut)
            for (auto* g : held(*m, "D_clothes")) {
                // The garments must be gone before the door closes, because that is when the
                // machine counts them.
                common::ZimoTool::instance().removeData(*g);
                g->removeFromParent(true);
            }
        door(*m)->onTouchBegan2(0, 0, {});
        h.wait(0.5);
        EXPECT_EQ(drumShown(*m), c.shown);
        m->removeFromParent();
    }
}

TEST_F(DiyLaundryTest, LaundryComesOutOnlyThroughTheOpenDoor) {
    LaundryMachine* m = machine(Kind::Washer, {.garments = 1});
    auto* g = held(*m, "D_clothes").front();
    EXPECT_FALSE(m->canTakeOut(*g));
    // Set directly, so the check concerns only the door state and not the swing or its timing.
    m->_doorStatus = LaundryMachine::kOpen;
    EXPECT_TRUE(m->canTakeOut(*g));
}

TEST_F(DiyLaundryTest, ADecorationTouchStopsAWashSilentlyButNotADrying) {
    for (const Kind kind : {Kind::Dryer, Kind::Washer}) {
        for (const bool running : {false, true}) {
            zk::sound().clearEvents();
            LaundryMachine* m = machine(kind, {.run = running ? LaundryMachine::kRunning : LaundryMachine::kIdle});
            h.wait(1);
            // A machine whose record says running has clicked once at its start. Comparing with
            // this snapshot shows that the stop adds no click.
            const int clicks = plays(LaundryMachine::kClickSound);
            const double before = m->_cloth->getRotation();
            main()->openDIY();
            // A touch in the middle of the machine's box, with began and ended both sent while
            // decoration mode is on.
            m->onTouchBegan2(m->getWorldBoundingBox().midX(), m->getWorldBoundingBox().midY(), {});
            m->onTouchEnded2(m->getWorldBoundingBox().midX(), m->getWorldBoundingBox().midY(), {});
            main()->closeDIY();
            if (kind == Kind::Washer) {
                EXPECT_FALSE(m->isRunning());
                EXPECT_EQ(plays(LaundryMachine::kClickSound), clicks);
                for (const auto& n : m->_nums) EXPECT_EQ(n->getOpacity(), 0);
                // The half turn is checked only for the idle washer, whose drum angle was read
                // while nothing was running.
                if (!running) {
                    h.wait(1.1);
                    EXPECT_NEAR(m->_cloth->getRotation(), before + 180, 1e-6);  // half a turn down
                }
                h.wait(0.3);
                EXPECT_DOUBLE_EQ(knob(*m)->getRotation(), LaundryKnob::kOff);
            } else {
                // The dryer keeps the state it had: a running one goes on and an idle one stays
                // idle.
                EXPECT_EQ(m->isRunning(), running);
            }
            EXPECT_FALSE(m->_ignoreTouch);
            m->removeFromParent();
        }
    }
}

TEST_F(DiyLaundryTest, InDecorationModeTheDoorAndTheKnobHandTheTouchToTheMachine) {
    LaundryMachine* m = machine(Kind::Washer, {.run = LaundryMachine::kRunning});
    main()->openDIY();
    const engine::Rect box = m->getWorldBoundingBox();
    EXPECT_TRUE(door(*m)->onTouchBegan2(box.midX(), box.midY(), {}));
    EXPECT_FALSE(m->isOpen());
    EXPECT_FALSE(door(*m)->_isDoorMove);
    EXPECT_FALSE(m->isRunning());  // the machine had the touch: a decoration touch stops the wash
    // Started again by a direct call, so that the knob's touch has a run to stop.
    m->runStart();
    EXPECT_TRUE(knob(*m)->onTouchBegan2(box.midX(), box.midY(), {}));
    EXPECT_FALSE(m->isRunning());
    EXPECT_EQ(plays(LaundryMachine::kClickSound), 2);  // the two starts; the stops are silent
    main()->closeDIY();
}

TEST_F(DiyLaundryTest, AMachineWithoutAKnobAnswersEveryTapAfterTheTurnTime) {
    LaundryMachine* m = machine(Kind::Dryer, {.knob = false});
    tap(*m);
    EXPECT_TRUE(m->isRunning());
    // With no knob to turn, the tag must still clear after the usual turn time; otherwise the next
    // tap would be lost. The taps therefore go on, off, on.
    h.wait(0.3);
    EXPECT_FALSE(m->_touchTag);
    tap(*m);
    EXPECT_FALSE(m->isRunning());
    h.wait(0.3);
    tap(*m);
    EXPECT_TRUE(m->isRunning());
}

TEST_F(DiyLaundryTest, ARecordThatSaysRunningStartsAFreshRun) {
    LaundryMachine* m = machine(Kind::Dryer, {.run = LaundryMachine::kRunning});
    EXPECT_TRUE(m->isRunning());
    // The run begins with the full twenty seconds; the record given here says only that the
    // machine is running.
    EXPECT_EQ(m->_seconds, 20);
    h.wait(0.5);
    EXPECT_DOUBLE_EQ(knob(*m)->getRotation(), LaundryKnob::kOn);
    // An open door in the record wins: nothing runs behind it.
    LaundryMachine* open = machine(Kind::Washer, {.door = LaundryMachine::kOpen, .run = LaundryMachine::kRunning});
    EXPECT_FALSE(open->isRunning());
    EXPECT_EQ(door(*open)->getPictureName(), LaundryDoor::kOpenPicture);
}

TEST_F(DiyLaundryTest, LeavingMidRunStopsTheLoopAndTheMachinesComeBackIdleWithTheirGarments) {
    auto* washer = dynamic_cast<S_washer*>(machine(Kind::Washer, {}));
    auto* dryer = dynamic_cast<S_dryer*>(machine(Kind::Dryer, {}));
    ASSERT_TRUE(washer && dryer);
    // The scene's main object keeps weak references, so each must be locked before it can be
    // compared.
    EXPECT_EQ(main()->_washer.lock().get(), washer);
    EXPECT_EQ(main()->_dryer.lock().get(), dryer);
    for (LaundryMachine* m : {static_cast<LaundryMachine*>(washer), static_cast<LaundryMachine*>(dryer)}) {
        door(*m)->onTouchBegan2(0, 0, {});
        h.wait(0.5);
        // The garments go in while the door is open, since a closed machine refuses them.
        for (int i = 0; i < 2; ++i) m->staticJudgeNode(*loose());
        door(*m)->onTouchBegan2(0, 0, {});
    }
    h.wait(0.6);
    washer->washStart();
    dryer->dryStart();
    // Copied before the revisit, because the machines that hold these handles do not outlive the
    // visit.
    const zk::SoundHandle loops[] = {washer->_waterSound, dryer->_waterSound};
    h.wait(2);
    revisit();
    for (const zk::SoundHandle loop : loops) {
        // Exactly one stop for each loop: leaving must end it, and must not end it twice.
        EXPECT_EQ(stopsOf(loop), 1);
        EXPECT_FALSE(zk::sound().isPlaying(loop));
    }
    for (const char* type : {"S_washer", "S_dryer"}) {
        auto* m = h.as<LaundryMachine>(type);
        ASSERT_NE(m, nullptr) << type;
        EXPECT_FALSE(m->isRunning()) << type;
        EXPECT_FALSE(m->isOpen()) << type;
        EXPECT_EQ(m->countClothes(), 2) << type;
        // Idle is the default, so the restored record has no status key at all.
        EXPECT_FALSE(m->_myInfo->params.contains(std::string(type) == "S_washer" ? "washStatus" : "dryStatus"));
        // Garments rebuilt inside a machine must carry the flag too, not only those dropped in by
        // hand.
        for (auto* g : held(*m, "D_clothes")) EXPECT_TRUE(g->_ignoreDetect) << type;
    }
}

TEST_F(DiyLaundryTest, AMachineRemovedMidRunTakesItsLoopWithIt) {
    for (const Kind kind : {Kind::Dryer, Kind::Washer}) {
        LaundryMachine* m = machine(kind, {.run = LaundryMachine::kRunning});
        // Holds the machine past its removal, so that its state can still be read below.
        auto keep = m->shared_from_this();
        const zk::SoundHandle loop = m->_waterSound;
        ASSERT_TRUE(zk::sound().isPlaying(loop));
        h.wait(1);
        m->removeForGood();
        EXPECT_FALSE(zk::sound().isPlaying(loop)) << name(kind);
        EXPECT_FALSE(m->isRunning()) << name(kind);
        EXPECT_DOUBLE_EQ(m->getRotation(), 0) << name(kind);
        // Two seconds would change the digits at least once if the countdown were still going, so
        // an unchanged display shows it has ended.
        const std::string shown = m->shownTime();
        h.wait(2);
        EXPECT_EQ(m->shownTime(), shown) << name(kind);  // the countdown stopped too
    }
}

}  // namespace
