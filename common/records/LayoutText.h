#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/records/Record.h"

namespace common {

// The stored texts of a layout's list of records, one a top-level record (the store's
// text form, exactly as zk::TableText::encode writes each record's toJson), made again
// only where the records changed. Every record of the tree keeps its text with a copy
// of its own fields (type, params, other fields) as they were when the text was made; a
// record whose own fields are equal to the copy (same types and values throughout) and
// whose children kept their texts keeps its text, and one that changed is written again
// from its own fields and its children's texts. A ball rolling in a maze, its place
// saved in a cupboard of twenty records, thus encodes one small record a frame, not the
// cupboard or the layout.
class LayoutText {
public:
    // The texts of the list's records as it stands, in order (valid until the next call);
    // nothing when a record cannot be written as text (the log says why).
    std::optional<std::vector<std::string_view>> of(const std::vector<RecordPtr>& records);
    // Forgets the kept texts.
    void clear() { _kept.clear(); }

private:
    struct Kept {
        RecordPtr record;  // the live record, by identity
        std::string node;  // its own fields as they were when its text was made
        nlohmann::json params;
        nlohmann::json extra;
        bool hadChildren = false;
        std::vector<Kept> child;
        std::string text;
    };
    // Brings the kept texts of a list of records up to date; false when a record cannot be
    // written. changed tells whether any text, or the list itself, is not what it was.
    static bool update(std::vector<Kept>& kept, const std::vector<RecordPtr>& records, std::size_t depth,
                       bool& changed);
    static bool update(Kept& kept, const Record& record, std::size_t depth, bool& changed);

    std::vector<Kept> _kept;
};

}  // namespace common
