#pragma once

#include <deque>
#include <map>
#include <vector>

#include "engine/Node.h"
#include "engine/touch/Touch.h"

namespace engine {

class Scene;

// Multi-touch dispatch.
//
// Touch input is queued and handled at the start of a frame. A began is offered front
// to back in drawing order to the visible, running, touch-enabled nodes whose box holds
// the point (or that take touches anywhere) and whose clipping ancestors let it
// through. Each node passes it on, claims it, or swallows it (see TouchResult). A node
// that an earlier handler removed, hid or made deaf is skipped. A hit test that throws
// goes to the error handler and counts as a miss. Moves and the end go to the nodes
// that claimed or swallowed the began.
//
// The finger count is raised before a began is dispatched and lowered before an end is
// dispatched, so a handler sees "> 1" for a second finger and "0" at the last end.
class TouchDispatcher {
public:
    enum class Phase { Began, Moved, Ended, Cancelled };

    void queue(Phase phase, int id, const Vec2& point);
    void touchBegan(int id, const Vec2& p) { queue(Phase::Began, id, p); }
    void touchMoved(int id, const Vec2& p) { queue(Phase::Moved, id, p); }
    void touchEnded(int id, const Vec2& p) { queue(Phase::Ended, id, p); }
    void touchCancelled(int id, const Vec2& p) { queue(Phase::Cancelled, id, p); }

    // Handles the queued events against the scene (no node is offered a touch when it
    // is null). When a handler takes the scene off, the rest of the queue is dropped.
    void dispatchQueued(Scene* scene);
    // Cancels every finger down (a scene change does this).
    void cancelAll();
    // Drops queued input.
    void clearQueue() { _queue.clear(); }

    int fingerCount() const { return _fingers; }
    bool isFingerDown(int id) const { return _active.count(id) != 0; }
    // The nodes that would be offered a began at p, front first.
    std::vector<Node*> candidatesAt(Scene* scene, const Vec2& p) const;

private:
    struct Queued {
        Phase phase;
        int id;
        Vec2 point;
    };
    struct Active {
        Touch touch;
        std::vector<WeakNodePtr> owners;
    };

    void began(Scene* scene, int id, const Vec2& p);
    void movedOrEnded(Phase phase, int id, const Vec2& p);
    TouchEvent currentEvent() const;

    std::deque<Queued> _queue;
    std::map<int, Active> _active;
    int _fingers = 0;
};

}  // namespace engine
