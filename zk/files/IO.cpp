/*
 * Guards file access by path: exists, remove and makeDirs pass through one check first, and the
 * short-circuit && keeps a refused path from reaching FileUtils. The check itself touches no file.
 */
#include "zk/files/IO.h"

#include "engine/Log.h"
#include "engine/resources/FileUtils.h"

namespace zk {
namespace {

// True when path names something strictly below folder ("" holds nothing).
bool isBelow(std::string_view path, const std::string& folder) {
    // The separator test stops a sibling with the same prefix: for folder "/data", "/data/x"
    // passes, while "/database" has 'b' at index 5 and fails. The length test refuses "/data/" and
    // keeps the index in range.
    if (folder.empty() || path.size() <= folder.size() + 1) return false;
    return path.substr(0, folder.size()) == folder && path[folder.size()] == '/';
}

bool checked(std::string_view path, const char* what) {
    if (IO::isAllowedPath(path)) return true;
    engine::Log::warning(std::string("IO.") + what + ": path refused: \"" + std::string(path) + "\"");
    return false;
}

}  // namespace

bool IO::isAllowedPath(std::string_view path) {
    if (engine::FileUtils::isSafeRelativePath(path)) return true;
    if (path.empty() || path.front() != '/') return false;
    // Absolute: no ".." anywhere, and inside the resource root or the writable folder.
    if (!engine::FileUtils::isSafeRelativePath(path.substr(1))) return false;
    // Both folders are read on each call, and one that is still empty matches nothing in isBelow.
    const auto& files = engine::FileUtils::instance();
    return isBelow(path, files.resourceRoot()) || isBelow(path, files.writablePath());
}

bool IO::exists(std::string_view path) {
    return checked(path, "exists") && engine::FileUtils::instance().isFileExist(path);
}

bool IO::remove(std::string_view path) {
    return checked(path, "remove") && engine::FileUtils::instance().removeFile(path);
}

bool IO::makeDirs(std::string_view path) {
    return checked(path, "makeDirs") && engine::FileUtils::instance().createDirectories(path);
}

const std::string& IO::writablePath() { return engine::FileUtils::instance().writablePath(); }

std::string IO::CAMERA_PHOTO_PATH() {
    const std::string& writable = writablePath();
    return writable.empty() ? std::string() : writable + "/camera";
}

}  // namespace zk
