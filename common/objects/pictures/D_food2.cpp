/*
 * Shows a skewer's picture by the number in its saved name and reports the skewer to the main
 * layer; other foods load as generic items.
 */
#include "common/objects/pictures/D_food2.h"

#include "common/layers/BaseMainLayer.h"
#include "common/objects/pictures/SnapshotFiles.h"
#include "common/tool/ZimoTool.h"
#include "engine/Log.h"

namespace common {

void D_food2::ctor(const nlohmann::json& params) {
    GenericItem::ctor(params);
    // Read here because loadDisplay overwrites _imgName; the base call comes first, as it sets the
    // tag and name used.
    if (isSkewer()) _pictureNumber = SnapshotFiles::skewerNumber(_imgName);
}

std::string D_food2::pictureFile() const {
    return isSkewer() && _pictureNumber ? SnapshotFiles::skewerFile(*_pictureNumber) : "";
}

void D_food2::loadDisplay() {
    if (isSkewer()) {
        std::string file = pictureFile();
        if (file.empty())
            engine::Log::warning("D_food2: \"" + _imgName + "\" is not a skewer picture; the placeholder is shown");
        // An empty name gets the item's placeholder picture.
        _imgName = std::move(file);
    }
    GenericItem::loadDisplay();
}

void D_food2::loadOther() {
    if (!isSkewer()) return;
    // Runs after loadDisplay, so the picture name is already settled; without a main layer nothing
    // is reported.
    if (BaseMainLayer* layer = ZimoTool::instance().mainLayer()) layer->pictureItemBuilt(*this);
}

}  // namespace common
