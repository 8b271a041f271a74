/*
 * Maps the sound enums to fixed lower-case names.
 */
#include "zk/sound/SoundEvent.h"

namespace zk {

// SoundFiles builds its cache keys from these names, so no two kinds may share one.
const char* soundKindName(SoundKind kind) {
    switch (kind) {
        case SoundKind::Effect: return "effect";
        case SoundKind::Voice: return "voice";
        case SoundKind::Music: return "music";
    }
    // Reached only by a value outside the enumerators; with no default case above, a compiler can
    // warn of an enumerator left without a name.
    return "effect";
}

const char* soundEventTypeName(SoundEventType type) {
    switch (type) {
        case SoundEventType::Play: return "play";
        case SoundEventType::Stop: return "stop";
        case SoundEventType::End: return "end";
        case SoundEventType::Seek: return "seek";
        case SoundEventType::Mark: return "mark";
        case SoundEventType::Fade: return "fade";
        case SoundEventType::Volume: return "volume";
        case SoundEventType::Area: return "area";
        case SoundEventType::AreaStop: return "area-stop";
        case SoundEventType::Unload: return "unload";
    }
    return "play";
}

}  // namespace zk
