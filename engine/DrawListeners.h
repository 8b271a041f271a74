#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// Callbacks run by key at the start of every frame that is drawn, before the scene is
// (the Director runs them; a renderer that draws no pixels runs none). A picture made from
// the scene itself, such as a monitor's view of the room, is painted here, only when
// someone can see it. A node that adds one removes it when it leaves the scene.
class DrawListeners {
public:
    static void add(const std::string& key, std::function<void()> fn);
    static void remove(const std::string& key);
    // Runs every listener as they stood when the run began (one may add or remove others);
    // an exception from one goes to the error handler and the others still run.
    static void runAll();

private:
    static std::vector<std::pair<std::string, std::function<void()>>>& all();
};

}  // namespace engine
