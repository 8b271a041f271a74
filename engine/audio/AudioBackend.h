#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

// The device that makes sounds audible. The sound service decides what plays, when and
// how loud, on the game clock; a backend only carries it out: start a file, stop it,
// set its gain and pan, move it to a time. Handles are the backend's own; 0 is "nothing
// playing". Every call is made on the game's thread.
//
// The installed backend serves the whole process. The default is a silent MixerAudio: it
// decodes files (so their lengths are known) on SDL's dummy driver, opens no device, plays
// nothing, and starts the mixer only when the first file is loaded.
class AudioBackend {
public:
    using Handle = std::uint64_t;

    // What loading a file gave.
    struct Clip {
        enum class Status { Loaded, Undecodable, NoDecoder };
        Status status = Status::NoDecoder;
        double seconds = 0;   // the decoded length, when Loaded
        std::string message;  // why it is not Loaded
    };

    virtual ~AudioBackend() = default;

    // Decodes the file of an effect or voice and tells its length. A backend may keep the
    // decoded sound for later plays, and may let it go again (releaseIdle, a budget).
    virtual Clip load(const std::string& path) = 0;
    // Starts the file from its beginning; returns 0 when it cannot be played.
    virtual Handle play(const std::string& path, bool loop, double gain) = 0;
    // A music file: its length is told and it is played from the file as it goes, without
    // being decoded whole. A backend without streams plays it as any other file.
    virtual Clip loadMusic(const std::string& path) { return load(path); }
    virtual Handle playMusic(const std::string& path, bool loop, double gain) { return play(path, loop, gain); }
    // The game has no more use for the music it loaded: what no play still uses is let go.
    virtual void unloadMusic() {}
    // A location was left: decoded sounds that no play still uses are let go.
    virtual void releaseIdle() {}
    // Unknown or finished handles are ignored by this and every call below.
    virtual void stop(Handle handle) = 0;
    // gain 0..1, clamped by the backend.
    virtual void setGain(Handle handle, double gain) = 0;
    // pan -1 (left only) .. 0 (centre) .. 1 (right only), clamped by the backend.
    virtual void setPan(Handle handle, double pan) = 0;
    // Continues the play from `seconds` into its file.
    virtual void seek(Handle handle, double seconds) = 0;
    // Once a frame, after the frame's calls: housekeeping of plays that ended or wrapped.
    virtual void update() = 0;

    static AudioBackend& current();
    // Installs a backend; nullptr puts a new default one back. Returns the previous one.
    static std::unique_ptr<AudioBackend> install(std::unique_ptr<AudioBackend> backend);
};

}  // namespace engine
