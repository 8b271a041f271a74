#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ErrorHandler.h"
#include "engine/Scene.h"
#include "engine/math/Color.h"
#include "engine/math/Size.h"

namespace engine {

class ActionManager;
class Renderer;
class Scheduler;
class TouchDispatcher;

// Runs the game: one running scene, scene changes with a fade, and the main loop.
//
// Time is the director's clock. step() advances it by one frame of 1/60 s; nothing
// reads the wall clock, so tests step frame by frame and every timing is exact.
//
// One frame: a pending scene change starts; queued touches are dispatched; per-frame
// updates and timers run; actions and delayed calls run in start order; frame
// listeners run (sound, store flush); the transition advances; the frame is drawn.
//
// Scene change order: the old scene gets onExitTransitionDidStart, the screen fades
// to the colour over the first half, the old scene gets onExit and is cleaned up and
// let go, the new one is made (a factory runs here) and gets onEnter, it fades in
// over the second half, then it gets onEnterTransitionDidFinish. Without a fade all of
// it happens at the start of the next frame.
class Director {
public:
    static constexpr double kFrameSeconds = 1.0 / 60.0;

    static Director& instance();
    static bool exists();
    // Ends the running scene (exit hooks, cleanup) and starts afresh: clock, scheduler,
    // actions, touches. Tests call it between cases.
    static void reset();

    ~Director();

    Scheduler& scheduler() { return *_scheduler; }
    ActionManager& actionManager() { return *_actions; }
    TouchDispatcher& touchDispatcher() { return *_touches; }
    Renderer& renderer() { return *_renderer; }
    void setRenderer(std::unique_ptr<Renderer> renderer);

    const Size& getWinSize() const { return _winSize; }
    void setWinSize(const Size& s) { _winSize = s; }

    // Seconds on the game clock since the start (or the last reset).
    double getTime() const { return static_cast<double>(_frame) * kFrameSeconds; }
    std::uint64_t getFrameCount() const { return _frame; }

    Scene* getRunningScene() const { return _running.get(); }
    ScenePtr getRunningScenePtr() const { return _running; }
    // The name (Node::getName) of the scene that ran before the current one ("" when none).
    const std::string& getPreviousSceneName() const { return _previousName; }
    bool isInTransition() const { return _transition.active || _pending.has; }

    // Puts a scene on at once (no fade): exit hooks of the old one, enter hooks of the new.
    void runWithScene(const ScenePtr& scene);
    void replaceScene(const ScenePtr& scene, double fadeSeconds = 0, Color3 color = {0, 0, 0});
    // As above; the scene is made at the switch point, after the old one is gone.
    void replaceScene(std::function<ScenePtr()> factory, double fadeSeconds = 0, Color3 color = {0, 0, 0});

    void step();
    void stepFrames(int frames);
    // Whole frames covering the seconds (rounded to the nearest frame).
    void stepSeconds(double seconds);
    // Draws the current state with the renderer.
    void drawFrame();

    // Callbacks run once a frame after the actions, by key (sound playback, store flush).
    void addFrameListener(const std::string& key, std::function<void(double)> fn);
    void removeFrameListener(const std::string& key);
    // Callbacks run by key at the start of every frame that is drawn, before the scene is
    // (none run when the renderer draws no pixels): a picture made from the scene itself,
    // such as a monitor's view of the room, is painted there, only when someone can see it.
    // One that throws goes to the error handler and the others still run.
    void addDrawListener(const std::string& key, std::function<void()> fn);
    void removeDrawListener(const std::string& key);

    // Runs fn inside a dispatch: an escaping exception goes to the error handler, and
    // nodes added to a running scene during it get onEnterTransitionDidFinish when the
    // outermost dispatch ends. Returns false when fn threw.
    bool runGuarded(DispatchKind kind, const Node* node, const std::function<void()>& fn);
    // Queues onEnterTransitionDidFinish for a node that joined a running scene.
    void deferEnterFinished(const NodePtr& node);

    // The colour over the screen while a fade runs (alpha 0 when none).
    Color4 fadeOverlay() const;

private:
    Director();
    void beginPendingChange();
    void switchScenes();
    void finishTransition();
    void advanceTransition(double dt);
    void flushDeferred();

    std::unique_ptr<Scheduler> _scheduler;
    std::unique_ptr<ActionManager> _actions;
    std::unique_ptr<TouchDispatcher> _touches;
    std::unique_ptr<Renderer> _renderer;
    Size _winSize{1280, 720};
    std::uint64_t _frame = 0;
    ScenePtr _running;
    std::string _previousName;

    struct Pending {
        bool has = false;
        std::function<ScenePtr()> factory;
        double fade = 0;
        double shownAt = -1;  // when the new scene's pictures on screen were first all there
        Color3 color;
    } _pending;
    struct Transition {
        bool active = false;
        bool switched = false;
        double elapsed = 0;
        double fade = 0;
        double shownAt = -1;  // when the new scene's pictures on screen were first all there
        Color3 color;
        std::function<ScenePtr()> factory;
    } _transition;

    std::vector<std::pair<std::string, std::function<void(double)>>> _listeners;
    std::vector<std::pair<std::string, std::function<void()>>> _drawListeners;
    std::vector<WeakNodePtr> _deferred;
    int _dispatchDepth = 0;
};

}  // namespace engine
