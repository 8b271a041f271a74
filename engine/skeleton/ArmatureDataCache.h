#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>

#include "engine/skeleton/ArmatureData.h"

namespace engine {

// Skeleton descriptions by data file name and armature name, so that code asking for
// ("bone/banwt", "banwt") finds the description a package registered under it.
// One instance serves the whole process.
class ArmatureDataCache {
public:
    static ArmatureDataCache& instance();

    // Adds or replaces the description of data.name in file.
    void add(const std::string& file, ArmatureData data);
    std::optional<ArmatureData> find(const std::string& file, const std::string& armatureName) const;
    void clear() { _data.clear(); }

private:
    ArmatureDataCache() = default;
    std::map<std::pair<std::string, std::string>, ArmatureData> _data;
};

}  // namespace engine
