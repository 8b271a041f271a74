#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;
struct _Mix_Music;

namespace engine {

// The audio backend on SDL2_mixer. Effect and voice files (WAV, Ogg Vorbis, MP3, FLAC) are
// decoded whole into memory at their first load; each play runs on a mixer channel of its
// own, with its gain as the channel volume and its pan as the channel's panning. Decoded
// sounds are kept within a budget (kEffectBudgetBytes): past it, the sounds used longest ago
// that no play uses are let go, and releaseIdle() lets go of every one no play uses. A sound
// let go is decoded again when it is played again.
//
// Music is streamed: its file is read as it plays (SDL2_mixer's music stream), never decoded
// whole. The mixer has one music stream, so of the music plays going at one time the loudest
// is heard (the one already heard on a tie); the others follow their place in their file on
// the clock and take the stream, at that place, when they become the loudest. Music has no
// pan. loadMusic() opens the file only to tell its length.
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
    // About three minutes of decoded sound at the mixer's format.
    static constexpr std::size_t kEffectBudgetBytes = 32u << 20;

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
    Clip loadMusic(const std::string& path) override;
    Handle playMusic(const std::string& path, bool loop, double gain) override;
    void unloadMusic() override;
    void releaseIdle() override;

    // Plays that are still sounding (for tests).
    std::size_t voiceCount() const { return _voices.size(); }
    // Music plays still going, and the file the music stream plays ("" when none).
    std::size_t musicCount() const { return _tunes.size(); }
    const std::string& streamedMusic() const { return _streamPath; }
    // Bytes of decoded sound held, and the budget they are kept within.
    std::size_t decodedBytes() const { return _decodedBytes; }
    void setEffectBudget(std::size_t bytes) { _budget = bytes; }

private:
    struct Sound {
        Mix_Chunk* chunk = nullptr;  // nullptr once let go (or when it cannot be decoded)
        Clip clip;
        std::uint64_t used = 0;  // when it was last loaded or played, in calls
    };
    // A music play. Its place in its file is `offset` at `since` (SDL ticks, ms) plus the
    // time gone by since, wrapped when it loops.
    struct Tune {
        std::string path;
        double seconds = 0;  // the file's length; 0 when not known
        bool loop = false;
        double gain = 1;
        double offset = 0;
        std::uint64_t since = 0;
        bool failed = false;  // the stream could not play it; it is not tried again
    };
    struct Voice {
        const Sound* sound = nullptr;
        Mix_Chunk* piece = nullptr;  // the part of the sound the channel plays; owned
        int channel = -1;
        bool loop = false;  // after a seek the part plays once, then update() loops the whole
        double gain = 1;
        double pan = 0;
    };

    Sound* sound(const std::string& path);
    bool inUse(const Sound& sound) const;
    void letGo(Sound& sound);
    // Lets go of unused sounds (but `keep`), longest unused first, while more than `bytes` are held.
    void trim(std::size_t bytes, const Sound* keep = nullptr);
    double place(const Tune& tune) const;
    // Gives the music stream to the loudest music play, or stops it when none is heard.
    void chooseStream();
    void stopStream();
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
    std::uint64_t _calls = 0;
    std::size_t _decodedBytes = 0;
    std::size_t _budget = kEffectBudgetBytes;

    std::map<std::string, Clip> _musicClips;  // lengths told; no file is kept open for them
    std::map<Handle, Tune> _tunes;
    _Mix_Music* _stream = nullptr;
    std::string _streamPath;
    Handle _streaming = 0;
};

}  // namespace engine
