#pragma once

#include "engine/audio/AudioBackend.h"

namespace engine {

// A backend that plays nothing: headless runs and tests. Every play gets a fresh
// handle, so callers behave as they would with a device.
class NullAudio : public AudioBackend {
public:
    Handle play(const std::string&, bool, double) override { return ++_last; }
    void stop(Handle) override {}
    void setGain(Handle, double) override {}

private:
    Handle _last = 0;
};

}  // namespace engine
