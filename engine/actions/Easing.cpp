/*
 * Turns linear progress into eased progress. The constructor settles a usable rate once, apply
 * pins both ends and handles mirroring, and raw holds the bare formulas, which count on apply for
 * a t between 0 and 1.
 */
#include "engine/actions/Easing.h"

#include <cctype>
#include <cmath>
#include <numbers>
#include <string>

namespace engine {
namespace {

constexpr double kBackOvershoot = 1.70158;

struct NamedCurve {
    const char* name;  // lower case
    Easing::Curve curve;
};

// Keep the names in lower case: the lookup lowers only the name it is given, so a capital here
// would never match.
constexpr NamedCurve kNames[] = {
    {"sinein", Easing::Curve::SineIn},         {"sineout", Easing::Curve::SineOut},
    {"sineinout", Easing::Curve::SineInOut},   {"backin", Easing::Curve::BackIn},
    {"backout", Easing::Curve::BackOut},       {"elasticout", Easing::Curve::ElasticOut},
    {"in", Easing::Curve::In},                 {"out", Easing::Curve::Out},
    {"inout", Easing::Curve::InOut},
};

}  // namespace

Easing::Easing(Curve curve, double rate) : _curve(curve) {
    // Infinity and NaN fall back to the default too, so raw can divide by the rate.
    _rate = std::isfinite(rate) && rate > 0 ? rate : defaultRate(curve);
}

std::optional<Easing::Curve> Easing::curveByName(std::string_view name) {
    std::string lower(name);
    // tolower is undefined for negative values other than EOF, and a plain char may be negative,
    // hence the cast.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const auto& n : kNames)
        if (lower == n.name) return n.curve;
    return std::nullopt;
}

bool Easing::usesRate(Curve curve) {
    return curve == Curve::In || curve == Curve::Out || curve == Curve::InOut || curve == Curve::ElasticOut;
}

double Easing::defaultRate(Curve curve) {
    if (curve == Curve::ElasticOut) return 0.3;
    if (usesRate(curve)) return 2;
    return 1;
}

double Easing::apply(double t) const {
    if (t <= 0) return 0;
    // The formulas need not reach 1 by themselves: ElasticOut with period 0.3 gives about 1.0005
    // at t = 1.
    if (t >= 1) return 1;
    // With In at rate 2 and t = 0.25, the plain curve gives 0.0625 and the mirrored one 1 - 0.75^2
    // = 0.4375.
    return _mirrored ? 1 - raw(1 - t) : raw(t);
}

Easing Easing::mirrored() const {
    Easing e = *this;
    // Toggled rather than set, so mirroring twice gives back the first curve.
    e._mirrored = !_mirrored;
    return e;
}

double Easing::raw(double t) const {
    using std::numbers::pi;
    switch (_curve) {
        case Curve::Linear: return t;
        case Curve::SineIn: return 1 - std::cos(t * pi / 2);
        case Curve::SineOut: return std::sin(t * pi / 2);
        case Curve::SineInOut: return -0.5 * (std::cos(pi * t) - 1);
        // Negative until t reaches about 0.63, which is the pull back before the move.
        case Curve::BackIn: return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot);
        case Curve::BackOut: {
            double u = t - 1;
            return u * u * ((kBackOvershoot + 1) * u + kBackOvershoot) + 1;
        }
        case Curve::ElasticOut: {
            double period = _rate;
            return std::pow(2, -10 * t) * std::sin((t - period / 4) * 2 * pi / period) + 1;
        }
        case Curve::In: return std::pow(t, _rate);
        case Curve::Out: return std::pow(t, 1 / _rate);
        case Curve::InOut: {
            // Each half is stretched to a full power curve: at rate 2, t = 0.25 gives 0.125 and t
            // = 0.75 gives 0.875.
            double u = t * 2;
            if (u < 1) return 0.5 * std::pow(u, _rate);
            return 1 - 0.5 * std::pow(2 - u, _rate);
        }
    }
    return t;
}

}  // namespace engine
