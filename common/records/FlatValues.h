#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace common {

// A copy of two values (a record's params and other fields) kept flat: every array, object,
// key, text and number of them in one array of cells, in the order a walk of the values meets
// them, and every key and text in one string. It tells whether the values are still what they
// were, equal in type as well as value (1 and 1.0 are written differently) and key by key,
// reading the copy straight through instead of walking a second tree beside the values: every
// record of a layout is compared in every frame that writes it.
class FlatValues {
public:
    // Takes a copy of the values as they are now.
    void assign(const nlohmann::json& first, const nlohmann::json& second);
    // Whether the values are the ones copied: the same types, sizes, keys, texts and numbers
    // throughout. A number that is not a number (NaN) is never the same, nor a binary value.
    bool equals(const nlohmann::json& first, const nlohmann::json& second) const;
    // Asks the processor to fetch, ahead of a comparison, the memory where the values' parts
    // were when they were copied: a comparison then waits for many of them at once rather than
    // for one after another. A part since moved or gone costs nothing but the hint (a fetch
    // ahead never faults), and the comparison itself reads only the values.
    void fetchAhead() const {
        for (const void* p : _places) __builtin_prefetch(p);
    }

private:
    struct Cell {
        nlohmann::json::value_t type;
        std::uint32_t size = 0;  // members of an object, elements of an array, bytes of a text or key
        union {
            double real;
            std::int64_t integer;
            std::uint64_t whole;
            bool truth;
            std::size_t at;  // where a text or key starts in _text
        };
    };
    struct Sizes {
        std::size_t cells = 0;
        std::size_t text = 0;
        std::size_t places = 0;
    };
    // Adds up the cells, text bytes and places that add() makes of a value.
    static void count(const nlohmann::json& value, Sizes& sizes);
    void add(const nlohmann::json& value);
    void addText(const std::string& text);
    bool matches(const nlohmann::json& value, std::size_t& cell) const;
    bool matchesText(const std::string& text, const Cell& c) const;

    std::vector<Cell> _cells;
    std::string _text;
    std::vector<const void*> _places;  // where the values' containers and members were
};

}  // namespace common
