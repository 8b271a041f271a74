#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/math/Vec2.h"

namespace common {

// Reading the params of a record safely: stored data may hold a value of the wrong
// kind (a position as text, NaN, 1e308). Each getter gives the fallback for a missing
// key or a value it cannot use, so no piece is built from a broken number.
struct Params {
    // Finite numbers only, with |x| at most kLimit.
    static constexpr double kLimit = 1e7;

    static bool has(const nlohmann::json& p, const char* key);
    static std::optional<double> number(const nlohmann::json& p, const char* key);
    static double number(const nlohmann::json& p, const char* key, double fallback);
    static int integer(const nlohmann::json& p, const char* key, int fallback);
    static bool boolean(const nlohmann::json& p, const char* key, bool fallback = false);
    static std::string text(const nlohmann::json& p, const char* key, const std::string& fallback = "");
    // A point stored as [x, y] (or {"x":..,"y":..}).
    static std::optional<engine::Vec2> point(const nlohmann::json& p, const char* key);
    static engine::Vec2 point(const nlohmann::json& p, const char* key, const engine::Vec2& fallback);
    static nlohmann::json fromPoint(const engine::Vec2& v) { return nlohmann::json::array({v.x, v.y}); }
    // Whether a value is a usable number.
    static bool usable(const nlohmann::json& v);
    // The same readings of a value already found, for a reader that walks a record's
    // params once instead of looking each key up: nothing for a value it cannot use.
    static std::optional<double> numberOf(const nlohmann::json& v);
    static std::optional<int> integerOf(const nlohmann::json& v);
    static std::optional<bool> booleanOf(const nlohmann::json& v);
    static std::optional<engine::Vec2> pointOf(const nlohmann::json& v);
};

}  // namespace common
