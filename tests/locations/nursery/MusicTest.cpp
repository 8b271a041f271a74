/*
 * Follows the music choice through the layer, the sound box and the store. Choices 1 to 4 bring up
 * one of four tracks and 5 is silence; the box has status 2 while a track is chosen and 1 in
 * silence. Entry takes the choice from the store, and a tap on the box moves it on and writes it
 * back.
 */
#include "NurseryFixture.h"
#include "engine/nodes/Sprite.h"
#include "engine/particles/ParticleSystem.h"
#include "locations/korvel_nursery/app/nursery/node/S_sound.h"

namespace {

using korvel_nursery::S_sound;
using nurserytest::NurseryTest;

class NurseryMusicTest : public NurseryTest {
protected:
    S_sound* box() const { return h.as<S_sound>("S_sound"); }
    void tapBox() { box()->onTouchBegan2(0, 0, {}); }
};

TEST_F(NurseryMusicTest, EntryMakesTheStoredChoiceHeardAtOnce) {
    struct Case {
        double stored;
        int choice;
        int status;
        bool logged;
    };
    // Values outside 1 to 5 are damaged data: the theme plays, with one log line.
    const Case cases[] = {{1, 1, 2, false}, {2, 2, 2, false}, {3, 3, 2, false}, {4, 4, 2, false},
                          {5, 5, 1, false}, {0, 1, 2, true},  {6, 1, 2, true},  {2.5, 1, 2, true},
                          {-3, 1, 2, true}};
    // 2.5 lies between 1 and 5 but is not whole, so it counts as damaged too, while 5 is a valid
    // choice that gives silence with no log line.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        zk::ST().setNumber(korvel_nursery::Main::kMusicKey, c.stored);
        // The sink set up by the fixture keeps adding to this list, so without clearing it an
        // earlier case's line would count here.
        logs.clear();
        enter();
        ASSERT_EQ(main()->_musicTable.size(), 4u);
        EXPECT_EQ(main()->_nowMusicIndex, c.choice);
        // Set at once, not faded.
        EXPECT_EQ(heard(), c.choice);
        for (int i = 1; i <= 4; ++i) EXPECT_DOUBLE_EQ(track(i), i == c.choice ? 1.0 : 0.0) << i;
        ASSERT_NE(box(), nullptr);
        EXPECT_EQ(box()->_status, c.status);
        EXPECT_EQ(box()->_barAct != nullptr, c.status == 2);
        EXPECT_EQ(box()->_soundAct != nullptr, c.status == 2);
        // No notes before a tap.
        EXPECT_EQ(box()->_particles[0], nullptr);
        bool said = false;
        for (const auto& l : logs) said |= l.find("NURSERY_MUSIC_INDEX") != std::string::npos;
        EXPECT_EQ(said, c.logged);
        EXPECT_EQ(main()->_radio.lock().get(), box());
        // Copied before leaving, since the handles are read from the running layer and are still
        // needed once it is gone.
        const std::vector<zk::SoundHandle> tracks = main()->_musicTable;
        h.leave();
        // Leaving stops all four tracks.
        for (auto handle : tracks) EXPECT_FALSE(zk::sound().isPlaying(handle));
    }
}

TEST_F(NurseryMusicTest, EachTapStepsTheChoiceWithHalfSecondFadesAndStoresIt) {
    enter();
    // The visit starts at choice 1, so the fifth tap wraps from 5 back to 1.
    const int expected[] = {2, 3, 4, 5, 1};
    for (int next : expected) {
        SCOPED_TRACE(next);
        tapBox();
        EXPECT_EQ(main()->_nowMusicIndex, next);
        EXPECT_EQ(storedMusic(), next);
        // Half way through the fade nothing is fully up yet, then the choice is heard.
        h.wait(0.25);
        for (int i = 1; i <= 4; ++i) EXPECT_LT(track(i), 0.99) << i;
        // 0.25 + 0.3 = 0.55 seconds after the tap, just past the end of the fade.
        h.wait(0.3);
        EXPECT_EQ(heard(), next);
        EXPECT_EQ(box()->_status, next == 5 ? 1 : 2);
        EXPECT_EQ(box()->_barAct != nullptr, next != 5);
        EXPECT_EQ(box()->_soundAct != nullptr, next != 5);
        if (next == 5) {
            EXPECT_EQ(box()->_bar->getPictureName(), "nursery/dynamic/sound/bar/1.png");
            EXPECT_DOUBLE_EQ(box()->getScaleX(), box()->_size);
            for (const auto& p : box()->_particles) {
                if (p) {
                    EXPECT_FALSE(p->isActive());
                }
            }
        } else {
            ASSERT_NE(box()->_particles[2], nullptr);
            EXPECT_TRUE(box()->_particles[0]->isActive());
            EXPECT_EQ(box()->_particles[1]->getTexturePath(), "particles/note/2.png");
        }
        EXPECT_EQ(box()->_myInfo->params["status"], next == 5 ? 1 : 2);
    }
    // Five taps came back to where the visit started, and the next visit starts there.
    EXPECT_EQ(main()->_nowMusicIndex, 1);
    // One more tap makes the choice 2, which differs from the 1 this visit began with, so the
    // return shows that the tapped value was kept.
    tapBox();
    comeBack();
    EXPECT_EQ(main()->_nowMusicIndex, 2);
    EXPECT_EQ(heard(), 2);
}

TEST_F(NurseryMusicTest, TheBoxTakesNoDroppedItem) {
    enter();
    auto rec = common::Record::make("D_toy", {{"position", {0, 0}}});
    auto item = std::dynamic_pointer_cast<common::DynamicNode>(common::ZimoTool::instance().loadUI(rec, h.root()));
    ASSERT_NE(item, nullptr);
    // False is the answer for a refused drop, here given to a real item on the world root.
    EXPECT_FALSE(box()->staticJudgeNode(*item, false));
}

}  // namespace
