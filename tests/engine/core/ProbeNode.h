/*
 * Records what the engine does to a node, so that tests can check the order of events and the
 * values passed in. Each hook writes an entry to the journal and then either calls the base class
 * or runs a function the test has set. Several probes can share one journal, which puts their
 * events in a single order.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/touch/Touch.h"

namespace engine {

// A node for tests: writes its lifecycle hooks, touches and draws into a shared
// journal as "<name>:<event>", and runs the test's functions for touches and updates.
class ProbeNode : public Node {
public:
    using Journal = std::vector<std::string>;

    // The journal may be null; the probe then works as usual and records nothing.
    explicit ProbeNode(std::shared_ptr<Journal> journal, std::string name = "probe")
        : _journal(std::move(journal)) {
        setName(std::move(name));
    }
    // The default size lets a touch at (10, 10) land on an unmoved probe.
    static std::shared_ptr<ProbeNode> create(std::shared_ptr<Journal> journal, std::string name,
                                             const Size& size = {100, 100}) {
        auto n = std::make_shared<ProbeNode>(std::move(journal), std::move(name));
        n->setContentSize(size);
        return n;
    }
    std::string typeName() const override { return "Probe"; }

    void onEnter() override {
        // Noted before the base call, so this entry comes ahead of anything that call causes to be
        // written.
        note("enter");
        Node::onEnter();
    }
    void onEnterTransitionDidFinish() override {
        note("enterFinished");
        Node::onEnterTransitionDidFinish();
    }
    void onExitTransitionDidStart() override {
        note("exitStarted");
        Node::onExitTransitionDidStart();
    }
    void onExit() override {
        note("exit");
        Node::onExit();
    }
    void cleanup() override {
        // Tested before the base call, so cleaning up a node that is already cleaned up adds no
        // second entry.
        if (!isCleanedUp()) note("cleanup");
        Node::cleanup();
    }

    void update(double dt) override {
        note("update");
        if (onUpdate) onUpdate(dt);
    }

    TouchResult onTouchBegan(const Touch& touch, const TouchEvent& event) override {
        note("began");
        // Without a function the probe lets the touch pass, so a test that wants later events of
        // the touch has to set one.
        return began ? began(touch, event) : TouchResult::Pass;
    }
    void onTouchMoved(const Touch& touch, const TouchEvent& event) override {
        note("moved");
        if (moved) moved(touch, event);
    }
    void onTouchEnded(const Touch& touch, const TouchEvent& event) override {
        note("ended");
        if (ended) ended(touch, event);
    }
    void onTouchCancelled(const Touch& touch, const TouchEvent& event) override { note("cancelled"); }

    void draw(Renderer&, const AffineTransform& transform, const VisitState& state) override {
        note("draw");
        // Keeps the last draw only, and sends nothing to the renderer.
        drawnTransform = transform;
        drawnState = state;
    }

    void note(const std::string& event) {
        // Uses the name at the time of the event, so a renamed probe writes under its new name.
        if (_journal) _journal->push_back(getName() + ":" + event);
    }

    std::function<TouchResult(const Touch&, const TouchEvent&)> began;
    std::function<void(const Touch&, const TouchEvent&)> moved;
    std::function<void(const Touch&, const TouchEvent&)> ended;
    std::function<void(double)> onUpdate;
    AffineTransform drawnTransform;
    VisitState drawnState;

private:
    std::shared_ptr<Journal> _journal;
};

using ProbePtr = std::shared_ptr<ProbeNode>;

}  // namespace engine
