#pragma once

#include <cstdint>
#include <optional>

namespace korvel {

// What a run is set up with before the first scene: from the command line and from a
// script's settings lines. Unset values keep the program's defaults.
struct Settings {
    struct Date {
        int year = 0, month = 0, day = 0;
        bool operator==(const Date&) const = default;
    };
    struct Screen {
        int width = 0, height = 0;
        bool operator==(const Screen&) const = default;
    };

    std::optional<std::uint64_t> seed;
    std::optional<Date> date;
    std::optional<Screen> screen;
    std::optional<double> scale;

    // The values set here replace those of base.
    Settings over(const Settings& base) const {
        Settings s = base;
        if (seed) s.seed = seed;
        if (date) s.date = date;
        if (screen) s.screen = screen;
        if (scale) s.scale = scale;
        return s;
    }
};

}  // namespace korvel
