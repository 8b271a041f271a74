#pragma once

#include <vector>

#include "apps/korvel/ScriptCommand.h"
#include "apps/korvel/Settings.h"

namespace korvel {

// A parsed touch script: its settings and, in order, the lines that act on the game.
struct Script {
    Settings settings;
    std::vector<ScriptCommand> commands;
};

}  // namespace korvel
