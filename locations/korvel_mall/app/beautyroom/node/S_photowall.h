#pragma once

#include <string>

#include "locations/korvel_mall/com/node/BasePhotowall.h"

namespace korvel_mall::beautyroom {

// The salon's photo wall: it takes photos alone (categories "d_photo" and "d_photo2")
// under 105 x 100 whose middle lies across its width, at any height; it pins them in a
// small area (x 3 + w/2 to 110 - w/2, y 10 + h/2 to 116 - h/2); it leaves the things of
// the layout on it as they are; what it refuses is brought to its scene scale and falls
// straight down to the floor.
class S_photowall : public korvel_mall::BasePhotowall {
public:
    static constexpr const char* kPicture = "beautyroom/static/photowall.png";

    std::string TAG() const override { return "S_photowall"; }
    void ctor(const nlohmann::json& params) override;
    const Rule& rule() const override;
};

}  // namespace korvel_mall::beautyroom
