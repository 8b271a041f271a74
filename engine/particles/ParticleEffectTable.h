#pragma once

#include <string>
#include <string_view>

#include "engine/particles/ParticleSettings.h"

namespace engine {

// The built-in descriptions of the named particle effects the locations start.
//
// A name that is not described gets defaultEffect() and one warning per name for the
// life of the process, so a typo shows in the log without flooding it.
class ParticleEffectTable {
public:
    // The description for name, or the default effect (logged once per name).
    static ParticleSettings lookup(const std::string& name);
    // Whether the table describes name.
    static bool contains(std::string_view name);
    // The effect used for names the table does not know: a short white burst.
    static ParticleSettings defaultEffect();
    // Logs "what" once per key; returns true when it logged.
    static bool warnOnce(const std::string& key, const std::string& what);
};

}  // namespace engine
