/*
 * Two-component value type whose operators return new vectors, apart from += and -=, which change
 * the left side. distance() is built from operator- and length().
 */
#pragma once

#include <cmath>

namespace engine {

// A point or offset in some node's coordinate space (y grows upwards).
struct Vec2 {
    double x = 0;
    double y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(double px, double py) : x(px), y(py) {}

    constexpr Vec2 operator+(const Vec2& o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(const Vec2& o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(double k) const { return {x * k, y * k}; }
    constexpr Vec2 operator/(double k) const { return {x / k, y / k}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    Vec2& operator+=(const Vec2& o) { x += o.x; y += o.y; return *this; }
    Vec2& operator-=(const Vec2& o) { x -= o.x; y -= o.y; return *this; }
    // Compares both components exactly, with no tolerance, so results of rounded arithmetic may
    // differ although they look equal.
    constexpr bool operator==(const Vec2& o) const = default;

    // hypot avoids overflow in the squares of large components; (3, 4) gives 5.
    double length() const { return std::hypot(x, y); }
    double distance(const Vec2& o) const { return (*this - o).length(); }
};

}  // namespace engine
