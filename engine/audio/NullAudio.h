#pragma once

#include "engine/audio/AudioBackend.h"

namespace engine {

// A backend that plays and decodes nothing: every play gets a fresh handle, so callers
// behave as they would with a device, and every file's length is left to the caller.
class NullAudio : public AudioBackend {
public:
    Clip load(const std::string&) override { return {}; }
    Handle play(const std::string&, bool, double) override { return ++_last; }
    void stop(Handle) override {}
    void setGain(Handle, double) override {}
    void setPan(Handle, double) override {}
    void seek(Handle, double) override {}
    void update() override {}

private:
    Handle _last = 0;
};

}  // namespace engine
