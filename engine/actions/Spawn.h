#pragma once

#include <vector>

#include "engine/actions/Action.h"

namespace engine {

// Runs its members together; it ends with its longest member.
class Spawn : public ActionInterval {
public:
    explicit Spawn(std::vector<ActionPtr> members);
    static std::shared_ptr<Spawn> create(std::vector<ActionPtr> members);

    void startWithTarget(Node* target) override;
    void stop() override;
    double step(double dt) override;
    bool isDone() const override { return _done; }
    // Under an easing: runs up to t of the whole length.
    void update(double t) override { advanceTo(t); }
    ActionPtr clone() const override;
    ActionPtr reverse() const override;

private:
    // A member with its own end beside it, so a frame's step reads one list.
    struct Member {
        ActionPtr action;
        bool finished = false;
    };
    std::vector<Member> _members;
    bool _started = false;
    bool _done = false;
};

}  // namespace engine
