#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

// The device that makes sounds audible. The sound service decides what plays, when and
// how loud, on the game clock; a backend only carries it out: start a file, stop it,
// set its gain. Handles are the backend's own; 0 is "nothing playing".
//
// The installed backend serves the whole process; NullAudio (silent) is the default.
class AudioBackend {
public:
    using Handle = std::uint64_t;

    virtual ~AudioBackend() = default;

    // Starts the file; returns 0 when it cannot be played.
    virtual Handle play(const std::string& path, bool loop, double gain) = 0;
    // Unknown or finished handles are ignored.
    virtual void stop(Handle handle) = 0;
    // gain 0..1, clamped by the backend.
    virtual void setGain(Handle handle, double gain) = 0;

    static AudioBackend& current();
    // Installs a backend; nullptr puts the silent one back. Returns the previous one.
    static std::unique_ptr<AudioBackend> install(std::unique_ptr<AudioBackend> backend);
};

}  // namespace engine
