/*
 * Plays effects on mixer channels and music on the mixer's one stream, both through handles. An
 * effect goes from its path to a decoded sound in _sounds, and from there to a voice in _voices
 * whose piece points into the sound's memory, so trimming passes by sounds that a voice refers to.
 * Music plays live in _tunes as positions on the clock, and chooseStream() decides which of them
 * the stream carries. update() has to run regularly: it removes plays that ended, restarts loops
 * after a seek and picks the stream again.
 */
#include "engine/audio/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int kMixVolume = MIX_MAX_VOLUME;

// Maps a gain to the mixer's steps of 0 to 128: 0.5 gives 64, 1.7 is clamped to 128. NaN and
// infinities become 0, since clamp would let a NaN through to the cast.
int mixVolume(double gain) {
    if (!std::isfinite(gain)) gain = 0;
    return static_cast<int>(std::lround(std::clamp(gain, 0.0, 1.0) * kMixVolume));
}

}  // namespace

MixerAudio::MixerAudio(Output output) : _output(output) {}

MixerAudio::~MixerAudio() {
    if (!_open) return;
    // Voices go before sounds because their pieces point into the sounds' buffers, and chunks and
    // music are freed before the mixer that plays them is closed.
    for (auto& [handle, voice] : _voices) halt(voice);
    _voices.clear();
    for (auto& [path, sound] : _sounds) letGo(sound);
    _sounds.clear();
    _tunes.clear();
    stopStream();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerAudio::open(std::string& error) {
    if (_open) return true;
    if (_failed) {
        error = "the audio output could not be opened earlier";
        return false;
    }
    // The silent output is SDL's dummy driver, asked for by a hint that lives only for the
    // start of the audio subsystem, so a later device backend follows SDL_AUDIODRIVER again.
    if (_output == Output::Silent) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    const int started = SDL_InitSubSystem(SDL_INIT_AUDIO);
    if (_output == Output::Silent) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (started != 0) {
        error = std::string("cannot start audio: ") + SDL_GetError();
        _failed = true;
        return false;
    }
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3 | MIX_INIT_FLAC);
    if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, kChannels, kChunkFrames) != 0) {
        error = std::string("cannot open the audio output: ") + Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        _failed = true;
        return false;
    }
    int frequency = 0;
    int channels = 0;
    Uint16 format = 0;
    // The device may open with another format than the one asked for, so lengths and seek offsets
    // use the actual one. With 16-bit stereo a frame is 16 / 8 * 2 = 4 bytes.
    Mix_QuerySpec(&frequency, &format, &channels);
    _frequency = frequency > 0 ? frequency : kFrequency;
    _frameBytes = std::max(1, static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8) * std::max(1, channels));
    Mix_AllocateChannels(kMixerChannels);
    _open = true;
    return true;
}

// --- files -------------------------------------------------------------------------------------

MixerAudio::Sound* MixerAudio::sound(const std::string& path) {
    // Entries stay in the map after their chunk is let go, and std::map does not move them, so the
    // Sound pointers that voices hold stay valid.
    Sound& entry = _sounds[path];
    entry.used = ++_calls;
    // A sound let go earlier is decoded again; one that could not be decoded is not tried again.
    if (entry.chunk || entry.clip.status == Clip::Status::Undecodable) return &entry;
    entry.chunk = Mix_LoadWAV(path.c_str());
    if (!entry.chunk) {
        entry.clip = {Clip::Status::Undecodable, 0, Mix_GetError()};
        return &entry;
    }
    // alen counts bytes: 352800 bytes at 4 a frame are 88200 frames, or 2 seconds at 44100 Hz.
    const double frames = static_cast<double>(entry.chunk->alen / static_cast<Uint32>(_frameBytes));
    entry.clip = {Clip::Status::Loaded, frames / _frequency, {}};
    _decodedBytes += entry.chunk->alen;
    trim(_budget, &entry);  // the sound just asked for stays
    return &entry;
}

bool MixerAudio::inUse(const Sound& sound) const {
    return std::any_of(_voices.begin(), _voices.end(), [&](const auto& v) { return v.second.sound == &sound; });
}

void MixerAudio::letGo(Sound& sound) {
    if (!sound.chunk) return;
    _decodedBytes -= std::min<std::size_t>(_decodedBytes, sound.chunk->alen);
    Mix_FreeChunk(sound.chunk);
    sound.chunk = nullptr;
}

void MixerAudio::trim(std::size_t bytes, const Sound* keep) {
    while (_decodedBytes > bytes) {
        Sound* oldest = nullptr;
        for (auto& [path, entry] : _sounds) {
            if (entry.chunk && &entry != keep && (!oldest || entry.used < oldest->used) && !inUse(entry)) oldest = &entry;
        }
        if (!oldest) return;  // what is left is playing
        letGo(*oldest);
    }
}

void MixerAudio::releaseIdle() { trim(0); }

AudioBackend::Clip MixerAudio::load(const std::string& path) {
    std::string error;
    // Without a mixer nothing is decoded, and the caller keeps the lengths it knows.
    if (!open(error)) return {Clip::Status::NoDecoder, 0, error};
    return sound(path)->clip;
}

// --- plays -------------------------------------------------------------------------------------

bool MixerAudio::sounding(const Voice& voice) const {
    return voice.channel >= 0 && Mix_Playing(voice.channel) && Mix_GetChunk(voice.channel) == voice.piece;
}

// A voice whose channel has gone quiet no longer holds it: a new voice may take it, and the old
// one then sees another chunk there (sounding() is false for it).
int MixerAudio::freeChannel() const {
    for (int channel = 0; channel < kMixerChannels; ++channel) {
        if (!Mix_Playing(channel)) return channel;
    }
    return -1;
}

// Also restarts a voice that already had a piece. After false the voice holds no piece, so the
// caller can try another offset or drop it without freeing anything.
bool MixerAudio::start(Voice& voice, unsigned offset) {
    if (voice.piece) Mix_FreeChunk(voice.piece);  // halts a channel still playing it
    voice.piece = nullptr;
    Mix_Chunk* whole = voice.sound->chunk;
    // Rounded down to a whole frame, 4 bytes in 16-bit stereo: 10 becomes 8. A start inside a
    // frame would mix up the samples of the two sides.
    offset -= offset % static_cast<unsigned>(_frameBytes);
    if (offset >= whole->alen) return false;
    const int channel = freeChannel();
    if (channel < 0) return false;
    // The piece borrows the sound's buffer without copying it: freeing the piece leaves the sound
    // intact, but the sound must outlive the piece.
    voice.piece = Mix_QuickLoad_RAW(whole->abuf + offset, whole->alen - offset);
    if (!voice.piece) return false;
    voice.channel = channel;
    // Volume and panning belong to the channel: set them before it starts sounding.
    applyGain(voice);
    applyPan(voice);
    // Only a whole sound loops in the mixer. Looping a tail would repeat just that tail, so it
    // plays once and update() takes over.
    if (Mix_PlayChannel(channel, voice.piece, voice.loop && offset == 0 ? -1 : 0) < 0) {
        Mix_FreeChunk(voice.piece);
        voice.piece = nullptr;
        return false;
    }
    return true;
}

void MixerAudio::halt(Voice& voice) {
    // The channel may carry another voice by now; halting it unchecked would cut that one off.
    if (sounding(voice)) Mix_HaltChannel(voice.channel);
    if (voice.piece) Mix_FreeChunk(voice.piece);
    voice.piece = nullptr;
}

void MixerAudio::applyGain(const Voice& voice) const { Mix_Volume(voice.channel, mixVolume(voice.gain)); }

void MixerAudio::applyPan(const Voice& voice) const {
    const double pan = std::isfinite(voice.pan) ? std::clamp(voice.pan, -1.0, 1.0) : 0.0;
    // Only the far side is lowered: pan 0.5 gives left 128 and right 255, pan -1 gives left 255
    // and right 0.
    const double left = pan > 0 ? 1 - pan : 1;
    const double right = pan < 0 ? 1 + pan : 1;
    Mix_SetPanning(voice.channel, static_cast<Uint8>(std::lround(left * 255)),
                   static_cast<Uint8>(std::lround(right * 255)));
}

AudioBackend::Handle MixerAudio::play(const std::string& path, bool loop, double gain) {
    if (_output == Output::Silent) return 0;  // nothing would be heard: no channel is used
    std::string error;
    if (!open(error)) return 0;
    const Sound* found = sound(path);
    if (!found->chunk) return 0;
    Voice voice;
    voice.sound = found;
    voice.loop = loop;
    voice.gain = gain;
    if (!start(voice, 0)) return 0;
    // _last is shared with playMusic(), so a handle is in at most one of _voices and _tunes, and
    // counting from 1 keeps 0 for no play.
    const Handle handle = ++_last;
    _voices.emplace(handle, voice);
    return handle;
}

void MixerAudio::stop(Handle handle) {
    if (_tunes.erase(handle) > 0) {
        if (handle == _streaming) stopStream();
        chooseStream();
        return;
    }
    const auto it = _voices.find(handle);
    if (it == _voices.end()) return;
    halt(it->second);
    _voices.erase(it);
}

void MixerAudio::setGain(Handle handle, double gain) {
    if (const auto tune = _tunes.find(handle); tune != _tunes.end()) {
        // Gains are compared in mixer steps: 0.5 and 0.502 both give 64, so nothing is done.
        if (mixVolume(gain) == mixVolume(tune->second.gain)) return;
        tune->second.gain = gain;
        chooseStream();
        return;
    }
    const auto it = _voices.find(handle);
    if (it == _voices.end() || mixVolume(gain) == mixVolume(it->second.gain)) return;
    it->second.gain = gain;
    if (sounding(it->second)) applyGain(it->second);
}

void MixerAudio::setPan(Handle handle, double pan) {
    const auto it = _voices.find(handle);
    if (it == _voices.end() || pan == it->second.pan) return;
    it->second.pan = pan;
    if (sounding(it->second)) applyPan(it->second);
}

void MixerAudio::seek(Handle handle, double seconds) {
    if (!std::isfinite(seconds) || seconds < 0) seconds = 0;
    if (const auto tune = _tunes.find(handle); tune != _tunes.end()) {
        // Restarting the clock here also moves a play that is not being heard; it joins the stream
        // at the matching place later.
        tune->second.offset = seconds;
        tune->second.since = SDL_GetTicks64();
        if (handle == _streaming && Mix_SetMusicPosition(seconds) != 0) {
            stopStream();  // a file that cannot seek is started again at its place below
        }
        chooseStream();
        return;
    }
    const auto it = _voices.find(handle);
    if (it == _voices.end()) return;
    Voice& voice = it->second;
    halt(voice);
    const double frame = std::floor(seconds * _frequency);
    const double limit = static_cast<double>(voice.sound->chunk->alen);
    // The cap at the sound's length comes before the cast, so a huge time cannot overflow
    // unsigned. With 4-byte frames at 44100 Hz, 1.5 seconds is frame 66150, byte 264600.
    const unsigned offset = static_cast<unsigned>(std::min(frame * _frameBytes, limit));
    // At the very end a looping play goes on from its start; a plain one is over.
    if (!start(voice, offset) && !(voice.loop && start(voice, 0))) _voices.erase(it);
}

void MixerAudio::update() {
    for (auto it = _voices.begin(); it != _voices.end();) {
        Voice& voice = it->second;
        if (sounding(voice)) {
            ++it;
            continue;
        }
        // The part after a seek has played out: the loop goes on with the whole sound.
        if (voice.loop && start(voice, 0)) {
            ++it;
            continue;
        }
        halt(voice);
        it = _voices.erase(it);
    }
    // Music that does not loop is over at the end of its file.
    for (auto it = _tunes.begin(); it != _tunes.end();) {
        const Tune& tune = it->second;
        // The streamed play ends when the mixer says so, the others when the clock reaches their
        // length. With an unknown length of 0, an unheard play stays until it is stopped or gets
        // the stream and plays out.
        const bool over = !tune.loop && (it->first == _streaming ? !Mix_PlayingMusic()
                                                                 : tune.seconds > 0 && place(tune) >= tune.seconds);
        if (!over) {
            ++it;
            continue;
        }
        if (it->first == _streaming) stopStream();
        it = _tunes.erase(it);
    }
    chooseStream();
}

// --- music -------------------------------------------------------------------------------------

AudioBackend::Clip MixerAudio::loadMusic(const std::string& path) {
    std::string error;
    if (!open(error)) return {Clip::Status::NoDecoder, 0, error};
    const auto known = _musicClips.find(path);
    if (known != _musicClips.end()) return known->second;
    Clip clip;
    if (Mix_Music* music = Mix_LoadMUS(path.c_str())) {
        const double seconds = Mix_MusicDuration(music);
        // A stream whose length its format cannot tell keeps the length the caller knows.
        clip = seconds > 0 ? Clip{Clip::Status::Loaded, seconds, {}} : Clip{Clip::Status::NoDecoder, 0, "no length"};
        Mix_FreeMusic(music);
    } else {
        clip = {Clip::Status::Undecodable, 0, Mix_GetError()};
    }
    return _musicClips.emplace(path, clip).first->second;
}

AudioBackend::Handle MixerAudio::playMusic(const std::string& path, bool loop, double gain) {
    if (_output == Output::Silent) return 0;
    const Clip clip = loadMusic(path);
    // NoDecoder with the mixer open only means that the length is unknown, and such a file is
    // still played.
    if (clip.status == Clip::Status::Undecodable || !_open) return 0;
    Tune tune;
    tune.path = path;
    tune.seconds = clip.seconds;
    tune.loop = loop;
    tune.gain = gain;
    tune.since = SDL_GetTicks64();
    const Handle handle = ++_last;
    _tunes.emplace(handle, std::move(tune));
    chooseStream();
    return handle;
}

void MixerAudio::unloadMusic() {
    _musicClips.clear();
    if (!_streaming) stopStream();
}

double MixerAudio::place(const Tune& tune) const {
    const double t = tune.offset + static_cast<double>(SDL_GetTicks64() - tune.since) / 1000.0;
    // With offset 10 set 5 seconds ago, the place is 15 in a plain play and 3 in a loop of 12
    // seconds.
    return tune.loop && tune.seconds > 0 ? std::fmod(t, tune.seconds) : t;
}

void MixerAudio::stopStream() {
    if (_stream) {
        Mix_HaltMusic();
        Mix_FreeMusic(_stream);
    }
    _stream = nullptr;
    _streamPath.clear();
    _streaming = 0;
}

void MixerAudio::chooseStream() {
    Handle best = 0;
    int loudest = 0;
    for (const auto& [handle, tune] : _tunes) {
        const int volume = tune.failed ? 0 : mixVolume(tune.gain);
        // A louder play wins, so among equals the lowest handle stays unless the streaming one is
        // among them. Volume 0 cannot win, as loudest starts at 0.
        if (volume > loudest || (volume == loudest && volume > 0 && handle == _streaming)) {
            best = handle;
            loudest = volume;
        }
    }
    if (best == 0) {
        // The file stays loaded, so a play of the same path that becomes audible again needs no
        // new load.
        if (_streaming) Mix_HaltMusic();
        _streaming = 0;
        return;
    }
    Mix_VolumeMusic(loudest);
    if (best == _streaming) return;
    Tune& tune = _tunes.at(best);
    if (!_stream || _streamPath != tune.path) {
        stopStream();
        _stream = Mix_LoadMUS(tune.path.c_str());
        if (_stream) _streamPath = tune.path;
    }
    if (!_stream || Mix_PlayMusic(_stream, tune.loop ? -1 : 0) != 0) {
        // The tune keeps its handle but counts as silent from now on; another play can get the
        // stream at the next call, such as the one in update().
        tune.failed = true;
        stopStream();
        return;
    }
    Mix_VolumeMusic(loudest);
    const double at = place(tune);
    if (at > 0.001) Mix_SetMusicPosition(at);
    _streaming = best;
}

}  // namespace engine
