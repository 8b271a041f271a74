/*
 * Turns the paths callers hand in into full paths under the resource root or the writable folder,
 * and makes folders and removes files under the latter. Paths are first sorted by their text alone
 * into relative, absolute inside a base folder, or refused; the disk is asked only afterwards. The
 * base folders are stored in normal form, which the inside check relies on, and each accepted
 * change of a setting takes a new generation number so that results cached elsewhere can be
 * dropped.
 */
#include "engine/resources/FileUtils.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/Log.h"

#ifndef KORVEL_DEFAULT_RES_ROOT
#define KORVEL_DEFAULT_RES_ROOT "."
#endif

namespace engine {
namespace {

namespace fs = std::filesystem;

// Compares whole components between slashes, so "a/../b" is caught while "a..b" passes.
bool hasParentComponent(std::string_view path) {
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        if (path.substr(start, end - start) == "..") return true;
        start = end + 1;
    }
    return false;
}

// An absolute folder in normal form without a trailing separator; "" for "".
std::string normalFolder(std::string_view folder) {
    if (folder.empty()) return {};
    std::error_code ec;
    fs::path p = fs::absolute(fs::path(folder), ec);
    // When the absolute form cannot be had, the folder is kept as given and only normalised by its
    // text.
    if (ec) p = fs::path(folder);
    std::string text = p.lexically_normal().string();
    while (text.size() > 1 && text.back() == '/') text.pop_back();
    return text;
}

// True when `path` is absolute, has no ".." and names something strictly below `base`.
bool isAbsoluteInside(std::string_view path, const std::string& base) {
    if (base.empty() || path.empty() || path.front() != '/') return false;
    if (path.find('\0') != std::string_view::npos || hasParentComponent(path)) return false;
    fs::path normal = fs::path(path).lexically_normal();
    fs::path root(base);
    // Compared component by component, not as strings: "/data/res2/a.png" shares a text prefix
    // with "/data/res" but is not inside it.
    auto [rootEnd, pathAt] = std::mismatch(root.begin(), root.end(), normal.begin(), normal.end());
    if (rootEnd != root.end()) return false;
    // Something must remain below the base, and not just the empty name of a trailing '/'.
    for (; pathAt != normal.end(); ++pathAt) {
        if (!pathAt->empty() && *pathAt != ".") return true;
    }
    return false;
}

// With the error_code overload, a file that is absent or cannot be examined gives false instead of
// an exception.
bool isRegularFile(const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

std::string initialRoot() {
    const char* fromEnv = std::getenv("KORVEL_RES_ROOT");
    // A variable that is set but empty counts as not set.
    if (fromEnv != nullptr && *fromEnv != '\0') return normalFolder(fromEnv);
    return normalFolder(KORVEL_DEFAULT_RES_ROOT);
}

}  // namespace

FileUtils::FileUtils() : resourceRoot_(initialRoot()) { settingsChanged(); }

void FileUtils::settingsChanged() {
    // The counter is shared by all instances, so the fresh object made by resetForTests gets a
    // number not used before instead of starting over.
    static std::uint64_t counter = 0;
    generation_ = ++counter;
}

FileUtils& FileUtils::instance() {
    static FileUtils utils;
    return utils;
}

// Assigns over the one instance, so references obtained from instance() earlier stay valid and see
// the reset state.
void FileUtils::resetForTests() { instance() = FileUtils(); }

bool FileUtils::isSafeRelativePath(std::string_view path) {
    if (path.empty() || path.front() == '/') return false;
    if (path.find('\0') != std::string_view::npos) return false;
    return !hasParentComponent(path);
}

void FileUtils::setResourceRoot(std::string_view root) {
    resourceRoot_ = normalFolder(root);
    settingsChanged();
}

void FileUtils::addSearchPath(std::string_view relativeFolder) {
    if (!isSafeRelativePath(relativeFolder)) {
        Log::warning("FileUtils: search path refused: \"" + std::string(relativeFolder) + "\"");
        return;
    }
    std::string entry(relativeFolder);
    // The slash goes on before the duplicate check, so "img" and "img/" count as the same entry.
    if (entry.back() != '/') entry += '/';
    if (std::find(searchPaths_.begin(), searchPaths_.end(), entry) != searchPaths_.end()) {
        Log::warning("FileUtils: search path already present: \"" + entry + "\"");
        return;
    }
    searchPaths_.push_back(std::move(entry));
    settingsChanged();
}

void FileUtils::setWritablePath(std::string_view folder) {
    writablePath_ = normalFolder(folder);
    settingsChanged();
}

std::string FileUtils::fullPathFor(std::string_view path) const {
    if (isSafeRelativePath(path)) {
        const fs::path root(resourceRoot_);
        // The first match wins: a file in an earlier search path hides one of the same name in a
        // later path, in the root or in the writable folder.
        for (const std::string& folder : searchPaths_) {
            fs::path candidate = root / folder / path;
            if (isRegularFile(candidate)) return candidate.lexically_normal().string();
        }
        fs::path atRoot = root / path;
        if (isRegularFile(atRoot)) return atRoot.lexically_normal().string();
        if (!writablePath_.empty()) {
            fs::path written = fs::path(writablePath_) / path;
            if (isRegularFile(written)) return written.lexically_normal().string();
        }
        return {};
    }
    // An absolute path skips the search paths. While the writable folder is unset its base is
    // empty, and the second check refuses everything.
    if (isAbsoluteInside(path, resourceRoot_) || isAbsoluteInside(path, writablePath_)) {
        fs::path candidate = fs::path(path).lexically_normal();
        if (isRegularFile(candidate)) return candidate.string();
    }
    return {};
}

std::string FileUtils::writableFullPath(std::string_view path) const {
    if (writablePath_.empty()) return {};
    if (isSafeRelativePath(path)) {
        return (fs::path(writablePath_) / path).lexically_normal().string();
    }
    if (isAbsoluteInside(path, writablePath_)) return fs::path(path).lexically_normal().string();
    return {};
}

bool FileUtils::createDirectories(std::string_view path) const {
    std::string full = writableFullPath(path);
    if (full.empty()) {
        Log::warning("FileUtils: cannot make folder outside the writable folder: \"" +
                     std::string(path) + "\"");
        return false;
    }
    std::error_code ec;
    fs::create_directories(full, ec);
    // The outcome is judged by whether the folder is there now, since create_directories also
    // returns false when it already existed.
    if (fs::is_directory(full, ec)) return true;
    Log::warning("FileUtils: cannot make folder \"" + full + "\"");
    return false;
}

bool FileUtils::removeFile(std::string_view path) const {
    std::string full = writableFullPath(path);
    if (full.empty()) {
        Log::warning("FileUtils: cannot remove a file outside the writable folder: \"" +
                     std::string(path) + "\"");
        return false;
    }
    // A folder or an absent file ends here with false and no log entry; only a failed removal is
    // logged.
    if (!isRegularFile(full)) return false;
    std::error_code ec;
    bool removed = fs::remove(full, ec);
    if (ec) Log::warning("FileUtils: cannot remove \"" + full + "\": " + ec.message());
    return removed && !ec;
}

}  // namespace engine
