#include "zk/store/PlainTableReader.h"

#include <charconv>
#include <cstdint>
#include <string>

namespace zk {

using nlohmann::json;

std::optional<json> PlainTableReader::read(std::string_view text) {
    PlainTableReader reader(text);
    json out;
    reader.skipSpace();
    if (!reader.value(out, 0)) return std::nullopt;
    // Anything after the value is for the full reader to refuse.
    if (!reader.atEnd()) return std::nullopt;
    return out;
}

bool PlainTableReader::atEnd() {
    skipSpace();
    return _at == _end;
}

bool PlainTableReader::key(std::string& out) {
    skipSpace();
    if (_at == _end || *_at != '"') return false;
    out.clear();
    if (!text(out) || out.starts_with('@') || !take(':')) return false;
    skipSpace();
    return true;
}

void PlainTableReader::skipSpace() {
    while (_at != _end && (*_at == ' ' || *_at == '\n' || *_at == '\r' || *_at == '\t')) ++_at;
}

bool PlainTableReader::value(json& out, std::size_t depth) {
    if (_at == _end) return false;
    switch (*_at) {
    case '{':
        return object(out, depth + 1);
    case '[':
        return array(out, depth + 1);
    case '"':
        out = json::string_t();
        return text(out.get_ref<json::string_t&>());
    case 't':
        out = true;
        return word("true");
    case 'f':
        out = false;
        return word("false");
    case 'n':
        out = nullptr;
        return word("null");
    default:
        return number(out);
    }
}

bool PlainTableReader::word(std::string_view word) {
    if (static_cast<std::size_t>(_end - _at) < word.size() || std::string_view(_at, word.size()) != word) return false;
    _at += word.size();
    return true;
}

bool PlainTableReader::take(char c) {
    skipSpace();
    if (_at == _end || *_at != c) return false;
    ++_at;
    return true;
}

bool PlainTableReader::object(json& out, std::size_t depth) {
    if (depth > kMaxDepth) return false;
    ++_at;  // '{'
    out = json::object();
    auto& members = out.get_ref<json::object_t&>();
    if (take('}')) return true;
    std::string name;
    do {
        if (!key(name)) return false;
        // The writer writes keys in order: each one mostly goes at the end.
        const std::size_t before = members.size();
        auto slot = members.emplace_hint(members.end(), name, json());
        if (members.size() == before) return false;  // a key given twice
        if (!value(slot->second, depth)) return false;
    } while (take(','));
    return take('}');
}

bool PlainTableReader::array(json& out, std::size_t depth) {
    if (depth > kMaxDepth) return false;
    ++_at;  // '['
    out = json::array();
    auto& elements = out.get_ref<json::array_t&>();
    if (take(']')) return true;
    do {
        skipSpace();
        if (!value(elements.emplace_back(), depth)) return false;
    } while (take(','));
    return take(']');
}

bool PlainTableReader::text(std::string& out) {
    ++_at;  // '"'
    const char* start = _at;
    while (_at != _end) {
        const auto c = static_cast<unsigned char>(*_at);
        if (c == '"') {
            out.assign(start, _at);
            ++_at;
            return true;
        }
        // Escapes, control characters and anything beyond ASCII are for the full reader.
        if (c == '\\' || c < 0x20 || c >= 0x80) return false;
        ++_at;
    }
    return false;
}

bool PlainTableReader::number(json& out) {
    // JSON's form: -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?
    const char* start = _at;
    auto digit = [this] { return _at != _end && *_at >= '0' && *_at <= '9'; };
    const bool negative = _at != _end && *_at == '-';
    if (negative) ++_at;
    if (!digit()) return false;
    if (*_at == '0') {
        ++_at;
        if (digit()) return false;
    } else {
        while (digit()) ++_at;
    }
    bool whole = true;
    if (_at != _end && *_at == '.') {
        whole = false;
        ++_at;
        if (!digit()) return false;
        while (digit()) ++_at;
    }
    if (_at != _end && (*_at == 'e' || *_at == 'E')) {
        whole = false;
        ++_at;
        if (_at != _end && (*_at == '+' || *_at == '-')) ++_at;
        if (!digit()) return false;
        while (digit()) ++_at;
    }
    // As nlohmann's parser types them: a whole number without a sign is unsigned, one with a
    // sign signed, and anything else a double. A whole number beyond 64 bits, which it reads as a
    // double, and a double beyond the range of doubles, which it refuses, are left to it.
    if (whole && !negative) {
        std::uint64_t n = 0;
        auto [end, error] = std::from_chars(start, _at, n);
        if (error != std::errc() || end != _at) return false;
        out = n;
        return true;
    }
    if (whole) {
        std::int64_t n = 0;
        auto [end, error] = std::from_chars(start, _at, n);
        if (error != std::errc() || end != _at) return false;
        out = n;
        return true;
    }
    double d = 0;
    auto [end, error] = std::from_chars(start, _at, d);
    if (error != std::errc() || end != _at) return false;
    out = d;
    return true;
}

}  // namespace zk
