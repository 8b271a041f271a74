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
    std::vector<ActionPtr> _members;
    std::vector<bool> _finished;
    double _leftover = 0;
    bool _done = false;
};

}  // namespace engine
