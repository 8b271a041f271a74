#include "locations/korvel_mall/app/beautyroom/BeautyroomTypes.h"

#include <string_view>

#include "common/objects/generic/GenericItem.h"
#include "common/objects/generic/GenericStatic.h"
#include "common/registry/TypeRegistry.h"
#include "engine/resources/PictureSizeTable.h"
#include "locations/korvel_mall/app/beautyroom/layer/MainLayer.h"
#include "locations/korvel_mall/app/beautyroom/node/S_nail_desk.h"
#include "locations/korvel_mall/app/beautyroom/node/S_photowall.h"
#include "locations/korvel_mall/app/beautyroom/node/S_shampoo_curtain.h"
#include "locations/korvel_mall/app/beautyroom/scene/BeautyroomScene.h"
#include "startup/ShellScene.h"

std::string_view korvel_mall_beautyroom_picture_sizes_json();

namespace korvel_mall::beautyroom {

void registerBeautyroom() {
    engine::PictureSizeTable::instance().addRows(kSceneFolder, korvel_mall_beautyroom_picture_sizes_json());
    common::TypeRegistry& r = common::TypeRegistry::instance();
    // The door (S_door) is the mall's, in the package's scope; the photo pieces, the
    // desk, the chairs and the mirrors are display-only stand-ins.
    for (const char* type : {"S_shot_area", "S_shot_bg", "S_shot_btn", "S_shot_clip", "S_shot_frame", "S_reception",
                             "S_nail_chair", "S_shampoo_chair", "S_perm_chair", "S_dressing_chair", "S_mirror"})
        r.add<common::GenericStatic>(kSceneFolder, type);
    for (const char* type : {"D_flower", "D_photo2"}) r.add<common::GenericItem>(kSceneFolder, type);
    r.add<S_nail_desk>(kSceneFolder, "S_nail_desk");
    r.add<S_shampoo_curtain>(kSceneFolder, "S_shampoo_curtain");
    r.add<S_photowall>(kSceneFolder, "S_photowall");
    startup::ShellScene::setLayerFactory(BeautyroomScene::kName, "main", [] { return std::make_shared<Main>(); });
}

}  // namespace korvel_mall::beautyroom
