#include "locations/korvel_mall/com/photo/PhotoCap.h"

#include <string>

#include "common/tool/ZimoTool.h"
#include "zk/files/IO.h"

namespace korvel_mall {
namespace {

// Takes the first entry off a full list; file gives the entry's picture file ("" for none).
template <class Item, class FileOf>
void capList(std::vector<std::weak_ptr<Item>>& list, FileOf file) {
    if (list.size() < PhotoCap::kMaxPictures) return;
    std::shared_ptr<Item> oldest = list.front().lock();
    list.erase(list.begin());
    if (!oldest || !oldest->getParent()) return;
    const std::string path = file(*oldest);
    if (!path.empty() && zk::IO::exists(path)) zk::IO::remove(path);
    common::ZimoTool::instance().removeData(*oldest);
    oldest->removeFromParent(true);
}

}  // namespace

void PhotoCap::updatePhotoNum(std::vector<std::weak_ptr<common::D_photo>>& photos) {
    capList(photos, [](const common::D_photo& photo) { return photo.boothFile(); });
}

void PhotoCap::updateBarbecueNum(std::vector<std::weak_ptr<common::D_food2>>& barbecues) {
    // The numbers are never handed out again, so nothing would show this file any more.
    capList(barbecues, [](const common::D_food2& skewer) { return skewer.pictureFile(); });
}

}  // namespace korvel_mall
