#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace common {

class SceneObject;

// The cap on the snapshot pictures of a kind in the world (booth photos, barbecue
// skewers, the park's drawings): a maker's list holds its items oldest first, and before
// a new picture's item is made, a list of more than 14 entries loses its first. An entry
// whose item is gone (thrown away) only leaves the list; otherwise the item's picture
// file is deleted (when it has one), then its saved record, then the item itself. At
// most one item goes per new picture.
class SnapshotCap {
public:
    static constexpr std::size_t kMaxPictures = 15;

    // fileOf gives an item's picture file ("" for none).
    template <class Item, class FileOf>
    static void makeRoom(std::vector<std::weak_ptr<Item>>& list, FileOf fileOf) {
        if (list.size() < kMaxPictures) return;
        std::shared_ptr<Item> oldest = list.front().lock();
        list.erase(list.begin());
        if (!oldest || !oldest->getParent()) return;
        letGo(*oldest, fileOf(*oldest));
    }

private:
    static void letGo(SceneObject& item, const std::string& file);
};

}  // namespace common
