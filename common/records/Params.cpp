/*
 * Turns loosely typed JSON values into finite numbers, flags, text and points. The keyed getters
 * find the key in an object and, except for text, pass the value on to the readers that take a
 * bare value, where usable() screens each number before it is converted. An empty optional travels
 * back up until an overload with a fallback replaces it. No state is kept between calls.
 */
#include "common/records/Params.h"

#include <cmath>
#include <string_view>

namespace common {

bool Params::usable(const nlohmann::json& v) {
    // The kind is tested first because get<double>() throws on text.
    if (!v.is_number()) return false;
    double d = v.get<double>();
    return std::isfinite(d) && std::fabs(d) <= kLimit;
}

std::optional<double> Params::numberOf(const nlohmann::json& v) {
    if (!usable(v)) return std::nullopt;
    return v.get<double>();
}

std::optional<int> Params::integerOf(const nlohmann::json& v) {
    if (!usable(v)) return std::nullopt;
    // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3. The kLimit bound keeps the cast
    // within a 32-bit int.
    return static_cast<int>(std::lround(v.get<double>()));
}

std::optional<bool> Params::booleanOf(const nlohmann::json& v) {
    if (v.is_boolean()) return v.get<bool>();
    // A number serves as a flag: 0 is false, 0.5 is true.
    if (usable(v)) return v.get<double>() != 0;
    return std::nullopt;
}

std::optional<engine::Vec2> Params::pointOf(const nlohmann::json& v) {
    if (v.is_array() && v.size() == 2 && usable(v[0]) && usable(v[1]))
        return engine::Vec2{v[0].get<double>(), v[1].get<double>()};
    // contains() must come before v["x"], since operator[] on a const object requires the key to
    // exist.
    if (v.is_object() && v.contains("x") && v.contains("y") && usable(v["x"]) && usable(v["y"]))
        return engine::Vec2{v["x"].get<double>(), v["y"].get<double>()};
    return std::nullopt;
}

// Keys are looked up as string views: the object's map compares them without measuring
// the C string again at every step of the search.
bool Params::has(const nlohmann::json& p, const char* key) {
    if (!p.is_object()) return false;
    auto it = p.find(std::string_view(key));
    // A key holding null counts as absent, while 0, false and empty text count as present.
    return it != p.end() && !it->is_null();
}

std::optional<double> Params::number(const nlohmann::json& p, const char* key) {
    if (!p.is_object()) return std::nullopt;
    auto it = p.find(std::string_view(key));
    if (it == p.end()) return std::nullopt;
    return numberOf(*it);
}

double Params::number(const nlohmann::json& p, const char* key, double fallback) {
    return number(p, key).value_or(fallback);
}

int Params::integer(const nlohmann::json& p, const char* key, int fallback) {
    auto n = number(p, key);
    return n ? static_cast<int>(std::lround(*n)) : fallback;
}

bool Params::boolean(const nlohmann::json& p, const char* key, bool fallback) {
    if (!p.is_object()) return fallback;
    auto it = p.find(std::string_view(key));
    if (it == p.end()) return fallback;
    return booleanOf(*it).value_or(fallback);
}

std::string Params::text(const nlohmann::json& p, const char* key, const std::string& fallback) {
    if (!p.is_object()) return fallback;
    auto it = p.find(std::string_view(key));
    // Numbers are not converted: a stored 5 gives the fallback.
    if (it == p.end() || !it->is_string()) return fallback;
    return it->get<std::string>();
}

std::optional<engine::Vec2> Params::point(const nlohmann::json& p, const char* key) {
    if (!p.is_object()) return std::nullopt;
    auto it = p.find(std::string_view(key));
    if (it == p.end()) return std::nullopt;
    return pointOf(*it);
}

engine::Vec2 Params::point(const nlohmann::json& p, const char* key, const engine::Vec2& fallback) {
    // The fallback replaces the whole point: [3, "a"] does not keep its 3.
    return point(p, key).value_or(fallback);
}

}  // namespace common
