#pragma once

#include <optional>
#include <string>

#include "common/objects/generic/GenericItem.h"

namespace common {

// A photo item (category "d_photo"). A record with an `imgName` shows that picture (the
// layouts' fixed photos); any other record is a booth photo: it shows the booth picture
// numbered by its `tag` and keeps the number as `_tag`. A booth photo reports itself to
// the main layer when it is built (BaseMainLayer::pictureItemBuilt), so the photo booth
// can count the photos in the world, restored ones included.
//
// Its own `_size` (params `size`, 1 when absent) is the size the booth grows it to when
// handing it out.
class D_photo : public GenericItem {
public:
    std::string TAG() const override { return "D_photo"; }
    void ctor(const nlohmann::json& params) override;
    void loadDisplay() override;
    void loadOther() override;

    // Whether the record names its picture by number (no `imgName`).
    bool isBoothPhoto() const { return _isBoothPhoto; }
    // The booth picture's file under the present picture folder; "" when the `tag` is
    // not a positive whole number (such a photo shows the placeholder and owns no file).
    std::string boothFile() const;

private:
    bool _isBoothPhoto = false;
    std::optional<int> _photoNumber;
};

}  // namespace common
