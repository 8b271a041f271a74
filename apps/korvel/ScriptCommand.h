#pragma once

#include <string>
#include <variant>

#include <nlohmann/json.hpp>

#include "apps/korvel/ScriptTarget.h"

namespace korvel {

// One line of a touch script that acts on the running game, parsed. (Settings lines go
// into the script's Settings instead.)
struct ScriptCommand {
    struct Enter { std::string scene; nlohmann::json params = nlohmann::json::object(); };
    struct Frames { int count = 0; };  // `wait` is turned into whole frames as well
    struct Tap { ScriptTarget target; };
    struct Drag { ScriptTarget from, to; double seconds = 0.5; };
    struct Down { ScriptTarget target; int finger = 1; };
    struct Move { ScriptTarget target; int finger = 1; };
    struct Up { int finger = 1; };
    struct Back {};
    struct Dump { std::string what; };  // tree, layout, store or sounds

    using Action = std::variant<Back, Enter, Frames, Tap, Drag, Down, Move, Up, Dump>;

    int line = 0;      // line number in the script, from 1
    std::string text;  // the line as written, without its comment
    Action action;
};

}  // namespace korvel
