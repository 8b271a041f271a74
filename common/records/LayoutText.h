#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/records/Record.h"

namespace common {

// The stored text of a layout's list of records (the store's text form, as
// zk::TableText::encode writes Record::listToJson of the list), made again only where
// the list changed: each top-level record's text is kept with a copy of the record it
// was made from, and a record equal to its copy (same types and values throughout)
// keeps its text. A layout whose ball rolls in a maze thus encodes one record a frame,
// not the whole layout.
class LayoutText {
public:
    // The text of the list as it stands; nothing when a record cannot be written as text
    // (the log says why).
    std::optional<std::string> of(const std::vector<RecordPtr>& records);
    // Forgets the kept texts.
    void clear() { _kept.clear(); }

private:
    struct Kept {
        RecordPtr record;  // the live record, by identity
        RecordPtr copy;    // as it was when its text was made
        std::string text;
    };
    std::vector<Kept> _kept;
};

}  // namespace common
