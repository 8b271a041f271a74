#include "engine/audio/AudioBackend.h"

#include "engine/audio/MixerAudio.h"

namespace engine {
namespace {

std::unique_ptr<AudioBackend> makeDefault() { return std::make_unique<MixerAudio>(MixerAudio::Output::Silent); }

// Never destroyed: sound services that outlive static destruction order may still stop
// their plays through it at exit.
std::unique_ptr<AudioBackend>& slot() {
    static auto* backend = new std::unique_ptr<AudioBackend>(makeDefault());
    return *backend;
}

}  // namespace

AudioBackend& AudioBackend::current() { return *slot(); }

std::unique_ptr<AudioBackend> AudioBackend::install(std::unique_ptr<AudioBackend> backend) {
    std::unique_ptr<AudioBackend> previous = std::move(slot());
    slot() = backend ? std::move(backend) : makeDefault();
    return previous;
}

}  // namespace engine
