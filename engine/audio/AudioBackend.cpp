#include "engine/audio/AudioBackend.h"

#include "engine/audio/NullAudio.h"

namespace engine {
namespace {

std::unique_ptr<AudioBackend>& slot() {
    static std::unique_ptr<AudioBackend> backend = std::make_unique<NullAudio>();
    return backend;
}

}  // namespace

AudioBackend& AudioBackend::current() { return *slot(); }

std::unique_ptr<AudioBackend> AudioBackend::install(std::unique_ptr<AudioBackend> backend) {
    std::unique_ptr<AudioBackend> previous = std::move(slot());
    slot() = backend ? std::move(backend) : std::make_unique<NullAudio>();
    return previous;
}

}  // namespace engine
