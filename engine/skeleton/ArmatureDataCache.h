#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "engine/skeleton/ArmatureData.h"

namespace engine {

// Skeleton descriptions by data file name and armature name, so that code asking for
// ("bone/banwt", "banwt") gets the skeleton its data file describes. One instance serves
// the whole process.
//
// Where a description comes from, first found first: one added in code (tests); the
// skeleton file `<file>.json` under the resource folder (FileUtils), read once for each
// setting of the folders; the copy of that file a package ships inside the program
// (addShipped), for when the resource folder has none. A file that is missing, cannot be
// read or has faults is reported by one warning each (ArmatureFile says what is wrong);
// the armature asked for is then not found and the caller builds it empty.
class ArmatureDataCache {
public:
    // Larger skeleton files are refused unread.
    static constexpr std::uintmax_t kMaxFileBytes = 4u << 20;

    static ArmatureDataCache& instance();

    // Adds or replaces the description of data.name in file.
    void add(const std::string& file, ArmatureData data);
    // The text of file's skeleton file as the program ships it (kept, read when asked).
    void addShipped(const std::string& file, std::string_view text);
    std::optional<ArmatureData> find(const std::string& file, const std::string& armatureName);
    // Forgets everything added, shipped, read and reported.
    void clear();

private:
    ArmatureDataCache() = default;
    struct Loaded {
        std::uint64_t generation = 0;
        std::map<std::string, ArmatureData> armatures;
        std::set<std::string> faulty;  // left out with a warning already
        bool unusable = false;         // the whole file was reported
    };
    const Loaded& load(const std::string& file);
    void warnOnce(const std::string& text);

    std::map<std::pair<std::string, std::string>, ArmatureData> _added;
    std::map<std::string, std::string_view> _shipped;
    std::map<std::string, Loaded> _loaded;
    std::set<std::string> _warned;
};

}  // namespace engine
