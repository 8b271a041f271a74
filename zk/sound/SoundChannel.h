#pragma once

#include <optional>
#include <string_view>

#include "zk/sound/SoundEvent.h"

namespace zk {

class SoundService;

// The effects or the voices of a sound service: zk::soundEffect().play("sfx26101020"),
// zk::soundVoice().play("v261001"). Everything else about a play (stop, fades, seeks, callbacks)
// goes through the service with the handle.
class SoundChannel {
public:
    SoundChannel(SoundService& service, SoundKind kind) : _service(service), _kind(kind) {}
    SoundChannel(const SoundChannel&) = delete;
    SoundChannel& operator=(const SoundChannel&) = delete;

    // Starts a new play and returns its handle; an id the manifest does not list gives the empty
    // handle. `loop` overrides the manifest's loop flag ("with the argument false" = no loop).
    SoundHandle play(std::string_view id, std::optional<bool> loop = std::nullopt);

    // Whether the id has a sound, for "play it only when it exists".
    bool has(std::string_view id) const;

    // The sound's length in seconds, or `fallback` when the id has none.
    double soundDuration(std::string_view id, double fallback) const;

    SoundKind kind() const { return _kind; }

private:
    SoundService& _service;
    SoundKind _kind;
};

}  // namespace zk
