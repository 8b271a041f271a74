#pragma once

#include <cmath>
#include <cstddef>

#include <nlohmann/json.hpp>

namespace test {

// Equal as values and as types all through: nlohmann's own == takes 1, 1u and 1.0 as equal,
// but each is written back differently, and so are -0.0 and 0.0.
inline bool sameTyped(const nlohmann::json& a, const nlohmann::json& b) {
    using nlohmann::json;
    if (a.type() != b.type()) return false;
    switch (a.type()) {
    case json::value_t::object: {
        if (a.size() != b.size()) return false;
        for (auto ia = a.begin(), ib = b.begin(); ia != a.end(); ++ia, ++ib)
            if (ia.key() != ib.key() || !sameTyped(*ia, *ib)) return false;
        return true;
    }
    case json::value_t::array: {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (!sameTyped(a[i], b[i])) return false;
        return true;
    }
    case json::value_t::number_float: {
        const double x = a.get<double>();
        const double y = b.get<double>();
        return x == y && std::signbit(x) == std::signbit(y);
    }
    default:
        return a == b;
    }
}

}  // namespace test
