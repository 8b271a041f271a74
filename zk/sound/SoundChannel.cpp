/*
 * Passes each call to the service with the channel's own kind added; the service is held by
 * reference, so it must outlive the channel.
 */
#include "zk/sound/SoundChannel.h"

#include "zk/sound/SoundService.h"

namespace zk {

SoundHandle SoundChannel::play(std::string_view id, std::optional<bool> loop) {
    return _service.play(_kind, id, loop);
}

bool SoundChannel::has(std::string_view id) const {
    return _service.has(_kind, id);
}

double SoundChannel::soundDuration(std::string_view id, double fallback) const {
    return _service.soundDuration(_kind, id, fallback);
}

}  // namespace zk
