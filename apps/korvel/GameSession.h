#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "apps/korvel/Settings.h"
#include "engine/Scene.h"
#include "engine/math/Vec2.h"
#include "engine/touch/TouchDispatcher.h"

namespace korvel {

class Trace;

// The program's host around the game: puts the process-wide services back to their
// start, applies the run's settings, registers the location packages and runs start-up;
// then steps the game frame by frame, enters scenes, passes touches and the back key,
// and (when given a trace) reports scene changes, sounds, store writes and errors.
//
// One session is live at a time. Ending it leaves the running scene the normal way (its
// layout is stored) and closes the store.
class GameSession {
public:
    struct Config {
        // The store's database file; its folder is made when missing and is the
        // writable folder of the run. Empty: a session-only store, nothing written.
        std::filesystem::path storeFile;
        Settings settings;
        // Whether start-up goes on to the host's location list.
        bool enterLocationList = false;
    };

    static constexpr std::uint64_t kDefaultSeed = 1;
    static constexpr int kDefaultWidth = 1280;
    static constexpr int kDefaultHeight = 720;
    // Frames an enter may take to finish its transition before it is given up.
    static constexpr int kMaxEnterFrames = 600;

    explicit GameSession(Trace* trace = nullptr) : _trace(trace) {}
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // False when start-up stopped at an error (it has been reported).
    bool start(const Config& config);

    // One frame of 1/60 s, then the check for a new running scene.
    void step();
    void stepFrames(int frames);

    // Whether a scene of that name can be entered.
    static bool knowsScene(const std::string& name);
    // Enters the scene at once (no fade) and steps until its enter transition has
    // finished. False for a name no package offers (nothing changes then).
    bool enter(const std::string& name, const nlohmann::json& params);
    // The system back key: the running location scene's onKeypadBackHandler.
    void back();
    // Queues a touch event for the next frame.
    void touch(engine::TouchDispatcher::Phase phase, int finger, const engine::Vec2& point);

    double time() const;
    engine::Size screenSize() const;

private:
    void resetServices(const Config& config);
    void attachTrace();
    void detachTrace();
    void checkScene();

    Trace* _trace = nullptr;
    bool _started = false;
    std::weak_ptr<engine::Scene> _lastScene;
};

}  // namespace korvel
