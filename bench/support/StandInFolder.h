#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace bench {

// A location to visit while listing the pictures the locations ask for.
struct Visit {
    std::string scene;
    nlohmann::json params = nlohmann::json::object();
};

// Enters each location in turn and draws two of its frames with the renderer in use (so
// that what only a drawn frame asks for is asked for too), then makes `folder` a resource
// folder: a copy of the build's res/ with a stand-in picture (support::StandInArt) for
// every picture that was not found. Returns how many were written; -1 when the folder
// cannot be made. Start-up (startOnce) and a renderer come first.
int writeStandInFolder(const std::filesystem::path& folder, const std::vector<Visit>& visits);

}  // namespace bench
