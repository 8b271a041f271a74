/*
 * Tells booth photos from fixed ones by the missing picture name, resolves their numbered file and
 * reports them to the main layer.
 */
#include "common/objects/pictures/D_photo.h"

#include "common/layers/BaseMainLayer.h"
#include "common/objects/pictures/SnapshotFiles.h"
#include "common/tool/ZimoTool.h"
#include "engine/Log.h"

namespace common {

void D_photo::ctor(const nlohmann::json& params) {
    _categoryName = "d_photo";
    GenericItem::ctor(params);
    // Stored as a flag because loadDisplay fills _imgName, after which an empty name no longer
    // marks a booth photo.
    _isBoothPhoto = _imgName.empty();
    // Without a tag the number stays unset, boothFile returns "" and the placeholder is shown.
    if (_isBoothPhoto && params.is_object() && params.contains("tag"))
        _photoNumber = SnapshotFiles::boothNumber(params["tag"]);
}

std::string D_photo::boothFile() const { return _photoNumber ? SnapshotFiles::boothFile(*_photoNumber) : ""; }

void D_photo::loadDisplay() {
    if (_isBoothPhoto) {
        _imgName = boothFile();
        if (_imgName.empty()) engine::Log::warning("D_photo: no booth picture for its tag; the placeholder is shown");
    }
    // An empty name gets the item's placeholder picture.
    GenericItem::loadDisplay();
}

void D_photo::loadOther() {
    if (!_isBoothPhoto) return;
    if (BaseMainLayer* layer = ZimoTool::instance().mainLayer()) layer->pictureItemBuilt(*this);
}

}  // namespace common
