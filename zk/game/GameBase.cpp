/*
 * Keeps one shared game object in a slot that current reads and install overwrites. A replaced
 * object lives on while someone still holds its pointer.
 */
#include "zk/game/GameBase.h"

#include <utility>

#include "engine/Director.h"
#include "engine/Log.h"

namespace zk {
namespace {

std::shared_ptr<GameBase>& slot() {
    // Built on the first call, so it is ready however early install or current runs.
    static std::shared_ptr<GameBase> game;
    return game;
}

}  // namespace

void GameBase::startup() {
    if (_started) {
        engine::Log::warning("[" + _tag + "] startup called again; ignored");
        return;
    }
    // Nothing resets this flag; a fresh start needs a new object.
    _started = true;
}

std::string GameBase::getPreSceneName() const {
    return engine::Director::exists() ? engine::Director::instance().getPreviousSceneName() : std::string();
}

std::shared_ptr<GameBase> GameBase::current() { return slot(); }

std::shared_ptr<GameBase> GameBase::installNew() {
    auto game = std::make_shared<GameBase>();
    install(game);
    return game;
}

void GameBase::install(std::shared_ptr<GameBase> game) { slot() = std::move(game); }

}  // namespace zk
