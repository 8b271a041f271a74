/*
 * Builds a garment with two hidden overlays, counts the garments piled on it and offers a drop to
 * pieces that hang clothes. The constructor sets the category first, because loadOther derives the
 * overlay folder from it. loadOther also needs the picture already loaded, since it centres the
 * overlays by content size.
 */
#include "common/objects/generic/D_clothes.h"

#include "common/objects/ClothesPlace.h"
#include "common/objects/StaticNode.h"
#include "common/objects/generic/DefaultPicture.h"
#include "common/records/Params.h"
#include "common/tool/ZimoTool.h"

namespace common {
namespace {

// Keeps the trailing slash so a file name can be appended directly; a path without a slash gives
// an empty folder.
std::string folderOf(const std::string& picture) {
    auto slash = picture.rfind('/');
    return slash == std::string::npos ? std::string() : picture.substr(0, slash + 1);
}

// The node itself is not counted: a garment carrying two, one of which carries another, gives 3. A
// child that is no garment ends its branch, so garments below it are missed.
int garmentsUnder(const engine::Node& node) {
    int n = 0;
    for (const auto& c : node.getChildren())
        if (auto* g = dynamic_cast<const D_clothes*>(c.get())) n += 1 + garmentsUnder(*g);
    return n;
}

}  // namespace

void D_clothes::ctor(const nlohmann::json& params) {
    GenericItem::ctor(params);
    _categoryName = "d_clothes";
    _basketIndex = Params::integer(params, "washerIndex", 0);
}

void D_clothes::loadOther() {
    // Uses the default path, not _imgName, so a garment with its own picture still takes its
    // overlays from the category's folder.
    const std::string folder = folderOf(defaultPicture(*this, "dynamic"));
    const engine::Size s = getContentSize();
    auto overlay = [&](const char* name, double z) {
        auto sprite = engine::Sprite::create(folder + name);
        sprite->setPosition(s.width / 2, s.height / 2);
        sprite->setVisible(false);
        addChild(sprite, z);
        return sprite;
    };
    _wrinkle = overlay("wrinkle.png", 1);
    _water = overlay("water.png", 2);
}

int D_clothes::getSelfClothNum() const { return garmentsUnder(*this); }

bool D_clothes::dropBeforePieces() {
    for (StaticNode* piece : ZimoTool::instance().dropCandidates(*this)) {
        auto* place = dynamic_cast<ClothesPlace*>(piece);
        if (place && place->canPlaceClothes(*this)) {
            place->placeNodeToHanger(*this);
            return true;
        }
    }
    return false;
}

}  // namespace common
