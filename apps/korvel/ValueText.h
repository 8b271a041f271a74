#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "apps/korvel/Settings.h"
#include "engine/math/Vec2.h"

namespace korvel {

// Reads the values the command line and touch scripts are written with. Each reader
// takes the whole text or nothing: "12x" is not a number.
class ValueText {
public:
    // A finite decimal number ("3", "-0.5", "1e3").
    static std::optional<double> number(std::string_view text);
    // A whole number in decimal.
    static std::optional<long long> integer(std::string_view text);
    // A random seed: a whole number from 0 to 2^64 - 1.
    static std::optional<std::uint64_t> seed(std::string_view text);
    // A calendar date "YYYY-MM-DD" that exists (no 2023-02-29).
    static std::optional<Settings::Date> date(std::string_view text);
    // "X,Y": two numbers.
    static std::optional<engine::Vec2> point(std::string_view text);
    // A screen size of whole points, each side from 1 to kMaxScreenSide.
    static std::optional<Settings::Screen> screen(long long width, long long height);
    // "WxH", as the command line writes it.
    static std::optional<Settings::Screen> screen(std::string_view text);
    // A world scale above 0 and at most kMaxScale.
    static std::optional<double> scale(std::string_view text);

    static constexpr long long kMaxScreenSide = 8192;
    static constexpr double kMaxScale = 10;
};

}  // namespace korvel
