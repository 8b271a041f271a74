#pragma once

#include "engine/actions/Action.h"

namespace engine {

// Changes the node's opacity (0..255, clamped) from its present value to the given
// one. Opacity only: the node stays visible even at 0.
class FadeTo : public ActionInterval {
public:
    FadeTo(double duration, int opacity);
    static std::shared_ptr<FadeTo> create(double duration, int opacity) {
        return std::make_shared<FadeTo>(duration, opacity);
    }
    void startWithTarget(Node* target) override;
    void update(double t) override;
    ActionPtr clone() const override { return create(_duration, _end); }

protected:
    int _end;
    int _start = 255;
};

}  // namespace engine
