#pragma once

namespace engine {

// Width and height in a node's own units.
struct Size {
    double width = 0;
    double height = 0;

    constexpr Size() = default;
    constexpr Size(double w, double h) : width(w), height(h) {}
    constexpr bool operator==(const Size& o) const = default;
    constexpr Size operator*(double k) const { return {width * k, height * k}; }
};

}  // namespace engine
