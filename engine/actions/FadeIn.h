#pragma once

#include "engine/actions/FadeTo.h"

namespace engine {

// Fades the node to full opacity (255); the reverse fades it out.
class FadeIn : public FadeTo {
public:
    explicit FadeIn(double duration) : FadeTo(duration, 255) {}
    static std::shared_ptr<FadeIn> create(double duration) { return std::make_shared<FadeIn>(duration); }
    ActionPtr clone() const override { return create(_duration); }
    ActionPtr reverse() const override;
};

}  // namespace engine
