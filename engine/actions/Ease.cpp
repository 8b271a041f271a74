/*
 * Feeds eased progress straight to the inner action's update, so the inner step and its elapsed
 * time stay unused; start and stop are passed on.
 */
#include "engine/actions/Ease.h"

#include "engine/ScriptError.h"

namespace engine {

// The base is built first, so the duration is read before inner is moved from.
Ease::Ease(ActionIntervalPtr inner, const Easing& easing)
    : ActionInterval(inner ? inner->getDuration() : 0), _inner(std::move(inner)), _easing(easing) {}

void Ease::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (_inner) _inner->startWithTarget(target);
}

void Ease::stop() {
    if (_inner) _inner->stop();
    ActionInterval::stop();
}

void Ease::update(double t) {
    if (_inner && _target) _inner->update(_easing.apply(t));
}

ActionPtr Ease::clone() const {
    return create(_inner ? std::dynamic_pointer_cast<ActionInterval>(_inner->clone()) : nullptr, _easing);
}

ActionPtr Ease::reverse() const {
    if (!_inner) return create(nullptr, _easing.mirrored());
    auto back = std::dynamic_pointer_cast<ActionInterval>(_inner->reverse());
    // Reached when the reversed action is not an ActionInterval.
    if (!back) throw ScriptError("the reverse of an eased action has no length");
    return create(std::move(back), _easing.mirrored());
}

}  // namespace engine
