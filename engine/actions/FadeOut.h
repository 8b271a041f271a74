#pragma once

#include "engine/actions/FadeTo.h"

namespace engine {

// Fades the node to opacity 0 without hiding it; the reverse fades it in.
class FadeOut : public FadeTo {
public:
    explicit FadeOut(double duration) : FadeTo(duration, 0) {}
    static std::shared_ptr<FadeOut> create(double duration) { return std::make_shared<FadeOut>(duration); }
    ActionPtr clone() const override { return create(_duration); }
    ActionPtr reverse() const override;
};

}  // namespace engine
