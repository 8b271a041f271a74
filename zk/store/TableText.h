#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace zk {

// The text form of a stored table: JSON text, pure data, never evaluated.
//
// In C++ a table is a nlohmann::json value:
//   - a JSON array is a dense list (element i is the table's entry i + 1);
//   - a JSON object whose keys are all decimal integers ("1", "3", "-2", "0"; no sign "+", no
//     leading zeros) is an integer-keyed table; entries it does not have are absent, never null;
//   - any other object is a table keyed by text.
//
// Arrays are written as JSON arrays. An integer-keyed object is written as an object tagged
// "@int": true whose other keys are the decimal keys, so that a reader knows the keys are numbers
// (a Lua-like host turns them back into integer keys) and this decoder gives back the same object
// with the same keys. A text key that begins with '@' is written with one more '@' in front, so no
// key of a caller's table can be mistaken for the tag. decode(encode(t)) == t for every table t.
class TableText {
public:
    // The text of a table, or nothing when the table cannot be written as JSON text (a string that
    // is not valid UTF-8); the reason is in the log.
    static std::optional<std::string> encode(const nlohmann::json& table);
    // The table a text stands for, or nothing when the text is not JSON.
    // Text that is not JSON gives nothing. Any depth of nesting is read without recursion.
    static std::optional<nlohmann::json> decode(std::string_view text);
    // True for the canonical decimal form of a whole number that fits in 64 bits.
    static bool isIntegerKey(std::string_view key);

    static constexpr std::string_view kIntegerTag = "@int";
};

}  // namespace zk
