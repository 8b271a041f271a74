#pragma once

#include <string>
#include <string_view>

namespace zk {

// Files (`IO`), on engine::FileUtils.
//
// Reads look in the resource root (through the search paths) and in the writable
// folder; writes (folders, removals) happen only inside the writable folder. A path is
// either relative without "..", or absolute inside one of those two folders (such as a
// path built on CAMERA_PHOTO_PATH()); anything else, as saved data might hold, is
// refused with a warning and nothing is touched.
class IO {
public:
    // Whether a file (a picture of the game or a file it wrote) exists.
    static bool exists(std::string_view path);
    // Removes one written file; true when a file was removed.
    static bool remove(std::string_view path);
    // Makes a folder and its parents inside the writable folder; true when it exists.
    static bool makeDirs(std::string_view path);
    // The writable folder; "" while the host has set none (nothing can be written).
    static const std::string& writablePath();
    // The folder for snapshots ("<writable>/camera", absolute, without a trailing '/');
    // callers add "/photo/<n>.png" and the like. "" without a writable folder.
    static std::string CAMERA_PHOTO_PATH();

    // Whether a path passes the rules above (the file need not exist).
    static bool isAllowedPath(std::string_view path);
};

}  // namespace zk
