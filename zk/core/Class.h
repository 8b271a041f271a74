#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/Director.h"
#include "engine/ErrorHandler.h"
#include "engine/Node.h"
#include "engine/touch/Touch.h"
#include "zk/core/PlanHandle.h"

namespace zk {

// What onTouchBegan answers: take the finger (its moves and end come to this node and
// nobody behind sees the touch), or pass it to the nodes behind. A bool converts to
// these: true takes, false passes.
inline constexpr int SIGN_TOUCH_BEGAN_SWALLOWS = 1;
inline constexpr int SIGN_TOUCH_BEGAN_NO_SWALLOWS = 0;

// The framework's class kinds: a class of the game derives from Class<Base>, where Base
// is an engine node type (ZNode, ZScene, ZSprite name the usual three), and is made with
// zk::create<T>(params).
//
// Hooks, each called by the framework, never by the engine directly:
//   ctor(params)             once, right after the object is made
//   onRender()               once, after ctor: builds the pictures and children
//   onEnterTransitionFinish  each time the node is in a scene whose enter transition has
//                            ended: when that transition ends, or for a node added to such
//                            a scene later, at the end of the dispatch that added it
//   onExitTransitionStart    when its scene starts to leave, or when the node is taken
//                            out of a running scene; once per stay in a scene
//   onDestructor             once, when the node is cleaned up (removed with cleanup, or
//                            its scene ends), or else when the last reference to it goes
// Enter and exit hooks run parent first, then the children in child order; onDestructor
// runs children first. Subclasses call the base first in ctor, onRender and onDestructor.
// The base's own hooks do nothing, so no teardown depends on that order.
//
// An exception escaping a hook goes to engine::ErrorHandler; the rest of the tree still
// gets its hooks.
template <class Base>
class Class : public Base {
    static_assert(std::is_base_of_v<engine::Node, Base>, "Class<Base> needs an engine node type");

public:
    // Answers the start of a touch instead of onTouchBegan: (the node, x, y) in screen
    // points, returning a touch sign.
    using TouchBeganFn = std::function<int(engine::Node& target, double x, double y)>;

    Class() = default;

    // The class name, for logs and error reports.
    virtual std::string TAG() const { return Base::typeName(); }
    std::string typeName() const override { return TAG(); }

    virtual void ctor(const nlohmann::json& params) {}
    virtual void onRender() {}
    virtual void onEnterTransitionFinish() {}
    virtual void onExitTransitionStart() {}
    virtual void onDestructor() {}

    // fn once after `seconds` of game time, owned by this node (see PlanHandle).
    PlanHandle plan(std::function<void()> fn, double seconds) { return PlanHandle::start(*this, std::move(fn), seconds); }

    // From now on the node takes part in touch dispatch. Like a touch listener of the
    // host, it is offered every touch on the screen (front to back in drawing order),
    // not only those on its box: its handler decides by the point, and passes what is
    // not its own. With fnBegan, that function answers the start of a touch in place of
    // onTouchBegan; moves and ends still go to onTouchMoved and onTouchEnded.
    void bindTouch(TouchBeganFn fnBegan = {}) {
        _fnBegan = std::move(fnBegan);
        this->setTouchEnabled(true);
        this->setTouchAnywhere(true);
    }

    // Touch hooks; points in screen points, touches = every finger down.
    virtual int onTouchBegan(double x, double y, const engine::TouchEvent& touches) {
        return SIGN_TOUCH_BEGAN_NO_SWALLOWS;
    }
    virtual void onTouchMoved(double x, double y, const engine::TouchEvent& touches) {}
    virtual void onTouchEnded(double x, double y, const engine::TouchEvent& touches) {}

    // --- the engine's side, mapped onto the hooks above ---
    // (The engine's touch overloads share the names of the hooks; a subclass that
    // overrides a hook hides them, which is intended: the engine calls them through its
    // own type.)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Woverloaded-virtual"
    engine::TouchResult onTouchBegan(const engine::Touch& touch, const engine::TouchEvent& event) final {
        int sign = _fnBegan ? _fnBegan(*this, touch.location.x, touch.location.y)
                            : onTouchBegan(touch.location.x, touch.location.y, event);
        return sign == SIGN_TOUCH_BEGAN_SWALLOWS ? engine::TouchResult::Swallow : engine::TouchResult::Pass;
    }
    void onTouchMoved(const engine::Touch& touch, const engine::TouchEvent& event) final {
        onTouchMoved(touch.location.x, touch.location.y, event);
    }
    void onTouchEnded(const engine::Touch& touch, const engine::TouchEvent& event) final {
        onTouchEnded(touch.location.x, touch.location.y, event);
    }
#pragma GCC diagnostic pop

    void onEnter() override {
        _enterHookDone = false;
        _exitHookDone = false;
        Base::onEnter();
    }

    void onEnterTransitionDidFinish() override {
        if (!_enterHookDone) {
            _enterHookDone = true;
            runHook([this] { onEnterTransitionFinish(); });
        }
        Base::onEnterTransitionDidFinish();
    }

    void onExitTransitionDidStart() override {
        if (!_exitHookDone) {
            _exitHookDone = true;
            runHook([this] { onExitTransitionStart(); });
        }
        Base::onExitTransitionDidStart();
    }

    void cleanup() override {
        if (this->isCleanedUp()) return;
        Base::cleanup();  // the children first, then this node's actions and schedules stop
        // The engine cleans a node up again after it was re-added; the teardown runs once.
        if (!_destructorDone) {
            _destructorDone = true;
            runHook([this] { onDestructor(); });
        }
        // Anything the teardown itself started on this node goes too.
        if (engine::Director::exists()) {
            this->stopAllActions();
            this->unscheduleAllCallbacks();
        }
    }

private:
    void runHook(const std::function<void()>& hook) {
        engine::ErrorHandler::guard(engine::DispatchKind::SceneHook, this, hook);
    }

    TouchBeganFn _fnBegan;
    bool _enterHookDone = false;
    bool _exitHookDone = false;
    bool _destructorDone = false;
};

// Makes an object of a framework class: ctor(params), then onRender.
//
// An exception escaping either goes to engine::ErrorHandler and the result is nullptr:
// a half-built object is never handed out. What it already holds is let go at once,
// and its onDestructor runs so that it can release what its ctor took (write
// onDestructor so that it copes with a partly built object).
//
// The object's onDestructor runs exactly once: when the engine cleans the node up, or,
// for a node that was never cleaned up, when its last reference goes.
template <class T>
std::shared_ptr<T> create(const nlohmann::json& params = nlohmann::json::object()) {
    std::shared_ptr<T> object(new T(), [](T* p) {
        if (!p->isCleanedUp()) engine::ErrorHandler::guard(engine::DispatchKind::SceneHook, p, [p] { p->cleanup(); });
        delete p;
    });
    bool built = engine::ErrorHandler::guard(engine::DispatchKind::Other, object.get(), [&] {
        object->ctor(params);
        object->onRender();
    });
    if (!built) return nullptr;
    return object;
}

}  // namespace zk
