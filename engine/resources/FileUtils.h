#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Where the program finds its files and where it may write.
//
// Reads come from the resource root (KORVEL_RES_ROOT at run time, else the folder the
// build was configured with) through an ordered list of search paths relative to it,
// then the root itself, then the writable folder (pictures the game wrote itself, such
// as snapshots). Writes go only to the writable folder, which the host sets.
//
// A path handed in is either a safe relative path (no "..", not absolute, no NUL) or an
// absolute path that lies inside the resource root or the writable folder and has no
// "..". Anything else is refused, so saved data can never point a read or a write
// outside those two folders.
//
// One instance serves the whole process; tests call resetForTests() to start clean.
class FileUtils {
public:
    static FileUtils& instance();
    // Back to the start-up state: root from the environment or build, no search paths,
    // no writable folder.
    static void resetForTests();

    // True for a non-empty relative path without "..", without NUL, not absolute.
    static bool isSafeRelativePath(std::string_view path);

    const std::string& resourceRoot() const { return resourceRoot_; }
    void setResourceRoot(std::string_view root);

    // Search paths are folders relative to the resource root, tried in the order added.
    // An unsafe or repeated entry is logged and ignored. Stored with a trailing '/'.
    void addSearchPath(std::string_view relativeFolder);
    const std::vector<std::string>& searchPaths() const { return searchPaths_; }

    // Empty until the host sets it; while empty nothing can be written.
    const std::string& writablePath() const { return writablePath_; }
    void setWritablePath(std::string_view folder);

    // Full path of an existing regular file, or "" when it is not found or the path is
    // refused.
    std::string fullPathFor(std::string_view path) const;
    bool isFileExist(std::string_view path) const { return !fullPathFor(path).empty(); }

    // Full path inside the writable folder for a path relative to it (or absolute inside
    // it); "" when refused or when no writable folder is set. The file need not exist.
    std::string writableFullPath(std::string_view path) const;
    // Makes the folder and its parents inside the writable folder; true when it exists.
    bool createDirectories(std::string_view path) const;
    // Removes one file inside the writable folder; true when a file was removed.
    bool removeFile(std::string_view path) const;

    // Changes whenever the root, the search paths or the writable folder change (and on
    // resetForTests), never returning to an earlier value: what was found or missed under
    // one setting says nothing under another.
    std::uint64_t settingsGeneration() const { return generation_; }

private:
    FileUtils();
    void settingsChanged();

    std::string resourceRoot_;
    std::vector<std::string> searchPaths_;
    std::string writablePath_;
    std::uint64_t generation_ = 0;
};

}  // namespace engine
