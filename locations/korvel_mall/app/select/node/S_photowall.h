#pragma once

#include <string>

#include "locations/korvel_mall/com/node/BasePhotowall.h"

namespace korvel_mall {

// The hub's photo wall on 2F: it takes any item under 105 x 100 whose middle lies on it
// above y 23, and every flower wherever and however large; it pins them in x 29 + w/2 to
// 289 - w/2 and y 50 to 201 - h/2; the things of the layout on it are pinned at build.
class S_photowall : public BasePhotowall {
public:
    static constexpr const char* kPicture = "select/3/static/photowall.png";

    std::string TAG() const override { return "S_photowall"; }
    void ctor(const nlohmann::json& params) override;
    const Rule& rule() const override { return hubRule(); }
    static const Rule& hubRule();
};

}  // namespace korvel_mall
