#pragma once

#include <cstdint>

namespace engine {

// An RGB tint, multiplied into a node's picture (white leaves it unchanged).
struct Color3 {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    constexpr bool operator==(const Color3& o) const = default;
};

struct Color4 {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;
    constexpr bool operator==(const Color4& o) const = default;
};

}  // namespace engine
