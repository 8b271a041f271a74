#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/Node.h"

namespace engine {

// Runs every action of every node, once a frame, in the order they were started.
//
// Targets are held weakly: an action never keeps its node alive, and once the node is
// gone its actions are dropped unstepped (and no query counts them, even when a new
// node takes the old one's address). A node no shared pointer holds yet (one still in
// its constructor) cannot run actions: the call is logged and ignored.
// An action whose step throws is reported to the error handler and dropped. An action started during a frame takes its
// first step in the next frame, so an action started at time t ends at t + duration.
// update(dt, frame) steps the actions started before frame `frame`.
class ActionManager {
public:
    void addAction(const ActionPtr& action, Node* target, bool paused = false);
    void removeAction(const ActionPtr& action);
    void removeActionByTag(int tag, const Node* target);
    void removeAllActionsFromTarget(const Node* target);
    void removeAllActions();
    ActionPtr getActionByTag(int tag, const Node* target) const;
    std::size_t numberOfRunningActionsInTarget(const Node* target) const;
    std::size_t numberOfRunningActions() const;
    // Whether the action is still held by the manager (started and not finished).
    bool isActionRunning(const ActionPtr& action) const;

    // Keeps a node that an action removed from its parent alive until its last action
    // ends; then the node is cleaned up and let go. Later steps of the sequence that
    // removed it still run.
    void keepTargetAlive(Node* target);

    void update(double dt, std::uint64_t frame);

private:
    struct Entry {
        WeakNodePtr target;
        const Node* raw = nullptr;
        ActionPtr action;
        std::uint64_t startFrame = 0;
        bool removed = false;
    };
    using EntryPtr = std::shared_ptr<Entry>;

    void markRemoved(const EntryPtr& e);
    void releaseKeptTargets();

    std::vector<EntryPtr> _entries;  // in start order
    std::unordered_map<const Node*, std::vector<EntryPtr>> _byTarget;
    std::unordered_map<const Node*, NodePtr> _kept;
    bool _hasRemoved = false;
};

}  // namespace engine
