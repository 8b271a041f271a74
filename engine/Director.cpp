/*
 * Drives the game frame by frame through step() and carries scene changes from request to finish.
 * A request waits in _pending and moves to _transition at the start of a frame; switchScenes then
 * swaps the scenes and finishTransition closes the change, at once without a fade or through
 * advanceTransition with one. Scene hooks and frame listeners run through runGuarded, which counts
 * nesting in _dispatchDepth so that enter hooks queued in _deferred wait for the outermost call to
 * end.
 */
#include "engine/Director.h"

#include <algorithm>
#include <cmath>

#include "engine/Scheduler.h"
#include "engine/actions/ActionManager.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/resources/TextureCache.h"
#include "engine/touch/TouchDispatcher.h"

namespace engine {
namespace {

std::unique_ptr<Director>& slot() {
    static std::unique_ptr<Director> d;
    return d;
}

// Removes the callback kept under key from a list of keyed callbacks.
template <class Listeners>
void dropKey(Listeners& listeners, const std::string& key) {
    std::erase_if(listeners, [&](const auto& p) { return p.first == key; });
}

}  // namespace

Director::Director()
    : _scheduler(std::make_unique<Scheduler>()),
      _actions(std::make_unique<ActionManager>()),
      _touches(std::make_unique<TouchDispatcher>()),
      _renderer(std::make_unique<NullRenderer>()) {}

// Defaulted here, where the member types are complete: the header only forward-declares them, and
// unique_ptr needs the full type to delete.
Director::~Director() = default;

Director& Director::instance() {
    auto& d = slot();
    if (!d) d.reset(new Director());
    return *d;
}

bool Director::exists() { return slot() != nullptr; }

void Director::reset() {
    auto& d = slot();
    if (!d) return;
    if (ScenePtr old = d->_running) {
        d->_touches->cancelAll();
        d->runGuarded(DispatchKind::SceneHook, old.get(), [&] {
            if (old->isRunning()) {
                old->onExitTransitionDidStart();
                old->onExit();
            }
            old->cleanup();
        });
        d->_running.reset();
    }
    d->_actions->removeAllActions();
    d->_scheduler->unscheduleAll();
    // The old director's queues die with it; nodes still alive elsewhere hold only
    // weak references into it.
    std::unique_ptr<Director> fresh(new Director());
    fresh->_winSize = d->_winSize;
    // The slot takes the new director before the old one is deleted, so code run by that deletion
    // finds the new one through instance(). Only the window size is carried over; renderer and
    // listeners start afresh.
    d = std::move(fresh);
}

void Director::setRenderer(std::unique_ptr<Renderer> renderer) {
    _renderer = renderer ? std::move(renderer) : std::make_unique<NullRenderer>();
}

void Director::runWithScene(const ScenePtr& scene) {
    _pending = {};
    _transition = {};
    // active stays false, so there is no overlay and the switch below happens at once. A null
    // scene leaves nothing running.
    _transition.factory = [scene] { return scene; };
    if (_running) {
        ScenePtr old = _running;
        runGuarded(DispatchKind::SceneHook, old.get(), [&] { old->onExitTransitionDidStart(); });
    }
    switchScenes();
    finishTransition();
}

void Director::replaceScene(const ScenePtr& scene, double fadeSeconds, Color3 color) {
    replaceScene(std::function<ScenePtr()>([scene] { return scene; }), fadeSeconds, color);
}

void Director::replaceScene(std::function<ScenePtr()> factory, double fadeSeconds, Color3 color) {
    _pending.has = true;
    _pending.factory = std::move(factory);
    _pending.fade = std::max(0.0, fadeSeconds);
    _pending.color = color;
}

void Director::beginPendingChange() {
    // A request made during a fade waits in _pending until that fade has ended; a later request
    // overwrites it.
    if (!_pending.has || _transition.active) return;
    _transition = {};
    _transition.active = true;
    _transition.fade = _pending.fade;
    _transition.color = _pending.color;
    _transition.factory = std::move(_pending.factory);
    // Cleared before the exit hook runs, so that a replaceScene called from the hook is kept for a
    // later frame.
    _pending = {};
    _touches->cancelAll();
    _touches->clearQueue();
    if (_running) {
        ScenePtr old = _running;
        runGuarded(DispatchKind::SceneHook, old.get(), [&] { old->onExitTransitionDidStart(); });
    }
    if (_transition.fade <= 0) {
        switchScenes();
        finishTransition();
    }
}

void Director::switchScenes() {
    if (ScenePtr old = _running) {
        _previousName = old->getName();
        runGuarded(DispatchKind::SceneHook, old.get(), [&] {
            old->onExit();
            old->cleanup();
        });
        _running.reset();
    }
    // The local old is out of scope by now, so a scene nobody else holds is destroyed before the
    // factory makes the next one.
    ScenePtr next;
    if (_transition.factory) runGuarded(DispatchKind::SceneHook, nullptr, [&] { next = _transition.factory(); });
    _transition.switched = true;
    // A factory that threw or returned null leaves no running scene; the transition still counts
    // as switched and can end.
    if (!next) return;
    _running = next;
    runGuarded(DispatchKind::SceneHook, next.get(), [&] { next->onEnter(); });
}

void Director::finishTransition() {
    _transition.active = false;
    // The factory may have captured the scene it returned, so dropping it lets that reference go.
    _transition.factory = nullptr;
    if (ScenePtr s = _running)
        runGuarded(DispatchKind::SceneHook, s.get(), [&] { s->onEnterTransitionDidFinish(); });
}

void Director::advanceTransition(double dt) {
    if (!_transition.active) return;
    _transition.elapsed += dt;
    double half = _transition.fade / 2;
    // Two separate tests, so that one step can pass both: a fade of 0.01 s is shorter than a frame
    // of 1/60 s and switches and finishes in the same call. The 1e-9 absorbs rounding in the
    // summed elapsed time.
    if (!_transition.switched && _transition.elapsed >= half - 1e-9) switchScenes();
    if (_transition.switched && _transition.elapsed >= _transition.fade - 1e-9) finishTransition();
}

Color4 Director::fadeOverlay() const {
    if (!_transition.active || _transition.fade <= 0) return {0, 0, 0, 0};
    double half = _transition.fade / 2;
    double e = _transition.elapsed;
    // Rises from 0 to 1 up to the middle, then falls back: in a 1 s fade, 0.25 s and 0.75 s both
    // give 0.5, an alpha of 128.
    double a = e < half ? e / half : std::max(0.0, 1.0 - (e - half) / half);
    return {_transition.color.r, _transition.color.g, _transition.color.b,
            static_cast<std::uint8_t>(std::lround(std::clamp(a, 0.0, 1.0) * 255))};
}

void Director::step() {
    ++_frame;
    const double dt = kFrameSeconds;
    beginPendingChange();
    // Touches reach the scene only outside a fade; those queued during one are dropped, not saved
    // for the new scene.
    if (!_transition.active) _touches->dispatchQueued(_running.get());
    else _touches->clearQueue();
    _scheduler->update(dt, _frame);
    flushDeferred();
    _actions->update(dt, _frame);
    flushDeferred();
    // A copy, since a callback may add or remove listeners; one removed during the loop still runs
    // this frame.
    std::vector<std::pair<std::string, std::function<void(double)>>> listeners = _listeners;
    for (auto& [key, fn] : listeners) runGuarded(DispatchKind::Update, nullptr, [&] { fn(dt); });
    advanceTransition(dt);
    drawFrame();
}

void Director::stepFrames(int frames) {
    for (int i = 0; i < frames; ++i) step();
}

void Director::stepSeconds(double seconds) { stepFrames(static_cast<int>(std::lround(seconds / kFrameSeconds))); }

void Director::drawFrame() {
    if (!_renderer->drawsPixels()) return;
    if (!_drawListeners.empty()) {
        // As they stood when the frame began: one may add or remove others.
        const std::vector<std::pair<std::string, std::function<void()>>> listeners = _drawListeners;
        for (const auto& [key, fn] : listeners) ErrorHandler::guard(DispatchKind::Other, nullptr, fn);
    }
    _renderer->beginFrame(_winSize, {0, 0, 0, 255});
    // A draw() that throws loses the rest of that frame's picture, not the game.
    if (ScenePtr s = _running)
        ErrorHandler::guard(DispatchKind::Other, s.get(),
                            [&] { s->visit(*_renderer, AffineTransform::identity(), VisitState{}); });
    Color4 fade = fadeOverlay();
    if (_renderer->decodesAhead() && _transition.active && _transition.switched && _transition.fade > 0) {
        // The new scene shows once the pictures on screen are decoded (or when the fade
        // ends): till then the fade stays dark, and from then it clears over what is
        // left of it. The game's clock and the transition's end do not move.
        if (_transition.shownAt < 0 && _renderer->picturesWaiting() == 0)
            _transition.shownAt = std::max(_transition.elapsed, _transition.fade / 2);
        if (_transition.shownAt < 0) {
            fade.a = 255;
        } else {
            // In a 1 s fade with the pictures ready at 0.7 s, left is 0.3, so at 0.85 s a is 0.15
            // / 0.3, half dark. When next to nothing is left, the overlay is dropped instead of
            // dividing by zero.
            const double left = _transition.fade - _transition.shownAt;
            const double a = left > 1e-9 ? (_transition.fade - _transition.elapsed) / left : 0.0;
            fade.a = static_cast<std::uint8_t>(std::lround(std::clamp(a, 0.0, 1.0) * 255));
        }
    }
    if (fade.a > 0) _renderer->fillScreen(fade);
    _renderer->endFrame();
    // The frame's drawing steps hold their own references, so idle pictures' pixels can
    // go now.
    TextureCache::instance().frameDrawn();
}

void Director::addFrameListener(const std::string& key, std::function<void(double)> fn) {
    removeFrameListener(key);
    _listeners.emplace_back(key, std::move(fn));
}

void Director::removeFrameListener(const std::string& key) { dropKey(_listeners, key); }

void Director::addDrawListener(const std::string& key, std::function<void()> fn) {
    removeDrawListener(key);
    _drawListeners.emplace_back(key, std::move(fn));
}

void Director::removeDrawListener(const std::string& key) { dropKey(_drawListeners, key); }

bool Director::runGuarded(DispatchKind kind, const Node* node, const std::function<void()>& fn) {
    ++_dispatchDepth;
    bool ok = ErrorHandler::guard(kind, node, fn);
    --_dispatchDepth;
    // Checked here so that the common case, nothing queued, costs no call.
    if (_dispatchDepth == 0 && !_deferred.empty()) flushDeferred();
    return ok;
}

void Director::deferEnterFinished(const NodePtr& node) {
    if (!node) return;
    _deferred.push_back(node);
    // Outside any dispatch the hook runs before this returns.
    if (_dispatchDepth == 0) flushDeferred();
}

void Director::flushDeferred() {
    while (!_deferred.empty()) {
        std::vector<WeakNodePtr> batch;
        batch.swap(_deferred);
        for (auto& w : batch) {
            NodePtr n = w.lock();
            // The node may have died, left the scene or got its hook through a parent since it was
            // queued.
            if (!n || !n->isRunning() || n->hasEnterTransitionFinished()) continue;
            Scene* s = n->getScene();
            // While the scene itself is still entering, the node is passed over: the scene's own
            // hook walks down to it later.
            if (!s || !s->isEnterTransitionFinished()) continue;
            // Raised so that a runGuarded inside the hook does not start a nested flush; whatever
            // the hook queues is taken by the while loop.
            ++_dispatchDepth;
            ErrorHandler::guard(DispatchKind::SceneHook, n.get(), [&] { n->onEnterTransitionDidFinish(); });
            --_dispatchDepth;
        }
    }
}

}  // namespace engine
