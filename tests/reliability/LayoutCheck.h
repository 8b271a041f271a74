#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace reliability {

// The invariants of the saved layout of the running location, checked against the live
// scene: what a child's play must never break.
//
// problems() lists, one line each:
//   - a live scene object with a record whose record is not in the saved layout exactly
//     once, or not under its holder's record (a character: not in the character table
//     exactly once, or tied to another holder than the one it stands in, or, waiting
//     in the role bar, still naming a location or a holder);
//   - a record found twice in the layout (the same object saved in two places);
//   - a stored copy that differs from the layout in memory once a frame has passed (a
//     change that a flat battery would lose).
class LayoutCheck {
public:
    // The records of a location: its layout's top-level records and the character table,
    // as JSON.
    struct Records {
        nlohmann::json layout;
        nlohmann::json roles;
        bool operator==(const Records&) const = default;
    };

    static std::vector<std::string> problems();

    // The records in memory now (the running location's layout).
    static Records inMemory();
    // The records the store holds for a layout key.
    static Records stored(const std::string& layoutKey);

    // Where two record lists first differ ("" when they are equal), for messages.
    static std::string firstDifference(const nlohmann::json& expected, const nlohmann::json& actual);
};

}  // namespace reliability
