#include "locations/korvel_mall/com/photo/PhotoNumbers.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/objects/pictures/SnapshotFiles.h"
#include "engine/Log.h"
#include "zk/files/IO.h"
#include "zk/services/Globals.h"
#include "zk/store/Store.h"

namespace korvel_mall {
namespace {

// The stored booth number; a value that is no whole number of the counter's range is
// left out (the store logs it and keeps a copy), the counter alone counts then.
int storedBoothNumber() {
    return zk::ST().getWholeNumber(PhotoNumbers::kStoreKey, 0, std::numeric_limits<int>::max() - 1, 0).value_or(0);
}

}  // namespace

int PhotoNumbers::last(PhotoKind kind) {
    const zk::Globals& g = zk::Globals::instance();
    if (kind == PhotoKind::Barbecue) return g.BARBECUE_PHOTO_NUM;
    return std::max(g.KORVEL_PHOTO_NUM, storedBoothNumber());
}

int PhotoNumbers::next(PhotoKind kind) {
    int n = std::max(last(kind), 0) + 1;
    while (n < std::numeric_limits<int>::max()) {
        const std::string path = file(kind, n);
        if (path.empty() || !zk::IO::exists(path)) break;
        ++n;
    }
    return n;
}

void PhotoNumbers::use(PhotoKind kind, int n) {
    zk::Globals& g = zk::Globals::instance();
    if (kind == PhotoKind::Barbecue) {
        g.BARBECUE_PHOTO_NUM = n;
        return;
    }
    g.KORVEL_PHOTO_NUM = n;
    zk::ST().setNumber(kStoreKey, n);
}

std::string PhotoNumbers::file(PhotoKind kind, int n) {
    return kind == PhotoKind::Booth ? common::SnapshotFiles::boothFile(n) : common::SnapshotFiles::skewerFile(n);
}

}  // namespace korvel_mall
