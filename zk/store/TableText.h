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
    // is not valid UTF-8, or nesting deeper than kMaxDepth levels); the reason is in the log, one line.
    // Written without recursion. depth: how many arrays and objects the table sits in, for a
    // part of a larger table written on its own (see encodeWithMember).
    static std::optional<std::string> encode(const nlohmann::json& table, std::size_t depth = 0);
    // The text encode writes for the object with one more member, `key`, whose value is given
    // already as text (encode's output), for a caller that keeps the texts of a large table's
    // parts and puts them together. depth: how many arrays and objects the object sits in, so
    // that the whole is refused past kMaxDepth as encode refuses it. Nothing, with one line in
    // the log, when encode would refuse it, when the object holds `key` already, or when `key`
    // is a whole number (the object might then be one of integer keys).
    static std::optional<std::string> encodeWithMember(const nlohmann::json& object, std::string_view key,
                                                       std::string_view valueText, std::size_t depth);
    // The table a text stands for, or nothing when the text is not JSON.
    // Text that is not JSON gives nothing. Any depth of nesting is read without recursion.
    static std::optional<nlohmann::json> decode(std::string_view text);
    // For the text of a list that is cut or damaged part-way: the list of its entries that were
    // complete before the damage (possibly empty). Nothing when the text does not start a list.
    // A text that is whole JSON gives what decode gives, when it is a list.
    static std::optional<nlohmann::json> decodeLeading(std::string_view text);
    // True when the value nests more than `levels` arrays and objects inside one another (a number
    // or a text is 0 levels, [] is 1, [[1]] is 2). Measured without recursion.
    static bool deeperThan(const nlohmann::json& value, std::size_t levels);
    // True for the canonical decimal form of a whole number that fits in 64 bits.
    static bool isIntegerKey(std::string_view key);

    static constexpr std::string_view kIntegerTag = "@int";
    // The deepest nesting the text form writes. Anything read back from it (layouts with their
    // records cut at their own depth) stays well inside; copying, comparing and printing a value
    // of nlohmann::json recurse, so deeper values are refused rather than passed on.
    static constexpr std::size_t kMaxDepth = 512;
};

}  // namespace zk
