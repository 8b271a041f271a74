#pragma once

#include "engine/actions/ScaleTo.h"

namespace engine {

// Multiplies the node's scale by the factors (per axis) over the duration.
class ScaleBy : public ScaleTo {
public:
    ScaleBy(double duration, double kx, double ky) : ScaleTo(duration, kx, ky), _kx(kx), _ky(ky) {}
    static std::shared_ptr<ScaleBy> create(double duration, double k) { return create(duration, k, k); }
    static std::shared_ptr<ScaleBy> create(double duration, double kx, double ky) {
        return std::make_shared<ScaleBy>(duration, kx, ky);
    }
    void startWithTarget(Node* target) override;
    ActionPtr clone() const override { return create(_duration, _kx, _ky); }
    // Divides by the factors; a factor of 0 cannot be undone and throws ScriptError.
    ActionPtr reverse() const override;

private:
    double _kx, _ky;
};

}  // namespace engine
