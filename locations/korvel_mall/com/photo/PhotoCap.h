#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "common/objects/pictures/D_food2.h"
#include "common/objects/pictures/D_photo.h"

namespace korvel_mall {

// The cap on the pictures of a kind in the world: a machine's list holds its items
// oldest first, and before a new picture's item is made, a list of more than 14
// entries loses its first. An entry whose item is gone (thrown away) only leaves the
// list; otherwise the item's picture file is deleted (when it has one), then its saved
// record, then the item itself. At most one item goes per new picture.
class PhotoCap {
public:
    static constexpr std::size_t kMaxPictures = 15;

    // A list of photos: the photo booth's (`_photos`), the salon's.
    static void updatePhotoNum(std::vector<std::weak_ptr<common::D_photo>>& photos);
    // The barbecue stand's list of skewers (`_barbecues`).
    static void updateBarbecueNum(std::vector<std::weak_ptr<common::D_food2>>& barbecues);
};

}  // namespace korvel_mall
