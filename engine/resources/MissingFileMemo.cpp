/*
 * Answers repeated look-ups of absent files from a set of missed paths and passes the rest to
 * FileUtils, emptying the set first when the settings generation has moved on.
 */
#include "engine/resources/MissingFileMemo.h"

#include "engine/resources/FileUtils.h"

namespace engine {

MissingFileMemo& MissingFileMemo::instance() {
    static MissingFileMemo memo;
    return memo;
}

std::string MissingFileMemo::fullPathFor(const std::string& path) {
    const FileUtils& files = FileUtils::instance();
    if (files.settingsGeneration() != generation_) {
        missing_.clear();
        generation_ = files.settingsGeneration();
    }
    if (missing_.contains(path)) return {};
    ++lookups_;
    std::string full = files.fullPathFor(path);
    // Only misses are kept: a file that was found is looked up again each time.
    if (full.empty()) missing_.insert(path);
    return full;
}

void MissingFileMemo::forget(const std::string& path) { missing_.erase(path); }

void MissingFileMemo::clear() { missing_.clear(); }

}  // namespace engine
