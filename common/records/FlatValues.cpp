/*
 * Copies two JSON values into one flat run of cells and later checks live values against it.
 * count, add and matches must agree on the walk: a value before its parts, and each key just
 * before its member. assign sizes the buffers with count and fills them with add, while equals
 * runs matches over both values. Keys and texts lie end to end in _text, and their cells hold the
 * start and length.
 */
#include "common/records/FlatValues.h"

#include <cstring>

namespace common {

using json = nlohmann::json;

void FlatValues::assign(const json& first, const json& second) {
    _cells.clear();
    _text.clear();
    _places.clear();
    // Sized first, so that the copy takes one block for each of its three parts instead of
    // growing them step by step: a layout read from the store copies every record at once.
    Sizes sizes;
    count(first, sizes);
    count(second, sizes);
    _cells.reserve(sizes.cells);
    // The 8 extra bytes are the zeros appended last, after all the text, so that matchesText can
    // read a full word even at the final key.
    _text.reserve(sizes.text + 8);
    _places.reserve(sizes.places);
    add(first);
    add(second);
    _text.append(8, '\0');
}

bool FlatValues::equals(const json& first, const json& second) const {
    std::size_t cell = 0;
    // One cursor runs on from first into second, as assign laid them out. Before any assign there
    // are no cells, so nothing matches, not even two nulls.
    return matches(first, cell) && matches(second, cell) && cell == _cells.size();
}

void FlatValues::count(const json& value, Sizes& sizes) {
    ++sizes.cells;
    switch (value.type()) {
    case json::value_t::object: {
        const auto& members = value.get_ref<const json::object_t&>();
        sizes.places += 1 + members.size();
        // One cell for each key; the members' own cells are counted by the recursive calls. In
        // all, {"a":1} makes 3 cells, 1 text byte and 2 places.
        sizes.cells += members.size();
        for (const auto& [key, member] : members) {
            sizes.text += key.size();
            count(member, sizes);
        }
        break;
    }
    case json::value_t::array: {
        const auto& elements = value.get_ref<const json::array_t&>();
        sizes.places += 2;
        for (const json& element : elements) count(element, sizes);
        break;
    }
    case json::value_t::string:
        sizes.text += value.get_ref<const json::string_t&>().size();
        break;
    default:
        break;
    }
}

// Fills the newest cell, so the caller must add that cell just before. The start is noted before
// the text is appended.
void FlatValues::addText(const std::string& text) {
    Cell& c = _cells.back();
    c.size = static_cast<std::uint32_t>(text.size());
    c.at = _text.size();
    _text += text;
}

void FlatValues::add(const json& value) {
    Cell& c = _cells.emplace_back();
    c.type = value.type();
    c.whole = 0;
    switch (value.type()) {
    case json::value_t::object: {
        const auto& members = value.get_ref<const json::object_t&>();
        // Set before the members are added: c refers into _cells, and appending further cells
        // could move them.
        c.size = static_cast<std::uint32_t>(members.size());
        _places.push_back(&members);
        for (const auto& [key, member] : members) {
            _places.push_back(&key);
            _cells.emplace_back().type = json::value_t::string;
            addText(key);
            add(member);
        }
        break;
    }
    case json::value_t::array: {
        const auto& elements = value.get_ref<const json::array_t&>();
        c.size = static_cast<std::uint32_t>(elements.size());
        _places.push_back(&elements);
        // The elements' block is allocated apart from the array object, so both addresses are kept
        // for fetchAhead.
        _places.push_back(elements.data());
        for (const json& element : elements) add(element);
        break;
    }
    case json::value_t::string:
        addText(value.get_ref<const json::string_t&>());
        break;
    case json::value_t::number_float:
        c.real = value.get<double>();
        break;
    case json::value_t::number_integer:
        c.integer = value.get<std::int64_t>();
        break;
    case json::value_t::number_unsigned:
        c.whole = value.get<std::uint64_t>();
        break;
    case json::value_t::boolean:
        c.truth = value.get<bool>();
        break;
    default:  // null, binary, discarded: the type alone
        break;
    }
}

bool FlatValues::matchesText(const std::string& text, const Cell& c) const {
    if (c.type != json::value_t::string || text.size() != c.size) return false;
    // Keys and texts are mostly short: up to eight bytes are compared as one word (a string's
    // buffer always has room for fifteen, and the copy's text ends in eight spare bytes).
    if (c.size <= 8) {
        std::uint64_t a = 0;
        std::uint64_t b = 0;
        std::memcpy(&a, text.data(), 8);
        std::memcpy(&b, _text.data() + c.at, 8);
        // Keeps only the text's own bytes: size 3 gives 0xFFFFFF, and size 0 gives 0, so two empty
        // texts match. Size 8 is handled apart because shifting a 64-bit value by 64 is undefined.
        const std::uint64_t mask = c.size == 8 ? ~std::uint64_t{0} : (std::uint64_t{1} << (8 * c.size)) - 1;
        return ((a ^ b) & mask) == 0;
    }
    return std::memcmp(text.data(), _text.data() + c.at, c.size) == 0;
}

bool FlatValues::matches(const json& value, std::size_t& cell) const {
    if (cell >= _cells.size()) return false;
    const Cell& c = _cells[cell++];
    // Signed and unsigned integers are different types here, so a 1 held as one does not match a 1
    // held as the other.
    if (c.type != value.type()) return false;
    switch (value.type()) {
    case json::value_t::object: {
        const auto& members = value.get_ref<const json::object_t&>();
        // With equal counts the loop can pair keys with cells one by one. Objects keep their keys
        // sorted, so the order of insertion does not matter.
        if (members.size() != c.size) return false;
        for (const auto& [key, member] : members) {
            if (cell >= _cells.size() || !matchesText(key, _cells[cell++])) return false;
            if (!matches(member, cell)) return false;
        }
        return true;
    }
    case json::value_t::array: {
        const auto& elements = value.get_ref<const json::array_t&>();
        if (elements.size() != c.size) return false;
        for (const json& element : elements)
            if (!matches(element, cell)) return false;
        return true;
    }
    case json::value_t::string:
        return matchesText(value.get_ref<const json::string_t&>(), c);
    case json::value_t::number_float:
        return value.get_ref<const json::number_float_t&>() == c.real;
    case json::value_t::number_integer:
        return value.get_ref<const json::number_integer_t&>() == c.integer;
    case json::value_t::number_unsigned:
        return value.get_ref<const json::number_unsigned_t&>() == c.whole;
    case json::value_t::boolean:
        return value.get_ref<const json::boolean_t&>() == c.truth;
    case json::value_t::null:
        return true;
    default:  // binary and discarded values are written again every time
        return false;
    }
}

}  // namespace common
