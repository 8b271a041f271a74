#pragma once

#include <optional>
#include <string_view>

namespace engine {

// A timing curve: maps an action's progress t (0..1) to the progress it shows. Every
// curve starts at exactly 0 and ends at exactly 1; back and elastic curves go outside
// 0..1 on the way.
class Easing {
public:
    enum class Curve {
        Linear,
        SineIn,
        SineOut,
        SineInOut,
        BackIn,
        BackOut,
        ElasticOut,  // rate = period of the swing (0.3 when not given)
        In,          // t^rate
        Out,         // t^(1/rate)
        InOut,       // t^rate in the first half, mirrored in the second
    };

    Easing() = default;
    // A rate that is not a positive number takes the curve's default.
    explicit Easing(Curve curve, double rate = 0);

    // The curve of a name, any case: "sineIn", "sineOut", "sineInOut", "backIn",
    // "backOut", "elasticOut", "in", "out", "inOut"; nothing for other names.
    static std::optional<Curve> curveByName(std::string_view name);
    // Whether the curve reads a rate (the power curves and the elastic period).
    static bool usesRate(Curve curve);
    static double defaultRate(Curve curve);

    double apply(double t) const;
    // The curve for the same motion played backwards: 1 - f(1 - t).
    Easing mirrored() const;

    Curve curve() const { return _curve; }
    double rate() const { return _rate; }
    bool isMirrored() const { return _mirrored; }

private:
    double raw(double t) const;

    Curve _curve = Curve::Linear;
    double _rate = 1;
    bool _mirrored = false;
};

}  // namespace engine
