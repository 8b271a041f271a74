#include "locations/korvel_mall/com/photo/PhotoCap.h"

#include "common/objects/pictures/SnapshotCap.h"

namespace korvel_mall {

void PhotoCap::updatePhotoNum(std::vector<std::weak_ptr<common::D_photo>>& photos) {
    common::SnapshotCap::makeRoom(photos, [](const common::D_photo& photo) { return photo.boothFile(); });
}

void PhotoCap::updateBarbecueNum(std::vector<std::weak_ptr<common::D_food2>>& barbecues) {
    // The numbers are never handed out again, so nothing would show this file any more.
    common::SnapshotCap::makeRoom(barbecues, [](const common::D_food2& skewer) { return skewer.pictureFile(); });
}

}  // namespace korvel_mall
