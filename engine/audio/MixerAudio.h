#pragma once

#include <map>
#include <string>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace engine {

// The audio backend on SDL2_mixer. Files (WAV, Ogg Vorbis, MP3, FLAC) are decoded whole
// into memory at their first load and kept; each play runs on a mixer channel of its own,
// with its gain as the channel volume and its pan as the channel's panning.
//
// Seeking: a mixer channel cannot jump inside a sound, so a seek restarts the channel on
// the part of the decoded sound from that time on. A looping play continues with the
// whole sound once that part has played out; the switch is made in update(), so the loop
// point after a seek may be late by up to one frame.
//
// Output::Device opens SDL's audio output (the driver SDL picks, or SDL_AUDIODRIVER);
// Output::Silent uses SDL's "dummy" driver and only decodes: it opens no device and plays
// nothing (play() answers 0).
// The mixer is opened at the first open(), load() or play(), not before; only one MixerAudio may
// have it open at a time (drop the previous backend before installing another).
class MixerAudio : public AudioBackend {
public:
    enum class Output { Device, Silent };

    static constexpr int kFrequency = 44100;
    static constexpr int kChannels = 2;
    static constexpr int kChunkFrames = 512;  // about 12 ms a mixing buffer
    static constexpr int kMixerChannels = 32;

    explicit MixerAudio(Output output);
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    // Opens the mixer when it is not open yet; false with the reason in `error`.
    bool open(std::string& error);
    bool isOpen() const { return _open; }

    Clip load(const std::string& path) override;
    Handle play(const std::string& path, bool loop, double gain) override;
    void stop(Handle handle) override;
    void setGain(Handle handle, double gain) override;
    void setPan(Handle handle, double pan) override;
    void seek(Handle handle, double seconds) override;
    void update() override;

    // Plays that are still sounding (for tests).
    std::size_t voiceCount() const { return _voices.size(); }

private:
    struct Sound {
        Mix_Chunk* chunk = nullptr;
        Clip clip;
    };
    struct Voice {
        const Sound* sound = nullptr;
        Mix_Chunk* piece = nullptr;  // the part of the sound the channel plays; owned
        int channel = -1;
        bool loop = false;  // after a seek the part plays once, then update() loops the whole
        double gain = 1;
        double pan = 0;
    };

    const Sound* sound(const std::string& path);
    bool sounding(const Voice& voice) const;
    int freeChannel() const;
    // Starts the voice's sound at the byte offset on a free channel; false when none.
    bool start(Voice& voice, unsigned offset);
    void halt(Voice& voice);
    void applyGain(const Voice& voice) const;
    void applyPan(const Voice& voice) const;

    Output _output;
    bool _open = false;
    bool _failed = false;  // opening failed once; it is not tried again
    int _frameBytes = 4;
    int _frequency = kFrequency;
    std::map<std::string, Sound> _sounds;
    std::map<Handle, Voice> _voices;
    Handle _last = 0;
};

}  // namespace engine
