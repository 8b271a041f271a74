#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/records/FlatValues.h"
#include "common/records/Record.h"

namespace common {

// The stored texts of a layout's list of records, one a top-level record (the store's
// text form, exactly as zk::TableText::encode writes each record's toJson), made again
// only where the records changed. Every record of the tree keeps its text with a copy
// of its own fields (type, params, other fields) as they were when the text was made; a
// record whose own fields are equal to the copy (same types and values throughout) and
// whose children kept their texts keeps its text, and one that changed is written again
// from its own fields and its children's texts. The copy is kept flat (FlatValues), so that
// comparing a record reads its fields and one array, not two trees. A ball rolling in a maze, its place
// saved in a cupboard of twenty records, thus encodes one small record a frame, not the
// cupboard or the layout.
class LayoutText {
public:
    // A record said to have changed (its own fields or its children), and the top-level
    // record said to hold it.
    struct Change {
        RecordPtr record;
        RecordPtr top;
    };

    // The texts of the list's records as it stands, in order (valid until the next call);
    // nothing when a record cannot be written as text (the log says why).
    std::optional<std::vector<std::string_view>> of(const std::vector<RecordPtr>& records);
    // The same, when the records named in changes are the only ones that changed since the
    // last call: only the top-level records holding them are compared with their copies, the
    // others keep their texts unread. Each change is checked first: the list must hold the
    // same records in the same order as at the last call, and each change's top must be one of
    // them and hold its record (the record itself, or in its tree of children). When any check
    // fails, every record is compared, as of() does.
    std::optional<std::vector<std::string_view>> ofChanged(const std::vector<RecordPtr>& records,
                                                           const std::vector<Change>& changes);
    // Forgets the kept texts.
    void clear() { _kept.clear(); }
    // Starts from the texts a list of records was just read from (texts[i] the text of
    // records[i], as the store holds it), so that a list read and written back unchanged is
    // not encoded again: each record keeps a copy of its fields as they are now, and its text
    // (for a record inside another one, made when first needed). The records must be the very
    // ones read from the texts, unchanged; a count that differs seeds nothing.
    void seed(const std::vector<RecordPtr>& records, std::vector<std::string> texts);

private:
    struct Kept {
        RecordPtr record;  // the live record, by identity
        std::string node;  // its own fields as they were when its text was made
        FlatValues fields;  // its params and other fields
        bool hadChildren = false;
        std::vector<Kept> child;
        std::string text;  // empty until made (a record's text is never empty)
        bool copied = false;  // node, fields and hadChildren hold the record's fields
    };
    static Kept copyOf(const RecordPtr& record);
    // Makes the text of a record whose copy is up to date, and of its children, where missing.
    static bool makeText(Kept& kept, std::size_t depth);
    // Writes a record's text again; its params are lent to the object written and given back.
    static bool encode(Kept& kept, Record& record, std::size_t depth);
    // Brings the kept texts of a list of records up to date; false when a record cannot be
    // written. changed tells whether any text, or the list itself, is not what it was.
    static bool update(std::vector<Kept>& kept, const std::vector<RecordPtr>& records, std::size_t depth,
                       bool& changed);
    static bool update(Kept& kept, Record& record, std::size_t depth, bool& changed);
    // Whether the list holds the very records kept, in the same order.
    bool keptInPlace(const std::vector<RecordPtr>& records) const;
    // The kept texts, in order.
    std::vector<std::string_view> texts() const;

    std::vector<Kept> _kept;
};

}  // namespace common
