/*
 * Converts both ways between a picture number and its file: paths are built from numbers, and
 * numbers are read back from a saved tag or path. The builders share one path maker, and the two
 * path readers share one suffix match with a strict digit parser. A builder and its reader spell
 * the same folder separately, so the two strings must change together. Failure is a value, an
 * empty string or nullopt, and nothing here checks that a file exists.
 */
#include "common/objects/pictures/SnapshotFiles.h"

#include <cmath>
#include <limits>

#include "zk/files/IO.h"

namespace common {
namespace {

std::string fileIn(const char* folder, int n) {
    const std::string camera = zk::IO::CAMERA_PHOTO_PATH();
    // Without a picture folder the name would become a path from the file system's root.
    if (n < 1 || camera.empty()) return {};
    return camera + folder + std::to_string(n) + ".png";
}

// Decimal digits as the counter writes them: no sign, no leading zero, within int.
std::optional<int> wholeNumber(std::string_view digits) {
    // Ten digits at most keep the sum well inside long long, so the int limit can wait until after
    // the loop: "2147483648" gets through the loop and fails there.
    if (digits.empty() || digits.size() > 10 || digits.front() == '0') return std::nullopt;
    long long value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(value);
}

}  // namespace

std::string SnapshotFiles::boothFile(int n) { return fileIn("/photo/", n); }

std::string SnapshotFiles::skewerFile(int n) { return fileIn("/photo/barbecue/", n); }

std::string SnapshotFiles::drawingFile(int n) { return fileIn("/drawBoard/", n); }

std::optional<int> SnapshotFiles::boothNumber(const nlohmann::json& tag) {
    if (!tag.is_number()) return std::nullopt;
    const double v = tag.get<double>();
    // These tests must come before the cast, because converting NaN or a value outside int's range
    // is undefined. 8.0 passes; 8.5 fails on the floor comparison.
    if (!std::isfinite(v) || v < 1 || v > std::numeric_limits<int>::max() || std::floor(v) != v) return std::nullopt;
    return static_cast<int>(v);
}

std::optional<int> SnapshotFiles::skewerNumber(std::string_view imgName) { return numberIn(imgName, "photo/barbecue/"); }

std::optional<int> SnapshotFiles::drawingNumber(std::string_view imgName) { return numberIn(imgName, "drawBoard/"); }

std::optional<int> SnapshotFiles::numberIn(std::string_view imgName, std::string_view folder) {
    constexpr std::string_view kExtension = ".png";
    // With "<=" at least one character is left for the number, and the subtraction in substr
    // cannot wrap below zero.
    if (imgName.size() <= folder.size() + kExtension.size() ||
        imgName.substr(imgName.size() - kExtension.size()) != kExtension)
        return std::nullopt;
    const std::string_view stem = imgName.substr(0, imgName.size() - kExtension.size());
    const auto slash = stem.rfind('/');
    if (slash == std::string_view::npos) return std::nullopt;
    const std::string_view folderPart = stem.substr(0, slash + 1);
    if (folderPart.size() < folder.size() || folderPart.substr(folderPart.size() - folder.size()) != folder)
        return std::nullopt;
    // The folder's first name is a whole folder name: at the start or after a '/'.
    const std::size_t at = folderPart.size() - folder.size();
    // "x/photo/barbecue/3.png" gives at = 2 with a '/' before it and passes;
    // "xphoto/barbecue/3.png" gives at = 1 with an 'x' before it and is refused.
    if (at != 0 && folderPart[at - 1] != '/') return std::nullopt;
    return wholeNumber(stem.substr(slash + 1));
}

}  // namespace common
