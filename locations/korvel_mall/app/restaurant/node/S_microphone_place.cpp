/*
 * Gives a stage place its singing behaviour: it picks the track from the character's voice, and
 * switches the singing state and the notes on and off.
 */
#include "locations/korvel_mall/app/restaurant/node/S_microphone_place.h"

#include "common/objects/RoleNode.h"
#include "locations/korvel_mall/app/restaurant/layer/MainLayer.h"
#include "locations/korvel_mall/app/restaurant/node/S_instrument.h"

namespace korvel_mall::restaurant {

void S_microphone_place::ctor(const nlohmann::json& params) {
    StagePlace::ctor(params);
    _categoryName = "s_microphone_place";
    _ignoreTouch = true;
    _ignoreDetect = true;
    _imgName.clear();
}

void S_microphone_place::loadDisplay() {
    StagePlace::loadDisplay();
    // The spot has no picture name, so its size is set here, after the base's display step; spot()
    // then gives (45, 0).
    setContentSize({kWidth, kHeight});
}

// Kind 1 gives track 5 and kind 5 track 9; 0 or 6 falls back to track 5.
std::size_t S_microphone_place::voiceTrack(int soundIndex) {
    const int voice = soundIndex >= 1 && soundIndex <= 5 ? soundIndex : 1;
    return Main::kFirstVoiceTrack + static_cast<std::size_t>(voice - 1);
}

std::size_t S_microphone_place::trackOf(const common::RoleNode& role) const { return voiceTrack(role._soundIndex); }

void S_microphone_place::startPerforming(common::RoleNode& role, bool fresh) {
    role.stopAndLockEmoji();
    role.play_sing();
    Main* main = Main::current();
    // The character sings even without a running layer; just the effects are left out.
    if (!main) return;
    if (fresh) main->loadChangeParticle(role);
    main->loadInstrumentsParticle(*this, S_instrument::kNoteParticle, {kWidth / 2, kHeight});
}

// Undoes startPerforming. The notes belong to this spot and not to the character, so they are
// stopped here.
void S_microphone_place::stopPerforming(common::RoleNode& role) {
    role._isSinging = false;
    role._emojiLocked = false;
    if (Main* main = Main::current()) main->stopInstrumentsParticle(*this);
}

}  // namespace korvel_mall::restaurant
