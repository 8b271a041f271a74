#pragma once

#include <memory>
#include <string>
#include <utility>

namespace zk {

// The base of the global `game` object.
//
// Each package load makes a new `game` (installNew), replacing the previous one; the
// scene the player came from is kept by the director, not by the object, so
// getPreSceneName() still names it after the replacement.
class GameBase {
public:
    GameBase() = default;
    virtual ~GameBase() = default;
    GameBase(const GameBase&) = delete;
    GameBase& operator=(const GameBase&) = delete;

    // The log tag, "game" for the objects that installNew makes.
    const std::string& TAG() const { return _tag; }
    void setTAG(std::string tag) { _tag = std::move(tag); }

    // Called once by start-up; a second call is logged and ignored. The base has
    // nothing to start: start-up goes on to the location chooser by itself.
    virtual void startup();
    bool isStarted() const { return _started; }

    // The name of the scene that ran before the current one ("" when none).
    std::string getPreSceneName() const;

    // The global `game`: nullptr before the first install.
    static std::shared_ptr<GameBase> current();
    // Makes a new object with TAG "game", stores it as the global `game` and returns it.
    static std::shared_ptr<GameBase> installNew();
    // Stores game (which may be a subclass) as the global `game`.
    static void install(std::shared_ptr<GameBase> game);

private:
    std::string _tag = "game";
    bool _started = false;
};

}  // namespace zk
