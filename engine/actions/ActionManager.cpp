#include "engine/actions/ActionManager.h"

#include <algorithm>

#include "engine/Director.h"
#include "engine/ErrorHandler.h"
#include "engine/Log.h"
#include "engine/actions/Action.h"

namespace engine {

void ActionManager::addAction(const ActionPtr& action, Node* target, bool paused) {
    if (!action || !target) return;
    WeakNodePtr weak = target->weak_from_this();
    if (weak.expired()) {
        Log::warning("runAction ignored: the node is not held by a shared pointer yet (called from its constructor?)");
        return;
    }
    if (isActionRunning(action)) removeAction(action);
    auto e = std::make_shared<Entry>();
    e->target = std::move(weak);
    e->raw = target;
    e->action = action;
    e->startFrame = Director::instance().getFrameCount();
    action->startWithTarget(target);
    _entries.push_back(e);
    _byTarget[target].push_back(e);
}

void ActionManager::markRemoved(const EntryPtr& e) {
    if (e->removed) return;
    e->removed = true;
    _hasRemoved = true;
    ActionPtr a = e->action;
    if (a) a->stop();
    auto it = _byTarget.find(e->raw);
    if (it != _byTarget.end()) {
        auto& v = it->second;
        v.erase(std::remove(v.begin(), v.end(), e), v.end());
        if (v.empty()) _byTarget.erase(it);
    }
}

void ActionManager::removeAction(const ActionPtr& action) {
    if (!action) return;
    for (auto& e : _entries)
        if (!e->removed && e->action == action) {
            markRemoved(e);
            return;
        }
}

void ActionManager::removeActionByTag(int tag, const Node* target) {
    auto it = _byTarget.find(target);
    if (it == _byTarget.end()) return;
    std::vector<EntryPtr> copy = it->second;
    for (auto& e : copy)
        if (e->action->getTag() == tag) {
            markRemoved(e);
            return;
        }
}

void ActionManager::removeAllActionsFromTarget(const Node* target) {
    auto it = _byTarget.find(target);
    if (it == _byTarget.end()) return;
    std::vector<EntryPtr> copy = it->second;
    for (auto& e : copy) markRemoved(e);
}

void ActionManager::removeAllActions() {
    std::vector<EntryPtr> copy = _entries;
    for (auto& e : copy) markRemoved(e);
    _kept.clear();
}

// Entries of a node that died without a cleanup stay until the next update drops them;
// a new node may meanwhile live at the same address, so every query skips them.
ActionPtr ActionManager::getActionByTag(int tag, const Node* target) const {
    auto it = _byTarget.find(target);
    if (it == _byTarget.end()) return nullptr;
    for (const auto& e : it->second)
        if (e->action->getTag() == tag && !e->target.expired()) return e->action;
    return nullptr;
}

std::size_t ActionManager::numberOfRunningActionsInTarget(const Node* target) const {
    auto it = _byTarget.find(target);
    if (it == _byTarget.end()) return 0;
    return static_cast<std::size_t>(
        std::count_if(it->second.begin(), it->second.end(), [](const EntryPtr& e) { return !e->target.expired(); }));
}

std::size_t ActionManager::numberOfRunningActions() const {
    std::size_t n = 0;
    for (const auto& [t, v] : _byTarget)
        n += static_cast<std::size_t>(
            std::count_if(v.begin(), v.end(), [](const EntryPtr& e) { return !e->target.expired(); }));
    return n;
}

bool ActionManager::isActionRunning(const ActionPtr& action) const {
    if (!action || !action->getTarget()) return false;
    auto it = _byTarget.find(action->getTarget());
    if (it == _byTarget.end()) return false;
    for (const auto& e : it->second)
        if (e->action == action && !e->target.expired()) return true;
    return false;
}

void ActionManager::keepTargetAlive(Node* target) {
    if (!target) return;
    _kept[target] = target->shared_from_this();
}

void ActionManager::releaseKeptTargets() {
    if (_kept.empty()) return;
    std::vector<NodePtr> done;
    for (auto it = _kept.begin(); it != _kept.end();) {
        if (!_byTarget.count(it->first)) {
            done.push_back(it->second);
            it = _kept.erase(it);
        } else {
            ++it;
        }
    }
    // A removed node whose actions have all ended is cleaned up now and let go.
    for (auto& n : done)
        if (!n->getParent()) n->cleanup();
}

void ActionManager::update(double dt, std::uint64_t frame) {
    Director& director = Director::instance();
    const std::size_t count = _entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The entries, their actions and their nodes lie apart in the heap: each is asked
        // for ahead (the entry two steps before it is used, its action and node one step
        // before), so the memory is read while the step before runs instead of stalling it.
        if (i + 2 < count) __builtin_prefetch(_entries[i + 2].get());
        if (i + 1 < count) {
            const Entry& next = *_entries[i + 1];
            __builtin_prefetch(next.action.get());
            __builtin_prefetch(next.raw);
        }
        // Entries leave _entries only after this loop, so the entry and the action it holds
        // outlive the step without a copy of either pointer, even when the step removes
        // the action or adds others (which may move the vector, not the entry).
        Entry& e = *_entries[i];
        if (e.removed || e.startFrame >= frame) continue;
        // Held through the step: the step may take the node out of the tree.
        NodePtr target = e.target.lock();
        if (!target) {
            markRemoved(_entries[i]);
            continue;
        }
        if (target->isPaused()) continue;
        Action* action = e.action.get();
        bool ok = director.runGuarded(DispatchKind::Action, target.get(), [action, dt] { action->step(dt); });
        if (e.removed) continue;
        if (!ok || action->isDone()) markRemoved(_entries[i]);
    }
    if (_hasRemoved) {
        _entries.erase(std::remove_if(_entries.begin(), _entries.end(), [](const EntryPtr& x) { return x->removed; }),
                       _entries.end());
        _hasRemoved = false;
    }
    releaseKeptTargets();
}

}  // namespace engine
