#pragma once

#include "engine/actions/Action.h"
#include "engine/math/Vec2.h"

namespace engine {

// Puts the node at a point in its parent's space, taking no time.
class Place : public ActionInstant {
public:
    explicit Place(const Vec2& position) : _position(position) {}
    static std::shared_ptr<Place> create(const Vec2& position) { return std::make_shared<Place>(position); }
    ActionPtr clone() const override { return create(_position); }

protected:
    void execute() override {
        if (_target) _target->setPosition(_position);
    }

private:
    Vec2 _position;
};

}  // namespace engine
