#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "common/objects/pictures/D_food2.h"
#include "common/objects/pictures/D_photo.h"
#include "common/objects/pictures/SnapshotCap.h"

namespace korvel_mall {

// The shared snapshot cap (common::SnapshotCap) on the booth's photos and the
// barbecue stand's skewers: at most 15 of each in the world.
class PhotoCap {
public:
    static constexpr std::size_t kMaxPictures = common::SnapshotCap::kMaxPictures;

    // A list of photos: the photo booth's (`_photos`), the salon's.
    static void updatePhotoNum(std::vector<std::weak_ptr<common::D_photo>>& photos);
    // The barbecue stand's list of skewers (`_barbecues`).
    static void updateBarbecueNum(std::vector<std::weak_ptr<common::D_food2>>& barbecues);
};

}  // namespace korvel_mall
