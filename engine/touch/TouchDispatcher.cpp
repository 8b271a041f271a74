#include "engine/touch/TouchDispatcher.h"

#include "engine/Director.h"
#include "engine/ErrorHandler.h"
#include "engine/Scene.h"

namespace engine {
void TouchDispatcher::queue(Phase phase, int id, const Vec2& point) { _queue.push_back({phase, id, point}); }

TouchEvent TouchDispatcher::currentEvent() const {
    TouchEvent e;
    for (const auto& [id, a] : _active) e.touches.push_back(a.touch);
    return e;
}

namespace {

// Adds the nodes below n that a touch at p may be offered to, front first: the children
// of depth 0 and above from the last drawn, then n, then those below 0. Hit tests may be
// game code: one that throws costs only its own node. The plain guard is used (not the
// director's) so that no deferred hook runs and changes the tree in the middle of this
// walk, and it calls in place: this runs for every node of the scene at every touch.
// Whether the children are reachable is asked only of a node that has children.
void collectCandidates(Node* n, const Vec2& p, std::vector<Node*>& frontToBack) {
    if (!n->isVisible()) return;
    const auto& kids = n->getSortedChildren();
    bool childrenReachable = false;
    if (!kids.empty())
        ErrorHandler::guardInPlace(DispatchKind::Touch, n, [&] { childrenReachable = n->allowsChildTouchAt(p); });
    std::size_t i = kids.size();
    if (childrenReachable)
        for (; i > 0 && kids[i - 1]->getLocalZOrder() >= 0; --i) collectCandidates(kids[i - 1], p, frontToBack);
    else
        while (i > 0 && kids[i - 1]->getLocalZOrder() >= 0) --i;
    if (n->isTouchEnabled() && n->isRunning()) {
        bool hit = n->isTouchAnywhere();
        if (!hit) ErrorHandler::guardInPlace(DispatchKind::Touch, n, [&] { hit = n->hitTest(p); });
        if (hit) frontToBack.push_back(n);
    }
    if (childrenReachable)
        for (; i > 0; --i) collectCandidates(kids[i - 1], p, frontToBack);
}

}  // namespace

std::vector<Node*> TouchDispatcher::candidatesAt(Scene* scene, const Vec2& p) const {
    std::vector<Node*> frontToBack;
    if (scene) collectCandidates(scene, p, frontToBack);
    return frontToBack;
}

void TouchDispatcher::began(Scene* scene, int id, const Vec2& p) {
    if (_active.count(id)) movedOrEnded(Phase::Cancelled, id, p);
    Active a;
    a.touch.id = id;
    a.touch.location = a.touch.previousLocation = a.touch.startLocation = p;
    _active[id] = a;
    ++_fingers;
    std::vector<Node*> raw = candidatesAt(scene, p);
    std::vector<WeakNodePtr> candidates;
    candidates.reserve(raw.size());
    for (Node* n : raw) candidates.push_back(n->weak_from_this());
    for (auto& w : candidates) {
        NodePtr n = w.lock();
        // A handler earlier in the list may have removed, hidden or silenced this node.
        if (!n || !n->isRunning() || !n->isTouchEnabled() || n->getScene() != scene || !n->isShownInTree())
            continue;
        auto it = _active.find(id);
        if (it == _active.end()) return;
        Touch t = it->second.touch;
        TouchEvent ev = currentEvent();
        TouchResult r = TouchResult::Pass;
        Director::instance().runGuarded(DispatchKind::Touch, n.get(), [&] { r = n->onTouchBegan(t, ev); });
        it = _active.find(id);
        if (it == _active.end()) return;
        if (r == TouchResult::Pass) continue;
        it->second.owners.push_back(w);
        if (r == TouchResult::Swallow) break;
    }
}

void TouchDispatcher::movedOrEnded(Phase phase, int id, const Vec2& p) {
    auto it = _active.find(id);
    if (it == _active.end()) return;
    it->second.touch.previousLocation = it->second.touch.location;
    it->second.touch.location = p;
    Touch t = it->second.touch;
    std::vector<WeakNodePtr> owners = it->second.owners;
    bool ending = phase == Phase::Ended || phase == Phase::Cancelled;
    TouchEvent ev = currentEvent();
    if (ending) {
        _active.erase(it);
        --_fingers;
    }
    for (auto& w : owners) {
        NodePtr n = w.lock();
        if (!n || !n->isRunning()) continue;
        Director::instance().runGuarded(DispatchKind::Touch, n.get(), [&] {
            if (phase == Phase::Moved) n->onTouchMoved(t, ev);
            else if (phase == Phase::Ended) n->onTouchEnded(t, ev);
            else n->onTouchCancelled(t, ev);
        });
    }
}

void TouchDispatcher::dispatchQueued(Scene* scene) {
    // A handler may change the scene at once; the old one is held until the loop ends
    // and the input queued for it is dropped.
    NodePtr hold = scene ? scene->shared_from_this() : nullptr;
    while (!_queue.empty()) {
        if (scene && !scene->isRunning()) {
            _queue.clear();
            break;
        }
        Queued q = _queue.front();
        _queue.pop_front();
        if (q.phase == Phase::Began) began(scene, q.id, q.point);
        else movedOrEnded(q.phase, q.id, q.point);
    }
}

void TouchDispatcher::cancelAll() {
    std::vector<int> ids;
    for (const auto& [id, a] : _active) ids.push_back(id);
    // A cancel handler may itself end other fingers; those are skipped.
    for (int id : ids) {
        auto it = _active.find(id);
        if (it != _active.end()) movedOrEnded(Phase::Cancelled, id, it->second.touch.location);
    }
}

}  // namespace engine
