#include "engine/audio/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int kMixVolume = MIX_MAX_VOLUME;

int mixVolume(double gain) {
    if (!std::isfinite(gain)) gain = 0;
    return static_cast<int>(std::lround(std::clamp(gain, 0.0, 1.0) * kMixVolume));
}

}  // namespace

MixerAudio::MixerAudio(Output output) : _output(output) {}

MixerAudio::~MixerAudio() {
    if (!_open) return;
    for (auto& [handle, voice] : _voices) halt(voice);
    _voices.clear();
    for (auto& [path, sound] : _sounds) {
        if (sound.chunk) Mix_FreeChunk(sound.chunk);
    }
    _sounds.clear();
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
    Mix_QuerySpec(&frequency, &format, &channels);
    _frequency = frequency > 0 ? frequency : kFrequency;
    _frameBytes = std::max(1, static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8) * std::max(1, channels));
    Mix_AllocateChannels(kMixerChannels);
    _open = true;
    return true;
}

// --- files -------------------------------------------------------------------------------------

const MixerAudio::Sound* MixerAudio::sound(const std::string& path) {
    const auto found = _sounds.find(path);
    if (found != _sounds.end()) return &found->second;
    Sound entry;
    entry.chunk = Mix_LoadWAV(path.c_str());
    if (!entry.chunk) {
        entry.clip = {Clip::Status::Undecodable, 0, Mix_GetError()};
    } else {
        const double frames = static_cast<double>(entry.chunk->alen / static_cast<Uint32>(_frameBytes));
        entry.clip = {Clip::Status::Loaded, frames / _frequency, {}};
    }
    return &_sounds.emplace(path, std::move(entry)).first->second;
}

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

bool MixerAudio::start(Voice& voice, unsigned offset) {
    if (voice.piece) Mix_FreeChunk(voice.piece);  // halts a channel still playing it
    voice.piece = nullptr;
    Mix_Chunk* whole = voice.sound->chunk;
    offset -= offset % static_cast<unsigned>(_frameBytes);
    if (offset >= whole->alen) return false;
    const int channel = freeChannel();
    if (channel < 0) return false;
    voice.piece = Mix_QuickLoad_RAW(whole->abuf + offset, whole->alen - offset);
    if (!voice.piece) return false;
    voice.channel = channel;
    // Volume and panning belong to the channel: set them before it starts sounding.
    applyGain(voice);
    applyPan(voice);
    if (Mix_PlayChannel(channel, voice.piece, voice.loop && offset == 0 ? -1 : 0) < 0) {
        Mix_FreeChunk(voice.piece);
        voice.piece = nullptr;
        return false;
    }
    return true;
}

void MixerAudio::halt(Voice& voice) {
    if (sounding(voice)) Mix_HaltChannel(voice.channel);
    if (voice.piece) Mix_FreeChunk(voice.piece);
    voice.piece = nullptr;
}

void MixerAudio::applyGain(const Voice& voice) const { Mix_Volume(voice.channel, mixVolume(voice.gain)); }

void MixerAudio::applyPan(const Voice& voice) const {
    const double pan = std::isfinite(voice.pan) ? std::clamp(voice.pan, -1.0, 1.0) : 0.0;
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
    if (found->clip.status != Clip::Status::Loaded) return 0;
    Voice voice;
    voice.sound = found;
    voice.loop = loop;
    voice.gain = gain;
    if (!start(voice, 0)) return 0;
    const Handle handle = ++_last;
    _voices.emplace(handle, voice);
    return handle;
}

void MixerAudio::stop(Handle handle) {
    const auto it = _voices.find(handle);
    if (it == _voices.end()) return;
    halt(it->second);
    _voices.erase(it);
}

void MixerAudio::setGain(Handle handle, double gain) {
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
    const auto it = _voices.find(handle);
    if (it == _voices.end()) return;
    Voice& voice = it->second;
    if (!std::isfinite(seconds) || seconds < 0) seconds = 0;
    halt(voice);
    const double frame = std::floor(seconds * _frequency);
    const double limit = static_cast<double>(voice.sound->chunk->alen);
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
}

}  // namespace engine
