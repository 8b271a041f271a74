#pragma once

#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

namespace zk {

// A quick reader for the plain JSON text that the store's text form nearly always is: ASCII
// texts without escapes, no key beginning with '@' (so no integer-keyed or escaped tables),
// numbers in JSON's own form, nested at most kMaxDepth levels, no key twice in an object. For
// such a text it gives exactly what nlohmann's parser gives (the same values, of the same
// types: 1, 1u and 1.0 apart); for any other text it gives nothing, and the full reader must
// decide, whether the text is valid or not. It reads each text and number once, straight from
// the text into its place in the value, without a token buffer in between.
class PlainTableReader {
public:
    static std::optional<nlohmann::json> read(std::string_view text);

    // Deeper nesting is left to the full reader, which reads any depth without recursion.
    static constexpr std::size_t kMaxDepth = 128;

    // A reader at the start of text, for a reader of a value of a known shape that reads its
    // own parts and has this one read the values inside them. Each step is false when the text
    // is not of the plain form there (the reader is then at no particular place).
    explicit PlainTableReader(std::string_view text) : _at(text.data()), _end(text.data() + text.size()) {}
    // Reads one value at the current place (no space before it) into out; depth is how deep it is nested already
    // (a value nested more than kMaxDepth levels in all is not plain).
    bool value(nlohmann::json& out, std::size_t depth);
    // Reads an object's key and the ':' after it, up to its value; a key beginning with '@' is
    // not plain.
    bool key(std::string& out);
    // Skips space, then c if it comes next: whether it was there.
    bool take(char c);
    // Skips space: whether the text ends there.
    bool atEnd();

private:
    bool object(nlohmann::json& out, std::size_t depth);
    bool array(nlohmann::json& out, std::size_t depth);
    bool text(std::string& out);
    bool number(nlohmann::json& out);
    bool word(std::string_view word);
    void skipSpace();

    const char* _at;
    const char* _end;
};

}  // namespace zk
