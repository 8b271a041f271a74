#pragma once

#include <optional>
#include <string>

#include "engine/math/Vec2.h"

namespace zk {

// A play's handle. Handles count up from 1 and are never reused; 0 is the empty handle that a
// play of an unknown id returns, and every call on it does nothing.
using SoundHandle = int;
inline constexpr SoundHandle kEmptySoundHandle = 0;

enum class SoundKind { Effect, Voice, Music };

const char* soundKindName(SoundKind kind);

enum class SoundEventType {
    Play,      // a play started; value = start volume, seconds = the sound's length
    Stop,      // stopped by a call (stopSound, stopMusic, stopMultipleMusic)
    End,       // reached its natural end; its finish callback runs right after
    Seek,      // setCurrentTime; value = the new position in seconds
    Mark,      // a time callback fired; value = the mark in seconds
    Fade,      // a fade started; value = target volume, seconds = its length (0 = at once)
    Volume,    // a fade reached its target; value = the volume now held
    Area,      // positional attenuation set; value = attenuation now, area = source and distances
    AreaStop,  // positional attenuation ended (stopSoundArea)
    Unload,    // unloadMusics; handle 0
};

const char* soundEventTypeName(SoundEventType type);

// Source and distances of a positional sound, in unscaled world units.
struct SoundArea {
    engine::Vec2 source;
    double nearDistance = 0;
    double farDistance = 0;
};

// One entry of the sound service's log. `time` is the service's clock (the sum of the frame
// steps given to advance), `id` the name the caller used: an effect or voice id, a music id
// ("005") or, for multi-track music, the path of the track.
struct SoundEvent {
    double time = 0;
    SoundEventType type = SoundEventType::Play;
    SoundKind kind = SoundKind::Effect;
    std::string id;
    SoundHandle handle = kEmptySoundHandle;
    double value = 0;
    double seconds = 0;
    std::optional<SoundArea> area;
};

}  // namespace zk
