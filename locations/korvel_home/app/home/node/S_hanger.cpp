/*
 * Hangs a garment at the hanger's hang point, shrinks it, plays the hanger's own sound and starts
 * a swing. Garments that are already children at start only have their scale set.
 */
#include "locations/korvel_home/app/home/node/S_hanger.h"

#include "common/objects/DynamicNode.h"
#include "common/tool/ActionFn.h"
#include "zk/sound/SoundService.h"

namespace korvel_home {

void S_hanger::ctor(const nlohmann::json& params) {
    common::S_baseHanger::ctor(params);
    _categoryName = "s_hanger";
    if (_imgName.empty()) _imgName = "home/static/hanger/" + std::to_string(_tag) + ".png";
    _point = kHangPoint;
}

void S_hanger::initData() {
    for (const auto& child : getChildren())
        if (auto* item = dynamic_cast<common::DynamicNode*>(child.get()); item && item->isItem())
            item->setScale(item->_size * kGarmentScale / _size);
}

void S_hanger::placeNodeToHanger(common::DynamicNode& node) {
    // This must come first, because the position it sets is read back as the target of the placing
    // below.
    setClothPos(node);
    zk::soundEffect().play(kHangSound);
    common::PlaceParams p;
    p.pos = node.getPosition();
    p.z = kGarmentZ;
    p.high = kHangHop;
    p.noSnd = true;
    p.size = node._size * kGarmentScale;
    node.placeNode(this, p);
    setClothesNode(node);
    common::ActionFn::SwingOptions swing;
    swing.amplitude = kSwingAmplitude;
    _swingAct2 = common::ActionFn::swingAction2(*this, swing);
}

}  // namespace korvel_home
