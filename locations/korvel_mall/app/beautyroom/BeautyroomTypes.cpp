#include "locations/korvel_mall/app/beautyroom/BeautyroomTypes.h"

#include <string_view>

#include "common/objects/generic/GenericItem.h"
#include "common/objects/generic/GenericStatic.h"
#include "common/registry/HostPieces.h"
#include "common/registry/TypeRegistry.h"
#include "engine/resources/PictureSizeTable.h"
#include "locations/korvel_mall/app/beautyroom/layer/MainLayer.h"
#include "locations/korvel_mall/app/beautyroom/node/S_nail_desk.h"
#include "locations/korvel_mall/app/beautyroom/node/S_photowall.h"
#include "locations/korvel_mall/app/beautyroom/node/S_shampoo_curtain.h"
#include "locations/korvel_mall/app/beautyroom/node/S_shot_btn.h"
#include "locations/korvel_mall/app/beautyroom/node/S_shot_clip.h"
#include "locations/korvel_mall/app/beautyroom/scene/BeautyroomScene.h"
#include "startup/ShellScene.h"

std::string_view korvel_mall_beautyroom_picture_sizes_json();

namespace korvel_mall::beautyroom {

void registerBeautyroom() {
    engine::PictureSizeTable::instance().addRows(kSceneFolder, korvel_mall_beautyroom_picture_sizes_json());
    common::TypeRegistry& r = common::TypeRegistry::instance();
    // The door (S_door) is the mall's, in the package's scope. The photo corner's
    // backdrop, frame and mat are pictures a photo shows; its field and button take the
    // photos. The reception desk and the mirrors are display-only.
    for (const char* type : {"S_shot_area", "S_shot_bg", "S_shot_frame", "S_reception", "S_mirror"})
        r.add<common::GenericStatic>(kSceneFolder, type);
    r.add<S_shot_clip>(kSceneFolder, "S_shot_clip");
    r.add<S_shot_btn>(kSceneFolder, "S_shot_btn");
    // The nail, shampoo, perm and dressing chairs seat one each.
    using common::HostPieceTraits;
    common::registerHostPieces(kSceneFolder, {{"S_nail_chair", HostPieceTraits::seat(1, 0.4)},
                                              {"S_shampoo_chair", HostPieceTraits::seat(1, 0.4)},
                                              {"S_perm_chair", HostPieceTraits::seat(1, 0.4)},
                                              {"S_dressing_chair", HostPieceTraits::seat(1, 0.4)}});
    for (const char* type : {"D_flower", "D_photo2"}) r.add<common::GenericItem>(kSceneFolder, type);
    r.add<S_nail_desk>(kSceneFolder, "S_nail_desk");
    r.add<S_shampoo_curtain>(kSceneFolder, "S_shampoo_curtain");
    r.add<S_photowall>(kSceneFolder, "S_photowall");
    startup::ShellScene::setLayerFactory(BeautyroomScene::kName, "main", [] { return std::make_shared<Main>(); });
}

}  // namespace korvel_mall::beautyroom
