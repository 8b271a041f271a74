#pragma once

#include <string>

#include "common/bases/S_baseLamp.h"
#include "common/registry/HostPieceTraits.h"

namespace common {

// A lamp that a tap switches off and the next tap on again, with a click each way: lit,
// its picture shows at full colour; off, it is dimmed (kOffTint). As every switchable
// lamp, it starts lit on every visit.
class S_baseSwitchLamp : public S_baseLamp {
public:
    static constexpr const char* kOnSound = "sfx26104114";
    static constexpr const char* kOffSound = "sfx26104119";
    static constexpr engine::Color3 kOffTint{110, 110, 130};
    static constexpr engine::Color3 kOnTint{255, 255, 255};

    std::string TAG() const override { return "S_baseSwitchLamp"; }
    void configure(const HostPieceTraits& traits) { _traits = traits; }
    void loadDisplay() override;
    void openLight() override;
    // A lamp's look and click when it is switched on (lit) or off.
    static void show(engine::Sprite& lamp, bool lit, const HostPieceTraits& traits);
    void closeLight() override;

    HostPieceTraits _traits;
};

}  // namespace common
