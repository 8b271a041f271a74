#pragma once

#include <cstdint>
#include <string>
#include <unordered_set>

namespace engine {

// Remembers which resource files were looked for and not found, so that a picture that
// is not there costs one set of disk look-ups per run instead of one each time it is
// asked for again (after its texture was let go, on every visit of a location).
//
// What it remembers holds for one setting of FileUtils' folders: when the root, the
// search paths or the writable folder change, it starts empty again. A file written by
// the program (a snapshot) is announced with forget(path) so that it is found.
//
// One instance serves the whole process.
class MissingFileMemo {
public:
    static MissingFileMemo& instance();

    // FileUtils::fullPathFor, except that a path already found missing under the present
    // folder setting answers "" without touching the disk.
    std::string fullPathFor(const std::string& path);
    // The next fullPathFor of `path` looks on disk again.
    void forget(const std::string& path);
    void clear();

    // Disk look-ups made through this memo since the process started (for tests and
    // measurements).
    std::uint64_t lookups() const { return lookups_; }

private:
    MissingFileMemo() = default;

    std::unordered_set<std::string> missing_;
    std::uint64_t generation_ = 0;
    std::uint64_t lookups_ = 0;
};

}  // namespace engine
