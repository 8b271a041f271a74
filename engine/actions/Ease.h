#pragma once

#include "engine/actions/Action.h"
#include "engine/actions/Easing.h"

namespace engine {

// Runs an action of fixed length along a timing curve: the inner action gets the eased
// progress. It lasts as long as the inner action.
class Ease : public ActionInterval {
public:
    Ease(ActionIntervalPtr inner, const Easing& easing);
    static std::shared_ptr<Ease> create(ActionIntervalPtr inner, const Easing& easing) {
        return std::make_shared<Ease>(std::move(inner), easing);
    }
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(double t) override;
    ActionPtr clone() const override;
    // The inner action reversed, on the mirrored curve: the same motion backwards.
    ActionPtr reverse() const override;
    const Easing& easing() const { return _easing; }
    const ActionIntervalPtr& inner() const { return _inner; }

private:
    ActionIntervalPtr _inner;
    Easing _easing;
};

}  // namespace engine
