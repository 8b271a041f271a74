#pragma once

#include <optional>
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
//     change that a flat battery would lose), apart from the garage maze's ball place,
//     which is stored when the ball comes to rest.
class LayoutCheck {
public:
    // The records of a location: its layout's top-level records and the character table,
    // as JSON.
    struct Records {
        nlohmann::json layout;
        nlohmann::json roles;
        bool operator==(const Records&) const = default;
    };

    // The same records in the text form the store keeps them in (nothing where there is no
    // such text). Equal texts are equal records, so records need reading back only where
    // the texts differ; texts that differ may still hold equal records (1 and 1.0).
    struct Texts {
        std::optional<std::string> layout;
        std::optional<std::string> roles;
        // Whether both texts are there and equal to the other's.
        bool same(const Texts& other) const {
            return layout && roles && layout == other.layout && roles == other.roles;
        }
    };

    static std::vector<std::string> problems();

    // The records in memory now (the running location's layout).
    static Records inMemory();
    // The records the store holds for a layout key.
    static Records stored(const std::string& layoutKey);
    // Their texts, as the store would write the ones in memory and as it holds them.
    static Texts inMemoryText();
    static Texts storedText(const std::string& layoutKey);
    // The records stored texts stand for, as stored() reads them.
    static Records readBack(const Texts& stored);

    // Where two record lists first differ ("" when they are equal), for messages.
    static std::string firstDifference(const nlohmann::json& expected, const nlohmann::json& actual);
};

}  // namespace reliability
