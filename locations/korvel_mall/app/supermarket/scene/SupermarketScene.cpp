/*
 * Names the pictures to load before the supermarket opens: the five backdrop pieces, then a
 * numbered group whose names a function builds for each index.
 */
#include "locations/korvel_mall/app/supermarket/scene/SupermarketScene.h"

#include "startup/PreloadList.h"

namespace korvel_mall {

const std::vector<common::PreloadEntry>& SupermarketScene::getResourcesInfos() const {
    // The list never changes: it is made once.
    static const std::vector<common::PreloadEntry> kList = startup::PreloadList()
        .images({"supermarket/bg/floor", "supermarket/bg/leftbg", "supermarket/bg/pillar", "supermarket/bg/rightbg",
                 "supermarket/bg/wall"})
        .images(1, 5,
                [](int i) {
                    std::vector<std::string> v = {"supermarket/frig/2_" + std::to_string(i)};
                    // Only indexes 1 and 2 add a counter picture, so the group gives 5 + 2 names
                    // and the list 12.
                    if (i < 3) v.push_back("supermarket/producecounter/" + std::to_string(i));
                    return v;
                })
        .build();
    return kList;
}

}  // namespace korvel_mall
