#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/records/Record.h"

namespace zk {
class PlainTableReader;
}

namespace common {

// A quick reader for the stored texts of a layout's records, as the store nearly always holds
// them: plain JSON (see zk::PlainTableReader), each text one record that reads back exactly as
// it was written: an object with a text `node`, params that are an object of which every param
// is kept, a child list (when there is one) that is not empty and holds only such records, and
// other fields that are kept, no key twice. Such a text is read straight into its Record, with
// the very values Record::listFromJson gives for the parsed text. For any other text it gives
// nothing, and the full reader must decide (and say what it drops or skips), so a damaged or
// unusual layout reads as it always did.
class RecordTextReader {
public:
    // The records of a list, one for each text in order; nothing when any text is not of the
    // form above.
    static std::optional<std::vector<RecordPtr>> readList(const std::vector<std::string>& texts);
    // One record; nullptr when the text is not of the form above.
    static RecordPtr read(std::string_view text);

private:
    static RecordPtr record(zk::PlainTableReader& in, int depth);
    // Whether a param or other field read is kept whole: a text no longer than a record keeps.
    static bool kept(const nlohmann::json& value);
};

}  // namespace common
