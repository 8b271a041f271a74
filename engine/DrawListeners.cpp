/*
 * Keeps one process-wide list of keyed callbacks and runs them in the order they were added, each
 * under its own guard.
 */
#include "engine/DrawListeners.h"

#include <algorithm>

#include "engine/ErrorHandler.h"

namespace engine {

std::vector<std::pair<std::string, std::function<void()>>>& DrawListeners::all() {
    static std::vector<std::pair<std::string, std::function<void()>>> listeners;
    return listeners;
}

void DrawListeners::add(const std::string& key, std::function<void()> fn) {
    // A key is held once: adding it again replaces the old callback and puts the new one last.
    remove(key);
    all().emplace_back(key, std::move(fn));
}

void DrawListeners::remove(const std::string& key) {
    std::erase_if(all(), [&](const auto& p) { return p.first == key; });
}

void DrawListeners::runAll() {
    if (all().empty()) return;
    const std::vector<std::pair<std::string, std::function<void()>>> listeners = all();
    for (const auto& [key, fn] : listeners) ErrorHandler::guard(DispatchKind::Other, nullptr, fn);
}

}  // namespace engine
