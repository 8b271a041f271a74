#pragma once

#include <filesystem>
#include <string>

#include "apps/korvel/Settings.h"

namespace korvel {

// What the command line asks the program to do.
struct Options {
    enum class Command { Play, Shot, Run };

    Command command = Command::Play;
    std::string scene;          // play (optional), shot
    std::filesystem::path out;  // shot: the PNG to write
    std::filesystem::path script;  // shot (optional), run
    std::filesystem::path store;   // the store's database file
    std::filesystem::path res;     // the resource folder (absolute); empty: KORVEL_RES_ROOT or the build's
    bool listMissing = false;      // list every picture not found, not only how many
    Settings settings;
};

}  // namespace korvel
