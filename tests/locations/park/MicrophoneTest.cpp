/*
 * Follows a character from the drop on the microphone to the end of its song. The microphone
 * judges the drop, the stand becomes the singer's parent, and the singing shows in the role, the
 * radio and the main layer's _singEff, which have to agree. A rhythm switch on the stage replaces
 * the song, and a touch on the singer through the stand ends it.
 */
#include "ParkFixture.h"
#include "locations/korvel_mermaidpark/app/park/node/S_microphone.h"
#include "locations/korvel_mermaidpark/app/park/node/S_microphone_place.h"
#include "locations/korvel_mermaidpark/app/park/node/S_radio.h"
#include "locations/korvel_mermaidpark/app/park/node/S_stage.h"

namespace {

using namespace korvel_mermaidpark;
using parktest::ParkTest;

class ParkMicrophoneTest : public ParkTest {
protected:
    S_stage* stage() const { return h.as<S_stage>("S_stage"); }
    S_microphone* mic() const { return h.as<S_microphone>("S_microphone"); }
    S_microphone_place* stand() const { return h.as<S_microphone_place>("S_microphone_place"); }
    S_radio* parkRadio() const { return h.as<S_radio>("S_radio"); }
    // Returns the first character among the stand's children, or null when there is none. It finds
    // the singer after a return visit, when the pointer from the earlier visit no longer serves.
    common::RoleNode* singerOnStand() const {
        for (const auto& c : stand()->getChildren())
            if (auto* r = dynamic_cast<common::RoleNode*>(c.get())) return r;
        return nullptr;
    }
};

TEST_F(ParkMicrophoneTest, TheMicrophoneRegistersAndTheStandTakesThePicturesSize) {
    enter();
    ASSERT_NE(mic(), nullptr);
    ASSERT_NE(stand(), nullptr);
    EXPECT_EQ(main()->_microphone.lock().get(), mic());
    EXPECT_EQ(main()->_microphonePlace.lock().get(), stand());
    EXPECT_EQ(stage()->_microphone.lock().get(), mic());
    // The stand shows no picture of its own, so its size has to be taken from the microphone's.
    EXPECT_EQ(stand()->getContentSize(), engine::Sprite::create(S_microphone::kPicture)->getContentSize());
    EXPECT_FALSE(stand()->hasPicture());
    EXPECT_TRUE(stand()->_ignoreTouch);
    EXPECT_TRUE(stand()->_ignoreDetect);
}

TEST_F(ParkMicrophoneTest, ACharacterDroppedOnTheMicrophoneSingsUntilItIsPickedUp) {
    enter();
    S_radio* r = parkRadio();
    auto* role = roleAt(*mic(), {20, 20}, "child");
    // Tried while the microphone is still free, so the refusal comes from the kind of node and not
    // from a taken place.
    auto* item = dropAt(*mic(), {20, 20}, {30, 30});
    EXPECT_FALSE(mic()->staticJudgeNode(*item));  // only characters sing
    ASSERT_TRUE(mic()->staticJudgeNode(*role));
    h.frames(2);
    EXPECT_EQ(role->getParent(), stand());
    EXPECT_TRUE(role->_isSinging);
    EXPECT_TRUE(role->_emojiLocked);
    EXPECT_TRUE(r->_isSing);
    EXPECT_TRUE(main()->_singEff.has_value());
    EXPECT_EQ(mic()->_songStatus, 1);
    // A second character finds the microphone taken.
    auto* other = roleAt(*mic(), {20, 20}, "child", "9");
    EXPECT_FALSE(mic()->staticJudgeNode(*other));

    // A rhythm switch turns the singer to its other song.
    const zk::SoundHandle first = *main()->_singEff;
    // The old handle is copied first, since the switch puts a new one into _singEff. The song
    // status goes from 1 to 2 while the radio's _isSing stays set.
    stage()->changeFast();
    EXPECT_EQ(mic()->_songStatus, 2);
    ASSERT_TRUE(main()->_singEff.has_value());
    EXPECT_NE(*main()->_singEff, first);
    EXPECT_TRUE(r->_isSing);

    // No frame passes before the checks, so this one call has to clear the role, the radio, the
    // sound and the microphone's singer.
    stand()->roleTouchBegan(*role);
    EXPECT_FALSE(role->_isSinging);
    EXPECT_FALSE(r->_isSing);
    EXPECT_FALSE(main()->_singEff.has_value());
    EXPECT_EQ(mic()->singer(), nullptr);
    // Without a singer a rhythm switch changes nothing here.
    stage()->changeFast();
    EXPECT_FALSE(main()->_singEff.has_value());
}

TEST_F(ParkMicrophoneTest, ASingerLeftOnTheStandSingsAgainAtTheNextVisit) {
    enter();
    auto* role = roleAt(*mic(), {20, 20}, "child");
    ASSERT_TRUE(mic()->staticJudgeNode(*role));
    h.frames(2);
    // The singer is not dropped again after this, so the song must start from the restored stand
    // alone.
    comeBack();
    common::RoleNode* back = singerOnStand();
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->_emojiLocked);
    EXPECT_TRUE(back->_isSinging);
    EXPECT_EQ(mic()->singer().get(), back);
    EXPECT_TRUE(parkRadio()->_isSing);
    EXPECT_TRUE(main()->_singEff.has_value());
}

}  // namespace
