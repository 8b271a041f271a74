#include "engine/skeleton/ArmatureDataCache.h"

namespace engine {

ArmatureDataCache& ArmatureDataCache::instance() {
    static ArmatureDataCache cache;
    return cache;
}

void ArmatureDataCache::add(const std::string& file, ArmatureData data) {
    auto key = std::pair{file, data.name};
    _data[std::move(key)] = std::move(data);
}

std::optional<ArmatureData> ArmatureDataCache::find(const std::string& file, const std::string& armatureName) const {
    auto it = _data.find({file, armatureName});
    if (it == _data.end()) return std::nullopt;
    return it->second;
}

}  // namespace engine
