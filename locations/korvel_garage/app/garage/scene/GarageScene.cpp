/*
 * Supplies the garage scene's preload list and brackets its page time for analytics, with the same
 * kPage name at both ends.
 */
#include "locations/korvel_garage/app/garage/scene/GarageScene.h"

#include "common/tool/Tool.h"
#include "startup/PreloadList.h"
#include "zk/services/Analytics.h"

namespace korvel_garage {

// The frames are dropped on every call, while the list is built on the first call alone. The
// numbered ranges include both ends: 8 named pictures, then 4, 25, 4, 9, 7, 12 and 14, make 83. A
// change to a range changes that total.
const std::vector<common::PreloadEntry>& GarageScene::getResourcesInfos() const {
    common::Tool::removeAllFrames();
    // The list never changes: it is made once.
    static const std::vector<common::PreloadEntry> kList = startup::PreloadList()
        .images({"garage/static/park_garage/light_bg", "garage/static/park_garage/bg",
                 "garage/static/park_garage/light_bottom", "garage/static/oil_machine/base",
                 "garage/static/park_garage/base_bottom", "garage/static/park_garage/light",
                 "garage/static/park_garage/top_screen", "garage/static/sjyc/1"})
        .images(1, 2, {{"garage/static/light/", ""}, {"garage/static/freezer/", ""}})
        .images(1, 5,
                {{"garage/background/screen2/grid_ground/", ""},
                 {"garage/background/screen4/ground/", ""},
                 {"garage/background/screen4/wall/", ""},
                 {"garage/background/screen2/grid_ground/grid_line/", ""},
                 {"garage/static/equip_library/", ""}})
        .images(1, 4, {{"garage/background/screen2/wall/", ""}})
        .images(1, 9, {{"garage/background/screen1/ground/", ""}})
        .images(1, 7, {{"garage/static/park_garage/ground_light/", ""}})
        .images(1, 12, {{"garage/static/library_door/", ""}})
        .images(1, 14, {{"garage/dynamic/dticker/1_", ""}})
        .build();
    // The static list outlives the scene, so the returned reference stays valid.
    return kList;
}

void GarageScene::beginPage() { zk::Analytics::instance().beginPage(kPage); }

void GarageScene::endPage() { zk::Analytics::instance().endPage(kPage); }

}  // namespace korvel_garage
